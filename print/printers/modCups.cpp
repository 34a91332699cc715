/*
 * Talks to the CUPS scheduler through a table of libcups functions: lists queues, reads what a
 * queue can do, changes its defaults and submits PDF jobs. Questions to a live queue go through
 * runningScheduler first and give an empty or neutral answer when it returns nullptr. Destination
 * lists and destination info own the memory their pointers lead into, so answers are copied into
 * Qt types before either is released. Changing defaults and printing open a connection of their
 * own and close it at the end. Option values have one text form, which valueText makes and
 * setQueueDefaults turns back into IPP values.
 */
#include "print/printers/modCups.h"

#include "platform/spool/modCupsLibrary.h"
#include "platform/spool/modSchedulerReasons.h"
#include "texts/modPrintTextsKeys.h"

#include <QFile>
#include <QUrl>

#include <algorithm>
#include <cstring>
#include <functional>
#include <type_traits>

namespace modCups {
namespace {

// The scheduler's destinations for one question, freed when it is answered.
class Dests {
public:
    // The function table is held by reference and must outlive the object, because the destructor
    // calls through it.
    explicit Dests(const modCupsLibrary::Functions& cups) : m_cups(cups)
    {
        m_count = m_cups.cupsGetDests2(CUPS_HTTP_DEFAULT, &m_dests);
    }
    // The array is freed with the count it was delivered with, which is why nothing here changes
    // m_count and why copying is forbidden: two copies would free the same array.
    ~Dests() { m_cups.cupsFreeDests(m_count, m_dests); }
    Dests(const Dests&) = delete;
    Dests& operator=(const Dests&) = delete;

    int count() const { return m_count; }
    // The pointer leads into the array and ends with this object. The index is not checked;
    // callers stay below count().
    cups_dest_t* at(int i) const { return &m_dests[i]; }
    // Returns nullptr for an unknown name. The comparison is on UTF-8 bytes and is case sensitive.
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
    const modCupsLibrary::Functions& m_cups;
    int m_count = 0;
    cups_dest_t* m_dests = nullptr;
};

// An option that is not set and one set to an empty text both come back as an empty string.
QString option(const modCupsLibrary::Functions& cups, const cups_dest_t* dest, const char* name)
{
    const char* v = cups.cupsGetOption(name, dest->num_options, dest->options);
    return v ? QString::fromUtf8(v) : QString();
}

// The library when a scheduler answers: every question needs both, and
// without either each answers its neutral value.
const modCupsLibrary::Functions* runningScheduler()
{
    const modCupsLibrary::Functions* cups = modCupsLibrary::functions();
    if (!cups)
        return nullptr;
    // This connection only tests that someone answers and is closed at once. The questions that
    // follow use CUPS_HTTP_DEFAULT, libcups's own connection.
    http_t* http = modCupsLibrary::connectToScheduler(*cups, 2000);
    if (!http)
        return nullptr;
    cups->httpClose(http);
    return cups;
}

} // namespace

bool isSchedulerRunning()
{
    return runningScheduler() != nullptr;
}

rt::Message libraryError()
{
    rt::Message error;
    // Called for the message alone; no scheduler is contacted, so this tells about the library and
    // not about a stopped scheduler.
    modCupsLibrary::functions(&error);
    return error;
}

QList<Queue> queues()
{
    QList<Queue> list;
    const modCupsLibrary::Functions* cups = runningScheduler();
    if (!cups)
        return list;
    Dests dests(*cups);
    for (int i = 0; i < dests.count(); ++i) {
        const cups_dest_t* d = dests.at(i);
        // An instance is a saved set of options under the same queue name, so listing it would
        // show the queue twice.
        if (d->instance)
            continue;
        Queue q;
        q.name = QString::fromUtf8(d->name);
        q.makeAndModel = option(*cups, d, "printer-make-and-model");
        q.deviceUri = option(*cups, d, "device-uri");
        q.isDefault = d->is_default != 0;
        list << q;
    }
    return list;
}

// An unknown name gives a default-constructed Queue, so callers recognise the failure by its
// contents. Each call fetches the whole list again.
Queue findQueue(const QString& name)
{
    for (const Queue& q : queues()) {
        if (q.name == name)
            return q;
    }
    return Queue();
}

rt::Message whyQueueHoldsJobs(const QString& name)
{
    const modCupsLibrary::Functions* cups = runningScheduler();
    if (!cups)
        return {};
    return modSchedulerReasons::holdsJobs(modSchedulerReasons::queueState(*cups, name));
}

// Empty when no listed queue is marked as default, which includes the case of no running
// scheduler.
QString defaultQueueName()
{
    for (const Queue& q : queues()) {
        if (q.isDefault)
            return q.name;
    }
    return QString();
}

// The answer is never below 1: an absent scheduler, an unknown queue or an attribute of another
// type all mean one copy.
int32_t maxCopies(const QString& name)
{
    const modCupsLibrary::Functions* cups = runningScheduler();
    if (!cups)
        return 1;
    Dests dests(*cups);
    cups_dest_t* dest = dests.find(name);
    if (!dest)
        return 1;
    int32_t result = 1;
    if (cups_dinfo_t* info = cups->cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        if (ipp_attribute_t* a = cups->cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, CUPS_COPIES)) {
            // The usual reply is a range, of which the upper end counts: 1 to 99 gives 99. A
            // single integer is taken as the limit itself.
            if (cups->ippGetValueTag(a) == IPP_TAG_RANGE) {
                int upper = 1;
                cups->ippGetRange(a, 0, &upper);
                result = upper > 1 ? upper : 1;
            } else if (cups->ippGetValueTag(a) == IPP_TAG_INTEGER) {
                result = cups->ippGetInteger(a, 0) > 1 ? cups->ippGetInteger(a, 0) : 1;
            }
        }
        // The attribute belongs to the destination info, so it has to be read before this call.
        cups->cupsFreeDestInfo(info);
    }
    return result;
}

namespace {

// A resolution value of the attribute: false when its units are neither
// per inch nor per centimetre. The units are read as the number the reply
// holds (any byte), never as one of the two units it is not.
bool readResolution(const modCupsLibrary::Functions* cups, ipp_attribute_t* a, int i, int* x, int* y, bool* perCm)
{
    // Starts as a valid unit and is overwritten by the reply. A reply with any other number fails
    // both comparisons below and gives false.
    std::underlying_type_t<ipp_res_t> units = IPP_RES_PER_INCH;
    *x = cups->ippGetResolution(a, i, y, reinterpret_cast<ipp_res_t*>(&units));
    *perCm = units == IPP_RES_PER_CM;
    return units == IPP_RES_PER_INCH || units == IPP_RES_PER_CM;
}

} // namespace

// 0 means unknown: no scheduler, no such queue, no default, or units that are not understood. Only
// the horizontal value is used, so 300x600 per inch gives 300.
int32_t defaultResolution(const QString& name)
{
    const modCupsLibrary::Functions* cups = runningScheduler();
    if (!cups)
        return 0;
    Dests dests(*cups);
    cups_dest_t* dest = dests.find(name);
    if (!dest)
        return 0;
    int32_t result = 0;
    if (cups_dinfo_t* info = cups->cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest)) {
        if (ipp_attribute_t* a = cups->cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, "printer-resolution")) {
            if (cups->ippGetValueTag(a) == IPP_TAG_RESOLUTION) {
                int x = 0, y = 0;
                bool perCm = false;
                // Values per centimetre are converted and rounded to the nearest whole number: 118
                // * 2.54 + 0.5 is 300.22, which is cut to 300.
                if (readResolution(cups, a, 0, &x, &y, &perCm))
                    result = perCm ? static_cast<int32_t>(x * 2.54 + 0.5) : x;
            }
        }
        cups->cupsFreeDestInfo(info);
    }
    return result;
}

namespace {

// The values of one attribute the queue supports, with their shown texts.
QList<Choice> supportedChoices(const modCupsLibrary::Functions* cups, cups_dest_t* dest, cups_dinfo_t* info,
                              const char* attribute)
{
    QList<Choice> list;
    ipp_attribute_t* a = cups->cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, attribute);
    if (!a)
        return list;
    for (int i = 0; i < cups->ippGetCount(a); ++i) {
        // Null for a value that is not text, which leaves that entry out.
        const char* keyword = cups->ippGetString(a, i, nullptr);
        if (!keyword)
            continue;
        const char* shown = cups->cupsLocalizeDestValue(CUPS_HTTP_DEFAULT, dest, info, attribute, keyword);
        // The keyword is stored beside its shown text because the keyword is what identifies the
        // value to the scheduler. It also serves as the shown text when no translation exists.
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
    const modCupsLibrary::Functions* cups = runningScheduler();
    if (!cups)
        return caps;
    Dests dests(*cups);
    cups_dest_t* dest = dests.find(name);
    if (!dest)
        return caps;
    // Up to this point only the destination list is held, and that frees itself; from here on the
    // info needs its explicit free.
    cups_dinfo_t* info = cups->cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
    if (!info)
        return caps;
    caps.sources = supportedChoices(cups, dest, info, CUPS_MEDIA_SOURCE);
    caps.mediaTypes = supportedChoices(cups, dest, info, CUPS_MEDIA_TYPE);
    // The count and the lookup by index must use the same flags, because the index is a position
    // in the list those flags select.
    const int count = cups->cupsGetDestMediaCount(CUPS_HTTP_DEFAULT, dest, info, CUPS_MEDIA_FLAGS_DEFAULT);
    for (int i = 0; i < count; ++i) {
        // A size that cannot be fetched is skipped, so the media list may be shorter than the
        // count.
        cups_size_t size{};
        if (!cups->cupsGetDestMediaByIndex(CUPS_HTTP_DEFAULT, dest, info, i, CUPS_MEDIA_FLAGS_DEFAULT, &size))
            continue;
        MediaSize m;
        m.name = QString::fromUtf8(size.media);
        m.width = hundredthsToMils(size.width);
        // The length of a CUPS size is the height of the sheet; the four margins that follow are
        // distances from its edges, in mils too.
        m.height = hundredthsToMils(size.length);
        m.left = hundredthsToMils(size.left);
        m.top = hundredthsToMils(size.top);
        m.right = hundredthsToMils(size.right);
        m.bottom = hundredthsToMils(size.bottom);
        caps.media << m;
    }
    cups->cupsFreeDestInfo(info);
    return caps;
}

namespace {

// Options that describe the job rather than its print: the Print dialog and
// the scheduler handle them.
bool isJobBookkeeping(const QByteArray& attribute)
{
    static const char* const kLeftOut[] = {"copies", "page-ranges", "media-col", "multiple-document-handling",
                                           "ipp-attribute-fidelity", "number-up-layout", "page-delivery"};
    for (const char* left : kLeftOut)
        if (attribute == left)
            return true;
    return attribute.startsWith("job-");
}

// A supported value as a job carries it: a keyword as it stands, an enum
// as its number, a resolution as "300dpi" or "300x600dpi".
QString valueText(const modCupsLibrary::Functions* cups, const char* attribute, ipp_attribute_t* a, int i,
                  QString* keyword)
{
    switch (cups->ippGetValueTag(a)) {
    case IPP_TAG_KEYWORD:
    case IPP_TAG_NAME:
    case IPP_TAG_NAMELANG: {
        const char* v = cups->ippGetString(a, i, nullptr);
        *keyword = QString::fromUtf8(v ? v : "");
        return *keyword;
    }
    // The two texts differ here: for "print-quality" the value 4 is returned as "4" while the
    // keyword becomes "normal". A number without a name leaves the keyword empty.
    case IPP_TAG_ENUM: {
        const int v = cups->ippGetInteger(a, i);
        const char* name = cups->ippEnumString(attribute, v);
        *keyword = QString::fromUtf8(name ? name : "");
        return QString::number(v);
    }
    case IPP_TAG_RESOLUTION: {
        int x = 0, y = 0;
        bool perCm = false;
        // A resolution in units of neither kind is left out.
        if (!readResolution(cups, a, i, &x, &y, &perCm))
            return QString();
        const QString unit = perCm ? QStringLiteral("dpcm") : QStringLiteral("dpi");
        *keyword = x == y ? QString::number(x) + unit : QStringLiteral("%1x%2").arg(x).arg(y) + unit;
        return *keyword;
    }
    // Ranges, integers, collections and other kinds have no text form here, so an attribute made
    // only of them ends up without choices.
    default:
        return QString();
    }
}

// The scheduler's text for a keyword, or the keyword made readable when it
// has none ("two-sided-long-edge" becomes "Two sided long edge").
QString shownText(const char* shown, const QString& keyword)
{
    QString text = shown && *shown ? QString::fromUtf8(shown) : keyword;
    // A scheduler text that merely repeats the keyword counts as no text and is made readable as
    // well.
    if (text != keyword)
        return text;
    text.replace(u'-', u' ').replace(u'_', u' ');
    // The first character may only be touched in a text that has one.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

} // namespace

namespace {

// Where the options of a queue are read from: the scheduler's description
// of the destination, or the printer attributes of an IPP message.
struct OptionSource {
    std::function<ipp_attribute_t*(const char* attribute)> supported;
    std::function<ipp_attribute_t*(const char* attribute)> defaultValue;
    // The scheduler's texts for an attribute and for one of its keywords;
    // null where it has none.
    std::function<const char*(const char* attribute)> optionText;
    std::function<const char*(const char* attribute, const char* keyword)> valueText;
    // The default as the destination's options give it, for an attribute
    // the scheduler gives no "-default" of (a paper source); empty if none.
    std::function<QString(const char* attribute)> optionDefault;
};

// Builds the list in the order the job attributes are named, with source and type at the end
// unless they were named already. The result holds copies only and stays valid once the source is
// gone.
QList<QueueOption> readOptions(const modCupsLibrary::Functions* cups, const OptionSource& source)
{
    QList<QueueOption> list;
    // The attributes a job may carry, with the paper source and type, which
    // are members of the paper's collection and so not listed on their own.
    QList<QByteArray> attributes;
    // Without this attribute the list starts empty, and only the paper source and type are asked
    // for.
    if (ipp_attribute_t* a = source.supported("job-creation-attributes")) {
        for (int i = 0; i < cups->ippGetCount(a); ++i)
            if (const char* v = cups->ippGetString(a, i, nullptr))
                attributes << QByteArray(v);
    }
    for (const char* member : {CUPS_MEDIA_SOURCE, CUPS_MEDIA_TYPE})
        if (!attributes.contains(member))
            attributes << QByteArray(member);
    for (const QByteArray& attribute : attributes) {
        if (isJobBookkeeping(attribute))
            continue;
        ipp_attribute_t* supported = source.supported(attribute.constData());
        if (!supported)
            continue;
        QueueOption option;
        option.attribute = attribute;
        option.name = shownText(source.optionText(attribute.constData()), QString::fromLatin1(attribute));
        for (int i = 0; i < cups->ippGetCount(supported); ++i) {
            QString keyword;
            const QString value = valueText(cups, attribute.constData(), supported, i, &keyword);
            if (value.isEmpty())
                continue;
            const QByteArray k = keyword.toUtf8();
            // The texts are looked up by keyword, not by value, so an enum asks with its name and
            // not with its number. Without a keyword the value itself is shown.
            const char* shown = k.isEmpty() ? nullptr : source.valueText(attribute.constData(), k.constData());
            option.choices << Choice{value, shownText(shown, k.isEmpty() ? value : keyword)};
        }
        // One remaining value leaves the user nothing to choose, so the option is dropped.
        if (option.choices.size() < 2)
            continue;
        // Kept so that setQueueDefaults can send the value back with the type the scheduler gave
        // it.
        option.valueTag = cups->ippGetValueTag(supported);
        if (ipp_attribute_t* d = source.defaultValue(attribute.constData())) {
            QString keyword;
            // Uses the same text form as the choices, so the default can be matched with a choice
            // by comparing strings.
            option.defaultValue = valueText(cups, attribute.constData(), d, 0, &keyword);
        } else {
            option.defaultValue = source.optionDefault(attribute.constData());
        }
        list << option;
    }
    return list;
}

// An IPP message held in memory, read by libcups a piece at a time.
struct MessageReader {
    const QByteArray& bytes;
    qsizetype at = 0;
};

// Hands out at most what is left: with 10 bytes remaining and 64 asked for, it copies 10 and moves
// to the end. The next call returns 0.
ssize_t readMessage(void* context, ipp_uchar_t* buffer, size_t bytes)
{
    auto* reader = static_cast<MessageReader*>(context);
    const qsizetype n = std::min<qsizetype>(static_cast<qsizetype>(bytes), reader->bytes.size() - reader->at);
    std::memcpy(buffer, reader->bytes.constData() + reader->at, static_cast<size_t>(n));
    reader->at += n;
    return n;
}

} // namespace

QList<QueueOption> queueOptions(const QString& name)
{
    const modCupsLibrary::Functions* cups = runningScheduler();
    if (!cups)
        return {};
    Dests dests(*cups);
    cups_dest_t* dest = dests.find(name);
    if (!dest)
        return {};
    cups_dinfo_t* info = cups->cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest);
    if (!info)
        return {};
    // The functions below capture dest and info by reference, so they can be used only until the
    // info is freed.
    OptionSource source;
    source.supported = [&](const char* a) { return cups->cupsFindDestSupported(CUPS_HTTP_DEFAULT, dest, info, a); };
    source.defaultValue = [&](const char* a) { return cups->cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest, info, a); };
    source.optionText = [&](const char* a) { return cups->cupsLocalizeDestOption(CUPS_HTTP_DEFAULT, dest, info, a); };
    source.valueText = [&](const char* a, const char* k) {
        return cups->cupsLocalizeDestValue(CUPS_HTTP_DEFAULT, dest, info, a, k);
    };
    // Falls back to the options stored with the destination, where a paper source may have its
    // default.
    source.optionDefault = [&](const char* a) { return option(*cups, dest, a); };
    // Has to be finished before the info is freed, because the attributes it walks through belong
    // to that info.
    const QList<QueueOption> list = readOptions(cups, source);
    cups->cupsFreeDestInfo(info);
    return list;
}

QList<QueueOption> queueOptionsOfMessage(const QByteArray& message)
{
    // The library alone is enough here; the message is decoded in memory and no scheduler needs to
    // run.
    const modCupsLibrary::Functions* cups = modCupsLibrary::functions();
    if (!cups)
        return {};
    ipp_t* ipp = cups->ippNew();
    if (!ipp)
        return {};
    MessageReader reader{message};
    QList<QueueOption> list;
    // IPP_STATE_DATA means that the attributes were read to their end. A damaged or cut-off
    // message stops in another state and gives an empty list.
    if (cups->ippReadIO(&reader, readMessage, 1, nullptr, ipp) == IPP_STATE_DATA) {
        // The attributes as the scheduler names them for a destination:
        // "<attribute>-supported" and "<attribute>-default".
        const auto find = [&](const char* attribute, const char* suffix) {
            const QByteArray name = QByteArray(attribute) + suffix;
            // IPP_TAG_ZERO matches an attribute of whatever value type; the type is examined later
            // by valueText.
            return cups->ippFindAttribute(ipp, name.constData(), IPP_TAG_ZERO);
        };
        OptionSource source;
        source.supported = [&](const char* a) { return find(a, "-supported"); };
        source.defaultValue = [&](const char* a) { return find(a, "-default"); };
        // A message brings no translations, so the names and choices are made readable from their
        // keywords by shownText.
        source.optionText = [](const char*) -> const char* { return nullptr; };
        source.valueText = [](const char*, const char*) -> const char* { return nullptr; };
        source.optionDefault = [](const char*) { return QString(); };
        list = readOptions(cups, source);
    }
    cups->ippDelete(ipp);
    return list;
}

namespace {

// A GUI program has no terminal to ask on: a request the scheduler wants
// a password for is refused instead.
const char* noPassword(const char*, http_t*, const char*, const char*, void*)
{
    return nullptr;
}

// "300dpi", "300x600dpi" or "118dpcm" as its two numbers and its unit.
bool parseResolution(const QString& text, int* x, int* y, ipp_res_t* units)
{
    QString number = text;
    if (number.endsWith(u"dpi"))
        *units = IPP_RES_PER_INCH;
    else if (number.endsWith(u"dpcm"))
        *units = IPP_RES_PER_CM;
    else
        return false;
    // Removes the unit found above, 3 characters for "dpi" and 4 for "dpcm": "300x600dpi" leaves
    // "300x600" and "118dpcm" leaves "118".
    number.chop(*units == IPP_RES_PER_INCH ? 3 : 4);
    const QStringList parts = number.split(u'x');
    bool okX = false, okY = true;
    *x = parts.value(0).toInt(&okX);
    *y = parts.size() > 1 ? parts.value(1).toInt(&okY) : *x;
    // A single number counts for both directions. An empty number, a third part, zero and negative
    // values are refused.
    return okX && okY && parts.size() <= 2 && *x > 0 && *y > 0;
}

} // namespace

bool setQueueDefaults(const QString& name, const QList<QueueOption>& defaults)
{
    if (name.isEmpty() || defaults.isEmpty())
        return false;
    const modCupsLibrary::Functions* cups = modCupsLibrary::functions();
    if (!cups)
        return false;
    // Must be set before the request is sent, since the scheduler may ask for a password in answer
    // to it.
    cups->cupsSetPasswordCB2(noPassword, nullptr);
    http_t* http = modCupsLibrary::connectToScheduler(*cups, 30000);
    if (!http)
        return false;
    ipp_t* request = cups->ippNewRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER);
    // The name is percent-encoded because it becomes part of a URI: "Label Room" is sent as
    // "Label%20Room".
    const QByteArray uri = "ipp://localhost/printers/" + QUrl::toPercentEncoding(name);
    // The operation attributes come before the printer attributes because an IPP request carries
    // its groups in that order.
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    cups->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cups->cupsUser());
    for (const QueueOption& o : defaults) {
        const QByteArray attribute = o.attribute + "-default";
        if (o.valueTag == IPP_TAG_ENUM) {
            bool ok = false;
            const int value = o.defaultValue.toInt(&ok);
            // A default that does not parse is left out of the request, and the others are still
            // sent. The resolution below is handled alike.
            if (ok)
                cups->ippAddInteger(request, IPP_TAG_PRINTER, IPP_TAG_ENUM, attribute.constData(), value);
        } else if (o.valueTag == IPP_TAG_RESOLUTION) {
            int x = 0, y = 0;
            ipp_res_t units = IPP_RES_PER_INCH;
            if (parseResolution(o.defaultValue, &x, &y, &units))
                cups->ippAddResolution(request, IPP_TAG_PRINTER, attribute.constData(), units, x, y);
        } else if (!o.defaultValue.isEmpty()) {
            // Names keep their own type; the remaining kinds are sent as keywords.
            const ipp_tag_t tag = o.valueTag == IPP_TAG_NAME ? IPP_TAG_NAME : IPP_TAG_KEYWORD;
            // libcups stores its own copy of the text, so the temporary bytes need to last only
            // for the call.
            cups->ippAddString(request, IPP_TAG_PRINTER, tag, attribute.constData(), nullptr,
                               o.defaultValue.toUtf8().constData());
        }
    }
    // cupsDoRequest frees the request itself, so only the reply is deleted here.
    cups->ippDelete(cups->cupsDoRequest(http, request, "/admin/"));
    // The successful statuses go up to this one, so a request the scheduler accepted while
    // ignoring or substituting a value also counts as taken.
    const bool taken = cups->cupsLastError() <= IPP_STATUS_OK_CONFLICTING;
    cups->httpClose(http);
    return taken;
}

int32_t printPdfFile(const QString& name, const QString& path, const QString& title, const JobOptions& options,
                     rt::Message& error)
{
    // The file is opened first, so an unreadable one is reported without contacting the scheduler
    // or creating a job.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return 0;
    }
    rt::Message notLoaded;
    const modCupsLibrary::Functions* cups = modCupsLibrary::functions(&notLoaded);
    if (!cups) {
        error = notLoaded;
        return 0;
    }
    http_t* http = modCupsLibrary::connectToScheduler(*cups, 30000);
    if (!http) {
        error = rt::Message::of(modPrintTexts::key::schedulerUnreachable);
        return 0;
    }
    cups_option_t* cupsOptions = nullptr;
    int count = 0;
    // Each call may move the option array and returns its new length, so pointer and count have to
    // be carried on together. A repeated name replaces the earlier value.
    for (const auto& o : options)
        count = cups->cupsAddOption(o.first.constData(), o.second.constData(), count, &cupsOptions);
    const QByteArray queue = name.toUtf8();
    const QByteArray jobTitle = title.toUtf8();
    int32_t jobId = cups->cupsCreateJob(http, queue.constData(), jobTitle.constData(), count, cupsOptions);
    // The options went out with the job's creation and are not needed for the document data.
    cups->cupsFreeOptions(count, cupsOptions);
    // The 1 marks this document as the last of its job. The scheduler answers CONTINUE when it is
    // ready to receive the data.
    bool ok = jobId > 0
              && cups->cupsStartDocument(http, queue.constData(), jobId, jobTitle.constData(), CUPS_FORMAT_PDF, 1)
                     == HTTP_STATUS_CONTINUE;
    while (ok && !file.atEnd()) {
        // Reads in pieces so that a large file is never held in memory whole: 150000 bytes go out
        // as 65536, 65536 and 18928.
        const QByteArray chunk = file.read(64 * 1024);
        ok = cups->cupsWriteRequestData(http, chunk.constData(), static_cast<size_t>(chunk.size()))
             == HTTP_STATUS_CONTINUE;
    }
    if (jobId > 0) {
        // Called for every job that was created, even after a failed write. The status can only
        // turn success into failure, never undo an earlier one.
        const ipp_status_t status = cups->cupsFinishDocument(http, queue.constData());
        ok = ok && status <= IPP_STATUS_OK_CONFLICTING;
    }
    if (!ok) {
        // Why, read before the job is cancelled: the cancel's own answer
        // would take the refusal's place.
        error = modSchedulerReasons::lastRefusal(*cups, name);
        // A job that was created but not completely delivered is cancelled, so it does not stay in
        // the queue. The final 0 cancels it without purging its record.
        if (jobId > 0)
            cups->cupsCancelJob2(http, queue.constData(), jobId, 0);
        // Callers take 0 as the sign of failure, so the number of the cancelled job must not be
        // returned.
        jobId = 0;
    }
    cups->httpClose(http);
    return jobId;
}

} // namespace modCups
