#pragma once
// The edits applied to a picture before it is used: a crop box (mils from
// the top-left corner of the picture at its own size), a flip (1
// horizontal, 2 vertical, 3 both), a turn by quarter turns, brightness and
// contrast in percent and an exposure (gamma). Beside them the editor's
// measuring unit, aspect setting and last file-type filter. Stored as the
// block "ImageAttributes".
#include "core/taggedtext/infPersistent.h"
#include "graphics/clsBoundingBox.h"
#include "graphics/clsStdPicture.h"

class clsImageAttributes : public infPersistent {
public:
    clsImageAttributes() : m_crop(0, 0, 1000, 1000) {}

    // The attributes the picture editor used last on this workstation (the
    // object the local record holds); nullptr without a record, or while the
    // record keeps them as their stored block.
    static std::shared_ptr<clsImageAttributes> ofWorkstation();

    QString className() const override { return QStringLiteral("clsImageAttributes"); }
    QString getSaveTag() const override { return QStringLiteral("ImageAttributes"); }
    QString writeObject() const override;
    // A block without "Exposure" reads 1.0: an untouched picture.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    void setMeasuringUnit(int32_t v) { m_unit = v; }
    int32_t getMeasuringUnit() const { return m_unit; }
    void setMaintainAspectRatio(bool v) { m_keepAspect = v; }
    bool getMaintainAspectRatio() const { return m_keepAspect; }
    void setCropEnabled(bool v) { m_cropEnabled = v; }
    bool getCropEnabled() const { return m_cropEnabled; }
    // Copies the values; no box changes nothing.
    void setCropBounds(const clsBoundingBox* box);
    // The own box itself.
    clsBoundingBox& getCropBounds() { return m_crop; }
    const clsBoundingBox& getCropBounds() const { return m_crop; }
    void setFlip(int32_t v) { m_flip = v; }
    int32_t getFlip() const { return m_flip; }
    void setAngle(int32_t v) { m_angle = v; }
    int32_t getAngle() const { return m_angle; }
    void setBrightness(int32_t v) { m_brightness = v; }
    int32_t getBrightness() const { return m_brightness; }
    void setContrast(int32_t v) { m_contrast = v; }
    int32_t getContrast() const { return m_contrast; }
    void setExposure(double v) { m_exposure = v; }
    double getExposure() const { return m_exposure; }
    // Below 1 stores 1.
    void setExtensionFilterIndex(int32_t v) { m_filterIndex = v < 1 ? 1 : v; }
    int32_t getExtensionFilterIndex() const { return m_filterIndex; }

    bool isSameAs(const clsImageAttributes* other) const;
    // A new picture: cropped, toned, flipped, then turned. A step that
    // fails is reported under "clsImageAttributes.getProcessedImage" and
    // the original picture comes back (never a partly processed one).
    PicturePtr getProcessedImage(const PicturePtr& original) const;

private:
    int32_t m_unit = 1;
    bool m_keepAspect = true;
    bool m_cropEnabled = false;
    clsBoundingBox m_crop;
    int32_t m_flip = 0;
    int32_t m_angle = 0;
    int32_t m_brightness = 0;
    int32_t m_contrast = 0;
    double m_exposure = 1.0;
    int32_t m_filterIndex = 1;
};
