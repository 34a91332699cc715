// The designer main window's file commands: opening designs, templates and
// samples, saving a design (or a picture of it) under the name the save
// dialog accepts, and the recent files of the File menu.
#include "designer/main/frmMain.h"

#include "core/files/modBasicFileOperations.h"
#include "core/files/modFilePathsCommon.h"
#include "designer/files/modFileSave.h"
#include "core/helpers/clsMousePointer.h"
#include "platform/runtime/rtError.h"
#include "shell/filedialogs/clsCommonDialogControl.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "shell/startup/modShellUiHost.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/files/clsFileProgress.h"
#include "designer/files/modDesignerFiles.h"
#include "document/clsTemplateInfo.h"
#include "designer/main/infDesignerHost.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modFilePathsProgram.h"
#include "texts/modCLShare.h"
#include "texts/modCatalogue.h"
#include "texts/modMSGFile.h"
#include "texts/modMSGFileKeys.h"
#include "texts/modPrintTextsKeys.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modDesignerMainKeys.h"
#include "texts/modServices.h"

#include <QAction>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>
#include <cmath>

using modServices::Service;

namespace {

QString escapeAmpersands(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

} // namespace

bool frmMain::mayDesign()
{
    auto* host = Service<infDesignerHost>::find();
    if (!host || host->loggedInUserRights().design)
        return true;
    modCaptionsCommon::showDesignInterfaceInaccessibleMessage(host->loggedInUserName());
    return false;
}

frmOUDoc* frmMain::openFile(const QString& path)
{
    if (!mayDesign())
        return nullptr;
    const QString suffix = QFileInfo(path.trimmed()).suffix().toLower();
    if (path.trimmed().isEmpty())
        return nullptr;
    if (suffix == QLatin1String("kvr"))
        return openTemplateFile(path.trimmed());
    if (suffix != QLatin1String("kvq")) {
        modMSGFile::showUnknownFileFormatMessage(path);
        return nullptr;
    }
    if (!QFileInfo(path.trimmed()).isFile()) {
        modMSGFile::showFileNotFoundMessage(path.trimmed());
        return nullptr;
    }
    const QString wanted = QFileInfo(path).absoluteFilePath();
    for (QMdiSubWindow* sub : m_mdi->subWindowList())
        if (auto* w = qobject_cast<frmOUDoc*>(sub->widget());
            w && QFileInfo(w->getDocumentData()->getFilePath()).absoluteFilePath() == wanted) {
            m_mdi->setActiveSubWindow(sub);
            return w;
        }
    // The bar and the wait cursor go on every way out.
    clsFileProgress progress(pbFile, m_fileProgress, 9);
    clsMousePointer pointer;
    pointer.showWaitingState();
    progress.advance();
    clsDocument document;
    const bool read = modDocumentFile::openDocument(document, path);
    // The server key's message and the password are asked under the
    // normal pointer.
    pointer.restorePreviousState();
    if (!read || !modDesignerFiles::verifyDocumentAccess(document, path, this))
        return nullptr;
    pointer.showWaitingState();
    progress.advance();
    frmOUDoc* w = addDocumentWindow(document, false);
    if (!w)
        return nullptr;
    // The window took the document, was shown and fitted its page.
    for (int i = 0; i < 5; ++i)
        progress.advance();
    modDesignerFiles::addToRecentFiles(path);
    refreshRecentFilesList();
    progress.advance();
    // The designer's controls were refreshed for the window with the list.
    progress.advance();
    return w;
}

frmOUDoc* frmMain::openTemplateFile(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        modMSGFile::showFileNotFoundMessage(path);
        return nullptr;
    }
    clsFileProgress progress(pbFile, m_fileProgress, 5);
    clsMousePointer pointer;
    pointer.showWaitingState();
    progress.advance();
    auto stock = std::make_shared<clsTemplateInfo>();
    clsDocument document;
    if (!stock->readFromFile(path) || !modDesignerFiles::makeBlankCard(document)) {
        pointer.restorePreviousState();
        modMSGFile::showCouldNotOpenFileMessage(path);
        return nullptr;
    }
    progress.advance();
    // A new, untitled design on the template's stock, named after its
    // product; the template itself is no recent file.
    document.getPageSettings()->setTemplateInfo(stock);
    document.setCaption(stock->getProductName());
    frmOUDoc* w = addDocumentWindow(document, true);
    if (w)
        for (int i = 0; i < 3; ++i)
            progress.advance();
    return w;
}

bool frmMain::openExistingDocument(const QString& folder, const QString& title)
{
    if (!mayDesign())
        return false;
    bool opened = false;
    QString failures;
    for (const QString& path : modDesignerFiles::askOpenPaths(this, folder, title)) {
        if (openFile(path))
            opened = true;
        else
            failures += QStringLiteral("\r\n") + path;
    }
    // The files that did not open, listed together in one message.
    if (!failures.trimmed().isEmpty())
        modMSGFile::showUnableToOpenDocumentsMessage(failures);
    return opened;
}

bool frmMain::openSampleDocuments()
{
    if (!mayDesign())
        return false;
    bool opened = false;
    QString failures;
    const QStringList paths = modDesignerFiles::askOpenPaths(
        this, modFilePathsCommon::getSampleDesignsFolder(), modDesignerMain::key::openSampleTitle.toString());
    for (const QString& path : paths) {
        clsDocument document;
        if (!QFileInfo(path).isFile()) {
            modMSGFile::showFileNotFoundMessage(path);
            failures += QStringLiteral("\r\n") + path;
            continue;
        }
        // The sample opens as a design file does: the file bar runs and
        // the wait pointer shows until its window is there.
        clsFileProgress progress(pbFile, m_fileProgress, 9);
        clsMousePointer pointer;
        pointer.showWaitingState();
        progress.advance();
        const bool read = modDocumentFile::openDocument(document, path);
        pointer.restorePreviousState();
        if (!read || !modDesignerFiles::verifyDocumentAccess(document, path, this)) {
            failures += QStringLiteral("\r\n") + path;
            continue;
        }
        pointer.showWaitingState();
        progress.advance();
        document.setFilePath(QString());
        document.setCaption(QFileInfo(path).completeBaseName());
        const bool shown = addDocumentWindow(document, true) != nullptr;
        for (int i = 0; shown && i < 7; ++i)
            progress.advance();
        opened = shown || opened;
    }
    if (!failures.trimmed().isEmpty())
        modMSGFile::showUnableToOpenDocumentsMessage(failures);
    refreshUIControls();
    return opened;
}

bool frmMain::isFileOpenInOtherWindow(const QString& path, const frmOUDoc* window) const
{
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        auto* w = qobject_cast<frmOUDoc*>(sub->widget());
        if (!w || w == window || !w->getDocumentData())
            continue;
        const QString held = w->getDocumentData()->getFilePath();
        if (!held.isEmpty() && held.compare(path, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString frmMain::askSavePath(frmOUDoc& window, int32_t type, const QString& currentPath)
{
    namespace fo = modBasicFileOperations;
    clsCommonDialogControl& dialog = modCommonDialog::getCommonDialogControl();
    // The dialog starts in the working directory, or in the folder of a
    // name just refused as read-only or as open in another window.
    QString startIn = fo::isFileReadOnly(currentPath) ? fo::removeTrailingBackslash(fo::getDirectoryPath(currentPath))
                                                      : QString();
    for (;;) {
        modFileSave::prepareSaveDialog(dialog, type);
        if (!startIn.isEmpty())
            dialog.InitDir = startIn;
        dialog.Owner = this;
        rt::clearError();
        dialog.ShowSave();
        dialog.Owner = nullptr;
        dialog.DefaultExt.clear();
        dialog.CancelError = false;
        if (rt::hasError()) {
            rt::clearError();
            return QString();
        }
        const QString chosen = modFileSave::addSaveTypeExtension(type, dialog.FilterIndex, dialog.FileName);
        if (chosen.isEmpty())
            return QString();
        const QString folder = fo::removeTrailingBackslash(fo::getDirectoryPath(chosen));
        startIn.clear();
        if (fo::isFileReadOnly(chosen)) {
            modMSGFile::showReadOnlyFileMessage(chosen);
            startIn = folder;
        } else if (!fo::doesDirectoryExist(folder)) {
            modMSGFile::showErrorSavingFileMessage(chosen);
        } else if (isFileOpenInOtherWindow(chosen, &window)) {
            // The other window's design would be overwritten under it.
            modMSGFile::showFileOpenInThisProgramMessage(chosen);
            startIn = folder;
        } else {
            return chosen;
        }
    }
}

bool frmMain::fileSaveRoutine(frmOUDoc* window, int32_t type)
{
    namespace fo = modBasicFileOperations;
    if (!window)
        return false;
    try {
        DocumentPtr document = window->getDocumentData();
        const QString current = document->getFilePath();
        const bool readOnly = !current.isEmpty() && fo::isFileReadOnly(current);
        if (readOnly)
            modMSGFile::showReadOnlyFileMessage(current);
        if (window->isNewDocument() || type == modFileSave::sdtDesignOrPicture || readOnly || current.isEmpty()) {
            const QString path = askSavePath(*window, type, current);
            if (path.isEmpty())
                return false;
            if (fo::getFileExtension(path) == QLatin1String("kvq")) {
                if (!saveKVQFile(*window, path))
                    return false;
            } else if (!modDesignerFiles::saveDesignAsPicture(document, path, this)) {
                // A picture is an export: the document keeps its own file
                // and its marks.
                modMSGFile::showAccessDeniedSavingMessage(path);
                return false;
            }
            modShellUiHost::setWorkingDirectory(fo::removeTrailingBackslash(fo::getDirectoryPath(path)));
        } else if (!saveKVQFile(*window, current)) {
            return false;
        }
        refreshUIControls();
        return true;
    } catch (const std::exception& e) {
        modCommonDialog::getCommonDialogControl().CancelError = false;
        modCLShare::reportCaught(QStringLiteral("fileSaveRoutine"), &e);
        return false;
    }
}

bool frmMain::saveKVQFile(frmOUDoc& window, const QString& path)
{
    DocumentPtr document = window.getDocumentData();
    clsFileProgress progress(pbFile, m_fileProgress, 5);
    clsMousePointer pointer;
    pointer.showWaitingState();
    // The design is written whole before it replaces the file; a failed
    // write leaves the file as it was and tells the user it cannot be saved.
    rt::Message why;
    const auto outcome = modDesignerFiles::writeDesign(*document, path, &why);
    pointer.restorePreviousState();
    // A write the disk could not take (full, or past the file-size limit)
    // says so in the user's language; any other says the file cannot be
    // written there.
    if (outcome == modDocumentFile::SaveOutcome::NotWritten) {
        const QString cause = modBasicFileOperations::lastWriteCause();
        const bool diskFull = cause == modCatalogue::text(modPrintTexts::key::causeDiskFull)
                              || cause == modCatalogue::text(modPrintTexts::key::causeFileTooLarge);
        if (!diskFull)
            modMSGFile::showAccessDeniedSavingMessage(path);
        else
            modCLShare::showMessage(modCLShare::localizedDescription(why), mb::OKOnly | mb::Exclamation,
                                    modCatalogue::text(modMSGFile::key::titleErrorSavingFile), false);
    }
    if (outcome != modDocumentFile::SaveOutcome::Saved)
        return false;
    // Signed, written whole and put in the file's place.
    for (int i = 0; i < 4; ++i)
        progress.advance();
    document->setFilePath(path);
    window.setWindowTitle(document->getCaption());
    window.setNewDocument(false);
    window.markSaved();
    modDesignerFiles::addToRecentFiles(path);
    refreshRecentFilesList();
    progress.advance();
    return true;
}

bool frmMain::closeAllDocumentWindows()
{
    for (QMdiSubWindow* sub : m_mdi->subWindowList()) {
        m_mdi->setActiveSubWindow(sub);
        if (!sub->close())
            return false;
    }
    return true;
}

void frmMain::refreshRecentFilesList()
{
    QStringList files;
    if (auto user = modApp::getPrdUser())
        files = user->getRecentFiles();
    for (int i = 0; i < 3; ++i) {
        QAction* entry = m_actions.value(QStringLiteral("mnuFilesRecent%1").arg(i));
        const bool shown = i < files.size() && !files[i].isEmpty();
        entry->setVisible(shown);
        entry->setText(shown ? escapeAmpersands(files[i]) : QString());
    }
    refreshUIControls();
}
