#include "platform/metafile/mfMetafile.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <cstdlib>
#include <cstring>

extern "C" {
#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>
}

namespace mfMetafile {
namespace {

quint32 u32(const QByteArray& b, qsizetype at)
{
    return at + 4 <= b.size() ? qFromLittleEndian<quint32>(b.constData() + at) : 0;
}

quint16 u16(const QByteArray& b, qsizetype at)
{
    return at + 2 <= b.size() ? qFromLittleEndian<quint16>(b.constData() + at) : 0;
}

QByteArray wmfToSvg(const QByteArray& bytes)
{
    wmfAPI* api = nullptr;
    wmfAPI_Options options;
    std::memset(&options, 0, sizeof options);
    options.function = wmf_svg_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
        if (api)
            wmf_api_destroy(api);
        return QByteArray();
    }
    QByteArray svg;
    // libwmf reads the metafile in place without changing it.
    QByteArray input = bytes;
    if (wmf_mem_open(api, reinterpret_cast<unsigned char*>(input.data()), input.size()) == wmf_E_None) {
        wmfD_Rect box;
        if (wmf_scan(api, 0, &box) == wmf_E_None) {
            wmf_svg_t* device = WMF_SVG_GetData(api);
            device->out = wmf_stream_create(api, nullptr);
            device->Description = const_cast<char*>("metafile");
            device->bbox = box;
            unsigned int width = 0;
            unsigned int height = 0;
            wmf_display_size(api, &width, &height, 96, 96);
            device->width = width;
            device->height = height;
            if (device->out && wmf_play(api, 0, &box) == wmf_E_None) {
                char* text = nullptr;
                unsigned long length = 0;
                wmf_stream_destroy(api, device->out, &text, &length);
                device->out = nullptr;
                if (text)
                    svg = QByteArray(text, static_cast<qsizetype>(length));
            }
        }
        wmf_mem_close(api);
    }
    wmf_api_destroy(api);
    return svg;
}

QByteArray emfToSvg(const QByteArray& bytes)
{
    generatorOptions options;
    std::memset(&options, 0, sizeof options);
    options.nameSpace = const_cast<char*>("svg");
    options.emfplus = true;
    options.svgDelimiter = true;
    QByteArray input = bytes;
    char* out = nullptr;
    size_t length = 0;
    const int ok = emf2svg(input.data(), static_cast<size_t>(input.size()), &out, &length, &options);
    QByteArray svg;
    if (ok && out)
        svg = QByteArray(out, static_cast<qsizetype>(length));
    std::free(out);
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
