/*
 * Fills the bar with the palette's window colour, adds a one-pixel rule along one edge and draws
 * the drag handle last, without calling QToolBar's own paintEvent.
 */
#include "designer/main/jDesignerBar.h"

#include <QMainWindow>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionToolBar>

void jDesignerBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect r = rect();
    painter.fillRect(r, palette().window());
    // Solid one-pixel fills, not lines: a fill is written row by row at once.
    const QColor rule = palette().mid().color();
    auto* window = qobject_cast<QMainWindow*>(parentWidget());
    // A bar whose parent is not a QMainWindow is painted as if docked at the top, with the rule on
    // its bottom edge.
    switch (window ? window->toolBarArea(this) : Qt::TopToolBarArea) {
    case Qt::BottomToolBarArea:
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), rule);
        break;
    case Qt::LeftToolBarArea:
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), rule);
        break;
    case Qt::RightToolBarArea:
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), rule);
        break;
    default:
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), rule);
        break;
    }
    // As the base class paints nothing here, a movable bar would show no handle without this step.
    if (isMovable()) {
        QStyleOptionToolBar option;
        initStyleOption(&option);
        option.rect = style()->subElementRect(QStyle::SE_ToolBarHandle, &option, this);
        if (option.rect.isValid())
            style()->drawPrimitive(QStyle::PE_IndicatorToolBarHandle, &option, &painter, this);
    }
}
