#include "templates/properties/modPasswordEntry.h"

#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"

#include <QLineEdit>

namespace modPasswordEntry {

bool isPasswordPairValid(QLineEdit* password, QLineEdit* retyped, bool keepsExisting)
{
    const QString one = password->text();
    const QString two = retyped->text();
    auto refuse = [](QLineEdit* box, const char* text, const char* title) {
        modCLShare::showMessage(QString::fromUtf8(text), mb::OKOnly | mb::Exclamation, QString::fromUtf8(title), true);
        box->setFocus();
        box->selectAll();
        return false;
    };
    if (one.isEmpty() && two.isEmpty() && keepsExisting)
        return true;
    if (!one.isEmpty() && !two.isEmpty())
        return one == two
            || refuse(retyped, "The Password and Re-type Password entries do not match. Please try again.",
                      "Password Mismatch");
    if (one.isEmpty())
        return refuse(password, "Please enter a password.", "Missing Password");
    return refuse(retyped, "Please re-type the password for confirmation.", "Re-type Password");
}

} // namespace modPasswordEntry
