#include "widgets/controls/jColorCells.h"

#include "graphics/modColor.h"
#include "texts/modControlsKeys.h"
#include "texts/modL10.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

namespace {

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

jColorCells::jColorCells(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The cells' colour is their palette's window colour, filled in: a
    // style sheet per cell would give each of them a style of its own to
    // make, and to paint through, as the main window first shows.
    const QString tip = modL10::getLocalizedString(modControls::key::colorCellsTooltip.toString());
    for (size_t i = 0; i < cellCount(); ++i) {
        auto* cell = new QLabel(this);
        cell->setObjectName(QStringLiteral("lblColorCells%1").arg(i));
        cell->setFrameStyle(QFrame::Box | QFrame::Plain);
        cell->setFixedSize(17, 17);
        const Rgb& c = kCells[i];
        QPalette colours = cell->palette();
        colours.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
        cell->setPalette(colours);
        cell->setAutoFillBackground(true);
        cell->setToolTip(tip);
        cell->installEventFilter(this);
        layout->addWidget(cell);
        lblColorCells.push_back(cell);
    }
}

bool jColorCells::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        for (size_t i = 0; i < lblColorCells.size(); ++i) {
            if (lblColorCells[i] == watched) {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                const auto color = static_cast<int32_t>(modColor::getUnreservedColor(static_cast<gdi::ColorRef>(cellColor(i))));
                emit colorPicked(color, mouse->button() == Qt::LeftButton);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
