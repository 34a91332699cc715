#pragma once
// One-line entry for a length. The value is kept in mils and shown in a
// display unit with its abbreviation beside the number. The user types a
// number or steps it with Up and Down; change() is raised for the user's
// edits only, never for a setter.
#include <QVariantMap>
#include <QWidget>
#include <cstdint>
#include <memory>

class QLabel;
class QLineEdit;
class clsEventQueue;

class jTextbox : public QWidget {
    Q_OBJECT
public:
    explicit jTextbox(QWidget* parent = nullptr);
    ~jTextbox() override;
    // The host form's stored design-time properties (modPropertyBag).
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag) const;

    // Bounds are rounded to whole mils (half to even) and ordered; the value
    // is reset to the minimum. Raises nothing.
    void setValues(double minimum, double maximum, double step, int32_t unit, bool showUnit);
    void setShowDisplayUnit(bool show);
    bool getShowDisplayUnit() const { return m_showUnit; }
    void setDisplayUnit(int32_t unit);
    int32_t getDisplayUnit() const { return m_unit; }
    void setMinValue(double v) { m_min = v; }
    double getMinValue() const { return m_min; }
    void setMaxValue(double v) { m_max = v; }
    double getMaxValue() const { return m_max; }
    // A step that is not above 0 is stored as 1.
    void setStepValue(double step);
    double getStepValue() const { return m_step; }
    void setValue(double mils);
    double getValue() const { return m_value; }
    void setToolTipText(const QString& text);

    // The number shown for a value in a unit: "0.0##" in the user's locale.
    static QString formatNumber(double value);

    QLineEdit* txtNumber = nullptr;
    QLabel* lblUnit = nullptr;

signals:
    void change();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void txtNumber_Change();
    // The text brought into the range and shown formatted (leaving, Enter).
    void commitText();
    void stepValue(bool up);
    void raiseChange();
    double readTextValue() const;
    double getValueInRange(double v) const;
    bool isValueInRange(double v) const { return v >= m_min && v <= m_max; }

    double m_value = 0;
    double m_min = 0;
    double m_max = 50000;
    double m_step = 10;
    int32_t m_unit = 0;
    bool m_showUnit = true;
    std::shared_ptr<clsEventQueue> m_queue;
};
