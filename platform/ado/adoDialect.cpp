#include "platform/ado/adoDialect.h"

namespace ado {

Dialect::Dialect(Driver driver) : m_driver(driver) {}

QString Dialect::quote(const QString& identifier) const
{
    QString body = identifier;
    if (!m_close.isEmpty())
        body.replace(m_close, m_close + m_close);
    return m_open + body + m_close;
}

QString Dialect::quoteQualified(const QStringList& parts) const
{
    QStringList quoted;
    for (const QString& p : parts)
        quoted << quote(p);
    return quoted.join(u'.');
}

void Dialect::setQuotes(const QString& open, const QString& close)
{
    m_open = open;
    m_close = close;
}

QString Dialect::equalsCondition(const QString& column, bool valueIsNull) const
{
    return quote(column) + (valueIsNull ? QStringLiteral(" IS NULL") : QStringLiteral(" = ?"));
}

} // namespace ado
