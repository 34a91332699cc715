#pragma once
// Where a 1D barcode's bars lie on a thermal label, by the rule the
// program draws every barcode with: the box in dots of the printer's
// resolution, the module a whole number of dots (the box's width divided
// by the symbol's modules, rounded down), the symbol centred in the box,
// the bars between the readable text's band and the box's other edge, and
// the whole turned by the quarter turn nearest to the barcode's angle. The
// printer draws the bars; what else the program draws (the readable line,
// guard bars reaching into it) goes as a graphic of the program's drawing.
#include <QImage>
#include <QRect>
#include <QString>
#include <QVector>
#include <cstdint>

class clsBarcode;

namespace modThermalLayout {

// The device dot the drawing puts a coordinate in mils on.
int32_t pixelOf(double mils, int32_t dpi);

struct LinearLayout {
    int32_t quadrant = 0;                 // quarter turns counter-clockwise
    int32_t boxX = 0, boxY = 0;           // the box's top-left corner, label dots
    int32_t width = 0, height = 0;        // the unturned box, dots
    int32_t moduleWidth = 1;              // dots
    int32_t narrowModules = 1;            // modules of a narrow element
    int32_t wideModules = 2;              // modules of a wide element
    int32_t first = 0;                    // where the main symbol's first bar starts (unturned)
    int32_t mainModules = 0;              // modules of the main symbol the printer draws
    int32_t barsTop = 0, barsBottom = 0;  // the main symbol's bars (unturned)
    int32_t addOnFirst = 0, addOnModules = 0, addOnTop = 0, addOnBottom = 0;

    int32_t mainWidth() const { return mainModules * moduleWidth; }
    // The unturned rectangle [u0, u1) x [v0, v1) on the label, in dots.
    QRect onLabel(int32_t u0, int32_t u1, int32_t v0, int32_t v1) const;
    QRect mainBars() const { return onLabel(first, first + mainWidth(), barsTop, barsBottom); }
    QRect addOnBars() const
    {
        return onLabel(addOnFirst, addOnFirst + addOnModules * moduleWidth, addOnTop, addOnBottom);
    }
};

// False for a symbology drawn with fixed bars (the postal codes), data the
// symbology draws nothing for, or a box without dots.
bool linearLayout(const clsBarcode& barcode, const QString& data, int32_t dpi, LinearLayout& layout);

// The dots a straight line (or a point) of the given end points in mils
// and width in dots covers as the program strokes it: the width centred on
// the line, square ends reaching half the width past the end points. False
// for a slanted line.
bool straightLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, int32_t dpi, QRect& bar);
// The outer edge of a square-cornered outline of the box (mils) stroked
// with a pen of `width` dots centred on the box's edge dots.
QRect outline(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width, int32_t dpi);
// An outline's four sides as solid bars.
QVector<QRect> outlineSides(const QRect& outer, int32_t width);
// The part of a bar on the label (x and y at least 0); empty when none.
QRect onLabel(const QRect& bar);

// A picture of the program's drawing placed at `origin` on the label, with
// the rectangles (label dots) cleared to white and cut to its ink: what is
// left, and where it lies. Null when nothing is left.
QImage remainder(const QImage& drawing, const QPoint& origin, const QVector<QRect>& cleared, QPoint& at);

// The part of a picture at `at` (label dots) that lies on the label (x and
// y at least 0): the picture cut and `at` moved; null when nothing is on it.
QImage onLabel(const QImage& image, QPoint& at);

} // namespace modThermalLayout
