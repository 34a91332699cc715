#include "widgets/controls/clsEntryBoxKeys.h"

#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

namespace {

QLineEdit* editorOf(QDateTimeEdit* box)
{
    return box ? box->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool isPrintable(const QKeyEvent* key)
{
    const QString text = key->text();
    return !text.isEmpty() && text.at(0).isPrint() && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

// The box's format with leading zeros left to the user: "HH:mm:ss" also
// reads "7:5:0", "dd/MM/yyyy" also "1/2/2026" (month and day names stay).
QString relaxedFormat(const QString& format)
{
    static const QRegularExpression twoDigits(QStringLiteral("(?<![dMhHmsz])(dd|MM|hh|HH|mm|ss)(?![dMhHmsz])"));
    QString out;
    qsizetype last = 0;
    auto it = twoDigits.globalMatch(format);
    while (it.hasNext()) {
        const auto m = it.next();
        out += format.mid(last, m.capturedStart() - last) + m.captured(1).left(1);
        last = m.capturedEnd();
    }
    return out + format.mid(last);
}

// Edits the typed text as a plain line does: the box's own check of each
// key, which knows only its parts, is not asked.
void replaceTyped(QLineEdit* editor, qsizetype from, qsizetype count, const QString& with)
{
    QString text = editor->text();
    text.replace(from, count, with);
    editor->setText(text);
    editor->setCursorPosition(int(from + with.size()));
}

void insertTyped(QLineEdit* editor, const QString& with)
{
    if (editor->hasSelectedText())
        replaceTyped(editor, editor->selectionStart(), editor->selectedText().size(), with);
    else
        replaceTyped(editor, editor->cursorPosition(), 0, with);
}

void eraseTyped(QLineEdit* editor, bool backward)
{
    if (editor->hasSelectedText()) {
        insertTyped(editor, QString());
        return;
    }
    const int at = editor->cursorPosition();
    if (backward && at > 0)
        replaceTyped(editor, at - 1, 1, QString());
    else if (!backward && at < editor->text().size())
        replaceTyped(editor, at, 1, QString());
}

// A key that only changes what the next key types (Shift before ":" or a
// capital letter, AltGr, the locks): it is no part of the typed text and
// does not end it.
bool isModifierOnly(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock: return true;
    default: return key->key() >= Qt::Key_Dead_Grave && key->key() <= Qt::Key_Dead_Longsolidusoverlay;
    }
}

// One part of a box's format: its letter and how many times it stands.
struct FormatPart {
    QChar letter;
    qsizetype count = 0;
    bool isName() const { return (letter == u'M' && count >= 3) || (letter == u'd' && count >= 3); }
    bool isAmPm() const { return letter == u'a' || letter == u'A'; }
    bool isTime() const { return QStringView(u"hHmsz").contains(letter) || isAmPm(); }
};

QList<FormatPart> partsOf(const QString& format)
{
    static const QString kLetters = QStringLiteral("dMyhHmszaAp");
    QList<FormatPart> parts;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted || !kLetters.contains(c))
            continue;
        if (c == u'p' && !parts.isEmpty() && parts.last().isAmPm())
            continue; // "AP" and "ap" are one part
        qsizetype n = 1;
        while (i + n < format.size() && format.at(i + n) == c)
            ++n;
        parts.append({c, n});
        i += n - 1;
    }
    return parts;
}

// A month named as the locale names it, long or short, in any letter case
// and without the point some short names end with; 0 when none is.
int monthNamed(const QLocale& locale, QString name)
{
    while (name.endsWith(u'.'))
        name.chop(1);
    for (int month = 1; month <= 12; ++month) {
        for (const QLocale::FormatType type : {QLocale::LongFormat, QLocale::ShortFormat}) {
            for (const QString& shown : {locale.monthName(month, type), locale.standaloneMonthName(month, type)}) {
                QString plain = shown;
                while (plain.endsWith(u'.'))
                    plain.chop(1);
                if (!plain.isEmpty() && plain.compare(name, Qt::CaseInsensitive) == 0)
                    return month;
            }
        }
    }
    return 0;
}

// The typed text read part by part in the order of the box's format: runs
// of digits and of letters are its parts, anything else between them only
// parts them, and one run of digits alone fills the numeric parts two
// digits each (the first part of an odd count takes one, "930" is 9:30).
// Parts left out at the end are the start of their unit for a time (so "9"
// is 9:00:00) and the shown date's for a date. A part out of its range
// refuses the whole text: a day the month does not have is never carried
// into the next month.
QDateTime readByParts(const QDateTimeEdit* box, const QString& text, const QDateTime& shown)
{
    const QLocale locale = box->locale();
    const QList<FormatPart> parts = partsOf(box->displayFormat());
    QStringList runs;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        qsizetype n = 1;
        if (c.isDigit()) {
            while (i + n < text.size() && text.at(i + n).isDigit())
                ++n;
        } else if (c.isLetter()) {
            while (i + n < text.size() && (text.at(i + n).isLetter() || text.at(i + n).isMark() || text.at(i + n) == u'.'))
                ++n;
        } else {
            ++i;
            continue;
        }
        runs.append(text.mid(i, n));
        i += n;
    }
    if (runs.isEmpty())
        return {};
    if (runs.size() == 1 && runs.first().at(0).isDigit() && runs.first().size() > 2) {
        QList<FormatPart> numeric;
        for (const FormatPart& p : parts)
            if (!p.isName() && !p.isAmPm())
                numeric.append(p);
        const QString digits = runs.takeFirst();
        qsizetype at = 0;
        for (qsizetype k = 0; k < numeric.size() && at < digits.size(); ++k) {
            qsizetype width = numeric.at(k).letter == u'y' && numeric.at(k).count >= 4 ? 4 : 2;
            if (k == 0 && (digits.size() % 2) == 1)
                width = 1;
            runs.append(digits.mid(at, width));
            at += width;
        }
        if (at < digits.size())
            return {};
    }
    int day = shown.date().day(), month = shown.date().month(), year = shown.date().year();
    int hour = 0, minute = 0, second = 0, msec = 0;
    int amPm = 0; // 1 before noon, 2 after
    qsizetype next = 0;
    for (const FormatPart& part : parts) {
        if (next >= runs.size())
            break;
        const QString run = runs.at(next);
        const bool digits = run.at(0).isDigit();
        if (part.isAmPm()) {
            if (digits)
                continue;
            if (run.compare(locale.amText(), Qt::CaseInsensitive) == 0)
                amPm = 1;
            else if (run.compare(locale.pmText(), Qt::CaseInsensitive) == 0)
                amPm = 2;
            else
                return {};
            ++next;
            continue;
        }
        if (part.letter == u'd' && part.count >= 3) {
            if (!digits)
                ++next; // the day's name says nothing the date does not
            continue;
        }
        if (part.letter == u'M' && !digits) {
            month = monthNamed(locale, run);
            if (month == 0)
                return {};
            ++next;
            continue;
        }
        if (!digits || run.size() > (part.letter == u'y' ? 4 : part.letter == u'z' ? 3 : 2))
            return {};
        const int value = run.toInt();
        switch (part.letter.unicode()) {
        case u'd': day = value; break;
        case u'M': month = value; break;
        case u'y': year = run.size() <= 2 ? (value < 30 ? 2000 + value : 1900 + value) : value; break;
        case u'h':
        case u'H': hour = value; break;
        case u'm': minute = value; break;
        case u's': second = value; break;
        case u'z': msec = value; break;
        default: return {};
        }
        ++next;
    }
    if (next < runs.size())
        return {};
    if (amPm != 0) {
        if (hour < 1 || hour > 12)
            return {};
        hour = hour % 12 + (amPm == 2 ? 12 : 0);
    }
    if (!QDate::isValid(year, month, day) || !QTime::isValid(hour, minute, second, msec))
        return {};
    const QDateTimeEdit::Sections sections = box->displayedSections();
    const QDate date = sections & QDateTimeEdit::DateSections_Mask ? QDate(year, month, day) : shown.date();
    const QTime time = sections & QDateTimeEdit::TimeSections_Mask ? QTime(hour, minute, second, msec) : shown.time();
    return QDateTime(date, time, shown.timeSpec());
}

// A text for a message that is not broken across lines at its blanks.
QString unbroken(QString text)
{
    return text.replace(u' ', QChar(0x00A0));
}

// The typed text read in the box's own format; invalid when it is none.
QDateTime readTyped(const QDateTimeEdit* box, const QString& typed, const QDateTime& shown)
{
    const QString text = typed.trimmed();
    const QLocale locale = box->locale();
    const QDateTimeEdit::Sections sections = box->displayedSections();
    const bool hasDate = sections & QDateTimeEdit::DateSections_Mask;
    const bool hasTime = sections & QDateTimeEdit::TimeSections_Mask;
    for (const QString& format : {box->displayFormat(), relaxedFormat(box->displayFormat())}) {
        if (hasDate && hasTime) {
            const QDateTime value = locale.toDateTime(text, format);
            if (value.isValid())
                return value;
        } else if (hasTime) {
            const QTime value = locale.toTime(text, format);
            if (value.isValid())
                return QDateTime(box->date(), value);
        } else if (hasDate) {
            const QDate value = locale.toDate(text, format);
            if (value.isValid())
                return QDateTime(value, box->time());
        }
    }
    return readByParts(box, text, shown);
}

} // namespace

void clsEntryBoxKeys::install(QCoreApplication* application)
{
    static const QString kName = QStringLiteral("clsEntryBoxKeys");
    if (!application || application->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly))
        return;
    auto* filter = new clsEntryBoxKeys(application);
    filter->setObjectName(kName);
    application->installEventFilter(filter);
}

bool clsEntryBoxKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* dates = qobject_cast<QDateTimeEdit*>(watched);
        return dates && !dates->isReadOnly() && typeKey(dates, static_cast<QKeyEvent*>(event));
    }
    if (event->type() == QEvent::FocusOut && m_typing && watched == m_typing.data()) {
        finishTyping();
        return false;
    }
    if (event->type() != QEvent::FocusIn)
        return false;
    auto* box = qobject_cast<QAbstractSpinBox*>(watched);
    if (!box || box->isReadOnly())
        return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::MouseFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason)
        return false;
    // The box takes the focus first (its own handling places the cursor),
    // then what it shows is selected.
    box->event(event);
    if (auto* dates = qobject_cast<QDateTimeEdit*>(box)) {
        if (dates->sectionCount() > 0) {
            const int part = reason == Qt::BacktabFocusReason ? dates->sectionCount() - 1 : 0;
            dates->setCurrentSectionIndex(part);
            dates->setSelectedSection(dates->currentSection());
        }
    } else {
        box->selectAll();
    }
    return true;
}

bool clsEntryBoxKeys::typeKey(QDateTimeEdit* box, QKeyEvent* key)
{
    QLineEdit* editor = editorOf(box);
    if (!editor)
        return false;
    if (m_typing != box) {
        // Typing over everything the box shows, or over its first part as
        // the box is entered from the keyboard, starts a text of its own
        // that replaces the whole value: the box would fill its parts one
        // key at a time, skip a part at each separator typed after a part
        // it had filled ("12:50:00" became 12:00:50) and refuse a key
        // before the text is whole. Typing into a later part (reached with
        // Shift+Tab or the arrows) fills that part as the box does.
        if (!isPrintable(key) || editor->text().isEmpty() || !editor->hasSelectedText()
            || editor->selectionStart() != 0)
            return false;
        if (m_typing)
            finishTyping();
        editor->selectAll();
        m_typing = box;
        m_before = box->dateTime();
        // The box would read each key into its parts, pad them and put
        // back what it cannot read: until the text is read whole it hears
        // nothing and checks nothing.
        m_validator = editor->validator();
        editor->setValidator(nullptr);
        editor->blockSignals(true);
    }
    if (isPrintable(key)) {
        insertTyped(editor, key->text());
        return true;
    }
    if (isModifierOnly(key))
        return true;
    switch (key->key()) {
    case Qt::Key_Backspace: eraseTyped(editor, true); return true;
    case Qt::Key_Delete: eraseTyped(editor, false); return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End: QCoreApplication::sendEvent(editor, key); return true;
    case Qt::Key_Escape:
        // The value stays as it was; Esc goes on to the window.
        stopTyping();
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A refused text keeps the window from taking Enter as its OK.
        return !finishTyping();
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // The whole value was typed: Tab leaves the box for the next
        // control, as it leaves a box of one part, instead of moving on
        // to the box's next part.
        if (finishTyping())
            box->setCurrentSectionIndex(key->key() == Qt::Key_Tab ? box->sectionCount() - 1 : 0);
        return false;
    default:
        // Another key (an arrow, Tab) reads the text first, then does
        // what it does.
        finishTyping();
        return false;
    }
}

void clsEntryBoxKeys::stopTyping()
{
    QDateTimeEdit* box = m_typing;
    m_typing = nullptr;
    QLineEdit* editor = editorOf(box);
    if (!editor)
        return;
    editor->blockSignals(false);
    editor->setValidator(m_validator);
    box->setDateTime(m_before);
    editor->setText(box->locale().toString(m_before, box->displayFormat()));
    box->setDateTime(m_before);
}

bool clsEntryBoxKeys::finishTyping()
{
    QDateTimeEdit* box = m_typing;
    QLineEdit* editor = editorOf(box);
    if (!editor) {
        m_typing = nullptr;
        return true;
    }
    const QString typed = editor->text();
    const QDateTime value = readTyped(box, typed, m_before);
    const bool inRange = value.isValid() && value >= box->minimumDateTime() && value <= box->maximumDateTime();
    if (inRange) {
        m_typing = nullptr;
        editor->blockSignals(false);
        editor->setValidator(m_validator);
        box->setDateTime(value);
        // The box shows the value in its format ("7:5:0" as "07:05:00").
        editor->setText(box->locale().toString(value, box->displayFormat()));
        box->setDateTime(value);
        return true;
    }
    // The form and its example are each kept on one line of the message.
    const QString format = unbroken(box->displayFormat());
    const QString example = unbroken(box->locale().toString(m_before, box->displayFormat()));
    stopTyping();
    // Told once the focus has settled: the box may be losing it to the
    // control the user went to.
    QTimer::singleShot(0, box, [typed = unbroken(typed), format, example] {
        modCLShare::showMessage(
            QStringLiteral("\"{%s}\" cannot be taken as it was typed. Type it in the form {%s}, for example {%s}."),
            mb::OKOnly | mb::Exclamation, QString(), true, {typed, format, example});
    });
    return false;
}
