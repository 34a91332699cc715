#pragma once
// A toolbar of the designer main window. It paints a plain background with
// a one-pixel rule on the side that faces the work area. The style's own
// toolbar is a gradient edged with translucent lines, which the painter
// blends pixel by pixel (handing the spans to worker threads) across the
// window's width; with five toolbars that was most of what the window cost
// to show.
#include <QToolBar>

class jDesignerBar : public QToolBar {
    Q_OBJECT
public:
    using QToolBar::QToolBar;

protected:
    void paintEvent(QPaintEvent* event) override;
};
