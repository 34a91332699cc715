#include "platform/runtime/rtDate.h"

#include <cmath>

namespace rt {
namespace {

const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;

// The text is read by hand, not by a regular expression: the first match
// of a pattern compiles it to machine code, which cost a program's start
// more than all the dates it reads (the preferences hold one).
struct Reader {
    const QString& text;
    qsizetype at = 0;

    void skipSpaces()
    {
        while (at < text.size() && (text[at] == u' ' || (text[at] >= u'\t' && text[at] <= u'\r')))
            ++at;
    }
    // From `least` to `most` ASCII digits as a number, or -1 (nothing read).
    int number(int least, int most)
    {
        int count = 0;
        int value = 0;
        while (count < most && at + count < text.size() && text[at + count] >= u'0' && text[at + count] <= u'9') {
            value = value * 10 + (text[at + count].unicode() - u'0');
            ++count;
        }
        if (count < least)
            return -1;
        at += count;
        return value;
    }
    bool take(char16_t c)
    {
        if (at >= text.size() || text[at] != c)
            return false;
        ++at;
        return true;
    }
    // "m/d/yyyy" (one or two digits for the month and the day); nothing is
    // taken when the text does not hold one here.
    bool date(int& month, int& day, int& year)
    {
        const qsizetype from = at;
        month = number(1, 2);
        if (month >= 0 && take(u'/')) {
            day = number(1, 2);
            if (day >= 0 && take(u'/')) {
                year = number(4, 4);
                if (year >= 0)
                    return true;
            }
        }
        at = from;
        return false;
    }
    // "h:mm" or "h:mm:ss" (one or two digits for the hour); nothing is
    // taken when the text does not hold one here.
    bool time(int& hour, int& minute, int& second)
    {
        const qsizetype from = at;
        hour = number(1, 2);
        if (hour >= 0 && take(u':')) {
            minute = number(2, 2);
            if (minute >= 0) {
                const qsizetype beforeSeconds = at;
                second = 0;
                if (take(u':')) {
                    second = number(2, 2);
                    if (second < 0) {
                        second = 0;
                        at = beforeSeconds;
                    }
                }
                return true;
            }
        }
        at = from;
        return false;
    }
};

} // namespace

OleDate OleDate::fromDate(const QDate& d)
{
    return OleDate(static_cast<double>(kEpoch.daysTo(d)));
}

OleDate OleDate::fromDateTime(const QDateTime& dt)
{
    const double days = static_cast<double>(kEpoch.daysTo(dt.date()));
    const double frac = dt.time().msecsSinceStartOfDay() / kMsPerDay;
    // Before the epoch the fraction counts away from zero, as the OLE date does.
    return OleDate(days >= 0 ? days + frac : days - frac);
}

QDate OleDate::date() const
{
    return kEpoch.addDays(static_cast<qint64>(std::trunc(m_serial)));
}

QTime OleDate::time() const
{
    double frac = std::fabs(m_serial - std::trunc(m_serial));
    qint64 ms = std::llround(frac * kMsPerDay);
    // Round to whole seconds as the runtime shows them.
    qint64 secs = (ms + 500) / 1000;
    if (secs >= 86400)
        secs = 86399;
    return QTime(0, 0).addSecs(static_cast<int>(secs));
}

QDateTime OleDate::toDateTime() const
{
    return QDateTime(date(), time());
}

QString OleDate::toText() const
{
    return toDateTime().toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"));
}

OleDate OleDate::fromText(const QString& text, bool* ok)
{
    // [spaces][m/d/yyyy][spaces][h:mm[:ss]][spaces], a date or a time at least.
    Reader r{text};
    r.skipSpaces();
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    const bool hasDate = r.date(month, day, year);
    r.skipSpaces();
    const bool hasTime = r.time(hour, minute, second);
    r.skipSpaces();
    bool good = r.at == text.size() && (hasDate || hasTime);
    QDate d = kEpoch;
    QTime t(0, 0);
    if (good && hasDate) {
        d = QDate(year, month, day);
        good = d.isValid();
    }
    if (good && hasTime) {
        t = QTime(hour, minute, second);
        good = t.isValid();
    }
    if (ok)
        *ok = good;
    if (!good)
        return OleDate();
    // From the date and time as written: a local date and time made of them
    // would only look at the system's time zone to give them back.
    const double days = static_cast<double>(kEpoch.daysTo(d));
    const double frac = t.msecsSinceStartOfDay() / kMsPerDay;
    return OleDate(days >= 0 ? days + frac : days - frac);
}

} // namespace rt
