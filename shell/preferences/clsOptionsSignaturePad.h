#pragma once
// How signatures are captured from a pad at one location. Block
// "OptionsSignaturePad": ForeColor, BackColor, LineThickness, ImageSize,
// ImageQuality, ButtonOption, all whole numbers.
//   LineThickness: list position, thickness shown is the value plus 1.
//   ImageSize 0 small, 1 medium, 2 large; ImageQuality 0 low, 1 medium,
//   2 high; ButtonOption 0 Ok, 1 Ok + Clear, 2 Ok + Cancel, 3 all three.
// A missing BackColor reads as white, so a block without it never gives a
// black background under the black ink.
#include "core/taggedtext/infPersistent.h"

#include <QString>
#include <cstdint>

class clsOptionsSignaturePad : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsOptionsSignaturePad"); }
    QString getSaveTag() const override { return QStringLiteral("OptionsSignaturePad"); }
    QString writeObject() const override;
    // An empty buffer changes nothing and gives false.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // Nothing given changes nothing.
    void assignObject(const clsOptionsSignaturePad* other);

    void setForeColor(int32_t v) { m_foreColor = v; }
    int32_t getForeColor() const { return m_foreColor; }
    void setBackColor(int32_t v) { m_backColor = v; }
    int32_t getBackColor() const { return m_backColor; }
    void setLineThickness(int32_t v) { m_lineThickness = v; }
    int32_t getLineThickness() const { return m_lineThickness; }
    void setImageSize(int32_t v) { m_imageSize = v; }
    int32_t getImageSize() const { return m_imageSize; }
    void setImageQuality(int32_t v) { m_imageQuality = v; }
    int32_t getImageQuality() const { return m_imageQuality; }
    void setButtonOption(int32_t v) { m_buttonOption = v; }
    int32_t getButtonOption() const { return m_buttonOption; }

private:
    int32_t m_foreColor = 0;
    int32_t m_backColor = 0xFFFFFF;
    int32_t m_lineThickness = 2;
    int32_t m_imageSize = 0;
    int32_t m_imageQuality = 2;
    int32_t m_buttonOption = 3;
};
