// The company's visitor options survive their block, and an empty prompt
// reads as the default prompt at the default place.
#include "visitor/settings/clsOptionsHVGlobal.h"

#include <gtest/gtest.h>

TEST(VisitorOptions, TheBlockKeepsTheLogLimitsAndTheScanScreen)
{
    clsOptionsHVGlobal written;
    written.setCullLogsByAge(true);
    written.setCullLogsMaxAge(30);
    written.setCullLogsByTotalEntries(true);
    written.setCullLogsMaxEntries(250000);
    written.setBackgroundColor(0x123456);
    written.setScanScreenText(QStringLiteral("Badge <here> & now"));
    written.setScanScreenGraphicPosition(1);
    written.setShowScanScreenGraphic(false);
    clsOptionsHVGlobal read;
    ASSERT_TRUE(read.readObject(written.writeObject()));
    EXPECT_EQ(read.writeObject(), written.writeObject());
    EXPECT_TRUE(read.getCullLogsByAge());
    EXPECT_EQ(read.getCullLogsMaxAge(), 30);
    EXPECT_EQ(read.getCullLogsMaxEntries(), 250000);
    EXPECT_EQ(read.getScanScreenText(), QStringLiteral("Badge <here> & now"));
    EXPECT_EQ(read.getScanScreenGraphicPosition(), 1);
    EXPECT_FALSE(read.readObject(QString())) << "an empty block changes nothing";
    EXPECT_EQ(read.getCullLogsMaxAge(), 30);

    clsOptionsHVGlobal blank;
    blank.setScanScreenText(QString());
    blank.setScanScreenGraphicPosition(2);
    EXPECT_EQ(blank.getScanScreenText(), QStringLiteral("Please swipe your card"));
    EXPECT_EQ(blank.getScanScreenGraphicPosition(), 7);
    ASSERT_TRUE(read.readObject(QStringLiteral("<OptionsHVGlobal></OptionsHVGlobal>")));
    EXPECT_FALSE(read.getCullLogsByAge());
    EXPECT_EQ(read.getCullLogsMaxEntries(), 10000);
    EXPECT_EQ(read.getBackgroundColor(), 0xFFFFFF);
}
