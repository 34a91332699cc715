#pragma once
// The design surface: the canvas of a document window. It paints the
// current side of the document's current design on a back buffer (through
// the draw device, as printing does) and draws the grid, the selection
// handles, the marquee, the rubber bands and the ghost outlines over it.
// Mouse and keys become edits of the document; every edit is applied
// first and then recorded as one step of the surface's edit history.
//
// Coordinates: the page is shown at the zoom with a margin around it; a
// widget pixel maps to document mils through pixelsPerMil(). Positions
// handed to the editing code are whole mils, clamped to the view.
#include "designer/surface/clsEditHistory.h"
#include "designer/surface/modDesignTools.h"
#include "document/clsCollObj.h"
#include "document/clsDocument.h"
#include "document/clsObject.h"

#include <QImage>
#include <QMdiSubWindow>
#include <QPoint>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class clsClipboard;
class clsCursorControl;
class clsCollLayers;
class clsCollObj;
class clsDesign;
class clsLayer;

class jDesignSurface : public QWidget {
    Q_OBJECT
public:
    // Drag states of the window: nothing, moving the selection, resizing one
    // object by a handle.
    enum DragState : int32_t { dsIdle = 0, dsMoving = 1, dsResizing = 2 };
    static constexpr int32_t kNudgeStep = 10;
    static constexpr int32_t kHandlePixels = 7;
    // Handle colours (0x00BBGGRR): blue edge, green inside for the active
    // object, white for the others.
    static constexpr int32_t kHandleOuterColor = 0xFF0000;
    static constexpr int32_t kHandleActiveColor = 0x00FF00;
    static constexpr int32_t kHandleInnerColor = 0xFFFFFF;
    // The zoom limits without a document; with one they follow its page
    // (minimumZoom, maximumZoom).
    static constexpr double kMinimumZoom = 10;
    static constexpr double kMaximumZoom = 64000;
    // Zoom In and Out multiply and divide the zoom by this.
    static constexpr double kZoomStep = 1.25;
    // The screen resolution the zoom refers to: 100 % shows one inch of the
    // card as 96 pixels, whatever the screen reports, so a design looks the
    // same everywhere.
    static constexpr double kScreenDpi = 96;

    explicit jDesignSurface(QWidget* parent = nullptr);
    ~jDesignSurface() override;

    // A new document: the history starts empty.
    void setDocument(DocumentPtr document);
    // The document changed outside the surface (another side shown, page
    // size, settings): drawn again, history kept.
    void refreshDocument();
    DocumentPtr document() const { return m_document; }
    clsEditHistory& history() { return m_history; }
    const clsEditHistory& history() const { return m_history; }
    void setClipboard(std::shared_ptr<clsClipboard> clipboard) { m_clipboard = std::move(clipboard); }
    std::shared_ptr<clsClipboard> clipboard() const { return m_clipboard; }

    // The parts of the document the surface works on; nullptr when missing.
    std::shared_ptr<clsDesign> currentDesign() const;
    int32_t currentDesignIndex() const;
    DesignSide currentSide() const;
    std::shared_ptr<clsCollLayers> currentLayers() const;
    std::shared_ptr<clsLayer> currentLayer() const;
    int32_t currentLayerIndex() const;
    std::shared_ptr<clsCollObj> currentObjects() const;
    std::shared_ptr<clsCollObj> selection() const;
    int32_t selectedCount() const;
    // The page in document mils.
    clsBoundingBox documentBounds() const;
    bool objectsLocked() const;

    // Tool.
    DesignTool tool() const { return m_tool; }
    void setTool(DesignTool tool);
    // Gives the canvas the cursor of the current tool.
    void applyToolCursor();
    // A hidden current layer allows only the zoom tool and the colour picker.
    bool isToolUsableOnCurrentLayer(DesignTool tool) const;

    // Zoom and view.
    double zoom() const;
    void setZoom(double percent);
    void zoomIn();
    void zoomOut();
    // The page's shorter side is shown at least 10 screen mils long and its
    // longer side at most 64000, so the canvas never outgrows memory.
    double minimumZoom() const;
    double maximumZoom() const;
    double clipZoom(double percent) const;
    // Ctrl with keypad +, = or Page Down zooms in, with keypad -, - or Page
    // Up out, around the middle of what the window shows; whether the key
    // was one of them.
    bool processZoomKey(int key, Qt::KeyboardModifiers modifiers);
    // The largest zoom at which the page fits the given size in pixels.
    void zoomToFit(QSize available);
    double pixelsPerMil() const;
    // The margin around the page, in mils.
    int32_t marginMils() const;
    QPointF milsToPixels(double x, double y) const;
    QPoint pixelsToMils(QPointF pixel) const;
    QSize sizeHint() const override;

    // Selection.
    void selectAll();
    void unselectAll();
    // A click on the object at the position: plain selects it (keeping a
    // selection it belongs to), Shift or Ctrl alone toggles it.
    bool selectObjectAt(int32_t position, int32_t shiftMask);

    // Edit commands; false when nothing changed.
    bool undo();
    bool redo();
    bool deleteSelection();
    bool copySelection();
    bool cutSelection();
    bool paste();
    bool canPaste() const;
    bool arrange(ArrangeCommand command);
    bool align(int32_t horizontal, int32_t vertical, AlignReference reference);
    // The selected objects side by side (direction 0) or one above the
    // other, gap mils apart; one step of the edit history.
    bool spaceSelection(int32_t direction, int32_t gap);
    bool groupSelection();
    bool ungroupSelection();
    // One selected object made square: its height set to its width, or its
    // width to its height; the top-left corner stays.
    bool makeSymmetric(bool heightFromWidth);
    // One selected object stretched over the page: 0 across, 1 down, 2
    // both. A line keeps its direction; a shape's outline stays inside.
    bool stretchToPage(int32_t mode);
    // Moves or resizes one selected object as the property bar asks.
    bool moveObject(const ObjectPtr& object, int32_t dx, int32_t dy);
    bool resizeObject(const ObjectPtr& object, int32_t width, int32_t height);
    // Adds a new object of the kind into the box (a line from its top-left
    // to its bottom-right corner); with no box, a half-size box centred on
    // the page, and each further one added without a box a step down and
    // right of the last (back to the page's edge where it would leave the
    // page), so that they do not hide each other. Any kind but a line,
    // rectangle or ellipse is first shown in its property dialog (where one
    // is installed), and a cancelled dialog adds nothing. The pointer tool is current afterwards.
    bool addObject(int32_t objectType, const std::optional<clsBoundingBox>& box = std::nullopt);
    // Asks the user for the picture of a new image object and its path; a
    // null image (cancelled) adds nothing. The default shows the image open
    // dialog.
    using PictureChooser = std::function<QImage(QString& path)>;
    void setPictureChooser(PictureChooser chooser) { m_pictureChooser = std::move(chooser); }
    // The image tool: asks where the picture comes from (a file, a
    // database field, the operator at print time) and adds one of that
    // source; a cancelled later step asks again. The equipment-label mode
    // goes straight to the file. The pointer tool is current afterwards.
    bool addImageObject(const std::optional<clsBoundingBox>& box = std::nullopt);
    // Answers the source question: 0 file, 4 database, 5 print time, -1
    // cancelled. The default shows the Add Image dialog.
    using ImageSourceChooser = std::function<int32_t()>;
    void setImageSourceChooser(ImageSourceChooser chooser) { m_imageSourceChooser = std::move(chooser); }
    // Places a prepared object into the current layer as one step.
    bool addPreparedObject(ObjectPtr object);

    // Layer commands on the side shown; each records one step only when
    // the change was made. A new layer goes above the current one and
    // becomes current; the last layer of a side cannot be deleted.
    bool addLayer();
    bool deleteLayer(int32_t position);
    bool repositionLayer(int32_t from, int32_t to);
    // The current layer one place up (towards the front) or down.
    bool moveCurrentLayer(bool raise);
    // The selection given the active object's width (0), height (1) or
    // both (2).
    bool makeSelectionSameSize(clsCollObj::SameSize mode);
    // Changes the layer at the position (name, opacity, visibility, print
    // condition) and records it; a change that answers false is undone.
    bool modifyLayer(int32_t position, const std::function<bool(clsLayer&)>& change);

    // Recording helpers for changes made outside the surface (property
    // dialogs, layer windows): the change was already applied.
    void recordModifyObject(const clsObject& before, const ObjectPtr& after);
    void recordModifyLayer(const clsLayer& before);
    void recordOperation(EditOperationPtr operation);

    // The state of a drag in progress, for the window and tests.
    int32_t dragState() const { return m_dragState; }
    bool isKeyPressed() const { return m_keyPressed; }
    bool isMarqueeShown() const { return m_marquee.has_value(); }

    // Where the handles of an object sit, in mils: the two ends of a line,
    // else eight clockwise around its box from the top-left corner.
    std::vector<QPoint> selectionHandles(const clsObject& object) const;

    // The unselected object under the point gets an outline (the pointer
    // tool's hover feedback); the highlighted object, or nullptr.
    ObjectPtr highlightObjectAt(QPoint mils);
    void unHighlightObject();
    ObjectPtr highlightedObject() const { return m_highlighted; }

    // The document as last painted, without what lies over it.
    const QImage& backBuffer() const { return m_buffer; }

    // Renders the canvas as shown (page, grid, objects, handles and any
    // ghost) into an image of the widget's size.
    QImage renderCanvas();

signals:
    void selectionChanged();
    void toolChanged(DesignTool tool);
    void historyChanged();
    void zoomChanged(double percent);
    void modifiedChanged(bool modified);
    void cursorPositionChanged(int32_t x, int32_t y);
    // A zoom step around a point: the window scrolls so that the point, in
    // the surface's pixels, stays under the pointer.
    void centreRequested(QPointF pixel, QPointF viewportPosition);
    // The colour picker: a colour under the pointer as pen (left button) or
    // fill (right button) colour, 0x00BBGGRR.
    void colorPicked(int32_t color, bool fill);
    // Enter or a double click on one selected object.
    void propertiesRequested(ObjectPtr object);
    // The layer list or the current layer changed (undo, redo, layer steps).
    void layersChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Tab and Shift+Tab leave the design for the main window's next or
    // previous control, where a document window (an MDI subwindow) would
    // keep them going round its own few controls.
    bool focusNextPrevChild(bool next) override;

private:
    // The document window holding the canvas, whose focus from Tab the
    // canvas watches.
    QPointer<QMdiSubWindow> m_documentWindow;
    struct Handle {
        int32_t number;
        QPoint mils;
    };
    // Painting.
    // The whole canvas, or only the pixels of the region.
    void renderDocument(const QRegion* region = nullptr);
    // Draws the tiles of an edit anew at the next paint.
    void invalidateArea(const clsUpdateArea& area);
    // Paints the highlight, the handles and the ghost, marquee or rubber
    // band; a dragged ghost's overlayRect, worked out as it is drawn.
    std::optional<QRect> paintOverlay(QPainter& painter);
    void paintGrid(QPainter& painter);
    void paintHandles(QPainter& painter);
    std::optional<QRect> paintGhost(QPainter& painter);
    void paintHighlight(QPainter& painter);
    // Zooms keeping the document point under the given widget pixel.
    void zoomAround(double percent, QPoint mils);
    // The pixels the window shows of the canvas: the whole canvas while it
    // is not shown at all.
    QRect shownRect() const;
    QRectF pixelRect(const clsBoundingBox& box) const;
    // The pixels the ghost, the marquee or the rubber band cover now; a
    // move repaints only these before and after it.
    QRect overlayRect() const;
    // The pixels one selected object's ghost covers (its box given).
    QRectF ghostArea(const clsObject& object, const clsBoundingBox& box, int32_t dx, int32_t dy) const;
    // The overlay's rectangle of the pixels an outline or band covers.
    static QRect overlayArea(const QRectF& area);
    void updateOverlay(const QRect& before);
    void invalidateDocument();
    // Repaints an area from the back buffer with what lies over it.
    void repaintOverlay(const QRegion& area);
    // The pixels of the handles, the highlight and any outline or band.
    QRegion decorationRegion() const;
    QRegion decorationRegion(const QRect& overlay) const;
    // Repaints where decorations were last painted and where they are now.
    void repaintDecorations();
    std::vector<Handle> handlesOf(const clsObject& object) const;
    // The handle under the pixel of the single selected object; 0 for none.
    int32_t handleAt(QPointF pixel) const;
    // Whether the pixel lies on a handle of any selected object.
    bool isOnSelectionHandle(QPointF pixel) const;
    // The pointer over a handle shows which way it resizes; elsewhere the
    // tool's cursor comes back.
    void showHandleCursor(int32_t handle);
    // The colour picker: the colour of the canvas at the pixel as the pen
    // or fill colour; nothing outside the canvas.
    void pickColor(QPoint pixel, bool fill);

    // Mouse.
    QPoint eventPoint(QPointF pixel) const;
    void pointerPress(QPoint at, int32_t shiftMask);
    void pointerMove(QPoint at, int32_t shiftMask);
    void pointerRelease(QPoint at, int32_t shiftMask);
    void startMoveDrag(QPoint at);
    void startResizeDrag(int32_t handle, QPoint at);
    bool finishDrag(int32_t shiftMask);
    void cancelDrag();
    int32_t resizeMaskFor(const clsObject& object, int32_t shiftMask) const;
    clsBoundingBox ghostBox(const clsObject& object, int32_t shiftMask) const;
    void finishRubberBand(QPoint at, int32_t shiftMask);
    void zoomToolClick(QPoint at, Qt::MouseButton button, int32_t shiftMask);

    // Keys.
    bool processShortcutKey(int key, int32_t shiftMask);
    // N and P: the keyboard highlight walks the current layer's objects.
    void highlightNextObject(int key);
    // H and W: the one selected object stretched to the page's height or
    // width; with Shift the selection made the same height or width.
    bool stretchOrMatch(int key, int32_t shiftMask);
    void moveSelectionByKey(int key, int32_t shiftMask);
    int32_t handleForKey(int key) const;
    void finishKeyboardDrag(int32_t shiftMask);

    // Recording.
    // Undoes (backward) or redoes one step and repaints what it touched.
    bool replay(bool backward);
    // After an edit: the area it touched is drawn again (nullptr: all).
    void afterChange(const clsEditOperation* step = nullptr);
    void emitSelectionChanged();
    // Runs the change on the current layer and records it as one step; a
    // change that fails puts the layer back as it was and records nothing.
    bool changeLayerRecorded(const std::function<bool(clsLayer&)>& change);
    // Records a change of one object already made; before is its copy.
    void recordObjectChange(const clsObject& before, const ObjectPtr& after);
    // The top-left of an object of this size added without a box after
    // one placed at last.
    QPoint nextDefaultPlace(const QPoint& last, int32_t width, int32_t height) const;

    DocumentPtr m_document;
    clsEditHistory m_history;
    std::shared_ptr<clsClipboard> m_clipboard;
    DesignTool m_tool = DesignTool::None;
    double m_zoom = 100;

    QImage m_buffer;
    bool m_bufferValid = false;
    // What the surface itself asked to repaint since the last paint, and
    // where the decorations were painted last.
    QRegion m_requested;
    QRegion m_decorationsPainted;
    QRegion m_dirty;

    int32_t m_dragState = dsIdle;
    int32_t m_dragHandle = 0;
    QPoint m_cursorStart;
    QPoint m_cursorEnd;
    int32_t m_dragShiftMask = 0;
    bool m_keyPressed = false;
    int32_t m_keyShiftMask = 0;
    bool m_buttonDown = false;
    // A press refused on a hidden layer: its release shows the message.
    Qt::MouseButton m_refusedButton = Qt::NoButton;
    Qt::MouseButton m_button = Qt::NoButton;
    // The marquee, a drawing tool's rubber box or line and the zoom box:
    // from the press point to the pointer.
    std::optional<QPoint> m_marquee;
    std::optional<QPoint> m_rubberStart;
    QPoint m_rubberEnd;
    int32_t m_rubberMask = 0;
    bool m_lockedCursorShown = false;
    // Keeps the pointer on the visible canvas while an object or a handle
    // is dragged.
    clsCursorControl* m_cursorControl = nullptr;
    // The handle whose resize cursor the pointer shows; 0 for none.
    int32_t m_handleCursor = 0;
    PictureChooser m_pictureChooser;
    ImageSourceChooser m_imageSourceChooser;
    ObjectPtr m_highlighted;
    // Where the last object added without a box was placed (its top-left).
    std::optional<QPoint> m_lastDefaultPlace;
};
