#include "records/clsRecordsWindow.h"

#include "data/attributes/modColumnRules.h"
#include "data/catalog/clsZDOSchema.h"
#include "data/command/clsZDOCommand.h"
#include "data/command/modZDOEngine.h"
#include "data/select/clsZDOSchemaJoin.h"
#include "data/select/modZDOSQL.h"
#include "data/session/clsZDOConnection.h"
#include "data/session/clsZDORecordView.h"
#include "data/session/clsZDOSession.h"
#include "records/frmRecords.h"
#include "records/list/clsRecordPageModel.h"
#include "records/query/modRecordsQuery.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modMSGDB.h"
#include "visitor/accounts/modAdminAccRoles.h"

#include <QTimer>

std::shared_ptr<clsKeyedTable> clsRecordsWindow::sessionTable(clsZDOSession* session)
{
    if (!session || !session->getConnection() || !session->getCommand())
        return nullptr;
    session->synchronize(false);
    // A design's own session reads only; its records are written through
    // the session's writable connection to the same source.
    std::shared_ptr<ado::Connection> connection = session->getConnection()->getWritableConnection();
    // A source read into memory cannot be written: it is shown read-only
    // (rows added to the copy would be lost when it closes).
    const bool copyOnly = !connection;
    if (copyOnly)
        connection = session->getConnection()->getAdoConnection();
    // A command that names a table (rather than a query) is that table.
    const clsZDOCommand* command = session->getCommand();
    QString table = command->getLinkedTable();
    if (table.isEmpty() && command->getCommandType() == 0)
        table = command->getCommandString().trimmed();
    if (!connection || !connection->isOpen() || table.isEmpty())
        return nullptr;
    auto keyed = std::make_shared<clsKeyedTable>(connection, table);
    keyed->setReadOnly(copyOnly);
    // A window left open while the source's server stopped reads its
    // records again once the server answers: the session connects anew
    // (its own connection went with the server too, though it may not know
    // yet) and the table goes on over its writable connection.
    if (!copyOnly)
        keyed->setReconnect([session]() -> std::shared_ptr<ado::Connection> {
            clsZDOConnection* source = session->getConnection();
            if (!source || !session->resetConnection())
                return nullptr;
            std::shared_ptr<ado::Connection> again = source->getWritableConnection();
            return again && again->isOpen() ? again : nullptr;
        });
    // A custom join is listed as its joined rows: the two tables read
    // together under the join's condition, as the session reads them.
    if (clsZDOSchema* schema = session->getSchema(); schema && schema->isTableAJoin(table)) {
        const auto* joins = dynamic_cast<const clsZDOSchemaJoinList*>(schema->getJoinSources());
        const clsZDOSchemaJoin* join = joins ? joins->getJoinByName(table) : nullptr;
        if (!join || !join->isValid() || !join->getFilter()) {
            modCaptionsCommon::showDataErrorText(modMSGDB::getMessageInvalidJoin());
            return nullptr;
        }
        const QString p = schema->getIdentifierPrefix();
        const QString s = schema->getIdentifierSuffix();
        const QString condition = join->getFilter()->getCondition(p, s);
        QString refused;
        if (!modZDOEngine::checkCondition(connection->dialect(), condition, ado::ConditionPart::Filter, &refused)) {
            modCaptionsCommon::showDataErrorText(refused);
            return nullptr;
        }
        keyed->setJoin(QStringLiteral("SELECT * FROM %1, %2%3")
                           .arg(modZDOSQL::getQuotedName(join->getLHSTableName(), p, s),
                                modZDOSQL::getQuotedName(join->getRHSTableName(), p, s),
                                condition.trimmed().isEmpty() ? QStringLiteral(" WHERE (1 = 1)")
                                                              : QStringLiteral(" WHERE (%1)").arg(condition)),
                       {join->getLHSTableName(), join->getRHSTableName()});
    }
    if (!keyed->open()) {
        modCaptionsCommon::showDataErrorText(keyed->lastError());
        return nullptr;
    }
    return keyed;
}

namespace {

// The data-source kind of a text file with its schema.ini.
constexpr int32_t kTextFileSource = 3;

// What the last open of the session's source has to tell (a text file's
// date its pattern cannot read), told once after the window's events next
// run, so the box comes over the window that shows the records.
void tellOpenNotice(QObject* window, clsZDOSession* session)
{
    clsZDOConnection* connection = session->getConnection();
    const QString notice = connection ? connection->takeOpenNotice() : QString();
    if (notice.isEmpty())
        return;
    QTimer::singleShot(0, window, [notice] {
        modCLShare::showMessage(notice, mb::OKOnly | mb::Exclamation, QString(), false);
    });
}

} // namespace

int32_t clsRecordsWindow::imageFormat(const clsZDOSession* session)
{
    constexpr int32_t kJpeg = 2;
    infZDORecordset* records = session ? session->getRecordset() : nullptr;
    const clsZDORecordsetOptions* options = records ? records->getRecordsetOptions() : nullptr;
    return options ? options->getImageFormat() : kJpeg;
}

void clsRecordsWindow::bindWindow(frmRecords& window, clsZDOSession* session,
                                  const std::shared_ptr<clsKeyedTable>& table, bool offerPrinting,
                                  infRecordEditorHost* host)
{
    // The list shows the records of the session's filter, in its order.
    modRecordsQuery::showCommandView(session->getCommand(), table.get());
    window.setQueryCommand(session->getCommand());
    // The logged-in user's roles; the editor checks them again in each action.
    jDBEditor::Rights rights;
    rights.allowAdd = modAdminAccRoles::getAllowAdd();
    rights.allowModify = modAdminAccRoles::getAllowModify();
    rights.allowDelete = modAdminAccRoles::getAllowDelete();
    rights.allowPrint = offerPrinting && modAdminAccRoles::getAllowPrint();
    rights.allowPrinting = offerPrinting;
    const auto attributes = session->getRecordView()
        ? modColumnRules::columnAttributesOf(session->getRecordView()->writeObject())
        : std::vector<clsZDOColumnAttributes>{};
    window.editor()->initializeDBEditor(table, rights, host, attributes);
    window.editor()->setImageFormat(imageFormat(session));
    // The columns' formats belong to the design: its record view is edited
    // in place, and the designer sees the change when the window closes.
    window.editor()->setRecordView(dynamic_cast<clsZDORecordView*>(session->getRecordView()));
    // A text file is read through its schema.ini: after Text Format the
    // session reads it again and the list shows what it now holds.
    frmRecords* w = &window;
    if (const clsZDOAddress* address = session->getAddress(); address && address->getDBType() == kTextFileSource)
        window.setTextFileSource(address->getFilePath(), [w, session, rights, host] {
            // The records ticked stay ticked when the file read again holds
            // the same records: as many, and each ticked key still there.
            const clsRecordPageModel* list = w->editor()->listModel();
            const QList<QVariant> ticked = list ? list->selectedKeys() : QList<QVariant>();
            const int32_t count = !ticked.isEmpty() && w->editor()->table() ? w->editor()->table()->rowCount() : -1;
            session->getConnection()->reOpenCurrentConnection();
            // The design's records are read again too, so that the card
            // preview and a print draw what the list shows; the columns'
            // formats are those the window holds now (a column read as a
            // date after the change takes the date format the user set).
            session->synchronize(true);
            tellOpenNotice(w, session);
            const auto now = session->getRecordView()
                ? modColumnRules::columnAttributesOf(session->getRecordView()->writeObject())
                : std::vector<clsZDOColumnAttributes>{};
            if (const auto reread = sessionTable(session)) {
                w->editor()->initializeDBEditor(reread, rights, host, now);
                modRecordsQuery::applyCommandView(session->getCommand(), reread.get());
                w->editor()->refreshRecordset();
                if (clsRecordPageModel* shown = w->editor()->listModel();
                    shown && count >= 0 && reread->rowCount() == count
                    && !reread->positionsOfKeys(ticked).contains(-1))
                    shown->setSelectedKeys(ticked);
            }
        });
    else
        window.setTextFileSource(QString(), {});
    tellOpenNotice(&window, session);
}

bool clsRecordsWindow::showRecords(clsZDOSession* session, QWidget* parent, bool* viewChanged)
{
    const auto table = sessionTable(session);
    if (!table)
        return false;
    frmRecords window(parent);
    bindWindow(window, session, table);
    window.exec();
    if (viewChanged)
        *viewChanged = window.editor()->isRecordViewChanged() || window.isQueryChanged();
    return true;
}
