#pragma once
// Design documents as .kvq files: the document text in the compressed
// container. Saving is atomic, so a failed save leaves the previous file
// as it was; every failure is reported.
#include <QString>

class clsDocument;

namespace modDocumentFile {

// False, reported, when the text cannot be packed or the file written.
bool saveDocument(const clsDocument& document, const QString& path);
// False, reported, for a missing, empty or damaged file or a file that
// holds no document; the document is then unchanged. Sets the document's
// path on success.
bool openDocument(clsDocument& document, const QString& path);

} // namespace modDocumentFile
