#include "print/printers/modCups.h"

#include <QFile>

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

namespace {

// The values of one attribute the queue supports, with their shown texts.
QList<Choice> supportedChoices(cups_dest_t* dest, cups_dinfo_t* info, const char* attribute)
{
    QList<Choice> list;
    ipp_attribute_t* a = cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, attribute);
    if (!a)
        return list;
    for (int i = 0; i < ippGetCount(a); ++i) {
        const char* keyword = ippGetString(a, i, nullptr);
        if (!keyword)
            continue;
        const char* shown = cupsLocalizeDestValue(CUPS_HTTP_DEFAULT, dest, info, attribute, keyword);
        list << Choice{QString::fromUtf8(keyword), QString::fromUtf8(shown && *shown ? shown : keyword)};
    }
    return list;
}

// Hundredths of a millimetre to mils.
double hundredthsToMils(int v)
{
    return v * 1000.0 / 2540.0;
}

} // namespace

Capabilities capabilities(const QString& name)
{
    Capabilities caps;
    if (!isSchedulerRunning())
        return caps;
    Dests dests;
    cups_dest_t* dest = dests.find(name);
    if (!dest)
        return caps;
    cups_dinfo_t* info = cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
    if (!info)
        return caps;
    caps.sources = supportedChoices(dest, info, CUPS_MEDIA_SOURCE);
    caps.mediaTypes = supportedChoices(dest, info, CUPS_MEDIA_TYPE);
    const int count = cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_FLAGS_DEFAULT);
    for (int i = 0; i < count; ++i) {
        cups_size_t size{};
        if (!cupsGetDestMediaByIndex(CUPS_HTTP_DEFAULT, dest, info, i, CUPS_MEDIA_FLAGS_DEFAULT, &size))
            continue;
        MediaSize m;
        m.name = QString::fromUtf8(size.media);
        m.width = hundredthsToMils(size.width);
        m.height = hundredthsToMils(size.length);
        m.left = hundredthsToMils(size.left);
        m.top = hundredthsToMils(size.top);
        m.right = hundredthsToMils(size.right);
        m.bottom = hundredthsToMils(size.bottom);
        caps.media << m;
    }
    cupsFreeDestInfo(info);
    return caps;
}

int32_t printPdfFile(const QString& name, const QString& path, const QString& title, const JobOptions& options,
                     QString& error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return 0;
    }
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 30000, nullptr);
    if (!http) {
        error = QStringLiteral("The print scheduler cannot be reached.");
        return 0;
    }
    cups_option_t* cupsOptions = nullptr;
    int count = 0;
    for (const auto& o : options)
        count = cupsAddOption(o.first.constData(), o.second.constData(), count, &cupsOptions);
    const QByteArray queue = name.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    int32_t jobId = cupsCreateJob(http, queue.constData(), jobTitle.constData(), count, cupsOptions);
    cupsFreeOptions(count, cupsOptions);
    bool ok = jobId > 0
              && cupsStartDocument(http, queue.constData(), jobId, jobTitle.constData(), CUPS_FORMAT_PDF, 1)
                     == HTTP_STATUS_CONTINUE;
    while (ok && !file.atEnd()) {
        const QByteArray chunk = file.read(64 * 1024);
        ok = cupsWriteRequestData(http, chunk.constData(), static_cast<size_t>(chunk.size())) == HTTP_STATUS_CONTINUE;
    }
    if (jobId > 0) {
        const ipp_status_t status = cupsFinishDocument(http, queue.constData());
        ok = ok && status <= IPP_STATUS_OK_CONFLICTING;
        if (!ok)
            cupsCancelJob2(http, queue.constData(), jobId, 0);
    }
    if (!ok) {
        error = QString::fromUtf8(cupsLastErrorString());
        jobId = 0;
    }
    httpClose(http);
    return jobId;
}

} // namespace modCups
