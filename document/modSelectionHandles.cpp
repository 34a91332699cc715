#include "document/modSelectionHandles.h"

namespace modSelectionHandles {
namespace {

Maker& maker()
{
    static Maker m;
    return m;
}

} // namespace

void setMaker(Maker m) { maker() = std::move(m); }

std::unique_ptr<infSelectionHandles> create()
{
    if (!maker())
        return nullptr;
    return maker()();
}

} // namespace modSelectionHandles
