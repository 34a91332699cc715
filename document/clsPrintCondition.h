#pragma once
// The condition of a print criterion: no condition (option 0), a list of
// criteria (option 1) or a condition text typed by the user (option 2).
// Stored as the block "Filter" that the record views' filters use:
// "FilterOption", "CustomSQLFilter" and the "FilterCriteriaList" block.
// A condition read from text and not changed since writes that text back
// unchanged. It is tested in-process on the current record
// (modConditionMatch) and never handed to a database.
#include "core/taggedtext/infPersistent.h"
#include "document/clsCurrentRecord.h"
#include "document/modConditionMatch.h"

#include <QVector>
#include <cstdint>
#include <optional>

class clsPrintCondition : public infPersistent {
public:
    using Criterion = modConditionMatch::Criterion;

    QString className() const override { return QStringLiteral("clsPrintCondition"); }
    QString getSaveTag() const override { return QStringLiteral("Filter"); }
    QString writeObject() const override;
    // The first "Filter" element of the buffer (or the buffer itself when
    // it holds none). Option 2 without a condition text reads as option 0.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    int32_t getFilterOption() const { return m_option; }
    void setFilterOption(int32_t option);
    QString getCustomSQLFilter() const { return m_custom; }
    void setCustomSQLFilter(const QString& condition);
    const QVector<Criterion>& getCriteria() const { return m_criteria; }
    void setCriteria(const QVector<Criterion>& criteria);

    // Whether the record meets the condition; no answer for a condition
    // that cannot be read or names a missing column. Options other than 1
    // and 2 filter nothing out.
    std::optional<bool> matches(const clsCurrentRecord& record) const;

private:
    QString buildBlock() const;

    int32_t m_option = 0;
    QString m_custom;
    QVector<Criterion> m_criteria;
    // The block as read, while nothing has changed since.
    QString m_stored;
};
