#pragma once
// Values and records of the device-context layer: colours in the stored
// 0x00BBGGRR form, pen, brush and hatch styles, text alignment flags, and
// the font, metric and gradient records that drawing code fills in.
#include <QString>
#include <cstdint>

namespace gdi {

// A colour as stored in documents: red in the low byte, blue in the third.
using ColorRef = uint32_t;

constexpr ColorRef rgb(int r, int g, int b)
{
    return static_cast<ColorRef>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int redOf(ColorRef c) { return static_cast<int>(c & 0xFF); }
constexpr int greenOf(ColorRef c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int blueOf(ColorRef c) { return static_cast<int>((c >> 16) & 0xFF); }

enum PenStyle : int32_t {
    psSolid = 0,
    psDash = 1,
    psDot = 2,
    psDashDot = 3,
    psDashDotDot = 4,
    psNull = 5,
    psInsideFrame = 6,
};

enum EndCap : int32_t {
    capRound = 0,
    capSquare = 0x100,
    capFlat = 0x200,
};

enum HatchStyle : int32_t {
    hsHorizontal = 0,
    hsVertical = 1,
    hsForwardDiagonal = 2,  // "\\\\": down from left to right
    hsBackwardDiagonal = 3, // "////": up from left to right
    hsCross = 4,
    hsDiagonalCross = 5,
};

enum BackgroundMode : int32_t {
    bkTransparent = 1,
    bkOpaque = 2,
};

// Text alignment flags; a horizontal and a vertical flag are added.
enum TextAlign : int32_t {
    taLeft = 0,
    taRight = 2,
    taCenter = 6,
    taTop = 0,
    taBottom = 8,
    taBaseline = 24,
};

enum GradientMode : int32_t {
    gradientRectH = 0,
    gradientRectV = 1,
    gradientTriangle = 2,
};

// Mix modes of a pen: copy, and "not xor" for outlines that a second
// drawing removes (images only; other devices draw with copy).
enum RasterOp : int32_t {
    r2NotXorPen = 10,
    r2CopyPen = 13,
};

struct Pen {
    int32_t style = psSolid;
    int32_t width = 1; // device pixels; 0 draws as 1
    ColorRef color = 0;
    int32_t endCap = capRound;
};

struct Brush {
    enum Kind : int32_t { Null = 0, Solid = 1, Hatched = 2 };
    int32_t kind = Solid;
    ColorRef color = rgb(255, 255, 255);
    int32_t hatch = hsHorizontal;
};

// The logical font a caller asks for. height < 0: the character (em)
// height in pixels; > 0: the cell height (ascent + descent); 0: a default
// 12-pixel em. width 0 keeps the natural width, otherwise it is the wanted
// average character width. Angles in tenths of a degree, counter-clockwise.
struct LogFont {
    int32_t height = 0;
    int32_t width = 0;
    int32_t escapement = 0;
    int32_t orientation = 0;
    int32_t weight = 400;
    uint8_t italic = 0;
    uint8_t underline = 0;
    uint8_t strikeOut = 0;
    uint8_t charSet = 0;
    uint8_t outPrecision = 0;
    uint8_t clipPrecision = 0;
    uint8_t quality = 0;
    uint8_t pitchAndFamily = 0;
    QString faceName;
};

struct TextMetric {
    int32_t height = 0;
    int32_t ascent = 0;
    int32_t descent = 0;
    int32_t internalLeading = 0;
    int32_t externalLeading = 0;
    int32_t aveCharWidth = 0;
    int32_t maxCharWidth = 0;
    int32_t weight = 0;
    uint8_t italic = 0;
    uint8_t underlined = 0;
    uint8_t struckOut = 0;
    uint8_t pitchAndFamily = 0;
    uint8_t charSet = 0;
};

struct Size {
    int32_t cx = 0;
    int32_t cy = 0;
};

// A gradient vertex: device pixel and 16-bit colour channels (a component
// c of 0..255 is c * 256). Alpha is carried but not drawn.
struct TriVertex {
    int32_t x = 0;
    int32_t y = 0;
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
    uint16_t alpha = 0;
};

struct GradientTriangle {
    uint32_t vertex1 = 0;
    uint32_t vertex2 = 0;
    uint32_t vertex3 = 0;
};

struct GradientRect {
    uint32_t upperLeft = 0;
    uint32_t lowerRight = 0;
};

} // namespace gdi
