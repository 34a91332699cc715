#pragma once
// A developer's look at what an open connection reports: one schema rowset
// (tables, views, columns, primary or foreign keys) as lines of
// tab-separated values under a header of the rowset's column names, data
// types shown by their names. Sent to the diagnostic output; nothing else
// in the program depends on it.
#include <QStringList>
#include <cstdint>

namespace ado {
class Connection;
}

namespace modZDOSchemaDump {

// The rowset kinds answered, by their ADO schema numbers.
inline constexpr int32_t adSchemaColumns = 4;
inline constexpr int32_t adSchemaTables = 20;
inline constexpr int32_t adSchemaViews = 23;
inline constexpr int32_t adSchemaForeignKeys = 27;
inline constexpr int32_t adSchemaPrimaryKeys = 28;

// The lines of the rowset; empty, with "Schema not supported." shown, for
// another kind; empty for a closed connection.
QStringList getSchemaLines(const ado::Connection* connection, int32_t schemaKind);
// The same lines sent to the diagnostic output; returns them.
QStringList writeSchemaToDebugOutput(const ado::Connection* connection, int32_t schemaKind);

} // namespace modZDOSchemaDump
