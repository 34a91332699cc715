#pragma once
// The special characters of design texts: control characters, the barcode
// function characters FNC1 to FNC4 (codes -1 to -4) and the extended codes
// 128 to 255, written in a text as a "[[mnemonic]]" tag.
#include <QString>
#include <QVariant>

namespace modSpecialChars {

// The code of a mnemonic (compared exactly: "FNC1", never "fnc1"): a 16-bit
// whole number for a mnemonic of the table; for a numeric text whose value
// v has 127 < v < 256, that value as a double; 0 for anything else.
QVariant getSpecialCharCode(const QString& mnemonic);

} // namespace modSpecialChars
