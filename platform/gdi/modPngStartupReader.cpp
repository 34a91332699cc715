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
// decoder, checks and allocation limit as before.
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
        ++reading;
        QImageReader reader(device(), "png");
        reader.setAutoDetectImageFormat(false);
        const bool ok = reader.read(image);
        --reading;
        return ok;
    }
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
