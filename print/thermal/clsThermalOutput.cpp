#include "print/thermal/clsThermalOutput.h"

#include "barcode/object/clsBarcode.h"
#include "barcode/twod/clsBarcode2d.h"
#include "document/infDesignObject.h"
#include "graphics/clsBoundingBox.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "print/thermal/modEPL2.h"
#include "print/thermal/modEPL2Barcode.h"
#include "print/thermal/modThermalBarcodes.h"
#include "print/thermal/modThermalBits.h"
#include "print/thermal/modThermalJob.h"
#include "print/thermal/modZPL2.h"
#include "print/thermal/modZPL2Barcode.h"

#include <QPainter>
#include <cmath>

namespace {

bool send(clsDrawContext& context, const QByteArray& commands)
{
    if (commands.isEmpty())
        return false;
    return modThermalJob::writeRawText(context.getDrawDevice().getHPrinter(), commands) == commands.size();
}

} // namespace

QImage clsThermalOutput::renderObject(infDesignObject& object, int32_t xMin, int32_t yMin, int32_t xMax,
                                      int32_t yMax, int32_t dpi)
{
    const int32_t w = std::max(0, modThermalBits::milsToDots(xMax - xMin, dpi));
    const int32_t h = std::max(0, modThermalBits::milsToDots(yMax - yMin, dpi));
    if (w == 0 || h == 0)
        return {};
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    auto target = std::make_shared<clsDrawTarget>(&image);
    target->setScaleLeft(xMin);
    target->setScaleTop(yMin);
    target->setScaleWidth(xMax - xMin);
    target->setScaleHeight(yMax - yMin);
    // A context without a document on a picture never reports a thermal
    // printer, so the object draws as on a screen.
    clsDrawContext scratch;
    scratch.setDrawMode(clsDrawContext::dmLiveData);
    scratch.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
    object.draw(scratch);
    target.reset();
    return image;
}

QImage clsThermalOutput::renderObjectForJob(const clsDrawContext& job, infDesignObject& object, int32_t dpi)
{
    const BoundingBoxPtr box = object.getBoundingBox();
    if (!box)
        return {};
    const int32_t w = std::max(0, modThermalBits::milsToDots(box->getWidth(), dpi));
    const int32_t h = std::max(0, modThermalBits::milsToDots(box->getHeight(), dpi));
    if (w == 0 || h == 0)
        return {};
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    auto target = std::make_shared<clsDrawTarget>(&image);
    target->setScaleLeft(box->getXMin());
    target->setScaleTop(box->getYMin());
    target->setScaleWidth(box->getWidth());
    target->setScaleHeight(box->getHeight());
    // The job's context on a picture: the label's record and document, but
    // no printer, so the object draws as on a screen.
    clsDrawContext scratch;
    scratch.assignObject(&job);
    scratch.getDrawDevice().setHPrinter(0);
    scratch.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
    object.draw(scratch);
    target.reset();
    return image;
}

bool clsThermalOutput::printRendered(clsDrawContext& context, infDesignObject& object)
{
    const int32_t type = modThermalJob::printerType(context);
    if (type != modThermalJob::ptEPL2 && type != modThermalJob::ptZPL2)
        return false;
    const int32_t dpi = modThermalJob::dpi(context);
    const QImage image = renderObjectForJob(context, object, dpi);
    if (image.isNull())
        return false;
    const BoundingBoxPtr box = object.getBoundingBox();
    const double x = box->getXMin();
    const double y = box->getYMin();
    return send(context, type == modThermalJob::ptEPL2
                             ? modEPL2::pictureCommand(image, x, y, box->getWidth(), box->getHeight(), dpi)
                             : modZPL2::pictureCommand(image, x, y, box->getWidth(), box->getHeight(), dpi));
}

bool clsThermalOutput::printText(clsDrawContext& context, infDesignObject& text)
{
    return printRendered(context, text);
}

bool clsThermalOutput::printBarcode(clsDrawContext& context, infDesignObject& object)
{
    const int32_t type = modThermalJob::printerType(context);
    if (type != modThermalJob::ptEPL2 && type != modThermalJob::ptZPL2)
        return false;
    if (auto* barcode = dynamic_cast<clsBarcode*>(&object))
        return type == modThermalJob::ptEPL2 ? modEPL2::writeBarcode(context, *barcode)
                                             : modZPL2::writeBarcode(context, *barcode);
    auto* barcode = dynamic_cast<clsBarcode2d*>(&object);
    if (!barcode)
        return false;
    if (type == modThermalJob::ptZPL2)
        return modZPL2::write2DBarcode(context, *barcode);
    if (barcode->getCodeType() != 0 && barcode->getCodeType() != 1)
        return true;
    // EPL2 has a PDF417 command; Data Matrix, and PDF417 data with line
    // breaks or other control characters, go as the drawn symbol with this
    // label's data.
    const QString data = modThermalBarcodes::liveData(context, *barcode);
    if (data.isEmpty())
        return true;
    const QByteArray command = modEPL2::pdf417Command(*barcode, data, modThermalJob::dpi(context));
    if (!command.isEmpty())
        return send(context, command);
    clsBarcode2d copy;
    copy.assignObject(*barcode);
    copy.setStaticData(data);
    return printRendered(context, copy);
}

bool clsThermalOutput::printRectangle(clsDrawContext& context, infDesignObject& rectangle, int32_t xMin,
                                      int32_t yMin, int32_t xMax, int32_t yMax, double lineWidth,
                                      int32_t fillPattern, int32_t /*fillColor*/)
{
    const int32_t type = modThermalJob::printerType(context);
    if (type != modThermalJob::ptEPL2 && type != modThermalJob::ptZPL2)
        return false;
    const int32_t dpi = modThermalJob::dpi(context);
    const int32_t width = static_cast<int32_t>(std::nearbyint(lineWidth));
    if (fillPattern == 1) {
        return send(context, type == modThermalJob::ptEPL2
                                 ? modEPL2::boxCommand(xMin, yMin, xMax, yMax, width, dpi)
                                 : modZPL2::outlineCommand(xMin, yMin, xMax, yMax, width, dpi));
    }
    const QImage image = renderObject(rectangle, xMin, yMin, xMax, yMax, dpi);
    return send(context, type == modThermalJob::ptEPL2
                             ? modEPL2::pictureCommand(image, xMin, yMin, xMax - xMin, yMax - yMin, dpi)
                             : modZPL2::pictureCommand(image, xMin, yMin, xMax - xMin, yMax - yMin, dpi));
}

bool clsThermalOutput::printLine(clsDrawContext& context, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                 int32_t thickness)
{
    const int32_t type = modThermalJob::printerType(context);
    const int32_t dpi = modThermalJob::dpi(context);
    if (type == modThermalJob::ptEPL2)
        return send(context, modEPL2::lineCommand(x1, y1, x2, y2, thickness, dpi));
    if (type == modThermalJob::ptZPL2)
        return send(context, modZPL2::lineCommand(x1, y1, x2, y2, thickness, dpi));
    return false;
}

bool clsThermalOutput::printImage(clsDrawContext& context, const PicturePtr& picture, int32_t x, int32_t y,
                                  int32_t width, int32_t height, bool keepAspect)
{
    const int32_t type = modThermalJob::printerType(context);
    if ((type != modThermalJob::ptEPL2 && type != modThermalJob::ptZPL2) || !picture || picture->image().isNull())
        return false;
    const int32_t dpi = modThermalJob::dpi(context);
    const int32_t w = std::max(0, modThermalBits::milsToDots(width, dpi));
    const int32_t h = std::max(0, modThermalBits::milsToDots(height, dpi));
    if (w == 0 || h == 0)
        return false;
    QImage canvas(w, h, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        const QImage& source = picture->image();
        QRectF box(0, 0, w, h);
        if (keepAspect) {
            const QSizeF fitted = QSizeF(source.size()).scaled(box.size(), Qt::KeepAspectRatio);
            box = QRectF(QPointF((w - fitted.width()) / 2.0, (h - fitted.height()) / 2.0), fitted);
        }
        painter.drawImage(box, source);
    }
    return send(context, type == modThermalJob::ptEPL2 ? modEPL2::pictureCommand(canvas, x, y, width, height, dpi)
                                                       : modZPL2::pictureCommand(canvas, x, y, width, height, dpi));
}
