/*
 * Lets the items of a record form be selected, dragged, aligned and sized on a scrolled surface,
 * and writes the result into the record view. Places are held in twips in m_bounds and
 * m_previewBounds, and the widgets' pixel geometry is derived from them. m_frames, m_bounds,
 * m_minimum and m_fixedHeight share one index per item, which the selection uses too. Mouse and
 * key events reach the surface through eventFilter; a press picks a gesture, moves carry it out
 * and the release stores it. Call initializeData before rearrangeUI, which builds the items.
 */
#include "records/forms/jRecordCustomize.h"

#include "data/format/clsDBColumnFormatText.h"
#include "data/session/clsZDORecordView.h"
#include "data/types/modADODataTypes.h"
#include "records/format/modZDOColumnDialogs.h"
#include "records/forms/jRecordFrame.h"
#include "records/forms/jRecordItem.h"
#include "records/lists/clsDropDownLists.h"
#include "templates/preview/jDocumentPreview.h"
#include "widgets/controls/clsCursorControl.h"
#include "widgets/controls/clsSelectors.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>
#include <QScrollBar>

#include <algorithm>
#include <utility>

namespace L = modRecordFormLayout;

jRecordCustomize::jRecordCustomize(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("jRecordCustomize1"));
    picRecords = new QWidget;
    picRecords->setObjectName(QStringLiteral("picRecords"));
    picRecords->setFocusPolicy(Qt::StrongFocus);
    picRecords->setAutoFillBackground(true);
    // The surface is a plain QWidget without handlers of its own; its mouse, key and paint events
    // are dealt with in eventFilter.
    picRecords->installEventFilter(this);
    // The cursor shows the sizing handles as the mouse passes them.
    picRecords->setMouseTracking(true);
    // Held by the form it acts on, so it ends while the form still stands.
    m_cursorControl = new clsCursorControl(picRecords);
    connect(m_cursorControl, &clsCursorControl::eveGetCursorOwner, picRecords,
            [form = picRecords](QWidget** owner) { *owner = form; });
    setWidget(picRecords);
    // The surface is sized by fitSurface. If the scroll area resized it to the viewport, items
    // beyond the visible part could not be scrolled to.
    setWidgetResizable(false);
    setFocusProxy(picRecords);
    m_band = new QRubberBand(QRubberBand::Rectangle, picRecords);
    m_band->hide();
    jDocumentPreview1 = new jDocumentPreview(picRecords);
    jDocumentPreview1->setObjectName(QStringLiteral("jDocumentPreview1"));
    // The editor takes the pointer over the preview as over the items.
    jDocumentPreview1->setAttribute(Qt::WA_TransparentForMouseEvents);
    jDocumentPreview1->setMinimumSize(1, 1);
    jDocumentPreview1->setSelectorVisibility(true);
    jDocumentPreview1->hide();
    // Both guides let the mouse through; otherwise the pointer would meet the line during a drag
    // and the surface would miss its events.
    for (QWidget** guide : {&picHelperVertical, &picHelperHorizontal}) {
        *guide = new QWidget(picRecords);
        (*guide)->setAttribute(Qt::WA_TransparentForMouseEvents);
        (*guide)->setAutoFillBackground(true);
        QPalette line = (*guide)->palette();
        line.setColor(QPalette::Window, Qt::blue);
        (*guide)->setPalette(line);
        (*guide)->hide();
    }
    picHelperVertical->setObjectName(QStringLiteral("picHelperVertical"));
    picHelperHorizontal->setObjectName(QStringLiteral("picHelperHorizontal"));
}

jRecordCustomize::~jRecordCustomize() = default;

// The horizontal resolution serves both axes, so twips keep their proportions. At 96 dpi one pixel
// is 15 twips.
int jRecordCustomize::dpi() const
{
    return logicalDpiX();
}

// Stores the data without touching the items, which stay as they are until rearrangeUI runs.
void jRecordCustomize::initializeData(clsZDORecordView* view, const QStringList& columns,
                                      const QStringList& pictureColumns, const QHash<QString, QVariant>& values,
                                      const DocumentPtr& document)
{
    m_view = view;
    m_columns = columns;
    m_pictureColumns = pictureColumns;
    m_values = values;
    m_document = document;
    jDocumentPreview1->initializeData(document, false);
}

// Null for an index out of range, including the -1 that itemAt gives for an empty spot, so callers
// also use it as their range check.
jRecordFrame* jRecordCustomize::frame(int32_t index) const
{
    return index >= 0 && size_t(index) < m_frames.size() ? m_frames[size_t(index)] : nullptr;
}

int32_t jRecordCustomize::indexOfColumn(const QString& column) const
{
    for (size_t i = 0; i < m_frames.size(); ++i)
        if (m_frames[i]->item()->columnName().compare(column, Qt::CaseInsensitive) == 0)
            return int32_t(i);
    return -1;
}

QRect jRecordCustomize::itemBounds(int32_t index) const
{
    return index >= 0 && size_t(index) < m_bounds.size() ? m_bounds[size_t(index)] : QRect();
}

// Deletes all items and builds them again from the view: first the column order, then one frame
// per column, then the places, and last the stacking and the surface size. Pointers to frames and
// references into m_bounds do not survive the call.
void jRecordCustomize::rearrangeUI()
{
    // The list is emptied first: deleting a frame under the pointer sends
    // the surface a move, whose handler must not reach the frames gone.
    const std::vector<jRecordFrame*> gone = std::exchange(m_frames, {});
    m_mouseOver = -1;
    // Stays empty until the last line of the rebuild. A resize that arrives in between finds fewer
    // places than frames, and placeByDefault then leaves the half-built items alone.
    m_places.clear();
    for (jRecordFrame* f : gone)
        delete f;
    m_bounds.clear();
    m_minimum.clear();
    m_fixedHeight.clear();
    if (!m_view)
        return;
    m_lists = std::make_shared<clsDropDownLists>();
    m_lists->readObject(m_view->getDropDownListsBlock());
    // The record view's order, then the columns it does not describe.
    QStringList ordered;
    // The view may name a column with a prefix, so the part after the last dot is compared,
    // ignoring case: "Orders.Price" finds the table column "price". The table's own spelling goes
    // into the list, and a column is taken once even if it is described twice.
    const clsZDOColumnAttributesList& list = m_view->getColumnAttributesList();
    for (int32_t i = 1; i <= list.getNumberOfItems(); ++i)
        if (const auto a = list.getColumnAttriubtesAtIndex(i))
            for (const QString& c : m_columns)
                if (c.compare(a->getColumnName().section(QLatin1Char('.'), -1), Qt::CaseInsensitive) == 0
                    && !ordered.contains(c))
                    ordered << c;
    for (const QString& c : m_columns)
        if (!ordered.contains(c))
            ordered << c;

    std::vector<L::Item> places;
    for (const QString& c : std::as_const(ordered)) {
        // A column the view does not describe gets default attributes and is treated as visible.
        const auto described = m_view->getColumnAttributes(c);
        const clsZDOColumnAttributes a = described ? *described : clsZDOColumnAttributes();
        clsDropDownListProperties* dropDown = nullptr;
        // A drop-down list can be named only by the text format; with any other format the item
        // gets a null list.
        if (const auto* text = dynamic_cast<const clsDBColumnFormatText*>(a.getColumnFormatObject()))
            if (const auto desc = m_lists->getDropDownListDesc(text->getDropDownListName()))
                dropDown = desc->getDropDownListProperties();
        auto* item = new jRecordItem;
        item->initializeUI(c, a, m_pictureColumns.contains(c), dropDown);
        if (m_values.contains(c))
            item->showValue(m_values.value(c));
        item->setEditable(false);
        item->showLockedControls();
        auto* f = new jRecordFrame(item, picRecords);
        // The editor takes every click and key: the inputs only show.
        f->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Without this Tab would walk through the inputs instead of reaching keyPress, which steps
        // through the items.
        for (QWidget* w : f->findChildren<QWidget*>())
            w->setFocusPolicy(Qt::NoFocus);
        f->setOperatorVisible(!described || a.getIsVisible());
        f->setBorder(jRecordFrame::Border::Unselected);
        f->show();
        item->settleEntry();
        m_frames.push_back(f);

        L::Item place;
        place.column = c;
        place.image = item->kind() == jRecordItem::Kind::Picture;
        // Hidden columns are arranged too: they stand after the others.
        place.visible = !described || a.getIsVisible();
        const QSize hint = f->sizeHint();
        // The hint is in pixels and is converted, because minimum sizes are compared with bounds
        // in twips.
        place.minimum = QSize(std::max(L::toTwips(hint.width(), dpi()), L::kTextColumnWidth - L::kMargin),
                              L::toTwips(hint.height(), dpi()));
        const clsColumnBounds& b = a.getColumnBounds();
        place.stored = QRect(b.getX(), b.getY(), b.getWidth(), b.getHeight());
        // Bounds equal to those of a fresh clsColumnBounds count as never stored, so positionItems
        // can tell such an item from one that was really placed.
        place.storedSet = described && !b.isSameAs(clsColumnBounds());
        places.push_back(place);
    }
    // The size without scroll bars, so that their coming and going never
    // changes the default places.
    const QSize host = maximumViewportSize();
    // A viewport that is still small, as before the first show, counts as 600 by 400 pixels. At 96
    // dpi a width of 320 is thus taken as 600, or 9000 twips.
    const int32_t hostWidth = L::toTwips(std::max(host.width(), 600), dpi());
    const int32_t hostHeight = L::toTwips(std::max(host.height(), 400), dpi());
    L::positionItems(places, m_view->getUseDefaultPositions(), hostWidth, hostHeight);
    // A view that never stored the preview's place shows it at the default.
    const clsColumnBounds& stored = m_view->getPreviewBounds();
    m_previewBounds = L::previewPlace(
        m_view->getUseDefaultPositions(), QRect(stored.getX(), stored.getY(), stored.getWidth(), stored.getHeight()),
        hostWidth, hostHeight,
        int32_t(std::count_if(places.begin(), places.end(), [](const L::Item& i) { return i.image; })));
    for (size_t i = 0; i < places.size(); ++i) {
        m_bounds.push_back(places[i].bounds);
        // Pictures may shrink to a small square and change height; other items keep the minimum
        // from their size hint, and resizeItem leaves their height alone.
        m_minimum.push_back(places[i].image ? QSize(L::kMargin * 4, L::kMargin * 4) : places[i].minimum);
        m_fixedHeight.push_back(!places[i].image);
        placeFrame(int32_t(i));
        // Items placed below the stored ones keep that place from now on.
        const QRect& b = places[i].bounds;
        // While the view uses default positions nothing is stored, since the places are computed
        // again whenever the editor's size changes.
        if (places[i].placedByDefault && !m_view->getUseDefaultPositions())
            m_view->repositionColumnBounds(places[i].column, b.x(), b.y(), b.width(), b.height());
    }
    // A selection of items that are gone is dropped.
    std::vector<int32_t> kept;
    for (int32_t index : m_selected)
        if (size_t(index) < m_frames.size())
            kept.push_back(index);
    if (kept.size() != m_selected.size()) {
        m_selected = kept;
        emit eveSelectionChanged(m_selected);
    }
    // Comes before refreshBorders, which raises the selected items out of this basic order.
    jRecordFrame::stackInColumnOrder(m_frames);
    refreshBorders();
    placePreview();
    if (m_document)
        jDocumentPreview1->refreshDocumentPreview();
    fitSurface();
    m_band->raise();
    m_places = std::move(places);
}

// Computes the places again for the present editor size without writing them to the view. It does
// nothing once the view has positions of its own, so a resize never moves items the user has
// placed.
void jRecordCustomize::placeByDefault()
{
    if (!m_view || !m_view->getUseDefaultPositions() || m_places.size() != m_frames.size())
        return;
    // The size without scroll bars, so that their coming and going never
    // changes the default places.
    const QSize host = maximumViewportSize();
    const int32_t hostWidth = L::toTwips(std::max(host.width(), 600), dpi());
    const int32_t hostHeight = L::toTwips(std::max(host.height(), 400), dpi());
    L::positionItems(m_places, true, hostWidth, hostHeight);
    for (size_t i = 0; i < m_places.size(); ++i) {
        m_bounds[i] = m_places[i].bounds;
        placeFrame(int32_t(i));
    }
    m_previewBounds = L::previewPlace(
        true, QRect(), hostWidth, hostHeight,
        int32_t(std::count_if(m_places.begin(), m_places.end(), [](const L::Item& i) { return i.image; })));
    placePreview();
}

// Shows the preview at m_previewBounds, or hides it when there is no document. The size is at
// least one pixel each way, however small the stored bounds are.
void jRecordCustomize::placePreview()
{
    jDocumentPreview1->setVisible(m_document != nullptr);
    if (!m_document)
        return;
    const QRect& b = m_previewBounds;
    jDocumentPreview1->setGeometry(L::toPixels(b.x(), dpi()), L::toPixels(b.y(), dpi()),
                                   std::max(1, L::toPixels(b.width(), dpi())),
                                   std::max(1, L::toPixels(b.height(), dpi())));
    // Behind every item.
    jDocumentPreview1->lower();
}

// Changes what is shown, not the view; storePreviewBounds writes the place.
void jRecordCustomize::moveDocumentPreview(const QRect& twips)
{
    m_previewBounds = twips;
    placePreview();
}

void jRecordCustomize::resizeMe()
{
    fitSurface();
}

// The base class goes first so that the viewport has its new size when fitSurface reads it, and
// the items are placed before their extent is measured.
void jRecordCustomize::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    // The default places depend on the editor's size.
    placeByDefault();
    fitSurface();
}

void jRecordCustomize::resetCustomization()
{
    // Takes effect on screen with the next rearrangeUI.
    if (m_view)
        m_view->setUseDefaultPositions(true);
}

void jRecordCustomize::placeFrame(int32_t index)
{
    const QRect& b = m_bounds[size_t(index)];
    m_frames[size_t(index)]->setGeometry(L::toPixels(b.x(), dpi()), L::toPixels(b.y(), dpi()),
                                         std::max(1, L::toPixels(b.width(), dpi())),
                                         std::max(1, L::toPixels(b.height(), dpi())));
}

// Makes the surface large enough for all frames and a visible preview plus a margin, and never
// smaller than the viewport. QRect::right() is the last pixel inside, hence the + 1: a frame at
// 100 with width 200 has right() 299 and needs 300 pixels.
void jRecordCustomize::fitSurface()
{
    QRect extent(0, 0, 1, 1);
    for (jRecordFrame* f : m_frames)
        extent = extent.united(f->geometry());
    // isVisibleTo also answers before the window itself is shown, when isVisible would still be
    // false.
    if (jDocumentPreview1->isVisibleTo(picRecords))
        extent = extent.united(jDocumentPreview1->geometry());
    const int margin = L::toPixels(L::kMargin, dpi());
    const QSize view = viewport()->size();
    picRecords->resize(std::max(view.width(), extent.right() + 1 + margin),
                       std::max(view.height(), extent.bottom() + 1 + margin));
}

QSize jRecordCustomize::areaTwips() const
{
    return QSize(L::toTwips(picRecords->width(), dpi()), L::toTwips(picRecords->height(), dpi()));
}

int32_t jRecordCustomize::itemAt(const QPoint& surfacePoint) const
{
    // The item in front wins: the children's order is their stacking.
    const QObjectList& children = picRecords->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const auto* f = qobject_cast<const jRecordFrame*>(*it);
        if (!f || !f->isVisibleTo(picRecords) || !f->geometry().contains(surfacePoint))
            continue;
        // A frame that is still a child of the surface but no longer in the list is passed over.
        const auto at = std::find(m_frames.begin(), m_frames.end(), f);
        if (at != m_frames.end())
            return int32_t(at - m_frames.begin());
    }
    return -1;
}

bool jRecordCustomize::isSelected(int32_t index) const
{
    return std::find(m_selected.begin(), m_selected.end(), index) != m_selected.end();
}

// Sets every border from the selection, the primary item and the item under the mouse, in that
// order of precedence, then the stacking. Whatever changes one of the three has to call it.
void jRecordCustomize::refreshBorders()
{
    for (size_t i = 0; i < m_frames.size(); ++i) {
        const auto index = int32_t(i);
        m_frames[i]->setBorder(isSelected(index)     ? (index == m_primary ? jRecordFrame::Border::Primary
                                                                          : jRecordFrame::Border::Selected)
                               : index == m_mouseOver ? jRecordFrame::Border::MouseOver
                                                      : jRecordFrame::Border::Unselected);
    }
    // Where boxes touch, the selected ones lie above their neighbours and
    // the primary above them all, so their frames and handles show whole;
    // the guides and the band stay in front.
    for (int32_t index : m_selected)
        if (index != m_primary && frame(index))
            m_frames[size_t(index)]->raise();
    if (isSelected(m_primary) && frame(m_primary))
        m_frames[size_t(m_primary)]->raise();
    picHelperVertical->raise();
    picHelperHorizontal->raise();
    m_band->raise();
}

void jRecordCustomize::setMouseOver(int32_t index)
{
    // Mouse moves arrive in great numbers; the borders and the stacking are redone only when the
    // item under the pointer changes.
    if (index == m_mouseOver)
        return;
    m_mouseOver = index;
    refreshBorders();
}

void jRecordCustomize::addToSelection(int32_t index)
{
    // Keeps each index in m_selected at most once and in range, so the loops over the selection
    // can index m_bounds and m_frames directly.
    if (!frame(index) || isSelected(index))
        return;
    m_selected.push_back(index);
    refreshBorders();
    emit eveSelectionChanged(m_selected);
}

void jRecordCustomize::removeFromSelection(int32_t index)
{
    const auto at = std::find(m_selected.begin(), m_selected.end(), index);
    if (at != m_selected.end())
        m_selected.erase(at);
    refreshBorders();
    emit eveSelectionChanged(m_selected);
}

void jRecordCustomize::unselectAll()
{
    // m_primary keeps its old value, so it means something only together with
    // isSelected(m_primary), as the callers test it.
    m_selected.clear();
    refreshBorders();
    emit eveSelectionChanged(m_selected);
}

// Does not select the item: callers add it to the selection first, otherwise its border stays as
// it was.
void jRecordCustomize::setPrimarySelection(int32_t index)
{
    if (!frame(index))
        return;
    m_primary = index;
    refreshBorders();
}

// The layout function works directly on m_bounds, with the primary item as an argument beside the
// selection. When it answers false, neither the frames nor the view are touched.
bool jRecordCustomize::arrange(L::Arrange command)
{
    if (!L::arrange(command, m_bounds, m_selected, m_primary, areaTwips()))
        return false;
    for (int32_t index : m_selected)
        placeFrame(index);
    storeSelectedItemBounds();
    return true;
}

// Turns computed places into stored ones before the first manual change. Every item is written,
// not just the selected ones, because after the flag is cleared the untouched items are placed
// from their stored bounds too and would otherwise jump. The callers have checked m_view.
void jRecordCustomize::leaveDefaultPositions()
{
    if (!m_view->getUseDefaultPositions())
        return;
    for (size_t i = 0; i < m_frames.size(); ++i) {
        const QRect& b = m_bounds[i];
        m_view->repositionColumnBounds(m_frames[i]->item()->columnName(), b.x(), b.y(), b.width(), b.height());
    }
    if (m_document)
        m_view->setPreviewDimensions(m_previewBounds.x(), m_previewBounds.y(), m_previewBounds.width(),
                                     m_previewBounds.height());
    m_view->setUseDefaultPositions(false);
}

// Ends a move, resize or arrange command by writing the selected items to the view. The default
// positions are left first, so that the unselected items have stored places as well.
void jRecordCustomize::storeSelectedItemBounds()
{
    if (!m_view)
        return;
    leaveDefaultPositions();
    for (int32_t index : m_selected) {
        const QRect& b = m_bounds[size_t(index)];
        m_view->repositionColumnBounds(m_frames[size_t(index)]->item()->columnName(), b.x(), b.y(), b.width(),
                                       b.height());
    }
    fitSurface();
}

// Moving only the preview also gives up the default positions, and with them the automatic placing
// of all items.
void jRecordCustomize::storePreviewBounds()
{
    if (!m_view)
        return;
    leaveDefaultPositions();
    m_view->setPreviewDimensions(m_previewBounds.x(), m_previewBounds.y(), m_previewBounds.width(),
                                 m_previewBounds.height());
    fitSurface();
}

// The top-left corner of the group, which need not be the corner of any item: items at (300, 900)
// and (600, 450) give (300, 450). An empty selection yields the largest integers, so callers must
// have something selected.
QPoint jRecordCustomize::selectionOrigin() const
{
    QPoint origin(std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::max());
    for (int32_t index : m_selected) {
        origin.setX(std::min(origin.x(), m_bounds[size_t(index)].x()));
        origin.setY(std::min(origin.y(), m_bounds[size_t(index)].y()));
    }
    return origin;
}

// A guide coordinate of -1 means no line on that axis. The guides are only shown here; m_guides
// keeps them for the snap when the drag ends, so the items follow the pointer freely until then.
void jRecordCustomize::showAlignmentGuides()
{
    m_guides = m_selected.empty() ? QPoint(-1, -1) : L::alignmentGuides(m_bounds, m_selected, selectionOrigin());
    const int line = 1;
    picHelperVertical->setVisible(m_guides.x() >= 0);
    picHelperHorizontal->setVisible(m_guides.y() >= 0);
    if (m_guides.x() >= 0)
        picHelperVertical->setGeometry(L::toPixels(m_guides.x(), dpi()), 0, line, picRecords->height());
    if (m_guides.y() >= 0)
        picHelperHorizontal->setGeometry(0, L::toPixels(m_guides.y(), dpi()), picRecords->width(), line);
    picHelperVertical->raise();
    picHelperHorizontal->raise();
}

// Snapping comes before storing, so that the view receives the aligned bounds and not those under
// the pointer.
void jRecordCustomize::dropDraggedItems()
{
    m_dragging = false;
    m_cursorControl->restoreToNormal();
    snapSelectionToGuides();
    storeSelectedItemBounds();
}

void jRecordCustomize::constrainCursorMovement(const QRect& box)
{
    // The form reaches 50000 pixels right and down from its top-left
    // corner; the pointer keeps the place in the box it was pressed at.
    constexpr int kReach = 50000;
    const QPoint at = m_pressPoint;
    // With a box at (100, 50) of 200 by 100 pixels pressed at (130, 70), the pointer may go back
    // to (30, 20), where the box touches the form's corner, and forward to (49830, 49920). Both
    // points are turned into screen coordinates for the cursor.
    const QPoint topLeft = picRecords->mapToGlobal(QPoint(at.x() - box.left(), at.y() - box.top()));
    const QPoint bottomRight =
        picRecords->mapToGlobal(QPoint(at.x() + kReach - (box.left() + box.width()), at.y() + kReach - (box.top() + box.height())));
    m_cursorControl->restrictCursorToArea(topLeft.x(), topLeft.y(), bottomRight.x(), bottomRight.y());
}

void jRecordCustomize::snapSelectionToGuides()
{
    // The group moves as a whole: its top-left corner onto the guides.
    const QPoint origin = selectionOrigin();
    // With the group's left at 310 and a guide at 300 the offset is 10, and every item moves 10 to
    // the left. An axis without a guide has offset 0, and the distances within the group stay the
    // same.
    const QPoint offset(m_guides.x() >= 0 ? origin.x() - m_guides.x() : 0,
                        m_guides.y() >= 0 ? origin.y() - m_guides.y() : 0);
    for (int32_t index : m_selected) {
        m_bounds[size_t(index)].translate(-offset);
        placeFrame(index);
    }
    m_guides = QPoint(-1, -1);
    picHelperVertical->hide();
    picHelperHorizontal->hide();
}

// Places the selection relative to m_startPoints, which must have been filled from the present
// selection in the same order. The offset is always the whole way from the start, so rounding
// between pixels and twips does not add up over many moves.
void jRecordCustomize::moveSelection(int32_t dx, int32_t dy)
{
    if (m_startPoints.size() != m_selected.size())
        return;
    int32_t left = std::numeric_limits<int32_t>::max();
    int32_t top = std::numeric_limits<int32_t>::max();
    for (const QPoint& p : m_startPoints) {
        left = std::min(left, p.x());
        top = std::min(top, p.y());
    }
    // The group stops as one at the form's left and top. Items starting at 300 and 900 and moved
    // by -500 get -300, ending at 0 and 600 with their distance unchanged.
    dx = std::max(dx, -left);
    dy = std::max(dy, -top);
    for (size_t i = 0; i < m_selected.size(); ++i) {
        m_bounds[size_t(m_selected[i])].moveTopLeft(m_startPoints[i] + QPoint(dx, dy));
        placeFrame(m_selected[i]);
    }
}

void jRecordCustomize::showFieldProperties()
{
    if (m_selected.size() == 1)
        editFieldProperties(m_selected.front());
}

// Runs the properties dialog for one column and rebuilds the items if it was accepted. Besides the
// attributes, the dialog may hand back a changed block of drop-down lists; an empty string leaves
// the view's block alone.
void jRecordCustomize::editFieldProperties(int32_t index)
{
    const jRecordFrame* f = frame(index);
    const auto attributes = f && m_view ? m_view->getColumnAttributes(f->item()->columnName()) : nullptr;
    QString lists;
    if (!attributes || !modZDOColumnDialogs::showZDOColumnAttributesDialog(attributes.get(), this, m_view, &lists))
        return;
    if (!lists.isEmpty())
        m_view->setDropDownListsBlock(lists);
    // The item again for the changed attributes, where it stood.
    const QRect b = m_bounds[size_t(index)];
    m_view->repositionColumnBounds(f->item()->columnName(), b.x(), b.y(), b.width(), b.height());
    const bool defaults = m_view->getUseDefaultPositions();
    rearrangeUI();
    m_view->setUseDefaultPositions(defaults);
    emit columnAttributesModified();
}

// Handles are numbered clockwise from the top-left corner: 1 to 3 along the top, 4 right, 5 to 7
// along the bottom from right to left, 8 left; 0 is none. Only selected items have them. An item
// at x 50 with width 100 answers to the left handle from 50 to 54 and to the right one from 145 to
// 149.
int32_t jRecordCustomize::handleAt(int32_t index, const QPoint& surfacePoint) const
{
    const jRecordFrame* f = frame(index);
    if (!f || !isSelected(index))
        return 0;
    const QRect r = f->geometry();
    if (!r.contains(surfacePoint))
        return 0;
    const int grip = 5;
    const bool left = surfacePoint.x() < r.left() + grip;
    const bool right = surfacePoint.x() > r.right() - grip;
    const bool top = surfacePoint.y() < r.top() + grip;
    const bool bottom = surfacePoint.y() > r.bottom() - grip;
    if (top)
        return left ? 1 : right ? 3 : 2;
    if (bottom)
        return left ? 7 : right ? 5 : 6;
    return left ? 8 : right ? 4 : 0;
}

// Computes the bounds from those at the press and the whole pointer offset, so a move back
// restores the former size. The handle must be 1 or more, because it picks its row in the table of
// edges that move: left, top, right, bottom.
void jRecordCustomize::resizeItem(const QPoint& surfacePoint)
{
    const bool* moves = L::kHandleEdges[m_resizeHandle - 1];
    const int32_t index = m_pressIndex;
    const QPoint offset = surfacePoint - m_pressPoint;
    const int32_t dx = L::toTwips(offset.x(), dpi());
    const int32_t dy = m_fixedHeight[size_t(index)] ? 0 : L::toTwips(offset.y(), dpi());
    int32_t left = m_resizeStart.left() + (moves[0] ? dx : 0);
    int32_t top = m_resizeStart.top() + (moves[1] ? dy : 0);
    int32_t right = m_resizeStart.left() + m_resizeStart.width() + (moves[2] ? dx : 0);
    int32_t bottom = m_resizeStart.top() + m_resizeStart.height() + (moves[3] ? dy : 0);
    // The moved edge stops at the item's smallest size and at the form's edge.
    const QSize minimum = m_minimum[size_t(index)];
    // Only the dragged edge gives way. An item from 300 to 1800 with minimum width 900, its left
    // edge dragged 1000 to the right, would be 500 wide; its left becomes 1800 - 900 = 900 and its
    // right edge stays at 1800.
    if (right - left < minimum.width()) {
        if (moves[0])
            left = right - minimum.width();
        else
            right = left + minimum.width();
    }
    if (bottom - top < minimum.height()) {
        if (moves[1])
            top = bottom - minimum.height();
        else
            bottom = top + minimum.height();
    }
    left = std::max(0, left);
    top = std::max(0, top);
    m_bounds[size_t(index)] = QRect(left, top, std::max(1, right - left), std::max(1, bottom - top));
    placeFrame(index);
}

// True ends the event here; false lets the surface handle it as usual. Keys that keyPress does not
// use therefore travel on, which is how Esc gets to the dialog.
bool jRecordCustomize::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != picRecords)
        return QScrollArea::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: mousePress(static_cast<QMouseEvent*>(event)); return true;
    case QEvent::MouseMove: mouseMove(static_cast<QMouseEvent*>(event)); return true;
    case QEvent::MouseButtonRelease: mouseRelease(static_cast<QMouseEvent*>(event)); return true;
    // Qt sends this in place of the second press, so no new gesture begins and the release that
    // follows finds m_pressing false.
    case QEvent::MouseButtonDblClick: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        const int32_t index = itemAt(mouse->position().toPoint());
        if (mouse->button() == Qt::LeftButton && index >= 0)
            editFieldProperties(index);
        return true;
    }
    case QEvent::ContextMenu: {
        auto* menu = static_cast<QContextMenuEvent*>(event);
        // From the keyboard: over the primary item, when there is a selection.
        if (menu->reason() != QContextMenuEvent::Mouse && !m_selected.empty()) {
            const int32_t at = isSelected(m_primary) ? m_primary : m_selected.front();
            emit eveShowPopupMenu(picRecords->mapToGlobal(m_frames[size_t(at)]->geometry().center()));
        }
        return true;
    }
    case QEvent::Leave: setMouseOver(-1); return false;
    case QEvent::KeyPress: return keyPress(static_cast<QKeyEvent*>(event));
    case QEvent::Paint:
        // The preview taken with Tab shows a frame around it.
        if (m_previewKeyed && jDocumentPreview1->isVisibleTo(picRecords)) {
            QPainter p(picRecords);
            p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DashLine));
            p.drawRect(jDocumentPreview1->geometry().adjusted(-3, -3, 2, 2));
        }
        return false;
    default: return QScrollArea::eventFilter(watched, event);
    }
}

void jRecordCustomize::setPreviewKeyed(bool keyed)
{
    if (keyed == m_previewKeyed)
        return;
    m_previewKeyed = keyed;
    picRecords->update();
}

// Chooses the gesture for the moves that follow: a handle resizes, an item starts a possible drag,
// the preview moves or is sized, and an empty spot opens the selection band. An item lying over
// the preview is found first.
void jRecordCustomize::mousePress(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    const int32_t index = itemAt(at);
    picRecords->setFocus(Qt::MouseFocusReason);
    setPreviewKeyed(false);
    if (event->button() == Qt::RightButton && m_dragging) {
        // The right button ends a drag where the group stands.
        m_pressing = false;
        dropDraggedItems();
        return;
    }
    if (event->button() == Qt::RightButton) {
        // Only over a selected item.
        if (index >= 0 && isSelected(index))
            emit eveShowPopupMenu(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const bool modifier = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    m_pressing = true;
    m_dragging = false;
    m_pressPoint = at;
    m_pressIndex = index;
    m_pressAdded = false;
    m_pressModifier = modifier;
    // With Shift or Ctrl held, a press on a handle counts as a press on the item, so it can still
    // be toggled.
    m_resizeHandle = modifier ? 0 : handleAt(index, at);
    if (m_resizeHandle > 0) {
        // A resize sizes that item alone.
        unselectAll();
        addToSelection(index);
        m_resizeStart = m_bounds[size_t(index)];
        return;
    }
    if (index < 0 && pressPreview(at))
        return;
    if (index < 0) {
        if (!modifier)
            unselectAll();
        m_banding = true;
        m_band->setGeometry(QRect(at, QSize()));
        m_band->show();
        m_band->raise();
        return;
    }
    if (modifier) {
        // Shift or Ctrl toggles the item, on the release.
        return;
    }
    // An unselected item replaces the selection at once. One already selected leaves the group
    // whole, because the press may begin a drag of all of it; m_pressAdded tells the release which
    // of the two happened.
    if (!isSelected(index)) {
        unselectAll();
        addToSelection(index);
        setPrimarySelection(index);
        m_pressAdded = true;
    }
    m_startPoints.clear();
    for (int32_t i : m_selected)
        m_startPoints.push_back(m_bounds[size_t(i)].topLeft());
}

void jRecordCustomize::mouseMove(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    // Without the left button down the move just updates the border and the cursor, even if
    // m_pressing is still set because the release never arrived.
    if (!m_pressing || !(event->buttons() & Qt::LeftButton)) {
        const int32_t index = itemAt(at);
        setMouseOver(index);
        const bool overPreview = index < 0 && jDocumentPreview1->isVisibleTo(picRecords);
        picRecords->setCursor(clsSelectors::cursorOf(
            overPreview ? jDocumentPreview1->selectorAt(at - jDocumentPreview1->pos()) : handleAt(index, at)));
        return;
    }
    if (m_resizeHandle > 0) {
        resizeItem(at);
        return;
    }
    if (m_previewGesture != 0) {
        movePreview(at);
        return;
    }
    if (m_banding) {
        m_band->setGeometry(QRect(m_pressPoint, at).normalized());
        return;
    }
    if (m_pressIndex < 0)
        return;
    const QPoint offset = at - m_pressPoint;
    if (!m_dragging) {
        // A drag starts past 3 pixels from the press on either axis.
        if (std::abs(offset.x()) <= 3 && std::abs(offset.y()) <= 3)
            return;
        // An item pressed with Shift or Ctrl joins the group it drags.
        if (!isSelected(m_pressIndex)) {
            if (!m_pressModifier)
                return;
            addToSelection(m_pressIndex);
        }
        setPrimarySelection(m_pressIndex);
        // The group moves from where its items stand now, whatever moved
        // them since they were selected.
        m_startPoints.clear();
        for (int32_t i : m_selected)
            m_startPoints.push_back(m_bounds[size_t(i)].topLeft());
        m_dragging = true;
        // Taken before the first move, since constrainCursorMovement needs the box as it stood at
        // the press.
        QRect box;
        for (int32_t i : m_selected)
            box |= m_frames[size_t(i)]->geometry();
        constrainCursorMovement(box);
    }
    moveSelection(L::toTwips(offset.x(), dpi()), L::toTwips(offset.y(), dpi()));
    showAlignmentGuides();
    ensureVisible(at.x(), at.y(), 10, 10);
}

// Ends the gesture and tests the kinds in the same order as mouseMove. What remains after them is
// a plain click on an item.
void jRecordCustomize::mouseRelease(QMouseEvent* event)
{
    if (!m_pressing || event->button() != Qt::LeftButton)
        return;
    m_pressing = false;
    const bool modifier = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier);
    if (m_banding) {
        m_banding = false;
        const QRect band = m_band->geometry();
        m_band->hide();
        int32_t first = -1;
        for (size_t i = 0; i < m_frames.size(); ++i)
            if (m_frames[i]->geometry().intersects(band) && !isSelected(int32_t(i))) {
                addToSelection(int32_t(i));
                if (first < 0)
                    first = int32_t(i);
            }
        // A primary item that is still selected stays the reference; otherwise the first item
        // caught by the band becomes it.
        if (first >= 0 && !isSelected(m_primary))
            setPrimarySelection(first);
        return;
    }
    if (m_resizeHandle > 0) {
        m_resizeHandle = 0;
        storeSelectedItemBounds();
        return;
    }
    if (m_previewGesture != 0) {
        m_previewGesture = 0;
        m_cursorControl->restoreToNormal();
        // A mere click on the preview stores nothing, so it does not end the use of default
        // positions.
        if (m_previewMoved)
            storePreviewBounds();
        return;
    }
    if (m_dragging) {
        dropDraggedItems();
        return;
    }
    if (m_pressIndex < 0)
        return;
    if (modifier) {
        if (isSelected(m_pressIndex)) {
            removeFromSelection(m_pressIndex);
            // The reference of the commands stays among the selected items.
            if (m_pressIndex == m_primary && !m_selected.empty())
                setPrimarySelection(m_selected.front());
        } else {
            addToSelection(m_pressIndex);
            setPrimarySelection(m_pressIndex);
        }
    } else if (!m_pressAdded) {
        // A click without a drag on an item that was already selected keeps the group and makes
        // that item its primary.
        setPrimarySelection(m_pressIndex);
    }
}

bool jRecordCustomize::pressPreview(const QPoint& at)
{
    if (!jDocumentPreview1->isVisibleTo(picRecords) || !jDocumentPreview1->geometry().contains(at))
        return false;
    // The selection stays; a handle sizes the preview, its body moves it.
    const int32_t handle = jDocumentPreview1->selectorAt(at - jDocumentPreview1->pos());
    // A positive value is the handle being dragged, -1 the preview's body and 0 no gesture, which
    // mouseMove and mouseRelease test for.
    m_previewGesture = handle > 0 ? handle : -1;
    m_previewMoved = false;
    m_previewStart = m_previewBounds;
    return true;
}

void jRecordCustomize::movePreview(const QPoint& at)
{
    const QPoint offset = at - m_pressPoint;
    const int32_t dx = L::toTwips(offset.x(), dpi());
    const int32_t dy = L::toTwips(offset.y(), dpi());
    if (m_previewGesture < 0) {
        // The body follows the pointer from the first move, never off the
        // form's left or top.
        if (!m_previewMoved)
            constrainCursorMovement(jDocumentPreview1->geometry());
        m_previewBounds.moveTopLeft(
            QPoint(std::max(0, m_previewStart.x() + dx), std::max(0, m_previewStart.y() + dy)));
        placePreview();
        m_previewMoved = true;
        return;
    }
    // A handle dragged past the opposite edge changes nothing.
    const QRect sized = L::resizeByHandle(m_previewStart, m_previewGesture, dx, dy);
    if (sized.isNull())
        return;
    m_previewBounds = sized;
    placePreview();
    const bool byHeight = L::isHeightDriven(m_previewGesture, dx, dy);
    // Exactly one of the two flags is true, so either the height or the width leads while the
    // preview is sized.
    jDocumentPreview1->refreshDocumentPreview(byHeight, !byHeight);
    m_previewMoved = true;
}

bool jRecordCustomize::keyPress(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_A && event->modifiers() == Qt::ControlModifier) {
        setPreviewKeyed(false);
        for (size_t i = 0; i < m_frames.size(); ++i)
            addToSelection(int32_t(i));
        return true;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        // Steps through the items, then the preview; past the last (or
        // first) the focus leaves the editor as usual.
        const auto count = int32_t(m_frames.size());
        const bool preview = jDocumentPreview1->isVisibleTo(picRecords);
        // Items have the stops 0 to count - 1 and the preview has the stop count; -1 means none is
        // taken. With 3 items, Shift+Tab from -1 gives 3 when the preview is shown and 2 when it
        // is not. Tab from item 2 goes to 3, which is refused without a preview, and the focus
        // moves on.
        const int32_t current = m_previewKeyed ? count : isSelected(m_primary) ? m_primary : -1;
        const int32_t next =
            key == Qt::Key_Tab ? current + 1 : (current < 0 ? count + (preview ? 1 : 0) : current) - 1;
        if (next < 0 || next > count || (next == count && !preview))
            return false;
        unselectAll();
        setPreviewKeyed(next == count);
        if (next == count) {
            ensureWidgetVisible(jDocumentPreview1);
            return true;
        }
        addToSelection(next);
        setPrimarySelection(next);
        ensureWidgetVisible(m_frames[size_t(next)]);
        return true;
    }
    QPoint step;
    switch (key) {
    case Qt::Key_Left: step = QPoint(-1, 0); break;
    case Qt::Key_Right: step = QPoint(1, 0); break;
    case Qt::Key_Up: step = QPoint(0, -1); break;
    case Qt::Key_Down: step = QPoint(0, 1); break;
    default: return false;
    }
    if (m_previewKeyed) {
        // The arrows move the preview a pixel; with Shift they size it by
        // its right or bottom edge.
        const int32_t dx = L::toTwips(step.x(), dpi());
        const int32_t dy = L::toTwips(step.y(), dpi());
        if (event->modifiers() & Qt::ShiftModifier) {
            // 4 and 6 are the right and bottom handles in the numbering of handleAt.
            const QRect sized = L::resizeByHandle(m_previewBounds, step.x() != 0 ? 4 : 6, dx, dy);
            if (sized.isNull())
                return true;
            m_previewBounds = sized;
        } else {
            m_previewBounds.moveTopLeft(
                QPoint(std::max(0, m_previewBounds.x() + dx), std::max(0, m_previewBounds.y() + dy)));
        }
        placePreview();
        storePreviewBounds();
        // The dashed frame is painted by the surface around the preview, so the surface has to be
        // repainted when the preview moves.
        picRecords->update();
        return true;
    }
    // The key is taken even with nothing selected; passed on, it would scroll the area.
    if (m_selected.empty())
        return true;
    // One pixel a press.
    m_startPoints.clear();
    for (int32_t i : m_selected)
        m_startPoints.push_back(m_bounds[size_t(i)].topLeft());
    moveSelection(L::toTwips(step.x(), dpi()), L::toTwips(step.y(), dpi()));
    storeSelectedItemBounds();
    return true;
}
