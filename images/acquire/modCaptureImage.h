#pragma once
// The devices a picture can be taken from, listed once per run: scanners
// through SANE, cameras through Qt Multimedia, each listed on its own so
// that one failing never hides the others, and sources added by the
// program. Signature pads are told by their names.
#include "images/acquire/infImageSource.h"

#include <QStringList>
#include <vector>

class QWidget;

namespace modCaptureImage {

// Builds the list the first time; later calls keep it (refresh rebuilds).
bool initializeAcquisitionDevices();
void refreshAcquisitionDevices();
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

} // namespace modCaptureImage
