// Whole jobs to the PDF printer, read back with poppler: label sheets with
// copies, a start cell and crop marks; two-sided cards; printing as a card
// picture, mirrored; Stop and Cancel from the progress window; a label
// starting beyond the page; what a job moved kept in the document's file.
#include "document/modDocumentFile.h"
#include "print/engine/clsPrintEngine.h"
#include "print/engine/clsSerialReservation.h"
#include "print/engine/infPrintProgress.h"
#include "print/tests/printTestSupport.h"
#include "document/clsIDModules.h"
#include "print/stripe/clsMagStripe.h"
#include "print/stripe/modMagStripe.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "fields/modFieldsRegistration.h"
#include "objects/text/clsCompositeField.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "texts/clsRecordingMessageBox.h"
#include "core/container/modCompressedString.h"
#include "core/files/modBasicFileOperations.h"
#include "texts/modCatalogue.h"
#include "texts/modPrintTextsKeys.h"
#include "testsupport/fileSizeLimit.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <vector>

using namespace printTest;

namespace {

constexpr int32_t kWhite = 0xFFFFFF;
constexpr int32_t kBlack = 0x000000;

// A sheet of 2 rows by 3 columns of 2000 x 1000 mil labels, 500 mils from
// the top left corner, 250 mils apart.
const Stock kSheet{8500, 3500, 2, 3, 2000, 1000, 500, 500, 250, 250};
// A CR80 card: one label the size of the page.
const Stock kCard{3370, 2125, 1, 1, 3370, 2125};

// The top left corner (mils) of a cell of kSheet, across then down.
QPointF cellCorner(int cell)
{
    const int row = (cell - 1) / 3;
    const int column = (cell - 1) % 3;
    return {500 + column * 2250.0, 500 + row * 1250.0};
}

// Answers the engine's poll: stops (or cancels) when the label counter
// reaches stopAtLabel.
class ScriptedProgress : public infPrintProgress {
public:
    int32_t stopAtLabel = 0;
    bool cancel = false;
    int polls = 0;
    int serialWaits = 0;
    bool waitForSerialNumbers(int32_t milliseconds) override
    {
        ++serialWaits;
        return infPrintProgress::waitForSerialNumbers(milliseconds);
    }
    bool shouldPrintingBeStopped(clsDrawContext& context, DesignSide, CollLayersPtr&, bool& cancelCurrentJob,
                                 bool&) override
    {
        ++polls;
        const bool stop = context.getPrintContext().getLabelCounter().getNowPrinting() == stopAtLabel;
        cancelCurrentJob = stop && cancel;
        return stop;
    }
};

class PrintEngine : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!havePoppler())
            GTEST_SKIP() << "poppler-utils (pdfinfo, pdftoppm) are not installed; scripts/setup installs them";
        modMessageBox::recorder().clear();
    }
    QString pdfPath() const { return dir.filePath(QStringLiteral("job.pdf")); }
    QTemporaryDir dir;
};

} // namespace

TEST_F(PrintEngine, LabelSheetHonoursCopiesStartCellAndCrossMarks)
{
    auto document = makeDocument(kSheet, kRed);
    optionsOf(*document)->setCopies(9);
    optionsOf(*document)->setStartPrintingAt(2);
    optionsOf(*document)->setUpdateStart(true);
    settingsOf(*document)->setCropMarks(2);
    printToPdf(*document, pdfPath());

    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
    EXPECT_EQ(engine.getOutcome(), clsPrintEngine::Outcome::printed);
    // Nine labels from cell 2 of six-cell sheets: cells 2 to 6, then 1 to 4.
    ASSERT_EQ(pdfPages(pdfPath()), 2);
    const QSizeF points = pdfPageSize(pdfPath());
    EXPECT_NEAR(points.width(), 612, 0.5);
    EXPECT_NEAR(points.height(), 252, 0.5);

    const QImage first = rasterise(pdfPath(), 1);
    const QImage second = rasterise(pdfPath(), 2);
    ASSERT_FALSE(first.isNull());
    struct Probe {
        const QImage* page;
        int cell;
        int32_t colour;
    };
    const Probe probes[] = {
        {&first, 1, kWhite}, {&first, 2, kRed}, {&first, 6, kRed},
        {&second, 1, kRed},  {&second, 4, kRed}, {&second, 5, kWhite},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(p.cell);
        const QPointF c = cellCorner(p.cell);
        // The left half of each label is the red box, the right half stays white.
        EXPECT_EQ(colourAt(*p.page, c.x() + 500, c.y() + 500), p.colour);
        EXPECT_EQ(colourAt(*p.page, c.x() + 1500, c.y() + 500), kWhite);
    }
    // The cross marks: a stroke beyond each printed cell's corner, none at
    // the corner of the unprinted first cell.
    const QPointF c2 = cellCorner(2);
    EXPECT_TRUE(colourNear(first, c2.x(), c2.y() - 60, kBlack));
    EXPECT_TRUE(colourNear(first, c2.x() - 60, c2.y(), kBlack));
    EXPECT_FALSE(colourNear(first, cellCorner(1).x() - 60, cellCorner(1).y(), kBlack));
    // The next job starts after the last printed cell.
    EXPECT_EQ(optionsOf(*document)->getStartPrintingAt(), 5);
}

// Four labels down then across on both sides of the sheet, with edge marks:
// the front fills the first two columns; the back mirrors the sheet, so its
// first cell lies at the right; each printed label's edges are marked 100
// mils into the sheet from its edges (top and left marks only from the
// first row and column), and the column left empty gets no mark.
TEST_F(PrintEngine, DownThenAcrossSheetsWithEdgeMarksAndAMirroredBack)
{
    auto document = makeDocument(kSheet, kRed, kBlue);
    optionsOf(*document)->setCopies(4);
    optionsOf(*document)->setPrintDirection(1);
    settingsOf(*document)->setCropMarks(3);
    printToPdf(*document, pdfPath());

    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(document, 1, 1, PrintSide::both, false, 300, false, false));
    ASSERT_EQ(pdfPages(pdfPath()), 2);
    const QImage front = rasterise(pdfPath(), 1);
    const QImage back = rasterise(pdfPath(), 2);
    ASSERT_FALSE(front.isNull());
    ASSERT_FALSE(back.isNull());
    // Front cells (across then down numbering of cellCorner): down then
    // across fills 1, 4, 2, 5; 3 and 6 stay white.
    const struct {
        int cell;
        int32_t colour;
    } frontCells[] = {{1, kRed}, {4, kRed}, {2, kRed}, {5, kRed}, {3, kWhite}, {6, kWhite}};
    for (const auto& c : frontCells) {
        SCOPED_TRACE(c.cell);
        EXPECT_EQ(colourAt(front, cellCorner(c.cell).x() + 500, cellCorner(c.cell).y() + 500), c.colour);
    }
    // The back's grid starts 8500 - (500 + 2 x 250 + 3 x 2000) = 1500 mils
    // from the left: its first column is under the front's third.
    EXPECT_EQ(colourAt(back, 6000 + 1000, 500 + 500), kBlue);
    EXPECT_EQ(colourAt(back, 6000 + 1000, 1750 + 500), kBlue);
    EXPECT_EQ(colourAt(back, 3750 + 1000, 500 + 500), kBlue);
    EXPECT_EQ(colourAt(back, 1500 + 1000, 500 + 500), kWhite);

    // Edge marks of the front: top marks from 0 to 100 at both edges of the
    // printed columns, none over the empty third column.
    const struct {
        const char* what;
        double x, y;
        bool black;
    } marks[] = {
        {"top of column 1, left edge", 500, 50, true},
        {"top of column 2, right edge", 4750, 50, true},
        {"below a top mark", 500, 250, false},
        {"top of the empty column", 5000, 50, false},
        {"left of row 1, top edge", 50, 500, true},
        {"left of row 2, bottom edge", 50, 2750, true},
        {"bottom of column 2, left edge", 2750, 3450, true},
        {"bottom of the empty column", 7000, 3450, false},
        {"right of row 1, top edge", 8450, 500, true},
        {"right of row 2, bottom edge", 8450, 2750, true},
        {"inside the right margin past the mark", 8250, 500, false},
    };
    for (const auto& m : marks) {
        SCOPED_TRACE(m.what);
        EXPECT_EQ(colourNear(front, m.x, m.y, kBlack), m.black);
    }
}

TEST_F(PrintEngine, TwoSidedCardsPrintFrontThenBackForEachCopy)
{
    auto document = makeDocument(kCard, kRed, kBlue);
    optionsOf(*document)->setCopies(2);
    settingsOf(*document)->setCropMarks(1);
    printToPdf(*document, pdfPath());

    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(document, 1, 2, PrintSide::both, false, 300, false, false));
    ASSERT_EQ(pdfPages(pdfPath()), 4);
    const QSizeF points = pdfPageSize(pdfPath());
    // The PDF's page box is in whole points.
    EXPECT_NEAR(points.width(), 242.64, 0.5);
    EXPECT_NEAR(points.height(), 153.0, 0.5);
    const int32_t expected[] = {kRed, kBlue, kRed, kBlue};
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        const QImage image = rasterise(pdfPath(), page);
        EXPECT_EQ(colourAt(image, 800, 1000), expected[page - 1]);
        EXPECT_EQ(colourAt(image, 2500, 1000), page % 2 ? kWhite : kBlue);
    }
}

TEST_F(PrintEngine, PrintingAsGraphicsPaintsTheCardPictureMirroredWhenInverted)
{
    for (const bool inverted : {false, true}) {
        SCOPED_TRACE(inverted);
        auto document = makeDocument(kCard, kRed);
        settingsOf(*document)->setPrintInverted(inverted);
        printToPdf(*document, pdfPath());
        clsPrintEngine engine;
        ASSERT_TRUE(engine.printPages(document, 1, 1, PrintSide::front, true, 150, false, false));
        const QImage image = rasterise(pdfPath(), 1);
        EXPECT_EQ(colourAt(image, 800, 1000), inverted ? kWhite : kRed);
        EXPECT_EQ(colourAt(image, 2600, 1000), inverted ? kRed : kWhite);
    }
}

TEST_F(PrintEngine, PrintingAsGraphicsKeepsTheLayersTranslucencyAndTheLabelsShape)
{
    // Half-transparent layers are what the job prints as graphics for; an
    // oval card keeps its design inside the oval.
    auto document = makeDocument(kCard, kRed);
    const auto tpl = document->getPageSettings()->getTemplateInfo();
    tpl->getOutlineObject()->setLabelShapeType(2);
    const DesignPtr design = clsCollDesigns::ofDocument(*document)->getCurrentDesign();
    design->getLayers(DesignSide::front)->getLayerItem(1)->setOpacity(50);
    printToPdf(*document, pdfPath());
    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(document, 1, 1, PrintSide::front, true, 150, false, false));
    const QImage image = rasterise(pdfPath(), 1);
    EXPECT_EQ(colourAt(image, 800, 1000), 0x8080FF) << "half of the red over white";
    EXPECT_EQ(colourAt(image, 60, 60), kWhite) << "outside the oval";
}

TEST_F(PrintEngine, StopKeepsThePrintedLabelsAndCancelDropsTheJob)
{
    struct Case {
        const char* name;
        int32_t stopAtLabel;
        bool cancel;
        clsPrintEngine::Outcome outcome;
        int pagesKept; // 0: no file
        int32_t nextStartCell;
    };
    const Case cases[] = {
        // Labels 1 to 8: the whole first sheet and two cells of the second.
        {"stop", 9, false, clsPrintEngine::Outcome::stopped, 2, 3},
        {"cancel", 9, true, clsPrintEngine::Outcome::cancelled, 0, 1},
        // A Stop at a sheet's first cell leaves no blank sheet behind.
        {"stop between sheets", 7, false, clsPrintEngine::Outcome::stopped, 1, 1},
        // Nothing printed, nothing kept.
        {"stop before the first label", 1, false, clsPrintEngine::Outcome::stopped, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(pdfPath());
        auto document = makeDocument(kSheet, kRed);
        optionsOf(*document)->setCopies(12);
        optionsOf(*document)->setUpdateStart(true);
        printToPdf(*document, pdfPath());
        ScriptedProgress progress;
        progress.stopAtLabel = c.stopAtLabel;
        progress.cancel = c.cancel;
        clsPrintEngine engine;
        engine.setProgress(&progress);
        EXPECT_EQ(engine.printPages(document, 1, 2, PrintSide::front, false, 300, false, false), c.pagesKept > 0);
        EXPECT_EQ(engine.getOutcome(), c.outcome);
        EXPECT_EQ(progress.polls, c.stopAtLabel);
        if (!c.cancel) {
            EXPECT_EQ(engine.getPagesPrinted(), c.pagesKept);
        }
        EXPECT_EQ(QFile::exists(pdfPath()), c.pagesKept > 0);
        if (c.pagesKept > 0) {
            ASSERT_EQ(pdfPages(pdfPath()), c.pagesKept);
        }
        if (c.pagesKept == 2) {
            const QImage second = rasterise(pdfPath(), 2);
            EXPECT_EQ(colourAt(second, cellCorner(2).x() + 500, cellCorner(2).y() + 500), kRed);
            EXPECT_EQ(colourAt(second, cellCorner(3).x() + 500, cellCorner(3).y() + 500), kWhite);
        }
        // The next job continues at the cell that was not printed.
        EXPECT_EQ(optionsOf(*document)->getStartPrintingAt(), c.nextStartCell);
    }
}

// What a job moved is in the document's file as soon as the printer took
// the pages, and only that: an edit not saved yet stays out of the file. A
// job that printed nothing, or was dropped, leaves the file, the start cell
// and an earlier PDF as they were.
TEST_F(PrintEngine, TheFileKeepsWhatAJobMovedAndADroppedJobKeepsTheEarlierPdf)
{
    const QString kvq = dir.filePath(QStringLiteral("sheet.kvq"));
    auto document = makeDocument(kSheet, kRed);
    optionsOf(*document)->setUpdateStart(true);
    printToPdf(*document, pdfPath());
    ASSERT_TRUE(modDocumentFile::saveDocument(*document, kvq));
    document->setFilePath(kvq);
    const auto frontObjects = [](const clsDocument& d) {
        const auto designs = clsCollDesigns::ofDocument(d);
        return designs->getCurrentDesign()
            ->getLayers(DesignSide::front)
            ->getLayerItem(1)
            ->getObjects()
            ->getNumberOfObjects();
    };
    // An edit the user has not saved: a second box on the front.
    const auto designs = clsCollDesigns::ofDocument(*document);
    ObjectPtr unsaved = filledBox(1000, 0, 500, 500, kBlue);
    designs->getCurrentDesign()->getLayers(DesignSide::front)->getLayerItem(1)->getObjects()->addObject(unsaved);
    ASSERT_EQ(frontObjects(*document), 2);
    const auto startCellInFile = [&] {
        clsDocument reread;
        EXPECT_TRUE(modDocumentFile::openDocument(reread, kvq));
        EXPECT_EQ(frontObjects(reread), 1) << "the unsaved box was written";
        return optionsOf(reread)->getStartPrintingAt();
    };
    const auto bytes = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };

    // Four labels: the next job starts at the fifth cell, in memory and in the file.
    optionsOf(*document)->setCopies(4);
    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(document, 1, 1, PrintSide::front, false, 300, false, false));
    EXPECT_EQ(optionsOf(*document)->getStartPrintingAt(), 5);
    EXPECT_EQ(startCellInFile(), 5);
    EXPECT_TRUE(document->getNeedToSave());
    const QByteArray firstPdf = bytes(pdfPath());
    ASSERT_FALSE(firstPdf.isEmpty());

    struct Case {
        const char* name;
        int32_t startPage;
        int32_t stopAtLabel;
        bool cancel;
    };
    const Case cases[] = {
        {"a range beyond the last page", 5, 0, false},
        {"cancelled on the second label", 1, 2, true},
        {"stopped before the first label", 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        document->clearNeedToSave();
        ScriptedProgress progress;
        progress.stopAtLabel = c.stopAtLabel;
        progress.cancel = c.cancel;
        clsPrintEngine again;
        again.setProgress(&progress);
        EXPECT_FALSE(
            again.printPages(document, c.startPage, c.startPage + 1, PrintSide::front, false, 300, false, false));
        EXPECT_EQ(again.getPagesPrinted(), 0);
        EXPECT_EQ(optionsOf(*document)->getStartPrintingAt(), 5);
        EXPECT_EQ(startCellInFile(), 5);
        EXPECT_FALSE(document->getNeedToSave());
        EXPECT_EQ(bytes(pdfPath()), firstPdf);
        // No part of a dropped job stays beside the PDF.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }
}

// A side's background colour is printed under its layers.
TEST_F(PrintEngine, TheSidesBackgroundIsPrinted)
{
    auto document = makeDocument(kCard, kRed);
    const auto designs = clsCollDesigns::ofDocument(*document);
    const CollLayersPtr front = designs->getCurrentDesign()->getLayers(DesignSide::front);
    front->setApplyBackgroundColor(true);
    front->setBackgroundColor(kBlue);
    printToPdf(*document, pdfPath());
    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(document, 1, 1, PrintSide::front, false, 300, false, false));
    const QImage image = rasterise(pdfPath(), 1);
    EXPECT_EQ(colourAt(image, 800, 1000), kRed);
    EXPECT_EQ(colourAt(image, 2500, 1000), kBlue);
}

// A label whose cell starts beyond the page has nothing of it to print: it
// is left out without a word, and the labels that start on the page print.
TEST_F(PrintEngine, ALabelStartingBeyondThePageIsLeftOutAndTheRestPrints)
{
    struct Probe {
        int page;
        double x, y;
        int32_t colour;
    };
    struct Case {
        const char* name;
        Stock stock;
        int32_t copies;
        PrintSide side;
        int pages;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        // Columns at 2000, 4250, 6500 and 8750: the fourth starts past the
        // 8500-mil sheet; eight labels fill the other six cells.
        {"a fourth column past the sheet",
         {8500, 3500, 2, 4, 2000, 1000, 2000, 500, 250, 250},
         8,
         PrintSide::front,
         1,
         {{1, 2500, 1000, kRed}, {1, 7000, 1000, kRed}, {1, 2500, 2250, kRed}, {1, 7000, 2250, kRed}}},
        // Rows at 500, 1750 and 3000 on a 2500-mil sheet.
        {"a third row below the sheet",
         {8500, 2500, 3, 1, 2000, 1000, 500, 500, 250, 250},
         3,
         PrintSide::front,
         1,
         {{1, 1000, 1000, kRed}, {1, 1000, 2250, kRed}}},
        // A card with a grid of two cards side by side: the second starts
        // at the card's right edge. Its back mirrors the grid, so the first
        // card's back lies on the card and the second's off its left edge.
        {"a card smaller than its grid, both sides",
         {3370, 2125, 1, 2, 3370, 2125},
         2,
         PrintSide::both,
         2,
         {{1, 800, 1000, kRed}, {1, 2500, 1000, kWhite}, {2, 800, 1000, kBlue}, {2, 2500, 1000, kBlue}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modMessageBox::recorder().clear();
        auto document = makeDocument(c.stock, kRed, c.side == PrintSide::both ? kBlue : -1);
        optionsOf(*document)->setCopies(c.copies);
        settingsOf(*document)->setCropMarks(1);
        printToPdf(*document, pdfPath());
        clsPrintEngine engine;
        EXPECT_TRUE(engine.printPages(document, 1, 99, c.side, false, 300, false, false));
        EXPECT_EQ(engine.getOutcome(), clsPrintEngine::Outcome::printed);
        EXPECT_TRUE(modMessageBox::recorder().shown().empty()) << modMessageBox::recorder().last().text.toStdString();
        ASSERT_EQ(pdfPages(pdfPath()), c.pages);
        for (const Probe& p : c.probes) {
            SCOPED_TRACE(QStringLiteral("page %1 at %2, %3").arg(p.page).arg(p.x).arg(p.y).toStdString());
            EXPECT_EQ(colourAt(rasterise(pdfPath(), p.page), p.x, p.y), p.colour);
        }
    }
}

TEST_F(PrintEngine, NoPrinterAndNoDocumentFailBeforeAnyPage)
{
    clsPrintEngine engine;
    EXPECT_FALSE(engine.printPages(nullptr, 1, 1, PrintSide::front, false, 300, false, false));
    EXPECT_EQ(engine.getOutcome(), clsPrintEngine::Outcome::failed);
    auto document = makeDocument(kCard, kRed);
    EXPECT_FALSE(engine.printPages(document, 1, 1, PrintSide::front, false, 300, false, false));
    EXPECT_EQ(engine.getPagesPrinted(), 0);
}

TEST_F(PrintEngine, PreviewDrawsOnePageWithLabelOutlinesAndNoOffsets)
{
    auto document = makeDocument(kSheet, kRed);
    optionsOf(*document)->setCopies(2);
    QImage picture(850, 350, QImage::Format_RGB32);
    picture.fill(Qt::white);
    picture.setDotsPerMeterX(3937);
    picture.setDotsPerMeterY(3937);
    {
        auto target = std::make_shared<clsDrawTarget>(&picture);
        clsPrintEngine engine;
        EXPECT_TRUE(engine.previewCurrentPage(target, document, nullptr, 1, PrintSide::front, false, false));
        target->hdc()->end();
    }
    EXPECT_EQ(colourAt(picture, cellCorner(1).x() + 500, cellCorner(1).y() + 500), kRed);
    EXPECT_EQ(colourAt(picture, cellCorner(3).x() + 500, cellCorner(3).y() + 500), kWhite);
    // A preview outlines the printed labels.
    EXPECT_NE(picture.pixel(static_cast<int>(cellCorner(2).x() / 10) + 100, static_cast<int>(cellCorner(2).y() / 10)),
              qRgb(255, 255, 255));
}

TEST(PrintLayout, RowsAndColumnsFollowThePrintingOrderAndTheBackMirrors)
{
    struct Case {
        bool downColumns;
        bool isBack;
        int rows[6];
        int columns[6];
    };
    const Case cases[] = {
        {false, false, {1, 1, 1, 2, 2, 2}, {1, 2, 3, 1, 2, 3}},
        {true, false, {1, 2, 1, 2, 1, 2}, {1, 1, 2, 2, 3, 3}},
        {false, true, {1, 1, 1, 2, 2, 2}, {3, 2, 1, 3, 2, 1}},
    };
    for (const Case& c : cases) {
        for (int cell = 1; cell <= 6; ++cell) {
            SCOPED_TRACE(cell);
            EXPECT_EQ(clsPrintEngine::computeLabelRow(cell, 2, 3, c.isBack, c.downColumns), c.rows[cell - 1]);
            EXPECT_EQ(clsPrintEngine::computeLabelColumn(cell, 2, 3, c.isBack, c.downColumns), c.columns[cell - 1]);
        }
    }
    // Cells beyond the grid wrap around.
    EXPECT_EQ(clsPrintEngine::computeLabelColumn(7, 2, 3, false, false), 1);
    clsPaperMetrics m;
    m.left_offset = 1, m.right_offset = 2, m.top_offset = 3, m.bottom_offset = 4;
    double l, r, t, b;
    clsPrintEngine::getPrintableOffsets(m, 2, l, r, t, b);
    EXPECT_EQ((std::vector<double>{l, r, t, b}), (std::vector<double>{3, 4, 2, 1}));
}

TEST_F(PrintEngine, TheStripeGoesToCardPrintersOnlyWhileTheFrontPrints)
{
    struct Case {
        const char* name;
        int32_t printerType;
        bool stripeSent;
    } cases[] = {{"card printer", 0, true}, {"office printer", 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto document = makeDocument(kCard, kRed, kBlack);
        auto stripe = clsMagStripe::ofDocument(*document);
        ASSERT_NE(stripe, nullptr);
        stripe->getTrackData(1)->setTrackEnabled(true);
        stripe->getTrackData(1)->getCompositeField().setCompositeText(QStringLiteral("SMITH^JOHN"));
        stripe->touch();
        const QString path = dir.filePath(QStringLiteral("%1.pdf").arg(c.printerType));
        printToPdf(*document, path);
        settingsOf(*document)->setPrinterType(c.printerType);

        clsPrintEngine engine;
        ASSERT_TRUE(engine.printPages(document, 1, 1, PrintSide::front, false, 300, false, false));
        QFile sent(path + QStringLiteral(".stripe"));
        EXPECT_EQ(sent.exists(), c.stripeSent);
        if (c.stripeSent) {
            ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
            // One card: the track once, sent with its front only.
            EXPECT_EQ(sent.readAll().count("SMITH^JOHN"), 1);
        }
        // The card itself printed, with nothing of the track data drawn on it.
        EXPECT_GE(pdfPages(path), 1);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        ASSERT_TRUE(text.waitForFinished(30000));
        EXPECT_FALSE(text.readAllStandardOutput().contains("SMITH"));
    }
}

// Printing to a file, the stripe commands of every card of the job are kept
// beside it, card after card; the next job starts the file afresh.
TEST_F(PrintEngine, EveryCardsStripeIsKeptBesideThePrintedFileInOrder)
{
    modFieldsRegistration::registerClasses();
    auto document = makeDocument(kCard, kRed);
    auto stripe = clsMagStripe::ofDocument(*document);
    ASSERT_NE(stripe, nullptr);
    stripe->getTrackData(2)->setTrackEnabled(true);
    clsCompositeField& field = stripe->getTrackData(2)->getCompositeField();
    field.setCompositeText(QStringLiteral("12=<<No>>"));
    auto serial = std::make_shared<clsVFSerialNumber>();
    serial->setStart(QStringLiteral("7"));
    ASSERT_TRUE(field.getVFList()->addVariableField(QStringLiteral("No"), serial));
    stripe->touch();
    optionsOf(*document)->setCopies(3);
    printToPdf(*document, pdfPath());
    settingsOf(*document)->setPrinterType(1);
    QByteArray sent[2];
    for (QByteArray& commands : sent) {
        clsPrintEngine engine;
        ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
        EXPECT_EQ(pdfPages(pdfPath()), 3);
        QFile file(pdfPath() + QStringLiteral(".stripe"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        commands = file.readAll();
    }
    EXPECT_EQ(sent[0], "~2;12=7?~2;12=8?~2;12=9?");
    EXPECT_EQ(sent[1].count("~2;12="), 3) << sent[1].constData();

    // A cancelled job leaves neither its cards nor their stripes: the
    // earlier job's PDF and stripes stay as they were.
    const auto bytesOf = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray earlierPdf = bytesOf(pdfPath());
    ScriptedProgress progress;
    progress.stopAtLabel = 3;
    progress.cancel = true;
    clsPrintEngine engine;
    engine.setProgress(&progress);
    EXPECT_FALSE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
    EXPECT_EQ(bytesOf(pdfPath()), earlierPdf);
    EXPECT_EQ(bytesOf(pdfPath() + QStringLiteral(".stripe")), sent[1]);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden), QStringList());
}

// A job whose PDF cannot be written whole (past the file-size limit here,
// as on a full disk) fails and says why in the user's language; the PDF
// printed before, the serial starts of the open document and of its file,
// and the folder stay as they were.
TEST_F(PrintEngine, AJobWhosePdfCannotBeWrittenSaysWhyAndKeepsTheEarlierPdfAndNumbers)
{
    modFieldsRegistration::registerClasses();
    modBasicFileOperations::ignoreFileSizeSignal();
    const QString kvq = dir.filePath(QStringLiteral("cards.kvq"));
    auto document = serialCard();
    optionsOf(*document)->setCopies(40);
    printToPdf(*document, pdfPath());
    ASSERT_TRUE(modDocumentFile::saveDocument(*document, kvq));
    document->setFilePath(kvq);
    {
        clsPrintEngine engine;
        ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
    }
    const QByteArray earlier = bytesOf(pdfPath());
    const QByteArray design = bytesOf(kvq);
    const QStringList starts = serialStarts(document->writeObject());
    ASSERT_EQ(starts, QStringList{QStringLiteral("5041")});
    ASSERT_EQ(serialStarts(modCompressedString::readStringFromBytes(design)), starts);
    // The design's file fits under the limit, the job's pages do not.
    ASSERT_GT(earlier.size(), 4 * design.size());
    const QStringList folder = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    modMessageBox::recorder().clear();
    {
        testsupport::FileSizeLimit limit(static_cast<rlim_t>(earlier.size() / 2));
        ASSERT_TRUE(limit.isSet());
        clsPrintEngine engine;
        EXPECT_FALSE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
        EXPECT_EQ(engine.getOutcome(), clsPrintEngine::Outcome::failed);
    }
    EXPECT_EQ(bytesOf(pdfPath()), earlier);
    EXPECT_EQ(serialStarts(document->writeObject()), starts);
    EXPECT_EQ(serialStarts(modCompressedString::readStringFromBytes(bytesOf(kvq))), starts);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), folder);
    namespace key = modPrintTexts::key;
    const QString why = modCatalogue::text(
        key::printJobFailed,
        {modCatalogue::text(key::pdfFileNotWritten, {pdfPath(), modCatalogue::text(key::causeFileTooLarge)})});
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u) << modMessageBox::recorder().shown().front().text.toStdString();
    EXPECT_EQ(modMessageBox::recorder().last().text, why);
}

// A job waits for another job's (or anyone's) hold on its design's serial
// numbers a bounded time, looking again while its window waits with it,
// then fails naming the lock file: nothing printed, no number moved.
TEST_F(PrintEngine, AJobWaitsForAHeldSerialNumberLockABoundedTimeThenFailsNamingIt)
{
    modFieldsRegistration::registerClasses();
    const QString kvq = dir.filePath(QStringLiteral("cards.kvq"));
    auto document = serialCard();
    printToPdf(*document, pdfPath());
    ASSERT_TRUE(modDocumentFile::saveDocument(*document, kvq));
    document->setFilePath(kvq);
    const QByteArray design = bytesOf(kvq);
    const QStringList starts = serialStarts(document->writeObject());
    // The hold: a lock on the design's lock file, as another station takes it.
    const QString lockFile = clsSerialReservation::lockFileName(kvq);
    EXPECT_EQ(lockFile, dir.filePath(QStringLiteral(".cards.kvq.lock")));
    const auto hold = [&] {
        const int fd = ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        struct flock range = {};
        range.l_type = F_WRLCK;
        range.l_whence = SEEK_SET;
        EXPECT_EQ(::fcntl(fd, F_OFD_SETLK, &range), 0);
        return fd;
    };
    int held = hold();

    modMessageBox::recorder().clear();
    ScriptedProgress progress;
    clsPrintEngine engine;
    engine.setProgress(&progress);
    engine.setSerialLockWait(400);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
    EXPECT_GE(clock.elapsed(), 400);
    ::close(held);
    EXPECT_EQ(engine.getOutcome(), clsPrintEngine::Outcome::failed);
    EXPECT_GT(progress.serialWaits, 1);
    EXPECT_EQ(progress.polls, 0) << "no label was drawn";
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    const QString told = modMessageBox::recorder().last().text;
    EXPECT_EQ(told, clsSerialReservation::lockedMessage(kvq, 400));
    EXPECT_TRUE(told.contains(lockFile)) << told.toStdString();
    EXPECT_FALSE(QFile::exists(pdfPath()));
    EXPECT_EQ(bytesOf(kvq), design);
    EXPECT_EQ(serialStarts(document->writeObject()), starts);

    // A save of the design over its file waits the same way, then is
    // refused without writing, saying why.
    held = hold();
    int saves = 0;
    QString refusal;
    EXPECT_FALSE(clsSerialReservation::saveKeepingTakenNumbers(
        *document, kvq, [&] { return ++saves > 0; }, &refusal, 300));
    ::close(held);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(refusal, clsSerialReservation::lockedMessage(kvq, 300));
    EXPECT_EQ(bytesOf(kvq), design);
    // Once nobody holds it, the save goes on.
    EXPECT_TRUE(clsSerialReservation::saveKeepingTakenNumbers(
        *document, kvq, [&] { return ++saves > 0; }, &refusal, 300));
    EXPECT_EQ(saves, 1);
}

// A PDF whose folder is not there cannot even start: the job says so
// once, naming the file, and nothing is printed.
TEST_F(PrintEngine, AJobThatCannotStartSaysWhyOnce)
{
    const QString pdf = dir.filePath(QStringLiteral("gone/job.pdf"));
    auto document = makeDocument(kCard, kRed);
    printToPdf(*document, pdf);
    clsPrintEngine engine;
    EXPECT_FALSE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
    EXPECT_EQ(engine.getOutcome(), clsPrintEngine::Outcome::failed);
    EXPECT_EQ(engine.getPagesPrinted(), 0);
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(modCatalogue::text(
        modPrintTexts::key::pdfFileNotWritten, {pdf, QString::fromLocal8Bit(std::strerror(ENOENT))})))
        << modMessageBox::recorder().last().text.toStdString();
}

// Page files of killed jobs beside the PDF (they hold what the cards
// show), and their stripe and photo files, are removed when the next job into that folder starts, whatever
// PDF they were writing; a running job's page file, and files of other
// names, are not.
TEST_F(PrintEngine, TheNextJobRemovesThePageFilesKilledJobsLeftInThePdfsFolder)
{
    const QString name = QFileInfo(pdfPath()).fileName();
    const auto make = [&](const QString& file, const QByteArray& content) {
        QFile f(dir.filePath(file));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    };
    const QStringList left = {QStringLiteral(".%1.a1B2c3.part").arg(name),
                              QStringLiteral(".%1.a1B2c3.stripe.part").arg(name),
                              QStringLiteral(".%1.a1B2c3.photos.part").arg(name),
                              QStringLiteral(".%1.ZZ9zz9.part").arg(name),
                              QStringLiteral(".%1.Gone12.photos.part").arg(name),
                              QStringLiteral(".other.pdf.a1B2c3.part"),
                              QStringLiteral(".other.pdf.a1B2c3.stripe.part"),
                              QStringLiteral(".Cards 2026.PDF.x7Y8z9.part")};
    for (const QString& file : left)
        make(file, "%PDF-1.4 SMITH");
    const QStringList others = {QStringLiteral("other.pdf"), QStringLiteral(".%1.toolong1.part").arg(name),
                                QStringLiteral(".notes.txt.a1B2c3.part"), QStringLiteral(".other.pdf.part")};
    for (const QString& file : others)
        make(file, "keep");
    // Running jobs of other programs, to this PDF and to another: their
    // page files are locked.
    QStringList running;
    std::vector<std::unique_ptr<QProcess>> holders;
    for (const QString& file : {QStringLiteral(".%1.Run123.part").arg(name), QStringLiteral(".other.pdf.Run456.part")}) {
        running << file;
        make(file, "%PDF-1.4 JONES");
        auto holder = std::make_unique<QProcess>();
        // The shell locks its own descriptor and becomes the sleep, so the
        // process killed below is the one holding the lock (flock's command
        // would be a child of its own, left running with the lock).
        holder->start(QStringLiteral("bash"),
                      {QStringLiteral("-c"), QStringLiteral("exec 9<>\"$1\" && flock 9 && echo locked && exec sleep 600"),
                       QStringLiteral("holder"), dir.filePath(file)});
        ASSERT_TRUE(holder->waitForReadyRead(30000));
        ASSERT_TRUE(holder->readAllStandardOutput().contains("locked"));
        holders.push_back(std::move(holder));
    }
    // A running job's photos wait beside its page file.
    running << QStringLiteral(".%1.Run123.photos.part").arg(name);
    make(running.back(), "%PDF-1.4 JONES");

    auto document = makeDocument(kCard, kRed);
    printToPdf(*document, pdfPath());
    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
    for (auto& holder : holders) {
        holder->kill();
        holder->waitForFinished(30000);
    }
    // No holder is left running: the page files are free again.
    for (int i = 0; i < 2; ++i) {
        const QStringList tryLock = {QStringLiteral("-n"), dir.filePath(running[i]), QStringLiteral("true")};
        EXPECT_EQ(QProcess::execute(QStringLiteral("flock"), tryLock), 0) << running[i].toStdString();
    }

    QStringList expected = others;
    expected << running << name;
    expected.sort();
    QStringList now = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    now.sort();
    EXPECT_EQ(now, expected);
}

// A PDF is a file of its own, readable by whoever may read the user's new
// files (its pages are made in a temporary file only the user may read).
// A new PDF gets the mode a new file gets under the user's umask; a PDF
// printed over keeps the mode its owner gave it.
TEST_F(PrintEngine, ThePdfGetsTheModeOfANewFileUnderTheUsersUmask)
{
    auto document = makeDocument(kCard, kRed);
    printToPdf(*document, pdfPath());
    for (const mode_t mask : {mode_t(022), mode_t(002), mode_t(077)}) {
        SCOPED_TRACE(mask);
        QFile::remove(pdfPath());
        const mode_t before = ::umask(mask);
        clsPrintEngine engine;
        const bool printed = engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false);
        ::umask(before);
        ASSERT_TRUE(printed);
        struct stat st = {};
        ASSERT_EQ(::stat(QFile::encodeName(pdfPath()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
    }
    for (const mode_t kept : {mode_t(0600), mode_t(0640), mode_t(0664)}) {
        SCOPED_TRACE(kept);
        ASSERT_EQ(::chmod(QFile::encodeName(pdfPath()).constData(), kept), 0);
        clsPrintEngine engine;
        ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
        struct stat st = {};
        ASSERT_EQ(::stat(QFile::encodeName(pdfPath()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, kept);
    }
}

// A PDF printed where a link stands replaces the link and gets the mode of
// a new file, whatever its target's mode; a PDF printed over a file never
// takes its set-user-ID, set-group-ID or sticky bit. The link's target is
// left as it was.
TEST_F(PrintEngine, APdfNeverTakesALinksTargetsModeNorTheSpecialBits)
{
    auto document = makeDocument(kCard, kRed);
    printToPdf(*document, pdfPath());
    const QString target = dir.filePath(QStringLiteral("program"));
    struct Case {
        const char* name;
        bool link;
        mode_t before;
        mode_t expected;
    } cases[] = {
        {"link to a set-user-ID file", true, 04755, 0666 & ~mode_t(022)},
        {"link to a group-writable file", true, 0775, 0666 & ~mode_t(022)},
        {"set-user-ID file", false, 04755, 0755},
        {"set-group-ID and sticky file", false, 03664, 0664},
    };
    const mode_t mask = ::umask(022);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(pdfPath());
        QFile::remove(target);
        {
            QFile f(c.link ? target : pdfPath());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\n");
        }
        const QByteArray made = QFile::encodeName(c.link ? target : pdfPath());
        ASSERT_EQ(::chmod(made.constData(), c.before), 0);
        if (c.link)
            ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(pdfPath()).constData()), 0);
        clsPrintEngine engine;
        ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
        struct stat st = {};
        ASSERT_EQ(::lstat(QFile::encodeName(pdfPath()).constData(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, c.expected);
        EXPECT_GE(pdfPages(pdfPath()), 1);
        if (c.link) {
            ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, c.before) << "the link's target was changed";
            EXPECT_EQ(bytesOf(target), QByteArray("#!/bin/sh\n"));
        }
    }
    ::umask(mask);
}

// The stripe commands beside a printed file go into a file of their own:
// a link planted at the side file's name is replaced on the job's first
// card, never written through, and a later card refuses a link or a
// folder that took the file's place.
TEST_F(PrintEngine, TheStripeSideFileNeverWritesThroughALink)
{
    const QString side = dir.filePath(QStringLiteral("out.prn.stripe.part"));
    const QString victim = dir.filePath(QStringLiteral("victim"));
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("precious");
    }
    ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), QFile::encodeName(side).constData()), 0);
    QString error;
    ASSERT_TRUE(modMagStripe::writeSideFile(side, "~1;A?", true, error)) << error.toStdString();
    ASSERT_TRUE(modMagStripe::writeSideFile(side, "~1;B?", false, error)) << error.toStdString();
    EXPECT_EQ(bytesOf(victim), QByteArray("precious"));
    EXPECT_FALSE(QFileInfo(side).isSymLink());
    EXPECT_EQ(bytesOf(side), QByteArray("~1;A?~1;B?"));

    // Swapped for a link, or for a folder, between two cards.
    ASSERT_TRUE(QFile::remove(side));
    ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), QFile::encodeName(side).constData()), 0);
    EXPECT_FALSE(modMagStripe::writeSideFile(side, "~1;C?", false, error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(QFile::remove(side));
    ASSERT_TRUE(QDir().mkdir(side));
    EXPECT_FALSE(modMagStripe::writeSideFile(side, "~1;C?", false, error));
    EXPECT_EQ(bytesOf(victim), QByteArray("precious"));
}
