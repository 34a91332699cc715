#pragma once
// The grid every new document starts with. Block "OptionsGrid": GridSize,
// GridVisibility, GridColor, GridStyle.
#include "core/taggedtext/infPersistent.h"

#include <QString>
#include <cstdint>

class clsOptionsGrid : public infPersistent {
public:
    clsOptionsGrid();

    QString className() const override { return QStringLiteral("clsOptionsGrid"); }
    QString getSaveTag() const override { return QStringLiteral("OptionsGrid"); }
    QString writeObject() const override;
    // An empty buffer changes nothing and gives false.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // Nothing given resets the record to its initial values.
    void assignObject(const clsOptionsGrid* other);

    // Spacing in mils; not above 0 becomes 1.0.
    void setGridSize(double value);
    double getGridSize() const { return m_gridSize; }
    void setGridVisibility(bool value) { m_gridVisibility = value; }
    bool getGridVisibility() const { return m_gridVisibility; }
    void setGridColor(int32_t color);
    int32_t getGridColor() const { return m_gridColor; }
    // 1 dots, 2 lines; anything else becomes 1.
    void setGridStyle(int32_t value);
    int32_t getGridStyle() const { return m_gridStyle; }

private:
    double m_gridSize = 100.0;
    bool m_gridVisibility = true;
    int32_t m_gridColor = 0xC0C0C0;
    int32_t m_gridStyle = 1;
};
