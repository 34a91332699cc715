// Pictures the plain page writer encodes, read back with poppler's
// pdfimages: a photo goes as a JPEG, a picture of flat colours deflated
// with its pixels exact (small pictures and pictures large enough that a
// sample of their rows tells a photo without deflating it whole), and a
// picture drawn again into the next file, or painted on between files,
// goes with the pixels it has then.
#include "platform/gdi/gdiPdfPages.h"
#include "testsupport/pdfPages.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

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

QImage photo(int width = 300, int height = 200)
{
    QImage image(width, height, QImage::Format_RGB32);
    uint32_t seed = 11;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            image.setPixel(x, y, qRgb(x * 255 / width, (seed >> 24) & 0x3F, y * 255 / height));
        }
    return image;
}

// A camera's photo scaled to a card's box: smooth ramps and squares, its
// sensor noise mostly averaged away by the scaling.
QImage scaledCameraPhoto()
{
    QImage image(2700, 1800, QImage::Format_RGB32);
    uint32_t seed = 5;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int noise = int(seed >> 28) - 8;
            row[x] = qRgb(std::clamp(x * 255 / 2700 + noise, 0, 255), std::clamp(y * 255 / 1800 + noise, 0, 255),
                          std::clamp(((x / 180 + y / 180) % 2) * 120 + 60 + noise, 0, 255));
        }
    }
    return image.scaled(450, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A logo: flat colours, smooth edges drawn antialiased, thin lines.
QImage logo()
{
    QImage image(450, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 30, 40));
    painter.drawEllipse(QRectF(30, 40, 220, 220));
    painter.setBrush(QColor(20, 60, 160));
    painter.drawRoundedRect(QRectF(180, 90, 240, 120), 24, 24);
    painter.setPen(QPen(QColor(40, 40, 40), 1.5));
    for (int y = 20; y < 300; y += 37)
        painter.drawLine(QPointF(10, y + 0.5), QPointF(440, y + 0.5));
    return image;
}

// Fine black bars on white, as a barcode's picture.
QImage bars()
{
    QImage image(600, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int x = 10, n = 0; x < 590; x += 3 + n % 4, ++n)
        painter.fillRect(x, 20, 1 + n % 3, 260, Qt::black);
    return image;
}

// A form on a pale, mottled paper, with rules and blocks of marks: as a
// scanned background, it deflates to a little less than its JPEG.
QImage form()
{
    QImage image(450, 300, QImage::Format_RGB32);
    uint32_t seed = 3;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int paper = 236 + int((seed >> 30) & 3) * ((x / 3 + y / 2) % 2 == 0 ? 2 : 0);
            image.setPixel(x, y, qRgb(paper, paper, paper - 6));
        }
    QPainter painter(&image);
    painter.setPen(QColor(90, 90, 120));
    for (int y = 30; y < 300; y += 24)
        painter.drawLine(20, y, 430, y);
    for (int i = 0; i < 40; ++i)
        painter.fillRect(30 + (i * 53) % 380, 34 + (i * 24) % 260, 8 + i % 20, 10, QColor(40, 40, 60));
    return image;
}

} // namespace

// Pictures as large as a card's box at 300 dpi: a photo goes as its JPEG
// (told by a sample of its rows, not deflated whole), and each picture that
// deflates smaller than its JPEG, a logo, bars, a mottled form, still goes
// deflated with its pixels exact.
TEST(PdfPagesPictures, ABoxSizedPhotoGoesAsAJpegAndFlatPicturesOfThatSizeDeflated)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
    QTemporaryDir dir;
    const struct {
        const char* name;
        QImage picture;
        const char* encoding;
    } cases[] = {
        {"camera photo", scaledCameraPhoto(), "jpeg"},
        {"noisy photo", photo(450, 300), "jpeg"},
        {"logo", logo(), "image"},
        {"bars", bars(), "image"},
        {"form", form(), "image"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString pdf = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".pdf"));
        writeCard(pdf, c.picture);
        EXPECT_EQ(encodings(pdf), QStringList{QString::fromLatin1(c.encoding)});
        if (QByteArray(c.encoding) == "image")
            EXPECT_EQ(pictureOf(pdf), c.picture);
    }
}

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
