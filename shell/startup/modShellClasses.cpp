/*
 * Registers the shell's account, preference, option and start-up classes with the object factory,
 * each under its own name. After that the factory can find a class from the name found in stored
 * data. The registration has to come before such data is read or copied.
 */
#include "shell/startup/modShellClasses.h"

#include "core/taggedtext/modClasses.h"
#include "shell/databases/clsAdminAccUser.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/startup/clsAppStartup.h"
#include "shell/preferences/clsDataSourceAddress.h"
#include "shell/preferences/clsFontSymbol.h"
#include "shell/preferences/clsHalvernGeneralOptions.h"
#include "shell/preferences/clsMaskProperties.h"
#include "shell/preferences/clsOptionsBarcode.h"
#include "shell/preferences/clsOptionsDatabase.h"
#include "shell/preferences/clsOptionsDesign.h"
#include "shell/preferences/clsOptionsDialogs.h"
#include "shell/preferences/clsOptionsGrid.h"
#include "shell/preferences/clsOptionsHVLocal.h"
#include "shell/preferences/clsOptionsPGAutoSelect.h"
#include "shell/preferences/clsOptionsPGLog.h"
#include "shell/preferences/clsOptionsPrinter.h"
#include "shell/preferences/clsReportFields.h"
#include "shell/preferences/clsOptionsSignaturePad.h"
#include "shell/preferences/clsOptionsTemplates.h"
#include "shell/preferences/clsOptionsWizard.h"
#include "shell/preferences/clsSecurityPolicy.h"

namespace modShellClasses {

// Works as a plain list with one call per class, and no call uses the result of another. Nothing
// is returned, so a caller learns nothing here about how a registration went. A new stored class
// needs its header included above, because the template argument is the class itself, and its own
// line below.
void registerClasses()
{
    // The type and the text are separate arguments, and the compiler does not compare them. A
    // misspelt text would still build, but the class would then be known under the wrong name.
    // When a class is renamed in the code, data stored under the old name still carries that name,
    // so the text cannot simply follow the new one.
    modClasses::registerClass<clsAdminAccUser>(QStringLiteral("clsAdminAccUser"));
    modClasses::registerClass<clsAdminPrdGlobal>(QStringLiteral("clsAdminPrdGlobal"));
    modClasses::registerClass<clsReportFields>(QStringLiteral("clsReportFields"));
    modClasses::registerClass<clsAdminPrdLocal>(QStringLiteral("clsAdminPrdLocal"));
    modClasses::registerClass<clsAdminPrdUser>(QStringLiteral("clsAdminPrdUser"));
    // The start-up record is registered like the preference classes, so it too can be created from
    // its name.
    modClasses::registerClass<clsAppStartup>(QStringLiteral("clsAppStartup"));
    modClasses::registerClass<clsDataSourceAddress>(QStringLiteral("clsDataSourceAddress"));
    modClasses::registerClass<clsFontSymbol>(QStringLiteral("clsFontSymbol"));
    modClasses::registerClass<clsHalvernGeneralOptions>(QStringLiteral("clsHalvernGeneralOptions"));
    modClasses::registerClass<clsMaskProperties>(QStringLiteral("clsMaskProperties"));
    modClasses::registerClass<clsOptionsBarcode>(QStringLiteral("clsOptionsBarcode"));
    modClasses::registerClass<clsOptionsDatabase>(QStringLiteral("clsOptionsDatabase"));
    modClasses::registerClass<clsOptionsDesign>(QStringLiteral("clsOptionsDesign"));
    modClasses::registerClass<clsOptionsDialogs>(QStringLiteral("clsOptionsDialogs"));
    modClasses::registerClass<clsOptionsGrid>(QStringLiteral("clsOptionsGrid"));
    modClasses::registerClass<clsOptionsHVLocal>(QStringLiteral("clsOptionsHVLocal"));
    modClasses::registerClass<clsOptionsPGAutoSelect>(QStringLiteral("clsOptionsPGAutoSelect"));
    modClasses::registerClass<clsOptionsPGLog>(QStringLiteral("clsOptionsPGLog"));
    modClasses::registerClass<clsOptionsPrinter>(QStringLiteral("clsOptionsPrinter"));
    modClasses::registerClass<clsOptionsSignaturePad>(QStringLiteral("clsOptionsSignaturePad"));
    modClasses::registerClass<clsOptionsTemplates>(QStringLiteral("clsOptionsTemplates"));
    modClasses::registerClass<clsOptionsWizard>(QStringLiteral("clsOptionsWizard"));
    modClasses::registerClass<clsSecurityPolicy>(QStringLiteral("clsSecurityPolicy"));
}

} // namespace modShellClasses
