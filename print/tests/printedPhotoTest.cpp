// A photo much larger than its place on the card (a camera's) goes to the
// PDF scaled to the pixels it covers at the print's resolution, once for
// the job and the next ones, and reads back (poppler) as the same picture;
// a picture not that much larger goes in at its own pixels.
#include "objects/images/clsImage.h"
#include "print/engine/clsPrintEngine.h"
#include "print/tests/printTestSupport.h"
#include "testsupport/pdfPages.h"
#include "texts/clsRecordingMessageBox.h"

#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

using namespace printTest;

namespace {

// A card with the picture kept in proportion in a box of 1500 x 1000 mils
// (450 x 300 pixels at 300 dpi) at (125, 125), printed into `pdf`; with a
// shape beside it, which sends the job through Qt's PDF writer.
std::shared_ptr<clsDocument> photoCard(const PicturePtr& photo, const QString& pdf, int copies, bool withShape = false)
{
    auto document = makeDocument({3375, 2125, 1, 1, 3375, 2125}, kRed);
    const auto layer =
        clsCollDesigns::ofDocument(*document)->getCurrentDesign()->getLayers(DesignSide::front)->getLayerItem(1);
    layer->getObjects()->clearAllObjects();
    clsImage image;
    image.setOriginalImage(photo);
    image.setMaintainAspect(true);
    image.reshape(125, 125, 1500, 1000);
    auto object = std::make_shared<clsObject>();
    object->setObjectData(infDesignObject::otImage, &image);
    layer->getObjects()->addObject(object);
    if (withShape) {
        ObjectPtr shape = filledBox(2500, 1500, 500, 300, kBlue);
        layer->getObjects()->addObject(shape);
    }
    printToPdf(*document, pdf)->setPrintQuality(300);
    optionsOf(*document)->setCopies(copies);
    return document;
}

// Four quadrants of their own colour, each with a fine pattern of lighter
// and darker pixels a reduction averages out.
QImage quadrants(int width, int height)
{
    const QRgb colours[4] = {qRgb(200, 40, 40), qRgb(40, 170, 60), qRgb(40, 60, 200), qRgb(220, 200, 40)};
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const QRgb c = colours[(y * 2 / height) * 2 + x * 2 / width];
            const int d = ((x + y) % 2) ? 30 : -30;
            image.setPixel(x, y, qRgb(qBound(0, qRed(c) + d, 255), qBound(0, qGreen(c) + d, 255),
                                      qBound(0, qBlue(c) + d, 255)));
        }
    return image;
}

// The pictures pdfimages lists: "page:width x height:object" each.
QStringList picturesOf(const QString& pdf)
{
    QStringList out;
    for (const QStringList& f : pdfImageRows(pdf))
        if (f[2] == QLatin1String("image"))
            out << f[0] + u':' + f[3] + u'x' + f[4] + u':' + f[10];
    return out;
}

// The mean colour of the 9 x 9 pixels around (x, y).
QColor meanAround(const QImage& image, int x, int y)
{
    int r = 0, g = 0, b = 0;
    for (int dy = -4; dy <= 4; ++dy)
        for (int dx = -4; dx <= 4; ++dx) {
            const QRgb c = image.pixel(x + dx, y + dy);
            r += qRed(c), g += qGreen(c), b += qBlue(c);
        }
    return QColor(r / 81, g / 81, b / 81);
}

class PrintedPhoto : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!havePoppler() || QStandardPaths::findExecutable(QStringLiteral("pdfimages")).isEmpty())
            GTEST_SKIP() << "poppler-utils (pdfinfo, pdftoppm, pdfimages) are not installed; scripts/setup installs them";
        modMessageBox::recorder().clear();
    }
    void TearDown() override
    {
        for (const auto& shown : modMessageBox::recorder().shown())
            ADD_FAILURE() << shown.text.toStdString();
        modMessageBox::recorder().clear();
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(PrintedPhoto, ACameraSizedPhotoGoesInAtThePrintsResolutionOnceAndReadsBackAsThePhoto)
{
    const QImage photo = quadrants(2400, 1600);
    const PicturePtr picture = makePicture(photo, 300, 300);
    const QString pdf = dir.filePath(QStringLiteral("card.pdf"));
    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(photoCard(picture, pdf, 2), 1, 99, PrintSide::front, false, 300, false, false));
    const QStringList pictures = picturesOf(pdf);
    ASSERT_EQ(pictures.size(), 2) << pictures.join(u' ').toStdString();
    // Both cards draw the one picture, at the box's 450 x 300 pixels.
    EXPECT_EQ(pictures[0].section(u':', 0, 1).toStdString(), "1:450x300");
    EXPECT_EQ(pictures[1].section(u':', 0, 1).toStdString(), "2:450x300");
    EXPECT_EQ(pictures[0].section(u':', 2), pictures[1].section(u':', 2));

    // Read back at 300 dpi, the box is the photo scaled to it: each
    // quadrant's colour (the fine pattern averaged) where it is.
    bool finished = false;
    const std::vector<QImage> pages = pdfPageImages(pdf, dir.path(), false, &finished);
    ASSERT_TRUE(finished);
    ASSERT_EQ(pages.size(), 2u);
    const QImage page = pages[0].convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(page.size(), QSize(1013, 638));
    const QImage expected = photo.scaled(450, 300, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    for (int y = 20; y < 300; y += 40)
        for (int x = 20; x < 450; x += 40) {
            SCOPED_TRACE(testing::Message() << "at " << x << ", " << y << " of the box");
            const QColor want = meanAround(expected, x, y), got = meanAround(page, 38 + x, 38 + y);
            EXPECT_LE(std::abs(want.red() - got.red()) + std::abs(want.green() - got.green())
                          + std::abs(want.blue() - got.blue()),
                      24);
        }

    // The next job of the same photo draws the copy made for the first.
    const QImage copy = picture->printCopy().image;
    const QString again = dir.filePath(QStringLiteral("again.pdf"));
    ASSERT_TRUE(engine.printPages(photoCard(picture, again, 1), 1, 1, PrintSide::front, false, 300, false, false));
    EXPECT_EQ(picturesOf(again).join(u' ').section(u':', 0, 1).toStdString(), "1:450x300");
    EXPECT_EQ(picture->printCopy().image.cacheKey(), copy.cacheKey());
}

TEST_F(PrintedPhoto, APictureNotMuchLargerThanItsBoxGoesInAtItsOwnPixels)
{
    const struct {
        QSize pixels;
        const char* listed;
    } cases[] = {{{600, 400}, "1:600x400"}, {{450, 300}, "1:450x300"}, {{300, 200}, "1:300x200"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.listed);
        const QString pdf = dir.filePath(QStringLiteral("card%1.pdf").arg(c.pixels.width()));
        clsPrintEngine engine;
        ASSERT_TRUE(engine.printPages(photoCard(makePicture(quadrants(c.pixels.width(), c.pixels.height()), 300, 300),
                                                pdf, 1),
                                      1, 1, PrintSide::front, false, 300, false, false));
        EXPECT_EQ(picturesOf(pdf).join(u' ').section(u':', 0, 1).toStdString(), c.listed);
    }
}

TEST_F(PrintedPhoto, ThroughQtsWriterTooACameraSizedPhotoGoesInAtThePrintsResolution)
{
    const QString pdf = dir.filePath(QStringLiteral("shape.pdf"));
    auto document = photoCard(makePicture(quadrants(2400, 1600), 300, 300), pdf, 1, true);
    clsPrintEngine engine;
    ASSERT_TRUE(engine.printPages(document, 1, 1, PrintSide::front, false, 300, false, false));
    EXPECT_FALSE(settingsOf(*document)->getPrinterObject()->wrotePlainPages());
    EXPECT_EQ(picturesOf(pdf).join(u' ').section(u':', 0, 1).toStdString(), "1:450x300");
}
