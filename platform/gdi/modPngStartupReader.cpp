// Built as a static plugin of this program: its metadata names the "png"
// key, so Qt's reader takes it for a file named *.png before it asks the
// installed plugins.
#define QT_STATICPLUGIN
#include "platform/gdi/modPngStartupReader.h"

#include <QIODevice>
#include <QImage>
#include <QImageIOHandler>
#include <QImageIOPlugin>
#include <QImageReader>
#include <QRect>
#include <QSize>
#include <QVariant>
#include <QtPlugin>

#include <atomic>

// Made by moc at the end of this file.
extern const QStaticPlugin qt_static_plugin_PngStartupPlugin();

namespace modPngStartupReader {
namespace detail {

std::atomic<bool> active{false};
// Set while the handler reads through Qt's own PNG reader, which then
// finds this plugin by its key and must be told no.
thread_local int reading = 0;

bool isPng(QIODevice* device)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    return device && device->isReadable() && device->peek(signature.size()) == signature;
}

// Reads through a reader bound to Qt's built-in PNG handler: the same
// decoder, checks and allocation limit as before. The options a reader
// hands its handler reach that reader, so sizes, clipping, scaling and texts
// come out as Qt's handler gives them.
class PngHandler : public QImageIOHandler {
public:
    bool canRead() const override
    {
        if (!isPng(device()))
            return false;
        setFormat("png");
        return true;
    }

    bool read(QImage* image) override
    {
        Inner inner(*this);
        if (m_scaledSize.isValid())
            inner.reader.setScaledSize(m_scaledSize);
        if (m_clipRect.isValid())
            inner.reader.setClipRect(m_clipRect);
        if (m_scaledClipRect.isValid())
            inner.reader.setScaledClipRect(m_scaledClipRect);
        return inner.reader.read(image);
    }

    bool supportsOption(ImageOption option) const override
    {
        switch (option) {
        case Size:
        case ImageFormat:
        case Description:
        case ScaledSize:
        case ClipRect:
        case ScaledClipRect:
            return true;
        default:
            return false;
        }
    }

    void setOption(ImageOption option, const QVariant& value) override
    {
        switch (option) {
        case ScaledSize: m_scaledSize = value.toSize(); break;
        case ClipRect: m_clipRect = value.toRect(); break;
        case ScaledClipRect: m_scaledClipRect = value.toRect(); break;
        default: break;
        }
    }

    // Read without moving the device, as Qt's handler answers them.
    QVariant option(ImageOption option) const override
    {
        switch (option) {
        case ScaledSize: return m_scaledSize;
        case ClipRect: return m_clipRect;
        case ScaledClipRect: return m_scaledClipRect;
        case Size:
        case ImageFormat:
        case Description: {
            const qint64 at = device()->pos();
            QVariant value;
            {
                Inner inner(*this);
                if (option == Size) {
                    value = inner.reader.size();
                } else if (option == ImageFormat) {
                    value = inner.reader.imageFormat();
                } else {
                    QString text;
                    for (const QString& key : inner.reader.textKeys())
                        text += key + QStringLiteral(": ") + inner.reader.text(key) + QStringLiteral("\n\n");
                    value = text;
                }
            }
            device()->seek(at);
            return value;
        }
        default: return {};
        }
    }

private:
    struct Inner {
        explicit Inner(const PngHandler& handler) : reader(handler.device(), "png")
        {
            ++reading;
            reader.setAutoDetectImageFormat(false);
        }
        ~Inner() { --reading; }
        QImageReader reader;
    };

    QSize m_scaledSize;
    QRect m_clipRect;
    QRect m_scaledClipRect;
};

class PngStartupPlugin : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "modPngStartupReader.json")

public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override
    {
        if (!active.load() || reading > 0 || format != "png" || !isPng(device))
            return {};
        return CanRead;
    }

    QImageIOHandler* create(QIODevice* device, const QByteArray& format) const override
    {
        auto* handler = new PngHandler;
        handler->setDevice(device);
        handler->setFormat(format);
        return handler;
    }
};

} // namespace detail

void begin()
{
    static const bool registered = [] {
        qRegisterStaticPluginFunction(qt_static_plugin_PngStartupPlugin());
        return true;
    }();
    (void)registered;
    detail::active = true;
}

void end() { detail::active = false; }

bool isActive() { return detail::active.load(); }

} // namespace modPngStartupReader

#include "modPngStartupReader.moc"
