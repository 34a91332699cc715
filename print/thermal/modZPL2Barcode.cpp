#include "print/thermal/modZPL2Barcode.h"

#include "barcode/encoders/modBarcode.h"
#include "barcode/encoders/modBarcodeCode128.h"
#include "barcode/encoders/modBarcodeCode39FullAscii.h"
#include "barcode/encoders/modBarcodeCode93FullAscii.h"
#include "barcode/encoders/modBarcodeUcc128.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/clsBarcodeCode128.h"
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/clsBarcodeUcc128.h"
#include "barcode/symbologies/clsHRTextProperties.h"
#include "barcode/twod/clsBarcode2d.h"
#include "barcode/twod/clsBarcode2dSymbology.h"
#include "graphics/clsDrawContext.h"
#include "graphics/modGraphics.h"
#include "platform/runtime/rtVariant.h"
#include "print/thermal/clsThermalOutput.h"
#include "print/thermal/modThermalBarcodes.h"
#include "print/thermal/modThermalBits.h"
#include "print/thermal/modThermalJob.h"
#include "print/thermal/modThermalLayout.h"
#include "print/thermal/modZPL2.h"

#include <algorithm>
#include <cctype>

namespace modZPL2 {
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

QByteArray yn(bool v)
{
    return v ? QByteArray("Y") : QByteArray("N");
}

bool mustEscape(unsigned char b)
{
    return b < 32 || b > 126 || b == '^' || b == '~' || b == '\\';
}

struct AddOnSplit {
    int32_t length;
    int32_t digits;
};

// Data length and add-on digits of the EAN/UPC symbologies with an add-on.
bool addOnSplit(int32_t symbology, int32_t kind, AddOnSplit& split)
{
    if (kind != 1 && kind != 2)
        return false;
    int32_t main = 0;
    switch (symbology) {
    case UpcA: main = 11; break;
    case Ean13: main = 12; break;
    case UpcE: main = 10; break;
    case Ean8: main = 7; break;
    default: return false;
    }
    split.digits = kind == 1 ? 2 : 5;
    split.length = main + split.digits;
    return true;
}

QByteArray symbologyCommand(const clsBarcode& b, QByteArray& data, const QByteArray& o, int32_t h)
{
    const clsHRTextProperties* text = b.getBarcodeProperties()->getHRTextProperties();
    // The readable line goes as the program draws it, never the printer's.
    (void)text;
    const QByteArray f = "N";
    const QByteArray g = "N";
    const QByteArray e = yn(b.isCheckDigitIncluded());
    const QByteArray s = "N";
    const QByteArray hh = num(h);
    switch (b.getSymbology()) {
    case UpcA: return "^BU" + o + "," + hh + "," + f + "," + g + "," + s;
    case Postnet: return "^BZ" + o + "," + hh + "," + f + "," + g;
    case Ean13:
    case Isbn:
    case Issn: return "^BE" + o + "," + hh + "," + f + "," + g;
    case Code39:
    case Code39FullAscii: return "^B3" + o + "," + e + "," + hh + "," + f + "," + g;
    case Supplement5:
    case Supplement2: return "^BS" + o + "," + hh + "," + f + "," + g;
    case Code128:
    case Ucc128: return "^BC" + o + "," + hh + "," + f + "," + g + ",N,N";
    case Standard2Of5: return "^BJ" + o + "," + hh + "," + f + "," + g;
    case Interleaved2Of5: return "^B2" + o + "," + hh + "," + f + "," + g + "," + e;
    case Codabar: {
        // The printer takes the start and stop characters as parameters.
        auto isStartStop = [](char c) { return c >= 'A' && c <= 'D'; };
        QByteArray start = "A";
        QByteArray stop = "A";
        if (!data.isEmpty() && isStartStop(static_cast<char>(std::toupper(data.front())))) {
            start = QByteArray(1, static_cast<char>(std::toupper(data.front())));
            data.remove(0, 1);
        }
        if (!data.isEmpty() && isStartStop(static_cast<char>(std::toupper(data.back())))) {
            stop = QByteArray(1, static_cast<char>(std::toupper(data.back())));
            data.chop(1);
        }
        return "^BK" + o + ",N," + hh + "," + f + "," + g + "," + start + "," + stop;
    }
    case UpcE: return "^B9" + o + "," + hh + "," + f + "," + g + "," + s;
    case Code93:
    case Code93FullAscii: return "^BA" + o + "," + hh + "," + f + "," + g + "," + s;
    case Msi: return "^BM" + o + ",B," + hh + "," + f + "," + g + ",N";
    case Ean8: return "^B8" + o + "," + hh + "," + f + "," + g;
    default: return {};
    }
}

// Whether a text holds a character past ASCII.
bool isBeyondAscii(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() > 127; });
}

// The bytes of a 2D symbol's field. ASCII text goes as it stands; any other
// goes as its UTF-8 bytes (utf8 set), which the field announces with ^CI28:
// in the printer's own code page a byte past 127 is another character than
// the text's, and most characters have none.
QByteArray escaped2dData(const QString& data, bool& ok, bool& utf8)
{
    const QString text = replaceTags(data);
    QByteArray bytes;
    utf8 = isBeyondAscii(text);
    if (utf8) {
        bytes = text.toUtf8();
        ok = true;
    } else {
        ok = toBytes(text, bytes);
    }
    // A CR LF pair of the data is one line end, sent as CR.
    bytes.replace("\r\n", "\r");
    return bytes;
}

// The field of a 2D symbol, with the code page of UTF-8 data around it: the
// fields after it are read in the printer's own code page again.
QByteArray inCodePage(const QByteArray& field, bool utf8)
{
    return utf8 ? "^CI28" + field + "^CI0" : field;
}

} // namespace

QPoint symbol2dOrigin(const clsBarcode2d& b, int32_t dpi)
{
    const double qx = rt::roundHalfEven(b.getModuleWidth() * b.getQuietZoneInModules());
    const double qy = rt::roundHalfEven(b.getRowHeight() * b.getQuietZoneInModules());
    const double sw = b.calculateSymbolWidth();
    const double sh = b.calculateSymbolHeight();
    const double L = b.getLeft(), T = b.getTop(), W = b.getWidth(), H = b.getHeight();
    double left = L + qx, top = T + qy;
    switch (modGraphics::getTokenQuadrant(b.getAngle())) {
    case 1: left = L + qy; top = T + W - qx - sw; break;
    case 2: left = L + W - qx - sw; top = T + H - qy - sh; break;
    case 3: left = L + H - qy - sh; top = T + qx; break;
    default: break;
    }
    return {modThermalLayout::pixelOf(left, dpi), modThermalLayout::pixelOf(top, dpi)};
}

bool isSymbologySupported(int32_t symbology)
{
    return symbology >= 0 && symbology <= 18;
}

QByteArray getOrientationLetter(int32_t quarterTurns)
{
    switch (quarterTurns) {
    case 1: return "B";
    case 2: return "I";
    case 3: return "R";
    default: return "N";
    }
}

QByteArray fieldData(const QByteArray& bytes, bool escapeAll)
{
    static const char hex[] = "0123456789ABCDEF";
    QByteArray out = "^FH\\^FD";
    out.reserve(out.size() + bytes.size() * 3 + 3);
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (escapeAll || mustEscape(b)) {
            out += '\\';
            out += hex[b >> 4];
            out += hex[b & 0x0F];
        } else {
            out += c;
        }
    }
    out += "^FS";
    return out;
}

QByteArray code128Invocations(const QVector<int32_t>& values)
{
    enum { A, B, C } set = B;
    QByteArray out;
    auto pair = [&out](int32_t v) {
        out += static_cast<char>('0' + v / 10);
        out += static_cast<char>('0' + v % 10);
    };
    for (qsizetype i = 0; i < values.size(); ++i) {
        const int32_t v = values[i];
        if (i == 0) {
            switch (v) {
            case 103: set = A; out += ">9"; continue;
            case 104: set = B; out += ">:"; continue;
            case 105: set = C; out += ">;"; continue;
            default: return {};
            }
        }
        if (v == 106)
            break;
        if (v == 102) {
            out += ">8";
            continue;
        }
        if (set == C) {
            if (v < 100)
                pair(v);
            else if (v == 100) {
                out += ">6";
                set = B;
            } else {
                out += ">7";
                set = A;
            }
            continue;
        }
        if (v >= 96) {
            switch (v) {
            case 96: out += ">2"; break; // FNC3
            case 97: out += ">3"; break; // FNC2
            case 98: return {};          // SHIFT: never produced by our encoder
            case 99: out += ">5"; set = C; break;
            case 100:
                out += ">6"; // CODE B in A, FNC4 in B
                if (set == A)
                    set = B;
                break;
            case 101:
                out += ">7"; // FNC4 in A, CODE A in B
                if (set == B)
                    set = A;
                break;
            default: return {};
            }
            continue;
        }
        if (set == A) {
            // Subset A values 64 and above are control characters.
            if (v >= 64)
                return {};
            pair(v);
            continue;
        }
        if (v == 95) // DEL
            return {};
        const char c = static_cast<char>(32 + v);
        out += c;
        if (c == '>')
            out += '<';
    }
    return out;
}

QString replaceCode93ShiftPairs(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("($)"), QLatin1String("&"));
    t.replace(QLatin1String("(%)"), QLatin1String("'"));
    t.replace(QLatin1String("(/)"), QLatin1String("("));
    t.replace(QLatin1String("(+)"), QLatin1String(")"));
    return t;
}

QByteArray getBarcodeFieldData(const clsBarcode& b, const QString& data)
{
    infSymbology* symbology = b.getBarcodeObject();
    if (!symbology)
        return {};
    const clsBarcodeProperties* properties = b.getBarcodeProperties();
    const QString refined = symbology->getRefinedData(data, properties);
    if (refined.isEmpty())
        return {};
    QByteArray bytes;
    switch (b.getSymbology()) {
    case Code128: {
        const auto* code128 = dynamic_cast<const clsBarcodeCode128*>(symbology);
        if (!code128)
            return {};
        int32_t dropped = 0;
        const QVector<int32_t> values =
            modBarcodeCode128::getSymbolValueList(refined, code128->getCode128CodeSet(), &dropped);
        return dropped == 0 ? code128Invocations(values) : QByteArray();
    }
    case Ucc128: {
        const auto* ucc = dynamic_cast<const clsBarcodeUcc128*>(symbology);
        if (!ucc)
            return {};
        const auto table = ucc->table();
        // FNC1 leads and separates the elements whose length is not fixed,
        // so that scanners report the data as GS1.
        return code128Invocations(
            modBarcodeUcc128::getUcc128SymbolValueList(refined, ucc->getCode128CodeSet(), table.get()));
    }
    case UpcE:
        if (!toBytes(replaceTags(refined.mid(1)), bytes))
            return {};
        break;
    case Code39FullAscii:
        if (!toBytes(modBarcodeCode39FullAscii::encodeFullAscii(refined), bytes))
            return {};
        break;
    case Code93FullAscii:
        if (!toBytes(replaceCode93ShiftPairs(modBarcodeCode93FullAscii::encodeFullAscii(refined)), bytes))
            return {};
        break;
    default:
        if (!toBytes(replaceTags(refined), bytes))
            return {};
        break;
    }
    return hasControlCharacter(bytes) ? QByteArray() : bytes;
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
    QByteArray main = getBarcodeFieldData(b, data);
    if (main.isEmpty())
        return {};

    // The add-on: its digits apart from the main symbol's.
    QByteArray addOn;
    AddOnSplit split{};
    if (addOnSplit(symbology, properties->getEan13Ext(), split)) {
        if (main.size() > split.length)
            main.truncate(split.length);
        else if (main.size() < split.length)
            main.prepend(QByteArray(split.length - main.size(), '0'));
        addOn = main.right(split.digits);
        main.chop(split.digits);
    }

    // The bars as the program draws them; the readable line is not the
    // printer's (its font and place are the design's), so it is left out.
    const QRect bars = layout.mainBars();
    const QByteArray o = getOrientationLetter(layout.quadrant);
    const int32_t h = std::clamp(layout.barsBottom - layout.barsTop, 1, 32000);
    const int32_t narrow = std::clamp(layout.narrowModules * layout.moduleWidth, 1, 10);
    const double ratio = std::clamp(properties->getBarRatio(), 2.0, 3.0);
    const QByteArray ratioText = QByteArray::number(rt::roundHalfEven(ratio * 10.0) / 10.0, 'f', 1);
    const QByteArray module = "^BY" + num(narrow) + "," + ratioText;
    // A UPC-A symbol is the EAN-13 symbol of its digits behind a 0: the
    // same bars, sent with the command every printer of the language has.
    QByteArray command;
    if (symbology == UpcA) {
        main.prepend('0');
        command = "^BE" + o + "," + num(h) + ",N,N";
    } else {
        command = symbologyCommand(b, main, o, h);
    }
    if (command.isEmpty())
        return {};
    QByteArray out = "^FO" + num(bars.x()) + "," + num(bars.y()) + module + command + fieldData(main, false) + kCrlf;
    if (!addOn.isEmpty() && layout.addOnModules > 0) {
        const QRect addOnBars = layout.addOnBars();
        const int32_t addOnHeight = std::clamp(layout.addOnBottom - layout.addOnTop, 1, 32000);
        out += "^FO" + num(addOnBars.x()) + "," + num(addOnBars.y()) + module + "^BS" + o + "," + num(addOnHeight) +
               ",N,N" + fieldData(addOn, false) + kCrlf;
    }
    return out;
}

QByteArray barcode2dCommand(const clsBarcode2d& b, const QString& data, int32_t dpi)
{
    const int32_t type = b.getCodeType();
    if (type != 0 && type != 1)
        return {};
    bool ok = false;
    bool utf8 = false;
    const QByteArray bytes = escaped2dData(data, ok, utf8);
    if (!ok)
        return {};
    // The symbol's own top-left corner: its quiet zone lies inside the box
    // the program draws it in, turned with the box.
    const QPoint origin = symbol2dOrigin(b, dpi);
    const int32_t x = std::max(0, origin.x());
    const int32_t y = std::max(0, origin.y());
    const int32_t m = std::clamp(dots(b.getModuleWidth(), dpi), 1, 10);
    const QByteArray o = getOrientationLetter(modGraphics::getTokenQuadrant(b.getAngle()));
    if (type == 0) {
        const auto* pdf = dynamic_cast<const clsBarcode2dPdf417*>(b.getBarcodeObject());
        if (!pdf)
            return {};
        const double rowMils = b.getDimensionsSpecificationOption() == 1
                                   ? b.getRowHeight()
                                   : b.getRowHeight() * b.getRowHeightInModules();
        const int64_t rowHeight = std::clamp<int64_t>(dots(rowMils, dpi), 1, 32000);
        return inCodePage("^FO" + num(x) + "," + num(y) + "^BY" + num(m) + "^B7" + o + "," + num(rowHeight) + "," +
                              num(pdf->getEccLevel()) + "," + num(b.getNumOfDataCodewordCols()) + "," +
                              (b.getNumOfDataCodewordRows() > 0 ? num(b.getNumOfDataCodewordRows()) : QByteArray()) +
                              "," + yn(pdf->isTruncated()) + fieldData(bytes, true),
                          utf8) +
               kCrlf;
    }
    // Data Matrix reads an escape character in its data (a tilde unless
    // named); data holding a tilde or an underscore names one it does not
    // hold, so every data character stays data.
    QByteArray escape;
    if (bytes.contains('~') || bytes.contains('_')) {
        for (const char c : QByteArray("`|@#{}[]!")) {
            if (!bytes.contains(c)) {
                escape = "," + QByteArray(1, c);
                break;
            }
        }
        if (escape.isEmpty())
            return {};
    }
    // The symbol's own size, and its shape: a printer draws a square one
    // unless told that it is rectangular.
    const SymbolModules& symbol = b.getEncodedSymbol();
    const int32_t columns = symbol.width > 0 ? symbol.width : b.getNumOfDataCodewordCols();
    const int32_t rows = symbol.rows > 0 ? symbol.rows : b.getNumOfDataCodewordRows();
    const QByteArray shape = rows != columns ? QByteArray(",2") : QByteArray();
    if (escape.isEmpty() && !shape.isEmpty())
        escape = ",";
    return inCodePage("^FO" + num(x) + "," + num(y) + "^BX" + o + "," + num(m) + ",200," + num(columns) + "," +
                          num(rows) + ",6" + escape + shape + fieldData(bytes, true),
                      utf8) +
           kCrlf;
}

bool writeBarcode(clsDrawContext& context, clsBarcode& barcode)
{
    return clsThermalOutput::printLinearBarcode(context, barcode, modThermalJob::ptZPL2);
}

bool write2DBarcode(clsDrawContext& context, clsBarcode2d& barcode)
{
    if (barcode.getCodeType() != 0 && barcode.getCodeType() != 1)
        return true;
    const QString data = liveData(context, barcode);
    const QByteArray command = barcode2dCommand(barcode, data, modThermalJob::dpi(context));
    if (command.isEmpty()) {
        reportRefusedData(context,
                          barcode.getBarcodeObject() ? barcode.getBarcodeObject()->getBarcodeIdentifier() : QString(),
                          barcode.getStaticData());
        return false;
    }
    return writeBytes(context, command);
}

} // namespace modZPL2
