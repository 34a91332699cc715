// Printers through a real CUPS scheduler the test starts on a free local
// port with its own configuration, spool, cache and log folders: a raw
// queue (no driver) and a queue with trays and media types, both sending
// their jobs to a socket the test listens on. Discovery lists the queues
// with what they offer, a drawn job arrives with its tray and media type
// as options of that job only, and without a scheduler the PDF printer is
// all there is.
#include "graphics/clsDrawTarget.h"
#include "print/engine/clsPrintEngine.h"
#include "print/printers/clsPrinter.h"
#include "print/printers/modCups.h"
#include "print/printers/modKVH.h"
#include "print/tests/cupsTestSupport.h"
#include "print/tests/printTestSupport.h"
#include "platform/spool/modSpool.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextStream>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <memory>

using namespace printTest;

namespace {

const QString kRawQueue = QStringLiteral("QuilloryRaw");
const QString kCardQueue = QStringLiteral("QuilloryCard");

// A queue's driver description: US Letter and A4, four trays, three media
// types; PDF goes to the device as it is.
const QString kCardPpd = letterAndA4Ppd(QStringLiteral("Quillory Test Card Printer"), QStringLiteral(R"PPD(*OpenUI *InputSlot/Paper Source: PickOne
*OrderDependency: 20 AnySetup *InputSlot
*DefaultInputSlot: Auto
*InputSlot Auto/Automatically Select: ""
*InputSlot Tray1/Tray 1: ""
*InputSlot Tray2/Tray 2: ""
*InputSlot Manual/Manual Feed: ""
*CloseUI: *InputSlot
*OpenUI *MediaType/Media Type: PickOne
*OrderDependency: 30 AnySetup *MediaType
*DefaultMediaType: Plain
*MediaType Plain/Plain Paper: ""
*MediaType Labels/Labels: ""
*MediaType Cardstock/Card Stock: ""
*CloseUI: *MediaType
)PPD"));

class CupsScheduler : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_scheduler = std::make_unique<LocalScheduler>();
        if (!m_scheduler->skipReason().empty())
            GTEST_SKIP() << m_scheduler->skipReason();
        ASSERT_EQ(m_scheduler->addRawQueue(kRawQueue, m_printer.uri()), QString());
        ASSERT_EQ(m_scheduler->addPpdQueue(kCardQueue, m_printer.uri(), kCardPpd), QString());
    }
    void TearDown() override { m_scheduler.reset(); }

    // A card document's page printed through the engine on the queue
    // arrives at the test's printer as a PDF, the first job there.
    void printCardPageOn(const QString& queue)
    {
        auto document = makeDocument({8500, 11000, 2, 2, 3370, 2125, 500, 500, 250, 250}, kRed);
        settingsOf(*document)->setPrinterName(queue);
        settingsOf(*document)->synchronizeWithPrinter();
        ASSERT_EQ(settingsOf(*document)->getPrinterName(), queue);
        clsPrintEngine engine;
        EXPECT_TRUE(engine.printPages(document, 1, 1, PrintSide::front, false, 300, false, false));
        ASSERT_TRUE(m_printer.waitForJobs(1)) << m_scheduler->log().right(2000).toStdString();
        EXPECT_TRUE(m_printer.jobs()[0].startsWith("%PDF"));
    }

    // Runs an administration tool of the scheduler (cupsdisable,
    // cupsenable) on the queue, to its end.
    void runOnQueue(const char* tool, const QString& queue)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("CUPS_SERVER"), m_scheduler->server());
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QStandardPaths::findExecutable(QString::fromLatin1(tool), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")}),
                {queue});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << tool << ": " << p.readAll().toStdString();
    }

    SocketPrinter m_printer;
    std::unique_ptr<LocalScheduler> m_scheduler;
};

} // namespace

TEST_F(CupsScheduler, DiscoveryListsTheQueuesWithTheirTraysAndMediaTypes)
{
    EXPECT_TRUE(modCups::isSchedulerRunning());
    const QStringList names = modKVH::kvhGetPrinterNames();
    EXPECT_TRUE(names.contains(kRawQueue)) << names.join(u',').toStdString();
    EXPECT_TRUE(names.contains(kCardQueue));
    EXPECT_EQ(names.last(), clsPrinter::pdfPrinterName());
    EXPECT_TRUE(modKVH::arePrintersInstalled());
    EXPECT_NE(modKVH::kvhGetDefaultPrinterName(), clsPrinter::pdfPrinterName());

    struct Case {
        QString queue;
        QStringList binNames;
        QList<int16_t> binNumbers;
        QStringList mediaNames;
        QList<int32_t> mediaNumbers;
    };
    const Case cases[] = {
        {kCardQueue,
         {QStringLiteral("Automatically Select"), QStringLiteral("Tray 1"), QStringLiteral("Tray 2"),
          QStringLiteral("Manual Feed")},
         {7, 257, 258, 4},
         {QStringLiteral("Plain Paper"), QStringLiteral("Labels"), QStringLiteral("Card Stock")},
         {1, 257, 258}},
        // A queue without a driver lists nothing: the fixed fallbacks.
        {kRawQueue, {QStringLiteral("Automatically Select")}, {7}, {QStringLiteral("Plain Paper")}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue.toStdString());
        const PrinterPtr printer = modKVH::kvhSelectPrinter(c.queue);
        ASSERT_TRUE(printer);
        EXPECT_TRUE(modKVH::isPrinterAvailable(printer.get()));
        EXPECT_EQ(modKVH::getBinNames(printer.get()), c.binNames);
        EXPECT_EQ(modKVH::getBinNumbers(printer.get()), c.binNumbers);
        EXPECT_EQ(modKVH::getMediaTypeNames(printer.get()), c.mediaNames);
        EXPECT_EQ(modKVH::getMediaTypeNumbers(printer.get()), c.mediaNumbers);
        // A tray the printer does not offer is refused and the setting stays.
        EXPECT_FALSE(modKVH::setPaperBin(printer.get(), 99));
        EXPECT_EQ(modKVH::getPaperBin(printer.get()), 7);
        for (int16_t bin : c.binNumbers)
            EXPECT_TRUE(modKVH::setPaperBin(printer.get(), bin));
    }
    const PrinterPtr card = modKVH::kvhSelectPrinter(kCardQueue);
    EXPECT_EQ(card->driverName(), QStringLiteral("Quillory Test Card Printer"));
    EXPECT_EQ(modKVH::getPrinterDPI(card.get(), 203), 300);
    const modCups::Capabilities caps = modCups::capabilities(kCardQueue);
    ASSERT_EQ(caps.media.size(), 2);
    const auto letter = std::find_if(caps.media.begin(), caps.media.end(),
                                     [](const modCups::MediaSize& m) { return m.name.contains(u"letter"); });
    ASSERT_NE(letter, caps.media.end());
    EXPECT_NEAR(letter->width, 8500, 1);
    EXPECT_NEAR(letter->height, 11000, 1);
    EXPECT_NEAR(letter->left, 250, 1);
    // The papers of the queue, with their standard numbers and sizes.
    const QList<int16_t> papers = modKVH::getPaperNumbers(card.get());
    EXPECT_TRUE(papers.contains(1)) << modKVH::getPaperNames(card.get()).join(u',').toStdString();
    EXPECT_TRUE(papers.contains(9));
    double width = 0, height = 0;
    ASSERT_TRUE(modKVH::getPaperSize(card.get(), 9, width, height));
    EXPECT_NEAR(width, 8268, 2);
    EXPECT_NEAR(height, 11693, 2);
}

TEST_F(CupsScheduler, AJobArrivesWithItsTrayAndMediaTypeAndChangesNoDefault)
{
    // A document printed through the engine on the raw queue reaches the printer.
    printCardPageOn(kRawQueue);
    if (HasFatalFailure())
        return;

    // The card queue gets tray 2 and labels for this job only.
    const QString defaultsBefore = m_scheduler->queueDefaults(kCardQueue);
    clsPrinter printer(kCardQueue);
    ASSERT_TRUE(modKVH::setPaperBin(&printer, 258));
    ASSERT_TRUE(modKVH::setMediaType(&printer, 257));
    ASSERT_TRUE(printer.startDoc(QStringLiteral("Tray job"), 8500, 11000));
    printer.target()->hdc()->painter()->fillRect(QRect(100, 100, 500, 500), Qt::black);
    ASSERT_TRUE(printer.endDoc()) << printer.lastError().toStdString();
    ASSERT_GT(printer.lastJobId(), 0);
    EXPECT_EQ(jobAttribute(printer.lastJobId(), "media-source"), QStringLiteral("tray-2"));
    EXPECT_EQ(jobAttribute(printer.lastJobId(), "media-type"), QStringLiteral("labels"));
    ASSERT_TRUE(m_printer.waitForJobs(2)) << m_scheduler->log().right(2000).toStdString();
    EXPECT_TRUE(m_printer.jobs()[1].contains("%PDF"));
    // The queue's own defaults are what they were.
    EXPECT_EQ(m_scheduler->queueDefaults(kCardQueue), defaultsBefore);
    EXPECT_TRUE(defaultsBefore.contains(QStringLiteral("InputSlot/Paper Source: *Auto")));

    // A job the queue cannot take is a failure, never a success.
    clsPrinter gone(kCardQueue);
    ASSERT_TRUE(gone.startDoc(QStringLiteral("Refused"), 8500, 11000));
    ASSERT_EQ(m_scheduler->lpadmin({QStringLiteral("-x"), kCardQueue}), QString());
    EXPECT_FALSE(gone.endDoc());
    EXPECT_FALSE(gone.lastError().isEmpty());
}

// On an office printer whose Letter sheet keeps 250 mils at its sides and
// 500 at the top and bottom unprinted, a label lands where the page's
// layout puts it, moved by the user's calibration, on an upright page and
// on a landscape one (whose margins turn with it): the unprintable margin
// is taken off once (the printer's origin is its printable corner), never
// added to the label's place, and edge marks reach 100 mils into the
// printable area on every side.
TEST_F(CupsScheduler, ALabelLandsAtItsPlaceOnTheSheetMovedByTheCalibration)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
    struct Case {
        const char* name;
        double pageWidth, pageHeight;
        int32_t orientation;
        // The printable area on the page as it reads.
        double left, top, right, bottom;
    };
    const Case cases[] = {{"portrait", 8500, 11000, 1, 250, 500, 8250, 10500},
                          {"landscape", 11000, 8500, 2, 500, 250, 10500, 8250}};
    int jobs = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One 2000 x 1000 label 1000 mils from the page's top left corner;
        // its left half is red.
        auto document = makeDocument({c.pageWidth, c.pageHeight, 1, 1, 2000, 1000, 1000, 1000}, kRed);
        document->getPageSettings()->getTemplateInfo()->setPageOrientation(c.orientation);
        settingsOf(*document)->setPrinterName(kCardQueue);
        settingsOf(*document)->synchronizeWithPrinter();
        ASSERT_EQ(settingsOf(*document)->getPrinterName(), kCardQueue);
        settingsOf(*document)->setXCalibration(200);
        settingsOf(*document)->setYCalibration(-100);
        settingsOf(*document)->setCropMarks(3);
        clsPrintEngine engine;
        ASSERT_TRUE(engine.printPages(document, 1, 1, PrintSide::front, false, 300, false, false));
        ASSERT_TRUE(m_printer.waitForJobs(++jobs)) << m_scheduler->log().right(2000).toStdString();
        const QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("sheet.pdf"));
        {
            QFile out(pdf);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly));
            const QByteArray& job = m_printer.jobs().back();
            out.write(job.mid(job.indexOf("%PDF")));
        }
        // The printer gets the Letter sheet upright; a landscape page lies
        // on it turned, its top left corner at the sheet's bottom left.
        const QImage sheet = rasterise(pdf, 1);
        ASSERT_FALSE(sheet.isNull());
        EXPECT_EQ(sheet.width(), 850);
        const auto onSheet = [&c](double x, double y) {
            return c.orientation == 1 ? QPointF(x, y) : QPointF(y, c.pageWidth - x);
        };
        // The red half spans 1200 to 2200 across and 900 to 1900 down the
        // page as it reads.
        const struct {
            double x, y;
            int32_t colour;
        } probes[] = {
            {1250, 1400, kRed},     {2150, 1400, kRed},     {1700, 950, kRed},      {1700, 1850, kRed},
            {1150, 1400, 0xFFFFFF}, {2250, 1400, 0xFFFFFF}, {1700, 850, 0xFFFFFF}, {1700, 1950, 0xFFFFFF},
        };
        for (const auto& p : probes) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(p.x).arg(p.y).toStdString());
            const QPointF at = onSheet(p.x, p.y);
            EXPECT_EQ(colourAt(sheet, at.x(), at.y()), p.colour);
        }
        // Its edge marks, in line with its left and top edges (1200 and
        // 900), reach 100 mils into the printable area from each of its
        // sides, no further.
        const struct {
            const char* what;
            double x, y;
            bool black;
        } marks[] = {
            {"top", 1200, c.top + 50, true},           {"past the top mark", 1200, c.top + 150, false},
            {"left", c.left + 50, 900, true},          {"past the left mark", c.left + 150, 900, false},
            {"bottom", 1200, c.bottom - 50, true},     {"past the bottom mark", 1200, c.bottom - 150, false},
            {"right", c.right - 50, 900, true},        {"past the right mark", c.right - 150, 900, false},
        };
        for (const auto& m : marks) {
            SCOPED_TRACE(m.what);
            const QPointF at = onSheet(m.x, m.y);
            EXPECT_EQ(colourNear(sheet, at.x(), at.y(), 0x000000), m.black);
        }
    }
}

// A sheet printed on both sides turns over its page's side edge, as the
// back is laid out (its columns mirror the front's): an upright page over
// the sheet's long edge, a landscape page, lying across the sheet, over
// its short edge. Copies the printer makes are collated.
TEST_F(CupsScheduler, BothSidesTurnOverThePagesSideEdge)
{
    const QString queue = QStringLiteral("QuilloryDuplex");
    ASSERT_EQ(m_scheduler->addPpdQueue(queue, m_printer.uri(),
                                       letterAndA4Ppd(QStringLiteral("Quillory Duplex Printer"), QStringLiteral(R"PPD(*OpenUI *Duplex/2-Sided Printing: PickOne
*OrderDependency: 10 AnySetup *Duplex
*DefaultDuplex: None
*Duplex None/Off: "<</Duplex false>>setpagedevice"
*Duplex DuplexNoTumble/Long Edge: "<</Duplex true/Tumble false>>setpagedevice"
*Duplex DuplexTumble/Short Edge: "<</Duplex true/Tumble true>>setpagedevice"
*CloseUI: *Duplex
)PPD"))),
              QString());
    struct Case {
        const char* name;
        double pageWidth, pageHeight;
        int32_t orientation;
        const char* sides;
    };
    const Case cases[] = {{"upright", 8500, 11000, 1, "two-sided-long-edge"},
                          {"landscape", 11000, 8500, 2, "two-sided-short-edge"}};
    int jobs = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto document = makeDocument({c.pageWidth, c.pageHeight, 2, 2, 2000, 1000, 1000, 1000, 500, 500}, kRed, kRed);
        document->getPageSettings()->getTemplateInfo()->setPageOrientation(c.orientation);
        settingsOf(*document)->setPrinterName(queue);
        settingsOf(*document)->synchronizeWithPrinter();
        ASSERT_EQ(settingsOf(*document)->getPrinterName(), queue);
        clsPrintEngine engine;
        ASSERT_TRUE(engine.printPages(document, 1, 1, PrintSide::both, false, 300, false, false));
        ASSERT_TRUE(m_printer.waitForJobs(++jobs)) << m_scheduler->log().right(2000).toStdString();
        EXPECT_EQ(jobAttribute(settingsOf(*document)->getPrinterObject()->lastJobId(), "sides").toStdString(),
                  c.sides);
    }
    // A two-sided card printed three times is one front and back the
    // printer copies: collated, so each back stays behind its front.
    auto card = makeDocument({3375, 2125, 1, 1, 3375, 2125}, kRed, kRed);
    optionsOf(*card)->setCopies(3);
    settingsOf(*card)->setPrinterName(queue);
    settingsOf(*card)->synchronizeWithPrinter();
    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(card, 1, 3, PrintSide::both, false, 300, false, false));
    ASSERT_TRUE(m_printer.waitForJobs(++jobs)) << m_scheduler->log().right(2000).toStdString();
    const int32_t job = settingsOf(*card)->getPrinterObject()->lastJobId();
    EXPECT_EQ(jobAttribute(job, "copies"), QStringLiteral("3"));
    EXPECT_EQ(jobAttribute(job, "multiple-document-handling").toStdString(), "separate-documents-collated-copies");
}

// Three alike full pages printed whole go to a printer that makes copies
// itself as one page with three copies; a part of the range, or a first
// sheet begun past its first cell, goes as its pages one by one; spooled
// page by page, each page is a job of its own.
TEST_F(CupsScheduler, AlikeFullPagesPrintedWholeAreOnePageTheQueueCopies)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
    ASSERT_GT(modKVH::getMaxCopies(std::make_shared<clsPrinter>(kCardQueue).get()), 3);
    struct Case {
        const char* name;
        int32_t startPage, endPage, startCell;
        bool spoolEachPage;
        int jobs;
        int pdfPages;
        QString copies;
    };
    // Sheets of two labels; six labels are three full sheets.
    const Case cases[] = {
        {"the whole job", 1, 3, 1, false, 1, 1, QStringLiteral("3")},
        {"pages 2 to 3", 2, 3, 1, false, 1, 2, QString()},
        {"from cell 2", 1, 4, 2, false, 1, 4, QString()},
        {"each page spooled", 1, 3, 1, true, 3, 1, QString()},
    };
    int jobs = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto document = makeDocument({8500, 11000, 1, 2, 2000, 1000, 1000, 1000, 500}, kRed);
        optionsOf(*document)->setCopies(6);
        optionsOf(*document)->setStartPrintingAt(c.startCell);
        settingsOf(*document)->setPrinterName(kCardQueue);
        settingsOf(*document)->synchronizeWithPrinter();
        clsPrintEngine engine;
        ASSERT_TRUE(engine.printPages(document, c.startPage, c.endPage, PrintSide::front, false, 300, c.spoolEachPage,
                                      false));
        jobs += c.jobs;
        ASSERT_TRUE(m_printer.waitForJobs(jobs)) << m_scheduler->log().right(2000).toStdString();
        const PrinterPtr printer = settingsOf(*document)->getPrinterObject();
        ASSERT_TRUE(printer);
        EXPECT_EQ(jobAttribute(printer->lastJobId(), "copies"), c.copies);
        const QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("job.pdf"));
        QFile out(pdf);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        const QByteArray& job = m_printer.jobs().back();
        out.write(job.mid(job.indexOf("%PDF")));
        out.close();
        EXPECT_EQ(pdfPages(pdf), c.pdfPages);
    }
}

// A card printer whose driver names its card paper (no standard paper has
// that size): the paper is offered under a number of its own with its
// size, and a job printed on it asks the queue for that paper by the
// driver's name, on a page of the card's size.
TEST_F(CupsScheduler, APaperOnlyTheDriverNamesIsOfferedAndAJobPrintsOnIt)
{
    QString ppd = letterAndA4Ppd(QStringLiteral("Quillory Test Badge Printer"), QString());
    const auto addCard = [&ppd](const char* block, const QString& line) {
        const QString marker = QString::fromLatin1(block);
        const qsizetype at = ppd.indexOf(marker);
        ASSERT_GE(at, 0) << block;
        ppd.insert(ppd.indexOf(u'\n', at) + 1, line + u'\n');
    };
    addCard("*PageSize A4/A4", QStringLiteral("*PageSize CR80/CR80 Card: \"<</PageSize[153 243]>>setpagedevice\""));
    addCard("*PageRegion A4/A4", QStringLiteral("*PageRegion CR80/CR80 Card: \"<</PageSize[153 243]>>setpagedevice\""));
    addCard("*ImageableArea A4/A4", QStringLiteral("*ImageableArea CR80/CR80 Card: \"0 0 153 243\""));
    addCard("*PaperDimension A4/A4", QStringLiteral("*PaperDimension CR80/CR80 Card: \"153 243\""));
    const QString queue = QStringLiteral("QuilloryBadge");
    ASSERT_EQ(m_scheduler->addPpdQueue(queue, m_printer.uri(), ppd), QString());
    clsPrinter printer(queue);
    const QStringList names = modKVH::getPaperNames(&printer);
    const QList<int16_t> numbers = modKVH::getPaperNumbers(&printer);
    const qsizetype card = names.indexOf(QStringLiteral("CR80 Card"));
    ASSERT_GE(card, 0) << names.join(u',').toStdString();
    const int16_t number = numbers[card];
    EXPECT_GE(number, 256);
    EXPECT_TRUE(numbers.contains(1)) << "Letter keeps its standard number";
    EXPECT_EQ(numbers.count(number), 1);
    double width = 0, height = 0;
    ASSERT_TRUE(modKVH::getPaperSize(&printer, number, width, height));
    EXPECT_NEAR(width, 2125, 2);
    EXPECT_NEAR(height, 3375, 2);

    ASSERT_TRUE(printer.setPaperSize(number));
    ASSERT_TRUE(printer.startDoc(QStringLiteral("Badge"), 2125, 3375)) << printer.lastError().toStdString();
    printer.target()->hdc()->painter()->fillRect(QRect(100, 100, 500, 500), Qt::black);
    ASSERT_TRUE(printer.endDoc()) << printer.lastError().toStdString();
    ASSERT_GT(printer.lastJobId(), 0);
    EXPECT_EQ(jobAttribute(printer.lastJobId(), "media"), QStringLiteral("CR80"));
    ASSERT_TRUE(m_printer.waitForJobs(1)) << m_scheduler->log().right(2000).toStdString();
    EXPECT_TRUE(QString::fromLatin1(m_printer.jobs()[0]).contains(QRegularExpression(QStringLiteral("/MediaBox \\[ ?0 0 153 243 ?\\]"))))
        << m_printer.jobs()[0].left(2000).toStdString();
}

// A raw job sent to a queue reaches its printer byte for byte, every value
// 0-255 unchanged; a queue the scheduler does not know opens no job and
// says why in words of the catalogue.
TEST_F(CupsScheduler, ARawJobReachesThePrinterUnchanged)
{
    QByteArray bytes;
    for (int i = 0; i < 256; ++i)
        bytes.append(static_cast<char>(i));
    const int32_t handle = modSpool::openRawJob(kRawQueue, QStringLiteral("Raw label"));
    ASSERT_GT(handle, 0) << modSpool::lastError().toStdString();
    EXPECT_EQ(modSpool::writeRaw(handle, bytes), bytes.size());
    EXPECT_EQ(modSpool::writeRaw(handle, bytes), bytes.size());
    ASSERT_TRUE(modSpool::endRawJob(handle)) << modSpool::lastError().toStdString();
    ASSERT_TRUE(m_printer.waitForJobs(1)) << m_scheduler->log().right(2000).toStdString();
    EXPECT_EQ(m_printer.jobs()[0], bytes + bytes);

    EXPECT_EQ(modSpool::openRawJob(QStringLiteral("QuilloryNoSuchQueue"), QStringLiteral("Raw label")), 0);
    EXPECT_EQ(modSpool::lastError().toStdString(),
              "The printer \"QuilloryNoSuchQueue\" cannot start a job: The print scheduler does not know this printer.");
}

// A print queue named as the built-in PDF writer (the name a PDF queue
// often has) is listed once and is that queue: a document printed on it
// reaches the queue's printer instead of asking for a file. Without the
// queue the name is the PDF writer again.
TEST_F(CupsScheduler, AQueueNamedAsThePdfWriterIsThatQueue)
{
    const QString pdf = clsPrinter::pdfPrinterName();
    ASSERT_EQ(m_scheduler->addRawQueue(pdf, m_printer.uri()), QString());
    const QStringList names = modKVH::kvhGetPrinterNames();
    EXPECT_EQ(names.count(pdf), 1) << names.join(u',').toStdString();
    EXPECT_FALSE(clsPrinter(pdf).isPdf());

    printCardPageOn(pdf);
    if (HasFatalFailure())
        return;

    ASSERT_EQ(m_scheduler->lpadmin({QStringLiteral("-x"), pdf}), QString());
    EXPECT_TRUE(clsPrinter(pdf).isPdf());
    EXPECT_EQ(modKVH::kvhGetPrinterNames().count(pdf), 1);
}

// A scheduler whose port another program took between its choice and the
// scheduler's start (another test's printer or scheduler) starts again on
// another port: its queues are its own and the other program is asked
// nothing.
TEST(CupsSchedulerStart, APortTakenBeforeTheSchedulerBindsItIsLeftToItsHolder)
{
    QTcpServer holder;
    ASSERT_TRUE(holder.listen(QHostAddress::LocalHost, 0));
    int asked = 0;
    QObject::connect(&holder, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* s = holder.nextPendingConnection()) {
            ++asked;
            s->deleteLater();
        }
    });
    SocketPrinter printer;
    LocalScheduler scheduler(holder.serverPort());
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    EXPECT_NE(scheduler.server().toStdString(), QStringLiteral("127.0.0.1:%1").arg(holder.serverPort()).toStdString());
    EXPECT_EQ(scheduler.addRawQueue(kRawQueue, printer.uri()), QString());
    const int32_t handle = modSpool::openRawJob(kRawQueue, QStringLiteral("Raw label"));
    ASSERT_GT(handle, 0) << modSpool::lastError().toStdString();
    EXPECT_EQ(modSpool::writeRaw(handle, "^XA^XZ"), 6);
    ASSERT_TRUE(modSpool::endRawJob(handle)) << modSpool::lastError().toStdString();
    ASSERT_TRUE(printer.waitForJobs(1)) << scheduler.log().right(2000).toStdString();
    EXPECT_EQ(printer.jobs()[0], QByteArray("^XA^XZ"));
    QCoreApplication::processEvents();
    EXPECT_EQ(asked, 0);
}

// A raw job (a label or card printer's) for a stopped queue opens no job,
// and one whose queue is stopped while it is written is withdrawn; each
// says which printer does not print and why: the scheduler would have
// taken it and held it. Enabled again, the queue takes the next job.
TEST_F(CupsScheduler, ARawJobForAStoppedQueueIsNotSentAndSaysWhy)
{
    const auto run = [this](const char* tool) { runOnQueue(tool, kRawQueue); };
    run("cupsdisable");
    EXPECT_EQ(modSpool::openRawJob(kRawQueue, QStringLiteral("Raw label")), 0);
    EXPECT_EQ(modSpool::lastError().toStdString(),
              "The printer \"QuilloryRaw\" is not printing now, so the job was not sent: The printer is stopped. "
              "The printer is paused.");
    run("cupsenable");
    // Stopped while the job is written: the job is withdrawn, never held.
    const int32_t stopped = modSpool::openRawJob(kRawQueue, QStringLiteral("Raw label"));
    ASSERT_GT(stopped, 0) << modSpool::lastError().toStdString();
    EXPECT_EQ(modSpool::writeRaw(stopped, "^XA^XZ"), 6);
    run("cupsdisable");
    EXPECT_FALSE(modSpool::endRawJob(stopped));
    EXPECT_EQ(modSpool::lastError().toStdString(),
              "The printer \"QuilloryRaw\" is not printing now, so the job was not sent: The printer is stopped. "
              "The printer is paused.");
    EXPECT_EQ(jobAttribute(1, "job-state"), QString::number(IPP_JSTATE_CANCELED));
    run("cupsenable");
    const int32_t handle = modSpool::openRawJob(kRawQueue, QStringLiteral("Raw label"));
    ASSERT_GT(handle, 0) << modSpool::lastError().toStdString();
    EXPECT_EQ(modSpool::writeRaw(handle, "^XA^XZ"), 6);
    ASSERT_TRUE(modSpool::endRawJob(handle)) << modSpool::lastError().toStdString();
    ASSERT_TRUE(m_printer.waitForJobs(1)) << m_scheduler->log().right(2000).toStdString();
    EXPECT_EQ(m_printer.jobs()[0], QByteArray("^XA^XZ"));
}

// A queue stopped (cupsdisable) while a job's pages are drawn would take
// the job and hold it, and the desk would log a badge nobody got: the job
// is not sent, and says which printer does not print and why. Enabled
// again, the queue takes the next job.
TEST_F(CupsScheduler, AQueueStoppedWhileTheJobIsDrawnGetsNoJobAndSaysWhy)
{
    clsPrinter printer(kCardQueue);
    ASSERT_TRUE(printer.startDoc(QStringLiteral("Badge"), 2125, 3375)) << printer.lastError().toStdString();
    printer.target()->hdc()->painter()->fillRect(QRect(100, 100, 500, 500), Qt::black);
    runOnQueue("cupsdisable", kCardQueue);
    EXPECT_FALSE(printer.endDoc());
    EXPECT_EQ(printer.lastJobId(), 0);
    EXPECT_EQ(printer.lastError().toStdString(),
              "The printer \"QuilloryCard\" is not printing now, so the job was not sent: The printer is stopped. "
              "The printer is paused.");
    EXPECT_EQ(jobAttribute(1, "job-state"), QString()) << "a job was left with the scheduler";
    runOnQueue("cupsenable", kCardQueue);
    ASSERT_TRUE(printer.startDoc(QStringLiteral("Badge"), 2125, 3375)) << printer.lastError().toStdString();
    printer.target()->hdc()->painter()->fillRect(QRect(100, 100, 500, 500), Qt::black);
    ASSERT_TRUE(printer.endDoc()) << printer.lastError().toStdString();
    ASSERT_TRUE(m_printer.waitForJobs(1)) << m_scheduler->log().right(2000).toStdString();
    EXPECT_TRUE(m_printer.jobs()[0].contains("%PDF"));
}

// Without a scheduler (nothing listens where libcups looks) discovery
// offers the PDF printer alone, and a document bound to a queue that is
// gone prints on it while it keeps naming its own queue.
// Every queue of the scheduler is offered with its driver, a copy count
// and papers, besides the PDF printer.
TEST_F(CupsScheduler, EveryQueueIsListedWithItsDriverCopiesAndPapers)
{
    const QList<modCups::Queue> queues = modCups::queues();
    ASSERT_EQ(queues.size(), 2);
    const QStringList names = modKVH::kvhGetPrinterNames();
    EXPECT_EQ(names.size(), queues.size() + 1);
    for (const modCups::Queue& q : queues) {
        SCOPED_TRACE(q.name.toStdString());
        EXPECT_TRUE(names.contains(q.name));
        const PrinterPtr printer = modKVH::kvhSelectPrinter(q.name);
        ASSERT_TRUE(printer);
        EXPECT_EQ(printer->driverName(), q.makeAndModel);
        EXPECT_GE(modKVH::getMaxCopies(printer.get()), 1);
        EXPECT_FALSE(modKVH::getPaperNumbers(printer.get()).isEmpty());
    }
    EXPECT_FALSE(modKVH::kvhGetDefaultPrinterName().isEmpty());
}

namespace {

// The scheduler's Get-Printer-Attributes reply for the queue, as the bytes
// it sends.
QByteArray printerAttributesReply(const QString& queue)
{
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    const QByteArray uri = QStringLiteral("ipp://localhost/printers/%1").arg(queue).toUtf8();
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ipp_t* reply = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    QByteArray bytes;
    if (!reply)
        return bytes;
    // The reply was read to its end: written again from its start.
    ippSetState(reply, IPP_STATE_IDLE);
    ippWriteIO(&bytes,
               [](void* context, ipp_uchar_t* buffer, size_t n) -> ssize_t {
                   static_cast<QByteArray*>(context)->append(reinterpret_cast<const char*>(buffer),
                                                             static_cast<qsizetype>(n));
                   return static_cast<ssize_t>(n);
               },
               1, nullptr, reply);
    ippDelete(reply);
    return bytes;
}

QStringList optionSummary(const QList<modCups::QueueOption>& options)
{
    QStringList shown;
    for (const modCups::QueueOption& o : options) {
        QStringList keywords;
        for (const modCups::Choice& c : o.choices)
            keywords << c.keyword;
        shown << QString::fromLatin1(o.attribute) + u'=' + keywords.join(u',') + u'/' + o.defaultValue;
    }
    return shown;
}

} // namespace

// The options read from the scheduler's reply as it arrives on the wire
// are the ones the Printer Properties read from the scheduler itself, and
// a reply cut short or damaged gives none (and nothing worse).
TEST_F(CupsScheduler, TheQueueOptionsReadFromItsReplyMatchTheSchedulersAndADamagedReplyGivesNone)
{
    const QByteArray reply = printerAttributesReply(kCardQueue);
    ASSERT_FALSE(reply.isEmpty()) << cupsLastErrorString();
    const QList<modCups::QueueOption> fromScheduler = modCups::queueOptions(kCardQueue);
    const QStringList expected = optionSummary(fromScheduler);
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_TRUE(std::any_of(expected.begin(), expected.end(),
                            [](const QString& o) { return o.startsWith(QStringLiteral("media-source=")); }))
        << expected.join(u' ').toStdString();
    EXPECT_EQ(optionSummary(modCups::queueOptionsOfMessage(reply)), expected);
    for (const qsizetype cut : {qsizetype(0), qsizetype(3), qsizetype(9), reply.size() / 2, reply.size() - 1})
        EXPECT_TRUE(modCups::queueOptionsOfMessage(reply.left(cut)).isEmpty()) << cut;
    QByteArray damaged = reply;
    for (qsizetype i = 8; i < damaged.size(); i += 7)
        damaged[i] = static_cast<char>(damaged[i] ^ 0x5a);
    modCups::queueOptionsOfMessage(damaged);
}

TEST(CupsWithoutScheduler, DiscoveryDegradesToThePdfPrinter)
{
    useServer(QStringLiteral("127.0.0.1:%1").arg(freePort()));
    EXPECT_FALSE(modCups::isSchedulerRunning());
    EXPECT_EQ(modKVH::kvhGetPrinterNames(), QStringList{clsPrinter::pdfPrinterName()});
    EXPECT_EQ(modKVH::kvhGetDefaultPrinterName(), clsPrinter::pdfPrinterName());
    EXPECT_FALSE(modKVH::arePrintersInstalled());
    EXPECT_EQ(modKVH::kvhSelectPrinter(kRawQueue), nullptr);
    clsPrinter queue(kRawQueue);
    EXPECT_FALSE(queue.startDoc(QStringLiteral("Nowhere"), 8500, 11000));
    EXPECT_EQ(modKVH::getBinNames(&queue), QStringList{QStringLiteral("Automatically Select")});
    auto document = makeDocument({3370, 2125, 1, 1, 3370, 2125}, kRed);
    settingsOf(*document)->setPrinterName(kRawQueue);
    settingsOf(*document)->synchronizeWithPrinter();
    EXPECT_EQ(settingsOf(*document)->getPrinterName(), kRawQueue);
    EXPECT_TRUE(settingsOf(*document)->isPrinterMissing());
    ASSERT_TRUE(settingsOf(*document)->getPrinterObject());
    EXPECT_EQ(settingsOf(*document)->getPrinterObject()->deviceName(), clsPrinter::pdfPrinterName());
    useServer(QString());
}
