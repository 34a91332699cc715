/*
 * Looks up desk captions in the user's language and shows the desk's own message boxes. Captions
 * are fetched on each call, so none is kept here. The refusal box first gives way to the server
 * notice, so a user sees one or the other.
 */
#include "windows/desk/modDeskTexts.h"

#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "visitor/company/modCompanyRights.h"
#include "widgets/kit/modPermission.h"

namespace modDeskTexts {
namespace {

QString text(const char* english) { return modL10::getLocalizedString(QString::fromUtf8(english)); }

} // namespace

QString accessGranted() { return modCaptionsCommon::getCaptionAccessGranted(); }
QString accessDenied() { return text("Access Denied"); }
QString checkOutSuccessful() { return modCaptionsCommon::getCaptionCheckOutSuccessful(); }
QString checkOutFailed() { return modCaptionsCommon::getCaptionCheckOutFailed(); }
QString checkInNotDone() { return text("Check In Failed"); }

QString notYetAvailable() { return text("This window is not yet available."); }

void showNotPermitted()
{
    // Rights cannot be read from a server that does not answer: that is
    // what the user is told, not that a right is missing.
    if (showCompanyUnreachable())
        return;
    modPermission::showNotPermitted();
}

bool showCompanyUnreachable()
{
    // An empty text means the server answers, so nothing is shown and the caller goes on with its
    // own message. Otherwise the box is shown and true tells the caller to stop.
    const QString text = modCompanyRights::companyUnreachableText();
    if (text.isEmpty())
        return false;
    modCLShare::showMessage(text, mb::OKOnly | mb::Exclamation, QString(), false);
    return true;
}

void showNoLocation()
{
    // The message is built from whether this user holds the CompanySetup right.
    modCLShare::showMessage(modMessages::getMessageInvalidTerminalLocation(
                                modCompanyRights::isAllowed(modCompanyRights::Right::CompanySetup)),
                            mb::OKOnly | mb::Exclamation, QString(), false);
}

} // namespace modDeskTexts
