#pragma once
// A label drawing on a picture, for the benchmarks that draw objects: a
// white RGB32 picture at the given resolution behind a draw context in
// live-data mode whose scale is mils, as a label's objects are drawn; and
// how far two pictures' pixels differ.
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawDevice.h"
#include "graphics/clsDrawTarget.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace benchPicture {

struct LabelDrawing {
    QImage image;
    std::shared_ptr<clsDrawTarget> target;
    clsDrawContext context;

    LabelDrawing(int widthMils, int heightMils, int dpi)
        : image(widthMils * dpi / 1000, heightMils * dpi / 1000, QImage::Format_RGB32)
    {
        image.setDotsPerMeterX(qRound(dpi / 0.0254));
        image.setDotsPerMeterY(qRound(dpi / 0.0254));
        image.fill(Qt::white);
        target = std::make_shared<clsDrawTarget>(&image);
        target->setScaleMode(clsScaleSurface::smUser);
        target->setScaleWidth(widthMils);
        target->setScaleHeight(heightMils);
        clsDrawDevice device;
        device.setDeviceObject(clsDrawDevice::dtPictureBox, target);
        context.setDrawDevice(&device);
        context.setDrawMode(clsDrawContext::dmLiveData);
    }
};

// QPainter's fill of the pixels from (left, top) up to (right, bottom)
// with the two colours' gradient the drawing procedures give each type: 0
// from colour1 at the left to colour2 at the right, 1 the same from top to
// bottom, 2 colour2 along the vertical centre line out to colour1 at
// either side, 4 colour2 at the centre out to colour1 at every edge (the
// four triangles from the centre to an edge, each shaded from its edge
// to the centre).
inline void fillGradientBox(QPainter& p, int left, int top, int right, int bottom, const QColor& colour1,
                            const QColor& colour2, int type)
{
    const double l = left, t = top, r = right, b = bottom;
    const double m = std::round((l + r) / 2), n = std::round((t + b) / 2);
    const auto shade = [&](const QPolygonF& area, QPointF from, QPointF to, const QColor& a, const QColor& z) {
        QLinearGradient g(from, to);
        g.setColorAt(0, a);
        g.setColorAt(1, z);
        QPainterPath path;
        path.addPolygon(area);
        path.closeSubpath();
        p.fillPath(path, g);
    };
    switch (type) {
    case 0: shade(QPolygonF(QRectF(l, t, r - l, b - t)), {l, 0}, {r, 0}, colour1, colour2); break;
    case 1: shade(QPolygonF(QRectF(l, t, r - l, b - t)), {0, t}, {0, b}, colour1, colour2); break;
    case 2:
        shade(QPolygonF(QRectF(l, t, m - l, b - t)), {l, 0}, {m, 0}, colour1, colour2);
        shade(QPolygonF(QRectF(m, t, r - m, b - t)), {m, 0}, {r, 0}, colour2, colour1);
        break;
    default: {
        const QPointF centre(m, n);
        shade(QPolygonF({QPointF(l, t), QPointF(r, t), centre}), {0, t}, {0, n}, colour1, colour2);
        shade(QPolygonF({QPointF(r, t), QPointF(r, b), centre}), {r, 0}, {m, 0}, colour1, colour2);
        shade(QPolygonF({QPointF(l, b), QPointF(r, b), centre}), {0, b}, {0, n}, colour1, colour2);
        shade(QPolygonF({QPointF(l, t), QPointF(l, b), centre}), {l, 0}, {m, 0}, colour1, colour2);
        break;
    }
    }
}

// The mean difference of two pictures' colour channels, 0 to 255, taken
// over blocks of 8 x 8 pixels (each block's mean colour compared): two ways
// of drawing the same content differ by their smoothing at the edges and
// the phase of their sampling of fine detail, which a block's mean takes
// out; content missing, moved or coloured otherwise stays. -1 when their
// sizes differ.
inline double meanDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    constexpr int kBlock = 8;
    double sum = 0;
    int blocks = 0;
    for (int top = 0; top + kBlock <= x.height(); top += kBlock)
        for (int left = 0; left + kBlock <= x.width(); left += kBlock) {
            int dr = 0, dg = 0, db = 0;
            for (int row = top; row < top + kBlock; ++row) {
                const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
                const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
                for (int col = left; col < left + kBlock; ++col) {
                    dr += qRed(p[col]) - qRed(q[col]);
                    dg += qGreen(p[col]) - qGreen(q[col]);
                    db += qBlue(p[col]) - qBlue(q[col]);
                }
            }
            sum += (std::abs(dr) + std::abs(dg) + std::abs(db)) / double(kBlock * kBlock);
            ++blocks;
        }
    return blocks ? sum / (3.0 * blocks) : 0;
}

} // namespace benchPicture
