/*
 * Checks how page settings and the label template inside them are built, written and read back,
 * and then the size and content of snapshots and page previews. Settings are read from the current
 * tagged block and from two older text layouts, whose units are converted on the way in. Paper
 * sizes and catalogue templates come from fake services, so a test replaces their callbacks before
 * the call that consults them.
 */
#include "core/container/clsCompressedString.h"
#include "document/clsPageSettings.h"
#include "testsupport/fakeDocumentServices.h"
#include "document/modDocumentHooks.h"
#include "document/modSnapshot.h"

#include "document/clsTemplateInfo.h"
#include "document/tests/testKinds.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The fakes are reinstalled before and after each test because some tests replace their callbacks,
// and a replaced one could otherwise answer in a later test. The kinds member is built before
// SetUp runs and lasts until after TearDown.
class PageSettings : public ::testing::Test {
protected:
    TestKinds kinds;
    void SetUp() override { testfakes::installDocumentFakes(); }
    void TearDown() override { testfakes::installDocumentFakes(); }
};

TEST_F(PageSettings, NewSettingsDescribeOneDefaultLabel)
{
    clsPageSettings p;
    EXPECT_EQ(p.getDocumentGroup(), QStringLiteral("ID Cards"));
    EXPECT_EQ(p.getDocumentWidth(), 3500);
    EXPECT_EQ(p.getDocumentHeight(), 2000);
    EXPECT_EQ(p.getPageWidth(), 8500);
    EXPECT_EQ(p.getLabelsPerPage(), 1);
    const auto box = p.getBoundingBox();
    EXPECT_EQ(std::tuple(box->getX(), box->getY(), box->getWidth(), box->getHeight()), std::tuple(0, 0, 3500, 2000));

    // A new document's settings written and read back.
    p.setDocumentDimensions(2124.5, 2125.5);
    clsPageSettings back;
    // Both dimensions are ties and go to the even neighbour: 2124.5 to 2124 and 2125.5 to 2126.
    // The last check writes the copy again, so a written value that reading dropped would show as
    // a difference.
    back.readObject(p.writeObject());
    EXPECT_EQ(back.getDocumentWidth(), 2124);
    EXPECT_EQ(back.getDocumentHeight(), 2126);
    EXPECT_EQ(back.getTemplateInfo()->getProductName(), QStringLiteral("CR80 - Credit Card Size"));
    EXPECT_EQ(back.writeObject(), p.writeObject());

    p.getTemplateInfo()->setRows(10);
    p.getTemplateInfo()->setColumns(3);
    EXPECT_EQ(p.getLabelsPerPage(), 30);
}

TEST_F(PageSettings, CurrentBlockWithoutGroupReadsAnEmptyGroup)
{
    clsPageSettings p;
    p.readObject(QStringLiteral("<PageSettings><TemplateInfo><Rows>2</Rows></TemplateInfo></PageSettings>"));
    // Reading clears a group the block leaves out, instead of keeping the "ID Cards" that new
    // settings start with.
    EXPECT_TRUE(p.getDocumentGroup().isEmpty());
    EXPECT_EQ(p.getTemplateInfo()->getRows(), 2);
    // The block had no shapes: the template keeps its outline.
    EXPECT_EQ(p.getDocumentWidth(), 3500);
}

TEST_F(PageSettings, ReleaseFiveLayout)
{
    // Only paper 1 is known here. For another number the callback returns false without setting a
    // size, and the unknown paper case then expects a page of 0 by 0.
    testfakes::documentFakes().papers->size = [](int32_t paper, double& w, double& h) {
        if (paper != 1)
            return false;
        w = 8500;
        h = 11000;
        return true;
    };
    struct Case {
        const char* what;
        QString text;
        double width, height, pageWidth, pageHeight;
        const char* group;
    };
    // The four coordinates are dots in the order height, width, left, top. At 300 dots per inch
    // they become 600 / 300 * 1000 = 2000, then 3000, 500 and 1000, the values checked on the
    // outline object below.
    const QString shape = QStringLiteral("<NumberOfShapes>1</NumberOfShapes><ClipShape><#COORDI#>600|900|150|300<##COORDI##>"
                                         "<ShapeType>0</ShapeType><Roundness>10</Roundness><CombineMode>5</CombineMode></ClipShape>");
    // Document sizes in dots are divided by the resolution and multiplied by 1000, so 600 at 300
    // dpi gives 2000; where none is stated, 3500 by 2000 stays. Orientation 2 swaps the sides of
    // the paper, and an envelope uses its own size as the page. Without a type key the group is
    // the same as for type 0.
    const Case cases[] = {
        {"lower-case width key", QStringLiteral("<#PSDPI#>300<##PSDPI##><#psdw#>600<##psdw##><#PSDH#>600<##PSDH##><#PSDTYP#>7<##PSDTYP##>"
                                                "<#PSPSZ#>1<##PSPSZ##>"),
         2000, 2000, 8500, 11000, "Label"},
        {"landscape paper", QStringLiteral("<#PSPO#>2<##PSPO##><#PSPSZ#>1<##PSPSZ##><#PSDTYP#>0<##PSDTYP##>"),
         3500, 2000, 11000, 8500, "Business Card"},
        {"envelope is its page", QStringLiteral("<#PSDPI#>100<##PSDPI##><#PSDW#>400<##PSDW##><#PSDH#>900<##PSDH##>"
                                                "<#PSDTYP#>1<##PSDTYP##>"),
         4000, 9000, 4000, 9000, "Envelope"},
        {"unknown paper", QStringLiteral("<#PSPSZ#>99<##PSPSZ##>"), 3500, 2000, 0, 0, "Business Card"},
        {"shape at 300 dpi", QStringLiteral("<#PSDPI#>300<##PSDPI##><#PSDW#>900<##PSDW##><#PSDH#>600<##PSDH##>") + shape, 3000, 2000, 0, 0, "Business Card"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clsPageSettings p;
        p.readObject(c.text);
        EXPECT_EQ(p.getDocumentWidth(), c.width);
        EXPECT_EQ(p.getDocumentHeight(), c.height);
        EXPECT_EQ(p.getPageWidth(), c.pageWidth);
        EXPECT_EQ(p.getPageHeight(), c.pageHeight);
        EXPECT_EQ(p.getDocumentGroup(), QString::fromLatin1(c.group));
    }

    clsPageSettings p;
    p.readObject(QStringLiteral("<#PSDPI#>300<##PSDPI##><#PSDW#>900<##PSDW##><#PSDH#>600<##PSDH##>") + shape);
    const ObjectPtr o = p.getTemplateInfo()->getOutlineObject();
    ASSERT_TRUE(o);
    EXPECT_EQ(std::tuple(o->getLabelXPos(), o->getLabelYpos(), o->getLabelWidth(), o->getLabelHeight()),
              std::tuple(500.0, 1000.0, 3000.0, 2000.0));
    EXPECT_EQ(clsRegion::storedValueOf(o->getCombineMode()), 5);

    // A stated count that disagrees with the shapes leaves the default outline.
    clsPageSettings wrong;
    wrong.readObject(QStringLiteral("<#PSDPI#>300<##PSDPI##><NumberOfShapes>2</NumberOfShapes>") + shape.mid(35));
    EXPECT_EQ(wrong.getTemplateInfo()->getClipObjects()->getNumberOfObjects(), 1);
    EXPECT_EQ(clsRegion::storedValueOf(wrong.getTemplateInfo()->getOutlineObject()->getCombineMode()), 5);
}

TEST_F(PageSettings, OldestLayoutSizes)
{
    struct Case {
        const char* size;
        double width, height;
    };
    // The size text gives height, then width, then a unit. Unit 0 is already in thousandths of an
    // inch, 1 is inches and 3 is millimetres: 50.8 / 25.4 * 1000 = 2000. The tolerance of 0.5
    // leaves room for fractions from that conversion.
    for (const Case& c : {Case{"2000|3500|0|1000", 3500, 2000}, {"2|3.5|1|0", 3500, 2000}, {"50.8|88.9|3|0", 3500, 2000}}) {
        clsPageSettings p;
        p.readOldDOCSettings(QStringLiteral("<#DOCSIZE#>%1<##DOCSIZE##><#DOCType#>1<##DOCType##>").arg(QLatin1String(c.size)));
        EXPECT_NEAR(p.getDocumentWidth(), c.width, 0.5) << c.size;
        EXPECT_NEAR(p.getDocumentHeight(), c.height, 0.5) << c.size;
        EXPECT_EQ(p.getDocumentGroup(), QStringLiteral("Envelope"));
    }
}

TEST_F(PageSettings, ResetDefaultsTakesTheCatalogueTemplate)
{
    clsPageSettings p;
    p.getTemplateInfo()->setRows(4);
    p.resetDefaults();
    EXPECT_EQ(p.getTemplateInfo()->getRows(), 4);
    testfakes::documentFakes().catalogue->present = [](const QString& name) {
        return name == QStringLiteral("CR80 - Credit Card Size");
    };
    // This answers with 6 rows whatever the name, so it is the presence check above that keeps the
    // unknown product's 2 rows from being replaced at the end.
    testfakes::documentFakes().catalogue->labelData = [](const QString&) {
        auto t = std::make_shared<clsTemplateInfo>();
        t->setRows(6);
        return t;
    };
    p.resetDefaults();
    EXPECT_EQ(p.getTemplateInfo()->getRows(), 6);
    p.getTemplateInfo()->setProductName(QStringLiteral("Unknown stock"));
    p.getTemplateInfo()->setRows(2);
    p.resetDefaults();
    EXPECT_EQ(p.getTemplateInfo()->getRows(), 2);
}

TEST(Snapshot, SizeIsAQuarterOfTheLabelRoundedHalfToEven)
{
    EXPECT_EQ(modSnapshot::getSnapshotSize(3375, 2125), QSize(844, 531));
    EXPECT_EQ(modSnapshot::getSnapshotSize(3500, 2002), QSize(875, 500));
    EXPECT_FALSE(modSnapshot::getSnapshotFromFile(QStringLiteral("/nonexistent/badge.kvq")));
}

} // namespace

namespace {

TEST(TemplateFile, ItsSnapshotIsThePagePreviewAndOtherFilesGiveNone)
{
    TestKinds kinds;
    QTemporaryDir dir;
    clsTemplateInfo info;
    info.setPageWidth(4000);
    info.setPageHeight(5000);
    info.setRows(2);
    info.setTopMargin(200);
    info.setRowSeparation(300);
    const QString kvr = dir.filePath(QStringLiteral("stock.kvr"));
    clsCompressedString container;
    container.setUncompressedString(info.writeObject());
    ASSERT_TRUE(container.writeToFile(kvr));

    clsTemplateInfo read;
    ASSERT_TRUE(read.readFromFile(kvr));
    EXPECT_EQ(read.getRows(), 2);
    EXPECT_EQ(read.writeObject(), info.writeObject());

    const auto preview = modSnapshot::getSnapshotFromTemplateFile(kvr);
    ASSERT_TRUE(preview);
    // An eighth of the page and its 200-mil border (525 by 650 mils), at the
    // screen's 96 pixels per inch.
    EXPECT_EQ(preview->size(), QSize(50, 62));
    // The label shapes are drawn in their cells: with label 1 highlighted,
    // its middle takes the highlight colour and label 2's stays white.
    const PicturePtr numbered = read.generatePagePreview(true, 1, 1, true, false, 0, 0);
    ASSERT_TRUE(numbered);
    const QImage& image = numbered->image();
    // Turns a place in mils into a pixel by proportion: the full image stands for the 4000 by 5000
    // page plus 200 of border each way.
    const auto pixelAt = [&](double xMils, double yMils) {
        return image.pixel(static_cast<int>(xMils * image.width() / 4200.0),
                           static_cast<int>(yMils * image.height() / 5200.0));
    };
    // The height 600 is the top margin of 200 plus 400. The next point adds the label height of
    // 2000 and the row separation of 300, so 2900 falls in the second label.
    EXPECT_EQ(pixelAt(500, 200 + 400), qRgb(255, 255, 128));
    EXPECT_EQ(pixelAt(500, 200 + 2000 + 300 + 400), qRgb(255, 255, 255));

    const QString notes = dir.filePath(QStringLiteral("notes.kvr"));
    {
        // The inner block ends the life of the file object, which closes it and puts the text on
        // disk before the snapshot code reads it.
        QFile f(notes);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("shopping list");
    }
    EXPECT_FALSE(modSnapshot::getSnapshotFromTemplateFile(notes));
    EXPECT_FALSE(modSnapshot::getSnapshotFromTemplateFile(dir.filePath(QStringLiteral("missing.kvr"))));
    EXPECT_FALSE(read.readFromFile(dir.filePath(QStringLiteral("missing.kvr"))));
}

} // namespace
