// Save and open of a 500-object card document: three layers of kept
// objects (rectangles, lines, text fields) and five photos of 2 MB of
// picture data each. Reports the document text's size and throughput, as
// text and through a .kvq file.
#include "document/clsCollDesigns.h"
#include "document/clsDocument.h"
#include "document/modDocumentClasses.h"
#include "document/modDocumentFile.h"
#include "document/modDocumentRootClasses.h"
#include "graphics/modColor.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kObjects = 500;
constexpr int kPhotos = 5;
constexpr int kPhotoBytes = 2 * 1024 * 1024;

// Picture data as the text holds it: one character per byte, here kept to
// characters that need no escaping.
QString photoText(int seed)
{
    QString s(kPhotoBytes, Qt::Uninitialized);
    uint32_t v = 2463534242u + seed;
    for (int i = 0; i < kPhotoBytes; ++i) {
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

std::shared_ptr<clsDocument> makeDocument()
{
    modColor::initializeReservedColors();
    modDocumentRootClasses::registerClasses();
    modDocumentClasses::registerClasses();
    auto doc = std::make_shared<clsDocument>();
    doc->getPageSettings()->setDocumentDimensions(3375, 2125);
    auto designs = std::dynamic_pointer_cast<clsCollDesigns>(doc->getDesigns());
    const CollLayersPtr front = designs->getCurrentDesign()->getFrontLayers();
    front->addLayer(std::make_shared<clsLayer>());
    front->addLayer(std::make_shared<clsLayer>());
    for (int i = 0; i < kObjects - kPhotos; ++i) {
        ObjectPtr o = keptObject(i);
        front->getLayerItem(1 + i % 3)->getObjects()->addObject(o);
    }
    for (int i = 0; i < kPhotos; ++i) {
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

} // namespace
