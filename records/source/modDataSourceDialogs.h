#pragma once
// The launchers of the data-source windows. Each checks the logged-in
// user's right to set up a data source itself, whoever asked (a menu, the
// field chooser, a banner), and opens a fresh window for the call.
#include <memory>

class QWidget;
class clsDocument;
class clsZDOSession;

namespace modDataSourceDialogs {

// Whether the logged-in user's roles allow setting up a data source; no
// user may not.
bool maySetUpDataSource();

// "Database Source" for the document. True when the user accepted a source
// (the document keeps it) or the table the document is linked to changed;
// on Cancel the document's session is put back as it was.
bool showDatabaseSourceDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner);

// "Database Setup": the records of the document's source, and its Database
// Source command. sourceChanged tells whether a new source was accepted;
// viewChanged whether a column format of the design's record view, its
// filter or sort, or the records checked for printing changed.
void showDatabaseSetupDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner, bool* sourceChanged,
                             bool* viewChanged);

// "Database Authentication" on the session: Ok writes the login and
// password into its address; Cancel changes nothing.
void showZDOAuthenticationDialog(clsZDOSession* session, QWidget* owner);

} // namespace modDataSourceDialogs
