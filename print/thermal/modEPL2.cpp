#include "print/thermal/modEPL2.h"

#include "document/clsDocument.h"
#include "graphics/clsDrawContext.h"
#include "print/thermal/modThermalBits.h"
#include "print/thermal/modThermalJob.h"
#include "print/thermal/modThermalLayout.h"

#include <cmath>

namespace modEPL2 {
namespace {

const QByteArray kCrlf("\r\n");

QByteArray num(int64_t value)
{
    return QByteArray::number(static_cast<qlonglong>(value));
}

int32_t dots(double mils, int32_t dpi)
{
    return modThermalBits::milsToDots(mils, dpi);
}

} // namespace

QByteArray getOptionsCommand(const clsEPL2Settings& s)
{
    QByteArray t = "O";
    switch (s.cutterMode) {
    case 1: t += "C1,"; break;
    case 2: t += "Cb,"; break;
    case 3: t += "C" + num(s.cutterInterval) + ","; break;
    default: break;
    }
    if (modThermalPrintMode::isDirectThermal(s.printMode))
        t += "D,";
    if (s.tapToPrint)
        t += "L";
    if (t.endsWith(','))
        t.chop(1);
    return t == "O" ? QByteArray() : t;
}

QByteArray getLabelLengthCommand(int32_t pageMode, int32_t labelHeight, int32_t gapHeight, int32_t gapOffset,
                                 int32_t markHeight, int32_t markOffset, int32_t extraFeed)
{
    switch (pageMode) {
    case 0:
    case 1: {
        QByteArray t = "Q" + num(labelHeight) + "," + num(gapHeight);
        if (gapOffset > 0)
            t += "+" + num(gapOffset);
        else if (gapOffset < 0)
            t += num(gapOffset);
        return t;
    }
    case 2:
        return "Q" + num(labelHeight) + ",B" + num(markHeight) + (markOffset >= 0 ? "+" : "") + num(markOffset);
    case 3:
        return "Q" + num(extraFeed) + ",0";
    default:
        return {};
    }
}

QByteArray getSpeedCommand(int32_t speed)
{
    switch (speed) {
    case 0: return "S0";
    case 1: return "S3";
    case 2: return "S6";
    default: return {};
    }
}

QByteArray getDensityCommand(int32_t darkness)
{
    switch (darkness) {
    case 0: return "D0";
    case 1: return "D7";
    case 2: return "D15";
    default: return {};
    }
}

QByteArray getDirectionCommand(int32_t orientation)
{
    return orientation == 0 ? QByteArray("ZT") : QByteArray("ZB");
}

QByteArray getCutPositionCommand(const clsEPL2Settings& s, int32_t dpi)
{
    const double c = s.cutPosition;
    const double n = std::nearbyint(static_cast<double>(dots(c, dpi)) - c / 10.0);
    return "f" + num(static_cast<int64_t>(n));
}

QByteArray jobHeader(const clsEPL2Settings& s, int32_t dpi, double pageWidthMils, double pageHeightMils)
{
    const int32_t w = dots(pageWidthMils, dpi);
    const int32_t h = dots(pageHeightMils, dpi);
    QByteArray t = kCrlf;
    const QByteArray options = getOptionsCommand(s);
    if (!options.isEmpty())
        t += options + kCrlf;
    t += getLabelLengthCommand(s.pageMode, h, dots(s.gapHeight, dpi), dots(s.gapOffset, dpi), dots(s.markHeight, dpi),
                               dots(s.markOffset, dpi), dots(s.extraFeed, dpi)) +
         kCrlf;
    t += "q" + num(w) + kCrlf;
    t += getSpeedCommand(s.printSpeed) + kCrlf;
    t += getDensityCommand(s.printDarkness) + kCrlf;
    t += getDirectionCommand(s.printOrientation) + kCrlf;
    if (s.topOfFormBackup)
        t += "JF" + kCrlf;
    if (s.cutterMode != 0)
        t += getCutPositionCommand(s, dpi) + kCrlf;
    return t;
}

QByteArray pageStart()
{
    return "N" + kCrlf;
}

QByteArray pageEnd(int32_t copies)
{
    return "P" + num(copies) + kCrlf;
}

QByteArray barCommand(const QRect& bar)
{
    const QRect shown = modThermalLayout::onLabel(bar);
    if (shown.isEmpty())
        return {};
    return "LO" + num(shown.x()) + "," + num(shown.y()) + "," + num(shown.width()) + "," + num(shown.height()) +
           kCrlf;
}

QByteArray lineCommand(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t lineWidthMils, int32_t dpi)
{
    QRect bar;
    if (!modThermalLayout::straightLine(x1, y1, x2, y2, std::max(1, dots(lineWidthMils, dpi)), dpi, bar))
        return {};
    return barCommand(bar);
}

QByteArray boxCommand(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t lineWidthMils, int32_t dpi)
{
    const int32_t t = std::max(1, dots(lineWidthMils, dpi));
    const QRect outer = modThermalLayout::outline(left, top, right, bottom, t, dpi);
    if (outer.x() >= 0 && outer.y() >= 0)
        return "X" + num(outer.x()) + "," + num(outer.y()) + "," + num(t) + "," + num(outer.x() + outer.width()) +
               "," + num(outer.y() + outer.height()) + kCrlf;
    QByteArray out;
    for (const QRect& side : modThermalLayout::outlineSides(outer, t))
        out += barCommand(side);
    return out;
}

QByteArray graphicCommand(int32_t x, int32_t y, int32_t width, int32_t height, const QByteArray& bits)
{
    if (bits.isEmpty() || width <= 0 || height <= 0)
        return {};
    return "GW" + num(std::max(0, x)) + "," + num(std::max(0, y)) + "," + num(modThermalBits::rowBytes(width)) + "," +
           num(height) + "," + bits + kCrlf;
}

QByteArray pictureCommand(const QImage& image, double x, double y, double width, double height, int32_t dpi)
{
    const int32_t w = std::max(0, dots(width, dpi));
    const int32_t h = std::max(0, dots(height, dpi));
    if (image.isNull() || w == 0 || h == 0)
        return {};
    const QImage scaled = (image.width() == w && image.height() == h)
                              ? image
                              : image.scaled(w, h, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return graphicCommand(std::max(0, dots(x, dpi)), std::max(0, dots(y, dpi)), w, h,
                          modThermalBits::monochromeBits(scaled, w, h));
}

bool writeJobHeader(clsDrawContext& context, int32_t handle)
{
    const auto document = context.getDocument();
    if (!document || !document->getPageSettings())
        return false;
    const auto page = document->getPageSettings();
    const QByteArray header = jobHeader(modThermalJob::epl2Settings(context), modThermalJob::dpi(context),
                                        page->getPageWidth(), page->getPageHeight());
    return modThermalJob::writeRawText(handle, header) == header.size();
}

bool writePageStart(int32_t handle)
{
    const QByteArray text = pageStart();
    return modThermalJob::writeRawText(handle, text) == text.size();
}

bool writePageEnd(clsDrawContext& context)
{
    const QByteArray text = pageEnd(context.getPrintContext().getDuplicateCopies());
    return modThermalJob::writeRawText(context.getDrawDevice().getHPrinter(), text) == text.size();
}

} // namespace modEPL2
