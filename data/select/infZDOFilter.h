#pragma once
// What the SELECT model and the custom joins use of a filter (block
// "Filter") and of a sort (block "ZDOSort"): the option (0 none, 1 the
// criteria list, 2 a custom SQL text), the condition or ORDER BY text they
// yield, renames and their persistence.
//
// The classes registered as "clsZDOFilter" and "clsZDOSort" give them
// (data/filter). clsZDOConditionBlock below is a plain holder of the option
// and the custom SQL text that keeps a stored criteria list's block as it
// is; newFilter()/newSort() fall back to it only when nothing registered.
#include "core/taggedtext/infPersistent.h"

#include <QString>
#include <cstdint>
#include <memory>

class clsZDOXColumnList;

class infZDOCondition : public infPersistent {
public:
    virtual int32_t getOption() const = 0;
    virtual void setOption(int32_t option) = 0;
    virtual QString getCustomSQL() const = 0;
    virtual void setCustomSQL(const QString& text) = 0;
    // Filter: the WHERE condition without the keyword; sort: the ORDER BY
    // list without the keyword (it brings its own leading blank).
    virtual QString getCondition(const QString& prefix, const QString& suffix) const = 0;
    // Drops to option 0 when the criteria no longer fit the columns; false
    // without columns.
    virtual bool synchronize(const clsZDOXColumnList* columns) = 0;
    virtual bool isSameAs(const infZDOCondition* other) const = 0;
    virtual void renameTable(const QString& oldTable, const QString& newTable) = 0;
    virtual void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn) = 0;
};

using ZDOConditionPtr = std::shared_ptr<infZDOCondition>;

namespace modZDOConditions {

// A new filter or sort of the registered class.
ZDOConditionPtr newFilter();
ZDOConditionPtr newSort();
// "( ", the condition with its database constants replaced, " ) and ( ",
// "1 = 0", " )"; empty when the filter gives no condition.
QString getMatchConditionForValidation(const infZDOCondition& filter, const QString& prefix, const QString& suffix);

} // namespace modZDOConditions

// The plain holder of a filter or a sort (see above).
class clsZDOConditionBlock : public infZDOCondition {
public:
    enum class Kind { Filter, Sort };
    explicit clsZDOConditionBlock(Kind kind = Kind::Filter) : m_kind(kind) {}

    QString className() const override;
    QString getSaveTag() const override;
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    int32_t getOption() const override { return m_option; }
    void setOption(int32_t option) override { m_option = option; }
    QString getCustomSQL() const override { return m_custom; }
    void setCustomSQL(const QString& text) override { m_custom = text; }
    QString getCondition(const QString& prefix, const QString& suffix) const override;
    bool synchronize(const clsZDOXColumnList* columns) override;
    bool isSameAs(const infZDOCondition* other) const override;
    void renameTable(const QString&, const QString&) override {}
    void renameColumn(const QString&, const QString&, const QString&) override {}

private:
    QString optionKey() const;
    QString customKey() const;
    QString listTag() const;

    Kind m_kind;
    int32_t m_option = 0;
    QString m_custom;
    QString m_criteriaBlock;   // the stored list's element, tags included
};

class clsZDOSortBlock : public clsZDOConditionBlock {
public:
    clsZDOSortBlock() : clsZDOConditionBlock(Kind::Sort) {}
};
