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
#include "texts/modCatalogue.h"
#include "texts/modPrintTextsKeys.h"

#include <QDateTime>

clsPrintedRecords::clsPrintedRecords() = default;
clsPrintedRecords::~clsPrintedRecords() = default;

void clsPrintedRecords::startJob()
{
    m_count = LabelCount();
    m_marked.clear();
    m_openErrorShown = false;
}

bool clsPrintedRecords::openTable(const clsDocument& document)
{
    const auto* session = document.getZDOSession().get();
    if (!session || !session->getRecordView() || !session->getConnection() || !session->getCommand())
        return false;
    // A source the user set read-only is not written: the cards still print,
    // and the job says the records were not updated.
    if (session->getConnection()->isSetReadOnly()) {
        m_openError = modCatalogue::text(modPrintTexts::key::printedRecordsNotUpdated);
        m_table.reset();
        return false;
    }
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

bool clsPrintedRecords::updateBatch(const clsDocument& document, clsZDORecordset& records,
                                    const std::vector<int32_t>& positions, int32_t action,
                                    const clsDrawContext& context)
{
    if (action == clsZDOAutoFieldUpdate::Printed)
        m_marked.insert(m_marked.end(), positions.begin(), positions.end());
    const auto* session = document.getZDOSession().get();
    if (positions.empty() || !session || !session->getRecordView() || !session->getConnection()
        || !session->getCommand())
        return false;
    // The rules are read once for the batch, not once for every card.
    const auto rules = modColumnRules::autoUpdateRulesOf(session->getRecordView()->writeObject());
    if (!modColumnRules::anyRuleFor(rules, action))
        return false;
    // A table that cannot be opened is said once for the job, not once for
    // every batch; its labels are still counted, for the batches after it.
    const bool open = openTable(document);
    if (!open && !m_openErrorShown) {
        modCaptionsCommon::showDataErrorText(m_openError);
        m_openErrorShown = true;
    }
    std::vector<clsKeyedTable::Statement> statements;
    statements.reserve(positions.size());
    for (const int32_t position : positions) {
        // The engine hands the labels over in the order printed, after the
        // printer took them: the label's number in the run and its copy
        // number are counted here, since the job's context then stands at
        // its last label.
        ++m_count.label;
        m_count.copy = position == m_count.position ? m_count.copy + 1 : 1;
        m_count.position = position;
        if (!open)
            continue;
        // The record's key is read with the records standing on it.
        if (!records.setAbsolutePosition(position))
            continue;
        const modZDOAutoUpdateField::PrintPosition at{context.getSequencePos(clsDrawContext::soRecord),
                                                      m_count.label, m_count.copy,
                                                      context.getSequenceMax(clsDrawContext::soCopy)};
        const modZDOAutoUpdateField::PrintPosition* print = action == clsZDOAutoFieldUpdate::Printed ? &at : nullptr;
        modZDOAutoUpdateField::Statement update =
            modZDOAutoUpdateField::buildUpdate(*m_table, rules, action, print, QDateTime::currentDateTime());
        if (update.sql.isEmpty())
            continue;
        const QVariant key = records.getFieldValue(m_table->keyColumn());
        if (!key.isValid() || key.isNull())
            continue;
        update.binds << key;
        statements.push_back({update.sql, update.binds});
    }
    if (statements.empty())
        return false;
    if (m_table->runEach(statements) >= 0)
        return true;
    // One record that cannot be written (a value its column refuses) keeps
    // the others from their batch: they are written one by one, and only
    // the first failure is shown, not one message for every card.
    bool any = false, shown = false;
    for (const clsKeyedTable::Statement& statement : statements) {
        if (m_table->runEach({statement}) >= 0) {
            any = true;
        } else if (!shown) {
            modCaptionsCommon::showDataErrorText(m_table->lastError());
            shown = true;
        }
    }
    return any;
}
