/*
 * Checks the wording, style and title of the database message boxes, the texts that are returned
 * without a box, and the prompt for a field name. No real dialog opens: boxes go to a recorder
 * that keeps what was shown and hands out queued replies, and the input box is replaced by a
 * function given to modTextsDialogs. The recorder, the loaded strings, the fakes and the input box
 * function are shared by the whole process, so the fixture resets them around each test. Most
 * tests are tables run through expectBoxes, which clears the recorder before each call and then
 * looks for exactly one box.
 */
#include "texts/clsRecordingMessageBox.h"
#include "testsupport/fakeTextsServices.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "texts/modTextsDialogs.h"
#include "texts/modTextsHost.h"

#include <QDir>
#include <QListWidget>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Boxes without a title of their own carry the program's name. SetUp gives this value to the fake
// identity, and the tables expect it back as the title, so both sides have to use this one
// constant.
const QString kProgram = QStringLiteral("Tessary");

// Gives each test English strings, fresh fakes and an empty recorder, and takes the input box
// function out again afterwards.
struct DatabaseMessages : ::testing::Test {
    void SetUp() override
    {
        // Strings loaded by an earlier test would otherwise turn up in place of the English that
        // the tables expect.
        modL10::clearStrings();
        testfakes::installTextsFakes();
        // The name is set after the fakes are installed, so that installing them cannot replace
        // it.
        testfakes::identity().name = kProgram;
        // Some tests check that no box was shown at all, which only means something if the
        // recorder starts out empty.
        modMessageBox::recorder().clear();
    }
    void TearDown() override
    {
        // A test may install a function that refers to its own local variables. Those are gone
        // once the test body has returned, so the function must not stay installed for a later
        // test.
        modTextsDialogs::setInputBox({});
        // Installing the fakes again drops what a test changed in them, such as the program name
        // or the ready flag of the session, before tests of other fixtures run.
        testfakes::installTextsFakes();
    }
};

// One row of a box table: the call to make and the box it has to produce. A function without
// arguments can stand in the table directly, while a lambda supplies arguments or discards the
// answer of a question.
struct BoxCase {
    // Appears in the trace of a failure, so it should be unique within its table.
    const char* name;
    std::function<void()> call;
    QString text;
    // Compared as one whole number, so a box that differs only in its buttons, icon or default
    // button fails as well.
    int32_t style;
    QString title;
};

// Runs the rows in order and compares the one box that each call leaves in the recorder. The
// answers to questions are not looked at here; QuestionsAboutANamedItemAskNothingWithoutAName
// covers those for a few of the functions.
void expectBoxes(const std::vector<BoxCase>& cases)
{
    for (const BoxCase& c : cases) {
        // All rows fail on the same lines below, so without the trace a failure would not tell
        // which box was wrong.
        SCOPED_TRACE(c.name);
        // Without this the boxes of earlier rows would add up and the count of one would fail from
        // the second row on.
        modMessageBox::recorder().clear();
        c.call();
        // A failed ASSERT leaves this function at once. That keeps last() from being asked for a
        // box that was never recorded, but it also means that the rows after the failing one are
        // not run.
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        const auto& box = modMessageBox::recorder().last();
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.style, c.style);
        EXPECT_EQ(box.title, c.title);
    }
}

// Lists of record numbers and field names go into the text as they were passed: "1-3,7" must come
// out as '1-3,7', not expanded or sorted. Line breaks in the expected texts are carriage return
// plus line feed, and a lone line feed would not match.
TEST_F(DatabaseMessages, FindFilterSortAndRecordBoxes)
{
    using namespace modMSGDB;
    // The filter box and the sort box share this text and can only be told apart by their titles,
    // so both rows are needed.
    const QString emptyFields = QStringLiteral("One or more fields may be empty.");
    expectBoxes({
        {"noSearchableFields", showNoSearchableFieldsMessage, QStringLiteral("There are no searchable fields present."),
         0, QStringLiteral("No Searchable Fields Present")},
        {"noRecordsForSearch", showNoRecordsForSearchMessage,
         QStringLiteral("There are no records present for the search."), 0, QStringLiteral("No Records Present")},
        {"enterSearchText", showEnterSearchTextMessage, QStringLiteral("Please enter text for the search."), 0,
         QStringLiteral("Enter Text")},
        {"invalidCustomFilter", showInvalidCustomFilterMessage,
         QStringLiteral("The custom filter contains error(s). Probable causes are listed below.\r\n\r\n1. The filter "
                        "contains a reserved word, a missing or misspelled\r\n   argument name, or incorrect "
                        "punctuation.\r\n2. Comparison Operators might not be supported by the currently\r\n   "
                        "configured database.\r\n3. The brackets, if used, might not be in order."),
         48, QStringLiteral("Invalid Custom Filter")},
        {"filterNotApplied", showFilterNotAppliedMessage,
         QStringLiteral("The filter could not be applied. Check whether the field comparison is supported by the "
                        "database connection."),
         16, kProgram},
        {"clearFilter", [] { confirmClearFilter(); },
         QStringLiteral("Are you sure that you want to clear the filter?"), 4, QStringLiteral("Clear Filter")},
        {"incompleteFilter", [] { confirmIncompleteFilter(); },
         QStringLiteral("No criteria was specified\r\nDo you want to continue?"), 4,
         QStringLiteral("Incomplete Filter Criteria")},
        {"invalidFilterCriteria", showInvalidFilterCriteriaMessage, emptyFields, 0,
         QStringLiteral("Invalid Filter Criteria")},
        {"filterNameExists", [] { showFilterNameExistsMessage(QStringLiteral("Staff")); },
         QStringLiteral("Filter name \"Staff\" already exists.\r\nPlease enter a unique filter name."), 48, kProgram},
        {"enterUniqueFilterName", showEnterUniqueFilterNameMessage, QStringLiteral("Please enter a unique filter name."),
         48, kProgram},
        {"deleteFilter", [] { confirmDeleteFilter(QStringLiteral("Staff")); },
         QStringLiteral("Are you sure you would like to delete the filter \"Staff\"?"), 4, kProgram},
        {"noTableToFilter", showNoTableToFilterMessage, QStringLiteral("No table is selected to filter."), 16, kProgram},
        {"sortNotApplied", showSortNotAppliedMessage,
         QStringLiteral("The sort could not be applied. Check whether the sort field is supported by the database "
                        "connection."),
         16, kProgram},
        {"incompleteSort", showIncompleteSortMessage, QStringLiteral("No criteria was specified"), 0,
         QStringLiteral("Incomplete Sort Criteria")},
        {"invalidSortCriteria", showInvalidSortCriteriaMessage, emptyFields, 0, QStringLiteral("Invalid Sort Criteria")},
        {"saveChanges", [] { confirmSaveChanges(); }, QStringLiteral("Do you wish to save the changes?"), 4, kProgram},
        {"positionNotSet", showRecordPositionNotSetMessage, QStringLiteral("The record position could not be set."), 16,
         kProgram},
        {"noRecordsForPrinting", showNoRecordsSelectedForPrintingMessage,
         QStringLiteral("No database records are currently selected for printing.\r\nPlease select the records that "
                        "you would like to print."),
         0, QStringLiteral("No Database Records Selected For Printing")},
        {"requiredFields", [] { showRequiredFieldsMissingMessage(QStringLiteral("Name,City")); },
         QStringLiteral("The following required field(s) are missing:\r\n\r\nName,City"), 16, kProgram},
        {"tableHasNoRecords", showTableHasNoRecordsMessage,
         QStringLiteral("The currently selected table does not contain any records."), 16, kProgram},
        {"deleteRecords", [] { confirmDeleteRecords(QStringLiteral("1-3,7")); },
         QStringLiteral("Are you sure you want to delete record(s) '1-3,7'?"), 260, kProgram},
        {"updateRecords", [] { confirmUpdateRecords(QStringLiteral("2")); },
         QStringLiteral("Are you sure you want to update records '2' with the specified data?"), 4, kProgram},
        {"saveRecord", [] { confirmSaveRecord(); }, QStringLiteral("Do you want to save the current record?"), 4,
         QStringLiteral("Save Record")},
        {"saveChangesToRecords", [] { confirmSaveChangesToRecords(QStringLiteral("4-5")); },
         QStringLiteral("Do you want to update selected records '4-5' with the specified data?"), 4,
         QStringLiteral("Save Changes")},
    });
}

// The three questions about a named field show it in square brackets, so "Name" appears as [Name].
// Deleting a field that is in use has a longer text than deleting a plain one, but both rows
// expect the same style, while changing a linked field has a different one.
TEST_F(DatabaseMessages, FieldBoxes)
{
    using namespace modMSGDB;
    expectBoxes({
        {"deleteField", [] { confirmDeleteField(QStringLiteral("Name")); },
         QStringLiteral("Are you sure you want to delete the field [Name]?"), 292, kProgram},
        {"deleteLinkedField", [] { confirmDeleteLinkedField(QStringLiteral("Name")); },
         QStringLiteral("Your document contains objects linked with the field [Name].\r\nDeleting this field will break "
                        "these objects.\r\n\r\nAre you sure you want to delete the associated field?"),
         292, kProgram},
        {"changeLinkedField", [] { confirmChangeLinkedField(QStringLiteral("Name")); },
         QStringLiteral("Your document contains objects linked with this field - [Name].\r\nChanging this field will "
                        "break these objects.\r\n\r\nAre you sure you want to change the associated field?"),
         36, kProgram},
        {"fieldExists", showFieldExistsMessage, QStringLiteral("The same field cannot be defined more than once."), 0,
         QStringLiteral("Field Already Exists")},
        {"noMergedField", showNoMergedFieldMessage, QStringLiteral("No field is present in the merged fields section."),
         0, QStringLiteral("No Field Present")},
        {"binaryCombined", showBinaryFieldCombinedMessage,
         QStringLiteral("A database field of type 'binary' cannot be combined\r\nwith additional fields or text."), 0,
         kProgram},
        {"invalidType", showInvalidFieldTypeMessage, QStringLiteral("Invalid field type."), 16, kProgram},
        {"selectFieldBeforeDeleting", showSelectFieldBeforeDeletingMessage,
         QStringLiteral("A field must be selected before deleting records."), 16, kProgram},
        {"autoScan", [] { confirmAutoScanFields(); },
         QStringLiteral("There are fields defined in the field list. Scanning the\r\ntext file for fields will reset "
                        "the field list.\r\n\r\nDo you wish to continue?"),
         68, QStringLiteral("Auto Scan Confirmation")},
        {"selectTableBeforeAdding", showSelectTableBeforeAddingFieldsMessage,
         QStringLiteral("A table must be selected before adding fields."), 16, kProgram},
        {"additionalFields", [] { confirmCreateAdditionalFields(QStringLiteral("Staff")); },
         QStringLiteral("Do you want to create additional fields?"), 36, kProgram},
        {"invalidSelection", showInvalidFieldSelectionMessage,
         QStringLiteral("You cannot link the current field to itself.\r\nPlease select a different field."), 16,
         QStringLiteral("Invalid Field Selection")},
    });
}

// Besides fixed texts, these rows cover two ways of treating a marker inside an error text.
// showErrorMessage takes "{%s}" out and leaves the spaces on both sides, so "Disk {%s} full"
// becomes "Disk  full" with two spaces. showTestConnectionErrorMessage puts the text it is given
// after its own first line unchanged, so there the marker stays visible.
TEST_F(DatabaseMessages, ConnectionTableAndJoinBoxes)
{
    using namespace modMSGDB;
    // The boxes about missing records or fields share this lead-in. It ends with the dash of the
    // first list entry, so the text appended to it has to start with the first remedy itself, and
    // a second remedy must bring its own line break and dash. The filtered case has two remedies,
    // the unfiltered one just the last of them.
    const QString remedies = QStringLiteral("\r\n\r\nTo correct this problem:\r\n -  ");
    // The number passed with a table name chooses the word in front of it: 0 gives "Table", 1
    // gives "View" and 3 gives "Custom Join". A number without a word of its own, such as 7 in
    // showTableNotDefinedMessage, falls back to "Table". The example path in the enterPath row is
    // put together from the documents folder of the current user, since a fixed path would only
    // match on one machine.
    expectBoxes({
        {"connectionError", showConnectionErrorMessage,
         QStringLiteral("Connection to the database could not be established.\r\nPlease check the database connection "
                        "settings."),
         64, QStringLiteral("Connection Error")},
        {"enterPath", showEnterDataSourcePathMessage,
         QStringLiteral("Please enter the data source's complete file path.\r\n\r\nExample: ")
             + QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                   .filePath(QStringLiteral("Company.mdb")),
         64,
         QStringLiteral("Database Settings")},
        {"changeSettings", [] { confirmChangeDatabaseSettings(); },
         QStringLiteral("You are about to change the database settings.\r\n\r\nYour document contains one or more "
                        "database-linked objects.\r\nIf the new database field names do not match the old "
                        "database\r\nfield names, you will need to update your document.\r\n\r\n\r\nDo you wish to "
                        "continue ?"),
         68, kProgram},
        {"testSucceeded", showTestConnectionSucceededMessage, QStringLiteral("Test connection succeeded."), 64,
         QStringLiteral("Database Settings")},
        {"errorMessage", [] { showErrorMessage(QStringLiteral("Disk {%s} full")); }, QStringLiteral("Disk  full"), 16,
         kProgram},
        {"testFailed", [] { showTestConnectionErrorMessage(QStringLiteral("Login {%s} failed")); },
         QStringLiteral("Test connnection failed.\r\n\r\nLogin {%s} failed"), 16, kProgram},
        {"testUnknown", showTestConnectionUnknownErrorMessage,
         QStringLiteral("Test connnection failed.\r\n\r\nAn unknown error has occurred. Please check the database "
                        "connection settings."),
         16, kProgram},
        {"changeLinkedTable", [] { confirmChangeLinkedTable(); },
         QStringLiteral("You are about to change the associated database table.\r\n\r\nYour document contains one or "
                        "more database-linked objects.\r\nIf the new table's field names do not match the old "
                        "table's\r\nfield names, you will need to update your document.\r\n\r\nDo you wish to continue ?"),
         36, kProgram},
        {"createTable", [] { confirmCreateTable(); },
         QStringLiteral("The database does not contain any tables.\r\nDo you want to create a table?"), 36, kProgram},
        {"createTableNew", [] { confirmCreateTableInNewDatabase(); },
         QStringLiteral("A new database has been created successfully.\r\nThe database does not contain any "
                        "tables.\r\n\r\nDo you want to create a table now?"),
         36, kProgram},
        {"addFields", [] { confirmAddFieldsToTable(QStringLiteral("Staff")); },
         QStringLiteral("The table [ Staff ] does not contain any fields.\r\n\r\nDo you want to add fields to this "
                        "table?\r\n\r\nExamples: employee_id, employee_name, start_date"),
         36, kProgram},
        {"noTableSelected", showNoTableSelectedMessage, QStringLiteral("Please select a Table from the list."), 0,
         QStringLiteral("No Table Source Selected")},
        {"viewNotDefined", [] { showTableNotDefinedMessage(1, QStringLiteral("Orders")); },
         QStringLiteral("The View 'Orders' is not defined in the database.\r\n\r\nPlease select a Table from the list."),
         0, QStringLiteral("Invalid Table Source")},
        {"otherKindNotDefined", [] { showTableNotDefinedMessage(7, QStringLiteral("X")); },
         QStringLiteral("The Table 'X' is not defined in the database.\r\n\r\nPlease select a Table from the list."), 0,
         QStringLiteral("Invalid Table Source")},
        {"noTablesDefined", showNoTablesDefinedMessage, QStringLiteral("No Tables are defined in the database."), 0,
         QStringLiteral("No Tables Defined")},
        {"deleteLinkedTable", [] { confirmDeleteLinkedTable(0, QStringLiteral("Staff")); },
         QStringLiteral("The selected table \"Table: Staff\" is linked to your document.\r\n\r\nAre you sure you want "
                        "to delete the table?"),
         292, kProgram},
        {"deleteLinkedWithObjects", [] { confirmDeleteLinkedTableWithObjects(3, QStringLiteral("$Staff")); },
         QStringLiteral("The selected table \"Custom Join: $Staff\" is linked to your document.\r\n\r\nYour document "
                        "contains linked objects.\r\nDeleting this table may result in breaking these "
                        "links.\r\n\r\nAre you sure you want to delete the table?"),
         292, kProgram},
        {"deleteTable", [] { confirmDeleteTable(0, QStringLiteral("Employees")); },
         QStringLiteral("Are you sure you want to delete the selected table \"Table: Employees\"?"), 292, kProgram},
        {"associatedTable", [] { showAssociatedTableChangedMessage(QStringLiteral("Table: Staff")); },
         QStringLiteral("The associated table is now \"Table: Staff\"."), 64, kProgram},
        {"noRecordsFiltered", [] { showNoRecordsToPrintMessage(true, QStringLiteral("Table: Staff")); },
         QStringLiteral("There are no records present in the filtered table \"Table: Staff\".") + remedies +
             QStringLiteral("Modify 'Filter & Sort' conditions for printing\r\n -  Add records to the database"),
         0, QStringLiteral("No Records Present")},
        {"noRecords", [] { showNoRecordsToPrintMessage(false, QStringLiteral("Table: Staff")); },
         QStringLiteral("There are no records present in the table \"Table: Staff\".") + remedies +
             QStringLiteral("Add records to the database"),
         0, QStringLiteral("No Records Present")},
        {"noFieldsInSource", [] { showNoFieldsInTableSourceMessage(QStringLiteral("View: V")); },
         QStringLiteral("There are no fields present in the table SOURCE \"View: V\".") + remedies +
             QStringLiteral("Add fields to the table"),
         0, QStringLiteral("No Fields Present")},
        {"noTableSelectedError", showNoTableSelectedErrorMessage, QStringLiteral("No table has been selected."), 16,
         QStringLiteral("Error")},
        {"enterJoinName", showEnterUniqueJoinNameMessage, QStringLiteral("Please enter a unique name for the Join."), 64,
         kProgram},
        {"invalidJoinName", showInvalidJoinNameMessage,
         QStringLiteral("The Join's name must begin with a '$' and contain at least one additional character."), 64,
         kProgram},
        {"joinNameExists", [] { showJoinNameExistsMessage(QStringLiteral("$J")); },
         QStringLiteral("A Join named \"$J\" already exists. Please enter a unique name."), 64, kProgram},
        {"twoTables", showJoinNeedsTwoTablesMessage,
         QStringLiteral("Atleast two different tables are required to create a Join."), 64, kProgram},
        {"left", showSelectLeftTableMessage, QStringLiteral("Please select a Left Hand Side (L.H.S) table."), 64,
         kProgram},
        {"right", showSelectRightTableMessage, QStringLiteral("Please select a Right Hand Side (R.H.S.) table."), 64,
         kProgram},
        {"same", showSameJoinTablesMessage,
         QStringLiteral("The L.H.S. table cannot be the same as the R.H.S table. Please select a different table for "
                        "one of the sides."),
         64, kProgram},
        {"relationship", showInvalidJoinRelationshipMessage,
         QStringLiteral("The specified Join relationship is invalid. Please correct the relationship."), 64, kProgram},
    });
}

// The warnings about field names that may no longer match keep their
// English lines as they are; a translation breaks its lines only between
// sentences, so that no word is left alone on a line of its own.
TEST_F(DatabaseMessages, TranslatedFieldNameWarningsBreakOnlyBetweenSentences)
{
    // Set before a language is opened, as the warnings have to come out translated for this test
    // to check anything beyond the English.
    testfakes::session().ready = true;
    // The name beside each call is only used in the failure trace. A further warning with the same
    // line rule can be added here and is then checked in all four languages.
    const std::pair<const char*, std::function<void()>> warnings[] = {
        {"changeSettings", [] { modMSGDB::confirmChangeDatabaseSettings(); }},
        {"changeLinkedTable", [] { modMSGDB::confirmChangeLinkedTable(); }},
    };
    for (int32_t language = 1; language <= 4; ++language) {
        // Clearing before each opening keeps a round from passing on strings that were loaded for
        // the language before it.
        modL10::clearStrings();
        // The path comes from a build definition, which has to expand to a plain string literal
        // because QStringLiteral creates its string at compile time.
        modL10::openLanguageDatabaseAt(QStringLiteral(QUILLORY_BUILT_LANGUAGE_DATABASE), language);
        for (const auto& [name, call] : warnings) {
            // Two warnings in four languages make eight rounds through the same checks, so the
            // trace names both the warning and the language.
            SCOPED_TRACE(std::string(name) + " in language " + std::to_string(language));
            // The recorder still holds the box of the round before, which would break the count of
            // one below.
            modMessageBox::recorder().clear();
            call();
            ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
            // split keeps empty parts by default, so the blank lines between paragraphs are in the
            // list and count towards its size.
            const QStringList lines = modMessageBox::recorder().last().text.split(QStringLiteral("\r\n"));
            // Guards the loop below against passing for the wrong reason. A text that is not
            // broken at all would be a single line ending in a full stop or question mark and
            // would satisfy the rule about line ends.
            ASSERT_GE(lines.size(), 4);
            for (const QString& line : lines) {
                // Blank lines are skipped because back() must not be called on an empty string.
                // Any other line has to end a sentence. U+0964 is the danda, the full stop of
                // Hindi and other Indian scripts. The English text would fail here, since one of
                // its lines ends in "do not match the old table's", and so would a translated line
                // with a space after its full stop.
                if (!line.isEmpty())
                    EXPECT_TRUE(QStringLiteral(".?!\u0964").contains(line.back())) << line.toStdString();
            }
        }
    }
    // The fixture's TearDown makes no call to release the database, so the test that opened it has
    // to do so.
    modL10::releaseLanguageDatabase();
    // Tests of other fixtures do not pass through the SetUp above, so the strings of the last
    // language are not left for it to clear.
    modL10::clearStrings();
}

// These functions return their text and leave showing it to the caller. The progress text depends
// on its first argument: 0 ignores the range and adds one to the count, so a count of 4 gives
// "Adding record 5"; 1 and 3 show range and total, as in "Modifying record 2-3 of 10"; 2 gives an
// empty text. For table sources, 2 gives "Queries", and 9 gives "<All Table Types>" although the
// same sentence still ends by offering to add a Table.
TEST_F(DatabaseMessages, TextProcedures)
{
    using namespace modMSGDB;
    // The rows have no names, so a failure is reported by position instead.
    struct Case {
        QString got;
        QString expected;
    };
    // All the calls are made while this array is filled, so any box that one of them showed is
    // already in the recorder when the check at the end of the test runs.
    const Case cases[] = {
        {getMessageSearchingDatabase(QStringLiteral("Ann")), QStringLiteral("Searching database for 'Ann'.")},
        {getMessageSearchTextNotFound(QStringLiteral("Ann")), QStringLiteral("Search text 'Ann' was not found.")},
        {getMessageRecordsSearched(), QStringLiteral("The records have been searched.")},
        {getMessageInvalidFilterCriteria(QStringLiteral("[Age] > 3")),
         QStringLiteral("The filter criteria given below is invalid:\r\n\r\n[Age] > 3\r\n\r\nPlease make sure that the "
                        "field exists and a correct compare method is used.")},
        {getMessageParenthesesMismatch(), QStringLiteral("One or more of the parenthesis do not match.")},
        {getMessageNoRecordsMatchFilter(), QStringLiteral("No records were found that match the filter conditions.")},
        {getMessageNoFilterSet(), QStringLiteral("No Filter Set.")},
        {getMessageNoFiltersInList(), QStringLiteral("There are no filters present in the list.")},
        {getMessageSelectFilterToView(), QStringLiteral("Select a filter from the list to view its match condition.")},
        {getMessageSortNotApplicable(QStringLiteral("[Age]")),
         QStringLiteral("The sort criteria cannot be applied to the field:\r\n[Age]\r\n\r\nPlease make sure that the "
                        "field exists and that it\r\ncan be used in a sort.")},
        {getMessageDuplicateSortField(QStringLiteral("[Age]")),
         QStringLiteral("The same field \"[Age]\" cannot be specified for a sort more than one time.")},
        {getMessageRecordPositionNotSet(), QStringLiteral("The record position could not be set.")},
        {getMessageRecordsCannotBeModified(), QStringLiteral("The records cannot be modified.")},
        {getMessageRecordsetNotOpen(), QStringLiteral("The recordset is not open.")},
        {getMessageRecordsNotSaved(),
         QStringLiteral("An unknown error occurred while attempting to save the records.\r\n\r\nPossible causes:\r\n   "
                        "-  The records are not updatable\r\n   -  An error occurred while saving record values\r\n   "
                        "-  The field is too small to accept the amount of\r\n      data you attempted to add.")},
        {getMessageDataSourceReadOnly(), QStringLiteral("The currently selected data source is Read-Only.")},
        {getMessageNoRecordsInLinkedTable(), QStringLiteral("There are no records present in the linked database table.")},
        {getMessageNoRecordsInReadOnlyDatabase(),
         QStringLiteral("There are no records present in the linked Read-Only database.")},
        {getMessageNoReportFields(),
         QStringLiteral("There are no fields present in the database settings to include in report.\r\nPlease check "
                        "your design and its database settings.")},
        {getMessageRecordProgress(0, QString(), 4), QStringLiteral("Adding record 5")},
        {getMessageRecordProgress(1, QStringLiteral("2-3"), 10), QStringLiteral("Modifying record 2-3 of 10")},
        {getMessageRecordProgress(3, QStringLiteral("1-9"), 9), QStringLiteral("Updating records 1-9 of 9")},
        {getMessageRecordProgress(2, QStringLiteral("1"), 9), QString()},
        {getMessageNoFieldsDefined(),
         QStringLiteral("There are no fields present in the table. Please define at least one field before adding "
                        "records.")},
        {getMessageNoFieldsInTable(), QStringLiteral("There are no fields present in the table.")},
        {getMessageNoTextFields(), QStringLiteral("There are no text fields present in the table.\r\nClick Next to continue.")},
        {getMessageNoImageFields(),
         QStringLiteral("There are no Image fields present in the table.\r\nClick Next to continue.")},
        {getCaptionDatabaseError(), QStringLiteral("Database Error")},
        {getCaptionConnectionError(), QStringLiteral("Connection Error")},
        {getMessageFieldListNotRetrieved(),
         QStringLiteral("An error occurred while attempting to get the list of fields from the linked database. "
                        "\r\n\r\nPossible causes:\r\n   -  The linked database file is moved from the original "
                        "location.\r\n   -  Unable to connect to the database server.")},
        {getMessageInvalidSourceTable(), QStringLiteral("The source table is invalid. Please select a valid source table.")},
        {getMessageLinkedTableMissing(QStringLiteral("Staff")),
         QStringLiteral("Linked table 'Staff' is not present in the database.")},
        {getMessageNoTableSourcesDefined(2), QStringLiteral("No Queries are defined in the database.")},
        {getMessageNoTableSourcesDefinedAddOne(0),
         QStringLiteral("No Tables are defined in the database. Please click on the Add button to add a Table.")},
        {getMessageNoTableSourcesDefinedAddOne(9),
         QStringLiteral("No <All Table Types> are defined in the database. Please click on the Add button to add a "
                        "Table.")},
        {getCaptionNoTables(), QStringLiteral("[No Tables]")},
        {getCaptionSelectTable(), QStringLiteral("[Select Table]")},
        {getMessageNoTextFieldInTable(QStringLiteral("T")), QStringLiteral("There is no text field present in the table \"T\".")},
        {getMessageNoPictureFieldInTable(QStringLiteral("T")),
         QStringLiteral("There is no picture field present in the table \"T\".")},
        {getMessageInvalidJoin(),
         QStringLiteral("The Join definition is invalid. Please click on the Edit button and fix any errors.")},
        {getMessageClickAddToCreateJoin(), QStringLiteral("Click Add to create a new Join.")},
        {getMessageSelectJoinToView(), QStringLiteral("Please select a Join to view it's description.")},
    };
    // Positions count from zero, so "case 0" is the text about searching for 'Ann'. A mismatch
    // does not stop the loop, and one run reports all the rows that differ.
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
    // SetUp emptied the recorder and nothing in this test clears it, so this holds for all the
    // calls in the table together.
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}

// A question about a field or table makes no sense without its name, so an empty name must count
// as a refusal, with no box and no deletion agreed to.
TEST_F(DatabaseMessages, QuestionsAboutANamedItemAskNothingWithoutAName)
{
    using namespace modMSGDB;
    modMessageBox::recorder().queueReply(mb::Yes); // would be taken by a wrongly shown box
    EXPECT_FALSE(confirmDeleteField(QString()));
    EXPECT_FALSE(confirmDeleteLinkedField(QString()));
    EXPECT_FALSE(confirmChangeLinkedField(QString()));
    // The kind of table is still given here. It must not be enough to bring up the question when
    // the name is empty.
    EXPECT_FALSE(confirmDeleteLinkedTable(0, QString()));
    EXPECT_FALSE(confirmDeleteLinkedTableWithObjects(0, QString()));
    EXPECT_FALSE(confirmDeleteTable(0, QString()));
    // Returns nothing to check, so only the empty recorder below shows that it stayed silent.
    showAssociatedTableChangedMessage(QString());
    // One check at the end covers all seven calls, as the recorder is not cleared between them.
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());

    // The reply queued at the top was not taken by any call. Clearing comes before the new replies
    // are queued, so that each answer below belongs to the call right after it.
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::Yes);
    // Counterpart to the empty name above: the same function with a name does ask, and passes a
    // Yes on as true. This shows that the earlier false came from the missing name and not from a
    // function that always refuses.
    EXPECT_TRUE(confirmDeleteTable(0, QStringLiteral("T")));
    modMessageBox::recorder().queueReply(mb::No);
    // A No has to come back as false, here from a question that takes no name.
    EXPECT_FALSE(confirmIncompleteFilter());
}

// Uses promptForFieldName in both of its roles: renaming, with no list and the old name as the
// proposal, and adding, with a list and an empty name. The fake input box notes what it was asked
// and answers with whatever the test has put into typed.
TEST_F(DatabaseMessages, AFieldNameIsTrimmedAndCutTo255Characters)
{
    // Both variables are declared before the function is installed, because it captures them by
    // reference. Changing typed later changes the next answer without installing the function
    // again.
    QStringList asked;
    QString typed;
    // The answer goes back through the last parameter, and the result true stands for a confirmed
    // prompt. The last lines of the test install a function that returns false instead.
    modTextsDialogs::setInputBox([&](const QString& prompt, const QString& title, const QString& proposed, QString& answer) {
        asked = {prompt, title, proposed};
        answer = typed;
        return true;
    });
    // Without the outer spaces this is 254 letters, a space and a "b", 256 characters in all.
    // Cutting to 255 drops the "b" and leaves a space at the end, and the expected result has no
    // such space, so the name has to be trimmed again after the cut. Cutting before the first trim
    // would give a different result too, since the two leading spaces would use up part of the 255
    // and leave only 253 letters.
    typed = QStringLiteral("  ") + QString(254, QLatin1Char('a')) + QStringLiteral(" b   ");
    const QString renamed = modMSGDB::promptForFieldName(nullptr, QStringLiteral("Old"));
    EXPECT_EQ(renamed, QString(254, QLatin1Char('a')));
    // Shows that the old name is offered as the proposal and that the title is the one for
    // renaming.
    EXPECT_EQ(asked, (QStringList{QStringLiteral("Enter a new name for the field."), QStringLiteral("Rename Field"),
                                  QStringLiteral("Old")}));

    // Adding to a list proposes "F" numbered after the largest number an
    // entry holds (not the first gap), letter case aside; a number with a
    // leading zero does not count.
    struct Case {
        QStringList entries;
        // Also used as the trace text, which works because each row proposes a different name.
        const char* proposed;
    };
    // An empty list starts at F1. In the last row the numbers are compared as numbers: F10 is
    // larger than F2, although it would sort before it as text, so F11 follows, and "Fx3" is
    // passed over because an "x" stands where the number should begin.
    const Case cases[] = {
        {{}, "F1"},
        {{"F1", "f2"}, "F3"},
        {{"F1", "f7"}, "F8"},
        {{"F07", "City"}, "F1"},
        {{"F2", "F10", "Fx3"}, "F11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.proposed);
        // A new list for each row keeps the entries of earlier rows out of the numbering. It is a
        // real widget, so a QApplication has to exist when this test runs.
        QListWidget list;
        list.addItems(c.entries);
        typed = QStringLiteral(" City ");
        // The spaces around the answer are removed here as well. One row already has "City" in its
        // list and the name is still returned, so this function does not turn down duplicates; a
        // caller that needs unique names has to check for them.
        EXPECT_EQ(modMSGDB::promptForFieldName(&list, QString()), QStringLiteral("City"));
        // The prompt is the same as for renaming. Only the title and the proposal show that a
        // field is being added.
        EXPECT_EQ(asked, (QStringList{QStringLiteral("Enter a new name for the field."), QStringLiteral("Add Field"),
                                      QString::fromLatin1(c.proposed)}));
    }

    // Replaces the first function with one that acts like a cancelled prompt and leaves the answer
    // untouched.
    modTextsDialogs::setInputBox([](const QString&, const QString&, const QString&, QString&) { return false; });
    // Cancelling must give an empty name and not the old one, so a caller can tell it from a
    // confirmed name. A null and an empty QString compare as equal, so the check does not say
    // which of the two comes back.
    EXPECT_EQ(modMSGDB::promptForFieldName(nullptr, QStringLiteral("Old")), QString());
}

} // namespace
