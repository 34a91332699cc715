/*
 * Reads a surface's clip as a region value and empties such a region; a null surface gives a
 * default-constructed region.
 */
#include "graphics/modClipRegion.h"

#include "platform/gdi/gdiSurface.h"

namespace modClipRegion {

clsRegion copyClipRegion(const gdi::Surface* dc)
{
    if (!dc)
        return clsRegion();
    const auto clip = dc->clipRegion();
    return clip ? clsRegion::fromQRegion(*clip) : clsRegion();
}

void deleteRegion(clsRegion& region)
{
    region.reset();
}

} // namespace modClipRegion
