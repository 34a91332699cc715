#pragma once
// The repaint area of a change to a design object, from the object as it
// was and as it is: the boxes of their update areas joined as
// modCLShare::getUpdateAreaForChange does for two boxes.
#include "graphics/modCLShareUpdateArea.h"

class clsObject;

namespace modCLShare {

// Either object missing, or one without an update area, gives an empty area.
std::shared_ptr<clsUpdateArea> getUpdateAreaForChange(const clsObject* before, const clsObject* after, bool expand);

} // namespace modCLShare
