#include "data/select/modZDOSQL.h"

namespace modZDOSQL {

QString getQuotedNamePart(const QString& part, const QString& prefix, const QString& suffix)
{
    QString body = part;
    if (!suffix.isEmpty())
        body.replace(suffix, suffix + suffix);
    return prefix + body + suffix;
}

std::optional<QStringList> splitQualifiedName(const QString& name)
{
    if (name.isEmpty())
        return std::nullopt;
    return name.split(u'.');
}

QString joinQualifiedName(const QStringList& parts)
{
    QString out;
    for (const QString& p : parts) {
        if (!out.isEmpty())
            out += u'.';
        out += p;
    }
    return out;
}

namespace {

// part between prefix and suffix, each suffix inside doubled, appended to
// out: no list of parts and no copy of each.
void appendQuotedPart(QString& out, QStringView part, const QString& prefix, const QString& suffix)
{
    out += prefix;
    if (!suffix.isEmpty()) {
        qsizetype from = 0;
        for (qsizetype at = part.indexOf(suffix); at >= 0; at = part.indexOf(suffix, from)) {
            out += part.mid(from, at - from);
            out += suffix;
            out += suffix;
            from = at + suffix.size();
        }
        part = part.mid(from);
    }
    out += part;
    out += suffix;
}

} // namespace

QString getQuotedName(const QString& name, const QString& prefix, const QString& suffix)
{
    QString out;
    if (name.isEmpty())
        return out;
    out.reserve(name.size() + 2 * (prefix.size() + suffix.size()) + 8);
    qsizetype start = 0;
    for (;;) {
        const qsizetype dot = name.indexOf(u'.', start);
        if (!out.isEmpty())
            out += u'.';
        appendQuotedPart(out, QStringView(name).mid(start, (dot < 0 ? name.size() : dot) - start), prefix, suffix);
        if (dot < 0)
            return out;
        start = dot + 1;
    }
}

QString getQuotedNameList(const QStringList& names, const QString& prefix, const QString& suffix)
{
    QString out;
    for (const QString& n : names) {
        if (!out.isEmpty())
            out += QStringLiteral(", ");
        out += getQuotedName(n, prefix, suffix);
    }
    return out;
}

QString renameTableInName(const QString& name, const QString& oldTable, const QString& newTable)
{
    auto parts = splitQualifiedName(name);
    if (!parts || parts->size() < 2)
        return name;
    QString& table = (*parts)[parts->size() - 2];
    if (table.compare(oldTable, Qt::CaseInsensitive) != 0)
        return name;
    table = newTable;
    return joinQualifiedName(*parts);
}

QString renameColumnInName(const QString& name, const QString& table, const QString& oldColumn,
                           const QString& newColumn)
{
    auto parts = splitQualifiedName(name);
    if (!parts)
        return name;
    if (parts->size() > 1 && parts->at(parts->size() - 2).compare(table, Qt::CaseInsensitive) != 0)
        return name;
    if (parts->last().compare(oldColumn, Qt::CaseInsensitive) != 0)
        return name;
    parts->last() = newColumn;
    return joinQualifiedName(*parts);
}

QString getUnqualifiedName(const QString& name)
{
    const auto parts = splitQualifiedName(name);
    return parts ? parts->last() : QString();
}

QString joinNameList(const QStringList& names)
{
    QStringList escaped;
    for (QString n : names) {
        n.replace(u'\\', QStringLiteral("\\\\"));
        n.replace(u',', QStringLiteral("\\,"));
        escaped << n;
    }
    return escaped.join(u',');
}

QStringList splitNameList(const QString& text)
{
    QStringList out;
    if (text.isEmpty())
        return out;
    QString current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' && i + 1 < text.size() && (text[i + 1] == u',' || text[i + 1] == u'\\')) {
            current += text[++i];
        } else if (c == u',') {
            out << current;
            current.clear();
        } else {
            current += c;
        }
    }
    out << current;
    return out;
}

} // namespace modZDOSQL
