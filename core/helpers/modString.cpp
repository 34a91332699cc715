#include "core/helpers/modString.h"

#include "platform/kvqlib/kvqText.h"
#include "platform/runtime/rtCodePage.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCLShare.h"

#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>

namespace modString {
namespace {

constexpr QChar kBlank = QLatin1Char(' ');
constexpr QChar kNul = QChar(0);

// Runs a procedure that swallows its failures: any exception gives the
// neutral result instead.
template <class R, class F>
R silently(R neutral, F&& body)
{
    try {
        return body();
    } catch (...) {
        return neutral;
    }
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isUpper(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }
bool isLower(QChar c) { return c >= QLatin1Char('a') && c <= QLatin1Char('z'); }

bool isOnlyBlanks(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c == kBlank; });
}

// One element of a compiled pattern of isLike.
struct PatternToken {
    enum Kind { Literal, AnyOne, AnyRun, Digit, List, Nothing } kind = Literal;
    QChar ch;
    bool negated = false;
    std::vector<std::pair<QChar, QChar>> ranges;

    bool matches(QChar c) const
    {
        switch (kind) {
        case Literal: return c == ch;
        case AnyOne: return true;
        case Digit: return isDigit(c);
        case List: {
            const bool in = std::any_of(ranges.begin(), ranges.end(),
                                        [c](const auto& r) { return c >= r.first && c <= r.second; });
            return in != negated;
        }
        default: return false;
        }
    }
};

// False for an invalid pattern: an unclosed list or a range whose end
// comes before its start.
bool compilePattern(const QString& pattern, std::vector<PatternToken>& out)
{
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        PatternToken t;
        const QChar c = pattern[i];
        if (c == QLatin1Char('?')) {
            t.kind = PatternToken::AnyOne;
        } else if (c == QLatin1Char('*')) {
            t.kind = PatternToken::AnyRun;
        } else if (c == QLatin1Char('#')) {
            t.kind = PatternToken::Digit;
        } else if (c == QLatin1Char('[')) {
            const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0)
                return false;
            QString body = pattern.mid(i + 1, close - i - 1);
            i = close;
            // "[]" stands for the empty text: it matches without using a character.
            if (body.isEmpty()) {
                t.kind = PatternToken::Nothing;
                out.push_back(t);
                continue;
            }
            t.kind = PatternToken::List;
            if (body[0] == QLatin1Char('!')) {
                t.negated = true;
                body.remove(0, 1);
            }
            for (qsizetype k = 0; k < body.size(); ++k) {
                // A "-" first or last in the list is itself.
                if (k + 2 < body.size() && body[k + 1] == QLatin1Char('-')) {
                    if (body[k + 2] < body[k])
                        return false;
                    t.ranges.emplace_back(body[k], body[k + 2]);
                    k += 2;
                } else {
                    t.ranges.emplace_back(body[k], body[k]);
                }
            }
        } else {
            t.ch = c;
        }
        out.push_back(t);
    }
    return true;
}

// Memory of this process, read so that an unreadable address fails
// instead of crashing: the kernel checks the source of the copy.
bool readMemory(const void* address, void* out, size_t n)
{
    if (n == 0)
        return true;
    iovec local{out, n};
    iovec remote{const_cast<void*>(address), n};
    const ssize_t got = process_vm_readv(getpid(), &local, 1, &remote, 1, 0);
    if (got == static_cast<ssize_t>(n))
        return true;
    if (got >= 0 || (errno != ENOSYS && errno != EPERM))
        return false;
    // Where the call is not allowed, a pipe write checks the source instead.
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const bool ok = write(fds[1], address, n) == static_cast<ssize_t>(n)
        && read(fds[0], out, n) == static_cast<ssize_t>(n);
    close(fds[0]);
    close(fds[1]);
    return ok;
}

// The bytes of a text of unitSize-byte characters at address, up to (not
// including) its terminator of zero units and at most maxUnits characters.
// *terminated tells whether the terminator was found. False when memory
// became unreadable before the terminator or the limit.
bool readTerminated(const void* address, size_t unitSize, size_t maxUnits, QByteArray& out,
                    bool* terminated)
{
    static const size_t page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    const size_t limit = maxUnits * unitSize;
    auto at = reinterpret_cast<uintptr_t>(address);
    QByteArray bytes;
    size_t scanned = 0;
    *terminated = false;
    while (scanned < limit) {
        // Never cross a page in one read, so a text that ends before an
        // unreadable page is still read.
        const size_t chunk = std::min<size_t>(page - at % page, limit - static_cast<size_t>(bytes.size()));
        const qsizetype old = bytes.size();
        bytes.resize(old + static_cast<qsizetype>(chunk));
        if (!readMemory(reinterpret_cast<const void*>(at), bytes.data() + old, chunk))
            return false;
        at += chunk;
        for (; scanned + unitSize <= static_cast<size_t>(bytes.size()); scanned += unitSize) {
            bool zero = true;
            for (size_t k = 0; k < unitSize; ++k)
                zero = zero && bytes[static_cast<qsizetype>(scanned + k)] == 0;
            if (zero) {
                *terminated = true;
                out = bytes.left(static_cast<qsizetype>(scanned));
                return true;
            }
        }
    }
    out = bytes.left(static_cast<qsizetype>(limit));
    return true;
}

// The most a raw-address reader takes when it has no limit of its own.
constexpr size_t kMaxRawText = 1 << 20;

} // namespace

bool areStringsEqual(const QString& a, const QString& b, bool ignoreCase)
{
    return silently(false, [&] {
        return a.compare(b, ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0;
    });
}

int32_t findTextIgnoringCase(int32_t start, const QString& part, const QString& text)
{
    return silently<int32_t>(0, [&]() -> int32_t {
        if (part.isEmpty() || text.isEmpty() || isOnlyBlanks(part) || isOnlyBlanks(text))
            return 0;
        const qsizetype from = std::max<int32_t>(start, 1) - 1;
        if (from >= text.size())
            return 0;
        return static_cast<int32_t>(text.indexOf(part, from, Qt::CaseInsensitive) + 1);
    });
}

int32_t countOccurrences(const QString& text, const QString& part)
{
    if (text.isEmpty() || part.isEmpty())
        return 0;
    int32_t n = 0;
    for (qsizetype at = text.indexOf(part); at >= 0; at = text.indexOf(part, at + part.size()))
        ++n;
    return n;
}

int32_t countSpaces(const QString& text) { return countOccurrences(text, QStringLiteral(" ")); }

QString getTextBefore(const QString& text, const QString& separator)
{
    return silently(QString(), [&] {
        const qsizetype at = text.indexOf(separator);
        return at < 0 || text.isEmpty() ? QString() : text.left(at);
    });
}

QString getTextAfter(const QString& text, const QString& separator)
{
    return silently(QString(), [&] {
        const qsizetype at = text.indexOf(separator);
        return at < 0 || text.isEmpty() ? QString() : text.mid(at + separator.size());
    });
}

bool isLike(const QString& text, const QString& pattern)
{
    return silently(false, [&] {
        std::vector<PatternToken> tokens;
        if (!compilePattern(pattern, tokens))
            return false;
        // match[j]: the tokens so far match the first j characters. Filled
        // token by token, so a pattern of many "*" stays linear per token.
        const qsizetype n = text.size();
        std::vector<char> match(static_cast<size_t>(n + 1), 0);
        match[0] = 1;
        for (const PatternToken& t : tokens) {
            if (t.kind == PatternToken::Nothing)
                continue;
            if (t.kind == PatternToken::AnyRun) {
                for (qsizetype j = 1; j <= n; ++j)
                    match[j] = match[j] || match[j - 1];
                continue;
            }
            for (qsizetype j = n; j >= 1; --j)
                match[j] = match[j - 1] && t.matches(text[j - 1]);
            match[0] = 0;
        }
        return match[n] != 0;
    });
}

QString trimWhiteSpace(const QString& text)
{
    return silently(QString(), [&] {
        const auto white = [](QChar c) {
            return c == kBlank || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
        };
        qsizetype first = 0;
        qsizetype last = text.size();
        while (first < last && white(text[first]))
            ++first;
        while (last > first && white(text[last - 1]))
            --last;
        return text.mid(first, last - first);
    });
}

QString trimAtNull(const QString& text)
{
    return silently(QString(), [&] {
        const qsizetype at = text.indexOf(kNul);
        return at < 0 ? text : text.left(at);
    });
}

QString removeSuffix(const QString& text, const QString& suffix)
{
    return silently(text, [&] {
        if (suffix.isEmpty() || suffix.size() > text.size())
            return text;
        return text.endsWith(suffix, Qt::CaseInsensitive) ? text.left(text.size() - suffix.size()) : text;
    });
}

QString removeTrailingText(const QString& text, const QString& tail)
{
    return silently(QString(), [&] {
        const QString trimmed = rt::trimBlanks(text);
        if (tail.isEmpty())
            return trimmed;
        qsizetype end = trimmed.size();
        while (end >= tail.size() && QStringView(trimmed).left(end).endsWith(tail))
            end -= tail.size();
        return trimmed.left(end);
    });
}

QString removeLeadingZeros(const QString& text)
{
    return silently(text, [&] {
        qsizetype n = 0;
        while (n < text.size() - 1 && text[n] == QLatin1Char('0'))
            ++n;
        return text.mid(n);
    });
}

QString removeDigits(const QString& text)
{
    QString out;
    try {
        out.reserve(text.size());
        for (QChar c : text)
            if (!isDigit(c))
                out.append(c);
    } catch (...) {
    }
    return out;
}

QString removeCharacter(const QString& text, const QString& character)
{
    if (character.size() != 1)
        return text;
    QString out;
    try {
        out.reserve(text.size());
        for (QChar c : text)
            if (c != character[0])
                out.append(c);
    } catch (...) {
    }
    return out;
}

QString filterCharacters(const QString& text, const QString& allowed)
{
    return silently(QString(), [&] {
        if (allowed.isEmpty())
            return text;
        QString out;
        out.reserve(text.size());
        for (QChar c : text) {
            if (allowed.contains(c))
                out.append(c);
            else if (isUpper(c) && allowed.contains(c.toLower()))
                out.append(c.toLower());
            else if (isLower(c) && allowed.contains(c.toUpper()))
                out.append(c.toUpper());
        }
        return out;
    });
}

void filterTextBoxCharacters(const QString& allowed, QLineEdit* box)
{
    if (!box)
        return;
    try {
        const QString text = box->text();
        const bool selected = box->hasSelectedText();
        const int start = selected ? box->selectionStart() : box->cursorPosition();
        const int length = selected ? box->selectionLength() : 0;
        const QString filtered = filterCharacters(text, allowed);
        if (filtered == text)
            return;
        box->setText(filtered);
        const int size = static_cast<int>(filtered.size());
        const int newStart = std::min(start, size);
        const int newLength = std::min(length, size - newStart);
        if (newLength > 0)
            box->setSelection(newStart, newLength);
        else
            box->setCursorPosition(newStart);
    } catch (...) {
    }
}

QString filterNumbers(const QString& text)
{
    return silently(QString(), [&] {
        return trimAtNull(rt::cp1252::decode(kvqlib::filterNumbers(rt::cp1252::encode(text))));
    });
}

QString capitalizeWords(const QString& text)
{
    return silently(text, [&] {
        QString out = text;
        for (qsizetype i = 0; i < text.size(); ++i)
            if (i == 0 || text[i - 1] == kBlank)
                out[i] = text[i].toUpper();
        return out;
    });
}

QString padString(const QString& text, int32_t side, int32_t length, int32_t kind)
{
    return silently(text, [&] {
        if (length < 0)
            return text;
        if (text.size() >= length || kind == 2)
            return text.left(length);
        QChar filler;
        if (kind == 0)
            filler = QLatin1Char('0');
        else if (kind == 1)
            filler = kBlank;
        else
            return text;
        const QString fill(length - text.size(), filler);
        return side == 1 ? text + fill : fill + text;
    });
}

QString padWithZeros(const QString& text, int32_t length) { return padString(text, 0, length, 0); }

QString getNullPaddedString(const QString& text, int32_t length)
{
    if (length <= 0)
        return QString();
    return silently(QString(), [&] {
        if (text.size() < length)
            return text + QString(length - text.size(), kNul);
        return text.left(length - 1) + kNul;
    });
}

QString repeatString(const QString& text, int32_t count)
{
    if (count < 1 || text.isEmpty())
        return QString();
    return silently(QString(), [&] {
        // Texts stay within the 32-bit lengths the rest of the program counts in.
        if (text.size() > std::numeric_limits<int32_t>::max() / count)
            return QString();
        return text.repeated(count);
    });
}

QString toggleBinaryDigit(const QString& text)
{
    return text == QLatin1String("1") ? QStringLiteral("0") : QStringLiteral("1");
}

bool isBlankText(const QString& text)
{
    return silently(false, [&] {
        const QString t = rt::trimBlanks(text);
        return t.isEmpty() || t == QLatin1String("\t") || t == QLatin1String("\r") || t == QLatin1String("\n")
            || t == QLatin1String("\r\n");
    });
}

bool areAllCharactersAlphanumeric(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return isDigit(c) || isUpper(c) || isLower(c); });
}

bool areAllCharactersLetters(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return isUpper(c) || isLower(c); });
}

namespace {

// -1 for "true", 0 for "false", 1 for anything else.
int booleanWord(const QString& text)
{
    const QString t = rt::trimBlanks(text).toLower();
    if (t == QLatin1String("true"))
        return -1;
    if (t == QLatin1String("false"))
        return 0;
    return 1;
}

} // namespace

bool textToBoolean(const QString& text, bool defaultValue)
{
    return silently(defaultValue, [&] {
        const int w = booleanWord(text);
        return w == 1 ? defaultValue : w == -1;
    });
}

int32_t textToMinusOneZero(const QString& text, int32_t defaultValue)
{
    return silently(defaultValue, [&] {
        const int w = booleanWord(text);
        return w == 1 ? defaultValue : w;
    });
}

int32_t textToOneZero(const QString& text, int32_t defaultValue)
{
    return silently(defaultValue, [&] {
        const int w = booleanWord(text);
        return w == 1 ? defaultValue : -w;
    });
}

QString textToLogicalLiteral(const QString& text, const QString& defaultValue)
{
    return silently(defaultValue, [&] {
        const int w = booleanWord(text);
        return w == 1 ? defaultValue : w == -1 ? QStringLiteral(".T.") : QStringLiteral(".F.");
    });
}

QString booleanToText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

QString minusOneZeroToText(int32_t value)
{
    return value == -1 ? QStringLiteral("True") : value == 0 ? QStringLiteral("False") : QString();
}

QString oneZeroToText(int32_t value)
{
    return value == 1 ? QStringLiteral("True") : value == 0 ? QStringLiteral("False") : QString();
}

QString logicalLiteralToText(const QString& value)
{
    if (value == QLatin1String(".T."))
        return QStringLiteral("True");
    if (value == QLatin1String(".F."))
        return QStringLiteral("False");
    return QString();
}

QVariant textToNumber(const QString& text)
{
    return silently(QVariant(0.0), [&] {
        // The scan stops at a carriage return or any character beyond ASCII,
        // so the runtime's reader only sees the text before the first one.
        QString t = rt::trimBlanks(text);
        const auto stop = std::find_if(t.cbegin(), t.cend(),
                                       [](QChar c) { return c == QLatin1Char('\r') || c.unicode() > 0x7F; });
        t.truncate(stop - t.cbegin());
        const double v = rt::val(t);
        return QVariant(std::isfinite(v) ? v : 0.0);
    });
}

QString dateToText(const rt::OleDate& value)
{
    // The range of the date-time type: 1 Jan 100 to 31 Dec 9999. Before the
    // epoch the time of day counts away from zero, so 1 Jan 100 runs from
    // -657434 down to -657435 (exclusive).
    const double s = value.serial();
    if (!std::isfinite(s) || s <= -657435.0 || s >= 2958466.0)
        return QString();
    return silently(QString(), [&] { return value.toText(); });
}

rt::OleDate textToDate(const QString& text)
{
    return silently(rt::OleDate(), [&] {
        static const QRegularExpression form(QStringLiteral(
            R"(^(\d{1,2})/(\d{1,2})/(\d{4})(?: +(\d{1,2}):(\d{1,2}):(\d{1,2}))?$)"));
        const auto m = form.match(rt::trimBlanks(text));
        if (!m.hasMatch())
            return rt::OleDate();
        const QDate d(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
        QTime t(0, 0);
        if (m.hasCaptured(4))
            t = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
        if (!d.isValid() || !t.isValid() || d.year() < 100)
            return rt::OleDate();
        return rt::OleDate::fromDateTime(QDateTime(d, t));
    });
}

QByteArray textToBytes(const QVariant& value)
{
    return silently(QByteArray(), [&] {
        bool ok = false;
        const QString text = rt::cStr(value, &ok);
        if (!ok) {
            rt::clearError();
            return QByteArray();
        }
        return rt::cp1252::encode(text);
    });
}

QVariant bytesToText(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QVariant();
    return silently(QVariant(QString()), [&] { return QVariant(rt::cp1252::decode(bytes)); });
}

QString stringFromPointer(const void* address, int32_t maxLength)
{
    if (!address || maxLength <= 0)
        return QString();
    try {
        QByteArray bytes;
        bool terminated = false;
        if (!readTerminated(address, 1, static_cast<size_t>(maxLength), bytes, &terminated))
            return QString();
        return rt::cp1252::decode(bytes);
    } catch (const std::bad_alloc&) {
        rt::raise(rt::errOutOfMemory);
    } catch (...) {
        if (!rt::hasError())
            rt::raise(rt::errApplicationDefined);
    }
    modCLShare::reportError(QStringLiteral("stringFromPointer"), rt::errNumber());
    return QString();
}

QString ansiStringFromPointer(const void* address)
{
    if (!address)
        return QString();
    return silently(QString(), [&] {
        QByteArray bytes;
        bool terminated = false;
        // An unreadable or unterminated text counts as having no length.
        if (!readTerminated(address, 1, kMaxRawText, bytes, &terminated) || !terminated)
            return QString();
        return rt::cp1252::decode(bytes);
    });
}

QString unicodeStringFromPointer(const void* address)
{
    if (!address)
        return QString();
    return silently(QString(), [&] {
        QByteArray bytes;
        bool terminated = false;
        if (!readTerminated(address, 2, kMaxRawText, bytes, &terminated) || !terminated)
            return QString();
        QString out(bytes.size() / 2, Qt::Uninitialized);
        std::memcpy(out.data(), bytes.constData(), static_cast<size_t>(bytes.size()));
        return out;
    });
}

int32_t longFromPointer(const void* address)
{
    if (!address)
        return 0;
    unsigned char b[4] = {};
    if (!readMemory(address, b, sizeof b))
        return 0;
    return static_cast<int32_t>(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}

} // namespace modString
