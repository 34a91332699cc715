#include "print/engine/clsPrintedRecords.h"

#include "data/attributes/clsZDOAutoFieldUpdate.h"
#include "data/attributes/modColumnRules.h"
#include "data/attributes/modZDOAutoUpdateField.h"
#include "data/recordpages/clsKeyedTable.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOConnection.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDORecordView.h"
#include "document/clsDocument.h"
#include "graphics/clsDrawContext.h"
#include "texts/modCaptionsCommon.h"

#include <QDateTime>

clsPrintedRecords::clsPrintedRecords() = default;
clsPrintedRecords::~clsPrintedRecords() = default;

void clsPrintedRecords::startJob()
{
    m_count = LabelCount();
    m_marked.clear();
}

bool clsPrintedRecords::update(const clsDocument& document, clsZDORecordset& records, int32_t position,
                               int32_t action, const clsDrawContext& context)
{
    return write(document, records, position, action, context, true) == Result::written;
}

bool clsPrintedRecords::updatePage(const clsDocument& document, clsZDORecordset& records,
                                   const std::vector<int32_t>& positions, int32_t action,
                                   const clsDrawContext& context)
{
    if (positions.empty())
        return true;
    // The page's records in one transaction: one commit for the page, not
    // one for each card. A record that cannot be written undoes the page's
    // writes, which are then made one by one, each failure shown.
    if (openTable(document)) {
        const LabelCount count = m_count;
        const size_t marked = m_marked.size();
        bool any = false;
        const bool all = m_table->inWriteTransaction([&] {
            for (const int32_t position : positions) {
                const Result r = write(document, records, position, action, context, false);
                if (r == Result::failed)
                    return false;
                any = any || r == Result::written;
            }
            return true;
        });
        if (all)
            return any;
        m_count = count;
        m_marked.resize(marked);
    }
    bool any = false;
    for (const int32_t position : positions)
        any = update(document, records, position, action, context) || any;
    return any;
}

bool clsPrintedRecords::openTable(const clsDocument& document)
{
    const auto* session = dynamic_cast<const clsZDOSession*>(document.getZDOSession().get());
    if (!session || !session->getRecordView() || !session->getConnection() || !session->getCommand())
        return false;
    // A design's own session only reads: printed records are written through
    // the session's writable connection to the source.
    const auto connection = session->getConnection()->getWritableConnection();
    const QString tableName = session->getCommand()->getLinkedTable();
    if (m_table && m_table->connection() == connection && m_table->tableName() == tableName)
        return true;
    m_table = std::make_shared<clsKeyedTable>(connection, tableName);
    if (m_table->open())
        return true;
    m_openError = m_table->lastError();
    m_table.reset();
    return false;
}

clsPrintedRecords::Result clsPrintedRecords::write(const clsDocument& document, clsZDORecordset& records,
                                                   int32_t position, int32_t action, const clsDrawContext& context,
                                                   bool report)
{
    if (action == clsZDOAutoFieldUpdate::Printed)
        m_marked.push_back(position);
    const auto* session = dynamic_cast<const clsZDOSession*>(document.getZDOSession().get());
    if (!session || !session->getRecordView() || !session->getConnection() || !session->getCommand())
        return Result::nothing;
    const auto rules = modColumnRules::autoUpdateRulesOf(session->getRecordView()->writeObject());
    if (rules.empty())
        return Result::nothing;
    // The engine calls once per printed label, in order, after the printer
    // took the page: the label's number in the run and its copy number are
    // counted here, since the job's context then stands at its last label.
    ++m_count.label;
    m_count.copy = position == m_count.position ? m_count.copy + 1 : 1;
    m_count.position = position;
    // The record's place in the selection and its number of labels are
    // read with the records standing on it.
    if (!records.setAbsolutePosition(position))
        return Result::nothing;
    const modZDOAutoUpdateField::PrintPosition at{context.getSequencePos(clsDrawContext::soRecord), m_count.label,
                                                  m_count.copy, context.getSequenceMax(clsDrawContext::soCopy)};
    const modZDOAutoUpdateField::PrintPosition* print = action == clsZDOAutoFieldUpdate::Printed ? &at : nullptr;
    if (!openTable(document)) {
        if (report)
            modCaptionsCommon::showDataErrorText(m_openError);
        return Result::failed;
    }
    if (modZDOAutoUpdateField::buildUpdate(*m_table, rules, action, print, QDateTime::currentDateTime()).sql.isEmpty())
        return Result::nothing;
    // The printed record is named by its key, read from the row printed.
    const QVariant key = records.getFieldValue(m_table->keyColumn());
    if (!key.isValid() || key.isNull())
        return Result::nothing;
    if (!modZDOAutoUpdateField::updateAutoUpdateFields(*m_table, {key}, rules, action, print,
                                                       QDateTime::currentDateTime())) {
        if (report)
            modCaptionsCommon::showDataErrorText(m_table->lastError());
        return Result::failed;
    }
    return Result::written;
}
