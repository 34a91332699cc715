#pragma once
// What the EPL2 and ZPL2 barcode writers share: the data a barcode carries
// in this pass, the data as single bytes of the code page, and the refusal
// of data that cannot be sent.
#include <QByteArray>
#include <QString>
#include <cstdint>

class clsBarcode;
class clsBarcode2d;
class clsDrawContext;

namespace modThermalBarcodes {

// The symbology codes of the barcode object.
enum Symbology : int32_t {
    UpcA = 0, Postnet = 1, Ean13 = 2, Isbn = 3, Issn = 4, Code39 = 5, Supplement5 = 6, Supplement2 = 7,
    Code128 = 8, Standard2Of5 = 9, Interleaved2Of5 = 10, Codabar = 11, Ucc128 = 12, UpcE = 13,
    Code39FullAscii = 14, Code93 = 15, Msi = 16, Ean8 = 17, Code93FullAscii = 18, AustraliaPost = 19,
    RoyalMail = 20,
};

// The data of the barcode for the context: the typed text in design view,
// its fields' values in place of the tags otherwise.
QString liveData(clsDrawContext& context, clsBarcode& barcode);
QString liveData(clsDrawContext& context, clsBarcode2d& barcode);

// Special-character tags ("[[CR]]") replaced by their characters.
QString replaceTags(const QString& text);

// The text as single bytes of the printer's code page; false (and nothing)
// when a character has no byte.
bool toBytes(const QString& text, QByteArray& bytes);
// True when a byte is a control character (below 32, or 127).
bool hasControlCharacter(const QByteArray& bytes);

// Tells the user that the barcode's data cannot be sent to the printer,
// naming the record the job draws when the data is the record's (staticData
// is the barcode's text with its field tags).
void reportRefusedData(clsDrawContext& context, const QString& symbologyName, const QString& staticData);

} // namespace modThermalBarcodes
