/*
 * Gives modClasses the data layer's classes, from parameters and schemas to sessions, recordsets
 * and column formats, each paired with a text name spelled exactly like its C++ type.
 */
#include "data/modDataRegistration.h"

#include "core/taggedtext/modClasses.h"
#include "data/attributes/clsZDOAutoFieldUpdate.h"
#include "data/attributes/clsZDOColumnAttributesList.h"
#include "data/catalog/clsField.h"
#include "data/catalog/clsZDOParameterList.h"
#include "data/catalog/clsZDOSchema.h"
#include "data/catalog/clsZDOXColumn.h"
#include "data/catalog/clsZDOXTable.h"
#include "data/filter/clsZDOFilter.h"
#include "data/filter/clsZDOSort.h"
#include "data/format/clsDBColumnFormatBinary.h"
#include "data/format/clsDBColumnFormatText.h"
#include "data/select/clsZDOSchemaJoin.h"
#include "data/select/infZDOFilter.h"
#include "data/session/clsZDOQuantity.h"
#include "data/session/clsZDOSession.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDORecordView.h"
#include "data/session/modZDOMisc.h"
#include "data/sources/clsZDOAddress.h"
#include "shell/preferences/modDataSourceAddress.h"

namespace modDataRegistration {

// The compiler checks the type in the angle brackets but not the text beside it, so a misspelt
// name still builds; when a class is renamed, both have to change together. The calls return
// nothing that is used here, and none takes a result from another.
void registerClasses()
{
    // A call names one type only, so an item class and its list are entered separately:
    // clsZDOParameter here, clsZDOParameterList next.
    modClasses::registerClass<clsZDOParameter>(QStringLiteral("clsZDOParameter"));
    modClasses::registerClass<clsZDOParameterList>(QStringLiteral("clsZDOParameterList"));
    modClasses::registerClass<clsField>(QStringLiteral("clsField"));
    modClasses::registerClass<clsZDOQuantity>(QStringLiteral("clsZDOQuantity"));
    modClasses::registerClass<clsZDOSchema>(QStringLiteral("clsZDOSchema"));
    modClasses::registerClass<clsZDOAddress>(QStringLiteral("clsZDOAddress"));
    modClasses::registerClass<clsDBColumnFormatText>(QStringLiteral("clsDBColumnFormatText"));
    // The numeric and date formats have no include named after them; their definitions arrive
    // through the other headers included above, so dropping a header that looks unrelated can
    // break these lines.
    modClasses::registerClass<clsDBColumnFormatNumeric>(QStringLiteral("clsDBColumnFormatNumeric"));
    modClasses::registerClass<clsDBColumnFormatDateTime>(QStringLiteral("clsDBColumnFormatDateTime"));
    modClasses::registerClass<clsDBColumnFormatBinary>(QStringLiteral("clsDBColumnFormatBinary"));
    modClasses::registerClass<clsZDOSession>(QStringLiteral("clsZDOSession"));
    modClasses::registerClass<clsZDOSchemaJoin>(QStringLiteral("clsZDOSchemaJoin"));
    modClasses::registerClass<clsZDOSchemaJoinList>(QStringLiteral("clsZDOSchemaJoinList"));
    // The filter and the sort each have a criteria class with its own entry, since registering the
    // outer class here does not name the inner one.
    modClasses::registerClass<clsZDOFilter>(QStringLiteral("clsZDOFilter"));
    modClasses::registerClass<clsZDOFilterCriteria>(QStringLiteral("clsZDOFilterCriteria"));
    modClasses::registerClass<clsZDOSort>(QStringLiteral("clsZDOSort"));
    modClasses::registerClass<clsZDOSortCriteria>(QStringLiteral("clsZDOSortCriteria"));
    modClasses::registerClass<clsZDORecordset>(QStringLiteral("clsZDORecordset"));
    modClasses::registerClass<clsZDORecordView>(QStringLiteral("clsZDORecordView"));
    modClasses::registerClass<clsZDOColumnAttributes>(QStringLiteral("clsZDOColumnAttributes"));
    modClasses::registerClass<clsZDOColumnAttributesList>(QStringLiteral("clsZDOColumnAttributesList"));
    modClasses::registerClass<clsZDOAutoFieldUpdate>(QStringLiteral("clsZDOAutoFieldUpdate"));
    modClasses::registerClass<clsZDOXColumn>(QStringLiteral("clsZDOXColumn"));
    // A further class needs its type visible through an include as well as a call in this list.
    modClasses::registerClass<clsZDOXTable>(QStringLiteral("clsZDOXTable"));
}

} // namespace modDataRegistration
