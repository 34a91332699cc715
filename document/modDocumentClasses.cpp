/*
 * Registers the design-side classes with the object factory under their stored names, then
 * switches on the snapshot's design drawing and hands modObjectKinds a maker for object groups.
 * Objects can thus be made by class name through modClasses or by type number through
 * modObjectKinds, two separate registries.
 */
#include "document/modDocumentClasses.h"

#include "core/taggedtext/modClasses.h"
#include "document/clsCollObj.h"
#include "document/clsDrawProperties.h"
#include "document/clsFillProperties.h"
#include "document/clsGradientProperties.h"
#include "document/clsObject.h"
#include "document/clsObjectGroup.h"
#include "document/clsPrintability.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/modDocumentHooks.h"
#include "document/modObjectKinds.h"
#include "document/modSnapshot.h"


namespace modDocumentClasses {
void registerClasses()
{
    modClasses::registerClass<clsObject>(QStringLiteral("clsObject"));
    modClasses::registerClass<clsCollObj>(QStringLiteral("clsCollObj"));
    modClasses::registerClass<clsObjectGroup>(QStringLiteral("clsObjectGroup"));
    modClasses::registerClass<clsPrintability>(QStringLiteral("clsPrintability"));
    modClasses::registerClass<clsDrawProperties>(QStringLiteral("clsDrawProperties"));
    modClasses::registerClass<clsFillProperties>(QStringLiteral("clsFillProperties"));
    modClasses::registerClass<clsGradientProperties>(QStringLiteral("clsGradientProperties"));
    modClasses::registerClass<clsLayer>(QStringLiteral("clsLayer"));
    modClasses::registerClass<clsCollLayers>(QStringLiteral("clsCollLayers"));
    modClasses::registerClass<clsDesign>(QStringLiteral("clsDesign"));
    // modDocumentHooks::makeDesigns looks for exactly this name; if it were spelled differently
    // here, designs would become a clsOpaqueDesigns instead.
    modClasses::registerClass<clsCollDesigns>(QStringLiteral("clsCollDesigns"));

    modSnapshot::setDesignDrawing(true);

    // Knowing the class by name is not enough for modObjectKinds::createObject, which looks makers
    // up by type number and otherwise falls back to a clsOpaqueObject.
    modObjectKinds::registerMaker(infDesignObject::otObjectGroup,
                                  [] { return DesignObjectPtr(std::make_shared<clsObjectGroup>()); });

}

} // namespace modDocumentClasses
