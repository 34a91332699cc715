#pragma once
// The identifier table's two named queries and the statements they run on
// SQLite, which keeps no stored queries. Parameters are bound by name.
#include <QString>

namespace modUccAIQueries {

struct StoredQuery {
    const char* name;
    const char* sql;
};

inline constexpr StoredQuery kQueries[] = {
    {"getDataForAllAI", R"(SELECT "AI", "Description" FROM ApplicationIdentifiers ORDER BY "SortOrder", "AI")"},
    {"getDataForAllAISpecs", R"(SELECT "AI", "IsDataNumeric", "MinLen", "MaxLen", "Description",)"
                             R"( "UsesDataCheckDigit", "HasPredefinedLength", "Format", "MaxDecimal" FROM ApplicationIdentifiers)"},
    {"getDataForAI", R"(SELECT "IsDataNumeric", "MinLen", "MaxLen", "Description", "UsesDataCheckDigit",)"
                     R"( "HasPredefinedLength", "Format", "MaxDecimal" FROM ApplicationIdentifiers WHERE "AI" = :ai_)"},
};

inline QString statementFor(const QString& name)
{
    for (const StoredQuery& q : kQueries)
        if (name == QLatin1String(q.name))
            return QString::fromUtf8(q.sql);
    return QString();
}

} // namespace modUccAIQueries
