// Planning a job: totals, pages, cells, label numbers and the last page;
// print options as stored; printer settings as stored and their resolution.
#include "core/helpers/modMiscUtilities.h"
#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOOldDocument.h"
#include "graphics/clsDrawContext.h"
#include "print/engine/clsPrintController.h"
#include "print/tests/printTestSupport.h"

#include <gtest/gtest.h>

using namespace printTest;

TEST(PrintController, PlansPagesCellsAndLabelsOfAnUnlinkedJob)
{
    struct Case {
        const char* name;
        int32_t rows, columns, copies, startAt;
        int32_t total, pages, page1Labels, page1First, page1Last, page2Labels, labelOfPage2Cell1;
        bool lastFull;
    };
    const Case cases[] = {
        {"2 columns by 5 rows from cell 4", 5, 2, 12, 4, 12, 2, 7, 4, 10, 5, 8, false},
        {"full sheets", 5, 2, 20, 1, 20, 2, 10, 1, 10, 10, 11, true},
        {"start cell 0 counts as 1", 5, 2, 3, 0, 3, 1, 3, 1, 3, -7, 11, false},
        {"start cell beyond the sheet is its last cell", 5, 2, 3, 99, 3, 2, 1, 10, 10, 2, 2, false},
        {"a single label fills its sheet", 1, 1, 3, 1, 3, 3, 1, 1, 1, 1, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto document = makeDocument({8500, 11000, c.rows, c.columns, 1000, 1000}, kRed);
        optionsOf(*document)->setCopies(c.copies);
        optionsOf(*document)->setStartPrintingAt(c.startAt);
        clsPrintController controller;
        controller.setDocument(document);
        controller.setRecordset(nullptr);
        EXPECT_FALSE(controller.isPullingFromDB());
        EXPECT_FALSE(controller.isLinkedWithDB());
        EXPECT_EQ(controller.getTotalLabelsToPrint(), c.total);
        EXPECT_EQ(controller.getTotalPagesToPrint(), c.pages);
        EXPECT_EQ(controller.getLabelsToPrintOnPage(1), c.page1Labels);
        int32_t first = 0, last = 0;
        controller.getCellsToPrintOnPage(1, first, last);
        EXPECT_EQ(first, c.page1First);
        EXPECT_EQ(last, c.page1Last);
        EXPECT_EQ(controller.getLabelsToPrintOnPage(2), c.page2Labels);
        EXPECT_EQ(controller.getLabelNumber(2, 1), c.labelOfPage2Cell1);
        EXPECT_EQ(controller.getLabelNumber(1, first), 1);
        EXPECT_EQ(controller.getRecordNumber(2, 1), 1);
        EXPECT_EQ(controller.isLastPageFull(), c.lastFull);
    }
}

TEST(PrintController, ChangedOptionsChangeTheNextAnswerAndCopiesKeepTheController)
{
    auto document = makeDocument({8500, 11000, 5, 2, 1000, 1000}, kRed);
    clsPrintController controller;
    controller.setDocument(document);
    EXPECT_EQ(controller.getTotalPagesToPrint(), 1);
    optionsOf(*document)->setCopies(25);
    EXPECT_EQ(controller.getTotalPagesToPrint(), 3);
    const auto copy = controller.clone();
    EXPECT_EQ(std::dynamic_pointer_cast<clsPrintController>(copy)->getTotalLabelsToPrint(), 25);
    // The label number of page 0, cell 0 is that of page 1, cell 1.
    optionsOf(*document)->setStartPrintingAt(3);
    EXPECT_EQ(controller.getLabelNumber(0, 0), controller.getLabelNumber(1, 1));
    EXPECT_EQ(controller.getLabelNumber(1, 1), -1);
}

TEST(PrintOptions, BlocksReadAndWriteAsStored)
{
    clsPrintOptions fresh;
    EXPECT_EQ(fresh.writeObject(), QStringLiteral("<PrintOptions><Copies>1</Copies>\r\n<PrintDirection>0</"
                                                  "PrintDirection>\r\n<StartPrintingAt>1</StartPrintingAt>\r\n<"
                                                  "UpdateStart>False</UpdateStart>\r\n</PrintOptions>\r\n"));
    struct Case {
        const char* name;
        const char* block;
        int32_t copies, direction, startAt;
        bool updateStart;
    };
    const Case cases[] = {
        {"all keys", "<PrintOptions><Copies>4</Copies><PrintDirection>1</PrintDirection>"
                     "<StartPrintingAt>7</StartPrintingAt><UpdateStart> TRUE </UpdateStart></PrintOptions>",
         4, 1, 7, true},
        {"missing keys", "<PrintOptions></PrintOptions>", 1, 0, 0, false},
        {"odd values", "<PrintOptions><Copies>-3</Copies><PrintDirection>2</PrintDirection>"
                       "<StartPrintingAt>2.5</StartPrintingAt><UpdateStart>yes</UpdateStart></PrintOptions>",
         1, 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString block = QString::fromLatin1(c.block);
        clsPrintOptions o;
        o.readObject(block);
        EXPECT_EQ(o.getCopies(), c.copies);
        EXPECT_EQ(o.getPrintDirection(), c.direction);
        EXPECT_EQ(o.getStartPrintingAt(), c.startAt);
        EXPECT_EQ(o.getUpdateStart(), c.updateStart);
        // What was read goes back unchanged, byte for byte.
        EXPECT_EQ(o.writeObject(), block);
        clsPrintOptions copy;
        copy.assignObject(o);
        EXPECT_EQ(copy.writeObject(), block);
    }
    clsPrintOptions changed;
    changed.readObject(QStringLiteral("<PrintOptions><Copies>4</Copies></PrintOptions>"));
    changed.setCopies(5);
    EXPECT_TRUE(changed.writeObject().contains(QStringLiteral("<Copies>5</Copies>")));
}

TEST(PrintOptions, TheStartCellMovesPastTheLastPrintedCell)
{
    auto document = makeDocument({8500, 11000, 5, 2, 1000, 1000}, kRed);
    clsDrawContext context;
    context.setDocument(document);
    const auto options = optionsOf(*document);
    struct Case {
        bool update;
        int32_t lastCell;
        bool changed;
        int32_t startAt;
    };
    for (const Case& c : {Case{true, 10, true, 1}, Case{true, 3, true, 4}, Case{false, 3, false, 9}}) {
        options->setStartPrintingAt(9);
        options->setUpdateStart(c.update);
        context.getPrintContext().getCellCounter().setNowPrinting(c.lastCell);
        EXPECT_EQ(options->updateStartPrintingAt(context), c.changed);
        EXPECT_EQ(options->getStartPrintingAt(), c.startAt);
    }
}

TEST(PrinterSettings, BlocksRoundTripAndMissingKeysKeepTheRecordsRules)
{
    const QString stored = QStringLiteral(
        "<Printer>\r\n<PrinterName>Card Co</PrinterName>\r\n<BinNumber>3</BinNumber>\r\n"
        "<PaperTypeNumber>2</PaperTypeNumber>\r\n<PaperNumber>9</PaperNumber>\r\n<CropMarks>2</CropMarks>\r\n"
        "<PrintSide>2</PrintSide>\r\n<XCaliberation>12.5</XCaliberation>\r\n<YCaliberation>-3</YCaliberation>\r\n"
        "<PrintAsGraphics>True</PrintAsGraphics>\r\n<PrintInverted>False</PrintInverted>\r\n"
        "<SpoolEachPage>True</SpoolEachPage>\r\n<PrintQuality>-4</PrintQuality>\r\n<PrinterType>6</PrinterType>\r\n"
        "<AdvancedPrinterSettingsEPL2>\r\n<EPL2Darkness>10</EPL2Darkness>\r\n</AdvancedPrinterSettingsEPL2>\r\n"
        "</Printer>\r\n");
    clsPrinterSettings s;
    s.readObject(stored);
    EXPECT_EQ(s.getPrinterName(), QStringLiteral("Card Co"));
    EXPECT_EQ(s.getBinNumber(), 3);
    EXPECT_EQ(s.getPaperNumber(), 9);
    EXPECT_EQ(s.getCropMarks(), 2);
    EXPECT_EQ(s.getPrintSide(), PrintSide::both);
    EXPECT_DOUBLE_EQ(s.getXCalibration(), 12.5);
    EXPECT_TRUE(s.getPrintAsGraphics());
    EXPECT_TRUE(s.getSpoolEachPage());
    EXPECT_EQ(s.getPrinterType(), 6);
    EXPECT_EQ(s.writeObject(), stored);

    // Written anew after a change, the label-printer block travels along
    // and the result reads back the same.
    s.setCropMarks(3);
    const QString rewritten = s.writeObject();
    EXPECT_TRUE(rewritten.contains(QStringLiteral("<EPL2Darkness>10</EPL2Darkness>")));
    clsPrinterSettings again;
    again.readObject(rewritten);
    EXPECT_EQ(again.getCropMarks(), 3);
    EXPECT_EQ(again.getPrinterType(), 6);
    EXPECT_DOUBLE_EQ(again.getYCalibration(), -3);

    clsPrinterSettings sparse;
    sparse.setPrintSide(PrintSide::both);
    sparse.readObject(QStringLiteral("<Printer>\r\n<PrinterName>x</PrinterName>\r\n</Printer>\r\n"));
    EXPECT_EQ(sparse.getBinNumber(), 1);
    EXPECT_EQ(sparse.getPaperTypeNumber(), 1);
    EXPECT_EQ(sparse.getPaperNumber(), 1);
    EXPECT_EQ(sparse.getPrinterType(), 9);
    EXPECT_EQ(sparse.getPrintSide(), PrintSide::front);

    // A side number of no meaning prints the front, and a block changed
    // elsewhere keeps the number it read.
    QString odd = stored;
    odd.replace(QStringLiteral("<PrintSide>2</PrintSide>"), QStringLiteral("<PrintSide>7</PrintSide>"));
    clsPrinterSettings unknown;
    unknown.readObject(odd);
    EXPECT_EQ(unknown.getPrintSide(), PrintSide::front);
    unknown.setCropMarks(1);
    EXPECT_TRUE(unknown.writeObject().contains(QStringLiteral("<PrintSide>7</PrintSide>")));
}

TEST(PrinterSettings, AShareNameOfThisComputerReadsAsItsOwnPrinter)
{
    const struct {
        QString stored, read;
    } cases[] = {
        {QStringLiteral("\\\\") + modMiscUtilities::getComputerName().toUpper() + QStringLiteral("\\Front desk"),
         QStringLiteral("Front desk")},
        {QStringLiteral("\\\\other-station\\Front desk"), QStringLiteral("\\\\other-station\\Front desk")},
        {QStringLiteral("Front desk"), QStringLiteral("Front desk")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        clsPrinterSettings s;
        s.readObject(QStringLiteral("<Printer>\r\n<PrinterName>") + c.stored +
                     QStringLiteral("</PrinterName>\r\n</Printer>\r\n"));
        EXPECT_EQ(s.getPrinterName(), c.read);
    }
}

TEST(PrinterSettings, AnOldDocumentsPrinterSectionBecomesThePrinterBlock)
{
    // An old release's document: its sections in sized blocks, the printer
    // settings under their old name.
    const QString oldSection = QStringLiteral("<#PaperNumber#>9<##PaperNumber##><#CropMarks#>1<##CropMarks##>");
    const QString converted = modBufferIO::convertOldDocumentBuffer(
        QStringLiteral("<HEAD></HEAD><BLOCK ID=PRINTER_SETTINGS SIZE=%1>\r\n").arg(oldSection.size()) + oldSection);
    const QVariant block = modBufferIO::readSizedBlock(converted, u"Printer");
    ASSERT_TRUE(block.isValid());
    clsPrinterSettings s;
    s.readObject(block.toString());
    EXPECT_EQ(s.getPaperNumber(), 9);
    EXPECT_EQ(s.getCropMarks(), 1);
}

TEST(PrinterSettings, APrinterWithoutAResolutionTakesTheSettingsResolution)
{
    // A queue this machine does not have reports no resolution.
    clsPrinterSettings s;
    s.setPrinterObject(std::make_shared<clsPrinter>(QStringLiteral("no such queue")));
    s.setPrinterType(6);
    EXPECT_EQ(s.getPrintDPI(), 203);
    s.setPrinterType(9);
    EXPECT_EQ(s.getPrintDPI(), 300);
    // The PDF printer prints at its own resolution.
    s.setPrinterObject(std::make_shared<clsPrinter>(clsPrinter::pdfPrinterName()));
    EXPECT_EQ(s.getPrintDPI(), 600);
}
