#pragma once
// Registers the variable-field classes under their stored class names, in
// place of the stand-ins the text objects keep until then, and makes the
// fill-in fields of prompted images.
#include "objects/text/infFillInField.h"

#include <QStringList>

namespace modFieldsRegistration {

void registerClasses();

} // namespace modFieldsRegistration

class clsFillInFieldMaker : public infFillInFieldMaker {
public:
    FillInFieldPtr makeFillInField() const override;
};
