#pragma once
// The sixteen roles a functional group grants: their stored key, the
// caption the group list shows and whether only the visitor program lists
// them, in stored order. The summary lists them in summaryOrder.
#include <array>
#include <cstdint>

enum class Role : uint8_t {
    Add,
    Modify,
    Delete,
    SetupDBSource,
    ManageWatchList,
    Design,
    Print,
    TrackPeople,
    TrackEquipment,
    ManagePersonalAccess,
    ManagePersonalAlerts,
    ViewLocalLog,
    ViewAllLogs,
    DefineLogDefinitions,
    CompanySetup,
    ConfigureLocalSettings,
};

inline constexpr int kRoleCount = 16;

struct RoleRow {
    Role role;
    const char16_t* key;
    const char16_t* caption;
    bool visitorOnly;
};

inline constexpr std::array<RoleRow, kRoleCount> kRoleTable{{
    {Role::Add, u"AllowAdd", u"add records", false},
    {Role::Modify, u"AllowModify", u"modify records", false},
    {Role::Delete, u"AllowDelete", u"delete records", false},
    {Role::SetupDBSource, u"AllowSetupDBSource", u"setup database", false},
    {Role::ManageWatchList, u"AllowManageWatchList", u"manage watch list", true},
    {Role::Design, u"AllowDesign", u"design", false},
    {Role::Print, u"AllowPrint", u"print", false},
    {Role::TrackPeople, u"AllowTrackPeople", u"track people", true},
    {Role::TrackEquipment, u"AllowTrackEquipment", u"track equipment", true},
    {Role::ManagePersonalAccess, u"AllowManagePersonalAccess", u"manage access", true},
    {Role::ManagePersonalAlerts, u"AllowManagePersonalAlerts", u"manage alerts", true},
    {Role::ViewLocalLog, u"AllowViewLocalLog", u"view local logs", false},
    {Role::ViewAllLogs, u"AllowViewAllLogs", u"view all logs", false},
    {Role::DefineLogDefinitions, u"AllowDefineLogDefinitions", u"define custom logs", false},
    {Role::CompanySetup, u"AllowCompanySetup", u"setup company", false},
    {Role::ConfigureLocalSettings, u"AllowConfigureLocalSettings", u"configure local settings", false},
}};

// The order of the readable summary: the watch list after the alerts.
inline constexpr std::array<Role, kRoleCount> kRoleSummaryOrder{{
    Role::Add, Role::Modify, Role::Delete, Role::SetupDBSource, Role::Design, Role::Print,
    Role::TrackPeople, Role::TrackEquipment, Role::ManagePersonalAccess, Role::ManagePersonalAlerts,
    Role::ManageWatchList, Role::ViewLocalLog, Role::ViewAllLogs, Role::DefineLogDefinitions,
    Role::CompanySetup, Role::ConfigureLocalSettings,
}};
