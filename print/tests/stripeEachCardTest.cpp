// A job of cards with a magnetic stripe to a card printer's CUPS queue: the
// queue gets each card's stripe job right ahead of that card's own job
// (its front and back), card after card, read back from the printer behind
// the queue in the order it received them; a card that does not go (its
// file not written, refused by the queue, beyond the printed card) leaves
// no stripe in the queue, and a card holding several labels gets one.
#include "data/modDataRegistration.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "fields/modFieldsRegistration.h"
#include "graphics/clsDrawContext.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFDatabase.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/rtf/rtfWriter.h"
#include "print/engine/clsPrintEngine.h"
#include "print/engine/infPrintProgress.h"
#include "print/stripe/clsMagStripe.h"
#include "print/stripe/clsTrackData.h"
#include "print/tests/cupsTestSupport.h"
#include "print/tests/printTestSupport.h"
#include "texts/clsRecordingMessageBox.h"

#include "testsupport/fileSizeLimit.h"

#include <QTemporaryFile>
#include <algorithm>
#include <optional>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace printTest;

namespace {

const QString kQueue = QStringLiteral("QuilloryStripes");
constexpr int32_t kFargo = 1;
const Stock kCard{3370, 2125, 1, 1, 3370, 2125};

// A card printer's driver description: CR80 cards alone, printed to their
// edges; the PDF of a card goes to the printer as it is.
QString cardPrinterPpd()
{
    return QStringLiteral(R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "QCARD.PPD"
*Manufacturer: "Quillory"
*Product: "(Card Printer)"
*ModelName: "Card Printer"
*ShortNickName: "Card Printer"
*NickName: "Card Printer"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/vnd.cups-pdf application/pdf 0 -"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: CR80
*PageSize CR80/CR80 Card: "<</PageSize[243 153]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: CR80
*PageRegion CR80/CR80 Card: "<</PageSize[243 153]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: CR80
*ImageableArea CR80/CR80 Card: "0 0 243 153"
*DefaultPaperDimension: CR80
*PaperDimension CR80/CR80 Card: "243 153"
*DefaultFont: Courier
*Font Courier: Standard "(002.004S)" Standard ROM
)PPD");
}

struct Holder {
    const char* first;
    const char* last;
};
const Holder kHolders[] = {{"JOHN", "SMITH"}, {"ANN", "LEE"}, {"BO", "KIM"}};

std::shared_ptr<clsVFDatabase> column(const QString& name)
{
    auto field = std::make_shared<clsVFDatabase>();
    field->setFieldName(name);
    return field;
}

// A text object at the top of the side, its fields the record's columns
// named in it.
void addText(clsDocument& document, DesignSide side, const QString& text, const QStringList& columns)
{
    clsTextField field;
    rtf::CharFormat format;
    format.fontName = QStringLiteral("Arial");
    format.points = 9;
    field.getTextProperties().setTextRTF(rtf::write(rtf::Document::fromPlainText(text, format, rtf::alignLeft)));
    field.getTextProperties().getTextBoxProperties().setFitToBox(false);
    field.getTextProperties().getTextBoxProperties().setBoxWidth(3000);
    field.getTextProperties().getTextBoxProperties().setBoxHeight(300);
    field.getTextProperties().setCoordinates(100, 100, 3000, 300);
    for (const QString& name : columns)
        field.getCompositeField().getVFList()->addVariableField(name, column(name));
    auto object = std::make_shared<clsObject>();
    object->setObjectData(infDesignObject::otTextField, &field);
    const auto designs = clsCollDesigns::ofDocument(document);
    designs->getCurrentDesign()->getLayers(side)->getLayerItem(1)->getObjects()->addObject(object);
}

// Track 1 of the card's stripe: the text, its fields the columns named.
void setTrack1(clsDocument& document, const QString& text, const QStringList& columns)
{
    auto stripe = clsMagStripe::ofDocument(document);
    ASSERT_NE(stripe, nullptr);
    clsTrackData* track = stripe->getTrackData(1);
    track->setTrackEnabled(true);
    clsCompositeField& field = track->getCompositeField();
    field.setCompositeText(text);
    for (const QString& name : columns)
        ASSERT_TRUE(field.getVFList()->addVariableField(name, column(name)));
    stripe->touch();
}

// What the printer behind the queue received, one entry a job: the raw
// bytes of a stripe job, or "card: <pages> pages: <text>" of a PDF.
using Jobs = std::vector<std::string>;
Jobs receivedJobs(const QList<QByteArray>& jobs)
{
    Jobs seen;
    for (const QByteArray& job : jobs) {
        if (!job.startsWith("%PDF")) {
            seen.push_back(job.toStdString());
            continue;
        }
        QTemporaryFile file;
        EXPECT_TRUE(file.open());
        file.write(job);
        file.close();
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {file.fileName(), QStringLiteral("-")});
        EXPECT_TRUE(text.waitForFinished(60000));
        seen.push_back(QStringLiteral("card: %1 pages: %2")
                           .arg(pdfPages(file.fileName()))
                           .arg(QString::fromUtf8(text.readAllStandardOutput()).simplified())
                           .toStdString());
    }
    return seen;
}

// Cancels the job when the back of that label is about to be drawn, its
// front drawn already.
class CancelOnTheBack : public infPrintProgress {
public:
    explicit CancelOnTheBack(int32_t label) : m_label(label) {}
    bool shouldPrintingBeStopped(clsDrawContext& context, DesignSide side, CollLayersPtr&, bool& cancelCurrentJob,
                                 bool&) override
    {
        cancelCurrentJob = side == DesignSide::back
                           && context.getPrintContext().getLabelCounter().getNowPrinting() == m_label;
        return cancelCurrentJob;
    }

private:
    int32_t m_label;
};

class StripeEachCard : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() || !havePoppler())
            GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
        scheduler = std::make_unique<LocalScheduler>();
        if (!scheduler->skipReason().empty())
            GTEST_SKIP() << scheduler->skipReason();
        ASSERT_EQ(scheduler->addRawQueue(kQueue, printer.uri()), QString());
        modFieldsRegistration::registerClasses();
        modDataRegistration::registerClasses();
        modMessageBox::recorder().clear();
    }

    // A two-sided card for the Fargo printer's queue: its front shows the
    // holder's name, its back "Back of" the last name.
    std::shared_ptr<clsDocument> card(const Stock& stock = kCard, const QString& queue = kQueue)
    {
        auto document = makeDocument(stock, kRed, kBlue);
        addText(*document, DesignSide::front, QStringLiteral("Card of <<First>> <<Last>>"),
                {QStringLiteral("First"), QStringLiteral("Last")});
        addText(*document, DesignSide::back, QStringLiteral("Back of <<Last>>"), {QStringLiteral("Last")});
        settingsOf(*document)->setPrinterName(queue);
        settingsOf(*document)->synchronizeWithPrinter();
        EXPECT_EQ(settingsOf(*document)->getPrinterName(), queue);
        settingsOf(*document)->setPrinterType(kFargo);
        return document;
    }

    // Binds the document to a Cardholders table of kHolders, every record
    // selected.
    void bindToHolders(clsDocument& document, const QString& file)
    {
        const QString path = dir.filePath(file);
        {
            auto c = std::make_shared<ado::Connection>();
            ASSERT_TRUE(c->open(QStringLiteral("Data Source=\"%1\";Create=True").arg(path)));
            ASSERT_TRUE(ado::Command(c, QStringLiteral("CREATE TABLE Cardholders (ID INTEGER PRIMARY KEY, "
                                                       "First TEXT, Last TEXT)"))
                            .execute());
            int id = 0;
            for (const Holder& h : kHolders)
                ASSERT_TRUE(ado::Command(c, QStringLiteral("INSERT INTO Cardholders VALUES (%1, '%2', '%3')")
                                                .arg(++id)
                                                .arg(QLatin1String(h.first), QLatin1String(h.last)))
                                .execute());
        }
        const auto session = document.getZDOSession();
        ASSERT_TRUE(session);
        session->getAddress()->setDBType(1);
        session->getAddress()->setConnectionSettings(path);
        session->getCommand()->setLinkedTable(QStringLiteral("Cardholders"));
        ASSERT_TRUE(session->synchronize(true)) << session->peekErrorMessage().toStdString();
        const auto records = document.getSessionRecordset();
        ASSERT_TRUE(records);
        records->getSelectionList()->clear();
        records->getSelectionList()->addRange(1, static_cast<int32_t>(std::size(kHolders)));
    }

    // The cards of kHolders for the queue, each card's stripe "Last^First"
    // of its holder on track 1.
    void holdersCards(std::shared_ptr<clsDocument>& document, const Stock& stock = kCard,
                      const QString& queue = kQueue)
    {
        document = card(stock, queue);
        ASSERT_NO_FATAL_FAILURE(bindToHolders(*document, queue + QStringLiteral(".db")));
        ASSERT_NO_FATAL_FAILURE(setTrack1(*document, QStringLiteral("<<Last>>^<<First>>"),
                                          {QStringLiteral("Last"), QStringLiteral("First")}));
    }

    // Waits until the queue holds no job still to print and the printer
    // behind it (the fixture's, or `at`) got every job the queue finished;
    // what it got, in order.
    Jobs jobsOfTheQueue(const QString& queue = kQueue) { return jobsOfTheQueue(queue, printer); }
    Jobs jobsOfTheQueue(const QString& queue, SocketPrinter& at)
    {
        int finished = -1;
        const bool idle = QTest::qWaitFor(
            [&] {
                cups_job_t* jobs = nullptr;
                const int active = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0,
                                                CUPS_WHICHJOBS_ACTIVE);
                cupsFreeJobs(active, jobs);
                if (active != 0)
                    return false;
                // A job cancelled before it was sent never reaches the
                // printer: only those completed are waited for there.
                finished = 0;
                const int ended = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0,
                                               CUPS_WHICHJOBS_COMPLETED);
                for (int i = 0; i < ended; ++i)
                    finished += jobs[i].state == IPP_JSTATE_COMPLETED;
                cupsFreeJobs(ended, jobs);
                return true;
            },
            120000);
        EXPECT_TRUE(idle) << scheduler->log().right(2000).toStdString();
        EXPECT_TRUE(at.waitForJobs(finished)) << scheduler->log().right(2000).toStdString();
        return receivedJobs(at.jobs());
    }

    // Lets go every job the queue holds.
    static void releaseHeldJobs(const QString& queue)
    {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
        for (int i = 0; i < count; ++i) {
            ipp_t* request = ippNewRequest(IPP_OP_RELEASE_JOB);
            char uri[HTTP_MAX_URI];
            httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
                             "/jobs/%d", jobs[i].id);
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri);
            ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
            ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/jobs/"));
        }
        cupsFreeJobs(count, jobs);
    }
    // The states of every job the queue was given, in the order given.
    static std::vector<ipp_jstate_t> statesOfJobs(const QString& queue)
    {
        cups_job_t* jobs = nullptr;
        const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0, CUPS_WHICHJOBS_ALL);
        std::vector<std::pair<int, ipp_jstate_t>> byId;
        for (int i = 0; i < count; ++i)
            byId.emplace_back(jobs[i].id, jobs[i].state);
        cupsFreeJobs(count, jobs);
        std::sort(byId.begin(), byId.end());
        std::vector<ipp_jstate_t> states;
        for (const auto& job : byId)
            states.push_back(job.second);
        return states;
    }

    static std::string stripe(const Holder& h) { return std::string("~1%") + h.last + "^" + h.first + "?"; }
    static std::string cardOf(const Holder& h)
    {
        return std::string("card: 2 pages: Card of ") + h.first + " " + h.last + " Back of " + h.last;
    }

    SocketPrinter printer;
    std::unique_ptr<LocalScheduler> scheduler;
    QTemporaryDir dir;
};

} // namespace

TEST_F(StripeEachCard, EachRecordsStripeGoesRightAheadOfItsOwnCard)
{
    std::shared_ptr<clsDocument> document;
    ASSERT_NO_FATAL_FAILURE(holdersCards(document));
    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::both, false, 300, false, false));
    EXPECT_EQ(engine.getOutcome(), clsPrintEngine::Outcome::printed);

    Jobs expected;
    for (const Holder& h : kHolders) {
        expected.push_back(stripe(h));
        expected.push_back(cardOf(h));
    }
    EXPECT_EQ(jobsOfTheQueue(), expected);
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

// A card without records printed three times: the printer makes no copies
// of one card itself (it would encode only the first), each copy is a card
// of its own with its stripe.
TEST_F(StripeEachCard, EveryCopyOfACardGetsItsStripeAgain)
{
    auto document = makeDocument(kCard, kRed);
    settingsOf(*document)->setPrinterName(kQueue);
    settingsOf(*document)->synchronizeWithPrinter();
    settingsOf(*document)->setPrinterType(kFargo);
    ASSERT_NO_FATAL_FAILURE(setTrack1(*document, QStringLiteral("SMITH^JOHN"), {}));
    optionsOf(*document)->setCopies(3);
    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));

    const std::string card = "card: 1 pages: ";
    EXPECT_EQ(jobsOfTheQueue(), (Jobs{stripe(kHolders[0]), card, stripe(kHolders[0]), card, stripe(kHolders[0]), card}));
}

// Cancelled once the front of the second card is drawn, before its back:
// the first card went with its stripe, and nothing of the second reaches
// the queue, its stripe neither (a stripe alone would be encoded on the
// next card the printer feeds).
TEST_F(StripeEachCard, ACardCancelledBeforeItWasSentSendsNoStripe)
{
    std::shared_ptr<clsDocument> document;
    ASSERT_NO_FATAL_FAILURE(holdersCards(document));
    CancelOnTheBack cancel(2);
    clsPrintEngine engine;
    engine.setProgress(&cancel);
    EXPECT_FALSE(engine.printPages(document, 1, 99, PrintSide::both, false, 300, false, false));
    EXPECT_EQ(engine.getOutcome(), clsPrintEngine::Outcome::cancelled);
    EXPECT_EQ(jobsOfTheQueue(), (Jobs{stripe(kHolders[0]), cardOf(kHolders[0])}));
}

// Card grids a card printer's card does not hold as a card: the second
// card of a grid wider than the card starts at its right edge and prints
// nothing, and its holder's stripe is not sent either (alone in the queue,
// it would be encoded on the next card fed); two half-width labels share
// one card, which is encoded with the first label's stripe alone, the user
// told so.
TEST_F(StripeEachCard, ACardPrintsWithOneStripeWhateverItsGrid)
{
    struct Case {
        const char* name;
        Stock stock;
        Jobs jobs;
        bool told;
    };
    const Case cases[] = {
        {"a grid of two cards", {3370, 2125, 1, 2, 3370, 2125},
         {stripe(kHolders[0]), "card: 1 pages: Card of JOHN SMITH", stripe(kHolders[2]),
          "card: 1 pages: Card of BO KIM"},
         false},
        {"two half cards", {3370, 2125, 1, 2, 1685, 2125},
         {stripe(kHolders[0]), "card: 1 pages: Card of JOHN SMITH Card of ANN LEE", stripe(kHolders[2]),
          "card: 1 pages: Card of BO KIM"},
         true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SocketPrinter cardPrinter;
        const QString queue = QStringLiteral("QuilloryCards%1").arg(++n);
        ASSERT_EQ(scheduler->addPpdQueue(queue, cardPrinter.uri(), cardPrinterPpd()), QString());
        modMessageBox::recorder().clear();
        std::shared_ptr<clsDocument> document;
        ASSERT_NO_FATAL_FAILURE(holdersCards(document, c.stock, queue));
        // The printer's page is the card.
        ASSERT_TRUE(settingsOf(*document)->autoSelectPaper(3370, 2125, 1));
        clsPrintEngine engine;
        ASSERT_TRUE(engine.printPages(document, 1, 99, PrintSide::front, false, 300, false, false));
        EXPECT_EQ(engine.getOutcome(), clsPrintEngine::Outcome::printed);
        EXPECT_EQ(jobsOfTheQueue(queue, cardPrinter), c.jobs);
        ASSERT_EQ(modMessageBox::recorder().shown().size(), c.told ? 1u : 0u);
        if (c.told)
            EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QLatin1String("first label's stripe alone")));
    }
}

// A card that cannot go to its queue once its stripe is due: its file
// cannot be written whole (the stripe is then never sent), or the queue
// refuses the card after its stripe went (the stripe is taken back before
// the printer got it, and the user is told). Either way no stripe is left
// for the next card the printer feeds. The queue holds its jobs until the
// test lets them go, as a printer busy with earlier cards does; its
// scheduler refuses a request over 4 kB, which a stripe job is not and a
// card's PDF is.
TEST_F(StripeEachCard, AStripeNeverStaysQueuedWithoutItsCard)
{
    scheduler.reset();
    scheduler = std::make_unique<LocalScheduler>(0, QStringLiteral("MaxRequestSize 4096\n"));
    ASSERT_EQ(scheduler->skipReason(), std::string());
    struct Case {
        const char* name;
        rlim_t fileLimit; // 0: none
        std::vector<ipp_jstate_t> queueJobs;
        const char* told[2];
    };
    const Case cases[] = {
        {"the card's file cannot be written", 2048, {}, {"could not be written", "larger than this system allows"}},
        // The stripe job taken back, and the card's own, cancelled as the
        // scheduler refused it.
        {"the queue refuses the card", 0, {IPP_JSTATE_CANCELED, IPP_JSTATE_CANCELED},
         {"refused the job: Request Entity Too Large",
          "The magnetic stripe sent ahead of the card was taken back from the printer's queue"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString queue = kQueue + QString::number(++n);
        ASSERT_EQ(scheduler->addRawQueue(queue, printer.uri()), QString());
        ASSERT_EQ(scheduler->lpadmin({QStringLiteral("-p"), queue, QStringLiteral("-o"),
                                      QStringLiteral("job-hold-until-default=indefinite")}),
                  QString());
        modMessageBox::recorder().clear();
        std::shared_ptr<clsDocument> document;
        ASSERT_NO_FATAL_FAILURE(holdersCards(document, kCard, queue));
        clsPrintEngine engine;
        {
            std::optional<testsupport::FileSizeLimit> limit;
            if (c.fileLimit != 0)
                ASSERT_TRUE(limit.emplace(c.fileLimit).isSet());
            EXPECT_FALSE(engine.printPages(document, 1, 99, PrintSide::both, false, 300, false, false));
        }
        EXPECT_EQ(engine.getOutcome(), clsPrintEngine::Outcome::failed);
        EXPECT_EQ(statesOfJobs(queue), c.queueJobs);
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        for (const char* part : c.told)
            EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QLatin1String(part)))
                << modMessageBox::recorder().last().text.toStdString();
        releaseHeldJobs(queue);
        EXPECT_EQ(jobsOfTheQueue(queue), Jobs{});
    }
}

// The queue refuses the first card once its stripe went, and the
// scheduler has already begun sending that stripe to the printer (the
// queue holds nothing back): the stripe cannot be taken back. The job
// stops at that card, which is not marked printed, and no card follows;
// one box (an error, OK alone) says why the card was refused and that the
// next card the printer feeds may carry the stripe, so that the user
// checks it.
TEST_F(StripeEachCard, AStripeAlreadyOnItsWayWhenItsCardIsRefusedIsTold)
{
    scheduler.reset();
    scheduler = std::make_unique<LocalScheduler>(0, QStringLiteral("MaxRequestSize 4096\n"));
    ASSERT_EQ(scheduler->skipReason(), std::string());
    ASSERT_EQ(scheduler->addRawQueue(kQueue, printer.uri()), QString());
    std::shared_ptr<clsDocument> document;
    ASSERT_NO_FATAL_FAILURE(holdersCards(document));
    clsPrintEngine engine;
    EXPECT_FALSE(engine.printPages(document, 1, 99, PrintSide::both, false, 300, false, false));
    EXPECT_EQ(engine.getOutcome(), clsPrintEngine::Outcome::failed);
    EXPECT_TRUE(engine.getRecordsMarkedPrinted().empty());
    // The printer got no card: at most the first holder's stripe, whole
    // or cut off where the cancel stopped it.
    for (const std::string& job : jobsOfTheQueue())
        EXPECT_EQ(stripe(kHolders[0]).rfind(job, 0), 0u) << job;
    // The stripe job began (and perhaps ended) at the printer; the card's
    // own job was refused.
    const std::vector<ipp_jstate_t> states = statesOfJobs(kQueue);
    ASSERT_EQ(states.size(), 2u);
    EXPECT_TRUE(states[0] == IPP_JSTATE_COMPLETED || states[0] == IPP_JSTATE_CANCELED) << states[0];
    EXPECT_EQ(states[1], IPP_JSTATE_CANCELED);
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    const auto& told = modMessageBox::recorder().last();
    EXPECT_EQ(told.style, mb::Critical | mb::OKOnly);
    for (const char* part : {"The print job failed: ", "refused the job: Request Entity Too Large",
                             "The magnetic stripe sent ahead of the card had already reached the printer. The next "
                             "card the printer feeds may be encoded with it: check that card before it is handed out."})
        EXPECT_TRUE(told.text.contains(QLatin1String(part))) << told.text.toStdString();
    EXPECT_FALSE(told.text.contains(QLatin1String("taken back"))) << told.text.toStdString();
}
