// Save and open of 500-object card documents: three layers of kept objects
// (rectangles, lines, text fields) and five photos of 2 MB bitmaps each,
// read from a camera's JPEG files as a user adds them, stored packed in the
// text as the program stores them. A set of distinct documents (different objects, different photos)
// is saved and opened in turn, as a user's session does, each save and
// open timed against libdeflate (the deflater and inflater the program
// uses) deflating or inflating the same bytes into the same container, at
// the program's level, in the same run, the two sides alternating document
// by document. The open holds to 1.6x; the save's container must be the
// anchor's byte for byte. The first pass over each document is reported
// apart from the passes that follow. Also reports the document text's size and
// throughput, a save and open through a .kvq file, peak memory, how both
// scale with the number of objects, the open against the anchor at 1x, 4x
// and 16x the objects and photos (small photos, and camera-size ones), and
// the growth of a whole open from a
// .kvq file at 1x, 4x and 16x the objects and photos, each size in a
// process of its own (Growth/document_open).
#include "bench/benchAnchor.h"
#include "bench/benchGrowth.h"
#include "bench/benchProgram.h"
#include "core/container/clsCompressedString.h"
#include "core/container/modCompression.h"
#include "core/taggedtext/modBufferIOPicture.h"
#include "objects/modObjectsRegistration.h"
#include "document/clsCollDesigns.h"
#include "document/clsDocument.h"
#include "document/modDocumentClasses.h"
#include "document/modDocumentFile.h"
#include "document/modDocumentRootClasses.h"
#include "graphics/modColor.h"
#include "platform/runtime/rtCodePage.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <libdeflate.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kObjects = 500;
constexpr int kPhotos = 5;
// 24-bit photos of 1024 by 683 pixels: a 2 MB bitmap each.
constexpr int kPhotoWidth = 1024;
constexpr int kPhotoHeight = 683;
// Distinct documents per pass: more than a session opens, and together far
// larger than the caches, so no run finds the last run's bytes waiting.
constexpr int kDocuments = 8;

// A photo as a camera gives it: smooth shading with grain, so it packs to
// about half its bitmap, as photos do. Its side is scaled for the scaling
// runs.
int photoWidth = kPhotoWidth;
int photoHeight = kPhotoHeight;

// The folder of the photos' JPEG files, kept to the end of the run.
const QString& photoFolder()
{
    static QTemporaryDir folder;
    static const QString path = folder.path();
    return path;
}

modPictureFile::Picture cameraPicture(int seed)
{
    auto image = std::make_shared<QImage>(photoWidth, photoHeight, QImage::Format_RGB32);
    uint32_t v = 2463534242u + static_cast<uint32_t>(seed) * 7919u;
    for (int y = 0; y < photoHeight; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image->scanLine(y));
        for (int x = 0; x < photoWidth; ++x) {
            v ^= v << 13, v ^= v >> 17, v ^= v << 5;
            const int grain = static_cast<int>(v % 9) - 4;
            row[x] = qRgb(qBound(0, (x + seed * 31) % 256 + grain, 255), qBound(0, (y + seed * 17) % 256 + grain, 255),
                          qBound(0, (x + y) / 4 % 256 + grain, 255));
        }
    }
    return image;
}

// The photo as a user's design holds it: a camera's JPEG file (written
// once per photo and size, at a camera's quality) read as Add > Image
// reads a file, so its pixels carry the file's own artefacts.
modPictureFile::Picture photoPicture(int seed)
{
    const QString file = QStringLiteral("%1/photo%2_%3x%4.jpg").arg(photoFolder()).arg(seed).arg(photoWidth).arg(photoHeight);
    if (!QFileInfo::exists(file) && !cameraPicture(seed)->save(file, "JPEG", 90))
        return nullptr;
    return modPictureFile::loadPictureFile(file);
}

ObjectPtr keptObject(int i, int seed)
{
    static const char* const kinds[] = {
        "<ObjectType>1</ObjectType>\r\n<ObjectName>box %1</ObjectName>\r\n<CombineMode>5</CombineMode>\r\n"
        "<Rectangle><BoundingBox><X>%1</X>\r\n<Y>20</Y>\r\n<Width>300</Width>\r\n<Height>200</Height>\r\n"
        "</BoundingBox>\r\n</Rectangle>\r\n",
        "<ObjectType>0</ObjectType>\r\n<ObjectName>line %1</ObjectName>\r\n<CombineMode>5</CombineMode>\r\n"
        "<Line><X1>%1</X1>\r\n<Y1>0</Y1>\r\n<X2>3000</X2>\r\n<Y2>%1</Y2>\r\n</Line>\r\n",
        "<ObjectType>25</ObjectType>\r\n<ObjectName>text %1</ObjectName>\r\n<CombineMode>5</CombineMode>\r\n"
        "<TextField><Text>Name &LT;&LT;Last&GT;&GT; %1</Text>\r\n<FontName>Arial</FontName>\r\n</TextField>\r\n",
    };
    auto object = std::make_shared<clsObject>();
    object->readObject(QStringLiteral("<Object>") + QString::fromLatin1(kinds[i % 3]).arg(i + 7 * seed) +
                       QStringLiteral("</Object>\r\n"));
    return object;
}

ObjectPtr photo(int i, int seed)
{
    auto object = std::make_shared<clsObject>();
    object->readObject(QStringLiteral("<Object><ObjectType>4</ObjectType>\r\n<ObjectName>photo %1</ObjectName>\r\n"
                                      "<Image><PhysicalBounds><X>%2</X>\r\n<Y>100</Y>\r\n<Width>900</Width>\r\n"
                                      "<Height>600</Height>\r\n</PhysicalBounds>\r\n")
                           .arg(i)
                           .arg(100 + 200 * i) +
                       modBufferIO::writePicture(u"OriginalImage", photoPicture(seed * kPhotos + i)) +
                       QStringLiteral("</Image>\r\n</Object>\r\n"));
    return object;
}

std::shared_ptr<clsDocument> makeDocument(int seed, int objects = kObjects, int photos = kPhotos)
{
    modColor::initializeReservedColors();
    modDocumentRootClasses::registerClasses();
    modDocumentClasses::registerClasses();
    // The label outline is a rectangle object: its kind must be known.
    modObjectsRegistration::registerDesignObjects();
    auto doc = std::make_shared<clsDocument>();
    doc->getPageSettings()->setDocumentDimensions(3375, 2125);
    auto designs = clsCollDesigns::ofDocument(*doc);
    const CollLayersPtr front = designs->getCurrentDesign()->getFrontLayers();
    front->addLayer(std::make_shared<clsLayer>());
    front->addLayer(std::make_shared<clsLayer>());
    for (int i = 0; i < objects - photos; ++i) {
        ObjectPtr o = keptObject(i, seed);
        front->getLayerItem(1 + i % 3)->getObjects()->addObject(o);
    }
    for (int i = 0; i < photos; ++i) {
        ObjectPtr o = photo(i, seed);
        front->getLayerItem(3)->getObjects()->addObject(o);
    }
    return doc;
}

const std::vector<std::shared_ptr<clsDocument>>& documents()
{
    static const auto docs = [] {
        std::vector<std::shared_ptr<clsDocument>> made;
        for (int i = 0; i < kDocuments; ++i)
            made.push_back(makeDocument(i));
        return made;
    }();
    return docs;
}

const std::shared_ptr<clsDocument>& document() { return documents().front(); }

// The document's text as the container stores it (Windows-1252 bytes).
QByteArray textBytes(const QString& text) { return rt::cp1252::encode(text); }

// The anchors: libdeflate alone on the same bytes, at the program's level,
// into the same container (header and stream) in a new buffer each time,
// as a program writing or reading a file has to. The compressor and the
// decompressor are made once and kept, as the program keeps its own.
QByteArray libdeflateSave(const QByteArray& bytes)
{
    static libdeflate_compressor* const c = libdeflate_alloc_compressor(modCompression::kCompressionLevel);
    const size_t bound = libdeflate_zlib_compress_bound(c, static_cast<size_t>(bytes.size()));
    QByteArray out(8 + static_cast<qsizetype>(bound), Qt::Uninitialized);
    qToLittleEndian(clsCompressedString::kMagic, out.data());
    qToLittleEndian(static_cast<uint32_t>(bytes.size()), out.data() + 4);
    const size_t n =
        libdeflate_zlib_compress(c, bytes.constData(), static_cast<size_t>(bytes.size()), out.data() + 8, bound);
    if (n == 0)
        return QByteArray();
    out.truncate(8 + static_cast<qsizetype>(n));
    return out;
}

QByteArray libdeflateOpen(const QByteArray& container)
{
    static libdeflate_decompressor* const d = libdeflate_alloc_decompressor();
    const uint32_t length = qFromLittleEndian<uint32_t>(container.constData() + 4);
    QByteArray out(static_cast<qsizetype>(length), Qt::Uninitialized);
    size_t n = 0;
    if (libdeflate_zlib_decompress(d, container.constData() + 8, static_cast<size_t>(container.size() - 8), out.data(),
                                   length, &n) != LIBDEFLATE_SUCCESS
        || n != length)
        return QByteArray();
    return out;
}

template <class F>
double secondsOf(benchAnchor::Clock clock, F&& f)
{
    const double start = benchAnchor::now(clock);
    f();
    return benchAnchor::now(clock) - start;
}

// Our side and the anchor on the same input, one after the other, the
// order swapped from one input to the next so neither side always finds
// the caches the other left. Each side's output is freed after both are
// timed, outside the clock. A save is timed by the processor time it
// takes; an open by the wall clock, as it reads a design's objects on
// several threads at once and the user waits for all of them.
struct Sides {
    explicit Sides(benchAnchor::Clock c = benchAnchor::Clock::Cpu) : clock(c) {}
    benchAnchor::Clock clock;
    double ours = 0;
    double anchor = 0;
    bool failed = false;

    template <class Ours, class Anchor>
    double time(bool anchorFirst, Ours&& oursSide, Anchor&& anchorSide)
    {
        double o = 0;
        double a = 0;
        if (anchorFirst) {
            a = secondsOf(clock, anchorSide);
            o = secondsOf(clock, oursSide);
        } else {
            o = secondsOf(clock, oursSide);
            a = secondsOf(clock, anchorSide);
        }
        ours += o;
        anchor += a;
        return o;
    }
};

// The save as the program makes it (modDocumentFile): the text packed
// from its own storage. The anchor is given the text's bytes ready made,
// so our side also pays for the text and its narrowing.
QByteArray saveToBuffer(const clsDocument& doc)
{
    clsCompressedString container;
    container.setUncompressedString(doc.writeObject());
    return container.takeBuffer();
}

// The open as the program makes it (modDocumentFile): the text kept as
// the bytes it unpacks to and read from them.
bool openFromBuffer(clsDocument& doc, const QByteArray& bytes)
{
    clsCompressedString container;
    container.keepWindows1252Bytes();
    if (!container.readFromBuffer(bytes))
        return false;
    QByteArray text = container.takeWindows1252Bytes();
    container = clsCompressedString();
    return doc.readWindows1252(std::move(text));
}

// One open of the container on each side, in the order given; the time of
// ours. The opened document is freed after both are timed. Fails the sides
// when ours did not open or the anchor did not give the text.
double openBoth(Sides& sides, bool anchorFirst, const QByteArray& packed, const QByteArray& text)
{
    std::unique_ptr<clsDocument> ours;
    QByteArray anchor;
    bool opened = false;
    const double t = sides.time(
        anchorFirst,
        [&] {
            ours = std::make_unique<clsDocument>();
            opened = openFromBuffer(*ours, packed);
        },
        [&] { anchor = libdeflateOpen(packed); });
    sides.failed |= !opened || anchor != text;
    return t;
}

// Each document's text as Windows-1252 bytes, for the anchor's side of a
// save and to check what its side of an open gives.
const std::vector<QByteArray>& texts()
{
    static const auto made = [] {
        std::vector<QByteArray> bytes;
        for (const auto& doc : documents())
            bytes.push_back(textBytes(doc->writeObject()));
        return bytes;
    }();
    return made;
}

// Each document's container, for both sides of an open; first made when
// an open needs it, so the first saves are the documents' first.
const std::vector<QByteArray>& containers()
{
    static const auto made = [] {
        std::vector<QByteArray> packed;
        for (const auto& doc : documents())
            packed.push_back(saveToBuffer(*doc));
        return packed;
    }();
    return made;
}

// The whole save into the container (text, Windows-1252 bytes, deflate)
// against libdeflate deflating the same bytes at the same level, document
// after document. Both give the same container, byte for byte.
void documentSave(benchmark::State& state)
{
    const auto& docs = documents();
    const auto& bytes = texts();
    Sides sides;
    int i = 0;
    for (auto _ : state) {
        const int k = i % kDocuments;
        QByteArray ours;
        QByteArray anchor;
        state.SetIterationTime(sides.time(
            i % 2 != 0, [&] { ours = saveToBuffer(*docs[k]); }, [&] { anchor = libdeflateSave(bytes[k]); }));
        sides.failed |= ours.isEmpty() || ours != anchor;
        ++i;
    }
    benchAnchor::sameOutput(state, !sides.failed, "a save differed from libdeflate's container of the same text");
    benchAnchor::setRatio(state, "libdeflate_deflate", sides.ours, sides.anchor);
}

// The whole open from the container (inflate, Windows-1252 text, reading
// the objects) against libdeflate inflating the same container alone,
// document after document; the anchor must give the document's text.
void documentOpen(benchmark::State& state)
{
    const auto& packed = containers();
    const auto& bytes = texts();
    Sides sides(benchAnchor::Clock::Wall);
    int i = 0;
    for (auto _ : state) {
        const int k = i % kDocuments;
        state.SetIterationTime(openBoth(sides, i % 2 != 0, packed[k], bytes[k]));
        ++i;
    }
    benchAnchor::sameOutput(state, !sides.failed, "an open failed");
    benchAnchor::setRatio(state, "libdeflate_inflate", sides.ours, sides.anchor);
    benchAnchor::setTarget(state, "libdeflate_inflate", 1.6);
}

// First runs: each document saved and opened once, its first time through
// (its text written beforehand, for the anchor's side). They run before
// everything else in the program.
BENCHMARK(documentSave)->Name("BM_DocumentSaveFirst")->Iterations(kDocuments)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(documentOpen)->Name("BM_DocumentOpenFirst")->Iterations(kDocuments)->UseManualTime()->Unit(benchmark::kMillisecond);
// Repeated runs: every document twice more for a save; eight times more
// for an open, for a steadier figure.
BENCHMARK(documentSave)->Name("BM_DocumentSave")->Iterations(2 * kDocuments)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(documentOpen)->Name("BM_DocumentOpen")->Iterations(8 * kDocuments)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_DocumentSavePeak(benchmark::State& state)
{
    const auto& doc = document();
    const qsizetype size = texts().front().size();
    const double peak = benchAnchor::peakBytes([&] { benchmark::DoNotOptimize(saveToBuffer(*doc).size()); });
    for (auto _ : state)
        benchmark::DoNotOptimize(peak);
    benchAnchor::setPeak(state, peak, 2.0 * static_cast<double>(size));
}
BENCHMARK(BM_DocumentSavePeak)->Iterations(1);

// The open's peak memory, the opened document included, and what the
// open holds beyond the document it leaves (the peak less the document's
// own memory), each over the bytes of the text (one per character as
// stored): peak_per_text and beyond_document_per_text. The document's own
// memory is what stays once the open's freed blocks are given back
// (malloc_trim), so blocks the heap keeps are not counted as the
// document's. The anchor's peak is libdeflate's inflate of the same
// container, which holds the text once: the open's memory beyond its
// document holds to that (x_memory_libdeflate_inflate, target 1). Each
// side is measured three times, alternating, and the middle figure kept:
// the blocks the workers' heaps happen to hold from earlier work move a
// single open's peak by a tenth or more.
void setOpenPeak(benchmark::State& state, const QByteArray& container, qsizetype textBytes)
{
    constexpr int kRounds = 3;
    std::vector<double> peaks, beyonds, anchorPeaks;
    bool sameLength = true;
    for (int round = 0; round < kRounds; ++round) {
        std::unique_ptr<clsDocument> doc;
        double kept = 0;
        const double peak = benchAnchor::peakBytes([&] {
            const long before = benchAnchor::statusKb("VmRSS");
            doc = std::make_unique<clsDocument>();
            benchmark::DoNotOptimize(openFromBuffer(*doc, container));
            malloc_trim(0);
            kept = static_cast<double>(benchAnchor::statusKb("VmRSS") - before) * 1024.0;
        });
        doc.reset();
        peaks.push_back(peak);
        beyonds.push_back(std::max(0.0, peak - kept));
        QByteArray inflated;
        anchorPeaks.push_back(benchAnchor::peakBytes([&] { inflated = libdeflateOpen(container); }));
        sameLength = sameLength && inflated.size() == textBytes;
    }
    const auto middle = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double peak = middle(peaks);
    const double beyond = middle(beyonds);
    const double anchorPeak = middle(anchorPeaks);
    benchAnchor::sameOutput(state, sameLength, "the anchor's inflate gave another length");
    benchAnchor::setPeak(state, peak, static_cast<double>(textBytes));
    state.counters["beyond_document_per_text"] = beyond / static_cast<double>(textBytes);
    state.counters["x_memory_libdeflate_inflate"] = beyond / std::max(1.0, anchorPeak);
    state.counters["target_x_memory_libdeflate_inflate"] = 1.0;
}

void BM_DocumentOpenPeak(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(state.iterations());
    setOpenPeak(state, containers().front(), texts().front().size());
}
BENCHMARK(BM_DocumentOpenPeak)->Iterations(1);

void BM_DocumentSaveText(benchmark::State& state)
{
    const auto& doc = document();
    qsizetype size = 0;
    for (auto _ : state) {
        const QString text = doc->writeObject();
        size = text.size();
        benchmark::DoNotOptimize(text.constData());
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["text_MB"] = size / 1048576.0;
}
BENCHMARK(BM_DocumentSaveText)->Unit(benchmark::kMillisecond);

void BM_DocumentOpenText(benchmark::State& state)
{
    const QString text = document()->writeObject();
    for (auto _ : state) {
        clsDocument doc;
        benchmark::DoNotOptimize(doc.readObject(text));
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_DocumentOpenText)->Unit(benchmark::kMillisecond);

void BM_DocumentFileRoundTrip(benchmark::State& state)
{
    const auto& doc = document();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.kvq"));
    for (auto _ : state) {
        modDocumentFile::saveDocument(*doc, path);
        clsDocument opened;
        benchmark::DoNotOptimize(modDocumentFile::openDocument(opened, path));
    }
}
BENCHMARK(BM_DocumentFileRoundTrip)->Unit(benchmark::kMillisecond);

// Scaling: 1x, 4x and 16x the objects and photos (photos of 256 KB here, so
// the largest document stays a few tens of megabytes). Time per object
// stays flat and peak memory stays a fixed multiple of the text when both
// are linear.
constexpr int kScaleObjects = 500;
constexpr int kScalePhotos = 5;

const std::shared_ptr<clsDocument>& scaledDocument(int factor)
{
    static std::map<int, std::shared_ptr<clsDocument>> made;
    auto& doc = made[factor];
    if (!doc) {
        photoWidth = 512, photoHeight = 171;
        doc = makeDocument(0, kScaleObjects * factor, kScalePhotos * factor);
        photoWidth = kPhotoWidth, photoHeight = kPhotoHeight;
    }
    return doc;
}

// The design of 500 objects and five camera-size photos a step, at 1x, 4x
// and 16x.
const std::shared_ptr<clsDocument>& photoDocument(int factor)
{
    static std::map<int, std::shared_ptr<clsDocument>> made;
    auto& doc = made[factor];
    if (!doc)
        doc = makeDocument(100 + factor, kObjects * factor, kPhotos * factor);
    return doc;
}

// The whole open from the container against libdeflate inflating it, at
// 1x, 4x and 16x the objects and photos (the second argument: 0 the scaled
// design's small photos, 1 camera-size photos), the sides alternating open
// by open; and the open's memory as BM_DocumentOpenPeak gives it.
void BM_DocumentOpenScaledAnchor(benchmark::State& state)
{
    const int factor = static_cast<int>(state.range(0));
    const auto& doc = state.range(1) != 0 ? photoDocument(factor) : scaledDocument(factor);
    const QByteArray bytes = textBytes(doc->writeObject());
    const QByteArray packed = saveToBuffer(*doc);
    setOpenPeak(state, packed, bytes.size());
    Sides sides(benchAnchor::Clock::Wall);
    int i = 0;
    for (auto _ : state) {
        state.SetIterationTime(openBoth(sides, i % 2 != 0, packed, bytes));
        ++i;
    }
    benchAnchor::sameOutput(state, !sides.failed, "an open failed");
    benchAnchor::setRatio(state, "libdeflate_inflate", sides.ours, sides.anchor);
    benchAnchor::setTarget(state, "libdeflate_inflate", 1.6);
}
// The smaller designs with small photos open in a few milliseconds, where
// one burst of the machine's other work moves sixteen rounds' ratio by a
// tenth: they take three times the rounds.
BENCHMARK(BM_DocumentOpenScaledAnchor)
    ->Args({1, 0})
    ->Args({4, 0})
    ->Iterations(48)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DocumentOpenScaledAnchor)
    ->Args({16, 0})
    ->Args({1, 1})
    ->Args({4, 1})
    ->Args({16, 1})
    ->Iterations(16)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_DocumentSaveScaling(benchmark::State& state)
{
    const int factor = static_cast<int>(state.range(0));
    const auto& doc = scaledDocument(factor);
    const QString text = doc->writeObject();
    const double peak = benchAnchor::peakBytes([&] { benchmark::DoNotOptimize(doc->writeObject().size()); });
    benchAnchor::LoopTimer timer;
    for (auto _ : state)
        benchmark::DoNotOptimize(doc->writeObject().size());
    state.counters["us_per_object"] = timer.perIteration(state) * 1e6 / (kScaleObjects * factor);
    benchAnchor::setPeak(state, peak, 2.0 * static_cast<double>(text.size()));
    state.SetComplexityN(factor);
}
BENCHMARK(BM_DocumentSaveScaling)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_DocumentOpenScaling(benchmark::State& state)
{
    const int factor = static_cast<int>(state.range(0));
    const QString text = scaledDocument(factor)->writeObject();
    const double peak = benchAnchor::peakBytes([&] {
        clsDocument doc;
        benchmark::DoNotOptimize(doc.readObject(text));
    });
    benchAnchor::LoopTimer timer;
    for (auto _ : state) {
        clsDocument doc;
        benchmark::DoNotOptimize(doc.readObject(text));
    }
    state.counters["us_per_object"] = timer.perIteration(state) * 1e6 / (kScaleObjects * factor);
    benchAnchor::setPeak(state, peak, 2.0 * static_cast<double>(text.size()));
    state.SetComplexityN(factor);
}
BENCHMARK(BM_DocumentOpenScaling)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// Growth of a whole open as the user meets it: the .kvq file of the
// scaled document (500 objects and 5 photos a step) read, inflated, decoded
// and its objects read, in a process of its own per size. The opened
// document must hold every object the saved one held.
int objectCount(const clsDocument& doc)
{
    const CollLayersPtr front = clsCollDesigns::ofDocument(doc)->getCurrentDesign()->getFrontLayers();
    int n = 0;
    for (int32_t k = 1; k <= front->getNumberOfLayers(); ++k)
        n += front->getLayerItem(k)->getObjects()->getNumberOfObjects();
    return n;
}

std::unique_ptr<clsDocument>& openedDocument()
{
    static std::unique_ptr<clsDocument> opened;
    return opened;
}

const bool growthRegistered = (benchGrowth::add("document_open", kScaleObjects, "object",
                                                {[](int64_t objects) {
                                                     static QTemporaryDir dir;
                                                     const QString path =
                                                         dir.filePath(QStringLiteral("card%1.kvq").arg(objects));
                                                     const auto& doc =
                                                         scaledDocument(static_cast<int>(objects / kScaleObjects));
                                                     return modDocumentFile::saveDocument(*doc, path) ? path : QString();
                                                 },
                                                 [](const QString& path, int64_t) {
                                                     openedDocument() = std::make_unique<clsDocument>();
                                                     return modDocumentFile::openDocument(*openedDocument(), path);
                                                 },
                                                 [](const QString&, int64_t objects) {
                                                     return openedDocument() && objectCount(*openedDocument()) == objects;
                                                 }}),
                               true);

} // namespace

// The designs are read with the classes and services the programs install
// (the colour rules every pen and fill asks for among them), as a user's
// open reads them.
int main(int argc, char** argv)
{
    return benchProgram::runAssembled(argc, argv, [] { modColor::initializeReservedColors(); });
}
