#pragma once
// A strip of 39 fixed colour cells. A left press picks the cell's colour as
// the pen colour, any other button as the fill colour: colorPicked carries
// the colour (never the reserved transparent colour of this screen) and
// whether the left button was used.
#include <QWidget>
#include <cstdint>

class jColorCells : public QWidget {
    Q_OBJECT
public:
    explicit jColorCells(QWidget* parent = nullptr);

    // The colour of a cell, 0x00BBGGRR.
    static int32_t cellColor(size_t position);
    static size_t cellCount();
    // Where a cell stands in the strip, and the cell at a point (cellCount()
    // where there is none).
    static QRect cellRect(size_t position);
    static size_t cellAt(const QPoint& point);

signals:
    void colorPicked(int32_t color, bool leftButton);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
