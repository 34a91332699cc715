#pragma once
// The devices a picture can be taken from, listed once per run: scanners
// through SANE, cameras through Qt Multimedia, each listed on its own so
// that one failing never hides the others, and sources added by the
// program. Signature pads are told by their names.
//
// SANE can take seconds to list its scanners (backends that look for them
// on the network or the USB bus): a window that shows the list asks for it
// with beginAcquisitionDevices, shows at once, and fills its list when
// devicesListed() tells it the list is in.
#include "images/acquire/infImageSource.h"

#include <QObject>
#include <QStringList>
#include <vector>

class QWidget;

namespace modCaptureImage {

// Builds the list the first time, on the calling thread, and waits for a
// look-up running off it; later calls keep the list.
bool initializeAcquisitionDevices();
// True when the list is in. Otherwise it is being read off the
// user-interface thread (from now on, or again after a refresh), and
// devicesListed() follows once it is in (on that thread, from its event
// loop).
bool beginAcquisitionDevices();
// Reads the list again off the user-interface thread; the list read before
// stays until the new one is in and devicesListed() tells so.
void refreshAcquisitionDevices();
// Whether the list is being read off the user-interface thread now.
bool readingAcquisitionDevices();
QStringList getAcquisitionDevices();
ImageSourcePtr findSource(const QString& name);
// A source the program offers besides the devices found (listed last).
void addSource(const ImageSourcePtr& source);
void removeSource(const QString& name);

bool isIntegriSignDevice(const QString& name);
bool isTopazDevice(const QString& name);
bool isSignaturePadDevice(const QString& name);

// Takes a picture from the named source, off the user-interface thread
// where it can, with a wait cursor; a null image and the reason otherwise.
// cancel may be set by the caller (its Cancel button) to stop a scan.
QImage acquireImage(const QString& device, std::atomic<bool>& cancel, QString& error);

// Tells the windows waiting for the device list that it is in.
class clsAcquisitionDevicesListed : public QObject {
    Q_OBJECT
signals:
    void listed();
};
clsAcquisitionDevicesListed& devicesListed();

} // namespace modCaptureImage
