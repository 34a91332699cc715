#include "graphics/modClipRegion.h"

#include <QPainter>
#include <QWidget>

namespace modClipRegion {

clsRegion createWindowRectRegion(const QWidget* window)
{
    if (!window)
        return clsRegion();
    const QRect frame = window->frameGeometry();
    return clsRegion::rectangle(0, 0, frame.width() + 1, frame.height() + 1);
}

clsRegion deviceClipOf(const QPainter* painter)
{
    if (!painter || !painter->isActive() || !painter->hasClipping())
        return clsRegion();
    // The clip comes back in logical coordinates of the current transform.
    return clsRegion(painter->combinedTransform().map(painter->clipPath()));
}

void setDeviceClip(QPainter* painter, const clsRegion& region)
{
    if (!painter || !painter->isActive())
        return;
    if (!region.isValid()) {
        painter->setClipping(false);
        return;
    }
    const QTransform world = painter->worldTransform();
    const bool viewOn = painter->viewTransformEnabled();
    painter->setViewTransformEnabled(false);
    painter->setWorldTransform(QTransform());
    painter->setClipPath(region.path(), Qt::ReplaceClip);
    painter->setWorldTransform(world);
    painter->setViewTransformEnabled(viewOn);
}

clsRegion copyClipRegion(const QPainter* painter)
{
    return deviceClipOf(painter);
}

void deleteRegion(clsRegion& region)
{
    region.reset();
}

} // namespace modClipRegion
