#include "fields/kinds/modVFFormat.h"

#include <array>

namespace modVFFormat {
namespace {

QString separatorOf(const QString& format, const char* fallback)
{
    for (const QChar c : format)
        if (!c.isLetterOrNumber() && c != u'\'' && c != u' ')
            return QString(c);
    return QString::fromLatin1(fallback);
}

int runOf(const QString& pattern, qsizetype at)
{
    const QChar c = pattern.at(at).toUpper();
    int n = 0;
    while (at + n < pattern.size() && pattern.at(at + n).toUpper() == c)
        ++n;
    return n;
}

bool startsWithAt(const QString& pattern, qsizetype at, QStringView token)
{
    return QStringView(pattern).mid(at, token.size()).compare(token, Qt::CaseInsensitive) == 0;
}

enum class Kind { Literal, Hour, Minute, Second, Other };

struct Token {
    Kind kind = Kind::Literal;
    QChar letter;
    int length = 0;
    QString text;
};

// 0 to 99 in two digits; a wider value as QString::arg pads it.
QString twoDigits(int v)
{
    if (v < 0 || v > 99)
        return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
    const QChar digits[2] = {QChar(u'0' + v / 10), QChar(u'0' + v % 10)};
    return QString(digits, 2);
}

std::vector<Token> tokenize(const QString& pattern, bool& twelveHour)
{
    std::vector<Token> tokens;
    twelveHour = false;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        const QChar u = c.toUpper();
        if (c == u'\\' && i + 1 < pattern.size()) {
            tokens.push_back({Kind::Literal, {}, 0, QString(pattern.at(i + 1))});
            i += 2;
            continue;
        }
        if (c == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            tokens.push_back({Kind::Literal, {}, 0, pattern.mid(i + 1, stop - i - 1)});
            i = stop + 1;
            continue;
        }
        if (startsWithAt(pattern, i, u"AMPM")) {
            tokens.push_back({Kind::Other, u'P', 4, {}});
            twelveHour = true;
            i += 4;
            continue;
        }
        if (startsWithAt(pattern, i, u"AM/PM")) {
            tokens.push_back({Kind::Other, u'P', 5, pattern.mid(i, 5)});
            twelveHour = true;
            i += 5;
            continue;
        }
        if (startsWithAt(pattern, i, u"A/P")) {
            tokens.push_back({Kind::Other, u'P', 3, pattern.mid(i, 3)});
            twelveHour = true;
            i += 3;
            continue;
        }
        if (u == u'D' || u == u'M' || u == u'Y' || u == u'W' || u == u'Q' || u == u'H' || u == u'N' || u == u'S') {
            const int n = runOf(pattern, i);
            Kind kind = Kind::Other;
            if (u == u'H')
                kind = Kind::Hour;
            else if (u == u'N')
                kind = Kind::Minute;
            else if (u == u'S')
                kind = Kind::Second;
            tokens.push_back({kind, u, n, {}});
            i += n;
            continue;
        }
        tokens.push_back({Kind::Literal, c, 0, QString(c)});
        ++i;
    }
    // M or MM right after an hour, or right before seconds, is the minutes.
    for (size_t k = 0; k < tokens.size(); ++k) {
        Token& t = tokens[k];
        if (t.kind != Kind::Other || t.letter != u'M' || t.length > 2)
            continue;
        bool minute = false;
        for (size_t b = k; b-- > 0;) {
            if (tokens[b].kind == Kind::Literal)
                continue;
            minute = tokens[b].kind == Kind::Hour;
            break;
        }
        for (size_t a = k + 1; !minute && a < tokens.size(); ++a) {
            if (tokens[a].kind == Kind::Literal)
                continue;
            minute = tokens[a].kind == Kind::Second;
            break;
        }
        if (minute)
            t.kind = Kind::Minute;
    }
    return tokens;
}

// Sunday is the first day of the week and the week of 1 January week 1.
int weekOfYear(const QDate& date)
{
    const QDate first(date.year(), 1, 1);
    const int offset = first.dayOfWeek() % 7; // Sunday 0
    return (date.dayOfYear() - 1 + offset) / 7 + 1;
}

QString formatToken(const Token& t, const QDate& d, const QTime& tm, const QLocale& locale, bool twelveHour)
{
    switch (t.kind) {
    case Kind::Literal:
        if (t.text == QLatin1String("/"))
            return separatorOf(locale.dateFormat(QLocale::ShortFormat), "/");
        if (t.text == QLatin1String(":"))
            return separatorOf(locale.timeFormat(QLocale::ShortFormat), ":");
        return t.text;
    case Kind::Hour: {
        int h = tm.hour();
        if (twelveHour) {
            h %= 12;
            if (h == 0)
                h = 12;
        }
        return t.length >= 2 ? twoDigits(h) : QString::number(h);
    }
    case Kind::Minute:
        return t.length >= 2 ? twoDigits(tm.minute()) : QString::number(tm.minute());
    case Kind::Second:
        return t.length >= 2 ? twoDigits(tm.second()) : QString::number(tm.second());
    case Kind::Other:
        break;
    }
    const bool pm = tm.hour() >= 12;
    switch (t.letter.unicode()) {
    case u'P':
        if (t.length == 4)
            return pm ? locale.pmText() : locale.amText();
        if (t.length == 5)
            return pm ? t.text.mid(3, 2) : t.text.left(2);
        return pm ? t.text.mid(2, 1) : t.text.left(1);
    case u'D':
        switch (t.length) {
        case 1:
            return QString::number(d.day());
        case 2:
            return twoDigits(d.day());
        case 3:
            return locale.dayName(d.dayOfWeek(), QLocale::ShortFormat);
        case 4:
            return locale.dayName(d.dayOfWeek(), QLocale::LongFormat);
        case 5:
            return shortDate(d, locale);
        default:
            return locale.toString(d, QLocale::LongFormat);
        }
    case u'M':
        switch (t.length) {
        case 1:
            return QString::number(d.month());
        case 2:
            return twoDigits(d.month());
        case 3:
            return locale.monthName(d.month(), QLocale::ShortFormat);
        default:
            return locale.monthName(d.month(), QLocale::LongFormat);
        }
    case u'Y':
        if (t.length == 1)
            return QString::number(d.dayOfYear());
        if (t.length == 2)
            return twoDigits(d.year() % 100);
        return QString::number(d.year());
    case u'W':
        if (t.length == 1)
            return QString::number(d.dayOfWeek() % 7 + 1);
        return QString::number(weekOfYear(d));
    case u'Q':
        return QString::number((d.month() - 1) / 3 + 1);
    default:
        return QString();
    }
}

} // namespace

QString shortDate(const QDate& date, const QLocale& locale) { return locale.toString(date, QLocale::ShortFormat); }

QString generalTime(const QTime& time, const QLocale& locale)
{
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    return locale.toString(time, format.trimmed());
}

namespace {

struct Tokenized {
    QString pattern;
    std::vector<Token> tokens;
    bool twelveHour = false;
};

// The tokens of a pattern. A print job writes the same few patterns (a
// date's, a time's) label by label, so the last few are kept, per thread.
const Tokenized& tokensOf(const QString& pattern)
{
    constexpr size_t kKept = 4;
    thread_local std::array<Tokenized, kKept> kept;
    thread_local size_t next = 0;
    for (const Tokenized& k : kept)
        if (!k.tokens.empty() && k.pattern == pattern)
            return k;
    Tokenized& k = kept[next];
    next = (next + 1) % kKept;
    k.pattern = pattern;
    k.tokens = tokenize(pattern, k.twelveHour);
    return k;
}

} // namespace

QString formatDateTime(const QDateTime& value, const QString& pattern, const QLocale& locale)
{
    const Tokenized& t = tokensOf(pattern);
    QString out;
    out.reserve(pattern.size() + 16);
    const QDate d = value.date();
    const QTime tm = value.time();
    for (const Token& token : t.tokens)
        out += formatToken(token, d, tm, locale, t.twelveHour);
    return out;
}

std::optional<QDateTime> addInterval(const QString& unit, int64_t amount, const QDateTime& value)
{
    const QString u = unit.toLower();
    if (amount > INT32_MAX || amount < INT32_MIN)
        return std::nullopt;
    const int n = static_cast<int>(amount);
    QDateTime r;
    if (u == u"yyyy")
        r = value.addYears(n);
    else if (u == u"q")
        r = value.addMonths(n * 3);
    else if (u == u"m")
        r = value.addMonths(n);
    else if (u == u"y" || u == u"d" || u == u"w")
        r = value.addDays(n);
    else if (u == u"ww")
        r = value.addDays(int64_t(n) * 7);
    else if (u == u"h")
        r = value.addSecs(int64_t(n) * 3600);
    else if (u == u"n")
        r = value.addSecs(int64_t(n) * 60);
    else if (u == u"s")
        r = value.addSecs(n);
    else
        return std::nullopt;
    if (!r.isValid() || r.date().year() < 100 || r.date().year() > 9999)
        return std::nullopt;
    return r;
}

} // namespace modVFFormat
