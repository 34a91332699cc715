/*
 * These tests check text layout from single measurements up to whole objects. Some compare with
 * fixed numbers worked out by hand, others store an object, read it back and compare the written
 * forms. The later ones guard the fast measuring paths: a slow reference measures every beginning
 * of a text by itself, and the kept or combined widths must equal it exactly. Results depend on
 * the installed fonts, so fonts that are not there are passed over.
 */
#include "core/helpers/modMeasurements.h"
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

#include <QFontDatabase>
#include <gtest/gtest.h>

#include <tuple>

namespace {

TEST(TextLayout, RotatedCornersRoundHalfToEven)
{
    struct Case {
        double left, top, width, height, angle;
        int p[8];
    };
    // In the first case half the sizes are 500.5 and 100.5. The expected corners lie at 500 plus
    // and minus 100 across and 100 plus and minus 500 down, so both halves go to the even number
    // below; rounding them up would shift the corners. The zeros of the 370 degree case are
    // placeholders that are not compared.
    const Case cases[] = {
        {0, 0, 1001, 201, 90, {400, 600, 400, -400, 600, -400, 600, 600}},
        {0, 0, 1000, 200, 0, {0, 0, 1000, 200 - 200, 1000, 200, 0, 200}},
        {0, 0, 1000, 200, 370, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        clsRTFCtrlPts pts;
        modFontRendering::computeRotatedCorners(clsPreciseRect(c.left, c.top, c.width, c.height), c.angle, pts);
        // 370 degrees is one full turn and 10, so it must give the same corners as 10. Two
        // opposite corners are enough to fix the box.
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
    // The spare width is 301 and its half 150.5, which becomes 150. The next line has a text wider
    // than its box: the offset is negative, so the text sticks out on both sides.
    EXPECT_EQ(modSTF::getAlignmentOffset(1000, 699, kAlignCenter), 150);
    EXPECT_EQ(modSTF::getAlignmentOffset(699, 1000, kAlignCenter), -150);
    EXPECT_EQ(modSTF::getAlignmentOffset(1000, 700, kAlignLeft), 0);

    // Comes before any font is looked up, so that the names used below resolve with the
    // substitutions in place.
    modObjectsRegistration::registerFontSubstitutions();
    richTextTest::ImageTarget t;
    rtf::CharFormat mono;
    mono.fontName = QStringLiteral("Courier New");
    mono.points = 10;
    const gdi::LogFont lf = modFontRendering::getLogFontFromFont(mono, t.target.get());
    const int32_t word = modSTF::getLineWidth(t.target.get(), lf, 0, 0.0, 1.0, QStringLiteral("ab"));
    ASSERT_GT(word, 0);
    // The tab checks below hold only if "ab" ends before the first stop at 500, hence an assertion
    // that ends the test here.
    ASSERT_LT(word, 500);
    const int32_t c = modSTF::getLineWidth(t.target.get(), lf, 0, 0.0, 1.0, QStringLiteral("c"));
    EXPECT_EQ(modSTF::getLineWidth(t.target.get(), lf, 0, 0.0, 1.0, QStringLiteral("ab\tc")), 500 + c);
    // The third argument is where the line starts. The stop stays at 500 from the edge, so a line
    // starting at 120 reaches it after 380 and "c" follows.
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
    // Turning by 90 degrees exchanges the sides; the margin of 2 leaves room for corners rounded
    // one by one.
    EXPECT_NEAR(upright->getWidth(), flat->getHeight(), 2);
    EXPECT_NEAR(upright->getHeight(), flat->getWidth(), 2);
    // Reading upward: P1 at the bottom-left, P2 at the top-left.
    EXPECT_EQ(s.getRTFCtrlPts().getP1()->getX(), 0);
    EXPECT_EQ(s.getRTFCtrlPts().getP2()->getY(), 0);
    // The reference point follows the alignment: first it is P1, at the bottom of the upright
    // text, and with the value 5 it moves to the origin.
    EXPECT_EQ(*s.getRefPoint(), *s.getRTFCtrlPts().getP1());
    s.setHAlign(5);
    EXPECT_EQ(*s.getRefPoint(), clsPoint(0, 0));
    // This value and the 90 degree angle stay in s and are part of what the round trip below
    // stores.
    s.setHAlign(2);

    // Dragging the bottom edge of flat text scales the font.
    clsStraightTextProperties drag;
    // modify rewrites the RTF it is given, so it works on a copy and text keeps its 12 points.
    QString dragged = text;
    ASSERT_TRUE(drag.computeCoordinates(dragged));
    const int32_t h = drag.getBoundingBox()->getHeight();
    // Moving the bottom edge down by the box's own height doubles the height, so 12 points become
    // 24. The coordinates must have been computed before, since the drag is measured against that
    // box.
    ASSERT_TRUE(drag.modify(0, 0, 0, h, dragged));
    EXPECT_DOUBLE_EQ(modRTF::loadRichText(dragged).formatAt(0).points, 24.0);

    clsStraightTextProperties back;
    ASSERT_TRUE(back.readObject(s.writeObject()));
    EXPECT_EQ(back.writeObject().toStdString(), s.writeObject().toStdString());
    clsStraightTextProperties old;
    // Stored text without the width scaling tags must read as not scaled, or its layout would
    // change on loading.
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
    // Unsymmetric, the radii are half of each side: 1000 / 2 and 600 / 2, with the centre at (500,
    // 300).
    EXPECT_EQ(circle.getRx(), 500);
    EXPECT_EQ(circle.getRy(), 300);
    EXPECT_EQ(*circle.getRefPoint(), clsPoint(500, 300));
    circle.setSymmetric(true);
    circle.computeCoordinates(QString(), box);
    // Symmetric, the same box gives a circle of radius 500. The centre moves down to y 500, so the
    // circle reaches below the 600 high box it was given.
    EXPECT_EQ(*circle.getRefPoint(), clsPoint(500, 500));
    EXPECT_EQ(circle.getBoundingBox()->getWidth(), 1000);
    clsCircularTextProperties read;
    // Tags left out of the stored form read as direction 0 and symmetric.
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
    // The reference point is the middle of the box: 2000 / 2 and 1000 / 2.
    EXPECT_EQ(*tb.getRefPoint(), clsPoint(1000, 500));
    for (const Case& c : {Case{90, 0, 0, 1000, 0, 0}, Case{180, 0, 2000, 1000, 0, 0}, Case{270, 0, 2000, 0, 0, 0},
                          Case{45, 0, 0, 0, 0, 0}}) {
        // The layout is not computed again in this loop, so the start point must follow the angle
        // by itself. It is the box corner where the turned text begins: bottom left at 90, bottom
        // right at 180, top right at 270. An angle that is no quarter turn, such as 45, starts at
        // the top left like unturned text.
        tb.setAngle(c.angle);
        tb.setVAlign(c.vAlign);
        EXPECT_EQ(*tb.getStartPoint(), clsPoint(c.sx, c.sy));
    }
    tb.setAngle(90);
    // At 90 degrees lines run along the box's height, 1000, and are stacked across its width,
    // 2000.
    EXPECT_EQ(tb.getLineExtent(), 1000);
    EXPECT_EQ(tb.getAcrossExtent(), 2000);
    clsTextBoxProperties fresh;
    // A new object fits its text to the box, but a stored one without the tag does not. The two
    // defaults differ and must be kept apart, or stored texts would be laid out differently.
    EXPECT_TRUE(fresh.getFitToBox());
    fresh.readObject(QStringLiteral("<TextBoxProperties><Angle>0</Angle>\r\n</TextBoxProperties>"));
    EXPECT_FALSE(fresh.getFitToBox());
    EXPECT_FALSE(fresh.getWordWrap());
}

TEST(TextLayout, RtfHelpers)
{
    // The header is found in either case and after other characters; the next line shows that one
    // naming the mac character set is refused.
    EXPECT_TRUE(modRTF::isRTF(QStringLiteral("xx{\\RTF1\\ANSI\\deff0}")));
    EXPECT_FALSE(modRTF::isRTF(QStringLiteral("{\\rtf1\\mac\\deff0}")));
    EXPECT_EQ(modRTF::getPlainText(QStringLiteral("plain")), QStringLiteral("plain"));
    rtf::CharFormat f;
    f.bold = true;
    const QString centred = rtf::write(rtf::Document::fromPlainText(QStringLiteral("old"), f, rtf::alignCenter));
    EXPECT_EQ(modRTF::getRTFAlignment(centred), 1);
    // The new text takes over the format and the alignment of the old one, which the bold and
    // centred checks confirm.
    const QString replaced = modRTF::replaceRTFText(centred, QStringLiteral("new"));
    const rtf::Document d = modRTF::loadRichText(replaced);
    EXPECT_EQ(d.plainText(), QStringLiteral("new"));
    EXPECT_TRUE(d.formatAt(0).bold);
    EXPECT_EQ(modRTF::getRTFAlignment(replaced), 1);
    rtf::Document two = rtf::Document::fromPlainText(QStringLiteral("a"));
    two.paragraphs[0].runs[0].format.points = 10;
    // The second run gets its own copy of the format, so setting it to 12 leaves the first at 10.
    two.paragraphs[0].runs.append(rtf::Run{QStringLiteral("b"), two.paragraphs[0].runs[0].format});
    two.paragraphs[0].runs[1].format.points = 12;
    QString sizes = rtf::write(two);
    ASSERT_TRUE(modRTF::scaleRTFFontSize(sizes, 2.0));
    const rtf::Document scaled = modRTF::loadRichText(sizes);
    // Each run is scaled from its own size, 10 to 20 and 12 to 24, rather than all being set to
    // one size.
    EXPECT_EQ(scaled.formatAt(0).points, 20.0);
    EXPECT_EQ(scaled.formatAt(1).points, 24.0);
    QString notRtf = QStringLiteral("plain");
    // Text that is not RTF is refused and left as it was.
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
    // Measured first, so that the calls below meet a width already kept for the same text. A
    // lookup that ignored height, weight, scaling or the text's length would hand back this value
    // and fail them.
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

// Lines wrap and characters are placed as measuring each of a line's
// beginnings on its own gives them, whichever texts were measured before
// (texts sharing their first characters, in other fonts or sizes), on a
// device of the layout's resolution and on another, with and without
// WYSIWYG: kerned pairs, ligatures, a word longer than the box, blanks.
TEST(TextLayout, LinesAndPlacesAreThoseOfEachBeginningMeasuredAlone)
{
    modObjectsRegistration::registerFontSubstitutions();
    // The lines by every beginning measured through getLineWidth.
    const auto expectedLines = [](clsDrawTarget* device, const gdi::LogFont& font, const QString& paragraph,
                                  int32_t width, bool wordWrap) {
        QStringList lines;
        if (paragraph.isEmpty())
            return QStringList{QString()};
        const qsizetype n = paragraph.size();
        qsizetype start = 0;
        while (start < n) {
            qsizetype lastBlank = -1, i = start;
            for (; i < n; ++i) {
                // The sum is taken in 64 bits, so a very large width cannot overflow. A blank that
                // itself overflows leaves the loop before it is noted and is no place to break.
                if (modSTF::getLineWidth(device, font, 0, 0.0, 1.0, paragraph.mid(start, i - start + 1))
                    > int64_t(width) + kBoxTolerance)
                    break;
                if (paragraph[i] == QLatin1Char(' ') || paragraph[i] == QLatin1Char('\t'))
                    lastBlank = i;
            }
            if (i >= n) {
                lines << paragraph.mid(start);
                break;
            }
            // With no blank to break at, the line ends before the overflowing character but takes
            // at least one, so a box narrower than one character still moves forward.
            const qsizetype end = wordWrap && lastBlank >= start ? lastBlank : std::max(i, start + 1);
            lines << paragraph.mid(start, end - start);
            // The blank broken at belongs to neither line.
            start = wordWrap && lastBlank >= start ? lastBlank + 1 : end;
        }
        return lines;
    };
    // The text must not be empty, since its size is divided by.
    const auto expectedAdvances = [](clsDrawTarget* device, const gdi::LogFont& font, const QString& text) {
        const double wanted = modSTF::measureTextExtent(device, font, 0.0, 1.0, text).cx;
        const double own = modSTF::measureTextExtentOnDevice(device, font, 0.0, 1.0, text).cx;
        // The difference between the layout's width and the device's own is shared evenly. With
        // 1000 wanted, 990 own and ten characters, d is 1 and the third place moves by 3.
        const double d = (wanted - own) / double(text.size());
        QVector<int32_t> advances;
        int32_t previous = 0;
        for (qsizetype i = 1; i <= text.size(); ++i) {
            const double wi = modSTF::measureTextExtentOnDevice(device, font, 0.0, 1.0, text.left(i)).cx;
            const int32_t pi = modMeasurements::convertWidthToPixels(device, wi + double(i) * d);
            // Places are rounded and the advances are their differences, so rounding errors do not
            // add up: places 10, 21 and 31 give 10, 11 and 10.
            advances << pi - previous;
            previous = pi;
        }
        return advances;
    };
    const QString texts[] = {
        QStringLiteral("Lee7, Ann1"),
        QStringLiteral("Lee70, Ann10 AVAVAV To Yo Wa"),
        QStringLiteral("No. 100001 of 12/30/2026"),
        QStringLiteral("No. 100002 of 12/30/2026, office affluent fifty"),
        QStringLiteral("Supercalifragilisticexpialidocious"),
        QStringLiteral("  two  blanks   between   words  "),
        QStringLiteral("Crème brûlée à la façon d'Œdipe"),
    };
    richTextTest::ImageTarget layoutDevice;
    // Its 203 dpi differ from the 300 of the first device, so layout widths and device widths need
    // not agree and the sharing out of the difference is exercised.
    QImage other(800, 800, QImage::Format_RGB32);
    other.setDotsPerMeterX(qRound(203 / 0.0254));
    other.setDotsPerMeterY(qRound(203 / 0.0254));
    auto otherDevice = std::make_shared<clsDrawTarget>(&other);
    for (const bool wysiwyg : {true, false}) {
        modSTF::setWysiwygOverride(wysiwyg);
        for (clsDrawTarget* device : {layoutDevice.target.get(), otherDevice.get()}) {
            for (const auto& [face, points, bold] :
                 {std::tuple{"Arial", 9.0, false}, std::tuple{"Arial", 12.0, true}, std::tuple{"Times New Roman", 9.0, false}}) {
                rtf::CharFormat format;
                format.fontName = QString::fromLatin1(face);
                format.points = points;
                format.bold = bold;
                const gdi::LogFont font = modFontRendering::getLogFontFromFont(format, device);
                for (const QString& text : texts)
                    for (const int32_t width : {150, 400, 900, 2000, 6000})
                        for (const bool wordWrap : {true, false}) {
                            SCOPED_TRACE(QStringLiteral("%1 %2 %3pt %4 mils wrap %5 wysiwyg %6")
                                             .arg(text, format.fontName)
                                             .arg(points)
                                             .arg(width)
                                             .arg(wordWrap)
                                             .arg(wysiwyg)
                                             .toStdString());
                            const QStringList lines = modSTF::getWrappedLines(device, font, text, width, wordWrap);
                            // There are 840 combinations of setting, device, font, text, width and
                            // wrapping; the assertion stops at the first mismatch, and the trace
                            // above tells which it was.
                            ASSERT_EQ(lines, expectedLines(device, font, text, width, wordWrap));
                            // A line can be empty when it breaks at its own first blank. Such
                            // lines have no advances to compare.
                            for (const QString& line : lines)
                                if (!line.isEmpty())
                                    ASSERT_EQ(modSTF::getCharacterAdvances(device, font, line, 0.0, 1.0),
                                              expectedAdvances(device, font, line));
                        }
            }
        }
    }
    // The override is not tied to an object of this test, so it is taken back for whatever runs
    // next.
    modSTF::setWysiwygOverride(std::nullopt);
}

// A font whose three-letter ligatures ("ffi", "ffl") measure otherwise than
// their two pairs, in a text where those differences cancel out over the
// whole line: each beginning is still as wide as that beginning measured
// alone (the place of a character after "Diffi" is not one pixel off).
TEST(TextLayout, BeginningsAfterALigatureOfThreeAreThoseMeasuredAlone)
{
    const QString texts[] = {
        QStringLiteral("Difficult traffic offline"),
        QStringLiteral("The shuffled waffles baffled the officer"),
        QStringLiteral("Efficiency Affleck Raffles"),
    };
    int fonts = 0;
    for (const char* face : {"Lato", "Lato Thin", "Lato Light", "URW Gothic"}) {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(face)))
            continue;
        ++fonts;
        // Whether a small difference shows depends on how it rounds at a given size, so 391
        // heights are tried instead of a few.
        for (int32_t height = 10; height <= 400; ++height)
            for (const QString& text : texts) {
                gdi::LogFont font;
                font.faceName = QString::fromLatin1(face);
                font.height = -height;
                font.weight = 400;
                // Each beginning alone first, before the text's beginnings
                // are kept.
                QVector<int32_t> alone;
                // Entry k - 1 is the width of the first k characters. There is no leading zero,
                // and beginningWidths must return the same shape.
                for (qsizetype k = 1; k <= text.size(); ++k)
                    alone << modTextMeasure::extent(font, 1.0, text.left(k)).cx;
                ASSERT_EQ(modTextMeasure::beginningWidths(font, 1.0, text), alone)
                    << face << " " << height << " " << text.toStdString();
            }
    }
    // With none of the fonts present nothing was compared, so the test reports a skip and not a
    // pass.
    if (fonts == 0)
        GTEST_SKIP() << "no font with such ligatures installed";
}

// The characters a font shapes pair by pair are those its layout tables
// start no lookup at beyond a pair's: in Arial the figures too (only
// superscripts and subscripts, features left off, change them), in other
// fonts not the letters of their contextual forms and ligatures (DejaVu
// Sans's dotless i and j before accents, its "fi" and "fl"; C059's
// ligatures, but not its ordinals, also left off). And a line's
// beginnings in each of these fonts,
// measured from its characters and pairs where the font says so, are
// those measured alone.
TEST(TextLayout, BeginningsOfCharactersShapedByPairsAreThoseMeasuredAlone)
{
    modObjectsRegistration::registerFontSubstitutions();
    const struct {
        const char* face;
        const char* byPairs;
        const char* notByPairs;
    } fonts[] = {
        {"Arial", "Lee7, Ann1No./0123456789AVWTYo", ""},
        {"DejaVu Sans", "abcdeghklmnopqrstuvwxz0123456789", "ijf"},
        {"Lato", "0123456789/", "ij"},
        {"C059", "bcdeghiao1%", "fN"},
    };
    const QString texts[] = {
        QStringLiteral("Lee70007, Ann10001"),
        QStringLiteral("No. 100001 of 12/31/2026"),
        QStringLiteral("AVAVAV To Yo Wa 1/2 1st"),
        QStringLiteral("Crème brûlée à la façon d'Œdipe"),
        QStringLiteral("office affluent fifty Mississippi"),
    };
    int installed = 0;
    for (const auto& f : fonts) {
        // Arial goes on even when it is not installed, as a substitute can stand in for it.
        if (!QFontDatabase::hasFamily(QString::fromLatin1(f.face)) && QString::fromLatin1(f.face) != u"Arial")
            continue;
        ++installed;
        for (int32_t height : {-13, -37, -100}) {
            gdi::LogFont font;
            font.faceName = QString::fromLatin1(f.face);
            font.height = height;
            font.weight = 400;
            // The strings are lists of single characters, and an empty list checks nothing. The
            // answers are asked for at each height because they must not change with the size.
            for (const char* c = f.byPairs; *c; ++c)
                EXPECT_TRUE(modTextMeasure::shapedByPairs(font, QLatin1Char(*c))) << f.face << " " << *c;
            for (const char* c = f.notByPairs; *c; ++c)
                EXPECT_FALSE(modTextMeasure::shapedByPairs(font, QLatin1Char(*c))) << f.face << " " << *c;
            for (const QString& text : texts) {
                QVector<int32_t> alone;
                for (qsizetype k = 1; k <= text.size(); ++k)
                    alone << modTextMeasure::extent(font, 1.0, text.left(k)).cx;
                ASSERT_EQ(modTextMeasure::beginningWidths(font, 1.0, text), alone)
                    << f.face << " " << height << " " << text.toStdString();
            }
        }
    }
    // Arial always counts, so this needs at least one of the other three fonts to be installed.
    EXPECT_GT(installed, 1);
}
