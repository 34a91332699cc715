// The EPL2 and ZPL2 printer settings blocks: the stored form of a new
// object, the defaults of a block without a key, the readers' rounding and
// out-of-range rules, copies, and the printer settings that own one of each
// and write a block read and not changed back byte for byte.
#include "print/printers/clsPrinterSettings.h"
#include "print/thermal/clsEPL2.h"
#include "print/thermal/clsZPL2.h"
#include "print/thermal/modEPL2.h"
#include "print/thermal/modZPL2.h"

#include <gtest/gtest.h>

namespace {

// Joins the items into the text between the two block tags and ends each one, the last included,
// with CR LF. No break comes before the first item, so the expected text of a new block has its
// first key on the same line as the opening tag.
QString lines(std::initializer_list<const char*> items)
{
    QString t;
    for (const char* item : items)
        t += QString::fromLatin1(item) + QStringLiteral("\r\n");
    return t;
}

TEST(EPL2Settings, NewBlockAndRoundTrip)
{
    const clsEPL2 fresh;
    // The whole text is compared, so the key order, the line ends and the True/False spelling of
    // the flags are part of the stored form. A new key or a changed default in clsEPL2 has to be
    // entered here too.
    EXPECT_EQ(fresh.writeObject(),
              QStringLiteral("<AdvancedPrinterSettingsEPL2>") +
                  lines({"<EPL2PrintMode>0</EPL2PrintMode>", "<EPL2PageMode>0</EPL2PageMode>",
                         "<EPL2GapHeight>125</EPL2GapHeight>", "<EPL2PrintSpeed>1</EPL2PrintSpeed>",
                         "<EPL2PrintDarkness>1</EPL2PrintDarkness>", "<EPL2PrintOrientation>0</EPL2PrintOrientation>",
                         "<EPL2CutterMode>0</EPL2CutterMode>", "<EPL2TapToPrint>False</EPL2TapToPrint>",
                         "<EPL2TopOfFormBackup>True</EPL2TopOfFormBackup>", "<EPL2GapOffset>0</EPL2GapOffset>",
                         "<EPL2MarkHeight>125</EPL2MarkHeight>", "<EPL2MarkOffset>125</EPL2MarkOffset>",
                         "<EPL2CutterInterval>1</EPL2CutterInterval>", "<EPL2CutPosition>500</EPL2CutPosition>",
                         "<EPL2ExtraFeed>0</EPL2ExtraFeed>"}) +
                  QStringLiteral("</AdvancedPrinterSettingsEPL2>\r\n"));

    // Each of the fifteen values set here differs from its default, for example a gap height of 90
    // against 125 and a mark offset of -33 against 125. A key that the writer or the reader left
    // out would come back as the default and fail the comparison.
    clsEPL2 s;
    s.setPrintMode(ThermalPrintMode::thermalTransfer);
    s.setPageMode(2);
    s.setPrintSpeed(2);
    s.setPrintDarkness(0);
    s.setPrintOrientation(1);
    s.setCutterMode(3);
    s.setTapToPrint(true);
    s.setTopOfFormBackup(false);
    s.setGapHeight(90);
    s.setGapOffset(-2000);
    s.setMarkHeight(7);
    s.setMarkOffset(-33);
    s.setCutterInterval(12);
    s.setCutPosition(640);
    s.setExtraFeed(150000);
    clsEPL2 back;
    // The block is read from inside a Printer element, which shows that the reader finds its keys
    // within surrounding text.
    back.readObject(QStringLiteral("<Printer>") + s.writeObject() + QStringLiteral("</Printer>\r\n"));
    // The casts to the base compare the setting values alone, whatever else the two objects hold.
    EXPECT_EQ(static_cast<const clsEPL2Values&>(back), static_cast<const clsEPL2Values&>(s));

    clsEPL2 copy;
    // A copy must carry the flags set away from their defaults and also write the same text as its
    // source.
    copy.assignObject(s);
    EXPECT_TRUE(copy.getTapToPrint());
    EXPECT_FALSE(copy.getTopOfFormBackup());
    EXPECT_EQ(copy.writeObject(), s.writeObject());
}

TEST(EPL2Settings, MissingKeysAndBooleanTexts)
{
    clsEPL2 s;
    // Set before the read so that the check shows a reset: a key missing from the text puts the
    // default of 125 back instead of leaving the 1 that was there.
    s.setGapHeight(1);
    s.readObject(QStringLiteral("<Printer><PrinterType>6</PrinterType>\r\n</Printer>\r\n"));
    EXPECT_EQ(static_cast<const clsEPL2Values&>(s), clsEPL2Values{}) << "a block without keys reads the defaults";
    EXPECT_EQ(s.writeObject(), QString()) << "a block that had none writes none while unchanged";

    // The default of this flag is true, and only the word false turns it off, with case and outer
    // blanks ignored. Other text, such as maybe, and an empty element read as true.
    const struct {
        const char* stored;
        bool expected;
    } cases[] = {{"False", false}, {" fALSE ", false}, {"true", true}, {"maybe", true}, {"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // A new object for each case, so no result can be left over from the case before.
        clsEPL2 e;
        // The key stands here without its block tags and is still read.
        e.readObject(QStringLiteral("<EPL2TopOfFormBackup>%1</EPL2TopOfFormBackup>").arg(QString::fromLatin1(c.stored)));
        EXPECT_EQ(e.getTopOfFormBackup(), c.expected);
    }
}

TEST(ZPL2Settings, NewBlockHoldsTheDefaultsInOrder)
{
    const clsZPL2 fresh;
    // The order of the keys counts as much as the values. Orientation is written as 1 here, while
    // a block that lacks the key reads as 0, so the writer must not leave the key out because it
    // holds the default of a new object.
    EXPECT_EQ(fresh.writeObject(),
              QStringLiteral("<AdvancedPrinterSettingsZPL2>") +
                  lines({"<ZPL2PrintMode>0</ZPL2PrintMode>", "<ZPL2PageMode>0</ZPL2PageMode>",
                         "<ZPL2PrintSpeed>1</ZPL2PrintSpeed>", "<ZPL2SlewSpeed>1</ZPL2SlewSpeed>",
                         "<ZPL2BackfeedSpeed>1</ZPL2BackfeedSpeed>", "<ZPL2PrintDarkness>1</ZPL2PrintDarkness>",
                         "<ZPL2PrintOrientation>1</ZPL2PrintOrientation>", "<ZPL2FeedMode>0</ZPL2FeedMode>",
                         "<ZPL2PauseAfterCut>False</ZPL2PauseAfterCut>", "<ZPL2PauseMode>0</ZPL2PauseMode>",
                         "<ZPL2PauseInterval>0</ZPL2PauseInterval>", "<ZPL2CutterMode>1</ZPL2CutterMode>",
                         "<ZPL2CutterInterval>1</ZPL2CutterInterval>", "<ZPL2BackfeedMode>0</ZPL2BackfeedMode>",
                         "<ZPL2BackfeedPercentage>0</ZPL2BackfeedPercentage>",
                         "<ZPL2TopAdjustment>0</ZPL2TopAdjustment>",
                         "<ZPL2TearOffAdjustment>0</ZPL2TearOffAdjustment>"}) +
                  QStringLiteral("</AdvancedPrinterSettingsZPL2>\r\n"));
    // Reading the text of a new object must give the values of a new object, orientation 1 among
    // them, because the key is present in that text.
    clsZPL2 back;
    back.readObject(fresh.writeObject());
    EXPECT_EQ(static_cast<const clsZPL2Values&>(back), static_cast<const clsZPL2Values&>(fresh));
}

TEST(ZPL2Settings, ReadingRoundsHalvesToEvenAndSkipsWhatDoesNotFit)
{
    // Shows four outcomes for a number. 2.5 and 1.5 both give 2, since a half goes to the even
    // neighbour; abc gives 0; an empty element gives the default 1; and 99999999999, above the
    // int32_t limit of 2147483647, leaves the field as it was.
    const struct {
        const char* element;
        // A pointer to member lets one table check different fields; the loop applies it to the
        // object with s.*c.field.
        int32_t clsZPL2Values::*field;
        int32_t expected;
    } cases[] = {
        {"<ZPL2PrintSpeed>2.5</ZPL2PrintSpeed>", &clsZPL2Values::printSpeed, 2},
        {"<ZPL2PrintSpeed>1.5</ZPL2PrintSpeed>", &clsZPL2Values::printSpeed, 2},
        {"<ZPL2CutterInterval>abc</ZPL2CutterInterval>", &clsZPL2Values::cutterInterval, 0},
        {"<ZPL2CutterInterval></ZPL2CutterInterval>", &clsZPL2Values::cutterInterval, 1},
        {"<ZPL2TopAdjustment>-75</ZPL2TopAdjustment>", &clsZPL2Values::topAdjustment, -75},
        {"<ZPL2TopAdjustment>99999999999</ZPL2TopAdjustment>", &clsZPL2Values::topAdjustment, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element);
        clsZPL2 s;
        // 40 is neither the default 0 nor a number in the table's texts, so finding 40 after the
        // oversized number proves that the field was skipped and not reset. A missing key behaves
        // differently and brings the default back.
        s.setTopAdjustment(40);
        // The second key follows the tested one, so an early end of the read would leave it at 0
        // instead of -9.
        s.readObject(QString::fromLatin1(c.element) + QStringLiteral("<ZPL2TearOffAdjustment>-9</ZPL2TearOffAdjustment>"));
        EXPECT_EQ(s.*c.field, c.expected);
        EXPECT_EQ(s.getTearOffAdjustment(), -9) << "the keys after one that failed are still read";
    }
    // This flag has the default false and works the other way round from the EPL2 one: the word
    // true, in whatever case and with blanks around it, turns it on, and 1 does not.
    clsZPL2 flag;
    flag.readObject(QStringLiteral("<ZPL2PauseAfterCut>  TRUE </ZPL2PauseAfterCut>"));
    EXPECT_TRUE(flag.getPauseAfterCut());
    // Read into the same object, which held true, so the second text has to clear the flag.
    flag.readObject(QStringLiteral("<ZPL2PauseAfterCut>1</ZPL2PauseAfterCut>"));
    EXPECT_FALSE(flag.getPauseAfterCut());
}

// A print mode number other than 0 prints through the ribbon in both
// languages, and a block changed elsewhere writes the number as it read it.
TEST(ThermalSettingsBlocks, AnyStoredPrintModeButZeroIsThermalTransferAndKeepsItsNumber)
{
    clsZPL2 zpl;
    zpl.readObject(QStringLiteral("<AdvancedPrinterSettingsZPL2>\r\n<ZPL2PrintMode>5</ZPL2PrintMode>\r\n"
                                  "</AdvancedPrinterSettingsZPL2>\r\n"));
    EXPECT_EQ(modZPL2::getMediaTypeCommand(zpl.getPrintMode()), QByteArray("^MTT"));
    // Changing another value makes the block be written from its values. Without a change the text
    // read would come back as it was, and the next check would not show that the 5 is kept with
    // the values.
    zpl.setPrintSpeed(2);
    EXPECT_TRUE(zpl.writeObject().contains(QStringLiteral("<ZPL2PrintMode>5</ZPL2PrintMode>")));

    clsEPL2 epl;
    epl.readObject(QStringLiteral("<AdvancedPrinterSettingsEPL2>\r\n<EPL2PrintMode>2</EPL2PrintMode>\r\n"
                                  "</AdvancedPrinterSettingsEPL2>\r\n"));
    // D stands in the options for direct thermal, so its absence for the stored 2 shows the ribbon
    // is used.
    EXPECT_FALSE(modEPL2::getOptionsCommand(epl).contains("D"));
    epl.setPrintSpeed(2);
    EXPECT_TRUE(epl.writeObject().contains(QStringLiteral("<EPL2PrintMode>2</EPL2PrintMode>")));
    // Setting the mode through the setter replaces the stored 2. The exact match with OD also
    // shows that the other settings, left at their defaults apart from the speed, add nothing to
    // the options.
    epl.setPrintMode(ThermalPrintMode::directThermal);
    EXPECT_EQ(modEPL2::getOptionsCommand(epl), QByteArray("OD"));
}

// The printer settings own one instance of each; a stored block keeps its
// bytes until a value changes, and a block without ZPL2 keys prints top
// first while a new document prints bottom first.
TEST(ThermalSettingsInPrinterSettings, OwnedEditedInPlaceAndStoredByteForByte)
{
    // EPL2Darkness is not among the keys that clsEPL2 writes, and the opening tag is followed by a
    // line break that a new block does not have. Both survive only if the text read is kept, so
    // this sample tells kept text from a block written anew.
    const QString epl2 = QStringLiteral("<AdvancedPrinterSettingsEPL2>\r\n<EPL2PageMode>3</EPL2PageMode>\r\n"
                                        "<EPL2Darkness>10</EPL2Darkness>\r\n</AdvancedPrinterSettingsEPL2>\r\n");
    const QString stored = QStringLiteral("<Printer>") + lines({"<PrinterName>Labels</PrinterName>",
                                                                "<PrinterType>6</PrinterType>"}) +
                           epl2 + QStringLiteral("</Printer>\r\n");
    clsPrinterSettings settings;
    settings.readObject(stored);
    // The record has no ZPL2 block, and writing it unchanged must not add one.
    EXPECT_EQ(settings.writeObject(), stored);
    EXPECT_EQ(settings.getAdvancedPrinterSettingsEPL2()->getPageMode(), 3);
    EXPECT_EQ(settings.getAdvancedPrinterSettingsZPL2()->getPrintOrientation(), 0);
    // Orientation 0 gives ^POI and orientation 1 gives ^PON, so the difference between a record
    // that was read and a new one reaches the printer.
    EXPECT_TRUE(modZPL2::jobHeader(*settings.getAdvancedPrinterSettingsZPL2(), 203, 4000, 2000).contains("^POI"));
    // The temporary settings object lives until the end of the full expression, so the instance it
    // owns can still be used by jobHeader.
    EXPECT_TRUE(modZPL2::jobHeader(*clsPrinterSettings().getAdvancedPrinterSettingsZPL2(), 203, 4000, 2000)
                    .contains("^PON"));

    // A change elsewhere keeps the untouched EPL2 block as it was read.
    settings.setPrinterName(QStringLiteral("Other"));
    EXPECT_TRUE(settings.writeObject().contains(epl2));

    // Edited in place through the record's own instance.
    settings.getAdvancedPrinterSettingsEPL2()->setGapOffset(-40);
    // The record had no ZPL2 block; this change is what makes one appear in the written text. It
    // also shows that edits through the returned pointer reach the owner without a further call.
    settings.getAdvancedPrinterSettingsZPL2()->setTopAdjustment(-60);
    const QString written = settings.writeObject();
    EXPECT_TRUE(written.contains(QStringLiteral("<EPL2GapOffset>-40</EPL2GapOffset>")));
    EXPECT_TRUE(written.contains(QStringLiteral("<ZPL2TopAdjustment>-60</ZPL2TopAdjustment>")));
    clsPrinterSettings reread;
    reread.readObject(written);
    EXPECT_EQ(reread.getAdvancedPrinterSettingsEPL2()->getGapOffset(), -40);
    // Page mode 3 came from the first text and was not touched, so it must outlast the rewriting
    // of its block for the new gap offset.
    EXPECT_EQ(reread.getAdvancedPrinterSettingsEPL2()->getPageMode(), 3);
    EXPECT_EQ(reread.getAdvancedPrinterSettingsZPL2()->getTopAdjustment(), -60);
    // The text now written is itself stored text: read and not changed, it comes back the same.
    EXPECT_EQ(reread.writeObject(), written);

    // A copy holds its own instances with the same values.
    clsPrinterSettings copy;
    copy.assignObject(reread);
    // Different pointers mean that an edit of the copy cannot change the source through a shared
    // instance.
    EXPECT_NE(copy.getAdvancedPrinterSettingsZPL2(), reread.getAdvancedPrinterSettingsZPL2());
    EXPECT_EQ(copy.getAdvancedPrinterSettingsZPL2()->getTopAdjustment(), -60);
    EXPECT_EQ(copy.writeObject(), written);
}

} // namespace

namespace {

// Keys standing outside their block (or no block at all) are written anew,
// so what was read is never lost when the block is written.
TEST(ThermalSettingsBlocks, LooseKeysAreWrittenAsABlock)
{
    clsZPL2 s;
    s.readObject(QStringLiteral("<ZPL2FeedMode>3</ZPL2FeedMode>\r\n"));
    EXPECT_EQ(s.getFeedMode(), 3);
    clsZPL2 back;
    // Nothing was set after the read, yet the text written must hold the 3. Unlike a record
    // without keys, which writes nothing here, loose keys count as content.
    back.readObject(s.writeObject());
    EXPECT_EQ(back.getFeedMode(), 3);

    clsEPL2 e;
    // The key occurs twice, with 2 outside the block and 1 inside it. The test does not lay down
    // which one wins, only that writing and reading again keeps the value that was chosen.
    e.readObject(QStringLiteral("<EPL2PageMode>2</EPL2PageMode><AdvancedPrinterSettingsEPL2>"
                                "<EPL2PageMode>1</EPL2PageMode></AdvancedPrinterSettingsEPL2>\r\n"));
    clsEPL2 again;
    again.readObject(e.writeObject());
    EXPECT_EQ(again.getPageMode(), e.getPageMode());
}

} // namespace
