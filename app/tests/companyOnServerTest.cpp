// A company made on a PostgreSQL server through the company commands, as a
// user makes it: New Company into a server file (the server asked in its
// dialog, the password at the first connection), Open Company on an empty
// database (offered to become a company), Save As of a company file into a
// server file (every row copied). Then two desks in two processes (this
// test program, and a second run of it acting as the other desk) share the
// company through a 20-second outage of the server.
#include "testsupport/waitFor.h"
#include "app/tests/halvernTestSupport.h"

#include "app/frmDatabasePassword.h"
#include "windows/desk/modDeskTexts.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoConnectionString.h"
#include "shell/databases/modDatabaseSecrets.h"
#include "texts/modCatalogue.h"
#include "texts/modL10.h"
#include "texts/modMSGReliabilityKeys.h"
#include "testsupport/tempPostgres.h"
#include "shell/startup/frmSelectLanguage.h"
#include "shell/startup/modFirstUseDialogs.h"
#include "visitor/company/modCompanyForm.h"
#include "visitor/store/modCompanyServerFile.h"
#include "windows/accounts/frmAuthorizationSetupInvitation.h"
#include "windows/accounts/frmCompanyServer.h"

#include <QCheckBox>
#include <QColor>
#include <QElapsedTimer>
#include <QLabel>
#include <QPalette>
#include <QSpinBox>
#include <poll.h>
#include <unistd.h>
#include <iostream>

namespace {

constexpr int32_t kFrench = 1;
const char* const kSecondDeskVariable = "QUILLORY_SECOND_DESK";

struct Server {
    QString host;
    int32_t port = 0;
};

Server serverOf(const TempPostgres& server)
{
    ado::ConnectionString running;
    EXPECT_TRUE(ado::ConnectionString::parse(server.connectionString(), running));
    return {running.value(QStringLiteral("Host")), running.value(QStringLiteral("Port")).toInt()};
}

// A connection apart from the program's, to a database of the server.
std::shared_ptr<clsDBSession> plainSession(const TempPostgres& server, const QString& database)
{
    auto session = std::make_shared<clsDBSession>();
    session->setConnectionString(
        server.connectionString().replace(QStringLiteral("Database=postgres"), QStringLiteral("Database=") + database));
    EXPECT_TRUE(session->synchronize()) << session->peekErrorMessage().toStdString();
    return session;
}

void createDatabase(const TempPostgres& server, const QString& name)
{
    auto admin = std::make_shared<ado::Connection>();
    ASSERT_TRUE(admin->open(server.connectionString()));
    ado::Command create(admin, QStringLiteral("CREATE DATABASE ") + name);
    ASSERT_TRUE(create.execute()) << create.lastError().toStdString();
}


class CompanyOnServer : public HalvernProgram {
protected:
    void TearDown() override
    {
        if (modApp::getAdminDB())
            modApp::getAdminDB()->unloadDB();
        modDatabaseSecrets::clearSessionPasswords();
        HalvernProgram::TearDown();
    }

    // Answers the server dialog as a user types, and the password box
    // (with answer when given, else typing the password and accepting).
    // *asked counts the password boxes.
    static void answerServerAndPassword(const Server& server, const QString& database, int* asked,
                                        std::function<void(frmDatabasePassword*)> answer = {})
    {
        onDialog<frmCompanyServer>([server, database](frmCompanyServer* d) {
            const auto type = [](QWidget* box, const QString& text) {
                QTest::keySequence(box, QKeySequence::SelectAll);
                QTest::keyClick(box, Qt::Key_Delete);
                QTest::keyClicks(box, text);
            };
            type(d->txtHost, server.host);
            type(d->txtPort, QString::number(server.port));
            type(d->txtDatabase, database);
            type(d->txtUser, QStringLiteral("postgres"));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        onDialog<frmDatabasePassword>([asked, answer](frmDatabasePassword* d) {
            ++*asked;
            if (answer)
                return answer(d);
            QTest::keyClicks(d->txtPassword, QStringLiteral("kept-nowhere"));
            d->accept();
        });
    }

    static void setLanguage(int32_t code)
    {
        auto local = modApp::getPrdLocal();
        ASSERT_TRUE(local);
        local->setL10Language(code);
    }

    // The program ended and started again as a new process starts (in
    // English until a language is opened), its last company on the server:
    // the text of the password box its start asks, answered; w is the new
    // window (none when the start failed).
    QString passwordAskedAtANewStart(frmHalvern*& w)
    {
        modApp::terminateApp(true);
        programRun::end(programRun::ShellServices);
        modDatabaseSecrets::clearSessionPasswords();
        modL10::openLanguageDatabase(0);
        EXPECT_FALSE(modL10::isTranslationActive());
        QString asked;
        onDialog<frmDatabasePassword>([&asked](frmDatabasePassword* d) {
            asked = d->lblPrompt->text();
            QTest::keyClicks(d->txtPassword, QStringLiteral("kept-nowhere"));
            d->accept();
        });
        w = start();
        return asked;
    }

    // New Company into the server file, on the empty database named; the
    // program then works on it.
    void newCompanyOnServer(frmHalvern* w, const TempPostgres& postgres, const QString& database, const QString& file)
    {
        modFileCompany::Browser browser;
        browser.browseForCompanySaveAs = [file] { return file; };
        browser.browseForCompany = [file] { return file; };
        modFileCompany::setBrowser(browser);
        int asked = 0;
        answerServerAndPassword(serverOf(postgres), database, &asked);
        // "Setup New Company": not now.
        modMessageBox::recorder().queueReply(mb::No);
        // The new company is not set up yet: the welcome wizard and the
        // invitation to set up accounts are closed as they come.
        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && (qobject_cast<frmHalvernWizard*>(top) || qobject_cast<frmAuthorizationSetupInvitation*>(top)))
                    top->close();
        });
        closer.start();
        w->mnuNewCompany->trigger();
        ASSERT_EQ(modFilePathsCommon::getAdminDBPath(), file);
        EXPECT_EQ(modApp::getAdminDB()->getZDOSession()->connection()->driver(), ado::Driver::PostgreSQL);
        EXPECT_EQ(asked, 1) << "the password is asked once, at the first connection";
        EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 60000))
            << QApplication::activeModalWidget()->metaObject()->className() << " "
            << QApplication::activeModalWidget()->windowTitle().toStdString();
    }
};

// --- creating a company on the server ------------------------------------

TEST_F(CompanyOnServer, NewCompanyIsMadeInAnEmptyDatabaseNamedByItsServerFile)
{
    TempPostgres postgres;
    QString why;
    if (!postgres.start(&why))
        GTEST_SKIP() << why.toStdString();
    createDatabase(postgres, QStringLiteral("frontdesk"));
    createDatabase(postgres, QStringLiteral("taken"));
    ASSERT_TRUE(plainSession(postgres, QStringLiteral("taken"))->execute(QStringLiteral("CREATE TABLE other (x int)")));
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const Server server = serverOf(postgres);
    const QString file = appData() + QStringLiteral("/Front Desk.kvc");
    modFileCompany::Browser browser;
    browser.browseForCompanySaveAs = [file] { return file; };
    modFileCompany::setBrowser(browser);

    // A database that holds tables already is refused, and the server is
    // asked for again; the second answer names the empty one.
    int asked = 0;
    onDialog<frmCompanyServer>([&](frmCompanyServer* d) {
        EXPECT_EQ(d->txtDatabase->text(), QStringLiteral("front_desk")) << "named after the file";
        d->txtHost->setText(server.host);
        d->txtPort->setValue(server.port);
        d->txtDatabase->setText(QStringLiteral("taken"));
        d->txtUser->setText(QStringLiteral("postgres"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        answerServerAndPassword(server, QStringLiteral("frontdesk"), &asked);
    });
    onDialog<frmDatabasePassword>([&asked, server](frmDatabasePassword* d) {
        ++asked;
        // The server, database and user named in words, not the settings.
        const QString prompt = d->lblPrompt->text();
        EXPECT_TRUE(prompt.startsWith(QStringLiteral("Enter the password of user postgres for the database ")))
            << prompt.toStdString();
        EXPECT_TRUE(prompt.endsWith(QStringLiteral(" on the server %1:%2:").arg(server.host).arg(server.port)))
            << prompt.toStdString();
        EXPECT_FALSE(prompt.contains(u'=')) << prompt.toStdString();
        QTest::keyClicks(d->txtPassword, QStringLiteral("kept-nowhere"));
        d->accept();
    });
    modMessageBox::recorder().queueReply(mb::OK);
    modMessageBox::recorder().queueReply(mb::No);
    onDialog<frmAuthorizationSetupInvitation>([](frmAuthorizationSetupInvitation* d) { d->cmdNo->click(); });
    w->mnuNewCompany->trigger();

    const auto boxes = shown();
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text.toStdString(),
              QStringLiteral("The database taken on the server %1:%2 is not empty. A new company is made only in an "
                             "empty database: choose another one, or open the company it holds with Open Company.")
                  .arg(server.host)
                  .arg(server.port)
                  .toStdString());
    EXPECT_EQ(boxes[1].title, QStringLiteral("Setup New Company"));
    EXPECT_EQ(lines(*plainSession(postgres, QStringLiteral("taken")),
                    QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE table_schema = 'public'")),
              QStringList{QStringLiteral("1")})
        << "the refused database is left as it was";

    ASSERT_EQ(modFilePathsCommon::getAdminDBPath(), file);
    EXPECT_EQ(asked, 2) << "once per database reached";
    modCompanyServerFile::CompanyServer named;
    ASSERT_TRUE(modCompanyServerFile::read(file, named, &why)) << why.toStdString();
    EXPECT_EQ(named.host, server.host);
    EXPECT_EQ(named.port, server.port);
    EXPECT_EQ(named.database, QStringLiteral("frontdesk"));
    EXPECT_EQ(named.user, QStringLiteral("postgres"));
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_FALSE(written.readAll().contains("kept-nowhere")) << "no password in the file";

    // The company is on the server, with the master's rows, and the new
    // company takes rows the program adds with the next IDs.
    const auto direct = plainSession(postgres, QStringLiteral("frontdesk"));
    EXPECT_EQ(lines(*direct, QStringLiteral("SELECT UserName FROM accUser")), QStringList{QStringLiteral("Administrator")});
    EXPECT_FALSE(lines(*direct, QStringLiteral("SELECT ID FROM defAction")).isEmpty());
    QString error;
    const int32_t lobby = modCompanyResources::addLocation(QStringLiteral("Lobby"), error);
    EXPECT_GT(lobby, 0) << error.toStdString();
    EXPECT_EQ(lines(*direct, QStringLiteral("SELECT Name FROM resLocation")), QStringList{QStringLiteral("Lobby")});
}

// The server dialog opens on proposed values (localhost, a database named
// after the file, this computer's user): each box selects its value as it
// takes the focus, so what the user types replaces it instead of joining it.
TEST_F(CompanyOnServer, TypingInTheServerBoxesReplacesTheValuesTheyOpenOn)
{
    // The desk as it shows, without the welcome dialog of its first showing.
    modFirstUseDialogs::setWanted(false);
    const std::shared_ptr<void> wanted(nullptr, [](void*) { modFirstUseDialogs::setWanted(true); });
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kWaitForDefaultMs));
    const QString file = appData() + QStringLiteral("/Front Desk.kvc");
    modFileCompany::Browser browser;
    browser.browseForCompanySaveAs = [file] { return file; };
    modFileCompany::setBrowser(browser);
    bool looked = false;
    onDialog<frmCompanyServer>([&](frmCompanyServer* d) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(d, kWaitForDefaultMs));
        // localhost at the first time of the run, else the host typed last.
        EXPECT_FALSE(d->txtHost->text().isEmpty());
        EXPECT_EQ(d->txtDatabase->text(), QStringLiteral("front_desk"));
        const struct {
            QLineEdit* box;
            QString typed;
        } steps[] = {{d->txtHost, QStringLiteral("db1")},
                     {d->txtDatabase, QStringLiteral("frontdesk")},
                     {d->txtUser, QStringLiteral("clerk")}};
        for (const auto& step : steps) {
            for (int i = 0; i < 8 && QApplication::focusWidget() != step.box; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), step.box)
                << step.box->objectName().toStdString() << " wanted, the focus is on "
                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                : std::string("nothing"));
            // What the box does as it takes the focus, done before the next key.
            QTest::qWaitFor([&step] { return step.box->text().isEmpty() || step.box->hasSelectedText(); },
                            kWaitForDefaultMs);
            QTest::keyClicks(QApplication::focusWidget(), step.typed);
            EXPECT_EQ(step.box->text().toStdString(), step.typed.toStdString()) << step.box->objectName().toStdString();
        }
        looked = true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    w->mnuNewCompany->trigger();
    EXPECT_TRUE(looked);
    EXPECT_NE(modFilePathsCommon::getAdminDBPath(), file) << "nothing made after Escape";
}

// The password box is answered by keys alone: the password typed, Alt+R
// ticks "Remember the password on this computer" and Alt+R again unticks
// it, and Enter gives the password; the company is made on the server.
TEST_F(CompanyOnServer, ThePasswordBoxIsAnsweredByKeys)
{
    TempPostgres postgres;
    QString why;
    if (!postgres.start(&why))
        GTEST_SKIP() << why.toStdString();
    createDatabase(postgres, QStringLiteral("frontdesk"));
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const QString file = appData() + QStringLiteral("/Front Desk.kvc");
    modFileCompany::Browser browser;
    browser.browseForCompanySaveAs = [file] { return file; };
    modFileCompany::setBrowser(browser);
    int asked = 0;
    std::vector<bool> ticked;
    bool remember = true;
    answerServerAndPassword(serverOf(postgres), QStringLiteral("frontdesk"), &asked, [&](frmDatabasePassword* d) {
        d->activateWindow();
        WAIT_FOR_EQ(QApplication::focusWidget(), d->txtPassword);
        QTest::keyClicks(d->txtPassword, QStringLiteral("kept-nowhere"));
        for (int i = 0; i < 2; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);
            ticked.push_back(d->chkRemember->isChecked());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        remember = d->remember();
    });
    modMessageBox::recorder().queueReply(mb::No);
    onDialog<frmAuthorizationSetupInvitation>([](frmAuthorizationSetupInvitation* d) { d->cmdNo->click(); });
    w->mnuNewCompany->trigger();
    EXPECT_EQ(ticked, (std::vector<bool>{true, false}));
    EXPECT_FALSE(remember);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(modFilePathsCommon::getAdminDBPath(), file);
}

TEST_F(CompanyOnServer, OpenCompanyOffersToMakeACompanyInAnEmptyDatabase)
{
    TempPostgres postgres;
    QString why;
    if (!postgres.start(&why))
        GTEST_SKIP() << why.toStdString();
    createDatabase(postgres, QStringLiteral("empty"));
    const Server server = serverOf(postgres);
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const QString sample = modFilePathsCommon::getAdminDBPath();
    const QString file = appData() + QStringLiteral("/Empty.kvc");
    ASSERT_TRUE(modCompanyServerFile::write(file, {server.host, server.port, QStringLiteral("empty"), QStringLiteral("postgres")}, &why));
    modFileCompany::Browser browser;
    browser.browseForCompany = [file] { return file; };
    modFileCompany::setBrowser(browser);
    const auto answerPassword = [] {
        onDialog<frmDatabasePassword>([](frmDatabasePassword* d) {
            QTest::keyClicks(d->txtPassword, QStringLiteral("kept-nowhere"));
            d->accept();
        });
    };
    const QString question = QStringLiteral("The database empty on the server %1:%2 holds no company yet.\r\n\r\n"
                                            "Do you want to create a new company in it?")
                                 .arg(server.host)
                                 .arg(server.port);

    // No: nothing more is said, nothing is made, the sample stays open.
    answerPassword();
    modMessageBox::recorder().queueReply(mb::No);
    w->mnuOpenCompany->trigger();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, question);
    EXPECT_EQ(shown()[0].title, QStringLiteral("Company on a Server"));
    EXPECT_EQ(modFilePathsCommon::getAdminDBPath(), sample);
    EXPECT_EQ(lines(*plainSession(postgres, QStringLiteral("empty")),
                    QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE table_schema = 'public'")),
              QStringList{QStringLiteral("0")});

    // Yes: the company is made there and opened.
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::Yes);
    onDialog<frmAuthorizationSetupInvitation>([](frmAuthorizationSetupInvitation* d) { d->cmdNo->click(); });
    w->mnuOpenCompany->trigger();
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown()[0].text, question);
    EXPECT_EQ(modFilePathsCommon::getAdminDBPath(), file);
    EXPECT_EQ(lines(*plainSession(postgres, QStringLiteral("empty")), QStringLiteral("SELECT UserName FROM accUser")),
              QStringList{QStringLiteral("Administrator")});
}

TEST_F(CompanyOnServer, SaveAsFromACompanyFileCopiesEveryRowToTheServer)
{
    TempPostgres postgres;
    QString why;
    if (!postgres.start(&why))
        GTEST_SKIP() << why.toStdString();
    createDatabase(postgres, QStringLiteral("copied"));
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    QString error;
    ASSERT_GT(modCompanyResources::addLocation(QStringLiteral("Lobby"), error), 0) << error.toStdString();
    const int32_t dock = modCompanyResources::addLocation(QStringLiteral("Dock"), error);
    ASSERT_GT(dock, 0) << error.toStdString();
    addUser(QStringLiteral("ria"), QStringLiteral("Front"), {Role::TrackPeople}, QStringLiteral("pw"));
    const QString sqlite = modFilePathsCommon::getAdminDBPath();
    const std::string users = sqlite3(sqlite, QStringLiteral("SELECT ID || ':' || UserName FROM accUser ORDER BY ID"));

    const QString file = appData() + QStringLiteral("/Copied.kvc");
    modFileCompany::Browser browser;
    browser.browseForCompanySaveAs = [file] { return file; };
    modFileCompany::setBrowser(browser);
    int asked = 0;
    answerServerAndPassword(serverOf(postgres), QStringLiteral("copied"), &asked);
    w->mnuSaveCompanyAs->trigger();
    for (const auto& box : shown())
        ADD_FAILURE() << box.text.toStdString();
    ASSERT_EQ(modFilePathsCommon::getAdminDBPath(), file);
    EXPECT_EQ(asked, 1);

    const auto direct = plainSession(postgres, QStringLiteral("copied"));
    EXPECT_EQ(lines(*direct, QStringLiteral("SELECT ID || ':' || UserName FROM accUser ORDER BY ID")).join(u'\n').toStdString(),
              users);
    EXPECT_EQ(lines(*direct, QStringLiteral("SELECT Name FROM resLocation WHERE ID = %1").arg(dock)),
              QStringList{QStringLiteral("Dock")});
    // The server goes on numbering after the copied rows.
    const int32_t gate = modCompanyResources::addLocation(QStringLiteral("Gate"), error);
    EXPECT_GT(gate, dock) << error.toStdString();
    EXPECT_EQ(sqlite3(sqlite, QStringLiteral("SELECT count(*) FROM resLocation WHERE Name = 'Gate'")), "0")
        << "the company file is left as it was";
}

// A desk whose last company is on a server asks for the server's password
// as it starts, before it can read the company, which keeps the
// workstation's language: the box already speaks the language the desk
// spoke last, as the box of the company saved there by hand did.
TEST_F(CompanyOnServer, ThePasswordAskedAtTheStartSpeaksTheLanguageTheDeskSpokeLast)
{
    TempPostgres postgres;
    QString why;
    if (!postgres.start(&why))
        GTEST_SKIP() << why.toStdString();
    createDatabase(postgres, QStringLiteral("lobby"));
    ASSERT_TRUE(start());
    ASSERT_NO_FATAL_FAILURE(setLanguage(kFrench));
    modApp::terminateApp(true);
    programRun::end(programRun::ShellServices);
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    ASSERT_EQ(modL10::languageCode(), kFrench);

    const QString file = appData() + QStringLiteral("/Lobby.kvc");
    modFileCompany::Browser browser;
    browser.browseForCompanySaveAs = [file] { return file; };
    modFileCompany::setBrowser(browser);
    int asked = 0;
    QString byHand;
    answerServerAndPassword(serverOf(postgres), QStringLiteral("lobby"), &asked, [&byHand](frmDatabasePassword* d) {
        byHand = d->lblPrompt->text();
        QTest::keyClicks(d->txtPassword, QStringLiteral("kept-nowhere"));
        d->accept();
    });
    w->mnuSaveCompanyAs->trigger();
    ASSERT_EQ(modFilePathsCommon::getAdminDBPath(), file);
    ASSERT_EQ(asked, 1);
    ASSERT_FALSE(byHand.startsWith(QStringLiteral("Enter the password"))) << byHand.toStdString();

    const QString atStart = passwordAskedAtANewStart(w);
    ASSERT_TRUE(w);
    EXPECT_EQ(atStart.toStdString(), byHand.toStdString());
    EXPECT_EQ(modFilePathsCommon::getAdminDBPath(), file);
}

// A language chosen in Tools > Language on a desk whose company is on a
// server takes effect at the next start, whose first box, the server's
// password, comes before the company (which keeps the language) is read:
// it already speaks the language chosen, not the one the desk spoke before.
TEST_F(CompanyOnServer, ThePasswordAskedAtTheNextStartSpeaksTheLanguageChosenInTools)
{
    TempPostgres postgres;
    QString why;
    if (!postgres.start(&why))
        GTEST_SKIP() << why.toStdString();
    createDatabase(postgres, QStringLiteral("foyer"));
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(newCompanyOnServer(w, postgres, QStringLiteral("foyer"), appData() + QStringLiteral("/Foyer.kvc")));
    onDialog<frmSelectLanguage>([](frmSelectLanguage* d) {
        for (int i = 0; i < 5 && d->readLanguage() != kFrench; ++i)
            QTest::keyClick(d->cboLanguage, Qt::Key_Down);
        ASSERT_EQ(d->readLanguage(), kFrench);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    w->mnuToolsLanguage->trigger();
    ASSERT_EQ(modL10::languageCode(), 0) << "the desk speaks the new language only from its next start";

    const QString atStart = passwordAskedAtANewStart(w);
    ASSERT_TRUE(w);
    ASSERT_EQ(modL10::languageCode(), kFrench);
    EXPECT_FALSE(atStart.isEmpty());
    EXPECT_FALSE(atStart.startsWith(QStringLiteral("Enter the password"))) << atStart.toStdString();
}

// --- two desks through an outage ------------------------------------------

// The other desk, a second run of this test program: it takes one command
// a line on its standard input and answers each with one line.
class SecondDesk {
public:
    struct Answer {
        QString scanMessage;
        QStringList boxes;
        QString connection;
    };

    bool start(const QString& appData, const QString& serverFile, int32_t location)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kSecondDeskVariable), serverFile);
        env.insert(QStringLiteral("QUILLORY_SECOND_DESK_LOCATION"), QString::number(location));
        env.insert(QStringLiteral("QUILLORY_APPDATA"), appData);
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--gtest_also_run_disabled_tests"),
                         QStringLiteral("--gtest_filter=CompanyOnServer.DISABLED_SecondDeskOfTheOutage")});
        if (!m_process.waitForStarted(60000))
            return false;
        return readLine().startsWith(QLatin1String("READY"));
    }

    Answer ask(const QString& command)
    {
        m_process.write(command.toUtf8() + '\n');
        const QStringList parts = readLine().split(u'\t');
        Answer answer;
        answer.scanMessage = unescape(parts.value(1));
        const QString boxes = unescape(parts.value(2));
        answer.boxes = boxes.isEmpty() ? QStringList() : boxes.split(QChar(0x1f));
        answer.connection = unescape(parts.value(3));
        return answer;
    }

    // Ends the desk; its test's result.
    bool finish(std::string* output)
    {
        m_process.write("quit\n");
        m_process.closeWriteChannel();
        const bool ended = m_process.waitForFinished(120000);
        *output = (m_output + m_process.readAllStandardOutput() + m_process.readAllStandardError()).toStdString();
        return ended && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

    ~SecondDesk()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }

    static QString unescape(QString text) { return text.replace(QStringLiteral("\\n"), QStringLiteral("\n")); }

private:
    // The desk's next answer (lines of its own test output are kept for
    // the report).
    QString readLine()
    {
        for (;;) {
            while (!m_process.canReadLine())
                if (!m_process.waitForReadyRead(120000))
                    return QString();
            const QByteArray line = m_process.readLine();
            if (line.startsWith("@@"))
                return QString::fromUtf8(line.mid(2)).trimmed();
            m_output += line;
        }
    }

    QProcess m_process;
    QByteArray m_output;
};

QString escape(QString text) { return text.replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QString()).replace(u'\t', u' '); }

// One check-in at a desk of this process as the receptionist makes it:
// the card swiped, Check In pressed; what the desk then shows.
SecondDesk::Answer checkInAt(frmHalvern* w, const QString& card)
{
    modMessageBox::recorder().clear();
    w->txtScan->clear();
    QTest::keyClicks(w->txtScan, card);
    QTest::keyClick(w->txtScan, Qt::Key_Return);
    if (w->cmdCheckIn->isEnabled())
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    SecondDesk::Answer answer;
    answer.scanMessage = w->lblScanMessage->text();
    for (const auto& box : modMessageBox::recorder().shown())
        answer.boxes << box.text;
    QLabel* connection = w->findChild<QLabel*>(QStringLiteral("lblConnection"));
    answer.connection = connection && !connection->isHidden() ? connection->text() : QString();
    return answer;
}

// Sets up this desk's terminal at the location, in French, on Check In/Out.
void deskAt(frmHalvern* w, int32_t location)
{
    ASSERT_TRUE(modApp::getRegistryDB()->getDBIApp()->writeLocationID(location));
    modDeskOptions::hvLocal()->setEnableCheckOut(true);
    auto local = modApp::getPrdLocal();
    ASSERT_TRUE(local);
    local->setL10Language(kFrench);
    modL10::openLanguageDatabase(kFrench);
    w->reloadUI();
    ASSERT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();
    w->selectTab(frmHalvern::PersonInOut);
}

// The second desk's side: runs only as the child of the outage test.
TEST_F(CompanyOnServer, DISABLED_SecondDeskOfTheOutage)
{
    const QString serverFile = qEnvironmentVariable(kSecondDeskVariable);
    if (serverFile.isEmpty())
        GTEST_SKIP() << "runs as the second desk of TwoDesksInTwoProcessesOutliveAnOutageOfTheServer";
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    modFileCompany::Browser browser;
    browser.browseForCompany = [serverFile] { return serverFile; };
    modFileCompany::setBrowser(browser);
    onDialog<frmDatabasePassword>([](frmDatabasePassword* d) {
        QTest::keyClicks(d->txtPassword, QStringLiteral("kept-nowhere"));
        d->accept();
    });
    QPointer<QTimer> invitation =
        onDialog<frmAuthorizationSetupInvitation>([](frmAuthorizationSetupInvitation* d) { d->cmdNo->click(); });
    w->mnuOpenCompany->trigger();
    ASSERT_EQ(modFilePathsCommon::getAdminDBPath(), serverFile);
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 60000));
    if (invitation)
        invitation->deleteLater();
    deskAt(w, qEnvironmentVariable("QUILLORY_SECOND_DESK_LOCATION").toInt());
    std::cout << "@@READY" << std::endl;

    QByteArray input;
    for (;;) {
        // The desk goes on (its timers run) while it waits for a command.
        ASSERT_TRUE(QTest::qWaitFor(
            [&input] {
                pollfd in{STDIN_FILENO, POLLIN, 0};
                while (poll(&in, 1, 0) > 0 && (in.revents & (POLLIN | POLLHUP))) {
                    char chunk[256];
                    const ssize_t n = read(STDIN_FILENO, chunk, sizeof chunk);
                    if (n <= 0) {
                        input += "quit\n";
                        break;
                    }
                    input.append(chunk, n);
                }
                return input.contains('\n');
            },
            600000));
        const qsizetype end = input.indexOf('\n');
        const QString command = QString::fromUtf8(input.left(end)).trimmed();
        input.remove(0, end + 1);
        if (command == QLatin1String("quit"))
            break;
        SecondDesk::Answer answer;
        if (command.startsWith(QLatin1String("checkin "))) {
            answer = checkInAt(w, command.mid(8));
        } else {
            QLabel* connection = w->findChild<QLabel*>(QStringLiteral("lblConnection"));
            answer.connection = connection && !connection->isHidden() ? connection->text() : QString();
        }
        std::cout << "@@DONE\t" << escape(answer.scanMessage).toStdString() << '\t'
                  << escape(answer.boxes.join(QChar(0x1f))).toStdString() << '\t'
                  << escape(answer.connection).toStdString() << std::endl;
    }
}

TEST_F(CompanyOnServer, TwoDesksInTwoProcessesOutliveAnOutageOfTheServer)
{
    // The server stops as in a crash; what it acknowledged is on its disk.
    TempPostgres postgres(true);
    QString why;
    if (!postgres.start(&why))
        GTEST_SKIP() << why.toStdString();
    createDatabase(postgres, QStringLiteral("frontdesk"));
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const QString file = appData() + QStringLiteral("/Front Desk.kvc");
    newCompanyOnServer(w, postgres, QStringLiteral("frontdesk"), file);

    QString error;
    const int32_t lobby = modCompanyResources::addLocation(QStringLiteral("Lobby"), error);
    ASSERT_GT(lobby, 0) << error.toStdString();
    const QString visitors = appData() + QStringLiteral("/visitors.db");
    QStringList rows;
    for (int card = 1; card <= 99; ++card)
        rows << QStringLiteral("('%1', 'Visitor %1')").arg(card);
    runSql(visitors, {QStringLiteral("CREATE TABLE Visitors (CardID TEXT PRIMARY KEY, Name TEXT)"),
                      QStringLiteral("INSERT INTO Visitors VALUES ") + rows.join(u", ")});
    ASSERT_GT(modCompanyResources::addCardholderGroup(
                  QStringLiteral("Visitors"),
                  clsCardholderGroupBinding::writeKeyFields(QStringLiteral("CardID"), QString(), QString()),
                  badgeDocument(visitors, QStringLiteral("Visitors")), error),
              0)
        << error.toStdString();
    deskAt(w, lobby);

    SecondDesk other;
    ASSERT_TRUE(other.start(appData() + QStringLiteral("/second desk"), file, lobby));

    const Server server = serverOf(postgres);
    const QString granted = modDeskTexts::accessGranted();
    EXPECT_NE(granted, QStringLiteral("Access Granted")) << "the desks speak French";
    const QString unreachable = modCatalogue::text(modMSGReliability::key::databaseUnreachable,
                                                   {QStringLiteral("frontdesk"), QStringLiteral("%1:%2").arg(server.host).arg(server.port)});
    int nextHere = 1, nextThere = 50;
    QStringList admitted, refused;
    const auto visit = [&](bool here, bool expectGranted) {
        const QString card = QString::number(here ? nextHere++ : nextThere++);
        const SecondDesk::Answer answer = here ? checkInAt(w, card) : other.ask(QStringLiteral("checkin ") + card);
        SCOPED_TRACE((here ? "this desk, card " : "other desk, card ") + card.toStdString());
        if (expectGranted) {
            EXPECT_EQ(answer.scanMessage, granted);
            EXPECT_TRUE(answer.boxes.isEmpty()) << answer.boxes.join(u'\n').toStdString();
            EXPECT_TRUE(answer.connection.isEmpty()) << answer.connection.toStdString();
            admitted << card;
        } else {
            EXPECT_EQ(answer.boxes, QStringList{unreachable});
            EXPECT_EQ(answer.connection, unreachable);
            EXPECT_NE(answer.scanMessage, granted);
            refused << card;
        }
    };
    for (int i = 0; i < 3; ++i) {
        visit(true, true);
        visit(false, true);
    }

    // The server stops for 20 seconds; both desks go on taking cards.
    postgres.stop();
    QElapsedTimer outage;
    outage.start();
    for (qint64 next = 0; outage.elapsed() < 20000; next += 2000) {
        visit(true, false);
        visit(false, false);
        if (next == 0) {
            // The status line's first message comes in its own colour and
            // weight (given it when it first shows).
            QLabel* connection = w->findChild<QLabel*>(QStringLiteral("lblConnection"));
            ASSERT_TRUE(connection && !connection->isHidden());
            connection->ensurePolished();
            EXPECT_TRUE(connection->font().bold());
            EXPECT_EQ(connection->palette().color(QPalette::WindowText), QColor(0xa0, 0x00, 0x00));
            // A company command says the same instead of nothing.
            modMessageBox::recorder().clear();
            EXPECT_FALSE(modCompanyForm::showCompanySetup(*w));
            EXPECT_EQ(shown().size(), 1u);
            if (!shown().empty()) {
                EXPECT_EQ(shown()[0].text, unreachable);
            }
        }
        // The next round starts two seconds after this one (or at once when
        // the clock is already past it).
        (void)QTest::qWaitFor([&] { return outage.elapsed() >= next + 2000; }, 3000);
    }
    ASSERT_TRUE(postgres.resume(&why)) << why.toStdString();

    // Both come back by themselves, without a restart.
    QLabel* connection = w->findChild<QLabel*>(QStringLiteral("lblConnection"));
    ASSERT_TRUE(connection);
    EXPECT_TRUE(QTest::qWaitFor([&] { return connection->isHidden(); }, 60000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.ask(QStringLiteral("state")).connection.isEmpty(); }, 60000));
    for (int i = 0; i < 2; ++i) {
        visit(true, true);
        visit(false, true);
    }

    std::string output;
    EXPECT_TRUE(other.finish(&output)) << output;

    // The log holds every granted visit once, and none of the refused.
    const auto direct = plainSession(postgres, QStringLiteral("frontdesk"));
    QStringList logged = lines(*direct, QStringLiteral("SELECT CardHolderID FROM logPerson WHERE ActionID = 4 AND ResultID = 1"));
    logged.sort();
    admitted.sort();
    EXPECT_EQ(logged.join(u' ').toStdString(), admitted.join(u' ').toStdString());
    EXPECT_EQ(lines(*direct, QStringLiteral("SELECT count(*) FROM logPerson WHERE CardHolderID IN ('%1')").arg(refused.join(QStringLiteral("', '")))),
              QStringList{QStringLiteral("0")});
    // Each desk was refused more than once while the server was down.
    EXPECT_GE(refused.size(), 4);
}

} // namespace
