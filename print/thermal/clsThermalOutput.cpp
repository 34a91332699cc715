#include "print/thermal/clsThermalOutput.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/twod/clsBarcode2d.h"
#include "document/infDesignObject.h"
#include "graphics/clsBoundingBox.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "objects/shapes/clsLine.h"
#include "objects/shapes/clsRectangle.h"
#include "platform/gdi/gdiTypes.h"
#include "print/thermal/modEPL2.h"
#include "print/thermal/modEPL2Barcode.h"
#include "print/thermal/modThermalBarcodes.h"
#include "print/thermal/modThermalBits.h"
#include "print/thermal/modThermalJob.h"
#include "print/thermal/modThermalLayout.h"
#include "print/thermal/modZPL2.h"
#include "print/thermal/modZPL2Barcode.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace {

bool send(clsDrawContext& context, const QByteArray& commands)
{
    if (commands.isEmpty())
        return false;
    return modThermalJob::writeRawText(context.getDrawDevice().getHPrinter(), commands) == commands.size();
}

// The label dots between two corners in mils, `margin` dots more on
// every side.
QRect dotsAround(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t margin, int32_t dpi)
{
    using modThermalLayout::pixelOf;
    return QRect(QPoint(pixelOf(std::min(x1, x2), dpi), pixelOf(std::min(y1, y2), dpi)),
                 QPoint(pixelOf(std::max(x1, x2), dpi), pixelOf(std::max(y1, y2), dpi)))
        .adjusted(-margin, -margin, margin, margin);
}

// The object drawn by itself on a white picture of `size` dots whose
// top-left corner lies at (left, top) mils.
QImage drawnAlone(infDesignObject& object, const QSize& size, double left, double top, int32_t dpi)
{
    if (size.isEmpty())
        return {};
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    auto target = std::make_shared<clsDrawTarget>(&image);
    // The picture's dots are the printer's: its scale is the mils they cover.
    target->setScaleLeft(left);
    target->setScaleTop(top);
    target->setScaleWidth(size.width() * 1000.0 / dpi);
    target->setScaleHeight(size.height() * 1000.0 / dpi);
    // A context without a document on a picture never reports a thermal
    // printer, so the object draws as on a screen.
    clsDrawContext scratch;
    scratch.setDrawMode(clsDrawContext::dmLiveData);
    scratch.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
    object.draw(scratch);
    target.reset();
    return image;
}

} // namespace

QImage clsThermalOutput::renderOnLabel(infDesignObject& object, const QRect& area, int32_t dpi)
{
    // The scale's left and top are the mils of whole dots, so that a mil
    // falls on the dot of the whole label's drawing, moved by the area's
    // corner.
    if (area.isEmpty() || dpi <= 0)
        return {};
    return drawnAlone(object, area.size(), area.x() * 1000.0 / dpi, area.y() * 1000.0 / dpi, dpi);
}

QImage clsThermalOutput::renderObjectForJob(const clsDrawContext& job, infDesignObject& object, int32_t dpi,
                                            QPoint margin)
{
    const BoundingBoxPtr box = object.getBoundingBox();
    if (!box)
        return {};
    const int32_t boxW = std::max(0, modThermalBits::milsToDots(box->getWidth(), dpi));
    const int32_t boxH = std::max(0, modThermalBits::milsToDots(box->getHeight(), dpi));
    if (boxW == 0 || boxH == 0)
        return {};
    const int32_t w = boxW + 2 * margin.x();
    const int32_t h = boxH + 2 * margin.y();
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::white);
    // The picture is at the printer's resolution: what the object sizes in
    // points (a barcode's readable line) takes the printer's dots an inch.
    const int dotsPerMetre = qRound(dpi / 0.0254);
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    auto target = std::make_shared<clsDrawTarget>(&image);
    target->setScaleLeft(box->getXMin() - margin.x() * 1000.0 / dpi);
    target->setScaleTop(box->getYMin() - margin.y() * 1000.0 / dpi);
    target->setScaleWidth(w * 1000.0 / dpi);
    target->setScaleHeight(h * 1000.0 / dpi);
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
    return sendGraphic(context, image,
                       QPoint(modThermalLayout::pixelOf(box->getXMin(), dpi), modThermalLayout::pixelOf(box->getYMin(), dpi)));
}

bool clsThermalOutput::sendGraphic(clsDrawContext& context, const QImage& image, QPoint at)
{
    const int32_t type = modThermalJob::printerType(context);
    // The part left or above the label is cut off, as the label's edge cuts
    // the drawing.
    const QImage shown = modThermalLayout::onLabel(image, at);
    if (shown.isNull())
        return true;
    const QByteArray bits = modThermalBits::monochromeBits(shown, shown.width(), shown.height());
    return send(context, type == modThermalJob::ptEPL2
                             ? modEPL2::graphicCommand(at.x(), at.y(), shown.width(), shown.height(), bits)
                             : modZPL2::graphicFieldCommand(at.x(), at.y(), shown.width(), bits));
}

bool clsThermalOutput::sendDrawing(clsDrawContext& context, const QImage& drawing, const QPoint& origin)
{
    QPoint at;
    const QImage ink = modThermalLayout::remainder(drawing, origin, {}, at);
    return ink.isNull() || sendGraphic(context, ink, at);
}

bool clsThermalOutput::printerDrawsBars(const clsBarcode& barcode, const modThermalLayout::LinearLayout& layout,
                                        int32_t type)
{
    const int32_t narrow = layout.narrowModules * layout.moduleWidth;
    const int32_t wide = layout.wideModules * layout.moduleWidth;
    if (type == modThermalJob::ptEPL2) {
        int32_t minimum = 0, maximum = 0;
        modEPL2::getNarrowBarLimits(barcode.getSymbology(), minimum, maximum);
        return narrow >= minimum && narrow <= maximum && (!barcode.isBarRatioAllowed() || wide <= 30);
    }
    if (narrow > 10)
        return false;
    if (!barcode.isBarRatioAllowed())
        return true;
    // The printer's ratios run from 2.0 to 3.0 in tenths.
    const double ratio = double(layout.wideModules) / layout.narrowModules;
    return ratio >= 2.0 - 1e-9 && ratio <= 3.0 + 1e-9;
}

bool clsThermalOutput::printLinearBarcode(clsDrawContext& context, clsBarcode& barcode, int32_t type)
{
    if (!(type == modThermalJob::ptEPL2 ? modEPL2::isSymbologySupported(barcode.getSymbology())
                                         : modZPL2::isSymbologySupported(barcode.getSymbology())))
        return true;
    const QString data = modThermalBarcodes::liveData(context, barcode);
    if (data.isEmpty())
        return true;
    const int32_t dpi = modThermalJob::dpi(context);
    modThermalLayout::LinearLayout layout;
    QByteArray command;
    // The printer draws the bars only where its command can give them the
    // program's module and ratio; elsewhere the symbol goes as drawn.
    const bool laid = modThermalLayout::linearLayout(barcode, data, dpi, layout) &&
                      printerDrawsBars(barcode, layout, type);
    if (laid)
        command = type == modThermalJob::ptEPL2 ? modEPL2::barcodeCommand(barcode, data, layout)
                                                : modZPL2::barcodeCommand(barcode, data, layout);
    if (laid && command.isEmpty()) {
        modThermalBarcodes::reportRefusedData(context, barcode.getBarcodeIdentifier(), barcode.getStaticData());
        return false;
    }
    // What the program draws besides the printer's bars: the readable line
    // in the design's font and place, the guard bars reaching into it.
    // Its modules are whole dots, as the printer's own. A readable line
    // wider or lower than the box (a long GS1 text) reaches past it, as on
    // the screen and on a page printer.
    const BoundingBoxPtr box = barcode.getBoundingBox();
    const QPoint margin(modThermalBits::milsToDots(box->getWidth(), dpi) / 2,
                        modThermalBits::milsToDots(box->getHeight(), dpi) / 2);
    const QImage drawing = [&] {
        const modBarcode::WholeDotModules wholeDots;
        return renderObjectForJob(context, barcode, dpi, margin);
    }();
    const QPoint origin = QPoint(layout.boxX, layout.boxY) - margin;
    QVector<QRect> bars;
    if (!command.isEmpty()) {
        bars << layout.mainBars();
        if (layout.addOnModules > 0)
            bars << layout.addOnBars();
    }
    // A symbol the printer cannot place (partly off the label, or without
    // a layout) goes whole as the drawing, cut at the label's edge.
    bool placeable = !command.isEmpty();
    for (const QRect& r : bars)
        placeable = placeable && r.x() >= 0 && r.y() >= 0;
    if (!placeable) {
        // The box whole, and what is drawn past it.
        QRect area(margin, QSize(drawing.width() - 2 * margin.x(), drawing.height() - 2 * margin.y()));
        QPoint inkAt;
        const QImage ink = modThermalLayout::remainder(drawing, QPoint(), {}, inkAt);
        if (!ink.isNull())
            area |= QRect(inkAt, ink.size());
        return sendGraphic(context, drawing.copy(area), origin + area.topLeft());
    }
    QPoint at;
    const QImage rest = modThermalLayout::remainder(drawing, origin, bars, at);
    bool ok = true;
    if (!rest.isNull())
        ok = sendGraphic(context, rest, at);
    return send(context, command) && ok;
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
    if (barcode->getCodeType() != 0 && barcode->getCodeType() != 1)
        return true;
    const QPoint corner = modZPL2::symbol2dOrigin(*barcode, modThermalJob::dpi(context));
    if (corner.x() < 0 || corner.y() < 0) {
        // Past the label's edge the printer cannot place the symbol: it
        // goes as drawn, cut at the edge.
        const QString data = modThermalBarcodes::liveData(context, *barcode);
        if (data.isEmpty())
            return true;
        clsBarcode2d copy;
        copy.assignObject(*barcode);
        copy.setStaticData(data);
        return printRendered(context, copy);
    }
    if (type == modThermalJob::ptZPL2)
        return modZPL2::write2DBarcode(context, *barcode);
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
    const auto* shape = dynamic_cast<const clsRectangle*>(&rectangle);
    const int32_t pattern = shape ? shape->getDrawProperties().getDrawPattern() : gdi::psSolid;
    const bool square = !shape || shape->getRDW() < 1 || shape->getRDH() < 1;
    if (fillPattern == 1 && pattern == gdi::psNull)
        return true; // neither outline nor fill shows
    if (fillPattern != 1 || pattern != gdi::psSolid || !square) {
        // Fills, dashed and dotted outlines and round corners as the
        // program draws them, dot for dot, with room for the outline's half
        // past the box; cut at the label's edge.
        const int32_t margin = std::max(1, modThermalBits::milsToDots(lineWidth, dpi)) + 2;
        const QRect area = dotsAround(xMin, yMin, xMax, yMax, margin, dpi);
        return sendDrawing(context, renderOnLabel(rectangle, area, dpi), area.topLeft());
    }
    // The outline as the program strokes it.
    const int32_t width = static_cast<int32_t>(std::nearbyint(lineWidth));
    const QByteArray command = type == modThermalJob::ptEPL2
                                   ? modEPL2::boxCommand(xMin, yMin, xMax, yMax, width, dpi)
                                   : modZPL2::outlineCommand(xMin, yMin, xMax, yMax, width, dpi);
    return command.isEmpty() || send(context, command);
}

bool clsThermalOutput::printShape(clsDrawContext& context, infDesignObject& shape, int32_t xMin, int32_t yMin,
                                  int32_t xMax, int32_t yMax, double lineWidth)
{
    const int32_t type = modThermalJob::printerType(context);
    if (type != modThermalJob::ptEPL2 && type != modThermalJob::ptZPL2)
        return false;
    const int32_t dpi = modThermalJob::dpi(context);
    // As the program draws it, dot for dot, with room for the outline's
    // half past the box; cut at the label's edge.
    const int32_t margin = std::max(1, modThermalBits::milsToDots(lineWidth, dpi)) + 2;
    const QRect area = dotsAround(xMin, yMin, xMax, yMax, margin, dpi);
    return sendDrawing(context, renderOnLabel(shape, area, dpi), area.topLeft());
}

bool clsThermalOutput::printLine(clsDrawContext& context, int32_t x1, int32_t y1, int32_t x2, int32_t y2,
                                 int32_t thickness, int32_t penStyle)
{
    const int32_t type = modThermalJob::printerType(context);
    if (type != modThermalJob::ptEPL2 && type != modThermalJob::ptZPL2)
        return false;
    if (penStyle == gdi::psNull)
        return true;
    const int32_t dpi = modThermalJob::dpi(context);
    const int32_t t = std::max(1, modThermalBits::milsToDots(thickness, dpi));
    if (penStyle != gdi::psSolid && penStyle != gdi::psInsideFrame) {
        // Dashed and dotted: the line as the program draws it, gaps and
        // all, dot for dot; a bar would fill the gaps.
        clsLine line;
        line.setX1(x1);
        line.setY1(y1);
        line.setX2(x2);
        line.setY2(y2);
        line.getDrawProperties().setDrawWidth(thickness);
        line.getDrawProperties().setDrawPattern(penStyle);
        line.getDrawProperties().setDrawColor(0);
        const int32_t margin = t + 2;
        const QRect area = dotsAround(x1, y1, x2, y2, margin, dpi);
        return sendDrawing(context, renderOnLabel(line, area, dpi), area.topLeft());
    }
    QRect bar;
    if (modThermalLayout::straightLine(x1, y1, x2, y2, t, dpi, bar)) {
        const QByteArray command = type == modThermalJob::ptEPL2 ? modEPL2::lineCommand(x1, y1, x2, y2, thickness, dpi)
                                                                 : modZPL2::lineCommand(x1, y1, x2, y2, thickness, dpi);
        return command.isEmpty() || send(context, command);
    }
    // Slanted: the program's stroke (square ends, the width centred on the
    // line), sent as a graphic.
    const int32_t X1 = modThermalLayout::pixelOf(x1, dpi), Y1 = modThermalLayout::pixelOf(y1, dpi);
    const int32_t X2 = modThermalLayout::pixelOf(x2, dpi), Y2 = modThermalLayout::pixelOf(y2, dpi);
    const int32_t left = std::min(X1, X2) - t, top = std::min(Y1, Y2) - t;
    QImage image(std::abs(X2 - X1) + 2 * t + 1, std::abs(Y2 - Y1) + 2 * t + 1, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        const QPen pen(Qt::black, t, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        QPainterPath path;
        path.moveTo(X1 - left + 0.5, Y1 - top + 0.5);
        path.lineTo(X2 - left + 0.5, Y2 - top + 0.5);
        painter.strokePath(path, pen);
    }
    return sendDrawing(context, image, QPoint(left, top));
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
    // Placed where the program draws it, cut at the label's edge.
    return sendGraphic(context, canvas, QPoint(modThermalLayout::pixelOf(x, dpi), modThermalLayout::pixelOf(y, dpi)));
}
