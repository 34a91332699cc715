#pragma once
// The drawing steps the symbology classes share: a bar stream spread over
// the box with its text band, and the readable text of the plain classes.
#include "barcode/encoders/modBarcode.h"
#include "barcode/symbologies/infSymbology.h"

#include <functional>

namespace modSymbologyDrawing {

// Where the symbol lies in the box, in mils from the box's left edge.
struct Layout {
    int32_t moduleWidth = 0;
    int32_t left = 0;    // the left edge of the whole drawing
    int32_t modules = 0; // modules of the whole drawing
};

using TextStep = std::function<bool(const modBarcode::BarCanvas&, const Layout&)>;

// Lays out `modules` modules centred in the box, draws the stream from
// left + shift modules with the bars between the text bands, then the text
// step. Reports a printer that cannot give a module a dot to the barcode.
// bothBands keeps a text band above and below the bars (ISBN, ISSN).
bool drawSymbol(clsDrawTarget* device, int32_t x, int32_t y, infBarcodeHost& barcode, const QString& stream,
                int32_t modules, int32_t shiftModules, const TextStep& text, bool bothBands = false);
// The postal symbols: bars of a fixed module width (mils) from the box's
// left edge, standing on a base line `bottomMils` below its top; then the
// text step with the canvas (the layout's module width in mils).
bool drawFixedSymbol(clsDrawTarget* device, int32_t x, int32_t y, infBarcodeHost& barcode, const QString& stream,
                     int32_t moduleMils, int32_t bottomMils, const TextStep& text);
// The postal readable text: centred on a band `bandMils` wide in the middle
// of the box, always below the bars.
bool drawBandText(const modBarcode::BarCanvas& canvas, int32_t bandMils, const QString& text);
// One text over the symbol's width with the properties' alignment and
// placement; true without drawing when the text is hidden.
bool drawPlainText(const modBarcode::BarCanvas& canvas, const Layout& layout, const QString& text);

} // namespace modSymbologyDrawing
