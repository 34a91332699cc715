#pragma once
// What the shape and image objects share: whole mils from Doubles, the
// black panel of a ribbon pass, the target of a pass, the generic property
// comparison, the scale of a ghost outline and the older "COORDI" box.
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOView.h"
#include "graphics/clsBoundingBox.h"
#include "graphics/clsDrawTarget.h"

#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <optional>

class clsDrawContext;
class clsDrawProperties;
class clsFillProperties;
class clsScaleSurface;
namespace gdi {
class Surface;
}

namespace modShapeSupport {

// The nearest whole number, halves to even; 0 when it leaves 32 bits.
int32_t wholeMils(double value);
// Print panel 2: outlines, fills and characters in black.
bool isBlackPanel(const clsDrawContext& context);
// The pass's device object, or nullptr.
std::shared_ptr<clsDrawTarget> deviceOf(const clsDrawContext& context);

// The value as a number; nullopt when it is none.
std::optional<double> numberOf(const QVariant& value);
// Stores a whole-number property when the value differs from the current
// one; True when it stored. A value that is no number stores nothing.
bool storeWhole(int32_t& field, const QVariant& value);
bool storeDouble(double& field, const QVariant& value);

// The generic properties of a filled shape (rectangle, ellipse): 0 and 1
// the outline and fill colours, or the gradient's start and end colours
// for a gradient fill; 2 line style; 3 fill pattern; 9 line width; 12 (read
// only) whether the fill is a gradient. Editable: 2, 9, and 3 for a plain
// fill.
bool setShapeProperty(clsFillProperties& fill, clsDrawProperties& draw, int32_t id, const QVariant& value);
QVariant getShapeProperty(const clsFillProperties& fill, const clsDrawProperties& draw, int32_t id);
bool isShapePropertyEditable(const clsFillProperties& fill, int32_t id);

// The scale in which a ghost outline converts mils to the overlay's
// pixels: the canvas's own scale when one is given (the design
// surface's canvas has one), else mils at the overlay's resolution.
class GhostScale {
public:
    GhostScale(const clsScaleSurface* canvas, gdi::Surface* dc);
    const clsScaleSurface* surface() const { return m_surface; }

private:
    std::optional<clsScaleSurface> m_own;
    const clsScaleSurface* m_surface = nullptr;
};

// The ghost outline of a box-shaped object while it is dragged: the box on
// the page with its edges moved by the offsets, drawn as a rectangle on the
// overlay with the overlay's pen. An edge that would leave the coordinate
// range, or no overlay, is reported under "showGhostImage" and nothing is
// drawn.
void showGhostBox(const clsBoundingBox& box, const clsScaleSurface* canvas, gdi::Surface* dc, int32_t dxMin,
                  int32_t dyMin, int32_t dxMax, int32_t dyMax);

// The older release's box item "<#COORDI#>height|width|x|y<##COORDI##>":
// the box when the item holds four numbers (a shorter one is reported
// under "ReadR5BoundsBetween").
std::optional<clsBoundingBox> readOldBounds(const QString& buffer);
// The element of that name with its tags, for an owned part's reader; the
// whole buffer when it has none (an older text whose keys the part
// converts itself).
QString ownBlock(const QString& buffer, const QString& name);
// part.readObject(ownBlock(buffer, part.getSaveTag())), the block made
// only when it is not the one the last part of its class read.
template <class Part>
void readOwnBlock(Part& part, const QString& buffer)
{
    const QString name = part.getSaveTag();
    const auto inner = modBufferIO::elementView(buffer, name);
    if (inner && !inner->isEmpty())
        modBufferIO::readRepeatedFrom(part, 1, *inner, [&] { return ownBlock(buffer, name); });
    else
        modBufferIO::readRepeatedFrom(part, 2, buffer, [&] { return buffer; });
}

} // namespace modShapeSupport
