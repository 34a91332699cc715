#pragma once
// Registers the text design objects: the text field for the object types
// of texts, and the stored classes of the text, the composite field, the
// variable-field list and its fields (the kinds not built here kept as
// stored), and the field names the older-document reader asks for.
#include <QStringList>

namespace modTextRegistration {

void registerClasses();
// The stored class names registered here.
QStringList storedClassNames();

} // namespace modTextRegistration
