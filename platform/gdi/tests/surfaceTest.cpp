/*
 * Draws through Surface on small images in memory and reads pixels back, so that each drawing rule
 * becomes a colour expected at a coordinate. Many tests close the Surface, by an inner block or by
 * end(), before they look at the image. The font tests compare metrics and resolved families
 * instead. Two PDF tests draw a page once through Surface's own calls and once straight through
 * its QPainter, have pdftoppm render both files and compare the results. They are skipped when
 * neither file could be rendered.
 */
#include "platform/gdi/gdiColor.h"
#include "platform/gdi/gdiFont.h"
#include "platform/gdi/gdiSurface.h"

#include <QFileInfo>
#include <QFontInfo>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace gdi;

namespace {

constexpr ColorRef kWhite = rgb(255, 255, 255);
constexpr ColorRef kRed = rgb(255, 0, 0);
constexpr ColorRef kBlue = rgb(0, 0, 255);
constexpr ColorRef kBlack = 0;

QImage whiteImage(int w = 64, int h = 64)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

// Gives the pixel as a ColorRef, the form in which the expected colours are written.
ColorRef at(const QImage& img, int x, int y)
{
    return fromQRgb(img.pixel(x, y));
}

struct Sample {
    int x, y;
    ColorRef expected;
};

// Uses EXPECT, so one run reports every wrong pixel with its coordinates instead of stopping at
// the first.
void expectSamples(const QImage& img, std::initializer_list<Sample> samples)
{
    for (const Sample& s : samples)
        EXPECT_EQ(at(img, s.x, s.y), s.expected) << "pixel " << s.x << "," << s.y;
}

} // namespace

TEST(GdiSurface, RectangleOutlineSitsOnOutermostPixelsAndFillInside)
{
    QImage img = whiteImage();
    {
        Surface dc(&img);
        ASSERT_TRUE(dc.isActive());
        dc.selectPen({psSolid, 1, kRed, capRound});
        dc.selectBrush({Brush::Solid, kBlue, 0});
        EXPECT_TRUE(dc.rectangle(10, 10, 20, 20));
    }
    // The right and bottom edges are excluded: a box from 10 to 20 covers pixels 10 to 19. The
    // one-pixel outline takes 10 and 19, the fill 11 to 18, and 20 stays white.
    expectSamples(img, {{10, 10, kRed}, {19, 19, kRed}, {15, 10, kRed}, {10, 15, kRed},
                        {11, 11, kBlue}, {18, 18, kBlue}, {20, 15, kWhite}, {15, 20, kWhite},
                        {9, 9, kWhite}});
}

// An outline of the fill's own colour adds nothing to the fill: the box
// covers exactly its pixels, one-pixel boxes included, and the painter's
// pen and brush are as they were afterwards.
TEST(GdiSurface, RectangleWithAnOutlineOfItsFillColourCoversExactlyItsBox)
{
    QImage img = whiteImage();
    {
        Surface dc(&img);
        dc.selectPen({psSolid, 0, kRed, capRound});
        dc.selectBrush({Brush::Solid, kRed, 0});
        // Pen and brush are kept as copies, since painter() gives access to the live state that
        // rectangle() could change.
        const QPen pen = dc.painter()->pen();
        const QBrush brush = dc.painter()->brush();
        EXPECT_TRUE(dc.rectangle(10, 10, 20, 20));
        // From 30 to 31 is a single pixel, at 30,30. Nothing is left inside an outline here, yet
        // the pixel must be painted.
        EXPECT_TRUE(dc.rectangle(30, 30, 31, 31));
        EXPECT_EQ(dc.painter()->pen(), pen);
        EXPECT_EQ(dc.painter()->brush(), brush);
    }
    expectSamples(img, {{10, 10, kRed}, {19, 19, kRed}, {15, 15, kRed}, {20, 15, kWhite}, {15, 20, kWhite},
                        {9, 9, kWhite}, {30, 30, kRed}, {31, 30, kWhite}, {30, 31, kWhite}});
}

TEST(GdiSurface, InsideFramePenStaysWithinTheBox)
{
    QImage img = whiteImage();
    {
        Surface dc(&img);
        dc.selectPen({psInsideFrame, 4, kRed, capRound});
        dc.selectBrush({Brush::Null, 0, 0});
        dc.rectangle(10, 10, 30, 30);
    }
    // The four-pixel frame lies wholly inside the box: the left side takes columns 10 to 13 and
    // the right side 26 to 29. A pen centred on the edge would also colour column 9. The null
    // brush leaves column 14 white.
    expectSamples(img, {{9, 20, kWhite}, {10, 20, kRed}, {13, 20, kRed}, {14, 20, kWhite},
                        {29, 20, kRed}, {30, 20, kWhite}});
}

TEST(GdiSurface, LineEndCapsAndNullPen)
{
    struct Case {
        int32_t style;
        int32_t cap;
        ColorRef beforeStart; // x = 8, two pixels before the start
        ColorRef afterStart;  // x = 11
    };
    // With a pen 5 wide, a square cap reaches 2.5 pixels past the start at 10, to 7.5, and so inks
    // column 8. A flat cap stops at 10 and inks only column 11. The null pen inks neither, but
    // strokeLine must still report success.
    const Case cases[] = {
        {psSolid, capSquare, kBlack, kBlack},
        {psSolid, capFlat, kWhite, kBlack},
        {psNull, capSquare, kWhite, kWhite},
    };
    for (const Case& c : cases) {
        QImage img = whiteImage();
        {
            Surface dc(&img);
            dc.selectPen({c.style, 5, kBlack, c.cap});
            EXPECT_TRUE(dc.strokeLine(10, 20, 30, 20));
        }
        EXPECT_EQ(at(img, 8, 20), c.beforeStart) << "style " << c.style << " cap " << c.cap;
        EXPECT_EQ(at(img, 11, 20), c.afterStart) << "style " << c.style << " cap " << c.cap;
    }
}

TEST(GdiSurface, HatchedFillsDrawTheirPatternOverTheBackground)
{
    // Within one 8-pixel tile a horizontal hatch paints whole rows, a
    // vertical one whole columns, and the diagonals run "\" and "/".
    auto render = [](int32_t hatch, int32_t bkMode) {
        QImage img = whiteImage(32, 32);
        Surface dc(&img);
        dc.setBackgroundMode(bkMode);
        dc.setBackgroundColor(kBlue);
        QPainterPath p;
        p.addRect(0, 0, 32, 32);
        dc.fillPath(p, {Brush::Hatched, kRed, hatch});
        // The return value is made before the local Surface is destroyed, so painting has to be
        // ended by hand first.
        dc.end();
        return img;
    };
    // Counts the rows of one tile, pixels 8 to 15 each way, that are red from side to side. A
    // horizontal hatch has one such row; a vertical hatch colours only part of each row and so
    // gives 0.
    auto redRowCount = [](const QImage& img) {
        int rows = 0;
        for (int y = 8; y < 16; ++y) {
            bool all = true;
            for (int x = 8; x < 16; ++x)
                all = all && at(img, x, y) == kRed;
            rows += all ? 1 : 0;
        }
        return rows;
    };
    const QImage hor = render(hsHorizontal, bkTransparent);
    EXPECT_EQ(redRowCount(hor), 1);
    EXPECT_EQ(redRowCount(render(hsVertical, bkTransparent)), 0);
    // Gaps stay as they were with a transparent background, take the
    // background colour when opaque.
    bool sawWhite = false, sawBlue = false;
    // Column 9 is followed down one tile in both images. The horizontal hatch leaves gaps between
    // its lines, and these must show the white image in one and the blue background in the other.
    const QImage opaque = render(hsHorizontal, bkOpaque);
    for (int y = 8; y < 16; ++y) {
        sawWhite = sawWhite || at(hor, 9, y) == kWhite;
        sawBlue = sawBlue || at(opaque, 9, y) == kBlue;
    }
    EXPECT_TRUE(sawWhite);
    EXPECT_TRUE(sawBlue);

    auto diagonalDirection = [](const QImage& img) {
        // +1 when red pixels continue down-right, -1 when down-left.
        for (int y = 8; y < 15; ++y)
            for (int x = 9; x < 15; ++x)
                if (at(img, x, y) == kRed) {
                    // The opposite neighbour must not be red, so a solid area or crossing lines do
                    // not pass for a direction. The loops keep x within 9 to 14 and y within 8 to
                    // 14, so both neighbours stay inside the tile. If no pixel decides, the result
                    // is 0, which fails either expectation.
                    if (at(img, x + 1, y + 1) == kRed && at(img, x - 1, y + 1) != kRed)
                        return 1;
                    if (at(img, x - 1, y + 1) == kRed && at(img, x + 1, y + 1) != kRed)
                        return -1;
                }
        return 0;
    };
    EXPECT_EQ(diagonalDirection(render(hsForwardDiagonal, bkTransparent)), 1);
    EXPECT_EQ(diagonalDirection(render(hsBackwardDiagonal, bkTransparent)), -1);
}

TEST(GdiSurface, FramePathPaintsOnlyTheBorderOfTheRegion)
{
    QImage img = whiteImage();
    {
        Surface dc(&img);
        QPainterPath p;
        p.addRect(10, 10, 20, 20);
        // The border is 2 pixels wide at the sides and 3 high at top and bottom. For a region of
        // pixels 10 to 29, that is columns 10, 11, 28 and 29, and rows 10 to 12 and 27 to 29.
        dc.framePath(p, {Brush::Solid, kRed, 0}, 2, 3);
    }
    expectSamples(img, {{10, 20, kRed}, {11, 20, kRed}, {12, 20, kWhite}, {29, 20, kRed},
                        {27, 20, kWhite}, {20, 12, kRed}, {20, 13, kWhite}, {20, 27, kRed},
                        {20, 26, kWhite}, {9, 20, kWhite}});
}

TEST(GdiSurface, ArcRunsCounterClockwiseFromStartToEnd)
{
    // Box 10..50: centre 30,30. From the right (east) to the top (north)
    // is the upper-right quarter; equal points give the whole outline.
    struct Case {
        int xs, ys, xe, ye;
        bool upperRight, upperLeft, lowerLeft;
    };
    // The points lie 30 from the centre while the radius is 20, so they give directions and not
    // places on the curve. Swapping start and end turns the one quarter into the other three.
    const Case cases[] = {
        {60, 30, 30, 0, true, false, false},
        {30, 0, 60, 30, false, true, true},
        {60, 30, 60, 30, true, true, true},
    };
    for (const Case& c : cases) {
        QImage img = whiteImage();
        {
            Surface dc(&img);
            dc.selectPen({psSolid, 1, kBlack, capRound});
            EXPECT_TRUE(dc.arc(10, 10, 50, 50, c.xs, c.ys, c.xe, c.ye));
        }
        // Looks for one pen-coloured pixel in a 12 by 12 corner of the box. The curve crosses the
        // corner on its diagonal, near 44,16 at the upper right, well away from the points where
        // quarters meet, so a neighbouring quarter cannot ink it.
        auto inked = [&](int x0, int y0) {
            for (int y = y0; y < y0 + 12; ++y)
                for (int x = x0; x < x0 + 12; ++x)
                    if (at(img, x, y) == kBlack)
                        return true;
            return false;
        };
        EXPECT_EQ(inked(38, 10), c.upperRight);
        EXPECT_EQ(inked(10, 10), c.upperLeft);
        EXPECT_EQ(inked(10, 38), c.lowerLeft);
    }
}

TEST(GdiSurface, ClipRegionLimitsDrawingAndMovesWithOffset)
{
    QImage img = whiteImage();
    {
        Surface dc(&img);
        // Pixels 0 to 9 moved by 5 become 5 to 14, which is why 4,4 and 15,15 stay white although
        // the rectangle covers the whole image.
        dc.selectClipRegion(QRegion(0, 0, 10, 10));
        dc.offsetClipRegion(5, 5);
        ASSERT_TRUE(dc.clipRegion().has_value());
        EXPECT_EQ(dc.clipRegion()->boundingRect(), QRect(5, 5, 10, 10));
        dc.selectPen({psNull, 1, 0, 0});
        dc.selectBrush({Brush::Solid, kRed, 0});
        dc.rectangle(0, 0, 64, 64);
        dc.selectClipRegion(std::nullopt);
        // With no clip region set there is nothing to move, and the call must not create one.
        dc.offsetClipRegion(5, 5);
        EXPECT_FALSE(dc.clipRegion().has_value());
    }
    expectSamples(img, {{4, 4, kWhite}, {5, 5, kRed}, {14, 14, kRed}, {15, 15, kWhite}});
}

TEST(GdiSurface, GradientMeshesCoverTheirAreaWithoutSeams)
{
    QImage img = whiteImage(110, 40);
    // Channels are 16 bits wide with the 8-bit value in the high byte, so 0xFF00 is full
    // intensity. The four corners run from black at the left to white at the right.
    const TriVertex v[] = {{0, 0, 0, 0, 0, 0}, {100, 0, 0xFF00, 0xFF00, 0xFF00, 0},
                           {100, 20, 0xFF00, 0xFF00, 0xFF00, 0}, {0, 20, 0, 0, 0, 0}};
    // The two triangles share the diagonal from vertex 0 to vertex 2. They list their corners in
    // opposite directions, and both must be filled.
    const GradientTriangle tri[] = {{0, 3, 2}, {0, 1, 2}};
    const GradientRect rect[] = {{0, 2}};
    {
        Surface dc(&img);
        EXPECT_TRUE(dc.gradientFillTriangles(v, 4, tri, 2));
        // This rectangle lies just below the triangles, on rows 20 to 39. The last argument,
        // false, makes the colour run from left to right, red to blue.
        const TriVertex shifted[] = {{0, 20, 0xFF00, 0, 0, 0}, {100, 40, 0, 0, 0xFF00, 0}};
        EXPECT_TRUE(dc.gradientFillRects(shifted, 2, rect, 1, false));
        // A mesh with no triangles counts as a failure.
        EXPECT_FALSE(dc.gradientFillTriangles(v, 4, tri, 0));
    }
    // Every corner is grey, so red and green must stay equal however the colours are interpolated.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(redOf(at(img, x, y)), greenOf(at(img, x, y))) << x << "," << y;
    // The bounds allow for sampling at pixel centres: column 0 lies 0.5 percent along, about 1 of
    // 255, column 99 about 254 and column 50 about 129.
    EXPECT_LE(redOf(at(img, 0, 10)), 2);
    EXPECT_GE(redOf(at(img, 99, 10)), 253);
    EXPECT_NEAR(redOf(at(img, 50, 10)), 128, 2);
    EXPECT_EQ(at(img, 100, 10), kWhite); // right edge excluded
    EXPECT_GE(redOf(at(img, 0, 30)), 253);
    EXPECT_GE(blueOf(at(img, 99, 30)), 253);
    EXPECT_EQ(at(img, 105, 30), kWhite);
}

TEST(GdiSurface, GradientMeshesFillTheSamePixelsStraightOrPainted)
{
    // A 32-bit image takes the spans straight; a 24-bit one is painted the
    // mesh's image. Under the same clip both must end up alike, pixel for
    // pixel, for triangles (a radial mesh) and for rectangles.
    const TriVertex v[] = {{0, 0, 0xFF00, 0x8000, 0, 0},   {180, 0, 0xFF00, 0x8000, 0, 0},
                           {180, 120, 0xFF00, 0x8000, 0, 0}, {0, 120, 0xFF00, 0x8000, 0, 0},
                           {90, 60, 0x1000, 0x4000, 0xFF00, 0}};
    // Four triangles meet at vertex 4 in the middle, each sharing an edge with the next. The last
    // one lists its corners the other way round, so both directions occur.
    const GradientTriangle radial[] = {{0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {0, 3, 4}};
    const TriVertex bands[] = {{10, 10, 0xFF00, 0, 0, 0}, {170, 60, 0, 0, 0xFF00, 0}};
    const GradientRect rect[] = {{0, 1}};
    QImage straight = whiteImage(200, 140);
    QImage painted(200, 140, QImage::Format_RGB888);
    painted.fill(Qt::white);
    for (QImage* img : {&straight, &painted}) {
        Surface dc(img);
        // The ellipse joined with a rectangle gives clip spans that differ from row to row, so the
        // two ways of filling must agree along a stepped edge too.
        dc.selectClipRegion(QRegion(5, 5, 170, 110, QRegion::Ellipse) + QRegion(150, 100, 40, 30));
        EXPECT_TRUE(dc.gradientFillTriangles(v, 5, radial, 4));
        EXPECT_TRUE(dc.gradientFillRects(bands, 2, rect, 1, true));
        dc.selectClipRegion(std::nullopt);
        EXPECT_TRUE(dc.gradientFillRects(bands, 2, rect, 1, false));
    }
    // Images of different formats never compare equal, so the 32-bit one is brought to the 24-bit
    // format first.
    EXPECT_EQ(straight.convertToFormat(QImage::Format_RGB888), painted);
    EXPECT_EQ(at(straight, 2, 2), kWhite);               // outside the clip
    EXPECT_EQ(at(straight, 195, 135), kWhite);           // outside every mesh
    // Row 100 lies below the bands, which end at row 59, so only the triangles can have coloured
    // this pixel.
    EXPECT_NE(at(straight, 90, 100), kWhite);            // the radial mesh
}

// Names are matched without regard to case, and an empty name gets the sans-serif face. QFontInfo
// tells which font was really found and not which was asked for, so the test needs the Liberation
// fonts installed.
TEST(GdiFont, WindowsFacesMapToMetricCompatibleFaces)
{
    struct Case {
        const char* asked;
        const char* family;
    };
    const Case cases[] = {{"Arial", "Liberation Sans"},
                          {"times new roman", "Liberation Serif"},
                          {"Courier New", "Liberation Mono"},
                          {"", "Liberation Sans"}};
    for (const Case& c : cases) {
        EXPECT_EQ(mapFaceName(c.asked), c.family);
        LogFont lf;
        lf.faceName = c.asked;
        lf.height = -20;
        EXPECT_EQ(QFontInfo(makeFont(lf).font).family(), c.family);
    }
}

TEST(GdiFont, CellHeightAndWidthScaleAreHonoured)
{
    LogFont lf;
    lf.faceName = "Arial";
    // A positive height asks for the whole cell, a negative one for the em square alone. The cell
    // is taller by the internal leading, which therefore has to be above zero.
    lf.height = 40;
    TextMetric tm = textMetrics(lf);
    EXPECT_NEAR(tm.height, 40, 1);
    EXPECT_GT(tm.internalLeading, 0);

    // A width of 0 leaves the font its natural width; half the measured average must squeeze the
    // characters to match.
    lf.width = tm.aveCharWidth / 2;
    EXPECT_NEAR(textMetrics(lf).aveCharWidth, tm.aveCharWidth / 2, 1);

    // A font rebuilt from its own cell height and average width is the
    // same font.
    for (int32_t em : {8, 11, 16, 33, 100}) {
        LogFont byEm;
        byEm.faceName = "Times New Roman";
        byEm.height = -em;
        const TextMetric first = textMetrics(byEm);
        // Turns the request round: the em height becomes the measured cell height and the natural
        // width is asked for by number. Both descriptions must lead to the same font at small and
        // large sizes alike.
        LogFont byCell = byEm;
        byCell.height = first.height;
        byCell.width = first.aveCharWidth;
        const TextMetric again = textMetrics(byCell);
        EXPECT_EQ(again.height, first.height) << em;
        EXPECT_EQ(again.internalLeading, first.internalLeading) << em;
        EXPECT_EQ(again.aveCharWidth, first.aveCharWidth) << em;
        // Asking for the width the font already has must not stretch it. The comparison allows no
        // more than floating-point noise.
        EXPECT_DOUBLE_EQ(makeFont(byCell).xScale, 1.0) << em;
    }
}

TEST(GdiSurface, TextExtentAndOpaqueBackground)
{
    QImage img = whiteImage(200, 60);
    Surface dc(&img);
    LogFont lf;
    lf.faceName = "Arial";
    lf.height = -20;
    dc.selectFont(lf);
    const Size empty = dc.textExtent(QString());
    EXPECT_EQ(empty.cx, 0);
    // Empty text has no width but still the height of a full line.
    EXPECT_EQ(empty.cy, dc.textMetrics().height);
    const Size mm = dc.textExtent("MM");
    EXPECT_GT(mm.cx, 20);
    dc.setTextCharacterExtra(3);
    // The extra space follows every character, the last included: 2 characters at 3 pixels add 6.
    EXPECT_EQ(dc.textExtent("MM").cx, mm.cx + 6);
    // Back to 0, because the checks below take the box to be mm.cx wide.
    dc.setTextCharacterExtra(0);

    dc.setBackgroundMode(bkOpaque);
    dc.setBackgroundColor(kBlue);
    dc.setTextColor(kRed);
    dc.setTextAlign(taLeft | taTop);
    EXPECT_TRUE(dc.textOut(10, 10, "MM"));
    dc.end();
    // Row 11 runs just under the top of the cell, above the capital letters, so it shows the
    // background and no ink.
    EXPECT_EQ(at(img, 10, 11), kBlue);          // the background box starts at the reference point
    EXPECT_EQ(at(img, 9, 11), kWhite);
    EXPECT_EQ(at(img, 10 + mm.cx + 2, 11), kWhite);
    bool sawRed = false;
    // Row 20 cuts through the letters. One pixel of pure text colour is enough, since smoothed
    // edges mix with the blue.
    for (int x = 10; x < 10 + mm.cx; ++x)
        sawRed = sawRed || at(img, x, 20) == kRed;
    EXPECT_TRUE(sawRed);
}

TEST(GdiSurface, PrinterSurfaceWritesAPdfAtThePrinterResolution)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("out.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    {
        Surface dc(&printer);
        ASSERT_TRUE(dc.isActive());
        EXPECT_TRUE(dc.isPrinter());
        EXPECT_EQ(dc.dpiX(), printer.resolution());
        // A page about 8 inches wide has some 800 pixels at 96 dpi, so more than 1000 shows that
        // the width is counted in printer pixels.
        EXPECT_GT(dc.widthPixels(), 1000);
        EXPECT_TRUE(dc.rectangle(100, 100, 600, 400));
        EXPECT_TRUE(dc.newPage());
    }
    EXPECT_GT(QFileInfo(file).size(), 0);
}

TEST(GdiSurface, ImageResolutionComesFromTheImage)
{
    QImage img(10, 10, QImage::Format_RGB32);
    img.setDotsPerMeterX(11811);
    img.setDotsPerMeterY(11811);
    Surface dc(&img);
    // 11811 dots per metre times 0.0254 is 299.9994, so an exact 300 means that the result is
    // rounded.
    EXPECT_EQ(dc.dpiX(), 300.0);
    // Painting cannot begin on a null image. The Surface must then report itself inactive, and
    // drawing must return false.
    QImage none;
    Surface inactive(&none);
    EXPECT_FALSE(inactive.isActive());
    EXPECT_FALSE(inactive.rectangle(0, 0, 5, 5));
}

TEST(GdiSurface, NotXorOutlineDrawnTwiceLeavesTheImageAsItWas)
{
    QImage img = whiteImage();
    {
        Surface paint(&img);
        paint.selectBrush({Brush::Solid, rgb(10, 120, 200), 0});
        // Colours only the left half, so the outline below crosses both a coloured and a white
        // area.
        paint.rectangle(0, 0, 32, 64);
    }
    const QImage before = img.copy();
    Surface dc(&img);
    // Each drawing replaces a pixel by the inverse of pixel XOR pen, which undoes itself the
    // second time. At 10,20 the colour 10,120,200 under the pen 0,0,255 becomes 245,135,200, and
    // the same step leads back to 10,120,200.
    dc.setRasterOp(r2NotXorPen);
    dc.selectPen({psSolid, 1, rgb(0, 0, 255), capRound});
    dc.selectBrush({Brush::Null, 0, 0});
    dc.rectangle(10, 10, 50, 40);
    EXPECT_NE(at(img, 10, 20), fromQRgb(before.pixel(10, 20)));
    dc.rectangle(10, 10, 50, 40);
    dc.end();
    EXPECT_EQ(img, before);
}

namespace {

// Page 1 of a PDF rendered by poppler at 200 dpi; null when the tool is
// missing or the file cannot be read.
QImage renderedPage(const QString& pdf)
{
    const QString prefix = pdf + QStringLiteral(".page");
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QStringLiteral("200"), QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
             prefix});
    // waitForFinished also returns false when the program could not be started, so a missing tool
    // ends here as a null image.
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return {};
    // With -singlefile the tool adds only .png to the prefix and no page number.
    return QImage(prefix + QStringLiteral(".png"));
}

// A PDF of one page with the lines drawn on it by `draw`, at 300 dpi.
QImage pdfOf(const QString& path, const std::function<void(Surface&)>& draw)
{
    {
        // The inner block closes the PDF before it is rendered. The Surface is declared after the
        // printer and so goes first, which ends painting while the printer still exists.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // Fixes the drawing unit at 1/300 inch whatever the printer's default; rendered at 200
        // dpi, 300 units become 200 pixels.
        printer.setResolution(300);
        printer.setOutputFileName(path);
        Surface dc(&printer);
        if (!dc.isActive())
            return {};
        draw(dc);
    }
    return renderedPage(path);
}

// Page 1 of the PDFs drawn by `ours` and by `reference`, rendered: the
// `index`th pair made in `dir`.
std::pair<QImage, QImage> renderedPair(const QTemporaryDir& dir, int index, const std::function<void(Surface&)>& ours,
                                       const std::function<void(Surface&)>& reference)
{
    // The index keeps the pairs apart in one directory, and the files stay there for a test to
    // render again by name.
    return {pdfOf(dir.filePath(QStringLiteral("ours%1.pdf").arg(index)), ours),
            pdfOf(dir.filePath(QStringLiteral("reference%1.pdf").arg(index)), reference)};
}

} // namespace

// Text at given advances drawn on a PDF shows the same glyphs at the same
// places as each character drawn on its own at its place: for plain text,
// a font drawn narrower than its cell, and characters the font lacks (drawn
// in another), turned or not.
TEST(GdiSurface, TextAtAdvancesOnAPdfShowsAsEachCharacterDrawnAlone)
{
    QTemporaryDir dir;
    // Holds pairs that a font may kern or join, such as AV and fi. Characters drawn alone are
    // neither kerned nor joined, so the run must not be either.
    const QString text = QStringLiteral("Wave AV, fi \u4E2D\u00E9 No. 100001");
    const struct {
        const char* name;
        int32_t width; // the font's average character width; 0 its own
        int32_t escapement;
    } cases[] = {{"plain", 0, 0}, {"narrow", 14, 0}, {"turned", 0, 300}};
    int index = 0;
    for (const auto& c : cases) {
        LogFont lf;
        lf.faceName = QStringLiteral("Arial");
        lf.height = -60;
        lf.width = c.width;
        lf.escapement = c.escapement;
        lf.orientation = c.escapement;
        QVector<int32_t> advances;
        // The advances are uneven on purpose: 31, 38, 32, 39 and so on, from 31 to 43. Spacing
        // taken from the font could not match them.
        for (qsizetype i = 0; i < text.size(); ++i)
            advances.append(static_cast<int32_t>(31 + (i * 7) % 13));
        const auto setUp = [&](Surface& dc) {
            dc.selectFont(lf);
            dc.setTextColor(kBlack);
            dc.setBackgroundMode(bkTransparent);
            dc.setTextAlign(taLeft | taBaseline);
        };
        const auto [runs, alone] = renderedPair(dir, index++, [&](Surface& dc) {
            setUp(dc);
            EXPECT_TRUE(dc.extTextOut(200, 400, text, advances));
        }, [&](Surface& dc) {
            setUp(dc);
            const FontSpec spec = makeFont(lf);
            QPainter& painter = *dc.painter();
            painter.save();
            painter.translate(200, 400);
            // The font's angle runs counter-clockwise while QPainter turns clockwise, hence the
            // minus sign. An escapement of 300 tenths of a degree is 30 degrees.
            painter.rotate(-spec.angleDegrees);
            painter.setFont(spec.font);
            painter.setPen(Qt::black);
            double pos = 0;
            for (qsizetype i = 0; i < text.size(); ++i) {
                painter.save();
                // The move comes before the scaling, so a narrowed font shrinks the glyph but not
                // the advances between characters.
                painter.translate(pos, 0);
                painter.scale(spec.xScale, 1.0);
                painter.drawText(QPointF(0, 0), QString(text[i]));
                painter.restore();
                pos += advances[i];
            }
            painter.restore();
        });
        // Skips only when both pages are missing. If just one is, the checks below fail, since a
        // working tool then points to a bad PDF.
        if (runs.isNull() && alone.isNull())
            GTEST_SKIP() << "poppler's pdftoppm is not installed";
        ASSERT_FALSE(runs.isNull()) << c.name;
        EXPECT_EQ(runs, alone) << c.name;
        // The text is there at all: the page is not blank.
        const QImage grey = runs.convertToFormat(QImage::Format_Grayscale8);
        int dark = 0;
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x)
                dark += qGray(grey.pixel(x, y)) < 128 ? 1 : 0;
        EXPECT_GT(dark, 500) << c.name;
    }
}

// A filled path on a PDF covers what the path covers, whether it goes in
// as rectangles or as the path: rectangles apart or overlapping, one drawn
// the other way round (whose overlap the winding rule leaves empty), the
// even-odd rule, and a path that is not all rectangles.
TEST(GdiSurface, FilledPathsOnAPdfCoverWhatThePathCovers)
{
    QTemporaryDir dir;
    const auto rect = [](QPainterPath& p, double x, double y, double w, double h) { p.addRect(x, y, w, h); };
    // Goes down, right, up and back, the opposite way to addRect. Where the two overlap, the
    // windings of +1 and -1 cancel to 0, which the winding rule leaves empty.
    const auto reversed = [](QPainterPath& p, double x, double y, double w, double h) {
        p.moveTo(x, y);
        p.lineTo(x, y + h);
        p.lineTo(x + w, y + h);
        p.lineTo(x + w, y);
        p.lineTo(x, y);
    };
    QPainterPath apart, overlapping, turned, evenOdd, mixed;
    // A QPainterPath starts with the even-odd rule, so winding has to be asked for.
    for (QPainterPath* p : {&apart, &overlapping, &turned, &mixed})
        p->setFillRule(Qt::WindingFill);
    // Squares of 30 at steps of 60 leave gaps of 30, and every other one sits 40 lower, so none
    // touch.
    for (int i = 0; i < 6; ++i)
        rect(apart, 100 + i * 60, 100 + (i % 2) * 40, 30, 30);
    rect(overlapping, 100, 100, 200, 120);
    // Overlaps the first rectangle from 200 to 300 across and 150 to 220 down. Both run the same
    // way, so the winding rule fills this part, while the even-odd copy below leaves it empty.
    rect(overlapping, 200, 150, 200, 120);
    rect(turned, 100, 100, 200, 120);
    reversed(turned, 200, 150, 200, 120);
    evenOdd = overlapping;
    evenOdd.setFillRule(Qt::OddEvenFill);
    rect(mixed, 100, 100, 60, 60);
    mixed.addEllipse(QRectF(200, 100, 120, 80));
    const struct {
        const char* name;
        QPainterPath path;
    } cases[] = {{"apart", apart}, {"overlapping", overlapping}, {"one turned", turned}, {"even-odd", evenOdd},
                 {"not all rectangles", mixed}};
    int index = 0;
    for (const auto& c : cases) {
        // Only the colour is set, so the test counts on a default Brush filling solidly.
        Brush brush;
        brush.color = kRed;
        const auto [ours, path] = renderedPair(dir, index++, [&](Surface& dc) { EXPECT_TRUE(dc.fillPath(c.path, brush)); },
                                               [&](Surface& dc) {
                                                   QPainter& painter = *dc.painter();
                                                   // fillPath is expected to draw no outline, so the
                                                   // reference must not have one either.
                                                   painter.setPen(Qt::NoPen);
                                                   painter.setBrush(QColor(Qt::red));
                                                   painter.drawPath(c.path);
                                               });
        if (ours.isNull() && path.isNull())
            GTEST_SKIP() << "poppler's pdftoppm is not installed";
        ASSERT_FALSE(ours.isNull()) << c.name;
        EXPECT_EQ(ours, path) << c.name;
    }
    // The turned rectangle's overlap is left empty, as the winding rule has
    // it: the page is not the overlapping rectangles' page.
    const QImage turnedPage = renderedPage(dir.filePath(QStringLiteral("ours2.pdf")));
    // The numbers in the file names are positions in `cases`: 1 is the overlapping pair and 2 the
    // turned one. Reordering the cases means changing these names.
    const QImage overlappingPage = renderedPage(dir.filePath(QStringLiteral("ours1.pdf")));
    ASSERT_FALSE(turnedPage.isNull());
    EXPECT_NE(turnedPage, overlappingPage);
}
