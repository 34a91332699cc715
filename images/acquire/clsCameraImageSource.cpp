#include "images/acquire/clsCameraImageSource.h"

#include <QCamera>
#include <QCameraDevice>
#include <QEventLoop>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QTimer>

namespace {

// A camera that does not deliver within this time is given up.
constexpr int kCaptureTimeoutMs = 15000;

} // namespace

std::vector<ImageSourcePtr> clsCameraImageSource::cameras()
{
    std::vector<ImageSourcePtr> out;
    for (const QCameraDevice& d : QMediaDevices::videoInputs())
        out.push_back(std::make_shared<clsCameraImageSource>(d.id(), d.description()));
    return out;
}

QImage clsCameraImageSource::acquire(std::atomic<bool>& cancel, QString& error)
{
    QCameraDevice device;
    for (const QCameraDevice& d : QMediaDevices::videoInputs())
        if (d.id() == m_id)
            device = d;
    if (device.isNull()) {
        error = QStringLiteral("The camera is no longer connected.");
        return {};
    }
    QCamera camera(device);
    QImageCapture capture;
    QMediaCaptureSession session;
    session.setCamera(&camera);
    session.setImageCapture(&capture);
    QImage image;
    QEventLoop loop;
    QObject::connect(&capture, &QImageCapture::imageCaptured, &loop, [&](int, const QImage& taken) {
        image = taken;
        loop.quit();
    });
    QObject::connect(&capture, &QImageCapture::errorOccurred, &loop,
                     [&](int, QImageCapture::Error, const QString& text) {
                         error = text;
                         loop.quit();
                     });
    QObject::connect(&capture, &QImageCapture::readyForCaptureChanged, &loop, [&](bool ready) {
        if (ready)
            capture.capture();
    });
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (cancel.load())
            loop.quit();
    });
    poll.start(100);
    QTimer::singleShot(kCaptureTimeoutMs, &loop, [&] {
        error = QStringLiteral("The camera did not deliver a picture in time.");
        loop.quit();
    });
    camera.start();
    if (capture.isReadyForCapture())
        capture.capture();
    loop.exec();
    camera.stop();
    if (cancel.load() && image.isNull())
        error = QStringLiteral("The capture was cancelled.");
    return image;
}
