#pragma once
// Where object wrappers get their selection handles: the design surface
// service (document/infDocumentServices.h).
#include "document/infSelectionHandles.h"

#include <memory>

namespace modSelectionHandles {

// New handles, or nullptr when the design surface shows none.
std::unique_ptr<infSelectionHandles> create();

} // namespace modSelectionHandles
