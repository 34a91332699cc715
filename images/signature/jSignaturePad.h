#pragma once
// The signature area: strokes written with a pen tablet (its pressure
// widens the line), a mouse or a finger, kept as points so the signature
// can be drawn at any picture size. Stands in for a vendor's pad control:
// pads without a Linux driver are used as ordinary pen or touch devices.
#include <QColor>
#include <QImage>
#include <QPolygonF>
#include <QWidget>

#include <vector>

class jSignaturePad : public QWidget {
    Q_OBJECT
public:
    explicit jSignaturePad(QWidget* parent = nullptr);
    void clear();
    bool isEmpty() const { return m_strokes.empty(); }
    int strokeCount() const { return int(m_strokes.size()); }
    // Line thickness 1 to 5 (at the pad's size; scaled with the picture).
    void setLineThickness(int thickness);
    void setForeColor(const QColor& color);
    void setBackColor(const QColor& color);
    // The signature drawn into a picture of that size, filling it.
    QImage render(int width, int height) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void tabletEvent(QTabletEvent* event) override;
    bool event(QEvent* event) override;

private:
    struct Stroke {
        QPolygonF points;    // in 0..1 of the pad's width and height
        std::vector<qreal> pressure;
    };
    void begin(const QPointF& at, qreal pressure);
    void extend(const QPointF& at, qreal pressure);
    void drawStrokes(QPainter& painter, const QSizeF& size, qreal scale) const;

    std::vector<Stroke> m_strokes;
    bool m_drawing = false;
    int m_thickness = 3;
    QColor m_fore = Qt::black;
    QColor m_back = Qt::white;
};
