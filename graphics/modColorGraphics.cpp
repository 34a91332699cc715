/*
 * Converts colours between packed, HSV, CMYK and hexadecimal forms and paints gradients as shaded
 * meshes. A two-colour gradient is table-driven: the type picks a row of kGradientTypes,
 * computeGradientVertices places and colours the vertices, and fillGradient turns the row's mesh
 * into rectangles or triangles for the GDI fill. drawGradient converts target units to pixels and
 * hands over to fillGradient. The HSV pictures go through fillHSVQuad instead, which colours four
 * corners and leaves the blend between them to the fill. No state is kept between calls.
 */
#include "graphics/modColorGraphics.h"

#include "core/helpers/modMeasurements.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/modColorGraphicsTable.h"
#include "graphics/modGDI.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

#include <algorithm>
#include <cmath>

namespace modColorGraphics {

namespace {

// Null for a type outside the table, which callers turn into a zero count or an early return.
const GradientTypeSpec* typeSpec(int32_t type)
{
    if (type < 0 || type >= static_cast<int32_t>(kGradientTypes.size()))
        return nullptr;
    return &kGradientTypes[static_cast<size_t>(type)];
}

int32_t roundLong(double v)
{
    return static_cast<int32_t>(rt::roundHalfEven(v));
}

// Hue is in degrees; saturation and value are fractions from 0 to 1.
struct HSV {
    double hue, saturation, value;
};

// The quadrilateral (x1, y1), (x2, y1), (x2, y2), (x1, y2) shaded between
// the colours of its four corners, in that order, as two triangles.
void fillHSVQuad(gdi::Surface* dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, HSV c1, HSV c2, HSV c3, HSV c4)
{
    QVector<gdi::TriVertex> v(4);
    setVertexFromHSV(v[0], x1, y1, c1.hue, c1.saturation, c1.value);
    setVertexFromHSV(v[1], x2, y1, c2.hue, c2.saturation, c2.value);
    setVertexFromHSV(v[2], x2, y2, c3.hue, c3.saturation, c3.value);
    setVertexFromHSV(v[3], x1, y2, c4.hue, c4.saturation, c4.value);
    QVector<gdi::GradientTriangle> tri(2);
    // Both triangles share the diagonal from v[0] to v[2], so they cover the quadrilateral without
    // a gap, even when x1 lies right of x2.
    setTriangle(tri[0], 0, 1, 2);
    setTriangle(tri[1], 2, 3, 0);
    modGDI::gdiGradientFillTri(dc, v, 4, tri, 2, gdi::gradientTriangle);
}

} // namespace

void getColorComponents(int32_t color, int32_t& red, int32_t& green, int32_t& blue)
{
    const int64_t c = color;
    // Floor rather than truncation keeps red and green within 0 to 255 for negative colours,
    // leaving the sign in blue: -1 gives blue -1, green 255, red 255. An ordinary 0x804020 gives
    // blue 128, green 64, red 32.
    const int64_t b = static_cast<int64_t>(std::floor(c / 65536.0));
    const int64_t g = (c - b * 65536) / 256;
    blue = static_cast<int32_t>(b);
    green = static_cast<int32_t>(g);
    red = static_cast<int32_t>(c - b * 65536 - g * 256);
}

void getColorFractions(int32_t color, double& red, double& green, double& blue)
{
    int32_t r = 0, g = 0, b = 0;
    getColorComponents(color, r, g, b);
    red = r / 255.0;
    green = g / 255.0;
    blue = b / 255.0;
}

void convertHSVToRGB(double hue, double saturation, double value, double& red, double& green, double& blue)
{
    // Grey needs no hue, so this test comes before hue is used and accepts the -1 that
    // convertRGBToHSV returns for black.
    if (saturation == 0.0) {
        red = green = blue = value;
        return;
    }
    const double f = hue / 60.0;
    const double whole = std::floor(f);
    // The negated form also turns away a NaN hue, for which both comparisons are false.
    if (!(whole >= 0.0 && whole <= 6.0))
        return;
    const int sector = static_cast<int>(whole);
    const double frac = f - whole;
    // p is the lowest component, q falls across a sector and t rises. Hue 90 at full saturation
    // and value gives sector 1 and frac 0.5, so red 0.5, green 1, blue 0.
    const double p = (1.0 - saturation) * value;
    const double q = (1.0 - saturation * frac) * value;
    const double t = (1.0 - saturation * (1.0 - frac)) * value;
    switch (sector) {
    case 0:
    // Hue 360 lands in sector 6 with frac 0 and gives the same red as hue 0; the right edge of the
    // hue plane needs this.
    case 6: red = value; green = t; blue = p; break;
    case 1: red = q; green = value; blue = p; break;
    case 2: red = p; green = value; blue = t; break;
    case 3: red = p; green = q; blue = value; break;
    case 4: red = t; green = p; blue = value; break;
    default: red = value; green = p; blue = q; break;
    }
}

void convertRGBToHSV(double red, double green, double blue, double& hue, double& saturation, double& value)
{
    const double mx = std::max({red, green, blue});
    const double mn = std::min({red, green, blue});
    const double d = mx - mn;
    value = mx;
    // Black leaves early because mx is the divisor below.
    if (mx == 0.0) {
        saturation = 0.0;
        hue = -1.0;
        return;
    }
    saturation = d / mx;
    double h = 0.0;
    // Greys skip this, as d would be a zero divisor, and come out with hue 0.
    if (d > 0.0) {
        if (mx == red)
            h = (green - blue) / d;
        else if (mx == green)
            h = (blue - red) / d + 2.0;
        else
            h = (red - green) / d + 4.0;
    }
    h *= 60.0;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5, then -30 degrees, wrapped to
    // 330.
    if (h < 0.0)
        h += 360.0;
    hue = h;
}

void convertRGBToCMYK(double red, double green, double blue, double& cyan, double& magenta, double& yellow,
                      double& black)
{
    // Black takes the share common to all three inks, so at least one ink ends at 0. Red 0.8,
    // green 0.5, blue 0.2 gives black 0.2, cyan 0, magenta 0.3, yellow 0.6.
    const double k = std::min({1.0 - red, 1.0 - green, 1.0 - blue});
    cyan = (1.0 - red) - k;
    magenta = (1.0 - green) - k;
    yellow = (1.0 - blue) - k;
    black = k;
}

void convertCMYKToRGB(double cyan, double magenta, double yellow, double black, double& red, double& green,
                      double& blue)
{
    // Equal to (1 - cyan) * (1 - black), so full black gives 0 whatever the ink; magenta 0.3 with
    // black 0.2 gives green 0.56.
    red = 1.0 - cyan - black + cyan * black;
    green = 1.0 - magenta - black + magenta * black;
    blue = 1.0 - yellow - black + yellow * black;
}

int32_t hexTextToColor(const QString& text)
{
    // The pairs are reversed because red is the lowest byte of a packed colour: FF8000 becomes
    // 0080FF. At most six characters are taken, so the sum below cannot overflow.
    const QString bgr = text.mid(4, 2) + text.mid(2, 2) + text.mid(0, 2);
    int32_t color = 0;
    for (QChar ch : bgr) {
        // Blanks are read past, as in a hexadecimal number typed with spaces.
        if (ch == QLatin1Char(' '))
            continue;
        const int digit = QStringView(&ch, 1).toString().toInt(nullptr, 16);
        const bool isHex = ch.isDigit() || (ch.toLower() >= QLatin1Char('a') && ch.toLower() <= QLatin1Char('f'));
        // A failed toInt also yields 0, so the character itself is tested; the 0x7F limit stops at
        // non-ASCII digits, which isDigit accepts.
        if (!isHex || ch.unicode() > 0x7F)
            break;
        color = color * 16 + digit;
    }
    return color;
}

QString colorToHexText(int32_t color)
{
    int32_t r = 0, g = 0, b = 0;
    getColorComponents(color, r, g, b);
    auto two = [](int32_t v) { return QString::number(v, 16).toUpper().rightJustified(2, QLatin1Char('0')); };
    // Red goes first, so 0x0080FF gives FF8000, which hexTextToColor reads back to the same
    // colour.
    return two(r) + two(g) + two(b);
}

int32_t getVertexCount(int32_t type)
{
    const GradientTypeSpec* s = typeSpec(type);
    return s ? s->vertexCount : 0;
}

int32_t getTriangleCount(int32_t type)
{
    // Types 2 and 3 size a triangle array of 4 that their rectangle mesh
    // leaves unused.
    if (type >= 2 && type <= 4)
        return 4;
    return typeSpec(type) ? 2 : 0;
}

int32_t getRectCount(int32_t type)
{
    if (type == 2 || type == 3)
        return 2;
    return typeSpec(type) ? 1 : 0;
}

uint16_t toColor16(int32_t component)
{
    // The 8-bit value goes in the high byte of the 16-bit channel, so 255 becomes 0xFF00. Just the
    // low byte counts: 256 gives 0.
    return static_cast<uint16_t>((component & 0xFF) << 8);
}

void setVertex(gdi::TriVertex& vertex, int32_t x, int32_t y, int32_t red, int32_t green, int32_t blue)
{
    vertex.x = x;
    vertex.y = y;
    vertex.red = toColor16(red);
    vertex.green = toColor16(green);
    vertex.blue = toColor16(blue);
    vertex.alpha = 0;
}

void setVertexFromHSV(gdi::TriVertex& vertex, int32_t x, int32_t y, double hue, double saturation, double value)
{
    // The zeros matter: convertHSVToRGB leaves its outputs alone for a hue out of range, and the
    // vertex is then black.
    double r = 0.0, g = 0.0, b = 0.0;
    convertHSVToRGB(hue, saturation, value, r, g, b);
    setVertex(vertex, x, y, roundLong(r * 255.0), roundLong(g * 255.0), roundLong(b * 255.0));
}

void setTriangle(gdi::GradientTriangle& triangle, uint32_t index1, uint32_t index2, uint32_t index3)
{
    triangle.vertex1 = index1;
    triangle.vertex2 = index2;
    triangle.vertex3 = index3;
}

void setGradientRect(gdi::GradientRect& rect, uint32_t upperLeft, uint32_t lowerRight)
{
    rect.upperLeft = upperLeft;
    rect.lowerRight = lowerRight;
}

void computeGradientVertices(QVector<gdi::TriVertex>& vertices, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                             int32_t color1, int32_t color2, int32_t type)
{
    const GradientTypeSpec* s = typeSpec(type);
    if (!s)
        return;
    // Checked before the first write, so an array that is too small stays unchanged.
    if (vertices.size() < s->vertexCount) {
        rt::raise(rt::errSubscript);
        modCLShare::reportError(QStringLiteral("computeGradientVertices"), rt::errSubscript);
        return;
    }
    int32_t rgb1[3], rgb2[3];
    getColorComponents(color1, rgb1[0], rgb1[1], rgb1[2]);
    getColorComponents(color2, rgb2[0], rgb2[1], rgb2[2]);
    // Adding as doubles avoids integer overflow. Edges 0 and 5 give 2, edges 0 and 7 give 4.
    const int32_t m = roundLong((static_cast<double>(x1) + x2) / 2.0);
    const int32_t n = roundLong((static_cast<double>(y1) + y2) / 2.0);
    for (int i = 0; i < s->vertexCount; ++i) {
        const GradientVertexSpec& v = s->vertices[static_cast<size_t>(i)];
        // Each axis is resolved separately: the last vertex of type 4 is M, N, C2, so it sits at
        // the centre in color2.
        const int32_t x = v.x == GX::L ? x1 : v.x == GX::M ? m : x2;
        const int32_t y = v.y == GY::T ? y1 : v.y == GY::N ? n : y2;
        const int32_t* c = v.color == GC::C1 ? rgb1 : rgb2;
        setVertex(vertices[i], x, y, c[0], c[1], c[2]);
    }
}

void drawGradient(clsDrawTarget* target, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t color1,
                  int32_t color2, int32_t type)
{
    const GradientTypeSpec* s = typeSpec(type);
    if (!s)
        return;
    // Comes after the type test, so an unknown type returns without a report even when the target
    // is null.
    if (!target) {
        rt::raise(rt::errObjectNotSet);
        modCLShare::reportError(QStringLiteral("drawGradient "), rt::errObjectNotSet);
        return;
    }
    const int32_t l = modMeasurements::getPixelX(target, x1);
    const int32_t t = modMeasurements::getPixelY(target, y1);
    const int32_t r = modMeasurements::getPixelX(target, x2);
    const int32_t b = modMeasurements::getPixelY(target, y2);
    fillGradient(target->hdc(), l, t, r, b, color1, color2, type);
}

void fillGradient(gdi::Surface* dc, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t color1,
                  int32_t color2, int32_t type)
{
    const GradientTypeSpec* s = typeSpec(type);
    if (!s || !dc)
        return;
    // The arrays must hold at least the row's vertexCount and meshCount entries, since the loops
    // below index them by those counts.
    QVector<gdi::TriVertex> vertices(getVertexCount(type));
    QVector<gdi::GradientTriangle> triangles(getTriangleCount(type));
    QVector<gdi::GradientRect> rects(getRectCount(type));
    computeGradientVertices(vertices, left, top, right, bottom, color1, color2, type);
    if (s->rects) {
        // A rectangle is given by two opposite corners. Type 2 uses vertices 0 and 4 for the left
        // half and 2 and 4 for the right, so both reach color2 at the middle.
        for (int i = 0; i < s->meshCount; ++i)
            setGradientRect(rects[i], s->mesh[static_cast<size_t>(i)][0], s->mesh[static_cast<size_t>(i)][1]);
        modGDI::gdiGradientFillRect(dc, vertices, static_cast<int32_t>(vertices.size()), rects, s->meshCount,
                                    s->fillMode);
    } else {
        // Type 4 fans four triangles around its centre vertex; the other triangle types split the
        // rectangle along a diagonal.
        for (int i = 0; i < s->meshCount; ++i) {
            const auto& m = s->mesh[static_cast<size_t>(i)];
            setTriangle(triangles[i], m[0], m[1], m[2]);
        }
        modGDI::gdiGradientFillTri(dc, vertices, static_cast<int32_t>(vertices.size()), triangles, s->meshCount,
                                   gdi::gradientTriangle);
    }
}

void drawHueSaturationPlane(clsDrawTarget* target, double value)
{
    if (!target)
        return;
    const double w = target->scaleWidth();
    const double h = target->scaleHeight();
    const int32_t bottom = roundLong(h);
    // Hue maps linearly to RGB only within a 60-degree sector, and the fill blends linearly. One
    // strip from red to green would pass through half-bright yellow instead of full yellow.
    for (int i = 0; i < 6; ++i) {
        // Edges are rounded from the full width, so rounding errors do not add up: width 100 gives
        // 0, 17, 33, 50, 67, 83, 100.
        const int32_t left = roundLong(i * w / 6.0);
        const int32_t right = roundLong(w / 6.0 * (i + 1));
        const double hueLeft = i * 60.0, hueRight = (i + 1) * 60.0;
        // Odd strips swap their sides and hues together. Each hue keeps its place, but the
        // diagonal leans the other way, so neighbouring strips mirror each other.
        if (i % 2 == 0)
            drawHueSaturationSegment(target->hdc(), left, 0, right, bottom, hueLeft, hueRight, 0.0, 1.0, value);
        else
            drawHueSaturationSegment(target->hdc(), right, 0, left, bottom, hueRight, hueLeft, 0.0, 1.0, value);
    }
}

void drawHueSaturationSegment(gdi::Surface* dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, double hueAtX1,
                              double hueAtX2, double saturationAtY2, double saturationAtY1, double value)
{
    // Corners run along y1 first, then back along y2. The parameters name the y2 saturation before
    // the y1 one, so the plane's 0.0, 1.0 means full saturation at the top.
    fillHSVQuad(dc, x1, y1, x2, y2, {hueAtX1, saturationAtY1, value}, {hueAtX2, saturationAtY1, value},
                {hueAtX2, saturationAtY2, value}, {hueAtX1, saturationAtY2, value});
}

void drawValueGradientBar(gdi::Surface* dc, int32_t x1, int32_t y1, int32_t x2, int32_t y2, double hue,
                          double saturation, double valueAtY2, double valueAtY1)
{
    // Both ends of an edge share one value, so the colour changes with y alone. With hue and
    // saturation fixed, RGB is proportional to value, so the linear blend gives an even ramp.
    fillHSVQuad(dc, x1, y1, x2, y2, {hue, saturation, valueAtY1}, {hue, saturation, valueAtY1},
                {hue, saturation, valueAtY2}, {hue, saturation, valueAtY2});
}

} // namespace modColorGraphics
