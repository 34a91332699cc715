#pragma once
// Whether a design object or a layer prints for a record, and whether it
// prints in the black (K) panel of a colour ribbon. Criterion 0 always
// prints, 1 never, 2 only when the print condition matches the current
// record; any other value never prints. Stored as the block
// "Printability": "PrintCriteria", the condition's "Filter" block,
// "PrintInKPanel".
#include "core/taggedtext/infPersistent.h"
#include "document/clsCurrentRecord.h"
#include "document/clsPrintCondition.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class clsZDORecordset;

class clsPrintability : public infPersistent {
public:
    clsPrintability();

    QString className() const override { return QStringLiteral("clsPrintability"); }
    QString getSaveTag() const override { return QStringLiteral("Printability"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    // The own condition itself; setPrintCondition copies into it.
    clsPrintCondition& getPrintCondition() { return m_condition; }
    const clsPrintCondition& getPrintCondition() const { return m_condition; }
    void setPrintCondition(const clsPrintCondition* condition);
    int32_t getPrintCriteria() const { return m_criteria; }
    void setPrintCriteria(int32_t criteria) { m_criteria = criteria; }
    bool getPrintInKPanel() const { return m_inKPanel; }
    void setPrintInKPanel(bool inKPanel) { m_inKPanel = inKPanel; }

    // Criterion 2 prints only for a record the condition matches; without
    // records, without a way to read them, or for a condition that cannot
    // be evaluated, it does not print.
    bool isObjectPrintable(const std::shared_ptr<clsZDORecordset>& records) const;
    bool isRecordPrintable(const clsCurrentRecord* record) const;

private:
    int32_t m_criteria = 0;
    clsPrintCondition m_condition;
    bool m_inKPanel = false;
};

using PrintabilityPtr = std::shared_ptr<clsPrintability>;
