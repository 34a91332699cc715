#pragma once
// Where object wrappers get their selection handles: the design surface
// registers a maker at start-up.
#include "document/infSelectionHandles.h"

#include <functional>
#include <memory>

namespace modSelectionHandles {

using Maker = std::function<std::unique_ptr<infSelectionHandles>()>;
void setMaker(Maker maker);
// New handles, or nullptr when no maker is registered.
std::unique_ptr<infSelectionHandles> create();

} // namespace modSelectionHandles
