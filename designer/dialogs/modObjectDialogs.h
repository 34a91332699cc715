#pragma once
// Each object kind's property dialog, and the launcher the designer opens
// them through: a fresh dialog per call, handed the object and its
// document before it shows, read back when it closes, destroyed before the
// launcher returns. A failure is reported under the launcher's name and
// answers that nothing was edited.
#include "designer/dialogs/frmPropertyDialog.h"

#include <cstdint>
#include <memory>
#include <vector>

class QWidget;

namespace modObjectDialogs {

// A new dialog for the kind; nullptr for a kind without one.
std::unique_ptr<frmPropertyDialog> makeDialog(int32_t objectType, QWidget* owner);
// The kinds that have a dialog.
std::vector<int32_t> kinds();
// Whether the kind has a dialog.
bool hasDialog(int32_t objectType);

// Edits the object in its kind's modal dialog; true when the object was
// changed (Ok, or an Apply before Cancel), so the caller records the change.
// Without a dialog for the kind the user is told, and nothing changes.
// Adding: the object is new and not yet in the document, so its dialog
// offers no Apply, and only Ok adds it.
bool showObjectPropertiesDialog(QWidget* owner, clsObject& object, bool addingObject = false);

} // namespace modObjectDialogs
