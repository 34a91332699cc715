#pragma once
// What the shape and image objects hand to a thermal label printer (EPL2 or
// ZPL2) instead of drawing: the print layer's command writers install it.
// Each answer is True when a command was sent; False sends nothing.
#include "graphics/clsStdPicture.h"
#include "platform/gdi/gdiTypes.h"

#include <cstdint>

class clsDrawContext;
class infDesignObject;

class infThermalOutput {
public:
    static constexpr const char* serviceName = "infThermalOutput";
    virtual ~infThermalOutput() = default;

    // A box command for fill pattern 1 with a solid pen; any other fill or
    // pen is rendered through the rectangle's own draw and sent as a graphic.
    virtual bool printRectangle(clsDrawContext& context, infDesignObject& rectangle, int32_t xMin, int32_t yMin,
                                int32_t xMax, int32_t yMax, double lineWidth, int32_t fillPattern,
                                int32_t fillColor) = 0;
    // Coordinates in mils; the thickness in whole mils; the pen style (a
    // dashed or dotted line goes as drawn, a solid one as a bar).
    virtual bool printLine(clsDrawContext& context, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                           int32_t thickness, int32_t penStyle = gdi::psSolid) = 0;
    virtual bool printImage(clsDrawContext& context, const PicturePtr& picture, int32_t x, int32_t y, int32_t width,
                            int32_t height, bool keepAspect) = 0;
    // A shape the languages have no command for (an ellipse, a pie, an
    // arc) within the corners in mils: drawn by itself at the printer's
    // resolution, with room for the half of its outline of `lineWidth` mils
    // past the box, and sent as a graphic.
    virtual bool printShape(clsDrawContext& /*context*/, infDesignObject& /*shape*/, int32_t /*xMin*/,
                            int32_t /*yMin*/, int32_t /*xMax*/, int32_t /*yMax*/, double /*lineWidth*/)
    {
        return false;
    }
    // A text object, drawn by itself at the printer's resolution (turned
    // as on the screen) and sent as a graphic.
    virtual bool printText(clsDrawContext& /*context*/, infDesignObject& /*text*/) { return false; }
    // A 1D or 2D barcode object in the printer's own barcode command (a 2D
    // symbol the language has no command for is sent as a graphic).
    virtual bool printBarcode(clsDrawContext& /*context*/, infDesignObject& /*barcode*/) { return false; }
};
