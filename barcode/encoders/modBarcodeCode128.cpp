#include "barcode/encoders/modBarcodeCode128.h"

#include "barcode/encoders/modBarcodeCode128Table.h"
#include "platform/kvqlib/kvqBarcode.h"

#include <QStringList>
#include <QVarLengthArray>
#include <algorithm>
#include <array>

namespace modBarcodeCode128 {
namespace {

constexpr int32_t kStart[4] = {0, 103, 104, 105};
constexpr int32_t kSwitchTo[4] = {0, 101, 100, 99};
constexpr int32_t kStop = 106;

// A special name and its value in code sets A, B and C (-1: not a name of
// that set). Names are few, so a scan by length beats hashing a copy.
struct NameEntry {
    QString name;
    int32_t value[4];
};

struct Tables {
    QVector<NameEntry> names;
    std::array<QVector<qsizetype>, 7> namesOfLength; // indexes into names, by name length
    std::array<QString, 107> patterns;
};

void addName(Tables& t, const char* name, int32_t set, int32_t value)
{
    const QString text = QString::fromLatin1(name);
    for (NameEntry& e : t.names)
        if (e.name == text) {
            e.value[set] = value;
            return;
        }
    NameEntry e{text, {-1, -1, -1, -1}};
    e.value[set] = value;
    t.names.append(e);
}

Tables buildTables()
{
    Tables t;
    for (int i = 0; i < 32; ++i)
        addName(t, kControlNames[i], SetA, 64 + i);
    const char* const aTail[] = {"FNC3", "FNC2", "SHIFT", "Code C", "Code B", "FNC4", "FNC1"};
    for (int i = 0; i < 7; ++i)
        addName(t, aTail[i], SetA, 96 + i);
    const char* const bTail[] = {"DEL", "FNC3", "FNC2", "SHIFT", "Code C", "FNC4", "Code A", "FNC1"};
    for (int i = 0; i < 8; ++i)
        addName(t, bTail[i], SetB, 95 + i);
    const char* const cTail[] = {"Code B", "Code A", "FNC1"};
    for (int i = 0; i < 3; ++i)
        addName(t, cTail[i], SetC, 100 + i);
    for (int i = 0; i < 107; ++i)
        t.patterns[i] = QString::fromLatin1(kModulePatterns[i]);
    for (qsizetype i = 0; i < t.names.size(); ++i)
        if (t.names[i].name.size() < static_cast<qsizetype>(t.namesOfLength.size()))
            t.namesOfLength[t.names[i].name.size()].append(i);
    return t;
}

const Tables& tables()
{
    static const Tables t = buildTables();
    return t;
}

const NameEntry* findName(QStringView name)
{
    if (name.size() < 2 || name.size() > 6)
        return nullptr;
    const Tables& t = tables();
    for (qsizetype i : t.namesOfLength[name.size()]) {
        const NameEntry& e = t.names[i];
        if (std::equal(name.begin(), name.end(), e.name.cbegin()))
            return &e;
    }
    return nullptr;
}

// The entry of a special name the mode reads (any set's name in Auto).
const NameEntry* specialName(QStringView name, int32_t mode)
{
    const NameEntry* e = findName(name);
    if (!e)
        return nullptr;
    if (mode == Auto)
        return e->value[SetA] >= 0 || e->value[SetB] >= 0 || e->value[SetC] >= 0 ? e : nullptr;
    return mode >= SetA && mode <= SetC && e->value[mode] >= 0 ? e : nullptr;
}

struct Token {
    qsizetype begin = 0; // first character of the token's text
    qsizetype length = 0;
    bool name = false;
    qsizetype next = 0; // where the next token starts
    const NameEntry* entry = nullptr; // the name's entry
};

Token readNameOrCharacters(QStringView data, qsizetype pos, int32_t set, int32_t mode)
{
    Token t;
    if (pos + 1 < data.size() && data[pos] == QLatin1Char('[') && data[pos + 1] == QLatin1Char('[')) {
        // A name is 2 to 6 characters: the first "]]" is looked for only
        // where a name could end.
        qsizetype close = -1;
        for (qsizetype k = pos + 2, end = std::min<qsizetype>(pos + 9, data.size() - 1); k < end; ++k)
            if (data[k] == QLatin1Char(']') && data[k + 1] == QLatin1Char(']')) {
                close = k - pos - 2;
                break;
            }
        if (close >= 0) {
            if (const NameEntry* e = specialName(data.mid(pos + 2, close), mode)) {
                t.begin = pos + 2;
                t.length = close;
                t.name = true;
                t.next = pos + 2 + close + 2;
                t.entry = e;
                return t;
            }
        }
    }
    t.begin = pos;
    t.length = set == SetC ? std::min<qsizetype>(2, data.size() - pos) : 1;
    t.next = pos + t.length;
    return t;
}

// The token at pos: a special name "[[" name "]]" the mode reads, else one
// character (two in code set C). Most tokens are characters: only a "["
// takes the look for a name.
inline Token readToken(QStringView data, qsizetype pos, int32_t set, int32_t mode)
{
    if (pos < data.size() && data[pos] == QLatin1Char('['))
        return readNameOrCharacters(data, pos, set, mode);
    Token t;
    t.begin = pos;
    t.length = set == SetC ? std::min<qsizetype>(2, data.size() - pos) : 1;
    t.next = pos + t.length;
    return t;
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

int32_t symbolValue(QStringView data, const Token& t, int32_t set)
{
    if (t.name)
        return t.entry ? t.entry->value[set] : -1;
    if (set == SetC) {
        if (t.length == 2 && isDigit(data[t.begin]) && isDigit(data[t.begin + 1]))
            return (data[t.begin].unicode() - '0') * 10 + (data[t.begin + 1].unicode() - '0');
        return -1;
    }
    if (t.length != 1)
        return -1;
    const char16_t c = data[t.begin].unicode();
    if (set == SetA)
        return c >= 32 && c <= 95 ? c - 32 : -1;
    return c >= 32 && c <= 126 ? c - 32 : -1;
}

// Leading-digit counts of every position, as code set C reads them: a
// token with a code set C value adds 2; at the first other token the digits
// at its start are added.
using Counts = QVarLengthArray<int32_t, 256>;

Counts leadingDigitCounts(QStringView data)
{
    const qsizetype n = data.size();
    Counts counts(n + 1);
    counts[n] = 0;
    int32_t digitsAt = 0; // digits from p on, counted while walking back
    for (qsizetype p = n - 1; p >= 0; --p) {
        digitsAt = isDigit(data[p]) ? digitsAt + 1 : 0;
        const Token t = readToken(data, p, SetC, Auto);
        counts[p] = symbolValue(data, t, SetC) >= 0 ? 2 + counts[t.next] : digitsAt;
    }
    return counts;
}

bool hasValueAt(QStringView data, qsizetype pos, int32_t set)
{
    return pos < data.size() && symbolValue(data, readToken(data, pos, set, Auto), set) >= 0;
}

int32_t startCodeSet(QStringView data, const Counts& counts, int32_t codeSet)
{
    if (codeSet != Auto)
        return codeSet;
    if (counts[0] >= 4)
        return SetC;
    // A first character that only code set B carries starts code set B.
    if (hasValueAt(data, 0, SetB) && !hasValueAt(data, 0, SetA))
        return SetB;
    const Token first = readToken(data, 0, SetB, Auto);
    if (symbolValue(data, first, SetB) >= 0 && hasValueAt(data, first.next, SetB))
        return SetB;
    return SetA;
}

int32_t chooseCodeSetForRest(QStringView data, qsizetype pos, const Counts& counts, int32_t current)
{
    const int32_t digits = counts[pos];
    if (current == SetC ? digits >= 2 : (digits >= 4 && digits % 2 == 0))
        return SetC;
    if (current == SetA)
        return hasValueAt(data, pos, SetA) ? SetA : SetB;
    return hasValueAt(data, pos, SetB) ? SetB : SetA;
}

QString refineForCodeSet(const QString& data, int32_t codeSet, bool padOddDigits)
{
    const QString source = codeSet == SetA ? data.toUpper() : data;
    QString out;
    out.reserve(source.size() + 1);
    for (qsizetype pos = 0; pos < source.size();) {
        const Token t = readToken(source, pos, codeSet, codeSet);
        const QStringView text = QStringView(source).mid(t.begin, t.length);
        if (symbolValue(source, t, codeSet) < 0) {
            if (codeSet == SetC)
                for (QChar c : text)
                    if (isDigit(c))
                        out += c;
        } else if (t.name) {
            out += QLatin1String("[[");
            out += text;
            out += QLatin1String("]]");
        } else {
            out += text;
        }
        pos = t.next;
    }
    if (codeSet == SetC && padOddDigits && out.size() % 2 == 1)
        out.prepend(QLatin1Char('0'));
    return out;
}

} // namespace

bool initializeCode128EncodingTable()
{
    tables();
    return true;
}

QString getRefinedData(const QString& data, int32_t codeSet, bool padOddDigits)
{
    if (codeSet == Auto)
        return kvqlib::getCode128RefinedData(data);
    if (codeSet < SetA || codeSet > SetC || data.isEmpty())
        return QString();
    return refineForCodeSet(data, codeSet, padOddDigits);
}

QVector<int32_t> getSymbolValueList(const QString& data, int32_t codeSet, int32_t* dropped)
{
    QVector<int32_t> values;
    if (dropped)
        *dropped = 0;
    if (data.isEmpty() || codeSet < Auto || codeSet > SetC)
        return values;
    const QStringView view(data);
    Counts counts;
    if (codeSet == Auto)
        counts = leadingDigitCounts(view);
    else
        counts.resize(data.size() + 1);
    int32_t set = startCodeSet(view, counts, codeSet);
    values.reserve(data.size() + 4);
    values.append(kStart[set]);
    for (qsizetype pos = 0; pos < data.size();) {
        const Token t = readToken(view, pos, set, codeSet);
        const int32_t v = symbolValue(view, t, set);
        if (v >= 0)
            values.append(v);
        else if (dropped)
            ++*dropped;
        pos = t.next;
        if (codeSet == Auto && pos < data.size()) {
            const int32_t next = chooseCodeSetForRest(view, pos, counts, set);
            if (next != set) {
                values.append(kSwitchTo[next]);
                set = next;
            }
        }
    }
    return values;
}

bool canEncode(const QString& data, int32_t codeSet)
{
    if (codeSet < Auto || codeSet > SetC)
        return false;
    if (codeSet == SetC) {
        // Digit pairs and the set's names; a lone last digit is padded.
        for (qsizetype pos = 0; pos < data.size();) {
            const Token t = readToken(data, pos, SetC, SetC);
            if (symbolValue(data, t, SetC) < 0 && !(t.length == 1 && isDigit(data[t.begin]) && t.next == data.size()))
                return false;
            pos = t.next;
        }
        return true;
    }
    int32_t dropped = 0;
    getSymbolValueList(codeSet == SetA ? data.toUpper() : data, codeSet, &dropped);
    return dropped == 0;
}

QString valuesToText(const QVector<int32_t>& values)
{
    QString out;
    out.reserve(values.size() * 4);
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i)
            out += QLatin1Char(' ');
        out += QString::number(values[i]);
    }
    return out;
}

QString getSymbolValues(const QString& data, int32_t codeSet) { return valuesToText(getSymbolValueList(data, codeSet)); }

int32_t computeCheckValue(const QVector<int32_t>& values)
{
    if (values.isEmpty())
        return 0;
    int64_t sum = values[0];
    for (qsizetype i = 1; i < values.size(); ++i)
        sum += static_cast<int64_t>(i) * values[i];
    return static_cast<int32_t>(sum % 103);
}

namespace {
QVector<int32_t> parseValues(const QString& text, bool* ok)
{
    QVector<int32_t> values;
    *ok = true;
    for (const QString& part : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        bool one = false;
        const int v = part.toInt(&one);
        if (!one) {
            *ok = false;
            break;
        }
        values.append(v);
    }
    return values;
}
} // namespace

int32_t computeCheckValue(const QString& values)
{
    bool ok = false;
    const QVector<int32_t> list = parseValues(values, &ok);
    return ok ? computeCheckValue(list) : 0;
}

QString getBarStream(const QVector<int32_t>& values)
{
    const Tables& t = tables();
    // The patterns up to the first value that has none, written in place.
    qsizetype count = 0, length = 0;
    for (int32_t v : values) {
        if (v < 0 || v > kStop)
            break;
        length += t.patterns[v].size();
        ++count;
    }
    QString out(length, Qt::Uninitialized);
    QChar* at = out.data();
    for (qsizetype i = 0; i < count; ++i) {
        const QString& pattern = t.patterns[values[i]];
        at = std::copy(pattern.cbegin(), pattern.cend(), at);
    }
    return out;
}

QString getBarStream(const QString& values)
{
    bool ok = false;
    return getBarStream(parseValues(values, &ok));
}

QChar getPrintableCharacter(int32_t value)
{
    if (value == 0)
        return QChar(194);
    return QChar(value <= 94 ? value + 32 : value + 100);
}

QString getFNC1Tag() { return QStringLiteral("[[FNC1]]"); }

QString getCodeSetName(int32_t codeSet)
{
    switch (codeSet) {
    case Auto: return QStringLiteral("Code Set Auto");
    case SetA: return QStringLiteral("Code Set A");
    case SetB: return QStringLiteral("Code Set B");
    case SetC: return QStringLiteral("Code Set C");
    default: return QString();
    }
}

} // namespace modBarcodeCode128
