/*
 * Gives an object wrapper the operations of a label outline or cut-out. Position and size go
 * through the bounding box: a setter fetches it, changes one value and hands all four to reshape.
 * Without a box the setters do nothing and the getters return fixed defaults. Changing the shape
 * type replaces the wrapped design object, so the initialize methods do that first and then set
 * size, corners and combine mode. The last two methods shift the object by an offset worked out
 * from two boxes.
 */
#include "document/clsObject.h"

#include "document/modObjectKinds.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

#include <exception>

namespace {

int32_t rounded(double value) { return rt::cLng(value); }

} // namespace

// An exception from getBoundingBox becomes a null pointer here, so the label accessors have a
// single case to test.
BoundingBoxPtr clsObject::boxForLabel() const
{
    try {
        return getBoundingBox();
    } catch (const std::exception&) {
        return nullptr;
    }
}

void clsObject::setLabelXPos(double value)
{
    if (BoundingBoxPtr box = boxForLabel()) {
        box->setX(rounded(value));
        reshape(box->getX(), box->getY(), box->getWidth(), box->getHeight());
    }
}

void clsObject::setLabelYpos(double value)
{
    if (BoundingBoxPtr box = boxForLabel()) {
        box->setY(rounded(value));
        reshape(box->getX(), box->getY(), box->getWidth(), box->getHeight());
    }
}

void clsObject::setLabelWidth(double value)
{
    if (BoundingBoxPtr box = boxForLabel()) {
        box->setWidth(rounded(value));
        reshape(box->getX(), box->getY(), box->getWidth(), box->getHeight());
    }
}

void clsObject::setLabelHeight(double value)
{
    if (BoundingBoxPtr box = boxForLabel()) {
        box->setHeight(rounded(value));
        reshape(box->getX(), box->getY(), box->getWidth(), box->getHeight());
    }
}

double clsObject::getLabelXPos() const
{
    const BoundingBoxPtr box = boxForLabel();
    return box ? box->getX() : 0.0;
}

double clsObject::getLabelYpos() const
{
    const BoundingBoxPtr box = boxForLabel();
    return box ? box->getY() : 0.0;
}

double clsObject::getLabelWidth() const
{
    const BoundingBoxPtr box = boxForLabel();
    return box ? box->getWidth() : double(kDefaultLabelWidth);
}

double clsObject::getLabelHeight() const
{
    const BoundingBoxPtr box = boxForLabel();
    return box ? box->getHeight() : double(kDefaultLabelHeight);
}

void clsObject::setLabelShapeType(int32_t shapeType)
{
    // A group also reports shape type 0, so asking for 0 leaves a group as it is. Asking for 1 on
    // a rectangle does not match its 0 and builds a new rectangle.
    if (shapeType == getLabelShapeType())
        return;
    // Taken before the swap, so the new design object can be given the old geometry.
    const BoundingBoxPtr box = boxForLabel();
    // Only 2 selects an ellipse; 0, 1 or 7 all select a rectangle.
    const int32_t type = shapeType == 2 ? otEllipse : otRectangle;
    DesignObjectPtr made = modObjectKinds::createObject(type);
    if (!made)
        return;
    // Type and data change together and only once creation has succeeded, so a failure keeps the
    // old pair.
    m_type = type;
    m_data = std::move(made);
    if (box)
        m_data->reshape(box->getX(), box->getY(), box->getWidth(), box->getHeight());
}

int32_t clsObject::getLabelShapeType() const
{
    switch (m_type) {
    case otRectangle:
    case otObjectGroup:
        return 0;
    case otEllipse:
        return 2;
    default:
        return -1;
    }
}

void clsObject::setLabelRDW(int32_t width)
{
    // The test is on m_type, so a group is ignored here although its shape type is 0 as well.
    if (m_type == otRectangle)
        setRDW(width);
}

void clsObject::setLabelRDH(int32_t height)
{
    if (m_type == otRectangle)
        setRDH(height);
}

int32_t clsObject::getLabelRDW() const { return m_type == otRectangle ? getRDW() : kDefaultLabelCorner; }

int32_t clsObject::getLabelRDH() const { return m_type == otRectangle ? getRDH() : kDefaultLabelCorner; }

void clsObject::initializeForOutline(int32_t shapeType)
{
    setLabelShapeType(shapeType);
    reshape(0, 0, kDefaultLabelWidth, kDefaultLabelHeight);
    setLabelRDW(0);
    setLabelRDH(0);
    setCombineMode(clsRegion::rgnCopy);
}

void clsObject::initializeForCutout(int32_t shapeType)
{
    setLabelShapeType(shapeType);
    // A cut-out starts without extent, while an outline starts at the default label size.
    reshape(0, 0, 0, 0);
    setLabelRDW(0);
    setLabelRDH(0);
    setCombineMode(clsRegion::rgnDiff);
}

// Acts on an axis only when the object lies wholly outside the box, and moves it just until the
// edges meet. An object at 0 to 10 and a box at 50 to 90 give dx = 50 - 10 = 40, which puts the
// object at 40 to 50.
void clsObject::confineTo(const clsBoundingBox* box)
{
    try {
        const BoundingBoxPtr o = getBoundingBox();
        if (!o || !box)
            return;
        int32_t dx = 0;
        if (o->getXMax() < box->getXMin())
            dx = box->getXMin() - o->getXMax();
        if (box->getXMax() < o->getXMin())
            dx = box->getXMax() - o->getXMin();
        int32_t dy = 0;
        if (o->getYMax() < box->getYMin())
            dy = box->getYMin() - o->getYMax();
        if (box->getYMax() < o->getYMin())
            dy = box->getYMax() - o->getYMin();
        if (dx != 0 || dy != 0)
            move(dx, dy);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("Object.confineTo"), &e);
    }
}

// Unlike confineTo, this lines up the minimum edges. An object at 100 to 120 with an area of 0 to
// 50 gets dx = 0 - 100 = -100. An axis that already overlaps stays put.
void clsObject::repositionToViewArea(const clsBoundingBox* area)
{
    try {
        const BoundingBoxPtr o = getBoundingBox();
        if (!o || !area)
            return;
        int32_t dx = 0;
        if (o->getXMin() > area->getXMax() || o->getXMax() < area->getXMin())
            dx = area->getXMin() - o->getXMin();
        int32_t dy = 0;
        if (o->getYMin() > area->getYMax() || o->getYMax() < area->getYMin())
            dy = area->getYMin() - o->getYMin();
        if (dx != 0 || dy != 0)
            move(dx, dy);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("Object.repositionToViewArea"), &e);
    }
}
