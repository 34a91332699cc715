#include "images/acquire/modCaptureImage.h"

#include "texts/modL10.h"

#include "images/acquire/clsCameraImageSource.h"
#include "images/acquire/clsSaneImageSource.h"
#include "images/signature/clsSignatureSource.h"
#include "platform/runtime/rtThreads.h"
#include "platform/scanner/saneScanner.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace modCaptureImage {

namespace {

struct Devices {
    bool retrieved = false;
    std::vector<ImageSourcePtr> found;
    std::vector<ImageSourcePtr> added;
};

Devices& devices()
{
    static Devices d;
    return d;
}

// The SANE look-up running off the user-interface thread, and what it
// found until the user-interface thread takes it in. Never destroyed: the
// look-up may still be asking SANE when the program's statics end.
struct Reading {
    std::mutex lock;
    std::condition_variable answered;
    std::thread thread;
    bool running = false;
    std::optional<std::vector<saneScanner::Device>> scanners;
    // The application ended before the look-up answered: it posts nothing.
    bool abandoned = false;
};

Reading& reading()
{
    static Reading* r = new Reading;
    return *r;
}

void build(const std::vector<saneScanner::Device>& scanners)
{
    Devices& d = devices();
    d.found.clear();
    // Each kind on its own: a failing one never hides the others.
    for (const saneScanner::Device& s : scanners)
        d.found.push_back(std::make_shared<clsSaneImageSource>(s.name, s.label));
    // The multimedia backend is asked only where there is a display to
    // show a camera's picture on.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        for (const ImageSourcePtr& c : clsCameraImageSource::cameras())
            d.found.push_back(c);
    // The signature pad (pen, touch or mouse) is always there.
    d.found.push_back(std::make_shared<clsSignatureSource>());
    d.retrieved = true;
}

// On the user-interface thread: the look-up's answer becomes the list, and
// the windows waiting for it are told. Nothing when it was taken in already.
void takeIn()
{
    Reading& r = reading();
    std::vector<saneScanner::Device> scanners;
    {
        const std::lock_guard<std::mutex> hold(r.lock);
        if (!r.scanners)
            return;
        scanners = std::move(*r.scanners);
        r.scanners.reset();
        r.running = false;
    }
    // It has answered, so it is at its end.
    r.thread.join();
    build(scanners);
    emit devicesListed().listed();
}

// An application that ends waits a while for a look-up still running, so
// that it never posts its answer into an application being taken down.
void abandonAtExit()
{
    Reading& r = reading();
    std::unique_lock<std::mutex> hold(r.lock);
    if (r.running && !r.answered.wait_for(hold, std::chrono::seconds(10), [&] { return r.scanners.has_value(); }))
        r.abandoned = true;
}

void startReading()
{
    Reading& r = reading();
    if (r.running)
        return;
    // Without an application nothing could take the answer in.
    if (!QCoreApplication::instance()) {
        build(saneScanner::listDevices());
        return;
    }
    static const bool exitRoutine = (qAddPostRoutine(abandonAtExit), true);
    (void)exitRoutine;
    r.running = true;
    r.thread = std::thread([&r] {
        std::vector<saneScanner::Device> found = saneScanner::listDevices();
        const std::lock_guard<std::mutex> hold(r.lock);
        r.scanners = std::move(found);
        r.answered.notify_all();
        if (!r.abandoned)
            QMetaObject::invokeMethod(QCoreApplication::instance(), &takeIn, Qt::QueuedConnection);
    });
    // Beside the user-interface thread from the start, so that the window
    // asking for the list shows at once.
    rt::keepOffThisProcessor(r.thread);
}

} // namespace

bool initializeAcquisitionDevices()
{
    Reading& r = reading();
    if (devices().retrieved && !r.running)
        return true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (r.running) {
        {
            std::unique_lock<std::mutex> hold(r.lock);
            r.answered.wait(hold, [&] { return r.scanners.has_value(); });
        }
        takeIn();
    } else {
        build(saneScanner::listDevices());
    }
    QApplication::restoreOverrideCursor();
    return true;
}

bool beginAcquisitionDevices()
{
    if (!devices().retrieved)
        startReading();
    return devices().retrieved && !reading().running;
}

void refreshAcquisitionDevices() { startReading(); }

bool readingAcquisitionDevices() { return reading().running; }

clsAcquisitionDevicesListed& devicesListed()
{
    // Made at the first use on the user-interface thread, kept to the end.
    static auto* notifier = new clsAcquisitionDevicesListed;
    return *notifier;
}

QStringList getAcquisitionDevices()
{
    QStringList names;
    for (const auto* list : {&devices().found, &devices().added})
        for (const ImageSourcePtr& s : *list)
            names << s->name();
    return names;
}

ImageSourcePtr findSource(const QString& name)
{
    for (const auto* list : {&devices().found, &devices().added})
        for (const ImageSourcePtr& s : *list)
            if (s->name() == name)
                return s;
    return nullptr;
}

void addSource(const ImageSourcePtr& source)
{
    if (!source)
        return;
    removeSource(source->name());
    devices().added.push_back(source);
}

void removeSource(const QString& name)
{
    auto& added = devices().added;
    added.erase(std::remove_if(added.begin(), added.end(), [&](const ImageSourcePtr& s) { return s->name() == name; }),
                added.end());
}

bool isIntegriSignDevice(const QString& name)
{
    const QString lower = name.toLower();
    return lower.contains(QLatin1String("interlink")) || lower.contains(QLatin1String("integrisign"));
}

bool isTopazDevice(const QString& name) { return name == QLatin1String("Topaz Signature Pad"); }

bool isSignaturePadDevice(const QString& name)
{
    return isIntegriSignDevice(name) || isTopazDevice(name) || name == clsSignatureSource::deviceName();
}

QImage acquireImage(const QString& device, std::atomic<bool>& cancel, QString& error)
{
    const ImageSourcePtr source = findSource(device);
    if (!source) {
        error = modL10::tr(QStringLiteral("The device \"{%s}\" is not available."), device);
        return {};
    }
    if (source->needsUiThread())
        return source->acquire(cancel, error);
    // Off the user-interface thread; the window keeps painting and its
    // Cancel button keeps working meanwhile.
    QImage image;
    QString reason;
    QEventLoop loop;
    QThread* worker = QThread::create([&] { image = source->acquire(cancel, reason); });
    QObject::connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
    delete worker;
    error = reason;
    return image;
}

} // namespace modCaptureImage
