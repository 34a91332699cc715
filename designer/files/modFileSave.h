#pragma once
// The designer's save dialogs: one preparation of the shared Save dialog
// for Save (a new or read-only design: the design format only) and Save As
// (the design or a picture of it), and the rule that gives a chosen name
// the extension of the chosen filter.
#include <QString>
#include <cstdint>

class clsCommonDialogControl;

namespace modFileSave {

enum SaveDialogType : int32_t {
    sdtDesign = 0,          // Save of a new or read-only design
    sdtDesignOrPicture = 1, // Save As
};

// "description|pattern|..." of the type, in the user's language.
QString getSaveDialogFilter(int32_t type);
// Title, filters, first filter, default extension, the working directory
// as start folder, the overwrite and read-only flags, an empty name; Cancel
// raises the dialog's cancel error.
void prepareSaveDialog(clsCommonDialogControl& dialog, int32_t type);
// The path with the extension of the type's filter (1-based index) unless
// it ends in it already; an index outside the type's filters, or an empty
// path, leaves it as it is.
QString addSaveTypeExtension(int32_t type, int32_t filterIndex, const QString& path);

} // namespace modFileSave
