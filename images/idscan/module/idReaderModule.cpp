// The barcode module of the ID-document reader: PDF417 symbols decoded
// with zxing-cpp.
#include "images/idscan/IdReaderModule.h"

#include <ZXing/ReadBarcode.h>

#include <type_traits>

extern "C" __attribute__((visibility("default"))) bool quillory_idreader_decode_pdf417(const QImage& page,
                                                                                        QString* text)
{
    // Checked against the declared type: a change to one side fails here.
    static_assert(std::is_same_v<decltype(&quillory_idreader_decode_pdf417), IdReaderDecodePdf417>);
    if (page.isNull())
        return false;
    // An opaque page is handed to the decoder as its own pixels: the
    // decoder takes their brightness itself, in one pass, where a
    // conversion to grey first costs a colour-managed pass and a copy of
    // the page. Other pages (with transparency, indexed colours) are made
    // grey as before.
    QImage grey;
    const QImage* pixels = &page;
    ZXing::ImageFormat format = ZXing::ImageFormat::Lum;
    switch (page.format()) {
    case QImage::Format_Grayscale8:
        break;
    case QImage::Format_RGB32:
        // 0xffRRGGBB words: bytes B, G, R, X in memory.
        static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN);
        format = ZXing::ImageFormat::BGRX;
        break;
    case QImage::Format_RGB888:
        format = ZXing::ImageFormat::RGB;
        break;
    default:
        grey = page.convertToFormat(QImage::Format_Grayscale8);
        pixels = &grey;
        break;
    }
    const ZXing::ImageView view(pixels->constBits(), pixels->width(), pixels->height(), format,
                                int(pixels->bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::PDF417);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return false;
    const auto& bytes = result.bytes();
    if (text)
        *text = QString::fromLatin1(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
    return true;
}
