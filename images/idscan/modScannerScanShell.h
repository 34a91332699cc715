#pragma once
// The ID-document scanner driver: one per process. A scan takes the page
// from a SANE scanner (a card scanner that feeds cards) or from an image
// file into a file of the user's private temporary folder; the first
// request for a field of one kind after a scan recognises the page once:
// a driver's licence by its PDF417 barcode, a passport by its
// machine-readable zone. A recognition that fails is reported once per
// scan and kind and gives no fields; every field asked for that could not
// be read is listed by getUnreadFields.
#include "core/container/modPictureFile.h"
#include "platform/scanner/saneScanner.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace modScannerScanShell {

// Where pages come from: "sane:<device>" for a SANE device ("sane:test:0"),
// a path for an image file, or empty for the first SANE device found.
void setDocumentSource(const QString& source);
QString getDocumentSource();

bool isScanShellReady();
bool isScanShellLoaded();
// Asks the user, then loads the OCR engine; false when the user says No
// or the engine cannot be loaded (the user is told).
bool loadScanShellLibraries();
// Releases the engine and deletes the last scanned page.
void unloadScanShellLibraries();

// A document waits: an image-file source that changed since it was last
// scanned. A SANE scanner cannot tell, so it never answers True.
bool isPaperLoaded();
bool calibrateScanner(bool required);
// Scans one page into a fresh temporary file; false (the user told) when
// no page came.
bool scanScanShellDocument();
// Deletes the last scanned page once its fields were taken.
void releaseLastScan();
bool hasLastScan();
// The file that holds the last scanned page; empty when there is none.
QString getLastScanFile();

bool processOcrData(const QString& state);
bool processBarcodeData();
bool processPassportData();

QString getDriversLicenseOcrText(int32_t field, const QString& state);
QString getDriversLicenseBarcodeText(int32_t field);
QString getPassportText(int32_t field);
modPictureFile::Picture getDriversLicenseImage(int32_t field, const QString& state);
modPictureFile::Picture getPassportImage(int32_t field);
// Fields of the last scan that were asked for and could not be read, in
// the order asked, each once.
QList<int32_t> getUnreadFields();

// The scanner's name, or "No Scanner Found " when there is none (asks SANE
// for its devices, which can take seconds).
QString getScannerModelName();
// The same, from devices SANE listed before (an image file needs none).
QString getScannerModelName(const std::vector<saneScanner::Device>& devices);
// Pages come from an image file, not a scanner.
bool isImageFileSource();

QList<int32_t> getScanShellTextFields(int32_t documentType, int32_t processingType);
QList<int32_t> getScanShellImageFields(int32_t documentType);
QList<int32_t> getScanShellDocumentTypes();
bool isScanShellDocumentTypeSupported(int32_t documentType);
QList<int32_t> getScanShellProcessingTypes(int32_t documentType);
QStringList getScanShellRegions();
QStringList getScanShellCountries(const QString& region);
QStringList getScanShellStates(const QString& country);

} // namespace modScannerScanShell
