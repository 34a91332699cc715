// Photos drawn into a PDF as their own JPEG files: each picture's file goes
// in once however often it is drawn, a picture an earlier job drew is put
// in again by the next job (even one whose writer takes the same place in
// memory), and the rewritten file's cross-reference table places every
// object where it now begins.
#include "graphics/modPdfOriginalJpegs.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QPainter>
#include <QDir>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

QByteArray jpegOf(QColor colour)
{
    QImage image(60, 80, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return QImageWriter(&buffer, "jpeg").write(image) ? buffer.data() : QByteArray();
}

PicturePtr photoOf(const QByteArray& jpeg)
{
    return modPdfOriginalJpegs::originalOnly(jpeg, modPdfOriginalJpegs::jpegInfo(jpeg));
}

// A PDF of one page for each list of pictures, each drawn as its file; the
// file's bytes, empty when it could not be made.
QByteArray printed(const QString& path, const std::vector<std::vector<PicturePtr>>& pages)
{
    QString error;
    {
        QPdfWriter writer(path);
        writer.setResolution(300);
        QPainter painter(&writer);
        for (size_t page = 0; page < pages.size(); ++page) {
            if (page > 0)
                writer.newPage();
            for (const PicturePtr& picture : pages[page])
                if (!modPdfOriginalJpegs::drawOriginal(painter, *picture, QRectF(30, 30, 300, 400)))
                    return {};
        }
        if (!painter.end() || !modPdfOriginalJpegs::embedInto(&writer, path, error))
            return {};
    }
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Whether every object the cross-reference table has in use begins where
// the table places it.
bool tablePlacesEveryObject(const QByteArray& pdf)
{
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    const qsizetype at = pdf.mid(startxref + 10).trimmed().split('\n').first().toLongLong();
    if (startxref < 0 || !pdf.mid(at).startsWith("xref\n0 "))
        return false;
    const qsizetype header = pdf.indexOf('\n', at + 5);
    const int count = pdf.mid(at + 7, header - at - 7).toInt();
    int inUse = 0;
    for (int number = 1; number < count; ++number) {
        const QByteArray entry = pdf.mid(header + 1 + number * 20, 20);
        if (entry[17] != 'n')
            continue;
        ++inUse;
        if (!pdf.mid(entry.left(10).toLongLong()).startsWith(QByteArray::number(number) + " 0 obj"))
            return false;
    }
    return inUse > 0;
}

} // namespace

TEST(PdfOriginalJpegs, EachPicturesFileGoesInOnceAndTheTablePlacesTheObjects)
{
    QTemporaryDir dir;
    const QByteArray red = jpegOf(Qt::red), blue = jpegOf(Qt::blue);
    const PicturePtr a = photoOf(red), b = photoOf(blue);
    // Pages enough for a table of more objects than it is read and written
    // a block (4,096 entries) at a time.
    std::vector<std::vector<PicturePtr>> pages(1500, {a});
    pages[1] = {a, b};
    pages[1400] = {b};
    const QByteArray pdf = printed(dir.filePath(QStringLiteral("photos.pdf")), pages);
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(pdf.count(red), 1);
    EXPECT_EQ(pdf.count(blue), 1);
    EXPECT_EQ(pdf.count("/Filter /DCTDecode"), 2);
    // No stand-in is left: the only pictures the file holds are the photos.
    EXPECT_EQ(pdf.count("/Subtype /Image"), 2);
    EXPECT_TRUE(tablePlacesEveryObject(pdf));
}

TEST(PdfOriginalJpegs, APictureAnEarlierJobDrewGoesInAgainWithTheNext)
{
    QTemporaryDir dir;
    const QByteArray red = jpegOf(Qt::red), green = jpegOf(Qt::green);
    const PicturePtr a = photoOf(red);
    // The writer of each job is made in the same place: what a picture
    // keeps of the job that drew it must not be taken for the next job's.
    for (int job = 0; job < 2; ++job) {
        const PicturePtr other = photoOf(green);
        const QByteArray pdf = printed(dir.filePath(QStringLiteral("job%1.pdf").arg(job)),
                                       job == 0 ? std::vector<std::vector<PicturePtr>>{{a}, {other}}
                                                : std::vector<std::vector<PicturePtr>>{{other}, {a}, {a}});
        ASSERT_FALSE(pdf.isEmpty()) << job;
        EXPECT_EQ(pdf.count(red), 1) << job;
        EXPECT_EQ(pdf.count(green), 1) << job;
        EXPECT_TRUE(tablePlacesEveryObject(pdf)) << job;
    }
}

// A printer's job keeps its photos in a file beside its pages' file: the
// file takes the pages' place when the job ends, whole (the photo's bytes
// in it once, every object where the table places it), and goes with the
// job when the job is abandoned. No file of the job is left either way.
TEST(PdfOriginalJpegs, APrintersJobsPhotosFileTakesThePagesPlaceOrGoesWithTheJob)
{
    QTemporaryDir dir;
    const QByteArray red = jpegOf(Qt::red);
    const QString pages = dir.filePath(QStringLiteral(".cards.pdf.abcdef.part"));
    for (const bool finished : {true, false}) {
        SCOPED_TRACE(finished ? "finished" : "abandoned");
        const PicturePtr photo = photoOf(red);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pages);
        QPainter painter(&printer);
        ASSERT_TRUE(modPdfOriginalJpegs::drawOriginal(painter, *photo, QRectF(30, 30, 300, 400)));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({QStringLiteral(".cards.pdf.abcdef.part"), QStringLiteral(".cards.pdf.abcdef.photos.part")}));
        ASSERT_TRUE(painter.end());
        QString error;
        if (finished) {
            ASSERT_TRUE(modPdfOriginalJpegs::embedInto(&printer, pages, error)) << error.toStdString();
        }
        modPdfOriginalJpegs::forget(&printer);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({QStringLiteral(".cards.pdf.abcdef.part")}));
        QFile file(pages);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray pdf = file.readAll();
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_EQ(pdf.count(red), finished ? 1 : 0);
        EXPECT_TRUE(tablePlacesEveryObject(pdf));
    }
}

namespace {

// The JPEG with an APP1 segment holding an EXIF orientation put in before
// the byte at `at` (which begins a segment).
QByteArray withOrientation(const QByteArray& jpeg, qsizetype at, char orientation)
{
    const QByteArray exif = QByteArray("Exif\0\0MM\0*\0\0\0\x08", 14) + QByteArray("\0\x01", 2)
        + QByteArray("\x01\x12\0\x03\0\0\0\x01\0", 9) + QByteArray(1, orientation) + QByteArray(6, '\0');
    const int length = static_cast<int>(exif.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment += static_cast<char>(length >> 8);
    segment += static_cast<char>(length & 0xFF);
    return QByteArray(jpeg).insert(at, segment + exif);
}

// Where the segment with this marker begins; -1 without one.
qsizetype segmentAt(const QByteArray& jpeg, unsigned char marker)
{
    qsizetype i = 2;
    while (i + 4 <= jpeg.size() && static_cast<unsigned char>(jpeg[i]) == 0xFF) {
        if (static_cast<unsigned char>(jpeg[i + 1]) == marker)
            return i;
        i += 2 + ((static_cast<unsigned char>(jpeg[i + 2]) << 8) | static_cast<unsigned char>(jpeg[i + 3]));
    }
    return -1;
}

} // namespace

// A file goes in as it is only when its pixels show as it is: an EXIF
// orientation that turns it, wherever its APP1 segment lies before the
// scan, keeps it out; one that does not turn it, or none, lets it in.
TEST(PdfOriginalJpegs, AFileAnExifOrientationTurnsIsNotTakenAsItIs)
{
    const QByteArray plain = jpegOf(Qt::red);
    const qsizetype frame = segmentAt(plain, 0xC0), scan = segmentAt(plain, 0xDA);
    ASSERT_GT(frame, 0);
    ASSERT_GT(scan, frame);
    const struct {
        const char* name;
        QByteArray jpeg;
        bool taken;
    } cases[] = {
        {"no EXIF", plain, true},
        {"turned, before the frame", withOrientation(plain, 2, 6), false},
        {"turned, between frame and scan", withOrientation(plain, scan, 6), false},
        {"mirrored, before the frame", withOrientation(plain, frame, 2), false},
        {"upright EXIF", withOrientation(plain, 2, 1), true},
    };
    for (const auto& c : cases) {
        const modPdfOriginalJpegs::JpegInfo info = modPdfOriginalJpegs::jpegInfo(c.jpeg);
        EXPECT_EQ(info.isValid(), c.taken) << c.name;
        if (c.taken) {
            EXPECT_EQ(info.size, QSize(60, 80)) << c.name;
        }
    }
}
