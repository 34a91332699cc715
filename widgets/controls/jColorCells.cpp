#include "widgets/controls/jColorCells.h"

#include "graphics/modColor.h"
#include "texts/modControlsKeys.h"
#include "texts/modL10.h"

#include <QColor>
#include <QFrame>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace {

constexpr int kCellSide = 17;

struct Rgb {
    int r, g, b;
};

constexpr Rgb kCells[] = {
    {0, 0, 0},       {51, 0, 0},      {102, 0, 0},     {153, 0, 0},     {204, 0, 0},     {255, 0, 0},
    {255, 51, 0},    {255, 102, 0},   {255, 153, 0},   {255, 204, 0},   {255, 255, 0},   {204, 255, 0},
    {153, 255, 0},   {102, 255, 0},   {51, 255, 0},    {0, 255, 0},     {0, 255, 51},    {0, 255, 102},
    {0, 255, 153},   {0, 255, 204},   {0, 255, 255},   {0, 204, 255},   {0, 102, 255},   {0, 51, 255},
    {0, 0, 255},     {51, 0, 255},    {102, 0, 255},   {153, 0, 255},   {204, 0, 255},   {255, 0, 255},
    {255, 0, 204},   {255, 0, 153},   {255, 0, 102},   {255, 0, 51},    {255, 51, 51},   {255, 102, 102},
    {255, 153, 153}, {255, 204, 204}, {255, 255, 255},
};

} // namespace

int32_t jColorCells::cellColor(size_t position)
{
    const Rgb& c = kCells[position];
    return c.r | (c.g << 8) | (c.b << 16);
}

size_t jColorCells::cellCount()
{
    return std::size(kCells);
}

QRect jColorCells::cellRect(size_t position)
{
    return {static_cast<int>(position) * kCellSide, 0, kCellSide, kCellSide};
}

size_t jColorCells::cellAt(const QPoint& point)
{
    if (point.x() < 0 || point.y() < 0 || point.y() >= kCellSide)
        return cellCount();
    return std::min(static_cast<size_t>(point.x() / kCellSide), cellCount());
}

// One widget paints the whole strip: a framed label per cell made the
// window build, show and paint 39 widgets of their own as it first showed.
// Each cell is drawn as such a label drew itself: its palette's window
// colour is the cell's, its background role's brush is filled in (the cell's
// colour where that role is the window's), then the style's plain box frame
// is drawn in its text colour.
jColorCells::jColorCells(QWidget* parent) : QWidget(parent)
{
    setFixedSize(static_cast<int>(cellCount()) * kCellSide, kCellSide);
    setToolTip(modL10::getLocalizedString(modControls::key::colorCellsTooltip.toString()));
}

void jColorCells::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.frameShape = QFrame::Box;
    frame.lineWidth = 1;
    frame.midLineWidth = 0;
    // Each cell shows its own colour wherever the strip stands, a toolbar
    // included (whose buttons' background role the strip is given there).
    for (size_t i = 0; i < cellCount(); ++i) {
        const QRect cell = cellRect(i);
        if (!event->rect().intersects(cell))
            continue;
        const Rgb& c = kCells[i];
        painter.fillRect(cell, QColor(c.r, c.g, c.b));
        frame.rect = cell;
        style()->drawControl(QStyle::CE_ShapedFrame, &frame, &painter, this);
    }
}

void jColorCells::mousePressEvent(QMouseEvent* event)
{
    const size_t i = cellAt(event->position().toPoint());
    if (i >= cellCount()) {
        event->ignore();
        return;
    }
    const auto color = static_cast<int32_t>(modColor::getUnreservedColor(static_cast<gdi::ColorRef>(cellColor(i))));
    emit colorPicked(color, event->button() == Qt::LeftButton);
}

// The second press of a double click picks nothing again.
void jColorCells::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->ignore();
}
