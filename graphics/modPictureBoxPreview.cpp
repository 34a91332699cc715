/*
 * Draws a reduced picture of a label sheet: the page with a shadow, then each label's outline,
 * with optional number and highlight. The scratch box is given a scale as large as the page plus
 * its shadow, so the drawing works in page units and the conversion to pixels does the shrinking.
 * Within a label the order is highlight, outline, number, so that later parts stay visible over
 * earlier ones. A runtime error ends the loops and is reported, and the picture drawn so far is
 * still returned.
 */
#include "graphics/modPictureBox.h"

#include "core/helpers/modMeasurements.h"
#include "core/helpers/modNumericHandler.h"
#include "graphics/clsPictureBox.h"
#include "graphics/modColor.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

namespace modPictureBox {

namespace {

// A rectangle between two corners in the target's scale, outlined one
// pixel wide and filled solid, its right and bottom edges included.
void boxBetween(clsDrawTarget* t, double x1, double y1, double x2, double y2, gdi::ColorRef outline,
                std::optional<gdi::ColorRef> fill)
{
    gdi::Surface* dc = t->hdc();
    // Sorting the corners lets the caller give them in either order.
    const int32_t left = modMeasurements::getPixelX(t, std::min(x1, x2));
    const int32_t top = modMeasurements::getPixelY(t, std::min(y1, y2));
    const int32_t right = modMeasurements::getPixelX(t, std::max(x1, x2));
    const int32_t bottom = modMeasurements::getPixelY(t, std::max(y1, y2));
    const gdi::Pen pen = dc->selectPen({gdi::psSolid, 1, outline, gdi::capRound});
    gdi::Brush b;
    // Without a fill colour a null brush is used, so a highlight painted earlier shows through the
    // outline.
    b.kind = fill ? gdi::Brush::Solid : gdi::Brush::Null;
    b.color = fill.value_or(0);
    const gdi::Brush brush = dc->selectBrush(b);
    dc->rectangle(left, top, right + 1, bottom + 1);
    dc->selectBrush(brush);
    dc->selectPen(pen);
}

} // namespace

PicturePtr drawPagePreview(const std::shared_ptr<infLabelOutlines>& labelOutlines, double pageWidth,
                           double pageHeight, double labelWidth, double labelHeight, double rowSeparation,
                           double columnSeparation, double topMargin, double leftMargin, int32_t rows,
                           int32_t columns, bool showNumbers, int32_t highlightFirst, int32_t highlightLast,
                           bool numberedDown, bool backSide, int32_t maxPreviewWidth, int32_t maxPreviewHeight)
{
    clsPictureBox scratch;
    ctlPictureBox* box = scratch.getPicBox();
    // Sizes below 1 give the untouched scratch image, not a null picture.
    if (pageWidth < 1 || pageHeight < 1 || labelWidth < 1 || labelHeight < 1)
        return box->image();

    // The extra 200 units on both sides hold the shadow; a page of 8500 by 11000 needs a sheet of
    // 8700 by 11200.
    const int32_t sw = rt::cLng(pageWidth + 200);
    const int32_t sh = rt::cLng(pageHeight + 200);
    const gdi::ColorRef back = modColor::getSystemFaceColor();
    const gdi::ColorRef outline = modColor::getDarkerShadeColor();
    const gdi::ColorRef shadow = modColor::getDarkestShadeColor();
    constexpr gdi::ColorRef highlight = 0x80FFFF;
    constexpr gdi::ColorRef white = 0xFFFFFF;

    int32_t w = 0;
    int32_t h = 0;
    // If no fitted size can be found, the preview is an eighth of the sheet: 8700 by 11200 becomes
    // 1088 by 1400, as 1087.5 rounds to the even number.
    if (!modNumericHandler::getFittedSize(maxPreviewWidth, maxPreviewHeight, sw, sh, w, h, true)) {
        w = rt::cLng(sw / 8.0);
        h = rt::cLng(sh / 8.0);
    }
    if (!scratch.reallocatePicBox(w, h, static_cast<int32_t>(back))) {
        // An error is raised if none is pending, so that the report has a number to give.
        if (!rt::hasError())
            rt::raise(rt::errInvalidPropertyValue);
        modCLShare::reportError(QStringLiteral("drawPagePreview"), rt::errNumber());
        return box->image();
    }
    clsDrawTarget* t = box->target();
    t->setScaleWidth(sw);
    t->setScaleHeight(sh);
    box->setAutoRedraw(true);
    t->setDrawWidth(1);
    t->setFontName(QStringLiteral("Arial"));
    t->setFontSize(6);

    // The shadow goes first; the page then covers it except for a strip along the right and
    // bottom.
    boxBetween(t, 200, 200, sw, sh, shadow, shadow);
    boxBetween(t, 0, 0, rt::cLng(pageWidth), rt::cLng(pageHeight), outline, white);

    // Seen from the back, the front's right margin is on the left. With page width 8500, two
    // labels of 4000, a gap of 100 and a left margin of 150, the new margin is 250.
    if (backSide)
        leftMargin = pageWidth - labelWidth * columns - (columns - 1) * columnSeparation - leftMargin;

    // The outlines are moved from label to label, so a copy is used and the caller's object stays
    // where it is.
    const std::shared_ptr<infLabelOutlines> outlines = labelOutlines ? labelOutlines->copy() : nullptr;
    gdi::Surface* dc = t->hdc();
    for (int32_t r = 0; r < rows && !rt::hasError(); ++r) {
        for (int32_t c = 0; c < columns && !rt::hasError(); ++c) {
            // On the back the columns count from the right. With 10 rows and 3 columns, the first
            // label of the second row is 4 numbered across or 2 numbered down; on the back it is 6
            // or 22.
            const int32_t cc = backSide ? columns - 1 - c : c;
            const int32_t n = numberedDown ? r + rows * cc + 1 : columns * r + cc + 1;
            const int32_t x = rt::cLng((labelWidth + columnSeparation) * c + leftMargin);
            const int32_t y = rt::cLng((labelHeight + rowSeparation) * r + topMargin);
            if (outlines)
                outlines->move(x, y);
            if (showNumbers && highlightFirst <= n && n <= highlightLast) {
                // A plain rectangle stands in when there are no outlines or the region cannot be
                // filled. The 1 is taken off because boxBetween includes both corners.
                if (!outlines || !outlines->fillWin32Region(t, 0, highlight))
                    boxBetween(t, x, y, x + labelWidth - 1, y + labelHeight - 1, highlight, highlight);
            }
            if (!outlines || !outlines->drawWin32RegionOutline(t, 0, outline))
                boxBetween(t, x, y, x + labelWidth - 1, y + labelHeight - 1, outline, std::nullopt);
            if (showNumbers) {
                const QString text = QString::number(n);
                const gdi::Size extent = dc->textExtent(text);
                // The text is measured in pixels and must be brought into the page scale before it
                // can be centred in the label.
                const double tw = t->scaleX(extent.cx, clsScaleSurface::smPixels, t->scaleMode());
                const double th = t->scaleY(extent.cy, clsScaleSurface::smPixels, t->scaleMode());
                t->setCurrentX((labelWidth - tw) / 2 + x);
                t->setCurrentY((labelHeight - th) / 2 + y);
                t->setForeColor(outline);
                const int32_t prevAlign = dc->setTextAlign(gdi::taLeft | gdi::taTop);
                dc->textOut(modMeasurements::getPixelX(t, t->currentX()), modMeasurements::getPixelY(t, t->currentY()),
                            text);
                dc->setTextAlign(prevAlign);
            }
            // The move is undone exactly, x and y being whole numbers, so the next label starts
            // again from the original position.
            if (outlines)
                outlines->move(-x, -y);
        }
    }
    if (rt::hasError())
        modCLShare::reportError(QStringLiteral("drawPagePreview"), rt::errNumber());
    return box->image();
}

} // namespace modPictureBox
