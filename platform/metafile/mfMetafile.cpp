#include "platform/metafile/mfMetafile.h"

#include "platform/decoder/dcDecoder.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cstdlib>
#include <cstring>

namespace mfMetafile {
namespace {

// Little-endian numbers from the header, byte by byte: 0 past the end.
quint32 u32(const QByteArray& b, qsizetype at)
{
    if (at < 0 || at + 4 > b.size())
        return 0;
    quint32 v = 0;
    for (int i = 3; i >= 0; --i)
        v = (v << 8) | uchar(b.at(at + i));
    return v;
}

quint16 u16(const QByteArray& b, qsizetype at)
{
    if (at < 0 || at + 2 > b.size())
        return 0;
    return quint16(uchar(b.at(at)) | (uchar(b.at(at + 1)) << 8));
}

// libwmf runs in the decoder's child process: a damaged metafile can make
// it read out of bounds or ask for gigabytes.
QByteArray wmfToSvg(const QByteArray& bytes)
{
    QByteArray svg;
    if (dcDecoder::run({QStringLiteral("wmf")}, bytes, bytes.size(), svg) != dcDecoder::Outcome::read)
        return QByteArray();
    return svg;
}

// The EMF header record holds what it says: its size lies within the file,
// and its description (a count of UTF-16 units at an offset) within the
// record. libemf2svg reads the description wherever the offset points.
bool emfHeaderFits(const QByteArray& bytes)
{
    constexpr quint32 kHeaderSize = 88;
    const quint32 size = u32(bytes, 4);
    if (size < kHeaderSize || size > static_cast<quint64>(bytes.size()))
        return false;
    const quint64 count = u32(bytes, 60);
    const quint64 offset = u32(bytes, 64);
    if (offset == 0 && count == 0)
        return true;
    return offset >= kHeaderSize && offset + 2 * count <= size;
}

// libemf2svg runs in the decoder's child process too: a damaged metafile
// can make it read out of bounds.
QByteArray emfToSvg(const QByteArray& bytes)
{
    QByteArray svg;
    if (!emfHeaderFits(bytes)
        || dcDecoder::run({QStringLiteral("emf")}, bytes, bytes.size(), svg) != dcDecoder::Outcome::read)
        return QByteArray();
    return svg;
}

} // namespace

Kind kindOf(const QByteArray& bytes)
{
    if (u32(bytes, 0) == 0x9AC6CDD7u)
        return Kind::PlaceableWmf;
    // An EMF header record: type 1, and " EMF" at byte 40.
    if (u32(bytes, 0) == 1 && u32(bytes, 40) == 0x464D4520u)
        return Kind::Emf;
    // A standard WMF header: type 1 (memory) or 2 (disk), 9 words long,
    // version 0x0100 or 0x0300.
    const quint16 type = u16(bytes, 0);
    const quint16 version = u16(bytes, 4);
    if (bytes.size() >= 18 && (type == 1 || type == 2) && u16(bytes, 2) == 9 &&
        (version == 0x0100 || version == 0x0300))
        return Kind::Wmf;
    return Kind::None;
}

QByteArray toSvg(const QByteArray& bytes)
{
    try {
        switch (kindOf(bytes)) {
        case Kind::Wmf:
        case Kind::PlaceableWmf:
            return wmfToSvg(bytes);
        case Kind::Emf:
            return emfToSvg(bytes);
        case Kind::None:
            break;
        }
    } catch (...) {
    }
    return QByteArray();
}

QImage render(const QByteArray& bytes, QSize maxSize)
{
    const QByteArray svg = toSvg(bytes);
    if (svg.isEmpty())
        return QImage();
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return QImage();
    QSize size = renderer.defaultSize();
    if (size.isEmpty())
        return QImage();
    if (maxSize.isValid() && (size.width() > maxSize.width() || size.height() > maxSize.height()))
        size = size.scaled(maxSize, Qt::KeepAspectRatio);
    if (size.isEmpty())
        return QImage();
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return QImage();
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return image;
}

} // namespace mfMetafile
