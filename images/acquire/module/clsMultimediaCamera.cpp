// The camera module: cameras through Qt Multimedia, one still image taken
// through a capture session, waited for with a time limit.
#include "images/acquire/infCameraBackend.h"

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

// capture() turns Qt's asynchronous camera signals into one blocking call: a local event loop runs
// until a handler quits it, and the handlers hand out the picture or the reason through captured
// references.
class clsMultimediaCamera final : public infCameraBackend {
public:
    QList<Device> devices() override
    {
        QList<Device> out;
        for (const QCameraDevice& d : QMediaDevices::videoInputs())
            out.append({d.id(), d.description()});
        return out;
    }

    QImage capture(const QByteArray& id, std::atomic<bool>& cancel, QString& error) override
    {
        QCameraDevice device;
        // The id is looked up afresh, as the camera may have been unplugged since it was listed;
        // without a match device stays null.
        for (const QCameraDevice& d : QMediaDevices::videoInputs())
            if (d.id() == id)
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
        // Declared after image, the loop is destroyed before it; as context object of the
        // connections and the single-shot timer, it ends them before the locals they capture go.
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
        // Setting the flag wakes nothing by itself, so it is polled: a cancel is noticed after
        // about 100 ms at most while the loop runs freely.
        poll.start(100);
        QTimer::singleShot(kCaptureTimeoutMs, &loop, [&] {
            error = QStringLiteral("The camera did not deliver a picture in time.");
            loop.quit();
        });
        camera.start();
        // A capture that is ready from the start sends no change signal, so its state is also
        // asked for directly.
        if (capture.isReadyForCapture())
            capture.capture();
        loop.exec();
        camera.stop();
        // A picture that came in before the cancel was noticed is still returned.
        if (cancel.load() && image.isNull())
            error = QStringLiteral("The capture was cancelled.");
        return image;
    }
};

} // namespace

// C linkage keeps the exported name unmangled, so that it matches kCameraBackendSymbol.
extern "C" Q_DECL_EXPORT infCameraBackend* quillory_camera_backend()
{
    // Holds no state of its own; never destroyed, as the module stays
    // loaded until the process ends.
    static clsMultimediaCamera* const backend = new clsMultimediaCamera;
    return backend;
}
