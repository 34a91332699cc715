#include "images/signature/clsSignatureSource.h"

#include "core/container/modPictureFile.h"
#include "images/signature/frmSignatureCapture.h"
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
    frmIntegriSign dialog(QApplication::activeWindow());
    dialog.setDevice(deviceName());
    dialog.setFilePath(path);
    dialog.exec();
    if (!dialog.getExitStatus())
        return {};
    const modPictureFile::Picture picture = modPictureFile::loadPictureFile(path);
    if (!modPictureFile::isValidPicture(picture)) {
        error = QStringLiteral("The signature could not be read back.");
        return {};
    }
    return *picture;
}
