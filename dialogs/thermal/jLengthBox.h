#pragma once
// A length entry for the label-printer settings: the value is held in mils
// and shown in a measuring unit with the unit's abbreviation beside it;
// the value always stays within its range (Up and Down step it).
#include <QWidget>
#include <cstdint>

class QDoubleSpinBox;
class QLabel;

class jLengthBox : public QWidget {
    Q_OBJECT
public:
    explicit jLengthBox(QWidget* parent = nullptr);

    // Range and step in mils, and the unit shown.
    void setValues(double minMils, double maxMils, double stepMils, int32_t unit);
    void setDisplayUnit(int32_t unit);
    int32_t displayUnit() const { return m_unit; }
    // A value outside the range becomes the nearest limit.
    void setValue(double mils);
    double value() const { return m_mils; }
    QDoubleSpinBox* spin() const { return m_spin; }

private:
    void refresh();
    void fromSpin(double shown);

    QDoubleSpinBox* m_spin = nullptr;
    QLabel* m_unitLabel = nullptr;
    double m_min = 0;
    double m_max = 50000;
    double m_step = 10;
    double m_mils = 0;
    int32_t m_unit = 0;
    bool m_showing = false;
};
