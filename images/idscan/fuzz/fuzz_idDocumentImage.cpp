// Feeds arbitrary bytes, as the page a document scanner saved, to what the
// ID scan does with it before any text recognition: the page is loaded as
// the scan shell loads its last scan, the portrait and signature are cut
// from a licence's and a passport's regions (the portrait cropped to the
// face), and the licence barcode is searched for and decoded. Beyond the
// sanitizers it checks that every crop lies within the page and that a
// barcode that cannot be read says why.
#include "core/container/modPictureFile.h"
#include "images/idscan/modIdDocumentReader.h"
#include "images/idscan/modIdDocumentTable.h"
#include "testsupport/fakeTextsServices.h"
#include "testsupport/fuzzSupport.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdint>

using fuzzsupport::check;
using fuzzsupport::scratchPath;

namespace {

constexpr int64_t kMaxPagePixels = 1024 * 1024;

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    testfakes::installTextsFakes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = scratchPath(QStringLiteral("scan.bmp"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    // A page of millions of pixels (a few bytes of header can declare one)
    // takes the crops and the barcode search the way a small one does, but
    // filling it under the sanitizers took nearly all of the run; the
    // loader's handling of large pictures is the picture target's.
    const QSize declared = QImageReader(path).size();
    if (declared.isValid() && int64_t(declared.width()) * declared.height() > kMaxPagePixels)
        return 0;
    const modPictureFile::Picture picture = modPictureFile::loadPictureFile(path);
    if (!picture || picture->isNull())
        return 0;
    const QImage& page = *picture;
    for (const modIdDocumentTable::PageRegion& region :
         {modIdDocumentTable::kLicenseFace, modIdDocumentTable::kLicenseSignature, modIdDocumentTable::kPassportFace}) {
        const QImage crop = modIdDocumentReader::cropRegion(page, region);
        check(crop.width() <= page.width() && crop.height() <= page.height());
        const QImage face = modIdDocumentReader::cropPortrait(page, region);
        check(face.width() <= page.width() && face.height() <= page.height());
    }
    const IdDocumentData licence = modIdDocumentReader::readLicenseBarcode(page);
    check(licence.read || !licence.error.isEmpty());
    return 0;
}
