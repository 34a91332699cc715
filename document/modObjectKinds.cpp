/*
 * Creates design objects from type numbers, using a table of known kinds and a registry of makers
 * filled at run time.
 */
#include "document/modObjectKinds.h"

#include "document/clsOpaqueObject.h"

#include <map>

namespace modObjectKinds {
namespace {

// Built on first use, so it exists however early a maker is registered.
std::map<int32_t, Maker>& makers()
{
    static std::map<int32_t, Maker> m;
    return m;
}

} // namespace

const KindInfo* findKind(int32_t objectType)
{
    for (const KindInfo& kind : kKinds)
        if (kind.type == objectType)
            return &kind;
    return nullptr;
}

// Kinds that share the class clsTextField collapse into otTextField; other numbers, unknown ones
// included, come back unchanged.
int32_t storedType(int32_t objectType)
{
    const KindInfo* kind = findKind(objectType);
    if (kind && QLatin1String(kind->className) == QLatin1String("clsTextField"))
        return infDesignObject::otTextField;
    return objectType;
}

// A second maker for a type replaces the first.
void registerMaker(int32_t objectType, Maker maker)
{
    if (maker)
        makers()[objectType] = std::move(maker);
    else
        makers().erase(objectType);
}

DesignObjectPtr createObject(int32_t objectType)
{
    const int32_t type = storedType(objectType);
    const KindInfo* kind = findKind(type);
    if (!kind)
        return nullptr;
    // The search uses the stored type, so a maker for text fields must be registered under
    // otTextField.
    const auto found = makers().find(type);
    if (found != makers().end()) {
        if (DesignObjectPtr made = found->second())
            return made;
    }
    return std::make_shared<clsOpaqueObject>(*kind);
}

} // namespace modObjectKinds
