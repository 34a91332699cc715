/*
 * Writes a PDF file page by page from what a QPainter draws. PdfPages is the paint device; its
 * engine, PdfPagesEngine, keeps the painter's state from updateState, turns drawing calls into PDF
 * operators in m_content, and writes a page's content and resources when the page ends. Objects
 * get their numbers from m_offsets, which also holds each one's place in the file for the
 * cross-reference table. Pictures go into the file as they are first drawn, fonts only in
 * finish(), when the glyphs used are known. Glyph runs and ready image objects pass through
 * QPainter as pending values, so the painter's state is still brought up to date before they are
 * drawn.
 */
#include "platform/gdi/gdiPdfPages.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QImageWriter>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPixmap>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <libdeflate.h>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>
#include <sys/uio.h>
#include <unistd.h>
#include <vector>
#include <zlib.h>

namespace gdi {

namespace {

// Numbers as PDF writes them: up to six decimals, no trailing zeros.
constexpr double kPlaces = 1e6;

// Rounds just as put() does, so a caller can keep track of the value that really stands in the
// file.
double rounded(double v)
{
    return std::isfinite(v) ? std::round(v * kPlaces) / kPlaces : 0.0;
}

// Writes neither an exponent nor a locale's decimal sign, which PDF would not read. -0.25 is
// scaled to -250000, its fraction shortened to 25 with two places, and comes out as "-0.25".
void put(QByteArray& out, double v)
{
    if (!std::isfinite(v))
        v = 0;
    long long scaled = std::llround(v * kPlaces);
    // Written backwards into a buffer, then appended at once.
    char buffer[40];
    // Forty bytes are ample: a 64-bit value scaled by a million has at most 13 digits before the
    // point, and six decimals, the point and a sign follow.
    char* end = buffer + sizeof buffer;
    char* at = end;
    const bool negative = scaled < 0;
    if (negative)
        scaled = -scaled;
    int fraction = int(scaled % 1000000);
    long long whole = scaled / 1000000;
    if (fraction != 0) {
        int places = 6;
        // The number of places falls with each zero dropped, so zeros after the point are kept:
        // .050000 becomes 5 with two places, written "05".
        while (fraction % 10 == 0) {
            fraction /= 10;
            --places;
        }
        for (int i = 0; i < places; ++i) {
            *--at = char('0' + fraction % 10);
            fraction /= 10;
        }
        *--at = '.';
    }
    // Runs at least once, so 0.5 gets its zero before the point.
    do {
        *--at = char('0' + whole % 10);
        whole /= 10;
    } while (whole > 0);
    if (negative)
        *--at = '-';
    out.append(at, end - at);
}

void put(QByteArray& out, double a, double b)
{
    put(out, a);
    out += ' ';
    put(out, b);
}

// The six numbers in the order in which PDF's cm and Tm operators take a matrix.
void putMatrix(QByteArray& out, const QTransform& m)
{
    put(out, m.m11(), m.m12());
    out += ' ';
    put(out, m.m21(), m.m22());
    out += ' ';
    put(out, m.dx(), m.dy());
}

// Takes the low 16 bits only; a character above 0xFFFF has to be split into surrogates by the
// caller.
void putHex4(QByteArray& out, uint32_t g)
{
    static const char hex[] = "0123456789ABCDEF";
    const char d[4] = {hex[(g >> 12) & 15], hex[(g >> 8) & 15], hex[(g >> 4) & 15], hex[g & 15]};
    out.append(d, 4);
}

// The bound covers the worst case, so the data is deflated in one call. Failure gives an empty
// array.
QByteArray deflated(const QByteArray& data, int level)
{
    QByteArray out(qsizetype(compressBound(uLong(data.size()))), Qt::Uninitialized);
    uLongf size = uLongf(out.size());
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                  uLong(data.size()), level)
        != Z_OK)
        return {};
    out.truncate(qsizetype(size));
    return out;
}

// The data deflated, when that takes at most `limit` bytes (the same bytes
// deflated() gives); nothing as soon as more would be needed, so a picture
// that deflates worse than its JPEG is not deflated to the end.
std::optional<QByteArray> deflatedWithin(const QByteArray& data, int level, qsizetype limit)
{
    z_stream stream{};
    if (limit <= 0 || deflateInit(&stream, level) != Z_OK)
        return std::nullopt;
    QByteArray out(limit, Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(limit);
    // With the output limited to the room given, zlib returns Z_STREAM_END only when the whole
    // stream fitted; otherwise it stops with the buffer full.
    const int result = deflate(&stream, Z_FINISH);
    const qsizetype size = qsizetype(stream.total_out);
    // Freed before the result is looked at, so neither way out keeps zlib's state.
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        return std::nullopt;
    out.truncate(size);
    return out;
}

// A picture's pixels as an image object's streams: its colour or grey
// samples (deflated, or a JPEG), its alpha deflated (empty when opaque).
struct EncodedImage {
    QByteArray data;
    // A piece of the image's dictionary with its leading space, ready to be appended.
    QByteArray filter;
    QByteArray alpha;
    bool gray = false;
    // The size the cache of encoded pictures counts with.
    qsizetype bytes() const { return data.size() + alpha.size(); }
};

// The colour samples of rows [first, first + count) of a picture of 32-bit
// pixels, three bytes a pixel, appended to `out`.
void appendRgbRows(QByteArray& out, const QImage& pixels, int first, int count)
{
    const int w = pixels.width();
    const qsizetype at = out.size();
    // Room is made before the pointer is taken, as resizing may move the array.
    out.resize(at + qsizetype(w) * count * 3);
    char* to = out.data() + at;
    for (int y = first; y < first + count; ++y) {
        // Reads the rows as QRgb, so the picture must have been converted to a 32-bit format that
        // is not premultiplied.
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb v = row[x];
            *to++ = char(qRed(v));
            *to++ = char(qGreen(v));
            *to++ = char(qBlue(v));
        }
    }
}

// Whether a picture's colour samples are sure to deflate to more than its
// JPEG of `jpegBytes`, as a photo's do (to several times their JPEG), told
// by a sample of its rows: eight bands spread down the picture, a 256th of
// its rows each (one row at least), deflated only as far as three times
// their share of the JPEG's size. A band cut from the rows around it
// deflates to at most about two and a half times its share of the whole
// picture's deflated size (in the flat pictures, charts, screenshots,
// scans and logos measured; a flat picture deflates to a fraction of its
// JPEG, far below that), so a picture that deflates smaller than its JPEG
// passes the sample and is tried whole; only one whose detail lies on the
// sampled rows alone could go as its JPEG. A picture under a quarter of a
// megabyte of samples, or of fewer than 64 rows, is always tried whole:
// its trial is short.
bool deflatesBeyond(const QImage& pixels, qsizetype jpegBytes)
{
    constexpr qsizetype kSampledFrom = 256 * 1024;
    constexpr int kBands = 8, kShare = 256, kMargin = 3;
    const int w = pixels.width(), h = pixels.height();
    const qsizetype total = qsizetype(w) * h * 3;
    if (total < kSampledFrom || h < 64)
        return false;
    // A picture of 1024 rows gives bands of 4 rows.
    const int rows = std::max(1, h / kShare);
    QByteArray sample;
    sample.reserve(qsizetype(w) * rows * kBands * 3);
    // The bands are centred at odd sixteenths of the height: for 1024 rows at 64, 192 and so on to
    // 960. With the 64 rows asked for above, each band lies within the picture.
    for (int band = 0; band < kBands; ++band)
        appendRgbRows(sample, pixels, int(qint64(h) * (2 * band + 1) / (2 * kBands)) - rows / 2, rows);
    // Of a picture of 1024 rows the sample is 1/32, so a JPEG of 300000 bytes allows it 3 * 300000
    // / 32 = 28125 bytes. A budget that comes to zero decides nothing, and the picture is tried
    // whole.
    const auto budget = qsizetype(double(kMargin) * double(jpegBytes) * double(sample.size()) / double(total));
    return budget > 0 && !deflatedWithin(sample, Z_DEFAULT_COMPRESSION, budget);
}

EncodedImage encodeImage(const QImage& image, bool lossless)
{
    EncodedImage encoded;
    const int w = image.width(), h = image.height();
    // Pictures with a colour table count as grey only when each entry is grey and opaque;
    // otherwise they take the colour way below.
    const bool gray = image.format() == QImage::Format_Grayscale8
        || ((image.format() == QImage::Format_Mono || image.format() == QImage::Format_MonoLSB
             || image.format() == QImage::Format_Indexed8)
            && image.isGrayscale() && !image.hasAlphaChannel());
    encoded.gray = gray;
    encoded.filter = " /Filter /FlateDecode";
    // Grey pictures are deflated whether or not lossless output is asked for, and are not tried as
    // a JPEG.
    if (gray) {
        const QImage g = image.convertToFormat(QImage::Format_Grayscale8);
        QByteArray pixels;
        pixels.reserve(qsizetype(w) * h);
        // Row by row, because QImage pads its rows to four bytes and PDF expects the samples
        // without padding.
        for (int y = 0; y < h; ++y)
            pixels.append(reinterpret_cast<const char*>(g.constScanLine(y)), w);
        encoded.data = deflated(pixels, Z_DEFAULT_COMPRESSION);
        return encoded;
    }
    // Colours are taken out of premultiplied form: a PDF viewer applies the soft mask itself, and
    // premultiplied colours would be darkened twice.
    const QImage c = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.hasAlphaChannel()) {
        QByteArray alpha(qsizetype(w) * h, Qt::Uninitialized);
        // An alpha channel that turns out to be 255 everywhere gives no mask, which spares the
        // file a second stream.
        bool translucent = false;
        char* to = alpha.data();
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(c.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                *to++ = char(qAlpha(row[x]));
                translucent = translucent || qAlpha(row[x]) != 255;
            }
        }
        if (translucent)
            encoded.alpha = deflated(alpha, Z_DEFAULT_COMPRESSION);
    }
    // A picture not drawn losslessly goes as a JPEG at a high quality
    // where that is smaller, as Qt's writer has it. The JPEG is made
    // first: a photo's samples are not deflated at all, and the others
    // only as far as they stay within its size.
    if (!lossless) {
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(94);
        // JPEG has no alpha, so the colours go in alone while the alpha travels in its own stream.
        // If the writer fails, the deflated form at the end is used.
        if (writer.write(image.hasAlphaChannel() ? c.convertToFormat(QImage::Format_RGB32) : image)) {
            std::optional<QByteArray> within;
            if (!deflatesBeyond(c, jpeg.size())) {
                QByteArray pixels;
                appendRgbRows(pixels, c, 0, h);
                // The limit is the JPEG's own size, so at equal size the exact pixels win.
                within = deflatedWithin(pixels, Z_DEFAULT_COMPRESSION, jpeg.size());
            }
            if (within) {
                encoded.data = std::move(*within);
            } else {
                encoded.data = std::move(jpeg);
                encoded.filter = " /Filter /DCTDecode";
            }
            return encoded;
        }
    }
    // Reached for lossless pictures and for those no JPEG could be made of.
    QByteArray pixels;
    appendRgbRows(pixels, c, 0, h);
    encoded.data = deflated(pixels, Z_DEFAULT_COMPRESSION);
    return encoded;
}

// The streams of the pictures written last, by any file of the process,
// kept by the picture's pixels (QImage's cache key, which no other pixels
// take) and whether they go losslessly: a picture printed again (the card
// of the same photo in the next job, a logo on every job) is not encoded
// again. A few pictures and a few megabytes at most, the oldest going
// first.
std::shared_ptr<const EncodedImage> encodedImage(const QImage& image, bool lossless)
{
    constexpr size_t kKept = 8;
    constexpr qsizetype kBytesKept = 16 * 1024 * 1024;
    struct Kept {
        qint64 key;
        bool lossless;
        // Shared, so streams handed to a writer stay alive when another thread pushes the entry
        // out.
        std::shared_ptr<const EncodedImage> encoded;
    };
    static std::mutex lock;
    static std::list<Kept> kept;
    const qint64 key = image.cacheKey();
    {
        // Held only for the search and later for the insertion, not while a picture is encoded.
        // Two threads meeting the same new picture may both encode it; the search then takes the
        // first entry found.
        const std::lock_guard<std::mutex> hold(lock);
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (it->key == key && it->lossless == lossless) {
                // Moves the entry to the front without copying it, so the end of the list holds
                // what was used longest ago.
                kept.splice(kept.begin(), kept, it);
                return kept.front().encoded;
            }
    }
    auto encoded = std::make_shared<const EncodedImage>(encodeImage(image, lossless));
    // A picture over a quarter of the room (4 MB) is not kept, as it would push out too many
    // others.
    if (encoded->bytes() > kBytesKept / 4)
        return encoded;
    const std::lock_guard<std::mutex> hold(lock);
    kept.push_front({key, lossless, encoded});
    qsizetype bytes = 0;
    size_t count = 0;
    for (auto it = kept.begin(); it != kept.end();) {
        // What is erased stays in the sums, so once a limit is passed each older entry goes as
        // well. The new entry, at most 4 MB, is counted first and stays.
        bytes += it->encoded->bytes();
        if (++count > kKept || bytes > kBytesKept)
            it = kept.erase(it);
        else
            ++it;
    }
    return encoded;
}

// Font tables are big-endian. A place outside the table reads as zero, so a missing or damaged
// table cannot lead to a read beyond its end.
uint16_t u16(const QByteArray& b, qsizetype at)
{
    return at >= 0 && at + 2 <= b.size() ? uint16_t((uchar(b[at]) << 8) | uchar(b[at + 1])) : 0;
}

uint32_t u32(const QByteArray& b, qsizetype at)
{
    return (uint32_t(u16(b, at)) << 16) | u16(b, at + 2);
}

// A PDF text string of any characters: UTF-16 with its byte order mark.
QByteArray textString(const QString& text)
{
    // The two characters "Ab" give <FEFF00410062>. QString's surrogate pairs are already UTF-16
    // and pass unit by unit.
    QByteArray out = "<FEFF";
    for (const QChar c : text)
        putHex4(out, c.unicode());
    return out + '>';
}

// A name's characters PDF takes without escapes.
QByteArray nameOf(const QString& text)
{
    QByteArray out;
    for (const QChar c : text)
        if ((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'-')
            out += char(c.unicode());
    return out.isEmpty() ? QByteArray("Font") : out;
}

// One embedded font: a TrueType font as the tables its raw font gives,
// put together again as a font file.
struct Font {
    QRawFont raw;
    // The number in the font's resource name (/F0, /F1) and its place in m_fonts.
    int index = 0;
    // Reserved when the font is first used, so pages can refer to it; the object itself is written
    // by writeFont.
    int object = 0;
    // False sends the font's runs out as filled outlines; its widths and used are then empty.
    bool embeddable = false;
    int unitsPerEm = 1000;
    // These and the box are in the font's own units and are scaled to thousandths of an em on
    // writing.
    int ascent = 0, descent = 0;
    int box[4] = {0, 0, 0, 0};
    std::vector<double> widths; // by glyph, in thousandths of an em
    // One flag per glyph of the font, set by drawRun; only flagged glyphs get a width and a
    // character in the file.
    std::vector<bool> used;
    QByteArray file;
    QByteArray cmap;
    QByteArray name;
    bool cff = false;
};

// Whether the raw font is a bold or an italic the toolkit makes of a face
// that has none (asked of a weight or slant the font file does not have):
// the font file alone shows the face plain.
bool madeBold(const QRawFont& raw)
{
    if (raw.weight() < QFont::DemiBold)
        return false;
    // The file says bold by the weight class at offset 4 of OS/2, by the bold bit of its selection
    // flags at offset 62, or by the style bits at offset 44 of head; one of them is enough.
    const QByteArray os2 = raw.fontTable("OS/2"), head = raw.fontTable("head");
    const bool fileBold = (os2.size() >= 6 && u16(os2, 4) >= QFont::DemiBold) || (u16(os2, 62) & 0x20)
        || (u16(head, 44) & 0x01);
    return !fileBold;
}

bool madeItalic(const QRawFont& raw)
{
    if (raw.style() == QFont::StyleNormal)
        return false;
    const QByteArray os2 = raw.fontTable("OS/2"), head = raw.fontTable("head"), post = raw.fontTable("post");
    // A face may be drawn slanted with none of its file's marks of it
    // (OCR B Oblique): its style's name tells it then.
    const QString style = raw.styleName();
    // Italic or oblique in OS/2's selection flags, italic in head's style bits, or an italic angle
    // in post other than zero. An absent table reads as zero and so says nothing.
    const bool fileSlanted = (u16(os2, 62) & 0x201) || (u16(head, 44) & 0x02) || u32(post, 4) != 0
        || style.contains(QLatin1String("italic"), Qt::CaseInsensitive)
        || style.contains(QLatin1String("oblique"), Qt::CaseInsensitive)
        || style.contains(QLatin1String("slant"), Qt::CaseInsensitive);
    return !fileSlanted;
}

// In ascending order of tag, capitals before small letters, because fontFile writes the table
// directory in this order and font files want it sorted. A tag added here must keep the order.
constexpr const char* kFontTables[] = {"CFF ", "OS/2", "cmap", "cvt ", "fpgm", "glyf", "head", "hhea",
                                       "hmtx", "loca", "maxp", "name", "post", "prep"};

// Whether a CFF table's font is keyed by CIDs (its top dictionary has the
// ROS operator), whose glyphs a PDF shows by CID rather than by glyph.
bool cidKeyed(const QByteArray& cff)
{
    // A table cut short (a damaged font file) reads as keyed by CIDs: such
    // a font is not embedded, and Qt's writer draws the job.
    bool cut = false;
    // Unlike u16, this notes a read outside the table in `cut`, so damage is told from a real
    // zero.
    const auto byteAt = [&cff, &cut](qsizetype at) -> uchar {
        if (at < 0 || at >= cff.size()) {
            cut = true;
            return 0;
        }
        return uchar(cff[at]);
    };
    // Header, then the name index; the top dictionary index follows.
    const auto indexEnd = [&](qsizetype at) -> qsizetype {
        // An index is a count, an offset size, count + 1 offsets and the data. Offsets count from
        // the byte before the data, hence the minus one: one entry with offsets 1 and 11 of one
        // byte each puts the data at 5 to 14 and the end at 15.
        const int count = u16(cff, at);
        if (count == 0)
            return at + 2;
        const int size = byteAt(at + 2);
        if (size < 1 || size > 4)
            return -1;
        uint32_t last = 0;
        for (int k = 0; k < size; ++k)
            last = (last << 8) | byteAt(at + 3 + qsizetype(count) * size + k);
        return cut ? -1 : at + 3 + qsizetype(count + 1) * size + last - 1;
    };
    if (cff.size() < 4)
        return true;
    // The third byte of the header is the header's length, and the name index starts right after
    // it.
    const qsizetype names = uchar(cff[2]);
    const qsizetype top = indexEnd(names);
    if (top < 0 || top + 3 > cff.size())
        return true;
    const int size = uchar(cff[top + 2]);
    if (u16(cff, top) == 0 || size < 1 || size > 4)
        return true;
    const auto offset = [&](int i) {
        uint32_t v = 0;
        for (int k = 0; k < size; ++k)
            v = (v << 8) | byteAt(top + 3 + qsizetype(i) * size + k);
        return v;
    };
    // One byte before the first dictionary, since the offsets added to it start at 1.
    const qsizetype data = top + 3 + qsizetype(u16(cff, top) + 1) * size - 1;
    // The end is cut to the table, so a wrong offset cannot carry the walk past it.
    const qsizetype from = data + offset(0), to = std::min<qsizetype>(data + offset(1), cff.size());
    if (cut)
        return true;
    // The dictionary's operands are numbers whose first byte is 28, 29, 30
    // or 32 to 254; ROS is the escaped operator 12 30 as the first operator.
    for (qsizetype i = from; i >= 0 && i < to;) {
        const uchar b = uchar(cff[i]);
        if (b == 12)
            return i + 1 < to && uchar(cff[i + 1]) == 30;
        // Operators are the values up to 21. ROS has to come first when present, so another
        // operator in first place settles the question.
        if (b <= 21)
            return false;
        // Operands are stepped over by their length: 28 has two more bytes, 29 four more, and 247
        // to 254 one more.
        if (b == 28)
            i += 3;
        else if (b == 29)
            i += 5;
        else if (b == 30) {
            ++i;
            // A real number is packed as half bytes and ends with the half byte 15, which may be
            // in either half of its last byte.
            while (i < to && (uchar(cff[i]) & 0x0F) != 0x0F && (uchar(cff[i]) & 0xF0) != 0xF0)
                ++i;
            ++i;
        } else if (b >= 247 && b <= 254)
            i += 2;
        else
            ++i;
    }
    return false;
}

// The font's tables as one font file: TrueType outlines, or CFF outlines
// of a font keyed by glyph names (as an OpenType file, `cff` set); empty
// for other fonts.
QByteArray fontFile(const QRawFont& raw, QByteArray& cmap, bool& cff)
{
    std::vector<std::pair<QByteArray, QByteArray>> tables;
    for (const char* tag : kFontTables) {
        QByteArray data = raw.fontTable(tag);
        if (!data.isEmpty())
            tables.emplace_back(QByteArray(tag, 4), std::move(data));
    }
    const auto has = [&tables](const char* tag) {
        return std::any_of(tables.begin(), tables.end(), [tag](const auto& t) { return t.first == tag; });
    };
    // TrueType outlines are preferred where a font has both kinds.
    cff = !has("glyf") && has("CFF ");
    if (cff) {
        for (const auto& t : tables)
            if (t.first == "CFF " && cidKeyed(t.second))
                return {};
        // An OpenType file of CFF outlines holds none of TrueType's tables.
        tables.erase(std::remove_if(tables.begin(), tables.end(),
                                    [](const auto& t) {
                                        return t.first == "cvt " || t.first == "fpgm" || t.first == "prep"
                                            || t.first == "loca";
                                    }),
                     tables.end());
    }
    // The tables a reader needs to measure and place glyphs. Without one of them no file is made,
    // and the caller draws outlines.
    for (const char* needed : {"head", "hhea", "hmtx", "maxp"})
        if (!has(needed))
            return {};
    if (!cff && (!has("glyf") || !has("loca")))
        return {};
    // Handed back for charactersOf at the end of the job. A font without this table can still be
    // embedded; its text just gets no characters.
    for (const auto& t : tables)
        if (t.first == "cmap")
            cmap = t.second;
    const int n = int(tables.size());
    // The directory header holds values for a binary search, made from the largest power of two
    // not above n. For 14 tables that is 8, so the three fields are 128, 3 and 14 * 16 - 128 = 96.
    int power = 1, log = 0;
    while (power * 2 <= n) {
        power *= 2;
        ++log;
    }
    QByteArray out;
    const auto be16 = [&out](uint32_t v) {
        out += char((v >> 8) & 0xFF);
        out += char(v & 0xFF);
    };
    const auto be32 = [&](uint32_t v) {
        be16(v >> 16);
        be16(v & 0xFFFF);
    };
    // The first word tells a reader which kind of outlines the file holds.
    be32(cff ? 0x4F54544F : 0x00010000);
    be16(uint32_t(n));
    be16(uint32_t(power * 16));
    be16(uint32_t(log));
    be16(uint32_t(n * 16 - power * 16));
    // The tables start after the 12-byte header and one 16-byte record for each.
    uint32_t offset = uint32_t(12 + 16 * n);
    for (const auto& [tag, data] : tables) {
        // A table's checksum is the sum of its big-endian 32-bit words, wrapping on overflow, with
        // zeros in place of the bytes missing from the last word.
        uint32_t sum = 0;
        for (qsizetype i = 0; i < data.size(); i += 4) {
            uint32_t word = 0;
            for (int k = 0; k < 4; ++k)
                word = (word << 8) | (i + k < data.size() ? uchar(data[i + k]) : 0);
            sum += word;
        }
        out += tag;
        be32(sum);
        be32(offset);
        be32(uint32_t(data.size()));
        // The record holds the true length while the next table starts at a multiple of four:
        // after 10 bytes the offset moves by 12.
        offset += uint32_t((data.size() + 3) & ~qsizetype(3));
    }
    for (const auto& t : tables) {
        out += t.second;
        // The padding has to match the offsets counted above, or each later table would be looked
        // for in the wrong place.
        out.append(int((4 - t.second.size() % 4) % 4), '\0');
    }
    return out;
}

// The characters a font's character map gives the glyphs, the smallest
// code where several give one glyph (Windows Unicode subtables, formats
// 4 and 12). A damaged map is read only as far as the table holds it
// (its encoding records and segments within the table, each subtable
// once), and a range of characters is looked at only for the glyphs
// drawn, so that no map, however large the counts it claims, holds the
// job up.
void charactersOf(const QByteArray& cmap, const std::vector<bool>& used, std::vector<uint32_t>& unicodeOf)
{
    // Zero stands for a glyph without a character, which writeFont then leaves out of the map.
    unicodeOf.assign(used.size(), 0);
    const auto set = [&](uint32_t c, uint32_t g) {
        if (g < used.size() && used[g] && (unicodeOf[g] == 0 || c < unicodeOf[g]))
            unicodeOf[g] = c;
    };
    // The glyphs drawn, in order.
    std::vector<uint32_t> drawn;
    // Collected in ascending order, which the binary search for format 12 relies on.
    for (size_t g = 0; g < used.size(); ++g)
        if (used[g])
            drawn.push_back(uint32_t(g));
    const qsizetype size = cmap.size();
    const int records = int(std::min<qsizetype>(u16(cmap, 2), std::max<qsizetype>(0, (size - 4) / 8)));
    std::vector<qsizetype> read;
    for (int i = 0; i < records; ++i) {
        const uint16_t platform = u16(cmap, 4 + 8 * i), encoding = u16(cmap, 4 + 8 * i + 2);
        const qsizetype sub = u32(cmap, 4 + 8 * i + 4);
        // Several encoding records often point to one subtable, which is then read once.
        if (sub >= size || std::find(read.begin(), read.end(), sub) != read.end())
            continue;
        read.push_back(sub);
        const uint16_t format = u16(cmap, sub);
        // Encoding 0 is passed over; on platform 3 it marks a symbol font, whose codes are not
        // Unicode characters.
        if (format == 4 && (platform == 3 || platform == 0) && encoding != 0) {
            // The four arrays of segments after the header, as many as the table holds.
            const int segments = int(std::min<qsizetype>(u16(cmap, sub + 6) / 2,
                                                         std::max<qsizetype>(0, (size - sub - 16) / 8)));
            // The end codes are followed by two unused bytes before the start codes, hence the
            // extra 2.
            const qsizetype ends = sub + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments,
                            ranges = deltas + 2 * segments;
            for (int s = 0; s < segments; ++s) {
                const uint16_t end = u16(cmap, ends + 2 * s), start = u16(cmap, starts + 2 * s);
                const uint16_t delta = u16(cmap, deltas + 2 * s), range = u16(cmap, ranges + 2 * s);
                if (range == 0) {
                    // Glyph = character + delta: each glyph drawn has one
                    // character in the segment at most.
                    for (const uint32_t g : drawn) {
                        // The subtraction wraps at 16 bits as the format intends: with a delta of
                        // 0xFFE3, glyph 36 gives character 65, "A".
                        const uint16_t c = uint16_t(g - delta);
                        if (g != 0 && c >= start && c <= end && c < 0xFFFF)
                            set(c, g);
                    }
                    continue;
                }
                // Read through the glyph array, as far as the table holds it.
                const qsizetype firstGlyphAt = ranges + 2 * s + range;
                // How many two-byte glyph entries are left in the table from where this segment's
                // begin; none means the segment cannot be read.
                const qsizetype readable = firstGlyphAt < size ? (size - firstGlyphAt) / 2 : 0;
                if (readable == 0)
                    continue;
                // With a start of 0x41 and three readable entries the last character looked at is
                // 0x43, even if the segment claims more.
                const uint32_t last = std::min<uint32_t>(end, uint32_t(start) + uint32_t(std::min<qsizetype>(readable, 0x10000)) - 1);
                // The counter is wider than 16 bits, so a segment ending at 0xFFFF ends the loop
                // instead of wrapping round to zero.
                for (uint32_t c = start; c <= last && c < 0xFFFF; ++c) {
                    const uint16_t at = u16(cmap, firstGlyphAt + 2 * qsizetype(c - start));
                    // A zero entry means no glyph and must stay zero; the delta is added to real
                    // entries only.
                    if (const uint16_t g = at ? uint16_t(at + delta) : 0)
                        set(c, g);
                }
            }
        } else if (format == 12 && (platform == 3 || platform == 0)) {
            const uint32_t groups = u32(cmap, sub + 12);
            // The count comes from the file, so each group's place is also tested against the
            // table's end, in 64 bits.
            for (uint32_t k = 0; k < groups && sub + 16 + 12 * qsizetype(k) + 12 <= size; ++k) {
                const qsizetype at = sub + 16 + 12 * qsizetype(k);
                const uint32_t first = u32(cmap, at), last = u32(cmap, at + 4), glyph = u32(cmap, at + 8);
                if (glyph >= used.size() || last < first || first > 0x10FFFF)
                    continue;
                // The group gives glyph + n to character first + n: only
                // the glyphs drawn in its span are looked at.
                const uint32_t count = std::min(last - first, 0x10FFFF - first);
                const uint64_t lastGlyph = uint64_t(glyph) + count;
                for (auto g = std::lower_bound(drawn.begin(), drawn.end(), glyph);
                     g != drawn.end() && *g <= lastGlyph; ++g)
                    set(first + (*g - glyph), *g);
            }
        }
    }
}

// Atomic because files may be started on several threads at once.
std::atomic<uint64_t> g_lastSerial{0};

} // namespace

// The paint engine of one file. Drawing calls first bring the clip up to date with syncClip, then
// set only the graphics state that differs from what the content already has, then append their
// operators. Coordinates are written in points with the page's transform already applied, so line
// widths must be converted as well.
class PdfPagesEngine : public QPaintEngine {
public:
    // AllFeatures tells QPainter to emulate nothing, so transforms, brushes and opacity arrive
    // here as they were set. The serial differs for each file of the process and is not zero.
    PdfPagesEngine(const QString& path, QSizeF points, int dpi, const QString& title, bool keptOnDisk)
        : QPaintEngine(AllFeatures), m_points(points), m_scale(72.0 / dpi), m_title(title),
          m_keptOnDisk(keptOnDisk), m_serial(++g_lastSerial | (uint64_t(1) << 63))
    {
        // Device pixels to points with the y axis turned up. On a page 153 points high at 300 dpi
        // the scale is 0.24, and pixel (100, 50) lands at (24, 141).
        m_page = QTransform(m_scale, 0, 0, -m_scale, 0, points.height());
        m_full = m_page;
        // An existing file is emptied at once. On failure the error is kept and no page is
        // started; begin() then refuses the painter.
        m_fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (m_fd < 0) {
            m_errno = errno;
            return;
        }
        // 1 the catalogue, 2 the page tree, 3 the document's information.
        m_offsets.assign(4, 0);
        // The second line's bytes above 127 are PDF's customary sign to other programs that the
        // file is binary.
        write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
        startPage();
    }

    // Only gives back the compressor and the descriptor. It does not finish the file: without
    // finish() there is no page tree and no cross-reference table.
    ~PdfPagesEngine() override
    {
        if (m_zip)
            libdeflate_free_compressor(m_zip);
        if (m_fd >= 0)
            ::close(m_fd);
    }

    // The error stays once set, so after a failed write nothing more goes to the file.
    bool isOpen() const { return m_fd >= 0 && m_errno == 0; }
    int lastErrno() const { return m_errno; }
    uint64_t serial() const { return m_serial; }

    bool begin(QPaintDevice*) override
    {
        // A finished file takes no second painter, as its cross-reference table has been written.
        setActive(isOpen() && !m_finished);
        return isActive();
    }
    // Ending the painter ends the whole file, so one painter stays active over all pages and
    // newPage() is called in between.
    bool end() override { return finish(); }
    Type type() const override { return Type(PdfPages::kEngineType); }

    void updateState(const QPaintEngineState& state) override
    {
        const DirtyFlags flags = state.state();
        // Handled before the clips, which are mapped with the transform just taken.
        if (flags & DirtyTransform) {
            m_xform = state.transform();
            m_full = m_xform * m_page;
        }
        if (flags & DirtyPen)
            m_pen = state.pen();
        if (flags & DirtyBrush)
            m_brush = state.brush();
        if (flags & DirtyBrushOrigin)
            m_brushOrigin = state.brushOrigin();
        if (flags & DirtyOpacity)
            m_opacity = state.opacity();
        if (flags & DirtyHints)
            m_hints = state.renderHints();
        if (flags & DirtyClipEnabled) {
            m_clipEnabled = state.isClipEnabled();
            m_clipDirty = true;
        }
        // Clips are stored in device pixels, so a later change of transform does not move them.
        if (flags & DirtyClipPath)
            setClip(state.clipOperation(), m_xform.map(state.clipPath()));
        if (flags & DirtyClipRegion) {
            QPainterPath path;
            path.addRegion(state.clipRegion());
            setClip(state.clipOperation(), m_xform.map(path));
        }
    }

    void drawPath(const QPainterPath& path) override
    {
        if (!syncClip())
            return;
        // The fill goes first, so the outline lies over it.
        if (m_brush.style() != Qt::NoBrush) {
            if (m_brush.style() == Qt::SolidPattern) {
                setFill(m_brush.color());
                putPath(path, m_full);
                m_content += path.fillRule() == Qt::OddEvenFill ? "f*\n" : "f\n";
            } else {
                // The pen is put aside, since the picture made by asPixels would otherwise contain
                // the outline that stroke() draws below.
                const QPen pen = m_pen;
                m_pen = QPen(Qt::NoPen);
                asPixels(m_xform.map(path).boundingRect(), [&path](QPainter& p) { p.drawPath(path); });
                m_pen = pen;
            }
        }
        stroke(path);
    }

    void drawRects(const QRectF* rects, int count) override
    {
        // PDF's rectangle operator can only say upright rectangles, so it serves when nothing
        // turns or shears them and there is just a solid fill to draw. Other cases go through
        // drawPath.
        const bool axisAligned = m_full.type() <= QTransform::TxScale;
        if (!axisAligned || m_pen.style() != Qt::NoPen || m_brush.style() != Qt::SolidPattern) {
            QPainterPath path;
            for (int i = 0; i < count; ++i)
                path.addRect(rects[i]);
            drawPath(path);
            return;
        }
        if (!syncClip() || count <= 0)
            return;
        setFill(m_brush.color());
        for (int i = 0; i < count; ++i) {
            // mapRect gives a rectangle with positive sizes although the page's transform turns
            // the y axis over.
            const QRectF r = m_full.mapRect(rects[i]);
            put(m_content, r.x(), r.y());
            m_content += ' ';
            put(m_content, r.width(), r.height());
            m_content += " re\n";
        }
        m_content += "f\n";
    }

    void drawRects(const QRect* rects, int count) override
    {
        std::vector<QRectF> exact(rects, rects + count);
        drawRects(exact.data(), count);
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        QPainterPath path;
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        // An open line is stroked and not filled, so it passes by drawPath, which would also use
        // the brush.
        if (mode == PolylineMode) {
            if (syncClip())
                stroke(path);
            return;
        }
        path.closeSubpath();
        drawPath(path);
    }

    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        std::vector<QPointF> exact(points, points + count);
        drawPolygon(exact.data(), count, mode);
    }

    void drawImage(const QRectF& r, const QImage& image, const QRectF& sr, Qt::ImageConversionFlags) override
    {
        if (!syncClip())
            return;
        // Taken and cleared in one step, so it serves a single draw. The image given by the
        // painter is then a mere placeholder and is not looked at.
        if (const int pending = std::exchange(m_pendingImage, 0)) {
            placeImage(pending, r, m_full);
            return;
        }
        if (image.isNull())
            return;
        const QRect source = sr.toAlignedRect().intersected(image.rect());
        if (source.isEmpty())
            return;
        // The part drawn belongs to the key, because a part is cut out and written as an image
        // object of its own.
        const auto key = std::make_tuple(image.cacheKey(), source.x(), source.y(), source.width(), source.height());
        int object = 0;
        if (const auto found = m_images.find(key); found != m_images.end()) {
            object = found->second;
        } else {
            object = writeImage(source == image.rect() ? image : image.copy(source));
            if (object == 0)
                return;
            // Past 256 pictures the memory is emptied. The objects stay in the file and in use; a
            // picture met again is just written a second time.
            if (m_images.size() > 256)
                m_images.clear();
            m_images[key] = object;
        }
        placeImage(object, r, m_full);
    }

    void drawPixmap(const QRectF& r, const QPixmap& pixmap, const QRectF& sr) override
    {
        drawImage(r, pixmap.toImage(), sr, Qt::AutoColor);
    }

    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        // A run given by PdfPages::drawGlyphRun is drawn from the original glyphs and positions
        // instead of the painter's item.
        if (m_pendingRun) {
            const QGlyphRun run = *std::exchange(m_pendingRun, nullptr);
            drawRun(run, m_pendingOrigin);
            return;
        }
        // A text the painter laid out: laid out again from its text and font.
        QTextLayout layout(item.text(), item.font(), paintDevice());
        layout.setCacheEnabled(true);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        if (!line.isValid())
            return;
        // The painter gives the baseline's place while the layout counts from the line's top, so
        // the ascent is taken off.
        for (const QGlyphRun& run : layout.glyphRuns())
            drawRun(run, p - QPointF(line.x(), line.ascent()));
    }

    // Borrowed: the run must live until the painter's call has returned. Null clears it.
    void setPendingRun(const QGlyphRun* run, const QPointF& origin)
    {
        m_pendingRun = run;
        m_pendingOrigin = origin;
    }
    void setPendingImage(int object) { m_pendingImage = object; }

    // Puts the JPEG's bytes into the file unchanged. It can be called in the middle of a page, as
    // the page's own content waits in m_content. One component means grey, another count RGB; zero
    // is returned on failure.
    int addJpeg(const QByteArray& jpeg, QSize pixels, int components)
    {
        if (!isOpen())
            return 0;
        const int object = newObject();
        // An object's place counts what is already in the file and what still waits in the buffer
        // before it.
        m_offsets[size_t(object)] = m_offset + m_buffer.size();
        const QByteArray head = QByteArray::number(object) + " 0 obj\n<< /Type /XObject /Subtype /Image /Width "
            + QByteArray::number(pixels.width()) + " /Height " + QByteArray::number(pixels.height())
            + (components == 1 ? " /ColorSpace /DeviceGray" : " /ColorSpace /DeviceRGB")
            + " /BitsPerComponent 8 /Filter /DCTDecode /Length " + QByteArray::number(jpeg.size()) + " >>\nstream\n";
        static const QByteArray tail = "\nendstream\nendobj\n";
        m_buffer += head;
        writeWith(jpeg);
        write(tail);
        return isOpen() ? object : 0;
    }

    bool newPage()
    {
        if (!isOpen() || m_finished)
            return false;
        // Ending a page writes its content and its page object; drawing before the next
        // startPage() would have no page to go to.
        endPage();
        startPage();
        return isOpen();
    }

    bool finish()
    {
        if (m_finished)
            return isOpen();
        m_finished = true;
        setActive(false);
        if (!isOpen())
            return false;
        // The last page comes first, as it may still mark glyphs as used; the fonts follow, then
        // the page tree, whose object needs the number of each page.
        endPage();
        for (Font& font : m_fonts)
            writeFont(font);
        QByteArray kids;
        for (const int page : m_pageObjects)
            kids += QByteArray::number(page) + " 0 R ";
        writeObject(2, "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(qsizetype(m_pageObjects.size()))
                           + " >>");
        writeObject(1, "<< /Type /Catalog /Pages 2 0 R >>");
        writeObject(3, "<< /Title " + textString(m_title) + " /Creator (Quillory) /Producer (Quillory) /CreationDate (D:"
                           + QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1()
                           + "Z) >>");
        // The place of the table itself, which a reader finds through the startxref entry at the
        // file's end.
        const qint64 table = m_offset + m_buffer.size();
        QByteArray xref = "xref\n0 " + QByteArray::number(qsizetype(m_offsets.size())) + "\n0000000000 65535 f \n";
        // Each entry must be exactly 20 bytes, because readers jump straight to an object's entry.
        // Entry 0 heads the list of free numbers and is written above.
        for (size_t i = 1; i < m_offsets.size(); ++i)
            xref += QByteArray::number(m_offsets[i]).rightJustified(10, '0') + " 00000 n \n";
        xref += "trailer\n<< /Size " + QByteArray::number(qsizetype(m_offsets.size()))
            + " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
        write(xref);
        flush();
        // Closing may report a write that failed late. An error met earlier is kept in preference,
        // as it is the cause.
        if (m_fd >= 0 && ::close(m_fd) != 0 && m_errno == 0)
            m_errno = errno;
        m_fd = -1;
        return m_errno == 0;
    }

private:
    // The file.
    void write(const QByteArray& bytes)
    {
        // Small pieces are gathered to 256 KB, so a page does not cost many system calls.
        m_buffer += bytes;
        if (m_buffer.size() >= (1 << 18))
            flush();
    }

    // Goes on until each part is written, as writev may take less than it was given. With parts of
    // 100 and 50 bytes and 120 taken, the first is done and the second goes on from its byte 20.
    bool writeAll(const iovec* parts, int count)
    {
        std::vector<iovec> left(parts, parts + count);
        size_t at = 0;
        while (at < left.size()) {
            const ssize_t n = ::writev(m_fd, left.data() + at, int(left.size() - at));
            if (n < 0) {
                // An interrupted call wrote nothing and is simply made again.
                if (errno == EINTR)
                    continue;
                m_errno = errno;
                return false;
            }
            // Moves by what the system took, so the offsets count real bytes in the file.
            m_offset += n;
            size_t done = size_t(n);
            while (at < left.size() && done >= left[at].iov_len)
                done -= left[at++].iov_len;
            if (at < left.size()) {
                left[at].iov_base = static_cast<char*>(left[at].iov_base) + done;
                left[at].iov_len -= done;
            }
        }
        return true;
    }

    // The buffer and then `bytes`, in one write.
    void writeWith(const QByteArray& bytes)
    {
        if (!isOpen())
            return;
        // Large data goes from where it lies, without a copy into the buffer; the buffer comes
        // first to keep the file's order.
        const iovec parts[2] = {{m_buffer.data(), size_t(m_buffer.size())},
                                {const_cast<char*>(bytes.constData()), size_t(bytes.size())}};
        writeAll(parts, 2);
        m_buffer.clear();
        writeBehind();
    }

    void flush()
    {
        // After an error the waiting bytes are dropped, so the buffer does not grow for a file
        // that cannot be written.
        if (!isOpen() || m_buffer.isEmpty()) {
            m_buffer.clear();
            return;
        }
        const iovec part = {m_buffer.data(), size_t(m_buffer.size())};
        writeAll(&part, 1);
        m_buffer.clear();
        writeBehind();
    }

    // A file kept on the disk has what was written go to the disk as the
    // job goes on, a few megabytes at a time, so making it safe at its end
    // does not wait for all of it.
    void writeBehind()
    {
        constexpr qint64 kStep = 8 << 20;
        if (!m_keptOnDisk || m_offset - m_hinted < kStep)
            return;
#ifdef SYNC_FILE_RANGE_WRITE
        ::sync_file_range(m_fd, m_hinted, m_offset - m_hinted, SYNC_FILE_RANGE_WRITE);
#endif
        // The next step starts here. The call above only starts the writing and does not wait for
        // it.
        m_hinted = m_offset;
    }

    // Gives a number without writing anything, so an object can be referred to before it exists.
    // It must be written before finish(), or its entry in the table stays zero.
    int newObject()
    {
        m_offsets.push_back(0);
        return int(m_offsets.size() - 1);
    }

    void writeObject(int object, const QByteArray& body)
    {
        // Noted before the object is appended, as the appending moves the end.
        m_offsets[size_t(object)] = m_offset + m_buffer.size();
        write(QByteArray::number(object) + " 0 obj\n" + body + "\nendobj\n");
    }

    int writeObject(const QByteArray& body)
    {
        const int object = newObject();
        writeObject(object, body);
        return object;
    }

    int writeStream(const QByteArray& dictionary, const QByteArray& data)
    {
        const int object = newObject();
        m_offsets[size_t(object)] = m_offset + m_buffer.size();
        // The length is that of the bytes as stored, so data must already be deflated when the
        // dictionary names a filter.
        m_buffer += QByteArray::number(object) + " 0 obj\n<< " + dictionary + " /Length "
            + QByteArray::number(data.size()) + " >>\nstream\n";
        // Streams above 64 KB go to the file directly, which spares copying them into the buffer.
        if (data.size() > (1 << 16))
            writeWith(data);
        else
            m_buffer += data;
        write("\nendstream\nendobj\n");
        return object;
    }

    // Pages.
    void startPage()
    {
        // The content's room is kept from page to page.
        m_content.resize(0);
        m_content.reserve(1 << 14);
        // Each page lists its own resources, even those shared with the pages before.
        m_pageFonts.clear();
        m_pageImages.clear();
        m_pageStates.clear();
        forgetGraphicsState();
        m_inClip = false;
        m_clipDirty = true;
    }

    void endPage()
    {
        // A clip still open has its saved state closed, as the q and Q operators must pair up
        // within a page.
        if (m_inClip)
            m_content += "Q\n";
        m_inClip = false;
        // Written before the page object, which refers to it by number.
        const int contents = writeStream("/Filter /FlateDecode", packed(m_content));
        QByteArray resources = "<< ";
        // Fonts are named by their index (/F0), images and alpha states by their object number;
        // the drawing code writes the same names into the content.
        if (!m_pageFonts.empty()) {
            resources += "/Font << ";
            for (const int index : m_pageFonts)
                resources += "/F" + QByteArray::number(index) + ' ' + QByteArray::number(m_fonts[size_t(index)].object)
                    + " 0 R ";
            resources += ">> ";
        }
        if (!m_pageImages.empty()) {
            resources += "/XObject << ";
            for (const int object : m_pageImages)
                resources += "/I" + QByteArray::number(object) + ' ' + QByteArray::number(object) + " 0 R ";
            resources += ">> ";
        }
        if (!m_pageStates.empty()) {
            resources += "/ExtGState << ";
            for (const int object : m_pageStates)
                resources += "/G" + QByteArray::number(object) + ' ' + QByteArray::number(object) + " 0 R ";
            resources += ">> ";
        }
        resources += ">>";
        QByteArray box;
        put(box, m_points.width(), m_points.height());
        m_pageObjects.push_back(writeObject("<<\n/Type /Page\n/Parent 2 0 R /MediaBox [0 0 " + box + "] /Resources "
                                            + resources + " /Contents " + QByteArray::number(contents) + " 0 R >>"));
        m_content.resize(0);
    }

    // A page's content deflated at the fastest level by one compressor kept
    // for the file (a compressor's state is large, and taking and giving it
    // back for every page costs more than deflating a card's page).
    QByteArray packed(const QByteArray& data)
    {
        // Made when the first page ends and freed by the destructor. When there is no memory for
        // it, zlib does the work.
        if (!m_zip)
            m_zip = libdeflate_alloc_compressor(1);
        if (!m_zip)
            return deflated(data, Z_BEST_SPEED);
        QByteArray out(qsizetype(libdeflate_zlib_compress_bound(m_zip, size_t(data.size()))), Qt::Uninitialized);
        const size_t size =
            libdeflate_zlib_compress(m_zip, data.constData(), size_t(data.size()), out.data(), size_t(out.size()));
        if (size == 0)
            return deflated(data, Z_BEST_SPEED);
        out.truncate(qsizetype(size));
        return out;
    }

    static void addOnce(std::vector<int>& list, int value)
    {
        if (std::find(list.begin(), list.end(), value) == list.end())
            list.push_back(value);
    }

    // Graphics state, set in the content only where it changes.
    void forgetGraphicsState()
    {
        // An unset value matches no colour or width, so the next use writes it to the content
        // again.
        m_fillSet.reset();
        m_strokeSet.reset();
        m_widthSet.reset();
        m_capSet = m_joinSet = -1;
        m_miterSet.reset();
        m_dashSet = "[] 0";
        m_alphaSet = {1000, 1000};
    }

    // PDF takes alpha only through a state object, so one is written for each pair of fill and
    // stroke alpha and used again on later pages.
    void setAlpha(int fill, int stroke)
    {
        if (m_alphaSet == std::make_pair(fill, stroke))
            return;
        // A pair not seen before starts at zero, which no object has, and that tells it must be
        // written.
        int& object = m_alphaStates[{fill, stroke}];
        if (object == 0)
            object = writeObject("<< /Type /ExtGState /ca " + QByteArray::number(fill / 1000.0) + " /CA "
                                 + QByteArray::number(stroke / 1000.0) + " >>");
        addOnce(m_pageStates, object);
        m_content += "/G" + QByteArray::number(object) + " gs\n";
        m_alphaSet = {fill, stroke};
    }

    // An alpha of 0.5 becomes 500. Whole numbers make exact map keys and keep slightly differing
    // alphas from each getting an object.
    static int thousandths(double alpha) { return int(std::lround(std::clamp(alpha, 0.0, 1.0) * 1000)); }

    void putColor(const QColor& c)
    {
        // Colours given as HSV or CMYK, say, are converted first, since the operators used here
        // take RGB.
        const QColor rgb = c.spec() == QColor::Rgb ? c : c.toRgb();
        put(m_content, std::round(rgb.redF() * 1000) / 1000, std::round(rgb.greenF() * 1000) / 1000);
        m_content += ' ';
        put(m_content, std::round(rgb.blueF() * 1000) / 1000);
    }

    void setFill(const QColor& c)
    {
        // The stroke's alpha is passed on unchanged, as the two are always set as a pair.
        setAlpha(thousandths(c.alphaF() * m_opacity), m_alphaSet.second);
        // The alpha is left out of the comparison because setAlpha has dealt with it.
        const QRgb rgb = c.rgb() & 0xFFFFFF;
        if (m_fillSet == rgb)
            return;
        putColor(c);
        m_content += " rg\n";
        m_fillSet = rgb;
    }

    void setStroke(const QColor& c)
    {
        setAlpha(m_alphaSet.first, thousandths(c.alphaF() * m_opacity));
        const QRgb rgb = c.rgb() & 0xFFFFFF;
        if (m_strokeSet == rgb)
            return;
        putColor(c);
        m_content += " RG\n";
        m_strokeSet = rgb;
    }

    // Clips.
    void setClip(Qt::ClipOperation op, const QPainterPath& path)
    {
        m_clipDirty = true;
        switch (op) {
        case Qt::NoClip:
            m_clip.reset();
            m_clipEnabled = false;
            break;
        case Qt::ReplaceClip:
            m_clip = path;
            m_clipEnabled = true;
            break;
        case Qt::IntersectClip:
            // Without a clip so far there is nothing to intersect with, and the new path is the
            // whole clip.
            m_clip = m_clip ? m_clip->intersected(path) : path;
            m_clipEnabled = true;
            break;
        }
    }

    // The clip in force in the content; false when it leaves nothing.
    bool syncClip()
    {
        // Changes only mark the clip, so several in a row cost one clip in the content, written
        // when something is drawn.
        if (!m_clipDirty)
            return !m_clipEmpty;
        m_clipDirty = false;
        // PDF can only narrow a clip, so the old one is taken off by going back to the state saved
        // before it.
        if (m_inClip) {
            m_content += "Q\n";
            forgetGraphicsState();
            m_inClip = false;
        }
        m_clipEmpty = false;
        if (m_clipEnabled && m_clip) {
            // A clip that leaves nothing is not written; callers skip their drawing until the clip
            // changes.
            if (m_clip->isEmpty() || m_clip->boundingRect().isEmpty()) {
                m_clipEmpty = true;
                return false;
            }
            m_content += "q\n";
            // Only the page's transform is applied, as the clip is already in device pixels. The n
            // after W ends the path without painting it.
            putPath(*m_clip, m_page);
            m_content += m_clip->fillRule() == Qt::OddEvenFill ? "W* n\n" : "W n\n";
            m_inClip = true;
        }
        return true;
    }

    // Paths.
    void putPath(const QPainterPath& path, const QTransform& m)
    {
        const int n = path.elementCount();
        QPointF start;
        int subpathElements = 0;
        // Qt marks a closed figure only by its last point equalling its first, while PDF wants an
        // h; without it a stroke would end in two caps instead of a join. The points are compared
        // before the transform, where they are exact.
        const auto closeIfClosed = [&](const QPointF& last) {
            if (subpathElements > 2 && last == start)
                m_content += "h\n";
        };
        QPointF last;
        for (int i = 0; i < n; ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            const QPointF at = m.map(QPointF(e.x, e.y));
            switch (e.type) {
            case QPainterPath::MoveToElement:
                if (i > 0)
                    closeIfClosed(last);
                put(m_content, at.x(), at.y());
                m_content += " m\n";
                start = QPointF(e.x, e.y);
                subpathElements = 1;
                break;
            case QPainterPath::LineToElement:
                put(m_content, at.x(), at.y());
                m_content += " l\n";
                ++subpathElements;
                break;
            case QPainterPath::CurveToElement: {
                // A curve takes this element and the two after it; one cut short ends the path.
                if (i + 2 >= n)
                    return;
                const QPainterPath::Element e2 = path.elementAt(i + 1), e3 = path.elementAt(i + 2);
                const QPointF b = m.map(QPointF(e2.x, e2.y)), c = m.map(QPointF(e3.x, e3.y));
                put(m_content, at.x(), at.y());
                m_content += ' ';
                put(m_content, b.x(), b.y());
                m_content += ' ';
                put(m_content, c.x(), c.y());
                m_content += " c\n";
                // The two elements just read are skipped, and the curve's end, not its first
                // control point, becomes the last point.
                i += 2;
                ++subpathElements;
                last = QPointF(e3.x, e3.y);
                continue;
            }
            case QPainterPath::CurveToDataElement: break;
            }
            last = QPointF(e.x, e.y);
        }
        if (n > 0)
            closeIfClosed(last);
    }

    void stroke(const QPainterPath& path)
    {
        if (m_pen.style() == Qt::NoPen || m_pen.brush().style() == Qt::NoBrush)
            return;
        const bool cosmetic = m_pen.isCosmetic();
        const double a = m_xform.m11(), b = m_xform.m12(), c = m_xform.m21(), d = m_xform.m22();
        // True when the transform keeps circles round: both axes are stretched alike and stay at
        // right angles. Scaling by 2 and 2 passes, by 2 and 1 does not (4 against 1).
        const bool uniform = std::abs(a * a + b * b - (c * c + d * d)) < 1e-9 * (a * a + b * b + 1)
            && std::abs(a * c + b * d) < 1e-9 * (a * a + b * b + 1) && m_xform.isAffine();
        if (m_pen.brush().style() != Qt::SolidPattern) {
            const QBrush brush = m_brush;
            // The brush is put aside, as the inside of the path is not to be filled here. The
            // bounds come from the stroked outline, two pixels wider for its smoothed edge.
            m_brush = QBrush(Qt::NoBrush);
            QPainterPathStroker stroker(m_pen);
            asPixels(m_xform.map(stroker.createStroke(path)).boundingRect().adjusted(-2, -2, 2, 2),
                     [&path](QPainter& p) { p.drawPath(path); });
            m_brush = brush;
            return;
        }
        if (!cosmetic && !uniform) {
            // A pen a transform stretches one way more than the other: its
            // outline, filled.
            QPainterPathStroker stroker(m_pen);
            const QPainterPath outline = stroker.createStroke(path);
            setFill(m_pen.color());
            putPath(outline, m_full);
            m_content += "f\n";
            return;
        }
        // The root of the determinant is the even scale: a scaling by 2 has the determinant 4 and
        // doubles the width. A cosmetic pen ignores the transform, and a pen of no width is drawn
        // one device pixel wide.
        const double deviceWidth =
            cosmetic ? std::max(m_pen.widthF(), 1.0) : m_pen.widthF() * std::sqrt(std::abs(a * d - b * c));
        const double width = (deviceWidth > 0 ? deviceWidth : 1.0) * m_scale;
        setStroke(m_pen.color());
        if (!m_widthSet || std::abs(*m_widthSet - width) > 1e-6) {
            put(m_content, width);
            m_content += " w\n";
            m_widthSet = width;
        }
        // PDF numbers the caps 0 flat, 1 round, 2 square; the joins below are 0 mitre, 1 round, 2
        // bevel.
        const int cap = m_pen.capStyle() == Qt::RoundCap ? 1 : m_pen.capStyle() == Qt::SquareCap ? 2 : 0;
        if (cap != m_capSet) {
            m_content += QByteArray::number(cap) + " J\n";
            m_capSet = cap;
        }
        const int join = m_pen.joinStyle() == Qt::RoundJoin ? 1 : m_pen.joinStyle() == Qt::BevelJoin ? 2 : 0;
        if (join != m_joinSet) {
            m_content += QByteArray::number(join) + " j\n";
            m_joinSet = join;
        }
        // The limit matters to mitred joins only, and PDF takes none below 1.
        if (join == 0 && (!m_miterSet || *m_miterSet != m_pen.miterLimit())) {
            put(m_content, std::max(1.0, m_pen.miterLimit()));
            m_content += " M\n";
            m_miterSet = m_pen.miterLimit();
        }
        // A solid line comes out as "[] 0", the text a fresh page starts with, so it adds nothing
        // to the content until a dashed line has been drawn.
        QByteArray dash = "[]";
        double phase = 0;
        if (m_pen.style() != Qt::SolidLine) {
            const double unit = (m_pen.widthF() > 0 ? m_pen.widthF() : 1.0) * (width / (m_pen.widthF() > 0 ? m_pen.widthF() : 1.0));
            dash = "[";
            for (const double v : m_pen.dashPattern()) {
                put(dash, v * unit);
                dash += ' ';
            }
            dash += ']';
            phase = m_pen.dashOffset() * unit;
        }
        QByteArray dashOp = dash + ' ';
        put(dashOp, phase);
        if (dashOp != m_dashSet) {
            m_content += dashOp + " d\n";
            m_dashSet = dashOp;
        }
        putPath(path, m_full);
        m_content += "S\n";
    }

    // What this writer draws as pixels: `draw` on a picture of the page's
    // pixels within `deviceBounds`, with the painter's state, put on the
    // page as an image.
    void asPixels(const QRectF& deviceBounds, const std::function<void(QPainter&)>& draw)
    {
        // The page in device pixels. Together with the clip's bounds it keeps the picture from
        // being larger than what can show.
        const QRectF pageRect(0, 0, m_points.width() / m_scale, m_points.height() / m_scale);
        QRectF bounds = deviceBounds.intersected(pageRect);
        if (m_clipEnabled && m_clip)
            bounds = bounds.intersected(m_clip->boundingRect());
        const QRect area = bounds.toAlignedRect();
        if (area.isEmpty())
            return;
        QImage pixels(area.size(), QImage::Format_ARGB32_Premultiplied);
        pixels.fill(Qt::transparent);
        {
            // Within its own scope, so the painter has ended before the pixels are read.
            QPainter p(&pixels);
            p.translate(-area.topLeft());
            // Set while only the shift to the picture's corner is in force, since the clip is in
            // device pixels; the painter's own transform is joined to the shift afterwards.
            if (m_clipEnabled && m_clip)
                p.setClipPath(*m_clip);
            p.setTransform(m_xform, true);
            p.setRenderHints(m_hints);
            p.setOpacity(m_opacity);
            p.setPen(m_pen);
            p.setBrush(m_brush);
            p.setBrushOrigin(m_brushOrigin);
            draw(p);
        }
        // Placed with the page's transform alone, because the picture's area is already in device
        // pixels. Kept lossless, as JPEG would blur its edges.
        if (const int object = writeImage(pixels, true))
            placeImage(object, QRectF(area), m_page);
    }

    // Images.
    void placeImage(int object, const QRectF& r, const QTransform& to)
    {
        if (m_opacity < 1.0)
            setAlpha(thousandths(m_opacity), thousandths(m_opacity));
        else
            setAlpha(1000, 1000);
        addOnce(m_pageImages, object);
        m_content += "q ";
        // PDF draws an image into the unit square with its top row at y = 1. For a rectangle at
        // (10, 20) of 100 by 50 the matrix takes (0, 1) to (10, 20), the painter's top left. The q
        // and Q around it keep the matrix from what follows.
        putMatrix(m_content, QTransform(r.width(), 0, 0, -r.height(), r.x(), r.y() + r.height()) * to);
        m_content += " cm /I" + QByteArray::number(object) + " Do Q\n";
    }

    int writeImage(const QImage& image, bool lossless = false)
    {
        // The painter's hint for lossless images has the same effect as the caller's wish.
        const bool keepLossless = lossless || (m_hints & QPainter::LosslessImageRendering);
        const std::shared_ptr<const EncodedImage> encoded = encodedImage(image, keepLossless);
        const QByteArray common = "/Type /XObject /Subtype /Image /Width " + QByteArray::number(image.width())
            + " /Height " + QByteArray::number(image.height()) + " /BitsPerComponent 8"
            + ((m_hints & QPainter::SmoothPixmapTransform) ? " /Interpolate true" : "");
        int mask = 0;
        // The mask is written first, as the image's dictionary names it by number. It shares the
        // image's size and interpolation.
        if (!encoded->alpha.isEmpty())
            mask = writeStream(common + " /ColorSpace /DeviceGray /Filter /FlateDecode", encoded->alpha);
        const int object = writeStream(common + (encoded->gray ? " /ColorSpace /DeviceGray" : " /ColorSpace /DeviceRGB")
                                           + encoded->filter
                                           + (mask ? " /SMask " + QByteArray::number(mask) + " 0 R" : QByteArray()),
                                       encoded->data);
        return isOpen() ? object : 0;
    }

    // Text.
    Font* fontFor(const QRawFont& raw)
    {
        // Text mostly comes in runs of one font, so the last one is tried before a key is built.
        // The pointer returned is into m_fonts and holds only until another font is added.
        if (m_lastFont >= 0 && m_fonts[size_t(m_lastFont)].raw == raw)
            return &m_fonts[size_t(m_lastFont)];
        // The size is not part of the key, so all sizes of a face share one embedded font.
        const QString key = raw.familyName() + QLatin1Char('/') + raw.styleName() + QLatin1Char('/')
            + QString::number(raw.weight()) + QLatin1Char('/') + QString::number(int(raw.style()));
        auto found = m_fontIndex.find(key);
        if (found == m_fontIndex.end()) {
            Font font;
            font.raw = raw;
            font.index = int(m_fonts.size());
            font.file = fontFile(raw, font.cmap, font.cff);
            const QByteArray head = raw.fontTable("head"), hhea = raw.fontTable("hhea"), hmtx = raw.fontTable("hmtx"),
                             maxp = raw.fontTable("maxp");
            // The floor of 16 keeps a damaged table's zero from becoming a divisor.
            font.unitsPerEm = std::max<int>(16, u16(head, 18));
            const int glyphs = u16(maxp, 4), metrics = u16(hhea, 34);
            // A font that fails here is kept as well, so its next run goes to outlines without its
            // tables being put together again.
            font.embeddable = !font.file.isEmpty() && glyphs > 0 && metrics > 0;
            if (font.embeddable) {
                font.ascent = int16_t(u16(hhea, 4));
                font.descent = int16_t(u16(hhea, 6));
                for (int i = 0; i < 4; ++i)
                    font.box[i] = int16_t(u16(head, 36 + 2 * i));
                font.widths.resize(size_t(glyphs));
                // The metrics table may hold fewer entries than there are glyphs; the rest share
                // the last one's advance. An advance of 1229 in an em of 2048 gives 600.1
                // thousandths.
                for (int g = 0; g < glyphs; ++g)
                    font.widths[size_t(g)] =
                        std::round(u16(hmtx, 4 * qsizetype(std::min(g, metrics - 1))) * 1000.0 / font.unitsPerEm * 100)
                        / 100;
                font.used.assign(size_t(glyphs), false);
                font.object = newObject();
                font.name = nameOf(raw.familyName() + raw.styleName());
            }
            found = m_fontIndex.insert(key, font.index);
            m_fonts.push_back(std::move(font));
        }
        m_lastFont = *found;
        Font& font = m_fonts[size_t(*found)];
        // The raw font may differ in size from the stored one; keeping the latest lets the quick
        // test above succeed for the next run.
        if (!(font.raw == raw))
            font.raw = raw;
        return &font;
    }

    void drawRun(const QGlyphRun& run, const QPointF& origin)
    {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        // A run with unequal lists is drawn as far as both go.
        const qsizetype n = std::min(glyphs.size(), positions.size());
        if (!raw.isValid() || n == 0 || m_pen.style() == Qt::NoPen || !syncClip())
            return;
        Font* font = fontFor(raw);
        const double size = raw.pixelSize();
        bool fits = font->embeddable && m_xform.isAffine() && size > 0 && m_pen.brush().style() == Qt::SolidPattern;
        // A glyph beyond the font's count would index past the ends of widths and used, so one
        // such glyph sends the whole run to outlines.
        for (qsizetype i = 0; fits && i < n; ++i)
            fits = glyphs[i] < font->widths.size();
        if (!fits) {
            // Outlines where the font cannot go in as it is.
            QPainterPath outlines;
            for (qsizetype i = 0; i < n; ++i)
                outlines.addPath(raw.pathForGlyph(glyphs[i]).translated(origin + positions[i]));
            const QBrush brush = m_brush;
            const QPen pen = m_pen;
            // Text is painted with the pen, so the pen's brush becomes the fill, and the pen is
            // taken away lest the outlines be stroked too. Both are put back afterwards.
            m_brush = m_pen.brush();
            m_pen = QPen(Qt::NoPen);
            drawPath(outlines);
            m_brush = brush;
            m_pen = pen;
            return;
        }
        setFill(m_pen.color());
        addOnce(m_pageFonts, font->index);
        // Text space in the painter's pixels from the first glyph's place,
        // each next glyph moved to from the one before: places in whole
        // pixels stay exact in the file, as Qt's writer has them.
        m_content += "BT /F" + QByteArray::number(font->index) + ' ';
        // The size is in the painter's pixels; the text matrix below brings it to points.
        put(m_content, size);
        m_content += " Tf\n";
        QPointF before;
        for (qsizetype i = 0; i < n; ++i) {
            const QPointF at = origin + positions[i];
            const uint32_t g = glyphs[i];
            // Tells writeFont to give this glyph a width and a character.
            font->used[g] = true;
            if (i == 0) {
                // Glyph outlines have y pointing up and the painter has it down, so y is turned
                // over before the painter's and the page's transforms apply.
                putMatrix(m_content, QTransform(1, 0, 0, -1, at.x(), at.y()) * m_full);
                m_content += " Tm <";
            } else {
                // Each move rounded from where the file has the glyph
                // before, so the roundings do not add up along the run.
                const QPointF move(rounded(at.x() - before.x()), rounded(before.y() - at.y()));
                put(m_content, move.x(), move.y());
                m_content += " Td <";
                // Follows the rounded moves, not the wished places; y is turned back because text
                // space points up.
                before += QPointF(move.x(), -move.y());
            }
            // The code shown is the glyph's own number in four hex digits, which the font's
            // Identity-H encoding takes as it is.
            putHex4(m_content, g);
            m_content += "> Tj\n";
            if (i == 0)
                before = at;
        }
        m_content += "ET\n";
    }

    void writeFont(Font& font)
    {
        if (!font.embeddable)
            return;
        std::vector<uint32_t> unicodeOf;
        charactersOf(font.cmap, font.used, unicodeOf);
        QByteArray widths;
        std::vector<QByteArray> pairs;
        for (size_t g = 0; g < font.used.size(); ++g) {
            if (!font.used[g])
                continue;
            // Glyph 36 with the width 600.1 gives "36 [600.1] "; glyphs not used are not listed.
            widths += QByteArray::number(qsizetype(g)) + " [";
            put(widths, font.widths[g]);
            widths += "] ";
            const uint32_t c = unicodeOf[g];
            // Such a glyph still shows on the page, but a reader has no character for it when text
            // is searched or copied.
            if (c == 0)
                continue;
            QByteArray pair = "<";
            putHex4(pair, uint32_t(g));
            pair += "> <";
            // Characters above 0xFFFF are written as a surrogate pair: 0x1F600 less 0x10000 is
            // 0xF600, which gives D83D and DE00.
            if (c > 0xFFFF) {
                putHex4(pair, 0xD800 + ((c - 0x10000) >> 10));
                putHex4(pair, 0xDC00 + ((c - 0x10000) & 0x3FF));
            } else {
                putHex4(pair, c);
            }
            pairs.push_back(pair + ">\n");
        }
        QByteArray cmap = "/CIDInit /ProcSet findresource begin 12 dict begin begincmap\n"
                          "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
                          "/CMapName /Adobe-Identity-UCS def /CMapType 2 def\n"
                          "1 begincodespacerange <0000> <FFFF> endcodespacerange\n";
        // A block holds at most 100 characters.
        for (size_t from = 0; from < pairs.size(); from += 100) {
            const size_t to = std::min(pairs.size(), from + 100);
            cmap += QByteArray::number(qsizetype(to - from)) + " beginbfchar\n";
            for (size_t i = from; i < to; ++i)
                cmap += pairs[i];
            cmap += "endbfchar\n";
        }
        cmap += "endcmap CMapName currentdict /CMap defineresource pop end end";
        // PDF counts these in thousandths of an em: an ascent of 1854 in an em of 2048 becomes
        // 905.
        const auto em = [&font](int units) { return QByteArray::number(units * 1000 / font.unitsPerEm); };
        // The font file goes in as it is, without deflating. Its length is given a second time for
        // TrueType files, and an OpenType file names its kind instead.
        const int file = writeStream(font.cff ? QByteArray("/Subtype /OpenType")
                                              : "/Length1 " + QByteArray::number(font.file.size()),
                                     font.file);
        const int descriptor = writeObject(
            "<< /Type /FontDescriptor /FontName /" + font.name + " /Flags 32 /FontBBox [" + em(font.box[0]) + ' '
            + em(font.box[1]) + ' ' + em(font.box[2]) + ' ' + em(font.box[3]) + "] /ItalicAngle 0 /Ascent "
            + em(font.ascent) + " /Descent " + em(font.descent) + " /CapHeight " + em(font.ascent)
            + (font.cff ? " /StemV 80 /FontFile3 " : " /StemV 80 /FontFile2 ") + QByteArray::number(file) + " 0 R >>");
        // A CFF font keyed by names shows glyph n for CID n.
        const int cid = writeObject("<< /Type /Font /Subtype " + QByteArray(font.cff ? "/CIDFontType0" : "/CIDFontType2")
                                    + " /BaseFont /" + font.name
                                    + " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >> "
                                      "/FontDescriptor "
                                    + QByteArray::number(descriptor) + " 0 R"
                                    + (font.cff ? "" : " /CIDToGIDMap /Identity") + " /W [" + widths + "] >>");
        const int unicode = writeStream("/Filter /FlateDecode", deflated(cmap, Z_BEST_SPEED));
        // Fills the number reserved in fontFor, which the pages' resources already refer to.
        writeObject(font.object, "<< /Type /Font /Subtype /Type0 /BaseFont /" + font.name
                                     + " /Encoding /Identity-H /DescendantFonts [" + QByteArray::number(cid)
                                     + " 0 R] /ToUnicode " + QByteArray::number(unicode) + " 0 R >>");
        // The file's bytes are not needed again, and fonts can be large.
        font.file.clear();
    }

    QSizeF m_points;
    // Points per device pixel: 0.24 at 300 dpi.
    double m_scale;
    QString m_title;
    bool m_keptOnDisk;
    uint64_t m_serial;
    int m_fd = -1;
    int m_errno = 0;
    bool m_finished = false;
    // Bytes already given to the system; those in m_buffer are not counted.
    qint64 m_offset = 0;
    // How far writeBehind has asked for the file to go to the disk.
    qint64 m_hinted = 0;
    QByteArray m_buffer;
    // The place of each object in the file, by object number. Entry 0 belongs to no object.
    std::vector<qint64> m_offsets;
    std::vector<int> m_pageObjects;

    libdeflate_compressor* m_zip = nullptr;

    // The page drawn.
    QByteArray m_content;
    // The resources the current page has used, emptied when a page starts.
    std::vector<int> m_pageFonts, m_pageImages, m_pageStates;

    // The painter's state.
    QTransform m_page, m_xform, m_full;
    QPen m_pen;
    QBrush m_brush;
    QPointF m_brushOrigin;
    double m_opacity = 1.0;
    QPainter::RenderHints m_hints;
    bool m_clipEnabled = false;
    // In device pixels; kept while clipping is switched off, so it can be switched on again.
    std::optional<QPainterPath> m_clip;
    bool m_clipDirty = true;
    // Holds for the clip as last written, so it counts only while m_clipDirty is false.
    bool m_clipEmpty = false;
    // Whether the content has a saved state open that must be closed.
    bool m_inClip = false;

    // What the content has set.
    std::optional<QRgb> m_fillSet, m_strokeSet;
    std::optional<double> m_widthSet, m_miterSet;
    int m_capSet = -1, m_joinSet = -1;
    QByteArray m_dashSet;
    std::pair<int, int> m_alphaSet{1000, 1000};

    // What the file holds.
    std::map<std::pair<int, int>, int> m_alphaStates;
    // Object numbers by the image's cache key and the part of it drawn.
    std::map<std::tuple<qint64, int, int, int, int>, int> m_images;
    std::vector<Font> m_fonts;
    QHash<QString, int> m_fontIndex;
    int m_lastFont = -1;

    const QGlyphRun* m_pendingRun = nullptr;
    QPointF m_pendingOrigin;
    int m_pendingImage = 0;
};

// A resolution of zero or less becomes 300, for the engine and for m_dpi alike: metric() reports
// the same pixels that the engine turns into points.
PdfPages::PdfPages(const QString& path, QSizeF pagePoints, int dpi, const QString& title, bool keptOnDisk)
    : m_engine(std::make_unique<PdfPagesEngine>(path, pagePoints, dpi > 0 ? dpi : 300, title, keptOnDisk)),
      m_points(pagePoints), m_dpi(dpi > 0 ? dpi : 300)
{
}

PdfPages::~PdfPages() = default;

bool PdfPages::isOpen() const { return m_engine->isOpen(); }
int PdfPages::lastErrno() const { return m_engine->lastErrno(); }
bool PdfPages::newPage() { return m_engine->newPage(); }
bool PdfPages::finish() { return m_engine->finish(); }
uint64_t PdfPages::serial() const { return m_engine->serial(); }
QPaintEngine* PdfPages::paintEngine() const { return m_engine.get(); }

PdfPages* PdfPages::of(const QPainter* painter)
{
    // The engine's own type number tells that the painter's device is a PdfPages, which makes the
    // cast below valid.
    const QPaintEngine* engine = painter ? painter->paintEngine() : nullptr;
    return engine && engine->type() == QPaintEngine::Type(kEngineType) ? static_cast<PdfPages*>(painter->device())
                                                                         : nullptr;
}

bool PdfPages::paintsPdf(const QPainter* painter)
{
    const QPaintEngine* engine = painter ? painter->paintEngine() : nullptr;
    // True for Qt's own PDF writer as well as for this one, unlike of().
    return engine && painter->device()
        && (engine->type() == QPaintEngine::Pdf || engine->type() == QPaintEngine::Type(kEngineType));
}

bool PdfPages::embeds(const QRawFont& font)
{
    if (!font.isValid() || font.fontTable("head").isEmpty() || font.fontTable("hmtx").isEmpty())
        return false;
    // Qt's writer thickens or slants what the toolkit makes.
    if (madeItalic(font) || madeBold(font))
        return false;
    // TrueType outlines need the table that locates each glyph. Fonts without them need CFF
    // outlines not keyed by CIDs, the same choice fontFile makes.
    if (!font.fontTable("glyf").isEmpty())
        return !font.fontTable("loca").isEmpty();
    const QByteArray cff = font.fontTable("CFF ");
    return !cff.isEmpty() && !cidKeyed(cff);
}

void PdfPages::drawGlyphRun(QPainter& painter, const QPointF& origin, const QGlyphRun& run)
{
    // The painter's call is still needed: it brings the engine's state up to date and then reaches
    // drawTextItem, which takes the run from here.
    m_engine->setPendingRun(&run, origin);
    painter.drawGlyphRun(origin, run);
    // The painter may return without calling the engine, and the pointer to the caller's run must
    // not outlast this call.
    m_engine->setPendingRun(nullptr, {});
}

int PdfPages::addJpeg(const QByteArray& jpeg, QSize pixels, int components, const void* owner)
{
    const int object = m_engine->addJpeg(jpeg, pixels, components);
    // The owner serves only as a key and is not looked into; adding another picture for it
    // replaces the number kept.
    if (object != 0 && owner)
        m_jpegs[owner] = object;
    return object;
}

int PdfPages::jpegObjectOf(const void* owner) const
{
    // Zero means no picture was added for this owner, as no object has that number.
    const auto found = m_jpegs.find(owner);
    return found == m_jpegs.end() ? 0 : found->second;
}

void PdfPages::drawImageObject(QPainter& painter, int object, const QRectF& dest)
{
    // QPainter draws nothing for a null image, so it gets one white pixel to carry the call
    // through to the engine.
    static const QImage placeholder = [] {
        QImage one(1, 1, QImage::Format_RGB32);
        one.fill(Qt::white);
        return one;
    }();
    m_engine->setPendingImage(object);
    painter.drawImage(dest, placeholder);
    // With an empty clip the engine returns before taking the number, which would otherwise be
    // used for the next image drawn.
    m_engine->setPendingImage(0);
}

int PdfPages::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    // A width of 243 points at 300 dpi is 1012.5 pixels, reported as 1013; in millimetres it is
    // 85.7, reported as 86.
    case PdmWidth: return int(std::lround(m_points.width() * m_dpi / 72.0));
    case PdmHeight: return int(std::lround(m_points.height() * m_dpi / 72.0));
    case PdmWidthMM: return int(std::lround(m_points.width() * 25.4 / 72.0));
    case PdmHeightMM: return int(std::lround(m_points.height() * 25.4 / 72.0));
    case PdmNumColors: return INT_MAX;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return m_dpi;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
    default: return QPaintDevice::metric(metric);
    }
}

} // namespace gdi
