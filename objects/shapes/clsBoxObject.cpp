/*
 * Each edit reads the page box from shownBox, works out the wanted box in page terms and hands it
 * to placeBox, which stores it. For a quarter-turned object width and height are therefore
 * exchanged twice, on reading and on storing. Both ends are virtual, so a kind can change either
 * without touching the edits.
 */
#include "objects/shapes/clsBoxObject.h"

#include "graphics/geoLong.h"

#include <algorithm>

clsBoundingBox clsBoxObject::shownBox() const
{
    if (!turnedSideways())
        return m_box;
    return clsBoundingBox(m_box.getX(), m_box.getY(), m_box.getHeight(), m_box.getWidth());
}

void clsBoxObject::placeBox(int32_t x, int32_t y, int32_t width, int32_t height)
{
    const clsBoundingBox before = shownBox();
    // Compared in page terms, so it must come before the swap. A mere move does not call
    // boxResized.
    const bool resized = before.getWidth() != width || before.getHeight() != height;
    if (turnedSideways())
        std::swap(width, height);
    m_box.setBounds(x, y, width, height);
    if (resized)
        boxResized();
}

void clsBoxObject::move(int32_t dx, int32_t dy)
{
    const clsBoundingBox box = shownBox();
    const auto x = geoLong::add(box.getX(), dx);
    // Each axis stands alone: if x has no valid sum it stays, while y still moves.
    const auto y = geoLong::add(box.getY(), dy);
    placeBox(x.value_or(box.getX()), y.value_or(box.getY()), box.getWidth(), box.getHeight());
}

void clsBoxObject::modify(int32_t dxMin, int32_t dyMin, int32_t dxMax, int32_t dyMax)
{
    const clsBoundingBox box = shownBox();
    const auto l = geoLong::add(box.getXMin(), dxMin);
    const auto r = geoLong::add(box.getXMax(), dxMax);
    const auto t = geoLong::add(box.getYMin(), dyMin);
    const auto b = geoLong::add(box.getYMax(), dyMax);
    if (!l || !r || !t || !b)
        return;
    const auto width = geoLong::fit(editedSpan(*l, *r, box.getWidth(), dxMin, dxMax));
    const auto height = geoLong::fit(editedSpan(*t, *b, box.getHeight(), dyMin, dyMax));
    if (!width || !height)
        return;
    // With edges crossed to 10 and 4, the box starts at 4 and the default span is 7.
    placeBox(std::min(*l, *r), std::min(*t, *b), *width, *height);
}

int64_t clsBoxObject::editedSpan(int32_t low, int32_t high, int32_t, int32_t, int32_t) const
{
    // In 64 bits, since edges at both ends of the 32-bit range span 2^32.
    return int64_t(std::max(low, high)) - std::min(low, high) + 1;
}

void clsBoxObject::reshape(int32_t x, int32_t y, int32_t width, int32_t height) { placeBox(x, y, width, height); }

void clsBoxObject::resize(int32_t width, int32_t height)
{
    const clsBoundingBox box = shownBox();
    placeBox(box.getX(), box.getY(), width, height);
}

void clsBoxObject::rescale(double xScale, double yScale)
{
    const clsBoundingBox box = shownBox();
    const auto x = geoLong::round(box.getX() * xScale);
    const auto y = geoLong::round(box.getY() * yScale);
    const auto width = geoLong::round(box.getWidth() * xScale);
    const auto height = geoLong::round(box.getHeight() * yScale);
    if (x && y && width && height)
        placeBox(*x, *y, *width, *height);
}
