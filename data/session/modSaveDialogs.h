#pragma once
// The family of save dialogs of both programs: one preparation of the
// shared file dialog per kind of file saved (a design, a design or a
// picture of it, a picture, a new database, a text export), with its
// title, filters, first filter and default extension, and the rule that
// gives a chosen name the extension of the chosen filter.
#include <QString>
#include <cstdint>

class clsCommonDialogControl;

namespace modSaveDialogs {

enum SaveDialogType : int32_t {
    sdtDesign = 0,          // Save of a new or read-only design
    sdtDesignOrPicture = 1, // Save As of a design
    sdtPicture = 2,         // a picture of a record or of a capture
    sdtDatabase = 3,        // a new database file
    sdtTextExport = 4,      // records written as CSV or tab-separated text
};

// "description|pattern|..." of the type, in the user's language.
QString getSaveDialogFilter(int32_t type);
// Title, filters, first filter, default extension, the working directory
// as start folder, the overwrite and read-only flags, an empty name; Cancel
// raises the dialog's cancel error. A picture starts on the filter the user
// chose last (imageFilterIndex, 1-based).
void prepareSaveDialog(clsCommonDialogControl& dialog, int32_t type, int32_t imageFilterIndex = 1);
// Shows the prepared dialog over its Owner window: the chosen name as
// typed, empty when cancelled. The default extension and the cancel error
// are off again afterwards.
QString showPreparedSaveDialog(clsCommonDialogControl& dialog);
// The path with the extension of the type's filter (1-based index) unless
// its own extension is that one already (without regard to case or
// blanks); an index outside the type's filters, or an empty path, leaves it
// as it is.
QString addSaveTypeExtension(int32_t type, int32_t filterIndex, const QString& path);
QString addDesignOrImageExtension(int32_t filterIndex, const QString& path);
QString addImageFilterExtension(int32_t filterIndex, const QString& path);
QString addTextExportExtension(int32_t filterIndex, const QString& path);

// Both show the dialog over its Owner window.
// The file of a new database: the name the user chose, its extension made
// ".mdb", its folder the working directory from then on; empty when
// cancelled.
QString browseForDatabaseSaveAs(clsCommonDialogControl& dialog);
// The file records are exported to: ".csv" for the first filter, ".txt" for
// the second, in place of the name's own extension. A name whose folder
// does not exist is refused with "Invalid path for the file: ..." and the
// dialog opens again. Empty when cancelled.
QString browseForTextExportSaveAs(clsCommonDialogControl& dialog);

} // namespace modSaveDialogs
