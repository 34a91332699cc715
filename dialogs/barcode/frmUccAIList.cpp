/*
 * Fills a grid from the identifier table and hands back the AI of its current row. initializeUI
 * sets that row, normally before the dialog is shown, and showEvent then scrolls to it. Changes of
 * the current cell run updateOk, so OK follows the grid. cmdOK_Click serves both the button and
 * the double click, and it stores the AI in the user's barcode options before the dialog closes.
 */
#include "dialogs/barcode/frmUccAIList.h"

#include "barcode/identifiers/clsUccAIDB.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsOptionsBarcode.h"
#include "shell/startup/modApp.h"
#include "shell/help/modHelp.h"
#include "texts/modBarcodeTextsKeys.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
constexpr int32_t kHelpTopic = 60;
QString localized(QStringView key) { return modL10::getLocalizedString(key.toString()); }
} // namespace

frmUccAIList::frmUccAIList(QWidget* parent) : QDialog(parent)
{
    using namespace modBarcodeTexts;
    setObjectName(QStringLiteral("frmUccAIList"));
    setWindowTitle(localized(key::captionSelectAI));
    msgAI = new QTableWidget(0, 2, this);
    msgAI->setObjectName(QStringLiteral("msgAI"));
    // The grid is not walked by the localiser: its headers are looked up here.
    msgAI->setHorizontalHeaderLabels({QStringLiteral("AI"), localized(key::labelDescription)});
    msgAI->setProperty(modL10::kTagProperty, QStringLiteral("DNT"));
    msgAI->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgAI->setSelectionMode(QAbstractItemView::SingleSelection);
    msgAI->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgAI->verticalHeader()->hide();
    msgAI->horizontalHeader()->setStretchLastSection(true);
    msgAI->setColumnWidth(0, 110);
    clsDialogButtons dialogButtons(this);
    dialogButtons.translateCaptions().windowHandlesButtons();
    cmdOK = dialogButtons.ok();
    cmdCancel = dialogButtons.cancel();
    cmdHelp = dialogButtons.help(key::buttonHelp);
    QHBoxLayout* buttons = dialogButtons.row();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(msgAI);
    layout->addLayout(buttons);
    resize(520, 360);

    connect(cmdOK, &QPushButton::clicked, this, &frmUccAIList::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmUccAIList::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmUccAIList::cmdHelp_Click);
    // The lambda drops the signal's row and column, because cmdOK_Click reads the grid's current
    // row instead.
    connect(msgAI, &QTableWidget::cellDoubleClicked, this, [this] { cmdOK_Click(); });
    connect(msgAI, &QTableWidget::currentCellChanged, this, [this] { updateOk(); });
    // The grid is still empty here and its current row is -1, so OK starts out disabled.
    updateOk();
}

// Without an identifier table nothing changes: the grid stays as it was and m_code is not set.
void frmUccAIList::initializeUI(const QString& code)
{
    const auto table = clsUccAIDB::getApplicationTable();
    if (!table)
        return;
    // m_code holds the starting AI from here on, so getCode is not empty after Cancel; a caller
    // has to ask isOkClicked first.
    m_code = code.isEmpty() ? QStringLiteral("00") : code;
    // Stays -1 when the table has no row for the AI, and then no row is made current.
    int32_t selected = -1;
    const auto rows = table->getAllAIs(m_code, selected);
    msgAI->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        msgAI->setItem(i, 0, new QTableWidgetItem(rows[i].first));
        msgAI->setItem(i, 1, new QTableWidgetItem(rows[i].second));
    }
    if (selected >= 0) {
        msgAI->setCurrentCell(selected, 0);
        msgAI->selectRow(selected);
        if (isVisible())
            scrollChosenRowToTop();
    }
    // Called outright because currentCellChanged stays silent when no row was picked or the
    // current cell did not move.
    updateOk();
}

void frmUccAIList::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The grid has its height only once the dialog is shown: the chosen row
    // is brought to the top then.
    scrollChosenRowToTop();
}

// The test takes the rows to be equally high. With rows of 30 in a viewport of 300, row 9 ends at
// 300 and the grid stays at its top, while row 10 ends at 330 and is scrolled to the top edge.
void frmUccAIList::scrollChosenRowToTop()
{
    const int row = msgAI->currentRow();
    if (row < 0 || !msgAI->item(row, 0))
        return;
    // A row the grid shows from its first row on stays where it is; one
    // below the grid's height becomes its top row.
    if ((row + 1) * msgAI->rowHeight(row) > msgAI->viewport()->height())
        msgAI->scrollToItem(msgAI->item(row, 0), QAbstractItemView::PositionAtTop);
    else
        msgAI->scrollToTop();
}

void frmUccAIList::updateOk() { cmdOK->setEnabled(msgAI->currentRow() >= 0); }

void frmUccAIList::cmdOK_Click()
{
    const int row = msgAI->currentRow();
    if (row < 0 || !msgAI->item(row, 0))
        return;
    m_ok = true;
    m_code = msgAI->item(row, 0)->text();
    // A missing user or missing options only skips the stored default; the chosen AI is still
    // returned.
    if (const auto user = modApp::getPrdUser())
        if (const auto options = user->getOptionsBarcode())
            options->setAI(m_code);
    accept();
}

void frmUccAIList::cmdCancel_Click()
{
    m_ok = false;
    reject();
}

void frmUccAIList::cmdHelp_Click() { modHelp::showHelpTopic(kHelpTopic); }
