#pragma once
// Tells a grid's control when the user has finished resizing a column: the
// header's sectionResized marks a resize, and the release of the left mouse
// button that ends it calls the control's columnResized once. Resizes made
// by code, and clicks that resize nothing, call nothing. Each grid keeps its
// own button state, so one grid's release never reaches another's control.
//
// The control ends the watch before it is destroyed; a grid destroyed first
// takes its watch with it.
#include "core/collections/infFlexGrid.h"

namespace modFlexGrid {

// Starts watching the control's grid; nothing for no control, a control
// already watched (getOriginalWinProc above 0) or a grid without a header.
void subclassFlexGrid(infFlexGrid* control);
// Ends the watch; nothing for no control or one not watched (below 1).
void unsubclassFlexGrid(infFlexGrid* control);

} // namespace modFlexGrid
