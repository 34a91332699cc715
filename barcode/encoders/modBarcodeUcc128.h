#pragma once
// UCC/EAN-128 (GS1-128) data written as elements "(" AI ")" data: the
// rewriting into Code 128 data (brackets removed, FNC1 first and after
// every element whose length is not predefined, the last excepted), and
// the GS1 data check digit and lot-number length digit.
#include <QString>
#include <QVector>
#include <cstdint>

class clsUccAIDB;

namespace modBarcodeUcc128 {

// The data rewritten for the Code 128 encoder.
void insertFNC1CharsAndRemoveBrackets(QString& data, const clsUccAIDB* table);
// True when the element's AI is in the table and its length is not predefined.
bool needsFNC1Separator(const QString& element, const clsUccAIDB* table);
QVector<int32_t> getUcc128SymbolValueList(const QString& refinedData, int32_t codeSet, const clsUccAIDB* table);
QString getUcc128SymbolValues(const QString& refinedData, int32_t codeSet, const clsUccAIDB* table);
// The GS1 check digit of the digits (made odd in length by a leading "0").
QString getDataCheckCharacter(const QString& digits);
// The larger of 1 and half the data length, as text.
QString getLotNumberLengthDigit(const QString& data);

} // namespace modBarcodeUcc128
