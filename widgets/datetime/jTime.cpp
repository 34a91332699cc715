#include "widgets/datetime/jTime.h"

#include "graphics/modColor.h"
#include "platform/gdi/gdiColor.h"
#include "widgets/controls/modTwips.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "widgets/datetime/modDate.h"

#include <QComboBox>
#include <QEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTimer>

namespace {

void setBoxColor(QWidget* box, QPalette::ColorRole role, int32_t color)
{
    QPalette palette = box->palette();
    palette.setColor(role, gdi::toQColor(modColor::translateOleColor(static_cast<uint32_t>(color), 0)));
    box->setPalette(palette);
}

} // namespace

QStringList jTime::hourEntries()
{
    QStringList hours;
    for (int h = 0; h < 24; ++h) {
        const int twelve = h % 12 == 0 ? 12 : h % 12;
        hours.append(QStringLiteral("%1:00 %2").arg(twelve, 2, 10, QLatin1Char('0')).arg(h < 12 ? u"AM" : u"PM"));
    }
    return hours;
}

jTime::jTime(QWidget* parent) : QWidget(parent)
{
    cboTime = new QComboBox(this);
    cboTime->setObjectName(QStringLiteral("cboTime"));
    // The hours are fixed texts, and what the box shows is a value.
    modL10::setDoNotTranslate(cboTime);
    cboTime->setEditable(true);
    cboTime->setInsertPolicy(QComboBox::NoInsert);
    // What is typed stands as typed: the list never completes it.
    cboTime->setCompleter(nullptr);
    cboTime->addItems(hourEntries());
    cboTime->setCurrentIndex(-1);
    cboTime->setEditText(QString());
    cboTime->installEventFilter(this);
    cboTime->lineEdit()->installEventFilter(this);
    setFocusProxy(cboTime);
    // A caption's access key gives the focus only to a buddy that takes
    // the focus itself; this frame does, and passes it on to its box.
    setFocusPolicy(cboTime->focusPolicy());
    connect(cboTime, &QComboBox::activated, this, &jTime::cboTime_LostFocus);
    connect(cboTime->lineEdit(), &QLineEdit::editingFinished, this, &jTime::cboTime_LostFocus);
    setFixedHeight(modTwips::toPixels(kHeightTwips));
    setMinimumWidth(modTwips::toPixels(kMinimumWidthTwips));
    resize(modTwips::toPixels(kMinimumWidthTwips), modTwips::toPixels(kHeightTwips));
}

jTime::~jTime()
{
    // A box that still holds the focus when its window goes loses it while
    // this control is taken down: that focus-out must not read (or refuse)
    // what the box shows.
    cboTime->removeEventFilter(this);
    cboTime->lineEdit()->removeEventFilter(this);
    disconnect(cboTime, nullptr, this, nullptr);
    disconnect(cboTime->lineEdit(), nullptr, this, nullptr);
}

void jTime::setEnabledState(bool enabled)
{
    setEnabled(enabled);
    cboTime->setEnabled(enabled);
    m_changed = true;
}

void jTime::setTime(const QVariant& value)
{
    m_value = modDate::getTimeValue(value);
    cboTime->setEditText(modDate::getTimeText(m_value));
}

void jTime::setForeColor(int32_t color)
{
    m_foreColor = color;
    setBoxColor(cboTime, QPalette::Text, color);
}

void jTime::setBackColor(int32_t color)
{
    m_backColor = color;
    setBoxColor(cboTime, QPalette::Base, color);
}

void jTime::setLocked(bool locked)
{
    cboTime->lineEdit()->setReadOnly(locked);
}

bool jTime::getLocked() const
{
    return cboTime->lineEdit()->isReadOnly();
}

QFont jTime::getFont() const
{
    return cboTime->font();
}

void jTime::setFontAttributes(bool bold, bool italic)
{
    QFont font = cboTime->font();
    font.setBold(bold);
    font.setItalic(italic);
    cboTime->setFont(font);
}

bool jTime::readTypedTime(const QString& text, QVariant& value)
{
    const QString typed = text.trimmed();
    value = QVariant();
    if (typed.isEmpty())
        return true;
    const QVariant read = modDate::getTimeValue(typed);
    if (!modDate::isEmptyValue(read)) {
        value = read;
        return true;
    }
    // Parts without their leading zeros ("7:5:9"), or digits alone: the
    // hours (one or two digits), then two for the minutes and two for the
    // seconds.
    static const QRegularExpression parts(QStringLiteral("^(\\d{1,2})(?::(\\d{1,2}))?(?::(\\d{1,2}))?$"));
    static const QRegularExpression digits(QStringLiteral("^\\d{1,6}$"));
    int hours = 0, minutes = 0, seconds = 0;
    if (const QRegularExpressionMatch m = parts.match(typed); m.hasMatch() && typed.contains(u':')) {
        hours = m.captured(1).toInt();
        minutes = m.captured(2).toInt();
        seconds = m.captured(3).toInt();
    } else if (digits.match(typed).hasMatch()) {
        const qsizetype hourDigits = 2 - typed.size() % 2;
        hours = typed.left(hourDigits).toInt();
        minutes = typed.size() > hourDigits ? typed.mid(hourDigits, 2).toInt() : 0;
        seconds = typed.size() > hourDigits + 2 ? typed.mid(hourDigits + 2, 2).toInt() : 0;
    } else {
        return false;
    }
    const QTime time(hours, minutes, seconds);
    if (!time.isValid())
        return false;
    value = modDate::getTimeValue(QVariant(time));
    return true;
}

bool jTime::takeTyped()
{
    const QString before = modDate::getTimeText(m_value);
    const QString typed = cboTime->currentText();
    // A locked box keeps its value, whatever its list was made to show.
    if (getLocked()) {
        if (typed != before)
            cboTime->setEditText(before);
        return true;
    }
    QVariant value;
    if (!readTypedTime(typed, value)) {
        cboTime->setEditText(before);
        // Told once the focus has settled: the box may be losing it to the
        // control the user went to.
        const QString example = modDate::getTimeText(QVariant(QTime(17, 30, 0)));
        QTimer::singleShot(0, this, [typed, example] {
            modCLShare::showMessage(
                QStringLiteral("\"{%s}\" cannot be taken as it was typed. Type it in the form {%s}, for example {%s}."),
                mb::OKOnly | mb::Exclamation, QString(), true, {typed, modDate::timeBoxFormat(), example});
        });
        return false;
    }
    setTime(value);
    if (cboTime->currentText() != before)
        emit dateTimeChanged();
    return true;
}

void jTime::cboTime_LostFocus()
{
    takeTyped();
}

bool jTime::event(QEvent* event)
{
    // A key given to the control itself goes to its box; one the box
    // passed on goes on to the window.
    const QEvent::Type type = event->type();
    if ((type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride)
        && event != m_boxKey) {
        QCoreApplication::sendEvent(cboTime, event);
        return type != QEvent::ShortcutOverride || event->isAccepted();
    }
    return QWidget::event(event);
}

bool jTime::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cboTime || watched == cboTime->lineEdit()) {
        if (event->type() == QEvent::FocusOut) {
            cboTime_LostFocus();
        } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease
                   || event->type() == QEvent::ShortcutOverride) {
            m_boxKey = event;
            const int key = static_cast<QKeyEvent*>(event)->key();
            // A command of the window reached by its access key straight
            // from the box (Alt+S for Save) moves no focus: what is typed
            // is taken first, as leaving the box takes it, and a refused
            // time keeps the command from running.
            if (event->type() == QEvent::ShortcutOverride && key != Qt::Key_Alt
                && (static_cast<QKeyEvent*>(event)->modifiers() & Qt::AltModifier) && !takeTyped()) {
                event->accept();
                return true;
            }
            // A refused time keeps Enter from the window's default button.
            if (event->type() == QEvent::KeyPress && (key == Qt::Key_Return || key == Qt::Key_Enter)
                && !takeTyped())
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void jTime::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    cboTime->setGeometry(rect());
}
