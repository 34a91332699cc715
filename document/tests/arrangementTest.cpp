#include "document/clsCollObj.h"
#include "graphics/clsPoint.h"
#include "platform/gdi/gdiSurface.h"
#include "testKinds.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// A layer of boxes named a, b, c ... in the given places (100 x 100).
clsCollObj layerOf(std::initializer_list<std::pair<int32_t, int32_t>> places, int32_t size = 100)
{
    clsCollObj c;
    char name = 'a';
    for (const auto& [x, y] : places) {
        ObjectPtr box = makeBox(x, y, size, size, QString(QChar(name++)));
        c.addObjectToBottom(box);
    }
    return c;
}

clsBoundingBox boxOf(const clsCollObj& c, int32_t position) { return *c.getObjectItem(position)->getBoundingBox(); }

} // namespace

TEST(Arrangement, SelectionSharesTheObjectsInOrder)
{
    const TestKinds kinds;
    clsCollObj layer = layerOf({{0, 0}, {200, 0}, {400, 0}});
    layer.setActiveObjectIndex(2);
    std::shared_ptr<clsCollObj> none = layer.getSelection();
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->getNumberOfObjects(), 0);
    EXPECT_EQ(none->getActiveObject(), layer.getObjectItem(2));

    layer.selectAll();
    std::shared_ptr<clsCollObj> all = layer.getSelection();
    ASSERT_EQ(all->getNumberOfObjects(), 3);
    for (int32_t i = 1; i <= 3; ++i)
        EXPECT_EQ(all->getObjectItem(i), layer.getObjectItem(i));
    EXPECT_EQ(all->getActiveObject(), layer.getObjectItem(1));

    // Moving through the selection moves the layer's objects.
    all->moveSelection(5, 5);
    EXPECT_EQ(boxOf(layer, 3), clsBoundingBox(405, 5, 100, 100));

    layer.unselectSelection();
    EXPECT_EQ(layer.getActiveObject(), nullptr);
    EXPECT_FALSE(layer.getObjectItem(1)->isSelected());
}

TEST(Arrangement, DeletingTheSelectionKeepsTheRestInOrder)
{
    const TestKinds kinds;
    clsCollObj layer = layerOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    layer.getObjectItem(2)->setSelected(true);
    layer.getObjectItem(4)->setSelected(true);
    layer.setActiveObjectIndex(4);
    layer.deleteSelection();
    ASSERT_EQ(layer.getNumberOfObjects(), 2);
    EXPECT_EQ(layer.getObjectItem(1)->getObjectName(), "a");
    EXPECT_EQ(layer.getObjectItem(2)->getObjectName(), "c");
    EXPECT_EQ(layer.getActiveObject(), nullptr);
}

TEST(Arrangement, MoveSelectionToPutsTheUnionCornerOnThePoint)
{
    const TestKinds kinds;
    clsCollObj layer = layerOf({{100, 300}, {500, 200}});
    layer.getObjectItem(2)->setSelected(true);
    layer.moveSelectionTo(0, 0);
    // The union of all objects starts at (100, 200); only the selection moves.
    EXPECT_EQ(boxOf(layer, 2), clsBoundingBox(400, 0, 100, 100));
    EXPECT_EQ(boxOf(layer, 1), clsBoundingBox(100, 300, 100, 100));

    const clsPoint cursor(1000, 1000);
    const clsBoundingBox bounds(0, 0, 2000, 2000);
    const BoundingBoxPtr range = layer.getMotionConstrainBox(&cursor, &bounds);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->getXMin(), 1000 - 100);
    EXPECT_EQ(range->getXMax(), 1000 - (499 - 1999));
}

TEST(Arrangement, AlignmentUsesUpdateAreas)
{
    const TestKinds kinds;
    const clsBoundingBox page(0, 0, 1000, 1000);
    struct Case {
        int32_t horizontal;
        int32_t vertical;
        int32_t reference;
        bool result;
        clsBoundingBox a; // after, the active object is b
        clsBoundingBox b;
    };
    const Case cases[] = {
        // Against the active object (b at 400,400 with a 10-unit outline).
        {1, 0, 1, true, {400, 100, 100, 100}, {400, 400, 200, 200}},
        {3, 0, 1, true, {500, 100, 100, 100}, {400, 400, 200, 200}},
        {2, 2, 1, true, {450, 450, 100, 100}, {400, 400, 200, 200}},
        {0, 0, 1, true, {100, 100, 100, 100}, {400, 400, 200, 200}},
        // Against the page: the selection moves as one block.
        {1, 1, 0, true, {10, 10, 100, 100}, {310, 310, 200, 200}},
        {3, 3, 0, true, {490, 490, 100, 100}, {790, 790, 200, 200}},
    };
    for (const Case& c : cases) {
        clsCollObj layer;
        ObjectPtr a = makeBox(100, 100, 100, 100, QStringLiteral("a"));
        ObjectPtr b = makeBox(400, 400, 200, 200, QStringLiteral("b"));
        for (const ObjectPtr& o : {a, b}) {
            std::dynamic_pointer_cast<testBox>(o->getObjectData())->outline = 10;
            o->setSelected(true);
            layer.addObjectToBottom(const_cast<ObjectPtr&>(o));
        }
        layer.setActiveObject(b);
        EXPECT_EQ(layer.alignObject(&page, c.horizontal, c.vertical, c.reference, &page), c.result);
        EXPECT_EQ(*a->getBoundingBox(), c.a) << c.horizontal << " " << c.vertical << " " << c.reference;
        EXPECT_EQ(*b->getBoundingBox(), c.b) << c.horizontal << " " << c.vertical << " " << c.reference;
    }

    // One selected object: the page moves it, the active object cannot.
    clsCollObj single = layerOf({{100, 100}});
    single.selectAll();
    EXPECT_FALSE(single.alignObject(&page, 1, 1, 1, &page));
    EXPECT_EQ(boxOf(single, 1).getX(), 100);
    EXPECT_TRUE(single.alignObject(&page, 1, 1, 0, &page));
    EXPECT_EQ(boxOf(single, 1).getX(), 0);
}

TEST(Arrangement, CentringRoundsHalvesToEven)
{
    const TestKinds kinds;
    const clsBoundingBox reference(0, 0, 100, 100); // 0 to 99
    struct Case {
        int32_t x;
        int32_t width;
        int32_t movedTo;
    };
    for (const Case c : {Case{10, 21, 40}, Case{11, 21, 39}}) {
        clsCollObj layer;
        ObjectPtr box = makeBox(c.x, 0, c.width, 10);
        box->setSelected(true);
        layer.addObject(box);
        layer.alignObject(&reference, 2, 0, 0, &reference);
        EXPECT_EQ(box->getBoundingBox()->getX(), c.movedTo) << c.x;
    }
}

TEST(Arrangement, SameSizeFollowsTheActiveObject)
{
    const TestKinds kinds;
    const clsBoundingBox page(0, 0, 10000, 10000);
    struct Case {
        clsCollObj::SameSize mode;
        clsBoundingBox other;
    };
    const auto unknown = static_cast<clsCollObj::SameSize>(7);
    const Case cases[] = {
        {clsCollObj::ssWidth, {0, 0, 300, 100}},
        {clsCollObj::ssHeight, {0, 0, 100, 400}},
        {clsCollObj::ssBoth, {0, 0, 300, 400}},
        {unknown, {0, 0, 100, 100}},
    };
    for (const Case& c : cases) {
        clsCollObj layer;
        ObjectPtr other = makeBox(0, 0, 100, 100, QStringLiteral("other"));
        ObjectPtr active = makeBox(500, 500, 300, 400, QStringLiteral("active"));
        ObjectPtr line = makeLine(0, 0, 50, 0, QStringLiteral("line"));
        for (ObjectPtr o : {other, active, line}) {
            o->setSelected(true);
            layer.addObjectToBottom(o);
        }
        layer.setActiveObject(active);
        EXPECT_EQ(layer.sizeSelection(&page, c.mode), c.mode != unknown);
        EXPECT_EQ(*other->getBoundingBox(), c.other);
        EXPECT_EQ(*active->getBoundingBox(), clsBoundingBox(500, 500, 300, 400));
        EXPECT_EQ(*line->getBoundingBox(), clsBoundingBox(0, 0, 51, 1));
    }

    clsCollObj alone = layerOf({{0, 0}, {200, 0}});
    alone.getObjectItem(1)->setSelected(true);
    alone.setActiveObjectIndex(1);
    EXPECT_FALSE(alone.makeSameBoth(&page));
    alone.selectAll();
    alone.setActiveObject(nullptr);
    EXPECT_FALSE(alone.makeSameWidth(&page));
}

TEST(Arrangement, SpacingPutsEachObjectTheGapAfterThePrevious)
{
    const TestKinds kinds;
    const clsBoundingBox area(-10000, -10000, 30000, 30000);
    clsCollObj layer = layerOf({{500, 0}, {0, 0}, {1000, 0}});
    EXPECT_TRUE(layer.setInterspacing(0, 50, &area));
    EXPECT_EQ(boxOf(layer, 2).getX(), 0);
    EXPECT_EQ(boxOf(layer, 1).getX(), 149);
    EXPECT_EQ(boxOf(layer, 3).getX(), 298);

    // Equal top edges keep the collection order; gap 1 makes them touch.
    clsCollObj column = layerOf({{0, 300}, {0, 0}, {50, 0}});
    EXPECT_TRUE(column.setInterspacing(1, 1, &area));
    EXPECT_EQ(boxOf(column, 2).getY(), 0);
    EXPECT_EQ(boxOf(column, 3).getY(), 100);
    EXPECT_EQ(boxOf(column, 1).getY(), 200);

    clsCollObj one = layerOf({{0, 0}});
    EXPECT_FALSE(one.setInterspacing(0, 10, &area));
}

TEST(Arrangement, GhostSequenceLeavesTheOverlayAsItWas)
{
    const TestKinds kinds;
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QImage before = image.copy();
    clsCollObj layer = layerOf({{10, 10}, {100, 50}});
    layer.selectAll();
    {
        gdi::Surface overlay(&image);
        layer.moveGhostImage(nullptr, &overlay, 0, 0, 0, 0, 5, 5, 5, 5, clsCollObj::gaBegin);
        EXPECT_NE(image, before);
        layer.moveGhostImage(nullptr, &overlay, 5, 5, 5, 5, 9, 3, 9, 3, clsCollObj::gaContinue);
        layer.moveGhostImage(nullptr, &overlay, 9, 3, 9, 3, 20, 20, 20, 20, clsCollObj::gaContinue);
        layer.moveGhostImage(nullptr, &overlay, 20, 20, 20, 20, 0, 0, 0, 0, clsCollObj::gaEnd);
    }
    EXPECT_EQ(image, before);
}
