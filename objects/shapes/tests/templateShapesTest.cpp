// A label template's shapes as real rectangles and ellipses: the label's
// region and page picture, resizing that keeps what the shapes store, and
// damaged shape lists.
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "document/modDocumentClasses.h"
#include "objects/shapes/clsRectangle.h"
#include "objects/shapes/tests/shapeTestSupport.h"
#include "platform/runtime/rtError.h"
#include "texts/clsRecordingMessageBox.h"

#include <gtest/gtest.h>

namespace {

// A 3000 by 2000 mil card with rounded corners, a colour and a print
// criterion of its own, and an oval hole cut out of its middle.
QString shapesBlock(const QString& count = QStringLiteral("2"), const QString& holeMode = QStringLiteral("<CombineMode>4</CombineMode>\r\n"))
{
    // The count and the hole's combine mode are the two variable parts, so a test can damage
    // either one alone. The default count of 2 matches the two items in the list. The card's block
    // has no DrawProperties, though a rectangle writes them itself.
    return QStringLiteral(
               "<CollObj><NamedList><CurrentItemIndex>1</CurrentItemIndex>\r\n"
               "<BaseName>item</BaseName>\r\n<ArrayList><NumberOfItems>%1</NumberOfItems>\r\n"
               "<Item>\r\n<TypeName>clsObject</TypeName>\r\n<Object><ObjectType>1</ObjectType>\r\n"
               "<ObjectName>card</ObjectName>\r\n<CombineMode>5</CombineMode>\r\n"
               "<Rectangle><BoundingBox><X>0</X>\r\n<Y>0</Y>\r\n<Width>3000</Width>\r\n<Height>2000</Height>\r\n"
               "</BoundingBox>\r\n<FillProperties><FillColor>255</FillColor>\r\n</FillProperties>\r\n"
               "<RDW>125</RDW>\r\n<RDH>125</RDH>\r\n</Rectangle>\r\n"
               "<Printability><PrintCriteria>2</PrintCriteria>\r\n</Printability>\r\n</Object>\r\n\r\n</Item>\r\n"
               "<Item>\r\n<TypeName>clsObject</TypeName>\r\n<Object><ObjectType>2</ObjectType>\r\n"
               "<ObjectName>hole</ObjectName>\r\n%2"
               "<Ellipse><BoundingBox><X>1000</X>\r\n<Y>500</Y>\r\n<Width>1000</Width>\r\n<Height>1000</Height>\r\n"
               "</BoundingBox>\r\n</Ellipse>\r\n</Object>\r\n\r\n</Item>\r\n"
               "</ArrayList>\r\n\r\n</NamedList>\r\n</CollObj>")
        .arg(count, holeMode);
}

// One label fills the page: 3000 by 2000 with no margins, one row and one column. Label positions
// and page positions are therefore the same numbers in these tests.
QString templateBlock(const QString& shapes)
{
    return QStringLiteral("<TemplateInfo>%1\r\n\r\n<ProductName>Holed card</ProductName>\r\n"
                          "<PageWidth>3000</PageWidth>\r\n<PageHeight>2000</PageHeight>\r\n<LeftMargin>0</LeftMargin>\r\n"
                          "<TopMargin>0</TopMargin>\r\n<Rows>1</Rows>\r\n<Columns>1</Columns>\r\n"
                          "<RowSeparation>0</RowSeparation>\r\n<ColumnSeparation>0</ColumnSeparation>\r\n"
                          "<PageOrientation>1</PageOrientation>\r\n<PageType>0</PageType>\r\n</TemplateInfo>\r\n")
        .arg(shapes);
}

struct TemplateShapes : ::testing::Test {
    void SetUp() override
    {
        // The wrappers' class, as the programs register it at start-up.
        modDocumentClasses::registerClasses();
        // The recorder is shared by the tests, so messages left by an earlier one would upset the
        // checks on shown().
        modMessageBox::recorder().clear();
        rt::clearError();
    }
    void TearDown() override { modMessageBox::recorder().clear(); }
    // Gives the messages recorded since the last clear, so counts add up within one test.
    static const std::vector<clsRecordingMessageBox::Shown>& shown() { return modMessageBox::recorder().shown(); }
};

TEST_F(TemplateShapes, TheHoleIsCutOutOfTheLabelRegionAndItsPagePicture)
{
    clsTemplateInfo info;
    info.readObject(templateBlock(shapesBlock()));
    ASSERT_EQ(info.getClipObjects()->getNumberOfObjects(), 2);
    // Equality here needs the shapes' text kept as it was read: a card written anew from its
    // rectangle would gain the DrawProperties that the block leaves out.
    EXPECT_EQ(info.writeObject(), templateBlock(shapesBlock()));

    const clsRegion mils = info.getClipWin32Region();
    ASSERT_TRUE(mils.isValid());
    EXPECT_TRUE(mils.containsPixel(500, 1000));
    // The hole is centred on (1500, 1000) with radii of 500. This point is 450 off in both
    // directions, and 0.81 + 0.81 is more than 1, so it lies outside the oval though inside its
    // box.
    EXPECT_TRUE(mils.containsPixel(1050, 550)); // inside the hole's box, outside the oval
    EXPECT_FALSE(mils.containsPixel(1500, 1000));
    EXPECT_FALSE(mils.containsPixel(3100, 1000));
    EXPECT_FALSE(mils.containsPixel(5, 5)); // the rounded corner

    // On a card of 10 mils a pixel.
    shapeTest::Card card;
    // The same points as in mils, divided by 10: (500, 1000) becomes (50, 100), and the hole's
    // middle (1500, 1000) becomes (150, 100).
    const clsRegion pixels = info.getClipWin32RegionInPixels(card.target.get());
    ASSERT_TRUE(pixels.isValid());
    EXPECT_TRUE(pixels.containsPixel(50, 100));
    EXPECT_FALSE(pixels.containsPixel(150, 100));

    // The page picture fills the label but not its hole.
    const PicturePtr preview = info.generatePagePreview(true, 1, 1, true, false, 0, 0);
    ASSERT_TRUE(preview);
    const QImage& image = preview->image();
    // Takes the picture as 3200 by 2200 mils across, 200 more than the page each way, and scales
    // by its real pixel size, so the check doesn't depend on the preview's resolution.
    const auto pixelAt = [&](double xMils, double yMils) {
        return image.pixel(static_cast<int>(xMils * image.width() / 3200.0),
                           static_cast<int>(yMils * image.height() / 2200.0));
    };
    EXPECT_EQ(pixelAt(400, 1000), qRgb(255, 255, 128));
    EXPECT_EQ(pixelAt(1500, 650), qRgb(255, 255, 255));
}

TEST_F(TemplateShapes, OutlinesAreDrawnWithoutChangingTheShapes)
{
    clsPageSettings page;
    std::shared_ptr<clsTemplateInfo> info = std::make_shared<clsTemplateInfo>();
    info->readObject(templateBlock(shapesBlock()));
    page.setTemplateInfo(info);
    // Taken before anything is drawn and compared after all three drawings, so a drawing that
    // altered a shape, even for a moment without restoring it, would show in the text.
    const QString before = page.writeObject();

    // Each drawing gets a card of its own: done() ends painting on the card, and lines left from
    // one drawing would spoil the checks on the next.
    shapeTest::Card frame;
    EXPECT_TRUE(page.drawDocumentOutline(frame.target.get(), 0, shapeTest::kRed));
    const QImage& framed = frame.done();
    // The frame runs along the card's edge and the hole's, and nowhere else.
    EXPECT_EQ(gdi::fromQRgb(framed.pixel(150, 0)), shapeTest::kRed);
    EXPECT_EQ(gdi::fromQRgb(framed.pixel(150, 100)), shapeTest::kWhite);
    EXPECT_EQ(gdi::fromQRgb(framed.pixel(50, 100)), shapeTest::kWhite);
    bool holeFramed = false;
    // The hole's left edge is at 1000 mils, pixel 100, on the row through its middle. A few pixels
    // either side are accepted, as the frame need not fall exactly on the edge.
    for (int x = 96; x <= 102; ++x)
        holeFramed = holeFramed || gdi::fromQRgb(framed.pixel(x, 100)) == shapeTest::kRed;
    EXPECT_TRUE(holeFramed);

    shapeTest::Card cutouts;
    EXPECT_TRUE(page.drawCutoutsOutline(cutouts.context, 0, shapeTest::kBlue));
    const QImage& drawn = cutouts.done();
    // Unfilled: the middle of the card stays white, the oval's top is drawn.
    EXPECT_EQ(gdi::fromQRgb(drawn.pixel(50, 100)), shapeTest::kWhite);
    bool ovalDrawn = false;
    // The oval's top is at 500 mils, pixel 50, in the column through its middle at 1500 mils.
    for (int y = 48; y <= 52; ++y)
        ovalDrawn = ovalDrawn || gdi::fromQRgb(drawn.pixel(150, y)) == shapeTest::kBlue;
    EXPECT_TRUE(ovalDrawn);

    shapeTest::Card label;
    EXPECT_TRUE(page.drawLabelOutline(label.context, 0, shapeTest::kBlue));
    bool oval = false;
    const QImage& alone = label.done();
    for (int y = 48; y <= 52; ++y)
        oval = oval || gdi::fromQRgb(alone.pixel(150, y)) == shapeTest::kBlue;
    // Unlike drawCutoutsOutline, the label's outline leaves the hole out, so the same pixels must
    // hold no blue.
    EXPECT_FALSE(oval);
    EXPECT_EQ(page.writeObject(), before);
}

TEST_F(TemplateShapes, ResizingTheLabelKeepsEveryItemOfItsShapes)
{
    clsPageSettings page;
    std::shared_ptr<clsTemplateInfo> info = std::make_shared<clsTemplateInfo>();
    info->readObject(templateBlock(shapesBlock()));
    page.setTemplateInfo(info);
    page.setDocumentDimensions(3375, 2125);

    // Checks a second page read from the first one's text, so what counts is what the resized
    // shapes store, not what they hold in memory.
    clsPageSettings back;
    back.readObject(page.writeObject());
    EXPECT_EQ(back.getDocumentWidth(), 3375);
    EXPECT_EQ(back.getDocumentHeight(), 2125);
    const CollObjPtr shapes = back.getTemplateInfo()->getClipObjects();
    ASSERT_EQ(shapes->getNumberOfObjects(), 2);
    // Items count from 1, and the order must hold: the card first, then the hole that is cut from
    // it.
    const ObjectPtr card = shapes->getObjectItem(1);
    EXPECT_EQ(card->getObjectName(), QStringLiteral("card"));
    EXPECT_EQ(card->getLabelRDW(), 125);
    EXPECT_EQ(card->getProperty(infDesignObject::pidFillColor).toInt(), 255);
    EXPECT_EQ(card->getPrintability().getPrintCriteria(), 2);
    const ObjectPtr hole = shapes->getObjectItem(2);
    EXPECT_EQ(hole->getObjectName(), QStringLiteral("hole"));
    EXPECT_EQ(hole->getLabelShapeType(), 2);
    EXPECT_EQ(clsRegion::storedValueOf(hole->getCombineMode()), 4);
    // Only the label grows; the hole stays at 1000 and is not scaled or centred again.
    EXPECT_EQ(hole->getLabelXPos(), 1000);
    EXPECT_FALSE(back.getClipWin32Region().containsPixel(1500, 1000));
    // This point lies beyond the old 3000 by 2000 card but within 3375 by 2125, so the region must
    // follow the new size.
    EXPECT_TRUE(back.getClipWin32Region().containsPixel(3300, 2050));
    EXPECT_TRUE(shown().empty());
}

TEST_F(TemplateShapes, DamagedShapeListsKeepWhatReads)
{
    // A missing combine mode reads as the wrapper's default, copy.
    clsTemplateInfo noMode;
    noMode.readObject(templateBlock(shapesBlock(QStringLiteral("2"), QString())));
    ASSERT_EQ(noMode.getClipObjects()->getNumberOfObjects(), 2);
    EXPECT_EQ(clsRegion::storedValueOf(noMode.getClipObjects()->getObjectItem(2)->getCombineMode()), 5);
    // Has to be empty here for the count of one message further down to belong to the wrong item
    // count alone.
    EXPECT_TRUE(shown().empty());

    // A count that disagrees keeps both shapes, says so once, and the
    // block is written back as it was.
    const QString wrong = templateBlock(shapesBlock(QStringLiteral("3")));
    clsTemplateInfo counted;
    counted.readObject(wrong);
    EXPECT_EQ(counted.getClipObjects()->getNumberOfObjects(), 2);
    EXPECT_EQ(shown().size(), 1u);
    // The hole is still cut, so the second shape was kept as a working shape and not merely
    // counted.
    EXPECT_FALSE(counted.getClipWin32Region().containsPixel(1500, 1000));
    EXPECT_EQ(counted.writeObject(), wrong);
}

TEST_F(TemplateShapes, ReleaseFiveShapesKeepTheirOrderAndCorners)
{
    clsPageSettings page;
    // Sizes are in pixels at 300 to the inch, and COORDI holds height, width, left, top. The
    // outline, 600|900|150|300, becomes 3000 by 2000 mils at (500, 1000); the hole becomes 500 by
    // 500 at (1500, 1500).
    page.readObject(QStringLiteral(
        "<#PSDPI#>300<##PSDPI##><#PSDW#>900<##PSDW##><#PSDH#>600<##PSDH##><NumberOfShapes>2</NumberOfShapes>"
        "<ClipShape><#COORDI#>600|900|150|300<##COORDI##><ShapeType>0</ShapeType><Roundness>10</Roundness>"
        "<CombineMode>5</CombineMode></ClipShape>"
        "<ClipShape><#COORDI#>150|150|450|450<##COORDI##><ShapeType>2</ShapeType><CombineMode>4</CombineMode></ClipShape>"));
    const CollObjPtr shapes = page.getTemplateInfo()->getClipObjects();
    ASSERT_EQ(shapes->getNumberOfObjects(), 2);
    const ObjectPtr outline = shapes->getObjectItem(1);
    // Roundness 10 is taken of the shorter side, 2000 mils, which gives corners of 200 both ways.
    EXPECT_EQ(std::tuple(outline->getLabelShapeType(), outline->getLabelRDW(), outline->getLabelRDH()),
              std::tuple(0, 200, 200));
    EXPECT_EQ(shapes->getObjectItem(2)->getLabelShapeType(), 2);
    // The middle of the hole, 1500 plus half of 500 each way. The next point lies inside the
    // outline and clear of the hole.
    EXPECT_FALSE(page.getClipWin32Region().containsPixel(1750, 1750));
    EXPECT_TRUE(page.getClipWin32Region().containsPixel(700, 1200));
}

} // namespace
