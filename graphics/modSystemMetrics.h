#pragma once
// Sizes of standard window parts for laying out grids and lists inside
// their frames, read at every call from the application's style. Six
// answer twips (pixels times the screen's twips per pixel, 15 at 96 dots
// per inch), two answer pixels. Without an application the call is
// reported and answers 0.
#include <cstdint>
#include <functional>

namespace modSystemMetrics {

// Windows metric numbers, the keys of a metric provider.
enum Metric : int32_t {
    smCxVScroll = 2,
    smCyHScroll = 3,
    smCyCaption = 4,
    smCxBorder = 5,
    smCyBorder = 6,
    smCyFrame = 33,
    smCxEdge = 45,
    smCyEdge = 46,
};

// A test or a platform may answer the metrics (in pixels) itself; an
// empty function goes back to the style.
void setMetricProvider(std::function<int32_t(int32_t metric)> provider);

float getVerticalScrollBarWidthInTwips();
float getHorizontalScrollBarHeightInTwips();
float getBorderWidthInTwips();
float getBorderHeightInTwips();
float getEdgeWidthInTwips();
float getEdgeHeightInTwips();
float getCaptionHeightOfNormalArea();
float getBorderPerimeterHeightOfWindow();

} // namespace modSystemMetrics
