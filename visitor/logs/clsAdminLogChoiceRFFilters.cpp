/*
 * Keeps filter criteria for the report-field columns and turns them into LIKE terms with bound
 * patterns. getCondition walks the fields in order, looks up a criterion by column name, folds and
 * escapes its text, and adds one term to the AND. Text and values must grow in step, because the
 * placeholders are matched by position.
 */
#include "visitor/logs/clsAdminLogChoiceRFFilters.h"

#include "core/taggedtext/modBufferIO.h"
#include "platform/ado/adoCaseFold.h"

#include <QStringList>

namespace {

// A LIKE pattern that takes the text literally: the escape character and
// the wildcards are escaped with it.
QString literalPattern(const QString& text, QChar escape)
{
    QString out;
    for (QChar c : text) {
        // If the escape character is !, the text 5%_a becomes 5!%!_a. The escape character itself
        // must be doubled this way too, or it would change the meaning of the character after it.
        if (c == escape || c == u'%' || c == u'_')
            out += escape;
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
    // A null list counts as an empty one, so passing null clears the criteria.
    m_list.assignObject(list ? list : &empty);
}

clsZDOFilterCriteria* clsAdminLogChoiceRFFilters::getFieldFilterCriteriaByIndex(int32_t position) const
{
    if (position < 1 || position > m_list.getNumberOfFilterCriteria())
        return nullptr;
    return m_list.getFilterCriteria(position);
}

LogCondition clsAdminLogChoiceRFFilters::getCondition(const LogQueryContext& context, const ado::Dialect& dialect) const
{
    LogCondition out;
    QStringList terms;
    const QChar escape = dialect.likeEscape();
    // Report field i is the column RFi; a field the company gave no name is
    // not in use, and a criterion on it takes no part.
    for (int i = 1; i <= 8; ++i) {
        // RF1 takes its name from index 0. A name list shorter than eight yields empty names for
        // the rest, so those fields are skipped.
        if (context.reportFieldNames.value(i - 1).trimmed().isEmpty())
            continue;
        const QString column = QStringLiteral("logPerson.RF%1").arg(i);
        const clsZDOFilterCriteria* c = m_list.getFilterCriteriaByColumnName(column);
        if (!c)
            continue;
        // Folding comes before escaping, so the added escape characters reach the pattern
        // unchanged.
        const QString value = literalPattern(ado::foldCase(c->getColumnValue()->getValue()), escape);
        QString pattern;
        bool negated = false;
        // Each negated method sets the flag and falls through to share its positive twin's
        // pattern: NotContains with ab gives NOT LIKE and %ab%. An unknown method leaves the loop
        // turn before any value is bound, so the lists stay in step.
        switch (c->getCompareMethod()) {
        case NotStartsWith: negated = true; [[fallthrough]];
        case StartsWith: pattern = value + u'%'; break;
        case NotContains: negated = true; [[fallthrough]];
        case Contains: pattern = u'%' + value + u'%'; break;
        case NotEndsWith: negated = true; [[fallthrough]];
        case EndsWith: pattern = u'%' + value; break;
        case NotMatches: negated = true; [[fallthrough]];
        case Matches: pattern = value; break;
        default: continue;
        }
        // The column folded as the pattern was (its values bound ahead of
        // the pattern's).
        const QString folded =
            ado::caseFoldedExpression(dialect, QStringLiteral("COALESCE(%1, '')").arg(column), pattern, out.values);
        terms.append(QStringLiteral("(%1 %2LIKE ? ESCAPE '%3')")
                         .arg(folded, negated ? QStringLiteral("NOT ") : QString(), QString(escape)));
        // The pattern's placeholder stands after those of the folded expression, so its value must
        // be added after the call that fills in theirs.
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
    // A missing or empty inner block leaves the present criteria as they are, and the read still
    // succeeds.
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
