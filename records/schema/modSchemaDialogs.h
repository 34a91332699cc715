#pragma once
// The launchers of the custom join windows. Changing the joins changes the
// data source's setup, so each checks the user's right to set up a data
// source itself.
#include <QString>
#include <memory>

class QWidget;
class clsDocument;
class clsItemDesc;
class clsItemDescList;
class clsZDOSession;

namespace modSchemaDialogs {

// "Custom Join Properties" on entry. proposedName fills the name box of a
// new entry. True after Ok: entry then holds the validated name and join.
bool showSchemaJoinDialog(clsZDOSession* session, const clsItemDescList* existing, clsItemDesc& entry,
                          const QString& proposedName, QWidget* owner);

// "Manage Custom Joins" for the document's data session. On Ok with
// changes the schema takes the new joins. True when the joins changed.
bool showManageCustomJoinsDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner);

// "Database Schema" for the document. When tables or joins changed there:
// tableName becomes the table chosen in the dialog, associatedChanged
// (when given) whether the document's associated table was touched, and
// the result is true; otherwise both stay as they were.
bool showZDOSchemaDialog(const std::shared_ptr<clsDocument>& document, QString& tableName,
                         bool suppressLinkedMessages, bool* associatedChanged, QWidget* owner);

// "Linked Table" for the document: its data session's table source chosen
// from every table, view, query and custom join. True when Ok linked the
// session to another source or Database Schema, opened from the dialog,
// changed the document's associated table.
bool showLinkedTableDialog(const std::shared_ptr<clsDocument>& document, QWidget* owner);

} // namespace modSchemaDialogs
