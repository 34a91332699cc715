#pragma once
// The background removal of a picture: when ApplyMaskColor is set, the
// pixels within MaskTolerance of MaskColor are left out when the picture is
// drawn. MaskColorOption 0 lets the image object detect the colour each
// time it draws; 1 uses the colour the user picked. Block "MaskProperties":
// ApplyMaskColor, MaskColorOption, MaskColor, MaskTolerance.
#include "core/taggedtext/infPersistent.h"

#include <QString>
#include <cstdint>
#include <memory>

class clsMaskProperties : public infPersistent {
public:
    static constexpr int32_t kAutoDetect = 0;
    static constexpr int32_t kFixed = 1;

    QString className() const override { return QStringLiteral("clsMaskProperties"); }
    QString getSaveTag() const override { return QStringLiteral("MaskProperties"); }
    QString writeObject() const override;
    // Every key is read on its own; a missing or empty key (an empty buffer
    // included) gives False or 0, never the value held before. A number
    // beyond 32 bits leaves its field as it was. False for an empty buffer.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // Nothing given changes nothing.
    void assignObject(const clsMaskProperties* other);

    void setApplyMaskColor(bool v) { m_applyMaskColor = v; }
    bool getApplyMaskColor() const { return m_applyMaskColor; }
    void setMaskColorOption(int32_t v) { m_maskColorOption = v; }
    int32_t getMaskColorOption() const { return m_maskColorOption; }
    // 0x00BBGGRR.
    void setMaskColor(int32_t v) { m_maskColor = v; }
    int32_t getMaskColor() const { return m_maskColor; }
    // Clamped into 0 to 100.
    void setMaskTolerance(int32_t v);
    int32_t getMaskTolerance() const { return m_maskTolerance; }

private:
    bool m_applyMaskColor = false;
    int32_t m_maskColorOption = kAutoDetect;
    int32_t m_maskColor = 0;
    int32_t m_maskTolerance = 0;
};

using MaskPropertiesPtr = std::shared_ptr<clsMaskProperties>;
