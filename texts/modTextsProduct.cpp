/*
 * Asks the installed identity service about the running build on each call and keeps nothing
 * itself. Without the service the texts are empty and buildKind answers IDCardBuild, so
 * isLabelBuild is false and the report names buildKind as the place.
 */
#include "texts/modTextsProduct.h"

#include "texts/infProgramIdentity.h"
#include "texts/modServices.h"

using modServices::Service;

namespace modTextsProduct {

int32_t buildKind()
{
    const auto* identity = Service<infProgramIdentity>::get("modTextsProduct.buildKind");
    return identity ? identity->buildKind() : IDCardBuild;
}

bool isLabelBuild() { return buildKind() == LabelBuild; }

QString cardProgramName()
{
    const auto* identity = Service<infProgramIdentity>::get("modTextsProduct.cardProgramName");
    return identity ? identity->cardProgramName() : QString();
}

QString downloadsPageAddress()
{
    const auto* identity = Service<infProgramIdentity>::get("modTextsProduct.downloadsPageAddress");
    return identity ? identity->downloadsPageAddress() : QString();
}

} // namespace modTextsProduct
