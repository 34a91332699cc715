// The display options and check-in/out settings blocks: defaults, what
// reads as true or false, and what an empty buffer keeps.
#include "visitor/settings/clsHalvernDisplayOptions.h"

#include <gtest/gtest.h>

TEST(FlagBlocks, ItemsReadAsTrueOrFalseOnlyWhenTheySaySoElseTheirDefault)
{
    // Blanks and case do not matter, so " FALSE " reads as false, while "0" and "yes" are neither
    // word and leave the defaults true and false. The count starts at 5: hiding the scan or the
    // logs takes it to 4, and masking the input does not alter it.
    struct Case {
        const char* block;
        bool scan;
        bool mask;
        int shown;
    } cases[] = {
        {"<DisplayOptions></DisplayOptions>", true, false, 5},
        {"<DisplayOptions><ShowScan> FALSE </ShowScan><MaskScanInput>true</MaskScanInput></DisplayOptions>", false, true, 4},
        {"<DisplayOptions><ShowScan>0</ShowScan><MaskScanInput>yes</MaskScanInput><ShowLogs>False</ShowLogs></DisplayOptions>",
         true, false, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.block);
        clsHalvernDisplayOptions options;
        // Set against its default of true, so the first case passes only if reading an empty block
        // puts the default back.
        options.setValue(clsHalvernDisplayOptions::ShowScan, false);
        ASSERT_TRUE(options.readObject(QString::fromUtf8(c.block)));
        EXPECT_EQ(options.value(clsHalvernDisplayOptions::ShowScan), c.scan);
        EXPECT_EQ(options.value(clsHalvernDisplayOptions::MaskScanInput), c.mask);
        EXPECT_EQ(options.getNumberOfOptionsAvailable(), c.shown);
        clsHalvernDisplayOptions back;
        ASSERT_TRUE(back.readObject(options.writeObject()));
        // Comparing the whole text also covers the options that have no expectation of their own
        // here.
        EXPECT_EQ(back.writeObject(), options.writeObject());
    }
}

TEST(FlagBlocks, AnEmptyBufferKeepsTheValuesAndNoSourceGivesTheDefaults)
{
    clsCheckInOutSettings settings;
    // Moved off its default of false, so a kept value and a restored default can be told apart
    // below.
    settings.setValue(clsCheckInOutSettings::IsAutoCheckInOutEnabled, true);
    EXPECT_FALSE(settings.readObject(QString()));
    EXPECT_TRUE(settings.value(clsCheckInOutSettings::IsAutoCheckInOutEnabled));
    clsHalvernDisplayOptions other;
    // A source of another settings type is refused.
    EXPECT_FALSE(settings.assignObject(other));
    settings.assignDefaults();
    EXPECT_FALSE(settings.value(clsCheckInOutSettings::IsAutoCheckInOutEnabled));
    EXPECT_TRUE(settings.value(clsCheckInOutSettings::IsCheckOutEnabled));
}
