// The desk on a company database shared on PostgreSQL, opened from
// File > Open through its server file with the password asked: the same
// setup, check-ins, refusal, overdue alert and check-out as on a company
// file, through the program's own windows, with the log read back from the
// server; Save As then names the same database in a new server file, and
// copies the company into an SQLite company file.
#include "testsupport/waitFor.h"
#include "app/tests/halvernTestSupport.h"
#include "app/tests/halvernCardholderColumns.h"

#include "windows/equipment/jEquipmentTracker.h"
#include "windows/desk/jHVMessenger.h"
#include "windows/desk/modDeskOptions.h"
#include "widgets/controls/jElidedLabel.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoRoundTripGuard.h"
#include "testsupport/tempPostgres.h"
#include "testsupport/thawLater.h"
#include "platform/ado/adoConnectionString.h"
#include "app/frmDatabasePassword.h"
#include "shell/databases/modDatabaseSecrets.h"
#include "visitor/company/modCompanyQueries.h"
#include "visitor/company/modCompanyResources.h"
#include "visitor/groups/modCardholderGroupStore.h"
#include "visitor/store/modVisitorStores.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/logs/clsAdminLogPerson.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "visitor/store/modCompanySchema.h"
#include "visitor/store/modCompanyServerFile.h"
#include "windows/accounts/frmAuthorizationSetupInvitation.h"
#include "windows/operator/frmHistory.h"
#include "texts/clsRecordingMessageBox.h"

#include <QStatusBar>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QTableWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <atomic>
#include <tuple>

namespace {

class PostgresDesk : public HalvernProgram {
protected:
    // A fresh company database "frontdesk" on the server, opened from
    // File > Open through its server file with the password asked; the
    // session reaches the same database apart from the program. Null when
    // the program did not open it.
    frmHalvern* openSharedCompany(TempPostgres& server, std::shared_ptr<clsDBSession>& session, QString& serverFile)
    {
        QString why;
        auto admin = std::make_shared<ado::Connection>();
        EXPECT_TRUE(admin->open(server.connectionString()));
        ado::Command create(admin, QStringLiteral("CREATE DATABASE frontdesk"));
        EXPECT_TRUE(create.execute()) << create.lastError().toStdString();
        session = std::make_shared<clsDBSession>();
        session->setConnectionString(
            server.connectionString().replace(QStringLiteral("Database=postgres"), QStringLiteral("Database=frontdesk")));
        EXPECT_TRUE(session->synchronize()) << session->peekErrorMessage().toStdString();
        EXPECT_TRUE(modCompanySchema::createCompanyTables(*session, &why)) << why.toStdString();

        ado::ConnectionString running;
        EXPECT_TRUE(ado::ConnectionString::parse(server.connectionString(), running));
        serverFile = appData() + QStringLiteral("/Front Desk.kvc");
        EXPECT_TRUE(modCompanyServerFile::write(
            serverFile,
            {running.value(QStringLiteral("Host")), running.value(QStringLiteral("Port")).toInt(), QStringLiteral("frontdesk"),
             QStringLiteral("postgres")},
            &why));
        modDatabaseSecrets::clearSessionPasswords();

        frmHalvern* w = start();
        if (!w)
            return nullptr;
        modFileCompany::Browser browser;
        browser.browseForCompany = [serverFile] { return serverFile; };
        modFileCompany::setBrowser(browser);
        // The program asks for the server's password (not kept in the file).
        int asked = 0;
        onDialog<frmDatabasePassword>([&asked](frmDatabasePassword* d) {
            ++asked;
            EXPECT_TRUE(d->lblPrompt->text().contains(QStringLiteral("frontdesk"))) << d->lblPrompt->text().toStdString();
            QTest::keyClicks(d->txtPassword, QStringLiteral("kept-nowhere"));
            d->accept();
        });
        // The new company's accounts are not set up: the invitation follows.
        onDialog<frmAuthorizationSetupInvitation>([](frmAuthorizationSetupInvitation* d) { d->cmdNo->click(); });
        w->mnuOpenCompany->trigger();
        EXPECT_EQ(modFilePathsCommon::getAdminDBPath(), serverFile);
        if (modFilePathsCommon::getAdminDBPath() != serverFile)
            return nullptr;
        EXPECT_EQ(modApp::getAdminDB()->getZDOSession()->connection()->driver(), ado::Driver::PostgreSQL);
        EXPECT_EQ(asked, 1);
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 60000))
            << QApplication::activeModalWidget()->metaObject()->className() << " "
            << QApplication::activeModalWidget()->windowTitle().toStdString();
        return w;
    }

    // The shared company opened with the visitors' desk set up and card 7
    // scanned, as the outage tests start; the group set up is given back
    // through `group`. Null when the program did not open the company.
    frmHalvern* openDeskWithCardSevenScanned(TempPostgres& server, std::shared_ptr<clsDBSession>& session,
                                             QString& serverFile, int32_t* group = nullptr)
    {
        frmHalvern* w = openSharedCompany(server, session, serverFile);
        if (!w)
            return nullptr;
        const int32_t made = setUpVisitorsDesk(w);
        if (group)
            *group = made;
        scan(w, QStringLiteral("7"));
        return w;
    }

    // The program lets go of the server before the test stops it.
    static void closeSharedCompany()
    {
        // (A desk already closed has let go of it.)
        if (modApp::getAdminDB())
            modApp::getAdminDB()->unloadDB();
        modDatabaseSecrets::clearSessionPasswords();
    }
};


// The receptionist's day over two groups on the shared company database.
TEST_F(PostgresDesk, TwoGroupsChosenBySwipeRefusalsInTheirWordsAndALoanToThePhotographed)
{
    TempPostgres server;
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << why.toStdString();
    std::shared_ptr<clsDBSession> session;
    QString serverFile;
    frmHalvern* w = openSharedCompany(server, session, serverFile);
    ASSERT_TRUE(w);
    receptionistDay(w, [&session](const QString& sql) { return lines(*session, sql); });
    closeSharedCompany();
}

// Save Company As of the shared company onto a file there already, which
// is no settings file the settings reader can read, or plain text that is
// no database either (the user said yes to replacing it): the file names
// the same server and database afterwards, no box says it was not written
// or is in use, and no other name is asked for.
TEST_F(PostgresDesk, SaveCompanyAsReplacesAnExistingFileOfAnyContent)
{
    TempPostgres server;
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << why.toStdString();
    std::shared_ptr<clsDBSession> session;
    QString serverFile;
    frmHalvern* w = openSharedCompany(server, session, serverFile);
    ASSERT_TRUE(w);
    // A text with a section the settings reader cannot make a company of,
    // and one without any section (no database either): neither is in use.
    const std::pair<const char*, QByteArray> contents[] = {
        {"Other Desk", "[Company]\nnotes of the old front desk, no settings\nHost\n"},
        {"Plain Notes", "notes of the old front desk, no settings\nHost\n"},
    };
    for (const auto& [name, content] : contents) {
        SCOPED_TRACE(name);
        const QString other = appData() + u'/' + QString::fromLatin1(name) + QStringLiteral(".kvc");
        {
            QFile old(other);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(content);
        }
        modFileCompany::Browser browser;
        int asked = 0;
        browser.browseForCompanySaveAs = [other, &asked] { return asked++ == 0 ? other : QString(); };
        modFileCompany::setBrowser(browser);
        modMessageBox::recorder().clear();
        // The company opened from the new file may ask for the password and
        // invite to set up accounts again.
        const QPointer<QTimer> password = onDialog<frmDatabasePassword>([](frmDatabasePassword* d) {
            QTest::keyClicks(d->txtPassword, QStringLiteral("kept-nowhere"));
            d->accept();
        });
        const QPointer<QTimer> invitation =
            onDialog<frmAuthorizationSetupInvitation>([](frmAuthorizationSetupInvitation* d) { d->cmdNo->click(); });
        w->mnuSaveCompanyAs->trigger();
        QApplication::processEvents();
        for (const QPointer<QTimer>& t : {password, invitation})
            if (t)
                t->stop();
        for (const auto& box : modMessageBox::recorder().shown())
            ADD_FAILURE() << box.text.toStdString();
        modCompanyServerFile::CompanyServer written;
        ASSERT_TRUE(modCompanyServerFile::read(other, written, &why)) << why.toStdString();
        EXPECT_EQ(written.database, QStringLiteral("frontdesk"));
        EXPECT_EQ(written.user, QStringLiteral("postgres"));
        EXPECT_EQ(asked, 1);
    }
    closeSharedCompany();
}

TEST_F(PostgresDesk, CheckInsAndOutsOnASharedCompanyDatabase)
{
    TempPostgres server;
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << why.toStdString();
    std::shared_ptr<clsDBSession> session;
    QString serverFile;
    frmHalvern* w = openSharedCompany(server, session, serverFile);
    ASSERT_TRUE(w);
    modFileCompany::Browser browser;
    browser.browseForCompany = [serverFile] { return serverFile; };

    // The company's location and group, as Company Setup stores them.
    QString error;
    const int32_t lobby = modCompanyResources::addLocation(QStringLiteral("Lobby"), error);
    ASSERT_GT(lobby, 0) << error.toStdString();
    const QString visitors = appData() + QStringLiteral("/visitors.db");
    runSql(visitors, {QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT, Expires TEXT)"),
                      QStringLiteral("INSERT INTO Visitors VALUES ('7', 'Ada', ''), ('8', 'Bob', '01/31/2020')")});
    const int32_t group = modCompanyResources::addCardholderGroup(
        QStringLiteral("Visitors"),
        clsCardholderGroupBinding::writeKeyFields(QStringLiteral("CardID"), QString(), QStringLiteral("Expires")),
        badgeDocument(visitors, QStringLiteral("Visitors")), error);
    ASSERT_GT(group, 0) << error.toStdString();
    ASSERT_TRUE(modApp::getRegistryDB()->getDBIApp()->writeLocationID(lobby));
    modDeskOptions::hvLocal()->setEnableCheckOut(true);
    w->reloadUI();
    ASSERT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();
    w->selectTab(frmHalvern::PersonInOut);

    ASSERT_TRUE(session->execute(QStringLiteral("INSERT INTO resEquipment (AssetID, Name, IsInternal) VALUES ('L3', 'Laptop 3', TRUE)")));
    ASSERT_TRUE(session->execute(
        QStringLiteral("INSERT INTO logPerson (ActionID, ResultID, DateOfEvent, CardSourceID, CardHolderID) "
                       "VALUES (10, 1, ?, ?, '7')"),
        QVariantList{QDateTime::currentDateTime().addDays(-9), group}));
    ASSERT_TRUE(session->execute(
        QStringLiteral("INSERT INTO logEquipment (PersonLogID, EquipmentID, DueDate, Name, FlagID) "
                       "SELECT MAX(ID), (SELECT MIN(ID) FROM resEquipment), ?, 'Laptop 3', 2 FROM logPerson"),
        QVariantList{QDateTime::currentDateTime().addDays(-2)}));

    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    ASSERT_TRUE(w->jHVMessenger1->isWaiting());
    EXPECT_EQ(w->jHVMessenger1->lblMessages->text(), QStringLiteral("The following items are overdue: Laptop 3"));
    QTest::mouseClick(w->jHVMessenger1->cmdAlertAck, Qt::LeftButton);
    EXPECT_EQ(w->lblScanMessage->text(), QStringLiteral("Access Granted"));
    scan(w, QStringLiteral("8"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    expectRefusal(w, "Group Access Rule: Card is expired.");
    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckOut, Qt::LeftButton);
    QTest::mouseClick(w->jHVMessenger1->cmdAlertAck, Qt::LeftButton);
    EXPECT_EQ(w->lblScanMessage->text(), QStringLiteral("Check Out Successful"));

    const QStringList log = lines(*session, QStringLiteral("SELECT ActionID, ResultID, LocationID, CardHolderID, FlagID "
                                                 "FROM logPerson WHERE ActionID <> 10 ORDER BY ID"));
    const QString at = QString::number(lobby);
    EXPECT_EQ(log, (QStringList{QStringLiteral("4|1|%1|7|0").arg(at), QStringLiteral("4|2|%1|8|0").arg(at),
                                QStringLiteral("5|1|%1|7|0").arg(at)}));

    // The overdue laptop comes back through the equipment tracker: its
    // loan closes and it now belongs to the Lobby.
    w->selectTab(frmHalvern::EquipmentInOut);
    jEquipmentTracker* tracker = w->jEquipmentTracker1;
    QTest::keyClicks(tracker->jEquipmentTrackList1->txtAssetID, QStringLiteral("L3"));
    QTest::keyClick(tracker->jEquipmentTrackList1->txtAssetID, Qt::Key_Return);
    ASSERT_EQ(tracker->jEquipmentTrackList1->getNumberOfEntries(), 1);
    QTest::mouseClick(tracker->cmdNext, Qt::LeftButton);
    QTest::keyClicks(tracker->txtKeyFieldValueScan, QStringLiteral("7"));
    QTest::keyClick(tracker->txtKeyFieldValueScan, Qt::Key_Return);
    EXPECT_EQ(tracker->getSuggestedAction(), jEquipmentTracker::kCheckIn);
    QTest::mouseClick(tracker->cmdCheckIn, Qt::LeftButton);
    EXPECT_EQ(tracker->lblOutcome->text(), QStringLiteral("Equipment Check In Successful"));
    EXPECT_EQ(lines(*session, QStringLiteral("SELECT p.ActionID, e.Name, e.FlagID, r.LocationID FROM logEquipment e "
                                   "JOIN logPerson p ON p.ID = e.PersonLogID "
                                   "JOIN resEquipment r ON r.ID = e.EquipmentID ORDER BY e.ID")), (QStringList{QStringLiteral("10|Laptop 3|0|%1").arg(at), QStringLiteral("9|Laptop 3|0|%1").arg(at)}));
    // Save As into another server file: it names the same shared database,
    // never its password, and the desk goes on through it.
    const QString second = appData() + QStringLiteral("/Front Desk 2.kvc");
    browser.browseForCompanySaveAs = [second] { return second; };
    modFileCompany::setBrowser(browser);
    modMessageBox::recorder().clear();
    w->mnuSaveCompanyAs->trigger();
    for (const auto& box : shown())
        ADD_FAILURE() << box.text.toStdString();
    EXPECT_EQ(modFilePathsCommon::getAdminDBPath(), second);
    modCompanyServerFile::CompanyServer first, named;
    ASSERT_TRUE(modCompanyServerFile::read(serverFile, first, &why)) << why.toStdString();
    ASSERT_TRUE(modCompanyServerFile::read(second, named, &why)) << why.toStdString();
    EXPECT_EQ(std::tie(named.host, named.port, named.database, named.user),
              std::tie(first.host, first.port, first.database, first.user));
    QFile written(second);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_FALSE(written.readAll().contains("kept-nowhere")) << "no password in the file";
    EXPECT_EQ(modApp::getAdminDB()->getZDOSession()->connection()->driver(), ado::Driver::PostgreSQL);
    EXPECT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();

    // Save As into an SQLite company file: every row, with its IDs.
    const QString copy = appData() + QStringLiteral("/Front Desk copy.kvn");
    browser.browseForCompanySaveAs = [copy] { return copy; };
    modFileCompany::setBrowser(browser);
    modMessageBox::recorder().clear();
    w->mnuSaveCompanyAs->trigger();
    for (const auto& box : shown())
        ADD_FAILURE() << box.text.toStdString();
    EXPECT_EQ(modFilePathsCommon::getAdminDBPath(), copy);
    EXPECT_EQ(sqlite3(copy, QStringLiteral("SELECT ActionID, ResultID, CardHolderID FROM logPerson WHERE ActionID <> 10 ORDER BY ID")),
              "4|1|7\n4|2|8\n5|1|7\n9|1|7");
    EXPECT_EQ(sqlite3(copy, QStringLiteral("SELECT ID || ':' || Name FROM resLocation")), QStringLiteral("%1:Lobby").arg(lobby).toStdString());
    EXPECT_EQ(sqlite3(copy, QStringLiteral("SELECT COUNT(*) FROM accUser")), "1");
    closeSharedCompany();
}

TEST_F(PostgresDesk, EveryAttemptIsWrittenOnceAsSoonAsItsOutcomeIsDecided)
{
    TempPostgres server;
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << why.toStdString();
    std::shared_ptr<clsDBSession> session;
    QString serverFile;
    frmHalvern* w = openSharedCompany(server, session, serverFile);
    ASSERT_TRUE(w);
    everyAttemptIsWrittenOnce(w, [&session](const QString& sql) { return lines(*session, sql); });
    closeSharedCompany();
}

// While the company's server does not answer, the desk cannot read a
// cardholder's state: Enter's command is the one for the state this desk
// last knew (Check Out for the visitor it checked in), and neither command
// for a cardholder whose state it never knew.
TEST_F(PostgresDesk, DuringAnOutageTheDefaultCommandFollowsTheStateTheDeskLastKnew)
{
    // The server stops as in a crash and starts again on the same data.
    TempPostgres server(true);
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << why.toStdString();
    std::shared_ptr<clsDBSession> session;
    QString serverFile;
    frmHalvern* w = openDeskWithCardSevenScanned(server, session, serverFile);
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->cmdCheckIn->isDefault());
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    ASSERT_EQ(w->lblScanMessage->text(), QStringLiteral("Access Granted"));

    server.stop();
    QLabel* connection = w->findChild<QLabel*>(QStringLiteral("lblConnection"));
    ASSERT_TRUE(connection);
    WAIT_FOR_TRUE(!connection->isHidden());
    // Its words start in line with the desk's tabs, not at the window's edge.
    EXPECT_GE(connection->mapTo(w, connection->contentsRect().topLeft()).x(), w->jHVTabs1->mapTo(w, QPoint(0, 0)).x());
    scan(w, QStringLiteral("7"));
    ASSERT_TRUE(w->cmdCheckOut->isEnabled());
    EXPECT_TRUE(w->cmdCheckOut->isDefault()) << "the visitor is in";
    EXPECT_FALSE(w->cmdCheckIn->isDefault());
    EXPECT_TRUE(w->cmdCheckOut->font().bold());
    QTest::mouseClick(w->cmdCancelCheckIn, Qt::LeftButton);
    scan(w, QStringLiteral("9"));
    EXPECT_FALSE(w->cmdCheckIn->isDefault()) << "a state never known is not guessed";
    EXPECT_FALSE(w->cmdCheckOut->isDefault());
    EXPECT_FALSE(w->cmdCheckIn->font().bold());
    QTest::mouseClick(w->cmdCancelCheckIn, Qt::LeftButton);

    ASSERT_TRUE(server.resume(&why)) << why.toStdString();
    WAIT_FOR_TRUE_WITH_TIMEOUT(connection->isHidden(), 60000);
    scan(w, QStringLiteral("7"));
    EXPECT_TRUE(w->cmdCheckOut->isDefault());
    closeSharedCompany();
}

// During an outage the long red status line takes no more width than the
// window has: a desk at its narrowest stays as wide as it was, its strip of
// tabs, group box and close button in sight, and the line shows the
// beginning of the message with the whole of it in its tooltip.
TEST_F(PostgresDesk, TheOutageLineNeverWidensTheDesk)
{
    TempPostgres server(true);
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << why.toStdString();
    std::shared_ptr<clsDBSession> session;
    QString serverFile;
    frmHalvern* w = openDeskWithCardSevenScanned(server, session, serverFile);
    ASSERT_TRUE(w);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kWaitForDefaultMs));
    w->resize(w->minimumSizeHint());
    QApplication::processEvents();
    const int width = w->width();
    const int narrowest = w->minimumSizeHint().width();
    auto* connection = w->findChild<QLabel*>(QStringLiteral("lblConnection"));
    ASSERT_TRUE(connection);

    server.stop();
    WAIT_FOR_TRUE(!connection->isHidden());
    for (int turn = 0; turn < 3; ++turn)
        QApplication::processEvents();
    const QString told = connection->text();
    ASSERT_GT(QFontMetrics(connection->font()).horizontalAdvance(told), width) << "a message that fits shows nothing here";
    EXPECT_LE(w->minimumSizeHint().width(), narrowest);
    EXPECT_EQ(w->width(), width);
    EXPECT_LE(w->centralWidget()->geometry().right(), w->rect().right());
    for (QWidget* c : {static_cast<QWidget*>(w->cmdCloseCompany), static_cast<QWidget*>(w->jHVTabs1),
                       static_cast<QWidget*>(connection)})
        EXPECT_LE(c->mapTo(w, QPoint(c->width(), 0)).x(), w->width()) << c->objectName().toStdString() << " leaves the window";
    EXPECT_EQ(connection->toolTip(), told);
    // With no other notice the message has the whole line, not half of it
    // beside an empty notice.
    EXPECT_GE(connection->width(), w->statusBar()->width() * 3 / 4) << connection->width() << " of " << w->statusBar()->width();
    auto* line = qobject_cast<jElidedLabel*>(connection);
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->shownText().endsWith(QChar(0x2026))) << line->shownText().toStdString();
    closeSharedCompany();
}

// What the program writes on its error output, as it reaches stderr. The
// counter is put in place as the test program loads, before any test opens
// a connection, so it stands behind every handler the program puts in
// front of it (the program's own filter goes in at the first connection of
// the process, whichever test makes it) and is never taken out again: a
// test that put it back as it ended would take the filter out with it.
std::atomic<int> g_freeStatementLines{0};
QtMessageHandler g_stderr = nullptr;
void countFreeStatementLines(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("Unable to free statement")))
        ++g_freeStatementLines;
    if (g_stderr)
        g_stderr(type, context, message);
}
[[maybe_unused]] const bool g_countingFreeStatementLines = [] {
    g_stderr = qInstallMessageHandler(countFreeStatementLines);
    return true;
}();

// A server stopped while the desk works and started again: the lost
// connection is told once, in the window's status line, and not line after
// line on the error output for every statement the outage cut short.
TEST_F(PostgresDesk, ALostConnectionIsToldInTheWindowAndNotOnTheErrorOutput)
{
    TempPostgres server(true);
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << why.toStdString();
    std::shared_ptr<clsDBSession> session;
    QString serverFile;
    frmHalvern* w = openDeskWithCardSevenScanned(server, session, serverFile);
    ASSERT_TRUE(w);
    QTest::keyClick(w->cmdCheckIn, Qt::Key_Return);
    ASSERT_EQ(w->lblScanMessage->text(), QStringLiteral("Access Granted"));
    QLabel* connection = w->findChild<QLabel*>(QStringLiteral("lblConnection"));
    ASSERT_TRUE(connection);

    g_freeStatementLines = 0;
    server.stop();
    WAIT_FOR_TRUE(!connection->isHidden());
    for (const char* card : {"7", "9", "7"}) {
        scan(w, QString::fromLatin1(card));
        QTest::keyClick(w->cmdCancelCheckIn, Qt::Key_Space);
        EXPECT_FALSE(connection->isHidden()) << "the outage stays told while it lasts";
    }
    ASSERT_TRUE(server.resume(&why)) << why.toStdString();
    WAIT_FOR_TRUE_WITH_TIMEOUT(connection->isHidden(), 60000);
    scan(w, QStringLiteral("7"));
    EXPECT_TRUE(w->cmdCheckOut->isDefault());
    EXPECT_EQ(g_freeStatementLines.load(), 0);
    closeSharedCompany();
}

// On the shared database too a cardholder group is stored in one
// transaction: a permission row the server refuses leaves no new group and
// no moved rule scope, and an existing group keeps its name and
// permissions.
TEST_F(PostgresDesk, AGroupTheServerRefusesIsNotHalfStored)
{
    TempPostgres server;
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << why.toStdString();
    std::shared_ptr<clsDBSession> session;
    QString serverFile;
    frmHalvern* w = openSharedCompany(server, session, serverFile);
    ASSERT_TRUE(w);
    const auto res = modVisitorStores::resources();
    ASSERT_TRUE(res);
    clsAdminResAccessRule rule;
    rule.name = QStringLiteral("Staff door");
    clsAdminResScope unstored;
    unstored.setCardSourceID(-1);
    ASSERT_TRUE(res->addAccessRule(rule, {unstored})) << res->lastError().toStdString();
    modCardholderGroupStore::GroupChange existing;
    existing.name = QStringLiteral("Visitors");
    existing.contents = clsCardholderGroupBinding::writeKeyFields(QStringLiteral("CardID"), QString(), QString()).toUtf8();
    existing.document = QByteArray();
    existing.id = modCardholderGroupStore::storeGroup(existing, why);
    ASSERT_GT(existing.id, 0) << why.toStdString();

    const auto refuse = [&session](bool on) {
        const QStringList statements =
            on ? QStringList{QStringLiteral("CREATE FUNCTION refuse() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION "
                                            "'refused by the database'; END $$ LANGUAGE plpgsql"),
                             QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON accCardSourcePermission "
                                            "FOR EACH ROW EXECUTE FUNCTION refuse()")}
               : QStringList{QStringLiteral("DROP TRIGGER refuse ON accCardSourcePermission"),
                             QStringLiteral("DROP FUNCTION refuse()")};
        for (const QString& sql : statements)
            EXPECT_TRUE(session->execute(sql)) << sql.toStdString() << ": " << session->readErrorMessage().toStdString();
    };
    refuse(true);
    modCardholderGroupStore::GroupChange staff;
    staff.name = QStringLiteral("Staff");
    staff.contents = existing.contents;
    staff.document = QByteArray();
    staff.newRuleIDs = {rule.id};
    EXPECT_EQ(modCardholderGroupStore::storeGroup(staff, why), 0);
    EXPECT_TRUE(why.contains(QStringLiteral("refused by the database"))) << why.toStdString();
    EXPECT_EQ(lines(*session, QStringLiteral("SELECT COUNT(*) FROM resCardSource WHERE Name = 'Staff'")),
              QStringList{QStringLiteral("0")});
    EXPECT_EQ(lines(*session, QStringLiteral("SELECT CardSourceID FROM resAccessRuleScope")), QStringList{QStringLiteral("-1")});

    modCardholderGroupStore::GroupChange renamed = existing;
    renamed.name = QStringLiteral("Guests");
    EXPECT_EQ(modCardholderGroupStore::storeGroup(renamed, why), 0);
    EXPECT_EQ(lines(*session, QStringLiteral("SELECT c.Name, p.FunctionalGroupID FROM resCardSource c "
                                             "JOIN accCardSourcePermission p ON p.CardSourceID = c.ID")),
              QStringList{QStringLiteral("Visitors|-1")});
    refuse(false);

    // Taken once the server takes it: the rule belongs to the new group.
    staff.id = modCardholderGroupStore::storeGroup(staff, why);
    ASSERT_GT(staff.id, 0) << why.toStdString();
    EXPECT_EQ(lines(*session, QStringLiteral("SELECT CardSourceID FROM resAccessRuleScope")),
              QStringList{QString::number(staff.id)});
    closeSharedCompany();
}

// A check-in whose commit the company's server stopped answering may have
// been kept: the receptionist is told so (not that nothing was changed),
// and the desk no longer offers the command for the state it knew before,
// which may be stale: here the visit was stored after all, and during the
// outage that follows Enter does not check the visitor in again. Once the
// server answers, the state is read from the log.
TEST_F(PostgresDesk, ACheckInWhoseCommitWentUnansweredIsReadAgainFromTheLog)
{
    TempPostgres server(true);
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << why.toStdString();
    std::shared_ptr<clsDBSession> session;
    QString serverFile;
    int32_t group = 0;
    frmHalvern* w = openDeskWithCardSevenScanned(server, session, serverFile, &group);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->cmdCheckIn->isDefault());

    // The desk's connection ends as the server commits its entry.
    ASSERT_TRUE(session->execute(QStringLiteral(
        "CREATE FUNCTION end_at_commit() RETURNS trigger LANGUAGE plpgsql AS "
        "$$ BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NULL; END $$")))
        << session->peekErrorMessage().toStdString();
    ASSERT_TRUE(session->execute(QStringLiteral("CREATE CONSTRAINT TRIGGER end_at_commit AFTER INSERT ON logPerson "
                                                "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION end_at_commit()")));
    modMessageBox::recorder().clear();
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    ASSERT_FALSE(modMessageBox::recorder().shown().empty());
    const QString told = modMessageBox::recorder().last().text;
    EXPECT_TRUE(told.contains(QStringLiteral("may have been recorded"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("Nothing was changed"))) << told.toStdString();
    EXPECT_NE(w->lblScanMessage->text(), QStringLiteral("Access Granted"));
    ASSERT_TRUE(session->execute(QStringLiteral("DROP TRIGGER end_at_commit ON logPerson")));

    // As if the server had kept it: the visit is in the log.
    clsAdminLogPerson visit;
    visit.action = LogAction::CheckIn;
    visit.result = LogResult::Succeeded;
    visit.dateOfEvent = QDateTime::currentDateTime();
    visit.userID = 1;
    visit.locationID = modApp::getRegistryDB()->getDBIApp()->readLocationID();
    visit.cardSourceID = group;
    visit.cardHolderID = QStringLiteral("7");
    WAIT_FOR_TRUE(modVisitorStores::logs()->addPersonLogEntry(visit));

    server.stop();
    QLabel* connection = w->findChild<QLabel*>(QStringLiteral("lblConnection"));
    ASSERT_TRUE(connection);
    WAIT_FOR_TRUE(!connection->isHidden());
    scan(w, QStringLiteral("7"));
    EXPECT_FALSE(w->cmdCheckIn->isDefault()) << "the state known before the unanswered commit was offered";
    QTest::mouseClick(w->cmdCancelCheckIn, Qt::LeftButton);

    ASSERT_TRUE(server.resume(&why)) << why.toStdString();
    WAIT_FOR_TRUE_WITH_TIMEOUT(connection->isHidden(), 60000);
    scan(w, QStringLiteral("7"));
    EXPECT_TRUE(w->cmdCheckOut->isDefault()) << "the visitor is in";
    closeSharedCompany();
}

// A check-in on a company server that stops answering without closing its
// connection (frozen with SIGSTOP, as a hung server or a network that drops
// without a reset) is told within seconds as a server that does not
// answer, never held for as long as the freeze lasts; the desk shows the
// outage in its status line and answers a scan meanwhile; once the server
// answers again the desk carries on by itself. The server is let go on
// however the test ends (its object thaws it as it stops).
TEST_F(PostgresDesk, ACheckInOnAFrozenServerIsToldWithinSecondsAndTheDeskCarriesOn)
{
    const int bound = ado::Connection::defaultRoundTripTimeoutMs();
    ado::Connection::setDefaultRoundTripTimeoutMs(2000);
    const std::unique_ptr<const int, void (*)(const int*)> restore(
        &bound, [](const int* b) { ado::Connection::setDefaultRoundTripTimeoutMs(*b); });
    TempPostgres server(TempPostgres::Setup::AsDeployed);
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << why.toStdString();
    std::shared_ptr<clsDBSession> session;
    QString serverFile;
    frmHalvern* w = openDeskWithCardSevenScanned(server, session, serverFile);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->cmdCheckIn->isDefault());
    QLabel* connection = w->findChild<QLabel*>(QStringLiteral("lblConnection"));
    ASSERT_TRUE(connection);
    ASSERT_TRUE(connection->isHidden());

    ASSERT_TRUE(server.freeze());
    modMessageBox::recorder().clear();
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    // The bound (2 s) and the server's question (1 s), with room for a
    // loaded machine.
    EXPECT_LT(clock.elapsed(), 30000);
    ASSERT_FALSE(modMessageBox::recorder().shown().empty());
    const QString told = modMessageBox::recorder().last().text;
    EXPECT_TRUE(told.contains(QStringLiteral("does not answer")) || told.contains(QStringLiteral("may have been recorded")))
        << told.toStdString();
    EXPECT_NE(w->lblScanMessage->text(), QStringLiteral("Access Granted"));
    WAIT_FOR_TRUE(!connection->isHidden());
    // Still frozen: the desk answers the next scan without waiting on it.
    clock.restart();
    modMessageBox::recorder().clear();
    scan(w, QStringLiteral("8"));
    EXPECT_LT(clock.elapsed(), 30000);
    QTest::mouseClick(w->cmdCancelCheckIn, Qt::LeftButton);

    server.thaw();
    WAIT_FOR_TRUE_WITH_TIMEOUT(connection->isHidden(), 60000);
    scan(w, QStringLiteral("7"));
    EXPECT_TRUE(w->cmdCheckIn->isDefault() || w->cmdCheckOut->isDefault());
    closeSharedCompany();
}

// What happens in the program's windows while a call to the server waits:
// when the box that says so shows, the desk is asked to paint itself, and
// once it has painted, the box is answered with the key given.
class ServerWaitWatch : public QObject {
public:
    ServerWaitWatch(QWidget* desk, int key) : m_desk(desk), m_key(key) { m_clock.start(); }

    qint64 boxShownAfterMs = -1;
    bool deskPaintedBeside = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && !m_box && watched->objectName() == QLatin1String("frmServerWait")) {
            m_box = qobject_cast<QWidget*>(watched);
            boxShownAfterMs = m_clock.elapsed();
            m_desk->update();
        } else if (event->type() == QEvent::Paint && m_box && !deskPaintedBeside && watched == m_desk) {
            deskPaintedBeside = true;
            QMetaObject::invokeMethod(
                m_box, [box = m_box, key = m_key] { QTest::keyClick(box, Qt::Key(key)); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget* m_desk;
    int m_key;
    QElapsedTimer m_clock;
    QPointer<QWidget> m_box;
};

// A check-in on a frozen company server keeps the desk painted: within
// moments a box says the desk waits for the server, and giving up there
// (Enter) hands the desk back at once, long before the
// connection's round-trip bound, telling the receptionist that nothing was
// changed. Once the server answers again the same visitor checks in, and
// the log holds that check-in once.
TEST_F(PostgresDesk, ACheckInWaitingOnAFrozenServerShowsTheWaitAndCanBeGivenUp)
{
    TempPostgres server(TempPostgres::Setup::AsDeployed);
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << why.toStdString();
    std::shared_ptr<clsDBSession> session;
    QString serverFile;
    frmHalvern* w = openDeskWithCardSevenScanned(server, session, serverFile);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->cmdCheckIn->isDefault());
    QLabel* connection = w->findChild<QLabel*>(QStringLiteral("lblConnection"));
    ASSERT_TRUE(connection);
    const uint64_t cutsBefore = ado::roundTripGuard::cutCount();

    ASSERT_TRUE(server.freeze());
    modMessageBox::recorder().clear();
    ServerWaitWatch watch(w, Qt::Key_Return);
    qApp->installEventFilter(&watch);
    QElapsedTimer clock;
    clock.start();
    {
        // However the test goes, the server goes on well after the
        // bound: the check-in never waits for ever.
        const ThawLater watchdog(server, 60000);
        QTest::keyClick(w->cmdCheckIn, Qt::Key_Space);
    }
    const qint64 handedBack = clock.elapsed();
    qApp->removeEventFilter(&watch);
    ASSERT_GE(watch.boxShownAfterMs, 0) << "no box told the wait";
    EXPECT_LT(watch.boxShownAfterMs, ado::Connection::defaultRoundTripTimeoutMs());
    EXPECT_TRUE(watch.deskPaintedBeside);
    // Given up, not cut by the round-trip bound.
    EXPECT_EQ(ado::roundTripGuard::cutCount(), cutsBefore);
    EXPECT_LT(handedBack, ado::Connection::defaultRoundTripTimeoutMs());
    EXPECT_FALSE(w->findChild<QWidget*>(QStringLiteral("frmServerWait")));
    ASSERT_FALSE(modMessageBox::recorder().shown().empty());
    const QString told = modMessageBox::recorder().last().text;
    EXPECT_TRUE(told.contains(QStringLiteral("does not answer"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Nothing was changed"))) << told.toStdString();
    EXPECT_NE(w->lblScanMessage->text(), QStringLiteral("Access Granted"));
    WAIT_FOR_TRUE(!connection->isHidden());
    QTest::mouseClick(w->cmdCancelCheckIn, Qt::LeftButton);

    server.thaw();
    WAIT_FOR_TRUE_WITH_TIMEOUT(connection->isHidden(), 60000);
    scan(w, QStringLiteral("7"));
    ASSERT_TRUE(w->cmdCheckIn->isDefault());
    QTest::keyClick(w->cmdCheckIn, Qt::Key_Space);
    EXPECT_EQ(w->lblScanMessage->text(), QStringLiteral("Access Granted"));
    EXPECT_EQ(lines(*session, QStringLiteral("SELECT ActionID, ResultID, CardHolderID FROM logPerson "
                                             "WHERE ActionID <> 10 ORDER BY ID")),
              QStringList{QStringLiteral("4|1|7")});
    closeSharedCompany();
}

// A check-in whose commit the server is still working on when the
// receptionist gives up waiting (Escape) may have been stored: the desk
// says so, never that nothing was changed, and once the server answers it
// offers the command for the state the log then holds (here the visit
// was kept, so Check Out).
TEST_F(PostgresDesk, ACheckInGivenUpWhileTheServerCommitsIsToldAsPerhapsRecorded)
{
    TempPostgres server;
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << why.toStdString();
    std::shared_ptr<clsDBSession> session;
    QString serverFile;
    frmHalvern* w = openDeskWithCardSevenScanned(server, session, serverFile);
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->cmdCheckIn->isDefault());
    QLabel* connection = w->findChild<QLabel*>(QStringLiteral("lblConnection"));
    ASSERT_TRUE(connection);
    // The server takes its time over the entry's commit, well within the
    // round-trip bound: the wait is the server's, not a lost connection.
    ASSERT_TRUE(session->execute(QStringLiteral(
        "CREATE FUNCTION slow_commit() RETURNS trigger LANGUAGE plpgsql AS "
        "$$ BEGIN PERFORM pg_sleep(6); RETURN NULL; END $$")))
        << session->peekErrorMessage().toStdString();
    ASSERT_TRUE(session->execute(QStringLiteral("CREATE CONSTRAINT TRIGGER slow_commit AFTER INSERT ON logPerson "
                                                "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION slow_commit()")));
    modMessageBox::recorder().clear();
    ServerWaitWatch watch(w, Qt::Key_Escape);
    qApp->installEventFilter(&watch);
    QTest::keyClick(w->cmdCheckIn, Qt::Key_Space);
    qApp->removeEventFilter(&watch);
    ASSERT_GE(watch.boxShownAfterMs, 0) << "no box told the wait";
    ASSERT_FALSE(modMessageBox::recorder().shown().empty());
    const QString told = modMessageBox::recorder().last().text;
    EXPECT_TRUE(told.contains(QStringLiteral("may have been recorded"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("Nothing was changed"))) << told.toStdString();
    EXPECT_NE(w->lblScanMessage->text(), QStringLiteral("Access Granted"));
    QTest::mouseClick(w->cmdCancelCheckIn, Qt::LeftButton);

    // The server finishes the commit it was given.
    WAIT_FOR_EQ(lines(*session, QStringLiteral("SELECT ActionID, ResultID, CardHolderID FROM logPerson "
                                               "WHERE ActionID <> 10 ORDER BY ID")),
                QStringList{QStringLiteral("4|1|7")});
    ASSERT_TRUE(session->execute(QStringLiteral("DROP TRIGGER slow_commit ON logPerson")));
    WAIT_FOR_TRUE_WITH_TIMEOUT(connection->isHidden(), 60000);
    scan(w, QStringLiteral("7"));
    EXPECT_TRUE(w->cmdCheckOut->isDefault()) << "the visitor is in";
    closeSharedCompany();
}

// Freezes the server as the first call queued to the desk after a tick of
// its connection's timer arrives, before the desk handles it: the answer
// of the look at the server the tick asked for on a worker, so the server
// stops answering right after it answered that look.
class FreezeAsTheDeskIsAnswered : public QObject {
public:
    FreezeAsTheDeskIsAnswered(TempPostgres& server, QObject* desk)
        : m_server(server), m_desk(desk), m_timer(desk->findChild<QTimer*>(QStringLiteral("tmrConnection")))
    {
    }
    bool frozen = false;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (receiver == m_timer && event->type() == QEvent::Timer)
            m_ticked = true;
        else if (m_ticked && !frozen && receiver == m_desk && event->type() == QEvent::MetaCall)
            frozen = m_server.freeze();
        return false;
    }

private:
    TempPostgres& m_server;
    QObject* m_desk;
    QTimer* m_timer;
    bool m_ticked = false;
};

// Whether the desk had taken its company server as out of reach when the
// status line first showed.
class FirstShowing : public QObject {
public:
    explicit FirstShowing(QWidget* line) : m_line(line) { line->installEventFilter(this); }
    bool seen = false;
    bool unreachableThen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_line && event->type() == QEvent::Show && !seen) {
            seen = true;
            const clsDBSession* desks = modCompanyQueries::companySession();
            unreachableThen = !desks || desks->isUnreachable();
        }
        return false;
    }

private:
    QWidget* m_line;
};

// A desk left alone while its company server freezes keeps taking events:
// its once-a-second look at the server never waits on the window's thread,
// and the status line tells the outage well within the connection's
// round-trip bound; once the server answers again the line goes. The
// server freezes while the desk is idle, then right after it answered the
// desk's look, as the desk goes on to its statement on its own connection.
// Frozen while idle, the line tells it while the look still waits for its
// answer, before the desk gives the look up and takes the server as out of
// reach (a receptionist saw nothing for 6 to 8 seconds).
TEST_F(PostgresDesk, AnIdleDeskTellsAFrozenServerWithoutHoldingTheWindow)
{
    TempPostgres server(TempPostgres::Setup::AsDeployed);
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << why.toStdString();
    std::shared_ptr<clsDBSession> session;
    QString serverFile;
    frmHalvern* w = openSharedCompany(server, session, serverFile);
    ASSERT_TRUE(w);
    QLabel* connection = w->findChild<QLabel*>(QStringLiteral("lblConnection"));
    ASSERT_TRUE(connection);
    ASSERT_TRUE(connection->isHidden());

    for (const bool afterItsAnswer : {false, true}) {
        SCOPED_TRACE(afterItsAnswer ? "frozen right after the server answered the desk's look" : "frozen while idle");
        // The longest the window went without taking a timer's event.
        QElapsedTimer sinceTick;
        qint64 longestGap = 0;
        QTimer ticks;
        ticks.setInterval(50);
        QObject::connect(&ticks, &QTimer::timeout, [&] { longestGap = std::max(longestGap, sinceTick.restart()); });
        FreezeAsTheDeskIsAnswered freezer(server, w);
        const FirstShowing shown(connection);
        QElapsedTimer clock;
        {
            const ThawLater watchdog(server, 60000);
            if (afterItsAnswer)
                qApp->installEventFilter(&freezer);
            else
                ASSERT_TRUE(server.freeze());
            clock.start();
            sinceTick.start();
            ticks.start();
            WAIT_FOR_TRUE(!connection->isHidden());
            qApp->removeEventFilter(&freezer);
        }
        // Up to the line's showing too: a window held until then had no
        // tick since.
        longestGap = std::max(longestGap, sinceTick.elapsed());
        ticks.stop();
        EXPECT_TRUE(!afterItsAnswer || freezer.frozen);
        EXPECT_LT(clock.elapsed(), ado::Connection::defaultRoundTripTimeoutMs());
        EXPECT_LT(longestGap, ado::Connection::defaultRoundTripTimeoutMs() / 2);
        EXPECT_TRUE(connection->text().contains(QStringLiteral("does not answer"))) << connection->text().toStdString();
        EXPECT_TRUE(shown.seen);
        if (!afterItsAnswer)
            EXPECT_FALSE(shown.unreachableThen) << "the line waited for the look to give up";

        server.thaw();
        WAIT_FOR_TRUE_WITH_TIMEOUT(connection->isHidden(), 60000);
    }
    closeSharedCompany();
}

// A visitor's history asked (Ctrl+H) while the company's server is frozen
// says in the receptionist's words that the server does not answer, never
// the data layer's words about a closed connection; once the server answers
// again, the same key lists the visitor's check-in.
TEST_F(PostgresDesk, AHistoryAskedOfAFrozenServerSaysItDoesNotAnswerAndListsTheEntriesOnceItDoes)
{
    TempPostgres server(TempPostgres::Setup::AsDeployed);
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << why.toStdString();
    std::shared_ptr<clsDBSession> session;
    QString serverFile;
    frmHalvern* w = openDeskWithCardSevenScanned(server, session, serverFile);
    ASSERT_TRUE(w);
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    scan(w, QStringLiteral("7"));
    QLabel* connection = w->findChild<QLabel*>(QStringLiteral("lblConnection"));
    ASSERT_TRUE(connection);
    const auto history = [w] {
        QStringList actions;
        QPointer<QTimer> watch = onDialog<frmHistory>([&actions](frmHistory* h) {
            for (int r = 0; r < h->rowCount(); ++r)
                actions << h->jrsLogs->item(r, 2)->text();
            h->cmdClose->click();
        });
        QTest::keyClick(w, Qt::Key_H, Qt::ControlModifier);
        if (watch)
            watch->deleteLater();
        return actions;
    };
    {
        const ThawLater watchdog(server, 60000);
        ASSERT_TRUE(server.freeze());
        WAIT_FOR_TRUE(!connection->isHidden());
        ASSERT_TRUE(w->mnuPersonHistory->isEnabled());
        modMessageBox::recorder().clear();
        EXPECT_TRUE(history().isEmpty());
        ASSERT_FALSE(modMessageBox::recorder().shown().empty());
        const QString told = modMessageBox::recorder().last().text;
        EXPECT_TRUE(told.contains(QStringLiteral("does not answer"))) << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("object is closed"))) << told.toStdString();
        server.thaw();
    }
    WAIT_FOR_TRUE_WITH_TIMEOUT(connection->isHidden(), 60000);
    // The desk shown afresh once the server answers: the card read again.
    scan(w, QStringLiteral("7"));
    ASSERT_TRUE(w->mnuPersonHistory->isEnabled());
    modMessageBox::recorder().clear();
    EXPECT_EQ(history(), QStringList{QStringLiteral("Check In")});
    EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    closeSharedCompany();
}

// A cardholder group's columns as the desk shows them when the company is
// on the server: the carrier's report fields on the equipment summary and
// in the server's log, and the Records tab under the group's stored layout.
class PostgresCardholderColumns : public CardholderColumns<PostgresDesk> {
protected:
    void TearDown() override
    {
        closeSharedCompany();
        CardholderColumns<PostgresDesk>::TearDown();
    }

    // The desk on a fresh shared company database; w stays null when it did
    // not open, and the test is skipped when no server can start.
    void openCompany(frmHalvern*& w)
    {
        QString why;
        if (!m_server.start(&why))
            GTEST_SKIP() << why.toStdString();
        QString serverFile;
        w = openSharedCompany(m_server, m_session, serverFile);
        ASSERT_TRUE(w);
    }

    QStringList rows(const QString& sql) { return lines(*m_session, sql); }

private:
    TempPostgres m_server;
    std::shared_ptr<clsDBSession> m_session;
};

TEST_F(PostgresCardholderColumns, TheCarriersReportFieldsShowWholeOnTheSummaryAndGoIntoTheLog)
{
    frmHalvern* w = nullptr;
    openCompany(w);
    if (w)
        carrierSummaryShowsTheReportFields(w, [this](const QString& sql) { return rows(sql); });
}

TEST_F(PostgresCardholderColumns, TheGridShowsTheColumnsTheRecordFormShowsAsTheStoredLayoutSays)
{
    frmHalvern* w = nullptr;
    openCompany(w);
    if (w)
        gridAndFormShowTheLayoutsColumns(w);
}

} // namespace
