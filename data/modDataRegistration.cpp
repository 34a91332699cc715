#include "data/modDataRegistration.h"

#include "core/modClasses.h"
#include "data/catalog/clsZDOParameterList.h"
#include "data/catalog/clsZDOSchema.h"
#include "data/format/clsDBColumnFormatBinary.h"
#include "data/format/clsDBColumnFormatText.h"
#include "data/session/clsZDOQuantity.h"
#include "data/session/modZDOMisc.h"
#include "data/sources/clsZDOAddress.h"
#include "shell/modDataSourceAddress.h"

namespace modDataRegistration {

void registerClasses()
{
    modClasses::registerClass<clsZDOParameter>(QStringLiteral("clsZDOParameter"));
    modClasses::registerClass<clsZDOParameterList>(QStringLiteral("clsZDOParameterList"));
    modClasses::registerClass<clsZDOQuantity>(QStringLiteral("clsZDOQuantity"));
    modClasses::registerClass<clsZDOSchema>(QStringLiteral("clsZDOSchema"));
    modClasses::registerClass<clsZDOAddress>(QStringLiteral("clsZDOAddress"));
    modClasses::registerClass<clsDBColumnFormatText>(QStringLiteral("clsDBColumnFormatText"));
    modClasses::registerClass<clsDBColumnFormatNumeric>(QStringLiteral("clsDBColumnFormatNumeric"));
    modClasses::registerClass<clsDBColumnFormatDateTime>(QStringLiteral("clsDBColumnFormatDateTime"));
    modClasses::registerClass<clsDBColumnFormatBinary>(QStringLiteral("clsDBColumnFormatBinary"));
}

} // namespace modDataRegistration
