// The database field chooser over a document bound to a real SQLite table,
// in a started program (the data session is the data layer's own).
#include "app/modMainTessarySuite.h"
#include "app/tests/headlessProgram.h"
#include "data/session/clsZDOSession.h"
#include "designer/panels/jSelectDBField.h"
#include "document/clsDocument.h"
#include "shell/tests/shellTestSupport.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class DatabaseFieldChooser : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        ASSERT_TRUE(headlessProgram::start(modMainTessarySuite::registerProgram));
        database = dir.filePath(QStringLiteral("cards.db"));
        {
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
        const auto session = std::dynamic_pointer_cast<clsZDOSession>(document->getZDOSession());
        ASSERT_TRUE(session);
        session->getAddress()->setDBType(1);
        session->getAddress()->setConnectionSettings(database);
        session->getCommand()->setLinkedTable(QStringLiteral("Cardholders"));
        session->synchronize(true);
    }
    void TearDown() override
    {
        document.reset();
        headlessProgram::stop();
        FreshAppData::TearDown();
    }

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
    EXPECT_EQ(chooser.getDBText(), QStringLiteral("<<>>"));
}
