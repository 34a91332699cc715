#pragma once
// The eight sizing handles of a selected box: a field item of the record
// form's layout editor and the design's preview beside the items. Handles
// are numbered 1 to 8 clockwise from the top-left corner: 1 top-left, 2 top
// middle, 3 top-right, 4 right middle, 5 bottom-right, 6 bottom middle, 7
// bottom-left, 8 left middle. Each is a square of kSide screen pixels just
// inside the box's edge, the inner colour inside a one-pixel border of the
// outer colour, and shows the pointer that sizes the way it pulls.
#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>

#include <cstdint>

class QPainter;

class clsSelectors {
public:
    static constexpr int32_t kCount = 8;
    static constexpr int kSide = 7;

    clsSelectors(const QColor& outer, const QColor& inner) : m_outer(outer), m_inner(inner) {}
    // The handles of the record form's layout editor: dark cyan around white.
    static clsSelectors recordForm() { return clsSelectors(QColor(0, 192, 192), Qt::white); }

    // Shows or hides every handle; hidden ones are neither drawn nor found.
    void showSelectors(bool visible) { m_shown = visible; }
    bool isShown() const { return m_shown; }

    // Where handle 1 to 8 of a box of that size stands in the box; empty for
    // another number.
    static QRect handleRect(const QSize& box, int32_t handle);
    // The shown handle of a box of that size under the point; 0 for none.
    int32_t handleAt(const QSize& box, const QPoint& point) const;
    // The pointer of handle 1 to 8 (the arrow for any other number): the
    // corners size along their diagonal, the edges across their edge.
    static Qt::CursorShape cursorOf(int32_t handle);

    // Draws the shown handles of a box of that size.
    void paint(QPainter& painter, const QSize& box) const;
    // Draws one handle filling the rectangle.
    void paintHandle(QPainter& painter, const QRect& rect) const;

private:
    QColor m_outer;
    QColor m_inner;
    bool m_shown = false;
};
