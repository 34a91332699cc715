#include "images/acquire/modCaptureImage.h"

#include "texts/modL10.h"

#include "images/acquire/clsCameraImageSource.h"
#include "images/acquire/clsSaneImageSource.h"
#include "images/signature/clsSignatureSource.h"
#include "platform/scanner/saneScanner.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QThread>

#include <algorithm>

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

void retrieve()
{
    Devices& d = devices();
    d.found.clear();
    // Each kind on its own: a failing one never hides the others. (SANE
    // is asked on this thread, under the wait pointer: the list is made
    // while the dialogs asking for it are being built, where no other
    // event may run.)
    for (const saneScanner::Device& s : saneScanner::listDevices())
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

} // namespace

bool initializeAcquisitionDevices()
{
    if (!devices().retrieved) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        retrieve();
        QApplication::restoreOverrideCursor();
    }
    return true;
}

void refreshAcquisitionDevices()
{
    devices().retrieved = false;
    initializeAcquisitionDevices();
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
