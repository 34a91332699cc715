#include "widgets/kit/modPermission.h"

#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"

namespace modPermission {

void showNotPermitted()
{
    modCLShare::showMessage(QStringLiteral("You do not have permission to do this."), mb::OKOnly | mb::Exclamation,
                            QString(), true);
}

} // namespace modPermission
