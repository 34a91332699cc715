#pragma once
// The company's generator of equipment ID tags (block "SerialAssetTag" of
// the company's settings record): whether tags are proposed at all,
// whether a proposed tag may be changed by hand, and the running sequence
// as a serial-number field. The current tag is the sequence's first term;
// advancing makes the second term the first.
#include "core/taggedtext/infPersistent.h"
#include "fields/kinds/clsVFSerialNumber.h"

#include <QString>
#include <memory>

class clsSerialAssetTag : public infPersistent {
public:
    clsSerialAssetTag() = default;
    clsSerialAssetTag(const clsSerialAssetTag& other) { copyFrom(other); }
    clsSerialAssetTag& operator=(const clsSerialAssetTag& other)
    {
        copyFrom(other);
        return *this;
    }

    QString className() const override { return QStringLiteral("clsSerialAssetTag"); }
    QString getSaveTag() const override { return QStringLiteral("SerialAssetTag"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    void setUseAutoTag(bool on) { m_useAutoTag = on; }
    bool getUseAutoTag() const { return m_useAutoTag; }
    void setAllowOverwrite(bool on) { m_allowOverwrite = on; }
    bool getAllowOverwrite() const { return m_allowOverwrite; }
    // Copied in; nullptr copies a new field's values.
    void setSerialNumber(const clsVFSerialNumber* serial);
    // The generator's own field: changing it changes the generator.
    clsVFSerialNumber& getSerialNumber() { return *m_serial; }
    const clsVFSerialNumber& getSerialNumber() const { return *m_serial; }

    QString getAssetTag() const;
    void advanceTag();
    QString getNextAssetTag();

private:
    void copyFrom(const clsSerialAssetTag& other);

    bool m_useAutoTag = false;
    bool m_allowOverwrite = false;
    std::shared_ptr<clsVFSerialNumber> m_serial = std::make_shared<clsVFSerialNumber>();
};

using SerialAssetTagPtr = std::shared_ptr<clsSerialAssetTag>;
