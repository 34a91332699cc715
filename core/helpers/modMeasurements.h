#pragma once
// Measuring units and conversions. Lengths inside the program are held in
// mils (thousandths of an inch); other units are used only to show and read
// values. Also converts between lengths and device pixels of a drawing
// surface, and of the screen.
#include "core/helpers/clsScaleSurface.h"

#include <QString>
#include <cstdint>
#include <functional>

namespace modMeasurements {

enum Unit : int32_t {
    unitMils = 0,
    unitInches = 1,
    unitCentimeters = 2,
    unitMillimeters = 3,
    unitPoints = 4,
    unitPicas = 5,
    unitCiceros = 6,
    unitDidots = 7,
    unitAgates = 8,
    unitDiamonds = 9,
    unitTwips = 10,
    unitHimetrics = 11,
};

// A unit outside 0 to 11 gives 0; unit 0 leaves the value as it is.
double convertToMils(int32_t unit, double value);
double convertFromMils(double value, int32_t unit);
double convertUnits(int32_t fromUnit, double value, int32_t toUnit);

// "mils", "inches", ...; not localised. Empty outside 0 to 11.
QString getUnitName(int32_t unit);
// "ml", "in", ... in the workstation's language. Empty outside 0 to 11.
QString getUnitAbbreviation(int32_t unit);
// Tick intervals between two labelled ruler marks, and the factor by which
// the ruler changes its labelled step with the zoom; 0 outside 0 to 11.
int32_t getRulerDivisions(int32_t unit);
int32_t getRulerStepFactor(int32_t unit);

// The screen's resolution in dots per inch: the primary screen's logical
// resolution, 96 without a screen. A test or a headless start may set its
// own provider; an empty function restores the default.
double getScreenDpi();
void setScreenDpiProvider(std::function<double()> provider);

// Mils and screen pixels, not rounded.
double convertMilsToPixels(double mils);
double convertPixelsToMils(double pixels);

// Lengths and coordinates of a surface (in its current scale mode) to its
// device pixels, rounded half to even. A null surface gives 0.
int32_t convertWidthToPixels(const clsScaleSurface* surface, double width);
int32_t convertHeightToPixels(const clsScaleSurface* surface, double height);
// At least 1: for pen widths and corner sizes.
int32_t convertWidthToPixelsMinOne(const clsScaleSurface* surface, double width);
int32_t convertHeightToPixelsMinOne(const clsScaleSurface* surface, double height);
// The device column or row of a coordinate; the 0.5 is added in the
// surface's own units before the conversion.
int32_t getPixelX(const clsScaleSurface* surface, double x);
int32_t getPixelY(const clsScaleSurface* surface, double y);
double convertPixelsXToMils(const clsScaleSurface* surface, int32_t pixels);
double convertPixelsYToMils(const clsScaleSurface* surface, int32_t pixels);
// Inches measured by 1000 units of the surface's user scale.
double getInchesPerThousandUnits(const clsScaleSurface* surface);

// Switches the surface to a user scale in mils keeping origin and extent in
// physical terms; returns the previous mode, 0 (changing nothing) when the
// surface is null or already in a user scale.
int32_t setScaleToMils(clsScaleSurface* surface);
// Nothing when the surface is null or already in that mode; mode 0 is the
// user scale in mils, any other mode is assigned.
void setScaleMode(clsScaleSurface* surface, int32_t mode);

} // namespace modMeasurements
