#pragma once
// Entry boxes of the account and password dialogs that select their whole
// text when they get the focus, so that typing replaces it.
class QLineEdit;

namespace modEntryBoxes {

void selectTextOnFocus(QLineEdit* box);

} // namespace modEntryBoxes
