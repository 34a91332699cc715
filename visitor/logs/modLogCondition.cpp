/*
 * Builds a parameterised SQL condition that matches a column against a list of IDs.
 */
#include "visitor/logs/modLogCondition.h"

#include <QStringList>

namespace modLogCondition {

LogCondition anyOf(const QString& column, const QList<int32_t>& ids)
{
    if (ids.isEmpty())
        return {};
    QStringList terms;
    LogCondition out;
    for (int32_t id : ids) {
        terms.append(QStringLiteral("(%1=?)").arg(column));
        out.values.append(id);
    }
    // IDs 4 and 7 give "((c=?) OR (c=?))" with values 4, 7.
    out.text = u'(' + terms.join(QStringLiteral(" OR ")) + u')';
    return out;
}

} // namespace modLogCondition
