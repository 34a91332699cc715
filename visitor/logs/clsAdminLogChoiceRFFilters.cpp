#include "visitor/logs/clsAdminLogChoiceRFFilters.h"

#include "core/taggedtext/modBufferIO.h"

#include <QStringList>

namespace {

// A LIKE pattern that takes the text literally: the escape character and
// the wildcards are escaped with a backslash.
QString literalPattern(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c == u'\\' || c == u'%' || c == u'_')
            out += u'\\';
        out += c;
    }
    return out;
}

} // namespace

const QList<int32_t>& clsAdminLogChoiceRFFilters::compareMethods()
{
    static const QList<int32_t> methods{StartsWith, NotStartsWith, Contains, NotContains,
                                        Matches,    NotMatches,    EndsWith, NotEndsWith};
    return methods;
}

void clsAdminLogChoiceRFFilters::setReportFilters(const clsZDOFilterCriteriaList* list)
{
    const clsZDOFilterCriteriaList empty;
    m_list.assignObject(list ? list : &empty);
}

clsZDOFilterCriteria* clsAdminLogChoiceRFFilters::getFieldFilterCriteriaByIndex(int32_t position) const
{
    if (position < 1 || position > m_list.getNumberOfFilterCriteria())
        return nullptr;
    return m_list.getFilterCriteria(position);
}

LogCondition clsAdminLogChoiceRFFilters::getCondition(const LogQueryContext& context) const
{
    LogCondition out;
    QStringList terms;
    // Report field i is the column RFi; a field the company gave no name is
    // not in use, and a criterion on it takes no part.
    for (int i = 1; i <= 8; ++i) {
        if (context.reportFieldNames.value(i - 1).trimmed().isEmpty())
            continue;
        const QString column = QStringLiteral("logPerson.RF%1").arg(i);
        const clsZDOFilterCriteria* c = m_list.getFilterCriteriaByColumnName(column);
        if (!c)
            continue;
        const QString value = c->getColumnValue()->getValue();
        const QString lowered = QStringLiteral("lower(COALESCE(%1, ''))").arg(column);
        QString pattern;
        bool negated = false;
        switch (c->getCompareMethod()) {
        case NotStartsWith: negated = true; [[fallthrough]];
        case StartsWith: pattern = literalPattern(value) + u'%'; break;
        case NotContains: negated = true; [[fallthrough]];
        case Contains: pattern = u'%' + literalPattern(value) + u'%'; break;
        case NotEndsWith: negated = true; [[fallthrough]];
        case EndsWith: pattern = u'%' + literalPattern(value); break;
        case NotMatches: negated = true; [[fallthrough]];
        case Matches: pattern = literalPattern(value); break;
        default: continue;
        }
        terms.append(QStringLiteral("(%1 %2LIKE lower(?) ESCAPE '\\')").arg(lowered, negated ? QStringLiteral("NOT ") : QString()));
        out.values.append(pattern);
    }
    out.text = terms.join(QStringLiteral(" AND "));
    return out;
}

QString clsAdminLogChoiceRFFilters::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), m_list.writeObject());
}

bool clsAdminLogChoiceRFFilters::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    const QVariant inner = modBufferIO::getElementWithTags(buffer, m_list.getSaveTag());
    if (inner.isValid() && !inner.toString().isEmpty())
        m_list.readObject(inner.toString());
    return true;
}

bool clsAdminLogChoiceRFFilters::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsAdminLogChoiceRFFilters*>(&other);
    if (!o)
        return false;
    setReportFilters(&o->m_list);
    return true;
}
