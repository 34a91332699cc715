// A design saved as a picture by keys stands for the label: its barcodes
// read back with ZXing as the typed data, as they print.
#define ZX_USE_UTF8
#include "app/tests/designerWindowFixture.h"
#include "app/tests/keyboardDriving.h"
#include "designer/dialogs/frmBarcode2d.h"
#include "designer/files/frmSaveDPI.h"
#include "document/clsCollObj.h"
#include "document/clsLayer.h"
#include "graphics/clsBoundingBox.h"
#include "templates/welcome/frmWelcome.h"
#include "widgets/textinput/jCompositeText.h"

#include <QImage>
#include <ZXing/ReadBarcode.h>

namespace {

class DesignPictureByKeys : public DesignerWindowFixture, protected KeyboardDriving {
protected:
    // The symbol of that format inside the box (mils) of a picture at 300
    // dots an inch, with a quiet margin around it; empty when none reads.
    static QString decode(const QImage& picture, const QRect& mils, ZXing::BarcodeFormat format)
    {
        const QRect dots(mils.x() * 3 / 10 - 30, mils.y() * 3 / 10 - 30, mils.width() * 3 / 10 + 60,
                         mils.height() * 3 / 10 + 60);
        const QImage grey = picture.copy(dots).convertToFormat(QImage::Format_Grayscale8);
        ZXing::DecodeHints hints;
        hints.setFormats(format);
        hints.setTryHarder(true);
        const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                    static_cast<int>(grey.bytesPerLine()));
        const ZXing::Result result = ZXing::ReadBarcode(view, hints);
        return result.isValid() ? QString::fromStdString(result.text()) : QString();
    }
    QRect boxOf(const ObjectPtr& object)
    {
        const auto box = object->getBoundingBox();
        return QRect(box->getX(), box->getY(), box->getWidth(), box->getHeight());
    }
    // The object Add just placed, moved down to that top (the two symbols
    // would lie on each other in the card's middle).
    ObjectPtr placed(frmOUDoc* w, int32_t top)
    {
        ObjectPtr object = w->getCurrentLayer()->getObjects()->getTopMostObject();
        if (object)
            object->move(0, top - object->getBoundingBox()->getY());
        return object;
    }
};

} // namespace

// A 1D barcode (UPC-A, a new barcode's kind) and a Data Matrix with
// typed data, then File > Save As a PNG at 300 dots an inch typed in Save
// Options: the picture holds both symbols as they print, readable, where
// the design view writes each one's data over its bars and modules.
TEST_F(DesignPictureByKeys, TheBarcodesOfADesignSavedAsAPictureReadAsTheirData)
{
    main->show();
    main->resize(1200, 900);
    activate(main);
    bool wizard = false;
    byKeys<frmWelcome>(wizard, [](frmWelcome*) { key(Qt::Key_F, Qt::AltModifier); });
    menu(Qt::Key_F, Qt::Key_N);
    WAIT_FOR_TRUE(wizard);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);

    const auto typeData = [](jCompositeText* text, const QString& data) {
        QWidget* box = text->getRtbBox();
        ASSERT_EQ(QApplication::focusWidget(), box) << focusName();
        key(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, data);
        key(Qt::Key_Tab, Qt::ControlModifier);
        key(Qt::Key_Return);
    };
    activate(main);
    bool linear = false;
    byKeys<frmBarcode>(linear, [&](frmBarcode* d) { typeData(d->jCompositeText1, QStringLiteral("03600029145")); });
    menu(Qt::Key_A, Qt::Key_B);
    WAIT_FOR_TRUE(linear);
    const ObjectPtr upc = placed(w, 100);
    ASSERT_TRUE(upc);

    activate(main);
    bool stacked = false;
    byKeys<frmBarcode2d>(stacked, [&](frmBarcode2d* d) {
        // Data Matrix, the second kind, on the Barcode Type page; then the
        // data on the first page.
        accessKey(d->SSTab1->tabText(1));
        tabTo(d->lstSymbology);
        key(Qt::Key_Down);
        ASSERT_EQ(d->lstSymbology->currentIndex(), 1);
        accessKey(d->SSTab1->tabText(0));
        tabTo(d->jCompositeText1->getRtbBox());
        typeData(d->jCompositeText1, QStringLiteral("LBL-0042/NL"));
    });
    menu(Qt::Key_A, Qt::Key_D);
    WAIT_FOR_TRUE(stacked);
    const ObjectPtr matrix = placed(w, boxOf(upc).bottom() + 150);
    ASSERT_TRUE(matrix && matrix != upc);
    ASSERT_FALSE(boxOf(upc).intersects(boxOf(matrix)));

    const QString png = appData() + QStringLiteral("/label.png");
    bool resolution = false;
    answerFile(png, [&] {
        byKeys<frmSaveDPI>(resolution, [](frmSaveDPI*) {
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("300"));
            key(Qt::Key_Return);
        });
    }, 4);
    activate(main);
    menu(Qt::Key_F, Qt::Key_A);
    WAIT_FOR_TRUE(resolution);
    WAIT_FOR_TRUE(QFile::exists(png));
    const QImage picture(png);
    ASSERT_FALSE(picture.isNull());
    EXPECT_NEAR(picture.dotsPerMeterX() * 0.0254, 300, 1);
    EXPECT_EQ(decode(picture, boxOf(upc), ZXing::BarcodeFormat::UPCA), QStringLiteral("036000291452"));
    EXPECT_EQ(decode(picture, boxOf(matrix), ZXing::BarcodeFormat::DataMatrix), QStringLiteral("LBL-0042/NL"));
}
