/*
 * Gathers equipment by typed or scanned tag into a table with one row for each item. Enter, the
 * Submit button, a pause in typing and leaving the box all end in cmdSubmit_Click, which keeps out
 * repeated calls and hands the tag to submit for the lookup. m_items runs parallel to the table,
 * so a row added or removed in one must be added or removed in the other at the same position.
 * EquipmentListChanged follows additions and removals made by the user.
 */
#include "windows/equipment/jEquipmentTrackList.h"

#include "windows/equipment/modEquipmentDesk.h"
#include "windows/launcher/modWindowDialogs.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

QIcon removeIcon() { return QIcon::fromTheme(QStringLiteral("list-remove")); }

} // namespace

jEquipmentTrackList::jEquipmentTrackList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jEquipmentTrackList1"));
    Label1 = new QLabel(QStringLiteral("Enter &Equipment ID:"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    txtAssetID = new QLineEdit(this);
    txtAssetID->setObjectName(QStringLiteral("txtAssetID"));
    Label1->setBuddy(txtAssetID);
    cmdSubmit = new QPushButton(QStringLiteral("&Submit"), this);
    cmdSubmit->setObjectName(QStringLiteral("cmdSubmit"));
    tmrSubmit = new QTimer(this);
    tmrSubmit->setObjectName(QStringLiteral("tmrSubmit"));
    tmrSubmit->setSingleShot(true);
    tmrSubmit->setInterval(4000);
    msgTracker = new QTableWidget(0, ColumnCount, this);
    msgTracker->setObjectName(QStringLiteral("msgTracker"));
    msgTracker->setEditTriggers(QAbstractItemView::NoEditTriggers);
    msgTracker->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab goes on to the next control, not round the cells.
    msgTracker->setTabKeyNavigation(false);
    msgTracker->verticalHeader()->hide();
    msgTracker->setHorizontalHeaderLabels({QString(), modCaptionsCommon::getCaptionIDTag(),
                                           modL10::getLocalizedString(QStringLiteral("Name")),
                                           modCaptionsCommon::getCaptionLocationLabel(), modCaptionsCommon::getCaptionOwner(),
                                           modCaptionsCommon::getCaptionOwnersName(),
                                           modCaptionsCommon::getCaptionStatus()});
    msgTracker->horizontalHeader()->setSectionResizeMode(ColRemove, QHeaderView::ResizeToContents);
    msgTracker->horizontalHeader()->setStretchLastSection(true);
    // Each column at least as wide as its header in the language shown.
    msgTracker->resizeColumnsToContents();
    msgTracker->setMinimumSize(500, 150);

    auto* entry = new QHBoxLayout;
    entry->addWidget(Label1);
    entry->addWidget(txtAssetID, 1);
    entry->addWidget(cmdSubmit);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(entry);
    layout->addWidget(msgTracker, 1);

    connect(cmdSubmit, &QPushButton::clicked, this, &jEquipmentTrackList::cmdSubmit_Click);
    connect(txtAssetID, &QLineEdit::returnPressed, this, &jEquipmentTrackList::cmdSubmit_Click);
    // A scanner that types the tag without Enter is submitted after a pause.
    connect(txtAssetID, &QLineEdit::textEdited, tmrSubmit, qOverload<>(&QTimer::start));
    // Each edit restarts the timer, so the pause counts from the last character. Clearing the box
    // from code does not emit textEdited and starts nothing, but the user may have emptied the
    // box, hence the test.
    connect(tmrSubmit, &QTimer::timeout, this, [this] {
        if (!txtAssetID->text().trimmed().isEmpty())
            cmdSubmit_Click();
    });
    connect(msgTracker, &QTableWidget::cellClicked, this, &jEquipmentTrackList::removeAt);
    // Row -1 is how removeAt is told to remove everything, so a click on the heading of the remove
    // column empties the list.
    connect(msgTracker->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
        if (section == ColRemove)
            removeAt(-1, ColRemove);
    });
    msgTracker->installEventFilter(this);
    txtAssetID->installEventFilter(this);
}

// Zero or a negative value gives 2000 milliseconds, not the 4000 the constructor starts with.
void jEquipmentTrackList::setSubmitTimerInterval(int32_t milliseconds)
{
    tmrSubmit->setInterval(milliseconds > 0 ? milliseconds : 2000);
}

void jEquipmentTrackList::cmdSubmit_Click()
{
    // Stopped first, so that a tag sent by Enter or the button is not sent again when the pause
    // runs out.
    tmrSubmit->stop();
    const QString id = txtAssetID->text().trimmed();
    // The question about a missing tag takes the focus from the box: that
    // is no second submit.
    if (id.isEmpty() || m_submitting)
        return;
    m_submitting = true;
    submit(id);
    m_submitting = false;
}

// What happens to the box depends on the outcome. Without a store, after a failed lookup or when
// the add dialog is cancelled, the tag stays there for another try. When the item was found, or
// the user declined to add it, the box is cleared for the next tag.
void jEquipmentTrackList::submit(const QString& id)
{
    const auto store = modEquipmentDesk::resources();
    if (!store)
        return;
    // The store's last error may be that of an earlier refusal: whether
    // this lookup failed is told by its own answer.
    const std::optional<bool> present = store->isEquipmentPresent(id);
    if (!present) {
        modEquipmentDesk::showStoreError(store.get());
        return;
    }
    AdminResEquipmentPtr item = *present ? store->getEquipmentFromAssetID(id) : nullptr;
    if (!item && modMessages::confirmAddEquipmentNotFound(id)) {
        auto added = std::make_shared<clsAdminResEquipment>();
        // The tag that was not found is handed to the dialog, so the new item can start from it.
        if (!modDialogs::showAddEquipmentDialog(*added, false, id, this))
            return;
        item = added;
    }
    // An item already in the table is not listed twice; entering its tag again merely clears the
    // box.
    if (item && findEquipmentRow(item->id) < 0)
        addEquipmentToList(item);
    txtAssetID->clear();
    txtAssetID->setFocus();
}

// Fills one table row and then records the item in m_items. The signal stands outside the try
// block, so it is sent only when the row was completed.
void jEquipmentTrackList::addEquipmentToList(const AdminResEquipmentPtr& item)
{
    try {
        // The item counts as checked in when there is no log store or no status for it.
        bool checkedIn = true;
        if (const auto logs = modEquipmentDesk::logs())
            if (const auto status = logs->getEquipmentStatus(item->id, item->isInternal))
                checkedIn = status->checkedIn;
        const int row = msgTracker->rowCount();
        msgTracker->insertRow(row);
        auto* remove = new QTableWidgetItem(removeIcon(), QString());
        remove->setToolTip(modL10::getLocalizedString(QStringLiteral("Remove")));
        msgTracker->setItem(row, ColRemove, remove);
        // The order must follow the columns from ColTag on, as the loop takes cells[0] for ColTag,
        // cells[1] for the next column and so on. A new column needs its text here and its heading
        // in the constructor.
        const QString cells[] = {item->assetID, item->name, modEquipmentDesk::locationText(item->locationID),
                                 modEquipmentDesk::kindText(item->isInternal), item->owner,
                                 modEquipmentDesk::statusText(checkedIn)};
        for (int c = ColTag; c < ColumnCount; ++c)
            msgTracker->setItem(row, c, new QTableWidgetItem(cells[c - ColTag]));
        // The ID is kept in the tag cell because findEquipmentRow looks for it there.
        msgTracker->item(row, ColTag)->setData(Qt::UserRole, item->id);
        msgTracker->resizeColumnsToContents();
        m_items.append(item);
        refreshRemoveAll();
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("jEquipmentTrackList.addEquipmentToList"), &e);
        return;
    }
    emit EquipmentListChanged();
}

int jEquipmentTrackList::findEquipmentRow(int32_t equipmentID) const
{
    for (int row = 0; row < msgTracker->rowCount(); ++row)
        if (msgTracker->item(row, ColTag) && msgTracker->item(row, ColTag)->data(Qt::UserRole).toInt() == equipmentID)
            return row;
    return -1;
}

// A negative row means all rows. Clicks in other columns, rows beyond the list and an already
// empty list are ignored, and no signal is sent for them, so cellClicked can be connected here
// directly.
void jEquipmentTrackList::removeAt(int row, int column)
{
    if (column != ColRemove || m_items.isEmpty())
        return;
    if (row < 0) {
        msgTracker->setRowCount(0);
        m_items.clear();
    } else if (row < m_items.size()) {
        msgTracker->removeRow(row);
        m_items.removeAt(row);
    } else {
        return;
    }
    refreshRemoveAll();
    emit EquipmentListChanged();
}

// The heading shows its icon and tooltip only while there is something to remove. The table takes
// ownership of the new heading item and deletes the one it replaces.
void jEquipmentTrackList::refreshRemoveAll()
{
    auto* header = new QTableWidgetItem;
    if (!m_items.isEmpty()) {
        header->setIcon(removeIcon());
        header->setToolTip(modL10::getLocalizedString(QStringLiteral("Remove All")));
    }
    msgTracker->setHorizontalHeaderItem(ColRemove, header);
}

// Unlike removeAt this sends no EquipmentListChanged, so a caller that depends on the list has to
// update its own state.
void jEquipmentTrackList::clearEquipmentList()
{
    msgTracker->setRowCount(0);
    m_items.clear();
    refreshRemoveAll();
}

// Result 2 turns the status cell red and keeps its text; any other result turns it green and
// writes the new status, so a check-out shows the text for not checked in. An item that is not
// listed is ignored.
void jEquipmentTrackList::updateEquipmentStatus(const clsAdminResEquipment& item, bool isCheckOut, int32_t result)
{
    const int row = findEquipmentRow(item.id);
    if (row < 0)
        return;
    QTableWidgetItem* cell = msgTracker->item(row, ColStatus);
    cell->setForeground(QColor(0xFF, 0xFF, 0xFF));
    if (result == 2) {
        cell->setBackground(QColor(0xC0, 0, 0));
    } else {
        cell->setBackground(QColor(0, 0xC0, 0));
        cell->setText(modEquipmentDesk::statusText(!isCheckOut));
    }
}

bool jEquipmentTrackList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtAssetID && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        const bool in = event->type() == QEvent::FocusIn;
        emit AssetIDFocusChanged(in);
        // The user leaving the box for another control of the window
        // submits what it holds; a dialog or another window taking the
        // focus, or the program moving it, does not.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (!in && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::MouseFocusReason
                    || reason == Qt::ShortcutFocusReason))
            cmdSubmit_Click();
        // False lets the box go on to handle its own focus event.
        return false;
    }
    // Delete removes the current row, as its button does.
    if (watched == msgTracker && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && msgTracker->currentRow() >= 0) {
        // The test for a current row above matters here: with no current row the table reports -1,
        // which removeAt would take as an order to clear the whole list.
        removeAt(msgTracker->currentRow(), ColRemove);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
