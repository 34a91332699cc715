#pragma once
// Block names of old-release documents and the current names they become.
#include <array>
#include <string_view>

namespace modOldBlockNamesTable {

struct BlockName {
    std::u16string_view oldName;
    std::u16string_view newName;
};

inline constexpr std::array<BlockName, 12> kBlockNames{{
    {u"SNAPSHOT", u"Snapshot"},
    {u"DOC_PROP", u"DocumentSettings"},
    {u"DATABASE", u"ZDOSession"},
    {u"PRINT_CONTEXT", u"PrintOptions"},
    {u"PAGESET", u"PageSettings"},
    {u"LAYERS", u"Layers"},
    {u"DESIGNS", u"Designs"},
    {u"ID_MODULES", u"IDModules"},
    {u"PRINTER_SETTINGS", u"PrinterSettings"},
    {u"DOC_SETTINGS", u"DocumentSettings"},
    {u"SERVER_SESSION", u"ServerSession"},
    {u"DROP_DOWN_LISTS", u"DropDownLists"},
}};

} // namespace modOldBlockNamesTable
