// The welcome screen and the new-document wizard as a user meets them in
// Tessary: at start-up with "Show at startup" on, and from File New,
// choosing a stock through Find Template, two sides and a database (a new
// SQLite file with typed columns, or one already set up); the document
// built carries the product's page and label layout, its fields read the
// chosen table, and it saves and opens again unchanged.
#include "testsupport/waitFor.h"
#include "app/modMainCommon.h"
#include "app/modMainTessarySuite.h"
#include "app/tests/designReadyCompany.h"
#include "app/tests/keyboardDriving.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/files/modDesignerFiles.h"
#include "designer/main/frmMain.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "core/collections/clsTokenValuePairList.h"
#include "core/files/modFilePathsCommon.h"
#include "data/sources/clsZDOAddress.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "objects/images/clsDBImage.h"
#include "objects/text/clsCompositeField.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFList.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "templates/catalogue/clsTemplateDB.h"
#include "templates/managers/frmCustomTemplateManager.h"
#include "templates/managers/frmExportTemplates.h"
#include "templates/managers/frmLabelProduct.h"
#include "templates/pagesetup/frmPageSettings.h"
#include "templates/pagesetup/frmSelectTemplate.h"
#include "templates/pagesetup/jPageSetup.h"
#include "templates/welcome/jWizardDataSource.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoConnectionString.h"
#include "testsupport/tempPostgres.h"
#include "app/frmDatabasePassword.h"
#include "app/tests/programRun.h"
#include "widgets/controls/jMeasuringUnit.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/controls/jTextbox.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsOptionsDatabase.h"
#include "shell/preferences/clsOptionsTemplates.h"
#include "shell/preferences/clsOptionsWizard.h"
#include "shell/preferences/clsOptionsDialogs.h"
#include "shell/startup/modApp.h"
#include "widgets/controls/jDBOptions.h"
#include "texts/modCatalogue.h"
#include "texts/modL10.h"
#include "texts/modMSGDBKeys.h"
#include "shell/startup/modFilePathsProgram.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/tests/modalDriver.h"
#include "shell/startup/frmVerifyPassword.h"
#include "shell/tests/shellTestSupport.h"
#include "templates/chooser/frmFindTemplate.h"
#include "templates/chooser/jTemplatePreview.h"
#include "templates/chooser/jSelectTemplate.h"
#include "templates/welcome/frmWelcome.h"
#include "templates/welcome/modWelcomeLauncher.h"
#include "widgets/controls/jColorLabel.h"
#include "templates/properties/frmDocumentProperties.h"
#include "document/clsCollLayers.h"
#include "document/clsDocumentSettings.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"

#include <QApplication>
#include <QDir>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QPointer>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <functional>
#include <source_location>
#include <utility>

namespace {

// Runs the action once a modal window of that class is shown and active; a
// window the action left open in a failed test is closed, so that the
// failure ends the test instead of holding it in the window's loop.
template <class Window>
void whenShown(std::function<void(Window*)> action, std::source_location where = std::source_location::current())
{
    whenDialogShows<Window>(std::move(action), where);
}

std::shared_ptr<clsOptionsDialogs> dialogOptions()
{
    auto local = modApp::getPrdLocal();
    return local ? local->getOptionsShowDialogs() : nullptr;
}

class NewDocumentWizard : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        modMainTessarySuite::registerProgram();
        designReadyCompany::readyBeforeMainWindow();
        ASSERT_TRUE(modMainCommon::Main());
        main = frmMain::instance();
        ASSERT_TRUE(main);
        ASSERT_FALSE(main->isBannerShown());
        ASSERT_TRUE(dialogOptions());
        dialogOptions()->setShowTipsDialog(false);
    }
    void TearDown() override
    {
        // The wizard's designs count as changed: they would ask to be saved
        // at shutdown, and Yes opens a Save As dialog nobody answers.
        programRun::takeOpenDesignsAsSaved();
        programRun::end();
        FreshAppData::TearDown();
    }

    static void press(QWidget* window, const char* button)
    {
        auto* b = window->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_TRUE(b) << button;
        ASSERT_TRUE(b->isEnabled()) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    static void typeNumber(jSpinText* spin, const QString& text)
    {
        spin->txtSpin->selectAll();
        QTest::keyClicks(spin->txtSpin, text);
    }

    // Clicks a check box or option button on its box, as a user does.
    static void tick(QWidget* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    // Walks the wizard to the page of a database already set up.
    static bool reachDatabaseSettings(frmWelcome* wizard)
    {
        tick(wizard->optDSNo);
        while (wizard->currentPage() != frmWelcome::ExistingDatabase)
            press(wizard, "cmdNext");
        press(wizard, "cmdNext");
        return wizard->currentPage() == frmWelcome::DatabaseSettings;
    }

    static std::shared_ptr<clsTemplateInfo> stockOf(const clsDocument& document)
    {
        return document.getPageSettings()->getTemplateInfo();
    }

    static DesignPtr designOf(const clsDocument& document)
    {
        auto designs = clsCollDesigns::ofDocument(document);
        return designs ? designs->getCurrentDesign() : nullptr;
    }

    // The objects of one type on the front of the document's design.
    static std::vector<ObjectPtr> frontObjects(const clsDocument& document, int32_t type)
    {
        std::vector<ObjectPtr> out;
        const auto objects = designOf(document)->getFrontLayers()->getCurrentLayer()->getObjects();
        for (int32_t i = 1; i <= objects->getNumberOfObjects(); ++i)
            if (objects->getObjectItem(i)->getObjectType() == type)
                out.push_back(objects->getObjectItem(i));
        return out;
    }

    static std::shared_ptr<clsZDOSession> sessionOf(const clsDocument& document)
    {
        return document.getZDOSession();
    }

    // Name and declared type of each column of an SQLite table.
    static QStringList columnsOf(const QString& file, const QString& table)
    {
        QStringList out;
        {
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wizardColumns"));
            db.setDatabaseName(file);
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)));
            while (q.next())
                out << q.value(1).toString() + u' ' + q.value(2).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("wizardColumns"));
        return out;
    }

    static void saveAs(frmCommonDialog* files, const QString& path)
    {
        files->setDirectory(QFileInfo(path).absolutePath());
        QApplication::processEvents();
        files->fileNameBox()->setText(QFileInfo(path).fileName());
        QApplication::processEvents();
        QMetaObject::invokeMethod(files, "accept");
    }

    static QByteArray savedBytes(clsDocument& document, const QString& path)
    {
        EXPECT_TRUE(modDesignerFiles::saveDesign(document, path));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // File New finished at once: a card with the default settings.
    frmOUDoc* newDefaultDocument()
    {
        dialogOptions()->setShowWelcomeDialog(false);
        main->show();
        whenShown<frmWelcome>([](frmWelcome* wizard) { press(wizard, "cmdFinish"); });
        main->action(QStringLiteral("FileNew"))->trigger();
        return main->activeDocumentWindow();
    }

    // File New, answered by the wizard a test scripts: the new document's
    // session; nullptr when no document was made.
    std::shared_ptr<clsZDOSession> newDocumentSession()
    {
        main->action(QStringLiteral("FileNew"))->trigger();
        frmOUDoc* w = main->activeDocumentWindow();
        return w ? sessionOf(*w->getDocumentData()) : nullptr;
    }

    frmMain* main = nullptr;
};

TEST_F(NewDocumentWizard, FileNewBuildsATwoSidedCardOnANewDatabaseWithTypedColumns)
{
    dialogOptions()->setShowWelcomeDialog(false);
    main->show();
    const QString database = appData() + QStringLiteral("/Badges.mdb");
    const QString refused = appData() + QStringLiteral("/cards.txt");
    QVector<int> pages;
    whenShown<frmWelcome>([&pages, database, refused](frmWelcome* wizard) {
        pages << wizard->currentPage();
        EXPECT_FALSE(wizard->cmdBack->isEnabled()) << "File New starts on the first wizard page";
        press(wizard, "cmdNext");
        pages << wizard->currentPage();
        EXPECT_TRUE(wizard->optPlasticCard->isChecked());
        press(wizard, "cmdNext");
        pages << wizard->currentPage();
        EXPECT_EQ(wizard->jSelectTemplate1->getSelectedCategory(), QStringLiteral("PVC Cards"));
        // Find Template: Enter searches for the words typed; the match is
        // previewed and counted.
        whenShown<frmFindTemplate>([](frmFindTemplate* find) {
            QTest::keyClicks(find->txtProductName, QStringLiteral("slot"));
            QTest::keyClick(find->txtProductName, Qt::Key_Return);
            EXPECT_EQ(find->lsvProductMap->topLevelItemCount(), 1);
            EXPECT_EQ(find->lblFinalResult->text(), QStringLiteral("1  Matches found"));
            EXPECT_FALSE(find->jTemplatePreview1->pixmap().isNull());
            press(find, "cmdOK");
        });
        press(wizard->jSelectTemplate1, "cmdFind");
        EXPECT_EQ(wizard->jSelectTemplate1->getSelectedProduct(), QStringLiteral("CR80 - Slot Punch"));
        press(wizard, "cmdNext");
        pages << wizard->currentPage();
        tick(wizard->optDSYes);
        // Back and Next keep the choices.
        press(wizard, "cmdBack");
        press(wizard, "cmdNext");
        EXPECT_TRUE(wizard->optDSYes->isChecked());
        press(wizard, "cmdNext");
        pages << wizard->currentPage();
        tick(wizard->optDBYes);
        press(wizard, "cmdNext");
        pages << wizard->currentPage();
        tick(wizard->optExistNo);
        press(wizard, "cmdNext");
        pages << wizard->currentPage();
        tick(wizard->optSampleNo);
        press(wizard, "cmdNext");
        pages << wizard->currentPage();
        // No database made yet: Next says so and stays.
        modMessageBox::recorder().clear();
        press(wizard, "cmdNext");
        EXPECT_EQ(wizard->currentPage(), frmWelcome::NewDatabase);
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_EQ(modMessageBox::recorder().shown()[0].title, QStringLiteral("Database Settings"));
        // A name the page would refuse is refused before a file is made,
        // so the next name is taken as if it were the first.
        modMessageBox::recorder().clear();
        whenDialogShows<frmCommonDialog>([refused](frmCommonDialog* files) { saveAs(files, refused); });
        press(wizard, "cmdNewDatabase");
        EXPECT_TRUE(wizard->txtAccessFile->text().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(refused));
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_EQ(modMessageBox::recorder().shown()[0].text,
                  modCatalogue::text(modMSGDB::key::newDatabaseNameRefused, {QStringLiteral("cards.txt")}));
        whenDialogShows<frmCommonDialog>([database](frmCommonDialog* files) { saveAs(files, database); });
        press(wizard, "cmdNewDatabase");
        EXPECT_EQ(wizard->txtAccessFile->text(), database);
        press(wizard, "cmdNext");
        pages << wizard->currentPage();
        // The empty name between two commas makes nothing; the trailing
        // comma is dropped.
        QTest::keyClicks(wizard->txtAddFields, QStringLiteral("ID, FirstName,, LastName,"));
        press(wizard, "cmdNext");
        pages << wizard->currentPage();
        // Back and Next again: the columns made are neither made twice nor
        // dropped from the design.
        press(wizard, "cmdBack");
        press(wizard, "cmdNext");
        QTest::keyClicks(wizard->txtAddImageFields, QStringLiteral("Photo"));
        press(wizard, "cmdNext");
        pages << wizard->currentPage();
        EXPECT_EQ(wizard->getPendingTextColumns(),
                  (QStringList{QStringLiteral("ID"), QStringLiteral("FirstName"), QString(), QStringLiteral("LastName")}));
        EXPECT_EQ(wizard->getPendingImageColumns(), QStringList{QStringLiteral("Photo")});
        tick(wizard->chkBackgroundColor);
        wizard->jBackgroundColor->setBackColor(0x00FFFF);
        press(wizard, "cmdNext");
        pages << wizard->currentPage();
        tick(wizard->chkUsePassword);
        QTest::keyClicks(wizard->txtPassword1, QStringLiteral("Card"));
        // The password must be typed twice before the wizard goes on.
        modMessageBox::recorder().clear();
        press(wizard, "cmdNext");
        EXPECT_EQ(wizard->currentPage(), frmWelcome::Password);
        EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
        QTest::keyClicks(wizard->txtPassword2, QStringLiteral("Card"));
        press(wizard, "cmdNext");
        pages << wizard->currentPage();
        press(wizard, "cmdFinish");
    });
    main->action(QStringLiteral("FileNew"))->trigger();
    EXPECT_EQ(pages, (QVector<int>{frmWelcome::GettingStarted, frmWelcome::StockType, frmWelcome::DocumentFormat,
                                   frmWelcome::Sides, frmWelcome::DatabaseOption, frmWelcome::ExistingDatabase,
                                   frmWelcome::SampleDatabase, frmWelcome::NewDatabase, frmWelcome::AddTextColumns,
                                   frmWelcome::AddImageColumns, frmWelcome::Background, frmWelcome::Password,
                                   frmWelcome::Finished}));
    EXPECT_EQ(columnsOf(database, QStringLiteral("Table1")),
              (QStringList{QStringLiteral("ID VARCHAR(255)"), QStringLiteral("FirstName VARCHAR(255)"),
                           QStringLiteral("LastName VARCHAR(255)"), QStringLiteral("Photo BLOB")}));

    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    const auto document = w->getDocumentData();
    const auto stock = stockOf(*document);
    EXPECT_EQ(stock->getProductName(), QStringLiteral("CR80 - Slot Punch"));
    EXPECT_DOUBLE_EQ(stock->getPageWidth(), 3375);
    EXPECT_DOUBLE_EQ(stock->getPageHeight(), 2125);
    EXPECT_EQ(stock->getClipObjects()->getNumberOfObjects(), 2);
    EXPECT_DOUBLE_EQ(document->getPageSettings()->getDocumentWidth(), 3375);
    ASSERT_TRUE(designOf(*document));
    EXPECT_TRUE(designOf(*document)->getDoubleSided());
    EXPECT_TRUE(designOf(*document)->getFrontLayers()->getApplyBackgroundColor());
    EXPECT_EQ(designOf(*document)->getFrontLayers()->getBackgroundColor(), 0x00FFFF);
    EXPECT_TRUE(document->getDocumentSettings()->verifyPassword(QStringLiteral("Card")));

    // The design reads the new table: one text field naming the text
    // columns, one per line, at the left edge; the photo at the right edge.
    const auto session = sessionOf(*document);
    EXPECT_EQ(session->getAddress()->getFilePath(), database);
    EXPECT_EQ(session->getCommand()->getLinkedTable(), QStringLiteral("Table1"));
    const auto texts = frontObjects(*document, infDesignObject::otTextField);
    const auto images = frontObjects(*document, infDesignObject::otDBImage);
    ASSERT_EQ(texts.size(), 1u);
    ASSERT_EQ(images.size(), 1u);
    auto& text = dynamic_cast<clsTextField&>(*texts[0]->getObjectData());
    EXPECT_EQ(text.getCompositeField().getCompositeText(), QStringLiteral("<<ID>>\r\n<<FirstName>>\r\n<<LastName>>"));
    EXPECT_EQ(text.getCompositeField().getVFList()->getVariableFieldDescList()->getNumberOfItemDescs(), 3);
    EXPECT_EQ(text.getTextProperties().getLeft(), 0);
    // As any new text box, it reduces its font where a record's text is
    // wider than the box, so a long name is not cut short on the card.
    EXPECT_TRUE(text.getTextProperties().getTextBoxProperties().getFitToBox());
    auto& photo = dynamic_cast<clsDBImage&>(*images[0]->getObjectData());
    EXPECT_EQ(photo.getDBText(), QStringLiteral("<<Photo>>"));
    EXPECT_EQ(photo.getImageProperties().getLeft() + photo.getImageProperties().getWidth(), 3375);

    // Saved and opened again, the document is unchanged.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("slot.kvq"));
    const QByteArray saved = savedBytes(*document, path);
    clsDocument reopened;
    // The document asks for its password when it is opened.
    whenShown<frmVerifyPassword>([](frmVerifyPassword* ask) {
        QTest::keyClicks(ask->txtPassword, QStringLiteral("Card"));
        press(ask, "cmdOK");
    });
    ASSERT_TRUE(modDesignerFiles::openDesign(reopened, path));
    EXPECT_EQ(stockOf(reopened)->writeObject(), stock->writeObject());
    EXPECT_TRUE(designOf(reopened)->getDoubleSided());
    EXPECT_EQ(designOf(reopened)->getFrontLayers()->getBackgroundColor(), 0x00FFFF);
    EXPECT_EQ(savedBytes(reopened, dir.filePath(QStringLiteral("again.kvq"))), saved);
}

// An SQLite file made by the statements given, in their order.
bool makeSQLiteFile(const QString& path, const QStringList& statements)
{
    bool made = true;
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wizardFixture"));
        db.setDatabaseName(path);
        made = db.open();
        QSqlQuery q(db);
        for (const QString& statement : statements)
            made = made && q.exec(statement);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("wizardFixture"));
    return made;
}

// A database already set up: the data-source page reaches the SQLite file
// and its table, the column pages list its text and binary columns, and
// the design gets the columns chosen last (Back, a new choice and Next).
TEST_F(NewDocumentWizard, AConfiguredDatabaseOffersItsColumnsForTheDesign)
{
    const QString database = appData() + QStringLiteral("/People.sqlite");
    ASSERT_TRUE(makeSQLiteFile(database, {QStringLiteral("CREATE TABLE People (Id INTEGER PRIMARY KEY, First TEXT, Last TEXT)")}));
    dialogOptions()->setShowWelcomeDialog(false);
    main->show();
    whenShown<frmWelcome>([database](frmWelcome* wizard) {
        tick(wizard->optDSNo);
        while (wizard->currentPage() != frmWelcome::ExistingDatabase)
            press(wizard, "cmdNext");
        EXPECT_TRUE(wizard->optExistYes->isChecked());
        press(wizard, "cmdNext");
        ASSERT_EQ(wizard->currentPage(), frmWelcome::DatabaseSettings);
        jWizardDataSource* source = wizard->dOZSession1;
        QTest::keyClicks(source->txtFilePath, database);
        // A table the file does not hold keeps the page.
        source->cboTable->setCurrentText(QStringLiteral("Nobody"));
        modMessageBox::recorder().clear();
        press(wizard, "cmdNext");
        EXPECT_EQ(wizard->currentPage(), frmWelcome::DatabaseSettings);
        EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
        press(source, "cmdConnect");
        EXPECT_EQ(source->cboTable->findText(QStringLiteral("People")), 0);
        source->cboTable->setCurrentText(QStringLiteral("People"));
        press(wizard, "cmdNext");
        // The database's options come next, then its columns.
        EXPECT_EQ(wizard->currentPage(), frmWelcome::DatabaseOptions);
        press(wizard, "cmdNext");
        ASSERT_EQ(wizard->currentPage(), frmWelcome::SelectTextColumns);
        EXPECT_EQ(wizard->lstTextFields->count(), 3);
        EXPECT_EQ(wizard->lstTextFields->item(2)->text(), QStringLiteral("Last"));
        EXPECT_TRUE(wizard->lstTextFields->item(0)->isSelected());
        press(wizard, "cmdNext");
        // No binary columns: the page says so and lets the user go on.
        EXPECT_FALSE(wizard->lstImageFields->isVisible());
        EXPECT_TRUE(wizard->lblImageFieldsErrorMessage->text().startsWith(
            QStringLiteral("There are no Image fields present in the table.")));
        press(wizard, "cmdBack");
        wizard->lstTextFields->item(0)->setSelected(false);
        wizard->lstTextFields->item(1)->setSelected(true);
        wizard->lstTextFields->item(2)->setSelected(true);
        press(wizard, "cmdNext");
        press(wizard, "cmdNext");
        EXPECT_EQ(wizard->currentPage(), frmWelcome::Background);
        press(wizard, "cmdFinish");
    });
    main->action(QStringLiteral("FileNew"))->trigger();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    const auto document = w->getDocumentData();
    EXPECT_FALSE(designOf(*document)->getDoubleSided());
    const auto session = sessionOf(*document);
    EXPECT_EQ(session->getAddress()->getFilePath(), database);
    EXPECT_EQ(session->getCommand()->getLinkedTable(), QStringLiteral("People"));
    const auto texts = frontObjects(*document, infDesignObject::otTextField);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_TRUE(frontObjects(*document, infDesignObject::otDBImage).empty());
    auto& text = dynamic_cast<clsTextField&>(*texts[0]->getObjectData());
    EXPECT_EQ(text.getCompositeField().getCompositeText(), QStringLiteral("<<First>>\r\n<<Last>>"));
}

// The sample choice binds the design to the user's copy of the shipped
// sample database: a record added through the design goes into the copy,
// and the file under the resources stays byte for byte as shipped.
TEST_F(NewDocumentWizard, TheSampleDatabaseIsTheUsersCopyAndTheShippedFileStaysAsItWas)
{
    const QString shipped = modFilePathsCommon::getShippedSampleDatabasePath();
    const auto digest = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                           : QByteArray();
    };
    const QByteArray before = digest(shipped);
    ASSERT_FALSE(before.isEmpty()) << "the sample database is shipped";
    const QDateTime touched = QFileInfo(shipped).lastModified();
    // A user who deleted the copy gets a fresh one at the next use.
    QFile::remove(modFilePathsCommon::getSampleDatabasePath());

    dialogOptions()->setShowWelcomeDialog(false);
    main->show();
    whenShown<frmWelcome>([](frmWelcome* wizard) {
        for (int step = 0; step < 20 && wizard->currentPage() != frmWelcome::SampleTable; ++step) {
            if (wizard->currentPage() == frmWelcome::DatabaseOption)
                tick(wizard->optDBYes);
            else if (wizard->currentPage() == frmWelcome::ExistingDatabase)
                tick(wizard->optExistNo);
            else if (wizard->currentPage() == frmWelcome::SampleDatabase)
                tick(wizard->optSampleYes);
            press(wizard, "cmdNext");
        }
        ASSERT_EQ(wizard->currentPage(), frmWelcome::SampleTable);
        const auto tables = wizard->lstSampleTables->findItems(QStringLiteral("Employees"), Qt::MatchExactly);
        ASSERT_EQ(tables.size(), 1);
        wizard->lstSampleTables->setCurrentItem(tables.first());
        for (int step = 0; step < 20 && wizard->currentPage() != frmWelcome::Finished; ++step)
            press(wizard, "cmdNext");
        press(wizard, "cmdFinish");
    });
    const auto session = newDocumentSession();
    ASSERT_TRUE(session);
    const QString copy = session->getAddress()->getFilePath();
    EXPECT_EQ(copy, modFilePathsCommon::getSampleDatabasePath());
    EXPECT_TRUE(copy.startsWith(appData() + u'/')) << copy.toStdString();
    EXPECT_EQ(digest(copy), before) << "the copy starts as the shipped file";
    EXPECT_TRUE(QFileInfo(copy).isWritable());
    // The table the design was built on is the user's next default.
    const auto user = modApp::getPrdUser();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->getOptionsDatabase()->getLinkedTable(), QStringLiteral("Employees"));
    const auto stored = std::dynamic_pointer_cast<clsZDOAddress>(user->getOptionsDatabase()->getZDOAddress());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->getFilePath(), copy);

    ASSERT_TRUE(session->synchronize(true));
    auto* records = dynamic_cast<clsZDORecordset*>(session->getRecordset());
    ASSERT_TRUE(records);
    clsTokenValuePairList add;
    add.addTokenValuePair(QStringLiteral("FirstName"), QStringLiteral("Nia"));
    add.addTokenValuePair(QStringLiteral("LastName"), QStringLiteral("Brightwater"));
    ASSERT_TRUE(records->addRecord(&add)) << records->peekErrorMessage().toStdString();

    int added = -1;
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("sampleCopy"));
        db.setDatabaseName(copy);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM Employees WHERE LastName = 'Brightwater'")) && q.next());
        added = q.value(0).toInt();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("sampleCopy"));
    EXPECT_EQ(added, 1);
    EXPECT_EQ(digest(shipped), before);
    EXPECT_EQ(QFileInfo(shipped).lastModified(), touched);
}

TEST_F(NewDocumentWizard, CancelBuildsNothing)
{
    dialogOptions()->setShowWelcomeDialog(false);
    main->show();
    whenShown<frmWelcome>([](frmWelcome* wizard) { press(wizard, "cmdCancel"); });
    main->action(QStringLiteral("FileNew"))->trigger();
    EXPECT_EQ(main->openDocumentWindowCount(), 0);
}

// The wizard's pages up to Create New Database, as a user answers them.
void toNewDatabasePage(frmWelcome* wizard, void (*press)(QWidget*, const char*), void (*tick)(QWidget*))
{
    QRadioButton* const none = nullptr;
    for (QRadioButton* answer :
         {none, none, none, wizard->optDSYes, wizard->optDBYes, wizard->optExistNo, wizard->optSampleNo}) {
        if (answer)
            tick(answer);
        press(wizard, "cmdNext");
    }
}

// The wizard's pages up to Database Settings of a database already set up.
void toDatabaseSettingsPage(frmWelcome* wizard, void (*press)(QWidget*, const char*), void (*tick)(QWidget*))
{
    QRadioButton* const none = nullptr;
    for (QRadioButton* answer : {none, none, none, wizard->optDSNo, wizard->optDBYes, wizard->optExistYes}) {
        if (answer)
            tick(answer);
        press(wizard, "cmdNext");
    }
}

// A new database is an SQLite file: it takes the names such a file goes
// by and a name without an extension (the dialog adds ".mdb"); any other
// name is refused before a file is made, saying which names are taken.
// Cancelling the wizard then says nothing and takes the file away again.
TEST_F(NewDocumentWizard, ANewDatabaseTakesAnSQLiteNameAndCancelTakesTheFileAway)
{
    dialogOptions()->setShowWelcomeDialog(false);
    main->show();
    const struct {
        const char* typed;
        const char* made; // empty: refused
    } cases[] = {
        {"cards.db", "cards.db"},       {"cards.sqlite", "cards.sqlite"}, {"Cards.SQLITE3", "Cards.SQLITE3"},
        {"cards", "cards.mdb"},         {"cards.mdb", "cards.mdb"},       {"cards.txt", ""},
        {"cards.xls", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = appData() + u'/' + QString::fromLatin1(c.typed);
        const QString made = QString::fromLatin1(c.made).isEmpty() ? QString() : appData() + u'/' + QString::fromLatin1(c.made);
        bool reached = false;
        whenShown<frmWelcome>([&](frmWelcome* wizard) {
            toNewDatabasePage(wizard, &press, &tick);
            ASSERT_EQ(wizard->currentPage(), frmWelcome::NewDatabase);
            reached = true;
            modMessageBox::recorder().clear();
            whenDialogShows<frmCommonDialog>([typed](frmCommonDialog* files) { saveAs(files, typed); });
            press(wizard, "cmdNewDatabase");
            if (made.isEmpty()) {
                EXPECT_TRUE(wizard->txtAccessFile->text().isEmpty());
                EXPECT_FALSE(QFileInfo::exists(typed));
                ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
                EXPECT_EQ(modMessageBox::recorder().shown()[0].text,
                          modCatalogue::text(modMSGDB::key::newDatabaseNameRefused, {QFileInfo(typed).fileName()}));
                EXPECT_EQ(modMessageBox::recorder().shown()[0].title, QStringLiteral("Database Settings"));
            } else {
                EXPECT_EQ(wizard->txtAccessFile->text(), made);
                EXPECT_TRUE(QFileInfo(made).isFile());
                EXPECT_TRUE(modMessageBox::recorder().shown().empty())
                    << modMessageBox::recorder().shown()[0].text.toStdString();
            }
            modMessageBox::recorder().clear();
            press(wizard, "cmdCancel");
        });
        main->action(QStringLiteral("FileNew"))->trigger();
        // What the window does once the wizard has gone (painting, the
        // next turns of the event loop) says nothing either.
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
        EXPECT_TRUE(reached);
        EXPECT_TRUE(modMessageBox::recorder().shown().empty()) << modMessageBox::recorder().shown()[0].text.toStdString();
        EXPECT_EQ(main->openDocumentWindowCount(), 0);
        if (!made.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(made)) << "the cancelled wizard's database is taken away";
        }
    }
}

// New... pressed again in the same wizard (another name wanted) makes the
// second database as it made the first, its table too, and Cancel takes
// both away.
TEST_F(NewDocumentWizard, ASecondNewDatabaseInTheSameWizardIsMadeAsTheFirst)
{
    dialogOptions()->setShowWelcomeDialog(false);
    main->show();
    const QString first = appData() + QStringLiteral("/first.db");
    const QString second = appData() + QStringLiteral("/second.db");
    bool reached = false;
    whenShown<frmWelcome>([&](frmWelcome* wizard) {
        toNewDatabasePage(wizard, &press, &tick);
        ASSERT_EQ(wizard->currentPage(), frmWelcome::NewDatabase);
        reached = true;
        for (const QString& path : {first, second}) {
            SCOPED_TRACE(path.toStdString());
            modMessageBox::recorder().clear();
            whenDialogShows<frmCommonDialog>([path](frmCommonDialog* files) { saveAs(files, path); });
            press(wizard, "cmdNewDatabase");
            EXPECT_TRUE(modMessageBox::recorder().shown().empty())
                << modMessageBox::recorder().shown()[0].text.toStdString();
            EXPECT_EQ(wizard->txtAccessFile->text(), path);
            EXPECT_TRUE(QFileInfo(path).isFile());
        }
        modMessageBox::recorder().clear();
        press(wizard, "cmdCancel");
    });
    main->action(QStringLiteral("FileNew"))->trigger();
    EXPECT_TRUE(reached);
    EXPECT_TRUE(modMessageBox::recorder().shown().empty()) << modMessageBox::recorder().shown()[0].text.toStdString();
    EXPECT_FALSE(QFileInfo::exists(first));
    EXPECT_FALSE(QFileInfo::exists(second));
}

// The welcome screen opens at the first activation while "Show at startup"
// is on; unchecking it there keeps it from opening again.
TEST_F(NewDocumentWizard, TheWelcomeScreenOpensAtStartUpUntilTheUserTurnsItOff)
{
    dialogOptions()->setShowWelcomeDialog(true);
    bool shownChecked = false;
    whenShown<frmWelcome>([&shownChecked](frmWelcome* welcome) {
        EXPECT_EQ(welcome->currentPage(), frmWelcome::StartPage);
        EXPECT_TRUE(welcome->chkShowAtStartup->isVisible());
        shownChecked = welcome->chkShowAtStartup->isChecked();
        tick(welcome->chkShowAtStartup);
        EXPECT_TRUE(welcome->optCreate->isChecked());
        // Finish on the start page builds the document with the defaults.
        press(welcome, "cmdFinish");
    });
    main->show();
    main->activateWindow();
    // The first activation runs what the start offers before it returns.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !main->isFirstActivationPending(); }, kWaitForDefaultMs));
    EXPECT_TRUE(shownChecked);
    EXPECT_FALSE(dialogOptions()->getShowWelcomeDialog());
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(stockOf(*w->getDocumentData())->getProductName(), QStringLiteral("CR80 - Credit Card Size"));
    // The database pages were not visited: the document reads the user's
    // default database, not a source without a name.
    const clsZDOAddress* address = sessionOf(*w->getDocumentData())->getAddress();
    EXPECT_FALSE(address->isFileBased() && address->getConnectionSettings().trimmed().isEmpty());
    EXPECT_TRUE(main->isEnabled());
}

// Choosing to open a document on the welcome screen, after a look at the
// wizard's database question, keeps the database choice stored with the
// last document built.
TEST_F(NewDocumentWizard, OpeningADocumentKeepsTheStoredDatabaseChoice)
{
    const auto user = modApp::getPrdUser();
    ASSERT_TRUE(user);
    const auto wizardOptions = user->getOptionsWizard();
    ASSERT_TRUE(wizardOptions->getUseDatabase());
    const QStringList recent{appData() + QStringLiteral("/Gone.kvq")};
    user->setRecentFiles(&recent);
    dialogOptions()->setShowWelcomeDialog(true);
    whenShown<frmWelcome>([this](frmWelcome* welcome) {
        press(welcome, "cmdNext");
        while (welcome->currentPage() != frmWelcome::DatabaseOption)
            press(welcome, "cmdNext");
        tick(welcome->optDBNo);
        while (welcome->currentPage() != frmWelcome::StartPage)
            press(welcome, "cmdBack");
        tick(welcome->optOpenRecentDocument);
        // The file is gone: the welcome screen comes back, and is left.
        modMessageBox::recorder().queueReply(mb::OK);
        whenShown<frmWelcome>([](frmWelcome* again) { press(again, "cmdCancel"); });
        press(welcome, "cmdFinish");
    });
    main->show();
    main->activateWindow();
    // The first activation runs what the start offers before it returns.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !main->isFirstActivationPending(); }, kWaitForDefaultMs));
    EXPECT_TRUE(wizardOptions->getUseDatabase());
}

// Escape leaves the welcome screen, also when it came back after the open
// dialog ("Open Document...") was cancelled: it never opens that dialog
// again.
TEST_F(NewDocumentWizard, EscapeLeavesTheWelcomeScreenEvenAfterACancelledOpen)
{
    dialogOptions()->setShowWelcomeDialog(true);
    int welcomes = 0;
    int openDialogs = 0;
    QString title;
    QStringList filters;
    // One watcher answers every window as it comes, and goes with the test.
    QTimer watcher;
    watcher.setInterval(5);
    QPointer<QWidget> answered;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == answered)
            return;
        answered = modal;
        if (auto* files = qobject_cast<frmCommonDialog*>(modal)) {
            ++openDialogs;
            title = files->windowTitle();
            filters = files->nameFilters();
            files->reject();
        } else if (auto* welcome = qobject_cast<frmWelcome*>(modal)) {
            ++welcomes;
            if (welcomes == 1) {
                tick(welcome->optOpen);
                press(welcome, "cmdFinish");
            } else if (welcomes == 2) {
                QTest::keyClick(welcome, Qt::Key_Escape);
            } else {
                press(welcome, "cmdCancel");
            }
        }
    });
    watcher.start();
    main->show();
    main->activateWindow();
    WAIT_FOR_EQ(welcomes, 2);
    WAIT_FOR_TRUE(QApplication::activeModalWidget() == nullptr);
    watcher.stop();
    EXPECT_EQ(welcomes, 2);
    EXPECT_EQ(openDialogs, 1);
    // The open dialog of designs and templates, under its own title.
    EXPECT_EQ(title, QStringLiteral("Open Document..."));
    EXPECT_EQ(filters, QStringList{QStringLiteral("Tarvel Design Files (*.kvq *.kvr)")});
}

// The wizard's keys act in the order they are pressed, in every language:
// Next twice straight after one another goes two pages on (the second was
// lost while the first showed its pressed look), Back straight after comes
// one back, and Escape straight after Next leaves the wizard with nothing
// made.
TEST_F(NewDocumentWizard, KeysPressedStraightAfterOneAnotherActInTheirOrderInEveryLanguage)
{
    dialogOptions()->setShowWelcomeDialog(false);
    main->show();
    ASSERT_NO_FATAL_FAILURE(KeyboardDriving::activate(main));
    const auto windowsBefore = main->documentWindows().size();
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const auto guard = KeyboardDriving::inLanguage(language);
        bool walked = false;
        KeyboardDriving::byKeys<frmWelcome>(walked, [](frmWelcome* d) {
            using K = KeyboardDriving;
            ASSERT_NO_FATAL_FAILURE(K::accessKey(d->optUsingWizard->text()));
            ASSERT_TRUE(d->optUsingWizard->isChecked());
            // The pages one Next at a time.
            const int start = d->currentPage();
            ASSERT_NO_FATAL_FAILURE(K::accessKey(d->cmdNext->text()));
            WAIT_FOR_TRUE(d->currentPage() != start);
            const int second = d->currentPage();
            ASSERT_NO_FATAL_FAILURE(K::accessKey(d->cmdNext->text()));
            WAIT_FOR_TRUE(d->currentPage() != second);
            const int third = d->currentPage();
            ASSERT_NO_FATAL_FAILURE(K::accessKey(d->cmdBack->text()));
            ASSERT_NO_FATAL_FAILURE(K::accessKey(d->cmdBack->text()));
            WAIT_FOR_TRUE(!d->cmdBack->isDown());
            ASSERT_EQ(d->currentPage(), start) << "two Backs straight after one another";
            // The same pages with the keys pressed without a pause.
            ASSERT_NO_FATAL_FAILURE(K::accessKey(d->cmdNext->text()));
            ASSERT_NO_FATAL_FAILURE(K::accessKey(d->cmdNext->text()));
            WAIT_FOR_TRUE(!d->cmdNext->isDown());
            EXPECT_EQ(d->currentPage(), third) << "two Nexts straight after one another";
            ASSERT_NO_FATAL_FAILURE(K::accessKey(d->cmdBack->text()));
            WAIT_FOR_TRUE(!d->cmdBack->isDown());
            EXPECT_EQ(d->currentPage(), second);
            // Next held down goes one page on: the key's repeats press
            // nothing.
            const QKeySequence next = QKeySequence::mnemonic(d->cmdNext->text());
            ASSERT_FALSE(next.isEmpty());
            for (const bool repeat : {false, true, true, true})
                qt_sendShortcutOverrideEvent(QApplication::focusWidget(), 0, next[0].key(), Qt::AltModifier, QString(),
                                             repeat);
            EXPECT_EQ(d->currentPage(), third) << "Next held down";
            ASSERT_NO_FATAL_FAILURE(K::accessKey(d->cmdBack->text()));
            ASSERT_NO_FATAL_FAILURE(K::accessKey(d->cmdNext->text()));
            K::key(Qt::Key_Escape);
        });
        main->action(QStringLiteral("FileNew"))->trigger();
        WAIT_FOR_TRUE(walked);
        WAIT_FOR_TRUE(!QApplication::activeModalWidget());
        EXPECT_EQ(main->documentWindows().size(), windowsBefore) << "Escape after Next made a design";
    }
}

// Walks the guided pages by access keys, answering each question as
// wanted, until the page is reached.
void walkByKeysTo(frmWelcome* d, int wanted, bool existing)
{
    using K = KeyboardDriving;
    ASSERT_NO_FATAL_FAILURE(K::accessKey(d->optUsingWizard->text()));
    for (int step = 0; step < 12 && d->currentPage() != wanted; ++step) {
        QRadioButton* choice = nullptr;
        switch (d->currentPage()) {
        case frmWelcome::DatabaseOption: choice = d->optDBYes; break;
        case frmWelcome::ExistingDatabase: choice = existing ? d->optExistYes : d->optExistNo; break;
        case frmWelcome::SampleDatabase: choice = d->optSampleNo; break;
        default: break;
        }
        if (choice) {
            ASSERT_NO_FATAL_FAILURE(K::accessKey(choice->text()));
        }
        const int page = d->currentPage();
        ASSERT_NO_FATAL_FAILURE(K::accessKey(d->cmdNext->text()));
        WAIT_FOR_TRUE(d->currentPage() != page);
    }
    ASSERT_EQ(d->currentPage(), wanted);
}

// A new database made by keys alone, the pages left by Next's access key
// and, once the file is named, by Next reached with Tab and pressed with
// Space: each page of columns (text, then pictures) opens on its box,
// which takes the names typed there, in every language.
TEST_F(NewDocumentWizard, ColumnNamesTypedAfterANewDatabaseMadeByKeysGoIntoTheColumnsBox)
{
    dialogOptions()->setShowWelcomeDialog(false);
    main->show();
    ASSERT_NO_FATAL_FAILURE(KeyboardDriving::activate(main));
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const auto guard = KeyboardDriving::inLanguage(language);
        const QString database = appData() + QStringLiteral("/people%1.mdb").arg(language);
        bool walked = false;
        QStringList typed;
        KeyboardDriving::byKeys<frmWelcome>(walked, [&](frmWelcome* d) {
            using K = KeyboardDriving;
            ASSERT_NO_FATAL_FAILURE(walkByKeysTo(d, frmWelcome::NewDatabase, false));
            bool named = false;
            K::byKeys<frmCommonDialog>(named, [&](frmCommonDialog* files) {
                QWidget* name = QApplication::focusWidget();
                ASSERT_TRUE(name && files->isAncestorOf(name)) << K::focusName();
                QTest::keyClicks(name, database);
                K::key(Qt::Key_Return);
            });
            ASSERT_NO_FATAL_FAILURE(K::accessKey(d->cmdNewDatabase->text()));
            WAIT_FOR_TRUE(named);
            K::activate(d);
            ASSERT_EQ(d->txtAccessFile->text(), database);
            EXPECT_EQ(QApplication::focusWidget(), d->cmdNewDatabase) << K::focusName();
            // Next reached by Tab and pressed with Space.
            ASSERT_NO_FATAL_FAILURE(K::tabTo(d->cmdNext));
            K::key(Qt::Key_Space);
            WAIT_FOR_TRUE(d->currentPage() == frmWelcome::AddTextColumns);
            EXPECT_EQ(QApplication::focusWidget(), d->txtAddFields) << K::focusName();
            QTest::keyClicks(K::keysGoTo(), QStringLiteral("Name, City"));
            ASSERT_NO_FATAL_FAILURE(K::tabTo(d->cmdNext));
            K::key(Qt::Key_Space);
            WAIT_FOR_TRUE(d->currentPage() == frmWelcome::AddImageColumns);
            EXPECT_EQ(QApplication::focusWidget(), d->txtAddImageFields) << K::focusName();
            QTest::keyClicks(K::keysGoTo(), QStringLiteral("Photo"));
            ASSERT_NO_FATAL_FAILURE(K::accessKey(d->cmdNext->text()));
            WAIT_FOR_TRUE(d->currentPage() == frmWelcome::Background);
            typed = d->getPendingTextColumns() + d->getPendingImageColumns();
            K::key(Qt::Key_Escape);
        });
        main->action(QStringLiteral("FileNew"))->trigger();
        WAIT_FOR_TRUE(walked);
        WAIT_FOR_TRUE(!QApplication::activeModalWidget());
        EXPECT_EQ(typed, (QStringList{QStringLiteral("Name"), QStringLiteral("City"), QStringLiteral("Photo")}));
    }
}

// Next on Create New Database before New... made a database says so in a
// real message box; once it is closed with Enter the keys go to New..., the
// control the message is about, whether Next was pressed by its access key
// or reached by Tab and pressed with Space. The page stays.
TEST_F(NewDocumentWizard, TheMessageThatNoDatabaseIsMadeYetGivesTheKeysToNew)
{
    dialogOptions()->setShowWelcomeDialog(false);
    main->show();
    ASSERT_NO_FATAL_FAILURE(KeyboardDriving::activate(main));
    modMessageBox::useInteractiveBoxes();
    const auto recordedBoxes = qScopeGuard([] { modMessageBox::setService(nullptr); });
    bool walked = false;
    KeyboardDriving::byKeys<frmWelcome>(walked, [&](frmWelcome* d) {
        using K = KeyboardDriving;
        ASSERT_NO_FATAL_FAILURE(walkByKeysTo(d, frmWelcome::NewDatabase, false));
        for (const bool tabbed : {false, true}) {
            SCOPED_TRACE(tabbed ? "Next by Tab and Space" : "Next by its access key");
            QStringList told;
            whenDialogShows<QMessageBox>([&told](QMessageBox* box) {
                told << box->windowTitle();
                KeyboardDriving::activate(box);
                KeyboardDriving::key(Qt::Key_Return);
            });
            if (tabbed) {
                ASSERT_NO_FATAL_FAILURE(K::tabTo(d->cmdNext));
                K::key(Qt::Key_Space);
            } else {
                ASSERT_NO_FATAL_FAILURE(K::accessKey(d->cmdNext->text()));
            }
            dropPendingModalActions();
            // The wizard is active again once the box over it closed, as
            // the window manager makes it.
            K::activate(d);
            EXPECT_EQ(told, QStringList{QStringLiteral("Database Settings")});
            EXPECT_EQ(d->currentPage(), frmWelcome::NewDatabase);
            EXPECT_EQ(QApplication::focusWidget(), d->cmdNewDatabase) << K::focusName();
        }
        K::key(Qt::Key_Escape);
    });
    main->action(QStringLiteral("FileNew"))->trigger();
    WAIT_FOR_TRUE(walked);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
}

// Browse... on Database Settings pressed by its access key from the
// Database type box: once the file dialog is gone, cancelled or with a file
// chosen, the keys go to Browse..., not back to the Database type box
// (where an arrow key would change the type).
TEST_F(NewDocumentWizard, BrowseGetsTheKeysBackWhenItsFileDialogCloses)
{
    const QString people = appData() + QStringLiteral("/people.sqlite");
    {
        QFile file(people);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    dialogOptions()->setShowWelcomeDialog(false);
    main->show();
    ASSERT_NO_FATAL_FAILURE(KeyboardDriving::activate(main));
    bool walked = false;
    KeyboardDriving::byKeys<frmWelcome>(walked, [&](frmWelcome* d) {
        using K = KeyboardDriving;
        ASSERT_NO_FATAL_FAILURE(walkByKeysTo(d, frmWelcome::DatabaseSettings, true));
        jWizardDataSource* source = d->dOZSession1;
        const int type = source->cboDatabaseType->currentIndex();
        for (const bool chosen : {false, true}) {
            SCOPED_TRACE(chosen ? "a file chosen" : "cancelled");
            ASSERT_NO_FATAL_FAILURE(K::accessKey(QStringLiteral("Database &type:")));
            ASSERT_EQ(QApplication::focusWidget(), source->cboDatabaseType) << K::focusName();
            bool closed = false;
            K::byKeys<frmCommonDialog>(closed, [&](frmCommonDialog*) {
                if (chosen) {
                    QTest::keyClicks(K::keysGoTo(), people);
                    K::key(Qt::Key_Return);
                } else {
                    K::key(Qt::Key_Escape);
                }
            });
            ASSERT_NO_FATAL_FAILURE(K::accessKey(source->cmdBrowse->text()));
            WAIT_FOR_TRUE(closed);
            K::activate(d);
            EXPECT_EQ(QApplication::focusWidget(), source->cmdBrowse) << K::focusName();
            EXPECT_EQ(source->txtFilePath->text(), chosen ? people : QString());
            // A key pressed now changes no database type.
            K::key(Qt::Key_Down);
            EXPECT_EQ(source->cboDatabaseType->currentIndex(), type);
        }
        K::key(Qt::Key_Escape);
    });
    main->action(QStringLiteral("FileNew"))->trigger();
    WAIT_FOR_TRUE(walked);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
}

// The welcome screen's sample choice: the open dialog starts in the
// samples' folder; Cancel there brings the welcome screen back, and a
// chosen sample opens as a new untitled copy.
TEST_F(NewDocumentWizard, TheSampleChoiceOpensASampleAsAnUntitledCopy)
{
    dialogOptions()->setShowWelcomeDialog(true);
    int welcomes = 0;
    QString folder;
    const auto chooseSample = [&](frmWelcome* welcome, std::function<void(frmCommonDialog*)> answer) {
        ++welcomes;
        tick(welcome->optSample);
        whenShown<frmCommonDialog>([&folder, answer](frmCommonDialog* files) {
            folder = files->folderPath();
            answer(files);
        });
        press(welcome, "cmdNext");
    };
    whenShown<frmWelcome>([&](frmWelcome* welcome) {
        whenShown<frmWelcome>([&](frmWelcome* again) {
            chooseSample(again, [](frmCommonDialog* files) {
                files->fileNameBox()->setText(QStringLiteral("Employee ID Card.kvq"));
                QApplication::processEvents();
                QMetaObject::invokeMethod(files, "accept");
            });
        });
        chooseSample(welcome, [](frmCommonDialog* files) { files->reject(); });
    });
    main->show();
    main->activateWindow();
    // The first activation runs what the start offers before it returns.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !main->isFirstActivationPending(); }, kWaitForDefaultMs));
    EXPECT_EQ(welcomes, 2);
    EXPECT_EQ(QDir(folder), QDir(modFilePathsCommon::getSampleDesignsFolder()));
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isNewDocument());
    EXPECT_TRUE(w->getDocumentData()->getFilePath().isEmpty());
    EXPECT_EQ(w->getDocumentData()->getCaption(), QStringLiteral("Employee ID Card - 1"));
}

} // namespace

namespace {

// Document Properties from the menu: the password boxes start empty, a
// protected document keeps its password until a new one is typed twice,
// and the sides and background reach the document.
TEST_F(NewDocumentWizard, DocumentPropertiesChangeThePasswordOnlyWhenRetyped)
{
    frmOUDoc* w = newDefaultDocument();
    ASSERT_TRUE(w);
    const auto document = w->getDocumentData();
    const bool twoSided = designOf(*document)->getDoubleSided();
    auto properties = [this](std::function<void(frmDocumentProperties*)> script) {
        whenShown<frmDocumentProperties>(script);
        main->action(QStringLiteral("mnuDocumentProperties"))->trigger();
    };

    properties([](frmDocumentProperties* d) {
        EXPECT_FALSE(d->chkUsePassword->isChecked());
        tick(d->chkUsePassword);
        QTest::keyClicks(d->txtPassword1, QStringLiteral("Secret1"));
        QTest::keyClicks(d->txtPassword2, QStringLiteral("Secret2"));
        modMessageBox::recorder().clear();
        press(d, "cmdOK");
        EXPECT_TRUE(d->isVisible()) << "different entries are refused";
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        d->txtPassword2->setText(QStringLiteral("Secret1"));
        tick(d->chkDocumentDoubleSided);
        tick(d->chkBackgroundColor);
        press(d, "cmdOK");
    });
    const auto settings = document->getDocumentSettings();
    EXPECT_TRUE(settings->verifyPassword(QStringLiteral("Secret1")));
    EXPECT_NE(designOf(*document)->getDoubleSided(), twoSided);
    EXPECT_TRUE(designOf(*document)->getFrontLayers()->getApplyBackgroundColor());
    EXPECT_TRUE(w->isModified());

    // Opened again: the boxes are empty and OK keeps the password.
    properties([](frmDocumentProperties* d) {
        EXPECT_TRUE(d->chkUsePassword->isChecked());
        EXPECT_TRUE(d->txtPassword1->text().isEmpty());
        EXPECT_TRUE(d->txtPassword2->text().isEmpty());
        press(d, "cmdOK");
    });
    EXPECT_TRUE(settings->verifyPassword(QStringLiteral("Secret1")));

    // Unticking the protection removes it.
    properties([](frmDocumentProperties* d) {
        tick(d->chkUsePassword);
        press(d, "cmdOK");
    });
    EXPECT_FALSE(settings->hasPassword());
    modMessageBox::recorder().queueReply(mb::No);
}

} // namespace

namespace {

// File > Page Setup on an open card: Cancel changes nothing; OK applies the
// edited layout and rescales the design as one step that Undo takes back
// whole; "Select Template ..." starts the dialog again from a product.
TEST_F(NewDocumentWizard, PageSetupChangesTheLayoutAsOneUndoStep)
{
    frmOUDoc* w = newDefaultDocument();
    ASSERT_TRUE(w);
    const auto document = w->getDocumentData();
    const QString before = document->getPageSettings()->writeObject();
    const int steps = w->canUndo() ? 1 : 0;

    whenShown<frmPageSettings>([](frmPageSettings* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Page Setup: CR80 - Credit Card Size"));
        typeNumber(d->jPageSetup1->jstCols, QStringLiteral("2"));
        press(d, "cmdCancel");
    });
    main->action(QStringLiteral("mnuPageSetup"))->trigger();
    EXPECT_EQ(document->getPageSettings()->writeObject(), before);

    whenShown<frmPageSettings>([](frmPageSettings* d) {
        // A product chosen here replaces the layout shown and the caption.
        whenShown<frmSelectTemplate>([](frmSelectTemplate* select) {
            ASSERT_TRUE(select->jSelectTemplate1->selectProduct(QStringLiteral("CR80 - Slot Punch")));
            press(select, "cmdOK");
        });
        press(d, "cmdChangeTemplate");
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Page Setup: CR80 - Slot Punch"));
        // In mils: the fields are shown again in the new unit.
        d->jPageSetup1->jMeasuringUnit1->setMeasuringUnit(0);
        EXPECT_EQ(d->jPageSetup1->txt_labelwidth->txtNumber->text(), QStringLiteral("3375.0"));
        d->jPageSetup1->SSTab1->setCurrentIndex(1);
        auto* width = d->jPageSetup1->txt_labelwidth;
        width->txtNumber->setFocus();
        width->txtNumber->selectAll();
        QTest::keyClicks(width->txtNumber, QStringLiteral("6750"));
        QTest::keyClick(width->txtNumber, Qt::Key_Tab);
        press(d, "cmdOK");
    });
    main->action(QStringLiteral("mnuPageSetup"))->trigger();
    const auto stock = stockOf(*document);
    EXPECT_EQ(stock->getProductName(), QStringLiteral("CR80 - Slot Punch"));
    EXPECT_DOUBLE_EQ(document->getPageSettings()->getDocumentWidth(), 6750);
    EXPECT_EQ(stock->getClipObjects()->getNumberOfObjects(), 2);
    ASSERT_TRUE(w->canUndo());
    EXPECT_TRUE(w->isModified());

    main->action(QStringLiteral("EditUndo"))->trigger();
    EXPECT_EQ(document->getPageSettings()->writeObject(), before);
    EXPECT_EQ(w->canUndo() ? 1 : 0, steps) << "the change was one step";
    main->action(QStringLiteral("EditRedo"))->trigger();
    EXPECT_DOUBLE_EQ(document->getPageSettings()->getDocumentWidth(), 6750);
    modMessageBox::recorder().queueReply(mb::No);
}

} // namespace

namespace {

// Tools > Template Library: a product added, edited and duplicated through
// the Label Product dialog, exported to a template file, and deleted.
TEST_F(NewDocumentWizard, TheTemplateLibraryKeepsTheUsersOwnProducts)
{
    dialogOptions()->setShowWelcomeDialog(false);
    main->show();
    const auto catalogue = clsTemplateDB::getApplicationCatalogue();
    ASSERT_TRUE(catalogue);
    const QString folder = appData();
    whenShown<frmCustomTemplateManager>([folder](frmCustomTemplateManager* manager) {
        EXPECT_FALSE(manager->cmdEditProduct->isEnabled()) << "the custom category starts empty";
        whenShown<frmLabelProduct>([](frmLabelProduct* product) {
            EXPECT_EQ(product->getMode(), frmLabelProduct::Mode::Add);
            product->txtName->clear();
            modMessageBox::recorder().clear();
            press(product, "cmdOK");
            EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u) << "a name is needed";
            QTest::keyClicks(product->txtName, QStringLiteral("Lobby Badge"));
            typeNumber(product->jPageSetup1->jstCols, QStringLiteral("2"));
            press(product, "cmdOK");
        });
        press(manager, "cmdAddProduct");
        ASSERT_EQ(manager->lstProducts->count(), 1);
        EXPECT_EQ(manager->lstProducts->currentItem()->text(), QStringLiteral("Lobby Badge"));

        whenShown<frmLabelProduct>([](frmLabelProduct* product) {
            EXPECT_EQ(product->getMode(), frmLabelProduct::Mode::Edit);
            typeNumber(product->jPageSetup1->jstRows, QStringLiteral("4"));
            press(product, "cmdOK");
        });
        press(manager, "cmdEditProduct");
        whenShown<frmLabelProduct>([](frmLabelProduct* product) {
            EXPECT_EQ(product->getMode(), frmLabelProduct::Mode::Duplicate);
            // The original's name is taken: the dialog stays open.
            modMessageBox::recorder().clear();
            press(product, "cmdOK");
            EXPECT_TRUE(product->isVisible());
            product->txtName->setText(QStringLiteral("Lobby Badge 2"));
            press(product, "cmdOK");
        });
        press(manager, "cmdDuplicateProduct");
        EXPECT_EQ(manager->lstProducts->count(), 2);

        whenShown<frmExportTemplates>([folder](frmExportTemplates* exporting) {
            exporting->txtDirectoryPath->setText(folder);
            press(exporting, "cmdExport");
        });
        press(manager, "cmdExport");

        modMessageBox::recorder().queueReply(mb::Yes);
        press(manager, "cmdDeleteProduct");
        EXPECT_EQ(manager->lstProducts->count(), 1);
        press(manager, "cmdClose");
    });
    main->action(QStringLiteral("mnuViewCustomTemplates"))->trigger();

    EXPECT_FALSE(catalogue->isProductPresent(QStringLiteral("Lobby Badge 2")));
    const auto kept = catalogue->getLabelData(QStringLiteral("Lobby Badge"));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->getColumns(), 2);
    EXPECT_EQ(kept->getRows(), 4);
    EXPECT_TRUE(catalogue->isCustomProduct(QStringLiteral("Lobby Badge")));
    clsTemplateInfo exported;
    ASSERT_TRUE(exported.readFromFile(folder + QStringLiteral("/Lobby Badge 2.kvr")));
    EXPECT_EQ(exported.getRows(), 4);
}

} // namespace

namespace {

// Page Setup beside the stock list: a customised layout is used as it
// stands, or stored as a custom product, never over a standard one.
TEST_F(NewDocumentWizard, TheStockChoosersPageSetupCustomisesWithoutTouchingTheStandardStock)
{
    dialogOptions()->setShowWelcomeDialog(false);
    main->show();
    const auto catalogue = clsTemplateDB::getApplicationCatalogue();
    const QString standard = catalogue->getLabelData(QStringLiteral("CR80 - Credit Card Size"))->writeObject();
    whenShown<frmWelcome>([](frmWelcome* wizard) {
        press(wizard, "cmdNext");
        press(wizard, "cmdNext");
        ASSERT_EQ(wizard->currentPage(), frmWelcome::DocumentFormat);
        jSelectTemplate* chooser = wizard->jSelectTemplate1;
        ASSERT_EQ(chooser->getSelectedProduct(), QStringLiteral("CR80 - Credit Card Size"));
        // Stored under the standard product's name: refused.
        whenShown<frmLabelProduct>([](frmLabelProduct* product) {
            EXPECT_EQ(product->getMode(), frmLabelProduct::Mode::Customize);
            typeNumber(product->jPageSetup1->jstCols, QStringLiteral("2"));
            tick(product->chkAddToCustom);
            modMessageBox::recorder().clear();
            press(product, "cmdOK");
            EXPECT_TRUE(product->isVisible());
            EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
            product->txtName->setText(QStringLiteral("Two Cards"));
            press(product, "cmdOK");
        });
        press(chooser, "cmdPageSetup");
        EXPECT_EQ(chooser->getSelectedProduct(), QStringLiteral("Two Cards"));
        // Used as it stands: the chooser holds the changed layout.
        whenShown<frmLabelProduct>([](frmLabelProduct* product) {
            typeNumber(product->jPageSetup1->jstRows, QStringLiteral("3"));
            press(product, "cmdOK");
        });
        press(chooser, "cmdPageSetup");
        EXPECT_EQ(chooser->getTemplateInfo()->getRows(), 3);
        press(wizard, "cmdFinish");
    });
    main->action(QStringLiteral("FileNew"))->trigger();
    EXPECT_EQ(catalogue->getLabelData(QStringLiteral("CR80 - Credit Card Size"))->writeObject(), standard);
    EXPECT_TRUE(catalogue->isCustomProduct(QStringLiteral("Two Cards")));
    EXPECT_EQ(catalogue->getLabelData(QStringLiteral("Two Cards"))->getColumns(), 2);
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(stockOf(*w->getDocumentData())->getRows(), 3);
    EXPECT_EQ(stockOf(*w->getDocumentData())->getColumns(), 2);
}

// Customising the chosen stock in every language, the label product's Add
// To Custom Templates box shares its key with nothing on any page of the
// layout (Units' U among them), takes a letter of its words wherever one
// is free on them all, and its key ticks it.
TEST_F(NewDocumentWizard, AddToCustomTemplatesHasAKeyOfItsOwnOnEveryPageOfTheLayoutInEveryLanguage)
{
    dialogOptions()->setShowWelcomeDialog(false);
    main->show();
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        const auto guard = KeyboardDriving::inLanguage(language);
        bool ticked = false;
        whenShown<frmWelcome>([&ticked](frmWelcome* wizard) {
            press(wizard, "cmdNext");
            press(wizard, "cmdNext");
            whenShown<frmLabelProduct>([&ticked](frmLabelProduct* product) {
                [&] {
                    ASSERT_EQ(product->getMode(), frmLabelProduct::Mode::Customize);
                    QTabWidget* pages = product->jPageSetup1->SSTab1;
                    BracketedAccessKeys bracketed;
                    for (int page = 0; page < pages->count(); ++page) {
                        pages->setCurrentIndex(page);
                        QApplication::processEvents();
                        const QStringList shared = KeyboardDriving::sharedAccessKeys(product);
                        EXPECT_TRUE(shared.isEmpty()) << "page " << page << ": "
                                                      << shared.join(QLatin1Char('\n')).toStdString();
                        bracketed.look(product);
                    }
                    EXPECT_TRUE(bracketed.found().isEmpty()) << bracketed.found().join(QLatin1Char('\n')).toStdString();
                    ASSERT_NO_FATAL_FAILURE(KeyboardDriving::activate(product));
                    ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(product->chkAddToCustom->text()));
                    WAIT_FOR_TRUE(product->chkAddToCustom->isChecked());
                    ticked = true;
                }();
                product->reject();
            });
            press(wizard->jSelectTemplate1, "cmdPageSetup");
            wizard->reject();
        });
        main->action(QStringLiteral("FileNew"))->trigger();
        EXPECT_TRUE(ticked);
    }
}

} // namespace

namespace {

// A PostgreSQL server set up on the data-source page: its table's text and
// binary columns are offered, and the document reads the server without
// keeping a password.
// A configured database whose chosen table cannot be read (its pages
// damaged, the file's catalog intact) keeps the Database Settings step with
// the engine's reason; a table of the same file that reads goes on.
TEST_F(NewDocumentWizard, AConfiguredTableThatCannotBeReadKeepsTheStepWithItsReason)
{
    const QString database = appData() + QStringLiteral("/Damaged.sqlite");
    int rootPage = 0;
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wizardDamaged"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const char* sql :
             {"PRAGMA page_size = 4096", "CREATE TABLE People (First TEXT)",
              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
              "INSERT INTO People SELECT printf('%0200d', i) FROM n",
              "CREATE TABLE Visitors (First TEXT)"})
            ASSERT_TRUE(q.exec(QString::fromLatin1(sql))) << q.lastError().text().toStdString();
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'People'")) && q.next());
        rootPage = q.value(0).toInt();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("wizardDamaged"));
    {
        // The table's first page overwritten: the catalog still names it.
        QFile file(database);
        ASSERT_TRUE(rootPage > 1 && file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.seek(qint64(rootPage - 1) * 4096));
        ASSERT_EQ(file.write(QByteArray(4096, '\xff')), 4096);
    }
    dialogOptions()->setShowWelcomeDialog(false);
    main->show();
    whenShown<frmWelcome>([database](frmWelcome* wizard) {
        toDatabaseSettingsPage(wizard, &press, &tick);
        ASSERT_EQ(wizard->currentPage(), frmWelcome::DatabaseSettings);
        jWizardDataSource* source = wizard->dOZSession1;
        QTest::keyClicks(source->txtFilePath, database);
        source->cboTable->setCurrentText(QStringLiteral("People"));
        auto& box = modMessageBox::recorder();
        box.clear();
        press(wizard, "cmdNext");
        EXPECT_EQ(wizard->currentPage(), frmWelcome::DatabaseSettings);
        EXPECT_EQ(source->readLinkedTable(), QStringLiteral("People"));
        EXPECT_EQ(box.shown().size(), 1u);
        if (!box.shown().empty()) {
            EXPECT_TRUE(box.last().text.contains(QStringLiteral("malformed"))) << box.last().text.toStdString();
            EXPECT_EQ(box.last().title, QStringLiteral("Database Settings"));
        }
        source->cboTable->setCurrentText(QStringLiteral("Visitors"));
        box.clear();
        press(wizard, "cmdNext");
        EXPECT_EQ(wizard->currentPage(), frmWelcome::DatabaseOptions);
        EXPECT_TRUE(box.shown().empty()) << box.last().text.toStdString();
        press(wizard, "cmdCancel");
    });
    main->action(QStringLiteral("FileNew"))->trigger();
}

TEST_F(NewDocumentWizard, APostgreSQLServerOffersItsTextAndBinaryColumns)
{
    TempPostgres server;
    QString why;
    if (!server.start(&why))
        GTEST_SKIP() << why.toStdString();
    {
        auto c = std::make_shared<ado::Connection>();
        ASSERT_TRUE(c->open(server.connectionString())) << c->lastError().toStdString();
        ado::Command create(c, QStringLiteral("CREATE TABLE \"Visitors\" (\"Name\" TEXT, \"Photo\" BYTEA)"));
        ASSERT_TRUE(create.execute()) << create.lastError().toStdString();
    }
    ado::ConnectionString cs;
    ASSERT_TRUE(ado::ConnectionString::parse(server.connectionString(), cs));
    // The server's password is asked when it is reached, never stored.
    int asked = 0;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&asked] {
        if (auto* d = qobject_cast<frmDatabasePassword*>(QApplication::activeModalWidget()); d && d->isVisible()) {
            ++asked;
            d->txtPassword->setText(QStringLiteral("not kept"));
            d->accept();
        }
    });
    answer.start();
    dialogOptions()->setShowWelcomeDialog(false);
    main->show();
    whenShown<frmWelcome>([&cs](frmWelcome* wizard) {
        while (wizard->currentPage() != frmWelcome::ExistingDatabase)
            press(wizard, "cmdNext");
        press(wizard, "cmdNext");
        jWizardDataSource* source = wizard->dOZSession1;
        source->cboDatabaseType->setCurrentIndex(source->cboDatabaseType->findData(jWizardDataSource::Server));
        QTest::keyClicks(source->txtServer, cs.value(QStringLiteral("Host")));
        QTest::keyClicks(source->txtPort, cs.value(QStringLiteral("Port")));
        QTest::keyClicks(source->txtDatabase, cs.value(QStringLiteral("Database")));
        QTest::keyClicks(source->txtUserName, cs.value(QStringLiteral("User ID")));
        press(source, "cmdConnect");
        EXPECT_GE(source->cboTable->findText(QStringLiteral("Visitors")), 0);
        source->cboTable->setCurrentText(QStringLiteral("Visitors"));
        press(wizard, "cmdNext");
        EXPECT_EQ(wizard->currentPage(), frmWelcome::DatabaseOptions);
        press(wizard, "cmdNext");
        EXPECT_EQ(wizard->currentPage(), frmWelcome::SelectTextColumns);
        EXPECT_EQ(wizard->lstTextFields->count(), 1);
        press(wizard, "cmdNext");
        ASSERT_EQ(wizard->lstImageFields->count(), 1);
        EXPECT_EQ(wizard->lstImageFields->item(0)->text(), QStringLiteral("Photo"));
        press(wizard, "cmdNext");
        press(wizard, "cmdFinish");
    });
    const auto session = newDocumentSession();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->getAddress()->getDBType(), jWizardDataSource::Server);
    EXPECT_EQ(session->getCommand()->getLinkedTable(), QStringLiteral("Visitors"));
    EXPECT_TRUE(session->isConnected());
    EXPECT_GE(asked, 1);
    EXPECT_FALSE(session->writeObject().contains(QStringLiteral("not kept")));
    const auto images = frontObjects(*main->activeDocumentWindow()->getDocumentData(), infDesignObject::otDBImage);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(dynamic_cast<clsDBImage&>(*images[0]->getObjectData()).getDBText(), QStringLiteral("<<Photo>>"));
}

} // namespace

namespace {

// Finish pressed on any page builds what Next to the last page and Finish
// there build: the columns typed or chosen on the page Finish is pressed
// on are created and placed as well. Each case is scripted twice, a user
// answering the pages up to one page; then Finish there, or Next to the end
// with nothing more answered and Finish.
class WizardFinish : public NewDocumentWizard {
protected:
    enum class Source { None, NewFile, Sample, Configured };

    // What the user answers on a page of the path; the database pages
    // follow the source.
    void answer(frmWelcome* wizard, Source source, const QString& database)
    {
        switch (wizard->currentPage()) {
        case frmWelcome::StockType:
            tick(wizard->optPlasticCard);
            break;
        case frmWelcome::DocumentFormat:
            ASSERT_TRUE(wizard->jSelectTemplate1->selectProduct(QStringLiteral("CR80 - Slot Punch")));
            break;
        case frmWelcome::Sides:
            tick(wizard->optDSYes);
            break;
        case frmWelcome::DatabaseOption:
            tick(source == Source::None ? wizard->optDBNo : wizard->optDBYes);
            break;
        case frmWelcome::ExistingDatabase:
            tick(source == Source::Configured ? wizard->optExistYes : wizard->optExistNo);
            break;
        case frmWelcome::SampleDatabase:
            tick(source == Source::Sample ? wizard->optSampleYes : wizard->optSampleNo);
            break;
        case frmWelcome::SampleTable: {
            const auto tables = wizard->lstSampleTables->findItems(QStringLiteral("Employees"), Qt::MatchExactly);
            ASSERT_EQ(tables.size(), 1);
            wizard->lstSampleTables->setCurrentItem(tables.first());
            break;
        }
        case frmWelcome::NewDatabase:
            m_fileAnswer = database;
            press(wizard, "cmdNewDatabase");
            ASSERT_EQ(wizard->txtAccessFile->text(), database);
            break;
        case frmWelcome::AddTextColumns:
            QTest::keyClicks(wizard->txtAddFields, QStringLiteral("ID, FirstName, LastName"));
            break;
        case frmWelcome::AddImageColumns:
            QTest::keyClicks(wizard->txtAddImageFields, QStringLiteral("Photo, Signature"));
            break;
        case frmWelcome::SelectTextColumns:
            // The first column comes selected; the user takes the next two.
            ASSERT_GE(wizard->lstTextFields->count(), 3);
            wizard->lstTextFields->item(0)->setSelected(false);
            wizard->lstTextFields->item(1)->setSelected(true);
            wizard->lstTextFields->item(2)->setSelected(true);
            break;
        case frmWelcome::SelectImageColumns:
            for (int i = 0; i < wizard->lstImageFields->count(); ++i)
                wizard->lstImageFields->item(i)->setSelected(true);
            break;
        case frmWelcome::DatabaseSettings:
            // The page starts on the database the last design was built on.
            wizard->dOZSession1->txtFilePath->selectAll();
            QTest::keyClicks(wizard->dOZSession1->txtFilePath, m_configured);
            wizard->dOZSession1->cboTable->setCurrentText(QStringLiteral("People"));
            break;
        case frmWelcome::DatabaseOptions:
            m_optionsTitle = wizard->lblTitle->text();
            m_optionsNote = wizard->lblForNotes->text();
            if (m_answerOptions) {
                tick(wizard->jDBOptions1->chkReadOnly);
                m_imageFormats = wizard->jDBOptions1->cboImageFormat->count();
                wizard->jDBOptions1->cboImageFormat->setCurrentIndex(
                    wizard->jDBOptions1->cboImageFormat->findData(0));
            }
            break;
        case frmWelcome::Background:
            tick(wizard->chkBackgroundColor);
            wizard->jBackgroundColor->setBackColor(0x00FFFF);
            break;
        case frmWelcome::Password:
            tick(wizard->chkUsePassword);
            QTest::keyClicks(wizard->txtPassword1, QStringLiteral("Card"));
            QTest::keyClicks(wizard->txtPassword2, QStringLiteral("Card"));
            break;
        default:
            break;
        }
    }

    // File New, answered up to the page; then Finish there, or Next to the
    // last page and Finish. The window built, or nullptr.
    frmOUDoc* build(Source source, int stopPage, bool finishEarly, const QString& database)
    {
        bool scripted = false;
        QVector<int> pages;
        // Test-owned watchers: one answers the wizard, one the file
        // dialog the wizard opens over itself.
        QTimer wizardWatcher;
        wizardWatcher.setInterval(5);
        QObject::connect(&wizardWatcher, &QTimer::timeout, [&] {
            auto* wizard = qobject_cast<frmWelcome*>(QApplication::activeModalWidget());
            if (scripted || !wizard || !wizard->isVisible())
                return;
            scripted = true;
            for (int step = 0; step < 25 && wizard->isVisible(); ++step) {
                const int page = wizard->currentPage();
                pages << page;
                answer(wizard, source, database);
                if (page == stopPage)
                    break;
                press(wizard, "cmdNext");
                if (wizard->currentPage() == page) {
                    ADD_FAILURE() << "Next stayed on page " << page;
                    break;
                }
            }
            if (!finishEarly)
                for (int step = 0; step < 25 && wizard->currentPage() != frmWelcome::Finished; ++step) {
                    const int page = wizard->currentPage();
                    press(wizard, "cmdNext");
                    if (wizard->currentPage() == page) {
                        ADD_FAILURE() << "Next stayed on page " << page;
                        break;
                    }
                }
            press(wizard, "cmdFinish");
        });
        QTimer fileWatcher;
        fileWatcher.setInterval(5);
        QObject::connect(&fileWatcher, &QTimer::timeout, [this] {
            auto* files = qobject_cast<frmCommonDialog*>(QApplication::activeModalWidget());
            if (files && files->isVisible() && !m_fileAnswer.isEmpty()) {
                const QString path = std::exchange(m_fileAnswer, QString());
                saveAs(files, path);
            }
        });
        wizardWatcher.start();
        fileWatcher.start();
        const int before = main->openDocumentWindowCount();
        main->action(QStringLiteral("FileNew"))->trigger();
        wizardWatcher.stop();
        fileWatcher.stop();
        EXPECT_TRUE(scripted);
        EXPECT_TRUE(pages.contains(stopPage)) << "page " << stopPage << " was reached";
        return main->openDocumentWindowCount() == before + 1 ? main->activeDocumentWindow() : nullptr;
    }

    // What the user sees of the design built: stock, sides, background,
    // password, the linked table and the fields with their places.
    static QStringList designOfWindow(frmOUDoc* w)
    {
        QStringList out;
        const auto document = w->getDocumentData();
        out << stockOf(*document)->getProductName();
        out << QStringLiteral("sides %1").arg(designOf(*document)->getDoubleSided() ? 2 : 1);
        const auto front = designOf(*document)->getFrontLayers();
        out << QStringLiteral("colour %1 %2").arg(front->getApplyBackgroundColor()).arg(front->getBackgroundColor());
        out << QStringLiteral("password %1").arg(document->getDocumentSettings()->verifyPassword(QStringLiteral("Card")));
        out << QStringLiteral("table ") + sessionOf(*document)->getCommand()->getLinkedTable();
        for (const auto& object : frontObjects(*document, infDesignObject::otTextField)) {
            auto& text = dynamic_cast<clsTextField&>(*object->getObjectData());
            out << QStringLiteral("text %1 at %2: ")
                       .arg(text.getCompositeField().getVFList()->getVariableFieldDescList()->getNumberOfItemDescs())
                       .arg(text.getTextProperties().getLeft())
                    + text.getCompositeField().getCompositeText();
        }
        for (const auto& object : frontObjects(*document, infDesignObject::otDBImage)) {
            auto& image = dynamic_cast<clsDBImage&>(*object->getObjectData());
            out << QStringLiteral("image at %1, %2: ")
                       .arg(image.getImageProperties().getLeft() + image.getImageProperties().getWidth())
                       .arg(image.getImageProperties().getTop())
                    + image.getDBText();
        }
        return out;
    }

    void SetUp() override
    {
        NewDocumentWizard::SetUp();
        if (HasFatalFailure())
            return;
        dialogOptions()->setShowWelcomeDialog(false);
        // The stored choice is no database, so that Next runs to the end
        // from the pages before the database question.
        user()->getOptionsWizard()->setUseDatabase(false);
        m_configured = appData() + QStringLiteral("/People.sqlite");
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wizardFinishPeople"));
        db.setDatabaseName(m_configured);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(
            QStringLiteral("CREATE TABLE People (Id INTEGER PRIMARY KEY, First TEXT, Last TEXT, Photo BLOB, Mark BLOB)")));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("wizardFinishPeople"));
        main->show();
    }

    static std::shared_ptr<clsAdminPrdUser> user()
    {
        return modApp::getPrdUser();
    }

    QString m_fileAnswer;
    QString m_configured;
    // The options page: answered only where a test asks, what it showed.
    bool m_answerOptions = false;
    QString m_optionsTitle;
    QString m_optionsNote;
    int m_imageFormats = 0;
};

// A database already set up is followed by its options page: the database
// opened read-only, the pictures' format offered for its kind; the design
// built reads it as the page left it.
TEST_F(WizardFinish, TheConfiguredDatabasesOptionsPageSetsTheDesignsSession)
{
    m_answerOptions = true;
    frmOUDoc* w = build(Source::Configured, frmWelcome::DatabaseOptions, false, QString());
    ASSERT_TRUE(w);
    EXPECT_EQ(m_optionsTitle, QStringLiteral("Select Options"));
    EXPECT_EQ(m_optionsNote, QStringLiteral("Select the options below that you want to apply to the selected table."));
    // An SQLite file takes JPEG, BMP and the OLE form.
    EXPECT_EQ(m_imageFormats, 3);
    const auto options = sessionOf(*w->getDocumentData())->getZDOOptions();
    ASSERT_TRUE(options);
    EXPECT_TRUE(options->getConnectionOptions()->getIsReadOnly());
    EXPECT_EQ(options->getRecordsetOptions()->getImageFormat(), 0);
    EXPECT_EQ(sessionOf(*w->getDocumentData())->getCommand()->getLinkedTable(), QStringLiteral("People"));
}

TEST_F(WizardFinish, FinishOnAnyPageBuildsWhatNextToTheEndBuilds)
{
    const struct {
        Source source;
        int page;
    } cases[] = {
        {Source::None, frmWelcome::DocumentFormat},      {Source::None, frmWelcome::Sides},
        {Source::None, frmWelcome::DatabaseOption},      {Source::None, frmWelcome::Background},
        {Source::None, frmWelcome::Password},            {Source::NewFile, frmWelcome::NewDatabase},
        {Source::NewFile, frmWelcome::AddTextColumns},   {Source::NewFile, frmWelcome::AddImageColumns},
        {Source::Sample, frmWelcome::SampleTable},       {Source::Sample, frmWelcome::SelectTextColumns},
        {Source::Sample, frmWelcome::SelectImageColumns}, {Source::Configured, frmWelcome::DatabaseSettings},
        {Source::Configured, frmWelcome::DatabaseOptions}, {Source::Configured, frmWelcome::SelectTextColumns},
    };
    int run = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "Finish on page " << c.page);
        const QString early = appData() + QStringLiteral("/early%1.mdb").arg(++run);
        const QString late = appData() + QStringLiteral("/late%1.mdb").arg(run);
        frmOUDoc* finished = build(c.source, c.page, true, early);
        ASSERT_TRUE(finished);
        const QStringList built = designOfWindow(finished);
        EXPECT_TRUE(finished->isModified()) << "a new design needs a save";
        frmOUDoc* walked = build(c.source, c.page, false, late);
        ASSERT_TRUE(walked);
        EXPECT_EQ(built.join(QStringLiteral(" | ")).toStdString(),
                  designOfWindow(walked).join(QStringLiteral(" | ")).toStdString());
        if (c.source == Source::NewFile) {
            // The columns are made in the new file either way.
            EXPECT_EQ(columnsOf(early, QStringLiteral("Table1")).join(u',').toStdString(),
                      columnsOf(late, QStringLiteral("Table1")).join(u',').toStdString());
            EXPECT_EQ(sessionOf(*finished->getDocumentData())->getAddress()->getFilePath(), early);
        }
        if (c.source == Source::NewFile && c.page == frmWelcome::AddImageColumns) {
            EXPECT_EQ(columnsOf(early, QStringLiteral("Table1")).join(u',').toStdString(),
                      "ID VARCHAR(255),FirstName VARCHAR(255),LastName VARCHAR(255),Photo BLOB,Signature BLOB");
            EXPECT_TRUE(built.contains(QStringLiteral("text 3 at 0: <<ID>>\r\n<<FirstName>>\r\n<<LastName>>")))
                << built.join(u'|').toStdString();
            EXPECT_EQ(built.filter(QStringLiteral("image at 3375")).size(), 2) << built.join(u'|').toStdString();
        }
        if (c.source == Source::Sample && c.page == frmWelcome::SelectTextColumns) {
            EXPECT_EQ(built.filter(QStringLiteral("text 2 at 0")).size(), 1) << built.join(u'|').toStdString();
        }
        // Closing the new design asks to save it; Cancel keeps it open.
        auto* sub = qobject_cast<QMdiSubWindow*>(finished->parentWidget());
        ASSERT_TRUE(sub);
        modMessageBox::recorder().clear();
        modMessageBox::recorder().queueReply(mb::Cancel);
        sub->close();
        QApplication::processEvents();
        EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_TRUE(main->documentWindows().contains(finished));
        // Both designs go before the next case.
        for (frmOUDoc* w : main->documentWindows())
            w->markSaved();
        ASSERT_TRUE(main->closeAllDocumentWindows());
    }
}

} // namespace

namespace {

// The guided pages as a new user meets them in Tessary: each card stock
// choice opens the format page on its category with the category list
// hidden, Find Template there reaches the catalogue's label sheets by
// their layout and part number, double clicks on the answers move on, and
// the password page says what is wrong with its own messages.
class WizardGuidedPages : public NewDocumentWizard {
protected:
    void SetUp() override
    {
        NewDocumentWizard::SetUp();
        if (HasFatalFailure())
            return;
        dialogOptions()->setShowWelcomeDialog(false);
        main->show();
    }

    // Runs the script on the next shown dialog of the kind, from a watcher
    // the test owns for as long as the action that opens it runs; a dialog
    // the script leaves open is cancelled.
    template <class Dialog>
    static void scriptDialog(const std::function<void()>& open, const std::function<void(Dialog*)>& script)
    {
        bool ran = false;
        QTimer watcher;
        watcher.setInterval(5);
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (ran || !dialog || !dialog->isVisible())
                return;
            ran = true;
            script(dialog);
            if (dialog->isVisible())
                press(dialog, "cmdCancel");
        });
        watcher.start();
        open();
        EXPECT_TRUE(ran);
    }

    // File New, with the script run on the wizard.
    void onWizard(const std::function<void(frmWelcome*)>& script)
    {
        scriptDialog<frmWelcome>([this] { main->action(QStringLiteral("FileNew"))->trigger(); }, script);
    }

    static void withFindTemplate(const std::function<void()>& open, const std::function<void(frmFindTemplate*)>& script)
    {
        scriptDialog<frmFindTemplate>(open, script);
    }

    // The products the result list shows.
    static QStringList foundProducts(const frmFindTemplate* find)
    {
        QStringList out;
        for (int i = 0; i < find->lsvProductMap->topLevelItemCount(); ++i)
            out << find->lsvProductMap->topLevelItem(i)->text(1);
        return out;
    }

    static void chooseRow(frmFindTemplate* find, const QString& product)
    {
        for (int i = 0; i < find->lsvProductMap->topLevelItemCount(); ++i)
            if (find->lsvProductMap->topLevelItem(i)->text(1) == product) {
                find->lsvProductMap->setCurrentItem(find->lsvProductMap->topLevelItem(i));
                return;
            }
        ADD_FAILURE() << "no row for " << product.toStdString();
    }
};

TEST_F(WizardGuidedPages, EachCardStockOpensItsCategoryWithTheCategoryListHidden)
{
    onWizard([](frmWelcome* wizard) {
        const struct {
            QRadioButton* stock;
            const char* category;
        } cases[] = {{wizard->optPlasticCard, "PVC Cards"},
                     {wizard->optPaper, "Paper Badges"},
                     {wizard->optCustomBadges, "Custom Badges"},
                     {wizard->optReportSheets, "Report Sheets"}};
        press(wizard, "cmdNext");
        ASSERT_EQ(wizard->currentPage(), frmWelcome::StockType);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.category);
            tick(c.stock);
            press(wizard, "cmdNext");
            ASSERT_EQ(wizard->currentPage(), frmWelcome::DocumentFormat);
            jSelectTemplate* chooser = wizard->jSelectTemplate1;
            EXPECT_EQ(chooser->getSelectedCategory(), QString::fromUtf8(c.category));
            EXPECT_FALSE(chooser->cboCategory->isVisible());
            EXPECT_FALSE(chooser->lblCategory->isVisible());
            EXPECT_TRUE(chooser->cboProduct->isVisible());
            press(wizard, "cmdBack");
        }
        // The report sheets hold the office printers' sheets, the label
        // sheets among them.
        tick(wizard->optReportSheets);
        press(wizard, "cmdNext");
        EXPECT_GE(wizard->jSelectTemplate1->cboProduct->findText(QStringLiteral("Report Sheet Letter 8-1/2 x 11 in")), 0);
        EXPECT_GE(wizard->jSelectTemplate1->cboProduct->findText(QStringLiteral("Address Labels 1 x 2-5/8 in, 30-up")),
                  0);
        // Default settings: the category list is shown, on the cards.
        press(wizard, "cmdBack");
        press(wizard, "cmdBack");
        tick(wizard->optUsingBlankFormat);
        press(wizard, "cmdNext");
        ASSERT_EQ(wizard->currentPage(), frmWelcome::DocumentFormat);
        EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Create Blank Document"));
        EXPECT_TRUE(wizard->jSelectTemplate1->cboCategory->isVisible());
        EXPECT_EQ(wizard->jSelectTemplate1->getSelectedCategory(), QStringLiteral("PVC Cards"));
        EXPECT_FALSE(wizard->cmdNext->isEnabled());
    });
}

// A catalogue made before the report sheets were listed: the report
// choice leaves the category list shown, so the user can still choose.
TEST_F(WizardGuidedPages, ACatalogueWithoutTheStocksCategoryKeepsTheCategoryListShown)
{
    ASSERT_TRUE(clsTemplateDB::getApplicationCatalogue()->deleteCategory(QStringLiteral("Report Sheets")));
    onWizard([](frmWelcome* wizard) {
        press(wizard, "cmdNext");
        tick(wizard->optReportSheets);
        press(wizard, "cmdNext");
        ASSERT_EQ(wizard->currentPage(), frmWelcome::DocumentFormat);
        EXPECT_TRUE(wizard->jSelectTemplate1->cboCategory->isVisible());
        EXPECT_GT(wizard->jSelectTemplate1->cboProduct->count(), 0);
    });
}

// A 30-up address label sheet, looked for from the card stock page by its
// layout (3 across, 10 down) and by its part number.
TEST_F(WizardGuidedPages, FindTemplateReachesTheLabelSheetsByLayoutAndPartNumber)
{
    const QString sheet = QStringLiteral("Address Labels 1 x 2-5/8 in, 30-up");
    QString byNumber;
    onWizard([&](frmWelcome* wizard) {
        press(wizard, "cmdNext");
        press(wizard, "cmdNext");
        ASSERT_EQ(wizard->currentPage(), frmWelcome::DocumentFormat);
        jSelectTemplate* chooser = wizard->jSelectTemplate1;
        withFindTemplate([chooser] { press(chooser, "cmdFind"); },
                         [&](frmFindTemplate* find) {
                             tick(find->chkProductName);
                             tick(find->chkLabelsAcross);
                             typeNumber(find->jLabelsAcross, QStringLiteral("3"));
                             tick(find->chkLabelsDown);
                             typeNumber(find->jLabelsDown, QStringLiteral("10"));
                             press(find, "cmdSearch");
                             EXPECT_TRUE(foundProducts(find).contains(sheet))
                                 << foundProducts(find).join(u'|').toStdString();
                             chooseRow(find, sheet);
                             press(find, "cmdOK");
                         });
        EXPECT_EQ(chooser->getSelectedProduct(), sheet);
        EXPECT_EQ(chooser->getSelectedCategory(), QStringLiteral("Report Sheets"));
        withFindTemplate([chooser] { press(chooser, "cmdFind"); },
                         [&](frmFindTemplate* find) {
                             QTest::keyClicks(find->txtProductName, QStringLiteral("5160"));
                             press(find, "cmdSearch");
                             const QStringList found = foundProducts(find);
                             ASSERT_FALSE(found.isEmpty());
                             for (const QString& product : found)
                                 EXPECT_TRUE(product.contains(QStringLiteral("5160"))) << product.toStdString();
                             byNumber = found.first();
                             chooseRow(find, byNumber);
                             press(find, "cmdOK");
                         });
        EXPECT_EQ(chooser->getSelectedProduct(), byNumber);
        press(wizard, "cmdFinish");
    });
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    const auto stock = stockOf(*w->getDocumentData());
    EXPECT_EQ(stock->getProductName(), byNumber);
    EXPECT_EQ(stock->getColumns(), 3);
    EXPECT_EQ(stock->getRows(), 10);
}

TEST_F(WizardGuidedPages, DoubleClickingAnAnswerMovesOnAndThePasswordPageSaysWhatIsWrong)
{
    onWizard([](frmWelcome* wizard) {
        // A click, then the second press that the system reports as a
        // double click, and its release.
        const auto doubleClick = [](QWidget* option) {
            const QPoint box(8, option->height() / 2);
            QTest::mouseClick(option, Qt::LeftButton, {}, box);
            QTest::mouseDClick(option, Qt::LeftButton, {}, box);
            QTest::mouseRelease(option, Qt::LeftButton, {}, box);
            QApplication::processEvents();
        };
        doubleClick(wizard->optUsingWizard);
        ASSERT_EQ(wizard->currentPage(), frmWelcome::StockType);
        // The custom and report choices take a double click as a choice only.
        doubleClick(wizard->optCustomBadges);
        EXPECT_EQ(wizard->currentPage(), frmWelcome::StockType);
        EXPECT_TRUE(wizard->optCustomBadges->isChecked());
        doubleClick(wizard->optReportSheets);
        EXPECT_EQ(wizard->currentPage(), frmWelcome::StockType);
        doubleClick(wizard->optPaper);
        EXPECT_EQ(wizard->currentPage(), frmWelcome::DocumentFormat);
        press(wizard, "cmdNext");
        doubleClick(wizard->optDSNo);
        ASSERT_EQ(wizard->currentPage(), frmWelcome::DatabaseOption);
        doubleClick(wizard->optDBNo);
        ASSERT_EQ(wizard->currentPage(), frmWelcome::Background);
        press(wizard, "cmdNext");
        ASSERT_EQ(wizard->currentPage(), frmWelcome::Password);

        const struct {
            const char* first;
            const char* second;
            const char* title;
        } refusals[] = {{"", "", "Missing Password"},
                        {"", "Card", "Missing Password"},
                        {"Card", "card", "Password Mismatch"},
                        {"Card", "", "Password Mismatch"}};
        tick(wizard->chkUsePassword);
        for (const auto& r : refusals) {
            SCOPED_TRACE(testing::Message() << r.first << " / " << r.second);
            wizard->txtPassword1->setText(QString::fromUtf8(r.first));
            wizard->txtPassword2->setText(QString::fromUtf8(r.second));
            for (const char* button : {"cmdNext", "cmdFinish"}) {
                modMessageBox::recorder().clear();
                press(wizard, button);
                EXPECT_EQ(wizard->currentPage(), frmWelcome::Password);
                EXPECT_TRUE(wizard->isVisible());
                ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
                EXPECT_EQ(modMessageBox::recorder().shown()[0].title, QString::fromUtf8(r.title));
                EXPECT_EQ(modMessageBox::recorder().shown()[0].style, mb::OKOnly);
            }
        }
        // Unchecked, whatever the boxes hold.
        tick(wizard->chkUsePassword);
        modMessageBox::recorder().clear();
        press(wizard, "cmdNext");
        EXPECT_EQ(wizard->currentPage(), frmWelcome::Finished);
        EXPECT_TRUE(modMessageBox::recorder().shown().empty());
    });
}

// The welcome screen opens on the start choice the user left it with; the
// recent choice needs a recent document.
TEST_F(WizardGuidedPages, TheWelcomeScreenStartsOnTheStoredChoice)
{
    const auto user = modApp::getPrdUser();
    ASSERT_TRUE(user);
    const QStringList recent{appData() + QStringLiteral("/Badge.kvq")};
    const struct {
        int stored;
        bool withRecent;
        const char* selected;
    } cases[] = {{1, true, "optCreate"},  {2, false, "optOpen"},   {3, true, "optOpenRecentDocument"},
                 {3, false, "optCreate"}, {4, false, "optSample"}, {9, false, "optCreate"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << (c.withRecent ? " with" : " without") << " recent");
        user->getOptionsWizard()->setStartOption(c.stored);
        const QStringList files = c.withRecent ? recent : QStringList();
        user->setRecentFiles(&files);
        frmWelcome welcome(clsTemplateDB::getApplicationCatalogue(), main);
        welcome.fillRecentFilesList(user->getRecentFiles());
        for (const char* name : {"optCreate", "optOpen", "optOpenRecentDocument", "optSample"})
            EXPECT_EQ(welcome.findChild<QRadioButton*>(QString::fromLatin1(name))->isChecked(),
                      QByteArray(name) == c.selected)
                << name;
        // The recent choice finishes rather than goes on.
        EXPECT_EQ(welcome.cmdNext->isEnabled(), QByteArray(c.selected) != "optOpenRecentDocument");
    }
}

// The keys start on the choice the welcome screen opens with: an arrow key
// goes from it to the choice beside it, and the other arrow comes back.
// Tab on the stock's format page goes as the page reads: the card type
// and Find Template on the first row, the card size below them, Page Setup,
// then the wizard's buttons; with the card type hidden (a stock chosen) the
// size still comes straight after Find Template.
TEST_F(WizardGuidedPages, TabOnTheFormatPageGoesAsThePageReads)
{
    onWizard([](frmWelcome* wizard) {
        WAIT_FOR_TRUE(QApplication::activeWindow() == wizard);
        const auto cycleFrom = [](QWidget* start) {
            QStringList names;
            start->setFocus(Qt::OtherFocusReason);
            for (int i = 0; i < 12; ++i) {
                QWidget* focus = QApplication::focusWidget();
                if (i > 0 && focus == start)
                    break;
                names << focus->objectName();
                QTest::keyClick(focus, Qt::Key_Tab);
            }
            return names.join(u' ').toStdString();
        };
        const std::string buttons = "cmdBack cmdNext cmdFinish cmdCancel";
        press(wizard, "cmdNext");
        tick(wizard->optPaper);
        press(wizard, "cmdNext");
        ASSERT_EQ(wizard->currentPage(), frmWelcome::DocumentFormat);
        jSelectTemplate* chooser = wizard->jSelectTemplate1;
        EXPECT_EQ(cycleFrom(chooser->cmdFind), "cmdFind cboProduct cmdPageSetup " + buttons);
        press(wizard, "cmdBack");
        press(wizard, "cmdBack");
        tick(wizard->optUsingBlankFormat);
        press(wizard, "cmdNext");
        ASSERT_EQ(wizard->currentPage(), frmWelcome::DocumentFormat);
        // Next waits there for a stock of the category chosen.
        EXPECT_EQ(cycleFrom(chooser->cboCategory),
                  "cboCategory cmdFind cboProduct cmdPageSetup chkDoubleSided cmdBack cmdFinish cmdCancel");
    });
}

TEST_F(WizardGuidedPages, TheWelcomeScreensKeysStartOnTheStoredChoice)
{
    const auto user = modApp::getPrdUser();
    ASSERT_TRUE(user);
    const QStringList recent{appData() + QStringLiteral("/Badge.kvq")};
    user->setRecentFiles(&recent);
    const struct {
        int stored;
        const char* selected;
        Qt::Key away;
        const char* beside;
    } cases[] = {{1, "optCreate", Qt::Key_Down, "optOpen"},
                 {2, "optOpen", Qt::Key_Down, "optOpenRecentDocument"},
                 {3, "optOpenRecentDocument", Qt::Key_Down, "optSample"},
                 {4, "optSample", Qt::Key_Up, "optOpenRecentDocument"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored);
        user->getOptionsWizard()->setStartOption(c.stored);
        bool shown = false;
        whenShown<frmWelcome>([&](frmWelcome* welcome) {
            shown = true;
            auto* selected = welcome->findChild<QRadioButton*>(QString::fromLatin1(c.selected));
            auto* beside = welcome->findChild<QRadioButton*>(QString::fromLatin1(c.beside));
            const auto cancel = qScopeGuard([welcome] { press(welcome, "cmdCancel"); });
            ASSERT_TRUE(selected && beside);
            WAIT_FOR_TRUE(QApplication::activeWindow() == welcome);
            EXPECT_TRUE(selected->isChecked());
            EXPECT_EQ(QApplication::focusWidget(), selected);
            QTest::keyClick(QApplication::focusWidget(), c.away);
            EXPECT_TRUE(beside->isChecked());
            QTest::keyClick(QApplication::focusWidget(), c.away == Qt::Key_Down ? Qt::Key_Up : Qt::Key_Down);
            EXPECT_TRUE(selected->isChecked());
        });
        modWelcomeLauncher::showWelcomeDialog(main, true);
        EXPECT_TRUE(shown);
    }
}

} // namespace

namespace {

// The new design measures in the unit its stock was chosen in: the
// chooser's unit, which starts as the user's stored one.
TEST_F(NewDocumentWizard, TheNewDesignMeasuresInTheChoosersUnit)
{
    const auto user = modApp::getPrdUser();
    ASSERT_TRUE(user);
    for (const int32_t unit : {3, 0}) {
        SCOPED_TRACE(unit);
        user->getOptionsTemplates()->setMeasuringUnit(unit);
        frmOUDoc* w = newDefaultDocument();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->getDocumentData()->getDocumentSettings()->getDisplayUnit(), unit);
        EXPECT_EQ(w->getDisplayUnit(), unit);
    }
}

// Select A Template keeps the chooser's measuring unit: the stored unit
// at opening, the one the user left the label product dialog in, stored
// on OK and shown by Page Setup's fields.
TEST_F(NewDocumentWizard, SelectATemplateKeepsTheChoosersMeasuringUnit)
{
    frmOUDoc* w = newDefaultDocument();
    ASSERT_TRUE(w);
    const auto user = modApp::getPrdUser();
    ASSERT_TRUE(user);
    user->getOptionsTemplates()->setMeasuringUnit(2);
    QStringList sizes;
    QList<int32_t> units;
    QString widthField;
    // A watcher the test owns for each dialog, as each opens over the last.
    std::vector<std::unique_ptr<QTimer>> watchers;
    const auto watch = [&watchers](auto kind, auto script) {
        using Dialog = std::remove_pointer_t<decltype(kind)>;
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(5);
        QObject::connect(timer.get(), &QTimer::timeout, [script] {
            auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
            if (dialog && dialog->isVisible())
                script(dialog);
        });
        timer->start();
        watchers.push_back(std::move(timer));
    };
    watch(static_cast<frmLabelProduct*>(nullptr), [](frmLabelProduct* product) {
        product->jPageSetup1->jMeasuringUnit1->setMeasuringUnit(0);
        press(product, "cmdOK");
    });
    watch(static_cast<frmSelectTemplate*>(nullptr), [&](frmSelectTemplate* select) {
        units << select->jSelectTemplate1->getMeasuringUnit();
        sizes << select->jSelectTemplate1->lblLabelSizeAll->text();
        if (units.size() == 1) {
            press(select->jSelectTemplate1, "cmdPageSetup");
            EXPECT_EQ(select->jSelectTemplate1->getMeasuringUnit(), 0);
            press(select, "cmdOK");
        } else {
            press(select, "cmdCancel");
        }
    });
    watch(static_cast<frmPageSettings*>(nullptr), [&](frmPageSettings* settings) {
        press(settings, "cmdChangeTemplate");
        widthField = settings->jPageSetup1->txt_labelwidth->txtNumber->text();
        press(settings, "cmdChangeTemplate");
        press(settings, "cmdCancel");
    });
    main->action(QStringLiteral("mnuPageSetup"))->trigger();
    watchers.clear();
    // Centimetres as stored at first; then the unit the user chose.
    ASSERT_EQ(units, (QList<int32_t>{2, 0}));
    EXPECT_TRUE(sizes[0].contains(QStringLiteral(" cm"))) << sizes[0].toStdString();
    EXPECT_FALSE(sizes[1].contains(QStringLiteral(" cm"))) << sizes[1].toStdString();
    EXPECT_EQ(user->getOptionsTemplates()->getMeasuringUnit(), 0);
    EXPECT_EQ(widthField, QStringLiteral("3375.0")) << "Page Setup shows the chosen product in mils";
}

// The chooser in French: its size summary's words, numbers and unit ("po"
// for inches), and its categories, while the catalogue keeps its stored
// names and the chosen category is read back as stored.
TEST_F(NewDocumentWizard, TheStockChooserReadsInTheUsersLanguage)
{
    dialogOptions()->setShowWelcomeDialog(false);
    const auto user = modApp::getPrdUser();
    ASSERT_TRUE(user);
    user->getOptionsTemplates()->setMeasuringUnit(1);
    modL10::openLanguageDatabase(1);
    main->show();
    QString label, page, category, chosen;
    QStringList categories;
    // The numbers as the user's locale writes them while the program runs
    // in French.
    QLocale locale;
    whenShown<frmWelcome>([&](frmWelcome* wizard) {
        press(wizard, "cmdNext");
        press(wizard, "cmdNext");
        locale = QLocale();
        label = wizard->jSelectTemplate1->lblLabelSizeAll->text();
        page = wizard->jSelectTemplate1->lblPageSizeAll->text();
        QComboBox* box = wizard->jSelectTemplate1->cboCategory;
        category = box->currentText();
        for (int i = 0; i < box->count(); ++i)
            categories << box->itemText(i);
        chosen = wizard->jSelectTemplate1->getSelectedCategory();
        press(wizard, "cmdCancel");
    });
    main->action(QStringLiteral("FileNew"))->trigger();
    modL10::openLanguageDatabase(0);
    // The credit-card size, 3375 by 2125 mils: two decimals at most.
    EXPECT_EQ(label, QStringLiteral("Étiquette : %1 po x %2 po").arg(locale.toString(3.38), locale.toString(2.13)));
    EXPECT_TRUE(page.startsWith(QStringLiteral("Page : "))) << page.toStdString();
    EXPECT_TRUE(page.endsWith(QStringLiteral(" po"))) << page.toStdString();
    EXPECT_EQ(category, QStringLiteral("Cartes PVC"));
    EXPECT_EQ(chosen, QStringLiteral("PVC Cards"));
    EXPECT_FALSE(categories.contains(QStringLiteral("PVC Cards"))) << categories.join(u'|').toStdString();
}

// "My custom badges" before the user made any: the catalogue gets the
// default custom template, "Custom Template1" (a 3.5 by 2 inch label on a
// letter page) in the custom category of the ID Cards group, once; the
// chooser offers it and the design is built on it.
TEST_F(NewDocumentWizard, MyCustomBadgesStartsFromTheDefaultCustomTemplate)
{
    dialogOptions()->setShowWelcomeDialog(false);
    const auto catalogue = clsTemplateDB::getApplicationCatalogue();
    ASSERT_TRUE(catalogue);
    ASSERT_TRUE(catalogue->getProductsInCategory(QStringLiteral("Custom Badges")).isEmpty());
    main->show();
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        QStringList offered;
        whenShown<frmWelcome>([&](frmWelcome* wizard) {
            tick(wizard->optUsingWizard);
            press(wizard, "cmdNext");
            tick(wizard->optCustomBadges);
            press(wizard, "cmdNext");
            for (int i = 0; i < wizard->jSelectTemplate1->cboProduct->count(); ++i)
                offered << wizard->jSelectTemplate1->cboProduct->itemText(i);
            press(wizard, "cmdFinish");
        });
        main->action(QStringLiteral("FileNew"))->trigger();
        EXPECT_EQ(offered, QStringList{QStringLiteral("Custom Template1")});
        frmOUDoc* w = main->activeDocumentWindow();
        ASSERT_TRUE(w);
        const auto stock = stockOf(*w->getDocumentData());
        ASSERT_TRUE(stock);
        EXPECT_EQ(stock->getProductName(), QStringLiteral("Custom Template1"));
        EXPECT_EQ(stock->getPageWidth(), 8500);
        EXPECT_EQ(stock->getPageHeight(), 11000);
        ASSERT_TRUE(stock->getOutlineObject());
        EXPECT_EQ(stock->getOutlineObject()->getLabelWidth(), 3500);
        EXPECT_EQ(stock->getOutlineObject()->getLabelHeight(), 2000);
    }
    EXPECT_EQ(catalogue->getProductsInCategory(QStringLiteral("Custom Badges")),
              QStringList{QStringLiteral("Custom Template1")});
    EXPECT_TRUE(catalogue->getCategoriesInGroup(QStringLiteral("ID Cards")).contains(QStringLiteral("Custom Badges")));
}

} // namespace

// Connect to another file on the data-source page lists that file's tables
// and shows one of them, not the table of the file connected to before.
TEST_F(NewDocumentWizard, ConnectToAnotherFileShowsThatFilesTable)
{
    const auto makeFile = [this](const QString& name, const QString& table) {
        const QString path = appData() + u'/' + name;
        {
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wizardOther"));
            db.setDatabaseName(path);
            EXPECT_TRUE(db.open());
            QSqlQuery q(db);
            EXPECT_TRUE(q.exec(QStringLiteral("CREATE TABLE %1 (Id INTEGER PRIMARY KEY, Name TEXT)").arg(table)));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("wizardOther"));
        return path;
    };
    const QString people = makeFile(QStringLiteral("People.sqlite"), QStringLiteral("People"));
    const QString visitors = makeFile(QStringLiteral("Visitors.sqlite"), QStringLiteral("Visitors"));
    dialogOptions()->setShowWelcomeDialog(false);
    main->show();
    QString shownAfterFirst, shownAfterSecond;
    whenShown<frmWelcome>([&](frmWelcome* wizard) {
        ASSERT_TRUE(reachDatabaseSettings(wizard));
        jWizardDataSource* source = wizard->dOZSession1;
        QTest::keyClicks(source->txtFilePath, people);
        press(source, "cmdConnect");
        shownAfterFirst = source->cboTable->currentText();
        source->txtFilePath->selectAll();
        QTest::keyClicks(source->txtFilePath, visitors);
        press(source, "cmdConnect");
        shownAfterSecond = source->cboTable->currentText();
        press(wizard, "cmdCancel");
    });
    main->action(QStringLiteral("FileNew"))->trigger();
    EXPECT_EQ(shownAfterFirst, QStringLiteral("People"));
    EXPECT_EQ(shownAfterSecond, QStringLiteral("Visitors"));
}

// A name typed in the Table box stays through Connect when the source holds
// it, a view as much as a table; a name the source does not hold is told in
// the user's language and stays in the box, not swapped for another table.
TEST_F(NewDocumentWizard, ConnectKeepsATypedViewAndTellsANameTheSourceLacks)
{
    const QString path = appData() + QStringLiteral("/Staff.sqlite");
    ASSERT_TRUE(makeSQLiteFile(path, {
        QStringLiteral("CREATE TABLE Badges (Id INTEGER PRIMARY KEY, Name TEXT, Active INTEGER)"),
        QStringLiteral("INSERT INTO Badges (Name, Active) VALUES ('Ana', 1), ('Bo', 0)"),
        QStringLiteral("CREATE VIEW ActiveBadges AS SELECT Id, Name FROM Badges WHERE Active = 1"),
    }));
    dialogOptions()->setShowWelcomeDialog(false);
    modL10::openLanguageDatabase(1);
    main->show();
    QString afterView, afterMissing;
    std::vector<clsRecordingMessageBox::Shown> toldForView, toldForMissing;
    int pageAfterNext = -1;
    whenShown<frmWelcome>([&](frmWelcome* wizard) {
        ASSERT_TRUE(reachDatabaseSettings(wizard));
        jWizardDataSource* source = wizard->dOZSession1;
        QTest::keyClicks(source->txtFilePath, path);
        source->cboTable->setFocus();
        QTest::keyClicks(source->cboTable, QStringLiteral("ActiveBadges"));
        modMessageBox::recorder().clear();
        press(source, "cmdConnect");
        afterView = source->cboTable->currentText();
        toldForView = modMessageBox::recorder().shown();
        source->cboTable->lineEdit()->selectAll();
        QTest::keyClicks(source->cboTable, QStringLiteral("Nobody"));
        modMessageBox::recorder().clear();
        press(source, "cmdConnect");
        afterMissing = source->cboTable->currentText();
        toldForMissing = modMessageBox::recorder().shown();
        source->cboTable->lineEdit()->selectAll();
        QTest::keyClicks(source->cboTable, QStringLiteral("ActiveBadges"));
        press(wizard, "cmdNext");
        pageAfterNext = wizard->currentPage();
        press(wizard, "cmdCancel");
    });
    main->action(QStringLiteral("FileNew"))->trigger();
    modL10::openLanguageDatabase(0);
    EXPECT_EQ(afterView, QStringLiteral("ActiveBadges"));
    EXPECT_TRUE(toldForView.empty());
    EXPECT_EQ(afterMissing, QStringLiteral("Nobody"));
    ASSERT_EQ(toldForMissing.size(), 1u);
    EXPECT_TRUE(toldForMissing[0].text.startsWith(
        QStringLiteral("La source de données ne contient aucune table ni vue nommée « Nobody »")))
        << toldForMissing[0].text.toStdString();
    EXPECT_EQ(pageAfterNext, frmWelcome::DatabaseOptions);
}
