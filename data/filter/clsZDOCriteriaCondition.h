#pragma once
// What a filter and a sort share: an option (0 none, 1 the criteria list,
// 2 custom SQL), the custom SQL text and a criteria list, stored as the
// option, the text and the list's block inside the object's tag. Derived
// names its two keys (kOptionKey, kCustomKey) and answers
// clearCriteria() and criteriaCondition(prefix, suffix) from its list.
#include "core/taggedtext/modBufferIO.h"
#include "data/select/infZDOFilter.h"
#include "platform/runtime/rtVariant.h"

#include <QString>

template <class Derived, class Criteria>
class clsZDOCriteriaCondition : public infZDOCondition {
public:
    QString writeObject() const override
    {
        return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeValue(Derived::kOptionKey, m_option)
                                                           + modBufferIO::writeText(Derived::kCustomKey, m_custom)
                                                           + m_criteria.writeObject());
    }

    bool readObject(const QString& buffer) override
    {
        if (buffer.isEmpty())
            return false;
        m_option = rt::roundToInt32(modBufferIO::readValue(buffer, Derived::kOptionKey, 0));
        m_custom = modBufferIO::readText(buffer, Derived::kCustomKey);
        m_criteria.readObject(modBufferIO::readElement(buffer, m_criteria.getSaveTag()).toString());
        if (m_option == 2 && m_custom.isEmpty())
            m_option = 0;
        return true;
    }

    bool assignObject(const infPersistent& other) override
    {
        const auto* o = dynamic_cast<const Derived*>(&other);
        if (!o)
            return false;
        m_option = o->m_option;
        m_custom = o->m_custom;
        m_criteria.assignObject(&o->m_criteria);
        return true;
    }

    int32_t getOption() const override { return m_option; }
    void setOption(int32_t option) override { m_option = option; }
    QString getCustomSQL() const override { return m_custom; }
    void setCustomSQL(const QString& text) override { m_custom = text; }
    // The criteria list's condition, the custom SQL, or none, by option.
    QString getCondition(const QString& prefix, const QString& suffix) const override
    {
        if (m_option == 1)
            return self().criteriaCondition(prefix, suffix);
        if (m_option == 2)
            return m_custom;
        return QString();
    }

    bool synchronize(const clsZDOXColumnList* columns) override
    {
        if (!columns)
            return false;
        // A custom SQL condition does not depend on the criteria list, so an
        // empty or outdated list does not switch it off.
        if (!m_criteria.synchronize(columns) && m_option != 2)
            m_option = 0;
        return true;
    }

    bool isSameAs(const infZDOCondition* other) const override
    {
        const auto* o = dynamic_cast<const Derived*>(other);
        return o && o->m_option == m_option && o->m_custom.compare(m_custom, Qt::CaseInsensitive) == 0
            && m_criteria.isSameAs(&o->m_criteria);
    }

    void renameTable(const QString& oldTable, const QString& newTable) override { m_criteria.renameTable(oldTable, newTable); }
    void renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn) override
    {
        m_criteria.renameColumn(table, oldColumn, newColumn);
    }

    void setToDefault()
    {
        m_option = 0;
        m_custom.clear();
        self().clearCriteria();
    }

protected:
    int32_t m_option = 0;
    QString m_custom;
    Criteria m_criteria;

private:
    Derived& self() { return static_cast<Derived&>(*this); }
    const Derived& self() const { return static_cast<const Derived&>(*this); }
};
