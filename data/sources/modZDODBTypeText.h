#pragma once
// The text-file data-source kind (3): its description and filter, the
// column types a text file can take, the value texts of schema.ini
// (formats, fixed-length kinds, character sets, column types) and the
// drop-down lists of the text-file format dialog.
#include "core/collections/clsBoxList.h"

#include <QString>
#include <QStringList>
#include <cstdint>


namespace modZDODBTypeText {

QString getDescription();
QString getFileFilter();
bool isDataTypeSupported(int32_t adoType);

// 0 "CSVDelimited", 1 "TabDelimited", 2 "Delimited(x)", 3 "FixedLength".
QString getTextFormatName(int32_t format, const QString& delimiter);
// 1 "TrueFixedLength", else "RaggedEdge".
QString getFixedLengthFormatName(int32_t kind);
// 0 "ANSI", 1 "OEM", 2 "UNICODE", 3 the code page, else "OEM".
QString getCharacterSetName(int32_t characterSet, const QString& codePage);
QString getTextTypeNameFromDataType(int32_t adoType);
int32_t getDataTypeFromTextTypeName(const QString& name);

// The column type names in the order of the type list.
QStringList getColumnTypeNames();
QString getPositiveCurrencyFormatSample(int32_t format, const QString& symbol);
QString getNegativeCurrencyFormatSample(int32_t format, const QString& symbol);
// The formats' samples with the symbol, `selected` (else the first) selected.
clsBoxList listPositiveCurrencyFormats(const QString& symbol, int32_t selected);
clsBoxList listNegativeCurrencyFormats(const QString& symbol, int32_t selected);
// The column types, "Text" selected.
clsBoxList listColumnTypeNames();

} // namespace modZDODBTypeText
