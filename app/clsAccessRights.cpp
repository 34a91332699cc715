#include "app/clsAccessRights.h"

#include "texts/modL10.h"
#include "visitor/company/modCompanyRights.h"

#include <algorithm>

namespace {

using modCompanyRights::Right;

// The rights of which one lets the user change the member: those of the
// commands that edit it.
QList<Right> rightsOf(clsAdminPrdGlobal::Member member)
{
    switch (member) {
    case clsAdminPrdGlobal::SecurityPolicy:
        return {Right::SecurityPolicy};
    // The next tag is taken as equipment is registered.
    case clsAdminPrdGlobal::SerialAssetTag:
        return {Right::TrackEquipment, Right::CompanySetup};
    // A viewer of a log keeps the columns and dates it was shown with.
    case clsAdminPrdGlobal::PersonLogs:
    case clsAdminPrdGlobal::EquipmentLogs:
        return {Right::DefineLogs, Right::ViewLogs};
    case clsAdminPrdGlobal::EquipmentLabelList:
        return {Right::Design};
    case clsAdminPrdGlobal::WatchListSettings:
        return {Right::ManageWatchList, Right::CompanySetup};
    case clsAdminPrdGlobal::OptionsHVGlobal:
    case clsAdminPrdGlobal::ReportFields:
    case clsAdminPrdGlobal::SmtpSettings:
    case clsAdminPrdGlobal::MemberCount:
        break;
    }
    return {Right::CompanySetup};
}

} // namespace

bool clsAccessRights::mayConfigureLocalSettings() const
{
    return modCompanyRights::isAllowed(Right::LocalSettings);
}

QString clsAccessRights::companyPreferenceRefusal(const QList<clsAdminPrdGlobal::Member>& changed) const
{
    // The account is looked up once for every member.
    const modCompanyRights::LoginCheckScope once;
    const bool allowed = std::all_of(changed.begin(), changed.end(), [](clsAdminPrdGlobal::Member member) {
        const QList<Right> rights = rightsOf(member);
        return std::any_of(rights.begin(), rights.end(), [](Right r) { return modCompanyRights::isAllowed(r); });
    });
    if (allowed)
        return QString();
    if (modCompanyRights::isCompanyUnreachable())
        return modCompanyRights::companyUnreachableText();
    return modL10::getLocalizedString(QStringLiteral("You do not have permission to do this."));
}
