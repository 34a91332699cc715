/*
 * Decides whether something prints, from a criterion and a condition that counts only when the
 * criterion is 2. The recordset check copies the current row into a plain record and leaves the
 * decision to the record check, so the criterion rules stand in one place. The condition saves and
 * reads its own nested block.
 */
#include "document/clsPrintability.h"

#include "data/session/clsZDORecordset.h"
#include "document/clsCurrentRecord.h"

#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtVariant.h"

// The condition starts as an empty criteria list (option 1), not with its own default of option 0.
clsPrintability::clsPrintability() { m_condition.setFilterOption(1); }

QString clsPrintability::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeValue(u"PrintCriteria", m_criteria) +
                                                       m_condition.writeObject() +
                                                       modBufferIO::writeBoolean(u"PrintInKPanel", m_inKPanel));
}

bool clsPrintability::readObject(const QString& buffer)
{
    try {
        m_criteria = rt::cLng(modBufferIO::readValue(buffer, u"PrintCriteria"));
        // The content is wrapped in its tag again so that the condition recognises a whole block
        // and can keep it for writing back. Without a block, the empty text resets the condition
        // instead of leaving the previous one.
        if (const auto filter = modBufferIO::elementView(buffer, m_condition.getSaveTag()))
            m_condition.readObject(modBufferIO::writeElement(m_condition.getSaveTag(), *filter));
        else
            m_condition.readObject(QString());
        m_inKPanel = modBufferIO::readBoolean(buffer, u"PrintInKPanel", false);
        return !buffer.isEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

bool clsPrintability::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsPrintability*>(&other);
    if (!source)
        return false;
    m_criteria = source->m_criteria;
    m_condition.assignObject(source->m_condition);
    m_inKPanel = source->m_inKPanel;
    return true;
}

// Copies the condition; nullptr leaves the present one as it is.
void clsPrintability::setPrintCondition(const clsPrintCondition* condition)
{
    if (condition)
        m_condition.assignObject(*condition);
}

bool clsPrintability::isRecordPrintable(const clsCurrentRecord* record) const
{
    if (m_criteria == 0)
        return true;
    if (m_criteria != 2 || !record)
        return false;
    // A condition that gives no answer counts as not matched.
    return m_condition.matches(*record).value_or(false);
}

bool clsPrintability::isObjectPrintable(const std::shared_ptr<clsZDORecordset>& records) const
{
    try {
        // Without a need for the row, the null record still gives the right answer: true for
        // criterion 0, false for the others, with no recordset access.
        if (m_criteria != 2 || !records)
            return isRecordPrintable(nullptr);
        if (!records->isPointingToValidRecord())
            return false;
        clsCurrentRecord record;
        for (const QString& name : records->getFieldNames())
            record.addField(name, records->getFieldValue(name));
        return isRecordPrintable(&record);
    } catch (const std::exception&) {
        return false;
    }
}
