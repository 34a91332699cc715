#include "document/modSelectionHandles.h"

#include "document/infDocumentServices.h"
#include "texts/modServices.h"

namespace modSelectionHandles {

std::unique_ptr<infSelectionHandles> create()
{
    const auto* surface = modServices::Service<infDesignSurface>::get("modSelectionHandles.create");
    return surface ? surface->createSelectionHandles() : nullptr;
}

} // namespace modSelectionHandles
