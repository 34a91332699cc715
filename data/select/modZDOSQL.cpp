/*
 * Writes qualified names as quoted SQL identifiers and edits them in stored form. Quoting cuts a
 * name at its dots and wraps each piece, which also cuts a column whose own name holds a dot;
 * joinDottedColumnNames mends that afterwards by scanning the finished text for the cut forms.
 * Renames work on the unquoted name: they split it, change one part and join it again. The
 * functions share no state, so they can be called in any order.
 */
#include "data/select/modZDOSQL.h"

#include <algorithm>

namespace modZDOSQL {

QString getQuotedNamePart(const QString& part, const QString& prefix, const QString& suffix)
{
    QString body = part;
    // With "[" and "]" the part "a]b" becomes "[a]]b]"; a single closing quote inside would end
    // the identifier early.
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
    // Room for two quoted parts and a few doubled quotes; longer results simply grow the string.
    out.reserve(name.size() + 2 * (prefix.size() + suffix.size()) + 8);
    qsizetype start = 0;
    for (;;) {
        const qsizetype dot = name.indexOf(u'.', start);
        if (!out.isEmpty())
            out += u'.';
        // "Persons.Name" gives [Persons] on the first pass and [Name] on the second, where no
        // further dot is found and the text is returned.
        appendQuotedPart(out, QStringView(name).mid(start, (dot < 0 ? name.size() : dot) - start), prefix, suffix);
        if (dot < 0)
            return out;
        start = dot + 1;
    }
}

bool mayHoldDottedColumnNames(const QString& text, const QString& prefix, const QString& suffix)
{
    // Two quoted parts meet as "].[", so that sequence is the mark looked for. Without both quotes
    // there is no such mark, and the answer is no.
    return !prefix.isEmpty() && !suffix.isEmpty() && text.contains(suffix + u'.' + prefix);
}

QString joinDottedColumnNames(const QString& text, const QList<SourceColumn>& columns, const QString& prefix,
                              const QString& suffix)
{
    if (!mayHoldDottedColumnNames(text, prefix, suffix))
        return text;
    // Each dotted name as getQuotedName cuts it and as one identifier; the
    // longest first, so that a longer name is not taken for a shorter one.
    QList<std::pair<QString, QString>> forms;
    for (const SourceColumn& c : columns) {
        // Without a dot in the table or the column both forms would be equal, so there is nothing
        // to mend.
        if (!c.column.contains(u'.') && !c.table.contains(u'.'))
            continue;
        const QString name = c.table.isEmpty() ? c.column : c.table + u'.' + c.column;
        QString whole;
        if (!c.table.isEmpty()) {
            appendQuotedPart(whole, c.table, prefix, suffix);
            whole += u'.';
        }
        appendQuotedPart(whole, c.column, prefix, suffix);
        // For table "Cards" and column "E.Mail" the pair is [Cards].[E].[Mail] and
        // [Cards].[E.Mail].
        forms.append({getQuotedName(name, prefix, suffix), whole});
    }
    if (forms.isEmpty())
        return text;
    std::sort(forms.begin(), forms.end(), [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    const QString chain = u'.' + prefix;
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    const qsizetype n = text.size();
    // Each pass takes one unit from the text: a literal, a mended name, a quoted part or a single
    // character. Literals and quoted parts are passed over whole, so nothing inside them is
    // mistaken for the start of a name.
    while (i < n) {
        const QChar c = text[i];
        // Where the single quote is itself the identifier quote, it opens a name and not a
        // literal.
        if (c == u'\'' && prefix != QLatin1String("'")) {
            // A text literal, its quotes doubled inside.
            qsizetype j = i + 1;
            // A doubled quote is stepped over as a pair, so 'it''s' ends at its last quote. A
            // literal that is never closed runs to the end of the text, which the qMin below keeps
            // in bounds.
            while (j < n && !(text[j] == u'\'' && (j + 1 >= n || text[j + 1] != u'\'')))
                j += text[j] == u'\'' ? 2 : 1;
            out += QStringView(text).mid(i, qMin(j + 1, n) - i);
            i = j + 1;
            continue;
        }
        if (QStringView(text).mid(i).startsWith(prefix)) {
            // A quoted part right behind a dot continues a name already begun. With a column
            // "E.Mail", the text [X].[E].[Mail] therefore stays as it is.
            const bool chained = i > 0 && text[i - 1] == u'.';
            bool replaced = false;
            if (!chained) {
                for (const auto& [cut, whole] : forms) {
                    // The cut form must also not be followed by ".[", or it would be only the
                    // front of a longer name.
                    if (QStringView(text).mid(i).startsWith(cut)
                        && !QStringView(text).mid(i + cut.size()).startsWith(chain)) {
                        out += whole;
                        i += cut.size();
                        replaced = true;
                        break;
                    }
                }
            }
            if (replaced)
                continue;
            // One quoted part, its doubled suffixes inside, copied whole.
            qsizetype j = i + prefix.size();
            for (;;) {
                const qsizetype at = text.indexOf(suffix, j);
                // Without a closing quote the rest of the text is copied unchanged.
                if (at < 0) {
                    j = n;
                    break;
                }
                if (QStringView(text).mid(at + suffix.size()).startsWith(suffix)) {
                    j = at + 2 * suffix.size();
                    continue;
                }
                j = at + suffix.size();
                break;
            }
            out += QStringView(text).mid(i, j - i);
            i = j;
            continue;
        }
        out += c;
        ++i;
    }
    return out;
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
    // The table is the part before the last, so "Main.Persons.Name" is matched on "Persons". The
    // comparison ignores case, and a name without a table comes back as it was.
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
    // A table in the name must match. An unqualified name has none to compare, so its column alone
    // decides.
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
        // Backslashes go first; after the commas, the ones just added would be doubled too. "a,b"
        // is stored as "a\,b".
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
        // A backslash counts as an escape only before a comma or another backslash; anywhere else
        // it is an ordinary character of the name.
        if (c == u'\\' && i + 1 < text.size() && (text[i + 1] == u',' || text[i + 1] == u'\\')) {
            current += text[++i];
        } else if (c == u',') {
            out << current;
            current.clear();
        } else {
            current += c;
        }
    }
    // The last name has no comma behind it, so it is added here; "a," thus gives "a" and an empty
    // name.
    out << current;
    return out;
}

} // namespace modZDOSQL
