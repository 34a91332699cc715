// The visitor program, started in a language other than English, meets a
// company file it cannot use: one that is damaged or no company at all,
// chosen with Open Company, and the open company's file and folder made
// read-only while the desk works, and an alert to mail through a mail
// server that is down. Each time the box is the program's own
// text in the language and names the file or server, the desk goes on, and the rows
// and bytes saved before are as they were.
#include "app/tests/halvernTestSupport.h"
#include "app/tests/headlessProgram.h"
#include "app/tests/shippedTexts.h"
#include "testsupport/damagedContainer.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "platform/ado/adoConnectionString.h"
#include "testsupport/sqlStatements.h"
#include "testsupport/tempPostgres.h"
#include "testsupport/withoutFileRights.h"
#include "visitor/mail/clsMailQueue.h"
#include "visitor/mail/clsSmtpMail.h"
#include "visitor/mail/tests/tempSmtpServer.h"
#include "visitor/rules/clsAdminResAlert.h"
#include "widgets/controls/jElidedLabel.h"

#include <QFile>
#include <QFileInfo>

namespace {

class DeskMeetsBadFiles : public HalvernProgram, public ::testing::WithParamInterface<int32_t> {
protected:
    frmHalvern* lobbyDesk()
    {
        headlessProgram::chooseLanguage(modMainHalvern::registerProgram, GetParam());
        return startLobbyDesk({QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)"),
                               QStringLiteral("INSERT INTO Visitors VALUES ('7', 'Ada'), ('8', 'Bo')")},
                              true);
    }

    // Starts the program as it starts (no splash screen), the first box it
    // shows answered with Cancel; whether the start went through.
    bool startCancellingTheFirstBox()
    {
        modMainHalvern::registerProgram();
        modMainCommon::ShellServices services;
        services.showSplashScreen = [] {};
        modMainCommon::setShellServices(std::move(services));
        modMessageBox::recorder().clear();
        modMessageBox::recorder().queueReply(mb::Cancel);
        return modMainCommon::Main();
    }

    // The first box was the start's question on a company file it cannot
    // use, naming the file, in the language of the test.
    void expectInvalidCompanyFileNamed(const QString& company)
    {
        ASSERT_FALSE(shown().empty());
        EXPECT_EQ(shown().front().title.toStdString(),
                  shipped(GetParam(), QStringLiteral("Invalid Company File")).toStdString());
        EXPECT_EQ(shown().front().text.toStdString(),
                  shipped(GetParam(), QStringLiteral("{%s} is not a valid Company file."), {company}).toStdString());
    }

    QString write(const QString& name, const QByteArray& bytes)
    {
        const QString path = appData() + u'/' + name;
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
};

TEST_P(DeskMeetsBadFiles, ACompanyFileThatIsNoCompanyIsNamedAndTheOpenOneStays)
{
    const int32_t code = GetParam();
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    const QString company = modFilePathsCommon::getAdminDBPath();
    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    const std::string logBefore = personLog(QStringLiteral("ActionID, ResultID, CardHolderID"));
    ASSERT_EQ(logBefore, "4|1|7");
    const QByteArray whole = bytesOf(company);
    QByteArray garbled = whole;
    for (qsizetype i = 4096; i < garbled.size(); i += 97)
        garbled[i] = 'Z';
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"Half.kvn", whole.left(whole.size() / 2)},
        {"Header.kvn", whole.left(100)},
        {"Empty.kvn", QByteArray()},
        {"Letter.kvn", "Dear Ada, this is not a company."},
        {"Garbled.kvn", garbled},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = write(QString::fromLatin1(c.name), c.bytes);
        modMessageBox::recorder().clear();
        modFileCompany::setBrowser({[path] { return path; }, {}, {}, {}});
        w->mnuOpenCompany->trigger();
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown().front().title, shipped(code, QStringLiteral("Invalid Company File")));
        EXPECT_EQ(shown().front().text, shipped(code, QStringLiteral("{%s} is not a valid Company file."), {path}));
        EXPECT_EQ(bytesOf(path), c.bytes);
        EXPECT_EQ(modFilePathsCommon::getAdminDBPath(), company);
    }
    // The desk still works on its company, whose rows are as they were.
    EXPECT_EQ(personLog(QStringLiteral("ActionID, ResultID, CardHolderID")), logBefore);
    scan(w, QStringLiteral("8"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    EXPECT_EQ(personLog(QStringLiteral("ActionID, ResultID, CardHolderID")), logBefore + "\n4|1|8");
}

// The company the desk last used was cut short since: the start names it
// in the language the workstation used last (which the company file
// holds) and offers to choose another; Cancel ends the start and leaves
// the file as it was.
TEST_P(DeskMeetsBadFiles, AStartOnACompanyFileCutShortNamesItInTheLanguageUsedLast)
{
    const int32_t code = GetParam();
    headlessProgram::chooseLanguage(modMainHalvern::registerProgram, code);
    // The choice takes effect at the next start, which keeps it.
    ASSERT_TRUE(headlessProgram::start(modMainHalvern::registerProgram));
    headlessProgram::stop();
    const QString company = modFilePathsCommon::getSampleCompanyFilePath();
    const QByteArray cut = bytesOf(company).left(2048);
    ASSERT_FALSE(cut.isEmpty());
    {
        QFile f(company);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(cut);
    }
    EXPECT_FALSE(startCancellingTheFirstBox());
    expectInvalidCompanyFileNamed(company);
    EXPECT_EQ(bytesOf(company), cut);
}

// The company the desk last worked in was moved away since: the start names
// it as no valid company file in the language used last (not as a file that
// cannot be written, which sent the user after the file's rights), and
// offers to choose another; Cancel ends the start and makes no file there.
TEST_P(DeskMeetsBadFiles, AStartOnACompanyFileMovedAwayNamesItInTheLanguageUsedLast)
{
    const int32_t code = GetParam();
    headlessProgram::chooseLanguage(modMainHalvern::registerProgram, code);
    const QString company = appData() + QStringLiteral("/Acme.kvn");
    ASSERT_TRUE(QFile::copy(modFilePathsCommon::getMasterCompanyFilePath(), company));
    QFile::setPermissions(company, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(headlessProgram::start(modMainHalvern::registerProgram));
    ASSERT_TRUE(modFileCompany::openCompanyFile(company));
    headlessProgram::stop();
    ASSERT_TRUE(QFile::rename(company, company + QStringLiteral(".away")));
    EXPECT_FALSE(startCancellingTheFirstBox());
    EXPECT_EQ(shown().size(), 1u);
    expectInvalidCompanyFileNamed(company);
    EXPECT_FALSE(QFileInfo::exists(company));
}

// The company's file and folder turn read-only under a working desk: a
// check-in is refused with the file named in the language and writes
// nothing; once they may be written again the same check-in goes through.
TEST_P(DeskMeetsBadFiles, ACheckInIntoACompanyFileMadeReadOnlyIsRefusedAndLosesNothing)
{
    const int32_t code = GetParam();
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    const QString company = modFilePathsCommon::getAdminDBPath();
    const QString folder = QFileInfo(company).absolutePath();
    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    const std::string logBefore = personLog(QStringLiteral("ActionID, ResultID, CardHolderID"));
    ASSERT_EQ(logBefore, "4|1|7");
    const QByteArray bytesBefore = bytesOf(company);
    const auto writable = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // The folder alone (no journal can be made beside the file), then the
    // file too.
    for (const bool fileToo : {false, true}) {
        SCOPED_TRACE(fileToo ? "file and folder" : "folder");
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        if (fileToo) {
            ASSERT_TRUE(QFile::setPermissions(company, QFileDevice::ReadOwner));
        }
        modMessageBox::recorder().clear();
        {
            WithoutFileRights asAUser;
            scan(w, QStringLiteral("8"));
            QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
        }
        QFile::setPermissions(folder, writable | QFileDevice::ExeOwner);
        QFile::setPermissions(company, writable);
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown().front().text.toStdString(),
                  shipped(code,
                          QStringLiteral("The database {%s} is read-only, so the change was not saved. Check that you "
                                         "may write the file and its folder."),
                          {company})
                      .toStdString());
        EXPECT_EQ(w->lblScanMessage->text(), shipped(code, QStringLiteral("Check In Failed")));
        EXPECT_EQ(bytesOf(company), bytesBefore);
        EXPECT_TRUE(w->txtScan->isEnabled());
    }

    scan(w, QStringLiteral("8"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    EXPECT_EQ(personLog(QStringLiteral("ActionID, ResultID, CardHolderID")), logBefore + "\n4|1|8");
}

// An alert whose mail goes to a mail server nobody listens on: the check-in
// is done and logged, and the operator is told in the language which
// alert's mail could not go out and which server did not answer.
TEST_P(DeskMeetsBadFiles, AnAlertMailToAMailServerThatIsDownNamesTheServerInTheLanguage)
{
    const int32_t code = GetParam();
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    const QString host = QStringLiteral("127.0.0.1:%1").arg(TempSmtpServer::freePort());
    // Neither queue waits to try again.
    ASSERT_NO_FATAL_FAILURE(
        mailAnAlertAtCheckIn(w, host, QStringLiteral("Tell the guards"), QStringLiteral("guard@example.org"), {}));
    modMessageBox::recorder().clear();
    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    WAIT_FOR_TRUE_WITH_TIMEOUT(!shown().empty(), kWaitForDefaultMs);
    const QString why = shipped(code, QStringLiteral("The mail server {%s} could not be reached: {%s}"),
                                {host, shipped(code, QStringLiteral("the server refused the connection"))});
    EXPECT_EQ(shown().front().text.toStdString(),
              shipped(code, QStringLiteral("The e-mail of the alert {%s} could not be sent: {%s}"),
                      {QStringLiteral("Tell the guards (guard@example.org)"), why})
                  .toStdString());
    EXPECT_EQ(personLog(QStringLiteral("ActionID, ResultID, CardHolderID")), "4|1|7");
    EXPECT_TRUE(w->txtScan->isEnabled());
}

// An alert whose mail goes to a server offering STARTTLS with a certificate
// of its own that this computer does not trust: the operator is told in
// the language that the certificate is the reason (the toolkit's words
// were English), and nothing is sent without the encryption.
TEST_P(DeskMeetsBadFiles, AnAlertMailToAServerWithAnUntrustedCertificateSaysWhyInTheLanguage)
{
    const int32_t code = GetParam();
    TempSmtpServer server;
    QString error;
    ASSERT_TRUE(server.start(true, &error)) << error.toStdString();
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(
        mailAnAlertAtCheckIn(w, server.hostName(), QStringLiteral("Tell the guards"), QStringLiteral("guard@example.org"), {}));
    modMessageBox::recorder().clear();
    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    WAIT_FOR_TRUE_WITH_TIMEOUT(!shown().empty(), kWaitForDefaultMs);
    const QString why = shipped(
        code, QStringLiteral("The mail server {%s} could not be reached: {%s}"),
        {server.hostName(),
         shipped(code, QStringLiteral("the server's certificate is not trusted on this computer (it is self-signed or of an unknown authority)"))});
    EXPECT_EQ(shown().front().text.toStdString(),
              shipped(code, QStringLiteral("The e-mail of the alert {%s} could not be sent: {%s}"),
                      {QStringLiteral("Tell the guards (guard@example.org)"), why})
                  .toStdString());
    EXPECT_TRUE(server.received().isEmpty());
    EXPECT_EQ(personLog(QStringLiteral("ActionID, ResultID, CardHolderID")), "4|1|7");
}

// An alert whose mail server is down at the check-in: the status line says
// the mail waits; once the server is back the mail arrives once, and the
// status line takes the notice back in the language instead of saying on
// that the mail has not gone.
TEST_P(DeskMeetsBadFiles, AnAlertMailThatWaitedForItsServerArrivesOnceAndTheStatusLineSaysSo)
{
    const int32_t code = GetParam();
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    TempSmtpServer server;
    const int port = TempSmtpServer::freePort();
    const QString host = QStringLiteral("127.0.0.1:%1").arg(port);
    // Tried again every fifth of a second for as long as the server may
    // take to start on a busy machine.
    ASSERT_NO_FATAL_FAILURE(mailAnAlertAtCheckIn(w, host, QStringLiteral("Tell the guards"),
                                                 QStringLiteral("guard@example.org"), std::vector<int>(3000, 200)));
    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    const QString what = QStringLiteral("Tell the guards (guard@example.org)");
    const QString waiting = shipped(
        code, QStringLiteral("The e-mail of the alert {%s} could not be sent yet and will be tried again: {%s}"),
        {what, shipped(code, QStringLiteral("The mail server {%s} could not be reached: {%s}"),
                       {host, shipped(code, QStringLiteral("the server refused the connection"))})});
    WAIT_FOR_EQ_WITH_TIMEOUT(w->lblStatusNotice->text(), waiting, kWaitForDefaultMs);
    QString why;
    ASSERT_TRUE(server.start(false, &why, port)) << why.toStdString();
    const QString sent = shipped(code, QStringLiteral("The e-mail of the alert {%s} has now been sent."), {what});
    WAIT_FOR_EQ_WITH_TIMEOUT(w->lblStatusNotice->text(), sent, kWaitForDefaultMs);
    ASSERT_EQ(server.received().size(), 1);
    EXPECT_EQ(server.received().first()[QStringLiteral("subject")].toString(), QStringLiteral("Visitor arrived"));
    // Neither of the desk's queues keeps a copy to send again.
    EXPECT_EQ(w->jHVMessenger1->mailQueue()->pendingCount(), 0);
    EXPECT_EQ(w->jHVMessengerRecords->mailQueue()->pendingCount(), 0);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(personLog(QStringLiteral("ActionID, ResultID, CardHolderID")), "4|1|7");
}

// The group's cardholders on a database server that refuses them since:
// a card typed at the desk says which group's database cannot be opened
// and, in the language, what the server refused, naming the server and the
// database; once the server is mended the card is found.
TEST_P(DeskMeetsBadFiles, AGroupOnAServerThatRefusesItsRecordsIsToldInTheLanguage)
{
    const int32_t code = GetParam();
    TempPostgres server;
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << why.toStdString();
    ado::ConnectionString named;
    ASSERT_TRUE(ado::ConnectionString::parse(server.connectionString(), named, nullptr));
    const QString host = named.value({"Host"}) + u':' + named.value({"Port"});
    const auto on = [&](const QString& database, const QString& user) {
        ado::ConnectionString cs = named;
        cs.set(QStringLiteral("Database"), database);
        cs.set(QStringLiteral("User ID"), user);
        return cs.toString();
    };
    const QStringList table{QStringLiteral("CREATE TABLE \"Visitors\" (\"CardID\" TEXT, \"Name\" TEXT)"),
                            QStringLiteral("INSERT INTO \"Visitors\" VALUES ('7', 'Ada')"),
                            QStringLiteral("GRANT SELECT ON \"Visitors\" TO clerk")};
    ASSERT_TRUE(runStatements(server.connectionString(), {QStringLiteral("CREATE ROLE clerk LOGIN"),
                                                          QStringLiteral("CREATE DATABASE guests"),
                                                          QStringLiteral("CREATE DATABASE gate")}));
    ASSERT_TRUE(runStatements(on(QStringLiteral("guests"), QStringLiteral("postgres")), table));
    ASSERT_TRUE(runStatements(on(QStringLiteral("gate"), QStringLiteral("postgres")), table));
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    const struct {
        const char* what;
        QString database;
        QStringList refuse, mend; // as the server's owner, on the server's own database or the group's
        bool onOwn;
        QString lead;
        QStringList args;
    } cases[] = {
        {"a database dropped", QStringLiteral("guests"), {QStringLiteral("DROP DATABASE guests WITH (FORCE)")},
         {QStringLiteral("CREATE DATABASE guests")}, true,
         QStringLiteral("The database {%s} does not exist on the database server {%s}: {%s}"),
         {QStringLiteral("guests"), host}},
        {"the right to read taken away", QStringLiteral("gate"),
         {QStringLiteral("REVOKE SELECT ON \"Visitors\" FROM clerk")}, {table.last()}, false,
         QStringLiteral("The user {%s} may not read these records of the database {%s} on the server {%s}: {%s}"),
         {QStringLiteral("clerk"), QStringLiteral("gate"), host}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString group = on(c.database, QStringLiteral("clerk"));
        clsDocument document;
        const auto session = document.getZDOSession();
        session->getAddress()->setDBType(10);
        session->getAddress()->setConnectionSettings(group);
        session->getCommand()->setLinkedTable(QStringLiteral("Visitors"));
        ASSERT_TRUE(session->synchronize(true)) << session->readErrorMessage().toStdString();
        QString error;
        const QByteArray badge = clsCardholderGroupBinding::writeBadgeDocument(document, error);
        ASSERT_FALSE(badge.isEmpty()) << error.toStdString();
        runSql(modFilePathsCommon::getAdminDBPath(), {QStringLiteral("UPDATE resCardSource SET Document = ? WHERE ID = 3")},
               {{badge}});
        const QString owner = c.onOwn ? server.connectionString() : on(c.database, QStringLiteral("postgres"));
        ASSERT_TRUE(runStatements(owner, c.refuse));
        w->reloadUI();
        modMessageBox::recorder().clear();
        scan(w, QStringLiteral("7"));
        ASSERT_FALSE(shown().empty());
        const QString lead = shipped(code, c.lead, c.args + QStringList{QString()});
        const QString box = shown().back().text;
        EXPECT_TRUE(box.startsWith(shipped(code, QStringLiteral("The cardholder database of the group \"{%s}\" cannot be opened: {%s}"),
                                           {QStringLiteral("Visitors"), lead})))
            << box.toStdString() << "\n  lacks " << lead.toStdString();

        ASSERT_TRUE(runStatements(owner, c.mend));
        if (c.onOwn) {
            ASSERT_TRUE(runStatements(on(c.database, QStringLiteral("postgres")), table));
        }
        w->reloadUI();
        modMessageBox::recorder().clear();
        scan(w, QStringLiteral("7"));
        EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
        EXPECT_TRUE(w->cmdCheckIn->isEnabled() || w->cmdCheckOut->isEnabled()) << "the card is found";
    }
}

// A group whose badge design is gone from the company file, or damaged
// there: a card typed at the desk says which group cannot be opened and
// why, in the language, in one box (no other names a file or a routine).
TEST_P(DeskMeetsBadFiles, AGroupWithoutAReadableBadgeDesignIsToldInTheLanguage)
{
    const int32_t code = GetParam();
    frmHalvern* w = lobbyDesk();
    ASSERT_TRUE(w);
    const QByteArray packed = testsupport::damagedContainer();
    const QString damaged = QStringLiteral("the badge design of the group is damaged");
    const struct {
        const char* what;
        QByteArray stored;
        QString reason;
    } cases[] = {
        {"no badge design", QByteArray(), QStringLiteral("the group has no badge design")},
        {"a badge design that is no design", QByteArray("not a design at all"), damaged},
        {"a badge design whose packed stream is damaged", packed, damaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        runSql(modFilePathsCommon::getAdminDBPath(),
               {QStringLiteral("UPDATE resCardSource SET Document = ? WHERE ID = 3")}, {{c.stored}});
        w->reloadUI();
        modMessageBox::recorder().clear();
        scan(w, QStringLiteral("7"));
        ASSERT_EQ(shown().size(), 1u) << shown().front().text.toStdString();
        const QString expected = shipped(code, QStringLiteral("The cardholder database of the group \"{%s}\" cannot be "
                                                              "opened: {%s}"),
                                         {QStringLiteral("Visitors"), shipped(code, c.reason)});
        EXPECT_EQ(shown().back().text.toStdString(), expected.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DeskMeetsBadFiles, ::testing::Values(2, 4),
                         [](const auto& info) { return info.param == 2 ? "Spanish" : "Hindi"; });

} // namespace
