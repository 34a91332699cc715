#include "shell/filedialogs/clsCommonDialogControl.h"

#include "core/files/modBasicFileOperations.h"
#include "platform/runtime/rtError.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modMSGFile.h"
#include "texts/modL10.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QStandardPaths>

namespace {

QStringList pipeFilterToNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!pattern.trimmed().isEmpty())
                patterns << pattern.trimmed();
        // A description that shows its patterns already ("BMP File (*.bmp)")
        // shows them once.
        QString description = parts[i].trimmed();
        if (const qsizetype open = description.lastIndexOf(QLatin1Char('('));
            open > 0 && description.endsWith(QLatin1Char(')')))
            description = description.left(open).trimmed();
        filters << description + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

// A folder that exists and that the user may write in; one marked
// read-only counts as not (the owner's write permission is that mark).
bool isWritableFolder(const QString& folder)
{
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable() && !modBasicFileOperations::isFileReadOnly(folder);
}

QString documentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// The extension of the filter entry (0-based) when its patterns name exactly
// one "*.ext", else empty.
QString filterExtension(const QString& filter, qsizetype entry)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    if (2 * entry + 1 >= parts.size())
        return QString();
    const QStringList patterns = parts[2 * entry + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (patterns.size() != 1)
        return QString();
    const QString pattern = patterns.front().trimmed();
    const QString extension = pattern.startsWith(QLatin1String("*.")) ? pattern.mid(2) : QString();
    if (extension.contains(QLatin1Char('*')) || extension.contains(QLatin1Char('?')))
        return QString();
    return extension;
}

} // namespace

void clsCommonDialogControl::ShowOpen()
{
    show(false);
}

void clsCommonDialogControl::ShowSave()
{
    show(true);
}

void clsCommonDialogControl::show(bool save)
{
    frmCommonDialog dialog(Owner, false);
    dialog.setWindowTitle(DialogTitle);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(!save && (Flags & flagFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QString initDir = modBasicFileOperations::toFileSystemPath(InitDir);
    QString fileName = modBasicFileOperations::toFileSystemPath(FileName);
    if (save) {
        // A save starts where the user can write: a folder they cannot (a
        // shipped sample's, in a packaged install) gives way to their
        // documents folder, and a name given with its folder keeps its name.
        const QString start = !initDir.isEmpty() && QFileInfo(initDir).isDir() ? initDir : QDir::currentPath();
        if (!isWritableFolder(start))
            initDir = documentsFolder();
        if (const QFileInfo named(fileName); !fileName.isEmpty() && named.isAbsolute() && !isWritableFolder(named.path()))
            fileName = named.fileName();
    }
    if (!initDir.isEmpty() && QFileInfo(initDir).isDir())
        dialog.setDirectory(initDir);
    const QStringList filters = pipeFilterToNameFilters(Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        if (FilterIndex >= 1 && FilterIndex <= filters.size())
            dialog.selectNameFilter(filters.at(FilterIndex - 1));
    }
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);

    QString chosen;
    int32_t chosenFilter = FilterIndex;
    const QString title = DialogTitle;
    const QString defaultExt = DefaultExt;
    const int32_t flags = Flags;
    dialog.onOk = [&] {
        QString name = dialog.fileNameText().trimmed();
        name.remove(QLatin1Char('"'));
        if (name.isEmpty())
            return false;
        const QString onDisk = modBasicFileOperations::toFileSystemPath(name);
        QString path = QDir::isAbsolutePath(onDisk) ? onDisk : QDir(dialog.folderPath()).filePath(onDisk);
        // A name typed without extension takes the chosen filter's one when
        // that filter names one kind of file, else the default extension.
        // The dialog may name the chosen filter without its patterns.
        const QString selected = dialog.selectedNameFilter();
        qsizetype filter = filters.indexOf(selected);
        for (qsizetype i = 0; filter < 0 && i < filters.size(); ++i)
            if (filters[i].startsWith(selected + QStringLiteral(" (")))
                filter = i;
        chosenFilter = filter >= 0 ? static_cast<int32_t>(filter) + 1 : chosenFilter;
        if (save && !defaultExt.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
            const QString own = filter >= 0 ? filterExtension(Filter, filter) : QString();
            path += QLatin1Char('.') + (own.isEmpty() ? defaultExt : own);
        }
        const bool exists = QFileInfo(path).isFile();
        if ((flags & flagFileMustExist) && !exists) {
            modMSGFile::showFileNotFoundInDialogMessage(path, title);
            return false;
        }
        if (save && (flags & flagOverwritePrompt) && exists) {
            if (!modMSGFile::confirmReplaceExistingFile(path, title))
                return false;
        }
        chosen = path;
        return true;
    };

    if (dialog.exec() == QDialog::Accepted) {
        FileName = chosen;
        FilterIndex = chosenFilter;
    } else if (CancelError) {
        rt::raise(rt::errDialogCancelled, QStringLiteral("Cancel was selected."));
    }
}
