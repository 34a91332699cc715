/*
 * Lays one temporary clip on a device context or a window and later puts back what was there.
 * Setting saves the clip in force, combines it with the given region and applies the result;
 * restoring applies the saved clip and clears the state. Both setters restore first, so a control
 * holds one clip at a time, and the destructor restores as well.
 */
#include "graphics/clsClipControl.h"

#include "core/helpers/modMeasurements.h"
#include "graphics/modGeometryErrors.h"
#include "platform/gdi/gdiSurface.h"
#include "platform/runtime/rtError.h"

#include <QWindow>

clsClipControl::~clsClipControl()
{
    restoreClipRegion();
}

// Forgets the target without touching it, so it may be called only before the new clip is applied.
// An error already pending is the one reported; otherwise an invalid call is raised first.
bool clsClipControl::fail()
{
    if (!rt::hasError())
        rt::raise(rt::errInvalidCall);
    modGeometryErrors::report(QStringLiteral("clsClipControl.setClipRegion"), rt::errNumber());
    m_dc = nullptr;
    m_window = nullptr;
    m_saved.reset();
    m_regionSet.reset();
    return false;
}

bool clsClipControl::combineWithSaved(const clsRegion& region, clsRegion::CombineMode combineMode)
{
    const QRegion given = region.toQRegion();
    // With no saved clip there is nothing to combine with, so the given region is used alone in
    // every mode.
    if (!m_saved || combineMode == clsRegion::rgnCopy) {
        m_regionSet = given;
        return true;
    }
    switch (combineMode) {
    case clsRegion::CombineMode::intersect: m_regionSet = m_saved->intersected(given); return true;
    case clsRegion::CombineMode::unite: m_regionSet = m_saved->united(given); return true;
    case clsRegion::CombineMode::exclusiveOr: m_regionSet = m_saved->xored(given); return true;
    case clsRegion::CombineMode::subtract: m_regionSet = m_saved->subtracted(given); return true;
    default: return fail();
    }
}

bool clsClipControl::setClipRegion(gdi::Surface* dc, const clsRegion& region, clsRegion::CombineMode combineMode)
{
    // Must come before the clip is read below; otherwise this control's own earlier clip would be
    // saved as the one to return to. An earlier clip is therefore gone even when the call answers
    // False.
    restoreClipRegion();
    if (!dc || !region.isValid())
        return false;
    m_dc = dc;
    m_target = ctDeviceContext;
    m_saved = dc->clipRegion();
    if (!combineWithSaved(region, combineMode))
        return false;
    dc->selectClipRegion(m_regionSet);
    return true;
}

bool clsClipControl::setClipRegion(QWindow* window, const clsRegion& region, clsRegion::CombineMode combineMode)
{
    restoreClipRegion();
    if (!window || !region.isValid())
        return false;
    // Held through a QPointer, which turns null when the window is destroyed, so a later restore
    // then does nothing. The device context is a plain pointer and must outlive the clip set on
    // it.
    m_window = window;
    m_target = ctWindow;
    // A window without a mask shows whole: there is no clip to keep.
    if (const QRegion mask = window->mask(); !mask.isEmpty())
        m_saved = mask;
    if (!combineWithSaved(region, combineMode))
        return false;
    window->setMask(*m_regionSet);
    return true;
}

void clsClipControl::restoreClipRegion()
{
    if (m_regionSet && m_regionSet != m_saved) {
        if (m_target == ctWindow) {
            if (m_window) {
                if (m_saved)
                    m_window->setMask(*m_saved);
                else
                    m_window->setMask(QRegion());
            }
        } else if (m_dc) {
            m_dc->selectClipRegion(m_saved);
        }
    }
    m_dc = nullptr;
    m_window = nullptr;
    m_saved.reset();
    m_regionSet.reset();
}

void clsClipControl::moveLogicalClipRegion(int32_t dx, int32_t dy)
{
    if (m_target == ctWindow || !m_regionSet || !m_dc)
        return;
    m_dc->offsetClipRegion(dx, dy);
}

void clsClipControl::moveDeviceClipRegion(const clsScaleSurface* surface, double dx, double dy)
{
    if (m_target == ctWindow || !m_regionSet || !m_dc)
        return;
    moveLogicalClipRegion(modMeasurements::convertWidthToPixels(surface, dx),
                          modMeasurements::convertHeightToPixels(surface, dy));
}
