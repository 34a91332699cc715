/*
 * Keeps seven settings in plain members with inline accessors, and declares the storing, copying,
 * scanning and list methods that work alongside them. A setter changes its own member and nothing
 * else: it starts no scan and adjusts no other setting. Each setting has a default, so a new
 * object can be read before anything is stored or assigned to it.
 */
#pragma once
// The settings of the ID-document scanner, kept by every design document,
// and the scanner interface over the driver: the settings choose which
// recognition serves each field request. Block "ScannerScanShell"; its
// texts are escaped like every stored block's.
#include "images/idscan/infScanner.h"

class clsScannerScanShell : public infScanner {
public:
    QString className() const override { return QStringLiteral("clsScannerScanShell"); }
    QString getSaveTag() const override { return QStringLiteral("ScannerScanShell"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    // The parameter is the general persistent type, so its static type alone does not promise that
    // the other object holds scanner settings.
    bool assignObject(const infPersistent& other) override;

    int32_t getType() const override { return m_type; }
    // The value is stored as given, with no check against the lists of choices; the other setters
    // do the same.
    void setType(int32_t v) override { m_type = v; }
    int32_t getDocumentType() const override { return m_documentType; }
    void setDocumentType(int32_t v) override { m_documentType = v; }
    int32_t getProcessingType() const override { return m_processingType; }
    void setProcessingType(int32_t v) override { m_processingType = v; }
    QString getRegion() const override { return m_region; }
    void setRegion(const QString& v) override { m_region = v; }
    QString getCountry() const override { return m_country; }
    void setCountry(const QString& v) override { m_country = v; }
    QString getState() const override { return m_state; }
    void setState(const QString& v) override { m_state = v; }
    bool getAutoFeed() const override { return m_autoFeed; }
    void setAutoFeed(bool v) override { m_autoFeed = v; }

    bool isScannerLoaded() const override;
    void calibrate() override;
    bool SCAN() override;
    QString getTextData(int32_t field) const override;
    modPictureFile::Picture getImageData(int32_t field) const override;

    QList<int32_t> getTextFields() const override;
    QList<int32_t> getImageFields() const override;
    QList<int32_t> getDocumentTypes() const override;
    QList<int32_t> getProcessingTypes() const override;
    QStringList getRegions() const override;
    QStringList getCountries() const override;
    QStringList getStates() const override;

private:
    int32_t m_type = 0;
    int32_t m_documentType = 0;
    int32_t m_processingType = 0;
    // Region and country start with equal texts but are separate settings, so changing one leaves
    // the other as it was.
    QString m_region = QStringLiteral("United States");
    QString m_country = QStringLiteral("United States");
    QString m_state = QStringLiteral("Auto-Detect");
    bool m_autoFeed = true;
};
