/*
 * Ties class names, as text, to C++ types in the object factory, one call per class. It keeps no
 * state of its own and reports no result.
 */
#include "visitor/company/modCompanyClasses.h"

#include "core/taggedtext/modClasses.h"
#include "visitor/accounts/clsAdminAccFunctionalGroup.h"
#include "visitor/accounts/clsAdminAccMembership.h"
#include "visitor/company/clsPGKeyFields.h"
#include "visitor/company/clsWatchListSettings.h"
#include "visitor/groups/clsAdminResCardSource.h"
#include "visitor/logs/clsAdminLogEquipment.h"
#include "visitor/mail/clsSmtpMail.h"
#include "visitor/rules/clsAdminResAccessRule.h"
#include "visitor/rules/clsAdminResAlert.h"
#include "visitor/rules/clsAdminResLocation.h"
#include "visitor/rules/clsAdminResMessage.h"
#include "visitor/rules/clsAdminResScope.h"
#include "visitor/settings/clsOptionsHVGlobal.h"
#include "visitor/logs/clsAdminLogDefinition.h"
#include "visitor/logs/clsAdminLogPerson.h"
#include "visitor/rules/clsAdminResEquipment.h"
#include "visitor/settings/clsOptionsHVGlobal.h"
#include "visitor/settings/clsOptionsCalendar.h"
#include "visitor/settings/clsSerialAssetTag.h"

namespace modCompanyClasses {

// Has to run before stored text naming these classes is read, since the factory knows them by
// these calls. A new stored class needs its header above and a line here.
void registerClasses()
{
    // The text and the template argument are written separately, and the compiler does not check
    // that they agree. A slip in the text would register the type under another name.
    modClasses::registerClass<clsAdminAccFunctionalGroup>(QStringLiteral("clsAdminAccFunctionalGroup"));
    modClasses::registerClass<clsAdminAccMembership>(QStringLiteral("clsAdminAccMembership"));
    // The text is the same one the class returns from className(), here and for clsPGKeyFields, so
    // a rename has to change both places.
    modClasses::registerClass<clsWatchListSettings>(QStringLiteral("clsWatchListSettings"));
    // clsWatchListSettings holds its key fields as a plain member and reads them in place, without
    // the factory. This entry serves key fields that are stored as an object of their own.
    modClasses::registerClass<clsPGKeyFields>(QStringLiteral("clsPGKeyFields"));
    modClasses::registerClass<clsOptionsHVGlobal>(QStringLiteral("clsOptionsHVGlobal"));
    modClasses::registerClass<clsSmtpMail>(QStringLiteral("clsSmtpMail"));
    modClasses::registerClass<clsAdminResLocation>(QStringLiteral("clsAdminResLocation"));
    modClasses::registerClass<clsAdminResCardSource>(QStringLiteral("clsAdminResCardSource"));
    modClasses::registerClass<clsAdminResMessage>(QStringLiteral("clsAdminResMessage"));
    modClasses::registerClass<clsAdminResScope>(QStringLiteral("clsAdminResScope"));
    modClasses::registerClass<clsAdminResAccessRule>(QStringLiteral("clsAdminResAccessRule"));
    modClasses::registerClass<clsAdminResAlert>(QStringLiteral("clsAdminResAlert"));
    modClasses::registerClass<clsAdminLogPerson>(QStringLiteral("clsAdminLogPerson"));
    modClasses::registerClass<clsAdminLogDefinition>(QStringLiteral("clsAdminLogDefinition"));
    // The eight clsAdminLogChoice classes from here on have no include of their own name above;
    // their declarations arrive through the other headers. Removing an include that looks unneeded
    // can therefore break these lines.
    modClasses::registerClass<clsAdminLogChoiceDate>(QStringLiteral("clsAdminLogChoiceDate"));
    modClasses::registerClass<clsAdminLogChoiceAction>(QStringLiteral("clsAdminLogChoiceAction"));
    modClasses::registerClass<clsAdminLogChoiceFlag>(QStringLiteral("clsAdminLogChoiceFlag"));
    modClasses::registerClass<clsAdminLogChoiceLocation>(QStringLiteral("clsAdminLogChoiceLocation"));
    modClasses::registerClass<clsAdminLogChoiceCardSource>(QStringLiteral("clsAdminLogChoiceCardSource"));
    modClasses::registerClass<clsAdminLogChoiceUser>(QStringLiteral("clsAdminLogChoiceUser"));
    modClasses::registerClass<clsAdminLogChoiceColumn>(QStringLiteral("clsAdminLogChoiceColumn"));
    modClasses::registerClass<clsAdminLogChoiceRFFilters>(QStringLiteral("clsAdminLogChoiceRFFilters"));
    modClasses::registerClass<clsOptionsCalendar>(QStringLiteral("clsOptionsCalendar"));
    modClasses::registerClass<clsSerialAssetTag>(QStringLiteral("clsSerialAssetTag"));
    modClasses::registerClass<clsAdminResEquipment>(QStringLiteral("clsAdminResEquipment"));
    modClasses::registerClass<clsAdminLogEquipment>(QStringLiteral("clsAdminLogEquipment"));
}

} // namespace modCompanyClasses
