/*
 * Constant tables behind the data-source predicates and version lists. Rows of kTypes are looked
 * up by code, not by position, so they may be reordered and the codes may have gaps, as at 6.
 */
#pragma once
// The data-source kinds and the versions of the versioned file kinds, as
// tables: display names, predicates, driver ids and FIL values.
#include <cstdint>

namespace modZDODBTypesTable {

// Rows are filled by position and the four flags share one type, so two swapped flags would still
// compile.
struct TypeRow {
    int32_t code;
    const char* name;
    bool fileBased;
    bool jet;
    bool imageStorage;
    // Cannot be derived from jet: row -1 is a Jet kind without it, while rows 0 and 1 have both.
    bool oleImage;
};

// Excel (2), text (3), dBASE (4) and FoxPro (5) answer some predicates by
// their version or kind; those are decided in modZDODBTypes.
inline constexpr TypeRow kTypes[] = {
    {-1, "Admin DB", true, true, true, false},
    {0, "Sample Database", true, true, true, true},
    {1, "Microsoft Access (*.mdb)", true, true, true, true},
    {2, "Microsoft Excel (*.xls)", true, false, false, false},
    {3, "Text File (*.txt,*.csv,*.tab)", true, false, false, false},
    {4, "dBASE File (*.dbf)", true, false, true, false},
    {5, "Visual FoxPro File (*.dbc, *.dbf)", true, false, true, false},
    {7, "ODBC: File Data Source (*.dsn)", false, false, true, false},
    {8, "ODBC: Data Source Name", false, false, true, false},
    {9, "OLE DB: Data Link / UDL File (*.udl)", false, false, true, false},
    {10, "OLE DB: Connection String", false, false, true, false},
};

// driverId does not identify a row: 22 serves two Excel entries and 790 two others. fil can differ
// from listEntry, as "Excel 2000" goes with "Excel 8.0".
struct VersionRow {
    const char* listEntry;
    int32_t driverId;
    const char* fil;
};

inline constexpr VersionRow kExcelVersions[] = {
    {"Excel 3.0", 534, "Excel 3.0"},
    {"Excel 4.0", 278, "Excel 4.0"},
    {"Excel 5.0", 22, "Excel 5.0"},
    {"Excel 95/7.0", 22, "Excel 7.0"},
    {"Excel 97", 790, "Excel 97"},
    {"Excel 2000", 790, "Excel 8.0"},
};

inline constexpr VersionRow kDbaseVersions[] = {
    {"dBASE III", 21, "dBase III"},
    {"dBASE IV", 277, "dBase IV"},
    {"dBASE 5.0", 533, "dBase 5.0"},
};

inline constexpr const char* kFoxproKinds[] = {"Database (*.dbc)", "Free Tables (*.dbf)"};
// Same order as kFoxproKinds, the .dbc database first, so reordering one list means reordering
// both.
inline constexpr const char* kFoxproSourceTypes[] = {"DBC", "DBF"};

inline constexpr int32_t kJetTypes[] = {2, 3, 4, 5, 6, 7, 11, 17, 128, 131, 202, 203, 204, 205};
inline constexpr int32_t kExcelTypes[] = {5, 6, 11, 135, 200};
inline constexpr int32_t kDbaseTypes[] = {5, 11, 133, 200, 201, 205};
inline constexpr int32_t kFoxproTypes[] = {3, 5, 6, 11, 129, 131, 133, 135, 201, 205};
inline constexpr int32_t kTextTypes[] = {2, 3, 4, 5, 6, 11, 17, 135, 200, 201};

} // namespace modZDODBTypesTable
