#include "graphics/clsClipControl.h"

#include "core/modMeasurements.h"
#include "graphics/modClipRegion.h"
#include "graphics/modGeometryErrors.h"
#include "platform/runtime/rtError.h"

#include <QPainter>
#include <QWidget>

clsClipControl::~clsClipControl()
{
    restoreClipRegion();
}

bool clsClipControl::fail()
{
    if (!rt::hasError())
        rt::raise(rt::errInvalidCall);
    modGeometryErrors::report(QStringLiteral("clsClipControl.setClipRegion"), rt::errNumber());
    m_painter = nullptr;
    m_window = nullptr;
    m_saved.reset();
    m_regionSet.reset();
    return false;
}

bool clsClipControl::setClipRegion(QPainter* painter, const clsRegion& region, int32_t combineMode)
{
    restoreClipRegion();
    if (!painter || !painter->isActive() || !region.isValid())
        return false;
    m_painter = painter;
    m_target = ctDeviceContext;
    m_regionSet = region;
    m_saved = modClipRegion::deviceClipOf(painter);
    if (m_saved.isValid() && combineMode != clsRegion::rgnCopy) {
        m_regionSet = clsRegion::combine(m_saved, region, combineMode);
        if (!m_regionSet.isValid())
            return fail();
    }
    modClipRegion::setDeviceClip(painter, m_regionSet);
    return true;
}

bool clsClipControl::setClipRegion(QWidget* window, const clsRegion& region, int32_t combineMode)
{
    restoreClipRegion();
    if (!window || !region.isValid())
        return false;
    m_window = window;
    m_target = ctWindow;
    m_regionSet = region;
    const QRegion mask = window->mask();
    m_saved = mask.isEmpty() ? clsRegion() : clsRegion::fromQRegion(mask);
    if (m_saved.isValid() && combineMode != clsRegion::rgnCopy) {
        m_regionSet = clsRegion::combine(m_saved, region, combineMode);
        if (!m_regionSet.isValid())
            return fail();
    }
    window->setMask(m_regionSet.toQRegion());
    return true;
}

void clsClipControl::restoreClipRegion()
{
    if (m_regionSet.isValid() && !(m_regionSet == m_saved)) {
        if (m_target == ctWindow) {
            if (m_window) {
                if (m_saved.isValid())
                    m_window->setMask(m_saved.toQRegion());
                else
                    m_window->clearMask();
            }
        } else if (m_painter && m_painter->isActive()) {
            modClipRegion::setDeviceClip(m_painter, m_saved);
        }
    }
    m_painter = nullptr;
    m_window = nullptr;
    m_saved.reset();
    m_regionSet.reset();
}

void clsClipControl::moveLogicalClipRegion(int32_t dx, int32_t dy)
{
    if (m_target == ctWindow || !m_regionSet.isValid() || !m_painter || !m_painter->isActive())
        return;
    clsRegion current = modClipRegion::deviceClipOf(m_painter);
    if (!current.isValid())
        return;
    current.translate(dx, dy);
    modClipRegion::setDeviceClip(m_painter, current);
}

void clsClipControl::moveDeviceClipRegion(const clsScaleSurface* surface, double dx, double dy)
{
    if (m_target == ctWindow || !m_regionSet.isValid() || !m_painter)
        return;
    moveLogicalClipRegion(modMeasurements::convertWidthToPixels(surface, dx),
                          modMeasurements::convertHeightToPixels(surface, dy));
}
