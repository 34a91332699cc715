#pragma once
// Sets a clip region on a drawing target for one drawing step and puts the
// clip that was in force before back afterwards. The target is a device
// context (its clip region, in device pixels) or a window (its mask, the
// window region: what of the window shows on the screen and takes the
// mouse). One clip control carries at most one clip; two on the same target
// are restored in the reverse order of setting. Going out of scope
// restores.
#include "core/taggedtext/infKvqObject.h"
#include "graphics/clsRegion.h"

#include <QPointer>
#include <QRegion>
#include <cstdint>
#include <optional>

class clsScaleSurface;
class QWindow;

namespace gdi {
class Surface;
}

class clsClipControl : public infKvqObject {
public:
    QString className() const override { return QStringLiteral("clsClipControl"); }
    // What a clip is set on.
    enum ClipTarget : int32_t {
        ctDeviceContext = 0,
        ctWindow = 1,
    };

    clsClipControl() = default;
    ~clsClipControl();
    clsClipControl(const clsClipControl&) = delete;
    clsClipControl& operator=(const clsClipControl&) = delete;

    // Undoes an earlier clip of this control, then puts the region in force,
    // combined with the clip already there by the combine mode (the
    // intersection, the region alone, ...; see clsRegion). False, keeping
    // nothing, without a target or a region; a combination that gives no
    // region is reported and answers False.
    bool setClipRegion(gdi::Surface* dc, const clsRegion& region, clsRegion::CombineMode combineMode);
    // The same on a window's mask, in the window's coordinates.
    bool setClipRegion(QWindow* window, const clsRegion& region, clsRegion::CombineMode combineMode);
    // Puts the saved clip back (no clip when there was none) unless it equals
    // the one set; then forgets target and regions. Harmless when nothing is
    // set.
    void restoreClipRegion();
    // Moves the clip in force on a device context by device pixels; the
    // saved clip is not moved. Nothing for a window or without a clip set.
    void moveLogicalClipRegion(int32_t dx, int32_t dy);
    // The same with offsets in the surface's scale, converted to pixels.
    void moveDeviceClipRegion(const clsScaleSurface* surface, double dx, double dy);

    bool isSet() const { return m_regionSet.has_value(); }
    int32_t clipTarget() const { return m_target; }

private:
    bool fail();
    // The region in force: the given one, or combined with the saved clip.
    bool combineWithSaved(const clsRegion& region, clsRegion::CombineMode combineMode);

    gdi::Surface* m_dc = nullptr;
    QPointer<QWindow> m_window;
    int32_t m_target = ctDeviceContext;
    std::optional<QRegion> m_saved;
    std::optional<QRegion> m_regionSet;
};
