/*
 * Checks that a group holds copies of its members, keeps a bounding box around them and passes
 * size, property and region requests on to them. Boxes are given as left, top, width and height,
 * and members count from 1 in the order they were added. The group stores its box between calls:
 * moving a member directly leaves it out of date until a refresh or a real rescale recomputes it.
 * The last tests cover stored text, copying a whole collection and the translated thumbnail, and
 * they reset the shared message recorder and language state they use.
 */
#include "texts/clsRecordingMessageBox.h"
#include "document/clsCollObj.h"
#include "document/clsObjectGroup.h"
#include "testKinds.h"

#include "core/helpers/modMeasurements.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "testsupport/fakeTextsServices.h"
#include "texts/modL10.h"

#include <gtest/gtest.h>

#include <QImage>
#include <functional>

namespace {

// A group of copies of the given wrappers.
clsObjectGroup groupOf(std::initializer_list<std::shared_ptr<clsObject>> members)
{
    clsObjectGroup group;
    // The group copies what it is given, so passing a raw pointer is enough and callers may hand
    // in temporaries.
    for (const auto& m : members)
        group.addObject(m.get());
    return group;
}

} // namespace

TEST(ObjectGroup, EmptyGroupIsNeutral)
{
    const TestKinds kinds;
    clsObjectGroup group;
    // The neutral box is one unit wide and high, not zero, and resizing an empty group leaves it
    // so.
    EXPECT_EQ(*group.getBoundingBox(), clsBoundingBox(0, 0, 1, 1));
    EXPECT_FALSE(group.isResizable());
    EXPECT_FALSE(group.isPropertyEditable(0));
    EXPECT_FALSE(group.isPointOnObject(0, 0));
    EXPECT_FALSE(group.getProperty(0).isValid());
    EXPECT_FALSE(group.getWin32Region().isValid());
    group.resize(500, 500);
    group.reshape(10, 10, 500, 500);
    EXPECT_EQ(*group.getBoundingBox(), clsBoundingBox(0, 0, 1, 1));
    // Neither 0 nor 1 is a valid position in an empty group; removal ignores them and a lookup
    // gives null.
    group.removeObject(0);
    group.removeObject(1);
    EXPECT_EQ(group.getObjectItem(0), nullptr);
}

TEST(ObjectGroup, MembersAreCopiesAndTheBoxTheirUnion)
{
    const TestKinds kinds;
    auto a = makeBox(100, 100, 100, 100, QStringLiteral("a"));
    auto b = makeBox(500, 50, 100, 400, QStringLiteral("b"));
    clsObjectGroup group = groupOf({a, b});
    // Moves the original after it was added. The group's box must still start at 100: the copies
    // reach from 100 to 599 across and from 50 to 449 down, which gives 500 by 400.
    a->move(1000, 0);
    EXPECT_EQ(*group.getBoundingBox(), clsBoundingBox(100, 50, 500, 400));
    // Position 3 is past the end and removes nothing. Removing member 2 shrinks the box to the
    // first member.
    group.removeObject(3);
    EXPECT_EQ(group.getNumberOfObjects(), 2);
    group.removeObject(2);
    EXPECT_EQ(*group.getBoundingBox(), clsBoundingBox(100, 100, 100, 100));
}

TEST(ObjectGroup, ResizeMapsTheChangeOntoEachMember)
{
    const TestKinds kinds;
    // The group spans X 1000 to 2999; the member sits in its right half.
    clsObjectGroup group = groupOf({makeBox(2000, 1000, 1000, 500), makeBox(1000, 1500, 1000, 500)});
    ASSERT_EQ(*group.getBoundingBox(), clsBoundingBox(1000, 1000, 2000, 1000));
    // The width doubles and the left edge stays. Member 1 began 1000 to the right of that edge, so
    // it now begins 2000 to the right, at 3000, and its width grows to 2000.
    group.resize(4000, 1000);
    EXPECT_EQ(*group.getObjectItem(1)->getBoundingBox(), clsBoundingBox(3000, 1000, 2000, 500));
    EXPECT_EQ(*group.getObjectItem(2)->getBoundingBox(), clsBoundingBox(1000, 1500, 2000, 500));
    EXPECT_EQ(*group.getBoundingBox(), clsBoundingBox(1000, 1000, 4000, 1000));

    // Same size at a new corner: every member shifts by -1000 both ways, so member 1 goes from
    // 3000, 1000 to 2000, 0.
    group.reshape(0, 0, 4000, 1000);
    EXPECT_EQ(*group.getObjectItem(1)->getBoundingBox(), clsBoundingBox(2000, 0, 2000, 500));

    // The current size gives every member zero offsets.
    group.resize(4000, 1000);
    EXPECT_EQ(*group.getObjectItem(1)->getBoundingBox(), clsBoundingBox(2000, 0, 2000, 500));
}

TEST(ObjectGroup, LinesFollowTheirEndPoints)
{
    const TestKinds kinds;
    struct Case {
        std::array<int32_t, 4> line;
        // End points stay in drawing order, so a line drawn from right to left must come out that
        // way round.
        std::array<int32_t, 4> after;
    };
    // Group of the line and a box from (0,0) to (999,999); width doubled.
    const Case cases[] = {
        {{900, 100, 100, 500}, {1801, 100, 200, 500}}, // drawn right to left
        {{100, 100, 900, 500}, {200, 100, 1801, 500}},
        {{500, 100, 500, 900}, {1000, 100, 1000, 900}}, // vertical: both ends alike
    };
    for (const Case& c : cases) {
        clsObjectGroup group =
            groupOf({makeLine(c.line[0], c.line[1], c.line[2], c.line[3]), makeBox(0, 0, 1000, 1000)});
        // The line from 100 to 900 covers 801 units, as both ends count. Doubled, it starts at 200
        // and covers 1602, so its far end is 200 + 1602 - 1 = 1801. A vertical line is one unit
        // wide; doubling that would pull its ends apart to 1000 and 1001, so both take 1000.
        group.resize(2000, 1000);
        const ObjectPtr line = group.getObjectItem(1);
        EXPECT_EQ((std::array<int32_t, 4>{line->getX1(), line->getY1(), line->getX2(), line->getY2()}), c.after)
            << c.line[0] << "," << c.line[2];
    }
}

TEST(ObjectGroup, ZeroHeightAndUnitScalesLeaveMembers)
{
    const TestKinds kinds;
    clsObjectGroup group = groupOf({makeBox(10, 10, 100, 100)});
    // A box of height 0 cannot be mapped onto: members keep their place.
    auto zero = std::make_shared<clsObject>();
    zero->setObjectData(infDesignObject::otRectangle, nullptr);
    zero->reshape(10, 10, 100, 0);
    clsObjectGroup zeroGroup = groupOf({zero});
    // No factor leads from height 0 to 500, and the width is then left alone too.
    zeroGroup.resize(500, 500);
    EXPECT_EQ(*zeroGroup.getObjectItem(1)->getBoundingBox(), clsBoundingBox(10, 10, 100, 0));

    group.getObjectItem(1)->move(1000, 0); // leaves the group's box stale
    // Scales of one change nothing and skip the recomputing, so the left edge still shows the old
    // 10.
    group.rescale(1.0, 1.0);
    EXPECT_EQ(group.getLeft(), 10);
    // A real scale works from the origin, not from the group's corner: top 10 becomes 20 and
    // height 100 becomes 200. It also brings the group's box up to date.
    group.rescale(1.0, 2.0);
    EXPECT_EQ(*group.getObjectItem(1)->getBoundingBox(), clsBoundingBox(1010, 20, 100, 200));
    EXPECT_EQ(group.getLeft(), 1010);
}

TEST(ObjectGroup, PropertiesAndQueries)
{
    const TestKinds kinds;
    auto a = makeBox(0, 0, 100, 100);
    auto b = makeBox(200, 0, 100, 100);
    clsObjectGroup group = groupOf({a, b});
    EXPECT_TRUE(group.isResizable());
    EXPECT_TRUE(group.isPropertyEditable(0));
    EXPECT_FALSE(group.isPropertyEditable(2));
    EXPECT_TRUE(group.setProperty(0, 255));
    // The answer tells whether anything changed, so setting the same value again gives false.
    EXPECT_FALSE(group.setProperty(0, 255));
    EXPECT_EQ(group.getProperty(0).toInt(), 255);
    // The refresh answers True, and the box is recomputed.
    group.getObjectItem(2)->move(0, 500);
    EXPECT_TRUE(group.setProperty(infDesignObject::pidRefresh, QString()));
    // The second box now runs from 500 to 599 down, and together with the first from 0 that makes
    // 600.
    EXPECT_EQ(group.getHeight(), 600);
    EXPECT_TRUE(group.isPointOnObject(250, 550));
    // This point lies inside the group's box but in the gap between the members, and only members
    // count as hits.
    EXPECT_FALSE(group.isPointOnObject(150, 50));
    // The rectangle covers 90 to 109 and overlaps just a corner of the first box, which is enough.
    const clsBoundingBox rubber(90, 90, 20, 20);
    EXPECT_TRUE(group.isRectOnObject(&rubber));
}

TEST(ObjectGroup, RegionsFollowCombineModes)
{
    const TestKinds kinds;
    auto outer = makeBox(0, 0, 100, 100);
    auto hole = makeBox(25, 25, 50, 50);
    hole->setCombineMode(clsRegion::rgnDiff);
    auto other = makeBox(500, 500, 10, 10);
    other->setCombineMode(clsRegion::rgnCopy);
    // The hole runs from 25 to 74, so pixel 50 is cut out and pixel 10 stays.
    const clsRegion cut = groupOf({outer, hole}).getWin32Region();
    EXPECT_TRUE(cut.containsPixel(10, 10));
    EXPECT_FALSE(cut.containsPixel(50, 50));
    // The copy mode discards what was combined before it, so the third member's region is all that
    // remains.
    EXPECT_EQ(groupOf({outer, hole, other}).getWin32Region(), other->getWin32Region());
    // A first member without a region gives no region.
    auto opaque = std::make_shared<clsObject>();
    opaque->setObjectData(infDesignObject::otImage, nullptr);
    EXPECT_FALSE(groupOf({opaque, outer}).getWin32Region().isValid());
}

TEST(ObjectGroup, StoredGroupsReadBackOrDamagedOnesStayEmpty)
{
    const TestKinds kinds;
    clsObjectGroup group = groupOf({makeBox(0, 0, 10, 10, "a"), makeLine(500, 500, 100, 900, "b")});
    clsObjectGroup read;
    read.readObject(group.writeObject());
    ASSERT_EQ(read.getNumberOfObjects(), 2);
    EXPECT_EQ(read.getObjectItem(1)->getObjectName(), "a");
    EXPECT_EQ(read.getObjectItem(2)->getObjectName(), "b");
    // A line's end points belong to it: 0 to 500 is 501 units and 0 to 900 is 901.
    EXPECT_EQ(*read.getBoundingBox(), clsBoundingBox(0, 0, 501, 901));

    QString damaged = group.writeObject();
    // The count now promises three members while two follow.
    damaged.replace("<NumberOfItems>2</NumberOfItems>", "<NumberOfItems>3</NumberOfItems>");
    // The recorder is shared, so earlier messages would spoil the count of one.
    modMessageBox::recorder().clear();
    clsObjectGroup kept;
    kept.readObject(damaged);
    EXPECT_EQ(kept.getNumberOfObjects(), 2) << "the members that read are kept";
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u) << "the damage is reported";
}

TEST(ObjectGroup, AddObjectsCopiesACollection)
{
    const TestKinds kinds;
    clsCollObj layer;
    ObjectPtr a = makeBox(0, 0, 10, 10);
    ObjectPtr b = makeBox(100, 0, 10, 10);
    layer.addObjectToBottom(a);
    layer.addObjectToBottom(b);
    // This first member is gone after addObjects: the count is 2, so the collection replaces the
    // members and is not added to them.
    clsObjectGroup group = groupOf({makeBox(900, 900, 1, 1)});
    group.addObjects(&layer);
    ASSERT_EQ(group.getNumberOfObjects(), 2);
    EXPECT_EQ(group.getObjectItem(1)->getObjectName(), a->getObjectName());
    EXPECT_NE(group.getObjectItem(1), a);
    EXPECT_EQ(*group.getBoundingBox(), clsBoundingBox(0, 0, 110, 10));
}

TEST(ObjectGroup, TheThumbnailNamesTheGroupInTheUsersLanguage)
{
    // What a pass paints on a small white picture, as the layers window's
    // thumbnails are made.
    const auto paint = [](const std::function<void(clsDrawContext&, clsDrawTarget&)>& draw) {
        QImage image(120, 20, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        auto target = std::make_shared<clsDrawTarget>(&image);
        clsDrawContext context;
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
        draw(context, *target);
        // Painting on the image has to end before the image is returned and compared.
        target->hdc()->end();
        return image;
    };
    // Draws the expected words at the target's own starting point, so comparing the pictures
    // checks both the wording and its place.
    const auto words = [&paint](const QString& text) {
        return paint([&text](clsDrawContext&, clsDrawTarget& t) {
            t.hdc()->textOut(modMeasurements::getPixelX(&t, t.currentX()), modMeasurements::getPixelY(&t, t.currentY()),
                             text);
        });
    };
    clsObjectGroup group;
    const auto thumbnail = [&] { return paint([&group](clsDrawContext& c, clsDrawTarget&) { group.drawThumbnailPicture(c); }); };
    EXPECT_EQ(thumbnail(), words(QStringLiteral("Object Group")));

    testfakes::session().ready = true;
    modL10::openLanguageDatabaseAt(QStringLiteral(QUILLORY_BUILT_LANGUAGE_DATABASE), 1);
    const QImage french = thumbnail();
    // The language state is shared and is put back as soon as the picture is made, so it does not
    // reach later tests.
    modL10::releaseLanguageDatabase();
    modL10::clearStrings();
    testfakes::session().ready = false;
    EXPECT_EQ(french, words(QStringLiteral("Groupe d'objets")));
    // Without this check, two blank pictures would count as a match.
    EXPECT_NE(french, words(QStringLiteral("Object Group")));
}
