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
#include "widgets/controls/jMeasuringUnit.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/controls/jTextbox.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsAdminPrdUser.h"
#include "shell/preferences/clsOptionsWizard.h"
#include "shell/preferences/clsOptionsDialogs.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modFilePathsProgram.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/tests/modalDriver.h"
#include "shell/startup/frmVerifyPassword.h"
#include "shell/tests/shellTestSupport.h"
#include "templates/chooser/frmFindTemplate.h"
#include "templates/chooser/jTemplatePreview.h"
#include "templates/chooser/jSelectTemplate.h"
#include "templates/welcome/frmWelcome.h"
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
#include <QFileInfo>
#include <QLabel>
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
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Runs the action once a modal window of that class is shown.
template <class Window>
void whenShown(std::function<void(Window*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto* w = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(w);
    });
    timer->start();
}

std::shared_ptr<clsOptionsDialogs> dialogOptions()
{
    auto local = std::dynamic_pointer_cast<clsAdminPrdLocal>(modApp::getPrdLocal());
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
        if (frmMain* window = frmMain::instance())
            for (frmOUDoc* document : window->documentWindows())
                document->markSaved();
        modMainCommon::shutdown(QString());
        modMainCommon::setBuildHooks({});
        modProductBuildCommon::resetBuild();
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

    static std::shared_ptr<clsTemplateInfo> stockOf(const clsDocument& document)
    {
        return document.getPageSettings()->getTemplateInfo();
    }

    static DesignPtr designOf(const clsDocument& document)
    {
        auto designs = std::dynamic_pointer_cast<clsCollDesigns>(document.getDesigns());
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
        return std::dynamic_pointer_cast<clsZDOSession>(document.getZDOSession());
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
    const QString refused = appData() + QStringLiteral("/cards.db");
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
        EXPECT_TRUE(modMessageBox::recorder().shown()[0].text.contains(QStringLiteral("Company.mdb")));
        EXPECT_FALSE(modMessageBox::recorder().shown()[0].text.contains(QStringLiteral("C:\\")));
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
        press(ask, "cmdOk");
    });
    ASSERT_TRUE(modDesignerFiles::openDesign(reopened, path));
    EXPECT_EQ(stockOf(reopened)->writeObject(), stock->writeObject());
    EXPECT_TRUE(designOf(reopened)->getDoubleSided());
    EXPECT_EQ(designOf(reopened)->getFrontLayers()->getBackgroundColor(), 0x00FFFF);
    EXPECT_EQ(savedBytes(reopened, dir.filePath(QStringLiteral("again.kvq"))), saved);
}

// A database already set up: the data-source page reaches the SQLite file
// and its table, the column pages list its text and binary columns, and
// the design gets the columns chosen last (Back, a new choice and Next).
TEST_F(NewDocumentWizard, AConfiguredDatabaseOffersItsColumnsForTheDesign)
{
    const QString database = appData() + QStringLiteral("/People.sqlite");
    {
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wizardPeople"));
        db.setDatabaseName(database);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE People (Id INTEGER PRIMARY KEY, First TEXT, Last TEXT)")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("wizardPeople"));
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
    QTest::qWait(200);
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
    const auto user = std::dynamic_pointer_cast<clsAdminPrdUser>(modApp::getPrdUser());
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
    QTest::qWait(300);
    EXPECT_TRUE(wizardOptions->getUseDatabase());
}

// Escape leaves the welcome screen, also when it came back after the open
// dialog was cancelled: it never opens that dialog again.
TEST_F(NewDocumentWizard, EscapeLeavesTheWelcomeScreenEvenAfterACancelledOpen)
{
    dialogOptions()->setShowWelcomeDialog(true);
    int welcomes = 0;
    int openDialogs = 0;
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
    QTest::qWait(300);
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
        press(d, "cmdOk");
        EXPECT_TRUE(d->isVisible()) << "different entries are refused";
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        d->txtPassword2->setText(QStringLiteral("Secret1"));
        tick(d->chkDocumentDoubleSided);
        tick(d->chkBackgroundColor);
        press(d, "cmdOk");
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
        press(d, "cmdOk");
    });
    EXPECT_TRUE(settings->verifyPassword(QStringLiteral("Secret1")));

    // Unticking the protection removes it.
    properties([](frmDocumentProperties* d) {
        tick(d->chkUsePassword);
        press(d, "cmdOk");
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
        press(d, "cmdOk");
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
            press(product, "cmdOk");
            EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u) << "a name is needed";
            QTest::keyClicks(product->txtName, QStringLiteral("Lobby Badge"));
            typeNumber(product->jPageSetup1->jstCols, QStringLiteral("2"));
            press(product, "cmdOk");
        });
        press(manager, "cmdAddProduct");
        ASSERT_EQ(manager->lstProducts->count(), 1);
        EXPECT_EQ(manager->lstProducts->currentItem()->text(), QStringLiteral("Lobby Badge"));

        whenShown<frmLabelProduct>([](frmLabelProduct* product) {
            EXPECT_EQ(product->getMode(), frmLabelProduct::Mode::Edit);
            typeNumber(product->jPageSetup1->jstRows, QStringLiteral("4"));
            press(product, "cmdOk");
        });
        press(manager, "cmdEditProduct");
        whenShown<frmLabelProduct>([](frmLabelProduct* product) {
            EXPECT_EQ(product->getMode(), frmLabelProduct::Mode::Duplicate);
            // The original's name is taken: the dialog stays open.
            modMessageBox::recorder().clear();
            press(product, "cmdOk");
            EXPECT_TRUE(product->isVisible());
            product->txtName->setText(QStringLiteral("Lobby Badge 2"));
            press(product, "cmdOk");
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
            press(product, "cmdOk");
            EXPECT_TRUE(product->isVisible());
            EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
            product->txtName->setText(QStringLiteral("Two Cards"));
            press(product, "cmdOk");
        });
        press(chooser, "cmdPageSetup");
        EXPECT_EQ(chooser->getSelectedProduct(), QStringLiteral("Two Cards"));
        // Used as it stands: the chooser holds the changed layout.
        whenShown<frmLabelProduct>([](frmLabelProduct* product) {
            typeNumber(product->jPageSetup1->jstRows, QStringLiteral("3"));
            press(product, "cmdOk");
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

} // namespace

namespace {

// A PostgreSQL server set up on the data-source page: its table's text and
// binary columns are offered, and the document reads the server without
// keeping a password.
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
