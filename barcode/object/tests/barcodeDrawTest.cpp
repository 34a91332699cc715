// The barcode object drawn through a draw context: the box fitted to the
// data, print panel 2 in black with the colour kept, a transparent back
// colour, a refusal told when it reaches the printer, and the direct
// writes into a picture giving the painter's pixels.
#include "barcode/encoders/modBarcodeText.h"
#include "barcode/modBarcodeRegistration.h"
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/clsBarcodeUcc128.h"
#include "barcode/symbologies/clsHRTextProperties.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "barcode/tests/barcodeTestSupport.h"
#include "graphics/clsDrawContext.h"
#include "graphics/modColor.h"

#include <QPrinter>
#include <QTemporaryDir>

using namespace modBarcodeAttributes;

namespace {

class BarcodeDraw : public BarcodeTest {
protected:
    void SetUp() override
    {
        BarcodeTest::SetUp();
        modBarcodeRegistration::registerClasses();
        modColor::initializeReservedColors();
    }
};

struct Canvas {
    QImage image{1200, 600, QImage::Format_RGB32};
    std::shared_ptr<clsDrawTarget> target;
    clsDrawContext context;

    Canvas()
    {
        image.setDotsPerMeterX(qRound(300 / 0.0254));
        image.setDotsPerMeterY(qRound(300 / 0.0254));
        image.fill(Qt::white);
        target = std::make_shared<clsDrawTarget>(&image);
        target->setScaleMode(clsScaleSurface::smUser);
        target->setScaleWidth(4000);
        target->setScaleHeight(2000);
        clsDrawDevice device;
        device.setDeviceObject(clsDrawDevice::dtPictureBox, target);
        context.setDrawDevice(&device);
        context.setDrawMode(clsDrawContext::dmLiveData);
    }
    int countPixels(QRgb colour) const
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == colour;
        return n;
    }
};

} // namespace

TEST_F(BarcodeDraw, PrintPanelTwoDrawsBlackAndKeepsTheColour)
{
    clsBarcode b;
    b.setSymbology(Ean13);
    b.setStaticData(QStringLiteral("400638133393"));
    b.setLeft(200);
    b.setTop(200);
    b.setWidth(10);
    b.getBarcodeProperties()->setForeColor(0x0000FF); // red
    Canvas canvas;
    canvas.context.getDrawAttributes().setPrintPanel(2);
    b.draw(canvas.context);
    EXPECT_GE(b.getWidth(), 105) << "the box was fitted to the symbol";
    EXPECT_EQ(b.getBarcodeProperties()->getForeColor(), 0x0000FF);
    EXPECT_GT(canvas.countPixels(qRgb(0, 0, 0)), 0);
    EXPECT_EQ(canvas.countPixels(qRgb(255, 0, 0)), 0);
}

TEST_F(BarcodeDraw, ATransparentBackColourLeavesTheCanvas)
{
    clsBarcode b;
    b.setSymbology(Code128);
    b.setStaticData(QStringLiteral("ABC"));
    b.setLeft(200);
    b.setTop(200);
    b.setWidth(2000);
    b.getBarcodeProperties()->setBackColor(static_cast<int32_t>(modColor::reservedColor));
    Canvas canvas;
    canvas.image.fill(qRgb(0, 255, 0));
    b.draw(canvas.context);
    EXPECT_GT(canvas.countPixels(qRgb(0, 255, 0)), 0.9 * 1200 * 600 * 0.5) << "no background painted";
    EXPECT_GT(canvas.countPixels(qRgb(0, 0, 0)), 0);

    clsBarcode empty;
    empty.setSymbology(Code128);
    empty.setStaticData(QString());
    Canvas untouched;
    empty.draw(untouched.context);
    EXPECT_EQ(untouched.countPixels(qRgb(255, 255, 255)), 1200 * 600) << "empty data draws nothing";
}

TEST_F(BarcodeDraw, ARefusalIsToldOnThePrinter)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("out.pdf")));
    auto target = std::make_shared<clsDrawTarget>(&printer);
    target->setScaleMode(clsScaleSurface::smUser);
    target->setScaleWidth(printer.width() * 1000.0 / printer.resolution());
    target->setScaleHeight(printer.height() * 1000.0 / printer.resolution());
    clsDrawContext context;
    clsDrawDevice device;
    device.setDeviceObject(clsDrawDevice::dtPrinter, target);
    context.setDrawDevice(&device);
    context.setDrawMode(clsDrawContext::dmLiveData);

    clsBarcode b;
    b.setSymbology(UpcE);
    b.setStaticData(QStringLiteral("01234567890"));
    modMessageBox::recorder().clear();
    b.draw(context);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown().front().text.startsWith(QStringLiteral("The data 01234567890 cannot be written as UPC-E")));
}

// A drawing whose device allows it writes the back colour, bars and text
// straight into the picture (one pass for the box, copied text blocks);
// the same drawing through the painter alone (a clip over the whole picture
// turns the direct writes off) must give the same pixels, for every kind
// of bar stream, text band, colour and turn.
TEST_F(BarcodeDraw, DirectWritesGiveThePaintersPixels)
{
    struct Case {
        int32_t symbology;
        const char* data;
        int32_t placement; // 1 text below, 0 above, -1 text hidden
        int32_t back, fore;
        int32_t extension = 0;
        double angle = 0.0;
        int32_t style = 1;
        int32_t left = 300, top = 250, width = 2600, height = 1000;
        double reduction = 0.0;
        bool busyUnder = true; // a pattern under the box shows pixels left unpainted
    };
    const int32_t white = 0xFFFFFF, black = 0, yellow = 0x00FFFF, navy = 0x800000;
    const Case cases[] = {
        {Code128, "ID-000123", 1, white, black},
        {Code128, "X", 0, yellow, navy},
        {Code128, "Quillory Visitor 2024-06-01", -1, white, black},
        {Code128, "12345678901234567890", 1, navy, yellow},
        {Ucc128, "(01)09506000134352(17)250101(10)ABC123", 1, white, black},
        {Ucc128, "(00)106141410000000019", 0, yellow, black},
        {Ean13, "400638133393", 1, white, black},
        {Ean13, "590123412345", 0, yellow, navy, 0, 0.0, 0},
        {Ean13, "97803064061512", 1, white, black, 1},
        {Ean13, "978030640615", 0, white, black, 2, 0.0, 1, 300, 250, 3200},
        {UpcA, "03600029145", 1, white, black},
        {UpcE, "0425261", 1, yellow, black},
        {Ean8, "9638507", 1, white, black},
        {Isbn, "978030640615", 1, white, black},
        {Code39, "QUILLORY 42", 1, white, black},
        {Interleaved2Of5, "00012345678905", 0, white, navy},
        {Postnet, "12345", 1, white, black},
        {Code128, "ID-000123", 1, white, black, 0, 90.0},
        {Ean13, "400638133393", 1, yellow, black, 0, 180.0},
        // Boxes reaching past the picture's edges.
        {Code128, "EDGE", 1, white, black, 0, 0.0, 1, -400, -200},
        {Ean13, "400638133393", 1, white, black, 0, 0.0, 1, 2000, 1300},
        // Bars overhanging a box too narrow for them (the spaces outside the
        // box take the back colour on a picture, so the canvas is plain);
        // reduced bars.
        {Code128, "Quillory Visitor 2024-06-01", 1, white, black, 0, 0.0, 1, 300, 250, 150, 1000, 0.0, false},
        {Code128, "ID-000123", 1, white, black, 0, 0.0, 1, 300, 250, 2600, 1000, 3.0},
        // Kerned and touching capitals, parentheses reaching out of the band.
        {Code128, "AVATAR LTD. Wavy (fjord)", 1, white, black},
        {Code128, "Ty.Yo/WA", 0, yellow, navy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.data) + " symbology " + std::to_string(c.symbology) + " angle " +
                     std::to_string(c.angle));
        auto drawn = [&](bool throughPainter) {
            clsBarcode b;
            b.setSymbology(c.symbology);
            if (auto* ucc = dynamic_cast<clsBarcodeUcc128*>(b.getBarcodeObject()))
                ucc->setAITable(seedTable());
            b.setStaticData(QString::fromLatin1(c.data));
            b.setLeft(c.left);
            b.setTop(c.top);
            b.setWidth(c.width);
            b.setHeight(c.height);
            clsBarcodeProperties* p = b.getBarcodeProperties();
            p->setBackColor(c.back);
            p->setForeColor(c.fore);
            p->setEan13Ext(c.extension);
            p->setAngle(c.angle);
            p->setBarReduction(c.reduction);
            p->getHRTextProperties()->setFontName(QStringLiteral("Arial"));
            p->getHRTextProperties()->setTextDisplayed(c.placement >= 0);
            p->getHRTextProperties()->setTextPlacement(std::max(0, c.placement));
            p->getHRTextProperties()->setTextStyle(c.style);
            Canvas canvas;
            for (int y = 0; y < canvas.image.height() && c.busyUnder; y += 7)
                for (int x = 0; x < canvas.image.width(); ++x)
                    canvas.image.setPixel(x, y, qRgb(x % 256, 40, 200));
            // The painter's own text layout too, not the one built from
            // the characters' shapes.
            if (throughPainter) {
                canvas.target->hdc()->selectClipRegion(QRegion(canvas.image.rect()));
                modBarcodeText::setShortcuts(false);
            }
            b.draw(canvas.context);
            // Twice: the second drawing takes the kept text blocks.
            b.draw(canvas.context);
            modBarcodeText::setShortcuts(true);
            return canvas.image;
        };
        const QImage direct = drawn(false), painted = drawn(true);
        ASSERT_EQ(direct.size(), painted.size());
        int differing = 0;
        for (int y = 0; y < direct.height(); ++y)
            for (int x = 0; x < direct.width(); ++x)
                differing += direct.pixel(x, y) != painted.pixel(x, y);
        EXPECT_EQ(differing, 0);
    }
}

TEST_F(BarcodeDraw, ThumbnailWritesTheDataAsTextAtTheDevicesPosition)
{
    const struct {
        int32_t symbology;
        const char* data;
        bool written;
    } cases[] = {
        {Code39, "<<Badge>> 42", true}, // the text, tags included
        {Postnet, "", true}, // no text: its refined data, 00000
        {Code39, "", false}, // no text and nothing refined: nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        clsBarcode b;
        b.setSymbology(c.symbology);
        b.setStaticData(QString::fromLatin1(c.data));
        const QString before = b.writeObject();
        Canvas canvas;
        canvas.target->setCurrentX(2000);
        canvas.target->setCurrentY(1000);
        b.drawThumbnailPicture(canvas.context);
        // 4000 x 2000 mils on 1200 x 600 pixels: the text starts at (600, 300).
        EXPECT_EQ(darkIn(canvas.image, QRect(0, 0, 598, 600)), 0) << "nothing left of the position";
        EXPECT_EQ(darkIn(canvas.image, QRect(0, 0, 1200, 298)), 0) << "nothing above it";
        if (c.written)
            EXPECT_GT(darkIn(canvas.image, QRect(600, 300, 300, 60)), 30) << "the text right of the position";
        else
            EXPECT_EQ(darkIn(canvas.image, canvas.image.rect()), 0);
        EXPECT_EQ(b.writeObject(), before) << "no symbol drawn, no box fitted";
        clsDrawContext noDevice;
        b.drawThumbnailPicture(noDevice); // nothing to draw on: nothing happens
    }
}

TEST_F(BarcodeDraw, TheGhostOutlineAndTheRegionsAreThePageBox)
{
    clsBarcode b;
    b.setLeft(1000);
    b.setTop(500);
    b.setWidth(600);
    b.setHeight(300);
    b.getBarcodeProperties()->setAngle(90); // a quarter turn shows the stored box as 300 wide, 600 high
    const QString before = b.writeObject();
    EXPECT_TRUE(b.getWin32Region().containsPixel(1100, 1000)) << "in the page box";
    EXPECT_FALSE(b.getWin32Region().containsPixel(1400, 600)) << "in the stored box, outside the page box";
    QImage image(300, 300, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(100 / 0.0254));
    image.setDotsPerMeterY(qRound(100 / 0.0254));
    {
        clsDrawTarget target(&image);
        EXPECT_TRUE(b.getWin32RegionInPixels(&target).containsPixel(110, 100));
        EXPECT_FALSE(b.getWin32RegionInPixels(&target).containsPixel(140, 60));
        EXPECT_TRUE(b.getWin32RegionInPixels(nullptr).isEmpty());
    }
    expectShiftedGhostOutline(b);
    EXPECT_EQ(b.writeObject(), before) << "the outline changes nothing of the barcode";
}

// A barcode bound to a field shows in the design view where it will print:
// kinds that carry the tag's letters draw the tag, digits-only kinds draw
// the tag as they read it (zeros), or their own sample when that reads as
// nothing; no token box is written over a bound barcode.
TEST_F(BarcodeDraw, ABoundBarcodeShowsASymbolInTheDesignView)
{
    const struct {
        Symbology kind;
        ZXing::BarcodeFormat format;
        std::string text;
    } cases[] = {
        {UpcA, ZXing::BarcodeFormat::UPCA, "000000000000"},
        {Ean13, ZXing::BarcodeFormat::EAN13, "0000000000000"},
        {Ean8, ZXing::BarcodeFormat::EAN8, "00000000"},
        {Code128, ZXing::BarcodeFormat::Code128, "<<ID>>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(getBarcodeIdentifier(c.kind).toStdString());
        clsBarcode b;
        b.setSymbology(c.kind);
        b.setStaticData(QStringLiteral("<<ID>>"));
        b.setLeft(400);
        b.setTop(300);
        b.setWidth(10);
        b.setHeight(900);
        Canvas canvas;
        canvas.context.setDrawMode(clsDrawContext::dmDesign);
        b.draw(canvas.context);
        const QImage grey = canvas.image.convertToFormat(QImage::Format_Grayscale8);
        ZXing::DecodeHints hints;
        hints.setFormats(c.format);
        hints.setTryHarder(true);
        const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                    static_cast<int>(grey.bytesPerLine()));
        const ZXing::Result read = ZXing::ReadBarcode(view, hints);
        EXPECT_TRUE(read.isValid());
        EXPECT_EQ(read.text(), c.text);
        EXPECT_EQ(b.getStaticData(), QStringLiteral("<<ID>>")) << "the design keeps its field";
    }
}
