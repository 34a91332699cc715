/*
 * Lets the user pick a folder in Qt's own dialog and hands back its path with native separators.
 * The start path is first resolved to a folder, then converted to a file system path, and is
 * applied only if that folder exists.
 */
#include "shell/filedialogs/modBrowse.h"

#include "core/files/modBasicFileOperations.h"
#include "shell/startup/modShellUiHost.h"

#include <QDir>
#include <QFileDialog>

namespace modBrowse {

// Tries the cases in order: empty, existing file, existing folder. A path that matches none comes
// back unchanged, and browseForFolder then sets no directory for it.
QString resolveStartFolder(const QString& startPath)
{
    namespace fo = modBasicFileOperations;
    if (startPath.isEmpty())
        return fo::removeTrailingBackslash(modShellUiHost::getWorkingDirectory());
    if (fo::doesFileExist(startPath))
        return fo::removeTrailingBackslash(fo::getDirectoryPath(startPath));
    const QString folder = fo::removeTrailingBackslash(startPath);
    if (fo::doesDirectoryExist(folder))
        return folder;
    return startPath;
}

QString browseForFolder(const QString& startPath, QWidget* owner, const QString& title)
{
    try {
        QFileDialog dialog(owner, title);
        dialog.setObjectName(QStringLiteral("frmBrowseForFolder"));
        dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        const QString start = resolveStartFolder(startPath);
        const QString onDisk = modBasicFileOperations::toFileSystemPath(start);
        // A start folder that does not exist leaves the browser on its default.
        if (!onDisk.isEmpty() && QDir(onDisk).exists())
            dialog.setDirectory(onDisk);
        if (dialog.exec() != QDialog::Accepted)
            return QString();
        const QStringList chosen = dialog.selectedFiles();
        return chosen.isEmpty() ? QString() : QDir::toNativeSeparators(chosen.first());
    } catch (...) {
        // An exception gives the same empty text as Cancel, so callers cannot tell the two apart.
        return QString();
    }
}

} // namespace modBrowse
