// EPL2 command text: the job header from the settings, the page's opening
// and print commands, lines, boxes and direct graphic writes.
#include "print/thermal/modEPL2.h"
#include "print/thermal/modThermalBits.h"
#include "print/thermal/modThermalSettingsIO.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Sizes reach the header in dots, mils times dpi over 1000: 6000 mils give Q1218 and 4000 give
// q812. Whole strings are compared, so the order of the commands is tested too.
TEST(EPL2Header, DefaultsAndSettingLines)
{
    // A 4 x 6 inch label at 203 dpi.
    EXPECT_EQ(modEPL2::jobHeader(clsEPL2Settings{}, 203, 4000, 6000),
              "\r\nOD\r\nQ1218,25\r\nq812\r\nS3\r\nD7\r\nZT\r\nJF\r\n");

    clsEPL2Settings s;
    s.cutterMode = 1;
    s.tapToPrint = true;
    EXPECT_EQ(modEPL2::getOptionsCommand(s), "OC1,D,L");
    // Resetting drops tapToPrint, which would otherwise add L to the next result.
    s = {};
    s.cutterMode = 2;
    s.printMode = ThermalPrintMode::thermalTransfer;
    EXPECT_EQ(modEPL2::getOptionsCommand(s), "OCb");
    s.cutterMode = 3;
    s.cutterInterval = 5;
    s.printMode = ThermalPrintMode::directThermal;
    EXPECT_EQ(modEPL2::getOptionsCommand(s), "OC5,D");
    s = {};
    s.printMode = ThermalPrintMode::thermalTransfer;
    EXPECT_TRUE(modEPL2::getOptionsCommand(s).isEmpty());
    // With no options the whole O line is left out, not sent empty.
    EXPECT_EQ(modEPL2::jobHeader(s, 203, 4000, 6000), "\r\nQ1218,25\r\nq812\r\nS3\r\nD7\r\nZT\r\nJF\r\n");

    s = {};
    // The expected value is the position in dots less 50: 500 mils are 101.5 dots at 203 dpi,
    // rounded to 102, so f52; at 300 dpi they are 150, so f100.
    s.cutPosition = 500;
    EXPECT_EQ(modEPL2::getCutPositionCommand(s, 203), "f52");
    EXPECT_EQ(modEPL2::getCutPositionCommand(s, 300), "f100");
    s.cutterMode = 1;
    s.topOfFormBackup = false;
    s.printSpeed = 2;
    s.printDarkness = 0;
    s.printOrientation = 1;
    EXPECT_EQ(modEPL2::jobHeader(s, 203, 4000, 6000),
              "\r\nOC1,D\r\nQ1218,25\r\nq812\r\nS6\r\nD0\r\nZB\r\nf52\r\n");

    // Modes 0 and 1 leave out a zero offset, while mode 2 writes its sign even for zero. Mode 3
    // takes its length from the last argument, 40.
    struct Case {
        int32_t pageMode, gapOffset, markOffset;
        const char* expected;
    } lengths[] = {
        {0, 0, 0, "Q1218,25"},        {1, 4, 0, "Q1218,25+4"},      {0, -4, 0, "Q1218,25-4"},
        {2, 0, 0, "Q1218,B25+0"},     {2, 0, -6, "Q1218,B25-6"},    {3, 0, 0, "Q40,0"},
        {4, 0, 0, ""},
    };
    for (const Case& c : lengths)
        EXPECT_EQ(modEPL2::getLabelLengthCommand(c.pageMode, 1218, 25, c.gapOffset, 25, c.markOffset, 40),
                  QByteArray(c.expected))
            << c.expected;
}

TEST(EPL2Page, PageStartKeepsStoredGraphicsAndPageEndPrintsTheCopies)
{
    EXPECT_EQ(modEPL2::pageStart(), "N\r\n");
    EXPECT_FALSE(modEPL2::pageStart().contains("GK"));
    EXPECT_EQ(modEPL2::pageEnd(5), "P5\r\n");
}

TEST(EPL2Objects, LinesBoxesAndGraphics)
{
    // The stroke is centred and runs half its width past both ends: 20 mils are 4 dots, so x is
    // 203 - 2 = 201 and the length 406 + 4 = 410.
    EXPECT_EQ(modEPL2::lineCommand(1000, 500, 3000, 500, 20, 203), "LO201,100,410,4\r\n");
    // Zero width still prints one dot, and the part left of the label is cut: dots 0 to 609 make
    // 610.
    EXPECT_EQ(modEPL2::lineCommand(-10, 500, 3000, 500, 0, 203), "LO0,102,610,1\r\n");
    EXPECT_EQ(modEPL2::boxCommand(1000, 1000, 2000, 1500, 10, 300), "X299,299,3,601,451\r\n");

    // 10 dots wide, 2 rows: rows of 4 bytes, a set bit white, sent as they
    // are; the padding past the width is white (set bits).
    QImage image(10, 2, QImage::Format_RGB32);
    // A new QImage has uninitialized pixels, so the fill must come before the two black dots.
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    image.setPixel(9, 1, qRgb(0, 0, 0));
    const QByteArray bits = modThermalBits::monochromeBits(image, 10, 2);
    // Pixel 0 clears the top bit of its row (7F); pixel 9 clears the second bit of the second byte
    // (BF).
    EXPECT_EQ(modEPL2::graphicCommand(7, 8, 10, 2, bits),
              QByteArray("GW7,8,4,2,") + QByteArray("\x7F\xFF\xFF\xFF\xFF\xBF\xFF\xFF", 8) + "\r\n");
    EXPECT_TRUE(modEPL2::graphicCommand(0, 0, 10, 2, QByteArray()).isEmpty());
}

TEST(EPL2Settings, StoredBlockIsReadWithItsDefaults)
{
    const clsEPL2Settings s = modThermalSettingsIO::readEPL2(
        QStringLiteral("<EPL2CutterMode>3</EPL2CutterMode>\r\n<EPL2TopOfFormBackup>False</EPL2TopOfFormBackup>\r\n"));
    EXPECT_EQ(s.cutterMode, 3);
    EXPECT_FALSE(s.topOfFormBackup);
    // Tags absent from the block fall back to defaults.
    EXPECT_EQ(s.gapHeight, 125);
    EXPECT_EQ(s.markOffset, 125);
}

} // namespace
