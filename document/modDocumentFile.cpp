#include "document/modDocumentFile.h"

#include "core/container/clsCompressedString.h"
#include "core/files/modBasicFileOperations.h"
#include "core/files/modRegularFile.h"
#include "document/clsDocument.h"
#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"
#include "texts/modMSGFile.h"

#include <QFileInfo>

namespace modDocumentFile {
namespace {

bool fail(const char* location, int32_t number, const QString& description)
{
    if (rt::errNumber() == 0)
        rt::raise(number, description);
    modCLShare::reportError(QString::fromLatin1(location), rt::errNumber());
    return false;
}

} // namespace

bool saveDocument(const clsDocument& document, const QString& path)
{
    try {
        // A document that lost parts when it was read replaces its own file
        // only when the user says so: the file may still hold them.
        if (document.isDamaged() && !document.getFilePath().isEmpty() &&
            QFileInfo(document.getFilePath()) == QFileInfo(path) && QFileInfo::exists(path) &&
            !modMSGFile::confirmSaveOverDamagedDocument(path))
            return false;
        clsCompressedString container;
        // The text is packed from its own storage: a large document is
        // never held twice over.
        container.setUncompressedString(document.writeObject());
        if (!container.takeToFile(path)) {
            // The cause (a full disk, a size limit, no permission) is part
            // of the report.
            const QString why = modBasicFileOperations::lastWriteError();
            return fail("modDocumentFile.saveDocument", rt::errPathFileAccess,
                        why.isEmpty() ? QStringLiteral("The document could not be saved to %1.").arg(path)
                                      : QStringLiteral("The document could not be saved to %1: %2").arg(path, why));
        }
        return true;
    } catch (const std::exception&) {
        return fail("modDocumentFile.saveDocument", rt::errPathFileAccess,
                    QStringLiteral("The document could not be saved to %1.").arg(path));
    }
}

bool openDocument(clsDocument& document, const QString& path)
{
    try {
        const modRegularFile::Status status = modRegularFile::check(path);
        if (status == modRegularFile::Status::NotRegular) {
            modRegularFile::report(status, path);
            return false;
        }
        if (status != modRegularFile::Status::Opened)
            return fail("modDocumentFile.openDocument", rt::errFileNotFound,
                        QStringLiteral("File not found: %1").arg(path));
        clsCompressedString container;
        // A damaged container has reported itself already.
        if (!container.readFromFile(path))
            return false;
        const QString text = container.getUncompressedString();
        if (text.isEmpty())
            return fail("modDocumentFile.openDocument", 321, QStringLiteral("Invalid file format"));
        if (!document.readObject(text))
            return false;
        document.setFilePath(path);
        if (document.isDamaged())
            modMSGFile::showDamagedDocumentMessage(path);
        return true;
    } catch (const std::exception&) {
        return fail("modDocumentFile.openDocument", 321, QStringLiteral("Invalid file format"));
    }
}

} // namespace modDocumentFile
