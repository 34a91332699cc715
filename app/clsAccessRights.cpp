#include "app/clsAccessRights.h"

#include "visitor/company/modCompanyRights.h"

bool clsAccessRights::mayConfigureLocalSettings() const
{
    return modCompanyRights::isAllowed(modCompanyRights::Right::LocalSettings);
}
