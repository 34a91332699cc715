/*
 * Runs the program's file pickers and returns the choice as paths, a file collection or a loaded
 * image. Designs, templates and images are chosen through a local clsCommonDialog, and
 * showOpenDialog connects such an object to the form. Plain open and save go through one shared
 * clsCommonDialogControl instead. The object being shown sits in a static slot, where the preview
 * painting finds it. The working directory links separate calls: a chosen file's folder can be
 * stored there and serve as a later call's start folder.
 */
#include "shell/filedialogs/modCommonDialog.h"

#include "core/files/modBasicFileOperations.h"
#include "platform/runtime/rtError.h"
#include "shell/filedialogs/clsCommonDialogControl.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "shell/filedialogs/modImagePreview.h"
#include "shell/startup/modShellUiHost.h"
#include "texts/modCLShare.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <exception>

namespace modCommonDialog {
namespace {

// Returns a reference to the pointer itself, so the same call reads the slot and sets it.
clsCommonDialog*& current()
{
    static clsCommonDialog* dialog = nullptr;
    return dialog;
}

// Clears the current-dialog slot however showOpenDialog leaves.
struct CurrentDialogScope {
    explicit CurrentDialogScope(clsCommonDialog* dialog) { current() = dialog; }
    ~CurrentDialogScope() { current() = nullptr; }
};

void rememberFolderOf(const QString& file)
{
    modShellUiHost::setWorkingDirectory(modBasicFileOperations::getDirectoryPath(file));
}

} // namespace

bool showOpenDialog(clsCommonDialog* object)
{
    if (!object)
        return false;
    // Declared before the form and so destroyed after it, which keeps the slot set for the form's
    // whole life. It must also come before the first paintDialogPreviews call, which returns at
    // once when the slot is null.
    CurrentDialogScope scope(object);
    frmCommonDialog dialog(object->getParentWindow(), true);
    dialog.setWindowTitle(object->getDialogTitle());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(object->isMultipleSelectionON() ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    const QString folder = modBasicFileOperations::toFileSystemPath(object->getInitialFilePathDir());
    if (!folder.isEmpty() && QDir(folder).exists())
        dialog.setDirectory(folder);
    dialog.setNameFilters(clsCommonDialog::toNameFilters(object->getFileFilterString()));
    dialog.resize(std::max(dialog.width(), 760), dialog.height());

    dialog.onOk = [object] { return object->okClicked(); };
    // changeSelection goes first because the painting reads the file name from the object, not
    // from the form. The local form can be captured by reference since the call comes from a timer
    // bound to that form.
    dialog.onSelectionChanged = [object, &dialog] {
        object->changeSelection();
        paintDialogPreviews(&dialog);
    };
    object->initializeDialog(&dialog);
    paintDialogPreviews(&dialog);
    // The result of exec is not used: whether a selection was made is asked of the object, after
    // destroyDialog.
    dialog.exec();
    object->destroyDialog();
    return object->isSelectionDone();
}

QString getDialogFolderPath(const frmCommonDialog* dialog)
{
    return dialog ? dialog->folderPath() : QString();
}

// Cuts only where a closing quote, white space and an opening quote meet. The text "a b.kvq"
// "c.kvq" gives two parts, which lose their remaining quotes and become a b.kvq and c.kvq. An
// unquoted a b.kvq has no such place and stays one name.
QStringList splitFileNameBox(const QString& text)
{
    static const QRegularExpression separator(QStringLiteral("\"\\s+\""));
    QStringList names;
    if (text.trimmed().isEmpty())
        return names;
    for (QString part : text.split(separator)) {
        part.remove(QLatin1Char('"'));
        part = part.trimmed();
        if (!part.isEmpty())
            names << part;
    }
    return names;
}

// Without withFolder the names come back as the box gives them. With it, a relative name is joined
// to the folder shown and an absolute one keeps its own folder. Whether the files exist is not
// checked here, and a null dialog gives an empty list.
QStringList getSelectedFiles(const frmCommonDialog* dialog, bool withFolder)
{
    QStringList files;
    if (!dialog)
        return files;
    const QString folder = getDialogFolderPath(dialog);
    for (const QString& name : splitFileNameBox(dialog->fileNameText())) {
        const QString onDisk = modBasicFileOperations::toFileSystemPath(name);
        if (!withFolder)
            files << name;
        else if (QDir::isAbsolutePath(onDisk))
            files << onDisk;
        else
            files << QDir(folder).filePath(onDisk);
    }
    return files;
}

void paintDialogPreviews(frmCommonDialog* dialog)
{
    clsCommonDialog* object = current();
    if (!dialog || !object)
        return;
    // Only a file chosen has a preview or a message: a folder, or a name
    // still being typed, leaves the area empty rather than "corrupt".
    const QString file = object->getFileName();
    const bool chosen = !file.isEmpty() && QFileInfo(file).isFile();
    modImagePreview::paintPictureInControl(dialog->picPreview,
                                           chosen ? modImagePreview::getPreviewPicture(file) : QImage(),
                                           object->getSelectedInvalidMessage(), chosen);
    if (object->showOriginalImage())
        modImagePreview::paintPictureInControl(dialog->picOriginal, object->getOriginalImage(),
                                               object->getOriginalInvalidMessage(), true);
}

// Created on first use and kept for the run, so what one call sets is still there for the next. A
// caller has to set again whatever must not carry over.
clsCommonDialogControl& getCommonDialogControl()
{
    static clsCommonDialogControl control;
    return control;
}

namespace {

// When the given folder and the working directory are both empty, InitDir keeps its value from the
// previous call.
void setInitDir(clsCommonDialogControl& control, const QString& initialFolder)
{
    if (!initialFolder.isEmpty())
        control.InitDir = initialFolder;
    else if (const QString folder = modShellUiHost::getWorkingDirectory(); !folder.isEmpty())
        control.InitDir = folder;
}

} // namespace

QString browseForFile(const QString& title, const QString& initialFolder, const QString& filter)
{
    try {
        clsCommonDialogControl& control = getCommonDialogControl();
        setInitDir(control, initialFolder);
        control.DialogTitle = title;
        control.Filter = filter;
        control.Flags = clsCommonDialogControl::flagFileMustExist | clsCommonDialogControl::flagHideReadOnly;
        // With CancelError off, Cancel leaves FileName as it was, so it is emptied here and an
        // empty name afterwards means nothing was chosen.
        control.FileName.clear();
        control.CancelError = false;
        control.ShowOpen();
        const QString chosen = control.FileName;
        if (chosen.isEmpty() || !modBasicFileOperations::doesFileExist(chosen))
            return QString();
        // A folder named by the caller leaves the working directory alone; it moves only when the
        // caller named none.
        if (initialFolder.isEmpty())
            rememberFolderOf(chosen);
        return chosen;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("modCommonDialog.browseForFile"), &e);
        return QString();
    }
}

// FileName cannot reveal a Cancel here, because it starts as the default name and keeps it.
// CancelError is therefore switched on, and the error that Cancel raises is tested after ShowSave.
QString browseForSaveAs(const QString& title, const QString& initialFolder, const QString& filter,
                        const QString& defaultFileName, const QString& defaultExtension)
{
    clsCommonDialogControl& control = getCommonDialogControl();
    try {
        setInitDir(control, initialFolder);
        control.DialogTitle = title;
        control.Filter = filter;
        control.FilterIndex = 1;
        // Added to a name typed without an extension, unless the chosen filter names exactly one
        // of its own: with kvq here and a *.bmp filter chosen, art becomes art.bmp.
        control.DefaultExt = defaultExtension;
        control.Flags = clsCommonDialogControl::flagOverwritePrompt | clsCommonDialogControl::flagHideReadOnly |
                        clsCommonDialogControl::flagNoReadOnlyReturn | clsCommonDialogControl::flagLongNames;
        control.FileName = defaultFileName;
        control.CancelError = true;
        // Only the dialog's own Cancel may answer below: an error an earlier
        // step left pending is not a cancelled dialog.
        rt::clearError();
        control.ShowSave();
        control.CancelError = false;
        if (rt::hasError()) {
            // Cancel arrives as the cancel error; it is no failure.
            rt::clearError();
            return QString();
        }
        const QString chosen = control.FileName;
        if (chosen.isEmpty())
            return QString();
        if (initialFolder.isEmpty())
            rememberFolderOf(chosen);
        return chosen;
    } catch (...) {
        // The control is fetched before the try so that its shared CancelError can be switched off
        // on this path too.
        control.CancelError = false;
        rt::clearError();
        return QString();
    }
}

// A blank or missing folder is replaced by the working directory rather than returned as it
// stands.
QString resolveInitialFolder(const QString& folder)
{
    namespace fo = modBasicFileOperations;
    const QString trimmed = fo::removeTrailingBackslash(folder.trimmed());
    if (trimmed.isEmpty() || !fo::doesDirectoryExist(trimmed))
        return fo::removeTrailingBackslash(modShellUiHost::getWorkingDirectory());
    return trimmed;
}

namespace {

// Null stands for both Cancel and failure, so callers must test the result before using it. The
// chosen file's folder is remembered even when the caller gave an initial folder, unlike in
// browseForFile.
std::shared_ptr<FileCollection> browseForDocuments(const QString& initialFolder, const QString& title,
                                                   QWidget* owner, bool multiple, bool templatesOnly)
{
    try {
        clsCommonDialog dialog;
        dialog.setDialogTitle(title);
        if (!templatesOnly)
            dialog.setOpenSaveButtonCaption(QStringLiteral("&Open"));
        dialog.setIsMultipleSelectionON(multiple);
        dialog.setInitialFilePathDir(resolveInitialFolder(initialFolder));
        dialog.setParentWindow(owner);
        dialog.setShowOriginalImage(false);
        if (templatesOnly)
            dialog.openTemplate();
        else
            dialog.OpenKVQ();
        const QString first = dialog.getFileName();
        if (first.isEmpty())
            return nullptr;
        rememberFolderOf(first);
        return dialog.getFileCollection();
    } catch (...) {
        rt::clearError();
        return nullptr;
    }
}

} // namespace

std::shared_ptr<FileCollection> browseForDesignFiles(const QString& initialFolder, const QString& title,
                                                     QWidget* owner, bool multipleSelection)
{
    return browseForDocuments(initialFolder, title, owner, multipleSelection, false);
}

std::shared_ptr<FileCollection> browseForTemplateFiles(const QString& initialFolder, QWidget* owner)
{
    return browseForDocuments(initialFolder, QStringLiteral("Import Template(s)"), owner, true, true);
}

// The result starts as the current path and is replaced only when a file was chosen. Cancel or an
// exception thus returns the old path, and an empty text is no test for Cancel.
QString browseForImage(const QString& currentImagePath, const QImage& currentPicture, const QString& initialFolder,
                       QWidget* owner)
{
    QString result = currentImagePath;
    try {
        clsCommonDialog dialog;
        dialog.setDialogTitle(QStringLiteral("Select Image..."));
        dialog.setInitialFilePathDir(resolveInitialFolder(initialFolder));
        dialog.setParentWindow(owner);
        if (!currentImagePath.trimmed().isEmpty()) {
            dialog.setShowOriginalImage(true);
            // This message stays for a path with no file behind it, where no original image is
            // set. It gives way to the other one only when the file exists but yields no picture.
            dialog.setOriginalInvalidMessage(QStringLiteral("Invalid file path"));
            if (modBasicFileOperations::doesFileExist(currentImagePath)) {
                const QImage picture = modImagePreview::loadPictureFile(currentImagePath);
                if (picture.isNull())
                    dialog.setOriginalInvalidMessage(QStringLiteral("Invalid or corrupt format"));
                dialog.setOriginalImage(picture);
            }
        } else if (!currentPicture.isNull()) {
            dialog.setShowOriginalImage(true);
            dialog.setOriginalInvalidMessage(QStringLiteral("Invalid file path"));
            dialog.setOriginalImage(currentPicture);
        } else {
            dialog.setShowOriginalImage(false);
        }
        dialog.OpenImage();
        const QString chosen = dialog.getFileName();
        if (!chosen.isEmpty()) {
            rememberFolderOf(chosen);
            result = chosen;
        }
    } catch (...) {
        rt::clearError();
        return currentImagePath;
    }
    return result;
}

QString browseAndObtainImagePath(const QString& currentImagePath, const QImage& currentPicture,
                                 const QString& initialFolder, QWidget* owner)
{
    try {
        return browseForImage(currentImagePath, currentPicture, initialFolder, owner);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("browseAndObtainImagePath"), &e);
        return QString();
    }
}

QImage browseAndLoadImage(const QString& currentImagePath, const QImage& currentPicture, const QString& initialFolder,
                          QWidget* owner, QString& chosenPath)
{
    try {
        chosenPath = browseForImage(currentImagePath, currentPicture, initialFolder, owner);
        if (chosenPath.isEmpty())
            return currentPicture;
        return modImagePreview::loadPictureFile(chosenPath);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("browseAndLoadImage"), &e);
        return QImage();
    }
}

} // namespace modCommonDialog
