// The design surface at work on a card with two sides, two 5-megapixel
// photographs and ten selected objects:
// - the repaint of one mouse move while the selection is dragged, against
//   QPainter alone repainting the same exposed area of the same card the
//   way ours does it: the surface keeps the card drawn in its buffer while
//   the ghost moves, so the anchor draws the card (photographs scaled from
//   their pixels, the shapes) once into an image of its own, and each move
//   copies the exposed area from it and draws the ten outlines at the
//   ghost's place. Each move goes to another place; the moves of both sides
//   are interleaved in batches, the first side swapped between batches;
// - the memory 25 undo levels of whole-layer steps take (peak_MB), and its
//   share of the memory of the document itself (undo_per_document). It has
//   no anchor, so no x_ ratio: nothing else does the same work; the share
//   says whether the history holds the layer's photographs again (near 25)
//   or only what the steps changed (a small fraction).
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
// from their pixels and the shapes.
void paintCard(QPainter& p, const QImage& a, const QImage& b, double ppm, QPointF offset)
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
}

// The ten outlines of the dragged selection at the ghost's offset.
void paintOutlines(QPainter& p, double ppm, QPointF offset, QPointF ghost)
{
    auto rect = [&](double x, double y, double w, double h) {
        return QRectF(offset.x() + x * ppm, offset.y() + y * ppm, w * ppm, h * ppm);
    };
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
    for (const Shape& s : kShapes)
        p.drawRect(rect(s.x, s.y, s.w, s.h).translated(ghost));
    p.drawRect(rect(150, 150, 800, 600).translated(ghost));
    p.drawRect(rect(1000, 800, 800, 600).translated(ghost));
}

// The anchor: a plain widget of the canvas's size that draws the card
// once into an image it keeps, and in whatever area it is asked to repaint
// copies that image and draws the outlines at the ghost's place.
class PlainCard : public QWidget {
public:
    PlainCard(const QImage& a, const QImage& b, double ppm, QPointF offset, QSize size)
        : m_cache(size, QImage::Format_ARGB32_Premultiplied), m_ppm(ppm), m_offset(offset)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(size);
        m_cache.fill(QColor(0x80, 0x80, 0x80));
        QPainter p(&m_cache);
        paintCard(p, a, b, ppm, offset);
    }
    QPointF ghost;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter p(this);
        p.drawImage(event->rect(), m_cache, event->rect());
        p.setClipRect(event->rect());
        paintOutlines(p, m_ppm, m_offset, ghost);
    }

private:
    QImage m_cache;
    double m_ppm;
    QPointF m_offset;
};

// The ghost's shift of move i, in pixels: 1 to 40 to the right, so that
// consecutive moves go to other places.
double shiftOf(size_t i) { return static_cast<double>(i % 40 + 1); }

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
    // Each mouse move takes the ghost to another place and is painted at
    // once.
    auto ours = [&](size_t i) {
        move(surface, start + QPointF(shiftOf(i), 0), Qt::LeftButton);
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    };

    // The anchor repaints the area moves expose (the ten outlines wherever
    // they go) the same way: asked by update, painted by the event loop
    // into the window's backing store.
    const double ppm = surface->pixelsPerMil();
    const QPointF offset = surface->milsToPixels(0, 0);
    QRectF outlines;
    for (const Shape& s : kShapes)
        outlines = outlines.united(QRectF(offset.x() + s.x * ppm, offset.y() + s.y * ppm, s.w * ppm, s.h * ppm));
    outlines = outlines.united(QRectF(offset.x() + 150 * ppm, offset.y() + 150 * ppm, 1650 * ppm, 1250 * ppm));
    const QRect exposed = outlines.adjusted(-3, -3, 44, 3).toAlignedRect();
    PlainCard plain(a, b, ppm, offset, surface->size());
    plain.show();
    QApplication::processEvents();
    auto anchor = [&](size_t i) {
        plain.ghost = QPointF(shiftOf(i), 0);
        plain.update(exposed);
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    };

    // All the work runs on this thread: CPU time on both sides.
    benchAnchor::Interleaved sides;
    size_t next = 0, moves = 0;
    for (auto _ : state) {
        const double before = sides.ours;
        sides.batch(next, 10, ours, anchor);
        next += 10;
        moves += 10;
        state.SetIterationTime(sides.ours - before);
    }
    benchAnchor::setRatio(state, "qpainter", sides.ours, sides.anchor);
    benchAnchor::setTarget(state, "qpainter", 1.3);
    state.counters["move_ms"] = moves ? sides.ours / static_cast<double>(moves) * 1000.0 : 0.0;
    QMouseEvent release(QEvent::MouseButtonRelease, start, surface->mapToGlobal(start), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &release);
}
BENCHMARK(BM_DragRepaintPerMouseMove)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseManualTime();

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
        state.counters["peak_MB"] = history / 1048576.0;
        state.counters["undo_per_document"] = document > 0 ? history / document : 0.0;
        state.counters["steps"] = surface->history().getBackwardHistoryCount();
    }
}
BENCHMARK(BM_UndoLevelsMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char** argv) { return benchProgram::runAssembled(argc, argv); }
