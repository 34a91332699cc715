#include "shell/modShellClasses.h"

#include "core/modClasses.h"
#include "shell/clsAdminAccUser.h"
#include "shell/clsAdminPrdGlobal.h"
#include "shell/clsAdminPrdLocal.h"
#include "shell/clsAdminPrdUser.h"
#include "shell/clsAppStartup.h"
#include "shell/clsDataSourceAddress.h"
#include "shell/clsFontSymbol.h"
#include "shell/clsHalvernGeneralOptions.h"
#include "shell/clsMaskProperties.h"
#include "shell/clsOptionsBarcode.h"
#include "shell/clsOptionsDatabase.h"
#include "shell/clsOptionsDesign.h"
#include "shell/clsOptionsDialogs.h"
#include "shell/clsOptionsGrid.h"
#include "shell/clsOptionsHVLocal.h"
#include "shell/clsOptionsPGAutoSelect.h"
#include "shell/clsOptionsPGLog.h"
#include "shell/clsOptionsPrinter.h"
#include "shell/clsOptionsSignaturePad.h"
#include "shell/clsOptionsTemplates.h"
#include "shell/clsOptionsWizard.h"
#include "shell/clsSecurityPolicy.h"

namespace modShellClasses {

void registerClasses()
{
    modClasses::registerClass<clsAdminAccUser>(QStringLiteral("clsAdminAccUser"));
    modClasses::registerClass<clsAdminPrdGlobal>(QStringLiteral("clsAdminPrdGlobal"));
    modClasses::registerClass<clsAdminPrdLocal>(QStringLiteral("clsAdminPrdLocal"));
    modClasses::registerClass<clsAdminPrdUser>(QStringLiteral("clsAdminPrdUser"));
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
