/*
 * Checks how modPictureBox rotates, flips, crops and highlights pictures, using small ones drawn
 * by the PictureTest fixture. The fixture sets the screen to 100 dpi, so a pixel is 10 mils and a
 * 20 x 10 picture measures 200 x 100 mils. Rotations and flips are compared through corners(),
 * which boils a picture down to four letters; crops also compare sizes, and the highlight test
 * reads single pixels.
 */
#include "graphics/clsPictureBox.h"
#include "graphics/modPictureBox.h"
#include "picturesTestSupport.h"

using PictureTransform = PictureTest;

namespace {

// The colours at the centres of the four quadrants, clockwise from the top
// left, as letters: R red, G green, B blue, Y yellow, W white.
QString corners(const PicturePtr& p)
{
    const QImage& img = p->image();
    const int w = img.width();
    const int h = img.height();
    auto letter = [](QRgb c) {
        // The mask drops the alpha byte, so a colour matches whatever its opacity.
        switch (c & 0xFFFFFF) {
        case 0xFF0000: return 'R';
        case 0x00FF00: return 'G';
        case 0x0000FF: return 'B';
        case 0xFFFF00: return 'Y';
        case 0xFFFFFF: return 'W';
        default: return '?';
        }
    };
    QString s;
    // For 20 x 10 pixels the samples are (5,2), (15,2), (15,7) and (5,7); an unturned quadrants()
    // picture reads RGYB.
    s += letter(img.pixel(w / 4, h / 4));
    s += letter(img.pixel(3 * w / 4, h / 4));
    s += letter(img.pixel(3 * w / 4, 3 * h / 4));
    s += letter(img.pixel(w / 4, 3 * h / 4));
    return s;
}

} // namespace

TEST_F(PictureTransform, RotationsTurnByQuartersAndNeverBlank)
{
    const PicturePtr pic = quadrants(20, 10); // RG over BY
    // Angles go to the nearest quarter turn, 45 counting as 90 and 315 as 360, and positive ones
    // turn counterclockwise: RGYB becomes GYBR at 90. Whole turns drop out, so -450 equals -90.
    struct Case {
        double angle;
        const char* expected; // "" for the picture itself
        int width, height;
    } cases[] = {
        {0, "", 20, 10},      {44, "", 20, 10},       {45, "GYBR", 10, 20},  {90, "GYBR", 10, 20},
        {180, "YBRG", 20, 10}, {270, "BRGY", 10, 20}, {315, "", 20, 10},     {360, "", 20, 10},
        {-90, "BRGY", 10, 20}, {-180, "YBRG", 20, 10}, {-270, "GYBR", 10, 20}, {-450, "BRGY", 10, 20},
    };
    for (const Case& c : cases) {
        const PicturePtr out = modPictureBox::getRotatedImage(pic, c.angle, 0xFFFFFF);
        ASSERT_TRUE(modPictureBox::isValidPicture(out)) << c.angle;
        if (!*c.expected) {
            EXPECT_EQ(out, pic) << c.angle;
            continue;
        }
        EXPECT_EQ(out->widthPixels(), c.width) << c.angle;
        EXPECT_EQ(out->heightPixels(), c.height) << c.angle;
        EXPECT_EQ(corners(out), QString::fromLatin1(c.expected)) << c.angle;
    }
    EXPECT_EQ(modPictureBox::getRotatedImage(nullptr, 90, 0xFFFFFF), nullptr);
}

TEST_F(PictureTransform, FlipsMirrorAndUnknownTypesGiveNothing)
{
    const PicturePtr pic = quadrants(20, 10);
    // Type 1 swaps left and right (RGYB to GRBY), 2 swaps top and bottom, 3 does both, which
    // equals a half turn.
    struct Case {
        int type;
        const char* expected;
    } cases[] = {{1, "GRBY"}, {2, "BYGR"}, {3, "YBRG"}};
    for (const Case& c : cases)
        EXPECT_EQ(corners(modPictureBox::getFlippedImage(pic, c.type)), QString::fromLatin1(c.expected)) << c.type;
    EXPECT_EQ(modPictureBox::getFlippedImage(pic, 0), pic);
    EXPECT_EQ(modPictureBox::getFlippedImage(pic, 4), nullptr);
}

TEST_F(PictureTransform, CropBoundsAndCroppedPictures)
{
    const PicturePtr pic = quadrants(20, 10); // 200 x 100 mils
    const auto bounds = modPictureBox::getPictureBounds(pic);
    EXPECT_EQ(bounds->getWidth(), 200);
    EXPECT_EQ(bounds->getHeight(), 100);
    EXPECT_EQ(modPictureBox::getPictureBounds(nullptr)->getWidth(), 1);

    auto crop = std::make_shared<clsBoundingBox>();
    // Crop rectangles are in mils: this one covers pixels 10 to 19 across and 0 to 4 down.
    crop->setBounds(100, 0, 100, 50); // the green quarter
    const PicturePtr cut = modPictureBox::getCroppedImage(crop, pic);
    ASSERT_TRUE(modPictureBox::isValidPicture(cut));
    EXPECT_EQ(cut->widthPixels(), 10);
    EXPECT_EQ(cut->heightPixels(), 5);
    EXPECT_EQ(corners(cut), QStringLiteral("GGGG"));

    // Sticks out on the left, right and bottom; the result must end within 200 x 100 mils.
    crop->setBounds(-50, 50, 1000, 1000);
    const auto inside = modPictureBox::getCropBoundsInPicture(crop, pic);
    EXPECT_GE(inside->getX(), 0);
    EXPECT_LE(inside->getX() + inside->getWidth(), 200);
    EXPECT_LE(inside->getY() + inside->getHeight(), 100);

    EXPECT_EQ(modPictureBox::getCroppedImage(nullptr, pic), nullptr);
    // SetUp cleared the recorder, so this counts the messages of the whole test.
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
}

TEST_F(PictureTransform, CropHighlightDarkensOutsideTheRectangle)
{
    const PicturePtr pic = solid(20, 10, qRgb(200, 200, 200));
    // Mils 0 to 100 are pixels 0 to 9: pixel 5 keeps its 200, pixel 15 falls to about half.
    const PicturePtr out = modPictureBox::getCropHighlightImage(pic, 0, 0, 100, 100);
    ASSERT_TRUE(modPictureBox::isValidPicture(out));
    EXPECT_EQ(out->image().pixel(5, 5), qRgb(200, 200, 200));
    EXPECT_NEAR(qRed(out->image().pixel(15, 5)), 100, 2);
    const PicturePtr whole = modPictureBox::getCropHighlightImage(pic, 0, 0, 200, 100);
    EXPECT_EQ(whole->image().pixel(19, 9), qRgb(200, 200, 200));
}
