#pragma once
// Table and column names in SQL text: each part of a name qualified with
// "." wrapped in the identifier quotes, a closing quote inside a part
// doubled so the part stays one identifier.
#include <QString>

namespace modZDOQuotedName {

QString getQuotedName(const QString& name, const QString& prefix, const QString& suffix);

} // namespace modZDOQuotedName
