/*
 * Works out where the sizing handles stand on a box, finds the one under a point, picks its
 * pointer and draws it. Drawing and hit testing both take their places from handleRect, so they
 * stay in step.
 */
#include "widgets/controls/clsSelectors.h"

#include <QPainter>

QRect clsSelectors::handleRect(const QSize& box, int32_t handle)
{
    if (handle < 1 || handle > kCount)
        return {};
    // Columns and rows of the handles: the near edge, the middle, the far edge.
    static constexpr int kColumn[kCount] = {0, 1, 2, 2, 2, 1, 0, 0};
    static constexpr int kRow[kCount] = {0, 0, 0, 1, 2, 2, 2, 1};
    // A box of 100 by 50 gives xs 0, 46, 93 and ys 0, 21, 43, so handle 4 stands at (93, 21).
    const int xs[3] = {0, (box.width() - kSide) / 2, box.width() - kSide};
    const int ys[3] = {0, (box.height() - kSide) / 2, box.height() - kSide};
    return QRect(xs[kColumn[handle - 1]], ys[kRow[handle - 1]], kSide, kSide);
}

int32_t clsSelectors::handleAt(const QSize& box, const QPoint& point) const
{
    if (!m_shown)
        return 0;
    // Where handles overlap in a small box, the lowest number wins.
    for (int32_t h = 1; h <= kCount; ++h)
        if (handleRect(box, h).contains(point))
            return h;
    return 0;
}

Qt::CursorShape clsSelectors::cursorOf(int32_t handle)
{
    if (handle < 1 || handle > kCount)
        return Qt::ArrowCursor;
    // Handles 1 and 5 pull down the diagonal, 3 and 7 up it, 2 and 6
    // vertically, 4 and 8 horizontally.
    static constexpr Qt::CursorShape kCursors[4] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                                    Qt::SizeHorCursor};
    // Opposite handles are four apart and share a pointer: 3 and 7 both give index 2.
    return kCursors[(handle - 1) % 4];
}

void clsSelectors::paint(QPainter& painter, const QSize& box) const
{
    if (!m_shown)
        return;
    for (int32_t h = 1; h <= kCount; ++h)
        paintHandle(painter, handleRect(box, h));
}

void clsSelectors::paintHandle(QPainter& painter, const QRect& rect) const
{
    painter.fillRect(rect, m_outer);
    painter.fillRect(rect.adjusted(1, 1, -1, -1), m_inner);
}
