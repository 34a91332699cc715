#include "platform/scanner/saneScanner.h"

#include "platform/runtime/modLoadableModules.h"

#include <sane/sane.h>
#include <sane/saneopts.h>

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include <pthread.h>
#include <unistd.h>

#include <cstring>

namespace saneScanner {

// SANE's own status texts are English only: the reasons given here are the
// program's, which the catalogue translates.
QString statusText(int status)
{
    switch (status) {
    case SANE_STATUS_GOOD:
        return {};
    case SANE_STATUS_UNSUPPORTED:
        return QStringLiteral("The scanner does not support this operation.");
    case SANE_STATUS_CANCELLED:
        return QStringLiteral("The scan was cancelled.");
    case SANE_STATUS_DEVICE_BUSY:
        return QStringLiteral("The scanner is busy. Please try again in a moment.");
    case SANE_STATUS_INVAL:
        return QStringLiteral("The scanner refused its settings.");
    case SANE_STATUS_EOF:
        return QStringLiteral("The scanner delivered no page.");
    case SANE_STATUS_JAMMED:
        return QStringLiteral("The document is jammed in the scanner's feeder.");
    case SANE_STATUS_NO_DOCS:
        return QStringLiteral("There is no document in the scanner's feeder.");
    case SANE_STATUS_COVER_OPEN:
        return QStringLiteral("The scanner's cover is open.");
    case SANE_STATUS_IO_ERROR:
        return QStringLiteral("The connection to the scanner failed.");
    case SANE_STATUS_NO_MEM:
        return QStringLiteral("There is not enough memory to scan.");
    case SANE_STATUS_ACCESS_DENIED:
        return QStringLiteral("Access to the scanner was denied.");
    case 12:  // lamp warming up (a status of newer SANE versions)
        return QStringLiteral("The scanner's lamp is not ready. Please try again in a moment.");
    case 13:  // mechanism locked for transport (likewise)
        return QStringLiteral("The scanner's mechanism is locked.");
    default:
        return QStringLiteral("The scanner reported an unknown error.");
    }
}

namespace {

// SANE is opened when a scanner is first asked for, not at start-up.
constexpr auto kSaneLibrary = "libsane.so.1";

// The functions the scanner interface calls.
#define QUILLORY_SANE_FUNCTIONS(X)   \
    X(sane_init)                     \
    X(sane_exit)                     \
    X(sane_get_devices)              \
    X(sane_open)                     \
    X(sane_close)                    \
    X(sane_get_option_descriptor)    \
    X(sane_control_option)           \
    X(sane_get_parameters)           \
    X(sane_start)                    \
    X(sane_read)                     \
    X(sane_cancel)

struct SaneApi {
    QUILLORY_SANE_FUNCTIONS(QUILLORY_FUNCTION_MEMBER)
};

// The functions, taken once per process.
const modLoadableModules::LoadedTable<SaneApi>& loadedSane()
{
    static const auto loaded =
        QUILLORY_LOAD_FUNCTIONS(SaneApi, QString::fromLatin1(kSaneLibrary), QUILLORY_SANE_FUNCTIONS);
    return loaded;
}

// Called once ensureInit has found them loaded.
const SaneApi& sane() { return loadedSane().functions; }

QMutex& saneMutex()
{
    static QMutex mutex;
    return mutex;
}

// SANE opened and sane_init once; sane_exit when the application ends.
bool ensureInit(QString* error)
{
    if (!loadedSane().ok) {
        // The user is told in words the catalogue holds; the loader's own
        // words are for whoever installs the scanner support.
        qWarning().noquote() << QStringLiteral("The scanner support could not be loaded: %1").arg(loadedSane().error);
        if (error)
            *error = QStringLiteral("No scanner is available: the scanner support could not be loaded.");
        return false;
    }
    static bool ready = false;
    static SANE_Status status = SANE_STATUS_GOOD;
    if (!ready) {
        SANE_Int version = 0;
        status = sane().sane_init(&version, nullptr);
        ready = true;
        // A look-up or scan still running on another thread when the
        // application ends holds the lock: SANE is left only after it (a
        // scanner that never answers does not hold the exit for long).
        if (status == SANE_STATUS_GOOD && QCoreApplication::instance())
            qAddPostRoutine([] {
                if (!saneMutex().tryLock(10000))
                    return;
                sane().sane_exit();
                saneMutex().unlock();
            });
    }
    if (status != SANE_STATUS_GOOD && error)
        *error = statusText(status);
    return status == SANE_STATUS_GOOD;
}

void setResolution(SANE_Handle handle, int dpi)
{
    if (dpi <= 0)
        return;
    for (SANE_Int i = 1;; ++i) {
        const SANE_Option_Descriptor* d = sane().sane_get_option_descriptor(handle, i);
        if (!d)
            return;
        if (d->name && std::strcmp(d->name, SANE_NAME_SCAN_RESOLUTION) == 0 && SANE_OPTION_IS_SETTABLE(d->cap)) {
            SANE_Word value = d->type == SANE_TYPE_FIXED ? SANE_FIX(dpi) : dpi;
            sane().sane_control_option(handle, i, SANE_ACTION_SET_VALUE, &value, nullptr);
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

// Backends that read in a thread of their own end that thread, when the
// operation is closed, by cancelling it at whatever it is doing. Cancelled
// while it is on its way out (freeing its thread-local memory), it leaves
// the program's library lock held, and the next library opened or closed
// (at the latest SANE's own at exit) waits for ever. A scan therefore
// closes its operation only once the backend's threads are gone. They are
// told by their name: a thread takes the name of the thread that starts
// it, and the scanning thread carries this name while it scans.
constexpr char kScanThreadName[] = "quillory-scan";

class ScanThreadName {
public:
    ScanThreadName()
    {
        if (pthread_getname_np(pthread_self(), m_before, sizeof m_before) == 0)
            m_named = pthread_setname_np(pthread_self(), kScanThreadName) == 0;
    }
    ~ScanThreadName()
    {
        if (m_named)
            pthread_setname_np(pthread_self(), m_before);
    }
    ScanThreadName(const ScanThreadName&) = delete;
    ScanThreadName& operator=(const ScanThreadName&) = delete;

private:
    char m_before[16] = {};
    bool m_named = false;
};

// Whether a thread of the program other than the calling one carries the
// scan's name: one the backend started and that has not ended yet.
bool backendThreadLeft()
{
    const QString self = QString::number(gettid());
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (task == self)
            continue;
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == kScanThreadName)
            return true;
    }
    return false;
}

// Waits until the backend's threads have ended, at most a few seconds (a
// backend whose thread hangs is closed all the same, as it always was).
void awaitBackendThreads()
{
    constexpr qint64 kMostMs = 5000;
    QElapsedTimer waited;
    waited.start();
    while (backendThreadLeft() && waited.elapsed() < kMostMs)
        QThread::msleep(2);
}

} // namespace

std::vector<Device> listDevices(QString* error)
{
    QMutexLocker lock(&saneMutex());
    std::vector<Device> out;
    if (!ensureInit(error))
        return out;
    const SANE_Device** list = nullptr;
    const SANE_Status status = sane().sane_get_devices(&list, SANE_FALSE);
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
    const ScanThreadName named;
    SANE_Handle handle = nullptr;
    SANE_Status status = sane().sane_open(request.device.toLocal8Bit().constData(), &handle);
    if (status != SANE_STATUS_GOOD) {
        // A device name SANE does not know (the scanner was unplugged
        // since it was listed) is no scanner found, not refused settings.
        if (error)
            *error = status == SANE_STATUS_INVAL ? QStringLiteral("No scanner was found.") : statusText(status);
        return {};
    }
    setResolution(handle, request.dpi);
    QImage image;
    bool last = false;
    // A page may come as several frames (red, green, blue).
    while (!last) {
        status = sane().sane_start(handle);
        SANE_Parameters p{};
        if (status == SANE_STATUS_GOOD)
            status = sane().sane_get_parameters(handle, &p);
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
            status = sane().sane_read(handle, buffer, sizeof buffer, &length);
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
    // The backend's reader has finished with the frame: it is let end
    // before the operation is closed.
    awaitBackendThreads();
    sane().sane_cancel(handle);
    sane().sane_close(handle);
    if (status != SANE_STATUS_GOOD) {
        if (error)
            *error = status == SANE_STATUS_CANCELLED ? QStringLiteral("The scan was cancelled.") : statusText(status);
        return {};
    }
    return image;
}

} // namespace saneScanner
