#pragma once
// What every linear symbology shares: the start-up call that builds the
// encoders' tables, bar-ratio arithmetic, N/W patterns to bar streams, and
// the drawing of a bar stream and of the readable text inside a barcode's
// box, turned by the right angle nearest to the barcode's angle.
//
// A bar stream holds one digit per module: "0" space, "1" bar, "2" guard
// bar reaching half the text height into the text band, "3"/"4" short and
// tall postal bars, "5" a bar shortened by the text height (an add-on whose
// digits stand on the other side), "6"-"9" four-state ascender, descender,
// tracker and full bar.
//
// Drawing works in the device's own dots: the module width is a whole
// number of dots, so every bar edge falls on a dot boundary and a printed
// symbol keeps exact bar widths. Positions handed to the drawing routines
// are dots relative to the box's top-left corner, for the unturned symbol.
#include "platform/gdi/gdiTypes.h"

#include <QRect>
#include <QString>
#include <cstdint>
#include <functional>

class clsBarcodeProperties;
class clsHRTextProperties;
class clsDrawTarget;

namespace modBarcode {

// Builds every encoder's table; true when all of them were built.
bool initializeBarcodeTables();

// The barcode dialog's note on each symbology (codes 0-20), shown under its
// symbology list. Only the ID-card program fills the table, once at
// start-up, in the language chosen then; elsewhere every note is empty.
// Filling again (another language) replaces the texts.
bool fillSymbologyNotes();
// Empties the table: the ID-card program's shut-down, so a later start of
// the visitor program in the same process finds it as it never was filled.
void clearSymbologyNotes();
// The note of the code; empty when the table is not filled or the code lies
// outside it.
QString getSymbologyNote(int32_t code);

// A wide-to-narrow ratio as whole sub-module counts: d = round(ratio x 10)
// mod 10; narrow 10 (odd d), 5 (even d but 0), 2 (d = 5), 1 (d = 0); wide =
// round(ratio x narrow). Halves round to even. Always true.
bool getBarRatioUnits(double ratio, int32_t& wide, int32_t& narrow);
// "N" and "W" elements, bars and spaces alternating from first ("1" or "0").
QString getBarStreamFromPattern(const QString& pattern, double ratio, const QString& first);
QString getNarrowSpace(double ratio);
// Appends the N/W elements of a pattern as modules, bars and spaces
// alternating from a bar (barFirst) or a space: the fast form of
// getBarStreamFromPattern for encoders that already hold the units.
void appendPattern(QString& out, QLatin1StringView pattern, int32_t wide, int32_t narrow, bool barFirst);
// The helper library's check digit as text; -1 gives an empty text.
QString getCheckDigitText(int32_t value);
// Part n (from 1) of the text split at the separator; empty when missing.
QString getDelimitedPart(const QString& text, const QString& separator, int32_t n);
// The digits 0-9 of the text in their order.
QString digitsOf(QStringView text);
// Calls piece(view, index, last) for each part of the text split at the
// separator, without copying the parts.
template <class F>
void forEachPiece(QStringView text, QChar separator, F piece)
{
    qsizetype start = 0;
    for (int32_t index = 0;; ++index) {
        const qsizetype at = text.indexOf(separator, start);
        if (at < 0) {
            piece(text.mid(start), index, true);
            return;
        }
        piece(text.mid(start, at - start), index, false);
        start = at + 1;
    }
}
// The height of "gM" in that font, in mils.
int32_t getFontTextHeight(const QString& fontName, int32_t fontSize);

// The back colour a barcode paints over its box before the symbol. The bar
// drawing may write it in the same pass as the bars, so each pixel of the
// box is written once; otherwise paint() draws it the ordinary way before
// anything else of the symbol is drawn.
struct BoxBackground {
    QRect pixels; // the rectangle the ordinary painting covers, in device pixels
    gdi::ColorRef colour = 0;
    std::function<void()> paint;
    bool pending = false;

    // Paints the background now unless it was painted already.
    void paintNow();
};

// One drawing of one symbol: the box in device dots and the settings read
// from the barcode's properties.
struct BarCanvas {
    clsDrawTarget* target = nullptr;
    const clsBarcodeProperties* properties = nullptr;
    const clsHRTextProperties* text = nullptr;
    double dotsPerMil = 1.0;
    int32_t boxX = 0, boxY = 0; // the box's top-left corner on the device
    int32_t width = 0, height = 0; // the unturned box in dots: along the bars' row, along the bars
    int32_t widthMils = 0;         // the box along the bars' row in mils
    bool rowInDots = false;        // positions along the row in dots, not mils (see layoutModules)
    int32_t quadrant = 0;
    gdi::ColorRef fore = 0;
    double reductionMils = 0.0;
    int32_t textHeight = 0; // dots
    bool printer = false;
    BoxBackground* background = nullptr; // still to paint under the symbol, or none

    int32_t dots(double mils) const;
    // A position along the bars' row (mils, or dots when rowInDots) in dots.
    int32_t rowDots(double units) const;
};

// Prepares the canvas for a box given in the target's units (mils); false
// without a target or properties.
bool beginCanvas(BarCanvas& canvas, clsDrawTarget* target, int32_t x, int32_t y, int32_t width, int32_t height,
                 const clsBarcodeProperties* properties);
// While one lives on this thread, symbols are laid out with a whole number
// of dots a module, as a label printer draws them from its own barcode
// command: the drawing beside the printer's bars matches them.
class WholeDotModules {
public:
    WholeDotModules();
    ~WholeDotModules();
    WholeDotModules(const WholeDotModules&) = delete;
    WholeDotModules& operator=(const WholeDotModules&) = delete;

private:
    bool m_was;
};

// The module width and the left edge of an n-module symbol centred in the
// box, in whole mils, so the symbol has the same width in inches on every
// device. A printer that cannot give every module a dot (the symbol does
// not fit its box) answers false; on other devices a module smaller than a
// dot is shown one dot wide (the canvas is then laid out in dots) and a
// symbol too wide overhangs the box.
bool layoutModules(BarCanvas& canvas, int32_t modules, int32_t& moduleWidth, int32_t& left);
// Draws the stream from start with the module width (mils along the row,
// each bar edge rounded to dots); bars run from top to bottom (dots from the
// box's top). A pending background is painted first,
// or with the bars in one pass. False when a bar cannot be drawn.
bool drawBarStream(const BarCanvas& canvas, const QString& stream, int32_t start, int32_t moduleWidth,
                   int32_t bottom, int32_t top);
// Draws the text in the band [start, start + width) (mils): alignment 0 left, 1
// centred, 2 right, 3 spread over equal cells; placement 1 at the bottom of
// the box, any other value at its top. False for another alignment.
bool drawHumanReadableText(const BarCanvas& canvas, int32_t alignment, int32_t placement, int32_t start,
                           int32_t width, const QString& text);

// The bars' top and bottom for a symbol whose text band is at the top or
// the bottom (or absent when the text is hidden).
void getBarsExtent(const BarCanvas& canvas, int32_t& top, int32_t& bottom);

} // namespace modBarcode
