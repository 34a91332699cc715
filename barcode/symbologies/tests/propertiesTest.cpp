// The appearance and readable-text properties (limits, stored blocks,
// blocks of the earlier release) and the attribute table.
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "barcode/tests/barcodeTestSupport.h"
#include "core/taggedtext/modBufferIO.h"

// Property objects are set, written to tagged text and read back, and the attribute table is
// queried by symbology number. Setters bring values into range or ignore them, so a damaged block
// cannot leave an unusable value behind. Reading accepts both the current enclosing block and the
// bare keys of the earlier release, while writing produces the current form.
class Properties : public BarcodeTest {};

TEST_F(Properties, SettersKeepTheirLimits)
{
    clsBarcodeProperties p;
    // One input goes to both setters because their ranges differ: reduction is held to 0 to 100
    // and width to 1 to 200, so -3 becomes 0 and 1.
    struct Case {
        double in, reduction, width;
    } cases[] = {{-3, 0, 1}, {250, 100, 200}, {0.5, 0.5, 1}, {350, 100, 200}, {12.5, 12.5, 12.5}};
    for (const auto& c : cases) {
        p.setBarReduction(c.in);
        p.setBarWidth(c.in);
        EXPECT_EQ(p.getBarReduction(), c.reduction) << c.in;
        EXPECT_EQ(p.getBarWidth(), c.width) << c.in;
    }
    // This is the text object inside p, not a copy of it.
    clsHRTextProperties& t = *p.getHRTextProperties();
    t.setFontSize(8.5f);
    // Halves round to the even number: 8.5 goes down to 8 and 9.5 up to 10.
    EXPECT_EQ(t.getFontSize(), 8.0f);
    t.setFontSize(9.5f);
    EXPECT_EQ(t.getFontSize(), 10.0f);
    // Sizes that are zero, negative or too large are ignored, so the 10 set before stays.
    t.setFontSize(0);
    t.setFontSize(-2);
    t.setFontSize(3e38f);
    EXPECT_EQ(t.getFontSize(), 10.0f);
    // Numbers no 32-bit value holds, from a damaged block.
    clsHRTextProperties read;
    read.readObject(QStringLiteral("<HRTextProperties><FontSize>1e30</FontSize><TextStyle>1e300</TextStyle>"
                                   "<TextAlignment>-1e19</TextAlignment></HRTextProperties>"));
    EXPECT_EQ(read.getFontSize(), clsHRTextProperties().getFontSize());
    EXPECT_EQ(read.getTextStyle(), 0);
    EXPECT_EQ(read.getTextAlignment(), 0);
    // An empty font name still leaves a name to draw with.
    t.setFontName(QString());
    EXPECT_FALSE(t.getFontName().isEmpty());
    clsHRTextProperties larger;
    larger.setFontSize(24);
    // The size of t is still 10 here, compared with 24.
    EXPECT_GT(larger.computeTextHeight(), t.computeTextHeight());
}

TEST_F(Properties, BlocksReadBackAndOlderBlocksReadThroughOldKeys)
{
    clsBarcodeProperties p;
    p.setBackColor(0x123456);
    p.setForeColor(0x010203);
    p.setAngle(270);
    p.setBarReduction(1.5);
    p.setBarRatio(2.25);
    p.setBarWidthOption(1);
    p.setBarWidth(13.75);
    p.setEan13Ext(2);
    p.setEan13ExtApplyFormat(true);
    // The backslash keeps the compiler from seeing the trigraph for a closing brace; the string
    // itself holds two plain question marks. The angle brackets also check that tag characters
    // inside a value survive the stored form.
    p.setEan13ExtFormat(QStringLiteral("<$?\?>"));
    p.setHAlign(2);
    p.setVAlign(1);
    p.getHRTextProperties()->setFontName(QStringLiteral("Liberation Serif"));
    p.getHRTextProperties()->setTextFormat(QStringLiteral("<?\?>"));
    p.getHRTextProperties()->setTextPlacement(0);
    clsBarcodeProperties q;
    q.readObject(p.writeObject());
    // Comparing the written text covers the stored properties at once, including those of the
    // nested text object.
    EXPECT_EQ(q.writeObject(), p.writeObject());

    // The bare BarReduction of 20 beside a width of 10 reads as 2, not 20. Small angles are
    // quarter turns, so 2 is 180 and 2.5 is 225, whereas 4 is already taken as degrees. FILLCOLOR
    // and BCRA are the old keys for back colour and rotation, and BCRA 1 is 90 degrees. The last
    // row shows that a decimal comma in one item leaves the others at their defaults.
    struct Case {
        const char* block;
        double angle, reduction;
        int32_t back;
    } cases[] = {
        {"<BarWidth>10</BarWidth><BarReduction>20</BarReduction>", 0, 2, 0},
        {"<BarcodeProperties><Angle>2</Angle></BarcodeProperties>", 180, 0, 0},
        {"<BarcodeProperties><Angle>2.5</Angle></BarcodeProperties>", 225, 0, 0},
        {"<BarcodeProperties><Angle>4</Angle></BarcodeProperties>", 4, 0, 0},
        {"<FILLCOLOR>255</FILLCOLOR><BCRA>1</BCRA>", 90, 0, 255},
        {"<BarcodeProperties><BarRatio>2,5</BarRatio></BarcodeProperties>", 0, 0, 0},
    };
    for (const auto& c : cases) {
        clsBarcodeProperties r;
        r.readObject(QString::fromLatin1(c.block));
        EXPECT_EQ(r.getAngle(), c.angle) << c.block;
        EXPECT_EQ(r.getBarReduction(), c.reduction) << c.block;
        EXPECT_EQ(r.getBackColor(), c.back) << c.block;
    }
    clsBarcodeProperties comma;
    comma.readObject(QStringLiteral("<BarcodeProperties><BarRatio>2,5</BarRatio></BarcodeProperties>"));
    EXPECT_EQ(comma.getBarRatio(), 2.5) << "a \",\" written by another setup reads";
    // Whatever separator was read, a point is written.
    EXPECT_TRUE(comma.writeObject().contains(QStringLiteral("<BarRatio>2.5</BarRatio>")));

    clsHRTextProperties old;
    // These keys have no enclosing HRTextProperties block, which is how the older form looks.
    old.readObject(QStringLiteral("<FONTTYPE>Liberation Mono</FONTTYPE><SHOWTEXT>false</SHOWTEXT><BRCDTXTPLC>0</BRCDTXTPLC>"));
    EXPECT_EQ(old.getFontName(), QStringLiteral("Liberation Mono"));
    EXPECT_FALSE(old.isTextDisplayed());
    EXPECT_EQ(old.getTextPlacement(), 0);
    clsHRTextProperties missing;
    // An empty block gives the defaults for all three items checked below.
    missing.readObject(QStringLiteral("<HRTextProperties></HRTextProperties>"));
    EXPECT_TRUE(missing.isTextDisplayed());
    EXPECT_EQ(missing.getTextAlignment(), 0);
    EXPECT_EQ(missing.getTextFormat(), QStringLiteral("(??^x)???????????????????"));
}

TEST_F(Properties, AttributeTable)
{
    using namespace modBarcodeAttributes;
    clsBarcodeProperties twoDigits, fiveDigits;
    // The option value is not the digit count: 1 means two extra digits and 2 means five.
    twoDigits.setEan13Ext(1);
    fiveDigits.setEan13Ext(2);
    EXPECT_EQ(getDefaultBarcodeData(Isbn, &fiveDigits), QStringLiteral("000-0-00-000000-00000"));
    EXPECT_EQ(getDefaultBarcodeData(Isbn), QStringLiteral("000-0-00-000000"));
    // Thirteen zeros are eleven digits plus the two of the extension.
    EXPECT_EQ(getDefaultBarcodeData(UpcA, &twoDigits), QString(13, QLatin1Char('0')));
    // For Code 39 the extension leaves the default data alone, yet the maximum length below still
    // grows by it, from 255 to 257.
    EXPECT_EQ(getDefaultBarcodeData(Code39, &twoDigits), QStringLiteral("00000"));
    EXPECT_EQ(getMaximumLengthOfCode(Code39), 255);
    EXPECT_EQ(getMaximumLengthOfCode(Code39, &twoDigits), 257);
    // Seven digits plus the five of the extension.
    EXPECT_EQ(getMaximumLengthOfCode(Ean8, &fiveDigits), 12);
    EXPECT_EQ(getMinimumLengthOfCode(RoyalMail), 7);
    EXPECT_EQ(getMinimumLengthOfCode(Codabar), 2);
    EXPECT_EQ(getBarcodeIdentifier(Ucc128), QStringLiteral("UCC/EAN 128"));
    // A number outside the table gives an empty name, zero or false rather than an error.
    EXPECT_EQ(getBarcodeIdentifier(21), QString());
    EXPECT_EQ(getTotalBarsInChar(-1), 0);
    EXPECT_FALSE(getIsCheckDigitAvailable(21));
    EXPECT_TRUE(getIsBarHeightConstant(AustraliaPost));
}
