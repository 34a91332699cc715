#include "images/signature/clsSignatureSource.h"
#include "texts/infDialogLauncher.h"
#include "texts/modServices.h"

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
    auto* launcher = modServices::Service<infDialogLauncher>::get("clsSignatureSource.acquire");
    if (!launcher || !launcher->captureSignature(deviceName(), path, QApplication::activeWindow()))
        return {};
    const modPictureFile::Picture picture = modPictureFile::loadPictureFile(path);
    if (!modPictureFile::isValidPicture(picture)) {
        error = QStringLiteral("The signature could not be read back.");
        return {};
    }
    return *picture;
}
