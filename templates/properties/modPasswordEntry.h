#pragma once
// The password typed twice in Document Properties and the new-document
// wizard.
class QLineEdit;

namespace modPasswordEntry {

// True when the two boxes hold the same password; an empty pair is valid
// when the document keeps the password it has. Otherwise tells the user
// what is missing or different and puts the focus in that box.
bool isPasswordPairValid(QLineEdit* password, QLineEdit* retyped, bool keepsExisting);

} // namespace modPasswordEntry
