#include "core/helpers/clsScaleSurface.h"
#include "testsupport/fakeTextsServices.h"
#include "core/helpers/modMeasurements.h"
#include "texts/modL10.h"
#include "texts/modTextsHost.h"

#include <gtest/gtest.h>

using namespace modMeasurements;

namespace {

struct UnitRow {
    int32_t unit;
    const char* name;
    const char* abbreviation;
    double perInch;
    int32_t divisions;
    int32_t stepFactor;
};

// The stored unit numbers and their figures: a shifted or mistyped row
// would silently change every saved length shown in that unit.
const UnitRow kUnitRows[] = {
    {0, "mils", "ml", 1000, 10, 10},     {1, "inches", "in", 1, 16, 2},
    {2, "centimeters", "cm", 2.54, 10, 10}, {3, "millimeters", "mm", 25.4, 10, 10},
    {4, "points", "pt", 72, 12, 6},      {5, "picas", "pc", 6, 6, 6},
    {6, "ciceros", "cc", 5.7555, 10, 10}, {7, "didots", "dd", 67.568, 10, 10},
    {8, "agates", "ag", 14, 14, 7},      {9, "diamonds", "dm", 16, 8, 8},
    {10, "twips", "tw", 1440, 12, 6},    {11, "himetrics", "hm", 2540, 10, 10},
};

class ScreenDpi : public ::testing::Test {
protected:
    void TearDown() override { setScreenDpiProvider(nullptr); }
};

} // namespace

TEST(MeasurementUnits, TableOfUnits)
{
    for (const UnitRow& r : kUnitRows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(getUnitName(r.unit), QString::fromLatin1(r.name));
        EXPECT_EQ(getUnitAbbreviation(r.unit), QString::fromLatin1(r.abbreviation));
        EXPECT_DOUBLE_EQ(convertFromMils(1000, r.unit), r.perInch);
        EXPECT_DOUBLE_EQ(convertToMils(r.unit, r.perInch), 1000);
        EXPECT_EQ(getRulerDivisions(r.unit), r.divisions);
        EXPECT_EQ(getRulerStepFactor(r.unit), r.stepFactor);
    }
    for (int32_t unit : {-1, 12}) {
        EXPECT_TRUE(getUnitName(unit).isEmpty());
        EXPECT_TRUE(getUnitAbbreviation(unit).isEmpty());
        EXPECT_EQ(getRulerDivisions(unit), 0);
        EXPECT_EQ(getRulerStepFactor(unit), 0);
    }
}

TEST(MeasurementUnits, Conversions)
{
    struct Case {
        int32_t from;
        double value;
        int32_t to;
        double expected;
    };
    const Case cases[] = {
        {1, 2.5, 0, 2500}, {3, 25.4, 0, 1000}, {10, 1440, 0, 1000}, {0, 123.4, 0, 123.4},
        {0, 1000, 2, 2.54}, {0, 2000, 11, 5080}, {1, 1, 4, 72}, {4, 36, 5, 3},
        {3, 7.5, 3, 7.5},
        // Unknown units give 0 whichever side they are on, unless nothing
        // is converted at all.
        {12, 5, 0, 0}, {-1, 5, 0, 0}, {0, 5, 12, 0}, {12, 5, 12, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.value << " " << c.to);
        EXPECT_DOUBLE_EQ(convertUnits(c.from, c.value, c.to), c.expected);
    }
    // The argument order differs between the two directions.
    EXPECT_DOUBLE_EQ(convertToMils(2, 2.54), 1000);
    EXPECT_DOUBLE_EQ(convertFromMils(2.54, 0), 2.54);
}

TEST(MeasurementUnits, AbbreviationFollowsLanguage)
{
    testfakes::session().ready = true;
    modL10::loadStrings(1, {QStringLiteral("ml"), QStringLiteral("in")}, {QStringLiteral("mi"), QStringLiteral("po")});
    EXPECT_EQ(getUnitAbbreviation(0), QStringLiteral("mi"));
    EXPECT_EQ(getUnitAbbreviation(1), QStringLiteral("po"));
    EXPECT_EQ(getUnitName(0), QStringLiteral("mils"));
    modL10::clearStrings();
    testfakes::installTextsFakes();
}

TEST_F(ScreenDpi, MilsAndScreenPixels)
{
    setScreenDpiProvider([] { return 96.0; });
    EXPECT_DOUBLE_EQ(convertMilsToPixels(1000), 96);
    EXPECT_DOUBLE_EQ(convertPixelsToMils(48), 500);
    setScreenDpiProvider([] { return 120.0; });
    EXPECT_DOUBLE_EQ(convertMilsToPixels(500), 60);
    EXPECT_DOUBLE_EQ(convertPixelsToMils(60), 500);
}

TEST_F(ScreenDpi, DefaultIsThePrimaryScreen)
{
    setScreenDpiProvider([] { return 0.0; }); // refused: the screen answers
    EXPECT_GT(getScreenDpi(), 0.0);
    EXPECT_DOUBLE_EQ(convertPixelsToMils(getScreenDpi()), 1000);
}

TEST(MeasurementSurface, NoSurfaceGivesZero)
{
    EXPECT_EQ(convertWidthToPixels(nullptr, 100), 0);
    EXPECT_EQ(convertHeightToPixels(nullptr, 100), 0);
    EXPECT_EQ(getPixelX(nullptr, 100), 0);
    EXPECT_EQ(getPixelY(nullptr, 100), 0);
    EXPECT_EQ(convertPixelsXToMils(nullptr, 10), 0);
    EXPECT_EQ(convertPixelsYToMils(nullptr, 10), 0);
    EXPECT_EQ(getInchesPerThousandUnits(nullptr), 0);
    EXPECT_EQ(setScaleToMils(nullptr), 0);
    setScaleMode(nullptr, 3);
    // The minimum-one forms keep their floor even without a surface.
    EXPECT_EQ(convertWidthToPixelsMinOne(nullptr, 100), 1);
}

TEST(MeasurementSurface, LengthsToDevicePixels)
{
    clsScaleSurface s(960, 480, 96, 192);
    ASSERT_EQ(s.scaleMode(), clsScaleSurface::smTwips);
    EXPECT_EQ(convertWidthToPixels(&s, 1440), 96);
    EXPECT_EQ(convertHeightToPixels(&s, 1440), 192);
    EXPECT_EQ(convertWidthToPixels(&s, 0), 0);
    EXPECT_EQ(convertWidthToPixelsMinOne(&s, 0), 1);
    EXPECT_EQ(convertHeightToPixelsMinOne(&s, 0), 1);
    EXPECT_EQ(convertWidthToPixelsMinOne(&s, 2880), 192);
    EXPECT_DOUBLE_EQ(convertPixelsXToMils(&s, 48), 500);
    EXPECT_DOUBLE_EQ(convertPixelsYToMils(&s, 48), 250);

    // Halves go to the even neighbour.
    s.setScaleMode(clsScaleSurface::smPixels);
    const struct {
        double width;
        int32_t pixels;
    } halves[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.4999, 2}};
    for (const auto& h : halves)
        EXPECT_EQ(convertWidthToPixels(&s, h.width), h.pixels) << h.width;
    // A length too large for a 32-bit number is a failing step.
    EXPECT_EQ(convertWidthToPixels(&s, 1e12), 0);
}

TEST(MeasurementSurface, SetScaleToMilsKeepsThePhysicalExtent)
{
    clsScaleSurface s(960, 480, 96, 96);
    s.setScaleMode(clsScaleSurface::smMillimeters);
    EXPECT_EQ(setScaleToMils(&s), clsScaleSurface::smMillimeters);
    EXPECT_EQ(s.scaleMode(), clsScaleSurface::smUser);
    EXPECT_DOUBLE_EQ(s.scaleLeft(), 0);
    EXPECT_DOUBLE_EQ(s.scaleTop(), 0);
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 10000);
    EXPECT_DOUBLE_EQ(s.scaleHeight(), 5000);
    EXPECT_DOUBLE_EQ(getInchesPerThousandUnits(&s), 1);
    EXPECT_EQ(getPixelX(&s, 0), 0); // 0.5 mil is far below half a pixel
    EXPECT_EQ(getPixelX(&s, 5000), 480);
    EXPECT_EQ(convertWidthToPixels(&s, 1000), 96);

    // Already a user scale: nothing changes, and setScaleMode with the
    // current mode does not reset it to mils either.
    s.setScaleLeft(-1000);
    s.setScaleWidth(500);
    EXPECT_EQ(setScaleToMils(&s), 0);
    setScaleMode(&s, clsScaleSurface::smUser);
    EXPECT_DOUBLE_EQ(s.scaleLeft(), -1000);
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 500);
    EXPECT_DOUBLE_EQ(s.scaleHeight(), 5000);
    // The origin moves the device column: x = -1000 is the left edge; 500
    // units span the 960 pixels.
    EXPECT_EQ(getPixelX(&s, -1000), 1);
    EXPECT_EQ(getPixelX(&s, -750), 481);
    EXPECT_DOUBLE_EQ(getInchesPerThousandUnits(&s), 20);

    setScaleMode(&s, clsScaleSurface::smPixels);
    EXPECT_EQ(s.scaleMode(), clsScaleSurface::smPixels);
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 960);
    EXPECT_DOUBLE_EQ(s.scaleLeft(), 0);
    setScaleMode(&s, clsScaleSurface::smUser);
    EXPECT_DOUBLE_EQ(s.scaleWidth(), 10000);
    EXPECT_EQ(getPixelY(&s, 2500), 240);
}

TEST(MeasurementSurface, ScaleConversionsBetweenModes)
{
    clsScaleSurface s(100, 100, 254, 127);
    struct Case {
        double value;
        int32_t from;
        int32_t to;
        double x;
        double y;
    };
    const Case cases[] = {
        {10, clsScaleSurface::smMillimeters, clsScaleSurface::smPixels, 100, 50},
        {1, clsScaleSurface::smInches, clsScaleSurface::smPoints, 72, 72},
        {1, clsScaleSurface::smInches, clsScaleSurface::smCharacters, 12, 6},
        {1440, clsScaleSurface::smTwips, clsScaleSurface::smCentimeters, 2.54, 2.54},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(s.scaleX(c.value, c.from, c.to), c.x);
        EXPECT_DOUBLE_EQ(s.scaleY(c.value, c.from, c.to), c.y);
    }
    bool ok = true;
    EXPECT_EQ(s.scaleX(1, 8, clsScaleSurface::smPixels, &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(s.setScaleMode(8));
    EXPECT_FALSE(s.setScaleWidth(0));
    EXPECT_EQ(s.scaleMode(), clsScaleSurface::smTwips);

    // A surface without extent has no user scale to convert from.
    clsScaleSurface empty(0, 0, 96, 96);
    empty.setScaleMode(clsScaleSurface::smUser);
    EXPECT_EQ(empty.scaleX(1000, clsScaleSurface::smUser, clsScaleSurface::smInches, &ok), 0);
    EXPECT_FALSE(ok);
}
