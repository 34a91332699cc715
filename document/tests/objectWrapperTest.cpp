/*
 * Checks how a clsObject wrapper keeps a concrete drawing object behind a type number, and how the
 * wrapper answers for text, geometry, printing, drawing and copying. Each test registers the
 * object kinds first, through registerClasses or a TestKinds value, and only then makes wrappers.
 * setObjectData chooses the concrete object inside an existing wrapper, while print settings and
 * combine mode are reached through the wrapper itself. Drawing is observed through the shared
 * drawLog list.
 */
#include "document/clsObject.h"
#include "document/clsObjectGroup.h"
#include "document/clsOpaqueObject.h"
#include "document/modCLShareObjectUpdateArea.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "testKinds.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(ObjectWrapper, NewWrapperIsAnUnnamedLineThatAlwaysPrints)
{
    modDocumentClasses::registerClasses();
    clsObject object;
    EXPECT_EQ(object.getObjectType(), 0);
    EXPECT_EQ(object.getObjectIdentifier(), "line");
    EXPECT_EQ(object.getObjectData()->getSaveTag(), "Line");
    EXPECT_TRUE(object.getObjectName().isEmpty());
    EXPECT_FALSE(object.isSelected());
    EXPECT_FALSE(object.isHightlighted());
    EXPECT_EQ(clsRegion::storedValueOf(object.getCombineMode()), 5);
    EXPECT_EQ(object.getPrintability().getPrintCriteria(), 0);
    // Print criterion 0 needs no record, so the answer is yes even with null for the records.
    EXPECT_TRUE(object.getPrintability().isObjectPrintable(nullptr));
}

TEST(ObjectWrapper, TypeNumbersMakeTheirKinds)
{
    modDocumentClasses::registerClasses();
    struct Case {
        int32_t type;
        // The type read back can differ from the one set: 5, 6 and 13 are all stored as 25, so
        // code that compares types has to expect 25 for a text field.
        int32_t stored;
        const char* identifier;
    };
    const Case cases[] = {
        {6, 25, "text field"},   {5, 25, "text field"}, {13, 25, "text field"}, {3, 3, "rectangle"},
        {9, 9, "database image"}, {11, 11, "objectgroup"}, {16, 16, "barcode2d"},
        // Numbers that name no kind are stored; the concrete object stays.
        {14, 14, "line"}, {24, 24, "line"}, {-1, -1, "line"}, {26, 26, "line"},
    };
    for (const Case& c : cases) {
        // With a fresh wrapper for each case, "line" in the last four rows is the object the
        // wrapper started with, not one left by the case before.
        clsObject object;
        object.setObjectData(c.type, nullptr);
        EXPECT_EQ(object.getObjectType(), c.stored) << c.type;
        EXPECT_EQ(object.getObjectIdentifier(), c.identifier) << c.type;
    }
}

TEST(ObjectWrapper, CombineModeZeroOrMissingIsCopy)
{
    modDocumentClasses::registerClasses();
    clsObject object;
    object.setCombineMode(clsRegion::combineModeOf(0));
    EXPECT_EQ(clsRegion::storedValueOf(object.getCombineMode()), 5);
    object.setCombineMode(clsRegion::combineModeOf(-3));
    EXPECT_EQ(clsRegion::storedValueOf(object.getCombineMode()), 5);
    object.setCombineMode(clsRegion::combineModeOf(9));
    EXPECT_EQ(clsRegion::storedValueOf(object.getCombineMode()), 9);

    clsObject read;
    // Reading replaces a stored 0 in the same way as the setter does. The object then writes 5, so
    // this text changes on a round trip.
    read.readObject(QStringLiteral("<Object><ObjectType>1</ObjectType>\r\n<CombineMode>0</CombineMode>\r\n</Object>"));
    EXPECT_EQ(clsRegion::storedValueOf(read.getCombineMode()), 5);
    EXPECT_TRUE(read.writeObject().contains("<CombineMode>5</CombineMode>"));
}

// A plain wrapper answers with a list holding itself when its type matches, and with an empty list
// otherwise. A group answers with its matching members and leaves itself out, so asking it for 11,
// its own number, gives nothing here. List positions start at 1.
TEST(ObjectWrapper, ObjectsOfTypeListTheWrapperOrAGroupsMembers)
{
    const TestKinds kinds;
    auto barcode = std::make_shared<clsObject>();
    barcode->setObjectData(infDesignObject::otBarcode, nullptr);
    ArrayListPtr own = barcode->getObjectsOfType(7);
    ASSERT_EQ(own->getNumberOfItems(), 1);
    EXPECT_EQ(own->getItem(1), barcode);
    EXPECT_EQ(barcode->getObjectsOfType(4)->getNumberOfItems(), 0);

    auto group = std::make_shared<clsObject>();
    group->setObjectData(infDesignObject::otObjectGroup, nullptr);
    auto* members = dynamic_cast<clsObjectGroup*>(group->getObjectData().get());
    ASSERT_NE(members, nullptr);
    members->addObject(barcode.get());
    // The group does not filter duplicates: the same wrapper added twice counts as two members.
    members->addObject(barcode.get());
    ArrayListPtr found = group->getObjectsOfType(7);
    ASSERT_EQ(found->getNumberOfItems(), 2);
    EXPECT_EQ(found->getItem(1), members->getObjectItem(1));
    EXPECT_EQ(found->getItem(2), members->getObjectItem(2));
    EXPECT_EQ(group->getObjectsOfType(11)->getNumberOfItems(), 0);
}

TEST(ObjectWrapper, LabelShapes)
{
    const TestKinds kinds;
    clsObject line;
    EXPECT_EQ(line.getLabelShapeType(), -1);
    EXPECT_EQ(line.getLabelRDW(), 100);

    clsObject outline;
    // The argument is not the object type: 0 makes type 1 here, while 2 makes type 2 further down.
    // An outline starts at the full 3500 by 2000 label, a cutout starts empty and with a different
    // combine mode.
    outline.initializeForOutline(0);
    EXPECT_EQ(outline.getObjectType(), 1);
    EXPECT_EQ(*outline.getBoundingBox(), clsBoundingBox(0, 0, 3500, 2000));
    EXPECT_EQ(clsRegion::storedValueOf(outline.getCombineMode()), 5);

    clsObject cutout;
    cutout.initializeForCutout(0);
    EXPECT_EQ(*cutout.getBoundingBox(), clsBoundingBox(0, 0, 0, 0));
    EXPECT_EQ(clsRegion::storedValueOf(cutout.getCombineMode()), 4);

    // A kind without geometry answers the label defaults.
    clsObject opaque;
    opaque.initializeForOutline(2);
    EXPECT_EQ(opaque.getObjectType(), 2);
    EXPECT_EQ(opaque.getLabelWidth(), 3500.0);
    EXPECT_EQ(opaque.getLabelHeight(), 2000.0);
    EXPECT_EQ(opaque.getLabelRDW(), 100);

    // Label positions round half to even.
    outline.setLabelXPos(12.5);
    outline.setLabelWidth(13.5);
    // Both inputs are ties: 12.5 goes down to 12 and 13.5 up to 14, where rounding halves up would
    // give 13 and 14.
    EXPECT_EQ(outline.getLabelXPos(), 12.0);
    EXPECT_EQ(outline.getLabelWidth(), 14.0);
}

TEST(ObjectWrapper, ConfineAndRepositionMoveOnlyObjectsWhollyOutside)
{
    const TestKinds kinds;
    const clsBoundingBox box(0, 0, 1001, 1001); // (0,0)-(1000,1000)
    struct Case {
        clsBoundingBox start;
        clsBoundingBox confined;
        clsBoundingBox repositioned;
    };
    // Confining moves an object just far enough to overlap the box by one unit. In the first row
    // the left edge goes from 1500 to 1000, the box's last column; in the second, -99 puts the
    // right edge at -99 + 100 - 1 = 0. Repositioning brings the outside coordinate to 0 instead.
    // The third row spans 900 to 1199, already overlaps, and stays.
    const Case cases[] = {
        {{1500, 200, 301, 201}, {1000, 200, 301, 201}, {0, 200, 301, 201}},
        {{-900, -900, 100, 100}, {-99, -99, 100, 100}, {0, 0, 100, 100}},
        {{900, 900, 300, 300}, {900, 900, 300, 300}, {900, 900, 300, 300}},
    };
    for (const Case& c : cases) {
        auto a = makeBox(c.start.getX(), c.start.getY(), c.start.getWidth(), c.start.getHeight());
        a->confineTo(&box);
        EXPECT_EQ(*a->getBoundingBox(), c.confined);
        auto b = makeBox(c.start.getX(), c.start.getY(), c.start.getWidth(), c.start.getHeight());
        b->repositionToViewArea(&box);
        EXPECT_EQ(*b->getBoundingBox(), c.repositioned);
    }
}

TEST(ObjectWrapper, PrintCriterionTwoLinksWithTheDatabase)
{
    const TestKinds kinds;
    auto box = makeBox(0, 0, 10, 10);
    EXPECT_FALSE(box->isLinkedWithDB(nullptr));
    box->getPrintability().setPrintCriteria(2);
    EXPECT_TRUE(box->isLinkedWithDB(nullptr));
}

TEST(ObjectWrapper, DrawTakesPartByViewAreaPanelAndPrintability)
{
    const TestKinds kinds;
    QImage image(200, 200, QImage::Format_RGB32);
    auto target = std::make_shared<clsDrawTarget>(&image);
    target->setScaleLeft(0);
    target->setScaleTop(0);
    target->setScaleWidth(2000);
    target->setScaleHeight(2000);

    struct Case {
        int32_t x;
        int32_t panel;
        bool inK;
        bool force;
        int32_t criterion;
        int32_t drawMode;
        bool drawn;
    };
    // The view spans 0 to 2000 both ways, so x = 100 is inside it. Panel 2 takes an object marked
    // for K and panel 1 an unmarked one; the force flag lets an unmarked object into panel 2 as
    // well. Criterion 1 stops the drawing in draw mode 1 but not in mode 0.
    const Case cases[] = {
        {100, 0, false, false, 0, 0, true},
        {5000, 0, false, false, 0, 0, false}, // outside the view
        {100, 2, false, false, 0, 0, false},  // colour object in the K pass
        {100, 2, false, true, 0, 0, true},    // forced to the panel
        {100, 2, true, false, 0, 0, true},
        {100, 1, true, false, 0, 0, false},
        {100, 1, false, false, 0, 0, true},
        {100, 0, true, false, 0, 0, true}, // no panel split: the flag plays no part
        {100, 0, false, false, 1, 0, true}, // criteria only count with record data
        {100, 0, false, false, 1, 1, false},
    };
    for (const Case& c : cases) {
        // The log is shared by all cases, so without this the count would include earlier draws.
        drawLog().clear();
        auto object = makeBox(c.x, 100, 100, 100);
        object->getPrintability().setPrintInKPanel(c.inK);
        object->getPrintability().setPrintCriteria(c.criterion);
        clsDrawContext context;
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
        context.getDrawAttributes().setPrintPanel(c.panel);
        context.getDrawAttributes().setForceToPanel(c.force);
        context.setDrawMode(clsDrawContext::drawModeOf(c.drawMode));
        object->draw(context);
        EXPECT_EQ(drawLog().size(), c.drawn ? 1 : 0) << c.x << " panel " << c.panel << " criterion " << c.criterion;
    }
}

TEST(ObjectWrapper, CopiesAreDeep)
{
    const TestKinds kinds;
    auto source = makeBox(10, 20, 30, 40, QStringLiteral("box1"));
    source->getPrintability().setPrintCriteria(2);
    source->setCombineMode(clsRegion::combineModeOf(4));
    clsObject copy;
    copy.assignObject(*source);
    // The source changes only after the copy is taken, so a part still shared by the two would
    // show in the copy's box or print criterion.
    source->move(100, 100);
    source->getPrintability().setPrintCriteria(0);
    EXPECT_EQ(*copy.getBoundingBox(), clsBoundingBox(10, 20, 30, 40));
    EXPECT_EQ(copy.getObjectName(), "box1");
    EXPECT_EQ(clsRegion::storedValueOf(copy.getCombineMode()), 4);
    EXPECT_EQ(copy.getPrintability().getPrintCriteria(), 2);
    EXPECT_NE(copy.getObjectData(), source->getObjectData());
}

TEST(ObjectWrapper, UpdateAreaOfAChangeJoinsBeforeAndAfter)
{
    const TestKinds kinds;
    auto before = makeBox(0, 0, 100, 100);
    auto after = makeBox(50, 50, 100, 100);
    auto far = makeBox(1000, 1000, 100, 100);
    // Boxes that overlap, 0 to 99 and 50 to 149, give one tile, while boxes far apart give one
    // each. If the object after the change has no geometry, the area has no tiles, even though the
    // one before has a box.
    EXPECT_EQ(modCLShare::getUpdateAreaForChange(before.get(), after.get(), false)->getNumberOfTiles(), 1);
    EXPECT_EQ(modCLShare::getUpdateAreaForChange(before.get(), far.get(), false)->getNumberOfTiles(), 2);
    clsObject opaque;
    opaque.setObjectData(infDesignObject::otImage, nullptr);
    EXPECT_EQ(modCLShare::getUpdateAreaForChange(before.get(), &opaque, false)->getNumberOfTiles(), 0);
}
