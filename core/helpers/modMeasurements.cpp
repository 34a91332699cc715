/*
 * Converts lengths between units by way of mils, and between lengths and pixels of the screen or a
 * drawing surface. Unit factors, names and ruler values come from one table behind a single range
 * check. Surface functions leave the scaling to the surface and accept a null pointer. The screen
 * resolution is asked for anew at each conversion, from a replaceable provider first and the
 * primary screen next.
 */
#include "core/helpers/modMeasurements.h"

#include "core/helpers/modMeasurementsTable.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modL10.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>

namespace modMeasurements {

namespace {

bool isUnit(int32_t unit) { return unit >= 0 && unit < kUnitCount; }

// The unit number is the table index, so the table must keep the order of the Unit values. Callers
// test for null to give their neutral result.
const UnitEntry* unitEntry(int32_t unit) { return isUnit(unit) ? &kUnits[unit] : nullptr; }

std::function<double()>& dpiProvider()
{
    static std::function<double()> provider;
    return provider;
}

double primaryScreenDpi()
{
    // The cast gives null both without an application object and with one that has no GUI, so the
    // screen is never asked for in either case.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 96.0;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchX() : 0.0;
    return dpi > 0.0 ? dpi : 96.0;
}

} // namespace

double convertToMils(int32_t unit, double value)
{
    if (unit == unitMils)
        return value;
    const UnitEntry* e = unitEntry(unit);
    // At 72 units per inch, a value of 36 gives 36 / 72 * 1000 = 500 mils.
    return e ? value / e->unitsPerInch * 1000.0 : 0.0;
}

double convertFromMils(double value, int32_t unit)
{
    if (unit == unitMils)
        return value;
    const UnitEntry* e = unitEntry(unit);
    return e ? value / 1000.0 * e->unitsPerInch : 0.0;
}

double convertUnits(int32_t fromUnit, double value, int32_t toUnit)
{
    // Comes before any range check, so an unknown unit converted to itself keeps its value, while
    // converted to another unit it gives 0.
    if (fromUnit == toUnit)
        return value;
    return convertFromMils(convertToMils(fromUnit, value), toUnit);
}

QString getUnitName(int32_t unit)
{
    const UnitEntry* e = unitEntry(unit);
    return e ? QString::fromLatin1(e->name) : QString();
}

QString getUnitAbbreviation(int32_t unit)
{
    const UnitEntry* e = unitEntry(unit);
    return e ? modL10::getLocalizedString(QString::fromLatin1(e->abbreviation)) : QString();
}

int32_t getRulerDivisions(int32_t unit)
{
    const UnitEntry* e = unitEntry(unit);
    return e ? e->rulerDivisions : 0;
}

int32_t getRulerStepFactor(int32_t unit)
{
    const UnitEntry* e = unitEntry(unit);
    return e ? e->rulerStepFactor : 0;
}

double getScreenDpi()
{
    // An empty function would throw when called, hence the test. A provider that answers 0 or less
    // is passed over for the primary screen.
    if (dpiProvider()) {
        const double dpi = dpiProvider()();
        if (dpi > 0.0)
            return dpi;
    }
    return primaryScreenDpi();
}

void setScreenDpiProvider(std::function<double()> provider) { dpiProvider() = std::move(provider); }

double convertMilsToPixels(double mils)
{
    // The inch value passes through single precision, as the screen's
    // scale conversion takes it.
    const float inches = static_cast<float>(convertFromMils(mils, unitInches));
    // At 96 dots per inch, 250 mils are 0.25 inch and give 24 pixels.
    return static_cast<double>(inches) * getScreenDpi();
}

double convertPixelsToMils(double pixels)
{
    const float inches = static_cast<float>(pixels / getScreenDpi());
    return convertToMils(unitInches, static_cast<double>(inches));
}

int32_t convertWidthToPixels(const clsScaleSurface* surface, double width)
{
    if (!surface)
        return 0;
    return rt::roundToInt32(surface->scaleX(width, surface->scaleMode(), clsScaleSurface::smPixels));
}

int32_t convertHeightToPixels(const clsScaleSurface* surface, double height)
{
    if (!surface)
        return 0;
    return rt::roundToInt32(surface->scaleY(height, surface->scaleMode(), clsScaleSurface::smPixels));
}

int32_t convertWidthToPixelsMinOne(const clsScaleSurface* surface, double width)
{
    // A null surface also gives 1 here, since its 0 is raised like any other.
    return std::max<int32_t>(1, convertWidthToPixels(surface, width));
}

int32_t convertHeightToPixelsMinOne(const clsScaleSurface* surface, double height)
{
    return std::max<int32_t>(1, convertHeightToPixels(surface, height));
}

int32_t getPixelX(const clsScaleSurface* surface, double x)
{
    if (!surface)
        return 0;
    // scaleX converts lengths, not positions, so the origin is taken off first. On a mil scale
    // starting at 100 and 96 dots per inch, x = 600 gives 500.5 mils, 48.048 pixels and so column
    // 48.
    return rt::roundToInt32(surface->scaleX(x + 0.5 - surface->scaleLeft(), surface->scaleMode(), clsScaleSurface::smPixels));
}

int32_t getPixelY(const clsScaleSurface* surface, double y)
{
    if (!surface)
        return 0;
    return rt::roundToInt32(surface->scaleY(y + 0.5 - surface->scaleTop(), surface->scaleMode(), clsScaleSurface::smPixels));
}

double convertPixelsXToMils(const clsScaleSurface* surface, int32_t pixels)
{
    if (!surface)
        return 0.0;
    // The origin is not added back: the result is a distance, not a coordinate on the surface's
    // scale.
    return 1000.0 * surface->scaleX(pixels, clsScaleSurface::smPixels, clsScaleSurface::smInches);
}

double convertPixelsYToMils(const clsScaleSurface* surface, int32_t pixels)
{
    if (!surface)
        return 0.0;
    return 1000.0 * surface->scaleY(pixels, clsScaleSurface::smPixels, clsScaleSurface::smInches);
}

double getInchesPerThousandUnits(const clsScaleSurface* surface)
{
    if (!surface)
        return 0.0;
    // A user scale in mils gives 1; one in hundredths of an inch gives 10.
    return surface->scaleX(1000.0, clsScaleSurface::smUser, clsScaleSurface::smInches);
}

int32_t setScaleToMils(clsScaleSurface* surface)
{
    if (!surface || surface->scaleMode() == clsScaleSurface::smUser)
        return 0;
    // Kept as the source unit for the conversions below and as the result.
    const int32_t m = surface->scaleMode();
    auto toMils = [&](double v, bool horizontal) {
        const double inches = horizontal ? surface->scaleX(v, m, clsScaleSurface::smInches)
                                         : surface->scaleY(v, m, clsScaleSurface::smInches);
        return convertToMils(unitInches, inches);
    };
    // All four values are converted before the first setter runs, so no setter can alter a value
    // still to be read. A width of 1440 twips becomes 1000 mils.
    const double left = toMils(surface->scaleLeft(), true);
    const double top = toMils(surface->scaleTop(), false);
    const double width = toMils(surface->scaleWidth(), true);
    const double height = toMils(surface->scaleHeight(), false);
    surface->setScaleMode(clsScaleSurface::smUser);
    surface->setScaleLeft(left);
    surface->setScaleTop(top);
    // A surface without extent keeps its previous extents: a zero extent is
    // not a scale.
    surface->setScaleWidth(width);
    surface->setScaleHeight(height);
    // Handing this to setScaleMode restores the unit, though with the origin at 0 and the extents
    // at the full surface size.
    return m;
}

void setScaleMode(clsScaleSurface* surface, int32_t mode)
{
    if (!surface || surface->scaleMode() == mode)
        return;
    // A surface already in a user scale has returned above, so its scale stays as it is even when
    // its units are not mils.
    if (mode == clsScaleSurface::smUser)
        setScaleToMils(surface);
    else
        surface->setScaleMode(mode);
}

} // namespace modMeasurements
