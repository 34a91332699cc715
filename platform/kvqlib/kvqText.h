#pragma once
// Our stand-in for the text exports of the helper library the programs call
// on ANSI (Windows-1252) byte texts. A "digit" is the byte '0' to '9' only.
#include <QByteArray>
#include <cstdint>

namespace kvqlib {

// The digits of the text in their order; every other byte is dropped.
QByteArray filterNumbers(const QByteArray& text);
// True when the text has at least one byte and every byte is a digit.
bool areAllCharacterDigits(const QByteArray& text);
// How many digits the text starts with.
int32_t getNumberOfDigitsAtStart(const QByteArray& text);

} // namespace kvqlib
