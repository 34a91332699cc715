/*
 * Decides whether a record meets a filter given as a list of criteria or as condition text. Both
 * routes end in a token list of parentheses, AND, OR, NOT and truth values: fromCriterion or
 * TextReader builds a Comparison, evaluate tests it against the record at once, and Evaluator
 * combines the results. What cannot be read raises Unreadable, which the two entry points turn
 * into an empty optional, so that "no answer" stays distinct from "no match". As comparisons run
 * before the logic, one unknown column spoils the whole condition, even beside an OR that is
 * already true.
 */
#include "document/modConditionMatch.h"

#include "platform/runtime/rtVariant.h"

#include <QDateTime>
#include <QRegularExpression>
#include <stdexcept>

namespace modConditionMatch {
namespace {

// Raised inside this file for a condition that cannot be evaluated.
struct Unreadable : std::runtime_error {
    Unreadable() : std::runtime_error("unreadable condition") {}
};

enum class Op { Lt, Le, Eq, Ne, Gt, Ge, Like, NotLike, In, IsNull, IsNotNull };
// How the right-hand side was written: a plain value, a quoted text, a
// date between "#", another column, or a finished pattern (the criteria's
// starts-with and similar methods).
enum class Rhs { Plain, Text, Date, Column, Pattern, List };

// The kind tells how to take value: for Column it names the second column. The list is filled only
// for In, and the pattern only for Rhs::Pattern.
struct Comparison {
    QString column;
    Op op = Op::Eq;
    Rhs kind = Rhs::Plain;
    QString value;
    QStringList list;
    QRegularExpression pattern;
};

enum class Tok { LParen, RParen, And, Or, Not, Value };
// The value counts only for Tok::Value; the other kinds leave it false.
struct Token {
    Tok kind;
    bool value = false;
};

bool isNumberType(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return true;
    default:
        return false;
    }
}

bool isDateType(const QVariant& v)
{
    return v.typeId() == QMetaType::QDateTime || v.typeId() == QMetaType::QDate;
}

// Tries the formats in turn and takes the first that fits, month before day: "3/4/2024" is 4
// March. A date without a time means midnight. Text that fits no format is unreadable, not merely
// unequal.
QDateTime parseDate(const QString& text)
{
    const QString t = text.trimmed();
    static const char* const formats[] = {"MM/dd/yyyy HH:mm:ss", "M/d/yyyy H:mm:ss", "M/d/yyyy h:mm:ss AP",
                                          "MM/dd/yyyy",          "M/d/yyyy",         "yyyy-MM-dd HH:mm:ss",
                                          "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"};
    for (const char* format : formats) {
        QDateTime d = QDateTime::fromString(t, QString::fromLatin1(format));
        if (d.isValid())
            return d;
    }
    throw Unreadable();
}

// Accepts a text field too, so a date literal can be compared with a column that stores its dates
// as text in one of parseDate's formats.
QDateTime toDate(const QVariant& v)
{
    if (v.typeId() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    return parseDate(v.toString());
}

// The words true and false become -1 and 0, the same numbers fieldNumber gives a Boolean field, so
// that "= true" and "= -1" both match a true one. Other text must be a number as a whole: "12 kg"
// or an empty text is unreadable.
double toNumber(const QString& text)
{
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return -1.0;
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return 0.0;
    bool ok = false;
    const double d = t.toDouble(&ok);
    if (!ok)
        throw Unreadable();
    return d;
}

double fieldNumber(const QVariant& v)
{
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0;
    if (isNumberType(v))
        return v.toDouble();
    return toNumber(v.toString());
}

// Serves dates, numbers and the result of a text comparison. Only the six ordering operators make
// sense here; Like, In and the null tests are handled in evaluate before it is reached.
template <class T>
bool ordered(const T& a, const T& b, Op op)
{
    switch (op) {
    case Op::Lt:
        return a < b;
    case Op::Le:
        return a <= b;
    case Op::Eq:
        return a == b;
    case Op::Ne:
        return a != b;
    case Op::Gt:
        return a > b;
    case Op::Ge:
        return a >= b;
    default:
        throw Unreadable();
    }
}

bool compareValues(const QVariant& field, const QVariant& rhs, Rhs kind, Op op)
{
    // A date literal forces a date comparison whatever the field's type. A date field does so for
    // everything but quoted text, which goes on to the text comparison below. The time of day
    // counts: a field at 10:00 on 3/4/2024 does not equal #3/4/2024#, which is midnight.
    if (kind == Rhs::Date || (kind != Rhs::Text && isDateType(field)))
        return ordered(toDate(field), kind == Rhs::Column ? toDate(rhs) : parseDate(rhs.toString()), op);
    const bool numeric = field.typeId() == QMetaType::Bool || isNumberType(field);
    // The field's type decides, not the quotes: a numeric 5 equals '5.0', while 'abc' against it
    // is unreadable. A numeric or Boolean column on the right is converted directly, without the
    // way through text.
    if (numeric) {
        const double r = (kind == Rhs::Column && (isNumberType(rhs) || rhs.typeId() == QMetaType::Bool))
                             ? fieldNumber(rhs)
                             : toNumber(rhs.toString());
        return ordered(fieldNumber(field), r, op);
    }
    // The compare result is negative, zero or positive, so holding it against 0 reuses ordered:
    // "Apple" against "banana" gives a negative number and Lt is true. Digits in a text field sort
    // as text, so "10" comes before "9".
    return ordered(QString::compare(field.toString(), rhs.toString(), Qt::CaseInsensitive), 0, op);
}

// The filter syntax's wildcards "%" and "*" stand for any run of characters.
QRegularExpression likePattern(const QString& text)
{
    QString expression;
    for (const QChar c : text) {
        if (c == u'%' || c == u'*')
            expression += QStringLiteral(".*");
        else
            expression += QRegularExpression::escape(QString(c));
    }
    // The pattern is anchored, so the whole field must fit: "A*5" becomes "A.*5" and matches
    // "a-25" but not "a-25b". The dot has to match line breaks as well, or a wildcard would stop
    // at the end of a line in a field of several lines.
    const auto options =
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;
    return QRegularExpression(QRegularExpression::anchoredPattern(expression), options);
}

// The reference points at what findField returned, so it is good only while the record keeps that
// value.
const QVariant& lookUp(const clsCurrentRecord& record, const QString& column)
{
    const QVariant* value = record.findField(column);
    if (!value)
        throw Unreadable();
    return *value;
}

// The order of the steps matters: the null tests come first because they need no right-hand side,
// and nulls are then ruled out before any conversion is tried.
bool evaluate(const Comparison& c, const clsCurrentRecord& record)
{
    const QVariant& field = lookUp(record, c.column);
    const bool isNull = field.isNull() || !field.isValid();
    if (c.op == Op::IsNull)
        return isNull;
    if (c.op == Op::IsNotNull)
        return !isNull;
    QVariant rhs = c.value;
    if (c.kind == Rhs::Column) {
        rhs = lookUp(record, c.value);
        // A null on either side makes the comparison false, for Ne and NotLike too. A NOT in front
        // of it still turns that false into true, as the logic has only two values.
        if (rhs.isNull() || !rhs.isValid())
            return false;
    }
    if (isNull)
        return false;
    switch (c.op) {
    case Op::Like:
    case Op::NotLike: {
        // A finished pattern is used as it is; any other right-hand side, a column's content
        // included, is read for wildcards first.
        const QRegularExpression pattern = c.kind == Rhs::Pattern ? c.pattern : likePattern(rhs.toString());
        const bool hit = pattern.match(field.toString()).hasMatch();
        return c.op == Op::Like ? hit : !hit;
    }
    case Op::In:
        // Items are compared by the field's type, whether or not they were quoted, and an empty
        // list matches nothing. The search ends at the first hit, so with the items 1 and abc a
        // numeric 1 is true, but a 2 reaches abc and is unreadable.
        for (const QString& item : c.list)
            if (compareValues(field, item, Rhs::Plain, Op::Eq))
                return true;
        return false;
    default:
        return compareValues(field, rhs, c.kind, c.op);
    }
}

// Parentheses as a criterion stores them: each "(" or ")" counts, blanks
// are passed over, anything else cannot be read.
void addParentheses(QVector<Token>& tokens, const QString& text, QChar paren, Tok kind)
{
    for (const QChar c : text) {
        if (c == paren)
            tokens.append({kind});
        else if (!c.isSpace())
            throw Unreadable();
    }
}

// The text is escaped, so wildcards in it stand for themselves: "50%" with the suffix ".*" finds
// "50% off" but not "500".
QRegularExpression literalPattern(const QString& prefix, const QString& text, const QString& suffix)
{
    return QRegularExpression(
        QRegularExpression::anchoredPattern(prefix + QRegularExpression::escape(text) + suffix),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
}

// Declared ahead because fromCriterion needs it, while its body needs TextReader, defined further
// down.
QStringList splitList(const QString& text);

// Translates a stored criterion into the same Comparison that TextReader builds from text, so
// evaluate serves both.
Comparison fromCriterion(const Criterion& c)
{
    Comparison out;
    out.column = c.columnName;
    out.value = c.value;
    // Value type 1 makes the value a column name and 0 a fixed value; any other type is
    // unreadable.
    const bool column = c.valueType == 1;
    if (c.valueType != 0 && !column)
        throw Unreadable();
    // A column on the right replaces the kind the method asks for, so the date methods (16 to 18
    // and 23 to 25) then compare by the type of the field.
    auto set = [&](Op op, Rhs kind) {
        out.op = op;
        out.kind = column ? Rhs::Column : kind;
    };
    auto pattern = [&](Op op, const char* prefix, const char* suffix) {
        set(op, Rhs::Pattern);
        if (!column)
            out.pattern = literalPattern(QString::fromLatin1(prefix), c.value, QString::fromLatin1(suffix));
    };
    switch (c.compareMethod) {
    case 0: set(Op::Lt, Rhs::Plain); break;
    case 1: set(Op::Le, Rhs::Plain); break;
    case 2: set(Op::Eq, Rhs::Plain); break;
    case 3: set(Op::Ne, Rhs::Plain); break;
    case 4: set(Op::Gt, Rhs::Plain); break;
    case 5: set(Op::Ge, Rhs::Plain); break;
    case 6: set(Op::Like, Rhs::Plain); break;
    case 7: set(Op::NotLike, Rhs::Plain); break;
    case 8:
        set(Op::In, Rhs::List);
        out.list = splitList(c.value);
        break;
    case 12: pattern(Op::Like, "", ".*"); break;
    case 13: pattern(Op::Like, ".*", ".*"); break;
    case 14: pattern(Op::Like, ".*", ""); break;
    case 15: set(Op::Eq, Rhs::Text); break;
    case 16: set(Op::Lt, Rhs::Date); break;
    case 17: set(Op::Eq, Rhs::Date); break;
    case 18: set(Op::Gt, Rhs::Date); break;
    case 19: pattern(Op::NotLike, "", ".*"); break;
    case 20: pattern(Op::NotLike, ".*", ".*"); break;
    case 21: pattern(Op::NotLike, ".*", ""); break;
    case 22: set(Op::Ne, Rhs::Text); break;
    case 23: set(Op::Ge, Rhs::Date); break;
    case 24: set(Op::Ne, Rhs::Date); break;
    case 25: set(Op::Le, Rhs::Date); break;
    case 26:
    case 27:
        // The null tests take no operand, but the stored value must still spell null, in any case
        // and with blanks around it allowed.
        if (column || c.value.trimmed().compare(QLatin1String("null"), Qt::CaseInsensitive) != 0)
            throw Unreadable();
        out.op = c.compareMethod == 26 ? Op::IsNull : Op::IsNotNull;
        break;
    default:
        throw Unreadable();
    }
    // A list has to be written out; a column cannot supply one.
    if (column && out.op == Op::In)
        throw Unreadable();
    return out;
}

// or-expression over the tokens; AND binds tighter than OR.
class Evaluator {
public:
    // Keeps a reference, so the token list must outlive the evaluator.
    explicit Evaluator(const QVector<Token>& tokens) : m_tokens(tokens) {}

    bool run()
    {
        const bool result = orExpression();
        // Tokens left over mean a stray ")" or two values without AND or OR between them; without
        // this check the rest would be ignored in silence.
        if (m_pos != m_tokens.size())
            throw Unreadable();
        return result;
    }

private:
    bool at(Tok kind) const { return m_pos < m_tokens.size() && m_tokens[m_pos].kind == kind; }

    bool orExpression()
    {
        bool result = andExpression();
        while (at(Tok::Or)) {
            ++m_pos;
            // The right side is evaluated before it is joined to the result. Written straight into
            // the || it would be skipped once the result is true, its tokens would not be
            // consumed, and the parse would lose its place. The AND level does the same for false.
            const bool right = andExpression();
            result = result || right;
        }
        return result;
    }
    bool andExpression()
    {
        bool result = unary();
        while (at(Tok::And)) {
            ++m_pos;
            const bool right = unary();
            result = result && right;
        }
        return result;
    }
    // NOT takes just the next operand, so "NOT a AND b" is "(NOT a) AND b". AND, OR or ")" where
    // an operand is due is unreadable.
    bool unary()
    {
        if (m_pos >= m_tokens.size())
            throw Unreadable();
        const Token t = m_tokens[m_pos++];
        switch (t.kind) {
        case Tok::Not:
            return !unary();
        case Tok::LParen: {
            const bool inner = orExpression();
            if (!at(Tok::RParen))
                throw Unreadable();
            ++m_pos;
            return inner;
        }
        case Tok::Value:
            return t.value;
        default:
            throw Unreadable();
        }
    }

    const QVector<Token>& m_tokens;
    qsizetype m_pos = 0;
};

// Reads the condition text into tokens, each comparison evaluated at once.
class TextReader {
public:
    TextReader(const QString& text, const clsCurrentRecord& record) : m_text(text), m_record(record) {}

    // Checks only the comparisons themselves; whether the tokens form a sensible expression is
    // left to Evaluator. A column whose name is a keyword must stand in brackets, as [Or], since
    // keywords are tried before names.
    QVector<Token> read()
    {
        QVector<Token> tokens;
        while (skipBlanks()) {
            const QChar c = m_text[m_pos];
            if (c == u'(') {
                ++m_pos;
                tokens.append({Tok::LParen});
            } else if (c == u')') {
                ++m_pos;
                tokens.append({Tok::RParen});
            } else if (keyword("AND")) {
                tokens.append({Tok::And});
            } else if (keyword("OR")) {
                tokens.append({Tok::Or});
            } else if (keyword("NOT")) {
                tokens.append({Tok::Not});
            } else {
                tokens.append({Tok::Value, evaluate(comparison(), m_record)});
            }
        }
        return tokens;
    }

    // Commas are passed over rather than counted, so "1,,2" gives two items and an empty text
    // gives none. The kind of each literal is dropped.
    static QStringList items(const QString& text)
    {
        TextReader reader(text, clsCurrentRecord());
        QStringList list;
        while (reader.skipBlanks()) {
            if (reader.m_text[reader.m_pos] == u',') {
                ++reader.m_pos;
                continue;
            }
            Rhs kind = Rhs::Plain;
            list.append(reader.literal(kind));
        }
        return list;
    }

private:
    bool skipBlanks()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
        return m_pos < m_text.size();
    }

    bool keyword(const char* word)
    {
        const QString w = QString::fromLatin1(word);
        if (m_text.mid(m_pos, w.size()).compare(w, Qt::CaseInsensitive) != 0)
            return false;
        // The word must end here, or a column called Order would be read as OR followed by "der".
        // The position moves only on a match, so a failed try costs nothing.
        const qsizetype end = m_pos + w.size();
        if (end < m_text.size() && (m_text[end].isLetterOrNumber() || m_text[end] == u'_'))
            return false;
        m_pos = end;
        return true;
    }

    // Reads parts joined by dots, with or without brackets, and drops the brackets: "[Order
    // Details].Price" gives "Order Details.Price". Blanks are allowed only inside brackets.
    QString name()
    {
        QString out;
        for (;;) {
            if (m_pos < m_text.size() && m_text[m_pos] == u'[') {
                const qsizetype close = m_text.indexOf(u']', m_pos);
                if (close < 0)
                    throw Unreadable();
                out += m_text.mid(m_pos + 1, close - m_pos - 1);
                m_pos = close + 1;
            } else {
                const qsizetype start = m_pos;
                while (m_pos < m_text.size() && (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == u'_'))
                    ++m_pos;
                if (m_pos == start)
                    throw Unreadable();
                out += m_text.mid(start, m_pos - start);
            }
            if (m_pos < m_text.size() && m_text[m_pos] == u'.') {
                out += u'.';
                ++m_pos;
                continue;
            }
            return out;
        }
    }

    // Starts on the opening delimiter and ends behind the closing one. With doubled set, two
    // delimiters in a row stand for one, so 'O''Brien' gives O'Brien. A missing end is unreadable.
    QString delimited(QChar delimiter, bool doubled)
    {
        QString out;
        ++m_pos;
        while (m_pos < m_text.size()) {
            const QChar c = m_text[m_pos++];
            if (c != delimiter) {
                out += c;
                continue;
            }
            if (doubled && m_pos < m_text.size() && m_text[m_pos] == delimiter) {
                out += c;
                ++m_pos;
                continue;
            }
            return out;
        }
        throw Unreadable();
    }

    // The first character tells the kind, which is handed back through the parameter. A plain
    // value is a run of letters, digits, dots and signs, enough for -1.5, 1e+5 or true; plain text
    // with blanks needs quotes.
    QString literal(Rhs& kind)
    {
        if (!skipBlanks())
            throw Unreadable();
        const QChar c = m_text[m_pos];
        if (c == u'\'') {
            kind = Rhs::Text;
            return delimited(c, true);
        }
        if (c == u'#') {
            kind = Rhs::Date;
            return delimited(c, false);
        }
        if (c == u'[') {
            kind = Rhs::Column;
            return name();
        }
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == u'.' ||
                                         m_text[m_pos] == u'-' || m_text[m_pos] == u'+'))
            ++m_pos;
        if (m_pos == start)
            throw Unreadable();
        kind = Rhs::Plain;
        return m_text.mid(start, m_pos - start);
    }

    Comparison comparison()
    {
        Comparison c;
        c.column = name();
        if (!skipBlanks())
            throw Unreadable();
        // The two-character operators come first: if "<" were tried before "<=", the "=" left
        // behind could not be read as a literal.
        static const std::pair<const char*, Op> symbols[] = {{"<=", Op::Le}, {">=", Op::Ge}, {"<>", Op::Ne},
                                                             {"<", Op::Lt},  {">", Op::Gt},  {"=", Op::Eq}};
        for (const auto& [symbol, op] : symbols) {
            const QString s = QString::fromLatin1(symbol);
            if (m_text.mid(m_pos, s.size()) == s) {
                m_pos += s.size();
                c.op = op;
                c.value = literal(c.kind);
                return c;
            }
        }
        if (keyword("LIKE")) {
            c.op = Op::Like;
        } else if (keyword("NOT")) {
            // The result can be ignored here and below: at the end of the text the keyword test
            // that follows fails by itself.
            skipBlanks();
            if (!keyword("LIKE"))
                throw Unreadable();
            c.op = Op::NotLike;
        } else if (keyword("IS")) {
            skipBlanks();
            c.op = keyword("NOT") ? Op::IsNotNull : Op::IsNull;
            skipBlanks();
            if (!keyword("NULL"))
                throw Unreadable();
            return c;
        } else if (keyword("IN")) {
            skipBlanks();
            if (m_pos >= m_text.size() || m_text[m_pos] != u'(')
                throw Unreadable();
            const qsizetype close = m_text.indexOf(u')', m_pos);
            if (close < 0)
                throw Unreadable();
            c.op = Op::In;
            c.kind = Rhs::List;
            c.list = items(m_text.mid(m_pos + 1, close - m_pos - 1));
            m_pos = close + 1;
            return c;
        } else {
            throw Unreadable();
        }
        c.value = literal(c.kind);
        // LIKE works on text, so a date literal is refused, while quoted text, a plain value or a
        // column is accepted.
        if (c.kind == Rhs::Date)
            throw Unreadable();
        return c;
    }

    const QString& m_text;
    const clsCurrentRecord& m_record;
    qsizetype m_pos = 0;
};

// One pair of outer parentheses is optional: "(1,2)" and "1,2" give the same two items.
QStringList splitList(const QString& text)
{
    QString inner = text.trimmed();
    if (inner.startsWith(u'(') && inner.endsWith(u')'))
        inner = inner.mid(1, inner.size() - 2);
    return TextReader::items(inner);
}

} // namespace

std::optional<bool> matchCriteria(const QVector<Criterion>& criteria, const clsCurrentRecord& record)
{
    try {
        // No criteria means no restriction, so every record matches.
        if (criteria.isEmpty())
            return true;
        QVector<Token> tokens;
        for (const Criterion& c : criteria) {
            addParentheses(tokens, c.begParenthesis, u'(', Tok::LParen);
            tokens.append({Tok::Value, evaluate(fromCriterion(c), record)});
            addParentheses(tokens, c.endParenthesis, u')', Tok::RParen);
            // 2 and 3 join this criterion to the next one. Any other value adds no token, which
            // fits only the last criterion: between two criteria it would leave values side by
            // side, and run would refuse them.
            if (c.logicalOperation == 2)
                tokens.append({Tok::And});
            else if (c.logicalOperation == 3)
                tokens.append({Tok::Or});
        }
        return Evaluator(tokens).run();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<bool> matchText(const QString& condition, const clsCurrentRecord& record)
{
    try {
        // Blank text counts as no filter; passed on, it would give no tokens and end as
        // unreadable.
        if (condition.trimmed().isEmpty())
            return true;
        const QVector<Token> tokens = TextReader(condition, record).read();
        return Evaluator(tokens).run();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace modConditionMatch
