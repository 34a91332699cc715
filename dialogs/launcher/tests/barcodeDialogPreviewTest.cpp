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

std::string decode(const QImage& picture)
{
    if (picture.isNull())
        return {};
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    const ZXing::ImageView view(grey.constBits(), grey.width(), grey.height(), ZXing::ImageFormat::Lum,
                                static_cast<int>(grey.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    return result.isValid() ? result.text() : std::string();
}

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
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, QString::fromLatin1(c.typed));
        EXPECT_EQ(decode(dialog.previewImage(300)), c.decoded) << "the preview";
        EXPECT_FALSE(dialog.picPreview->pixmap().isNull());
        dialog.cmdOK->click();
        ASSERT_TRUE(dialog.changedObject());

        // The object as it will print, drawn by itself.
        frmBarcode reopened;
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
    dialog.jCompositeText1->getRtbBox()->insertPlainText(QStringLiteral("12345678901"));
    EXPECT_TRUE(dialog.previewImage(300).isNull());
    EXPECT_TRUE(dialog.picPreview->pixmap().isNull());
}
