/*
 * Reads, writes and tests the filter condition behind a print criterion. Reading fills the option,
 * the custom text and the criteria list, and keeps the whole block as text; the setters drop that
 * text, so writing returns it while it stands and builds a new block otherwise. Testing looks at
 * one source only: the option picks the criteria list or the custom text, and the other stays
 * stored but unused.
 */
#include "document/clsPrintCondition.h"

#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtVariant.h"

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString textOf(const QVariant& v) { return v.isValid() ? v.toString() : QString(); }

// Brings the older element names to the present ones first, so that each read below needs to know
// a single name. The buffer is taken by value because the renaming works on a private copy.
modConditionMatch::Criterion readCriterion(QString buffer)
{
    buffer = modBufferIO::renameElementTags(buffer, u"BegParanthesis", u"BegParenthesis");
    buffer = modBufferIO::renameElementTags(buffer, u"EndParanthesis", u"EndParenthesis");
    buffer = modBufferIO::renameElementTags(buffer, u"FieldName", u"ColumnName");
    modConditionMatch::Criterion c;
    c.begParenthesis = modBufferIO::readText(buffer, u"BegParenthesis");
    c.columnName = modBufferIO::readText(buffer, u"ColumnName");
    c.compareMethod = rt::cLng(modBufferIO::readValue(buffer, u"CompareMethod"));
    // The older form holds a bare "FieldValue", which is taken as value type 0 and wins over a
    // "ColumnValue" block. With neither element present, the criterion keeps its initial type and
    // value.
    if (modBufferIO::isElementPresent(buffer, u"FieldValue")) {
        c.valueType = 0;
        c.value = modBufferIO::readText(buffer, u"FieldValue");
    } else if (const auto value = modBufferIO::elementView(buffer, u"ColumnValue")) {
        c.valueType = rt::cLng(modBufferIO::readValue(*value, u"ValueType"));
        c.value = modBufferIO::readText(*value, u"Value");
    }
    c.endParenthesis = modBufferIO::readText(buffer, u"EndParenthesis");
    c.logicalOperation = rt::cLng(modBufferIO::readValue(buffer, u"LogicalOperation"));
    return c;
}

QString writeCriterion(const modConditionMatch::Criterion& c)
{
    const QString value = modBufferIO::writeElement(
        u"ColumnValue", modBufferIO::writeValue(u"ValueType", c.valueType) + modBufferIO::writeText(u"Value", c.value));
    return modBufferIO::writeElement(
        u"FilterCriteria", modBufferIO::writeText(u"BegParenthesis", c.begParenthesis) +
                               modBufferIO::writeText(u"ColumnName", c.columnName) +
                               modBufferIO::writeValue(u"CompareMethod", c.compareMethod) + value +
                               modBufferIO::writeText(u"EndParenthesis", c.endParenthesis) +
                               modBufferIO::writeValue(u"LogicalOperation", c.logicalOperation));
}

} // namespace

// Each setter must drop the stored block: writeObject prefers it to the members, so the new value
// would otherwise never reach the saved text.
void clsPrintCondition::setFilterOption(int32_t option)
{
    m_option = option;
    m_stored.clear();
}

void clsPrintCondition::setCustomSQLFilter(const QString& condition)
{
    m_custom = condition;
    m_stored.clear();
}

void clsPrintCondition::setCriteria(const QVector<Criterion>& criteria)
{
    m_criteria = criteria;
    m_stored.clear();
}

// Builds the block from the members alone. The item count comes before the items, and an empty
// list still writes its count of 0.
QString clsPrintCondition::buildBlock() const
{
    QString list = modBufferIO::writeValue(u"NumberOfItems", static_cast<int32_t>(m_criteria.size()));
    for (const Criterion& c : m_criteria) {
        list += QStringLiteral("<Item>") + kCrLf;
        list += modBufferIO::writeText(u"TypeName", u"clsZDOFilterCriteria");
        list += writeCriterion(c) + kCrLf;
        list += QStringLiteral("</Item>") + kCrLf;
    }
    const QString criteria =
        modBufferIO::writeElement(u"FilterCriteriaList", modBufferIO::writeElement(u"ArrayList", list));
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeValue(u"FilterOption", m_option) +
                                                       modBufferIO::writeText(u"CustomSQLFilter", m_custom) +
                                                       criteria);
}

QString clsPrintCondition::writeObject() const { return m_stored.isEmpty() ? buildBlock() : m_stored; }

bool clsPrintCondition::readObject(const QString& buffer)
{
    try {
        const auto inner = modBufferIO::elementView(buffer, getSaveTag());
        const QStringView block = inner ? *inner : QStringView(buffer);
        m_option = rt::cLng(modBufferIO::readValue(block, u"FilterOption"));
        m_custom = modBufferIO::readText(block, u"CustomSQLFilter");
        // The items below are appended, so the old ones must go first; a block without a list then
        // leaves no criteria.
        m_criteria.clear();
        if (const auto list = modBufferIO::elementView(block, u"FilterCriteriaList")) {
            const auto sections = modBufferIO::ReadSectionsBetween(*list, u"Item");
            for (const QString& section : sections)
                m_criteria.append(readCriterion(textOf(modBufferIO::readElement(section, u"FilterCriteria"))));
        }
        // Option 2 with an empty text becomes option 0, and matches then answers true for each
        // record. The stored block is not adjusted and still carries the 2 when written back.
        if (m_option == 2 && m_custom.isEmpty())
            m_option = 0;
        // Kept for an exact write-back only when it is a whole block of ours.
        m_stored = inner ? modBufferIO::writeElement(getSaveTag(), *inner) : QString();
        // An empty buffer returns false, but only after the criteria and the stored text have been
        // cleared; clsPrintability::readObject passes one to reset its condition.
        return !buffer.isEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

bool clsPrintCondition::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsPrintCondition*>(&other);
    if (!source)
        return false;
    // The stored block is copied with the members, so a copy of an unchanged condition writes the
    // same text as its source.
    if (source != this) {
        m_option = source->m_option;
        m_custom = source->m_custom;
        m_criteria = source->m_criteria;
        m_stored = source->m_stored;
    }
    return true;
}

std::optional<bool> clsPrintCondition::matches(const clsCurrentRecord& record) const
{
    switch (m_option) {
    case 1:
        return modConditionMatch::matchCriteria(m_criteria, record);
    case 2:
        return modConditionMatch::matchText(m_custom, record);
    default:
        return true;
    }
}
