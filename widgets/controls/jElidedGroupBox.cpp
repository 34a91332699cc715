#include "widgets/controls/jElidedGroupBox.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

#include <algorithm>

jElidedGroupBox::jElidedGroupBox(QWidget* parent) : QGroupBox(parent) {}

QString jElidedGroupBox::shownTitle() const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    // The title stands as far from the right edge as the style sets it from
    // the left one.
    const QRect label = style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
    const int room = width() - 2 * std::max(0, label.left()) - fontMetrics().horizontalAdvance(QLatin1Char(' '));
    return fontMetrics().elidedText(title(), Qt::ElideRight, std::max(0, room));
}

QSize jElidedGroupBox::minimumSizeHint() const
{
    // As wide as the contents need, with room for the ellipsis; as high as
    // the frame with its title.
    const QSize framed = QGroupBox::minimumSizeHint();
    const int ellipsis = fontMetrics().horizontalAdvance(QChar(0x2026)) + fontMetrics().horizontalAdvance(QLatin1Char(' '));
    return QSize(std::min(framed.width(), std::max(QWidget::minimumSizeHint().width(), ellipsis)), framed.height());
}

void jElidedGroupBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    option.text = shownTitle();
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}
