// The connection set-up control over real SQLite files: the table list and
// its categories, the names it hands back, the reset after a new source,
// and a table whose name holds quotes and blanks.
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOOptions.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "data/tests/odbcEnvironment.h"
#include "document/clsDocument.h"
#include "records/source/dOZSession.h"
#include "texts/clsRecordingMessageBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ConnectionControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The driver manager reads its lists once per process: the test
        // DSNs are set up before any control lists them.
        dataTests::odbcEnvironment();
        path = dir.filePath(QStringLiteral("cards.db"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            for (const char* sql : {"CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT)",
                                    "INSERT INTO People (Name) VALUES ('Ana')",
                                    "CREATE TABLE \"Odd \"\"Quoted\"\" 'Name'\" (ID INTEGER PRIMARY KEY, Code TEXT)",
                                    "INSERT INTO \"Odd \"\"Quoted\"\" 'Name'\" (Code) VALUES ('Z1')",
                                    "CREATE VIEW Adults AS SELECT * FROM People"})
                ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("seed"));
        document = std::make_shared<clsDocument>();
        clsZDOSession* session = document->getZDOSession().get();
        session->getAddress()->setDBType(1);
        session->getAddress()->setConnectionSettings(path);
        session->getCommand()->setLinkedTable(QStringLiteral("People"));
        modMessageBox::recorder().clear();
    }

    void selectCategory(dOZSession& c, int32_t category)
    {
        const int at = c.cboTableTypeCategory->findData(category);
        ASSERT_GE(at, 0);
        c.cboTableTypeCategory->setCurrentIndex(at);
        emit c.cboTableTypeCategory->activated(at);
    }

    QStringList listed(const dOZSession& c) const
    {
        QStringList out;
        for (int i = 0; i < c.cboLinkedTable->count(); ++i)
            out << c.cboLinkedTable->itemText(i);
        return out;
    }

    QTemporaryDir dir;
    QString path;
    std::shared_ptr<clsDocument> document;
};

TEST_F(ConnectionControl, ListsTheTablesOfACategoryAndHandsBackTheBareName)
{
    dOZSession c;
    c.intializeZDOSession(document, false);
    EXPECT_EQ(c.getSelectedDBType(), 1);
    // An SQLite file shows under its own entry, stored as kind 1.
    EXPECT_EQ(c.cboDBType->currentText(), QStringLiteral("SQLite Database (*.db, *.sqlite, *.sqlite3)"));
    EXPECT_EQ(c.txtLocation(c.getSelectedEntry())->text(), path);
    EXPECT_EQ(c.readLinkedTable(), QStringLiteral("People"));

    selectCategory(c, 1);
    EXPECT_EQ(listed(c), QStringList{QStringLiteral("Adults")});
    selectCategory(c, 3);
    EXPECT_EQ(listed(c).size(), 1);
    EXPECT_TRUE(c.readLinkedTable().isEmpty()) << "the placeholder is no table";

    // Every kind in one list: each entry carries its kind, the name comes
    // back without it.
    selectCategory(c, -1);
    const int at = c.cboLinkedTable->findText(QStringLiteral("Adults"), Qt::MatchEndsWith);
    ASSERT_GE(at, 0);
    EXPECT_NE(c.cboLinkedTable->itemText(at), QStringLiteral("Adults"));
    c.cboLinkedTable->setCurrentIndex(at);
    emit c.cboLinkedTable->activated(at);
    EXPECT_EQ(c.readLinkedTable(), QStringLiteral("Adults"));
    ASSERT_TRUE(c.isUserInputValid());
    EXPECT_EQ(c.readZDOSession()->getCommand()->getLinkedTable(), QStringLiteral("Adults"));
    // The document keeps its own session until its host takes the copy.
    EXPECT_EQ(document->getZDOSession()->getCommand()->getLinkedTable(), QStringLiteral("People"));
}

TEST_F(ConnectionControl, EveryBoxStartsAtTheSamePlace)
{
    // The rows stand in frames of their own, their captions of different
    // widths: the boxes still line up under one another.
    dOZSession c;
    c.intializeZDOSession(document, false);
    c.resize(500, 300);
    c.show();
    QApplication::processEvents();
    const auto left = [&c](const QWidget* box) { return box->mapTo(&c, QPoint(0, 0)).x(); };
    EXPECT_EQ(left(c.cboTableTypeCategory), left(c.cboDBType));
    EXPECT_EQ(left(c.cboLinkedTable), left(c.cboDBType));
    EXPECT_EQ(left(c.txtLocation(c.getSelectedEntry())), left(c.cboDBType));

    // A text file has no table box: Schema keeps its size at the right.
    const int text = c.cboDBType->findText(QStringLiteral("Text File"), Qt::MatchStartsWith);
    ASSERT_GE(text, 0);
    c.cboDBType->setCurrentIndex(text);
    emit c.cboDBType->activated(text);
    QApplication::processEvents();
    ASSERT_TRUE(c.cmdSchema->isVisible());
    EXPECT_EQ(c.cmdSchema->width(), c.cmdSchema->sizeHint().width());
    EXPECT_EQ(c.cmdSchema->geometry().right(), c.cboDBType->geometry().right());
}

TEST_F(ConnectionControl, ANewFileResetsTheTablesAndTheLogin)
{
    dOZSession c;
    document->getZDOSession()->getAddress()->setUserID(QStringLiteral("ann"));
    document->getZDOSession()->getAddress()->setUserPassword(QStringLiteral("pw"));
    c.intializeZDOSession(document, false);
    ASSERT_GT(c.cboLinkedTable->count(), 1);
    QLineEdit* location = c.txtLocation(c.getSelectedEntry());
    QTest::keyClicks(location, QStringLiteral("x"));
    EXPECT_EQ(c.cboLinkedTable->count(), 1);
    EXPECT_TRUE(c.readLinkedTable().isEmpty());
    // Opening the list checks the entered file each time.
    c.cboLinkedTable->showPopup();
    c.cboLinkedTable->hidePopup();
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("not found")));
    location->setText(path);
    c.cboLinkedTable->showPopup();
    c.cboLinkedTable->hidePopup();
    EXPECT_GT(c.cboLinkedTable->count(), 1);
    const auto session = c.readZDOSession();
    EXPECT_TRUE(session->getAddress()->getUserID().isEmpty());
    EXPECT_TRUE(session->getAddress()->getUserPassword().isEmpty());
}

TEST_F(ConnectionControl, ATableNamedWithQuotesAndBlanksIsBoundAndRead)
{
    const QString odd = QStringLiteral("Odd \"Quoted\" 'Name'");
    dOZSession c;
    c.intializeZDOSession(document, false);
    selectCategory(c, 0);
    const int at = c.cboLinkedTable->findText(odd);
    ASSERT_GE(at, 0);
    c.cboLinkedTable->setCurrentIndex(at);
    emit c.cboLinkedTable->activated(at);
    ASSERT_TRUE(c.isUserInputValid());
    const auto session = c.readZDOSession();
    ASSERT_EQ(session->getCommand()->getLinkedTable(), odd);
    infZDORecordset* rows = session->getRecordset();
    ASSERT_TRUE(rows && rows->isRecordsetOpen());
    ASSERT_TRUE(rows->moveToFirstRecord());
    EXPECT_EQ(rows->getFieldValue(QStringLiteral("Code")).toString(), QStringLiteral("Z1"));
}

// An ODBC data-source name of the SQLite ODBC driver: listed, chosen, its
// tables read through the driver manager.
TEST_F(ConnectionControl, ADataSourceNameIsListedAndItsTablesRead)
{
    ASSERT_TRUE(dataTests::odbcEnvironment().ready);
    dOZSession c;
    c.intializeZDOSession(document, false);
    const int dsn = c.cboODBCDataSource->findText(QStringLiteral("CardsDSN"));
    ASSERT_GE(dsn, 0);
    c.selectDBType(8);
    c.cboODBCDataSource->setCurrentIndex(dsn);
    c.cboLinkedTable->showPopup();
    c.cboLinkedTable->hidePopup();
    ASSERT_TRUE(modMessageBox::recorder().shown().empty()) << modMessageBox::recorder().last().text.toStdString();
    const int at = c.cboLinkedTable->findText(QStringLiteral("Cardholders"));
    ASSERT_GE(at, 0) << listed(c).join(u',').toStdString();
    c.cboLinkedTable->setCurrentIndex(at);
    emit c.cboLinkedTable->activated(at);
    ASSERT_TRUE(c.isUserInputValid());
    const auto session = c.readZDOSession();
    EXPECT_EQ(session->getAddress()->getConnectionSettings(), QStringLiteral("CardsDSN"));
    infZDORecordset* rows = session->getRecordset();
    ASSERT_TRUE(rows && rows->isRecordsetOpen());
    ASSERT_TRUE(rows->moveToFirstRecord());
    EXPECT_EQ(rows->getFieldValue(QStringLiteral("Name")).toString(), QStringLiteral("Ana"));
}

// The Options toolbar command edits the working copy's options: what the
// dialog does not show stays as it was.
TEST_F(ConnectionControl, OptionsKeepEverySettingTheDialogDoesNotShow)
{
    auto options = document->getZDOSession()->getZDOOptions();
    options->getConnectionOptions()->setConnectionTimeout(77);
    document->getZDOSession()->setZDOOptions(options.get());
    dOZSession c;
    c.intializeZDOSession(document, false);
    QTimer::singleShot(0, [] {
        if (auto* d = QApplication::activeModalWidget())
            if (auto* ok = d->findChild<QPushButton*>(QStringLiteral("cmdOK")))
                ok->click();
    });
    c.showDBOptions();
    EXPECT_EQ(c.readZDOSession()->getZDOOptions()->getConnectionOptions()->getConnectionTimeout(), 77);
}

} // namespace

// Down on the closed table list, before it was ever opened, chooses the
// first table (the list is filled as opening it fills it); the next Down
// steps to the next table.
TEST_F(ConnectionControl, DownOnTheClosedTableListChoosesItsFirstTableThenTheNext)
{
    dOZSession c;
    c.intializeZDOSession(document, false);
    QLineEdit* location = c.txtLocation(c.getSelectedEntry());
    location->setText(location->text() + QStringLiteral("x"));
    location->setText(path);
    ASSERT_EQ(c.cboLinkedTable->count(), 1);
    const QString caption = c.cboLinkedTable->currentText();
    QTest::keyClick(c.cboLinkedTable, Qt::Key_Down);
    ASSERT_GT(c.cboLinkedTable->count(), 1);
    EXPECT_EQ(c.cboLinkedTable->currentIndex(), 0);
    EXPECT_NE(c.cboLinkedTable->currentText(), caption);
    EXPECT_FALSE(c.readLinkedTable().isEmpty());
    QTest::keyClick(c.cboLinkedTable, Qt::Key_Down);
    EXPECT_EQ(c.cboLinkedTable->currentIndex(), 1);
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
}
