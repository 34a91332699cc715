#pragma once
// An ID-document scanner as the rest of the program sees it: its settings
// (document and processing type, region, country, state, automatic feed),
// its actions, the fields of the last scan, and the lists the settings are
// chosen from.
#include "core/container/modPictureFile.h"
#include "core/taggedtext/infPersistent.h"

#include <QList>
#include <QStringList>
#include <cstdint>

class clsDocument;

class infScanner : public infPersistent {
public:
    // The document's scanner settings; nullptr until the scanner class is
    // registered (the document then keeps a stand-in).
    static std::shared_ptr<infScanner> ofDocument(const clsDocument& document);

    using infPersistent::assignObject;
    virtual int32_t getType() const = 0;
    virtual void setType(int32_t v) = 0;
    virtual int32_t getDocumentType() const = 0;
    virtual void setDocumentType(int32_t v) = 0;
    virtual int32_t getProcessingType() const = 0;
    virtual void setProcessingType(int32_t v) = 0;
    virtual QString getRegion() const = 0;
    virtual void setRegion(const QString& v) = 0;
    virtual QString getCountry() const = 0;
    virtual void setCountry(const QString& v) = 0;
    virtual QString getState() const = 0;
    virtual void setState(const QString& v) = 0;
    virtual bool getAutoFeed() const = 0;
    virtual void setAutoFeed(bool v) = 0;

    virtual bool isScannerLoaded() const = 0;
    virtual void calibrate() = 0;
    // Scans one document; true when a page came (failures are shown there).
    virtual bool SCAN() = 0;
    virtual QString getTextData(int32_t field) const = 0;
    virtual modPictureFile::Picture getImageData(int32_t field) const = 0;

    virtual QList<int32_t> getTextFields() const = 0;
    virtual QList<int32_t> getImageFields() const = 0;
    virtual QList<int32_t> getDocumentTypes() const = 0;
    virtual QList<int32_t> getProcessingTypes() const = 0;
    virtual QStringList getRegions() const = 0;
    virtual QStringList getCountries() const = 0;
    virtual QStringList getStates() const = 0;
};

using ScannerPtr = std::shared_ptr<infScanner>;
