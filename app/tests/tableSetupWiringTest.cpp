// Table Setup as a designer user reaches it: Database Setup's File menu
// over the design's SQLite source, and a new table made there under the
// name it proposes; on a design saved and opened again from its file, a
// column added through Field Setup, and a source set read-only that keeps
// its structure.
#include "app/tests/designerWindowFixture.h"

#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "document/clsDocument.h"
#include "data/session/clsZDOConnection.h"
#include "records/editor/jDBEditor.h"
#include "records/list/clsRecordPageModel.h"
#include "records/source/frmDBSetup.h"
#include "records/structure/dOZSchemaTableList.h"
#include "records/structure/frmZDOAddFields.h"
#include "records/structure/frmZDOFieldSetup.h"
#include "records/structure/frmZDOTableSetup.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"
#include "texts/modTextsDialogs.h"

#include <QAction>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

class TableSetupWiring : public DesignerWindowFixture {};

TEST_F(TableSetupWiring, DatabaseSetupsFileMenuOpensTableSetupOverTheDesignsSource)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("people.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT)")));
        // Numbered names with a gap: the next name follows the largest.
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE Table1 (ID INTEGER PRIMARY KEY)")));
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE table7 (ID INTEGER PRIMARY KEY)")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("seed"));
    main->show();
    clickNew();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    clsZDOSession* session = w->getDocumentData()->getZDOSession().get();
    session->getAddress()->setDBType(1);
    session->getAddress()->setConnectionSettings(path);
    session->getCommand()->setLinkedTable(QStringLiteral("People"));

    QString proposed;
    modTextsDialogs::setInputBox([&proposed](const QString&, const QString&, const QString& offered, QString& answer) {
        proposed = offered;
        answer = QStringLiteral("Visits");
        return true;
    });
    bool sawTables = false;
    whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
        ASSERT_TRUE(setup->mnuTableSetup->isVisible());
        whenDialogShows<frmZDOTableSetup>([&](frmZDOTableSetup* tables) {
            dOZSchemaTableList* list = tables->dOZSchemaTableList1;
            sawTables = !list->lstTables->findItems(QStringLiteral("People"), Qt::MatchExactly).isEmpty();
            // A new table, and No to adding its fields now.
            modMessageBox::recorder().queueReply(mb::No);
            QTest::mouseClick(list->cmdAddTable, Qt::LeftButton);
            EXPECT_EQ(proposed, "Table8");
            EXPECT_FALSE(list->lstTables->findItems(QStringLiteral("Visits"), Qt::MatchExactly).isEmpty());
            EXPECT_TRUE(tables->isTableModified());
            QTest::mouseClick(tables->cmdClose, Qt::LeftButton);
        });
        setup->mnuTableSetup->trigger();
        QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
    });
    main->action(QStringLiteral("mnuDBSetup"))->trigger();
    QApplication::processEvents();
    modTextsDialogs::setInputBox({});
    EXPECT_TRUE(sawTables);
}

// The column names of an SQLite table, read on a connection of its own.
QStringList columnsOf(const QString& file, const QString& table)
{
    QStringList out;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("columns"));
        db.setDatabaseName(file);
        EXPECT_TRUE(db.open());
        const QSqlRecord columns = db.record(table);
        for (int i = 0; i < columns.count(); ++i)
            out << columns.fieldName(i);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("columns"));
    return out;
}

// A design bound to the user's own SQLite file, saved, closed and opened
// again from its file: its session reads the file read-only, yet Table
// Setup and Field Setup change the file's structure as right after the
// design was made, unless the user set the source read-only.
TEST_F(TableSetupWiring, AReopenedDesignsTablesAndFieldsAreTheUsersToChangeUnlessTheSourceIsReadOnly)
{
    // An exclusive lock takes precedence over read-only: the source then
    // opens for writing, so its structure is the user's to change too.
    const struct {
        bool readOnly, exclusive;
        const char* name;
    } sources[] = {{false, false, "writable source"},
                   {true, false, "source set read-only"},
                   {true, true, "source set read-only with an exclusive lock"}};
    for (const auto& source : sources) {
        SCOPED_TRACE(source.name);
        const bool readOnly = source.readOnly && !source.exclusive;
        QTemporaryDir dir;
        const QString database = dir.filePath(QStringLiteral("people.db"));
        const QString design = dir.filePath(QStringLiteral("people.kvq"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
            db.setDatabaseName(database);
            ASSERT_TRUE(db.open());
            ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT)")));
            ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("INSERT INTO People (Name) VALUES ('Ada')")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("seed"));
        main->show();
        clickNew();
        frmOUDoc* made = main->activeDocumentWindow();
        ASSERT_TRUE(made);
        clsZDOSession* madeSession = made->getDocumentData()->getZDOSession().get();
        madeSession->getAddress()->setDBType(1);
        madeSession->getAddress()->setConnectionSettings(database);
        madeSession->getCommand()->setLinkedTable(QStringLiteral("People"));
        madeSession->getConnection()->getConnectionOptions()->setIsReadOnly(source.readOnly);
        madeSession->getConnection()->getConnectionOptions()->setExclusiveLock(source.exclusive);
        answerFile(design);
        main->action(QStringLiteral("FileSaveAs"))->trigger();
        ASSERT_TRUE(QFileInfo::exists(design));
        main->action(QStringLiteral("FileClose"))->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(main->documentWindows().isEmpty());
        answerFile(design);
        main->action(QStringLiteral("FileOpen"))->trigger();
        QApplication::processEvents();
        frmOUDoc* reopened = main->activeDocumentWindow();
        ASSERT_TRUE(reopened);
        ASSERT_TRUE(reopened->getDocumentData()->getZDOSession()->isStoredOrigin());

        bool sawFieldSetup = false;
        QStringList listed;
        whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
            whenDialogShows<frmZDOTableSetup>([&](frmZDOTableSetup* tables) {
                dOZSchemaTableList* list = tables->dOZSchemaTableList1;
                EXPECT_TRUE(list->fraButtons->isVisible());
                EXPECT_EQ(list->cmdAddTable->isEnabled(), !readOnly);
                EXPECT_EQ(list->cmdRenameTable->isEnabled(), !readOnly);
                EXPECT_EQ(list->cmdDeleteTable->isEnabled(), !readOnly);
                // The fields can be looked at either way.
                EXPECT_TRUE(list->cmdFieldStructure->isEnabled());
                whenDialogShows<frmZDOFieldSetup>([&](frmZDOFieldSetup* fields) {
                    sawFieldSetup = true;
                    EXPECT_EQ(fields->msgColumns->rowCount(), 2);
                    EXPECT_EQ(fields->fraColumnButtons->isVisible(), !readOnly);
                    if (!readOnly) {
                        whenDialogShows<frmZDOAddFields>([](frmZDOAddFields* add) {
                            QTest::keyClicks(add->txtColumnName, QStringLiteral("Badge"));
                            QTest::mouseClick(add->cmdAdd, Qt::LeftButton);
                        });
                        QTest::mouseClick(fields->cmdAdd, Qt::LeftButton);
                        EXPECT_EQ(fields->msgColumns->rowCount(), 3);
                        EXPECT_TRUE(fields->isColumnModified());
                    }
                    QTest::mouseClick(fields->cmdClose, Qt::LeftButton);
                });
                list->lstTables->setCurrentItem(list->lstTables->findItems(QStringLiteral("People"), Qt::MatchExactly).value(0));
                QTest::mouseClick(list->cmdFieldStructure, Qt::LeftButton);
                QTest::mouseClick(tables->cmdClose, Qt::LeftButton);
            });
            setup->mnuTableSetup->trigger();
            // The record list shows the table's columns as they now are.
            if (const clsRecordPageModel* records = setup->jDBEditor1->listModel())
                for (int c = 0; c < records->columnCount(); ++c)
                    listed << records->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
        });
        main->action(QStringLiteral("mnuDBSetup"))->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(sawFieldSetup);
        const QStringList expected = readOnly ? QStringList{QStringLiteral("ID"), QStringLiteral("Name")}
                                              : QStringList{QStringLiteral("ID"), QStringLiteral("Name"), QStringLiteral("Badge")};
        EXPECT_EQ(columnsOf(database, QStringLiteral("People")), expected);
        EXPECT_EQ(listed.contains(QStringLiteral("Badge")), !readOnly) << listed.join(u',').toStdString();
        // The session's own connection still only reads.
        EXPECT_TRUE(reopened->getDocumentData()->getZDOSession()->getConnection()->getAdoConnection()->isReadOnly());
        reopened->markSaved();
        main->action(QStringLiteral("FileClose"))->trigger();
        QApplication::processEvents();
    }
}

} // namespace
