#pragma once
// The spin box of the field editors: a box for a whole number with up and
// down arrows, a minimum, a maximum and a step. Typing a number outside the
// bounds is allowed but reports nothing; when the box loses the focus such
// a number becomes the nearer bound, which is reported. Code that sets the
// value raises no valueChanged.
#include <QWidget>

#include <cstdint>

class QLineEdit;
class QToolButton;

class jVFSpin : public QWidget {
    Q_OBJECT
public:
    explicit jVFSpin(QWidget* parent = nullptr);

    // The smaller bound is the minimum; the step is limited to the
    // distance between them; the minimum is shown and reported.
    void initializeValues(int32_t minimum, int32_t maximum, int32_t step, bool wrap);
    // Shows the value limited to the bounds; reports nothing.
    void setCurrentValue(int32_t value);
    // The number in the box (its leading number, rounded half to even; 0
    // when there is none) limited to the bounds.
    int32_t getCurrentValue() const;
    QLineEdit* numberBox() const { return txtNumber; }
    void stepBy(int32_t steps);

signals:
    void valueChanged(int32_t value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void txtNumber_Change();
    int32_t clamp(int64_t v) const;

    QLineEdit* txtNumber = nullptr;
    QToolButton* cmdUp = nullptr;
    QToolButton* cmdDown = nullptr;
    int32_t m_min = 0;
    int32_t m_max = 100;
    int32_t m_step = 1;
    bool m_wrap = false;
    bool m_muted = false;
};
