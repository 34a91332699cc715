#pragma once
// The shapes of one label, as the page preview draws them in every cell:
// the document's object collection serves it (registered by the document
// layer). Regions are made in the target's device pixels and deleted
// after use.
#include "platform/gdi/gdiTypes.h"

#include <cstdint>
#include <memory>

class clsDrawTarget;

class infLabelOutlines {
public:
    virtual ~infLabelOutlines() = default;
    // A deep copy that can be moved without changing this one.
    virtual std::shared_ptr<infLabelOutlines> copy() const = 0;
    // Moves every shape by the offset in the document's units.
    virtual void move(int32_t dx, int32_t dy) = 0;
    // Fills the shapes' combined region; False when there is no region.
    virtual bool fillWin32Region(clsDrawTarget* target, int32_t fillStyle, gdi::ColorRef color) = 0;
    // Frames the combined region one pixel wide; False when there is none.
    virtual bool drawWin32RegionOutline(clsDrawTarget* target, int32_t fillStyle, gdi::ColorRef color) = 0;
};
