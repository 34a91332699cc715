// 2D symbols drawn in one pass (dark runs written straight into a picture,
// or filled as one path where a clip stands in the way) give the pixels of
// every module or bar filled as its own rectangle through the painter: at
// every quarter turn, for modules that fall between device pixels, for
// modules too small to cover a pixel, with a raster op that shows a unit
// drawn twice, and over a busy picture that shows
// any pixel written wrongly or left out, or over the box's back colour
// painted first.
#include "barcode/tests/barcodeTestSupport.h"
#include "barcode/twod/clsBarcode2d.h"
#include "barcode/twod/modSymbol2dDrawing.h"
#include "graphics/clsDrawContext.h"
#include "graphics/clsDrawDevice.h"
#include "graphics/clsDrawTarget.h"
#include "graphics/modColor.h"
#include "platform/gdi/gdiSurface.h"

namespace {

class Symbol2dDrawing : public BarcodeTest {
protected:
    void SetUp() override
    {
        BarcodeTest::SetUp();
        modColor::initializeReservedColors();
    }
};

QImage busyPicture(double dpi)
{
    QImage image(1400, 1000, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, (x + y) % 5 ? qRgb(255, 255, 230) : qRgb(x % 256, 60, 200));
    return image;
}

} // namespace

TEST_F(Symbol2dDrawing, OnePassGivesThePixelsOfOneRectanglePerUnit)
{
    struct Case {
        int32_t codeType; // 0 PDF417 (bars are the units), 1 Data Matrix (modules)
        int32_t moduleMils;
        double dpi;
        int32_t quadrant;
        bool clipped; // a clip over part of the symbol: filled as a path
        // Drawn with the not-xor raster op: each unit must be drawn exactly
        // once, since a second drawing takes it back out.
        bool notXor = false;
        // The box's back colour painted first (the runs then written over it
        // a band's first row copied to its other rows).
        bool background = false;
        // The box's left edge in mils: far right or left of it runs the
        // symbol off the picture's edge.
        int32_t left = 130;
    };
    const Case cases[] = {
        {1, 30, 300, 0, false}, {1, 15, 300, 1, false}, {1, 15, 300, 2, true}, {1, 17, 203, 3, false},
        {0, 10, 300, 0, false}, {0, 7, 203, 1, true},   {0, 15, 300, 2, false}, {0, 11, 300, 3, true},
        // Modules narrower than a pixel: every unit alone, as before.
        {1, 4, 96, 0, false},   {0, 5, 96, 1, false},
        {0, 10, 300, 0, false, true}, {1, 15, 300, 1, false, true},
        {0, 15, 300, 0, false, false, true}, {0, 10, 300, 2, false, false, true},
        {0, 11, 300, 1, false, false, true}, {1, 17, 203, 0, false, false, true},
        {1, 15, 300, 3, false, false, true}, {0, 7, 203, 0, true, false, true},
        {0, 10, 300, 0, false, true, true}, {0, 5, 96, 0, false, false, true},
        {0, 15, 300, 0, false, false, true, 3900}, {0, 15, 300, 0, false, false, true, -700},
        {1, 15, 300, 0, false, false, true, 4400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code type " + std::to_string(c.codeType) + " module " + std::to_string(c.moduleMils) +
                     " dpi " + std::to_string(c.dpi) + " quadrant " + std::to_string(c.quadrant) +
                     (c.clipped ? " clipped" : "") + (c.notXor ? " not-xor" : "") +
                     (c.background ? " background" : "") + " left " + std::to_string(c.left));
        clsBarcode2d barcode;
        barcode.setCodeType(c.codeType);
        ASSERT_TRUE(barcode.encodeSymbol(QStringLiteral("Quillory visitor badge 0042, Hall B")));
        const SymbolModules& symbol = barcode.getEncodedSymbol();
        // The codeword rows under a tall first band, as PDF417's start
        // pattern stands beside its rows.
        const int32_t rowMils = c.codeType == 0 ? 3 * c.moduleMils : c.moduleMils;
        const std::vector<uint8_t> start = {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 1, 0};
        std::vector<modSymbol2dDrawing::Band> bands;
        bands.push_back({40, 40, rowMils * symbol.rows, start.data(), static_cast<int32_t>(start.size())});
        for (int32_t r = 0; r < symbol.rows; ++r)
            bands.push_back({40 + 19 * c.moduleMils, 40 + r * rowMils, rowMils, symbol.row(r), symbol.width});
        modSymbol2dDrawing::Placement placement;
        placement.left = c.left;
        placement.top = 90;
        placement.width = 80 + (19 + symbol.width) * c.moduleMils;
        placement.height = 80 + rowMils * symbol.rows;
        placement.quadrant = c.quadrant;
        placement.moduleWidth = c.moduleMils;
        placement.colour = 0x402010;
        placement.singleModules = c.codeType == 1;
        if (c.background) {
            // The box on the device: turned sideways, its sides swap.
            const bool sideways = c.quadrant % 2 == 1;
            placement.background = true;
            placement.backUnderBands = true;
            placement.backColour = 0x30C0F0;
            placement.backLeft = placement.left;
            placement.backTop = placement.top;
            placement.backRight = placement.left + (sideways ? placement.height : placement.width);
            placement.backBottom = placement.top + (sideways ? placement.width : placement.height);
        }

        auto drawn = [&](bool unitByUnit) {
            QImage image = busyPicture(c.dpi);
            clsDrawTarget target(&image);
            target.setScaleMode(clsScaleSurface::smUser);
            target.setScaleWidth(image.width() * 1000.0 / c.dpi);
            target.setScaleHeight(image.height() * 1000.0 / c.dpi);
            if (c.clipped)
                target.hdc()->selectClipRegion(QRegion(0, 0, 310, image.height()) + QRegion(0, 0, image.width(), 170));
            if (c.notXor)
                target.hdc()->setRasterOp(gdi::r2NotXorPen);
            placement.unitByUnit = unitByUnit;
            EXPECT_TRUE(modSymbol2dDrawing::drawBands(&target, placement, bands));
            return image;
        };
        const QImage ours = drawn(false), reference = drawn(true), untouched = busyPicture(c.dpi);
        int differing = 0, inked = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x) {
                differing += ours.pixel(x, y) != reference.pixel(x, y);
                inked += reference.pixel(x, y) != untouched.pixel(x, y);
            }
        EXPECT_EQ(differing, 0);
        EXPECT_GT(inked, 0) << "the symbol was drawn";
    }
}

// The 2D barcode object's drawing over a busy picture, its back colour and
// modules written straight into the pixels, gives the pixels of the same
// drawing through the painter (a clip over the whole picture stops the
// straight writes): at every quarter turn, for both symbologies, with a
// quiet zone and without, and with no back colour.
TEST_F(Symbol2dDrawing, ObjectDrawnStraightIntoAPictureGivesThePaintersPixels)
{
    struct Case {
        int32_t codeType;
        double angle;
        int32_t quietZone;
        bool transparentBack;
    };
    const Case cases[] = {
        {0, 0, 2, false}, {0, 90, 2, false}, {0, 180, 0, false}, {0, 270, 1, false}, {0, 0, 2, true},
        {1, 0, 2, false}, {1, 90, 0, false}, {1, 180, 2, false}, {1, 270, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("code type " + std::to_string(c.codeType) + " angle " + std::to_string(c.angle) + " quiet zone " +
                     std::to_string(c.quietZone) + (c.transparentBack ? " transparent" : ""));
        auto drawn = [&](bool throughPainter) {
            QImage image = busyPicture(300);
            auto target = std::make_shared<clsDrawTarget>(&image);
            target->setScaleMode(clsScaleSurface::smUser);
            target->setScaleWidth(image.width() * 1000.0 / 300);
            target->setScaleHeight(image.height() * 1000.0 / 300);
            if (throughPainter)
                target->hdc()->selectClipRegion(QRegion(image.rect()));
            clsDrawContext context;
            context.setDrawMode(clsDrawContext::dmLiveData);
            context.getDrawDevice().setDeviceObject(clsDrawDevice::dtPictureBox, target);
            clsBarcode2d barcode;
            barcode.setCodeType(c.codeType);
            barcode.setLeft(310);
            barcode.setTop(270);
            barcode.setAngle(c.angle);
            barcode.setQuietZoneInModules(c.quietZone);
            barcode.setBackColor(c.transparentBack ? static_cast<int32_t>(modColor::reservedColor) : 0x30C0F0);
            barcode.setForeColor(0x402010);
            barcode.setStaticData(QStringLiteral("Quillory visitor badge 0042, Hall B; host a.b@c.d"));
            barcode.draw(context);
            target->hdc()->end();
            return image;
        };
        const QImage ours = drawn(false), painted = drawn(true), untouched = busyPicture(300);
        int differing = 0, backed = 0;
        for (int y = 0; y < ours.height(); ++y)
            for (int x = 0; x < ours.width(); ++x) {
                differing += ours.pixel(x, y) != painted.pixel(x, y);
                backed += painted.pixel(x, y) == qRgb(0xF0, 0xC0, 0x30);
            }
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(backed > 0, !c.transparentBack);
    }
}
