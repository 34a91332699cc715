#include "platform/spool/modSchedulerReasons.h"

#include "platform/spool/modCupsLibrary.h"
#include "platform/spool/modSchedulerReasonsTable.h"

#include <QByteArray>

namespace modSchedulerReasons {
namespace {

rt::Message words(QStringView text)
{
    return rt::Message::of(text);
}

// The keyword without the end that says how bad it is.
QString baseKeyword(const QString& keyword)
{
    for (const char* end : {"-error", "-warning", "-report"}) {
        const QLatin1String e(end);
        if (keyword.endsWith(e) && keyword.size() > e.size())
            return keyword.left(keyword.size() - e.size());
    }
    return keyword;
}

} // namespace

QueueState queueState(const modCupsLibrary::Functions& cups, const QString& queue)
{
    QueueState state;
    cups_dest_t* dests = nullptr;
    const int count = cups.cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
    const QByteArray name = queue.toUtf8();
    for (int i = 0; i < count; ++i) {
        const cups_dest_t& d = dests[i];
        if (d.instance || name != d.name)
            continue;
        state.found = true;
        const auto option = [&](const char* attribute) {
            return QString::fromUtf8(cups.cupsGetOption(attribute, d.num_options, d.options));
        };
        state.stopped = option("printer-state").toInt() == IPP_PSTATE_STOPPED;
        const QString accepting = option("printer-is-accepting-jobs");
        state.accepting = accepting.isEmpty() || accepting == QLatin1String("true") || accepting == QLatin1String("1");
        for (const QString& r : option("printer-state-reasons").split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (r.trimmed() != QLatin1String("none"))
                state.reasons << r.trimmed();
        break;
    }
    cups.cupsFreeDests(count, dests);
    return state;
}

rt::Message stateReason(const QString& keyword)
{
    const QString base = baseKeyword(keyword.trimmed());
    if (base.isEmpty())
        return {};
    for (const char* quiet : kQuietReasons)
        if (base == QLatin1String(quiet))
            return {};
    if (base.startsWith(QLatin1String("cups-remote-")))
        return {};
    for (const Reason& r : kReasons)
        if (base == QLatin1String(r.keyword))
            return words(r.text);
    return keyword.trimmed();
}

rt::Message refusal(ipp_status_t status, const QString& schedulerText, const QueueState& queue)
{
    QList<rt::Message> parts;
    QStringList told;
    const auto add = [&](const rt::Message& m) {
        if (m.isEmpty() || told.contains(m.text()))
            return;
        told << m.text();
        parts << m;
    };
    bool known = false;
    for (const StatusWords& s : kStatusWords)
        if (s.status == status) {
            add(words(s.text));
            known = true;
        }
    // libcups asks for the destination before it sends a job there, and
    // tells of one it does not find in the system's words.
    if (!known)
        add(queue.found ? rt::Message(schedulerText.trimmed()) : words(kNotKnown));
    if (queue.found) {
        if (queue.stopped)
            add(words(kStopped));
        if (!queue.accepting)
            add(words(kNotAccepting));
        for (const QString& r : queue.reasons)
            add(stateReason(r));
    }
    return rt::Message::joined(parts);
}

rt::Message lastRefusal(const modCupsLibrary::Functions& cups, const QString& queue)
{
    const ipp_status_t status = cups.cupsLastError();
    const QString text = QString::fromUtf8(cups.cupsLastErrorString());
    return refusal(status, text, queueState(cups, queue));
}

} // namespace modSchedulerReasons
