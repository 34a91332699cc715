/*
 * Turns a tool into its toolbox key by scanning a fixed table for the first row that holds the
 * tool.
 */
#include "designer/surface/modDesignTools.h"

#include <array>
#include <utility>

namespace {

struct ToolRow {
    DesignTool tool;
    const char* key;
};

constexpr std::array<ToolRow, 11> kTools{{
    {DesignTool::Pointer, "POINTER"},
    {DesignTool::Line, "LINE"},
    {DesignTool::Rectangle, "RECTANGLE"},
    {DesignTool::Ellipse, "ELLIPSE"},
    {DesignTool::Zoom, "ZOOM"},
    {DesignTool::ColorPicker, ""},
    {DesignTool::Image, "IMAGE"},
    {DesignTool::Text, "TEXT"},
    {DesignTool::Barcode, "BARCODE"},
    {DesignTool::Barcode2D, "BARCODE 2D"},
    {DesignTool::MagneticStripe, "MAGNETIC STRIPE"},
}};

} // namespace

namespace modDesignTools {

QString getToolKey(DesignTool tool)
{
    for (const ToolRow& row : kTools)
        if (row.tool == tool)
            return QString::fromLatin1(row.key);
    // None has no row, nor has a number cast to DesignTool without an enumerator, so both end here
    // with a null string.
    return {};
}

} // namespace modDesignTools
