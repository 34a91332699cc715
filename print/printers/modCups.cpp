#include "print/printers/modCups.h"

#include <cups/cups.h>

namespace modCups {
namespace {

// The scheduler's destinations for one question, freed when it is answered.
class Dests {
public:
    Dests() { m_count = cupsGetDests2(CUPS_HTTP_DEFAULT, &m_dests); }
    ~Dests() { cupsFreeDests(m_count, m_dests); }
    Dests(const Dests&) = delete;
    Dests& operator=(const Dests&) = delete;

    int count() const { return m_count; }
    cups_dest_t* at(int i) const { return &m_dests[i]; }
    cups_dest_t* find(const QString& name) const
    {
        const QByteArray n = name.toUtf8();
        for (int i = 0; i < m_count; ++i) {
            // Instances of a queue are separate destinations of the same name.
            if (!m_dests[i].instance && n == m_dests[i].name)
                return &m_dests[i];
        }
        return nullptr;
    }

private:
    int m_count = 0;
    cups_dest_t* m_dests = nullptr;
};

QString option(const cups_dest_t* dest, const char* name)
{
    const char* v = cupsGetOption(name, dest->num_options, dest->options);
    return v ? QString::fromUtf8(v) : QString();
}

} // namespace

bool isSchedulerRunning()
{
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 2000, nullptr);
    if (!http)
        return false;
    httpClose(http);
    return true;
}

QList<Queue> queues()
{
    QList<Queue> list;
    if (!isSchedulerRunning())
        return list;
    Dests dests;
    for (int i = 0; i < dests.count(); ++i) {
        const cups_dest_t* d = dests.at(i);
        if (d->instance)
            continue;
        Queue q;
        q.name = QString::fromUtf8(d->name);
        q.makeAndModel = option(d, "printer-make-and-model");
        q.deviceUri = option(d, "device-uri");
        q.isDefault = d->is_default != 0;
        list << q;
    }
    return list;
}

Queue findQueue(const QString& name)
{
    for (const Queue& q : queues()) {
        if (q.name == name)
            return q;
    }
    return Queue();
}

QString defaultQueueName()
{
    for (const Queue& q : queues()) {
        if (q.isDefault)
            return q.name;
    }
    return QString();
}

int32_t maxCopies(const QString& name)
{
    if (!isSchedulerRunning())
        return 1;
    Dests dests;
    cups_dest_t* dest = dests.find(name);
    if (!dest)
        return 1;
    int32_t result = 1;
    if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        if (ipp_attribute_t* a = cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, CUPS_COPIES)) {
            if (ippGetValueTag(a) == IPP_TAG_RANGE) {
                int upper = 1;
                ippGetRange(a, 0, &upper);
                result = upper > 1 ? upper : 1;
            } else if (ippGetValueTag(a) == IPP_TAG_INTEGER) {
                result = ippGetInteger(a, 0) > 1 ? ippGetInteger(a, 0) : 1;
            }
        }
        cupsFreeDestInfo(info);
    }
    return result;
}

int32_t defaultResolution(const QString& name)
{
    if (!isSchedulerRunning())
        return 0;
    Dests dests;
    cups_dest_t* dest = dests.find(name);
    if (!dest)
        return 0;
    int32_t result = 0;
    if (cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        if (ipp_attribute_t* a = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution")) {
            if (ippGetValueTag(a) == IPP_TAG_RESOLUTION) {
                int y = 0;
                ipp_res_t units = IPP_RES_PER_INCH;
                const int x = ippGetResolution(a, 0, &y, &units);
                result = units == IPP_RES_PER_CM ? static_cast<int32_t>(x * 2.54 + 0.5) : x;
            }
        }
        cupsFreeDestInfo(info);
    }
    return result;
}

} // namespace modCups
