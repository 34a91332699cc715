// The record form as the user meets it in the record editor: field items
// that refuse what their column cannot hold (typed or filled in alike),
// drop-downs that never show one value and store another, picture and
// image-path menus, the view switch; and the value lists and entry rules
// underneath.
#include "testsupport/waitFor.h"
#include "data/attributes/clsZDOColumnAttributes.h"
#include "data/format/clsDBColumnFormatBinary.h"
#include "data/format/clsDBColumnFormatNumeric.h"
#include "data/format/clsDBColumnFormatText.h"
#include "data/modDataRegistration.h"
#include "data/session/clsZDORecordView.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jPictureEntry.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordItemHost.h"
#include "records/editor/jRecordView.h"
#include "records/editor/jRecordModify.h"
#include "images/acquire/modCaptureImage.h"
#include "records/forms/frmAutoTabOrder.h"
#include "records/forms/frmZDORecordView.h"
#include "records/forms/jDBView.h"
#include "records/list/clsRecordPageModel.h"
#include "records/forms/jRecordItem.h"
#include "records/forms/modRecordEntry.h"
#include "records/lists/clsDropDownLists.h"
#include "records/lists/frmDropDownListProperties.h"
#include "records/lists/frmDropDownListsSetup.h"
#include "records/format/frmZDOColumnFormatText.h"
#include "images/files/modImageFiles.h"
#include "records/tests/recordTestSupport.h"
#include "testsupport/fakeShellServices.h"
#include "texts/clsRecordingMessageBox.h"
#include "widgets/controls/jFilteredText.h"
#include "widgets/datetime/frmDateSelector.h"
#include "widgets/datetime/jDate.h"
#include "widgets/datetime/jDateTime.h"
#include "widgets/datetime/jTime.h"
#include "widgets/datetime/modDate.h"

#include <QApplication>
#include <QBuffer>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTableView>
#include <QHeaderView>
#include <QTest>
#include <QTableWidget>
#include <QTimer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <functional>

using recordTests::exec;
using recordTests::scalar;
using Refusal = modRecordEntry::Refusal;

namespace {

// Builds a list description for a test. The last three flags are whether texts outside the list
// are allowed, whether such texts are added to it, and whether it is kept sorted. In the form
// tests, allow decides the input: Colours, without it, becomes a plain drop-down, and Towns, with
// it, a combo that takes typing.
std::shared_ptr<clsDropDownListDesc> list(const QString& name, const QStringList& entries, bool allow, bool add,
                                          bool sort = false)
{
    auto d = std::make_shared<clsDropDownListDesc>();
    d->setDropDownListName(name);
    for (const QString& e : entries)
        d->getDropDownListProperties()->addListEntry(e);
    d->getDropDownListProperties()->setAllowNonListEntries(allow);
    d->getDropDownListProperties()->setAddNonListEntries(add);
    d->getDropDownListProperties()->setSortListAlphabetically(sort);
    return d;
}

// The type is given as the decimal text of its code, as the attributes take it. The form tests
// show what the codes lead to: 202 a text input, 3 a number, 11 a Boolean, 205 a picture, 133 a
// date and 135 a date with a time.
clsZDOColumnAttributes column(const QString& name, const char* adoType)
{
    clsZDOColumnAttributes a;
    a.setColumnInfo(name, QString::fromLatin1(adoType), false);
    return a;
}

// A small one-coloured picture as PNG bytes. The picture menu test compares a stored blob with the
// result of a second call, so the same colour must give the same bytes each time.
QByteArray pngOf(QRgb colour)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

TEST(DropDownLists, EntriesAreTrimmedUniqueSortedByCodeAndSurviveWritingAndReading)
{
    clsDropDownLists::registerClasses();
    clsDropDownListProperties p;
    // Entries are trimmed before they are compared: this one is kept as "apple", so the "apple"
    // after it is a repeat, and the three blanks trim to nothing. Both of those return false and
    // add nothing.
    EXPECT_TRUE(p.addListEntry(QStringLiteral("  apple ")));
    EXPECT_FALSE(p.addListEntry(QStringLiteral("apple")));
    EXPECT_FALSE(p.addListEntry(QStringLiteral("   ")));
    // Entries that differ in case are different entries, unlike the names of lists, which clash
    // whatever their case (tested further down).
    EXPECT_TRUE(p.addListEntry(QStringLiteral("Apple")));
    EXPECT_TRUE(p.addListEntry(QStringLiteral("Zebra")));
    EXPECT_TRUE(p.addListEntry(QStringLiteral("<b>")));
    p.sortList();
    // The order is by character code, not by dictionary: '<' is 0x3C, 'A' 0x41, 'Z' 0x5A and 'a'
    // 0x61, so "apple" comes after "Zebra".
    EXPECT_EQ(p.getListEntries(), (QStringList{"<b>", "Apple", "Zebra", "apple"}));
    // Entries are numbered from 1. With four entries, 0 lies just below the range and 5 just above
    // it, and both give an empty string.
    EXPECT_EQ(p.getListEntry(0), QString());
    EXPECT_EQ(p.getListEntry(5), QString());

    clsDropDownLists lists;
    auto colours = list(QStringLiteral("Colours <main>"), {}, true, true, true);
    colours->setDropDownListProperties(&p);
    ASSERT_TRUE(lists.addDropDownListDesc(colours));
    ASSERT_TRUE(lists.addDropDownListDesc(list(QStringLiteral("Sizes"), {"S", "M", "L"}, false, false)));
    const QString text = lists.writeObject();
    // The writer escapes the angle brackets of "<b>" with upper-case names, and this pins that
    // spelling. The reader must turn it back, or the comparison of the two collections below
    // fails; the second writing shows that nothing shifts on a round trip.
    EXPECT_TRUE(text.contains(QStringLiteral("<ListEntry>&LT;b&GT;</ListEntry>")));
    clsDropDownLists read;
    ASSERT_TRUE(read.readObject(text));
    EXPECT_TRUE(read.isSameAs(&lists));
    EXPECT_EQ(read.writeObject(), text);
    // Found without regard to case; the live list, not a copy.
    ASSERT_NE(read.getDropDownListDesc(QStringLiteral("SIZES")), nullptr);
    read.getDropDownListDesc(QStringLiteral("sizes"))->getDropDownListProperties()->addListEntry(QStringLiteral("XL"));
    EXPECT_FALSE(read.isSameAs(&lists));

    // A second list of a name differing only in case is told and refused.
    modMessageBox::recorder().clear();
    EXPECT_FALSE(read.addDropDownListDesc(list(QStringLiteral("sizes"), {}, false, false)));
    // The recorder collects the messages of whatever ran before, so it was cleared just above, and
    // the count of one is the refusal's own message.
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(read.getNumberOfDropDownListDescs(), 2);
}

// The text announces three entries and holds two. The entries are dropped as a whole instead of
// keeping A and B, while the sort flag, read from the same text, still counts.
TEST(DropDownLists, AListWhoseCountDisagreesWithItsEntriesReadsNoEntries)
{
    clsDropDownListProperties p;
    p.readObject(QStringLiteral("<DropDownListProperties><SortListAlphabetically>True</SortListAlphabetically>\r\n"
                                "<NumberOfListEntries>3</NumberOfListEntries>\r\n<ListEntry>A</ListEntry>\r\n"
                                "<ListEntry>B</ListEntry>\r\n</DropDownListProperties>\r\n"));
    EXPECT_EQ(p.getNumberOfListEntries(), 0);
    EXPECT_TRUE(p.getSortListAlphabetically());
}

TEST(RecordEntryRules, TextsAreCheckedAgainstTheColumnsType)
{
    struct Case {
        int32_t type;
        const char* text;
        Refusal expected;
    };
    // The cases sit at the edges of the types: 3 holds 32 signed bits, so 2147483647 is its last
    // value; 2 holds 16, so -32769 is one too low; 17 runs from 0 to 255. Types 3 and 5 differ on
    // fractions: 1.5 is refused, -1.25 taken. An empty text is accepted for the number column, as
    // it is no wrong number but no value.
    const Case cases[] = {
        {3, "2147483647", Refusal::Accepted},  {3, "2147483648", Refusal::OutOfRange},
        {2, "-32769", Refusal::OutOfRange},    {17, "255", Refusal::Accepted},
        {17, "256", Refusal::OutOfRange},      {17, "-1", Refusal::OutOfRange},
        {3, "12abc", Refusal::NotANumber},     {3, "1.5", Refusal::NotANumber},
        {5, "-1.25", Refusal::Accepted},       {5, "one", Refusal::NotANumber},
        {3, "", Refusal::Accepted},            {11, " YES ", Refusal::Accepted},
        {11, "off", Refusal::Accepted},        {11, "maybe", Refusal::NotABoolean},
        {11, "2", Refusal::NotABoolean},       {7, "not a date", Refusal::NotADate},
        {202, "anything at all", Refusal::Accepted},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " as type " + std::to_string(c.type));
        EXPECT_EQ(modRecordEntry::checkText(c.type, QString::fromUtf8(c.text)), c.expected);
        if (c.expected != Refusal::Accepted) {
            // A refusal has to name the column, since the user may face a form with many fields.
            EXPECT_TRUE(modRecordEntry::refusalText(c.expected, c.type, QStringLiteral("Visits")).contains(u"Visits"));
        }
    }
}

TEST(RecordEntryRules, BooleanWordsAreReadBothWaysAndOthersRefused)
{
    struct Case {
        const char* text;
        bool known;
        bool value;
    };
    // Case and blanks at the ends do not matter ("FALSE " is read), but only the listed words
    // count: "y" and "2" are not taken as short or loose forms. An empty text is no Boolean word
    // here, though checkText lets an empty text pass for a number column.
    const Case cases[] = {
        {"true", true, true},  {"FALSE ", true, false}, {"yes", true, true}, {"No", true, false},
        {"on", true, true},    {"off", true, false},    {"1", true, true},   {"0", true, false},
        {"y", false, false},   {"2", false, false},     {"", false, false},  {"truthy", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Starts as the opposite of the expected value, so a parse that reports success without
        // setting the value fails the check below.
        bool value = !c.value;
        EXPECT_EQ(modRecordEntry::parseBoolean(QString::fromUtf8(c.text), value), c.known);
        if (c.known) {
            EXPECT_EQ(value, c.value);
        }
    }
}

TEST(RecordEntryRules, AutonamedCaptureFilesNeverLeaveThePictureFolder)
{
    QTemporaryDir dir;
    const QString pictures = QDir(dir.path()).filePath(QStringLiteral("pictures"));
    ASSERT_TRUE(QDir().mkpath(pictures));
    const QString outside = QDir(dir.path()).filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    // The link lies inside the picture folder but leads to its neighbour. A path through it looks
    // right when read as text, so the check must resolve links to notice where it ends.
    ASSERT_TRUE(QFile::link(outside, QDir(pictures).filePath(QStringLiteral("link"))));
    // Folders are compared with their links resolved, because the temporary folder may itself be
    // reached through a link, and then two spellings of the same place would differ.
    const QString canonical = QFileInfo(pictures).canonicalFilePath();

    const char* const hostile[] = {"../../etc/x", "C:\\x", "http://x", "/etc/passwd", "..", "a/../../b",
                                   "\\\\server\\share\\x", "..\\..\\x", "x:y*z?\"<>|", "link/../../x"};
    for (const char* value : hostile) {
        SCOPED_TRACE(value);
        // The value goes in for Last alone, and First answers "Ann". The name must therefore end
        // in "_Ann.jpg", which shows that the value became one part of a file name and did not cut
        // off or swallow the rest of the format.
        const QString path = modRecordEntry::autonamePath(
            QStringLiteral("<<Last>>_<<First>>.jpg"),
            [&](const QString& field) { return field == QLatin1String("Last") ? QString::fromUtf8(value) : QStringLiteral("Ann"); },
            {pictures});
        // A bad field value does not stop the naming: its characters are replaced or dropped and a
        // path still comes out. That differs from a format whose fixed text leads outside, which
        // gives an empty path at the end of this test.
        ASSERT_FALSE(path.isEmpty());
        const QFileInfo file(path);
        // The folder is resolved, not the file, since no file has been written yet, and Qt gives
        // an empty canonical path for something that does not exist.
        EXPECT_EQ(QFileInfo(file.path()).canonicalFilePath(), canonical);
        EXPECT_TRUE(file.fileName().endsWith(QLatin1String("_Ann.jpg")));
        // The list has ".." and not a single dot, because the extension needs its own dot.
        for (const char* bad : {"/", "\\", ":", "..", "*", "?", "<", ">", "|", "\""})
            EXPECT_FALSE(file.fileName().contains(QLatin1String(bad))) << bad;
    }

    // Answers every tag with nothing, so the results below depend on the fixed text of the format
    // alone.
    const auto none = [](const QString&) { return QString(); };
    // A fixed sub-folder of the format is kept; a tag of no field is empty.
    EXPECT_EQ(modRecordEntry::autonamePath(QStringLiteral("<<Nobody>>id.png"), none, {pictures}),
              QDir(pictures).filePath(QStringLiteral("id.png")));
    // A fixed folder outside, or through a link leading out: the user
    // chooses the file instead.
    EXPECT_TRUE(modRecordEntry::autonamePath(outside + QStringLiteral("/<<Last>>.jpg"), none, {pictures}).isEmpty());
    // As text this path lies under the picture folder; followed through the link it ends in the
    // neighbouring folder, so it is refused like the plain outside path above and the "../" one
    // below.
    EXPECT_TRUE(modRecordEntry::autonamePath(QStringLiteral("link/<<Last>>.jpg"), none, {pictures}).isEmpty());
    EXPECT_TRUE(modRecordEntry::autonamePath(QStringLiteral("../<<Last>>.jpg"), none, {pictures}).isEmpty());
    // Without a format there is nothing to make a name from, and without a picture folder nowhere
    // to put it. Both give the same empty path as a refused folder, so a caller has one result to
    // test for.
    EXPECT_TRUE(modRecordEntry::autonamePath(QString(), none, {pictures}).isEmpty());
    EXPECT_TRUE(modRecordEntry::autonamePath(QStringLiteral("<<Last>>.jpg"), none, {}).isEmpty());
}

TEST(ViewSwitch, OnlyTheOtherViewsButtonRaisesTheChangeAndTheCurrentStaysPressed)
{
    jDBView view;
    QSignalSpy changed(&view, &jDBView::recordViewChanged);
    EXPECT_TRUE(view.cmdSingleView->isChecked());
    // A click on the button already pressed must neither raise the signal nor release the button,
    // which a plain checkable button would do.
    QTest::mouseClick(view.cmdSingleView, Qt::LeftButton);
    EXPECT_TRUE(changed.isEmpty());
    EXPECT_TRUE(view.cmdSingleView->isChecked());
    QTest::mouseClick(view.cmdSpreadsheetView, Qt::LeftButton);
    ASSERT_EQ(changed.size(), 1);
    // The signal carries the number of the new view: 1 is the spreadsheet view, the same number
    // the fixture hands to setRecordViewMode.
    EXPECT_EQ(changed.at(0).at(0).toInt(), 1);
    EXPECT_FALSE(view.cmdSingleView->isChecked());
    // Set by the host: shown, not raised; any nonzero view is the grid.
    view.initializeView(0);
    // The click above had left the grid's button pressed. The 0 just before went back to the
    // single view, so it is this 7 that has to press the grid's button again.
    view.initializeView(7);
    EXPECT_TRUE(view.cmdSpreadsheetView->isChecked());
    EXPECT_EQ(changed.size(), 1);
    view.setEnabled(false);
    QTest::mouseClick(view.cmdSingleView, Qt::LeftButton);
    EXPECT_EQ(changed.size(), 1);
}

// The people table with a Boolean, a number, a drop-down and a photo column.
class RecordForm : public ::testing::Test {
protected:
    // The order matters: classes are registered before anything is read or written, the table has
    // its extra columns before the editor opens on it, and the attributes and the lists block are
    // complete before open(), which hands them over. A test that changes the attributes later has
    // to call open() again.
    void SetUp() override
    {
        modDataRegistration::registerClasses();
        clsDropDownLists::registerClasses();
        QString why;
        ASSERT_TRUE(db.open("sqlite", 3, &why)) << why.toStdString();
        exec(db.desk, QStringLiteral("ALTER TABLE people ADD COLUMN member BOOLEAN"));
        exec(db.desk, QStringLiteral("ALTER TABLE people ADD COLUMN colour TEXT"));
        exec(db.desk, QStringLiteral("ALTER TABLE people ADD COLUMN town TEXT"));
        exec(db.desk, QStringLiteral("ALTER TABLE people ADD COLUMN photo BLOB"));
        exec(db.desk, QStringLiteral("ALTER TABLE people ADD COLUMN picpath TEXT"));
        exec(db.desk, QStringLiteral("UPDATE people SET colour = 'Red', town = 'Oslo'"));
        // Record 2 holds a colour that is not in the Colours list. The test of a stored value the
        // drop-down cannot show depends on it, while records 1 and 3 keep "Red".
        exec(db.desk, QStringLiteral("UPDATE people SET colour = 'Mauve' WHERE id = 2"));
        attributes = {column(QStringLiteral("name"), "202"), column(QStringLiteral("badge"), "202"),
                      column(QStringLiteral("visits"), "3"), column(QStringLiteral("member"), "11"),
                      column(QStringLiteral("colour"), "202"), column(QStringLiteral("town"), "202"),
                      column(QStringLiteral("photo"), "205"), column(QStringLiteral("picpath"), "202")};
        for (auto& a : attributes) {
            if (a.getColumnName() == QLatin1String("picpath")) {
                // A capture for this column is named from the record: name Smith and badge B1 give
                // Smith_B1.jpg. Device selection and image editor are switched off, as the capture
                // tests answer message boxes but no dialogs.
                a.setDataEntryType(clsZDOColumnAttributes::EntryImagePath);
                auto* format = dynamic_cast<clsDBColumnFormatText*>(a.getColumnFormatObject());
                format->setAutonameFormat(QStringLiteral("<<name>>_<<badge>>.jpg"));
                format->setShowDeviceSelection(false);
                format->setShowImageEditor(false);
            }
            if (a.getColumnName() == QLatin1String("colour") || a.getColumnName() == QLatin1String("town")) {
                // The column refers to its list by name. That name must match one of the lists
                // written into the view's block below, and the column must be of a text type,
                // since the cast to the text format is used without a check.
                a.setDataEntryType(clsZDOColumnAttributes::EntryDropDownList);
                dynamic_cast<clsDBColumnFormatText*>(a.getColumnFormatObject())
                    ->setDropDownListName(a.getColumnName() == QLatin1String("colour") ? QStringLiteral("Colours")
                                                                                        : QStringLiteral("Towns"));
            }
        }
        clsDropDownLists lists;
        // The two lists are opposites on purpose: Colours is closed, so "Purple" is refused and
        // "Mauve" cannot be shown; Towns is open, learns what is typed and keeps itself sorted, so
        // "Alta" joins it in front.
        lists.addDropDownListDesc(list(QStringLiteral("Colours"), {"Red", "Green"}, false, false));
        lists.addDropDownListDesc(list(QStringLiteral("Towns"), {"Oslo", "Bergen"}, true, true, true));
        // The lists travel as text inside the record view. Tests that look for learned or newly
        // set up lists read this block back from the same view object.
        view.setDropDownListsBlock(lists.writeObject());
        open();
    }

    // Edit in the spreadsheet view acts on the checked records: the
    // current record is checked first.
    void editCurrent()
    {
        // With one record checked, Edit works on that record. Tests that check two records
        // themselves get the update of several records instead, where the items carry ticks.
        editor->listModel()->setChecked(editor->currentKey(), true);
        editor->executeModify();
    }

    // Replaces any editor open before, so tests may call it again after changing the attributes.
    // Item and entry pointers taken from the earlier editor are gone afterwards and have to be
    // fetched again.
    void open()
    {
        editor = std::make_unique<jDBEditor>();
        editor->setRecordViewMode(1); // the spreadsheet view, as its user chose it
        jDBEditor::Rights rights;
        rights.allowAdd = rights.allowModify = true;
        // The editor is built from the attributes as they stand at this moment, so later changes
        // to the fixture's vector need another open().
        ASSERT_TRUE(editor->initializeDBEditor(std::make_shared<clsKeyedTable>(db.desk, QStringLiteral("people")),
                                               rights, nullptr, attributes));
        editor->setRecordView(&view);
        editor->show();
    }

    // Opens the form with the picture path column capturing from the
    // scanner's test device into the picture folder.
    void openCapturingInto(const QString& pictures)
    {
        ASSERT_TRUE(QDir().mkpath(pictures));
        // Captured files belong in the folder of this setting. It is set, and the device written
        // into the column's format, before open() builds the editor.
        testfakes::shellHost().settings.insert(QStringLiteral("PictureFolders"), pictures);
        // An empty name means there is no test device to capture from, and the helper stops before
        // it opens an editor that could not capture.
        const QString device = recordTests::testCaptureDevice();
        ASSERT_FALSE(device.isEmpty());
        for (auto& a : attributes)
            if (a.getColumnName() == QLatin1String("picpath"))
                dynamic_cast<clsDBColumnFormatText*>(a.getColumnFormatObject())->setDeviceName(device);
        open();
    }

    // The item the user sees: the view control's while browsing, the modify
    // control's while entering.
    jRecordItem* item(const char* name) { return editor->jRecordData1->activeControl()->item(QString::fromLatin1(name)); }
    // Compared with 3, the number of records in the table at the start, to show that a refused or
    // failed save added none.
    int count() { return scalar(db.desk, QStringLiteral("SELECT COUNT(*) FROM people")).toInt(); }

    // Members are destroyed in reverse order, so the editor goes first, then the view it was given
    // a pointer to, and last the database its table reads from. Keep the editor below the other
    // two.
    recordTests::PeopleDatabase db;
    std::vector<clsZDOColumnAttributes> attributes;
    clsZDORecordView view;
    std::unique_ptr<jDBEditor> editor;
};

TEST_F(RecordForm, EachColumnGetsTheInputOfItsTypeAndEntry)
{
    EXPECT_EQ(item("name")->kind(), jRecordItem::Kind::Text);
    EXPECT_EQ(item("visits")->kind(), jRecordItem::Kind::Number);
    EXPECT_EQ(item("member")->kind(), jRecordItem::Kind::Boolean);
    // Both columns have the drop-down entry type; the list decides between the two kinds. Colours
    // refuses other texts and gives a plain list, Towns allows them and gives a combo with an
    // editable text.
    EXPECT_EQ(item("colour")->kind(), jRecordItem::Kind::DropDownList);
    EXPECT_EQ(item("town")->kind(), jRecordItem::Kind::DropDownCombo);
    EXPECT_EQ(item("photo")->kind(), jRecordItem::Kind::Picture);
    // Red and Green and nothing else: the drop-down gets no blank row of its own, so "no value" is
    // shown by selecting no row.
    EXPECT_EQ(item("colour")->cboDropDownList->count(), 2);
}

// A date column gets the date box with its calendar, a date and time
// column both parts: the calendar's date and a date and time typed into
// the date box are stored as the engine's dates.
TEST_F(RecordForm, DateColumnsTakeTheCalendarsDateAndATypedDateAndTime)
{
    // The table gets the date column here, and both columns get attributes. The form then has to
    // be opened again, as the one from SetUp was built without them.
    exec(db.desk, QStringLiteral("ALTER TABLE people ADD COLUMN born DATE"));
    attributes.push_back(column(QStringLiteral("born"), "133"));
    attributes.push_back(column(QStringLiteral("seen"), "135"));
    open();
    editor->executeAdd();
    QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("name")), QStringLiteral("Dated"));
    jRecordItem* born = item("born");
    jRecordItem* seen = item("seen");
    ASSERT_TRUE(born->jDateTime1 && seen->jDateTime1);
    EXPECT_EQ(born->kind(), jRecordItem::Kind::DateTime);
    // isHidden asks whether the part itself was hidden, whatever its parents do, so the two halves
    // can be told apart even where the whole item is not on screen.
    EXPECT_FALSE(born->jDateTime1->jDate1->isHidden());
    EXPECT_TRUE(born->jDateTime1->jTime1->isHidden());
    EXPECT_FALSE(seen->jDateTime1->jDate1->isHidden() || seen->jDateTime1->jTime1->isHidden());
    EXPECT_TRUE(born->jDateTime1->jDate1->cmdSelectDate->isEnabled());
    bool chosen = false;
    // The click on the calendar button does not return until the dialog closes. The steps inside
    // the dialog are therefore queued first and run from the dialog's own event loop. The flag is
    // set as the last step, so it also shows that they ran through to the end.
    QTimer::singleShot(0, [&] {
        auto* selector = qobject_cast<frmDateSelector*>(QApplication::activeModalWidget());
        ASSERT_TRUE(selector);
        selector->Calendar1->setSelectedDate(QDate(2004, 1, 5));
        QTest::mouseClick(selector->cmdOK, Qt::LeftButton);
        chosen = true;
    });
    QTest::mouseClick(born->jDateTime1->jDate1->cmdSelectDate, Qt::LeftButton);
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(born->isModified());

    QLineEdit* seenBox = editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("seen"));
    ASSERT_EQ(seenBox, seen->jDateTime1->jDate1->txtDate);
    // The text to type is made by the program's own date formatting, so the test does not depend
    // on how dates are written on the machine it runs on.
    const QString typed = modDate::defaultText(rt::OleDate::fromDateTime(QDateTime(QDate(2024, 3, 1), QTime(14, 30))));
    seenBox->setFocus();
    QTest::keyClicks(seenBox, typed);
    // Return ends the entry and splits the typed text: the date box keeps the date alone, and
    // 14:30 moves to the time box beside it.
    QTest::keyClick(seenBox, Qt::Key_Return);
    EXPECT_EQ(seenBox->text(), modDate::shortDateText(rt::OleDate::fromDate(QDate(2024, 3, 1))));
    EXPECT_EQ(seen->jDateTime1->jTime1->cboTime->currentText(),
              modDate::getTimeText(QVariant(QTime(14, 30))));
    ASSERT_TRUE(editor->executeSave()) << typed.toStdString();
    // Read back as text to see what the database really holds. The date column has the bare day,
    // without a time of midnight attached.
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT CAST(born AS TEXT) FROM people WHERE name = 'Dated'")).toString(),
              QStringLiteral("2004-01-05"));
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT CAST(seen AS TEXT) FROM people WHERE name = 'Dated'")).toString(),
              QStringLiteral("2024-03-01 14:30:00"));
}

// Browsing builds only the view control's items. The modify control keeps
// each record shown meanwhile and builds its items, showing the last one,
// when asked for an entry or when Edit makes it current.
TEST_F(RecordForm, TheHiddenControlBuildsWhenFirstNeededWithTheLastRecordShown)
{
    jRecordModify* modify = editor->jRecordData1->jrmRecordsControl;
    // No item exists yet in the modify control, though a record is already shown: it remembers the
    // record and leaves the building for later.
    EXPECT_TRUE(modify->findChildren<jRecordItem*>().isEmpty());
    // One record a page: Next goes to the next record.
    editor->setRecordViewMode(0);
    editor->moveToNext();
    const QString second = item("name")->getText();
    // Asking for an entry builds the items at once and fills them with the record last shown, here
    // the second. They are read-only, because nobody has pressed Edit yet.
    QLineEdit* name = modify->entry(QStringLiteral("name"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), second);
    EXPECT_TRUE(name->isReadOnly());
    editor->moveToNext();
    const QString third = item("name")->getText();
    ASSERT_NE(third, second);
    // Now that the items exist, a later move has to reach them as well when they are next asked
    // for, and not leave them on the second record.
    EXPECT_EQ(modify->entry(QStringLiteral("name"))->text(), third);
    editor->moveToNext();
    const QString fourth = item("name")->getText();
    editCurrent();
    ASSERT_TRUE(modify->isVisible());
    // Uses the pointer from the first request, so Edit must take over the items already built,
    // bring them to the fourth record and open them for typing instead of making new ones.
    EXPECT_EQ(name->text(), fourth);
    EXPECT_FALSE(name->isReadOnly());
}

TEST_F(RecordForm, OutOfRangeTypedOrFilledInValuesAreRefusedWhereEnteredAndNothingIsWritten)
{
    struct Case {
        const char* column;
        const char* text;
        bool typed;
    };
    // The same too large number comes once by keyboard and once through setText, since the two
    // ways in are refused differently: typed text stays in the box for correcting, filled-in text
    // is turned away before it gets there. The last case is a text that the closed Colours list
    // does not contain.
    const Case cases[] = {
        {"visits", "99999999999", true}, {"visits", "99999999999", false}, {"visits", "12abc", false},
        {"member", "maybe", false},      {"colour", "Purple", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.text + (c.typed ? " typed" : " filled in"));
        // Every case runs on a new record of its own, which the cancel at the end of the loop
        // throws away, so a refusal cannot carry over into the next case.
        editor->executeAdd();
        QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("name")), QStringLiteral("Newcomer"));
        jRecordItem* it = item(c.column);
        if (c.typed) {
            QTest::keyClicks(it->jftRecord->txtFilter, QString::fromLatin1(c.text));
            // Return is what ends the typing and has the value checked where it was entered,
            // before any save.
            QTest::keyClick(it->jftRecord->txtFilter, Qt::Key_Return);
        } else {
            EXPECT_FALSE(it->setText(QString::fromLatin1(c.text)));
        }
        EXPECT_TRUE(it->lblRefusal->isVisible());
        EXPECT_FALSE(it->lblRefusal->text().isEmpty());
        if (c.typed) {
            modMessageBox::recorder().clear();
            // The save stops at the refused item: one message, no record written, and the editor
            // still in its adding state, so the user can go on from there.
            EXPECT_FALSE(editor->executeSave());
            EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
            // What the user typed stays for correcting.
            EXPECT_EQ(it->getText(), QString::fromLatin1(c.text));
            EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);
            EXPECT_EQ(count(), 3);
        } else {
            // Refused before it reached the form: nothing of it is stored.
            EXPECT_NE(it->getText(), QString::fromLatin1(c.text));
        }
        editor->executeCancel();
    }
    // Corrected values go in.
    editor->executeAdd();
    QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("name")), QStringLiteral("Corrected"));
    EXPECT_TRUE(item("visits")->setText(QStringLiteral("12")));
    // The blank in front is ignored and the word is read as true, which the table stores as 1.
    EXPECT_TRUE(item("member")->setText(QStringLiteral(" Yes")));
    ASSERT_TRUE(editor->executeSave());
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT visits FROM people WHERE name = 'Corrected'")).toInt(), 12);
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT member FROM people WHERE name = 'Corrected'")).toInt(), 1);
}

TEST_F(RecordForm, AFailedWriteKeepsWhatTheUserEntered)
{
    // The fault is put where the entry checks cannot see it: "B1" is a good text for the column,
    // but record 1 already has it, so the database itself refuses the new record.
    exec(db.desk, QStringLiteral("CREATE UNIQUE INDEX one_badge ON people (badge)"));
    editor->executeAdd();
    QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("name")), QStringLiteral("Twin"));
    QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("badge")), QStringLiteral("B1"));
    modMessageBox::recorder().clear();
    EXPECT_FALSE(editor->executeSave());
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
    // The failed write must leave everything as it was before Save: still adding, with both texts
    // in their boxes. Going back to browsing here would lose the user's typing.
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);
    EXPECT_EQ(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("name"))->text(), "Twin");
    EXPECT_EQ(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("badge"))->text(), "B1");
    EXPECT_EQ(count(), 3);
}

TEST_F(RecordForm, ADropDownThatCannotShowTheStoredValueSaysSoAndNeverStoresAnother)
{
    editor->setCurrentKey(2);
    jRecordItem* colour = item("colour");
    // No row is selected, because showing the first entry would suggest that the record holds
    // "Red". The message beside the box names the real value instead.
    EXPECT_EQ(colour->cboDropDownList->currentIndex(), -1);
    EXPECT_TRUE(colour->lblRefusal->isVisible());
    EXPECT_TRUE(colour->lblRefusal->text().contains(u"Mauve"));
    editCurrent();
    // Changes another field of the same record. The colour item has nothing selected at this
    // moment, and the save must not take that for a new, empty value; "Mauve" has to come through.
    QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("badge")), QStringLiteral("X"));
    ASSERT_TRUE(editor->executeSave());
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT colour FROM people WHERE id = 2")).toString(), "Mauve");

    // A record shown, then a new one: the drop-downs start empty.
    editor->setCurrentKey(1);
    EXPECT_EQ(colour->cboDropDownList->currentText(), "Red");
    EXPECT_EQ(item("town")->getText(), "Oslo");
    editor->executeAdd();
    // Fetched again because adding switches from the view control to the modify control, which has
    // items of its own.
    colour = item("colour");
    EXPECT_EQ(colour->cboDropDownList->currentIndex(), -1);
    EXPECT_EQ(item("town")->getText(), QString());
    // Nothing selected is the proper state of a new record, so it brings no message, unlike the
    // same index of -1 on record 2, where a stored value stood behind it.
    EXPECT_FALSE(colour->lblRefusal->isVisible());
}

TEST_F(RecordForm, ATextTypedIntoALearningListJoinsItAndMarksTheRecordViewChanged)
{
    EXPECT_FALSE(editor->isRecordViewChanged());
    editor->executeAdd();
    QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("name")), QStringLiteral("Traveller"));
    QTest::keyClicks(item("town")->cboDropDownCombo, QStringLiteral("  Alta "));
    ASSERT_TRUE(editor->executeSave());
    // The lists are kept in the record view and not in the table, so a learned town has to mark
    // the view as changed although only a record was saved.
    EXPECT_TRUE(editor->isRecordViewChanged());
    clsDropDownLists stored;
    ASSERT_TRUE(stored.readObject(view.getDropDownListsBlock()));
    // Learned trimmed, and the sorted list sorted again.
    EXPECT_EQ(stored.getDropDownListDesc(QStringLiteral("Towns"))->getDropDownListProperties()->getListEntries(),
              (QStringList{"Alta", "Bergen", "Oslo"}));
    // The open form offers the new town at once, without being opened again.
    EXPECT_EQ(item("town")->cboDropDownCombo->count(), 3);
    // A text already listed teaches nothing.
    editor->executeAdd();
    QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("name")), QStringLiteral("Local"));
    QTest::keyClicks(item("town")->cboDropDownCombo, QStringLiteral("Oslo"));
    ASSERT_TRUE(editor->executeSave());
    stored.readObject(view.getDropDownListsBlock());
    EXPECT_EQ(stored.getDropDownListDesc(QStringLiteral("Towns"))->getDropDownListProperties()->getNumberOfListEntries(), 3);
}

TEST_F(RecordForm, UpdatingSeveralRecordsWritesTheTickedItemsOnly)
{
    // Records 1 and 3 are checked as a user does it, with the grid's current row moved to each and
    // Space pressed. Record 2 stays out, so the count at the end shows that just the checked ones
    // were written.
    for (const qlonglong key : {1, 3}) {
        editor->jRecordList1->setFocus();
        editor->jRecordList1->setCurrentIndex(editor->listModel()->index(editor->listModel()->rowOfKey(key), 0));
        QTest::keyClick(editor->jRecordList1, Qt::Key_Space);
    }
    editor->executeModify();
    // With two records checked, the same Edit command changes its meaning: it now writes the
    // ticked fields to both, and that is why every item needs its tick.
    ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionUpdateSelected);
    EXPECT_TRUE(item("visits")->chkUpdateField->isVisible());
    // Entering a value ticks its item; a ticked blank clears the column.
    QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("badge")), QStringLiteral("VIP"));
    EXPECT_TRUE(item("badge")->isTicked());
    item("town")->chkUpdateField->setChecked(true);
    EXPECT_FALSE(item("name")->isTicked());
    // A tick clicked on hands the focus to its input; taken off, the focus
    // stays on the tick.
    editor->activateWindow();
    // Qt gives no widget the focus while its window is inactive, so the focus checks below would
    // fail for the wrong reason without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get(), kWaitForDefaultMs));
    QCheckBox* visitsTick = item("visits")->chkUpdateField;
    QTest::mouseClick(visitsTick, Qt::LeftButton, {}, visitsTick->rect().center());
    EXPECT_TRUE(item("visits")->isTicked());
    EXPECT_TRUE(item("visits")->focusInput()->hasFocus());
    visitsTick->setFocus();
    QTest::mouseClick(visitsTick, Qt::LeftButton, {}, visitsTick->rect().center());
    EXPECT_FALSE(item("visits")->isTicked());
    EXPECT_TRUE(visitsTick->hasFocus());
    // The answer is queued before the question is asked, since confirmApplyChanges does not return
    // until it has one.
    modMessageBox::recorder().queueReply(mb::Yes);
    ASSERT_TRUE(editor->confirmApplyChanges());
    ASSERT_TRUE(editor->executeSave());
    // Both records held "Oslo" and now hold NULL: a ticked item left blank is written as no value.
    // The name item was blank too but not ticked, and so the next check still finds the old name.
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT COUNT(*) FROM people WHERE badge = 'VIP' AND town IS NULL")).toInt(), 2);
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT name FROM people WHERE id = 3")).toString(), "Person 0003");
    EXPECT_FALSE(editor->jRecordData1->jrmRecordsControl->item(QStringLiteral("badge"))->chkUpdateField->isVisible());
}

// An item of one input has the input itself in its form row; one that
// needs more (the update tick here) gets a box that stands where the input
// stood, beside its caption, and hidden where the column is hidden.
TEST_F(RecordForm, AnItemTakingABoxStaysInItsRowAndAHiddenColumnStaysHidden)
{
    for (auto& a : attributes)
        if (a.getColumnName() == QLatin1String("badge"))
            a.setIsVisible(false);
    open();
    editCurrent();
    QApplication::processEvents();
    jRecordItem* visits = item("visits");
    // Editing one record needs no tick, so the item's outer widget is the input itself. The same
    // item is expected to change this below, when several records are updated.
    ASSERT_EQ(visits->widget(), visits->focusInput());
    // Measured while the single record is edited, after the pending layout work was done, to
    // compare with the place of the caption once the box has come in.
    const int captionTop = visits->lblFieldName->y();
    // Editing had checked the current record. Space switches a check on or off, so the loop has to
    // start with nothing checked or it could take record 1 out again.
    editor->listModel()->setSelectedKeys({});
    for (const qlonglong key : {1, 3}) {
        editor->executeCancel();
        editor->jRecordList1->setFocus();
        editor->jRecordList1->setCurrentIndex(editor->listModel()->index(editor->listModel()->rowOfKey(key), 0));
        QTest::keyClick(editor->jRecordList1, Qt::Key_Space);
    }
    editor->executeModify();
    ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionUpdateSelected);
    QApplication::processEvents();
    QWidget* box = visits->widget();
    // The outer widget is now a box with the input inside it, and it has taken the input's old
    // place next to the caption, under the same parent. Code that places or hides an item must
    // therefore go through widget() and not keep an earlier result.
    ASSERT_NE(box, visits->focusInput());
    EXPECT_EQ(visits->focusInput()->parentWidget(), box);
    EXPECT_EQ(box->parentWidget(), visits->lblFieldName->parentWidget());
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(visits->focusInput()->isVisible());
    EXPECT_TRUE(visits->chkUpdateField->isVisible());
    // Beside its caption, which kept its place.
    EXPECT_EQ(visits->lblFieldName->y(), captionTop);
    // The centres need not match exactly, as styles align a caption and a box differently; less
    // than one box height apart is enough to show that they share a row.
    EXPECT_LT(std::abs(box->geometry().center().y() - visits->lblFieldName->geometry().center().y()),
              box->height());
    EXPECT_GT(box->x(), visits->lblFieldName->x());
    jRecordItem* badge = item("badge");
    // The hidden column gets a box too when ticks come in, and a newly made widget can easily
    // appear by itself. It must take over the hidden state of the input it replaces.
    EXPECT_FALSE(badge->widget()->isVisible());
    EXPECT_FALSE(badge->lblFieldName->isVisible());
    // The form lets go of every item with its box.
    editor.reset();
}

TEST_F(RecordForm, ThePictureMenuOffersWhatThePictureAndTheColumnAllow)
{
    // Lists the commands that can be chosen, by object name and in the order of the menu. Names do
    // not change with the language, and separators count as enabled actions in Qt, so they are
    // left out.
    const auto enabled = [](QMenu* menu) {
        QStringList names;
        for (QAction* a : menu->actions())
            if (a->isEnabled() && !a->isSeparator())
                names << a->objectName();
        return names;
    };
    editCurrent();
    jRecordItem* photo = item("photo");
    auto menu = editor->jRecordData1->jrmRecordsControl->pictureMenu(photo);
    // The record has no photo, so there is nothing to copy or to save; the three commands that can
    // bring one in are offered.
    EXPECT_EQ(enabled(menu.get()), (QStringList{"mnuBrowse", "mnuCaptureImage", "mnuPasteImage"}));

    // Paste with nothing copied changes nothing; copy from one record,
    // paste into another.
    menu->findChild<QAction*>(QStringLiteral("mnuPasteImage"))->trigger();
    EXPECT_FALSE(photo->isModified());
    editor->executeCancel();
    // Written behind the editor's back, so the recordset has to be read again before record 1
    // shows its picture.
    exec(db.desk, QStringLiteral("UPDATE people SET photo = ? WHERE id = 1"), {pngOf(qRgb(200, 10, 10))});
    editor->refreshRecordset();
    editor->setCurrentKey(1);
    jRecordItem* shown = item("photo");
    ASSERT_NE(shown, photo) << "browsing shows the view control";
    menu = editor->jRecordData1->jrvRecordsControl->pictureMenu(shown);
    // Browsing: the view control only copies, also from the keyboard (the
    // picture takes the focus; the menu key opens the menu).
    EXPECT_EQ(enabled(menu.get()), (QStringList{"mnuCopyImage"}));
    EXPECT_EQ(shown->picRecord->imgRecord->focusPolicy(), Qt::StrongFocus);
    QStringList fromMenuKey;
    // The menu takes over event handling while it is open, and sendEvent below would not return.
    // The look at it is queued first, and closing the popup there lets the test go on.
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        fromMenuKey = enabled(popup);
        popup->close();
    });
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(2, 2), shown->picRecord->imgRecord->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(shown->picRecord->imgRecord, &menuKey);
    EXPECT_EQ(fromMenuKey, (QStringList{"mnuCopyImage"}));
    menu->findChild<QAction*>(QStringLiteral("mnuCopyImage"))->trigger();
    editor->setCurrentKey(3);
    editCurrent();
    menu = editor->jRecordData1->jrmRecordsControl->pictureMenu(photo);
    menu->findChild<QAction*>(QStringLiteral("mnuPasteImage"))->trigger();
    ASSERT_TRUE(editor->executeSave());
    // The picture arrives byte for byte as it was copied, which is why a fresh encoding of the
    // same colour can be compared with the stored blob.
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT photo FROM people WHERE id = 3")).toByteArray(),
              pngOf(qRgb(200, 10, 10)));

    // A read-only column: nothing that changes the picture.
    for (auto& a : attributes)
        if (a.getColumnName() == QLatin1String("photo"))
            a.setIsReadOnly(true);
    open();
    editor->setCurrentKey(1);
    editCurrent();
    menu = editor->jRecordData1->jrmRecordsControl->pictureMenu(item("photo"));
    // Copy and Save take the picture out without changing it, so they remain on a read-only
    // column, while browse, capture and paste are greyed.
    EXPECT_EQ(enabled(menu.get()), (QStringList{"mnuCopyImage", "mnuSaveImage"}));
}

// The picture's menu is one button or one click away, not only a right
// click: its "..." button (shown while a record is entered, reached with
// Tab and pressed with Space) and a click on the picture pop it up; the
// layout editor shows the button greyed and offers nothing.
TEST_F(RecordForm, ThePicturesButtonAndAClickOnThePicturePopUpItsMenu)
{
    // The enabled commands of the menu that pops up while `ask` runs,
    // which is then closed.
    const auto popped = [](const std::function<void()>& ask) {
        QStringList names;
        bool shown = false;
        // Queued before the call that opens the menu, because that call may not return until the
        // menu is closed. If no menu comes up, the step returns without touching anything and the
        // flag stays false.
        QTimer::singleShot(0, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup)
                return;
            shown = true;
            for (QAction* a : popup->actions())
                if (a->isEnabled() && !a->isSeparator())
                    names << a->objectName();
            popup->close();
        });
        ask();
        QApplication::processEvents();
        // A menu that never appeared gives a text of its own. An empty list would look the same as
        // a menu in which every command is greyed.
        return shown ? names : QStringList{QStringLiteral("no menu")};
    };
    editCurrent();
    jPictureEntry* photo = item("photo")->picRecord;
    ASSERT_TRUE(photo->cmdImageEditor->isVisible());
    EXPECT_EQ(photo->cmdImageEditor->text(), "...");
    photo->cmdImageEditor->setFocus(Qt::TabFocusReason);
    const QStringList entering{"mnuBrowse", "mnuCaptureImage", "mnuPasteImage"};
    // The button and the picture must lead to the same menu with the same commands, so both
    // results are compared with one list.
    EXPECT_EQ(popped([&] { QTest::keyClick(photo->cmdImageEditor, Qt::Key_Space); }), entering);
    EXPECT_EQ(popped([&] { QTest::mouseClick(photo->imgRecord, Qt::LeftButton); }), entering);

    // Browsing: no button; the click gives the view's menu.
    editor->executeCancel();
    jPictureEntry* shown = item("photo")->picRecord;
    EXPECT_FALSE(shown->cmdImageEditor->isVisible());
    EXPECT_EQ(popped([&] { QTest::mouseClick(shown->imgRecord, Qt::LeftButton); }), QStringList{"mnuCopyImage"});

    // The layout editor's item: the button greyed beside a greyed picture,
    // and a click asks for nothing.
    QWidget form;
    jRecordItem locked(&form);
    clsZDOColumnAttributes a;
    a.setColumnInfo(QStringLiteral("photo"), QStringLiteral("205"), false);
    locked.initializeUI(QStringLiteral("photo"), a, true, nullptr);
    locked.setEditable(false);
    locked.showLockedControls();
    // The form around this item is never shown, so isVisible would be false in any case.
    // isVisibleTo asks whether the button would be seen if its parent were.
    EXPECT_TRUE(locked.picRecord->cmdImageEditor->isVisibleTo(locked.picRecord));
    EXPECT_FALSE(locked.picRecord->cmdImageEditor->isEnabled());
    EXPECT_FALSE(locked.picRecord->imgRecord->isEnabled());
    QSignalSpy asked(&locked, &jRecordItem::imageEditClick);
    // The picture is disabled, so the click does not reach it and the signal that asks for the
    // menu is not raised.
    QTest::mouseClick(locked.picRecord->imgRecord, Qt::LeftButton);
    EXPECT_EQ(asked.count(), 0);
}

TEST_F(RecordForm, TheToolbarsButtonsKeepTheirWidthAndTheViewSwitchSitsAtTheRight)
{
    // Browsing, the bar's stretching message is hidden: the room left over
    // goes between its buttons, not into them.
    editor->resize(900, 500);
    QApplication::processEvents();
    ASSERT_TRUE(editor->cmdTabOrder->isVisible());
    // Each button must have the width it asks for, or its minimum where that is larger. A button
    // that took part of the spare room would be wider than that.
    for (QPushButton* b : {editor->cmdAdd, editor->cmdTabOrder, editor->cmdCustomizeLayout})
        EXPECT_EQ(b->width(), b->sizeHint().expandedTo(b->minimumSize()).width()) << b->objectName().toStdString();
    const QRect single = editor->jDBView1->cmdSingleView->geometry();
    const QRect grid = editor->jDBView1->cmdSpreadsheetView->geometry();
    // In Qt, right() is the last pixel inside a rectangle: a button from 0 with width 40 ends at
    // 39, and its neighbour starts at 40. The two buttons of the switch thus touch without a gap.
    EXPECT_EQ(single.right() + 1, grid.left());
    // Both edges are turned into the editor's coordinates first, as the switch and the toolbar
    // measure from different corners. The last pixel of the toolbar is its width less one.
    EXPECT_EQ(editor->jDBView1->mapTo(editor.get(), grid.topRight()).x(),
              editor->fraToolbar->mapTo(editor.get(), QPoint(editor->fraToolbar->width() - 1, 0)).x());
}

TEST_F(RecordForm, TheSingleRecordViewShowsTheFormAloneAndTheSpreadsheetViewTheGrid)
{
    ASSERT_TRUE(editor->jRecordList1->isVisible());
    EXPECT_TRUE(editor->jDBView1->cmdSpreadsheetView->isChecked());
    QTest::mouseClick(editor->jDBView1->cmdSingleView, Qt::LeftButton);
    EXPECT_EQ(editor->getRecordViewMode(), 0);
    EXPECT_FALSE(editor->jRecordList1->isVisible());
    EXPECT_TRUE(editor->jRecordData1->isVisible());
    // The navigator still moves the form.
    editor->moveToLast();
    // The grid is hidden in this view but still holds the current record, so moving to the last
    // record must reach the form all the same.
    EXPECT_EQ(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("name"))->text(), "Person 0003");
    QTest::mouseClick(editor->jDBView1->cmdSpreadsheetView, Qt::LeftButton);
    EXPECT_TRUE(editor->jRecordList1->isVisible());
}

// The Tab Order dialog on the record view: moves, Cancel, OK, and the
// automatic order by where the items lie; the form follows the order.
TEST_F(RecordForm, TabOrderMovesFieldsAndTheFormFollows)
{
    const auto place = [this](const char* name, int32_t x, int32_t y) {
        for (auto& a : attributes)
            if (a.getColumnName() == QLatin1String(name))
                a.setColumnDimensions(x, y, 1000, 300);
    };
    // The other columns are put far down and to the right, so the automatic orders leave them
    // behind the three that are tested.
    for (const char* other : {"member", "colour", "town", "photo", "picpath"})
        place(other, 9000, 9000);
    // The three fields form a corner: visits at (100, 100), badge right of it at (2000, 100) and
    // name below it at (100, 500). Read across first they give visits, badge, name; read down
    // first, visits, name, badge.
    place("name", 100, 500);
    place("badge", 2000, 100);
    place("visits", 100, 100);
    for (const auto& a : attributes)
        view.getColumnAttributesList().add(&a);
    open();
    ASSERT_TRUE(editor->cmdTabOrder->isVisible());
    // Takes the order from the items the form has really built and not from the attributes, and
    // keeps the first three, since the remaining columns play no part here.
    const auto formOrder = [this] {
        QStringList names;
        for (jRecordItem* i : editor->jRecordData1->activeControl()->findChildren<jRecordItem*>())
            names << i->columnName();
        return names.mid(0, 3);
    };
    EXPECT_EQ(formOrder(), (QStringList{"name", "badge", "visits"}));

    struct Step {
        const char* name;
        std::function<void(frmZDORecordView*)> act;
        bool ok;
        QStringList expected;
    };
    // The steps share one record view, so each starts from the order the one before it left. The
    // first is cancelled, and so the second begins again at name, badge, visits and moves the
    // first row down to get badge, name, visits.
    const Step steps[] = {
        {"move up, cancel", [](frmZDORecordView* d) {
             // Field name, display name and visibility share the grid's
             // width equally, each heading whole.
             const QHeaderView* header = d->grdDBFormat->horizontalHeader();
             for (int c = 1; c < 4; ++c) {
                 EXPECT_LE(std::abs(header->sectionSize(c) - header->sectionSize(1)), 1) << c;
                 EXPECT_GE(header->sectionSize(c), header->sectionSizeHint(c)) << c;
             }
             d->grdDBFormat->setCurrentCell(1, 1);
             QTest::mouseClick(d->cmdMoveUp, Qt::LeftButton);
             EXPECT_EQ(d->fieldOrder().mid(0, 3), (QStringList{"badge", "name", "visits"}));
             QTest::mouseClick(d->cmdMoveUp, Qt::LeftButton);
             // The second click comes when the row is already at the top: it stays there and
             // remains the current one. The last row is treated the same way in the next step.
             EXPECT_EQ(d->grdDBFormat->currentRow(), 0);
             // The first column shows the position in the order, so it is numbered anew after a
             // move and does not travel with the field.
             EXPECT_EQ(d->grdDBFormat->item(0, 0)->text(), "1");
         }, false, {"name", "badge", "visits"}},
        {"move down past the end, OK", [](frmZDORecordView* d) {
             d->grdDBFormat->setCurrentCell(d->grdDBFormat->rowCount() - 1, 1);
             QTest::mouseClick(d->cmdMoveDown, Qt::LeftButton);
             d->grdDBFormat->setCurrentCell(0, 1);
             QTest::mouseClick(d->cmdMoveDown, Qt::LeftButton);
         }, true, {"badge", "name", "visits"}},
        {"across then down", [](frmZDORecordView* d) {
             // The automatic order opens a dialog over the dialog, so its answer too must be
             // queued before the click. Here OK is pressed with the options as they stand, which
             // means across, then down.
             QTimer::singleShot(0, [] {
                 auto* a = qobject_cast<frmAutoTabOrder*>(QApplication::activeModalWidget());
                 ASSERT_NE(a, nullptr);
                 QTest::mouseClick(a->cmdOK, Qt::LeftButton);
             });
             QTest::mouseClick(d->cmdAuto, Qt::LeftButton);
         }, true, {"visits", "badge", "name"}},
        {"down then across", [](frmZDORecordView* d) {
             QTimer::singleShot(0, [] {
                 auto* a = qobject_cast<frmAutoTabOrder*>(QApplication::activeModalWidget());
                 ASSERT_NE(a, nullptr);
                 a->optTopToBottom->setChecked(true);
                 QTest::mouseClick(a->cmdOK, Qt::LeftButton);
             });
             QTest::mouseClick(d->cmdAuto, Qt::LeftButton);
         }, true, {"visits", "name", "badge"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        // showTabOrder returns once the dialog is closed, so the step and the final OK or Cancel
        // are queued ahead of it.
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<frmZDORecordView*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            step.act(d);
            QTest::mouseClick(step.ok ? d->cmdOK : d->cmdCancel, Qt::LeftButton);
        });
        EXPECT_EQ(editor->showTabOrder(), step.ok);
        QStringList stored;
        // The attributes list counts from 1, so the first three fields are 1 to 3.
        for (int32_t i = 1; i <= 3; ++i)
            stored << view.getColumnAttributesList().getColumnAttriubtesAtIndex(i)->getColumnName();
        EXPECT_EQ(stored, step.expected);
        // The form is checked after the cancelled step as well: it must show the stored order and
        // not the moves tried in the dialog.
        EXPECT_EQ(formOrder(), step.expected);
    }
    EXPECT_TRUE(editor->isRecordViewChanged());
}

namespace {

// Types a row's text into the dialog's open in-place editor.
void typeRow(frmDropDownListProperties* p, const QString& text)
{
    ASSERT_TRUE(p->txtListValue->isVisible());
    // The row may already hold a text, as when the duplicate "M" is corrected to "L", so the old
    // text is selected and typed over.
    p->txtListValue->selectAll();
    QTest::keyClicks(p->txtListValue, text);
    QTest::keyClick(p->txtListValue, Qt::Key_Return);
}

template <class T>
T* activeDialog()
{
    // Gives null when no modal dialog is open or the topmost one is of another type, so the
    // callers check the pointer before they go on.
    return qobject_cast<T*>(QApplication::activeModalWidget());
}

} // namespace

// Lists set up from a text column's format: a new list whose blank and
// repeated entries are refused in place, then chosen for the column; the
// record view keeps them and the form offers them.
TEST_F(RecordForm, DropDownListsAreSetUpFromTheColumnsFormatAndTheFormOffersThem)
{
    for (const auto& a : attributes)
        view.getColumnAttributesList().add(&a);
    open();
    modMessageBox::recorder().clear();
    QStringList namesInSetup;
    // Three dialogs open from one another, so the steps are nested the same way: each level queues
    // the steps of the next one just before the click that opens it. Control comes back outwards,
    // and the checks after such a click run once the inner dialog has closed.
    QTimer::singleShot(0, [&] {
        auto* format = activeDialog<frmZDOColumnFormatText>();
        ASSERT_NE(format, nullptr);
        if (!format->chkEnableFormatting->isChecked())
            QTest::mouseClick(format->chkEnableFormatting, Qt::LeftButton);
        format->cboDataEntryType->setCurrentIndex(3);
        // Qt raises activated when a user picks an entry, not when code sets the index, so the
        // test raises it itself to have the dialog react.
        emit format->cboDataEntryType->activated(3);
        ASSERT_TRUE(format->cmdDropDownListSetup->isEnabled());
        QTimer::singleShot(0, [&] {
            auto* setup = activeDialog<frmDropDownListsSetup>();
            ASSERT_NE(setup, nullptr);
            for (int i = 0; i < setup->lstDropDownLists->count(); ++i)
                namesInSetup << setup->lstDropDownLists->item(i)->text();
            QTimer::singleShot(0, [&] {
                auto* p = activeDialog<frmDropDownListProperties>();
                ASSERT_NE(p, nullptr);
                // Adding typed texts to a list makes sense where such texts are allowed, and a new
                // list does not allow them yet, so this box is greyed.
                EXPECT_FALSE(p->chkAddNonListEntries->isEnabled());
                QTest::keyClicks(p->txtName, QStringLiteral("  Sizes "));
                for (const char* text : {"S", "M", "  "}) {
                    QTest::mouseClick(p->cmdAddValue, Qt::LeftButton);
                    typeRow(p, QString::fromLatin1(text));
                }
                // The blank row: told, selected, the dialog stays.
                QTest::mouseClick(p->cmdOK, Qt::LeftButton);
                EXPECT_TRUE(p->isVisible());
                // The blank row, the last one added, is found in row 0 and selected, so the next
                // typing goes straight into it. It becomes a second "M", which is refused in turn,
                // and then "L", which lets the dialog close.
                EXPECT_EQ(p->grdDropDownListValues->currentRow(), 0);
                typeRow(p, QStringLiteral("M"));
                QTest::mouseClick(p->cmdOK, Qt::LeftButton);
                EXPECT_TRUE(p->isVisible());
                typeRow(p, QStringLiteral("L"));
                p->chkSortListAlphabetically->setChecked(true);
                QTest::mouseClick(p->cmdOK, Qt::LeftButton);
                EXPECT_FALSE(p->isVisible());
            });
            QTest::mouseClick(setup->cmdAdd, Qt::LeftButton);
            EXPECT_EQ(setup->lstDropDownLists->count(), 3);
            // No keeps the list.
            setup->lstDropDownLists->setCurrentRow(1);
            modMessageBox::recorder().queueReply(mb::No);
            QTest::mouseClick(setup->cmdDelete, Qt::LeftButton);
            EXPECT_EQ(setup->lstDropDownLists->count(), 3);
            QTest::mouseClick(setup->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(format->cmdDropDownListSetup, Qt::LeftButton);
        format->cboDropDownList->setCurrentIndex(format->cboDropDownList->findText(QStringLiteral("Sizes")));
        emit format->cboDropDownList->activated(format->cboDropDownList->currentIndex());
        // The preview already shows the three entries of the new list, before the format dialog is
        // confirmed.
        EXPECT_EQ(format->cboDropDownListPreview->count(), 3);
        QTest::mouseClick(format->cmdOK, Qt::LeftButton);
    });
    ASSERT_TRUE(editor->showColumnFormat(QStringLiteral("colour")));
    // Noted when the setup dialog opened, so it has the two lists from SetUp and not yet the new
    // one.
    EXPECT_EQ(namesInSetup, (QStringList{"Colours", "Towns"}));
    // Blank, then duplicate.
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 3u);
    EXPECT_TRUE(editor->isRecordViewChanged());
    clsDropDownLists stored;
    ASSERT_TRUE(stored.readObject(view.getDropDownListsBlock()));
    ASSERT_NE(stored.getDropDownListDesc(QStringLiteral("Sizes")), nullptr);
    // Typed as S, M, L and stored as L, M, S, since sorting was switched on. The name typed with
    // blanks around it is found as "Sizes".
    EXPECT_EQ(stored.getDropDownListDesc(QStringLiteral("Sizes"))->getDropDownListProperties()->getListEntries(),
              (QStringList{"L", "M", "S"}));
    ASSERT_NE(item("colour")->cboDropDownList, nullptr);
    // The column had two colours to offer before; it now points to the new list, and the form
    // shows that list's three entries.
    EXPECT_EQ(item("colour")->cboDropDownList->count(), 3);
}

TEST(DropDownListDialogs, CancelLeavesTheListsAndARenameToAnotherListsNameIsRefused)
{
    clsDropDownLists lists;
    lists.addDropDownListDesc(list(QStringLiteral("Colours"), {"Red"}, false, false));
    lists.addDropDownListDesc(list(QStringLiteral("Towns"), {"Oslo"}, false, false));
    const QString before = lists.writeObject();
    {
        frmDropDownListsSetup setup;
        setup.initialize(&lists);
        modMessageBox::recorder().queueReply(mb::Yes);
        QTest::mouseClick(setup.cmdDelete, Qt::LeftButton);
        // The deletion shows in the dialog at once but stays in the dialog: after Cancel the lists
        // are written out again and must match the text taken before.
        EXPECT_EQ(setup.lstDropDownLists->count(), 1);
        QTest::mouseClick(setup.cmdCancel, Qt::LeftButton);
        EXPECT_FALSE(setup.getOkClicked());
    }
    EXPECT_EQ(lists.writeObject(), before);

    frmDropDownListProperties p;
    // The list to edit is found whatever the case of the name given, here "towns" for "Towns".
    p.initialize(&lists, QStringLiteral("towns"));
    EXPECT_EQ(p.rows(), QStringList{"Oslo"});
    modMessageBox::recorder().clear();
    p.txtName->setText(QStringLiteral("COLOURS"));
    QTest::mouseClick(p.cmdOK, Qt::LeftButton);
    EXPECT_FALSE(p.getOkClicked());
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
    // Its own name in other letters is no clash.
    p.txtName->setText(QStringLiteral("TOWNS"));
    QTest::mouseClick(p.cmdOK, Qt::LeftButton);
    EXPECT_TRUE(p.getOkClicked());
    // The rename takes the new spelling and leaves the list in its place, with no second entry
    // beside it.
    EXPECT_EQ(lists.getNames(), (QStringList{"Colours", "TOWNS"}));
}

// A picture captured for an image-path field is named from the record's
// values as typed; whatever they hold, the file lands in the picture folder,
// and an existing file is asked about before it is replaced.
TEST_F(RecordForm, CapturedPicturesNamedFromHostileValuesStayInThePictureFolder)
{
    QTemporaryDir root;
    const QString pictures = QDir(root.path()).filePath(QStringLiteral("pictures"));
    openCapturingInto(pictures);
    // Looks through the whole temporary folder and not just the picture folder, so a file that
    // ended up beside it would be found as well.
    const auto filesUnder = [&] {
        QStringList files;
        QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    };
    const auto capture = [&] {
        auto menu = editor->jRecordData1->jrmRecordsControl->imagePathMenu(item("picpath"));
        ASSERT_NE(menu, nullptr);
        menu->findChild<QAction*>(QStringLiteral("mnuCaptureForPath"))->trigger();
    };
    for (const char* value : {"../../etc/x", "C:\\x", "http://x"}) {
        SCOPED_TRACE(value);
        editor->executeAdd();
        QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("name")), QString::fromLatin1(value));
        // The badge is part of the file name too, so both values used in the name carry path
        // characters.
        QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("badge")), QStringLiteral("../B"));
        capture();
        const QString saved = item("picpath")->getText();
        ASSERT_FALSE(saved.isEmpty());
        EXPECT_EQ(QFileInfo(QFileInfo(saved).path()).canonicalFilePath(), QFileInfo(pictures).canonicalFilePath());
        EXPECT_TRUE(QFileInfo::exists(saved));
        for (const QString& f : filesUnder())
            EXPECT_TRUE(f.startsWith(pictures + QLatin1Char('/'))) << f.toStdString();
        // Cancelling drops the record but not the captured file. The files therefore add up to
        // three, and the third is still there for the question about replacing it below.
        editor->executeCancel();
    }
    // The same name again: No keeps the file and the field as they were.
    editor->executeAdd();
    // Same name and badge as in the last round of the loop, so the capture arrives at a file name
    // that is already taken.
    QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("name")), QStringLiteral("http://x"));
    QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("badge")), QStringLiteral("../B"));
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::No);
    capture();
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(item("picpath")->getText(), QString());
    // Still the three files of the loop: answering No wrote neither over the old file nor under
    // another name.
    EXPECT_EQ(filesUnder().size(), 3);
}

// A link put in the shared picture folder under the name a capture takes
// is refused, naming it: the file it leads to, elsewhere, is never
// written, and the field stays empty. A plain file there is replaced as a
// file of its own.
TEST_F(RecordForm, ACaptureRefusesALinkPlantedUnderItsNameInThePictureFolder)
{
    QTemporaryDir root;
    const QString pictures = QDir(root.path()).filePath(QStringLiteral("pictures"));
    openCapturingInto(pictures);
    // Lies beside the picture folder, so a write that followed the planted link would change a
    // file outside it.
    const QString victim = QDir(root.path()).filePath(QStringLiteral("private.txt"));
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's own file");
    }
    const QString planted = QDir(pictures).filePath(QStringLiteral("Smith_B1.jpg"));
    ASSERT_TRUE(QFile::link(victim, planted));
    const auto capture = [&] {
        editor->executeAdd();
        QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("name")), QStringLiteral("Smith"));
        QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("badge")), QStringLiteral("B1"));
        auto menu = editor->jRecordData1->jrmRecordsControl->imagePathMenu(item("picpath"));
        ASSERT_NE(menu, nullptr);
        modMessageBox::recorder().clear();
        // A Yes stands ready on purpose. If the link were treated as an existing file and merely
        // asked about, this answer would let the capture write through it, and the checks on the
        // target would fail.
        modMessageBox::recorder().queueReply(mb::Yes);
        menu->findChild<QAction*>(QStringLiteral("mnuCaptureForPath"))->trigger();
    };
    capture();
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(modMessageBox::recorder().last().text, modImageFiles::linkRefusal(planted));
    EXPECT_EQ(item("picpath")->getText(), QString());
    // The link itself must also be left as it was, neither deleted nor replaced by a picture.
    EXPECT_EQ(QFileInfo(planted).symLinkTarget(), victim);
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("the user's own file"));
    editor->executeCancel();

    // The capture's save itself opens the name without following a link
    // (one put there after the window looked).
    QImage shot(8, 8, QImage::Format_RGB32);
    shot.fill(Qt::red);
    QString why;
    // Calls the save directly, past the check made before the capture, to show that the save
    // refuses the link by itself and gives the same reason.
    EXPECT_FALSE(modImageFiles::savePicture(shot, planted, 90, &why, modImageFiles::Links::refuse));
    EXPECT_EQ(why, modImageFiles::linkRefusal(planted));
    EXPECT_EQ(QFileInfo(planted).symLinkTarget(), victim);
    // Removing a link takes away the link and not the file it leads to, which makes the name free
    // for the plain file below.
    ASSERT_TRUE(QFile::remove(planted));
    {
        QFile plain(planted);
        ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
        plain.write("an earlier picture");
    }
    capture();
    EXPECT_EQ(item("picpath")->getText(), planted);
    EXPECT_FALSE(QFileInfo(planted).isSymLink());
    // The plain file held text that is no picture, so loading it now shows that the capture
    // replaced its contents. The Yes queued in the helper answers the question about replacing.
    EXPECT_FALSE(modImageFiles::loadPicture(planted).isNull());
}

// A stored value the column's rules would refuse (SQLite keeps any text)
// blocks no change of another field, and is written back untouched.
TEST_F(RecordForm, AStoredValueNobodyTouchedIsNeitherCheckedNorWritten)
{
    // SQLite stores a text that is no number in a number column as it is, so the table can hold
    // what the form's own check would refuse.
    exec(db.desk, QStringLiteral("UPDATE people SET visits = 'many' WHERE id = 1"));
    editor->refreshRecordset();
    editor->setCurrentKey(1);
    editCurrent();
    // The typed text is added behind the stored "B1", which gives "B1-X". The visits box is not
    // touched, so the save neither checks "many" nor writes it anew.
    QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("badge")), QStringLiteral("-X"));
    ASSERT_TRUE(editor->executeSave());
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT badge || '/' || visits FROM people WHERE id = 1")).toString(),
              "B1-X/many");
}

// The read-only form shows stored values as the column's format shows
// them, and a record without a photo the column's picture for one. A
// column that saves formatted data stores what its format shows once the
// user leaves its box, unless the column could not hold that text (an
// integer with its thousands separator stays as typed).
TEST_F(RecordForm, FormattedValuesAreShownAndSavedWhereTheColumnSaysSo)
{
    exec(db.desk, QStringLiteral("UPDATE people SET name = 'ann lee', photo = NULL WHERE id = 1"));
    for (auto& a : attributes) {
        if (a.getColumnName() == QLatin1String("name")) {
            auto* text = dynamic_cast<clsDBColumnFormatText*>(a.getColumnFormatObject());
            text->setFormattingEnabled(true);
            // Under this format the text is shown in capitals: the stored "ann lee" appears as
            // "ANN LEE".
            text->setTextFormat(2);
            a.setSaveFormattedData(true);
        } else if (a.getColumnName() == QLatin1String("visits")) {
            auto* number = dynamic_cast<clsDBColumnFormatNumeric*>(a.getColumnFormatObject());
            number->setFormattingEnabled(true);
            // No decimals and grouped digits, so 1500 is shown as "1,500", a text that an integer
            // column cannot take back.
            number->setNumDecimalPlaces(0);
            number->setGroupDigits(true);
            a.setSaveFormattedData(true);
        } else if (a.getColumnName() == QLatin1String("photo")) {
            auto picture = std::make_shared<QImage>();
            ASSERT_TRUE(picture->loadFromData(pngOf(qRgb(0, 0, 200))));
            dynamic_cast<clsDBColumnFormatBinary*>(a.getColumnFormatObject())->setDefaultImage(picture);
        }
    }
    open();
    editor->setCurrentKey(1);
    jRecordView* shown = editor->jRecordData1->jrvRecordsControl;
    EXPECT_EQ(shown->entry(QStringLiteral("name"))->text(), "ANN LEE");
    jPictureEntry* photo = shown->pictureEntry(QStringLiteral("photo"));
    ASSERT_NE(photo, nullptr);
    EXPECT_TRUE(photo->bytes().isEmpty());
    EXPECT_FALSE(photo->imgRecord->pixmap().isNull());

    editCurrent();
    QLineEdit* name = editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("name"));
    EXPECT_EQ(name->text(), "ann lee") << "entered as stored";
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("zoe kim"));
    // Return counts as leaving the box. The new name is formatted there and then, and the save
    // below stores what the box shows.
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_EQ(name->text(), "ZOE KIM");
    QLineEdit* visits = editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("visits"));
    visits->selectAll();
    QTest::keyClicks(visits, QStringLiteral("1500"));
    QTest::keyClick(visits, Qt::Key_Return);
    // Formatting would give "1,500", which the column would refuse, so the box keeps the typed
    // digits and the save goes through.
    EXPECT_EQ(visits->text(), "1500");
    ASSERT_TRUE(editor->executeSave());
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT name FROM people WHERE id = 1")).toString(), "ZOE KIM");
    EXPECT_EQ(scalar(db.desk, QStringLiteral("SELECT visits FROM people WHERE id = 1")).toInt(), 1500);
    // The table holds 1500, and the read-only form shows it with its separator again: the format
    // is applied when the value is shown, not when it is stored.
    EXPECT_EQ(shown->entry(QStringLiteral("visits"))->text(), "1,500");
}
