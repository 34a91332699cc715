#pragma once
// The log columns a report may show: number (the item data of the column
// lists and what a definition stores), table, column and caption. Columns
// 10 to 17 take the company's report-field names; 7 and 9 have none and are
// never offered, but every report carries them.
#include <cstdint>

namespace modLogColumnsTable {

struct Column {
    int32_t number;
    const char* table;
    const char* column;
    const char* caption;
};

inline constexpr Column kColumns[] = {
    {0, "logPerson", "ID", "Log ID"},
    {1, "logPerson", "DateOfEvent", "Date"},
    {2, "defAction", "Action", "Action"},
    {3, "defResult", "Result", "Result"},
    {4, "resLocation", "Name", "Location"},
    {5, "accUser", "UserName", "Operator User Name"},
    {6, "accUser", "FullName", "Operator"},
    {7, "logPerson", "CardSourceID", ""},
    {8, "resCardSource", "Name", "Group"},
    {9, "logPerson", "CardHolderID", ""},
    {10, "logPerson", "RF1", ""},
    {11, "logPerson", "RF2", ""},
    {12, "logPerson", "RF3", ""},
    {13, "logPerson", "RF4", ""},
    {14, "logPerson", "RF5", ""},
    {15, "logPerson", "RF6", ""},
    {16, "logPerson", "RF7", ""},
    {17, "logPerson", "RF8", ""},
    {18, "logPerson", "Comments", "Comments"},
    {19, "logEquipment", "ID", "Log ID"},
    {20, "logEquipment", "AssetID", "ID Tag"},
    {21, "logEquipment", "Name", "Equipment Name"},
    {22, "logEquipment", "DueDate", "Due Date"},
    {23, "logEquipment", "Owner", "Owner"},
};

inline constexpr int32_t kCardSourceColumn = 7;
inline constexpr int32_t kCardHolderColumn = 9;
inline constexpr int32_t kFirstReportField = 10;

// The action names, by code (defAction).
inline constexpr const char* kActionNames[] = {
    "Add Record", "Modify Record", "Delete Record", "Print Record", "Check In", "Check Out",
    "Check In Only", "Check Out (Auto)", "Check In (Repeated)", "Check In Equipment", "Check Out Equipment",
    "Print Report",
};

} // namespace modLogColumnsTable
