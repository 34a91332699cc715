/*
 * Runs the start, login and shut-down of both programs inside the test process and checks the
 * message boxes, windows, files and application object they leave. The fixture gives each test a
 * fresh data folder, registers a program and installs preferences that count their saves. A test
 * first prepares the folder, usually by damaging or editing one file, and queues the answers to
 * expected boxes. It then calls Main or startup, or one of their steps, and reads the outcome.
 * Dialogs are answered from timers, because the start does not return while one is open. Program
 * registration, hooks, recorder and command line are global state, so rounds within one test have
 * to reset what they use.
 */
#include "dialogs/launcher/modDialogs.h"
#include "texts/modServices.h"
#include "barcode/encoders/modBarcode.h"
#include "barcode/symbologies/modBarcodeAttributes.h"
#include "core/files/modFilePathsCommon.h"
#include "shell/startup/clsApp.h"
#include "shell/startup/frmLogin.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modAppDataFiles.h"
#include "shell/startup/modAppStartupFile.h"
#include "shell/startup/modLoginToken.h"
#include "app/modMainCommon.h"
#include "app/modMainHalvern.h"
#include "app/modMainTessarySuite.h"
#include "app/tests/programRun.h"
#include "shell/databases/modPasswordHash.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/startup/modValidation.h"
#include "shell/tests/shellTestSupport.h"
#include "texts/modTextsHost.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

#include <sys/stat.h>

namespace paths = modFilePathsCommon;

namespace {

// Preferences that count their loads and saves.
class CountingPrds : public clsAppPrdsBlank {
public:
    // The counter lives outside this object because the tests read it after the shut-down has
    // dropped the preferences. The int must outlive every object built on it.
    explicit CountingPrds(int* saves) : m_saves(saves) {}
    bool savePrds() override
    {
        // Reports success without passing the call on to the base class, so a save leaves a number
        // behind and no data.
        ++*m_saves;
        return true;
    }

private:
    int* m_saves;
};

enum class Program { Halvern, Tessary };

// Each test gets a new fixture object, so the counters start at 0. What the tests change outside
// the object is set in SetUp and put back in TearDown.
class StartupShutdown : public FreshAppData {
protected:
    // Start-up as the program ships it, on a folder it makes itself.
    bool startsWithTheShippedSample() const override { return true; }
    // The base class goes first, then the globals are given known values: Halvern as the program,
    // no shell hooks from an earlier test, and a factory that hands this fixture's counter to each
    // preferences object.
    void SetUp() override
    {
        FreshAppData::SetUp();
        useProgram(Program::Halvern);
        modMainCommon::setShellServices({});
        clsApp::setPrdsFactory([this] { return std::make_shared<CountingPrds>(&saves); });
    }
    void TearDown() override
    {
        // The run is ended while the factory and the data folder are still in place; the base
        // class takes its turn last.
        programRun::end(programRun::CommandLine);
        modValidation::setRequiredSqlDriver(QStringLiteral("QSQLITE"));
        // The factory holds a pointer to this fixture, so it has to go before the fixture does.
        clsApp::setPrdsFactory(nullptr);
        FreshAppData::TearDown();
    }

    // SetUp has already chosen Halvern. A test that needs the other program calls this again
    // before it starts anything.
    void useProgram(Program p)
    {
        if (p == Program::Halvern)
            modMainHalvern::registerProgram();
        else
            modMainTessarySuite::registerProgram();
    }

    // The sample company with its accounts changed by statements.
    void changeSampleCompany(const QStringList& statements, const QVariantList& values = {})
    {
        // The folder must be filled first: SQLite would create an empty file on opening a missing
        // one, and the statements would find no tables. A failed ASSERT here leaves this helper,
        // not the test that called it.
        ASSERT_TRUE(modAppDataFiles::prepareApplicationDataFolder());
        {
            // The inner block ends the life of the connection handle and its queries before
            // removeDatabase, which Qt requires; otherwise the connection still counts as in use.
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("edit"));
            db.setDatabaseName(paths::getSampleCompanyFilePath());
            ASSERT_TRUE(db.open());
            for (const QString& sql : statements) {
                QSqlQuery q(db);
                ASSERT_TRUE(q.prepare(sql));
                // Each statement with a question mark gets the whole value list, bound in order.
                // An UPDATE with one mark and one value fits; a DROP TABLE has no mark and gets
                // nothing bound.
                for (const QVariant& v : values)
                    if (sql.contains(QLatin1Char('?')))
                        q.addBindValue(v);
                ASSERT_TRUE(q.exec()) << sql.toStdString();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("edit"));
    }

    // Writes the text exactly as given, so the caller decides whether the account holds a hash or
    // a plain password. Once a password is set, the built-in account no longer gets in without the
    // dialog.
    void setAdministratorPassword(const QString& stored)
    {
        changeSampleCompany({QStringLiteral(R"(UPDATE accUser SET "Password" = ? WHERE UserName = 'Administrator')")},
                            {stored});
    }

    // Reads through a connection of its own, so the answer is what is in the file and not what the
    // program holds in memory. A missing account gives a null string.
    QString storedAdministratorPassword()
    {
        QString stored;
        {
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("read"));
            db.setDatabaseName(paths::getSampleCompanyFilePath());
            EXPECT_TRUE(db.open());
            QSqlQuery q(QStringLiteral(R"(SELECT "Password" FROM accUser WHERE UserName = 'Administrator')"), db);
            if (q.next())
                stored = q.value(0).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("read"));
        return stored;
    }

    // Answers each showing of the login dialog with the next password of
    // the list (user "Administrator"), and cancels once the list is used up.
    void scriptLogin(const QStringList& passwords)
    {
        m_passwords = passwords;
        loginAttempts = 0;
        loginDialogsCancelled = 0;
        // The dialog appears inside the call to startup, which blocks the test, so a timer polling
        // every 5 ms is what reaches it. It must be started before the program is.
        m_loginScript.setInterval(5);
        QObject::connect(&m_loginScript, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<frmLogin*>(w);
                if (!dialog || !dialog->isVisible())
                    continue;
                // loginAttempts is both the index of the next password and the count of those
                // used. It goes up before OK is clicked, so a dialog shown as a result of the
                // click takes the next entry: "secret" first, then "Secret".
                if (loginAttempts < m_passwords.size()) {
                    // Typed in lower case on purpose: the account is stored as "Administrator",
                    // and the login has to find it regardless of case.
                    dialog->txtUserName->setText(QStringLiteral("administrator"));
                    dialog->txtPassword->setText(m_passwords[loginAttempts++]);
                    dialog->cmdOK->click();
                } else {
                    // Counted before the click, so the number is right as soon as the start
                    // returns.
                    ++loginDialogsCancelled;
                    dialog->cmdCancel->click();
                }
            }
        });
        m_loginScript.start();
    }

    // The marker text keeps "no application" apart from an account with an empty name, and lets a
    // comparison fail with a readable message instead of a null access.
    QString loggedInUser() const
    {
        const auto user = modApp::getAdminAccUser();
        return user ? user->getUserName() : QStringLiteral("<no application>");
    }

    int saves = 0;
    int loginAttempts = 0;
    int loginDialogsCancelled = 0;

private:
    QStringList m_passwords;
    QTimer m_loginScript;
};

} // namespace

TEST_F(StartupShutdown, FirstRunOfEachProgramCreatesItsDataAndOpensItsMainWindow)
{
    struct Case {
        Program program;
        const char* name;
        const char* mainForm;
    };
    const Case cases[] = {
        {Program::Halvern, "Halvern", "frmHalvern"},
        {Program::Tessary, "Tessary", "frmMain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the second program would find the files of the first, and the checks that
        // it creates its own would prove nothing.
        QDir(appData()).removeRecursively();
        modMessageBox::recorder().clear();
        useProgram(c.program);
        saves = 0;

        ASSERT_TRUE(modMainCommon::Main());
        // The streamed text is evaluated only when the check fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
        for (const QString& file : {paths::getLocalApplicationDataDBPath(), paths::getLanguageStringsDBPath(),
                                    paths::getMasterCompanyFilePath(), paths::getSampleCompanyFilePath()})
            EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
        // Accounts are not set up in a new company: the built-in account,
        // without a dialog.
        EXPECT_EQ(loggedInUser(), QStringLiteral("Administrator"));
        EXPECT_TRUE(modMainCommon::arePreferencesLoaded());

        // A QPointer turns null when its widget is deleted, which is how the test tells a
        // destroyed window from a hidden one.
        QPointer<QWidget> window = modMainCommon::buildHooks().getMainWindow();
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->objectName(), QLatin1String(c.mainForm));
        EXPECT_EQ(window->windowTitle(), QLatin1String(c.name));

        // Closing the main window ends the run, saving the preferences.
        window->close();
        // No event loop runs here, so deletions put off with deleteLater have to be carried out by
        // hand before the window can be gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(window);
        EXPECT_EQ(modApp::getApp(), nullptr);
        EXPECT_FALSE(modMainCommon::arePreferencesLoaded());
        // Exactly one: closing the window and ending the run must not each save.
        EXPECT_EQ(saves, 1);
    }
}

// Code may take the account pointer before the login and keep it. The login fills that same
// object, and setting a null account blanks it without replacing it, so an early pointer stays
// current.
TEST_F(StartupShutdown, TheLoggedInAccountObjectIsFilledInPlace)
{
    ASSERT_TRUE(modMainCommon::initApplication());
    const AdminAccUserPtr early = modApp::getAdminAccUser();
    ASSERT_TRUE(early);
    EXPECT_TRUE(early->isBlank());
    ASSERT_TRUE(modMainCommon::logIn());
    EXPECT_EQ(early->getUserName(), QStringLiteral("Administrator"));
    modApp::setAdminAccUser(nullptr);
    EXPECT_EQ(modApp::getAdminAccUser(), early);
    EXPECT_TRUE(early->isBlank());
}

// The ID-card program fills the barcode dialog's symbology notes at its
// start and drops them at its end; the visitor program has none.
TEST_F(StartupShutdown, OnlyTheIdCardProgramHasSymbologyNotes)
{
    for (const Program p : {Program::Halvern, Program::Tessary}) {
        SCOPED_TRACE(p == Program::Tessary ? "Tessary" : "Halvern");
        // Notes left from an earlier round or test would otherwise make the Halvern check fail, or
        // the Tessary check pass without the program having filled anything.
        modBarcode::clearSymbologyNotes();
        useProgram(p);
        ASSERT_TRUE(modMainCommon::initApplication());
        const QString note = modBarcode::getSymbologyNote(modBarcodeAttributes::Code39);
        if (p == Program::Tessary)
            EXPECT_TRUE(note.startsWith(QStringLiteral("Note: Code 39 (also called Code USD-3"))) << note.toStdString();
        else
            EXPECT_EQ(note, QString());
        modMainCommon::terminateApplication();
        EXPECT_EQ(modBarcode::getSymbologyNote(modBarcodeAttributes::Code39), QString());
    }
}

TEST_F(StartupShutdown, AccountsSetUpNeedTheRightPasswordInTheLoginDialog)
{
    struct Case {
        const char* what;
        QString stored;
        // Whether the login must replace the stored text with a hash. A password that is hashed
        // already has to stay as it is, character for character.
        bool upgradedToHash;
    };
    const Case cases[] = {
        {"salted hash", modPasswordHash::hashPassword(QStringLiteral("Secret"), 1000), false},
        {"typed by an earlier version", QStringLiteral("Secret"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(appData()).removeRecursively();
        modMessageBox::recorder().clear();
        // Has to follow the removal of the folder, since it builds the folder and the sample
        // company again before changing the account.
        setAdministratorPassword(c.stored);

        // The first entry differs from the password only in case. It must be refused with one
        // message box, after which the dialog comes back for the second entry.
        scriptLogin({QStringLiteral("secret"), QStringLiteral("Secret")});
        ASSERT_TRUE(modMainCommon::startup());
        EXPECT_EQ(loginAttempts, 2);
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].title, QStringLiteral("Invalid Password"));
        EXPECT_EQ(loggedInUser(), QStringLiteral("Administrator"));

        modMainCommon::shutdown(QString());
        const QString stored = storedAdministratorPassword();
        EXPECT_TRUE(modPasswordHash::isHashForm(stored));
        // For the salted hash the text is unchanged, so both sides are true. For the plain
        // "Secret" the file now holds a hash, so both sides are false.
        EXPECT_EQ(stored == c.stored, !c.upgradedToHash);
        EXPECT_TRUE(modPasswordHash::verifyPassword(QStringLiteral("Secret"), stored));
    }
}

TEST_F(StartupShutdown, CancellingTheLoginEndsTheProgramAndSavesPreferences)
{
    setAdministratorPassword(modPasswordHash::hashPassword(QStringLiteral("Secret"), 1000));
    scriptLogin({});
    EXPECT_FALSE(modMainCommon::Main());
    EXPECT_EQ(loginDialogsCancelled, 1);
    EXPECT_EQ(modApp::getApp(), nullptr);
    // The preferences are saved although nobody logged in. A start that stops earlier, at an
    // invalid company file, saves none.
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(shown().empty());
}

TEST_F(StartupShutdown, UnreadableAccountsLetNobodyIn)
{
    // The company file still opens: its account table is gone.
    changeSampleCompany({QStringLiteral("DROP TABLE accUser")});
    // No dialog is expected. Should one appear, the script cancels and counts it, so the test
    // fails on the count instead of waiting for input.
    scriptLogin({});

    EXPECT_FALSE(modMainCommon::startup());
    // Zero shows that the start gave up before asking: with no accounts to check against, no
    // password could be judged.
    EXPECT_EQ(loginDialogsCancelled, 0);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("could not be read")));
    EXPECT_TRUE(shown()[0].text.contains(paths::getSampleCompanyFilePath()));
    EXPECT_EQ(modApp::getApp(), nullptr);
}

TEST_F(StartupShutdown, AnAdministratorWhoseGroupsCannotBeReadMustLogIn)
{
    // Accounts are not set up, but the memberships are gone: the built-in
    // account's rights are unknown, so the login dialog decides.
    changeSampleCompany({QStringLiteral("DROP TABLE accFunctionalGroupMembership")});
    scriptLogin({});

    EXPECT_FALSE(modMainCommon::startup());
    // One dialog, unlike the test with the account table gone: the accounts can still be read
    // here, so a login is possible and only the automatic one is withheld.
    EXPECT_EQ(loginDialogsCancelled, 1);
}

TEST_F(StartupShutdown, AnInvalidCompanyFileEndsTheStartWithoutSaving)
{
    ASSERT_TRUE(modAppDataFiles::prepareApplicationDataFolder());
    {
        // Overwrites a sample company that was valid a moment ago, so the file exists and can be
        // opened, and only its content is wrong.
        QFile company(paths::getSampleCompanyFilePath());
        ASSERT_TRUE(company.open(QIODevice::WriteOnly | QIODevice::Truncate));
        company.write("not a database at all");
    }
    bool splashShown = false;
    modMainCommon::ShellServices services;
    services.showSplashScreen = [&splashShown] { splashShown = true; };
    modMainCommon::setShellServices(std::move(services));
    // Queued before Main because the box is answered while Main is still running.
    modMessageBox::recorder().queueReply(mb::Cancel);

    EXPECT_FALSE(modMainCommon::Main());
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown()[0].title, QStringLiteral("Invalid Company File"));
    // The company file is checked before the splash screen, so a start that fails here puts up
    // nothing but the message.
    EXPECT_FALSE(splashShown);
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(modApp::getApp(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
}

// A pipe (or a device, or a folder) where the company file should be is
// named for what it is, once, instead of hanging the start on its first
// read; both programs start the same way.
TEST_F(StartupShutdown, APipeForTheCompanyFileIsNamedWithoutHangingTheStart)
{
    for (const Program program : {Program::Halvern, Program::Tessary}) {
        SCOPED_TRACE(program == Program::Halvern ? "Halvern" : "Tessary");
        useProgram(program);
        modMessageBox::recorder().clear();
        ASSERT_TRUE(modAppDataFiles::prepareApplicationDataFolder());
        const QString company = paths::getSampleCompanyFilePath();
        QFile::remove(company);
        // mkfifo fails if the name is taken, hence the removal just before. Opening a pipe for
        // reading blocks until something opens it for writing, and nothing here does, so the start
        // has to look at the file type before it opens the file.
        ASSERT_EQ(::mkfifo(QFile::encodeName(company).constData(), 0600), 0);
        modMessageBox::recorder().queueReply(mb::Cancel);

        EXPECT_FALSE(modMainCommon::Main());
        for (const auto& box : shown())
            SCOPED_TRACE(box.title.toStdString() + ": " + box.text.toStdString());
        ASSERT_EQ(shown().size(), 1u) << shown().front().title.toStdString() << ": " << shown().front().text.toStdString();
        EXPECT_TRUE(shown()[0].text.contains(QDir::toNativeSeparators(company)) || shown()[0].text.contains(company))
            << shown()[0].text.toStdString();
        EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("is not a regular file"))) << shown()[0].text.toStdString();
        EXPECT_EQ(shown()[0].title, QStringLiteral("Invalid Company File"));
        EXPECT_EQ(modApp::getApp(), nullptr);
        // Clears the name, so the next program's folder preparation does not meet the pipe.
        QFile::remove(company);
    }
}

// Another program keeps the settings file locked: the start asks once,
// naming the file, instead of a wait and a box at every setting it reads.
TEST_F(StartupShutdown, ALockedSettingsFileIsAskedAboutOnce)
{
    ASSERT_TRUE(modAppDataFiles::prepareApplicationDataFolder());
    const QString store = paths::getRegistryDBPath();
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("locker"));
        db.setDatabaseName(store);
        ASSERT_TRUE(db.open());
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
        // Takes the lock at once, without any write. The connection is kept open under its name
        // after the handle goes out of scope, so the lock lasts through the start.
        ASSERT_TRUE(QSqlQuery(db).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    }
    modMessageBox::recorder().queueReply(mb::Cancel);
    // The result is kept and checked further down, so that the lock is released first whatever the
    // start answered.
    const bool started = modMainCommon::Main();
    {
        // Fetches the open connection again by name. The block drops this handle before
        // removeDatabase, as in the helpers above.
        QSqlDatabase db = QSqlDatabase::database(QStringLiteral("locker"));
        QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("locker"));
    EXPECT_FALSE(started);
    ASSERT_EQ(shown().size(), 1u) << shown().back().text.toStdString();
    EXPECT_TRUE(shown()[0].text.contains(QDir::toNativeSeparators(store))) << shown()[0].text.toStdString();
    EXPECT_EQ(shown()[0].title, QStringLiteral("Settings File Busy"));
    EXPECT_EQ(modApp::getApp(), nullptr);
}

TEST_F(StartupShutdown, AnUnusableApplicationDataFolderGivesOneMessageNamingIt)
{
    // A file where the folder should be: it can be neither made nor written.
    QDir().mkpath(QFileInfo(appData()).absolutePath());
    {
        QFile blocker(appData());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(modMainCommon::startup());
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.contains(QDir::toNativeSeparators(appData())));
    // In the user's words, not the program's location and error number.
    EXPECT_FALSE(shown()[0].text.contains(QStringLiteral("Error in"))) << shown()[0].text.toStdString();
    // The style combines icon and button flags, so the icon is tested as a bit and not by
    // equality.
    EXPECT_TRUE(shown()[0].style & mb::Critical);
    EXPECT_EQ(modApp::getApp(), nullptr);
    EXPECT_EQ(saves, 0);
    // The blocker is a plain file where the base class expects a folder, so it is removed here.
    QFile::remove(appData());
}

// The look at the folder begun ahead (a program's start begins it before
// its databases) answers as the look made in turn: for the folder as it is
// when asked, made private when it was not; it leaves no file behind.
TEST_F(StartupShutdown, TheFolderLookBegunAheadAnswersForTheFolderAsItIsWhenAsked)
{
    struct Case {
        const char* what;
        std::function<void(const QString& folder)> before; // before the look begins
        std::function<void(const QString& folder)> after;  // after it began, before the answer
        bool usable;
    };
    const auto privateFolder = [](const QString& f) { ASSERT_TRUE(paths::ensurePrivateFolder(f)); };
    const Case cases[] = {
        {"a private folder", privateFolder, nullptr, true},
        {"a folder still to be made", nullptr, nullptr, true},
        {"a folder others may read", [](const QString& f) {
             // mkpath is subject to the process's umask, so the mode is set explicitly to make the
             // folder readable by others.
             QDir().mkpath(f);
             ::chmod(QFile::encodeName(f).constData(), 0755);
         }, nullptr, true},
        {"a folder a file took the place of since", privateFolder,
         [](const QString& f) {
             // Swaps the folder for a file after the look has begun. An answer taken from the
             // early look alone would still say usable.
             QDir(f).removeRecursively();
             QFile blocker(f);
             ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
         }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString folder = appData();
        // The round before may have left a file or a folder under this name. One of the two
        // removals applies, and the other does nothing.
        QFile::remove(folder);
        QDir(folder).removeRecursively();
        if (c.before)
            c.before(folder);
        modAppDataFiles::beginFolderLook();
        if (c.after)
            c.after(folder);
        QString named;
        EXPECT_EQ(modAppDataFiles::isApplicationDataFolderUsable(&named), c.usable);
        // The path is handed back in either case, so a message can name the folder when the answer
        // is no.
        EXPECT_EQ(named, folder);
        if (c.usable) {
            struct stat st {};
            // lstat does not follow links, so a link to a folder would fail the next check.
            ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &st), 0);
            EXPECT_TRUE(S_ISDIR(st.st_mode));
            // 077 masks the rights of group and others: 0755 would leave 055, while a folder
            // private to its owner leaves 0.
            EXPECT_EQ(st.st_mode & 077, 0u);
            // Hidden entries are listed as well, so a trial file with a dotted name would be
            // noticed.
            EXPECT_TRUE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
        }
    }
    QFile::remove(appData());
}

// A started program logs its user in only with the one-time token the
// starting program issued for that user; a password, a token of another
// user or a token used before gets the login dialog.
TEST_F(StartupShutdown, AHandedOverStartupRecordLogsInOnlyWithAOneTimeToken)
{
    // Set by the first case and used again by the second, so the order of the cases matters. It is
    // captured by reference because the cases run long after the table is built.
    QString spent;
    struct Case {
        const char* what;
        std::function<void(clsAppStartup&)> fill;
        bool loginDialogShown;
    };
    const Case cases[] = {
        {"a fresh token", [&](clsAppStartup& r) {
             spent = modLoginToken::issue(QStringLiteral("Administrator"));
             r.setLoginToken(spent);
         }, false},
        {"the same token again", [&](clsAppStartup& r) { r.setLoginToken(spent); }, true},
        {"the right password", [](clsAppStartup& r) { r.setPassword(QStringLiteral("Secret")); }, true},
        {"another user's token", [](clsAppStartup& r) {
             r.setLoginToken(modLoginToken::issue(QStringLiteral("Guest")));
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(appData()).removeRecursively();
        modMessageBox::recorder().clear();
        useProgram(Program::Tessary);
        // With a password set the built-in account is not let in on its own, so a login without
        // the dialog can come only from the record.
        setAdministratorPassword(modPasswordHash::hashPassword(QStringLiteral("Secret"), 1000));

        clsAppStartup record;
        record.setAutoLogin(true);
        record.setUserName(QStringLiteral("Administrator"));
        record.setAppDesignMode(clsAppStartup::EquipmentLabel);
        // Runs after the company has been built again, so a token is issued against the folder
        // this round uses.
        c.fill(record);
        const QString file = modAppStartupFile::writeStartupFile(record);
        ASSERT_FALSE(file.isEmpty());
        modMainTessarySuite::setCommandLine({QStringLiteral("--startup"), file});
        scriptLogin({});

        EXPECT_EQ(modMainCommon::startup(), !c.loginDialogShown);
        // The startup file is gone after the start whether or not the record was accepted, so it
        // cannot be handed over a second time.
        EXPECT_FALSE(QFile::exists(file));
        EXPECT_EQ(loginDialogsCancelled, c.loginDialogShown ? 1 : 0);
        EXPECT_TRUE(shown().empty());
        if (!c.loginDialogShown) {
            EXPECT_EQ(loggedInUser(), QStringLiteral("Administrator"));
            // The design mode written to the record has to survive the trip through the file into
            // the running application.
            EXPECT_EQ(modApp::getAppDesignMode(), clsAppStartup::EquipmentLabel);
            // The Database Field dialog leaves out the equipment table's own keys.
            EXPECT_FALSE(modApp::isNotEquipmentLabelMode());
            // Nothing handed over is kept once the login is done.
            EXPECT_TRUE(modApp::getAppStartup()->getLoginToken().isEmpty());
        }
        modMainCommon::shutdown(QString());
    }
}

TEST_F(StartupShutdown, AMissingDatabaseDriverAsksWhetherToGoOn)
{
    struct Case {
        int32_t reply;
        bool started;
    };
    for (const Case& c : {Case{mb::No, false}, Case{mb::Yes, true}}) {
        SCOPED_TRACE(c.reply);
        modMessageBox::recorder().clear();
        // Only the required name changes; the SQLite driver itself is still present, so the start
        // can succeed once the user answers Yes.
        modValidation::setRequiredSqlDriver(QStringLiteral("QNOSUCHDRIVER"));
        modMessageBox::recorder().queueReply(c.reply);
        EXPECT_EQ(modMainCommon::startup(), c.started);
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].title, QStringLiteral("Problem With Installation"));
        EXPECT_EQ(modApp::getApp() != nullptr, c.started);
        // Also called after the refused start, where there is no application to end.
        modMainCommon::shutdown(QString());
    }
}

TEST_F(StartupShutdown, MissingFilesAreListedInOrderAndFoldersDoNotCount)
{
    ASSERT_TRUE(QDir().mkpath(paths::getLanguageStringsDBPath())); // a folder of the file's name
    // The programs open the label-stock catalogue and the barcode
    // identifier database too.
    const QString expected = QStringLiteral("\r\nmissing file ") + paths::getLocalApplicationDataDBPath()
        + QStringLiteral("\r\nmissing file ") + paths::getLanguageStringsDBPath()
        + QStringLiteral("\r\nmissing file ") + paths::getLabelTemplatesDBPath()
        + QStringLiteral("\r\nmissing file ") + paths::getBarcodeTablesDBPath();
    // The language strings path exists as a folder and is still reported. The text is compared
    // whole, so the order and the line breaks count too.
    EXPECT_EQ(modValidation::getMissingApplicationDataFiles(), expected);

    modMessageBox::recorder().queueReply(mb::No);
    EXPECT_FALSE(modValidation::checkPrerequisites());
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.contains(expected));
}

TEST_F(StartupShutdown, ShutdownKeepsTheNamedFormAndDeletesOnlyTemporaryFiles)
{
    ASSERT_TRUE(modMainCommon::startup());
    ASSERT_TRUE(paths::ensureTempFolder());
    const QString temp = paths::getTempFolder() + QLatin1Char('/');
    // The first two names mark temporary files and have to go. The third is an ordinary name with
    // the same extension as the second, so the extension alone must not decide.
    for (const char* name : {"$$print.tmp", "untitled1.kvq", "badge.kvq"}) {
        QFile f(temp + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Both forms live on the stack, so the shut-down may close them but not delete them. It tells
    // them apart by object name.
    QWidget keep, other;
    keep.setObjectName(QStringLiteral("frmKeep"));
    other.setObjectName(QStringLiteral("frmOther"));
    keep.show();
    other.show();

    modMainCommon::shutdown(QStringLiteral("frmKeep"));
    EXPECT_TRUE(keep.isVisible());
    EXPECT_FALSE(other.isVisible());
    EXPECT_EQ(QDir(temp).entryList(QDir::Files), QStringList{QStringLiteral("badge.kvq")});
    EXPECT_EQ(modApp::getApp(), nullptr);
    // A second shut-down finds nothing left to do.
    modMainCommon::shutdown(QString());
    // No form was named in the second call, so the one spared before is closed as well.
    EXPECT_FALSE(keep.isVisible());
}

// The main window closed while one of its dialogs is still up (the window
// manager's close, the session ending): the shut-down unloads the dialog, its
// launcher comes back with the cancelled answer, and the run ends once.
TEST_F(StartupShutdown, ClosingTheMainWindowUnderAnOpenDialogUnloadsTheDialogAndEndsTheRun)
{
    ASSERT_TRUE(modMainCommon::Main());
    QPointer<QWidget> window = modMainCommon::buildHooks().getMainWindow();
    ASSERT_TRUE(window);
    QPointer<QWidget> dialog;
    QTimer closer;
    closer.setInterval(5);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible() && window) {
            dialog = modal;
            // Stopped before the close, so that events handled during the shut-down cannot set
            // this off again.
            closer.stop();
            window->close();
        }
    });
    closer.start();

    // Blocks until the dialog is gone, and the timer fires from within its event loop. The call
    // has to return normally although the window it was given was closed meanwhile.
    EXPECT_TRUE(modDialogs::showAboutDialog(window));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The shut-down may have deleted the dialog or just hidden it; either counts as unloaded.
    EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
    EXPECT_FALSE(window);
    EXPECT_EQ(modApp::getApp(), nullptr);
    EXPECT_EQ(saves, 1);
}

// Nothing is started here, so each accessor has to cope with a missing application. Objects come
// back null, while the two design-mode questions answer true, as for a program with no special
// mode.
TEST_F(StartupShutdown, AccessorsAnswerEmptyWithoutAnApplication)
{
    EXPECT_EQ(modApp::getApp(), nullptr);
    EXPECT_EQ(modApp::getPrdUser(), nullptr);
    EXPECT_EQ(modApp::getAdminAccUser(), nullptr);
    EXPECT_EQ(modApp::getDBIAcc(), nullptr);
    EXPECT_EQ(modApp::getAppInterface(), 0);
    EXPECT_TRUE(modApp::isFullDesignMode());
    EXPECT_TRUE(modApp::isNotEquipmentLabelMode());
    EXPECT_FALSE(modApp::isDoubleSidedAllowed());
    EXPECT_FALSE(modMainCommon::arePreferencesLoaded());
    EXPECT_FALSE(modTextsHost::isApplicationReady());
    EXPECT_EQ(clsAppStartup().getActiveAppInfo(), nullptr);
}
