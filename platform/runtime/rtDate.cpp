#include "platform/runtime/rtDate.h"

#include <QRegularExpression>
#include <cmath>

namespace rt {
namespace {

const QDate kEpoch(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;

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
    static const QRegularExpression re(QStringLiteral(
        R"(^\s*(?:(\d{1,2})/(\d{1,2})/(\d{4}))?\s*(?:(\d{1,2}):(\d{2})(?::(\d{2}))?)?\s*$)"));
    const auto m = re.match(text);
    bool good = m.hasMatch() && (!m.captured(1).isEmpty() || !m.captured(4).isEmpty());
    QDate d = kEpoch;
    QTime t(0, 0);
    if (good && !m.captured(1).isEmpty()) {
        d = QDate(m.captured(3).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
        good = d.isValid();
    }
    if (good && !m.captured(4).isEmpty()) {
        t = QTime(m.captured(4).toInt(), m.captured(5).toInt(), m.captured(6).toInt());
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
