// A card-sized surface (3.375 x 2.125 inches at 300 dpi) painted the way a
// card design draws: a gradient background in a rounded card outline and
// 100 shapes (rectangles, rounded rectangles, ellipses, pies and lines with
// solid and hatched fills), all through the drawing procedures in mils.
// Reports frames per second and the ratio to QPainter drawing the same
// content on the same surface directly, the two sides interleaved frame by
// frame in one run.
#include "bench/benchAnchor.h"
#include "bench/benchPicture.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/clsStdPicture.h"
#include "graphics/modGraphics.h"
#include "graphics/modPictureBox.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

constexpr int32_t kCardWidthMils = 3375;
constexpr int32_t kCardHeightMils = 2125;
constexpr int kDpi = 300;

QImage cardImage()
{
    QImage img(kCardWidthMils * kDpi / 1000, kCardHeightMils * kDpi / 1000, QImage::Format_RGB32);
    const int dpm = static_cast<int>(kDpi / 0.0254 + 0.5);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    img.fill(Qt::white);
    return img;
}

void drawShapes(clsDrawTarget* target)
{
    for (int32_t i = 0; i < 100; ++i) {
        const int32_t x = (i * 123) % (kCardWidthMils - 400);
        const int32_t y = (i * 177) % (kCardHeightMils - 300);
        const int32_t fore = i * 0x020304;
        const int32_t fill = 0xFFFFFF - i * 0x010203;
        const int32_t fillStyle = i % 8;
        const int32_t width = (i % 4) * 10;
        switch (i % 5) {
        case 0:
            modGraphics::kvqRectangle(target, x, y, x + 400, y + 250, 0, width, fore, fillStyle, fill);
            break;
        case 1:
            modGraphics::kvqRoundRect(target, x, y, x + 400, y + 250, 0, width, fore, fillStyle, fill, 80, 80);
            break;
        case 2:
            modGraphics::kvqDrawEllipse(target, x, y, x + 400, y + 300, 0, width, fore, fillStyle, fill, 0, 360, 0);
            break;
        case 3:
            modGraphics::kvqDrawEllipse(target, x, y, x + 300, y + 300, i % 5, width, fore, 1, fill, 30, 250, 0);
            break;
        default:
            modGraphics::kvqDrawLine(target, x, y, x + 400, y + 250, 0, width, fore, 256);
            break;
        }
    }
}

// The same card drawn with QPainter alone: mils to pixels at 300 dpi,
// colours as the drawing procedures take them (0xBBGGRR).
double px(int32_t mils) { return mils * kDpi / 1000.0; }

QColor colourOf(int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

Qt::BrushStyle brushStyleOf(int32_t fillStyle)
{
    static const Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,
                                            Qt::VerPattern,   Qt::FDiagPattern, Qt::BDiagPattern,
                                            Qt::CrossPattern, Qt::DiagCrossPattern};
    return styles[fillStyle & 7];
}

void qpainterGradient(QPainter& p, int32_t type)
{
    const QRectF card(0, 0, px(kCardWidthMils), px(kCardHeightMils));
    const QColor c1 = colourOf(0xFFF0E0), c2 = colourOf(0x804000);
    QBrush brush;
    if (type == 1) {
        QLinearGradient g(0, 0, 0, card.height());
        g.setColorAt(0, c1);
        g.setColorAt(1, c2);
        brush = QBrush(g);
    } else if (type == 2) {
        QLinearGradient g(0, 0, card.width(), 0);
        g.setColorAt(0, c1);
        g.setColorAt(0.5, c2);
        g.setColorAt(1, c1);
        brush = QBrush(g);
    } else {
        // Out from the centre to the card's edges: an ellipse of the card's
        // proportions, as the drawing procedures' radial fill spreads.
        QRadialGradient g(0.5, 0.5, 0.5);
        g.setCoordinateMode(QGradient::ObjectBoundingMode);
        g.setColorAt(0, c2);
        g.setColorAt(1, c1);
        brush = QBrush(g);
    }
    QPainterPath outline;
    outline.addRoundedRect(card, px(125) / 2, px(125) / 2);
    p.fillPath(outline, brush);
}

void qpainterShapes(QPainter& p)
{
    for (int32_t i = 0; i < 100; ++i) {
        const double x = px((i * 123) % (kCardWidthMils - 400));
        const double y = px((i * 177) % (kCardHeightMils - 300));
        const int32_t width = (i % 4) * 10;
        p.setPen(QPen(colourOf(i * 0x020304), std::max(1.0, px(width))));
        p.setBrush(QBrush(colourOf(0xFFFFFF - i * 0x010203), brushStyleOf(i % 8)));
        switch (i % 5) {
        case 0:
            p.drawRect(QRectF(x, y, px(400), px(250)));
            break;
        case 1:
            p.drawRoundedRect(QRectF(x, y, px(400), px(250)), px(80) / 2, px(80) / 2);
            break;
        case 2:
            p.drawEllipse(QRectF(x, y, px(400), px(300)));
            break;
        case 3: {
            // An open arc from 30 to 250 degrees in the dash-dot style, at
            // every width (the drawing procedures' pens are geometric).
            p.setPen(QPen(colourOf(i * 0x020304), std::max(1.0, px(width)), Qt::DashDotLine, Qt::RoundCap));
            p.drawArc(QRectF(x, y, px(300), px(300)), 30 * 16, 220 * 16);
            break;
        }
        default:
            p.drawLine(QPointF(x, y), QPointF(x + px(400), y + px(250)));
            break;
        }
    }
}

// Our drawing on the target (onto ours) against QPainter drawing the same
// card on an image like it, both in each iteration (the first swapped
// between iterations): in CPU time where all of it runs on this thread, by
// the wall clock where a photo is scaled (Qt scales a large image smoothly
// on its thread pool). Both are drawn once first onto white cards and how
// far they differ is reported (mean_difference, benchPicture.h; the
// pictures saved where QUILLORY_BENCH_PICTURES names). It is not yet a
// check: the drawing procedures' radial fill spreads otherwise than
// QPainter's and their dashes fall elsewhere along the arcs, which leaves
// 2 to 9 where the other picture benchmarks hold to 1.
template <class Ours, class Draw>
void againstQPainter(benchmark::State& state, const char* name, QImage& oursImage, Ours&& ours, Draw&& draw,
                     benchAnchor::Clock clock = benchAnchor::Clock::Cpu)
{
    QImage img = cardImage();
    const auto anchor = [&] {
        QPainter p(&img);
        draw(p);
    };
    oursImage.fill(Qt::white);
    ours();
    anchor();
    const double difference = benchPicture::meanDifference(oursImage, img);
    state.counters["mean_difference"] = difference;
    if (qEnvironmentVariableIsSet("QUILLORY_BENCH_PICTURES")) {
        const QString folder = qEnvironmentVariable("QUILLORY_BENCH_PICTURES") + u'/'
            + QLatin1String(name);
        oursImage.save(folder + QStringLiteral("_ours.png"));
        img.save(folder + QStringLiteral("_anchor.png"));
    }
    if (difference < 0 || difference >= 1.0)
        std::printf("%s: the cards' mean difference is %.2f\n", name, difference);
    benchAnchor::runPaired(state, "qpainter", [&](size_t) { ours(); }, [&](size_t) { anchor(); }, clock);
    benchAnchor::setTarget(state, "qpainter", 1.3);
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

static void BM_CardGradientAndShapes(benchmark::State& state)
{
    const auto type = static_cast<int32_t>(state.range(0));
    QImage img = cardImage();
    clsDrawTarget target(&img);
    againstQPainter(
        state, "gradient_and_shapes", img,
        [&] {
            modGraphics::kvqDrawGradientRect(&target, 0, 0, kCardWidthMils - 1, kCardHeightMils - 1, 0xFFF0E0,
                                             0x804000, type, 125, 125);
            drawShapes(&target);
        },
        [&](QPainter& p) {
            qpainterGradient(p, type);
            qpainterShapes(p);
        });
}
// range(0): gradient type (1 vertical, 2 centred horizontal bands, 4 radial).
BENCHMARK(BM_CardGradientAndShapes)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond)->UseManualTime();

static void BM_CardShapesOnly(benchmark::State& state)
{
    QImage img = cardImage();
    clsDrawTarget target(&img);
    againstQPainter(state, "shapes", img, [&] { drawShapes(&target); }, [](QPainter& p) { qpainterShapes(p); });
}
BENCHMARK(BM_CardShapesOnly)->Unit(benchmark::kMillisecond)->UseManualTime();

// The whole card of a badge: a 12-megapixel photo scaled into its box, the
// gradient background and the 100 shapes, one frame per iteration.
static void BM_CardPhotoGradientAndShapes(benchmark::State& state)
{
    QImage photo(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x)
            row[x] = qRgb(x * 255 / 4000, y * 255 / 3000, ((x ^ y) & 0x3F) * 4);
    }
    const PicturePtr picture = makePicture(photo, 300.0, 300.0);
    QImage img = cardImage();
    clsDrawTarget target(&img);
    againstQPainter(
        state, "photo_gradient_and_shapes", img,
        [&] {
            modGraphics::kvqDrawGradientRect(&target, 0, 0, kCardWidthMils - 1, kCardHeightMils - 1, 0xFFF0E0,
                                             0x804000, 4, 125, 125);
            modPictureBox::paintMaintainingAspectRatio(&target, picture, 125, 125, 1500, 1875);
            drawShapes(&target);
        },
        [&](QPainter& p) {
            qpainterGradient(p, 4);
            // 4000 x 3000 at 300 dpi kept in proportion in (125, 125)-(1625,
            // 2000) mils: 1500 mils wide, 1125 high, centred vertically.
            // Smoothly, as a picture object scales its photo.
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(QRectF(px(125), px(125) + px(375), px(1500), px(1125)), photo);
            qpainterShapes(p);
        },
        benchAnchor::Clock::Wall);
}
BENCHMARK(BM_CardPhotoGradientAndShapes)->Unit(benchmark::kMillisecond)->UseManualTime();
