/*
 * Merges the regions of a collection's objects into one to fill or frame it, and can redraw the
 * objects as outlines. Filling and framing both start from getWin32RegionInPixels, which asks the
 * objects for their own regions through modObjectRegions::combine, and both give up when the
 * result is not valid. A standard exception does not leave these methods: it is reported and
 * answered with an empty region or false.
 */
#include "document/clsCollObj.h"

#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/modGraphicsRegions.h"
#include "document/modObjectRegions.h"
#include "texts/modCLShare.h"

#include <exception>

clsRegion clsCollObj::getWin32RegionInPixels(const clsScaleSurface* device) const
{
    try {
        return modObjectRegions::combine(*this, [&](const clsObject& o) { return o.getWin32RegionInPixels(device); });
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("Objects.getWin32RegionInPixels"), &e);
        return {};
    }
}

clsRegion clsCollObj::getWin32Region() const
{
    try {
        return modObjectRegions::combine(*this, [](const clsObject& o) { return o.getWin32Region(); });
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("Objects.getLogicalregion"), &e);
        return {};
    }
}

bool clsCollObj::fillWin32Region(clsDrawTarget* device, int32_t fillStyle, int32_t fillColor) const
{
    try {
        if (!device)
            return false;
        const clsRegion region = getWin32RegionInPixels(device);
        if (!region.isValid())
            return false;
        return modGraphics::kvqFillRegion(device, region, fillStyle, fillColor);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("Objects.fillWin32Region"), &e);
        return false;
    }
}

bool clsCollObj::drawWin32RegionOutline(clsDrawTarget* device, int32_t pattern, int32_t color) const
{
    try {
        if (!device)
            return false;
        clsRegion region = getWin32RegionInPixels(device);
        if (!region.isValid())
            return false;
        // The frame stays inside the first object (positions count from 1): the combined region is
        // intersected with that object's own, so parts of later objects that stick out of it get
        // no outline.
        const ObjectPtr first = getObjectItem(1);
        const clsRegion outer = first ? first->getWin32RegionInPixels(device) : clsRegion();
        region = clsRegion::combine(outer, region, clsRegion::rgnAnd);
        clsBoundingBox bounds;
        bounds.readDeviceBounds(device);
        const clsRegion visible = bounds.getWin32RegionInPixels(device);
        // When the device bounds give no valid region, this clipping is skipped and the outline is
        // framed as it is.
        if (visible.isValid())
            region = clsRegion::combine(visible, region, clsRegion::rgnAnd);
        return modGraphics::kvqFrameRegion(device, region, pattern, color, 1, 1);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("Objects.drawWin32RegionOutline"), &e);
        return false;
    }
}

bool clsCollObj::drawObjectsOutline(clsDrawContext& context, int32_t outlinePattern, int32_t lineColor) const
{
    try {
        clsObject scratch;
        for (int32_t i = 1; i <= getNumberOfObjects(); ++i) {
            const ObjectPtr item = getObjectItem(i);
            if (!item)
                continue;
            // The three properties are set after the copy, which would otherwise overwrite them,
            // and on scratch, so the collection's own objects keep their fill, outline pattern and
            // pen colour.
            scratch.assignObject(*item);
            scratch.setProperty(infDesignObject::pidFillPattern, int32_t(1));
            scratch.setProperty(infDesignObject::pidOutlinePattern, outlinePattern);
            scratch.setProperty(infDesignObject::pidPenColor, lineColor);
            scratch.draw(context);
        }
        return true;
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("Objects.drawObjectsOutline"), &e);
        return false;
    }
}
