#pragma once
// Puts the forms of the operator's print dialogs and of Halvern's
// administration dialogs into the dialog launcher's table.

namespace modUpperForms {

void install();

} // namespace modUpperForms
