// Magnetic stripe track commands: the stream each card printer dialect
// receives for a card (golden bytes), the track filters, and the refusals:
// a printer without an encoder, and data holding a dialect's delimiter.
// Nothing of the track data is ever drawn on the card.
#include "document/clsDocument.h"
#include "graphics/clsDrawContext.h"
#include "print/printers/clsPrinterSettings.h"
#include "print/stripe/clsMagStripe.h"
#include "print/stripe/modMagStripe.h"
#include "texts/clsRecordingMessageBox.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Draws magnetic stripes for a range of card printer types and compares the command file that
// results, byte for byte, with the stream expected. A Card ties a document, a printer, a live-data
// drawing context and a stripe together; a test fills tracks, calls draw() and then reads sent().
// The file lies in the Card's own temporary folder, so streams of different cards cannot mix,
// while the message recorder is shared and has to be cleared before each checked draw.
struct Card {
    // Declared first and so destroyed last: the folder outlives the printer whose output path
    // points into it.
    QTemporaryDir dir;
    std::shared_ptr<clsDocument> document = std::make_shared<clsDocument>();
    std::shared_ptr<clsPrinter> printer = std::make_shared<clsPrinter>(QStringLiteral("Card_Queue"));
    clsDrawContext context;
    clsMagStripe stripe;

    explicit Card(int32_t printerType)
    {
        auto settings = clsPrinterSettings::ofDocument(*document);
        printer->setOutputFileName(dir.filePath(QStringLiteral("card.pdf")));
        settings->setPrinterObject(printer);
        settings->setPrinterType(printerType);
        context.setDocument(document);
        context.setDrawMode(clsDrawContext::dmLiveData);
        context.getDrawDevice().setDeviceType(clsDrawDevice::dtPrinter);
    }
    // Tracks count from 1. Standard 0 holds the text to the ISO character set and length of its
    // track; standard 1 takes custom data.
    void setTrack(int32_t n, const char* text, int32_t standard = 0, bool enabled = true)
    {
        clsTrackData* t = stripe.getTrackData(n);
        t->setTrackEnabled(enabled);
        t->setEncodingStandard(standard);
        t->getCompositeField().setCompositeText(QString::fromLatin1(text));
    }
    QByteArray sent() const
    {
        QFile f(printer->outputFileName() + QStringLiteral(".stripe"));
        // A missing file gives a marker text, so it cannot be mistaken for a file that was written
        // but is empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<nothing sent>");
    }
};

TEST(StripeCommands, EachDialectReceivesItsTrackCommands)
{
    // Coercivity shows only in the stream of type 2, as COEH for 1 and COEL for 0.
    const struct {
        int32_t type;
        int32_t coercivity;
        QByteArray expected;
    } cases[] = {
        {0, 1, "~1SMITH^JOHN\r\n~30123=45\r\n"},
        {10, 1, "~1SMITH^JOHN\r\n~30123=45\r\n"},
        {1, 1, "~1%SMITH^JOHN?~3;0123=45?"},
        {3, 0, "~1%SMITH^JOHN?~3;0123=45?"},
        {12, 1, "~1%SMITH^JOHN?~3;0123=45?"},
        {2, 1, "~1,COEH,SMITH^JOHN~3,COEH,0123=45"},
        {2, 0, "~1,COEL,SMITH^JOHN~3,COEL,0123=45"},
        {4, 1, "|1SMITH^JOHN||30123=45|"},
        {5, 1, "|1SMITH^JOHN||30123=45|"},
        {11, 1, "~@1,1,0,SMITH^JOHN~@1,3,0,0123=45"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        Card card(c.type);
        card.stripe.setCoercivity(c.coercivity);
        // The lower-case letters are deliberate: standard 0 capitalises them on track 1 instead of
        // dropping them.
        card.setTrack(1, "Smith^John");
        card.setTrack(2, "999", 0, false); // disabled: not even a header
        card.setTrack(3, "0123=45");
        modMessageBox::recorder().clear();
        EXPECT_TRUE(card.stripe.draw(card.context));
        EXPECT_EQ(card.sent(), c.expected);
        EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    }
}

TEST(StripeCommands, RefusedWithAMessageAndNeverDrawn)
{
    // The delimiter rows need standard 1, because the ISO set of track 1 has no "?", "~" or "|".
    // The first two rows are refused for the printer type alone, with harmless data.
    const struct {
        const char* name;
        int32_t type;
        const char* track1;
        int32_t standard;
        const char* message;
    } cases[] = {
        {"label printer has no encoder", 7, "ABC", 0, "no magnetic stripe encoder"},
        {"office printer has no encoder", 9, "ABC", 0, "no magnetic stripe encoder"},
        {"trailer inside custom data", 1, "ab?c", 1, "\"?\""},
        {"command start inside custom data", 2, "a~b", 1, "\"~\""},
        {"bar inside custom data", 4, "x|y", 1, "\"|\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Card card(c.type);
        card.setTrack(1, c.track1, c.standard);
        // Valid by itself, so an empty result shows that one bad track holds back the whole
        // stripe.
        card.setTrack(2, "123");
        modMessageBox::recorder().clear();
        EXPECT_FALSE(card.stripe.draw(card.context));
        EXPECT_EQ(card.sent(), "<nothing sent>") << "no track of a refused stripe is sent";
        // An assertion that stops the test, since last() below needs a recorded message.
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QString::fromLatin1(c.message)))
            << modMessageBox::recorder().last().text.toStdString();
        EXPECT_FALSE(card.printer->isJobOpen()) << "nothing was drawn on a card page";
    }
    // A control character never reaches a command, whatever the caller.
    QString why;
    // Called directly, without draw() and its track filters. Type 0 ends a track command with CR
    // LF, so this text would otherwise close track 2 early and start another command at "~9".
    EXPECT_TRUE(modMagStripe::buildStripeCommands(0, QStringLiteral("12"), QStringLiteral("3\r\n~9"), QString(), 1, &why)
                    .isEmpty());
    EXPECT_TRUE(why.contains(QStringLiteral("U+000D"))) << why.toStdString();
    // The same custom data is fine where it is no delimiter.
    Card ok(4);
    // Type 1 refuses this text because "?" closes its tracks; type 4 encloses them in "|". The
    // letters stay lower case under standard 1.
    ok.setTrack(1, "ab?c", 1);
    EXPECT_TRUE(ok.stripe.draw(ok.context));
    EXPECT_EQ(ok.sent(), "|1ab?c|");
}

TEST(StripeCommands, TrackFiltersLeaveRoomForSentinelsAndCheckCharacter)
{
    // The limits count data only: 76, 37 and 104 plus two sentinels and a check character make the
    // ISO track lengths of 79, 40 and 107.
    EXPECT_EQ(modMagStripe::getMaxLength(0, 1), 76);
    EXPECT_EQ(modMagStripe::getMaxLength(0, 2), 37);
    EXPECT_EQ(modMagStripe::getMaxLength(0, 3), 104);
    EXPECT_EQ(modMagStripe::getMaxLength(1, 2), 255);
    // A track number outside 1 to 3 yields 0 here, and an empty character set below, rather than
    // an error.
    EXPECT_EQ(modMagStripe::getMaxLength(0, 4), 0);
    // ISO track 1: digits, capitals, "$ ^ ( ) / -" and the space; tracks 2
    // and 3: digits and "=". Nothing else of the six-bit or four-bit sets.
    EXPECT_EQ(modMagStripe::getUsableChars(0, 1), QStringLiteral(" $()-/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ^"));
    EXPECT_EQ(modMagStripe::getUsableChars(0, 2), QStringLiteral("0123456789="));
    EXPECT_EQ(modMagStripe::getUsableChars(0, 3), QStringLiteral("0123456789="));
    // 95 is the number of printable ASCII characters, space to "~".
    EXPECT_EQ(modMagStripe::getUsableChars(1, 3).size(), 95);
    EXPECT_TRUE(modMagStripe::getUsableChars(0, 0).isEmpty());

    // A track of 80 characters keeps at most 76 for the encoder.
    Card card(1);
    // Eight runs of "1234567890": the cut takes the final "7890", so the data ends in "3456". The
    // "%" and "?" are added outside the 76, and the draw still succeeds.
    card.setTrack(1, "12345678901234567890123456789012345678901234567890123456789012345678901234567890");
    EXPECT_TRUE(card.stripe.draw(card.context));
    EXPECT_EQ(card.sent(), "~1%1234567890123456789012345678901234567890123456789012345678901234567890123456?");
}

} // namespace
