// Binding a design to its data through Database Setup and Database Source,
// as a user does it in the running designer: choosing the kind, the file
// and the table, adding a record, and what Cancel, a refused right and a
// failed connection leave behind.
#include "testsupport/waitFor.h"
#include "app/tests/designerWindowFixture.h"
#include "app/tests/headlessProgram.h"
#include "app/tests/keyboardDriving.h"
#include "app/tests/shownTexts.h"

#include "core/files/modFilePathsCommon.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "data/sources/modZDODBTypes.h"
#include "designer/panels/jDBErrorMessage.h"
#include "designer/panels/jSelectDBField.h"
#include "document/clsDocument.h"
#include "document/modDocumentFile.h"
#include "dialogs/fields/frmVFDatabase.h"
#include "records/editor/jDBEditor.h"
#include "records/query/dOZFilterChoiceSelection.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordItemHost.h"
#include "records/forms/jDBView.h"
#include "records/editor/jRecordView.h"
#include "records/editor/jRecordModify.h"
#include "records/list/clsRecordPageModel.h"
#include "records/schema/frmZDOSchema.h"
#include "records/source/dOZSession.h"
#include "records/source/frmDBSetup.h"
#include "records/source/frmDBSource.h"
#include "records/source/frmZDOAuthentication.h"
#include "records/forms/frmZDORecordViewCustomization.h"
#include "records/forms/jRecordCustomize.h"
#include "records/textfile/frmZDODefineTextFormat.h"
#include "templates/preview/jDocumentPreview.h"
#include "records/source/modDataSourceDialogs.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsOptionsDatabase.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "texts/infMessageBox.h"
#include "texts/modTextsDialogs.h"
#include "texts/modServices.h"
#include "testsupport/tempPostgres.h"
#include "widgets/controls/jMessage.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <vector>

namespace {

class DatabaseSource : public DesignerWindowFixture {
protected:
    void SetUp() override
    {
        DesignerWindowFixture::SetUp();
        sqlite = dir.filePath(QStringLiteral("people.db"));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("seed"));
            db.setDatabaseName(sqlite);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            for (const char* sql : {"CREATE TABLE People (ID INTEGER PRIMARY KEY, Name TEXT)",
                                    "INSERT INTO People (Name) VALUES ('Ana')",
                                    "CREATE TABLE Badges (ID INTEGER PRIMARY KEY, Code TEXT)",
                                    "CREATE TABLE Counts (ID INTEGER PRIMARY KEY, N REAL)"})
                ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << sql;
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("seed"));
        csv = dir.filePath(QStringLiteral("guests.csv"));
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Name,Badge\r\nBo,7\r\nCy,8\r\n");
    }

    frmOUDoc* newCard()
    {
        main->show();
        clickNew();
        return main->activeDocumentWindow();
    }

    static clsZDOSession* sessionOf(frmOUDoc* w)
    {
        return w->getDocumentData()->getZDOSession().get();
    }

    // The design's source set to a kind, file and table and read; nullptr
    // (with the failure) when it does not read.
    static clsZDOSession* boundTo(frmOUDoc* w, int32_t type, const QString& path, const QString& table)
    {
        clsZDOSession* session = sessionOf(w);
        session->getAddress()->setDBType(type);
        session->getAddress()->setConnectionSettings(path);
        session->getCommand()->setLinkedTable(table);
        if (!session->synchronize(true)) {
            ADD_FAILURE() << path.toStdString() << " does not read";
            return nullptr;
        }
        return session;
    }

    // In an open Database Source dialog: the kind, the file and (for a
    // source with tables) the table, then Ok.
    static void chooseSource(frmDBSource* d, int32_t type, const QString& path, const QString& table)
    {
        dOZSession* c = d->dOZSession1;
        c->selectDBType(type);
        QTest::keyClicks(c->txtLocation(type), path);
        if (!table.isEmpty()) {
            // Opening the table list connects to the entered file.
            c->cboLinkedTable->showPopup();
            c->cboLinkedTable->hidePopup();
            const int at = c->cboLinkedTable->findText(table);
            ASSERT_GE(at, 0) << table.toStdString();
            c->cboLinkedTable->setCurrentIndex(at);
            emit c->cboLinkedTable->activated(at);
        }
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    }

    QTemporaryDir dir;
    QString sqlite;
    QString csv;
};

TEST_F(DatabaseSource, BindsANewDesignToATableAndATextFileAndAddsARecordThroughDatabaseSetup)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    bool sawSetup = false;
    whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
        sawSetup = true;
        // The new design's source is whatever it starts with; the user
        // chooses the people table through Database Source.
        whenDialogShows<frmDBSource>([this](frmDBSource* d) { chooseSource(d, 1, sqlite, QStringLiteral("People")); });
        if (setup->cmdDataSource->isVisible())
            QTest::mouseClick(setup->cmdDataSource, Qt::LeftButton);
        else
            QTest::mouseClick(setup->jMessage1->cmdButton, Qt::LeftButton);
        EXPECT_TRUE(setup->isSourceChanged());
        EXPECT_FALSE(setup->jDBEditor1->isHidden());
        EXPECT_TRUE(setup->windowTitle().contains(QStringLiteral("People"))) << setup->windowTitle().toStdString();
        // The Records window's own commands come along.
        EXPECT_FALSE(setup->jDBEditor1->dOZFilterChoiceSelection1->isHidden());
        EXPECT_TRUE(setup->cmdTextFormat->isHidden());
        jDBEditor* editor = setup->jDBEditor1;
        QTest::mouseClick(editor->cmdAdd, Qt::LeftButton);
        QLineEdit* name = editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("Name"));
        if (!name) {
            ADD_FAILURE() << "no Name entry";
            setup->close();
            return;
        }
        QTest::keyClicks(name, QStringLiteral("Cleo"));
        QTest::mouseClick(editor->cmdSave, Qt::LeftButton);
        QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
    });
    main->action(QStringLiteral("mnuDBSetup"))->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(sawSetup);

    clsZDOSession* session = sessionOf(w);
    EXPECT_EQ(session->getAddress()->getDBType(), 1);
    EXPECT_EQ(session->getCommand()->getLinkedTable(), QStringLiteral("People"));
    // The design reads the record added in Database Setup.
    infZDORecordset* rows = session->getRecordset();
    ASSERT_TRUE(rows && rows->isRecordsetOpen());
    EXPECT_EQ(rows->getRecordCount(), 2);
    ASSERT_TRUE(rows->moveToLastRecord());
    EXPECT_EQ(rows->getFieldValue(QStringLiteral("Name")).toString(), QStringLiteral("Cleo"));

    // The same design moves to the text file: a flat file has no table list.
    whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
        whenDialogShows<frmDBSource>([this](frmDBSource* d) {
            EXPECT_EQ(d->dOZSession1->getSelectedDBType(), 1);
            EXPECT_EQ(d->dOZSession1->txtLocation(d->dOZSession1->getSelectedEntry())->text(), sqlite);
            d->dOZSession1->txtLocation(3)->clear();
            chooseSource(d, 3, csv, QString());
            EXPECT_TRUE(d->dOZSession1->fraSourceTable->isHidden());
        });
        QTest::mouseClick(setup->cmdDataSource, Qt::LeftButton);
        EXPECT_TRUE(setup->windowTitle().contains(QStringLiteral("guests.csv"))) << setup->windowTitle().toStdString();
        EXPECT_FALSE(setup->cmdTextFormat->isHidden());
        QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
    });
    main->action(QStringLiteral("mnuDBSetup"))->trigger();
    QApplication::processEvents();
    EXPECT_EQ(session->getAddress()->getDBType(), 3);
    // The user's next design starts from the source chosen last.
    const auto user = modApp::getPrdUser();
    ASSERT_TRUE(user && user->getOptionsDatabase());
    EXPECT_EQ(user->getOptionsDatabase()->getZDOAddress()->getDBType(), 3);
    EXPECT_EQ(user->getOptionsDatabase()->getZDOAddress()->getConnectionSettings(), csv);
    rows = session->getRecordset();
    ASSERT_TRUE(rows && rows->isRecordsetOpen());
    EXPECT_EQ(rows->getRecordCount(), 2);
    ASSERT_TRUE(rows->moveToFirstRecord());
    EXPECT_EQ(rows->getFieldValue(QStringLiteral("Name")).toString(), QStringLiteral("Bo"));
    // The design changed: closing the program asks to save it.
    modMessageBox::recorder().queueReply(mb::No);
}

// Customize Layout from Database Setup's record editor shows the design
// itself beside the fields, where its place can be arranged.
TEST_F(DatabaseSource, CustomizeLayoutFromDatabaseSetupPreviewsTheDesign)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    bool sawLayout = false;
    whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
        whenDialogShows<frmDBSource>([this](frmDBSource* d) { chooseSource(d, 1, sqlite, QStringLiteral("People")); });
        if (setup->cmdDataSource->isVisible())
            QTest::mouseClick(setup->cmdDataSource, Qt::LeftButton);
        else
            QTest::mouseClick(setup->jMessage1->cmdButton, Qt::LeftButton);
        // The record form shows the design beside the record's fields.
        jDBEditor* editor = setup->jDBEditor1;
        QTest::mouseClick(editor->jDBView1->cmdSingleView, Qt::LeftButton);
        const jRecordView* form = editor->jRecordData1->jrvRecordsControl;
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(form->jDocumentPreview1->isVisible());
        EXPECT_FALSE(form->jDocumentPreview1->picPreview->pixmap().isNull());
        whenDialogShows<frmZDORecordViewCustomization>([&](frmZDORecordViewCustomization* d) {
            sawLayout = true;
            jDocumentPreview* preview = d->jRecordCustomize1->jDocumentPreview1;
            EXPECT_TRUE(preview->isVisible());
            EXPECT_FALSE(preview->picPreview->pixmap().isNull());
            QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(setup->jDBEditor1->cmdCustomizeLayout, Qt::LeftButton);
        QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
    });
    main->action(QStringLiteral("mnuDBSetup"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(sawLayout);
    modMessageBox::recorder().queueReply(mb::No);
}

// A server (a PostgreSQL server the test starts) and an ODBC driver (over
// the SQLite file) are chosen by their connection strings; the table list
// comes from the server, reached off the window.
TEST_F(DatabaseSource, BindsADesignToAServerAndAnOdbcDriverByTheirConnectionStrings)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    TempPostgres server;
    QString why;
    const bool postgres = server.start(&why);
    if (postgres) {
        auto c = std::make_shared<ado::Connection>();
        ASSERT_TRUE(c->open(server.connectionString())) << c->lastError().toStdString();
        for (const char* sql : {"CREATE TABLE \"Guests\" (\"ID\" SERIAL PRIMARY KEY, \"Name\" TEXT)",
                                "INSERT INTO \"Guests\" (\"Name\") VALUES ('Dee')"}) {
            ado::Command command(c, QString::fromLatin1(sql));
            ASSERT_TRUE(command.execute()) << command.lastError().toStdString();
        }
    }
    struct Case {
        const char* name;
        QString connection;
        QString table;
        QString first;
    };
    std::vector<Case> cases = {
        {"odbc", QStringLiteral("Driver={SQLite3 Test};Database=") + sqlite, QStringLiteral("People"),
         QStringLiteral("Ana")}};
    if (postgres)
        cases.push_back({"postgres", server.connectionString(), QStringLiteral("Guests"), QStringLiteral("Dee")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        whenDialogShows<frmDBSource>([&c](frmDBSource* d) {
            dOZSession* control = d->dOZSession1;
            control->selectDBType(10);
            control->txtConnectionString->setText(c.connection);
            control->cboLinkedTable->showPopup();
            control->cboLinkedTable->hidePopup();
            const int at = control->cboLinkedTable->findText(c.table);
            EXPECT_GE(at, 0);
            control->cboLinkedTable->setCurrentIndex(at);
            emit control->cboLinkedTable->activated(at);
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            if (d->isVisible()) {
                ADD_FAILURE() << "Ok was refused";
                d->cmdCancel->click();
            }
        });
        EXPECT_TRUE(modDataSourceDialogs::showDatabaseSourceDialog(w->getDocumentData(), w));
        clsZDOSession* session = sessionOf(w);
        EXPECT_EQ(session->getCommand()->getLinkedTable(), c.table);
        infZDORecordset* rows = session->getRecordset();
        ASSERT_TRUE(rows && rows->isRecordsetOpen());
        ASSERT_TRUE(rows->moveToFirstRecord());
        EXPECT_EQ(rows->getFieldValue(QStringLiteral("Name")).toString(), c.first);
    }
    if (!postgres)
        GTEST_SKIP() << "no PostgreSQL server: " << why.toStdString();
}

// An ODBC driver the user chose in Database Source is a source this
// workstation has used: the design saved on it opens again without asking
// whether to connect, while a design naming another source still asks.
TEST_F(DatabaseSource, ASourceTheUserChoseIsNotAskedForWhenItsDesignOpensAgain)
{
    const QString other = dir.filePath(QStringLiteral("other.db"));
    ASSERT_TRUE(QFile::copy(sqlite, other));
    const QString chosen = QStringLiteral("Driver={SQLite3 Test};Database=") + sqlite;
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    whenDialogShows<frmDBSource>([&](frmDBSource* d) {
        d->dOZSession1->selectDBType(10);
        d->dOZSession1->txtConnectionString->setText(chosen);
        d->dOZSession1->cboLinkedTable->showPopup();
        d->dOZSession1->cboLinkedTable->hidePopup();
        const int at = d->dOZSession1->cboLinkedTable->findText(QStringLiteral("People"));
        EXPECT_GE(at, 0);
        d->dOZSession1->cboLinkedTable->setCurrentIndex(at);
        emit d->dOZSession1->cboLinkedTable->activated(at);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        if (d->isVisible()) {
            ADD_FAILURE() << "Ok was refused";
            d->cmdCancel->click();
        }
    });
    ASSERT_TRUE(modDataSourceDialogs::showDatabaseSourceDialog(w->getDocumentData(), w));
    ASSERT_TRUE(sessionOf(w)->getRecordset() && sessionOf(w)->getRecordset()->isRecordsetOpen());

    const QString chosenDesign = dir.filePath(QStringLiteral("chosen.kvq"));
    ASSERT_TRUE(modDocumentFile::saveDocument(*w->getDocumentData(), chosenDesign));
    // A design made elsewhere, on a source never used here.
    const QString otherDesign = dir.filePath(QStringLiteral("other.kvq"));
    {
        clsDocument elsewhere;
        clsZDOSession* session = elsewhere.getZDOSession().get();
        session->getAddress()->setDBType(10);
        session->getAddress()->setConnectionSettings(QStringLiteral("Driver={SQLite3 Test};Database=") + other);
        session->getCommand()->setLinkedTable(QStringLiteral("People"));
        ASSERT_TRUE(modDocumentFile::saveDocument(elsewhere, otherDesign));
    }
    // Saved here, it was read here: the workstation's list is put back to
    // the source chosen alone, as on the workstation the design came from.
    const QString known = modFilePathsCommon::getAppDataFolder() + QStringLiteral("/KnownDataSources.txt");
    {
        QFile list(known);
        QStringList keys;
        if (list.open(QIODevice::ReadOnly))
            keys = QString::fromUtf8(list.readAll()).split(u'\n', Qt::SkipEmptyParts);
        list.close();
        keys.removeIf([&](const QString& key) { return key.contains(other); });
        ASSERT_TRUE(list.open(QIODevice::WriteOnly | QIODevice::Truncate));
        list.write(keys.join(u'\n').toUtf8());
    }
    const struct {
        const char* name;
        QString kvq;
        bool asks;
    } cases[] = {{"the source chosen", chosenDesign, false}, {"another source", otherDesign, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString& kvq = c.kvq;
        modMessageBox::recorder().clear();
        modMessageBox::recorder().queueReply(mb::Yes);
        frmOUDoc* opened = main->openFile(kvq);
        ASSERT_TRUE(opened);
        clsZDOSession* session = sessionOf(opened);
        ASSERT_TRUE(session->synchronize(true)) << session->peekErrorMessage().toStdString();
        QStringList asked;
        for (const auto& m : modMessageBox::recorder().shown())
            if (m.text.contains(QStringLiteral("which this workstation has not used before")))
                asked << m.text;
        EXPECT_EQ(asked.size(), c.asks ? 1 : 0) << asked.join(u'\n').toStdString();
        ASSERT_TRUE(session->getRecordset()->moveToFirstRecord());
        EXPECT_EQ(session->getRecordset()->getFieldValue(QStringLiteral("Name")).toString(), QStringLiteral("Ana"));
        modMessageBox::recorder().clear();
    }
}

// A design whose source cannot be reached opens Database Setup on the
// banner that says so, with the record commands off and the way to
// Database Source on its button.
TEST_F(DatabaseSource, DatabaseSetupOfAnUnreachableSourceShowsWhyAndLeadsToDatabaseSource)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    clsZDOSession* session = sessionOf(w);
    session->getAddress()->setDBType(1);
    session->getAddress()->setConnectionSettings(dir.filePath(QStringLiteral("gone.mdb")));
    bool sawBanner = false;
    whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
        sawBanner = !setup->jMessage1->isHidden() && setup->jDBEditor1->isHidden();
        EXPECT_EQ(setup->jMessage1->lblTitle->text(), QStringLiteral("Connection Error"));
        EXPECT_FALSE(setup->mnuNewRecord->isEnabled());
        EXPECT_TRUE(setup->jDBEditor1->dOZFilterChoiceSelection1->isHidden());
        whenDialogShows<frmDBSource>([this](frmDBSource* d) {
            d->dOZSession1->txtLocation(1)->clear();
            chooseSource(d, 1, sqlite, QStringLiteral("People"));
        });
        QTest::mouseClick(setup->jMessage1->cmdButton, Qt::LeftButton);
        EXPECT_TRUE(setup->jMessage1->isHidden());
        EXPECT_FALSE(setup->jDBEditor1->isHidden());
        EXPECT_TRUE(setup->mnuNewRecord->isEnabled());
        QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
    });
    main->action(QStringLiteral("mnuDBSetup"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(sawBanner);
    EXPECT_EQ(session->getAddress()->getConnectionSettings(), sqlite);
    modMessageBox::recorder().queueReply(mb::No);
}

// Database Setup opened on the banner of a source it cannot reach is as
// small as the banner needs; the table chosen from the banner's button
// then shows its record form whole (the window grows within the screen).
TEST_F(DatabaseSource, ATableChosenFromTheBannerShowsItsWholeRecordForm)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("staff"));
        db.setDatabaseName(sqlite);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Staff (ID INTEGER PRIMARY KEY, First TEXT, Last TEXT, "
                                          "Department TEXT, Title TEXT, Phone TEXT, Mail TEXT, Office TEXT, "
                                          "Badge TEXT, Photo BLOB)")));
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO Staff (First, Last) VALUES ('Ana', 'Lee')")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("staff"));
    headlessProgram::chooseRecordView(0);
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    clsZDOSession* session = sessionOf(w);
    session->getAddress()->setDBType(1);
    session->getAddress()->setConnectionSettings(dir.filePath(QStringLiteral("gone.mdb")));
    bool shown = false;
    whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
        shown = true;
        whenDialogShows<frmDBSource>([this](frmDBSource* d) {
            d->dOZSession1->txtLocation(1)->clear();
            chooseSource(d, 1, sqlite, QStringLiteral("Staff"));
        });
        QTest::mouseClick(setup->jMessage1->cmdButton, Qt::LeftButton);
        jDBEditor* editor = setup->jDBEditor1;
        ASSERT_FALSE(editor->isHidden());
        ASSERT_EQ(editor->getRecordViewMode(), 0);
        const QScreen* screen = setup->screen();
        ASSERT_TRUE(screen);
        const int room = screen->availableGeometry().height() - (setup->frameGeometry().height() - setup->height());
        EXPECT_TRUE(QTest::qWaitFor(
            [&] { return editor->formShortfall().height() == 0 || setup->height() >= room; }, 3000))
            << "lacks " << editor->formShortfall().height() << " with " << setup->height() << " of " << room;
        QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
    });
    main->action(QStringLiteral("mnuDBSetup"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(shown);
    modMessageBox::recorder().queueReply(mb::No);
}

// A field chooser whose source cannot serve fields shows the banner; its
// button leads to Database Source, and a source chosen there brings the
// fields back. Cancel there changes nothing and says nothing.
TEST_F(DatabaseSource, TheFieldChoosersBannerLeadsToDatabaseSource)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    clsZDOSession* session = sessionOf(w);
    session->getAddress()->setDBType(1);
    session->getAddress()->setConnectionSettings(dir.filePath(QStringLiteral("gone.mdb")));
    session->synchronize(true);
    jSelectDBField chooser;
    int changes = 0;
    QObject::connect(&chooser, &jSelectDBField::dbSourceChanged, [&changes] { ++changes; });
    chooser.setControlData(w->getDocumentData(), 0, QString());
    ASSERT_FALSE(chooser.jDBErrorMessage1->isHidden());
    jMessage* banner = chooser.jDBErrorMessage1->jMessage1;
    EXPECT_EQ(banner->lblTitle->text(), QStringLiteral("Database Error"));

    whenDialogShows<frmDBSource>([](frmDBSource* d) { QTest::mouseClick(d->cmdCancel, Qt::LeftButton); });
    QTest::mouseClick(banner->cmdButton, Qt::LeftButton);
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(chooser.jDBErrorMessage1->isHidden());

    whenDialogShows<frmDBSource>([this](frmDBSource* d) {
        d->dOZSession1->txtLocation(1)->clear();
        chooseSource(d, 1, sqlite, QStringLiteral("People"));
    });
    QTest::mouseClick(banner->cmdButton, Qt::LeftButton);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(chooser.jDBErrorMessage1->isHidden());
    EXPECT_GT(chooser.lstFields->count(), 0);
}

// A source that can hold tables but holds none: the field chooser's banner
// sends the user to add a table, in the user's language.
TEST_F(DatabaseSource, TheFieldChoosersBannerAsksForATableOnASourceWithoutOne)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    const QString empty = dir.filePath(QStringLiteral("empty.db"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("emptySeed"));
        db.setDatabaseName(empty);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE Gone (ID INTEGER)")));
        ASSERT_TRUE(q.exec(QStringLiteral("DROP TABLE Gone")));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("emptySeed"));
    clsZDOSession* session = sessionOf(w);
    session->getAddress()->setDBType(10);
    session->getAddress()->setConnectionSettings(QStringLiteral("Driver={SQLite3 Test};Database=") + empty);
    session->synchronize(true);
    jSelectDBField chooser;
    chooser.setControlData(w->getDocumentData(), 0, QString());
    ASSERT_FALSE(chooser.jDBErrorMessage1->isHidden());
    EXPECT_EQ(chooser.jDBErrorMessage1->jMessage1->lblMsg->text().toStdString(),
              "No Tables are defined in the database. Please click on the Add button to add a Table.");
}

// A table without a picture column (numbers only): the field chooser's
// banner names the table after its kind as the user's language writes a
// caption before a value (French with a space before the colon).
TEST_F(DatabaseSource, TheFieldChoosersBannerNamesTheTableAsTheLanguageWritesIt)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    ASSERT_TRUE(boundTo(w, 1, sqlite, QStringLiteral("Counts")));
    const struct {
        int32_t language;
        const char* shown;
    } cases[] = {
        {0, "\"Table: Counts\""},
        {1, "« Table : Counts »"},
        {3, "\"Tabel: Counts\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const auto guard = KeyboardDriving::inLanguage(c.language);
        jSelectDBField chooser;
        chooser.setControlData(w->getDocumentData(), 1, QString());
        ASSERT_FALSE(chooser.jDBErrorMessage1->isHidden());
        const QString text = chooser.jDBErrorMessage1->jMessage1->lblMsg->text();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.shown))) << text.toStdString();
    }
}

// Cancel puts the document's session back as it was and answers False,
// whatever was entered or connected to before it.
// Database Setup over a text file: a new Text File Format reads the file
// again; the records ticked stay ticked while the file still holds the
// same records, and none is left ticked when the records moved (the
// heading read as a record puts every record a place further on).
TEST_F(DatabaseSource, TheTicksOfATextFileOutliveAFormatThatKeepsItsRecords)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    clsZDOSession* session = boundTo(w, 3, csv, QStringLiteral("guests.csv"));
    ASSERT_TRUE(session);
    // The list view, where records are ticked.
    headlessProgram::chooseRecordView(1);
    struct Case {
        const char* name;
        std::function<void(frmZDODefineTextFormat*)> change;
        bool kept;
    };
    const Case cases[] = {
        {"another currency symbol", [](frmZDODefineTextFormat* d) { d->txtCurrencySymbol->setText(QStringLiteral("EUR")); },
         true},
        {"the heading read as a record",
         [](frmZDODefineTextFormat* d) { d->chkColumnHeaderPresent->setChecked(!d->chkColumnHeaderPresent->isChecked()); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool reread = false;
        whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
            const std::shared_ptr<void> closed(nullptr, [setup](void*) { setup->close(); });
            clsRecordPageModel* list = setup->editor()->listModel();
            ASSERT_TRUE(list && list->rowCount() >= 2);
            const QList<QVariant> ticked{list->keyAt(1)};
            list->setSelectedKeys(ticked);
            whenDialogShows<frmZDODefineTextFormat>([&](frmZDODefineTextFormat* d) {
                c.change(d);
                QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            });
            QTest::mouseClick(setup->cmdTextFormat, Qt::LeftButton);
            ASSERT_TRUE(setup->editor()->listModel());
            reread = true;
            EXPECT_EQ(setup->editor()->listModel()->selectedKeys(), c.kept ? ticked : QList<QVariant>());
        });
        main->action(QStringLiteral("mnuDBSetup"))->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(reread);
    }
}

TEST_F(DatabaseSource, CancelLeavesTheDesignsSourceAsItWas)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    clsZDOSession* session = boundTo(w, 1, sqlite, QStringLiteral("People"));
    ASSERT_TRUE(session);
    const QString before = session->writeObject();

    whenDialogShows<frmDBSource>([this](frmDBSource* d) {
        dOZSession* c = d->dOZSession1;
        EXPECT_EQ(c->cboLinkedTable->currentText(), QStringLiteral("People"));
        c->selectDBType(3);
        QTest::keyClicks(c->txtLocation(3), csv);
        EXPECT_TRUE(c->isInputDBPathValid());
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(modDataSourceDialogs::showDatabaseSourceDialog(w->getDocumentData(), w));
    EXPECT_EQ(session->writeObject(), before);
    EXPECT_EQ(session->getCommand()->getLinkedTable(), QStringLiteral("People"));

    // Closing the window is a Cancel too.
    whenDialogShows<frmDBSource>([](frmDBSource* d) { d->close(); });
    EXPECT_FALSE(modDataSourceDialogs::showDatabaseSourceDialog(w->getDocumentData(), w));
    EXPECT_EQ(session->writeObject(), before);
}

// Database Source opens where a user starts, in the list of database
// kinds (not on the tool bar's New... above it), and Enter there is Ok,
// which keeps the source shown.
TEST_F(DatabaseSource, OpensInTheListOfKindsWhereEnterIsOk)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    clsZDOSession* session = boundTo(w, 1, sqlite, QStringLiteral("People"));
    ASSERT_TRUE(session);

    QString focused;
    whenDialogShows<frmDBSource>([&](frmDBSource* d) {
        QApplication::setActiveWindow(d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(d, kWaitForDefaultMs));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        focused = focus->objectName();
        QTest::keyClick(focus, Qt::Key_Return);
        if (!QTest::qWaitFor([d] { return !d->isVisible(); }, kWaitForDefaultMs))
            d->reject();
    });
    EXPECT_TRUE(modDataSourceDialogs::showDatabaseSourceDialog(w->getDocumentData(), w)) << "Enter is not Ok";
    EXPECT_EQ(focused, QStringLiteral("cboDBType"));
    EXPECT_EQ(session->getAddress()->getConnectionSettings(), sqlite);
    EXPECT_EQ(session->getCommand()->getLinkedTable(), QStringLiteral("People"));
}

// Database Source's tool bar by its access keys, in every language: New...,
// Import... and Options... each open their window on Alt and the letter
// they underline, and no two controls of the window share a key.
TEST_F(DatabaseSource, ItsToolBarsButtonsOpenTheirWindowsByTheirAccessKeysInEveryLanguage)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    ASSERT_TRUE(boundTo(w, 1, sqlite, QStringLiteral("People")));
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(modL10::getLanguageNameForCode(language).toStdString());
        const auto shown = KeyboardDriving::inLanguage(language);
        QStringList opened;
        whenDialogShows<frmDBSource>([&](frmDBSource* d) {
            QApplication::setActiveWindow(d);
            ASSERT_TRUE(QTest::qWaitForWindowActive(d, kWaitForDefaultMs));
            EXPECT_EQ(KeyboardDriving::sharedAccessKeys(d), QStringList());
            for (const char* name : {"tlbNEW", "tlbIMPORT", "tlbOPTIONS"}) {
                auto* button = qobject_cast<QToolButton*>(
                    d->findChild<QToolBar*>()->widgetForAction(d->findChild<QAction*>(QString::fromLatin1(name))));
                ASSERT_TRUE(button) << name;
                // The window the button opens is noted and closed.
                QString seen;
                QTimer closer;
                QObject::connect(&closer, &QTimer::timeout, [&] {
                    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                    if (modal && modal != d && modal->isVisible()) {
                        seen = modal->objectName();
                        modal->reject();
                    }
                });
                closer.start(5);
                KeyboardDriving::accessKey(button->text());
                EXPECT_TRUE(QTest::qWaitFor([&] { return !seen.isEmpty(); }, kWaitForDefaultMs)) << name << " opens nothing by its key";
                closer.stop();
                opened << seen;
                ASSERT_TRUE(QTest::qWaitFor([d] { return QApplication::activeModalWidget() == d; }, kWaitForDefaultMs));
                QApplication::setActiveWindow(d);
            }
            d->reject();
        });
        modDataSourceDialogs::showDatabaseSourceDialog(w->getDocumentData(), w);
        EXPECT_EQ(opened.size(), 3);
        EXPECT_FALSE(opened.contains(QString())) << opened.join(u',').toStdString();
    }
}

// New... in Database Source makes an empty database and chooses it; being
// without tables, it asks whether to create one: Yes opens the schema
// window on it, No leaves the table list waiting for the first table.
TEST_F(DatabaseSource, ANewDatabaseOffersItsFirstTableThroughTheSchemaWindow)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    // The schema window on a database without tables asks at once for the
    // first table's name: the user cancels that.
    int namesAskedFor = 0;
    modTextsDialogs::setInputBox([&](const QString&, const QString&, const QString&, QString&) {
        ++namesAskedFor;
        return false;
    });
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        const QString fresh = dir.filePath(yes ? QStringLiteral("yes.mdb") : QStringLiteral("no.mdb"));
        bool schemaShown = false;
        QStringList told;
        whenDialogShows<frmDBSource>([&](frmDBSource* d) {
            whenDialogShows<frmCommonDialog>([&](frmCommonDialog* box) {
                box->setDirectory(QFileInfo(fresh).absolutePath());
                QApplication::processEvents();
                box->fileNameBox()->setText(QFileInfo(fresh).fileName());
                QApplication::processEvents();
                QMetaObject::invokeMethod(box, "accept");
                if (box->isVisible()) {
                    ADD_FAILURE() << "the file dialog refused " << fresh.toStdString();
                    box->reject();
                }
            });
            if (yes)
                whenDialogShows<frmZDOSchema>([&](frmZDOSchema* schema) {
                    schemaShown = true;
                    QTest::mouseClick(schema->cmdClose, Qt::LeftButton);
                });
            modMessageBox::recorder().clear();
            modMessageBox::recorder().queueReply(yes ? mb::Yes : mb::No);
            d->findChild<QAction*>(QStringLiteral("tlbNEW"))->trigger();
            for (const auto& m : modMessageBox::recorder().shown())
                told << m.text;
            dOZSession* c = d->dOZSession1;
            EXPECT_EQ(c->getSelectedDBType(), 1);
            EXPECT_EQ(QFileInfo(c->txtLocation(1)->text()), QFileInfo(fresh));
            EXPECT_EQ(c->cboLinkedTable->count(), 1);
            EXPECT_EQ(c->cboLinkedTable->currentText(), QStringLiteral("[Select Table]"));
            QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        });
        modDataSourceDialogs::showDatabaseSourceDialog(w->getDocumentData(), w);
        EXPECT_TRUE(QFileInfo(fresh).isFile());
        EXPECT_EQ(told, QStringList{QStringLiteral("A new database has been created successfully.\r\nThe database "
                                                   "does not contain any tables.\r\n\r\nDo you want to create a "
                                                   "table now?")});
        EXPECT_EQ(schemaShown, yes);
        EXPECT_EQ(namesAskedFor, yes ? 1 : 0);
    }
    modTextsDialogs::setInputBox({});
}

// Entries the dialog refuses keep it open with the reason, and nothing of
// the design changes.
TEST_F(DatabaseSource, OkRefusesAMissingFileAWrongExtensionAndAMissingTable)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    QFile::copy(sqlite, dir.filePath(QStringLiteral("people.ods")));
    struct Case {
        const char* name;
        int32_t type;
        QString location;
        const char* message;
    };
    const Case cases[] = {
        {"empty path", 1, QString(), "complete file path"},
        {"missing file", 1, dir.filePath(QStringLiteral("nobody.mdb")), "File not found"},
        {"missing folder", 3, dir.filePath(QStringLiteral("no/where.csv")), "Invalid path"},
        {"wrong extension", 2, dir.filePath(QStringLiteral("people.ods")), "Invalid file extension"},
        {"no table chosen", 1, sqlite, "select a Table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = sessionOf(w)->writeObject();
        modMessageBox::recorder().clear();
        whenDialogShows<frmDBSource>([&c](frmDBSource* d) {
            d->dOZSession1->selectDBType(c.type);
            d->dOZSession1->txtLocation(c.type)->setText(c.location);
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            EXPECT_TRUE(d->isVisible());
            QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        });
        EXPECT_FALSE(modDataSourceDialogs::showDatabaseSourceDialog(w->getDocumentData(), w));
        ASSERT_FALSE(modMessageBox::recorder().shown().empty());
        EXPECT_TRUE(modMessageBox::recorder().shown()[0].text.contains(QString::fromLatin1(c.message)))
            << modMessageBox::recorder().shown()[0].text.toStdString();
        EXPECT_EQ(sessionOf(w)->writeObject(), before);
    }
}

// A user whose roles do not allow setting up a data source is refused by
// the windows themselves, from Database Setup and from the field dialog's
// link.
TEST_F(DatabaseSource, TheRightToSetUpADataSourceIsCheckedWhereverTheWindowsOpenFrom)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    EXPECT_TRUE(modDataSourceDialogs::maySetUpDataSource());

    ASSERT_TRUE(logInDesignerOnly(QStringLiteral("designers")));

    EXPECT_FALSE(modDataSourceDialogs::maySetUpDataSource());
    const std::function<void()> routes[] = {
        // Database Setup opens for browsing; its Database Source refuses.
        [&] {
            whenDialogShows<frmDBSetup>([](frmDBSetup* setup) {
                EXPECT_FALSE(setup->cmdDataSource->isEnabled());
                setup->cmdDataSource_Click();
                QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
            });
            main->action(QStringLiteral("mnuDBSetup"))->trigger();
        },
        [&] {
            frmVFDatabase field(w);
            auto list = std::make_shared<clsItemDescList>();
            auto descriptor = std::make_shared<clsItemDesc>();
            field.initializeVFDatabase(w->getDocumentData().get(), list, descriptor);
            EXPECT_FALSE(field.cmdDBSource->isEnabled());
            field.cmdDBSource_Click();
        },
        [&] { EXPECT_FALSE(modDataSourceDialogs::showDatabaseSourceDialog(w->getDocumentData(), w)); },
    };
    for (const auto& route : routes) {
        modMessageBox::recorder().clear();
        route();
        QApplication::processEvents();
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("permission")));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    modApp::setAdminAccUser(nullptr);
    EXPECT_FALSE(modDataSourceDialogs::maySetUpDataSource());
}

// A password typed into a connection string or the login dialog is used
// to connect and never shown back: not in an error text, not in the
// stored session.
TEST_F(DatabaseSource, PasswordsNeverReachErrorTextsOrTheStoredSession)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    const QString secret = QStringLiteral("hunter2;x");
    const QString connection = QStringLiteral("Driver={SQLite3 Test};Database=")
        + dir.filePath(QStringLiteral("no/such/dir/x.db")) + QStringLiteral(";PWD={hunter2;x}");
    modMessageBox::recorder().clear();
    whenDialogShows<frmDBSource>([&](frmDBSource* d) {
        d->dOZSession1->selectDBType(10);
        d->dOZSession1->txtConnectionString->setText(connection);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        // The password left the box as soon as it was read.
        EXPECT_FALSE(d->dOZSession1->txtConnectionString->text().contains(QStringLiteral("hunter2")));
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(modDataSourceDialogs::showDatabaseSourceDialog(w->getDocumentData(), w));
    ASSERT_FALSE(modMessageBox::recorder().shown().empty());
    for (const auto& shown : modMessageBox::recorder().shown())
        EXPECT_FALSE(shown.text.contains(QStringLiteral("hunter2"))) << shown.text.toStdString();

    // The login dialog: Test Connection tries the values on a copy; Ok
    // writes them, trimmed, and the stored session holds no password.
    clsZDOSession* session = sessionOf(w);
    session->getAddress()->setDBType(10);
    session->getAddress()->setConnectionSettings(QStringLiteral("Data Source=") + sqlite);
    modMessageBox::recorder().clear();
    whenDialogShows<frmZDOAuthentication>([&](frmZDOAuthentication* d) {
        d->txtLogin->setText(QStringLiteral("  clerk "));
        d->txtPassword->setText(secret);
        EXPECT_EQ(d->txtPassword->echoMode(), QLineEdit::Password);
        QTest::mouseClick(d->cmdTestConnection, Qt::LeftButton);
        EXPECT_TRUE(session->getAddress()->getUserID().isEmpty());
        EXPECT_TRUE(session->getAddress()->getUserPassword().isEmpty());
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    modDataSourceDialogs::showZDOAuthenticationDialog(session, w);
    ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_TRUE(modMessageBox::recorder().last().text.contains(QStringLiteral("succeeded")));
    EXPECT_EQ(session->getAddress()->getUserID(), QStringLiteral("clerk"));
    EXPECT_EQ(session->getAddress()->getUserPassword(), secret);
    EXPECT_FALSE(session->writeObject().contains(QStringLiteral("hunter2")));

    // Cancel writes nothing.
    whenDialogShows<frmZDOAuthentication>([](frmZDOAuthentication* d) {
        d->txtLogin->setText(QStringLiteral("other"));
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    modDataSourceDialogs::showZDOAuthenticationDialog(session, w);
    EXPECT_EQ(session->getAddress()->getUserID(), QStringLiteral("clerk"));
}

// In Dutch, Browse beside a file kind offers that kind's files under
// descriptions in Dutch, the patterns as they are.
TEST_F(DatabaseSource, BrowseOffersTheFileKindsInTheLanguage)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    const auto dutch = KeyboardDriving::inLanguage(3);
    const struct {
        int32_t kind;
        QStringList descriptions;
    } cases[] = {
        {2, {QStringLiteral("Microsoft Excel Workbook (*.xls, *.xlsx)")}},
        {3, {QStringLiteral("Text File (*.txt,*.csv,*.tab)"), QStringLiteral("All files (*.*)")}},
        {4, {QStringLiteral("dBASE File (*.dbf)")}},
        {5,
         {QStringLiteral("All Visual FoxPro File Types (*.dbc,*.dbf)"), QStringLiteral("Visual FoxPro Database (*.dbc)"),
          QStringLiteral("Visual FoxPro Free Table (*.dbf)")}},
    };
    const auto shown = [](const QString& description) { return description.section(QStringLiteral(" ("), 0, 0); };
    std::vector<QStringList> offered;
    whenDialogShows<frmDBSource>([&](frmDBSource* d) {
        dOZSession* c = d->dOZSession1;
        for (const auto& k : cases) {
            const int at = c->cboDBType->findText(inLanguage(modZDODBTypes::getDBTypeName(k.kind), 3));
            ASSERT_GE(at, 0) << k.kind;
            c->cboDBType->setCurrentIndex(at);
            emit c->cboDBType->activated(at);
            whenDialogShows<frmCommonDialog>([&](frmCommonDialog* files) {
                offered.push_back(files->nameFilters());
                files->reject();
            });
            QTest::mouseClick(c->cmdBrowse(k.kind), Qt::LeftButton);
        }
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    modDataSourceDialogs::showDatabaseSourceDialog(w->getDocumentData(), w);
    ASSERT_EQ(offered.size(), std::size(cases));
    for (size_t i = 0; i < offered.size(); ++i) {
        QStringList expected;
        for (const QString& english : cases[i].descriptions) {
            EXPECT_NE(inLanguage(english, 3), english) << "no Dutch for " << english.toStdString();
            expected << shown(inLanguage(english, 3));
        }
        QStringList descriptions;
        for (const QString& filter : offered[i])
            descriptions << shown(filter);
        EXPECT_EQ(descriptions, expected) << cases[i].kind;
    }
    // Both kinds of Excel workbook are offered.
    EXPECT_TRUE(offered[0].join(u' ').contains(QLatin1String("*.xlsx"))) << offered[0].join(u'|').toStdString();
}

// SQLite has its own entry, whose Browse offers SQLite files; the choice is
// stored as the file kind documents have always named, so stored designs
// open under the entry that fits their file and older ones stay as they
// were. The table's caption is shown whole.
TEST_F(DatabaseSource, AnSQLiteFileHasItsOwnEntryAndIsStoredAsBefore)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    const QString sqliteEntry = QStringLiteral("SQLite Database (*.db, *.sqlite, *.sqlite3)");
    QStringList offered;
    whenDialogShows<frmDBSource>([&](frmDBSource* d) {
        dOZSession* c = d->dOZSession1;
        const int at = c->cboDBType->findText(sqliteEntry);
        ASSERT_GE(at, 0);
        EXPECT_LT(at, c->cboDBType->findText(QStringLiteral("Microsoft Access (*.mdb)")));
        c->cboDBType->setCurrentIndex(at);
        emit c->cboDBType->activated(at);
        whenDialogShows<frmCommonDialog>([&](frmCommonDialog* files) {
            offered = files->nameFilters();
            files->setDirectory(QFileInfo(sqlite).absolutePath());
            QApplication::processEvents();
            files->fileNameBox()->setText(QFileInfo(sqlite).fileName());
            QMetaObject::invokeMethod(files, "accept");
        });
        QTest::mouseClick(c->cmdBrowse(11), Qt::LeftButton);
        EXPECT_EQ(c->txtLocation(11)->text(), sqlite);
        c->cboLinkedTable->showPopup();
        c->cboLinkedTable->hidePopup();
        const int table = c->cboLinkedTable->findText(QStringLiteral("People"));
        ASSERT_GE(table, 0);
        c->cboLinkedTable->setCurrentIndex(table);
        emit c->cboLinkedTable->activated(table);
        auto* caption = c->findChild<QLabel*>(QStringLiteral("lblLinkedTable"));
        ASSERT_TRUE(caption);
        EXPECT_GE(caption->width(), caption->fontMetrics().horizontalAdvance(QString(caption->text()).remove(u'&')));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    EXPECT_TRUE(modDataSourceDialogs::showDatabaseSourceDialog(w->getDocumentData(), w));
    ASSERT_EQ(offered.size(), 1);
    EXPECT_TRUE(offered[0].contains(QStringLiteral("*.sqlite")) && offered[0].contains(QStringLiteral("*.db")))
        << offered[0].toStdString();
    EXPECT_FALSE(offered[0].contains(QStringLiteral("*.mdb")));
    EXPECT_EQ(sessionOf(w)->getAddress()->getDBType(), 1) << "stored as the kind documents have always named";
    EXPECT_EQ(sessionOf(w)->getAddress()->getConnectionSettings(), sqlite);
    EXPECT_EQ(sessionOf(w)->getCommand()->getLinkedTable(), QStringLiteral("People"));

    // Shown again under the entry that fits the stored file.
    struct Case {
        QString file;
        QString entry;
    };
    const QString access = dir.filePath(QStringLiteral("old.mdb"));
    ASSERT_TRUE(QFile::copy(sqlite, access));
    for (const Case& c : {Case{sqlite, sqliteEntry}, Case{access, QStringLiteral("Microsoft Access (*.mdb)")}}) {
        SCOPED_TRACE(c.file.toStdString());
        sessionOf(w)->getAddress()->setConnectionSettings(c.file);
        whenDialogShows<frmDBSource>([&](frmDBSource* d) {
            EXPECT_EQ(d->dOZSession1->cboDBType->currentText(), c.entry);
            EXPECT_EQ(d->dOZSession1->txtLocation(d->dOZSession1->getSelectedEntry())->text(), c.file);
            QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        });
        modDataSourceDialogs::showDatabaseSourceDialog(w->getDocumentData(), w);
        EXPECT_EQ(sessionOf(w)->getAddress()->getDBType(), 1);
    }
}

// Records ticked for printing on one source are not carried to another
// chosen in Database Source: the same places there are other people (the
// design bound to a text file printed the file's first records, which the
// user never ticked). Ok on the same source and table keeps the ticks.
TEST_F(DatabaseSource, TicksAreNotCarriedToAnotherSourceChosenInDatabaseSource)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    clsZDOSession* bound = boundTo(w, 1, sqlite, QStringLiteral("People"));
    ASSERT_TRUE(bound);
    headlessProgram::chooseRecordView(1);
    struct Case {
        const char* name;
        std::function<void(frmDBSource*)> choose;
        bool kept;
    };
    const Case cases[] = {
        {"the same source and table", [](frmDBSource* d) { QTest::mouseClick(d->cmdOK, Qt::LeftButton); }, true},
        {"a text file",
         [this](frmDBSource* d) {
             d->dOZSession1->txtLocation(3)->clear();
             chooseSource(d, 3, csv, QString());
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool seen = false;
        whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
            const std::shared_ptr<void> closed(nullptr, [setup](void*) { setup->close(); });
            clsRecordPageModel* list = setup->editor()->listModel();
            ASSERT_TRUE(list && list->rowCount() >= 1);
            const QList<QVariant> ticked{list->keyAt(0)};
            list->setSelectedKeys(ticked);
            modMessageBox::recorder().queueReply(mb::Yes);
            whenDialogShows<frmDBSource>(c.choose);
            QTest::mouseClick(setup->cmdDataSource, Qt::LeftButton);
            ASSERT_TRUE(setup->editor()->listModel());
            seen = true;
            EXPECT_EQ(setup->editor()->listModel()->selectedKeys(), c.kept ? ticked : QList<QVariant>());
        });
        main->action(QStringLiteral("mnuDBSetup"))->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(seen);
        const auto ticks = sessionOf(w)->getPrintSelection();
        ASSERT_TRUE(ticks);
        EXPECT_EQ(ticks->getNumberOfItems(), c.kept ? 1 : 0);
    }
    EXPECT_EQ(sessionOf(w)->getAddress()->getDBType(), 3);
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::No);
}

// A record added in Database Setup by keys, in French, on a design whose
// PostgreSQL server stopped meanwhile: Save is refused in French, naming
// the database and its server, never with the driver's English alone ("no
// connection to the server / QPSQL: Unable to send query"); the entry stays
// with what was typed.
TEST_F(DatabaseSource, ARecordSavedToAStoppedServerIsRefusedInTheUsersWords)
{
    TempPostgres server;
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << why.toStdString();
    {
        auto c = std::make_shared<ado::Connection>();
        ASSERT_TRUE(c->open(server.connectionString())) << c->lastError().toStdString();
        for (const char* sql : {"CREATE TABLE \"Guests\" (\"ID\" SERIAL PRIMARY KEY, \"Name\" TEXT)",
                                "INSERT INTO \"Guests\" (\"Name\") VALUES ('Dee')"}) {
            ado::Command command(c, QString::fromLatin1(sql));
            ASSERT_TRUE(command.execute()) << command.lastError().toStdString();
        }
    }
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    ASSERT_TRUE(boundTo(w, 10, server.connectionString(), QStringLiteral("Guests")));
    headlessProgram::chooseRecordView(0);
    const auto guard = KeyboardDriving::inLanguage(1);
    bool saved = false;
    whenDialogShows<frmDBSetup>([&](frmDBSetup* setup) {
        const std::shared_ptr<void> closed(nullptr, [setup](void*) { setup->close(); });
        jDBEditor* e = setup->jDBEditor1;
        KeyboardDriving::activate(setup);
        ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(e->cmdAdd->text()));
        WAIT_FOR_TRUE(e->getRecordAction() == jDBEditor::ActionAdd);
        QLineEdit* name = e->jRecordData1->jrmRecordsControl->entry(QStringLiteral("Name"));
        ASSERT_TRUE(name);
        name->setFocus();
        QTest::keyClicks(name, QStringLiteral("Zoe"));
        server.stop();
        modMessageBox::recorder().clear();
        ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(e->cmdSave->text()));
        saved = true;
        const QString told = modMessageBox::recorder().last().text;
        EXPECT_TRUE(told.contains(QStringLiteral("ne répond pas"))) << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("postgres"))) << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("QPSQL"))) << told.toStdString();
        EXPECT_EQ(e->getRecordAction(), jDBEditor::ActionAdd);
        EXPECT_EQ(name->text(), QStringLiteral("Zoe"));
        modMessageBox::recorder().queueReply(mb::Yes);
        ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(e->cmdCancel->text()));
    });
    main->action(QStringLiteral("mnuDBSetup"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(saved);
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::No);
}

} // namespace

// Each refusal of a source file has its own title and icon; an extension
// is compared without regard to case; a FoxPro file must be of the format
// chosen, and an empty FoxPro location also says the file is not found.
TEST_F(DatabaseSource, ASourceFileIsRefusedWithTheTitleAndIconOfItsReason)
{
    frmOUDoc* w = newCard();
    ASSERT_TRUE(w);
    for (const char* name : {"free.dbf", "PEOPLE.XLS"})
        QFile::copy(sqlite, dir.filePath(QString::fromLatin1(name)));
    struct Shown {
        const char* text;
        const char* title;
        int32_t style;
    };
    struct Case {
        const char* name;
        int32_t type;
        int foxproFormat;
        QString location;
        std::vector<Shown> shown; // the first boxes shown, in order
        const char* notShown;
    };
    const Case cases[] = {
        {"empty path", 1, 0, QString(), {{"complete file path", "Database Settings", mb::Information}}, nullptr},
        {"missing folder", 3, 0, dir.filePath(QStringLiteral("no/where.csv")),
         {{"Invalid path for the file: where.csv", "Invalid File Path", mb::OKOnly}}, nullptr},
        {"missing file", 7, 0, dir.filePath(QStringLiteral("nobody.dsn")),
         {{"nobody.dsn\nFile not found.", "Invalid File", mb::Exclamation}}, nullptr},
        {"wrong extension", 9, 0, sqlite,
         {{"people.db\nInvalid file extension.", "Invalid File Extension", mb::Exclamation}}, nullptr},
        {"free table as a database", 5, 0, dir.filePath(QStringLiteral("free.dbf")),
         {{"free.dbf\nInvalid file extension.", "Invalid File Extension", mb::Exclamation}}, nullptr},
        {"empty FoxPro location", 5, 1, QString(),
         {{"complete file path", "Database Settings", mb::Information},
          {"File not found.", "Invalid File", mb::Exclamation}}, nullptr},
        {"upper-case extension", 2, 0, dir.filePath(QStringLiteral("PEOPLE.XLS")), {}, "Invalid file extension"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        modMessageBox::recorder().clear();
        whenDialogShows<frmDBSource>([&c](frmDBSource* d) {
            d->dOZSession1->selectDBType(c.type);
            if (c.type == 5)
                d->dOZSession1->cboFoxproFileFormat->setCurrentIndex(c.foxproFormat);
            d->dOZSession1->txtLocation(c.type)->setText(c.location);
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            EXPECT_TRUE(d->isVisible());
            QLineEdit* box = d->dOZSession1->txtLocation(c.type);
            if (!c.shown.empty() && !c.location.isEmpty()) {
                EXPECT_EQ(d->focusWidget(), box);
                EXPECT_EQ(box->selectedText(), box->text());
            }
            QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        });
        EXPECT_FALSE(modDataSourceDialogs::showDatabaseSourceDialog(w->getDocumentData(), w));
        const auto& shown = modMessageBox::recorder().shown();
        ASSERT_GE(shown.size(), c.shown.size());
        for (size_t i = 0; i < c.shown.size(); ++i) {
            const QString text = QString(shown[i].text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            EXPECT_TRUE(text.contains(QString::fromLatin1(c.shown[i].text))) << text.toStdString();
            EXPECT_EQ(shown[i].title, QString::fromLatin1(c.shown[i].title));
            EXPECT_EQ(shown[i].style, c.shown[i].style) << text.toStdString();
        }
        if (c.notShown)
            for (const auto& s : shown)
                EXPECT_FALSE(s.text.contains(QString::fromLatin1(c.notShown))) << s.text.toStdString();
    }
}
