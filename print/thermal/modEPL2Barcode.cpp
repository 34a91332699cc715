#include "print/thermal/modEPL2Barcode.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/encoders/modBarcodeCode39FullAscii.h"
#include "barcode/encoders/modBarcodeUcc128.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/clsBarcodeCode128.h"
#include "barcode/symbologies/clsBarcodeEanUpc.h"
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/clsBarcodeUcc128.h"
#include "barcode/symbologies/clsHRTextProperties.h"
#include "barcode/twod/clsBarcode2d.h"
#include "barcode/twod/clsBarcode2dSymbology.h"
#include "graphics/clsDrawContext.h"
#include "platform/runtime/rtVariant.h"
#include "print/thermal/clsThermalOutput.h"
#include "print/thermal/modThermalBarcodes.h"
#include "print/thermal/modThermalBits.h"
#include "print/thermal/modThermalJob.h"
#include "print/thermal/modThermalLayout.h"
#include "print/thermal/modZPL2Barcode.h"
#include "graphics/modGraphics.h"

#include <algorithm>

namespace modEPL2 {
namespace {

using namespace modThermalBarcodes;

const QByteArray kCrlf("\r\n");
QByteArray num(int64_t value)
{
    return QByteArray::number(static_cast<qlonglong>(value));
}

int32_t dots(double mils, int32_t dpi)
{
    return modThermalBits::milsToDots(mils, dpi);
}

QByteArray addOnCode(const char* prefix, int32_t addOn)
{
    switch (addOn) {
    case 0: return QByteArray(prefix) + "0";
    case 1: return QByteArray(prefix) + "2";
    case 2: return QByteArray(prefix) + "5";
    default: return {};
    }
}

int32_t codeSetOf(const clsBarcode& b)
{
    if (const auto* c = dynamic_cast<const clsBarcodeCode128*>(b.getBarcodeObject()))
        return c->getCode128CodeSet();
    return 0;
}

} // namespace

bool isSymbologySupported(int32_t symbology)
{
    // The printer has no stand-alone add-on symbol: a command without its
    // type would stop the label with a syntax error.
    return symbology >= 0 && symbology <= 18 && symbology != Standard2Of5 && symbology != Supplement5 &&
           symbology != Supplement2;
}

QByteArray getBarcodeTypeCode(int32_t symbology, bool check, int32_t codeSet, int32_t addOn)
{
    switch (symbology) {
    case UpcA: return addOnCode("UA", addOn);
    case Postnet: return "P";
    case Ean13:
    case Isbn:
    case Issn: return addOnCode("E3", addOn);
    case Code39:
    case Code39FullAscii: return check ? "3C" : "3";
    case Code128:
        switch (codeSet) {
        case 0: return "1";
        case 1: return "1A";
        case 2: return "1B";
        case 3: return "1C";
        default: return {};
        }
    case Interleaved2Of5: return check ? "2C" : "2";
    case Codabar: return "K";
    case Ucc128: return "1E";
    case UpcE: return addOnCode("UE", addOn);
    case Code93:
    case Code93FullAscii: return "9";
    case Msi: return "L";
    case Ean8: return addOnCode("E8", addOn);
    default: return {};
    }
}

void getNarrowBarLimits(int32_t symbology, int32_t& minimum, int32_t& maximum)
{
    switch (symbology) {
    case UpcA:
    case Ean13:
    case Isbn:
    case Issn:
    case Supplement5:
    case Supplement2:
    case UpcE:
    case Ean8: minimum = 2; maximum = 4; return;
    case Code39:
    case Code39FullAscii:
    case Code128:
    case Interleaved2Of5:
    case Codabar:
    case Ucc128:
    case Code93:
    case Code93FullAscii: minimum = 1; maximum = 10; return;
    default: minimum = 0; maximum = 0; return;
    }
}

int32_t getBarcodeRotation(int32_t quarterTurns, int32_t& x, int32_t& y, int32_t width, int32_t height)
{
    switch (quarterTurns) {
    case 3: x += height; return 1;
    case 2: y += height; x += width; return 2;
    case 1: y += width; return 3;
    default: return 0;
    }
}

QString formatUcc128Data(const QString& text, const clsBarcode& barcode)
{
    const auto* ucc = dynamic_cast<const clsBarcodeUcc128*>(barcode.getBarcodeObject());
    const auto table = ucc ? ucc->table() : nullptr;
    const QStringList pieces = text.split(QLatin1Char('('), Qt::SkipEmptyParts);
    QString out;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        QString piece = pieces[i];
        out += piece.remove(QLatin1Char(')'));
        // The printer's separator of variable-length fields is ASCII 6.
        if (i + 1 < pieces.size() && modBarcodeUcc128::needsFNC1Separator(pieces[i], table.get()))
            out += QChar(6);
    }
    return out;
}

QByteArray getBarcodeData(const clsBarcode& b, const QString& data)
{
    infSymbology* symbology = b.getBarcodeObject();
    if (!symbology)
        return {};
    const clsBarcodeProperties* properties = b.getBarcodeProperties();
    QString text = symbology->getRefinedData(data, properties);
    text.replace(QLatin1String("[[CR]][[LF]]"), QLatin1String("[[CR]]"));
    switch (b.getSymbology()) {
    case Code128:
    case Ucc128:
        for (const char* tag : {"[[FNC1]]", "[[FNC2]]", "[[FNC3]]", "[[FNC4]]"})
            text.remove(QLatin1String(tag));
        break;
    case UpcE:
        if (const auto* upcE = dynamic_cast<const clsBarcodeUpcE*>(symbology))
            text = upcE->getUpcEData(data, properties);
        break;
    case Code39FullAscii:
        text = modBarcodeCode39FullAscii::encodeFullAscii(text);
        break;
    // Code 93 Full ASCII: the printer's Code 93 encodes every ASCII
    // character with its own shift pairs; the text goes as it reads.
    default:
        break;
    }
    QByteArray bytes;
    if (!toBytes(replaceTags(text), bytes) || hasControlCharacter(bytes))
        return {};
    if (b.getSymbology() != Ucc128)
        return bytes;
    QByteArray formatted;
    toBytes(formatUcc128Data(QString::fromLatin1(bytes), b), formatted);
    return formatted;
}

QByteArray quoted(const QByteArray& bytes)
{
    QByteArray out = "\"";
    out.reserve(bytes.size() + 8);
    for (const char c : bytes) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    out += '"';
    return out;
}

QByteArray barcodeCommand(const clsBarcode& b, const QString& data, int32_t dpi)
{
    modThermalLayout::LinearLayout layout;
    if (!modThermalLayout::linearLayout(b, data, dpi, layout))
        return {};
    return barcodeCommand(b, data, layout);
}

QByteArray barcodeCommand(const clsBarcode& b, const QString& data, const modThermalLayout::LinearLayout& layout)
{
    const int32_t symbology = b.getSymbology();
    infSymbology* object = b.getBarcodeObject();
    clsBarcodeProperties* properties = b.getBarcodeProperties();
    if (!isSymbologySupported(symbology) || !object || !properties)
        return {};
    const QByteArray bytes = getBarcodeData(b, data);
    if (bytes.isEmpty())
        return {};
    const QByteArray type =
        getBarcodeTypeCode(symbology, b.isCheckDigitIncluded(), codeSetOf(b), properties->getEan13Ext());
    // The bars as the program draws them, anchored where the printer turns
    // the symbol about; the readable line goes as the program draws it.
    const QRect bars = layout.mainBars();
    int32_t x = bars.x();
    int32_t y = bars.y();
    const int32_t r =
        getBarcodeRotation(layout.quadrant, x, y, layout.mainWidth(), layout.barsBottom - layout.barsTop);
    int32_t minimum = 0;
    int32_t maximum = 0;
    getNarrowBarLimits(symbology, minimum, maximum);
    const int32_t narrow = std::min(maximum, std::max(minimum, layout.narrowModules * layout.moduleWidth));
    const int32_t wide = std::min(30, std::max(2, layout.wideModules * layout.moduleWidth));
    const int32_t barHeight = std::max(1, layout.barsBottom - layout.barsTop);
    return "B" + num(x) + "," + num(y) + "," + num(r) + "," + type + "," + num(narrow) + "," + num(wide) + "," +
           num(barHeight) + ",N," + quoted(bytes) + kCrlf;
}

QByteArray pdf417Command(const clsBarcode2d& b, const QString& data, int32_t dpi)
{
    const auto* pdf = dynamic_cast<const clsBarcode2dPdf417*>(b.getBarcodeObject());
    if (b.getCodeType() != 0 || !pdf)
        return {};
    // The quoted data is taken as bytes, and PDF417 carries any byte: text
    // the printer's code page holds goes in it, any other text (a Polish
    // or Hindi name) as its UTF-8 bytes, which the symbol's readers take.
    const QString text = replaceTags(data);
    QByteArray bytes;
    if (!toBytes(text, bytes))
        bytes = text.toUtf8();
    if (hasControlCharacter(bytes))
        return {};
    // The symbol's own corner and size, without the quiet zone the box
    // holds around it.
    const QPoint origin = modZPL2::symbol2dOrigin(b, dpi);
    int32_t x = std::max(0, origin.x());
    int32_t y = std::max(0, origin.y());
    int32_t w = dots(b.calculateSymbolWidth(), dpi);
    int32_t h = dots(b.calculateSymbolHeight(), dpi);
    if (w <= 0 || h <= 0) {
        // Not encoded yet: the box stands for the symbol.
        const auto page = b.getDisplayBoundingBox();
        x = std::max(0, dots(page->getX(), dpi));
        y = std::max(0, dots(page->getY(), dpi));
        w = dots(b.getWidth(), dpi);
        h = dots(b.getHeight(), dpi);
    }
    int32_t r = 0;
    switch (modGraphics::getTokenQuadrant(b.getAngle())) {
    case 3: r = 1; x += h; std::swap(w, h); break;
    case 2: r = 2; y += h; x += w; break;
    case 1: r = 3; y += w; std::swap(w, h); break;
    default: break;
    }
    QByteArray options;
    if (pdf->getEccLevelOption() != 0)
        options += "s" + num(pdf->getEccLevel()) + ",";
    if (pdf->getDataCompactionFormat() == 1)
        options += "c1,";
    const int32_t mw = dots(b.getModuleWidth(), dpi);
    options += "x" + num(mw) + ",";
    options += "y" + num(int64_t(mw) * b.getRowHeightInModules()) + ",";
    if (b.getNumOfDataCodewordColsOption() == 1)
        options += "l" + num(b.getNumOfDataCodewordCols()) + ",";
    if (r != 0)
        options += "o" + num(r) + ",";
    return "b" + num(x) + "," + num(y) + ",P," + num(w) + "," + num(h) + "," + options + quoted(bytes) + kCrlf;
}

bool writeBarcode(clsDrawContext& context, clsBarcode& barcode)
{
    return clsThermalOutput::printLinearBarcode(context, barcode, modThermalJob::ptEPL2);
}

} // namespace modEPL2
