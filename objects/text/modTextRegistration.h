#pragma once
// Registers the text design objects: the text field for the object types
// of texts, and the stored classes of the text, the composite field, the
// variable-field list and its fields (the kinds not built here kept as
// stored). clsTextOldDocumentUpgrade gives the older-document reader the
// field names of a composite text as the text object reads them.
#include "document/clsOldDocumentUpgrade.h"

#include <QStringList>

namespace modTextRegistration {

void registerClasses();
// The stored class names registered here.
QStringList storedClassNames();

} // namespace modTextRegistration

class clsTextOldDocumentUpgrade : public clsOldDocumentUpgrade {
public:
    QStringList fieldNames(const QString& compositeText) const override;
};
