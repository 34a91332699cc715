// A UPC-A is as wide in inches on the design window at two zooms, in the
// Print Preview at 100% and printed at 300 dpi, and each reads back with
// zxing-cpp: the symbol's modules are whole mils of its box, not whole dots
// of each device.
#define ZX_USE_UTF8
#include "app/tests/designerWindowFixture.h"
#include "app/tests/previewAt100.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "document/clsCollObj.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "print/engine/clsPrintEngine.h"
#include "print/printers/clsPrinterSettings.h"
#include "testsupport/pdfPages.h"
#include "windows/print/frmPreview.h"
#include "windows/print/jPrintPreview.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <ZXing/ReadBarcode.h>

namespace {

constexpr int32_t kLeft = 300, kTop = 300, kWidth = 1690, kHeight = 700;
// 95 modules of 1690 / 95 = 17 mils each.
constexpr double kSymbolInches = 95 * 17 / 1000.0;

// The bars of one row of a picture: the dark runs that lie closer than a
// tenth of an inch to each other (the widest space of the symbol is four
// modules), the group of most runs.
struct Bars {
    int runs = 0;
    double inches = 0;
};

Bars barsOfRow(const QImage& picture, int y, double dpi)
{
    Bars best, group;
    int groupStart = -1, lastEnd = -1;
    for (int x = 0; x <= picture.width(); ++x) {
        const bool dark = x < picture.width() && qGray(picture.pixel(x, y)) < 128;
        const bool starts = dark && (x == 0 || qGray(picture.pixel(x - 1, y)) >= 128);
        if (starts) {
            if (groupStart < 0 || x - lastEnd > dpi / 10) {
                groupStart = x;
                group.runs = 0;
            }
            ++group.runs;
        }
        if (dark)
            lastEnd = x;
        if (groupStart >= 0 && !dark) {
            group.inches = (lastEnd - groupStart + 1) / dpi;
            if (group.runs > best.runs)
                best = group;
        }
    }
    return best;
}

// The symbol's width: the row of the picture with the most bars.
double symbolInches(const QImage& picture, double dpi)
{
    Bars best;
    for (int y = 0; y < picture.height(); y += 2) {
        const Bars row = barsOfRow(picture, y, dpi);
        if (row.runs > best.runs)
            best = row;
    }
    return best.inches;
}

std::string decoded(const QImage& picture)
{
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::UPCA);
    hints.setTryHarder(true);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    const ZXing::Result read = ZXing::ReadBarcode(view, hints);
    return read.isValid() ? read.text() : std::string();
}

class BarcodeWidthOnEveryDevice : public DesignerWindowFixture {};

TEST_F(BarcodeWidthOnEveryDevice, AUpcAIsAsWideOnScreenInPreviewAndInPrint)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed; scripts/setup installs them";
    main->show();
    main->resize(1200, 900);
    clickNew();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    {
        clsBarcode barcode;
        barcode.setSymbology(modBarcodeAttributes::UpcA);
        barcode.getBarcodeProperties()->getHRTextProperties()->setTextStyle(0);
        barcode.setStaticData(QStringLiteral("03600029145"));
        barcode.setLeft(kLeft);
        barcode.setTop(kTop);
        barcode.setWidth(kWidth);
        barcode.setHeight(kHeight);
        auto object = std::make_shared<clsObject>();
        object->setObjectData(infDesignObject::otBarcode, &barcode);
        w->getCurrentLayer()->getObjects()->addObject(object);
    }

    for (const double zoom : {100.0, 221.0}) {
        SCOPED_TRACE(zoom);
        w->setZoom(zoom);
        QApplication::processEvents();
        jDesignSurface* s = w->surface();
        const QImage shown = s->grab().toImage();
        const double dpi = (s->milsToPixels(1000, 0).x() - s->milsToPixels(0, 0).x()) * shown.devicePixelRatio();
        EXPECT_NEAR(symbolInches(shown, dpi), kSymbolInches, 2.0 / dpi);
        EXPECT_EQ(decoded(shown), "036000291452");
    }

    {
        SCOPED_TRACE("Print Preview at 100%");
        const QImage page = previewPageAt100(w);
        ASSERT_FALSE(page.isNull());
        const double dpi = page.dotsPerMeterX() * 0.0254;
        EXPECT_NEAR(symbolInches(page, dpi), kSymbolInches, 2.0 / dpi);
        EXPECT_EQ(decoded(page), "036000291452");
    }

    {
        SCOPED_TRACE("printed at 300 dpi");
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("card.pdf"));
        ASSERT_TRUE(printFirstPageToPdf(w, pdf));
        bool finished = false;
        const std::vector<QImage> pages = pdfPageImages(pdf, dir.path(), true, &finished);
        ASSERT_TRUE(finished);
        ASSERT_FALSE(pages.empty());
        EXPECT_NEAR(symbolInches(pages[0], 300), kSymbolInches, 3.0 / 300);
        EXPECT_EQ(decoded(pages[0]), "036000291452");
    }
}

} // namespace
