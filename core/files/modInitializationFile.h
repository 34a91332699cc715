#pragma once
// Keys and sections of INI files (the schema.ini of text data sources),
// read and written the way the Windows profile calls treat them: names
// compared without regard to case, values trimmed, enclosing quotes
// removed on reading, the file and section made when missing. Each value
// travels with a kind that decides its text form, how much of it is read
// and how it is parsed back.
//
// Files are Windows-1252 with CRLF lines; a file holding characters
// outside that code page is written as UTF-8 with a byte-order mark (and
// read back as such), so nothing turns into "?". Every write replaces the
// file atomically.
#include "platform/runtime/clsCollection.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <utility>

namespace modInitializationFile {

enum ValueKind : int32_t {
    kindText = 0,
    kindNumber = 1,
    kindBoolean = 2,
};

void writeIniTokenValue(const QString& section, const QString& key, const QVariant& value, int32_t kind,
                        const QString& filePath);
QVariant readIniTokenValue(const QString& section, const QString& key, const QVariant& defaultValue,
                           int32_t kind, const QString& filePath);
rt::clsCollection<QString> getIniKeyNames(const QString& section, const QString& filePath);
rt::clsCollection<QString> getIniSectionNames(const QString& filePath);
// Every key=value entry of a section in file order, each value as
// readIniTokenValue reads a text (trimmed, enclosing quotes dropped, at
// most 1,024 characters), from one read of the file: a section of many
// keys is read in one pass instead of one pass per key.
QList<std::pair<QString, QString>> getIniSectionEntries(const QString& section, const QString& filePath);
bool doesIniSectionExist(const QString& section, const QString& filePath);
// Replaces the section's whole content with the key=value entries of the
// text (separated by NUL characters or line breaks).
void writeIniSectionValue(const QString& section, const QString& sectionText, const QString& filePath);
void clearIniSection(const QString& section, const QString& filePath);
// The characters read for a kind, including the closing NUL of the
// original buffer: 1025 text, 21 number, 6 Boolean, 1 otherwise.
int32_t getIniBufferSize(int32_t kind);
QString getIniValueText(const QVariant& value, int32_t kind);

} // namespace modInitializationFile
