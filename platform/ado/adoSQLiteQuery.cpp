#include "platform/ado/adoSQLiteQuery.h"

#include "platform/ado/adoConnection.h"
#include "platform/ado/adoRecentAnswers.h"
#include "platform/ado/adoValue.h"
#include "platform/runtime/rtThreads.h"
#include "platform/runtime/rtVariant.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QStringList>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlField>
#include <QSqlRecord>
#include <QSqlResult>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <numeric>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace ado {

namespace {

bool readTopLevelWords(const QString& sql, QueryWords& words)
{
    const QStringView text(sql);
    int depth = 0;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (c == u'\'' || c == u'"' || c == u'`' || c == u'[') {
            const QChar close = c == u'[' ? QChar(u']') : c;
            const qsizetype end = sql.indexOf(close, i + 1);
            if (end < 0)
                return false;
            if (depth == 0)
                words.append({QStringLiteral("\""), i});
            i = end;
        } else if (text.mid(i, 2) == QLatin1String("--") || text.mid(i, 2) == QLatin1String("/*")) {
            return false;
        } else if (c == u'(') {
            ++depth;
        } else if (c == u')') {
            --depth;
        } else if (depth == 0 && c == u',') {
            words.append({QStringLiteral(","), i});
        } else if (depth == 0 && (c.isLetter() || c == u'_')) {
            qsizetype j = i;
            while (j < sql.size() && (sql.at(j).isLetterOrNumber() || sql.at(j) == u'_' || sql.at(j) == u'$'))
                ++j;
            words.append({text.mid(i, j - i).toString().toLower(), i});
            i = j - 1;
        }
    }
    return depth == 0;
}

} // namespace

bool topLevelWords(const QString& sql, QueryWords& words)
{
    // An open of records reads the words of its query several times over
    // (its keys, its page, its fields): the last text read is kept.
    struct Read {
        QString sql;
        bool ok = false;
        QueryWords words;
    };
    thread_local std::optional<Read> last;
    if (!last || last->sql != sql) {
        Read read{sql, false, {}};
        read.ok = readTopLevelWords(sql, read.words);
        last = std::move(read);
    }
    words.append(last->words);
    return last->ok;
}

namespace {

sqlite3* handleOf(const QSqlDatabase& db)
{
    const QVariant v = db.isOpen() && db.driver() ? db.driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3* const*>(v.constData());
}

sqlite3* handleOf(const Connection& connection)
{
    // One look-up of the database: the handle of a closed one is none.
    if (connection.driver() != Driver::SQLite)
        return nullptr;
    return handleOf(connection.database());
}

// Bound in UTF-8, the encoding of the databases we create: a text bound in
// another encoding is converted again at every row it is compared with.
bool bindText(sqlite3_stmt* st, int at, const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return sqlite3_bind_text(st, at, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

// As the Qt driver binds a value.
bool bind(sqlite3_stmt* st, int at, const QVariant& given)
{
    const QVariant v = toBindValue(given);
    if (v.isNull())
        return sqlite3_bind_null(st, at) == SQLITE_OK;
    switch (v.typeId()) {
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        return sqlite3_bind_blob(st, at, b.constData(), int(b.size()), SQLITE_TRANSIENT) == SQLITE_OK;
    }
    case QMetaType::Bool:
    case QMetaType::Int: return sqlite3_bind_int(st, at, v.toInt()) == SQLITE_OK;
    case QMetaType::Double: return sqlite3_bind_double(st, at, v.toDouble()) == SQLITE_OK;
    case QMetaType::UInt:
    case QMetaType::LongLong: return sqlite3_bind_int64(st, at, v.toLongLong()) == SQLITE_OK;
    // A BIGINT comes from a server's driver as an unsigned number where it
    // is not negative: the same whole number as a signed one.
    case QMetaType::ULongLong:
        if (v.toULongLong() <= quint64(std::numeric_limits<qint64>::max()))
            return sqlite3_bind_int64(st, at, v.toLongLong()) == SQLITE_OK;
        return bindText(st, at, v.toString());
    case QMetaType::QDateTime: return bindText(st, at, v.toDateTime().toString(Qt::ISODateWithMs));
    case QMetaType::QTime: return bindText(st, at, v.toTime().toString(QStringLiteral("hh:mm:ss.zzz")));
    case QMetaType::QString: return bindText(st, at, v.toString());
    default: return bindText(st, at, v.toString());
    }
}

// Whether the bytes are of ASCII characters alone.
bool isAscii(const char* p, qsizetype n)
{
    return std::all_of(p, p + n, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

QVariant read(sqlite3_stmt* st, int column)
{
    switch (sqlite3_column_type(st, column)) {
    case SQLITE_INTEGER: return QVariant(qlonglong(sqlite3_column_int64(st, column)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(st, column));
    case SQLITE_BLOB: {
        const auto* p = static_cast<const char*>(sqlite3_column_blob(st, column));
        return QVariant(QByteArray(p, sqlite3_column_bytes(st, column)));
    }
    case SQLITE_NULL: return rt::Null();
    default: {
        // A text of ASCII characters alone (most are) is widened here from
        // the bytes the engine holds, the same characters the engine's own
        // conversion to UTF-16 gives without its copy; others go through
        // that conversion, as the Qt driver reads every text.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
        const int n = sqlite3_column_bytes(st, column);
        if (bytes && isAscii(bytes, n))
            return QVariant(QString::fromLatin1(bytes, n));
        const auto* p = static_cast<const QChar*>(sqlite3_column_text16(st, column));
        return QVariant(QString(p, sqlite3_column_bytes16(st, column) / int(sizeof(QChar))));
    }
    }
}

// ---------------------------------------------------------------- sorting

enum class Collation { Binary, NoCase, RTrim };

struct SortTerm {
    QString qualifier;   // the table named before the column, if any
    QString column;
    QString collation;   // given in the ORDER BY, upper case; empty when none
    bool descending = false;
    Collation rule = Collation::Binary;
};

// One value as the engine's sorter sees it.
struct SortValue {
    quint8 kind = 0;     // 0 NULL, 1 number, 2 text, 3 blob
    bool real = false;
    quint32 length = 0;  // text (UTF-8) or blob: its bytes in the arena
    size_t offset = 0;
    union {
        sqlite3_int64 i = 0;
        double r;
    };
    quint64 prefix = 0;  // the first 8 bytes as compared, big-endian
};

bool isIdentStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isIdentPart(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// Reads an identifier at pos (bare, "quoted", [bracketed] or `quoted`).
bool readIdentifier(const QString& s, qsizetype& pos, QString& out)
{
    if (pos >= s.size())
        return false;
    const QChar c = s.at(pos);
    if (c == u'"' || c == u'`' || c == u'[') {
        const QChar close = c == u'[' ? QChar(u']') : c;
        out.clear();
        for (qsizetype i = pos + 1; i < s.size(); ++i) {
            if (s.at(i) == close) {
                if (close != u']' && i + 1 < s.size() && s.at(i + 1) == close) {
                    out += close;
                    ++i;
                    continue;
                }
                pos = i + 1;
                return !out.isEmpty();
            }
            out += s.at(i);
        }
        return false;
    }
    if (!isIdentStart(c))
        return false;
    qsizetype i = pos;
    while (i < s.size() && isIdentPart(s.at(i)))
        ++i;
    out = s.mid(pos, i - pos);
    pos = i;
    return true;
}

void skipBlanks(const QString& s, qsizetype& pos)
{
    while (pos < s.size() && s.at(pos).isSpace())
        ++pos;
}

bool readWord(const QString& s, qsizetype& pos, QLatin1StringView word)
{
    qsizetype at = pos;
    skipBlanks(s, at);
    if (s.mid(at, word.size()).compare(word, Qt::CaseInsensitive) != 0)
        return false;
    if (at + word.size() < s.size() && isIdentPart(s.at(at + word.size())))
        return false;
    pos = at + word.size();
    return true;
}

// Splits "base ORDER BY terms" where the ORDER BY stands outside any
// parenthesis, quote or comment and its terms are plain column names.
bool splitOrderBy(const QString& sql, QString& base, QList<SortTerm>& terms)
{
    QueryWords words;
    if (!topLevelWords(sql, words))
        return false;
    qsizetype orderAt = -1;
    for (qsizetype i = 0; i + 1 < words.size(); ++i)
        if (words[i].first == QLatin1String("order") && words[i + 1].first == QLatin1String("by"))
            orderAt = words[i].second;
    if (orderAt < 0)
        return false;
    base = sql.left(orderAt);
    qsizetype pos = orderAt;
    readWord(sql, pos, QLatin1StringView("order"));
    readWord(sql, pos, QLatin1StringView("by"));
    terms.clear();
    for (;;) {
        SortTerm t;
        skipBlanks(sql, pos);
        QString name;
        if (!readIdentifier(sql, pos, name))
            return false;
        if (pos < sql.size() && sql.at(pos) == u'.') {
            ++pos;
            t.qualifier = name;
            if (!readIdentifier(sql, pos, name))
                return false;
        }
        t.column = name;
        if (readWord(sql, pos, QLatin1StringView("collate"))) {
            skipBlanks(sql, pos);
            QString coll;
            if (!readIdentifier(sql, pos, coll))
                return false;
            t.collation = coll.toUpper();
        }
        if (readWord(sql, pos, QLatin1StringView("desc")))
            t.descending = true;
        else
            readWord(sql, pos, QLatin1StringView("asc"));
        terms << t;
        skipBlanks(sql, pos);
        if (pos >= sql.size())
            break;
        if (sql.at(pos) != u',')
            return false;   // NULLS FIRST/LAST and anything else
        ++pos;
    }
    return !terms.isEmpty();
}

struct Statement {
    sqlite3_stmt* st = nullptr;
    ~Statement() { sqlite3_finalize(st); }
};

bool prepare(sqlite3* db, const QString& sql, Statement& out)
{
    return sqlite3_prepare16_v2(db, sql.utf16(), int(sql.size() * sizeof(QChar)), &out.st, nullptr) == SQLITE_OK
        && out.st;
}

// The lines of the engine's plan for a query.
bool planOf(sqlite3* db, const QString& sql, QStringList& lines)
{
    Statement st;
    if (!prepare(db, QStringLiteral("EXPLAIN QUERY PLAN ") + sql, st))
        return false;
    int step;
    while ((step = sqlite3_step(st.st)) == SQLITE_ROW)
        lines << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st.st, 3)));
    return step == SQLITE_DONE;
}

int compareText(const char* a, size_t na, const char* b, size_t nb, Collation rule)
{
    if (rule == Collation::RTrim) {
        while (na && a[na - 1] == ' ')
            --na;
        while (nb && b[nb - 1] == ' ')
            --nb;
    }
    const size_t n = std::min(na, nb);
    int r = 0;
    if (rule == Collation::NoCase) {
        // Only the ASCII letters are folded.
        for (size_t k = 0; k < n && r == 0; ++k) {
            unsigned char x = static_cast<unsigned char>(a[k]), y = static_cast<unsigned char>(b[k]);
            if (x >= 'A' && x <= 'Z')
                x = static_cast<unsigned char>(x + 32);
            if (y >= 'A' && y <= 'Z')
                y = static_cast<unsigned char>(y + 32);
            r = int(x) - int(y);
        }
    } else if (n) {
        r = std::memcmp(a, b, n);
    }
    if (r != 0)
        return r < 0 ? -1 : 1;
    return na < nb ? -1 : (na > nb ? 1 : 0);
}

// An integer against a real, exactly.
int compareIntReal(sqlite3_int64 i, double r)
{
    if (r < -9223372036854775808.0)
        return 1;
    if (r >= 9223372036854775808.0)
        return -1;
    const auto y = static_cast<sqlite3_int64>(r);
    if (i < y)
        return -1;
    if (i > y)
        return 1;
    const double s = static_cast<double>(i);
    return s < r ? -1 : (s > r ? 1 : 0);
}

// The first 8 bytes of a text as the collation compares them, zero-padded:
// a smaller prefix is a smaller text.
quint64 prefixOf(const char* p, size_t n, Collation rule)
{
    if (rule == Collation::RTrim)
        while (n && p[n - 1] == ' ')
            --n;
    quint64 out = 0;
    for (size_t k = 0; k < 8; ++k) {
        unsigned char c = k < n ? static_cast<unsigned char>(p[k]) : 0;
        if (rule == Collation::NoCase && c >= 'A' && c <= 'Z')
            c = static_cast<unsigned char>(c + 32);
        out = (out << 8) | c;
    }
    return out;
}

int compareValues(const SortValue& a, const SortValue& b, Collation rule, const std::string& arena)
{
    if (a.kind != b.kind)
        return a.kind < b.kind ? -1 : 1;
    switch (a.kind) {
    case 1:
        if (!a.real && !b.real)
            return a.i < b.i ? -1 : (a.i > b.i ? 1 : 0);
        if (a.real && b.real)
            return a.r < b.r ? -1 : (a.r > b.r ? 1 : 0);
        return a.real ? -compareIntReal(b.i, a.r) : compareIntReal(a.i, b.r);
    case 2:
    case 3:
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix ? -1 : 1;
        return compareText(arena.data() + a.offset, a.length, arena.data() + b.offset, b.length,
                           a.kind == 2 ? rule : Collation::Binary);
    default: return 0;
    }
}

} // namespace

bool sqliteSortedKeys(const Connection& connection, const QString& sql, const QVariantList& parameters,
                      const QStringList& keySelect, QList<QVariant>& out)
{
    sqlite3* db = handleOf(connection);
    if (!db || keySelect.isEmpty())
        return false;
    QString base;
    QList<SortTerm> terms;
    if (!splitOrderBy(sql, base, terms))
        return false;
    for (SortTerm& t : terms) {
        if (t.collation.isEmpty())
            continue;
        if (t.collation == QLatin1String("BINARY"))
            t.rule = Collation::Binary;
        else if (t.collation == QLatin1String("NOCASE"))
            t.rule = Collation::NoCase;
        else if (t.collation == QLatin1String("RTRIM"))
            t.rule = Collation::RTrim;
        else
            return false;
    }
    // Texts compare by their bytes in UTF-8 only in a database in UTF-8;
    // rows read without ORDER BY come in the order the sorter is fed only
    // while the engine is not asked to reverse them.
    {
        Statement enc, reverse;
        if (!prepare(db, QStringLiteral("PRAGMA encoding"), enc) || sqlite3_step(enc.st) != SQLITE_ROW
            || qstrcmp(reinterpret_cast<const char*>(sqlite3_column_text(enc.st, 0)), "UTF-8") != 0)
            return false;
        if (!prepare(db, QStringLiteral("PRAGMA reverse_unordered_selects"), reverse)
            || sqlite3_step(reverse.st) != SQLITE_ROW || sqlite3_column_int(reverse.st, 0) != 0)
            return false;
    }
    QStringList select = keySelect;
    for (const SortTerm& t : terms) {
        select << QStringLiteral("q.") + Dialect(Driver::SQLite).quote(t.column);
    }
    const QString sorted = QStringLiteral("SELECT %1 FROM (%2) AS q").arg(keySelect.join(QStringLiteral(", ")), sql);
    const QString unsorted = QStringLiteral("SELECT %1 FROM (%2) AS q").arg(select.join(QStringLiteral(", ")), base);

    // The engine must read the rows as the unsorted query reads them and
    // sort all of them afterwards; its sorter keeps rows that compare equal
    // in the order read.
    QStringList sortedPlan, unsortedPlan;
    if (!planOf(db, sorted, sortedPlan) || !planOf(db, unsorted, unsortedPlan))
        return false;
    if (sortedPlan.count(QStringLiteral("USE TEMP B-TREE FOR ORDER BY")) != 1)
        return false;
    sortedPlan.removeOne(QStringLiteral("USE TEMP B-TREE FOR ORDER BY"));
    if (sortedPlan != unsortedPlan)
        return false;

    Statement st;
    if (!prepare(db, unsorted, st))
        return false;
    const int width = int(keySelect.size());
    if (sqlite3_column_count(st.st) != width + terms.size())
        return false;
    // Each term must be a column of a table, and its collation that
    // column's: BINARY, NOCASE or RTRIM.
    for (int t = 0; t < terms.size(); ++t) {
        const int c = width + t;
        const char* table = sqlite3_column_table_name(st.st, c);
        const char* column = sqlite3_column_origin_name(st.st, c);
        const char* schema = sqlite3_column_database_name(st.st, c);
        if (!table || !column)
            return false;
        // A qualified name is the table's column, never a result's alias.
        if (!terms[t].qualifier.isEmpty()
            && (terms[t].qualifier.compare(QString::fromUtf8(table), Qt::CaseInsensitive) != 0
                || terms[t].column.compare(QString::fromUtf8(column), Qt::CaseInsensitive) != 0))
            return false;
        if (!terms[t].collation.isEmpty())
            continue;
        const char* collation = nullptr;
        if (sqlite3_table_column_metadata(db, schema, table, column, nullptr, &collation, nullptr, nullptr, nullptr)
                != SQLITE_OK
            || !collation)
            return false;
        if (sqlite3_stricmp(collation, "BINARY") == 0)
            terms[t].rule = Collation::Binary;
        else if (sqlite3_stricmp(collation, "NOCASE") == 0)
            terms[t].rule = Collation::NoCase;
        else if (sqlite3_stricmp(collation, "RTRIM") == 0)
            terms[t].rule = Collation::RTrim;
        else
            return false;
    }
    if (sqlite3_bind_parameter_count(st.st) != parameters.size())
        return false;
    for (int i = 0; i < parameters.size(); ++i)
        if (!bind(st.st, i + 1, parameters[i]))
            return false;

    const int nTerms = int(terms.size());
    // Keys of one integer column (the usual case) are kept as integers.
    std::vector<sqlite3_int64> integerKeys;
    QList<QVariant> keys;
    bool integers = width == 1;
    std::vector<SortValue> values;
    std::string arena;
    int step;
    int rows = 0;
    while ((step = sqlite3_step(st.st)) == SQLITE_ROW) {
        ++rows;
        if (integers && sqlite3_column_type(st.st, 0) == SQLITE_INTEGER) {
            integerKeys.push_back(sqlite3_column_int64(st.st, 0));
        } else {
            if (integers) {
                integers = false;
                for (sqlite3_int64 k : integerKeys)
                    keys.append(QVariant(qlonglong(k)));
            }
            for (int c = 0; c < width; ++c)
                keys.append(read(st.st, c));
        }
        for (int t = 0; t < nTerms; ++t) {
            const int c = width + t;
            SortValue v;
            const int type = sqlite3_column_type(st.st, c);
            switch (type) {
            case SQLITE_INTEGER:
                v.kind = 1;
                v.i = sqlite3_column_int64(st.st, c);
                break;
            case SQLITE_FLOAT:
                v.kind = 1;
                v.real = true;
                v.r = sqlite3_column_double(st.st, c);
                break;
            case SQLITE_TEXT:
            case SQLITE_BLOB: {
                const bool text = type == SQLITE_TEXT;
                v.kind = text ? 2 : 3;
                const auto* p = text ? reinterpret_cast<const char*>(sqlite3_column_text(st.st, c))
                                     : static_cast<const char*>(sqlite3_column_blob(st.st, c));
                const size_t n = size_t(sqlite3_column_bytes(st.st, c));
                v.offset = arena.size();
                v.length = quint32(n);
                if (p)
                    arena.append(p, n);
                v.prefix = prefixOf(p ? p : "", p ? n : 0, text ? terms[t].rule : Collation::Binary);
                break;
            }
            default: break;
            }
            values.push_back(v);
        }
    }
    if (step != SQLITE_DONE)
        return false;

    // Each term's values are ranked: the distinct values (few, mostly) are
    // sorted with the collation and values that compare equal share a rank.
    // The rows are then put in order by their ranks, the last term first,
    // each pass keeping the order the rows had: rows that compare equal
    // stay in the order they were read in.
    std::vector<int> order(static_cast<size_t>(rows));
    std::iota(order.begin(), order.end(), 0);
    std::vector<quint32> rank(static_cast<size_t>(rows));
    std::vector<int> next(static_cast<size_t>(rows));
    for (int t = nTerms - 1; t >= 0; --t) {
        // One map per kind: a text and a blob of the same bytes differ.
        std::unordered_map<std::string_view, quint32> distinctOf[4];
        std::vector<int> firstRow;
        std::string numbers(size_t(rows) * 9, '\0');
        for (int r = 0; r < rows; ++r) {
            const SortValue& v = values[size_t(r) * nTerms + t];
            std::string_view identity;
            if (v.kind >= 2) {
                identity = std::string_view(arena.data() + v.offset, v.length);
            } else {
                char* at = numbers.data() + size_t(r) * 9;
                at[0] = char(v.kind == 0 ? 0 : (v.real ? 2 : 1));
                std::memcpy(at + 1, &v.i, 8);
                identity = std::string_view(at, 9);
            }
            const auto [it, added] = distinctOf[v.kind].emplace(identity, quint32(firstRow.size()));
            if (added)
                firstRow.push_back(r);
            rank[size_t(r)] = it->second;
        }
        std::vector<quint32> byValue(firstRow.size());
        std::iota(byValue.begin(), byValue.end(), 0u);
        const Collation rule = terms[t].rule;
        auto valueOf = [&](quint32 d) -> const SortValue& { return values[size_t(firstRow[d]) * nTerms + t]; };
        std::sort(byValue.begin(), byValue.end(), [&](quint32 a, quint32 b) {
            return compareValues(valueOf(a), valueOf(b), rule, arena) < 0;
        });
        std::vector<quint32> rankOf(firstRow.size());
        quint32 ranks = 0;
        for (size_t k = 0; k < byValue.size(); ++k) {
            if (k && compareValues(valueOf(byValue[k - 1]), valueOf(byValue[k]), rule, arena) != 0)
                ++ranks;
            rankOf[byValue[k]] = ranks;
        }
        // A stable counting sort of the current order by this term's rank.
        std::vector<int> start(size_t(ranks) + 2, 0);
        for (int r = 0; r < rows; ++r) {
            quint32 k = rankOf[rank[size_t(r)]];
            if (terms[t].descending)
                k = ranks - k;
            rank[size_t(r)] = k;
            ++start[k + 1];
        }
        for (size_t k = 1; k < start.size(); ++k)
            start[k] += start[k - 1];
        for (int r : order)
            next[size_t(start[rank[size_t(r)]]++)] = r;
        order.swap(next);
    }
    out.reserve(out.size() + qsizetype(rows) * width);
    for (int r : order) {
        if (integers)
            out.append(QVariant(qlonglong(integerKeys[size_t(r)])));
        else
            for (int c = 0; c < width; ++c)
                out.append(keys.at(r * width + c));
    }
    return true;
}

namespace {

// The query prepared on the connection's engine with its parameters bound;
// null when the connection is not SQLite or the query cannot be prepared
// or bound.
sqlite3_stmt* preparedWith(const Connection& connection, const QString& sql, const QVariantList& parameters)
{
    sqlite3* db = handleOf(connection);
    if (!db)
        return nullptr;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare16_v2(db, sql.utf16(), int(sql.size() * sizeof(QChar)), &st, nullptr) != SQLITE_OK || !st) {
        sqlite3_finalize(st);
        return nullptr;
    }
    bool ok = sqlite3_bind_parameter_count(st) == parameters.size();
    for (int i = 0; ok && i < parameters.size(); ++i)
        ok = bind(st, i + 1, parameters[i]);
    if (!ok) {
        sqlite3_finalize(st);
        return nullptr;
    }
    return st;
}

} // namespace

namespace {

// The statement the connection kept from the last run of the same text,
// bound anew; else one compiled now. Null when it cannot be.
sqlite3_stmt* keptOrPrepared(const Connection& connection, const QString& sql, const QVariantList& parameters)
{
    sqlite3* db = handleOf(connection);
    if (!db)
        return nullptr;
    sqlite3_stmt* st = connection.takeStatement(sql);
    if (st && sqlite3_db_handle(st) != db) {
        sqlite3_finalize(st);
        st = nullptr;
    }
    if (st) {
        bool ok = sqlite3_bind_parameter_count(st) == parameters.size();
        for (int i = 0; ok && i < parameters.size(); ++i)
            ok = bind(st, i + 1, parameters[i]);
        if (!ok) {
            sqlite3_finalize(st);
            st = nullptr;
        }
    }
    return st ? st : preparedWith(connection, sql, parameters);
}

// The statement run to its end given back to the connection for the next
// run of the same text; whether it ran to its end.
bool keepRun(const Connection& connection, const QString& sql, sqlite3_stmt* st, int step)
{
    const bool ok = step == SQLITE_DONE;
    if (ok && sqlite3_reset(st) == SQLITE_OK && sqlite3_clear_bindings(st) == SQLITE_OK)
        connection.keepStatement(sql, st);
    else
        sqlite3_finalize(st);
    return ok;
}

} // namespace

bool sqliteQueryFlat(const Connection& connection, const QString& sql, const QVariantList& parameters,
                     QList<QVariant>& out)
{
    sqlite3_stmt* st = keptOrPrepared(connection, sql, parameters);
    if (!st)
        return false;
    QList<QVariant> values;
    const int columns = sqlite3_column_count(st);
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(st)) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c)
            values.append(read(st, c));
    if (!keepRun(connection, sql, st, step))
        return false;
    if (out.isEmpty())
        out = std::move(values);
    else
        out.append(values);
    return true;
}

namespace {

// The statement of a query whose rows begin with `leading` columns of their
// own (their keys), and its number of columns; none when it cannot be made
// or has fewer columns than that.
sqlite3_stmt* preparedWithLeading(const Connection& connection, const QString& sql, const QVariantList& parameters,
                                  int leading, int& columns)
{
    sqlite3_stmt* st = keptOrPrepared(connection, sql, parameters);
    if (!st)
        return nullptr;
    columns = sqlite3_column_count(st);
    if (columns < leading) {
        sqlite3_finalize(st);
        return nullptr;
    }
    return st;
}

} // namespace

bool sqliteQueryRows(const Connection& connection, const QString& sql, const QVariantList& parameters, int leading,
                     QList<QVariant>& lead, QList<QList<QVariant>>& rows)
{
    lead.clear();
    rows.clear();
    int columns = 0;
    sqlite3_stmt* st = preparedWithLeading(connection, sql, parameters, leading, columns);
    if (!st)
        return false;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(st)) == SQLITE_ROW) {
        for (int c = 0; c < leading; ++c)
            lead.append(read(st, c));
        QList<QVariant>& row = rows.emplace_back();
        row.reserve(columns - leading);
        for (int c = leading; c < columns; ++c)
            row.append(read(st, c));
    }
    if (!keepRun(connection, sql, st, step)) {
        lead.clear();
        rows.clear();
        return false;
    }
    return true;
}

bool sqliteQueryBatch(const Connection& connection, const QString& sql, const QVariantList& parameters, int leading,
                      QList<QVariant>& lead, std::shared_ptr<const SQLiteRows>& rows)
{
    lead.clear();
    rows.reset();
    int columns = 0;
    sqlite3_stmt* st = preparedWithLeading(connection, sql, parameters, leading, columns);
    if (!st)
        return false;
    std::string bytes;
    int made = 0;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(st)) == SQLITE_ROW) {
        for (int c = 0; c < leading; ++c)
            lead.append(read(st, c));
        for (int c = leading; c < columns; ++c)
            SQLiteRows::encode(bytes, st, c);
        ++made;
    }
    if (!keepRun(connection, sql, st, step)) {
        lead.clear();
        return false;
    }
    rows = SQLiteRows::decode(QByteArray(bytes.data(), qsizetype(bytes.size())), 0, made, columns - leading);
    if (!rows)
        lead.clear();
    return rows != nullptr;
}

std::optional<bool> sqliteProbe(const Connection& connection, const QString& sql, const QVariantList& parameters,
                                QString* error)
{
    sqlite3* db = handleOf(connection);
    if (!db)
        return std::nullopt;
    // Compiled from the text in UTF-8, which the engine reads without
    // converting it; its words for a refused text are the driver's.
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    const char* tail = nullptr;
    const int compiled = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &st, &tail);
    const auto engineWords = [&] {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(db));
    };
    if (compiled != SQLITE_OK) {
        engineWords();
        sqlite3_finalize(st);
        return false;
    }
    const auto finalize = qScopeGuard([&] { sqlite3_finalize(st); });
    const char* const end = utf8.constData() + utf8.size();
    const bool alone = std::all_of(tail ? tail : end, end, [](char c) { return QChar::isSpace(uchar(c)); });
    if (!st || !alone || sqlite3_bind_parameter_count(st) != parameters.size())
        return std::nullopt;
    for (int i = 0; i < parameters.size(); ++i)
        if (!bind(st, i + 1, parameters[i]))
            return std::nullopt;
    const int step = sqlite3_step(st);
    if (step == SQLITE_ROW || step == SQLITE_DONE)
        return true;
    // The engine's words for the failed step, which the reset keeps.
    sqlite3_reset(st);
    engineWords();
    return false;
}

bool sqliteSelectsOnly(const Connection& connection, const QString& sql)
{
    sqlite3* db = handleOf(connection);
    if (!db)
        return false;
    // What a text compiles as (one SELECT, nothing after it) does not
    // depend on the database, only whether it compiles at all: a text
    // found so before is taken again without compiling it (one that does
    // not compile here fails when it runs).
    thread_local RecentAnswers<QString> selects;
    if (selects.find([&](const QString& kept) { return kept == sql; }))
        return true;
    // The first word, past blanks and comments: a query the engine reports
    // read-only may still be a PRAGMA that sets something, or BEGIN.
    qsizetype at = 0;
    while (at < sql.size()) {
        if (sql.at(at).isSpace()) {
            ++at;
        } else if (sql.mid(at, 2) == QLatin1String("--")) {
            const qsizetype line = sql.indexOf(u'\n', at);
            at = line < 0 ? sql.size() : line + 1;
        } else if (sql.mid(at, 2) == QLatin1String("/*")) {
            const qsizetype close = sql.indexOf(QLatin1String("*/"), at + 2);
            if (close < 0)
                return false;
            at = close + 2;
        } else {
            break;
        }
    }
    qsizetype end = at;
    while (end < sql.size() && sql.at(end).isLetter())
        ++end;
    const QStringView word = QStringView(sql).mid(at, end - at);
    if (word.compare(QLatin1String("select"), Qt::CaseInsensitive) != 0
        && word.compare(QLatin1String("with"), Qt::CaseInsensitive) != 0
        && word.compare(QLatin1String("values"), Qt::CaseInsensitive) != 0)
        return false;
    const QByteArray utf8 = sql.toUtf8();
    Statement st;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &st.st, &tail) != SQLITE_OK || !st.st)
        return false;
    const char* const last = utf8.constData() + utf8.size();
    const bool alone = std::all_of(tail ? tail : last, last, [](char c) { return QChar::isSpace(uchar(c)); });
    if (!alone || !sqlite3_stmt_readonly(st.st) || sqlite3_stmt_isexplain(st.st) || sqlite3_column_count(st.st) == 0)
        return false;
    selects.keep(sql);
    return true;
}

bool sqliteRunScript(const Connection& connection, const QByteArray& script, int* statements, QString* error,
                     QString* failed)
{
    if (statements)
        *statements = 0;
    sqlite3* db = handleOf(connection);
    if (!db)
        return false;
    const char* at = script.constData();
    const char* const end = at + script.size();
    while (at < end) {
        sqlite3_stmt* st = nullptr;
        const char* start = at;
        const char* tail = nullptr;
        // The length given counts the ending NUL the array keeps: the
        // engine then reads the text in place instead of copying the rest
        // of the script for each statement.
        int rc = sqlite3_prepare_v2(db, start, int(end - start) + 1, &st, &tail);
        at = tail && tail > start ? tail : end;
        if (rc == SQLITE_OK && !st)
            continue; // blanks or comments only
        if (rc == SQLITE_OK) {
            while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            }
            if (rc == SQLITE_DONE)
                rc = SQLITE_OK;
        }
        if (rc != SQLITE_OK) {
            if (error)
                *error = QString::fromUtf8(sqlite3_errmsg(db));
            if (failed)
                *failed = QString::fromUtf8(start, at - start).trimmed();
            sqlite3_finalize(st);
            return false;
        }
        sqlite3_finalize(st);
        if (statements)
            ++*statements;
    }
    return true;
}

bool sqliteInsertTexts(const QSqlDatabase& db, const QString& sql, qsizetype rows, int columns,
                       const std::function<QString(qsizetype row, int column)>& text)
{
    sqlite3* handle = handleOf(db);
    if (!handle)
        return false;
    sqlite3_stmt* st = nullptr;
    const QByteArray statement = sql.toUtf8();
    if (sqlite3_prepare_v2(handle, statement.constData(), int(statement.size()), &st, nullptr) != SQLITE_OK || !st) {
        sqlite3_finalize(st);
        return false;
    }
    bool ok = sqlite3_bind_parameter_count(st) == columns;
    for (qsizetype row = 0; ok && row < rows; ++row) {
        for (int c = 0; ok && c < columns; ++c) {
            const QString value = text(row, c);
            ok = value.isNull() ? sqlite3_bind_null(st, c + 1) == SQLITE_OK : bindText(st, c + 1, value);
        }
        ok = ok && sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    return ok;
}

std::unique_ptr<SQLiteRowWriter> SQLiteRowWriter::prepare(const QSqlDatabase& db, const QString& table, int columns,
                                                          QString* error)
{
    if (error)
        error->clear();
    sqlite3* handle = handleOf(db);
    if (!handle)
        return nullptr;
    // As many rows a statement as keep it within the 999 parameters every
    // build of the engine takes (one row of more columns goes alone).
    constexpr int kParameters = 999, kRows = 32;
    const int rows = std::clamp(kParameters / std::max(columns, 1), 1, kRows);
    std::unique_ptr<SQLiteRowWriter> writer(new SQLiteRowWriter(handle, table, columns, rows));
    writer->m_full = writer->prepareRows(rows, error);
    if (!writer->m_full)
        return nullptr;
    return writer;
}

SQLiteRowWriter::SQLiteRowWriter(sqlite3* db, QString table, int columns, int rowsPerStatement)
    : m_db(db), m_table(std::move(table)), m_columns(columns), m_rowsPerStatement(rowsPerStatement),
      m_values(size_t(columns) * size_t(rowsPerStatement))
{
}

SQLiteRowWriter::~SQLiteRowWriter() { sqlite3_finalize(m_full); }

sqlite3_stmt* SQLiteRowWriter::prepareRows(int rows, QString* error) const
{
    QString row = QStringLiteral("(");
    for (int c = 0; c < m_columns; ++c)
        row += c ? QStringLiteral(", ?") : QStringLiteral("?");
    row += u')';
    QString sql = QStringLiteral("INSERT INTO ") + m_table + QStringLiteral(" VALUES ");
    for (int r = 0; r < rows; ++r)
        sql += r ? QStringLiteral(", ") + row : row;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare16_v2(m_db, sql.utf16(), int(sql.size() * sizeof(QChar)), &st, nullptr) != SQLITE_OK || !st) {
        if (error)
            *error = QString::fromUtf8(sqlite3_errmsg(m_db));
        sqlite3_finalize(st);
        return nullptr;
    }
    return st;
}

void SQLiteRowWriter::setText(int at, QStringView text)
{
    Value& v = value(at);
    v.kind = Value::Text;
    const qsizetype room = m_encoder.requiredSpace(text.size());
    if (v.text.size() < size_t(room))
        v.text.resize(size_t(room));
    // A text of ASCII characters alone, most of what a file holds, is its
    // UTF-8 already once narrowed: no encoder's work per text.
    const char16_t* chars = text.utf16();
    const qsizetype n = text.size();
    char16_t all = 0;
    for (qsizetype i = 0; i < n; ++i)
        all |= chars[i];
    if (all < 0x80) {
        std::copy_n(chars, n, v.text.data());
        v.size = size_t(n);
    } else {
        v.size = size_t(m_encoder.appendToBuffer(v.text.data(), text) - v.text.data());
    }
}

void SQLiteRowWriter::setUtf8(int at, std::string_view utf8)
{
    Value& v = value(at);
    v.kind = Value::Text;
    if (v.text.size() < utf8.size())
        v.text.resize(utf8.size());
    std::copy_n(utf8.data(), utf8.size(), v.text.data());
    v.size = utf8.size();
}

void SQLiteRowWriter::setNull(int at) { value(at).kind = Value::Null; }

void SQLiteRowWriter::setInteger(int at, qint64 integer)
{
    Value& v = value(at);
    v.kind = Value::Integer;
    v.integer = integer;
}

void SQLiteRowWriter::setDouble(int at, double real)
{
    Value& v = value(at);
    v.kind = Value::Double;
    v.real = real;
}

void SQLiteRowWriter::setValue(int at, const QVariant& v)
{
    // NULL where the Qt driver binds NULL: a null value, a null text or
    // byte array. A text, a whole number and a double, the most of what a
    // file holds, are told by their type first: none of them is null but
    // a null text.
    const int type = v.typeId();
    if (type == QMetaType::QString) {
        const QString& text = *static_cast<const QString*>(v.constData());
        if (text.isNull())
            setNull(at);
        else
            setText(at, text);
    } else if (type == QMetaType::LongLong) {
        setInteger(at, *static_cast<const qlonglong*>(v.constData()));
    } else if (type == QMetaType::Double) {
        setDouble(at, *static_cast<const double*>(v.constData()));
    } else if (v.isNull() || rt::isNull(v) || rt::isEmpty(v)
               || (type == QMetaType::QByteArray && static_cast<const QByteArray*>(v.constData())->isNull())) {
        setNull(at);
    } else {
        Value& kept = value(at);
        kept.kind = Value::Other;
        kept.other = v;
    }
}

bool SQLiteRowWriter::write(const QVariantList& row, QString* error)
{
    for (int i = 0; i < m_columns; ++i) {
        if (i < row.size())
            setValue(i, row.at(i));
        else
            setNull(i);
    }
    return endRow(error);
}

bool SQLiteRowWriter::endRow(QString* error)
{
    if (++m_pending < m_rowsPerStatement)
        return true;
    return writePending(m_full, error);
}

bool SQLiteRowWriter::finish(QString* error)
{
    if (m_pending == 0)
        return true;
    sqlite3_stmt* st = prepareRows(m_pending, error);
    const bool ok = st && writePending(st, error);
    sqlite3_finalize(st);
    return ok;
}

bool SQLiteRowWriter::writePending(sqlite3_stmt* st, QString* error)
{
    bool ok = true;
    const int n = m_pending * m_columns;
    for (int i = 0; ok && i < n; ++i) {
        Value& v = m_values[size_t(i)];
        switch (v.kind) {
        case Value::Null: ok = sqlite3_bind_null(st, i + 1) == SQLITE_OK; break;
        case Value::Integer: ok = sqlite3_bind_int64(st, i + 1, v.integer) == SQLITE_OK; break;
        case Value::Double: ok = sqlite3_bind_double(st, i + 1, v.real) == SQLITE_OK; break;
        // The text's bytes stay in the writer's buffer until the row is
        // written: the engine takes them without a copy of its own.
        case Value::Text: ok = sqlite3_bind_text(st, i + 1, v.text.data(), int(v.size), SQLITE_STATIC) == SQLITE_OK; break;
        case Value::Other:
            ok = bind(st, i + 1, v.other);
            v.other = QVariant();
            break;
        }
    }
    ok = ok && sqlite3_step(st) == SQLITE_DONE;
    if (!ok && error)
        *error = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_reset(st);
    m_pending = 0;
    return ok;
}

bool sqliteIntegerColumn(const Connection& connection, const QString& sql, const QVariantList& parameters,
                         std::vector<qlonglong>& out)
{
    out.clear();
    sqlite3_stmt* st = preparedWith(connection, sql, parameters);
    if (!st)
        return false;
    bool ok = sqlite3_column_count(st) == 1;
    int step = SQLITE_ROW;
    while (ok && (step = sqlite3_step(st)) == SQLITE_ROW) {
        if (sqlite3_column_type(st, 0) != SQLITE_INTEGER) {
            ok = false;
            break;
        }
        out.push_back(sqlite3_column_int64(st, 0));
    }
    ok = ok && step == SQLITE_DONE;
    sqlite3_finalize(st);
    if (!ok)
        out.clear();
    return ok;
}

bool sqliteStridedKeys(const Connection& connection, const QString& first, const QString& next,
                       const QVariantList& parameters, int every, QList<QVariant>& out, int most, bool* done)
{
    if (done)
        *done = false;
    if (every < 1) {
        out.clear();
        return false;
    }
    // One read of the file for the whole walk: each step's statement is
    // reset before the next, and outside a read of its own the engine
    // would let its lock go and take it again at every step.
    const SQLiteOpeningRead reading(connection);
    int added = 0;
    if (out.isEmpty()) {
        sqlite3_stmt* st = preparedWith(connection, first, parameters);
        if (!st)
            return false;
        const int step = sqlite3_step(st);
        if (step == SQLITE_ROW)
            out.append(read(st, 0));
        sqlite3_finalize(st);
        if (step != SQLITE_ROW) {
            out.clear();
            if (done)
                *done = step == SQLITE_DONE;
            return step == SQLITE_DONE;
        }
        ++added;
    }
    if (most >= 0 && added >= most)
        return true;
    sqlite3_stmt* st = preparedWith(connection, next, parameters + QVariantList{out.last(), every});
    if (!st) {
        out.clear();
        return false;
    }
    const int keyAt = int(parameters.size()) + 1;
    int step = SQLITE_ROW;
    while ((most < 0 || added < most) && (step = sqlite3_step(st)) == SQLITE_ROW) {
        out.append(read(st, 0));
        ++added;
        sqlite3_reset(st);
        if (!bind(st, keyAt, out.last())) {
            step = SQLITE_ERROR;
            break;
        }
    }
    sqlite3_finalize(st);
    if (step == SQLITE_ROW)
        // As many keys as asked: the walk goes on from the last.
        return true;
    if (step != SQLITE_DONE) {
        out.clear();
        return false;
    }
    if (done)
        *done = true;
    return true;
}

namespace {

constexpr char kFoldCollation[] = "QUILLORY_CASE_FOLD";

int foldCompare(void*, int n1, const void* p1, int n2, const void* p2)
{
    const auto* a = static_cast<const unsigned char*>(p1);
    const auto* b = static_cast<const unsigned char*>(p2);
    const int n = std::min(n1, n2);
    for (int i = 0; i < n; ++i) {
        unsigned ca = a[i], cb = b[i];
        if ((ca | cb) & 0x80) {
            // A character outside ASCII: Qt's own comparison of the texts.
            const int c = QString::fromUtf8(reinterpret_cast<const char*>(a), n1)
                              .compare(QString::fromUtf8(reinterpret_cast<const char*>(b), n2), Qt::CaseInsensitive);
            return c < 0 ? -1 : c > 0 ? 1 : 0;
        }
        if (ca - 'A' < 26)
            ca += 'a' - 'A';
        if (cb - 'A' < 26)
            cb += 'a' - 'A';
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (n1 == n2)
        return 0;
    // The longer text's rest may hold characters outside ASCII too; only
    // the order is left to decide, and the shorter text comes first.
    return n1 < n2 ? -1 : 1;
}

// The query's statement, or null when it is not one of SQLite.
sqlite3_stmt* statementOf(const QSqlQuery& query)
{
    const QSqlResult* result = query.result();
    const QVariant v = result ? result->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3_stmt*") != 0)
        return nullptr;
    return *static_cast<sqlite3_stmt* const*>(v.constData());
}

QStringList eachColumn(const QSqlQuery& query, const char* (*read)(sqlite3_stmt*, int))
{
    QStringList out;
    sqlite3_stmt* st = statementOf(query);
    if (!st)
        return out;
    const int n = sqlite3_column_count(st);
    for (int i = 0; i < n; ++i)
        out << QString::fromUtf8(read(st, i));
    return out;
}

} // namespace

QString sqliteCaseFoldingCollation(const Connection& connection)
{
    sqlite3* db = handleOf(connection);
    if (!db)
        return QString();
    // A statement naming the collation prepares only where it is known.
    const std::string probe = std::string("SELECT 1 WHERE '' = '' COLLATE ") + kFoldCollation;
    sqlite3_stmt* st = nullptr;
    const bool known = sqlite3_prepare_v2(db, probe.c_str(), -1, &st, nullptr) == SQLITE_OK;
    sqlite3_finalize(st);
    if (!known && sqlite3_create_collation_v2(db, kFoldCollation, SQLITE_UTF8, nullptr, &foldCompare, nullptr) !=
                      SQLITE_OK)
        return QString();
    return QString::fromLatin1(kFoldCollation);
}

bool sqliteSamePlan(const Connection& connection, const QString& first, const QString& second)
{
    sqlite3* db = handleOf(connection);
    QStringList a, b;
    return db && planOf(db, first, a) && planOf(db, second, b) && !a.isEmpty() && a == b;
}

namespace {

const QString& busyTimeoutPragma()
{
    static const QString text = QStringLiteral("PRAGMA busy_timeout");
    return text;
}

const QString& schemaVersionPragma()
{
    static const QString text = QStringLiteral("PRAGMA schema_version");
    return text;
}

// The connection's kept statement of that text, else one compiled now;
// null when it cannot be compiled.
sqlite3_stmt* keptOrCompiled(const Connection& connection, sqlite3* db, const QString& sql)
{
    sqlite3_stmt* st = connection.takeStatement(sql);
    if (st && sqlite3_db_handle(st) != db) {
        sqlite3_finalize(st);
        st = nullptr;
    }
    if (!st && (sqlite3_prepare16_v2(db, sql.utf16(), int(sql.size() * sizeof(QChar)), &st, nullptr) != SQLITE_OK || !st)) {
        sqlite3_finalize(st);
        st = nullptr;
    }
    return st;
}

// A statement of those texts back to the connection, reset.
void giveBack(const Connection& connection, const QString& sql, sqlite3_stmt* st)
{
    if (!st)
        return;
    if (sqlite3_reset(st) == SQLITE_OK)
        connection.keepStatement(sql, st);
    else
        sqlite3_finalize(st);
}

// The connection's wait for another's lock, in milliseconds.
int busyTimeout(const Connection& connection, sqlite3* db)
{
    int waits = 0;
    if (sqlite3_stmt* timeout = keptOrCompiled(connection, db, busyTimeoutPragma())) {
        if (sqlite3_step(timeout) == SQLITE_ROW)
            waits = sqlite3_column_int(timeout, 0);
        giveBack(connection, busyTimeoutPragma(), timeout);
    }
    return waits;
}

} // namespace

bool sqliteSetCacheSize(const Connection& connection, int kibibytes)
{
    sqlite3* db = handleOf(connection);
    if (!db)
        return false;
    // Every open of a table's records sets the size: the statement that
    // set it last is kept by the connection, and the size it set is not
    // set again (the engine compiles such a statement anew at each run).
    // Nothing else sets the size; the kept statements go with the
    // connection, and when another connection changes the schema, after
    // which the size is set again.
    static const QString kept = QStringLiteral("/* the cache size set last */ PRAGMA cache_size");
    const QString sql = QStringLiteral("PRAGMA cache_size = -%1").arg(kibibytes);
    sqlite3_stmt* st = connection.takeStatement(kept);
    if (st && sqlite3_db_handle(st) == db && QString::fromUtf8(sqlite3_sql(st)) == sql) {
        connection.keepStatement(kept, st);
        return true;
    }
    sqlite3_finalize(st);
    st = nullptr;
    if (sqlite3_prepare16_v2(db, sql.utf16(), int(sql.size() * sizeof(QChar)), &st, nullptr) != SQLITE_OK || !st) {
        sqlite3_finalize(st);
        return false;
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(st)) == SQLITE_ROW) {
    }
    if (step != SQLITE_DONE) {
        sqlite3_finalize(st);
        return false;
    }
    giveBack(connection, kept, st);
    return true;
}

std::optional<std::pair<qlonglong, qlonglong>> sqliteChangeMark(const Connection& connection)
{
    sqlite3* db = handleOf(connection);
    if (!db)
        return std::nullopt;
    // The engine reads the version as the statement runs: the statement
    // is kept for the next look.
    static const QString sql = QStringLiteral("PRAGMA data_version");
    sqlite3_stmt* st = keptOrCompiled(connection, db, sql);
    if (!st)
        return std::nullopt;
    std::optional<std::pair<qlonglong, qlonglong>> mark;
    if (sqlite3_step(st) == SQLITE_ROW)
        mark = std::pair<qlonglong, qlonglong>(sqlite3_column_int64(st, 0), sqlite3_total_changes64(db));
    giveBack(connection, sql, st);
    return mark;
}

namespace {

// The opening reads held on this thread (SQLiteOpeningRead), each with the
// schema's version it began at while that still stands.
struct OpeningRead {
    const Connection* connection = nullptr;
    std::optional<qlonglong> version;
};
thread_local std::vector<OpeningRead> t_openingReads;

OpeningRead* openingReadOf(const Connection& connection)
{
    for (OpeningRead& r : t_openingReads)
        if (r.connection == &connection)
            return &r;
    return nullptr;
}

} // namespace

std::optional<qlonglong> sqliteSchemaVersion(const Connection& connection, SQLiteHeldRead* held)
{
    sqlite3* db = handleOf(connection);
    if (!db)
        return std::nullopt;
    // Inside an opening read the file stays as it was when it began.
    if (const OpeningRead* opening = openingReadOf(connection); opening && opening->version)
        return opening->version;
    sqlite3_stmt* st = keptOrCompiled(connection, db, schemaVersionPragma());
    if (held) {
        int step = st ? sqlite3_step(st) : SQLITE_ERROR;
        if (step == SQLITE_ROW) {
            held->statement = st;
            return sqlite3_column_int64(st, 0);
        }
        if ((step & 0xFF) == SQLITE_BUSY) {
            held->waits = busyTimeout(connection, db);
            sqlite3_busy_timeout(db, 0);
        }
        giveBack(connection, schemaVersionPragma(), st);
        return std::nullopt;
    }
    // Asked without waiting on another connection's lock: a file another
    // desk holds is told by the statement the caller runs next, after the
    // connection's own wait, as it would be without this.
    const int waits = busyTimeout(connection, db);
    sqlite3_busy_timeout(db, 0);
    std::optional<qlonglong> version;
    if (st && sqlite3_step(st) == SQLITE_ROW)
        version = sqlite3_column_int64(st, 0);
    sqlite3_busy_timeout(db, waits);
    giveBack(connection, schemaVersionPragma(), st);
    return version;
}

void sqliteLetReadGo(const Connection& connection, SQLiteHeldRead& held)
{
    giveBack(connection, schemaVersionPragma(), std::exchange(held.statement, nullptr));
    if (held.waits >= 0)
        if (sqlite3* db = handleOf(connection))
            sqlite3_busy_timeout(db, held.waits);
    held.waits = -1;
}

namespace {

const QString& heldReadPragma()
{
    static const QString text = QStringLiteral("PRAGMA main.schema_version");
    return text;
}

const QString& journalModePragma()
{
    static const QString text = QStringLiteral("PRAGMA main.journal_mode");
    return text;
}

} // namespace

sqlite3_stmt* sqliteBeginHeldRead(const Connection& connection, bool* writeAheadLog)
{
    sqlite3* db = handleOf(connection);
    if (!db || !sqlite3_get_autocommit(db))
        return nullptr;
    sqlite3_stmt* st = keptOrCompiled(connection, db, heldReadPragma());
    if (!st)
        return nullptr;
    // Begun without waiting on another connection's lock: the statement
    // run next waits for it, as it would without this.
    const int waits = busyTimeout(connection, db);
    sqlite3_busy_timeout(db, 0);
    const int step = sqlite3_step(st);
    sqlite3_busy_timeout(db, waits);
    if (step == SQLITE_ROW) {
        // A file with a write-ahead log lets another connection write while
        // the read is held, and the read would go on seeing the file as it
        // was when it began: there each statement reads as it always did.
        bool logged = false;
        if (sqlite3_stmt* mode = keptOrCompiled(connection, db, journalModePragma())) {
            logged = sqlite3_step(mode) == SQLITE_ROW
                     && QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0))).toLower() == "wal";
            giveBack(connection, journalModePragma(), mode);
        }
        if (writeAheadLog)
            *writeAheadLog = logged;
        if (!logged)
            return st;
    }
    giveBack(connection, heldReadPragma(), st);
    return nullptr;
}

void sqliteEndHeldRead(const Connection& connection, sqlite3_stmt* statement)
{
    giveBack(connection, heldReadPragma(), statement);
}

SQLiteOpeningRead::SQLiteOpeningRead(const Connection& connection) : m_connection(connection)
{
    if (connection.driver() != Driver::SQLite || openingReadOf(connection))
        return;
    m_statement = sqliteBeginHeldRead(connection);
    // The held read's statement reads the schema's version.
    if (m_statement)
        t_openingReads.push_back({&connection, sqlite3_column_int64(m_statement, 0)});
}

SQLiteOpeningRead::~SQLiteOpeningRead()
{
    if (!m_statement)
        return;
    std::erase_if(t_openingReads, [&](const OpeningRead& r) { return r.connection == &m_connection; });
    sqliteEndHeldRead(m_connection, m_statement);
}

void sqliteSchemaMayChange(const Connection& connection)
{
    if (OpeningRead* opening = openingReadOf(connection))
        opening->version.reset();
}

void sqliteReadSchema(const Connection& connection)
{
    sqlite3* db = handleOf(connection);
    Statement st;
    if (db && prepare(db, QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1"), st))
        sqlite3_step(st.st);
}

void sqlitePlanWithValuesOnlyOverIndexes(const Connection& connection)
{
    sqlite3* db = handleOf(connection);
    if (!db)
        return;
    // Looked at without waiting on another connection's lock, also while
    // the statement is compiled (which reads the schema): a schema that
    // cannot be read now is taken to have indexes, as the engine plans by
    // default, and the caller's own wait then meets the lock as before.
    const int waits = busyTimeout(connection, db);
    sqlite3_busy_timeout(db, 0);
    Statement st;
    const bool withoutValues
        = prepare(db, QStringLiteral("SELECT 1 FROM main.sqlite_master WHERE type = 'index' OR sql LIKE "
                                     "'%without%rowid%' UNION ALL SELECT 1 FROM temp.sqlite_master WHERE "
                                     "type = 'index' OR sql LIKE '%without%rowid%' LIMIT 1"),
                  st)
        && sqlite3_step(st.st) == SQLITE_DONE;
    sqlite3_busy_timeout(db, waits);
    // The engine compiles its statements again once the setting changes.
    int now = -1;
    if (sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_QPSG, -1, &now) == SQLITE_OK && now != int(withoutValues))
        sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_QPSG, int(withoutValues), nullptr);
}

bool sqliteRecoverJournal(const QString& path)
{
    const QFileInfo journal(path + QStringLiteral("-journal"));
    if (!journal.isFile() || journal.size() == 0)
        return true;
    // A journal another connection is writing is not left over: the read
    // below then waits for that write, like any reader, and rolls nothing
    // back. A read through a connection that may write rolls a left-over
    // journal back before it reads.
    sqlite3* db = nullptr;
    const auto closeDb = qScopeGuard([&] { sqlite3_close_v2(db); });
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db, 30000);
    Statement st;
    if (!prepare(db, QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1"), st))
        return false;
    const int rc = sqlite3_step(st.st);
    return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

QStringList sqliteDeclaredTypes(const QSqlQuery& query) { return eachColumn(query, &sqlite3_column_decltype); }

QStringList sqliteColumnNames(const QSqlQuery& query) { return eachColumn(query, &sqlite3_column_name); }

bool sqliteTransactionOpen(const QSqlDatabase& db)
{
    sqlite3* handle = handleOf(db);
    return handle && sqlite3_get_autocommit(handle) == 0;
}

QString sqliteSystemError(const QSqlDatabase& db)
{
    sqlite3* handle = handleOf(db);
    const int code = handle ? sqlite3_system_errno(handle) : 0;
    // In English whatever the user's locale: the texts shown are matched
    // against these words.
    switch (code) {
    case 0:
        return QString();
    case ENOSPC:
        return QStringLiteral("No space left on device");
    case EFBIG:
        return QStringLiteral("File too large");
    case EDQUOT:
        return QStringLiteral("Disk quota exceeded");
    default:
        return QStringLiteral("system error %1").arg(code);
    }
}

QString sqliteExtendedError(const QSqlDatabase& db)
{
    sqlite3* handle = handleOf(db);
    if (handle && sqlite3_extended_errcode(handle) == SQLITE_READONLY_DBMOVED)
        return QStringLiteral("database file moved or deleted");
    return QString();
}

} // namespace ado

namespace ado {

namespace {

bool execute(sqlite3* db, const QString& sql, const QVariantList& parameters = {})
{
    Statement st;
    if (!prepare(db, sql, st) || sqlite3_bind_parameter_count(st.st) != parameters.size())
        return false;
    for (int i = 0; i < parameters.size(); ++i)
        if (!bind(st.st, i + 1, parameters[i]))
            return false;
    // A pragma answers with a row.
    int step;
    while ((step = sqlite3_step(st.st)) == SQLITE_ROW) {
    }
    return step == SQLITE_DONE;
}

// The values of a query on the store, row after row.
bool queryStore(sqlite3* db, const QString& sql, const QVariantList& parameters, QList<QVariant>& out)
{
    Statement st;
    if (!db || !prepare(db, sql, st) || sqlite3_bind_parameter_count(st.st) != parameters.size())
        return false;
    for (int i = 0; i < parameters.size(); ++i)
        if (!bind(st.st, i + 1, parameters[i]))
            return false;
    const int columns = sqlite3_column_count(st.st);
    int step;
    while ((step = sqlite3_step(st.st)) == SQLITE_ROW)
        for (int c = 0; c < columns; ++c)
            out.append(read(st.st, c));
    return step == SQLITE_DONE;
}

// The store's columns: the key's, then the values'. Declared, a key's
// column holds no NULL: a key that does names no row, and fails the write.
QString storeColumns(int width, int values = 0, bool declared = false)
{
    QStringList names;
    for (int k = 0; k < width; ++k)
        names << (declared ? QStringLiteral("k%1 NOT NULL") : QStringLiteral("k%1")).arg(k);
    for (int v = 0; v < values; ++v)
        names << QStringLiteral("v%1").arg(v);
    return names.join(u',');
}

// The source's data version on the store's connection: it changes when
// any other connection commits a change to the file.
bool sourceVersion(sqlite3* db, qlonglong& version)
{
    QList<QVariant> found;
    if (!queryStore(db, QStringLiteral("PRAGMA quillory_source.data_version"), {}, found) || found.size() != 1)
        return false;
    version = found.first().toLongLong();
    return true;
}

} // namespace

struct SQLiteKeyStore::Writer {
    std::mutex lock;
    std::condition_variable changed;
    // Lists of whole-number keys, written by the writer as JSON arrays.
    std::deque<std::vector<qint64>> lists;
    bool busy = false;
    bool failed = false;
    bool stop = false;
    std::thread thread;
};

// A walk's rows as the engine gave them, written one after the other
// into an unnamed temporary file as a batch encodes them
// (SQLiteRows::encode). The place of every kBlock'th row is kept, so that
// a range is read from the block it starts in.
struct SQLiteKeyStore::Spill {
    static constexpr int kBlock = 64;
    std::FILE* file = nullptr;
    int columns = 0;
    int rows = 0;
    qint64 size = 0;
    std::vector<qint64> blocks;
    std::string pending;
    ~Spill()
    {
        if (file)
            std::fclose(file);
    }
    bool flush()
    {
        if (!pending.empty() && std::fwrite(pending.data(), 1, pending.size(), file) != pending.size())
            return false;
        size += qint64(pending.size());
        pending.clear();
        return true;
    }
    // The current row of st as the spill's next row.
    void add(sqlite3_stmt* st)
    {
        if (rows % kBlock == 0)
            blocks.push_back(size + qint64(pending.size()));
        for (int c = 0; c < columns; ++c)
            SQLiteRows::encode(pending, st, c);
        ++rows;
    }
    // The rows [from, to), read from the block the first is in; null when
    // they cannot be read.
    std::shared_ptr<SQLiteRows> read(int from, int to) const
    {
        if (from < 0 || to > rows || from >= to)
            return nullptr;
        const size_t first = size_t(from / kBlock), last = size_t((to - 1) / kBlock) + 1;
        const qint64 start = blocks[first];
        const qint64 end = last < blocks.size() ? blocks[last] : size;
        QByteArray bytes(end - start, Qt::Uninitialized);
        if (std::fseek(file, long(start), SEEK_SET) != 0
            || std::fread(bytes.data(), 1, size_t(bytes.size()), file) != size_t(bytes.size()))
            return nullptr;
        return SQLiteRows::decode(std::move(bytes), from - int(first) * kBlock, to - from, columns);
    }
};

// Whole-number keys in place order, eight bytes each, written one after
// the other into an unnamed temporary file.
struct SQLiteKeyStore::KeyFile {
    std::FILE* file = nullptr;
    int count = 0;
    ~KeyFile()
    {
        if (file)
            std::fclose(file);
    }
    bool append(const std::vector<qint64>& keys)
    {
        if (!keys.empty() && std::fwrite(keys.data(), sizeof(qint64), keys.size(), file) != keys.size())
            return false;
        count += int(keys.size());
        return true;
    }
    // The keys at the places [from, to) into out.
    bool read(int from, int to, qint64* out) const
    {
        return from >= 0 && to <= count && from <= to
            && std::fseek(file, long(from) * long(sizeof(qint64)), SEEK_SET) == 0
            && std::fread(out, sizeof(qint64), size_t(to - from), file) == size_t(to - from);
    }
};

struct SQLiteKeyStore::Hold {
    std::mutex lock;
    std::condition_variable ended;
    std::atomic<int> holds{0};
};

SQLiteKeyStore::SQLiteKeyStore() : m_hold(std::make_unique<Hold>()) {}

void SQLiteKeyStore::cancel()
{
    std::lock_guard<std::mutex> guard(m_hold->lock);
    m_cancelled = true;
    m_hold->ended.notify_all();
}

SQLiteKeyStore::Paused::Paused(SQLiteKeyStore* store) : m_store(store)
{
    if (m_store)
        ++m_store->m_hold->holds;
}

SQLiteKeyStore::Paused::~Paused()
{
    if (!m_store)
        return;
    std::lock_guard<std::mutex> guard(m_store->m_hold->lock);
    if (--m_store->m_hold->holds == 0)
        m_store->m_hold->ended.notify_all();
}

bool SQLiteKeyStore::goOn()
{
    if (m_hold->holds.load(std::memory_order_relaxed) > 0) {
        std::unique_lock<std::mutex> guard(m_hold->lock);
        m_hold->ended.wait(guard, [this] { return m_hold->holds == 0 || m_cancelled; });
    }
    return !m_cancelled;
}

SQLiteKeyStore::~SQLiteKeyStore() { close(); }

bool SQLiteKeyStore::settle() const
{
    if (!m_writer)
        return true;
    std::unique_lock<std::mutex> hold(m_writer->lock);
    m_writer->changed.wait(hold, [this] { return m_writer->lists.empty() && !m_writer->busy; });
    return !m_writer->failed;
}

void SQLiteKeyStore::stopWriter()
{
    if (!m_writer)
        return;
    {
        const std::lock_guard<std::mutex> hold(m_writer->lock);
        m_writer->stop = true;
    }
    m_writer->changed.notify_all();
    m_writer->thread.join();
    m_writer.reset();
}

void SQLiteKeyStore::dropRowStatements()
{
    for (sqlite3_stmt** st : {&m_rows, &m_keptRows, &m_versionRead}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
}

void SQLiteKeyStore::close()
{
    stopWriter();
    m_spill.reset();
    m_keyFile.reset();
    dropRowStatements();
    for (sqlite3_stmt** st : {&m_keptRead, &m_append, &m_appendList}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    m_keptTypes.clear();
    m_rowWidth = 0;
    m_values = 0;
    m_rowsRefused = false;
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_count = 0;
}

bool SQLiteKeyStore::create(int width, int values)
{
    close();
    if (width < 1)
        return false;
    m_width = width;
    m_values = values;
    // A private temporary database: SQLite makes its file itself (created
    // anew, readable by this user alone, unlinked at once), so no name in
    // the shared temporary folder can be taken over and nothing is left
    // behind by a program that ends without closing it. Its pages stay in
    // a small cache and spill to the file, so memory does not grow with it.
    // Used by one thread at a time, the recordset's: no mutex around each
    // call.
    bool ok = sqlite3_open_v2("", &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr)
        == SQLITE_OK;
    // Nothing here outlives the object: no journal, no waiting for the
    // disk; the sorter's runs go to temporary files.
    if (ok) {
        sqlite3_busy_timeout(m_db, 30000);
        // A write cancelled from another thread stops at the engine's next
        // look; one held (Paused) waits there.
        sqlite3_progress_handler(
            m_db, 10000, [](void* store) { return static_cast<SQLiteKeyStore*>(store)->goOn() ? 0 : 1; }, this);
        ok = execute(m_db, QStringLiteral("PRAGMA main.journal_mode = OFF")) && execute(m_db, QStringLiteral("PRAGMA synchronous = OFF"))
            && execute(m_db, QStringLiteral("PRAGMA temp_store = FILE"))
            && execute(m_db, QStringLiteral("CREATE TABLE quillory_keys (%1)").arg(storeColumns(width, values, true)));
    }
    if (!ok)
        close();
    return ok;
}

QString SQLiteKeyStore::fileOf(const Connection& connection)
{
    sqlite3* source = handleOf(connection);
    const char* file = source ? sqlite3_db_filename(source, "main") : nullptr;
    return file ? QString::fromUtf8(file) : QString();
}

bool SQLiteKeyStore::write(const Connection& connection, const QString& sql, const QVariantList& parameters, int width,
                           int values)
{
    return writeFile(fileOf(connection), sql, parameters, width, values);
}

bool SQLiteKeyStore::writeFile(const QString& path, const QString& sql, const QVariantList& parameters, int width,
                               int values)
{
    close();
    if (path.isEmpty())
        return false;
    // A new store whose table holds `kept` values beside the keys. The
    // query's tables are found in the attached file (this file holds only
    // the keys' table); it stays attached for the rows read by place. The
    // version is read before the rows: a change committed after it, even
    // while they are written, makes the values written stale.
    const auto begin = [&](int kept) {
        bool ok = create(width, kept) && execute(m_db, QStringLiteral("ATTACH DATABASE ? AS quillory_source"), {path});
        if (ok && values > 0)
            ok = sourceVersion(m_db, m_version);
        if (!ok)
            close();
        return ok;
    };
    // A walk's rows are read once, in order, from the query itself: their
    // keys go into the table, their values into a file read back in place
    // order, rather than all of them into the table.
    if (values > 0 && width == 1) {
        if (!begin(0))
            return false;
        if (writeSpilled(path, sql, parameters, width, values))
            return true;
    }
    if (!begin(values))
        return false;
    const bool ok = execute(m_db, QStringLiteral("INSERT INTO quillory_keys (%1) %2").arg(storeColumns(width, values), sql),
                            parameters);
    m_count = ok ? int(sqlite3_changes(m_db)) : 0;
    if (!ok)
        close();
    return ok;
}

bool SQLiteKeyStore::writeSpilled(const QString& file, const QString& sql, const QVariantList& parameters, int width,
                                  int values)
{
    // The query runs on a connection of its own, whose sorter, like the
    // store's, keeps its runs in temporary files; the keys go into a file
    // of their own (KeyFile), the table taking them only if a read by key
    // needs them. The source is read, and so locked, only while this call
    // runs: the statement is done with before it returns.
    sqlite3* reader = nullptr;
    const auto closeReader = qScopeGuard([&] { sqlite3_close_v2(reader); });
    if (sqlite3_open_v2("", &reader, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(reader, 30000);
    Statement st;
    if (!execute(reader, QStringLiteral("PRAGMA temp_store = FILE"))
        || !execute(reader, QStringLiteral("ATTACH DATABASE ? AS quillory_source"), {file}) || !prepare(reader, sql, st)
        || sqlite3_column_count(st.st) != width + values || sqlite3_bind_parameter_count(st.st) != parameters.size())
        return false;
    for (int i = 0; i < parameters.size(); ++i)
        if (!bind(st.st, i + 1, parameters[i]))
            return false;
    auto spill = std::make_unique<Spill>();
    spill->columns = width + values;
    spill->file = std::tmpfile();
    auto keyFile = std::make_unique<KeyFile>();
    keyFile->file = std::tmpfile();
    if (!spill->file || !keyFile->file)
        return false;
    constexpr size_t kBatch = 8192;
    constexpr size_t kFlush = size_t(1) << 20;
    std::vector<qint64> keys;
    keys.reserve(kBatch);
    bool ok = true;
    int step;
    while (ok && (step = sqlite3_step(st.st)) == SQLITE_ROW) {
        // A key that is empty names no row, and one that is not a whole
        // number is left to the table's own write.
        if (sqlite3_column_type(st.st, 0) != SQLITE_INTEGER) {
            ok = false;
            break;
        }
        keys.push_back(sqlite3_column_int64(st.st, 0));
        spill->add(st.st);
        if (spill->pending.size() >= kFlush)
            ok = spill->flush();
        if (ok && keys.size() >= kBatch) {
            ok = keyFile->append(keys);
            keys.clear();
        }
    }
    ok = ok && step == SQLITE_DONE && spill->flush() && keyFile->append(keys) && keyFile->count == spill->rows;
    // The caller makes the store anew where this failed.
    if (!ok)
        return false;
    m_count = keyFile->count;
    m_spill = std::move(spill);
    m_keyFile = std::move(keyFile);
    return true;
}

namespace {

// A date (its day number), a time or a date with a time (their
// milliseconds) as the store keeps it, an integer.
QVariant keptForm(const QVariant& v, QMetaType type)
{
    switch (type.id()) {
    case QMetaType::QDate: return QVariant(qlonglong(v.toDate().toJulianDay()));
    case QMetaType::QTime: return QVariant(qlonglong(v.toTime().msecsSinceStartOfDay()));
    case QMetaType::QDateTime: return QVariant(qlonglong(v.toDateTime().toMSecsSinceEpoch()));
    default: return v;
    }
}

} // namespace

bool SQLiteKeyStore::keepsValuesOf(QMetaType type)
{
    switch (type.id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
    case QMetaType::QString:
    case QMetaType::QDate:
    case QMetaType::QTime:
    case QMetaType::QDateTime: return true;
    default: return false;
    }
}

bool SQLiteKeyStore::bindKept(sqlite3_stmt* insert, int at, const QVariant& value, int v)
{
    KeptType& kept = m_keptTypes[size_t(v)];
    if (!value.isValid() || value.isNull())
        return sqlite3_bind_null(insert, at) == SQLITE_OK;
    // The column's values are of the type its first value is of (the
    // driver may give a decimal as a text; a big whole number comes as a
    // signed one when negative, else as an unsigned one). A value the store
    // would not give back as it is (another type, a real that is not a
    // number, a date and time of another time spec than the column's
    // others) leaves only the keys kept.
    const int id = value.typeId();
    const bool whole = id == QMetaType::LongLong || id == QMetaType::ULongLong;
    if (!kept.known)
        kept = {whole ? QMetaType::fromType<qlonglong>() : value.metaType(), Qt::LocalTime, 0, false, true};
    bool keeping = kept.type.id() == QMetaType::LongLong
        ? whole && (id == QMetaType::LongLong) == (value.toLongLong() < 0)
        : id == kept.type.id() && keepsValuesOf(kept.type);
    switch (keeping ? id : QMetaType::UnknownType) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return sqlite3_bind_int64(insert, at, value.toLongLong()) == SQLITE_OK;
    case QMetaType::Bool: return sqlite3_bind_int64(insert, at, value.toBool() ? 1 : 0) == SQLITE_OK;
    case QMetaType::Double:
        if (std::isnan(value.toDouble()))
            break;
        return sqlite3_bind_double(insert, at, value.toDouble()) == SQLITE_OK;
    // In UTF-8, the store's own encoding, which the engine keeps as given.
    case QMetaType::QString: return bindText(insert, at, *static_cast<const QString*>(value.constData()));
    case QMetaType::QDateTime: {
        const QDateTime time = value.toDateTime();
        if (!kept.specKnown)
            kept = {kept.type, time.timeSpec(), time.offsetFromUtc(), true, true};
        if (!time.isValid() || (time.timeSpec() != Qt::LocalTime && time.timeSpec() != Qt::UTC)
            || time.timeSpec() != kept.spec)
            break;
        [[fallthrough]];
    }
    case QMetaType::QDate:
    case QMetaType::QTime: {
        const QVariant form = keptForm(value, kept.type);
        if (keptValue(form, v) != value)
            break;
        return sqlite3_bind_int64(insert, at, form.toLongLong()) == SQLITE_OK;
    }
    default: break;
    }
    m_keptTypes.clear();
    return sqlite3_bind_null(insert, at) == SQLITE_OK;
}

bool SQLiteKeyStore::writeRows(QSqlQuery& query, int width, int values, const QList<int>& keyAt)
{
    if (values == 0 && keyAt.isEmpty()) {
        // Only keys: appended a batch at a time, as a walk appends them.
        constexpr qsizetype kBatch = 5000;
        bool ok = beginKeys(width);
        QList<QVariant> keys;
        while (ok && query.next()) {
            for (int k = 0; k < width; ++k)
                keys.append(fromSqlValue(query.value(k)));
            if (keys.size() >= kBatch * width) {
                ok = appendKeys(keys);
                keys.clear();
            }
        }
        ok = ok && !query.lastError().isValid() && appendKeys(keys) && settle();
        query.finish();
        if (!ok)
            close();
        return ok;
    }
    if (!create(width, values))
        return false;
    const QSqlRecord record = query.record();
    const bool keysApart = keyAt.isEmpty();
    const int first = keysApart ? width : 0;
    m_keptTypes.clear();
    if (values > 0 && record.count() == first + values && (keysApart || keyAt.size() == width))
        for (int v = 0; v < values; ++v)
            m_keptTypes.push_back({record.field(first + v).metaType()});
    for (const KeptType& kept : m_keptTypes)
        if (!keepsValuesOf(kept.type))
            m_keptTypes.clear();
    QStringList marks;
    for (int k = 0; k < width + values; ++k)
        marks << QStringLiteral("?");
    Statement insert;
    bool ok = execute(m_db, QStringLiteral("BEGIN"))
        && prepare(m_db, QStringLiteral("INSERT INTO quillory_keys VALUES (%1)").arg(marks.join(u',')), insert);
    int count = 0;
    QList<QVariant> row(first + values);
    while (ok && query.next()) {
        for (int c = 0; c < row.size(); ++c)
            row[c] = query.value(c);
        for (int k = 0; ok && k < width; ++k)
            ok = bind(insert.st, k + 1, fromSqlValue(row.at(keysApart ? k : keyAt.at(k))));
        for (int v = 0; ok && v < values; ++v)
            ok = m_keptTypes.empty() ? sqlite3_bind_null(insert.st, width + v + 1) == SQLITE_OK
                                     : bindKept(insert.st, width + v + 1, row.at(first + v), v);
        ok = ok && sqlite3_step(insert.st) == SQLITE_DONE;
        sqlite3_reset(insert.st);
        ++count;
    }
    ok = ok && !query.lastError().isValid() && execute(m_db, QStringLiteral("COMMIT"));
    query.finish();
    m_count = ok ? count : 0;
    if (!ok)
        close();
    return ok;
}

bool SQLiteKeyStore::writeBatches(int width, const std::function<bool(QList<QVariant>&)>& batch)
{
    bool ok = beginKeys(width);
    QList<QVariant> given, keys;
    while (ok && goOn()) {
        given.clear();
        ok = batch(given);
        if (!ok || given.isEmpty())
            break;
        keys.clear();
        keys.reserve(given.size());
        for (const QVariant& v : std::as_const(given))
            keys.append(fromSqlValue(v));
        ok = appendKeys(keys);
    }
    ok = ok && !m_cancelled && settle();
    if (!ok)
        close();
    return ok;
}

bool SQLiteKeyStore::beginKeys(int width)
{
    Statement insert;
    if (!create(width, 0)
        || !prepare(m_db, QStringLiteral("INSERT INTO quillory_keys VALUES (?%1)").arg(QStringLiteral(",?").repeated(width - 1)),
                    insert)) {
        close();
        return false;
    }
    m_append = insert.st;
    insert.st = nullptr;
    return true;
}

bool SQLiteKeyStore::appendKeys(const QList<QVariant>& flat)
{
    if (!m_append || flat.size() % m_width != 0)
        return false;
    if (flat.isEmpty())
        return true;
    // Whole numbers of a key of one column go in as one list (a JSON
    // array) through one statement, rather than a statement a key, on the
    // writer's thread.
    // A BIGINT comes from the driver as an unsigned number where it is not
    // negative: stored as the signed one, as a key bound alone is.
    if (m_width == 1 && std::all_of(flat.cbegin(), flat.cend(), [](const QVariant& v) {
            const int id = v.typeId();
            return id == QMetaType::LongLong || id == QMetaType::Int || id == QMetaType::UInt
                || (id == QMetaType::ULongLong && v.toULongLong() <= quint64(std::numeric_limits<qint64>::max()));
        })) {
        std::vector<qint64> list;
        list.reserve(size_t(flat.size()));
        for (const QVariant& v : flat)
            list.push_back(v.toLongLong());
        return appendWholeKeys(std::move(list));
    }
    if (!settle())
        return false;
    bool ok = execute(m_db, QStringLiteral("BEGIN"));
    for (qsizetype at = 0; ok && at < flat.size(); at += m_width) {
        for (int k = 0; ok && k < m_width; ++k)
            ok = bind(m_append, k + 1, flat.at(at + k));
        ok = ok && sqlite3_step(m_append) == SQLITE_DONE;
        sqlite3_reset(m_append);
    }
    if (ok && execute(m_db, QStringLiteral("COMMIT"))) {
        m_count += int(flat.size() / m_width);
        return true;
    }
    execute(m_db, QStringLiteral("ROLLBACK"));
    return false;
}

bool SQLiteKeyStore::appendWholeKeys(std::vector<qint64> list)
{
    if (!m_db || m_width != 1)
        return false;
    const int added = int(list.size());
    if (!m_writer) {
        Statement st;
        if (!prepare(m_db, QStringLiteral("INSERT INTO quillory_keys SELECT value FROM json_each(?)"), st))
            return false;
        m_appendList = st.st;
        st.st = nullptr;
        m_writer = std::make_unique<Writer>();
        m_writer->thread = std::thread([this] {
            Writer& w = *m_writer;
            std::unique_lock<std::mutex> hold(w.lock);
            for (;;) {
                w.changed.wait(hold, [&] { return w.stop || !w.lists.empty(); });
                if (w.stop)
                    return;
                const std::vector<qint64> keys = std::move(w.lists.front());
                w.lists.pop_front();
                w.busy = true;
                hold.unlock();
                w.changed.notify_all();
                // The list's text, made here rather than on the reader's
                // thread.
                std::string text;
                text.reserve(keys.size() * 12 + 2);
                text += '[';
                char digits[24];
                for (size_t at = 0; at < keys.size(); ++at) {
                    if (at)
                        text += ',';
                    const auto end = std::to_chars(digits, digits + sizeof digits, keys[at]).ptr;
                    text.append(digits, end);
                }
                text += ']';
                const bool ok = sqlite3_bind_text(m_appendList, 1, text.data(), int(text.size()), SQLITE_STATIC) == SQLITE_OK
                    && sqlite3_step(m_appendList) == SQLITE_DONE && sqlite3_changes(m_db) == int(keys.size());
                sqlite3_reset(m_appendList);
                hold.lock();
                w.busy = false;
                w.failed = w.failed || !ok;
                w.changed.notify_all();
            }
        });
        // The store writes its keys beside the walk that reads the rows.
        rt::keepOffThisProcessor(m_writer->thread);
    }
    constexpr size_t kWaiting = 4;
    std::unique_lock<std::mutex> hold(m_writer->lock);
    m_writer->changed.wait(hold, [this] { return m_writer->lists.size() < kWaiting || m_writer->failed; });
    if (m_writer->failed)
        return false;
    m_writer->lists.push_back(std::move(list));
    hold.unlock();
    m_writer->changed.notify_all();
    m_count += added;
    return true;
}

QVariant SQLiteKeyStore::keptValue(const QVariant& stored, int v) const
{
    if (rt::isNull(stored) || !stored.isValid())
        return rt::Null();
    const KeptType& kept = m_keptTypes[size_t(v)];
    switch (kept.type.id()) {
    case QMetaType::Int: return QVariant(int(stored.toLongLong()));
    case QMetaType::LongLong: {
        const qlonglong n = stored.toLongLong();
        return n < 0 ? QVariant(n) : QVariant(qulonglong(n));
    }
    case QMetaType::Double: return QVariant(stored.toDouble());
    case QMetaType::Bool: return QVariant(stored.toLongLong() != 0);
    case QMetaType::QDate: return QVariant(QDate::fromJulianDay(stored.toLongLong()));
    case QMetaType::QTime: return QVariant(QTime::fromMSecsSinceStartOfDay(int(stored.toLongLong())));
    case QMetaType::QDateTime:
        return QVariant(QDateTime::fromMSecsSinceEpoch(stored.toLongLong(), kept.spec, kept.offset));
    default: return stored;
    }
}

bool SQLiteKeyStore::keptRows(int from, int to, QList<QVariant>& flat) const
{
    if (!settle())
        return false;
    flat.clear();
    if (m_keptTypes.empty())
        return false;
    if (to <= from)
        return true;
    const int values = int(m_keptTypes.size());
    if (!m_keptRead) {
        Statement st;
        if (!prepare(m_db,
                     QStringLiteral("SELECT %1 FROM quillory_keys WHERE rowid > ? AND rowid <= ? ORDER BY rowid")
                         .arg(storeColumns(m_width, values)),
                     st))
            return false;
        m_keptRead = st.st;
        st.st = nullptr;
    }
    flat.reserve(qsizetype(to - from) * (m_width + values));
    bool ok = sqlite3_bind_int64(m_keptRead, 1, from) == SQLITE_OK && sqlite3_bind_int64(m_keptRead, 2, to) == SQLITE_OK;
    int step = SQLITE_DONE;
    while (ok && (step = sqlite3_step(m_keptRead)) == SQLITE_ROW) {
        for (int c = 0; c < m_width; ++c)
            flat.append(ado::read(m_keptRead, c));
        for (int v = 0; v < values; ++v)
            flat.append(keptValue(ado::read(m_keptRead, m_width + v), v));
    }
    sqlite3_reset(m_keptRead);
    return ok && step == SQLITE_DONE && flat.size() == qsizetype(to - from) * (m_width + values);
}

bool SQLiteKeyStore::writeKeyFile() const
{
    if (!m_keyFile)
        return true;
    // Row p + 1 of the empty table is the place p, numbered as written.
    Statement insert;
    bool ok = execute(m_db, QStringLiteral("BEGIN"))
        && prepare(m_db, QStringLiteral("INSERT INTO quillory_keys VALUES (?)"), insert);
    constexpr int kChunk = 8192;
    std::vector<qint64> keys(kChunk);
    for (int from = 0; ok && from < m_keyFile->count; from += kChunk) {
        const int to = std::min(m_keyFile->count, from + kChunk);
        ok = m_keyFile->read(from, to, keys.data());
        for (int k = 0; ok && k < to - from; ++k) {
            ok = sqlite3_bind_int64(insert.st, 1, keys[size_t(k)]) == SQLITE_OK && sqlite3_step(insert.st) == SQLITE_DONE;
            sqlite3_reset(insert.st);
        }
    }
    if (!ok || !execute(m_db, QStringLiteral("COMMIT"))) {
        execute(m_db, QStringLiteral("ROLLBACK"));
        return false;
    }
    m_keyFile.reset();
    return true;
}

bool SQLiteKeyStore::read(int from, int to, QList<QVariant>& flat) const
{
    if (!settle())
        return false;
    flat.clear();
    if (m_keyFile) {
        if (to <= from)
            return true;
        std::vector<qint64> keys(size_t(std::max(0, to - from)));
        if (!m_keyFile->read(from, to, keys.data()))
            return false;
        flat.reserve(qsizetype(keys.size()));
        for (const qint64 k : keys)
            flat.append(QVariant(qlonglong(k)));
        return true;
    }
    // The place p is the row p + 1: the rows were numbered as written.
    return queryStore(m_db,
                      QStringLiteral("SELECT %1 FROM quillory_keys WHERE rowid > ? AND rowid <= ? ORDER BY rowid")
                          .arg(storeColumns(m_width)),
                      {from, to}, flat)
        && flat.size() == qsizetype(std::max(0, to - from)) * m_width;
}

bool SQLiteKeyStore::prepareRows(const QString& select, const QString& query, const QStringList& keyColumns,
                                 const QVariantList& parameters, int rowWidth)
{
    if (!settle())
        return false;
    dropRowStatements();
    if (!m_db || m_rowsRefused || keyColumns.size() != m_width)
        return false;
    // Asked once: what does not prepare now will not later.
    m_rowsRefused = true;
    const Dialect d(Driver::SQLite);
    QStringList on;
    for (int k = 0; k < m_width; ++k)
        on << QStringLiteral("q.%1 = k.k%2").arg(d.quote(keyColumns.at(k))).arg(k);
    QStringList keys;
    for (int k = 0; k < m_width; ++k)
        keys << QStringLiteral("k.k%1").arg(k);
    // A left join: a place whose row is gone still gives its key.
    const QString sql = QStringLiteral("SELECT %1, q.%2 IS NULL, %3 FROM quillory_keys AS k LEFT JOIN (%4) AS q ON %5 "
                                       "WHERE k.rowid > ? AND k.rowid <= ? ORDER BY k.rowid")
                            .arg(keys.join(QStringLiteral(", ")), d.quote(keyColumns.first()), select, query,
                                 on.join(QStringLiteral(" AND ")));
    // The engine must walk the places' range and find each row by its key:
    // anything it would scan, build or sort first would be done for every
    // range.
    QStringList plan;
    if (!planOf(m_db, sql, plan) || plan.isEmpty())
        return false;
    for (const QString& line : std::as_const(plan))
        if (!line.startsWith(QLatin1String("SEARCH ")) || line.contains(QLatin1String("AUTOMATIC")))
            return false;
    Statement st;
    if (!prepare(m_db, sql, st) || sqlite3_bind_parameter_count(st.st) != parameters.size() + 2
        || sqlite3_column_count(st.st) != rowWidth)
        return false;
    for (int i = 0; i < parameters.size(); ++i)
        if (!bind(st.st, i + 1, parameters[i]))
            return false;
    // The values written with the keys, read in the same shape, no row
    // gone; or those of the spill, in the same shape but for whether a row
    // is gone. Either is read while the source's version is the one read
    // before they were written.
    Statement kept, version;
    const bool keptFits =
        m_values > 0 && m_width + 1 + m_values == rowWidth
        && prepare(m_db,
                   QStringLiteral("SELECT %1, 0, %2 FROM quillory_keys WHERE rowid > ? AND rowid <= ? ORDER BY rowid")
                       .arg(storeColumns(m_width), storeColumns(0, m_values)),
                   kept);
    if (m_spill && m_spill->columns + 1 != rowWidth)
        m_spill.reset();
    if ((keptFits || m_spill) && prepare(m_db, QStringLiteral("PRAGMA quillory_source.data_version"), version)) {
        if (keptFits) {
            m_keptRows = kept.st;
            kept.st = nullptr;
        }
        m_versionRead = version.st;
        version.st = nullptr;
    } else {
        m_spill.reset();
    }
    m_rowParameters = int(parameters.size());
    m_rowWidth = sqlite3_column_count(st.st);
    m_rows = st.st;
    st.st = nullptr;
    m_rowsRefused = false;
    return true;
}

bool SQLiteKeyStore::rows(int from, int to, std::shared_ptr<const SQLiteRows>& batch, std::vector<bool>& gone) const
{
    batch.reset();
    gone.clear();
    if (!settle())
        return false;
    if (!m_rows)
        return false;
    if (to <= from)
        return true;
    // The values written with the keys are the source's as long as no
    // change was committed to it since; from the first change on, every
    // row is read from the source.
    if (m_keptRows || m_spill) {
        const bool same = sqlite3_step(m_versionRead) == SQLITE_ROW && sqlite3_column_int64(m_versionRead, 0) == m_version;
        sqlite3_reset(m_versionRead);
        if (!same) {
            sqlite3_finalize(m_keptRows);
            m_keptRows = nullptr;
            m_spill.reset();
        }
    }
    if (m_spill) {
        batch = m_spill->read(from, to);
        gone.assign(batch ? size_t(to - from) : 0, false);
        return batch != nullptr;
    }
    // The rows are read from the source by the keys in the table.
    if (!writeKeyFile())
        return false;
    sqlite3_stmt* st = m_keptRows ? m_keptRows : m_rows;
    const int parameters = m_keptRows ? 0 : m_rowParameters;
    std::string bytes;
    gone.reserve(size_t(to - from));
    bool ok = sqlite3_bind_int64(st, parameters + 1, from) == SQLITE_OK
        && sqlite3_bind_int64(st, parameters + 2, to) == SQLITE_OK;
    int step = SQLITE_DONE;
    int read = 0;
    while (ok && (step = sqlite3_step(st)) == SQLITE_ROW) {
        for (int c = 0; c < m_width; ++c)
            SQLiteRows::encode(bytes, st, c);
        gone.push_back(sqlite3_column_int(st, m_width) != 0);
        for (int c = m_width + 1; c < m_rowWidth; ++c)
            SQLiteRows::encode(bytes, st, c);
        ++read;
    }
    // Reset at once: a statement left stepping would keep the source
    // locked until the next range.
    sqlite3_reset(st);
    if (!ok || step != SQLITE_DONE || read != to - from)
        return false;
    batch = SQLiteRows::decode(QByteArray(bytes.data(), qsizetype(bytes.size())), 0, read, m_rowWidth - 1);
    return batch != nullptr;
}

void SQLiteRows::encode(std::string& out, sqlite3_stmt* st, int c)
{
    // A value's kind and its number or length go in as one append.
    char head[1 + sizeof(qint64)];
    head[0] = static_cast<char>(sqlite3_column_type(st, c));
    switch (head[0]) {
    case SQLITE_INTEGER: {
        const qint64 v = sqlite3_column_int64(st, c);
        std::memcpy(head + 1, &v, sizeof v);
        out.append(head, 1 + sizeof v);
        return;
    }
    case SQLITE_FLOAT: {
        const double v = sqlite3_column_double(st, c);
        std::memcpy(head + 1, &v, sizeof v);
        out.append(head, 1 + sizeof v);
        return;
    }
    case SQLITE_NULL: out.append(head, 1); return;
    default: {
        const void* bytes = nullptr;
        quint32 n = 0;
        if (head[0] == SQLITE_BLOB) {
            bytes = sqlite3_column_blob(st, c);
            n = quint32(sqlite3_column_bytes(st, c));
        } else {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
            n = quint32(sqlite3_column_bytes(st, c));
            bytes = p;
            if (!p || !isAscii(p, n)) {
                bytes = sqlite3_column_text16(st, c);
                n = quint32(sqlite3_column_bytes16(st, c));
                head[0] = static_cast<char>(kWide);
            }
        }
        std::memcpy(head + 1, &n, sizeof n);
        out.append(head, 1 + sizeof n);
        if (n > 0)
            out.append(static_cast<const char*>(bytes), n);
        return;
    }
    }
}

std::shared_ptr<SQLiteRows> SQLiteRows::decode(QByteArray bytes, int skip, int rows, int columns)
{
    auto made = std::shared_ptr<SQLiteRows>(new SQLiteRows);
    SQLiteRows& batch = *made;
    batch.m_columns = columns;
    batch.m_rows = rows;
    batch.m_cells.reserve(size_t(rows) * size_t(columns));
    const char* const base = bytes.constData();
    qsizetype at = 0;
    const auto take = [&](void* out, qsizetype n) {
        if (n < 0 || at + n > bytes.size())
            return false;
        std::memcpy(out, base + at, size_t(n));
        at += n;
        return true;
    };
    for (int r = 0; r < skip + rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            Cell cell;
            quint32 n = 0;
            if (!take(&cell.kind, 1))
                return nullptr;
            switch (cell.kind) {
            case SQLITE_INTEGER:
                if (!take(&cell.integer, sizeof cell.integer))
                    return nullptr;
                break;
            case SQLITE_FLOAT:
                if (!take(&cell.real, sizeof cell.real))
                    return nullptr;
                break;
            case SQLITE_NULL: break;
            default:
                if (!take(&n, sizeof n) || at + qsizetype(n) > bytes.size())
                    return nullptr;
                cell.offset = at;
                cell.length = int(n);
                at += n;
                if (cell.kind == kWide && r >= skip) {
                    QString text(qsizetype(n / sizeof(QChar)), Qt::Uninitialized);
                    std::memcpy(text.data(), base + cell.offset, size_t(text.size()) * sizeof(QChar));
                    cell.offset = qsizetype(batch.m_wide.size());
                    batch.m_wide.push_back(std::move(text));
                }
                break;
            }
            if (r >= skip)
                batch.m_cells.push_back(cell);
        }
    }
    batch.m_bytes = std::move(bytes);
    return made;
}

QVariant SQLiteRows::value(int r, int i) const
{
    if (r < 0 || r >= m_rows || i < 0 || i >= m_columns)
        return QVariant();
    const Cell& cell = m_cells[size_t(r) * size_t(m_columns) + size_t(i)];
    switch (cell.kind) {
    case SQLITE_INTEGER: return QVariant(qlonglong(cell.integer));
    case SQLITE_FLOAT: return QVariant(cell.real);
    case SQLITE_NULL: return rt::Null();
    case SQLITE_BLOB: return QVariant(m_bytes.mid(cell.offset, cell.length));
    case kWide: return QVariant(m_wide[size_t(cell.offset)]);
    default: return QVariant(QString::fromLatin1(m_bytes.constData() + cell.offset, cell.length));
    }
}

int SQLiteKeyStore::place(const QVariantList& parts, bool asText) const
{
    if (!settle())
        return -1;
    if (parts.size() != m_width)
        return -1;
    if (m_keyFile) {
        // A whole number, or a text that is one as the engine writes it
        // (CAST(k AS TEXT)), is looked for in the key file; no other text
        // equals a whole number's. Any other value is compared by the
        // engine, in the table.
        const QVariant& part = parts.first();
        const int id = part.typeId();
        std::optional<qint64> wanted;
        bool searched = false;
        if (asText) {
            const QString text = part.toString();
            bool number = false;
            const qint64 n = text.toLongLong(&number);
            if (number && QString::number(n) == text)
                wanted = n;
            searched = true;
        } else if (id == QMetaType::Int || id == QMetaType::LongLong || id == QMetaType::UInt
                   || (id == QMetaType::ULongLong && part.toULongLong() <= quint64(std::numeric_limits<qint64>::max()))) {
            wanted = part.toLongLong();
            searched = true;
        }
        if (searched) {
            if (!wanted)
                return -1;
            constexpr int kChunk = 8192;
            std::vector<qint64> keys(kChunk);
            for (int from = 0; from < m_keyFile->count; from += kChunk) {
                const int to = std::min(m_keyFile->count, from + kChunk);
                if (!m_keyFile->read(from, to, keys.data()))
                    return -1;
                const auto end = keys.begin() + (to - from);
                const auto at = std::find(keys.begin(), end, *wanted);
                if (at != end)
                    return from + int(at - keys.begin());
            }
            return -1;
        }
        if (!writeKeyFile())
            return -1;
    }
    QStringList condition;
    QVariantList binds;
    for (int k = 0; k < m_width; ++k) {
        condition << (asText ? QStringLiteral("CAST(k%1 AS TEXT) = ?") : QStringLiteral("k%1 = ?")).arg(k);
        binds << (asText ? QVariant(parts.at(k).toString()) : parts.at(k));
    }
    QList<QVariant> found;
    if (!queryStore(m_db,
                    QStringLiteral("SELECT rowid FROM quillory_keys WHERE %1 LIMIT 1").arg(condition.join(QStringLiteral(" AND "))),
                    binds, found)
        || found.isEmpty())
        return -1;
    return int(found.first().toLongLong()) - 1;
}

namespace {

// The name at pos of a query's text (quoted "..", [..], `..` or bare),
// unquoted; pos moved past it. Empty where no name stands there.
QString nameAt(const QString& sql, qsizetype& pos)
{
    while (pos < sql.size() && sql.at(pos).isSpace())
        ++pos;
    if (pos >= sql.size())
        return {};
    const QChar c = sql.at(pos);
    if (c == u'"' || c == u'`' || c == u'[') {
        const QChar close = c == u'[' ? QChar(u']') : c;
        const qsizetype end = sql.indexOf(close, pos + 1);
        if (end < 0)
            return {};
        const QString name = sql.mid(pos + 1, end - pos - 1);
        pos = end + 1;
        return name;
    }
    if (!(c.isLetter() || c == u'_'))
        return {};
    const qsizetype from = pos;
    while (pos < sql.size() && (sql.at(pos).isLetterOrNumber() || sql.at(pos) == u'_' || sql.at(pos) == u'$'))
        ++pos;
    return sql.mid(from, pos - from);
}

// The first value of a one-row query on the engine, null when it fails.
QVariant firstValue(sqlite3* db, const char* sql, const QByteArray& first, const QByteArray& second)
{
    sqlite3_stmt* st = nullptr;
    QVariant value;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && st
        && sqlite3_bind_text(st, 1, first.constData(), int(first.size()), SQLITE_TRANSIENT) == SQLITE_OK
        && (sqlite3_bind_parameter_count(st) < 2
            || sqlite3_bind_text(st, 2, second.constData(), int(second.size()), SQLITE_TRANSIENT) == SQLITE_OK)
        && sqlite3_step(st) == SQLITE_ROW)
        value = read(st, 0);
    sqlite3_finalize(st);
    return value;
}

} // namespace

std::optional<std::vector<SQLiteRowidColumn>> sqliteRowidColumns(const Connection& connection, const QString& query,
                                                                 const QString& probe,
                                                                 const QVariantList& parameters)
{
    sqlite3* db = handleOf(connection);
    if (!db)
        return std::nullopt;
    // One SELECT straight from one table: no compound, join, grouping or
    // common table, the rows those of the table named after FROM.
    QueryWords words;
    if (!topLevelWords(query, words) || words.isEmpty() || words.first().first != QLatin1String("select"))
        return std::nullopt;
    static const QSet<QString> refused{QStringLiteral("union"), QStringLiteral("intersect"),
                                       QStringLiteral("except"),  QStringLiteral("join"),
                                       QStringLiteral("group"),  QStringLiteral("having"),
                                       QStringLiteral("window"), QStringLiteral("with"),
                                       QStringLiteral("values")};
    static const QSet<QString> ends{QStringLiteral("where"), QStringLiteral("order"), QStringLiteral("limit")};
    qsizetype from = -1;
    for (qsizetype i = 0; i < words.size(); ++i) {
        if (refused.contains(words[i].first) || (words[i].first == QLatin1String("from") && from >= 0))
            return std::nullopt;
        if (words[i].first == QLatin1String("from"))
            from = i;
        else if (from >= 0 && words[i].first == QLatin1String(",")
                 && std::none_of(words.cbegin() + from, words.cbegin() + i,
                                 [](const auto& w) { return ends.contains(w.first); }))
            return std::nullopt;
    }
    if (from < 0)
        return std::nullopt;
    qsizetype at = words[from].second + 4;
    QString schemaNamed, tableNamed = nameAt(query, at);
    if (at < query.size() && query.at(at) == u'.') {
        ++at;
        schemaNamed = std::exchange(tableNamed, nameAt(query, at));
    }
    if (tableNamed.isEmpty())
        return std::nullopt;

    sqlite3_stmt* st = preparedWith(connection, probe, parameters);
    if (!st)
        return std::nullopt;
    const auto done = qScopeGuard([st] { sqlite3_finalize(st); });
    const int columns = sqlite3_column_count(st);
    if (columns < 2)
        return std::nullopt;
    std::vector<SQLiteRowidColumn> out;
    QByteArray database, table, key;
    for (int c = 0; c < columns; ++c) {
        const char* d = sqlite3_column_database_name(st, c);
        const char* t = sqlite3_column_table_name(st, c);
        const char* o = sqlite3_column_origin_name(st, c);
        if (!d || !t || !o)
            return std::nullopt;
        if (c == 0) {
            database = d;
            table = t;
            key = o;
        } else if (database != d || table != t) {
            return std::nullopt;
        } else {
            out.push_back({database, table, QByteArray(o)});
        }
    }
    // The table itself named after FROM, no view over it, nor an object
    // of the temporary schema in its way.
    if (QString::fromUtf8(table).compare(tableNamed, Qt::CaseInsensitive) != 0
        || (!schemaNamed.isEmpty() && QString::fromUtf8(database).compare(schemaNamed, Qt::CaseInsensitive) != 0))
        return std::nullopt;
    const QByteArray schemaTable = "SELECT type FROM \"" + QByteArray(database).replace('"', "\"\"")
        + "\".sqlite_schema WHERE name = ?1 COLLATE NOCASE";
    if (firstValue(db, schemaTable.constData(), table, {}).toString() != QLatin1String("table"))
        return std::nullopt;
    if (schemaNamed.isEmpty() && database != "temp"
        && firstValue(db, "SELECT type FROM temp.sqlite_schema WHERE name = ?1 COLLATE NOCASE", table, {}).isValid())
        return std::nullopt;
    // The key the rowid: the table's one primary key column, of the type
    // INTEGER, with no index of its own (a key declared DESC has one, a
    // table without rowid has its key's).
    const char* declared = nullptr;
    int primary = 0;
    if (sqlite3_table_column_metadata(db, database.constData(), table.constData(), key.constData(), &declared,
                                      nullptr, nullptr, &primary, nullptr)
            != SQLITE_OK
        || !primary || !declared || qstricmp(declared, "INTEGER") != 0)
        return std::nullopt;
    if (firstValue(db, "SELECT count(*) FROM pragma_table_info(?1, ?2) WHERE pk > 0", table, database).toLongLong()
            != 1
        || firstValue(db, "SELECT count(*) FROM pragma_index_list(?1, ?2) WHERE origin = 'pk'", table, database)
                   .toLongLong()
            != 0)
        return std::nullopt;
    return out;
}

std::optional<QList<QVariant>> sqliteReadBlobs(const Connection& connection, const QString& kinds,
                                               const QVariantList& parameters,
                                               const std::vector<SQLiteRowidColumn>& columns, qint64 rowid)
{
    sqlite3* db = handleOf(connection);
    if (!db)
        return std::nullopt;
    sqlite3_stmt* st = keptOrPrepared(connection, kinds, parameters);
    if (!st)
        return std::nullopt;
    const int n = int(columns.size());
    if (sqlite3_column_count(st) != 2 * n) {
        sqlite3_finalize(st);
        return std::nullopt;
    }
    QList<QVariant> values;
    bool ok = true;
    int step = sqlite3_step(st);
    if (step == SQLITE_ROW) {
        // Read while the statement stands on its row: the values are those
        // of the same read of the file as their types and sizes.
        values.reserve(n);
        for (int c = 0; ok && c < n; ++c) {
            const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(st, 2 * c));
            const sqlite3_int64 bytes = sqlite3_column_int64(st, 2 * c + 1);
            if (kind && std::strcmp(kind, "null") == 0) {
                values << rt::Null();
                continue;
            }
            ok = kind && std::strcmp(kind, "blob") == 0 && bytes > 0 && bytes <= std::numeric_limits<int>::max();
            sqlite3_blob* blob = nullptr;
            ok = ok
                && sqlite3_blob_open(db, columns[size_t(c)].database.constData(), columns[size_t(c)].table.constData(),
                                     columns[size_t(c)].column.constData(), rowid, 0, &blob)
                       == SQLITE_OK
                && sqlite3_blob_bytes(blob) == bytes;
            if (ok) {
                QByteArray value(qsizetype(bytes), Qt::Uninitialized);
                ok = sqlite3_blob_read(blob, value.data(), int(bytes), 0) == SQLITE_OK;
                values << QVariant(std::move(value));
            }
            sqlite3_blob_close(blob);
        }
        step = ok ? sqlite3_step(st) : SQLITE_DONE;
    }
    if (!keepRun(connection, kinds, st, step) || !ok)
        return std::nullopt;
    return values;
}

} // namespace ado
