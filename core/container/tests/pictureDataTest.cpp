#include "core/container/clsPictureData.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOPicture.h"
#include "core/container/modCompression.h"
#include "core/container/modCompressionPicture.h"
#include "core/container/modPictureFile.h"
#include "platform/runtime/rtCodePage.h"
#include "texts/clsRecordingMessageBox.h"

#include "core/tests/hostilePictures.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

using modPictureFile::Picture;

const QString kCrLf = QStringLiteral("\r\n");

// Noise compresses to stored deflate blocks, so bytes placed in the pixels
// reach the compressed data unchanged. The first pixels spell "&LT;&gt;"
// then "&Lt;" in the bitmap file (24-bit rows are blue, green, red).
Picture noisePicture(bool withEntities)
{
    auto image = std::make_shared<QImage>(64, 48, QImage::Format_RGB32);
    QRandomGenerator rng(42);
    for (int y = 0; y < image->height(); ++y)
        for (int x = 0; x < image->width(); ++x)
            image->setPixel(x, y, rng.generate() | 0xFF000000u);
    if (withEntities) {
        // Rows are stored bottom-up: the last row comes first in the file.
        const int y = image->height() - 1;
        image->setPixel(0, y, qRgb('T', 'L', '&'));
        image->setPixel(1, y, qRgb('g', '&', ';'));
        image->setPixel(2, y, qRgb('&', ';', 't'));
        image->setPixel(3, y, qRgb(';', 't', 'L'));
    }
    return image;
}

bool samePixels(const QImage& a, const QImage& b)
{
    return a.size() == b.size()
        && a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

QByteArray bmpHeader(int32_t width, int32_t height)
{
    QByteArray h(54, '\0');
    h[0] = 'B';
    h[1] = 'M';
    qToLittleEndian<int32_t>(54, h.data() + 10);
    qToLittleEndian<int32_t>(40, h.data() + 14);
    qToLittleEndian<int32_t>(width, h.data() + 18);
    qToLittleEndian<int32_t>(height, h.data() + 22);
    qToLittleEndian<int16_t>(1, h.data() + 26);
    qToLittleEndian<int16_t>(24, h.data() + 28);
    return h;
}

// A block as the writer forms it, from the given file bytes and sizes.
QString blockOf(const QByteArray& compressed, int32_t fileSize, int32_t compressedSize)
{
    return modBufferIO::writeElement(
        u"PictureData", modBufferIO::writeValue(u"PicOriginalSize", fileSize)
                            + modBufferIO::writeValue(u"PicCompressedSize", compressedSize)
                            + modBufferIO::writeText(u"PicCompressedData",
                                                     rt::cp1252::decode(compressed)));
}

class PictureData : public ::testing::Test {
protected:
    void SetUp() override { modMessageBox::recorder().clear(); }
    size_t boxes() const { return modMessageBox::recorder().shown().size(); }
};

TEST_F(PictureData, WritesTheBitmapFileAndReadsTheSamePixels)
{
    const Picture picture = noisePicture(false);
    bool ok = false;
    const QString item = modBufferIO::writePicture(u"Image", picture, &ok);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(item.startsWith(u"<Image><PictureData><PicOriginalSize>"));
    ASSERT_TRUE(item.endsWith(u"</PicCompressedData>\r\n</PictureData>\r\n</Image>\r\n"));

    // A 24-bit bitmap file: 54 bytes of headers and rows of 64 * 3 bytes.
    EXPECT_EQ(modBufferIO::readValue(item, u"PicOriginalSize"), 54 + 64 * 3 * 48);
    const QString data = modBufferIO::readText(item, u"PicCompressedData");
    EXPECT_EQ(modBufferIO::readValue(item, u"PicCompressedSize"), data.size());
    QByteArray file;
    ASSERT_TRUE(modCompression::uncompressBytes(file, 54 + 64 * 3 * 48, rt::cp1252::encode(data)));
    EXPECT_TRUE(file.startsWith("BM"));

    const Picture back = modBufferIO::readPicture(QStringLiteral("<Other>1</Other>") + item, u"Image");
    ASSERT_TRUE(back);
    EXPECT_TRUE(samePixels(*back, *picture));
    EXPECT_EQ(boxes(), 0u);
}

// A picture with transparent pixels is stored as a 32-bit bitmap file with
// an alpha mask and reads back with the alpha it had, by our reader and by
// ImageMagick's; an opaque picture with an alpha channel keeps the 24-bit
// file of before.
TEST_F(PictureData, TransparentPicturesKeepTheirAlphaAndOpaqueOnesTheir24BitFile)
{
    auto circle = std::make_shared<QImage>(7, 5, QImage::Format_ARGB32);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            circle->setPixel(x, y, qRgba(200, 10 * x, 30 * y, x == 0 ? 0 : x == 1 ? 128 : 255));
    auto opaque = std::make_shared<QImage>(7, 5, QImage::Format_ARGB32_Premultiplied);
    opaque->fill(qRgba(1, 2, 3, 255));
    const struct {
        const char* what;
        Picture picture;
        int fileSize;
    } cases[] = {{"transparent", circle, 14 + 108 + 7 * 5 * 4}, {"opaque", opaque, 54 + 24 * 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        bool ok = false;
        const QString item = modBufferIO::writePicture(u"Image", c.picture, &ok);
        ASSERT_TRUE(ok);
        ASSERT_EQ(modBufferIO::readValue(item, u"PicOriginalSize"), c.fileSize);
        QByteArray file;
        ASSERT_TRUE(modCompression::uncompressBytes(
            file, c.fileSize, rt::cp1252::encode(modBufferIO::readText(item, u"PicCompressedData"))));
        ASSERT_TRUE(file.startsWith("BM"));

        const Picture back = modBufferIO::readPicture(item, u"Image");
        ASSERT_TRUE(back);
        ASSERT_EQ(back->size(), c.picture->size());
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                ASSERT_EQ(back->pixel(x, y), c.picture->pixel(x, y)) << x << ", " << y;

        // ImageMagick reads the same file the same way.
        QProcess magick;
        magick.start(QStringLiteral("convert"), {QStringLiteral("bmp:-"), QStringLiteral("rgba:-")});
        ASSERT_TRUE(magick.waitForStarted());
        magick.write(file);
        magick.closeWriteChannel();
        ASSERT_TRUE(magick.waitForFinished(60000));
        const QByteArray rgba = magick.readAllStandardOutput();
        ASSERT_EQ(rgba.size(), 7 * 5 * 4);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x) {
                const auto* p = reinterpret_cast<const uint8_t*>(rgba.constData()) + (y * 7 + x) * 4;
                ASSERT_EQ(qRgba(p[0], p[1], p[2], p[3]), c.picture->pixel(x, y)) << x << ", " << y;
            }
    }
    EXPECT_EQ(boxes(), 0u);
}

TEST_F(PictureData, NoPictureWritesAnEmptyItemAndReadsNothingSilently)
{
    for (const Picture& none : {Picture(), std::make_shared<QImage>()}) {
        bool ok = false;
        const QString item = modBufferIO::writePicture(u"Image", none, &ok);
        EXPECT_TRUE(ok);
        EXPECT_EQ(item, QStringLiteral("<Image></Image>") + kCrLf);
        EXPECT_FALSE(modBufferIO::readPicture(item, u"Image"));
        clsPictureData data;
        data.setOriginalPicture(none);
        EXPECT_EQ(data.writeObject(), QString());
    }
    EXPECT_FALSE(modBufferIO::readPicture(u"<X>1</X>", u"Image"));
    EXPECT_EQ(boxes(), 0u);
}

TEST_F(PictureData, PictureThatCannotBeWrittenFailsWithOneReport)
{
    // Wider than any picture we write or read, yet a few kilobytes.
    const auto wide = std::make_shared<QImage>(modPictureFile::kMaxSide + 1, 8, QImage::Format_Mono);
    wide->fill(0);
    bool ok = true;
    EXPECT_EQ(modBufferIO::writePicture(u"Image", wide, &ok), QString());
    EXPECT_FALSE(ok);
    ASSERT_EQ(boxes(), 1u);
}

TEST_F(PictureData, EntitySequencesInTheDataReadBackUnchanged)
{
    const Picture picture = noisePicture(true);
    const QString item = modBufferIO::writePicture(u"Image", picture);
    const QString raw = modBufferIO::readElement(modBufferIO::readElement(item, u"Image").toString(),
                                                 u"PicCompressedData").toString();
    // The sequences made it into the compressed data, with "&" escaped.
    ASSERT_TRUE(raw.contains(u"&AMP;LT;&AMP;gt;"));
    ASSERT_TRUE(raw.contains(u"&AMP;Lt;"));
    const Picture back = modBufferIO::readPicture(item, u"Image");
    ASSERT_TRUE(back);
    EXPECT_TRUE(samePixels(*back, *picture));
    EXPECT_EQ(boxes(), 0u);
}

TEST_F(PictureData, OldFilesWithUnescapedEntitySequencesStillOpen)
{
    // The earlier writer escaped only "<" and ">", leaving the data's own
    // "&LT;" as it was; the stated size tells how many were the data's own.
    const Picture picture = noisePicture(true);
    const QString item = modBufferIO::writePicture(u"Image", picture);
    const QString data = modBufferIO::readText(item, u"PicCompressedData");
    QString oldEscaped = data;
    oldEscaped.replace(QChar(u'<'), QStringLiteral("&LT;")).replace(QChar(u'>'), QStringLiteral("&GT;"));
    const QString old = QStringLiteral("<PictureData><PicOriginalSize>")
        + QString::number(modBufferIO::readValue(item, u"PicOriginalSize"))
        + QStringLiteral("</PicOriginalSize><PicCompressedSize>") + QString::number(data.size())
        + QStringLiteral("</PicCompressedSize><PicCompressedData>") + oldEscaped
        + QStringLiteral("</PicCompressedData></PictureData>");
    const Picture back = modBufferIO::readPicture(old, u"Image");
    ASSERT_TRUE(back);
    EXPECT_TRUE(samePixels(*back, *picture));
    EXPECT_EQ(boxes(), 0u);
}

TEST_F(PictureData, OldReleaseItemsAndBareBlocksRead)
{
    const Picture picture = noisePicture(false);
    const QString block = modBufferIO::readElement(modBufferIO::writePicture(u"Image", picture),
                                                   u"Image").toString();
    QString old = modBufferIO::readElement(block, u"PictureData").toString();
    for (const char16_t* key : {u"PicOriginalSize", u"PicCompressedSize", u"PicCompressedData"}) {
        const QString k = QString::fromUtf16(key);
        const QString shortName = k == u"PicOriginalSize" ? u"PICOS"_qs
            : k == u"PicCompressedSize"                    ? u"picCS"_qs
                                                           : u"PICDT"_qs;
        old.replace(QStringLiteral("<") + k + QStringLiteral(">"), QStringLiteral("<#") + shortName + QStringLiteral("#>"));
        old.replace(QStringLiteral("</") + k + QStringLiteral(">"), QStringLiteral("<##") + shortName + QStringLiteral("##>"));
    }
    ASSERT_TRUE(old.contains(u"<#PICOS#>"));
    for (const QString& buffer : {old, block, QStringLiteral("<Image></Image>") + block}) {
        const Picture back = modBufferIO::readPicture(buffer, u"Image");
        ASSERT_TRUE(back) << buffer.left(60).toStdString();
        EXPECT_TRUE(samePixels(*back, *picture));
    }
    EXPECT_EQ(boxes(), 0u);
}

TEST_F(PictureData, DamagedBlocksGiveNoPictureAndOneReport)
{
    QByteArray bmp;
    ASSERT_TRUE(modPictureFile::savePictureBytes(*noisePicture(false), bmp));
    QByteArray z;
    ASSERT_TRUE(modCompression::compressBytes(z, bmp));
    const auto n = static_cast<int32_t>(bmp.size());
    const auto m = static_cast<int32_t>(z.size());
    QByteArray flipped = z;
    flipped[m / 2] = static_cast<char>(flipped[m / 2] ^ 0x55);
    QByteArray notImage, huge, hugeZ;
    ASSERT_TRUE(modCompression::compressBytes(notImage, QByteArray(300, 'x')));
    // A bitmap header stating 16000 by 16000 pixels over a few bytes.
    huge = bmpHeader(16000, 16000) + QByteArray(64, '\0');
    ASSERT_TRUE(modCompression::compressBytes(hugeZ, huge));

    struct Case {
        const char* what;
        QString block;
        const char16_t* says;
    };
    const Case cases[] = {
        {"size one more", blockOf(z, n, m + 1), u"damaged"},
        {"size one less", blockOf(z, n, m - 1), u"damaged"},
        {"file size wrong", blockOf(z, n + 1, m), u"damaged"},
        {"stream damaged", blockOf(flipped, n, m), u"damaged"},
        {"not an image", blockOf(notImage, 300, static_cast<int32_t>(notImage.size())),
         u"damaged"},
        {"absurd dimensions", blockOf(hugeZ, static_cast<int32_t>(huge.size()),
                                      static_cast<int32_t>(hugeZ.size())),
         u"larger"},
        {"data outside the code page",
         u"<PicOriginalSize>5</PicOriginalSize><PicCompressedSize>1</PicCompressedSize>"
         u"<PicCompressedData>\u4E00</PicCompressedData>"_qs,
         u"damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        modMessageBox::recorder().clear();
        clsPictureData data;
        data.setOriginalPicture(noisePicture(false));
        EXPECT_FALSE(data.readObject(c.block));
        EXPECT_FALSE(data.getOriginalPicture());
        ASSERT_EQ(boxes(), 1u);
        EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringView(c.says)));
    }
}

TEST_F(PictureData, AssignCopiesThePictureDeeply)
{
    clsPictureData source;
    ASSERT_TRUE(source.readObject(
        modBufferIO::readElement(modBufferIO::writePicture(u"I", noisePicture(false)), u"I").toString()));
    clsPictureData copy;
    ASSERT_TRUE(copy.assignObject(source));
    ASSERT_TRUE(copy.getOriginalPicture());
    EXPECT_NE(copy.getOriginalPicture(), source.getOriginalPicture());
    EXPECT_TRUE(samePixels(*copy.getOriginalPicture(), *source.getOriginalPicture()));
    EXPECT_EQ(copy.getCompressedSize(), source.getCompressedSize());
    EXPECT_EQ(copy.getOriginalSize(), source.getOriginalSize());
}

// TIFF, PNG and BMP through Qt's writer; Targa by hand (Qt reads it but
// has no writer).
QByteArray fileOf(const QImage& image, const char* format)
{
    QByteArray out;
    QBuffer device(&out);
    device.open(QIODevice::WriteOnly);
    QImageWriter writer(&device, format);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return out;
}

TEST(PictureFile, LosslessFilesLoadThroughQtsReaders)
{
    QImage image(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.setPixel(x, y, qRgb(10 * x, 20 * y, 77));
    QByteArray pixels;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            pixels.append(static_cast<char>(77)).append(static_cast<char>(20 * y)).append(static_cast<char>(10 * x));
    const struct {
        const char* what;
        QByteArray bytes;
    } cases[] = {{"tiff", fileOf(image, "tiff")},
                 {"png", fileOf(image, "png")},
                 {"bmp", fileOf(image, "bmp")},
                 {"targa", hostilePictures::targa(5, 3, 2, pixels)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        modPictureFile::Fault fault = modPictureFile::Fault::Undecodable;
        const Picture p = modPictureFile::loadPictureBytes(c.bytes, &fault);
        ASSERT_TRUE(p);
        EXPECT_EQ(fault, modPictureFile::Fault::None);
        EXPECT_EQ(p->size(), QSize(5, 3));
        EXPECT_EQ(p->pixel(4, 2), qRgb(40, 40, 77));
        EXPECT_EQ(p->pixel(1, 0), qRgb(10, 0, 77));
    }
}

// A JPEG file that stops before its end-of-image marker decodes in Qt's
// reader as a picture whose missing rows are grey: a picture file cut
// short is refused, wherever the cut falls; a whole file is not, bytes
// after its end included, nor an end-of-image marker inside an EXIF
// thumbnail's segment taken for the file's own.
TEST(PictureFile, AJpegFileCutShortIsRefusedAndAWholeOneIsNot)
{
    QImage noise(160, 120, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, random.generate() | 0xFF000000u);
    const QByteArray baseline = fileOf(noise, "jpeg");
    QByteArray progressive;
    {
        QBuffer device(&progressive);
        device.open(QIODevice::WriteOnly);
        QImageWriter writer(&device, "jpeg");
        writer.setProgressiveScanWrite(true);
        ASSERT_TRUE(writer.write(noise));
    }
    // An APP1 segment holding an end-of-image marker, as a thumbnail does.
    QByteArray thumbnail = baseline;
    thumbnail.insert(2, QByteArray::fromHex("FFE1000A4578696600FFD9FFD9"));
    ASSERT_TRUE(baseline.endsWith("\xFF\xD9") && progressive.endsWith("\xFF\xD9"));
    const struct {
        const char* what;
        QByteArray bytes;
        bool cutShort;
    } cases[] = {
        {"whole", baseline, false},
        {"whole, with bytes after its end", baseline + QByteArray(100, 'x'), false},
        {"whole progressive", progressive, false},
        {"whole, with a thumbnail's end marker", thumbnail, false},
        {"cut in its headers", baseline.left(40), true},
        {"cut in its scan", baseline.left(baseline.size() / 2), true},
        {"cut before its end marker", baseline.chopped(2), true},
        {"cut after a thumbnail's end marker", thumbnail.left(thumbnail.size() * 2 / 3), true},
        {"progressive, cut after its first scans", progressive.left(progressive.size() * 3 / 4), true},
        {"a PNG file", fileOf(noise, "png"), false},
    };
    QTemporaryDir dir;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(modPictureFile::isJpegCutShort(c.bytes), c.cutShort);
        const QString path = dir.filePath(QStringLiteral("picture"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.bytes);
        file.close();
        modPictureFile::Fault fault = modPictureFile::Fault::None;
        const Picture p = modPictureFile::loadPictureFile(path, &fault);
        EXPECT_EQ(p == nullptr, c.cutShort);
        EXPECT_EQ(fault, c.cutShort ? modPictureFile::Fault::Undecodable : modPictureFile::Fault::None);
    }
}

// Crafted TIFF and Targa files that crashed or exhausted memory in the
// decoders give no picture and a fault, quickly and within bounded memory.
TEST(PictureFile, HostileTiffAndTargaFilesGiveNoPicture)
{
    for (const hostilePictures::Sample& sample : hostilePictures::samples()) {
        SCOPED_TRACE(sample.name);
        modPictureFile::Fault fault = modPictureFile::Fault::None;
        EXPECT_FALSE(modPictureFile::loadPictureBytes(sample.bytes, &fault));
        EXPECT_NE(fault, modPictureFile::Fault::None);
    }
}

TEST(PictureFile, RefusesAbsurdDimensionsBeforeDecoding)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        modPictureFile::Fault fault;
    };
    const Case cases[] = {
        {"bitmap 16000 x 16000", bmpHeader(16000, 16000) + QByteArray(16, '\0'),
         modPictureFile::Fault::TooLarge},
        {"bitmap 9000 x 8000", bmpHeader(9000, 8000) + QByteArray(16, '\0'),
         modPictureFile::Fault::TooLarge},
        {"not an image", QByteArray("hello, world"), modPictureFile::Fault::Undecodable},
        {"nothing", QByteArray(), modPictureFile::Fault::NoPicture},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        modPictureFile::Fault fault = modPictureFile::Fault::None;
        EXPECT_FALSE(modPictureFile::loadPictureBytes(c.bytes, &fault));
        EXPECT_EQ(fault, c.fault);
    }
}

} // namespace

namespace {

// A WMF (no placeable header) of 1000 by 500 units filled red.
QByteArray redWmf()
{
    const quint16 words[] = {
        1, 9, 0x0300, 0, 0, 1, 7, 0, 0,                 // header; size patched below
        5, 0, 0x020B, 0, 0,                             // SetWindowOrg
        5, 0, 0x020C, 500, 1000,                        // SetWindowExt
        7, 0, 0x02FC, 0, 0x00FF, 0x0000, 0,             // CreateBrushIndirect, red
        4, 0, 0x012D, 0,                                // SelectObject
        7, 0, 0x041B, 500, 1000, 0, 0,                  // Rectangle
        3, 0, 0x0000,                                   // EOF
    };
    QByteArray bytes;
    for (quint16 w : words) {
        bytes.append(static_cast<char>(w & 0xFF));
        bytes.append(static_cast<char>(w >> 8));
    }
    const quint32 total = static_cast<quint32>(bytes.size() / 2);
    bytes[6] = static_cast<char>(total & 0xFF);
    bytes[7] = static_cast<char>((total >> 8) & 0xFF);
    return bytes;
}

TEST(PictureFile, MetafilesAreDrawnThroughTheMetafileConverter)
{
    modPictureFile::Fault fault = modPictureFile::Fault::Undecodable;
    const modPictureFile::Picture picture = modPictureFile::loadPictureBytes(redWmf(), &fault);
    ASSERT_TRUE(picture);
    EXPECT_EQ(fault, modPictureFile::Fault::None);
    EXPECT_EQ(picture->pixelColor(picture->width() / 2, picture->height() / 2), QColor(Qt::red));

    // A cut metafile is reported as undecodable, not as another picture.
    EXPECT_FALSE(modPictureFile::loadPictureBytes(redWmf().left(24), &fault));
    EXPECT_EQ(fault, modPictureFile::Fault::Undecodable);
}

} // namespace

namespace {

// The packed file of a picture is reused only while the picture is the
// same: a change made through QImage or to its memory directly is packed
// again, and a picture written as it was read keeps the file it came from.
TEST(PackedPictureReuse, FollowsEveryChangeOfThePicture)
{
    auto unpack = [](QByteArray compressed, int32_t fileSize) {
        Picture out;
        EXPECT_TRUE(modCompression::compressedBytesToPicture(out, fileSize, compressed));
        return out;
    };
    Picture picture = noisePicture(false);
    QByteArray first;
    int32_t firstSize = 0;
    ASSERT_TRUE(modCompression::pictureToCompressedBytes(first, picture, firstSize));

    picture->setPixel(5, 5, qRgb(1, 2, 3));
    QByteArray second;
    int32_t secondSize = 0;
    ASSERT_TRUE(modCompression::pictureToCompressedBytes(second, picture, secondSize));
    EXPECT_NE(second, first);
    EXPECT_EQ(unpack(second, secondSize)->pixel(5, 5), qRgb(1, 2, 3));

    // An image over memory it does not own, changed behind its back.
    std::vector<uint32_t> memory(16 * 16, 0xFF000000u);
    auto outside = std::make_shared<QImage>(reinterpret_cast<const uchar*>(memory.data()), 16, 16,
                                            QImage::Format_RGB32);
    QByteArray before, after;
    int32_t size = 0;
    ASSERT_TRUE(modCompression::pictureToCompressedBytes(before, outside, size));
    memory[0] = 0xFFFFFFFFu;
    ASSERT_TRUE(modCompression::pictureToCompressedBytes(after, outside, size));
    EXPECT_EQ(unpack(after, size)->pixel(0, 0), 0xFFFFFFFFu);

    // A PNG file, packed as another program would: read and written again
    // unchanged, the same bytes.
    QByteArray png;
    QBuffer device(&png);
    device.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&device, "png").write(*noisePicture(true)));
    QByteArray stored;
    ASSERT_TRUE(modCompression::compressBytes(stored, png));
    Picture read = unpack(stored, static_cast<int32_t>(png.size()));
    ASSERT_TRUE(read);
    QByteArray written;
    int32_t writtenSize = 0;
    ASSERT_TRUE(modCompression::pictureToCompressedBytes(written, read, writtenSize));
    EXPECT_EQ(written, stored);
    EXPECT_EQ(writtenSize, png.size());
}

} // namespace
// A thumbnail's picture is decoded small: a JPEG at the decoder's own
// reduction just above the fit, other kinds to the fit, a small picture as
// it is; hostile bytes give no picture, as when decoded whole.
TEST(PictureFile, PicturesForAThumbnailAreDecodedAtAboutItsSize)
{
    const auto encoded = [](const char* format, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(qRgb(40, 120, 200));
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format);
        return bytes;
    };
    struct Case {
        const char* format;
        QSize size;
        QSize decoded;
    };
    const Case cases[] = {
        {"JPEG", QSize(320, 240), QSize(160, 120)},
        {"JPEG", QSize(1600, 1200), QSize(200, 150)},
        {"PNG", QSize(320, 240), QSize(96, 72)},
        {"PNG", QSize(60, 40), QSize(60, 40)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.size.width() << "x" << c.size.height());
        const modPictureFile::Picture p = modPictureFile::loadPictureBytesToFit(encoded(c.format, c.size), QSize(96, 96));
        ASSERT_TRUE(modPictureFile::isValidPicture(p));
        EXPECT_EQ(p->size(), c.decoded);
    }
    for (const auto& sample : hostilePictures::samples()) {
        modPictureFile::Fault fault = modPictureFile::Fault::None;
        EXPECT_FALSE(modPictureFile::loadPictureBytesToFit(sample.bytes, QSize(96, 96), &fault)) << sample.name;
    }
}

// A picture to be drawn at a size is decoded at no fewer pixels than that
// each way: a JPEG by the largest of its decoder's reductions that still
// covers the size, keeping its size on paper (its resolution drops with
// its pixels) and its pixels (the same as the whole picture reduced); any
// other picture, or a size larger than the picture, whole.
TEST(PictureFile, PicturesToDrawAreDecodedAtNoFewerPixelsThanDrawn)
{
    // Left half red, right half blue, at 300 dpi.
    const auto encoded = [](const char* format, QSize size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(qRgb(200, 30, 30));
        for (int y = 0; y < size.height(); ++y)
            for (int x = size.width() / 2; x < size.width(); ++x)
                image.setPixel(x, y, qRgb(30, 30, 200));
        image.setDotsPerMeterX(11811);
        image.setDotsPerMeterY(11811);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, format, 95);
        return bytes;
    };
    struct Case {
        const char* format;
        QSize size, cover, decoded;
    };
    const Case cases[] = {
        {"JPEG", QSize(600, 800), QSize(300, 375), QSize(300, 400)},
        {"JPEG", QSize(600, 800), QSize(301, 375), QSize(600, 800)},
        {"JPEG", QSize(600, 800), QSize(150, 200), QSize(150, 200)},
        {"JPEG", QSize(601, 801), QSize(75, 100), QSize(76, 101)},
        {"JPEG", QSize(600, 800), QSize(10, 10), QSize(75, 100)},
        {"JPEG", QSize(600, 800), QSize(900, 1200), QSize(600, 800)},
        {"JPEG", QSize(600, 800), QSize(), QSize(600, 800)},
        {"PNG", QSize(600, 800), QSize(150, 200), QSize(600, 800)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.cover.width() << "x" << c.cover.height());
        const QByteArray bytes = encoded(c.format, c.size);
        const modPictureFile::Picture p = modPictureFile::loadPictureBytesCovering(bytes, c.cover);
        ASSERT_TRUE(modPictureFile::isValidPicture(p));
        EXPECT_EQ(p->size(), c.decoded);
        EXPECT_NEAR(p->width() / (p->dotsPerMeterX() * 0.0254), c.size.width() / 300.0, 0.01);
        EXPECT_NEAR(p->height() / (p->dotsPerMeterY() * 0.0254), c.size.height() / 300.0, 0.01);
        const QImage whole = modPictureFile::loadPictureBytes(bytes)->scaled(p->size());
        for (const QPoint at : {QPoint(p->width() / 4, p->height() / 2), QPoint(p->width() * 3 / 4, p->height() / 2)}) {
            const QRgb a = p->pixel(at), b = whole.pixel(at);
            EXPECT_LE(std::abs(qRed(a) - qRed(b)) + std::abs(qBlue(a) - qBlue(b)), 12) << at.x();
        }
    }
    for (const auto& sample : hostilePictures::samples())
        EXPECT_FALSE(modPictureFile::loadPictureBytesCovering(sample.bytes, QSize(96, 96))) << sample.name;
}

namespace {

Picture fallbackPicture()
{
    auto p = std::make_shared<QImage>(2, 2, QImage::Format_RGB32);
    p->fill(qRgb(9, 9, 9));
    return p;
}

// A record's picture read when first asked for: the same pixels as reading
// it at once, the fallback for a missing or damaged item (reported only
// then), and a copy that is a picture of its own.
TEST_F(PictureData, DeferredPicturesReadWhenAskedForAndCopiesStayApart)
{
    const Picture picture = noisePicture(false);
    const QString record = QStringLiteral("<Other>1</Other>") + modBufferIO::writePicture(u"Image", picture);

    clsDeferredPicture stored(&fallbackPicture);
    stored.setStored(record, u"Image");
    clsDeferredPicture copy(&fallbackPicture);
    copy.assign(stored);
    EXPECT_EQ(boxes(), 0u);
    ASSERT_TRUE(stored.get());
    EXPECT_TRUE(samePixels(*stored.get(), *picture));
    ASSERT_TRUE(copy.get());
    EXPECT_NE(copy.get(), stored.get());
    copy.get()->setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_TRUE(samePixels(*stored.get(), *picture)) << "a change of the copy shows in the original";

    clsDeferredPicture decoded(&fallbackPicture);
    decoded.assign(stored);
    decoded.get()->setPixel(1, 1, qRgb(1, 2, 3));
    EXPECT_TRUE(samePixels(*stored.get(), *picture));

    clsDeferredPicture missing(&fallbackPicture);
    missing.setStored(QStringLiteral("<Image></Image>"), u"Image");
    ASSERT_TRUE(missing.get());
    EXPECT_EQ(missing.get()->pixel(0, 0), qRgb(9, 9, 9));
    missing.set(nullptr);
    EXPECT_EQ(missing.get()->pixel(0, 0), qRgb(9, 9, 9));
    EXPECT_EQ(boxes(), 0u);

    clsDeferredPicture damaged(&fallbackPicture);
    damaged.setStored(QStringLiteral("<Image><PictureData><PicOriginalSize>9</PicOriginalSize></PictureData></Image>"), u"Image");
    EXPECT_EQ(boxes(), 0u) << "nothing is read before the picture is asked for";
    EXPECT_EQ(damaged.get()->pixel(0, 0), qRgb(9, 9, 9));
}

// A record written again without its picture being asked for stores the
// item as it came, undecoded (a damaged one too, reported only when shown);
// once asked for, the picture it holds is written.
TEST_F(PictureData, DeferredPictureWrittenAsStoredUntilAskedFor)
{
    const Picture picture = noisePicture(false);
    const QString item = modBufferIO::writePicture(u"Image", picture);
    const QString damagedItem =
        modBufferIO::writeElement(u"Image", u"<PictureData><PicOriginalSize>9</PicOriginalSize></PictureData>");
    const struct {
        const char* name;
        QString stored;
        QString written;
    } cases[] = {
        {"picture", QStringLiteral("<Other>1</Other>") + item, item},
        {"damaged", damagedItem, damagedItem},
        {"empty item: the fallback", QStringLiteral("<Image></Image>"), modBufferIO::writePicture(u"Image", fallbackPicture())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clsDeferredPicture deferred(&fallbackPicture);
        deferred.setStored(c.stored, u"Image");
        bool ok = false;
        EXPECT_EQ(deferred.write(u"Image", &ok), c.written);
        EXPECT_TRUE(ok);
        EXPECT_EQ(boxes(), 0u);
    }

    // Shown but unchanged, it is written as it was stored: a record whose
    // picture was looked at compares equal to one whose picture was not.
    clsDeferredPicture shown(&fallbackPicture);
    shown.setStored(item, u"Image");
    ASSERT_TRUE(shown.get());
    EXPECT_EQ(shown.write(u"Image"), item);

    clsDeferredPicture changed(&fallbackPicture);
    changed.setStored(item, u"Image");
    changed.get()->setPixel(0, 0, qRgb(1, 2, 3));
    const Picture back = modBufferIO::readPicture(changed.write(u"Image"), u"Image");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixel(0, 0), qRgb(1, 2, 3));
}

// The fallback's block as the build made it: a record that never had a
// picture of its own stores it as it is, without decoding the fallback;
// any other record writes its own picture, and without a block at hand
// the fallback is encoded and packed as before.
int fallbacksDecoded = 0;
QString fallbackBlockText;

Picture countedFallbackPicture()
{
    ++fallbacksDecoded;
    return fallbackPicture();
}

QString fallbackBlock() { return fallbackBlockText; }

TEST_F(PictureData, DeferredPictureWithoutOneOfItsOwnStoresTheFallbackBlock)
{
    const Picture own = noisePicture(false);
    const QString ownItem = modBufferIO::writePicture(u"Image", own);
    // A block unlike the fallback picture's, to tell which one was written.
    QString block;
    {
        clsPictureData data;
        data.setOriginalPicture(noisePicture(true));
        ASSERT_TRUE(data.writeBlock(block));
    }
    const QString blockItem = modBufferIO::writeElement(u"Image", block);
    const QString fallbackItem = modBufferIO::writePicture(u"Image", fallbackPicture());
    enum class Start { Fresh, SetToNothing, SetOwn, StoredOwn, StoredEmpty, AskedFor };
    const struct {
        const char* name;
        Start start;
        bool blockAtHand;
        QString written;
        int decoded;
    } cases[] = {
        {"never had one", Start::Fresh, true, blockItem, 0},
        {"set to nothing", Start::SetToNothing, true, blockItem, 0},
        {"no block at hand", Start::Fresh, false, fallbackItem, 1},
        {"a picture of its own", Start::SetOwn, true, ownItem, 0},
        {"a stored picture", Start::StoredOwn, true, ownItem, 0},
        {"an empty stored item", Start::StoredEmpty, true, fallbackItem, 1},
        {"the fallback asked for", Start::AskedFor, true, fallbackItem, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fallbackBlockText = c.blockAtHand ? block : QString();
        fallbacksDecoded = 0;
        clsDeferredPicture deferred(&countedFallbackPicture, &fallbackBlock);
        switch (c.start) {
        case Start::Fresh: break;
        case Start::SetToNothing: deferred.set(nullptr); break;
        case Start::SetOwn: deferred.set(own); break;
        case Start::StoredOwn: deferred.setStored(QStringLiteral("<Other>1</Other>") + ownItem, u"Image"); break;
        case Start::StoredEmpty: deferred.setStored(QStringLiteral("<Image></Image>"), u"Image"); break;
        case Start::AskedFor: ASSERT_TRUE(deferred.get()); break;
        }
        bool ok = false;
        EXPECT_EQ(deferred.write(u"Image", &ok), c.written);
        EXPECT_TRUE(ok);
        EXPECT_EQ(fallbacksDecoded, c.decoded);
        // A copy still unread writes what the original writes.
        clsDeferredPicture copy(&countedFallbackPicture, &fallbackBlock);
        copy.assign(deferred);
        EXPECT_EQ(copy.write(u"Image"), c.written);
        // Asked for, a record without a picture of its own shows the fallback.
        if (c.start == Start::Fresh || c.start == Start::SetToNothing) {
            ASSERT_TRUE(deferred.get());
            EXPECT_TRUE(samePixels(*deferred.get(), *fallbackPicture()));
        }
    }
    EXPECT_EQ(boxes(), 0u);
}

} // namespace
