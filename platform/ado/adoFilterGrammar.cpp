#include "platform/ado/adoFilterGrammar.h"

#include "platform/ado/adoRecentAnswers.h"

#include <QList>
#include <QSet>

#include <algorithm>
#include <vector>

namespace ado {

namespace {

enum class Kind { Word, Name, Literal, Sign, End };

struct Token {
    Kind kind = Kind::End;
    QString text; // a word or a sign as written; a quoted name with its quotes
};

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

bool sameWord(const QString& word, const char* keyword) { return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0; }

// The end of a text quoted from text[from] (a doubled quote standing for
// itself): the closing quote's position, -1 when there is none.
qsizetype closingQuote(const QString& text, qsizetype from, QChar close)
{
    for (qsizetype j = from; j < text.size(); ++j) {
        if (text[j] != close)
            continue;
        if (j + 1 < text.size() && text[j + 1] == close) {
            ++j;
            continue;
        }
        return j;
    }
    return -1;
}

// The tokens of the text as the translation reads them; false with the
// first sign that is none of the grammar's (a comment, ";", an unclosed
// quote, a sign such as "::" or "~").
bool tokenize(const QString& text, const Dialect& dialect, QList<Token>& out, QString* refused)
{
    const QChar nameQuote = dialect.openQuote().size() == 1 ? dialect.openQuote().at(0) : QChar();
    const qsizetype n = text.size();
    qsizetype i = 0;
    const auto refuse = [&](qsizetype from, qsizetype length) {
        *refused = text.mid(from, length).trimmed();
        return false;
    };
    while (i < n) {
        const QChar c = text[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == u'[' || (c == nameQuote && (c == u'"' || c == u'`'))) {
            const QChar close = c == u'[' ? QChar(u']') : c;
            const qsizetype j = closingQuote(text, i + 1, close);
            if (j < 0)
                return refuse(i, 40);
            out.append({Kind::Name, text.mid(i, j - i + 1)});
            i = j + 1;
            continue;
        }
        if (c == u'\'' || c == u'"' || c == u'#') {
            const qsizetype j = c == u'#' ? text.indexOf(u'#', i + 1) : closingQuote(text, i + 1, c);
            if (j < 0)
                return refuse(i, 40);
            out.append({Kind::Literal, text.mid(i, j - i + 1)});
            i = j + 1;
            continue;
        }
        if (c.isDigit() || (c == u'.' && i + 1 < n && text[i + 1].isDigit())) {
            // A number: digits, a fraction, an exponent; a word may not
            // follow it without a blank.
            qsizetype j = i;
            while (j < n && text[j].isDigit())
                ++j;
            if (j < n && text[j] == u'.')
                for (++j; j < n && text[j].isDigit();)
                    ++j;
            if (j + 1 < n && (text[j] == u'e' || text[j] == u'E')
                && (text[j + 1].isDigit() || ((text[j + 1] == u'+' || text[j + 1] == u'-') && j + 2 < n && text[j + 2].isDigit())))
                for (j += 2; j < n && text[j].isDigit();)
                    ++j;
            if (j < n && isWordChar(text[j]))
                return refuse(i, j - i + 1);
            out.append({Kind::Literal, text.mid(i, j - i)});
            i = j;
            continue;
        }
        if (isWordChar(c)) {
            qsizetype j = i;
            while (j < n && isWordChar(text[j]))
                ++j;
            // "$1" and the like are the server's, not a column's.
            if (c == u'$')
                return refuse(i, j - i);
            out.append({Kind::Word, text.mid(i, j - i)});
            i = j;
            continue;
        }
        if (c == u'?') {
            out.append({Kind::Literal, QStringLiteral("?")});
            ++i;
            continue;
        }
        const QStringView two = QStringView(text).mid(i, 2);
        if (two == u"--" || two == u"/*")
            return refuse(i, 2);
        if (two == u"<>" || two == u"<=" || two == u">=" || two == u"!=" || two == u"||") {
            out.append({Kind::Sign, two.toString()});
            i += 2;
            continue;
        }
        if (QStringView(u"=<>+-*/%^&,().").contains(c)) {
            out.append({Kind::Sign, QString(c)});
            ++i;
            continue;
        }
        return refuse(i, 2);
    }
    out.append({Kind::End, QString()});
    return true;
}

bool isOneOf(const QString& word, std::initializer_list<const char*> words)
{
    for (const char* w : words)
        if (sameWord(word, w))
            return true;
    return false;
}

// The words of the grammar itself, which never name a column.
bool isGrammarWord(const QString& w)
{
    return isOneOf(w, {"AND", "OR", "NOT", "LIKE", "ILIKE", "IN", "BETWEEN", "IS", "ESCAPE", "MOD", "CASE", "WHEN",
                       "THEN", "ELSE", "END", "CAST", "AS", "ASC", "DESC", "NULLS", "FROM", "FOR"});
}

// Words that make statements, read other tables or stand for a server
// value of their own: never a column of a filter.
bool isStatementWord(const QString& w, Driver driver)
{
    if (isOneOf(w, {"SELECT", "EXISTS", "VALUES", "TABLE", "WITH", "INTO", "UNION", "EXCEPT", "INTERSECT", "WHERE",
                    "JOIN", "ON", "USING", "ORDER", "GROUP", "HAVING", "LIMIT", "OFFSET", "FETCH", "RETURNING",
                    "ANY", "ALL", "SOME", "ARRAY", "ROW", "LATERAL", "OVER", "WINDOW", "COLLATE", "SIMILAR"}))
        return true;
    // On PostgreSQL these are the session's identity, not columns.
    return driver == Driver::PostgreSQL
        && isOneOf(w, {"USER", "CURRENT_USER", "SESSION_USER", "CURRENT_ROLE", "SYSTEM_USER", "CURRENT_SCHEMA",
                       "CURRENT_CATALOG"});
}

bool isTypeWord(const QString& w)
{
    return isOneOf(w, {"VARCHAR", "CHAR", "CHARACTER", "VARYING", "TEXT", "INTEGER", "INT", "SMALLINT", "BIGINT",
                       "NUMERIC", "DECIMAL", "REAL", "FLOAT", "DOUBLE", "PRECISION", "DATE", "TIME", "TIMESTAMP",
                       "WITH", "WITHOUT", "ZONE", "INTERVAL", "BOOLEAN", "BIT"});
}

using Built = qint64;

// A text written out in quotes (not a number, a date or a "?").
bool isWrittenText(const Token& t)
{
    return t.kind == Kind::Literal && (t.text.startsWith(u'\'') || t.text.startsWith(u'"'));
}

class Parser {
public:
    Parser(const QList<Token>& tokens, Driver driver) : m_t(tokens), m_driver(driver) {}

    bool condition() { return expression(false) && atEnd(); }

    bool sortList()
    {
        for (;;) {
            if (!expression(false))
                return false;
            if (word("ASC") || word("DESC"))
                ++m_at;
            if (word("NULLS")) {
                ++m_at;
                if (!word("FIRST") && !word("LAST"))
                    return refuse();
                ++m_at;
            }
            if (!sign(","))
                return atEnd();
            ++m_at;
        }
    }

    GrammarCheck result() const { return m_result; }

private:
    const Token& at() const { return m_t[m_at]; }
    const Token& next() const { return m_t[std::min<qsizetype>(m_at + 1, m_t.size() - 1)]; }
    bool word(const char* w) const { return at().kind == Kind::Word && sameWord(at().text, w); }
    bool sign(const char* s) const { return at().kind == Kind::Sign && at().text == QLatin1String(s); }
    bool atEnd() { return at().kind == Kind::End || refuse(); }

    bool refuse(bool call = false)
    {
        // At the end, the text stops short: the last sign or word is named.
        const Token& t = at().kind == Kind::End && m_at > 0 ? m_t[m_at - 1] : at();
        m_result.ok = false;
        // A function is named without its quotes.
        m_result.refused = call && t.kind == Kind::Name ? t.text.mid(1, t.text.size() - 2) : t.text;
        m_result.call = call;
        return false;
    }

    // The refusal of a text built too long, named by the function or the
    // sign that builds it.
    bool refuseBuilt(qsizetype at)
    {
        m_result.ok = false;
        m_result.refused = m_t[at].text;
        m_result.call = false;
        m_result.builtTooLong = true;
        return false;
    }

    bool expect(const char* s)
    {
        if (!sign(s))
            return refuse();
        ++m_at;
        return true;
    }

    bool binaryOperator()
    {
        if (at().kind == Kind::Sign)
            return !sign(",") && !sign("(") && !sign(")") && !sign(".");
        return word("AND") || word("OR") || word("MOD") || word("LIKE") || word("ILIKE") || word("ESCAPE")
            || word("BETWEEN") || word("IS");
    }

    // Operands joined by operators, each after any Not, "-" or "+"; In
    // takes a list. inCall: inside a function's parentheses, where From,
    // For and In (not before a list) part the arguments.
    bool expression(bool inCall)
    {
        // Nesting deeper than any filter needs is refused rather than
        // followed down the stack.
        if (m_depth >= kMaxDepth)
            return refuse();
        ++m_depth;
        const bool ok = expressionAt(inCall);
        --m_depth;
        return ok;
    }

    // Also sets m_built to the longest text the expression yields: the
    // operands joined by concatenation ("||", "&", "+") add up, and a run
    // of them longer than kMaxBuiltLength is refused at its sign; any other
    // operator ends the run.
    bool expressionAt(bool inCall)
    {
        Built longest = 0;
        Built run = 0;
        qsizetype joinedAt = -1;
        for (;;) {
            while (word("NOT") || sign("-") || sign("+"))
                ++m_at;
            if (!operand())
                return false;
            run = sum(run, m_built);
            if (joinedAt >= 0 && run > kMaxBuiltLength)
                return refuseBuilt(joinedAt);
            for (;;) {
                if (word("NOT") && (isOneOf(next().text, {"LIKE", "ILIKE", "IN", "BETWEEN"}))) {
                    ++m_at;
                    continue;
                }
                if (word("IN") && !(inCall && !(next().kind == Kind::Sign && next().text == u"("))) {
                    ++m_at;
                    if (!expect("(") || !list() || !expect(")"))
                        return false;
                    longest = std::max(longest, run);
                    run = kNumberLength;
                    joinedAt = -1;
                    continue;
                }
                if (word("IS")) {
                    ++m_at;
                    if (word("NOT"))
                        ++m_at;
                    longest = std::max(longest, run);
                    run = 0;
                    joinedAt = -1;
                    break;
                }
                if (!binaryOperator()) {
                    m_built = std::max(longest, run);
                    return true;
                }
                if (sign("||") || sign("&") || sign("+")) {
                    joinedAt = m_at;
                } else {
                    longest = std::max(longest, run);
                    run = 0;
                    joinedAt = -1;
                }
                ++m_at;
                break;
            }
        }
    }

    bool list()
    {
        for (;;) {
            if (!expression(false))
                return false;
            if (!sign(","))
                return true;
            ++m_at;
        }
    }

    // A column, qualified or not: names joined by "."; a name before "("
    // calls a function no filter may call.
    bool columnName()
    {
        for (;;) {
            if (at().kind == Kind::Word && (isGrammarWord(at().text) || isStatementWord(at().text, m_driver)))
                return refuse();
            if (at().kind != Kind::Word && at().kind != Kind::Name)
                return refuse();
            if (next().kind == Kind::Sign && next().text == u"(")
                return refuse(true);
            ++m_at;
            if (!sign(".")) {
                m_built = kUnknownLength;
                return true;
            }
            ++m_at;
        }
    }

    // Also sets m_built (see expressionAt).
    bool operand()
    {
        const Token& t = at();
        if (t.kind == Kind::Literal) {
            ++m_at;
            // A text as written, quotes aside (a number or a date as
            // written); a "?" marker stands for a value of any length.
            m_built = t.text == u"?" ? kUnknownLength : isWrittenText(t) ? t.text.size() - 2 : t.text.size();
            return true;
        }
        if (t.kind == Kind::Sign) {
            if (!sign("("))
                return refuse();
            ++m_at;
            return expression(false) && expect(")");
        }
        if (t.kind != Kind::Word)
            return columnName();
        if (word("TRUE") || word("FALSE") || word("NULL")) {
            ++m_at;
            m_built = kNumberLength;
            return true;
        }
        if (word("CASE"))
            return caseExpression();
        if (word("CAST")) {
            ++m_at;
            if (!expect("(") || !expression(false))
                return false;
            const Built cast = m_built;
            if (!castType() || !expect(")"))
                return false;
            m_built = cast;
            return true;
        }
        if (next().kind == Kind::Sign && next().text == u"(") {
            if (isFilterFunction(t.text)) {
                const qsizetype calledAt = m_at;
                m_at += 2;
                std::vector<Argument> given;
                if (!(isOneOf(t.text, {"LPAD", "RPAD"}) ? padArguments(given) : arguments(given)))
                    return false;
                m_built = builtBy(t.text, given);
                return m_built <= kMaxBuiltLength || refuseBuilt(calledAt);
            }
            return refuse(!isStatementWord(t.text, m_driver) && !isGrammarWord(t.text));
        }
        return columnName();
    }

    // An argument of a function: the longest text it yields, and its
    // length when it is a text written out (-1 otherwise).
    struct Argument {
        Built built = 0;
        Built written = -1;
    };

    // The expression at m_at as an argument.
    bool argument(std::vector<Argument>& given)
    {
        const qsizetype from = m_at;
        if (!expression(true))
            return false;
        const Token& first = m_t[from];
        const bool written = m_at == from + 1 && isWrittenText(first);
        given.push_back({m_built, written ? Built(first.text.size() - 2) : Built(-1)});
        return true;
    }

    // The longest text a call of the function with these arguments builds.
    // Replace multiplies its text by what replaces each piece found (by its
    // length over the piece's, the piece taken as one character unless it
    // is written out); Concat adds up; Lpad and Rpad make their length; the
    // other text functions give at most their longest argument; a number or
    // a date is short, a formatted one at most a few times its format's
    // length.
    static Built builtBy(const QString& function, const std::vector<Argument>& given)
    {
        Built longest = 0;
        Built total = 0;
        for (const Argument& a : given) {
            longest = std::max(longest, a.built);
            total = sum(total, a.built);
        }
        if (isOneOf(function, {"REPLACE"})) {
            if (given.size() < 3)
                return longest;
            const Built text = given[0].built;
            const Built piece = given[1].written >= 0 ? given[1].written : 1;
            const Built by = given[2].built;
            if (piece == 0 || by <= piece)
                return text;
            return std::min(kSaturated, text + text / piece * (by - piece));
        }
        if (isOneOf(function, {"CONCAT"}))
            return total;
        if (isOneOf(function, {"LPAD", "RPAD"}))
            return longest;
        if (isOneOf(function, {"UCASE", "LCASE", "UPPER", "LOWER", "TRIM", "LTRIM", "RTRIM", "BTRIM", "LEFT", "RIGHT",
                               "MID", "SUBSTR", "SUBSTRING", "REVERSE", "INITCAP", "COALESCE", "NULLIF", "NZ", "IIF",
                               "GREATEST", "LEAST"}))
            return longest;
        // A value formatted: a few characters for each of its format's.
        const bool toChar = isOneOf(function, {"TO_CHAR"});
        if ((toChar && given.size() >= 2) || (isOneOf(function, {"STRFTIME"}) && !given.empty()))
            return sum(std::min(kSaturated, given[toChar ? 1 : 0].built * 8), kNumberLength);
        return kNumberLength;
    }

    static Built sum(Built a, Built b) { return std::min(kSaturated, a + b); }

    // A function's arguments after its "(": none, or expressions parted by
    // ",", From, For or In (Substring, Trim, Position, Extract), Trim's
    // first one after Leading, Trailing or Both.
    bool arguments(std::vector<Argument>& given)
    {
        if (sign(")")) {
            ++m_at;
            return true;
        }
        if (word("LEADING") || word("TRAILING") || word("BOTH"))
            ++m_at;
        if (!word("FROM") && !argument(given))
            return false;
        while (sign(",") || word("FROM") || word("FOR") || word("IN")) {
            ++m_at;
            if (!argument(given))
                return false;
        }
        return expect(")");
    }

    // Lpad and Rpad: a text, its length and what it is filled with. The
    // length is a number of at most kMaxPadLength characters as written: a
    // longer one, or one computed, is refused by itself, as it would make
    // the engine build a text of any size for every row.
    bool padArguments(std::vector<Argument>& given)
    {
        if (!argument(given) || !expect(","))
            return false;
        if (sign("+"))
            ++m_at;
        const QString& length = at().text;
        if (at().kind != Kind::Literal || !std::all_of(length.cbegin(), length.cend(), [](QChar c) { return c.isDigit(); })
            || length.size() > 9 || length.toInt() > kMaxPadLength)
            return refuse();
        given.push_back({Built(length.toInt()), -1});
        ++m_at;
        if (sign(",")) {
            ++m_at;
            // The filling is repeated up to the length, never past it.
            if (!expression(true))
                return false;
        }
        return expect(")");
    }

    // Also sets m_built: the longest of its results.
    bool caseExpression()
    {
        ++m_at;
        if (!word("WHEN") && !expression(false))
            return false;
        if (!word("WHEN"))
            return refuse();
        Built longest = kNumberLength;
        while (word("WHEN")) {
            ++m_at;
            if (!expression(false))
                return false;
            if (!word("THEN"))
                return refuse();
            ++m_at;
            if (!expression(false))
                return false;
            longest = std::max(longest, m_built);
        }
        if (word("ELSE")) {
            ++m_at;
            if (!expression(false))
                return false;
            longest = std::max(longest, m_built);
        }
        if (!word("END"))
            return refuse();
        ++m_at;
        m_built = longest;
        return true;
    }

    // "As" and a plain type: words such as Varchar, Double Precision or
    // Timestamp With Time Zone, with a length or precision.
    bool castType()
    {
        if (!word("AS"))
            return refuse();
        ++m_at;
        if (at().kind != Kind::Word || !isTypeWord(at().text))
            return refuse();
        while (at().kind == Kind::Word && isTypeWord(at().text)) {
            const bool sized = isOneOf(at().text, {"VARCHAR", "CHAR", "CHARACTER", "VARYING", "NUMERIC", "DECIMAL",
                                                   "TIMESTAMP", "TIME", "INTERVAL", "FLOAT", "BIT"});
            ++m_at;
            if (sized && sign("(")) {
                ++m_at;
                for (;;) {
                    if (at().kind != Kind::Literal || !at().text.front().isDigit())
                        return refuse();
                    ++m_at;
                    if (!sign(","))
                        break;
                    ++m_at;
                }
                if (!expect(")"))
                    return false;
            }
        }
        return true;
    }

    static constexpr int kMaxDepth = 100;
    static constexpr int kMaxPadLength = 4000;
    // A Replace, a concatenation or a call that may build more is refused
    // rather than left for the engine to build for every record; a column's
    // value (or a "?" value) counts as long as the longest pad.
    static constexpr Built kMaxBuiltLength = kMaxBuiltTextLength;
    static constexpr Built kUnknownLength = kUnknownTextLength;
    static_assert(kUnknownLength == kMaxPadLength);
    static constexpr Built kNumberLength = 32;
    static constexpr Built kSaturated = Built(1) << 50;

    const QList<Token>& m_t;
    Driver m_driver;
    qsizetype m_at = 0;
    int m_depth = 0;
    // The longest text the expression, operand or call parsed last yields.
    Built m_built = 0;
    GrammarCheck m_result;
};

} // namespace

bool isFilterFunction(QStringView name)
{
    static const QSet<QString> functions = {
        // text
        QStringLiteral("UCASE"), QStringLiteral("LCASE"), QStringLiteral("UPPER"), QStringLiteral("LOWER"),
        QStringLiteral("LEN"), QStringLiteral("LENGTH"), QStringLiteral("CHAR_LENGTH"),
        QStringLiteral("CHARACTER_LENGTH"), QStringLiteral("TRIM"), QStringLiteral("LTRIM"), QStringLiteral("RTRIM"),
        QStringLiteral("BTRIM"), QStringLiteral("LEFT"), QStringLiteral("RIGHT"), QStringLiteral("MID"),
        QStringLiteral("SUBSTR"), QStringLiteral("SUBSTRING"), QStringLiteral("STRPOS"), QStringLiteral("POSITION"),
        QStringLiteral("INSTR"), QStringLiteral("REPLACE"), QStringLiteral("CONCAT"), QStringLiteral("LPAD"),
        QStringLiteral("RPAD"), QStringLiteral("REVERSE"), QStringLiteral("INITCAP"),
        // values
        QStringLiteral("COALESCE"), QStringLiteral("NULLIF"), QStringLiteral("NZ"), QStringLiteral("IIF"),
        QStringLiteral("GREATEST"), QStringLiteral("LEAST"),
        // numbers
        QStringLiteral("ABS"), QStringLiteral("ROUND"), QStringLiteral("TRUNC"), QStringLiteral("FLOOR"),
        QStringLiteral("CEIL"), QStringLiteral("CEILING"), QStringLiteral("MOD"), QStringLiteral("SIGN"),
        QStringLiteral("SGN"), QStringLiteral("POWER"), QStringLiteral("SQRT"), QStringLiteral("INT"),
        QStringLiteral("FIX"),
        // dates, SQLite's own among them
        QStringLiteral("YEAR"), QStringLiteral("MONTH"), QStringLiteral("DAY"), QStringLiteral("HOUR"),
        QStringLiteral("MINUTE"), QStringLiteral("SECOND"), QStringLiteral("DATE_PART"), QStringLiteral("EXTRACT"),
        QStringLiteral("DATE_TRUNC"), QStringLiteral("AGE"), QStringLiteral("NOW"), QStringLiteral("TO_CHAR"),
        QStringLiteral("TO_DATE"), QStringLiteral("TO_TIMESTAMP"), QStringLiteral("TO_NUMBER"), QStringLiteral("DATE"),
        QStringLiteral("TIME"), QStringLiteral("DATETIME"), QStringLiteral("JULIANDAY"), QStringLiteral("STRFTIME"),
    };
    return functions.contains(name.toString().toUpper());
}

namespace {

GrammarCheck checkConditionNow(const QString& text, const Dialect& dialect, ConditionPart part)
{
    GrammarCheck out;
    if (text.trimmed().isEmpty())
        return out;
    QList<Token> tokens;
    QString refused;
    if (!tokenize(text, dialect, tokens, &refused)) {
        out.ok = false;
        out.refused = refused;
        return out;
    }
    Parser parser(tokens, dialect.driver());
    if (part == ConditionPart::Sort ? parser.sortList() : parser.condition())
        return out;
    return parser.result();
}

} // namespace

GrammarCheck checkCondition(const QString& text, const Dialect& dialect, ConditionPart part)
{
    // A filter's or a sort's piece is checked again each time its command
    // is put together (the command, then the rows it opens): the last few
    // answers are kept, the answer depending on nothing but what is given.
    struct Checked {
        QString text;
        Driver driver;
        QString open, close;
        ConditionPart part;
        GrammarCheck result;
    };
    thread_local RecentAnswers<Checked> kept;
    if (const Checked* c = kept.find([&](const Checked& c) {
            return c.part == part && c.driver == dialect.driver() && c.text == text && c.open == dialect.openQuote()
                   && c.close == dialect.closeQuote();
        }))
        return c->result;
    GrammarCheck out = checkConditionNow(text, dialect, part);
    kept.keep({text, dialect.driver(), dialect.openQuote(), dialect.closeQuote(), part, out});
    return out;
}

} // namespace ado
