#pragma once
// A scanner SANE offers, scanned at 150 dots per inch (a badge photo).
#include "images/acquire/infImageSource.h"

class clsSaneImageSource : public infImageSource {
public:
    clsSaneImageSource(QString device, QString label) : m_device(std::move(device)), m_label(std::move(label)) {}
    QString name() const override { return m_label + QStringLiteral(" (") + m_device + QLatin1Char(')'); }
    QImage acquire(std::atomic<bool>& cancel, QString& error) override;

private:
    QString m_device;
    QString m_label;
};
