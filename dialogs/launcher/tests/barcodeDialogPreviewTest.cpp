// The barcode dialog's preview and the barcode it writes, read back by a
// decoder: both carry the typed data in the chosen symbology.
#define ZX_USE_UTF8
#include "barcode/encoders/modBarcode.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "designer/dialogs/frmBarcode.h"
#include "widgets/textinput/jCompositeText.h"
#include "widgets/textinput/jRichTextBox.h"
#include "graphics/clsDrawTarget.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "shell/tests/shellTestSupport.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

namespace {

// A null picture and an unreadable symbol both give an empty string, so comparing with a non-empty
// expected text fails in either case.
std::string decode(const QImage& picture)
{
    if (picture.isNull())
        return {};
    // The view below only points into these pixels, so this image has to live until the decoder is
    // done. Its one byte per pixel is what the Lum format expects.
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    // QImage pads each row to a multiple of four bytes, so the row length is passed as well: a
    // picture 301 pixels wide has rows of 304 bytes, and without it each row would be read three
    // bytes too early relative to the one before.
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? result.text() : std::string();
}

// Finds the row by the code stored with each entry, so the order of the list does not matter. A
// code without an entry leaves the current row as it was.
void chooseSymbology(frmBarcode& dialog, int32_t code)
{
    for (int i = 0; i < dialog.lstSymbology->count(); ++i)
        if (dialog.lstSymbology->item(i)->data(Qt::UserRole).toInt() == code)
            dialog.lstSymbology->setCurrentRow(i);
}

class BarcodeDialogPreview : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        surfaceTest::installServices();
        modBarcode::initializeBarcodeTables();
    }
};

} // namespace

TEST_F(BarcodeDialogPreview, ThePreviewAndTheWrittenBarcodeDecodeToTheTypedData)
{
    using namespace modBarcodeAttributes;
    struct Case {
        int32_t symbology;
        const char* typed;
        // Differs from the typed text where the symbology adds a check digit. For 03600029145 the
        // digits in odd places sum to 14, times 3 is 42, plus 16 for the others is 58, so 2
        // completes it to 60.
        const char* decoded;
    } const cases[] = {
        {Code128, "VISITOR-42", "VISITOR-42"},
        {Code39, "CARD 7", "CARD 7"},
        {UpcA, "03600029145", "036000291452"},
        {Ean13, "400638133393", "4006381333931"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        clsObject object;
        object.setObjectData(infDesignObject::otBarcode, nullptr);
        object.reshape(0, 0, 3000, 1000);
        frmBarcode dialog;
        dialog.setOriginalObject(&object);
        chooseSymbology(dialog, c.symbology);
        jRichTextBox* box = dialog.jCompositeText1->getRtbBox();
        // What the new object already holds is cleared first, then the text arrives as key
        // presses, passing through the box's own key handling as a user's typing would.
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(decode(dialog.previewImage(300)), c.decoded) << "the preview";
        EXPECT_FALSE(dialog.picPreview->pixmap().isNull());
        dialog.cmdOK->click();
        ASSERT_TRUE(dialog.changedObject());

        // The object as it will print, drawn by itself.
        frmBarcode reopened;
        // A second dialog reads the object afresh, so these checks depend on what OK wrote and not
        // on what the first dialog still holds.
        reopened.setOriginalObject(&object);
        EXPECT_EQ(reopened.jCompositeText1->readCompositeText(), QString::fromLatin1(c.typed));
        EXPECT_EQ(decode(reopened.previewImage(300)), c.decoded) << "the written barcode";
    }
}

// Data the symbology cannot carry draws no preview: a UPC-A number whose
// zeros cannot be suppressed has no UPC-E form.
TEST_F(BarcodeDialogPreview, DataTheSymbologyRefusesShowsNoSymbol)
{
    clsObject object;
    object.setObjectData(infDesignObject::otBarcode, nullptr);
    frmBarcode dialog;
    dialog.setOriginalObject(&object);
    chooseSymbology(dialog, modBarcodeAttributes::UpcE);
    dialog.jCompositeText1->getRtbBox()->selectAll();
    // After the leading 1 come 23456 and 78901, neither with the run of zeros that UPC-E leaves
    // out.
    dialog.jCompositeText1->getRtbBox()->insertPlainText(QStringLiteral("12345678901"));
    EXPECT_TRUE(dialog.previewImage(300).isNull());
    // Checked apart from the rendered image, as the label could still show a picture of earlier
    // data.
    EXPECT_TRUE(dialog.picPreview->pixmap().isNull());
}

// The picture shown fills its box as far as the symbol's shape allows and
// looks as the symbol drawn large and scaled down to it does (as dark, the
// ink in the same place), for a symbol wider, narrower and about as wide
// as the box.
TEST_F(BarcodeDialogPreview, TheShownPictureIsTheSymbolScaledToItsBox)
{
    // The mean grey level, from 0 for black to 255 for white, and the smallest rectangle around
    // all dark pixels.
    struct Look {
        double mean = 0;
        QRect ink;
    };
    const auto lookOf = [](const QImage& picture) {
        const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
        Look look;
        // At up to 255 per pixel a 32-bit sum could overflow from about 8.4 million pixels on.
        qint64 sum = 0;
        for (int y = 0; y < grey.height(); ++y)
            for (int x = 0; x < grey.width(); ++x) {
                const int level = grey.constScanLine(y)[x];
                sum += level;
                // Uniting with an empty rectangle yields the other one, so the first dark pixel
                // starts the box. Dark pixels at (3, 2) and (10, 7) give left 3, top 2, right 10,
                // bottom 7.
                if (level < 128)
                    look.ink |= QRect(x, y, 1, 1);
            }
        look.mean = double(sum) / (grey.width() * grey.height());
        return look;
    };
    for (const QSize mils : {QSize(2500, 900), QSize(9000, 1000), QSize(700, 1200)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(mils.width()).arg(mils.height()).toStdString());
        clsObject object;
        object.setObjectData(infDesignObject::otBarcode, nullptr);
        object.reshape(0, 0, mils.width(), mils.height());
        frmBarcode dialog;
        dialog.setOriginalObject(&object);
        const QImage shown = dialog.picPreview->pixmap().toImage();
        const QSize box = dialog.picPreview->minimumSize();
        // Has to come before lookOf, which would divide by a pixel count of zero for a null
        // picture.
        ASSERT_FALSE(shown.isNull());
        EXPECT_LE(shown.width(), box.width());
        EXPECT_LE(shown.height(), box.height());
        // One side reaching the box is enough, with two pixels of slack: in a box of 400 by 200, a
        // 9 : 1 symbol would be about 400 by 44 and pass by its width alone.
        EXPECT_TRUE(shown.width() >= box.width() - 2 || shown.height() >= box.height() - 2)
            << shown.width() << " x " << shown.height();
        const Look ours = lookOf(shown);
        // Scaled to exactly the shown size, so that the ink edges of both pictures are in the same
        // coordinates and can be compared directly.
        const Look large =
            lookOf(dialog.previewImage(600).scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        EXPECT_NEAR(ours.mean, large.mean, 8.0);
        ASSERT_FALSE(ours.ink.isEmpty());
        for (const auto& [a, b] : {std::pair{ours.ink.left(), large.ink.left()}, {ours.ink.right(), large.ink.right()},
                                   {ours.ink.top(), large.ink.top()}, {ours.ink.bottom(), large.ink.bottom()}})
            EXPECT_NEAR(a, b, 4); // the bars are whole pixels at either resolution
    }
}
