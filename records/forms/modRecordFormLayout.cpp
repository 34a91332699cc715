/*
 * Computes where boxes stand on a record form, as arithmetic on rectangles without touching a
 * widget. positionItems gives the items their places, stored ones first and default ones below
 * them. arrange checks a command and its selection, then hands the work to a spacing helper, which
 * sees the boxes through an Axis, or to align. Rectangles are changed in place in the caller's
 * vector, and nothing is kept between calls.
 */
#include "records/forms/modRecordFormLayout.h"

#include "platform/runtime/rtVariant.h"

#include <algorithm>
#include <cstdlib>

namespace modRecordFormLayout {

namespace {

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t roundTwips(double v)
{
    return static_cast<int32_t>(rt::roundHalfEven(v));
}

// One axis of a box: horizontal reads left and width, vertical top and
// height, so every spacing command is written once for both.
struct Axis {
    bool horizontal;
    int32_t start(const QRect& r) const { return horizontal ? r.left() : r.top(); }
    int32_t size(const QRect& r) const { return horizontal ? r.width() : r.height(); }
    int32_t areaSize(QSize area) const { return horizontal ? area.width() : area.height(); }
};

// Moves the box along the axis to start, kept inside the form area; a box
// larger than the area stays at 0.
void moveInside(QRect& r, const Axis& axis, int32_t start, QSize area)
{
    const int32_t limit = axis.areaSize(area) - axis.size(r);
    // The outer max must come last: a box of 1200 in an area of 1000 has a limit of -200, and only
    // the max brings it back to 0.
    start = std::max(0, std::min(start, limit));
    if (axis.horizontal)
        r.moveLeft(start);
    else
        r.moveTop(start);
}

std::vector<int32_t> sortedAlong(const std::vector<QRect>& rects, const std::vector<int32_t>& selection,
                                 const Axis& axis)
{
    // Only a copy of the indices is sorted; the boxes stay put, so the comparison reads steady
    // positions and the caller's selection keeps its order.
    std::vector<int32_t> sorted = selection;
    // Equal starts keep the order in which they were selected.
    std::stable_sort(sorted.begin(), sorted.end(), [&](int32_t a, int32_t b) {
        return axis.start(rects[size_t(a)]) < axis.start(rects[size_t(b)]);
    });
    return sorted;
}

// Shares the summed gaps out evenly, with the first box fixed. Boxes 100 wide at 0, 150 and 400
// have gaps of 50 and 150, so the spacing is 100 and they end at 0, 200 and 400. Overlaps count as
// negative gaps. The division needs at least two boxes, which minimumSelection ensures.
void equalSpacing(std::vector<QRect>& rects, const std::vector<int32_t>& sorted, const Axis& axis, QSize area)
{
    int64_t total = 0;
    for (size_t i = 1; i < sorted.size(); ++i) {
        const QRect& prev = rects[size_t(sorted[i - 1])];
        total += axis.start(rects[size_t(sorted[i])]) - (axis.start(prev) + axis.size(prev));
    }
    const int32_t spacing = roundTwips(double(total) / double(sorted.size() - 1));
    for (size_t i = 1; i < sorted.size(); ++i) {
        // The previous item is read after its own move.
        const QRect& prev = rects[size_t(sorted[i - 1])];
        moveInside(rects[size_t(sorted[i])], axis, axis.start(prev) + axis.size(prev) + spacing, area);
    }
}

// Widens or narrows each gap by one step while the first box stays. Boxes at 0, 500 and 900 with a
// step of 100 go to 0, 600 and 1100, because the second shift must include the first.
void stepSpacing(std::vector<QRect>& rects, const std::vector<int32_t>& sorted, const Axis& axis, int32_t step,
                 QSize area)
{
    const int32_t first = axis.start(rects[size_t(sorted.front())]);
    int32_t k = 1;
    for (size_t i = 1; i < sorted.size(); ++i) {
        QRect& r = rects[size_t(sorted[i])];
        // Decreasing leaves items that stand closer than one step to the first.
        if (step < 0 && axis.start(r) - first < -step)
            continue;
        moveInside(r, axis, axis.start(r) + step * k, area);
        // k counts moved boxes only, so a skipped one adds nothing to the shift: with step -100,
        // boxes at 0, 60 and 500 end at 0, 60 and 400.
        ++k;
    }
}

void removeSpacing(std::vector<QRect>& rects, const std::vector<int32_t>& sorted, const Axis& axis, QSize area)
{
    int32_t at = axis.start(rects[size_t(sorted.front())]);
    for (int32_t index : sorted) {
        QRect& r = rects[size_t(index)];
        moveInside(r, axis, at, area);
        // The next start follows from sizes alone: from 200, widths of 100, 300 and 50 give starts
        // 200, 300 and 600.
        at += axis.size(r);
    }
}

// Lines up each selected box with p, which must not be an element of rects, as it could then
// change during the loop. Positions are held at 0 or above, but no area is passed in, so there is
// no upper limit.
void align(Arrange command, std::vector<QRect>& rects, const std::vector<int32_t>& selection, const QRect& p)
{
    for (int32_t index : selection) {
        QRect& r = rects[size_t(index)];
        switch (command) {
        case Arrange::AlignLefts: r.moveLeft(std::max(0, p.left())); break;
        case Arrange::AlignCenters:
            // The centre is rounded before half the width is taken off: left 100 and width 301
            // give 250.5, so 250, and a box 100 wide goes to 200.
            r.moveLeft(std::max(0, roundTwips(roundTwips(p.left() + p.width() / 2.0) - r.width() / 2.0)));
            break;
        // The edge is left plus width because QRect::right() is one less than that.
        case Arrange::AlignRights: r.moveLeft(std::max(0, p.left() + p.width() - r.width())); break;
        case Arrange::AlignTops: r.moveTop(std::max(0, p.top())); break;
        case Arrange::AlignMiddles:
            r.moveTop(std::max(0, roundTwips(roundTwips(p.top() + p.height() / 2.0) - r.height() / 2.0)));
            break;
        case Arrange::AlignBottoms: r.moveTop(std::max(0, p.top() + p.height() - r.height())); break;
        case Arrange::SameWidth: r.setWidth(p.width()); break;
        default: break;
        }
    }
}

} // namespace

// An inch has 1440 twips, so at 96 dpi a pixel is 15 twips. 100 twips round to 7 pixels, and
// toTwips turns those into 105, so a round trip need not restore the value.
int32_t toPixels(double twips, int dpi)
{
    return roundTwips(twips * dpi / 1440.0);
}

int32_t toTwips(double pixels, int dpi)
{
    return roundTwips(pixels * 1440.0 / std::max(1, dpi));
}

// Takes the smaller of two limits: half the width left beside the text column, capped, and an
// equal share of the height for each image. Both limits are raised to kMinimumImageSide, so a
// small or even negative host size still gives a usable side.
int32_t defaultImageSide(int32_t hostWidth, int32_t hostHeight, int32_t imageCount)
{
    int32_t w = roundTwips((hostWidth - kTextColumnWidth - 230 - 300) / 2.0);
    const int32_t cap = roundTwips(kTextColumnWidth * 1.25);
    if (kTextColumnWidth * 1.25 < w)
        w = cap;
    int32_t side = std::max(kMinimumImageSide, w - 475);
    // Without images the height sets no limit, and the division by imageCount is avoided. For
    // height 3300 and two images, the share is 1500 less kColumnGap.
    if (imageCount > 0) {
        const int32_t share = roundTwips((roundTwips(hostHeight - 300) - imageCount * kColumnGap) / double(imageCount));
        side = std::min(side, std::max(kMinimumImageSide, share));
    }
    return side;
}

// Works in two passes, since default places depend on how far down the stored ones reach. A hidden
// item gets a default place even when it has a stored one, and a stored width or height of 0 falls
// back to the minimum.
void positionItems(std::vector<Item>& items, bool useDefaults, int32_t hostWidth, int32_t hostHeight)
{
    int32_t textBottom = kMargin;
    int32_t imageBottom = kMargin;
    std::vector<size_t> visibleDefaults;
    std::vector<size_t> hiddenDefaults;
    for (size_t i = 0; i < items.size(); ++i) {
        Item& item = items[i];
        if (item.visible && !useDefaults && item.storedSet) {
            item.bounds = QRect(item.stored.x(), item.stored.y(),
                                item.stored.width() != 0 ? item.stored.width() : item.minimum.width(),
                                item.stored.height() != 0 ? item.stored.height() : item.minimum.height());
            item.placedByDefault = false;
            int32_t& bottom = item.image ? imageBottom : textBottom;
            bottom = std::max(bottom, item.bounds.top() + item.bounds.height());
        } else {
            (item.visible ? visibleDefaults : hiddenDefaults).push_back(i);
        }
    }
    const int32_t images =
        int32_t(std::count_if(items.begin(), items.end(), [](const Item& item) { return item.image; }));
    const int32_t side = defaultImageSide(hostWidth, hostHeight, images);
    // Texts and images stack in separate columns from the same start, and the lower end is
    // returned. From 100, two texts of 300 end at 700 and one image of 500 at 600, so the result
    // is 700.
    auto place = [&](const std::vector<size_t>& group, int32_t start) {
        int32_t textTop = start;
        int32_t imageTop = start;
        for (size_t i : group) {
            Item& item = items[i];
            if (item.image) {
                item.bounds = QRect(kImageColumnLeft, imageTop, side, side);
                imageTop += side;
            } else {
                item.bounds = QRect(kMargin, textTop, item.minimum.width(), item.minimum.height());
                textTop += item.minimum.height();
            }
            item.placedByDefault = true;
        }
        return std::max(textTop, imageTop);
    };
    // The inner call runs first, so hidden items go below the visible ones and leave no holes
    // among them.
    place(hiddenDefaults, place(visibleDefaults, std::max(textBottom, imageBottom)));
}

QRect defaultPreviewBounds(int32_t hostWidth, int32_t hostHeight, int32_t imageCount)
{
    const int32_t side = defaultImageSide(hostWidth, hostHeight, imageCount);
    // With no images, the preview takes over the image column itself.
    const int32_t left = imageCount < 1 ? kImageColumnLeft : kImageColumnLeft + side + kPreviewGap;
    return QRect(left, kMargin, side, side);
}

QRect previewPlace(bool useDefaults, const QRect& stored, int32_t hostWidth, int32_t hostHeight, int32_t imageCount)
{
    // A stored place counts only when both its sides are positive; a negative corner is pulled to
    // 0 with the size kept.
    if (!useDefaults && stored.width() > 0 && stored.height() > 0)
        return QRect(std::max(0, stored.x()), std::max(0, stored.y()), stored.width(), stored.height());
    return defaultPreviewBounds(hostWidth, hostHeight, imageCount);
}

// Moves the edges that the handle's row in kHandleEdges marks, in the order left, top, right,
// bottom. The opposite edge stays: a box from 100 to 300 whose left edge moves by -150 stops at 0
// and becomes 300 wide. An unknown handle, or edges that meet or cross, give a null rectangle that
// callers must test for.
QRect resizeByHandle(const QRect& start, int32_t handle, int32_t dx, int32_t dy)
{
    if (handle < 1 || handle > 8)
        return {};
    const bool* moves = kHandleEdges[handle - 1];
    int32_t left = start.x() + (moves[0] ? dx : 0);
    int32_t top = start.y() + (moves[1] ? dy : 0);
    const int32_t right = start.x() + start.width() + (moves[2] ? dx : 0);
    const int32_t bottom = start.y() + start.height() + (moves[3] ? dy : 0);
    left = std::max(0, left);
    top = std::max(0, top);
    if (left >= right || top >= bottom)
        return {};
    return QRect(left, top, right - left, bottom - top);
}

bool isHeightDriven(int32_t handle, int32_t dx, int32_t dy)
{
    if (handle == 2 || handle == 6)
        return true;
    if (handle == 4 || handle == 8)
        return false;
    // For the remaining handles the larger movement decides, and a tie goes to the height: dx 30
    // with dy -30 gives true.
    return std::abs(dx) <= std::abs(dy);
}

QPoint alignmentGuides(const std::vector<QRect>& rects, const std::vector<int32_t>& selection,
                       const QPoint& candidate)
{
    const auto near = [](int32_t edge, int32_t at) { return edge - at > -kGuideReach && edge - at < kGuideReach; };
    QPoint guide(-1, -1);
    for (size_t i = 0; i < rects.size(); ++i) {
        // Selected boxes are left out, so the candidate cannot snap to the boxes being moved.
        if (std::find(selection.begin(), selection.end(), int32_t(i)) != selection.end())
            continue;
        const QRect& r = rects[i];
        if (near(r.x(), candidate.x()))
            guide.setX(r.x());
        else if (near(r.x() + r.width(), candidate.x()))
            guide.setX(r.x() + r.width());
        if (near(r.y(), candidate.y()))
            guide.setY(r.y());
        else if (near(r.y() + r.height(), candidate.y()))
            guide.setY(r.y() + r.height());
        // The search ends only when both axes have a guide; until then, a later box can replace a
        // guide already found. A coordinate still at -1 means none was near.
        if (guide.x() >= 0 && guide.y() >= 0)
            break;
    }
    return guide;
}

int32_t minimumSelection(Arrange command)
{
    // Two boxes have a single gap, which already equals its own average, so equal spacing needs
    // three.
    return command == Arrange::HorizontalEqual || command == Arrange::VerticalEqual ? 3 : 2;
}

bool arrange(Arrange command, std::vector<QRect>& rects, const std::vector<int32_t>& selection, int32_t primary,
             QSize area)
{
    if (int32_t(selection.size()) < minimumSelection(command) || rects.empty())
        return false;
    // All indices are checked before anything moves, so false means the boxes are untouched.
    for (int32_t index : selection)
        if (index < 0 || size_t(index) >= rects.size())
            return false;
    // This is a copy because the primary box may itself be in the selection. An index out of range
    // falls back to the first of all boxes, not the first selected.
    const QRect reference = rects[primary >= 0 && size_t(primary) < rects.size() ? size_t(primary) : 0];
    // This relies on the enum's order: the horizontal spacing commands must stand before
    // VerticalEqual and the vertical ones from it onward.
    const Axis axis{command < Arrange::VerticalEqual};
    switch (command) {
    case Arrange::HorizontalEqual:
    case Arrange::VerticalEqual: equalSpacing(rects, sortedAlong(rects, selection, axis), axis, area); break;
    case Arrange::HorizontalIncrease:
    case Arrange::VerticalIncrease:
        stepSpacing(rects, sortedAlong(rects, selection, axis), axis, kSpacingStep, area);
        break;
    case Arrange::HorizontalDecrease:
    case Arrange::VerticalDecrease:
        stepSpacing(rects, sortedAlong(rects, selection, axis), axis, -kSpacingStep, area);
        break;
    case Arrange::HorizontalRemove:
    case Arrange::VerticalRemove: removeSpacing(rects, sortedAlong(rects, selection, axis), axis, area); break;
    default: align(command, rects, selection, reference); break;
    }
    return true;
}

} // namespace modRecordFormLayout
