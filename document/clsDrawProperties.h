#pragma once
// The outline of a design object: pattern (0 solid, 1 dash, 2 dot, 3 dash
// dot, 4 dash dot dot, 5 none, 6 solid inside the frame), colour and width
// in mils. Stored as the block "DrawProperties".
#include "core/taggedtext/infPersistent.h"

#include <cstdint>

class clsDrawProperties : public infPersistent {
public:
    // Starts from the user's drawing options.
    clsDrawProperties();

    QString className() const override { return QStringLiteral("clsDrawProperties"); }
    QString getSaveTag() const override { return QStringLiteral("DrawProperties"); }
    QString writeObject() const override;
    // An empty buffer keeps the values; otherwise a missing item reads 0.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    void setDrawWidth(double width) { m_width = width; }
    double getDrawWidth() const { return m_width; }
    void setDrawPattern(int32_t pattern) { m_pattern = pattern; }
    int32_t getDrawPattern() const { return m_pattern; }
    void setDrawColor(int32_t color) { m_color = color; }
    int32_t getDrawColor() const { return m_color; }
    // The outline colour made unreserved; the arguments are not used.
    void correctColors(int32_t oldMask, int32_t newMask);

private:
    int32_t m_pattern = 0;
    int32_t m_color = 0;
    double m_width = 1.0;
};
