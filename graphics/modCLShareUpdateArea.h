#pragma once
// The repaint area of a change, for the edit history: what must be drawn
// again after an edit is done, undone or redone.
#include "graphics/clsUpdateArea.h"

namespace modCLShare {

// From the update areas of an object before and after the change: one tile
// covering both when they meet, else each as its own tile; expand grows each
// by 250 units in width and height about its centre first, so boxes that
// come to overlap end as one tile. Either box missing gives an empty area.
std::shared_ptr<clsUpdateArea> getUpdateAreaForChange(const clsBoundingBox* before, const clsBoundingBox* after,
                                                      bool expand);

} // namespace modCLShare
