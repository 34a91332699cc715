#pragma once
// The property bar's numbers: the zoom box's text and the position and
// size boxes of the selected object, read and written in the user's locale
// and in the document's display unit (lengths are kept in mils).
#include <QList>
#include <QLocale>
#include <QPair>
#include <QString>
#include <cstdint>

class clsBoundingBox;
class clsObject;

namespace modPropertyBar {

inline constexpr double kMinimumZoom = 10;
inline constexpr double kMaximumZoom = 800;
// Zoom In and Zoom Out multiply and divide by this.
inline constexpr double kZoomStep = 1.25;

// "156.25%": rounded to three decimals, trailing zeros dropped.
QString formatZoom(double percent, const QLocale& locale);
// The leading number of the text ("%" optional); 0 when there is none.
double parseZoom(const QString& text, const QLocale& locale);
double clipZoom(double percent);

// The measuring units the box offers, with their shown names.
QList<QPair<int32_t, QString>> units();
QString formatLength(double mils, int32_t unit, const QLocale& locale);
// Mils from the text in the unit; ok false for anything but a number
// (an empty text included).
double parseLength(const QString& text, int32_t unit, const QLocale& locale, bool* ok);

// Box value 0 left, 1 top, 2 width, 3 height, in mils.
double boxValue(const clsBoundingBox& box, int which);
// Sets one of the four values of the object's box; false when the value is
// refused (a size below one mil) or nothing changed.
bool reshape(clsObject& object, int which, double mils);

} // namespace modPropertyBar
