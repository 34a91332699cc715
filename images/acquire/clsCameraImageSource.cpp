/*
 * Lists cameras and takes pictures through a backend that lives in a separately loaded module.
 * Listing, capturing and the availability check go through cameraStack(), which loads the module
 * on first use and keeps either the backend or the reason there is none.
 */
#include "images/acquire/clsCameraImageSource.h"

#include "images/acquire/infCameraBackend.h"
#include "platform/runtime/modLoadableModules.h"
#include "texts/modL10.h"

#include <utility>

namespace {

struct CameraStack {
    infCameraBackend* backend = nullptr;
    QString reason;
};

// Opened once, the first time a camera is listed or used.
const CameraStack& cameraStack()
{
    // A static local is initialised once, even with several threads calling. A failed load is kept
    // as well, so it isn't tried again while the program runs.
    static const CameraStack stack = [] {
        CameraStack s;
        QString error;
        fnCameraBackend create = nullptr;
        if (modLoadableModules::load({QStringLiteral("quillory-camera.so")}, &error,
                                     std::pair{&create, kCameraBackendSymbol}))
            s.backend = create();
        // Covers a failed load as well as a module whose function returns null; the second may
        // leave no error text, so one is supplied.
        if (!s.backend)
            s.reason = error.isEmpty() ? QStringLiteral("it gave no backend") : error;
        return s;
    }();
    return stack;
}

// Why no camera can be used, in the user's language; empty when one can.
QString unavailableReason()
{
    const CameraStack& stack = cameraStack();
    if (stack.backend)
        return QString();
    return modL10::tr(QStringLiteral("No camera is available: the camera support could not be loaded ({%s})."),
                      stack.reason);
}

} // namespace

// The reason is written on success too, as an empty string, so the caller needn't clear it.
bool clsCameraImageSource::available(QString* reason)
{
    const CameraStack& stack = cameraStack();
    if (reason)
        *reason = unavailableReason();
    return stack.backend != nullptr;
}

std::vector<ImageSourcePtr> clsCameraImageSource::cameras()
{
    std::vector<ImageSourcePtr> out;
    if (infCameraBackend* backend = cameraStack().backend)
        for (const infCameraBackend::Device& d : backend->devices())
            out.push_back(std::make_shared<clsCameraImageSource>(d.id, d.description));
    return out;
}

QImage clsCameraImageSource::acquire(std::atomic<bool>& cancel, QString& error)
{
    infCameraBackend* backend = cameraStack().backend;
    if (!backend) {
        error = unavailableReason();
        return {};
    }
    return backend->capture(m_id, cancel, error);
}
