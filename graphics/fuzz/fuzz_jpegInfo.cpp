// Feeds arbitrary bytes to the reading of a JPEG file's header that decides
// whether a photo goes into a PDF as it is. Beyond the sanitizers it checks
// the header's walk against the image reader: a file taken as it is must
// never be one that its EXIF orientation turns (its page would show the
// photo turned otherwise than on screen), and what it gives must be a
// picture a PDF can take.
#include "graphics/modPdfOriginalJpegs.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdint>
#include <cstdlib>

extern "C" const char* __asan_default_options()
{
    // The JPEG library is not instrumented; a crafted header can make it
    // ask malloc for an absurd size, which it then reports as a failure.
    return "allocator_may_return_null=1";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const modPdfOriginalJpegs::JpegInfo info = modPdfOriginalJpegs::jpegInfo(input);
    if (!info.isValid())
        return 0;
    if (info.size.width() <= 0 || info.size.height() <= 0 || (info.components != 1 && info.components != 3))
        std::abort();
    QBuffer buffer;
    buffer.setData(input);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    if (reader.transformation() != QImageIOHandler::TransformationNone)
        std::abort();
    return 0;
}
