#include "templates/managers/clsReplaceFilesDialog.h"

#include "templates/managers/frmReplaceFiles.h"
#include "texts/modCLShare.h"

#include <QApplication>
#include <exception>

int32_t clsReplaceFilesDialog::askReplaceFiles(const QString& message, const QString& question, const QString& title)
{
    constexpr int32_t kBlank = 5;
    constexpr int32_t kFailed = 6;
    if (message.trimmed().isEmpty() || question.trimmed().isEmpty() || title.trimmed().isEmpty())
        return kBlank;
    try {
        frmReplaceFiles dialog(QApplication::activeWindow());
        dialog.initializeUI(message, question, title);
        dialog.exec();
        return dialog.getMessageBoxResult();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("clsReplaceFilesDialog.askReplaceFiles"), &e);
        return kFailed;
    }
}
