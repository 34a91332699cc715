// A user prints chosen records of a card's table, on every kind of table a
// design reads: an SQLite table without a key, one keyed by text, a CSV
// file read through its schema.ini, a PostgreSQL table with a key and one
// without, and a table without a key over ODBC. In the Print
// dialog's Select Database Record(s) the records are picked with a click,
// a Shift+click and Ctrl+clicks; in Database Setup they are ticked and
// printed from its Print button. The PDF files hold exactly those records.
#include "app/tests/headlessProgram.h"
#include "app/tests/designerWindowFixture.h"
#include "app/tests/nameCard.h"

#include "core/collections/clsSelectionList.h"
#include "data/tests/odbcEnvironment.h"
#include "data/session/clsZDORecordset.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFDatabase.h"
#include "windows/print/frmZDOSelectRecords.h"
#include "data/select/clsZDOSelectChoices.h"
#include "data/filter/clsZDOFilter.h"
#include "records/query/dOZFilterChoiceSelection.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/rtf/rtfWriter.h"
#include "print/printers/clsPrinter.h"
#include "records/editor/jDBEditor.h"
#include "records/list/clsRecordPageModel.h"
#include "records/list/jRecordSelector.h"
#include "records/source/dOZSession.h"
#include "records/source/frmDBSetup.h"
#include "records/source/frmDBSource.h"
#include "records/structure/dOZSchemaTableList.h"
#include "records/structure/frmZDOTableSetup.h"
#include "records/tests/recordTestSupport.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "testsupport/pdfPages.h"
#include "testsupport/sqlStatements.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modTextsDialogs.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <iostream>

namespace {

// Nine cardholders; the user picks the 2nd, 5th and 7th.
const QStringList kNames = {QStringLiteral("Ash Amos"), QStringLiteral("Bea Birk"), QStringLiteral("Cal Cole"),
                            QStringLiteral("Dee Dunn"), QStringLiteral("Eli Eton"), QStringLiteral("Fay Fisk"),
                            QStringLiteral("Gus Gray"), QStringLiteral("Hal Hart"), QStringLiteral("Ivy Ives")};
const QList<int> kPicked = {2, 5, 7};

struct Source {
    const char* name;
    int32_t type;     // the kind chosen in Database Source
    QString table;    // chosen from its table list; none for a text file
    // Writes the nine records; the location Database Source is given, or
    // empty when the source cannot be had here (the reason in why).
    std::function<QString(const QString& folder, QString& why)> make;
};

QString sqliteFile(const QString& folder, const QString& create, const QString& insert)
{
    const QString path = folder + QStringLiteral("/people.db");
    auto c = std::make_shared<ado::Connection>();
    if (!c->open(QStringLiteral("Data Source=\"%1\";Create=True").arg(path)))
        return {};
    QStringList statements{create};
    for (int i = 0; i < kNames.size(); ++i)
        statements << insert.arg(QChar(u'a' + i)).arg(kNames[i]);
    return runStatements(c, statements) ? path : QString();
}

// Runs the statements on the test's PostgreSQL server; its connection
// string, or empty with the reason.
QString onPostgres(const QStringList& statements, QString& why)
{
    TempPostgres* server = recordTests::sharedServer(&why);
    if (!server)
        return QString();
    auto c = std::make_shared<ado::Connection>();
    if (!c->open(server->connectionString())) {
        why = c->lastError();
        return QString();
    }
    return runStatements(c, statements) ? server->connectionString() : QString();
}

const Source kSources[] = {
    {"an SQLite table without a key", 1, QStringLiteral("People"),
     [](const QString& folder, QString&) {
         return sqliteFile(folder, QStringLiteral("CREATE TABLE People (Name TEXT, Badge TEXT)"),
                           QStringLiteral("INSERT INTO People (Badge, Name) VALUES ('%1', '%2')"));
     }},
    {"an SQLite table keyed by text", 1, QStringLiteral("People"),
     [](const QString& folder, QString&) {
         return sqliteFile(folder, QStringLiteral("CREATE TABLE People (Code TEXT PRIMARY KEY, Name TEXT)"),
                           QStringLiteral("INSERT INTO People (Code, Name) VALUES ('k-%1', '%2')"));
     }},
    {"a CSV file with its schema.ini", 3, QString(),
     [](const QString& folder, QString&) {
         QFile csv(folder + QStringLiteral("/people.csv"));
         QFile ini(folder + QStringLiteral("/schema.ini"));
         if (!csv.open(QIODevice::WriteOnly) || !ini.open(QIODevice::WriteOnly))
             return QString();
         csv.write("Name;Badge\r\n");
         for (int i = 0; i < kNames.size(); ++i)
             csv.write(kNames[i].toUtf8() + ";" + QByteArray::number(i + 1) + "\r\n");
         ini.write("[people.csv]\r\nColNameHeader=True\r\nFormat=Delimited(;)\r\nCol1=Name Text Width 30\r\n"
                   "Col2=Badge Long\r\n");
         return csv.fileName();
     }},
    {"a PostgreSQL table", 10, QStringLiteral("PickedPeople"),
     [](const QString&, QString& why) {
         QStringList statements{QStringLiteral("DROP TABLE IF EXISTS \"PickedPeople\""),
                                QStringLiteral("CREATE TABLE \"PickedPeople\" (\"ID\" SERIAL PRIMARY KEY, \"Name\" TEXT)")};
         for (const QString& name : kNames)
             statements << QStringLiteral("INSERT INTO \"PickedPeople\" (\"Name\") VALUES ('%1')").arg(name);
         return onPostgres(statements, why);
     }},
    {"a PostgreSQL table without a key", 10, QStringLiteral("PickedLoose"),
     [](const QString&, QString& why) {
         QStringList statements{QStringLiteral("DROP TABLE IF EXISTS \"PickedLoose\""),
                                QStringLiteral("CREATE TABLE \"PickedLoose\" (\"Name\" TEXT, \"Badge\" TEXT)")};
         for (int i = 0; i < kNames.size(); ++i)
             statements << QStringLiteral("INSERT INTO \"PickedLoose\" VALUES ('%1', 'b%2')").arg(kNames[i]).arg(i);
         return onPostgres(statements, why);
     }},
    {"an ODBC table without a key", 8, QStringLiteral("PickedLoose"),
     [](const QString&, QString& why) {
         if (!QFile::exists(dataTests::kSqliteOdbcDriver) || !dataTests::odbcEnvironment().ready) {
             why = QStringLiteral("no SQLite ODBC driver");
             return QString();
         }
         QStringList statements{QStringLiteral("DROP TABLE IF EXISTS PickedLoose"),
                                QStringLiteral("CREATE TABLE PickedLoose (Name VARCHAR(30), Badge VARCHAR(10))")};
         for (int i = 0; i < kNames.size(); ++i)
             statements << QStringLiteral("INSERT INTO PickedLoose VALUES ('%1', 'b%2')").arg(kNames[i]).arg(i);
         return dataTests::runAll(dataTests::odbcEnvironment().database, statements) ? QStringLiteral("CardsDSN")
                                                                                      : QString();
     }},
};

// The list row that shows a record's number (counted from 1): the rows
// stand from the page's last record to its first.
int rowOfRecord(QTableView* list, int record)
{
    for (int row = 0; row < list->model()->rowCount(); ++row)
        if (list->model()->index(row, 1).data().toInt() == record)
            return row;
    return -1;
}

// A click with modifiers on the list row of a record (counted from 1).
void clickRecord(QTableView* list, int record, Qt::KeyboardModifiers modifiers)
{
    const QRect cell = list->visualRect(list->model()->index(rowOfRecord(list, record), 1));
    ASSERT_TRUE(cell.isValid()) << record;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, cell.center());
}

// The names each page of the PDF file shows.
QStringList namesPrinted(const QString& pdf)
{
    QStringList found;
    for (const QString& page : pdfPageTexts(pdf))
        for (const QString& name : kNames)
            if (page.contains(name))
                found << name;
    return found;
}

QStringList pickedNames()
{
    QStringList names;
    for (int record : kPicked)
        names << kNames[record - 1];
    return names;
}

class PrintSelectionJourney : public DesignerWindowFixture {
protected:
    // Database Setup from the menu; the design bound to the source first
    // through its Database Source, then `work` in the window.
    void inDatabaseSetup(const Source& s, const QString& location, const std::function<void(frmDBSetup*)>& work)
    {
        bool shown = false;
        whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
            shown = true;
            if (!location.isEmpty()) {
                whenDialogShows<frmDBSource>([&](frmDBSource* d) {
                    dOZSession* c = d->dOZSession1;
                    c->selectDBType(s.type);
                    if (s.type == 8) {
                        const int at = c->cboODBCDataSource->findText(location);
                        ASSERT_GE(at, 0);
                        c->cboODBCDataSource->setCurrentIndex(at);
                        emit c->cboODBCDataSource->activated(at);
                    } else if (s.type == 10) {
                        c->txtConnectionString->setText(location);
                    } else {
                        c->txtLocation(s.type)->clear();
                        QTest::keyClicks(c->txtLocation(s.type), location);
                    }
                    if (!s.table.isEmpty()) {
                        c->cboLinkedTable->showPopup();
                        c->cboLinkedTable->hidePopup();
                        const int at = c->cboLinkedTable->findText(s.table);
                        ASSERT_GE(at, 0);
                        c->cboLinkedTable->setCurrentIndex(at);
                        emit c->cboLinkedTable->activated(at);
                    }
                    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
                    if (d->isVisible()) {
                        ADD_FAILURE() << "Database Source refused the source";
                        d->cmdCancel->click();
                    }
                });
                QTest::mouseClick(setup->cmdDataSource->isVisible() ? static_cast<QWidget*>(setup->cmdDataSource)
                                                                    : setup->jMessage1->cmdButton,
                                  Qt::LeftButton);
            }
            if (setup->jDBEditor1->isHidden())
                ADD_FAILURE() << "no records shown";
            else
                work(setup);
            QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
        });
        main->action(QStringLiteral("mnuDBSetup"))->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(shown);
    }

    QTemporaryDir dir;
};

TEST_F(PrintSelectionJourney, PicksAndTicksPrintExactlyTheChosenRecordsOnEveryKindOfTable)
{
    for (const Source& s : kSources) {
        SCOPED_TRACE(s.name);
        QTemporaryDir folder;
        QString why;
        const QString location = s.make(folder.path(), why);
        if (location.isEmpty()) {
            if (why.isEmpty())
                ADD_FAILURE() << "the source was not written";
            else
                std::cerr << "skipped " << s.name << ": " << why.toStdString() << "\n";
            continue;
        }
        main->show();
        clickNew();
        frmOUDoc* w = main->activeDocumentWindow();
        ASSERT_TRUE(w);
        inDatabaseSetup(s, location, [](frmDBSetup*) {});
        designNameCard(*w->getDocumentData());

        // Select... in the Print dialog: 2, then Shift+click 5 (2 to 5),
        // Ctrl+click drops 3 and 4 and adds 7.
        const QString picked = dir.filePath(QString::fromLatin1(s.name).replace(u' ', u'_') + QStringLiteral("-picked.pdf"));
        QString summary;
        bool selected = false;
        whenModalShows([&](QWidget* print) {
            printToPdf(print, picked, [&](QWidget* dialog) {
                auto* select = dialog->findChild<QPushButton*>(QStringLiteral("cmdDBRecordSelection"));
                ASSERT_TRUE(select && select->isVisible());
                whenDialogShows<frmZDOSelectRecords>([&](frmZDOSelectRecords* d) {
                    QTableView* list = d->jRecordSelector1->jRecordList1;
                    ASSERT_EQ(list->model()->rowCount(), kNames.size());
                    QTest::mouseClick(d->cmdClear, Qt::LeftButton);
                    ASSERT_TRUE(d->jRecordSelector1->listModel()->selectedKeys().isEmpty());
                    clickRecord(list, 2, Qt::NoModifier);
                    clickRecord(list, 5, Qt::ShiftModifier);
                    EXPECT_EQ(d->jRecordSelector1->listModel()->selectedKeys().size(), 4);
                    clickRecord(list, 3, Qt::ControlModifier);
                    clickRecord(list, 4, Qt::ControlModifier);
                    clickRecord(list, 7, Qt::ControlModifier);
                    EXPECT_EQ(d->jRecordSelector1->listModel()->selectedKeys().size(), 3);
                    QTest::mouseClick(d->cmdOK, Qt::LeftButton);
                    selected = true;
                });
                QTest::mouseClick(select, Qt::LeftButton);
                summary = dialog->findChild<QLineEdit*>(QStringLiteral("txtSelectedRecords"))->text();
            });
        });
        click("tlbMenuOptions", "PRINT");
        EXPECT_TRUE(selected);
        EXPECT_EQ(summary, QStringLiteral("2,5,7 of 9"));
        EXPECT_EQ(namesPrinted(picked), pickedNames());

        // Ticked in Database Setup and printed from its Print button; the
        // Print dialog offers no selection of its own there.
        const QString ticked = dir.filePath(QString::fromLatin1(s.name).replace(u' ', u'_') + QStringLiteral("-ticked.pdf"));
        bool offeredSelect = true;
        // The user chose to see the records as a list.
        headlessProgram::chooseRecordView(1);
        inDatabaseSetup(s, QString(), [&](frmDBSetup* setup) {
            jDBEditor* editor = setup->jDBEditor1;
            QTableView* list = editor->jRecordList1;
            ASSERT_EQ(list->model()->rowCount(), kNames.size());
            // The list opens with the design's print selection ticked: the
            // records chosen in the Print dialog. Space unticks them, and
            // ticks them again.
            EXPECT_EQ(editor->jRecordSelector1->txtSelectedRecords->text(), QStringLiteral("2,5,7"));
            for (int pass = 0; pass < 2; ++pass) {
                for (int record : kPicked) {
                    list->setFocus();
                    list->setCurrentIndex(list->model()->index(rowOfRecord(list, record), 0));
                    QTest::keyClick(list, Qt::Key_Space);
                }
                EXPECT_EQ(editor->getActionSelection().size(), pass == 0 ? 0 : kPicked.size());
            }
            ASSERT_EQ(editor->getActionSelection().size(), kPicked.size());
            whenModalShows([&](QWidget* print) {
                offeredSelect = print->findChild<QPushButton*>(QStringLiteral("cmdDBRecordSelection"))->isVisible();
                printToPdf(print, ticked, [](QWidget*) {});
            });
            ASSERT_TRUE(editor->cmdPrint->isEnabled());
            QTest::mouseClick(editor->cmdPrint, Qt::LeftButton);
        });
        EXPECT_FALSE(offeredSelect);
        EXPECT_EQ(namesPrinted(ticked), pickedNames());

        // The single-record view prints the record it shows (File > Print)
        // and leaves the design's print selection as it was.
        const QString single = dir.filePath(QString::fromLatin1(s.name).replace(u' ', u'_') + QStringLiteral("-one.pdf"));
        inDatabaseSetup(s, QString(), [&](frmDBSetup* setup) {
            ASSERT_TRUE(setup->mnuSingleRecordView->isEnabled());
            setup->mnuSingleRecordView->trigger();
            EXPECT_EQ(setup->mnuFirst->text(), QStringLiteral("&First Record"));
            setup->mnuLast->trigger();
            whenModalShows([&](QWidget* print) { printToPdf(print, single, [](QWidget*) {}); });
            ASSERT_TRUE(setup->mnuPrint->isEnabled() && setup->mnuPrint->isVisible());
            setup->mnuPrint->trigger();
            setup->mnuSpreadsheetView->trigger();
            EXPECT_EQ(setup->mnuFirst->text(), QStringLiteral("&First Page"));
        });
        EXPECT_EQ(namesPrinted(single), QStringList{kNames.last()});
        EXPECT_EQ(w->getDocumentData()->getSessionRecordset()->getSelectionList()->getRangeList(), QStringLiteral("2,5,7"));
        w->markSaved();
        w->close();
        QApplication::processEvents();
    }
}

// The records ticked in Database Setup are the design's: closing the window
// marks the design changed, the saved file opens with them ticked, and a
// record deleted or a filter chosen in the window leaves the others ticked
// at their new places, so the design's Print prints those records and no
// others.
TEST_F(PrintSelectionJourney, TheRecordsTickedInDatabaseSetupAreSavedWithTheDesignAndPrinted)
{
    const Source& s = kSources[0];
    QString why;
    const QString location = s.make(dir.path(), why);
    ASSERT_FALSE(location.isEmpty()) << why.toStdString();
    main->show();
    clickNew();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    headlessProgram::chooseRecordView(1);
    const auto tick = [](frmDBSetup* setup, int record) {
        QTableView* list = setup->jDBEditor1->jRecordList1;
        list->setFocus();
        list->setCurrentIndex(list->model()->index(rowOfRecord(list, record), 0));
        QTest::keyClick(list, Qt::Key_Space);
    };
    inDatabaseSetup(s, location, [&](frmDBSetup* setup) {
        for (int record : kPicked)
            tick(setup, record);
        // Table Setup adds a table: the list, read again, keeps the ticks.
        modTextsDialogs::setInputBox([](const QString&, const QString&, const QString&, QString& answer) {
            answer = QStringLiteral("Extra");
            return true;
        });
        modMessageBox::recorder().queueReply(mb::No);
        bool added = false;
        whenDialogShows<frmZDOTableSetup>([&added](frmZDOTableSetup* t) {
            QTest::mouseClick(t->dOZSchemaTableList1->cmdAddTable, Qt::LeftButton);
            added = t->isTableModified();
            QTest::mouseClick(t->cmdClose, Qt::LeftButton);
        });
        setup->mnuTableSetup->trigger();
        modTextsDialogs::setInputBox({});
        EXPECT_TRUE(added);
        EXPECT_EQ(setup->jDBEditor1->jRecordSelector1->txtSelectedRecords->text(), QStringLiteral("2,5,7"));
    });
    designNameCard(*w->getDocumentData());
    EXPECT_TRUE(w->isModified());
    EXPECT_EQ(w->getDocumentData()->getSessionRecordset()->getSelectionList()->getRangeList(), QStringLiteral("2,5,7"));
    const QString path = dir.filePath(QStringLiteral("ticked.kvq"));
    answerFile(path);
    main->action(QStringLiteral("FileSave"))->trigger();
    ASSERT_TRUE(QFile::exists(path));
    ASSERT_FALSE(w->isModified());
    main->action(QStringLiteral("FileClose"))->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(main->documentWindows().isEmpty());

    w = main->openFile(path);
    ASSERT_TRUE(w);
    // Closed without a change, the design stays as it was saved.
    inDatabaseSetup(s, QString(), [&](frmDBSetup* setup) {
        EXPECT_EQ(setup->jDBEditor1->jRecordSelector1->txtSelectedRecords->text(), QStringLiteral("2,5,7"));
    });
    EXPECT_FALSE(w->isModified());
    // The first record, not ticked, deleted from the record form.
    inDatabaseSetup(s, QString(), [&](frmDBSetup* setup) {
        setup->mnuSingleRecordView->trigger();
        setup->mnuFirst->trigger();
        modMessageBox::recorder().queueReply(mb::Yes);
        setup->mnuDeleteRecords->trigger();
        setup->mnuSpreadsheetView->trigger();
        EXPECT_EQ(setup->jDBEditor1->jRecordList1->model()->rowCount(), kNames.size() - 1);
        EXPECT_EQ(setup->jDBEditor1->jRecordSelector1->txtSelectedRecords->text(), QStringLiteral("1,4,6"));
    });
    EXPECT_TRUE(w->isModified());
    EXPECT_EQ(w->getDocumentData()->getSessionRecordset()->getSelectionList()->getRangeList(), QStringLiteral("1,4,6"));
    // A filter that leaves out the second record, not ticked, moves the
    // ticked ones up a place again.
    inDatabaseSetup(s, QString(), [&](frmDBSetup* setup) {
        // As Select Filter reports a custom filter accepted.
        clsZDOFilter filter;
        filter.setFilterOption(2);
        filter.setCustomSQLFilter(QStringLiteral("[Name] <> 'Cal Cole'"));
        clsZDOSelectFilterChoice choice;
        choice.setFilterChoice(1);
        choice.setObject(&filter);
        emit setup->jDBEditor1->dOZFilterChoiceSelection1->filterChoiceChanged(&choice);
        EXPECT_EQ(setup->jDBEditor1->jRecordList1->model()->rowCount(), kNames.size() - 2);
        EXPECT_EQ(setup->jDBEditor1->jRecordSelector1->txtSelectedRecords->text(), QStringLiteral("1,3,5"));
    });
    EXPECT_EQ(w->getDocumentData()->getSessionRecordset()->getSelectionList()->getRangeList(), QStringLiteral("1,3,5"));

    const QString pdf = dir.filePath(QStringLiteral("ticked.pdf"));
    whenModalShows([&](QWidget* print) { printToPdf(print, pdf, [](QWidget*) {}); });
    click("tlbMenuOptions", "PRINT");
    EXPECT_EQ(namesPrinted(pdf), pickedNames());
}

} // namespace
