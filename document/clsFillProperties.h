#pragma once
// The inside of a design object: fill style 0 paints FillPattern (0 solid,
// 1 none, 2 to 7 hatches) in FillColor, 1 paints the owned gradient.
// Stored as the block "FillProperties": "FillColor", "FillPattern",
// "FillStyle" and the gradient's block.
#include "core/taggedtext/infPersistent.h"
#include "document/clsGradientProperties.h"

#include <cstdint>

class clsFillProperties : public infPersistent {
public:
    // Starts from the user's drawing options.
    clsFillProperties();

    QString className() const override { return QStringLiteral("clsFillProperties"); }
    QString getSaveTag() const override { return QStringLiteral("FillProperties"); }
    QString writeObject() const override;
    // Items of the earlier "<#key#>" form are converted first (the old
    // FillStyle item held the pattern); a missing item reads 0. The
    // gradient reads from the same buffer.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    static QString replacePoundTags(const QString& buffer);

    void setfillPattern(int32_t pattern) { m_pattern = pattern; }
    int32_t getfillPattern() const { return m_pattern; }
    void setFillColor(int32_t color) { m_color = color; }
    int32_t getFillColor() const { return m_color; }
    void setFillStyle(int32_t style) { m_style = style; }
    int32_t getFillStyle() const { return m_style; }
    // Copies into the own gradient; no gradient resets it to a new one's
    // values.
    void setGradientProperties(const clsGradientProperties* gradient);
    // The own gradient itself.
    clsGradientProperties& getGradientProperties() { return m_gradient; }
    const clsGradientProperties& getGradientProperties() const { return m_gradient; }
    // The fill colour made unreserved; the gradient's colours stay.
    void correctColors(int32_t oldMask, int32_t newMask);

private:
    int32_t m_pattern = 0;
    int32_t m_color = 0;
    int32_t m_style = 0;
    clsGradientProperties m_gradient;
};
