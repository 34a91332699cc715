#pragma once
// Where the record form's field items stand, in twips of the form area:
// at the places the layout editor stored, or at computed default places
// (a text column on the left, square pictures beside it, one item under
// the other); and the layout editor's arrangement commands (align, space,
// same width) over the selected items. No arrangement leaves an item at a
// negative left or top: the form area starts at 0.
#include <QRect>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

namespace modRecordFormLayout {

constexpr int32_t kMargin = 150;
constexpr int32_t kTextColumnWidth = 5275;
constexpr int32_t kColumnGap = 115;
constexpr int32_t kImageColumnLeft = 5390;
constexpr int32_t kMinimumImageSide = 2000;
constexpr int32_t kSpacingStep = 200;
// Between the default picture column and a default preview.
constexpr int32_t kPreviewGap = 590;
// How near (exclusive) an edge of another item draws a guide for a drag.
constexpr int32_t kGuideReach = 100;

int32_t toPixels(double twips, int dpi);
int32_t toTwips(double pixels, int dpi);

struct Item {
    QString column;
    bool image = false;
    bool visible = true;
    // The item's smallest size, its default size as a text item.
    QSize minimum;
    // Where the layout editor put it; width or height 0 keeps the minimum.
    QRect stored;
    bool storedSet = false;
    // Out: where it stands, and whether that is a default place.
    QRect bounds;
    bool placedByDefault = false;
};

// The side of a square default picture item in a host of that size.
int32_t defaultImageSide(int32_t hostWidth, int32_t hostHeight, int32_t imageCount);

// Places every item. Without defaults, items with stored places stay there
// and the visible others follow below the lowest of them, the hidden ones
// after those; with defaults, every item is placed that way from the top.
void positionItems(std::vector<Item>& items, bool useDefaults, int32_t hostWidth, int32_t hostHeight);

// The default place of the design's preview: square, beside the picture
// column (or in its place when there are no pictures), at the top.
QRect defaultPreviewBounds(int32_t hostWidth, int32_t hostHeight, int32_t imageCount);
// Where the preview stands: its stored place, unless the form uses default
// places or the place was never stored (no size), then the default one.
QRect previewPlace(bool useDefaults, const QRect& stored, int32_t hostWidth, int32_t hostHeight, int32_t imageCount);

// The edges each sizing handle (1 to 8 clockwise from the top-left
// corner) moves: left, top, right, bottom.
inline constexpr bool kHandleEdges[8][4] = {
    {true, true, false, false}, {false, true, false, false}, {false, true, true, false},
    {false, false, true, false}, {false, false, true, true},  {false, false, false, true},
    {true, false, false, true},  {true, false, false, false},
};

// A box sized by one of its eight handles (1 to 8 clockwise from the
// top-left corner) moved by dx and dy; null when an edge would pass the
// opposite one. The left and top edges stop at the form's edge.
QRect resizeByHandle(const QRect& start, int32_t handle, int32_t dx, int32_t dy);
// Whether the handle's move is driven by the height: edges 2 and 6, and a
// corner whose vertical move is at least its horizontal one.
bool isHeightDriven(int32_t handle, int32_t dx, int32_t dy);

// The guides for a dragged group whose top-left corner would stand at
// candidate: x the left or right edge of another (unselected) item less
// than kGuideReach from the candidate's left, y likewise for tops and
// bottoms; -1 where there is none. Items are tried in order, the left
// (top) edge before the right (bottom); a later match replaces an earlier
// one until both axes have one.
QPoint alignmentGuides(const std::vector<QRect>& rects, const std::vector<int32_t>& selection,
                       const QPoint& candidate);

enum class Arrange : int32_t {
    AlignLefts, AlignCenters, AlignRights, AlignTops, AlignMiddles, AlignBottoms,
    HorizontalEqual, HorizontalIncrease, HorizontalDecrease, HorizontalRemove,
    VerticalEqual, VerticalIncrease, VerticalDecrease, VerticalRemove,
    SameWidth,
};

// How many items must be selected for the command to act.
int32_t minimumSelection(Arrange command);

// Arranges the selected items (indices into rects, in the order they were
// selected) with the primary item as the reference of alignment and same
// width; area is the form area that spacing keeps the items inside. False,
// with nothing moved, when too few items are selected.
bool arrange(Arrange command, std::vector<QRect>& rects, const std::vector<int32_t>& selection, int32_t primary,
             QSize area);

} // namespace modRecordFormLayout
