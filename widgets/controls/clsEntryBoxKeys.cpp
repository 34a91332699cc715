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

// The typed text read in the box's own format; invalid when it is none.
QDateTime readTyped(const QDateTimeEdit* box, const QString& typed)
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
    return {};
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
        // Typing over everything the box shows starts a text of its own;
        // any other typing fills the parts as the box does.
        if (!isPrintable(key) || editor->text().isEmpty() || editor->selectedText() != editor->text())
            return false;
        if (m_typing)
            finishTyping();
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
    const QDateTime value = readTyped(box, typed);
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
    const QString format = box->displayFormat();
    const QString example = box->locale().toString(m_before, format);
    stopTyping();
    // Told once the focus has settled: the box may be losing it to the
    // control the user went to.
    QTimer::singleShot(0, box, [typed, format, example] {
        modCLShare::showMessage(
            QStringLiteral("\"{%s}\" cannot be taken as it was typed. Type it in the form {%s}, for example {%s}."),
            mb::OKOnly | mb::Exclamation, QString(), true, {typed, format, example});
    });
    return false;
}
