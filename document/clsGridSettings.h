#pragma once
// The design grid of a document window (block "GridSettings"): spacing in
// mils, colour, style (1 dots, 2 lines) and visibility. A new grid takes
// the option defaults: 100 mils, light grey made unreserved, dots, shown.
#include "core/taggedtext/infPersistent.h"

#include <cstdint>

class clsGridSettings : public infPersistent {
public:
    clsGridSettings();

    QString className() const override { return QStringLiteral("clsGridSettings"); }
    QString getSaveTag() const override { return QStringLiteral("GridSettings"); }
    QString writeObject() const override;
    // Reads the items from anywhere in the text, and only when "GridSize" is
    // greater than 0; otherwise every value is kept.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    double getGridSize() const { return m_size; }
    void setGridSize(double v) { m_size = v; }
    int32_t getGridColor() const { return m_color; }
    void setGridColor(int32_t v) { m_color = v; }
    int32_t getGridStyle() const { return m_style; }
    void setGridStyle(int32_t v) { m_style = v; }
    bool getGridVisibility() const { return m_visible; }
    void setGridVisibility(bool v) { m_visible = v; }

    bool operator==(const clsGridSettings& o) const
    {
        return m_size == o.m_size && m_color == o.m_color && m_style == o.m_style && m_visible == o.m_visible;
    }

private:
    double m_size = 100;
    int32_t m_color = 0;
    int32_t m_style = 1;
    bool m_visible = true;
};
