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
#include "platform/runtime/rtVariant.h"
#include "print/thermal/modThermalBarcodes.h"
#include "print/thermal/modThermalBits.h"
#include "print/thermal/modThermalJob.h"
#include "print/thermal/modZPL2.h"

#include <algorithm>
#include <cctype>

namespace modZPL2 {
namespace {

using namespace modThermalBarcodes;

const QByteArray kCrlf("\r\n");
// The text band the printer gives the readable line, and the add-on's
// bars' shortening, in dots at every resolution.
constexpr int32_t kTextBand = 30;
constexpr int32_t kAddOnDrop = 27;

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
    const QByteArray f = yn(text->isTextDisplayed());
    const QByteArray g = yn(text->getTextPlacement() == 0);
    const QByteArray e = yn(b.isCheckDigitIncluded());
    const QByteArray s = yn(text->getShowCheckdigit());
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

QByteArray escaped2dData(const QString& data, bool& ok)
{
    QByteArray bytes;
    ok = toBytes(replaceTags(data), bytes);
    // A CR LF pair of the data is one line end, sent as CR.
    bytes.replace("\r\n", "\r");
    return bytes;
}

} // namespace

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
    const int32_t symbology = b.getSymbology();
    infSymbology* object = b.getBarcodeObject();
    clsBarcodeProperties* properties = b.getBarcodeProperties();
    if (!isSymbologySupported(symbology) || !object || !properties)
        return {};
    QByteArray main = getBarcodeFieldData(b, data);
    if (main.isEmpty())
        return {};
    const clsHRTextProperties* text = properties->getHRTextProperties();
    const bool readable = text->isTextDisplayed();

    // Geometry.
    const auto page = b.getBoundingBox();
    int32_t x = std::max(0, dots(page->getX(), dpi));
    int32_t y = std::max(0, dots(page->getY(), dpi));
    int32_t h = std::clamp(dots(b.getHeight(), dpi), 1, 32000);
    const int32_t band = readable ? kTextBand : 0;
    // The printer takes heights of 1 dot and more: a box too low for the
    // readable line still gets bars.
    h = std::max(1, h - band);
    const int32_t addOnHeight = std::max(1, h - kAddOnDrop);
    const int32_t total = object->getTotalBarsInOriginalData(data, b.isCheckDigitIncluded(), properties);
    if (total <= 0)
        return {};
    int32_t wide = 0;
    int32_t narrow = 1;
    modBarcode::getBarRatioUnits(properties->getBarRatio(), wide, narrow);
    narrow = std::max(1, narrow);
    const int32_t moduleMils =
        std::max(1, static_cast<int32_t>(rt::roundHalfEven(double(b.getWidth()) / total * narrow)));
    const int32_t m = std::clamp(dots(moduleMils, dpi), 1, 10);
    const int32_t width = static_cast<int32_t>(rt::roundHalfEven(double(total) * m / narrow));
    const double ratio = std::clamp(properties->getBarRatio(), 2.0, 3.0);
    const QByteArray ratioText = QByteArray::number(rt::roundHalfEven(ratio * 10.0) / 10.0, 'f', 1);

    // The add-on: its digits, and the main symbol's width.
    QByteArray addOn;
    int32_t s1 = width;
    AddOnSplit split{};
    if (addOnSplit(symbology, properties->getEan13Ext(), split)) {
        if (main.size() > split.length)
            main.truncate(split.length);
        else if (main.size() < split.length)
            main.prepend(QByteArray(split.length - main.size(), '0'));
        addOn = main.right(split.digits);
        main.chop(split.digits);
        // The main symbol's width is what the screen counts for it alone.
        const int32_t kind = properties->getEan13Ext();
        properties->setEan13Ext(0);
        const int32_t mainTotal = object->getTotalBarsInOriginalData(data, b.isCheckDigitIncluded(), properties);
        properties->setEan13Ext(kind);
        s1 = static_cast<int32_t>(rt::roundHalfEven(double(mainTotal) * m / narrow));
    }
    const int32_t s2 = addOn.isEmpty() ? 0 : width - s1;

    // Orientation and origins; the readable line's band inside the box.
    const int32_t turns = quarterTurns(properties->getAngle());
    const QByteArray o = getOrientationLetter(turns);
    int32_t ax = x;
    int32_t ay = y;
    switch (turns) {
    case 3: ay = y + s1; break;                  // R
    case 2: ax = x; ay = y; x += s2; break;      // I
    case 1: ax = x + kAddOnDrop; y += s2; break; // B
    default: ax = x + s1; ay = y + kAddOnDrop; break;
    }
    if (readable) {
        const int32_t placement = text->getTextPlacement();
        if ((turns == 3 && placement == 1) || (turns == 1 && placement == 0)) {
            x += band;
            ax += band;
        } else if ((turns == 2 && placement == 1) || (turns == 0 && placement == 0)) {
            y += band;
            ay += band;
        }
    }

    const QByteArray module = "^BY" + num(m) + "," + ratioText;
    const QByteArray command = symbologyCommand(b, main, o, h);
    if (command.isEmpty())
        return {};
    QByteArray out = "^FO" + num(x) + "," + num(y) + module + command + fieldData(main, false) + kCrlf;
    if (!addOn.isEmpty()) {
        const QByteArray f = yn(readable);
        const QByteArray g2 = yn(text->getTextPlacement() != 0);
        out += "^FO" + num(ax) + "," + num(ay) + module + "^BS" + o + "," + num(addOnHeight) + "," + f + "," + g2 +
               fieldData(addOn, false) + kCrlf;
    }
    return out;
}

QByteArray barcode2dCommand(const clsBarcode2d& b, const QString& data, int32_t dpi)
{
    const int32_t type = b.getCodeType();
    if (type != 0 && type != 1)
        return {};
    bool ok = false;
    const QByteArray bytes = escaped2dData(data, ok);
    if (!ok)
        return {};
    const auto page = b.getDisplayBoundingBox();
    const int32_t x = std::max(0, dots(page->getX(), dpi));
    const int32_t y = std::max(0, dots(page->getY(), dpi));
    const int32_t m = std::clamp(dots(b.getModuleWidth(), dpi), 1, 10);
    const QByteArray o = getOrientationLetter(quarterTurns(b.getAngle()));
    if (type == 0) {
        const auto* pdf = dynamic_cast<const clsBarcode2dPdf417*>(b.getBarcodeObject());
        if (!pdf)
            return {};
        const int64_t rowHeight = std::clamp<int64_t>(int64_t(m) * b.getRowHeightInModules(), 1, 32000);
        return "^FO" + num(x) + "," + num(y) + "^BY" + num(m) + "^B7" + o + "," + num(rowHeight) + "," +
               num(pdf->getEccLevel()) + "," + num(b.getNumOfDataCodewordCols()) + ",," + yn(pdf->isTruncated()) +
               fieldData(bytes, true) + kCrlf;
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
    return "^FO" + num(x) + "," + num(y) + "^BX" + o + "," + num(m) + ",200," + num(b.getNumOfDataCodewordCols()) +
           "," + num(b.getNumOfDataCodewordRows()) + ",6" + escape + fieldData(bytes, true) + kCrlf;
}

bool writeBarcode(clsDrawContext& context, clsBarcode& barcode)
{
    if (!isSymbologySupported(barcode.getSymbology()))
        return true;
    const QString data = liveData(context, barcode);
    if (data.isEmpty())
        return true;
    const QByteArray command = barcodeCommand(barcode, data, modThermalJob::dpi(context));
    if (command.isEmpty()) {
        reportRefusedData(barcode.getBarcodeIdentifier());
        return false;
    }
    return writeBytes(context, command);
}

bool write2DBarcode(clsDrawContext& context, clsBarcode2d& barcode)
{
    if (barcode.getCodeType() != 0 && barcode.getCodeType() != 1)
        return true;
    const QString data = liveData(context, barcode);
    const QByteArray command = barcode2dCommand(barcode, data, modThermalJob::dpi(context));
    if (command.isEmpty()) {
        reportRefusedData(barcode.getBarcodeObject() ? barcode.getBarcodeObject()->getBarcodeIdentifier()
                                                     : QString());
        return false;
    }
    return writeBytes(context, command);
}

} // namespace modZPL2
