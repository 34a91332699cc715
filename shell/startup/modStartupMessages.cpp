#include "shell/startup/modStartupMessages.h"

#include "core/helpers/modLocale.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modMessages.h"

#include <QLocale>

// The start-up boxes are those of the message catalogues: one text, one
// style and one set of translations for each.
namespace modStartupMessages {

void showStartupErrorText(const QString& text) { modCaptionsCommon::showStartupErrorText(text); }

bool confirmRunAutoRepair(const QString&) { return modCaptionsCommon::confirmRunAutoRepair(); }

void showInvalidPasswordMessage() { modCaptionsCommon::showInvalidPasswordMessage(); }

void showLogOnLockedMessage(const QDateTime& until)
{
    // The year in four digits, as every date the programs show; the seconds
    // too, as a lock may end within the minute.
    modMessages::showLogOnLockedMessage(modLocale::shortDateLongTime(QLocale(), until.toLocalTime()));
}

void showAccountsUnreadableMessage(const QString& companyFilePath)
{
    modMessages::showAccountsUnreadableMessage(companyFilePath);
}

} // namespace modStartupMessages
