#pragma once
// Hue and saturation on a square plane (hue left to right, saturation top
// to bottom) at the current value, and a level bar of values (top 1, bottom
// 0) at the current hue and saturation. Pressing and dragging in either
// raises colorChanged on every move; setColor raises nothing. While the
// button is down the area holds the mouse and the pointer cannot leave it.
#include <QWidget>

class clsCursorControl;
class jColorPlaneArea;

class jColorPlane : public QWidget {
    Q_OBJECT
public:
    explicit jColorPlane(QWidget* parent = nullptr);

    void setColor(double hue, double saturation, double value);
    void getColor(double& hue, double& saturation, double& value) const;

    jColorPlaneArea* picColorPlane = nullptr;
    jColorPlaneArea* picColorBar = nullptr;

signals:
    void colorChanged(double hue, double saturation, double value);

private:
    friend class jColorPlaneArea;
    void pickAt(const jColorPlaneArea* area, QPoint at);

    double m_hue = 120;
    double m_saturation = 0.5;
    double m_value = 0.8;
};

// One drawing area of the plane: the square or the bar.
class jColorPlaneArea : public QWidget {
public:
    jColorPlaneArea(jColorPlane* owner, bool bar);
    bool isBar() const { return m_bar; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    jColorPlane* m_owner;
    bool m_bar;
    bool m_dragging = false;
    clsCursorControl* m_cursorControl = nullptr;
};
