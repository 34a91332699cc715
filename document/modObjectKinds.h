#pragma once
// Makes the concrete design object for an object type number. The kinds
// register their makers at start-up; a kind without a maker is held by a
// clsOpaqueObject that keeps its stored text as read, so documents holding
// kinds this build cannot draw still save byte for byte.
#include "document/infDesignObject.h"
#include "document/modObjectKindsTable.h"

#include <functional>

namespace modObjectKinds {

using Maker = std::function<DesignObjectPtr()>;

// The kind's entry, or nullptr for a number that names no kind.
const KindInfo* findKind(int32_t objectType);
// The type a wrapper stores for a type read: the older text kinds give 25.
int32_t storedType(int32_t objectType);
// Adds or replaces the maker of a type; an empty maker removes it.
void registerMaker(int32_t objectType, Maker maker);
// A new concrete object with its class defaults; nullptr for a number
// that names no kind.
DesignObjectPtr createObject(int32_t objectType);

} // namespace modObjectKinds
