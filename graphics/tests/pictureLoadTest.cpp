/*
 * Tests reading picture files and painting pictures that have transparent or masked areas. Files
 * are written to a temporary directory, either saved by Qt or built byte by byte with headers that
 * claim impossible sizes, and are then loaded through modPictureBox. A good file must give a valid
 * picture and no message; a damaged one must give a null or invalid picture and exactly one
 * message. The message recorder is shared state, so tests that count messages clear it before each
 * load or first check that it is empty.
 */
#include "graphics/clsPictureBox.h"
#include "graphics/modPictureBox.h"
#include "graphics/modPictureLoader.h"
#include "platform/runtime/rtError.h"
#include "core/tests/hostilePictures.h"
#include "picturesTestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <zlib.h>

using PictureLoad = PictureTest;

namespace {

// Opening for writing truncates a file that is already there, which lets a loop reuse the same few
// names for different bytes.
QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return f.fileName();
}

// A PNG signature and a well-formed header chunk claiming the size.
QByteArray pngHeader(quint32 width, quint32 height)
{
    // A PNG chunk's checksum covers its type and data but not its length, so the type starts this
    // array and the length is added at the end. The data is 4 + 4 + 5 = 13 bytes, the length given
    // below. The checksum has to be right, or a decoder could refuse the file for that instead of
    // for its size.
    QByteArray chunk("IHDR");
    char wh[8];
    qToBigEndian(width, wh);
    qToBigEndian(height, wh + 4);
    chunk.append(wh, 8);
    chunk.append("\x08\x02\x00\x00\x00", 5);
    char crc[4];
    qToBigEndian(static_cast<quint32>(crc32(0, reinterpret_cast<const Bytef*>(chunk.constData()),
                                            static_cast<uInt>(chunk.size()))),
                 crc);
    char len[4];
    qToBigEndian(quint32{13}, len);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(len, 4) + chunk + QByteArray(crc, 4) +
           QByteArray(64, '\0');
}

// A BMP file header and info header claiming the size, with no pixels.
QByteArray bmpHeader(qint32 width, qint32 height)
{
    // 54 bytes are the 14 of the file header and the 40 of the info header. The pixels are said to
    // begin at offset 54, which is where the file ends.
    QByteArray b(54, '\0');
    b[0] = 'B';
    b[1] = 'M';
    qToLittleEndian(quint32{54}, b.data() + 2);
    qToLittleEndian(quint32{54}, b.data() + 10);
    qToLittleEndian(quint32{40}, b.data() + 14);
    qToLittleEndian(width, b.data() + 18);
    qToLittleEndian(height, b.data() + 22);
    qToLittleEndian(quint16{1}, b.data() + 26);
    qToLittleEndian(quint16{24}, b.data() + 28);
    return b;
}

} // namespace

TEST_F(PictureLoad, ReadsEveryKindThroughItsLoader)
{
    QTemporaryDir dir;
    QImage img(8, 4, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 255));
    img.setPixel(7, 3, qRgb(255, 0, 0));
    struct Case {
        const char* name;
        // The format is given apart from the name because the two .dat files carry no useful
        // extension. They must be told apart by their contents: the BMP counts as a standard
        // picture file and the PNG does not.
        const char* format;
        bool standard;
    } cases[] = {{"a.png", "PNG", false}, {"a.jpg", "JPG", false}, {"a.bmp", "BMP", true},
                 {"a.ico", "ICO", true},  {"bmp.dat", "BMP", true}, {"png.dat", "PNG", false}};
    for (const Case& c : cases) {
        const QString file = dir.filePath(c.name);
        ASSERT_TRUE(img.save(file, c.format, 100)) << c.name;
        EXPECT_EQ(modPictureLoader::isStandardPictureFile(file), c.standard) << c.name;
        const PicturePtr pic = modPictureBox::loadPictureFile(file);
        ASSERT_TRUE(modPictureBox::isValidPicture(pic)) << c.name;
        EXPECT_EQ(pic->widthPixels(), 8) << c.name;
        // 8 / 100 inch x 2540 = 203.2, which comes to 203.
        EXPECT_EQ(pic->width(), 203) << c.name; // 8 pixels at 100 dpi in HIMETRIC
        const QRgb px = pic->image().pixel(1, 1);
        // Bounds rather than exact values, as JPEG is lossy and the red corner pixel can tint its
        // neighbours.
        EXPECT_GT(qBlue(px), 200) << c.name;
        EXPECT_LT(qRed(px), 40) << c.name;
    }
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

TEST_F(PictureLoad, DamagedAndAbsurdFilesAreReportedNotLoaded)
{
    QTemporaryDir dir;
    QImage img(16, 16, QImage::Format_RGB32);
    img.fill(Qt::red);
    img.save(dir.filePath("good.jpg"), "JPG");
    QFile good(dir.filePath("good.jpg"));
    good.open(QIODevice::ReadOnly);
    const QByteArray jpeg = good.readAll();

    // The first three have a well-formed header with a size too large to accept. wide.png claims
    // just 40,000 pixels in all, so its width alone must be enough to refuse it. The others begin
    // like a real picture and then break off or turn to rubbish.
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"huge.png", pngHeader(100000, 100000)},
        {"wide.png", pngHeader(40000, 1)},
        {"huge.bmp", bmpHeader(60000, 60000)},
        {"truncated.jpg", jpeg.left(40)},
        {"noise.png", QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(100, '\x7f')},
        {"text.gif", QByteArray("GIF89a this is not a picture")},
    };
    for (const Case& c : cases) {
        // Emptied for each file, so that the count below is this file's: one message, neither
        // silence nor a second report of the same failure. The error must also be cleared by then,
        // or a later step could take it for its own.
        modMessageBox::recorder().clear();
        const QString file = write(dir, c.name, c.bytes);
        EXPECT_EQ(modPictureBox::loadPictureFile(file), nullptr) << c.name;
        EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u) << c.name;
        EXPECT_FALSE(rt::hasError()) << c.name;
    }
    // Crafted TIFF and Targa files that crashed or exhausted memory in the
    // decoders, under the names they would carry.
    for (const hostilePictures::Sample& sample : hostilePictures::samples()) {
        // Each sample is tried under three extensions, so that a name that does not match the
        // contents cannot lead it past the checks.
        for (const char* name : {"hostile.tif", "hostile.tga", "hostile.bmp"}) {
            modMessageBox::recorder().clear();
            const QString file = write(dir, name, sample.bytes);
            EXPECT_EQ(modPictureBox::loadPictureFile(file), nullptr) << sample.name << " as " << name;
            EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u) << sample.name << " as " << name;
            EXPECT_FALSE(rt::hasError()) << sample.name;
        }
    }
    modMessageBox::recorder().clear();
    // For a missing file and for an empty path just the null result is checked, not whether a
    // message was shown.
    EXPECT_EQ(modPictureBox::loadPictureFile(dir.filePath("missing.png")), nullptr);
    EXPECT_EQ(modPictureBox::loadPictureSized(QString(), false, 100, 100, 0xFFFFFF, true), nullptr);
}

TEST_F(PictureLoad, TransparencyComesOutInTheSubstituteColour)
{
    // Transparent left half, a pixel of the reserved colour, blue elsewhere.
    QImage img(10, 10, QImage::Format_ARGB32);
    img.fill(qRgb(0, 0, 255));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 5; ++x)
            img.setPixel(x, y, qRgba(0, 0, 0, 0));
    // This colour differs from white by one step of green and stands for transparency, so it must
    // come out white although the pixel is opaque.
    img.setPixel(8, 8, qRgb(255, 254, 255));
    clsPictureBox lease;
    // The box starts out black, so white at (2, 2) must come from the painting and not from what
    // was there before.
    lease.reallocatePicBox(100, 100, 0);
    ctlPictureBox* box = lease.getPicBox();
    ASSERT_TRUE(modPictureBox::paintPictureWithTransparency(box, makePicture(img), 100, 100, false));
    const QImage out = box->image()->image();
    EXPECT_EQ(out.pixel(2, 2), qRgb(255, 255, 255));
    EXPECT_EQ(out.pixel(8, 8), qRgb(255, 255, 255));
    EXPECT_EQ(out.pixel(7, 2), qRgb(0, 0, 255));
}

TEST_F(PictureLoad, MaskedPictureLeavesTheMaskColourAndClipsAtTheLeftEdge)
{
    QImage picture(10, 10, QImage::Format_RGB32);
    picture.fill(qRgb(255, 255, 255));
    for (int x = 0; x < 10; ++x)
        picture.setPixel(x, 5, qRgb(255, 0, 0));
    for (int y = 0; y < 10; ++y)
        picture.setPixel(9, y, qRgb(0, 0, 255));
    QImage canvas(20, 20, QImage::Format_RGB32);
    // 3937 dots a metre is 100 dpi, which makes 10 mils one pixel on this canvas.
    canvas.setDotsPerMeterX(3937);
    canvas.setDotsPerMeterY(3937);
    canvas.fill(qRgb(0, 255, 0));
    {
        clsDrawTarget target(&canvas);
        // Half the picture lies left of the target.
        modPictureBox::drawMaskedPicture(&target, makePicture(picture), -50, 0, 100, 100, false, 0xFFFFFF, 8);
    }
    EXPECT_EQ(canvas.pixel(1, 1), qRgb(0, 255, 0));   // white was masked
    EXPECT_EQ(canvas.pixel(1, 5), qRgb(255, 0, 0));   // the red row is drawn
    EXPECT_EQ(canvas.pixel(4, 2), qRgb(0, 0, 255));   // the picture's last column at pixel 4
    EXPECT_EQ(canvas.pixel(6, 5), qRgb(0, 255, 0));   // nothing beyond it
}

TEST_F(PictureLoad, SizedPicturesAndBackgroundDetection)
{
    QTemporaryDir dir;
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(qRgb(250, 250, 250));
    for (int y = 3; y < 7; ++y)
        for (int x = 5; x < 15; ++x)
            img.setPixel(x, y, qRgb(0, 0, 0));
    const QString file = dir.filePath("p.png");
    img.save(file, "PNG");

    const PicturePtr pic = modPictureBox::loadPictureFile(file);
    // The light grey border is taken as the background, not the black block in the middle; without
    // a picture the answer is white.
    EXPECT_EQ(modPictureBox::detectBackgroundColor(pic), gdi::rgb(250, 250, 250));
    EXPECT_EQ(modPictureBox::detectBackgroundColor(nullptr), 0xFFFFFFu);

    // 100 mils are 10 pixels, into which the 20 x 10 picture fits as 10 x 5, centred. Row 0 is
    // therefore above it and shows the red background, and (5, 5) falls in the black block.
    const PicturePtr sized = modPictureBox::loadPictureSized(file, false, 100, 100, 0x0000FF, true);
    ASSERT_TRUE(modPictureBox::isValidPicture(sized));
    EXPECT_EQ(sized->widthPixels(), 10);
    EXPECT_EQ(sized->image().pixel(5, 0), qRgb(255, 0, 0));     // background above the fitted picture
    EXPECT_EQ(sized->image().pixel(5, 5), qRgb(0, 0, 0));       // the picture's middle

    const PicturePtr thumb = modPictureBox::loadPictureThumbnail(file, static_cast<int32_t>(modColor::reservedColor));
    ASSERT_TRUE(modPictureBox::isValidPicture(thumb));
    // The thumbnail is 16 pixels wide although the file is 20.
    EXPECT_EQ(thumb->widthPixels(), 16);
}

namespace {

// A WMF of 1000 by 500 units filled red (no placeable header).
QByteArray redWmf()
{
    const quint16 words[] = {1, 9, 0x0300, 40, 0, 1, 7, 0, 0,
                             5, 0, 0x020B, 0, 0,
                             5, 0, 0x020C, 500, 1000,
                             7, 0, 0x02FC, 0, 0x00FF, 0x0000, 0,
                             4, 0, 0x012D, 0,
                             7, 0, 0x041B, 500, 1000, 0, 0,
                             3, 0, 0x0000};
    QByteArray bytes;
    // Written low byte first whatever the machine's own byte order, as the format wants it.
    for (quint16 w : words) {
        char c[2];
        qToLittleEndian(w, c);
        bytes.append(c, 2);
    }
    return bytes;
}

TEST_F(PictureLoad, MetafilesAreDrawnWhetherOpenedAsFilesOrFromBytes)
{
    QTemporaryDir dir;
    const QString file = write(dir, QStringLiteral("red.wmf"), redWmf());
    EXPECT_TRUE(modPictureLoader::isStandardPictureFile(file));
    const PicturePtr fromFile = modPictureBox::loadPictureFile(file);
    ASSERT_TRUE(modPictureBox::isValidPicture(fromFile));
    const PicturePtr fromBytes = modPictureLoader::loadPictureFromBytes(redWmf(), QStringLiteral("test"));
    ASSERT_TRUE(modPictureBox::isValidPicture(fromBytes));
    // Both ways of loading must keep the shape, wider than high, and draw the fill: a blank
    // picture of the right size would fail at the middle pixel.
    for (const PicturePtr& pic : {fromFile, fromBytes}) {
        EXPECT_GT(pic->widthPixels(), pic->image().height());
        EXPECT_EQ(pic->image().pixel(pic->widthPixels() / 2, pic->image().height() / 2), qRgb(255, 0, 0));
    }
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());

    // A cut metafile is reported, not shown as something else.
    EXPECT_FALSE(modPictureBox::isValidPicture(
        modPictureBox::loadPictureFile(write(dir, QStringLiteral("cut.wmf"), redWmf().left(24)))));
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
}

} // namespace
