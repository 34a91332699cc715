// The start-up PNG reader gives every file the picture Qt's usual way gives
// it, and leaves a file that is not PNG to that way.
#include "platform/gdi/modPngStartupReader.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Ties begin() and end() to a scope, so the start-up reader is switched off again on leaving the
// block, even by an early return.
struct ReaderOn {
    ReaderOn() { modPngStartupReader::begin(); }
    ~ReaderOn() { modPngStartupReader::end(); }
};

// Painting is done in ARGB32 and converted last, because QPainter cannot paint on an Indexed8
// image. The half-transparent brush and smoothed edge give the formats with alpha partly
// transparent pixels to keep. The ellipse is inset by one pixel: a 24 by 24 picture gets one 22 by
// 22 at 1,1.
QImage drawn(QImage::Format format, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(200, 30, 90, 140));
    p.drawEllipse(QRect(QPoint(1, 1), size - QSize(2, 2)));
    p.end();
    return image.convertToFormat(format);
}

// Image equality looks at the picture alone, so the pixel ratio and the text keys are compared by
// themselves. The fatal check leaves only this helper; the caller goes on with its next
// comparison.
void expectSame(const QImage& usual, const QImage& started)
{
    ASSERT_FALSE(usual.isNull());
    EXPECT_EQ(started.format(), usual.format());
    EXPECT_EQ(started.size(), usual.size());
    EXPECT_EQ(started.devicePixelRatio(), usual.devicePixelRatio());
    EXPECT_EQ(started.textKeys(), usual.textKeys());
    EXPECT_TRUE(started == usual);
}

TEST(PngStartupReader, ReadsEachPngAsQtsUsualWayDoes)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QImage::Format format;
        QSize size;
        const char* text;
    };
    const Case cases[] = {
        {"argb.png", QImage::Format_ARGB32, {24, 24}, nullptr},
        {"rgb.png", QImage::Format_RGB32, {17, 9}, "Title"},
        {"palette.png", QImage::Format_Indexed8, {16, 16}, nullptr},
        {"gray16.png", QImage::Format_Grayscale16, {8, 30}, nullptr},
        {"mono.png", QImage::Format_Mono, {33, 5}, nullptr},
        // A high-resolution variant by its name.
        {"picture@2x.png", QImage::Format_ARGB32, {32, 32}, nullptr},
    };
    QStringList files;
    for (const Case& c : cases) {
        QImage image = drawn(c.format, c.size);
        if (c.text)
            image.setText(QString::fromLatin1(c.text), QStringLiteral("a picture"));
        const QString path = dir.filePath(QString::fromLatin1(c.name));
        ASSERT_TRUE(image.save(path, "png")) << c.name;
        files << path;
    }
    // Qt's own pictures that the style's extension buttons read.
    files << QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-h-16.png")
          << QStringLiteral(":/qt-project.org/styles/commonstyle/images/toolbar-ext-v-10.png");
    // What a reader tells of a file before reading it, and its picture
    // read whole, scaled and clipped.
    struct Reading {
        QByteArray format;
        QSize size;
        QImage::Format imageFormat = QImage::Format_Invalid;
        QStringList texts;
        QImage whole, scaled, clipped, loaded;
    };
    // Format, size and texts are asked before read(), while the reader still stands at the start
    // of the file. Scaling and clipping must be set before reading, so each gets a fresh reader.
    const auto read = [](const QString& path) {
        Reading r;
        QImageReader reader(path);
        r.format = reader.format();
        r.size = reader.size();
        r.imageFormat = reader.imageFormat();
        for (const QString& key : reader.textKeys())
            r.texts << key + u'=' + reader.text(key);
        r.whole = reader.read();
        QImageReader scaled(path);
        scaled.setScaledSize(QSize(7, 5));
        r.scaled = scaled.read();
        QImageReader clipped(path);
        // Takes columns 1 to 4 and rows 2 to 4, which just fits the mono picture of five rows.
        clipped.setClipRect(QRect(1, 2, 4, 3));
        r.clipped = clipped.read();
        r.loaded = QImage(path);
        return r;
    };
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        const Reading usual = read(path);
        Reading started;
        {
            ReaderOn on;
            started = read(path);
        }
        // Without this check, two readers that both failed to name a format would agree in the
        // next one.
        EXPECT_EQ(started.format, QByteArray("png"));
        EXPECT_EQ(started.format, usual.format);
        EXPECT_EQ(started.size, usual.size);
        EXPECT_EQ(started.imageFormat, usual.imageFormat);
        EXPECT_EQ(started.texts, usual.texts);
        expectSame(usual.whole, started.whole);
        expectSame(usual.scaled, started.scaled);
        expectSame(usual.clipped, started.clipped);
        expectSame(usual.loaded, started.loaded);
    }
}

TEST(PngStartupReader, LeavesOtherFilesAndDamagedPngToTheUsualWay)
{
    QTemporaryDir dir;
    // A JPEG picture under a PNG name, and a PNG cut short.
    const QString jpeg = dir.filePath(QStringLiteral("photo.png"));
    // The explicit format outweighs the .png suffix, so the content and the name disagree.
    ASSERT_TRUE(drawn(QImage::Format_RGB32, {40, 30}).save(jpeg, "jpg"));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(drawn(QImage::Format_ARGB32, {40, 30}).save(&buffer, "png"));
    const QString cut = dir.filePath(QStringLiteral("cut.png"));
    QFile file(cut);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The first half still holds the PNG signature, so the file looks like a PNG until its data
    // runs out.
    file.write(png.left(png.size() / 2));
    // Closing flushes the buffered bytes to disk; the readers below open the file by its path.
    file.close();

    for (const QString& path : {jpeg, cut}) {
        SCOPED_TRACE(path.toStdString());
        // Reads before ReaderOn begins, and outlives its block so that the two error codes can be
        // compared.
        QImageReader usualReader(path);
        const QImage usual = usualReader.read();
        QImage started;
        QImageReader::ImageReaderError error;
        {
            ReaderOn on;
            QImageReader reader(path);
            started = reader.read();
            error = reader.error();
        }
        EXPECT_EQ(started.isNull(), usual.isNull());
        EXPECT_TRUE(started == usual);
        EXPECT_EQ(error, usualReader.error());
    }
    // Equal results in the loop could also mean that neither way read the picture; this rules that
    // out for the JPEG.
    EXPECT_FALSE(QImage(jpeg).isNull()) << "the JPEG reader still reads it";
    EXPECT_FALSE(modPngStartupReader::isActive());
}

} // namespace
