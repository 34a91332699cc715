/*
 * Offers the records of a lookup session in a read-only table and hands back the mapped values of
 * the one picked. pickRecord drives it: it opens a session from the settings, fills the dialog
 * from the session's recordset, and after OK moves that same recordset to the chosen position to
 * read the values. The row number is the only link between table and recordset, so the two must
 * stay in the same order.
 */
#include "windows/desk/frmLookupRecord.h"

#include "data/session/clsZDOSession.h"
#include "data/session/infZDORecordset.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "visitor/company/clsLookupSettings.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Bounds the fill for a large directory: with 1,000 the last row filled is row 999, and later
// records cannot be picked here.
constexpr int kMostRows = 1000;
}

frmLookupRecord::frmLookupRecord(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmLookupRecord"));
    setWindowTitle(QStringLiteral("Data Lookup"));
    auto* layout = new QVBoxLayout(this);
    grdRecords = new QTableWidget(this);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    grdRecords->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the next control, not round the cells.
    grdRecords->setTabKeyNavigation(false);
    grdRecords->verticalHeader()->hide();
    layout->addWidget(grdRecords, 1);
    clsDialogButtons buttons(this, clsDialogButtons::Arrangement::Box);
    cmdOK = buttons.ok(u"OK");
    cmdCancel = buttons.cancel();
    buttons.addTo(layout);
    // OK does nothing while no row is current, for example with an empty recordset, so the dialog
    // stays open until a row is chosen or it is cancelled.
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        if (chosenRecord() > 0)
            accept();
    });
    connect(grdRecords, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    resize(560, 360);
    modL10::localizeForm(this);
}

void frmLookupRecord::initializeDialog(infZDORecordset* records)
{
    if (!records)
        return;
    const QStringList columns = records->getFieldNames();
    grdRecords->setColumnCount(static_cast<int>(columns.size()));
    // The directory's own column names and values: data, not texts.
    grdRecords->setHorizontalHeaderLabels(columns);
    modL10::setDoNotTranslate(grdRecords);
    int row = 0;
    // Rows are filled from the first record onward without gaps, and the table is not sorted, so
    // row n stays record n + 1.
    for (bool more = records->moveToFirstRecord(); more && row < kMostRows; more = records->moveToNextRecord(), ++row) {
        if (!records->isPointingToValidRecord())
            break;
        grdRecords->insertRow(row);
        for (int c = 0; c < columns.size(); ++c)
            grdRecords->setItem(row, c, new QTableWidgetItem(records->getFieldValue(columns[c]).toString()));
    }
    if (row > 0)
        grdRecords->selectRow(0);
}

int32_t frmLookupRecord::chosenRecord() const
{
    // Qt gives -1 when no row is current, which becomes 0 here; row 0 becomes position 1.
    return grdRecords->currentRow() + 1;
}

namespace modDataLookup {

std::optional<QList<QPair<QString, QVariant>>> pickRecord(QWidget* parent, const clsLookupSettings& settings)
{
    if (!settings.getEnableLookup())
        return std::nullopt;
    // Declared before the dialog and alive until the return, because its recordset is used again
    // after the dialog closes.
    clsZDOSession session;
    session.assignObject(settings.getZDOSession());
    if (!session.synchronize(true) || !session.getRecordset()) {
        modCaptionsCommon::showDataErrorText(
            modL10::getLocalizedString(QStringLiteral("The lookup database cannot be opened.")));
        return std::nullopt;
    }
    frmLookupRecord dialog(parent);
    dialog.initializeDialog(session.getRecordset());
    if (dialog.exec() != QDialog::Accepted || dialog.chosenRecord() <= 0)
        return std::nullopt;
    infZDORecordset* records = session.getRecordset();
    // Filling the table left the recordset elsewhere, so it is moved back first: picking the third
    // row gives position 3.
    records->setAbsolutePosition(dialog.chosenRecord());
    const auto data = settings.getLookupData(records);
    if (!data)
        return std::nullopt;
    QList<QPair<QString, QVariant>> values;
    // The pairs are counted from 1, hence the inclusive upper bound.
    for (int32_t i = 1; i <= data->getNumberOfTokenValuePairs(); ++i)
        values.append({data->getTokenAtIndex(i), data->getValueAtIndex(i)});
    return values;
}

} // namespace modDataLookup
