// The shape blocks: written and read back byte for byte, older layouts,
// and documents that held the kinds as opaque blocks.
#include "core/taggedtext/modBufferIO.h"
#include "document/clsObject.h"
#include "document/clsOpaqueObject.h"
#include "document/modObjectKinds.h"
#include "objects/modObjectsRegistration.h"
#include "objects/shapes/clsEllipse.h"
#include "objects/shapes/clsLine.h"
#include "objects/shapes/clsRectangle.h"

#include <gtest/gtest.h>

namespace {

// Gives the round trip unequal corner sizes, 150 and 90, a nested gradient colour and a fractional
// width of 12.5. A reader that swaps the corners, skips the gradient or cuts the fraction then
// changes the text written the second time.
std::shared_ptr<clsRectangle> sampleRectangle()
{
    auto r = std::make_shared<clsRectangle>();
    r->reshape(120, 340, 1500, 700);
    r->setRDW(150);
    r->setRDH(90);
    r->getFillProperties().setFillStyle(1);
    r->getFillProperties().setfillPattern(4);
    r->getFillProperties().getGradientProperties().setStartColor(0x112233);
    r->getDrawProperties().setDrawWidth(12.5);
    r->getDrawProperties().setDrawPattern(2);
    return r;
}

// The start and end angles differ, and 33.3 has to keep its decimal. BlocksHaveTheStoredLayout
// expects these arc and radius numbers in the text, so a change here needs one there.
std::shared_ptr<clsEllipse> sampleEllipse()
{
    auto e = std::make_shared<clsEllipse>();
    e->reshape(10, 20, 2001, 1001);
    e->setArcStartAngle(30);
    e->setArcEndAngle(300);
    e->setArcDirection(1);
    e->setInnerRadiusPercentage(33.3);
    e->getFillProperties().setFillColor(0x00FF00);
    return e;
}

// Runs from (1000, 0) to (-20, 500): X2 lies left of X1 and below zero, so ends that were sorted
// or clamped on the way would come back different. BlocksHaveTheStoredLayout expects the same four
// numbers.
std::shared_ptr<clsLine> sampleLine()
{
    auto l = std::make_shared<clsLine>();
    l->setX1(1000);
    l->setY1(0);
    l->setX2(-20);
    l->setY2(500);
    l->getDrawProperties().setDrawWidth(3.0);
    return l;
}

} // namespace

// Compares two texts, not the fields: the sample is written, a new object reads that text, and
// what the new object writes must equal it.
TEST(ShapePersistence, EveryKindWritesWhatItReadsByteForByte)
{
    // The last pair is a rectangle with nothing set, so the defaults make the round trip too,
    // under the older type number.
    const std::vector<std::pair<DesignObjectPtr, int32_t>> samples = {
        {sampleRectangle(), infDesignObject::otRectangle},
        {sampleEllipse(), infDesignObject::otEllipse},
        {sampleLine(), infDesignObject::otLine},
        {std::make_shared<clsRectangle>(), infDesignObject::otOldRectangle},
    };
    for (const auto& [object, type] : samples) {
        SCOPED_TRACE(object->className().toStdString());
        const QString text = object->writeObject();
        // The copy is made from the type number alone. The name check below then stops the test
        // before a block is read by an object of another class; otOldRectangle must also give a
        // clsRectangle.
        const DesignObjectPtr copy = modObjectKinds::createObject(type);
        ASSERT_EQ(copy->className(), object->className());
        ASSERT_TRUE(copy->readObject(text));
        EXPECT_EQ(copy->writeObject(), text);
    }
}

// Pins the order of the elements and the line breaks between them, which the round trip can't do,
// since it would accept any layout that reads back.
TEST(ShapePersistence, BlocksHaveTheStoredLayout)
{
    clsRectangle r;
    r.reshape(1, 2, 3, 4);
    const QString text = r.writeObject();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<Rectangle><BoundingBox>")));
    EXPECT_TRUE(text.contains(QStringLiteral("</BoundingBox>\r\n\r\n<FillProperties>")));
    EXPECT_TRUE(text.contains(QStringLiteral("</DrawProperties>\r\n\r\n<RDW>0</RDW>\r\n<RDH>0</RDH>\r\n</Rectangle>")));
    // Roundness is an input only: OlderLayoutsAndRoundness shows it read into RDW and RDH, and
    // those two are what gets written.
    EXPECT_FALSE(text.contains(QStringLiteral("Roundness")));

    const QString line = sampleLine()->writeObject();
    EXPECT_TRUE(line.startsWith(QStringLiteral("<Line><X1>1000</X1>\r\n<Y1>0</Y1>\r\n<X2>-20</X2>\r\n<Y2>500</Y2>")));
    // A line stores its two ends and no box, so X2 may be smaller than X1.
    EXPECT_FALSE(line.contains(QStringLiteral("BoundingBox")));
    EXPECT_TRUE(sampleEllipse()->writeObject().contains(
        QStringLiteral("<ArcDirection>1</ArcDirection>\r\n<ArcStartAngle>30</ArcStartAngle>\r\n"
                       "<ArcEndAngle>300</ArcEndAngle>\r\n<InnerRadiusPercentage>33.3</InnerRadiusPercentage>")));
}

TEST(ShapePersistence, OlderLayoutsAndRoundness)
{
    // One text to read, with the position, size and corners expected from it.
    struct Case {
        const char* name;
        QString text;
        int32_t x, y, w, h, rdw, rdh;
    };
    const QString box = QStringLiteral("<BoundingBox><X>0</X><Y>0</Y><Width>400</Width><Height>200</Height></BoundingBox>");
    // The COORDI numbers stand as height, width, left, top: 200|400|100|50 gives x 100, y 50, 400
    // wide and 200 high. Roundness is a percentage of the shorter side and wins over stored
    // corners: 50 on 400 by 200 gives 100, not 7 and 9. An empty element leaves 7 and 9 alone. For
    // 12.5 on a side of 100 the result is 12, as a half goes to the even number.
    const Case cases[] = {
        {"old COORDI", QStringLiteral("<#COORDI#>200|400|100|50<##COORDI##>"), 100, 50, 400, 200, 0, 0},
        {"roundness 50", "<Rectangle>" + box + "<RDW>7</RDW><RDH>9</RDH><Roundness>50</Roundness></Rectangle>", 0, 0,
         400, 200, 100, 100},
        {"empty roundness", "<Rectangle>" + box + "<RDW>7</RDW><RDH>9</RDH><Roundness></Roundness></Rectangle>", 0, 0,
         400, 200, 7, 9},
        {"no corners", "<Rectangle>" + box + "</Rectangle>", 0, 0, 400, 200, 0, 0},
        {"roundness 12.5 rounds to even",
         QStringLiteral("<Rectangle><BoundingBox><X>0</X><Y>0</Y><Width>100</Width><Height>100</Height>"
                        "</BoundingBox><Roundness>12.5</Roundness></Rectangle>"),
         0, 0, 100, 100, 12, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsRectangle r;
        r.readObject(c.text);
        EXPECT_EQ(r.getLeft(), c.x);
        EXPECT_EQ(r.getTop(), c.y);
        EXPECT_EQ(r.getWidth(), c.w);
        EXPECT_EQ(r.getHeight(), c.h);
        EXPECT_EQ(r.getRDW(), c.rdw);
        EXPECT_EQ(r.getRDH(), c.rdh);
    }

    clsLine line;
    // A line's COORDI has an order of its own, X1, X2, Y1, Y2, so both X values come before the
    // first Y.
    line.readObject(QStringLiteral("<#COORDI#>100|900|50|450<##COORDI##>"));
    EXPECT_EQ(line.getX1(), 100);
    EXPECT_EQ(line.getX2(), 900);
    EXPECT_EQ(line.getY1(), 50);
    EXPECT_EQ(line.getY2(), 450);

    clsEllipse e;
    // The ellipse uses the rectangle's order: height 1000, width 2000, left 100, top 200. The old
    // layout has no arc, and the end angle is then 0.
    e.readObject(QStringLiteral("<#COORDI#>1000|2000|100|200<##COORDI##>"));
    EXPECT_EQ(e.getBoundingBox()->getX(), 100);
    EXPECT_EQ(e.getBoundingBox()->getY(), 200);
    EXPECT_EQ(e.getWidth(), 2000);
    EXPECT_EQ(e.getHeight(), 1000);
    EXPECT_TRUE(e.isEllipse());
    EXPECT_EQ(e.getArcEndAngle(), 0);
}

// A document saved while the kinds were opaque reads them as real objects
// and writes the very same text.
TEST(ShapePersistence, OpaqueBlocksNowLoadAsObjectsAndWriteTheSameText)
{
    const QString stored[] = {
        QStringLiteral("<Rectangle><BoundingBox><X>10</X>\r\n<Y>20</Y>\r\n<Width>300</Width>\r\n<Height>200</Height>\r\n"
                       "</BoundingBox>\r\n\r\n<FillProperties><FillColor>255</FillColor>\r\n<FillPattern>6</FillPattern>\r\n"
                       "<FillStyle>0</FillStyle>\r\n<GradientProperties><StartColor>0</StartColor>\r\n"
                       "<EndColor>16777215</EndColor>\r\n<GradientStyle>4</GradientStyle>\r\n</GradientProperties>\r\n"
                       "\r\n</FillProperties>\r\n\r\n<DrawProperties><DrawPattern>0</DrawPattern>\r\n"
                       "<DrawColor>0</DrawColor>\r\n<DrawWidth>1.5</DrawWidth>\r\n</DrawProperties>\r\n\r\n"
                       "<RDW>40</RDW>\r\n<RDH>40</RDH>\r\n</Rectangle>\r\n"),
    };
    for (const QString& block : stored) {
        // The block sits between the wrapper's own elements, and ObjectType 1 decides which class
        // reads it.
        const QString wrapper = QStringLiteral("<Object><ObjectType>1</ObjectType>\r\n<ObjectName>Box</ObjectName>\r\n"
                                               "<CombineMode>5</CombineMode>\r\n") +
                                block + QStringLiteral("<Printability></Printability>\r\n\r\n</Object>\r\n");
        clsObject object;
        ASSERT_TRUE(object.readObject(wrapper));
        ASSERT_EQ(object.getObjectData()->className(), QStringLiteral("clsRectangle"));
        // The block ends in CR LF after its closing tag, so the object's text must include that
        // line break to match.
        EXPECT_EQ(object.getObjectData()->writeObject(), block);
        EXPECT_EQ(object.getBoundingBox()->getWidth(), 300);

        clsOpaqueObject opaque(*modObjectKinds::findKind(1));
        opaque.readObject(block);
        EXPECT_EQ(opaque.writeObject(), object.getObjectData()->writeObject());
    }
}
