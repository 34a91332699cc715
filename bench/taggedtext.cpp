// Writing and reading a document-sized tagged text: 500 object blocks, five
// of them carrying a 2 MB binary value (a compressed photo as text), read
// key by key the way the document's classes read it.
#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtCodePage.h"

#include <QRandomGenerator>
#include <benchmark/benchmark.h>

namespace {

constexpr int kObjects = 500;
constexpr int kPhotoEvery = kObjects / 5;
constexpr int kPhotoBytes = 2 << 20;

const QString& photoText()
{
    static const QString text = [] {
        QByteArray bytes(kPhotoBytes, Qt::Uninitialized);
        QRandomGenerator rng(42);
        for (char& b : bytes)
            b = static_cast<char>(rng.bounded(256));
        return rt::cp1252::decode(bytes);
    }();
    return text;
}

QString objectBlock(int i)
{
    using namespace modBufferIO;
    QString items = writeText(u"Name", QStringLiteral("Object %1 <front> & back").arg(i));
    items += writeValue(u"X", i * 10) + writeValue(u"Y", i * 7) + writeValue(u"Width", 1250)
        + writeValue(u"Height", 800) + writeValue(u"Angle", 12.5) + writeBoolean(u"Visible", true)
        + writeText(u"FontName", u"Liberation Sans") + writeValue(u"FontSize", QVariant(10.5f));
    if (i % kPhotoEvery == 0) {
        const QString data = photoText();
        const QString picture = writeElement(
            u"PictureData", writeValue(u"PicOriginalSize", kPhotoBytes * 3)
                                + writeValue(u"PicCompressedSize", kPhotoBytes) + writeText(u"PicCompressedData", data));
        items += writeElement(u"Picture", picture);
    }
    return writeElement(u"Object", items);
}

QString writeDocument()
{
    using namespace modBufferIO;
    QString objects;
    for (int i = 1; i <= kObjects; ++i)
        objects += objectBlock(i);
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

} // namespace

static void BM_TaggedTextWriteDocument(benchmark::State& state)
{
    photoText();
    qsizetype size = 0;
    for (auto _ : state) {
        const QString doc = writeDocument();
        size = doc.size();
        benchmark::DoNotOptimize(doc.constData());
    }
    state.counters["chars"] = static_cast<double>(size);
    state.SetBytesProcessed(state.iterations() * size * 2);
}
BENCHMARK(BM_TaggedTextWriteDocument)->Unit(benchmark::kMillisecond);

static void BM_TaggedTextReadDocument(benchmark::State& state)
{
    const QString doc = writeDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(readDocument(doc));
    state.counters["chars"] = static_cast<double>(doc.size());
    state.SetBytesProcessed(state.iterations() * doc.size() * 2);
}
BENCHMARK(BM_TaggedTextReadDocument)->Unit(benchmark::kMillisecond);

// One key looked up in a buffer whose only other content is a 2 MB value
// written after it: the nested-tag walk stops at the key's close tag.
static void BM_TaggedTextKeyBeforePhoto(benchmark::State& state)
{
    using namespace modBufferIO;
    const QString buffer = writeValue(u"X", 5) + writeText(u"Data", photoText());
    for (auto _ : state)
        benchmark::DoNotOptimize(readValue(buffer, u"X"));
}
BENCHMARK(BM_TaggedTextKeyBeforePhoto)->Unit(benchmark::kMicrosecond);

static void BM_TaggedTextEscapePhoto(benchmark::State& state)
{
    const QString& data = photoText();
    for (auto _ : state)
        benchmark::DoNotOptimize(modBufferIO::escapeText(data));
    state.SetBytesProcessed(state.iterations() * data.size() * 2);
}
BENCHMARK(BM_TaggedTextEscapePhoto)->Unit(benchmark::kMillisecond);

static void BM_TaggedTextUnescapePhoto(benchmark::State& state)
{
    const QString escaped = modBufferIO::escapeText(photoText());
    for (auto _ : state)
        benchmark::DoNotOptimize(modBufferIO::unescapeText(escaped));
    state.SetBytesProcessed(state.iterations() * escaped.size() * 2);
}
BENCHMARK(BM_TaggedTextUnescapePhoto)->Unit(benchmark::kMillisecond);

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
