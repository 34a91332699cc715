// A badge office's new designs from the new-document wizard, driven through
// the running designer by keys as a keyboard sends them: the office's own
// staff file reached on Database Settings after a wrong first try, and the
// default settings taken at once, with the office's file as the user's
// default database.
#include "app/tests/designerWindowFixture.h"
#include "app/tests/keyboardDriving.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOConnection.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "designer/dialogs/frmDBImage.h"
#include "designer/panels/jDBErrorMessage.h"
#include "designer/panels/jSelectDBField.h"
#include "designer/surface/frmAddImageOptions.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsOptionsDatabase.h"
#include "templates/welcome/frmWelcome.h"
#include "templates/welcome/jWizardDataSource.h"
#include "texts/clsRecordingMessageBox.h"

#include <QFile>
#include <QListWidget>
#include <QMenuBar>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

class BadgeOfficeWizard : public DesignerWindowFixture, public KeyboardDriving {
protected:
    // The office's staff file: a table of people with a name and a photo.
    QString makeStaffFile()
    {
        return makeFile(QStringLiteral("Staff.sqlite"),
                        {QStringLiteral("CREATE TABLE People (Id INTEGER PRIMARY KEY, Name TEXT, Photo BLOB)"),
                         QStringLiteral("INSERT INTO People (Name) VALUES ('Anna'), ('Bo')")});
    }
    // An SQLite file in the application data, made by the statements.
    QString makeFile(const QString& name, const QStringList& statements)
    {
        const QString path = appData() + u'/' + name;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("badgeWizard"));
            db.setDatabaseName(path);
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            for (const QString& statement : statements)
                EXPECT_TRUE(q.exec(statement)) << statement.toStdString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("badgeWizard"));
        return path;
    }
    // The user's default database, as the last design left it: the staff
    // file's table People.
    static void rememberStaffFile(const QString& staff)
    {
        const auto databases = modApp::getPrdUser()->getOptionsDatabase();
        auto address = std::make_shared<clsZDOAddress>();
        address->setDBType(jWizardDataSource::SQLiteFile);
        address->setConnectionSettings(staff);
        databases->setZDOAddress(address);
        databases->setLinkedTable(QStringLiteral("People"));
    }

    // The boxes shown since the last clear, for a failure's message.
    static std::string told()
    {
        QStringList all;
        for (const auto& box : modMessageBox::recorder().shown())
            all << box.title + QStringLiteral(": ") + box.text;
        return all.join(QStringLiteral(" | ")).toStdString();
    }

    // Add > Image by the access keys the menu bar and the menu show.
    void addImageByKeys()
    {
        QAction* image = main->action(QStringLiteral("ObjectsImage"));
        ASSERT_TRUE(image);
        QMenu* add = nullptr;
        for (QObject* holder : image->associatedObjects())
            if (auto* menu = qobject_cast<QMenu*>(holder); menu && main->menuBar()->actions().contains(menu->menuAction()))
                add = menu;
        ASSERT_TRUE(add) << "Image is in no menu of the menu bar";
        ASSERT_NO_FATAL_FAILURE(accessKey(add->menuAction()->text()));
        ASSERT_EQ(QApplication::activePopupWidget(), add);
        key(QKeySequence::mnemonic(image->text())[0].key());
    }

    // File New answered by keys in the wizard; the design it made.
    frmOUDoc* newDesignByKeys(const std::function<void(frmWelcome*)>& keys)
    {
        main->show();
        bool finished = false;
        byKeys<frmWelcome>(finished, keys);
        activate(main);
        main->action(QStringLiteral("FileNew"))->trigger();
        EXPECT_TRUE(finished) << "the wizard never showed";
        return main->activeDocumentWindow();
    }
};

// Walks the guided pages by access keys, answering Yes to a database and to
// one already configured, until the page is reached.
void guidedTo(frmWelcome* d, int wanted)
{
    using K = KeyboardDriving;
    for (int step = 0; step < 14 && d->currentPage() != wanted; ++step) {
        QRadioButton* choice = nullptr;
        switch (d->currentPage()) {
        case frmWelcome::StartPage: choice = d->optCreate; break;
        case frmWelcome::GettingStarted: choice = d->optUsingWizard; break;
        case frmWelcome::DatabaseOption: choice = d->optDBYes; break;
        case frmWelcome::ExistingDatabase: choice = d->optExistYes; break;
        default: break;
        }
        if (choice)
            ASSERT_NO_FATAL_FAILURE(K::accessKey(choice->text()));
        const int page = d->currentPage();
        ASSERT_NO_FATAL_FAILURE(K::accessKey(d->cmdNext->text()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return d->currentPage() != page; }, kWaitForDefaultMs))
            << "Next stays on page " << page;
    }
    ASSERT_EQ(d->currentPage(), wanted);
}

// The office's staff file chosen on Database Settings, at once or after a
// Connect with the wrong kind of source (told as such): the new design's
// source is connected and its records read as the wizard ends, so Add >
// Image > Image from database offers the photo column at once, with no
// database error, before Database Setup was ever opened.
TEST_F(BadgeOfficeWizard, ADesignFreshFromTheWizardOffersItsSourcesColumnsAtOnce)
{
    const QString sqlite = makeStaffFile();
    const QString csv = appData() + QStringLiteral("/staff.csv");
    {
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("Id,Name,Photo\n1,Anna,/srv/pics/p001.jpg\n2,Bo,/srv/pics/p002.jpg\n");
    }
    const struct Case {
        const char* name;
        QString file;
        int wrongKind; // 0: the right kind at once
        int rightKind;
    } cases[] = {
        {"an SQLite file at once", sqlite, 0, jWizardDataSource::SQLiteFile},
        {"an SQLite file tried as a text file first", sqlite, jWizardDataSource::TextFile, jWizardDataSource::SQLiteFile},
        {"a text file tried as an SQLite file first", csv, jWizardDataSource::SQLiteFile, jWizardDataSource::TextFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case is the office's first design: no source chosen before.
        const auto databases = modApp::getPrdUser()->getOptionsDatabase();
        databases->setZDOAddress(nullptr);
        databases->setLinkedTable(QString());
        QStringList toldFirst;
        QString listed;
        frmOUDoc* w = newDesignByKeys([&](frmWelcome* d) {
            ASSERT_NO_FATAL_FAILURE(guidedTo(d, frmWelcome::DatabaseSettings));
            jWizardDataSource* source = d->dOZSession1;
            // The kind chosen in its box by the arrow keys, the file typed
            // over the one there, and Connect pressed.
            const auto connectAs = [&](int kind) {
                ASSERT_NO_FATAL_FAILURE(accessKey(QStringLiteral("Database &type:")));
                ASSERT_EQ(QApplication::focusWidget(), source->cboDatabaseType) << focusName();
                const int wanted = source->cboDatabaseType->findData(kind);
                for (int i = 0; i < 4 && source->cboDatabaseType->currentIndex() != wanted; ++i)
                    key(source->cboDatabaseType->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
                ASSERT_EQ(source->cboDatabaseType->currentIndex(), wanted);
                ASSERT_NO_FATAL_FAILURE(accessKey(source->lblFilePath->text()));
                key(Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(keysGoTo(), c.file);
                modMessageBox::recorder().clear();
                ASSERT_NO_FATAL_FAILURE(accessKey(source->cmdConnect->text()));
            };
            if (c.wrongKind != 0) {
                ASSERT_NO_FATAL_FAILURE(connectAs(c.wrongKind));
                for (const auto& box : modMessageBox::recorder().shown())
                    toldFirst << box.text;
            }
            ASSERT_NO_FATAL_FAILURE(connectAs(c.rightKind));
            EXPECT_TRUE(modMessageBox::recorder().shown().empty()) << told();
            listed = source->cboTable->currentText();
            ASSERT_NO_FATAL_FAILURE(guidedTo(d, frmWelcome::Finished));
            ASSERT_NO_FATAL_FAILURE(accessKey(d->cmdFinish->text()));
        });
        ASSERT_TRUE(w);
        if (c.wrongKind != 0)
            EXPECT_FALSE(toldFirst.isEmpty()) << "the wrong kind of source was not told";
        EXPECT_FALSE(listed.isEmpty());
        // Looked at without connecting it (a session asked whether it is
        // connected connects).
        const auto session = w->getDocumentData()->getZDOSession();
        EXPECT_EQ(QFileInfo(session->getAddress()->getFilePath()), QFileInfo(c.file));
        EXPECT_EQ(session->getCommand()->getLinkedTable(), listed);
        EXPECT_TRUE(session->getConnection()->isConnectionOpen());
        EXPECT_TRUE(session->getRecordset()->isRecordsetOpen());

        QStringList offered;
        QString error;
        bool sourced = false;
        bool chosen = false;
        activate(main);
        byKeys<frmAddImageOptions>(sourced, [&](frmAddImageOptions* options) {
            byKeys<frmDBImage>(chosen, [&](frmDBImage* image) {
                QListWidget* columns = image->jSelectDBField1->lstFields;
                for (int i = 0; i < columns->count(); ++i)
                    offered << columns->item(i)->text();
                if (image->jSelectDBField1->jDBErrorMessage1->isVisibleTo(image))
                    error = image->jSelectDBField1->jDBErrorMessage1->jMessage1->getMessage();
                // Escape, and Escape again on the choice of picture that
                // comes back.
                whenDialogShows<frmAddImageOptions>([](frmAddImageOptions*) { key(Qt::Key_Escape); });
                key(Qt::Key_Escape);
            });
            ASSERT_NO_FATAL_FAILURE(accessKey(options->optImageFromDB->text()));
            key(Qt::Key_Return);
        });
        ASSERT_NO_FATAL_FAILURE(addImageByKeys());
        ASSERT_TRUE(QTest::qWaitFor([&] { return sourced && chosen; }, kWaitForDefaultMs));
        EXPECT_EQ(error, QString()) << "Image from database told a database error";
        EXPECT_TRUE(offered.contains(QStringLiteral("Photo"))) << offered.join(u',').toStdString();
        w->markSaved();
        w->close();
    }
}

// The last design read the table People of the office's staff file; this
// design is to read another file, whose only table is Visitors. Database
// Settings offers the tables of the file it shows (People of the staff
// file), and once the other file is typed over it Next goes on with that
// file's own table, with no word of a table the user never typed. A table
// name the user does type that the file lacks is still told.
TEST_F(BadgeOfficeWizard, DatabaseSettingsOffersOnlyTheTablesOfTheFileChosen)
{
    const QString staff = makeStaffFile();
    const QString visitors = makeFile(QStringLiteral("Bezoekers van vandaag.sqlite"),
                                      {QStringLiteral("CREATE TABLE Visitors (Id INTEGER PRIMARY KEY, Name TEXT, Photo BLOB)")});
    const struct Case {
        const char* name;
        QString typedTable; // empty: the table box left as the page shows it
        bool told;
    } cases[] = {{"the table box left as shown", QString(), false},
                 {"a table typed that the file lacks", QStringLiteral("Guests"), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rememberStaffFile(staff);
        QStringList offered;
        QStringList toldOnNext;
        int pageAfterNext = -1;
        QString tableAfterNext;
        frmOUDoc* w = newDesignByKeys([&](frmWelcome* d) {
            ASSERT_NO_FATAL_FAILURE(guidedTo(d, frmWelcome::DatabaseSettings));
            jWizardDataSource* source = d->dOZSession1;
            for (int i = 0; i < source->cboTable->count(); ++i)
                offered << source->cboTable->itemText(i);
            ASSERT_NO_FATAL_FAILURE(accessKey(source->lblFilePath->text()));
            key(Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(keysGoTo(), visitors);
            if (!c.typedTable.isEmpty()) {
                ASSERT_NO_FATAL_FAILURE(accessKey(QStringLiteral("T&able:")));
                key(Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(keysGoTo(), c.typedTable);
            }
            modMessageBox::recorder().clear();
            ASSERT_NO_FATAL_FAILURE(accessKey(d->cmdNext->text()));
            for (const auto& box : modMessageBox::recorder().shown())
                toldOnNext << box.text;
            pageAfterNext = d->currentPage();
            tableAfterNext = source->readLinkedTable();
            key(Qt::Key_Escape);
        });
        EXPECT_FALSE(w) << "the wizard, cancelled, made a design";
        EXPECT_EQ(offered, QStringList{QStringLiteral("People")});
        if (c.told) {
            EXPECT_EQ(toldOnNext.size(), 1) << toldOnNext.join(u'|').toStdString();
            EXPECT_TRUE(toldOnNext.value(0).contains(c.typedTable)) << toldOnNext.join(u'|').toStdString();
            EXPECT_EQ(pageAfterNext, int(frmWelcome::DatabaseSettings));
            EXPECT_EQ(tableAfterNext, c.typedTable);
        } else {
            EXPECT_TRUE(toldOnNext.isEmpty()) << toldOnNext.join(u'|').toStdString();
            EXPECT_NE(pageAfterNext, int(frmWelcome::DatabaseSettings));
            EXPECT_EQ(tableAfterNext, QStringLiteral("Visitors"));
        }
    }
}

// "Skip document setup and use the default settings" with Finish, and a
// guided design without a database, while the user's default database is
// the office's own staff file: the design reads that file's table, as the
// user's default settings name it, with no word of a table the file lacks
// (the sample database's table the wizard started on).
TEST_F(BadgeOfficeWizard, TheDefaultSettingsReadTheUsersOwnDatabaseAndTable)
{
    const QString staff = makeStaffFile();
    const struct Case {
        const char* name;
        bool guided;
    } cases[] = {{"skipping the setup", false}, {"guided, without a database", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rememberStaffFile(staff);
        modMessageBox::recorder().clear();
        frmOUDoc* w = newDesignByKeys([&](frmWelcome* d) {
            if (d->currentPage() == frmWelcome::StartPage)
                ASSERT_NO_FATAL_FAILURE(accessKey(d->optCreate->text()));
            if (c.guided) {
                ASSERT_NO_FATAL_FAILURE(guidedTo(d, frmWelcome::DatabaseOption));
                ASSERT_NO_FATAL_FAILURE(accessKey(d->optDBNo->text()));
            } else {
                ASSERT_EQ(d->currentPage(), frmWelcome::GettingStarted);
                ASSERT_NO_FATAL_FAILURE(accessKey(d->optUsingBlankFormat->text()));
                ASSERT_TRUE(d->optUsingBlankFormat->isChecked());
            }
            ASSERT_NO_FATAL_FAILURE(accessKey(d->cmdFinish->text()));
        });
        ASSERT_TRUE(w);
        EXPECT_TRUE(modMessageBox::recorder().shown().empty()) << told();
        const auto session = w->getDocumentData()->getZDOSession();
        EXPECT_EQ(QFileInfo(session->getAddress()->getFilePath()), QFileInfo(staff));
        EXPECT_EQ(session->getCommand()->getLinkedTable(), QStringLiteral("People"));
        EXPECT_TRUE(session->getRecordset()->isRecordsetOpen());
        w->markSaved();
        w->close();
    }
}

} // namespace
