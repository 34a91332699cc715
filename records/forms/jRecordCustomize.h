#pragma once
// The record form's layout editor: one field item per column over a form
// area, each where the record view places it. The user selects items
// (click; Shift or Ctrl adds and removes; a rubber band on the free area
// selects every item it touches; Tab and Shift+Tab step through them and
// the preview, Ctrl+A takes all), drags the selection (or moves it with
// the arrow keys; the preview taken with Tab moves with them and sizes
// with Shift and them), sizes one item by the edges and corners of its selection border,
// and arranges it with the alignment, spacing and same-width
// commands. While items are dragged, guides show the edges of other items
// near the group's left and top, and the drop snaps the group onto them.
// The design's preview for the current record stands behind the items:
// dragged by its body and sized by its eight handles. Every change is
// written at once into the record view: each item's bounds into its
// column's attributes, the preview's into the view, and default positions
// off. Neither an item nor the preview is ever put at a negative left or
// top.
#include "document/clsDocument.h"
#include "records/forms/modRecordFormLayout.h"

#include <QHash>
#include <QPoint>
#include <QScrollArea>
#include <QVariant>
#include <memory>
#include <vector>

class QRubberBand;
class clsCursorControl;
class clsDropDownLists;
class clsZDORecordView;
class jDocumentPreview;
class jRecordFrame;

class jRecordCustomize : public QScrollArea {
    Q_OBJECT
public:
    explicit jRecordCustomize(QWidget* parent = nullptr);
    ~jRecordCustomize() override;

    // The record view to edit in place, the table's columns (those of
    // picture data apart), the values the items show and the design to
    // preview (none shows no preview).
    void initializeData(clsZDORecordView* view, const QStringList& columns, const QStringList& pictureColumns,
                        const QHash<QString, QVariant>& values, const DocumentPtr& document = nullptr);
    // One item per column again, placed as the record view says; the
    // selection is kept.
    void rearrangeUI();
    // Fits the form area to the window and the items.
    void resizeMe();
    // Default positions on; nothing moves until rearrangeUI.
    void resetCustomization();

    // Runs an arrangement command over the selection and stores it; false
    // when too few items are selected.
    bool arrange(modRecordFormLayout::Arrange command);
    // The field properties of the one selected item.
    void showFieldProperties();

    const std::vector<int32_t>& getSelectedIndices() const { return m_selected; }
    int32_t getPrimarySelectedIndex() const { return m_primary; }
    void addToSelection(int32_t index);
    void removeFromSelection(int32_t index);
    void unselectAll();
    void setPrimarySelection(int32_t index);

    int32_t itemCount() const { return int32_t(m_frames.size()); }
    jRecordFrame* frame(int32_t index) const;
    int32_t indexOfColumn(const QString& column) const;
    // The item's place in twips of the form area.
    QRect itemBounds(int32_t index) const;
    // The preview's place in twips; moves it there.
    QRect getJDocumentPreviewBounds() const { return m_previewBounds; }
    void moveDocumentPreview(const QRect& twips);

    QWidget* picRecords = nullptr;
    jDocumentPreview* jDocumentPreview1 = nullptr;
    // The guides a drag shows at the edges it would snap to.
    QWidget* picHelperVertical = nullptr;
    QWidget* picHelperHorizontal = nullptr;

signals:
    void eveShowPopupMenu(const QPoint& globalPosition);
    void eveSelectionChanged(const std::vector<int32_t>& selection);
    void columnAttributesModified();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void mousePress(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseRelease(QMouseEvent* event);
    bool keyPress(QKeyEvent* event);
    void editFieldProperties(int32_t index);
    // Writes the selected items' bounds (every item's, when the view still
    // used default positions) and switches default positions off.
    void storeSelectedItemBounds();
    // Moves the selection from where the drag started by the offset in
    // twips, the group kept at or right of and below the area's origin.
    void moveSelection(int32_t dx, int32_t dy);
    // The sizing handle of a selected item under the point: 1 to 8
    // clockwise from the top-left corner, 0 for none.
    int32_t handleAt(int32_t index, const QPoint& surfacePoint) const;
    void resizeItem(const QPoint& surfacePoint);
    void placePreview();
    // The preview's place kept in the record view.
    void storePreviewBounds();
    // Leaving default positions keeps every item and the preview where
    // they stand now.
    void leaveDefaultPositions();
    bool pressPreview(const QPoint& at);
    void movePreview(const QPoint& at);
    // Shows the guides for the selection where it stands now; snap moves
    // the group onto the shown ones and hides them.
    void showAlignmentGuides();
    void snapSelectionToGuides();
    void dropDraggedItems();
    // Confines the pointer for a drag of the box (pixels of picRecords)
    // pressed at the press point: the box can pass neither the left nor
    // the top edge of the form.
    void constrainCursorMovement(const QRect& box);
    QPoint selectionOrigin() const;
    // The preview taken with Tab: the arrow keys move and size it.
    void setPreviewKeyed(bool keyed);
    void placeFrame(int32_t index);
    void fitSurface();
    int32_t itemAt(const QPoint& surfacePoint) const;
    bool isSelected(int32_t index) const;
    void refreshBorders();
    // With default positions every item and the preview take the default
    // places for the editor's present size.
    void placeByDefault();
    // The unselected item under the pointer (-1 none) shows the hover border.
    void setMouseOver(int32_t index);
    QSize areaTwips() const;
    int dpi() const;

    clsZDORecordView* m_view = nullptr;
    QStringList m_columns;
    QStringList m_pictureColumns;
    QHash<QString, QVariant> m_values;
    DocumentPtr m_document;
    QRect m_previewBounds;
    // 0 no preview gesture, -1 dragging its body, 1 to 8 sizing by a handle.
    int32_t m_previewGesture = 0;
    bool m_previewMoved = false;
    QRect m_previewStart;
    clsCursorControl* m_cursorControl = nullptr;
    QPoint m_guides{-1, -1};
    bool m_previewKeyed = false;
    std::shared_ptr<clsDropDownLists> m_lists;
    std::vector<jRecordFrame*> m_frames;
    std::vector<QRect> m_bounds;
    // The smallest size of each item; only pictures change their height.
    std::vector<QSize> m_minimum;
    std::vector<bool> m_fixedHeight;
    // What the default placement reads of each item, kept for a resize.
    std::vector<modRecordFormLayout::Item> m_places;
    int32_t m_resizeHandle = 0;
    QRect m_resizeStart;
    std::vector<int32_t> m_selected;
    // Where each selected item stood when the drag began.
    std::vector<QPoint> m_startPoints;
    int32_t m_primary = 0;
    QRubberBand* m_band = nullptr;
    QPoint m_pressPoint;
    int32_t m_pressIndex = -1;
    bool m_pressing = false;
    bool m_dragging = false;
    bool m_banding = false;
    bool m_pressAdded = false;
    // Shift or Ctrl was held at the press: a drag then takes the item in.
    bool m_pressModifier = false;
    // The unselected item under the pointer, shown with the hover border.
    int32_t m_mouseOver = -1;
};
