#pragma once
// A rotation angle in whole degrees (0 to 360), typed in a spin edit that
// wraps, shown on a small dial: a hand from the centre to the angle and an
// arc from 3 o'clock, counter-clockwise (direction 0) or clockwise.
#include <QWidget>
#include <cstdint>
#include <memory>

class clsEventQueue;
class jSpinText;

class jAngleDial : public QWidget {
public:
    explicit jAngleDial(QWidget* parent = nullptr);
    void setAngle(int32_t angle, int32_t direction);
    // The angle the hand points to, counter-clockwise from 3 o'clock.
    int32_t drawnAngle() const;
    QSize sizeHint() const override { return {30, 28}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int32_t m_angle = 0;
    int32_t m_direction = 0;
};

class jAngle : public QWidget {
    Q_OBJECT
public:
    explicit jAngle(QWidget* parent = nullptr);
    ~jAngle() override;

    int32_t getCurrentValue() const;
    void setCurrentValue(int32_t value);
    void setAngleDirection(int32_t direction);
    int32_t getAngleDirection() const { return m_direction; }

    jSpinText* jstAngle = nullptr;
    jAngleDial* picPreview = nullptr;

signals:
    void valueChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void refreshDial();

    int32_t m_direction = 0;
    std::shared_ptr<clsEventQueue> m_queue;
};
