#include "images/idscan/modScannerScanShell.h"

#include "core/helpers/modOffThread.h"

#include "core/files/clsTmpFile.h"
#include "core/helpers/clsMousePointer.h"
#include "images/idscan/modIdDocumentReader.h"
#include "images/idscan/modIdDocumentTable.h"
#include "platform/scanner/saneScanner.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>

namespace modScannerScanShell {

namespace {

using namespace modIdDocumentTable;

struct Recognition {
    bool done = false;
    IdDocumentData data;
};

struct Driver {
    bool loaded = false;
    QString source;
    std::unique_ptr<clsTmpFile> lastScan;
    // The modification time of an image-file source when it was scanned.
    QDateTime fileScanned;
    Recognition ocr, barcode, passport;
    QList<int32_t> unread;
};

Driver& driver()
{
    static Driver d;
    return d;
}

constexpr QLatin1String kSanePrefix("sane:");

bool isFileSource() { return !driver().source.isEmpty() && !driver().source.startsWith(kSanePrefix); }

QString str(std::string_view s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

// The SANE device pages come from; empty when there is none.
QString saneDevice()
{
    const QString wanted = driver().source.mid(kSanePrefix.size());
    for (const saneScanner::Device& d : saneScanner::listDevices())
        if (wanted.isEmpty() || d.name == wanted)
            return d.name;
    return {};
}

void showReadError(const QString& reason)
{
    modCLShare::showMessage(QStringLiteral("The scanned document could not be read.{\\n}{%s}"), mb::OKOnly | mb::Exclamation,
                            QStringLiteral("Scanner Error"), true, {modL10::getLocalizedString(reason)});
}

void clearScanState()
{
    Driver& d = driver();
    d.ocr = {};
    d.barcode = {};
    d.passport = {};
    d.unread.clear();
}

QImage lastPage()
{
    const Driver& d = driver();
    if (!d.lastScan)
        return {};
    const modPictureFile::Picture picture = modPictureFile::loadPictureFile(d.lastScan->getFileName());
    return picture ? *picture : QImage();
}

// The window keeps painting while the scanner feeds the card or the page
// is read.
void runOffThread(const std::function<void()>& work) { modOffThread::runAndWait(work); }

// The device is looked for off the window's thread too: asking SANE for its
// devices can take seconds.
QImage scanWithSane(QString& error)
{
    QImage page;
    runOffThread([&] {
        const QString device = saneDevice();
        if (device.isEmpty()) {
            error = QStringLiteral("No scanner was found.");
            return;
        }
        saneScanner::ScanRequest request;
        request.device = device;
        request.dpi = 300;
        page = saneScanner::scan(request, &error);
    });
    return page;
}

bool contains(const auto& list, int32_t field) { return std::find(list.begin(), list.end(), field) != list.end(); }

void markUnread(int32_t field)
{
    if (!driver().unread.contains(field))
        driver().unread.append(field);
}

QString fieldText(const Recognition& r, int32_t field)
{
    const QString text = r.data.fields.value(field);
    if (text.isEmpty())
        markUnread(field);
    return text;
}

bool recognise(Recognition& r, const std::function<IdDocumentData(const QImage&)>& read)
{
    if (r.done)
        return r.data.read;
    r.done = true;
    const QImage page = lastPage();
    if (page.isNull()) {
        r.data = {};
        r.data.error = QStringLiteral("There is no scanned page to read.");
    } else {
        clsMousePointer pointer;
        pointer.showWaitingState();
        runOffThread([&] { r.data = read(page); });
        pointer.restorePreviousState();
    }
    if (!r.data.read)
        showReadError(r.data.error);
    return r.data.read;
}

modPictureFile::Picture picture(const QImage& image)
{
    return image.isNull() ? nullptr : std::make_shared<QImage>(image);
}

bool isKnownState(const QString& state)
{
    for (const auto& list : {std::span<const StateEntry>(kUsStates), std::span<const StateEntry>(kCanadianProvinces)})
        for (const StateEntry& j : list)
            if (state == str(j.name))
                return true;
    return false;
}

} // namespace

void setDocumentSource(const QString& source) { driver().source = source; }
QString getDocumentSource() { return driver().source; }

bool isScanShellLoaded() { return driver().loaded; }

bool isScanShellReady()
{
    try {
        return driver().loaded || loadScanShellLibraries();
    } catch (...) {
        modCLShare::reportError(QStringLiteral("modScannerScanShell.isScanShellReady"), 5);
        return false;
    }
}

bool loadScanShellLibraries()
{
    Driver& d = driver();
    if (d.loaded)
        return true;
    if (!modMessages::confirmLoadCardScanLibraries())
        return false;
    clsMousePointer pointer;
    pointer.showWaitingState();
    // The barcode module, the OCR engine and its English data must load;
    // reading a blank image shows that they do.
    QString error;
    QImage probe(64, 32, QImage::Format_Grayscale8);
    probe.fill(Qt::white);
    modIdDocumentReader::decodePdf417(probe, &error);
    if (error.isEmpty())
        modIdDocumentReader::readZoneLines(probe, &error);
    pointer.restorePreviousState();
    if (!error.isEmpty()) {
        modMessages::showCardScanModuleNotInstalledMessage();
        return false;
    }
    d.lastScan.reset();
    clearScanState();
    d.loaded = true;
    return true;
}

void unloadScanShellLibraries()
{
    Driver& d = driver();
    d.lastScan.reset();
    clearScanState();
    d.loaded = false;
}

bool isPaperLoaded()
{
    if (!isFileSource())
        return false;
    const QFileInfo file(driver().source);
    return file.exists() && file.lastModified() != driver().fileScanned;
}

bool calibrateScanner(bool required)
{
    // The scanners SANE drives calibrate themselves; the prompt is kept for
    // the user who asks.
    modMessages::ScannerCalibration calibration;
    calibration.calibrate = [] {};
    calibration.needsCalibration = [] { return false; };
    return modMessages::confirmAndCalibrateScanner(calibration, required);
}

bool scanScanShellDocument()
{
    Driver& d = driver();
    try {
        d.lastScan = std::make_unique<clsTmpFile>();
        clearScanState();
        QImage page;
        QString error;
        clsMousePointer pointer;
        pointer.showWaitingState();
        if (isFileSource()) {
            const QFileInfo file(d.source);
            d.fileScanned = file.lastModified();
            if (const modPictureFile::Picture p = modPictureFile::loadPictureFile(d.source))
                page = *p;
            else
                error = QStringLiteral("The image file could not be read.");
        } else {
            page = scanWithSane(error);
        }
        pointer.restorePreviousState();
        if (page.isNull()) {
            showReadError(error.isEmpty() ? QStringLiteral("The scanner delivered no page.") : error);
            return false;
        }
        // Uncompressed: the page lives only until its fields are taken.
        if (d.lastScan->getFileName().isEmpty() || !d.lastScan->changeExtension(QStringLiteral("bmp"))
            || !page.save(d.lastScan->getFileName(), "BMP")) {
            showReadError(QStringLiteral("The scanned page could not be stored."));
            return false;
        }
        return true;
    } catch (...) {
        modCLShare::reportError(QStringLiteral("modScannerScanShell.scanScanShellDocument"), 5);
        return false;
    }
}

void releaseLastScan()
{
    driver().lastScan.reset();
}

bool hasLastScan() { return driver().lastScan != nullptr; }

QString getLastScanFile() { return driver().lastScan ? driver().lastScan->getFileName() : QString(); }

bool processOcrData(const QString& state)
{
    try {
        if (state != str(kAutoDetect) && !isKnownState(state))
            modMessages::showScannerErrorMessage(-1);
        // Only the card's barcode is machine-readable here: the fields
        // printed on its front alone are reported as unread.
        // Both licence kinds read the same barcode: one reading serves both.
        if (!driver().ocr.done && driver().barcode.done)
            driver().ocr = driver().barcode;
        return recognise(driver().ocr, modIdDocumentReader::readLicenseBarcode);
    } catch (...) {
        modCLShare::reportError(QStringLiteral("modScannerScanShell.processOcrData"), 5);
        driver().ocr.done = false;
        return false;
    }
}

bool processBarcodeData()
{
    if (!driver().barcode.done && driver().ocr.done)
        driver().barcode = driver().ocr;
    return recognise(driver().barcode, modIdDocumentReader::readLicenseBarcode);
}

bool processPassportData() { return recognise(driver().passport, modIdDocumentReader::readPassportZone); }

QString getDriversLicenseOcrText(int32_t field, const QString& state)
{
    if (!contains(kLicenseOcrFields, field))
        return {};
    if (!driver().ocr.done && !processOcrData(state)) {
        markUnread(field);
        return {};
    }
    return fieldText(driver().ocr, field);
}

QString getDriversLicenseBarcodeText(int32_t field)
{
    if (!contains(kLicenseBarcodeFields, field))
        return {};
    processBarcodeData();
    return fieldText(driver().barcode, field);
}

QString getPassportText(int32_t field)
{
    if (!contains(kPassportFields, field))
        return {};
    processPassportData();
    return fieldText(driver().passport, field);
}

modPictureFile::Picture getDriversLicenseImage(int32_t field, const QString& state)
{
    if (!driver().lastScan)
        return nullptr;
    const QImage page = lastPage();
    if (field == ScannedDocument)
        return picture(page);
    if (field != Face && field != Signature)
        return nullptr;
    if (!driver().ocr.done)
        processOcrData(state);
    if (!driver().ocr.data.read) {
        markUnread(field);
        return nullptr;
    }
    // The portrait alone, never the barcode or print beside it.
    if (field == Face) {
        const QImage face = modIdDocumentReader::cropPortrait(page, kLicenseFace);
        if (face.isNull()) {
            markUnread(field);
            return nullptr;
        }
        return picture(face);
    }
    return picture(modIdDocumentReader::cropRegion(page, kLicenseSignature));
}

modPictureFile::Picture getPassportImage(int32_t field)
{
    if (!driver().lastScan)
        return nullptr;
    const QImage page = lastPage();
    if (field == ScannedDocument)
        return picture(page);
    if (field != Face)
        return nullptr;
    if (!processPassportData()) {
        markUnread(field);
        return nullptr;
    }
    return picture(modIdDocumentReader::cropRegion(page, kPassportFace));
}

QList<int32_t> getUnreadFields() { return driver().unread; }

QString getScannerModelName()
{
    return isFileSource() ? getScannerModelName({}) : getScannerModelName(saneScanner::listDevices());
}

QString getScannerModelName(const std::vector<saneScanner::Device>& devices)
{
    if (isFileSource())
        return QFileInfo(driver().source).fileName();
    const QString wanted = driver().source.mid(kSanePrefix.size());
    for (const saneScanner::Device& d : devices)
        if (wanted.isEmpty() || d.name == wanted)
            return d.label;
    return modCaptionsCommon::getScannerModelCaption(0);
}

bool isImageFileSource() { return isFileSource(); }

QList<int32_t> getScanShellTextFields(int32_t documentType, int32_t processingType)
{
    if (documentType == kDriversLicense && processingType == kOcr)
        return QList<int32_t>(kLicenseOcrFields.begin(), kLicenseOcrFields.end());
    if (documentType == kDriversLicense)
        return QList<int32_t>(kLicenseBarcodeFields.begin(), kLicenseBarcodeFields.end());
    if (documentType == kPassport)
        return QList<int32_t>(kPassportFields.begin(), kPassportFields.end());
    return {};
}

QList<int32_t> getScanShellImageFields(int32_t documentType)
{
    if (documentType == kDriversLicense)
        return {ScannedDocument, Face, Signature};
    return {ScannedDocument, Face};
}

// Every source can deliver a passport page.
bool isScanShellDocumentTypeSupported(int32_t documentType)
{
    return documentType == kDriversLicense || documentType == kPassport;
}

QList<int32_t> getScanShellDocumentTypes() { return {kDriversLicense, kPassport}; }

QList<int32_t> getScanShellProcessingTypes(int32_t documentType)
{
    if (documentType == kDriversLicense)
        return {kOcr, kBarcode};
    return {kOcr};
}

QStringList getScanShellRegions()
{
    QStringList names;
    for (std::string_view r : kRegions)
        names << str(r);
    return names;
}

QStringList getScanShellCountries(const QString& region)
{
    QStringList names;
    for (const CountryEntry& c : kCountries)
        if (region == str(c.region))
            names << str(c.name);
    return names;
}

QStringList getScanShellStates(const QString& country)
{
    QStringList names{str(kAutoDetect)};
    const auto add = [&](std::span<const StateEntry> list) {
        for (const StateEntry& j : list)
            names << str(j.name);
    };
    if (country == QLatin1String("United States"))
        add(kUsStates);
    else if (country == QLatin1String("Canada"))
        add(kCanadianProvinces);
    return names;
}

} // namespace modScannerScanShell
