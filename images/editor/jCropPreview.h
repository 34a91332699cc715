#pragma once
// The source preview of the image editor: the picture scaled to fit, and,
// while cropping is on, the crop box over it with eight handles and the
// area outside the box dimmed. The box is kept in mils of the source
// picture (the image attributes' unit); dragging inside it moves it, a
// handle moves that handle's edges, with the width-to-height ratio kept
// while the lock is on. Each change of the box raises cropDragged. During a
// drag the preview holds the mouse and the pointer cannot leave it.
#include "graphics/clsBoundingBox.h"
#include "graphics/clsStdPicture.h"

#include <QWidget>

class clsCursorControl;

class jCropPreview : public QWidget {
    Q_OBJECT
public:
    explicit jCropPreview(QWidget* parent = nullptr);
    void setPicture(const PicturePtr& picture);
    void setCropShown(bool shown);
    bool isCropShown() const { return m_cropShown; }
    void setCropBounds(const clsBoundingBox& bounds);
    const clsBoundingBox& cropBounds() const { return m_crop; }
    void setLockRatio(bool lock) { m_lockRatio = lock; }
    // The picture's extent in mils, origin at its top-left corner.
    clsBoundingBox pictureBounds() const;
    // Handles are numbered 1 top-left, 2 top middle, 3 top-right, 4 right
    // middle, 5 bottom-right, 6 bottom middle, 7 bottom-left, 8 left middle;
    // 0 is inside the box, -1 outside it. Positions are widget pixels.
    int32_t hitTest(const QPoint& at) const;
    // The box a drag of the handle (0 moves) by (dx, dy) mils makes of start.
    static clsBoundingBox draggedBox(const clsBoundingBox& start, int32_t handle, int32_t dx, int32_t dy, bool lockRatio);

signals:
    void cropDragged(const clsBoundingBox& proposed);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QRectF pictureRect() const;
    QRectF toWidget(const clsBoundingBox& box) const;
    QPointF toMils(const QPointF& at) const;
    QRectF handleRect(int32_t handle) const;

    PicturePtr m_picture;
    clsBoundingBox m_crop;
    bool m_cropShown = false;
    bool m_lockRatio = true;
    int32_t m_dragHandle = -1;
    QPointF m_dragStart;
    clsBoundingBox m_dragStartBox;
    clsCursorControl* m_cursorControl = nullptr;
};
