#pragma once
// The visitor program started as it starts, on a fresh application data
// folder, with what its tests share: SQL on a file apart from the program's
// connections, the sqlite3 shell, a badge document bound to a cardholder
// table, a scripted login and a typed card ID.
#include "app/modMainCommon.h"
#include "app/modMainHalvern.h"
#include "app/tests/programRun.h"
#include "core/files/modFilePathsCommon.h"
#include "shell/startup/modFilePathsProgram.h"
#include "visitor/groups/clsCardholderGroupBinding.h"
#include "windows/desk/modCardholderFiles.h"
#include "windows/desk/frmHalvern.h"
#include "windows/desk/frmHalvernWizard.h"
#include "windows/desk/jHVMessenger.h"
#include "visitor/mail/clsMailQueue.h"
#include "visitor/rules/clsAdminResAlert.h"
#include "windows/print/frmPrint.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordModify.h"
#include "records/editor/jRecordView.h"
#include "windows/equipment/jEquipmentTrackList.h"
#include "windows/equipment/jEquipmentTracker.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDORecordView.h"
#include "data/attributes/clsZDOColumnAttributes.h"
#include "data/attributes/clsZDOAutoFieldUpdate.h"
#include "testsupport/waitFor.h"
#include "visitor/company/modCompanyResources.h"
#include "visitor/rules/clsAdminDBIRes.h"

#include <QBuffer>
#include <QImage>
#include "records/source/dOZSession.h"
#include "records/source/frmDBSource.h"
#include "windows/desk/modDeskOptions.h"
#include "designer/files/modBadgeDesigns.h"
#include "document/clsDocument.h"
#include "document/modDocumentFile.h"
#include "shell/databases/clsDBSession.h"
#include "shell/databases/clsRegistryDB.h"
#include "shell/databases/clsRegistryDBIApp.h"
#include "shell/databases/modPasswordHash.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsOptionsHVLocal.h"
#include "shell/startup/frmLogin.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/tests/shellTestSupport.h"
#include "texts/infMessageBox.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/accounts/modRolesTable.h"
#include "visitor/company/clsWatchListSettings.h"
#include "visitor/company/modFileCompany.h"
#include "widgets/controls/jMessage.h"
#include "visitor/store/modVisitorStores.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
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


// Each row of a query on the session as its values joined by "|".
inline QStringList lines(clsDBSession& session, const QString& sql)
{
    ado::QueryResult rows;
    EXPECT_TRUE(session.executeQuery(sql, {}, rows)) << sql.toStdString() << ": " << session.peekErrorMessage().toStdString();
    QStringList out;
    for (const auto& row : rows.rows) {
        QStringList cells;
        for (const QVariant& v : row)
            cells << v.toString();
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

class HalvernProgram : public FreshAppData {
protected:
    void TearDown() override
    {
        m_login.stop();
        programRun::end(programRun::ShellServices | programRun::CompanyBrowser);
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
        const auto acc = modVisitorStores::accounts();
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
        EXPECT_TRUE(p.waitForFinished(kWaitForDefaultMs));
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed().toStdString();
    }

    // The badge document of a group bound to the table of a cardholder file:
    // a new badge design, as the group's dialog starts one.
    static QByteArray badgeDocument(const QString& database, const QString& table)
    {
        const auto design = modBadgeDesigns::newDesign();
        clsDocument& document = *design;
        const auto session = document.getZDOSession();
        EXPECT_TRUE(session);
        EXPECT_TRUE(session->readObject(
            QStringLiteral("<ZDOSession><Address><DBType>10</DBType>\r\n<ConnectionSettings>Provider=SQLite;Data "
                           "Source=%1</ConnectionSettings>\r\n</Address>\r\n<Command><CommandType>0</CommandType>\r\n"
                           "<CommandString>%2</CommandString>\r\n</Command>\r\n</ZDOSession>\r\n")
                .arg(database, table)));
        // The table bound as a group's database choice binds it: read
        // through the select model, as the design's fields and its print
        // jobs take it.
        clsZDOCommand* command = session->getCommand();
        command->setCommandType(2);
        command->setCommandString(QString());
        command->setLinkedTable(table);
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
        // The receptionist has let this workstation connect to the group's
        // cardholder file, as the desk asks the first time it reads it.
        modMessageBox::recorder().clear();
        // The desk opens on Records, as a new workstation does; the day
        // starts at the Check In/Out tab.
        w->selectTab(frmHalvern::PersonInOut);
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

    // The company's mail going through the mail server at host, tried again
    // after the pauses given by both of the desk's mail queues, and an alert
    // of the Visitors group (card source 3) mailed to address at each
    // check-in.
    static void mailAnAlertAtCheckIn(frmHalvern* w, const QString& host, const QString& name, const QString& address,
                                     const std::vector<int>& retryDelaysMs)
    {
        const auto settings = modVisitorStores::smtpMail();
        ASSERT_TRUE(settings);
        settings->setEnabled(true);
        settings->setHostName(host);
        settings->setSenderAddress(QStringLiteral("desk@example.org"));
        // Either panel's queue may claim the mail.
        w->jHVMessenger1->mailQueue()->setRetryDelaysMs(retryDelaysMs);
        w->jHVMessengerRecords->mailQueue()->setRetryDelaysMs(retryDelaysMs);
        clsAdminResAlert alert;
        alert.name = name;
        alert.header = QStringLiteral("Visitor arrived");
        alert.notifyByEmail = true;
        alert.emailAddress = address;
        alert.showOnAction = 4;
        clsAdminResScope scope;
        scope.setCardSourceID(3);
        ASSERT_TRUE(modVisitorStores::resources()->addAlert(alert, {scope}))
            << modVisitorStores::resources()->lastError().toStdString();
    }

    // An alert named name shown with its header at every check-in of the
    // cardholders of a group, at every location.
    static void alertAtCheckIn(int32_t cardSourceID, const QString& name, const QString& header)
    {
        clsAdminResAlert alert;
        alert.name = name;
        alert.header = header;
        alert.showOnAction = 4;
        clsAdminResScope scope;
        scope.setCardSourceID(cardSourceID);
        ASSERT_TRUE(modVisitorStores::resources()->addAlert(alert, {scope}))
            << modVisitorStores::resources()->lastError().toStdString();
    }

    // The open company's laptop L3, "Laptop 3", its own, lent for two days.
    static void addLaptop()
    {
        clsAdminResEquipment laptop;
        laptop.assetID = QStringLiteral("L3");
        laptop.name = QStringLiteral("Laptop 3");
        laptop.isInternal = true;
        laptop.allowCheckOut = true;
        laptop.loanPeriod = 2;
        const auto resources = modVisitorStores::resources();
        ASSERT_TRUE(resources);
        ASSERT_TRUE(resources->addEquipment(laptop)) << resources->lastError().toStdString();
    }

    // The columns of the open company's person log, an entry a line.
    static std::string personLog(const QString& columns)
    {
        return sqlite3(modFilePathsCommon::getAdminDBPath(),
                       QStringLiteral("SELECT %1 FROM logPerson ORDER BY ID").arg(columns));
    }

    // The company's watch list turned on over the table Banned of an SQLite
    // file, matched by its columns Given and Family; null when the company
    // has no watch-list settings.
    static std::shared_ptr<clsWatchListSettings> watchBannedList(const QString& file)
    {
        const auto settings = modVisitorStores::watchListSettings();
        if (!settings)
            return nullptr;
        settings->setEnableWatchList(true);
        settings->getZDOSession()->readObject(QStringLiteral(
            "<ZDOSession><Address><DBType>10</DBType>\r\n<ConnectionSettings>Provider=SQLite;Data Source=%1</ConnectionSettings>"
            "\r\n</Address>\r\n<Command><CommandType>0</CommandType>\r\n<CommandString>Banned</CommandString>\r\n</Command>"
            "\r\n</ZDOSession>\r\n").arg(file));
        settings->getKeyFields().setKeyField(clsPGKeyFields::FirstName, QStringLiteral("Given"));
        settings->getKeyFields().setKeyField(clsPGKeyFields::LastName, QStringLiteral("Family"));
        return settings;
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
                    dialog->cmdOK->click();
                }
        });
        m_login.start();
    }

    // Runs action once on the next dialog of type T shown, from a timer, so
    // it runs inside the dialog's own modal loop (and nested ones), once the
    // dialog is the active window. The timer goes when it has run; a caller
    // expecting no dialog stops it. A dialog its failed script left open is
    // closed, so the test ends with its failures instead of waiting in the
    // dialog's loop for ever.
    template <class T>
    static QPointer<QTimer> onDialog(std::function<void(T*)> action,
                                     std::source_location where = std::source_location::current())
    {
        return runOnceShown(
            []() -> QWidget* {
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<T*>(top); d && d->isVisible() && !d->property("scripted").toBool())
                        return d;
                return nullptr;
            },
            [action](QWidget* d) {
                d->setProperty("scripted", true);
                action(static_cast<T*>(d));
            },
            where);
    }

    // In the next Print dialog shown, chooses the queue with the arrow keys,
    // as a keyboard user does, and prints; *chosen tells whether the dialog
    // offered the queue.
    static QPointer<QTimer> printOnQueue(const QString& queue, bool* chosen)
    {
        *chosen = false;
        return onDialog<frmPrint>([queue, chosen](frmPrint* d) {
            auto* printers = d->findChild<QComboBox*>(QStringLiteral("cboPrinter"));
            auto* print = d->findChild<QPushButton*>(QStringLiteral("cmdPrint"));
            const int index = printers ? printers->findText(queue) : -1;
            if (index >= 0)
                printers->setFocus();
            for (int guard = 0; index >= 0 && printers->currentIndex() != index && guard < 200; ++guard)
                QTest::keyClick(printers, printers->currentIndex() < index ? Qt::Key_Down : Qt::Key_Up);
            *chosen = print && index >= 0 && printers->currentIndex() == index;
            if (*chosen)
                QTest::mouseClick(print, Qt::LeftButton);
            if (d->isVisible())
                d->close();
        });
    }

    // Clicks the button and, in the Database Source window it opens,
    // chooses the table of an SQLite file (or, with the kind 8, of an ODBC
    // data source of that name) and presses Ok.
    static void chooseDatabaseSource(QPushButton* button, const QString& file, const QString& table, int kind = 1)
    {
        onDialog<frmDBSource>([file, table, kind](frmDBSource* d) {
            dOZSession* c = d->dOZSession1;
            c->selectDBType(kind);
            if (kind == 8) {
                const int dsn = c->cboODBCDataSource->findText(file);
                EXPECT_GE(dsn, 0) << file.toStdString();
                c->cboODBCDataSource->setCurrentIndex(dsn);
                emit c->cboODBCDataSource->activated(dsn);
            } else {
                c->txtLocation(kind)->clear();
                QTest::keyClicks(c->txtLocation(kind), file);
            }
            // Opening the table list connects to the entered file.
            c->cboLinkedTable->showPopup();
            c->cboLinkedTable->hidePopup();
            const int at = c->cboLinkedTable->findText(table);
            EXPECT_GE(at, 0) << table.toStdString();
            c->cboLinkedTable->setCurrentIndex(at);
            emit c->cboLinkedTable->activated(at);
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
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

    // A field of the record the check-in panel presents; empty while the
    // scan screen shows.
    static QString presented(frmHalvern* w, const QString& column)
    {
        if (!w->edtCheckIn || w->fraCheckInRecord->isHidden())
            return QString();
        const QLineEdit* entry = w->edtCheckIn->jRecordData1->jrvRecordsControl->entry(column);
        return entry ? entry->text() : QString();
    }

    static void scan(frmHalvern* w, const QString& cardID)
    {
        w->txtScan->clear();
        QTest::keyClicks(w->txtScan, cardID);
        QTest::keyClick(w->txtScan, Qt::Key_Return);
    }

    // A desk at the Lobby of the open company, on whichever engine holds
    // it, with the group "Visitors" over visitors.db: card 7 may come in,
    // card 8 is expired. Returns the group's ID.
    int32_t setUpVisitorsDesk(frmHalvern* w)
    {
        QString error;
        const int32_t lobby = modCompanyResources::addLocation(QStringLiteral("Lobby"), error);
        EXPECT_GT(lobby, 0) << error.toStdString();
        const QString visitors = appData() + QStringLiteral("/visitors.db");
        runSql(visitors, {QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT, Expires TEXT)"),
                          QStringLiteral("INSERT INTO Visitors VALUES ('7', 'Ada', ''), ('8', 'Bob', '01/31/2020'), "
                                         "('9', 'Cy', '')")});
        const int32_t group = modCompanyResources::addCardholderGroup(
            QStringLiteral("Visitors"),
            clsCardholderGroupBinding::writeKeyFields(QStringLiteral("CardID"), QString(), QStringLiteral("Expires")),
            badgeDocument(visitors, QStringLiteral("Visitors")), error);
        EXPECT_GT(group, 0) << error.toStdString();
        EXPECT_TRUE(modApp::getRegistryDB()->getDBIApp()->writeLocationID(lobby));
        modDeskOptions::hvLocal()->setEnableCheckOut(true);
        w->reloadUI();
        EXPECT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();
        w->cboCardSource->setCurrentIndex(w->cboCardSource->findData(group));
        emit w->cboCardSource->activated(w->cboCardSource->currentIndex());
        w->selectTab(frmHalvern::PersonInOut);
        return group;
    }

    // Every attempt writes its one person log entry as soon as its outcome
    // is decided, whatever refused it: a refusal before its notice is
    // acknowledged, an alert cancelled before the notice that the action
    // stopped, and an attempt whose alert still waits when the desk is
    // closed. rows answers a query on the company, each row's values joined
    // by "|"; it is asked after the desk has closed too.
    void everyAttemptIsWrittenOnce(frmHalvern* w, const std::function<QStringList(const QString&)>& rows)
    {
        const int32_t group = setUpVisitorsDesk(w);
        const auto log = [&] {
            return rows(QStringLiteral("SELECT ActionID, ResultID, CardHolderID, Comments || '.' FROM logPerson ORDER BY ID"));
        };
        w->show();
        QTest::keyClicks(w->txtComments, QStringLiteral("no badge"));
        scan(w, QStringLiteral("8"));
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
        ASSERT_TRUE(w->jHVMessenger1->isNoticeWaiting());
        EXPECT_EQ(log(), QStringList{QStringLiteral("4|2|8|Access Denied no badge.")}) << "written before it is acknowledged";
        expectRefusal(w, "Group Access Rule: Card is expired.");
        EXPECT_EQ(log().size(), 1) << "and only once";

        ASSERT_NO_FATAL_FAILURE(alertAtCheckIn(group, QStringLiteral("Escort"), QStringLiteral("Escort required")));
        scan(w, QStringLiteral("7"));
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
        ASSERT_TRUE(w->jHVMessenger1->isWaiting());
        EXPECT_EQ(log().size(), 1) << "nothing is written while the alert waits";
        QTest::mouseClick(w->jHVMessenger1->cmdCancel, Qt::LeftButton);
        ASSERT_TRUE(w->jHVMessenger1->isNoticeWaiting());
        EXPECT_EQ(log().value(1), QStringLiteral("4|2|7|Access Denied .")) << "written before the notice";
        expectStopped(w, "Check In Cancelled", "Access Denied");
        EXPECT_EQ(log().size(), 2);

        // The desk closed while an alert waits: the attempt is written as
        // refused, once.
        scan(w, QStringLiteral("9"));
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
        ASSERT_TRUE(w->jHVMessenger1->isWaiting());
        w->close();
        EXPECT_EQ(log(), (QStringList{QStringLiteral("4|2|8|Access Denied no badge."), QStringLiteral("4|2|7|Access Denied ."),
                                      QStringLiteral("4|2|9|Access Denied .")}));
    }

    // A receptionist's day over two cardholder groups, on whichever engine
    // holds the open company (rows answers a query on it, each row's values
    // joined by "|"); the cardholder files are SQLite files beside it.
    // The groups "Staff" (IDs "S-...", with a photo) and "Visitors" ("V-...")
    // are chosen by their auto-select rules from the swiped IDs; a check-in
    // refused by each kind of rule says so in its own words; auto-acknowledge
    // ends an alert; a check-in and a check-out write the visitor's
    // auto-update fields; an unknown ID is answered on the scan screen and
    // the next swipe is taken; a laptop is lent to the member of staff with
    // the photo, whose report fields go into the log.
    void receptionistDay(frmHalvern* w, const std::function<QStringList(const QString&)>& rows)
    {
        QString error;
        const int32_t lobby = modCompanyResources::addLocation(QStringLiteral("Lobby"), error);
        ASSERT_GT(lobby, 0) << error.toStdString();
        const int32_t dock = modCompanyResources::addLocation(QStringLiteral("Dock"), error);
        ASSERT_GT(dock, 0) << error.toStdString();

        QImage face(40, 50, QImage::Format_RGB32);
        face.fill(QColor(200, 150, 100));
        QByteArray png;
        QBuffer buffer(&png);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && face.save(&buffer, "PNG"));
        const QString staff = appData() + QStringLiteral("/staff.db");
        const QString visitors = appData() + QStringLiteral("/guests.db");
        runSql(staff, {QStringLiteral("CREATE TABLE Staff (CardID TEXT PRIMARY KEY, First TEXT, Last TEXT, Company TEXT, "
                                      "Photo BLOB)"),
                       QStringLiteral("INSERT INTO Staff VALUES ('S-1', 'Grace', 'Hopper', 'Navy', ?)")},
               {{}, {png}});
        runSql(visitors, {QStringLiteral("CREATE TABLE Visitors (CardID TEXT PRIMARY KEY, First TEXT, Last TEXT, "
                                         "Company TEXT, Active TEXT, Expires TEXT, Visits INTEGER DEFAULT 0, LastOut TEXT)"),
                          QStringLiteral("INSERT INTO Visitors (CardID, First, Last, Company, Active, Expires) VALUES "
                                         "('V-1', 'Ada', 'Lovelace', 'Engines', 'true', ''), "
                                         "('V-2', 'Bob', 'Byte', 'Acme', 'FALSE ', ''), "
                                         "('V-3', 'Cy', 'Old', 'Acme', '', '01/31/2020'), "
                                         "('V-4', 'Di', 'Ban', 'Acme', '', '')")});
        const auto addGroup = [&](const QString& name, const QString& prefix, const QString& file, const QString& table) {
            clsPGKeyFields keys;
            keys.setKeyField(clsPGKeyFields::ID, QStringLiteral("CardID"));
            if (table == QLatin1String("Visitors")) {
                keys.setKeyField(clsPGKeyFields::Active, QStringLiteral("Active"));
                keys.setKeyField(clsPGKeyFields::Expiration, QStringLiteral("Expires"));
            }
            clsReportFields report;
            report.setField(1, QStringLiteral("First"));
            report.setField(2, QStringLiteral("Last"));
            report.setField(3, QStringLiteral("Company"));
            clsOptionsPGAutoSelect rule;
            rule.setAutoSelect(true);
            rule.setCompareMethod(12); // starts with
            rule.setCompareValue(prefix);
            QString why;
            const QByteArray document = clsCardholderGroupBinding::makeBadgeDocument(modCardholderFiles::sessionBlock(file, table), why);
            EXPECT_FALSE(document.isEmpty()) << why.toStdString();
            const int32_t id = modCompanyResources::addCardholderGroup(
                name, clsCardholderGroupBinding::writeContents(keys, clsLookupSettings(), &report, rule), document, why);
            EXPECT_GT(id, 0) << why.toStdString();
            return id;
        };
        const int32_t staffGroup = addGroup(QStringLiteral("Staff"), QStringLiteral("S-"), staff, QStringLiteral("Staff"));
        const int32_t guestGroup =
            addGroup(QStringLiteral("Visitors"), QStringLiteral("V-"), visitors, QStringLiteral("Visitors"));
        // The visitors' record counts each check-in and stamps each check-out.
        {
            const auto group = clsCardholderGroupBinding::load(guestGroup);
            ASSERT_TRUE(group && group->isLinked()) << (group ? group->getError().toStdString() : "");
            auto* view = dynamic_cast<clsZDORecordView*>(group->getZDOSession()->getRecordView());
            ASSERT_TRUE(view);
            const auto set = [view](const char* column, int32_t action, int32_t formula, const char* value) {
                const auto attributes = view->getColumnAttributes(QString::fromLatin1(column));
                ASSERT_TRUE(attributes) << column;
                clsZDOAutoFieldUpdate& r = attributes->getAutoFieldUpdate();
                r.setUpdateOnAction(action);
                r.setFormula(formula);
                r.setValue(QString::fromLatin1(value));
            };
            set("Visits", clsZDOAutoFieldUpdate::CheckedIn, clsZDOAutoFieldUpdate::AddNumber, "1");
            set("LastOut", clsZDOAutoFieldUpdate::CheckedOut, clsZDOAutoFieldUpdate::SetText, "out");
            ASSERT_TRUE(group->saveDocument()) << group->getError().toStdString();
        }
        ASSERT_TRUE(modApp::getRegistryDB()->getDBIApp()->writeLocationID(lobby));
        modDeskOptions::hvLocal()->setEnableCheckOut(true);
        w->reloadUI();
        ASSERT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();
        EXPECT_EQ(w->getSelectedTab(), frmHalvern::PersonRecords) << "a new workstation opens on Records";
        w->selectTab(frmHalvern::PersonInOut);
        w->show();
        QApplication::processEvents();
        const QSize size = w->size();
        const QSize smallest = w->minimumSizeHint();
        const auto visitor = [&](const char* column) {
            return sqlite3(visitors, QStringLiteral("SELECT %1 FROM Visitors WHERE CardID = 'V-1'").arg(QString::fromLatin1(column)));
        };

        // Each swipe chooses its group.
        scan(w, QStringLiteral("S-1"));
        EXPECT_EQ(w->cboCardSource->currentText(), QStringLiteral("Staff"));
        ASSERT_TRUE(w->cmdCheckIn->isEnabled());
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
        EXPECT_EQ(w->lblScanMessage->text(), QStringLiteral("Access Granted"));
        EXPECT_EQ(w->jHVMessenger1->scheme(), jHVMessenger::Scheme::Completed);
        EXPECT_EQ(w->jHVMessenger1->lblAccessStatus->text(), QStringLiteral("Access Granted"));
        scan(w, QStringLiteral("V-1"));
        EXPECT_EQ(w->cboCardSource->currentText(), QStringLiteral("Visitors"));
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
        EXPECT_EQ(w->lblScanMessage->text(), QStringLiteral("Access Granted"));
        EXPECT_EQ(visitor("Visits"), "1") << "counted at the check-in";
        EXPECT_EQ(visitor("LastOut"), "");
        scan(w, QStringLiteral("V-1"));
        QTest::mouseClick(w->cmdCheckOut, Qt::LeftButton);
        EXPECT_EQ(w->lblScanMessage->text(), QStringLiteral("Check Out Successful"));
        EXPECT_EQ(w->jHVMessenger1->lblAccessStatus->text(), QStringLiteral("Check Out Successful"));
        EXPECT_EQ(visitor("Visits || '|' || LastOut"), "1|out") << "stamped at the check-out";

        // A refusal by each kind of rule, in its own words.
        const auto resources = modVisitorStores::resources();
        ASSERT_TRUE(resources);
        const auto rule = [&](const char* name, bool allow, int32_t location, const char* holder) {
            clsAdminResAccessRule r;
            r.name = QString::fromLatin1(name);
            r.allowAccess = allow;
            clsAdminResScope scope;
            scope.setCardSourceID(guestGroup);
            scope.setLocationID(location);
            scope.setCardHolderID(holder ? QString::fromLatin1(holder) : QString());
            EXPECT_TRUE(resources->addAccessRule(r, {scope})) << resources->lastError().toStdString();
            return r.id;
        };
        rule("Banned", false, 0, "V-4");
        const struct {
            const char* id;
            const char* why;
        } refusals[] = {{"V-2", "Group Access Rule: Card is not active."},
                        {"V-3", "Group Access Rule: Card is expired."},
                        {"V-4", "Personal Access Rule: Banned"}};
        for (const auto& r : refusals) {
            SCOPED_TRACE(r.id);
            scan(w, QString::fromLatin1(r.id));
            QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
            expectRefusal(w, r.why);
        }
        const int32_t closed = rule("Closed", false, 0, nullptr);
        scan(w, QStringLiteral("V-1"));
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
        expectRefusal(w, "Group Access Rule: Closed");
        ASSERT_TRUE(resources->deleteAccessRule(closed));
        const int32_t dockOnly = rule("Dock only", true, dock, nullptr);
        scan(w, QStringLiteral("V-1"));
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
        expectRefusal(w, "No rule allows access");
        ASSERT_TRUE(resources->deleteAccessRule(dockOnly));
        EXPECT_EQ(visitor("Visits"), "1") << "a refused check-in updates nothing";

        // An unknown ID is answered on the scan screen; the next swipe is taken.
        scan(w, QStringLiteral("V-9"));
        EXPECT_EQ(w->lblScanMessage->text(), QStringLiteral("Not a valid Cardholder ID."));
        EXPECT_TRUE(w->txtScan->text().isEmpty());
        EXPECT_FALSE(w->cmdCheckIn->isEnabled());

        // Auto-acknowledge ends the alert of the check-in by itself.
        clsAdminResAlert welcome;
        welcome.name = QStringLiteral("Welcome");
        welcome.header = QStringLiteral("Welcome back");
        welcome.showOnAction = 4;
        clsAdminResScope everyone;
        everyone.setCardSourceID(guestGroup);
        ASSERT_TRUE(resources->addAlert(welcome, {everyone})) << resources->lastError().toStdString();
        modDeskOptions::hvLocal()->setEnableAutoAcknowledge(true);
        modDeskOptions::hvLocal()->setAutoAcknowledgeDelay(50);
        scan(w, QStringLiteral("V-1"));
        ASSERT_TRUE(w->cmdCheckIn->isEnabled());
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
        EXPECT_EQ(w->jHVMessenger1->lblAccessStatus->text(), QStringLiteral("Welcome back"));
        EXPECT_EQ(w->jHVMessenger1->scheme(), jHVMessenger::Scheme::AlertRun);
        WAIT_FOR_EQ(w->lblScanMessage->text(), QStringLiteral("Access Granted"));
        EXPECT_EQ(visitor("Visits"), "2");
        // So does a refusal's notice.
        scan(w, QStringLiteral("V-2"));
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
        EXPECT_TRUE(w->jHVMessenger1->isNoticeWaiting());
        WAIT_FOR_EQ(w->lblScanMessage->text(), QStringLiteral("Access Denied"));
        EXPECT_FALSE(w->jHVMessenger1->isWaiting());
        modDeskOptions::hvLocal()->setEnableAutoAcknowledge(false);
        ASSERT_TRUE(resources->deleteAlert(welcome.id));

        // A laptop lent to the member of staff with the photo.
        ASSERT_NO_FATAL_FAILURE(addLaptop());
        w->selectTab(frmHalvern::EquipmentInOut);
        jEquipmentTracker* tracker = w->jEquipmentTracker1;
        QTest::keyClicks(tracker->jEquipmentTrackList1->txtAssetID, QStringLiteral("L3"));
        QTest::keyClick(tracker->jEquipmentTrackList1->txtAssetID, Qt::Key_Return);
        ASSERT_EQ(tracker->jEquipmentTrackList1->getNumberOfEntries(), 1);
        EXPECT_EQ(tracker->cmdBack->text(), QStringLiteral("&Back"));
        EXPECT_EQ(tracker->cmdNext->text(), QStringLiteral("Ne&xt"));
        const QString deskGroup = w->cboCardSource->currentText();
        ASSERT_EQ(deskGroup, QStringLiteral("Visitors"));
        QTest::mouseClick(tracker->cmdNext, Qt::LeftButton);
        // The carrier's ID chooses the Staff group for the transaction; Back
        // from the summary hands the desk its own group again and keeps
        // the item, and the ID chooses Staff once more.
        for (int pass = 0; pass < 2; ++pass) {
            QTest::keyClicks(tracker->txtKeyFieldValueScan, QStringLiteral("S-1"));
            QTest::keyClick(tracker->txtKeyFieldValueScan, Qt::Key_Return);
            ASSERT_EQ(tracker->getPage(), jEquipmentTracker::SummaryPage);
            EXPECT_EQ(w->cboCardSource->currentText(), QStringLiteral("Staff"));
            if (pass == 1)
                break;
            QTest::mouseClick(tracker->cmdBack, Qt::LeftButton);
            ASSERT_EQ(tracker->getPage(), jEquipmentTracker::CarrierPage);
            EXPECT_EQ(w->cboCardSource->currentText(), deskGroup);
            EXPECT_EQ(tracker->jEquipmentTrackList1->getNumberOfEntries(), 1);
            EXPECT_TRUE(tracker->txtKeyFieldValueScan->text().isEmpty());
        }
        QApplication::processEvents();
        // The company's report fields with the member's values, the photo a picture.
        EXPECT_EQ(tracker->lblFieldName[0]->text(), QStringLiteral("First Name")) << "as the company names it";
        EXPECT_EQ(tracker->lblFieldData[0]->text(), QStringLiteral("Grace"));
        EXPECT_EQ(tracker->lblFieldName[2]->text(), QStringLiteral("Company"));
        EXPECT_EQ(tracker->lblFieldData[2]->text(), QStringLiteral("Navy"));
        for (const QLabel* data : tracker->lblFieldData)
            EXPECT_LT(data->text().size(), 40) << "no bytes as text";
        ASSERT_TRUE(tracker->picPhoto->isVisible());
        EXPECT_FALSE(tracker->picPhoto->pixmap().isNull());
        EXPECT_EQ(w->size(), size);
        EXPECT_EQ(w->minimumSizeHint(), smallest);
        QTest::mouseClick(tracker->cmdCheckOut, Qt::LeftButton);
        EXPECT_EQ(tracker->lblOutcome->text(), QStringLiteral("Equipment Check Out Successful"));
        // The transaction over, the desk is back on its own group.
        EXPECT_EQ(w->cboCardSource->currentText(), deskGroup);
        EXPECT_EQ(tracker->getPage(), jEquipmentTracker::EntryPage);
        EXPECT_EQ(w->size(), size);
        w->resize(smallest);
        QApplication::processEvents();
        EXPECT_EQ(w->size(), smallest) << "the window still shrinks";

        EXPECT_EQ(rows(QStringLiteral("SELECT p.CardHolderID, p.RF1, p.RF2, p.RF3, e.Name FROM logEquipment e "
                                      "JOIN logPerson p ON p.ID = e.PersonLogID ORDER BY e.ID")),
                  QStringList{QStringLiteral("S-1|Grace|Hopper|Navy|Laptop 3")});
        const QString staffID = QString::number(staffGroup);
        const QString guestID = QString::number(guestGroup);
        EXPECT_EQ(rows(QStringLiteral("SELECT CardSourceID, CardHolderID, ActionID, ResultID, RF1, RF3 FROM logPerson "
                                      "WHERE ActionID <> 10 ORDER BY ID")),
                  (QStringList{staffID + QStringLiteral("|S-1|4|1|Grace|Navy"), guestID + QStringLiteral("|V-1|4|1|Ada|Engines"),
                               guestID + QStringLiteral("|V-1|5|1|Ada|Engines"), guestID + QStringLiteral("|V-2|4|2|Bob|Acme"),
                               guestID + QStringLiteral("|V-3|4|2|Cy|Acme"), guestID + QStringLiteral("|V-4|4|2|Di|Acme"),
                               guestID + QStringLiteral("|V-1|4|2|Ada|Engines"), guestID + QStringLiteral("|V-1|4|2|Ada|Engines"),
                               guestID + QStringLiteral("|V-1|4|1|Ada|Engines"), guestID + QStringLiteral("|V-2|4|2|Bob|Acme")}));

        // A member of staff added on the Records tab is logged by name too.
        w->cboCardSource->setCurrentIndex(w->cboCardSource->findText(QStringLiteral("Staff")));
        emit w->cboCardSource->activated(w->cboCardSource->currentIndex());
        w->selectTab(frmHalvern::PersonRecords);
        jDBEditor* editor = w->edtRecords;
        editor->executeAdd();
        ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);
        for (const auto& [column, text] : {std::pair{"CardID", "S-2"}, std::pair{"First", "Alan"},
                                           std::pair{"Last", "Turing"}, std::pair{"Company", "Park"}})
            QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QString::fromLatin1(column)),
                             QString::fromLatin1(text));
        ASSERT_TRUE(editor->executeSave());
        EXPECT_EQ(rows(QStringLiteral("SELECT CardHolderID, RF1, RF2, RF3 FROM logPerson WHERE ActionID = 0")),
                  QStringList{QStringLiteral("S-2|Alan|Turing|Park")});
    }

    QTimer m_login;
};
