/*
 * Reads, tests and converts loosely typed values held in QVariant, with an invalid variant as
 * Empty and a NullValue as Null. Text goes through textToDouble, which needs the whole text to be
 * a number, or through val, which takes the longest leading number and reports no failure. The
 * c... conversions build on each other: cBool and cLng call cDbl, which calls textToDouble, and
 * the first one that fails raises the current error and clears *ok. Callers pass that failure on
 * without raising again. Whole numbers go through roundHalfEven before their range is checked.
 */
#include "platform/runtime/rtVariant.h"

#include "platform/runtime/rtDate.h"
#include "platform/runtime/rtError.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace rt {

QVariant Null() { return QVariant::fromValue(NullValue{}); }

bool isEmpty(const QVariant& v) { return !v.isValid(); }

// The type is compared because QVariant's own isNull is also true for an invalid variant, which
// would merge Empty with Null.
bool isNull(const QVariant& v) { return v.metaType() == QMetaType::fromType<NullValue>(); }

bool isBlank(const QVariant& v)
{
    if (isEmpty(v) || isNull(v))
        return true;
    // Text made of spaces is not blank, since nothing is trimmed here.
    if (v.typeId() == QMetaType::QString)
        return v.toString().isEmpty();
    return false;
}

double roundHalfEven(double v)
{
    // Infinities and NaN go back unchanged, so the callers' range checks have to reject them.
    if (!std::isfinite(v))
        return v;
    const double fl = std::floor(v);
    const double diff = v - fl;
    if (diff > 0.5)
        return fl + 1.0;
    if (diff < 0.5)
        return fl;
    // Exactly halfway: the even one of the two neighbours wins. For -2.5 the floor is -3, fmod
    // gives -1, so the result is -3 + 1 = -2.
    return std::fmod(fl, 2.0) == 0.0 ? fl : fl + 1.0;
}

std::optional<int32_t> toInt32(double v)
{
    const double r = roundHalfEven(v);
    // Written as a negated "inside the range" so that NaN, which fails both comparisons, is
    // refused too. The test must precede the cast, which is undefined for a value out of range.
    if (!(r >= std::numeric_limits<int32_t>::min() && r <= std::numeric_limits<int32_t>::max()))
        return std::nullopt;
    return static_cast<int32_t>(r);
}

// Raises no error for a number that does not fit, unlike cLng.
int32_t roundToInt32(double v) { return toInt32(v).value_or(0); }

namespace {

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// Reads "&H" or "&O" text and leaves *out untouched on failure. Up to four digits wrap as 16 bits,
// so "&HFFFF" is -1 while "&HFF" is 255. Longer ones wrap as 32 bits, so "&HFFFFFFFF" is -1 and
// "&H100000000" is refused.
bool parseRadix(const QString& t, double* out)
{
    if (t.size() < 3 || t[0] != QLatin1Char('&'))
        return false;
    const QChar kind = t[1].toUpper();
    int base = kind == QLatin1Char('H') ? 16 : kind == QLatin1Char('O') ? 8 : 0;
    if (!base)
        return false;
    bool ok = false;
    const qulonglong u = t.mid(2).toULongLong(&ok, base);
    if (!ok)
        return false;
    // The runtime reads up to 8 hex digits as a signed 32-bit value.
    if (u <= 0xFFFFull && t.size() - 2 <= 4)
        *out = static_cast<int16_t>(u);
    else if (u <= 0xFFFFFFFFull)
        *out = static_cast<int32_t>(static_cast<uint32_t>(u));
    else
        return false;
    return true;
}

} // namespace

double textToDouble(const QString& text, bool* ok)
{
    const QString t = text.trimmed();
    double out = 0.0;
    bool good = false;
    if (!t.isEmpty()) {
        if (parseRadix(t, &out)) {
            good = true;
        } else {
            // The C locale is named explicitly so that the process's default locale cannot turn
            // the comma into a decimal separator.
            out = QLocale::c().toDouble(t, &good);
            if (!good) {
                // The C locale refuses a leading '+' before '.', accept it.
                QString u = t;
                if (u.startsWith(QLatin1Char('+')))
                    u.remove(0, 1);
                // A zero is put before a bare point: "+.5" has become ".5" and is read as "0.5",
                // and "-.5" as "-0.5".
                if (u.startsWith(QLatin1Char('.')))
                    u.prepend(QLatin1Char('0'));
                else if (u.startsWith(QLatin1String("-.")))
                    u.insert(1, QLatin1Char('0'));
                out = QLocale::c().toDouble(u, &good);
            }
            if (!good)
                out = 0.0;
        }
    }
    if (ok)
        *ok = good;
    return out;
}

double val(const QString& text)
{
    // Blanks go first, even between digits, so " 1 2 3" is 123. A carriage return stays and ends
    // the number: "1\r2" is 1.
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n'))
            s.append(c);
    double radix = 0;
    if (s.startsWith(QLatin1Char('&'))) {
        int end = 2;
        while (end < s.size() && s[end].isLetterOrNumber())
            ++end;
        // Shortens the candidate until it parses: "&HFFG" fails, then "&HFF" gives 255. With
        // nothing after the kind letter the loop does not run and the result is 0.
        for (int n = end; n > 2; --n)
            if (parseRadix(s.left(n), &radix))
                return radix;
        return 0.0;
    }
    // Longest prefix that reads as a number.
    int i = 0;
    const int n = s.size();
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    int digits = 0;
    while (i < n && isAsciiDigit(s[i])) { ++i; ++digits; }
    // Remembered to tell a plain whole number from one with a point or exponent, as only the
    // former may take the short way below.
    const int integerEnd = i;
    if (i < n && s[i] == QLatin1Char('.')) {
        ++i;
        while (i < n && isAsciiDigit(s[i])) { ++i; ++digits; }
    }
    // A sign or a point alone is no number; digits on either side of the point are enough.
    if (!digits)
        return 0.0;
    int end = i;
    if (i < n && (s[i] == QLatin1Char('e') || s[i] == QLatin1Char('E') || s[i] == QLatin1Char('d') || s[i] == QLatin1Char('D'))) {
        int j = i + 1;
        if (j < n && (s[j] == QLatin1Char('+') || s[j] == QLatin1Char('-')))
            ++j;
        int ed = 0;
        while (j < n && isAsciiDigit(s[j])) { ++j; ++ed; }
        // The exponent counts only when digits follow it, so "5e" reads as 5 and "3.5e2x" as 350.
        if (ed)
            end = j;
    }
    // A whole number of up to 15 digits (nearly every value a record
    // holds) is exact as a double: summed here, to the same value the
    // locale's reading below gives, without its allocations.
    if (end == integerEnd && digits <= 15) {
        // The sign is applied to the finished sum, so "-0" gives negative zero. Starting at end -
        // digits skips the sign character.
        const bool negative = s[0] == QLatin1Char('-');
        double whole = 0;
        for (int k = end - digits; k < end; ++k)
            whole = whole * 10 + (s[k].unicode() - u'0');
        return negative ? -whole : whole;
    }
    QString num = s.left(end);
    // The locale's reading knows only "e" as exponent letter, so "3d2" becomes "3e2".
    num.replace(QLatin1Char('d'), QLatin1Char('e')).replace(QLatin1Char('D'), QLatin1Char('e'));
    return textToDouble(num);
}

// Empty counts as a number because cDbl reads it as 0; Null does not. Text must be a number as a
// whole: "True" is not numeric here, although cDbl converts it.
bool isNumeric(const QVariant& v)
{
    if (isEmpty(v))
        return true;
    if (isNull(v))
        return false;
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    case QMetaType::QString: {
        bool ok = false;
        textToDouble(v.toString(), &ok);
        return ok;
    }
    default:
        return false;
    }
}

QString numberToText(double v)
{
    // Also catches negative zero, which would otherwise keep its sign in the text.
    if (v == 0.0)
        return QStringLiteral("0");
    if (std::isnan(v))
        return QStringLiteral("NaN");
    if (std::isinf(v))
        return v > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Fifteen digits hide binary rounding noise: 0.1 + 0.2 becomes "0.3". From 1e15 upwards the
    // exponent form appears.
    QString s = QString::number(v, 'g', 15);
    const int e = s.indexOf(QLatin1Char('e'));
    if (e >= 0) {
        // 1e+16 -> 1E+16, 1e-07 -> 1E-07: the runtime's exponent form.
        s[e] = QLatin1Char('E');
    }
    return s;
}

QString trimBlanks(const QString& text)
{
    qsizetype b = 0;
    qsizetype e = text.size();
    // For a text of spaces only, b reaches e, the second loop stops at once and the result is
    // empty.
    while (b < e && text.at(b) == QLatin1Char(' '))
        ++b;
    while (e > b && text.at(e - 1) == QLatin1Char(' '))
        --e;
    return text.mid(b, e - b);
}

QString boolToText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

QString cStr(const QVariant& v, bool* ok)
{
    if (ok)
        *ok = true;
    if (isEmpty(v))
        return QString();
    if (isNull(v)) {
        if (ok)
            *ok = false;
        raise(errInvalidNull);
        return QString();
    }
    // A date is tested before the general conversions because its own toText gives the fixed form.
    if (v.metaType() == QMetaType::fromType<OleDate>())
        return v.value<OleDate>().toText();
    switch (v.typeId()) {
    // Handled apart from v.toString(), which would write "true" in lower case and format doubles
    // its own way.
    case QMetaType::Bool:
        return boolToText(v.toBool());
    case QMetaType::Double:
    case QMetaType::Float:
        return numberToText(v.toDouble());
    case QMetaType::QDateTime:
        return OleDate::fromDateTime(v.toDateTime()).toText();
    case QMetaType::QDate:
        return OleDate::fromDate(v.toDate()).toText();
    case QMetaType::QByteArray:
        return QString::fromLatin1(v.toByteArray());
    default:
        break;
    }
    if (v.canConvert<QString>())
        return v.toString();
    if (ok)
        *ok = false;
    raise(errTypeMismatch);
    return QString();
}

double cDbl(const QVariant& v, bool* ok)
{
    if (ok)
        *ok = true;
    if (isEmpty(v))
        return 0.0;
    if (isNull(v)) {
        if (ok)
            *ok = false;
        raise(errInvalidNull);
        return 0.0;
    }
    if (v.metaType() == QMetaType::fromType<OleDate>())
        return v.value<OleDate>().serial();
    if (v.typeId() == QMetaType::Bool)
        return v.toBool() ? -1.0 : 0.0;
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().trimmed();
        bool good = false;
        double d = textToDouble(t, &good);
        // The words are tried only after the numeric reading fails, in any letter case.
        if (!good) {
            if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                return -1.0;
            if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                return 0.0;
            if (ok)
                *ok = false;
            raise(errTypeMismatch);
            return 0.0;
        }
        return d;
    }
    bool good = false;
    const double d = v.toDouble(&good);
    if (!good) {
        if (ok)
            *ok = false;
        raise(errTypeMismatch);
        return 0.0;
    }
    return d;
}

int32_t cLng(const QVariant& v, bool* ok)
{
    bool good = true;
    const double d = cDbl(v, &good);
    if (!good) {
        if (ok)
            *ok = false;
        // cDbl has already raised its error, so raising here would replace it with a wrong one.
        return 0;
    }
    // The double picks the other overload, which rounds, checks the range and sets *ok.
    return cLng(d, ok);
}

// A number is taken as it is: readers of stored texts turn their numbers to
// whole ones by the thousand, without wrapping each in a variant.
int32_t cLng(double v, bool* ok)
{
    const double d = roundHalfEven(v);
    // The rounded value is checked, so 2147483647.4 fits but 2147483647.5 rounds to 2147483648 and
    // overflows. NaN needs its own test as it fails both comparisons.
    const bool good =
        !(d > std::numeric_limits<int32_t>::max() || d < std::numeric_limits<int32_t>::min() || std::isnan(d));
    if (!good)
        raise(errOverflow);
    if (ok)
        *ok = good;
    return good ? static_cast<int32_t>(d) : 0;
}

bool cBool(const QVariant& v, bool* ok)
{
    // A Boolean needs no detour through -1 and 0. Other values are true when cDbl gives anything
    // but 0, and a failed conversion is false.
    if (v.typeId() == QMetaType::Bool) {
        if (ok)
            *ok = true;
        return v.toBool();
    }
    bool good = true;
    const double d = cDbl(v, &good);
    if (ok)
        *ok = good;
    return good && d != 0.0;
}

} // namespace rt
