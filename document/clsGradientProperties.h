#pragma once
// The two colours and the direction of a gradient fill: 0 horizontal, 1
// vertical, 2 centred horizontal, 3 centred vertical, 4 radial, 5 diagonal
// upward, 6 diagonal downward, 7 top left, 8 top right, 9 bottom left, 10
// bottom right. Stored as the block "GradientProperties" ("StartColor",
// "EndColor", "GradientStyle").
#include "core/taggedtext/infPersistent.h"

#include <cstdint>

class clsGradientProperties : public infPersistent {
public:
    // From the default pen colour to the default fill colour; black to
    // white when the two are equal.
    clsGradientProperties();

    QString className() const override { return QStringLiteral("clsGradientProperties"); }
    QString getSaveTag() const override { return QStringLiteral("GradientProperties"); }
    QString writeObject() const override;
    // Items of the earlier "<#key#>" form are converted first; a missing
    // item reads 0.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    static QString replacePoundTags(const QString& buffer);

    void setGradientType(int32_t type) { m_type = type; }
    int32_t getGradientType() const { return m_type; }
    void setStartColor(int32_t color) { m_start = color; }
    int32_t getStartColor() const { return m_start; }
    void setEndColor(int32_t color) { m_end = color; }
    int32_t getEndColor() const { return m_end; }
    void correctColors(int32_t oldMask, int32_t newMask);

private:
    int32_t m_type = 0;
    int32_t m_start = 0;
    int32_t m_end = 0;
};
