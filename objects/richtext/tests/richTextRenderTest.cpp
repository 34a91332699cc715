/*
 * Draws formatted text straight, along an arc and wrapped in a box, and judges the result by where
 * coloured pixels land rather than against stored pictures. Positions and sizes go in as document
 * units and are turned into pixels with ImageTarget::px before they are compared with the ink, so
 * the tolerances on ink positions are in pixels. Image targets are made fresh for each drawing,
 * since leftover ink would spoil the next ink box. PDF targets give no pixels here, so those
 * drawings are checked by their status and by the bytes of the finished file.
 */
#include "objects/richtext/clsCircularTextProperties.h"
#include "objects/richtext/clsTextBoxProperties.h"
#include "objects/richtext/modFontRendering.h"
#include "objects/richtext/modRTF.h"
#include "objects/richtext/tests/richTextTestSupport.h"
#include "platform/rtf/rtfWriter.h"

#include <gtest/gtest.h>
#include <cmath>

namespace {

using namespace richTextTest;

constexpr double kPi = 3.14159265358979;

class RichTextRender : public ::testing::Test {
protected:
    // Runs before each test body, so the font names resolve the same way when a test is run alone;
    // the PDF test's check for Liberation names rests on it.
    void SetUp() override { modObjectsRegistration::registerFontSubstitutions(); }
};

// The box around a block of w x h units turned by the angle about (x, y),
// in pixels.
QRectF turnedBlock(double x, double y, double w, double h, double angle)
{
    // The angle is negated because y grows downwards: a positive angle turns the block
    // counter-clockwise as seen. At 90 degrees c is 0 and s is -1, so the corner (w, 0) lands at
    // (x, y - w), straight above the start.
    const double c = std::cos(-angle * kPi / 180.0);
    const double s = std::sin(-angle * kPi / 180.0);
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    // All four corners are needed, as a different one gives each extreme when the angle changes.
    for (auto [u, v] : {std::pair{0.0, 0.0}, {w, 0.0}, {w, h}, {0.0, h}}) {
        const double px = ImageTarget::px(x + u * c - v * s);
        const double py = ImageTarget::px(y + v * c + u * s);
        minX = std::min(minX, px);
        minY = std::min(minY, py);
        maxX = std::max(maxX, px);
        maxY = std::max(maxY, py);
    }
    return QRectF(QPointF(minX, minY), QPointF(maxX, maxY));
}

TEST_F(RichTextRender, MixedFormatStraightTextAtSeveralAngles)
{
    const rtf::Document text = mixedNameText();
    for (int angle : {0, 30, 90, 180, 270, 315}) {
        SCOPED_TRACE(angle);
        ImageTarget t;
        int32_t w = 0;
        int32_t h = 0;
        // The measured size is that of the unturned line; turnedBlock() below applies the angle to
        // it.
        ASSERT_TRUE(modFontRendering::measureRichText(t.target.get(), text, 0.0, 1.0, w, h));
        // 24-point line: about a third of an inch high.
        EXPECT_NEAR(h, 370, 40);
        EXPECT_GT(w, 900);
        ASSERT_TRUE(modFontRendering::drawRichText(t.target.get(), 2000, 2000, text, angle, 0.0, 1.0));

        const QRectF expected = turnedBlock(2000, 2000, w, h, angle);
        const QRect ink = t.inkBox();
        ASSERT_FALSE(ink.isEmpty());
        // Six pixels on each side leave room for rounding and soft glyph edges.
        const QRectF slack = expected.adjusted(-6, -6, 6, 6);
        EXPECT_TRUE(slack.contains(QRectF(ink))) << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x"
                                                 << ink.height() << " expected " << expected.x() << "," << expected.y() << " " << expected.width() << "x" << expected.height() << " w " << w;
        // The ink fills most of the block along the line.
        const double along = std::hypot(ink.width(), ink.height());
        // The two factors make 0.6 of the diagonal: for an expected box of 300 x 400 pixels the
        // diagonal is 500, so the ink's must exceed 300. Containment alone would also pass for a
        // tiny scrap of ink.
        EXPECT_GT(along, 0.8 * std::hypot(expected.width(), expected.height()) * 0.75);

        // "Ann" is red and comes after "Name: " along the turned baseline.
        const std::vector<QPoint> red = t.redPixels();
        const std::vector<QPoint> dark = t.darkPixels();
        // These stop the test before a centroid is taken of too few pixels to mean anything.
        ASSERT_GT(red.size(), 200u);
        ASSERT_GT(dark.size(), 50u);
        const QPointF d = centroid(red) - centroid(dark);
        const double c = std::cos(-angle * kPi / 180.0);
        const double s = std::sin(-angle * kPi / 180.0);
        // The dot product projects the offset from dark to red onto the baseline's direction. At
        // 90 degrees that direction is (0, -1), so the red word must lie more than 60 pixels above
        // the dark one.
        EXPECT_GT(d.x() * c + d.y() * s, 60.0);
    }
}

// A text of a size the font engine cannot measure at the device's
// resolution (here past about 1300 points at 1200 dpi) measures as the
// largest size it can, never with a negative height, so it is still laid
// out and drawn.
TEST_F(RichTextRender, VeryLargeSizesNeverMeasureNegative)
{
    // The image can be tiny because the test only measures; what matters is the resolution set
    // below, given in dots per metre (1200 dpi is about 47244).
    QImage image(16, 16, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(1200 / 0.0254));
    image.setDotsPerMeterY(qRound(1200 / 0.0254));
    const auto target = std::make_shared<clsDrawTarget>(&image);
    int32_t lastWidth = 0;
    int32_t lastHeight = 0;
    // The sizes must rise, as each result is compared with the one before. At 1200 dpi 720 points
    // are 12000 pixels and 1638 points are 27300.
    for (double points : {720.0, 1000.0, 1300.0, 1400.0, 1638.0}) {
        int32_t w = 0;
        int32_t h = 0;
        ASSERT_TRUE(modFontRendering::measureRichText(target.get(), plainText(QStringLiteral("Hg"), points), 0.0, 1.0,
                                                      w, h));
        // Equality is allowed because sizes beyond the limit measure alike; the starting value of
        // 0 rules out a negative first result.
        EXPECT_GE(h, lastHeight) << points;
        EXPECT_GE(w, lastWidth) << points;
        lastWidth = w;
        lastHeight = h;
    }
    // At least the ten inches of a 720-point line.
    EXPECT_GT(lastHeight, 10000);
}

TEST_F(RichTextRender, CircularTextRunsBothWays)
{
    const rtf::Document text = plainText(QStringLiteral("CIRCULAR TEXT"), 14);
    struct Case {
        int32_t direction;
        int32_t startAngle;
        bool upperHalf;
    };
    // Clockwise from 180 runs over the top; counter-clockwise from 180 runs
    // along the bottom.
    for (const Case& c : {Case{1, 180, true}, Case{0, 180, false}}) {
        SCOPED_TRACE(c.direction);
        ImageTarget t;
        const int32_t r = 1500;
        const TextDrawResult res = modFontRendering::drawRichTextOnArc(t.target.get(), text, 2000, 2000, r, r,
                                                                       c.startAngle, c.direction, 0.0,
                                                                       NotFitMarker::Draw);
        EXPECT_EQ(res.status, TextDrawStatus::Drawn);
        const std::vector<QPoint> ink = t.darkPixels();
        ASSERT_GT(ink.size(), 300u);
        const QPointF centre(ImageTarget::px(2000), ImageTarget::px(2000));
        const double outer = ImageTarget::px(r) + 4;
        // The glyphs lie inside the circle in both directions. A 14-point line is about 194 units
        // high, so a ring 260 units deep holds it with some room.
        const double inner = ImageTarget::px(r - 260) - 4;
        int upper = 0;
        for (const QPoint& p : ink) {
            const double dist = std::hypot(p.x() - centre.x(), p.y() - centre.y());
            EXPECT_LE(dist, outer);
            EXPECT_GE(dist, inner);
            if (p.y() < centre.y())
                ++upper;
        }
        // A tenth of the ink may cross the centre's height, since the text starts right at that
        // level.
        if (c.upperHalf)
            EXPECT_GT(upper, int(ink.size() * 9 / 10));
        else
            EXPECT_LT(upper, int(ink.size() / 10));
        // The text starts at the left (180 degrees) in both directions.
        EXPECT_LT(t.inkBox().left(), centre.x() - ImageTarget::px(r) * 0.8);
    }
}

TEST_F(RichTextRender, CircularLineThatDoesNotFitShowsMarkerOnlyOnScreen)
{
    const rtf::Document text = plainText(QStringLiteral("BIG"), 40);
    ImageTarget t;
    // The circle is 400 units across, while a 40-point line is about 556 units high, so no ring
    // can hold it.
    const TextDrawResult onScreen = modFontRendering::drawRichTextOnArc(t.target.get(), text, 600, 600, 200, 200, 90,
                                                                        1, 0.0, NotFitMarker::Draw);
    EXPECT_EQ(onScreen.status, TextDrawStatus::DoesNotFit);
    EXPECT_FALSE(t.redPixels().empty());
    const QRect ink = t.inkBox();
    // The marker starts at the top left corner of the square around the circle: 600 - 200 = 400
    // units both ways.
    EXPECT_NEAR(ink.left(), ImageTarget::px(400), 6);
    EXPECT_NEAR(ink.top(), ImageTarget::px(400), 12);

    ImageTarget printed;
    const TextDrawResult off = modFontRendering::drawRichTextOnArc(printed.target.get(), text, 600, 600, 200, 200,
                                                                   90, 1, 0.0, NotFitMarker::Omit);
    // With nothing drawn, the status is the caller's only sign that the text is absent.
    EXPECT_EQ(off.status, TextDrawStatus::DoesNotFit);
    EXPECT_TRUE(printed.inkBox().isEmpty());
}

// Returns the text as RTF, the form the box's fitToBox() and draw() take.
QString threeParagraphs()
{
    rtf::CharFormat title;
    title.fontName = QStringLiteral("Times New Roman");
    title.points = 20;
    title.bold = true;
    rtf::CharFormat body;
    body.fontName = QStringLiteral("Arial");
    body.points = 14;
    rtf::CharFormat note = body;
    note.italic = true;
    // Red is the low byte, so this is the same value as kMarkerColor. Red pixels alone therefore
    // don't tell the marker from this word; the tests pair them with the status.
    note.color = 0x0000FF;
    rtf::Document d;
    rtf::Paragraph p1;
    p1.alignment = rtf::alignCenter;
    p1.runs = {{QStringLiteral("Visitor "), title}, {QStringLiteral("Pass"), body}};
    p1.endFormat = body;
    rtf::Paragraph p2;
    p2.runs = {{QStringLiteral("Valid for the whole building and the car park behind it"), body}};
    p2.endFormat = body;
    rtf::Paragraph p3;
    p3.alignment = rtf::alignRight;
    p3.runs = {{QStringLiteral("Return at "), body}, {QStringLiteral("reception"), note}};
    p3.endFormat = note;
    d.paragraphs = {p1, p2, p3};
    return rtf::write(d);
}

TEST_F(RichTextRender, WrappedAutoReducedTextBox)
{
    for (double angle : {0.0, 90.0, 180.0, 270.0}) {
        SCOPED_TRACE(angle);
        clsTextBoxProperties box;
        clsBoundingBox bounds(0, 0, 2000, 1000);
        box.computeCoordinates(QString(), bounds);
        box.setAngle(angle);
        box.setWordWrap(true);
        box.setVAlign(1);
        // Built anew for each angle because fitToBox() rewrites the string it is given.
        QString text = threeParagraphs();
        // The widest line is wider than the box: the sizes come down.
        EXPECT_TRUE(box.fitToBox(text));
        const rtf::Document reduced = modRTF::loadRichText(text);
        EXPECT_LT(reduced.paragraphs[1].runs[0].format.points, 14.0);
        // Text that has been fitted must be left alone by a second call, or its sizes would shrink
        // each time.
        EXPECT_FALSE(box.fitToBox(text));

        ImageTarget t;
        clsDrawContext context;
        context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, t.target);
        const TextDrawResult r = box.draw(context, text, 1000, 1000);
        EXPECT_EQ(r.status, TextDrawStatus::Drawn);
        const QRect ink = t.inkBox();
        ASSERT_FALSE(ink.isEmpty());
        // The box keeps its 2000 x 1000 extent at every angle; only the lines inside it turn.
        const QRect boxPx(ImageTarget::px(1000), ImageTarget::px(1000), ImageTarget::px(2000), ImageTarget::px(1000));
        EXPECT_TRUE(boxPx.adjusted(-6, -6, 6, 6).contains(ink));
        EXPECT_FALSE(t.redPixels().empty()); // the red word is there
        // Middle alignment leaves room on both sides across the lines.
        if (angle == 0.0 || angle == 180.0) {
            EXPECT_GT(ink.top() - boxPx.top(), 10);
            EXPECT_GT(boxPx.bottom() - ink.bottom(), 10);
        } else {
            // At 90 and 270 degrees the lines stack sideways, so the spare room shows at the left
            // and right.
            EXPECT_GT(ink.left() - boxPx.left(), 10);
            EXPECT_GT(boxPx.right() - ink.right(), 10);
        }
    }
}

TEST_F(RichTextRender, BoxTooSmallMarksOnScreenAndReportsOnPrinters)
{
    clsTextBoxProperties box;
    // At 60 units high the box can't take even one 14-point line of about 194 units, and
    // fitToBox() is not called to reduce the text.
    clsBoundingBox bounds(0, 0, 1500, 60);
    box.computeCoordinates(QString(), bounds);
    const QString text = threeParagraphs();

    ImageTarget screen;
    clsDrawContext onScreen;
    onScreen.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, screen.target);
    EXPECT_EQ(box.draw(onScreen, text, 500, 500).status, TextDrawStatus::DoesNotFit);
    const std::vector<QPoint> marker = screen.redPixels();
    ASSERT_FALSE(marker.empty());
    EXPECT_NEAR(screen.inkBox().left(), ImageTarget::px(500), 6);

    // Printing with record data: the marker stays off the card.
    ImageTarget exported;
    clsDrawContext withData;
    // The device is still a picture box here, so it is the draw mode alone that keeps the marker
    // away.
    withData.setDrawMode(clsDrawContext::dmLiveData);
    withData.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, exported.target);
    EXPECT_EQ(box.draw(withData, text, 500, 500).status, TextDrawStatus::DoesNotFit);
    EXPECT_TRUE(exported.redPixels().empty());

    PdfTarget pdf;
    clsDrawContext printing;
    printing.getDrawDevice().setDeviceObject(clsDrawDevice::dtPrinter, pdf.target);
    EXPECT_EQ(box.draw(printing, text, 500, 500).status, TextDrawStatus::DoesNotFit);
}

TEST_F(RichTextRender, AllThreeRenderToPdf)
{
    PdfTarget pdf;
    clsDrawTarget* device = pdf.target.get();
    ASSERT_TRUE(device->isPrinter());
    EXPECT_TRUE(modFontRendering::drawRichText(device, 500, 500, mixedNameText(), 30, 0.0, 1.0));
    EXPECT_EQ(modFontRendering::drawRichTextOnArc(device, plainText(QStringLiteral("ROUND"), 14), 2500, 2500, 1000,
                                                  1000, 180, 1, 0.0, NotFitMarker::Omit)
                  .status,
              TextDrawStatus::Drawn);
    clsTextBoxProperties box;
    clsBoundingBox bounds(0, 0, 2000, 1000);
    box.computeCoordinates(QString(), bounds);
    QString text = threeParagraphs();
    // The result is not needed, but the reduced text is: the drawing below must report Drawn.
    box.fitToBox(text);
    clsDrawContext context;
    context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPrinter, pdf.target);
    EXPECT_EQ(box.draw(context, text, 500, 4000).status, TextDrawStatus::Drawn);
    // Comes after all drawing, since it closes the document and hands over its bytes.
    const QByteArray bytes = pdf.finish();
    ASSERT_TRUE(bytes.startsWith("%PDF"));
    // The Windows faces came out as their Liberation stand-ins.
    EXPECT_TRUE(bytes.contains("LiberationSans"));
    // The serif face comes from the box's title, which asks for Times New Roman.
    EXPECT_TRUE(bytes.contains("LiberationSerif"));
}

} // namespace
