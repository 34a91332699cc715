/*
 * Enters the document's root classes in the object factory, each under a text name equal to its
 * C++ name. The designs and their objects are not among them; modDocumentClasses registers those.
 */
#include "document/modDocumentRootClasses.h"

#include "core/taggedtext/modClasses.h"
#include "core/taggedtext/modOldDocumentHooks.h"
#include "document/clsDocument.h"
#include "document/clsDocumentSettings.h"
#include "document/clsGridSettings.h"
#include "document/clsIDModules.h"
#include "document/clsKVQHeader.h"
#include "document/clsPageSettings.h"
#include "document/clsRulerSettings.h"
#include "document/clsTemplateInfo.h"

namespace modDocumentRootClasses {

void registerClasses()
{
    // The factory finds a class by this text, not by the C++ type, so renaming a type must leave
    // the text alone or lookups by the old name fail.
    modClasses::registerClass<clsDocument>(QStringLiteral("clsDocument"));
    modClasses::registerClass<clsKVQHeader>(QStringLiteral("clsKVQHeader"));
    modClasses::registerClass<clsPageSettings>(QStringLiteral("clsPageSettings"));
    modClasses::registerClass<clsTemplateInfo>(QStringLiteral("clsTemplateInfo"));
    modClasses::registerClass<clsDocumentSettings>(QStringLiteral("clsDocumentSettings"));
    modClasses::registerClass<clsRulerSettings>(QStringLiteral("clsRulerSettings"));
    modClasses::registerClass<clsGridSettings>(QStringLiteral("clsGridSettings"));
    modClasses::registerClass<clsIDModules>(QStringLiteral("clsIDModules"));
}

} // namespace modDocumentRootClasses
