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
        filters << parts[i].trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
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
    const QString initDir = modBasicFileOperations::toFileSystemPath(InitDir);
    if (!initDir.isEmpty() && QFileInfo(initDir).isDir())
        dialog.setDirectory(initDir);
    const QStringList filters = pipeFilterToNameFilters(Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        if (FilterIndex >= 1 && FilterIndex <= filters.size())
            dialog.selectNameFilter(filters.at(FilterIndex - 1));
    }
    if (!FileName.isEmpty())
        dialog.selectFile(modBasicFileOperations::toFileSystemPath(FileName));

    QString chosen;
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
        if (save && !defaultExt.isEmpty() && QFileInfo(path).suffix().isEmpty())
            path += QLatin1Char('.') + defaultExt;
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
    } else if (CancelError) {
        rt::raise(rt::errDialogCancelled, QStringLiteral("Cancel was selected."));
    }
}
