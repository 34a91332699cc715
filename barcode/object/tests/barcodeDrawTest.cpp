// The barcode object drawn through a draw context: the box fitted to the
// data, print panel 2 in black with the colour kept, a transparent back
// colour, and a refusal told when it reaches the printer.
#include "barcode/modBarcodeRegistration.h"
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
