#pragma once
// The rectangles of a design that must be drawn again after a change. Edit
// operations collect the boxes they touched; redraws, layer drawing, the
// print engine and image export walk the tiles or clip to their union.
// Tiles are boxes in document units with inclusive corners; boxes that meet
// are merged as they are added. Update areas live only in memory.
#include "core/collections/clsArrayList.h"
#include "graphics/clsBoundingBox.h"
#include "graphics/clsRegion.h"

#include <QRect>

#include <memory>

class clsScaleSurface;

class clsUpdateArea : public infKvqObject {
public:
    clsUpdateArea();
    QString className() const override { return QStringLiteral("clsUpdateArea"); }

    // Merges the box with every tile it meets at or after the scan position
    // (one forward pass) and appends it. The stored tile is the box object
    // itself, and the caller's pointer is set to it.
    void addTile(std::shared_ptr<clsBoundingBox>& box);
    int32_t getNumberOfTiles() const;
    // The stored tile (not a copy); nullptr outside 1..count.
    std::shared_ptr<clsBoundingBox> getTile(int32_t index) const;
    bool removeTile(int32_t index);
    // A deep copy of the other area's tiles, in order.
    void assignObject(const clsUpdateArea& other);
    clsArrayList& getTiles() { return m_tiles; }
    const clsArrayList& getTiles() const { return m_tiles; }
    // Cuts every tile down to the clip box; a tile wholly outside stays with
    // no area, covering nothing.
    void clipArea(const clsBoundingBox& clip);
    // The union of the tiles in the surface's pixels; no region without tiles.
    clsRegion getClipWin32RegionInPixels(const clsScaleSurface* surface) const;
    // Every pixel of the surface a tile touches, partly covered ones
    // included, kept on the surface: the pixels a translucent pass blends
    // for that tile.
    static QRect coveredPixels(const clsScaleSurface& surface, const clsBoundingBox& tile);
    // The union of the tiles in document units; no region without tiles.
    clsRegion getClipWin32Region() const;
    void initializeObject();

private:
    clsArrayList m_tiles;
};
