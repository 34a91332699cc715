/*
 * Keeps a filtered equipment grid in step with the resource store. A refresh reads the rows
 * matching the location and kind filters into m_list, while add, edit and delete change the store
 * and then touch just the one row concerned instead of reading everything again. The current row
 * is held in m_currentRow, counted from 1, and the commands turn it into an item ID through
 * rowEquipmentID. The view takes m_list as its model late, so row counts are asked of the model.
 * Changes in the number of rows are followed by the two refresh...State methods, which set the
 * buttons and signal the host.
 */
#include "windows/equipment/jEquipmentManager.h"

#include "core/collections/clsItemDescList.h"
#include "data/session/modZDOMisc.h"
#include "widgets/kit/modWindowKit.h"
#include "widgets/lists/modListControls.h"
#include "core/collections/clsSelectionList.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDORecordset.h"
#include "windows/launcher/modWindowDialogs.h"
#include "windows/equipment/modEquipmentDesk.h"
#include "windows/desk/modDeskTexts.h"
#include "document/clsDocument.h"
#include "designer/main/infPrintDialogs.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/startup/modApp.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCLShare.h"
#include "texts/infMessageBox.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "texts/modServices.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "visitor/rules/modAdminDBIRes.h"
#include "visitor/company/modCompanyRights.h"
#include "widgets/kit/clsWrappingRow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// A tick that does not apply to its item's kind is greyed, yet its cell is
// part of the chosen row: the view leaves a cell that is not enabled out of
// the selection, which drew it as a white gap in the row's highlight.
class RowCellDelegate : public QStyledItemDelegate
{
public:
    // The view is both the watched view and the QObject parent, so it deletes the delegate and
    // m_view is not owned here.
    explicit RowCellDelegate(QAbstractItemView* view) : QStyledItemDelegate(view), m_view(view) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        // The base call comes first because it fills the option, palette included, from the index;
        // changes made before it could be overwritten.
        QStyledItemDelegate::initStyleOption(option, index);
        // The cell in column 0 stands for the whole row: if it is selected, a greyed cell beside
        // it is to be drawn as selected too. Enabled cells need no help and keep what the base
        // call gave them.
        if (index.flags().testFlag(Qt::ItemIsEnabled) || !m_view->selectionModel() ||
            !m_view->selectionModel()->isSelected(index.siblingAtColumn(0)))
            return;
        option->state |= QStyle::State_Selected;
        // A cell that is not enabled is painted from the Disabled colour group, so the Active
        // highlight colours are copied into that group. The cell's state stays disabled, which
        // keeps its tick grey.
        for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
            option->palette.setColor(QPalette::Disabled, role, option->palette.color(QPalette::Active, role));
    }

private:
    QAbstractItemView* m_view;
};

// Null when there are no global preferences; both users of the list test for that before reading
// it.
std::shared_ptr<clsItemDescList> labelList()
{
    const auto global = modApp::getPrdGlobal();
    return global ? global->getEquipmentLabelList() : nullptr;
}

} // namespace

// Builds the controls, then connects them, then localizes and fills the label box. The equipment
// rows are not read here: they come with the first refreshEquipmentList, or with
// refreshLocationBox, which ends in one.
jEquipmentManager::jEquipmentManager(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jEquipmentManager1"));
    cboLocations = new QComboBox(this);
    cboLocations->setObjectName(QStringLiteral("cboLocations"));
    cboLocations->setMinimumContentsLength(16);
    chkInternalEquipment = new QCheckBox(QStringLiteral("Show &Company Equipment"), this);
    chkInternalEquipment->setObjectName(QStringLiteral("chkInternalEquipment"));
    // Ticked before toggled is connected below, so building the form does not set off kindClicked
    // and a read of the store.
    chkInternalEquipment->setChecked(true);
    chkExternalEquipment = new QCheckBox(QStringLiteral("Show Card H&older Equipment"), this);
    chkExternalEquipment->setObjectName(QStringLiteral("chkExternalEquipment"));
    chkExternalEquipment->setChecked(true);

    fraLabels = new QGroupBox(this);
    fraLabels->setObjectName(QStringLiteral("fraLabels"));
    fraLabels->setFlat(true);
    auto* labels = new QHBoxLayout(fraLabels);
    labels->setContentsMargins(0, 0, 0, 0);
    lblLabels = new QLabel(QStringLiteral("La&bel:"), fraLabels);
    lblLabels->setObjectName(QStringLiteral("lblLabels"));
    cboLabelChoice = new QComboBox(fraLabels);
    cboLabelChoice->setObjectName(QStringLiteral("cboLabelChoice"));
    cboLabelChoice->setMinimumContentsLength(14);
    lblLabels->setBuddy(cboLabelChoice);
    cmdManageLabels = modWindowKit::button(fraLabels, "cmdManageLabels", "...");
    cmdPrintLabel = modWindowKit::button(fraLabels, "cmdPrintLabel", "Pri&nt...");
    labels->addWidget(lblLabels);
    labels->addWidget(cboLabelChoice);
    labels->addWidget(cmdManageLabels);
    labels->addWidget(cmdPrintLabel);

    msgEquipment = new QTableView(this);
    msgEquipment->setObjectName(QStringLiteral("msgEquipment"));
    m_list = new clsEquipmentListModel(this);
    // The view takes up the list when the page first shows (prepareListView).
    msgEquipment->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgEquipment->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgEquipment->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab goes on to the next control, not round the cells.
    msgEquipment->setTabKeyNavigation(false);
    msgEquipment->verticalHeader()->hide();
    msgEquipment->setItemDelegate(new RowCellDelegate(msgEquipment));
    // The chosen row is marked by its highlight; its columns' headings stay
    // as they are (bold, they left out the column of a greyed tick).
    msgEquipment->horizontalHeader()->setHighlightSections(false);

    cmdAdd = modWindowKit::button(this, "cmdAdd", "A&dd...");
    cmdEdit = modWindowKit::button(this, "cmdEdit", "Ed&it...");
    cmdDelete = modWindowKit::button(this, "cmdDelete", "De&lete");
    cmdHistory = modWindowKit::button(this, "cmdHistory", "Hi&story...");

    auto* top = new QHBoxLayout;
    top->addWidget(cboLocations);
    top->addWidget(chkInternalEquipment);
    top->addWidget(chkExternalEquipment);
    top->addStretch(1);
    top->addWidget(fraLabels);
    auto* fraControlButtons = new QHBoxLayout;
    fraControlButtons->addWidget(cmdAdd);
    fraControlButtons->addWidget(cmdEdit);
    fraControlButtons->addWidget(cmdDelete);
    auto* fraSeperator = new QFrame(this);
    fraSeperator->setObjectName(QStringLiteral("fraSeperator"));
    fraSeperator->setFrameShape(QFrame::VLine);
    fraSeperator->setFrameShadow(QFrame::Sunken);
    fraControlButtons->addWidget(fraSeperator);
    fraControlButtons->addWidget(cmdHistory);
    fraControlButtons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    // Where the row is narrower than all of it needs (a screen of 1024
    // pixels, a longer language), the label commands go to a row of their
    // own beneath it, flush right.
    auto* labelsRow = new QHBoxLayout;
    labelsRow->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(labelsRow);
    new clsWrappingRow(this, top, labelsRow, {fraLabels});
    layout->addWidget(msgEquipment, 1);
    layout->addLayout(fraControlButtons);

    // The activated signal reports a choice by the user and not a setCurrentIndex from code, so
    // refreshLocationBox can move the box without causing a second refresh from here.
    connect(cboLocations, &QComboBox::activated, this, [this] {
        m_locationFilter = cboLocations->currentData().toInt();
        refreshEquipmentList();
    });
    connect(chkInternalEquipment, &QCheckBox::toggled, this, [this] { kindClicked(true); });
    connect(chkExternalEquipment, &QCheckBox::toggled, this, [this] { kindClicked(false); });
    connect(msgEquipment, &QAbstractItemView::doubleClicked, this, [this] { editSelectedEquipment(); });
    // A click on the header row makes the first row current.
    connect(msgEquipment->horizontalHeader(), &QHeaderView::sectionClicked, this, [this] {
        m_currentRow = 1;
        selectCurrentRow();
    });
    connect(cmdAdd, &QPushButton::clicked, this, &jEquipmentManager::createNewEquipment);
    connect(cmdEdit, &QPushButton::clicked, this, &jEquipmentManager::editSelectedEquipment);
    connect(cmdDelete, &QPushButton::clicked, this, &jEquipmentManager::deleteSelectedEquipment);
    connect(cmdHistory, &QPushButton::clicked, this, &jEquipmentManager::viewSelectedEquipmentHistory);
    connect(cmdManageLabels, &QPushButton::clicked, this, &jEquipmentManager::manageEquipmentLabels);
    connect(cmdPrintLabel, &QPushButton::clicked, this, &jEquipmentManager::printSelectedLabel);
    modL10::localizeForm(this);
    // Has to come after m_list exists, as the print state depends on the number of rows as well as
    // on the label designs.
    refreshLabelChoice();
    refreshCommandState();
}

// Does its work once: after the first call the view's model is m_list and later calls return at
// the top, so both showEvent and selectCurrentRow may call it freely.
void jEquipmentManager::prepareListView()
{
    if (msgEquipment->model() == m_list)
        return;
    msgEquipment->setModel(m_list);
    msgEquipment->horizontalHeader()->setStretchLastSection(true);
    modListControls::fitColumnsToHeadings(msgEquipment);
    // Connected only now because setModel gives the view a new selection model; a connection made
    // earlier would not hear this one. An invalid index leaves m_currentRow as it was, so the
    // position is kept while nothing is current.
    connect(msgEquipment->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
        if (current.isValid())
            m_currentRow = current.row() + 1;
    });
    // The columns as the refreshes so far would have sized them: to the
    // rows of the last refresh that listed any.
    if (!m_sizedEntries)
        return;
    // Example: a refresh lists 12 rows and a later one none, both before the page shows. The 12
    // kept rows go into the model for the measuring and the empty list is then put back. When both
    // lists share their data, the swap is skipped without comparing any rows.
    QList<clsEquipmentListModel::Entry> shown = m_list->entries();
    const bool same = shown.isSharedWith(*m_sizedEntries);
    if (!same)
        m_list->setEntries(*m_sizedEntries);
    resizeColumnsToRows();
    if (!same)
        m_list->setEntries(std::move(shown));
    // From here on refreshEquipmentList sizes the columns directly, so the kept rows are released.
    m_sizedEntries.reset();
}

void jEquipmentManager::resizeColumnsToRows()
{
    // Widths from the first rows only, as a long list would take long.
    msgEquipment->horizontalHeader()->setResizeContentsPrecision(25);
    msgEquipment->resizeColumnsToContents();
}

void jEquipmentManager::showEvent(QShowEvent* event)
{
    // The model is attached ahead of the base handler so that the grid already has its rows and
    // widths when the page is first drawn.
    prepareListView();
    QWidget::showEvent(event);
}

int jEquipmentManager::dataRows() const { return m_list->rowCount(); }

// Rows count from 1 and model entries from 0, so row 3 reads entry 2. Callers take the result 0 as
// nothing to act on.
int32_t jEquipmentManager::rowEquipmentID(int row) const
{
    const clsAdminDBIRes::EquipmentListing* entry = m_list->entry(row - 1);
    return entry ? entry->item->id : 0;
}

// An empty optional means either that there is nothing to ask for (no store, no kind ticked, no
// location with both kinds ticked) or that the read failed. Only the failure shows a message, and
// it is shown here, so the caller can treat both alike as an empty list.
std::optional<QList<clsAdminDBIRes::EquipmentListing>> jEquipmentManager::getFilteredEquipmentList()
{
    const auto store = modEquipmentDesk::resources();
    const bool company = chkInternalEquipment->isChecked();
    const bool holder = chkExternalEquipment->isChecked();
    if (!store || (!company && !holder))
        return std::nullopt;
    // Before the location box is filled, location 0 counts as a location.
    const bool all = cboLocations->count() > 0 && cboLocations->currentIndex() == 0;
    // This applies only with both kinds ticked. With a single kind the query still goes out,
    // carrying m_locationFilter as it stands, even when that is 0.
    if (!all && m_locationFilter <= 0 && company && holder)
        return std::nullopt;
    // An empty optional stands for no restriction. All locations with only company equipment
    // ticked asks for (none, true); location 7 with only card holder equipment asks for (7,
    // false); location 7 with both asks for (7, none).
    const auto list = store->getEquipmentListing(all ? std::nullopt : std::optional<int32_t>(m_locationFilter),
                                                 company && holder ? std::nullopt : std::optional<bool>(company));
    if (!list)
        modEquipmentDesk::showStoreError(store.get());
    return list;
}

// Painting is held back while the rows are swapped and the columns measured, and is switched on
// again on the normal path and in the catch block alike; otherwise an exception would leave the
// grid frozen. No row is selected here: a caller that wants one calls selectCurrentRow afterwards.
void jEquipmentManager::refreshEquipmentList()
{
    try {
        auto list = getFilteredEquipmentList();
        msgEquipment->setUpdatesEnabled(false);
        m_list->setEntries(list ? std::move(*list) : QList<clsAdminDBIRes::EquipmentListing>());
        // An empty result leaves the widths alone, so the columns do not shrink to their headings
        // when a filter matches nothing.
        if (m_list->rowCount() > 0) {
            // Before the view has the list, the rows are kept to size its
            // columns by when it takes the list up.
            if (msgEquipment->model() == m_list)
                resizeColumnsToRows();
            else
                m_sizedEntries = m_list->entries();
        }
        msgEquipment->setUpdatesEnabled(true);
    } catch (const std::exception& e) {
        msgEquipment->setUpdatesEnabled(true);
        modCLShare::reportCaught(QStringLiteral("jEquipmentManager.refreshEquipmentList"), &e);
    }
    refreshCommandState();
    refreshPrintLabelState();
}

// Builds a grid row for one item without reading the whole listing again. The row gets its own
// copy of the item, so later changes to the caller's object do not show in the grid. Without a log
// store or a known status, the loan fields keep the defaults of a new entry.
clsAdminDBIRes::EquipmentListing jEquipmentManager::listingOf(const clsAdminResEquipment& item) const
{
    clsAdminDBIRes::EquipmentListing entry;
    entry.item = std::make_shared<clsAdminResEquipment>(item);
    entry.locationName = modAdminDBIRes::getLocationName(item.locationID);
    entry.locationFound = !entry.locationName.isEmpty();
    if (const auto logs = modEquipmentDesk::logs())
        if (const auto status = logs->getEquipmentStatus(item.id, item.isInternal)) {
            entry.checkedIn = status->checkedIn;
            entry.dueDate = status->dueDate;
        }
    return entry;
}

// Add is left out because it needs no row. The signal carries the same answer to the host, so it
// can keep its menu in line with the buttons.
void jEquipmentManager::refreshCommandState()
{
    const bool rows = dataRows() > 0;
    cmdEdit->setEnabled(rows);
    cmdDelete->setEnabled(rows);
    cmdHistory->setEnabled(rows);
    emit eveRefreshControlMenu(rows);
}

// Printing needs both a label design and a row, so this has to run after a change in either the
// label box or the grid.
void jEquipmentManager::refreshPrintLabelState()
{
    const bool available = cboLabelChoice->count() > 0 && dataRows() > 0;
    cmdPrintLabel->setEnabled(available);
    emit eveRefreshPrintLabels(available);
}

// The list counts from 1 and the box from 0. printSelectedLabel finds the design again as box
// index plus 1, so the names must stay in list order and the box must not be sorted. After a
// refill the first design is chosen, whatever was chosen before.
void jEquipmentManager::refreshLabelChoice()
{
    cboLabelChoice->clear();
    if (const auto list = labelList())
        for (int32_t i = 1; i <= list->getNumberOfItemDescs(); ++i)
            if (const auto desc = list->getItemDescAtPosition(i))
                cboLabelChoice->addItem(desc->getName());
    cboLabelChoice->setCurrentIndex(cboLabelChoice->count() > 0 ? 0 : -1);
    refreshPrintLabelState();
}

// The earlier location is found again by its name, ignoring case, from index 1 on because index 0
// is the entry for all locations. A location without a name, or one not offered in the refilled
// box, falls back to index 0.
void jEquipmentManager::refreshLocationBox()
{
    modAdminDBIRes::fillBoxWithResLocationsForLoggedInUser(cboLocations, true);
    int index = 0;
    if (m_locationFilter > 0) {
        const QString name = modAdminDBIRes::getLocationName(m_locationFilter);
        index = -1;
        for (int i = 1; i < cboLocations->count() && index < 0 && !name.isEmpty(); ++i)
            if (cboLocations->itemText(i).compare(name, Qt::CaseInsensitive) == 0)
                index = i;
        if (index < 0)
            index = 0;
    }
    cboLocations->setCurrentIndex(cboLocations->count() > 0 ? index : -1);
    // The filter is read back from the box so that the two agree: if location 7 is no longer
    // offered, the filter takes the value of entry 0 instead of staying at 7. The refresh that
    // follows relies on this.
    m_locationFilter = cboLocations->count() > 0 ? cboLocations->currentData().toInt() : 0;
    refreshEquipmentList();
}

// Hiding the controls is not the only check: manageEquipmentLabels and printSelectedLabel ask for
// the right again, as they are public slots that can be run without these buttons.
void jEquipmentManager::showHideUIControls()
{
    const bool design = modAdminAccRoles::getAllowDesign();
    const bool print = modAdminAccRoles::getAllowPrint();
    cmdManageLabels->setVisible(design);
    cmdPrintLabel->setVisible(print);
    cboLabelChoice->setVisible(design || print);
    lblLabels->setVisible(design || print);
    // Its frame goes with them: left alone it is drawn as an empty box.
    fraLabels->setVisible(design || print);
    refreshPrintLabelState();
}

// Clamps to the rows there are: with 5 rows, 9 becomes 5 and 0 becomes 1. With an empty grid the
// result is still 1, so callers must test dataRows themselves. Only the number changes;
// selectCurrentRow moves the view.
void jEquipmentManager::setCurrentRow(int row)
{
    if (row >= dataRows() + 1)
        row = dataRows();
    if (row < 1)
        row = 1;
    m_currentRow = row;
}

void jEquipmentManager::selectCurrentRow()
{
    prepareListView();
    if (dataRows() < 1)
        return;
    // The grid may have become shorter since the row was noted, so the number is brought into
    // range before it is used as an index.
    setCurrentRow(m_currentRow);
    msgEquipment->setFocus();
    msgEquipment->setCurrentIndex(m_list->index(m_currentRow - 1, ColName));
    msgEquipment->selectRow(m_currentRow - 1);
}

// A box that already has this state emits nothing. A real change runs through kindClicked, so the
// list is refreshed just as after a click.
void jEquipmentManager::setEquipmentChecked(bool checked, bool isInternal)
{
    (isInternal ? chkInternalEquipment : chkExternalEquipment)->setChecked(checked);
}

// A listener to the signal may answer by setting the boxes through setEquipmentChecked, which
// toggles them again and lands back here. The lock ends that loop. The refresh comes after the
// signal, so it reads the boxes as the listeners left them and runs once.
void jEquipmentManager::kindClicked(bool isInternal)
{
    if (m_kindLocked)
        return;
    m_kindLocked = true;
    emit eveRefreshChecked((isInternal ? chkInternalEquipment : chkExternalEquipment)->isChecked(), isInternal);
    refreshEquipmentList();
    m_kindLocked = false;
}

void jEquipmentManager::createNewEquipment()
{
    if (!modCompanyRights::isAllowed(modCompanyRights::Right::TrackEquipment)) {
        modDeskTexts::showNotPermitted();
        return;
    }
    clsAdminResEquipment item;
    if (modDialogs::showAddEquipmentDialog(item, false, QString(), this)) {
        // The row is added without testing it against the filters, so a new item from another
        // location is visible until the next refresh.
        m_list->appendEntry(listingOf(item));
        // The new entry is the last one, so the row count is also its number counted from 1.
        const int row = dataRows();
        refreshCommandState();
        refreshPrintLabelState();
        m_currentRow = row;
    }
    selectCurrentRow();
}

// Three outcomes: no row or no store gives null with asked false; a missing right gives null with
// asked true; otherwise the item is read fresh from the store, which may still give null. Callers
// use asked to decide whether to go back to the row.
AdminResEquipmentPtr jEquipmentManager::currentItemToChange(bool& asked)
{
    asked = false;
    const int32_t id = rowEquipmentID(m_currentRow);
    const auto store = modEquipmentDesk::resources();
    if (!id || !store)
        return nullptr;
    asked = true;
    if (!modCompanyRights::isAllowed(modCompanyRights::Right::TrackEquipment)) {
        modDeskTexts::showNotPermitted();
        return nullptr;
    }
    // Another desk may have deleted it meanwhile.
    return store->getEquipmentFromID(id);
}

void jEquipmentManager::editSelectedEquipment()
{
    bool asked = false;
    const AdminResEquipmentPtr item = currentItemToChange(asked);
    // Only an accepted dialog replaces the row, and it does so in place: an item whose new
    // location or kind no longer fits the filters stays listed until the next refresh.
    if (item && modDialogs::showAddEquipmentDialog(*item, true, QString(), this))
        m_list->setEntry(m_currentRow - 1, listingOf(*item));
    if (asked)
        selectCurrentRow();
}

void jEquipmentManager::deleteSelectedEquipment()
{
    bool asked = false;
    const AdminResEquipmentPtr item = currentItemToChange(asked);
    const auto store = modEquipmentDesk::resources();
    if (!asked)
        return;
    if (!item || !store || !modMessages::confirmDeleteEquipment(item->name)) {
        selectCurrentRow();
        return;
    }
    // The store deletes first and the grid follows, so a refused deletion leaves the row where it
    // was, with the store's error shown.
    if (!store->deleteEquipment(item->id)) {
        modEquipmentDesk::showStoreError(store.get());
        selectCurrentRow();
        return;
    }
    m_list->removeEntry(m_currentRow - 1);
    refreshCommandState();
    refreshPrintLabelState();
    if (dataRows() > 0) {
        if (m_currentRow > 1)
            --m_currentRow;
        selectCurrentRow();
    }
}

void jEquipmentManager::viewSelectedEquipmentHistory()
{
    const int32_t id = rowEquipmentID(m_currentRow);
    // The location passed on is the one the host set with setCurrentLocationID, not the location
    // filter of the grid.
    if (id)
        modEquipmentDesk::showEquipmentHistory(this, id, m_terminalLocationID, m_cardSourceID);
}

void jEquipmentManager::manageEquipmentLabels()
{
    if (!modAdminAccRoles::getAllowDesign()) {
        modDeskTexts::showNotPermitted();
        return;
    }
    if (modDialogs::showEquipmentLabelListDialog(cboLabelChoice->currentText(), this))
        refreshLabelChoice();
    selectCurrentRow();
}

// Prints one label by opening the design's data, finding the record of the current item and
// limiting the print to that record. A missing design, session or item ends it quietly; an item
// absent from the records gets a message.
void jEquipmentManager::printSelectedLabel()
{
    try {
        if (!modAdminAccRoles::getAllowPrint()) {
            modDeskTexts::showNotPermitted();
            return;
        }
        const auto list = labelList();
        // With no row chosen yet the label is for the first one.
        const int32_t id = rowEquipmentID(m_currentRow >= 1 ? m_currentRow : 1);
        const auto desc = list && cboLabelChoice->currentIndex() >= 0
            ? list->getItemDescAtPosition(cboLabelChoice->currentIndex() + 1)
            : nullptr;
        // The cast gives null when the entry holds something other than a document, and the
        // session test below then ends the command.
        const auto document = desc ? std::dynamic_pointer_cast<clsDocument>(desc->getItem()) : nullptr;
        const auto session = document ? document->getZDOSession() : nullptr;
        if (!session || !id)
            return;
        // The Print dialog and the job are named by the label design.
        if (!desc->getName().isEmpty())
            document->setCaption(desc->getName());
        // The item's own record, found by its ID whatever the grid's filter,
        // among the rows as they are now (the item may be new). A design
        // whose records cannot be read says why, not that it lacks the item.
        if (!modZDOMisc::synchronizeOrTell(session.get()))
            return;
        infZDORecordset* records = session->getRecordset();
        int32_t position = 0;
        // Records count from 1, so 0 can mean not found and also serves to stop the loop at the
        // first match. A field that is not a number reads as 0 and cannot match, as id is not 0
        // here.
        if (records)
            for (int32_t i = 1; i <= records->getRecordCount() && position == 0; ++i)
                if (records->setAbsolutePosition(i) && records->getFieldValue(QStringLiteral("ID")).toInt() == id)
                    position = i;
        if (position == 0) {
            modCLShare::showMessage(
                modL10::getLocalizedString(QStringLiteral("The label design does not hold the record of this item.")),
                mb::Exclamation | mb::OKOnly, QString(), false);
            return;
        }
        // For an item found as record 3 of 10, the limits are 1 to 10 and the range is 3 to 3, so
        // a single label is chosen.
        clsSelectionList selection;
        selection.setLimits(1, records->getRecordCount());
        selection.addRange(position, position);
        session->setPrintSelection(&selection);
        // The Print dialog offers the printers every print command offers,
        // the PDF file printer among them, with or without a print queue.
        modDialogs::showPrintDialog(document, true, this);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("jEquipmentManager.cmdPrintLabel_Click"), &e);
    }
    selectCurrentRow();
}
