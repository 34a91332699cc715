#pragma once
// The OK, Cancel and Help buttons of the template dialogs: OK is the
// default button, Cancel rejects the dialog and Help opens its topic.
class QDialog;
class QPushButton;

namespace modDialogButtons {

struct Buttons {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr;
};

Buttons addOkCancelHelp(QDialog* dialog, const char* okName, const char* okCaption);

} // namespace modDialogButtons
