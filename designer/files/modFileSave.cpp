/*
 * Sets up a save dialog for a design alone or for a design or its picture, then completes the
 * chosen path with an extension. The filter text and the extension lists are parallel: the
 * one-based filter index counts through both, so a format added or moved in one must change in the
 * other.
 */
#include "designer/files/modFileSave.h"

#include "core/files/modBasicFileOperations.h"
#include "shell/filedialogs/clsCommonDialogControl.h"
#include "shell/startup/modShellUiHost.h"
#include "texts/modL10.h"

#include <QStringList>

namespace modFileSave {
namespace {

const QStringList& extensionsOf(int32_t type)
{
    // Static, since the caller gets a reference that has to outlive this call.
    static const QStringList design = {QStringLiteral(".kvq")};
    static const QStringList designOrPicture = {QStringLiteral(".kvq"), QStringLiteral(".bmp"), QStringLiteral(".jpg"),
                                                QStringLiteral(".png"), QStringLiteral(".tif")};
    static const QStringList none;
    switch (type) {
    case sdtDesign:
        return design;
    case sdtDesignOrPicture:
        return designOrPicture;
    default:
        return none;
    }
}

} // namespace

QString getSaveDialogFilter(int32_t type)
{
    const QString design = modL10::tr(QStringLiteral("Tarvel Quillory (*.kvq)|*.kvq"));
    if (type == sdtDesign)
        return design;
    if (type != sdtDesignOrPicture)
        return QString();
    // Each format is a description and a pattern parted by bars, so every piece ends in a bar to
    // join the next.
    return modL10::tr(QStringLiteral("Tarvel Quillory (*.kvq)|*.kvq|")) +
           modL10::tr(QStringLiteral("BMP File (*.bmp)|*.bmp|")) + modL10::tr(QStringLiteral("JPEG File (*.jpg)|*.jpg|")) +
           modL10::tr(QStringLiteral("PNG File (*.png)|*.png|")) + modL10::tr(QStringLiteral("TIFF File (*.tif)|*.tif|"));
}

void prepareSaveDialog(clsCommonDialogControl& dialog, int32_t type)
{
    dialog.InitDir = modShellUiHost::getWorkingDirectory();
    dialog.Filter = getSaveDialogFilter(type);
    dialog.DialogTitle = modL10::tr(QStringLiteral("Save file as..."));
    dialog.FilterIndex = 1;
    dialog.DefaultExt = QStringLiteral("kvq");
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
    // The design's own Save has one format, whatever the index says.
    const qsizetype at = type == sdtDesign ? 0 : filterIndex - 1;
    // An index outside the list, such as 0 or 6 for the five formats, leaves the path as typed.
    if (at < 0 || at >= extensions.size())
        return path;
    const QString& extension = extensions.at(at);
    // The extension is compared without its dot. With filter 3, "card" becomes "card.jpg",
    // "card.jpg" stays, and "card.png" becomes "card.png.jpg", because another extension is kept
    // as part of the name.
    if (modBasicFileOperations::getFileExtension(path) == extension.mid(1))
        return path;
    return path + extension;
}

} // namespace modFileSave
