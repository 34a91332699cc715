// The company commands of the visitor program's main window on real company
// files: a failed open leaves the previous company open and remembered,
// Save As copies a company another desk is writing, the in-use test leaves
// the desk's own company open, a switch reads the account again from the
// new company, and the status banner names what still needs setting up.
#include "testsupport/waitFor.h"
#include "app/tests/halvernTestSupport.h"
#include "app/tests/keyboardDriving.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "shell/startup/modFirstUseDialogs.h"

#include "windows/desk/jCompanyForm.h"
#include "platform/ado/adoConnection.h"
#include "shell/databases/clsDBSession.h"
#include "visitor/company/modCompanyForm.h"
#include "windows/accounts/frmAuthorizationSetupInvitation.h"

#include "core/files/modRegularFile.h"

#include <QDir>
#include <QScopeGuard>
#include <QProcess>
#include <sys/stat.h>

namespace {

using CompanyFile = HalvernProgram;

QString loadedPath()
{
    const AdminDBPtr db = modApp::getAdminDB();
    return db && db->isLoaded() && db->getZDOSession() ? db->getZDOSession()->filePath() : QString();
}

TEST_F(CompanyFile, AFailedOpenLeavesThePreviousCompanyOpenAndRemembered)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const QString sample = modFilePathsCommon::getAdminDBPath();
    ASSERT_EQ(loadedPath(), sample);
    const QString notACompany = appData() + QStringLiteral("/notes.kvn");
    runSql(notACompany, {QStringLiteral("CREATE TABLE notes (t TEXT)")});
    const QString missing = appData() + QStringLiteral("/missing.kvn");
    const QString plainText = appData() + QStringLiteral("/plain.kvn");
    {
        QFile text(plainText);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write(QByteArray("notes of the old front desk\n").repeated(200));
    }

    struct Case {
        const char* name;
        QString path;
        bool message;
    };
    const Case cases[] = {
        {"not a company file", notACompany, true},
        {"no database at all", plainText, true},
        {"missing file", missing, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modMessageBox::recorder().clear();
        modFileCompany::setBrowser({[&c] { return c.path; }, {}, {}, {}});
        w->mnuOpenCompany->trigger();
        EXPECT_EQ(loadedPath(), sample);
        EXPECT_EQ(modFilePathsCommon::getAdminDBPath(), sample);
        ASSERT_EQ(shown().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(shown().front().title, QStringLiteral("Invalid Company File"));
        }
        EXPECT_FALSE(modApp::getAdminAccUser()->isBlank());
    }
}

// A company file of an older release opens brought up to date, with the
// file as it was kept beside it; one whose rows the new indexes refuse is
// not opened, says why, and is left as it was. The invitation to set up
// accounts follows every open while they are not set up.
TEST_F(CompanyFile, AnOlderCompanyOpensUpgradedAfterABackupCopy)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const QString sample = modFilePathsCommon::getAdminDBPath();
    const QString old = appData() + QStringLiteral("/Old.kvn");
    QFile::copy(modFilePathsCommon::getMasterCompanyFilePath(), old);
    QFile::setPermissions(old, QFile::ReadOwner | QFile::WriteOwner);
    runSql(old, {QStringLiteral("DROP INDEX resLocation_Name"), QStringLiteral("DROP INDEX logPerson_OpenCheckIn")});
    const QString indexes = QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE name IN ('resLocation_Name', 'logPerson_OpenCheckIn')");

    struct Case {
        const char* name;
        QStringList before;
        bool opens;
    };
    const Case cases[] = {
        {"two locations the new index refuses", {QStringLiteral("INSERT INTO resLocation (Name) VALUES ('Lobby'), ('LOBBY')")}, false},
        {"after one of them went", {QStringLiteral("DELETE FROM resLocation WHERE Name = 'LOBBY'")}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runSql(old, c.before);
        modMessageBox::recorder().clear();
        modFileCompany::setBrowser({[old] { return old; }, {}, {}, {}});
        bool invited = false;
        const auto invitation = onDialog<frmAuthorizationSetupInvitation>([&invited](frmAuthorizationSetupInvitation* d) {
            invited = true;
            d->cmdNo->click();
        });
        w->mnuOpenCompany->trigger();
        const QStringList backups = QDir(appData()).entryList({QStringLiteral("Old (before upgrade *).kvn")});
        ASSERT_EQ(backups.size(), 1) << "backed up before each attempt that changes the file, once";
        EXPECT_EQ(sqlite3(appData() + u'/' + backups.first(), indexes), "0");
        if (c.opens) {
            EXPECT_EQ(loadedPath(), old);
            EXPECT_EQ(sqlite3(old, indexes), "2");
            EXPECT_TRUE(shown().empty());
            WAIT_FOR_TRUE(invited);
        } else {
            EXPECT_EQ(loadedPath(), sample);
            EXPECT_EQ(sqlite3(old, indexes), "0");
            ASSERT_EQ(shown().size(), 1u);
            EXPECT_TRUE(shown().front().text.contains(QStringLiteral("resLocation_Name"))) << shown().front().text.toStdString();
            delete invitation.data();
            QFile::remove(appData() + u'/' + backups.first());
        }
    }
}

TEST_F(CompanyFile, SaveAsCopiesACompanyAnotherDeskIsWritingAndKeepsTheUser)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const QString sample = modFilePathsCommon::getAdminDBPath();
    runSql(sample, {QStringLiteral("INSERT INTO resLocation (Name) VALUES ('Lobby')")});
    // Another desk is in the middle of a write when the copy is taken.
    clsDBSession other;
    other.setFilePath(sample);
    ASSERT_TRUE(other.synchronize());
    ASSERT_TRUE(other.connection()->beginWriteTransaction());
    ASSERT_TRUE(other.execute(QStringLiteral("INSERT INTO resLocation (Name) VALUES ('Half written')")));

    const QString copy = appData() + QStringLiteral("/Copy.kvn");
    modFileCompany::setBrowser({{}, {}, [copy] { return copy; }, {}});
    w->mnuSaveCompanyAs->trigger();
    other.connection()->rollbackTransaction();

    EXPECT_EQ(loadedPath(), copy);
    EXPECT_EQ(modFilePathsCommon::getAdminDBPath(), copy);
    EXPECT_EQ(sqlite3(copy, QStringLiteral("SELECT Name FROM resLocation")), std::string("Lobby"));
    EXPECT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("Administrator"));
    EXPECT_TRUE(QFileInfo(copy).isWritable());
}

// Admin > Save Company As proposes the copy's name in the user's language,
// on the desk in Dutch and in Hindi; Cancel keeps the company open.
TEST_F(CompanyFile, SaveAsProposesTheCopysNameInTheUsersLanguage)
{
    modFirstUseDialogs::setWanted(false);
    const auto wanted = qScopeGuard([] { modFirstUseDialogs::setWanted(true); });
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const QString company = modFilePathsCommon::getAdminDBPath();
    const struct {
        int32_t language;
        QString name;
    } cases[] = {{3, QStringLiteral("Mijn bedrijf")}, {4, QStringLiteral("मेरी कंपनी")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const auto guard = KeyboardDriving::inLanguage(c.language);
        QString proposed;
        bool asked = false;
        whenDialogShows<frmCommonDialog>([&](frmCommonDialog* files) {
            asked = true;
            proposed = files->fileNameBox()->text();
            QMetaObject::invokeMethod(files, "reject");
        });
        w->mnuSaveCompanyAs->trigger();
        ASSERT_TRUE(asked);
        EXPECT_EQ(proposed, c.name);
        EXPECT_EQ(loadedPath(), company);
    }
}

TEST_F(CompanyFile, SaveAsRefusesTheOpenFileAndAsksAgainForOneInUse)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const QString sample = modFilePathsCommon::getAdminDBPath();

    modFileCompany::setBrowser({{}, {}, [sample] { return sample; }, {}});
    w->mnuSaveCompanyAs->trigger();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front().text, sample + QStringLiteral(" is already open."));

    // A file another program holds: the desk says so, keeps its own company
    // open all along, and asks for another name.
    const QString busy = appData() + QStringLiteral("/Busy.kvn");
    QFile::copy(modFilePathsCommon::getMasterCompanyFilePath(), busy);
    QFile::setPermissions(busy, QFile::ReadOwner | QFile::WriteOwner);
    clsDBSession holder;
    holder.setFilePath(busy);
    holder.setExclusiveLock(true);
    ASSERT_TRUE(holder.synchronize());
    const QString free = appData() + QStringLiteral("/Free.kvn");
    QStringList answers{busy, free};
    QStringList loadedWhileAsked;
    modFileCompany::setBrowser({{}, {}, [&] {
                                    loadedWhileAsked << loadedPath();
                                    return answers.takeFirst();
                                }, {}});
    modMessageBox::recorder().clear();
    w->mnuSaveCompanyAs->trigger();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front().title, QStringLiteral("Networked Usage Prohibited"));
    EXPECT_EQ(loadedWhileAsked, (QStringList{sample, sample}));
    EXPECT_EQ(loadedPath(), free);
}

// A company file another desk has open as a desk opens it, idle between two
// check-ins, is in use: Save As onto it says so and asks for another name,
// and the other desk's company stays the file it writes to, with its log.
TEST_F(CompanyFile, SaveAsOntoACompanyAnIdleDeskHasOpenIsRefusedAndTheDesksFileKept)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const QString sample = modFilePathsCommon::getAdminDBPath();
    const QString other = appData() + QStringLiteral("/Other desk.kvn");
    ASSERT_TRUE(QFile::copy(sample, other));
    QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner);
    QString why;
    bool busy = false;
    const DBSessionPtr desk = modFileCompany::openCompanySession(other, false, &why, &busy);
    ASSERT_TRUE(desk) << why.toStdString();
    ASSERT_TRUE(desk->execute(QStringLiteral("INSERT INTO resLocation (Name) VALUES ('Before')")));

    const QString free = appData() + QStringLiteral("/Free.kvn");
    QStringList answers{other, free};
    modFileCompany::setBrowser({{}, {}, [&] { return answers.takeFirst(); }, {}});
    modMessageBox::recorder().clear();
    w->mnuSaveCompanyAs->trigger();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front().title, QStringLiteral("Networked Usage Prohibited"));
    EXPECT_EQ(shown().front().text, other + QStringLiteral(" is being used by another application."));
    EXPECT_EQ(loadedPath(), free);

    ASSERT_TRUE(desk->execute(QStringLiteral("INSERT INTO resLocation (Name) VALUES ('After')")));
    EXPECT_EQ(sqlite3(other, QStringLiteral("SELECT Name FROM resLocation WHERE Name IN ('Before', 'After') ORDER BY ID")),
              std::string("Before\nAfter"));

    // Once that desk has closed the file, it may be replaced.
    desk->close();
    modFileCompany::setBrowser({{}, {}, [other] { return other; }, {}});
    modMessageBox::recorder().clear();
    w->mnuSaveCompanyAs->trigger();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(loadedPath(), other);
}

// New Company and Save Company As onto a file there already that is no
// database at all (plain text, the user having said yes to replacing it):
// the file is replaced by the company, which is then open, without asking
// again and without calling the file in use.
TEST_F(CompanyFile, NewAndSaveAsReplaceAFileThatIsNoDatabase)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const QString sample = modFilePathsCommon::getAdminDBPath();
    runSql(sample, {QStringLiteral("INSERT INTO resLocation (Name) VALUES ('Lobby')")});
    struct Case {
        const char* name;
        QAction* command;
        const char* location; // the first location of the new company
    };
    const Case cases[] = {
        {"save as", w->mnuSaveCompanyAs, "Lobby"},
        {"new company", w->mnuNewCompany, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString target = appData() + u'/' + QString::fromLatin1(c.name) + QStringLiteral(".kvn");
        {
            QFile old(target);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write(QByteArray("notes of the old front desk\n").repeated(200));
        }
        int asked = 0;
        modFileCompany::setBrowser({{}, {}, [&] { return asked++ == 0 ? target : QString(); }, {}});
        modMessageBox::recorder().clear();
        // A new company asks whether to set it up now: not now. The welcome
        // wizard and the invitation to set up accounts are closed as they come.
        if (c.command == w->mnuNewCompany)
            modMessageBox::recorder().queueReply(mb::No);
        QTimer closer;
        closer.setInterval(5);
        QObject::connect(&closer, &QTimer::timeout, [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible()
                    && (qobject_cast<frmHalvernWizard*>(top) || qobject_cast<frmAuthorizationSetupInvitation*>(top)))
                    top->close();
        });
        closer.start();
        c.command->trigger();
        closer.stop();
        EXPECT_EQ(asked, 1);
        // Neither "in use" nor "not saved": no box names the file.
        for (const auto& box : shown())
            EXPECT_FALSE(box.text.contains(target)) << box.title.toStdString() << ": " << box.text.toStdString();
        EXPECT_EQ(loadedPath(), target);
        if (c.location) {
            EXPECT_EQ(sqlite3(target, QStringLiteral("SELECT Name FROM resLocation")), std::string(c.location));
        }
    }
}

// Save Company As onto a pipe or a folder: said what it is, asked again,
// the company left as it was, and nothing waits on the pipe.
TEST_F(CompanyFile, SaveAsRefusesAPipeOrAFolderAndAsksAgain)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const QString sample = modFilePathsCommon::getAdminDBPath();
    const QString pipe = appData() + QStringLiteral("/pipe.kvn");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString folder = appData() + QStringLiteral("/folder.kvn");
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const QString& target : {pipe, folder}) {
        SCOPED_TRACE(target.toStdString());
        int asked = 0;
        modFileCompany::setBrowser({{}, {}, [&] { return asked++ == 0 ? target : QString(); }, {}});
        modMessageBox::recorder().clear();
        w->mnuSaveCompanyAs->trigger();
        EXPECT_EQ(asked, 2);
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown().front().text.toStdString(),
                  modRegularFile::message(modRegularFile::Status::NotRegular, target).toStdString());
        EXPECT_EQ(loadedPath(), sample);
    }
}

// A company whose accounts are set up and do not take the password given
// at login asks for a login, and cancelling it closes that company.
TEST_F(CompanyFile, OpeningACompanyWithAccountsAsksForALoginAndCancelClosesIt)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const QString other = appData() + QStringLiteral("/Other.kvn");
    QFile::copy(modFilePathsCommon::getMasterCompanyFilePath(), other);
    QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner);

    struct Case {
        const char* name;
        QString held;     // the administrator's password in the other company
        QString password; // empty: cancel the login
        bool open;
    };
    // The second case starts logged in with the first one's password, which
    // the other company no longer holds.
    const Case cases[] = {{"right password", QStringLiteral("secret"), QStringLiteral("secret"), true},
                          {"cancelled", QStringLiteral("changed"), QString(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        runSql(other, {QStringLiteral(R"(UPDATE accUser SET "Password" = ? WHERE UserName = 'Administrator')")},
               {{modPasswordHash::hashPassword(c.held)}});
        ASSERT_TRUE(modFileCompany::openCompanyFile(modFilePathsCommon::getSampleCompanyFilePath()));
        modMessageBox::recorder().clear();
        m_login.stop();
        QObject::disconnect(&m_login, nullptr, nullptr, nullptr);
        QObject::connect(&m_login, &QTimer::timeout, [&c] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<frmLogin*>(top); dialog && dialog->isVisible()) {
                    dialog->txtUserName->setText(QStringLiteral("Administrator"));
                    dialog->txtPassword->setText(c.password);
                    (c.password.isEmpty() ? dialog->cmdCancel : dialog->cmdOK)->click();
                }
        });
        m_login.start();
        modFileCompany::setBrowser({[other] { return other; }, {}, {}, {}});
        w->mnuOpenCompany->trigger();
        m_login.stop();
        ASSERT_GE(shown().size(), 1u);
        EXPECT_EQ(shown().front().text, QStringLiteral("You do not have access to the company.\r\n"
                                                      "Please specify a valid login/password to access this company."));
        EXPECT_EQ(modFileCompany::isCompanyLoaded(), c.open);
        EXPECT_EQ(modApp::getAdminAccUser()->isBlank(), !c.open);
        if (!c.open) {
            EXPECT_EQ(w->stkMain->currentWidget(), static_cast<QWidget*>(w->jCompanyForm1));
        }
    }
}

// A company file that cannot be written (write-protected with chattr +i, as
// root cannot write it either) is not opened: File > Open says that the
// file cannot be written, asks for no log-on and tells no refused account,
// and the company open before stays open and remembered.
TEST_F(CompanyFile, ACompanyFileThatCannotBeWrittenIsToldSoAndNotOpened)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const QString sample = modFilePathsCommon::getAdminDBPath();
    const QString locked = appData() + QStringLiteral("/Locked.kvn");
    ASSERT_TRUE(QFile::copy(modFilePathsCommon::getMasterCompanyFilePath(), locked));
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner);
    runSql(locked, {QStringLiteral(R"(UPDATE accUser SET "Password" = ? WHERE UserName = 'Administrator')")},
           {{modPasswordHash::hashPassword(QStringLiteral("secret"))}});
    const auto chattr = [&locked](const char* flag) {
        return QProcess::execute(QStringLiteral("chattr"), {QString::fromLatin1(flag), locked}) == 0;
    };
    if (!chattr("+i"))
        GTEST_SKIP() << "chattr +i is not available here";
    const auto unlock = qScopeGuard([&] { chattr("-i"); });
    {
        QFile probe(locked);
        if (probe.open(QIODevice::ReadWrite))
            GTEST_SKIP() << "the write-protected file can still be written here";
    }
    int logins = 0;
    m_login.stop();
    QObject::disconnect(&m_login, nullptr, nullptr, nullptr);
    QObject::connect(&m_login, &QTimer::timeout, [&logins] {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<frmLogin*>(top); dialog && dialog->isVisible()) {
                // The right password once; a log-on asked again is given up.
                if (logins++ > 0) {
                    dialog->cmdCancel->click();
                    continue;
                }
                dialog->txtUserName->setText(QStringLiteral("Administrator"));
                dialog->txtPassword->setText(QStringLiteral("secret"));
                dialog->cmdOK->click();
            }
    });
    m_login.start();
    modMessageBox::recorder().clear();
    modFileCompany::setBrowser({[locked] { return locked; }, {}, {}, {}});
    w->mnuOpenCompany->trigger();
    m_login.stop();
    EXPECT_EQ(logins, 0);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown().front().text.contains(QStringLiteral("cannot be written"))) << shown().front().text.toStdString();
    EXPECT_TRUE(shown().front().text.contains(locked)) << shown().front().text.toStdString();
    EXPECT_EQ(loadedPath(), sample);
    EXPECT_EQ(modFilePathsCommon::getAdminDBPath(), sample);
    EXPECT_FALSE(modApp::getAdminAccUser()->isBlank());
}

// The logged-in user goes on in a company where the same user name has no
// password; where it has one, the desk says so and asks for a login
// (cancelled here: the company closes again).
TEST_F(CompanyFile, OpeningACompanyKeepsTheUserWhoseNameThereHasNoPassword)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    ASSERT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("Administrator"));
    struct Case {
        const char* name;
        QString administratorPassword; // empty: none in the other company
        bool staysLoggedIn;
    };
    const Case cases[] = {
        {"no password there", QString(), true},
        {"a password there", QStringLiteral("secret"), false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(modFileCompany::openCompanyFile(modFilePathsCommon::getSampleCompanyFilePath()));
        w->reloadUI();
        ASSERT_FALSE(modApp::getAdminAccUser()->isBlank());
        const QString other = appData() + QStringLiteral("/Other%1.kvn").arg(++n);
        QFile::copy(modFilePathsCommon::getMasterCompanyFilePath(), other);
        QFile::setPermissions(other, QFile::ReadOwner | QFile::WriteOwner);
        // A second account: the other company's accounts are set up.
        runSql(other,
               {QStringLiteral(R"(INSERT INTO accUser (FullName, UserName, "Password") VALUES ('Clerk', 'Clerk', ?))")},
               {{modPasswordHash::hashPassword(QStringLiteral("clerk"))}});
        if (!c.administratorPassword.isEmpty())
            runSql(other, {QStringLiteral(R"(UPDATE accUser SET "Password" = ? WHERE UserName = 'Administrator')")},
                   {{modPasswordHash::hashPassword(c.administratorPassword)}});
        int logins = 0;
        m_login.stop();
        QObject::disconnect(&m_login, nullptr, nullptr, nullptr);
        QObject::connect(&m_login, &QTimer::timeout, [&logins] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<frmLogin*>(top); dialog && dialog->isVisible()) {
                    ++logins;
                    dialog->cmdCancel->click();
                }
        });
        m_login.start();
        modMessageBox::recorder().clear();
        modFileCompany::setBrowser({[other] { return other; }, {}, {}, {}});
        w->mnuOpenCompany->trigger();
        m_login.stop();
        if (c.staysLoggedIn) {
            EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
            EXPECT_EQ(logins, 0);
            EXPECT_EQ(loadedPath(), other);
            ASSERT_TRUE(modApp::getAdminAccUser());
            EXPECT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("Administrator"));
            EXPECT_NE(w->stkMain->currentWidget(), static_cast<QWidget*>(w->jCompanyForm1));
            // No failed log-on was counted for the probe.
            EXPECT_EQ(sqlite3(other, QStringLiteral("SELECT COUNT(*) FROM accLogonFailure")), std::string("0"));
        } else {
            ASSERT_GE(shown().size(), 1u);
            EXPECT_EQ(shown().front().text, QStringLiteral("You do not have access to the company.\r\n"
                                                          "Please specify a valid login/password to access this company."));
            EXPECT_EQ(logins, 1);
            EXPECT_FALSE(modFileCompany::isCompanyLoaded());
            EXPECT_EQ(w->stkMain->currentWidget(), static_cast<QWidget*>(w->jCompanyForm1));
        }
    }
}

TEST_F(CompanyFile, TheBannerNamesWhatTheCompanyStillNeeds)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const QString company = modFilePathsCommon::getAdminDBPath();
    struct Case {
        const char* name;
        QStringList sql;
        int32_t terminalLocation;
        int32_t code;
        QString text;
    };
    const Case cases[] = {
        {"no location", {}, 0, 1,
         QStringLiteral("Locations have not been configured. Please configure locations to proceed.")},
        {"terminal has none", {QStringLiteral("INSERT INTO resLocation (ID, Name) VALUES (1, 'Lobby')")}, 0, 2,
         QStringLiteral("Location has not been assigned to this terminal. Please assign a location to this terminal.")},
        {"terminal's location gone", {}, 7, 2,
         QStringLiteral("Location assigned to this terminal is invalid. Please assign a valid location to this terminal.")},
        {"location closed to the user", {}, 1, 2,
         QStringLiteral("You do not have access to this location. Configure the group's location accessibilty to allow "
                        "access this location.")},
        {"no cardholder group",
         {QStringLiteral("INSERT INTO accLocationPermission (LocationID, FunctionalGroupID) VALUES (1, -1)")}, 1, 1,
         QStringLiteral("Cardholder groups have not been configured. Please configure cardholder groups to proceed.")},
        {"group not assigned", {QStringLiteral("INSERT INTO resCardSource (ID, Name) VALUES (2, 'Visitors')")}, 1, 1,
         QStringLiteral("Cardholder groups have not been assigned to you. Please assign cardholder groups to the group "
                        "you belong to.")},
        {"ready",
         {QStringLiteral("INSERT INTO accCardSourcePermission (CardSourceID, FunctionalGroupID) VALUES (2, 1)")}, 1, 0,
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.sql.isEmpty())
            runSql(company, c.sql);
        ASSERT_TRUE(modApp::getRegistryDB()->getDBIApp()->writeLocationID(c.terminalLocation));
        w->reloadUI();
        if (c.code == 0) {
            EXPECT_EQ(w->stkMain->currentWidget(), w->fraWork);
            continue;
        }
        EXPECT_EQ(w->stkMain->currentWidget(), w->jMessage1);
        EXPECT_EQ(w->jMessage1->getMessage(), c.text);
        EXPECT_EQ(w->jMessage1->getActionCode(), c.code);
        EXPECT_TRUE(w->jMessage1->getKvqShowButton());
    }
}

} // namespace
