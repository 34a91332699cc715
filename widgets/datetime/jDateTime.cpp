/*
 * Joins a date box and a time box into one date-time control. setValue gives the same value to
 * both parts and each keeps its own half; getValue joins the texts of the shown parts and reads
 * them back as one value. The two show flags, set from the kind, steer getValue, the layout and
 * the event filter. That filter catches a date and a time typed together in the date box before
 * the date box drops the time.
 */
#include "widgets/datetime/jDateTime.h"

#include "graphics/modColor.h"
#include "platform/gdi/gdiColor.h"
#include "widgets/controls/modTwips.h"
#include "widgets/datetime/jDate.h"
#include "widgets/datetime/jTime.h"
#include "widgets/datetime/modDate.h"

#include <QKeyEvent>
#include <QLineEdit>

jDateTime::jDateTime(QWidget* parent) : QWidget(parent)
{
    // jDate puts its own event filter on txtDate while it is constructed. Qt runs the filter
    // installed last first, so the one installed below sees each event before jDate does.
    jDate1 = new jDate(this);
    jDate1->setObjectName(QStringLiteral("jDate1"));
    jTime1 = new jTime(this);
    jTime1->setObjectName(QStringLiteral("jTime1"));
    connect(jDate1, &jDate::dateTimeChanged, this, &jDateTime::dateTimeChanged);
    connect(jTime1, &jTime::dateTimeChanged, this, &jDateTime::dateTimeChanged);
    // Seen before the date box reads its text (which keeps the date alone).
    jDate1->txtDate->installEventFilter(this);
    setFixedHeight(modTwips::toPixels(kHeightTwips));
    setMinimumWidth(modTwips::toPixels(kMinimumWidthTwips));
    resize(modTwips::toPixels(kMinimumWidthTwips), modTwips::toPixels(kHeightTwips));
    // A widget not yet shown gets its resize event only on being shown, so the parts are placed
    // here directly.
    layoutParts();
}

void jDateTime::setEnabledState(bool enabled)
{
    setEnabled(enabled);
    jDate1->setEnabledState(enabled);
    jTime1->setEnabledState(enabled);
    m_changed = true;
}

void jDateTime::setValue(const QVariant& value)
{
    // Neither setter emits a signal, so a value set by the host is not reported back. A date at
    // midnight counts as having no time part and leaves the time box empty.
    jDate1->setDate(value);
    jTime1->setTime(value);
}

QVariant jDateTime::getValue() const
{
    QString text;
    if (m_showDate)
        text += modDate::getDateText(jDate1->getDate());
    if (m_showTime) {
        // With no date entered the text is just a blank and a time, which reads as a time on the
        // zero date. With both parts empty only the blank is left, which gives the empty value.
        if (m_showDate)
            text += u' ';
        text += modDate::getTimeText(jTime1->getTime());
    }
    return modDate::getDateTimeValue(text);
}

bool jDateTime::eventFilter(QObject* watched, QEvent* event)
{
    const bool leaving = event->type() == QEvent::FocusOut
        || (event->type() == QEvent::KeyPress
            && (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Return
                || static_cast<QKeyEvent*>(event)->key() == Qt::Key_Enter));
    if (watched == jDate1->txtDate && leaving && m_showDate && m_showTime) {
        const QString typed = jDate1->txtDate->text();
        // "3/5/2024 5:30 PM" passes both tests. A date alone has no time part, so the time box
        // keeps what it had.
        if (modDate::hasDatePart(typed) && modDate::hasTimePart(typed)) {
            const QString before = modDate::getTimeText(jTime1->getTime());
            jTime1->setTime(typed);
            // setTime is silent, so the change is announced here. The event then goes on to the
            // date box, which reads the date and signals that change itself.
            if (modDate::getTimeText(jTime1->getTime()) != before)
                emit dateTimeChanged();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void jDateTime::setDateTimeOption(int32_t kind)
{
    // Any kind other than date only or time only becomes both. A hidden part keeps its value, but
    // getValue leaves it out.
    m_kind = modDate::normalizeDateTimeKind(kind);
    m_showDate = modDate::isDateShownForKind(m_kind);
    m_showTime = modDate::isTimeShownForKind(m_kind);
    jDate1->setVisible(m_showDate);
    jTime1->setVisible(m_showTime);
    layoutParts();
}

void jDateTime::setBackgroundColor(int32_t color)
{
    // The colour is kept as given, so the getter returns the same code and not the translated
    // colour.
    m_backgroundColor = color;
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, gdi::toQColor(modColor::translateOleColor(static_cast<uint32_t>(color), 0)));
    setPalette(palette);
    // Without this a plain child widget does not paint its Window colour.
    setAutoFillBackground(true);
}

void jDateTime::setBackColor(int32_t color)
{
    jDate1->setBackColor(color);
    jTime1->setBackColor(color);
}

// The setters here give both parts the same colour, so the date part answers for the pair.
int32_t jDateTime::getBackColor() const { return jDate1->getBackColor(); }

void jDateTime::setForeColor(int32_t color)
{
    jDate1->setForeColor(color);
    jTime1->setForeColor(color);
}

int32_t jDateTime::getForeColor() const { return jDate1->getForeColor(); }

void jDateTime::setLocked(bool locked)
{
    jDate1->setLocked(locked);
    jTime1->setLocked(locked);
}

bool jDateTime::getLocked() const { return jDate1->getLocked(); }

void jDateTime::setFontBold(bool bold)
{
    // setFontAttributes sets bold and italic together, so each part's own italic is read and
    // passed back to keep it.
    jDate1->setFontAttributes(bold, jDate1->getFont().italic());
    jTime1->setFontAttributes(bold, jTime1->getFont().italic());
}

void jDateTime::setFontItalic(bool italic)
{
    jDate1->setFontAttributes(jDate1->getFont().bold(), italic);
    jTime1->setFontAttributes(jTime1->getFont().bold(), italic);
}

void jDateTime::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void jDateTime::layoutParts()
{
    const int gap = modTwips::toPixels(kGapTwips);
    // The time part keeps its present width and the date part takes what is left. At the minimum
    // width, in twips, that is 2700 - 1305 - 90 = 1305, just the date part's own minimum.
    const int timeWidth = jTime1->width();
    int dateWidth = 0;
    if (m_showDate) {
        dateWidth = m_showTime ? width() - timeWidth - gap : width();
        jDate1->setGeometry(0, 0, std::max(dateWidth, jDate1->minimumWidth()), height());
        // Read back because the minimum may have made the part wider than asked; the time part has
        // to start after its real edge.
        dateWidth = jDate1->width();
    }
    if (m_showTime)
        jTime1->setGeometry(m_showDate ? dateWidth + gap : 0, 0, timeWidth, height());
}
