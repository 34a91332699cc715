// Table Setup, Field Setup and Add Column over a real SQLite file and a
// PostgreSQL server the test starts, driven as a user drives them: tables
// added, renamed and deleted, columns added, renamed and deleted, hostile
// names refused or kept as one identifier, the linked table's deletion, and
// an AutoNumber the database cannot make.
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "document/clsDocument.h"
#include "platform/ado/adoConnection.h"
#include "records/structure/dOZSchemaTableList.h"
#include "records/structure/frmZDOAddFields.h"
#include "records/structure/frmZDOFieldSetup.h"
#include "records/structure/frmZDOTableSetup.h"
#include "records/tests/recordTestSupport.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"
#include "texts/modTextsDialogs.h"
#include "widgets/controls/jSpinText.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QRegularExpression>
#include <QGroupBox>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs `act` on the next visible dialog of type T, once it is up.
template <class T>
void whenShown(std::function<void(T*)> act)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<T*>(w); d && d->isVisible()) {
                timer->stop();
                timer->deleteLater();
                act(d);
                return;
            }
    });
    timer->start();
}

// One database per test, "sqlite" (a file, reached as an Access file is)
// or "postgres" (the public schema of the shared server, emptied first).
class TableSetup : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override
    {
        if (!useDatabase(QStringLiteral("cards.db"))) {
            QString why;
            recordTests::sharedServer(&why);
            GTEST_SKIP() << "no PostgreSQL server: " << why.toStdString();
        }
        seed({"CREATE TABLE \"People\" (\"ID\" INTEGER PRIMARY KEY, \"Name\" TEXT)",
              "CREATE TABLE \"Badges\" (\"Code\" TEXT)"});
        document = newDocument();
        document->getZDOSession()->getCommand()->setLinkedTable(QStringLiteral("People"));
        modMessageBox::recorder().clear();
        answers.clear();
        modTextsDialogs::setInputBox([this](const QString&, const QString&, const QString& proposed, QString& answer) {
            proposals.push_back(proposed);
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
        document.reset();
        if (connection)
            connection->close();
    }

    bool postgres() const { return GetParam() == "postgres"; }

    // A new, empty database of the test's engine: a file of that name, or
    // the server's public schema emptied. Skips without a server.
    bool useDatabase(const QString& fileName)
    {
        if (postgres() && !recordTests::sharedServer(nullptr))
            return false;
        if (connection)
            connection->close();
        connection = std::make_shared<ado::Connection>();
        if (postgres()) {
            connectionString = recordTests::sharedServer(nullptr)->connectionString();
            EXPECT_TRUE(connection->open(connectionString)) << connection->lastError().toStdString();
            recordTests::exec(connection, QStringLiteral("DROP SCHEMA public CASCADE"));
            recordTests::exec(connection, QStringLiteral("CREATE SCHEMA public"));
            return true;
        }
        path = recordTests::newSqliteFile(dir, fileName);
        connectionString = QStringLiteral("Data Source=") + path;
        EXPECT_TRUE(connection->open(connectionString)) << connection->lastError().toStdString();
        return true;
    }

    // A design whose session reaches the test's database.
    std::shared_ptr<clsDocument> newDocument() const
    {
        auto made = std::make_shared<clsDocument>();
        clsZDOAddress* address = made->getZDOSession()->getAddress();
        if (postgres()) {
            address->setDBType(10);
            address->setConnectionSettings(connectionString);
        } else {
            address->setDBType(1);
            address->setConnectionSettings(path);
        }
        return made;
    }

    void seed(std::initializer_list<const char*> statements)
    {
        for (const char* sql : statements)
            recordTests::exec(connection, QString::fromUtf8(sql));
    }

    // What the database holds, read through a connection of its own.
    QStringList tablesInFile() const
    {
        QStringList out = connection->database().tables();
        out.removeAll(QStringLiteral("sqlite_sequence"));
        out.sort();
        return out;
    }
    QStringList columnsInFile(const QString& table) const
    {
        const QSqlDatabase db = connection->database();
        const QSqlRecord r = db.record(db.driver()->escapeIdentifier(table, QSqlDriver::TableName));
        QStringList out;
        for (int i = 0; i < r.count(); ++i)
            out << r.fieldName(i);
        return out;
    }

    static void select(QListWidget* list, const QString& name)
    {
        const auto found = list->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        list->setCurrentItem(found.first());
    }

    QTemporaryDir dir;
    QString path;
    QString connectionString;
    std::shared_ptr<ado::Connection> connection;
    std::shared_ptr<clsDocument> document;
    std::deque<QString> answers;
    QStringList proposals;
};

TEST_P(TableSetup, AddsATableWithItsColumnsThenRenamesAndDeletesIt)
{
    frmZDOTableSetup form;
    form.initializeTableSetup(document, QStringLiteral("People"), false);
    dOZSchemaTableList* list = form.dOZSchemaTableList1;
    EXPECT_EQ(list->lstTables->currentItem()->text(), QStringLiteral("People"));
    EXPECT_TRUE(list->cmdAddTable->isEnabled());

    // Add: the name, Yes to "add fields?", then in Field Setup the Add Column
    // dialog opens by itself; one text column, No to more.
    answers = {QStringLiteral("  Visits  ")};
    modMessageBox::recorder().queueReply(mb::Yes);
    modMessageBox::recorder().queueReply(mb::No);
    bool sawAdd = false;
    whenShown<frmZDOFieldSetup>([&](frmZDOFieldSetup* fields) {
        whenShown<frmZDOAddFields>([&sawAdd, fields](frmZDOAddFields* add) {
            sawAdd = true;
            EXPECT_EQ(add->txtColumnName->selectedText(), add->txtColumnName->text());
            // Clicked into again from another box, the whole name is selected.
            add->cboColumnFormat->setFocus();
            QTest::mouseClick(add->txtColumnName, Qt::LeftButton, {}, QPoint(4, add->txtColumnName->height() / 2));
            QApplication::processEvents();
            EXPECT_TRUE(add->txtColumnName->hasFocus());
            EXPECT_EQ(add->txtColumnName->selectedText(), add->txtColumnName->text());
            add->txtColumnName->setText(QStringLiteral(" Note "));
            add->cboColumnFormat->setCurrentText(QStringLiteral("Text"));
            EXPECT_FALSE(add->jstColumnSize->isHidden());
            // Add has a key of its own; every type's description reads as
            // sentences ("value. String", never "value.String").
            EXPECT_TRUE(add->cmdAdd->text().contains(u'&')) << add->cmdAdd->text().toStdString();
            const int chosen = add->cboColumnType->currentIndex();
            for (int i = 0; i < add->cboColumnType->count(); ++i) {
                add->cboColumnType->setCurrentIndex(i);
                EXPECT_FALSE(add->lblTypeDescription->text().contains(QRegularExpression(QStringLiteral("[a-z]\\.[A-Z]"))))
                    << add->lblTypeDescription->text().toStdString();
            }
            add->cboColumnType->setCurrentIndex(chosen);
            QTest::mouseClick(add->cmdAdd, Qt::LeftButton);
            // After the column: "more?" is answered No, then Close.
            QTimer::singleShot(50, fields, [fields] {
                EXPECT_EQ(fields->msgColumns->rowCount(), 1);
                EXPECT_EQ(fields->msgColumns->item(0, 0)->text(), QStringLiteral("Note"));
                fields->cmdClose->click();
            });
        });
    });
    QTest::mouseClick(list->cmdAddTable, Qt::LeftButton);
    ASSERT_TRUE(sawAdd);
    EXPECT_EQ(proposals.value(0), QStringLiteral("Table1"));
    EXPECT_EQ(columnsInFile(QStringLiteral("Visits")), QStringList{QStringLiteral("Note")});
    EXPECT_EQ(list->lstTables->currentItem()->text(), QStringLiteral("Visits"));
    EXPECT_TRUE(form.isTableModified());
    EXPECT_FALSE(form.hasAssociatedTableChanged());

    // A change of letter case alone is no rename; a new name is.
    answers = {QStringLiteral("VISITS")};
    QTest::mouseClick(list->cmdRenameTable, Qt::LeftButton);
    EXPECT_TRUE(tablesInFile().contains(QStringLiteral("Visits")));
    answers = {QStringLiteral("Stays")};
    QTest::mouseClick(list->cmdRenameTable, Qt::LeftButton);
    EXPECT_EQ(tablesInFile(), (QStringList{QStringLiteral("Badges"), QStringLiteral("People"), QStringLiteral("Stays")}));
    EXPECT_EQ(list->lstTables->currentItem()->text(), QStringLiteral("Stays"));

    // No to the deletion keeps the table; Yes drops it.
    modMessageBox::recorder().queueReply(mb::No);
    QTest::mouseClick(list->cmdDeleteTable, Qt::LeftButton);
    EXPECT_TRUE(tablesInFile().contains(QStringLiteral("Stays")));
    modMessageBox::recorder().queueReply(mb::Yes);
    QTest::mouseClick(list->cmdDeleteTable, Qt::LeftButton);
    EXPECT_EQ(tablesInFile(), (QStringList{QStringLiteral("Badges"), QStringLiteral("People")}));
    EXPECT_FALSE(form.hasAssociatedTableChanged());
    EXPECT_EQ(form.getSelectedTable(), QStringLiteral("People"));
}

TEST_P(TableSetup, RenamingTheAssociatedTableHandsBackItsNewName)
{
    frmZDOTableSetup form;
    form.initializeTableSetup(document, QStringLiteral("People"), false);
    select(form.dOZSchemaTableList1->lstTables, QStringLiteral("People"));
    answers = {QStringLiteral("Guests")};
    QTest::mouseClick(form.dOZSchemaTableList1->cmdRenameTable, Qt::LeftButton);
    EXPECT_EQ(form.getSelectedTable(), QStringLiteral("Guests"));
    EXPECT_TRUE(form.isTableModified());
    EXPECT_TRUE(form.hasAssociatedTableChanged());
    EXPECT_EQ(document->getZDOSession()->getCommand()->getLinkedTable(), QStringLiteral("Guests"));
}

TEST_P(TableSetup, HostileTableNamesAreRefusedOrKeptAsOneName)
{
    struct Case {
        QString typed;
        bool made;
    };
    const Case cases[] = {
        {QStringLiteral("Odd \"quoted\"; DROP TABLE People;--"), true},
        {QStringLiteral("It's [here]"), true},
        {QStringLiteral("Tab\there"), false},
        {QStringLiteral("Bell\x07"), false},
        {QStringLiteral("Line\nbreak"), false},
        {QString(256, QLatin1Char('x')), false},
        // The server keeps at most 63 bytes of a name and would cut it.
        {QString(70, QLatin1Char('y')), !postgres()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        modMessageBox::recorder().clear();
        frmZDOTableSetup form;
        form.initializeTableSetup(document, QStringLiteral("People"), false);
        dOZSchemaTableList* list = form.dOZSchemaTableList1;
        select(list->lstTables, QStringLiteral("Badges"));
        // The new name goes to Rename straight: the add prompt cuts at 255.
        answers = {c.typed};
        QTest::mouseClick(list->cmdRenameTable, Qt::LeftButton);
        const QStringList tables = tablesInFile();
        EXPECT_TRUE(tables.contains(QStringLiteral("People")));
        EXPECT_EQ(tables.contains(c.typed), c.made);
        EXPECT_EQ(form.isTableModified(), c.made);
        if (!c.made) {
            EXPECT_TRUE(tables.contains(QStringLiteral("Badges")));
            ASSERT_FALSE(modMessageBox::recorder().shown().empty());
        } else {
            // Back to the old name for the next case.
            answers = {QStringLiteral("Badges")};
            select(list->lstTables, c.typed);
            QTest::mouseClick(list->cmdRenameTable, Qt::LeftButton);
        }
    }
}

TEST_P(TableSetup, DeletingTheLinkedTableNamesTheSessionsNewTable)
{
    frmZDOTableSetup form;
    form.initializeTableSetup(document, QStringLiteral("People"), false);
    select(form.dOZSchemaTableList1->lstTables, QStringLiteral("People"));
    modMessageBox::recorder().queueReply(mb::Yes);
    QTest::mouseClick(form.dOZSchemaTableList1->cmdDeleteTable, Qt::LeftButton);
    EXPECT_EQ(tablesInFile(), QStringList{QStringLiteral("Badges")});
    EXPECT_TRUE(form.isTableModified());
    EXPECT_TRUE(form.hasAssociatedTableChanged());
    EXPECT_EQ(form.getSelectedTable(), QStringLiteral("People"));
    // The session moves to the file's remaining table, and the last box
    // names it, not People.
    const QString linked = document->getZDOSession()->getCommand()->getLinkedTable();
    EXPECT_EQ(linked, QStringLiteral("Badges"));
    const auto& shown = modMessageBox::recorder().shown();
    ASSERT_GE(shown.size(), 2u);
    EXPECT_TRUE(shown.back().text.contains(QStringLiteral("Badges"))) << shown.back().text.toStdString();
    EXPECT_FALSE(shown.back().text.contains(QStringLiteral("People")));
}

TEST_P(TableSetup, DecliningTheLinkedTablesDeletionChangesNothing)
{
    frmZDOTableSetup form;
    form.initializeTableSetup(document, QStringLiteral("People"), false);
    select(form.dOZSchemaTableList1->lstTables, QStringLiteral("People"));
    modMessageBox::recorder().queueReply(mb::No);
    QTest::mouseClick(form.dOZSchemaTableList1->cmdDeleteTable, Qt::LeftButton);
    EXPECT_TRUE(tablesInFile().contains(QStringLiteral("People")));
    EXPECT_FALSE(form.isTableModified());
    EXPECT_FALSE(form.hasAssociatedTableChanged());
}

TEST_P(TableSetup, AnEmptyDatabaseAsksForItsFirstTableWhenShown)
{
    document.reset();
    ASSERT_TRUE(useDatabase(QStringLiteral("empty.db")));
    document = newDocument();
    frmZDOTableSetup form;
    form.initializeTableSetup(document, QString(), false);
    answers = {QStringLiteral("Guests")};
    modMessageBox::recorder().queueReply(mb::No);
    form.show();
    QCoreApplication::processEvents();
    EXPECT_TRUE(form.isTableModified());
    EXPECT_EQ(proposals.value(0), QStringLiteral("Table1"));
    EXPECT_TRUE(form.hasAssociatedTableChanged());
    EXPECT_EQ(form.dOZSchemaTableList1->lstTables->currentItem()->text(), QStringLiteral("Guests"));
    // The question about fields came after the table.
    ASSERT_FALSE(modMessageBox::recorder().shown().empty());
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("Guests")));
    form.hide();
}

TEST_P(TableSetup, FieldSetupRenamesAndDeletesColumns)
{
    seed({"ALTER TABLE \"Badges\" ADD COLUMN \"Holder\" TEXT"});
    frmZDOFieldSetup form;
    form.initializeColumnSetup(document, QStringLiteral("Badges"), false);
    ASSERT_EQ(form.msgColumns->rowCount(), 2);
    form.msgColumns->setCurrentCell(1, 0);
    // A change of letter case alone is a rename too.
    answers = {QStringLiteral("HOLDER")};
    QTest::mouseClick(form.cmdRename, Qt::LeftButton);
    EXPECT_EQ(columnsInFile(QStringLiteral("Badges")), (QStringList{QStringLiteral("Code"), QStringLiteral("HOLDER")}));
    EXPECT_TRUE(form.isColumnModified());
    answers = {QStringLiteral("Owner")};
    QTest::mouseClick(form.cmdRename, Qt::LeftButton);
    EXPECT_EQ(columnsInFile(QStringLiteral("Badges")), (QStringList{QStringLiteral("Code"), QStringLiteral("Owner")}));
    EXPECT_EQ(form.msgColumns->item(1, 0)->text(), QStringLiteral("Owner"));
    // The name of the table's other column is refused in the user's words.
    modMessageBox::recorder().clear();
    answers = {QStringLiteral("Code")};
    QTest::mouseClick(form.cmdRename, Qt::LeftButton);
    EXPECT_EQ(columnsInFile(QStringLiteral("Badges")), (QStringList{QStringLiteral("Code"), QStringLiteral("Owner")}));
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1U);
    EXPECT_EQ(modMessageBox::recorder().last().text, QStringLiteral("The same field cannot be defined more than once."));
    answers = {QStringLiteral("Bad\x01name")};
    QTest::mouseClick(form.cmdRename, Qt::LeftButton);
    EXPECT_EQ(columnsInFile(QStringLiteral("Badges")), (QStringList{QStringLiteral("Code"), QStringLiteral("Owner")}));
    modMessageBox::recorder().queueReply(mb::Yes);
    QTest::mouseClick(form.cmdDelete, Qt::LeftButton);
    EXPECT_EQ(columnsInFile(QStringLiteral("Badges")), QStringList{QStringLiteral("Code")});
    EXPECT_EQ(form.msgColumns->rowCount(), 1);
    EXPECT_TRUE(form.isColumnModified());
}

// SQLite numbers rows only in the first column of a new table; the server
// adds a numbering column to any table.
TEST_P(TableSetup, AnAutoNumberTheDatabaseCannotMakeIsRefusedWithAMessage)
{
    clsZDOSession* session = document->getZDOSession().get();
    ASSERT_TRUE(session->isLinked());
    seed({"INSERT INTO \"Badges\" (\"Code\") VALUES ('A'), ('B')"});
    frmZDOAddFields add;
    add.initializeAdd(session, QStringLiteral("Badges"));
    add.txtColumnName->setText(QStringLiteral("Serial"));
    add.cboColumnFormat->setCurrentText(QStringLiteral("AutoNumber"));
    EXPECT_TRUE(add.fraDataType->isHidden());
    QTest::mouseClick(add.cmdAdd, Qt::LeftButton);
    if (postgres()) {
        EXPECT_TRUE(add.getExitStatus());
        EXPECT_TRUE(modMessageBox::recorder().shown().empty());
        EXPECT_EQ(columnsInFile(QStringLiteral("Badges")), (QStringList{QStringLiteral("Code"), QStringLiteral("Serial")}));
        EXPECT_EQ(recordTests::scalar(connection, QStringLiteral("SELECT MAX(\"Serial\") FROM \"Badges\"")).toInt(), 2);
    } else {
        EXPECT_FALSE(add.getExitStatus());
        ASSERT_FALSE(modMessageBox::recorder().shown().empty());
        EXPECT_EQ(columnsInFile(QStringLiteral("Badges")), QStringList{QStringLiteral("Code")});
    }

    // Unticking Customize sets start and increment back to 1.
    add.chkCustomizeAutoNumber->setChecked(true);
    add.jstSeed->setCurrentValue(100);
    add.chkCustomizeAutoNumber->setChecked(false);
    EXPECT_EQ(add.jstSeed->getCurrentValue(), 1);

    // As the first column of a new table the file numbers the rows itself.
    ASSERT_TRUE(session->getCatalog()->addTable(QStringLiteral("Tickets")));
    frmZDOAddFields first;
    first.initializeAdd(session, QStringLiteral("Tickets"));
    first.txtColumnName->setText(QStringLiteral("ID"));
    first.cboColumnFormat->setCurrentText(QStringLiteral("AutoNumber"));
    QTest::mouseClick(first.cmdAdd, Qt::LeftButton);
    EXPECT_TRUE(first.getExitStatus());
    seed({"INSERT INTO \"Tickets\" DEFAULT VALUES", "INSERT INTO \"Tickets\" DEFAULT VALUES"});
    EXPECT_EQ(recordTests::scalar(connection, QStringLiteral("SELECT MAX(\"ID\") FROM \"Tickets\"")).toInt(), 2);
}

// A Yes/No column added to a table that already holds records is made, and
// those records read No in it; a record added later without a value too.
TEST_P(TableSetup, AYesNoColumnAddedToATableHoldingRecordsReadsNoForThem)
{
    clsZDOSession* session = document->getZDOSession().get();
    ASSERT_TRUE(session->isLinked());
    seed({"INSERT INTO \"Badges\" (\"Code\") VALUES ('A'), ('B')"});
    frmZDOAddFields add;
    add.initializeAdd(session, QStringLiteral("Badges"));
    add.txtColumnName->setText(QStringLiteral("Active"));
    add.cboColumnFormat->setCurrentText(QStringLiteral("Boolean"));
    QTest::mouseClick(add.cmdAdd, Qt::LeftButton);
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    EXPECT_TRUE(add.getExitStatus());
    EXPECT_EQ(columnsInFile(QStringLiteral("Badges")), (QStringList{QStringLiteral("Code"), QStringLiteral("Active")}));
    seed({"INSERT INTO \"Badges\" (\"Code\") VALUES ('C')"});
    const QString noes = QStringLiteral("SELECT COUNT(*) FROM \"Badges\" WHERE \"Active\" = %1").arg(
        postgres() ? QStringLiteral("FALSE") : QStringLiteral("0"));
    EXPECT_EQ(recordTests::scalar(connection, noes).toInt(), 3);
}

INSTANTIATE_TEST_SUITE_P(Engines, TableSetup, ::testing::Values("sqlite", "postgres"),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

} // namespace
