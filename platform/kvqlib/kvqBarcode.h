#pragma once
// Our stand-in for the barcode exports of the helper library: the published
// check digits of EAN/UPC, the add-ons, 2 of 5, POSTNET and GS1 data, and
// the refinement of automatic Code 128 data. Texts are ANSI (Windows-1252)
// bytes. A check digit is 0-9, or -1 when the text cannot give one.
//
// The EAN/UPC check digits are computed over the main digits only (11 for
// UPC-A, 12 for EAN-13, 7 for EAN-8): digits after them (an add-on) never
// take part, and a text with fewer main digits gives -1.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace kvqlib {

// The GS1 modulo-10 check digit of a text of digits (weight 3 on the
// rightmost digit, then 1, 3, ...); -1 for an empty text or a non-digit.
int32_t gs1Mod10(const QByteArray& digits);

int32_t getUpcACheckDigit(const QByteArray& text);
int32_t getEan13CheckDigit(const QByteArray& text);
int32_t getEan8CheckDigit(const QByteArray& text);
int32_t getStd2Of5CheckDigit(const QByteArray& digits);
// The digit that makes the digit sum a multiple of 10.
int32_t getPostnetCheckDigit(const QByteArray& digits);
// Two digits: their number modulo 4.
int32_t getSupp2CheckDigit(const QByteArray& digits);
// Five digits: (3 x (d1 + d3 + d5) + 9 x (d2 + d4)) modulo 10.
int32_t getSupp5CheckDigit(const QByteArray& digits);
// The GS1 data check digit of the digits (any length).
int32_t getUcc128DataCheckChar(const QByteArray& digits);

// The Australia Post 4-state Reed-Solomon parity: count (7, 12 or 17)
// information symbols 0-63 give four parity symbols 0-63, in the order in
// which they follow the data bars. The code is that of the Australia Post
// customer barcode: GF(64) with x^6 + x + 1, generator roots a^1 to a^4.
// Symbols outside 0-63 or another count leave the parity at 0.
void reedSolomonEncode(int32_t count, const int32_t* information, int32_t* parity);

// Automatic Code 128 takes the data as it stands: nothing is dropped, so
// that a character the symbol cannot carry is refused by the encoder's
// check instead of vanishing from the bars. Only a NUL ends the data.
QByteArray getCode128RefinedData(const QByteArray& data);
// The same for a text already decoded.
QString getCode128RefinedData(const QString& data);

} // namespace kvqlib
