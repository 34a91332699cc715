#pragma once
// The signature pad as a capture device: a pen tablet, touch screen or
// mouse signing in the signature dialog. Pads of the two vendors whose
// drivers exist only for another system are used through it.
#include "images/acquire/infImageSource.h"

class clsSignatureSource : public infImageSource {
public:
    // In the user's language, as the device lists show it.
    static QString deviceName();
    QString name() const override { return deviceName(); }
    bool needsUiThread() const override { return true; }
    QImage acquire(std::atomic<bool>& cancel, QString& error) override;
};
