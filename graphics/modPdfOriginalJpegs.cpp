#include "graphics/modPdfOriginalJpegs.h"

#include "platform/gdi/gdiPdfPages.h"
#include "texts/modL10.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QPaintEngine>
#include <QPainter>
#include <QDir>
#include <QPrinter>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <initializer_list>
#include <map>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/uio.h>
#include <unistd.h>

namespace modPdfOriginalJpegs {

namespace {

// A stand-in is a one-bit black and white picture one row high: 24 bytes
// of pixels, a fixed mark, then the photo's number in the job and its
// complement. The PDF writer keeps a one-bit picture's pixels as they are,
// and takes it in without asking for an image encoder or converting its
// pixels (a colour picture costs both, for every photo of the job).
constexpr int kStandInBytes = 24;
constexpr int kStandInWidth = kStandInBytes * 8;
constexpr unsigned char kMark[12] = {'Q', 'l', 'y', 'J', 'p', 'e', 'g', 0x00, 0xA5, 0x5A, 0xC3, 0x3C};

struct Original {
    // Where the photo's object begins in the job's file: its number's room
    // (kNumberRoom spaces, the number written in once the pages name it),
    // then " 0 obj", its dictionary and the JPEG's bytes.
    qint64 offset = 0;
    qint64 length = 0;
    JpegInfo info;
    // The object number the pages gave it; 0 until they are read.
    int number = 0;
};

constexpr int kNumberRoom = 10;
// The room the job's file keeps at its start for the PDF's header.
constexpr qint64 kHeaderRoom = 64;

struct Job {
    // Unique among the jobs of the process: a picture's stand-in names the
    // job it was drawn for (clsStdPicture::pdfStandIn), so a job holds
    // nothing for each picture it drew.
    uint64_t number = 0;
    // The job's file: the photos' objects as they are first drawn, after
    // room for the header; the pages follow them when the job ends, and
    // the file takes the place of the pages' one. Locked while it is open,
    // so a sweep of left-over job files beside it leaves it alone.
    int fd = -1;
    QString path;
    qint64 size = 0;
    // A file that becomes a PDF kept on the disk (the printer waits at its
    // end until it is there whole): its photos are sent to the disk as they
    // are written, up to writtenBehind, so that wait is short. A queue's
    // file, gone once sent, is left to the page cache.
    bool keptOnDisk = false;
    qint64 writtenBehind = 0;
    bool embedded = false;
    // A write of the file failed: the job keeps no more photos, and its
    // pages cannot be made whole.
    bool broken = false;
    std::vector<Original> originals;
};

QMutex g_mutex;
std::map<const QPaintDevice*, Job> g_jobs;
uint64_t g_lastJob = 0;

// Closes the job's file, removing it unless it took the pages' place.
void closeFile(Job& job)
{
    if (job.fd < 0)
        return;
    if (!job.embedded)
        ::unlink(QFile::encodeName(job.path).constData());
    ::close(job.fd);
    job.fd = -1;
}

bool writeAll(int fd, QByteArrayView bytes)
{
    const char* at = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, at, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        at += written;
        left -= written;
    }
    return true;
}

// Writes the pieces one after the other, in as few calls as the system
// takes them.
bool writeAll(int fd, std::initializer_list<QByteArrayView> pieces)
{
    std::vector<iovec> left;
    left.reserve(pieces.size());
    for (const QByteArrayView piece : pieces)
        if (!piece.isEmpty())
            left.push_back({const_cast<char*>(piece.data()), static_cast<size_t>(piece.size())});
    size_t first = 0;
    while (first < left.size()) {
        const ssize_t written = ::writev(fd, left.data() + first, static_cast<int>(left.size() - first));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        size_t done = static_cast<size_t>(written);
        while (first < left.size() && done >= left[first].iov_len)
            done -= left[first++].iov_len;
        if (first < left.size()) {
            left[first].iov_base = static_cast<char*>(left[first].iov_base) + done;
            left[first].iov_len -= done;
        }
    }
    return true;
}

bool preadAll(int fd, qint64 from, qint64 length, QByteArray& out)
{
    out.resize(length);
    qint64 done = 0;
    while (done < length) {
        const ssize_t read = ::pread(fd, out.data() + done, static_cast<size_t>(length - done), from + done);
        if (read < 0 && errno == EINTR)
            continue;
        if (read <= 0)
            return false;
        done += read;
    }
    return true;
}

bool pwriteAll(int fd, qint64 at, QByteArrayView bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::pwrite(fd, bytes.data() + done, static_cast<size_t>(bytes.size() - done), at + done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// The job's file for a job drawn into `device`: beside the pages' file of
// a printer ("name.photos.part" for "name.part", the pages of a PDF that
// replace it, else "name.photos"), else in the temporary folder. Open and
// locked, or -1; keptOnDisk tells a PDF's.
int openJobFile(const QPaintDevice* device, QString& path, bool& keptOnDisk)
{
    const auto* printer = dynamic_cast<const QPrinter*>(device);
    const QString pages = printer ? printer->outputFileName() : QString();
    int fd = -1;
    keptOnDisk = pages.endsWith(QLatin1String(".part"));
    if (!pages.isEmpty()) {
        path = keptOnDisk ? pages.left(pages.size() - 5) + QStringLiteral(".photos.part")
                          : pages + QStringLiteral(".photos");
        fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    } else {
        QByteArray name = QFile::encodeName(QDir::tempPath()) + "/quillory-photos-XXXXXX";
        fd = ::mkostemp(name.data(), O_CLOEXEC);
        path = QFile::decodeName(name);
    }
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::unlink(QFile::encodeName(path).constData());
        ::close(fd);
        return -1;
    }
    return fd;
}

// Starts the disk write of the photos written since the last start, a few
// megabytes at a time, without waiting for it: the disk takes them while
// the pages are drawn. Only a hint; the file is made safe at its end as
// before.
void writeBehind(Job& job)
{
    constexpr qint64 kWriteBehind = 8 * 1024 * 1024;
    if (!job.keptOnDisk || job.size - job.writtenBehind < kWriteBehind)
        return;
    ::sync_file_range(job.fd, job.writtenBehind, job.size - job.writtenBehind, SYNC_FILE_RANGE_WRITE);
    job.writtenBehind = job.size;
}

QImage standInFor(uint32_t number)
{
    QImage image(kStandInWidth, 1, QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    unsigned char bytes[kStandInBytes] = {};
    std::copy(std::begin(kMark), std::end(kMark), bytes);
    for (int i = 0; i < 4; ++i)
        bytes[12 + i] = static_cast<unsigned char>(number >> (24 - 8 * i));
    for (int i = 0; i < 4; ++i)
        bytes[16 + i] = static_cast<unsigned char>(~(number >> (24 - 8 * i)));
    bytes[20] = 0x51;
    bytes[21] = 0x4A;
    bytes[22] = 0x50;
    bytes[23] = 0x47;
    // One bit a pixel, the first pixel in the first byte's highest bit:
    // the row is the bytes as they are.
    std::copy(std::begin(bytes), std::end(bytes), image.scanLine(0));
    return image;
}

// The photo number a stand-in's one-bit pixels name; -1 when they are not
// a stand-in's.
int64_t numberOf(const QByteArray& pixels)
{
    if (pixels.size() != kStandInBytes)
        return -1;
    const auto* b = reinterpret_cast<const unsigned char*>(pixels.constData());
    if (!std::equal(std::begin(kMark), std::end(kMark), b) || b[20] != 0x51 || b[21] != 0x4A || b[22] != 0x50
        || b[23] != 0x47)
        return -1;
    uint32_t number = 0, check = 0;
    for (int i = 0; i < 4; ++i) {
        number = (number << 8) | b[12 + i];
        check = (check << 8) | b[16 + i];
    }
    return number == ~check ? static_cast<int64_t>(number) : -1;
}

// A Flate stream of a stand-in's 24 bytes, inflated; empty when it is not.
QByteArray inflateSmall(const QByteArray& stream)
{
    QByteArray sized(4, '\0');
    sized[3] = static_cast<char>(kStandInBytes);
    return qUncompress(sized + stream);
}

bool isPdfPainter(const QPainter& painter) { return paintsPdf(&painter); }

bool readAll(QFile& in, qint64 from, qint64 length, QByteArray& out)
{
    out.resize(length);
    return in.seek(from) && in.read(out.data(), length) == length;
}

// Copies `length` bytes of `in` from `from` on to the end of the file
// `out` writes at: by the kernel, file to file, where it can; otherwise
// (or for what it left) through `buffer`, one block at a time, so the copy
// of a large file takes the memory of one block, the same for every block.
bool copyRange(QFile& in, qint64 from, qint64 length, int out, QByteArray& buffer)
{
    if (length > 0 && in.handle() >= 0) {
        loff_t at = from;
        while (length > 0) {
            const ssize_t copied = ::copy_file_range(in.handle(), &at, out, nullptr, static_cast<size_t>(length), 0);
            if (copied <= 0)
                break;
            length -= copied;
        }
        from = at;
    }
    if (length == 0)
        return true;
    if (!in.seek(from))
        return false;
    constexpr qint64 kBlock = 1 << 20;
    if (buffer.size() < kBlock)
        buffer.resize(kBlock);
    while (length > 0) {
        const qint64 read = in.read(buffer.data(), std::min(length, kBlock));
        if (read <= 0 || !writeAll(out, QByteArrayView(buffer.constData(), read)))
            return false;
        length -= read;
    }
    return true;
}

// The xref table's entries, kEntryBytes each, read a block at a time;
// `each` is given the entry's number and its 20 bytes.
constexpr qint64 kEntryBytes = 20;

template <class Each>
bool forEachEntry(QFile& in, qint64 entriesAt, int count, QByteArray& block, Each&& each)
{
    constexpr int kEntriesABlock = 4096;
    for (int first = 0; first < count; first += kEntriesABlock) {
        const int n = std::min(kEntriesABlock, count - first);
        if (!readAll(in, entriesAt + first * kEntryBytes, n * kEntryBytes, block))
            return false;
        for (int i = 0; i < n; ++i)
            each(first + i, QByteArrayView(block.constData() + i * kEntryBytes, kEntryBytes));
    }
    return true;
}

// The number following `key` in a dictionary's text; -1 without one.
qint64 numberAfter(const QByteArray& text, const QByteArray& key)
{
    const qsizetype at = text.indexOf(key);
    if (at < 0)
        return -1;
    qsizetype i = at + key.size();
    while (i < text.size() && (text[i] == ' ' || text[i] == '\n' || text[i] == '\r'))
        ++i;
    qsizetype end = i;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    bool ok = false;
    const qint64 value = text.mid(i, end - i).toLongLong(&ok);
    return ok ? value : -1;
}

constexpr QByteArrayView kObjectTail = "\nendstream\nendobj\n";

// The head of a photo's object, its number's room left blank.
QByteArray photoHead(const JpegInfo& info, qint64 length)
{
    return QByteArray(kNumberRoom, ' ') + " 0 obj\n<<\n/Type /XObject\n/Subtype /Image\n/Width "
        + QByteArray::number(info.size.width()) + "\n/Height " + QByteArray::number(info.size.height())
        + (info.components == 1 ? "\n/ColorSpace /DeviceGray" : "\n/ColorSpace /DeviceRGB")
        + "\n/BitsPerComponent 8\n/Filter /DCTDecode\n/Length " + QByteArray::number(length) + "\n>>\nstream\n";
}

// The photo of the job a stand-in object names, and the object's number;
// -1 when `object` (its text, from "N 0 obj" up to the next object) is not
// a stand-in of the job.
int64_t standInPhoto(const QByteArray& object, size_t photos, int& number)
{
    const qsizetype dictEnd = object.indexOf(">>\nstream\n");
    if (dictEnd < 0 || dictEnd > 600)
        return -1;
    const QByteArray dict = object.left(dictEnd);
    if (!dict.contains("/Subtype /Image") || !dict.contains("/FlateDecode") || dict.contains("/SMask")
        || dict.contains("/Mask") || numberAfter(dict, "/BitsPerComponent") != 1
        || numberAfter(dict, "/Width") != kStandInWidth || numberAfter(dict, "/Height") != 1)
        return -1;
    const qsizetype start = dictEnd + 10;
    const qsizetype end = object.indexOf("\nendstream", start);
    if (end < 0)
        return -1;
    const int64_t photo = numberOf(inflateSmall(object.mid(start, end - start)));
    if (photo < 0 || photo >= static_cast<int64_t>(photos))
        return -1;
    // The object's number, as its text begins: "N 0 obj".
    qsizetype digits = 0;
    while (digits < object.size() && object[digits] >= '0' && object[digits] <= '9')
        ++digits;
    if (digits == 0 || digits > kNumberRoom || !object.mid(digits).startsWith(" 0 obj"))
        return -1;
    number = object.left(digits).toInt();
    return number > 0 ? photo : -1;
}

} // namespace

JpegInfo jpegInfo(const QByteArray& bytes)
{
    JpegInfo info;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    if (n < 4 || b[0] != 0xFF || b[1] != 0xD8)
        return info;
    qsizetype i = 2;
    // Whether an APP1 segment (where EXIF, and so an orientation, lives)
    // comes before the frame.
    bool app1 = false;
    while (i + 4 <= n) {
        if (b[i] != 0xFF)
            return info;
        const unsigned char marker = b[i + 1];
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        const qsizetype length = (b[i + 2] << 8) | b[i + 3];
        if (length < 2 || i + 2 + length > n)
            return info;
        if (marker == 0xE1)
            app1 = true;
        if (marker == 0xE0 && length >= 14 && std::equal(b + i + 4, b + i + 9, "JFIF")) {
            info.densityUnit = b[i + 11];
            info.xDensity = (b[i + 12] << 8) | b[i + 13];
            info.yDensity = (b[i + 14] << 8) | b[i + 15];
        }
        // Baseline, extended and progressive Huffman frames of 8 bits.
        if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
            if (length < 8 || b[i + 4] != 8)
                return info;
            const int height = (b[i + 5] << 8) | b[i + 6];
            const int width = (b[i + 7] << 8) | b[i + 8];
            info.size = QSize(width, height);
            info.components = b[i + 9];
            i += 2 + length;
            break;
        }
        // Any other frame (lossless, arithmetic, hierarchical): not taken.
        if (marker >= 0xC3 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return info;
        if (marker == 0xDA)
            return info;
        i += 2 + length;
    }
    if (!info.isValid())
        return JpegInfo();
    // The segments between the frame and the scan, where an APP1 may be too.
    while (!app1 && i + 4 <= n && b[i] == 0xFF) {
        const unsigned char marker = b[i + 1];
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9)
            break;
        app1 = marker == 0xE1;
        i += 2 + ((b[i + 2] << 8) | b[i + 3]);
    }
    // A file its EXIF orientation turns shows otherwise than its pixels.
    // Without an APP1 segment before its scan (or where the segments cannot
    // be followed to it) the reader has none to read.
    if (!app1 && i + 4 <= n && b[i] == 0xFF && b[i + 1] == 0xDA)
        return info;
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    if (reader.transformation() != QImageIOHandler::TransformationNone)
        return JpegInfo();
    return info;
}

bool paintsPdf(const QPainter* painter)
{
    return gdi::PdfPages::paintsPdf(painter);
}

PicturePtr originalOnly(const QByteArray& jpeg, const JpegInfo& info)
{
    if (!info.isValid())
        return nullptr;
    // The resolution the JPEG reader gives the decoded pixels.
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::white);
    double dpmX = image.dotsPerMeterX(), dpmY = image.dotsPerMeterY();
    if (info.densityUnit == 1 && info.xDensity > 0 && info.yDensity > 0) {
        dpmX = int(100. * info.xDensity / 2.54);
        dpmY = int(100. * info.yDensity / 2.54);
    } else if (info.densityUnit == 2 && info.xDensity > 0 && info.yDensity > 0) {
        dpmX = int(100. * info.xDensity);
        dpmY = int(100. * info.yDensity);
    }
    // One pixel as large on paper as the file's pixels are together.
    auto picture = makePicture(image, dpmX * 0.0254 / info.size.width(), dpmY * 0.0254 / info.size.height());
    if (picture) {
        picture->setOriginalJpeg(jpeg);
        picture->setOnlyOriginal(true);
    }
    return picture;
}

bool worthKeeping(qint64 fileBytes, QSize pixels, QSize drawn)
{
    if (!drawn.isValid() || drawn.isEmpty() || fileBytes <= 0 || !pixels.isValid())
        return false;
    if (fileBytes <= static_cast<qint64>(drawn.width()) * drawn.height())
        return true;
    const auto quarter = [](int side) { return (side + 3) / 4; };
    return quarter(pixels.width()) < drawn.width() || quarter(pixels.height()) < drawn.height();
}

bool drawOriginal(QPainter& painter, const clsStdPicture& picture, const QRectF& dest)
{
    const QByteArray& jpeg = picture.originalJpeg();
    if (jpeg.isEmpty() || !isPdfPainter(painter))
        return false;
    // The plain page writer takes the file as an image object of its own at
    // once; a picture drawn again in the job draws that object again.
    if (gdi::PdfPages* pages = gdi::PdfPages::of(&painter)) {
        clsStdPicture::PdfStandIn& drawn = picture.pdfStandIn();
        int object = drawn.job == pages->serial() ? pages->jpegObjectOf(&picture) : 0;
        if (object == 0) {
            const JpegInfo info = jpegInfo(jpeg);
            if (!info.isValid())
                return false;
            object = pages->addJpeg(jpeg, info.size, info.components, &picture);
            if (object == 0)
                return false;
            drawn = {pages->serial(), QImage()};
        }
        pages->drawImageObject(painter, object, dest);
        return true;
    }
    QImage standIn;
    {
        QMutexLocker lock(&g_mutex);
        Job& job = g_jobs[painter.device()];
        // A writer at the place in memory of one whose job ended begins
        // a job of its own.
        if (job.embedded) {
            closeFile(job);
            job = Job();
        }
        if (job.number == 0)
            job.number = ++g_lastJob;
        clsStdPicture::PdfStandIn& drawn = picture.pdfStandIn();
        if (drawn.job == job.number) {
            standIn = drawn.image;
        } else if (job.broken) {
            return false;
        } else {
            const JpegInfo info = jpegInfo(jpeg);
            if (!info.isValid())
                return false;
            if (job.fd < 0) {
                job.fd = openJobFile(painter.device(), job.path, job.keptOnDisk);
                if (job.fd < 0)
                    return false;
                if (!writeAll(job.fd, QByteArray(kHeaderRoom, ' '))) {
                    closeFile(job);
                    job.broken = true;
                    return false;
                }
                job.size = kHeaderRoom;
            }
            // The photo's object goes into the job's file at once, whole:
            // its bytes are never copied again.
            const QByteArray head = photoHead(info, jpeg.size());
            if (!writeAll(job.fd, {head, jpeg, kObjectTail})) {
                // A file cut on the way is no use to the job.
                closeFile(job);
                job.broken = true;
                return false;
            }
            standIn = standInFor(static_cast<uint32_t>(job.originals.size()));
            job.originals.push_back({job.size, jpeg.size(), info});
            job.size += head.size() + jpeg.size() + kObjectTail.size();
            writeBehind(job);
            drawn = {job.number, standIn};
        }
    }
    painter.save();
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.drawImage(dest, standIn);
    painter.restore();
    return true;
}

void forget(QPaintDevice* device)
{
    QMutexLocker lock(&g_mutex);
    const auto found = g_jobs.find(device);
    if (found == g_jobs.end())
        return;
    closeFile(found->second);
    g_jobs.erase(found);
}

bool embedInto(QPaintDevice* device, const QString& path, QString& error)
{
    Job job;
    {
        QMutexLocker lock(&g_mutex);
        const auto found = g_jobs.find(device);
        if (found == g_jobs.end() || found->second.embedded)
            return true;
        job = std::move(found->second);
        g_jobs.erase(found);
    }
    if (job.originals.empty() || job.fd < 0) {
        const bool whole = job.originals.empty();
        closeFile(job);
        if (!whole)
            error = modL10::getLocalizedString(QStringLiteral("the photos could not be kept for the job"));
        return whole;
    }
    // On any failure below the job's file goes, and the pages' file stays
    // as it was.
    const auto fail = [&](const QString& why) {
        error = modL10::getLocalizedString(why);
        closeFile(job);
        return false;
    };
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return fail(in.errorString());
    const qint64 size = in.size();
    // The xref table the file ends with places every object.
    QByteArray tail;
    const qint64 tailStart = std::max<qint64>(0, size - 1024);
    if (!readAll(in, tailStart, size - tailStart, tail))
        return fail(in.errorString());
    const qsizetype startxref = tail.lastIndexOf("startxref");
    const qint64 xrefOffset = startxref >= 0 ? numberAfter(tail.mid(startxref), "startxref") : -1;
    if (xrefOffset <= 0 || xrefOffset >= size)
        return fail(QStringLiteral("the PDF has no cross-reference table"));
    // One section: "xref\n0 N\n" then N entries of 20 bytes, then the
    // trailer. The entries are read a block at a time, never whole: a job
    // of many pages has many objects.
    QByteArray head;
    if (!readAll(in, xrefOffset, std::min<qint64>(64, size - xrefOffset), head) || !head.startsWith("xref\n"))
        return fail(QStringLiteral("the PDF's cross-reference table cannot be read"));
    const qsizetype headerEnd = head.indexOf('\n', 5);
    const QList<QByteArray> counts = head.mid(5, headerEnd - 5).trimmed().split(' ');
    const int first = headerEnd > 0 && counts.size() == 2 ? counts[0].toInt() : -1;
    const int count = headerEnd > 0 && counts.size() == 2 ? counts[1].toInt() : -1;
    const qint64 entriesAt = xrefOffset + headerEnd + 1;
    if (first != 0 || count <= 0 || entriesAt + qint64(count) * kEntryBytes > size)
        return fail(QStringLiteral("the PDF's cross-reference table is not one section"));
    const qint64 trailerAt = entriesAt + qint64(count) * kEntryBytes;
    QByteArray trailer;
    if (!readAll(in, trailerAt, size - trailerAt, trailer))
        return fail(in.errorString());
    const qsizetype trailerXref = trailer.lastIndexOf("startxref");
    const qsizetype sizeAt = trailer.indexOf("/Size");
    if (trailerXref < 0 || sizeAt < 0 || sizeAt > trailerXref || numberAfter(trailer, "/Size") != count)
        return fail(QStringLiteral("the PDF's trailer cannot be read"));
    // Where each object in use begins, in the order of the file.
    const auto inUse = [](QByteArrayView line) { return line[17] == 'n'; };
    const auto offsetOf = [](QByteArrayView line) { return line.first(10).toLongLong(); };
    QByteArray block;
    std::vector<qint64> offsets;
    if (!forEachEntry(in, entriesAt, count, block, [&](int number, QByteArrayView line) {
            if (number > 0 && inUse(line))
                offsets.push_back(offsetOf(line));
        }))
        return fail(in.errorString());
    std::sort(offsets.begin(), offsets.end());
    if (offsets.empty() || offsets.front() <= 0 || offsets.back() >= xrefOffset)
        return fail(QStringLiteral("the PDF's objects cannot be placed"));

    // The pages' header goes into the room kept for it.
    QByteArray header;
    if (!readAll(in, 0, offsets.front(), header) || !header.startsWith("%PDF-") || header.size() >= kHeaderRoom)
        return fail(QStringLiteral("the PDF's header cannot be read"));
    header += QByteArray(kHeaderRoom - 1 - header.size(), ' ') + '\n';
    if (!pwriteAll(job.fd, 0, header))
        return fail(QStringLiteral("the PDF could not be written"));

    // The pages' objects follow the photos, all but the stand-ins, which
    // the photos' objects take the numbers of. An object's new place is its
    // old one moved by where the pages begin and the stand-ins before it.
    struct Shift {
        qint64 at;
        qint64 after;
    };
    const qint64 moved = job.size - offsets.front();
    std::vector<Shift> shifts;
    qint64 shift = moved;
    QByteArray buffer;
    QByteArray object;
    qint64 runFrom = offsets.front();
    // Photos a second stand-in names go in again after the pages.
    std::vector<std::pair<int, size_t>> again;
    for (size_t k = 0; k < offsets.size(); ++k) {
        const qint64 from = offsets[k];
        const qint64 to = k + 1 < offsets.size() ? offsets[k + 1] : xrefOffset;
        // Only a small object can be a stand-in.
        if (to - from >= 1024)
            continue;
        if (!readAll(in, from, to - from, object))
            return fail(in.errorString());
        int number = 0;
        const int64_t photo = standInPhoto(object, job.originals.size(), number);
        if (photo < 0)
            continue;
        if (!copyRange(in, runFrom, from - runFrom, job.fd, buffer))
            return fail(QStringLiteral("the PDF could not be written"));
        runFrom = to;
        shift -= to - from;
        shifts.push_back({from, shift});
        Original& original = job.originals[static_cast<size_t>(photo)];
        if (original.number == 0)
            original.number = number;
        else
            again.emplace_back(number, static_cast<size_t>(photo));
    }
    if (!copyRange(in, runFrom, xrefOffset - runFrom, job.fd, buffer))
        return fail(QStringLiteral("the PDF could not be written"));
    qint64 end = xrefOffset + shift;
    // Each photo's object gets its number; one the pages never named gets
    // a number after theirs.
    int extra = count;
    std::vector<std::pair<int, qint64>> placed;
    for (Original& original : job.originals) {
        if (original.number == 0)
            original.number = extra++;
        const QByteArray number = QByteArray::number(original.number);
        if (!pwriteAll(job.fd, original.offset + kNumberRoom - number.size(), number))
            return fail(QStringLiteral("the PDF could not be written"));
        placed.emplace_back(original.number, original.offset + kNumberRoom - number.size());
    }
    for (const auto& [number, photo] : again) {
        const Original& original = job.originals[photo];
        QByteArray bytes;
        const QByteArray text = QByteArray::number(number);
        const QByteArray objectHead = photoHead(original.info, original.length).mid(kNumberRoom);
        const qint64 headAt = original.offset + kNumberRoom + objectHead.size();
        if (!preadAll(job.fd, headAt, original.length, bytes)
            || !writeAll(job.fd, {text, objectHead, bytes, kObjectTail}))
            return fail(QStringLiteral("the PDF could not be written"));
        placed.emplace_back(number, end);
        end += text.size() + objectHead.size() + bytes.size() + kObjectTail.size();
    }
    std::sort(placed.begin(), placed.end());
    const auto movedTo = [&](qint64 offset) {
        const auto after = std::lower_bound(shifts.begin(), shifts.end(), offset,
                                            [](const Shift& s, qint64 at) { return s.at < at; });
        return offset + (after == shifts.begin() ? moved : std::prev(after)->after);
    };
    QByteArray table = "xref\n0 " + QByteArray::number(extra) + "\n";
    bool written = writeAll(job.fd, table);
    table.truncate(0);
    table.reserve(4096 * kEntryBytes);
    const auto entry = [](qint64 offset) { return QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n"; };
    const auto flushSome = [&] {
        if (table.size() >= 4000 * kEntryBytes) {
            written = written && writeAll(job.fd, table);
            table.truncate(0);
        }
    };
    auto nextPlaced = placed.begin();
    const bool read = written && forEachEntry(in, entriesAt, count, block, [&](int number, QByteArrayView line) {
        while (nextPlaced != placed.end() && nextPlaced->first < number)
            ++nextPlaced;
        if (nextPlaced != placed.end() && nextPlaced->first == number)
            table += entry(nextPlaced->second);
        else if (number == 0 || !inUse(line))
            table += "0000000000 65535 f \n";
        else
            table += entry(movedTo(offsetOf(line)));
        flushSome();
    });
    for (; nextPlaced != placed.end(); ++nextPlaced)
        if (nextPlaced->first >= count) {
            table += entry(nextPlaced->second);
            flushSome();
        }
    const QByteArray countText = QByteArray::number(count);
    const qsizetype sizeEnd = trailer.indexOf(countText, sizeAt + 5) + countText.size();
    table += trailer.left(sizeAt) + "/Size " + QByteArray::number(extra) + trailer.mid(sizeEnd, trailerXref - sizeEnd);
    table += "startxref\n" + QByteArray::number(end) + "\n%%EOF\n";
    if (!read || !written || !writeAll(job.fd, table))
        return fail(QStringLiteral("the PDF could not be written"));
    // The whole file takes the pages' place in one step; the job's own lock
    // stays on it until the job is forgotten.
    if (std::rename(QFile::encodeName(job.path).constData(), QFile::encodeName(path).constData()) != 0)
        return fail(QString::fromLocal8Bit(std::strerror(errno)));
    job.path = path;
    job.embedded = true;
    QMutexLocker lock(&g_mutex);
    Job& kept = g_jobs[device];
    closeFile(kept);
    kept = std::move(job);
    return true;
}

} // namespace modPdfOriginalJpegs
