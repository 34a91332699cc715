// Custom joins as a user makes them in the running designer: Database Setup's
// File > Custom Joins opens Manage Custom Joins, Add opens Custom Join
// Properties over the design's SQLite file or a PostgreSQL server the test
// starts, and the join then serves as the design's linked table through
// Database Source.
#include "app/tests/designerWindowFixture.h"
#include "app/tests/nameCard.h"

#include "core/collections/clsItemDesc.h"
#include "data/command/clsZDOCommand.h"
#include "data/filter/modZDOMatch.h"
#include "data/session/clsZDOSession.h"
#include "document/clsDocument.h"
#include "core/collections/clsSelectionList.h"
#include "data/session/clsZDORecordset.h"
#include "records/editor/jDBEditor.h"
#include "records/list/clsRecordPageModel.h"
#include "records/query/dOZFilter.h"
#include "records/schema/frmZDOSchemaJoin.h"
#include "records/schema/dOZSchemaJoinList.h"
#include "records/schema/frmZDOSchemaJoinList.h"
#include "records/source/dOZSession.h"
#include "records/source/frmDBSetup.h"
#include "records/source/frmDBSource.h"
#include "records/tests/criteriaGridDriver.h"
#include "testsupport/pdfPages.h"
#include "testsupport/tempPostgres.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modMSGDB.h"
#include "widgets/controls/jMessage.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QFrame>
#include <QGroupBox>
#include <QTableView>
#include <QTemporaryDir>

namespace {

// The fixture seeds a small SQLite file before each test and walks the real dialogs: Database
// Setup, from there Database Source or the join list, and from the list the join's properties.
// These dialogs are modal, so the steps for a dialog are registered before the click that opens
// it, and steps for nested dialogs are registered inside the outer ones. One shared string,
// serverConnection, decides which engine the helpers talk to: empty means the SQLite file. The
// parameterised tests follow a join from its definition to the rows read and printed, a further
// one covers the naming rules, and the last drives the list widget alone without any window.
class CustomJoins : public DesignerWindowFixture {
protected:
    void SetUp() override
    {
        DesignerWindowFixture::SetUp();
        sqlite = dir.filePath(QStringLiteral("visits.db"));
        {
            // The named connection lives in its own block so that the database handle and the
            // query are gone before removeDatabase runs; Qt warns that a connection is still in
            // use when a handle to it outlives the removal.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
            db.setDatabaseName(sqlite);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            // One statement per exec, since the SQLite driver does not run several at once. Cy
            // gets no badge on purpose: People joined to Badges gives two rows, Ana/A7 and Bo/B8,
            // while People alone has three. BadgeID is left out of the insert and numbered by the
            // database.
            for (const char* sql : {"CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT)",
                                    "INSERT INTO People (ID, Name) VALUES (1, 'Ana'), (2, 'Bo'), (3, 'Cy')",
                                    "CREATE TABLE Badges (BadgeID INTEGER PRIMARY KEY, PersonID INTEGER, Code TEXT)",
                                    "INSERT INTO Badges (PersonID, Code) VALUES (1, 'A7'), (2, 'B8')"})
                ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("seed"));
    }

    // The pointer is borrowed from the document's data: use it while the design is open and do not
    // delete it.
    static clsZDOSession* sessionOf(frmOUDoc* w) { return w->getDocumentData()->getZDOSession().get(); }

    // The same two tables on a server started here; false (with why) when
    // none can start.
    bool useServer(QString* why)
    {
        // The reason is written through why, so the caller must pass a real string.
        if (!server.start(why))
            return false;
        auto c = std::make_shared<ado::Connection>();
        if (!c->open(server.connectionString())) {
            *why = c->lastError();
            return false;
        }
        // The names are quoted because PostgreSQL folds unquoted ones to lower case, and the tests
        // look for People and Badges spelled exactly as in the SQLite file. SERIAL numbers the
        // badges as the SQLite primary key does.
        for (const char* sql : {"CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY, \"Name\" TEXT)",
                                "INSERT INTO \"People\" VALUES (1, 'Ana'), (2, 'Bo'), (3, 'Cy')",
                                "CREATE TABLE \"Badges\" (\"BadgeID\" SERIAL PRIMARY KEY, \"PersonID\" INTEGER, "
                                "\"Code\" TEXT)",
                                "INSERT INTO \"Badges\" (\"PersonID\", \"Code\") VALUES (1, 'A7'), (2, 'B8')"}) {
            ado::Command command(c, QString::fromLatin1(sql));
            if (!command.execute()) {
                *why = command.lastError();
                return false;
            }
        }
        // Set only once every statement has succeeded: from here on chooseTable and runOnSource
        // use the server, while a failure part way leaves them on the SQLite file.
        serverConnection = server.connectionString();
        return true;
    }

    // In Database Source: the SQLite file (or the server, once used) and
    // the table source whose entry shows the name, then Ok.
    void chooseTable(frmDBSource* d, const QString& name, int32_t kind = 0)
    {
        dOZSession* c = d->dOZSession1;
        // The server is reached by its connection string under type 10, the file by its path under
        // type 1.
        if (!serverConnection.isEmpty()) {
            c->selectDBType(10);
            c->txtConnectionString->setText(serverConnection);
        } else {
            c->selectDBType(1);
            // The path is typed only when the box does not hold it yet, as it may when the dialog
            // is opened a second time to swap People for the join.
            if (c->txtLocation(1)->text() != sqlite) {
                c->txtLocation(1)->clear();
                QTest::keyClicks(c->txtLocation(1), sqlite);
            }
        }
        c->cboLinkedTable->showPopup();
        c->cboLinkedTable->hidePopup();
        // A kind that is not listed gives -1 and leaves the category as it is. Setting the index
        // from code does not emit activated, which Qt keeps for a user's choice, so the signal is
        // emitted by hand here and for the table below.
        if (const int k = c->cboTableTypeCategory->findData(kind); k >= 0 && k != c->cboTableTypeCategory->currentIndex()) {
            c->cboTableTypeCategory->setCurrentIndex(k);
            emit c->cboTableTypeCategory->activated(k);
        }
        // The entry need only contain the name, since its text may hold more than that. The match
        // ignores letter case and the first hit wins, so a name that is part of an earlier entry
        // would pick that entry.
        const int at = c->cboLinkedTable->findText(name, Qt::MatchContains);
        // A missing table is reported and the dialog rejected, because a modal dialog left open
        // would keep the test waiting instead of letting it fail.
        if (at < 0) {
            ADD_FAILURE() << name.toStdString();
            d->reject();
            return;
        }
        c->cboLinkedTable->setCurrentIndex(at);
        emit c->cboLinkedTable->activated(at);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    }

    // Runs body in Database Setup, opened from the designer's menu.
    void inDatabaseSetup(const std::function<void(frmDBSetup*)>& body)
    {
        // Proves that the dialog came up. If it did not, body would never run and its checks would
        // be skipped in silence.
        bool shown = false;
        // The steps capture shown and body by reference, so the dialog has to open and close
        // before this function returns. A fatal assertion inside body leaves body alone; the click
        // on Close still follows and ends the modal loop.
        whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
            shown = true;
            body(setup);
            QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
        });
        main->action(QStringLiteral("mnuDBSetup"))->trigger();
        QApplication::processEvents();
        // A failure here returns from this helper only, and the calling test goes on with its next
        // line.
        ASSERT_TRUE(shown);
    }

    // In Custom Join Properties: the two tables and the relation "left = right".
    static void relate(frmZDOSchemaJoin* d, const QString& left, const QString& right, const QString& leftColumn,
                       const QString& rightColumn)
    {
        // Both tables are set before the grid is touched, as the columns chosen there are written
        // with their table, such as People.ID. A name not in the list gives index -1, which clears
        // the choice.
        d->cboLHSTableName->setCurrentIndex(d->cboLHSTableName->findText(left));
        d->cboRHSTableName->setCurrentIndex(d->cboRHSTableName->findText(right));
        jCriteriaGrid* grid = d->dOZFilter1->msgFilterCriteria;
        // All three choices go into row 0: the left column in cell 1, the comparison in cell 2,
        // the right column in cell 3. The comparison's text is asked from the program by its
        // number rather than spelled out here.
        criteriaGridDriver::choose(grid, 0, 1, leftColumn);
        criteriaGridDriver::choose(grid, 0, 2, modZDO::getCompareMethodName(2));
        criteriaGridDriver::choose(grid, 0, 3, rightColumn);
    }

    // Runs statements on the source in use: the SQLite file, or the server.
    void runOnSource(const QStringList& statements)
    {
        auto c = std::make_shared<ado::Connection>();
        // This is a connection of its own, apart from the design's. The statements must suit both
        // engines, so callers quote table and column names. The first one that fails ends the run,
        // and those before it stay applied.
        ASSERT_TRUE(c->open(serverConnection.isEmpty() ? QStringLiteral("Data Source=") + sqlite : serverConnection));
        for (const QString& sql : statements) {
            ado::Command command(c, sql);
            ASSERT_TRUE(command.execute()) << sql.toStdString() << ": " << command.lastError().toStdString();
        }
    }

    // In Database Setup: the table People linked through Database Source.
    void linkPeople(frmDBSetup* setup)
    {
        // Registered before either click below, since the click opens the dialog these steps wait
        // for.
        whenDialogShows<frmDBSource>([this](frmDBSource* d) { chooseTable(d, QStringLiteral("People")); });
        // Database Source can be reached by two buttons. When the regular one is not on show, the
        // one inside the message panel is used.
        if (setup->cmdDataSource->isVisible())
            QTest::mouseClick(setup->cmdDataSource, Qt::LeftButton);
        else
            QTest::mouseClick(setup->jMessage1->cmdButton, Qt::LeftButton);
    }

    // In Database Setup: People chosen, the join "$Join1" of People and
    // Badges (People.ID = Badges.PersonID) added, and the join linked.
    void linkNewJoin(frmDBSetup* setup)
    {
        // A source comes first, because the join is made from that source's tables.
        linkPeople(setup);
        whenDialogShows<frmZDOSchemaJoinList>([&](frmZDOSchemaJoinList* list) {
            whenDialogShows<frmZDOSchemaJoin>([&](frmZDOSchemaJoin* d) {
                relate(d, QStringLiteral("People"), QStringLiteral("Badges"), QStringLiteral("People.ID"),
                       QStringLiteral("Badges.PersonID"));
                QTest::mouseClick(d->cmdOK, Qt::LeftButton);
                // Still visible after Ok means the join was refused. Rejecting the dialog frees
                // the list behind it, so the test goes on to fail at a later check rather than
                // hang.
                if (d->isVisible())
                    d->reject();
            });
            QTest::mouseClick(list->cmdAdd, Qt::LeftButton);
            QTest::mouseClick(list->cmdOK, Qt::LeftButton);
        });
        setup->mnuCustomJoins->trigger();
        // Kind 3 is the category in which the joins are listed. The name is the one offered for
        // the first join of a design, so this helper suits only a design that has none yet.
        whenDialogShows<frmDBSource>([this](frmDBSource* d) { chooseTable(d, QStringLiteral("$Join1"), 3); });
        QTest::mouseClick(setup->cmdDataSource, Qt::LeftButton);
    }

    // The directory and its files are deleted with the fixture. It holds the seeded database and
    // the PDF that the printing test writes.
    QTemporaryDir dir;
    QString sqlite;
    // Kept as a member so that the server lasts as long as the test that uses it. It is started
    // only by useServer.
    TempPostgres server;
    // Empty until useServer succeeds, and empty means SQLite.
    QString serverConnection;
};

// The parameter names the engine. Only "postgres" is compared; with any other value the test stays
// on the SQLite file.
class CustomJoinsOn : public CustomJoins, public ::testing::WithParamInterface<std::string> {};

TEST_P(CustomJoinsOn, AJoinDefinedInDatabaseSetupBecomesTheLinkedTableAndTheDesignReadsItsJoinedRows)
{
    // Without a server the test is skipped, not failed, so the SQLite run still counts on a
    // machine that has no PostgreSQL.
    if (GetParam() == "postgres") {
        QString why;
        if (!useServer(&why))
            GTEST_SKIP() << "no PostgreSQL server: " << why.toStdString();
    }
    main->show();
    clickNew();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    inDatabaseSetup([&](frmDBSetup* setup) {
        linkPeople(setup);
        ASSERT_TRUE(setup->mnuCustomJoins->isEnabled());

        whenDialogShows<frmZDOSchemaJoinList>([&](frmZDOSchemaJoinList* list) {
            EXPECT_EQ(list->lstJoins->count(), 0);
            EXPECT_EQ(list->lblErrorMsg->text(), modMSGDB::getMessageClickAddToCreateJoin());
            EXPECT_EQ(list->cmdAdd->toolTip(), "Add Join");
            whenDialogShows<frmZDOSchemaJoin>([&](frmZDOSchemaJoin* d) {
                // A new join is offered the next free name and two different tables.
                EXPECT_EQ(d->txtJoinName->text(), QStringLiteral("$Join1"));
                EXPECT_NE(d->cboLHSTableName->currentText(), d->cboRHSTableName->currentText());
                relate(d, QStringLiteral("People"), QStringLiteral("Badges"), QStringLiteral("People.ID"),
                       QStringLiteral("Badges.PersonID"));
                QTest::mouseClick(d->cmdOK, Qt::LeftButton);
                // The exit status is read before the dialog is rejected below. If the join was
                // refused, the last message shown is printed as the reason.
                EXPECT_TRUE(d->getExitStatus()) << (modMessageBox::recorder().shown().empty()
                                                        ? std::string()
                                                        : modMessageBox::recorder().last().text.toStdString());
                if (d->isVisible())
                    d->reject();
            });
            QTest::mouseClick(list->cmdAdd, Qt::LeftButton);
            // The click on Add returns only after the properties dialog has closed, so the new
            // join is already in the list here.
            ASSERT_EQ(list->lstJoins->count(), 1);
            EXPECT_EQ(list->lstJoins->item(0)->text(), QStringLiteral("$Join1"));
            EXPECT_EQ(list->txtLHSTable->text(), "People");
            EXPECT_EQ(list->txtRHSTable->text(), "Badges");
            EXPECT_TRUE(list->txtJoinCondition->toPlainText().contains(QStringLiteral("PersonID")));
            EXPECT_TRUE(list->jDOSJLJoins->fraErrorMessage->isHidden());
            QTest::mouseClick(list->cmdOK, Qt::LeftButton);
        });
        setup->mnuCustomJoins->trigger();
        // Read before the join is linked, so it is the edited list of joins alone that marks the
        // source as changed.
        EXPECT_TRUE(setup->isSourceChanged());

        // The join is offered among the table sources and linked.
        whenDialogShows<frmDBSource>([this](frmDBSource* d) { chooseTable(d, QStringLiteral("$Join1"), 3); });
        QTest::mouseClick(setup->cmdDataSource, Qt::LeftButton);
    });

    clsZDOSession* session = sessionOf(w);
    EXPECT_EQ(session->getCommand()->getLinkedTable(), QStringLiteral("$Join1"));
    infZDORecordset* rows = session->getRecordset();
    ASSERT_TRUE(rows && rows->isRecordsetOpen());
    // Cy has no badge: only the two matched pairs are read.
    EXPECT_EQ(rows->getRecordCount(), 2);
    QStringList read;
    // Reading stops when a move fails or the end is reached, whichever comes first.
    for (bool on = rows->moveToFirstRecord(); on && !rows->isEOF(); on = rows->moveToNextRecord())
        read << rows->getFieldValue(QStringLiteral("Name")).toString() + u'/' +
                rows->getFieldValue(QStringLiteral("Code")).toString();
    // A join promises no row order, and the two engines may differ, so the pairs are sorted before
    // they are compared.
    read.sort();
    EXPECT_EQ(read, (QStringList{QStringLiteral("Ana/A7"), QStringLiteral("Bo/B8")}));
    modMessageBox::recorder().queueReply(mb::No);
}

// Database Setup on a design linked to a join lists the joined rows like
// a table's, read-only: sorted, found, ticked and printed.
TEST_P(CustomJoinsOn, DatabaseSetupListsTheJoinedRowsReadOnlyAndPrintsTheTickedOnes)
{
    if (GetParam() == "postgres") {
        QString why;
        if (!useServer(&why))
            GTEST_SKIP() << "no PostgreSQL server: " << why.toStdString();
    }
    // Di has two badges, Cy none: four joined rows.
    runOnSource({QStringLiteral("INSERT INTO \"People\" (\"ID\", \"Name\") VALUES (0, 'Di')"),
                 QStringLiteral("INSERT INTO \"Badges\" (\"PersonID\", \"Code\") VALUES (0, 'D9'), (0, 'D0')")});
    main->show();
    clickNew();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    // The join is made and linked in a first visit to Database Setup. The second visit below then
    // opens on a design already linked to it, which is the case under test.
    inDatabaseSetup([&](frmDBSetup* setup) { linkNewJoin(setup); });
    ASSERT_EQ(sessionOf(w)->getCommand()->getLinkedTable(), QStringLiteral("$Join1"));
    designNameCard(*w->getDocumentData());

    const QString pdf = dir.filePath(QStringLiteral("ticked.pdf"));
    inDatabaseSetup([&](frmDBSetup* setup) {
        ASSERT_FALSE(setup->jDBEditor1->isHidden()) << setup->jMessage1->getMessage().toStdString();
        setup->mnuSpreadsheetView->trigger();
        jDBEditor* editor = setup->jDBEditor1;
        clsRecordPageModel* model = editor->listModel();
        // The four rows are Ana/A7, Bo/B8, Di/D9 and Di/D0.
        ASSERT_EQ(model->rowCount(), 4);
        // Read-only, with the footnote that says so.
        EXPECT_EQ(editor->lblFootnote->text(), modMSGDB::getMessageDataSourceReadOnly());
        EXPECT_FALSE(editor->cmdAdd->isVisible());
        EXPECT_FALSE(setup->mnuNewRecord->isVisible());
        // Sorted by code, descending.
        const int code = model->columnOfName(QStringLiteral("Code"));
        ASSERT_GE(code, 0);
        model->sort(code, Qt::DescendingOrder);
        QStringList codes;
        for (int row = 0; row < model->rowCount(); ++row)
            codes << model->index(row, code).data().toString();
        EXPECT_EQ(codes, (QStringList{"D9", "D0", "B8", "A7"}));
        // Found by its code: the record found opens alone and is the one
        // the actions take; back in the list nothing is ticked.
        EXPECT_TRUE(editor->findMatchingRecord(QStringLiteral("Code"), QStringLiteral("d0"), true));
        EXPECT_EQ(editor->getRecordViewMode(), 0);
        EXPECT_EQ(editor->getActionSelection(), QList<QVariant>{editor->currentKey()});
        editor->setRecordViewMode(1);
        // The ticks are cleared so that the two made below are the only ones.
        model->setSelectedKeys({});
        // Bo's badge and Di's D9 ticked and printed.
        QTableView* list = editor->jRecordList1;
        // Rows count in the sorted order D9, D0, B8, A7, so 0 and 2 are Di's D9 and Bo's B8.
        // Without the descending sort above, other rows would be ticked.
        for (int row : {0, 2}) {
            list->setFocus();
            list->setCurrentIndex(model->index(row, 0));
            // Space ticks the current row, which is why the list needs the focus and the current
            // index first.
            QTest::keyClick(list, Qt::Key_Space);
        }
        ASSERT_EQ(editor->getActionSelection().size(), 2);
        // The PDF is written while the click on Print below is being handled, so the file is
        // complete when Database Setup closes.
        whenModalShows([&](QWidget* print) { printToPdf(print, pdf, [](QWidget*) {}); });
        ASSERT_TRUE(editor->cmdPrint->isEnabled());
        QTest::mouseClick(editor->cmdPrint, Qt::LeftButton);
    });
    QStringList printed;
    for (const QString& page : pdfPageTexts(pdf))
        for (const char* person : {"Ana", "Bo", "Cy", "Di"})
            if (page.contains(QString::fromLatin1(person)))
                printed << QString::fromLatin1(person);
    // Each page adds every name found on it, so a person printed on two pages would appear twice.
    // The comparison therefore also shows that Di, who has two badges, was printed for one of them
    // only.
    printed.sort();
    EXPECT_EQ(printed, (QStringList{"Bo", "Di"}));
    // The design's print selection holds those two joined rows.
    const auto records = w->getDocumentData()->getSessionRecordset();
    const auto selection = records->getSelectionList();
    QStringList selected;
    // The selection list counts from 1, and its items are record positions. Reading Code at each
    // one tells D9 from D0, which the name Di on the page cannot.
    for (int32_t i = 1; i <= selection->getNumberOfItems(); ++i) {
        ASSERT_TRUE(records->setAbsolutePosition(selection->getItem(i)));
        selected << records->getFieldValue(QStringLiteral("Code")).toString();
    }
    selected.sort();
    EXPECT_EQ(selected, (QStringList{"B8", "D9"}));
    w->markSaved();
    modMessageBox::recorder().queueReply(mb::No);
}

// The parameter itself becomes the end of the test name, as in "/sqlite". GoogleTest accepts only
// letters, digits and underscores there, and each name once.
INSTANTIATE_TEST_SUITE_P(Engines, CustomJoinsOn, ::testing::Values("sqlite", "postgres"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// The name rules of Custom Join Properties, checked in the order a user
// meets them: each refused name keeps the dialog open with its message.
TEST_F(CustomJoins, JoinNamesAreCheckedOnceTrimmedAndAnEditedJoinMayChangeOnlyItsLetterCase)
{
    main->show();
    clickNew();
    ASSERT_TRUE(main->activeDocumentWindow());
    inDatabaseSetup([&](frmDBSetup* setup) {
        linkPeople(setup);

        whenDialogShows<frmZDOSchemaJoinList>([&](frmZDOSchemaJoinList* list) {
            whenDialogShows<frmZDOSchemaJoin>([&](frmZDOSchemaJoin* d) {
                // The first join exists only to give the second one a name to collide with.
                relate(d, QStringLiteral("People"), QStringLiteral("Badges"), QStringLiteral("People.ID"),
                       QStringLiteral("Badges.PersonID"));
                d->txtJoinName->setText(QStringLiteral("$Visits"));
                QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            });
            QTest::mouseClick(list->cmdAdd, Qt::LeftButton);
            ASSERT_EQ(list->lstJoins->count(), 1);

            // A second join, then the name rules on it.
            whenDialogShows<frmZDOSchemaJoin>([&](frmZDOSchemaJoin* d) {
                relate(d, QStringLiteral("Badges"), QStringLiteral("People"), QStringLiteral("Badges.PersonID"),
                       QStringLiteral("People.ID"));
                auto& shown = modMessageBox::recorder();
                // Types a name, presses Ok and returns the message shown, or an empty string when
                // there was none. The recorder is cleared first so that an earlier refusal is not
                // taken for this one. A name that is accepted ends the dialog's work, so it has to
                // be tried last.
                const auto tryName = [&](const QString& typed) {
                    shown.clear();
                    d->txtJoinName->setText(typed);
                    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
                    return shown.shown().empty() ? QString() : shown.last().text;
                };
                // Blank, with or without spaces: the one missing-name message.
                EXPECT_TRUE(tryName(QStringLiteral("   ")).contains(QStringLiteral("unique name")));
                EXPECT_TRUE(d->isVisible());
                // Without "$": refused, and the box offers the name with it.
                EXPECT_TRUE(tryName(QStringLiteral("Badges")).contains(QStringLiteral("'$'")));
                // The box was given "Badges" and now reads "$Badges".
                EXPECT_EQ(d->txtJoinName->text(), QStringLiteral("$Badges"));
                EXPECT_TRUE(tryName(QStringLiteral("$")).contains(QStringLiteral("'$'")));
                // Another join's name in other letter case and with blanks.
                EXPECT_TRUE(tryName(QStringLiteral("  $VISITS ")).contains(QStringLiteral("already exists")));
                EXPECT_TRUE(d->isVisible());
                // A trimmed new name is stored without its blanks.
                EXPECT_EQ(tryName(QStringLiteral("  $Badges  ")), QString());
                EXPECT_TRUE(d->getExitStatus());
                if (d->isVisible())
                    d->reject();
            });
            QTest::mouseClick(list->cmdAdd, Qt::LeftButton);
            ASSERT_EQ(list->lstJoins->count(), 2);
            EXPECT_EQ(list->lstJoins->item(1)->text(), QStringLiteral("$Badges"));

            // The first join renamed in letter case only is accepted.
            list->lstJoins->setCurrentRow(0);
            whenDialogShows<frmZDOSchemaJoin>([&](frmZDOSchemaJoin* d) {
                EXPECT_EQ(d->cboLHSTableName->currentText(), QStringLiteral("People"));
                EXPECT_EQ(d->cboRHSTableName->currentText(), QStringLiteral("Badges"));
                // This differs from the stored "$Visits" only in letter case, which was refused
                // for the second join. It passes here because a join being edited does not collide
                // with its own name.
                d->txtJoinName->setText(QStringLiteral("$VISITS"));
                QTest::mouseClick(d->cmdOK, Qt::LeftButton);
                EXPECT_TRUE(d->getExitStatus());
                if (d->isVisible())
                    d->reject();
            });
            QTest::mouseClick(list->cmdEdit, Qt::LeftButton);
            EXPECT_EQ(list->lstJoins->item(0)->text(), QStringLiteral("$VISITS"));

            // The same table on both sides is refused.
            whenDialogShows<frmZDOSchemaJoin>([&](frmZDOSchemaJoin* d) {
                // The left table's own text is looked up in the right list, so both sides become
                // People.
                d->cboRHSTableName->setCurrentIndex(d->cboRHSTableName->findText(d->cboLHSTableName->currentText()));
                modMessageBox::recorder().clear();
                QTest::mouseClick(d->cmdOK, Qt::LeftButton);
                EXPECT_FALSE(d->getExitStatus());
                ASSERT_FALSE(modMessageBox::recorder().shown().empty());
                EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("cannot be the same")));
                d->reject();
            });
            QTest::mouseClick(list->cmdEdit, Qt::LeftButton);
            // Cancel: the list stays unchanged and Ok hands back all of it.
            EXPECT_EQ(list->lstJoins->count(), 2);
            QTest::mouseClick(list->cmdOK, Qt::LeftButton);
        });
        setup->mnuCustomJoins->trigger();
    });
    // Every dialog is closed by now, so the names are read from the session's schema: they must
    // have got there through Ok in the list, not merely stand in a widget.
    const auto* joins = dynamic_cast<const clsZDOSchemaJoinList*>(
        sessionOf(main->activeDocumentWindow())->getSchema()->getJoinSources());
    ASSERT_TRUE(joins);
    EXPECT_TRUE(joins->getJoinByName(QStringLiteral("$VISITS")));
    EXPECT_TRUE(joins->getJoinByName(QStringLiteral("$Badges")));
    modMessageBox::recorder().queueReply(mb::No);
}

// The description of the chosen join, or in its place what to do: add a
// join, choose one, or edit one that holds no join definition.
TEST(CustomJoinList, TheDescriptionOrItsMessageFollowsTheChoice)
{
    // Declared before the widget, which is handed its address, so that it is destroyed after it.
    clsZDOSchemaJoinList joins;
    dOZSchemaJoinList list;
    list.initializeUI(nullptr, &joins, QString(), QString(), false);
    EXPECT_EQ(list.lblErrorMsg->text(), modMSGDB::getMessageClickAddToCreateJoin());
    EXPECT_TRUE(list.fraDescription->isHidden());
    EXPECT_EQ(list.cmdEdit->toolTip(), "Edit Join");
    EXPECT_EQ(list.cmdDelete->toolTip(), "Delete Join");

    clsZDOSchemaJoin join;
    join.setLHSTableName(QStringLiteral("People"));
    join.setRHSTableName(QStringLiteral("Badges"));
    // Option 2 goes with a condition written as SQL text, given on the next line, instead of
    // criteria chosen in the grid.
    join.getFilter()->setOption(2);
    join.getFilter()->setCustomSQL(QStringLiteral("[People].[ID] = [Badges].[PersonID]"));
    ASSERT_TRUE(joins.addJoin(QStringLiteral("$Staff"), &join));
    // It has a name and nothing else, and is added as a bare item. It is therefore listed like any
    // join but holds no definition to describe.
    clsItemDesc broken;
    broken.setName(QStringLiteral("$Broken"));
    ASSERT_TRUE(joins.addJoinItemDesc(&broken));
    struct Case {
        const char* selected;
        // An empty message means that the description is expected in its place.
        QString message;
        const char* left;
    };
    // "$broken" and "$STAFF" are stored as "$Broken" and "$Staff", so these cases also show that a
    // choice is found in any letter case.
    const Case cases[] = {
        {"", modMSGDB::getMessageSelectJoinToView(), ""},
        {"$broken", modMSGDB::getMessageInvalidJoin(), ""},
        {"$STAFF", QString(), "People"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        // The same widget is set up again for each case, so whatever the case before left on show
        // has to be replaced.
        list.initializeUI(nullptr, &joins, QString::fromLatin1(c.selected), QString(), false);
        // Exactly one of the two frames is shown. isHidden is asked because the widget itself is
        // never shown, and isVisible would be false for both.
        EXPECT_EQ(list.fraErrorMessage->isHidden(), c.message.isEmpty());
        EXPECT_EQ(list.fraDescription->isHidden(), !c.message.isEmpty());
        if (!c.message.isEmpty()) {
            EXPECT_EQ(list.lblErrorMsg->text(), c.message);
        }
        EXPECT_EQ(list.txtLHSTable->text(), QString::fromLatin1(c.left));
        // Edit needs a join to edit.
        EXPECT_EQ(list.cmdEdit->isEnabled(), c.message.isEmpty());
    }
    // These two checks read what the last case left behind, so "$STAFF" has to stay last in the
    // table.
    EXPECT_EQ(list.txtRHSTable->text(), "Badges");
    EXPECT_TRUE(list.txtJoinCondition->toPlainText().contains(QStringLiteral("[Badges].[PersonID]")));
}

} // namespace
