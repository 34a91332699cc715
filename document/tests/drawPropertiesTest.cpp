#include "document/clsDrawProperties.h"
#include "document/clsFillProperties.h"
#include "shell/preferences/modDefaults.h"
#include "graphics/modColor.h"

#include <QVariantMap>
#include <gtest/gtest.h>

namespace {

// Sets the reserved colour from a screen depth for one test.
struct ScreenDepth {
    explicit ScreenDepth(int32_t bits)
    {
        modColor::setScreenDepthProvider([bits] { return bits; });
        modColor::initializeReservedColors();
    }
    ~ScreenDepth()
    {
        modColor::setScreenDepthProvider(nullptr);
        modColor::initializeReservedColors();
    }
};

// The logged-in user's record holding only drawing options.
class DrawingUser : public infUserPreferenceSource {
public:
    std::shared_ptr<clsOptionsDesign> drawing = std::make_shared<clsOptionsDesign>();
    std::shared_ptr<clsOptionsDesign> getOptionsDrawing() const override { return drawing; }
    std::shared_ptr<clsOptionsGrid> getOptionsGrid() const override { return nullptr; }
    std::shared_ptr<clsOptionsBarcode> getOptionsBarcode() const override { return nullptr; }
    std::shared_ptr<clsOptionsDatabase> getOptionsDatabase() const override { return nullptr; }
    std::shared_ptr<clsOptionsPrinter> getOptionsPrinter() const override { return nullptr; }
    std::shared_ptr<clsOptionsTemplates> getOptionsTemplates() const override { return nullptr; }
    int32_t getDrawMode() const override { return 0; }
    std::shared_ptr<clsFontSymbol> getFontSymbol() const override { return nullptr; }
};

struct Options {
    explicit Options(const QVariantMap& values)
    {
        auto user = std::make_shared<DrawingUser>();
        auto& d = *user->drawing;
        if (values.contains("DrawPattern"))
            d.setDrawPattern(values["DrawPattern"].toInt());
        if (values.contains("PenColor"))
            d.setPenColor(values["PenColor"].toInt());
        if (values.contains("DrawWidth"))
            d.setDrawWidth(values["DrawWidth"].toDouble());
        if (values.contains("FillColor"))
            d.setFillColor(values["FillColor"].toInt());
        modDefaults::setPreferenceProviders([user] { return user; }, nullptr);
    }
    ~Options() { modDefaults::setPreferenceProviders(nullptr, nullptr); }
};

} // namespace

TEST(DrawProperties, NewValuesComeFromTheUsersOptionsOrTheFallbacks)
{
    {
        const clsDrawProperties draw;
        EXPECT_EQ(draw.getDrawPattern(), 0);
        EXPECT_EQ(draw.getDrawWidth(), 1.0);
        EXPECT_EQ(draw.getDrawColor(), int32_t(modColor::getUnreservedColor(0)));
        const clsFillProperties fill;
        EXPECT_EQ(fill.getfillPattern(), 0);
        EXPECT_EQ(fill.getFillColor(), int32_t(modColor::getUnreservedColor(0xFFFFFF)));
        EXPECT_EQ(fill.getFillStyle(), 0);
    }
    {
        const Options options(QVariantMap{{"DrawPattern", 3}, {"PenColor", 255}, {"DrawWidth", 2.5}, {"FillColor", 255}});
        const clsDrawProperties draw;
        EXPECT_EQ(draw.getDrawPattern(), 3);
        EXPECT_EQ(draw.getDrawWidth(), 2.5);
        // Equal pen and fill colours: the gradient runs black to white.
        const clsGradientProperties gradient;
        EXPECT_EQ(gradient.getStartColor(), int32_t(modColor::getUnreservedColor(0)));
        EXPECT_EQ(gradient.getEndColor(), int32_t(modColor::getUnreservedColor(0xFFFFFF)));
    }
    {
        const Options options(QVariantMap{{"PenColor", 255}, {"FillColor", 0xFF00}});
        const clsGradientProperties gradient;
        EXPECT_EQ(gradient.getStartColor(), 255);
        EXPECT_EQ(gradient.getEndColor(), 0xFF00);
    }
}

TEST(DrawProperties, BlocksRoundTripAndMissingItemsReadZero)
{
    clsFillProperties fill;
    fill.setFillColor(0x123456);
    fill.setfillPattern(6);
    fill.setFillStyle(1);
    fill.getGradientProperties().setGradientType(4);
    fill.getGradientProperties().setStartColor(17);
    const QString text = fill.writeObject();
    EXPECT_EQ(text, "<FillProperties><FillColor>1193046</FillColor>\r\n<FillPattern>6</FillPattern>\r\n"
                    "<FillStyle>1</FillStyle>\r\n<GradientProperties><StartColor>17</StartColor>\r\n<EndColor>" +
                        QString::number(fill.getGradientProperties().getEndColor()) +
                        "</EndColor>\r\n<GradientStyle>4</GradientStyle>\r\n</GradientProperties>\r\n\r\n"
                        "</FillProperties>\r\n");
    clsFillProperties back;
    back.readObject(text);
    EXPECT_EQ(back.writeObject(), text);

    // An owner block without a fill: solid black, gradient zeroed.
    clsFillProperties missing;
    missing.readObject(QString());
    EXPECT_EQ(missing.getFillColor(), 0);
    EXPECT_EQ(missing.getfillPattern(), 0);
    EXPECT_EQ(missing.getGradientProperties().getEndColor(), 0);

    clsDrawProperties draw;
    draw.setDrawWidth(7.25);
    draw.readObject(QString());
    EXPECT_EQ(draw.getDrawWidth(), 7.25);
    draw.readObject(QStringLiteral("<DrawProperties><DrawPattern>2</DrawPattern>\r\n</DrawProperties>\r\n"));
    EXPECT_EQ(draw.getDrawPattern(), 2);
    EXPECT_EQ(draw.getDrawWidth(), 0.0);
    clsDrawProperties drawBack;
    draw.setDrawWidth(0.3);
    drawBack.readObject(draw.writeObject());
    EXPECT_EQ(drawBack.getDrawWidth(), 0.3);
}

TEST(DrawProperties, OlderFillItemsAreConverted)
{
    clsFillProperties fill;
    fill.readObject(QStringLiteral("<#FillColor#>255<##FillColor##><#FillStyle#>4<##FillStyle##>"
                                   "<#GradientStyle#>3<##GradientStyle##>"));
    EXPECT_EQ(fill.getFillColor(), 255);
    EXPECT_EQ(fill.getfillPattern(), 4);
    EXPECT_EQ(fill.getFillStyle(), 0);
    EXPECT_EQ(fill.getGradientProperties().getGradientType(), 3);
}

TEST(DrawProperties, GradientResetsAndCopiesStayApart)
{
    clsFillProperties fill;
    const clsGradientProperties fresh;
    fill.getGradientProperties().setStartColor(99);
    fill.setGradientProperties(nullptr);
    EXPECT_EQ(fill.getGradientProperties().getStartColor(), fresh.getStartColor());

    clsFillProperties copy;
    fill.getGradientProperties().setGradientType(9);
    copy.assignObject(fill);
    fill.getGradientProperties().setGradientType(1);
    EXPECT_EQ(copy.getGradientProperties().getGradientType(), 9);
}

TEST(DrawProperties, CorrectingColoursLeavesTheGradientOfAFill)
{
    const ScreenDepth depth(16);
    const int32_t reserved = int32_t(modColor::reservedColor);
    const int32_t substitute = int32_t(modColor::reservedSubstituteColor);
    ASSERT_NE(reserved, substitute);
    clsFillProperties fill;
    fill.setFillColor(reserved);
    fill.getGradientProperties().setStartColor(reserved);
    fill.correctColors(0, 0);
    EXPECT_EQ(fill.getFillColor(), substitute);
    EXPECT_EQ(fill.getGradientProperties().getStartColor(), reserved);
    fill.getGradientProperties().correctColors(0, 0);
    EXPECT_EQ(fill.getGradientProperties().getStartColor(), substitute);
    clsDrawProperties draw;
    draw.setDrawColor(reserved);
    draw.correctColors(0, 0);
    EXPECT_EQ(draw.getDrawColor(), substitute);
}
