/*
 * Ties four field classes to the names they are stored under and makes fill-in fields on request;
 * registerClasses has to run before stored fields are to be read as these classes.
 */
#include "fields/modFieldsRegistration.h"

#include "core/taggedtext/modClasses.h"
#include "fields/kinds/clsVFDate.h"
#include "fields/kinds/clsVFFillIn.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "fields/kinds/clsVFTime.h"

namespace modFieldsRegistration {

void registerClasses()
{
    modClasses::registerClass<clsVFSerialNumber>(QStringLiteral("clsVFSerialNumber"));
    modClasses::registerClass<clsVFDate>(QStringLiteral("clsVFDate"));
    modClasses::registerClass<clsVFTime>(QStringLiteral("clsVFTime"));
    modClasses::registerClass<clsVFFillIn>(QStringLiteral("clsVFFillIn"));
}

} // namespace modFieldsRegistration

FillInFieldPtr clsFillInFieldMaker::makeFillInField() const { return std::make_shared<clsVFFillIn>(); }
