#pragma once
// Scanners through SANE: the devices the installed backends offer, and one
// page scanned into an image. SANE is set up once per process and shut
// down when the application ends. A scan may run off the user-interface
// thread; the request's cancel flag, set from any thread, drops the page.
#include <QImage>
#include <QString>

#include <atomic>
#include <vector>

namespace saneScanner {

struct Device {
    QString name;    // what sane_open takes, e.g. "test:0"
    QString label;   // vendor and model, for lists
};

// An empty list and the reason when SANE cannot be set up.
std::vector<Device> listDevices(QString* error = nullptr);

struct ScanRequest {
    QString device;
    // Dots per inch when the device lets it be set; 0 leaves its default.
    int dpi = 0;
    // Set from another thread to stop the scan.
    std::atomic<bool>* cancel = nullptr;
};

// The page, or a null image with the reason (a cancelled scan says so).
QImage scan(const ScanRequest& request, QString* error = nullptr);

// The reason a SANE status gives, in English words of the program's own
// (the catalogue translates them); empty for success.
QString statusText(int status);

} // namespace saneScanner
