#pragma once
// Draws the modules of a 2D symbol in one pass: the symbol is a list of
// bands (the codeword rows, and PDF417's start and stop patterns), each a
// row of modules of one width and height placed in the barcode's box and
// turned by quarter turns with it. Every dark run becomes one rectangle;
// on a picture the rectangles are written straight into its pixels (with
// the box's back colour, each pixel row once where the bands lie along
// the rows, the rows the same bands cross copied from the first), on
// other devices (printers, PDF, pictures with a clip or a transform) they
// are filled as one path. The pixels are those of filling every module
// (or, for run-width symbols, every bar) as its own rectangle, which is
// still what happens when a module covers no whole device pixel.
#include <cstdint>
#include <vector>

class clsDrawTarget;

namespace modSymbol2dDrawing {

// One row of modules: its top-left corner in mils from the box's corner
// (unturned), its height in mils and its modules (non-zero dark).
struct Band {
    int32_t x = 0, y = 0, height = 0;
    const uint8_t* modules = nullptr;
    int32_t count = 0;
};

// The box (mils on the device's scale), its quarter turn, the module
// width in mils, the colour, and whether the unit of the plain drawing is
// the single module (Data Matrix) or the bar (PDF417).
struct Placement {
    int32_t left = 0, top = 0, width = 0, height = 0;
    int32_t quadrant = 0;
    int32_t moduleWidth = 1;
    int32_t colour = 0;
    bool singleModules = false;
    // Every unit filled as its own rectangle through the painter, as a
    // device that takes no other way would be drawn on.
    bool unitByUnit = false;
    // The box's back colour, painted first when set: the rectangle from
    // (backLeft, backTop) to (backRight, backBottom) in mils, filled with
    // the colour as every other rectangle is. backUnderBands when the bands
    // all lie within it.
    bool background = false;
    bool backUnderBands = false;
    int32_t backColour = 0;
    int32_t backLeft = 0, backTop = 0, backRight = 0, backBottom = 0;
};

// False when a rectangle could not be drawn.
bool drawBands(clsDrawTarget* device, const Placement& placement, const std::vector<Band>& bands);

} // namespace modSymbol2dDrawing
