/*
 * Checks the reserved colour and its substitute, the shades, and the translation of system
 * colours, all of which lean on global state. The fixture replaces the source of the screen depth
 * and recomputes the reserved colours, so a test has to choose its depth before it looks at them.
 * The palette test also changes the application's palette and puts it back at the end.
 */
#include "graphics/modColor.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

using namespace modColor;

namespace {

class ColorTest : public ::testing::Test {
protected:
    void useDepth(int32_t bits)
    {
        // The provider has to be in place before the reserved colours are initialized, because
        // they are worked out from the depth it reports. The lambda holds its own copy of the
        // number and so outlives this call.
        setScreenDepthProvider([bits] { return bits; });
        initializeReservedColors();
    }
    void TearDown() override
    {
        // Dropping the provider alone would leave the reserved colours of the last tested depth
        // behind for later tests.
        setScreenDepthProvider(nullptr);
        initializeReservedColors();
    }
};

} // namespace

TEST_F(ColorTest, ReservedAndSubstituteColoursFollowTheScreenDepth)
{
    struct Case {
        int32_t bits;
        gdi::ColorRef reserved;
        gdi::ColorRef substitute;
    };
    const Case cases[] = {{4, 0xFF0000, 0x800000}, {8, 0xFF0000, 0x800000}, {15, 0xFF0000, 0xF40000},
                          {16, 0xFF0000, 0xF40000}, {24, 0xFFFEFF, 0xFFFFFF}, {32, 0xFFFEFF, 0xFFFFFF}};
    for (const Case& c : cases) {
        useDepth(c.bits);
        EXPECT_EQ(reservedColor, c.reserved) << c.bits;
        EXPECT_EQ(reservedSubstituteColor, c.substitute) << c.bits;
        EXPECT_EQ(getScreenBitsPerPixel(), c.bits);
        // The substitute itself never turns into something else.
        EXPECT_EQ(getUnreservedColor(c.substitute), c.substitute) << c.bits;
        EXPECT_EQ(getUnreservedColor(c.reserved), c.substitute) << c.bits;
    }
}

TEST_F(ColorTest, UnreservedColourComparesWhatTheScreenShows)
{
    struct Case {
        int32_t bits;
        gdi::ColorRef color;
        gdi::ColorRef expected;
    };
    // At 16 bits blue keeps five bits: 0xF9 and 0xFF both shift down to 31, so 0xF90000 counts as
    // reserved, while 0xF0 gives 30 and passes. At 32 bits a difference of one in any channel is
    // enough to pass.
    const Case cases[] = {
        {32, 0xFFFEFF, 0xFFFFFF}, {32, 0xFFFFFF, 0xFFFFFF}, {32, 0xFFFEFE, 0xFFFEFE},
        {16, 0xFF0000, 0xF40000}, {16, 0xF90000, 0xF40000}, // shows as pure blue on 16 bits
        {16, 0xF00000, 0xF00000}, {8, 0xE00000, 0x800000},  {8, 0x000000, 0x000000},
    };
    for (const Case& c : cases) {
        useDepth(c.bits);
        EXPECT_EQ(getUnreservedColor(c.color), c.expected) << c.bits << " " << std::hex << c.color;
    }
}

TEST_F(ColorTest, ShadesAndCustomColours)
{
    useDepth(32);
    // Each shade is 0x1E darker than the one before in all three channels, for example 0xF0, 0xD2,
    // 0xB4.
    EXPECT_EQ(getLighterShadeColor(), 0xF0F8FCu);
    EXPECT_EQ(getLightShadeColor(), 0xD2DADEu);
    EXPECT_EQ(getBaseShadeColor(), 0xB4BCC0u);
    EXPECT_EQ(getDarkShadeColor(), 0x969EA2u);
    EXPECT_EQ(getDarkerShadeColor(), 0x788084u);
    EXPECT_EQ(getDarkestShadeColor(), 0x5A6266u);

    QVector<gdi::ColorRef> custom(16, 0x123456);
    initializeCustomColors(custom);
    // The greys fall by 14 per entry, from 241 down to 241 - 15 * 14 = 31. An array with fewer
    // than 16 entries is left as it was.
    EXPECT_EQ(custom[0], gdi::rgb(241, 241, 241));
    EXPECT_EQ(custom[1], gdi::rgb(227, 227, 227));
    EXPECT_EQ(custom[15], gdi::rgb(31, 31, 31));

    QVector<gdi::ColorRef> tooShort(15, 0x123456);
    initializeCustomColors(tooShort);
    EXPECT_EQ(tooShort, QVector<gdi::ColorRef>(15, 0x123456));
}

TEST_F(ColorTest, OleColoursTranslateSystemColoursFromThePalette)
{
    useDepth(32);
    const QPalette saved = QGuiApplication::palette();
    QPalette grey = saved;
    grey.setColor(QPalette::Active, QPalette::Button, QColor(192, 192, 192));
    grey.setColor(QPalette::Active, QPalette::Highlight, QColor(0, 0, 128));
    QGuiApplication::setPalette(grey);

    // A value without the high bit is already a colour and passes through. With it, the low byte
    // is a system colour index: 0x0F is the button face and 0x0D the highlight. The second
    // argument is the answer for an index that has no colour.
    EXPECT_EQ(translateOleColor(0x123456, 7), 0x123456u);
    EXPECT_EQ(translateOleColor(0x8000000F, 7), gdi::rgb(192, 192, 192));
    EXPECT_EQ(translateOleColor(0x8000000D, 7), gdi::rgb(0, 0, 128));
    EXPECT_EQ(translateOleColor(0x80000019, 7), 7u); // no such system colour
    EXPECT_EQ(translateOleColor(0x800000FF, 7), 7u);
    EXPECT_EQ(getSystemFaceColor(), gdi::rgb(192, 192, 192));
    EXPECT_EQ(getButtonFaceColor(), gdi::rgb(192, 192, 192));

    // A face colour that looks like the reserved colour is made unreserved.
    grey.setColor(QPalette::Active, QPalette::Button, QColor(255, 254, 255));
    QGuiApplication::setPalette(grey);
    EXPECT_EQ(getSystemFaceColor(), 0xFFFFFFu);
    // The button face is the raw palette colour; only the system face goes through the replacement
    // of the reserved colour.
    EXPECT_EQ(getButtonFaceColor(), 0xFFFEFFu);
    QGuiApplication::setPalette(saved);
}
