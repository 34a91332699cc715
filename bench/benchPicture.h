#pragma once
// A label drawing on a picture, for the benchmarks that draw objects: a
// white RGB32 picture at the given resolution behind a draw context in
// live-data mode whose scale is mils, as a label's objects are drawn; and
// how far two pictures' pixels differ.
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawDevice.h"
#include "graphics/clsDrawTarget.h"

#include <QImage>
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
