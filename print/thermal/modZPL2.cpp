#include "print/thermal/modZPL2.h"

#include "document/clsDocument.h"
#include "graphics/clsDrawContext.h"
#include "print/thermal/modThermalBits.h"
#include "print/thermal/modThermalJob.h"
#include "print/thermal/modThermalLayout.h"

#include <algorithm>
#include <cstring>

namespace modZPL2 {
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

QByteArray getMediaTypeCommand(ThermalPrintMode printMode)
{
    return modThermalPrintMode::isDirectThermal(printMode) ? QByteArray("^MTD") : QByteArray("^MTT");
}

QByteArray getSpeedCode(int32_t speed)
{
    switch (speed) {
    case 0: return "2";
    case 1: return "6";
    case 2: return "12";
    default: return {};
    }
}

QByteArray getDarknessCommand(int32_t darkness)
{
    switch (darkness) {
    case 0: return "^MD-30";
    case 1: return "^MD0";
    case 2: return "^MD30";
    default: return {};
    }
}

QByteArray getPrintOrientationCommand(int32_t orientation)
{
    return orientation == 0 ? QByteArray("^POI") : QByteArray("^PON");
}

QByteArray getMediaTrackingCommand(int32_t pageMode, int32_t labelLengthDots)
{
    if (pageMode == 2)
        return "^MNN^LL" + num(labelLengthDots);
    if (pageMode == 1)
        return "^MNM";
    return "^MNW";
}

QByteArray getPrintModeCommand(int32_t feedMode)
{
    switch (feedMode) {
    case 0: return "^MMT,Y";
    case 1: return "^MMP,Y";
    case 2: return "^MMR,Y";
    case 3: return "^MMC,Y";
    default: return {};
    }
}

QByteArray getLabelTopCommand(int32_t topAdjustmentMils, int32_t dpi)
{
    if (topAdjustmentMils == 0)
        return {};
    return "^LT" + num(std::clamp(dots(topAdjustmentMils, dpi), -120, 120));
}

QByteArray getTearOffCommand(int32_t feedMode, int32_t tearOffMils, int32_t dpi)
{
    if (feedMode != 0 || tearOffMils == 0)
        return {};
    return "~TA" + num(std::clamp(dots(tearOffMils, dpi), -120, 120));
}

QByteArray getBackfeedCommand(int32_t backfeedMode, int32_t backfeedPercentage)
{
    switch (backfeedMode) {
    case 0: return "^JSN";
    case 1: return "^JSO";
    case 2: return "^JSB";
    case 3: return "^JSA";
    case 4: return "^JS" + num(std::clamp(backfeedPercentage, 10, 90));
    default: return {};
    }
}

QByteArray jobHeader(const clsZPL2Settings& s, int32_t dpi, double pageWidthMils, double pageHeightMils)
{
    const int32_t w = dots(pageWidthMils, dpi);
    const int32_t l = dots(pageHeightMils, dpi);
    QByteArray t = "^XA" + kCrlf + "^MCY" + kCrlf + "^XZ" + kCrlf + "^XA" + kCrlf;
    t += getMediaTypeCommand(s.printMode);
    t += "^PW" + num(w);
    t += "^LH0,0" + kCrlf;
    t += "^PR" + getSpeedCode(s.printSpeed) + "," + getSpeedCode(s.slewSpeed) + "," + getSpeedCode(s.backfeedSpeed);
    t += getDarknessCommand(s.printDarkness);
    t += getPrintOrientationCommand(s.printOrientation);
    t += getMediaTrackingCommand(s.pageMode, l);
    t += getPrintModeCommand(s.feedMode);
    t += getLabelTopCommand(s.topAdjustment, dpi);
    t += getTearOffCommand(s.feedMode, s.tearOffAdjustment, dpi);
    t += getBackfeedCommand(s.backfeedMode, s.backfeedPercentage);
    t += kCrlf + "^XZ" + kCrlf;
    return t;
}

QByteArray labelStart()
{
    return "^XA" + kCrlf + "^DFR:QL2_FMT.ZPL" + kCrlf;
}

QByteArray getQuantityCommand(const clsZPL2Settings& s, int32_t copies)
{
    const QByteArray n = num(copies);
    QByteArray p;
    if (s.feedMode != 3) {
        switch (s.pauseMode) {
        case 0: p = "0"; break;
        case 1: p = "1"; break;
        case 2: p = n; break;
        case 3: p = num(s.pauseInterval); break;
        default: break;
        }
        return "^PQ" + n + "," + p + ",0,N";
    }
    switch (s.cutterMode) {
    case 1: p = "1"; break;
    case 2: p = n; break;
    case 3: p = num(s.cutterInterval); break;
    default: break;
    }
    return "^PQ" + n + "," + p + ",0," + (s.pauseAfterCut ? "N" : "Y");
}

QByteArray labelEnd(const clsZPL2Settings& s, int32_t copies)
{
    return "^XZ" + kCrlf + "^XA" + kCrlf + "^XFR:QL2_FMT.ZPL" + kCrlf + getQuantityCommand(s, copies) + kCrlf +
           "^XZ" + kCrlf + "^XA" + kCrlf + "^IDR:QL2_FMT.ZPL" + kCrlf + "^XZ" + kCrlf;
}

int32_t getPrinterCopies(int32_t copies)
{
    return copies;
}

QByteArray boxCommand(int32_t x, int32_t y, int32_t width, int32_t height, int32_t thickness)
{
    return "^FO" + num(x) + "," + num(y) + "^GB" + num(width) + "," + num(height) + "," + num(thickness) + "^FS" +
           kCrlf;
}

QByteArray barCommand(const QRect& bar)
{
    const QRect shown = modThermalLayout::onLabel(bar);
    if (shown.isEmpty())
        return {};
    return boxCommand(shown.x(), shown.y(), shown.width(), shown.height(), std::min(shown.width(), shown.height()));
}

QByteArray lineCommand(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t lineWidthMils, int32_t dpi)
{
    QRect bar;
    if (!modThermalLayout::straightLine(x1, y1, x2, y2, std::max(1, dots(lineWidthMils, dpi)), dpi, bar))
        return {};
    return barCommand(bar);
}

QByteArray outlineCommand(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t lineWidthMils,
                          int32_t dpi)
{
    const int32_t t = std::max(1, dots(lineWidthMils, dpi));
    const QRect outer = modThermalLayout::outline(left, top, right, bottom, t, dpi);
    if (outer.x() >= 0 && outer.y() >= 0)
        return "^FO" + num(outer.x()) + "," + num(outer.y()) + "^GB" + num(outer.width()) + "," +
               num(outer.height()) + "," + num(std::min(t, std::min(outer.width(), outer.height()))) + ",B,0^FS" +
               kCrlf;
    // Partly off the label: its sides, cut at the edge.
    QByteArray out;
    for (const QRect& side : modThermalLayout::outlineSides(outer, t))
        out += barCommand(side);
    return out;
}

QByteArray graphicFieldCommand(int32_t x, int32_t y, int32_t width, const QByteArray& bits)
{
    const int32_t n = static_cast<int32_t>(bits.size());
    const int32_t b = modThermalBits::rowBytes(width);
    if (n == 0 || b == 0)
        return {};
    static const char hex[] = "0123456789ABCDEF";
    const int32_t rows = (n + b - 1) / b;
    QByteArray command = "^FO" + num(std::max(0, x)) + "," + num(std::max(0, y)) + "^GFA," + num(n) + "," + num(n) +
                         "," + num(b) + ",";
    // The hex rows are written in place after the header, each after a line
    // break, then the field's end.
    const qsizetype at = command.size();
    command.resize(at + static_cast<qsizetype>(n) * 2 + static_cast<qsizetype>(rows) * 2 + 3 + kCrlf.size());
    char* out = command.data() + at;
    const auto* in = reinterpret_cast<const uint8_t*>(bits.constData());
    for (int32_t start = 0; start < n; start += b) {
        *out++ = '\r';
        *out++ = '\n';
        const int32_t end = std::min(n, start + b);
        for (int32_t i = start; i < end; ++i) {
            const uint8_t v = static_cast<uint8_t>(~in[i]);
            *out++ = hex[v >> 4];
            *out++ = hex[v & 0x0F];
        }
    }
    std::memcpy(out, "^FS", 3);
    std::memcpy(out + 3, kCrlf.constData(), static_cast<size_t>(kCrlf.size()));
    return command;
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
    return graphicFieldCommand(std::max(0, dots(x, dpi)), std::max(0, dots(y, dpi)), w,
                               modThermalBits::monochromeBits(scaled, w, h));
}

bool writeJobHeader(clsDrawContext& context, int32_t handle)
{
    const auto document = context.getDocument();
    if (!document)
        return false;
    const auto page = document->getPageSettings();
    if (!page)
        return false;
    const QByteArray header = jobHeader(modThermalJob::zpl2Settings(context), modThermalJob::dpi(context),
                                        page->getPageWidth(), page->getPageHeight());
    return modThermalJob::writeRawText(handle, header) == header.size();
}

bool beginLabelFormat(int32_t handle)
{
    const QByteArray text = labelStart();
    return modThermalJob::writeRawText(handle, text) == text.size();
}

bool endLabelFormat(clsDrawContext& context)
{
    const QByteArray text =
        labelEnd(modThermalJob::zpl2Settings(context), context.getPrintContext().getDuplicateCopies());
    return writeBytes(context, text);
}

bool writeBytes(clsDrawContext& context, const QByteArray& commands)
{
    if (commands.isEmpty())
        return false;
    return modThermalJob::writeRawText(context.getDrawDevice().getHPrinter(), commands) == commands.size();
}

} // namespace modZPL2
