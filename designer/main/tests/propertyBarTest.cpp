// The property bar's numbers in the user's locale, and the position and
// size boxes refusing text that is no number.
#include "designer/main/modPropertyBar.h"
#include "core/helpers/modMeasurements.h"
#include "graphics/clsBoundingBox.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Each row is checked both ways, so a change to the formatting alone or to the parsing alone fails
// here.
TEST(PropertyBar, ZoomTextRoundTripsInTheUsersLocale)
{
    struct Case {
        QLocale::Language language;
        double zoom;
        const char* text;
    };
    // At most three decimals are shown: 195.3125 lies halfway and becomes 195.312. The French row
    // expects four digits with no group separator.
    const Case cases[] = {
        {QLocale::C, 100, "100%"},
        {QLocale::C, 156.25, "156.25%"},
        {QLocale::C, 195.3125, "195.312%"},
        {QLocale::German, 156.25, "156,25%"},
        {QLocale::French, 1250, "1250%"},
    };
    for (const Case& c : cases) {
        const QLocale locale(c.language);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(modPropertyBar::formatZoom(c.zoom, locale), QString::fromUtf8(c.text));
        // The tolerance covers the digits lost in the text: 195.312 read back is 0.0005 away from
        // 195.3125.
        EXPECT_NEAR(modPropertyBar::parseZoom(QString::fromUtf8(c.text), locale), c.zoom, 0.001);
    }
    // Text without a number reads as 0 (the zoom box then takes the page's
    // smallest zoom).
    EXPECT_EQ(modPropertyBar::parseZoom(QStringLiteral("abc"), QLocale::c()), 0);
}

TEST(PropertyBar, LengthBoxesReadOnlyNumbers)
{
    struct Case {
        const char* text;
        QLocale::Language language;
        bool ok;
        double mils;
    };
    // An inch is 1000 mils, so 1.5 gives 1500. In German the comma marks decimals and the point
    // groups thousands, so "1.5" must be refused, not read as 15 or as 1.5.
    const Case cases[] = {
        {"1.5", QLocale::C, true, 1500},
        {"1,5", QLocale::German, true, 1500},
        {"", QLocale::C, false, 0},
        {"   ", QLocale::C, false, 0},
        {"abc", QLocale::C, false, 0},
        {"1.5", QLocale::German, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts as true so that a parser that leaves the flag alone fails the rows that expect a
        // refusal.
        bool ok = true;
        const double mils =
            modPropertyBar::parseLength(QString::fromUtf8(c.text), modMeasurements::unitInches, QLocale(c.language), &ok);
        EXPECT_EQ(ok, c.ok);
        // For refused text only the flag counts; the 0 in those rows is never compared.
        if (c.ok) {
            EXPECT_NEAR(mils, c.mils, 0.001);
        }
    }
    // At least one and at most two decimals, in the locale's separator.
    struct Shown {
        double mils;
        int32_t unit;
        QLocale::Language language;
        const char* text;
    };
    // 1234 mils are 1.234 inches and show as 1.23, while 1206 round up to 1.21. Whole values keep
    // one decimal, as in 1.0 and 500.0.
    const Shown shown[] = {
        {1500, modMeasurements::unitInches, QLocale::German, "1,5"},
        {1000, modMeasurements::unitInches, QLocale::English, "1.0"},
        {1234, modMeasurements::unitInches, QLocale::English, "1.23"},
        {1206, modMeasurements::unitInches, QLocale::English, "1.21"},
        {500, modMeasurements::unitMils, QLocale::English, "500.0"},
    };
    for (const Shown& c : shown)
        EXPECT_EQ(modPropertyBar::formatLength(c.mils, c.unit, QLocale(c.language)), QString::fromLatin1(c.text))
            << c.mils;
}

TEST(PropertyBar, BoxValuesBecomeAMoveOrANewSize)
{
    clsBoundingBox box;
    // Left 100, top 200, width 300, height 400; the expected values below are worked out from
    // these.
    box.setBounds(100, 200, 300, 400);
    struct Case {
        // 0 is the left edge, 1 the top, 2 the width and 3 the height.
        int which;
        double mils;
        bool changes;
        bool move;
        // For a move, a and b are the distances across and down; otherwise they are the complete
        // new width and height.
        int32_t a;
        int32_t b;
    };
    // Left 150 against 100 moves by 50, and top 150 against 200 by -50. Width 500 keeps the height
    // of 400. An unchanged left edge, a size of zero or less, and 1e12, which is beyond int32_t,
    // give no change.
    const Case cases[] = {
        {0, 150, true, true, 50, 0},  {1, 150, true, true, 0, -50}, {2, 500, true, false, 500, 400},
        {3, 10, true, false, 300, 10}, {0, 100, false, false, 0, 0}, {2, 0, false, false, 0, 0},
        {3, -5, false, false, 0, 0},  {0, 1e12, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.which << " " << c.mils);
        const auto change = modPropertyBar::boxChange(box, c.which, c.mils);
        ASSERT_EQ(change.has_value(), c.changes);
        if (change) {
            EXPECT_EQ(change->move, c.move);
            EXPECT_EQ(change->a, c.a);
            EXPECT_EQ(change->b, c.b);
        }
    }
}

} // namespace
