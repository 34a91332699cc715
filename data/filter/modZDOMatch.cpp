#include "data/filter/modZDOMatch.h"

#include "data/catalog/clsZDOXColumn.h"
#include "data/command/modZDOEngine.h"
#include "data/select/modDBConstants.h"
#include "data/select/modZDOSQL.h"
#include "data/session/clsZDOQuantity.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDORecordset.h"
#include "data/types/modADODataTypes.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoJetSql.h"
#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"
#include "texts/modMSGDB.h"

#include <algorithm>

#include <QDate>
#include <QDateTime>

namespace modZDO {

namespace {

std::shared_ptr<ado::Connection> matchDatabase()
{
    static thread_local std::shared_ptr<ado::Connection> db;
    if (!db) {
        auto c = std::make_shared<ado::Connection>();
        if (!c->open(QStringLiteral("Data Source=:memory:")))
            return nullptr;
        db = c;
    }
    return db;
}

// Values as the engine translation binds them for SQLite: dates as ISO text.
QVariant boundValue(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::QDate: return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    case QMetaType::QTime: return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        if (dt.time() == QTime(0, 0))
            return dt.date().toString(QStringLiteral("yyyy-MM-dd"));
        return dt.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    // True as the translation writes it for SQLite.
    case QMetaType::Bool: return v.toBool() ? -1 : 0;
    default: return v;
    }
}

} // namespace

MatchResult matchRow(const QString& condition, const QStringList& names, const QVariantList& values, QString* error)
{
    if (condition.trimmed().isEmpty())
        return MatchResult::Matches;
    auto db = matchDatabase();
    if (!db) {
        if (error)
            *error = QStringLiteral("The filter cannot be evaluated.");
        return MatchResult::Error;
    }
    if (!modZDOEngine::checkCondition(db->dialect(), condition, ado::ConditionPart::Filter, error))
        return MatchResult::Error;
    // The row's values stand as bound parameters of one derived row; the
    // condition's own literals are bound by the translation.
    QString row;
    for (const QString& n : names) {
        if (!row.isEmpty())
            row += QStringLiteral(", ");
        row += QStringLiteral("? AS ") + modZDOSQL::getQuotedNamePart(n, QStringLiteral("["), QStringLiteral("]"));
    }
    if (row.isEmpty())
        row = QStringLiteral("1 AS [ ]");
    // A field whose name holds a dot is one column of the row.
    QList<modZDOSQL::SourceColumn> columns;
    for (const QString& n : names)
        columns.append({QString(), n});
    const QString whole = modZDOSQL::joinDottedColumnNames(condition, columns, QStringLiteral("["), QStringLiteral("]"));
    const QString sql = QStringLiteral("SELECT COUNT(*) FROM (SELECT ") + row + QStringLiteral(") AS [r] WHERE (")
        + modDBConstants::getReplacedDBConstantsText(whole) + QStringLiteral(")");
    QVariantList binds;
    for (const QVariant& v : values)
        binds << boundValue(v);
    ado::EngineStatement st;
    QString why;
    if (!modZDOEngine::translate(*db, sql, binds, st, &why) || !st.isReadOnlySelect()) {
        if (error)
            *error = why.isEmpty() ? QStringLiteral("The filter is not a single condition.") : why;
        return MatchResult::Error;
    }
    ado::Command cmd(db, st.sql);
    cmd.setParameters(st.values);
    ado::QueryResult result;
    if (!cmd.executeQuery(result) || result.rows.isEmpty()) {
        if (error)
            *error = cmd.lastError();
        return MatchResult::Error;
    }
    return result.rows.first().value(0).toLongLong() > 0 ? MatchResult::Matches : MatchResult::NoMatch;
}

MatchResult matchCurrentRecord(const infZDOCondition* filter, const infZDORecordset* records, QString* error)
{
    if (!filter || !records || !records->isPointingToValidRecord()) {
        if (error)
            *error = QStringLiteral("There is no current record to test.");
        return MatchResult::Error;
    }
    const QString condition = filter->getCondition(QStringLiteral("["), QStringLiteral("]"));
    if (condition.trimmed().isEmpty())
        return MatchResult::Matches;
    const QStringList names = records->getFieldNames();
    QVariantList values;
    for (const QString& n : names)
        values << records->getFieldValue(n);
    return matchRow(condition, names, values, error);
}

bool doesFilterApplyToCurrentRecord(const infZDOCondition* filter, const infZDORecordset* records)
{
    if (!filter || !records)
        return false;
    QString error;
    const MatchResult r = matchCurrentRecord(filter, records, &error);
    if (r == MatchResult::Error) {
        rt::raise(rt::errApplicationDefined, error);
        modCLShare::reportError(QStringLiteral("modZDO.doesFilterApplyToCurrentRecord"), rt::errNumber());
        return false;
    }
    return r == MatchResult::Matches;
}

bool isDataTypeInColumnCategory(int32_t t, int32_t size, int32_t category)
{
    using namespace modADODataTypes;
    if (!isSupportedDataType(t))
        return false;
    switch (category) {
    case 0: return isNumericDataType(t) || isTextDataType(t);
    case 1: return isBinaryDataType(t);
    case 2: return isTextDataType(t);
    case 3: return true;
    case 4: return !isBinaryDataType(t);
    case 5: return isShortTextDataType(t, size) || isIntegerDataType(t) || t == 5;
    case 6: return isDateTimeDataType(t) || isNumericDataType(t) || isTextDataType(t);
    case 7: return !isBinaryDataType(t);
    case 8: return true;
    default: return false;
    }
}

QString getCompareMethodName(int32_t method)
{
    static const char* const names[] = {"<", "<=", "=", "<>", ">", ">=", "", "", "", "", "", "",
                                        "Starts With", "Contains", "Ends With", "Matches", "Before", "On", "After",
                                        "Not Starts With", "Not Contains", "Not Ends With", "Not Matches",
                                        "Not Before", "Not On", "Not After", "Is", "Is Not"};
    if (method < 0 || method > 27)
        return QString();
    return QString::fromLatin1(names[method]);
}

std::shared_ptr<clsZDOFilterCriteria> getFilterCriteriaForColumnValue(const clsZDOXColumn* column, const QVariant& value)
{
    if (!column || !value.isValid() || value.isNull() || (value.typeId() == QMetaType::QString && value.toString().isEmpty()))
        return nullptr;
    const int32_t t = column->getColumnType();
    int32_t method = -1;
    QString text = value.toString();
    if (modADODataTypes::isBooleanDataType(t) || modADODataTypes::isNumericDataType(t)) {
        method = 2;
        if (value.typeId() == QMetaType::Bool)
            text = value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    } else if (modADODataTypes::isTextDataType(t)) {
        method = 15;
    } else if (modADODataTypes::isDateTimeDataType(t)) {
        method = 17;
        if (value.typeId() == QMetaType::QDate)
            text = value.toDate().toString(QStringLiteral("yyyy-MM-dd"));
        else if (value.typeId() == QMetaType::QDateTime)
            text = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    } else {
        return nullptr;
    }
    auto c = std::make_shared<clsZDOFilterCriteria>();
    c->setColumnName(column->getColumnName());
    c->setCompareMethod(method);
    c->getColumnValue()->setValueType(0);
    c->getColumnValue()->setValue(text);
    return c;
}

bool areRecordsPresent(clsZDOSession* session)
{
    if (!session)
        return false;
    clsZDOCommand* command = session->getCommand();
    if (command)
        command->synchronize();
    infZDORecordset* records = session->getRecordset();
    if (records)
        records->synchronize();
    if (records && records->containsRecords())
        return true;
    modMSGDB::showNoRecordsToPrintMessage(command && command->isFilterApplied(),
                                          command ? command->getLinkedTableNameWithCategory() : QString());
    return false;
}

bool isRecordsetSearchable(const infZDORecordset* records)
{
    if (!records || !records->isRecordsetOpen())
        return false;
    if (records->containsRecords())
        return true;
    modMSGDB::showNoRecordsForSearchMessage();
    return false;
}

QList<std::pair<QString, int32_t>> getQuantityColumns(clsZDOSession* session)
{
    QList<std::pair<QString, int32_t>> out;
    infZDORecordset* records = session ? session->getRecordset() : nullptr;
    const ZDOXColumnListPtr columns = records ? records->getZDOXColumnList() : nullptr;
    if (!columns)
        return out;
    for (int32_t i = 1; i <= columns->getNumberOfColumns(); ++i) {
        const clsZDOXColumn* c = columns->getColumnAtIndex(i);
        if (c && isDataTypeInColumnCategory(c->getColumnType(), c->getColumnSize(), 0))
            out.append({c->getColumnName(), c->getColumnType()});
    }
    return out;
}

std::optional<clsBoxList> listQuantityColumns(clsZDOSession* session)
{
    infZDORecordset* records = session ? session->getRecordset() : nullptr;
    if (!records || !records->getZDOXColumnList())
        return std::nullopt;
    clsBoxList box;
    for (const auto& [name, type] : getQuantityColumns(session))
        box.addItem(name, type);
    const clsZDOQuantity* quantity = session->getDBQuantity();
    const int32_t found = quantity ? static_cast<int32_t>(box.texts().indexOf(quantity->getQuantityColumn())) : -1;
    box.selectIndex(found >= 0 ? found : 0);
    return box;
}

int32_t getValidCacheSize(int32_t size) { return std::clamp(size, 1, 100); }
int32_t getValidTimeout(int32_t seconds) { return std::clamp(seconds, 10, 600); }
int32_t getValidConnectionTimeout(int32_t seconds) { return seconds <= 0 ? 15 : getValidTimeout(seconds); }
int32_t getValidCommandTimeout(int32_t seconds) { return seconds <= 0 ? 30 : getValidTimeout(seconds); }

} // namespace modZDO
