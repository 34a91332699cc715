// The barcode dialog's "Barcode Type" tab: what it shows for each
// symbology, what a change of symbology resets and keeps, and how its
// options steer the data box and the rest of the dialog.
#include "barcode/encoders/modBarcode.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/clsBarcodeCode128.h"
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "designer/dialogs/frmBarcode.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "shell/tests/shellTestSupport.h"
#include "widgets/textinput/jCompositeText.h"
#include "widgets/textinput/jRichTextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace modBarcodeAttributes;

class BarcodeSymbologyTab : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        surfaceTest::installServices();
        modBarcode::initializeBarcodeTables();
    }

    // A dialog on a barcode of the symbology.
    std::unique_ptr<frmBarcode> openOn(int32_t code)
    {
        m_object = std::make_unique<clsObject>();
        m_object->setObjectData(infDesignObject::otBarcode, nullptr);
        m_object->reshape(0, 0, 3000, 1000);
        barcodeOf(*m_object).setSymbology(code);
        auto dialog = std::make_unique<frmBarcode>();
        dialog->setOriginalObject(m_object.get());
        return dialog;
    }

    static clsBarcode& barcodeOf(const clsObject& object)
    {
        return dynamic_cast<clsBarcode&>(*object.getObjectData());
    }

    std::unique_ptr<clsObject> m_object;
};

// Picks the symbology's entry as the keyboard does: the list's current
// entry moves to it.
void choose(frmBarcode& d, int32_t code)
{
    for (int i = 0; i < d.lstSymbology->count(); ++i)
        if (d.lstSymbology->item(i)->data(Qt::UserRole).toInt() == code) {
            d.lstSymbology->setCurrentRow(i);
            return;
        }
    FAIL() << "no entry for " << code;
}

QString entries(const QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts.join(QLatin1Char(','));
}

void typeData(frmBarcode& d, const QString& typed)
{
    jRichTextBox* box = d.jCompositeText1->getRtbBox();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, typed);
}

} // namespace

// After a change to each symbology: the check-digit box, which options show,
// whether the data box takes special-character tags and which characters.
TEST_F(BarcodeSymbologyTab, EachSymbologyShowsItsOwnOptions)
{
    enum Option { None = 0, Method = 1, CodeSet = 2, PostFormat = 4, IsbnFormat = 8, Extension = 16, UccNote = 32 };
    struct Case {
        int32_t code;
        bool includeChecked, includeEnabled;
        int options;
        const char* methods;
        bool scTags;
        int32_t charset;
    } const cases[] = {
        {UpcA, true, false, Extension, "", false, 1},
        {Postnet, true, false, None, "", false, 1},
        {Ean13, true, false, Extension, "", false, 1},
        {Isbn, true, false, IsbnFormat | Extension, "", false, 16},
        {Issn, true, false, Extension, "", false, 16},
        {Code39, false, true, Method, "MOD 43,MOD 11,UCC MOD 10,MSI MOD 10,UNISON MOD 10", false, 10},
        {Supplement5, false, false, None, "", false, 1},
        {Supplement2, false, false, None, "", false, 1},
        {Code128, true, false, CodeSet, "", true, 11},
        {Industrial2Of5, true, true, None, "", false, 1},
        {Interleaved2Of5, true, true, None, "", false, 1},
        {Codabar, false, true, Method, "MOD 16,MOD 10", false, 13},
        {Ucc128, true, false, CodeSet | UccNote, "", false, 12},
        {UpcE, true, false, Extension, "", false, 1},
        {Code39FullAscii, false, true, Method, "MOD 43,MOD 11,UCC MOD 10,MSI MOD 10,UNISON MOD 10", true, 11},
        {Code93, true, false, None, "", false, 10},
        {Msi, true, false, None, "", false, 1},
        {Ean8, true, false, Extension, "", false, 1},
        {Code93FullAscii, true, false, None, "", true, 11},
        {AustraliaPost, true, false, PostFormat, "", false, 14},
        {RoyalMail, true, false, None, "", false, 15},
    };
    ASSERT_EQ(std::size(cases), static_cast<size_t>(kSymbologyCount));
    for (const Case& c : cases) {
        SCOPED_TRACE(getBarcodeIdentifier(c.code).toStdString());
        auto d = openOn(c.code == Code128 ? UpcA : Code128);
        choose(*d, c.code);
        EXPECT_EQ(d->lstSymbology->currentItem()->text(), getBarcodeIdentifier(c.code));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Barcode Properties: ") + getBarcodeIdentifier(c.code));
        EXPECT_EQ(d->chkIncludeCheckDigit->isChecked(), c.includeChecked);
        EXPECT_EQ(d->chkIncludeCheckDigit->isEnabled(), c.includeEnabled);
        EXPECT_EQ(!d->cboCheckDigitMethods->isHidden(), (c.options & Method) != 0);
        EXPECT_EQ(!d->lblCheckDigitMethod->isHidden(), (c.options & Method) != 0);
        if (c.options & Method) {
            EXPECT_EQ(entries(d->cboCheckDigitMethods), QString::fromLatin1(c.methods));
            EXPECT_EQ(d->cboCheckDigitMethods->isEnabled(), c.includeChecked);
        }
        EXPECT_EQ(!d->cboCode128CodeSet->isHidden(), (c.options & CodeSet) != 0);
        EXPECT_EQ(!d->lblCode128CodeSet->isHidden(), (c.options & CodeSet) != 0);
        EXPECT_EQ(!d->cboAustraliaPostFormats->isHidden(), (c.options & PostFormat) != 0);
        EXPECT_EQ(!d->cboIsbnFormat->isHidden(), (c.options & IsbnFormat) != 0);
        for (QWidget* w : std::initializer_list<QWidget*>{d->lblExtensionType, d->cboEan13Ext,
                                                          d->chkApplyExtensionFormat, d->txtExtensionFormat,
                                                          d->lblExtensionFormatDescription})
            EXPECT_EQ(!w->isHidden(), (c.options & Extension) != 0) << w->objectName().toStdString();
        EXPECT_EQ(!d->fraNoteOnUcc128Usage->isHidden(), (c.options & UccNote) != 0);
        EXPECT_EQ(d->jCompositeText1->getKvqAllowSCTag(), c.scTags);
        EXPECT_EQ(d->jCompositeText1->getKvqInputCharset(), c.charset);
    }
}

// Picking the shown symbology again changes nothing; another one brings its
// own defaults for its options but keeps the typed data.
TEST_F(BarcodeSymbologyTab, AChangeOfSymbologyResetsItsOptionsAndKeepsTheData)
{
    auto d = openOn(Code128);
    auto* code128 = dynamic_cast<clsBarcodeCode128*>(barcodeOf(d->fetchCurrentObject()).getBarcodeObject());
    ASSERT_NE(code128, nullptr);
    const int32_t defaultCodeSet = code128->getCode128CodeSet();
    d->cboCode128CodeSet->setCurrentIndex(2);
    typeData(*d, QStringLiteral("VISITOR-42"));
    choose(*d, Code128);
    EXPECT_EQ(d->cboCode128CodeSet->currentIndex(), 2) << "the same symbology keeps the choice";

    choose(*d, Code39);
    EXPECT_TRUE(d->cboCode128CodeSet->isHidden());
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Barcode Properties: Code 39"));
    EXPECT_EQ(d->jCompositeText1->readCompositeText(), QStringLiteral("VISITOR-42"));
    choose(*d, Ucc128);
    EXPECT_EQ(d->cboCode128CodeSet->currentIndex(), defaultCodeSet);
    EXPECT_FALSE(d->cboCode128CodeSet->isHidden());
}

// Code set C takes digits only and no special-character tags; B takes
// printable ASCII and the tags again. UCC/EAN 128 never takes the tags.
TEST_F(BarcodeSymbologyTab, TheCodeSetSteersTheDataBox)
{
    auto d = openOn(Code128);
    d->cboCode128CodeSet->setCurrentIndex(3);
    typeData(*d, QStringLiteral("12ab34"));
    EXPECT_EQ(d->jCompositeText1->readCompositeText(), QStringLiteral("1234"));
    EXPECT_FALSE(d->jCompositeText1->getKvqAllowSCTag());
    d->cboCode128CodeSet->setCurrentIndex(2);
    typeData(*d, QStringLiteral("ab 12"));
    EXPECT_EQ(d->jCompositeText1->readCompositeText(), QStringLiteral("ab 12"));
    EXPECT_TRUE(d->jCompositeText1->getKvqAllowSCTag());

    choose(*d, Ucc128);
    d->cboCode128CodeSet->setCurrentIndex(2);
    EXPECT_FALSE(d->jCompositeText1->getKvqAllowSCTag());
}

// The add-on's text format is offered only with an add-on, and its mask
// only while "Text Format" is ticked.
TEST_F(BarcodeSymbologyTab, TheExtensionFormatFollowsTheExtension)
{
    auto d = openOn(Ean13);
    EXPECT_EQ(d->cboEan13Ext->currentIndex(), 0);
    EXPECT_FALSE(d->chkApplyExtensionFormat->isEnabled());
    EXPECT_FALSE(d->txtExtensionFormat->isEnabled());
    d->cboEan13Ext->setCurrentIndex(1);
    EXPECT_TRUE(d->chkApplyExtensionFormat->isEnabled());
    EXPECT_FALSE(d->txtExtensionFormat->isEnabled());
    d->chkApplyExtensionFormat->setChecked(true);
    EXPECT_TRUE(d->txtExtensionFormat->isEnabled());
    EXPECT_TRUE(d->lblExtensionFormatDescription->isEnabled());
    d->cboEan13Ext->setCurrentIndex(0);
    EXPECT_FALSE(d->chkApplyExtensionFormat->isEnabled());
    EXPECT_FALSE(d->txtExtensionFormat->isEnabled());

    // A symbology without add-ons hands back none, whatever the list showed.
    d->cboEan13Ext->setCurrentIndex(2);
    choose(*d, Code39);
    typeData(*d, QStringLiteral("CARD 7"));
    EXPECT_EQ(barcodeOf(d->fetchCurrentObject()).getBarcodeProperties()->getEan13Ext(), 0);
}

// The check-digit preview follows the data, the box and the method.
TEST_F(BarcodeSymbologyTab, TheCheckDigitPreviewFollowsTheTab)
{
    auto d = openOn(Codabar);
    typeData(*d, QStringLiteral("A123456B"));
    EXPECT_EQ(d->lblCheckDigit->text(), QStringLiteral(" ")) << "not included";
    d->chkIncludeCheckDigit->setChecked(true);
    EXPECT_TRUE(d->cboCheckDigitMethods->isEnabled());
    const QString mod16 = d->lblCheckDigit->text();
    EXPECT_NE(mod16.trimmed(), QString());
    d->cboCheckDigitMethods->setCurrentIndex(d->cboCheckDigitMethods->findText(QStringLiteral("MOD 10")));
    const QString mod10 = d->lblCheckDigit->text();
    EXPECT_NE(mod10.trimmed(), QString());
    EXPECT_NE(mod10, mod16);
    const clsBarcode& working = barcodeOf(d->fetchCurrentObject());
    EXPECT_EQ(working.getCheckDigit(QStringLiteral("A123456B")), mod10);
    d->chkIncludeCheckDigit->setChecked(false);
    EXPECT_EQ(d->lblCheckDigit->text(), QStringLiteral(" "));
    EXPECT_FALSE(d->cboCheckDigitMethods->isEnabled());
}
