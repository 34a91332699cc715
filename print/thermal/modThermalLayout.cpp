#include "print/thermal/modThermalLayout.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/clsHRTextProperties.h"
#include "barcode/symbologies/infSymbology.h"
#include "graphics/modGraphics.h"
#include "platform/runtime/rtVariant.h"
#include "print/thermal/modThermalBarcodes.h"

#include <QColor>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace modThermalLayout {
namespace {

using namespace modThermalBarcodes;

int32_t whole(double v)
{
    const double r = rt::roundHalfEven(v);
    return std::isfinite(r) && std::fabs(r) < 1e9 ? static_cast<int32_t>(r) : 0;
}

int32_t dotsOf(double mils, int32_t dpi)
{
    return whole(mils * dpi / 1000.0);
}

// The main symbol's modules and the modules its first bar stands right of
// the drawing's start, for the EAN and UPC families; false for the others.
bool eanUpcMain(int32_t symbology, int32_t textStyle, int32_t& modules, int32_t& shift)
{
    switch (symbology) {
    case UpcA:
    case Ean13:
    case Isbn:
    case Issn: modules = 95; break;
    case UpcE: modules = 51; break;
    case Ean8: modules = 67; break;
    default: return false;
    }
    shift = textStyle == 1 && symbology != Ean8 ? 7 : 0;
    return true;
}

bool prints(QRgb px)
{
    const int alpha = qAlpha(px);
    return (qGray(px) * alpha + 255 * (255 - alpha)) / 255 < 128;
}

} // namespace

int32_t pixelOf(double mils, int32_t dpi)
{
    return whole((mils + 0.5) * dpi / 1000.0);
}

QRect LinearLayout::onLabel(int32_t u0, int32_t u1, int32_t v0, int32_t v1) const
{
    switch (quadrant) {
    case 1: return QRect(boxX + v0, boxY + width - u1, v1 - v0, u1 - u0);
    case 2: return QRect(boxX + width - u1, boxY + height - v1, u1 - u0, v1 - v0);
    case 3: return QRect(boxX + height - v1, boxY + u0, v1 - v0, u1 - u0);
    default: return QRect(boxX + u0, boxY + v0, u1 - u0, v1 - v0);
    }
}

bool linearLayout(const clsBarcode& barcode, const QString& data, int32_t dpi, LinearLayout& layout)
{
    infSymbology* object = barcode.getBarcodeObject();
    const clsBarcodeProperties* properties = barcode.getBarcodeProperties();
    const clsHRTextProperties* text = properties ? properties->getHRTextProperties() : nullptr;
    const int32_t symbology = barcode.getSymbology();
    if (!object || !text || symbology == Postnet || symbology == AustraliaPost || symbology == RoyalMail ||
        object->getRefinedData(data, properties).isEmpty())
        return false;
    int32_t modules = 0;
    int32_t main = 0;
    int32_t shift = 0;
    const bool eanUpc = eanUpcMain(symbology, text->getTextStyle(), main, shift);
    if (eanUpc || symbology == Code128 || symbology == Ucc128)
        modules = object->getTotalBarsInOriginalData(data, true, properties);
    else if (symbology == Supplement2 || symbology == Supplement5)
        modules = object->getTotalBarsInOriginalData(QString(), false, nullptr);
    else
        modules = object->getTotalBarsInOriginalData(data, barcode.isCheckDigitIncluded(), properties);
    if (!eanUpc)
        main = modules;
    layout.width = dotsOf(barcode.getWidth(), dpi);
    layout.height = dotsOf(barcode.getHeight(), dpi);
    if (modules <= 0 || layout.width <= 0 || layout.height <= 0)
        return false;
    layout.quadrant = modGraphics::getTokenQuadrant(properties->getAngle());
    layout.boxX = pixelOf(barcode.getLeft(), dpi);
    layout.boxY = pixelOf(barcode.getTop(), dpi);
    layout.moduleWidth = std::max(1, layout.width / modules);
    const int32_t left = (layout.width - layout.moduleWidth * modules) / 2;
    layout.first = left + shift * layout.moduleWidth;
    layout.mainModules = main;
    if (barcode.isBarRatioAllowed())
        modBarcode::getBarRatioUnits(properties->getBarRatio(), layout.wideModules, layout.narrowModules);
    else {
        layout.narrowModules = 1;
        layout.wideModules = 2;
    }
    layout.narrowModules = std::max(1, layout.narrowModules);

    const int32_t band = dotsOf(text->computeTextHeight(), dpi);
    const bool shown = text->isTextDisplayed();
    const bool bothBands = symbology == Isbn || symbology == Issn;
    layout.barsTop = 0;
    layout.barsBottom = layout.height;
    if (shown) {
        if (bothBands) {
            layout.barsTop = band;
            layout.barsBottom = layout.height - band;
        } else if (text->getTextPlacement() == 1) {
            layout.barsBottom = layout.height - band;
        } else {
            layout.barsTop = band;
        }
    }
    const int32_t kind = properties->getEan13Ext();
    if (eanUpc && (kind == 1 || kind == 2)) {
        layout.addOnFirst = layout.first + (main + 8) * layout.moduleWidth;
        layout.addOnModules = kind == 1 ? 20 : 47;
        layout.addOnTop = layout.barsTop;
        layout.addOnBottom = layout.barsBottom;
        // The add-on's digits stand on the other side of its bars.
        if (shown && !bothBands) {
            if (text->getTextPlacement() != 0)
                layout.addOnTop += band;
            if (text->getTextPlacement() != 1)
                layout.addOnBottom -= band;
        }
    }
    return layout.barsBottom > layout.barsTop;
}

bool straightLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, int32_t dpi, QRect& bar)
{
    const int32_t t = std::max(1, width);
    int32_t X1 = pixelOf(x1, dpi), Y1 = pixelOf(y1, dpi), X2 = pixelOf(x2, dpi), Y2 = pixelOf(y2, dpi);
    if (x1 == x2 && y1 == y2) {
        // A line of no length: the square its ends cover.
        bar = QRect(X1 - (t - 1) / 2, Y1 - (t - 1) / 2, t, t);
        return true;
    }
    if (X1 != X2 && Y1 != Y2)
        return false;
    if (X1 > X2)
        std::swap(X1, X2);
    if (Y1 > Y2)
        std::swap(Y1, Y2);
    bar = QRect(X1 - t / 2, Y1 - t / 2, X2 - X1 + t, Y2 - Y1 + t);
    return true;
}

QRect outline(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width, int32_t dpi)
{
    const int32_t t = std::max(1, width);
    const int32_t l = pixelOf(std::min(left, right), dpi), tp = pixelOf(std::min(top, bottom), dpi);
    const int32_t r = pixelOf(std::max(left, right), dpi), b = pixelOf(std::max(top, bottom), dpi);
    return QRect(l - t / 2, tp - t / 2, r - l - 1 + t, b - tp - 1 + t);
}

QVector<QRect> outlineSides(const QRect& outer, int32_t width)
{
    const int32_t side = std::min(std::max(1, width), std::min(outer.width(), outer.height()));
    return {QRect(outer.x(), outer.y(), outer.width(), side),
            QRect(outer.x(), outer.y() + outer.height() - side, outer.width(), side),
            QRect(outer.x(), outer.y() + side, side, outer.height() - 2 * side),
            QRect(outer.x() + outer.width() - side, outer.y() + side, side, outer.height() - 2 * side)};
}

QRect onLabel(const QRect& bar)
{
    if (bar.isEmpty())
        return {};
    const int x0 = std::max(0, bar.x()), y0 = std::max(0, bar.y());
    const int x1 = bar.x() + bar.width(), y1 = bar.y() + bar.height();
    return x1 > x0 && y1 > y0 ? QRect(x0, y0, x1 - x0, y1 - y0) : QRect();
}

QImage remainder(const QImage& drawing, const QPoint& origin, const QVector<QRect>& cleared, QPoint& at)
{
    if (drawing.isNull())
        return {};
    QImage image = drawing.convertToFormat(QImage::Format_ARGB32);
    {
        QPainter painter(&image);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect& r : cleared)
            painter.fillRect(r.translated(-origin), Qt::white);
    }
    int x0 = image.width(), y0 = image.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (prints(line[x])) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    if (x1 < 0)
        return {};
    at = origin + QPoint(x0, y0);
    return image.copy(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
}

QImage onLabel(const QImage& image, QPoint& at)
{
    if (image.isNull())
        return {};
    const int dx = std::max(0, -at.x());
    const int dy = std::max(0, -at.y());
    if (dx >= image.width() || dy >= image.height())
        return {};
    at = QPoint(std::max(0, at.x()), std::max(0, at.y()));
    if (dx == 0 && dy == 0)
        return image;
    return image.copy(dx, dy, image.width() - dx, image.height() - dy);
}

} // namespace modThermalLayout
