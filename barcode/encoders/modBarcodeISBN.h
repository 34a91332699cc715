#pragma once
// ISBN and ISSN numbers for their EAN-13 symbols: the group-length tables,
// the modulo-11 check characters, the hyphenated form, prefix removal, the
// digits handed to the EAN-13 encoder and the "ISBN "/"ISSN " line.
//
// N below is the maximum data length 9, plus the add-on's 2 or 5 digits.
#include <QString>
#include <cstdint>

namespace modBarcodeISBN {

bool initializeIsbnEncodingTable();
// 5, 7, 6 for indexes 0-2 (registration group, publisher, title); else 0.
int32_t getMaxGroupLength(int32_t index);
// Weights 10 down to 2 over up to nine digits; "X" for 10.
QString computeMod11CheckDigit(const QString& digits);

// The data without a typed "978"/"979" prefix (returned in prefix; "978"
// when none was typed or the data holds at most maxLength digits).
QString removePrefixFromData(const QString& data, const QString& separator, int32_t maxLength, QString& prefix);
// The hyphenated ISBN; with isbn13 it starts with the prefix.
QString formatIsbn(const QString& data, const QString& separator, bool isbn13, int32_t addOnLength);
// The 12 digits for EAN-13 (plus the add-on's): "978" in front of the
// nine digits for the ISBN-10 form.
QString refineIsbn(const QString& data, bool isbn13, int32_t addOnLength);
// "ISBN " with the number and its check character.
QString getReadableLine(const QString& formatted, bool isbn13);

} // namespace modBarcodeISBN

namespace modBarcodeIssn {

bool initializeIssnEncodingTable();
// 4, 3, 2 for indexes 0-2 (first half, second half, issue number); else 0.
int32_t getMaxGroupLength(int32_t index);
// Weights 8 down to 2 over the first seven digits; "X" for 10.
QString computeIssnCheckDigit(const QString& digits);
QString formatIssn(const QString& data, const QString& separator, int32_t addOnLength);
// "977" and the digits, filled or cut to N.
QString refineIssn(const QString& data, int32_t addOnLength);
QString getReadableLine(const QString& formatted);

} // namespace modBarcodeIssn
