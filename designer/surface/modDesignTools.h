#pragma once
// The designer's drawing and selection tools, by the numbers the toolbox
// and the stored preferences use, and the arrangement commands the surface
// carries out on the selection.
#include <QString>
#include <cstdint>

enum class DesignTool : int32_t {
    None = 0,
    Pointer = 1,
    Line = 2,
    Rectangle = 3,
    Ellipse = 4,
    Zoom = 6,
    ColorPicker = 7,
    Image = 8,
    Text = 9,
    Barcode = 11,
    Barcode2D = 12,
    MagneticStripe = 17,
};

enum class ArrangeCommand : int32_t {
    BringToFront,
    SendToBack,
    BringForward,
    SendBackward,
};

// Alignment of the selection: horizontal 0 none, 1 left, 2 centre, 3 right;
// vertical 0 none, 1 top, 2 middle, 3 bottom.
enum class AlignReference : int32_t { Page = 0, ActiveObject = 1 };

namespace modDesignTools {

// The toolbox button key of a tool; empty for the colour picker and for
// numbers that name no tool.
QString getToolKey(DesignTool tool);

} // namespace modDesignTools
