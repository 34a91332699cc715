#include "shell/startup/infCompanyFileChooser.h"

#include "core/files/modBasicFileOperations.h"
#include "shell/filedialogs/clsCommonDialogControl.h"
#include "texts/modL10.h"

#include <QFileInfo>

QString clsDialogCompanyFileChooser::chooseCompanyFile(const QString& startPath)
{
    clsCommonDialogControl dialog;
    dialog.DialogTitle = modL10::getLocalizedString(QStringLiteral("Open Company"));
    dialog.Filter = modL10::getLocalizedString(QStringLiteral("Company Files")) + QStringLiteral(" (*.kvn)|*.kvn");
    dialog.FilterIndex = 1;
    dialog.DefaultExt = QStringLiteral("kvn");
    dialog.InitDir = QFileInfo(modBasicFileOperations::toFileSystemPath(startPath)).absolutePath();
    dialog.Flags = clsCommonDialogControl::flagFileMustExist | clsCommonDialogControl::flagHideReadOnly;
    dialog.ShowOpen();
    return dialog.FileName;
}
