#include "graphics/modPdfOriginalJpegs.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMutex>
#include <QPaintEngine>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <map>

#include <unistd.h>
#include <memory>
#include <vector>

namespace modPdfOriginalJpegs {

namespace {

// A stand-in is an 8 x 1 picture drawn without loss (the PDF keeps its
// pixels as they are): four pixels of a fixed mark, then the photo's
// number in the job.
constexpr int kStandInWidth = 8;
constexpr unsigned char kMark[12] = {'Q', 'l', 'y', 'J', 'p', 'e', 'g', 0x00, 0xA5, 0x5A, 0xC3, 0x3C};

struct Original {
    qint64 offset = 0;
    qint64 length = 0;
    JpegInfo info;
};

struct Job {
    // Unique among the jobs of the process: a picture's stand-in names the
    // job it was drawn for (clsStdPicture::pdfStandIn), so a job holds
    // nothing for each picture it drew.
    uint64_t number = 0;
    // The photos' bytes, one after another, as they were first drawn.
    std::unique_ptr<QTemporaryFile> bytes;
    std::vector<Original> originals;
};

QMutex g_mutex;
std::map<const QPaintDevice*, Job> g_jobs;
uint64_t g_lastJob = 0;

QImage standInFor(uint32_t number)
{
    QImage image(kStandInWidth, 1, QImage::Format_RGB32);
    unsigned char bytes[kStandInWidth * 3] = {};
    std::copy(std::begin(kMark), std::end(kMark), bytes);
    for (int i = 0; i < 4; ++i)
        bytes[12 + i] = static_cast<unsigned char>(number >> (24 - 8 * i));
    for (int i = 0; i < 4; ++i)
        bytes[16 + i] = static_cast<unsigned char>(~(number >> (24 - 8 * i)));
    bytes[20] = 0x51;
    bytes[21] = 0x4A;
    bytes[22] = 0x50;
    bytes[23] = 0x47;
    for (int x = 0; x < kStandInWidth; ++x)
        image.setPixel(x, 0, qRgb(bytes[x * 3], bytes[x * 3 + 1], bytes[x * 3 + 2]));
    return image;
}

// The photo number a stand-in's raw RGB pixels name; -1 when they are not
// a stand-in's.
int64_t numberOf(const QByteArray& pixels)
{
    if (pixels.size() != kStandInWidth * 3)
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
    sized[3] = static_cast<char>(kStandInWidth * 3);
    return qUncompress(sized + stream);
}

bool isPdfPainter(const QPainter& painter) { return paintsPdf(&painter); }

bool readAll(QFile& in, qint64 from, qint64 length, QByteArray& out)
{
    out.resize(length);
    return in.seek(from) && in.read(out.data(), length) == length;
}

// Copies `length` bytes of `in` from `from` on to the end of `out`: by the
// kernel, file to file, where it can; otherwise (or for what it left)
// through `buffer`, one block at a time, so the copy of a large file takes
// the memory of one block, the same for every block.
bool copyRange(QFile& in, qint64 from, qint64 length, QFileDevice& out, QByteArray& buffer)
{
    if (length > 0 && out.flush() && in.handle() >= 0 && out.handle() >= 0) {
        loff_t at = from;
        while (length > 0) {
            const ssize_t copied = ::copy_file_range(in.handle(), &at, out.handle(), nullptr,
                                                     static_cast<size_t>(length), 0);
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
        if (read <= 0 || out.write(buffer.constData(), read) != read)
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

// What one object is replaced by when it is a stand-in: the text before
// the photo's bytes (from "N 0 obj" on) and the photo. `object` is the
// object's text, from "N 0 obj" up to the next object. No photo when it is
// not a stand-in (or names no photo of the job).
struct Replacement {
    QByteArray head;
    const Original* photo = nullptr;
};

constexpr QByteArrayView kReplacementTail = "\nendstream\nendobj\n";

Replacement replacementOf(const QByteArray& object, const std::vector<Original>& originals)
{
    const qsizetype dictEnd = object.indexOf(">>\nstream\n");
    if (dictEnd < 0 || dictEnd > 600)
        return {};
    const QByteArray dict = object.left(dictEnd);
    if (!dict.contains("/Subtype /Image") || !dict.contains("/FlateDecode") || dict.contains("/SMask")
        || dict.contains("/Mask") || numberAfter(dict, "/Width") != kStandInWidth || numberAfter(dict, "/Height") != 1)
        return {};
    const qsizetype start = dictEnd + 10;
    const qsizetype end = object.indexOf("\nendstream", start);
    if (end < 0)
        return {};
    const int64_t photo = numberOf(inflateSmall(object.mid(start, end - start)));
    if (photo < 0 || photo >= static_cast<int64_t>(originals.size()))
        return {};
    // The object's number, as its text begins: "N 0 obj".
    qsizetype digits = 0;
    while (digits < object.size() && object[digits] >= '0' && object[digits] <= '9')
        ++digits;
    if (digits == 0 || !object.mid(digits).startsWith(" 0 obj"))
        return {};
    const QByteArray number = object.left(digits);
    const Original& original = originals[static_cast<size_t>(photo)];
    Replacement r;
    r.head = number + " 0 obj\n<<\n/Type /XObject\n/Subtype /Image\n/Width "
        + QByteArray::number(original.info.size.width()) + "\n/Height " + QByteArray::number(original.info.size.height())
        + (original.info.components == 1 ? "\n/ColorSpace /DeviceGray" : "\n/ColorSpace /DeviceRGB")
        + "\n/BitsPerComponent 8\n/Filter /DCTDecode\n/Length " + QByteArray::number(original.length)
        + "\n>>\nstream\n";
    r.photo = &original;
    return r;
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
    const QPaintEngine* engine = painter ? painter->paintEngine() : nullptr;
    return engine && engine->type() == QPaintEngine::Pdf && painter->device();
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
    QImage standIn;
    {
        QMutexLocker lock(&g_mutex);
        Job& job = g_jobs[painter.device()];
        if (job.number == 0)
            job.number = ++g_lastJob;
        clsStdPicture::PdfStandIn& drawn = picture.pdfStandIn();
        if (drawn.job == job.number) {
            standIn = drawn.image;
        } else {
            const JpegInfo info = jpegInfo(jpeg);
            if (!info.isValid())
                return false;
            if (!job.bytes) {
                job.bytes = std::make_unique<QTemporaryFile>();
                if (!job.bytes->open()) {
                    job.bytes.reset();
                    return false;
                }
            }
            const qint64 offset = job.bytes->size();
            if (!job.bytes->seek(offset) || job.bytes->write(jpeg) != jpeg.size())
                return false;
            standIn = standInFor(static_cast<uint32_t>(job.originals.size()));
            job.originals.push_back({offset, jpeg.size(), info});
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
    g_jobs.erase(device);
}

bool embedInto(QPaintDevice* device, const QString& path, QString& error)
{
    Job job;
    {
        QMutexLocker lock(&g_mutex);
        const auto found = g_jobs.find(device);
        if (found == g_jobs.end())
            return true;
        job = std::move(found->second);
        g_jobs.erase(found);
    }
    if (job.originals.empty())
        return true;
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly) || !job.bytes || !job.bytes->flush()) {
        error = in.errorString();
        return false;
    }
    const qint64 size = in.size();
    // The xref table the file ends with places every object.
    QByteArray tail;
    const qint64 tailStart = std::max<qint64>(0, size - 1024);
    if (!readAll(in, tailStart, size - tailStart, tail)) {
        error = in.errorString();
        return false;
    }
    const qsizetype startxref = tail.lastIndexOf("startxref");
    const qint64 xrefOffset = startxref >= 0 ? numberAfter(tail.mid(startxref), "startxref") : -1;
    if (xrefOffset <= 0 || xrefOffset >= size) {
        error = QStringLiteral("the PDF has no cross-reference table");
        return false;
    }
    // One section: "xref\n0 N\n" then N entries of 20 bytes, then the
    // trailer. The entries are read a block at a time, never whole: a job
    // of many pages has many objects.
    QByteArray head;
    if (!readAll(in, xrefOffset, std::min<qint64>(64, size - xrefOffset), head) || !head.startsWith("xref\n")) {
        error = QStringLiteral("the PDF's cross-reference table cannot be read");
        return false;
    }
    const qsizetype headerEnd = head.indexOf('\n', 5);
    const QList<QByteArray> counts = head.mid(5, headerEnd - 5).trimmed().split(' ');
    const int first = headerEnd > 0 && counts.size() == 2 ? counts[0].toInt() : -1;
    const int count = headerEnd > 0 && counts.size() == 2 ? counts[1].toInt() : -1;
    const qint64 entriesAt = xrefOffset + headerEnd + 1;
    if (first != 0 || count <= 0 || entriesAt + qint64(count) * kEntryBytes > size) {
        error = QStringLiteral("the PDF's cross-reference table is not one section");
        return false;
    }
    const qint64 trailerAt = entriesAt + qint64(count) * kEntryBytes;
    QByteArray trailer;
    if (!readAll(in, trailerAt, size - trailerAt, trailer)) {
        error = in.errorString();
        return false;
    }
    const qsizetype trailerXref = trailer.lastIndexOf("startxref");
    if (trailerXref < 0) {
        error = QStringLiteral("the PDF's trailer cannot be read");
        return false;
    }
    // Where each object in use begins, in the order of the file.
    const auto inUse = [](QByteArrayView line) { return line[17] == 'n'; };
    const auto offsetOf = [](QByteArrayView line) { return line.first(10).toLongLong(); };
    QByteArray block;
    std::vector<qint64> offsets;
    if (!forEachEntry(in, entriesAt, count, block, [&](int number, QByteArrayView line) {
            if (number > 0 && inUse(line))
                offsets.push_back(offsetOf(line));
        })) {
        error = in.errorString();
        return false;
    }
    std::sort(offsets.begin(), offsets.end());
    if (offsets.empty() || offsets.front() <= 0 || offsets.back() >= xrefOffset) {
        error = QStringLiteral("the PDF's objects cannot be placed");
        return false;
    }

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        error = out.errorString();
        return false;
    }
    // Each stand-in replaced, by where it began, and how much longer the
    // file is from its end on: an object's new place is its old one moved
    // by what the stand-ins before it added.
    struct Shift {
        qint64 at;
        qint64 after;
    };
    std::vector<Shift> shifts;
    qint64 shift = 0;
    QByteArray buffer;
    bool failed = !copyRange(in, 0, offsets.front(), out, buffer);
    QByteArray object;
    for (size_t k = 0; k < offsets.size() && !failed; ++k) {
        const qint64 from = offsets[k];
        const qint64 to = k + 1 < offsets.size() ? offsets[k + 1] : xrefOffset;
        // Only a small object can be a stand-in: larger ones are copied
        // without being read whole.
        Replacement replacement;
        if (to - from < 1024) {
            failed = !readAll(in, from, to - from, object);
            if (!failed)
                replacement = replacementOf(object, job.originals);
        }
        if (failed)
            break;
        if (replacement.photo) {
            failed = out.write(replacement.head) != replacement.head.size()
                || !copyRange(*job.bytes, replacement.photo->offset, replacement.photo->length, out, buffer)
                || out.write(kReplacementTail.data(), kReplacementTail.size()) != kReplacementTail.size();
            shift += replacement.head.size() + replacement.photo->length + kReplacementTail.size() - (to - from);
            shifts.push_back({from, shift});
        } else {
            failed = !copyRange(in, from, to - from, out, buffer);
        }
    }
    if (!failed) {
        // Everything before the table is there, moved by what the stand-ins
        // added (the file's position is not asked: the kernel's copies pass
        // by the device's count).
        const qint64 newXref = xrefOffset + shift;
        const auto movedTo = [&](qint64 offset) {
            const auto after = std::lower_bound(shifts.begin(), shifts.end(), offset,
                                                [](const Shift& s, qint64 at) { return s.at < at; });
            return offset + (after == shifts.begin() ? 0 : std::prev(after)->after);
        };
        QByteArray table = "xref\n0 " + QByteArray::number(count) + "\n";
        bool written = out.write(table) == table.size();
        table.truncate(0);
        table.reserve(4096 * kEntryBytes);
        const bool read = written && forEachEntry(in, entriesAt, count, block, [&](int number, QByteArrayView line) {
            if (number == 0 || !inUse(line))
                table += "0000000000 65535 f \n";
            else
                table += QByteArray::number(movedTo(offsetOf(line))).rightJustified(10, '0') + " 00000 n \n";
            if (table.size() >= 4000 * kEntryBytes) {
                written = written && out.write(table) == table.size();
                table.truncate(0);
            }
        });
        table += trailer.left(trailerXref);
        table += "startxref\n" + QByteArray::number(newXref) + "\n%%EOF\n";
        failed = !read || !written || out.write(table) != table.size();
    }
    if (failed) {
        out.cancelWriting();
        error = out.errorString().isEmpty() ? QStringLiteral("the PDF could not be copied") : out.errorString();
        return false;
    }
    if (!out.commit()) {
        error = out.errorString();
        return false;
    }
    return true;
}

} // namespace modPdfOriginalJpegs
