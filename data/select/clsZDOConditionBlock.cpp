/*
 * Supplies filter and sort conditions, using a registered class where there is one and otherwise a
 * plain block that keeps its stored criteria as raw text. One block class serves both kinds: the
 * kind picks the tags it reads and writes, and blocks of different kinds are neither assigned nor
 * equal. Only custom SQL yields a condition here; stored criteria are merely carried along.
 */
#include "data/select/infZDOFilter.h"

#include "core/collections/clsArrayList.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modClasses.h"
#include "data/select/modDBConstants.h"
#include "platform/runtime/rtVariant.h"

namespace modZDOConditions {

namespace {

// Falls back to the plain block when the name is unknown or creation gives nothing usable, so
// callers can use the result without a null check.
ZDOConditionPtr make(const QString& name, clsZDOConditionBlock::Kind kind)
{
    if (modClasses::isClassKnown(name))
        if (auto c = modClasses::kvqCreateObjectAs<infZDOCondition>(name))
            return c;
    return std::make_shared<clsZDOConditionBlock>(kind);
}

} // namespace

ZDOConditionPtr newFilter() { return make(QStringLiteral("clsZDOFilter"), clsZDOConditionBlock::Kind::Filter); }
ZDOConditionPtr newSort() { return make(QStringLiteral("clsZDOSort"), clsZDOConditionBlock::Kind::Sort); }

// Builds a condition the database must parse but that matches no row: "a = 1 or b = 2" becomes "(
// a = 1 or b = 2 ) and ( 1 = 0 )". Without the inner brackets the "or" would let rows through. An
// empty condition stays empty.
QString getMatchConditionForValidation(const infZDOCondition& filter, const QString& prefix, const QString& suffix)
{
    const QString s = filter.getCondition(prefix, suffix);
    if (s.isEmpty())
        return s;
    return QStringLiteral("( ") + modDBConstants::getReplacedDBConstantsText(s) + QStringLiteral(" ) and ( 1 = 0 )");
}

} // namespace modZDOConditions

QString clsZDOConditionBlock::className() const
{
    return m_kind == Kind::Filter ? QStringLiteral("clsZDOFilter") : QStringLiteral("clsZDOSort");
}

QString clsZDOConditionBlock::getSaveTag() const
{
    return m_kind == Kind::Filter ? QStringLiteral("Filter") : QStringLiteral("ZDOSort");
}

QString clsZDOConditionBlock::optionKey() const
{
    return m_kind == Kind::Filter ? QStringLiteral("FilterOption") : QStringLiteral("SortOption");
}

QString clsZDOConditionBlock::customKey() const
{
    return m_kind == Kind::Filter ? QStringLiteral("CustomSQLFilter") : QStringLiteral("CustomSQLSort");
}

QString clsZDOConditionBlock::listTag() const
{
    return m_kind == Kind::Filter ? QStringLiteral("FilterCriteriaList") : QStringLiteral("SortCriteriaList");
}

QString clsZDOConditionBlock::writeObject() const
{
    QString c;
    c += modBufferIO::writeValue(optionKey(), m_option);
    c += modBufferIO::writeText(customKey(), m_custom);
    // A block that never read a list still writes an empty list element, so the tag is present
    // either way.
    c += m_criteriaBlock.isEmpty() ? modBufferIO::writeElement(listTag(), clsArrayList().writeObject()) : m_criteriaBlock;
    return modBufferIO::writeElement(getSaveTag(), c);
}

bool clsZDOConditionBlock::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    m_option = rt::roundToInt32(modBufferIO::readValue(buffer, optionKey(), 0));
    m_custom = modBufferIO::readText(buffer, customKey());
    // The stored list as it stands, so it is written back unchanged.
    m_criteriaBlock.clear();
    // The tags and line end are put back around the content because writeObject appends this text
    // as it is.
    if (modBufferIO::isElementPresent(buffer, listTag()))
        m_criteriaBlock = modBufferIO::getOpenTag(listTag()) + modBufferIO::readElement(buffer, listTag()).toString()
            + modBufferIO::getCloseTag(listTag()) + QStringLiteral("\r\n");
    // Option 2 means custom SQL; without any text it would select nothing to apply, so it drops to
    // 0.
    if (m_option == 2 && m_custom.isEmpty())
        m_option = 0;
    return true;
}

// A failed call leaves this block untouched, since type and kind are checked before any field is
// copied.
bool clsZDOConditionBlock::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsZDOConditionBlock*>(&other);
    if (!o || o->m_kind != m_kind)
        return false;
    m_option = o->m_option;
    m_custom = o->m_custom;
    m_criteriaBlock = o->m_criteriaBlock;
    return true;
}

// The prefix and suffix go unused because custom text is returned exactly as entered; for other
// options the result is empty even when criteria are stored.
QString clsZDOConditionBlock::getCondition(const QString&, const QString&) const
{
    return m_option == 2 ? m_custom : QString();
}

bool clsZDOConditionBlock::synchronize(const clsZDOXColumnList* columns)
{
    return columns != nullptr;
}

// Custom SQL is compared without regard to case, but the criteria text must match exactly, so a
// difference in its spacing alone makes two blocks differ.
bool clsZDOConditionBlock::isSameAs(const infZDOCondition* other) const
{
    const auto* o = dynamic_cast<const clsZDOConditionBlock*>(other);
    return o && o->m_kind == m_kind && o->m_option == m_option
        && o->m_custom.compare(m_custom, Qt::CaseInsensitive) == 0 && o->m_criteriaBlock == m_criteriaBlock;
}
