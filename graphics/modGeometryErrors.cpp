#include "graphics/modGeometryErrors.h"

#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"

namespace modGeometryErrors {

void report(const QString& location, int32_t number)
{
    if (!rt::hasError())
        rt::raise(number);
    modCLShare::reportError(location, rt::errNumber());
}

} // namespace modGeometryErrors
