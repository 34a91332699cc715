#pragma once
// The designer's files: opening and saving design documents, the recent
// files list, a blank card for File > New, and exporting a design as a
// picture.
#include "document/modDocumentFile.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <memory>

class QWidget;
class clsDocument;

namespace modDesignerFiles {

// A new card of the default stock (CR80) with one design and one layer.
bool makeBlankCard(clsDocument& document);
// Reads the design file and checks it may be opened here: its server key
// must be the company's, and its password is asked for. False when it
// cannot be read (reported) or is refused.
bool openDesign(clsDocument& document, const QString& path, QWidget* owner = nullptr);
// The checks of every open path (files, designs kept in the company file):
// the server key, the signature and the password. An unsigned document
// opens unless signatures are required: by the caller, or by a company
// policy that signs saved designs with a key.
bool verifyDocumentAccess(const clsDocument& document, const QString& path, QWidget* owner,
                          bool signatureRequired = false);
// Signs the document: a keyed digest (HMAC-SHA-256, hex) of its text,
// written with a blank signature of the same length in place of its own;
// the key is the company's server key, which the document never holds.
void signDocument(clsDocument& document, const QString& serverKey);
enum class Signature { Unsigned, Valid, Invalid };
Signature checkSignature(const clsDocument& document, const QString& serverKey);
// A document signed with a server key opens only where the company's key
// is the same, letter case included; an unsigned one opens anywhere.
bool serverKeyMatches(const clsDocument& document, const QString& companyKey);
// Asks for the document's password (none: true); true when it was entered.
bool verifyDesignPassword(const clsDocument& document, const QString& path, QWidget* owner);
// Signs the document with the company's server key when the security
// policy asks for it (a digest of the key and the signature of its text),
// and removes any other key and signature.
void stampServerKey(clsDocument& document);
// Signs and writes the design atomically; false, reported, on failure (the
// previous file stays as it was).
bool saveDesign(clsDocument& document, const QString& path);
// As saveDesign, reporting nothing: the designer's Save tells the user the
// file cannot be saved.
modDocumentFile::SaveOutcome writeDesign(clsDocument& document, const QString& path, rt::Message* why = nullptr);

// The user's choices; empty when cancelled. The dialog starts in the folder
// (none: the working folder) under the title (none: "Open Document...").
QStringList askOpenPaths(QWidget* owner, const QString& folder = QString(), const QString& title = QString());
// Asks the resolution and writes the current side of the document as a
// picture, with the current record's data when the user has Live Data on;
// true also when the user cancelled the resolution (nothing is written
// then). False, telling nothing, when the resolution dialog failed
// or the picture could not be written: the caller tells the user.
bool saveDesignAsPicture(std::shared_ptr<clsDocument> document, const QString& path, QWidget* owner);

// Puts the path first in the logged-in user's recent files (three kept).
void addToRecentFiles(const QString& path);
// Takes the path out of them, as when its file is gone.
void removeFromRecentFiles(const QString& path);
// This user's temporary files of earlier runs.
void deleteTemporaryFiles();

// The current side of the current design drawn on a white picture at the
// resolution (dots per inch, which the picture also records). With records,
// the fields show the current record of that document's source (Live
// Data); without, the design view's field names.
QImage renderDesign(std::shared_ptr<clsDocument> document, int dpi,
                    const std::shared_ptr<clsDocument>& records = nullptr);
// Writes a picture by the file's extension through Qt's image writers;
// JPEG quality 1 to 100 (other formats ignore it). False on failure, with
// its cause in *why.
bool exportPicture(const QImage& picture, const QString& path, int jpegQuality, QString* why = nullptr);

} // namespace modDesignerFiles
