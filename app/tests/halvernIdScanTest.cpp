// The visitor desk's scanning, as a receptionist uses it: the scan screen
// that a card reader types into, its look set in Company Setup, and an ID
// document scanned into a new visitor record through the group's scanner
// configuration (a licence image, then SANE's test scanner).
#include "testsupport/waitFor.h"
#include "app/tests/halvernTestSupport.h"
#include "app/tests/scannerDialogDriver.h"
#include "data/attributes/clsZDOColumnAttributesList.h"
#include "data/session/clsZDORecordView.h"
#include "windows/desk/frmCompanySetup.h"
#include "windows/desk/modDeskOptions.h"
#include "windows/scan/frmScanner.h"
#include "windows/scan/jAdminScanScreenLayout.h"
#include "windows/scan/jHVScanScreen.h"
#include "windows/scan/jIDScanPanel.h"
#include "images/idscan/modScannerScanShell.h"
#include "images/idscan/tests/idDocumentFixtures.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jPictureEntry.h"
#include "records/forms/jRecordItem.h"
#include "visitor/company/clsPGKeyFields.h"
#include "platform/scanner/saneScanner.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "records/editor/jPictureEntry.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordModify.h"
#include "shell/databases/clsRegistryDBIApp.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "texts/clsRecordingMessageBox.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/accounts/clsAdminAccFunctionalGroup.h"
#include "visitor/settings/clsOptionsHVGlobal.h"
#include "widgets/controls/jColorLabel.h"
#include "visitor/store/modVisitorStores.h"

#include <QBuffer>
#include <QListWidget>
#include <QMenu>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// One desk at the Lobby; the group "Guests" reads a table with two text
// columns for names, one for the birth date and two picture columns.
class ScanningDesk : public HalvernProgram {
protected:
    frmHalvern* openDesk()
    {
        frmHalvern* w = start();
        if (!w)
            return nullptr;
        company = modFilePathsCommon::getAdminDBPath();
        guests = appData() + QStringLiteral("/guests.db");
        runSql(guests, {QStringLiteral("CREATE TABLE Guests (CardID TEXT, Given TEXT, Family TEXT, Born TEXT, "
                                       "Portrait BLOB, Page BLOB)"),
                        QStringLiteral("INSERT INTO Guests (CardID, Given) VALUES ('7', 'Ada')")});
        runSql(company,
               {QStringLiteral("INSERT INTO resLocation (ID, Name) VALUES (5, 'Lobby')"),
                QStringLiteral("INSERT INTO accLocationPermission (LocationID, FunctionalGroupID) VALUES (5, -1)"),
                QStringLiteral("INSERT INTO resCardSource (ID, Name, Contents, Document) VALUES (3, 'Guests', ?, ?)"),
                QStringLiteral("INSERT INTO accCardSourcePermission (CardSourceID, FunctionalGroupID) VALUES (3, -1)")},
               {{}, {},
                {clsCardholderGroupBinding::writeKeyFields(QStringLiteral("CardID"), QString(), QString()).toUtf8(),
                 badgeDocument(guests, QStringLiteral("Guests"))}});
        EXPECT_TRUE(modApp::getRegistryDB()->getDBIApp()->writeLocationID(5));
        w->reloadUI();
        EXPECT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();
        return w;
    }

    QString company;
    QString guests;
};

TEST_F(ScanningDesk, ACardReaderThatStopsTypingChecksTheCardWithoutEnter)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    modDeskOptions::hvLocal()->setAutoSubmitDelay(30);
    w->reloadUI();
    w->txtScan->clear();
    QTest::keyClicks(w->txtScan, QStringLiteral("7"));
    WAIT_FOR_EQ(presented(w, QStringLiteral("Given")), QStringLiteral("Ada"));
    EXPECT_TRUE(w->cmdCheckIn->isEnabled());
}

// With the workstation's masking on, the card ID shows as stars and the
// real ID is still the one checked.
TEST_F(ScanningDesk, AMaskedCardIDShowsStarsAndTheRealIDIsChecked)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    modDeskOptions::hvLocal()->setMaskScanInput(true);
    w->reloadUI();
    w->txtScan->clear();
    QTest::keyClicks(w->txtScan, QStringLiteral("7"));
    EXPECT_EQ(w->txtScan->displayText(), QStringLiteral("*"));
    EXPECT_EQ(w->jHVScanScreen1->getText(), QStringLiteral("7"));
    QTest::keyClick(w->txtScan, Qt::Key_Return);
    WAIT_FOR_EQ(presented(w, QStringLiteral("Given")), QStringLiteral("Ada"));
    modDeskOptions::hvLocal()->setMaskScanInput(false);
    w->reloadUI();
    QTest::keyClicks(w->txtScan, QStringLiteral("7"));
    EXPECT_EQ(w->txtScan->displayText(), w->txtScan->text());
}

TEST_F(ScanningDesk, CompanySetupSetsTheLookOfTheScanScreen)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    jHVScanScreen* screen = w->jHVScanScreen1;
    EXPECT_EQ(screen->lblSwipeCard->text(), QStringLiteral("Please swipe your card"));
    EXPECT_FALSE(screen->getGraphicRect().isEmpty()) << "the built-in picture shows at first";

    onDialog<frmCompanySetup>([](frmCompanySetup* d) {
        d->lsvCategories->setCurrentRow(d->categoryRow(d->ctlScanScreenLayout));
        jAdminScanScreenLayout* page = d->ctlScanScreenLayout;
        ASSERT_TRUE(page->chkScanScreenGraphic->isChecked());
        page->txtScanScreenText->setText(QStringLiteral("Badge <here> please"));
        page->jclScanScreenBackground->setBackColor(0x00FF00);
        page->cboScanScreenGraphicPosition->setCurrentIndex(0);
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    EXPECT_EQ(screen->lblSwipeCard->text(), QStringLiteral("Badge <here> please"));
    EXPECT_EQ(screen->getGraphicRect(), screen->rect()) << "Stretch covers the whole screen";

    // Without the picture shown, its position and picture are kept.
    onDialog<frmCompanySetup>([](frmCompanySetup* d) {
        jAdminScanScreenLayout* page = d->ctlScanScreenLayout;
        EXPECT_EQ(page->txtScanScreenText->text(), QStringLiteral("Badge <here> please"));
        EXPECT_EQ(page->cboScanScreenGraphicPosition->currentIndex(), 0);
        page->chkScanScreenGraphic->click();
        EXPECT_FALSE(page->cmdBrowseImage->isEnabled());
        EXPECT_FALSE(page->cboScanScreenGraphicPosition->isEnabled());
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    EXPECT_TRUE(screen->getGraphicRect().isEmpty());
    const auto global = modApp::getPrdGlobal();
    ASSERT_TRUE(global);
    const auto options = modVisitorStores::optionsHVGlobal(*global);
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->getShowScanScreenGraphic());
    EXPECT_EQ(options->getScanScreenGraphicPosition(), 0);
    EXPECT_EQ(options->getBackgroundColor(), 0x00FF00);
    EXPECT_TRUE(options->getScanScreenGraphic());
}


TEST_F(ScanningDesk, AnIDDocumentIsScannedIntoANewVisitorRecord)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    w->selectTab(frmHalvern::PersonRecords);
    QTemporaryDir dir;
    const QString card = idfixtures::feedSampleLicence(dir);
    ASSERT_FALSE(card.isEmpty());

    // The scanner configuration, after the question about loading.
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::Yes);
    onDialog<frmScanner>([](frmScanner* d) {
        EXPECT_EQ(d->lblDetectedDeviceName->text(), QStringLiteral("card.png"));
        scannerDialog::readBarcodes(d);
        scannerDialog::mapRow(d, QStringLiteral("Given"), QStringLiteral("First Name"));
        scannerDialog::mapRow(d, QStringLiteral("Family"), QStringLiteral("Last Name"));
        scannerDialog::mapRow(d, QStringLiteral("Born"), QStringLiteral("Date of Birth"));
        scannerDialog::mapRow(d, QStringLiteral("Portrait"), QStringLiteral("Face"));
        scannerDialog::mapRow(d, QStringLiteral("Page"), QStringLiteral("Scanned Document"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    // The Data menu, beside the single record, opens what the Records
    // tab's "..." button opens.
    w->edtRecords->setRecordViewMode(0);
    ASSERT_TRUE(w->mnuData->menuAction()->isVisible());
    ASSERT_TRUE(w->mnuDataConfigScanner->isEnabled());
    w->mnuDataConfigScanner->trigger();
    ASSERT_EQ(shown().size(), 1u) << "only the question";
    // The mapping is stored with the group's badge document.
    const auto stored = clsCardholderGroupBinding::load(3);
    ASSERT_TRUE(stored);
    ASSERT_TRUE(stored->isLinked()) << stored->getError().toStdString();
    const auto* view = dynamic_cast<clsZDORecordView*>(stored->getZDOSession()->getRecordView());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->getColumnAttributes(QStringLiteral("Family"))->getScannerField(), 30);
    EXPECT_EQ(view->getColumnAttributes(QStringLiteral("Page"))->getScannerField(), 50);
    EXPECT_EQ(view->getColumnAttributes(QStringLiteral("CardID"))->getScannerField(), -1);

    // Scan ID opens a new record and fills it; the card ID is typed.
    modMessageBox::recorder().clear();
    QTest::mouseClick(w->jIDScanPanel1->cmdScanDocument, Qt::LeftButton);
    ASSERT_EQ(w->edtRecords->getRecordAction(), jDBEditor::ActionAdd);
    jRecordModify* record = w->edtRecords->jRecordData1->jrmRecordsControl;
    EXPECT_EQ(record->entry(QStringLiteral("Given"))->text(), QStringLiteral("ANDREW"));
    EXPECT_EQ(record->entry(QStringLiteral("Family"))->text(), QStringLiteral("SAMPLE"));
    EXPECT_EQ(record->entry(QStringLiteral("Born"))->text(), QStringLiteral("1986-06-06"));
    EXPECT_FALSE(record->pictureEntry(QStringLiteral("Portrait"))->bytes().isEmpty());
    EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
    EXPECT_FALSE(modScannerScanShell::hasLastScan()) << "the page is gone once used";
    QTest::keyClicks(record->entry(QStringLiteral("CardID")), QStringLiteral("8"));
    ASSERT_TRUE(w->edtRecords->executeSave());
    EXPECT_EQ(sqlite3(guests, QStringLiteral("SELECT Given, Family, Born, length(Portrait) > 0, length(Page) > 0 "
                                             "FROM Guests WHERE CardID = '8'")),
              "ANDREW|SAMPLE|1986-06-06|1|1");

    // SANE's test scanner feeds a page that holds no licence: the page
    // itself lands in the new record, and every other mapped field is named.
    modScannerScanShell::setDocumentSource(QStringLiteral("sane:test:0"));
    QTest::mouseClick(w->jIDScanPanel1->cmdScanDocument, Qt::LeftButton);
    ASSERT_EQ(w->edtRecords->getRecordAction(), jDBEditor::ActionAdd);
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("could not be read"))) << shown()[0].text.toStdString();
    EXPECT_EQ(shown()[1].text,
              QStringLiteral("These fields could not be read:\r\nFirst Name, Last Name, Date of Birth, Face"));
    EXPECT_TRUE(record->entry(QStringLiteral("Given"))->text().isEmpty());
    QTest::keyClicks(record->entry(QStringLiteral("CardID")), QStringLiteral("9"));
    ASSERT_TRUE(w->edtRecords->executeSave());
    EXPECT_EQ(sqlite3(guests, QStringLiteral("SELECT Given IS NULL, length(Page) > 0 FROM Guests WHERE CardID = '9'")),
              "1|1");

    // A scan that fails (nothing to read) leaves no new record open.
    modScannerScanShell::setDocumentSource(dir.filePath(QStringLiteral("missing.png")));
    modMessageBox::recorder().clear();
    QTest::mouseClick(w->jIDScanPanel1->cmdScanDocument, Qt::LeftButton);
    EXPECT_FALSE(shown().empty()) << "the failure is reported";
    EXPECT_EQ(w->edtRecords->getRecordAction(), jDBEditor::ActionView);

    // Automatic feed: a card put in is read into a record being added, and
    // left alone while none is.
    const QString fed = dir.filePath(QStringLiteral("fed.png"));
    ASSERT_TRUE(QFile::copy(card, fed));
    modScannerScanShell::setDocumentSource(fed);
    w->jIDScanPanel1->refreshFeedTimer();
    ASSERT_TRUE(w->jIDScanPanel1->tmrCheckFeed->isActive());
    modMessageBox::recorder().clear();
    QMetaObject::invokeMethod(w->jIDScanPanel1->tmrCheckFeed, "timeout");
    EXPECT_EQ(w->edtRecords->getRecordAction(), jDBEditor::ActionView);
    w->edtRecords->executeAdd();
    QMetaObject::invokeMethod(w->jIDScanPanel1->tmrCheckFeed, "timeout");
    EXPECT_EQ(record->entry(QStringLiteral("Family"))->text(), QStringLiteral("SAMPLE"));
    EXPECT_TRUE(shown().empty());
    EXPECT_TRUE(w->jIDScanPanel1->tmrCheckFeed->isActive());
}

} // namespace

namespace {

// Scan without a mapping opens no record and says where the mapping is
// set; a passport's given names all reach the first name's column when no
// column takes the middle name (ERIKSSON<<ANNA<MARIA gives ANNA MARIA), and
// split between the two when one does.
TEST_F(ScanningDesk, AScanTellsAnEmptyMappingAndKeepsEveryGivenName)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    w->selectTab(frmHalvern::PersonRecords);
    QTemporaryDir dir;
    const QString card = idfixtures::feedSampleLicence(dir);
    ASSERT_FALSE(card.isEmpty());
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::Yes);
    QTest::keyClick(w->jIDScanPanel1->cmdScanDocument, Qt::Key_M, Qt::AltModifier);
    QTest::keyClick(w->jIDScanPanel1->cmdScanDocument, Qt::Key_Space);
    EXPECT_EQ(w->edtRecords->getRecordAction(), jDBEditor::ActionView) << "no record opened to fill nothing";
    ASSERT_FALSE(shown().empty());
    EXPECT_EQ(shown().back().text, QStringLiteral("No field is mapped to the scanner, so a scan would fill nothing. Map the "
                                                  "fields in Data > Configure Scanner... (the \"...\" button beside Scan)."));

    const QString line1 = QStringLiteral("P<UTOERIKSSON<<ANNA<MARIA<<<<<<<<<<<<<<<<<<<");
    const QString line2 = QStringLiteral("L898902C36UTO7408122F3204153ZE184226B<<<<<16");
    struct Case {
        const char* name;
        bool middleMapped;
        const char* given;
        const char* middle;
    };
    for (const Case& c : {Case{"no column for the middle name", false, "ANNA MARIA", ""},
                          Case{"a column for the middle name", true, "ANNA", "MARIA"}}) {
        SCOPED_TRACE(c.name);
        const QString page = dir.filePath(QString::fromLatin1(c.name) + QStringLiteral(".png"));
        ASSERT_TRUE(idfixtures::passportPage(line1, line2).save(page));
        modScannerScanShell::setDocumentSource(page);
        modMessageBox::recorder().clear();
        onDialog<frmScanner>([&](frmScanner* d) {
            d->cboDocumentType->setCurrentIndex(d->cboDocumentType->findText(QStringLiteral("Passport")));
            emit d->cboDocumentType->activated(d->cboDocumentType->currentIndex());
            d->tabMain->setCurrentIndex(1);
            scannerDialog::mapRow(d, QStringLiteral("Given"), QStringLiteral("First Name"));
            scannerDialog::mapRow(d, QStringLiteral("Family"), c.middleMapped ? QStringLiteral("Middle Name")
                                                                               : QStringLiteral("Last Name"));
            QTest::keyClick(d, Qt::Key_Return);
        });
        QTest::keyClick(w->jIDScanPanel1->cmdScannerSetup, Qt::Key_Space);
        QTest::keyClick(w->jIDScanPanel1->cmdScanDocument, Qt::Key_Space);
        ASSERT_EQ(w->edtRecords->getRecordAction(), jDBEditor::ActionAdd);
        jRecordModify* record = w->edtRecords->jRecordData1->jrmRecordsControl;
        EXPECT_EQ(record->entry(QStringLiteral("Given"))->text(), QString::fromLatin1(c.given));
        EXPECT_EQ(record->entry(QStringLiteral("Family"))->text(),
                  c.middleMapped ? QString::fromLatin1(c.middle) : QStringLiteral("ERIKSSON"));
        w->edtRecords->executeCancel();
    }
}

// With no page source chosen on this desk and no scanner found, Scanner
// Configuration shows "Image File..." as the device; Scan, with that dialog
// closed by Escape, uses that choice: it asks for the image file and reads
// the licence in it into a new record, where it said no scanner was found.
TEST_F(ScanningDesk, WithNoScannerFoundScanUsesTheImageFileTheConfigurationShows)
{
    // SANE with no backend: no scanner is found (SANE starts once in a
    // process; where it has started already with its test scanner, this
    // desk cannot be shown without one).
    QTemporaryDir sane;
    QFile dll(sane.filePath(QStringLiteral("dll.conf")));
    ASSERT_TRUE(dll.open(QIODevice::WriteOnly));
    dll.close();
    const QByteArray saneBefore = qgetenv("SANE_CONFIG_DIR");
    qputenv("SANE_CONFIG_DIR", sane.path().toUtf8());
    const std::shared_ptr<void> saneAgain(nullptr, [saneBefore](void*) { qputenv("SANE_CONFIG_DIR", saneBefore); });
    if (!saneScanner::listDevices().empty())
        GTEST_SKIP() << "SANE started before with a scanner in this process";
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    w->selectTab(frmHalvern::PersonRecords);
    QTemporaryDir dir;
    const QString card = idfixtures::feedSampleLicence(dir);
    ASSERT_FALSE(card.isEmpty());
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::Yes);
    onDialog<frmScanner>([](frmScanner* d) {
        scannerDialog::readBarcodes(d);
        scannerDialog::mapRow(d, QStringLiteral("Given"), QStringLiteral("First Name"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    QTest::keyClick(w->jIDScanPanel1->cmdScannerSetup, Qt::Key_Space);
    // The mapping is the group's; the page source is this desk's, and it
    // has none yet.
    modScannerScanShell::setDocumentSource(QString());
    modApp::getRegistryDB()->setValue(QStringLiteral("IDScannerSource"), QString());

    QString device;
    onDialog<frmScanner>([&](frmScanner* d) {
        WAIT_FOR_TRUE(d->lblDetectedDeviceName->isVisible());
        device = d->cboDevice->currentText();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    QTest::keyClick(w->jIDScanPanel1->cmdScannerSetup, Qt::Key_Space);
    EXPECT_EQ(device, QStringLiteral("Image File..."));

    modMessageBox::recorder().clear();
    bool asked = false;
    onDialog<frmCommonDialog>([&](frmCommonDialog*) {
        asked = true;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), card);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QTest::keyClick(w->jIDScanPanel1->cmdScanDocument, Qt::Key_Space);
    EXPECT_TRUE(asked) << "Scan did not ask for the image file";
    EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
    ASSERT_EQ(w->edtRecords->getRecordAction(), jDBEditor::ActionAdd);
    EXPECT_EQ(w->edtRecords->jRecordData1->jrmRecordsControl->entry(QStringLiteral("Given"))->text(),
              QStringLiteral("ANDREW"));
    EXPECT_EQ(modScannerScanShell::getDocumentSource(), card) << "kept, as OK there keeps it";
    w->edtRecords->executeCancel();
}

// A card scanned on the Check In/Out page presents the person's record in
// the record form, each value under its column's name and the picture as a
// picture: the table's own row number is a named field of the record, not
// a nameless number beside the card ID.
TEST_F(ScanningDesk, TheCheckInPagePresentsTheNamesAndThePictureOfTheRecord)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    QImage portrait(40, 50, QImage::Format_RGB32);
    portrait.fill(QColor(140, 110, 90));
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && portrait.save(&buffer, "PNG"));
    runSql(guests, {QStringLiteral("DROP TABLE Guests"),
                    QStringLiteral("CREATE TABLE Guests (Nr INTEGER PRIMARY KEY, CardID TEXT, Given TEXT, Family TEXT, "
                                   "Born TEXT, Portrait BLOB, Page BLOB)"),
                    QStringLiteral("INSERT INTO Guests (Nr, CardID, Given, Family, Portrait) VALUES (1, 'V1001', 'Anna', "
                                   "'Eriksson', ?)")},
           {{}, {}, {png}});
    clsPGKeyFields keys;
    keys.setKeyField(clsPGKeyFields::ID, QStringLiteral("CardID"));
    keys.setKeyField(clsPGKeyFields::FirstName, QStringLiteral("Given"));
    keys.setKeyField(clsPGKeyFields::LastName, QStringLiteral("Family"));
    runSql(company, {QStringLiteral("UPDATE resCardSource SET Contents = ? WHERE ID = 3")},
           {{clsCardholderGroupBinding::writeKeyFields(keys).toUtf8()}});
    w->reloadUI();
    w->selectTab(frmHalvern::PersonInOut);
    w->txtScan->setFocus();
    QTest::keyClicks(w->txtScan, QStringLiteral("V1001"));
    QTest::keyClick(w->txtScan, Qt::Key_Return);
    ASSERT_TRUE(w->cmdCheckIn->isEnabled());
    EXPECT_EQ(presented(w, QStringLiteral("CardID")), QStringLiteral("V1001"));
    EXPECT_EQ(presented(w, QStringLiteral("Given")), QStringLiteral("Anna"));
    EXPECT_EQ(presented(w, QStringLiteral("Family")), QStringLiteral("Eriksson"));
    // The row number is the record's own field, named as the form names it.
    EXPECT_EQ(presented(w, QStringLiteral("Nr")), QStringLiteral("1"));
    jRecordItem* item = w->edtCheckIn->jRecordData1->jrvRecordsControl->item(QStringLiteral("Portrait"));
    ASSERT_TRUE(item && item->picRecord);
    const QLabel* picture = item->picRecord->imgRecord;
    ASSERT_TRUE(picture && picture->isVisibleTo(w));
    EXPECT_FALSE(picture->pixmap().isNull());
    QTest::keyClick(w->cmdCancelCheckIn, Qt::Key_Escape);
}

// A clerk may add visitors but not configure the company: the scanner
// configuration refuses the clerk whatever starts it.
TEST_F(ScanningDesk, OnlyWhoMaySetUpTheCompanyChangesTheScannerMapping)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(addUser(QStringLiteral("clerk"), QStringLiteral("Clerks"), {Role::Add}, QStringLiteral("desk")));
    scriptLogin(QStringLiteral("clerk"), QStringLiteral("desk"));
    w->mnuLogOut->trigger();
    m_login.stop();
    ASSERT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("clerk"));
    EXPECT_TRUE(w->jIDScanPanel1->cmdScanDocument->isEnabled());
    EXPECT_FALSE(w->jIDScanPanel1->cmdScannerSetup->isEnabled());

    // The Data menu's item is always offered; the command refuses.
    w->edtRecords->setRecordViewMode(0);
    ASSERT_TRUE(w->mnuData->menuAction()->isVisible());
    modMessageBox::recorder().clear();
    w->mnuDataConfigScanner->trigger();
    w->jIDScanPanel1->cmdScannerSetup_Click();
    ASSERT_EQ(shown().size(), 2u);
    for (const auto& message : shown())
        EXPECT_EQ(message.text, QStringLiteral("You do not have permission to do this."));
}

} // namespace
