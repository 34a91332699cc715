/*
 * Shows a picture scaled to fit the widget and lets the mouse move or resize a crop box over it.
 * The box is kept in mils; toWidget and toMils convert between mils and pixels through the one
 * rectangle that pictureRect computes, so painting, hit testing and dragging agree. A press
 * records the handle, the point and the box as they were, and each move works out a new box from
 * that record and emits it. A drag does not itself change the box shown: whoever receives
 * cropDragged has to hand the accepted box back through setCropBounds.
 */
#include "images/editor/jCropPreview.h"

#include "widgets/controls/clsCursorControl.h"

#include "graphics/modPictureBox.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kMargin = 4;
// Side of a handle in widget pixels; it is centred on its point, so it reaches 3.5 pixels to each
// side.
constexpr double kHandle = 7.0;

// The pointer over a handle shows the way it resizes: the corners
// diagonally, the edge middles across their edge. Inside the box it shows
// that the box moves.
Qt::CursorShape hoverCursor(int32_t hit)
{
    switch (hit) {
    case 0: return Qt::SizeAllCursor;
    case 1:
    case 5: return Qt::SizeFDiagCursor;
    case 3:
    case 7: return Qt::SizeBDiagCursor;
    case 2:
    case 6: return Qt::SizeVerCursor;
    case 4:
    case 8: return Qt::SizeHorCursor;
    default: return Qt::ArrowCursor;
    }
}

} // namespace

jCropPreview::jCropPreview(QWidget* parent) : QWidget(parent), m_crop(0, 0, 1000, 1000)
{
    setObjectName(QStringLiteral("picOriginalPreview"));
    setMinimumSize(200, 200);
    // Without tracking, Qt sends move events only while a button is down, and the pointer would
    // not change when it merely passes over a handle.
    setMouseTracking(true);
    m_cursorControl = new clsCursorControl(this);
    connect(m_cursorControl, &clsCursorControl::eveGetCursorOwner, this, [this](QWidget** owner) { *owner = this; });
}

void jCropPreview::setPicture(const PicturePtr& picture)
{
    m_picture = picture;
    update();
}

void jCropPreview::setCropShown(bool shown)
{
    m_cropShown = shown;
    update();
}

// Takes the box unchecked and emits nothing, so a slot of cropDragged can call it without starting
// a loop. A drag under way is not disturbed, as it goes by the box saved at the press.
void jCropPreview::setCropBounds(const clsBoundingBox& bounds)
{
    m_crop = bounds;
    update();
}

clsBoundingBox jCropPreview::pictureBounds() const
{
    const auto bounds = modPictureBox::getPictureBounds(m_picture);
    return bounds ? *bounds : clsBoundingBox(0, 0, 0, 0);
}

// Small pictures are enlarged as well as large ones reduced. In a widget of 208 by 208 the area is
// 200 by 200; an image of 400 by 200 becomes 200 by 100 and is centred at (4, 54).
QRectF jCropPreview::pictureRect() const
{
    if (!modPictureBox::isValidPicture(m_picture))
        return {};
    const QSizeF area(width() - 2 * kMargin, height() - 2 * kMargin);
    QSizeF size = QSizeF(m_picture->image().size()).scaled(area, Qt::KeepAspectRatio);
    return QRectF(QPointF(kMargin + (area.width() - size.width()) / 2, kMargin + (area.height() - size.height()) / 2),
                  size);
}

QRectF jCropPreview::toWidget(const clsBoundingBox& box) const
{
    const clsBoundingBox picture = pictureBounds();
    const QRectF r = pictureRect();
    // An empty extent in mils or pixels gives an empty rectangle, which also keeps the divisions
    // below from dividing by zero.
    if (picture.getWidth() <= 0 || picture.getHeight() <= 0 || r.isEmpty())
        return {};
    const double sx = r.width() / picture.getWidth(), sy = r.height() / picture.getHeight();
    return QRectF(r.left() + box.getX() * sx, r.top() + box.getY() * sy, box.getWidth() * sx, box.getHeight() * sy);
}

// The inverse of toWidget for a point. Points beside the picture are not clamped, so they give
// negative values or values beyond its extent, and a drag can go on there.
QPointF jCropPreview::toMils(const QPointF& at) const
{
    const clsBoundingBox picture = pictureBounds();
    const QRectF r = pictureRect();
    if (r.isEmpty())
        return {};
    return {(at.x() - r.left()) * picture.getWidth() / r.width(), (at.y() - r.top()) * picture.getHeight() / r.height()};
}

// The handle must be 1 to 8, since it indexes the tables directly. They run clockwise from the
// top-left corner: handle 4 takes the right edge and the vertical centre.
QRectF jCropPreview::handleRect(int32_t handle) const
{
    const QRectF b = toWidget(m_crop);
    const double xs[] = {b.left(), b.center().x(), b.right(), b.right(), b.right(), b.center().x(), b.left(), b.left()};
    const double ys[] = {b.top(), b.top(), b.top(), b.center().y(), b.bottom(), b.bottom(), b.bottom(), b.center().y()};
    const int i = handle - 1;
    return QRectF(xs[i] - kHandle / 2, ys[i] - kHandle / 2, kHandle, kHandle);
}

int32_t jCropPreview::hitTest(const QPoint& at) const
{
    if (!m_cropShown)
        return -1;
    // Handles come before the inside because they overlap it. Two extra pixels on each side make a
    // 7 pixel handle an 11 pixel target; where targets overlap on a small box, the lowest number
    // wins.
    for (int32_t h = 1; h <= 8; ++h)
        if (handleRect(h).adjusted(-2, -2, 2, 2).contains(at))
            return h;
    return toWidget(m_crop).adjusted(0, 0, 1, 1).contains(at) ? 0 : -1;
}

// Edges the handle does not touch stay put unless the locked ratio moves them. The result is only
// a proposal: it is not held inside the picture, nor is its size kept positive.
clsBoundingBox jCropPreview::draggedBox(const clsBoundingBox& start, int32_t handle, int32_t dx, int32_t dy,
                                        bool lockRatio)
{
    double left = start.getX(), top = start.getY();
    double right = left + start.getWidth(), bottom = top + start.getHeight();
    if (handle == 0) {
        return clsBoundingBox(start.getX() + dx, start.getY() + dy, start.getWidth(), start.getHeight());
    }
    const bool moveLeft = handle == 1 || handle == 7 || handle == 8;
    const bool moveRight = handle == 3 || handle == 4 || handle == 5;
    const bool moveTop = handle == 1 || handle == 2 || handle == 3;
    const bool moveBottom = handle == 5 || handle == 6 || handle == 7;
    if (moveLeft)
        left += dx;
    if (moveRight)
        right += dx;
    if (moveTop)
        top += dy;
    if (moveBottom)
        bottom += dy;
    double w = right - left, h = bottom - top;
    if (lockRatio && start.getWidth() > 0 && start.getHeight() > 0) {
        // Multiplying dy by the ratio makes it comparable with dx. With a start of 400 by 200 and
        // handle 5, a drag of (100, 20) compares 100 with 40, so the width decides: 500 by 250. A
        // drag of (30, 40) compares 30 with 80, so the height decides: 480 by 240.
        const double ratio = double(start.getWidth()) / start.getHeight();
        // The edge the mouse moved most decides; the other follows.
        if ((moveLeft || moveRight) && (!(moveTop || moveBottom) || std::abs(dx) >= std::abs(dy) * ratio))
            h = w / ratio;
        else
            w = h * ratio;
        // The size may just have changed, so a moved left or top edge is set again from the
        // opposite edge, which must not shift.
        if (moveLeft)
            left = right - w;
        if (moveTop)
            top = bottom - h;
        // An edge handle grows the other dimension evenly about its middle: 400 by 200 at top 0,
        // widened by 100 with handle 4, becomes 250 high with its top at -25.
        if (!moveTop && !moveBottom)
            top = start.getY() + (start.getHeight() - h) / 2;
        if (!moveLeft && !moveRight)
            left = start.getX() + (start.getWidth() - w) / 2;
    }
    return clsBoundingBox(int32_t(std::lround(left)), int32_t(std::lround(top)), int32_t(std::lround(w)),
                          int32_t(std::lround(h)));
}

void jCropPreview::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QRectF r = pictureRect();
    if (r.isEmpty())
        return;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(r, m_picture->image());
    if (!m_cropShown)
        return;
    const QRectF box = toWidget(m_crop);
    // The area outside the box dimmed.
    QPainterPath outside;
    // The path's default odd-even rule leaves the overlap of the two rectangles unfilled, so the
    // picture inside the box stays clear.
    outside.addRect(r);
    outside.addRect(box);
    p.fillPath(outside, QColor(255, 255, 255, 150));
    if (m_dragHandle < 0) {
        p.setPen(QPen(Qt::blue, 1));
        p.drawRect(box);
        for (int32_t h = 1; h <= 8; ++h) {
            p.fillRect(handleRect(h), Qt::green);
            p.drawRect(handleRect(h));
        }
    } else {
        p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
        p.drawRect(box);
    }
}

void jCropPreview::mousePressEvent(QMouseEvent* event)
{
    const int32_t hit = hitTest(event->pos());
    if (hit < 0)
        return;
    m_dragHandle = hit;
    // Kept in mils, like the box, so that the offsets of later moves can be added to it directly.
    m_dragStart = toMils(event->position());
    m_dragStartBox = m_crop;
    // While the box is moved or resized the preview holds the mouse, the
    // pointer is the four-way arrow and it stays over the preview.
    m_cursorControl->captureCursorEvents();
    m_cursorControl->showNewCursor(clsCursorControl::kSizePointer, QString());
    m_cursorControl->restrictCursorToOwner();
    update();
}

void jCropPreview::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragHandle < 0) {
        setCursor(hoverCursor(hitTest(event->pos())));
        return;
    }
    // The offset is the whole way from the press and is applied to the box saved there, not to the
    // current one. Rounding therefore does not build up from move to move, nor do corrections made
    // by the receiver.
    const QPointF now = toMils(event->position());
    const auto dx = int32_t(std::lround(now.x() - m_dragStart.x()));
    const auto dy = int32_t(std::lround(now.y() - m_dragStart.y()));
    emit cropDragged(draggedBox(m_dragStartBox, m_dragHandle, dx, dy, m_lockRatio));
}

void jCropPreview::mouseReleaseEvent(QMouseEvent*)
{
    // Cleared before the repaint, which then draws the solid outline and the handles again. No
    // last proposal is emitted.
    m_dragHandle = -1;
    m_cursorControl->restoreToNormal();
    // The next move shows the pointer of what is under it.
    unsetCursor();
    update();
}

void jCropPreview::hideEvent(QHideEvent* event)
{
    // The dialog closed in the middle of a drag lets the mouse go.
    if (m_dragHandle >= 0) {
        m_dragHandle = -1;
        m_cursorControl->restoreToNormal();
        unsetCursor();
    }
    QWidget::hideEvent(event);
}
