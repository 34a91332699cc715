#pragma once
// The camera stack behind clsCameraImageSource. It lives in the loadable
// module quillory-camera, which alone links the multimedia libraries: the
// programs open it the first time a camera is listed or used, so starting
// them does not pay for loading that stack.
#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

#include <atomic>

class infCameraBackend {
public:
    struct Device {
        QByteArray id;
        QString description;
    };

    virtual ~infCameraBackend() = default;
    // The cameras present now.
    virtual QList<Device> devices() = 0;
    // One still picture from the camera with this id, or a null image and
    // the reason. Runs the caller's thread's event loop until the picture
    // comes, an error is reported, the time limit passes or cancel is set.
    virtual QImage capture(const QByteArray& id, std::atomic<bool>& cancel, QString& error) = 0;
};

// The module's entry point: its one backend, kept for the process's life.
extern "C" {
using fnCameraBackend = infCameraBackend* (*)();
}
inline constexpr char kCameraBackendSymbol[] = "quillory_camera_backend";
