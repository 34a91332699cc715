#pragma once
// Reading documents of the old release: their size-prefixed blocks become
// the sized blocks of the current document under current names, and the
// old multi-value items ("|"-separated) are taken apart.
#include "core/taggedtext/modOldDocumentHooks.h"

#include <QString>
#include <QStringView>
#include <cstdint>

namespace modBufferIO {

// The document as sized blocks under current names. A "SNAPSHOT" block
// becomes the header's block (read from the old "HEAD" items with the
// snapshot picture), "PRINTER_SETTINGS" the printer settings' block; every
// other block keeps its old content for its part to convert.
QString convertOldDocumentBuffer(const QString& buffer);
// The current name of an old block name (exact case), or "".
QString getNewBlockName(QStringView oldName);

// A bounding box as stored by the old release: "height|width|x|y".
struct OldBounds {
    int32_t height = 0;
    int32_t width = 0;
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const OldBounds&) const = default;
};
// Each part read as a number and rounded half to even. Fewer than four
// parts, or a part beyond 32 bits, is reported; the values set before the
// fault are kept.
OldBounds ReadR5BoundsBetween(QStringView buffer, QStringView name);
// "1|2|3|4" gives first 1, third 2, second 3, fourth 4 (the old line item
// holds X1|X2|Y1|Y2 and the line passes X1, Y1, X2, Y2). False, reported,
// on a fault.
bool ReadR5LineBetween(QStringView buffer, QStringView name, int32_t& first, int32_t& second,
                       int32_t& third, int32_t& fourth);

// The old "VariableData" element: with "DataSource" 1 the field takes the
// "DBText" text and one database field per field name in it, else the
// "FixedInputData" text.
void readOldVariableData(QStringView buffer, modOldDocumentHooks::infOldCompositeField& field);
// The old "TextRTF" item and one database field per field name in it.
void readOldTextRTF(QStringView buffer, modOldDocumentHooks::infOldCompositeField& field);

} // namespace modBufferIO
