#include "platform/scanner/saneScanner.h"

#include "platform/runtime/modLoadableModules.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <cstring>

namespace saneScanner {

namespace {

// SANE is opened when a scanner is first asked for, not at start-up.
constexpr auto kSaneLibrary = "libsane.so.1";

struct SaneApi {
    decltype(&::sane_init) init = nullptr;
    decltype(&::sane_exit) exit = nullptr;
    decltype(&::sane_get_devices) getDevices = nullptr;
    decltype(&::sane_open) open = nullptr;
    decltype(&::sane_close) close = nullptr;
    decltype(&::sane_get_option_descriptor) getOptionDescriptor = nullptr;
    decltype(&::sane_control_option) controlOption = nullptr;
    decltype(&::sane_get_parameters) getParameters = nullptr;
    decltype(&::sane_start) start = nullptr;
    decltype(&::sane_read) read = nullptr;
    decltype(&::sane_cancel) cancel = nullptr;
    decltype(&::sane_strstatus) strstatus = nullptr;
    QString error; // why SANE is unusable; empty when it loaded
};

// The functions, taken once per process.
const SaneApi& sane()
{
    static const SaneApi api = [] {
        SaneApi a;
        if (!modLoadableModules::load({QString::fromLatin1(kSaneLibrary)}, &a.error, std::pair{&a.init, "sane_init"},
                                      std::pair{&a.exit, "sane_exit"}, std::pair{&a.getDevices, "sane_get_devices"},
                                      std::pair{&a.open, "sane_open"}, std::pair{&a.close, "sane_close"},
                                      std::pair{&a.getOptionDescriptor, "sane_get_option_descriptor"},
                                      std::pair{&a.controlOption, "sane_control_option"},
                                      std::pair{&a.getParameters, "sane_get_parameters"},
                                      std::pair{&a.start, "sane_start"}, std::pair{&a.read, "sane_read"},
                                      std::pair{&a.cancel, "sane_cancel"}, std::pair{&a.strstatus, "sane_strstatus"}))
            a.error = QStringLiteral("No scanner is available: %1").arg(a.error);
        return a;
    }();
    return api;
}

QMutex& saneMutex()
{
    static QMutex mutex;
    return mutex;
}

// SANE opened and sane_init once; sane_exit when the application ends.
bool ensureInit(QString* error)
{
    if (!sane().error.isEmpty()) {
        if (error)
            *error = sane().error;
        return false;
    }
    static bool ready = false;
    static SANE_Status status = SANE_STATUS_GOOD;
    if (!ready) {
        SANE_Int version = 0;
        status = sane().init(&version, nullptr);
        ready = true;
        if (status == SANE_STATUS_GOOD && QCoreApplication::instance())
            qAddPostRoutine([] { sane().exit(); });
    }
    if (status != SANE_STATUS_GOOD && error)
        *error = QString::fromLatin1(sane().strstatus(status));
    return status == SANE_STATUS_GOOD;
}

QString statusText(SANE_Status status) { return QString::fromLatin1(sane().strstatus(status)); }

void setResolution(SANE_Handle handle, int dpi)
{
    if (dpi <= 0)
        return;
    for (SANE_Int i = 1;; ++i) {
        const SANE_Option_Descriptor* d = sane().getOptionDescriptor(handle, i);
        if (!d)
            return;
        if (d->name && std::strcmp(d->name, SANE_NAME_SCAN_RESOLUTION) == 0 && SANE_OPTION_IS_SETTABLE(d->cap)) {
            SANE_Word value = d->type == SANE_TYPE_FIXED ? SANE_FIX(dpi) : dpi;
            sane().controlOption(handle, i, SANE_ACTION_SET_VALUE, &value, nullptr);
            return;
        }
    }
}

// Frame bytes into pixels: gray or RGB, 1, 8 or 16 bits.
bool addFrame(const SANE_Parameters& p, const QByteArray& bytes, QImage& image, QString* error)
{
    if (p.lines <= 0 || p.pixels_per_line <= 0 || p.bytes_per_line <= 0)
        return false;
    const int lines = int(bytes.size() / p.bytes_per_line);
    if (image.isNull()) {
        image = QImage(p.pixels_per_line, lines, QImage::Format_RGB32);
        image.fill(Qt::black);
    }
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    for (int y = 0; y < lines && y < image.height(); ++y) {
        const uchar* line = data + qsizetype(y) * p.bytes_per_line;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < p.pixels_per_line && x < image.width(); ++x) {
            auto sample = [&](int index) -> int {
                if (p.depth == 16)
                    return line[index * 2 + 1];  // little end first; keep the high byte
                return line[index];
            };
            int r = 0, g = 0, b = 0;
            if (p.depth == 1) {
                const bool black = (line[x / 8] >> (7 - x % 8)) & 1;
                r = g = b = black ? 0 : 255;
            } else if (p.format == SANE_FRAME_RGB) {
                r = sample(x * 3);
                g = sample(x * 3 + 1);
                b = sample(x * 3 + 2);
            } else {
                const int v = sample(x);
                if (p.format == SANE_FRAME_GRAY)
                    r = g = b = v;
                else {
                    const QRgb old = out[x];
                    r = p.format == SANE_FRAME_RED ? v : qRed(old);
                    g = p.format == SANE_FRAME_GREEN ? v : qGreen(old);
                    b = p.format == SANE_FRAME_BLUE ? v : qBlue(old);
                }
            }
            out[x] = qRgb(r, g, b);
        }
    }
    if (image.isNull() && error)
        *error = QStringLiteral("The scanner sent no picture.");
    return !image.isNull();
}

} // namespace

std::vector<Device> listDevices(QString* error)
{
    QMutexLocker lock(&saneMutex());
    std::vector<Device> out;
    if (!ensureInit(error))
        return out;
    const SANE_Device** list = nullptr;
    const SANE_Status status = sane().getDevices(&list, SANE_FALSE);
    if (status != SANE_STATUS_GOOD) {
        if (error)
            *error = statusText(status);
        return out;
    }
    for (int i = 0; list && list[i]; ++i)
        out.push_back({QString::fromLocal8Bit(list[i]->name),
                       QString::fromLocal8Bit(list[i]->vendor) + QLatin1Char(' ') + QString::fromLocal8Bit(list[i]->model)});
    return out;
}

QImage scan(const ScanRequest& request, QString* error)
{
    QMutexLocker lock(&saneMutex());
    if (!ensureInit(error))
        return {};
    SANE_Handle handle = nullptr;
    SANE_Status status = sane().open(request.device.toLocal8Bit().constData(), &handle);
    if (status != SANE_STATUS_GOOD) {
        if (error)
            *error = statusText(status);
        return {};
    }
    setResolution(handle, request.dpi);
    QImage image;
    bool last = false;
    // A page may come as several frames (red, green, blue).
    while (!last) {
        status = sane().start(handle);
        SANE_Parameters p{};
        if (status == SANE_STATUS_GOOD)
            status = sane().getParameters(handle, &p);
        if (status != SANE_STATUS_GOOD)
            break;
        // Bounded: the page's own size when the backend knows it.
        QByteArray bytes;
        if (p.lines > 0)
            bytes.reserve(qsizetype(p.lines) * p.bytes_per_line);
        SANE_Byte buffer[32768];
        // A stopped scan reads on to the end of its frame and drops it:
        // backends that read in a thread of their own end that thread by
        // cancelling it, which can leave the process's memory lock held
        // and hang it when the thread is cancelled in the middle of its
        // work, so the frame is never cut short.
        for (;;) {
            SANE_Int length = 0;
            status = sane().read(handle, buffer, sizeof buffer, &length);
            if (status != SANE_STATUS_GOOD)
                break;
            if (!(request.cancel && request.cancel->load()))
                bytes.append(reinterpret_cast<const char*>(buffer), length);
        }
        if (status == SANE_STATUS_EOF && request.cancel && request.cancel->load())
            status = SANE_STATUS_CANCELLED;
        if (status != SANE_STATUS_EOF)
            break;
        status = SANE_STATUS_GOOD;
        if (!addFrame(p, bytes, image, error)) {
            status = SANE_STATUS_INVAL;
            break;
        }
        last = p.last_frame;
    }
    // The backend's reader has finished with the frame; give it the moment
    // it needs to end before the operation is closed.
    QThread::msleep(50);
    sane().cancel(handle);
    sane().close(handle);
    if (status != SANE_STATUS_GOOD) {
        if (error)
            *error = status == SANE_STATUS_CANCELLED ? QStringLiteral("The scan was cancelled.") : statusText(status);
        return {};
    }
    return image;
}

} // namespace saneScanner
