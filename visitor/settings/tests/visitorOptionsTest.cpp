// The company's visitor options survive their block; an empty prompt reads
// as the default prompt and leaves the picture where it was placed.
#include "shell/preferences/clsHalvernGeneralOptions.h"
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
    // The angle brackets and the ampersand would be taken for markup in the block unless writing
    // escapes them and reading turns them back.
    written.setScanScreenText(QStringLiteral("Badge <here> & now"));
    written.setScanScreenGraphicPosition(1);
    written.setShowScanScreenGraphic(false);
    clsOptionsHVGlobal read;
    ASSERT_TRUE(read.readObject(written.writeObject()));
    // Equal texts cover the values not asked for one by one below, such as the background colour
    // and the limit by total entries.
    EXPECT_EQ(read.writeObject(), written.writeObject());
    EXPECT_TRUE(read.getCullLogsByAge());
    EXPECT_EQ(read.getCullLogsMaxAge(), 30);
    EXPECT_EQ(read.getCullLogsMaxEntries(), 250000);
    EXPECT_EQ(read.getScanScreenText(), QStringLiteral("Badge <here> & now"));
    EXPECT_EQ(read.getScanScreenGraphicPosition(), 1);
    EXPECT_FALSE(read.readObject(QString())) << "an empty block changes nothing";
    EXPECT_EQ(read.getCullLogsMaxAge(), 30);

    // A block that is there but empty differs from an empty text: it puts each missing item at its
    // default, so the limit goes from 250000 to 10000 and the age rule goes off.
    ASSERT_TRUE(read.readObject(QStringLiteral("<OptionsHVGlobal></OptionsHVGlobal>")));
    EXPECT_FALSE(read.getCullLogsByAge());
    EXPECT_EQ(read.getCullLogsMaxEntries(), 10000);
    EXPECT_EQ(read.getBackgroundColor(), 0xFFFFFF);
}

TEST(VisitorOptions, ThePicturePositionIsKeptWhateverThePrompt)
{
    struct Case {
        const char* name;
        QString text;
        int32_t position;
    };
    // Both prompts are paired with different positions, 0 among them, so a position forced by the
    // prompt or a 0 taken for "not set" would fail a case.
    const Case cases[] = {
        {"empty prompt, top left", QString(), 2},
        {"empty prompt, stretched", QString(), 0},
        {"own prompt, centred", QStringLiteral("Badge here"), 1},
        {"own prompt, bottom right", QStringLiteral("Badge here"), 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsOptionsHVGlobal options;
        options.setScanScreenText(c.text);
        options.setScanScreenGraphicPosition(c.position);
        EXPECT_EQ(options.getScanScreenGraphicPosition(), c.position);
        // The default prompt is supplied for an empty text, also when the text was set explicitly.
        EXPECT_EQ(options.getScanScreenText(), c.text.isEmpty() ? QStringLiteral("Please swipe your card") : c.text);

        // The position has to survive both ways of passing a record on, through its block and by
        // direct assignment.
        clsOptionsHVGlobal read;
        ASSERT_TRUE(read.readObject(options.writeObject()));
        EXPECT_EQ(read.getScanScreenGraphicPosition(), c.position);
        clsOptionsHVGlobal copy;
        ASSERT_TRUE(copy.assignObject(options));
        EXPECT_EQ(copy.getScanScreenGraphicPosition(), c.position);
    }

    // There are two different defaults: 7 for a record just made and 0 for a block that lacks the
    // item. Reading must therefore set 0 itself and not leave the value the new record began with.
    EXPECT_EQ(clsOptionsHVGlobal().getScanScreenGraphicPosition(), 7) << "a new record places it bottom right";
    clsOptionsHVGlobal old;
    ASSERT_TRUE(old.readObject(
        QStringLiteral("<OptionsHVGlobal><ScanScreenText>Hello</ScanScreenText></OptionsHVGlobal>")));
    EXPECT_EQ(old.getScanScreenGraphicPosition(), 0) << "a block without a position stretches the picture";
}

// The company's new record (written at a first run) stores the built-in
// picture from the block the build made: the same text as a record given
// the picture itself, reading back the same options and picture.
TEST(VisitorOptions, ANewRecordWritesTheBuiltInPictureAsARecordGivenIt)
{
    // These checks come first because without a built-in picture the two records could agree while
    // holding none.
    ASSERT_FALSE(clsHalvernGeneralOptions::getBuiltInScanBlock().isNull());
    const auto builtIn = clsHalvernGeneralOptions::getBuiltInScanImage();
    ASSERT_NE(builtIn, nullptr);
    // Only one record is handed the picture; the other is written untouched, so equal texts show
    // that both ways of storing it agree.
    clsOptionsHVGlobal made, given;
    given.setScanScreenGraphic(builtIn);
    const QString text = made.writeObject();
    EXPECT_EQ(text, given.writeObject());
    clsOptionsHVGlobal back;
    ASSERT_TRUE(back.readObject(text));
    EXPECT_EQ(back.writeObject(), text);
    ASSERT_NE(back.getScanScreenGraphic(), nullptr);
    // QImage counts images of different pixel formats as unequal, and the picture read back may
    // have another format than the built-in one, so both are brought to RGB32 before their pixels
    // are compared.
    EXPECT_EQ(back.getScanScreenGraphic()->convertToFormat(QImage::Format_RGB32),
              builtIn->convertToFormat(QImage::Format_RGB32));
}
