/*
 * Shows the log definitions of one type in a list and runs the commands that add, edit and delete
 * them. The rows hold only IDs; selectedDefinition looks the definition up in modLogDefinitions
 * each time. A command works on the stored definitions first and then calls fill, which rebuilds
 * the list, picks a row and reports it through selectLog. initializeUI has to run first, since the
 * log type, card source and location used by all of this come from it.
 */
#include "windows/logs/jAdminLogDefinitionList.h"

#include "core/collections/clsItemDescList.h"
#include "windows/launcher/modWindowDialogs.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "visitor/logs/modAdminDBILog.h"
#include "visitor/logs/modLogDefinitions.h"
#include "widgets/controls/modTwips.h"

#include <QHBoxLayout>
#include <QStandardItemModel>
#include <QVBoxLayout>

jAdminLogDefinitionList::jAdminLogDefinitionList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jAdminLogDefinitionList"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A model with one column and no rows, there just to give the header view its text.
    m_heading = new QStandardItemModel(0, 1, this);
    m_heading->setHorizontalHeaderLabels({modL10::getLocalizedString(QStringLiteral("Logs"))});
    hdrLogs = new QHeaderView(Qt::Horizontal, this);
    hdrLogs->setObjectName(QStringLiteral("hdrLogs"));
    hdrLogs->setModel(m_heading);
    hdrLogs->setStretchLastSection(true);
    hdrLogs->setSectionsClickable(false);
    // One heading row: a header view on its own would take at least the
    // height of a scroll area. Its text may change with the language.
    const auto fitHeading = [this] { hdrLogs->setFixedHeight(hdrLogs->sizeHint().height()); };
    fitHeading();
    connect(m_heading, &QAbstractItemModel::headerDataChanged, this, fitHeading);
    lsvLogs = new QListWidget(this);
    lsvLogs->setObjectName(QStringLiteral("lsvLogs"));
    // The names are the company's own.
    modL10::setDoNotTranslate(lsvLogs);
    auto* list = new QVBoxLayout;
    list->setSpacing(0);
    list->addWidget(hdrLogs);
    list->addWidget(lsvLogs, 1);
    layout->addLayout(list, 1);
    auto* buttons = new QHBoxLayout;
    cmdNew = new QPushButton(QStringLiteral("N&ew..."), this);
    cmdNew->setObjectName(QStringLiteral("cmdNew"));
    cmdNew->setToolTip(QStringLiteral("Add Custom Log"));
    cmdEdit = new QPushButton(QStringLiteral("Ed&it..."), this);
    cmdEdit->setObjectName(QStringLiteral("cmdEdit"));
    cmdEdit->setToolTip(QStringLiteral("Edit Custom Log"));
    cmdDelete = new QPushButton(QStringLiteral("&Delete"), this);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    cmdDelete->setToolTip(QStringLiteral("Delete Custom Log"));
    buttons->addWidget(cmdNew);
    buttons->addWidget(cmdEdit);
    buttons->addWidget(cmdDelete);
    layout->addLayout(buttons);
    // As wide as designed; as low as its heading, a few rows and its
    // buttons need: beside the log viewer's panels the list gives up the
    // height they take.
    setMinimumWidth(modTwips::toPixels(2925));

    connect(cmdNew, &QPushButton::clicked, this, &jAdminLogDefinitionList::createNewLogDefinition);
    connect(cmdEdit, &QPushButton::clicked, this, &jAdminLogDefinitionList::editSelectedLogDefinition);
    connect(cmdDelete, &QPushButton::clicked, this, &jAdminLogDefinitionList::deleteSelectedLogDefinition);
    connect(lsvLogs, &QListWidget::itemActivated, this, [this] { editSelectedLogDefinition(); });
    // Clearing the list and setting the row in fill also raise this signal. m_filling mutes it
    // then, so listeners hear of a rebuild once, from fill itself, and not of the steps between.
    connect(lsvLogs, &QListWidget::currentRowChanged, this, [this] {
        if (m_filling)
            return;
        if (const AdminLogDefinitionPtr d = selectedDefinition())
            emit selectLog(d);
        refreshButtons();
        emit eveRefreshMenu();
    });
    refreshButtons();
}

// Passing -1 asks for no particular log, so the first row is taken.
void jAdminLogDefinitionList::initializeUI(int32_t cardSourceID, int32_t locationID, int32_t logType)
{
    m_cardSourceID = cardSourceID;
    m_locationID = locationID;
    m_logType = logType;
    m_heading->setHorizontalHeaderLabels({modL10::getLocalizedString(QStringLiteral("Logs"))});
    fill(-1);
}

// Only stores the values: the list on screen stays as it is, and the new location counts from the
// next fill or dialog on.
void jAdminLogDefinitionList::updateData(int32_t cardSourceID, int32_t locationID)
{
    m_cardSourceID = cardSourceID;
    m_locationID = locationID;
}

// Rebuilds the list for the user's rights and selects the row whose ID is selectID, or else the
// first. selectLog goes out even when the same log is selected again, so listeners get its current
// content after an edit.
void jAdminLogDefinitionList::fill(int32_t selectID)
{
    m_filling = true;
    lsvLogs->clear();
    const bool all = modAdminAccRoles::getAllowViewAllLogs();
    const bool local = modAdminAccRoles::getAllowViewLocalLog();
    if (all || local)
        for (const AdminLogDefinitionPtr& d : modLogDefinitions::definitions(m_logType)) {
            // Without the right to view all logs, only those that isLocalLog accepts for this
            // location are listed.
            if (!all && !d->isLocalLog(m_locationID))
                continue;
            auto* item = new QListWidgetItem(d->getName(), lsvLogs);
            item->setData(Qt::UserRole, d->getID());
            item->setToolTip(d->getDescription());
        }
    // With IDs 4, 7 and 9 listed, selectID 7 gives row 1 and an ID not listed gives row 0. An
    // empty list gives -1, which means no current row, and then selectLog is not sent.
    int row = lsvLogs->count() > 0 ? 0 : -1;
    for (int i = 0; i < lsvLogs->count(); ++i)
        if (lsvLogs->item(i)->data(Qt::UserRole).toInt() == selectID)
            row = i;
    lsvLogs->setCurrentRow(row);
    m_filling = false;
    refreshButtons();
    if (const AdminLogDefinitionPtr d = selectedDefinition())
        emit selectLog(d);
    emit eveRefreshMenu();
}

// Returns null when no row is current, so callers have to test the result.
AdminLogDefinitionPtr jAdminLogDefinitionList::selectedDefinition() const
{
    const QListWidgetItem* item = lsvLogs->currentItem();
    return item ? modLogDefinitions::definitionByID(m_logType, item->data(Qt::UserRole).toInt()) : nullptr;
}

bool jAdminLogDefinitionList::getIsSelectedLogBuiltIn() const
{
    const AdminLogDefinitionPtr d = selectedDefinition();
    return d && d->getIsBuiltIn();
}

// New depends on the right to define logs alone. Edit and Delete disappear for a built-in log, but
// with nothing selected they stay visible and are greyed.
void jAdminLogDefinitionList::refreshButtons()
{
    const bool define = modAdminAccRoles::getAllowDefineLogDefinitions();
    const bool builtIn = getIsSelectedLogBuiltIn();
    const bool selected = selectedDefinition() != nullptr;
    cmdNew->setVisible(define);
    cmdEdit->setVisible(define && !builtIn);
    cmdDelete->setVisible(define && !builtIn);
    cmdEdit->setEnabled(selected);
    cmdDelete->setEnabled(selected);
}

// Reads all definitions of the type and not the rows shown, so a new name is also checked against
// logs this user cannot see in the list.
QStringList jAdminLogDefinitionList::otherNames(int32_t exceptID) const
{
    QStringList names;
    for (const AdminLogDefinitionPtr& d : modLogDefinitions::definitions(m_logType))
        if (d->getID() != exceptID)
            names.append(d->getName());
    return names;
}

bool jAdminLogDefinitionList::runDialog(clsAdminLogDefinition& working)
{
    return modDialogs::showLogDefinitionDialog(&working, m_cardSourceID, m_locationID, otherNames(working.getID()),
                                               window());
}

// The log is built in a local object and reaches the company's definitions only through
// addLogDefinition. On cancel or a failed add, the list and m_setupChanged stay as they were.
void jAdminLogDefinitionList::createNewLogDefinition()
{
    if (!modAdminAccRoles::getAllowDefineLogDefinitions() || !modLogDefinitions::getLogDefinitions(m_logType))
        return;
    clsAdminLogDefinition working;
    working.setLogType(m_logType);
    working.setName(modLogDefinitions::getLogDefinitions(m_logType)->getUniqueName(modAdminDBILog::getLogCaption(), false));
    if (!runDialog(working))
        return;
    QString error;
    if (!modLogDefinitions::addLogDefinition(m_logType, working, &error)) {
        modCLShare::showMessage(error, mb::OKOnly | mb::Critical, QString(), false);
        return;
    }
    m_setupChanged = true;
    fill(working.getID());
}

// Double-click and Enter in the list come here too, past the hidden buttons, so the right, the ID
// and the built-in mark are tested again.
void jAdminLogDefinitionList::editSelectedLogDefinition()
{
    const AdminLogDefinitionPtr held = selectedDefinition();
    if (!modAdminAccRoles::getAllowDefineLogDefinitions() || !held || held->getID() < 1 || held->getIsBuiltIn())
        return;
    clsAdminLogDefinition working;
    // The dialog writes into the object it is given, so it gets a copy; the held definition is not
    // touched by a cancelled edit.
    working.assignObject(*held);
    if (!runDialog(working))
        return;
    QString error;
    if (!modLogDefinitions::modifyLogDefinition(m_logType, working, &error)) {
        modCLShare::showMessage(error, mb::OKOnly | mb::Critical, QString(), false);
        return;
    }
    m_setupChanged = true;
    fill(working.getID());
    // fill has already sent selectLog by now; modifiedLog follows it to tell an edit from a mere
    // selection.
    if (const AdminLogDefinitionPtr d = selectedDefinition())
        emit modifiedLog(d);
}

// Makes the same checks as editing and asks the user before anything is deleted.
void jAdminLogDefinitionList::deleteSelectedLogDefinition()
{
    const AdminLogDefinitionPtr held = selectedDefinition();
    if (!modAdminAccRoles::getAllowDefineLogDefinitions() || !held || held->getID() < 1 || held->getIsBuiltIn())
        return;
    if (!modCaptionsCommon::confirmDeleteCustomLog(held->getName()))
        return;
    QString error;
    if (!modLogDefinitions::deleteLogDefinition(m_logType, held->getID(), &error)) {
        modCLShare::showMessage(error, mb::OKOnly | mb::Critical, QString(), false);
        return;
    }
    m_setupChanged = true;
    // Read before fill, which moves the selection to the first row. The row after the deleted one
    // takes its place: of 5 logs, deleting row 1 selects row 1 again, and deleting the last, row
    // 4, selects row 3.
    const int row = lsvLogs->currentRow();
    fill(-1);
    if (lsvLogs->count() > 0)
        lsvLogs->setCurrentRow(qMin(row, lsvLogs->count() - 1));
}
