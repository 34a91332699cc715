// The record list and the editor's texts as the user meets them: the
// counters, questions and footnotes name records by their places in the
// list; every records-per-page choice shows, for any page, the rows an
// independent keyset query reads for it, with the same range text; the
// navigator's box and the range-list box take what the user types.
#include "testsupport/waitFor.h"
#include "records/editor/infRecordEditorHost.h"
#include "objects/images/modAccessBitmapObject.h"
#include "objects/images/modDBPicture.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jPictureEntry.h"
#include "records/editor/jDBFind.h"
#include "records/editor/jDBNavigator.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordModify.h"
#include "records/forms/jRecordItem.h"
#include "widgets/controls/jFilteredText.h"
#include "records/list/clsPageNavigation.h"
#include "records/list/clsRecordPageModel.h"
#include "records/list/jRecordSelector.h"
#include "records/tests/recordTestSupport.h"
#include "document/clsDocument.h"
#include "testsupport/fakeTextsServices.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"

#include <QApplication>
#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QComboBox>
#include <QPalette>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <functional>

using recordTests::exec;
using recordTests::PeopleDatabase;
using recordTests::QuietHost;
using recordTests::scalar;

namespace {

// Grants all four rights. Tests that need less copy the result and switch flags off, as the clerk
// case does; a read-only source still hides buttons in spite of these rights.
jDBEditor::Rights allRights()
{
    jDBEditor::Rights r;
    r.allowAdd = r.allowModify = r.allowDelete = r.allowPrint = true;
    return r;
}

// Checks a record as a user does: its row current, Space.
void check(jDBEditor& editor, qlonglong key)
{
    // The key must be on the page now shown, since the row found here is what the keyboard then
    // acts on. A failed ASSERT leaves this helper alone and the calling test runs on, so one
    // missing key can bring follow-up failures after it.
    const int row = editor.listModel()->rowOfKey(key);
    ASSERT_GE(row, 0) << key;
    editor.jRecordList1->setFocus();
    editor.jRecordList1->setCurrentIndex(editor.listModel()->index(row, clsRecordPageModel::kCheckColumn));
    // Space acts on the current index, so the focus and the check column have to be set first. The
    // model is asked afterwards because a key press that went elsewhere would otherwise go
    // unnoticed.
    QTest::keyClick(editor.jRecordList1, Qt::Key_Space);
    ASSERT_TRUE(editor.listModel()->isChecked(key)) << key;
}

// Page arithmetic without any window: pages and items count from 1, and 0 stands for "no page".
// With 523 items at 100 a page there are 6 pages, the last one holding items 501 to 523.
TEST(PageNavigation, CountsPagesAndRanges)
{
    // With no items the object counts as being on the first and on the last page at once, so
    // neither direction has anywhere to go, and the range text is empty instead of "0-0 of 0".
    clsPageNavigation fresh;
    EXPECT_EQ(fresh.getNumOfPages(), 0);
    EXPECT_TRUE(fresh.onFirstPage());
    EXPECT_TRUE(fresh.onLastPage());
    EXPECT_EQ(fresh.getPageRangeText(), QString());
    EXPECT_EQ(fresh.getCurrentStart(), 0);
    EXPECT_EQ(fresh.getCurrentEnd(), 0);

    clsPageNavigation p;
    p.setNumOfItems(523);
    p.setItemsPerPage(100);
    EXPECT_EQ(p.getNumOfPages(), 6);
    EXPECT_TRUE(p.setCurrentPage(6));
    EXPECT_EQ(p.getPageRangeText(), "501-523 of 523");
    // The result tells whether the page moved, not whether the number was valid: 7 lies beyond the
    // 6 pages, and 6 is in range but already current, so both return false.
    EXPECT_FALSE(p.setCurrentPage(7));
    EXPECT_FALSE(p.setCurrentPage(6));
    EXPECT_FALSE(p.nextPage());
    // Start and end follow different rules for a page that does not exist. The start is plain
    // arithmetic, (9 - 1) * 100 + 1 = 801, while the end is capped at the item count, 523, so here
    // the start is greater than the end.
    EXPECT_EQ(p.getPageStart(9), 801);
    EXPECT_EQ(p.getPageEnd(9), 523);
    // Items run from 1 to 523, so 0 and 524 are ignored and page 6 stays. Item 130 is on page (130
    // - 1) / 100 + 1 = 2.
    p.setCurrentPageForItem(0);
    p.setCurrentPageForItem(524);
    EXPECT_EQ(p.getCurrentPage(), 6);
    p.setCurrentPageForItem(130);
    EXPECT_EQ(p.getCurrentPage(), 2);
    // A size of 0 is refused and 100 stays in force, yet the call still takes the current page
    // from 2 back to 1. Callers can't count on a refused size leaving the page alone.
    p.setItemsPerPage(0);
    EXPECT_EQ(p.getItemsPerPage(), 100);
    EXPECT_EQ(p.getCurrentPage(), 1);
    EXPECT_FALSE(p.previousPage());
    // Without items even lastPage has no page to go to, so the current page and its start are both
    // 0.
    p.setNumOfItems(0);
    p.lastPage();
    EXPECT_EQ(p.getCurrentPage(), 0);
    EXPECT_EQ(p.getCurrentStart(), 0);
    EXPECT_EQ(p.getPageRangeText(), QString());
    // Seven items at three a page make three pages, the last with a single item. The range keeps
    // its two ends even when they are equal: "7-7", not "7".
    p.setNumOfItems(7);
    p.setItemsPerPage(3);
    p.lastPage();
    EXPECT_EQ(p.getPageRangeText(), "7-7 of 7");
}

// Fixture for tests that drive a real editor window on SQLite. The editor is declared last and so
// destroyed first, while the host it was given by pointer and the database behind its table still
// exist.
class EditorTexts : public ::testing::Test {
public:
    // The message recorder is shared by all tests in the process. Left uncleared, a check such as
    // "exactly one message shown" would also count the boxes of an earlier test.
    void SetUp() override { modMessageBox::recorder().clear(); }

    // Builds the whole scene and may be called several times in one test; pointers to the previous
    // editor or its widgets are dead after each call. The mode is a connection string suffix such
    // as ";Mode=Read", and the attributes describe fields, for instance which ones are required.
    void start(int32_t rows, const QString& table = QStringLiteral("people"), const QString& mode = QString(),
               const std::vector<clsZDOColumnAttributes>& attributes = {})
    {
        // Each start on a database of its own.
        editor.reset();
        // By now the previous editor is gone, so no window is left working on a connection to the
        // database replaced here.
        db = std::make_unique<PeopleDatabase>();
        QString why;
        ASSERT_TRUE(db->open("sqlite", rows, &why)) << why.toStdString();
        // Without a mode the editor shares the desk connection. With one it gets a second
        // connection to the same data, and db->desk stays as it was opened.
        auto connection = db->desk;
        if (!mode.isEmpty()) {
            connection = std::make_shared<ado::Connection>();
            ASSERT_TRUE(connection->open(db->connectionString() + mode));
        }
        editor = std::make_unique<jDBEditor>();
        editor->setRecordViewMode(1); // the spreadsheet view, as its user chose it
        editor->resize(900, 700);
        editor->show();
        editor->activateWindow();
        // Qt reports a focus widget only while one of its windows is active. Without this wait the
        // tests that ask for QApplication::focusWidget() or type into the focused field could run
        // too early and fail at random.
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get(), kWaitForDefaultMs));
        // The result is not checked here, unlike in RecordListPages, so a test may name a table
        // that does not exist, such as 'visitors', and go on to read the footnote.
        editor->initializeDBEditor(std::make_shared<clsKeyedTable>(connection, table), allRights(), &host, attributes);
    }

    std::unique_ptr<PeopleDatabase> db;
    QuietHost host;
    std::unique_ptr<jDBEditor> editor;
};

// Table-driven: each case gets a fresh editor, performs its action, and then one text is compared
// in one of three places, the toolbar message, the last message box or the footnote.
TEST_F(EditorTexts, CountersQuestionsAndFootnotesNameRecordsByTheirPlaces)
{
    enum class Where { Toolbar, Box, Footnote };
    struct Case {
        const char* name;
        int32_t rows;
        // The fixture is handed in as an argument because start() replaces the editor for each
        // case; the action has to reach the one that exists when it runs.
        std::function<void(EditorTexts&)> act;
        Where where;
        const char* expected;
    };
    // Makes name and badge required. It is used near the end of this test, where the order of the
    // two entries is also the order of the captions in the message.
    const auto attributes = [] {
        std::vector<clsZDOColumnAttributes> list(2);
        list[0].setColumnInfo(QStringLiteral("name"), QStringLiteral("202"), false);
        list[1].setColumnInfo(QStringLiteral("badge"), QStringLiteral("202"), false);
        list[0].setIsRequired(true);
        list[1].setIsRequired(true);
        return list;
    };
    // The expected texts fix the wording along with the numbers. An added record is announced by
    // the place it would take, the count plus one, so ten records give "Adding record 11" and an
    // empty table gives "Adding record 1".
    const Case cases[] = {
        {"adding to an empty table", 0, [](EditorTexts& t) { t.editor->executeAdd(); }, Where::Toolbar, "Adding record 1"},
        {"adding to ten records", 10, [](EditorTexts& t) { t.editor->executeAdd(); }, Where::Toolbar, "Adding record 11"},
        {"modifying the third of ten", 10,
         [](EditorTexts& t) {
             // One checked record makes this a "Modifying" of that record; with several checked
             // the same executeModify call announces "Updating records" and a range.
             check(*t.editor, 3);
             t.editor->executeModify();
         },
         Where::Toolbar, "Modifying record 3 of 10"},
        {"updating three of ten", 10,
         [](EditorTexts& t) {
             // Checked in the order 5, 3, 4 and still reported as 3-5: the text follows the places
             // in the list, not the order of the clicks.
             for (qlonglong k : {5, 3, 4})
                 check(*t.editor, k);
             t.editor->executeModify();
         },
         Where::Toolbar, "Updating records 3-5 of 10"},
        {"asking before an update", 10,
         [](EditorTexts& t) {
             // A gap splits the run: places 3, 4, 5 and 8 become '3-5,8'.
             for (qlonglong k : {3, 4, 5, 8})
                 check(*t.editor, k);
             t.editor->executeModify();
             // The answer has to be queued before the click, because the question is raised and
             // answered while the click is being handled.
             modMessageBox::recorder().queueReply(mb::No);
             QTest::mouseClick(t.editor->cmdSave, Qt::LeftButton);
         },
         Where::Box, "Are you sure you want to update records '3-5,8' with the specified data?"},
        {"asking before closing an update", 10,
         [](EditorTexts& t) {
             for (qlonglong k : {3, 4, 5})
                 check(*t.editor, k);
             t.editor->executeModify();
             modMessageBox::recorder().queueReply(mb::No);
             // The pending update meets a question here too, but with a wording of its own: "Do
             // you want to update selected records" instead of the one Save asks.
             t.editor->executePendingAction();
         },
         Where::Box, "Do you want to update selected records '3-5' with the specified data?"},
        {"asking before a delete", 10,
         [](EditorTexts& t) {
             // Record 8 is checked first and still comes last in the text, as the places are
             // sorted before they are joined into ranges.
             for (qlonglong k : {8, 3, 4, 5})
                 check(*t.editor, k);
             modMessageBox::recorder().queueReply(mb::No);
             QTest::mouseClick(t.editor->cmdDelete, Qt::LeftButton);
         },
         Where::Box, "Are you sure you want to delete record(s) '3-5,8'?"},
        {"deleting from an empty table", 0, [](EditorTexts& t) { t.editor->executeDelete(); }, Where::Box,
         "The currently selected table does not contain any records."},
        {"updating with no field ticked", 10,
         [](EditorTexts& t) {
             // Two records are needed: a single checked one would open as an ordinary
             // modification, where there is no choice of fields to update.
             check(*t.editor, 3);
             check(*t.editor, 4);
             t.editor->executeModify();
             // Yes is queued so that a confirmation, if one is asked, does not end the save before
             // the missing field choice is reported. The check reads the last box shown.
             modMessageBox::recorder().queueReply(mb::Yes);
             QTest::mouseClick(t.editor->cmdSave, Qt::LeftButton);
         },
         Where::Box, "No fields are selected for update. Ensure that you select at least one field to update."},
        {"an empty table", 0, [](EditorTexts&) {}, Where::Footnote,
         "There are no records present in the linked database table."},
        {"a filter that keeps nothing", 10,
         [](EditorTexts& t) {
             // The filter is set on the table behind the editor's back, so the editor must read
             // its records again before the footnote can speak of the filter.
             ASSERT_TRUE(t.editor->table()->setFilter(QStringLiteral("[name] = 'nobody'"), false));
             t.editor->refreshRecordset();
         },
         Where::Footnote, "No records were found that match the filter conditions."},
        {"a found record after a failed find", 10,
         [](EditorTexts& t) {
             // The first search finds nothing; the second matches 'Person 0004' in another case.
             // The empty footnote expected afterwards shows that nothing of the failed search
             // lingers once a record is found.
             QTest::keyClicks(t.editor->jDBFind1->txtFindWhat, QStringLiteral("nobody"));
             QTest::keyClick(t.editor->jDBFind1->txtFindWhat, Qt::Key_Return);
             // Simulated typing adds to the text already in the box, so without clearing it the
             // second search could look for "nobodyperson 0004".
             t.editor->jDBFind1->txtFindWhat->clear();
             QTest::keyClicks(t.editor->jDBFind1->txtFindWhat, QStringLiteral("person 0004"));
             QTest::keyClick(t.editor->jDBFind1->txtFindWhat, Qt::Key_Return);
             EXPECT_EQ(t.editor->currentKey().toLongLong(), 4);
         },
         Where::Footnote, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.rows);
        // Cleared after start() and before the action, so that a message raised while the editor
        // opened can't be taken for the one under test.
        modMessageBox::recorder().clear();
        c.act(*this);
        switch (c.where) {
        case Where::Toolbar: EXPECT_EQ(editor->lblToolbarMessage->text(), QString::fromUtf8(c.expected)); break;
        case Where::Box:
            // last() needs at least one recorded box. This ASSERT stands in the test body itself,
            // so a case that shows no box ends the whole test, the cases after it included.
            ASSERT_FALSE(modMessageBox::recorder().shown().empty());
            EXPECT_EQ(modMessageBox::recorder().last().text, QString::fromUtf8(c.expected));
            break;
        case Where::Footnote:
            EXPECT_EQ(editor->lblFootnote->text(), QString::fromUtf8(c.expected));
            // An expected text of "" has the terminating zero as its first character, so the
            // comparison yields false: an empty footnote must be hidden, any other must be
            // visible.
            EXPECT_EQ(editor->lblFootnote->isVisible(), *c.expected != 0);
            break;
        }
    }

    struct Source {
        const char* name;
        int32_t rows;
        const char* table;
        const char* mode;
        const char* expected;
    };
    // Read-only and empty are reported together in one sentence of their own, so the empty
    // read-only source gets neither the plain "no records" text nor the plain "Read-Only" one.
    const Source sources[] = {
        {"a linked table that is gone", 3, "visitors", "", "Linked table 'visitors' is not present in the database."},
        {"a read-only source with records", 3, "people", ";Mode=Read", "The currently selected data source is Read-Only."},
        {"an empty read-only source", 0, "people", ";Mode=Read",
         "There are no records present in the linked Read-Only database."},
    };
    for (const Source& s : sources) {
        SCOPED_TRACE(s.name);
        start(s.rows, QString::fromUtf8(s.table), QString::fromUtf8(s.mode));
        EXPECT_EQ(editor->lblFootnote->text(), QString::fromUtf8(s.expected));
    }

    // A design without a field from the table says so.
    start(3);
    editor->setDocument(std::make_shared<clsDocument>());
    EXPECT_EQ(editor->lblFootnote->text(), "Document does not contain any database-linked fields.");
    // At the operator's desk the footnote names what the user may not do.
    editor->setDocument(nullptr);
    // The identity is a global of the test fakes. It is switched on just for the initialization
    // below and back off before the check, so neither this check nor a later test runs as an
    // operator.
    testfakes::identity().operatorInterface = true;
    jDBEditor::Rights clerk = allRights();
    // Modify and print stay allowed, which is why the message names two rights. They are joined by
    // a comma without a space: "Add,Delete".
    clerk.allowAdd = clerk.allowDelete = false;
    editor->initializeDBEditor(std::make_shared<clsKeyedTable>(db->desk, QStringLiteral("people")), clerk, &host);
    testfakes::identity().operatorInterface = false;
    EXPECT_EQ(editor->lblFootnote->text(), "You do not have permission to Add,Delete Records.");

    // Two required fields left blank: one message, captions joined by ",".
    start(3, QStringLiteral("people"), QString(), attributes());
    QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
    // Entering add mode might show a box of its own; after this line the last box can only come
    // from Save.
    modMessageBox::recorder().clear();
    QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
    ASSERT_FALSE(modMessageBox::recorder().shown().empty());
    EXPECT_TRUE(modMessageBox::recorder().last().text.endsWith(QStringLiteral("name,badge")))
        << modMessageBox::recorder().last().text.toStdString();
    // A refused save leaves the editor adding. The next step relies on it and types into the same
    // unsaved record.
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);
    // Spaces are an entry: only the field left empty is missing.
    jRecordItem* name = editor->jRecordData1->jrmRecordsControl->item(QStringLiteral("name"));
    // Both pointers are asserted because the next lines dereference them; a form without this
    // field should fail the test, not crash the run.
    ASSERT_NE(name, nullptr);
    ASSERT_NE(name->jftRecord, nullptr);
    QTest::keyClicks(name->jftRecord->txtFilter, QStringLiteral("  "));
    modMessageBox::recorder().clear();
    QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
    ASSERT_FALSE(modMessageBox::recorder().shown().empty());
    // The blank line belongs to the expected ending: "name,badge" also ends in "badge", so the
    // shorter text would not show that name has dropped off the list.
    EXPECT_TRUE(modMessageBox::recorder().last().text.endsWith(QStringLiteral("\r\n\r\nbadge")))
        << modMessageBox::recorder().last().text.toStdString();
}

// Collapsing is a passing state: the button hides the text until the records are read again, and
// then the footnote returns by itself.
TEST_F(EditorTexts, TheFootnoteCollapsesUntilTheNextRefresh)
{
    start(0);
    ASSERT_TRUE(editor->isFootnoteShown());
    EXPECT_TRUE(editor->lblFootnote->isVisible());
    // Red unless the host form stores another colour.
    EXPECT_EQ(editor->kvqFootnoteForeColor(), 255);
    // The stored colour number keeps red in its lowest byte, so 255 is pure red. Read in the
    // 0xRRGGBB order of QColor, the same number would be blue.
    EXPECT_EQ(editor->lblFootnote->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QTest::mouseClick(editor->cmdToggle, Qt::LeftButton);
    EXPECT_FALSE(editor->lblFootnote->isVisible());
    // The separator stays while the text is hidden, so the collapsed footnote keeps its place on
    // the window.
    EXPECT_TRUE(editor->fraSeparator->isVisible());
    editor->refreshRecordset();
    EXPECT_TRUE(editor->lblFootnote->isVisible());
    // Nothing to say: no line, no button.
    start(3);
    // Three records, full rights and a writable source give the footnote nothing to report, so its
    // frame and its button are both gone.
    EXPECT_FALSE(editor->cmdToggle->isVisible());
    EXPECT_FALSE(editor->fraFootnote->isVisible());
}

// A button shows when the user's right and the source both allow its action. Printing changes
// nothing, so it is the one that a read-only source leaves in place.
TEST_F(EditorTexts, TheButtonsOfferWhatTheRightsAndTheSourceAllow)
{
    struct Case {
        const char* name;
        bool add, modify, del, print;
        const char* mode;
        // In the order add, modify, delete, print; the buttons array in the loop must keep the
        // same order, as the two are matched by index.
        bool shown[4];
    };
    const Case cases[] = {
        {"every right", true, true, true, true, "", {true, true, true, true}},
        {"no adding or deleting", false, true, false, true, "", {false, true, false, true}},
        {"a read-only source", true, true, true, true, ";Mode=Read", {false, false, false, true}},
        {"no printing", true, true, true, false, "", {true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(3, QStringLiteral("people"), QString::fromUtf8(c.mode));
        jDBEditor::Rights rights;
        rights.allowAdd = c.add;
        rights.allowModify = c.modify;
        rights.allowDelete = c.del;
        rights.allowPrint = c.print;
        // start() has already opened the editor with every right. This second initialization
        // narrows them, and it reuses the editor's own connection so that the read-only mode of
        // the case still applies.
        editor->initializeDBEditor(std::make_shared<clsKeyedTable>(editor->table()->connection(), QStringLiteral("people")),
                                   rights, &host);
        const QPushButton* buttons[] = {editor->cmdAdd, editor->cmdModify, editor->cmdDelete, editor->cmdPrint};
        for (int b = 0; b < 4; ++b) {
            EXPECT_EQ(buttons[b]->isVisible(), c.shown[b]) << b;
            // A hidden button is no command either.
            if (!c.shown[b]) {
                EXPECT_FALSE(buttons[b]->isEnabled()) << b;
            }
        }
    }
}

// The height has to outlive the editor: it is set by a drag in one window and expected in the
// next, which start() creates from nothing.
TEST_F(EditorTexts, TheFormPaneKeepsTheHeightTheUserGaveIt)
{
    start(3);
    auto* split = editor->findChild<QSplitter*>();
    ASSERT_NE(split, nullptr);
    // The sum of the two panes without the handle between them, so the fractions below are shares
    // of the space that the panes really divide.
    const int room = split->sizes().at(0) + split->sizes().at(1);
    // At first two fifths of the room, not a line or two.
    EXPECT_GE(split->sizes().at(1), room * 2 / 5 - 2);
    // The user drags the grid's lower edge 100 pixels up.
    QSplitterHandle* handle = split->handle(1);
    const QPoint grip(handle->width() / 2, handle->height() / 2);
    QTest::mousePress(handle, Qt::LeftButton, {}, grip);
    // Built by hand so that the move reports the left button as held, which is what makes it a
    // drag: no button changes in this event, but one is down. The position is given both relative
    // to the handle and on the screen.
    QMouseEvent drag(QEvent::MouseMove, QPointF(grip - QPoint(0, 100)), handle->mapToGlobal(QPointF(grip - QPoint(0, 100))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &drag);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, grip - QPoint(0, 100));
    const int dragged = split->sizes().at(1);
    // Of the 100 pixels dragged at least about half must arrive; the exact gain is left open, as
    // the layout may limit it.
    EXPECT_GT(dragged, room * 2 / 5 + 50);
    // The next editor opens with that height.
    start(3);
    // The old splitter was destroyed together with its editor in start(), so the pointer has to be
    // looked up again before it is used.
    split = editor->findChild<QSplitter*>();
    EXPECT_NEAR(split->sizes().at(1), dragged, 2);
}

// The caret is checked by its effect as well: keys go to whatever widget has the focus, and the
// stored row shows whether they landed in the right fields.
TEST_F(EditorTexts, NewPutsTheCaretIntoTheFirstField)
{
    start(3);
    QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
    // What the user types goes into the new record's first field, the key.
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused, editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("id")));
    QTest::keyClicks(focused, QStringLiteral("77"));
    // Tab must lead from id to name, the next field; "Typed" is then sent to the focused widget
    // without naming it, so a wrong tab order shows up in the query below.
    QTest::keyClick(focused, Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Typed"));
    QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
    // Read from the table, not from the form, so the value must really have been saved, under the
    // key that was typed.
    EXPECT_EQ(scalar(db->desk, QStringLiteral("SELECT name FROM people WHERE id = 77")).toString(), "Typed");
}

TEST_F(EditorTexts, FindRefusesAnEmptyTextAndTellsWhatItDidNotFind)
{
    start(5);
    // Gives the searches a known starting point. The refused search and the failed one must both
    // leave record 2 current, and the round trip further down starts from it.
    editor->setCurrentKey(2LL);
    QTest::mouseClick(editor->jDBFind1->cmdFindNext, Qt::LeftButton);
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(modMessageBox::recorder().last().text, "Please enter text for the search.");
    EXPECT_EQ(modMessageBox::recorder().last().title, "Enter Text");
    EXPECT_EQ(editor->currentKey().toLongLong(), 2);

    QTest::keyClicks(editor->jDBFind1->txtFindWhat, QStringLiteral("zzz"));
    QTest::mouseClick(editor->jDBFind1->cmdFindNext, Qt::LeftButton);
    EXPECT_EQ(modMessageBox::recorder().last().text, "Search text 'zzz' was not found.");
    EXPECT_EQ(editor->currentKey().toLongLong(), 2);
    EXPECT_TRUE(editor->lblFootnote->text().isEmpty());

    // From the last match the search goes round to the first, and says so
    // when it is back where it began.
    editor->jDBFind1->txtFindWhat->clear();
    QTest::keyClicks(editor->jDBFind1->txtFindWhat, QStringLiteral("person 000"));
    // The two earlier messages are dropped, so the count after the loop covers the six clicks
    // alone.
    modMessageBox::recorder().clear();
    std::vector<qlonglong> visited;
    for (int i = 0; i < 6; ++i) {
        QTest::mouseClick(editor->jDBFind1->cmdFindNext, Qt::LeftButton);
        visited.push_back(editor->currentKey().toLongLong());
    }
    // All five names contain the text and the search starts from record 2, so it visits 3, 4, 5,
    // wraps to 1 and 2, and the sixth click is on 3 again. Coming round brings one message in all,
    // not one for each further click.
    EXPECT_EQ(visited, (std::vector<qlonglong>{3, 4, 5, 1, 2, 3}));
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(modMessageBox::recorder().last().text, "The records have been searched.");

    // A whole key finds one record at most: no direction to choose.
    clsZDOFindCriteria key;
    key.setLookIn(QStringLiteral("id"));
    key.setMatchCriteria(1);
    editor->jDBFind1->setFindCriteria(key);
    EXPECT_FALSE(editor->jDBFind1->cmdFindNext->isVisible());
    EXPECT_FALSE(editor->jDBFind1->cmdFindPrevious->isVisible());
    // Both buttons return with the other criterion, so their visibility follows the criteria set
    // last and is not switched off for good.
    key.setMatchCriteria(0);
    editor->jDBFind1->setFindCriteria(key);
    EXPECT_TRUE(editor->jDBFind1->cmdFindNext->isVisible());
    EXPECT_TRUE(editor->jDBFind1->cmdFindPrevious->isVisible());

    // A key looked up by the host matches its text without regard to case.
    EXPECT_TRUE(editor->findMatchingRecord(QStringLiteral("name"), QStringLiteral("PERSON 0004"), true));
    EXPECT_EQ(editor->currentKey().toLongLong(), 4);
    // The beginning of a name is not enough: the whole value must match, even though case is
    // ignored.
    EXPECT_FALSE(editor->findMatchingRecord(QStringLiteral("name"), QStringLiteral("PERSON 00"), true));
}

// Four stored values are followed through the list: a valid PNG, an empty value, a damaged PNG and
// a bitmap inside an OLE object, which become records 1 to 4.
TEST_F(EditorTexts, PictureColumnsShowTheirPicturesWhenAsked)
{
    start(0);
    exec(db->desk, QStringLiteral("CREATE TABLE photos (id INTEGER PRIMARY KEY, photo BLOB)"));
    QImage red(64, 32, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    // The first 40 bytes hold the PNG signature and header but no pixel data, so the value looks
    // like a picture at its start and still can't be decoded.
    const QByteArray damaged = png.left(40);
    // A photo an Access database keeps as an OLE object around a bitmap.
    QByteArray bmp;
    QBuffer bmpBuffer(&bmp);
    bmpBuffer.open(QIODevice::WriteOnly);
    red.save(&bmpBuffer, "BMP");
    const QByteArray ole = modAccessBitmapObject::wrapOleObject(bmp);
    // The order matters: an empty table numbers its first rows from 1, and the code below finds
    // each kind of value by its record number.
    for (const QByteArray& bytes : {png, QByteArray(), damaged, ole})
        exec(db->desk, QStringLiteral("INSERT INTO photos (photo) VALUES (?)"), {bytes});
    editor->initializeDBEditor(std::make_shared<clsKeyedTable>(db->desk, QStringLiteral("photos")), allRights(), &host);
    clsRecordPageModel* model = editor->listModel();
    const int photo = model->columnOfName(QStringLiteral("photo"));
    ASSERT_EQ(model->rowCount(), 4);
    // The rows of records 1 to 4 (shown from the last).
    const int first = model->rowOfPosition(1);
    const int second = model->rowOfPosition(2);
    const int third = model->rowOfPosition(3);
    const int fourth = model->rowOfPosition(4);
    // Pictures are off until asked for, so even the valid PNG offers no decoration yet.
    EXPECT_FALSE(model->index(first, photo).data(Qt::DecorationRole).isValid());
    // Without pictures a cell holding bytes reads "Binary Data", whatever
    // they are; a record without a photo shows an empty cell.
    for (const int row : {first, third, fourth})
        EXPECT_EQ(model->index(row, photo).data().toString(), QStringLiteral("Binary Data")) << row;
    EXPECT_EQ(model->index(second, photo).data().toString(), QString());
    editor->setShowListPictures(true);
    // A cell shows either the picture or the "Binary Data" text, not both.
    EXPECT_TRUE(model->index(first, photo).data().toString().isEmpty());
    const QImage shown = model->index(first, photo).data(Qt::DecorationRole).value<QImage>();
    ASSERT_FALSE(shown.isNull());
    // The picture is 64 pixels wide, so a width of 20 shows that the cell gets a scaled-down copy
    // and not the full image.
    EXPECT_EQ(shown.width(), 20);
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));
    // An empty value and bytes that are no picture show none.
    EXPECT_FALSE(model->index(second, photo).data(Qt::DecorationRole).isValid());
    EXPECT_FALSE(model->index(third, photo).data(Qt::DecorationRole).isValid());
    // The OLE object shows its bitmap, in the list and in the form, whose
    // picture is the bitmap itself.
    const QImage wrapped = model->index(fourth, photo).data(Qt::DecorationRole).value<QImage>();
    ASSERT_FALSE(wrapped.isNull());
    EXPECT_EQ(wrapped.pixelColor(wrapped.width() / 2, wrapped.height() / 2), QColor(Qt::red));
    editor->jRecordSelector1->showRecordByKey(4);
    const jPictureEntry* entry = editor->jRecordData1->jrmRecordsControl->pictureEntry(QStringLiteral("photo"));
    ASSERT_NE(entry, nullptr);
    // Compared byte for byte with the bitmap that was wrapped: the form takes off the OLE envelope
    // and does not encode the picture anew.
    EXPECT_EQ(entry->bytes(), bmp);
}

// A picture put into a record is stored as the data source's "Store Images
// As" says: a bitmap file, a bitmap in an Access OLE object, or JPEG.
TEST_F(EditorTexts, PicturesAreStoredInTheChosenImageFormat)
{
    QImage blue(48, 24, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    struct Case {
        int32_t format;
        // Turned into a QByteArray for the comparison, which stops at the first zero byte; a
        // longer beginning with a zero in it would be compared only up to there.
        const char* begins; // the stored bytes' first bytes
    };
    const Case cases[] = {{0, "BM"}, {1, "\x15\x1c"}, {2, "\xff\xd8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // A fresh database for each format, so the query without a WHERE clause finds just the one
        // picture saved in this round.
        start(0);
        exec(db->desk, QStringLiteral("CREATE TABLE photos (id INTEGER PRIMARY KEY, photo BLOB)"));
        editor->initializeDBEditor(std::make_shared<clsKeyedTable>(db->desk, QStringLiteral("photos")), allRights(),
                                   &host);
        // Set before the picture is put in and saved, so both steps run under the format being
        // tested.
        editor->setImageFormat(c.format);
        QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
        jPictureEntry* entry = editor->jRecordData1->jrmRecordsControl->pictureEntry(QStringLiteral("photo"));
        ASSERT_NE(entry, nullptr);
        entry->setPicture(blue);
        QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
        // Back in view mode means the save went through. Without this check a refused save would
        // show up as wrong bytes instead.
        ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
        const QByteArray stored = scalar(db->desk, QStringLiteral("SELECT photo FROM photos")).toByteArray();
        EXPECT_TRUE(stored.startsWith(QByteArray(c.begins))) << stored.left(4).toHex().toStdString();
        // Read back, it is the same picture.
        const QByteArray file = modDBPicture::getBinaryValue(stored).toByteArray();
        QImage back;
        ASSERT_TRUE(back.loadFromData(file));
        EXPECT_EQ(back.size(), blue.size());
        // Limits instead of exact values, because JPEG is lossy and may shift pure blue a little.
        // The pixel is the centre of the 48 by 24 picture.
        EXPECT_GT(back.pixelColor(24, 12).blue(), 200);
        EXPECT_LT(back.pixelColor(24, 12).red(), 60);
    }
}

// Every records-per-page choice over a table whose names mix case, repeat,
// are empty or NULL, sorted by name both ways: each page shows the rows an
// independent keyset query reads, with the same numbers and range text.
class RecordListPages : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        QString why;
        // An engine that is not available skips the test; any other failure to open fails it.
        // Either way the test body does not run.
        if (!db.open(GetParam(), kRows, &why)) {
            if (db.skipped)
                GTEST_SKIP() << why.toStdString();
            FAIL() << why.toStdString();
        }
        // The updates overlap and the later ones win, so their order fixes the data. Record 90 is
        // first lower-cased (90 % 4 = 2), then emptied (90 % 17 = 5) and ends as NULL (90 % 9 =
        // 0).
        exec(db.desk, QStringLiteral("UPDATE people SET name = LOWER(name) WHERE id % 4 = 2"));
        exec(db.desk, QStringLiteral("UPDATE people SET name = 'Adams' WHERE id % 13 = 3"));
        exec(db.desk, QStringLiteral("UPDATE people SET name = 'adams' WHERE id % 13 = 4"));
        exec(db.desk, QStringLiteral("UPDATE people SET name = '' WHERE id % 17 = 5"));
        exec(db.desk, QStringLiteral("UPDATE people SET name = NULL WHERE id % 9 = 0"));
        modMessageBox::recorder().clear();
        editor = std::make_unique<jDBEditor>();
        editor->setRecordViewMode(1); // the spreadsheet view, as its user chose it
        editor->resize(900, 700);
        editor->show();
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get(), kWaitForDefaultMs));
        ASSERT_TRUE(editor->initializeDBEditor(std::make_shared<clsKeyedTable>(db.desk, QStringLiteral("people")),
                                               allRights(), &host));
    }

    // The ids of a page read alone: the row after the previous page's last
    // row in the order (nulls, lower-cased name, id), compared as one row
    // value, where the engine places NULLs first (SQLite) or last.
    QList<qlonglong> keysetPage(bool descending, const QVariantList& after, int size)
    {
        const bool pg = GetParam() == "postgres";
        // The flag imitates where each engine sorts NULL, with false before true. SQLite puts NULL
        // first, so the flag is false for NULL there; PostgreSQL puts it last, so there it is
        // true. Descending order turns both round.
        const QString nulls = pg ? QStringLiteral("(name IS NULL)") : QStringLiteral("(name IS NOT NULL)");
        // COALESCE keeps NULL out of the row comparison, where it would make the result unknown
        // and drop the row. NULL and '' then fold to the same text, and the flag before it keeps
        // them apart.
        const QString folded = QStringLiteral("LOWER(COALESCE(name, ''))");
        const QString dir = descending ? QStringLiteral(" DESC") : QString();
        QString sql = QStringLiteral("SELECT id, %1, %2 FROM people").arg(nulls, folded);
        // A row value is compared from left to right, so rows with the same folded name, such as
        // 'Adams' and 'adams', are told apart by id. That leaves no ties, and no row is repeated
        // or skipped between pages.
        if (!after.isEmpty())
            sql += QStringLiteral(" WHERE (%1, %2, id) %3 (?, ?, ?)").arg(nulls, folded, descending ? "<" : ">");
        // The first arg call fills %1 and %2, the later ones the lowest marker left: %3 the size,
        // %4 the direction. All three columns take the same direction, since a single < or > could
        // not follow a mixed order.
        sql += QStringLiteral(" ORDER BY %1%4, %2%4, id%4 LIMIT %3").arg(nulls, folded).arg(size).arg(dir);
        QSqlQuery q(db.desk->database());
        q.prepare(sql);
        // Bound in the order of the question marks: flag, folded name, id. The assignment to
        // m_last below has to keep that order.
        for (const QVariant& v : after)
            q.addBindValue(v);
        EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
        QList<qlonglong> ids;
        m_last.clear();
        while (q.next()) {
            ids << q.value(0).toLongLong();
            // Overwritten for each row, so after the loop it holds the last row of the page, the
            // point from which the next page continues.
            m_last = {q.value(1), q.value(2), q.value(0)};
        }
        return ids;
    }

    // Every page of the order, as the keyset query reads them one by one.
    QList<QList<qlonglong>> keysetPages(bool descending, int size)
    {
        // Starts with no previous row and goes on until a page comes back empty, which takes one
        // query more than there are pages. A failed query also yields an empty page, so it ends
        // the loop as well.
        QList<QList<qlonglong>> pages;
        QVariantList after;
        for (;;) {
            const QList<qlonglong> page = keysetPage(descending, after, size);
            if (page.isEmpty())
                return pages;
            pages << page;
            after = m_last;
        }
    }

    void goToPage(int page)
    {
        QLineEdit* box = editor->jDBNavigator1->txtCurrent;
        // Focus first, then let the pending events run, so that whatever the box does on getting
        // the focus is over before its text is selected. Typing then replaces the whole "2 of 24"
        // text instead of adding to it.
        box->setFocus();
        QApplication::processEvents();
        box->selectAll();
        QTest::keyClicks(box, QString::number(page));
        QTest::keyClick(box, Qt::Key_Return);
    }

    // Not a multiple of any page size on offer, so the last page is partly filled for each choice:
    // 20 rows at 25 a page, 45 at 100, 345 at 1000.
    static constexpr int kRows = 2345;
    PeopleDatabase db;
    QuietHost host;
    std::unique_ptr<jDBEditor> editor;
    // Flag, folded name and id of the last row that keysetPage read; empty if it read none.
    QVariantList m_last;
};

// Two independent readings are compared: the pages the user sees after typing a page number, and
// those that a plain keyset query yields. Both sort directions and all six page sizes are covered.
TEST_P(RecordListPages, EveryChoiceShowsTheKeysetPageAndItsRange)
{
    QComboBox* perPage = editor->jRecordSelector1->cboRecordsPerPage;
    ASSERT_EQ(perPage->count(), 6);
    const int expectedSizes[] = {25, 50, 100, 250, 500, 1000};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(perPage->itemData(i).toInt(), expectedSizes[i]);
    EXPECT_EQ(perPage->itemText(2), "100 / Page");
    // Without a user's option, 100 a page.
    EXPECT_EQ(perPage->currentData().toInt(), 100);
    EXPECT_EQ(editor->listModel()->headerData(clsRecordPageModel::kNumberColumn, Qt::Horizontal, Qt::DisplayRole), "#");

    const int nameColumn = editor->listModel()->columnOfName(QStringLiteral("name"));
    QHeaderView* header = editor->jRecordList1->horizontalHeader();
    for (const bool descending : {false, true}) {
        // A click on the header sorts; a second one turns the order round.
        const QPoint at(header->sectionViewportPosition(nameColumn) + 5, header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        // The first click may land on either direction, depending on the order before it, so a
        // second click follows only if the wanted one was not reached.
        if (editor->table()->sortDescending() != descending)
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
        ASSERT_EQ(editor->table()->sortColumn(), QStringLiteral("name"));
        ASSERT_EQ(editor->table()->sortDescending(), descending);
        perPage->setFocus();
        // The choices as the keyboard walks them, from the first.
        perPage->setCurrentIndex(0);
        // Puts the list at 25 as well, so that the first round needs no key; five presses of Down
        // then lead from 25 to 1000.
        editor->jRecordSelector1->setRecordsPerPage(25);
        for (int choice = 0; choice < 6; ++choice) {
            if (choice > 0)
                QTest::keyClick(perPage, Qt::Key_Down);
            const int size = expectedSizes[choice];
            ASSERT_EQ(editor->listModel()->pageSize(), size);
            const QList<QList<qlonglong>> pages = keysetPages(descending, size);
            const int count = int(pages.size());
            // Rounds up: 2345 records at 100 a page give (2345 + 99) / 100 = 24 pages.
            ASSERT_EQ(count, (kRows + size - 1) / size);
            EXPECT_EQ(editor->jDBNavigator1->totalItems(), count);
            // Long jumps both ways, two neighbours in the middle and both ends. At 25 a page there
            // are 94 pages, visited as 94, 1, 48, 49, 93, 2 and 94, so a page can't be right
            // merely because the one before it was just read.
            for (const int page : {count, 1, count / 2 + 1, count / 2 + 2, count - 1, 2, count}) {
                if (page < 1 || page > count)
                    continue;
                SCOPED_TRACE(testing::Message() << (descending ? "descending " : "ascending ") << size << " a page, page "
                                                << page);
                goToPage(page);
                ASSERT_EQ(editor->jDBNavigator1->currentItem(), page);
                clsRecordPageModel* model = editor->listModel();
                QList<qlonglong> shown;
                for (int r = 0; r < model->rowCount(); ++r) {
                    shown << model->keyAt(r).toLongLong();
                    // Numbers run on across pages: at 25 a page the top row of page 2 is (2 - 1) *
                    // 25 + 0 + 1 = 26.
                    EXPECT_EQ(model->index(r, clsRecordPageModel::kNumberColumn).data().toInt(), (page - 1) * size + r + 1);
                }
                EXPECT_EQ(shown, pages.at(page - 1));
                const int first = (page - 1) * size + 1;
                // The end is capped at the record count, so the last page at 25 reads "2326-2345
                // of 2345".
                EXPECT_EQ(editor->jRecordSelector1->lblPageRange->text(),
                          QStringLiteral("%1-%2 of %3").arg(first).arg(std::min(page * size, kRows)).arg(kRows));
                EXPECT_EQ(editor->jDBNavigator1->txtCurrent->text(), QStringLiteral("%1 of %2").arg(page).arg(count));
            }
        }
    }
}

TEST_P(RecordListPages, RecordsPerPageKeepsTheTopRecordInView)
{
    editor->jRecordSelector1->setRecordsPerPage(100);
    goToPage(2);
    QTableView* list = editor->jRecordList1;
    // Page 2 starts with record 200 on row 0, so row 29 shows record 171, the one to follow
    // through the change of size.
    list->scrollTo(editor->listModel()->index(29, 1), QAbstractItemView::PositionAtTop);
    ASSERT_EQ(list->rowAt(0), 29);
    QComboBox* perPage = editor->jRecordSelector1->cboRecordsPerPage;
    perPage->setFocus();
    // Index 1 is 50 a page; the Up key then steps to index 0, which is 25. The choice under test
    // is made by the key, as a user would make it.
    perPage->setCurrentIndex(1);
    // 100 a page to 25: page 2 shows 200 down to 101, so record 171 was
    // on top; page 7 (151-175) then shows it on top, 175 down to 171 above
    // it scrolled away.
    QTest::keyClick(perPage, Qt::Key_Up);
    EXPECT_EQ(editor->listModel()->pageSize(), 25);
    EXPECT_EQ(editor->jDBNavigator1->currentItem(), 7);
    EXPECT_EQ(list->rowAt(0), 4);
    EXPECT_EQ(editor->listModel()->index(4, clsRecordPageModel::kNumberColumn).data().toInt(), 171);
    EXPECT_EQ(editor->jRecordSelector1->lblPageRange->text(), QStringLiteral("151-175 of %1").arg(kRows));
}

TEST_P(RecordListPages, TheBoxesTakeWhatTheUserTypes)
{
    editor->jRecordSelector1->setRecordsPerPage(25);
    QLineEdit* selected = editor->jRecordSelector1->txtSelectedRecords;
    EXPECT_EQ(selected->toolTip(), "Input a list (e.g., 2,5-9,12) and then press Enter");
    selected->setFocus();
    // Out of order and with a word that is no number: the box sorts the entries, drops "abc" and
    // writes the rest back as "2,5-9,12".
    QTest::keyClicks(selected, QStringLiteral("12,5-9,2,abc"));
    QTest::keyClick(selected, Qt::Key_Return);
    EXPECT_EQ(selected->text(), "2,5-9,12");
    EXPECT_EQ(editor->listModel()->selectedKeys(), (QList<QVariant>{2LL, 5LL, 6LL, 7LL, 8LL, 9LL, 12LL}));
    // The places follow the order: sorted by id descending, id 2 is last.
    editor->listModel()->sort(editor->listModel()->columnOfName(QStringLiteral("id")), Qt::DescendingOrder);
    // In descending order id n stands at place kRows - n + 1. Id 12 is at kRows - 11, ids 9 to 5
    // run from kRows - 8 to kRows - 4, and id 2 is at kRows - 1. The records stay checked; only
    // their places change.
    EXPECT_EQ(selected->text(), QStringLiteral("%1,%2-%3,%4").arg(kRows - 11).arg(kRows - 8).arg(kRows - 4).arg(kRows - 1));

    // The check column's header checks every record, then none.
    QHeaderView* header = editor->jRecordList1->horizontalHeader();
    const QPoint checkHeader(header->sectionViewportPosition(clsRecordPageModel::kCheckColumn) + 3, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, checkHeader);
    // The click covers all 2345 records and not just the 25 on the page. Seven were already
    // checked, and the first click still completes the selection instead of clearing it.
    EXPECT_EQ(selected->text(), QStringLiteral("1-%1").arg(kRows));
    EXPECT_EQ(editor->listModel()->selectedKeys().size(), kRows);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, checkHeader);
    EXPECT_TRUE(selected->text().isEmpty());

    // The navigator's box: a number moves there (clamped), the same
    // number only puts the text back.
    editor->listModel()->sort(0, Qt::AscendingOrder);
    // 2345 records at 25 a page: (2345 + 24) / 25 = 94 pages.
    const int pages = (kRows + 24) / 25;
    QLineEdit* current = editor->jDBNavigator1->txtCurrent;
    QList<int> moves;
    QObject::connect(editor->jDBNavigator1, &jDBNavigator::currentItemChanged, editor.get(),
                     [&](int32_t item, int32_t) { moves << item; });
    struct Typed {
        const char* text;
        bool leave;
        int page;
        bool moved;
    };
    // The entries build on one another, so their order matters: "4" moves to 4, "abc" counts as
    // page 1, "9999" is cut to 94 and taken when the focus leaves instead of on Return, "1" moves
    // back, and the second "1" finds the page already there and signals nothing.
    const Typed typed[] = {{"4", false, 4, true}, {"abc", false, 1, true}, {"9999", true, pages, true},
                           {"1", false, 1, true}, {"1", false, 1, false}};
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.text);
        // Emptied for each entry, so that an empty list afterwards means this entry caused no
        // move.
        moves.clear();
        current->setFocus();
        QApplication::processEvents();
        current->selectAll();
        QTest::keyClicks(current, QString::fromUtf8(t.text));
        if (t.leave)
            selected->setFocus();
        else
            QTest::keyClick(current, Qt::Key_Return);
        EXPECT_EQ(editor->jDBNavigator1->currentItem(), t.page);
        EXPECT_EQ(moves.isEmpty(), !t.moved);
        EXPECT_EQ(current->text(), QStringLiteral("%1 of %2").arg(t.page).arg(pages));
    }

    // A record's number opens it alone in the form.
    editor->setRecordViewMode(1);
    const QRect cell = editor->jRecordList1->visualRect(editor->listModel()->index(2, clsRecordPageModel::kNumberColumn));
    QWidget* rows = editor->jRecordList1->viewport();
    // A move with no button down, which is plain hovering. It is sent straight to the viewport, so
    // the cursor check does not depend on where the real mouse is.
    QMouseEvent over(QEvent::MouseMove, QPointF(cell.center()), rows->mapToGlobal(QPointF(cell.center())), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(rows, &over);
    EXPECT_EQ(rows->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(rows, Qt::LeftButton, {}, cell.center());
    // Mode 0 is the form. The list was put into mode 1 above, so the click itself must have
    // changed the view.
    EXPECT_EQ(editor->getRecordViewMode(), 0);
    // The last typed entry left the list on page 1 in ascending order, so row 2 holds record 3.
    EXPECT_EQ(editor->currentKey().toLongLong(), 3);
}

// One long session in a single editor; each step builds on the ticks, the page and the order left
// by the one before, so steps can't be moved or dropped alone.
TEST_P(RecordListPages, AListOpensEachPageFromItsLastRecordAndItsNumbersNameTheRecordsWhateverTheOrder)
{
    jRecordSelector* selector = editor->jRecordSelector1;
    clsRecordPageModel* model = editor->listModel();
    QTableView* list = editor->jRecordList1;
    QHeaderView* header = list->horizontalHeader();
    const auto numbers = [&] {
        QList<int> shown;
        for (int r = 0; r < model->rowCount(); ++r)
            shown << model->index(r, clsRecordPageModel::kNumberColumn).data().toInt();
        return shown;
    };
    // Counts from one number to the other with both included, upwards or downwards: range(100, 1)
    // is what a page shown from its last record must display.
    const auto range = [](int from, int to) {
        QList<int> out;
        for (int n = from; from <= to ? n <= to : n >= to; n += from <= to ? 1 : -1)
            out << n;
        return out;
    };
    // Opened: page 1 from record 100 down to record 1, sorted by "#"
    // descending and seen from the top; record 1 is the current one.
    ASSERT_EQ(model->pageSize(), 100);
    EXPECT_EQ(numbers(), range(100, 1));
    EXPECT_EQ(model->keyAt(0).toLongLong(), 100);
    EXPECT_EQ(header->sortIndicatorSection(), clsRecordPageModel::kNumberColumn);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(editor->currentKey().toLongLong(), 1);
    // Record 1 is current but sits on row 99; the view must still start at row 0 and not have
    // scrolled down to it.
    EXPECT_EQ(list->rowAt(0), 0);
    EXPECT_EQ(selector->lblPageRange->text(), QStringLiteral("1-100 of %1").arg(kRows));

    // Typed numbers tick those records, on the rows that show them.
    QLineEdit* typed = selector->txtSelectedRecords;
    typed->setFocus();
    QTest::keyClicks(typed, QStringLiteral("2,5-9"));
    QTest::keyClick(typed, Qt::Key_Return);
    EXPECT_EQ(model->selectedKeys(), (QList<QVariant>{2LL, 5LL, 6LL, 7LL, 8LL, 9LL}));
    QList<int> ticked;
    for (int r = 0; r < model->rowCount(); ++r)
        if (model->index(r, clsRecordPageModel::kCheckColumn).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            ticked << model->index(r, clsRecordPageModel::kNumberColumn).data().toInt();
    // Collected from the top row down, so the ticked numbers come out falling. Had the places been
    // taken for row numbers, other records would carry the ticks.
    EXPECT_EQ(ticked, (QList<int>{9, 8, 7, 6, 5, 2}));

    // A click on a row ticks the record that row shows; Shift+click the
    // records numbered from the last one clicked to this one.
    const auto clickNumber = [&](int number, Qt::KeyboardModifiers keys = {}) {
        // Translates a record's number into its row on this page: with 100 on top, number 20 is on
        // row 80. A number on another page fails here.
        const int row = model->rowOfPosition(number);
        ASSERT_GE(row, 0) << number;
        // Scroll before asking for the rectangle, which is relative to the visible part. The click
        // goes to a data column because one on the number itself would open the record.
        list->scrollTo(model->index(row, clsRecordPageModel::kFirstDataColumn));
        const QRect cell = list->visualRect(model->index(row, clsRecordPageModel::kFirstDataColumn));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, cell.center());
    };
    clickNumber(20);
    // Number 24 lies above 20 on this page, so the Shift range runs upwards. It adds 20 to 24 and
    // leaves the ticks typed earlier alone.
    clickNumber(24, Qt::ShiftModifier);
    EXPECT_EQ(typed->text(), QStringLiteral("2,5-9,20-24"));
    EXPECT_EQ(editor->currentKey().toLongLong(), 24);

    // The next page shows 200 down to 101; the ticks stay on their records.
    goToPage(2);
    EXPECT_EQ(numbers(), range(200, 101));
    EXPECT_EQ(model->keyAt(99).toLongLong(), 101);
    goToPage(1);
    EXPECT_EQ(typed->text(), QStringLiteral("2,5-9,20-24"));

    // A click on "#" shows the page from its first record; another from
    // its last again. The numbers, the pages and the ticks stay.
    const QPoint number(header->sectionViewportPosition(clsRecordPageModel::kNumberColumn) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, number);
    EXPECT_EQ(numbers(), range(1, 100));
    EXPECT_EQ(typed->text(), QStringLiteral("2,5-9,20-24"));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, number);
    EXPECT_EQ(numbers(), range(100, 1));

    // Read again (a record added elsewhere): the order stays.
    exec(db.desk, QStringLiteral("INSERT INTO people (id, name) VALUES (%1, 'Zoe')").arg(kRows + 1));
    editor->refreshRecordset();
    EXPECT_EQ(numbers(), range(100, 1));
    EXPECT_EQ(typed->text(), QStringLiteral("2,5-9,20-24"));

    // A data column's header orders the whole list; "#" then brings back
    // the list's own order, page 1 from its first record.
    const int nameColumn = model->columnOfName(QStringLiteral("name"));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(nameColumn) + 5, header->height() / 2));
    EXPECT_EQ(editor->table()->sortColumn(), QStringLiteral("name"));
    // Sorted by a data column, the page counts up from 1, whereas the list opened with 100 on top.
    EXPECT_EQ(numbers(), range(1, 100));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, number);
    // An empty sort column stands for the list's own order. This click on "#" removes the name
    // sort and does not also turn the page round, so record 1 is on top.
    EXPECT_EQ(editor->table()->sortColumn(), QString());
    EXPECT_EQ(model->keyAt(0).toLongLong(), 1);
}

// A Yes/No column added to a table of records reads True or False in the
// list on either engine, as the record form shows it: SQLite keeps the
// numbers 1 and 0 (and an older file's -1) where the server keeps a
// boolean; an empty value stays empty.
TEST_P(RecordListPages, AYesNoColumnReadsTrueOrFalseOnEitherEngine)
{
    const bool pg = GetParam() == "postgres";
    exec(db.desk, QStringLiteral("ALTER TABLE people ADD COLUMN active BOOLEAN"));
    // Records above 100 keep NULL in the new column; the five that are checked are all among the
    // first hundred, which is the page shown.
    exec(db.desk, QStringLiteral("UPDATE people SET active = (id % 2 = 1) WHERE id <= 100"));
    exec(db.desk, QStringLiteral("UPDATE people SET active = NULL WHERE id = 5"));
    // Left out for PostgreSQL, whose boolean column takes no -1. Record 2 therefore reads True on
    // SQLite and False on the server, where it keeps the value set for even ids.
    if (!pg)
        exec(db.desk, QStringLiteral("UPDATE people SET active = -1 WHERE id = 2"));
    // SetUp opened the editor before the column existed, so it is opened again on a new table
    // object to take the column in.
    ASSERT_TRUE(editor->initializeDBEditor(std::make_shared<clsKeyedTable>(db.desk, QStringLiteral("people")),
                                           allRights(), &host));
    clsRecordPageModel* model = editor->listModel();
    const int active = model->columnOfName(QStringLiteral("active"));
    ASSERT_GE(active, clsRecordPageModel::kFirstDataColumn);
    const QHash<qlonglong, QString> expected = {
        {1, "True"}, {2, pg ? "False" : "True"}, {3, "True"}, {4, "False"}, {5, ""}};
    // Counts the rows really compared. Without it the test would pass even if none of the five
    // records were on the page.
    int seen = 0;
    for (int r = 0; r < model->rowCount(); ++r) {
        const qlonglong key = model->keyAt(r).toLongLong();
        if (!expected.contains(key))
            continue;
        ++seen;
        EXPECT_EQ(model->index(r, active).data().toString().toStdString(), expected.value(key).toStdString()) << key;
    }
    EXPECT_EQ(seen, int(expected.size()));
}

// Runs each test once per engine and uses the engine's name as the suffix of the test name, so a
// failure or a skip shows at once which one it concerns.
INSTANTIATE_TEST_SUITE_P(Engines, RecordListPages, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return info.param; });

} // namespace
