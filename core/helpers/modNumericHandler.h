#pragma once
// Numeric helpers of input fields, image placement, angles, long digit
// strings, empty-value tests, clamping and swapping, and the numeric
// routines of the helper library. No state; nothing reports: failures give
// False, True for the emptiness tests, or 0.
#include <QString>
#include <QVariant>
#include <cstdint>

namespace modNumericHandler {

// Digits, backspace and "-".
bool isIntegerKey(int16_t key);
// Digits, backspace, the decimal, full-stop and comma keys and the
// characters ".", "," and "-"; serves key-press and key-down codes alike.
bool isNumericKey(int16_t key);

// The margins left on each side when an image is placed in an area: centred
// unscaled when noEnlarge is set and the image fits, else scaled to fit with
// its aspect kept. False, offsets untouched, when a size is 0 or negative.
bool getCenteringOffsets(int32_t areaWidth, int32_t areaHeight, int32_t imageWidth, int32_t imageHeight,
                         int32_t& offsetX, int32_t& offsetY, bool noEnlarge);
// The size the image takes in the area by getCenteringOffsets.
bool getFittedSize(int32_t areaWidth, int32_t areaHeight, int32_t imageWidth, int32_t imageHeight,
                   int32_t& width, int32_t& height, bool noEnlarge);
// Into 0..359, except that 360 stays 360.
int32_t normalizeAngle(int32_t degrees);
// Quotient of two non-negative whole numbers written in decimal digits;
// the remainder goes to remainder. Both empty when the division fails.
QString divideDigitStrings(const QString& dividend, const QString& divisor, QString& remainder);

// True for no array, an array whose elements cannot be counted, and an
// array without elements.
bool isArrayEmpty(const QVariant& array);
// True for Empty, Null, the empty text, a null object reference and an
// array without elements.
bool isEmptyValue(const QVariant& value);
// Clamps both into [minimum, maximum], then orders them.
void clampRange(int32_t& start, int32_t& end, int32_t minimum, int32_t maximum);
void swapLongValues(int32_t& a, int32_t& b);
void swapDoubleValues(double& a, double& b);

// Helper-library routines on texts of digits.
bool areAllCharactersDigits(const QString& text);
int32_t getLongFromString(const QString& text);
// The sum of the digit values ("1234" -> 10).
int32_t getTotalSum(const QString& text);
int32_t getNumberOfDigitsAtStart(const QString& text);
double getMin3(double a, double b, double c);
double getMax3(double a, double b, double c);
int32_t getLongFromDouble(double value);

} // namespace modNumericHandler
