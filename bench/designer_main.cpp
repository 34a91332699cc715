// The designer main window at work:
// - opening a two-sided card with two 5-megapixel photographs from its file
//   into a document window, up to its first painted frame, against reading
//   the same file and painting the card once with QPainter alone;
// - starting the main window (menus, toolbars, toolbox, property bar and
//   colour palette, shown and painted once), against a bare QMainWindow
//   with the same menus and toolbars of plain actions.
#include "app/modAppRoot.h"
#include "bench/benchProgram.h"
#include "bench/benchAnchor.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/files/modDesignerFiles.h"
#include "designer/main/frmMain.h"
#include "designer/main/infDesignerHost.h"
#include "designer/main/modMainWindowTable.h"
#include "designer/surface/jDesignSurface.h"
#include "document/clsCollDesigns.h"
#include "document/clsCollLayers.h"
#include "document/clsCollObj.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/modDocumentFile.h"
#include "graphics/clsStdPicture.h"
#include "objects/images/clsImage.h"

#include <QApplication>
#include <QHash>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTemporaryDir>
#include <QToolBar>
#include "texts/modServices.h"
#include <benchmark/benchmark.h>

namespace {

namespace table = modMainWindowTable;

// Nobody logs in here: the host lets the designer open as for a designer.
class DesignerHost : public infDesignerHost {
public:
    bool isCompanyLoaded() const override { return true; }
    bool canConfigureCompany() const override { return false; }
    Rights loggedInUserRights() const override
    {
        Rights r;
        r.hasRoles = true;
        r.design = true;
        return r;
    }
    QString loggedInUserName() const override { return QStringLiteral("Designer"); }
    QStringList availableCommands() const override { return {}; }
    void runCommand(const QString&, QWidget*, frmOUDoc*) override {}
    void mainWindowClosed(const QString&) override {}
};

// 2592 x 1944 pixels (5 megapixels) of colour ramps with fine detail.
QImage photo(int seed)
{
    QImage img(2592, 1944, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            row[x] = qRgb((x + seed * 40) * 255 / 2700, y * 255 / 1944, ((x ^ y) & 0x3F) * 4);
    }
    return img;
}

const QRect kPhotoBoxes[] = {{150, 150, 800, 600}, {1000, 800, 800, 600}};

// A two-sided card with the two photographs on its front, saved to path.
void writeCard(const QString& path)
{
    clsDocument document;
    modDesignerFiles::makeBlankCard(document);
    auto designs = clsCollDesigns::ofDocument(document);
    auto design = designs->getCurrentDesign();
    design->setDoubleSided(true);
    auto objects = design->getFrontLayers()->getLayerItem(1)->getObjects();
    for (int i = 0; i < 2; ++i) {
        auto data = std::make_shared<clsImage>();
        data->setOriginalImage(makePicture(photo(i + 1), 300, 300));
        auto object = std::make_shared<clsObject>();
        object->setObjectData(infDesignObject::otImage, data.get());
        const QRect& box = kPhotoBoxes[i];
        object->reshape(box.x(), box.y(), box.width(), box.height());
        objects->addObject(object);
    }
    modDesignerFiles::saveDesign(document, path);
}

// The photographs of the card as the file holds them.
std::vector<QImage> photosOf(const clsDocument& document)
{
    std::vector<QImage> out;
    auto designs = clsCollDesigns::ofDocument(document);
    auto objects = designs->getCurrentDesign()->getFrontLayers()->getLayerItem(1)->getObjects();
    for (int32_t i = 1; i <= objects->getNumberOfObjects(); ++i)
        if (auto* image = dynamic_cast<clsImage*>(objects->getObjectItem(i)->getObjectData().get()))
            if (auto picture = image->getOriginalImage())
                out.push_back(picture->image());
    return out;
}

} // namespace

static void BM_OpenCardToFirstFrame(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("card.kvq"));
    writeCard(path);
    frmMain main;
    main.resize(1400, 1000);
    main.show();
    QApplication::processEvents();

    auto ours = [&] {
        frmOUDoc* window = main.openFile(path);
        QApplication::sendPostedEvents();
        QApplication::processEvents();
        if (window)
            window->surface()->repaint();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(window ? window->parentWidget() : nullptr))
            sub->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // The anchor reads the same file and paints the card once on a picture
    // of the canvas's size: white page, the photographs scaled into place.
    const QSize canvas(1400, 1000);
    auto anchor = [&] {
        clsDocument document;
        modDocumentFile::openDocument(document, path);
        QImage frame(canvas, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&frame);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const double ppm = 96.0 / 1000.0;
        p.fillRect(QRectF(20, 20, 3375 * ppm, 2125 * ppm), Qt::white);
        const std::vector<QImage> photos = photosOf(document);
        for (size_t i = 0; i < photos.size() && i < 2; ++i) {
            const QRect& b = kPhotoBoxes[i];
            p.drawImage(QRectF(20 + b.x() * ppm, 20 + b.y() * ppm, b.width() * ppm, b.height() * ppm), photos[i]);
        }
    };
    double oursTotal = 0;
    double anchorTotal = 0;
    size_t round = 0;
    for (auto _ : state) {
        // Interleaved, so both sides share the machine's state, the side
        // that goes first swapped from one iteration to the next.
        oursTotal += benchAnchor::inTurn(
            round++, [&] { return benchAnchor::meanSeconds(ours, 3); },
            [&] { anchorTotal += benchAnchor::meanSeconds(anchor, 3); });
    }
    benchAnchor::setRatio(state, "qpainter", oursTotal, anchorTotal);
    benchAnchor::setTarget(state, "qpainter", 1.3);
    state.counters["open_ms"] = oursTotal / static_cast<double>(state.iterations()) * 1000.0;
}
BENCHMARK(BM_OpenCardToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_MainWindowStart(benchmark::State& state)
{
    auto ours = [] {
        frmMain main;
        main.show();
        QApplication::processEvents();
        main.grab();
    };
    // The anchor: the same menus and toolbars as plain actions on a bare
    // main window, shown and painted once.
    auto anchor = [] {
        QMainWindow main;
        QHash<QString, QMenu*> menus;
        for (const table::MenuRow& row : table::kMenus) {
            QMenu* parent = menus.value(QString::fromLatin1(row.parent));
            const QString caption = QString::fromUtf16(row.caption);
            if (row.entry == table::Entry::Submenu)
                menus.insert(QString::fromLatin1(row.name),
                             parent ? parent->addMenu(caption) : main.menuBar()->addMenu(caption));
            else if (row.entry == table::Entry::Separator)
                parent->addSeparator();
            else
                parent->addAction(caption);
        }
        auto addBar = [&main](const auto& rows) {
            QToolBar* bar = main.addToolBar(QStringLiteral("bar"));
            for (const table::ButtonRow& row : rows)
                bar->addAction(QString::fromUtf16(row.tip ? row.tip : u"-"));
        };
        addBar(table::kStandardToolbar);
        addBar(table::kArrangementToolbar);
        main.show();
        QApplication::processEvents();
        main.grab();
    };
    double oursTotal = 0;
    double anchorTotal = 0;
    size_t round = 0;
    for (auto _ : state) {
        // The side that goes first swapped from one iteration to the next.
        oursTotal += benchAnchor::inTurn(
            round++, [&] { return benchAnchor::meanSeconds(ours, 3); },
            [&] { anchorTotal += benchAnchor::meanSeconds(anchor, 3); });
    }
    benchAnchor::setRatio(state, "qmainwindow", oursTotal, anchorTotal);
    benchAnchor::setTarget(state, "qmainwindow", 1.3);
    state.counters["start_ms"] = oursTotal / static_cast<double>(state.iterations()) * 1000.0;
}
BENCHMARK(BM_MainWindowStart)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    return benchProgram::runAssembled(argc, argv, [] {
        modServices::Service<infDesignerHost>::install(std::make_shared<DesignerHost>());
    });
}
