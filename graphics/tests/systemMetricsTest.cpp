/*
 * Checks the unit of the size getters by feeding them a fixed resolution and a fixed metric, then
 * asks for sizes without those providers and expects roughly plausible ones.
 */
#include "core/helpers/modMeasurements.h"
#include "graphics/modSystemMetrics.h"

#include <gtest/gtest.h>

using namespace modSystemMetrics;

TEST(SystemMetrics, TwipsUseTheScreenResolutionAndCaptionStaysInPixels)
{
    struct Case {
        double dpi;
        int32_t pixels;
        float (*get)();
        float expected;
    };
    // A twip is 1/1440 inch: 17 pixels at 96 dpi are 17 * 1440 / 96 = 255. The last two getters
    // return pixels unscaled.
    const Case cases[] = {
        {96.0, 17, getVerticalScrollBarWidthInTwips, 255.0f},
        {96.0, 17, getHorizontalScrollBarHeightInTwips, 255.0f},
        {120.0, 2, getEdgeWidthInTwips, 24.0f},
        {120.0, 2, getEdgeHeightInTwips, 24.0f},
        {96.0, 1, getBorderWidthInTwips, 15.0f},
        {96.0, 1, getBorderHeightInTwips, 15.0f},
        {96.0, 18, getCaptionHeightOfNormalArea, 18.0f},
        {120.0, 4, getBorderPerimeterHeightOfWindow, 4.0f},
    };
    for (const Case& c : cases) {
        modMeasurements::setScreenDpiProvider([d = c.dpi] { return d; });
        setMetricProvider([p = c.pixels](int32_t) { return p; });
        EXPECT_FLOAT_EQ(c.get(), c.expected);
    }
    // Both providers would outlast this test, and the next one needs them gone.
    setMetricProvider(nullptr);
    modMeasurements::setScreenDpiProvider(nullptr);
}

TEST(SystemMetrics, StyleAnswersPlausibleSizes)
{
    EXPECT_GT(getVerticalScrollBarWidthInTwips(), 0.0f);
    EXPECT_GT(getCaptionHeightOfNormalArea(), 0.0f);
    EXPECT_LT(getCaptionHeightOfNormalArea(), 100.0f);
}
