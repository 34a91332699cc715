#pragma once
// The print selection of a document's data session named by records rather
// than by positions: the records whose column holds the given values (their
// keys), found in the session's recordset read afresh so the job prints what
// was saved last. The selection keeps recordset order.
#include "designer/main/infPrintDialogs.h"
#include "windows/launcher/modWindowDialogs.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>

class QWidget;
class clsDocument;
class clsZDOSession;

namespace modPrintSelection {

// Replaces the session's print selection by the records whose column holds
// one of the values; the number of records found, -1 when the recordset
// cannot be read again (the session's error says why).
int32_t selectByColumn(clsZDOSession& session, const QString& column, const QList<QVariant>& values);
// The records whose column holds one of the values printed on the design
// through the Print dialog, which offers no other selection. A record set
// that cannot be read again, or holds none of them, is told to the user
// and prints nothing. The dialog counts them as listed says, the places
// they have in the caller's list.
infPrintDialogs::Result printRecords(const std::shared_ptr<clsDocument>& design, clsZDOSession& session,
                                     const QString& column, const QList<QVariant>& values, QWidget* owner,
                                     const modDialogs::ListedRecords& listed = {});

} // namespace modPrintSelection
