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
    const QImage grey = page.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                int(grey.bytesPerLine()));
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
