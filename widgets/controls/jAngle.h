#pragma once
// A rotation angle in whole degrees (0 to 360), typed in a spin edit that
// wraps, shown on a small dial: a hand from the centre to the angle and an
// arc from 3 o'clock, counter-clockwise (direction 0) or clockwise.
#include <QVariantMap>
#include <QWidget>
#include <cstdint>
#include <memory>

class clsEventQueue;
class jSpinText;

class jAngleDial : public QWidget {
public:
    explicit jAngleDial(QWidget* parent = nullptr);
    // With showText the dial also shows a small "ABC" turned to the angle.
    void setAngle(int32_t angle, int32_t direction, bool showText = false);
    bool showsText() const { return m_showText; }
    // The angle the hand points to, counter-clockwise from 3 o'clock.
    int32_t drawnAngle() const;
    QSize sizeHint() const override { return {30, 28}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int32_t m_angle = 0;
    int32_t m_direction = 0;
    bool m_showText = false;
};

class jAngle : public QWidget {
    Q_OBJECT
public:
    explicit jAngle(QWidget* parent = nullptr);
    ~jAngle() override;
    // The host form's stored design-time properties (modPropertyBag).
    void readProperties(const QVariantMap& bag);
    void writeProperties(QVariantMap& bag) const;

    int32_t getCurrentValue() const;
    void setCurrentValue(int32_t value);
    void setAngleDirection(int32_t direction);
    int32_t getAngleDirection() const { return m_direction; }
    // The rotated sample text on the dial; it shows from the next redraw,
    // that is the next change of angle or direction.
    void setShowText(bool show) { m_showText = show; }
    bool getShowText() const { return m_showText; }

    jSpinText* jstAngle = nullptr;
    jAngleDial* picPreview = nullptr;

signals:
    void valueChanged();

protected:
    void changeEvent(QEvent* event) override;

private:
    void refreshDial();

    int32_t m_direction = 0;
    bool m_showText = false;
    std::shared_ptr<clsEventQueue> m_queue;
};
