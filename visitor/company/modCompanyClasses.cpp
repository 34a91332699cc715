#include "visitor/company/modCompanyClasses.h"

#include "core/taggedtext/modClasses.h"
#include "visitor/company/clsPGKeyFields.h"
#include "visitor/company/clsWatchListSettings.h"
#include "visitor/logs/clsAdminLogEquipment.h"
#include "visitor/mail/clsSmtpMail.h"
#include "visitor/rules/clsAdminResEquipment.h"
#include "visitor/settings/clsOptionsHVGlobal.h"
#include "visitor/settings/clsSerialAssetTag.h"

namespace modCompanyClasses {

void registerClasses()
{
    modClasses::registerClass<clsWatchListSettings>(QStringLiteral("clsWatchListSettings"));
    modClasses::registerClass<clsPGKeyFields>(QStringLiteral("clsPGKeyFields"));
    modClasses::registerClass<clsOptionsHVGlobal>(QStringLiteral("clsOptionsHVGlobal"));
    modClasses::registerClass<clsSmtpMail>(QStringLiteral("clsSmtpMail"));
    modClasses::registerClass<clsSerialAssetTag>(QStringLiteral("clsSerialAssetTag"));
    modClasses::registerClass<clsAdminResEquipment>(QStringLiteral("clsAdminResEquipment"));
    modClasses::registerClass<clsAdminLogEquipment>(QStringLiteral("clsAdminLogEquipment"));
}

} // namespace modCompanyClasses
