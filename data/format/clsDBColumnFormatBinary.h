#pragma once
// How an image column's pictures are captured: the device, whether to ask
// for it, the picture shown when a record has none, and what follows a
// capture (0 nothing, 1 the image editor, 2 the image attributes applied).
// Block "BinaryColumnFormat". The image attributes are kept as the block
// the image layer writes, and applied through that layer.
#include "core/taggedtext/infPersistent.h"
#include "core/container/modPictureFile.h"

#include <QString>
#include <cstdint>

class infZDOImageProcessor;

class clsDBColumnFormatBinary : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsDBColumnFormatBinary"); }
    QString getSaveTag() const override { return QStringLiteral("BinaryColumnFormat"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    void setDeviceName(const QString& v) { m_device = v; }
    QString getDeviceName() const { return m_device; }
    void setShowDeviceSelection(bool v) { m_showDevices = v; }
    bool getShowDeviceSelection() const { return m_showDevices; }
    // Shared, not copied.
    void setDefaultImage(modPictureFile::Picture v) { m_defaultImage = std::move(v); }
    modPictureFile::Picture getDefaultImage() const { return m_defaultImage; }
    void setActionAfterCapture(int32_t v) { m_action = v; }
    int32_t getActionAfterCapture() const { return m_action; }
    // The "ImageAttributes" block; empty for the attributes of a new image.
    void setImageAttributes(const QString& block) { m_attributes = block.trimmed(); }
    QString getImageAttributes() const { return m_attributes; }

    // The default image takes no part.
    bool isSameAs(const clsDBColumnFormatBinary* other) const;
    // Action 2: the picture processed by the image attributes; otherwise,
    // and on a failure (reported), the picture itself.
    modPictureFile::Picture getFormattedData(const modPictureFile::Picture& picture) const;

private:
    QString m_device;
    bool m_showDevices = true;
    modPictureFile::Picture m_defaultImage;
    int32_t m_action = 1;
    QString m_attributes;
};
