/*
 * Turns an encoded bar stream into a drawing: prepare a canvas from the host barcode's box and
 * properties, settle the module width, draw the bars, then run the caller's text step. Linear
 * symbols are fitted to the box, postal ones use fixed dimensions. The two text helpers are meant
 * to be called from such a step, and their result becomes the result of the whole drawing.
 */
#include "barcode/symbologies/modSymbologyDrawing.h"

#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/modBarcodeAttributes.h"

#include <algorithm>

namespace modSymbologyDrawing {

bool drawSymbol(clsDrawTarget* device, int32_t x, int32_t y, infBarcodeHost& barcode, const QString& stream,
                int32_t modules, int32_t shiftModules, const TextStep& text, bool bothBands)
{
    // An empty stream or module count is refused before the canvas is touched, and without a
    // reported issue.
    modBarcode::BarCanvas canvas;
    if (stream.isEmpty() || modules <= 0 ||
        !modBarcode::beginCanvas(canvas, device, x, y, barcode.getWidth(), barcode.getHeight(),
                                 barcode.getBarcodeProperties()))
        return false;
    canvas.background = barcode.getBoxBackground();
    Layout layout;
    layout.modules = modules;
    // The width must be settled before the bars, since it fixes their positions; the failure is
    // reported with the symbology's name as detail.
    if (!modBarcode::layoutModules(canvas, modules, layout.moduleWidth, layout.left)) {
        barcode.noteDrawIssue(diTooSmall, modBarcodeAttributes::getBarcodeIdentifier(barcode.getSymbology()));
        return false;
    }
    int32_t top = 0, bottom = 0;
    modBarcode::getBarsExtent(canvas, top, bottom);
    // With hidden text the normal extent stands, so no space is reserved for empty bands.
    if (bothBands && canvas.text->isTextDisplayed()) {
        top = canvas.textHeight;
        bottom = canvas.height - canvas.textHeight;
    }
    // The shift moves the bars but not layout.left: with 17 mil modules and a shift of 10 they
    // start 170 mils further right, while the text step still sees the whole drawing.
    if (!modBarcode::drawBarStream(canvas, stream, layout.left + shiftModules * layout.moduleWidth,
                                   layout.moduleWidth, bottom, top))
        return false;
    // An empty text step means bars alone, which counts as success.
    return !text || text(canvas, layout);
}

bool drawFixedSymbol(clsDrawTarget* device, int32_t x, int32_t y, infBarcodeHost& barcode, const QString& stream,
                     int32_t moduleMils, int32_t bottomMils, const TextStep& text)
{
    modBarcode::BarCanvas canvas;
    if (stream.isEmpty() ||
        !modBarcode::beginCanvas(canvas, device, x, y, barcode.getWidth(), barcode.getHeight(),
                                 barcode.getBarcodeProperties()))
        return false;
    canvas.background = barcode.getBoxBackground();
    Layout layout;
    // The lower limit of 1 keeps a zero or negative width from collapsing the bars.
    layout.moduleWidth = std::max(1, moduleMils);
    layout.modules = static_cast<int32_t>(stream.size());
    if (!modBarcode::drawBarStream(canvas, stream, 0, layout.moduleWidth, canvas.dots(bottomMils), 0))
        return false;
    return !text || text(canvas, layout);
}

bool drawBandText(const modBarcode::BarCanvas& canvas, int32_t bandMils, const QString& text)
{
    if (!canvas.text->isTextDisplayed())
        return true;
    // A 1500 mil band in a 2000 mil box starts at 250; a band wider than the box gives a negative
    // start.
    return modBarcode::drawHumanReadableText(canvas, canvas.text->getTextAlignment(), 1,
                                             (canvas.widthMils - bandMils) / 2, bandMils, text);
}

bool drawPlainText(const modBarcode::BarCanvas& canvas, const Layout& layout, const QString& text)
{
    if (!canvas.text->isTextDisplayed())
        return true;
    // The width covers all modules of the layout: 67 modules of 10 mils give 670 mils.
    return modBarcode::drawHumanReadableText(canvas, canvas.text->getTextAlignment(), canvas.text->getTextPlacement(),
                                             layout.left, layout.moduleWidth * layout.modules, text);
}

} // namespace modSymbologyDrawing
