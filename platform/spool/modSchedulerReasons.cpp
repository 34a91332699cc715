#include "platform/spool/modSchedulerReasons.h"

#include "platform/spool/modCupsLibrary.h"
#include "platform/spool/modSchedulerReasonsTable.h"

#include <QByteArray>
#include <QUrl>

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

// The printer's state message, free text its driver or an administrator
// set ("Rejecting jobs for the move to the second floor."), asked of the
// scheduler for the queue alone: the destinations' list leaves it out.
QString stateMessage(const modCupsLibrary::Functions& cups, const QByteArray& queue)
{
    ipp_t* request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    if (!request)
        return {};
    const QByteArray uri = "ipp://localhost/printers/" + QUrl::toPercentEncoding(QString::fromUtf8(queue));
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                      "printer-state-message");
    ipp_t* answer = cups.cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    QString message;
    if (answer) {
        if (ipp_attribute_t* a = cups.ippFindAttribute(answer, "printer-state-message", IPP_TAG_TEXT))
            message = QString::fromUtf8(cups.ippGetString(a, 0, nullptr)).trimmed();
        cups.ippDelete(answer);
    }
    return message;
}

// A sentence of ours whose English the text is, the case and a closing
// full stop aside.
const QStringView* knownSentence(const QString& text)
{
    const auto bare = [](QStringView t) {
        t = t.trimmed();
        return t.endsWith(u'.') ? t.chopped(1) : t;
    };
    const QStringView wanted = bare(text);
    if (wanted.isEmpty())
        return nullptr;
    const auto same = [&](const QStringView& sentence) {
        return bare(sentence).compare(wanted, Qt::CaseInsensitive) == 0;
    };
    for (const StatusWords& s : kStatusWords)
        if (same(s.text))
            return &s.text;
    for (const Reason& r : kReasons)
        if (same(r.text))
            return &r.text;
    for (const QStringView* own : {&kStopped, &kNotAccepting, &kNotKnown})
        if (same(*own))
            return own;
    return nullptr;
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
    if (state.found)
        state.message = stateMessage(cups, name);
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

rt::Message stateMessageWords(const QString& message)
{
    const QString text = message.trimmed();
    if (text.isEmpty())
        return {};
    if (const QStringView* sentence = knownSentence(text))
        return words(*sentence);
    // A keyword as the reasons name them ("media-empty-error") is told as
    // that reason.
    // A stopped queue's message is "Paused" unless its administrator gave a
    // reason: a keyword is matched whatever its case.
    if (!text.contains(QLatin1Char(' '))) {
        const rt::Message reason = stateReason(text.toLower());
        if (reason.isTemplate() || reason.isEmpty())
            return reason;
    }
    return rt::Message::of(kPrinterSays, {text});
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
        add(stateMessageWords(queue.message));
    }
    return rt::Message::joined(parts);
}

rt::Message holdsJobs(const QueueState& queue)
{
    if (!queue.found || (!queue.stopped && queue.accepting))
        return {};
    return refusal(IPP_STATUS_OK, QString(), queue);
}

rt::Message lastRefusal(const modCupsLibrary::Functions& cups, const QString& queue)
{
    const ipp_status_t status = cups.cupsLastError();
    const QString text = QString::fromUtf8(cups.cupsLastErrorString());
    return refusal(status, text, queueState(cups, queue));
}

} // namespace modSchedulerReasons
