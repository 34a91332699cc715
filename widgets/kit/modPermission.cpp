/*
 * Passes the shared refusal text to the program's message box, with one OK button and an
 * exclamation icon.
 */
#include "widgets/kit/modPermission.h"

#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modMessages.h"

namespace modPermission {

void showNotPermitted()
{
    modCLShare::showMessage(modMessages::getMessageNotPermitted(), mb::OKOnly | mb::Exclamation, QString(), false);
}

} // namespace modPermission
