/*
 * Keeps the settings of a scanner, stores them as tagged text, and passes scanning and the reading
 * of results on to modScannerScanShell. The document and processing types choose which of that
 * module's functions answers, so they have to be set before text, images or field lists are asked
 * for. SCAN gives back only success or failure; the text and images are fetched afterwards, one
 * field number at a time.
 */
#include "images/idscan/clsScannerScanShell.h"

#include "core/taggedtext/modBufferIO.h"
#include "images/idscan/modIdDocumentTable.h"
#include "images/idscan/modScannerScanShell.h"

namespace {

using namespace modIdDocumentTable;

// A whole number; a missing or unreadable value reads as 0.
int32_t readNumber(QStringView buffer, QStringView key)
{
    bool ok = false;
    // Spaces around the number are accepted, so " 3 " reads as 3, while "3x" or a number too large
    // for an int gives 0.
    const int32_t v = modBufferIO::readText(buffer, key).trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

// The keys must stay the same as those in readObject, or saved settings would no longer be found.
QString clsScannerScanShell::writeObject() const
{
    using namespace modBufferIO;
    QString c;
    c += writeValue(u"Type", m_type);
    c += writeValue(u"DocumentType", m_documentType);
    c += writeValue(u"ProcessingType", m_processingType);
    c += writeText(u"Region", m_region);
    c += writeText(u"Country", m_country);
    c += writeText(u"State", m_state);
    c += writeBoolean(u"AutoFeed", m_autoFeed);
    return writeElement(getSaveTag(), c);
}

bool clsScannerScanShell::readObject(const QString& buffer)
{
    const auto block = modBufferIO::elementView(buffer, getSaveTag());
    // Without the element nothing is set, so the object keeps its settings. Once it is found every
    // setting is replaced, and a number missing from it becomes 0 rather than keeping its old
    // value.
    if (!block)
        return false;
    const QStringView b = *block;
    setType(readNumber(b, u"Type"));
    setDocumentType(readNumber(b, u"DocumentType"));
    setProcessingType(readNumber(b, u"ProcessingType"));
    setRegion(modBufferIO::readText(b, u"Region"));
    setCountry(modBufferIO::readText(b, u"Country"));
    setState(modBufferIO::readText(b, u"State"));
    const QString feed = modBufferIO::readText(b, u"AutoFeed").trimmed();
    // Only the word "false", in any case, turns the feed off; an empty text or any other, even
    // "0", leaves it on.
    setAutoFeed(feed.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0);
    return true;
}

bool clsScannerScanShell::assignObject(const infPersistent& other)
{
    // The cast is to the interface, so the settings can come from any kind of scanner; another
    // object is refused before anything changes.
    const auto* o = dynamic_cast<const infScanner*>(&other);
    if (!o)
        return false;
    setType(o->getType());
    setDocumentType(o->getDocumentType());
    setProcessingType(o->getProcessingType());
    setRegion(o->getRegion());
    setCountry(o->getCountry());
    setState(o->getState());
    setAutoFeed(o->getAutoFeed());
    return true;
}

bool clsScannerScanShell::isScannerLoaded() const { return modScannerScanShell::isPaperLoaded(); }

void clsScannerScanShell::calibrate() { modScannerScanShell::calibrateScanner(false); }

// None of the settings is passed to the scan; they come into play when the results are fetched.
bool clsScannerScanShell::SCAN() { return modScannerScanShell::scanScanShellDocument(); }

// What a field number means depends on the types set, and getTextFields gives the list for the
// same types. The state matters only to the OCR of a driver's license, and a passport is read
// whatever the processing type. Other combinations give an empty text.
QString clsScannerScanShell::getTextData(int32_t field) const
{
    if (m_documentType == kDriversLicense) {
        if (m_processingType == kOcr)
            return modScannerScanShell::getDriversLicenseOcrText(field, m_state);
        if (m_processingType == kBarcode)
            return modScannerScanShell::getDriversLicenseBarcodeText(field);
        return {};
    }
    if (m_documentType == kPassport)
        return modScannerScanShell::getPassportText(field);
    return {};
}

// Unlike the text, the images do not depend on the processing type, but those of a driver's
// license do depend on the state. Other document types give null.
modPictureFile::Picture clsScannerScanShell::getImageData(int32_t field) const
{
    if (m_documentType == kDriversLicense)
        return modScannerScanShell::getDriversLicenseImage(field, m_state);
    if (m_documentType == kPassport)
        return modScannerScanShell::getPassportImage(field);
    return nullptr;
}

// The answer follows the types set at the time of the call, so it has to be asked for again after
// either changes.
QList<int32_t> clsScannerScanShell::getTextFields() const
{
    return modScannerScanShell::getScanShellTextFields(m_documentType, m_processingType);
}
QList<int32_t> clsScannerScanShell::getImageFields() const
{
    return modScannerScanShell::getScanShellImageFields(m_documentType);
}
QList<int32_t> clsScannerScanShell::getDocumentTypes() const { return modScannerScanShell::getScanShellDocumentTypes(); }
QList<int32_t> clsScannerScanShell::getProcessingTypes() const
{
    return modScannerScanShell::getScanShellProcessingTypes(m_documentType);
}
QStringList clsScannerScanShell::getRegions() const { return modScannerScanShell::getScanShellRegions(); }
// The choices build on each other: the countries follow the region that is set and the states the
// country, so a list is only right once the choice before it is made.
QStringList clsScannerScanShell::getCountries() const { return modScannerScanShell::getScanShellCountries(m_region); }
QStringList clsScannerScanShell::getStates() const { return modScannerScanShell::getScanShellStates(m_country); }
