#pragma once
// A whole number between a minimum and a maximum, typed or stepped with Up
// and Down, optionally wrapping from one end to the other. The value is the
// text read as a number and clamped. valueChanged is raised for the user's
// edits that leave an in-range text, never for setCurrentValue.
#include <QVariantMap>
#include <QWidget>
#include <cstdint>
#include <memory>

class QLineEdit;
class clsEventQueue;

class jSpinText : public QWidget {
    Q_OBJECT
public:
    explicit jSpinText(QWidget* parent = nullptr);
    ~jSpinText() override;
    // The host form's stored design-time properties (modPropertyBag).
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag) const;

    void setCurrentValue(int32_t value);
    int32_t getCurrentValue() const;
    void setMinValue(int32_t v) { m_min = v; }
    int32_t getMinValue() const { return m_min; }
    void setMaxValue(int32_t v) { m_max = v; }
    int32_t getMaxValue() const { return m_max; }
    // A step not above 0 is stored as 1.
    void setStepValue(int32_t step) { m_step = step > 0 ? step : 1; }
    int32_t getStepValue() const { return m_step; }
    void setAllowSpinOver(bool allow) { m_wrap = allow; }
    bool isSpinOverAllowed() const { return m_wrap; }
    // Orders the bounds, keeps the step within the range's width, starts at
    // the minimum and raises valueChanged once.
    void initializeValues(int32_t bound1, int32_t bound2, int32_t step, bool allowSpinOver);

    QLineEdit* txtSpin = nullptr;

signals:
    void valueChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int32_t clampToRange(int64_t v) const;
    void showClampedValue(int64_t v);
    void validate();
    void step(bool up);
    void txtSpin_Change();
    void raiseValueChanged();

    int32_t m_min = 0;
    int32_t m_max = 100;
    int32_t m_step = 1;
    bool m_wrap = false;
    std::shared_ptr<clsEventQueue> m_queue;
};
