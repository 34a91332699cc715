/*
 * Checks the whole-number arithmetic of clsBoundingBox, how boxes combine, and how they are stored
 * as text. Tables pair a start box with an operation and the box expected after it; every row
 * works on a fresh box, so rows don't depend on each other. The fixture empties the shared message
 * recorder before each test, which lets a test count the reports its own calls caused. Many
 * failing inputs are expected to leave the box unchanged and silent, while a few must report, and
 * both kinds are pinned here.
 */
#include "graphics/clsBoundingBox.h"

#include "platform/runtime/rtError.h"
#include "texts/clsRecordingMessageBox.h"

#include <gtest/gtest.h>
#include <functional>
#include <limits>

namespace {

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

// A plain aggregate of position and size, not of two corners, so that table rows can be written in
// braces; make() turns it into the real class.
struct Box {
    int32_t x, y, w, h;
};

clsBoundingBox make(Box b)
{
    return clsBoundingBox(b.x, b.y, b.w, b.h);
}

std::string text(const clsBoundingBox& b)
{
    return "(" + std::to_string(b.getX()) + ", " + std::to_string(b.getY()) + ", " + std::to_string(b.getWidth())
           + ", " + std::to_string(b.getHeight()) + ")";
}

// The recorder and the runtime error outlive a single test. Without clearing them first, a message
// left by an earlier test would be counted by reports() here.
struct BoundingBoxFixture : ::testing::Test {
    void SetUp() override
    {
        modMessageBox::recorder().clear();
        rt::clearError();
    }
    void TearDown() override { modMessageBox::recorder().clear(); }
    static size_t reports() { return modMessageBox::recorder().shown().size(); }
};

using BoundingBoxArithmetic = BoundingBoxFixture;
using BoundingBoxCombination = BoundingBoxFixture;
using BoundingBoxStorage = BoundingBoxFixture;

} // namespace

TEST_F(BoundingBoxArithmetic, NewBoxAndEdges)
{
    const clsBoundingBox fresh;
    EXPECT_EQ(fresh, clsBoundingBox(0, 0, 1, 1));
    // The last column is X + Width - 1, so a box of width 1 at 0 ends at 0.
    EXPECT_EQ(fresh.getXMax(), 0);
    EXPECT_FALSE(fresh.getIsUninitialized());
    EXPECT_TRUE(clsBoundingBox(0, 0, 0, 0).getIsUninitialized());
    EXPECT_EQ(clsBoundingBox(kMax, 0, 2, 1).getXMax(), 0); // X + Width overflows
    // 70000 * 70000 is more than a 32-bit integer holds, so the area has to be computed in a wider
    // type.
    EXPECT_EQ(clsBoundingBox(0, 0, 70000, 70000).getArea(), 4.9e9);

    clsBoundingBox b;
    // Corners are inclusive: 19 - 10 + 1 = 10. A second corner left of the first isn't swapped but
    // gives a negative width, 5 - 10 + 1 = -4.
    b.setCornerPoints(10, 20, 19, 29);
    EXPECT_EQ(b, clsBoundingBox(10, 20, 10, 10));
    b.setCornerPoints(10, 20, 5, 29);
    EXPECT_EQ(b.getWidth(), -4);
    // The axes are handled separately: the width kMax + 2 + 1 doesn't fit and stays -4 from the
    // call before, while the height still becomes 10.
    b.setCornerPoints(-2, 0, kMax, 9); // width overflows: X set, width kept
    EXPECT_EQ(b, clsBoundingBox(-2, 0, -4, 10));
}

// The shift mask rows show how the bits combine: 1 keeps the aspect, 2 grows to both sides, and 3
// does both but adds the 10 only once in total, hence -5 and 110. Mask 5 acts like 0, so the bit
// for Alt switches off the effect of bit 1. In scaleBox() and scaleCentered() the first argument
// picks the method, 1 to divide and 2 to multiply; method 3 and ratio 0 change nothing.
TEST_F(BoundingBoxArithmetic, OperationsFollowTheirWholeNumberRules)
{
    struct Case {
        const char* name;
        Box start;
        // The operation changes the box in place, so return values play no part in this table.
        std::function<void(clsBoundingBox&)> op;
        Box expected;
    };
    // Crossing row: 100 - 150 = -50 puts the last column at 0 - 50 - 1 = -51, and cells -51 to 0
    // make a width of 52; normalizeBox() follows the same rule, so width 0 becomes 2. Height
    // leads: 130 / 100 = 1.3 beats 210 / 200, giving 260 by 130. Rounding differs by method:
    // expandCentered() takes the shift -0.5 to 0 (half to even), while scaleBox() truncates, -3 /
    // 2 to -1. shrinkCenteredBy() limits its percentage to 0 to 100.
    const Case cases[] = {
        {"modifyBox crossing", {0, 0, 100, 50}, [](auto& b) { b.modifyBox(0, 0, -150, 0); }, {-51, 0, 52, 50}},
        {"modifyBox plain", {0, 0, 100, 50}, [](auto& b) { b.modifyBox(5, -5, 10, 5); }, {5, -5, 105, 60}},
        {"modifyBox overflow keeps axis", {0, 0, 10, 10}, [](auto& b) { b.modifyBox(0, 0, kMax, 1); }, {0, 0, 10, 11}},
        {"expandProportionally height leads", {0, 0, 200, 100}, [](auto& b) { b.expandProportionally(10, 30); }, {0, 0, 260, 130}},
        {"expandProportionally width leads", {0, 0, 200, 100}, [](auto& b) { b.expandProportionally(50, 10); }, {0, 0, 250, 125}},
        {"expandProportionally tie", {0, 0, 200, 100}, [](auto& b) { b.expandProportionally(20, -20); }, {0, 0, 160, 80}},
        {"resizeProportionally", {0, 0, 200, 100}, [](auto& b) { b.resizeProportionally(250, 100); }, {0, 0, 250, 125}},
        {"modifyProportionally keep", {0, 0, 100, 100}, [](auto& b) { b.modifyProportionally(0, 0, 20, 5, true, true); }, {0, 0, 120, 120}},
        {"modifyProportionally top-left", {0, 0, 100, 100}, [](auto& b) { b.modifyProportionally(-20, -5, 0, 0, false, false); }, {-20, -20, 120, 120}},
        {"modifyProportionally shrink", {0, 0, 200, 100}, [](auto& b) { b.modifyProportionally(0, 0, -20, -20, true, true); }, {0, 0, 180, 90}},
        {"shift mask 0", {0, 0, 100, 100}, [](auto& b) { b.modifyConsideringShiftMask(0, 0, 0, 10, 0, true, true); }, {0, 0, 110, 100}},
        {"shift mask 1", {0, 0, 100, 100}, [](auto& b) { b.modifyConsideringShiftMask(1, 0, 0, 10, 0, true, true); }, {0, 0, 110, 110}},
        {"shift mask 2", {0, 0, 100, 100}, [](auto& b) { b.modifyConsideringShiftMask(2, 0, 0, 10, 0, true, true); }, {-10, 0, 120, 100}},
        {"shift mask 3", {0, 0, 100, 100}, [](auto& b) { b.modifyConsideringShiftMask(3, 0, 0, 10, 0, false, false); }, {-5, -5, 110, 110}},
        {"shift mask 5 (Alt)", {0, 0, 100, 100}, [](auto& b) { b.modifyConsideringShiftMask(5, 0, 0, 10, 0, true, true); }, {0, 0, 110, 100}},
        {"expandCentered half to even", {0, 0, 4, 4}, [](auto& b) { b.expandCentered(1, 1); }, {0, 0, 5, 5}},
        {"expandCentered absolute size", {0, 0, 100, 100}, [](auto& b) { b.expandCentered(-150, 0); }, {25, 0, 50, 100}},
        {"shrinkCenteredBy 10", {0, 0, 200, 100}, [](auto& b) { b.shrinkCenteredBy(10); }, {10, 5, 180, 90}},
        {"shrinkCenteredBy above 100", {0, 0, 200, 100}, [](auto& b) { b.shrinkCenteredBy(150); }, {100, 50, 0, 0}},
        {"shrinkCenteredBy below 0", {0, 0, 200, 100}, [](auto& b) { b.shrinkCenteredBy(-5); }, {0, 0, 200, 100}},
        {"scaleBox divide", {-3, 5, 7, 9}, [](auto& b) { b.scaleBox(1, 2); }, {-1, 2, 3, 4}},
        {"scaleBox multiply", {-3, 5, 7, 9}, [](auto& b) { b.scaleBox(2, 2); }, {-6, 10, 14, 18}},
        {"scaleBox ratio 0", {-3, 5, 7, 9}, [](auto& b) { b.scaleBox(1, 0); }, {-3, 5, 7, 9}},
        {"scaleCentered", {0, 0, 100, 50}, [](auto& b) { b.scaleCentered(1, 2); }, {25, 12, 50, 25}},
        {"scaleCentered other method", {0, 0, 100, 50}, [](auto& b) { b.scaleCentered(3, 2); }, {0, 0, 100, 50}},
        {"modifyCentered", {0, 0, 100, 100}, [](auto& b) { b.modifyCentered(0, 0, 10, 0); }, {-10, 0, 120, 100}},
        {"expandCenteredProprtionally", {0, 0, 200, 100}, [](auto& b) { b.expandCenteredProprtionally(20, 0); }, {-10, -5, 220, 110}},
        {"normalize negative width", {100, 0, -10, 5}, [](auto& b) { b.normalizeBox(); }, {89, 0, 12, 5}},
        {"normalize zero width", {100, 0, 0, 5}, [](auto& b) { b.normalizeBox(); }, {99, 0, 2, 5}},
        {"normalize positive", {3, 4, 5, 6}, [](auto& b) { b.normalizeBox(); }, {3, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        clsBoundingBox b = make(c.start);
        c.op(b);
        EXPECT_EQ(b, make(c.expected)) << c.name << ": got " << text(b);
    }
    // Overflow, ratio 0 and out-of-range percentages are ordinary input to these operations, so
    // none of the rows may show a message.
    EXPECT_EQ(reports(), 0u);
}

TEST_F(BoundingBoxCombination, UnionIntersectionAndContainment)
{
    clsBoundingBox u(0, 0, 10, 10);
    const clsBoundingBox other(20, 5, 10, 10);
    // The union reaches from the smaller origin to the larger far edge: 20 + 10 = 30 wide and 5 +
    // 10 = 15 high.
    u.unionWith(&other);
    EXPECT_EQ(u, clsBoundingBox(0, 0, 30, 15));
    clsBoundingBox withEmpty(20, 20, 10, 10);
    const clsBoundingBox uninitialised(0, 0, 0, 0);
    withEmpty.unionWith(&uninitialised); // not skipped: callers skip empty boxes themselves
    EXPECT_EQ(withEmpty, clsBoundingBox(0, 0, 30, 30));
    withEmpty.unionWith(nullptr);
    EXPECT_EQ(withEmpty, clsBoundingBox(0, 0, 30, 30));

    struct Case {
        Box a, b;
        bool intersects, aWithinB;
    };
    // Boxes that share column 9 intersect; boxes that merely adjoin, 0 to 9 and 10 to 19, don't.
    // Containment allows equal edges, so a box lies within itself. Intersection is tried both ways
    // round below because it must be symmetric.
    const Case cases[] = {
        {{0, 0, 10, 10}, {9, 0, 10, 10}, true, false},
        {{0, 0, 10, 10}, {10, 0, 10, 10}, false, false},
        {{0, 0, 10, 10}, {0, 10, 10, 10}, false, false},
        {{2, 2, 3, 3}, {0, 0, 10, 10}, true, true},
        {{0, 0, 10, 10}, {0, 0, 10, 10}, true, true},
    };
    for (const Case& c : cases) {
        const clsBoundingBox a = make(c.a), b = make(c.b);
        EXPECT_EQ(a.intersectsWith(&b), c.intersects) << text(a) << text(b);
        EXPECT_EQ(b.intersectsWith(&a), c.intersects) << text(a) << text(b);
        EXPECT_EQ(a.liesWithin(&b), c.aWithinB) << text(a) << text(b);
    }
    EXPECT_TRUE(clsBoundingBox(1, 1, 5, 5).isSameAs(std::make_unique<clsBoundingBox>(1, 1, 5, 5).get()));
    EXPECT_FALSE(clsBoundingBox(1, 1, 5, 5).isSameAs(nullptr));
    EXPECT_FALSE(clsBoundingBox().liesWithin(nullptr));
    // The null arguments so far were answered quietly. This count comes before the next call
    // because intersectsWith(nullptr) is the one that reports.
    EXPECT_EQ(reports(), 0u);

    EXPECT_FALSE(clsBoundingBox().intersectsWith(nullptr));
    ASSERT_EQ(reports(), 1u);
}

TEST_F(BoundingBoxCombination, ConstrainCropAndAlign)
{
    // The lambdas below hold this box by reference and pass its address, so it has to outlive the
    // table.
    const clsBoundingBox limit(0, 0, 100, 100);
    struct Case {
        const char* name;
        Box start;
        std::function<void(clsBoundingBox&)> op;
        Box expected;
    };
    // Constraining moves a box before it shrinks it: 90 + 30 is 20 beyond the limit, so X drops to
    // 70 at full width, and only a box wider than 100 loses width. Cropping leaves the position
    // and cuts the size to 10. A box wholly outside ends up one cell wide on the last column, 99,
    // not empty. With the aspect kept, cropping 100 to 50 halves the height too, 50 to 25.
    // Aligning right and bottom gives 100 - 30 = 70 and 100 - 20 = 80.
    const Case cases[] = {
        {"constrain moves left", {90, 10, 30, 20}, [&](auto& b) { b.constrainToBoundingBox(&limit); }, {70, 10, 30, 20}},
        {"constrain shrinks", {-5, 0, 200, 20}, [&](auto& b) { b.constrainToBoundingBox(&limit); }, {0, 0, 100, 20}},
        {"constrain without limit", {-5, 0, 200, 20}, [&](auto& b) { b.constrainToBoundingBox(nullptr); }, {-5, 0, 200, 20}},
        {"crop", {90, 10, 30, 20}, [&](auto& b) { b.cropToBox(&limit); }, {90, 10, 10, 20}},
        {"crop outside", {200, 0, 10, 10}, [&](auto& b) { b.cropToBox(&limit); }, {99, 0, 1, 10}},
        {"constrain keeping aspect", {-5, 0, 200, 20}, [&](auto& b) { b.constrainToBoxPreservingAspect(&limit); }, {0, 0, 100, 10}},
        {"crop keeping aspect", {50, 50, 100, 50}, [&](auto& b) { b.cropToBoxPreservingAspect(&limit); }, {50, 50, 50, 25}},
        {"align left top", {40, 40, 30, 20}, [&](auto& b) { b.alignWith(&limit, true, true); }, {0, 0, 30, 20}},
        {"align right bottom", {40, 40, 30, 20}, [&](auto& b) { b.alignWith(&limit, false, false); }, {70, 80, 30, 20}},
    };
    for (const Case& c : cases) {
        clsBoundingBox b = make(c.start);
        c.op(b);
        EXPECT_EQ(b, make(c.expected)) << c.name << ": got " << text(b);
    }

    const clsBoundingBox wide(-5, 0, 200, 20);
    // The flag chooses whether the aspect is kept, as in the two constrain methods above. The
    // result is a new box, and the check after these two makes sure that the source stayed as it
    // was.
    EXPECT_EQ(*wide.getBoundsConstrainedToBox(&limit, false), clsBoundingBox(0, 0, 100, 20));
    EXPECT_EQ(*wide.getBoundsConstrainedToBox(&limit, true), clsBoundingBox(0, 0, 100, 10));
    EXPECT_EQ(wide, clsBoundingBox(-5, 0, 200, 20));
    EXPECT_EQ(reports(), 0u);
}

TEST_F(BoundingBoxCombination, AlignmentOffsetsAndTheirFailures)
{
    const clsBoundingBox box(0, 0, 10, 10), target(0, 0, 20, 10);
    struct Case {
        int32_t alignment, horizontal;
    };
    // The offset is the box's edge minus the target's: 0 for the left edges, (10 - 20) / 2 = -5
    // for the centres and 10 - 20 = -10 for the right edges. Alignment 4 gives 0 horizontally.
    for (const Case& c : {Case{1, 0}, Case{2, -5}, Case{3, -10}, Case{4, 0}})
        EXPECT_EQ(box.getHorizontalOffset(&target, c.alignment), c.horizontal) << c.alignment;
    EXPECT_EQ(clsBoundingBox(0, 5, 10, 10).getVerticalOffset(&target, 1), 5);
    EXPECT_EQ(reports(), 0u);

    // kMax - 5 - (-10) is kMax + 5, which overflows. That and the null target below each answer 0
    // and report once, which makes the two reports. As 0 is also a normal offset, the report is
    // what tells a failure apart.
    const clsBoundingBox far(kMax - 5, 0, 1, 1), near(-10, 0, 1, 1);
    EXPECT_EQ(far.getHorizontalOffset(&near, 1), 0);
    EXPECT_EQ(box.getVerticalOffset(nullptr, 1), 0);
    EXPECT_EQ(reports(), 2u);
}

TEST_F(BoundingBoxStorage, WritesTheFourItemsInOrderAndReadsThemRounded)
{
    const clsBoundingBox box(-3, 40, 1000, 2);
    const QString text = box.writeObject();
    // The text is compared exactly, with the order of the items and the CRLF after each, so any
    // change to the stored form shows up here.
    EXPECT_EQ(text, QStringLiteral("<BoundingBox><X>-3</X>\r\n<Y>40</Y>\r\n<Width>1000</Width>\r\n"
                                   "<Height>2</Height>\r\n</BoundingBox>\r\n"));
    clsBoundingBox back;
    EXPECT_TRUE(back.readObject(text));
    EXPECT_EQ(back, box);

    clsBoundingBox rounded;
    // Items are found without the enclosing BoundingBox element. Fractions are rounded half to
    // even, 2.5 to 2 and 3.5 to 4, and a negative height is kept, not normalised.
    rounded.readObject(QStringLiteral("<X>2.5</X><Y>3.5</Y><Width>10</Width><Height>-4</Height>"));
    EXPECT_EQ(rounded, clsBoundingBox(2, 4, 10, -4));

    clsBoundingBox empty(5, 5, 5, 5);
    // A failed read doesn't keep the old values: the box becomes 0 by 0, so its last column is 0 +
    // 0 - 1 = -1.
    EXPECT_FALSE(empty.readObject(QString()));
    EXPECT_TRUE(empty.getIsUninitialized());
    EXPECT_EQ(empty.getXMax(), -1);

    clsBoundingBox copy;
    // The box is passed as its persistence interface here. Assigning null afterwards must leave
    // the copied values alone, unlike reading empty text, which resets the box.
    EXPECT_TRUE(copy.assignObject(static_cast<const infPersistent&>(box)));
    EXPECT_EQ(copy, box);
    copy.assignObject(nullptr);
    EXPECT_EQ(copy, box);
}
