/*
 * Pins the exact wording of the caption functions in modCaptionsCommon, first in English and then
 * in the languages numbered 1 to 4. The base fixture supplies expectTexts, which takes pairs of a
 * caption and its expected text, and useLanguage, which switches the catalogue. Captions are
 * fetched while such a list is being built, so the language has to be chosen before the list.
 * Functions that turn a code into a caption are checked through a table of selectors, with codes
 * inside and outside their range.
 */
#include "catalogueTestSupport.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modTextsHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Adds nothing to the base and is there to give these tests a suite name of their own.
class WizardAndRecordCaptions : public CatalogueTest {};

// No language is chosen here, so the test relies on the base fixture starting in English, as do
// the next two tests and the selector test.
TEST_F(WizardAndRecordCaptions, WelcomeWindowAndWizardPagesInEnglish)
{
    using namespace modCaptionsCommon;
    // Whole strings are compared, so punctuation and spaces count. Long texts are split into
    // adjacent literals, which C++ joins with nothing between them: the space at the end of a
    // piece, as in "setting up ", is part of the caption and must not be trimmed. The two wizard
    // functions are separate calls that have to give the same text.
    expectTexts({
        {getCaptionWelcome(), "Welcome"},
        {getCaptionNewDocument(), "New Document"},
        {getCaptionCreateBlankDocument(), "Create Blank Document"},
        {getCaptionNewDocumentWizard(), "New Document Wizard"},
        {getCaptionNewDocumentWizard2(), "New Document Wizard"},
        {getCaptionWelcomeTo(), "Welcome to Halvern"},
        {getCaptionSelectOptionToBegin(), "Select an option below to begin."},
        {getCaptionGettingStarted(), "Getting Started"},
        {getCaptionNoviceUserAdvice(),
         "If you are a novice user, you should choose the guided setup wizard which will walk you through setting up "
         "your new document. Advanced users may wish to skip this step."},
        {getCaptionDocumentType(), "Document Type"},
        {getCaptionSelectDocumentType(), "Select the type of document to create or your own custom template."},
        {getCaptionCardStock(), "Card Stock"},
        {getCaptionLabelStock(), "Label Stock"},
        {getCaptionSelectCardStockType(), "Select the type of card stock that you would like to use."},
        {getCaptionSelectLabelStockType(), "Select the type of label stock that you would like to use."},
        {getCaptionIDCardFormat(), "ID Card Format"},
        {getCaptionLabelFormat(), "Label Format"},
        {getCaptionSelectDocumentStock(),
         "Select your document stock below to define the layout of your document or click Page Setup to enter custom "
         "settings. Use the Find button to search for predefined formats."},
        {getCaptionSelectCardStock(),
         "Select your card or badge stock below or click Page Setup to enter custom settings. Use the Find button to "
         "search for predefined formats."},
        {getCaptionSelectLabelStock(),
         "Select your label stock below to set the page size, label size, and layout of your document or click Page "
         "Setup to enter custom settings. Use the Find button to search for predefined formats."},
        {getCaptionSingleOrDoubleSided(), "Single or Double Sided"},
        {getCaptionSelectNumberOfSides(), "Select the number of sides to design for the ID card."},
        {getCaptionDatabaseOption(), "Database Option"},
        {getCaptionSelectDatabaseUse(), "Select if you would like to use a database."},
        {getCaptionUseExistingDatabase(), "Use Existing Database"},
        {getCaptionUseExistingDatabaseHint(), "Use an existing database."},
        {getCaptionUseSampleDatabase(), "Use Sample Database"},
        {getCaptionUseSampleDatabaseHint(), "Use the sample database."},
        {getCaptionSelectDatabaseTable(), "Select Database Table"},
        {getCaptionSelectSampleTable(), "Select a table from the sample database."},
        {getCaptionCreateNewAccessDatabase(), "Create New Microsoft Access Database"},
        {getCaptionClickNewToCreateDatabase(), "Click New to create a new database."},
        {getCaptionAddTextColumns(), "Add Text Columns"},
        {getCaptionAddTextColumnsHint(), "Add columns to store text data to the database."},
        {getCaptionAddImageColumns(), "Add Image Columns"},
        {getCaptionAddImageColumnsHint(), "Add columns to store image data to the database."},
        {getCaptionSelectTextColumns(), "Select Text Columns"},
        {getCaptionSelectTextColumnsHint(), "Select the text columns to be added to the design."},
        {getCaptionSelectImageColumns(), "Select Image Columns"},
        {getCaptionSelectImageColumnsHint(), "Select the images columns to be added to the design."},
        {getCaptionDatabaseSettings(), "Database Settings"},
        {getCaptionConfigureConnection(), "Configure the database connection below."},
        {getCaptionSelectOptions(), "Select Options"},
        {getCaptionSelectTableOptions(), "Select the options below that you want to apply to the selected table."},
        {getCaptionDocumentBackground(), "Document Background"},
        {getCaptionSetDocumentBackground(), "Set the document background."},
        {getCaptionPasswordProtection(), "Password Protection"},
        {getCaptionProtectWithPassword(), "Protect your file with password."},
        {getCaptionFinished(), "Finished"},
        {getCaptionClickFinishToEnd(), "Click Finish to end the wizard."},
    });
}

TEST_F(WizardAndRecordCaptions, NavigationPrintingSetupAndDataSourcesInEnglish)
{
    using namespace modCaptionsCommon;
    // Names passed in are treated in different ways. The database setup caption drops its brackets
    // when the name is empty, so "Visitors" gives "Database Setup [Visitors]" and an empty name
    // plain "Database Setup". The field setup caption has spaces inside its brackets. The barcode
    // captions keep their colon and trailing space even with no name. The flag of the scope
    // caption chooses between the alert wording (true) and the access rule wording (false).
    expectTexts({
        {getCaptionPerPage(25), "25 / Page"},
        {getCaptionSingleRecordView(), "Single Record View"},
        {getCaptionSpreadsheetView(), "Spreadsheet View"},
        {getCaptionFirstRecordTooltip(), "First Record"},
        {getCaptionPreviousRecordTooltip(), "Previous Record"},
        {getCaptionCurrentRecordTooltip(), "Current Record"},
        {getCaptionNextRecordTooltip(), "Next Record"},
        {getCaptionLastRecordTooltip(), "Last Record"},
        {getCaptionFirstPageTooltip(), "First Page"},
        {getCaptionPreviousPageTooltip(), "Previous Page"},
        {getCaptionCurrentPageTooltip(), "Current Page"},
        {getCaptionNextPageTooltip(), "Next Page"},
        {getCaptionLastPageTooltip(), "Last Page"},
        {getCaptionFirstRecord(), "First Record"},
        {getCaptionPreviousRecord(), "Previous Record"},
        {getCaptionNextRecord(), "Next Record"},
        {getCaptionLastRecord(), "Last Record"},
        {getCaptionFirstPage(), "First Page"},
        {getCaptionPreviousPage(), "Previous Page"},
        {getCaptionNextPage(), "Next Page"},
        {getCaptionLastPage(), "Last Page"},
        {getCaptionFind(), "Find"},
        {getCaptionSearchingRecords(), "Searching records"},
        {getCaptionFiltered(), "(Filtered)"},
        {getCaptionOf(), "of"},
        {getCaptionNumberSign(), "#"},
        {getCaptionShowFrontSide(), "Show Front Side"},
        {getCaptionShowBackSide(), "Show Back Side"},
        {getMessageNoRecordsSelectedForPrinting(), "No database records are selected for printing."},
        {getMessageGraphicsNeedSendBitmap(),
         "Warning: The document contains graphics effects that are only supported when the print method is set to "
         "'Send Bitmap'"},
        {getCaptionAutoFixProblem(), "Click here to auto-fix this problem"},
        {getCaptionDatabaseSetup(QStringLiteral("Visitors")), "Database Setup [Visitors]"},
        {getCaptionDatabaseSetup(QString()), "Database Setup"},
        {getCaptionFieldSetup(QStringLiteral("Photo")), "Field Setup [ Photo ]"},
        {getCaptionCardholderGroupSetup(), "Cardholder Group Setup..."},
        {getCaptionPrintConditionFilter(), "Print Condition"},
        {getCaptionScopeConditionFor(true, QStringLiteral("Late")), "Alert Scope Condition For Late"},
        {getCaptionScopeConditionFor(false, QStringLiteral("Lobby")), "Access Rule Scope Condition For Lobby"},
        {getCaptionInvalidFile(), "Invalid File"},
        {getCaptionInvalidFileExtension(), "Invalid File Extension"},
        {getCaptionAutoNumber(), "(AutoNumber)"},
        {getCaptionRegularData(), "Regular data"},
        {getCaptionRegularDataHint(), "Data as appears on design"},
        {getCaptionDatabaseFieldData(), "Data from database field(s)"},
        {getCaptionDatabaseFieldDataHint(), "A placeholder that is replaced with data from database at print-time"},
        {getCaptionSerialNumber(), "Serial number"},
        {getCaptionSerialNumberHint(), "A sequentially updated number, such as 001, 002, 003..."},
        {getCaptionUserEnteredData(), "Data entered by the user at print-time"},
        {getCaptionUserEnteredDataHint(),
         "A placeholder that is replaced with data entered by the user at print-time"},
        {getCaptionDate(), "Date"},
        {getCaptionDateHint(), "Auto-updated date information"},
        {getCaptionTime(), "Time"},
        {getCaptionTimeHint(), "Auto-updated time information"},
        {getCaptionImageProperties(), "Image Properties"},
        {getCaptionDBImageProperties(), "Image From Database Field(s) Properties"},
        {getCaptionUserImageProperties(), "Image Provided At Print-Time Properties"},
        {getCaptionBarcodeProperties(QStringLiteral("Code 39")), "Barcode Properties: Code 39"},
        {getCaptionBarcodeProperties(QString()), "Barcode Properties: "},
        {getCaption2DBarcodeProperties(QStringLiteral("PDF417")), "2D Barcode Properties: PDF417"},
        {getCaption2DBarcodeProperties(QString()), "2D Barcode Properties: "},
    });
}

TEST_F(WizardAndRecordCaptions, PrintConditionsFieldListsAndFormatsInEnglish)
{
    using namespace modCaptionsCommon;
    // An ampersand marks the letter that follows as the access key. The three print choices use w,
    // h and s, so they do not collide when shown together; moving one mark could make two of them
    // share a key. The suffix of the print condition is appended as it comes, so the caller brings
    // its own " - ". "Log Field " and "based on " end in a space that belongs to the text.
    expectTexts({
        {getCaptionPrintCondition(QString()), "Print Condition"},
        {getCaptionPrintCondition(QStringLiteral(" - [Back]")), "Print Condition - [Back]"},
        {getCaptionAlwaysPrintThis(QStringLiteral("layer")), "Al&ways print this layer"},
        {getCaptionDoNotPrintThis(QStringLiteral("object")), "Do not print t&his object"},
        {getCaptionPrintThisBasedOn(QStringLiteral("object")), "Print thi&s object based on "},
        {getCaptionLayerWord(), "layer"},
        {getCaptionObjectWord(), "object"},
        {getCaptionVisible(), "Visible"},
        {getCaptionLayer(), "Layer"},
        {getCaptionPreview(), "Preview"},
        {getCaptionPrint(), "Print"},
        {getCaptionObject(), "Object"},
        {getCaptionTabIndex(), "Tab Index"},
        {getCaptionRecordViewFieldName(), "Field Name"},
        {getCaptionDisplayName(), "Display Name"},
        {getCaptionRecordViewVisible(), "Visible"},
        {getCaptionFieldName(), "Field Name"},
        {getCaptionFieldType(), "Field Type"},
        {getCaptionFieldSize(), "Field Size"},
        {getCaptionText(), "Text"},
        {getCaptionNumeric(), "Numeric"},
        {getCaptionDateAndTime(), "Date and Time"},
        {getCaptionDropDownList(), "Drop-Down List"},
        {getCaptionImagePath(), "Image Path"},
        {getCaptionLogField(), "Log Field "},
        {getCaptionAddUserAccount(), "Add User Account"},
        {getCaptionEditUserAccount(), "Edit User Account"},
    });
}

// One row for each function that maps a code to a caption. The position of a text in `texts` is
// its code, so an entry put in the middle shifts all codes after it, and an entry added at the end
// makes the first code in `outside` a valid one.
struct Selector {
    const char* name;
    // Holds a plain function here; the table passes the caption functions by name, which works
    // because they all take one int32_t.
    std::function<QString(int32_t)> caption;
    std::vector<const char*> texts; // by code, from 0
    std::vector<int32_t> outside;   // codes that give the fallback
    // Empty for most selectors. The date and time kind and the scanner model fall back to the text
    // of their code 0 instead.
    const char* fallback;
};

TEST_F(WizardAndRecordCaptions, SelectorsMapTheirCodesAndFallBackOutsideThem)
{
    using namespace modCaptionsCommon;
    // The outside codes test both edges: -1 just below the range and the first code past its end.
    // The font styles have three texts for codes 0 to 2, so 3 is outside; the scanner models have
    // sixteen, so 16 is; the document fields have fifty-three, so 53 is. "Country" stands twice
    // among the fields, at codes 10 and 24, and both entries are needed to keep the later codes in
    // place.
    const Selector selectors[] = {
        {"fontStyle", getFontStyleCaption, {"Normal", "Bold", "Italic"}, {3, -1}, ""},
        {"imageFileType", getImageFileTypeCaption, {"Bitmap (.bmp)", "JPEG (.jpg)", "PNG (.png)", "TIFF (.tif)"},
         {4, -1}, ""},
        {"textCase", getTextCaseFormatCaption,
         {"None", "Capitalize", "All Uppercase", "All Lowercase", "Custom Format"}, {5, -1}, ""},
        {"dateTimeKind", getDateTimeKindCaption, {"Date and Time", "Date", "Time"}, {3, -1, 99}, "Date and Time"},
        {"idDocumentType", getIDDocumentTypeCaption, {"Drivers License", "Passport"}, {2, -1}, ""},
        {"idProcessingType", getIDProcessingTypeCaption, {"OCR", "Barcode"}, {2, -1}, ""},
        {"keySource", getKeySourceCaption, {"Obtain automatically", "Custom phrase"}, {2, -1}, ""},
        {"scannerModel", getScannerModelCaption,
         {"No Scanner Found ", "ScanShell 600", "ScanShell 800", "ScanShell 800N", "ScanShell 1000", "ScanShell 2000",
          "ScanShell 2000N", "ScanShell 800E", "ScanShell 800EN", "ScanShell 3000", "ScanShell 4000",
          "ScanShell 800G", "ScanShell 5000", "SnapShell ID Reader", "SnapShell FDA", "ScanShell TWN"},
         {16, -1, -20}, "No Scanner Found "},
        {"idDocumentField", getIDDocumentFieldCaption,
         {"Address Line 1", "Address Line 2", "Address Line 3", "Address Line 4", "Address Line 5", "Address Line 6",
          "Audit", "City", "Class", "County", "Country", "Country (Long)", "Country (Short)", "CSC", "Date of Birth",
          "Document Type", "Duplicate", "Endorsements", "Expiration", "Eye Color", "Fee", "Hair Color", "Height",
          "ID", "Country", "Issue Date", "License", "Full Name", "First Name", "Middle Name", "Last Name", "Suffix",
          "Nationality", "Nationality (Long)", "Original", "Passport Number", "Personal Number", "Restriction", "Sex",
          "Side", "Signature Number", "Social Security Number", "State", "Text Line 1", "Text Line 2", "Text Line 3",
          "Type", "Version", "Weight", "Postal Code", "Scanned Document", "Face", "Signature"},
         {-1, 53, 1000}, ""},
    };
    for (const Selector& s : selectors) {
        // The checks below print the code alone, which means little without the selector it
        // belongs to.
        SCOPED_TRACE(s.name);
        // The number of listed texts sets the range, so a new text is tested without touching the
        // loop. The index is cast because the selectors take a signed code, which also lets the
        // outside codes be negative.
        for (size_t code = 0; code < s.texts.size(); ++code)
            EXPECT_EQ(s.caption(static_cast<int32_t>(code)), QString::fromUtf8(s.texts[code])) << "code " << code;
        // A code outside the range has to give the fallback and must not read past the end of a
        // list.
        for (int32_t code : s.outside)
            EXPECT_EQ(s.caption(code), QString::fromUtf8(s.fallback)) << "code " << code;
    }
}

TEST_F(WizardAndRecordCaptions, TranslationsKeepNamesSuffixesAndAccessKeysOutsideTheKey)
{
    using namespace modCaptionsCommon;
    // Must come before the list below, whose captions are fetched as it is built.
    useLanguage(1);
    // The parts added around a translation stay the same in each language. "[Visitors]" follows
    // the French text unchanged, and the barcode caption ends in the same ": " as in English, with
    // no space before the colon. The word for a layer is translated by itself and then put into
    // the sentence, giving "ce calque", and the access key moves to the T of "Toujours". "layer"
    // and "Layer" need separate translations, "calque" and "Calque", so the lookup must respect
    // case. "(AutoNumber)" stays English. Code 7 lies outside the date and time kinds, so its
    // fallback is translated too.
    expectTexts({
        {getCaptionWelcomeTo(), "Bienvenue dans Halvern"},
        {getCaptionDatabaseSetup(QStringLiteral("Visitors")), "Configuration de la base de données [Visitors]"},
        {getCaptionDatabaseSetup(QString()), "Configuration de la base de données"},
        {getCaptionBarcodeProperties(QString()), "Propriétés du code-barres: "},
        {getCaptionPrintCondition(QStringLiteral(" - [Layer]")), "Condition d'impression - [Layer]"},
        {getCaptionAlwaysPrintThis(getCaptionLayerWord()), "&Toujours imprimer ce calque"},
        {getCaptionLayer(), "Calque"},
        {getCaptionObjectWord(), "objet"},
        {getCaptionObject(), "Objet"},
        {getCaptionPerPage(100), "100 / page"},
        {getCaptionAutoNumber(), "(AutoNumber)"},
        {getScannerModelCaption(0), "Aucun scanner trouvé "},
        {getIDDocumentFieldCaption(24), "Pays"},
        {getDateTimeKindCaption(7), "Date et heure"},
    });
    // The tooltips and the menu captions share one translation.
    EXPECT_EQ(getCaptionNextPageTooltip(), getCaptionNextPage());
    // Compared with each other and not with a French text, so the check is that the pair stays
    // equal in a translation, as it does in English.
    EXPECT_EQ(getCaptionNewDocumentWizard(), getCaptionNewDocumentWizard2());

    // The Hindi sentence starts with the product name where English and French end with it. The
    // name therefore has to be filled into a placeholder and cannot simply be appended.
    useLanguage(4);
    EXPECT_EQ(getCaptionWelcomeTo(), QStringLiteral("Halvern में आपका स्वागत है"));
    // The brackets and the spaces inside them stay as in English, and the field name between them
    // is not translated.
    EXPECT_EQ(getCaptionFieldSetup(QStringLiteral("Photo")), QStringLiteral("फ़ील्ड सेटअप [ Photo ]"));
}

// Two captions stand for each language: one fixed text, and one that carries a number, to show
// that the argument survives in each translation.
TEST_F(WizardAndRecordCaptions, EveryLanguageTranslatesASampleOfTheWizard)
{
    using namespace modCaptionsCommon;
    // The expected texts hold accented and Devanagari letters as UTF-8, which is why they are read
    // with fromUtf8 below; fromLatin1 would turn each byte into a character of its own.
    const struct {
        int32_t language;
        const char* finished;
        const char* perPage;
    } cases[] = {
        {1, "Terminé", "50 / page"},
        {2, "Finalizado", "50 / página"},
        {3, "Voltooid", "50 / pagina"},
        {4, "समाप्त", "50 / पृष्ठ"},
    };
    for (const auto& c : cases) {
        // Switches straight from one language to the next with no reset between, so a caption left
        // over from the language before would show up as a mismatch.
        useLanguage(c.language);
        // The language number is added to the message because the same two checks run once for
        // each language.
        EXPECT_EQ(getCaptionFinished(), QString::fromUtf8(c.finished)) << c.language;
        EXPECT_EQ(getCaptionPerPage(50), QString::fromUtf8(c.perPage)) << c.language;
    }
}

} // namespace
