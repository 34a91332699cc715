#pragma once
// The visitor program started as it starts, on a fresh application data
// folder, with what its tests share: SQL on a file apart from the program's
// connections, the sqlite3 shell, a badge document bound to a cardholder
// table, a scripted login and a typed card ID.
#include "app/modMainCommon.h"
#include "app/modMainHalvern.h"
#include "core/files/modFilePathsCommon.h"
#include "shell/startup/modFilePathsProgram.h"
#include "desk/clsCardholderGroupBinding.h"
#include "desk/frmHalvern.h"
#include "desk/frmHalvernWizard.h"
#include "desk/jHVMessenger.h"
#include "records/source/dOZSession.h"
#include "records/source/frmDBSource.h"
#include "desk/modDeskOptions.h"
#include "document/clsDocument.h"
#include "document/modDocumentFile.h"
#include "shell/databases/clsRegistryDB.h"
#include "shell/databases/clsRegistryDBIApp.h"
#include "shell/databases/modPasswordHash.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsOptionsHVLocal.h"
#include "shell/startup/frmLogin.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/tests/shellTestSupport.h"
#include "texts/infMessageBox.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/accounts/modRolesTable.h"
#include "visitor/company/modFileCompany.h"
#include "widgets/controls/jMessage.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QTest>
#include <QPointer>
#include <QTimer>
#include <functional>


class HalvernProgram : public FreshAppData {
protected:
    void TearDown() override
    {
        m_login.stop();
        modMainCommon::shutdown(QString());
        modMainCommon::setBuildHooks({});
        modMainCommon::setShellServices({});
        modFileCompany::setBrowser({});
        modProductBuildCommon::resetBuild();
        FreshAppData::TearDown();
    }

    frmHalvern* start()
    {
        modMainHalvern::registerProgram();
        modMainCommon::ShellServices services;
        services.showSplashScreen = [] {};
        modMainCommon::setShellServices(std::move(services));
        EXPECT_TRUE(modMainCommon::Main());
        return qobject_cast<frmHalvern*>(modMainCommon::mainWindow());
    }

    // A user in a group of its own holding only the roles given, in the
    // company's accounts.
    static void addUser(const QString& userName, const QString& groupName, std::initializer_list<Role> roles,
                        const QString& password)
    {
        const auto acc = std::dynamic_pointer_cast<clsAdminDBIAcc>(modApp::getDBIAcc());
        ASSERT_TRUE(acc);
        clsAdminAccFunctionalGroup group;
        group.setName(groupName);
        group.getRoles().denyAll();
        for (Role r : roles)
            group.getRoles().setAllowed(r, true);
        ASSERT_TRUE(acc->addFunctionalGroup(group)) << acc->lastError().toStdString();
        clsAdminAccUser user;
        user.setUserName(userName);
        user.setPassword(modPasswordHash::hashPassword(password));
        ASSERT_TRUE(acc->addUserWithGroups(user, {group.getID()})) << acc->lastError().toStdString();
    }

    // Runs SQL on a database file with Qt's own driver, apart from the
    // program's connections.
    static void runSql(const QString& file, const QStringList& statements, const QList<QVariantList>& values = {})
    {
        {
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setup"));
            db.setDatabaseName(file);
            ASSERT_TRUE(db.open());
            for (int i = 0; i < statements.size(); ++i) {
                QSqlQuery q(db);
                ASSERT_TRUE(q.prepare(statements[i])) << q.lastError().text().toStdString();
                for (const QVariant& v : values.value(i))
                    q.addBindValue(v);
                ASSERT_TRUE(q.exec()) << statements[i].toStdString() << ": " << q.lastError().text().toStdString();
            }
        }
        QSqlDatabase::removeDatabase(QStringLiteral("setup"));
    }

    static std::string sqlite3(const QString& file, const QString& sql)
    {
        QProcess p;
        p.start(QStringLiteral("sqlite3"), {QStringLiteral("-separator"), QStringLiteral("|"), file, sql});
        EXPECT_TRUE(p.waitForFinished(10000));
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed().toStdString();
    }

    // The badge document of a group reading the table of a cardholder file.
    static QByteArray badgeDocument(const QString& database, const QString& table)
    {
        clsDocument document;
        const auto session = std::dynamic_pointer_cast<clsZDOSession>(document.getZDOSession());
        EXPECT_TRUE(session);
        EXPECT_TRUE(session->readObject(
            QStringLiteral("<ZDOSession><Address><DBType>10</DBType>\r\n<ConnectionSettings>Provider=SQLite;Data "
                           "Source=%1</ConnectionSettings>\r\n</Address>\r\n<Command><CommandType>0</CommandType>\r\n"
                           "<CommandString>%2</CommandString>\r\n</Command>\r\n</ZDOSession>\r\n")
                .arg(database, table)));
        const QString path = QDir::temp().filePath(QStringLiteral("badge-%1.kvq").arg(QCoreApplication::applicationPid()));
        EXPECT_TRUE(modDocumentFile::saveDocument(document, path));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        f.remove();
        return bytes;
    }

    // The open company set up by hand for one desk at the Lobby (location
    // 5, this terminal's) with the group "Visitors" (3, keyed by CardID)
    // over the table Visitors of visitors.db, which visitorsSql makes.
    // Returns the path of visitors.db.
    QString setUpLobbyDesk(frmHalvern* w, const QStringList& visitorsSql, bool recordCheckOuts)
    {
        const QString company = modFilePathsCommon::getAdminDBPath();
        const QString visitors = appData() + QStringLiteral("/visitors.db");
        runSql(visitors, visitorsSql);
        runSql(company,
               {QStringLiteral("INSERT INTO resLocation (ID, Name) VALUES (5, 'Lobby')"),
                QStringLiteral("INSERT INTO accLocationPermission (LocationID, FunctionalGroupID) VALUES (5, -1)"),
                QStringLiteral("INSERT INTO resCardSource (ID, Name, Contents, Document) VALUES (3, 'Visitors', ?, ?)"),
                QStringLiteral("INSERT INTO accCardSourcePermission (CardSourceID, FunctionalGroupID) VALUES (3, -1)")},
               {{}, {},
                {clsCardholderGroupBinding::writeKeyFields(QStringLiteral("CardID"), QString(), QString()).toUtf8(),
                 badgeDocument(visitors, QStringLiteral("Visitors"))}});
        EXPECT_TRUE(modApp::getRegistryDB()->getDBIApp()->writeLocationID(5));
        modDeskOptions::hvLocal()->setEnableCheckOut(recordCheckOuts);
        w->reloadUI();
        EXPECT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();
        return visitors;
    }

    // The program started on its sample company, set up as setUpLobbyDesk
    // does; null when it did not start.
    frmHalvern* startLobbyDesk(const QStringList& visitorsSql, bool recordCheckOuts)
    {
        frmHalvern* w = start();
        if (w)
            setUpLobbyDesk(w, visitorsSql, recordCheckOuts);
        return w;
    }

    // The columns of the open company's person log, an entry a line.
    static std::string personLog(const QString& columns)
    {
        return sqlite3(modFilePathsCommon::getAdminDBPath(),
                       QStringLiteral("SELECT %1 FROM logPerson ORDER BY ID").arg(columns));
    }

    // Answers the login dialog with the user and password.
    void scriptLogin(const QString& user, const QString& password)
    {
        m_login.setInterval(5);
        QObject::disconnect(&m_login, nullptr, nullptr, nullptr);
        QObject::connect(&m_login, &QTimer::timeout, [user, password] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<frmLogin*>(w); dialog && dialog->isVisible()) {
                    dialog->txtUserName->setText(user);
                    dialog->txtPassword->setText(password);
                    dialog->cmdOk->click();
                }
        });
        m_login.start();
    }

    // Runs action once on the next dialog of type T shown, from a timer, so
    // it runs inside the dialog's own modal loop (and nested ones). The
    // timer goes when it has run; a caller expecting no dialog stops it.
    template <class T>
    static QPointer<QTimer> onDialog(std::function<void(T*)> action)
    {
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, action] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<T*>(top); d && d->isVisible() && !d->property("scripted").toBool()) {
                    d->setProperty("scripted", true);
                    timer->stop();
                    timer->deleteLater();
                    action(d);
                    return;
                }
        });
        timer->start();
        return timer;
    }

    // Clicks the button and, in the Database Source window it opens,
    // chooses the table of an SQLite file and presses Ok.
    static void chooseDatabaseSource(QPushButton* button, const QString& file, const QString& table)
    {
        onDialog<frmDBSource>([file, table](frmDBSource* d) {
            dOZSession* c = d->dOZSession1;
            c->selectDBType(1);
            c->txtLocation(1)->clear();
            QTest::keyClicks(c->txtLocation(1), file);
            // Opening the table list connects to the entered file.
            c->cboLinkedTable->showPopup();
            c->cboLinkedTable->hidePopup();
            const int at = c->cboLinkedTable->findText(table);
            EXPECT_GE(at, 0) << table.toStdString();
            c->cboLinkedTable->setCurrentIndex(at);
            emit c->cboLinkedTable->activated(at);
            QTest::mouseClick(d->cmdOk, Qt::LeftButton);
            if (d->isVisible()) {
                ADD_FAILURE() << "Database Source refused Ok";
                d->cmdCancel->click();
            }
        });
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // A refused check-in: the messenger's red notice in the words of the
    // rule that refused, acknowledged; the scan screen then says so.
    static void expectRefusal(frmHalvern* w, const std::string& why)
    {
        jHVMessenger* m = w->jHVMessenger1;
        ASSERT_TRUE(m->isNoticeWaiting());
        EXPECT_EQ(m->scheme(), jHVMessenger::Scheme::Notice);
        EXPECT_EQ(m->lblAccessStatus->text().toStdString(), "Access Denied");
        EXPECT_EQ(m->lblMessages->text().toStdString(), why);
        EXPECT_TRUE(m->cmdAlertAck->isVisible() || !w->isVisible());
        QTest::mouseClick(m->cmdAlertAck, Qt::LeftButton);
        EXPECT_FALSE(m->isWaiting());
        EXPECT_EQ(w->lblScanMessage->text().toStdString(), "Access Denied");
    }

    // An alert cancelled: the red notice that the action stopped,
    // acknowledged; the scan screen then gives the outcome.
    static void expectStopped(frmHalvern* w, const std::string& header, const std::string& outcome)
    {
        jHVMessenger* m = w->jHVMessenger1;
        ASSERT_TRUE(m->isNoticeWaiting());
        EXPECT_EQ(m->scheme(), jHVMessenger::Scheme::Notice);
        EXPECT_EQ(m->lblAccessStatus->text().toStdString(), header);
        EXPECT_EQ(m->lblMessages->text().toStdString(), "All messages need to be acknowledged to complete the action.");
        QTest::mouseClick(m->cmdAlertAck, Qt::LeftButton);
        EXPECT_EQ(w->lblScanMessage->text().toStdString(), outcome);
    }

    static void scan(frmHalvern* w, const QString& cardID)
    {
        w->txtScan->clear();
        QTest::keyClicks(w->txtScan, cardID);
        QTest::keyClick(w->txtScan, Qt::Key_Return);
    }

    QTimer m_login;
};
