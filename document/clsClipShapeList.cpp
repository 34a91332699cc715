#include "document/clsClipShapeList.h"

#include "core/taggedtext/modBufferIO.h"
#include "graphics/clsBoundingBox.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"

#include <limits>

namespace {

// Object types of the design objects that serve as label shapes.
constexpr int32_t kRectangleObject = 1;
constexpr int32_t kEllipseObject = 2;
constexpr int32_t kEllipseShape = 2;

int32_t whole(double v, int32_t fallback) { return rt::toInt32(v).value_or(fallback); }

QString shapeBlock(const clsLabelShape& s)
{
    using namespace modBufferIO;
    const clsBoundingBox box(s.x, s.y, s.width, s.height);
    if (s.shapeType == kEllipseShape)
        return writeElement(u"Ellipse", box.writeObject());
    return writeElement(u"Rectangle", box.writeObject() + writeValue(u"RDW", s.cornerWidth)
                                          + writeValue(u"RDH", s.cornerHeight));
}

QString objectBlock(const clsLabelShape& s)
{
    using namespace modBufferIO;
    return writeElement(u"Object",
                        writeValue(u"ObjectType", s.shapeType == kEllipseShape ? kEllipseObject : kRectangleObject)
                            + writeText(u"ObjectName", u"") + writeValue(u"CombineMode", s.combineMode)
                            + shapeBlock(s));
}

clsLabelShape readShape(const QString& item)
{
    using namespace modBufferIO;
    clsLabelShape s;
    s.shapeType = whole(readValue(item, u"ObjectType"), 0) == kEllipseObject ? kEllipseShape : 0;
    s.combineMode = whole(readValue(item, u"CombineMode"), 0);
    clsBoundingBox box(0, 0, 0, 0);
    if (const auto b = elementView(item, u"BoundingBox"))
        box.readObject(b->toString());
    s.x = box.getX();
    s.y = box.getY();
    s.width = box.getWidth();
    s.height = box.getHeight();
    s.cornerWidth = whole(readValue(item, u"RDW"), 0);
    s.cornerHeight = whole(readValue(item, u"RDH"), 0);
    return s;
}

} // namespace

clsRegion clsLabelShape::getRegion() const
{
    const int64_t x2 = int64_t(x) + width;
    const int64_t y2 = int64_t(y) + height;
    if (x2 > std::numeric_limits<int32_t>::max() || y2 > std::numeric_limits<int32_t>::max())
        return clsRegion();
    if (shapeType == kEllipseShape)
        return clsRegion::ellipse(x, y, int32_t(x2), int32_t(y2));
    if (cornerWidth > 0 && cornerHeight > 0)
        return clsRegion::roundRect(x, y, int32_t(x2), int32_t(y2), cornerWidth, cornerHeight);
    return clsRegion::rectangle(x, y, int32_t(x2), int32_t(y2));
}

QString clsClipShapeList::writeObject() const
{
    using namespace modBufferIO;
    if (m_fromText)
        return writeElement(getSaveTag(), m_readText);
    QString items = writeValue(u"NumberOfItems", getNumberOfShapes());
    for (const auto& s : m_shapes)
        items += writeElement(u"Item", QStringLiteral("\r\n") + writeText(u"TypeName", u"clsObject")
                                           + objectBlock(s) + QStringLiteral("\r\n"));
    const QString named = writeValue(u"CurrentItemIndex", m_shapes.isEmpty() ? 0 : 1)
                          + writeText(u"BaseName", u"item") + writeElement(u"ArrayList", items)
                          + QStringLiteral("\r\n");
    return writeElement(getSaveTag(), writeElement(u"NamedList", named));
}

bool clsClipShapeList::readObject(const QString& buffer)
{
    using namespace modBufferIO;
    clear();
    const auto inner = elementView(buffer, getSaveTag());
    if (!inner)
        return false;
    const QString text = inner->toString();
    const double stated = readValue(text, u"NumberOfItems");
    const auto items = ReadSectionsBetween(text, u"Item");
    // A count that disagrees with the items leaves the list empty, as the
    // list reader does.
    if (stated != static_cast<double>(items.count()))
        return true;
    for (int32_t i = 1; i <= items.count(); ++i)
        m_shapes.append(readShape(items.item(i)));
    m_readText = text;
    m_fromText = true;
    rt::clearError();
    return true;
}

bool clsClipShapeList::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsClipShapeList*>(&other);
    if (!o)
        return false;
    m_shapes = o->m_shapes;
    m_readText = o->m_readText;
    m_fromText = o->m_fromText;
    return true;
}

const clsLabelShape* clsClipShapeList::getShape(int32_t position) const
{
    if (position < 1 || position > getNumberOfShapes())
        return nullptr;
    return &m_shapes[position - 1];
}

bool clsClipShapeList::setShape(int32_t position, const clsLabelShape& shape)
{
    if (position < 1 || position > getNumberOfShapes())
        return false;
    if (m_shapes[position - 1] == shape)
        return true;
    m_shapes[position - 1] = shape;
    m_fromText = false;
    return true;
}

void clsClipShapeList::addShape(const clsLabelShape& shape)
{
    m_shapes.append(shape);
    m_fromText = false;
}

void clsClipShapeList::clear()
{
    m_shapes.clear();
    m_readText.clear();
    m_fromText = false;
}

clsRegion clsClipShapeList::getCombinedRegion() const
{
    if (m_shapes.isEmpty())
        return clsRegion();
    clsRegion r = m_shapes.first().getRegion();
    for (qsizetype i = 1; i < m_shapes.size(); ++i) {
        const clsRegion s = m_shapes[i].getRegion();
        r = m_shapes[i].combineMode == clsRegion::rgnCopy ? s
                                                          : clsRegion::combine(r, s, m_shapes[i].combineMode);
    }
    return r;
}
