/*
 * Looks up the localised name or description of a data kind in one table of caption keys, indexed
 * by the kind's number.
 */
#include "fields/kinds/modDataSource.h"

#include "texts/modCaptionsCommonKeys.h"
#include "texts/modL10.h"

#include <array>

namespace modDataSource {
namespace {

namespace key = modCaptionsCommon::key;

struct Row {
    QStringView name;
    QStringView description;
};

// The order is the numbering, so row 2 must stay the serial number. A new kind needs both a row
// here and a larger kKindCount.
const std::array<Row, kKindCount> kRows = {{
    {key::captionRegularData, key::captionRegularDataHint},
    {key::captionDatabaseFieldData, key::captionDatabaseFieldDataHint},
    {key::captionSerialNumber, key::captionSerialNumberHint},
    {key::captionUserEnteredData, key::captionUserEnteredDataHint},
    {key::captionDate, key::captionDateHint},
    {key::captionTime, key::captionTimeHint},
}};

} // namespace

QString getDataSourceName(int32_t kind)
{
    // Checked before the cast, which would turn a negative kind into a huge index.
    if (kind < 0 || kind >= kKindCount)
        return QString();
    return modL10::getLocalizedString(kRows[static_cast<size_t>(kind)].name.toString());
}

QString getDataSourceDescription(int32_t kind)
{
    if (kind < 0 || kind >= kKindCount)
        return QString();
    return modL10::getLocalizedString(kRows[static_cast<size_t>(kind)].description.toString());
}

} // namespace modDataSource
