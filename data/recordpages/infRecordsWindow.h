#pragma once
// Opens the "Records" window (the record editor) over the table a data
// session is linked to: a document's session in the card program, a
// cardholder group's in the visitor program. The records layer answers it;
// the composition root installs it for the main windows below that layer.
class QWidget;
class clsZDOSession;

class infRecordsWindow {
public:
    static constexpr const char* serviceName = "infRecordsWindow";
    virtual ~infRecordsWindow() = default;
    // Shows the window modally; false when the session has no open table.
    // viewChanged (when given) tells whether the user changed a column's
    // format in the session's record view.
    virtual bool showRecords(clsZDOSession* session, QWidget* parent, bool* viewChanged = nullptr) = 0;
};
