/*
 * Picks a cursor name from the tool and from whether it may be used at the moment.
 */
#include "designer/surface/modToolCursors.h"

namespace modToolCursors {

QString cursorName(DesignTool tool, bool usable)
{
    // Tested before the tool, so a refusal wins even for tools that otherwise show the arrow.
    if (!usable)
        return QStringLiteral("PROHIBIT");
    switch (tool) {
    case DesignTool::Line:
        return QStringLiteral("LINE");
    case DesignTool::Rectangle:
        return QStringLiteral("RECTANGLE");
    case DesignTool::Ellipse:
        return QStringLiteral("ELLIPSE");
    case DesignTool::Zoom:
        return QStringLiteral("ZOOMP");
    case DesignTool::ColorPicker:
        return QStringLiteral("COLORPICKER");
    case DesignTool::Image:
        return QStringLiteral("IMAGE");
    case DesignTool::Text:
        return QStringLiteral("TEXT");
    case DesignTool::Barcode:
        return QStringLiteral("BARCODE");
    case DesignTool::Barcode2D:
        return QStringLiteral("BARCODE2D");
    default:
        // Pointer, MagneticStripe, None and unknown numbers all end here.
        return {};
    }
}

} // namespace modToolCursors
