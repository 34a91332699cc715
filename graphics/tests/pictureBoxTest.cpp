/*
 * Tests the leased scratch picture box, the DIB section and the helpers that paint or place
 * pictures. A clsPictureBox lease hands out a ctlPictureBox, which the helpers draw into and whose
 * canvas the tests then read pixel by pixel. Box sizes are in mils at 10 to the pixel, and box
 * colours keep red in the low byte, whereas qRgb keeps it in the third, so 0x0000FF and qRgb(255,
 * 0, 0) are the same red. Failures show up as return values, pending rt errors or entries in the
 * message recorder.
 */
#include "graphics/clsDIBSection.h"
#include "graphics/clsPictureBox.h"
#include "graphics/modPictureBox.h"
#include "platform/runtime/rtError.h"
#include "picturesTestSupport.h"

#include <QTemporaryDir>

using ScratchBox = PictureTest;
using DibSection = PictureTest;
using PictureHelpers = PictureTest;

TEST_F(ScratchBox, LeaseStartsSmallInTheReservedColourAndEndsOnce)
{
    clsPictureBox lease;
    ctlPictureBox* box = lease.getPicBox();
    ASSERT_NE(box, nullptr);
    EXPECT_DOUBLE_EQ(box->width(), 1.0);
    EXPECT_EQ(box->canvas().pixel(0, 0) & 0xFFFFFF, 0xFFFEFFu); // 0xFFFEFF stored is R=FF G=FE B=FF

    box->target()->setForeColor(0x0000FF);
    box->target()->setFontSize(20);
    ASSERT_TRUE(lease.reallocatePicBox(300, 200, 0x00FF00));
    // The box is asked for again after the reallocation, so the checks look at the box the lease
    // holds now. 300 x 200 mils at 10 mils a pixel make 30 x 20 pixels, and (29, 19) is the last
    // of them, which shows that the fill reaches the far corner.
    box = lease.getPicBox();
    EXPECT_EQ(box->widthPixels(), 30);
    EXPECT_EQ(box->heightPixels(), 20);
    EXPECT_EQ(box->canvas().pixel(29, 19), qRgb(0, 255, 0));
    // Drawing properties survive, and the scale is mils over the new size.
    EXPECT_EQ(box->target()->foreColor(), 0x0000FFu);
    EXPECT_DOUBLE_EQ(box->target()->fontSize(), 20.0);
    EXPECT_DOUBLE_EQ(box->target()->scaleWidth(), 300.0);

    // The first release succeeds and the second reports that there was nothing to release. From
    // then on the lease has no box and refuses to size one, and none of these refusals puts up a
    // message.
    EXPECT_TRUE(lease.freePicBox());
    EXPECT_FALSE(lease.freePicBox());
    EXPECT_EQ(lease.getPicBox(), nullptr);
    EXPECT_FALSE(lease.reallocatePicBox(10, 10, 0));
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

TEST_F(ScratchBox, AnyNumberOfLeasesHoldBoxesAndAbsurdSizesAreRefused)
{
    // The vector keeps the leases alive, so all 25 boxes exist at the same time.
    std::vector<std::unique_ptr<clsPictureBox>> leases;
    for (int i = 0; i < 25; ++i) {
        leases.push_back(std::make_unique<clsPictureBox>());
        ASSERT_NE(leases.back()->getPicBox(), nullptr);
    }
    clsPictureBox lease;
    ASSERT_TRUE(lease.reallocatePicBox(500, 500, 0xFFFFFF));
    // A refused size must leave the lease usable: the box from the 500 mil request is still there
    // at 50 pixels.
    EXPECT_FALSE(lease.reallocatePicBox(2000000000, 2000000000, 0));
    EXPECT_FALSE(lease.reallocatePicBox(-5, 10, 0));
    EXPECT_EQ(lease.getPicBox()->widthPixels(), 50); // kept its size
}

TEST_F(DibSection, StrideAndChecksBeforeAllocating)
{
    // A row is width times channels, rounded up to a multiple of 4 bytes: 5 x 3 = 15 becomes 16,
    // while 3 x 4 = 12 stays as it is. Among the refusals, 30001 x 1 would take just 120,004
    // bytes, so a side is limited apart from the total; 30000 x 30000 x 4 is 3,600,000,000 bytes,
    // more than a signed 32-bit integer holds.
    struct Case {
        int width, height, channels;
        bool ok;
        int stride;
    } cases[] = {
        {1, 1, 3, true, 4},   {2, 1, 3, true, 8},      {5, 3, 3, true, 16},       {3, 2, 4, true, 12},
        {0, 5, 3, false, 0},  {5, -1, 4, false, 0},   {30001, 1, 4, false, 0},    {30000, 30000, 4, false, 0},
    };
    for (const Case& c : cases) {
        clsDIBSection dib;
        // Cleared before each case, so the error number read below belongs to this create() and
        // not to the case before.
        rt::clearError();
        EXPECT_EQ(dib.create(c.width, c.height, c.channels), c.ok) << c.width << "x" << c.height;
        if (c.ok) {
            EXPECT_EQ(dib.bytesPerScanLine(), c.stride);
            EXPECT_EQ(dib.dib_channels(), c.channels);
            ASSERT_NE(dib.DIBSectionBitsPtr(), nullptr);
            EXPECT_NE(dib.hdc(), nullptr);
        } else {
            EXPECT_EQ(rt::errNumber(), rt::errOverflow);
            EXPECT_EQ(dib.hdc(), nullptr);
            EXPECT_EQ(dib.hDib(), 0);
        }
    }
    // The last case fails on purpose and leaves its error pending.
    rt::clearError();
}

TEST_F(DibSection, LoadsAnyBitmapAsTwentyFourBitsAndPaintsIt)
{
    QTemporaryDir dir;
    // Every pixel is red except the last one of the second row, which is blue. That one pixel
    // tells a flipped or shifted copy from a right one.
    QImage indexed(5, 2, QImage::Format_Indexed8);
    indexed.setColorTable({qRgb(255, 0, 0), qRgb(0, 0, 255)});
    indexed.fill(0);
    indexed.setPixel(4, 1, 1);
    const QString file = dir.filePath("p.bmp");
    ASSERT_TRUE(indexed.save(file, "BMP"));

    clsDIBSection dib;
    ASSERT_TRUE(dib.Load(file));
    EXPECT_EQ(dib.dib_channels(), 3);
    EXPECT_EQ(dib.bytesPerScanLine(), 16);
    // Blue, green, red in memory, top row first.
    const uchar* bits = dib.DIBSectionBitsPtr();
    EXPECT_EQ(bits[0], 0);
    EXPECT_EQ(bits[2], 255);
    // The second row begins at byte 16 and its fifth pixel 4 x 3 = 12 bytes further on, so this is
    // the blue byte of the blue pixel.
    EXPECT_EQ(bits[16 + 12], 255);

    QImage out(8, 8, QImage::Format_RGB32);
    out.fill(Qt::white);
    {
        gdi::Surface dc(&out);
        // With -1 for both sizes the picture is painted at its own 5 x 2 pixels. Its pixel (4, 1)
        // therefore lands at (5, 2), and column 6 stays white.
        EXPECT_TRUE(dib.PaintPicture(&dc, 1, 1, -1, -1));
    }
    EXPECT_EQ(out.pixel(1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(out.pixel(5, 2), qRgb(0, 0, 255));
    EXPECT_EQ(out.pixel(6, 1), qRgb(255, 255, 255));

    // A failed load does not leave the earlier bitmap behind, and cleaning up an empty section,
    // even twice, does no harm.
    EXPECT_FALSE(dib.Load(dir.filePath("missing.bmp")));
    EXPECT_EQ(dib.hdc(), nullptr);
    dib.cleanUp();
    dib.cleanUp();
    EXPECT_EQ(dib.dib_width(), 0);
}

TEST_F(PictureHelpers, ResizeKeepsOrDropsThePicture)
{
    clsPictureBox lease;
    ctlPictureBox* box = lease.getPicBox();
    lease.reallocatePicBox(100, 100, 0xFFFFFF);
    modPictureBox::setPictureBoxPicture(box, solid(10, 10, qRgb(255, 0, 0)));
    // Asking for the size the box already has keeps the picture. A negative size is refused, and a
    // real change of size drops the picture and leaves the white back colour.
    EXPECT_TRUE(modPictureBox::resizePictureBox(box, 100, 100));
    EXPECT_NE(box->picture(), nullptr);
    EXPECT_EQ(box->canvas().pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_FALSE(modPictureBox::resizePictureBox(box, -1, 100));
    EXPECT_TRUE(modPictureBox::resizePictureBox(box, 200, 100));
    EXPECT_EQ(box->picture(), nullptr);
    EXPECT_EQ(box->canvas().pixel(5, 5), qRgb(255, 255, 255));
}

TEST_F(PictureHelpers, AspectRatioPaintingCentresTheFittedPicture)
{
    // 2000 x 1000 mils (200 x 100 pixels) into squares; the small square
    // goes through the reduced intermediate.
    struct Case {
        // The 2:1 picture fills the width and half the height. A side of 1000 mils is 100 pixels,
        // so the picture is 50 rows high and starts at (100 - 50) / 2 = 25, ending at 74. A side
        // of 80 mils is 8 pixels, giving 4 rows from 2 to 5.
        int side;
        int bandTop, bandBottom; // rows of the picture, in pixels
    } cases[] = {{1000, 25, 74}, {80, 2, 5}};
    for (const Case& c : cases) {
        clsPictureBox lease;
        lease.reallocatePicBox(c.side, c.side, 0x000000);
        ctlPictureBox* box = lease.getPicBox();
        modPictureBox::paintMaintainingAspectRatio(box->target(), solid(200, 100, qRgb(0, 255, 0)), 0, 0, c.side,
                                                   c.side);
        const int mid = box->widthPixels() / 2;
        // The samples lie one row outside and one row inside each edge, which leaves out the edge
        // rows themselves.
        EXPECT_EQ(box->canvas().pixel(mid, c.bandTop - 1), qRgb(0, 0, 0)) << c.side;
        EXPECT_EQ(box->canvas().pixel(mid, c.bandTop + 1), qRgb(0, 255, 0)) << c.side;
        EXPECT_EQ(box->canvas().pixel(mid, c.bandBottom - 1), qRgb(0, 255, 0)) << c.side;
        EXPECT_EQ(box->canvas().pixel(mid, c.bandBottom + 1), qRgb(0, 0, 0)) << c.side;
    }
}

// A failure an earlier step left pending (a record read from a database
// server that went away) is not reported as this painting's: the picture is
// painted and no box names the painting.
TEST_F(PictureHelpers, AspectRatioPaintingReportsNoFailureLeftPendingBeforeIt)
{
    clsPictureBox lease;
    lease.reallocatePicBox(1000, 1000, 0x000000);
    ctlPictureBox* box = lease.getPicBox();
    // Emptied first, so that whatever the recorder holds at the end was shown by the steps below.
    modMessageBox::recorder().clear();
    rt::raise(-2147467259, QStringLiteral("server closed the connection unexpectedly"));
    modPictureBox::paintMaintainingAspectRatio(box->target(), solid(200, 100, qRgb(0, 255, 0)), 0, 0, 1000, 1000);
    EXPECT_EQ(box->canvas().pixel(box->widthPixels() / 2, 50), qRgb(0, 255, 0));
    for (const auto& shown : modMessageBox::recorder().shown())
        ADD_FAILURE() << shown.text.toStdString();
}

TEST_F(PictureHelpers, StretchShowsTransparentAreasInTheBackColour)
{
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    img.setPixel(0, 0, qRgb(255, 0, 0));
    clsPictureBox lease;
    lease.reallocatePicBox(80, 80, 0x00FF00);
    ctlPictureBox* box = lease.getPicBox();
    modPictureBox::paintPictureStretched(box, makePicture(img), 40, 40);
    EXPECT_EQ(box->widthPixels(), 8);
    EXPECT_EQ(box->canvas().pixel(0, 0), qRgb(255, 0, 0));
    // Pixel (6, 6) is the green the box was filled with, not the black that a transparent pixel's
    // zero colour bytes would give.
    EXPECT_EQ(box->canvas().pixel(6, 6), qRgb(0, 255, 0));
}

TEST_F(PictureHelpers, ImageControlsFitAndCentre)
{
    // An odd width that no fitting would produce, so that finding it again shows the control was
    // left alone for a null picture.
    ctlImage control;
    control.width = 77;
    PicturePtr none;
    modPictureBox::fitPictureInImageControl(&control, none, 3000, 3000, 150, 150, true);
    ASSERT_TRUE(modPictureBox::isValidPicture(none)); // a blank picture in its place
    EXPECT_DOUBLE_EQ(control.width, 77.0);

    // 100 x 50 pixels at 100 dpi: 1440 x 720 twips.
    PicturePtr pic = solid(100, 50, qRgb(1, 2, 3));
    modPictureBox::fitPictureInImageControl(&control, pic, 3000, 3000, 150, 150, true);
    EXPECT_DOUBLE_EQ(control.width, 1440.0);
    EXPECT_DOUBLE_EQ(control.height, 720.0);
    // Centred in the 3000 twip frame without being enlarged: (3000 - 1440) / 2 = 780 and (3000 -
    // 720) / 2 = 1140.
    EXPECT_DOUBLE_EQ(control.left, 780.0);
    EXPECT_DOUBLE_EQ(control.top, 1140.0);

    // The frame is now exactly as large as the picture, so both offsets come to zero, give or take
    // half a twip of rounding.
    modPictureBox::centerPictureInFrame(pic, modMeasurements::unitTwips, QSizeF(1440, 720), &control);
    EXPECT_NEAR(control.left, 0.0, 0.5);
    EXPECT_NEAR(control.top, 0.0, 0.5);
}
