#pragma once
// Small region helpers of the file preview pane.
#include "graphics/clsRegion.h"

class QWidget;

namespace gdi {
class Surface;
}

namespace modClipRegion {

// A region over the whole window including its frame, in window
// coordinates, one pixel wider and higher than the window; no region
// without a window.
clsRegion createWindowRectRegion(const QWidget* window);
// The clip region selected into the device context, in device pixels; no
// region without a device context or without a clip.
clsRegion copyClipRegion(const gdi::Surface* dc);
// Drops the region; no region stays as it is.
void deleteRegion(clsRegion& region);

} // namespace modClipRegion
