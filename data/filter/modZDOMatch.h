#pragma once
// Whether the current record of a recordset matches a filter, the column
// categories of column lists, the display names of the compare methods and
// the criterion that matches one column's value.
//
// The match runs the filter's condition, with its database constants
// replaced, against a one-row copy of the current record in a private
// in-memory SQLite database: SQL semantics, every value bound, so the
// answer is the one an engine gives. A condition that cannot be evaluated
// (unknown column, bad custom SQL) is an error, never a silent "no".
#include "core/collections/clsBoxList.h"
#include "data/filter/clsZDOFilter.h"

#include <QStringList>
#include <QVariantList>
#include <QList>
#include <memory>
#include <optional>
#include <utility>

class clsZDOSession;
class clsZDOXColumn;
class infZDORecordset;


namespace modZDO {

enum class MatchResult { Matches, NoMatch, Error };

// The condition against one row of named values. *error gets the reason of
// an Error.
MatchResult matchRow(const QString& condition, const QStringList& names, const QVariantList& values,
                     QString* error = nullptr);
// The filter against the current record. Error when the recordset is on no
// record or the filter cannot be evaluated. An empty condition matches.
MatchResult matchCurrentRecord(const infZDOCondition* filter, const infZDORecordset* records,
                               QString* error = nullptr);
// True only on a match; an error is reported through the error reporter
// and gives false. A deny rule decides with matchCurrentRecord and treats
// Error as a match (it denies).
bool doesFilterApplyToCurrentRecord(const infZDOCondition* filter, const infZDORecordset* records);

bool isDataTypeInColumnCategory(int32_t adoType, int32_t definedSize, int32_t category);
QString getCompareMethodName(int32_t method);
// "=" for numbers and Booleans, "Matches" for texts, "On" for dates; none
// for an empty value or another type.
std::shared_ptr<clsZDOFilterCriteria> getFilterCriteriaForColumnValue(const clsZDOXColumn* column,
                                                                      const QVariant& value);

// Synchronises the session's command and recordset; true when it holds
// records, otherwise shows why there are none (filtered or not) and false.
bool areRecordsPresent(clsZDOSession* session);
// Open and holding records; an open recordset without records shows the
// no-records-for-search message. Closed or missing: false, no message.
bool isRecordsetSearchable(const infZDORecordset* records);
// The names and ADO types of the session's numeric and text columns, the
// choices of a print-quantity column.
QList<std::pair<QString, int32_t>> getQuantityColumns(clsZDOSession* session);
// Those columns as a list (item data: the ADO type) with the session's
// print-quantity column selected, or the first entry when it is not among
// them; nothing without a session or a column list.
std::optional<clsBoxList> listQuantityColumns(clsZDOSession* session);

// Ranges of the data-session options (time-outs in seconds).
int32_t getValidCacheSize(int32_t size);
int32_t getValidTimeout(int32_t seconds);
int32_t getValidConnectionTimeout(int32_t seconds);
int32_t getValidCommandTimeout(int32_t seconds);

} // namespace modZDO
