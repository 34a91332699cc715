// Feeds arbitrary bytes to the picture readers. An even first byte hands
// the rest to the image decoders as an image file; an odd one reads the
// rest as a PictureData block, one character per byte (Windows-1252).
// Beyond the sanitizers it checks that a picture read is within the size
// limits, that a failed read leaves no picture, and that a picture read
// writes and reads back at the same size.
#include "core/container/clsPictureData.h"
#include "core/taggedtext/modBufferIOPicture.h"
#include "core/container/modPictureFile.h"
#include "platform/runtime/rtCodePage.h"
#include "testsupport/fakeTextsServices.h"
#include "texts/clsRecordingMessageBox.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QString>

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
    // A picture that cannot be read is reported through the error reporter,
    // which asks the texts layer's services.
    testfakes::installTextsFakes();
    return 0;
}

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void checkRoundTrip(const modPictureFile::Picture& picture)
{
    check(modPictureFile::isValidPicture(picture) && modPictureFile::dimensionsFit(picture->size()));
    // Large pictures are legitimate but slow to write under the sanitizers.
    if (static_cast<int64_t>(picture->width()) * picture->height() > (1 << 20))
        return;
    bool ok = false;
    const QString item = modBufferIO::writePicture(u"P", picture, &ok);
    check(ok);
    const modPictureFile::Picture back = modBufferIO::readPicture(item, u"P");
    check(back && back->size() == picture->size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    modMessageBox::recorder().clear();
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    if (data[0] % 2 == 0) {
        modPictureFile::Fault fault = modPictureFile::Fault::None;
        const modPictureFile::Picture picture = modPictureFile::loadPictureBytes(rest, &fault);
        check((picture != nullptr) == (fault == modPictureFile::Fault::None));
        if (picture)
            checkRoundTrip(picture);
        return 0;
    }
    clsPictureData reader;
    const bool ok = reader.readObject(rt::cp1252::decode(rest));
    check(ok == (reader.getOriginalPicture() != nullptr));
    check(modMessageBox::recorder().shown().size() <= 1);
    if (ok)
        checkRoundTrip(reader.getOriginalPicture());
    return 0;
}
