// Database Setup as a designer user reaches it from the Tessary menu: its
// menus mirror the record editor (views, navigation, find, filter, capture
// and layout), Esc waits while a record is entered, the record form shows
// "(AutoNumber)", "Unsupported Data" and "Error" in place of values it must
// not save, and a user without the right to set up a data source browses
// the records while every command that would change the source refuses.
#include "testsupport/waitFor.h"
#include "app/tests/headlessProgram.h"
#include "app/tests/designerWindowFixture.h"
#include "app/tests/nameCard.h"

#include "data/command/clsZDOCommand.h"
#include "data/select/clsZDOSelectChoices.h"
#include "data/select/clsZDOSelectStatement.h"
#include "data/session/clsZDORecordView.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "document/clsDocument.h"
#include "images/acquire/frmCaptureImage.h"
#include "images/acquire/modCaptureImage.h"
#include "images/editor/frmImageEditor.h"
#include "images/editor/jCropPreview.h"
#include "objects/images/clsDBImage.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jDBFind.h"
#include "records/find/frmZDOFind.h"
#include "app/tests/keyboardDriving.h"
#include "records/editor/jDBNavigator.h"
#include "records/editor/jPictureEntry.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordItemHost.h"
#include "records/editor/jRecordModify.h"
#include "records/editor/jRecordView.h"
#include "records/forms/jRecordItem.h"
#include "records/list/clsRecordPageModel.h"
#include "records/list/jRecordSelector.h"
#include "records/source/frmDBSetup.h"
#include "records/query/dOZFilter.h"
#include "records/query/frmZDOSelectFilterChoice.h"
#include "records/query/jCriteriaGrid.h"
#include "records/tests/criteriaGridDriver.h"
#include "texts/clsQtMessageBox.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QKeySequence>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

namespace {

class DatabaseSetupWindow : public DesignerWindowFixture {
protected:
    void SetUp() override
    {
        DesignerWindowFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("people.db"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            for (const char* sql :
                 {"CREATE TABLE People (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Token GUID)",
                  "INSERT INTO People (Name, Token) VALUES ('Ada', 'guid-ada')",
                  "INSERT INTO People (Name, Token) VALUES ('Alan', 'guid-alan')"})
                ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
        }
        QSqlDatabase::removeDatabase(QStringLiteral("seed"));
        modMessageBox::recorder().clear();
    }
    void TearDown() override
    {
        modMessageBox::recorder().clear();
        modMessageBox::recorder().queueReply(mb::No);
        DesignerWindowFixture::TearDown();
    }

    std::shared_ptr<clsDocument> newDesign()
    {
        main->show();
        clickNew();
        frmOUDoc* w = main->activeDocumentWindow();
        EXPECT_TRUE(w);
        if (!w)
            return nullptr;
        std::shared_ptr<clsDocument> document = w->getDocumentData();
        clsZDOSession* session = document->getZDOSession().get();
        session->getAddress()->setDBType(1);
        session->getAddress()->setConnectionSettings(path);
        session->getCommand()->setLinkedTable(QStringLiteral("People"));
        session->synchronize(false);
        return document;
    }

    // Opens Database Setup from the designer's menu and runs body in it;
    // the window is closed afterwards when body left it open.
    void inDatabaseSetup(const std::function<void(frmDBSetup*)>& body)
    {
        bool shown = false;
        whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
            shown = true;
            body(setup);
            if (setup->isVisible())
                QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
        });
        main->action(QStringLiteral("mnuDBSetup"))->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(shown);
    }

    // A new record entered by keys: New's access key, the name typed into
    // its first field and Save's access key.
    static void enterByKeys(frmDBSetup* setup, const QString& name)
    {
        jDBEditor* editor = setup->jDBEditor1;
        KeyboardDriving::activate(setup);
        ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(editor->cmdAdd->text()));
        for (const QChar letter : name)
            QTest::keyClick(KeyboardDriving::keysGoTo(), letter.toLatin1());
        ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(editor->cmdSave->text()));
    }

    // Runs the statement on the file, on a connection of its own.
    bool execute(const QString& sql) const
    {
        bool done = false;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("write"));
            db.setDatabaseName(path);
            done = db.open() && QSqlQuery(db).exec(sql);
        }
        QSqlDatabase::removeDatabase(QStringLiteral("write"));
        return done;
    }
    // The first value the statement reads from the file, on a connection
    // of its own; invalid when it reads none.
    QVariant read(const QString& sql, const QVariantList& values = {}) const
    {
        QVariant value;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("read"));
            db.setDatabaseName(path);
            if (db.open()) {
                QSqlQuery q(db);
                q.prepare(sql);
                for (const QVariant& v : values)
                    q.addBindValue(v);
                if (q.exec() && q.next())
                    value = q.value(0);
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("read"));
        return value;
    }
    // The column of the stored person of that name; invalid without one.
    QVariant stored(const QString& name, const QString& column) const
    {
        return read(QStringLiteral("SELECT %1 FROM People WHERE Name = ?").arg(column), {name});
    }
    QString storedToken(const QString& name) const { return stored(name, QStringLiteral("Token")).toString(); }

    QTemporaryDir dir;
    QString path;
};

// The shown items of each menu, a separator as "-"; menus without a shown
// item are left out.
static QStringList shownMenus(frmDBSetup* setup)
{
    QStringList menus;
    for (QAction* menuAction : setup->mnuBar->actions()) {
        QMenu* menu = menuAction->menu();
        if (!menu)
            continue;
        Q_EMIT menu->aboutToShow();
        QStringList items;
        for (QAction* a : menu->actions())
            if (a->isVisible())
                items << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        if (!items.isEmpty())
            menus << items.join(u' ');
    }
    return menus;
}

// Separators follow the items they divide: whatever the window hides, no
// menu starts or ends with one or shows two together; while browsing they
// still divide the groups.
TEST_F(DatabaseSetupWindow, MenuSeparatorsShowOnlyBetweenShownItems)
{
    const auto document = newDesign();
    ASSERT_TRUE(document);
    const auto tidy = [](const QStringList& menus) {
        for (const QString& menu : menus) {
            SCOPED_TRACE(menu.toStdString());
            const QStringList items = menu.split(u' ');
            EXPECT_NE(items.first(), QStringLiteral("-"));
            EXPECT_NE(items.last(), QStringLiteral("-"));
            EXPECT_FALSE(menu.contains(QStringLiteral("- -")));
        }
    };
    inDatabaseSetup([&](frmDBSetup* setup) {
        ASSERT_FALSE(setup->jDBEditor1->isHidden());
        const QStringList menus = shownMenus(setup);
        tidy(menus);
        EXPECT_TRUE(menus.join(u'|').contains(QStringLiteral("mnuPrint - mnuClose"))) << menus.join(u'|').toStdString();
    });
    struct Case {
        const char* name;
        std::function<void(clsZDOSession*)> breakSource;
    };
    const Case cases[] = {
        {"a source that cannot be opened",
         [this](clsZDOSession* s) { s->getAddress()->setConnectionSettings(dir.filePath(QStringLiteral("gone/people.db"))); }},
        {"no data source", [](clsZDOSession* s) { s->getAddress()->setConnectionSettings(QString()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.breakSource(document->getZDOSession().get());
        document->getZDOSession()->synchronize(false);
        inDatabaseSetup([&](frmDBSetup* setup) {
            ASSERT_TRUE(setup->jDBEditor1->isHidden());
            ASSERT_TRUE(setup->jMessage1->isVisible());
            tidy(shownMenus(setup));
        });
        modMessageBox::recorder().clear();
    }
}

TEST_F(DatabaseSetupWindow, TheMenusMirrorTheEditorAndEscWaitsForAnEntry)
{
    ASSERT_TRUE(newDesign());
    inDatabaseSetup([&](frmDBSetup* setup) {
        jDBEditor* editor = setup->jDBEditor1;
        ASSERT_FALSE(editor->isHidden());
        struct Item {
            QAction* action;
            const char* caption;
            QKeySequence key;
        };
        const Item items[] = {
            {setup->mnuSingleRecordView, "&Single Record View", {}},
            {setup->mnuSpreadsheetView, "S&preadsheet View", {}},
            {setup->mnuFind, "&Find", QKeySequence(Qt::CTRL | Qt::Key_F)},
            {setup->mnuFindPrevious, "Find &Previous", QKeySequence(Qt::SHIFT | Qt::Key_F3)},
            {setup->mnuFindNext, "Find &Next", QKeySequence(Qt::Key_F3)},
            {setup->mnuSelectFilter, "Select Filt&er...", {}},
            {setup->mnuCaptureImage, "Capt&ure Image...", QKeySequence(Qt::CTRL | Qt::Key_I)},
            {setup->mnuCustomizeLayout, "Customize &Layout...", QKeySequence(Qt::CTRL | Qt::Key_L)},
        };
        for (const Item& i : items) {
            ASSERT_TRUE(i.action) << i.caption;
            SCOPED_TRACE(i.caption);
            EXPECT_EQ(i.action->text(), QString::fromUtf8(i.caption));
            EXPECT_EQ(i.action->shortcut(), i.key);
            EXPECT_TRUE(i.action->isVisible());
        }
        // The items the window draws a picture beside have one on this
        // desktop's icon theme, or the program's own.
        for (QAction* a : {setup->mnuDataSource, setup->mnuPrint, setup->mnuSingleRecordView, setup->mnuSpreadsheetView,
                           setup->mnuFirst, setup->mnuPrevious, setup->mnuNext, setup->mnuLast, setup->mnuSelectFilter})
            EXPECT_FALSE(a->icon().isNull()) << a->objectName().toStdString();
        // Two records browsed: find and filter are offered, and so is Capture Image.
        for (QAction* a : {setup->mnuFind, setup->mnuFindNext, setup->mnuFindPrevious, setup->mnuSelectFilter,
                           setup->mnuCaptureImage, setup->mnuCustomizeLayout})
            EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();

        // The single-record view counts records: at the first only forward.
        setup->mnuSingleRecordView->trigger();
        EXPECT_EQ(setup->mnuFirst->text(), "&First Record");
        EXPECT_FALSE(setup->mnuSingleRecordView->isEnabled());
        EXPECT_TRUE(setup->mnuSpreadsheetView->isEnabled());
        editor->moveToFirst();
        EXPECT_FALSE(setup->mnuFirst->isEnabled());
        EXPECT_FALSE(setup->mnuPrevious->isEnabled());
        EXPECT_TRUE(setup->mnuNext->isEnabled());
        EXPECT_TRUE(setup->mnuLast->isEnabled());
        setup->mnuLast->trigger();
        EXPECT_TRUE(setup->mnuFirst->isEnabled());
        EXPECT_TRUE(setup->mnuPrevious->isEnabled());
        EXPECT_FALSE(setup->mnuNext->isEnabled());
        EXPECT_FALSE(setup->mnuLast->isEnabled());
        // The spreadsheet view counts pages: both records on one page.
        setup->mnuSpreadsheetView->trigger();
        EXPECT_EQ(setup->mnuFirst->text(), "&First Page");
        for (QAction* a : {setup->mnuFirst, setup->mnuPrevious, setup->mnuNext, setup->mnuLast})
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();

        // Ctrl+F is the Find item's: the focus goes into the find box.
        setup->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(setup, kWaitForDefaultMs));
        setup->jDBEditor1->jRecordList1->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), setup->jDBEditor1->jRecordList1);
        QTest::keyClick(setup->jDBEditor1->jRecordList1, Qt::Key_F, Qt::ControlModifier);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), setup->jDBEditor1->jDBFind1->txtFindWhat);
        EXPECT_FALSE(setup->findDialog() && setup->findDialog()->isVisible());

        // The Find dialog: Find Previous searches backward from the last
        // record, and only once there is a text to find.
        QTest::mouseClick(setup->cmdFindDialog, Qt::LeftButton);
        frmZDOFind* find = setup->findDialog();
        ASSERT_TRUE(find && find->isVisible());
        EXPECT_EQ(find->cmdFindPrevious->text(), "Find &Previous");
        EXPECT_FALSE(find->cmdFindPrevious->isEnabled());
        editor->moveToLast();
        QTest::keyClicks(find->txtFindWhat, QStringLiteral("Ada"));
        ASSERT_TRUE(find->cmdFindPrevious->isEnabled());
        QTest::mouseClick(find->cmdFindPrevious, Qt::LeftButton);
        clsKeyedTable::Row found;
        ASSERT_TRUE(editor->table()->readRow(editor->currentKey(), found));
        EXPECT_TRUE(found.values.contains(QVariant(QStringLiteral("Ada"))));
        QTest::mouseClick(find->cmdClose, Qt::LeftButton);

        // Adding: Save and Cancel instead of the record items, and Esc
        // leaves the window open with the entry.
        setup->mnuNewRecord->trigger();
        ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);
        EXPECT_TRUE(setup->mnuSave->isVisible());
        EXPECT_TRUE(setup->mnuCancel->isVisible());
        EXPECT_FALSE(setup->mnuNewRecord->isVisible());
        EXPECT_FALSE(setup->mnuFind->isEnabled());
        QTest::keyClick(setup, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(setup->isVisible());
        EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);
        setup->mnuCancel->trigger();
        EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
        EXPECT_TRUE(setup->mnuNewRecord->isVisible());
        EXPECT_FALSE(setup->mnuSave->isVisible());
        // Browsing again, Esc closes the window.
        QTest::keyClick(setup, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_FALSE(setup->isVisible());
    });
}

// A user who never chose a view sees one record; the view the window
// closes in is kept in the user's options, and the next window opens in it.
TEST_F(DatabaseSetupWindow, TheRecordViewIsTheUsersLastChoice)
{
    const std::shared_ptr<clsDocument> document = newDesign();
    ASSERT_TRUE(document);
    const auto options = modApp::getPrdUser()->getOptionsDatabase();
    ASSERT_EQ(options->getRecordView(), 0);
    for (const auto& [opens, chosen] : {std::pair{0, 1}, std::pair{1, 0}}) {
        SCOPED_TRACE(opens);
        inDatabaseSetup([&, opens = opens, chosen = chosen](frmDBSetup* setup) {
            EXPECT_EQ(setup->jDBEditor1->getRecordViewMode(), opens);
            EXPECT_EQ(setup->jDBEditor1->jRecordList1->isVisible(), opens == 1);
            (chosen == 1 ? setup->mnuSpreadsheetView : setup->mnuSingleRecordView)->trigger();
        });
        EXPECT_EQ(options->getRecordView(), chosen);
    }
}

// In the spreadsheet view the actions take the ticked records: a click on
// a row's data ticks or clears its record as its check box does; with
// nothing ticked Print says so and prints nothing, and Edit and Delete
// wait for a ticked record instead of taking the highlighted row.
TEST_F(DatabaseSetupWindow, ClickedRowsAreTheRecordsTheActionsTake)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("third"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO People (Name, Token) VALUES ('Grace', 'guid-grace')")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("third"));
    const std::shared_ptr<clsDocument> document = newDesign();
    ASSERT_TRUE(document);
    headlessProgram::chooseRecordView(1);
    inDatabaseSetup([&](frmDBSetup* setup) {
        jDBEditor* editor = setup->jDBEditor1;
        QTableView* list = editor->jRecordList1;
        ASSERT_EQ(list->model()->rowCount(), 3);
        ASSERT_TRUE(editor->currentKey().isValid());
        EXPECT_FALSE(editor->cmdModify->isEnabled());
        EXPECT_FALSE(editor->cmdDelete->isEnabled());
        EXPECT_FALSE(setup->mnuModifyRecord->isEnabled());
        // Print with nothing ticked: the message, and no Print dialog.
        bool printShown = false;
        ASSERT_TRUE(editor->cmdPrint->isEnabled());
        modMessageBox::recorder().clear();
        QTest::mouseClick(editor->cmdPrint, Qt::LeftButton);
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_EQ(modMessageBox::recorder().last().title, QStringLiteral("No Database Records Selected For Printing"));
        // Edit and Delete from the menus take nothing either.
        setup->mnuModifyRecord->trigger();
        EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);

        const auto clickRow = [&](int row, Qt::KeyboardModifiers keys = {}) {
            const QRect cell = list->visualRect(list->model()->index(row, clsRecordPageModel::kFirstDataColumn));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, cell.center());
        };
        for (int row = 0; row < 3; ++row)
            clickRow(row);
        EXPECT_EQ(editor->getActionSelection().size(), 3);
        EXPECT_EQ(editor->currentKey(), editor->listModel()->keyAt(2));
        EXPECT_EQ(editor->jRecordSelector1->txtSelectedRecords->text(), QStringLiteral("1-3"));
        // A second click clears the record, a third ticks it again.
        clickRow(1);
        EXPECT_FALSE(editor->listModel()->isChecked(editor->listModel()->keyAt(1)));
        EXPECT_FALSE(editor->cmdModify->isEnabled() && editor->getActionSelection().size() == 3);
        clickRow(1);
        EXPECT_TRUE(editor->listModel()->isChecked(editor->listModel()->keyAt(1)));
        EXPECT_EQ(editor->getActionSelection().size(), 3);
        EXPECT_TRUE(editor->cmdModify->isEnabled());
        EXPECT_TRUE(editor->cmdDelete->isEnabled());

        // Print hands the three to the Print dialog.
        int toPrint = 0;
        whenModalShows([&](QWidget* print) {
            printShown = true;
            toPrint = document->getZDOSession()->getPrintSelection()->getNumberOfItems();
            if (auto* dialog = qobject_cast<QDialog*>(print))
                dialog->reject();
        });
        QTest::mouseClick(editor->cmdPrint, Qt::LeftButton);
        EXPECT_TRUE(printShown);
        EXPECT_EQ(toPrint, 3);
        // Edit takes the three together.
        QTest::mouseClick(editor->cmdModify, Qt::LeftButton);
        EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionUpdateSelected);
        QTest::mouseClick(editor->cmdCancel, Qt::LeftButton);
    });
}

// Opened on the spreadsheet view, or opened on the single record view,
// which it fits, and turned to the spreadsheet view, the window grows so
// that the list beside the record form shows rows (as many as the screen
// leaves room for) and not its headings alone.
TEST_F(DatabaseSetupWindow, TurningToTheSpreadsheetViewMakesRoomForTheListsRows)
{
    ASSERT_TRUE(newDesign());
    for (const int32_t opensOn : {0, 1}) {
        SCOPED_TRACE(opensOn);
        headlessProgram::chooseRecordView(opensOn);
        inDatabaseSetup([&](frmDBSetup* setup) {
            jDBEditor* editor = setup->jDBEditor1;
            ASSERT_EQ(editor->getRecordViewMode(), opensOn);
            if (opensOn == 0)
                setup->mnuSpreadsheetView->trigger();
            ASSERT_EQ(editor->getRecordViewMode(), 1);
            const QScreen* screen = setup->screen();
            ASSERT_TRUE(screen);
            const int room =
                screen->availableGeometry().height() - (setup->frameGeometry().height() - setup->height());
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return editor->listShortfall(5) == 0 || setup->height() >= room; },
                                kWaitForDefaultMs))
                << "lacks " << editor->listShortfall(5) << " with " << setup->height() << " of " << room;
        });
    }
}

// While a record is entered, the access key of Save saves it: no other
// control of the window (the Find button beside Sort) takes that key.
TEST_F(DatabaseSetupWindow, SavesAccessKeySavesTheRecordBeingEntered)
{
    ASSERT_TRUE(newDesign());
    inDatabaseSetup([&](frmDBSetup* setup) {
        jDBEditor* editor = setup->jDBEditor1;
        const int32_t before = editor->table()->rowCount();
        ASSERT_TRUE(editor->cmdAdd->isVisible());
        QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
        ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);
        ASSERT_TRUE(setup->cmdFindDialog->isVisible());
        setup->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(setup, kWaitForDefaultMs));
        QWidget* entry = QApplication::focusWidget();
        ASSERT_TRUE(entry);
        QTest::keyClicks(entry, QStringLiteral("Grace"));
        // The key presses the button at once, as a click does; a key two
        // controls share only moves the focus between them.
        QTest::keyClick(entry, Qt::Key_S, Qt::AltModifier);
        EXPECT_TRUE(
            QTest::qWaitFor([&] { return editor->getRecordAction() == jDBEditor::ActionView; }, kWaitForDefaultMs));
        EXPECT_EQ(editor->table()->rowCount(), before + 1);
    });
}

// New's access key and the new record's name typed straight after it, with
// no pause between the keys, in every language: every letter goes into the
// new record's first field, none to the control the focus was in, and Save's
// key stores the record under that name.
TEST_F(DatabaseSetupWindow, ANameTypedStraightAfterNewsKeyGoesWholeIntoTheNewRecordInEveryLanguage)
{
    ASSERT_TRUE(newDesign());
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const auto guard = KeyboardDriving::inLanguage(language);
        const QString name = QStringLiteral("Grace%1").arg(language);
        inDatabaseSetup([&](frmDBSetup* setup) {
            jDBEditor* editor = setup->jDBEditor1;
            KeyboardDriving::activate(setup);
            ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(editor->cmdAdd->text()));
            for (const QChar letter : name)
                QTest::keyClick(KeyboardDriving::keysGoTo(), letter.toLatin1());
            ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);
            QLineEdit* entry = editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("Name"));
            ASSERT_TRUE(entry);
            EXPECT_EQ(entry->text(), name);
            EXPECT_EQ(QApplication::focusWidget(), entry) << KeyboardDriving::focusName();
            ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(editor->cmdSave->text()));
            EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
        });
        EXPECT_TRUE(stored(name, QStringLiteral("ID")).isValid()) << name.toStdString() << " was not stored";
    }
}

// A record entered by keys with its Yes/No left blank is stored with No
// there, the table's column taking no empty value and naming no default
// (as other programs, and this one's earlier releases, made it), and no
// message comes.
TEST_F(DatabaseSetupWindow, ARecordWhoseYesNoIsLeftBlankIsStoredWithNo)
{
    ASSERT_TRUE(execute(QStringLiteral("DROP TABLE People")));
    ASSERT_TRUE(execute(
        QStringLiteral("CREATE TABLE People (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT, Active BOOLEAN NOT NULL)")));
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO People (Name, Active) VALUES ('Ada', 1)")));
    ASSERT_TRUE(newDesign());
    inDatabaseSetup([&](frmDBSetup* setup) {
        jDBEditor* editor = setup->jDBEditor1;
        ASSERT_NO_FATAL_FAILURE(enterByKeys(setup, QStringLiteral("Grace")));
        EXPECT_TRUE(modMessageBox::recorder().shown().empty())
            << modMessageBox::recorder().last().text.toStdString();
        // A refused record is cancelled, so the window closes by its button.
        if (editor->getRecordAction() != jDBEditor::ActionView)
            ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(editor->cmdCancel->text()));
    });
    const QVariant active = stored(QStringLiteral("Grace"), QStringLiteral("Active"));
    ASSERT_TRUE(active.isValid()) << "Grace was not stored";
    EXPECT_EQ(active.toInt(), 0);
}

// A card whose photo shows the record's Photo column, bound to a new empty
// table that has no such column: the record entered by keys is saved and
// the card's preview drawn for it with no message, the photo's tag never
// taken for the name of a file that is missing.
TEST_F(DatabaseSetupWindow, APhotoTagTheTableLacksIsNoMissingFileWhenARecordIsSaved)
{
    ASSERT_TRUE(execute(QStringLiteral("DROP TABLE People")));
    ASSERT_TRUE(execute(QStringLiteral("CREATE TABLE People (ID INTEGER PRIMARY KEY AUTOINCREMENT, Name TEXT)")));
    std::shared_ptr<clsDocument> document = newDesign();
    ASSERT_TRUE(document);
    {
        clsDBImage photo;
        photo.setDBText(QStringLiteral("<<Photo>>"));
        photo.reshape(125, 125, 1000, 1250);
        auto object = std::make_shared<clsObject>();
        object->setObjectData(infDesignObject::otDBImage, &photo);
        clsCollDesigns::ofDocument(*document)
            ->getCurrentDesign()
            ->getLayers(DesignSide::front)
            ->getLayerItem(1)
            ->getObjects()
            ->addObject(object);
    }
    inDatabaseSetup([&](frmDBSetup* setup) {
        jDBEditor* editor = setup->jDBEditor1;
        ASSERT_NO_FATAL_FAILURE(enterByKeys(setup, QStringLiteral("Grace")));
        WAIT_FOR_TRUE(editor->getRecordAction() == jDBEditor::ActionView);
        EXPECT_TRUE(modMessageBox::recorder().shown().empty())
            << modMessageBox::recorder().last().text.toStdString();
    });
    EXPECT_TRUE(stored(QStringLiteral("Grace"), QStringLiteral("ID")).isValid()) << "Grace was not stored";
}

// A Yes/No column, which SQLite keeps as a number (1, 0, an older file's
// -1), reads in the spreadsheet view in the words of the record form's list
// (True or False in English, Vrai or Faux in French), once the View menu's
// keys turned to it; an empty value stays empty.
TEST_F(DatabaseSetupWindow, TheSpreadsheetViewShowsAYesNoColumnAsTheRecordFormDoes)
{
    ASSERT_TRUE(execute(QStringLiteral("DROP TABLE People")));
    ASSERT_TRUE(execute(QStringLiteral("CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT, Active BOOLEAN)")));
    ASSERT_TRUE(execute(QStringLiteral(
        "INSERT INTO People VALUES (1, 'Ada', 1), (2, 'Alan', 0), (3, 'Grace', -1), (4, 'Edsger', NULL)")));
    ASSERT_TRUE(newDesign());
    for (const int32_t language : {0, 1}) {
        SCOPED_TRACE(language);
        const auto guard = KeyboardDriving::inLanguage(language);
        headlessProgram::chooseRecordView(0);
        inDatabaseSetup([&](frmDBSetup* setup) {
            jDBEditor* editor = setup->jDBEditor1;
            KeyboardDriving::activate(setup);
            const auto* form = editor->findChild<QComboBox*>(QStringLiteral("cboField_Active"));
            ASSERT_TRUE(form) << "the record form shows no list for the Yes/No column";
            ASSERT_EQ(form->count(), 3);
            const QString no = form->itemText(1);
            const QString yes = form->itemText(2);
            EXPECT_EQ(form->currentText(), yes);
            const auto* view = setup->findChild<QMenu*>(QStringLiteral("mnuView"));
            ASSERT_TRUE(view);
            const QKeySequence title = QKeySequence::mnemonic(view->menuAction()->text());
            const QKeySequence letter = QKeySequence::mnemonic(setup->mnuSpreadsheetView->text());
            ASSERT_FALSE(title.isEmpty());
            ASSERT_FALSE(letter.isEmpty());
            ASSERT_NO_FATAL_FAILURE(KeyboardDriving::menu(title[0].key(), letter[0].key()));
            WAIT_FOR_TRUE(editor->getRecordViewMode() == 1);
            clsRecordPageModel* model = editor->listModel();
            ASSERT_TRUE(model);
            WAIT_FOR_TRUE(model->rowCount() == 4);
            const int active = clsRecordPageModel::kFirstDataColumn + 2;
            ASSERT_EQ(model->headerData(active, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Active"));
            const struct {
                int position;
                QString shown;
            } rows[] = {{1, yes}, {2, no}, {3, yes}, {4, QString()}};
            for (const auto& row : rows)
                EXPECT_EQ(model->index(model->rowOfPosition(row.position), active).data().toString().toStdString(),
                          row.shown.toStdString())
                    << row.position;
        });
    }
}

// While a record is changed, the photo's place is as tall as the picture
// and its buttons: the columns after it follow it on the form, never pushed
// to the window's bottom by the room the form has to spare.
TEST_F(DatabaseSetupWindow, TheColumnsAfterAPhotoFollowItWhileARecordIsChanged)
{
    ASSERT_TRUE(execute(QStringLiteral("DROP TABLE People")));
    ASSERT_TRUE(execute(
        QStringLiteral("CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT, Photo BLOB, Active BOOLEAN, Notes TEXT)")));
    ASSERT_TRUE(execute(QStringLiteral("INSERT INTO People VALUES (1, 'Ada', NULL, 1, '')")));
    ASSERT_TRUE(newDesign());
    headlessProgram::chooseRecordView(0);
    inDatabaseSetup([&](frmDBSetup* setup) {
        jDBEditor* editor = setup->jDBEditor1;
        setup->resize(setup->width(), std::max(setup->height(), 700));
        KeyboardDriving::activate(setup);
        ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(editor->cmdModify->text()));
        WAIT_FOR_TRUE(editor->getRecordAction() == jDBEditor::ActionModify);
        jRecordItemHost* form = editor->jRecordData1->jrmRecordsControl;
        QWidget* photo = form->pictureEntry(QStringLiteral("Photo"));
        auto* active = form->findChild<QWidget*>(QStringLiteral("cboField_Active"));
        ASSERT_TRUE(photo && active);
        WAIT_FOR_TRUE(photo->isVisible() && active->isVisible());
        const int photoBottom = photo->mapTo(form, QPoint(0, photo->height())).y();
        const int activeTop = active->mapTo(form, QPoint(0, 0)).y();
        EXPECT_LE(photo->height(), photo->sizeHint().height());
        EXPECT_LT(activeTop - photoBottom, 3 * active->height())
            << "the photo ends at " << photoBottom << ", Active starts at " << activeTop << " of " << form->height();
        ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(editor->cmdCancel->text()));
    });
}

// A record entered in Database Setup by keys alone, in French and in Hindi:
// New's key, a field typed into and Save's key with the required name left
// empty. The refusal names the field in the user's language under the
// program's name with its one button, OK, in that language; Enter closes it
// and the entry stays with what was typed, and Cancel's key then ends it
// with nothing stored.
TEST_F(DatabaseSetupWindow, ARecordMissingARequiredFieldIsRefusedAndCancelledByKeysInFrenchAndHindi)
{
    // A statement that reads nothing runs all the same.
    read(QStringLiteral("ALTER TABLE People ADD COLUMN Desk TEXT"));
    ASSERT_EQ(read(QStringLiteral("SELECT COUNT(Desk) FROM People")).toString(), QStringLiteral("0"));
    const auto document = newDesign();
    ASSERT_TRUE(document);
    auto* recordView = dynamic_cast<clsZDORecordView*>(document->getZDOSession()->getRecordView());
    ASSERT_TRUE(recordView);
    const auto name = recordView->getColumnAttributes(QStringLiteral("Name"));
    ASSERT_TRUE(name);
    name->setIsRequired(true);
    modMessageBox::setService(std::make_shared<clsQtMessageBox>());
    struct Case {
        int32_t language;
        const char* refusal;
        const char* ok;
    };
    const Case cases[] = {
        {1, "Les champs obligatoires suivants sont vides :\n\nName", "OK"},
        {4, "निम्नलिखित आवश्यक फ़ील्ड अनुपस्थित हैं:\n\nName", "ठीक है"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const auto guard = KeyboardDriving::inLanguage(c.language);
        inDatabaseSetup([&](frmDBSetup* setup) {
            jDBEditor* editor = setup->jDBEditor1;
            const int32_t before = editor->table()->rowCount();
            KeyboardDriving::activate(setup);
            ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(editor->cmdAdd->text()));
            ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);
            QLineEdit* desk = editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("Desk"));
            ASSERT_TRUE(desk);
            ASSERT_NO_FATAL_FAILURE(KeyboardDriving::tabTo(desk));
            QTest::keyClicks(desk, QStringLiteral("Lobby"));
            bool refused = false;
            whenDialogShows<QMessageBox>([&](QMessageBox* box) {
                refused = true;
                EXPECT_EQ(box->text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")), QString::fromUtf8(c.refusal));
                EXPECT_EQ(box->windowTitle(), QStringLiteral("Tessary"));
                ASSERT_EQ(box->buttons().size(), 1);
                QAbstractButton* ok = box->button(QMessageBox::Ok);
                ASSERT_TRUE(ok);
                EXPECT_EQ(ok->text(), QString::fromUtf8(c.ok));
                KeyboardDriving::activate(box);
                KeyboardDriving::key(Qt::Key_Return);
                if (!QTest::qWaitFor([box] { return !box->isVisible(); }, kWaitForDefaultMs)) {
                    ADD_FAILURE() << "Enter left the refusal open";
                    box->done(QMessageBox::Ok);
                }
            });
            ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(editor->cmdSave->text()));
            EXPECT_TRUE(refused);
            EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);
            EXPECT_EQ(desk->text(), QStringLiteral("Lobby"));
            KeyboardDriving::activate(setup);
            ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(editor->cmdCancel->text()));
            EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
            EXPECT_EQ(editor->table()->rowCount(), before);
        });
    }
    EXPECT_EQ(read(QStringLiteral("SELECT COUNT(Desk) FROM People")).toString(), QStringLiteral("0"));
}

// With every record command shown (New, Edit, Delete, Print beside Find,
// Sort, Tab Order and Customize Layout) and Watch List Settings beside
// Database Source, as over the desk's watch list, no two controls or menus
// of Database Setup share an access key in any language; outside Hindi
// Find's key is a letter of its word, and it opens Find. While a record is
// entered, the photo's buttons and Save and Cancel beside the greyed
// commands have keys of their own too, the French ones letters of their
// words. A key stands bracketed after its caption only where no letter of
// the caption's words is free in both states (nor, for the photo's menu,
// among its items).
TEST_F(DatabaseSetupWindow, EveryCommandBesideTheRecordsHasAKeyOfItsOwnInEveryLanguage)
{
    read(QStringLiteral("ALTER TABLE People ADD COLUMN Photo BLOB"));
    ASSERT_TRUE(newDesign());
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const auto guard = KeyboardDriving::inLanguage(language);
        BracketedAccessKeys bracketed;
        inDatabaseSetup([&](frmDBSetup* setup) {
            jDBEditor* editor = setup->jDBEditor1;
            for (QPushButton* b : {editor->cmdAdd, editor->cmdModify, editor->cmdDelete, editor->cmdPrint,
                                   setup->cmdWatchListSettings})
                b->show();
            const QStringList shared = KeyboardDriving::sharedAccessKeys(setup);
            EXPECT_TRUE(shared.isEmpty()) << shared.join(QLatin1Char('\n')).toStdString();
            bracketed.look(setup);
            const QString find = setup->cmdFindDialog->text();
            if (language != 4)
                EXPECT_FALSE(find.contains(QStringLiteral("(&"))) << find.toStdString();
            KeyboardDriving::activate(setup);
            ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(find));
            EXPECT_TRUE(QTest::qWaitFor([&] {
                auto* dialog = setup->findChild<frmZDOFind*>();
                return dialog && dialog->isVisible();
            }, kWaitForDefaultMs)) << "Find's key opens no Find";
            if (auto* dialog = setup->findChild<frmZDOFind*>())
                dialog->close();

            QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
            ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);
            jPictureEntry* photo = editor->jRecordData1->jrmRecordsControl->pictureEntry(QStringLiteral("Photo"));
            ASSERT_TRUE(photo);
            ASSERT_TRUE(photo->cmdBrowse->isVisibleTo(setup));
            const QStringList entering = KeyboardDriving::sharedAccessKeys(setup);
            EXPECT_TRUE(entering.isEmpty()) << "entering: " << entering.join(QLatin1Char('\n')).toStdString();
            bracketed.look(setup);
            jRecordModify* form = editor->jRecordData1->jrmRecordsControl;
            const std::unique_ptr<QMenu> menu = form->pictureMenu(form->item(QStringLiteral("Photo")));
            ASSERT_TRUE(menu);
            BracketedAccessKeys menuKeys;
            menuKeys.look(*menu);
            EXPECT_TRUE(menuKeys.found().isEmpty()) << menuKeys.found().join(QLatin1Char('\n')).toStdString();
            if (language == 1)
                for (const QPushButton* b : {photo->cmdBrowse, photo->cmdCapture, photo->cmdEdit, photo->cmdClear})
                    EXPECT_FALSE(b->text().contains(QStringLiteral("(&"))) << b->text().toStdString();
            editor->executeCancel();
        });
        EXPECT_TRUE(bracketed.found().isEmpty()) << bracketed.found().join(QLatin1Char('\n')).toStdString();
    }
}

// A read-only cardholder export of hundreds of lines leaves the record
// buttons off the toolbar row, so the window opens no wider than the row's
// other controls need: the record form's position ("1 of 300", "300 de
// 300") still shows whole in its box, in every language.
TEST_F(DatabaseSetupWindow, TheRecordPositionShowsWholeForAnExportOfHundredsOfCardholders)
{
    const QString csv = dir.filePath(QStringLiteral("cardholders.csv"));
    {
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("ID,First Name,Last Name\r\n");
        for (int i = 1; i <= 300; ++i)
            file.write(QStringLiteral("%1,Zo\u00eb,M\u00fcller %1\r\n").arg(i).toUtf8());
    }
    main->show();
    clickNew();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    clsZDOSession* session = w->getDocumentData()->getZDOSession().get();
    session->getAddress()->setDBType(3);
    session->getAddress()->setConnectionSettings(csv);
    session->getCommand()->setLinkedTable(QStringLiteral("cardholders.csv"));
    ASSERT_TRUE(session->synchronize(true)) << session->peekErrorMessage().toStdString();
    headlessProgram::chooseRecordView(0);
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const auto guard = KeyboardDriving::inLanguage(language);
        inDatabaseSetup([&](frmDBSetup* setup) {
            jDBNavigator* navigator = setup->jDBEditor1->jDBNavigator1;
            ASSERT_TRUE(QTest::qWaitForWindowExposed(setup));
            for (const bool last : {false, true}) {
                if (last)
                    navigator->moveToLast();
                QApplication::processEvents();
                QLineEdit* box = navigator->txtCurrent;
                ASSERT_EQ(navigator->totalItems(), 300);
                QStyleOptionFrame frame;
                frame.initFrom(box);
                frame.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box);
                const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box).width()
                                 - box->textMargins().left() - box->textMargins().right() - 4;
                EXPECT_GE(room, box->fontMetrics().horizontalAdvance(box->text())) << box->text().toStdString();
            }
        });
    }
}

// The records-per-page box under the list names its six choices in the
// user's language, the number before the word for a page, and each entry
// still carries its number.
TEST_F(DatabaseSetupWindow, TheRecordsPerPageChoicesReadInTheUsersLanguage)
{
    ASSERT_TRUE(newDesign());
    headlessProgram::chooseRecordView(1);
    const struct {
        int32_t language;
        const char* page;
    } cases[] = {{0, "Page"}, {1, "page"}, {2, "página"}, {3, "pagina"}, {4, "पृष्ठ"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const auto guard = KeyboardDriving::inLanguage(c.language);
        inDatabaseSetup([&](frmDBSetup* setup) {
            const QComboBox* box = setup->jDBEditor1->jRecordSelector1->cboRecordsPerPage;
            ASSERT_TRUE(box->isVisible());
            QStringList shown;
            QList<int> numbers;
            for (int i = 0; i < box->count(); ++i) {
                shown << box->itemText(i);
                numbers << box->itemData(i).toInt();
            }
            QStringList expected;
            for (const int n : {25, 50, 100, 250, 500, 1000})
                expected << QStringLiteral("%1 / %2").arg(n).arg(QString::fromUtf8(c.page));
            EXPECT_EQ(shown, expected);
            EXPECT_EQ(numbers, (QList<int>{25, 50, 100, 250, 500, 1000}));
            EXPECT_EQ(box->currentData().toInt(), 100);
        });
    }
}

// A list of 523 records opens with page 1 from record 100 down to record
// 1; the numbers typed into the box name records, not rows, and Print
// takes those records.
TEST_F(DatabaseSetupWindow, TheListOpensFromThePagesLastRecordAndTypedNumbersPrintThoseRecords)
{
    ASSERT_TRUE(execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE i < 523) "
                                       "INSERT INTO People (Name, Token) SELECT 'Person ' || i, 'guid-' || i FROM n")));
    const std::shared_ptr<clsDocument> document = newDesign();
    ASSERT_TRUE(document);
    headlessProgram::chooseRecordView(1);
    inDatabaseSetup([&](frmDBSetup* setup) {
        jDBEditor* editor = setup->jDBEditor1;
        QTableView* list = editor->jRecordList1;
        clsRecordPageModel* model = editor->listModel();
        ASSERT_EQ(model->rowCount(), 100);
        for (const int row : {0, 1, 98, 99})
            EXPECT_EQ(model->index(row, clsRecordPageModel::kNumberColumn).data().toInt(), 100 - row) << row;
        EXPECT_EQ(model->keyAt(0).toLongLong(), 100);
        EXPECT_EQ(list->rowAt(0), 0);
        EXPECT_EQ(editor->jRecordSelector1->lblPageRange->text(), QStringLiteral("1-100 of 523"));

        QLineEdit* typed = editor->jRecordSelector1->txtSelectedRecords;
        typed->setFocus();
        QTest::keyClicks(typed, QStringLiteral("2,5-9"));
        QTest::keyClick(typed, Qt::Key_Return);
        EXPECT_EQ(model->selectedKeys(), (QList<QVariant>{2LL, 5LL, 6LL, 7LL, 8LL, 9LL}));
        EXPECT_EQ(editor->getActionSelection().size(), 6);
        for (const int number : {2, 5, 9}) {
            const int row = model->rowOfPosition(number);
            EXPECT_EQ(row, 100 - number);
            EXPECT_EQ(model->index(row, clsRecordPageModel::kCheckColumn).data(Qt::CheckStateRole).toInt(), Qt::Checked);
        }
        EXPECT_NE(model->index(model->rowOfPosition(3), clsRecordPageModel::kCheckColumn).data(Qt::CheckStateRole).toInt(),
                  Qt::Checked);

        // Print hands those six records to the Print dialog.
        bool printShown = false;
        QString toPrint;
        whenModalShows([&](QWidget* print) {
            printShown = true;
            toPrint = document->getZDOSession()->getPrintSelection()->getRangeList();
            if (auto* dialog = qobject_cast<QDialog*>(print))
                dialog->reject();
        });
        QTest::mouseClick(editor->cmdPrint, Qt::LeftButton);
        EXPECT_TRUE(printShown);
        EXPECT_EQ(toPrint, QStringLiteral("2,5-9"));
    });
}

// The Print dialog names the ticked records by the places the list shows
// them at, after a click on a heading sorted the list otherwise than the
// design (which still prints them in its own order).
TEST_F(DatabaseSetupWindow, PrintNamesTheTickedRecordsAsTheSortedListNumbersThem)
{
    // Records 3..20 are named N20..N03: sorted by name, record k stands at 23 - k.
    ASSERT_TRUE(execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 3 UNION ALL SELECT i + 1 FROM n WHERE i < 20) "
                                       "INSERT INTO People (Name, Token) SELECT printf('N%02d', 23 - i), 'guid-' || i FROM n")));
    const std::shared_ptr<clsDocument> document = newDesign();
    ASSERT_TRUE(document);
    designNameCard(*document);
    headlessProgram::chooseRecordView(1);
    inDatabaseSetup([&](frmDBSetup* setup) {
        jDBEditor* editor = setup->jDBEditor1;
        QTableView* list = editor->jRecordList1;
        clsRecordPageModel* model = editor->listModel();
        ASSERT_EQ(model->rowCount(), 20);
        for (const int place : {3, 6}) {
            const QRect cell =
                list->visualRect(list->model()->index(model->rowOfPosition(place), clsRecordPageModel::kFirstDataColumn));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        }
        QLineEdit* ticks = editor->jRecordSelector1->txtSelectedRecords;
        ASSERT_EQ(ticks->text(), QStringLiteral("3,6"));

        QHeaderView* header = list->horizontalHeader();
        const int name = model->columnOfName(QStringLiteral("Name"));
        ASSERT_GE(name, 0);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(header->sectionViewportPosition(name) + header->sectionSize(name) / 2, header->height() / 2));
        ASSERT_EQ(ticks->text(), QStringLiteral("17,20"));

        QString summary;
        QString toPrint;
        whenModalShows([&](QWidget* print) {
            if (auto* box = print->findChild<QLineEdit*>(QStringLiteral("txtSelectedRecords")))
                summary = box->text();
            toPrint = document->getZDOSession()->getPrintSelection()->getRangeList();
            if (auto* dialog = qobject_cast<QDialog*>(print))
                dialog->reject();
        });
        QTest::mouseClick(editor->cmdPrint, Qt::LeftButton);
        EXPECT_EQ(summary, QStringLiteral("17,20 of 20"));
        // The job still takes the records in the design's order.
        EXPECT_EQ(toPrint, QStringLiteral("3,6"));
    });
}

// Without records to show, Select Filter stays only while a filter is on
// (it can be switched off there); the find items go.
TEST_F(DatabaseSetupWindow, WithoutRecordsSelectFilterStaysOnlyWhileAFilterIsOn)
{
    struct Case {
        const char* name;
        // The stored filter choice: 0 none, 3 no rows at all.
        int32_t filterChoice;
        bool emptyTable;
        bool selectFilter;
        bool find;
    };
    const Case cases[] = {
        {"records, no filter", 0, false, true, true},
        {"a filter that keeps nothing", 3, false, true, false},
        {"an empty table, no filter", 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.emptyTable) {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("empty"));
                db.setDatabaseName(path);
                ASSERT_TRUE(db.open());
                ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("DELETE FROM People")));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("empty"));
        }
        const auto document = newDesign();
        ASSERT_TRUE(document);
        document->getZDOSession()->getCommand()->getSelectStatement()->getSelectFilterChoice()->setFilterChoice(
            c.filterChoice);
        inDatabaseSetup([&](frmDBSetup* setup) {
            ASSERT_FALSE(setup->jDBEditor1->isHidden());
            EXPECT_EQ(setup->jDBEditor1->listModel()->rowCount() > 0, !c.emptyTable && c.filterChoice == 0);
            EXPECT_EQ(setup->mnuSelectFilter->isEnabled(), c.selectFilter);
            for (QAction* a : {setup->mnuFind, setup->mnuFindNext, setup->mnuFindPrevious})
                EXPECT_EQ(a->isEnabled(), c.find) << a->objectName().toStdString();
        });
    }
}

// The record form never offers what it shows in place of a value for a
// save: the number the database gives, a value of a type it cannot show,
// a field the record was read without.
TEST_F(DatabaseSetupWindow, TheRecordFormSaysWhatItCannotShowAndNeverSavesIt)
{
    const auto document = newDesign();
    ASSERT_TRUE(document);
    // Required, yet nobody can enter it: a new record is saved without it.
    auto* recordView = dynamic_cast<clsZDORecordView*>(document->getZDOSession()->getRecordView());
    ASSERT_TRUE(recordView);
    const auto tokenAttributes = recordView->getColumnAttributes(QStringLiteral("Token"));
    ASSERT_TRUE(tokenAttributes);
    tokenAttributes->setIsRequired(true);
    inDatabaseSetup([&](frmDBSetup* setup) {
        jDBEditor* editor = setup->jDBEditor1;
        setup->mnuSingleRecordView->trigger();
        editor->moveToFirst();
        jRecordItemHost* view = editor->jRecordData1->jrvRecordsControl;
        jRecordItem* token = view->item(QStringLiteral("Token"));
        ASSERT_TRUE(token);
        EXPECT_EQ(token->getPlaceholder(), "Unsupported Data");
        EXPECT_TRUE(token->getText().isEmpty());
        EXPECT_TRUE(token->isColumnReadOnly());
        EXPECT_EQ(view->item(QStringLiteral("Name"))->getText(), "Ada");
        EXPECT_TRUE(view->item(QStringLiteral("Name"))->getPlaceholder().isEmpty());

        // Changing the name leaves the unshown value as it was stored.
        setup->mnuModifyRecord->trigger();
        ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionModify);
        jRecordModify* form = editor->jRecordData1->jrmRecordsControl;
        EXPECT_EQ(form->item(QStringLiteral("Token"))->getPlaceholder(), "Unsupported Data");
        EXPECT_FALSE(form->item(QStringLiteral("Token"))->setText(QStringLiteral("typed")));
        QLineEdit* name = form->entry(QStringLiteral("Name"));
        ASSERT_TRUE(name);
        name->selectAll();
        QTest::keyClicks(name, QStringLiteral("Ada Lovelace"));
        setup->mnuSave->trigger();
        ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
        EXPECT_EQ(storedToken(QStringLiteral("Ada Lovelace")), "guid-ada");

        // A new record: the key reads "(AutoNumber)" and the save numbers it.
        setup->mnuNewRecord->trigger();
        ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);
        jRecordItem* id = form->item(QStringLiteral("ID"));
        ASSERT_TRUE(id);
        EXPECT_EQ(id->getPlaceholder(), "(AutoNumber)");
        // No value of the unshown type can be entered either.
        EXPECT_EQ(form->item(QStringLiteral("Token"))->getPlaceholder(), "Unsupported Data Type");
        EXPECT_TRUE(id->getText().isEmpty());
        EXPECT_FALSE(id->value().isValid());
        EXPECT_TRUE(form->item(QStringLiteral("Name"))->getPlaceholder().isEmpty());
        QTest::keyClicks(form->entry(QStringLiteral("Name")), QStringLiteral("Grace"));
        setup->mnuSave->trigger();
        ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
        // Shown again after the save: a value, no placeholder.
        EXPECT_EQ(view->item(QStringLiteral("Name"))->getText(), "Grace");
        EXPECT_EQ(view->item(QStringLiteral("ID"))->getText(), "3");
        EXPECT_TRUE(view->item(QStringLiteral("ID"))->getPlaceholder().isEmpty());

        // A record read without the Name field: its item says "Error",
        // the others show their values.
        clsKeyedTable::Row row;
        ASSERT_TRUE(editor->table()->readRow(editor->currentKey(), row));
        const QStringList columns = editor->table()->columns();
        const auto at = columns.indexOf(QStringLiteral("Name"));
        ASSERT_GE(at, 0);
        row.values.removeAt(at);
        QStringList without = columns;
        without.removeAt(at);
        view->showRow(&row, without);
        EXPECT_EQ(view->item(QStringLiteral("Name"))->getPlaceholder(), "Error");
        EXPECT_TRUE(view->item(QStringLiteral("Name"))->getText().isEmpty());
        EXPECT_EQ(view->item(QStringLiteral("ID"))->getText(), "3");
        // No record to show (an empty list): cleared, the key numbered later.
        view->showRow(nullptr, columns);
        EXPECT_EQ(view->item(QStringLiteral("ID"))->getPlaceholder(), "(AutoNumber)");
        EXPECT_TRUE(view->item(QStringLiteral("Name"))->getText().isEmpty());
        EXPECT_TRUE(view->item(QStringLiteral("Name"))->getPlaceholder().isEmpty());
    });
}

// A user who may design but not set up data sources browses the records;
// Database Source, Table Setup, Custom Joins and Linked Table each refuse
// with the reason, open nothing, and leave the session as it was.
TEST_F(DatabaseSetupWindow, AUserWithoutTheSetUpRightBrowsesButChangesNoSource)
{
    const auto document = newDesign();
    ASSERT_TRUE(document);
    ASSERT_TRUE(logInDesignerOnly(QStringLiteral("designers")));
    headlessProgram::chooseRecordView(1);
    bool foreign = false;
    QString before;
    inDatabaseSetup([&](frmDBSetup* setup) {
        before = document->getZDOSession()->writeObject();
        ASSERT_FALSE(setup->jDBEditor1->isHidden());
        EXPECT_EQ(setup->jDBEditor1->listModel()->rowCount(), 2);
        EXPECT_FALSE(setup->jMessage1->isVisible());
        for (QAction* a : {setup->mnuDataSource, setup->mnuTableSetup, setup->mnuCustomJoins, setup->mnuLinkedTable})
            EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        EXPECT_FALSE(setup->cmdDataSource->isEnabled());
        // Browsing is open to the user.
        EXPECT_TRUE(setup->mnuSingleRecordView->isEnabled());
        EXPECT_TRUE(setup->mnuFind->isEnabled());
        // A dialog that opened after all is closed, so the test ends.
        QTimer guard;
        QObject::connect(&guard, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal && modal != setup && qobject_cast<QDialog*>(modal)) {
                foreign = true;
                qobject_cast<QDialog*>(modal)->reject();
            }
        });
        guard.start(5);
        const std::function<void()> commands[] = {
            [&] { setup->cmdDataSource_Click(); },
            [&] { setup->mnuTableSetup_Click(); },
            [&] { setup->mnuCustomJoins_Click(); },
            [&] { setup->mnuLinkedTable_Click(); },
        };
        for (const auto& command : commands) {
            modMessageBox::recorder().clear();
            command();
            QApplication::processEvents();
            ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
            EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("permission")));
        }
        guard.stop();
        EXPECT_FALSE(setup->isSourceChanged());
        EXPECT_EQ(document->getZDOSession()->writeObject(), before);
    });
    EXPECT_FALSE(foreign);
    modApp::setAdminAccUser(nullptr);
}

// Tools > Capture Image takes a picture from SANE's test scanner and offers
// it to the image editor with the crop box on, as after every new picture:
// on a fresh workstation the box is 1 by 1 inch at the top left, kept
// inside the picture; the box of the last Ok is the next picture's. What
// Ok keeps is saved to the file named.
TEST_F(DatabaseSetupWindow, CaptureImageCropsAsTheLastOkDidAndSavesToTheFileNamed)
{
    modCaptureImage::initializeAcquisitionDevices();
    QString device;
    for (const QString& name : modCaptureImage::getAcquisitionDevices())
        if (name.contains(QLatin1String("(test:0)")))
            device = name;
    if (device.isEmpty())
        GTEST_SKIP() << "SANE's test backend is not installed";
    ASSERT_TRUE(newDesign());
    struct Capture {
        const char* file;
        // The box the editor opens on: the default or the whole picture.
        bool wholePicture;
    };
    const Capture captures[] = {{"first.png", false}, {"second.png", true}};
    for (const Capture& c : captures) {
        SCOPED_TRACE(c.file);
        const QString target = dir.filePath(QString::fromLatin1(c.file));
        QSize finalPixels;
        bool edited = false;
        inDatabaseSetup([&](frmDBSetup* setup) {
            whenDialogShows<frmCaptureImage>([&](frmCaptureImage* capture) {
                whenDialogShows<frmImageEditor>([&](frmImageEditor* editor) {
                    edited = true;
                    EXPECT_TRUE(editor->chkCropImage->isChecked());
                    const clsBoundingBox picture = editor->picOriginalPreview->pictureBounds();
                    const clsBoundingBox& crop = editor->picOriginalPreview->cropBounds();
                    EXPECT_EQ(crop.getX(), 0);
                    EXPECT_EQ(crop.getY(), 0);
                    EXPECT_EQ(crop.getWidth(), c.wholePicture ? picture.getWidth() : std::min(1000, picture.getWidth()));
                    EXPECT_EQ(crop.getHeight(),
                              c.wholePicture ? picture.getHeight() : std::min(1000, picture.getHeight()));
                    // The user drags the box over the whole picture.
                    emit editor->picOriginalPreview->cropDragged(picture);
                    whenDialogShows<frmCommonDialog>([&](frmCommonDialog* files) {
                        files->setDirectory(dir.path());
                        QApplication::processEvents();
                        // The file's type is the filter chosen, as in the dialog's type box.
                        for (const QString& filter : files->nameFilters())
                            if (filter.contains(QLatin1String("*.png")))
                                files->selectNameFilter(filter);
                        files->fileNameBox()->setText(QFileInfo(target).fileName());
                        QMetaObject::invokeMethod(files, "accept");
                    });
                    QTest::mouseClick(editor->cmdOK, Qt::LeftButton);
                    if (const PicturePtr final = editor->getFinalImage())
                        finalPixels = final->image().size();
                });
                const int at = capture->cboDeviceList->findText(device);
                ASSERT_GE(at, 0);
                capture->cboDeviceList->setCurrentIndex(at);
                QTest::mouseClick(capture->cmdCapture, Qt::LeftButton);
            });
            setup->mnuCaptureImage->trigger();
            QApplication::processEvents();
        });
        EXPECT_TRUE(edited);
        QImageReader saved(target);
        ASSERT_TRUE(saved.canRead()) << target.toStdString();
        EXPECT_EQ(saved.size(), finalPixels);
    }
}

// Select Filter reached by the menu keys in French and in Hindi: the
// conditions a text column and a date column offer in the grid read in the
// user's language, the one chosen filters the records, and the filter
// shown again names its condition in the same words.
TEST_F(DatabaseSetupWindow, SelectFiltersConditionsReadInTheUsersLanguage)
{
    ASSERT_TRUE(execute(QStringLiteral("ALTER TABLE People ADD COLUMN Since DATE")));
    ASSERT_TRUE(newDesign());
    struct Case {
        int32_t language;
        QStringList text;
        QStringList date;
    };
    const Case cases[] = {
        {1,
         {QString(), "Commence par", "Ne commence pas par", "Contient", "Ne contient pas", "Correspond à",
          "Ne correspond pas à", "Se termine par", "Ne se termine pas par"},
         {QString(), "Avant", "À la date", "Après", "Pas avant", "Pas à la date", "Pas après"}},
        {4,
         {QString(), "से शुरू होता है", "से शुरू नहीं होता", "शामिल है", "शामिल नहीं है", "मेल खाता है", "मेल नहीं खाता",
          "पर समाप्त होता है", "पर समाप्त नहीं होता"},
         {QString(), "से पहले", "इस दिन", "के बाद", "से पहले नहीं", "इस दिन नहीं", "के बाद नहीं"}},
    };
    const auto listed = [](QWidget* editor) {
        QStringList texts;
        if (auto* list = qobject_cast<QComboBox*>(editor))
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        return texts.join(QStringLiteral(" | ")).toStdString();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        const auto guard = KeyboardDriving::inLanguage(c.language);
        inDatabaseSetup([&](frmDBSetup* setup) {
            jDBEditor* editor = setup->jDBEditor1;
            QMenu* records = nullptr;
            for (QAction* title : setup->mnuBar->actions())
                if (title->menu() && title->menu()->actions().contains(setup->mnuSelectFilter))
                    records = title->menu();
            ASSERT_TRUE(records);
            const QKeySequence title = QKeySequence::mnemonic(records->menuAction()->text());
            const QKeySequence item = QKeySequence::mnemonic(setup->mnuSelectFilter->text());
            ASSERT_FALSE(title.isEmpty() || item.isEmpty());
            for (const bool again : {false, true}) {
                bool shown = false;
                whenDialogShows<frmZDOSelectFilterChoice>([&](frmZDOSelectFilterChoice* d) {
                    shown = true;
                    KeyboardDriving::activate(d);
                    jCriteriaGrid* grid = d->dOZFilter1->msgFilterCriteria;
                    if (again) {
                        EXPECT_EQ(grid->cellText(0, 2).toStdString(), c.text[1].toStdString());
                        d->reject();
                        return;
                    }
                    ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(d->optFilterObject->text()));
                    if (!d->dOZFilter1->chkApplyMatchCondition->isChecked())
                        ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(d->dOZFilter1->chkApplyMatchCondition->text()));
                    criteriaGridDriver::choose(grid, 0, 1, QStringLiteral("Since"));
                    EXPECT_EQ(listed(criteriaGridDriver::openCell(grid, 0, 2)), c.date.join(QStringLiteral(" | ")).toStdString());
                    QTest::keyClick(KeyboardDriving::keysGoTo(), Qt::Key_Escape);
                    QApplication::processEvents();
                    criteriaGridDriver::choose(grid, 0, 1, QStringLiteral("Name"));
                    EXPECT_EQ(listed(criteriaGridDriver::openCell(grid, 0, 2)), c.text.join(QStringLiteral(" | ")).toStdString());
                    QTest::keyClick(KeyboardDriving::keysGoTo(), Qt::Key_Escape);
                    QApplication::processEvents();
                    criteriaGridDriver::choose(grid, 0, 2, c.text[1]);
                    criteriaGridDriver::choose(grid, 0, 3, QStringLiteral("Ala"));
                    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
                    if (d->isVisible())
                        d->reject();
                });
                KeyboardDriving::activate(setup);
                ASSERT_NO_FATAL_FAILURE(KeyboardDriving::menu(title[0].key(), item[0].key()));
                QApplication::processEvents();
                ASSERT_TRUE(shown);
                if (!again) {
                    WAIT_FOR_TRUE(editor->table()->rowCount() == 1);
                }
            }
            EXPECT_TRUE(modMessageBox::recorder().shown().empty()) << modMessageBox::recorder().last().text.toStdString();
        });
    }
}

// A filter entered in Select Filter by keys alone: Enter in a cell's editor
// keeps its choice and goes on to the next cell's editor (it closed the
// editor and stayed on its cell, so a second Enter opened the same cell
// again), from the last cell out of the grid, where Enter is OK; shown
// again, the dialog's keys start on the option chosen.
TEST_F(DatabaseSetupWindow, EnterGoesFromCellToCellInTheFilterGridThenIsOk)
{
    ASSERT_TRUE(newDesign());
    inDatabaseSetup([&](frmDBSetup* setup) {
        jDBEditor* editor = setup->jDBEditor1;
        WAIT_FOR_TRUE(editor->table()->rowCount() == 2);
        bool done = false;
        KeyboardDriving::byKeys<frmZDOSelectFilterChoice>(done, [&](frmZDOSelectFilterChoice* d) {
            jCriteriaGrid* grid = d->dOZFilter1->msgFilterCriteria;
            ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(d->optFilterObject->text()));
            if (!d->dOZFilter1->chkApplyMatchCondition->isChecked())
                ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(d->dOZFilter1->chkApplyMatchCondition->text()));
            const auto inGrid = [grid] {
                QWidget* f = QApplication::focusWidget();
                return f && (f == grid || grid->isAncestorOf(f));
            };
            for (int i = 0; i < 20 && !inGrid(); ++i)
                KeyboardDriving::key(Qt::Key_Tab);
            ASSERT_TRUE(inGrid()) << KeyboardDriving::focusName();
            if (!criteriaGridDriver::openEditor(grid))
                KeyboardDriving::key(Qt::Key_Return);
            ASSERT_EQ(grid->currentColumn(), 0);
            // The editor with the focus: the next cell's, after each Enter.
            const auto editing = [&](int column) -> QWidget* {
                QWidget* open = criteriaGridDriver::openEditor(grid);
                EXPECT_EQ(grid->currentColumn(), column);
                EXPECT_TRUE(open && open == QApplication::focusWidget())
                    << column << ": focus on " << KeyboardDriving::focusName();
                return open;
            };
            const auto pick = [&](int column, const QString& text) {
                auto* list = qobject_cast<QComboBox*>(editing(column));
                ASSERT_TRUE(list) << column;
                for (int i = 0; i < list->count() && list->currentText() != text; ++i)
                    KeyboardDriving::key(Qt::Key_Down);
                ASSERT_EQ(list->currentText().toStdString(), text.toStdString());
            };
            KeyboardDriving::key(Qt::Key_Return);
            ASSERT_NO_FATAL_FAILURE(pick(1, QStringLiteral("Name")));
            KeyboardDriving::key(Qt::Key_Return);
            ASSERT_NO_FATAL_FAILURE(pick(2, QStringLiteral("Starts With")));
            KeyboardDriving::key(Qt::Key_Return);
            ASSERT_TRUE(qobject_cast<QLineEdit*>(editing(3)));
            QTest::keyClicks(KeyboardDriving::keysGoTo(), QStringLiteral("Ala"));
            KeyboardDriving::key(Qt::Key_Return);
            ASSERT_TRUE(editing(4));
            KeyboardDriving::key(Qt::Key_Return);
            ASSERT_TRUE(editing(5));
            EXPECT_EQ(grid->cellText(0, 1), "Name");
            EXPECT_EQ(grid->cellText(0, 2), "Starts With");
            EXPECT_EQ(grid->cellText(0, 3), "Ala");
            // Past the last cell the focus leaves the grid, and Enter is OK.
            KeyboardDriving::key(Qt::Key_Return);
            ASSERT_FALSE(inGrid()) << KeyboardDriving::focusName();
            EXPECT_EQ(criteriaGridDriver::openEditor(grid), nullptr);
            KeyboardDriving::key(Qt::Key_Return);
        });
        KeyboardDriving::activate(setup);
        setup->mnuSelectFilter->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(done);
        WAIT_FOR_TRUE(editor->table()->rowCount() == 1);

        // Shown again, the keys start on the option chosen, not on None
        // (where Space would choose None): Esc leaves the filter as it was.
        done = false;
        KeyboardDriving::byKeys<frmZDOSelectFilterChoice>(done, [&](frmZDOSelectFilterChoice* d) {
            ASSERT_TRUE(d->optFilterObject->isChecked());
            EXPECT_EQ(QApplication::focusWidget(), d->optFilterObject) << KeyboardDriving::focusName();
            KeyboardDriving::key(Qt::Key_Escape);
        });
        KeyboardDriving::activate(setup);
        setup->mnuSelectFilter->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(done);
        EXPECT_EQ(editor->table()->rowCount(), 1);
        EXPECT_TRUE(modMessageBox::recorder().shown().empty()) << modMessageBox::recorder().last().text.toStdString();
    });
}

// A record the Find dialog finds is the one the navigator names: the form
// showed it while the navigator still said "1 of 2", and a move went on
// from the first record. A text it does not find is told (it was written
// to a footnote not shown while records are browsed).
TEST_F(DatabaseSetupWindow, TheNavigatorNamesTheRecordTheFindDialogFound)
{
    ASSERT_TRUE(newDesign());
    headlessProgram::chooseRecordView(0);
    inDatabaseSetup([&](frmDBSetup* setup) {
        jDBEditor* editor = setup->jDBEditor1;
        WAIT_FOR_TRUE(editor->table()->rowCount() == 2);
        editor->moveToFirst();
        ASSERT_EQ(editor->jDBNavigator1->currentItem(), 1);
        ASSERT_NO_FATAL_FAILURE(KeyboardDriving::activate(setup));
        ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(setup->cmdFindDialog->text()));
        frmZDOFind* find = setup->findDialog();
        ASSERT_TRUE(find && find->isVisible());
        ASSERT_NO_FATAL_FAILURE(KeyboardDriving::activate(find));
        find->txtFindWhat->setFocus();
        QTest::keyClicks(find->txtFindWhat, QStringLiteral("Alan"));
        // Enter is Find Next.
        KeyboardDriving::key(Qt::Key_Return);
        QApplication::processEvents();
        clsKeyedTable::Row found;
        ASSERT_TRUE(editor->table()->readRow(editor->currentKey(), found));
        EXPECT_TRUE(found.values.contains(QVariant(QStringLiteral("Alan"))));
        EXPECT_EQ(editor->jDBNavigator1->currentItem(), 2);
        EXPECT_EQ(editor->jDBNavigator1->positionText().toStdString(), "2 of 2");
        // A text no record holds is told, and the record found stays.
        EXPECT_TRUE(modMessageBox::recorder().shown().empty());
        find->txtFindWhat->selectAll();
        QTest::keyClicks(find->txtFindWhat, QStringLiteral("Zzz"));
        KeyboardDriving::key(Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_EQ(modMessageBox::recorder().last().text.toStdString(), "Search text 'Zzz' was not found.");
        EXPECT_EQ(editor->jDBNavigator1->currentItem(), 2);
        // The keys are the Find dialog's again after the box.
        WAIT_FOR_TRUE(QApplication::activeWindow() == find);
        KeyboardDriving::key(Qt::Key_Escape);
        // Back from the record found, not from the first.
        editor->moveToPrevious();
        ASSERT_TRUE(editor->table()->readRow(editor->currentKey(), found));
        EXPECT_TRUE(found.values.contains(QVariant(QStringLiteral("Ada"))));
    });
}

// Tab goes along Database Setup's bar as it reads, in French on a 1024 x 768
// screen, where Tab Order, Customize Layout and the view switch stand on a
// row beneath, and on a wide window, where they end the row: the record
// buttons, the navigator, the find box, then those commands, then the list.
// (They came straight after the record buttons, before the navigator.)
TEST_F(DatabaseSetupWindow, TabGoesAlongTheBarAsItReadsBeforeTheList)
{
    ASSERT_TRUE(newDesign());
    headlessProgram::chooseRecordView(1);
    const auto guard = KeyboardDriving::inLanguage(1);
    inDatabaseSetup([&](frmDBSetup* setup) {
        jDBEditor* e = setup->jDBEditor1;
        for (const int width : {1016, 1600}) {
            SCOPED_TRACE(width);
            setup->resize(width, 640);
            KeyboardDriving::activate(setup);
            WAIT_FOR_TRUE(e->cmdTabOrder->isVisible() && e->jRecordList1->isVisible());
            const auto beneath = [&] {
                return e->cmdTabOrder->mapTo(setup, QPoint()).y() > e->cmdAdd->mapTo(setup, QPoint()).y();
            };
            WAIT_FOR_TRUE(beneath() == (width < 1024));
            e->cmdAdd->setFocus(Qt::TabFocusReason);
            const QStringList watched{"cmdPrint",   "txtCurrent",         "txtFindWhat", "cmdFindNext", "cmdTabOrder",
                                      "cmdCustomizeLayout", "SINGLEVIEW", "SPREADSHEETVIEW", "jRecordList1"};
            QStringList reached;
            for (int i = 0; i < 40 && QApplication::focusWidget() != e->jRecordList1; ++i) {
                QWidget* at = QApplication::focusWidget();
                ASSERT_TRUE(at);
                QTest::keyClick(at, Qt::Key_Tab);
                if (QApplication::focusWidget() && watched.contains(QApplication::focusWidget()->objectName()))
                    reached << QApplication::focusWidget()->objectName();
            }
            EXPECT_EQ(reached.join(u' ').toStdString(), watched.join(u' ').toStdString());
        }
    });
}

} // namespace
