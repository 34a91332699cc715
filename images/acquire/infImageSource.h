#pragma once
// One device a picture can be taken from: a scanner, a camera, or a file
// that plays a camera's part. acquire may block; the capture dialog runs it
// off the user-interface thread and may ask it to stop.
#include <QImage>
#include <QString>

#include <atomic>
#include <memory>

class infImageSource {
public:
    virtual ~infImageSource() = default;
    // The name users choose it by and the preference stores.
    virtual QString name() const = 0;
    // Whether acquire must run on the user-interface thread (a camera's
    // capture session needs its event loop).
    virtual bool needsUiThread() const { return false; }
    // The picture, or a null image with the reason.
    virtual QImage acquire(std::atomic<bool>& cancel, QString& error) = 0;
};

using ImageSourcePtr = std::shared_ptr<infImageSource>;
