#include "windows/desk/modDeskRecordHost.h"
#include "data/recordpages/modReportFieldValues.h"

#include "visitor/checkin/clsCheckInOut.h"
#include "data/session/clsZDORecordView.h"
#include "windows/desk/frmWatchListResults.h"
#include "records/editor/infRecordEditorHost.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordModify.h"
#include "windows/desk/jHVMessenger.h"
#include "windows/print/modPrintSelection.h"
#include "dialogs/launcher/modDialogs.h"
#include "windows/launcher/modWindowDialogs.h"
#include "shell/startup/modApp.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "records/editor/jDBEditor.h"
#include "records/list/jRecordSelector.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/logs/modAdminDBILog.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "visitor/company/modCompanyQueries.h"
#include "visitor/company/modCompanyRights.h"
#include "windows/desk/modDeskTexts.h"
#include <QMainWindow>
#include "visitor/store/modVisitorStores.h"

#include <iterator>

namespace {

// The desk window's part in the Records tab's actions. An action with
// alerts is refused at first while the messenger waits (a state of the
// panel, not a loop); once every alert is acknowledged the editor runs the
// same action again, which then goes through for the same records.
class DeskRecordHost : public infRecordEditorHost {
public:
    DeskRecordHost(QMainWindow* window, jDBEditor* editor, jHVMessenger* messenger,
                   std::function<CardholderGroupPtr()> group, std::function<clsCheckInOut()> desk,
                   std::function<int32_t()> location)
        : m_window(window), m_editor(editor), m_messenger(messenger), m_group(std::move(group)),
          m_desk(std::move(desk)), m_location(std::move(location))
    {
        QObject::connect(messenger, &jHVMessenger::alertsFinished, window,
                         [this](bool acknowledged) { alertsFinished(acknowledged); });
    }
    bool requestActionPermission(int32_t actionType) override
    {
        // Nothing else goes while alerts wait for the receptionist.
        // (A notice left from an earlier action gives way.)
        if (m_pending >= 0 || (m_messenger->isWaiting() && !m_messenger->isNoticeWaiting()))
            return false;
        const QList<QVariant> keys = m_editor->getActionSelection();
        if (m_granted == actionType && m_grantedKeys == keys) {
            m_granted = -1;
            return true;
        }
        m_granted = -1;
        const CardholderGroupPtr group = m_group();
        if (!group)
            return true;
        // The rights were read as the group was bound; the account may have
        // been deleted or renamed since, or its groups' rights on this group
        // changed, at another desk. The company's accounts are asked again.
        const Role role = actionType == ActionAdd      ? Role::Add
                          : actionType == ActionDelete ? Role::Delete
                          : actionType == ActionPrint  ? Role::Print
                                                       : Role::Modify;
        if (!modAdminAccRoles::isAllowed(role) || !modCompanyRights::rolesForCardSource(group->getID()).isAllowed(role)) {
            modDeskTexts::showNotPermitted();
            return false;
        }
        const QHash<QString, QVariant> values = m_editor->jRecordData1->jrmRecordsControl->values(false);
        if (actionType == ActionAdd) {
            const auto text = [&](int32_t key) { return values.value(group->getKeyFields().getKeyField(key)).toString(); };
            if (!modWatchListCheck::mayAddPerson(m_window, text(clsPGKeyFields::FirstName),
                                                 text(clsPGKeyFields::LastName)))
                return false;
        }
        const QString id = actionType == ActionAdd ? QString() : cardholderID();
        const auto alerts = m_desk().recordActionAlerts(*group, id, actionType);
        if (!alerts) {
            // Unread alerts are no permission.
            modCaptionsCommon::showDataErrorText(modL10::getLocalizedString(QStringLiteral("The alerts could not be read.")));
            return false;
        }
        if (alerts->isEmpty())
            return true;
        m_pending = actionType;
        m_pendingKeys = keys;
        m_pendingTable = m_editor->table();
        m_finishedAtOnce = -1;
        m_editor->setEnabled(false);
        m_inRequest = true;
        m_messenger->showAlerts(*alerts);
        m_inRequest = false;
        // Alerts that all went out by mail finish at once.
        if (m_finishedAtOnce >= 0) {
            const bool ok = m_finishedAtOnce == 1;
            m_finishedAtOnce = -1;
            return ok;
        }
        return false;
    }
    void actionCompleted(int32_t actionType, const QList<QVariant>&) override
    {
        m_messenger->showActionCompletedMessage(actionType);
        // The deleted people's own rules and alerts go with them.
        const CardholderGroupPtr group = m_group();
        if (actionType != ActionDelete || !group)
            return;
        QStringList ids;
        for (const QString& id : std::as_const(m_deletedIDs))
            if (!id.isEmpty())
                ids << id;
        const auto res = modVisitorStores::resources();
        if (res && !ids.isEmpty() && !res->deletePersonalScopes(group->getID(), ids))
            modCLShare::showMessage(res->lastError(), mb::OKOnly | mb::Exclamation, QString(), false);
    }
    // Each record added, changed, deleted or printed is a person log entry
    // of the group at this desk's location.
    void logRecords(int32_t logAction, const QList<QVariant>& keys) override
    {
        const auto log = modVisitorStores::logs();
        const CardholderGroupPtr group = m_group();
        if (!log || !group)
            return;
        const auto user = modApp::getAdminAccUser();
        for (const QVariant& key : keys) {
            clsAdminLogPerson entry;
            entry.action = static_cast<::LogAction>(logAction);
            entry.dateOfEvent = QDateTime::currentDateTime();
            entry.userID = user ? user->getUserID() : 0;
            entry.locationID = m_location();
            entry.cardSourceID = group->getID();
            entry.cardHolderID =
                logAction == LogDelete ? m_deletedIDs.value(key.toString()) : cardholderID(key);
            entry.reportFields = logAction == LogDelete ? m_deletedReportFields.value(key.toString()) : reportFields(key);
            if (!log->addPersonLogEntry(entry)) {
                // The record's own change is already in the cardholder
                // database: the store's reason ("... was not saved") is told
                // as the log entry's, not as the record's.
                modCLShare::showMessage(
                    modL10::getLocalizedString(
                        QStringLiteral("What was done to the record stands; only its entry in the company's log "
                                       "could not be written. {%s}"),
                        {log->lastError()}),
                    mb::OKOnly | mb::Exclamation, QString(), false);
                return;
            }
        }
    }
    // Read while the rows still exist: the log and the personal scopes use
    // the card IDs once the deletion went through.
    bool removeRecordDependants(const QList<QVariant>& keys) override
    {
        m_deletedIDs.clear();
        m_deletedReportFields.clear();
        for (const QVariant& key : keys) {
            m_deletedIDs.insert(key.toString(), cardholderID(key));
            m_deletedReportFields.insert(key.toString(), reportFields(key));
        }
        return true;
    }
    // The group's badge design prints the chosen records: they become its
    // print selection, found by the table's key column or by the card ID.
    bool printRecords(const QList<QVariant>& keys) override
    {
        const CardholderGroupPtr group = m_group();
        clsZDOSession* session = group ? group->getZDOSession() : nullptr;
        clsKeyedTable* table = m_editor->table();
        if (!session || !table || !group->getDocument())
            return false;
        const QString column = table->keyIsColumn() ? table->keyColumn() : group->getIDField();
        if (column.isEmpty()) {
            // Nothing names the records to print: the group's setup must.
            modCLShare::showMessage(modMessages::getMessageSpecifyCardholderIDField(), mb::OKOnly | mb::Exclamation,
                                    QString(), false);
            return false;
        }
        QList<QVariant> values;
        for (const QVariant& key : keys)
            values << (table->keyIsColumn() ? key : QVariant(cardholderID(key)));
        const modDialogs::ListedRecords listed{m_editor->jRecordSelector1->rangeTextOf(keys), table->rowCount()};
        const auto result = modPrintSelection::printRecords(group->getDocument(), *session, column, values, m_window,
                                                            listed);
        // The job moved the design's serial numbers and start cell on, or
        // the Print dialog kept another printer: the group's badge design
        // is written back, so the next job goes on from there.
        if ((result.printed || result.modified) && !group->saveDocument())
            modCaptionsCommon::showDataErrorText(group->getError());
        return result.printed;
    }

private:
    // The ID column's value of the current record, without blanks around.
    QString cardholderID() const { return cardholderID(m_editor->currentKey()); }
    // The ID column's value of the record of that key.
    QString cardholderID(const QVariant& key) const
    {
        const CardholderGroupPtr group = m_group();
        clsKeyedTable* table = m_editor->table();
        if (!group || !table)
            return QString();
        const QVariant v = table->readValue(key, group->getIDField());
        return v.isNull() ? QString() : v.toString().trimmed();
    }
    // The group's report fields of the record of that key, as the log
    // keeps them (empty where a field is not mapped).
    std::array<QString, 8> reportFields(const QVariant& key) const
    {
        const CardholderGroupPtr group = m_group();
        clsKeyedTable* table = m_editor->table();
        return group && table ? modReportFieldValues::read(*table, group->getReportFields(), key) : std::array<QString, 8>{};
    }
    void alertsFinished(bool acknowledged)
    {
        const int32_t action = m_pending;
        if (action < 0)
            return;
        m_pending = -1;
        m_editor->setEnabled(true);
        // The records acknowledged are the ones the action takes, in the
        // same table (not another company's after a switch).
        if (m_editor->table() != m_pendingTable || m_editor->getActionSelection() != m_pendingKeys)
            acknowledged = false;
        if (!acknowledged)
            m_messenger->showActionTerminatedMessage(action);
        // Still inside the request: it answers for itself.
        if (m_inRequest) {
            m_finishedAtOnce = acknowledged ? 1 : 0;
            return;
        }
        if (!acknowledged)
            return;
        m_granted = action;
        m_grantedKeys = m_pendingKeys;
        if (action == ActionDelete)
            m_editor->executeDelete();
        else if (action == ActionPrint)
            m_editor->executePrint();
        else
            m_editor->executeSave();
        m_granted = -1;
    }

    QMainWindow* m_window;
    jDBEditor* m_editor;
    jHVMessenger* m_messenger;
    std::function<CardholderGroupPtr()> m_group;
    std::function<clsCheckInOut()> m_desk;
    std::function<int32_t()> m_location;
    // The action waiting for its alerts, and its records.
    int32_t m_pending = -1;
    QList<QVariant> m_pendingKeys;
    const clsKeyedTable* m_pendingTable = nullptr;
    // The action whose alerts were acknowledged, while it runs again.
    int32_t m_granted = -1;
    QList<QVariant> m_grantedKeys;
    bool m_inRequest = false;
    int32_t m_finishedAtOnce = -1;
    QHash<QString, QString> m_deletedIDs;
    QHash<QString, std::array<QString, 8>> m_deletedReportFields;
};

} // namespace

std::unique_ptr<infRecordEditorHost> modDeskRecordHost::make(QMainWindow* window, jDBEditor* editor,
                                                         jHVMessenger* messenger,
                                                         std::function<CardholderGroupPtr()> group,
                                                         std::function<clsCheckInOut()> desk,
                                                         std::function<int32_t()> location)
{
    return std::make_unique<DeskRecordHost>(window, editor, messenger, std::move(group), std::move(desk),
                                            std::move(location));
}
