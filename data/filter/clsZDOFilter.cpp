#include "data/filter/clsZDOFilter.h"

#include "core/taggedtext/modBufferIO.h"
#include "data/catalog/clsZDOXColumnList.h"
#include "data/select/modZDOSQL.h"
#include "data/types/modADO.h"
#include "data/types/modADODataTypes.h"
#include "platform/ado/adoJetSql.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modMSGDB.h"

namespace modZDOFilterText {

namespace {

bool isAsciiBlank(QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// A number as SQL writes it, blanks (ASCII) around it: a sign, digits with
// a point among or after them or a point before digits, an exponent.
bool isPlainNumber(QStringView v)
{
    const qsizetype n = v.size();
    qsizetype i = 0;
    const auto digits = [&] {
        const qsizetype from = i;
        while (i < n && isAsciiDigit(v[i]))
            ++i;
        return i - from;
    };
    while (i < n && isAsciiBlank(v[i]))
        ++i;
    if (i < n && (v[i] == u'+' || v[i] == u'-'))
        ++i;
    const qsizetype whole = digits();
    qsizetype fraction = 0;
    if (i < n && v[i] == u'.') {
        ++i;
        fraction = digits();
    }
    if (whole == 0 && fraction == 0)
        return false;
    if (i < n && (v[i] == u'e' || v[i] == u'E')) {
        ++i;
        if (i < n && (v[i] == u'+' || v[i] == u'-'))
            ++i;
        if (digits() == 0)
            return false;
    }
    while (i < n && isAsciiBlank(v[i]))
        ++i;
    return i == n;
}

} // namespace

bool isPlainLiteral(const QString& value)
{
    if (isPlainNumber(value))
        return true;
    const QString w = value.trimmed();
    for (const char* word : {"True", "False", "Yes", "No", "Null"})
        if (w.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString dateLiteral(const QString& value)
{
    // A value that reads as a date stands as typed: the engine translation
    // reads it the same way and binds the date.
    if (ado::parseJetDate(value).isValid())
        return u'#' + value + u'#';
    // No date: without a "#" of its own the value cannot close the literal
    // and add conditions; the translation refuses it by name.
    QString kept = value;
    kept.remove(u'#');
    return u'#' + kept + u'#';
}

} // namespace modZDOFilterText

// ---------------------------------------------------------------- value

QString clsZDOColumnValue::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeValue(u"ValueType", m_valueType)
                                                       + modBufferIO::writeText(u"Value", m_value));
}

bool clsZDOColumnValue::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    m_valueType = rt::roundToInt32(modBufferIO::readValue(buffer, u"ValueType", 0));
    m_value = modBufferIO::readText(buffer, u"Value");
    return true;
}

bool clsZDOColumnValue::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsZDOColumnValue*>(&other);
    if (!o)
        return false;
    m_valueType = o->m_valueType;
    m_value = o->m_value;
    return true;
}

bool clsZDOColumnValue::isSameAs(const clsZDOColumnValue* other) const
{
    return other && other->m_valueType == m_valueType && other->m_value == m_value;
}

void clsZDOColumnValue::renameTable(const QString& oldTable, const QString& newTable)
{
    if (m_valueType == 1)
        m_value = modZDOSQL::renameTableInName(m_value, oldTable, newTable);
}

void clsZDOColumnValue::renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn)
{
    if (m_valueType == 1)
        m_value = modZDOSQL::renameColumnInName(m_value, table, oldColumn, newColumn);
}

QString clsZDOColumnValue::getSQLString(const QString& prefix, const QString& suffix, int32_t method) const
{
    if (m_valueType == 1)
        return modZDOSQL::getQuotedName(m_value, prefix, suffix);
    if (m_valueType != 0)
        return QString();
    // Escaped only as the method needs it: a condition is built at every
    // check of a filter.
    const auto quoted = [this] { return modADO::escapeSQLText(m_value, false, QStringLiteral("'")); };
    const auto like = [this] { return modADO::escapeSQLText(m_value, true, QStringLiteral("'")); };
    switch (method) {
    case 12: case 19: return u'\'' + like() + QStringLiteral("%'");
    case 13: case 20: return QStringLiteral("'%") + like() + QStringLiteral("%'");
    case 14: case 21: return QStringLiteral("'%") + like() + u'\'';
    case 15: case 22: return u'\'' + quoted() + u'\'';
    case 16: case 17: case 18: case 23: case 24: case 25: return modZDOFilterText::dateLiteral(m_value);
    default: break;
    }
    // A plain value stands as it is only when it is a number or a Boolean
    // word; any other text becomes a quoted text the engine binds, so it
    // cannot add to the condition.
    if (m_value.isEmpty() || modZDOFilterText::isPlainLiteral(m_value))
        return m_value.trimmed();
    return u'\'' + quoted() + u'\'';
}

// ---------------------------------------------------------------- criterion

namespace {

QString logicalText(int32_t op)
{
    if (op == 2)
        return QStringLiteral(" AND");
    if (op == 3)
        return QStringLiteral(" OR");
    return QString();
}

} // namespace

QString clsZDOFilterCriteria::operatorOf(int32_t method)
{
    static const char* const ops[] = {"<", "<=", "=", "<>", ">", ">=", "like", "not like", "in", "between",
                                      "is empty", "is not empty", "like", "like", "like", "=", "<", "=", ">",
                                      "not like", "not like", "not like", "<>", ">=", "<>", "<=", "is", "is not"};
    if (method < 0 || method > 27)
        return QString();
    return QString::fromLatin1(ops[method]);
}

bool clsZDOFilterCriteria::acceptsType(int32_t method, int32_t t)
{
    if (method == 2 || method == 3)
        return modADODataTypes::isNumericDataType(t) || modADODataTypes::isBooleanDataType(t);
    if (method == 0 || method == 1 || method == 4 || method == 5)
        return modADODataTypes::isNumericDataType(t);
    if (method == 10 || method == 11 || (method >= 12 && method <= 15) || (method >= 19 && method <= 22))
        return modADODataTypes::isTextDataType(t);
    if ((method >= 16 && method <= 18) || (method >= 23 && method <= 25))
        return modADODataTypes::isDateTimeDataType(t);
    if (method == 26 || method == 27)
        return modADODataTypes::isBinaryDataType(t);
    return false;
}

QString clsZDOFilterCriteria::writeObject() const
{
    QString c;
    c += modBufferIO::writeText(u"BegParenthesis", m_beg);
    c += modBufferIO::writeText(u"ColumnName", m_column);
    c += modBufferIO::writeValue(u"CompareMethod", m_method);
    c += m_value.writeObject();
    c += modBufferIO::writeText(u"EndParenthesis", m_end);
    c += modBufferIO::writeValue(u"LogicalOperation", m_logical);
    return modBufferIO::writeElement(getSaveTag(), c);
}

bool clsZDOFilterCriteria::readObject(const QString& input)
{
    if (input.isEmpty())
        return false;
    QString buffer = modBufferIO::renameElementTags(input, u"BegParanthesis", u"BegParenthesis");
    buffer = modBufferIO::renameElementTags(buffer, u"EndParanthesis", u"EndParenthesis");
    buffer = modBufferIO::renameElementTags(buffer, u"FieldName", u"ColumnName");
    m_beg = modBufferIO::readText(buffer, u"BegParenthesis");
    m_column = modBufferIO::readText(buffer, u"ColumnName");
    m_method = rt::roundToInt32(modBufferIO::readValue(buffer, u"CompareMethod", 0));
    if (modBufferIO::isElementPresent(buffer, u"FieldValue")) {
        m_value.setValueType(0);
        m_value.setValue(modBufferIO::readText(buffer, u"FieldValue"));
    } else {
        m_value = clsZDOColumnValue();
        m_value.readObject(modBufferIO::readElement(buffer, m_value.getSaveTag()).toString());
    }
    m_end = modBufferIO::readText(buffer, u"EndParenthesis");
    m_logical = rt::roundToInt32(modBufferIO::readValue(buffer, u"LogicalOperation", 0));
    return true;
}

bool clsZDOFilterCriteria::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsZDOFilterCriteria*>(&other);
    if (!o)
        return false;
    m_column = o->m_column;
    m_value.assignObject(o->m_value);
    m_beg = o->m_beg;
    m_end = o->m_end;
    m_method = o->m_method;
    m_logical = o->m_logical;
    return true;
}

void clsZDOFilterCriteria::setColumnValue(const clsZDOColumnValue* v)
{
    if (v)
        m_value.assignObject(*v);
}

void clsZDOFilterCriteria::renameTable(const QString& oldTable, const QString& newTable)
{
    m_column = modZDOSQL::renameTableInName(m_column, oldTable, newTable);
    m_value.renameTable(oldTable, newTable);
}

void clsZDOFilterCriteria::renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn)
{
    m_column = modZDOSQL::renameColumnInName(m_column, table, oldColumn, newColumn);
    m_value.renameColumn(table, oldColumn, newColumn);
}

QString clsZDOFilterCriteria::getCompareMethodString() const { return operatorOf(m_method); }

QString clsZDOFilterCriteria::getMatchCondition(const QString& prefix, const QString& suffix) const
{
    // Appended into one buffer: the condition is built at every check.
    const QString column = modZDOSQL::getQuotedName(m_column, prefix, suffix);
    const QString op = operatorOf(m_method);
    const QString value = m_value.getSQLString(prefix, suffix, m_method);
    const QString logical = logicalText(m_logical);
    QString out;
    out.reserve(4 + m_beg.size() + column.size() + op.size() + value.size() + m_end.size() + logical.size());
    out.append(u' ').append(m_beg).append(column).append(u' ').append(op).append(u' ').append(value).append(m_end).append(
        logical);
    return out;
}

bool clsZDOFilterCriteria::isValidComparison(const clsZDOXColumnList* columns) const
{
    if (!columns)
        return false;
    const auto fits = [&](const QString& name) {
        const clsZDOXColumn* c = columns->getColumn(name);
        return c && acceptsType(m_method, c->getColumnType());
    };
    if (!fits(m_column))
        return false;
    if (m_value.getValueType() == 0)
        return true;
    if (m_value.getValueType() == 1)
        return fits(m_value.getValue());
    return false;
}

// ---------------------------------------------------------------- list

QString clsZDOFilterCriteriaList::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), m_list.writeObject());
}

bool clsZDOFilterCriteriaList::readObject(const QString& buffer)
{
    m_list.clear();
    if (buffer.isEmpty())
        return false;
    const QString inner = modBufferIO::getElementWithTags(buffer, m_list.getSaveTag()).toString();
    if (inner.isEmpty())
        return false;
    m_list.setItemCheck([](const infKvqObject& o) { return dynamic_cast<const clsZDOFilterCriteria*>(&o) != nullptr; });
    return m_list.readObject(inner);
}

bool clsZDOFilterCriteriaList::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsZDOFilterCriteriaList*>(&other);
    if (!o)
        return false;
    assignObject(o);
    return true;
}

void clsZDOFilterCriteriaList::assignObject(const clsZDOFilterCriteriaList* other)
{
    if (other == this)
        return;
    m_list.clear();
    appendCriteriaList(other);
}

bool clsZDOFilterCriteriaList::addFilterCriteria(const clsZDOFilterCriteria* criteria)
{
    if (!criteria)
        return false;
    auto copy = std::make_shared<clsZDOFilterCriteria>();
    copy->assignObject(*criteria);
    return m_list.add(copy);
}

clsZDOFilterCriteria* clsZDOFilterCriteriaList::getFilterCriteria(int32_t position) const
{
    return m_list.getItemAs<clsZDOFilterCriteria>(position).get();
}

clsZDOFilterCriteria* clsZDOFilterCriteriaList::getFilterCriteriaByColumnName(const QString& name) const
{
    if (name.trimmed().isEmpty())
        return nullptr;
    for (int32_t i = 1; i <= m_list.getNumberOfItems(); ++i)
        if (auto* c = getFilterCriteria(i); c && c->getColumnName() == name)
            return c;
    return nullptr;
}

bool clsZDOFilterCriteriaList::appendCriteriaList(const clsZDOFilterCriteriaList* other)
{
    if (!other)
        return false;
    const int32_t n = other->getNumberOfFilterCriteria();
    for (int32_t i = 1; i <= n; ++i) {
        if (auto* c = other->getFilterCriteria(i))
            addFilterCriteria(c);
        else
            m_list.add(nullptr);
    }
    return true;
}

void clsZDOFilterCriteriaList::renameTable(const QString& oldTable, const QString& newTable)
{
    for (int32_t i = 1; i <= m_list.getNumberOfItems(); ++i)
        if (auto* c = getFilterCriteria(i))
            c->renameTable(oldTable, newTable);
}

void clsZDOFilterCriteriaList::renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn)
{
    for (int32_t i = 1; i <= m_list.getNumberOfItems(); ++i)
        if (auto* c = getFilterCriteria(i))
            c->renameColumn(table, oldColumn, newColumn);
}

QString clsZDOFilterCriteriaList::getMatchCondition(const QString& prefix, const QString& suffix) const
{
    QString out;
    for (int32_t i = 1; i <= m_list.getNumberOfItems(); ++i)
        if (auto* c = getFilterCriteria(i))
            out += c->getMatchCondition(prefix, suffix);
    return out;
}

bool clsZDOFilterCriteriaList::isFilterCriteriaValid(const clsZDOXColumnList* columns)
{
    if (!columns || columns->getNumberOfColumns() == 0)
        return false;
    qsizetype balance = 0;
    for (int32_t i = 1; i <= m_list.getNumberOfItems(); ++i) {
        const auto* c = getFilterCriteria(i);
        if (!c)
            return false;
        if (!c->isValidComparison(columns)) {
            m_error = modMSGDB::getMessageInvalidFilterCriteria(c->getMatchCondition(QStringLiteral("["), QStringLiteral("]")));
            return false;
        }
        // Parentheses are counted as characters: a text like "(x" counts 2.
        balance += c->getBegParenthesis().size() - c->getEndParenthesis().size();
        if (balance < 0) {
            m_error = modMSGDB::getMessageParenthesesMismatch();
            return false;
        }
    }
    if (balance > 0) {
        m_error = modMSGDB::getMessageParenthesesMismatch();
        return false;
    }
    return true;
}

bool clsZDOFilterCriteriaList::synchronize(const clsZDOXColumnList* columns)
{
    if (!columns)
        return false;
    int32_t i = 1;
    while (i <= m_list.getNumberOfItems()) {
        auto* c = getFilterCriteria(i);
        if (!c) {
            m_list.remove(i);
            continue;
        }
        if (c->synchronize(columns)) {
            ++i;
            continue;
        }
        const qsizetype d = c->getBegParenthesis().size() - c->getEndParenthesis().size();
        if (d < 0 && i > 1) {
            if (auto* before = getFilterCriteria(i - 1)) {
                before->setEndParenthesis(before->getEndParenthesis() + QString(-d, u')'));
                before->setLogicalOperation(c->getLogicalOperation());
            }
        } else if (d > 0 && i < m_list.getNumberOfItems()) {
            if (auto* after = getFilterCriteria(i + 1))
                after->setBegParenthesis(after->getBegParenthesis() + QString(d, u'('));
        }
        m_list.remove(i);
    }
    const int32_t n = m_list.getNumberOfItems();
    if (auto* last = getFilterCriteria(n))
        last->setLogicalOperation(1);
    return n > 0 && isFilterCriteriaValid(columns);
}

QString clsZDOFilterCriteriaList::readErrorMessage()
{
    const QString m = m_error;
    m_error.clear();
    return m;
}

bool clsZDOFilterCriteriaList::isSameAs(const clsZDOFilterCriteriaList* other) const
{
    if (!other || other->getNumberOfFilterCriteria() != getNumberOfFilterCriteria())
        return false;
    for (int32_t i = 1; i <= getNumberOfFilterCriteria(); ++i) {
        const auto* a = getFilterCriteria(i);
        const auto* b = other->getFilterCriteria(i);
        if (!a && !b)
            continue;
        if (!a || !b)
            return false;
        if (a->getBegParenthesis() != b->getBegParenthesis() || a->getColumnName() != b->getColumnName()
            || a->getEndParenthesis() != b->getEndParenthesis() || a->getCompareMethod() != b->getCompareMethod()
            || a->getLogicalOperation() != b->getLogicalOperation() || !a->getColumnValue()->isSameAs(b->getColumnValue()))
            return false;
    }
    return true;
}
