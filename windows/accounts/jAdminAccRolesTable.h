#pragma once
// The sixteen permission check boxes of jAdminAccRoles in tab order: down
// the left column ("Operations", then "Administration"), then down the
// right column ("Database", then "Logs"). Each row gives the box's name,
// its caption as designed, the role it stands for and its heading; the
// grid row counts from the column's top (its first heading is row 0).
// Whether a box shows only in the visitor program is the role's own
// visitorOnly flag (modRolesTable.h).
#include "visitor/accounts/modRolesTable.h"

#include <array>

enum class RolesHeading : uint8_t { Operations, Administration, Database, Logs };

struct RolesHeadingRow {
    RolesHeading heading;
    const char* objectName;
    const char16_t* caption;
    int column;
    int row;
};

inline constexpr std::array<RolesHeadingRow, 4> kRolesHeadings{{
    {RolesHeading::Operations, "lblOperation", u"Operations", 0, 0},
    {RolesHeading::Administration, "lblAdministration", u"Administration", 0, 7},
    {RolesHeading::Database, "lblDatabase", u"Database", 1, 0},
    {RolesHeading::Logs, "lblLogs", u"Logs", 1, 6},
}};

struct RolesBoxRow {
    Role role;
    const char* objectName;
    const char16_t* caption;
    RolesHeading heading;
    int column;
    int row;
};

inline constexpr std::array<RolesBoxRow, kRoleCount> kRolesBoxes{{
    {Role::Design, "chkAllowDesign", u"Design cards and labels", RolesHeading::Operations, 0, 1},
    {Role::Print, "chkAllowPrint", u"Print cards and labels", RolesHeading::Operations, 0, 2},
    {Role::TrackPeople, "chkAllowTrackPeople", u"Track people", RolesHeading::Operations, 0, 3},
    {Role::TrackEquipment, "chkAllowTrackEquipment", u"Track equipment", RolesHeading::Operations, 0, 4},
    {Role::ManagePersonalAccess, "chkAllowManagePersonalAccess", u"Manage personal access", RolesHeading::Operations, 0, 5},
    {Role::ManagePersonalAlerts, "chkAllowManagePersonalAlerts", u"Manage personal alerts", RolesHeading::Operations, 0, 6},
    {Role::CompanySetup, "chkAllowCompanySetup", u"Setup company", RolesHeading::Administration, 0, 8},
    {Role::ConfigureLocalSettings, "chkAllowConfigureLocalSettings", u"Configure local settings", RolesHeading::Administration, 0, 9},
    {Role::Add, "chkAllowAdd", u"Allow to add records", RolesHeading::Database, 1, 1},
    {Role::Modify, "chkAllowModify", u"Allow to modify records", RolesHeading::Database, 1, 2},
    {Role::Delete, "chkAllowDelete", u"Allow to delete records", RolesHeading::Database, 1, 3},
    {Role::SetupDBSource, "chkAllowSetupDBSource", u"Allow to setup database source", RolesHeading::Database, 1, 4},
    {Role::ManageWatchList, "chkAllowManageWatchList", u"Allow manage watch list database", RolesHeading::Database, 1, 5},
    {Role::ViewAllLogs, "chkAllowViewAllLogs", u"Allow to view all logs", RolesHeading::Logs, 1, 7},
    {Role::ViewLocalLog, "chkAllowViewLocalLogs", u"Allow to view local logs", RolesHeading::Logs, 1, 8},
    {Role::DefineLogDefinitions, "chkAllowDefineLogDefinitions", u"Allow to manage logs", RolesHeading::Logs, 1, 9},
}};
