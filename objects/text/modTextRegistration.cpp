/*
 * Makes the text classes creatable by their stored names and by object type, so that stored
 * designs can be read back. Names of variable-field kinds that have no class yet get an opaque
 * field, and the older-document reader's question for field names is passed on to the
 * composite-text code.
 */
#include "objects/text/modTextRegistration.h"

#include "core/taggedtext/modClasses.h"
#include "document/modObjectKinds.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsOpaqueVariableField.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFDatabase.h"
#include "objects/text/modCompositeText.h"

namespace modTextRegistration {

void registerClasses()
{
    modClasses::registerClass<clsTextField>(QStringLiteral("clsTextField"));
    modClasses::registerClass<clsText>(QStringLiteral("clsText"));
    modClasses::registerClass<clsCompositeField>(QStringLiteral("clsCompositeField"));
    modClasses::registerClass<clsVFList>(QStringLiteral("clsVFList"));
    modClasses::registerClass<clsVFDatabase>(QStringLiteral("clsVFDatabase"));
    // The variable-field layer registers its own classes under these names
    // and replaces the stand-ins.
    for (const clsOpaqueVariableField::Kind& kind : clsOpaqueVariableField::kKinds) {
        const QString name = QString::fromLatin1(kind.className);
        // The kind is captured by value, so the maker does not depend on the loop's reference. A
        // name already known keeps its class.
        if (!modClasses::isClassKnown(name))
            modClasses::registerClass(name, [kind] { return std::make_shared<clsOpaqueVariableField>(kind); });
    }
    // Several object types may share this class name; each matching type gets its own maker.
    for (const modObjectKinds::KindInfo& kind : modObjectKinds::kKinds)
        if (QLatin1String(kind.className) == QLatin1String("clsTextField"))
            modObjectKinds::registerMaker(kind.type, [] { return std::make_shared<clsTextField>(); });
}

QStringList storedClassNames()
{
    // Keep this list in step with registerClasses. The kinds' names are listed even where another
    // class was already registered for them.
    QStringList names = {QStringLiteral("clsTextField"), QStringLiteral("clsText"),
                         QStringLiteral("clsCompositeField"), QStringLiteral("clsVFList"),
                         QStringLiteral("clsVFDatabase")};
    for (const clsOpaqueVariableField::Kind& kind : clsOpaqueVariableField::kKinds)
        names.push_back(QString::fromLatin1(kind.className));
    return names;
}

} // namespace modTextRegistration

QStringList clsTextOldDocumentUpgrade::fieldNames(const QString& compositeText) const
{
    return modCompositeText::getVFNames(compositeText);
}
