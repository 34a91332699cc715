#include "widgets/datetime/jTime.h"

#include "graphics/modColor.h"
#include "platform/gdi/gdiColor.h"
#include "widgets/controls/modTwips.h"
#include "widgets/datetime/modDate.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>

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
    cboTime->setEditable(true);
    cboTime->setInsertPolicy(QComboBox::NoInsert);
    cboTime->addItems(hourEntries());
    cboTime->setCurrentIndex(-1);
    cboTime->setEditText(QString());
    cboTime->installEventFilter(this);
    cboTime->lineEdit()->installEventFilter(this);
    connect(cboTime, &QComboBox::activated, this, &jTime::cboTime_LostFocus);
    connect(cboTime->lineEdit(), &QLineEdit::editingFinished, this, &jTime::cboTime_LostFocus);
    setFixedHeight(modTwips::toPixels(kHeightTwips));
    setMinimumWidth(modTwips::toPixels(kMinimumWidthTwips));
    resize(modTwips::toPixels(kMinimumWidthTwips), modTwips::toPixels(kHeightTwips));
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

void jTime::cboTime_LostFocus()
{
    const QString before = modDate::getTimeText(m_value);
    setTime(cboTime->currentText());
    if (cboTime->currentText() != before)
        emit dateTimeChanged();
}

bool jTime::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut && (watched == cboTime || watched == cboTime->lineEdit()))
        cboTime_LostFocus();
    return QWidget::eventFilter(watched, event);
}

void jTime::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    cboTime->setGeometry(rect());
}
