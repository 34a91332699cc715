#pragma once
// The property bar's numbers: the zoom box's text and the position and
// size boxes of the selected object, read and written in the user's locale
// and in the document's display unit (lengths are kept in mils).
#include <QList>
#include <QLocale>
#include <QPair>
#include <QString>
#include <optional>
#include <cstdint>

class clsBoundingBox;
class QComboBox;
class QWidget;

namespace modPropertyBar {

// Zoom In and Zoom Out multiply and divide by this.
inline constexpr double kZoomStep = 1.25;

// "156.25%": rounded to three decimals, trailing zeros dropped.
QString formatZoom(double percent, const QLocale& locale);
// The leading number of the text ("%" optional); 0 when there is none.
double parseZoom(const QString& text, const QLocale& locale);

// The measuring units the box offers, with their shown names.
QList<QPair<int32_t, QString>> units();
// The unit box: as wide as the unit it shows, not as its longest name
// ("milésimas de pulgada"), so that the bar keeps room for the selected
// object's own controls; its list shows every name whole.
QComboBox* newUnitBox(QWidget* parent);
QString formatLength(double mils, int32_t unit, const QLocale& locale);
// Mils from the text in the unit; ok false for anything but a number
// (an empty text included).
double parseLength(const QString& text, int32_t unit, const QLocale& locale, bool* ok);

// Box value 0 left, 1 top, 2 width, 3 height, in mils.
double boxValue(const clsBoundingBox& box, int which);
// What setting one of the four values of a box to mils asks: a move by
// (dx, dy) or a new size (width, height). Nothing when the value is refused
// (a size below one mil, a number out of range) or changes nothing.
struct BoxChange {
    bool move = false;
    int32_t a = 0;
    int32_t b = 0;
};
std::optional<BoxChange> boxChange(const clsBoundingBox& box, int which, double mils);

} // namespace modPropertyBar
