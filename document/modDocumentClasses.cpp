#include "document/modDocumentClasses.h"

#include "core/modClasses.h"
#include "document/clsCollObj.h"
#include "document/clsDrawProperties.h"
#include "document/clsFillProperties.h"
#include "document/clsGradientProperties.h"
#include "document/clsObject.h"
#include "document/clsObjectGroup.h"
#include "document/clsPrintability.h"
#include "document/modObjectKinds.h"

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

    modObjectKinds::registerMaker(infDesignObject::otObjectGroup,
                                  [] { return DesignObjectPtr(std::make_shared<clsObjectGroup>()); });

    modClasses::setObjectWithDataMaker([](int32_t objectType) -> KvqObjectPtr {
        auto object = std::make_shared<clsObject>();
        object->setObjectData(objectType, nullptr);
        return object;
    });
}

} // namespace modDocumentClasses
