#pragma once
// One length with its measuring unit. valuesChanged carries the unit and the
// length in mils after a user's edit or choice of unit; setValues is silent.
#include <QVariantMap>
#include <QWidget>
#include <cstdint>
#include <memory>

class clsEventQueue;
class jMeasuringUnit;
class jTextbox;

class jSize : public QWidget {
    Q_OBJECT
public:
    explicit jSize(QWidget* parent = nullptr);
    ~jSize() override;
    // The host form's stored design-time properties (modPropertyBag).
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag) const;

    void setTextBoxEditable(bool editable);
    void setValues(int32_t unit, double size);
    double getSize() const;
    int32_t getDisplayUnit() const;

    jMeasuringUnit* jMeasuringUnit1 = nullptr;
    jTextbox* txtSize = nullptr;

signals:
    void valuesChanged(int32_t displayUnit, double size);

private:
    void raiseValuesChanged();
    std::shared_ptr<clsEventQueue> m_queue;
};
