#include "graphics/modGraphicsClasses.h"

#include "core/modClasses.h"
#include "graphics/clsBoundingBox.h"
#include "graphics/clsControlPoints.h"
#include "graphics/clsPoint.h"

namespace modGraphicsClasses {

void registerClasses()
{
    modClasses::registerClass<clsPoint>(QStringLiteral("clsPoint"));
    modClasses::registerClass<clsBoundingBox>(QStringLiteral("clsBoundingBox"));
    modClasses::registerClass<clsControlPoints>(QStringLiteral("clsControlPoints"));
}

} // namespace modGraphicsClasses
