// A CR80 card with a camera's photo (6000 x 4000 pixels, added to the design
// from its JPEG file as a user adds a picture) printed to PDF at 300 dpi,
// the photo kept in proportion in a box of 1500 x 1000 mils (450 x 300
// pixels of the print).
//
// BM_PrintCameraPhotoCardFirst prints cards of three photos, each card the
// first print of a picture of its own (nothing of it printed before);
// BM_PrintCameraPhotoCardAgain prints a card of a photo printed before (the
// next card, the next job). The cards are made before the timing, as the
// designer holds a card when its user prints it; the anchor's photo is
// decoded before it as well. The anchor does the same work for the same
// output: the photo's pixels, held as ours are, scaled smoothly by Qt to
// the box's pixels at the print's resolution, encoded as a JPEG (quality
// 94, as the PDF printer encodes a picture) and written in a PDF of its
// own, one page of the card's size, the picture placed in the box; written
// as durably as the program writes its PDF (into a file beside the output,
// synced, renamed over it, its folder synced). A print again starts from
// its scaled pixels kept, as ours does. Before the timing both files are
// read back by poppler: each must hold one picture of the box's pixels at
// the print's resolution (pdfimages), and their pages rendered at 300 dpi
// (pdftoppm) must be the same picture (benchPicture's block mean), or the
// benchmark fails. Both sides are timed by the wall clock: Qt scales a
// picture this large on its thread pool and both wait for the disk. A
// first print is a few milliseconds, so it runs many rounds, the side that
// goes first swapped each round; the ratio of the sums (x_qt_scaled_pdf)
// and the median of the rounds' ratios (x_qt_scaled_pdf_median, which a
// round slowed by the machine's other work hardly moves) both hold to
// 1.3x.
#include "bench/benchAnchor.h"
#include "bench/benchPicture.h"
#include "bench/benchProgram.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "graphics/modPictureLoader.h"
#include "objects/images/clsImage.h"
#include "print/engine/clsPrintEngine.h"
#include "print/printers/clsPrinter.h"
#include "print/printers/clsPrinterSettings.h"
#include "testsupport/pdfPages.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kPhotoWidth = 6000;
constexpr int kPhotoHeight = 4000;
constexpr int kPhotos = 3;
// The first prints timed: twelve cards of each photo.
constexpr size_t kFirstRounds = 36;
// The photo's box in mils, and the card.
constexpr int kLeft = 125, kTop = 125, kWidth = 1500, kHeight = 1000;
constexpr int kCardWidth = 3375, kCardHeight = 2125;
constexpr int kDpi = 300;

// A camera-like photo of its own for every index: colour ramps, a pattern
// of squares and sensor noise, as large a JPEG as a camera's at this size.
QByteArray cameraPhoto(int index)
{
    QImage image(kPhotoWidth, kPhotoHeight, QImage::Format_RGB32);
    uint32_t seed = 2654435761u * uint32_t(index + 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = int(seed >> 28) - 8;
            row[x] = qRgb(std::clamp((x + index * 1931) * 255 / kPhotoWidth % 256 + noise, 0, 255),
                          std::clamp(y * 255 / kPhotoHeight + noise, 0, 255),
                          std::clamp(((x / 400 + y / 400 + index) % 2) * 120 + 60 + noise, 0, 255));
        }
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 90);
    return jpeg;
}

struct Photos {
    QTemporaryDir dir;
    std::vector<QImage> images;
};

// The photos as the designer holds them once added: read from their files
// by the program's picture loader (made once for the run).
const Photos& photos()
{
    static const Photos made = [] {
        Photos p;
        for (int i = 0; i < kPhotos; ++i) {
            const QString file = p.dir.filePath(QStringLiteral("camera%1.jpg").arg(i));
            QFile out(file);
            out.open(QIODevice::WriteOnly);
            out.write(cameraPhoto(i));
            out.close();
            const PicturePtr loaded = modPictureLoader::loadStandardPicture(file);
            p.images.push_back(loaded ? loaded->image() : QImage());
        }
        return p;
    }();
    return made;
}

std::shared_ptr<clsDocument> photoCard(const PicturePtr& photo, const QString& pdf)
{
    auto document = std::make_shared<clsDocument>();
    auto tpl = std::make_shared<clsTemplateInfo>();
    tpl->setPageWidth(kCardWidth);
    tpl->setPageHeight(kCardHeight);
    tpl->setRows(1);
    tpl->setColumns(1);
    tpl->getOutlineObject()->setLabelWidth(kCardWidth);
    tpl->getOutlineObject()->setLabelHeight(kCardHeight);
    document->getPageSettings()->setTemplateInfo(tpl);
    clsDesign& design = *clsCollDesigns::ofDocument(*document)->getCurrentDesign();
    clsImage image;
    image.setOriginalImage(photo);
    image.setMaintainAspect(true);
    image.reshape(kLeft, kTop, kWidth, kHeight);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(infDesignObject::otImage, &image);
    design.getLayers(DesignSide::front)->getLayerItem(1)->getObjects()->addObject(object);
    auto printer = std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName());
    printer->setOutputFileName(pdf);
    printer->setPrintQuality(kDpi);
    clsPrinterSettings::ofDocument(*document)->setPrinterObject(printer);
    return document;
}

bool printOurs(const std::shared_ptr<clsDocument>& document)
{
    clsPrintEngine engine;
    return engine.printPages(document, 1, 1, PrintSide::front, false, kDpi, false, false);
}

// The anchor's pixels: the photo scaled smoothly to the box's pixels at
// the print's resolution.
QImage anchorScaled(const QImage& photo)
{
    return photo.scaled(kWidth * kDpi / 1000, kHeight * kDpi / 1000, Qt::IgnoreAspectRatio,
                        Qt::SmoothTransformation);
}

// The anchor's PDF of one card, its scaled pixels encoded as a JPEG and
// placed in the box.
bool writeAnchor(const QImage& scaled, const QString& pdf)
{
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(94);
        if (!writer.write(scaled))
            return false;
    }
    const auto points = [](int mils) { return QByteArray::number(mils * 72.0 / 1000.0, 'f', 3); };
    const QByteArray content = "q " + points(kWidth) + " 0 0 " + points(kHeight) + " " + points(kLeft) + " "
        + points(kCardHeight - kTop - kHeight) + " cm /I1 Do Q\n";
    QByteArray block = "%PDF-1.4\n";
    std::vector<qsizetype> offsets;
    const auto object = [&](const QByteArray& body) {
        offsets.push_back(block.size());
        block += QByteArray::number(qsizetype(offsets.size())) + " 0 obj\n" + body + "\nendobj\n";
    };
    object("<< /Type /Catalog /Pages 2 0 R >>");
    object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
    object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + points(kCardWidth) + " " + points(kCardHeight)
           + "] /Resources << /XObject << /I1 5 0 R >> >> /Contents 4 0 R >>");
    object("<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream");
    object("<< /Type /XObject /Subtype /Image /Width " + QByteArray::number(scaled.width()) + " /Height "
           + QByteArray::number(scaled.height()) + " /BitsPerComponent 8 /Interpolate true /ColorSpace /DeviceRGB"
           " /Filter /DCTDecode /Length " + QByteArray::number(jpeg.size()) + " >>\nstream\n" + jpeg
           + "\nendstream");
    const qsizetype table = block.size();
    block += "xref\n0 " + QByteArray::number(qsizetype(offsets.size() + 1)) + "\n0000000000 65535 f \n";
    for (const qsizetype at : offsets)
        block += QByteArray::number(at).rightJustified(10, '0') + " 00000 n \n";
    block += "trailer\n<< /Size " + QByteArray::number(qsizetype(offsets.size() + 1)) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(table) + "\n%%EOF\n";
    QFile out(pdf + QStringLiteral(".part"));
    bool ok = out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(block) == block.size() && out.flush()
        && ::fsync(out.handle()) == 0;
    out.close();
    ok = ok && std::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(pdf).constData()) == 0;
    if (const int dir = ::open(QFile::encodeName(QFileInfo(pdf).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
        dir >= 0) {
        ok = ::fsync(dir) == 0 && ok;
        ::close(dir);
    }
    return ok;
}

// The pictures a PDF holds, as "width x height" from pdfimages' list.
QStringList picturesOf(const QString& pdf)
{
    QStringList out;
    for (const QStringList& f : pdfImageRows(pdf))
        if (f[2] == QLatin1String("image"))
            out << f[3] + u'x' + f[4];
    return out;
}

// The PDF's first page rendered by pdftoppm at the print's resolution.
QImage rendered(const QString& pdf)
{
    QTemporaryDir folder;
    bool finished = false;
    const std::vector<QImage> pages = pdfPageImages(pdf, folder.path(), false, &finished);
    return finished && !pages.empty() ? pages.front().convertToFormat(QImage::Format_RGB32) : QImage();
}

// Whether both files hold the photo as one picture of the box's pixels and
// read back as the same card; the figures go into the benchmark's counters.
bool sameCards(benchmark::State& state, const QString& ours, const QString& anchor)
{
    const QStringList oursPictures = picturesOf(ours), anchorPictures = picturesOf(anchor);
    const QString box = QStringLiteral("%1x%2").arg(kWidth * kDpi / 1000).arg(kHeight * kDpi / 1000);
    const double difference = benchPicture::meanDifference(rendered(ours), rendered(anchor));
    state.counters["mean_difference"] = difference;
    std::printf("pictures: ours %s, anchor %s; pages' mean difference %.2f\n",
                qPrintable(oursPictures.join(u' ')), qPrintable(anchorPictures.join(u' ')), difference);
    return oursPictures == QStringList{box} && anchorPictures == QStringList{box} && difference >= 0
        && difference < 2.0;
}

} // namespace

static void BM_PrintCameraPhotoCardFirst(benchmark::State& state)
{
    const Photos& p = photos();
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("ours.pdf")), anchor = dir.filePath(QStringLiteral("anchor.pdf"));
    {
        const bool printed = printOurs(photoCard(makePicture(p.images[0], kDpi, kDpi), ours))
            && writeAnchor(anchorScaled(p.images[0]), anchor);
        if (!benchAnchor::sameOutput(state, printed && sameCards(state, ours, anchor),
                                     "the card's PDF and the anchor's do not hold the same picture at the print's "
                                     "resolution"))
            return;
    }
    // Each round's card, of a picture of its own.
    std::vector<std::shared_ptr<clsDocument>> cards;
    for (size_t i = 0; i < kFirstRounds; ++i)
        cards.push_back(photoCard(makePicture(p.images[i % kPhotos], kDpi, kDpi), ours));
    bool ok = true;
    std::vector<double> oursRounds, anchorRounds;
    const auto timed = [](std::vector<double>& into, auto&& f) {
        const double start = benchAnchor::wallNow();
        f();
        into.push_back(benchAnchor::wallNow() - start);
    };
    benchAnchor::runPaired(
        state, "qt_scaled_pdf",
        [&](size_t i) { timed(oursRounds, [&] { ok = printOurs(cards[i % kFirstRounds]) && ok; }); },
        [&](size_t i) { timed(anchorRounds, [&] { ok = writeAnchor(anchorScaled(p.images[i % kPhotos]), anchor) && ok; }); },
        benchAnchor::Clock::Wall);
    benchAnchor::sameOutput(state, ok, "a print failed");
    benchAnchor::setMedianRatio(state, "qt_scaled_pdf", oursRounds, anchorRounds);
    benchAnchor::setTarget(state, "qt_scaled_pdf", 1.3);
    benchAnchor::setTarget(state, "qt_scaled_pdf_median", 1.3);
}
BENCHMARK(BM_PrintCameraPhotoCardFirst)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(int64_t(kFirstRounds));

static void BM_PrintCameraPhotoCardAgain(benchmark::State& state)
{
    const Photos& p = photos();
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("ours.pdf")), anchor = dir.filePath(QStringLiteral("anchor.pdf"));
    std::vector<std::shared_ptr<clsDocument>> cards;
    std::vector<QImage> kept;
    bool ok = true;
    for (int i = 0; i < kPhotos; ++i) {
        cards.push_back(photoCard(makePicture(p.images[size_t(i)], kDpi, kDpi), ours));
        ok = printOurs(cards.back()) && ok;
        kept.push_back(anchorScaled(p.images[size_t(i)]));
    }
    ok = ok && printOurs(cards[0]) && writeAnchor(kept[0], anchor);
    if (!benchAnchor::sameOutput(state, ok && sameCards(state, ours, anchor),
                                 "the card's PDF and the anchor's do not hold the same picture at the print's "
                                 "resolution"))
        return;
    benchAnchor::runPaired(
        state, "qt_scaled_pdf", [&](size_t i) { ok = printOurs(cards[i % kPhotos]) && ok; },
        [&](size_t i) { ok = writeAnchor(kept[i % kPhotos], anchor) && ok; }, benchAnchor::Clock::Wall);
    benchAnchor::sameOutput(state, ok, "a print failed");
    benchAnchor::setTarget(state, "qt_scaled_pdf", 1.3);
}
BENCHMARK(BM_PrintCameraPhotoCardAgain)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv) { return benchProgram::runInProgram(argc, argv); }
