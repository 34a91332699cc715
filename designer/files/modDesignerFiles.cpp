#include "designer/files/modDesignerFiles.h"

#include "designer/files/frmSaveDPI.h"

#include "core/files/modBasicFileOperations.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsDocumentSettings.h"
#include "document/clsLayer.h"
#include "document/modDocumentFile.h"
#include "graphics/clsBoundingBox.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsSecurityPolicy.h"
#include "shell/startup/frmVerifyPassword.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modProductLabelCommon.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modMessages.h"
#include "texts/modL10.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <cmath>

namespace modDesignerFiles {
namespace {

constexpr int kDefaultPictureResolution = 300;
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
    const auto global = std::dynamic_pointer_cast<clsAdminPrdGlobal>(modApp::getPrdGlobal());
    return global ? global->getSecurityPolicy() : nullptr;
}

void tell(const QString& text, const QVariantList& args = {})
{
    modCLShare::showMessage(text, mb::OKOnly | mb::Exclamation, QString(), true, args);
}

} // namespace

bool makeBlankCard(clsDocument& document)
{
    auto designs = std::dynamic_pointer_cast<clsCollDesigns>(document.getDesigns());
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

bool verifyDocumentAccess(const clsDocument& document, const QString& path, QWidget* owner)
{
    if (!serverKeyMatches(document, companyPolicy() ? companyPolicy()->getServerKey() : QString())) {
        modMessages::showServerKeyAuthenticationFailedMessage();
        return false;
    }
    return verifyDesignPassword(document, path, owner);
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
    // The document keeps only a digest of its password: the dialog's own
    // comparison is replaced by the digest's.
    frmVerifyPassword dialog(owner);
    dialog.setFilePath(path);
    QObject::disconnect(dialog.cmdOk, nullptr, &dialog, nullptr);
    bool entered = false;
    QObject::connect(dialog.cmdOk, &QPushButton::clicked, &dialog, [&] {
        if (settings->verifyPassword(dialog.txtPassword->text())) {
            entered = true;
            dialog.accept();
            return;
        }
        modCaptionsCommon::showIncorrectDocumentPasswordMessage(path);
        dialog.txtPassword->selectAll();
        dialog.txtPassword->setFocus();
    });
    dialog.exec();
    return entered;
}

void stampServerKey(clsDocument& document)
{
    const auto settings = document.getDocumentSettings();
    if (!settings)
        return;
    const auto policy = companyPolicy();
    settings->setServerKey(policy && policy->getSignWithServerKey() ? policy->getServerKey() : QString());
}

bool saveDesign(clsDocument& document, const QString& path)
{
    stampServerKey(document);
    return modDocumentFile::saveDocument(document, path);
}

QStringList askOpenPaths(QWidget* owner)
{
    QStringList paths;
    if (auto files = modCommonDialog::browseForDesignFiles(QString(), QString(), owner, true))
        for (int32_t i = 1; i <= files->count(); ++i)
            paths << files->item(i);
    return paths;
}

QString askSaveAsPath(QWidget*, const QString& suggestion)
{
    const QString filter = modProductLabelCommon::getDesignFileFilterDescription() + QStringLiteral(" (*.kvq)|*.kvq|") +
        modL10::tr(QStringLiteral("PNG Image")) + QStringLiteral(" (*.png)|*.png|") +
        modL10::tr(QStringLiteral("JPEG Image")) + QStringLiteral(" (*.jpg)|*.jpg|") +
        modL10::tr(QStringLiteral("Bitmap Image")) + QStringLiteral(" (*.bmp)|*.bmp|") +
        modL10::tr(QStringLiteral("TIFF Image")) + QStringLiteral(" (*.tif)|*.tif");
    return modCommonDialog::browseForSaveAs(modL10::tr(QStringLiteral("Save As")), QString(), filter,
                                            QFileInfo(suggestion).completeBaseName(), QStringLiteral("kvq"));
}

bool isPicturePath(const QString& path)
{
    static const QStringList kinds = {QStringLiteral("bmp"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                      QStringLiteral("png"), QStringLiteral("tif"), QStringLiteral("tiff")};
    return kinds.contains(QFileInfo(path).suffix().toLower());
}

bool saveDesignAsPicture(std::shared_ptr<clsDocument> document, const QString& path, QWidget* owner)
{
    const int dpi = frmSaveDPI::askResolution(owner, kDefaultPictureResolution);
    if (dpi <= 0)
        return true;
    // The copy draws, so the document on screen is never touched.
    auto copy = std::make_shared<clsDocument>();
    if (!copy->assignObject(*document))
        return false;
    return exportPicture(renderDesign(copy, dpi), path, kJpegQuality);
}

void addToRecentFiles(const QString& path)
{
    if (auto user = std::dynamic_pointer_cast<clsAdminPrdUser>(modApp::getPrdUser()))
        user->addFileToRecentFiles(QFileInfo(path).absoluteFilePath());
}

void deleteTemporaryFiles() { modBasicFileOperations::deleteTemporaryFiles(); }

QImage renderDesign(std::shared_ptr<clsDocument> document, int dpi)
{
    if (!document || dpi <= 0)
        return {};
    const auto bounds = document->getBoundingBox();
    if (!bounds || bounds->getWidth() <= 0 || bounds->getHeight() <= 0)
        return {};
    const auto dots = [dpi](int32_t mils) { return static_cast<int>(std::lround(mils * double(dpi) / 1000.0)); };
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
    context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
    document->draw(context);
    target.reset();
    return image;
}

bool exportPicture(const QImage& picture, const QString& path, int jpegQuality)
{
    if (picture.isNull()) {
        tell(QStringLiteral("There is no picture to save."));
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        tell(QStringLiteral("The file \"{%s}\" could not be written: {%s}"), {path, file.errorString()});
        return false;
    }
    QImageWriter writer(&file, QFileInfo(path).suffix().toLower().toLatin1());
    writer.setQuality(std::clamp(jpegQuality, 1, 100));
    if (!writer.write(picture) || !file.commit()) {
        const QString reason = writer.error() != QImageWriter::UnknownError ? writer.errorString() : file.errorString();
        file.cancelWriting();
        tell(QStringLiteral("The file \"{%s}\" could not be written: {%s}"), {path, reason});
        return false;
    }
    return true;
}

} // namespace modDesignerFiles
