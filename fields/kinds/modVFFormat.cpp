/*
 * Turns a moment into text by a pattern and moves a moment by calendar units. A pattern is first
 * split into tokens, a second pass over them settles which M runs mean minutes, and the tokens are
 * then written in order against the value and the locale. Two thread-local stores speed up
 * repeated labels: the tokens of the last few patterns and the texts of one locale. Both hand out
 * references into themselves, so a reference must be used before later calls can refill the entry.
 * The interval arithmetic shares none of this state.
 */
#include "fields/kinds/modVFFormat.h"

#include "core/helpers/modLocale.h"

#include <array>

namespace modVFFormat {
namespace {

// The first character that is no letter, digit, apostrophe or space is the separator: "M/d/yy"
// gives "/", "dd.MM.yy" gives ".". Apostrophes are passed over because they only quote text in
// Qt's format strings. A format without a separator gives the fallback.
QString separatorOf(const QString& format, const char* fallback)
{
    for (const QChar c : format)
        if (!c.isLetterOrNumber() && c != u'\'' && c != u' ')
            return QString(c);
    return QString::fromLatin1(fallback);
}

// Length of the run of one letter in either case: "Mmm/d" at 0 gives 3. The position must lie
// inside the pattern, since its character is read first; the result is therefore at least 1.
int runOf(const QString& pattern, qsizetype at)
{
    const QChar c = pattern.at(at).toUpper();
    int n = 0;
    while (at + n < pattern.size() && pattern.at(at + n).toUpper() == c)
        ++n;
    return n;
}

// mid() stops at the end of the pattern, so a token cut short there compares unequal instead of
// being read past the end.
bool startsWithAt(const QString& pattern, qsizetype at, QStringView token)
{
    return QStringView(pattern).mid(at, token.size()).compare(token, Qt::CaseInsensitive) == 0;
}

// The time parts have kinds of their own because the pass that tells months from minutes looks for
// a neighbouring Hour or Second. Date letters and the AM/PM designators are both Other and are
// told apart by their letter.
enum class Kind { Literal, Hour, Minute, Second, Other };

// For a pattern letter, letter is its capital and length the run, which selects the form. A
// designator has the letter P, and its length 4, 5 or 3 tells AMPM, AM/PM and A/P apart. Literals
// are written from text alone.
struct Token {
    Kind kind = Kind::Literal;
    QChar letter;
    int length = 0;
    QString text;
};

// 0 to 99 in two digits; a wider value as QString::arg pads it.
void appendTwoDigits(QString& out, int v)
{
    if (v < 0 || v > 99) {
        out += QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
        return;
    }
    const QChar digits[2] = {QChar(u'0' + v / 10), QChar(u'0' + v % 10)};
    out.append(digits, 2);
}

// A number in decimal digits, as QString::number writes it.
void appendNumber(QString& out, int v)
{
    // The buffer below holds four digits, so anything wider, or negative, takes the general way.
    if (v < 0 || v > 9999) {
        out += QString::number(v);
        return;
    }
    QChar digits[4];
    int n = 0;
    // Digits come out lowest first and fill the buffer from its end; 64 leaves n at 2 and starts
    // at digits[2]. The test stands after the body so that 0 still writes one digit.
    do {
        digits[3 - n++] = QChar(u'0' + v % 10);
        v /= 10;
    } while (v > 0);
    out.append(digits + 4 - n, n);
}

// A designator anywhere sets twelveHour for the whole pattern, so it also governs hours that stand
// before it, as in "HH:MM AMPM". An empty pattern gives no tokens.
std::vector<Token> tokenize(const QString& pattern, bool& twelveHour)
{
    std::vector<Token> tokens;
    twelveHour = false;
    qsizetype i = 0;
    while (i < pattern.size()) {
        const QChar c = pattern.at(i);
        const QChar u = c.toUpper();
        // A backslash at the very end has nothing to protect and falls through to be copied like
        // any other character.
        if (c == u'\\' && i + 1 < pattern.size()) {
            tokens.push_back({Kind::Literal, {}, 0, QString(pattern.at(i + 1))});
            i += 2;
            continue;
        }
        if (c == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            // A quote that is never closed takes the rest of the pattern as its text.
            const qsizetype stop = end < 0 ? pattern.size() : end;
            tokens.push_back({Kind::Literal, {}, 0, pattern.mid(i + 1, stop - i - 1)});
            i = stop + 1;
            continue;
        }
        // The designators must be tried before the single letters, or the M in them would be read
        // as a month.
        if (startsWithAt(pattern, i, u"AMPM")) {
            tokens.push_back({Kind::Other, u'P', 4, {}});
            twelveHour = true;
            i += 4;
            continue;
        }
        if (startsWithAt(pattern, i, u"AM/PM")) {
            // The pattern's own characters are kept, so "am/pm" later writes "pm" and "AM/PM"
            // writes "PM".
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
        // Tokens are changed in place from left to right, so later runs see earlier decisions: in
        // "HH:MM MM" the first MM becomes minutes, and the second, now following minutes and not
        // an hour, stays the month.
        Token& t = tokens[k];
        if (t.kind != Kind::Other || t.letter != u'M' || t.length > 2)
            continue;
        bool minute = false;
        // Literals are skipped, so the colon in "HH:MM" does not part the minutes from their hour;
        // the nearest other token decides. Testing before decrementing keeps the unsigned index
        // from wrapping when k is 0.
        for (size_t b = k; b-- > 0;) {
            if (tokens[b].kind == Kind::Literal)
                continue;
            minute = tokens[b].kind == Kind::Hour;
            break;
        }
        // Only reached in effect when no hour precedes; this is what makes MM the minutes in
        // "MM:SS".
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
    // The offset fills up the week before 1 January. In 2007 that day is a Monday, offset 1; 5
    // March is day 64, so (63 + 1) / 7 + 1 gives week 10.
    const int offset = first.dayOfWeek() % 7; // Sunday 0
    return (date.dayOfYear() - 1 + offset) / 7 + 1;
}

// The names and separators of a locale that patterns write, taken from
// the locale once while it stays the same: a print job writes them label by
// label, and a system locale answers each question anew.
struct LocaleTexts {
    QLocale locale;
    // Tells an unfilled object from one filled for the default locale, whose QLocale would compare
    // equal.
    bool made = false;
    std::array<QString, 12> shortMonths;
    std::array<QString, 12> longMonths;
    std::array<QString, 7> shortDays;
    std::array<QString, 7> longDays;
    QString am;
    QString pm;
    QString dateSeparator;
    QString timeSeparator;
};

// One locale is kept per thread. A call with another locale overwrites the object behind
// references returned earlier, so callers copy the text out at once.
const LocaleTexts& textsOf(const QLocale& locale)
{
    thread_local LocaleTexts texts;
    if (texts.made && texts.locale == locale)
        return texts;
    texts.locale = locale;
    for (int m = 1; m <= 12; ++m) {
        texts.shortMonths[m - 1] = locale.monthName(m, QLocale::ShortFormat);
        texts.longMonths[m - 1] = locale.monthName(m, QLocale::LongFormat);
    }
    for (int d = 1; d <= 7; ++d) {
        texts.shortDays[d - 1] = locale.dayName(d, QLocale::ShortFormat);
        texts.longDays[d - 1] = locale.dayName(d, QLocale::LongFormat);
    }
    texts.am = locale.amText();
    texts.pm = locale.pmText();
    texts.dateSeparator = separatorOf(locale.dateFormat(QLocale::ShortFormat), "/");
    texts.timeSeparator = separatorOf(locale.timeFormat(QLocale::ShortFormat), ":");
    texts.made = true;
    return texts;
}

void appendToken(QString& out, const Token& t, const QDate& d, const QTime& tm, const QLocale& locale,
                 bool twelveHour)
{
    switch (t.kind) {
    case Kind::Literal:
        if (t.text == QLatin1String("/"))
            out += textsOf(locale).dateSeparator;
        else if (t.text == QLatin1String(":"))
            out += textsOf(locale).timeSeparator;
        else
            out += t.text;
        return;
    case Kind::Hour: {
        int h = tm.hour();
        if (twelveHour) {
            // Midnight and noon both leave 0 and are written as 12; 15 becomes 3.
            h %= 12;
            if (h == 0)
                h = 12;
        }
        t.length >= 2 ? appendTwoDigits(out, h) : appendNumber(out, h);
        return;
    }
    case Kind::Minute:
        t.length >= 2 ? appendTwoDigits(out, tm.minute()) : appendNumber(out, tm.minute());
        return;
    case Kind::Second:
        t.length >= 2 ? appendTwoDigits(out, tm.second()) : appendNumber(out, tm.second());
        return;
    case Kind::Other:
        break;
    }
    // Noon itself already counts as afternoon.
    const bool pm = tm.hour() >= 12;
    switch (t.letter.unicode()) {
    case u'P':
        if (t.length == 4)
            out += pm ? textsOf(locale).pm : textsOf(locale).am;
        else if (t.length == 5)
            out += pm ? QStringView(t.text).mid(3, 2) : QStringView(t.text).left(2);
        else
            out += pm ? QStringView(t.text).mid(2, 1) : QStringView(t.text).left(1);
        return;
    case u'D':
        // Five letters give the locale's short date and six or more its long date.
        switch (t.length) {
        case 1:
            appendNumber(out, d.day());
            return;
        case 2:
            appendTwoDigits(out, d.day());
            return;
        case 3:
            out += textsOf(locale).shortDays[d.dayOfWeek() - 1];
            return;
        case 4:
            out += textsOf(locale).longDays[d.dayOfWeek() - 1];
            return;
        case 5:
            out += shortDate(d, locale);
            return;
        default:
            out += locale.toString(d, QLocale::LongFormat);
            return;
        }
    case u'M':
        // Runs of one or two letters arriving here are months; those meaning minutes were given
        // their own kind by tokenize.
        switch (t.length) {
        case 1:
            appendNumber(out, d.month());
            return;
        case 2:
            appendTwoDigits(out, d.month());
            return;
        case 3:
            out += textsOf(locale).shortMonths[d.month() - 1];
            return;
        default:
            out += textsOf(locale).longMonths[d.month() - 1];
            return;
        }
    case u'Y':
        if (t.length == 1)
            appendNumber(out, d.dayOfYear());
        else if (t.length == 2)
            appendTwoDigits(out, d.year() % 100);
        else
            appendNumber(out, d.year());
        return;
    case u'W':
        // Qt counts Monday as 1 and Sunday as 7; the remainder moves Sunday to 1 and Monday to 2.
        appendNumber(out, t.length == 1 ? d.dayOfWeek() % 7 + 1 : weekOfYear(d));
        return;
    case u'Q':
        appendNumber(out, (d.month() - 1) / 3 + 1);
        return;
    default:
        return;
    }
}

} // namespace

QString shortDate(const QDate& date, const QLocale& locale) { return locale.toString(date, QLocale::ShortFormat); }

QString generalTime(const QTime& time, const QLocale& locale)
{
    // The long form without its zone, and without the brackets some
    // locales put round the zone.
    return modLocale::longTime(locale, time);
}

namespace {

// The pattern is the key of the entry. The clock flag is kept with the tokens because it belongs
// to the pattern as a whole.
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
    // Unused entries have no tokens and are passed over, so they cannot match an empty pattern;
    // that one is tokenized on each call.
    for (const Tokenized& k : kept)
        if (!k.tokens.empty() && k.pattern == pattern)
            return k;
    // Entries are replaced in turn, however recently they were used, so a fifth pattern pushes out
    // the first.
    Tokenized& k = kept[next];
    next = (next + 1) % kKept;
    k.pattern = pattern;
    k.tokens = tokenize(pattern, k.twelveHour);
    return k;
}

} // namespace

QString formatDateTime(const QDateTime& value, const QString& pattern, const QLocale& locale)
{
    // The reference stays good through the loop, as writing a token never asks for another
    // pattern's tokens.
    const Tokenized& t = tokensOf(pattern);
    QString out;
    out.reserve(pattern.size() + 16);
    const QDate d = value.date();
    const QTime tm = value.time();
    for (const Token& token : t.tokens)
        appendToken(out, token, d, tm, locale, t.twelveHour);
    return out;
}

std::optional<QDateTime> addInterval(const QString& unit, int64_t amount, const QDateTime& value)
{
    const QString u = unit.toLower();
    // Checked before narrowing, so the cast below keeps the amount exact.
    if (amount > INT32_MAX || amount < INT32_MIN)
        return std::nullopt;
    const int n = static_cast<int>(amount);
    QDateTime r;
    // Weeks, hours and minutes are multiplied in 64 bits: 1,000,000 hours are 3,600,000,000
    // seconds, more than an int holds.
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
