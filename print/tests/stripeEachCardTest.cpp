// A job of cards with a magnetic stripe to a card printer's CUPS queue: the
// queue gets each card's stripe job right ahead of that card's own job
// (its front and back), card after card, read back from the printer behind
// the queue in the order it received them.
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

#include <QTemporaryFile>
#include <cups/cups.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace printTest;

namespace {

const QString kQueue = QStringLiteral("QuilloryStripes");
constexpr int32_t kFargo = 1;
const Stock kCard{3370, 2125, 1, 1, 3370, 2125};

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
    std::shared_ptr<clsDocument> card()
    {
        auto document = makeDocument(kCard, kRed, kBlue);
        addText(*document, DesignSide::front, QStringLiteral("Card of <<First>> <<Last>>"),
                {QStringLiteral("First"), QStringLiteral("Last")});
        addText(*document, DesignSide::back, QStringLiteral("Back of <<Last>>"), {QStringLiteral("Last")});
        settingsOf(*document)->setPrinterName(kQueue);
        settingsOf(*document)->synchronizeWithPrinter();
        EXPECT_EQ(settingsOf(*document)->getPrinterName(), kQueue);
        settingsOf(*document)->setPrinterType(kFargo);
        return document;
    }

    // Binds the document to a Cardholders table of kHolders, every record
    // selected.
    void bindToHolders(clsDocument& document)
    {
        const QString path = dir.filePath(QStringLiteral("holders.db"));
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

    // Waits until the queue holds no job still to print and the printer
    // got every job the queue finished; what it got, in order.
    Jobs jobsOfTheQueue()
    {
        int finished = -1;
        const bool idle = QTest::qWaitFor(
            [&] {
                cups_job_t* jobs = nullptr;
                const int active = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue.toUtf8().constData(), 0,
                                                CUPS_WHICHJOBS_ACTIVE);
                cupsFreeJobs(active, jobs);
                if (active != 0)
                    return false;
                finished = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, kQueue.toUtf8().constData(), 0,
                                        CUPS_WHICHJOBS_COMPLETED);
                cupsFreeJobs(finished, jobs);
                return true;
            },
            120000);
        EXPECT_TRUE(idle) << scheduler->log().right(2000).toStdString();
        EXPECT_TRUE(printer.waitForJobs(finished)) << scheduler->log().right(2000).toStdString();
        return receivedJobs(printer.jobs());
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
    auto document = card();
    ASSERT_NO_FATAL_FAILURE(bindToHolders(*document));
    ASSERT_NO_FATAL_FAILURE(setTrack1(*document, QStringLiteral("<<Last>>^<<First>>"),
                                      {QStringLiteral("Last"), QStringLiteral("First")}));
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
    auto document = card();
    ASSERT_NO_FATAL_FAILURE(bindToHolders(*document));
    ASSERT_NO_FATAL_FAILURE(setTrack1(*document, QStringLiteral("<<Last>>^<<First>>"),
                                      {QStringLiteral("Last"), QStringLiteral("First")}));
    CancelOnTheBack cancel(2);
    clsPrintEngine engine;
    engine.setProgress(&cancel);
    EXPECT_FALSE(engine.printPages(document, 1, 99, PrintSide::both, false, 300, false, false));
    EXPECT_EQ(engine.getOutcome(), clsPrintEngine::Outcome::cancelled);
    EXPECT_EQ(jobsOfTheQueue(), (Jobs{stripe(kHolders[0]), cardOf(kHolders[0])}));
}
