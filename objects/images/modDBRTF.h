#pragma once
// The database text of a database image: plain or RTF text whose field
// tags ("<<" column ">>") name columns of the current record.
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace modDBRTF {

// The plain text (RTF made plain).
QString plainText(const QString& text);
// The names inside the field tags, in order, repeats kept, empty skipped.
QStringList getTaggedFieldNames(const QString& text);
bool containsAnyDBField(const QString& text);
// Exact comparison, letter case included.
bool containsDBField(const QString& text, const QString& name);
// The plain text with each tag replaced by the column's value as text; a
// tag whose column the lookup does not know stays as written.
QString fillDBFields(const QString& text, const std::function<std::optional<QString>(const QString&)>& value);
// The plain text, cut to 8 characters and ".." when longer than 10.
QString getShortText(const QString& text);

} // namespace modDBRTF
