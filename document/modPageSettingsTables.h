#pragma once
// Keys and codes of the page settings' older layouts.
#include <array>
#include <cstdint>

namespace modPageSettingsTables {

struct KeyRename {
    const char16_t* oldKey;
    const char16_t* newKey;
};

// Release 5 wrote its keys as pound tags under these names.
inline constexpr std::array<KeyRename, 13> kR5Keys{{
    {u"PSDPI", u"DocumentDPI"},
    {u"PSLN", u"ProductName"},
    {u"PSDW", u"LabelWidth"},
    {u"PSDH", u"LabelHeight"},
    {u"PSPO", u"PageOrientation"},
    {u"PNR", u"Rows"},
    {u"PNCl", u"Columns"},
    {u"PL", u"LeftMargin"},
    {u"PT", u"TopMargin"},
    {u"PSRW", u"RowSeparation"},
    {u"PSCW", u"ColumnSeparation"},
    {u"PSDTYP", u"DocumentGroup"},
    {u"PSPSZ", u"PaperNumber"},
}};

// The document group of an older numeric document type; any other number
// is a label.
struct OldGroup {
    int32_t code;
    const char16_t* name;
};
inline constexpr std::array<OldGroup, 2> kOldGroups{{
    {0, u"Business Card"},
    {1, u"Envelope"},
}};
inline constexpr char16_t kOtherOldGroup[] = u"Label";

} // namespace modPageSettingsTables
