#pragma once
// The layout of a text design object: straight (text style 0), circular
// (1) or text box (2). The text object holds one and calls it the same way
// whatever its style: it recomputes the layout from its rich text and box,
// asks for the bounding box and reference point, draws, and turns handle
// drags into new sizes. Coordinates are whole mils relative to the top-left
// corner of the object's box; the object owns its position on the page.
#include "core/taggedtext/infPersistent.h"
#include "graphics/clsBoundingBox.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsPoint.h"
#include "objects/richtext/richTextTypes.h"
#include "platform/rtf/rtfDocument.h"

#include <QString>
#include <memory>

class infTextLayout : public infPersistent {
public:
    // Draws the rich text (RTF or plain text) with the box's top-left
    // corner at (x, y) on the context's device. Failed without a device.
    virtual TextDrawResult draw(clsDrawContext& context, const QString& textRTF, int32_t x, int32_t y) = 0;
    // The same for the text already read (modRTF::loadRichText's document).
    virtual TextDrawResult drawDocument(clsDrawContext& context, const rtf::Document& text, int32_t x,
                                        int32_t y) = 0;
    // A handle drag moved the box's edges by the offsets; the layout may
    // rewrite the text's font sizes (the caller keeps the new text).
    virtual bool modify(int32_t xMinOffset, int32_t yMinOffset, int32_t xMaxOffset, int32_t yMaxOffset,
                        QString& textRTF) = 0;
    virtual bool computeCoordinates(const QString& textRTF, clsBoundingBox& outerBounds) = 0;
    virtual std::shared_ptr<clsBoundingBox> getBoundingBox() const = 0;
    virtual std::shared_ptr<clsPoint> getRefPoint() const = 0;
    virtual void setAngle(double angle) = 0;
    virtual double getAngle() const = 0;
    virtual void setHAlign(int32_t align) = 0;
    virtual int32_t getHAlign() const = 0;
    virtual void setVAlign(int32_t align) = 0;
    virtual int32_t getVAlign() const = 0;
};

namespace modTextLayout {

// What shows where text does not fit when drawing with this context: the
// marker on screen; nothing on printers and in passes drawn with record
// data (printing, exported pictures), where the result reports it.
NotFitMarker markerFor(const clsDrawContext& context);

} // namespace modTextLayout
