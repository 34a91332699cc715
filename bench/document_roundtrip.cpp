// Save and open of a 500-object card document: three layers of kept
// objects (rectangles, lines, text fields) and five photos of 2 MB of
// picture data each. Reports the document text's size and throughput, as
// text and through a .kvq file, with the ratios of the container's save
// and open to zlib on the same bytes, peak memory, and how both scale with
// the number of objects.
#include "bench/benchAnchor.h"
#include "core/container/clsCompressedString.h"
#include "objects/modObjectsRegistration.h"
#include "document/clsCollDesigns.h"
#include "document/clsDocument.h"
#include "document/modDocumentClasses.h"
#include "document/modDocumentFile.h"
#include "document/modDocumentRootClasses.h"
#include "graphics/modColor.h"
#include "platform/runtime/rtCodePage.h"

#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kObjects = 500;
constexpr int kPhotos = 5;
constexpr int kPhotoBytes = 2 * 1024 * 1024;

// Picture data as the text holds it: one character per byte, here kept to
// characters that need no escaping.
int scalePhotoBytes = kPhotoBytes;

QString photoText(int seed)
{
    QString s(scalePhotoBytes, Qt::Uninitialized);
    uint32_t v = 2463534242u + seed;
    for (int i = 0; i < scalePhotoBytes; ++i) {
        v ^= v << 13, v ^= v >> 17, v ^= v << 5;
        s[i] = QChar(static_cast<char16_t>(0x30 + v % 0x4A));
    }
    return s;
}

ObjectPtr keptObject(int i)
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
    object->readObject(QStringLiteral("<Object>") + QString::fromLatin1(kinds[i % 3]).arg(i) +
                       QStringLiteral("</Object>\r\n"));
    return object;
}

ObjectPtr photo(int i)
{
    auto object = std::make_shared<clsObject>();
    object->readObject(QStringLiteral("<Object><ObjectType>4</ObjectType>\r\n<ObjectName>photo %1</ObjectName>\r\n"
                                      "<Image><PictureData><Picture>%2</Picture>\r\n</PictureData>\r\n</Image>\r\n"
                                      "</Object>\r\n")
                           .arg(i)
                           .arg(photoText(i)));
    return object;
}

std::shared_ptr<clsDocument> makeDocument(int objects = kObjects, int photos = kPhotos)
{
    modColor::initializeReservedColors();
    modDocumentRootClasses::registerClasses();
    modDocumentClasses::registerClasses();
    // The label outline is a rectangle object: its kind must be known.
    modObjectsRegistration::registerDesignObjects();
    auto doc = std::make_shared<clsDocument>();
    doc->getPageSettings()->setDocumentDimensions(3375, 2125);
    auto designs = std::dynamic_pointer_cast<clsCollDesigns>(doc->getDesigns());
    const CollLayersPtr front = designs->getCurrentDesign()->getFrontLayers();
    front->addLayer(std::make_shared<clsLayer>());
    front->addLayer(std::make_shared<clsLayer>());
    for (int i = 0; i < objects - photos; ++i) {
        ObjectPtr o = keptObject(i);
        front->getLayerItem(1 + i % 3)->getObjects()->addObject(o);
    }
    for (int i = 0; i < photos; ++i) {
        ObjectPtr o = photo(i);
        front->getLayerItem(3)->getObjects()->addObject(o);
    }
    return doc;
}

const std::shared_ptr<clsDocument>& document()
{
    static const auto doc = makeDocument();
    return doc;
}

// The document's text as the container stores it (Windows-1252 bytes).
QByteArray textBytes(const QString& text) { return rt::cp1252::encode(text); }

// zlib alone on the same bytes, at the same level, each run into a new
// output buffer as a program reading or writing a file has to.
double zlibDeflateSeconds(const QByteArray& bytes)
{
    const uLong bound = compressBound(static_cast<uLong>(bytes.size()));
    return benchAnchor::meanSeconds([&] {
        std::unique_ptr<Bytef[]> out(new Bytef[bound]);
        uLongf n = bound;
        compress2(out.get(), &n, reinterpret_cast<const Bytef*>(bytes.constData()),
                  static_cast<uLong>(bytes.size()), Z_DEFAULT_COMPRESSION);
        benchmark::DoNotOptimize(out.get());
    }, 3);
}

double zlibInflateSeconds(const QByteArray& container)
{
    const uint32_t length = qFromLittleEndian<uint32_t>(container.constData() + 4);
    return benchAnchor::meanSeconds([&] {
        std::unique_ptr<Bytef[]> out(new Bytef[length]);
        uLongf n = length;
        uncompress(out.get(), &n, reinterpret_cast<const Bytef*>(container.constData()) + 8,
                   static_cast<uLong>(container.size() - 8));
        benchmark::DoNotOptimize(out.get());
    });
}

QByteArray saveToBuffer(const clsDocument& doc)
{
    clsCompressedString container;
    container.setUncompressedString(doc.writeObject());
    return container.writeToBuffer();
}

bool openFromBuffer(clsDocument& doc, const QByteArray& bytes)
{
    clsCompressedString container;
    if (!container.readFromBuffer(bytes))
        return false;
    const QString text = container.getUncompressedString();
    container = clsCompressedString();
    return doc.readObject(text);
}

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

// The whole save into the container (text, Windows-1252 bytes, deflate)
// against zlib deflating the same bytes at the same level.
void BM_DocumentSave(benchmark::State& state)
{
    const auto& doc = document();
    const QString text = doc->writeObject();
    const double anchor = zlibDeflateSeconds(textBytes(text));
    const double peak = benchAnchor::peakBytes([&] { benchmark::DoNotOptimize(saveToBuffer(*doc).size()); });
    benchAnchor::LoopTimer timer;
    for (auto _ : state)
        benchmark::DoNotOptimize(saveToBuffer(*doc).size());
    benchAnchor::setRatio(state, "zlib_deflate", timer.perIteration(state), anchor);
    benchAnchor::setPeak(state, peak, 2.0 * static_cast<double>(text.size()));
}
BENCHMARK(BM_DocumentSave)->Unit(benchmark::kMillisecond);

// The whole open from the container (inflate, Windows-1252 text, reading)
// against zlib inflating the same container alone.
void BM_DocumentOpen(benchmark::State& state)
{
    const QString text = document()->writeObject();
    const QByteArray container = saveToBuffer(*document());
    const double anchor = zlibInflateSeconds(container);
    const double peak = benchAnchor::peakBytes([&] {
        clsDocument doc;
        benchmark::DoNotOptimize(openFromBuffer(doc, container));
    });
    benchAnchor::LoopTimer timer;
    for (auto _ : state) {
        clsDocument doc;
        benchmark::DoNotOptimize(openFromBuffer(doc, container));
    }
    benchAnchor::setRatio(state, "zlib_inflate", timer.perIteration(state), anchor);
    benchAnchor::setPeak(state, peak, 2.0 * static_cast<double>(text.size()));
}
BENCHMARK(BM_DocumentOpen)->Unit(benchmark::kMillisecond);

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
        scalePhotoBytes = 256 * 1024;
        doc = makeDocument(kScaleObjects * factor, kScalePhotos * factor);
        scalePhotoBytes = kPhotoBytes;
    }
    return doc;
}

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

} // namespace
