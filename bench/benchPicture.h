#pragma once
// A label drawing on a picture, for the benchmarks that draw objects: a
// white RGB32 picture at the given resolution behind a draw context in
// live-data mode whose scale is mils, as a label's objects are drawn.
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawDevice.h"
#include "graphics/clsDrawTarget.h"

#include <QImage>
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

} // namespace benchPicture
