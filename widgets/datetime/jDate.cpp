/*
 * Keeps one date as text behind an edit box, with a button that opens the calendar. Typed text and
 * picked dates both go through setDate, which turns them into the stored value and rewrites the
 * box; the two user paths then emit dateTimeChanged themselves. Leaving the box can reach
 * txtDate_LostFocus both through the event filter and through editingFinished, and a second
 * reading that ends in the same stored text emits nothing.
 */
#include "widgets/datetime/jDate.h"

#include "core/helpers/modLocale.h"
#include "graphics/modColor.h"
#include "platform/gdi/gdiColor.h"
#include "texts/modL10.h"
#include "widgets/controls/modBasicControls.h"
#include "widgets/controls/modTwips.h"
#include "widgets/datetime/frmDateSelector.h"
#include "widgets/datetime/modDate.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

namespace {

// Changes one role in a copy of the box's palette and sets it back, so a text colour and a base
// colour set by separate calls both last. Colours with the high bit set, such as the default back
// colour, are negative as int32_t; the cast keeps their bits.
void setBoxColor(QWidget* box, QPalette::ColorRole role, int32_t color)
{
    QPalette palette = box->palette();
    palette.setColor(role, gdi::toQColor(modColor::translateOleColor(static_cast<uint32_t>(color), 0)));
    box->setPalette(palette);
}

} // namespace

jDate::jDate(QWidget* parent) : QWidget(parent)
{
    txtDate = new QLineEdit(this);
    txtDate->setObjectName(QStringLiteral("txtDate"));
    modL10::setDoNotTranslate(txtDate);
    txtDate->installEventFilter(this);
    cmdSelectDate = new QToolButton(this);
    cmdSelectDate->setObjectName(QStringLiteral("cmdSelectDate"));
    cmdSelectDate->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    cmdSelectDate->setIconSize(QSize(16, 16));
    // Enter is read through this signal, as it leaves the focus in the box and the event filter
    // sees no FocusOut.
    connect(txtDate, &QLineEdit::editingFinished, this, &jDate::txtDate_LostFocus);
    connect(cmdSelectDate, &QToolButton::clicked, this, &jDate::cmdSelectDate_Click);
    setFixedHeight(modTwips::toPixels(kHeightTwips));
    setMinimumWidth(modTwips::toPixels(kMinimumWidthTwips));
    resize(modTwips::toPixels(kMinimumWidthTwips), modTwips::toPixels(kHeightTwips));
}

void jDate::setEnabledState(bool enabled)
{
    setEnabled(enabled);
    txtDate->setEnabled(enabled);
    // Comes after the box has its new state, because the button's state is worked out from the
    // box.
    updateButton();
    m_changed = true;
}

void jDate::setDate(const QVariant& value)
{
    // A value without a date part, such as "5:30 PM", gives the empty value here, which clears the
    // box.
    m_value = modDate::getShortDateText(value);
    // The locale's short form with the year whole: no date shown reads as
    // another century's.
    if (rt::OleDate date; !modDate::isEmptyValue(m_value) && modDate::readDateTime(m_value, date))
        m_value = modLocale::shortDate(QLocale(), date.date());
    txtDate->setText(m_value.toString());
}

void jDate::setForeColor(int32_t color)
{
    m_foreColor = color;
    setBoxColor(txtDate, QPalette::Text, color);
}

void jDate::setBackColor(int32_t color)
{
    m_backColor = color;
    setBoxColor(txtDate, QPalette::Base, color);
}

void jDate::setLocked(bool locked)
{
    txtDate->setReadOnly(locked);
    // A read-only box does not stop the calendar from setting a date, so the button has to go off
    // with it.
    updateButton();
}

bool jDate::getLocked() const
{
    return txtDate->isReadOnly();
}

QFont jDate::getFont() const
{
    return txtDate->font();
}

void jDate::setFontAttributes(bool bold, bool italic)
{
    QFont font = txtDate->font();
    font.setBold(bold);
    font.setItalic(italic);
    txtDate->setFont(font);
}

void jDate::txtDate_LostFocus()
{
    // The stored value as the box shows it.
    const QString before = m_value.toString();
    const QString typed = txtDate->text();
    // This overwrites both the stored value and the box, so the old and the typed text are held
    // beforehand.
    setDate(typed);
    // A text that is no date leaves the value empty but stays in the box,
    // so that the host can say why it cannot be taken: typing is never
    // thrown away unseen.
    if (modDate::isEmptyValue(m_value) && !typed.trimmed().isEmpty())
        txtDate->setText(typed);
    // Compares the box with the former value, not with the typing: the same date typed in another
    // form emits nothing. With "abc" typed into an empty box, the box ends as "abc" against "", so
    // the signal goes out while getDate gives the empty value.
    if (txtDate->text() != before)
        emit dateTimeChanged();
}

void jDate::cmdSelectDate_Click()
{
    const QVariant chosen = modDialogs::showDateSelector(m_value, this);
    // Cancel leaves the present date alone. A date that is accepted is announced even if it equals
    // the present one.
    if (modDate::isEmptyValue(chosen))
        return;
    setDate(chosen);
    emit dateTimeChanged();
}

bool jDate::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtDate) {
        // The selection waits for the next turn of the event loop, since the mouse press that
        // brought the focus would otherwise place the cursor and undo it. With the box as its
        // context, the timer is dropped if the box goes first.
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, txtDate, [box = txtDate] { modBasicControls::selectAllText(box); });
        else if (event->type() == QEvent::FocusOut)
            txtDate_LostFocus();
    }
    return QWidget::eventFilter(watched, event);
}

void jDate::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The button is as wide as the control is high, and the box gets the rest.
    const int button = modTwips::toPixels(kHeightTwips);
    txtDate->setGeometry(0, 0, width() - button, height());
    cmdSelectDate->setGeometry(width() - button, 0, button, height());
}

void jDate::updateButton()
{
    cmdSelectDate->setEnabled(txtDate->isEnabled() && !txtDate->isReadOnly());
}
