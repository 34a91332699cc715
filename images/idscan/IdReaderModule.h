#pragma once
// The entry point of the barcode module "quillory-idreader.so": the code
// that links the barcode decoding library, loaded by the ID-document
// reader on first use so that starting a program does not load it.
#include <QImage>
#include <QString>

// Decodes the first PDF417 symbol found on the page (tried hard and in
// every rotation) into text, one character per byte of the symbol; false
// when the page holds no readable symbol.
using IdReaderDecodePdf417 = bool (*)(const QImage& page, QString* text);
inline constexpr char kIdReaderModule[] = "quillory-idreader.so";
inline constexpr char kIdReaderDecodePdf417[] = "quillory_idreader_decode_pdf417";
