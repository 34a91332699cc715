#pragma once
// EPL2 commands of the barcode objects: "B" for the 1D symbologies the
// printer has, "b" for PDF417; a Data Matrix symbol, and a PDF417 symbol
// whose data holds line breaks or other control characters, is drawn by
// the object itself at the printer's resolution and sent as a graphic.
// Quoted data escapes "\" and the double quote; control characters of
// the data are refused, so no record value can end or change a command.
#include <QByteArray>
#include <QString>
#include <cstdint>

class clsBarcode;
class clsBarcode2d;
class clsDrawContext;
namespace modThermalLayout {
struct LinearLayout;
}

namespace modEPL2 {

// Codes 0 to 18 except Standard 2 of 5 (9) and the stand-alone add-ons (6, 7).
bool isSymbologySupported(int32_t symbology);
// The type field: symbology, check digit included, Code 128 code set,
// add-on kind; empty where none is listed.
QByteArray getBarcodeTypeCode(int32_t symbology, bool checkDigitIncluded, int32_t codeSet, int32_t addOn);
// Narrow bar limits in dots.
void getNarrowBarLimits(int32_t symbology, int32_t& minimum, int32_t& maximum);
// The printer's rotation (0 to 3, clockwise) of a quarter turn
// counter-clockwise, with the anchor moved from the box's top left corner
// (width and height of the unturned symbol).
int32_t getBarcodeRotation(int32_t quarterTurns, int32_t& x, int32_t& y, int32_t width, int32_t height);
// Elements "(" AI ")" data without brackets, ASCII 6 after each element
// whose length is not fixed (the last one excepted).
QString formatUcc128Data(const QString& text, const clsBarcode& barcode);
// The data as the "B" command takes it, unquoted; empty when it holds
// characters that cannot be sent.
QByteArray getBarcodeData(const clsBarcode& barcode, const QString& data);
// Enclosed in double quotes, "\" and the double quote escaped.
QByteArray quoted(const QByteArray& bytes);

// The bars' command with its line end (the readable line left to a
// graphic); empty when nothing is written.
QByteArray barcodeCommand(const clsBarcode& barcode, const QString& data, int32_t dpi);
QByteArray barcodeCommand(const clsBarcode& barcode, const QString& data,
                          const modThermalLayout::LinearLayout& layout);
// The "b" command of a PDF417 symbol; empty for another code type or data
// that cannot travel inside the quotes.
QByteArray pdf417Command(const clsBarcode2d& barcode, const QString& data, int32_t dpi);

// The barcode into the context's open job: the bars as the printer's
// command, the rest of the program's drawing as a graphic.
bool writeBarcode(clsDrawContext& context, clsBarcode& barcode);

} // namespace modEPL2
