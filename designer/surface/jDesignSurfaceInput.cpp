// Mouse and keys on the surface: the pointer tool (selection, marquee,
// moving and resizing with a ghost outline), the drawing tools' rubber
// bands, the zoom tool, the colour picker, nudges and the canvas shortcut
// keys. The document changes once, when a drag ends, as one step.
#include "designer/surface/jDesignSurface.h"

#include "widgets/controls/clsCursorControl.h"
#include "designer/panels/modPanelDefaults.h"
#include "texts/modCaptionsCommon.h"
#include "designer/surface/modShapeConstraints.h"
#include "designer/surface/modToolCursors.h"
#include "document/clsCollObj.h"
#include "graphics/modColor.h"
#include "document/clsLayer.h"
#include "platform/runtime/rtVariant.h"

#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>

namespace {

int32_t shiftMaskOf(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? 1 : 0) + (modifiers & Qt::ControlModifier ? 2 : 0) +
           (modifiers & Qt::AltModifier ? 4 : 0);
}

bool isArrow(int key) { return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down; }

QPoint nudged(QPoint point, int key)
{
    switch (key) {
    case Qt::Key_Left:
        return point - QPoint(jDesignSurface::kNudgeStep, 0);
    case Qt::Key_Right:
        return point + QPoint(jDesignSurface::kNudgeStep, 0);
    case Qt::Key_Up:
        return point - QPoint(0, jDesignSurface::kNudgeStep);
    case Qt::Key_Down:
        return point + QPoint(0, jDesignSurface::kNudgeStep);
    default:
        return point;
    }
}

int32_t objectTypeOfTool(DesignTool tool)
{
    switch (tool) {
    case DesignTool::Line:
        return infDesignObject::otLine;
    case DesignTool::Rectangle:
        return infDesignObject::otRectangle;
    case DesignTool::Ellipse:
        return infDesignObject::otEllipse;
    case DesignTool::Image:
        return infDesignObject::otImage;
    case DesignTool::Text:
        return infDesignObject::otTextField;
    case DesignTool::Barcode:
        return infDesignObject::otBarcode;
    case DesignTool::Barcode2D:
        return infDesignObject::otBarcode2d;
    default:
        return -1;
    }
}

} // namespace

QPoint jDesignSurface::eventPoint(QPointF pixel) const
{
    // The pointer stays inside the view while it drags.
    const QPointF clamped(std::clamp(pixel.x(), 0.0, double(std::max(0, width() - 1))),
                          std::clamp(pixel.y(), 0.0, double(std::max(0, height() - 1))));
    return pixelsToMils(clamped);
}

int32_t jDesignSurface::resizeMaskFor(const clsObject& object, int32_t shiftMask) const
{
    // Shift or a locked aspect keeps the proportions, Ctrl or a locked
    // centre the centre; with Alt held as well the object resizes freely.
    const int32_t mask = (shiftMask & 7) | (object.isAspectLocked() ? 1 : 0) | (object.isCenterLocked() ? 2 : 0);
    return mask <= 3 ? mask : 0;
}

clsBoundingBox jDesignSurface::ghostBox(const clsObject& object, int32_t shiftMask) const
{
    auto box = object.getBoundingBox();
    if (!box)
        return clsBoundingBox(0, 0, 0, 0);
    return modShapeConstraints::calculateNewMarqueeBounds(*box, m_dragHandle, m_cursorEnd.x() - m_cursorStart.x(),
                                                          m_cursorEnd.y() - m_cursorStart.y(),
                                                          resizeMaskFor(object, shiftMask));
}

void jDesignSurface::mousePressEvent(QMouseEvent* event)
{
    setFocus(Qt::MouseFocusReason);
    const QPoint at = eventPoint(event->position());
    const int32_t mask = shiftMaskOf(event->modifiers());
    const Qt::MouseButton button = event->button();
    if (m_buttonDown || !m_document)
        return;
    if (m_tool == DesignTool::ColorPicker) {
        if (button == Qt::LeftButton || button == Qt::RightButton)
            pickColor(event->position().toPoint(), button == Qt::RightButton);
        return;
    }
    const bool zoomTool = m_tool == DesignTool::Zoom;
    if (button != Qt::LeftButton && !(zoomTool && button == Qt::RightButton))
        return;
    if (!isToolUsableOnCurrentLayer(m_tool)) {
        // The release says why nothing happens.
        m_refusedButton = button;
        return;
    }
    m_buttonDown = true;
    m_button = button;
    unHighlightObject();
    if (m_tool == DesignTool::Pointer) {
        if (const int32_t handle = handleAt(event->position()))
            startResizeDrag(handle, at);
        else if (isOnSelectionHandle(event->position()))
            // A handle resizes only one resizable object: with several
            // selected, or one that keeps its size, a press there does
            // nothing.
            m_buttonDown = false;
        else
            pointerPress(at, mask);
        // The dragged object or handle cannot be taken off the visible
        // part of the canvas.
        if (m_dragState != dsIdle) {
            const QRect visible = visibleRegion().boundingRect();
            const QRect screen(mapToGlobal(visible.topLeft()), visible.size());
            m_cursorControl->restrictCursorToArea(screen.left(), screen.top(), screen.right(), screen.bottom());
        }
        return;
    }
    if (m_tool == DesignTool::MagneticStripe || m_tool == DesignTool::None)
        return;
    if (zoomTool)
        setCursor(modToolCursors::namedCursor(button == Qt::RightButton ? QStringLiteral("ZOOMM")
                                                                        : QStringLiteral("ZOOMP")));
    else
        unselectAll();
    if (!zoomTool || button == Qt::LeftButton) {
        m_rubberStart = at;
        m_rubberEnd = at;
        m_rubberMask = 0;
        repaintDecorations();
    }
}

namespace {

// Whether the surface stands in the main window's active document window
// (a surface outside the document windows' area always is).
bool isInActiveDocumentWindow(const QWidget* surface)
{
    for (const QWidget* w = surface; w; w = w->parentWidget())
        if (const auto* sub = qobject_cast<const QMdiSubWindow*>(w))
            return !sub->mdiArea() || sub->mdiArea()->activeSubWindow() == sub;
    return true;
}

} // namespace

void jDesignSurface::mouseMoveEvent(QMouseEvent* event)
{
    // The pointer passing over a window behind the active one outlines
    // nothing and moves no ruler marker.
    if (event->buttons() == Qt::NoButton && !isInActiveDocumentWindow(this))
        return;
    const QPoint at = eventPoint(event->position());
    emit cursorPositionChanged(at.x(), at.y());
    const int32_t mask = shiftMaskOf(event->modifiers());
    if (m_tool == DesignTool::ColorPicker && (event->buttons() & (Qt::LeftButton | Qt::RightButton))) {
        // Only while one of the two buttons is held, not both.
        if (event->buttons() == Qt::LeftButton || event->buttons() == Qt::RightButton)
            pickColor(event->position().toPoint(), event->buttons() == Qt::RightButton);
        return;
    }
    if (!m_buttonDown) {
        if (m_tool == DesignTool::Pointer && rect().contains(event->position().toPoint())) {
            // Over a selection handle nothing is outlined: the handle is
            // what a press there takes.
            const int32_t handle = handleAt(event->position());
            if (handle || isOnSelectionHandle(event->position()))
                unHighlightObject();
            else
                highlightObjectAt(at);
            showHandleCursor(handle);
        } else {
            unHighlightObject();
            showHandleCursor(0);
        }
        return;
    }
    if (m_tool == DesignTool::Pointer) {
        pointerMove(at, mask);
        return;
    }
    if (m_rubberStart) {
        const QRect before = overlayRect();
        m_rubberEnd = at;
        m_rubberMask = mask & 3;
        updateOverlay(before);
    }
}

void jDesignSurface::pickColor(QPoint pixel, bool fill)
{
    if (!m_bufferValid || !rect().contains(pixel))
        return;
    const QColor c = m_buffer.pixelColor(pixel);
    // The reserved mask colour is never handed on as a colour to draw with.
    const auto picked = static_cast<gdi::ColorRef>(c.red() | (c.green() << 8) | (c.blue() << 16));
    emit colorPicked(static_cast<int32_t>(modColor::getUnreservedColor(picked)), fill);
}

void jDesignSurface::showHandleCursor(int32_t handle)
{
    if (handle == m_handleCursor)
        return;
    m_handleCursor = handle;
    if (handle == 0) {
        applyToolCursor();
        return;
    }
    auto selected = selection();
    auto object = selected ? selected->getObjectItem(1) : nullptr;
    if (object && object->getObjectType() == infDesignObject::otLine) {
        setCursor(Qt::SizeAllCursor);
        return;
    }
    // Handles 1 to 8 run clockwise from the top-left corner.
    static constexpr Qt::CursorShape kShapes[4] = {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor,
                                                   Qt::SizeHorCursor};
    setCursor(kShapes[(handle - 1) % 4]);
}

void jDesignSurface::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_refusedButton != Qt::NoButton && event->button() == m_refusedButton) {
        m_refusedButton = Qt::NoButton;
        modCaptionsCommon::showHiddenLayerMessage(static_cast<int32_t>(m_tool));
        return;
    }
    if (!m_buttonDown || event->button() != m_button)
        return;
    m_buttonDown = false;
    m_cursorControl->restoreToNormal();
    const QPoint at = eventPoint(event->position());
    const int32_t mask = shiftMaskOf(event->modifiers());
    if (m_tool == DesignTool::Pointer) {
        pointerRelease(at, mask);
        return;
    }
    if (m_tool == DesignTool::Zoom) {
        zoomToolClick(at, event->button(), mask);
        return;
    }
    if (m_rubberStart)
        finishRubberBand(at, mask);
}

void jDesignSurface::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (m_tool != DesignTool::Pointer || event->button() != Qt::LeftButton)
        return;
    auto selected = selection();
    if (selected && selected->getNumberOfObjects() == 1)
        emit propertiesRequested(selected->getObjectItem(1));
}

void jDesignSurface::pointerPress(QPoint at, int32_t shiftMask)
{
    auto objects = currentObjects();
    if (!objects)
        return;
    bool hit = false;
    for (int32_t i = 1; i <= objects->getNumberOfObjects(); ++i) {
        auto object = objects->getObjectItem(i);
        if (object && object->isPointOnObject(at.x(), at.y())) {
            hit = true;
            if (selectObjectAt(i, shiftMask))
                break;
        }
    }
    if (hit) {
        if (selectedCount() > 0)
            startMoveDrag(at);
        // The four-headed arrow while the mouse moves the selection.
        if (m_dragState == dsMoving)
            setCursor(Qt::SizeAllCursor);
        return;
    }
    if (shiftMask == 0)
        unselectAll();
    m_marquee = at;
    m_rubberEnd = at;
    repaintDecorations();
}

void jDesignSurface::startMoveDrag(QPoint at)
{
    if (selectedCount() == 0)
        return;
    m_dragState = dsMoving;
    m_cursorStart = at;
    m_cursorEnd = at;
    m_dragShiftMask = 0;
    m_lockedCursorShown = false;
    repaintDecorations();
}

void jDesignSurface::startResizeDrag(int32_t handle, QPoint at)
{
    auto selected = selection();
    if (m_tool != DesignTool::Pointer || !selected || selected->getNumberOfObjects() != 1)
        return;
    auto object = selected->getObjectItem(1);
    if (!object || !object->isResizable())
        return;
    // The drag starts on the handle itself, so the edge follows the pointer.
    for (const Handle& h : handlesOf(*object))
        if (h.number == handle)
            at = h.mils;
    m_dragHandle = handle;
    m_dragState = dsResizing;
    m_cursorStart = at;
    m_cursorEnd = at;
    m_dragShiftMask = 0;
    m_lockedCursorShown = false;
    repaintDecorations();
}

void jDesignSurface::pointerMove(QPoint at, int32_t shiftMask)
{
    if (m_dragState == dsIdle) {
        if (m_marquee) {
            const QRect before = overlayRect();
            m_rubberEnd = at;
            updateOverlay(before);
        }
        return;
    }
    if (objectsLocked()) {
        if (!m_lockedCursorShown)
            setCursor(modToolCursors::namedCursor(QStringLiteral("LOCK")));
        m_lockedCursorShown = true;
        return;
    }
    m_cursorEnd = at;
    m_dragShiftMask = shiftMask;
    // The ghost the last paint drew goes (the paint keeps its area), the
    // ghost at its new place comes.
    repaintDecorations();
}

void jDesignSurface::pointerRelease(QPoint at, int32_t shiftMask)
{
    if (m_dragState != dsIdle) {
        finishDrag(shiftMask);
        // The move or lock cursor goes; over a handle the next move shows
        // its own again.
        applyToolCursor();
        m_lockedCursorShown = false;
        return;
    }
    if (!m_marquee)
        return;
    m_rubberEnd = at;
    // The marquee covers both corner points, so one whose edge lies on an
    // object's edge touches it.
    clsBoundingBox box;
    box.setCornerPoints(std::min(m_marquee->x(), at.x()), std::min(m_marquee->y(), at.y()),
                        std::max(m_marquee->x(), at.x()), std::max(m_marquee->y(), at.y()));
    m_marquee.reset();
    auto objects = currentObjects();
    if (!objects) {
        repaintDecorations();
        return;
    }
    const bool toggle = shiftMask == 1 || shiftMask == 2;
    for (int32_t i = 1; i <= objects->getNumberOfObjects(); ++i) {
        auto object = objects->getObjectItem(i);
        if (object && object->isRectOnObject(&box))
            object->setSelected(toggle ? !object->isSelected() : true);
    }
    auto selected = objects->getSelection();
    if (selected && selected->getNumberOfObjects() > 0)
        objects->setActiveObject(selected->getObjectItem(1));
    else
        objects->setActiveObject(nullptr);
    emitSelectionChanged();
}

bool jDesignSurface::finishDrag(int32_t shiftMask)
{
    const int32_t state = m_dragState;
    m_dragState = dsIdle;
    m_keyPressed = false;
    const int32_t dx = m_cursorEnd.x() - m_cursorStart.x();
    const int32_t dy = m_cursorEnd.y() - m_cursorStart.y();
    repaintDecorations();
    auto selected = selection();
    if ((dx == 0 && dy == 0) || objectsLocked() || !selected || selected->getNumberOfObjects() == 0)
        return false;
    if (state == dsMoving) {
        if (selected->getNumberOfObjects() >= 2)
            return changeLayerRecorded([dx, dy](clsLayer& layer) {
                layer.getObjects()->moveSelection(dx, dy);
                return true;
            });
        auto object = selected->getObjectItem(1);
        clsObject before;
        before.assignObject(*object);
        object->move(dx, dy);
        recordObjectChange(before, object);
        return true;
    }
    if (state != dsResizing || selected->getNumberOfObjects() != 1)
        return false;
    auto object = selected->getObjectItem(1);
    clsObject before;
    before.assignObject(*object);
    if (object->getObjectType() == infDesignObject::otLine) {
        if (m_dragHandle == 1)
            object->modify(dx, dy, 0, 0);
        else if (m_dragHandle == 2)
            object->modify(0, 0, dx, dy);
        else
            return false;
    } else {
        auto box = object->getBoundingBox();
        if (!box)
            return false;
        const clsBoundingBox changed = ghostBox(*object, shiftMask);
        object->modify(changed.getXMin() - box->getXMin(), changed.getYMin() - box->getYMin(),
                       changed.getXMax() - box->getXMax(), changed.getYMax() - box->getYMax());
    }
    // A straight text's size follows its font: the size it was given is
    // the one new texts start with.
    if (object->getProperty(infDesignObject::pidTextStyle2).toBool())
        if (const auto options = modPanelDefaults::drawingOptions())
            options->setFontSize(rt::cLng(object->getProperty(infDesignObject::pidFontSize)));
    clsBoundingBox view = documentBounds();
    view.expandCentered(2 * marginMils(), 2 * marginMils());
    object->confineTo(&view);
    recordObjectChange(before, object);
    return true;
}

void jDesignSurface::cancelDrag()
{
    m_cursorControl->restoreToNormal();
    m_dragState = dsIdle;
    m_keyPressed = false;
    repaintDecorations();
}

void jDesignSurface::finishRubberBand(QPoint at, int32_t shiftMask)
{
    const QPoint start = *m_rubberStart;
    m_rubberStart.reset();
    repaintDecorations();
    const int32_t type = objectTypeOfTool(m_tool);
    if (type < 0)
        return;
    clsBoundingBox box;
    if (type == infDesignObject::otLine) {
        // The line as the rubber band showed it at the last move.
        const QPoint end =
            modShapeConstraints::constrainLineConsideringShiftMask(start.x(), start.y(), at.x(), at.y(), m_rubberMask);
        // A click without a drag draws no line.
        if (end == start)
            return;
        box.setBounds(start.x(), start.y(), end.x() - start.x(), end.y() - start.y());
    } else if (type == infDesignObject::otRectangle || type == infDesignObject::otEllipse) {
        // A click without a drag draws no shape: nothing is added.
        if (at.x() == start.x() || at.y() == start.y())
            return;
        box = modShapeConstraints::createBoxConsideringShiftMask(start.x(), start.y(), at.x(), at.y(), shiftMask & 3);
    } else {
        // A text, barcode or picture takes the box as the band last showed it.
        box = modShapeConstraints::createBoxConsideringShiftMask(start.x(), start.y(), m_rubberEnd.x(),
                                                                 m_rubberEnd.y(), m_rubberMask);
    }
    if (type == infDesignObject::otImage)
        addImageObject(box);
    else
        addObject(type, box);
}

void jDesignSurface::zoomToolClick(QPoint at, Qt::MouseButton button, int32_t)
{
    const std::optional<QPoint> start = m_rubberStart;
    m_rubberStart.reset();
    repaintDecorations();
    // After a step the cursor shows its direction; plain "ZOOM" when there
    // was nothing to zoom.
    auto stepCursor = [this](const char* name) {
        setCursor(modToolCursors::namedCursor(QString::fromLatin1(m_document ? name : "ZOOM")));
    };
    if (button == Qt::RightButton) {
        zoomAround(m_zoom / kZoomStep, at);
        stepCursor("ZOOMM");
        return;
    }
    if (button != Qt::LeftButton)
        return;
    stepCursor("ZOOMP");
    const clsBoundingBox box = start ? modShapeConstraints::createBoxConsideringShiftMask(start->x(), start->y(),
                                                                                          at.x(), at.y(), 0)
                                     : clsBoundingBox(at.x(), at.y(), 0, 0);
    // The dragged box is weighed against what the window shows, not the
    // whole canvas.
    const QSize room = shownRect().size();
    const double viewArea = double(room.width()) * room.height() / (pixelsPerMil() * pixelsPerMil());
    const double selected = double(box.getWidth()) * box.getHeight();
    if (selected > 0 && viewArea > 0 && selected / viewArea > 0.001) {
        const double fit = std::min(room.width() / (box.getWidth() * pixelsPerMil()),
                                    room.height() / (box.getHeight() * pixelsPerMil()));
        setZoom(m_zoom * fit);
        const QPoint centre(box.getXMin() + box.getWidth() / 2, box.getYMin() + box.getHeight() / 2);
        emit centreRequested(milsToPixels(centre.x(), centre.y()), QPointF(room.width() / 2.0, room.height() / 2.0));
        return;
    }
    zoomAround(m_zoom * kZoomStep, at);
}

int32_t jDesignSurface::handleForKey(int key) const
{
    auto selected = selection();
    if (!selected || selected->getNumberOfObjects() != 1 || !isArrow(key))
        return -1;
    auto object = selected->getObjectItem(1);
    if (!object || !object->isResizable())
        return -1;
    if (object->getObjectType() == infDesignObject::otLine)
        return 2;
    return key == Qt::Key_Left || key == Qt::Key_Right ? 4 : 6;
}

void jDesignSurface::finishKeyboardDrag(int32_t shiftMask)
{
    finishDrag(shiftMask);
    m_keyPressed = false;
}

void jDesignSurface::moveSelectionByKey(int key, int32_t shiftMask)
{
    // A locked document keeps its objects where they are, whatever moves them.
    if (objectsLocked())
        return;
    if (!m_keyPressed) {
        if (shiftMask == 0 && isArrow(key)) {
            auto selected = selection();
            auto front = selected ? selected->getObjectItem(1) : nullptr;
            auto box = front ? front->getBoundingBox() : nullptr;
            if (!box)
                return;
            m_keyPressed = true;
            startMoveDrag(QPoint(box->getXMin() + box->getWidth() / 2, box->getYMin() + box->getHeight() / 2));
        } else if (shiftMask == 1 && handleForKey(key) != -1) {
            m_keyPressed = true;
            startResizeDrag(handleForKey(key), QPoint());
        }
        if (m_dragState == dsIdle)
            m_keyPressed = false;
        if (!m_keyPressed)
            return;
        m_keyShiftMask = shiftMask;
    }
    if (shiftMask != 0 && handleForKey(key) != m_dragHandle) {
        finishDrag(0);
        m_keyPressed = true;
        startResizeDrag(handleForKey(key), QPoint());
    }
    const QPoint next = nudged(m_cursorEnd, key);
    // The keys move within what the window shows, so the selection never
    // leaves the user's sight.
    const QRect bounds = shownRect();
    const QPoint low = pixelsToMils(QPointF(bounds.topLeft()));
    const QPoint high = pixelsToMils(QPointF(bounds.bottomRight()));
    if (next.x() < low.x() || next.x() > high.x() || next.y() < low.y() || next.y() > high.y())
        return;
    const QRect before = overlayRect();
    m_cursorEnd = next;
    m_dragShiftMask = 0;
    updateOverlay(before);
}

void jDesignSurface::highlightNextObject(int key)
{
    auto objects = currentObjects();
    const int32_t count = objects ? objects->getNumberOfObjects() : 0;
    if (m_tool != DesignTool::Pointer || count == 0)
        return;
    int32_t start = 0;
    for (int32_t i = 1; i <= count && start == 0; ++i)
        if (objects->getObjectItem(i) == m_highlighted)
            start = i;
    for (int32_t i = 1; i <= count && start == 0; ++i)
        if (objects->getObjectItem(i)->isSelected())
            start = i;
    // N walks towards the front and P towards the back, each wrapping.
    int32_t next = 0;
    if (start == 0)
        next = key == Qt::Key_N ? count : 1;
    else if (key == Qt::Key_N)
        next = start > 1 ? start - 1 : count;
    else
        next = start < count ? start + 1 : 1;
    unHighlightObject();
    m_highlighted = objects->getObjectItem(next);
    m_highlighted->setHightlighted(true);
    repaintDecorations();
}

bool jDesignSurface::stretchOrMatch(int key, int32_t shiftMask)
{
    const bool height = key == Qt::Key_H;
    if (shiftMask != 1)
        return stretchToPage(height ? 1 : 0);
    return makeSelectionSameSize(height ? clsCollObj::ssHeight : clsCollObj::ssWidth);
}

bool jDesignSurface::processShortcutKey(int key, int32_t shiftMask)
{
    if (key == Qt::Key_Space) {
        auto objects = currentObjects();
        for (int32_t i = 1; objects && m_highlighted && i <= objects->getNumberOfObjects(); ++i)
            if (objects->getObjectItem(i) == m_highlighted && selectObjectAt(i, shiftMask)) {
                unHighlightObject();
                break;
            }
        return true;
    }
    if (shiftMask != 0 && shiftMask != 1)
        return false;
    const bool idle = m_dragState == dsIdle;
    struct AlignKey {
        int key;
        int32_t horizontal;
        int32_t vertical;
    };
    static constexpr AlignKey kAlignKeys[] = {
        {Qt::Key_L, 1, 0}, {Qt::Key_C, 2, 0}, {Qt::Key_R, 3, 0},
        {Qt::Key_T, 0, 1}, {Qt::Key_M, 0, 2}, {Qt::Key_B, 0, 3},
    };
    for (const AlignKey& a : kAlignKeys)
        if (a.key == key) {
            if (!idle)
                return true;
            const AlignReference reference =
                shiftMask == 1 && selectedCount() >= 2 ? AlignReference::ActiveObject : AlignReference::Page;
            align(a.horizontal, a.vertical, reference);
            return true;
        }
    switch (key) {
    case Qt::Key_G:
        groupSelection();
        return true;
    case Qt::Key_N:
    case Qt::Key_P:
        highlightNextObject(key);
        return true;
    case Qt::Key_H:
    case Qt::Key_W:
        stretchOrMatch(key, shiftMask);
        return true;
    case Qt::Key_O:
        makeSymmetric(shiftMask == 1);
        return true;
    case Qt::Key_U:
        ungroupSelection();
        return true;
    case Qt::Key_S:
        if (m_tool != DesignTool::Pointer && isToolUsableOnCurrentLayer(DesignTool::Pointer))
            setTool(DesignTool::Pointer);
        return true;
    case Qt::Key_Z:
        setTool(DesignTool::Zoom);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With a tool that draws an object, Enter places one in the middle
        // of the page, as a drag would (the keyboard's way to add one).
        if (const int32_t type = objectTypeOfTool(m_tool); type >= 0) {
            if (type == infDesignObject::otImage)
                addImageObject();
            else
                addObject(type);
        } else if (selectedCount() == 1) {
            emit propertiesRequested(selection()->getObjectItem(1));
        }
        return true;
    case Qt::Key_Escape:
        if (m_keyPressed)
            return false;
        unselectAll();
        unHighlightObject();
        return true;
    default:
        return false;
    }
}

void jDesignSurface::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    const int32_t mask = shiftMaskOf(event->modifiers());
    if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt) {
        event->accept();
        return;
    }
    processZoomKey(key, event->modifiers());
    processShortcutKey(key, mask);
    if (selectedCount() == 0) {
        event->accept();
        return;
    }
    if (m_keyPressed) {
        const bool chained = isArrow(key) && mask != 2 && mask == m_keyShiftMask;
        if (!chained) {
            m_keyShiftMask = mask;
            if (key == Qt::Key_Escape) {
                cancelDrag();
                return;
            }
            finishKeyboardDrag(mask);
        }
    }
    if (isArrow(key))
        moveSelectionByKey(key, mask);
    event->accept();
}

void jDesignSurface::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (event->isAutoRepeat())
        return;
    if (isArrow(key) || key == Qt::Key_Shift) {
        if (m_keyPressed)
            finishKeyboardDrag(0);
        return;
    }
    if (key == Qt::Key_Delete)
        deleteSelection();
}

// The document window holding a widget, or none.
static QWidget* documentWindowOf(QWidget* w)
{
    while (w && !w->isWindow() && w->windowType() != Qt::SubWindow)
        w = w->parentWidget();
    return w && !w->isWindow() ? w : nullptr;
}

bool jDesignSurface::focusNextPrevChild(bool next)
{
    QWidget* inside = documentWindowOf(this);
    if (!inside)
        return QWidget::focusNextPrevChild(next);
    // The window's focus chain from the document window on, past its own
    // controls, the other document windows' (which would bring another
    // design to the front) and the area holding them (which hands the focus
    // back to the document), to the first control outside that Tab reaches.
    for (QWidget* w = next ? inside->nextInFocusChain() : inside->previousInFocusChain(); w && w != inside;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (documentWindowOf(w) || w->isAncestorOf(inside) || w->window() != window() || w->focusProxy() ||
            (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !w->isVisible() || !w->isEnabled())
            continue;
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void jDesignSurface::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    auto* sub = qobject_cast<QMdiSubWindow*>(documentWindowOf(this));
    if (sub && sub != m_documentWindow) {
        if (m_documentWindow)
            m_documentWindow->removeEventFilter(this);
        sub->installEventFilter(this);
        m_documentWindow = sub;
    }
}

bool jDesignSurface::eventFilter(QObject* watched, QEvent* event)
{
    // Tab from the panels into the work area reaches the first document
    // window of the window's focus chain, whichever design is in front: the
    // keys go to the design in front, which stays in front.
    if (watched == m_documentWindow && event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        QMdiArea* area = m_documentWindow->mdiArea();
        QMdiSubWindow* front = area ? area->currentSubWindow() : nullptr;
        if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) && front && front != m_documentWindow &&
            front->widget())
            if (auto* canvas = front->widget()->findChild<jDesignSurface*>(); canvas && canvas->isVisible()) {
                canvas->setFocus(reason);
                return true;
            }
    }
    return QWidget::eventFilter(watched, event);
}

void jDesignSurface::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    if (m_keyPressed)
        finishKeyboardDrag(0);
}
