/*
 * Holds the coordinate scale of a drawing surface and converts lengths between units by way of
 * units per inch. A fixed mode derives origin and extent from the pixel size, while setting an
 * origin or extent by hand switches to the user scale, whose factor comes from the stored extent.
 */
#include "core/helpers/clsScaleSurface.h"

#include <algorithm>

namespace {

constexpr double kDefaultDpi = 96.0;
// A character cell of the character scale: 120 twips wide, 240 twips high.
constexpr double kCharsPerInchX = 1440.0 / 120.0;
constexpr double kCharsPerInchY = 1440.0 / 240.0;

} // namespace

clsScaleSurface::clsScaleSurface(int32_t widthPixels, int32_t heightPixels, double dpiX, double dpiY)
    : m_widthPx(std::max(widthPixels, 0)),
      m_heightPx(std::max(heightPixels, 0)),
      m_dpiX(dpiX > 0.0 ? dpiX : kDefaultDpi),
      m_dpiY(dpiY > 0.0 ? dpiY : kDefaultDpi)
{
    resetToMode();
}

bool clsScaleSurface::setScaleMode(int32_t mode)
{
    if (mode < smUser || mode > smCentimeters)
        return false;
    m_mode = mode;
    // The user mode keeps the present origin and extent as its starting values.
    if (m_mode != smUser)
        resetToMode();
    return true;
}

void clsScaleSurface::setScaleLeft(double v)
{
    m_mode = smUser;
    m_left = v;
}

void clsScaleSurface::setScaleTop(double v)
{
    m_mode = smUser;
    m_top = v;
}

bool clsScaleSurface::setScaleWidth(double v)
{
    // A zero extent would make the user factor zero and every conversion with it fail. Negative
    // extents are accepted.
    if (v == 0.0)
        return false;
    m_mode = smUser;
    m_width = v;
    return true;
}

bool clsScaleSurface::setScaleHeight(double v)
{
    if (v == 0.0)
        return false;
    m_mode = smUser;
    m_height = v;
    return true;
}

double clsScaleSurface::scaleX(double value, int32_t fromMode, int32_t toMode, bool* ok) const
{
    return convert(value, fromMode, toMode, true, ok);
}

double clsScaleSurface::scaleY(double value, int32_t fromMode, int32_t toMode, bool* ok) const
{
    return convert(value, fromMode, toMode, false, ok);
}

double clsScaleSurface::unitsPerInch(int32_t mode, bool horizontal) const
{
    switch (mode) {
    case smUser: {
        // A surface 192 pixels wide at 96 dpi measures 2 inches, so a width of 100 gives 50 units
        // per inch. An empty surface gives 0, which convert reports as failure.
        const double inches = (horizontal ? m_widthPx / m_dpiX : m_heightPx / m_dpiY);
        return inches > 0.0 ? (horizontal ? m_width : m_height) / inches : 0.0;
    }
    case smTwips:
        return 1440.0;
    case smPoints:
        return 72.0;
    case smPixels:
        return horizontal ? m_dpiX : m_dpiY;
    case smCharacters:
        return horizontal ? kCharsPerInchX : kCharsPerInchY;
    case smInches:
        return 1.0;
    case smMillimeters:
        return 25.4;
    case smCentimeters:
        return 2.54;
    default:
        return 0.0;
    }
}

double clsScaleSurface::convert(double value, int32_t fromMode, int32_t toMode, bool horizontal, bool* ok) const
{
    const double from = unitsPerInch(fromMode, horizontal);
    const double to = unitsPerInch(toMode, horizontal);
    const bool good = from != 0.0 && to != 0.0;
    if (ok)
        *ok = good;
    if (!good)
        return 0.0;
    // Avoids rounding, but comes after the check so that an unknown mode still fails.
    if (fromMode == toMode)
        return value;
    return value / from * to;
}

void clsScaleSurface::resetToMode()
{
    m_left = 0.0;
    m_top = 0.0;
    const int32_t mode = m_mode;
    // In twips, 192 pixels at 96 dpi give 2 * 1440 = 2880.
    m_width = m_widthPx / m_dpiX * unitsPerInch(mode, true);
    m_height = m_heightPx / m_dpiY * unitsPerInch(mode, false);
}
