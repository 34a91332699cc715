// Feeds arbitrary bytes to the picture decoders. Beyond the sanitizers it
// checks that a load either gives a picture within the size limits without
// a message, or no picture with exactly one report.
#include "graphics/modPictureLoader.h"
#include "platform/runtime/rtError.h"
#include "testsupport/fakeTextsServices.h"
#include "texts/clsRecordingMessageBox.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

// The image-format plugins and their libraries (libtiff, libjpeg, ...) are
// not instrumented; a crafted header can make one ask malloc for an absurd
// size, which the C library answers with null (and the reader then fails
// the load). Let the sanitizer behave the same.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    // Limits well below the program's own: the paths that accept and refuse
    // a size are the same, and no run spends its time filling a picture of
    // millions of pixels under the sanitizers.
    modPictureLoader::Limits limits;
    limits.maxSide = 1024;
    limits.maxPixels = 250'000;
    modPictureLoader::setLimits(limits);
    // A picture that cannot be read is reported through the error reporter,
    // which asks the texts layer's services.
    testfakes::installTextsFakes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    clsRecordingMessageBox& boxes = modMessageBox::recorder();
    boxes.clear();
    rt::clearError();
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const PicturePtr picture = modPictureLoader::loadPictureFromBytes(input, QStringLiteral("fuzz"));
    if (picture) {
        const auto limits = modPictureLoader::limits();
        if (!boxes.shown().empty() || picture->widthPixels() > limits.maxSide ||
            picture->heightPixels() > limits.maxSide
            || int64_t(picture->widthPixels()) * picture->heightPixels() > limits.maxPixels || picture->handle() == 0)
            std::abort();
    } else if (boxes.shown().size() != 1) {
        std::abort();
    }
    return 0;
}
