/*
 * Hit-tests a design object against a point or a rectangle, using its region when that is valid
 * and otherwise its bounding box.
 */
#include "document/infDesignObject.h"

bool infDesignObject::isPointOnObject(int32_t x, int32_t y) const
{
    const clsRegion region = getWin32Region();
    if (region.isValid())
        return region.containsPixel(x, y);
    // An object with neither a region nor a box is never hit.
    const BoundingBoxPtr box = getBoundingBox();
    return box && box->isPointInsideBoundingBox(x, y);
}

bool infDesignObject::isRectOnObject(const clsBoundingBox* rectangle) const
{
    if (!rectangle)
        return false;
    const clsRegion region = getWin32Region();
    if (region.isValid())
        return clsRegion::combine(region, rectangle->getWin32Region(), clsRegion::rgnAnd).isEmpty() == false;
    const BoundingBoxPtr box = getBoundingBox();
    return box && box->intersectsWith(rectangle);
}
