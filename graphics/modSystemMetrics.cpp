/*
 * Each public getter passes a metric number, a unit flag and a report name to answer(), which asks
 * styleMetric() for pixels and converts them to twips if wanted. An installed provider is asked
 * first, so with one set no application is needed. The provider is plain module state without a
 * lock.
 */
#include "graphics/modSystemMetrics.h"

#include "core/helpers/modMeasurements.h"
#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"

#include <QApplication>
#include <QStyle>
#include <optional>

namespace modSystemMetrics {

namespace {

std::function<int32_t(int32_t)> g_provider;

constexpr double kTwipsPerInch = 1440.0;

// An empty optional means there is no widget application or style to ask, which answer() turns
// into an error; 0 is a valid size, also given for a metric the switch doesn't know.
std::optional<int32_t> styleMetric(int32_t metric)
{
    if (g_provider)
        return g_provider(metric);
    // The cast also turns down a QCoreApplication or QGuiApplication, which have no widget style.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    const QStyle* style = QApplication::style();
    if (!style)
        return std::nullopt;
    switch (metric) {
    case smCxVScroll:
    case smCyHScroll: return style->pixelMetric(QStyle::PM_ScrollBarExtent);
    case smCxBorder:
    case smCyBorder: return 1; // a plain one-pixel line
    case smCxEdge:
    case smCyEdge: return style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    case smCyCaption: return style->pixelMetric(QStyle::PM_TitleBarHeight);
    case smCyFrame: return style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    default: return 0;
    }
}

float answer(int32_t metric, bool twips, const char* location)
{
    const std::optional<int32_t> pixels = styleMetric(metric);
    if (!pixels) {
        rt::raise(rt::errObjectNotSet);
        modCLShare::reportError(QString::fromLatin1(location), rt::errObjectNotSet);
        return 0.0f;
    }
    if (!twips)
        return static_cast<float>(*pixels);
    const double dpi = modMeasurements::getScreenDpi();
    // A style extent of 17 pixels at 96 dpi gives 1440 / 96 = 15 twips per pixel, so 255 twips. A
    // dpi of 0 or less falls back to 15 instead of dividing by it.
    const double twipsPerPixel = dpi > 0.0 ? kTwipsPerInch / dpi : 15.0;
    return static_cast<float>(*pixels * twipsPerPixel);
}

} // namespace

void setMetricProvider(std::function<int32_t(int32_t)> provider)
{
    g_provider = std::move(provider);
}

float getVerticalScrollBarWidthInTwips()
{
    return answer(smCxVScroll, true, "modFlexGrid.getVerticalScrollBarWidthInTwips");
}

float getHorizontalScrollBarHeightInTwips()
{
    return answer(smCyHScroll, true, "modFlexGrid.getHorizontalScrollBarHeightInTwips");
}

float getBorderWidthInTwips()
{
    return answer(smCxBorder, true, "modFlexGrid.getBorderWidthInTwips");
}

float getBorderHeightInTwips()
{
    return answer(smCyBorder, true, "modFlexGrid.getBorderHeightInTwips");
}

float getEdgeWidthInTwips()
{
    return answer(smCxEdge, true, "modFlexGrid.getEdgeWidthInTwips");
}

float getEdgeHeightInTwips()
{
    return answer(smCyEdge, true, "modFlexGrid.getEdgeHeightInTwips");
}

float getCaptionHeightOfNormalArea()
{
    return answer(smCyCaption, false, "modFlexGrid.getCaptionHeightOfNormalArea");
}

float getBorderPerimeterHeightOfWindow()
{
    return answer(smCyFrame, false, "modFlexGrid.getBorderPerimeterHeightOfWindow");
}

} // namespace modSystemMetrics
