#include "graphics/modClipRegion.h"

#include "platform/gdi/gdiSurface.h"

#include <QWidget>

namespace modClipRegion {

clsRegion createWindowRectRegion(const QWidget* window)
{
    if (!window)
        return clsRegion();
    const QRect frame = window->frameGeometry();
    return clsRegion::rectangle(0, 0, frame.width() + 1, frame.height() + 1);
}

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
