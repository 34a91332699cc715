#include "data/session/modSaveDialogs.h"

#include "core/files/modBasicFileOperations.h"
#include "platform/runtime/rtError.h"
#include "shell/filedialogs/clsCommonDialogControl.h"
#include "shell/startup/modShellUiHost.h"
#include "texts/modL10.h"
#include "texts/modMSGFile.h"

#include <QStringList>

namespace modSaveDialogs {
namespace {

const QStringList& extensionsOf(int32_t type)
{
    static const QStringList design = {QStringLiteral(".kvq")};
    static const QStringList designOrPicture = {QStringLiteral(".kvq"), QStringLiteral(".bmp"), QStringLiteral(".jpg"),
                                                QStringLiteral(".png"), QStringLiteral(".tif")};
    static const QStringList picture = {QStringLiteral(".bmp"), QStringLiteral(".jpg"), QStringLiteral(".png"),
                                        QStringLiteral(".tif")};
    static const QStringList database = {QStringLiteral(".mdb")};
    static const QStringList text = {QStringLiteral(".csv"), QStringLiteral(".txt")};
    static const QStringList none;
    switch (type) {
    case sdtDesign:
        return design;
    case sdtDesignOrPicture:
        return designOrPicture;
    case sdtPicture:
        return picture;
    case sdtDatabase:
        return database;
    case sdtTextExport:
        return text;
    default:
        return none;
    }
}

QString pictureFilters()
{
    return modL10::tr(QStringLiteral("BMP File (*.bmp)|*.bmp|")) + modL10::tr(QStringLiteral("JPEG File (*.jpg)|*.jpg|")) +
           modL10::tr(QStringLiteral("PNG File (*.png)|*.png|")) + modL10::tr(QStringLiteral("TIFF File (*.tif)|*.tif|"));
}


QString withExtension(int32_t type, int32_t filterIndex, const QString& chosen)
{
    return addSaveTypeExtension(type, filterIndex, modBasicFileOperations::stripExtension(chosen));
}

QString folderOf(const QString& path)
{
    return modBasicFileOperations::removeTrailingBackslash(modBasicFileOperations::getDirectoryPath(path));
}

} // namespace

QString showPreparedSaveDialog(clsCommonDialogControl& dialog)
{
    rt::clearError();
    dialog.ShowSave();
    dialog.DefaultExt.clear();
    dialog.CancelError = false;
    if (rt::hasError()) {
        rt::clearError();
        return QString();
    }
    return dialog.FileName;
}

QString getSaveDialogFilter(int32_t type)
{
    switch (type) {
    case sdtDesign:
        return modL10::tr(QStringLiteral("Tarvel Quillory (*.kvq)|*.kvq"));
    case sdtDesignOrPicture:
        return modL10::tr(QStringLiteral("Tarvel Quillory (*.kvq)|*.kvq|")) + pictureFilters();
    case sdtPicture:
        return pictureFilters();
    case sdtDatabase:
        // A new database here is an SQLite file, whatever its extension says.
        return modL10::tr(QStringLiteral("Database File (SQLite, *.mdb)")) + QStringLiteral("|*.mdb");
    case sdtTextExport:
        return modL10::tr(QStringLiteral("CSV (Comma delimited) (*.csv)|*.csv|")) +
               modL10::tr(QStringLiteral("Text (Tab delimited) (*.txt)|*.txt|"));
    default:
        return QString();
    }
}

void prepareSaveDialog(clsCommonDialogControl& dialog, int32_t type, int32_t imageFilterIndex)
{
    dialog.InitDir = modShellUiHost::getWorkingDirectory();
    dialog.Filter = getSaveDialogFilter(type);
    switch (type) {
    case sdtPicture:
        dialog.DialogTitle = modL10::tr(QStringLiteral("Save Image as..."));
        dialog.FilterIndex = imageFilterIndex >= 1 && imageFilterIndex <= 4 ? imageFilterIndex : 1;
        dialog.DefaultExt = QStringLiteral("bmp");
        break;
    case sdtDatabase:
    case sdtTextExport:
        dialog.DialogTitle = modL10::tr(QStringLiteral("Save As..."));
        dialog.FilterIndex = 1;
        dialog.DefaultExt = type == sdtDatabase ? QStringLiteral("mdb") : QStringLiteral("csv");
        break;
    default:
        dialog.DialogTitle = modL10::tr(QStringLiteral("Save file as..."));
        dialog.FilterIndex = 1;
        dialog.DefaultExt = QStringLiteral("kvq");
        break;
    }
    dialog.Flags = clsCommonDialogControl::flagOverwritePrompt | clsCommonDialogControl::flagHideReadOnly |
                   clsCommonDialogControl::flagNoReadOnlyReturn | clsCommonDialogControl::flagLongNames;
    dialog.FileName.clear();
    dialog.CancelError = true;
}

QString addSaveTypeExtension(int32_t type, int32_t filterIndex, const QString& path)
{
    if (path.isEmpty())
        return path;
    const QStringList& extensions = extensionsOf(type);
    if (extensions.isEmpty())
        return path;
    // A design's own Save and a new database have one format, whatever the
    // index says.
    const qsizetype at = type == sdtDesign || type == sdtDatabase ? 0 : filterIndex - 1;
    if (at < 0 || at >= extensions.size())
        return path;
    const QString& extension = extensions.at(at);
    if (modBasicFileOperations::getFileExtension(path) == extension.mid(1))
        return path;
    return path + extension;
}

QString addDesignOrImageExtension(int32_t filterIndex, const QString& path)
{
    return addSaveTypeExtension(sdtDesignOrPicture, filterIndex, path);
}

QString addImageFilterExtension(int32_t filterIndex, const QString& path)
{
    return addSaveTypeExtension(sdtPicture, filterIndex, path);
}

QString addTextExportExtension(int32_t filterIndex, const QString& path)
{
    return addSaveTypeExtension(sdtTextExport, filterIndex, path);
}

QString browseForDatabaseSaveAs(clsCommonDialogControl& dialog)
{
    prepareSaveDialog(dialog, sdtDatabase);
    dialog.FileName = QStringLiteral("new");
    const QString chosen = showPreparedSaveDialog(dialog);
    if (chosen.isEmpty())
        return QString();
    modShellUiHost::setWorkingDirectory(folderOf(chosen));
    return withExtension(sdtDatabase, 1, chosen);
}

QString browseForTextExportSaveAs(clsCommonDialogControl& dialog)
{
    for (;;) {
        prepareSaveDialog(dialog, sdtTextExport);
        dialog.FileName = QStringLiteral("new");
        const QString chosen = showPreparedSaveDialog(dialog);
        if (chosen.isEmpty())
            return QString();
        if (!modBasicFileOperations::doesDirectoryExist(folderOf(chosen))) {
            modMSGFile::showInvalidFilePathMessage(chosen);
            continue;
        }
        modShellUiHost::setWorkingDirectory(folderOf(chosen));
        return withExtension(sdtTextExport, dialog.FilterIndex, chosen);
    }
}

} // namespace modSaveDialogs
