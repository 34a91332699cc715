/*
 * Tests how clsUpdateArea gathers rectangles as tiles: addTile joins a new box with stored tiles
 * it meets in one pass over the list, clipArea cuts the tiles and getClipWin32Region turns them
 * into a region. The area keeps the caller's boxes themselves and may change them, while
 * assignObject copies. getUpdateAreaForChange builds such an area from the boxes before and after
 * a change.
 */
#include "graphics/clsUpdateArea.h"
#include "graphics/modCLShareUpdateArea.h"

#include <gtest/gtest.h>

namespace {

std::shared_ptr<clsBoundingBox> box(int32_t x, int32_t y, int32_t w, int32_t h)
{
    return std::make_shared<clsBoundingBox>(x, y, w, h);
}

struct Tile {
    int32_t x, y, w, h;
};

// Tiles are numbered from 1 and compared in order. A failed ASSERT leaves only this helper, and
// the calling test goes on.
void expectTiles(const clsUpdateArea& area, std::initializer_list<Tile> tiles)
{
    ASSERT_EQ(area.getNumberOfTiles(), static_cast<int32_t>(tiles.size()));
    int32_t i = 1;
    for (const Tile& t : tiles) {
        const auto b = area.getTile(i++);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->getXMin(), t.x);
        EXPECT_EQ(b->getYMin(), t.y);
        EXPECT_EQ(b->getWidth(), t.w);
        EXPECT_EQ(b->getHeight(), t.h);
    }
}

} // namespace

TEST(UpdateArea, TouchingBoxesMergeAndApartBoxesStaySeparate)
{
    clsUpdateArea area;
    auto a = box(0, 0, 100, 100);
    area.addTile(a);
    auto far = box(1000, 1000, 10, 10);
    area.addTile(far);
    expectTiles(area, {{0, 0, 100, 100}, {1000, 1000, 10, 10}});

    // Touches the first tile along its right edge (inclusive corners).
    auto edge = box(99, 0, 50, 100);
    area.addTile(edge);
    // The new box starts in column 99, the last of the first tile, so the two become columns 0 to
    // 148. The joined tile goes to the end of the list, which makes the far one number 1.
    expectTiles(area, {{1000, 1000, 10, 10}, {0, 0, 149, 100}});
    EXPECT_EQ(area.getTile(2), edge) << "the caller's box is the stored tile";
}

TEST(UpdateArea, OneForwardPassCanLeaveOverlappingTiles)
{
    clsUpdateArea area;
    auto left = box(0, 0, 10, 10);
    auto right = box(100, 0, 10, 30);
    area.addTile(left);
    area.addTile(right);
    // Meets only the tall right tile; grown to its height, it reaches the
    // left tile, which the scan already passed.
    auto bridge = box(5, 25, 100, 1);
    // Joined with the right tile, the bridge covers x 5 to 109 and y 0 to 29, so columns 5 to 9
    // now overlap the left tile.
    area.addTile(bridge);
    expectTiles(area, {{0, 0, 10, 10}, {5, 0, 105, 30}});
}

TEST(UpdateArea, ClipKeepsTilesAndEmptiesThoseOutside)
{
    clsUpdateArea area;
    auto inside = box(0, 0, 100, 100);
    auto outside = box(500, 500, 10, 10);
    area.addTile(inside);
    area.addTile(outside);
    area.clipArea(clsBoundingBox(50, 50, 100, 100));
    ASSERT_EQ(area.getNumberOfTiles(), 2);
    EXPECT_EQ(area.getTile(1)->getXMin(), 50);
    EXPECT_EQ(area.getTile(1)->getWidth(), 50);
    // Clipping doesn't renumber: a tile left with nothing keeps its place, with a width or height
    // of 0 or less.
    EXPECT_TRUE(area.getTile(2)->getWidth() <= 0 || area.getTile(2)->getHeight() <= 0);
    const clsRegion r = area.getClipWin32Region();
    EXPECT_TRUE(r.containsPixel(60, 60));
    EXPECT_FALSE(r.containsPixel(505, 505));
    EXPECT_FALSE(clsUpdateArea().getClipWin32Region().isValid());
}

TEST(UpdateArea, AssignMakesIndependentCopies)
{
    clsUpdateArea a;
    auto t = box(1, 2, 3, 4);
    a.addTile(t);
    clsUpdateArea b;
    b.assignObject(a);
    // Changes the box that a itself stores; b must not follow.
    t->setCornerPoints(0, 0, 9, 9);
    expectTiles(b, {{1, 2, 3, 4}});
}

TEST(UpdateAreaForChange, IntersectingApartAndMissing)
{
    struct Case {
        Tile before, after;
        bool expand;
        std::vector<Tile> tiles;
    };
    // Expanding adds 125 on each side, so 100 becomes 350. The first box then ends at 224
    // inclusive: one starting at 349 - 125 = 224 still shares that column, one starting at 225
    // doesn't.
    const Case cases[] = {
        {{0, 0, 100, 100}, {50, 50, 100, 100}, true, {{-125, -125, 400, 400}}},
        {{0, 0, 100, 100}, {50, 50, 100, 100}, false, {{0, 0, 150, 150}}},
        // 250 apart: the expanded boxes share a cell and merge; 251 apart they don't.
        {{0, 0, 100, 100}, {349, 0, 100, 100}, true, {{-125, -125, 699, 350}}},
        {{0, 0, 100, 100}, {350, 0, 100, 100}, true, {{-125, -125, 350, 350}, {225, -125, 350, 350}}},
        {{0, 0, 100, 100}, {1000, 0, 100, 100}, true, {{-125, -125, 350, 350}, {875, -125, 350, 350}}},
        {{0, 0, 100, 100}, {1000, 0, 100, 100}, false, {{0, 0, 100, 100}, {1000, 0, 100, 100}}},
    };
    for (const Case& c : cases) {
        const clsBoundingBox before(c.before.x, c.before.y, c.before.w, c.before.h);
        const clsBoundingBox after(c.after.x, c.after.y, c.after.w, c.after.h);
        const auto area = modCLShare::getUpdateAreaForChange(&before, &after, c.expand);
        ASSERT_EQ(area->getNumberOfTiles(), static_cast<int32_t>(c.tiles.size()));
        for (size_t i = 0; i < c.tiles.size(); ++i) {
            const auto t = area->getTile(static_cast<int32_t>(i + 1));
            EXPECT_EQ(t->getXMin(), c.tiles[i].x);
            EXPECT_EQ(t->getYMin(), c.tiles[i].y);
            EXPECT_EQ(t->getWidth(), c.tiles[i].w);
            EXPECT_EQ(t->getHeight(), c.tiles[i].h);
        }
    }
    // A missing box gives an area without tiles, not a null result.
    const clsBoundingBox one(0, 0, 1, 1);
    EXPECT_EQ(modCLShare::getUpdateAreaForChange(&one, nullptr, true)->getNumberOfTiles(), 0);
}
