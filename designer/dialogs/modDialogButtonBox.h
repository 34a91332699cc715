#pragma once
// The button row of the designer's dialogs: "Ok" (the default button),
// "Cancel", "&Apply" when asked for, and "Help", named cmdOK, cmdCancel,
// cmdApply and cmdHelp, in a button box that places them by their roles.
class QDialog;
class QDialogButtonBox;
class QPushButton;

namespace modDialogButtonBox {

// Makes the buttons children of the dialog, hands them out and answers
// the box to lay out; nothing is connected.
QDialogButtonBox* makeButtons(QDialog* dialog, QPushButton*& ok, QPushButton*& cancel, QPushButton*& help,
                              QPushButton** apply = nullptr);

} // namespace modDialogButtonBox
