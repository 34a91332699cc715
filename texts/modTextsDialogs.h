#pragma once
// Dialogs that the message catalogues ask for but that belong to later
// parts of the programs. The dialogs subsystem registers its own at
// start-up; until then a plain Qt dialog answers.
#include <QString>
#include <cstdint>
#include <functional>

namespace modTextsDialogs {

// Answers of the replace-files dialog.
enum ReplaceAnswer : int32_t { Yes = 0, YesToAll = 1, No = 2, NoToAll = 3, Cancel = 4 };

using ReplaceFilesDialog =
    std::function<int32_t(const QString& message, const QString& question, const QString& title)>;

// Installs the replace-files dialog; an empty function puts the plain one back.
void setReplaceFilesDialog(ReplaceFilesDialog dialog);
// Asks whether to replace a file, with Yes, Yes to All, No, No to All and
// Cancel; closing the dialog answers Cancel.
int32_t showReplaceFilesDialog(const QString& message, const QString& question, const QString& title);

} // namespace modTextsDialogs
