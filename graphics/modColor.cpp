/*
 * Picks a reserved colour and its substitute from the screen depth and keeps other colours from
 * showing as the reserved one. initializeReservedColors fills the shared depth and both colours,
 * which getUnreservedColor reads, and through it the shades and the system face colour, so it has
 * to run before them. A provider set later takes effect when it runs again. Colours are compared
 * as getNearestColor says the screen shows them, not by raw value.
 */
#include "graphics/modColor.h"

#include "graphics/modColorTables.h"
#include "platform/gdi/gdiColor.h"
#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"

#include <QGuiApplication>
#include <QScreen>
#include <limits>

namespace modColor {

gdi::ColorRef reservedColor = 0;
gdi::ColorRef reservedSubstituteColor = 0;

namespace {

int32_t g_screenBits = 0;
std::function<int32_t()> g_depthProvider;

int32_t defaultScreenDepth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->depth() > 0 ? screen->depth() : 32;
}

const DepthColors& depthRow(int32_t bits)
{
    // Relies on rows in ascending maxBits: 8 bits takes the first row, 15 the second and 24 the
    // last.
    for (const DepthColors& row : kDepthColors) {
        if (bits <= row.maxBits)
            return row;
    }
    return kDepthColors.back();
}

gdi::ColorRef shade(int32_t offset)
{
    // The offset is added to the whole packed number, not byte by byte, so it must not make a byte
    // carry. Base 0xB4BCC0 plus 0x3C3C3C gives 0xF0F8FC, and minus 0x5A5A5A gives 0x5A6266, both
    // without carry or borrow.
    const int64_t v = static_cast<int64_t>(getUnreservedColor(kBaseShade)) + offset;
    return getUnreservedColor(static_cast<gdi::ColorRef>(v & 0xFFFFFFFF));
}

int distanceSquared(gdi::ColorRef a, gdi::ColorRef b)
{
    const int dr = gdi::redOf(a) - gdi::redOf(b);
    const int dg = gdi::greenOf(a) - gdi::greenOf(b);
    const int db = gdi::blueOf(a) - gdi::blueOf(b);
    return dr * dr + dg * dg + db * db;
}

} // namespace

void setScreenDepthProvider(std::function<int32_t()> provider)
{
    g_depthProvider = std::move(provider);
}

void initializeReservedColors()
{
    g_screenBits = g_depthProvider ? g_depthProvider() : defaultScreenDepth();
    reservedColor = getReservedColorForDepth(g_screenBits);
    reservedSubstituteColor = getSubstituteColorForDepth(g_screenBits);
}

int32_t getScreenBitsPerPixel()
{
    return g_screenBits;
}

gdi::ColorRef getNearestColor(gdi::ColorRef color, int32_t bitsPerPixel)
{
    color &= 0xFFFFFF;
    if (bitsPerPixel > 16)
        return color;
    if (bitsPerPixel > 8) {
        // 5 bits of red and blue, 6 of green, widened back to 8 bits.
        const int r = gdi::redOf(color) >> 3, g = gdi::greenOf(color) >> 2, b = gdi::blueOf(color) >> 3;
        // Repeating the top bits at the bottom keeps full scale full: red 255 becomes 31, then 248
        // | 7 = 255, while red 100 becomes 12, then 96 | 3 = 99.
        return gdi::rgb((r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2));
    }
    gdi::ColorRef best = kPaletteColors.front();
    int bestDistance = std::numeric_limits<int>::max();
    for (gdi::ColorRef p : kPaletteColors) {
        const int d = distanceSquared(color, p);
        // Strictly less, so on a tie the earlier palette entry wins.
        if (d < bestDistance) {
            bestDistance = d;
            best = p;
        }
    }
    return best;
}

gdi::ColorRef getUnreservedColor(gdi::ColorRef color)
{
    // At 16 bits 0xFA0102 and the reserved 0xFF0000 both show as 0xFF0000, so 0xF40000 is
    // returned; its blue rounds to 30 rather than 31 and stays distinct. Above 16 bits just
    // 0xFFFEFF itself matches.
    if (getNearestColor(color, g_screenBits) == getNearestColor(reservedColor, g_screenBits))
        return reservedSubstituteColor;
    return color;
}

int32_t getBitsPerPixel(const gdi::Surface* dc)
{
    return dc ? dc->bitsPerPixel() : 0;
}

gdi::ColorRef getReservedColorForDepth(int32_t bitsPerPixel)
{
    return depthRow(bitsPerPixel).reserved;
}

gdi::ColorRef getSubstituteColorForDepth(int32_t bitsPerPixel)
{
    return depthRow(bitsPerPixel).substitute;
}

void initializeCustomColors(QVector<gdi::ColorRef>& colors)
{
    if (colors.size() < 16) {
        rt::raise(rt::errSubscript);
        modCLShare::reportError(QStringLiteral("initializeCustomColors"), rt::errSubscript);
        return;
    }
    for (int k = 15; k >= 0; --k) {
        const int grey = 255 - 14 * (k + 1);
        colors[k] = gdi::rgb(grey, grey, grey);
    }
}

gdi::ColorRef getLighterShadeColor() { return shade(kLighterShadeOffset); }
gdi::ColorRef getLightShadeColor() { return shade(kLightShadeOffset); }
gdi::ColorRef getBaseShadeColor() { return shade(0); }
gdi::ColorRef getDarkShadeColor() { return shade(kDarkShadeOffset); }
gdi::ColorRef getDarkerShadeColor() { return shade(kDarkerShadeOffset); }
gdi::ColorRef getDarkestShadeColor() { return shade(kDarkestShadeOffset); }

gdi::ColorRef translateOleColor(uint32_t oleColor, gdi::ColorRef defaultColor)
{
    const uint32_t kind = oleColor >> 24;
    // Top byte 0x02 marks a palette-relative RGB, whose low three bytes are a colour as with 0x00.
    // A palette index, 0x01, ends at the default.
    if (kind == 0x00 || kind == 0x02)
        return oleColor & 0xFFFFFF;
    if ((oleColor & 0xFF000000u) != kSystemColorFlag)
        return defaultColor;
    const uint32_t index = oleColor & 0xFFFFFF;
    // The size test must come first, as it guards the table read; index 25 has no role and also
    // gives the default.
    if (index >= kSystemColorRoles.size() || kSystemColorRoles[index] < 0)
        return defaultColor;
    const QPalette palette = QGuiApplication::palette();
    return gdi::fromQColor(
        palette.color(QPalette::Active, static_cast<QPalette::ColorRole>(kSystemColorRoles[index])));
}

gdi::ColorRef getSystemFaceColor()
{
    return getUnreservedColor(translateOleColor(kButtonFaceOleColor, kBaseShade));
}

gdi::ColorRef getButtonFaceColor()
{
    // Returned as the palette has it, without the getUnreservedColor step that getSystemFaceColor
    // applies.
    return gdi::fromQColor(QGuiApplication::palette().color(QPalette::Active, QPalette::Button));
}

} // namespace modColor
