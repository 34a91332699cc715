// Database Schema as a user reaches it in the running designer: Database
// Source's Schema button over the design's SQLite file or a PostgreSQL
// server the test starts, the three tabs, a table renamed and a custom join
// added there at once, and the source's
// table list that shows both afterwards; and Ok on an empty database,
// which offers a first table through the same dialog.
#include "app/tests/designerWindowFixture.h"

#include "data/catalog/clsZDOSchema.h"
#include "data/command/clsZDOCommand.h"
#include "data/filter/modZDOMatch.h"
#include "data/session/clsZDOSession.h"
#include "data/select/clsZDOSchemaJoin.h"
#include "document/clsDocument.h"
#include "records/query/dOZFilter.h"
#include "records/schema/dOZSchemaJoinList.h"
#include "records/schema/frmZDOSchema.h"
#include "records/schema/frmZDOSchemaJoin.h"
#include "records/source/dOZSession.h"
#include "records/source/frmDBSetup.h"
#include "records/source/frmDBSource.h"
#include "records/structure/dOZSchemaTableList.h"
#include "records/structure/frmZDOAddFields.h"
#include "records/structure/frmZDOFieldSetup.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordView.h"
#include "records/forms/jRecordItem.h"
#include "records/tests/criteriaGridDriver.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "testsupport/tempPostgres.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/modTextsDialogs.h"
#include "widgets/controls/jMessage.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTemporaryDir>
#include <deque>

namespace {

class DatabaseSchema : public DesignerWindowFixture {
protected:
    void SetUp() override
    {
        DesignerWindowFixture::SetUp();
        modTextsDialogs::setInputBox([this](const QString&, const QString&, const QString&, QString& answer) {
            if (answers.empty())
                return false;
            answer = answers.front();
            answers.pop_front();
            return true;
        });
    }
    void TearDown() override
    {
        modTextsDialogs::setInputBox({});
        DesignerWindowFixture::TearDown();
    }

    QString database(const QString& name, std::initializer_list<const char*> statements)
    {
        const QString path = dir.filePath(name);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
            db.setDatabaseName(path);
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            // An empty file is a database too.
            q.exec(QStringLiteral("PRAGMA user_version = 1"));
            for (const char* sql : statements)
                EXPECT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("seed"));
        return path;
    }

    // The statements run on the server, whose connection string is then
    // what enterSource types; false (with why) when it cannot be had.
    bool serverDatabase(std::initializer_list<const char*> statements, QString* why)
    {
        if (!server.start(why))
            return false;
        auto c = std::make_shared<ado::Connection>();
        if (!c->open(server.connectionString())) {
            *why = c->lastError();
            return false;
        }
        for (const char* sql : statements) {
            ado::Command command(c, QString::fromLatin1(sql));
            if (!command.execute()) {
                *why = command.lastError() + QStringLiteral(": ") + QString::fromLatin1(sql);
                return false;
            }
        }
        serverConnection = server.connectionString();
        return true;
    }

    // The statements on the engine a test runs on: in a file of that name
    // (its path in path) or on the server; false with why when no server
    // can be had.
    bool seed(const std::string& engine, std::initializer_list<const char*> statements, const QString& file,
              QString* path, QString* why)
    {
        if (engine == "postgres")
            return serverDatabase(statements, why);
        *path = database(file, statements);
        return true;
    }

    // An SQLite file's path, or the server once serverDatabase made it.
    void enterSource(dOZSession* c, const QString& path) const
    {
        if (!serverConnection.isEmpty()) {
            c->selectDBType(10);
            c->txtConnectionString->setText(serverConnection);
            return;
        }
        c->selectDBType(1);
        c->txtLocation(1)->clear();
        QTest::keyClicks(c->txtLocation(1), path);
    }

    static QStringList entries(QComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }

    // Schema's Add Table: the name, then No to adding fields now.
    void addTableWithoutFields(frmZDOSchema* d, const QString& name)
    {
        answers = {name};
        modMessageBox::recorder().queueReply(mb::No);
        QTest::mouseClick(d->jDOSTLTables->cmdAddTable, Qt::LeftButton);
    }

    static void chooseTable(dOZSession* c, const QString& name)
    {
        const int at = c->cboLinkedTable->findText(name, Qt::MatchContains);
        ASSERT_GE(at, 0) << entries(c->cboLinkedTable).join(',').toStdString();
        c->cboLinkedTable->setCurrentIndex(at);
        emit c->cboLinkedTable->activated(at);
    }

    // Schema opened with the source's Schema button, body run in it, then Close.
    void inSchema(dOZSession* c, const std::function<void(frmZDOSchema*)>& body)
    {
        bool opened = false;
        whenDialogShows<frmZDOSchema>([&](frmZDOSchema* d) {
            opened = true;
            body(d);
            QTest::mouseClick(d->cmdClose, Qt::LeftButton);
        });
        QTest::mouseClick(c->cmdSchema, Qt::LeftButton);
        ASSERT_TRUE(opened);
    }

    // Runs body in Database Source, opened from Database Setup.
    void inDatabaseSource(const std::function<void(frmDBSource*)>& body)
    {
        main->show();
        clickNew();
        ASSERT_TRUE(main->activeDocumentWindow());
        bool shown = false;
        whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
            whenDialogShows<frmDBSource>([&](frmDBSource* d) {
                shown = true;
                body(d);
                if (d->isVisible())
                    d->reject();
            });
            if (setup->cmdDataSource->isVisible())
                QTest::mouseClick(setup->cmdDataSource, Qt::LeftButton);
            else
                QTest::mouseClick(setup->jMessage1->cmdButton, Qt::LeftButton);
            QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
        });
        main->action(QStringLiteral("mnuDBSetup"))->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(shown);
    }

    QTemporaryDir dir;
    std::deque<QString> answers;
    TempPostgres server;
    QString serverConnection;
};

class DatabaseSchemaOn : public DatabaseSchema, public ::testing::WithParamInterface<std::string> {};

TEST_P(DatabaseSchemaOn, ChangesMadeOnTheTabsReachTheDatabaseAndTheSourcesTableList)
{
    const std::initializer_list<const char*> statements = {
        "CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY, \"Name\" TEXT)",
        "CREATE TABLE \"Badges\" (\"BadgeID\" INTEGER PRIMARY KEY, \"PersonID\" INTEGER, \"Code\" TEXT)",
        "CREATE VIEW \"Named\" AS SELECT \"Name\" FROM \"People\""};
    QString path;
    QString why;
    if (!seed(GetParam(), statements, QStringLiteral("visits.db"), &path, &why))
        GTEST_SKIP() << "no PostgreSQL server: " << why.toStdString();
    inDatabaseSource([&](frmDBSource* source) {
        dOZSession* c = source->dOZSession1;
        enterSource(c, path);
        ASSERT_TRUE(c->cmdSchema->isVisible());
        bool opened = false;
        whenDialogShows<frmZDOSchema>([&](frmZDOSchema* d) {
            opened = true;
            ASSERT_TRUE(d->isTabbed());
            EXPECT_TRUE(d->SSTab1->isVisible());
            EXPECT_FALSE(d->jDOSTLTablesForSingularTableTypeSupportDBs->isVisible());
            EXPECT_EQ(d->SSTab1->currentIndex(), 0);
            EXPECT_EQ(d->SSTab1->count(), 3);
            EXPECT_FALSE(d->isTableModified());
            // Views on their own tab, never among the tables.
            EXPECT_EQ(d->jDOSTLViews->lstTables->findItems(QStringLiteral("Named"), Qt::MatchExactly).size(), 1);
            EXPECT_TRUE(d->jDOSTLTables->lstTables->findItems(QStringLiteral("Named"), Qt::MatchExactly).isEmpty());

            // Badges becomes Cards in the database at once.
            QListWidget* tables = d->jDOSTLTables->lstTables;
            const auto found = tables->findItems(QStringLiteral("Badges"), Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            tables->setCurrentItem(found.first());
            answers = {QStringLiteral("Cards")};
            QTest::mouseClick(d->jDOSTLTables->cmdRenameTable, Qt::LeftButton);
            EXPECT_TRUE(d->isTableModified());

            // Leaving the Tables tab shows the joins over the renamed table.
            d->SSTab1->setCurrentIndex(2);
            dOZSchemaJoinList* joins = d->jDOSJLJoins;
            whenDialogShows<frmZDOSchemaJoin>([](frmZDOSchemaJoin* j) {
                j->cboLHSTableName->setCurrentIndex(j->cboLHSTableName->findText(QStringLiteral("People")));
                j->cboRHSTableName->setCurrentIndex(j->cboRHSTableName->findText(QStringLiteral("Cards")));
                jCriteriaGrid* grid = j->dOZFilter1->msgFilterCriteria;
                criteriaGridDriver::choose(grid, 0, 1, QStringLiteral("People.ID"));
                criteriaGridDriver::choose(grid, 0, 2, modZDO::getCompareMethodName(2));
                criteriaGridDriver::choose(grid, 0, 3, QStringLiteral("Cards.PersonID"));
                QTest::mouseClick(j->cmdOK, Qt::LeftButton);
                if (j->isVisible())
                    j->reject();
            });
            QTest::mouseClick(joins->cmdAdd, Qt::LeftButton);
            ASSERT_EQ(joins->lstJoins->count(), 1);
            // No table was chosen: the chosen join is the answer.
            EXPECT_EQ(d->getSelectedTable(), QStringLiteral("$Join1"));
            // Written into the design's session at once, no Ok needed.
            const auto* stored = dynamic_cast<const clsZDOSchemaJoinList*>(
                main->activeDocumentWindow()->getDocumentData()->getZDOSession()->getSchema()->getJoinSources());
            ASSERT_TRUE(stored);
            EXPECT_EQ(stored->getNumberOfJoins(), 1);
            QTest::mouseClick(d->cmdClose, Qt::LeftButton);
        });
        QTest::mouseClick(c->cmdSchema, Qt::LeftButton);
        ASSERT_TRUE(opened);
        const QStringList listed = entries(c->cboLinkedTable);
        EXPECT_TRUE(listed.filter(QStringLiteral("Cards")).size() == 1) << listed.join(',').toStdString();
        EXPECT_TRUE(listed.filter(QStringLiteral("Badges")).isEmpty());
        // The joins' category lists the new join.
        const int joinsCategory = c->cboTableTypeCategory->findData(3);
        ASSERT_GE(joinsCategory, 0);
        c->cboTableTypeCategory->setCurrentIndex(joinsCategory);
        emit c->cboTableTypeCategory->activated(joinsCategory);
        EXPECT_EQ(entries(c->cboLinkedTable).filter(QStringLiteral("$Join1")).size(), 1)
            << entries(c->cboLinkedTable).join(',').toStdString();
    });
}

// A column of each kind added in the Schema's Field Setup, to a table of
// records and to one without, is shown on the record form by its own
// editor as soon as the source's Ok comes back to Database Setup, and
// again when Database Setup opens anew: a Yes/No column a list of False
// and True, a date a date box, a photo a picture, a number and a text a
// text box.
TEST_P(DatabaseSchemaOn, EachColumnAddedInTheSchemaGetsItsOwnEditorOnTheRecordForm)
{
    const std::initializer_list<const char*> statements = {
        "CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY, \"Name\" TEXT)",
        "INSERT INTO \"People\" VALUES (1, 'Ada')",
        "CREATE TABLE \"Nobody\" (\"ID\" INTEGER PRIMARY KEY, \"Name\" TEXT)"};
    QString path;
    QString why;
    if (!seed(GetParam(), statements, QStringLiteral("staff.db"), &path, &why))
        GTEST_SKIP() << "no PostgreSQL server: " << why.toStdString();
    using Kind = jRecordItem::Kind;
    const struct Column {
        const char* name;
        const char* format;
        Kind shown;
    } columns[] = {{"Active", "Boolean", Kind::Boolean},
                   {"Started", "Date/Time", Kind::DateTime},
                   {"Level", "Number", Kind::Number},
                   {"Photo", "Image Data", Kind::Picture},
                   {"Notes", "Text", Kind::Text}};
    const auto expectEditors = [&](frmDBSetup* setup, const char* when) {
        SCOPED_TRACE(when);
        jRecordItemHost* form = setup->jDBEditor1->jRecordData1->jrvRecordsControl;
        form->catchUp();
        for (const Column& column : columns) {
            jRecordItem* item = form->item(QString::fromLatin1(column.name));
            ASSERT_TRUE(item) << column.name << " is not on the form";
            EXPECT_EQ(int(item->kind()), int(column.shown)) << column.name;
        }
    };
    main->show();
    for (const char* table : {"People", "Nobody"}) {
        SCOPED_TRACE(table);
        clickNew();
        ASSERT_TRUE(main->activeDocumentWindow());
        bool sourced = false;
        whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
            whenDialogShows<frmDBSource>([&](frmDBSource* d) {
                dOZSession* c = d->dOZSession1;
                enterSource(c, path);
                inSchema(c, [&](frmZDOSchema* schema) {
                    QListWidget* tables = schema->jDOSTLTables->lstTables;
                    const auto found = tables->findItems(QString::fromLatin1(table), Qt::MatchExactly);
                    ASSERT_EQ(found.size(), 1);
                    tables->setCurrentItem(found.first());
                    bool fieldsShown = false;
                    whenDialogShows<frmZDOFieldSetup>([&](frmZDOFieldSetup* f) {
                        fieldsShown = true;
                        for (const Column& column : columns) {
                            bool added = false;
                            whenDialogShows<frmZDOAddFields>([&](frmZDOAddFields* a) {
                                a->txtColumnName->setText(QString::fromLatin1(column.name));
                                const int format = a->cboColumnFormat->findText(QString::fromLatin1(column.format));
                                ASSERT_GE(format, 0) << column.format;
                                a->cboColumnFormat->setCurrentIndex(format);
                                QTest::mouseClick(a->cmdAdd, Qt::LeftButton);
                                added = !a->isVisible();
                                if (a->isVisible())
                                    a->reject();
                            });
                            modMessageBox::recorder().queueReply(mb::No);
                            QTest::mouseClick(f->cmdAdd, Qt::LeftButton);
                            EXPECT_TRUE(added) << column.name << " was not added";
                        }
                        // Replies no question took are not left for the next.
                        modMessageBox::recorder().clear();
                        QTest::mouseClick(f->cmdClose, Qt::LeftButton);
                    });
                    QTest::mouseClick(schema->jDOSTLTables->cmdFieldStructure, Qt::LeftButton);
                    EXPECT_TRUE(fieldsShown);
                });
                chooseTable(c, QString::fromLatin1(table));
                QTest::mouseClick(d->cmdOK, Qt::LeftButton);
                sourced = !d->isVisible();
            });
            if (setup->cmdDataSource->isVisible())
                QTest::mouseClick(setup->cmdDataSource, Qt::LeftButton);
            else
                QTest::mouseClick(setup->jMessage1->cmdButton, Qt::LeftButton);
            if (sourced)
                expectEditors(setup, "after the source's Ok");
            QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
        });
        main->action(QStringLiteral("mnuDBSetup"))->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(sourced) << "the source was not taken";
        bool again = false;
        whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
            again = true;
            expectEditors(setup, "opened again");
            QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
        });
        main->action(QStringLiteral("mnuDBSetup"))->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(again);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, DatabaseSchemaOn, ::testing::Values("sqlite", "postgres"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST_F(DatabaseSchema, OkOnADatabaseWithoutTablesOffersTheFirstTableThroughTheSchema)
{
    const QString path = database(QStringLiteral("empty.db"), {});
    inDatabaseSource([&](frmDBSource* source) {
        dOZSession* c = source->dOZSession1;
        enterSource(c, path);
        c->cboLinkedTable->showPopup();
        c->cboLinkedTable->hidePopup();
        bool opened = false;
        whenDialogShows<frmZDOSchema>([&](frmZDOSchema* d) {
            opened = true;
            addTableWithoutFields(d, QStringLiteral("Guests"));
            EXPECT_TRUE(d->isTableModified());
            QTest::mouseClick(d->cmdClose, Qt::LeftButton);
        });
        modMessageBox::recorder().clear();
        // Yes to "create a table?".
        modMessageBox::recorder().queueReply(mb::Yes);
        QTest::mouseClick(source->cmdOK, Qt::LeftButton);
        ASSERT_TRUE(opened);
        if (source->isVisible()) {
            chooseTable(c, QStringLiteral("Guests"));
            QTest::mouseClick(source->cmdOK, Qt::LeftButton);
        }
        EXPECT_TRUE(source->getExitStatus());
    });
    EXPECT_EQ(main->activeDocumentWindow()->getDocumentData()->getZDOSession()->getCommand()->getLinkedTable(),
              QStringLiteral("Guests"));
    // The design is not saved on closing.
    modMessageBox::recorder().queueReply(mb::No);
}

// A table added in Schema without fields, on a database that has tables,
// is offered in the source's list once Schema closes; another database
// chosen afterwards in the same dialog does not show it.
TEST_F(DatabaseSchema, ATableAddedWithoutFieldsIsListedForItsDatabaseOnly)
{
    const QString path = database(QStringLiteral("people.db"), {"CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY)"});
    const QString other = database(QStringLiteral("other.db"), {"CREATE TABLE \"Badges\" (\"ID\" INTEGER PRIMARY KEY)"});
    inDatabaseSource([&](frmDBSource* source) {
        dOZSession* c = source->dOZSession1;
        enterSource(c, path);
        inSchema(c, [&](frmZDOSchema* d) { addTableWithoutFields(d, QStringLiteral("Guests")); });
        EXPECT_EQ(entries(c->cboLinkedTable).filter(QStringLiteral("Guests")).size(), 1)
            << entries(c->cboLinkedTable).join(',').toStdString();
        enterSource(c, other);
        c->cboLinkedTable->showPopup();
        c->cboLinkedTable->hidePopup();
        const QStringList listed = entries(c->cboLinkedTable);
        EXPECT_EQ(listed.filter(QStringLiteral("Badges")).size(), 1) << listed.join(',').toStdString();
        EXPECT_TRUE(listed.filter(QStringLiteral("Guests")).isEmpty()) << listed.join(',').toStdString();
        // Ok binds the design to the other database, whose tables it then lists.
        chooseTable(c, QStringLiteral("Badges"));
        QTest::mouseClick(source->cmdOK, Qt::LeftButton);
        EXPECT_TRUE(source->getExitStatus());
    });
    const auto session = main->activeDocumentWindow()->getDocumentData()->getZDOSession();
    EXPECT_EQ(session->getCommand()->getLinkedTable(), QStringLiteral("Badges"));
    const auto tables = session->getCatalog()->getZDOXTableList();
    ASSERT_TRUE(tables);
    EXPECT_EQ(tables->getTableNames(), QStringList{QStringLiteral("Badges")});
    modMessageBox::recorder().queueReply(mb::No);
}

// A table added without fields is not yet in the database: renaming it
// renames what Schema holds for it, and a name another table has, in the
// database or added the same way, is refused as adding it would be.
TEST_F(DatabaseSchema, ATableAddedWithoutFieldsIsRenamedBeforeTheDatabaseHoldsIt)
{
    const QString path = database(QStringLiteral("people.db"), {"CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY)"});
    inDatabaseSource([&](frmDBSource* source) {
        dOZSession* c = source->dOZSession1;
        enterSource(c, path);
        inSchema(c, [&](frmZDOSchema* d) {
            QListWidget* tables = d->jDOSTLTables->lstTables;
            const auto rename = [&](const QString& from, const QString& to) {
                const auto found = tables->findItems(from, Qt::MatchExactly);
                ASSERT_EQ(found.size(), 1) << from.toStdString();
                tables->setCurrentItem(found.first());
                modMessageBox::recorder().clear();
                answers = {to};
                QTest::mouseClick(d->jDOSTLTables->cmdRenameTable, Qt::LeftButton);
            };
            addTableWithoutFields(d, QStringLiteral("Guests"));
            addTableWithoutFields(d, QStringLiteral("Hosts"));
            rename(QStringLiteral("Guests"), QStringLiteral("Visitors"));
            EXPECT_TRUE(modMessageBox::recorder().shown().empty())
                << modMessageBox::recorder().last().text.toStdString();
            EXPECT_EQ(tables->findItems(QStringLiteral("Visitors"), Qt::MatchExactly).size(), 1);
            EXPECT_TRUE(tables->findItems(QStringLiteral("Guests"), Qt::MatchExactly).isEmpty());

            const struct {
                const char* from;
                const char* to;
            } taken[] = {{"Visitors", "people"}, {"Visitors", "HOSTS"}, {"People", "Visitors"}};
            for (const auto& t : taken) {
                rename(QString::fromLatin1(t.from), QString::fromLatin1(t.to));
                ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u) << t.from << " to " << t.to;
                EXPECT_EQ(modMessageBox::recorder().last().text.toStdString(),
                          QStringLiteral("A table named \"%1\" exists already.").arg(QString::fromLatin1(t.to)).toStdString());
                EXPECT_EQ(tables->findItems(QString::fromLatin1(t.from), Qt::MatchExactly).size(), 1) << t.from;
            }
        });
        const QStringList listed = entries(c->cboLinkedTable);
        EXPECT_EQ(listed.filter(QStringLiteral("Visitors")).size(), 1) << listed.join(',').toStdString();
        EXPECT_TRUE(listed.filter(QStringLiteral("Guests")).isEmpty()) << listed.join(',').toStdString();
        EXPECT_EQ(listed.filter(QStringLiteral("People")).size(), 1) << listed.join(',').toStdString();
    });
    modMessageBox::recorder().queueReply(mb::No);
}

// Sources without table categories get one list and no tabs; what that
// list reports is what the dialog reports.
TEST(DatabaseSchemaArrangement, SourcesWithoutTableCategoriesShowOneListWithoutTabs)
{
    struct Case {
        int32_t type;
        bool tabbed;
    };
    for (const Case c : {Case{1, true}, Case{3, false}}) {
        SCOPED_TRACE(c.type);
        auto document = std::make_shared<clsDocument>();
        document->getZDOSession()->getAddress()->setDBType(c.type);
        frmZDOSchema d;
        d.initializeDialog(document, QString(), false);
        d.show();
        EXPECT_EQ(d.isTabbed(), c.tabbed);
        EXPECT_EQ(d.SSTab1->isVisible(), c.tabbed);
        EXPECT_EQ(d.jDOSTLTablesForSingularTableTypeSupportDBs->isVisible(), !c.tabbed);
        EXPECT_FALSE(d.isTableModified());
        EXPECT_TRUE(d.getSelectedTable().isEmpty());
    }
}

} // namespace
