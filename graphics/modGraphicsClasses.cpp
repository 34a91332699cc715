/*
 * Registers five geometry classes with modClasses, each under a text equal to its C++ class name.
 * The text is a literal of its own, so renaming a class in C++ leaves its registered name as it
 * was.
 */
#include "graphics/modGraphicsClasses.h"

#include "core/taggedtext/modClasses.h"
#include "graphics/clsBoundingBox.h"
#include "graphics/clsClipControl.h"
#include "graphics/clsControlPoints.h"
#include "graphics/clsPoint.h"
#include "graphics/clsUpdateArea.h"

namespace modGraphicsClasses {

void registerClasses()
{
    modClasses::registerClass<clsPoint>(QStringLiteral("clsPoint"));
    modClasses::registerClass<clsBoundingBox>(QStringLiteral("clsBoundingBox"));
    modClasses::registerClass<clsControlPoints>(QStringLiteral("clsControlPoints"));
    modClasses::registerClass<clsUpdateArea>(QStringLiteral("clsUpdateArea"));
    modClasses::registerClass<clsClipControl>(QStringLiteral("clsClipControl"));
}

} // namespace modGraphicsClasses
