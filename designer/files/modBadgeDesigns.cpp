#include "designer/files/modBadgeDesigns.h"

#include "core/container/clsCompressedString.h"
#include "core/container/modCompressedString.h"
#include "core/container/modCompression.h"
#include "core/files/modRegularFile.h"
#include "core/files/modFilePathsCommon.h"
#include "designer/files/modDesignerFiles.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "document/modDocumentFile.h"
#include "shell/databases/clsAdminAccUser.h"
#include "shell/startup/clsAppStartup.h"
#include "shell/startup/frmLaunchProcess.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modAppStartupFile.h"
#include "shell/startup/modLoginToken.h"
#include "texts/modCaptionsCommon.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modMSGFile.h"
#include "texts/modMessages.h"
#include "texts/modL10.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/startup/modProductLabelCommon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace modBadgeDesigns {

QString cardProgramPath()
{
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("tessary"));
    if (QFileInfo(beside).isExecutable())
        return beside;
    const QString inBuild =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../tessary/tessary"));
    if (QFileInfo(inBuild).isExecutable())
        return QFileInfo(inBuild).canonicalFilePath();
    return QStandardPaths::findExecutable(QStringLiteral("tessary"));
}

std::shared_ptr<clsDocument> newDesign()
{
    auto design = std::make_shared<clsDocument>();
    if (const auto page = design->getPageSettings()) {
        page->getTemplateInfo()->setPageWidth(page->getDocumentWidth());
        page->getTemplateInfo()->setPageHeight(page->getDocumentHeight());
    }
    return design;
}

bool editBadgeDesign(clsDocument& document, int32_t designMode, QWidget* owner, const QString& program)
{
    if (!modFilePathsCommon::ensureTempFolder())
        return false;
    QTemporaryFile designFile(QDir(modFilePathsCommon::getTempFolder()).filePath(QStringLiteral("kvqXXXXXX.kvq")));
    if (!designFile.open())
        return false;
    designFile.close();
    const QString designPath = designFile.fileName();
    if (!modDocumentFile::saveDocument(document, designPath))
        return false;
    QFile::setPermissions(designPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    // The child logs this user in with a one-time token, never a password.
    clsAppStartup record;
    if (const auto user = modApp::getAdminAccUser(); user && !user->isBlank()) {
        record.setUserName(user->getUserName());
        record.setLoginToken(modLoginToken::issue(user->getUserName()));
        record.setAutoLogin(!record.getLoginToken().isEmpty());
    }
    record.setPassword(QString());
    record.setAppDesignMode(designMode);
    const QString startupPath = modAppStartupFile::writeStartupFile(record);
    if (startupPath.isEmpty())
        return false;
    if (const auto prds = modApp::getAppPrds())
        prds->savePrds();

    frmLaunchProcess launch(owner);
    launch.initialize(program, {modAppStartupFile::kStartupOption, startupPath, designPath},
                      modCaptionsCommon::getCaptionEditingDesign(), modCaptionsCommon::getMessageCloseToReturn());
    launch.exec();
    // A start-up file the child never read is not left behind.
    QFile::remove(startupPath);
    if (!launch.isLaunchDone() || launch.getExitCode() < 0) {
        // Named as the user knows the program, wherever it was looked for.
        modMessages::showLaunchFailedMessage(modProductLabelCommon::getCardProgramName());
        return false;
    }
    if (const auto prds = modApp::getAppPrds())
        prds->loadPrds();
    // The edited design is swapped in only when it reads back whole.
    clsDocument edited;
    if (!modDocumentFile::openDocument(edited, designPath) || edited.isDamaged())
        return false;
    edited.setFilePath(QString());
    return document.assignObject(edited);
}

bool exportDesignFile(const clsDocument& document, QWidget*, const std::function<QString()>& askPath)
{
    const auto ask = [&]() -> QString {
        if (askPath)
            return askPath();
        const QString filter =
            modProductLabelCommon::getDesignFileFilterDescription() + QStringLiteral(" (*.kvq)|*.kvq");
        return modCommonDialog::browseForSaveAs(modL10::tr(QStringLiteral("Export Design...")), QString(), filter,
                                                QStringLiteral("My Design"), QStringLiteral("kvq"));
    };
    for (;;) {
        const QString path = ask();
        if (path.isEmpty())
            return false;
        const QFileInfo target(path);
        // The owner's write permission is the file's read-only mark; a save
        // through the folder would replace the file whatever it says.
        if (target.exists() && !(target.permissions() & QFileDevice::WriteOwner)) {
            modMSGFile::showReadOnlyFileMessage(path);
            continue;
        }
        if (!target.absoluteDir().exists()) {
            modMSGFile::showErrorSavingFileMessage(path);
            continue;
        }
        // Written whole into the target's folder, then put in its place.
        return modDocumentFile::saveDocument(document, path);
    }
}

namespace {

// The design the bytes hold; none when they hold no readable design or its
// access check refuses it. notADesign is set where nothing said why yet:
// bytes that hold no text, or a design that lost parts of itself (a text
// the document cannot read at all has reported itself).
// A file's name, when the bytes were read from one, is what a text that is
// no design is refused with.
std::shared_ptr<clsDocument> designFromBytes(const QByteArray& bytes, QWidget* owner, bool* notADesign,
                                             const QString& path = QString())
{
    // Packed data that is damaged is told here, naming the file it came
    // from, not as packed data.
    clsCompressedString packed;
    const bool ok = packed.readFromBuffer(bytes, true);
    const QString text = ok ? packed.getUncompressedString() : QString();
    if (!ok && !path.isEmpty()) {
        modRegularFile::reportDamaged(path);
        return nullptr;
    }
    if (!ok || text.isEmpty()) {
        *notADesign = true;
        return nullptr;
    }
    auto document = std::make_shared<clsDocument>();
    document->setFilePath(path);
    const bool read = document->readObject(text);
    // The design goes on as a badge's, kept in the company file, not as
    // the file it came from.
    document->setFilePath(QString());
    if (!read)
        return nullptr;
    if (document->isDamaged()) {
        *notADesign = true;
        return nullptr;
    }
    if (!modDesignerFiles::verifyDocumentAccess(*document, QString(), owner))
        return nullptr;
    return document;
}

} // namespace

std::shared_ptr<clsDocument> readDocumentFromBytes(const QByteArray& bytes, QWidget* owner)
{
    bool notADesign = false;
    return designFromBytes(bytes, owner, &notADesign);
}

std::shared_ptr<clsDocument> readChosenDesignFile(const QString& path, QWidget* owner)
{
    QByteArray bytes;
    const modRegularFile::Status status = modRegularFile::read(path, modCompression::kMaxUncompressedLength, bytes);
    if (status == modRegularFile::Status::NotRegular || status == modRegularFile::Status::TooLarge) {
        modRegularFile::report(status, path, modCompression::kMaxUncompressedLength);
        return nullptr;
    }
    if (status != modRegularFile::Status::Opened) {
        modCaptionsCommon::showSelectValidDesignMessage();
        return nullptr;
    }
    // A file that holds no design, or one that lost parts of itself, is
    // refused with its name, not passed over in silence.
    bool notADesign = false;
    auto document = designFromBytes(bytes, owner, &notADesign, path);
    if (notADesign)
        modMSGFile::showErrorOpeningDocumentMessage(QDir::toNativeSeparators(path));
    return document;
}

} // namespace modBadgeDesigns
