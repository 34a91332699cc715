#pragma once
// A data session taken from another design document ("Import Database
// Settings From..."): the document is opened only to read its session.
#include <memory>

class QString;
class QWidget;
class clsZDOSession;

namespace modSessionImport {

// The data session of a design document the user picks; nullptr when none
// was picked or it cannot be read. The session is of stored origin: it
// connects read-only and asks before reaching a new server.
std::shared_ptr<clsZDOSession> importZDOSessionFromAnotherFile(QWidget* parent);
// The data session of the document at the path; nullptr, reported, when
// the document cannot be opened or holds none.
std::shared_ptr<clsZDOSession> XtractZDOSessionFromFile(const QString& path);

} // namespace modSessionImport
