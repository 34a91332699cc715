// Writing and reading a document-sized tagged text: 500 object blocks, five
// of them carrying a 2 MB binary value (a compressed photo as text), read
// key by key the way the document's classes read it; four documents of
// their own, in turns. Each against a plain writer or reader of the same
// text written here with QString alone (tags appended, values found by
// QStringView::indexOf from the object's start, the two escapes replaced),
// which must give the same text or the same values, or the benchmark
// fails. Every photo in them is a text of its own. The collection and
// array reads are measured for their growth (1x, 4x, 16x). Target: 1.3x.
#include "bench/benchAnchor.h"
#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtCodePage.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace {

constexpr int kObjects = 500;
constexpr int kPhotoEvery = kObjects / 5;
constexpr int kPhotoBytes = 2 << 20;
constexpr size_t kDocuments = 4;

// Photo n's text: 2 MB of bytes of its own as the document stores them.
// Every photo slot of every document has its own (kPhotoTexts of them).
constexpr int kPhotoTexts = int(kDocuments) * (kObjects / kPhotoEvery);

const QString& photoText(int n)
{
    static std::vector<std::optional<QString>> texts(kPhotoTexts);
    std::optional<QString>& text = texts[size_t(n % kPhotoTexts)];
    if (!text) {
        QByteArray bytes(kPhotoBytes, Qt::Uninitialized);
        QRandomGenerator rng(42 + quint32(n % kPhotoTexts));
        for (char& b : bytes)
            b = static_cast<char>(rng.bounded(256));
        text = rt::cp1252::decode(bytes);
    }
    return *text;
}

// The photo of document k's object i.
const QString& photoOf(int i, int k) { return photoText(k * (kObjects / kPhotoEvery) + i / kPhotoEvery - 1); }

QString objectName(int i, int k) { return QStringLiteral("Object %1 of %2 <front> & back").arg(i).arg(k); }

QString objectBlock(int i, int k)
{
    using namespace modBufferIO;
    QString items = writeText(u"Name", objectName(i, k));
    items += writeValue(u"X", i * 10 + k) + writeValue(u"Y", i * 7) + writeValue(u"Width", 1250)
        + writeValue(u"Height", 800) + writeValue(u"Angle", 12.5) + writeBoolean(u"Visible", true)
        + writeText(u"FontName", u"Liberation Sans") + writeValue(u"FontSize", QVariant(10.5f));
    if (i % kPhotoEvery == 0) {
        const QString& data = photoOf(i, k);
        const QString picture = writeElement(
            u"PictureData", writeValue(u"PicOriginalSize", kPhotoBytes * 3)
                                + writeValue(u"PicCompressedSize", kPhotoBytes) + writeText(u"PicCompressedData", data));
        items += writeElement(u"Picture", picture);
    }
    return writeElement(u"Object", items);
}

QString writeDocument(int k)
{
    using namespace modBufferIO;
    QString objects;
    for (int i = 1; i <= kObjects; ++i)
        objects += objectBlock(i, k);
    const QString header = writeElement(u"KVQHeader", writeText(u"Title", u"Badge") + writeValue(u"Version", 3));
    return writeSizedBlock(u"KVQHeader", header) + writeSizedBlock(u"Layers", writeElement(u"Layers", objects))
        + writeSizedBlock(u"Printer", writeElement(u"Printer", writeValue(u"Copies", 1)));
}

// Reads every object's keys, one missing key each (a newer field the file
// lacks) and the photos' data texts; returns a checksum so nothing is
// optimised out.
qint64 readDocument(const QString& doc)
{
    using namespace modBufferIO;
    qint64 sum = 0;
    const QString header = readSizedBlock(doc, u"KVQHeader").toString();
    sum += readText(header, u"Title").size();
    const QString layers = readSizedBlock(doc, u"Layers").toString();
    const QStringView inner = elementView(layers, u"Layers").value_or(QStringView());
    for (const QString& obj : ReadSectionsBetween(inner, u"Object")) {
        sum += readText(obj, u"Name").size();
        sum += static_cast<qint64>(readValue(obj, u"X") + readValue(obj, u"Y") + readValue(obj, u"Width")
                                   + readValue(obj, u"Height") + readValue(obj, u"Angle")
                                   + readValue(obj, u"FontSize") + readValue(obj, u"Missing", 3));
        sum += readBoolean(obj, u"Visible", false);
        sum += readText(obj, u"FontName").size();
        if (const auto picture = elementView(obj, u"Picture")) {
            const auto block = elementView(*picture, u"PictureData");
            if (block && readValue(*block, u"PicCompressedSize") > 0)
                sum += readText(*block, u"PicCompressedData").size();
        }
    }
    sum += static_cast<qint64>(readValue(readSizedBlock(doc, u"Printer").toString(), u"Copies"));
    return sum;
}

// The plain writer: the same document's text by QString appends alone.
void plainItem(QString& out, QStringView name, QStringView value)
{
    out += u'<';
    out += name;
    out += u'>';
    out += value;
    out += u"</";
    out += name;
    out += u">\r\n";
}

QString plainEscape(QStringView text)
{
    QString out = text.toString();
    if (out.contains(u'<') || out.contains(u'>'))
        out.replace(u'<', QStringLiteral("&LT;")).replace(u'>', QStringLiteral("&GT;"));
    return out;
}

QString plainUnescape(QStringView text)
{
    QString out = text.toString();
    if (out.contains(u'&'))
        out.replace(QStringLiteral("&LT;"), QStringLiteral("<")).replace(QStringLiteral("&GT;"), QStringLiteral(">"));
    return out;
}

QString plainSized(QStringView name, const QString& content)
{
    return QStringLiteral("<BlockName>%1</BlockName><BlockSize>%2</BlockSize><Block>").arg(name).arg(content.size())
        + content + QStringLiteral("</Block>");
}

QString plainWriteDocument(int k)
{
    QString objects;
    for (int i = 1; i <= kObjects; ++i) {
        QString items;
        plainItem(items, u"Name", plainEscape(objectName(i, k)));
        plainItem(items, u"X", QString::number(i * 10 + k));
        plainItem(items, u"Y", QString::number(i * 7));
        plainItem(items, u"Width", u"1250");
        plainItem(items, u"Height", u"800");
        plainItem(items, u"Angle", QString::number(12.5));
        plainItem(items, u"Visible", u"True");
        plainItem(items, u"FontName", u"Liberation Sans");
        plainItem(items, u"FontSize", QString::number(10.5f));
        if (i % kPhotoEvery == 0) {
            QString data, picture;
            plainItem(data, u"PicOriginalSize", QString::number(kPhotoBytes * 3));
            plainItem(data, u"PicCompressedSize", QString::number(kPhotoBytes));
            plainItem(data, u"PicCompressedData", plainEscape(photoOf(i, k)));
            plainItem(picture, u"PictureData", data);
            plainItem(items, u"Picture", picture);
        }
        plainItem(objects, u"Object", items);
    }
    QString header, layers, printer;
    plainItem(header, u"KVQHeader", QStringLiteral("<Title>Badge</Title>\r\n<Version>3</Version>\r\n"));
    plainItem(layers, u"Layers", objects);
    plainItem(printer, u"Printer", QStringLiteral("<Copies>1</Copies>\r\n"));
    return plainSized(u"KVQHeader", header) + plainSized(u"Layers", layers) + plainSized(u"Printer", printer);
}

// The plain reader: the inner text of the first <name> of the text, found
// by indexOf; nothing when missing.
std::optional<QStringView> plainElement(QStringView text, QStringView name)
{
    const QString open = QStringLiteral("<%1>").arg(name), close = QStringLiteral("</%1>").arg(name);
    const qsizetype from = text.indexOf(open);
    if (from < 0)
        return std::nullopt;
    const qsizetype to = text.indexOf(close, from + open.size());
    if (to < 0)
        return std::nullopt;
    return text.sliced(from + open.size(), to - from - open.size());
}

double plainValue(QStringView text, QStringView name, double missing = 0)
{
    const auto v = plainElement(text, name);
    return v ? v->trimmed().toDouble() : missing;
}

QStringView plainSizedBlock(QStringView doc, QStringView name)
{
    const QString head = QStringLiteral("<BlockName>%1</BlockName><BlockSize>").arg(name);
    const qsizetype at = doc.indexOf(head);
    if (at < 0)
        return {};
    const qsizetype sizeEnd = doc.indexOf(u"</BlockSize><Block>", at + head.size());
    const qsizetype size = doc.sliced(at + head.size(), sizeEnd - at - head.size()).toLongLong();
    return doc.sliced(sizeEnd + 19, size);
}

qint64 plainReadDocument(const QString& doc)
{
    qint64 sum = 0;
    const QStringView header = plainSizedBlock(doc, u"KVQHeader");
    sum += plainUnescape(plainElement(header, u"Title").value_or(QStringView())).size();
    const QStringView layers = plainElement(plainSizedBlock(doc, u"Layers"), u"Layers").value_or(QStringView());
    const QStringView open = u"<Object>", close = u"</Object>";
    for (qsizetype at = layers.indexOf(open); at >= 0; at = layers.indexOf(open, at)) {
        const qsizetype end = layers.indexOf(close, at + open.size());
        const QStringView obj = layers.sliced(at + open.size(), end - at - open.size());
        at = end + close.size();
        sum += plainUnescape(plainElement(obj, u"Name").value_or(QStringView())).size();
        sum += static_cast<qint64>(plainValue(obj, u"X") + plainValue(obj, u"Y") + plainValue(obj, u"Width")
                                   + plainValue(obj, u"Height") + plainValue(obj, u"Angle")
                                   + plainValue(obj, u"FontSize") + plainValue(obj, u"Missing", 3));
        const auto visible = plainElement(obj, u"Visible");
        sum += visible && visible->trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
        sum += plainUnescape(plainElement(obj, u"FontName").value_or(QStringView())).size();
        if (const auto picture = plainElement(obj, u"Picture")) {
            const auto block = plainElement(*picture, u"PictureData");
            if (block && plainValue(*block, u"PicCompressedSize") > 0)
                sum += plainUnescape(plainElement(*block, u"PicCompressedData").value_or(QStringView())).size();
        }
    }
    sum += static_cast<qint64>(plainValue(plainSizedBlock(doc, u"Printer"), u"Copies"));
    return sum;
}

const std::vector<QString>& documents()
{
    static const std::vector<QString> made = [] {
        std::vector<QString> docs;
        for (size_t k = 0; k < kDocuments; ++k)
            docs.push_back(writeDocument(int(k)));
        return docs;
    }();
    return made;
}

} // namespace

static void BM_TaggedTextWriteDocument(benchmark::State& state)
{
    const auto& docs = documents();
    for (size_t k = 0; k < kDocuments; ++k)
        if (!benchAnchor::sameOutput(state, plainWriteDocument(int(k)) == docs[k],
                                     "the plain writer wrote another text"))
            return;
    benchAnchor::runInterleaved(
        state, "plain_qstring", kDocuments, 1, false,
        [&](size_t k) { benchmark::DoNotOptimize(writeDocument(int(k)).constData()); },
        [&](size_t k) { benchmark::DoNotOptimize(plainWriteDocument(int(k)).constData()); });
    benchAnchor::setTarget(state, "plain_qstring", 1.3);
    state.counters["chars"] = static_cast<double>(docs[0].size());
    state.SetBytesProcessed(state.iterations() * docs[0].size() * 2);
}
BENCHMARK(BM_TaggedTextWriteDocument)->Unit(benchmark::kMillisecond)->UseManualTime();

static void BM_TaggedTextReadDocument(benchmark::State& state)
{
    const auto& docs = documents();
    for (const QString& doc : docs)
        if (!benchAnchor::sameOutput(state, readDocument(doc) == plainReadDocument(doc),
                                     "the plain reader read other values"))
            return;
    benchAnchor::runInterleaved(
        state, "plain_qstring", kDocuments, 1, false,
        [&](size_t k) { benchmark::DoNotOptimize(readDocument(docs[k])); },
        [&](size_t k) { benchmark::DoNotOptimize(plainReadDocument(docs[k])); });
    benchAnchor::setTarget(state, "plain_qstring", 1.3);
    state.counters["chars"] = static_cast<double>(docs[0].size());
    state.SetBytesProcessed(state.iterations() * docs[0].size() * 2);
}
BENCHMARK(BM_TaggedTextReadDocument)->Unit(benchmark::kMillisecond)->UseManualTime();

// One key looked up in a buffer whose only other content is a 2 MB value
// written after it: the nested-tag walk stops at the key's close tag.
// Against indexOf of its open and close tags.
static void BM_TaggedTextKeyBeforePhoto(benchmark::State& state)
{
    using namespace modBufferIO;
    std::vector<QString> buffers;
    for (int k = 0; k < 4; ++k)
        buffers.push_back(writeValue(u"X", 5 + k) + writeText(u"Data", photoText(k)));
    for (const QString& b : buffers)
        if (!benchAnchor::sameOutput(state, readValue(b, u"X") == plainValue(b, u"X"), "the plain reader read another value"))
            return;
    benchAnchor::runInterleaved(
        state, "plain_qstring", buffers.size(), 1, false,
        [&](size_t k) { benchmark::DoNotOptimize(readValue(buffers[k], u"X")); },
        [&](size_t k) { benchmark::DoNotOptimize(plainValue(buffers[k], u"X")); });
    benchAnchor::setTarget(state, "plain_qstring", 1.3);
}
BENCHMARK(BM_TaggedTextKeyBeforePhoto)->Unit(benchmark::kMicrosecond)->UseManualTime();

// Photos' texts escaped and unescaped, four of their own in turns, against
// QString::replace of the two characters (the photos hold no "&" that
// reads as an entity, so the texts must be alike).
constexpr size_t kEscaped = 4;

static void BM_TaggedTextEscapePhoto(benchmark::State& state)
{
    for (size_t k = 0; k < kEscaped; ++k)
        if (!benchAnchor::sameOutput(state, modBufferIO::escapeText(photoText(int(k))) == plainEscape(photoText(int(k))),
                                     "the plain escape gave another text"))
            return;
    benchAnchor::runInterleaved(
        state, "plain_qstring", kEscaped, 1, false,
        [&](size_t k) { benchmark::DoNotOptimize(modBufferIO::escapeText(photoText(int(k)))); },
        [&](size_t k) { benchmark::DoNotOptimize(plainEscape(photoText(int(k)))); });
    benchAnchor::setTarget(state, "plain_qstring", 1.3);
    state.SetBytesProcessed(state.iterations() * photoText(0).size() * 2);
}
BENCHMARK(BM_TaggedTextEscapePhoto)->Unit(benchmark::kMillisecond)->UseManualTime();

static void BM_TaggedTextUnescapePhoto(benchmark::State& state)
{
    std::vector<QString> escaped;
    for (size_t k = 0; k < kEscaped; ++k) {
        escaped.push_back(modBufferIO::escapeText(photoText(int(k))));
        if (!benchAnchor::sameOutput(state, modBufferIO::unescapeText(escaped.back()) == plainUnescape(escaped.back()),
                                     "the plain unescape gave another text"))
            return;
    }
    benchAnchor::runInterleaved(
        state, "plain_qstring", kEscaped, 1, false,
        [&](size_t k) { benchmark::DoNotOptimize(modBufferIO::unescapeText(escaped[k])); },
        [&](size_t k) { benchmark::DoNotOptimize(plainUnescape(escaped[k])); });
    benchAnchor::setTarget(state, "plain_qstring", 1.3);
    state.SetBytesProcessed(state.iterations() * escaped[0].size() * 2);
}
BENCHMARK(BM_TaggedTextUnescapePhoto)->Unit(benchmark::kMillisecond)->UseManualTime();

// A stored collection and a stored array of n entries read back: linear in
// n when each entry is found from where the last one ended.
static void BM_TaggedTextReadCollection(benchmark::State& state)
{
    using namespace modBufferIO;
    rt::clsCollection<QString> entries;
    for (int64_t i = 0; i < state.range(0); ++i)
        entries.add(QStringLiteral("entry %1").arg(i));
    const QString buffer = writeCollection(u"Names", &entries);
    for (auto _ : state)
        benchmark::DoNotOptimize(readCollection(buffer, u"Names").count());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TaggedTextReadCollection)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

static void BM_TaggedTextReadArray(benchmark::State& state)
{
    using namespace modBufferIO;
    TextArray array;
    array.lowerBound = -3;
    for (int64_t i = 0; i < state.range(0); ++i)
        array.values.append(QStringLiteral("value %1").arg(i));
    const QString buffer = writeArray(u"Values", array);
    for (auto _ : state)
        benchmark::DoNotOptimize(readArray(buffer, u"Values").values.size());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TaggedTextReadArray)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
