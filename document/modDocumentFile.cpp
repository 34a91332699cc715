#include "document/modDocumentFile.h"

#include "core/container/clsCompressedString.h"
#include "core/files/modBasicFileOperations.h"
#include "core/files/modFilePathsCommon.h"
#include "core/files/modRegularFile.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "document/clsDocument.h"
#include "platform/runtime/rtError.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modErrorTextsKeys.h"
#include "texts/modMSGFile.h"

#include <QFileInfo>
#include <algorithm>

namespace modDocumentFile {
namespace {

namespace key = modErrorTexts::key;

} // namespace

void rectifySampleDatabasesPath(clsDocument& document)
{
    const auto session = document.getZDOSession();
    clsZDOAddress* address = session ? session->getAddress() : nullptr;
    // Only an Access file that is not where the design says.
    if (!address || address->getDBType() != 1)
        return;
    const QString path = address->getFilePath();
    if (path.trimmed().isEmpty() || QFileInfo::exists(path))
        return;
    // Designs made elsewhere name that computer's sample databases folder,
    // with either kind of separator.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    if (cut < 0 || !path.left(cut + 1).contains(QStringLiteral("Sample Databases")))
        return;
    const QString ours = modFilePathsCommon::getSampleDatabasesFolder() + QLatin1Char('/') + path.mid(cut + 1);
    if (QFileInfo(ours).isFile())
        address->setFilePath(ours);
}

SaveOutcome writeDocument(const clsDocument& document, const QString& path, rt::Message* why)
{
    const auto notWritten = [&](const QString& cause) {
        if (why)
            *why = cause.isEmpty() ? rt::Message::of(key::errDocumentNotSaved, {path})
                                   : rt::Message::of(key::errDocumentNotSavedBecause, {path, cause});
        return SaveOutcome::NotWritten;
    };
    try {
        // A document that lost parts when it was read replaces its own file
        // only when the user says so: the file may still hold them.
        if (document.isDamaged() && !document.getFilePath().isEmpty() &&
            QFileInfo(document.getFilePath()) == QFileInfo(path) && QFileInfo::exists(path) &&
            !modMSGFile::confirmSaveOverDamagedDocument(path))
            return SaveOutcome::Declined;
        clsCompressedString container;
        // The text is packed from its own storage: a large document is
        // never held twice over.
        container.setUncompressedString(document.writeObject());
        if (!container.takeToFile(path))
            return notWritten(modBasicFileOperations::lastWriteCause());
        return SaveOutcome::Saved;
    } catch (const std::exception&) {
        rt::clearError();
        return notWritten(QString());
    }
}

bool saveDocument(const clsDocument& document, const QString& path)
{
    rt::Message why;
    const SaveOutcome outcome = writeDocument(document, path, &why);
    // One sentence naming the file and why (a full disk, the file-size
    // limit), in the user's language, never an error report; the file as
    // it was stays.
    if (outcome == SaveOutcome::NotWritten)
        modCLShare::showMessage(modCLShare::localizedDescription(why), mb::OKOnly | mb::Exclamation, QString(), false);
    return outcome == SaveOutcome::Saved;
}

bool openDocument(clsDocument& document, const QString& path)
{
    try {
        const modRegularFile::Status status = modRegularFile::check(path);
        if (status != modRegularFile::Status::Opened) {
            modRegularFile::report(status, path);
            return false;
        }
        clsCompressedString container;
        // A Windows-1252 text is read from its bytes as unpacked.
        container.keepWindows1252Bytes();
        // A damaged container has reported itself already.
        if (!container.readFromFile(path))
            return false;
        QByteArray bytes = container.takeWindows1252Bytes();
        const QString text = bytes.isNull() ? container.getUncompressedString() : QString();
        container = clsCompressedString();
        if (bytes.isNull() ? text.isEmpty() : bytes.isEmpty()) {
            modRegularFile::reportDamaged(path);
            return false;
        }
        // The document takes its file's name before it reads it, so that a
        // text that is no design is refused naming the file.
        const QString previousPath = document.getFilePath();
        document.setFilePath(path);
        if (!(bytes.isNull() ? document.readObject(text) : document.readWindows1252(std::move(bytes)))) {
            document.setFilePath(previousPath);
            return false;
        }
        rectifySampleDatabasesPath(document);
        if (document.isDamaged())
            modMSGFile::showDamagedDocumentMessage(path);
        return true;
    } catch (const std::exception&) {
        rt::clearError();
        modRegularFile::reportDamaged(path);
        return false;
    }
}

} // namespace modDocumentFile
