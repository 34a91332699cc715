// The barcode dialog's "Barcode Type" tab: what it shows for each
// symbology (its options and its note), what a change of symbology resets
// and keeps, and how its options steer the data box and the rest of the
// dialog; and the bar ratios and width option the bar tab offers per
// symbology.
#include "barcode/encoders/modBarcode.h"
#include "barcode/object/clsBarcode.h"
#include "barcode/symbologies/clsBarcodeCode128.h"
#include "barcode/symbologies/clsBarcodeProperties.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "designer/dialogs/frmBarcode.h"
#include "designer/surface/tests/surfaceTestSupport.h"
#include "shell/tests/shellTestSupport.h"
#include "testsupport/fakeTextsServices.h"
#include "texts/languageSeedRows.h"
#include "texts/modL10.h"
#include "texts/modLanguageDatabase.h"
#include "widgets/controls/jDimensions.h"
#include "widgets/controls/jFontName.h"
#include "widgets/controls/jFontSize.h"
#include "widgets/controls/jMeasuringUnit.h"
#include "widgets/controls/jTextbox.h"
#include "widgets/textinput/jCompositeText.h"
#include "widgets/textinput/jRichTextBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QApplication>
#include <QListWidget>
#include <QTabWidget>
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
        // The ID-card program's notes unless a test takes them away.
        modBarcode::fillSymbologyNotes();
    }
    void TearDown() override
    {
        modBarcode::clearSymbologyNotes();
        modL10::releaseLanguageDatabase();
        modL10::clearStrings();
        testfakes::installTextsFakes();
        FreshAppData::TearDown();
    }

    // A dialog on a barcode of the symbology (with that bar ratio).
    std::unique_ptr<frmBarcode> openOn(int32_t code, double ratio = 3.0)
    {
        m_object = std::make_unique<clsObject>();
        m_object->setObjectData(infDesignObject::otBarcode, nullptr);
        m_object->reshape(0, 0, 3000, 1000);
        barcodeOf(*m_object).setSymbology(code);
        barcodeOf(*m_object).getBarcodeProperties()->setBarRatio(ratio);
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

// The translation of an English text in the language database's rows
// (language 0 the English text itself).
QString seedText(const QString& english, int32_t language)
{
    for (const auto& row : languageSeed::kRows)
        if (QString::fromUtf16(row.texts[0]) == english)
            return QString::fromUtf16(row.texts[language]);
    return QString();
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
        const char* note; // how the symbology's note begins
    } const cases[] = {
        {UpcA, true, false, Extension, "", false, 1, "Note: The UPC-A (Universal Product Code) is a 12 digit"},
        {Postnet, true, false, None, "", false, 1, "Note: The POSTNET (Postal Numeric Encoding Technique)"},
        {Ean13, true, false, Extension, "", false, 1, "Note: The European Article Numbering system, EAN,"},
        {Isbn, true, false, IsbnFormat | Extension, "", false, 16, "Note: Also known as Bookland EAN ,"},
        {Issn, true, false, Extension, "", false, 16, "Note: ISSN (International Standard Serial Number)"},
        {Code39, false, true, Method, "MOD 43,MOD 11,UCC MOD 10,MSI MOD 10,UNISON MOD 10", false, 10,
         "Note: Code 39 (also called Code USD-3 or Code 3/9)"},
        {Supplement5, false, false, None, "", false, 1, "Note: Also known as UPC Extension 5."},
        {Supplement2, false, false, None, "", false, 1, "Note: Also known as UPC Extension 2."},
        {Code128, true, false, CodeSet, "", true, 11, "Note: Code 128 is a very high-density"},
        {Industrial2Of5, true, true, None, "", false, 1, "Note: Standard 2 of 5 is a low-density"},
        {Interleaved2Of5, true, true, None, "", false, 1, "Note: Interleaved 2 of 5 (Also known as ITF)"},
        {Codabar, false, true, Method, "MOD 16,MOD 10", false, 13, "Note: Also known as Ames Code, USD-4, NW-7/2."},
        {Ucc128, true, false, CodeSet | UccNote, "", false, 12, "Note: EAN-128 / UCC-128 is the same as Code 128"},
        {UpcE, true, false, Extension, "", false, 1, "Note: UPC-E is a compacted form of UPC-A"},
        {Code39FullAscii, false, true, Method, "MOD 43,MOD 11,UCC MOD 10,MSI MOD 10,UNISON MOD 10", true, 11,
         "Note: Also known as Code 3 of 9 Extended."},
        {Code93, true, false, None, "", false, 10, "Note: Code 93 (also called USS-93) is a slight variation"},
        {Msi, true, false, None, "", false, 1, "Note: MSI (Modified Plessy Code)"},
        {Ean8, true, false, Extension, "", false, 1, "Note: EAN-8 (also known as JAN-8)"},
        {Code93FullAscii, true, false, None, "", true, 11, "Note: Code 93 Full ASCII (also called USS-93)"},
        {AustraliaPost, true, false, PostFormat, "", false, 14,
         "Note: This barcode is also known as Australia Post 4-State"},
        {RoyalMail, true, false, None, "", false, 15, "Note: This barcode is also known as RM4SCC"},
    };
    ASSERT_EQ(std::size(cases), static_cast<size_t>(kSymbologyCount));
    for (const Case& c : cases) {
        SCOPED_TRACE(getBarcodeIdentifier(c.code).toStdString());
        auto d = openOn(c.code == Code128 ? UpcA : Code128);
        choose(*d, c.code);
        EXPECT_EQ(d->lstSymbology->currentItem()->text(), getBarcodeIdentifier(c.code));
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Barcode Properties: ") + getBarcodeIdentifier(c.code));
        EXPECT_TRUE(d->lblSymbologyInfo->text().startsWith(QString::fromUtf8(c.note)))
            << d->lblSymbologyInfo->text().toStdString();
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

// After a change to each symbology the "Readable Text" tab shows that
// symbology's defaults, each control enabled only where it applies: the
// state (checked or chosen entry) and whether it may be changed.
TEST_F(BarcodeSymbologyTab, EachSymbologyShowsItsReadableTextDefaults)
{
    struct Shown {
        int value;
        bool enabled;
    };
    struct Case {
        int32_t code;
        Shown showCheckDigit, startStop, style, placement, alignment;
        bool formatEnabled;
    } const cases[] = {
        // style 0 Standard, 1 Extended; placement 0 Top, 1 Bottom;
        // alignment 0 Left, 1 Center, 2 Right, 3 Justified.
        {UpcA, {1, false}, {0, false}, {1, true}, {1, true}, {1, false}, false},
        {Postnet, {1, false}, {0, false}, {0, false}, {1, false}, {3, true}, true},
        {Ean13, {1, false}, {0, false}, {1, true}, {1, true}, {1, false}, false},
        {Isbn, {1, false}, {0, false}, {1, true}, {1, true}, {0, true}, false},
        {Issn, {1, false}, {0, false}, {1, true}, {1, true}, {0, true}, false},
        {Code39, {1, false}, {1, true}, {0, false}, {1, true}, {1, true}, true},
        {Supplement5, {0, false}, {0, false}, {0, false}, {0, true}, {0, true}, true},
        {Supplement2, {0, false}, {0, false}, {0, false}, {0, true}, {0, true}, true},
        {Code128, {0, false}, {0, false}, {0, false}, {1, true}, {1, true}, true},
        {Industrial2Of5, {1, true}, {0, false}, {0, false}, {1, true}, {1, true}, true},
        {Interleaved2Of5, {1, true}, {0, false}, {0, false}, {1, true}, {1, true}, true},
        {Codabar, {1, false}, {1, true}, {0, false}, {1, true}, {1, true}, true},
        {Ucc128, {0, false}, {0, false}, {0, false}, {1, true}, {1, true}, true},
        {UpcE, {1, false}, {0, false}, {1, true}, {1, true}, {1, false}, false},
        {Code39FullAscii, {1, false}, {1, true}, {0, false}, {1, true}, {1, true}, true},
        {Code93, {1, true}, {1, true}, {0, false}, {1, true}, {1, true}, true},
        {Msi, {1, true}, {0, false}, {0, false}, {1, true}, {1, true}, true},
        {Ean8, {1, false}, {0, false}, {1, true}, {1, true}, {1, false}, false},
        {Code93FullAscii, {1, true}, {1, true}, {0, false}, {1, true}, {1, true}, true},
        {AustraliaPost, {1, true}, {0, false}, {0, false}, {1, false}, {1, true}, true},
        {RoyalMail, {1, true}, {1, true}, {0, false}, {1, false}, {1, true}, true},
    };
    ASSERT_EQ(std::size(cases), static_cast<size_t>(kSymbologyCount));
    const auto expectShown = [](QWidget* control, int value, const Shown& shown) {
        EXPECT_EQ(value, shown.value) << control->objectName().toStdString();
        EXPECT_EQ(control->isEnabled(), shown.enabled) << control->objectName().toStdString();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(getBarcodeIdentifier(c.code).toStdString());
        auto d = openOn(c.code == Code128 ? UpcA : Code128);
        choose(*d, c.code);
        EXPECT_TRUE(d->chkShowText->isChecked());
        expectShown(d->chkShowCheckdigit, d->chkShowCheckdigit->isChecked(), c.showCheckDigit);
        expectShown(d->chkShowStopBit, d->chkShowStopBit->isChecked(), c.startStop);
        expectShown(d->ImageComboStyle, d->ImageComboStyle->currentIndex(), c.style);
        expectShown(d->cboPlacement, d->cboPlacement->currentIndex(), c.placement);
        expectShown(d->cboAlignment, d->cboAlignment->currentIndex(), c.alignment);
        EXPECT_FALSE(d->chkApplyTextFormat->isChecked());
        EXPECT_EQ(d->chkApplyTextFormat->isEnabled(), c.formatEnabled);
        EXPECT_FALSE(d->txtTextFormat->isEnabled());
        EXPECT_TRUE(d->jFontName1->isEnabled());

        // Without the readable text nothing of it may be changed.
        d->chkShowText->click();
        for (QWidget* w : std::initializer_list<QWidget*>{d->chkShowCheckdigit, d->chkShowStopBit,
                                                          d->ImageComboStyle, d->cboPlacement, d->cboAlignment,
                                                          d->chkApplyTextFormat, d->jFontName1, d->jFontSize1})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        d->chkShowText->click();
        EXPECT_EQ(d->cboAlignment->isEnabled(), c.alignment.enabled);
        EXPECT_EQ(d->chkApplyTextFormat->isEnabled(), c.formatEnabled);
    }
}

// The extended style of UPC-A holds the readable text centred; an add-on or
// the standard style frees the alignment. A check digit Code 39 includes
// may then be shown.
TEST_F(BarcodeSymbologyTab, TheReadableTextAlignmentAndCheckDigitFollowTheirConditions)
{
    auto d = openOn(Code128);
    choose(*d, UpcA);
    ASSERT_FALSE(d->cboAlignment->isEnabled());
    d->cboEan13Ext->setCurrentIndex(1);
    EXPECT_TRUE(d->cboAlignment->isEnabled());
    d->cboEan13Ext->setCurrentIndex(0);
    EXPECT_FALSE(d->cboAlignment->isEnabled());
    d->ImageComboStyle->setCurrentIndex(0);
    EXPECT_TRUE(d->cboAlignment->isEnabled());

    choose(*d, Code39);
    ASSERT_FALSE(d->chkShowCheckdigit->isEnabled());
    d->chkIncludeCheckDigit->click();
    EXPECT_TRUE(d->chkShowCheckdigit->isEnabled());
    EXPECT_TRUE(d->chkShowCheckdigit->isChecked());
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
// printable ASCII and the tags again. UCC/EAN 128 never takes the tags; in
// code set C it takes digits and the brackets of its identifiers.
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
    d->cboCode128CodeSet->setCurrentIndex(3);
    typeData(*d, QStringLiteral("(10)12ab34(21)5"));
    EXPECT_EQ(d->jCompositeText1->readCompositeText(), QStringLiteral("(10)1234(21)5"));
    d->cboCode128CodeSet->setCurrentIndex(2);
    typeData(*d, QStringLiteral("(10)ab-1"));
    EXPECT_EQ(d->jCompositeText1->readCompositeText(), QStringLiteral("(10)ab-1"));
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

// The visitor program never fills the notes: the note line stays empty for
// every symbology, on opening and after a change. Codes outside the table
// have no note in either program.
TEST_F(BarcodeSymbologyTab, WithoutTheNotesTheNoteLineIsEmpty)
{
    EXPECT_EQ(modBarcode::getSymbologyNote(-1), QString());
    EXPECT_EQ(modBarcode::getSymbologyNote(kSymbologyCount), QString());
    modBarcode::clearSymbologyNotes();
    EXPECT_EQ(modBarcode::getSymbologyNote(Code39), QString());
    for (int32_t code = 0; code < kSymbologyCount; ++code) {
        SCOPED_TRACE(getBarcodeIdentifier(code).toStdString());
        auto d = openOn(code);
        EXPECT_EQ(d->lblSymbologyInfo->text(), QString());
        choose(*d, code == Code39 ? UpcA : Code39);
        EXPECT_EQ(d->lblSymbologyInfo->text(), QString());
    }
}

// The notes take the language chosen when they are filled, and every note
// fits the box under the list in every language, the dialog at its smallest:
// the box is as high as the longest note needs, whichever note it shows.
TEST_F(BarcodeSymbologyTab, EveryNoteShowsInItsLanguageAndFitsItsBox)
{
    QStringList english;
    for (int32_t code = 0; code < kSymbologyCount; ++code)
        english << modBarcode::getSymbologyNote(code);
    testfakes::session().ready = true;
    const QString database = modLanguageDatabase::getLanguageDatabasePath();
    ASSERT_TRUE(modLanguageDatabase::createLanguageDatabase(database));
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(modL10::getLanguageNameForCode(language).toStdString());
        modL10::clearStrings();
        modL10::openLanguageDatabaseAt(database, language);
        modBarcode::fillSymbologyNotes();
        auto d = openOn(UpcA);
        d->SSTab1->setCurrentIndex(1); // Barcode Type
        // As small as the user can make it.
        d->show();
        d->resize(1, 1);
        QApplication::processEvents();
        int boxHeight = -1;
        for (int32_t code = 0; code < kSymbologyCount; ++code) {
            SCOPED_TRACE(getBarcodeIdentifier(code).toStdString());
            choose(*d, code);
            QApplication::processEvents();
            const QLabel* note = d->lblSymbologyInfo;
            const QString translated = seedText(english.at(code), language);
            EXPECT_FALSE(translated.isEmpty()) << "no translation of " << english.at(code).toStdString();
            EXPECT_EQ(note->text(), translated);
            if (language > 0) {
                EXPECT_NE(note->text(), english.at(code));
            }
            EXPECT_TRUE(note->isVisible());
            EXPECT_LE(note->heightForWidth(note->width()), note->height()) << note->text().toStdString();
            // The box keeps its size: the list and options do not move.
            if (boxHeight < 0)
                boxHeight = note->height();
            EXPECT_EQ(note->height(), boxHeight);
        }
        d->hide();
        modL10::releaseLanguageDatabase();
    }
    // Filled once: a later change of language leaves the notes as filled.
    const QString french = modBarcode::getSymbologyNote(Code39);
    modL10::clearStrings();
    EXPECT_EQ(modBarcode::getSymbologyNote(Code39), french);
}

// The ratios each symbology offers and the one shown for a stored 2.5 : 1
// (an entry of its own where the list lacks it);
// where the symbology has a ratio of its own the list is disabled, and
// where its bars have a width of their own "Fixed" is shown disabled
// without the width box, and the object's width, height and bar height
// cannot be edited.
TEST_F(BarcodeSymbologyTab, TheBarTabOffersTheSymbologysRatiosAndWidths)
{
    const QString tenths =
        QStringLiteral("2.0 : 1,2.1 : 1,2.2 : 1,2.3 : 1,2.4 : 1,2.5 : 1,2.6 : 1,2.7 : 1,2.8 : 1,2.9 : 1,3.0 : 1");
    enum Bars { Chosen, FixedRatio, FixedBars };
    struct Case {
        int32_t code;
        Bars bars;
        const char* shown;
    } const cases[] = {
        {UpcA, FixedRatio, "3.0 : 1"},       {Postnet, FixedBars, "2.0 : 1"},
        {Ean13, FixedRatio, "3.0 : 1"},      {Isbn, FixedRatio, "3.0 : 1"},
        {Issn, FixedRatio, "3.0 : 1"},       {Code39, Chosen, "2.5 : 1"},
        {Supplement5, FixedRatio, "3.0 : 1"}, {Supplement2, FixedRatio, "3.0 : 1"},
        {Code128, FixedRatio, "3.0 : 1"},    {Industrial2Of5, Chosen, "2.5 : 1"},
        {Interleaved2Of5, Chosen, "2.5 : 1"}, {Codabar, Chosen, "2.5 : 1"},
        {Ucc128, FixedRatio, "3.0 : 1"},     {UpcE, FixedRatio, "3.0 : 1"},
        {Code39FullAscii, Chosen, "2.5 : 1"}, {Code93, FixedRatio, "3.0 : 1"},
        {Msi, Chosen, "2.5 : 1"},            {Ean8, FixedRatio, "3.0 : 1"},
        {Code93FullAscii, FixedRatio, "3.0 : 1"}, {AustraliaPost, FixedBars, "3.0 : 1"},
        {RoyalMail, FixedBars, "3.0 : 1"},
    };
    ASSERT_EQ(std::size(cases), static_cast<size_t>(kSymbologyCount));
    for (const Case& c : cases) {
        SCOPED_TRACE(getBarcodeIdentifier(c.code).toStdString());
        auto d = openOn(c.code, 2.5);
        EXPECT_EQ(entries(d->cboBarRatio),
                  c.code == Industrial2Of5 ? QStringLiteral("2.0 : 1,3.0 : 1,2.5 : 1") : tenths);
        EXPECT_EQ(d->cboBarRatio->currentText(), QString::fromLatin1(c.shown));
        EXPECT_EQ(d->cboBarRatio->isEnabled(), c.bars == Chosen);
        EXPECT_EQ(d->lblBarRatio->isEnabled(), c.bars == Chosen);
        const bool fixedBars = c.bars == FixedBars;
        EXPECT_EQ(d->cboBarWidthOption->currentIndex(), fixedBars ? 1 : 0);
        EXPECT_EQ(d->cboBarWidthOption->isEnabled(), !fixedBars);
        EXPECT_EQ(d->lblBarWidth->isEnabled(), !fixedBars);
        EXPECT_TRUE(d->jtfBarWidth->isHidden());
        EXPECT_EQ(d->jDimensions1->jTextBoxW->isEnabled(), !fixedBars);
        EXPECT_EQ(d->jDimensions1->jTextBoxH->isEnabled(), !fixedBars);
        EXPECT_EQ(d->jtfBarHeight->isEnabled(), !fixedBars);
        EXPECT_EQ(d->lblBarHeight->isEnabled(), !fixedBars);
    }
}

// A stored ratio the list lacks (2.5 : 1 for Industrial 2 of 5, 2.25 : 1
// for Code 39) is shown as an entry of its own and handed back; a
// symbology of a ratio of its own shows that and keeps the stored one.
TEST_F(BarcodeSymbologyTab, AStoredRatioIsHandedBackAsShown)
{
    struct Case {
        int32_t code;
        double stored;
        const char* shown;
        double handedBack;
    } const cases[] = {
        {Industrial2Of5, 2.5, "2.5 : 1", 2.5},
        {Industrial2Of5, 2.0, "2.0 : 1", 2.0},
        {Code39, 2.25, "2.25 : 1", 2.25},
        {Postnet, 2.5, "2.0 : 1", 2.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(getBarcodeIdentifier(c.code).toStdString() + " " + std::to_string(c.stored));
        auto d = openOn(c.code, c.stored);
        EXPECT_EQ(d->cboBarRatio->currentText(), QString::fromLatin1(c.shown));
        EXPECT_DOUBLE_EQ(barcodeOf(d->fetchCurrentObject()).getBarcodeProperties()->getBarRatio(), c.handedBack);
    }
}

// The ratio and the width option chosen go into the working copy at once:
// a symbology with a ratio or width of its own shows that, and going back
// shows the user's choice again. "Fixed" brings the width box and locks the
// object's width.
TEST_F(BarcodeSymbologyTab, TheChosenRatioAndWidthOptionOutliveAChangeOfSymbology)
{
    auto d = openOn(Code39);
    d->cboBarRatio->setCurrentIndex(d->cboBarRatio->findText(QStringLiteral("2.4 : 1")));
    d->cboBarWidthOption->setCurrentIndex(1);
    EXPECT_FALSE(d->jtfBarWidth->isHidden());
    EXPECT_FALSE(d->jDimensions1->jTextBoxW->isEnabled());
    d->cboBarWidthOption->setCurrentIndex(0);
    EXPECT_TRUE(d->jtfBarWidth->isHidden());
    EXPECT_TRUE(d->jDimensions1->jTextBoxW->isEnabled());
    d->cboBarWidthOption->setCurrentIndex(1);

    // Industrial 2 of 5 does not offer it: it is an entry of its own.
    choose(*d, Industrial2Of5);
    EXPECT_EQ(d->cboBarRatio->currentText(), QStringLiteral("2.4 : 1"));
    choose(*d, RoyalMail);
    EXPECT_EQ(d->cboBarRatio->currentText(), QStringLiteral("3.0 : 1"));
    EXPECT_FALSE(d->cboBarWidthOption->isEnabled());
    EXPECT_TRUE(d->jtfBarWidth->isHidden());
    choose(*d, Codabar);
    EXPECT_EQ(d->cboBarRatio->currentText(), QStringLiteral("2.4 : 1"));
    EXPECT_EQ(d->cboBarWidthOption->currentIndex(), 1);
    EXPECT_FALSE(d->jtfBarWidth->isHidden());
    const clsBarcodeProperties& p = *barcodeOf(d->fetchCurrentObject()).getBarcodeProperties();
    EXPECT_DOUBLE_EQ(p.getBarRatio(), 2.4);
    EXPECT_EQ(p.getBarWidthOption(), 1);
}

namespace {

// The bar lengths show in the unit chosen on their tab; what they hold in
// mils does not change.
TEST_F(BarcodeSymbologyTab, TheBarLengthsShowInTheChosenUnit)
{
    auto d = openOn(Code39);
    ASSERT_TRUE(d->jMeasuringUnitForBar);
    EXPECT_EQ(d->jMeasuringUnitForBar->getMeasuringUnit(), 0) << "mils when the dialog opens";
    d->jtfBarHeight->setValue(500);
    d->jMeasuringUnitForBar->cboUnits->setCurrentIndex(1);
    EXPECT_DOUBLE_EQ(d->jtfBarHeight->getValue(), 500);
    EXPECT_TRUE(d->jtfBarHeight->txtNumber->text().startsWith(QLocale().toString(0.5)))
        << d->jtfBarHeight->txtNumber->text().toStdString();
}

} // namespace
