#include "data/modDataRegistration.h"

#include "core/taggedtext/modClasses.h"
#include "data/catalog/clsZDOParameterList.h"
#include "data/catalog/clsZDOSchema.h"
#include "data/format/clsDBColumnFormatBinary.h"
#include "data/format/clsDBColumnFormatText.h"
#include "data/select/clsZDOSchemaJoin.h"
#include "data/select/infZDOFilter.h"
#include "data/session/clsZDOQuantity.h"
#include "data/session/clsZDOSession.h"
#include "data/session/clsZDOSessionRecordset.h"
#include "data/session/infZDORecordView.h"
#include "data/session/modZDOMisc.h"
#include "data/sources/clsZDOAddress.h"
#include "shell/preferences/modDataSourceAddress.h"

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
    modClasses::registerClass<clsZDOSession>(QStringLiteral("clsZDOSession"));
    modClasses::registerClass<clsZDOSchemaJoin>(QStringLiteral("clsZDOSchemaJoin"));
    modClasses::registerClass<clsZDOSchemaJoinList>(QStringLiteral("clsZDOSchemaJoinList"));
    // Stand-ins that keep stored blocks unchanged until the recordset and
    // column-attribute classes register under these names in their place.
    modClasses::registerClass<clsZDOConditionBlock>(QStringLiteral("clsZDOFilter"));
    modClasses::registerClass<clsZDOSortBlock>(QStringLiteral("clsZDOSort"));
    modClasses::registerClass<clsZDOSessionRecordset>(QStringLiteral("clsZDORecordset"));
    modClasses::registerClass<clsZDORecordViewBlock>(QStringLiteral("clsZDORecordView"));
}

} // namespace modDataRegistration
