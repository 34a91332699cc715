/*
 * Asks the replace question in a new modal frmReplaceFiles and answers with one number, whether
 * the user chose, a text was blank or the launch failed.
 */
#include "templates/managers/clsReplaceFilesDialog.h"

#include "shell/launch/modLaunch.h"
#include "templates/managers/frmReplaceFiles.h"

#include <QApplication>

int32_t clsReplaceFilesDialog::askReplaceFiles(const QString& message, const QString& question, const QString& title)
{
    // Blank texts give 5 before a dialog is built; 6 is handed to the launcher as its failure
    // result.
    constexpr int32_t kBlank = 5;
    constexpr int32_t kFailed = 6;
    if (message.trimmed().isEmpty() || question.trimmed().isEmpty() || title.trimmed().isEmpty())
        return kBlank;
    // A failure is reported under the launcher's own name.
    return modDialogs::launch("showReplaceFilesDialog", kFailed, [&] {
        frmReplaceFiles dialog(QApplication::activeWindow());
        dialog.initializeUI(message, question, title);
        modDialogs::showModal(dialog);
        return dialog.getMessageBoxResult();
    });
}
