// The page setup's preview redrawn after an edit, for a 30-up sheet (3 by
// 10 labels with rounded corners and two cut-outs each), against the
// anchor: plain QPainter drawing the same page and label outlines, cut-outs
// taken out, into an image of the same size. Each round moves the cut-outs,
// so both sides draw a sheet they have not drawn before.
#include "bench/benchProgram.h"
#include "benchAnchor.h"
#include "document/clsCollObj.h"
#include "document/clsObject.h"
#include "document/clsTemplateInfo.h"
#include "templates/pagesetup/jPageSetup.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <benchmark/benchmark.h>

namespace {

struct Cutout {
    double x, y, w, h;
};

// A 3 by 10 sheet of 2.625 by 1 inch labels, each with two round holes.
clsTemplateInfo sheet(double offset)
{
    clsTemplateInfo t;
    t.setPageWidth(8500);
    t.setPageHeight(11000);
    t.setLeftMargin(187.5);
    t.setTopMargin(500);
    t.setColumns(3);
    t.setRows(10);
    t.setColumnSeparation(125);
    const auto outline = t.getOutlineObject();
    outline->setLabelWidth(2625);
    outline->setLabelHeight(1000);
    outline->setLabelRDW(125);
    outline->setLabelRDH(125);
    for (const Cutout& c : {Cutout{100 + offset, 300, 250, 250}, Cutout{2200 - offset, 300, 250, 250}}) {
        auto cutout = std::make_shared<clsObject>();
        cutout->initializeForCutout(2);
        cutout->setLabelXPos(c.x);
        cutout->setLabelYpos(c.y);
        cutout->setLabelWidth(c.w);
        cutout->setLabelHeight(c.h);
        ObjectPtr added = cutout;
        t.getClipObjects()->addObjectToBottom(added);
    }
    return t;
}

// The same page drawn with QPainter alone: shadow, page, and per label its
// rounded outline with the holes taken out.
QImage anchorDrawing(const clsTemplateInfo& t, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor(240, 240, 240));
    QPainter p(&image);
    const double scale = size.width() / (t.getPageWidth() + 200);
    p.scale(scale, scale);
    p.fillRect(QRectF(200, 200, t.getPageWidth(), t.getPageHeight()), Qt::darkGray);
    p.setPen(Qt::gray);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(0, 0, t.getPageWidth(), t.getPageHeight()));
    p.setBrush(Qt::NoBrush);
    const auto outline = t.getOutlineObject();
    const double w = outline->getLabelWidth();
    const double h = outline->getLabelHeight();
    for (int r = 0; r < t.getRows(); ++r)
        for (int c = 0; c < t.getColumns(); ++c) {
            const double x = (w + t.getColumnSeparation()) * c + t.getLeftMargin();
            const double y = (h + t.getRowSeparation()) * r + t.getTopMargin();
            QPainterPath label;
            label.addRoundedRect(QRectF(x, y, w, h), outline->getLabelRDW() / 2.0, outline->getLabelRDH() / 2.0);
            for (int i = 2; i <= t.getClipObjects()->getNumberOfObjects(); ++i) {
                const auto o = t.getClipObjects()->getObjectItem(i);
                QPainterPath hole;
                hole.addEllipse(QRectF(x + o->getLabelXPos(), y + o->getLabelYpos(), o->getLabelWidth(),
                                       o->getLabelHeight()));
                label = label.subtracted(hole);
            }
            p.drawPath(label);
        }
    return image;
}

} // namespace

static void BM_PageSetupPreviewOf30UpSheet(benchmark::State& state)
{
    jPageSetup control;
    int round = 0;
    double oursTotal = 0;
    double anchorTotal = 0;
    QSize size;
    for (auto _ : state) {
        const clsTemplateInfo t = sheet(10.0 * (round++ % 8));
        control.setTemplateInfo(&t);
        // The anchor draws at the preview's size: known after our first
        // drawing; from then on the side that goes first is swapped from
        // one iteration to the next.
        if (size.isEmpty()) {
            control.refreshPreview();
            size = control.jTemplatePreview1->pixmap().size();
        }
        oursTotal += benchAnchor::inTurn(
            static_cast<size_t>(round),
            [&] {
                const double seconds = benchAnchor::meanSeconds([&] { control.refreshPreview(); }, 5);
                size = control.jTemplatePreview1->pixmap().size();
                return seconds;
            },
            [&] {
                anchorTotal += benchAnchor::meanSeconds(
                    [&] {
                        const QImage image = anchorDrawing(t, size);
                        control.jTemplatePreview1->setPixmap(QPixmap::fromImage(image));
                    },
                    5);
            });
    }
    benchAnchor::setRatio(state, "qpainter", oursTotal, anchorTotal);
    benchAnchor::setTarget(state, "qpainter", 1.3);
    state.counters["preview_width"] = size.width();
}
BENCHMARK(BM_PageSetupPreviewOf30UpSheet)->Unit(benchmark::kMillisecond)->Iterations(8);

int main(int argc, char** argv) { return benchProgram::runAssembled(argc, argv); }
