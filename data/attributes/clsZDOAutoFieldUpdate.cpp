/*
 * Stores an auto-update rule as a tagged block and computes the value that the rule gives a
 * column. The formula code selects a fixed value, a clearing, a number sum or a shift of the
 * current date or time. Shift parameters are split into count and unit, applied to a starting
 * moment, and for the combined formulas merged into one date-time. Whether a printing rule is due
 * is a separate question that looks neither at the action nor at the formula, so callers have to
 * check those themselves.
 */
#include "data/attributes/clsZDOAutoFieldUpdate.h"

#include "core/taggedtext/modBufferIO.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace {

// Carries values that are a time only. Day overflow of a time shift is measured as the distance
// from this date.
const QDate kDayZero(1899, 12, 30);

// The range is tested before the cast because converting an out-of-range double to an integer is
// undefined. Halves round to even in the default rounding mode, so 2.5 becomes 2.
int32_t readInt(const QString& buffer, QStringView name)
{
    const double v = modBufferIO::readValue(buffer, name, 0);
    if (!std::isfinite(v) || v > std::numeric_limits<int32_t>::max() || v < std::numeric_limits<int32_t>::min())
        return 0;
    return static_cast<int32_t>(std::nearbyint(v));
}

// Count and unit of a shift: the digits form the count, the rest is the
// unit ("12h" is twelve hours).
bool splitShift(const QString& parameter, int64_t& count, QString& unit)
{
    // Digits are collected wherever they stand, so "1h2" is also twelve hours. A sign goes to the
    // unit: "-3d" gives 3 and "-d", which addInterval does not know. Without digits, or beyond the
    // 32-bit range, the count is 0.
    QString digits;
    for (const QChar c : parameter) {
        if (c.isDigit() && c.unicode() < 128)
            digits += c;
        else
            unit += c;
    }
    bool ok = false;
    const int32_t n = digits.toInt(&ok);
    count = ok ? n : 0;
    return true;
}

std::optional<QDateTime> addInterval(const QDateTime& from, const QString& unit, int64_t n)
{
    // Months are "m" and minutes are "n"; "y" and "w" add single days, while weeks are "ww". Month
    // steps stop at the month's end, so 31 January plus one month is the last day of February. An
    // unknown or empty unit yields nothing, and then the rule writes nothing.
    const QString u = unit.trimmed().toLower();
    if (u == QLatin1String("yyyy"))
        return from.addYears(int(n));
    if (u == QLatin1String("q"))
        return from.addMonths(int(n * 3));
    if (u == QLatin1String("m"))
        return from.addMonths(int(n));
    if (u == QLatin1String("d") || u == QLatin1String("y") || u == QLatin1String("w"))
        return from.addDays(n);
    if (u == QLatin1String("ww"))
        return from.addDays(n * 7);
    if (u == QLatin1String("h"))
        return from.addSecs(n * 3600);
    if (u == QLatin1String("n"))
        return from.addSecs(n * 60);
    if (u == QLatin1String("s"))
        return from.addSecs(n);
    return std::nullopt;
}

std::optional<double> numberOf(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Double: case QMetaType::Float: case QMetaType::Short: case QMetaType::UShort:
        return v.toDouble();
    // True counts as -1, so adding 5 to a true value gives 4.
    case QMetaType::Bool: return v.toBool() ? -1.0 : 0.0;
    case QMetaType::QString: return clsZDOAutoFieldUpdate::readNumber(v.toString());
    default: return std::nullopt;
    }
}

QString textOf(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return QString();
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime().toString(Qt::ISODate);
    // Fifteen digits hide binary rounding: 0.1 + 0.2 is appended as 0.3.
    if (v.typeId() == QMetaType::Double)
        return QString::number(v.toDouble(), 'g', 15);
    return v.toString();
}

} // namespace

QString clsZDOAutoFieldUpdate::writeObject() const
{
    QString c;
    c += modBufferIO::writeValue(u"UpdateOnAction", m_action);
    c += modBufferIO::writeValue(u"Formula", m_formula);
    c += modBufferIO::writeText(u"Value", m_value);
    c += modBufferIO::writeValue(u"UpdateOn", m_updateOn);
    c += modBufferIO::writeValue(u"UpdateEvery", m_every);
    return modBufferIO::writeElement(getSaveTag(), c);
}

bool clsZDOAutoFieldUpdate::readObject(const QString& buffer)
{
    // Missing numbers become 0, not the member defaults. An interval read as 0 keeps a printing
    // rule from firing.
    m_action = readInt(buffer, u"UpdateOnAction");
    m_formula = readInt(buffer, u"Formula");
    m_value = modBufferIO::readText(buffer, u"Value");
    m_updateOn = readInt(buffer, u"UpdateOn");
    m_every = readInt(buffer, u"UpdateEvery");
    return true;
}

bool clsZDOAutoFieldUpdate::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsZDOAutoFieldUpdate*>(&other);
    if (!o)
        return false;
    *this = *o;
    return true;
}

bool clsZDOAutoFieldUpdate::isSameAs(const clsZDOAutoFieldUpdate* other) const
{
    return other && m_action == other->m_action && m_formula == other->m_formula && m_value == other->m_value &&
        m_updateOn == other->m_updateOn && m_every == other->m_every;
}

std::optional<double> clsZDOAutoFieldUpdate::readNumber(const QString& text)
{
    const QString t = text.trimmed();
    bool ok = false;
    // The C locale is tried first so that a stored "1.500" is one and a half on every desk, even
    // where the dot groups thousands. The C locale also accepts "inf" and "nan", hence the finite
    // check.
    double v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        v = QLocale().toDouble(t, &ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

std::optional<double> clsZDOAutoFieldUpdate::increment() const
{
    return readNumber(m_value);
}

std::optional<QDateTime> clsZDOAutoFieldUpdate::shifted(const QString& parameter, bool forward, bool date,
                                                        const QDateTime& now) const
{
    int64_t n = 0;
    QString unit;
    splitShift(parameter, n, unit);
    // Date shifts start at midnight, so "36h" forward from 10 May gives 11 May 12:00. Time shifts
    // start on day zero, so 23:30 plus "1h" gives 00:30 on the following day, 1899-12-31.
    const QDateTime from = date ? QDateTime(now.date(), QTime(0, 0)) : QDateTime(kDayZero, now.time());
    return addInterval(from, unit, forward ? n : -n);
}

QVariant clsZDOAutoFieldUpdate::getUpdatedValue(const QVariant& oldValue, const QDateTime& now) const
{
    const QDateTime today(now.date(), QTime(0, 0));
    switch (m_formula) {
    case RemoveImage: case ClearText: case ClearNumber: return QVariant(QMetaType::fromType<QString>());
    // The true and false formulas also return the parameter text; the formula code itself does not
    // supply the value.
    case SetTrue: case SetFalse: case SetText: return m_value;
    case CurrentDate: return today;
    case CurrentTime: return QDateTime(kDayZero, now.time());
    case CurrentDateAndTime: return now;
    case DateForward: case DateBack: case TimeForward: case TimeBack: {
        const bool date = m_formula == DateForward || m_formula == DateBack;
        const bool forward = m_formula == DateForward || m_formula == TimeForward;
        const auto v = shifted(m_value, forward, date, now);
        return v ? QVariant(*v) : QVariant();
    }
    case AppendText: return textOf(oldValue) + m_value;
    case SetNumber: {
        const auto n = readNumber(m_value);
        return n ? QVariant(*n) : QVariant();
    }
    case AddNumber: {
        const auto add = increment();
        if (!add)
            return {};
        // An invalid QVariant reports null too, so validity is tested as well. A null old value
        // stays null, while a missing one counts as zero and gives the amount alone.
        if (oldValue.isValid() && oldValue.isNull())
            return QVariant(QMetaType::fromType<double>());
        if (!oldValue.isValid())
            return *add;
        const auto old = numberOf(oldValue);
        return old ? QVariant(*old + *add) : QVariant();
    }
    default: break;
    }
    if (m_formula < 11 || m_formula > 18)
        return {};
    // A date shift and a time shift, combined into one date-time value:
    // the day from the date part, the time of day from the time part.
    const qsizetype dollar = m_value.indexOf(QLatin1Char('$'));
    // Formulas 11 to 14 take both shifts in one parameter, as in "1d$2h"; without the dollar sign
    // both are empty and nothing is written. Formulas 15 to 18 use the whole parameter for their
    // single shift.
    const QString d = m_formula <= 14 ? (dollar < 0 ? QString() : m_value.left(dollar)) : m_value;
    const QString t = m_formula <= 14 ? (dollar < 0 ? QString() : m_value.mid(dollar + 1)) : m_value;
    // Indexed by formula minus 11. Date and time go forward/forward, forward/back, back/back and
    // back/forward for 11 to 14; 15 and 16 shift only the date, 17 and 18 only the time.
    static constexpr bool dateForward[] = {true, true, false, false, true, false};
    static constexpr bool timeForward[] = {true, false, false, true};
    std::optional<QDateTime> day = today;
    std::optional<QDateTime> time = QDateTime(kDayZero, now.time());
    if (m_formula <= 16)
        day = shifted(d, dateForward[m_formula - 11], true, now);
    if (m_formula <= 14)
        time = shifted(t, timeForward[m_formula - 11], false, now);
    else if (m_formula >= 17)
        time = shifted(t, m_formula == 17, false, now);
    // With "1d$2h" under formula 11 at 23:00 on 10 May, the day is 11 May and the time is 01:00
    // one day after day zero, so the result is 12 May 01:00.
    if (!day || !time)
        return {};
    // A time shift past midnight moves the day with it.
    return QDateTime(day->date().addDays(kDayZero.daysTo(time->date())), time->time());
}

bool clsZDOAutoFieldUpdate::isPrintUpdateDue(int32_t recordNumber, int32_t labelNumber, int32_t copyNumber,
                                             int32_t copiesOfRecord) const
{
    // Also keeps the remainders below from dividing by zero.
    if (m_every == 0)
        return false;
    switch (m_updateOn) {
    // A record counts once, on its last copy: with an interval of 2 and three copies each, record
    // 4 fires at copy 3 only.
    case 0: return copyNumber == copiesOfRecord && recordNumber % m_every == 0;
    case 1: return labelNumber % m_every == 0;
    case 2: return copyNumber % m_every == 0;
    default: return false;
    }
}
