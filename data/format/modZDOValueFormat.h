#pragma once
// User-defined format patterns of the stored column formats, in the
// published syntax the original programs stored: text patterns ("@" a
// character or a blank, "&" a character or nothing, "<" lower case, ">"
// upper case, "!" fill from the left), number patterns ("0", "#", ".",
// ",", "%", "E+"/"E-", literal text in quotes or after "\", up to three
// sections for positive, negative and zero values), and the locale's
// number and currency forms. Formatting that fails gives an empty text.
#include <QString>
#include <QVariant>
#include <cstdint>

namespace modZDOValueFormat {

QString formatText(const QString& value, const QString& pattern);
// *ok false when the value is not a number.
QString formatNumberPattern(const QString& value, const QString& pattern, bool* ok = nullptr);
// The locale's number or currency form: decimals, leading zero for values
// between -1 and 1, parentheses for negatives, digit grouping.
QString formatNumber(const QString& value, int32_t decimals, bool leadingZero, bool parentheses, bool group,
                     bool currency, bool* ok = nullptr);

// A column value as a database field and the record windows show it: dates
// in ISO form (with the time when it is not midnight), booleans as "True"
// or "False", empty for Null.
QString displayText(const QVariant& value);
// A Yes/No column's value as a Yes or No: the number an engine keeps for
// it (SQLite's 0 and 1, an older file's -1) as a boolean; Null, a boolean
// and a text that is no number as they are.
QVariant yesNoValue(const QVariant& value);

} // namespace modZDOValueFormat
