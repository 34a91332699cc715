#pragma once
// A width and a height in one measuring unit. valuesChanged carries the unit
// and both lengths in mils after a user's edit or choice of unit.
#include <QVariantMap>
#include <QWidget>
#include <cstdint>
#include <memory>

class clsEventQueue;
class jMeasuringUnit;
class jTextbox;

class jSizes : public QWidget {
    Q_OBJECT
public:
    explicit jSizes(QWidget* parent = nullptr);
    ~jSizes() override;
    // The host form's stored design-time properties (modPropertyBag).
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag) const;

    void setTextBoxEditable(bool editable);
    void showWidthBox(bool show);
    void showHeightBox(bool show);
    void setValues(int32_t unit, double width, double height);
    double getWidth() const;
    double getHeight() const;
    int32_t getDisplayUnit() const;

    jMeasuringUnit* jMeasuringUnit1 = nullptr;
    jTextbox* txtWidth = nullptr;
    jTextbox* txtHeight = nullptr;

signals:
    void valuesChanged(int32_t displayUnit, double width, double height);

private:
    void raiseValuesChanged();
    std::shared_ptr<clsEventQueue> m_queue;
};
