#pragma once
// The database text of a database image: plain or RTF text whose field
// tags ("<<" column ">>") name columns of the current record. Tags nest:
// a "<<" met before the ">>" moves the match on to the next ">>", so
// "<<A<<B>>C>>" is one tag naming "A<<B>>C".
#include "data/catalog/clsZDOXColumnList.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class clsZDOSession;

namespace modDBRTF {

// The plain text (RTF made plain).
QString plainText(const QString& text);
// The names inside the field tags, in order, repeats kept, empty skipped.
QStringList getTaggedFieldNames(const QString& text);
bool containsAnyDBField(const QString& text);
// Exact comparison, letter case included.
bool containsDBField(const QString& text, const QString& name);
// The plain text is one tag and nothing else ("<<>>" included), not a
// blank before or after it.
bool isSingleDBFieldTag(const QString& text);
// The columns a session's recordset reads; none without a session or
// recordset.
ZDOXColumnListPtr sessionColumns(const clsZDOSession* session);
// One of the tags names a column of the list.
bool containsExistingDBField(const QString& text, const clsZDOXColumnList* columns);
// The first tag names a binary column of the list.
bool isDBFieldBinary(const QString& text, const clsZDOXColumnList* columns);
// One of the tags names a binary column of the list.
bool containsBinaryDBField(const QString& text, const clsZDOXColumnList* columns);
// The plain text with each tag replaced by the column's value as text; a
// tag whose column the lookup does not know stays as written. A value is
// never scanned for tags itself.
QString fillDBFields(const QString& text, const std::function<std::optional<QString>(const QString&)>& value);
// The plain text, cut to 8 characters and ".." when longer than 10.
QString getShortText(const QString& text);

} // namespace modDBRTF
