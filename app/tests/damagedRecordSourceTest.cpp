// A design whose records come from a file that was damaged, moved or
// deleted since it was saved: when its records are asked for, the user is
// told in a box in the program's language which file cannot be read, and
// neither the design's file nor the source file is changed. So too for a
// database server or an ODBC data source that refuses the design since it
// was saved (the database or the table dropped, a wrong password, the
// right to read taken away, the data source never configured here): the
// box says what was refused, naming the server and the database (and the
// user, never the password), before the client library's own words; once
// the server is mended the records are read again.
#include "app/frmDatabasePassword.h"
#include "app/tests/designerWindowFixture.h"
#include "app/tests/headlessProgram.h"
#include "app/tests/nameCard.h"
#include "app/tests/shippedTexts.h"

#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "designer/files/modDesignerFiles.h"
#include "document/modDocumentFile.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoConnectionString.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jDBNavigator.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordView.h"
#include "records/list/clsRecordPageModel.h"
#include "testsupport/pdfPages.h"
#include "testsupport/sqlStatements.h"
#include "testsupport/tempPostgres.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/languageSeedRows.h"
#include "texts/modL10.h"

#include <QFile>
#include <QMdiSubWindow>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class DamagedRecordSource : public DesignerWindowFixture, public ::testing::WithParamInterface<int32_t> {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        headlessProgram::chooseLanguage(modMainTessarySuite::registerProgram, GetParam());
        modMainTessarySuite::registerProgram();
        designReadyCompany::readyBeforeMainWindow();
        ASSERT_TRUE(modMainCommon::Main());
        main = frmMain::instance();
        ASSERT_TRUE(main);
        if (auto local = modApp::getPrdLocal()) {
            local->getOptionsShowDialogs()->setShowTipsDialog(false);
            local->getOptionsShowDialogs()->setShowWelcomeDialog(false);
        }
    }

    // A design bound to the server's table "Guests" (ID and Name), made
    // with the statements after its CREATE TABLE, saved as guests.kvq.
    void saveGuestsDesign(TempPostgres& server, const QString& filling, QString* kvq)
    {
        {
            auto c = std::make_shared<ado::Connection>();
            ASSERT_TRUE(c->open(server.connectionString())) << c->lastError().toStdString();
            ado::Command command(c, QStringLiteral("CREATE TABLE \"Guests\" (\"ID\" SERIAL PRIMARY KEY, \"Name\" TEXT)")
                                        + filling);
            ASSERT_TRUE(command.execute()) << command.lastError().toStdString();
        }
        clsDocument design;
        ASSERT_TRUE(modDesignerFiles::makeBlankCard(design));
        const auto bound = design.getZDOSession();
        bound->getAddress()->setDBType(10);
        bound->getAddress()->setConnectionSettings(server.connectionString());
        bound->getCommand()->setLinkedTable(QStringLiteral("Guests"));
        ASSERT_TRUE(bound->synchronize(true)) << bound->peekErrorMessage().toStdString();
        *kvq = appData() + QStringLiteral("/guests.kvq");
        ASSERT_TRUE(modDocumentFile::saveDocument(design, *kvq));
    }
};

TEST_P(DamagedRecordSource, AskingForTheRecordsNamesTheFileInTheLanguageAndKeepsTheDesign)
{
    const int32_t code = GetParam();
    main->show();
    QApplication::processEvents();
    const QString damaged = QStringLiteral("The file {%s} is damaged and cannot be read.");
    const QString missing = QStringLiteral("Invalid path for the file: {%s}");
    const QString notADatabase = QStringLiteral("The file {%s} is not a database, or it is damaged.");
    struct Case {
        const char* what;
        int32_t type;        // 3 a text file, 1 an SQLite file
        const char* name;
        QByteArray after;    // the file's bytes after the design was saved; empty: deleted
        const QString* text; // the description the box gives
    };
    const Case cases[] = {
        {"a quote never closed", 3, "quote.csv", "Name,Badge\r\n\"Bo,7\r\nCy,8\r\n", &damaged},
        {"bytes that are no text", 3, "bytes.csv", QByteArray("Name,Badge\r\nBo\0\0\x01,7\r\n", 20), &damaged},
        {"a text file deleted", 3, "gone.csv", QByteArray(), &missing},
        {"a database file deleted", 1, "people.db", QByteArray(), &missing},
        {"a database file overwritten by a letter", 1, "letter.db", "Dear Ada, this is no database.", &notADatabase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString source = appData() + QLatin1Char('/') + QLatin1String(c.name);
        if (c.type == 3) {
            writeFile(source, "Name,Badge\r\nBo,7\r\nCy,8\r\n");
        } else {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
                db.setDatabaseName(source);
                ASSERT_TRUE(db.open());
                ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT)")));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("seed"));
        }
        clsDocument design;
        ASSERT_TRUE(modDesignerFiles::makeBlankCard(design));
        const auto bound = design.getZDOSession();
        bound->getAddress()->setDBType(c.type);
        bound->getAddress()->setConnectionSettings(source);
        if (c.type == 1)
            bound->getCommand()->setLinkedTable(QStringLiteral("People"));
        ASSERT_TRUE(bound->synchronize(true));
        ASSERT_TRUE(bound->getRecordset()->isRecordsetOpen()) << bound->peekErrorMessage().toStdString();
        const QString kvq = appData() + QLatin1Char('/') + QLatin1String(c.name) + QStringLiteral(".kvq");
        ASSERT_TRUE(modDocumentFile::saveDocument(design, kvq));
        if (c.after.isEmpty())
            ASSERT_TRUE(QFile::remove(source));
        else
            writeFile(source, c.after);
        const QByteArray designBytes = bytesOf(kvq);
        const QByteArray sourceBytes = bytesOf(source);

        auto& box = modMessageBox::recorder();
        box.clear();
        frmOUDoc* w = main->openFile(kvq);
        ASSERT_TRUE(w);
        QApplication::processEvents();
        EXPECT_TRUE(box.shown().empty()) << "opening reads no records";
        bool sawSetup = false;
        whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
            sawSetup = true;
            QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
        });
        ASSERT_TRUE(main->action(QStringLiteral("mnuDBSetup"))->isEnabled());
        main->action(QStringLiteral("mnuDBSetup"))->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(sawSetup);
        const QString expected = shipped(code, *c.text, {source});
        ASSERT_EQ(box.shown().size(), 1u);
        EXPECT_EQ(box.last().text.toStdString(), expected.toStdString());

        // Printing asks for the records again: the same box, and no Print
        // dialog.
        if (c.type == 1) {
            box.clear();
            w->getDocumentData()->getZDOSession()->getRecordset()->closeRecordset();
            // A Print dialog that opened anyway is closed again, and told.
            bool sawDialog = false;
            QTimer watch;
            watch.setInterval(5);
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
                    sawDialog = true;
                    modal->close();
                }
            });
            watch.start();
            main->action(QStringLiteral("mnuPrint"))->trigger();
            QApplication::processEvents();
            watch.stop();
            EXPECT_FALSE(sawDialog);
            ASSERT_EQ(box.shown().size(), 1u);
            EXPECT_EQ(box.last().text.toStdString(), expected.toStdString());
        }
        w->markSaved();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            sub->close();
        QApplication::processEvents();
        EXPECT_EQ(bytesOf(kvq), designBytes);
        EXPECT_EQ(bytesOf(source), sourceBytes);
        EXPECT_EQ(QFileInfo::exists(source), !c.after.isEmpty());
    }
}

// A design bound to an SQLite table one of whose columns was renamed and
// another dropped since the design was saved: the cards print with the rest
// of their text, and the print tells, once for the records read, each field
// the table no longer holds, naming it and the table in the language; the
// design keeps its fields.
TEST_P(DamagedRecordSource, FieldsWhoseColumnsWereRenamedOrDroppedAreNamedWhenTheCardsPrint)
{
    const int32_t code = GetParam();
    main->show();
    QApplication::processEvents();
    const QString source = appData() + QStringLiteral("/people.db");
    const QString database = QStringLiteral("Data Source=\"%1\";Create=True").arg(source);
    ASSERT_TRUE(runStatements(database, {QStringLiteral("CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT, "
                                                        "Surname TEXT, Badge TEXT)"),
                                         QStringLiteral("INSERT INTO People VALUES (1, 'Ana', 'García', 'A1001'), "
                                                        "(2, 'Luis', 'Pérez', 'A1002')")}));
    clsDocument design;
    ASSERT_TRUE(modDesignerFiles::makeBlankCard(design));
    const auto bound = design.getZDOSession();
    bound->getAddress()->setDBType(1);
    bound->getAddress()->setConnectionSettings(source);
    bound->getCommand()->setLinkedTable(QStringLiteral("People"));
    ASSERT_TRUE(bound->synchronize(true)) << bound->peekErrorMessage().toStdString();
    designFieldsCard(design, QStringLiteral("<<Name>> <<Surname>> <<Badge>>"),
                     {QStringLiteral("Name"), QStringLiteral("Surname"), QStringLiteral("Badge")}, 10);
    const QString kvq = appData() + QStringLiteral("/people.kvq");
    ASSERT_TRUE(modDocumentFile::saveDocument(design, kvq));
    ASSERT_TRUE(runStatements(database, {QStringLiteral("ALTER TABLE People RENAME COLUMN Surname TO LastName"),
                                         QStringLiteral("ALTER TABLE People DROP COLUMN Badge")}));
    const QByteArray designBytes = bytesOf(kvq);

    auto& box = modMessageBox::recorder();
    box.clear();
    frmOUDoc* w = main->openFile(kvq);
    ASSERT_TRUE(w);
    QApplication::processEvents();
    // The records read as the Print dialog's Select reads them.
    ASSERT_TRUE(w->getDocumentData()->getZDOSession()->synchronize(true));
    ASSERT_EQ(w->getDocumentData()->getSessionRecordset()->getRecordCount(), 2);
    const QString pdf = appData() + QStringLiteral("/cards.pdf");
    printEveryRecordToPdf(w, pdf);
    const QStringList pages = pdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 2) << pages.join(QStringLiteral("|")).toStdString();
    EXPECT_EQ(pages[0].simplified().toStdString(), "Ana");
    EXPECT_EQ(pages[1].simplified().toStdString(), "Luis");
    const QString told = QStringLiteral("The design shows the field '{%s}', which the table '{%s}' no longer holds. "
                                        "It is left blank on the cards.");
    std::vector<std::string> texts;
    for (const auto& shown : box.shown()) {
        texts.push_back(shown.text.toStdString());
        EXPECT_EQ(shown.title.toStdString(), shipped(code, QStringLiteral("Field Not in Table")).toStdString());
    }
    const auto fieldTold = [&](const char* field) {
        return shipped(code, told, {QString::fromLatin1(field), QStringLiteral("People")}).toStdString();
    };
    EXPECT_EQ(texts, (std::vector<std::string>{fieldTold("Surname"), fieldTold("Badge")}));

    // The same records printed again: printed alike, told no more.
    box.clear();
    printEveryRecordToPdf(w, appData() + QStringLiteral("/again.pdf"));
    EXPECT_EQ(pdfPageTexts(appData() + QStringLiteral("/again.pdf")).size(), 2);
    EXPECT_TRUE(box.shown().empty()) << box.last().text.toStdString();

    // Bound to a text file whose header lacks the two columns: told again,
    // naming the file's table.
    const QString csv = appData() + QStringLiteral("/people.csv");
    writeFile(csv, "ID,Name\r\n1,Ana\r\n2,Luis\r\n");
    const auto session = w->getDocumentData()->getZDOSession();
    session->getAddress()->setDBType(3);
    session->getAddress()->setConnectionSettings(csv);
    session->getCommand()->setLinkedTable(QStringLiteral("people.csv"));
    ASSERT_TRUE(session->synchronize(true)) << session->peekErrorMessage().toStdString();
    box.clear();
    printEveryRecordToPdf(w, appData() + QStringLiteral("/file.pdf"));
    EXPECT_EQ(pdfPageTexts(appData() + QStringLiteral("/file.pdf")).size(), 2);
    texts.clear();
    for (const auto& shown : box.shown())
        texts.push_back(shown.text.toStdString());
    const auto fileTold = [&](const char* field) {
        return shipped(code, told, {QString::fromLatin1(field), QStringLiteral("people.csv")}).toStdString();
    };
    EXPECT_EQ(texts, (std::vector<std::string>{fileTold("Surname"), fileTold("Badge")}));
    EXPECT_TRUE(w->getDocumentData()->containsDBField(QStringLiteral("Surname")));
    EXPECT_TRUE(w->getDocumentData()->containsDBField(QStringLiteral("Badge")));
    w->markSaved();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        sub->close();
    QApplication::processEvents();
    EXPECT_EQ(bytesOf(kvq), designBytes);
}

// A design bound to a table of a database server that has stopped since:
// asking for its records names the server in the language, before the
// client library's own words; the design's file stays as it was.
TEST_P(DamagedRecordSource, AServerThatStoppedIsNamedInTheLanguageAndTheDesignKept)
{
    const int32_t code = GetParam();
    main->show();
    TempPostgres server;
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << why.toStdString();
    QString kvq;
    ASSERT_NO_FATAL_FAILURE(saveGuestsDesign(server, QString(), &kvq));
    const QByteArray designBytes = bytesOf(kvq);
    server.stop();

    auto& box = modMessageBox::recorder();
    box.clear();
    frmOUDoc* w = main->openFile(kvq);
    ASSERT_TRUE(w);
    whenDialogShows<frmDBSetup>([](frmDBSetup* setup) { QTest::mouseClick(setup->cmdClose, Qt::LeftButton); });
    main->action(QStringLiteral("mnuDBSetup"))->trigger();
    QApplication::processEvents();
    ASSERT_FALSE(box.shown().empty());
    const QString text = box.last().text;
    ado::ConnectionString named;
    ASSERT_TRUE(ado::ConnectionString::parse(server.connectionString(), named, nullptr));
    const QString lead =
        shipped(code, QStringLiteral("The database server {%s} cannot be reached: {%s}"),
                {named.value({"Host"}) + u':' + named.value({"Port"}), QString()});
    EXPECT_TRUE(text.startsWith(lead)) << text.toStdString() << "\n  lacks " << lead.toStdString();
    w->markSaved();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        sub->close();
    QApplication::processEvents();
    EXPECT_EQ(bytesOf(kvq), designBytes);
    EXPECT_EQ(main->documentWindows().size(), 0);
}

// Database Setup left open while its server stops: a move then is told and
// leaves the window on the record it shows; once the server answers again
// the same window reads the records of each move, in the form and in the
// list, without being closed.
TEST_P(DamagedRecordSource, DatabaseSetupReadsTheRecordsAgainOnceItsServerAnswers)
{
    main->show();
    // Its commits on disk before they are acknowledged: the stop loses none.
    TempPostgres server(true);
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << why.toStdString();
    QString kvq;
    ASSERT_NO_FATAL_FAILURE(saveGuestsDesign(
        server, QStringLiteral("; INSERT INTO \"Guests\" (\"Name\") SELECT 'Guest ' || n FROM generate_series(1, 250) AS n"),
        &kvq));
    headlessProgram::chooseRecordView(0);
    frmOUDoc* w = main->openFile(kvq);
    ASSERT_TRUE(w);

    auto& box = modMessageBox::recorder();
    bool sawSetup = false;
    whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
        sawSetup = true;
        jDBEditor* editor = setup->jDBEditor1;
        jDBNavigator* navigator = editor->jDBNavigator1;
        jRecordItemHost* form = editor->jRecordData1->jrvRecordsControl;
        form->catchUp();
        QLineEdit* name = form->entry(QStringLiteral("Name"));
        ASSERT_FALSE(editor->isHidden());
        ASSERT_TRUE(name);
        // The form and the navigator tell the same record.
        const auto expectShown = [&](int32_t place) {
            EXPECT_EQ(navigator->currentItem(), place);
            EXPECT_EQ(navigator->totalItems(), 250);
            form->catchUp();
            EXPECT_EQ(name->text(), QStringLiteral("Guest %1").arg(place)) << "record " << place;
        };
        setup->mnuNext->trigger();
        QApplication::processEvents();
        expectShown(2);
        setup->mnuFirst->trigger();
        QApplication::processEvents();
        expectShown(1);

        server.stop();
        box.clear();
        setup->mnuLast->trigger();
        QApplication::processEvents();
        EXPECT_FALSE(box.shown().empty()) << "the stopped server is told";
        expectShown(1);

        ASSERT_TRUE(server.resume(&why)) << why.toStdString();
        box.clear();
        setup->mnuLast->trigger();
        QApplication::processEvents();
        expectShown(250);
        setup->mnuPrevious->trigger();
        QApplication::processEvents();
        expectShown(249);
        // The list's pages are read again too.
        setup->mnuSpreadsheetView->trigger();
        QApplication::processEvents();
        setup->mnuFirst->trigger();
        QApplication::processEvents();
        clsRecordPageModel* list = editor->listModel();
        ASSERT_TRUE(list);
        EXPECT_GT(list->rowCount(), 0);
        setup->mnuNext->trigger();
        QApplication::processEvents();
        EXPECT_EQ(list->rowCount(), list->pageSize());
        EXPECT_EQ(list->currentPage(), 1);
        // Shown from the page's last record to its first.
        const auto place = [&](int row) {
            return list->data(list->index(row, clsRecordPageModel::kNumberColumn), Qt::DisplayRole).toInt();
        };
        EXPECT_EQ(std::min(place(0), place(list->rowCount() - 1)), list->pageSize() + 1);
        EXPECT_EQ(std::max(place(0), place(list->rowCount() - 1)), 2 * list->pageSize());
        EXPECT_TRUE(box.shown().empty()) << (box.shown().empty() ? std::string() : box.last().text.toStdString());
        QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
    });
    main->action(QStringLiteral("mnuDBSetup"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(sawSetup);
    w->markSaved();
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
        sub->close();
    QApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(Languages, DamagedRecordSource, ::testing::Values(2, 4),
                         [](const auto& info) { return info.param == 2 ? "Spanish" : "Hindi"; });

// The same windows in English and French (codes 0 and 1) for the refusals
// of a database server.
class ServerRefusal : public DamagedRecordSource {
protected:
    // The text in the language of the test, its placeholders filled.
    QString inLanguage(const QString& english, const QStringList& args) const
    {
        if (GetParam() != 0)
            return shipped(GetParam(), english, args);
        QString text = english;
        for (const QString& a : args)
            text.replace(text.indexOf(QStringLiteral("{%s}")), 4, a);
        return text;
    }

    // Opens the design's file and asks for its records as the Database
    // Setup menu does, typing the password where it is asked for; the
    // texts of the boxes shown.
    QStringList askForRecords(const QString& kvq, const QString& password, bool* opened)
    {
        auto& box = modMessageBox::recorder();
        box.clear();
        frmOUDoc* w = main->openFile(kvq);
        EXPECT_TRUE(w);
        if (!w)
            return {};
        // Each time the password is asked for (again after a refusal).
        QTimer typing;
        typing.setInterval(5);
        QObject::connect(&typing, &QTimer::timeout, [&] {
            auto* d = qobject_cast<frmDatabasePassword*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible() || !d->txtPassword->text().isEmpty())
                return;
            QTest::keyClicks(d->txtPassword, password);
            QTest::keyClick(d->txtPassword, Qt::Key_Return);
        });
        typing.start();
        whenDialogShows<frmDBSetup>([](frmDBSetup* setup) { QTest::mouseClick(setup->cmdClose, Qt::LeftButton); });
        main->action(QStringLiteral("mnuDBSetup"))->trigger();
        QApplication::processEvents();
        *opened = w->getDocumentData()->getZDOSession()->getRecordset()->isRecordsetOpen();
        QStringList texts;
        for (const auto& shown : box.shown())
            texts << shown.text;
        w->markSaved();
        if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
            sub->close();
        QApplication::processEvents();
        return texts;
    }
};

TEST_P(ServerRefusal, EachRefusalIsToldInTheLanguageAndTheDesignKept)
{
    main->show();
    TempPostgres server;
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << why.toStdString();
    const QString admin = server.connectionString();
    ado::ConnectionString named;
    ASSERT_TRUE(ado::ConnectionString::parse(admin, named, nullptr));
    const QString host = named.value({"Host"}) + u':' + named.value({"Port"});
    // The server's owner on a database, and the design's string for it
    // (its user and password are the address's).
    const auto inDatabase = [&](const QString& database) {
        ado::ConnectionString cs = named;
        cs.set(QStringLiteral("Database"), database);
        return cs.toString();
    };
    const auto designs = [&](const QString& database) {
        ado::ConnectionString cs = named;
        cs.set(QStringLiteral("Database"), database);
        cs.remove({"User ID"});
        return cs.toString();
    };
    const QString table = QStringLiteral("CREATE TABLE \"Guests\" (\"ID\" SERIAL PRIMARY KEY, \"Name\" TEXT); "
                                         "INSERT INTO \"Guests\" (\"Name\") VALUES ('Ada')");
    const QString readable = QStringLiteral("GRANT SELECT ON \"Guests\" TO clerk");
    ASSERT_TRUE(runStatements(admin, {QStringLiteral("CREATE ROLE clerk LOGIN PASSWORD 'Sesame-1'"),
                            QStringLiteral("CREATE DATABASE visitors"), QStringLiteral("CREATE DATABASE lobby"),
                            QStringLiteral("CREATE DATABASE gate"), QStringLiteral("CREATE DATABASE hall")}));
    for (const char* database : {"visitors", "lobby", "gate", "hall"})
        ASSERT_TRUE(runStatements(inDatabase(QString::fromLatin1(database)), {table, readable}));
    // From now on the clerk logs in with a password, as at a company. (The
    // server stops as in a crash: what it acknowledged is written first.)
    ASSERT_TRUE(runStatements(admin, {QStringLiteral("CHECKPOINT")}));
    server.stop();
    ASSERT_TRUE(server.requirePasswords());
    ASSERT_TRUE(server.resume(&why)) << why.toStdString();

    struct Case {
        const char* what;
        QString database;
        QStringList refuse; // run as the server's owner after the design was saved
        QStringList mend;   // and after it was refused
        QString typed;      // the password typed as the records are asked for
        QString lead;       // in English
        QStringList args;
    };
    const Case cases[] = {
        {"a database dropped", QStringLiteral("visitors"),
         {QStringLiteral("DROP DATABASE visitors WITH (FORCE)")},
         {QStringLiteral("CREATE DATABASE visitors")}, QStringLiteral("Sesame-1"),
         QStringLiteral("The database {%s} does not exist on the database server {%s}: {%s}"),
         {QStringLiteral("visitors"), host}},
        {"a wrong password", QStringLiteral("lobby"), {}, {}, QStringLiteral("Sesame-2"),
         QStringLiteral("The database server {%s} refused the user name {%s} or its password for the database {%s}: {%s}"),
         {host, QStringLiteral("clerk"), QStringLiteral("lobby")}},
        {"the right to read taken away", QStringLiteral("gate"),
         {QStringLiteral("REVOKE SELECT ON \"Guests\" FROM clerk")},
         {readable}, QStringLiteral("Sesame-1"),
         QStringLiteral("The user {%s} may not read these records of the database {%s} on the server {%s}: {%s}"),
         {QStringLiteral("clerk"), QStringLiteral("gate"), host}},
        {"the table dropped", QStringLiteral("hall"),
         {QStringLiteral("DROP TABLE \"Guests\"")},
         {table, readable}, QStringLiteral("Sesame-1"),
         QStringLiteral("A table these records are read from does not exist in the database {%s} on the server {%s}: {%s}"),
         {QStringLiteral("hall"), host}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clsDocument design;
        ASSERT_TRUE(modDesignerFiles::makeBlankCard(design));
        const auto bound = design.getZDOSession();
        bound->getAddress()->setDBType(10);
        bound->getAddress()->setConnectionSettings(designs(c.database));
        bound->getAddress()->setUserID(QStringLiteral("clerk"));
        bound->getAddress()->setUserPassword(QStringLiteral("Sesame-1"));
        bound->getCommand()->setLinkedTable(QStringLiteral("Guests"));
        ASSERT_TRUE(bound->synchronize(true));
        ASSERT_TRUE(bound->getRecordset()->isRecordsetOpen()) << bound->peekErrorMessage().toStdString();
        const QString kvq = appData() + u'/' + c.database + QStringLiteral(".kvq");
        ASSERT_TRUE(modDocumentFile::saveDocument(design, kvq));
        const QByteArray designBytes = bytesOf(kvq);
        // A database is dropped from another one.
        const QString owner = c.database == QLatin1String("visitors") ? admin : inDatabase(c.database);
        ASSERT_TRUE(runStatements(owner, c.refuse));

        bool opened = true;
        const QStringList shown = askForRecords(kvq, c.typed, &opened);
        EXPECT_FALSE(opened);
        ASSERT_FALSE(shown.isEmpty());
        const QString lead = inLanguage(c.lead, c.args + QStringList{QString()});
        EXPECT_TRUE(shown.last().startsWith(lead)) << shown.last().toStdString() << "\n  lacks " << lead.toStdString();
        EXPECT_GT(shown.last().size(), lead.size()) << "the library's words follow";
        EXPECT_FALSE(shown.last().contains(QLatin1String("Sesame")));
        EXPECT_EQ(bytesOf(kvq), designBytes);

        // Mended on the server, the same design reads its records again.
        ASSERT_TRUE(runStatements(owner, c.mend));
        if (c.database == QLatin1String("visitors"))
            ASSERT_TRUE(runStatements(inDatabase(c.database), {table, readable}));
        EXPECT_EQ(askForRecords(kvq, QStringLiteral("Sesame-1"), &opened).join(u'\n').toStdString(), "");
        EXPECT_TRUE(opened);
        EXPECT_EQ(bytesOf(kvq), designBytes);
    }
}

// A design bound to an ODBC data source name this computer has not
// configured names the data source in the language.
TEST_P(ServerRefusal, AnOdbcDataSourceNotConfiguredIsNamedInTheLanguage)
{
    main->show();
    clsDocument design;
    ASSERT_TRUE(modDesignerFiles::makeBlankCard(design));
    const auto bound = design.getZDOSession();
    bound->getAddress()->setDBType(8);
    bound->getAddress()->setConnectionSettings(QStringLiteral("NoSuchGuests"));
    bound->getCommand()->setLinkedTable(QStringLiteral("Guests"));
    bound->synchronize(true);
    const QString kvq = appData() + QStringLiteral("/odbc.kvq");
    ASSERT_TRUE(modDocumentFile::saveDocument(design, kvq));
    const QByteArray designBytes = bytesOf(kvq);
    bool opened = true;
    const QStringList shown = askForRecords(kvq, QString(), &opened);
    EXPECT_FALSE(opened);
    ASSERT_FALSE(shown.isEmpty());
    const QString lead = inLanguage(QStringLiteral("The ODBC data source {%s} is not configured on this computer: {%s}"),
                                    {QStringLiteral("NoSuchGuests"), QString()});
    EXPECT_TRUE(shown.last().startsWith(lead)) << shown.last().toStdString() << "\n  lacks " << lead.toStdString();
    EXPECT_GT(shown.last().size(), lead.size()) << "the library's words follow";
    EXPECT_EQ(bytesOf(kvq), designBytes);
}

INSTANTIATE_TEST_SUITE_P(Languages, ServerRefusal, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "English" : "French"; });

} // namespace
