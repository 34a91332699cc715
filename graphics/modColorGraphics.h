#pragma once
// Colour-model arithmetic for the colour controls (components, HSV, CMYK,
// six-digit hexadecimal text) and the gradient renderers: the eleven
// two-colour gradient fills of design objects, the hue/saturation plane
// and the brightness bar of the colour plane control. Colours are
// 0x00BBGGRR; fractions, hue, saturation and value are Doubles; rounding
// is half to even.
#include "platform/gdi/gdiSurface.h"
#include "platform/gdi/gdiTypes.h"

#include <QString>
#include <QVector>
#include <cstdint>

class clsDrawTarget;

namespace modColorGraphics {

void getColorComponents(int32_t color, int32_t& red, int32_t& green, int32_t& blue);
void getColorFractions(int32_t color, double& red, double& green, double& blue);
// Hue in degrees; a hue below 0 or from 420 up leaves the outputs as they were.
void convertHSVToRGB(double hue, double saturation, double value, double& red, double& green, double& blue);
// Black gives hue -1 (no hue).
void convertRGBToHSV(double red, double green, double blue, double& hue, double& saturation, double& value);
void convertRGBToCMYK(double red, double green, double blue, double& cyan, double& magenta, double& yellow,
                      double& black);
void convertCMYKToRGB(double cyan, double magenta, double yellow, double black, double& red, double& green,
                      double& blue);
// "RRGGBB" to a colour; digits are read up to the first that is not hexadecimal.
int32_t hexTextToColor(const QString& text);
QString colorToHexText(int32_t color);

int32_t getVertexCount(int32_t type);
int32_t getTriangleCount(int32_t type);
int32_t getRectCount(int32_t type);
uint16_t toColor16(int32_t component);
void setVertex(gdi::TriVertex& vertex, int32_t x, int32_t y, int32_t red, int32_t green, int32_t blue);
void setVertexFromHSV(gdi::TriVertex& vertex, int32_t x, int32_t y, double hue, double saturation, double value);
void setTriangle(gdi::GradientTriangle& triangle, uint32_t index1, uint32_t index2, uint32_t index3);
void setGradientRect(gdi::GradientRect& rect, uint32_t upperLeft, uint32_t lowerRight);

// Fills the vertices of a type from device-pixel corners (x1 = L, y1 = T,
// x2 = R, y2 = B); an array too small for the type is reported.
void computeGradientVertices(QVector<gdi::TriVertex>& vertices, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                             int32_t color1, int32_t color2, int32_t type);
// The rectangle (x1, y1)-(x2, y2) in the target's scale filled with the
// gradient type from color1 to color2; a type outside 0 to 10 draws nothing.
void drawGradient(clsDrawTarget* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color1,
                  int32_t color2, int32_t type);
// As drawGradient, the corners given in the device's pixels (left, top,
// right, bottom): what drawGradient fills once it has converted them. The
// gradient choosers draw their pictures of the types with it.
void fillGradient(gdi::Surface* dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t color1,
                  int32_t color2, int32_t type);

// The colour plane over the target's scale width and height (a target in
// pixels), hue across and saturation down, at the given value.
void drawHueSaturationPlane(clsDrawTarget* target, double value);
void drawHueSaturationSegment(gdi::Surface* dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, double hueAtX1,
                              double hueAtX2, double saturationAtY2, double saturationAtY1, double value);
void drawValueGradientBar(gdi::Surface* dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, double hue,
                          double saturation, double valueAtY2, double valueAtY1);

} // namespace modColorGraphics
