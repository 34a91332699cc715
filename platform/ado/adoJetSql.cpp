#include "platform/ado/adoJetSql.h"

#include "platform/ado/adoFilterGrammar.h"
#include "platform/ado/adoRecentAnswers.h"
#include "platform/runtime/rtMessage.h"

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QTime>

#include <utility>

namespace ado {

namespace {

// The refusal is kept as the catalogue's template so that the data layer
// can tell it in the user's language; *error gets it in English.
bool fail(QString* error, EngineStatement& out, const rt::Message& message)
{
    out.refusal = message;
    if (error)
        *error = message.english();
    return false;
}

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// The text quoted from text[from] up to the closing quote, a doubled quote
// standing for itself, copied a run at a time; *at is the closing quote's
// position, -1 when there is none.
QString readQuoted(const QString& text, qsizetype from, QChar close, qsizetype* at)
{
    QString out;
    qsizetype j = from;
    for (;;) {
        const qsizetype k = text.indexOf(close, j);
        if (k < 0) {
            *at = -1;
            return out;
        }
        out += QStringView(text).mid(j, k - j);
        if (k + 1 < text.size() && text[k + 1] == close) {
            out += close;
            j = k + 2;
            continue;
        }
        *at = k;
        return out;
    }
}

// Whether the word in upper case is the keyword: words of ASCII letters,
// nearly all, are compared without an upper-case copy.
bool isKeyword(QStringView word, QLatin1String keyword)
{
    for (const QChar ch : word)
        if (ch.unicode() > 0x7F)
            return word.toString().toUpper() == keyword;
    return word.compare(keyword, Qt::CaseInsensitive) == 0;
}

// A LIKE pattern of the stored dialect in the engine's form: "*" and "%"
// any run, "?" and "_" any one character, a single character between
// brackets ("[%]", "[[]") that character itself, written after the escape
// character where the engine would take it for a wildcard. A list of
// several characters between brackets has no LIKE form and stays as it is.
QString likePattern(const QString& pattern, QChar escape)
{
    QString out;
    out.reserve(pattern.size() + 8);
    const auto literal = [&](QChar c) {
        if (c == u'%' || c == u'_' || c == escape)
            out += escape;
        out += c;
    };
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pattern[i];
        if (c == u'*' || c == u'%')
            out += u'%';
        else if (c == u'?' || c == u'_')
            out += u'_';
        else if (c == u'[' && i + 2 < n && pattern[i + 2] == u']') {
            literal(pattern[i + 1]);
            i += 2;
        } else
            literal(c);
    }
    return out;
}

// Whether the next word after position i is ESCAPE: the pattern then
// carries its own escape and is only given the engine's wildcards.
bool escapeFollows(const QString& text, qsizetype i)
{
    while (i < text.size() && text[i].isSpace())
        ++i;
    return text.mid(i, 6).compare(QLatin1String("ESCAPE"), Qt::CaseInsensitive) == 0
        && (i + 6 >= text.size() || !text[i + 6].isLetterOrNumber());
}

// SQLite keeps dates as ISO text; a bound QDateTime would carry a "T".
QVariant dateValue(const QVariant& v, Driver driver)
{
    if (driver != Driver::SQLite)
        return v;
    if (v.typeId() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("yyyy-MM-dd"));
    if (v.typeId() == QMetaType::QTime)
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// SQLite takes an unknown name in double quotes for a text: a misspelt
// column in a filter would then compare with its own name instead of
// failing. Names in backquotes are never texts there.
QString quoteName(const QString& name, const Dialect& dialect)
{
    if (dialect.driver() != Driver::SQLite)
        return dialect.quote(name);
    QString body = name;
    body.replace(u'`', QStringLiteral("``"));
    return u'`' + body + u'`';
}

// The functions a filter or the SELECT model may call on PostgreSQL, and
// the words that stand before "(" without calling anything (keywords and
// type names), in upper case.
bool mayPrecedeParenthesis(QStringView word)
{
    static const QSet<QString> allowed = {
        // values
        QStringLiteral("CAST"),
        // aggregates and row numbers
        QStringLiteral("COUNT"), QStringLiteral("SUM"), QStringLiteral("AVG"), QStringLiteral("MIN"),
        QStringLiteral("MAX"), QStringLiteral("STRING_AGG"), QStringLiteral("ROW_NUMBER"), QStringLiteral("RANK"),
        QStringLiteral("DENSE_RANK"),
        // type names
        QStringLiteral("VARCHAR"), QStringLiteral("CHAR"), QStringLiteral("CHARACTER"), QStringLiteral("VARYING"),
        QStringLiteral("NUMERIC"), QStringLiteral("DECIMAL"), QStringLiteral("TIMESTAMP"), QStringLiteral("TIME"),
        QStringLiteral("INTERVAL"), QStringLiteral("FLOAT"), QStringLiteral("BIT"),
        // keywords
        QStringLiteral("IN"), QStringLiteral("EXISTS"), QStringLiteral("VALUES"), QStringLiteral("AND"),
        QStringLiteral("OR"), QStringLiteral("NOT"), QStringLiteral("ON"), QStringLiteral("USING"),
        QStringLiteral("FROM"), QStringLiteral("JOIN"), QStringLiteral("WHERE"), QStringLiteral("SELECT"),
        QStringLiteral("AS"), QStringLiteral("BETWEEN"), QStringLiteral("LIKE"), QStringLiteral("ILIKE"),
        QStringLiteral("IS"), QStringLiteral("THEN"), QStringLiteral("ELSE"), QStringLiteral("WHEN"),
        QStringLiteral("CASE"), QStringLiteral("END"), QStringLiteral("DISTINCT"), QStringLiteral("ALL"),
        QStringLiteral("ANY"), QStringLiteral("SOME"), QStringLiteral("UNION"), QStringLiteral("EXCEPT"),
        QStringLiteral("INTERSECT"), QStringLiteral("OVER"), QStringLiteral("BY"), QStringLiteral("HAVING"),
        QStringLiteral("LIMIT"), QStringLiteral("OFFSET"), QStringLiteral("SET"), QStringLiteral("RETURNING"),
        QStringLiteral("WITH"), QStringLiteral("ESCAPE"), QStringLiteral("FILTER"), QStringLiteral("PARTITION"),
        QStringLiteral("ROW"), QStringLiteral("ASC"), QStringLiteral("DESC"), QStringLiteral("FOR"),
        QStringLiteral("LEADING"), QStringLiteral("TRAILING"), QStringLiteral("BOTH"),
    };
    return isFilterFunction(word) || allowed.contains(word.toString().toUpper());
}

// The keywords after which a table's name stands before its column list
// (INSERT INTO t (a), CREATE TABLE t (a), REFERENCES t (a), UPDATE):
// there the name calls nothing.
bool namesATable(QStringView word)
{
    for (const char* w : {"INTO", "TABLE", "REFERENCES", "UPDATE"})
        if (isKeyword(word, QLatin1String(w)))
            return true;
    return false;
}

// Whether "(" is the next character after position i, blanks skipped.
bool parenthesisFollows(const QString& text, qsizetype i)
{
    while (i < text.size() && text[i].isSpace())
        ++i;
    return i < text.size() && text[i] == u'(';
}

} // namespace

QVariant parseJetDate(const QString& literal)
{
    const QString t = literal.trimmed();
    // Every form below has a digit and a separator ('-', '/' or ':'): a
    // text without them (a name searched for) is no date.
    bool digit = false, separator = false;
    for (QChar c : t) {
        digit = digit || c.isDigit();
        separator = separator || c == u'-' || c == u'/' || c == u':';
    }
    if (!digit || !separator)
        return QVariant();
    static const char* dateTimes[] = {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "yyyy-MM-ddTHH:mm:ss",
                                      "M/d/yyyy H:mm:ss", "M/d/yyyy H:mm", "M/d/yyyy h:mm:ss AP",
                                      "M/d/yyyy h:mm AP"};
    for (const char* f : dateTimes) {
        const QDateTime dt = QDateTime::fromString(t, QString::fromLatin1(f));
        if (dt.isValid())
            return dt;
    }
    for (const char* f : {"yyyy-MM-dd", "M/d/yyyy", "M/d/yy"}) {
        QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) {
            if (QLatin1String(f) == QLatin1String("M/d/yy") && d.year() < 1930)
                d = d.addYears(100);
            return d;
        }
    }
    for (const char* f : {"HH:mm:ss", "HH:mm", "h:mm:ss AP", "h:mm AP"}) {
        const QTime tm = QTime::fromString(t, QString::fromLatin1(f));
        if (tm.isValid())
            return tm;
    }
    return QVariant();
}

namespace {

bool translateNow(const QString& text, const Dialect& dialect, EngineStatement& out, QString* error,
                  const QVariantList& parameters)
{
    out = EngineStatement();
    QString sql;
    sql.reserve(text.size() + 16);
    bool afterLike = false; // the last word outside literals is LIKE
    // A table's name stands next, after INTO, TABLE, REFERENCES or UPDATE
    // (or after such a name and "."), in a statement that is no query: a
    // name there before "(" calls nothing. Anything else between ends it,
    // and in a SELECT every name before "(" is a call.
    bool tableNameNext = false;
    bool tableNamed = false; // the last token was such a name
    const auto nameRead = [&] {
        tableNamed = tableNameNext;
        tableNameNext = false;
    };
    const bool checkCalls = dialect.driver() == Driver::PostgreSQL;
    const auto refuseCall = [&](const QString& name) {
        out.refusedFunction = name;
        return fail(error, out, rt::Message::of(u"The function {%s} cannot be used in a filter or query.", {name}));
    };
    qsizetype nextParameter = 0;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = text[i];
        // A name in brackets, or in double quotes where the engine quotes
        // names that way (the schema reports the engine's quotes, so the
        // names the SELECT model writes come back here); "]]" and """"
        // inside stand for the character itself.
        const bool quotedName = c == u'"' && dialect.openQuote() == QLatin1String("\"");
        if (c == u'[' || quotedName) {
            const QChar close = c == u'[' ? QChar(u']') : QChar(u'"');
            qsizetype j = -1;
            const QString name = readQuoted(text, i + 1, close, &j);
            if (j < 0)
                return fail(error, out, rt::Message::of(u"A quoted name is not closed: {%s}", {text.mid(i, 40)}));
            // A quoted name calls a function as well as a bare one.
            if (checkCalls && parenthesisFollows(text, j + 1) && !tableNameNext)
                return refuseCall(name);
            nameRead();
            sql += quoteName(name, dialect);
            afterLike = false;
            i = j + 1;
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'#' || c == u'?' || c == u'&')
            tableNameNext = tableNamed = false;
        if (c == u'\'' || c == u'"') {
            qsizetype j = -1;
            QString value = readQuoted(text, i + 1, c, &j);
            if (j < 0)
                return fail(error, out, rt::Message::of(u"A quoted text is not closed: {%s}", {text.mid(i, 40)}));
            if (!afterLike) {
                out.values.append(value);
                sql += u'?';
            } else if (escapeFollows(text, j + 1)) {
                value.replace(u'*', u'%');
                value.replace(u'?', u'_');
                out.values.append(value);
                sql += u'?';
            } else {
                const QChar escape = dialect.likeEscape();
                out.values.append(likePattern(value, escape));
                sql += QStringLiteral("? ESCAPE '") + escape + u'\'';
            }
            afterLike = false;
            i = j + 1;
            continue;
        }
        if (c == u'#') {
            const qsizetype end = text.indexOf(u'#', i + 1);
            if (end < 0)
                return fail(error, out,
                            rt::Message::of(u"A date between \"#\" is not closed: {%s}", {text.mid(i, 40)}));
            const QVariant v = parseJetDate(text.mid(i + 1, end - i - 1));
            if (!v.isValid()) {
                out.refusedDate = text.mid(i + 1, end - i - 1).trimmed();
                return fail(error, out, rt::Message::of(u"\"{%s}\" is not a date.", {text.mid(i, end - i + 1)}));
            }
            out.values.append(dateValue(v, dialect.driver()));
            sql += u'?';
            afterLike = false;
            i = end + 1;
            continue;
        }
        if ((c == u'-' && i + 1 < n && text[i + 1] == u'-') || (c == u'/' && i + 1 < n && text[i + 1] == u'*'))
            return fail(error, out, rt::Message::of(u"Comments are not allowed in SQL text."));
        if (c == u';') {
            if (!text.mid(i + 1).trimmed().isEmpty())
                return fail(error, out, rt::Message::of(u"Only one SQL statement can be run at a time."));
            break;
        }
        if (c == u'?') {
            if (nextParameter >= parameters.size())
                return fail(error, out, rt::Message::of(u"The SQL text has more parameters than values."));
            out.values.append(parameters.at(nextParameter++));
            sql += u'?';
            afterLike = false;
            ++i;
            continue;
        }
        if (c == u'&') {
            sql += QStringLiteral("||");
            ++i;
            continue;
        }
        if (isWordChar(c)) {
            qsizetype j = i;
            while (j < n && isWordChar(text[j]))
                ++j;
            const QStringView word = QStringView(text).mid(i, j - i);
            const bool isTrue = isKeyword(word, QLatin1String("TRUE"));
            const bool tableName = tableNameNext;
            nameRead();
            if (c.isDigit()) {
                sql += word;   // a number
            } else if (isTrue || isKeyword(word, QLatin1String("FALSE"))) {
                if (dialect.driver() == Driver::PostgreSQL)
                    sql += isTrue ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
                else
                    sql += isTrue ? QStringLiteral("-1") : QStringLiteral("0");
            } else {
                if (checkCalls && parenthesisFollows(text, j) && !mayPrecedeParenthesis(word) && !tableName)
                    return refuseCall(word.toString());
                sql += word;
                if (out.firstKeyword.isEmpty())
                    out.firstKeyword = word.toString().toUpper();
                if (isKeyword(word, QLatin1String("INTO")))
                    out.selectInto = true;
                const bool query = out.firstKeyword == QLatin1String("SELECT") || out.firstKeyword == QLatin1String("WITH");
                tableNameNext = !query && namesATable(word);
                tableNamed = tableNamed && !tableNameNext;
            }
            afterLike = isKeyword(word, QLatin1String("LIKE"));
            i = j;
            continue;
        }
        sql += c;
        if (!c.isSpace() && c != u'(' && c != u')')
            afterLike = false;
        if (!c.isSpace()) {
            // A "." after a table's name: the next name is part of it.
            tableNameNext = c == u'.' && tableNamed;
            tableNamed = false;
        }
        ++i;
    }
    out.sql = std::move(sql).trimmed();
    if (out.sql.isEmpty())
        return fail(error, out, rt::Message::of(u"The SQL text is empty."));
    return true;
}

} // namespace

bool translateJetSql(const QString& text, const Dialect& dialect, EngineStatement& out, QString* error,
                     const QVariantList& parameters)
{
    // A command is translated again each time it is put together (the
    // command, then the rows it opens, then each later look at whether it
    // changed): the last few translations are kept. One depends on nothing
    // but the text, the engine's quotes and the values, each of the same
    // type, null or not, and equal.
    struct Translated {
        QString text;
        QVariantList parameters;
        Driver driver;
        QString open, close;
        EngineStatement out;
    };
    const auto sameValues = [&](const QVariantList& kept) {
        if (kept.size() != parameters.size())
            return false;
        for (qsizetype i = 0; i < kept.size(); ++i)
            if (kept[i].metaType() != parameters[i].metaType() || kept[i].isNull() != parameters[i].isNull()
                || !(kept[i] == parameters[i]))
                return false;
        return true;
    };
    thread_local RecentAnswers<Translated> kept;
    if (const Translated* t = kept.find([&](const Translated& t) {
            return t.driver == dialect.driver() && t.text == text && t.open == dialect.openQuote()
                   && t.close == dialect.closeQuote() && sameValues(t.parameters);
        })) {
        out = t->out;
        return true;
    }
    if (!translateNow(text, dialect, out, error, parameters))
        return false;
    kept.keep({text, parameters, dialect.driver(), dialect.openQuote(), dialect.closeQuote(), out});
    return true;
}

} // namespace ado
