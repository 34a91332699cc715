#pragma once
// The selection handles of one object on the document window. The design
// surface supplies them (modSelectionHandles); without a maker an object
// has none and the handle calls do nothing.
#include <cstdint>
#include <memory>

class QObject;

class infSelectionHandles {
public:
    virtual ~infSelectionHandles() = default;
    // Loads 2 handles for a line (object type 0), 8 for any other type.
    virtual bool loadSelectors(QObject* handleArray, uint32_t outerColor, uint32_t innerColor, bool showResizeCursors,
                               int32_t objectType) = 0;
    // Type 0: the handles sit on the points (x1, y1) and (x2, y2); any other
    // type: eight handles clockwise around the box from its top-left corner.
    virtual bool showSelectors(bool visible, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t objectType) = 0;
    virtual bool unloadSelectors() = 0;
};
