/*
 * Pins the exact English wording of the shared captions, messages and type descriptions, and
 * checks a few of them again with a translation loaded. The English test builds one table of
 * produced and expected texts and hands it to expectTexts, while two smaller tests cover crop mark
 * codes outside the known range and texts in Dutch. The language a caption comes out in depends on
 * state shared through modL10 and the fake session, so that state has to be in place before a
 * caption function is called.
 */
#include "catalogueTestSupport.h"
#include "testsupport/fakeTextsServices.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modTextsHost.h"

#include <gtest/gtest.h>

namespace {

// The class body is empty because the suite only needs a name of its own; its base class is where
// setup and cleanup come from. TEST_F uses the class name as the suite name, so renaming the class
// means changing each test below as well.
class CommonCaptions : public CatalogueTest {};

using Case = TextCase;

// No language database is opened in this body, so the functions have to return their built-in
// English. The whole text is compared, spaces and punctuation included: a count of 0 must give "0
// Matches found" with two spaces. An ampersand belongs to the text too, since Qt takes it as the
// mark before a shortcut letter, as in "sin&gle". A change of wording in the catalogue therefore
// needs the same change in this table.
TEST_F(CommonCaptions, EnglishTexts)
{
    using namespace modCaptionsCommon;
    // The caption functions run while this array is being filled, before the first comparison is
    // made. Functions with a switch or a fallback have a row for each outcome. For the filter
    // caption, true with "Visitors" gives "Filter Setup - [Visitors]", true with an empty name
    // puts a star between the brackets, and false gives "Filter Setup..." and leaves the name out
    // even though one is passed. The flag of getCaptionNoFieldsPresent chooses between the image
    // wording and the data wording in the same way.
    const Case cases[] = {
        {getCaptionAllFields(), "<All Fields>"},
        {getCaptionAnyPartOfField(), "Any part of field"},
        {getCaptionWholeField(), "Whole field"},
        {getCaptionStartOfField(), "Start of field"},
        {getCaptionEndOfField(), "End of field"},
        {getCaptionFilterSetup(true, QStringLiteral("Visitors")), "Filter Setup - [Visitors]"},
        {getCaptionFilterSetup(true, QString()), "Filter Setup - [*]"},
        {getCaptionFilterSetup(false, QStringLiteral("Visitors")), "Filter Setup..."},
        {getCaptionJoinSetup(), "Join Setup..."},
        {getCaptionSortSetup(), "Sort Setup..."},
        {getCaptionObtainFromSingleField(QStringLiteral("data")), "Obtain data from a sin&gle database field"},
        {getCaptionBuildByCombiningFields(QStringLiteral("text")),
         "Build text by combining te&xt and one or more database fields"},
        {getCaptionSelectDatabaseField(), "Select a database &field"},
        {getCaptionNoFieldsPresent(true), "No image data/path fields present"},
        {getCaptionNoFieldsPresent(false), "No data fields present"},
        {getMessageNoDatabaseLinkedFields(), "Document does not contain any database-linked fields."},
        {getCaptionAddFieldTo(QStringLiteral("Staff")), "Add field to Staff"},
        {getCaptionPageOfPages(3, 10), "Page 3 of 10"},
        {getCaptionLabelOfLabels(1, 2), "Label 1 of 2"},
        {getCaptionSynchronizing(), "Synchronizing..."},
        {getCaptionSynchronized(), "Synchronized"},
        {getCaptionSynchronizingPrinter(), "Synchronizing Printer"},
        {getCaptionPreviewProgress(), "Preview Progress"},
        {getCaptionPrintProgress(), "Print Progress"},
        {getCaptionPrintPreview(QStringLiteral("Badge1")), "Print Preview - Badge1"},
        {getCaptionPrint(), "Print"},
        {getCaptionPrinterLabel(), "Printer:"},
        {getCaptionTypeLabel(), "Type:"},
        {getCaptionLocationLabel(), "Location:"},
        {getCaptionZebraCardPrinter(), "Zebra / Eltron Card Printer"},
        {getCaptionFargoCardPrinter(), "Fargo Card Printer"},
        {getCaptionMagicardCardPrinter(), "Ultra Magicard Card Printer"},
        {getCaptionDatacardPrinter(), "Datacard Printer"},
        {getCaptionMaticaCardPrinter(), "Matica Card Printer"},
        {getCaptionEvolisCardPrinter(), "Evolis Card Printer"},
        {getCaptionEPL2ThermalPrinter(), "Zebra / Eltron EPL2 Thermal Printer"},
        {getCaptionZPL2ThermalPrinter(), "Zebra / Eltron ZPL2 Thermal Printer"},
        {getCaptionWindowsCompatiblePrinter(), "CUPS Printer"},
        {getCaptionJavelinCardPrinter(), "Javelin Card Printer"},
        {getCaptionNiscaCardPrinter(), "Nisca Card Printer"},
        {getCaptionEDISecureCardPrinter(), "EDISecure (XID/DCP) Card Printer"},
        {getCropMarksCaption(0).toString(), "No Marks"},
        {getCropMarksCaption(1).toString(), "Dotted Marks"},
        {getCropMarksCaption(2).toString(), "Cross Marks"},
        {getCropMarksCaption(3).toString(), "Edge Marks"},
        {getCaptionSendNativeCommands(), "Send Native Commands"},
        {getCaptionSendBitmap(), "Send Bitmap"},
        {getCaptionSendInvertedBitmap(), "Send Inverted Bitmap"},
        {getCaptionSpoolEntireBatch(), "Spool Entire Batch"},
        {getCaptionSpoolEachPage(), "Spool Each Page"},
        {getCaptionAddTemplate(), "Add Template"},
        {getCaptionAdd(), "Add"},
        {getCaptionEditItem(QStringLiteral("Badge")), "Edit Badge"},
        {getCaptionUpdate(), "Update"},
        {getCaptionDuplicateItem(QStringLiteral("Badge")), "Duplicate Badge"},
        {getCaptionAddDuplicate(), "Add"},
        {getCaptionCustomizeItem(QStringLiteral("Badge")), "Customize Badge"},
        {getCaptionOk(), "Ok"},
        {getCaptionMatchesFound(0), "0  Matches found"},
        {getCaptionPageSetup(QStringLiteral("CR80")), "Page Setup: CR80"},
        {getCaptionLayersOf(QStringLiteral("Badge1")), "Layers of Badge1"},
        {getMessageNoObjectsInLayer(QStringLiteral("Background")), "No objects present in layer \"Background\"."},
        {getCaptionHorizontalSpacing(), "Horizontal Spacing"},
        {getCaptionVerticalSpacing(), "Vertical Spacing"},
        {getMessageDatabaseConnectionError(),
         "An unknown error has occurred. Please check the database connection settings."},
        {getDescriptionFieldTypeText(), "A text string, such as a name, address, or phone number."},
        {getDescriptionFieldTypeNumber(), "A numerical or currency value such as 1, 2.0, -3, or $30.00."},
        {getDescriptionFieldTypeAutoNumber(), "An auto incremented numerical value."},
        {getDescriptionFieldTypeBoolean(), "A true or false value."},
        {getDescriptionFieldTypeDateTime(), "A date or time value."},
        {getDescriptionFieldTypeImageData(), "Image data such as a picture or photo."},
        {getDescriptionFieldTypeImagePath(), "A file path to an image file such as c:\\images\\photo.gif."},
        {getDescriptionFieldTypeBinaryData(), "A binary encoded file, typically an executable or non-text file."},
        {getDescriptionFieldTypeBarcode(), "A barcode value such as 04310009931,ID-4231."},
        {getMessageFieldTypeNotSupported(QStringLiteral("Memo")), "Memo is not supported."},
        {getDescriptionDataTypeChar(),
         "A fixed length character string as specified by the size value. String will be padded to specified size."},
        {getDescriptionDataTypeVarChar(),
         "A variable length character string up to the specified size value.  String will not be padded."},
        {getDescriptionDataTypeLongVarChar(),
         "A variable length character string up to a data source-dependent length.  String will not be padded."},
        {getDescriptionDataTypeWChar(),
         "A Unicode fixed length character string as specified by the size value.String will be padded to specified "
         "size."},
        {getDescriptionDataTypeVarWChar(),
         "A Unicode variable length character string up to the specified size value.String will not be padded."},
        {getDescriptionDataTypeLongVarWChar(),
         "A Unicode variable length character string up to a data source-dependent length.String will not be padded."},
        {getDescriptionDataTypeBSTR(), "A null terminated Unicode character string."},
        {getDescriptionDataTypeGUID(), "A fixed-length globally unique identifier."},
        {getDescriptionDataTypeIDispatch(), "A pointer to an IDispatch interface for an OLE object."},
        {getDescriptionDataTypeBigInt(), "An 8-byte signed integer [-9.22e+18, +9.22e+18]."},
        {getDescriptionDataTypeBoolean(), "A boolean value, either true or false."},
        {getDescriptionDataTypeCurrency(),
         "An 8-byte signed integer scaled by 10,000 representing a currency value [-9.22e+15, +9.22e+14]."},
        {getDescriptionDataTypeDecimal(), "A signed numerical value such as 13.5609 whose precision is driver dependent."},
        {getDescriptionDataTypeDouble(),
         "A signed numeric value with a binary precision of at least 53, such as 13.56093456432."},
        {getDescriptionDataTypeInteger(), "A 4-byte signed integer [-2.15e+9, +2.15e+9]."},
        {getDescriptionDataTypeNumeric(), "A signed numerical value such as 13.5609 whose precision is driver dependent."},
        {getDescriptionDataTypeVarNumeric(),
         "A variable length numerical value such as 13.5609 whose precision is driver dependent."},
        {getDescriptionDataTypeSingle(),
         "A single-precision floating point value, such as 312.34 whose precision is driver dependent."},
        {getDescriptionDataTypeSmallInt(), "A 2-byte signed integer [-32768, +32767]."},
        {getDescriptionDataTypeTinyInt(), "A 1-byte signed integer [-128, +127]."},
        {getDescriptionDataTypeUnsignedBigInt(), "A 8-byte unsigned integer [0, +1.85e+19]."},
        {getDescriptionDataTypeUnsignedInt(), "A 4-byte unsigned integer [0, +4.29e+9]."},
        {getDescriptionDataTypeUnsignedSmallInt(), "A 2-byte unsigned integer [0, +65535]."},
        {getDescriptionDataTypeUnsignedTinyInt(), "A 1-byte unsigned integer [0, +255]."},
        {getDescriptionDataTypeDate(QStringLiteral("12/17/2026")), "A date value such as 12/17/2026."},
        {getDescriptionDataTypeDBDate(), "A date value [yyyymmdd]."},
        {getDescriptionDataTypeDBTime(), "A time value [hhmmss]."},
        {getDescriptionDataTypeDBTimeStamp(), "A date-time stamp [yyyymmddhhmmss + fraction in billionths]."},
        {getDescriptionDataTypeFileTime(),
         "A 64-bit unsigned integer representing the number of 100-nanosecond intervals since January 1, 1601."},
        {getDescriptionDataTypeBinary(), "Fixed length binary data as specified by size."},
        {getDescriptionDataTypeVarBinary(), "Variable length binary data up to a maximum length as specified by size."},
        {getDescriptionDataTypeLongVarBinary(),
         "Variable length binary data up to a data source-dependent maximum length."},
        {getMessageDataTypeNotSupported(QStringLiteral("Chapter")), "Chapter is not supported."},
    };
    // The braces build the argument from the two ends of the array, so its length is written
    // nowhere and a new row is checked without further changes.
    expectTexts({std::begin(cases), std::end(cases)});
}

// Codes 0 to 3 have captions, as the English table shows. The two codes tried here lie directly
// outside that range, 4 one past the last entry and -1 one before the first, so a range check that
// is off by one at either end fails here.
TEST_F(CommonCaptions, CropMarksOutsideTheTableAreEmpty)
{
    // The function returns a variant, which is why the English table calls toString on its result.
    // Here the variant itself is tested for being empty, without turning it into text first. The
    // code is added to the failure output because both rounds share one line.
    for (int32_t code : {4, -1})
        EXPECT_TRUE(rt::isEmpty(modCaptionsCommon::getCropMarksCaption(code))) << code;
}

// Checks that a translation may put the inserted name at another place in the sentence than
// English does, and that a caption without a translation still comes out in English while another
// language is open.
TEST_F(CommonCaptions, TranslationsFillTheirOwnPlaceholderOrderAndLeaveEnglishOnlyCaptions)
{
    // The session is marked ready and the database opened before the first caption is asked for,
    // because the expectations below depend on both.
    testfakes::session().ready = true;
    // Language 3 is Dutch in the built database, as the expected texts show. Another number here
    // would need new expectations for the translated captions.
    modL10::openLanguageDatabaseAt(kBuiltLanguageDatabase, 3);
    // English puts the name last, "Edit Badge", and Dutch puts it first. A function that glued the
    // name onto the end of a translated verb would fail here, so the name has to be filled in at a
    // placeholder inside the translated text.
    EXPECT_EQ(modCaptionsCommon::getCaptionEditItem(QStringLiteral("Badge")), QStringLiteral("Badge bewerken"));
    // The brackets around the name stay in the translation, and the name itself is passed through
    // untranslated.
    EXPECT_EQ(modCaptionsCommon::getCaptionFilterSetup(true, QStringLiteral("V")), QStringLiteral("Filter instellen - [V]"));
    // This is the same text as in the English table, with "data" filled in and the ampersand kept.
    // The missing translation must lead neither to an empty caption nor to an unfilled
    // placeholder.
    EXPECT_EQ(modCaptionsCommon::getCaptionObtainFromSingleField(QStringLiteral("data")),
              QStringLiteral("Obtain data from a sin&gle database field"));
    // Code 2 is "Cross Marks" in English. The caption picked by number is translated too, not just
    // the ones with a function of their own.
    EXPECT_EQ(modCaptionsCommon::getCropMarksCaption(2).toString(), QStringLiteral("Kruismarkeringen"));
}

} // namespace
