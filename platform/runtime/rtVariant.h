#pragma once
// The runtime's value conventions over QVariant. Empty is an invalid
// QVariant (a variable never assigned); Null is a distinct marker value (a
// database field without a value). The conversions follow the original's
// runtime but always read and write numbers with "." as decimal separator.
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <optional>

namespace rt {

struct NullValue {
    bool operator==(const NullValue&) const { return true; }
};

inline QVariant Empty() { return QVariant(); }
QVariant Null();

bool isEmpty(const QVariant& v);
bool isNull(const QVariant& v);
// Empty, Null or a text without characters.
bool isBlank(const QVariant& v);

// Half to the even neighbour: 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
double roundHalfEven(double v);
// A number as a 32-bit whole number, rounded half to even; nothing when it
// is not a number or lies outside the 32-bit range.
std::optional<int32_t> toInt32(double v);
// The same with 0 for a number that does not fit (as a failing read gives).
int32_t roundToInt32(double v);

// Text to number: optional blanks, sign, digits with "." as decimal point,
// an exponent, or "&H"/"&O" for hexadecimal/octal. *ok tells whether the
// whole text was a number.
double textToDouble(const QString& text, bool* ok = nullptr);
// The leading number of a text (blanks, tabs and line feeds skipped, ASCII
// digits only), 0 when there is none.
double val(const QString& text);
bool isNumeric(const QVariant& v);

// Number to text: whole numbers without a decimal point, others with up to
// 15 significant digits and "." as decimal point.
QString numberToText(double v);

// Conversions of a value; a value that cannot convert clears *ok and sets
// the current error (13 type mismatch, 94 invalid use of Null, 6 overflow).
QString cStr(const QVariant& v, bool* ok = nullptr);
double cDbl(const QVariant& v, bool* ok = nullptr);
int32_t cLng(const QVariant& v, bool* ok = nullptr);
int32_t cLng(double v, bool* ok = nullptr);
bool cBool(const QVariant& v, bool* ok = nullptr);

// The runtime's Trim: blanks (spaces only) removed at both ends.
QString trimBlanks(const QString& text);

// "True"/"False" as the runtime writes a Boolean.
QString boolToText(bool b);

} // namespace rt

Q_DECLARE_METATYPE(rt::NullValue)
