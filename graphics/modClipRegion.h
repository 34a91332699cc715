#pragma once
// Small region helpers of the file preview pane.
#include "graphics/clsRegion.h"

class QPainter;
class QWidget;

namespace modClipRegion {

// A region over the whole window including its frame, in window
// coordinates, one pixel wider and higher than the window; no region
// without a window.
clsRegion createWindowRectRegion(const QWidget* window);
// The clip in force on the painter, in device pixels; no region without a
// painter or without clipping.
clsRegion copyClipRegion(const QPainter* painter);
// Drops the region; no region stays as it is.
void deleteRegion(clsRegion& region);

// The painter's clip in device pixels, and setting one given in device
// pixels whatever the painter's transform (no region turns clipping off).
clsRegion deviceClipOf(const QPainter* painter);
void setDeviceClip(QPainter* painter, const clsRegion& region);

} // namespace modClipRegion
