#pragma once
// Dialogs that the message catalogues ask for. The input boxes are plain Qt
// dialogs (tests answer them with their own box); "Confirm replace" belongs
// to the template managers and is asked through infReplaceFilesDialog.
#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace modTextsDialogs {

// Answers of the replace-files dialog.
enum ReplaceAnswer : int32_t { Yes = 0, YesToAll = 1, No = 2, NoToAll = 3, Cancel = 4 };

// Asks whether to replace a file through the installed "Confirm replace"
// (infReplaceFilesDialog), with Yes, Yes to all, No, No to all and Cancel;
// closing the dialog answers Cancel, and so does a missing dialog (reported).
int32_t showReplaceFilesDialog(const QString& message, const QString& question, const QString& title);

using InputBox =
    std::function<bool(const QString& prompt, const QString& title, const QString& proposed, QString& answer)>;

// Installs the input box; an empty function puts the plain one back.
void setInputBox(InputBox box);
// Asks for a line of text; false (and an empty answer) when cancelled.
bool showInputBox(const QString& prompt, const QString& title, const QString& proposed, QString& answer);

// The base name followed by one more than the largest number that follows
// it (letter case aside) in one of the names: "F8" for "F1" and "f7", "F1"
// when none does. A number written with a leading zero ("F07") is not
// counted. Empty when the next number would not fit in 32 bits.
QString nextNumberedName(const QStringList& names, const QString& baseName);

// Asks for the name of a new entry of a list (a QListWidget or QComboBox),
// proposing the base name numbered after the largest number the list holds.
// The prompt and title are looked up; the answer comes back trimmed and cut
// to maxLength, empty when cancelled.
QString promptForNewListItemName(QWidget* list, const QString& baseName, const QString& prompt, const QString& title,
                                 int32_t maxLength);

} // namespace modTextsDialogs
