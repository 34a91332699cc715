#pragma once
// The program's own settings of this user (kvq.ini in the application
// data folder: the tip of the day reached, the record editor's form pane).
// The file is read only when it is a small regular file; anything else at
// its name (a pipe, a device or a link to one, a huge file) is taken as no
// settings, so the defaults hold and nothing waits on it. A change writes
// the whole file anew under a temporary name and renames it over the old
// one: a link at the file's name is replaced, never written through.
#include <QString>
#include <QVariant>

namespace modProgramSettings {

// Where the settings are kept.
QString path();

// The value stored under key ("section/name"); defaultValue when the file
// is missing, is no small regular file, or lacks the key.
QVariant value(const QString& key, const QVariant& defaultValue = QVariant());

// Stores the value with the other settings the file holds; false, the
// file as it was, when it cannot be written.
bool setValue(const QString& key, const QVariant& value);

} // namespace modProgramSettings
