#include "barcode/encoders/modBarcodeText.h"

#include "graphics/clsDrawTarget.h"
#include "platform/gdi/gdiFont.h"
#include "platform/runtime/rtVariant.h"

namespace modBarcodeText {
namespace {

gdi::LogFont makeFont(const QString& fontName, double points, double dpi, int32_t angle)
{
    gdi::LogFont lf;
    lf.faceName = fontName;
    lf.height = -static_cast<int32_t>(rt::roundHalfEven(points * dpi / 72.0));
    lf.escapement = angle * 10;
    lf.orientation = lf.escapement;
    return lf;
}

} // namespace

int32_t sampleTextHeightMils(const QString& fontName, double points)
{
    if (!(points > 0.0))
        return 0;
    // At 1000 dots per inch one dot is one mil.
    return gdi::textMetrics(makeFont(fontName, points, 1000.0, 0)).height;
}

int32_t textWidthPixels(clsDrawTarget* target, const QString& fontName, double points, const QString& text)
{
    if (!target || text.isEmpty())
        return 0;
    gdi::Surface* dc = target->hdc();
    const gdi::LogFont kept = dc->selectFont(makeFont(fontName, points, dc->dpiY(), 0));
    const gdi::Size size = dc->textExtent(text);
    dc->selectFont(kept);
    return size.cx;
}

bool drawTextPixels(clsDrawTarget* target, int32_t x, int32_t y, const QString& text, const QString& fontName,
                    double points, gdi::ColorRef colour, int32_t angle)
{
    if (!target)
        return false;
    gdi::Surface* dc = target->hdc();
    const gdi::LogFont keptFont = dc->selectFont(makeFont(fontName, points, dc->dpiY(), angle));
    const gdi::ColorRef keptColour = dc->setTextColor(colour);
    const int32_t keptAlign = dc->setTextAlign(gdi::taLeft | gdi::taTop);
    const int32_t keptMode = dc->setBackgroundMode(gdi::bkTransparent);
    const bool drawn = dc->textOut(x, y, text);
    dc->setBackgroundMode(keptMode);
    dc->setTextAlign(keptAlign);
    dc->setTextColor(keptColour);
    dc->selectFont(keptFont);
    return drawn;
}

} // namespace modBarcodeText
