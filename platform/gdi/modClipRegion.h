#pragma once
// Small region helpers of the file preview pane. A region is a QRegion in
// pixels; no value is "no region" (what a helper that made none answers).
#include <QRegion>

#include <optional>

class QWidget;

namespace gdi {
class Surface;
}

namespace modClipRegion {

// A rectangle over the whole window including its frame, in window
// coordinates, one pixel wider and higher than the window (its width and
// height counted with both edges); no region without a window.
std::optional<QRegion> createWindowRectRegion(const QWidget* window);
// The clip region selected into the device context, in device pixels; no
// region without a device context or without a clip.
std::optional<QRegion> copyClipRegion(const gdi::Surface* dc);
// Drops the region; no region stays as it is.
void deleteRegion(std::optional<QRegion>& region);

} // namespace modClipRegion
