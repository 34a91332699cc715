#pragma once
// The one place that maps a design object kind to its property dialog. The
// dialogs belong to the designer; until a kind's dialog is built its entry
// answers that the properties cannot be edited yet.
#include "document/clsObject.h"

#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace modPropertyEditors {

struct EditorKind {
    int32_t objectType;
    // The caption of the kind's dialog.
    const char* caption;
};

inline constexpr EditorKind kEditorKinds[] = {
    {0, "Line Properties"},   {1, "Rectangle Properties"}, {2, "Ellipse Properties"},
    {3, "Rectangle Properties"}, {4, "Image Properties"},   {7, "Barcode"},
    {9, "Image"},             {11, "Object Group Properties"}, {15, "Image"},
    {16, "2D Barcode"},       {25, "Text Field"},
};

// Edits the object in a modal dialog; true when the user accepted it. The
// object is changed only on acceptance, so the caller records the change.
using Editor = std::function<bool(QWidget* owner, clsObject& object)>;

// The caption of the kind's dialog; empty for a kind without one.
QString captionFor(int32_t objectType);
// Installs the dialog of a kind (an empty editor removes it).
void setEditor(int32_t objectType, Editor editor);
// Whether a dialog is installed for the kind.
bool hasEditor(int32_t objectType);
// Shows the kind's dialog; without one, says so through the message
// service and answers false.
// Adding: the object is new and not yet in the document, so its dialog
// offers no Apply, and Cancel adds nothing.
bool editProperties(QWidget* owner, clsObject& object, bool addingObject = false);
// True while the editor runs for a new object.
bool isAddingObject();

} // namespace modPropertyEditors
