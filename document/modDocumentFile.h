#pragma once
// Design documents as .kvq files: the document text in the compressed
// container. Saving is atomic, so a failed save leaves the previous file
// as it was; every failure is reported.
#include "platform/runtime/rtMessage.h"

#include <QString>

class clsDocument;

namespace modDocumentFile {

// False, reported, when the text cannot be packed or the file written.
// A document that was damaged when read is saved over its own file only
// after the user agreed; false without a report when they did not.
bool saveDocument(const clsDocument& document, const QString& path);
// As saveDocument, reporting nothing: the caller tells the user. A write
// that failed gives its cause (a full disk, no permission) in *why.
enum class SaveOutcome { Saved, Declined, NotWritten };
SaveOutcome writeDocument(const clsDocument& document, const QString& path, rt::Message* why = nullptr);
// False, reported, for a missing, empty or damaged file or a file that
// holds no document; the document is then unchanged. Sets the document's
// path on success.
// A document whose blocks are cut or whose sizes lie opens with what could
// be read, marked damaged, and the user is told.
bool openDocument(clsDocument& document, const QString& path);
// An Access data source whose file is missing from a folder named
// "Sample Databases" (written on another computer) is pointed at the file
// of that name in this user's sample databases folder, when it is there.
// openDocument does this for every design it reads.
void rectifySampleDatabasesPath(clsDocument& document);

} // namespace modDocumentFile
