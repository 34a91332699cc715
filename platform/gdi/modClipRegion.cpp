/*
 * Makes, copies and drops regions held by value, so a caller owns its result and no handle needs
 * freeing.
 */
#include "platform/gdi/modClipRegion.h"

#include "platform/gdi/gdiSurface.h"

#include <QWidget>

namespace modClipRegion {

std::optional<QRegion> createWindowRectRegion(const QWidget* window)
{
    if (!window)
        return std::nullopt;
    const QRect frame = window->frameGeometry();
    // Only the frame's size counts, not its screen position: 200 by 100 covers x 0..200 and y
    // 0..100.
    return QRegion(0, 0, frame.width() + 1, frame.height() + 1);
}

std::optional<QRegion> copyClipRegion(const gdi::Surface* dc)
{
    if (!dc)
        return std::nullopt;
    return dc->clipRegion();
}

void deleteRegion(std::optional<QRegion>& region)
{
    region.reset();
}

} // namespace modClipRegion
