// The database field chooser over a document bound to a real SQLite table,
// in a started program (the data session is the data layer's own).
#include "app/modMainTessarySuite.h"
#include "app/tests/headlessProgram.h"
#include "data/session/clsZDOSession.h"
#include "designer/panels/jSelectDBField.h"
#include "data/session/clsZDORecordView.h"
#include "dialogs/data/frmZDOInsertDBField.h"
#include "document/clsDocument.h"
#include "widgets/textinput/jRichTextBox.h"
#include "shell/tests/modalDriver.h"
#include "shell/tests/shellTestSupport.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Checks which columns the field chooser and its insert dialog offer, and how a chosen column
// becomes a tag in the text. The fixture creates a SQLite file with one table, binds a document to
// it and synchronizes the session. The tests pass that document to the widgets through
// setControlData, then read back the list, the heading or the text. The second argument of the
// chooser's setControlData picks the kind of column: 0 leaves out the BLOB column Photo, 1 accepts
// it. Widgets of one test share the document, so a change to its record view shows in a chooser
// filled afterwards.
class DatabaseFieldChooser : public FreshAppData {
protected:
    // The table must exist before the session is synchronized, because the columns are read from
    // it. A failed ASSERT leaves only this method and skips the test body; TearDown still runs,
    // and its reset accepts a document that is still null.
    void SetUp() override
    {
        FreshAppData::SetUp();
        ASSERT_TRUE(headlessProgram::start(modMainTessarySuite::registerProgram));
        database = dir.filePath(QStringLiteral("cards.db"));
        {
            // The enclosing block destroys db and q before removeDatabase is called; Qt complains
            // about a connection removed while objects still use it.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("chooser"));
            db.setDatabaseName(database);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            ASSERT_TRUE(q.exec(QStringLiteral(
                "CREATE TABLE Cardholders (ID INTEGER PRIMARY KEY, First TEXT, Last TEXT, Photo BLOB)")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("chooser"));
        document = std::make_shared<clsDocument>();
        const auto session = document->getZDOSession();
        ASSERT_TRUE(session);
        // Type 1 takes the path of the SQLite file as its connection settings. Type, settings and
        // table are set first, since synchronize works from them.
        session->getAddress()->setDBType(1);
        session->getAddress()->setConnectionSettings(database);
        session->getCommand()->setLinkedTable(QStringLiteral("Cardholders"));
        session->synchronize(true);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the document is released while the program still runs, and the
        // base class comes last.
        document.reset();
        headlessProgram::stop();
        FreshAppData::TearDown();
    }

    // Deletes the directory with the database file when the fixture is destroyed, which is after
    // TearDown has released the document.
    QTemporaryDir dir;
    QString database;
    std::shared_ptr<clsDocument> document;
};

} // namespace

TEST_F(DatabaseFieldChooser, OffersTheColumnsOfItsCategoryAndGivesTheirTags)
{
    jSelectDBField chooser;
    chooser.setControlData(document, 0, QStringLiteral("<<Last>>"));
    EXPECT_EQ(chooser.getFieldSource(), 0);
    QStringList names;
    for (int i = 0; i < chooser.lstFields->count(); ++i)
        names << chooser.lstFields->item(i)->text();
    EXPECT_TRUE(names.contains(QStringLiteral("First")));
    EXPECT_FALSE(names.contains(QStringLiteral("Photo")));
    EXPECT_EQ(chooser.getDBText(), QStringLiteral("<<Last>>"));

    jSelectDBField pictures;
    pictures.setControlData(document, 1, QStringLiteral("<<Photo>>"));
    EXPECT_EQ(pictures.getDBText(), QStringLiteral("<<Photo>>"));

    // The columns come in the order the record form shows them.
    auto* view = dynamic_cast<clsZDORecordView*>(document->getZDOSession()->getRecordView());
    ASSERT_NE(view, nullptr);
    // The swap acts on the document's own view, so a new chooser is filled below to pick it up.
    // ID, First, Last becomes ID, Last, First, with Photo still left out.
    ASSERT_TRUE(view->swapColumnPositions(QStringLiteral("First"), QStringLiteral("Last")));
    jSelectDBField reordered;
    reordered.setControlData(document, 0, QStringLiteral("<<Last>>"));
    QStringList order;
    for (int i = 0; i < reordered.lstFields->count(); ++i)
        order << reordered.lstFields->item(i)->text();
    EXPECT_EQ(order, (QStringList{"ID", "Last", "First"}));
    // Swapping the same pair again restores the table's order for the rest of this test.
    ASSERT_TRUE(view->swapColumnPositions(QStringLiteral("First"), QStringLiteral("Last")));

    // A composed text switches to the multiple-field page and reads back as typed.
    chooser.setControlData(document, 0, QStringLiteral("C:\\Photos\\<<ID>>.jpg"));
    EXPECT_EQ(chooser.getFieldSource(), 1);
    EXPECT_EQ(chooser.getDBText(), QStringLiteral("C:\\Photos\\<<ID>>.jpg"));
}

TEST_F(DatabaseFieldChooser, ADocumentWithoutColumnsGivesTheEmptyTag)
{
    jSelectDBField chooser;
    chooser.setControlData(std::make_shared<clsDocument>(), 0, QString());
    EXPECT_EQ(chooser.lstFields->count(), 0);
    // With no column to name, the tag is its delimiters with nothing between them, not an empty
    // string.
    EXPECT_EQ(chooser.getDBText(), QStringLiteral("<<>>"));
}

// In the composed text a tag is one unit for the caret and for deleting.
TEST_F(DatabaseFieldChooser, TagsInTheComposedTextAreKeptWhole)
{
    // Positions in C:/P/<<ID>>[[CR]].jpg: the field tag covers 5 to 10, the special-character tag
    // 11 to 16, and the dot is at 17. Caret 11 lies between the tags, so Backspace removes the one
    // on its left and Delete the one on its right. Caret 18 is just behind the dot, where
    // Backspace removes a single character.
    struct Case {
        const char* name;
        int caret;
        Qt::Key key;
        const char* left;
    } const cases[] = {
        {"Backspace behind a field tag", 11, Qt::Key_Backspace, "C:/P/[[CR]].jpg"},
        {"Delete before a special-character tag", 11, Qt::Key_Delete, "C:/P/<<ID>>.jpg"},
        {"Backspace in plain text", 18, Qt::Key_Backspace, "C:/P/<<ID>>[[CR]]jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        // The window owns the chooser and deletes it at the end of the pass, so each case starts
        // from a fresh control.
        auto* chooser = new jSelectDBField(&window);
        chooser->setControlData(document, 0, QStringLiteral("C:/P/<<ID>>[[CR]].jpg"));
        window.show();
        ASSERT_EQ(chooser->getFieldSource(), 1);
        chooser->rtbDBText->setFocus();
        chooser->rtbDBText->setSelection(c.caret, 0);
        QTest::keyClick(chooser->rtbDBText, c.key);
        EXPECT_EQ(chooser->getDBText(), QString::fromLatin1(c.left));
    }

    // A click into a tag selects the whole tag.
    jSelectDBField chooser;
    chooser.setControlData(document, 0, QStringLiteral("C:/P/<<ID>>.jpg"));
    // Caret 7 is just behind the opening << of the tag that starts at 5. The empty selection set
    // here grows to the six characters of <<ID>>.
    chooser.rtbDBText->setSelection(7, 0);
    EXPECT_EQ(chooser.rtbDBText->selStart(), 5);
    EXPECT_EQ(chooser.rtbDBText->selLength(), 6);
}

// Insert Database Field opens the launcher's dialog over the columns that
// can give a picture (its data or its path, not a number); the chosen one
// lands at the caret as its tag, Cancel inserts nothing.
TEST_F(DatabaseFieldChooser, InsertDatabaseFieldPutsTheChosenColumnsTagAtTheCaret)
{
    QWidget window;
    auto* chooser = new jSelectDBField(&window);
    chooser->setControlData(document, 1, QStringLiteral("C:/P/"));
    window.show();
    chooser->rtbDBText->setSelection(5, 0);
    QStringList offered;
    QString heading;
    bool helpShown = false;
    // Set up before the click, because the dialog runs while the click is being handled. What the
    // checks need is copied out, as the dialog is not to be used once it has closed.
    whenDialogShows<frmZDOInsertDBField>([&](frmZDOInsertDBField* dialog) {
        heading = dialog->lblFields->text();
        helpShown = dialog->cmdHelp && dialog->cmdHelp->isVisible();
        for (int i = 0; i < dialog->lstFields->count(); ++i)
            offered << dialog->lstFields->item(i)->text();
        // The names were collected in row order, so an index in offered is also a row. If Photo
        // were missing, indexOf would give -1, which leaves no row current.
        dialog->lstFields->setCurrentRow(static_cast<int>(offered.indexOf(QStringLiteral("Photo"))));
        QTest::mouseClick(dialog->cmdInsert, Qt::LeftButton);
    });
    QTest::mouseClick(chooser->cmdInsertField, Qt::LeftButton);
    EXPECT_EQ(heading, "Se&lect a field:");
    EXPECT_TRUE(helpShown);
    EXPECT_TRUE(offered.contains(QStringLiteral("Photo")));
    EXPECT_FALSE(offered.contains(QStringLiteral("ID")));
    EXPECT_EQ(chooser->getDBText(), QStringLiteral("C:/P/<<Photo>>"));

    // The second click needs its own handler, this time one that cancels; the text must then still
    // hold one Photo tag, not two.
    whenDialogShows<frmZDOInsertDBField>(
        [](frmZDOInsertDBField* dialog) { QTest::mouseClick(dialog->cmdCancel, Qt::LeftButton); });
    QTest::mouseClick(chooser->cmdInsertField, Qt::LeftButton);
    EXPECT_EQ(chooser->getDBText(), QStringLiteral("C:/P/<<Photo>>"));
}

// The heading under Insert DB Field tells a source without columns of the
// kind asked for from one without any columns, which keeps the heading.
TEST_F(DatabaseFieldChooser, InsertDBFieldSaysWhenTheSourceHasNoFieldsOfTheKind)
{
    {
        // Adds a second table to the fixture's file. Both of its columns are numbers, so it has
        // nothing to offer for a picture.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("kinds"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Counts (ID INTEGER PRIMARY KEY, N REAL)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("kinds"));
    const auto counts = std::make_shared<clsDocument>();
    counts->getZDOSession()->getAddress()->setDBType(1);
    counts->getZDOSession()->getAddress()->setConnectionSettings(database);
    counts->getZDOSession()->getCommand()->setLinkedTable(QStringLiteral("Counts"));
    // Asserted because a source that failed to load could also give an empty list, and the case
    // below would then not test the kind of column.
    ASSERT_TRUE(counts->getZDOSession()->synchronize(true));

    struct Case {
        const char* name;
        std::shared_ptr<clsDocument> document;
        bool pictures;
        const char* heading;
        int count;
    } const cases[] = {
        {"text columns", document, false, "Se&lect a field:", 3},
        {"no column for a picture", counts, true, "No image data/path fields present", 0},
        {"a document without a source", std::make_shared<clsDocument>(), false, "Se&lect a field:", 0},
        {"no document", nullptr, true, "Se&lect a field:", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmZDOInsertDBField dialog;
        dialog.setControlData(c.document, c.pictures, false);
        EXPECT_EQ(dialog.lblFields->text(), QString::fromUtf8(c.heading));
        EXPECT_EQ(dialog.lstFields->count(), c.count);
        EXPECT_EQ(dialog.cmdInsert->isEnabled(), c.count > 0);
        // The first row is preselected so that Insert can be used at once; QListWidget reports -1
        // when no row is current.
        EXPECT_EQ(dialog.lstFields->currentRow(), c.count > 0 ? 0 : -1);
    }
}
