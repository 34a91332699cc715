#pragma once
// The Australia Post 4-state customer barcode: the format control code and
// the 8-digit DPID in the N table (two bars a digit), customer information
// in the N table when it reads as a number or else in the C table (three
// bars a character), tracker filler up to the format's bar count, four
// Reed-Solomon parity symbols of three bars, and start and stop "13". Bar
// values are 0 full, 1 ascender, 2 descender, 3 tracker; the bar stream
// writes them 9, 6, 7 and 8.
//
// The data handed in is positional: the FCC (2 characters), the DPID
// (characters 3-10) and the customer information (from character 11).
#include <QString>
#include <cstdint>

namespace modBarcodeAustraliaPost {

bool initializeAustraliaPostEncodingTable();
// "11", "59", "62", "45" for formats 0-3; empty otherwise.
QString getFormatControlCode(int32_t format);
// 37, 52, 67, 37; 0 otherwise.
int32_t getTotalBars(int32_t format);
QString getBarValues(const QString& data, int32_t format);
QString getBarStream(const QString& barValues);
QString getReadableText(const QString& data, int32_t format);
QString getParityText(const QString& data, int32_t format);

QString getFccAndDpid(const QString& data);
QString getFccAndDpidDigits(const QString& data);
QString getCustomerInformation(const QString& data, int32_t format);
// 1 for the N table, 0 for the C table.
int32_t getCustomerInformationEncoding(const QString& data, int32_t format);
int32_t getMaxCustomerInformationLength(int32_t format, int32_t encoding);
QString refineCustomerInformation(const QString& data, int32_t format);
bool isNTableCharacter(const QString& text);
bool isCTableCharacter(const QString& text);
QString encodeWithNTable(const QString& text);
QString encodeWithCTable(const QString& text);
QString getDataBarValues(const QString& data, int32_t format);
void computeParitySymbols(const QString& dataBarValues, int32_t parity[4]);
int32_t barValuesToSymbol(const QString& text);
QString symbolToBarValues(int32_t symbol);

} // namespace modBarcodeAustraliaPost
