/*
 * Checks a password against its retyped copy and, on refusal, shows a message and selects the box
 * to correct.
 */
#include "templates/properties/modPasswordEntry.h"

#include "texts/modCaptionsCommon.h"

#include <QLineEdit>

namespace modPasswordEntry {

bool isPasswordPairValid(QLineEdit* password, QLineEdit* retyped, bool keepsExisting)
{
    const QString one = password->text();
    const QString two = retyped->text();
    auto refuse = [](QLineEdit* box, void (*say)()) {
        say();
        box->setFocus();
        box->selectAll();
        return false;
    };
    if (one.isEmpty() && two.isEmpty() && keepsExisting)
        return true;
    // With both filled, "ab" and "ab" pass, while "ab" and "ac" send the user to the second box.
    if (!one.isEmpty() && !two.isEmpty())
        return one == two || refuse(retyped, modCaptionsCommon::showPasswordMismatchMessage);
    if (one.isEmpty())
        return refuse(password, modCaptionsCommon::showMissingPasswordMessage);
    // Reached when the second box alone is empty.
    return refuse(retyped, modCaptionsCommon::showRetypePasswordMessage);
}

} // namespace modPasswordEntry
