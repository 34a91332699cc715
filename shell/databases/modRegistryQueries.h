#pragma once
// The settings database's three named queries and the statements they run
// on SQLite, which keeps no stored queries of its own. Parameters are bound
// by name; the result column of the look-up is "Value".
#include <QString>

namespace modRegistryQueries {

struct StoredQuery {
    const char* name;
    const char* sql;
};

inline constexpr StoredQuery kQueries[] = {
    {"registryGetValue", R"(SELECT "Key", "Value" FROM registry WHERE "Key" = :key_)"},
    // One statement whether or not the key exists yet: two programs adding
    // the same key at once cannot collide on the unique key.
    {"registryAdd", R"(INSERT INTO registry ("Key", "Value") VALUES (:key_, :value_))"
                    R"( ON CONFLICT ("Key") DO UPDATE SET "Value" = excluded."Value")"},
    {"registrySetValue", R"(UPDATE registry SET "Value" = :value_ WHERE "Key" = :key_)"},
};

// The statement of a named query; empty for an unknown name.
inline QString statementFor(const QString& name)
{
    for (const StoredQuery& q : kQueries)
        if (name == QLatin1String(q.name))
            return QString::fromUtf8(q.sql);
    return QString();
}

} // namespace modRegistryQueries
