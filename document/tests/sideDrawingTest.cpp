/*
 * Checks pixel by pixel how the layers of a design side are drawn: opacity blending, update tiles,
 * backgrounds, the server mark and the snapshot. The fixture makes paintBox the maker of the
 * rectangle kind, so boxes from makeBox really paint; render then draws a scene onto a white
 * QImage, and near compares single pixels. On render's canvas one pixel is 10 page units. Expected
 * colours are 0xBBGGRR, while pictures are filled through qRgb. Makers, fakes and policy live
 * outside the fixture object, so they are set up before drawing and reset afterwards.
 */
#include "document/clsCollDesigns.h"
#include "testsupport/fakeDocumentServices.h"
#include "document/clsDocument.h"
#include "document/modDocumentHooks.h"
#include "document/modDocumentRootClasses.h"
#include "document/modSnapshot.h"
#include "document/tests/testKinds.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/clsUpdateArea.h"
#include "graphics/modColor.h"

#include <QImage>
#include <QPainterPath>
#include <QTemporaryDir>
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsSecurityPolicy.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modAppDataFiles.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// A box that fills itself with its pen colour on the pass's device.
class paintBox : public testBox {
public:
    // Does nothing when the context has no device. testBox::draw merely logs the call, so without
    // this override the pixel checks would find bare canvas.
    void draw(clsDrawContext& context) override
    {
        const auto target = context.getDrawDevice().getDeviceObject();
        if (!target)
            return;
        const double kx = target->widthPixels() / target->scaleWidth();
        const double ky = target->heightPixels() / target->scaleHeight();
        // Taking scaleLeft off first lets a target show just part of the page: x 250 is pixel 25
        // when the left is 0 and pixel 5 when it is 200.
        const auto l = std::lround((box.getX() - target->scaleLeft()) * kx);
        const auto t = std::lround((box.getY() - target->scaleTop()) * ky);
        // The far edge is rounded as an edge, not as a width added to l, so touching boxes meet
        // without gap or overlap. For x 250 and width 500 it is 75, which fills columns 25 to 74.
        const auto r = std::lround((box.getX() + box.getWidth() - target->scaleLeft()) * kx);
        const auto b = std::lround((box.getY() + box.getHeight() - target->scaleTop()) * ky);
        QPainterPath path;
        path.addRect(l, t, r - l, b - t);
        gdi::Brush brush;
        brush.color = static_cast<gdi::ColorRef>(pen);
        target->hdc()->fillPath(path, brush);
    }
};

// Red is the low byte, the reverse of qRgb's order, so these values must not be passed to QImage
// as they are.
constexpr int32_t kRed = 0x0000FF;
constexpr int32_t kGreen = 0x00FF00;
constexpr int32_t kBlue = 0xFF0000;
constexpr int32_t kYellow = 0x00FFFF;

class SideDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        modColor::initializeReservedColors();
        testfakes::installDocumentFakes();
        modDocumentRootClasses::registerClasses();
        modDocumentClasses::registerClasses();
        // Has to precede the first makeBox call, which asks for the rectangle kind and depends on
        // this maker to get a paintBox.
        modObjectKinds::registerMaker(infDesignObject::otRectangle,
                                      [] { return DesignObjectPtr(std::make_shared<paintBox>()); });
        document = std::make_shared<clsDocument>();
        document->getPageSettings()->setDocumentDimensions(1000, 600);
        designs = clsCollDesigns::ofDocument(*document);
        ASSERT_TRUE(designs);
    }
    void TearDown() override
    {
        // The registration outlives the fixture object, so the maker is taken out again and the
        // fakes are installed anew for the next test.
        modObjectKinds::registerMaker(infDesignObject::otRectangle, nullptr);
        modSnapshot::setDesignDrawing(false);
        testfakes::installDocumentFakes();
    }

    // Boxes made here span the full page height, so their colour varies with x alone: x 0 and
    // width 500 cover columns 0 to 49.
    static void addBox(clsLayer& layer, int32_t x, int32_t width, int32_t color)
    {
        ObjectPtr box = makeBox(x, 0, width, 600);
        box->setProperty(infDesignObject::pidPenColor, color);
        layer.getObjects()->addObject(box);
    }

    // The front: blue background, an opaque red layer at the back and a
    // half-translucent green layer in front of it.
    void buildFront(clsCollLayers& front)
    {
        // On the canvas this gives four bands: red in columns 0 to 24, green over red in 25 to 49,
        // green over blue in 50 to 74 and plain blue in 75 to 99.
        front.setApplyBackgroundColor(true);
        front.setBackgroundColor(kBlue);
        addBox(*front.getLayerItem(1), 0, 500, kRed);
        auto green = std::make_shared<clsLayer>();
        green->setOpacity(50);
        addBox(*green, 250, 500, kGreen);
        front.addLayer(green);
    }

    // Draws onto a canvas of 10 mils a pixel, white to start with.
    QImage render(const std::function<void(clsDrawContext&)>& draw, int width = 100, int height = 60)
    {
        QImage canvas(width, height, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        {
            // The target draws through a pointer to canvas, so this block lets go of target and
            // context before canvas is returned.
            auto target = std::make_shared<clsDrawTarget>(&canvas);
            target->setScaleMode(clsScaleSurface::smUser);
            target->setScaleLeft(0);
            target->setScaleTop(0);
            target->setScaleWidth(width * 10.0);
            target->setScaleHeight(height * 10.0);
            clsDrawContext context;
            context.setDocument(document);
            context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
            context.getDesignContext().setDrawBackground(true);
            draw(context);
        }
        return canvas;
    }

    // Runs with the security policy of the company opened on a fresh
    // application data folder, where the drawing finds it.
    static void withCompanyPolicy(const std::function<void(clsSecurityPolicy&)>& run)
    {
        QTemporaryDir appData;
        const QByteArray saved = qgetenv("QUILLORY_APPDATA");
        // Must be set before the next two calls, so that the data folder is prepared and the
        // application started inside the temporary directory.
        qputenv("QUILLORY_APPDATA", appData.path().toUtf8());
        ASSERT_TRUE(modAppDataFiles::prepareApplicationDataFolder());
        ASSERT_TRUE(modApp::initApp());
        const auto global = modApp::getPrdGlobal();
        const auto policy = global ? global->getSecurityPolicy() : nullptr;
        // EXPECT does not leave the function, so with no policy the test fails and run is skipped,
        // but terminateApp and the restoring of the variable still happen.
        EXPECT_TRUE(policy);
        if (policy)
            run(*policy);
        modApp::terminateApp(false);
        qputenv("QUILLORY_APPDATA", saved);
    }

    std::shared_ptr<clsDocument> document;
    std::shared_ptr<clsCollDesigns> designs;
};

// Each channel within 2 of the expected 0xBBGGRR colour.
::testing::AssertionResult near(const QImage& image, int x, int y, int32_t expected)
{
    const QColor c(image.pixel(x, y));
    const int r = expected & 0xFF, g = (expected >> 8) & 0xFF, b = (expected >> 16) & 0xFF;
    // The tolerance absorbs the rounding of a 50 percent blend, where 127.5 may come out as 127 or
    // 128.
    if (std::abs(c.red() - r) <= 2 && std::abs(c.green() - g) <= 2 && std::abs(c.blue() - b) <= 2)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is " << c.red() << "," << c.green()
                                         << "," << c.blue() << ", expected " << r << "," << g << "," << b;
}

// Half of the green plus half of what lies behind: over red, 0.5 * 255 is about 128 in both the
// red and the green channel, with no blue.
constexpr int32_t kGreenOverRed = 0x007F80;
constexpr int32_t kGreenOverBlue = 0x807F00;

} // namespace

TEST_F(SideDrawing, TwoSidedDesignRendersToPngWithATranslucentLayer)
{
    const DesignPtr design = designs->getCurrentDesign();
    design->setDoubleSided(true);
    buildFront(*design->getFrontLayers());
    addBox(*design->getBackLayers()->getLayerItem(1), 100, 300, kYellow);
    EXPECT_TRUE(document->isTranslucent());

    QTemporaryDir dir;
    const QImage front = render([&](clsDrawContext& c) { EXPECT_TRUE(document->translucentDraw(c, nullptr)); });
    ASSERT_TRUE(front.save(dir.filePath(QStringLiteral("front.png")), "PNG"));
    // isTranslucent follows the selected side. The back has just an opaque layer, so it turns
    // false, yet translucentDraw must still draw that side and return true.
    design->setDesignSide(DesignSide::back);
    EXPECT_FALSE(document->isTranslucent());
    const QImage back = render([&](clsDrawContext& c) { EXPECT_TRUE(document->translucentDraw(c, nullptr)); });
    ASSERT_TRUE(back.save(dir.filePath(QStringLiteral("back.png")), "PNG"));

    const QImage f(dir.filePath(QStringLiteral("front.png")));
    EXPECT_TRUE(near(f, 10, 30, kRed));
    EXPECT_TRUE(near(f, 40, 30, kGreenOverRed));
    EXPECT_TRUE(near(f, 60, 30, kGreenOverBlue));
    EXPECT_TRUE(near(f, 90, 30, kBlue));
    EXPECT_TRUE(near(f, 99, 59, kBlue));
    const QImage b(dir.filePath(QStringLiteral("back.png")));
    // Yellow spans x 100 to 400, thus columns 10 to 39. Column 40 is bare canvas, as the back was
    // given no background colour.
    EXPECT_TRUE(near(b, 5, 30, 0xFFFFFF));
    EXPECT_TRUE(near(b, 20, 30, kYellow));
    EXPECT_TRUE(near(b, 39, 59, kYellow));
    EXPECT_TRUE(near(b, 40, 30, 0xFFFFFF));

    // Plain drawing paints the translucent layer as if it were opaque.
    design->setDesignSide(DesignSide::front);
    const QImage plain = render([&](clsDrawContext& c) { document->draw(c); });
    EXPECT_TRUE(near(plain, 40, 30, kGreen));
}

TEST_F(SideDrawing, BlendsCoverEveryPixelOfEachTileAndNothingElse)
{
    clsCollLayers side;
    auto veil = std::make_shared<clsLayer>();
    veil->setOpacity(50);
    ObjectPtr box = makeBox(0, 0, 1000, 600);
    box->setProperty(infDesignObject::pidPenColor, kGreen);
    veil->getObjects()->addObject(box);
    side.addLayer(veil);

    clsUpdateArea area;
    // In pixels the tiles are columns 20 to 49 by rows 10 to 39, and columns 70 to 79 by rows 0 to
    // 59. The box fills the page, so the tiles alone limit the result.
    for (const clsBoundingBox& tile : {clsBoundingBox(200, 100, 300, 300), clsBoundingBox(700, 0, 100, 600)}) {
        auto t = std::make_shared<clsBoundingBox>(tile);
        area.addTile(t);
    }
    const QImage image = render([&](clsDrawContext& c) { EXPECT_TRUE(side.translucentDraw(c, &area)); });
    constexpr int32_t kGreenOverWhite = 0x80FF80;
    struct Case {
        int x, y;
        int32_t color;
    };
    // The first tile is probed at its four corners and one pixel beyond each edge, which catches a
    // blend that is a single pixel too wide or too narrow.
    const Case cases[] = {
        {20, 10, kGreenOverWhite}, {49, 39, kGreenOverWhite}, {49, 10, kGreenOverWhite}, {20, 39, kGreenOverWhite},
        {19, 20, 0xFFFFFF},        {50, 20, 0xFFFFFF},        {30, 9, 0xFFFFFF},         {30, 40, 0xFFFFFF},
        {70, 0, kGreenOverWhite},  {79, 59, kGreenOverWhite}, {60, 30, 0xFFFFFF},        {80, 30, 0xFFFFFF},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(near(image, c.x, c.y, c.color));

    // A hidden translucent layer neither makes the side translucent nor draws.
    veil->setVisible(false);
    EXPECT_FALSE(side.isTranslucent());
    veil->setVisible(true);
    // The layer is visible again, so opacity 0 alone has to keep the box off the canvas.
    veil->setOpacity(0);
    const QImage none = render([&](clsDrawContext& c) { EXPECT_TRUE(side.translucentDraw(c, nullptr)); });
    EXPECT_TRUE(near(none, 50, 30, 0xFFFFFF));
}

TEST_F(SideDrawing, LargeTargetsAreBlendedInPiecesWithoutSeams)
{
    clsCollLayers side;
    side.getLayerItem(1)->setOpacity(50);
    ObjectPtr box = makeBox(0, 0, 12000, 600);
    box->setProperty(infDesignObject::pidPenColor, kRed);
    side.getLayerItem(1)->getObjects()->addObject(box);
    const QImage image =
        render([&](clsDrawContext& c) { EXPECT_TRUE(side.translucentDraw(c, nullptr)); }, 1200, 60);
    // Probes both sides of multiples of 512, where pieces may meet, and the outer edges. A pixel
    // blended twice would have green and blue near 64 instead of 128, and a skipped one would be
    // white.
    for (int x : {0, 511, 512, 1023, 1024, 1199})
        for (int y : {0, 59})
            EXPECT_TRUE(near(image, x, y, 0x8080FF)) << x;
}

TEST_F(SideDrawing, BackgroundAndPanelRules)
{
    clsCollLayers side;
    side.setApplyBackgroundColor(true);
    side.setBackgroundColor(kBlue);
    // Makes the side translucent without painting anything, since the layer holds no objects.
    side.getLayerItem(1)->setOpacity(50);
    auto image = std::make_shared<QImage>(2, 1, QImage::Format_RGB32);
    image->setPixel(0, 0, qRgb(255, 255, 0));
    image->setPixel(1, 0, qRgb(0, 0, 0));
    // The image is stretched to the page from the side's offsets.
    side.setBackgroundImage(image);
    side.setApplyBackgroundImage(true);
    // Moves the background by 20 pixels: the stretched image starts at column 20, turns from
    // yellow to black at 20 + 50 = 70 and runs past the canvas edge. Column 10 stays white,
    // without even the blue.
    side.move(200, 0);
    const QImage moved = render([&](clsDrawContext& c) { side.translucentDraw(c, nullptr); });
    EXPECT_TRUE(near(moved, 10, 30, 0xFFFFFF));
    EXPECT_TRUE(near(moved, 25, 30, 0x00FFFF));
    EXPECT_TRUE(near(moved, 95, 30, 0x000000));

    // No background on the second panel, nor with the flag off.
    const QImage panel2 = render([&](clsDrawContext& c) {
        c.getDrawAttributes().setPrintPanel(2);
        side.draw(c);
    });
    EXPECT_TRUE(near(panel2, 50, 30, 0xFFFFFF));
    const QImage noFlag = render([&](clsDrawContext& c) {
        c.getDesignContext().setDrawBackground(false);
        side.translucentDraw(c, nullptr);
    });
    EXPECT_TRUE(near(noFlag, 50, 30, 0xFFFFFF));
}

TEST_F(SideDrawing, ServerMarkIsBlendedWithItsOpacity)
{
    withCompanyPolicy([&](clsSecurityPolicy& policy) {
        auto mark = std::make_shared<QImage>(1, 1, QImage::Format_RGB32);
        mark->fill(qRgb(0, 0, 0));
        policy.setOverlayServerMark(true);
        policy.setServerMark(mark);
        policy.setServerMarkOpacity(50);
        clsCollLayers side;
        // The side has no objects and no translucent layer, so the mark alone decides the answer.
        EXPECT_TRUE(side.isTranslucent());
        const QImage half = render([&](clsDrawContext& c) { side.translucentDraw(c, nullptr); });
        EXPECT_TRUE(near(half, 50, 30, 0x808080));
        // At 100 the mark counts as opaque: isTranslucent is false, but translucentDraw still has
        // to paint it.
        policy.setServerMarkOpacity(100);
        EXPECT_FALSE(side.isTranslucent());
        const QImage full = render([&](clsDrawContext& c) { side.translucentDraw(c, nullptr); });
        EXPECT_TRUE(near(full, 50, 30, 0x000000));
    });
}

// The mark's background is left out as its mask says: the colour found on
// the picture's border, or the one picked, within the tolerance; the
// design's own background shows there, and the mark's drawing stays.
TEST_F(SideDrawing, ServerMarkLeavesOutItsBackgroundAsItsMaskSays)
{
    constexpr int32_t kOffWhite = 0xFAFAFA;
    withCompanyPolicy([&](clsSecurityPolicy& policy) {
        // An off-white picture with a black square in its middle.
        auto mark = std::make_shared<QImage>(6, 6, QImage::Format_RGB32);
        mark->fill(qRgb(250, 250, 250));
        for (int y = 2; y < 4; ++y)
            for (int x = 2; x < 4; ++x)
                mark->setPixel(x, y, qRgb(0, 0, 0));
        policy.setOverlayServerMark(true);
        policy.setServerMark(mark);
        policy.setServerMarkOpacity(100);
        struct Case {
            const char* name;
            bool apply;
            int32_t option;
            int32_t colour;
            int32_t tolerance;
            int32_t background;  // where the mark has its background
        } cases[] = {
            {"no mask", false, clsMaskProperties::kAutoDetect, 0, 0, kOffWhite},
            {"colour found on the picture", true, clsMaskProperties::kAutoDetect, 0, 0, kBlue},
            {"white picked, no tolerance", true, clsMaskProperties::kFixed, 0xFFFFFF, 0, kOffWhite},
            {"white picked, within the tolerance", true, clsMaskProperties::kFixed, 0xFFFFFF, 5, kBlue},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The mask is changed in place on the policy, which all cases share, so each case sets
            // all four values and inherits nothing from the one before.
            const auto mask = policy.getServerMarkMaskProperties();
            mask->setApplyMaskColor(c.apply);
            mask->setMaskColorOption(c.option);
            mask->setMaskColor(c.colour);
            mask->setMaskTolerance(c.tolerance);
            clsCollLayers side;
            side.setApplyBackgroundColor(true);
            side.setBackgroundColor(kBlue);
            const QImage drawn = render([&](clsDrawContext& ctx) { side.translucentDraw(ctx, nullptr); });
            // Pixel (5, 5) lies in the mark's border: off-white when kept, the side's blue when
            // masked out. With white picked, the distance 255 - 250 = 5 is outside tolerance 0 but
            // within tolerance 5.
            EXPECT_TRUE(near(drawn, 5, 5, c.background));
            EXPECT_TRUE(near(drawn, 50, 30, 0x000000));
        }
    });
}

TEST_F(SideDrawing, SnapshotShowsTheFrontOnWhiteAndLeavesTheSideAsItWas)
{
    ASSERT_TRUE(modSnapshot::isDesignDrawingRegistered());
    const CollLayersPtr front = designs->getCurrentDesign()->getFrontLayers();
    addBox(*front->getLayerItem(1), 0, 400, kRed);
    // The flag stays off while the colour is set, so the last two checks can tell whether the
    // snapshot put both values back.
    front->setBackgroundColor(0x123456);

    const auto snapshot = modSnapshot::getSnapshotFromDocument(*document);
    ASSERT_TRUE(snapshot);
    // 1000 by 600 units become 250 by 150 pixels, a quarter pixel per unit, so the red box of
    // width 400 ends at column 100.
    EXPECT_EQ(snapshot->size(), QSize(250, 150));
    EXPECT_TRUE(near(*snapshot, 50, 75, kRed));
    EXPECT_TRUE(near(*snapshot, 200, 75, 0xFFFFFF));
    EXPECT_FALSE(front->getApplyBackgroundColor());
    EXPECT_EQ(front->getBackgroundColor(), 0x123456);
}
