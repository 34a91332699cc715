#include "platform/ado/adoConnectionString.h"

namespace ado {

namespace {

bool needsQuoting(const QString& v)
{
    if (v.isEmpty())
        return false;
    if (v.front().isSpace() || v.back().isSpace())
        return true;
    const QChar first = v.front();
    if (first == u'"' || first == u'\'' || first == u'{')
        return true;
    return v.contains(u';');
}

} // namespace

bool ConnectionString::parse(const QString& text, ConnectionString& out, QString* error)
{
    out.m_pairs.clear();
    auto fail = [&](const QString& why) {
        out.m_pairs.clear();
        if (error)
            *error = why;
        return false;
    };
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype keyStart = i;
        while (i < n && text[i] != u'=' && text[i] != u';')
            ++i;
        const QString key = text.mid(keyStart, i - keyStart).trimmed();
        if (i >= n || text[i] == u';') {
            if (!key.isEmpty())
                return fail(QStringLiteral("The connection string has the key \"%1\" without a value.").arg(key));
            ++i;
            continue;
        }
        if (key.isEmpty())
            return fail(QStringLiteral("The connection string has a value without a key."));
        ++i; // past '='
        while (i < n && text[i].isSpace() && text[i] != u';')
            ++i;
        QString value;
        if (i < n && (text[i] == u'"' || text[i] == u'\'' || text[i] == u'{')) {
            const QChar open = text[i];
            const QChar close = open == u'{' ? QChar(u'}') : open;
            ++i;
            bool closed = false;
            while (i < n) {
                if (text[i] == close) {
                    if (i + 1 < n && text[i + 1] == close) {
                        value += close;
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                value += text[i++];
            }
            if (!closed)
                return fail(QStringLiteral("The value of \"%1\" in the connection string is not closed.").arg(key));
            while (i < n && text[i].isSpace())
                ++i;
            if (i < n && text[i] != u';')
                return fail(QStringLiteral("Unexpected text after the quoted value of \"%1\".").arg(key));
        } else {
            const qsizetype valueStart = i;
            while (i < n && text[i] != u';')
                ++i;
            value = text.mid(valueStart, i - valueStart).trimmed();
        }
        if (i < n)
            ++i; // past ';'
        if (out.indexOf(key) < 0)
            out.m_pairs.append({key, value});
    }
    if (error)
        error->clear();
    return true;
}

int ConnectionString::indexOf(const QString& key) const
{
    const QString k = key.trimmed();
    for (int i = 0; i < m_pairs.size(); ++i)
        if (m_pairs[i].first.compare(k, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

bool ConnectionString::contains(const QString& key) const { return indexOf(key) >= 0; }

QString ConnectionString::value(const QString& key) const
{
    const int i = indexOf(key);
    return i < 0 ? QString() : m_pairs[i].second;
}

QString ConnectionString::serverAddress() const
{
    const QString host = value({"Host", "Server", "hostaddr"});
    const QString port = value({"Port"});
    return port.isEmpty() || host.isEmpty() ? host : host + u':' + port;
}

QString ConnectionString::value(std::initializer_list<const char*> aliases, bool* found) const
{
    for (const char* a : aliases) {
        const int i = indexOf(QString::fromLatin1(a));
        if (i >= 0) {
            if (found)
                *found = true;
            return m_pairs[i].second;
        }
    }
    if (found)
        *found = false;
    return QString();
}

void ConnectionString::set(const QString& key, const QString& value)
{
    const int i = indexOf(key);
    if (i >= 0)
        m_pairs[i].second = value;
    else
        m_pairs.append({key.trimmed(), value});
}

void ConnectionString::remove(const QString& key)
{
    for (int i = indexOf(key); i >= 0; i = indexOf(key))
        m_pairs.removeAt(i);
}

void ConnectionString::remove(std::initializer_list<const char*> aliases)
{
    for (const char* a : aliases)
        remove(QString::fromLatin1(a));
}

QStringList ConnectionString::keys() const
{
    QStringList out;
    for (const auto& p : m_pairs)
        out << p.first;
    return out;
}

QString ConnectionString::toString() const
{
    QStringList parts;
    for (const auto& p : m_pairs) {
        QString v = p.second;
        if (needsQuoting(v))
            v = u'"' + QString(v).replace(u'"', QStringLiteral("\"\"")) + u'"';
        parts << p.first + u'=' + v;
    }
    return parts.join(u';');
}

QString ConnectionString::odbcQuote(const QString& value)
{
    if (!needsQuoting(value) && !value.contains(u'}') && !value.contains(u'='))
        return value;
    return u'{' + QString(value).replace(u'}', QStringLiteral("}}")) + u'}';
}

QString ConnectionString::toOdbcString() const
{
    QStringList parts;
    for (const auto& p : m_pairs) {
        const bool isDriver = p.first.compare(QLatin1String("Driver"), Qt::CaseInsensitive) == 0;
        const QString v = isDriver && !p.second.isEmpty()
            ? u'{' + QString(p.second).replace(u'}', QStringLiteral("}}")) + u'}'
            : odbcQuote(p.second);
        parts << p.first + u'=' + v;
    }
    return parts.join(u';');
}

} // namespace ado
