/*
 * Looks up the column named at each of the eight report-field positions and turns its cell into
 * text, asking the table only for columns it lists.
 */
#include "data/recordpages/modReportFieldValues.h"

namespace modReportFieldValues {

std::array<QString, 8> read(clsKeyedTable& table, const clsReportFields& fields, const QVariant& key)
{
    std::array<QString, 8> values;
    for (int32_t k = 1; k <= 8; ++k) {
        const QString column = fields.getField(k);
        if (column.isEmpty() || !table.columns().contains(column))
            continue;
        const QVariant v = table.readValue(key, column);
        // Positions count from 1 and slots from 0, so position 3 fills values[2]; skipped
        // positions keep an empty string.
        if (!v.isNull() && v.typeId() != QMetaType::QByteArray)
            values[static_cast<size_t>(k - 1)] = v.toString();
    }
    return values;
}

} // namespace modReportFieldValues
