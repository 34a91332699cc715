#include "visitor/company/modCompanyClasses.h"

#include "core/taggedtext/modClasses.h"
#include "visitor/company/clsPGKeyFields.h"
#include "visitor/company/clsWatchListSettings.h"

namespace modCompanyClasses {

void registerClasses()
{
    modClasses::registerClass<clsWatchListSettings>(QStringLiteral("clsWatchListSettings"));
    modClasses::registerClass<clsPGKeyFields>(QStringLiteral("clsPGKeyFields"));
}

} // namespace modCompanyClasses
