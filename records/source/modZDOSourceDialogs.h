#pragma once
// The two dialogs the data-source control opens for ODBC and connection
// strings: the data-source administrator and the connection-string editor.
#include <QString>

class QWidget;

namespace modZDOSourceDialogs {

// Opens the data-source dialog; true when the user changed a data source.
bool showDSNAdmin(QWidget* parent);
// Opens the connection-string dialog on the string; true, with the new
// string in place, when it came back changed.
bool showOleDBPrompt(QWidget* parent, QString& connectionString);

} // namespace modZDOSourceDialogs
