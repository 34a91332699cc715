// Table Setup as a designer user reaches it: Database Setup's File menu
// over the design's SQLite source, and a new table made there under the
// name it proposes.
#include "app/tests/designerWindowFixture.h"

#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "document/clsDocument.h"
#include "records/source/frmDBSetup.h"
#include "records/structure/dOZSchemaTableList.h"
#include "records/structure/frmZDOTableSetup.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"
#include "texts/modTextsDialogs.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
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

} // namespace
