#pragma once
// A camera the multimedia stack offers: one still image taken through a
// capture session, waited for with a time limit. The stack is loaded on
// first use (the module quillory-camera); where it cannot be loaded no
// camera is listed and a capture reports why.
#include "images/acquire/infImageSource.h"

#include <QByteArray>

#include <vector>

class clsCameraImageSource : public infImageSource {
public:
    clsCameraImageSource(QByteArray id, QString description) : m_id(std::move(id)), m_description(std::move(description)) {}
    QString name() const override { return m_description; }
    bool needsUiThread() const override { return true; }
    QImage acquire(std::atomic<bool>& cancel, QString& error) override;
    // The cameras present now; none when the multimedia backend offers none
    // or cannot be loaded.
    static std::vector<ImageSourcePtr> cameras();
    // Whether the camera stack loads; when not, why no camera is available.
    static bool available(QString* reason = nullptr);

private:
    QByteArray m_id;
    QString m_description;
};
