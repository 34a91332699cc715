#include "objects/richtext/clsCircularTextProperties.h"
#include "objects/richtext/clsRTFCtrlPts.h"
#include "objects/richtext/clsStraightTextProperties.h"
#include "objects/richtext/clsTextBoxProperties.h"
#include "objects/richtext/modFontRendering.h"
#include "objects/richtext/modSTF.h"
#include "objects/richtext/modTextMeasure.h"
#include "objects/richtext/modRTF.h"
#include "objects/richtext/tests/richTextTestSupport.h"
#include "platform/rtf/rtfWriter.h"

#include <gtest/gtest.h>

namespace {

TEST(TextLayout, RotatedCornersRoundHalfToEven)
{
    struct Case {
        double left, top, width, height, angle;
        int p[8];
    };
    const Case cases[] = {
        {0, 0, 1001, 201, 90, {400, 600, 400, -400, 600, -400, 600, 600}},
        {0, 0, 1000, 200, 0, {0, 0, 1000, 200 - 200, 1000, 200, 0, 200}},
        {0, 0, 1000, 200, 370, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        clsRTFCtrlPts pts;
        modFontRendering::computeRotatedCorners(clsPreciseRect(c.left, c.top, c.width, c.height), c.angle, pts);
        if (c.angle == 370) {
            clsRTFCtrlPts ten;
            modFontRendering::computeRotatedCorners(clsPreciseRect(c.left, c.top, c.width, c.height), 10, ten);
            EXPECT_EQ(*pts.getP1(), *ten.getP1());
            EXPECT_EQ(*pts.getP3(), *ten.getP3());
            continue;
        }
        const int expected[8] = {c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], c.p[6], c.p[7]};
        EXPECT_EQ(pts.getP1()->getX(), expected[0]);
        EXPECT_EQ(pts.getP1()->getY(), expected[1]);
        EXPECT_EQ(pts.getP2()->getX(), expected[2]);
        EXPECT_EQ(pts.getP3()->getX(), expected[4]);
        EXPECT_EQ(pts.getP3()->getY(), expected[5]);
        EXPECT_EQ(pts.getP4()->getX(), expected[6]);
        EXPECT_EQ(pts.getP4()->getY(), expected[7]);
    }
    // A stored list of three points reads as four new points.
    clsRTFCtrlPts three;
    auto list = std::make_shared<clsControlPoints>();
    for (int i = 0; i < 3; ++i)
        list->addPoint(i, i);
    three.readObject(list->writeObject());
    EXPECT_EQ(three.getPts()->getNumberOfPoints(), 4);
}

TEST(TextLayout, AlignmentOffsetsAndTabStops)
{
    EXPECT_EQ(modSTF::getAlignmentOffset(1000, 700, kAlignRight), 300);
    EXPECT_EQ(modSTF::getAlignmentOffset(1000, 700, kAlignCenter), 150);
    EXPECT_EQ(modSTF::getAlignmentOffset(1000, 699, kAlignCenter), 150);
    EXPECT_EQ(modSTF::getAlignmentOffset(699, 1000, kAlignCenter), -150);
    EXPECT_EQ(modSTF::getAlignmentOffset(1000, 700, kAlignLeft), 0);

    modObjectsRegistration::registerFontSubstitutions();
    richTextTest::ImageTarget t;
    rtf::CharFormat mono;
    mono.fontName = QStringLiteral("Courier New");
    mono.points = 10;
    const gdi::LogFont lf = modFontRendering::getLogFontFromFont(mono, t.target.get());
    const int32_t word = modSTF::getLineWidth(t.target.get(), lf, 0, 0.0, 1.0, QStringLiteral("ab"));
    ASSERT_GT(word, 0);
    ASSERT_LT(word, 500);
    const int32_t c = modSTF::getLineWidth(t.target.get(), lf, 0, 0.0, 1.0, QStringLiteral("c"));
    EXPECT_EQ(modSTF::getLineWidth(t.target.get(), lf, 0, 0.0, 1.0, QStringLiteral("ab\tc")), 500 + c);
    EXPECT_EQ(modSTF::getLineWidth(t.target.get(), lf, 120, 0.0, 1.0, QStringLiteral("ab\tc")), 380 + c);
    // Spacing counts once per character.
    EXPECT_EQ(modSTF::getLineWidth(t.target.get(), lf, 0, 10.0, 1.0, QStringLiteral("abcd")),
              modSTF::getLineWidth(t.target.get(), lf, 0, 0.0, 1.0, QStringLiteral("abcd")) + 40);
    // 10 points at 300 dpi.
    EXPECT_EQ(lf.height, -42);
}

TEST(TextLayout, StraightLayoutCornersAnchorsAndStorage)
{
    modObjectsRegistration::registerFontSubstitutions();
    rtf::CharFormat f;
    f.points = 12;
    const QString text = rtf::write(rtf::Document::fromPlainText(QStringLiteral("Straight"), f));
    clsStraightTextProperties s;
    ASSERT_TRUE(s.computeCoordinates(text));
    const auto flat = s.getBoundingBox();
    EXPECT_EQ(flat->getX(), 0);
    EXPECT_EQ(flat->getY(), 0);
    s.setAngle(90);
    ASSERT_TRUE(s.computeCoordinates(text));
    const auto upright = s.getBoundingBox();
    EXPECT_NEAR(upright->getWidth(), flat->getHeight(), 2);
    EXPECT_NEAR(upright->getHeight(), flat->getWidth(), 2);
    // Reading upward: P1 at the bottom-left, P2 at the top-left.
    EXPECT_EQ(s.getRTFCtrlPts().getP1()->getX(), 0);
    EXPECT_EQ(s.getRTFCtrlPts().getP2()->getY(), 0);
    EXPECT_EQ(*s.getRefPoint(), *s.getRTFCtrlPts().getP1());
    s.setHAlign(5);
    EXPECT_EQ(*s.getRefPoint(), clsPoint(0, 0));
    s.setHAlign(2);

    // Dragging the bottom edge of flat text scales the font.
    clsStraightTextProperties drag;
    QString dragged = text;
    ASSERT_TRUE(drag.computeCoordinates(dragged));
    const int32_t h = drag.getBoundingBox()->getHeight();
    ASSERT_TRUE(drag.modify(0, 0, 0, h, dragged));
    EXPECT_DOUBLE_EQ(modRTF::loadRichText(dragged).formatAt(0).points, 24.0);

    clsStraightTextProperties back;
    ASSERT_TRUE(back.readObject(s.writeObject()));
    EXPECT_EQ(back.writeObject().toStdString(), s.writeObject().toStdString());
    clsStraightTextProperties old;
    old.readObject(QStringLiteral("<StraightTextProperties><Angle>45</Angle>\r\n</StraightTextProperties>"));
    EXPECT_FALSE(old.isWidthScalingAllowed());
    EXPECT_EQ(old.getWidthScaling(), 0.0);
}

TEST(TextLayout, CircularAndBoxLayoutGeometry)
{
    clsCircularTextProperties circle;
    clsBoundingBox box(0, 0, 1000, 600);
    circle.setSymmetric(false);
    circle.computeCoordinates(QString(), box);
    EXPECT_EQ(circle.getRx(), 500);
    EXPECT_EQ(circle.getRy(), 300);
    EXPECT_EQ(*circle.getRefPoint(), clsPoint(500, 300));
    circle.setSymmetric(true);
    circle.computeCoordinates(QString(), box);
    EXPECT_EQ(*circle.getRefPoint(), clsPoint(500, 500));
    EXPECT_EQ(circle.getBoundingBox()->getWidth(), 1000);
    clsCircularTextProperties read;
    read.readObject(QStringLiteral("<CircularTextProperties><Rx>10</Rx>\r\n</CircularTextProperties>"));
    EXPECT_EQ(read.getDirection(), 0);
    EXPECT_TRUE(read.getSymmetric());
    clsCircularTextProperties copy;
    copy.readObject(circle.writeObject());
    EXPECT_EQ(copy.writeObject(), circle.writeObject());

    struct Case {
        double angle;
        int32_t vAlign;
        int sx, sy, dx, dy;
    };
    // A 400-unit-high text in a 2000 x 1000 box (12-point lines are about
    // 184 units here, so the text is made of enough lines).
    clsTextBoxProperties tb;
    clsBoundingBox outer(0, 0, 2000, 1000);
    tb.computeCoordinates(QString(), outer);
    EXPECT_EQ(*tb.getRefPoint(), clsPoint(1000, 500));
    for (const Case& c : {Case{90, 0, 0, 1000, 0, 0}, Case{180, 0, 2000, 1000, 0, 0}, Case{270, 0, 2000, 0, 0, 0},
                          Case{45, 0, 0, 0, 0, 0}}) {
        tb.setAngle(c.angle);
        tb.setVAlign(c.vAlign);
        EXPECT_EQ(*tb.getStartPoint(), clsPoint(c.sx, c.sy));
    }
    tb.setAngle(90);
    EXPECT_EQ(tb.getLineExtent(), 1000);
    EXPECT_EQ(tb.getAcrossExtent(), 2000);
    clsTextBoxProperties fresh;
    EXPECT_TRUE(fresh.getFitToBox());
    fresh.readObject(QStringLiteral("<TextBoxProperties><Angle>0</Angle>\r\n</TextBoxProperties>"));
    EXPECT_FALSE(fresh.getFitToBox());
    EXPECT_FALSE(fresh.getWordWrap());
}

TEST(TextLayout, RtfHelpers)
{
    EXPECT_TRUE(modRTF::isRTF(QStringLiteral("xx{\\RTF1\\ANSI\\deff0}")));
    EXPECT_FALSE(modRTF::isRTF(QStringLiteral("{\\rtf1\\mac\\deff0}")));
    EXPECT_EQ(modRTF::getPlainText(QStringLiteral("plain")), QStringLiteral("plain"));
    rtf::CharFormat f;
    f.bold = true;
    const QString centred = rtf::write(rtf::Document::fromPlainText(QStringLiteral("old"), f, rtf::alignCenter));
    EXPECT_EQ(modRTF::getRTFAlignment(centred), 1);
    const QString replaced = modRTF::replaceRTFText(centred, QStringLiteral("new"));
    const rtf::Document d = modRTF::loadRichText(replaced);
    EXPECT_EQ(d.plainText(), QStringLiteral("new"));
    EXPECT_TRUE(d.formatAt(0).bold);
    EXPECT_EQ(modRTF::getRTFAlignment(replaced), 1);
    rtf::Document two = rtf::Document::fromPlainText(QStringLiteral("a"));
    two.paragraphs[0].runs[0].format.points = 10;
    two.paragraphs[0].runs.append(rtf::Run{QStringLiteral("b"), two.paragraphs[0].runs[0].format});
    two.paragraphs[0].runs[1].format.points = 12;
    QString sizes = rtf::write(two);
    ASSERT_TRUE(modRTF::scaleRTFFontSize(sizes, 2.0));
    const rtf::Document scaled = modRTF::loadRichText(sizes);
    EXPECT_EQ(scaled.formatAt(0).points, 20.0);
    EXPECT_EQ(scaled.formatAt(1).points, 24.0);
    QString notRtf = QStringLiteral("plain");
    EXPECT_FALSE(modRTF::scaleRTFFontSize(notRtf, 2.0));
    EXPECT_EQ(notRtf, QStringLiteral("plain"));
}

} // namespace

// The widths kept for texts measured last are each text's own in its own
// font and scaling: the same text in another size, weight or scaling, or
// after many other texts have been measured, is its width there.
TEST(TextLayout, KeptWidthsAreEachTextsOwnInItsFont)
{
    gdi::LogFont small;
    small.faceName = QStringLiteral("Arial");
    small.height = -30;
    gdi::LogFont large = small;
    large.height = -60;
    gdi::LogFont bold = small;
    bold.weight = 700;
    const QString text = QStringLiteral("Lee7, Ann1");
    const int32_t smallWidth = modTextMeasure::extent(small, 1.0, text).cx;
    EXPECT_GT(modTextMeasure::extent(large, 1.0, text).cx, smallWidth);
    EXPECT_GT(modTextMeasure::extent(bold, 1.0, text).cx, smallWidth);
    EXPECT_LT(modTextMeasure::extent(small, 0.5, text).cx, smallWidth);
    EXPECT_LT(modTextMeasure::extent(small, 1.0, text.left(4)).cx, smallWidth);
    // More texts than are kept, then the first again.
    for (int i = 0; i < 5000; ++i)
        modTextMeasure::extent(small, 1.0, QString::number(i));
    EXPECT_EQ(modTextMeasure::extent(small, 1.0, text).cx, smallWidth);
}
