// The print engine's call after each printed label: the record view's
// rules for printing, written into the printed record by its key.
#include "data/attributes/modColumnRules.h"
#include "app/clsZDORecordServices.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "graphics/clsDrawContext.h"
#include "texts/modCaptionsCommon.h"

#include <QCoreApplication>

namespace {

// The table a job's records are written to, kept from label to label: one
// per connection and table. It holds a database connection, so it is let go
// while the application object ends, before the database driver's own
// process-wide state is gone (a connection closed after that crashes).
std::shared_ptr<clsKeyedTable>& jobTable()
{
    static std::shared_ptr<clsKeyedTable> table;
    static const bool released = [] {
        qAddPostRoutine([] { jobTable().reset(); });
        return true;
    }();
    (void)released;
    return table;
}

} // namespace

bool clsZDOPrintRecords::updateAutoUpdateFields(const clsDocument& document, clsZDORecordset& records,
                                                int32_t recordPosition, int32_t action, clsDrawContext& context) const
{
    clsZDOSession* session = modZDORecordServices::sessionOf(document);
    if (!session || !session->getRecordView() || !session->getConnection() || !session->getCommand())
        return false;
    const auto rules = modColumnRules::autoUpdateRulesOf(session->getRecordView()->writeObject());
    if (rules.empty())
        return false;
    // A new job (another context, or a label number that went back) starts
    // the count afresh.
    const long long nowPrinting = context.getPrintContext().getLabelCounter().getNowPrinting();
    if (m_count.context != &context || nowPrinting < m_count.lastLabelSeen)
        m_count = LabelCount{&context, 0, 0, 0, 0};
    m_count.lastLabelSeen = nowPrinting;
    ++m_count.label;
    m_count.copy = recordPosition == m_count.position ? m_count.copy + 1 : 1;
    m_count.position = recordPosition;
    // The record's place in the selection and its number of labels are
    // read with the records standing on it.
    if (!records.setAbsolutePosition(recordPosition))
        return false;
    const modZDOAutoUpdateField::PrintPosition at{context.getSequencePos(clsDrawContext::soRecord), m_count.label,
                                                  m_count.copy, context.getSequenceMax(clsDrawContext::soCopy)};
    const modZDOAutoUpdateField::PrintPosition* print = action == clsZDOAutoFieldUpdate::Printed ? &at : nullptr;
    const auto connection = session->getConnection()->getAdoConnection();
    const QString tableName = session->getCommand()->getLinkedTable();
    std::shared_ptr<clsKeyedTable>& table = jobTable();
    if (!table || table->connection() != connection || table->tableName() != tableName) {
        table = std::make_shared<clsKeyedTable>(connection, tableName);
        if (!table->open()) {
            modCaptionsCommon::showDataErrorText(table->lastError());
            table.reset();
            return false;
        }
    }
    if (modZDOAutoUpdateField::buildUpdate(*table, rules, action, print, QDateTime::currentDateTime()).sql.isEmpty())
        return false;
    // The printed record is named by its key, read from the row printed.
    const QVariant key = records.getFieldValue(table->keyColumn());
    if (!key.isValid() || key.isNull())
        return false;
    if (!modZDOAutoUpdateField::updateAutoUpdateFields(*table, {key}, rules, action, print, QDateTime::currentDateTime())) {
        modCaptionsCommon::showDataErrorText(table->lastError());
        return false;
    }
    return true;
}
