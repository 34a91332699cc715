#pragma once
// A camera Qt Multimedia offers: one still image taken through a capture
// session, waited for with a time limit.
#include "images/acquire/infImageSource.h"

#include <QByteArray>

class clsCameraImageSource : public infImageSource {
public:
    clsCameraImageSource(QByteArray id, QString description) : m_id(std::move(id)), m_description(std::move(description)) {}
    QString name() const override { return m_description; }
    bool needsUiThread() const override { return true; }
    QImage acquire(std::atomic<bool>& cancel, QString& error) override;
    // The cameras present now; none when the multimedia backend offers none.
    static std::vector<ImageSourcePtr> cameras();

private:
    QByteArray m_id;
    QString m_description;
};
