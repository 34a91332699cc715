#include "designer/files/modDesignerFiles.h"
#include "designer/files/frmSaveDPI.h"
#include "designer/surface/modDocumentPreview.h"
#include "images/files/modImageFiles.h"


#include "core/files/modBasicFileOperations.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsDocumentSettings.h"
#include "document/clsLayer.h"
#include "document/modDocumentFile.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "print/engine/clsSerialReservation.h"
#include "graphics/clsBoundingBox.h"
#include "graphics/clsClipControl.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsSecurityPolicy.h"
#include "shell/preferences/modDefaults.h"
#include "shell/startup/frmVerifyPassword.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modProductLabelCommon.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modDesignerMainKeys.h"
#include "texts/modMessages.h"
#include "texts/modL10.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMessageAuthenticationCode>
#include <QPushButton>
#include <QTransform>
#include <cmath>

namespace modDesignerFiles {
namespace {

constexpr int kJpegQuality = 90;

void addLayerIfNone(const CollLayersPtr& layers)
{
    if (layers && layers->getNumberOfLayers() == 0) {
        auto layer = std::make_shared<clsLayer>();
        layer->setLayerName(QStringLiteral("Layer 1"));
        layers->addLayer(layer);
    }
}

std::shared_ptr<clsSecurityPolicy> companyPolicy()
{
    const auto global = modApp::getPrdGlobal();
    return global ? global->getSecurityPolicy() : nullptr;
}

void tell(const QString& text, const QVariantList& args = {})
{
    modCLShare::showMessage(text, mb::OKOnly | mb::Exclamation, QString(), true, args);
}

} // namespace

bool makeBlankCard(clsDocument& document)
{
    auto designs = clsCollDesigns::ofDocument(document);
    if (!designs)
        return false;
    if (!designs->getCurrentDesign()) {
        auto design = std::make_shared<clsDesign>();
        design->setObjectName(QStringLiteral("Design 1"));
        designs->addDesign(design);
        designs->setCurrentDesignIndex(1);
    }
    auto design = designs->getCurrentDesign();
    if (!design)
        return false;
    addLayerIfNone(design->getFrontLayers());
    addLayerIfNone(design->getBackLayers());
    document.setCaption(modL10::tr(QStringLiteral("Untitled")));
    return true;
}

bool openDesign(clsDocument& document, const QString& path, QWidget* owner)
{
    return modDocumentFile::openDocument(document, path) && verifyDocumentAccess(document, path, owner);
}

bool verifyDocumentAccess(const clsDocument& document, const QString& path, QWidget* owner, bool signatureRequired)
{
    const auto policy = companyPolicy();
    const QString companyKey = policy ? policy->getServerKey() : QString();
    // A company that signs its designs opens only designs signed with its key.
    signatureRequired = signatureRequired || (policy && policy->getSignWithServerKey() && !companyKey.isEmpty());
    if (!serverKeyMatches(document, companyKey)) {
        modMessages::showServerKeyAuthenticationFailedMessage();
        return false;
    }
    switch (checkSignature(document, companyKey)) {
    case Signature::Invalid:
        tell(QStringLiteral("This design was changed after it was signed, or it was signed with another "
                            "company's server key. It cannot be opened."));
        return false;
    case Signature::Unsigned:
        if (signatureRequired) {
            tell(QStringLiteral("This design is not signed with the company's server key. It cannot be opened."));
            return false;
        }
        break;
    case Signature::Valid:
        break;
    }
    return verifyDesignPassword(document, path, owner);
}

namespace {

// The signature's own place in the text holds this while the text is
// digested, so every block keeps the size it has in the signed file.
const QString kBlankSignature(64, QLatin1Char('0'));

QString computeSignature(const clsDocument& document, const QString& serverKey)
{
    QString text = document.writeObject();
    const auto settings = document.getDocumentSettings();
    const QString item = clsDocumentSettings::signatureItem(settings ? settings->getSignature() : QString());
    const qsizetype at = text.indexOf(item);
    if (at >= 0)
        text.replace(at, item.size(), clsDocumentSettings::signatureItem(kBlankSignature));
    return QString::fromLatin1(
        QMessageAuthenticationCode::hash(text.toUtf8(), serverKey.toUtf8(), QCryptographicHash::Sha256).toHex());
}

} // namespace

void signDocument(clsDocument& document, const QString& serverKey)
{
    const auto settings = document.getDocumentSettings();
    if (!settings)
        return;
    settings->setSignature(kBlankSignature);
    settings->setSignature(computeSignature(document, serverKey));
}

Signature checkSignature(const clsDocument& document, const QString& serverKey)
{
    const auto settings = document.getDocumentSettings();
    const QString stored = settings ? settings->getSignature() : QString();
    if (stored.isEmpty())
        return Signature::Unsigned;
    if (serverKey.isEmpty())
        return Signature::Invalid;
    const QByteArray expected = computeSignature(document, serverKey).toLatin1();
    const QByteArray found = stored.toLatin1();
    // Compared in time that does not depend on where they differ.
    if (expected.size() != found.size())
        return Signature::Invalid;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < expected.size(); ++i)
        difference |= static_cast<unsigned char>(expected[i] ^ found[i]);
    return difference == 0 ? Signature::Valid : Signature::Invalid;
}

bool serverKeyMatches(const clsDocument& document, const QString& companyKey)
{
    const auto settings = document.getDocumentSettings();
    if (!settings || !settings->hasServerKey())
        return true;
    return !companyKey.isEmpty() && settings->verifyServerKey(companyKey);
}

bool verifyDesignPassword(const clsDocument& document, const QString& path, QWidget* owner)
{
    const auto settings = document.getDocumentSettings();
    if (!settings || !settings->hasPassword())
        return true;
    // The document keeps only a digest of its password: the dialog checks
    // what is typed against the digest.
    return modDialogs::showVerifyPasswordDialog(
        path, [settings](const QString& typed) { return settings->verifyPassword(typed); }, owner);
}

void stampServerKey(clsDocument& document)
{
    const auto settings = document.getDocumentSettings();
    if (!settings)
        return;
    const auto policy = companyPolicy();
    const QString key = policy && policy->getSignWithServerKey() ? policy->getServerKey() : QString();
    settings->setServerKey(key);
    settings->setSignature(QString());
    if (!key.isEmpty())
        signDocument(document, key);
}

modDocumentFile::SaveOutcome writeDesign(clsDocument& document, const QString& path, rt::Message* why)
{
    auto outcome = modDocumentFile::SaveOutcome::NotWritten;
    // A refusal is told in the user's language already.
    QString refusal;
    // Print jobs here and on other stations take serial numbers in the
    // file: saving gives none of them back.
    // A design whose numbers another job holds past the wait is not saved,
    // and says why.
    clsSerialReservation::saveKeepingTakenNumbers(
        document, path,
        [&] {
            stampServerKey(document);
            outcome = modDocumentFile::writeDocument(document, path, why);
            return outcome == modDocumentFile::SaveOutcome::Saved;
        },
        &refusal);
    if (why && !refusal.isEmpty())
        *why = refusal;
    return outcome;
}

bool saveDesign(clsDocument& document, const QString& path)
{
    rt::Message why;
    const auto outcome = writeDesign(document, path, &why);
    // One sentence naming the file and why (a full disk, the file-size
    // limit), in the user's language; the file as it was stays.
    if (outcome == modDocumentFile::SaveOutcome::NotWritten)
        modCLShare::showMessage(modCLShare::localizedDescription(why), mb::OKOnly | mb::Exclamation, QString(), false);
    return outcome == modDocumentFile::SaveOutcome::Saved;
}

QStringList askOpenPaths(QWidget* owner, const QString& folder, const QString& title)
{
    QStringList paths;
    const QString shown = title.isEmpty() ? modDesignerMain::key::openDocumentTitle.toString() : title;
    if (auto files = modCommonDialog::browseForDesignFiles(folder, shown, owner, true))
        for (int32_t i = 1; i <= files->count(); ++i)
            paths << files->item(i);
    return paths;
}

bool saveDesignAsPicture(std::shared_ptr<clsDocument> document, const QString& path, QWidget* owner)
{
    // 0: cancelled, nothing to write; below it the dialog failed.
    const int dpi = modDialogs::showSaveDPIDialog(document, owner);
    if (dpi == 0)
        return true;
    if (dpi < 0)
        return false;
    // The copy draws, so the document on screen is never touched.
    auto copy = std::make_shared<clsDocument>();
    if (!copy->assignObject(*document))
        return false;
    // The picture is drawn as the window shows the design: with Live Data
    // on, its fields hold the current record of the document's own source.
    const bool liveData = modDefaults::getDefaultDrawMode() == 1;
    return exportPicture(renderDesign(copy, dpi, liveData ? document : nullptr), path, kJpegQuality);
}

void addToRecentFiles(const QString& path)
{
    if (auto user = modApp::getPrdUser())
        user->addFileToRecentFiles(QFileInfo(path).absoluteFilePath());
}

void removeFromRecentFiles(const QString& path)
{
    if (auto user = modApp::getPrdUser())
        user->removeFileFromRecentFiles(QFileInfo(path.trimmed()).absoluteFilePath());
}

void deleteTemporaryFiles() { modBasicFileOperations::deleteTemporaryFiles(); }

QImage renderDesign(std::shared_ptr<clsDocument> document, int dpi, const std::shared_ptr<clsDocument>& records)
{
    if (!document || dpi <= 0)
        return {};
    const auto bounds = document->getBoundingBox();
    if (!bounds || bounds->getWidth() <= 0 || bounds->getHeight() <= 0)
        return {};
    // Rounded half to even, as every size of a design is: 3375 mils at 300
    // dots per inch is 1012 dots.
    const auto dots = [dpi](int32_t mils) {
        return static_cast<int>(rt::roundHalfEven(mils * double(dpi) / 1000.0));
    };
    QImage image(dots(bounds->getWidth()), dots(bounds->getHeight()), QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    image.fill(Qt::white);
    image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    auto target = std::make_shared<clsDrawTarget>(&image);
    target->setScaleLeft(bounds->getX());
    target->setScaleTop(bounds->getY());
    target->setScaleWidth(bounds->getWidth());
    target->setScaleHeight(bounds->getHeight());
    clsDrawContext context;
    context.setDocument(document);
    if (records)
        modDocumentPreview::setLiveData(context, records);
    else
        context.setDrawMode(clsDrawContext::dmDesign);
    context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
    // The side the design is on: the back of a card is saved as its back.
    if (auto designs = clsCollDesigns::ofDocument(*document))
        if (auto design = designs->getCurrentDesign())
            context.getDesignContext().setDesignSide(design->getDesignSide());
    // The picture stands for the label: its barcodes are drawn as printed,
    // without the design view's data written over them.
    context.getDesignContext().setWriteBarcodeData(false);
    // Only what lies on the label's shape is drawn, as a print of it: the
    // corners of a round label and its punched holes stay white.
    QTransform toPixels;
    toPixels.scale(double(image.width()) / bounds->getWidth(), double(image.height()) / bounds->getHeight());
    toPixels.translate(-bounds->getX(), -bounds->getY());
    clsClipControl clip;
    clip.setClipRegion(target->hdc(), clsRegion(toPixels.map(modDocumentPreview::labelShape(document))),
                       clsRegion::rgnCopy);
    document->draw(context);
    clip.restoreClipRegion();
    target.reset();
    // Pictures of a design are written with 24 bits per pixel: no alpha.
    return image.convertToFormat(QImage::Format_RGB888);
}

bool exportPicture(const QImage& picture, const QString& path, int jpegQuality, QString* why)
{
    QString reason;
    const bool written = !picture.isNull() && modImageFiles::savePicture(picture, path, jpegQuality, &reason);
    if (!written && why)
        *why = picture.isNull() ? QStringLiteral("There is no picture to save.") : reason;
    return written;
}

} // namespace modDesignerFiles
