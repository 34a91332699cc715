// Pictures the plain page writer encodes, read back with poppler's
// pdfimages: a photo goes as a JPEG, a picture of flat colours deflated
// with its pixels exact, and a picture drawn again into the next file, or
// painted on between files, goes with the pixels it has then.
#include "platform/gdi/gdiPdfPages.h"
#include "testsupport/pdfPages.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace gdi;

namespace {

QString pdfimages(const QStringList& arguments)
{
    QProcess p;
    p.start(QStringLiteral("pdfimages"), arguments);
    p.waitForFinished(120000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A one-page card file with the picture drawn at its own size.
void writeCard(const QString& pdf, const QImage& picture)
{
    PdfPages pages(pdf, QSizeF(243, 153), 300, QStringLiteral("Card"), false);
    ASSERT_TRUE(pages.isOpen());
    QPainter painter(&pages);
    painter.drawImage(QRectF(30, 30, picture.width(), picture.height()), picture);
    // The painter's end finishes the file.
    ASSERT_TRUE(painter.end());
}

// The encodings pdfimages lists for the file's pictures ("jpeg", "image").
QStringList encodings(const QString& pdf)
{
    QStringList out;
    for (const QStringList& f : pdfImageRows(pdf))
        out << f[8];
    return out;
}

// The file's one picture as pdfimages writes it out.
QImage pictureOf(const QString& pdf)
{
    const QString prefix = pdf + QStringLiteral(".picture");
    pdfimages({QStringLiteral("-png"), pdf, prefix});
    return QImage(prefix + QStringLiteral("-000.png")).convertToFormat(QImage::Format_RGB32);
}

QImage flat()
{
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(qRgb(20, 90, 200));
    QPainter(&image).fillRect(0, 0, 150, 200, qRgb(250, 250, 250));
    return image;
}

QImage photo()
{
    QImage image(300, 200, QImage::Format_RGB32);
    uint32_t seed = 11;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            image.setPixel(x, y, qRgb(x * 255 / 300, (seed >> 24) & 0x3F, y));
        }
    return image;
}

} // namespace

TEST(PdfPagesPictures, APhotoGoesAsAJpegAFlatPictureDeflatedAndAPicturePaintedOnGoesWithItsNewPixels)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
    QTemporaryDir dir;
    const auto file = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };

    writeCard(file("photo.pdf"), photo());
    EXPECT_EQ(encodings(file("photo.pdf")), QStringList{QStringLiteral("jpeg")});

    QImage picture = flat();
    for (const char* name : {"flat.pdf", "again.pdf"}) {
        SCOPED_TRACE(name);
        writeCard(file(name), picture);
        EXPECT_EQ(encodings(file(name)), QStringList{QStringLiteral("image")});
        EXPECT_EQ(pictureOf(file(name)), picture);
    }
    // Painted on between two files, the picture goes with its new pixels.
    QPainter(&picture).fillRect(100, 50, 100, 100, qRgb(200, 30, 30));
    writeCard(file("painted.pdf"), picture);
    const QImage painted = pictureOf(file("painted.pdf"));
    EXPECT_EQ(painted, picture);
    EXPECT_EQ(painted.pixel(150, 100), qRgb(200, 30, 30));
}
