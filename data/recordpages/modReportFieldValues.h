#pragma once
// The values a log entry keeps as its report fields: for each position of
// a group's report-field set, the text of the column it names in one row
// of the group's table (empty where a position names no column, the table
// has no such column, the value is null or is bytes such as a picture).
#include "data/recordpages/clsKeyedTable.h"
#include "shell/preferences/clsReportFields.h"

#include <QString>
#include <array>

namespace modReportFieldValues {

std::array<QString, 8> read(clsKeyedTable& table, const clsReportFields& fields, const QVariant& key);

} // namespace modReportFieldValues
