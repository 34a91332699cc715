#pragma once
// ZPL II fields of the 1D and 2D barcode objects: the printer draws the
// bars and the readable line itself. Record data never reaches the stream
// as it stands: every field's data follows "^FH\" and any byte that could
// end or change a command ("^", "~", "\", control characters, bytes above
// 126) travels as a hexadecimal escape. The turn of a symbol is the
// quarter turn the screen draws it with.
#include <QByteArray>
#include <QPoint>
#include <QString>
#include <QVector>
#include <cstdint>

class clsBarcode;
class clsBarcode2d;
class clsDrawContext;
namespace modThermalLayout {
struct LinearLayout;
}

namespace modZPL2 {

// The top-left corner of a 2D symbol without its quiet zone, label dots
// (negative past the label's top or left edge).
QPoint symbol2dOrigin(const clsBarcode2d& barcode, int32_t dpi);

// Symbologies with a ZPL command: codes 0 to 18.
bool isSymbologySupported(int32_t symbology);

// The orientation letter of a quarter turn counter-clockwise (0 to 3):
// "N", "B", "I", "R".
QByteArray getOrientationLetter(int32_t quarterTurns);

// Field data "^FH\^FD" ... "^FS": with escapeAll every byte is written as
// "\" and two hexadecimal digits, otherwise only those that could end or
// change a command.
QByteArray fieldData(const QByteArray& bytes, bool escapeAll);

// Code 128 symbol values (start value first, no check value, no stop) in
// the printer's own notation: start and function codes as invocation codes
// (">9", ">:", ">;", ">8"...), subset B characters as themselves with ">"
// as "><", subsets A and C as digit pairs. Empty for a value the printer
// cannot take (control characters, DEL).
QByteArray code128Invocations(const QVector<int32_t>& values);

// Code 93 Full ASCII shift pairs in the printer's shift characters:
// "($)" "&", "(%)" "'", "(/)" "(", "(+)" ")".
QString replaceCode93ShiftPairs(const QString& text);

// The data of the barcode as the printer's command takes it (before the
// add-on split and the Codabar start and stop); empty when it holds
// characters that cannot be sent.
QByteArray getBarcodeFieldData(const clsBarcode& barcode, const QString& data);

// The whole field (two for an EAN/UPC add-on) of a 1D barcode whose data
// is given, at dpi; empty when nothing is written.
QByteArray barcodeCommand(const clsBarcode& barcode, const QString& data, int32_t dpi);
QByteArray barcodeCommand(const clsBarcode& barcode, const QString& data,
                          const modThermalLayout::LinearLayout& layout);
// The PDF417 or Data Matrix field of a 2D barcode with the given data;
// empty for another code type. Data past ASCII goes as its UTF-8 bytes
// between "^CI28" and "^CI0".
QByteArray barcode2dCommand(const clsBarcode2d& barcode, const QString& data, int32_t dpi);

// Into the context's open job. A barcode the printer has no command for
// (Australia Post, Royal Mail) writes nothing and is true; data that
// cannot be sent writes nothing, is reported and is false.
bool writeBarcode(clsDrawContext& context, clsBarcode& barcode);
bool write2DBarcode(clsDrawContext& context, clsBarcode2d& barcode);

} // namespace modZPL2
