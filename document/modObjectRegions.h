#pragma once
// The region of a list of design objects (a layer's collection, a group's
// members): the first object's region, then each following object's region
// combined in by that object's combine mode (copy replaces what was built).
// Objects without a region are passed over; no first region, no region.
#include "document/clsObject.h"
#include "graphics/clsRegion.h"

namespace modObjectRegions {

template <class Objects, class Region>
clsRegion combine(const Objects& objects, Region region)
{
    const ObjectPtr first = objects.getObjectItem(1);
    if (!first)
        return {};
    clsRegion result = region(*first);
    if (!result.isValid())
        return {};
    for (int32_t i = 2; i <= objects.getNumberOfObjects(); ++i) {
        const ObjectPtr item = objects.getObjectItem(i);
        if (!item)
            continue;
        const clsRegion next = region(*item);
        if (!next.isValid())
            continue;
        const clsRegion::CombineMode mode = item->getCombineMode();
        result = mode == clsRegion::rgnCopy ? next : clsRegion::combine(result, next, mode);
    }
    return result;
}

} // namespace modObjectRegions
