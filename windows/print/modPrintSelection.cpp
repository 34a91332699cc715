/*
 * Turns a list of column values into record positions for printing, then opens the Print dialog on
 * them. The dialog is reached only after the recordset has been reread and at least one record
 * matched; otherwise a message is shown and an empty result returned.
 */
#include "windows/print/modPrintSelection.h"

#include "core/collections/clsSelectionList.h"
#include "data/session/clsZDOSession.h"
#include "windows/launcher/modWindowDialogs.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modMessages.h"

#include <QHash>

namespace modPrintSelection {

int32_t selectByColumn(clsZDOSession& session, const QString& column, const QList<QVariant>& values)
{
    // Both steps run before the selection is cleared below, so a failure here returns before that.
    if (!session.synchronize(true) || !session.getRecordset()->requeryRecordset())
        return -1;
    // Values are compared as text, so a number 7 matches a field reading "7", and duplicate values
    // count once.
    QHash<QString, bool> wanted;
    for (const QVariant& v : values)
        wanted.insert(v.toString(), true);
    infZDORecordset* records = session.getRecordset();
    const auto selection = session.getPrintSelection();
    selection->clear();
    int32_t found = 0;
    for (int32_t p = 1; p <= records->getRecordCount(); ++p)
        if (records->setAbsolutePosition(p) && wanted.contains(records->getFieldValue(column).toString())) {
            // Positions start at 1. Fields A, B, A with the value A give ranges 1-1 and 3-3 and a
            // count of 2.
            selection->addRange(p, p);
            ++found;
        }
    return found;
}

infPrintDialogs::Result printRecords(const std::shared_ptr<clsDocument>& design, clsZDOSession& session,
                                     const QString& column, const QList<QVariant>& values, QWidget* owner,
                                     const modDialogs::ListedRecords& listed)
{
    const int32_t found = selectByColumn(session, column, values);
    if (found < 0) {
        modCLShare::showMessage(session.readErrorMessage(), mb::OKOnly | mb::Exclamation, QString(), false);
        return {};
    }
    // The earlier selection is already gone here, though nothing prints.
    if (found == 0) {
        modMessages::showInvalidCardholderIDMessage();
        return {};
    }
    // The dialog receives the design but not the session, so the session must be the design's own.
    return modDialogs::showPrintDialog(design, false, owner, listed);
}

} // namespace modPrintSelection
