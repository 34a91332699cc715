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
    if (action == clsZDOAutoFieldUpdate::Printed)
        m_marked.push_back(position);
    const auto* session = dynamic_cast<const clsZDOSession*>(document.getZDOSession().get());
    if (!session || !session->getRecordView() || !session->getConnection() || !session->getCommand())
        return false;
    const auto rules = modColumnRules::autoUpdateRulesOf(session->getRecordView()->writeObject());
    if (rules.empty())
        return false;
    // The engine calls once per printed label, in order, after the printer
    // took the page: the label's number in the run and its copy number are
    // counted here, since the job's context then stands at its last label.
    ++m_count.label;
    m_count.copy = position == m_count.position ? m_count.copy + 1 : 1;
    m_count.position = position;
    // The record's place in the selection and its number of labels are
    // read with the records standing on it.
    if (!records.setAbsolutePosition(position))
        return false;
    const modZDOAutoUpdateField::PrintPosition at{context.getSequencePos(clsDrawContext::soRecord), m_count.label,
                                                  m_count.copy, context.getSequenceMax(clsDrawContext::soCopy)};
    const modZDOAutoUpdateField::PrintPosition* print = action == clsZDOAutoFieldUpdate::Printed ? &at : nullptr;
    // A design's own session only reads: printed records are written through
    // the session's writable connection to the source.
    const auto connection = session->getConnection()->getWritableConnection();
    const QString tableName = session->getCommand()->getLinkedTable();
    if (!m_table || m_table->connection() != connection || m_table->tableName() != tableName) {
        m_table = std::make_shared<clsKeyedTable>(connection, tableName);
        if (!m_table->open()) {
            modCaptionsCommon::showDataErrorText(m_table->lastError());
            m_table.reset();
            return false;
        }
    }
    if (modZDOAutoUpdateField::buildUpdate(*m_table, rules, action, print, QDateTime::currentDateTime()).sql.isEmpty())
        return false;
    // The printed record is named by its key, read from the row printed.
    const QVariant key = records.getFieldValue(m_table->keyColumn());
    if (!key.isValid() || key.isNull())
        return false;
    if (!modZDOAutoUpdateField::updateAutoUpdateFields(*m_table, {key}, rules, action, print,
                                                       QDateTime::currentDateTime())) {
        modCaptionsCommon::showDataErrorText(m_table->lastError());
        return false;
    }
    return true;
}
