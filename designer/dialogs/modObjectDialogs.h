#pragma once
// Each object kind's property dialog: the kind-to-dialog table the dialog
// launcher opens them through.
#include "designer/dialogs/frmPropertyDialog.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace modObjectDialogs {

// A new dialog for the kind; nullptr for a kind without one.
std::unique_ptr<frmPropertyDialog> makeDialog(int32_t objectType, QWidget* owner);
// The kinds that have a dialog.
std::vector<int32_t> kinds();

} // namespace modObjectDialogs
