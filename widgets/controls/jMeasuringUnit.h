#pragma once
// Drop-down of the measuring units 0 (mils) to 7 (didots); the entry index is
// the unit number. Selecting an entry, by the user or by setMeasuringUnit,
// raises measuringUnitChanged.
#include <QVariantMap>
#include <QWidget>
#include <cstdint>

class QComboBox;

class jMeasuringUnit : public QWidget {
    Q_OBJECT
public:
    static constexpr int32_t kUnitsOffered = 8;

    explicit jMeasuringUnit(QWidget* parent = nullptr);
    // The host form's stored design-time properties (modPropertyBag).
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag) const;

    // A unit outside 0..7 leaves the selection; -1 clears it.
    void setMeasuringUnit(int32_t unit);
    int32_t getMeasuringUnit() const;

    QComboBox* cboUnits = nullptr;

signals:
    void measuringUnitChanged(int32_t unit);
};
