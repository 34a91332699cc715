/*
 * Turns a signing session into a QImage: captureSignature writes a PNG into a temporary directory,
 * and the picture is loaded back before that directory is deleted at the end of acquire.
 */
#include "images/signature/clsSignatureSource.h"
#include "images/signature/frmSignatureCapture.h"

#include "core/container/modPictureFile.h"
#include "texts/modL10.h"

#include <QApplication>
#include <QTemporaryDir>

QString clsSignatureSource::deviceName() { return modL10::tr(QStringLiteral("Signature Pad")); }

QImage clsSignatureSource::acquire(std::atomic<bool>&, QString& error)
{
    // The signature goes through a private file, as a pad writes it.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        error = dir.errorString();
        return {};
    }
    const QString path = dir.filePath(QStringLiteral("signature.png"));
    // Cancel and a silent failure both end here with error untouched, so the null image comes
    // without a reason.
    if (!modDialogs::captureSignature(deviceName(), path, QApplication::activeWindow()))
        return {};
    const modPictureFile::Picture picture = modPictureFile::loadPictureFile(path);
    if (!modPictureFile::isValidPicture(picture)) {
        error = QStringLiteral("The signature could not be read back.");
        return {};
    }
    return *picture;
}
