#pragma once
// What the barcode tests share: a fresh application data folder with the
// symbology tables built and message boxes recorded, an identifier table
// written from the compiled table, and the drawing of a barcode object on a
// white picture at a printer's resolution, decoded by zxing-cpp.
#define ZX_USE_UTF8
#include "barcode/encoders/modBarcode.h"
#include "barcode/identifiers/clsUccAIDB.h"
#include "barcode/object/clsBarcode.h"
#include "core/files/modFilePathsCommon.h"
#include "graphics/clsDrawTarget.h"
#include "platform/gdi/gdiSurface.h"
#include "texts/clsRecordingMessageBox.h"
#include "shell/tests/shellTestSupport.h"

#include <QImage>
#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>
#include <memory>
#include <string>

class BarcodeTest : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        modBarcode::initializeBarcodeTables();
    }

    // The identifier table written from the compiled table, in this test's folder.
    std::shared_ptr<clsUccAIDB> seedTable()
    {
        QDir().mkpath(appData());
        const QString path = appData() + QStringLiteral("/ai.dat");
        if (!QFileInfo(path).isFile()) {
            EXPECT_TRUE(clsUccAIDB::createDatabaseFile(path));
        }
        auto table = std::make_shared<clsUccAIDB>();
        EXPECT_TRUE(table->openFile(path));
        return table;
    }
};

struct Decoded {
    bool drawn = false;
    bool found = false;
    std::string text;
    std::string symbologyIdentifier;
    ZXing::BarcodeFormat format = ZXing::BarcodeFormat::None;
};

// Fits the barcode's box to about `milsPerModule` per module, draws the data
// with a quiet zone at `dpi` and decodes the picture (Code 39 read as Full
// ASCII when asked; Codabar with its start and stop characters).
inline Decoded drawAndDecode(clsBarcode& barcode, const QString& data, double dpi, int32_t milsPerModule = 15,
                             QImage* keep = nullptr, bool code39FullAscii = false)
{
    barcode.setStaticData(data);
    barcode.setLeft(400);
    barcode.setTop(300);
    barcode.setWidth(std::max(1, barcode.getMinimumWidth(data)) * milsPerModule);
    barcode.setHeight(900);
    const double widthMils = barcode.getWidth() + 800.0, heightMils = 1500.0;
    QImage image(static_cast<int>(widthMils * dpi / 1000.0), static_cast<int>(heightMils * dpi / 1000.0),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpi / 0.0254));
    image.setDotsPerMeterY(qRound(dpi / 0.0254));
    image.fill(Qt::white);
    Decoded out;
    {
        clsDrawTarget target(&image);
        target.setScaleMode(clsScaleSurface::smUser);
        target.setScaleLeft(0);
        target.setScaleTop(0);
        target.setScaleWidth(image.width() * 1000.0 / dpi);
        target.setScaleHeight(image.height() * 1000.0 / dpi);
        out.drawn = barcode.renderSymbol(&target, data);
    }
    if (keep)
        *keep = image;
    const QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setEanAddOnSymbol(ZXing::EanAddOnSymbol::Read);
    hints.setTryCode39ExtendedMode(code39FullAscii);
    hints.setReturnCodabarStartEnd(true);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    out.found = result.isValid();
    out.text = result.text();
    out.symbologyIdentifier = result.symbologyIdentifier();
    out.format = result.format();
    return out;
}

// Dark pixels (any channel below 128) inside a rectangle of the picture.
inline int darkIn(const QImage& image, const QRect& area)
{
    int n = 0;
    for (int y = std::max(0, area.top()); y <= std::min(image.height() - 1, area.bottom()); ++y)
        for (int x = std::max(0, area.left()); x <= std::min(image.width() - 1, area.right()); ++x)
            n += qGray(image.pixel(x, y)) < 128;
    return n;
}

// The ghost outline of an object whose page box is (1000, 500)-(1299, 1099),
// its edges moved by (100, 0, 200, -100), on an overlay of 100 dpi (ten mils
// to the pixel) with the design surface's pen, hollow brush and raster
// operation: a rectangle over pixels 110 to 149 across and 50 to 99 down,
// gone when drawn again; an edge moved past the largest number, or no
// overlay, is told once and draws nothing.
template <class Object>
void expectShiftedGhostOutline(Object& object)
{
    QImage image(300, 300, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(100 / 0.0254));
    image.setDotsPerMeterY(qRound(100 / 0.0254));
    image.fill(Qt::white);
    const QImage blank = image.copy();
    {
        gdi::Surface overlay(&image);
        overlay.selectPen({gdi::psSolid, 1, gdi::rgb(0, 0, 0), gdi::capRound});
        overlay.selectBrush({gdi::Brush::Null, 0, 0});
        overlay.setRasterOp(gdi::r2NotXorPen);
        object.showGhostImage(nullptr, &overlay, 100, 0, 200, -100);
        EXPECT_GT(darkIn(image, QRect(110, 50, 1, 50)), 45) << "left edge";
        EXPECT_GT(darkIn(image, QRect(149, 50, 2, 50)), 45) << "right edge";
        EXPECT_GT(darkIn(image, QRect(110, 50, 40, 1)), 35) << "top edge";
        EXPECT_GT(darkIn(image, QRect(110, 99, 40, 2)), 35) << "bottom edge";
        EXPECT_EQ(darkIn(image, QRect(112, 52, 36, 46)), 0) << "the caller's hollow brush";
        EXPECT_EQ(darkIn(image, QRect(0, 0, 300, 49)) + darkIn(image, QRect(0, 0, 109, 300)) +
                      darkIn(image, QRect(152, 0, 148, 300)) + darkIn(image, QRect(0, 102, 300, 198)),
                  0)
            << "nothing outside the outline";
        object.showGhostImage(nullptr, &overlay, 100, 0, 200, -100);
        EXPECT_EQ(image, blank) << "drawn again with the caller's raster operation, the outline is gone";

        modMessageBox::recorder().clear();
        object.showGhostImage(nullptr, &overlay, 0, 0, INT32_MAX, 0);
        EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u) << "an edge shifted past the largest number";
        EXPECT_EQ(image, blank);
    }
    modMessageBox::recorder().clear();
    object.showGhostImage(nullptr, nullptr, 0, 0, 0, 0);
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u) << "no surface to draw on";
}
