#include "graphics/modPdfOriginalJpegs.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QPaintEngine>
#include <QPainter>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <map>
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
    // The photos' bytes, one after another, as they were first drawn.
    std::unique_ptr<QTemporaryFile> bytes;
    std::vector<Original> originals;
    // The stand-in of each picture drawn, by the picture's handle.
    QHash<int32_t, QImage> standIns;
};

QMutex g_mutex;
std::map<const QPaintDevice*, Job> g_jobs;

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

// One object of the PDF as the xref table places it.
struct Entry {
    int number = 0;
    qint64 offset = 0;
};

bool readAll(QFile& in, qint64 from, qint64 length, QByteArray& out)
{
    out.resize(length);
    return in.seek(from) && in.read(out.data(), length) == length;
}

bool copyRange(QFile& in, qint64 from, qint64 length, QIODevice& out)
{
    if (!in.seek(from))
        return false;
    QByteArray chunk;
    while (length > 0) {
        chunk = in.read(std::min<qint64>(length, 1 << 20));
        if (chunk.isEmpty() || out.write(chunk) != chunk.size())
            return false;
        length -= chunk.size();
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

// The replacement of one object when it is a stand-in: `object` is the
// object's text, from "N 0 obj" up to the next object. Empty when it is
// not a stand-in (or names no photo of the job).
QByteArray replacementOf(const QByteArray& object, int number, QFile& bytes, const std::vector<Original>& originals,
                         bool& failed)
{
    const qsizetype dictEnd = object.indexOf(">>\nstream\n");
    if (dictEnd < 0 || dictEnd > 600)
        return QByteArray();
    const QByteArray dict = object.left(dictEnd);
    if (!dict.contains("/Subtype /Image") || !dict.contains("/FlateDecode") || dict.contains("/SMask")
        || dict.contains("/Mask") || numberAfter(dict, "/Width") != kStandInWidth || numberAfter(dict, "/Height") != 1)
        return QByteArray();
    const qsizetype start = dictEnd + 10;
    const qsizetype end = object.indexOf("\nendstream", start);
    if (end < 0)
        return QByteArray();
    const int64_t photo = numberOf(inflateSmall(object.mid(start, end - start)));
    if (photo < 0 || photo >= static_cast<int64_t>(originals.size()))
        return QByteArray();
    const Original& original = originals[static_cast<size_t>(photo)];
    QByteArray jpeg;
    if (!readAll(bytes, original.offset, original.length, jpeg)) {
        failed = true;
        return QByteArray();
    }
    QByteArray text = QByteArray::number(number) + " 0 obj\n<<\n/Type /XObject\n/Subtype /Image\n/Width "
        + QByteArray::number(original.info.size.width()) + "\n/Height " + QByteArray::number(original.info.size.height())
        + (original.info.components == 1 ? "\n/ColorSpace /DeviceGray" : "\n/ColorSpace /DeviceRGB")
        + "\n/BitsPerComponent 8\n/Filter /DCTDecode\n/Length " + QByteArray::number(jpeg.size())
        + "\n>>\nstream\n";
    text += jpeg;
    text += "\nendstream\nendobj\n";
    return text;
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
    // A file its EXIF orientation turns shows otherwise than its pixels.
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
        const auto found = job.standIns.constFind(picture.handle());
        if (found != job.standIns.constEnd()) {
            standIn = *found;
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
            job.standIns.insert(picture.handle(), standIn);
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
    QByteArray xref;
    if (!readAll(in, xrefOffset, size - xrefOffset, xref) || !xref.startsWith("xref\n")) {
        error = QStringLiteral("the PDF's cross-reference table cannot be read");
        return false;
    }
    // One section: "xref\n0 N\n" then N entries of 20 bytes.
    const qsizetype headerEnd = xref.indexOf('\n', 5);
    const QList<QByteArray> counts = xref.mid(5, headerEnd - 5).trimmed().split(' ');
    const int first = counts.size() == 2 ? counts[0].toInt() : -1;
    const int count = counts.size() == 2 ? counts[1].toInt() : -1;
    const qsizetype entriesAt = headerEnd + 1;
    if (first != 0 || count <= 0 || entriesAt + qsizetype(count) * 20 > xref.size()) {
        error = QStringLiteral("the PDF's cross-reference table is not one section");
        return false;
    }
    const QByteArray trailer = xref.mid(entriesAt + qsizetype(count) * 20);
    const qsizetype trailerXref = trailer.lastIndexOf("startxref");
    if (trailerXref < 0) {
        error = QStringLiteral("the PDF's trailer cannot be read");
        return false;
    }
    std::vector<Entry> entries;
    entries.reserve(static_cast<size_t>(count));
    for (int i = 1; i < count; ++i) {
        const QByteArray line = xref.mid(entriesAt + qsizetype(i) * 20, 20);
        if (line.size() < 18 || line[17] != 'n')
            continue;
        entries.push_back({i, line.left(10).toLongLong()});
    }
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.offset < b.offset; });
    if (entries.empty() || entries.front().offset <= 0 || entries.back().offset >= xrefOffset) {
        error = QStringLiteral("the PDF's objects cannot be placed");
        return false;
    }

    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly)) {
        error = out.errorString();
        return false;
    }
    std::vector<qint64> newOffsets(static_cast<size_t>(count), -1);
    bool failed = !copyRange(in, 0, entries.front().offset, out);
    size_t replaced = 0;
    QByteArray object;
    for (size_t k = 0; k < entries.size() && !failed; ++k) {
        const qint64 from = entries[k].offset;
        const qint64 to = k + 1 < entries.size() ? entries[k + 1].offset : xrefOffset;
        newOffsets[static_cast<size_t>(entries[k].number)] = out.pos();
        // Only a small object can be a stand-in: larger ones are copied
        // without being read whole.
        QByteArray replacement;
        if (to - from < 1024) {
            failed = !readAll(in, from, to - from, object);
            if (!failed)
                replacement = replacementOf(object, entries[k].number, *job.bytes, job.originals, failed);
        }
        if (failed)
            break;
        if (!replacement.isEmpty()) {
            ++replaced;
            failed = out.write(replacement) != replacement.size();
        } else {
            failed = !copyRange(in, from, to - from, out);
        }
    }
    if (!failed) {
        const qint64 newXref = out.pos();
        QByteArray table = "xref\n0 " + QByteArray::number(count) + "\n0000000000 65535 f \n";
        for (int i = 1; i < count; ++i) {
            const qint64 at = newOffsets[static_cast<size_t>(i)];
            table += at >= 0 ? QByteArray::number(at).rightJustified(10, '0') + " 00000 n \n"
                             : QByteArray("0000000000 65535 f \n");
        }
        table += trailer.left(trailerXref);
        table += "startxref\n" + QByteArray::number(newXref) + "\n%%EOF\n";
        failed = out.write(table) != table.size();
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
