#pragma once
// The rules a value entered on the record form must meet before it is
// taken, the same for typed text and for text filled in from a scan or a
// start-up record: a number of the column's type and inside its range, a
// date a date, a Boolean one of the words both ways understood. And the
// name of a picture file built from the record's values, which never
// leaves the picture folder whatever the values hold.
#include <QString>
#include <QStringList>
#include <functional>

namespace modRecordEntry {

// Why a text was refused; Accepted when it was not.
enum class Refusal { Accepted, NotANumber, OutOfRange, NotABoolean, NotADate };

// Blank text is always accepted (it stores no value).
Refusal checkText(int32_t adoType, const QString& text);
// The message that tells the user why, naming the field.
QString refusalText(Refusal refusal, int32_t adoType, const QString& caption);

// "true", "yes", "on", "1" and "false", "no", "off", "0", trimmed and in
// any case; false for any other text.
bool parseBoolean(const QString& text, bool& value);

// A record's value made fit for a file name: path separators, "..",
// drive and address prefixes and the characters no file name may hold
// become "_".
QString fileNamePart(const QString& value);

// The picture file named by an autoname format ("<<Last>>_<<First>>.jpg",
// fixed folders allowed) with each field tag replaced by the text of that
// field (exact name). A relative result lies in the first picture folder.
// Empty when the format is empty or the resolved file would lie outside
// every picture folder (the user then chooses the file).
QString autonamePath(const QString& format, const std::function<QString(const QString&)>& fieldText,
                     const QStringList& pictureFolders);

// The picture folders of the program's settings.
QStringList pictureFolders();

} // namespace modRecordEntry
