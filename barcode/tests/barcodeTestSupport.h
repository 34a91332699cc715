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
#include "shell/tests/shellTestSupport.h"

#include <QImage>
#include <ZXing/ReadBarcode.h>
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
