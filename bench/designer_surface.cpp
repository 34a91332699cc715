// The design surface at work on a card with two sides, two 5-megapixel
// photographs and ten selected objects:
// - the repaint of one mouse move while the selection is dragged, against
//   QPainter alone painting the same exposed area of the same card (the
//   photographs scaled from their pixels, the shapes, the outlines);
// - the memory 25 undo levels of whole-layer steps take, against the
//   memory of the document itself.
#include "app/modAppRoot.h"
#include "bench/benchProgram.h"
#include "bench/benchAnchor.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/surface/jDesignSurface.h"
#include "document/clsCollLayers.h"
#include "document/clsDesign.h"
#include "document/clsLayer.h"
#include "graphics/clsStdPicture.h"
#include "objects/images/clsImage.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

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

struct Shape {
    int32_t type;
    int32_t x, y, w, h;
};

// Two photographs and eight shapes on the front; the back holds the same
// shapes.
constexpr Shape kShapes[] = {
    {1, 1900, 150, 1300, 300}, {1, 1900, 550, 1300, 300}, {2, 1900, 950, 600, 400}, {2, 2600, 950, 600, 400},
    {0, 150, 1500, 3000, 0},   {1, 150, 1650, 1000, 300}, {1, 1250, 1650, 1000, 300}, {2, 2350, 1650, 800, 300},
};

ObjectPtr shape(const Shape& s)
{
    auto object = std::make_shared<clsObject>();
    object->setObjectData(s.type, nullptr);
    if (s.type == 0)
        object->modify(s.x - object->getX1(), s.y - object->getY1(), s.x + s.w - object->getX2(),
                       s.y + s.h - object->getY2());
    else
        object->reshape(s.x, s.y, s.w, s.h);
    object->setProperty(infDesignObject::pidFillPattern, 0);
    object->setProperty(infDesignObject::pidFillColor, 0x3070C0);
    return object;
}

ObjectPtr picture(const QImage& image, int32_t x, int32_t y)
{
    auto data = std::make_shared<clsImage>();
    data->setOriginalImage(makePicture(image, 300, 300));
    auto object = std::make_shared<clsObject>();
    object->setObjectData(infDesignObject::otImage, data.get());
    object->reshape(x, y, 800, 600);
    return object;
}

void fill(jDesignSurface& surface, const QImage& a, const QImage& b)
{
    auto design = surface.currentDesign();
    design->setDoubleSided(true);
    for (const DesignSide side : {DesignSide::back, DesignSide::front}) {
        design->setDesignSide(side);
        auto objects = surface.currentObjects();
        for (const Shape& s : kShapes) {
            ObjectPtr o = shape(s);
            objects->addObject(o);
        }
        if (side == DesignSide::front) {
            ObjectPtr first = picture(a, 150, 150);
            ObjectPtr second = picture(b, 1000, 800);
            objects->addObject(first);
            objects->addObject(second);
        }
    }
    surface.refreshDocument();
}

void move(QWidget* widget, QPointF at, Qt::MouseButtons buttons)
{
    QMouseEvent event(QEvent::MouseMove, at, widget->mapToGlobal(at), Qt::NoButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The card painted by QPainter alone: white page, the photographs scaled
// from their pixels, the shapes and the ten outlines at the ghost's offset.
void paintWithQPainter(QPainter& p, const QImage& a, const QImage& b, double ppm, QPointF offset, QPointF ghost)
{
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    auto rect = [&](double x, double y, double w, double h) {
        return QRectF(offset.x() + x * ppm, offset.y() + y * ppm, w * ppm, h * ppm);
    };
    p.fillRect(rect(0, 0, 3375, 2125), Qt::white);
    p.drawImage(rect(150, 150, 800, 600), a);
    p.drawImage(rect(1000, 800, 800, 600), b);
    p.setBrush(QColor(0xC0, 0x70, 0x30));
    for (const Shape& s : kShapes) {
        if (s.type == 0)
            p.drawLine(rect(s.x, s.y, s.w, s.h).topLeft(), rect(s.x, s.y, s.w, s.h).bottomRight());
        else if (s.type == 2)
            p.drawEllipse(rect(s.x, s.y, s.w, s.h));
        else
            p.drawRect(rect(s.x, s.y, s.w, s.h));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
    for (const Shape& s : kShapes)
        p.drawRect(rect(s.x, s.y, s.w, s.h).translated(ghost));
    p.drawRect(rect(150, 150, 800, 600).translated(ghost));
    p.drawRect(rect(1000, 800, 800, 600).translated(ghost));
}

// The anchor: a plain widget of the canvas's size that paints the card
// with QPainter alone in whatever area it is asked to repaint.
class PlainCard : public QWidget {
public:
    PlainCard(const QImage& a, const QImage& b, double ppm, QPointF offset)
        : m_a(a), m_b(b), m_ppm(ppm), m_offset(offset)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    QPointF ghost;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        p.setClipRect(event->rect());
        paintWithQPainter(p, m_a, m_b, m_ppm, m_offset, ghost);
    }

private:
    const QImage& m_a;
    const QImage& m_b;
    double m_ppm;
    QPointF m_offset;
};

} // namespace

static void BM_DragRepaintPerMouseMove(benchmark::State& state)
{
    const QImage a = photo(1);
    const QImage b = photo(2);
    frmOUDoc window;
    window.resize(1400, 1000);
    window.show();
    jDesignSurface* surface = window.surface();
    surface->setZoom(100);
    fill(*surface, a, b);
    window.setToolSelected(DesignTool::Pointer);
    window.selectAll();
    QApplication::processEvents();

    const QPointF start = surface->milsToPixels(2500, 300);
    QMouseEvent press(QEvent::MouseButtonPress, start, surface->mapToGlobal(start), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(surface, &press);
    // Each mouse move shifts the ghost by 40 mils and is painted at once.
    int step = 0;
    auto ours = [&] {
        ++step;
        move(surface, start + QPointF((step % 2) * 4.0, 0), Qt::LeftButton);
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    };

    // The anchor repaints the area one move exposes (the ten outlines
    // before and after it) the same way: asked by update, painted by the
    // event loop into the window's backing store.
    const double ppm = surface->pixelsPerMil();
    const QPointF offset = surface->milsToPixels(0, 0);
    QRectF outlines;
    for (const Shape& s : kShapes)
        outlines = outlines.united(QRectF(offset.x() + s.x * ppm, offset.y() + s.y * ppm, s.w * ppm, s.h * ppm));
    outlines = outlines.united(QRectF(offset.x() + 150 * ppm, offset.y() + 150 * ppm, 1650 * ppm, 1250 * ppm));
    const QRect exposed = outlines.adjusted(-3, -3, 7, 3).toAlignedRect();
    PlainCard plain(a, b, ppm, offset);
    plain.resize(surface->size());
    plain.show();
    QApplication::processEvents();
    int anchorStep = 0;
    auto anchor = [&] {
        ++anchorStep;
        plain.ghost = QPointF((anchorStep % 2) * 4.0, 0);
        plain.update(exposed);
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    };

    double oursTotal = 0;
    double anchorTotal = 0;
    for (auto _ : state) {
        // Interleaved, so both sides share the machine's state.
        oursTotal += benchAnchor::meanSeconds(ours, 5);
        anchorTotal += benchAnchor::meanSeconds(anchor, 5);
    }
    benchAnchor::setRatio(state, "qpainter", oursTotal, anchorTotal);
    state.counters["move_ms"] = oursTotal / static_cast<double>(state.iterations()) * 1000.0;
    QMouseEvent release(QEvent::MouseButtonRelease, start, surface->mapToGlobal(start), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &release);
}
BENCHMARK(BM_DragRepaintPerMouseMove)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_UndoLevelsMemory(benchmark::State& state)
{
    const QImage a = photo(1);
    const QImage b = photo(2);
    for (auto _ : state) {
        std::unique_ptr<frmOUDoc> window;
        const double document = benchAnchor::peakBytes([&] {
            window = std::make_unique<frmOUDoc>();
            fill(*window->surface(), a.copy(), b.copy());
        });
        jDesignSurface* surface = window->surface();
        surface->history().setUndoLevel(clsEditHistory::kMaximumLevel);
        const double history = benchAnchor::peakBytes([&] {
            for (int n = 0; n < clsEditHistory::kMaximumLevel; ++n)
                surface->modifyLayer(1, [n](clsLayer& layer) {
                    layer.setOpacity(static_cast<uint8_t>(50 + n));
                    return true;
                });
        });
        state.counters["document_MB"] = document / 1048576.0;
        state.counters["undo25_MB"] = history / 1048576.0;
        state.counters["x_document"] = document > 0 ? history / document : 0.0;
        state.counters["steps"] = surface->history().getBackwardHistoryCount();
    }
}
BENCHMARK(BM_UndoLevelsMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) { return benchProgram::runAssembled(argc, argv); }
