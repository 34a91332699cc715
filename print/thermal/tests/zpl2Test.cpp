// ZPL II command text: the job header and its pieces, the stored label
// format with its quantity, lines, boxes and graphic fields, compared byte
// for byte with the streams the language manual gives for them.
#include "print/thermal/modThermalBits.h"
#include "print/thermal/modThermalSettingsIO.h"
#include "print/thermal/modZPL2.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Builds the expected stream as bytes, with CR LF after each command line, the last one included.
QByteArray crlf(std::initializer_list<const char*> lines)
{
    QByteArray t;
    for (const char* line : lines)
        t += QByteArray(line) + "\r\n";
    return t;
}

TEST(ZPL2Header, DefaultsAt203DpiAndEachSetting)
{
    // Sizes are passed in mils and sent in dots: a width of 4000 at 203 dpi is 4000 * 203 / 1000 =
    // 812, hence ^PW812. The length of 2000 mils does not show here, because ^LL is sent for
    // continuous media, where it becomes 406.
    EXPECT_EQ(modZPL2::jobHeader(clsZPL2Settings{}, 203, 4000, 2000),
              crlf({"^XA", "^MCY", "^XZ", "^XA", "^MTD^PW812^LH0,0", "^PR6,6,6^MD0^PON^MNW^MMT,Y^JSN", "^XZ"}));

    // Each case changes a new settings object through a lambda without captures, which converts to
    // the plain function pointer, and names the sixth header line that must result. An
    // out-of-range darkness drops ^MD, but an out-of-range speed leaves its place in ^PR empty, so
    // the other two speeds keep their positions. A top shift of 1000 mils would be 203 dots and is
    // held at 120, and -100 mils becomes -20. Backfeed of 0 percent is sent as 10 and 95 as 90.
    // The tear-off shift is sent in feed mode 0 and left out in modes 3 and 4.
    struct Case {
        const char* name;
        void (*change)(clsZPL2Settings&);
        const char* line6;
    } cases[] = {
        {"darkness out of range", [](clsZPL2Settings& s) { s.printDarkness = 3; }, "^PR6,6,6^PON^MNW^MMT,Y^JSN"},
        {"print speed out of range", [](clsZPL2Settings& s) { s.printSpeed = 5; }, "^PR,6,6^MD0^PON^MNW^MMT,Y^JSN"},
        {"feed mode 4", [](clsZPL2Settings& s) { s.feedMode = 4; s.tearOffAdjustment = 100; },
         "^PR6,6,6^MD0^PON^MNW^JSN"},
        {"backfeed mode 5", [](clsZPL2Settings& s) { s.backfeedMode = 5; }, "^PR6,6,6^MD0^PON^MNW^MMT,Y"},
        {"backfeed 0 percent", [](clsZPL2Settings& s) { s.backfeedMode = 4; }, "^PR6,6,6^MD0^PON^MNW^MMT,Y^JS10"},
        {"backfeed 95 percent", [](clsZPL2Settings& s) { s.backfeedMode = 4; s.backfeedPercentage = 95; },
         "^PR6,6,6^MD0^PON^MNW^MMT,Y^JS90"},
        {"top +1000 mils", [](clsZPL2Settings& s) { s.topAdjustment = 1000; }, "^PR6,6,6^MD0^PON^MNW^MMT,Y^LT120^JSN"},
        {"top -1000 mils", [](clsZPL2Settings& s) { s.topAdjustment = -1000; },
         "^PR6,6,6^MD0^PON^MNW^MMT,Y^LT-120^JSN"},
        {"top -100 mils", [](clsZPL2Settings& s) { s.topAdjustment = -100; }, "^PR6,6,6^MD0^PON^MNW^MMT,Y^LT-20^JSN"},
        {"tear-off in tear mode", [](clsZPL2Settings& s) { s.tearOffAdjustment = -100; },
         "^PR6,6,6^MD0^PON^MNW^MMT,Y~TA-20^JSN"},
        {"tear-off with cutter", [](clsZPL2Settings& s) { s.feedMode = 3; s.tearOffAdjustment = 100; },
         "^PR6,6,6^MD0^PON^MNW^MMC,Y^JSN"},
        {"continuous media", [](clsZPL2Settings& s) { s.pageMode = 2; }, "^PR6,6,6^MD0^PON^MNN^LL406^MMT,Y^JSN"},
        {"mark sensing", [](clsZPL2Settings& s) { s.pageMode = 1; }, "^PR6,6,6^MD0^PON^MNM^MMT,Y^JSN"},
        {"inverted, dark, fast", [](clsZPL2Settings& s) { s.printOrientation = 0; s.printDarkness = 2; s.printSpeed = 2; },
         "^PR12,6,6^MD30^POI^MNW^MMT,Y^JSN"},
    };
    for (const Case& c : cases) {
        clsZPL2Settings s;
        c.change(s);
        // Splitting at the line feed leaves the carriage return at the end of each piece, so the
        // expected text gets one added below.
        const QList<QByteArray> lines = modZPL2::jobHeader(s, 203, 4000, 2000).split('\n');
        // Stops the test before index 5 is read from a list that is too short.
        ASSERT_GE(lines.size(), 6) << c.name;
        EXPECT_EQ(lines[5], QByteArray(c.line6) + "\r") << c.name;
    }
    clsZPL2Settings transfer;
    transfer.printMode = ThermalPrintMode::thermalTransfer;
    // 4000 mils at 300 dpi are 1200 dots, so the width follows the resolution passed in. The line
    // end in the searched text shows that nothing else follows on that line.
    EXPECT_TRUE(modZPL2::jobHeader(transfer, 300, 4000, 2000).contains("^MTT^PW1200^LH0,0\r\n"));
}

TEST(ZPL2Label, FormatIsStoredRecalledWithItsQuantityAndDeleted)
{
    // labelStart opens a format that the printer stores under this name and leaves it open for the
    // label's fields. labelEnd closes it, recalls it by the same name with the quantity, and then
    // deletes it. The name must be the same in all three places, or the recall and the delete
    // would miss the stored format.
    EXPECT_EQ(modZPL2::labelStart(), crlf({"^XA", "^DFR:QL2_FMT.ZPL"}));
    EXPECT_EQ(modZPL2::labelEnd(clsZPL2Settings{}, 1),
              crlf({"^XZ", "^XA", "^XFR:QL2_FMT.ZPL", "^PQ1,0,0,N", "^XZ", "^XA", "^IDR:QL2_FMT.ZPL", "^XZ"}));

    // In the expected command the first number is the copies, the second the labels between pauses
    // or cuts, and the last letter Y to go on without a pause. In feed mode 0 the second number
    // comes from the pause mode: 1 gives 1, 2 gives the copies, 3 gives the pause interval, and 7
    // leaves it empty. In feed mode 3 the cutter mode decides instead: 1 gives 1, 2 gives the
    // copies, 3 gives the cutter interval, and 0 leaves it empty. There the letter is Y unless a
    // pause after the cut is set.
    struct Case {
        int32_t feedMode, pauseMode, pauseInterval, cutterMode, cutterInterval;
        bool pauseAfterCut;
        int32_t copies;
        const char* expected;
    } cases[] = {
        {0, 0, 0, 1, 1, false, 1, "^PQ1,0,0,N"},  {0, 1, 0, 1, 1, false, 4, "^PQ4,1,0,N"},
        {0, 2, 0, 1, 1, false, 3, "^PQ3,3,0,N"},  {0, 3, 10, 1, 1, false, 3, "^PQ3,10,0,N"},
        {0, 7, 0, 1, 1, false, 2, "^PQ2,,0,N"},   {3, 0, 0, 2, 1, false, 5, "^PQ5,5,0,Y"},
        {3, 0, 0, 0, 1, false, 3, "^PQ3,,0,Y"},   {3, 0, 0, 3, 7, true, 3, "^PQ3,7,0,N"},
        {3, 0, 0, 1, 1, true, 1, "^PQ1,1,0,N"},
    };
    for (const Case& c : cases) {
        clsZPL2Settings s;
        s.feedMode = c.feedMode;
        s.pauseMode = c.pauseMode;
        s.pauseInterval = c.pauseInterval;
        s.cutterMode = c.cutterMode;
        s.cutterInterval = c.cutterInterval;
        s.pauseAfterCut = c.pauseAfterCut;
        EXPECT_EQ(modZPL2::getQuantityCommand(s, c.copies), QByteArray(c.expected)) << c.expected;
    }
    // The number of copies passes through unchanged, in line with ^PQ carrying it.
    EXPECT_EQ(modZPL2::getPrinterCopies(5), 5);
}

TEST(ZPL2Lines, BoxesAndDiagonalsInDots)
{
    // Ends and width are in mils, results in dots. For the first case, 500 and 3500 become 102 and
    // 711, and the width of 20 becomes 4. The box starts half a width earlier, at 100, and is 609
    // + 4 = 613 long. Swapped ends give the same box. Width 0 still draws one dot.
    struct Case {
        int32_t x1, y1, x2, y2, width, dpi;
        const char* expected;
    } cases[] = {
        {500, 1000, 3500, 1000, 20, 203, "^FO100,201^GB613,4,4^FS\r\n"},
        {3500, 1000, 500, 1000, 20, 203, "^FO100,201^GB613,4,4^FS\r\n"}, // drawn right to left
        {500, 2000, 500, 1000, 20, 203, "^FO100,201^GB4,207,4^FS\r\n"},  // vertical, drawn upwards
        {1000, 1000, 500, 1500, 20, 203, ""}, // slanted: sent as the drawing
        {500, 1500, 1000, 1000, 20, 203, ""},
        {500, 1000, 1000, 1500, 20, 203, ""},
        {500, 1000, 502, 1500, 20, 203, "^FO100,201^GB4,106,4^FS\r\n"}, // same dot column: a box
        {500, 1000, 500, 1000, 20, 203, "^FO101,202^GB4,4,4^FS\r\n"},   // a point: the square of its ends
        {500, 1000, 3500, 1000, 0, 203, "^FO102,203^GB610,1,1^FS\r\n"}, // width 0
        {-500, -100, 1000, -100, 10, 300, ""},                             // above the label
        {-500, 0, 1000, 0, 10, 300, "^FO0,0^GB302,2,2^FS\r\n"},          // cut at its edges
    };
    for (const Case& c : cases)
        EXPECT_EQ(modZPL2::lineCommand(c.x1, c.y1, c.x2, c.y2, c.width, c.dpi), QByteArray(c.expected)) << c.expected;

    // A border of 10 mils at 300 dpi is 3 dots. The outline starts one dot before 300, at 299, and
    // its 300 by 150 dots grow by 2 to 302 by 152, so the border lies around the given edge.
    EXPECT_EQ(modZPL2::outlineCommand(1000, 1000, 2000, 1500, 10, 300), "^FO299,299^GB302,152,3,B,0^FS\r\n");
}

TEST(ZPL2Graphic, TranslucentPixelsLieOnWhite)
{
    // 12 dots: a whole byte and a part one. A pixel prints when its grey,
    // laid on white by its alpha, is below 128: half-transparent black
    // (alpha 128) prints, alpha 127 does not, transparent black does not.
    const QRgb pixels[12] = {qRgba(0, 0, 0, 255),       qRgba(0, 0, 0, 0),         qRgba(0, 0, 0, 128),
                             qRgba(0, 0, 0, 127),       qRgba(100, 100, 100, 255), qRgba(200, 200, 200, 255),
                             qRgba(255, 255, 255, 255), qRgba(255, 255, 255, 0),   qRgba(0, 0, 0, 128),
                             qRgba(0, 0, 0, 0),         qRgba(100, 100, 100, 255), qRgba(0, 0, 0, 127)};
    QImage image(12, 1, QImage::Format_ARGB32);
    for (int x = 0; x < 12; ++x)
        image.setPixel(x, 0, pixels[x]);
    // The premultiplied format stores colours already multiplied by their alpha. Both formats must
    // give the same dots, so the grey has to be worked out with the alpha handled for the format
    // at hand.
    for (const QImage& picture : {image, image.convertToFormat(QImage::Format_ARGB32_Premultiplied)}) {
        const QByteArray bits = modThermalBits::monochromeBits(picture, 12, 1);
        // Dots 0, 2 and 4 print in the first byte, 10101000 or A8, and dots 8 and 10 in the
        // second, A0. Two zero bytes fill the row up to 4. Black at alpha 128 gives grey 127 and
        // prints; at alpha 127 it gives 128 and does not.
        EXPECT_EQ(modZPL2::graphicFieldCommand(0, 0, 12, bits), "^FO0,0^GFA,4,4,4,\r\nA8A00000^FS\r\n")
            << picture.format();
    }
}

TEST(ZPL2Graphic, RowsAreInvertedHexWithWhitePadding)
{
    // 33 dots wide: 8 bytes a row. The leftmost dot and the last dot black.
    QImage image(33, 2, QImage::Format_RGB32);
    // A QImage made from a size starts with undefined pixels, so it has to be filled before single
    // dots are set.
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(32, 1, qRgb(0, 0, 0));
    const QByteArray bits = modThermalBits::monochromeBits(image, 33, 2);
    // 33 dots need 5 bytes, which are filled up to a multiple of 4, so 8 a row and 16 for two
    // rows. The field texts below depend on this size.
    ASSERT_EQ(bits.size(), 16);
    // Dot 32 is the first bit of the fifth byte, so its 80 comes after eight zero digits in the
    // second row. The dots that fill up a row must print white, which is 0 in the field.
    EXPECT_EQ(modZPL2::graphicFieldCommand(51, 51, 33, bits),
              "^FO51,51^GFA,16,16,8,\r\n8000000000000000\r\n0000000080000000^FS\r\n");
    // The field beyond the picture is white too.
    const QByteArray wider = modThermalBits::monochromeBits(image, 40, 3);
    EXPECT_EQ(modZPL2::graphicFieldCommand(0, 0, 40, wider),
              "^FO0,0^GFA,24,24,8,\r\n8000000000000000\r\n0000000080000000\r\n0000000000000000^FS\r\n");
    // Byte 0x00 of the bits is FF in the field, 0xFF is 00.
    EXPECT_EQ(modZPL2::graphicFieldCommand(0, 0, 8, QByteArray("\x00\xFF\x0F\xF0", 4)),
              "^FO0,0^GFA,4,4,4,\r\nFF00F00F^FS\r\n");
    // Without any bits no field is sent at all, rather than one with a size of 0.
    EXPECT_TRUE(modZPL2::graphicFieldCommand(0, 0, 8, QByteArray()).isEmpty());

    // A text box of 1500 x 400 mils at (250, 250) on a 203 dpi printer.
    QImage blank(304, 81, QImage::Format_RGB32);
    blank.fill(Qt::white);
    const QByteArray field = modZPL2::pictureCommand(blank, 250, 250, 1500, 400, 203);
    QByteArray expected = "^FO51,51^GFA,3240,3240,40,";
    // The line break stands before each row, so the header ends with one and the closing ^FS
    // follows the last row directly. 80 digits are the 40 bytes of a white row.
    for (int row = 0; row < 81; ++row)
        expected += "\r\n" + QByteArray(80, '0');
    expected += "^FS\r\n";
    EXPECT_EQ(field, expected);
}

TEST(ZPL2Settings, StoredBlockIsReadWithItsDefaults)
{
    const QString block = QStringLiteral("<AdvancedPrinterSettingsZPL2>\r\n<ZPL2FeedMode>3</ZPL2FeedMode>\r\n"
                                         "<ZPL2TopAdjustment>-250</ZPL2TopAdjustment>\r\n"
                                         "<ZPL2PauseAfterCut>True</ZPL2PauseAfterCut>\r\n"
                                         "</AdvancedPrinterSettingsZPL2>\r\n");
    // Three of the keys are present with values other than their defaults; the checks after them
    // cover keys that are missing from the block.
    const clsZPL2Settings s = modThermalSettingsIO::readZPL2(block);
    EXPECT_EQ(s.feedMode, 3);
    EXPECT_EQ(s.topAdjustment, -250);
    EXPECT_TRUE(s.pauseAfterCut);
    EXPECT_EQ(s.printOrientation, 0) << "a saved block without the key prints top first";
    // The cutter mode reads as 1 without its key, the same as in a new object, so orientation is
    // the one checked here whose default depends on whether there is a stored block.
    EXPECT_EQ(s.cutterMode, 1);
    EXPECT_EQ(modThermalSettingsIO::readZPL2(QString()).printOrientation, 1) << "a new object prints bottom first";
}

} // namespace
