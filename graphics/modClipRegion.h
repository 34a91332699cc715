#pragma once
// Small region helpers of the file preview pane.
#include "graphics/clsRegion.h"

namespace gdi {
class Surface;
}

namespace modClipRegion {

// The clip region selected into the device context, in device pixels; no
// region without a device context or without a clip.
clsRegion copyClipRegion(const gdi::Surface* dc);
// Drops the region; no region stays as it is.
void deleteRegion(clsRegion& region);

} // namespace modClipRegion
