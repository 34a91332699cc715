// A receptionist's day in the real visitor program, started as the program
// starts: a new company, a location and a cardholder group bound to a
// cardholder table, a login, check-ins by typed card ID, a refusal by a
// denying rule, a check-out and the timed check-out with an injected clock.
// The log is read back with the sqlite3 shell.
#include "testsupport/waitFor.h"
#include "app/tests/anotherDesk.h"
#include "app/tests/headlessProgram.h"
#include "app/tests/halvernTestSupport.h"
#include "app/tests/layoutDrag.h"
#include "testsupport/fakeTextsServices.h"
#include "testsupport/fileSizeLimit.h"
#include "texts/modCatalogue.h"
#include "texts/modErrorTextsKeys.h"
#include "texts/modL10.h"
#include "texts/modMSGReliabilityKeys.h"
#include "texts/modPrintTextsKeys.h"
#include "windows/desk/frmCardholderGroup.h"
#include "windows/scan/jHVScanScreen.h"
#include "windows/equipment/frmAdminResEquipment.h"
#include "windows/equipment/jAdminResEquipmentList.h"
#include "widgets/lists/jItemDescList.h"
#include <QBuffer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QComboBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QFocusEvent>
#include <QHeaderView>
#include <QFileInfo>
#include <QToolButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QScreen>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QComboBox>
#include <QTableView>
#include <QStyle>
#include <QTreeWidget>
#include "windows/equipment/frmAdminPrdEquipmentLabels.h"
#include "windows/print/frmPrint.h"
#include "print/printers/clsPrinter.h"
#include "print/tests/cupsTestSupport.h"
#include "core/collections/clsSelectionList.h"
#include "data/session/clsZDOSession.h"
#include "data/select/clsZDOSelectChoices.h"
#include "data/select/clsZDOSelectStatement.h"
#include "data/filter/clsZDOFilter.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/infZDORecordset.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "fields/kinds/clsVFFillIn.h"
#include "print/engine/clsPrintOptions.h"
#include "dialogs/print/frmPrintProgress.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "graphics/clsDrawContext.h"
#include "app/tests/nameCard.h"
#include "objects/text/clsTextField.h"
#include "objects/text/clsVFDatabase.h"
#include "platform/rtf/rtfWriter.h"
#include "core/collections/clsItemDesc.h"
#include "core/collections/clsItemDescList.h"
#include "visitor/rules/modAdminDBIRes.h"
#include "windows/equipment/frmEquipmentMigrator.h"
#include "windows/equipment/jEquipmentManager.h"
#include "windows/equipment/jEquipmentTagOptions.h"
#include "widgets/fields/jVFSerialNumber.h"
#include "windows/equipment/jEquipmentTracker.h"
#include "windows/equipment/modEquipmentDesk.h"
#include "objects/images/modAccessBitmapObject.h"
#include <QRadioButton>
#include "windows/desk/frmCompanySetup.h"
#include "windows/admin/frmAdminResLocation.h"
#include "windows/admin/jFieldMapping.h"
#include "windows/admin/jAdminResCardSourceList.h"
#include "windows/admin/jAdminResLocationList.h"
#include "widgets/lists/jItemDescList.h"
#include <QTreeWidget>
#include "visitor/mail/jSmtpMail.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modFirstUseDialogs.h"
#include <QCheckBox>
#include <QLineEdit>
#include "windows/desk/frmCompanyLocalSettings.h"
#include "widgets/datetime/jTime.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "windows/launcher/modWindowDialogs.h"
#include "windows/desk/frmLookupRecord.h"
#include "windows/desk/frmWatchListResults.h"
#include "windows/desk/frmManageWatchList.h"
#include "records/source/frmDBSetup.h"
#include "windows/desk/frmWatchListSettings.h"
#include "windows/desk/jWatchListSettings.h"
#include "windows/report/frmReportPrint.h"
#include "windows/operator/frmHistory.h"
#include "records/editor/jDBNavigator.h"
#include "windows/desk/jHVMessenger.h"
#include <QMenu>
#include <QStatusBar>
#include "records/editor/jDBEditor.h"
#include "records/list/clsRecordPageModel.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordModify.h"
#include "records/editor/jRecordView.h"
#include "records/editor/jDBFind.h"
#include "records/editor/jDBNavigator.h"
#include "windows/logs/clsLogReportModel.h"
#include "windows/logs/frmAdminLogDefinition.h"
#include "windows/logs/jAdminLogDefinitionList.h"
#include "windows/logs/jLogDateRange.h"
#include "windows/logs/jLogView.h"
#include "windows/logs/jWeekdaySettings.h"
#include "records/forms/frmZDORecordViewCustomization.h"
#include "records/forms/jRecordCustomize.h"
#include "templates/preview/jDocumentPreview.h"
#include "records/editor/jRecordView.h"
#include "records/forms/jDBView.h"
#include "records/forms/jRecordFrame.h"
#include "records/forms/modRecordFormLayout.h"
#include "data/session/clsZDORecordView.h"
#include "visitor/groups/clsCardholderGroupBinding.h"
#include "windows/desk/modDeskOptions.h"
#include "windows/desk/modCardholderFiles.h"
#include "data/tests/odbcEnvironment.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "windows/accounts/frmAuthorizationSetupInvitation.h"
#include "windows/accounts/jAdminAccFGSelector.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "visitor/company/clsWatchListSettings.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "visitor/settings/clsOptionsCalendar.h"
#include "windows/accounts/frmAdminAccUserList.h"
#include "visitor/company/modCompanyForm.h"
#include "visitor/store/modVisitorStores.h"
#include <QListWidget>
#include <QSpinBox>
#include <QTableWidget>

namespace {

using HalvernDesk = HalvernProgram;

// The desk of a first start, on the sample company as the program makes it.
class HalvernFirstStart : public HalvernProgram {
protected:
    bool startsWithTheShippedSample() const override { return true; }
};

TEST_F(HalvernFirstStart, AReceptionistCreatesACompanyAndChecksVisitorsInAndOut)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    // The sample company has its location, but this desk is not at it yet:
    // the banner says so.
    EXPECT_EQ(w->stkMain->currentWidget(), w->jMessage1);
    EXPECT_EQ(w->jMessage1->getMessage(),
              QStringLiteral("Location has not been assigned to this terminal. Please assign a location to this terminal."));

    // A new company is empty: it has no location yet.
    const QString company = appData() + QStringLiteral("/Front Desk.kvn");
    modFileCompany::setBrowser({{}, {}, [company] { return company; }, {}});
    modMessageBox::recorder().queueReply(mb::No);
    w->mnuNewCompany->trigger();
    ASSERT_TRUE(QFile::exists(company));
    EXPECT_EQ(modFilePathsCommon::getAdminDBPath(), company);
    EXPECT_EQ(w->jMessage1->getMessage(),
              QStringLiteral("Locations have not been configured. Please configure locations to proceed."));

    const QString visitors = appData() + QStringLiteral("/visitors.db");
    runSql(visitors, {QStringLiteral("CREATE TABLE Visitors (CardID TEXT, FirstName TEXT, LastName TEXT, "
                                     "Active BOOLEAN, Expires TEXT)"),
                      QStringLiteral("INSERT INTO Visitors VALUES ('1001', 'Ada', 'Byron', 'True', ''), "
                                     "('1002', 'Bob', 'Stale', 'True', '01/31/2020 10:00:00')")});
    // Company Setup: a location and a cardholder group bound to the table.
    onDialog<frmCompanySetup>([visitors](frmCompanySetup* d) {
        d->lsvCategories->setCurrentRow(1);
        onDialog<frmAdminResLocation>([](frmAdminResLocation* l) {
            QTest::keyClicks(l->txtLocationName, QStringLiteral("Lobby"));
            QTest::keyClick(l->txtLocationName, Qt::Key_Return);
        });
        QTest::mouseClick(d->jarllLocations->jItemDescList1->cmdAdd, Qt::LeftButton);
        d->lsvCategories->setCurrentRow(0);
        onDialog<frmCardholderGroup>([visitors](frmCardholderGroup* g) {
            QTest::keyClicks(g->txtCardSourceName, QStringLiteral("Visitors"));
            chooseDatabaseSource(g->cmdDatabaseSource, visitors, QStringLiteral("Visitors"));
            EXPECT_EQ(g->txtDatabaseName->text(), QFileInfo(visitors).fileName());
            // The chosen table's columns are guessed by their names.
            EXPECT_EQ(g->cboIDField->currentText(), QStringLiteral("CardID"));
            EXPECT_EQ(g->cboActiveField->currentText(), QStringLiteral("Active"));
            // 'Is Active' offers the blank and the one Boolean column; the
            // e-mail box is not shown.
            EXPECT_EQ(g->cboActiveField->count(), 2);
            EXPECT_FALSE(g->cboEmailField->isVisibleTo(g));
            EXPECT_EQ(g->cboFirstNameField->currentText(), QStringLiteral("FirstName"));
            EXPECT_EQ(g->cboLastNameField->currentText(), QStringLiteral("LastName"));
            EXPECT_EQ(g->cboEmailField->currentText(), QString()) << "no column for it";
            g->cboExpirationField->setCurrentText(QStringLiteral("Expires"));
            QTest::mouseClick(g->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(d->jarcslGroups->jItemDescList1->cmdAdd, Qt::LeftButton);
        EXPECT_EQ(d->jarcslGroups->jItemDescList1->lsvItemDescs->topLevelItemCount(), 1);
        EXPECT_EQ(d->jarllLocations->jItemDescList1->lsvItemDescs->topLevelItemCount(), 1);
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    ASSERT_TRUE(w->mnuCompanySetup->isEnabled());
    w->mnuCompanySetup->trigger();
    EXPECT_EQ(w->jMessage1->getMessage(),
              QStringLiteral("Location has not been assigned to this terminal. Please assign a location to this terminal."));

    // Local Settings, through the banner's button: this desk is at the
    // Lobby, records check-outs and has Friday and Saturday as its weekend.
    onDialog<frmCompanyLocalSettings>([](frmCompanyLocalSettings* d) {
        d->cboCurrentLocation->setCurrentText(QStringLiteral("Lobby"));
        d->chkEnableCheckOut->setChecked(true);
        for (int i = 1; i <= 7; ++i) {
            const int32_t day = d->jWeekdaySettings1->weekdayOfBox(i);
            d->jWeekdaySettings1->chkWeekend[static_cast<size_t>(i)]->setChecked(day == 6 || day == 7);
        }
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
    });
    QTest::mouseClick(w->jMessage1->cmdButton, Qt::LeftButton);
    {
        const auto calendar = modVisitorStores::optionsCalendar(*modDeskOptions::prdLocal());
        ASSERT_TRUE(calendar);
        EXPECT_EQ(calendar->getWeekends(), (QVariantList{QStringLiteral("6"), QStringLiteral("7")}));
        // Rules for the weekend or the working days now go by this week.
        clsAdminResAccessRule rule;
        rule.daysOption = clsAdminResAccessRule::Weekends;
        EXPECT_EQ(rule.effectiveDays(), (QList<int32_t>{6, 7}));
        rule.daysOption = clsAdminResAccessRule::Weekdays;
        EXPECT_EQ(rule.effectiveDays(), (QList<int32_t>{1, 2, 3, 4, 5}));
    }
    ASSERT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();
    const QString location = QString::fromStdString(sqlite3(company, QStringLiteral("SELECT ID FROM resLocation")));
    const QString group = QString::fromStdString(sqlite3(company, QStringLiteral("SELECT ID FROM resCardSource")));
    const auto stored = clsCardholderGroupBinding::load(group.toInt());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->getKeyFields().getKeyField(clsPGKeyFields::LastName), QStringLiteral("LastName"));
    EXPECT_EQ(stored->getKeyFields().getKeyField(clsPGKeyFields::Email), QString());
    runSql(company, {QStringLiteral(R"(UPDATE accUser SET "Password" = ? WHERE UserName = 'Administrator')")},
           {{modPasswordHash::hashPassword(QStringLiteral("front desk"))}});

    // Log out and back in: the desk comes up ready at the Lobby.
    scriptLogin(QStringLiteral("Administrator"), QStringLiteral("front desk"));
    w->mnuLogOut->trigger();
    m_login.stop();
    ASSERT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Halvern - Lobby"));
    ASSERT_EQ(w->cboCardSource->currentText(), QStringLiteral("Visitors"));
    // It opens on Records, this workstation's start screen; the receptionist
    // goes to Check In/Out.
    EXPECT_EQ(w->getSelectedTab(), frmHalvern::PersonRecords);
    w->selectTab(frmHalvern::PersonInOut);

    scan(w, QStringLiteral("1001"));
    ASSERT_TRUE(w->cmdCheckIn->isEnabled());
    QTest::keyClicks(w->txtComments, QStringLiteral("badge 7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    EXPECT_EQ(w->lblScanMessage->text().toStdString(), std::string("Access Granted"));

    scan(w, QStringLiteral("1002"));
    w->mnuPersonCheckIn->trigger();
    expectRefusal(w, "Group Access Rule: Card is expired.");

    // A rule that keeps this cardholder out, as the rule windows store it.
    const auto resources = modVisitorStores::resources();
    ASSERT_TRUE(resources);
    clsAdminResAccessRule banned;
    banned.name = QStringLiteral("Banned");
    banned.allowAccess = false;
    clsAdminResScope scope;
    scope.setCardSourceID(group.toInt());
    scope.setCardHolderID(QStringLiteral("1001"));
    ASSERT_TRUE(resources->addAccessRule(banned, {scope})) << resources->lastError().toStdString();
    scan(w, QStringLiteral("1001"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    expectRefusal(w, "Personal Access Rule: Banned");
    ASSERT_TRUE(resources->deleteAccessRule(banned.id));

    scan(w, QStringLiteral("1001"));
    QTest::mouseClick(w->cmdCheckOut, Qt::LeftButton);
    EXPECT_EQ(w->lblScanMessage->text().toStdString(), std::string("Check Out Successful"));

    // Back in, then the desk's timed check-out at six in the evening.
    scan(w, QStringLiteral("1001"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    auto local = modApp::getPrdLocal();
    ASSERT_TRUE(local);
    local->getOptionsHVLocal()->setEnableAutoCheckOut(true);
    local->getOptionsHVLocal()->setAutoCheckOutTime(rt::OleDate::fromDateTime(QDateTime(QDate(1899, 12, 30), QTime(18, 0))));
    QDateTime now(QDate(2026, 12, 18), QTime(17, 0, 10));
    w->setClock([&now] { return now; });
    w->tmrAutoCheckOut_Timer();
    now = QDateTime(QDate(2026, 12, 18), QTime(18, 0, 10));
    w->tmrAutoCheckOut_Timer();
    now = QDateTime(QDate(2026, 12, 18), QTime(18, 1, 10));
    w->tmrAutoCheckOut_Timer();

    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT ActionID, ResultID, LocationID, CardSourceID, CardHolderID, "
                                              "Comments FROM logPerson ORDER BY ID")),
              QStringLiteral("4|1|L|G|1001|badge 7\n"
                             "4|2|L|G|1002|Access Denied \n"
                             "4|2|L|G|1001|Access Denied \n"
                             "5|1|L|G|1001|\n"
                             "4|1|L|G|1001|\n"
                             "7|1|L|G|1001|")
                  .replace(QStringLiteral("L|G"), location + QLatin1Char('|') + group)
                  .toStdString());
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT COUNT(*) FROM logPerson WHERE FlagID <> 0")), std::string("0"));
}

} // namespace

namespace {

frmHalvernWizard* openWizard()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* wizard = qobject_cast<frmHalvernWizard*>(w); wizard && wizard->isVisible())
            return wizard;
    return nullptr;
}

} // namespace

// The welcome dialog comes up once over the new main window, offers the
// administrator every task, and Continue with the box cleared keeps it
// from coming back.
TEST_F(HalvernDesk, TheWelcomeDialogOffersTheTasksAndCanBeTurnedOff)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    WAIT_FOR_TRUE(openWizard());
    frmHalvernWizard* wizard = openWizard();
    EXPECT_TRUE(wizard->isModal());
    for (QWidget* task : {wizard->fraSetup, wizard->fraLocal, wizard->fraAccounts, wizard->fraGettingStartedGuide})
        EXPECT_TRUE(task->isVisible()) << task->objectName().toStdString();
    EXPECT_EQ(wizard->lblWelcomeTitle->text(), QStringLiteral("Welcome to Halvern"));
    ASSERT_TRUE(wizard->chkShowAtStartup->isChecked());
    wizard->chkShowAtStartup->click();
    // The accounts of the new company are not set up: the invitation to
    // protect the program follows the welcome dialog, and No leaves the
    // desk as it was.
    bool invited = false;
    onDialog<frmAuthorizationSetupInvitation>([&invited](frmAuthorizationSetupInvitation* d) {
        invited = true;
        QTest::mouseClick(d->cmdNo, Qt::LeftButton);
    });
    QTest::mouseClick(wizard->cmdContinue, Qt::LeftButton);
    WAIT_FOR_TRUE(!openWizard());
    WAIT_FOR_TRUE(invited);
    WAIT_FOR_TRUE(!QApplication::activeModalWidget());
    modHalvernWizard::showIfWanted(w, w);
    QApplication::processEvents();
    EXPECT_FALSE(openWizard());
}

namespace {

// The sample company set up by hand for one desk at the Lobby with the
// group "Visitors" over a small cardholder file.
class FrontDesk : public HalvernProgram {
protected:
    void TearDown() override
    {
        // The root's texts services are in place as the test found them:
        // the tests after it in this process run the assembled program,
        // whose windows stay English under the lower layers' texts fakes.
        EXPECT_NE(modServices::Service<infTextsSession>::find(), testfakes::sessionSlot().get());
        EXPECT_NE(modServices::Service<infProgramIdentity>::find(), testfakes::identitySlot().get());
        EXPECT_NE(modServices::Service<infDialogLauncher>::find(), testfakes::launcherSlot().get());
        HalvernProgram::TearDown();
    }

    // The running desk's texts in one language of the built language
    // database while the object lives, through the desk's own texts
    // services; English again afterwards, however the test ends.
    class DeskLanguage {
    public:
        explicit DeskLanguage(int32_t code)
        {
            modL10::openLanguageDatabaseAt(QStringLiteral(QUILLORY_BUILT_LANGUAGE_DATABASE), code);
        }
        ~DeskLanguage()
        {
            modL10::releaseLanguageDatabase();
            modL10::clearStrings();
        }
        DeskLanguage(const DeskLanguage&) = delete;
        DeskLanguage& operator=(const DeskLanguage&) = delete;
    };

    // Keeps the dialogs of the desk's first showing away while the guard
    // lives: a test that shows the desk drives it without them.
    static std::shared_ptr<void> withoutFirstUseDialogs()
    {
        modFirstUseDialogs::setWanted(false);
        return std::shared_ptr<void>(nullptr, [](void*) { modFirstUseDialogs::setWanted(true); });
    }

    // A print queue of Letter paper (a PDF printer) handing its jobs to the
    // socket; empty, or what lpadmin answered.
    static QString addLetterQueue(printTest::LocalScheduler& scheduler, const printTest::SocketPrinter& socket,
                                  const QString& queue)
    {
        return scheduler.addPpdQueue(queue, socket.uri(), printTest::letterAndA4Ppd(QStringLiteral("Badge PDF")));
    }

    // Puts the object on the front of the badge design's current design.
    static void addToTheFront(clsDocument& badge, int32_t type, const infDesignObject& data)
    {
        auto object = std::make_shared<clsObject>();
        object->setObjectData(type, &data);
        clsCollDesigns::ofDocument(badge)
            ->getCurrentDesign()
            ->getLayers(DesignSide::front)
            ->getLayerItem(1)
            ->getObjects()
            ->addObject(object);
    }

    // The database field of the column.
    static std::shared_ptr<clsVFDatabase> column(const QString& name)
    {
        auto field = std::make_shared<clsVFDatabase>();
        field->setFieldName(name);
        return field;
    }

    // The text of a PDF job as pdftotext reads it, its spaces made single.
    static QString textOfJob(const QByteArray& job)
    {
        const QTemporaryDir out;
        const QString pdf = out.filePath(QStringLiteral("badge.pdf"));
        QFile file(pdf);
        if (!file.open(QIODevice::WriteOnly) || file.write(job) != job.size())
            return QStringLiteral("(the job could not be written)");
        file.close();
        QProcess reader;
        reader.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        if (!reader.waitForFinished(60000))
            return QStringLiteral("(pdftotext did not finish)");
        return QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    }

    // Prints Ada's badge (card ID 7) from the Records tab, the queue chosen
    // in the Print dialog; whether the dialog offered the queue.
    static bool printAdasBadgeOn(frmHalvern* w, const QString& queue)
    {
        w->selectTab(frmHalvern::PersonRecords);
        jDBEditor* editor = w->edtRecords;
        editor->setCurrentKey(1LL);
        editor->listModel()->setSelectedKeys({1LL});
        bool chosen = false;
        printOnQueue(queue, &chosen);
        modMessageBox::recorder().clear();
        editor->executePrint();
        return chosen;
    }

    // An alert of the group Visitors (of one of its cardholders when named)
    // shown on the action given.
    static void addGroupAlert(const QString& name, const QString& header, int32_t action,
                              const QString& cardHolderID = QString())
    {
        clsAdminResAlert alert;
        alert.name = name;
        alert.header = header;
        alert.showOnAction = action;
        clsAdminResScope scope;
        scope.setCardSourceID(3);
        scope.setCardHolderID(cardHolderID);
        ASSERT_TRUE(modVisitorStores::resources()->addAlert(alert, {scope}))
            << modVisitorStores::resources()->lastError().toStdString();
    }

    // An alert of the group Visitors on checking in, "Escort required" with
    // the text given, that asks for the clearance code given.
    static void addEscortAlert(const QString& message, const QString& code)
    {
        clsAdminResAlert escort;
        escort.name = QStringLiteral("Escort");
        escort.header = QStringLiteral("Escort required");
        escort.message = message;
        escort.showOnAction = 4;
        escort.clearanceRequired = true;
        escort.setClearanceCode(code);
        clsAdminResScope scope;
        scope.setCardSourceID(3);
        ASSERT_TRUE(modVisitorStores::resources()->addAlert(escort, {scope}))
            << modVisitorStores::resources()->lastError().toStdString();
    }

    // A notice every check-in of the group Visitors shows.
    static void addCheckInNotice() { addGroupAlert(QStringLiteral("Notice"), QStringLiteral("Show the house rules"), 4); }

    frmHalvern* openFrontDesk(bool recordCheckOuts)
    {
        frmHalvern* w = start();
        if (!w)
            return nullptr;
        company = modFilePathsCommon::getAdminDBPath();
        setUpLobbyDesk(w,
                       {QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)"),
                        QStringLiteral("INSERT INTO Visitors VALUES ('7', 'Ada'), ('007', 'Bond')")},
                       recordCheckOuts);
        return w;
    }

    // The desk set up afresh and opened in the language of that code.
    frmHalvern* openFrontDeskIn(int32_t language)
    {
        SetUp();
        headlessProgram::chooseLanguage(modMainHalvern::registerProgram, language);
        return openFrontDesk(true);
    }

    std::string log() const
    {
        return sqlite3(company, QStringLiteral("SELECT ActionID, ResultID, CardHolderID, FlagID FROM logPerson ORDER BY ID"));
    }

    // Company Setup, the group "Visitors", Edit: inDialog runs in its
    // properties dialog as it comes up with what is stored.
    void editGroup(frmHalvern* w, std::function<void(frmCardholderGroup*)> inDialog)
    {
        onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
            d->jarcslGroups->jItemDescList1->setSelectedFromName(QStringLiteral("Visitors"));
            onDialog<frmCardholderGroup>([&](frmCardholderGroup* g) {
                EXPECT_EQ(g->txtDatabaseName->text(), QStringLiteral("visitors.db"));
                EXPECT_EQ(modCardholderFiles::sessionFile(g->designSession()), appData() + QStringLiteral("/visitors.db"));
                EXPECT_EQ(g->designSession()->getCommand()->getLinkedTable(), QStringLiteral("Visitors"));
                EXPECT_TRUE(g->jMessageKeyFields->isHidden());
                EXPECT_FALSE(g->fraReportFieldsBody->isHidden());
                inDialog(g);
            });
            QTest::mouseClick(d->jarcslGroups->jItemDescList1->cmdEdit, Qt::LeftButton);
            QTest::mouseClick(d->cmdClose, Qt::LeftButton);
        });
        w->mnuCompanySetup->trigger();
    }

    QString company;
};

TEST_F(FrontDesk, CheckInsAreLoggedByTheDesksCheckOutRecordingAndTheCardholdersState)
{
    struct Case {
        const char* name;
        bool recordCheckOuts;
        std::string log; // after checking in "7" twice, then "007" once
    };
    const Case cases[] = {
        {"check-outs recorded", true, "4|1|7|0\n8|1|7|1\n4|1|007|1"},
        {"check-ins only", false, "6|1|7|0\n6|1|7|0\n6|1|007|0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        frmHalvern* w = openFrontDesk(c.recordCheckOuts);
        ASSERT_TRUE(w);
        for (const char* id : {"7", "7", "007"}) {
            scan(w, QString::fromLatin1(id));
            // A desk that records no check-outs offers none.
            EXPECT_EQ(w->cmdCheckOut->isVisibleTo(w), c.recordCheckOuts);
            QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
            EXPECT_EQ(w->lblScanMessage->text(), QStringLiteral("Access Granted"));
        }
        EXPECT_EQ(log(), c.log);
        TearDown();
    }
}

// Each attempt's one person log entry is written as soon as its outcome is
// decided, and an attempt whose alert waits when the desk closes is
// written as refused.
TEST_F(HalvernDesk, EveryAttemptIsWrittenOnceAsSoonAsItsOutcomeIsDecided)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const QString company = modFilePathsCommon::getAdminDBPath();
    everyAttemptIsWrittenOnce(w, [company](const QString& sql) {
        const QString text = QString::fromStdString(sqlite3(company, sql));
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
    });
}

// A desk that cannot tell where it is, or which alerts apply, lets nobody
// in: a stored location another desk deleted leaves the setup banner, and
// alerts that cannot be read refuse the check-in with the reason.
TEST_F(FrontDesk, ACheckInIsRefusedWhenTheLocationIsGoneOrTheAlertsCannotBeRead)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    runSql(company, {QStringLiteral("ALTER TABLE resAlertScope RENAME TO resAlertScopeGone")});
    modMessageBox::recorder().clear();
    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    EXPECT_NE(w->lblScanMessage->text(), QStringLiteral("Access Granted"));
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT COUNT(*) FROM logPerson WHERE ResultID = 1")), "0");
    EXPECT_TRUE(w->txtScan->isEnabled()) << "the desk is ready again";
    runSql(company, {QStringLiteral("ALTER TABLE resAlertScopeGone RENAME TO resAlertScope")});

    runSql(company, {QStringLiteral("INSERT INTO resLocation (ID, Name) VALUES (6, 'Garage')"),
                     QStringLiteral("DELETE FROM resLocation WHERE ID = 5")});
    w->reloadUI();
    EXPECT_NE(w->stkMain->currentWidget(), w->fraWork);
    EXPECT_EQ(w->jMessage1->getMessage().toStdString(),
              "Location assigned to this terminal is invalid. Please assign a valid location to this terminal.");
    w->cmdCheckIn_Click();
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT COUNT(*) FROM logPerson WHERE ResultID = 1")), "0");
}

// The workstation's screen switches decide the tab strip (shown only with
// a choice of screens) and the timed check-out (only with the Check In/Out
// screen shown); its start screen is the one the desk opens to.
TEST_F(FrontDesk, TheScreenSwitchesDecideTheTabStripTheTimedCheckOutAndTheStartScreen)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    const auto options = modDeskOptions::hvLocal();
    options->setEnableAutoCheckOut(true);
    struct Case {
        const char* what;
        bool inOut, records, logs;
        bool strip, timer;
    } cases[] = {
        {"all three", true, true, true, true, true},
        {"Check In/Out alone", true, false, false, false, true},
        {"Records and Logs", false, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        options->setShowPersonInOut(c.inOut);
        options->setShowPersonRecords(c.records);
        options->setShowPersonLogs(c.logs);
        for (auto set : {&clsOptionsHVLocal::setShowEquipmentInOut, &clsOptionsHVLocal::setShowEquipmentRecords,
                         &clsOptionsHVLocal::setShowEquipmentLogs})
            (options.get()->*set)(false);
        w->reloadUI();
        EXPECT_EQ(!w->jHVTabs1->isHidden(), c.strip);
        EXPECT_EQ(w->tmrAutoCheckOut->isActive(), c.timer);
    }
    options->setShowPersonInOut(true);
    options->setStartupTab(frmHalvern::PersonLogs);
    w->hideUI();
    w->reloadUI();
    EXPECT_EQ(w->getSelectedTab(), frmHalvern::PersonLogs);
}

// The tabs not shown at the start are built when first shown, and building
// them never changes the window's size: the first frame is the window the
// user keeps.
TEST_F(FrontDesk, TheTabsBuiltOnFirstShowingLeaveTheWindowAsItOpened)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    w->selectTab(frmHalvern::PersonInOut);
    QApplication::processEvents();
    EXPECT_FALSE(w->jLogViewPerson) << "not built before the Logs tab shows";
    EXPECT_FALSE(w->jEquipmentTracker1) << "not built before the Equipment In/Out tab shows";
    const QSize opened = w->size();
    const QSize smallest = w->minimumSizeHint();
    for (int32_t tab : {frmHalvern::PersonRecords, frmHalvern::PersonLogs, frmHalvern::EquipmentInOut,
                        frmHalvern::EquipmentRecords, frmHalvern::EquipmentLogs}) {
        SCOPED_TRACE(tab);
        w->selectTab(tab);
        QApplication::processEvents();
        ASSERT_EQ(w->getSelectedTab(), tab);
        EXPECT_TRUE(w->stkViews->currentWidget()->isVisible());
        EXPECT_FALSE(w->stkViews->currentWidget()->objectName().isEmpty()) << "the tab's own page shows";
        EXPECT_EQ(w->size(), opened);
        EXPECT_EQ(w->minimumSizeHint(), smallest);
    }
}

// The help for a visitor without a card, opened from the Check In/Out page
// of the desk at the size it opens with, shows all its notes without a
// scroll bar, in every language.
TEST_F(FrontDesk, TheNoCardHelpShowsWholeInEveryLanguage)
{
    for (int32_t language = 0; language < 5; ++language) {
        SCOPED_TRACE(language);
        frmHalvern* w = openFrontDeskIn(language);
        ASSERT_TRUE(w);
        w->selectTab(frmHalvern::PersonInOut);
        QApplication::processEvents();
        ASSERT_TRUE(w->jHVScanScreen1);
        const QSize opened = w->size();
        QTest::mouseClick(w->jHVScanScreen1->jHLDoNotHaveACard, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(w->jHVScanScreen1->areHintsShown());
        auto* area = w->jHVScanScreen1->findChild<QScrollArea*>(QStringLiteral("scrDoNotHaveACardNotes"));
        ASSERT_TRUE(area);
        QWidget* notes = area->widget();
        ASSERT_TRUE(notes);
        EXPECT_FALSE(area->verticalScrollBar()->isVisible()) << "the help must be scrolled";
        EXPECT_GE(area->viewport()->height(), notes->heightForWidth(area->viewport()->width()));
        // The page makes room for it: nothing of the screen is squeezed
        // under the lines below it, and the window stays on the screen.
        EXPECT_GE(w->jHVScanScreen1->height(), w->jHVScanScreen1->minimumSizeHint().height());
        EXPECT_GE(w->height(), opened.height());
        EXPECT_EQ(w->width(), opened.width());
        ASSERT_TRUE(w->screen());
        EXPECT_LE(w->frameGeometry().height(), w->screen()->availableGeometry().height());
        TearDown();
    }
}

// A found card's record shows whole in the check-in panel at the size the
// desk opens with, in every language: the room kept below it for the
// messages is no larger than a message takes, and a message coming (an
// alert run with its answers) leaves the record and its commands in place.
TEST_F(FrontDesk, TheCheckInPanelShowsTheWholeRecordAndAMessageLeavesItInPlace)
{
    const auto quiet = withoutFirstUseDialogs();
    for (int32_t language = 0; language < 5; ++language) {
        SCOPED_TRACE(language);
        frmHalvern* w = openFrontDeskIn(language);
        ASSERT_TRUE(w);
        // An alert of a line of text that asks for a clearance code: the
        // tallest message a check-in shows.
        addEscortAlert(QStringLiteral("Call the host before letting the visitor in."), QStringLiteral("2468"));
        // A visitor with a portrait besides the names.
        QImage portrait(40, 50, QImage::Format_RGB32);
        portrait.fill(QColor(140, 110, 90));
        QByteArray png;
        QBuffer buffer(&png);
        ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && portrait.save(&buffer, "PNG"));
        runSql(appData() + QStringLiteral("/visitors.db"),
               {QStringLiteral("DROP TABLE Visitors"),
                QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT, Company TEXT, Host TEXT, Portrait BLOB)"),
                QStringLiteral("INSERT INTO Visitors (CardID, Name, Company, Portrait) VALUES ('7', 'Ada', 'Mill', ?)")},
               {{}, {}, {png}});
        w->reloadUI();
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kWaitForDefaultMs));
        const QSize opened = w->size();
        scan(w, QStringLiteral("7"));
        QApplication::processEvents();
        jDBEditor* e = w->edtCheckIn;
        ASSERT_TRUE(e && e->isVisible());
        // The record's form, in its scroll pane.
        auto* form = e->findChild<QScrollArea*>(QStringLiteral("fraRecordData"));
        ASSERT_TRUE(form);
        EXPECT_FALSE(form->verticalScrollBar()->isVisible()) << "the record is cut off";
        EXPECT_EQ(w->size(), opened);
        const QRect record = e->geometry();
        const QPoint buttons = w->fraCheckInOutButtons->mapTo(w, QPoint());
        ASSERT_TRUE(w->jHVMessenger1->isHidden());

        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
        ASSERT_TRUE(w->jHVMessenger1->isWaiting());
        QApplication::processEvents();
        EXPECT_TRUE(w->jHVMessenger1->isVisible());
        EXPECT_TRUE(w->jHVMessenger1->cmdAlertAck->isVisible());
        EXPECT_TRUE(w->jHVMessenger1->txtClearanceCode->isVisible());
        EXPECT_EQ(e->geometry(), record) << "the message moved the record";
        EXPECT_EQ(w->fraCheckInOutButtons->mapTo(w, QPoint()), buttons);
        EXPECT_EQ(w->size(), opened);
        // The message shows whole in the room kept for it, below the record,
        // and leaves the remark and the commands in view beside it.
        EXPECT_GE(w->jHVMessenger1->height(), w->jHVMessenger1->sizeHint().height());
        EXPECT_GE(w->jHVMessenger1->mapTo(w, QPoint()).y(), e->mapTo(w, QPoint(0, e->height())).y());
        const QRect message(w->jHVMessenger1->mapTo(w, QPoint()), w->jHVMessenger1->size());
        for (QWidget* command : {static_cast<QWidget*>(w->txtComments), static_cast<QWidget*>(w->cmdCheckIn),
                                 static_cast<QWidget*>(w->cmdCheckOut), static_cast<QWidget*>(w->cmdCancelCheckIn)}) {
            EXPECT_TRUE(command->isVisible()) << command->objectName().toStdString();
            EXPECT_FALSE(message.intersects(QRect(command->mapTo(w, QPoint()), command->size())))
                << command->objectName().toStdString() << " is under the message";
        }
        QTest::mouseClick(w->jHVMessenger1->cmdCancel, Qt::LeftButton);
        TearDown();
    }
}

// An alert longer than the room a check-in message is given shows whole:
// the band below the record grows for it (the record gives way, a scroll bar
// at worst) rather than cutting the text or its answers off.
TEST_F(FrontDesk, ALongAlertShowsWholeAndKeepsItsAnswersInView)
{
    const auto quiet = withoutFirstUseDialogs();
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    addEscortAlert(QStringLiteral("Call the host before letting the visitor in. The visitor must wear the red badge at all "
                                  "times. Escort them to the lift and from the lift to the host's office. Do not leave "
                                  "them alone in the corridors. Return the badge to the desk at check-out. Phone the "
                                  "security office on 4411 if the host cannot be reached within ten minutes."),
                   QStringLiteral("2468"));
    w->reloadUI();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kWaitForDefaultMs));
    scan(w, QStringLiteral("7"));
    QApplication::processEvents();
    ASSERT_TRUE(w->cmdCheckIn->isVisible());
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    ASSERT_TRUE(w->jHVMessenger1->isWaiting());
    QApplication::processEvents();
    jHVMessenger* m = w->jHVMessenger1;
    EXPECT_GE(m->height(), m->sizeHint().height()) << "the message is cut off";
    EXPECT_GE(m->lblMessages->height(), m->lblMessages->heightForWidth(m->lblMessages->width())) << "its text is cut off";
    for (QWidget* part : {static_cast<QWidget*>(m->cmdAlertAck), static_cast<QWidget*>(m->txtClearanceCode),
                          static_cast<QWidget*>(w->cmdCheckIn)}) {
        EXPECT_TRUE(part->isVisible()) << part->objectName().toStdString();
        const QRect inWindow(part->mapTo(w, QPoint()), part->size());
        EXPECT_TRUE(w->rect().contains(inWindow)) << part->objectName().toStdString() << " is outside the window";
    }
    QTest::mouseClick(m->cmdCancel, Qt::LeftButton);
}

// Behind the banner of a company not ready for this desk the start tab's
// page waits; when the company becomes ready the page is built with the
// desk's group, as it would have been at the start, before the work area
// shows.
TEST_F(HalvernDesk, TheStartTabBehindTheBannerGetsItsPageWhenTheWorkAreaComes)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->stkMain->currentWidget(), w->jMessage1);
    EXPECT_EQ(w->getSelectedTab(), frmHalvern::PersonRecords);
    EXPECT_FALSE(w->edtRecords) << "not built behind the banner";
    EXPECT_FALSE(w->jHVScanScreen1) << "the Check In/Out page is not built behind the banner either";
    const QSize opened = w->size();
    const QSize smallest = w->minimumSizeHint();
    // The page shows from the refresh that takes the banner away.
    bool shownWithoutPage = false;
    QObject watch;
    QObject::connect(w->stkMain, &QStackedWidget::currentChanged, &watch, [&] {
        if (w->stkMain->currentWidget() == w->fraWork)
            shownWithoutPage = !w->edtRecords || w->stkViews->currentWidget() != w->edtRecords->parentWidget()
                || !w->jHVScanScreen1;
    });
    // The user chose the Records tab's list last time.
    headlessProgram::chooseRecordView(1);
    setUpLobbyDesk(w,
                   {QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)"),
                    QStringLiteral("INSERT INTO Visitors VALUES ('7', 'Ada')")},
                   true);
    ASSERT_TRUE(w->edtRecords);
    EXPECT_EQ(w->edtRecords->getRecordViewMode(), 1);
    // The Check In/Out page came with the work area, in its place.
    EXPECT_EQ(w->stkViews->widget(frmHalvern::PersonInOut)->objectName(), QStringLiteral("fraCheckIn"));
    // The view switch shows its pictures, though the platform names no icon
    // theme (the desk's first window made here, in a process of its own).
    for (const QToolButton* view : {w->edtRecords->jDBView1->cmdSingleView, w->edtRecords->jDBView1->cmdSpreadsheetView})
        EXPECT_FALSE(view->icon().isNull()) << view->objectName().toStdString();
    EXPECT_FALSE(shownWithoutPage);
    w->selectTab(frmHalvern::PersonRecords);
    QApplication::processEvents();
    EXPECT_EQ(w->stkViews->currentWidget()->objectName(), QStringLiteral("fraRecords"));
    ASSERT_TRUE(w->edtRecords->table());
    EXPECT_TRUE(w->edtRecords->table()->isOpen()) << "the page took up the desk's group";
    EXPECT_TRUE(w->mnuRecords->menuAction()->isVisible());
    EXPECT_TRUE(w->mnuRecordsFind->isEnabled());
    // The work area's first showing makes room for the Records list's rows
    // (in height only); its smallest size is the banner's.
    EXPECT_EQ(w->width(), opened.width());
    EXPECT_GT(w->height(), opened.height());
    EXPECT_EQ(w->minimumSizeHint(), smallest);
}

// A check-in whose log entry cannot be written is not done: the desk shows
// the database's reason, nothing is logged, and the desk is ready again.
TEST_F(FrontDesk, ACheckInWhoseLogEntryFailsIsNotDone)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    runSql(company, {QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON logPerson "
                                    "BEGIN SELECT RAISE(ABORT, 'the log is full'); END")});
    modMessageBox::recorder().clear();
    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    EXPECT_EQ(w->lblScanMessage->text(), QStringLiteral("Check In Failed"));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown().front().text.contains(QStringLiteral("the log is full"))) << shown().front().text.toStdString();
    EXPECT_EQ(log(), std::string());
    EXPECT_TRUE(w->txtScan->isEnabled());
    EXPECT_TRUE(w->jHVTabs1->isEnabled());
    EXPECT_TRUE(w->mnuViews.first()->isEnabled());
}

// A visitor whose record another desk deletes while the check-in panel
// shows it is not checked in: the receptionist is told why, no log entry is
// written for a cardholder the group no longer holds, and the scan screen
// takes the next card, which checks in as before.
TEST_F(FrontDesk, AVisitorDeletedAtAnotherDeskWhileShownIsNotCheckedIn)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    modMessageBox::recorder().clear();
    scan(w, QStringLiteral("7"));
    ASSERT_TRUE(w->fraCheckInOutButtons->isVisible());
    runSql(appData() + QStringLiteral("/visitors.db"), {QStringLiteral("DELETE FROM Visitors WHERE CardID = '7'")});
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front().text.toStdString(),
              "The record of cardholder 7 no longer exists: it was deleted at another workstation. Nothing was changed.");
    EXPECT_EQ(log(), std::string());
    EXPECT_TRUE(w->jHVScanScreen1->isVisible());
    EXPECT_TRUE(w->txtScan->isEnabled());

    scan(w, QStringLiteral("007"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    EXPECT_EQ(log(), std::string("4|1|007|1"));
    EXPECT_EQ(shown().size(), 1u);
}

// The timed check-out checks the whole group out in one go: when one of
// the check-outs cannot be written nobody is checked out and the reason is
// shown; the next tick tries again and checks everybody out, keeping each
// visit's report fields.
TEST_F(FrontDesk, TheTimedCheckOutChecksEverybodyOutTogetherOrNobody)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    for (const char* id : {"7", "007"}) {
        scan(w, QString::fromLatin1(id));
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    }
    ASSERT_EQ(log(), std::string("4|1|7|1\n4|1|007|1"));
    runSql(company, {QStringLiteral("UPDATE logPerson SET RF1 = 'kept ' || CardHolderID"),
                     QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON logPerson WHEN NEW.ActionID = 7 "
                                    "AND NEW.CardHolderID = '007' BEGIN SELECT RAISE(ABORT, 'the log is full'); END")});
    modDeskOptions::hvLocal()->setEnableAutoCheckOut(true);
    modDeskOptions::hvLocal()->setAutoCheckOutTime(rt::OleDate::fromDateTime(QDateTime(QDate(1899, 12, 30), QTime(18, 0))));
    QDateTime now(QDate(2026, 12, 18), QTime(17, 0, 10));
    w->setClock([&now] { return now; });
    w->tmrAutoCheckOut_Timer();
    modMessageBox::recorder().clear();
    now = QDateTime(QDate(2026, 12, 18), QTime(18, 0, 10));
    w->tmrAutoCheckOut_Timer();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown().front().text.contains(QStringLiteral("the log is full"))) << shown().front().text.toStdString();
    EXPECT_EQ(log(), std::string("4|1|7|1\n4|1|007|1")) << "the first check-out of the run is undone too";

    runSql(company, {QStringLiteral("DROP TRIGGER refuse")});
    now = now.addSecs(60);
    w->tmrAutoCheckOut_Timer();
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT ActionID, ResultID, CardHolderID, RF1, FlagID FROM logPerson ORDER BY ID")),
              std::string("4|1|7|kept 7|0\n4|1|007|kept 007|0\n7|1|7|kept 7|0\n7|1|007|kept 007|0"));
}

// Automatic check-out set in Local Settings a few seconds ahead of now runs
// at the first minute's tick after that time, and a later time set the same
// day runs too; a time set already past waits for the next day. The minute's
// tick is called as the desk's timer calls it, on the desk's clock.
TEST_F(FrontDesk, AnAutomaticCheckOutSetAheadOfNowRunsAtThatTimeEvenOnADayThatRan)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    w->show();
    QDateTime now(QDate(2027, 1, 1), QTime(14, 0, 0));
    w->setClock([&now] { return now; });
    // Local Settings' check in / out page: automatic check-out ticked, the
    // time typed over the whole box, Enter saves.
    const auto setAutoCheckOut = [&](const QString& typed) {
        bool saved = false;
        onDialog<frmCompanyLocalSettings>([&](frmCompanyLocalSettings* d) {
            d->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(d, kWaitForDefaultMs));
            d->lsvCategories->setFocus();
            QTest::keyClick(d->lsvCategories, Qt::Key_Home);
            QTest::keyClick(d->lsvCategories, Qt::Key_Down);
            ASSERT_TRUE(d->chkEnableCheckOut->isChecked());
            if (!d->chkEnableAutoCheckOut->isChecked()) {
                d->chkEnableAutoCheckOut->setFocus();
                QTest::keyClick(d->chkEnableAutoCheckOut, Qt::Key_Space);
            }
            QWidget* box = d->jTime_AutoCheckOut->cboTime;
            box->setFocus();
            QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(box, typed);
            QTest::keyClick(box, Qt::Key_Return);
            saved = !d->isVisible();
            if (!saved)
                d->reject();
        });
        w->mnuLocalSettings->trigger();
        ASSERT_TRUE(saved) << typed.toStdString();
        EXPECT_TRUE(w->tmrAutoCheckOut->isActive());
    };
    const auto checkInAda = [&] {
        scan(w, QStringLiteral("7"));
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    };
    const auto checkedOutAutomatically = [&] {
        return sqlite3(company, QStringLiteral("SELECT COUNT(*) FROM logPerson WHERE ActionID = 7"));
    };
    checkInAda();
    ASSERT_EQ(log(), std::string("4|1|7|1"));
    ASSERT_NO_FATAL_FAILURE(setAutoCheckOut(QStringLiteral("14:00:10")));
    now = QDateTime(QDate(2027, 1, 1), QTime(14, 1, 0));
    w->tmrAutoCheckOut_Timer();
    EXPECT_EQ(checkedOutAutomatically(), "1") << "nobody checked out at 14:00:10";
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT COUNT(*) FROM logPerson WHERE FlagID <> 0")), "0");

    // Back in; at three a time already past (14:30) waits for tomorrow, and
    // four o'clock the same day runs at four.
    now = QDateTime(QDate(2027, 1, 1), QTime(15, 0, 0));
    checkInAda();
    ASSERT_NO_FATAL_FAILURE(setAutoCheckOut(QStringLiteral("14:30:00")));
    now = now.addSecs(60);
    w->tmrAutoCheckOut_Timer();
    EXPECT_EQ(checkedOutAutomatically(), "1") << "a time already past ran at once";
    ASSERT_NO_FATAL_FAILURE(setAutoCheckOut(QStringLiteral("16:00:00")));
    now = QDateTime(QDate(2027, 1, 1), QTime(15, 59, 30));
    w->tmrAutoCheckOut_Timer();
    EXPECT_EQ(checkedOutAutomatically(), "1");
    now = QDateTime(QDate(2027, 1, 1), QTime(16, 0, 30));
    w->tmrAutoCheckOut_Timer();
    EXPECT_EQ(checkedOutAutomatically(), "2") << "the later time of the same day did not run";
    now = now.addSecs(60);
    w->tmrAutoCheckOut_Timer();
    EXPECT_EQ(checkedOutAutomatically(), "2");
}

// A visitor the receptionist adds in the Records tab is the next card ID's
// cardholder: the desk checks them in.
TEST_F(FrontDesk, AVisitorAddedInTheRecordsTabChecksIn)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    auto* editor = w->findChild<jDBEditor*>(QStringLiteral("jDBEditor1"));
    ASSERT_TRUE(editor);
    modMessageBox::recorder().clear();
    editor->executeAdd();
    ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);
    for (const auto& [column, text] : {std::pair{"CardID", "42"}, std::pair{"Name", "Grace"}}) {
        QLineEdit* entry = editor->jRecordData1->jrmRecordsControl->entry(QString::fromLatin1(column));
        ASSERT_TRUE(entry) << column;
        QTest::keyClicks(entry, QString::fromLatin1(text));
    }
    ASSERT_TRUE(editor->executeSave());
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
    scan(w, QStringLiteral("42"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    EXPECT_EQ(w->lblScanMessage->text(), QStringLiteral("Access Granted"));
    // The added record is logged, then one granted check-in of the new
    // card ID.
    EXPECT_EQ(log().rfind("0|1|42|0\n4|1|42|", 0), 0u) << log();
}

// The Records tab reads its group again when it is shown and after an
// administration window; the form stays on the record the receptionist
// was at, not on the first one.
TEST_F(FrontDesk, BackOnTheRecordsTabTheFormIsStillOnTheRecordBrowsed)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    w->selectTab(frmHalvern::PersonRecords);
    jDBEditor* editor = w->edtRecords;
    const QVariant first = editor->currentKey();
    w->mnuViewLastRecord->trigger();
    const QVariant browsed = editor->currentKey();
    ASSERT_TRUE(browsed.isValid());
    ASSERT_NE(browsed, first);
    QLineEdit* name = editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("Name"));
    ASSERT_TRUE(name);
    const QString shown = name->text();
    const auto stillOnIt = [&](const char* after) {
        EXPECT_EQ(editor->currentKey(), browsed) << after;
        name = editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("Name"));
        EXPECT_EQ(name ? name->text() : QString(), shown) << after;
    };
    w->selectTab(frmHalvern::PersonInOut);
    w->selectTab(frmHalvern::PersonRecords);
    stillOnIt("the Check In/Out tab");
    // As after Local Settings or User Accounts: the groups read afresh.
    w->reloadUI();
    stillOnIt("the desk read again");
}

// A personal pass that starts on the first check-in starts only with a
// check-in that is done: one cancelled at its alert leaves it unstarted.
TEST_F(FrontDesk, AFirstCheckInPassStartsOnlyWhenTheCheckInIsDone)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    const auto resources = modVisitorStores::resources();
    ASSERT_TRUE(resources);
    clsAdminResAccessRule pass;
    pass.name = QStringLiteral("Week pass");
    pass.startOption = clsAdminResAccessRule::StartOnFirstCheckIn;
    pass.duration = 7;
    pass.durationUnit = QStringLiteral("d");
    clsAdminResScope holder;
    holder.setCardSourceID(3);
    holder.setCardHolderID(QStringLiteral("7"));
    ASSERT_TRUE(resources->addAccessRule(pass, {holder})) << resources->lastError().toStdString();
    addCheckInNotice();
    const auto startOption = [&] { return resources->getAccessRuleFromID(pass.id)->startOption; };

    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    ASSERT_TRUE(w->jHVMessenger1->isWaiting());
    QTest::mouseClick(w->jHVMessenger1->cmdCancel, Qt::LeftButton);
    expectStopped(w, "Check In Cancelled", "Access Denied");
    EXPECT_EQ(startOption(), clsAdminResAccessRule::StartOnFirstCheckIn);

    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    QTest::mouseClick(w->jHVMessenger1->cmdAlertAck, Qt::LeftButton);
    EXPECT_EQ(w->lblScanMessage->text(), QStringLiteral("Access Granted"));
    EXPECT_EQ(startOption(), clsAdminResAccessRule::StartSpecificDate);
    EXPECT_EQ(resources->getAccessRuleFromID(pass.id)->startDate, QDate::currentDate());
    EXPECT_EQ(log(), std::string("4|2|7|0\n4|1|7|1"));
}

// The alerts panel takes its colours and its warning sign when it first
// shows: the desk's first alert looks as on a panel shown before.
TEST_F(FrontDesk, TheAlertsPanelLooksTheSameTheFirstTimeItShows)
{
    const auto quiet = withoutFirstUseDialogs();
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    addCheckInNotice();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kWaitForDefaultMs));
    jHVMessenger* m = w->jHVMessenger1;
    ASSERT_TRUE(m->isHidden());
    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    ASSERT_TRUE(m->isWaiting());
    EXPECT_EQ(m->scheme(), jHVMessenger::Scheme::AlertRun);
    EXPECT_TRUE(m->fraMessages->styleSheet().contains(QStringLiteral("rgb(242, 225, 13)")));
    ASSERT_TRUE(m->picAlert->isVisible());
    const QPixmap sign = QIcon::fromTheme(QStringLiteral("dialog-warning"),
                                          m->style()->standardIcon(QStyle::SP_MessageBoxWarning))
                             .pixmap(QSize(49, 43));
    EXPECT_EQ(m->picAlert->pixmap().toImage(), sign.toImage());

    // A panel shown (and hidden) before, with the same alert at the same size.
    jHVMessenger seen;
    seen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&seen, kWaitForDefaultMs));
    seen.hide();
    seen.showAlerts({m->currentAlert()});
    seen.resize(m->size());
    QApplication::processEvents();
    const auto picture = [](QWidget* panel) { return panel->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    EXPECT_EQ(picture(m), picture(&seen));
    QTest::mouseClick(m->cmdAlertAck, Qt::LeftButton);
    EXPECT_FALSE(m->isWaiting());
}

// Deleting a record in the Records tab waits for its alerts: nothing is
// deleted while they wait, Cancel keeps the record, Acknowledge lets the
// deletion go on to its usual question. A personal alert follows its
// cardholder only; a record with no alerts is deleted at once.
// Print on the Records tab opens the Print dialog over the group's badge
// design with the chosen record as its selection.
TEST_F(FrontDesk, PrintOnTheRecordsTabOpensThePrintDialogForTheChosenRecord)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    w->selectTab(frmHalvern::PersonRecords);
    jDBEditor* editor = w->edtRecords;
    editor->setCurrentKey(1LL); // Ada, card ID 7
    // The spreadsheet view acts on the ticked record.
    editor->listModel()->setSelectedKeys({1LL});
    bool shownDialog = false;
    onDialog<frmPrint>([&shownDialog](frmPrint* d) {
        shownDialog = true;
        // Named by the group, not by a temporary file.
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Print - Visitors"));
        d->reject();
    });
    editor->executePrint();
    EXPECT_TRUE(shownDialog);
}

// A badge numbered by a serial number that moves past each job, printed on
// a print queue from the Records tab: the job carries the number and the
// cardholder's name from the group's table, the group's stored badge design
// keeps the next number (the next job, here or at another desk, goes on
// from there), and leaving the desk tells nothing about preferences.
TEST_F(FrontDesk, ABadgeJobMovesTheGroupsStoredSerialNumberOn)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler's pdftotext is not installed";
    printTest::SocketPrinter socket;
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    const QString queue = QStringLiteral("DeskBadges");
    ASSERT_EQ(addLetterQueue(scheduler, socket, queue), QString());
    modFirstUseDialogs::setWanted(false);
    const auto wanted = qScopeGuard([] { modFirstUseDialogs::setWanted(true); });
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    const auto serialsOf = [](clsDocument& badge) {
        std::vector<clsVFSerialNumber*> fields;
        clsDrawContext visit;
        visit.setSerialFieldVisitor([&fields](clsVFSerialNumber& f) { fields.push_back(&f); });
        badge.afterJobPrinted(visit);
        return fields;
    };
    {
        const auto badge = w->getSelectedCardSource()->getDocument();
        ASSERT_TRUE(badge);
        auto serial = std::make_shared<clsVFSerialNumber>();
        serial->setStart(QStringLiteral("301"));
        serial->setSerializeOn(1);
        serial->setUpdateStart(true);
        addToTheFront(*badge, infDesignObject::otTextField,
                      textBox(QStringLiteral("Badge <<Badge>> for <<Name>>"),
                              {{QStringLiteral("Badge"), serial}, {QStringLiteral("Name"), column(QStringLiteral("Name"))}},
                              QRect(100, 100, 2000, 300), 10));
        ASSERT_TRUE(w->getSelectedCardSource()->saveDocument());
    }
    ASSERT_TRUE(printAdasBadgeOn(w, queue)) << "the Print dialog offers no queue " << queue.toStdString();
    ASSERT_TRUE(shown().empty()) << shown().front().text.toStdString();
    ASSERT_TRUE(socket.waitForJobs(1)) << scheduler.log().right(2000).toStdString();
    EXPECT_EQ(textOfJob(socket.jobs().first()).toStdString(), "Badge 301 for Ada");
    const auto stored = clsCardholderGroupBinding::loadBadgeDocument(w->getSelectedCardSource()->getID());
    ASSERT_TRUE(stored);
    const auto fields = serialsOf(*stored);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]->getStart(), QStringLiteral("302"));

    QPointer<frmHalvern> desk(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_W, Qt::ControlModifier);
    WAIT_FOR_TRUE(!desk || !desk->isVisible());
    modMainCommon::shutdown(QString());
    for (const auto& box : shown())
        EXPECT_FALSE(box.text.contains(QStringLiteral("preferences"), Qt::CaseInsensitive)) << box.text.toStdString();
}

// A badge job stopped after the printer took its first badge: that badge
// is printed and its serial number used, so the group's stored badge design
// goes on past it, as after a whole job (the next job would print the same
// number again). The job asks for a note on each badge; the second is
// answered with Stop.
TEST_F(FrontDesk, ABadgeJobStoppedAfterItsFirstBadgeStoresTheSerialNumberItUsed)
{
    const auto quiet = withoutFirstUseDialogs();
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    printTest::SocketPrinter socket;
    const QString queue = QStringLiteral("DeskBadgesStopped");
    ASSERT_EQ(addLetterQueue(scheduler, socket, queue), QString());
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    // The serial numbers' start values of a badge design.
    const auto startsOf = [](clsDocument& badge) {
        QStringList starts;
        clsDrawContext visit;
        visit.setSerialFieldVisitor([&starts](clsVFSerialNumber& f) { starts << f.getStart(); });
        badge.afterJobPrinted(visit);
        return starts;
    };
    const auto badge = w->getSelectedCardSource()->getDocument();
    ASSERT_TRUE(badge);
    auto serial = std::make_shared<clsVFSerialNumber>();
    serial->setStart(QStringLiteral("301"));
    serial->setUpdateStart(true);
    auto note = std::make_shared<clsVFFillIn>();
    note->setFieldName(QStringLiteral("Note"));
    // Each badge numbered, and asked for, on its own.
    serial->setSerializeOn(1);
    note->setSerializeOn(1);
    addToTheFront(*badge, infDesignObject::otTextField,
                  textBox(QStringLiteral("Badge <<Badge>> <<Note>>"),
                          {{QStringLiteral("Badge"), serial}, {QStringLiteral("Note"), note}}, QRect(100, 100, 2000, 300),
                          10));
    clsPrintOptions::ofDocument(*badge)->setCopies(2);
    ASSERT_TRUE(w->getSelectedCardSource()->saveDocument());
    // The first note is answered with Print, the second with Stop, and
    // the question whether to stop with Yes.
    int prompts = 0;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&prompts] {
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<frmPrintProgress*>(top);
            auto* next = progress ? progress->findChild<QPushButton*>(QStringLiteral("cmdNext")) : nullptr;
            if (!next || !progress->isVisible() || !next->isEnabled())
                continue;
            if (++prompts == 1) {
                QTest::mouseClick(next, Qt::LeftButton);
            } else {
                modMessageBox::recorder().queueReply(mb::Yes);
                QTest::mouseClick(progress->findChild<QPushButton*>(QStringLiteral("cmdStop_1")), Qt::LeftButton);
            }
            return;
        }
    });
    answer.start();
    ASSERT_TRUE(printAdasBadgeOn(w, queue)) << "the Print dialog offers no queue " << queue.toStdString();
    answer.stop();
    EXPECT_EQ(prompts, 2);
    ASSERT_TRUE(socket.waitForJobs(1)) << scheduler.log().right(2000).toStdString();
    // One page, the first badge's.
    EXPECT_TRUE(textOfJob(socket.jobs().first()).startsWith(QStringLiteral("Badge 301")))
        << textOfJob(socket.jobs().first()).toStdString();
    EXPECT_FALSE(textOfJob(socket.jobs().first()).contains(QStringLiteral("302")));
    const auto stored = clsCardholderGroupBinding::loadBadgeDocument(w->getSelectedCardSource()->getID());
    ASSERT_TRUE(stored);
    EXPECT_EQ(startsOf(*stored), QStringList{QStringLiteral("302")});
    modMainCommon::shutdown(QString());
}

// A group added in Company Setup and bound to the visitors' table, its new
// badge design given the cardholder's name near its top left corner: the
// badge printed from the Records tab on a print queue of Letter paper shows
// the name of the record printed (the new design's page lay at the corner
// of a Letter sheet, where the paper's margin cut the name away).
TEST_F(FrontDesk, ANewGroupsBadgeOnALetterQueueShowsTheCardholdersName)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "poppler's pdftotext is not installed";
    printTest::SocketPrinter socket;
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    const QString queue = QStringLiteral("DeskBadges");
    ASSERT_EQ(addLetterQueue(scheduler, socket, queue), QString());
    modFirstUseDialogs::setWanted(false);
    const auto wanted = qScopeGuard([] { modFirstUseDialogs::setWanted(true); });
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    const QString visitors = appData() + QStringLiteral("/visitors.db");
    onDialog<frmCompanySetup>([visitors](frmCompanySetup* d) {
        d->lsvCategories->setCurrentRow(0);
        onDialog<frmCardholderGroup>([visitors](frmCardholderGroup* g) {
            QTest::keyClicks(g->txtCardSourceName, QStringLiteral("Guests"));
            chooseDatabaseSource(g->cmdDatabaseSource, visitors, QStringLiteral("Visitors"));
            EXPECT_EQ(g->cboIDField->currentText(), QStringLiteral("CardID"));
            QTest::mouseClick(g->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(d->jarcslGroups->jItemDescList1->cmdAdd, Qt::LeftButton);
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    const int index = w->cboCardSource->findText(QStringLiteral("Guests"));
    ASSERT_GE(index, 0);
    w->cboCardSource->setCurrentIndex(index);
    emit w->cboCardSource->activated(index);
    const CardholderGroupPtr group = w->getSelectedCardSource();
    ASSERT_TRUE(group && group->isLinked()) << (group ? group->getError().toStdString() : std::string());
    {
        const auto badge = group->getDocument();
        ASSERT_TRUE(badge);
        addToTheFront(*badge, infDesignObject::otTextField,
                      textBox(QStringLiteral("Guest <<Name>>"), {{QStringLiteral("Name"), column(QStringLiteral("Name"))}},
                              QRect(100, 100, 2000, 300), 10));
        ASSERT_TRUE(group->saveDocument());
    }
    ASSERT_TRUE(printAdasBadgeOn(w, queue)) << "the Print dialog offers no queue " << queue.toStdString();
    ASSERT_TRUE(shown().empty()) << shown().front().text.toStdString();
    ASSERT_TRUE(socket.waitForJobs(1)) << scheduler.log().right(2000).toStdString();
    EXPECT_EQ(textOfJob(socket.jobs().first()).toStdString(), "Guest Ada");
}

// A group whose table has no key column and which names no card ID column
// cannot name the records to print: Print says what its setup lacks and
// opens no Print dialog.
TEST_F(FrontDesk, PrintSaysWhyAGroupNamingNoCardIDColumnCannotPrint)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    runSql(company, {QStringLiteral("UPDATE resCardSource SET Contents = ? WHERE ID = 3")},
           {{clsCardholderGroupBinding::writeKeyFields(QString(), QString(), QString()).toUtf8()}});
    w->reloadUI();
    w->selectTab(frmHalvern::PersonRecords);
    jDBEditor* editor = w->edtRecords;
    editor->setCurrentKey(1LL);
    editor->listModel()->setSelectedKeys({1LL});
    modMessageBox::recorder().clear();
    bool shownDialog = false;
    auto guard = onDialog<frmPrint>([&shownDialog](frmPrint* d) {
        shownDialog = true;
        d->reject();
    });
    editor->executePrint();
    EXPECT_FALSE(shownDialog);
    if (guard)
        guard->stop();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front().text, QStringLiteral("Please specify the card holder ID field name."));
}

TEST_F(FrontDesk, ARecordIsDeletedOnlyAfterItsAlertsAreAcknowledged)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    addGroupAlert(QStringLiteral("Keep"), QStringLiteral("Records of Ada are kept for audit"), 1, QStringLiteral("7"));
    const QString visitors = appData() + QStringLiteral("/visitors.db");
    const auto names = [&] { return sqlite3(visitors, QStringLiteral("SELECT Name FROM Visitors ORDER BY rowid")); };

    w->selectTab(frmHalvern::PersonRecords);
    jDBEditor* editor = w->edtRecords;
    jHVMessenger* messenger = w->jHVMessengerRecords;
    editor->setCurrentKey(1LL); // Ada, card ID 7
    // The spreadsheet view acts on the ticked record.
    editor->listModel()->setSelectedKeys({1LL});
    modMessageBox::recorder().clear();
    editor->executeDelete();
    ASSERT_TRUE(messenger->isWaiting());
    EXPECT_TRUE(messenger->isVisible());
    EXPECT_EQ(messenger->lblAccessStatus->text(), QStringLiteral("Records of Ada are kept for audit"));
    EXPECT_FALSE(editor->isEnabled());
    EXPECT_TRUE(shown().empty()) << "no question before the alert is acknowledged";
    // Asked again while waiting: still nothing.
    editor->executeDelete();
    EXPECT_EQ(names(), "Ada\nBond");

    QTest::mouseClick(messenger->cmdCancel, Qt::LeftButton);
    EXPECT_TRUE(editor->isEnabled());
    EXPECT_EQ(names(), "Ada\nBond");
    EXPECT_TRUE(shown().empty());
    // The red notice says why, until acknowledged or the next action.
    EXPECT_TRUE(messenger->isNoticeWaiting());
    EXPECT_EQ(messenger->scheme(), jHVMessenger::Scheme::Notice);
    EXPECT_EQ(messenger->lblAccessStatus->text(), QStringLiteral("Record Delete Cancelled"));
    {
        // The frame's title, above the notice, is written white on the red
        // as the notice is, not black.
        const QImage frame = messenger->fraMessages->grab().toImage();
        int white = 0;
        for (int y = 0; y < messenger->lblAccessStatus->y(); ++y)
            for (int x = 0; x < frame.width(); ++x) {
                const QColor c = frame.pixelColor(x, y);
                white += c.red() > 200 && c.green() > 200 && c.blue() > 200;
            }
        EXPECT_GT(white, 10);
    }
    EXPECT_EQ(messenger->lblMessages->text(),
              QStringLiteral("All messages need to be acknowledged to complete the action."));

    // Acknowledged: the deletion asks its question and goes through.
    editor->executeDelete();
    ASSERT_TRUE(messenger->isWaiting());
    modMessageBox::recorder().queueReply(mb::Yes);
    QTest::mouseClick(messenger->cmdAlertAck, Qt::LeftButton);
    EXPECT_FALSE(messenger->isWaiting());
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_EQ(names(), "Bond");

    // Bond (card ID 007) has no alert of his own: deleted after the question.
    editor->setCurrentKey(2LL);
    editor->listModel()->setSelectedKeys({2LL});
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::Yes);
    editor->executeDelete();
    EXPECT_FALSE(messenger->isWaiting());
    EXPECT_EQ(shown().size(), 1u);
    EXPECT_EQ(names(), "");
    // Each deletion is logged with the person's card ID, and Ada's own
    // alert went with her.
    const QString companyFile = modFilePathsCommon::getAdminDBPath();
    EXPECT_EQ(sqlite3(companyFile, QStringLiteral("SELECT CardHolderID FROM logPerson WHERE ActionID = 2 ORDER BY ID")),
              "7\n007");
    EXPECT_EQ(sqlite3(companyFile, QStringLiteral("SELECT COUNT(*) FROM resAlertScope WHERE CardHolderID = '7'")), "0");
}

// Ada (card ID 7) opened for a change in the Records tab, her name typed over.
void typeOverAdasName(jDBEditor* editor, const QString& typed)
{
    editor->setCurrentKey(1LL);
    editor->listModel()->setSelectedKeys({1LL});
    editor->executeModify();
    QLineEdit* name = editor->jRecordData1->jrmRecordsControl->entry(QStringLiteral("Name"));
    ASSERT_TRUE(name);
    name->selectAll();
    QTest::keyClicks(name, typed);
}

// chattr +i or -i on a file: immutable, even root cannot write it.
bool chattrFile(const QString& file, const char* flag)
{
    return QProcess::execute(QStringLiteral("chattr"), {QString::fromLatin1(flag), file}) == 0;
}

// A record changed while the company file cannot be written (made immutable
// with chattr +i): the change is in the cardholder database, and the one box
// says so in the user's language, telling that only the log entry could not
// be written, instead of the store's "the change was not saved" alone.
TEST_F(FrontDesk, ARecordChangedWhileTheLogCannotBeWrittenIsToldAsSaved)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    const auto chattr = [this](const char* flag) { return chattrFile(company, flag); };
    if (!chattr("+i"))
        GTEST_SKIP() << "chattr +i is not available here";
    chattr("-i");
    const auto unlock = qScopeGuard([&] { chattr("-i"); });
    const QString visitors = appData() + QStringLiteral("/visitors.db");
    const auto ada = [&] { return sqlite3(visitors, QStringLiteral("SELECT Name FROM Visitors WHERE CardID = '7'")); };
    w->selectTab(frmHalvern::PersonRecords);
    jDBEditor* editor = w->edtRecords;
    auto& box = modMessageBox::recorder();
    const struct {
        int32_t language;
        const char* name;
        const char* lead;
    } cases[] = {{0, "Ada King", "What was done to the record stands; only its entry in the company's log could not be written."},
                 {1, "Ada Byron",
                  "Ce qui a été fait sur l'enregistrement est conservé ; seule son entrée dans le journal de l'entreprise "
                  "n'a pas pu être écrite."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const DeskLanguage shown(c.language);
        ASSERT_NO_FATAL_FAILURE(typeOverAdasName(editor, QString::fromUtf8(c.name)));
        box.clear();
        ASSERT_TRUE(chattr("+i"));
        editor->executeSave();
        ASSERT_TRUE(chattr("-i"));
        EXPECT_EQ(ada(), c.name);
        ASSERT_EQ(box.shown().size(), 1u);
        const QString told = box.shown().front().text;
        EXPECT_TRUE(told.startsWith(QString::fromUtf8(c.lead))) << told.toStdString();
        EXPECT_TRUE(told.contains(company)) << told.toStdString();
    }
}

// The company file moved away (or deleted) while the desk runs, then a
// record changed: SQLite says "attempt to write a readonly database" for
// both, and the box told the user to check that the file may be written.
// It now says, in the user's language, that the file was moved or deleted
// while the program ran, and the change to the record still stands.
TEST_F(FrontDesk, ACompanyFileMovedAwayWhileTheDeskRunsIsToldAsMovedNotReadOnly)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    const QString away = company + QStringLiteral(".away");
    const auto putBack = qScopeGuard([&] {
        if (!QFileInfo::exists(company))
            QFile::rename(away, company);
    });
    w->selectTab(frmHalvern::PersonRecords);
    auto& box = modMessageBox::recorder();
    const struct {
        int32_t language;
        const char* name;
    } cases[] = {{0, "Ada King"}, {1, "Ada Byron"}, {2, "Ada Lovelace"}, {3, "Ada Noel"}, {4, "Ada Gordon"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const DeskLanguage shown(c.language);
        ASSERT_NO_FATAL_FAILURE(typeOverAdasName(w->edtRecords, QString::fromUtf8(c.name)));
        box.clear();
        ASSERT_TRUE(QFile::rename(company, away));
        w->edtRecords->executeSave();
        ASSERT_TRUE(QFile::rename(away, company));
        // The change is in the cardholder database all the same.
        EXPECT_EQ(sqlite3(appData() + QStringLiteral("/visitors.db"),
                          QStringLiteral("SELECT Name FROM Visitors WHERE CardID = '7'")),
                  c.name);
        ASSERT_EQ(box.shown().size(), 1u);
        const QString told = box.shown().front().text;
        const QString moved = modCatalogue::text(modMSGReliability::key::databaseMoved, {company});
        EXPECT_TRUE(told.contains(moved)) << told.toStdString() << "\n lacks " << moved.toStdString();
        EXPECT_FALSE(told.contains(modCatalogue::text(modMSGReliability::key::databaseReadOnly, {company})))
            << told.toStdString();
    }
}

// The notice names the action its alert held: a change cancelled at its
// alert is not saved and says "Record Modify Cancelled", acknowledged it is
// saved and confirmed as "Record Modified"; a print cancelled at its alert
// opens no Print dialog and says "Print Action Cancelled"; a new record
// cancelled at its alert is not saved and says "Record Add Cancelled".
TEST_F(FrontDesk, TheNoticeAfterAnAlertNamesTheActionItHeld)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    addGroupAlert(QStringLiteral("Change"), QStringLiteral("Changes to Ada need a supervisor"), 2, QStringLiteral("7"));
    addGroupAlert(QStringLiteral("Badge"), QStringLiteral("Ada's badge needs a new photo"), 3, QStringLiteral("7"));
    const QString visitors = appData() + QStringLiteral("/visitors.db");
    const auto ada = [&] { return sqlite3(visitors, QStringLiteral("SELECT Name FROM Visitors WHERE CardID = '7'")); };

    w->selectTab(frmHalvern::PersonRecords);
    jDBEditor* editor = w->edtRecords;
    jHVMessenger* messenger = w->jHVMessengerRecords;
    ASSERT_NO_FATAL_FAILURE(typeOverAdasName(editor, QStringLiteral("Ada Lovelace")));
    EXPECT_FALSE(editor->executeSave());
    ASSERT_TRUE(messenger->isWaiting());
    EXPECT_EQ(messenger->lblAccessStatus->text(), QStringLiteral("Changes to Ada need a supervisor"));
    QTest::mouseClick(messenger->cmdCancel, Qt::LeftButton);
    EXPECT_EQ(messenger->lblAccessStatus->text(), QStringLiteral("Record Modify Cancelled"));
    EXPECT_EQ(ada(), "Ada");

    editor->executeSave();
    ASSERT_TRUE(messenger->isWaiting());
    QTest::mouseClick(messenger->cmdAlertAck, Qt::LeftButton);
    EXPECT_EQ(ada(), "Ada Lovelace");
    EXPECT_EQ(messenger->lblAccessStatus->text(), QStringLiteral("Record Modified"));
    EXPECT_EQ(messenger->scheme(), jHVMessenger::Scheme::Completed);

    bool printShown = false;
    const QPointer<QTimer> watch = onDialog<frmPrint>([&printShown](frmPrint* d) {
        printShown = true;
        d->reject();
    });
    editor->setCurrentKey(1LL);
    editor->listModel()->setSelectedKeys({1LL});
    editor->executePrint();
    ASSERT_TRUE(messenger->isWaiting());
    EXPECT_EQ(messenger->lblAccessStatus->text(), QStringLiteral("Ada's badge needs a new photo"));
    QTest::mouseClick(messenger->cmdCancel, Qt::LeftButton);
    EXPECT_EQ(messenger->lblAccessStatus->text(), QStringLiteral("Print Action Cancelled"));
    EXPECT_EQ(messenger->lblMessages->text(),
              QStringLiteral("All messages need to be acknowledged to complete the action."));
    QApplication::processEvents();
    EXPECT_FALSE(printShown);
    if (watch)
        watch->deleteLater();

    addGroupAlert(QStringLiteral("New"), QStringLiteral("Ask for an ID document"), 0);
    editor->executeAdd();
    for (const auto& [column, text] : {std::pair{"CardID", "42"}, std::pair{"Name", "Grace"}})
        QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QString::fromLatin1(column)), QString::fromLatin1(text));
    EXPECT_FALSE(editor->executeSave());
    ASSERT_TRUE(messenger->isWaiting());
    EXPECT_EQ(messenger->lblAccessStatus->text(), QStringLiteral("Ask for an ID document"));
    QTest::mouseClick(messenger->cmdCancel, Qt::LeftButton);
    EXPECT_EQ(messenger->lblAccessStatus->text(), QStringLiteral("Record Add Cancelled"));
    EXPECT_EQ(sqlite3(visitors, QStringLiteral("SELECT COUNT(*) FROM Visitors WHERE CardID = '42'")), "0");
}

// A group-wide alert on adding holds the new record, entry open, until it
// is acknowledged; then the same entry is saved once. An alert of another
// location is not shown.
TEST_F(FrontDesk, ANewRecordIsSavedOnlyAfterTheGroupsAlertIsAcknowledged)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    const auto resources = modVisitorStores::resources();
    ASSERT_TRUE(resources);
    for (const auto& [header, location] : {std::pair{"Ask for an ID document", 0}, std::pair{"Elsewhere", 99}}) {
        clsAdminResAlert alert;
        alert.name = QString::fromLatin1(header);
        alert.header = QString::fromLatin1(header);
        alert.showOnAction = 0;
        clsAdminResScope scope;
        scope.setCardSourceID(3);
        scope.setLocationID(location);
        ASSERT_TRUE(resources->addAlert(alert, {scope})) << resources->lastError().toStdString();
    }
    const auto grace = [&] {
        return sqlite3(appData() + QStringLiteral("/visitors.db"), QStringLiteral("SELECT Name FROM Visitors WHERE CardID = '42'"));
    };
    w->selectTab(frmHalvern::PersonRecords);
    jDBEditor* editor = w->edtRecords;
    jHVMessenger* messenger = w->jHVMessengerRecords;
    editor->executeAdd();
    for (const auto& [column, text] : {std::pair{"CardID", "42"}, std::pair{"Name", "Grace"}})
        QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QString::fromLatin1(column)), QString::fromLatin1(text));
    EXPECT_FALSE(editor->executeSave());
    ASSERT_TRUE(messenger->isWaiting());
    EXPECT_EQ(messenger->lblAccessStatus->text(), QStringLiteral("Ask for an ID document"));
    EXPECT_EQ(grace(), "");
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);

    QTest::mouseClick(messenger->cmdAlertAck, Qt::LeftButton);
    EXPECT_FALSE(messenger->isWaiting()) << "the other location's alert is not shown";
    EXPECT_EQ(grace(), "Grace");
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
    // Confirmed in green for two seconds, waiting for nobody.
    EXPECT_EQ(messenger->lblAccessStatus->text(), QStringLiteral("Record Added"));
    EXPECT_EQ(messenger->scheme(), jHVMessenger::Scheme::Completed);
    EXPECT_FALSE(messenger->isWaiting());
    WAIT_FOR_EQ(messenger->scheme(), jHVMessenger::Scheme::Idle);
    EXPECT_FALSE(messenger->isVisible());
}

// Log Out with a visitor being added in the Records tab asks first: Yes
// stores the record, No drops it; then the login decides as always.
TEST_F(FrontDesk, LogOutAsksAboutTheRecordBeingEdited)
{
    struct Case {
        const char* name;
        int32_t answer;
        std::string stored;
    };
    const Case cases[] = {{"saved", mb::Yes, "Grace"}, {"discarded", mb::No, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        frmHalvern* w = openFrontDesk(true);
        ASSERT_TRUE(w);
        runSql(company, {QStringLiteral(R"(UPDATE accUser SET "Password" = ? WHERE UserName = 'Administrator')")},
               {{modPasswordHash::hashPassword(QStringLiteral("front desk"))}});
        w->selectTab(frmHalvern::PersonRecords);
        jDBEditor* editor = w->edtRecords;
        editor->executeAdd();
        for (const auto& [column, text] : {std::pair{"CardID", "42"}, std::pair{"Name", "Grace"}})
            QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QString::fromLatin1(column)), QString::fromLatin1(text));
        modMessageBox::recorder().clear();
        modMessageBox::recorder().queueReply(c.answer);
        scriptLogin(QStringLiteral("Administrator"), QStringLiteral("front desk"));
        w->mnuLogOut->trigger();
        m_login.stop();
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
        EXPECT_EQ(sqlite3(appData() + QStringLiteral("/visitors.db"), QStringLiteral("SELECT Name FROM Visitors WHERE CardID = '42'")),
                  c.stored);
        EXPECT_EQ(w->stkMain->currentWidget(), w->fraWork) << "logged in again";
        TearDown();
    }
}

// A card ID the group does not hold, or none at all, is answered on the
// scan screen, with no box to close and nothing logged; the box is emptied
// for the next swipe, which is taken. IDs are compared as text, so "7" is
// not "007".
TEST_F(FrontDesk, AnUnknownCardIDIsAnsweredOnTheScanScreenAndTheNextSwipeTaken)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    modMessageBox::recorder().clear();
    struct Case {
        const char* typed;
        const char* message;
    };
    for (const Case& c : {Case{"0007", "Not a valid Cardholder ID."}, Case{"   ", "Please enter a card ID."}}) {
        SCOPED_TRACE(c.typed);
        scan(w, QString::fromLatin1(c.typed));
        EXPECT_FALSE(w->cmdCheckIn->isEnabled());
        EXPECT_EQ(w->lblScanMessage->text().toStdString(), c.message);
        EXPECT_TRUE(w->txtScan->text().isEmpty());
        EXPECT_EQ(w->focusWidget(), w->txtScan);
    }
    EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
    w->cmdCheckIn_Click();
    EXPECT_EQ(log(), std::string());
    // The next swipe, typed into the box as it stands, finds its visitor.
    QTest::keyClicks(w->focusWidget(), QStringLiteral("007"));
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(w->cmdCheckIn->isEnabled());
    // The default button has the focus: Enter presses it.
    EXPECT_EQ(w->focusWidget(), w->cmdCheckIn);
    EXPECT_TRUE(w->cmdCheckIn->isDefault());
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(log(), std::string("4|1|007|1"));
    scan(w, QStringLiteral("007"));
    EXPECT_EQ(w->focusWidget(), w->cmdCheckOut);
    EXPECT_TRUE(w->cmdCheckOut->isDefault() && w->cmdCheckOut->font().bold());
    EXPECT_FALSE(w->cmdCheckIn->isDefault() || w->cmdCheckIn->font().bold());
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(log(), std::string("4|1|007|0\n5|1|007|0"));
    // With the visit recorded nobody is presented: neither command stays bold.
    for (QPushButton* b : {w->cmdCheckIn, w->cmdCheckOut})
        EXPECT_FALSE(b->isDefault() || b->font().bold()) << b->objectName().toStdString();

    // Back from Company Setup, the card box has the focus again.
    w->cmdCheckIn->setFocus();
    onDialog<frmCompanySetup>([](frmCompanySetup* d) { QTest::mouseClick(d->cmdClose, Qt::LeftButton); });
    w->mnuCompanySetup->trigger();
    WAIT_FOR_TRUE(w->focusWidget() == w->txtScan);
}

// Each tab carries its key whatever the language; a click on the tab
// already shown shows that view afresh (here: the card box takes the focus
// back from the check-in buttons).
TEST_F(FrontDesk, TheTabsCarryTheirKeysAndAClickOnTheTabShownShowsItAfresh)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    const char* const keys[] = {"PERSON_IN_OUT",     "PERSON_RECORDS",    "PERSON_LOGS",
                                "EQUIPMENT_IN_OUT", "EQUIPMENT_RECORDS", "EQUIPMENT_LOGS"};
    ASSERT_EQ(w->jHVTabs1->count(), int(std::size(keys)));
    for (int tab = 0; tab < w->jHVTabs1->count(); ++tab)
        EXPECT_EQ(w->jHVTabs1->tabData(tab).toString().toStdString(), keys[tab]);
    scan(w, QStringLiteral("7"));
    ASSERT_EQ(w->focusWidget(), w->cmdCheckIn);
    QTest::mouseClick(w->jHVTabs1, Qt::LeftButton, {}, w->jHVTabs1->tabRect(frmHalvern::PersonInOut).center());
    EXPECT_EQ(w->getSelectedTab(), frmHalvern::PersonInOut);
    EXPECT_EQ(w->focusWidget(), w->txtScan);
}

// A card found gives way from the scan screen to the check-in panel: the
// cardholder's record in the record editor, only to be looked at (no
// toolbar, no way to another record, the form greyed), with the remark
// and the check-in commands; recording the visit or Esc brings the scan
// screen back, and the window keeps its size. Each card shows its own
// record as the table holds it now (another desk may have changed it).
TEST_F(FrontDesk, AFoundCardShowsItsRecordInThePanelThatTakesTheScanScreensPlace)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    const QSize opened = w->size();
    const auto scanScreenShows = [w, opened] {
        EXPECT_TRUE(w->jHVScanScreen1->isVisible());
        EXPECT_FALSE(w->fraCheckInOutButtons->isVisible());
        EXPECT_FALSE(w->edtCheckIn && w->edtCheckIn->isVisible());
        EXPECT_EQ(w->focusWidget(), w->txtScan);
        EXPECT_EQ(w->size(), opened);
    };
    const auto panelShows = [w, opened](const char* cardID, const char* name) {
        SCOPED_TRACE(cardID);
        EXPECT_FALSE(w->jHVScanScreen1->isVisible());
        EXPECT_TRUE(w->fraCheckInOutButtons->isVisible());
        jDBEditor* e = w->edtCheckIn;
        ASSERT_TRUE(e && e->isVisible());
        EXPECT_TRUE(e->getShowForCheckIn());
        EXPECT_EQ(e->getRecordAction(), jDBEditor::ActionView);
        for (QWidget* hidden : {static_cast<QWidget*>(e->fraToolbar), static_cast<QWidget*>(e->jDBNavigator1),
                                static_cast<QWidget*>(e->jDBFind1), static_cast<QWidget*>(e->jRecordList1)})
            EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
        EXPECT_TRUE(e->jRecordData1->isVisible());
        EXPECT_FALSE(e->jRecordData1->isEnabled());
        const jRecordView* form = e->jRecordData1->jrvRecordsControl;
        ASSERT_TRUE(form->entry(QStringLiteral("CardID")) && form->entry(QStringLiteral("Name")));
        EXPECT_EQ(form->entry(QStringLiteral("CardID"))->text().toStdString(), cardID);
        EXPECT_EQ(form->entry(QStringLiteral("Name"))->text().toStdString(), name);
        EXPECT_EQ(w->size(), opened);
    };
    scanScreenShows();

    w->txtScan->setFocus();
    QTest::keyClicks(w->txtScan, QStringLiteral("7"));
    QTest::keyClick(w->txtScan, Qt::Key_Return);
    panelShows("7", "Ada");
    ASSERT_EQ(w->focusWidget(), w->cmdCheckIn);
    QTest::keyClick(w->focusWidget(), Qt::Key_Return);
    EXPECT_EQ(log(), std::string("4|1|7|1"));
    scanScreenShows();

    // Another desk renames the visitor meanwhile.
    runSql(appData() + QStringLiteral("/visitors.db"), {QStringLiteral("UPDATE Visitors SET Name = 'Bond, James' WHERE CardID = '007'")});
    QTest::keyClicks(w->txtScan, QStringLiteral("007"));
    QTest::keyClick(w->txtScan, Qt::Key_Return);
    panelShows("007", "Bond, James");
    QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(log(), std::string("4|1|7|1"));
    scanScreenShows();

    // A card that is not found leaves the scan screen up.
    QTest::keyClicks(w->txtScan, QStringLiteral("70"));
    QTest::keyClick(w->txtScan, Qt::Key_Return);
    EXPECT_EQ(w->lblScanMessage->text(), QStringLiteral("Not a valid Cardholder ID."));
    scanScreenShows();
}

// The record on the check-in panel is only looked at and its form greyed,
// but the visitor's badge beside it shows as it prints, not greyed with it.
TEST_F(FrontDesk, TheBadgeOnTheCheckInPanelShowsAsItPrints)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    const auto design = w->getSelectedCardSource()->getDocument();
    ASSERT_TRUE(design);
    addToTheFront(*design, infDesignObject::otTextField,
                  textBox(QStringLiteral("Visitor <<Name>>"), {{QStringLiteral("Name"), column(QStringLiteral("Name"))}},
                          QRect(100, 100, 2000, 300), 10));
    ASSERT_TRUE(w->getSelectedCardSource()->saveDocument());
    w->txtScan->setFocus();
    QTest::keyClicks(w->txtScan, QStringLiteral("7"));
    QTest::keyClick(w->txtScan, Qt::Key_Return);
    ASSERT_TRUE(w->edtCheckIn && w->edtCheckIn->isVisible());
    ASSERT_FALSE(w->edtCheckIn->jRecordData1->isEnabled());
    jDocumentPreview* badge = w->edtCheckIn->jRecordData1->jrvRecordsControl->jDocumentPreview1;
    ASSERT_TRUE(badge);
    ASSERT_TRUE(QTest::qWaitFor([badge] { return badge->isVisible() && !badge->picPreview->pixmap().isNull(); },
                                kWaitForDefaultMs));
    const QImage printed = badge->picPreview->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage shown = badge->picPreview->grab().toImage().convertToFormat(QImage::Format_RGB32).scaled(
        printed.size());
    ASSERT_EQ(shown.size(), printed.size());
    int drawn = 0;
    int differing = 0;
    for (int y = 0; y < printed.height(); ++y)
        for (int x = 0; x < printed.width(); ++x) {
            drawn += printed.pixel(x, y) != printed.pixel(0, 0);
            differing += shown.pixel(x, y) != printed.pixel(x, y);
        }
    // The design is not blank, so a greyed picture differs from it.
    ASSERT_GT(drawn, 0);
    EXPECT_EQ(differing, 0) << "of " << printed.width() * printed.height() << " pixels";
    QTest::keyClick(w->focusWidget(), Qt::Key_Escape);
    EXPECT_EQ(log(), std::string());
}

} // namespace

namespace {

using HalvernWiring = HalvernProgram;

// The windows of later issues are menu commands a user sees but cannot
// start, each telling why; the company's dialogs are the program's own.
TEST_F(HalvernWiring, WindowsStillToComeAreDisabledCommandsThatSaySo)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    QStringList pending;
    for (QAction* a : w->mnuPending) {
        pending << a->objectName();
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
        EXPECT_EQ(a->toolTip(), QStringLiteral("This window is not yet available.")) << a->objectName().toStdString();
    }
    EXPECT_TRUE(pending.isEmpty()) << pending.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(modCompanyForm::hasCompanyDialogs());
    // The administrator manages the accounts; everybody else changes their
    // own password.
    for (QAction* a : {w->mnuCompanySetup, w->mnuLocalSettings, w->mnuUserAccounts})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(w->mnuChangePassword->isVisible());
    bool accountsShown = false;
    onDialog<frmAdminAccUserList>([&accountsShown](frmAdminAccUserList* d) {
        accountsShown = true;
        QTest::keyClick(d, Qt::Key_Escape);
    });
    w->mnuUserAccounts->trigger();
    EXPECT_TRUE(accountsShown);
    EXPECT_FALSE(modApp::getAdminAccUser()->isBlank());
}

} // namespace

namespace {

// Clean Up Logs Now with no limit asks plainly, with No as the default,
// and even then keeps the check-in of whoever is still inside.
TEST_F(FrontDesk, CleaningUpLogsWithoutALimitAsksAndKeepsWhoIsInside)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    for (const char* id : {"7", "007"}) {
        scan(w, QString::fromLatin1(id));
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    }
    scan(w, QStringLiteral("007"));
    QTest::mouseClick(w->cmdCheckOut, Qt::LeftButton);
    ASSERT_EQ(log(), std::string("4|1|7|1\n4|1|007|0\n5|1|007|0"));

    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::No);
    modMessageBox::recorder().queueReply(mb::Yes);
    onDialog<frmCompanySetup>([this](frmCompanySetup* d) {
        d->lsvCategories->setCurrentRow(2);
        QTest::mouseClick(d->cmdCullLogs, Qt::LeftButton);
        EXPECT_EQ(log(), std::string("4|1|7|1\n4|1|007|0\n5|1|007|0")) << "No deleted entries";
        QTest::mouseClick(d->cmdCullLogs, Qt::LeftButton);
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown().front().title, QStringLiteral("Clean Up Logs"));
    EXPECT_TRUE(shown().front().style & mb::DefaultButton2);
    EXPECT_EQ(log(), std::string("4|1|7|1"));
}

// Clean Up Logs Now by age counts whole days: with one day, everything of
// yesterday stays, even an entry of just past midnight, and the day before
// goes.
TEST_F(FrontDesk, CleaningUpLogsByAgeNowCountsWholeDays)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    const QDate today = QDate::currentDate();
    runSql(company, {QStringLiteral("INSERT INTO logPerson (ActionID, ResultID, DateOfEvent, CardSourceID, CardHolderID, FlagID) "
                                    "VALUES (4, 1, ?, 3, 'old', 0), (4, 1, ?, 3, 'yesterday', 0)")},
           {{QDateTime(today.addDays(-2), QTime(23, 59, 0)), QDateTime(today.addDays(-1), QTime(0, 0, 30))}});
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::Yes);
    onDialog<frmCompanySetup>([](frmCompanySetup* d) {
        d->lsvCategories->setCurrentRow(2);
        d->chkLogCullByAge->click();
        d->jstLogCullMaxAge->setValue(1);
        QTest::mouseClick(d->cmdCullLogs, Qt::LeftButton);
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    EXPECT_EQ(log(), std::string("4|1|yesterday|0"));
}

// The limits set in Company Setup are the company's, and closing the desk
// applies them: the oldest entries go, whoever is inside stays.
TEST_F(FrontDesk, ClosingTheDeskDeletesOldLogEntriesAsCompanySetupSays)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    runSql(company, {QStringLiteral("INSERT INTO logPerson (ActionID, ResultID, DateOfEvent, CardSourceID, CardHolderID, FlagID) "
                                    "VALUES (4, 1, ?, 3, '7', 1), (4, 1, ?, 3, '007', 0), (5, 1, ?, 3, '007', 0), (4, 1, ?, 3, 'x', 0)")},
           {{QDateTime::currentDateTime().addDays(-400), QDateTime::currentDateTime().addDays(-400),
             QDateTime::currentDateTime().addDays(-399), QDateTime::currentDateTime().addDays(-2)}});
    onDialog<frmCompanySetup>([](frmCompanySetup* d) {
        d->lsvCategories->setCurrentRow(2);
        d->chkLogCullByAge->click();
        d->jstLogCullMaxAge->setValue(30);
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    ASSERT_EQ(log(), std::string("4|1|7|1\n4|1|007|0\n5|1|007|0\n4|1|x|0")) << "kept until the desk closes";
    w->close();
    EXPECT_EQ(log(), std::string("4|1|7|1\n4|1|x|0"));
}

// The e-mail page: settings that cannot work keep the dialog open; closed,
// the settings are the company's, and its stored block holds no password.
TEST_F(FrontDesk, CompanySetupKeepsTheEmailSettingsWithoutThePassword)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    modMessageBox::recorder().clear();
    bool stayedOpen = false;
    onDialog<frmCompanySetup>([&stayedOpen](frmCompanySetup* d) {
        d->lsvCategories->setCurrentRow(d->categoryRow(d->ctlSmtpMail));
        jSmtpMail* mail = d->ctlSmtpMail;
        ASSERT_TRUE(mail->isVisible());
        mail->chkEnableEmailNotifications->click();
        mail->txtSenderAddress->setText(QStringLiteral("desk@example.org"));
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
        stayedOpen = d->isVisible();
        mail->txtHostName->setText(QStringLiteral("smtp.example.org:587"));
        mail->txtUserName->setText(QStringLiteral("desk"));
        mail->txtPassword->setText(QStringLiteral("kept elsewhere"));
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front().text, QStringLiteral("Please enter the name of the SMTP server."));
    const auto global = modApp::getPrdGlobal();
    ASSERT_TRUE(global);
    const auto mail = modVisitorStores::smtpMail(*global);
    ASSERT_TRUE(mail);
    EXPECT_TRUE(mail->getEnabled());
    EXPECT_EQ(mail->getHostName(), QStringLiteral("smtp.example.org:587"));
    EXPECT_EQ(mail->getUserName(), QStringLiteral("desk"));
    EXPECT_FALSE(global->writeObject().contains(QStringLiteral("kept elsewhere")));
    EXPECT_TRUE(global->writeObject().contains(QStringLiteral("smtp.example.org:587")));
    // Shown again, the page has the password kept for this server and user.
    QString shownPassword;
    onDialog<frmCompanySetup>([&shownPassword](frmCompanySetup* d) {
        shownPassword = d->ctlSmtpMail->txtPassword->text();
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    EXPECT_EQ(shownPassword, QStringLiteral("kept elsewhere"));
}

} // namespace

namespace {

// A guard whose group may not track people: the Check In button, the
// Person menu, a direct call of the handler and the timed check-out all
// ask for the right themselves, and nothing is logged.
TEST_F(FrontDesk, EveryWayToCheckSomeoneInOrOutAsksForTheRight)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    ASSERT_EQ(log(), std::string("4|1|7|1"));

    ASSERT_NO_FATAL_FAILURE(addUser(QStringLiteral("guard"), QStringLiteral("Guards"), {Role::Add}, QStringLiteral("night")));
    runSql(company, {QStringLiteral(R"(UPDATE accUser SET "Password" = ? WHERE UserName = 'Administrator')")},
           {{modPasswordHash::hashPassword(QStringLiteral("front desk"))}});
    scriptLogin(QStringLiteral("guard"), QStringLiteral("night"));
    w->mnuLogOut->trigger();
    m_login.stop();
    ASSERT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("guard"));
    ASSERT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();
    // Only the records are the guard's; the Check In/Out view is not offered.
    EXPECT_EQ(w->getSelectedTab(), frmHalvern::PersonRecords);
    // With a single tab there is no View menu.
    EXPECT_FALSE(w->mnuView->menuAction()->isVisible());

    scan(w, QStringLiteral("7"));
    EXPECT_FALSE(w->cmdCheckIn->isEnabled());
    // The Person menu offers no check-in to the guard; run anyway, the
    // command asks for the right as the buttons do.
    EXPECT_FALSE(w->mnuPersonCheckIn->isVisible());
    EXPECT_FALSE(w->mnuPersonCheckOut->isVisible());
    modMessageBox::recorder().clear();
    w->mnuPersonCheckIn->trigger();
    w->cmdCheckIn_Click();
    w->cmdCheckOut_Click();
    EXPECT_EQ(shown().size(), 3u);
    // Nor may the guard, without a log role, read the visitor's history.
    EXPECT_FALSE(w->mnuPersonHistory->isEnabled());
    bool historyShown = false;
    QPointer<QTimer> historyWatch = onDialog<frmHistory>([&historyShown](frmHistory* d) {
        historyShown = true;
        d->reject();
    });
    w->mnuPersonHistory_Click();
    QApplication::processEvents();
    EXPECT_FALSE(historyShown);
    EXPECT_EQ(shown().size(), 4u);
    delete historyWatch.data();
    // Nor manage the watch list.
    EXPECT_FALSE(w->mnuToolsManageWatchList->isVisible());
    modManageWatchList::showManageWatchListDialog(w);
    EXPECT_EQ(shown().size(), 5u);
    // Nor arrange the group's record form.
    EXPECT_FALSE(w->mnuToolsCustomizeLayout->isVisible());
    w->mnuToolsCustomizeLayout_Click();
    EXPECT_EQ(shown().size(), 6u);
    modDeskOptions::hvLocal()->setEnableAutoCheckOut(true);
    modDeskOptions::hvLocal()->setAutoCheckOutTime(rt::OleDate::fromDateTime(QDateTime(QDate(1899, 12, 30), QTime(18, 0))));
    QDateTime now(QDate(2026, 12, 18), QTime(17, 0));
    w->setClock([&now] { return now; });
    w->tmrAutoCheckOut_Timer();
    now = now.addSecs(3600 + 30);
    w->tmrAutoCheckOut_Timer();
    EXPECT_EQ(log(), std::string("4|1|7|1"));

    // Company Setup and Local Settings check the right themselves too.
    EXPECT_FALSE(w->mnuCompanySetup->isVisible());
    bool setupShown = false;
    QPointer<QTimer> watch = onDialog<frmCompanySetup>([&setupShown](frmCompanySetup* d) {
        setupShown = true;
        d->reject();
    });
    EXPECT_FALSE(modCompanyForm::showCompanySetup(*w));
    EXPECT_FALSE(modCompanyForm::showLocalSettings(*w));
    QApplication::processEvents();
    EXPECT_FALSE(setupShown);
    delete watch.data();
}

// Person > History lists every log entry of the cardholder shown, newest
// first, and none of another cardholder whose ID differs only as text.
TEST_F(FrontDesk, TheHistoryListsTheCardholdersOwnEntriesNewestFirst)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    for (const char* id : {"7", "007", "7"}) {
        scan(w, QString::fromLatin1(id));
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    }
    scan(w, QStringLiteral("7"));
    ASSERT_TRUE(w->mnuPersonHistory->isEnabled());
    QStringList actions;
    onDialog<frmHistory>([&actions](frmHistory* h) {
        for (int r = 0; r < h->rowCount(); ++r)
            actions << h->jrsLogs->item(r, 2)->text();
        h->cmdClose->click();
    });
    w->mnuPersonHistory->trigger();
    EXPECT_EQ(actions, (QStringList{QStringLiteral("Check In (Repeated)"), QStringLiteral("Check In")}));
}

// Print in a history without entries is greyed, and the command itself
// says there is nothing to print; with entries it opens the report over
// them.
TEST_F(FrontDesk, PrintInTheHistoryOpensTheReportOnlyOverEntries)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    {
        frmHistory none;
        none.initializeDialog(1, 1, clsHistoryQuery::ofPerson(1, QStringLiteral("nobody")));
        ASSERT_EQ(none.rowCount(), 0);
        EXPECT_FALSE(none.cmdPrint->isEnabled());
        modMessageBox::recorder().clear();
        none.cmdPrint_Click();
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_EQ(modMessageBox::recorder().shown()[0].text, QStringLiteral("There are no records to print."));
    }
    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    scan(w, QStringLiteral("7"));
    ASSERT_TRUE(w->mnuPersonHistory->isEnabled());
    bool reportShown = false;
    onDialog<frmHistory>([&reportShown](frmHistory* h) {
        onDialog<frmReportPrint>([&reportShown](frmReportPrint* d) {
            reportShown = true;
            d->close();
        });
        QTest::mouseClick(h->cmdPrint, Qt::LeftButton);
        h->cmdClose->click();
    });
    w->mnuPersonHistory->trigger();
    EXPECT_TRUE(reportShown);
}

} // namespace

namespace {

// What a scan does on its own by the desk's timeout action and delay.
TEST_F(FrontDesk, AScanChecksInOrOutByTheCardholdersStateOrCancelsAfterTheDelay)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    const auto options = modDeskOptions::hvLocal();

    // Check in or out at once: the first scan checks in, the second out.
    options->setTimeoutAction(1);
    options->setAutoCheckInOutDelay(0);
    scan(w, QStringLiteral("7"));
    scan(w, QStringLiteral("7"));
    EXPECT_EQ(log(), std::string("4|1|7|0\n5|1|7|0"));

    // After a delay: the panel shows the cardholder first, with the default
    // button for the state, then the command runs.
    options->setAutoCheckInOutDelay(30);
    scan(w, QStringLiteral("007"));
    EXPECT_TRUE(w->cmdCheckIn->isDefault());
    EXPECT_EQ(presented(w, QStringLiteral("CardID")), QStringLiteral("007"));
    WAIT_FOR_EQ(w->lblScanMessage->text(), QStringLiteral("Access Granted"));
    EXPECT_EQ(log(), std::string("4|1|7|0\n5|1|7|0\n4|1|007|1"));

    // Cancel after the delay: nothing is logged and the panel is cleared.
    options->setTimeoutAction(2);
    scan(w, QStringLiteral("007"));
    EXPECT_TRUE(w->cmdCheckOut->isDefault());
    WAIT_FOR_TRUE(presented(w, QStringLiteral("CardID")).isEmpty());
    EXPECT_EQ(log(), std::string("4|1|7|0\n5|1|7|0\n4|1|007|1"));
}

} // namespace

namespace {

// An alert of the check-in waits for Acknowledge with its clearance code,
// typed masked; a card scanned meanwhile waits its turn; Cancel refuses
// the check-in and logs the refusal.
TEST_F(FrontDesk, AlertsWaitForAcknowledgementWhileScansQueue)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    const auto resources = modVisitorStores::resources();
    ASSERT_TRUE(resources);
    addEscortAlert(QStringLiteral("Call security before letting this visitor in."), QStringLiteral("4711"));

    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    ASSERT_TRUE(w->jHVMessenger1->isWaiting());
    EXPECT_EQ(w->jHVMessenger1->lblAccessStatus->text(), QStringLiteral("Escort required"));
    EXPECT_EQ(w->jHVMessenger1->txtClearanceCode->echoMode(), QLineEdit::Password);
    EXPECT_EQ(log(), std::string());
    EXPECT_FALSE(w->cmdCheckOut->isEnabled());

    scan(w, QStringLiteral("007")); // queued, not dropped
    modMessageBox::recorder().clear();
    QTest::keyClicks(w->jHVMessenger1->txtClearanceCode, QStringLiteral("4712"));
    QTest::mouseClick(w->jHVMessenger1->cmdAlertAck, Qt::LeftButton);
    EXPECT_TRUE(w->jHVMessenger1->isWaiting());
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front().text, QStringLiteral("You have entered an invalid clearance code."));
    w->jHVMessenger1->txtClearanceCode->clear();
    QTest::keyClicks(w->jHVMessenger1->txtClearanceCode, QStringLiteral("4711"));
    QTest::keyClick(w->jHVMessenger1->txtClearanceCode, Qt::Key_Return);
    EXPECT_FALSE(w->jHVMessenger1->isWaiting());
    EXPECT_EQ(log(), std::string("4|1|7|1"));

    // The queued card comes up next; its alert is cancelled.
    WAIT_FOR_EQ(presented(w, QStringLiteral("CardID")), QStringLiteral("007"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    ASSERT_TRUE(w->jHVMessenger1->isWaiting());
    QTest::mouseClick(w->jHVMessenger1->cmdCancel, Qt::LeftButton);
    EXPECT_EQ(log(), std::string("4|1|7|1\n4|2|007|0")) << "logged before the notice";
    expectStopped(w, "Check In Cancelled", "Access Denied");
    EXPECT_EQ(log(), std::string("4|1|7|1\n4|2|007|0"));
}

} // namespace

namespace {

// Lent equipment past its due date comes up as an alert of the holder's
// check-in and check-out, and only of that holder: "007" is not "7".
TEST_F(FrontDesk, OverdueEquipmentIsAnAlertOfItsHolderOnly)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    const QDateTime now(QDate(2026, 12, 18), QTime(10, 0));
    w->setClock([now] { return now; });
    runSql(company,
           {QStringLiteral("INSERT INTO resEquipment (ID, AssetID, Name) VALUES (1, 'L3', 'Laptop 3'), (2, 'R12', 'Radio 12'), "
                           "(3, 'P1', 'Pager 1')"),
            QStringLiteral("INSERT INTO logPerson (ID, ActionID, ResultID, DateOfEvent, CardSourceID, CardHolderID) "
                           "VALUES (100, 10, 1, ?, 3, '7')"),
            QStringLiteral("INSERT INTO logEquipment (PersonLogID, EquipmentID, DueDate, Name, FlagID) VALUES "
                           "(100, 1, ?, 'Laptop 3', 2), (100, 2, ?, 'Radio 12', 2), (100, 3, ?, 'Pager 1', 2)")},
           {{}, {now.addDays(-5)}, {now.addDays(-2), now.addDays(-1), now}});

    struct Case {
        const char* id;
        bool alert;
    };
    for (const Case& c : {Case{"7", true}, Case{"007", false}}) {
        SCOPED_TRACE(c.id);
        scan(w, QString::fromLatin1(c.id));
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
        EXPECT_EQ(w->jHVMessenger1->isWaiting(), c.alert);
        if (!c.alert)
            continue;
        EXPECT_EQ(w->jHVMessenger1->lblAccessStatus->text(), QStringLiteral("Overdue Items"));
        // Due today is not overdue.
        EXPECT_EQ(w->jHVMessenger1->lblMessages->text(),
                  QStringLiteral("The following items are overdue: Laptop 3, Radio 12"));
        QTest::mouseClick(w->jHVMessenger1->cmdAlertAck, Qt::LeftButton);
    }
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT ActionID, ResultID, CardHolderID FROM logPerson WHERE ID <> 100 ORDER BY ID")),
              std::string("4|1|7\n4|1|007"));
}

} // namespace

namespace {

// Tools > Auto Check Out asks first, No by default, then checks out the
// group's people still in here.
TEST_F(FrontDesk, AutoCheckOutNowAsksThenChecksOutWhoIsStillIn)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    for (const char* id : {"7", "007"}) {
        scan(w, QString::fromLatin1(id));
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    }
    ASSERT_TRUE(w->mnuToolsAutoCheckOut->isEnabled());
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::No);
    w->mnuToolsAutoCheckOut->trigger();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown().front().text,
              QStringLiteral("Are you sure you want check out all members of the group Visitors at Lobby?"));
    EXPECT_EQ(log(), std::string("4|1|7|1\n4|1|007|1"));
    // A log on screen in the Logs tab shows the check-outs at once.
    w->selectTab(frmHalvern::PersonLogs);
    jLogView* view = w->jLogViewPerson;
    onDialog<frmAdminLogDefinition>([](frmAdminLogDefinition* d) {
        d->txtLogDefinitionName->setText(QStringLiteral("Everything"));
        d->jLogDateRange1->cboDateRangeOption->setCurrentIndex(1);
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
    });
    QTest::mouseClick(view->jAdminLogDefinitionList1->cmdNew, Qt::LeftButton);
    QTest::mouseClick(view->cmdDisplayLog, Qt::LeftButton);
    ASSERT_EQ(view->reportModel()->rowCount(), 2);
    w->selectTab(frmHalvern::PersonInOut);
    modMessageBox::recorder().queueReply(mb::Yes);
    w->mnuToolsAutoCheckOut->trigger();
    EXPECT_EQ(log(), std::string("4|1|7|0\n4|1|007|0\n7|1|7|0\n7|1|007|0"));
    EXPECT_EQ(view->reportModel()->rowCount(), 4);

    // The desk's timed check-out shows there at once too.
    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    modDeskOptions::hvLocal()->setEnableAutoCheckOut(true);
    modDeskOptions::hvLocal()->setAutoCheckOutTime(rt::OleDate::fromDateTime(QDateTime(QDate(1899, 12, 30), QTime(18, 0))));
    QDateTime now(QDate::currentDate(), QTime(17, 0, 10));
    w->setClock([&now] { return now; });
    w->tmrAutoCheckOut_Timer();
    now = now.addSecs(3600);
    w->tmrAutoCheckOut_Timer();
    EXPECT_EQ(log(), std::string("4|1|7|0\n4|1|007|0\n7|1|7|0\n7|1|007|0\n4|1|7|0\n7|1|7|0"));
    EXPECT_EQ(view->reportModel()->rowCount(), 6);
}

} // namespace

namespace {

// The Permission tab of a cardholder group: narrowing it to one user group
// is stored (and not widened again by the next edit), and no group at all
// is refused on that tab.
TEST_F(FrontDesk, TheGroupsPermissionTabNamesWhichUserGroupsMayUseIt)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    const auto accounts = modVisitorStores::accounts();
    clsAdminAccFunctionalGroup guards;
    guards.setName(QStringLiteral("Guards"));
    ASSERT_TRUE(accounts->addFunctionalGroup(guards)) << accounts->lastError().toStdString();
    const auto permissions = [this] {
        return sqlite3(company, QStringLiteral("SELECT FunctionalGroupID FROM accCardSourcePermission WHERE CardSourceID = 3"));
    };
    const auto selectOnly = [](frmCardholderGroup* g, const QString& name) {
        g->tabMain->setCurrentIndex(frmCardholderGroup::PermissionTab);
        g->jAdminAccFGSelector1->cboFunctionalGroupOption->setCurrentIndex(1);
        for (int i = 0; i < g->jAdminAccFGSelector1->lstFunctionalGroups->count(); ++i) {
            QListWidgetItem* item = g->jAdminAccFGSelector1->lstFunctionalGroups->item(i);
            item->setSelected(item->text() == name);
        }
    };

    editGroup(w, [&](frmCardholderGroup* g) {
        EXPECT_EQ(g->jAdminAccFGSelector1->cboFunctionalGroupOption->currentIndex(), 0) << "every user group";
        selectOnly(g, QString());
        modMessageBox::recorder().clear();
        QTest::mouseClick(g->cmdOK, Qt::LeftButton);
        EXPECT_TRUE(g->isVisible()) << "no user group chosen";
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown().front().text, QStringLiteral("At least one user group must be selected."));
        selectOnly(g, QStringLiteral("Guards"));
        QTest::mouseClick(g->cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(permissions(), QString::number(guards.getID()).toStdString());

    // The next edit shows the choice and keeps it.
    editGroup(w, [&](frmCardholderGroup* g) {
        EXPECT_EQ(g->jAdminAccFGSelector1->cboFunctionalGroupOption->currentIndex(), 1);
        QTest::mouseClick(g->cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(permissions(), QString::number(guards.getID()).toStdString());
}

// The 'Is Active' list offers the columns that hold a Yes/No flag, as the
// rule that reads it wants: Boolean ones and an INTEGER column holding 0 or
// 1, as SQLite keeps a flag; a text column holding True or False is not
// offered, and the tab says why.
TEST_F(FrontDesk, TheIsActiveListOffersBooleanColumnsAndSaysWhyOthersAreNot)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    runSql(appData() + QStringLiteral("/visitors.db"),
           {QStringLiteral("ALTER TABLE Visitors ADD COLUMN Active TEXT"),
            QStringLiteral("UPDATE Visitors SET Active = 'True'"),
            QStringLiteral("ALTER TABLE Visitors ADD COLUMN Current INTEGER"),
            QStringLiteral("UPDATE Visitors SET Current = 1")});
    bool opened = false;
    editGroup(w, [&](frmCardholderGroup* g) {
        opened = true;
        const auto items = [](QComboBox* box) {
            QStringList texts;
            for (int i = 0; i < box->count(); ++i)
                texts << box->itemText(i);
            return texts;
        };
        EXPECT_EQ(items(g->cboActiveField), (QStringList{QString(), QStringLiteral("Current")}));
        EXPECT_TRUE(items(g->cboFirstNameField).contains(QStringLiteral("Active")));
        EXPECT_FALSE(g->lblActiveFieldNote->isHidden());
        EXPECT_EQ(g->lblActiveFieldNote->text(),
                  QStringLiteral("Only Yes/No (Boolean) and whole-number (0/1) columns are offered here; text columns are not."));
        QTest::mouseClick(g->cmdCancel, Qt::LeftButton);
    });
    EXPECT_TRUE(opened);
}

// A cardholder database or watch list on another engine (here ODBC): its
// own engine lists the columns for the key fields and the report fields,
// the binary one left out and the table's key taken for the ID.
TEST_F(FrontDesk, TheGroupAndWatchListPagesListTheColumnsOfADatabaseOnAnyEngine)
{
    if (!dataTests::odbcEnvironment().ready)
        GTEST_SKIP() << "no SQLite ODBC driver";
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    // Database Source on the DSN's Cardholders (ID key, Name, Photo BLOB).
    const auto chooseCardsDSN = [](QPushButton* button) {
        chooseDatabaseSource(button, QStringLiteral("CardsDSN"), QStringLiteral("Cardholders"), 8);
    };
    const auto items = [](QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    };
    const QStringList columns{QStringLiteral("ID"), QStringLiteral("Name")};

    bool group = false;
    editGroup(w, [&](frmCardholderGroup* g) {
        chooseCardsDSN(g->cmdDatabaseSource);
        EXPECT_TRUE(modCardholderFiles::sessionFile(g->designSession()).isEmpty()) << "no SQLite file";
        EXPECT_FALSE(g->txtDatabaseName->text().isEmpty());
        EXPECT_TRUE(g->jMessageKeyFields->isHidden()) << g->jMessageKeyFields->getMessage().toStdString();
        EXPECT_TRUE(g->jMessageReportFields->isHidden()) << g->jMessageReportFields->getMessage().toStdString();
        EXPECT_EQ(items(g->cboIDField), columns) << "Photo is binary";
        EXPECT_EQ(g->cboIDField->currentText(), QStringLiteral("ID")) << "the table's key";
        EXPECT_EQ(items(g->cboFirstNameField), QStringList{QString()} + columns);
        EXPECT_EQ(items(g->cboActiveField), QStringList{QString()}) << "no Boolean column";
        group = true;
        QTest::mouseClick(g->cmdCancel, Qt::LeftButton);
    });
    EXPECT_TRUE(group);

    bool watchList = false;
    onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
        d->lsvCategories->setCurrentRow(d->categoryRow(d->jWatchListSettings1));
        jWatchListSettings* c = d->jWatchListSettings1;
        d->chkEnableWatchList->click();
        chooseCardsDSN(d->cmdWatchListSource);
        EXPECT_FALSE(d->txtWatchListFile->text().isEmpty());
        EXPECT_EQ(items(c->cboIDField), columns);
        EXPECT_EQ(c->cboIDField->currentText(), QStringLiteral("ID"));
        EXPECT_EQ(items(c->cboLastNameField), QStringList{QString()} + columns);
        EXPECT_TRUE(c->cboLastNameField->isEnabled());
        watchList = true;
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    EXPECT_TRUE(watchList);
}

// OK checks the name, then the design's database, in turn, each message on
// its tab; a group may keep its own name in other letters, blanks trimmed,
// and its card type is kept. The close box asks whether to save: Yes with
// no name keeps the dialog open on the name message.
TEST_F(FrontDesk, TheGroupDialogChecksNameThenDatabaseAndKeepsTheCardType)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    // A name with letters beyond A to Z, which the database's lower() leaves
    // as they are, is taken in any case as well.
    int32_t summerID = 0;
    ASSERT_TRUE(modVisitorStores::resources()->addCardSource(QStringLiteral("Été"), {}, {}, {}, summerID));
    const auto okShows = [this](frmCardholderGroup* g, const char* text, const char* title, int tab) {
        SCOPED_TRACE(text);
        g->tabMain->setCurrentIndex(frmCardholderGroup::PermissionTab);
        modMessageBox::recorder().clear();
        QTest::mouseClick(g->cmdOK, Qt::LeftButton);
        EXPECT_TRUE(g->isVisible());
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown().front().text, QString::fromUtf8(text));
        if (title) {
            EXPECT_EQ(shown().front().title, QString::fromUtf8(title));
        }
        EXPECT_EQ(g->tabMain->currentIndex(), tab);
    };
    onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
        onDialog<frmCardholderGroup>([&](frmCardholderGroup* g) {
            EXPECT_EQ(g->windowTitle(), QStringLiteral("Cardholder Group Properties"));
            EXPECT_TRUE(g->txtDatabaseName->text().isEmpty());
            EXPECT_TRUE(g->cmdDatabaseSource->isEnabled()) << "the administrator may set up data sources";
            EXPECT_EQ(g->cboCardType->currentText(), QStringLiteral("Internal"));
            EXPECT_EQ(g->cboCardType->count(), 2);
            // Without a database both field tabs say so in place of their controls.
            for (auto [message, body] : {std::pair{g->jMessageKeyFields, g->fraKeyFieldsBody},
                                         std::pair{g->jMessageReportFields, g->fraReportFieldsBody}}) {
                EXPECT_FALSE(message->isHidden());
                EXPECT_TRUE(body->isHidden());
                EXPECT_EQ(message->getMessage(), QStringLiteral("There is no database connected.  Please select a database."));
            }
            okShows(g, "Please enter a unique cardholder group name.", "Enter Cardholder Group Name",
                    frmCardholderGroup::GeneralTab);
            EXPECT_TRUE(g->txtCardSourceName->hasFocus() || !g->isActiveWindow());
            QTest::keyClicks(g->txtCardSourceName, QStringLiteral(" visitors "));
            okShows(g, "A cardholder group named \"visitors\" already exists.", "Cardholder Group Already Exists",
                    frmCardholderGroup::GeneralTab);
            g->txtCardSourceName->setText(QStringLiteral("ÉTÉ"));
            okShows(g, "A cardholder group named \"ÉTÉ\" already exists.", "Cardholder Group Already Exists",
                    frmCardholderGroup::GeneralTab);
            g->txtCardSourceName->setText(QStringLiteral("Staff"));
            okShows(g, "The design database could not be connected. Please check the database referred by the design.",
                    nullptr, frmCardholderGroup::GeneralTab);
            // The close box: Yes is OK, which refuses an empty name.
            g->txtCardSourceName->clear();
            modMessageBox::recorder().clear();
            modMessageBox::recorder().queueReply(mb::Yes);
            g->close();
            ASSERT_EQ(shown().size(), 2u);
            EXPECT_EQ(shown()[0].text, QStringLiteral("Do you want to save changes made via this dialog?"));
            EXPECT_EQ(shown()[0].title, QStringLiteral("Close Dialog"));
            EXPECT_EQ(shown()[1].text, QStringLiteral("Please enter a unique cardholder group name."));
            EXPECT_TRUE(g->isVisible());
            modMessageBox::recorder().queueReply(mb::No);
            g->close();
            EXPECT_FALSE(g->isVisible()) << "No cancels";
        });
        QTest::mouseClick(d->jarcslGroups->jItemDescList1->cmdAdd, Qt::LeftButton);
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    ASSERT_TRUE(modVisitorStores::resources()->deleteCardSource(summerID));
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT COUNT(*) FROM resCardSource")), "1");

    editGroup(w, [&](frmCardholderGroup* g) {
        EXPECT_EQ(g->txtCardSourceName->text(), QStringLiteral("Visitors"));
        g->txtCardSourceName->setText(QStringLiteral("  VISITORS "));
        g->cboCardType->setCurrentIndex(1);
        modMessageBox::recorder().clear();
        QTest::mouseClick(g->cmdOK, Qt::LeftButton);
        EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
        EXPECT_FALSE(g->isVisible());
    });
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT Name FROM resCardSource WHERE ID = 3")), "VISITORS");
    const auto stored = clsCardholderGroupBinding::load(3);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->getCardType(), 1);
    EXPECT_TRUE(stored->isLinked()) << "the design and its database are kept";
    onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
        d->jarcslGroups->jItemDescList1->setSelectedFromName(QStringLiteral("VISITORS"));
        onDialog<frmCardholderGroup>([](frmCardholderGroup* g) {
            EXPECT_EQ(g->cboCardType->currentText(), QStringLiteral("External"));
            QTest::mouseClick(g->cmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(d->jarcslGroups->jItemDescList1->cmdEdit, Qt::LeftButton);
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
}

// The watch-list page: unticked, the database button and the key-field
// lists are off but keep what was chosen; a newly chosen database proposes
// its key column for the ID and the name columns by their captions.
TEST_F(FrontDesk, TheWatchListPageProposesColumnsOfANewDatabaseAndKeepsThemWhileOff)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    const QString list = appData() + QStringLiteral("/watch.db");
    runSql(list, {QStringLiteral("CREATE TABLE Listed (Note TEXT, Id INTEGER PRIMARY KEY, fname TEXT, lname TEXT)")});
    onDialog<frmCompanySetup>([list](frmCompanySetup* d) {
        d->lsvCategories->setCurrentRow(d->categoryRow(d->jWatchListSettings1));
        jWatchListSettings* c = d->jWatchListSettings1;
        EXPECT_EQ(d->chkEnableWatchList->text(), QStringLiteral("&Enable Watch List"));
        d->chkEnableWatchList->click();
        chooseDatabaseSource(d->cmdWatchListSource, list, QStringLiteral("Listed"));
        EXPECT_EQ(d->txtWatchListFile->text(), QStringLiteral("watch.db"));
        EXPECT_EQ(c->cboIDField->currentText(), QStringLiteral("Id")) << "the primary key";
        EXPECT_EQ(c->cboIDField->findText(QString()), -1) << "no blank entry";
        EXPECT_EQ(c->cboFirstNameField->currentText(), QStringLiteral("fname"));
        EXPECT_EQ(c->cboLastNameField->currentText(), QStringLiteral("lname"));
        EXPECT_EQ(c->cboFirstNameField->itemText(0), QString());
        d->chkEnableWatchList->click();
        for (QWidget* off : std::initializer_list<QWidget*>{d->cmdWatchListSource, c->lblWatchListDB,
                                                            c->lblMapWatchListFields, c->cboIDField,
                                                            c->cboFirstNameField, c->cboLastNameField})
            EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
        const clsWatchListSettings* kept = c->getWatchListSettings();
        EXPECT_FALSE(kept->getEnableWatchList());
        EXPECT_EQ(kept->getKeyFields().getKeyField(clsPGKeyFields::ID), QStringLiteral("Id"));
        EXPECT_EQ(kept->getKeyFields().getKeyField(clsPGKeyFields::LastName), QStringLiteral("lname"));
        EXPECT_EQ(modCardholderFiles::sessionFile(kept->getZDOSession()), list);
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();

    // A host that gives no settings receives new ones.
    jWatchListSettings control;
    std::shared_ptr<clsWatchListSettings> none;
    control.intializeControl(none);
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->getEnableWatchList());
}

// The Data Lookup tab: a directory chosen with Select Database, one row
// per cardholder column with the directory column that fills it, kept with
// the group (and its key fields) and shown again by the next edit.
TEST_F(FrontDesk, TheGroupsDataLookupIsChosenMappedAndKept)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    const QString staff = appData() + QStringLiteral("/staff.db");
    runSql(staff, {QStringLiteral("CREATE TABLE Staff (Badge TEXT, FullName TEXT)")});
    // A directory column is chosen as a user does: a click on the row's
    // right-hand cell opens the list of the directory's columns over it.
    const auto choose = [](frmCardholderGroup* g, int row, const QString& column) {
        QTableWidget* grid = g->jfmLookupMappings->msgFieldMapping;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, 1)).center());
        QComboBox* list = g->jfmLookupMappings->cboMappableFields;
        ASSERT_TRUE(list->isVisible());
        list->setCurrentIndex(list->findText(column));
        emit list->activated(list->currentIndex());
        EXPECT_FALSE(list->isVisible());
    };
    const auto mapped = [](frmCardholderGroup* g, int row) {
        return g->jfmLookupMappings->msgFieldMapping->item(row, 1)->text();
    };

    editGroup(w, [&](frmCardholderGroup* g) {
        g->tabMain->setCurrentIndex(frmCardholderGroup::LookupTab);
        EXPECT_FALSE(g->cmdLookupDBSource->isEnabled()) << "off until the lookup is enabled";
        g->chkEnableDBLookup->click();
        ASSERT_TRUE(g->cmdLookupDBSource->isEnabled());
        EXPECT_FALSE(g->jfmLookupMappings->isEnabled()) << "no directory yet";
        chooseDatabaseSource(g->cmdLookupDBSource, staff, QStringLiteral("Staff"));
        EXPECT_EQ(g->txtDBLookupFile->text(), QStringLiteral("staff.db"));
        ASSERT_EQ(g->jfmLookupMappings->msgFieldMapping->rowCount(), 2);
        EXPECT_TRUE(g->jfmLookupMappings->isEnabled());
        EXPECT_EQ(g->jfmLookupMappings->msgFieldMapping->item(1, 0)->text(), QStringLiteral("Name"));
        choose(g, 0, QStringLiteral("Badge"));
        choose(g, 1, QStringLiteral("FullName"));
        EXPECT_EQ(mapped(g, 0), QStringLiteral("Badge"));
        QTest::mouseClick(g->cmdOK, Qt::LeftButton);
    });
    const auto stored = clsCardholderGroupBinding::load(3);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->getIDField(), QStringLiteral("CardID"));
    const clsLookupSettings& lookup = stored->getLookupSettings();
    EXPECT_TRUE(lookup.getEnableLookup());
    EXPECT_EQ(lookup.getFieldMappings().getValueForToken(QStringLiteral("Name")).toString(), QStringLiteral("FullName"));
    EXPECT_EQ(modCardholderFiles::sessionFile(lookup.getZDOSession()), staff);

    editGroup(w, [&](frmCardholderGroup* g) {
        EXPECT_TRUE(g->chkEnableDBLookup->isChecked());
        EXPECT_EQ(g->txtDBLookupFile->text(), QStringLiteral("staff.db"));
        EXPECT_EQ(mapped(g, 1), QStringLiteral("FullName"));
        QTest::mouseClick(g->cmdCancel, Qt::LeftButton);
    });

    // The Records tab: Lookup fills the visitor being added from the
    // picked directory record.
    runSql(staff, {QStringLiteral("INSERT INTO Staff VALUES ('B-1', 'Alan Turing'), ('B-7', 'Ada Lovelace')")});
    w->selectTab(frmHalvern::PersonRecords);
    EXPECT_FALSE(w->cmdLookup->isEnabled()) << "only while a record is added or changed";
    w->edtRecords->executeAdd();
    ASSERT_TRUE(w->cmdLookup->isEnabled());
    onDialog<frmLookupRecord>([](frmLookupRecord* d) {
        ASSERT_EQ(d->grdRecords->rowCount(), 2);
        d->grdRecords->selectRow(1);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(w->cmdLookup, Qt::LeftButton);
    EXPECT_EQ(w->edtRecords->jRecordData1->jrmRecordsControl->entry(QStringLiteral("CardID"))->text(), QStringLiteral("B-7"));
    EXPECT_EQ(w->edtRecords->jRecordData1->jrmRecordsControl->entry(QStringLiteral("Name"))->text(), QStringLiteral("Ada Lovelace"));
    w->edtRecords->executeCancel();
}

// The Key Fields tab holds the auto-select rule: a ticked rule without a
// value is refused on that tab and nothing is stored; a value is kept as
// typed, blanks and all. The Log Options tab is not offered, yet what it
// holds is kept with the group, and so are the columns without a box.
// The "..." button beside the card design pops up the design menu when any
// mouse button is released over it, with its items in their order.
TEST_F(FrontDesk, TheDesignMenuPopsUpOnAnyMouseButtonReleasedOverItsButton)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    editGroup(w, [](frmCardholderGroup* g) {
        QStringList items;
        for (const QAction* a : g->mnuDesignSelection->actions())
            if (a->isVisible())
                items << (a->isSeparator() ? QStringLiteral("-") : a->text());
        EXPECT_EQ(items, (QStringList{QStringLiteral("&Browse..."), QStringLiteral("Open &Sample..."),
                                      QStringLiteral("&Edit with Tessary..."), QStringLiteral("-"),
                                      QStringLiteral("E&xport Design...")}));
        for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
            SCOPED_TRACE(button);
            QTest::mouseClick(g->cmdCardDesign, button);
            EXPECT_TRUE(g->mnuDesignSelection->isVisible());
            g->mnuDesignSelection->hide();
        }
        QTest::mouseClick(g->cmdCancel, Qt::LeftButton);
    });
}

// Export Design onto a disk that cannot take the design (past the
// file-size limit, as on a full disk) is told in one sentence naming the
// file and the cause, in the user's language, never as an error report;
// the design exported there before stays as it was.
TEST_F(FrontDesk, ADesignExportThatCannotBeWrittenSaysWhyAndKeepsTheFileExportedBefore)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    const QString path = appData() + QStringLiteral("/exported.kvq");
    // whileWriting runs in the file dialog, afterWriting once the export
    // has returned.
    const auto exportDesign = [&](const std::function<void(frmCommonDialog*)>& whileWriting,
                                  const std::function<void()>& afterWriting) {
        editGroup(w, [&](frmCardholderGroup* g) {
            onDialog<frmCommonDialog>([&](frmCommonDialog* files) {
                files->setDirectory(QFileInfo(path).absolutePath());
                QApplication::processEvents();
                files->fileNameBox()->setText(QFileInfo(path).fileName());
                QApplication::processEvents();
                whileWriting(files);
            });
            g->mnuExportDesign->trigger();
            afterWriting();
            QTest::mouseClick(g->cmdCancel, Qt::LeftButton);
        });
    };
    exportDesign([](frmCommonDialog* files) { QMetaObject::invokeMethod(files, "accept"); }, [] {});
    const auto exported = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = exported();
    ASSERT_GT(before.size(), 64);
    auto& box = modMessageBox::recorder();
    for (const testsupport::LimitCause& c : testsupport::kLimitCauses) {
        SCOPED_TRACE(c.language);
        const DeskLanguage shown(c.language);
        box.clear();
        box.queueReply(mb::Yes);
        // The limit holds from the dialog's OK until the export returns.
        std::optional<testsupport::FileSizeLimit> limit;
        exportDesign(
            [&](frmCommonDialog* files) {
                limit.emplace(64);
                ASSERT_TRUE(limit->isSet());
                QMetaObject::invokeMethod(files, "accept");
            },
            [&] { limit.reset(); });
        // Replace the file exported before (asked first), then the one
        // sentence.
        ASSERT_EQ(box.shown().size(), 2u);
        const QString told = box.last().text;
        EXPECT_TRUE(told.contains(path)) << told.toStdString();
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.cause))) << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("Error in"))) << told.toStdString();
        EXPECT_FALSE(told.contains(QStringLiteral("Number"))) << told.toStdString();
        EXPECT_EQ(exported(), before);
    }
}

// Save in Local Settings while the company file cannot be written (made
// immutable with chattr +i, so that the engine's journal is written and the
// commit into the file fails, as on a failing disk): every box is in the
// user's language, none gives the database engine's English words, the
// dialog stays open with what was entered, and once the file can be
// written again the same Save stores it with no box.
TEST_F(FrontDesk, LocalSettingsThatCannotBeWrittenSayWhyInTheLanguageAndSaveAfter)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    w->show();
    const auto chattr = [this](const char* flag) { return chattrFile(company, flag); };
    if (!chattr("+i"))
        GTEST_SKIP() << "chattr +i is not available here";
    chattr("-i");
    const auto unlock = qScopeGuard([&] { chattr("-i"); });
    auto& box = modMessageBox::recorder();
    for (const int32_t language : {0, 1}) {
        SCOPED_TRACE(language);
        const DeskLanguage shown(language);
        bool keptOpen = false;
        bool savedAfter = false;
        QStringList told;
        onDialog<frmCompanyLocalSettings>([&](frmCompanyLocalSettings* d) {
            d->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(d, kWaitForDefaultMs));
            d->chkShowPersonLogs->setFocus();
            QTest::keyClick(d->chkShowPersonLogs, Qt::Key_Space);
            box.clear();
            ASSERT_TRUE(chattr("+i"));
            QTest::keyClick(d->chkShowPersonLogs, Qt::Key_Return);
            ASSERT_TRUE(chattr("-i"));
            keptOpen = d->isVisible();
            for (const auto& b : box.shown())
                told << b.text;
            box.clear();
            if (d->isVisible())
                QTest::keyClick(d->chkShowPersonLogs, Qt::Key_Return);
            savedAfter = !d->isVisible() && box.shown().empty();
            if (d->isVisible())
                d->reject();
        });
        w->mnuLocalSettings->trigger();
        EXPECT_TRUE(keptOpen);
        EXPECT_TRUE(savedAfter);
        ASSERT_FALSE(told.isEmpty());
        for (const QString& text : told) {
            EXPECT_TRUE(text.contains(company)) << text.toStdString();
            for (const char* english : {"disk I/O", "database or disk is full", "readonly database"})
                EXPECT_FALSE(text.contains(QLatin1String(english), Qt::CaseInsensitive)) << text.toStdString();
        }
    }
}

// OK in a group's dialog whose badge design cannot be written (past the
// file-size limit, as on a full temporary folder) says why in one sentence,
// once, in the user's language: the group's badge design and the cause,
// never a routine or the private file the design passes through. The
// dialog stays open and the group's stored row is as it was.
TEST_F(FrontDesk, AGroupWhoseBadgeDesignCannotBeWrittenSaysWhyOnceAndKeepsItsRow)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    const QString row = QStringLiteral("SELECT Name, hex(Contents), hex(Document) FROM resCardSource WHERE ID = 3");
    const std::string before = sqlite3(company, row);
    ASSERT_NE(before.find("Visitors|"), std::string::npos) << before;
    auto& box = modMessageBox::recorder();
    for (const testsupport::LimitCause& c : testsupport::kLimitCauses) {
        SCOPED_TRACE(c.language);
        const DeskLanguage shown(c.language);
        editGroup(w, [&](frmCardholderGroup* g) {
            g->txtCardSourceName->setText(QStringLiteral("Guests"));
            box.clear();
            {
                const testsupport::FileSizeLimit limit(64);
                ASSERT_TRUE(limit.isSet());
                QTest::mouseClick(g->cmdOK, Qt::LeftButton);
            }
            EXPECT_TRUE(g->isVisible());
            ASSERT_EQ(box.shown().size(), 1u);
            const QString told = box.shown().front().text;
            EXPECT_TRUE(told.contains(QString::fromUtf8(c.cause))) << told.toStdString();
            EXPECT_EQ(told, modCatalogue::text(modErrorTexts::key::errBadgeDesignNotSavedBecause,
                                               {modCatalogue::text(modPrintTexts::key::causeFileTooLarge)}));
            QTest::mouseClick(g->cmdCancel, Qt::LeftButton);
        });
        EXPECT_EQ(sqlite3(company, row), before);
    }
}

// A card design chosen for a group bound to a database asks before the
// design's database and key fields replace the group's: No (the default)
// keeps the group's database and its ID field with the new design's look,
// Yes binds the group to the design's database.
TEST_F(FrontDesk, ChoosingACardDesignAsksBeforeItReplacesTheGroupsDatabase)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    const QString people = appData() + QStringLiteral("/people.db");
    runSql(people, {QStringLiteral("CREATE TABLE People (Badge TEXT, Name TEXT)")});
    const QString design = appData() + QStringLiteral("/people.kvq");
    {
        QFile file(design);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(badgeDocument(people, QStringLiteral("People")));
    }
    auto& box = modMessageBox::recorder();
    const auto choose = [&](frmCardholderGroup* g) {
        onDialog<frmCommonDialog>([&](frmCommonDialog* files) {
            files->setDirectory(QFileInfo(design).absolutePath());
            QApplication::processEvents();
            files->fileNameBox()->setText(QFileInfo(design).fileName());
            QApplication::processEvents();
            QMetaObject::invokeMethod(files, "accept");
        });
        g->mnuBrowse->trigger();
    };
    struct Case {
        const char* name;
        int32_t answer;
        const char* database;
    };
    const Case cases[] = {{"kept", mb::No, "visitors.db"}, {"replaced", mb::Yes, "people.db"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        editGroup(w, [&](frmCardholderGroup* g) {
            box.clear();
            box.queueReply(c.answer);
            choose(g);
            // The question comes first (on Yes the new database may have more
            // to say).
            ASSERT_FALSE(box.shown().empty());
            const auto& asked = box.shown().front();
            EXPECT_TRUE(asked.text.startsWith(QStringLiteral("The chosen design is bound to a database of its own.")))
                << asked.text.toStdString();
            EXPECT_EQ(asked.style & 0xF, mb::YesNo);
            EXPECT_TRUE(asked.style & mb::DefaultButton2) << "No is the default";
            if (c.answer == mb::No)
                EXPECT_EQ(box.shown().size(), 1u);
            EXPECT_EQ(g->txtDatabaseName->text(), QString::fromLatin1(c.database));
            if (c.answer == mb::No)
                EXPECT_EQ(g->cboIDField->currentText(), QStringLiteral("CardID"));
            QTest::mouseClick(c.answer == mb::No ? g->cmdOK : g->cmdCancel, Qt::LeftButton);
            if (g->isVisible())
                g->reject();
        });
        const auto stored = clsCardholderGroupBinding::load(3);
        ASSERT_TRUE(stored);
        if (c.answer == mb::No)
            EXPECT_EQ(stored->getIDField(), QStringLiteral("CardID"));
    }
}

TEST_F(FrontDesk, TheGroupsAutoSelectRuleIsCheckedOnTheKeyFieldsTabAndKept)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    clsPGKeyFields withBirthDate;
    withBirthDate.setKeyField(clsPGKeyFields::ID, QStringLiteral("CardID"));
    withBirthDate.setKeyField(clsPGKeyFields::DOB, QStringLiteral("Born"));
    runSql(company, {QStringLiteral("UPDATE resCardSource SET Contents = ? WHERE ID = 3")},
           {{clsCardholderGroupBinding::writeKeyFields(withBirthDate).toUtf8()}});
    const std::string before = sqlite3(company, QStringLiteral("SELECT Contents FROM resCardSource"));

    editGroup(w, [&](frmCardholderGroup* g) {
        EXPECT_FALSE(g->tabMain->isTabVisible(frmCardholderGroup::LogOptionsTab));
        g->tabMain->setCurrentIndex(frmCardholderGroup::KeyFieldsTab);
        EXPECT_FALSE(g->chkAutoSelect->isChecked());
        EXPECT_FALSE(g->txtCompareValue->isEnabled()) << "the condition follows the box";
        g->chkAutoSelect->click();
        ASSERT_TRUE(g->txtCompareValue->isEnabled());
        g->cboCompareMethod->setCurrentIndex(g->cboCompareMethod->findText(QStringLiteral("Matches")));
        QTest::keyClicks(g->txtCompareValue, QStringLiteral("   "));
        g->tabMain->setCurrentIndex(frmCardholderGroup::GeneralTab);
        modMessageBox::recorder().clear();
        QTest::mouseClick(g->cmdOK, Qt::LeftButton);
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown().front().text, QStringLiteral("Please specify the auto select condition value."));
        EXPECT_EQ(g->tabMain->currentIndex(), frmCardholderGroup::KeyFieldsTab);
        ASSERT_TRUE(g->isVisible()) << "the dialog stays open";
        EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT Contents FROM resCardSource")), before);
        // The value box has the focus with its blanks selected: typing
        // replaces them.
        EXPECT_EQ(g->focusWidget(), static_cast<QWidget*>(g->txtCompareValue));
        EXPECT_EQ(g->txtCompareValue->selectedText(), QStringLiteral("   "));
        QTest::keyClicks(g->txtCompareValue, QStringLiteral(" V-1 "));
        g->chkLogPrint->setChecked(false);
        QTest::mouseClick(g->cmdOK, Qt::LeftButton);
    });
    const auto stored = clsCardholderGroupBinding::load(3);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->getAutoSelect().getAutoSelect());
    EXPECT_EQ(stored->getAutoSelect().getCompareMethod(), clsOptionsPGAutoSelect::Matches);
    EXPECT_EQ(stored->getAutoSelect().getCompareValue(), QStringLiteral(" V-1 "));
    EXPECT_TRUE(stored->getAutoSelect().meetsAutoSelection(QStringLiteral(" V-1 ")));
    EXPECT_FALSE(stored->getLogOptions().getLogPrint());
    EXPECT_TRUE(stored->getLogOptions().getLogCheckIn());
    EXPECT_EQ(stored->getKeyFields().getKeyField(clsPGKeyFields::DOB), QStringLiteral("Born"));

    editGroup(w, [](frmCardholderGroup* g) {
        EXPECT_TRUE(g->chkAutoSelect->isChecked());
        EXPECT_EQ(g->cboCompareMethod->currentText(), QStringLiteral("Matches"));
        EXPECT_EQ(g->txtCompareValue->text(), QStringLiteral(" V-1 "));
        EXPECT_FALSE(g->chkLogPrint->isChecked());
        QTest::mouseClick(g->cmdCancel, Qt::LeftButton);
    });
}

// A visitor added in the Records tab who matches the watch list is shown to
// the receptionist with the matching entries: Deny (or closing the warning)
// keeps them out, Allow adds them; a list that cannot be read refuses.
TEST_F(FrontDesk, AVisitorOnTheWatchListIsAddedOnlyWhenTheReceptionistAllows)
{
    // The welcome of a new desk would take the keys the answers are given
    // with.
    const auto quiet = withoutFirstUseDialogs();
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    const QString people = appData() + QStringLiteral("/people.db");
    runSql(people, {QStringLiteral("CREATE TABLE People (CardID TEXT, First TEXT, Last TEXT)")});
    clsPGKeyFields keys;
    keys.setKeyField(clsPGKeyFields::ID, QStringLiteral("CardID"));
    keys.setKeyField(clsPGKeyFields::FirstName, QStringLiteral("First"));
    keys.setKeyField(clsPGKeyFields::LastName, QStringLiteral("Last"));
    runSql(company, {QStringLiteral("UPDATE resCardSource SET Contents = ?, Document = ? WHERE ID = 3")},
           {{clsCardholderGroupBinding::writeKeyFields(keys).toUtf8(), badgeDocument(people, QStringLiteral("People"))}});
    const QString list = appData() + QStringLiteral("/banned.db");
    runSql(list, {QStringLiteral("CREATE TABLE Banned (Given TEXT, Family TEXT)"),
                  QStringLiteral("INSERT INTO Banned VALUES ('Anna', 'Leeds'), ('Hanna', 'Kleese'), ('Bo', 'Lee')")});
    ASSERT_TRUE(watchBannedList(list));
    w->reloadUI();
    w->selectTab(frmHalvern::PersonRecords);

    enum Answer { Allow, Deny, CloseBox, NotAsked };
    struct Case {
        const char* name;
        const char* card;
        const char* first;
        const char* last;
        Answer answer;
        bool added;
    };
    const Case cases[] = {
        {"two entries, denied", "1", "Ann", "Lee", Deny, false},
        {"closed", "2", "Ann", "Lee", CloseBox, false},
        {"allowed", "3", "Ann", "Lee", Allow, true},
        {"not on the list", "4", "Grace", "Hopper", NotAsked, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        jDBEditor* editor = w->edtRecords;
        editor->executeAdd();
        for (const auto& [column, text] : {std::pair{"CardID", c.card}, std::pair{"First", c.first}, std::pair{"Last", c.last}})
            QTest::keyClicks(editor->jRecordData1->jrmRecordsControl->entry(QString::fromLatin1(column)), QString::fromLatin1(text));
        bool asked = false;
        const auto warning = onDialog<frmWatchListResults>([&](frmWatchListResults* d) {
            asked = true;
            EXPECT_TRUE(d->fraNavigator->isVisible());
            EXPECT_EQ(d->jDBNavigator1->currentItem(), 1);
            EXPECT_EQ(d->jDBNavigator1->totalItems(), 2);
            EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("txtGiven"))->text(), QStringLiteral("Anna"));
            d->jDBNavigator1->moveToNext();
            EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("txtGiven"))->text(), QStringLiteral("Hanna"));
            // Each answer by its access key (Alt+A, Alt+D).
            d->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(d, kWaitForDefaultMs));
            if (c.answer == Allow)
                QTest::keyClick(d, Qt::Key_A, Qt::AltModifier);
            else if (c.answer == Deny)
                QTest::keyClick(d, Qt::Key_D, Qt::AltModifier);
            else
                d->close();
            EXPECT_FALSE(d->isVisible()) << "the answer's key did not answer";
            if (d->isVisible())
                d->close();
        });
        editor->executeSave();
        EXPECT_EQ(asked, c.answer != NotAsked);
        if (!asked)
            delete warning.data();
        EXPECT_EQ(sqlite3(people, QStringLiteral("SELECT COUNT(*) FROM People WHERE CardID = '%1'").arg(QString::fromLatin1(c.card))),
                  c.added ? "1" : "0");
        editor->executeCancel();
    }

    // The list's database gone: the receptionist is told and nobody is added.
    QFile::remove(list);
    modMessageBox::recorder().clear();
    w->edtRecords->executeAdd();
    for (const auto& [column, text] : {std::pair{"CardID", "5"}, std::pair{"First", "Ann"}, std::pair{"Last", "Lee"}})
        QTest::keyClicks(w->edtRecords->jRecordData1->jrmRecordsControl->entry(QString::fromLatin1(column)), QString::fromLatin1(text));
    w->edtRecords->executeSave();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown().front().text.startsWith(QStringLiteral("The watch list could not be checked"))) << shown().front().text.toStdString();
    EXPECT_EQ(sqlite3(people, QStringLiteral("SELECT COUNT(*) FROM People WHERE CardID = '5'")), "0");
}

// The watch list set up in Company Setup lives in the company-wide record,
// is a real watch list there, and survives the company's preferences.
TEST_F(FrontDesk, TheWatchListIsSetUpInCompanySetupAndKeptWithTheCompany)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    const QString list = appData() + QStringLiteral("/banned.db");
    runSql(list, {QStringLiteral("CREATE TABLE Banned (Given TEXT, Family TEXT)"),
                  QStringLiteral("INSERT INTO Banned VALUES ('Anna', 'Leeds')")});
    // No watch-list database yet: Manage Watch List says where to choose
    // one and opens nothing.
    bool opened = false;
    QPointer<QTimer> early = onDialog<frmDBSetup>([&opened](frmDBSetup* d) {
        opened = true;
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    modMessageBox::recorder().clear();
    ASSERT_TRUE(w->mnuToolsManageWatchList->isEnabled());
    w->mnuToolsManageWatchList->trigger();
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown().front().text.contains(QStringLiteral("Company Setup"))) << shown().front().text.toStdString();
    delete early.data();

    onDialog<frmCompanySetup>([list](frmCompanySetup* d) {
        d->lsvCategories->setCurrentRow(d->categoryRow(d->jWatchListSettings1));
        jWatchListSettings* c = d->jWatchListSettings1;
        EXPECT_FALSE(d->cmdWatchListSource->isEnabled()) << "off until the list is enabled";
        d->chkEnableWatchList->click();
        ASSERT_TRUE(d->cmdWatchListSource->isEnabled());
        chooseDatabaseSource(d->cmdWatchListSource, list, QStringLiteral("Banned"));
        EXPECT_EQ(d->txtWatchListFile->text(), QFileInfo(list).fileName());
        ASSERT_TRUE(c->cboFirstNameField->isEnabled());
        c->cboFirstNameField->setCurrentText(QStringLiteral("Given"));
        c->cboLastNameField->setCurrentText(QStringLiteral("Family"));
        // Manage Watch List works on what the page shows, not yet closed.
        onDialog<frmDBSetup>([](frmDBSetup* m) {
            EXPECT_FALSE(m->cmdWatchListSettings->isVisible()) << "opened from the settings themselves";
            EXPECT_EQ(m->jDBEditor1->jRecordData1->jrmRecordsControl->entry(QStringLiteral("Family"))->text(), QStringLiteral("Leeds"));
            QTest::mouseClick(m->cmdClose, Qt::LeftButton);
        });
        QTest::mouseClick(d->jWatchListSettings1->cmdManageWatchList, Qt::LeftButton);
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();

    const auto global = modApp::getPrdGlobal();
    ASSERT_TRUE(global);
    const auto settings = modVisitorStores::watchListSettings(*global);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->isPersonOnWatchList(QStringLiteral("Ann"), QStringLiteral("Lee")),
              clsWatchListSettings::Match::Listed);
    ASSERT_TRUE(modApp::getAppPrds()->savePrds());
    clsAdminPrdGlobal reread;
    ASSERT_TRUE(reread.readObject(global->writeObject()));
    const auto kept = modVisitorStores::watchListSettings(reread);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->getEnableWatchList());
    EXPECT_EQ(kept->getKeyFields().getKeyField(clsPGKeyFields::LastName), QStringLiteral("Family"));

    // Tools > Manage Watch List edits the list's own records; a person
    // added there is on the list at once.
    EXPECT_EQ(settings->isPersonOnWatchList(QStringLiteral("Bo"), QStringLiteral("Lee")),
              clsWatchListSettings::Match::NotListed);
    onDialog<frmDBSetup>([](frmDBSetup* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Database Setup [Table: Banned]"));
        // No preview, printing or source of its own: the File menu holds Close.
        EXPECT_FALSE(d->mnuDataSource->isVisible());
        EXPECT_FALSE(d->cmdDataSource->isVisible());
        EXPECT_FALSE(d->mnuPrint->isVisible());
        EXPECT_FALSE(d->mnuPrintSeparator->isVisible());
        const QWidget* preview = d->jDBEditor1->jRecordData1->jrvRecordsControl->jDocumentPreview1;
        EXPECT_TRUE(!preview || preview->isHidden());
        jDBEditor* editor = d->jDBEditor1;
        editor->executeAdd();
        for (const auto& [column, text] : {std::pair{"Given", "Bo"}, std::pair{"Family", "Lee"}}) {
            QLineEdit* entry = editor->jRecordData1->jrmRecordsControl->entry(QString::fromLatin1(column));
            ASSERT_TRUE(entry) << column;
            QTest::keyClicks(entry, QString::fromLatin1(text));
        }
        EXPECT_TRUE(editor->executeSave());
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuToolsManageWatchList->trigger();
    EXPECT_EQ(sqlite3(list, QStringLiteral("SELECT Given, Family FROM Banned ORDER BY rowid")), "Anna|Leeds\nBo|Lee");
    EXPECT_EQ(settings->isPersonOnWatchList(QStringLiteral("Bo"), QStringLiteral("Lee")),
              clsWatchListSettings::Match::Listed);

    // Its Watch List Settings button moves the list to another table: the
    // records shown follow, and so does the check.
    runSql(list, {QStringLiteral("CREATE TABLE Former (Given TEXT, Family TEXT)"),
                  QStringLiteral("INSERT INTO Former VALUES ('Olga', 'Ord')")});
    onDialog<frmDBSetup>([list](frmDBSetup* m) {
        ASSERT_TRUE(m->cmdWatchListSettings->isVisible());
        onDialog<frmWatchListSettings>([list](frmWatchListSettings* d) {
            jWatchListSettings* c = d->jWatchListSettings1;
            EXPECT_FALSE(c->cmdManageWatchList->isVisible());
            EXPECT_EQ(c->cboFirstNameField->currentText(), QStringLiteral("Given"));
            chooseDatabaseSource(c->cmdWatchListSource, list, QStringLiteral("Former"));
            // The columns chosen before are still offered by the new table.
            EXPECT_EQ(c->cboFirstNameField->currentText(), QStringLiteral("Given"));
            EXPECT_EQ(c->cboLastNameField->currentText(), QStringLiteral("Family"));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(m->cmdWatchListSettings, Qt::LeftButton);
        EXPECT_EQ(m->jDBEditor1->jRecordData1->jrmRecordsControl->entry(QStringLiteral("Family"))->text(), QStringLiteral("Ord"));
        QTest::mouseClick(m->cmdClose, Qt::LeftButton);
    });
    w->mnuToolsManageWatchList->trigger();
    EXPECT_EQ(settings->isPersonOnWatchList(QStringLiteral("Olga"), QStringLiteral("Ord")),
              clsWatchListSettings::Match::Listed);
    EXPECT_EQ(settings->isPersonOnWatchList(QStringLiteral("Bo"), QStringLiteral("Lee")),
              clsWatchListSettings::Match::NotListed);

    // A keeper of the list who may not set up the company gets no Watch
    // List Settings button, and still edits the records.
    addUser(QStringLiteral("keeper"), QStringLiteral("keepers"), {Role::TrackPeople, Role::ManageWatchList},
            QStringLiteral("pw"));
    scriptLogin(QStringLiteral("keeper"), QStringLiteral("pw"));
    w->mnuLogOut->trigger();
    m_login.stop();
    ASSERT_EQ(modApp::getAdminAccUser()->getUserName(), QStringLiteral("keeper"));
    bool seen = false;
    onDialog<frmDBSetup>([&seen](frmDBSetup* m) {
        seen = true;
        EXPECT_FALSE(m->cmdWatchListSettings->isVisible());
        EXPECT_FALSE(m->jDBEditor1->isHidden());
        QTest::mouseClick(m->cmdClose, Qt::LeftButton);
    });
    w->mnuToolsManageWatchList->trigger();
    EXPECT_TRUE(seen);
}

// --- equipment ------------------------------------------------------------

class EquipmentDesk : public FrontDesk {
protected:
    // The company's items: a laptop kept at the Lobby, a radio kept at the
    // Dock, and a key that may not be lent.
    // An alert of the visitors' group shown on an equipment step; its id set.
    static clsAdminResAlert equipmentAlert(const QString& name, const QString& header, int32_t action)
    {
        clsAdminResAlert alert;
        alert.name = name;
        alert.header = header;
        alert.showOnAction = action;
        clsAdminResScope scope;
        scope.setCardSourceID(3);
        const auto resources = modVisitorStores::resources();
        EXPECT_TRUE(resources->addAlert(alert, {scope})) << resources->lastError().toStdString();
        return alert;
    }

    frmHalvern* openEquipmentDesk()
    {
        frmHalvern* w = openFrontDesk(true);
        if (!w)
            return nullptr;
        runSql(company, {QStringLiteral("INSERT INTO resLocation (ID, Name) VALUES (6, 'Dock')"),
                         QStringLiteral("INSERT INTO accLocationPermission (LocationID, FunctionalGroupID) VALUES (6, -1)"),
                         QStringLiteral("INSERT INTO resEquipment (ID, AssetID, LocationID, IsInternal, Name, LoanPeriod, "
                                        "AllowCheckOut) VALUES (1, 'L-1', 5, 1, 'Laptop', 3, 1), (2, 'R-2', 6, 1, 'Radio', 1, 1), "
                                        "(3, 'K-3', 5, 1, 'Key', 1, 0)")});
        // The visitor's name is the company's first report field.
        clsPGKeyFields keys;
        keys.setKeyField(clsPGKeyFields::ID, QStringLiteral("CardID"));
        clsReportFields report;
        report.setField(1, QStringLiteral("Name"));
        runSql(company, {QStringLiteral("UPDATE resCardSource SET Contents = ? WHERE ID = 3")},
               {{clsCardholderGroupBinding::writeContents(keys, clsLookupSettings(), &report).toUtf8()}});
        w->reloadUI();
        return w;
    }

    static void enterTag(jEquipmentTracker* t, const QString& tag)
    {
        QTest::keyClicks(t->jEquipmentTrackList1->txtAssetID, tag);
        QTest::keyClick(t->jEquipmentTrackList1->txtAssetID, Qt::Key_Return);
    }

    // Next to the carrier page, the carrier's card ID, Enter.
    static void carrier(jEquipmentTracker* t, const QString& cardID)
    {
        QTest::mouseClick(t->cmdNext, Qt::LeftButton);
        ASSERT_EQ(t->getPage(), jEquipmentTracker::CarrierPage);
        QTest::keyClicks(t->txtKeyFieldValueScan, cardID);
        QTest::keyClick(t->txtKeyFieldValueScan, Qt::Key_Return);
        ASSERT_EQ(t->getPage(), jEquipmentTracker::SummaryPage);
    }

    // The equipment desk, the welcome dialog off, with a new user of a new
    // group with the roles logged in (by Log Out and the login that follows).
    frmHalvern* openEquipmentDeskAs(const QString& user, const QString& group, std::initializer_list<Role> roles,
                                    const QString& password)
    {
        frmHalvern* w = openEquipmentDesk();
        if (!w)
            return nullptr;
        modDeskOptions::dialogs()->setShowWelcomeDialog(false);
        addUser(user, group, roles, password);
        scriptLogin(user, password);
        w->mnuLogOut->trigger();
        m_login.stop();
        const AdminAccUserPtr now = modApp::getAdminAccUser();
        return now && now->getUserName() == user ? w : nullptr;
    }

    std::string equipmentLog() const
    {
        return sqlite3(company, QStringLiteral("SELECT p.ActionID, p.ResultID, p.CardHolderID, e.AssetID, "
                                               "substr(e.DueDate, 1, 10), e.FlagID FROM logEquipment e "
                                               "JOIN logPerson p ON p.ID = e.PersonLogID ORDER BY e.ID"));
    }
};

// The tracker by keyboard: Back, Next and Cancel answer their access keys
// with the focus in an ID box, where a key whose command is off types
// nothing; a carrier's ID typed in another letter case finds the carrier,
// whose report fields the summary shows under the company's captions.
TEST_F(EquipmentDesk, TheTrackersKeysActFromTheIDBoxesAndACarrierIsFoundInAnyCase)
{
    frmHalvern* w = openEquipmentDesk();
    ASSERT_TRUE(w);
    runSql(appData() + QStringLiteral("/visitors.db"), {QStringLiteral("INSERT INTO Visitors VALUES ('V-7', 'Vera')")});
    w->reloadUI();
    modDeskOptions::dialogs()->setShowWelcomeDialog(false);
    // The account setup invitation that opens with the desk: not now.
    const QPointer<QTimer> invitation =
        onDialog<frmAuthorizationSetupInvitation>([](frmAuthorizationSetupInvitation* d) { d->cmdNo->click(); });
    w->show();
    WAIT_FOR_TRUE(!invitation && !QApplication::activeModalWidget());
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    w->selectTab(frmHalvern::EquipmentInOut);
    jEquipmentTracker* t = w->jEquipmentTracker1;
    QLineEdit* tag = t->jEquipmentTrackList1->txtAssetID;
    EXPECT_EQ(t->cmdCancel->text(), QStringLiteral("Cance&l"));

    modMessageBox::recorder().clear();
    tag->setFocus();
    QTest::keyClick(tag, Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(tag->text(), QString()) << "Next is off: nothing typed";
    QTest::qWait(t->jEquipmentTrackList1->tmrSubmit->interval() + 100);
    EXPECT_TRUE(shown().empty()) << "nothing submitted";
    enterTag(t, QStringLiteral("L-1"));
    ASSERT_EQ(t->jEquipmentTrackList1->getNumberOfEntries(), 1);
    tag->setFocus();
    QTest::keyClick(tag, Qt::Key_X, Qt::AltModifier);
    ASSERT_EQ(t->getPage(), jEquipmentTracker::CarrierPage);
    ASSERT_TRUE(t->txtKeyFieldValueScan->hasFocus());
    QTest::keyClick(t->txtKeyFieldValueScan, Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(t->getPage(), jEquipmentTracker::EntryPage);
    EXPECT_EQ(t->jEquipmentTrackList1->getNumberOfEntries(), 1);
    tag->setFocus();
    QTest::keyClick(tag, Qt::Key_X, Qt::AltModifier);
    ASSERT_EQ(t->getPage(), jEquipmentTracker::CarrierPage);

    QTest::keyClicks(t->txtKeyFieldValueScan, QStringLiteral("v-7"));
    QTest::keyClick(t->txtKeyFieldValueScan, Qt::Key_Return);
    ASSERT_EQ(t->getPage(), jEquipmentTracker::SummaryPage) << "found whatever the letter case";
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(t->getCarrierID(), QStringLiteral("V-7")) << "logged by the record's own ID";
    EXPECT_EQ(t->lblFieldName[0]->text(), QStringLiteral("First Name"));
    EXPECT_EQ(t->lblFieldData[0]->text(), QStringLiteral("Vera"));
    // Each caption of the summary stands right above its box, not spread
    // away from it over the height the page has to spare.
    for (const char* name : {"lblEquipmentTitle", "lblComments"}) {
        const QLabel* caption = t->findChild<QLabel*>(QLatin1String(name));
        ASSERT_TRUE(caption && caption->buddy()) << name;
        EXPECT_LE(caption->height(), caption->sizeHint().height()) << name;
        EXPECT_LE(caption->buddy()->y() - caption->geometry().bottom(), 10) << name;
    }
    QTest::keyClick(t->txtComments, Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(t->getPage(), jEquipmentTracker::EntryPage);
    EXPECT_EQ(t->jEquipmentTrackList1->getNumberOfEntries(), 0) << "Cancel by its key";
}

// The summary shows the carrier's photo from the record's picture column:
// an image file, or a bitmap an Access database keeps wrapped as an OLE
// object; bytes that are no picture show none.
TEST_F(EquipmentDesk, TheSummaryShowsTheCarriersPhotoWhateverFormItIsKeptIn)
{
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    const auto encoded = [&red](const char* format) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        red.save(&buffer, format);
        return bytes;
    };
    const QByteArray png = encoded("PNG");
    const QByteArray ole = modAccessBitmapObject::wrapOleObject(encoded("BMP"));
    frmHalvern* w = openEquipmentDesk();
    ASSERT_TRUE(w);
    runSql(appData() + QStringLiteral("/visitors.db"),
           {QStringLiteral("ALTER TABLE Visitors ADD COLUMN Photo BLOB"),
            QStringLiteral("INSERT INTO Visitors VALUES ('P-1', 'Pam', ?), ('O-2', 'Otto', ?), ('D-3', 'Dora', ?)")},
           {{}, {png, ole, png.left(40)}});
    w->reloadUI();
    w->selectTab(frmHalvern::EquipmentInOut);
    jEquipmentTracker* t = w->jEquipmentTracker1;
    const QLabel* photo = t->findChild<QLabel*>(QStringLiteral("picPhoto"));
    ASSERT_TRUE(photo);
    for (const auto& [cardID, shown] : {std::pair{"P-1", true}, {"O-2", true}, {"D-3", false}, {"7", false}}) {
        SCOPED_TRACE(cardID);
        enterTag(t, QStringLiteral("L-1"));
        carrier(t, QString::fromLatin1(cardID));
        EXPECT_EQ(photo->isHidden(), !shown);
        if (shown) {
            const QImage image = photo->pixmap().toImage();
            ASSERT_FALSE(image.isNull());
            EXPECT_EQ(image.pixelColor(image.width() / 2, image.height() / 2), QColor(Qt::red));
        }
        QTest::mouseClick(t->cmdCancel, Qt::LeftButton);
        ASSERT_EQ(t->getPage(), jEquipmentTracker::EntryPage);
    }
}

TEST_F(EquipmentDesk, AVisitorBorrowsTwoItemsBringsAPhoneAndReturnsEverything)
{
    frmHalvern* w = openEquipmentDesk();
    ASSERT_TRUE(w);
    const QDateTime morning(QDate(2026, 12, 18), QTime(9, 0));
    w->setClock([morning] { return morning; });
    w->selectTab(frmHalvern::EquipmentInOut);
    ASSERT_EQ(w->getSelectedTab(), frmHalvern::EquipmentInOut);
    jEquipmentTracker* t = w->jEquipmentTracker1;
    EXPECT_FALSE(t->cmdNext->isEnabled());
    EXPECT_FALSE(t->cmdCancel->isEnabled());

    // The visitor's phone is not on file: registered on the spot as hers,
    // to be forgotten when she leaves with it.
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::Yes);
    onDialog<frmAdminResEquipment>([](frmAdminResEquipment* d) {
        EXPECT_EQ(d->txtAssetID->text(), QStringLiteral("P-9"));
        QTest::keyClicks(d->txtEquipmentName, QStringLiteral("Phone"));
        d->cboEquipmentType->setCurrentIndex(1);
        d->cboEquipmentType_Click();
        QTest::keyClicks(d->txtOwner, QStringLiteral("Ada"));
        d->chkDeleteOnCheckOut->setChecked(true);
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    enterTag(t, QStringLiteral(" P-9 "));
    ASSERT_EQ(t->jEquipmentTrackList1->getNumberOfEntries(), 1);
    EXPECT_EQ(t->jEquipmentTrackList1->msgTracker->item(0, jEquipmentTrackList::ColStatus)->text(), QStringLiteral("Checked Out"));
    EXPECT_EQ(t->jEquipmentTrackList1->msgTracker->item(0, jEquipmentTrackList::ColOwner)->text(), QStringLiteral("Card Holder"));
    carrier(t, QStringLiteral(" 7"));
    EXPECT_EQ(t->getCarrierID(), QStringLiteral("7"));
    EXPECT_EQ(t->lblFieldName[0]->text(), QStringLiteral("First Name"));
    EXPECT_EQ(t->lblFieldData[0]->text(), QStringLiteral("Ada"));
    EXPECT_EQ(t->getSuggestedAction(), jEquipmentTracker::kCheckIn);
    EXPECT_TRUE(t->cmdCheckIn->font().bold());
    QTest::keyClicks(t->txtComments, QStringLiteral("phone at desk"));
    QTest::mouseClick(t->cmdCheckIn, Qt::LeftButton);
    EXPECT_EQ(t->lblOutcome->text(), QStringLiteral("Equipment Check In Successful"));
    EXPECT_EQ(t->getPage(), jEquipmentTracker::EntryPage);
    EXPECT_EQ(t->jEquipmentTrackList1->getNumberOfEntries(), 0);

    // Two company items lent, the key refused; a tag entered twice counts
    // once, and leaving the box with Tab submits the tag it holds.
    for (const char* tag : {"L-1", "R-2", "L-1"})
        enterTag(t, QString::fromLatin1(tag));
    QTest::keyClicks(t->jEquipmentTrackList1->txtAssetID, QStringLiteral("K-3"));
    {
        // The focus leaving by Tab, as the window delivers it.
        QFocusEvent tabbedAway(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(t->jEquipmentTrackList1->txtAssetID, &tabbedAway);
    }
    ASSERT_EQ(t->jEquipmentTrackList1->getNumberOfEntries(), 3);
    EXPECT_TRUE(t->jEquipmentTrackList1->txtAssetID->text().isEmpty());
    EXPECT_EQ(t->jEquipmentTrackList1->msgTracker->horizontalHeaderItem(jEquipmentTrackList::ColLocation)->text(),
              QStringLiteral("Location:"));
    carrier(t, QStringLiteral("7"));
    EXPECT_EQ(t->getSuggestedAction(), jEquipmentTracker::kCheckOut);
    modMessageBox::recorder().clear();
    // The tracker's panel shows the refusal in red and waits for Acknowledge.
    jHVMessenger* panel = t->jhvmEquipmentMessenger;
    QString noticeHeader;
    QString noticeText;
    QTimer acknowledge;
    acknowledge.setInterval(20);
    QObject::connect(&acknowledge, &QTimer::timeout, [&] {
        if (!panel->isNoticeWaiting() || !panel->cmdAlertAck->isVisible())
            return;
        noticeHeader = panel->lblAccessStatus->text();
        noticeText = panel->lblMessages->text();
        EXPECT_EQ(panel->scheme(), jHVMessenger::Scheme::Notice);
        QTest::mouseClick(panel->cmdAlertAck, Qt::LeftButton);
    });
    acknowledge.start();
    QTest::mouseClick(t->cmdCheckOut, Qt::LeftButton);
    acknowledge.stop();
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(noticeHeader, QStringLiteral("Equipment Cannot Be Checked Out"));
    EXPECT_TRUE(noticeText.contains(QStringLiteral("K-3")));
    EXPECT_EQ(t->lblOutcome->text(), QStringLiteral("Equipment Check Out Successful"));

    // Both come back here: the radio now belongs to the Lobby. The phone
    // leaves with Ada and its record goes.
    w->setClock([morning] { return morning.addDays(1); });
    for (const char* tag : {"L-1", "R-2"})
        enterTag(t, QString::fromLatin1(tag));
    carrier(t, QStringLiteral("7"));
    EXPECT_EQ(t->getSuggestedAction(), jEquipmentTracker::kCheckIn);
    QTest::mouseClick(t->cmdCheckIn, Qt::LeftButton);
    enterTag(t, QStringLiteral("P-9"));
    carrier(t, QStringLiteral("7"));
    QTest::mouseClick(t->cmdCheckOut, Qt::LeftButton);
    EXPECT_EQ(t->lblOutcome->text(), QStringLiteral("Equipment Check Out Successful"));

    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT ActionID, ResultID, CardHolderID, Comments FROM logPerson ORDER BY ID")),
              "9|1|7|phone at desk\n10|1|7|\n9|1|7|\n10|1|7|");
    EXPECT_EQ(equipmentLog(), "9|1|7|P-9|2026-12-18|0\n"
                              "10|1|7|L-1|2026-12-21|0\n"
                              "10|1|7|R-2|2026-12-19|0\n"
                              "9|1|7|L-1|2026-12-19|0\n"
                              "9|1|7|R-2|2026-12-19|0\n"
                              "10|1|7|P-9|2026-12-19|0");
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT AssetID || ':' || LocationID FROM resEquipment ORDER BY ID")),
              "L-1:5\nR-2:5\nK-3:5");

    // The Equipment tab's History lists the radio's two moves, newest first.
    w->selectTab(frmHalvern::EquipmentRecords);
    jEquipmentManager* m = w->jEquipmentManager1;
    for (int row = 1; row <= m->equipmentList()->rowCount(); ++row)
        if (m->equipmentList()->index(row - 1, jEquipmentManager::ColTag).data().toString() == QLatin1String("R-2"))
            m->setCurrentRow(row);
    ASSERT_TRUE(m->cmdHistory->isEnabled());
    QStringList moves;
    onDialog<frmHistory>([&moves](frmHistory* h) {
        for (int row = 0; row < h->rowCount(); ++row)
            moves << h->jrsLogs->item(row, 0)->text() + QLatin1Char('|') + h->jrsLogs->item(row, 1)->text();
        h->reject();
    });
    QTest::mouseClick(m->cmdHistory, Qt::LeftButton);
    EXPECT_EQ(moves, (QStringList{QStringLiteral("R-2|7"), QStringLiteral("R-2|7")}));
}

TEST_F(EquipmentDesk, UnacknowledgedAlertsAndAFailedLogWriteMoveNothing)
{
    frmHalvern* w = openEquipmentDesk();
    ASSERT_TRUE(w);
    w->selectTab(frmHalvern::EquipmentInOut);
    jEquipmentTracker* t = w->jEquipmentTracker1;
    const auto resources = modVisitorStores::resources();
    const clsAdminResAlert alert =
        equipmentAlert(QStringLiteral("Ask first"), QStringLiteral("Ask first"), jEquipmentTracker::kCheckOut);
    ASSERT_FALSE(HasFailure());

    enterTag(t, QStringLiteral("L-1"));
    carrier(t, QStringLiteral("7"));
    QTest::mouseClick(t->cmdCheckOut, Qt::LeftButton);
    ASSERT_TRUE(t->jhvmEquipmentMessenger->isWaiting());
    EXPECT_FALSE(t->cmdCheckIn->isEnabled());
    QTest::mouseClick(t->jhvmEquipmentMessenger->cmdCancel, Qt::LeftButton);
    EXPECT_TRUE(t->lblOutcome->text().startsWith(QStringLiteral("Equipment Check Out Cancelled")));

    // The log refuses the step: the desk says so and nothing is lent.
    ASSERT_TRUE(resources->deleteAlert(alert.id));
    runSql(company, {QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON logPerson "
                                    "BEGIN SELECT RAISE(ABORT, 'the log is full'); END")});
    enterTag(t, QStringLiteral("L-1"));
    carrier(t, QStringLiteral("7"));
    modMessageBox::recorder().clear();
    QTest::mouseClick(t->cmdCheckOut, Qt::LeftButton);
    EXPECT_EQ(t->lblOutcome->text(), QStringLiteral("Equipment Check Out Failed"));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown().front().text.contains(QStringLiteral("the log is full")));
    // Only the cancelled step is logged, with the loan's due date.
    EXPECT_EQ(equipmentLog(), "10|2|7|L-1|" + QDate::currentDate().addDays(3).toString(Qt::ISODate).toStdString() + "|0");
}

// A check-in held by its alert and cancelled there says "Equipment Check
// In Cancelled" and takes nothing back: the check-in is logged as
// cancelled only.
TEST_F(EquipmentDesk, ACheckInCancelledAtItsAlertTakesNothingBack)
{
    frmHalvern* w = openEquipmentDesk();
    ASSERT_TRUE(w);
    w->selectTab(frmHalvern::EquipmentInOut);
    jEquipmentTracker* t = w->jEquipmentTracker1;
    enterTag(t, QStringLiteral("L-1"));
    carrier(t, QStringLiteral("7"));
    QTest::mouseClick(t->cmdCheckOut, Qt::LeftButton);
    ASSERT_EQ(t->lblOutcome->text(), QStringLiteral("Equipment Check Out Successful"));

    equipmentAlert(QStringLiteral("Inspect"), QStringLiteral("Inspect the laptop first"), jEquipmentTracker::kCheckIn);
    ASSERT_FALSE(HasFailure());
    enterTag(t, QStringLiteral("L-1"));
    carrier(t, QStringLiteral("7"));
    EXPECT_EQ(t->getSuggestedAction(), jEquipmentTracker::kCheckIn);
    QTest::mouseClick(t->cmdCheckIn, Qt::LeftButton);
    ASSERT_TRUE(t->jhvmEquipmentMessenger->isWaiting());
    EXPECT_EQ(t->jhvmEquipmentMessenger->lblAccessStatus->text(), QStringLiteral("Inspect the laptop first"));
    QTest::mouseClick(t->jhvmEquipmentMessenger->cmdCancel, Qt::LeftButton);
    EXPECT_TRUE(t->lblOutcome->text().startsWith(QStringLiteral("Equipment Check In Cancelled")))
        << t->lblOutcome->text().toStdString();
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT ActionID || '|' || ResultID FROM logPerson ORDER BY ID")),
              "10|1\n9|2");
}

TEST_F(EquipmentDesk, TheEquipmentTabFiltersAddsWithTheNextTagAndKeepsLentItems)
{
    frmHalvern* w = openEquipmentDesk();
    ASSERT_TRUE(w);
    // Company Setup: tags proposed from "EQ5" on, not to be changed by hand.
    onDialog<frmCompanySetup>([](frmCompanySetup* d) {
        d->lsvCategories->setCurrentRow(d->categoryRow(d->ctlEquipmentTags));
        jEquipmentTagOptions* page = d->ctlEquipmentTags;
        ASSERT_EQ(d->stkCategories->currentWidget(), page);
        EXPECT_FALSE(page->chkAllowOverwrite->isEnabled());
        page->chkUseAutoName->setChecked(true);
        page->chkAllowOverwrite->setChecked(true);
        page->chkUseAutoName->setChecked(false);
        EXPECT_FALSE(page->chkAllowOverwrite->isChecked());
        EXPECT_FALSE(page->jvfsnTagSequence->isEnabled());
        page->chkUseAutoName->setChecked(true);
        page->jvfsnTagSequence->txtPrefix->setText(QStringLiteral("EQ"));
        page->jvfsnTagSequence->txtStart->setText(QStringLiteral("5"));
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    const auto tags = modEquipmentDesk::companyTagGenerator();
    ASSERT_TRUE(tags && tags->getUseAutoTag());
    EXPECT_FALSE(tags->getAllowOverwrite());
    w->selectTab(frmHalvern::EquipmentRecords);
    jEquipmentManager* m = w->jEquipmentManager1;
    EXPECT_EQ(m->equipmentList()->rowCount(), 3);
    EXPECT_EQ(m->equipmentList()->index(1, jEquipmentManager::ColLocation).data().toString(), QStringLiteral("Dock"));
    EXPECT_EQ(m->equipmentList()->index(0, jEquipmentManager::ColLoanPeriod).data().toString(), QStringLiteral("3 Days"));

    struct Case {
        const char* location;
        bool company;
        bool holder;
        int rows;
    } cases[] = {{"Dock", true, true, 1}, {"Lobby", true, false, 2}, {"Lobby", false, true, 0}, {"All Locations", false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location);
        m->cboLocations->setCurrentText(QString::fromLatin1(c.location));
        emit m->cboLocations->activated(m->cboLocations->currentIndex());
        m->chkInternalEquipment->setChecked(c.company);
        m->chkExternalEquipment->setChecked(c.holder);
        EXPECT_EQ(m->equipmentList()->rowCount(), c.rows);
        EXPECT_EQ(m->cmdEdit->isEnabled(), c.rows > 0);
    }
    m->chkInternalEquipment->setChecked(true);
    m->chkExternalEquipment->setChecked(true);
    ASSERT_EQ(m->equipmentList()->rowCount(), 3);
    // A click on the header row makes row 1 current.
    m->setCurrentRow(3);
    QTest::mouseClick(m->msgEquipment->horizontalHeader()->viewport(), Qt::LeftButton, {},
                      QPoint(m->msgEquipment->horizontalHeader()->sectionViewportPosition(jEquipmentManager::ColName) + 5, 5));
    EXPECT_EQ(m->getCurrentRow(), 1);

    // Two additions take the generator's tags in turn; the company's
    // generator moves on only when an item is stored.
    for (const char* expected : {"EQ5", "EQ6"}) {
        onDialog<frmAdminResEquipment>([expected](frmAdminResEquipment* d) {
            EXPECT_EQ(d->txtAssetID->text(), QString::fromLatin1(expected));
            EXPECT_TRUE(d->cmdNextTag->isVisible());
            EXPECT_FALSE(d->txtAssetID->isEnabled());
            QTest::keyClicks(d->txtEquipmentName, QStringLiteral("Tablet ") + QString::fromLatin1(expected));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(m->cmdAdd, Qt::LeftButton);
    }
    onDialog<frmAdminResEquipment>([](frmAdminResEquipment* d) {
        EXPECT_EQ(d->txtAssetID->text(), QStringLiteral("EQ7"));
        QTest::mouseClick(d->cmdNextTag, Qt::LeftButton);
        EXPECT_EQ(d->txtAssetID->text(), QStringLiteral("EQ8"));
        QTest::keyClick(d, Qt::Key_Escape);
    });
    QTest::mouseClick(m->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(tags->getAssetTag(), QStringLiteral("EQ7"));
    EXPECT_EQ(m->equipmentList()->rowCount(), 5);
    EXPECT_EQ(m->equipmentList()->index(4, jEquipmentManager::ColTag).data().toString(), QStringLiteral("EQ6"));

    // The laptop is out on loan: it cannot be deleted until it is back.
    runSql(company, {QStringLiteral("INSERT INTO logPerson (ID, ActionID, CardSourceID, CardHolderID) VALUES (40, 10, 3, '7')"),
                     QStringLiteral("INSERT INTO logEquipment (PersonLogID, EquipmentID, DueDate, FlagID) VALUES (40, 1, '2026-12-21', 2)")});
    // The tab shows it as soon as the receptionist comes back to it.
    w->selectTab(frmHalvern::EquipmentInOut);
    w->selectTab(frmHalvern::EquipmentRecords);
    EXPECT_EQ(m->equipmentList()->index(0, jEquipmentManager::ColStatus).data().toString(), QStringLiteral("Checked Out"));
    EXPECT_FALSE(m->equipmentList()->index(0, jEquipmentManager::ColDueDate).data().toString().isEmpty());
    m->setCurrentRow(1);
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::Yes);
    QTest::mouseClick(m->cmdDelete, Qt::LeftButton);
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_TRUE(shown()[1].text.contains(QStringLiteral("out on loan"))) << shown()[1].text.toStdString();
    EXPECT_EQ(m->equipmentList()->rowCount(), 5);
    // The radio is not: it goes, and the row above becomes current.
    m->setCurrentRow(2);
    modMessageBox::recorder().queueReply(mb::Yes);
    QTest::mouseClick(m->cmdDelete, Qt::LeftButton);
    EXPECT_EQ(m->equipmentList()->rowCount(), 4);
    EXPECT_EQ(m->getCurrentRow(), 1);
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT group_concat(AssetID) FROM (SELECT AssetID FROM resEquipment ORDER BY ID)")), "L-1,K-3,EQ5,EQ6");

    // An edited item given the generator's tag takes it too: the next
    // addition is offered the tag after it, not one already in use.
    m->setCurrentRow(2);
    onDialog<frmAdminResEquipment>([](frmAdminResEquipment* d) {
        EXPECT_EQ(d->txtAssetID->text(), QStringLiteral("K-3"));
        QTest::mouseClick(d->cmdNextTag, Qt::LeftButton);
        EXPECT_EQ(d->txtAssetID->text(), QStringLiteral("EQ7"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(m->cmdEdit, Qt::LeftButton);
    EXPECT_EQ(tags->getAssetTag(), QStringLiteral("EQ8"));
    onDialog<frmAdminResEquipment>([](frmAdminResEquipment* d) {
        EXPECT_EQ(d->txtAssetID->text(), QStringLiteral("EQ8"));
        QTest::keyClicks(d->txtEquipmentName, QStringLiteral("Tablet EQ8"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    modMessageBox::recorder().clear();
    QTest::mouseClick(m->cmdAdd, Qt::LeftButton);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT group_concat(AssetID) FROM (SELECT AssetID FROM resEquipment ORDER BY ID)")), "L-1,EQ7,EQ5,EQ6,EQ8");
}

TEST_F(EquipmentDesk, TheListTicksWhatAppliesToEachKindAndOpensTheItemClickedTwice)
{
    frmHalvern* w = openEquipmentDesk();
    ASSERT_TRUE(w);
    runSql(company, {QStringLiteral("INSERT INTO resEquipment (ID, AssetID, LocationID, IsInternal, Name, LoanPeriod, "
                                    "AllowCheckOut, DeleteOnCheckOut, Owner) VALUES (4, 'P-4', 5, 0, 'Phone', 2, 0, 1, 'Ann')")});
    w->selectTab(frmHalvern::EquipmentRecords);
    jEquipmentManager* m = w->jEquipmentManager1;
    m->refreshEquipmentList();
    const QAbstractItemModel* list = m->equipmentList();
    ASSERT_EQ(list->rowCount(), 4);
    // Allow Check Out applies to company items only (a cardholder's item
    // always leaves with its owner); Delete After Check Out to cardholders'.
    struct Case {
        int row;
        const char* tag;
        const char* period;
        Qt::CheckState allow;
        bool allowApplies;
        Qt::CheckState remove;
        bool removeApplies;
    } cases[] = {{0, "L-1", "3 Days", Qt::Checked, true, Qt::Unchecked, false},
                 {1, "R-2", "1 Day", Qt::Checked, true, Qt::Unchecked, false},
                 {2, "K-3", "1 Day", Qt::Unchecked, true, Qt::Unchecked, false},
                 {3, "P-4", "2 Days", Qt::Checked, false, Qt::Checked, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        const auto at = [&](int column) { return list->index(c.row, column); };
        EXPECT_EQ(at(jEquipmentManager::ColTag).data().toString(), QString::fromLatin1(c.tag));
        EXPECT_EQ(at(jEquipmentManager::ColLoanPeriod).data().toString(), QString::fromLatin1(c.period));
        EXPECT_EQ(at(jEquipmentManager::ColAllowCheckOut).data(Qt::CheckStateRole).toInt(), c.allow);
        EXPECT_EQ(at(jEquipmentManager::ColAllowCheckOut).flags().testFlag(Qt::ItemIsEnabled), c.allowApplies);
        EXPECT_EQ(at(jEquipmentManager::ColDeleteAfterCheckOut).data(Qt::CheckStateRole).toInt(), c.remove);
        EXPECT_EQ(at(jEquipmentManager::ColDeleteAfterCheckOut).flags().testFlag(Qt::ItemIsEnabled), c.removeApplies);
        EXPECT_EQ(m->rowEquipmentID(c.row + 1), c.row + 1);
    }
    EXPECT_EQ(list->index(3, jEquipmentManager::ColOwnersName).data().toString(), QStringLiteral("Ann"));

    // The radio's row made current and double clicked opens the radio.
    QString opened;
    onDialog<frmAdminResEquipment>([&opened](frmAdminResEquipment* d) {
        opened = d->txtAssetID->text();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    const QModelIndex radio = list->index(1, jEquipmentManager::ColName);
    m->msgEquipment->setCurrentIndex(radio);
    EXPECT_EQ(m->getCurrentRow(), 2);
    emit m->msgEquipment->doubleClicked(radio);
    EXPECT_EQ(opened, QStringLiteral("R-2"));
    EXPECT_TRUE(m->msgEquipment->selectionModel()->isRowSelected(1, QModelIndex()));
    // The chosen row is highlighted across every column, the greyed tick
    // that does not apply to it included.
    QTableView* view = m->msgEquipment;
    view->resize(1400, 300);
    view->scrollTo(list->index(1, jEquipmentManager::ColDeleteAfterCheckOut));
    QApplication::processEvents();
    const QImage shot = view->viewport()->grab().toImage();
    const auto background = [&](int column) {
        const QRect cell = view->visualRect(list->index(1, column));
        return shot.pixelColor(cell.right() - 3, cell.center().y());
    };
    EXPECT_NE(background(jEquipmentManager::ColOwnersName), view->palette().color(QPalette::Base));
    EXPECT_EQ(background(jEquipmentManager::ColDeleteAfterCheckOut), background(jEquipmentManager::ColOwnersName));
}

// The Equipment tab's list view takes up its list when the tab first
// shows. Before that the Equipment menu follows the list and filters it;
// once shown, the columns are as wide as in a view that held the list all
// along, also when the rows they were sized by are no longer listed.
TEST_F(EquipmentDesk, TheEquipmentListIsViewedFromTheTabsFirstShowingAsIfItHadBeenAllAlong)
{
    // Without the dialogs of the desk's first showing, which would take
    // the keys.
    const auto quiet = withoutFirstUseDialogs();
    frmHalvern* w = openEquipmentDesk();
    ASSERT_TRUE(w);
    jEquipmentManager* m = w->jEquipmentManager1;
    // A manager whose view holds the list from the start, shown and
    // refreshed as the desk's; the last column takes the view's width.
    jEquipmentManager held;
    held.prepareListView();
    held.show();
    held.setCurrentLocationID(w->getCurrentLocationID());
    held.refreshLocationBox();
    const auto widths = [](const jEquipmentManager& manager) {
        QList<int> sizes;
        for (int c = 0; c < jEquipmentManager::ColDueDate; ++c)
            sizes << manager.msgEquipment->horizontalHeader()->sectionSize(c);
        return sizes;
    };

    EXPECT_NE(m->msgEquipment->model(), m->equipmentList());
    EXPECT_TRUE(w->mnuEquipmentEdit->isEnabled());
    EXPECT_TRUE(w->mnuEquipmentShowCompany->isChecked());
    EXPECT_TRUE(w->mnuEquipmentShowCardHolder->isChecked());
    // Without the company's items nothing is listed (the three are the
    // company's), and the commands on an item are off.
    w->mnuEquipmentShowCompany->trigger();
    held.chkInternalEquipment->setChecked(false);
    EXPECT_FALSE(w->mnuEquipmentShowCompany->isChecked());
    EXPECT_FALSE(m->chkInternalEquipment->isChecked());
    EXPECT_EQ(m->equipmentList()->rowCount(), 0);
    for (QAction* a : {w->mnuEquipmentEdit, w->mnuEquipmentDelete, w->mnuEquipmentHistory})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_NE(m->msgEquipment->model(), m->equipmentList());

    // The tab from its key.
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    QTest::keyClick(w, Qt::Key_M, Qt::ControlModifier);
    ASSERT_EQ(w->getSelectedTab(), frmHalvern::EquipmentRecords);
    ASSERT_EQ(m->msgEquipment->model(), m->equipmentList());
    EXPECT_EQ(m->msgEquipment->horizontalHeader()->count(), int(jEquipmentManager::ColumnCount));
    EXPECT_EQ(widths(*m), widths(held));

    // The menu after the page is there: the items come back, sized anew.
    w->mnuEquipmentShowCompany->trigger();
    held.chkInternalEquipment->setChecked(true);
    EXPECT_TRUE(w->mnuEquipmentShowCompany->isChecked());
    ASSERT_EQ(m->equipmentList()->rowCount(), 3);
    EXPECT_TRUE(w->mnuEquipmentEdit->isEnabled());
    EXPECT_EQ(widths(*m), widths(held));
    // The list takes the focus (its first row current), then row 2.
    m->selectCurrentRow();
    m->setCurrentRow(2);
    m->selectCurrentRow();
    EXPECT_EQ(m->msgEquipment->currentIndex().row(), 1);
    EXPECT_EQ(m->msgEquipment->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(m->getCurrentRow(), 2);
}

TEST_F(EquipmentDesk, AnItemWhoseLocationIsGoneKeepsItUntilAnotherIsChosen)
{
    frmHalvern* w = openEquipmentDesk();
    ASSERT_TRUE(w);
    runSql(company, {QStringLiteral("UPDATE resEquipment SET LocationID = 99 WHERE ID = 3")});
    w->selectTab(frmHalvern::EquipmentRecords);
    jEquipmentManager* m = w->jEquipmentManager1;
    m->refreshEquipmentList();
    EXPECT_EQ(m->equipmentList()->index(2, jEquipmentManager::ColLocation).data().toString(), QStringLiteral("<Location Not Found>"));
    m->setCurrentRow(3);
    onDialog<frmAdminResEquipment>([](frmAdminResEquipment* d) {
        EXPECT_EQ(d->cboLocation->currentText(), QStringLiteral("<Location Not Found>"));
        EXPECT_EQ(d->jSpinLoanPeriod->value(), 1);
        d->txtDescription->setText(QStringLiteral("spare"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(m->cmdEdit, Qt::LeftButton);
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT LocationID || ':' || Description FROM resEquipment WHERE ID = 3")),
              "99:spare");

    // The Dock is deleted. Closed at once, the dialog leaves its radio
    // where it was; with the transfer chosen, Escape moves it to the Lobby
    // as Close does.
    const auto resources = modEquipmentDesk::resources();
    ASSERT_TRUE(resources->deleteLocation(6));
    onDialog<frmEquipmentMigrator>([](frmEquipmentMigrator* d) {
        EXPECT_TRUE(d->optDoNothing->isChecked());
        EXPECT_FALSE(d->cboNewLocations->isEnabled());
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_TRUE(modDialogs::showEquipmentMigratorDialog(6, QStringLiteral("Dock"), w));
    EXPECT_EQ(resources->getEquipmentFromID(2)->locationID, 6);
    onDialog<frmEquipmentMigrator>([](frmEquipmentMigrator* d) {
        EXPECT_TRUE(d->lblDescription->text().contains(QStringLiteral("Dock")));
        EXPECT_EQ(d->cboNewLocations->count(), 1);
        d->optRelocateEquipment->click();
        EXPECT_TRUE(d->cboNewLocations->isEnabled());
        QTest::keyClick(d, Qt::Key_Escape);
    });
    EXPECT_TRUE(modDialogs::showEquipmentMigratorDialog(6, QStringLiteral("Dock"), w));
    EXPECT_EQ(resources->getEquipmentFromID(2)->locationID, 5);
}

// A label design made in the Equipment Labels dialog reads the equipment
// table; printing it for a row of a filtered list selects that item's own
// record.
TEST_F(EquipmentDesk, AnEquipmentLabelPrintsTheChosenItemUnderAnyFilter)
{
    frmHalvern* w = openEquipmentDesk();
    ASSERT_TRUE(w);
    w->selectTab(frmHalvern::EquipmentRecords);
    jEquipmentManager* m = w->jEquipmentManager1;
    EXPECT_FALSE(m->cmdPrintLabel->isEnabled());
    onDialog<frmAdminPrdEquipmentLabels>([](frmAdminPrdEquipmentLabels* d) {
        QTest::mouseClick(d->cmdAdd, Qt::LeftButton);
        ASSERT_TRUE(d->isEditing());
        EXPECT_FALSE(d->cmdClose->isEnabled());
        EXPECT_EQ(d->txtName->text(), QStringLiteral("Equipment Label"));
        d->txtName->setText(QStringLiteral("  "));
        modMessageBox::recorder().clear();
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
        EXPECT_TRUE(d->isEditing());
        d->txtName->setText(QStringLiteral("Asset tag"));
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
        EXPECT_FALSE(d->isEditing());
        // A second label of the same name in another case is refused.
        QTest::mouseClick(d->cmdAdd, Qt::LeftButton);
        d->txtName->setText(QStringLiteral("ASSET TAG"));
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
        EXPECT_TRUE(d->isEditing());
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        EXPECT_EQ(d->lstLabels->count(), 1);
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    QTest::mouseClick(m->cmdManageLabels, Qt::LeftButton);
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown()[0].text, QStringLiteral("Please enter the text."));
    ASSERT_EQ(m->cboLabelChoice->count(), 1);
    EXPECT_TRUE(m->cmdPrintLabel->isEnabled());
    EXPECT_TRUE(w->findChild<QAction*>(QStringLiteral("mnuEquipmentPrintLabel"))->isEnabled());

    m->cboLocations->setCurrentText(QStringLiteral("Dock"));
    emit m->cboLocations->activated(m->cboLocations->currentIndex());
    ASSERT_EQ(m->equipmentList()->rowCount(), 1);
    m->setCurrentRow(1);
    // With no print queue (libcups pointed at a port nothing listens on) the
    // label's Print dialog offers the printers a badge's Print dialog
    // offers: the PDF file printer, and no word of missing printers.
    {
        printTest::useServer(QStringLiteral("127.0.0.1:%1").arg(printTest::freePort()));
        const auto printersOf = [](frmPrint* d) {
            QStringList names;
            if (const auto* list = d->findChild<QComboBox*>(QStringLiteral("cboPrinter")))
                for (int i = 0; i < list->count(); ++i)
                    names << list->itemText(i);
            return names;
        };
        // A badge design's Print dialog, as the Records tab opens it.
        QStringList badgePrinters;
        {
            const QPointer<QTimer> watch = onDialog<frmPrint>([&](frmPrint* d) {
                badgePrinters = printersOf(d);
                d->reject();
            });
            modDialogs::showPrintDialog(std::make_shared<clsDocument>(), true, w);
            delete watch.data();
        }
        EXPECT_TRUE(badgePrinters.contains(clsPrinter::pdfPrinterName())) << badgePrinters.join(u',').toStdString();
        modMessageBox::recorder().clear();
        QStringList labelPrinters;
        const QPointer<QTimer> watch = onDialog<frmPrint>([&](frmPrint* d) {
            labelPrinters = printersOf(d);
            d->reject();
        });
        QTest::mouseClick(m->cmdPrintLabel, Qt::LeftButton);
        printTest::useServer(QString());
        delete watch.data();
        EXPECT_TRUE(shown().empty()) << shown()[0].text.toStdString();
        ASSERT_FALSE(labelPrinters.isEmpty());
        EXPECT_EQ(labelPrinters, badgePrinters);
        EXPECT_EQ(m->getCurrentRow(), 1);
    }
    printTest::LocalScheduler scheduler;
    if (!scheduler.skipReason().empty())
        GTEST_SKIP() << scheduler.skipReason();
    ASSERT_EQ(scheduler.addRawQueue(QStringLiteral("DeskLabels"), QStringLiteral("socket://127.0.0.1:9")),
              QString());
    int32_t printedID = 0;
    onDialog<frmPrint>([&printedID](frmPrint* d) {
        const auto global = modApp::getPrdGlobal();
        const auto list = global->getEquipmentLabelList();
        const auto design = std::dynamic_pointer_cast<clsDocument>(list->getItemDescAtPosition(1)->getItem());
        const auto session = design->getZDOSession();
        const auto selection = session->getPrintSelection();
        ASSERT_TRUE(selection);
        const int32_t position = selection->getFirstSelectedItem();
        ASSERT_TRUE(session->getRecordset()->setAbsolutePosition(position));
        printedID = session->getRecordset()->getFieldValue(QStringLiteral("ID")).toInt();
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Print - ") + list->getItemDescAtPosition(1)->getName());
        d->reject();
    });
    QTest::mouseClick(m->cmdPrintLabel, Qt::LeftButton);
    EXPECT_EQ(printedID, 2);
}

// A label design whose records cannot be read (its filter names a column
// the equipment table lacks) is told with the engine's reason when its
// label is printed, never as an item the label does not hold, and no Print
// dialog comes.
TEST_F(EquipmentDesk, ALabelWhoseRecordsCannotBeReadIsToldWithItsReason)
{
    frmHalvern* w = openEquipmentDesk();
    ASSERT_TRUE(w);
    w->selectTab(frmHalvern::EquipmentRecords);
    jEquipmentManager* m = w->jEquipmentManager1;
    onDialog<frmAdminPrdEquipmentLabels>([](frmAdminPrdEquipmentLabels* d) {
        QTest::mouseClick(d->cmdAdd, Qt::LeftButton);
        d->txtName->setText(QStringLiteral("Asset tag"));
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
        EXPECT_FALSE(d->isEditing());
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    QTest::mouseClick(m->cmdManageLabels, Qt::LeftButton);
    ASSERT_EQ(m->cboLabelChoice->count(), 1);
    const auto list = modApp::getPrdGlobal()->getEquipmentLabelList();
    const auto design = std::dynamic_pointer_cast<clsDocument>(list->getItemDescAtPosition(1)->getItem());
    ASSERT_TRUE(design);
    clsZDOSelectStatement* select = design->getZDOSession()->getCommand()->getSelectStatement();
    select->getSelectFilterChoice()->setFilterChoice(1);
    select->getSelectFilterChoice()->getFilterObject()->setOption(2);
    select->getSelectFilterChoice()->getFilterObject()->setCustomSQL(QStringLiteral("[Nowhere] = 1"));
    m->setCurrentRow(1);
    modMessageBox::recorder().clear();
    bool printShown = false;
    const QPointer<QTimer> watch = onDialog<frmPrint>([&](frmPrint* d) {
        printShown = true;
        d->reject();
    });
    QTest::mouseClick(m->cmdPrintLabel, Qt::LeftButton);
    delete watch.data();
    EXPECT_FALSE(printShown);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown()[0].text.contains(QStringLiteral("Nowhere"))) << shown()[0].text.toStdString();
}

// A built-in label shows Add alone; a double-click still opens it, and a
// rename in another letter case is saved with it still built in. Deleting
// another label is what Close stores.
TEST_F(EquipmentDesk, ABuiltInLabelShowsOnlyAddAndStaysBuiltInWhenRenamed)
{
    frmHalvern* w = openEquipmentDesk();
    ASSERT_TRUE(w);
    w->selectTab(frmHalvern::EquipmentRecords);
    const auto global = modApp::getPrdGlobal();
    ASSERT_TRUE(global);
    clsItemDescList labels;
    for (const auto& [name, editable] : {std::pair{"Stock label", false}, std::pair{"Mine", true}}) {
        clsItemDesc desc;
        desc.setName(QString::fromLatin1(name));
        auto design = std::make_shared<clsDocument>();
        modAdminDBIRes::linkSessionToEquipmentTable(design->getZDOSession().get());
        desc.setItem(design);
        desc.setEditable(editable);
        labels.addItemDesc(&desc);
    }
    global->setMember(clsAdminPrdGlobal::EquipmentLabelList, &labels);
    jEquipmentManager* m = w->jEquipmentManager1;
    m->refreshLabelChoice();
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::Yes);
    onDialog<frmAdminPrdEquipmentLabels>([](frmAdminPrdEquipmentLabels* d) {
        d->lstLabels->setCurrentRow(1);
        EXPECT_TRUE(d->cmdEdit->isVisibleTo(d));
        EXPECT_TRUE(d->cmdDelete->isVisibleTo(d));
        d->lstLabels->setCurrentRow(0);
        EXPECT_TRUE(d->cmdAdd->isVisibleTo(d));
        EXPECT_FALSE(d->cmdEdit->isVisibleTo(d));
        EXPECT_FALSE(d->cmdDelete->isVisibleTo(d));
        emit d->lstLabels->itemDoubleClicked(d->lstLabels->item(0));
        ASSERT_TRUE(d->isEditing());
        d->txtName->setText(QStringLiteral("STOCK LABEL"));
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
        EXPECT_FALSE(d->isEditing());
        d->lstLabels->setCurrentRow(1);
        QTest::mouseClick(d->cmdDelete, Qt::LeftButton);
        ASSERT_EQ(d->lstLabels->count(), 1);
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    QTest::mouseClick(m->cmdManageLabels, Qt::LeftButton);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, QStringLiteral("Remove Equipment Label"));
    const auto stored = global->getEquipmentLabelList();
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->getNumberOfItemDescs(), 1);
    EXPECT_EQ(stored->getItemDescAtPosition(1)->getName(), QStringLiteral("STOCK LABEL"));
    EXPECT_FALSE(stored->getItemDescAtPosition(1)->getEditable());
    EXPECT_EQ(m->cboLabelChoice->count(), 1);
}

// OK stores only a named item with a tag no other item carries; the name
// and tag are trimmed first, and an edit that keeps its tag in another
// letter case is not checked again.
TEST_F(EquipmentDesk, TheEquipmentDialogRefusesBlankAndTakenTagsAndTrims)
{
    frmHalvern* w = openEquipmentDesk();
    ASSERT_TRUE(w);
    w->selectTab(frmHalvern::EquipmentRecords);
    jEquipmentManager* m = w->jEquipmentManager1;
    modMessageBox::recorder().clear();
    onDialog<frmAdminResEquipment>([](frmAdminResEquipment* d) {
        struct Case {
            const char* name;
            const char* tag;
            const char* title;
        } cases[] = {
            {"   ", "T-1", "Enter Equipment Name"},
            {"Tablet", "  ", "Enter ID Tag"},
            {"Tablet", "L-1", "ID Tag Exists"},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.title);
            d->txtEquipmentName->setText(QString::fromLatin1(c.name));
            d->txtAssetID->setText(QString::fromLatin1(c.tag));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            EXPECT_TRUE(d->isVisible());
            ASSERT_FALSE(modMessageBox::recorder().shown().empty());
            EXPECT_EQ(modMessageBox::recorder().shown().back().title, QString::fromLatin1(c.title));
        }
        d->txtEquipmentName->setText(QStringLiteral(" Tablet "));
        d->txtAssetID->setText(QStringLiteral(" T-1 "));
        // In the description Enter and Escape end nothing, and OK is no
        // default button until the description loses the focus.
        {
            QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
            QApplication::sendEvent(d->txtDescription, &in);
        }
        EXPECT_FALSE(d->cmdOK->isDefault());
        QTest::keyClick(d->txtDescription, Qt::Key_Return);
        QTest::keyClick(d->txtDescription, Qt::Key_Escape);
        EXPECT_TRUE(d->isVisible());
        {
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QApplication::sendEvent(d->txtDescription, &out);
        }
        EXPECT_TRUE(d->cmdOK->isDefault());
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(m->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT Name || '|' || AssetID FROM resEquipment WHERE ID = 4")), "Tablet|T-1");

    m->setCurrentRow(1);
    modMessageBox::recorder().clear();
    onDialog<frmAdminResEquipment>([](frmAdminResEquipment* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Edit Equipment - [Laptop]"));
        d->txtAssetID->setText(QStringLiteral("l-1"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    QTest::mouseClick(m->cmdEdit, Qt::LeftButton);
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT AssetID FROM resEquipment WHERE ID = 1")), "l-1");
    EXPECT_EQ(m->equipmentList()->index(0, jEquipmentManager::ColTag).data().toString(), QStringLiteral("l-1"));

    // Another desk stored a spare key as "k-3": the key's tag changed to it
    // in its letter case alone is not looked up by the dialog, and the
    // company file's refusal is told as a taken tag, the dialog kept open.
    runSql(company, {QStringLiteral("INSERT INTO resEquipment (ID, AssetID, LocationID, IsInternal, Name) "
                                    "VALUES (9, 'k-3', 5, 1, 'Spare key')")});
    m->setCurrentRow(3);
    modMessageBox::recorder().clear();
    bool keptOpen = false;
    onDialog<frmAdminResEquipment>([&keptOpen](frmAdminResEquipment* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Edit Equipment - [Key]"));
        d->txtAssetID->setText(QStringLiteral("k-3"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        keptOpen = d->isVisible();
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    QTest::mouseClick(m->cmdEdit, Qt::LeftButton);
    EXPECT_TRUE(keptOpen);
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].title, QStringLiteral("ID Tag Exists"));
    EXPECT_EQ(shown()[0].text, QStringLiteral("ID tag \"k-3\" already exists.\r\nPlease enter a unique ID tag."));
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT AssetID FROM resEquipment WHERE ID = 3")), "K-3");
}

// A tag that no item carries is offered for registering, also after the
// company file refused something else earlier (the laptop's deletion while
// it is out on loan): that refusal is not shown once more in its place.
TEST_F(EquipmentDesk, AnUnknownTagIsOfferedForRegisteringAfterAnEarlierRefusal)
{
    frmHalvern* w = openEquipmentDesk();
    ASSERT_TRUE(w);
    runSql(company, {QStringLiteral("INSERT INTO logPerson (ID, ActionID, CardSourceID, CardHolderID) VALUES (40, 10, 3, '7')"),
                     QStringLiteral("INSERT INTO logEquipment (PersonLogID, EquipmentID, DueDate, FlagID) VALUES (40, 1, '2026-12-21', 2)")});
    w->selectTab(frmHalvern::EquipmentRecords);
    jEquipmentManager* m = w->jEquipmentManager1;
    m->setCurrentRow(1);
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::Yes);
    QTest::mouseClick(m->cmdDelete, Qt::LeftButton);
    ASSERT_EQ(shown().size(), 2u);
    ASSERT_TRUE(shown()[1].text.contains(QStringLiteral("out on loan"))) << shown()[1].text.toStdString();

    w->selectTab(frmHalvern::EquipmentInOut);
    jEquipmentTracker* t = w->jEquipmentTracker1;
    modMessageBox::recorder().clear();
    modMessageBox::recorder().queueReply(mb::Yes);
    QString proposed;
    onDialog<frmAdminResEquipment>([&proposed](frmAdminResEquipment* d) {
        proposed = d->txtAssetID->text();
        QTest::keyClicks(d->txtEquipmentName, QStringLiteral("Phone"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    enterTag(t, QStringLiteral("P-9"));
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text,
              QStringLiteral("The piece of equipment with the ID P-9 could not be found.  Would you like to add it?"));
    EXPECT_EQ(proposed, QStringLiteral("P-9"));
    EXPECT_EQ(t->jEquipmentTrackList1->getNumberOfEntries(), 1);
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT Name FROM resEquipment WHERE AssetID = 'P-9'")), "Phone");
}

// The Equipment tab's label row shows what the user's rights let them do
// with a label: for one who may neither design nor print, nothing at all
// (not its frame drawn as an empty box), and for one who may print, the
// list and Print but not the designs' "...".
TEST_F(EquipmentDesk, TheLabelRowShowsOnlyWhatTheUsersRightsAllow)
{
    frmHalvern* w = openEquipmentDesk();
    ASSERT_TRUE(w);
    modDeskOptions::dialogs()->setShowWelcomeDialog(false);
    ASSERT_NO_FATAL_FAILURE(
        addUser(QStringLiteral("lender"), QStringLiteral("Lenders"), {Role::TrackEquipment}, QStringLiteral("l-pass")));
    ASSERT_NO_FATAL_FAILURE(addUser(QStringLiteral("printer"), QStringLiteral("Printers"),
                                    {Role::TrackEquipment, Role::Print}, QStringLiteral("p-pass")));
    jEquipmentManager* m = w->jEquipmentManager1;
    // Each logged in by Log Out and the login that follows.
    for (const char* user : {"lender", "printer"}) {
        SCOPED_TRACE(user);
        const QString name = QString::fromLatin1(user);
        scriptLogin(name, name.left(1) + QStringLiteral("-pass"));
        w->mnuLogOut->trigger();
        m_login.stop();
        ASSERT_EQ(modApp::getAdminAccUser()->getUserName(), name);
        w->selectTab(frmHalvern::EquipmentRecords);
        ASSERT_EQ(w->getSelectedTab(), frmHalvern::EquipmentRecords);
        const bool prints = name == QLatin1String("printer");
        EXPECT_EQ(m->fraLabels->isVisible(), prints);
        EXPECT_EQ(m->cboLabelChoice->isVisible(), prints);
        EXPECT_EQ(m->cmdPrintLabel->isVisible(), prints);
        EXPECT_FALSE(m->cmdManageLabels->isVisible());
    }
}

// Company Setup's equipment list deletes an item only for a user who
// tracks equipment, as the equipment dialog stores one: for a user who may
// set the company up but not track equipment the delete says so before
// anything is asked, and the item stays.
TEST_F(EquipmentDesk, CompanySetupDeletesNoEquipmentForAUserWhoDoesNotTrackIt)
{
    frmHalvern* w = openEquipmentDeskAs(QStringLiteral("keeper"), QStringLiteral("Keepers"), {Role::CompanySetup},
                                        QStringLiteral("k-pass"));
    ASSERT_TRUE(w);
    auto& box = modMessageBox::recorder();
    bool opened = false;
    onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
        opened = true;
        d->lsvCategories->setCurrentRow(d->categoryRow(d->ctlEquipment));
        jAdminResEquipmentList* list = d->ctlEquipment;
        list->jItemDescList1->setSelectedFromID(2);
        box.clear();
        box.queueReply(mb::Yes);
        list->jItemDescList1->deleteSelectedItem();
        ASSERT_EQ(box.shown().size(), 1u);
        EXPECT_EQ(box.last().text, QStringLiteral("You do not have permission to do this."));
        EXPECT_FALSE(list->isSetupChanged());
        EXPECT_EQ(list->jItemDescList1->getItemDescList()->getNumberOfItemDescs(), 3);
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    EXPECT_TRUE(opened);
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT COUNT(*) FROM resEquipment")), "3");
}

// A user whose account went at another desk lends and registers nothing,
// though the desk still shows the tracker the login opened: the right is
// asked of the company file at each command, not of the roles held since
// the login.
TEST_F(EquipmentDesk, AUserDeletedAtAnotherDeskLendsNothing)
{
    frmHalvern* w = openEquipmentDeskAs(QStringLiteral("lender"), QStringLiteral("Lenders"), {Role::TrackEquipment},
                                        QStringLiteral("l-pass"));
    ASSERT_TRUE(w);
    w->selectTab(frmHalvern::EquipmentInOut);
    ASSERT_EQ(w->getSelectedTab(), frmHalvern::EquipmentInOut);
    jEquipmentTracker* t = w->jEquipmentTracker1;
    enterTag(t, QStringLiteral("L-1"));
    ASSERT_EQ(t->jEquipmentTrackList1->getNumberOfEntries(), 1);
    ASSERT_NO_FATAL_FAILURE(carrier(t, QStringLiteral("7")));
    const auto acc = anotherDesk::accounts();
    ASSERT_TRUE(acc->deleteUser(acc->getUserFromName(QStringLiteral("lender"), false)->getUserID()))
        << acc->lastError().toStdString();

    auto& box = modMessageBox::recorder();
    box.clear();
    QTest::mouseClick(t->cmdCheckOut, Qt::LeftButton);
    ASSERT_EQ(box.shown().size(), 1u);
    EXPECT_EQ(box.last().text, QStringLiteral("You do not have permission to do this."));
    EXPECT_EQ(equipmentLog(), "");
    // Nor is a tag not on file registered: OK refuses and the dialog stays.
    QTest::mouseClick(t->cmdCancel, Qt::LeftButton);
    box.clear();
    box.queueReply(mb::Yes);
    bool refused = false;
    const QPointer<QTimer> dialog = onDialog<frmAdminResEquipment>([&](frmAdminResEquipment* d) {
        QTest::keyClicks(d->txtEquipmentName, QStringLiteral("Phone"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        refused = d->isVisible() && box.last().text == QStringLiteral("You do not have permission to do this.");
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    enterTag(t, QStringLiteral("P-9"));
    if (dialog)
        dialog->deleteLater();
    EXPECT_TRUE(refused);
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT COUNT(*) FROM resEquipment WHERE AssetID = 'P-9'")), "0");
}

// Company Setup lists the equipment with the selected item's description
// and location; a delete is asked first and refused while an item is lent.
// In Company Setup the Equipment page proposes tags by the sequence just set
// on the Equipment ID Tag page, that page shows the sequence as additions
// moved it on, and Close keeps where the additions left it.
TEST_F(EquipmentDesk, CompanySetupsEquipmentTakesTheTagSequenceSetThereAndCloseKeepsItsProgress)
{
    frmHalvern* w = openEquipmentDesk();
    ASSERT_TRUE(w);
    onDialog<frmCompanySetup>([](frmCompanySetup* d) {
        const auto show = [d](QWidget* page) {
            d->lsvCategories->setCurrentRow(d->categoryRow(page));
            ASSERT_EQ(d->stkCategories->currentWidget(), page);
        };
        const auto add = [d] {
            QString proposed;
            onDialog<frmAdminResEquipment>([&proposed](frmAdminResEquipment* e) {
                proposed = e->txtAssetID->text();
                QTest::keyClicks(e->txtEquipmentName, QStringLiteral("Tablet ") + proposed);
                // Without a proposed tag there is nothing to store.
                QTest::mouseClick(proposed.isEmpty() ? e->cmdCancel : e->cmdOK, Qt::LeftButton);
            });
            QTest::mouseClick(d->ctlEquipment->jItemDescList1->cmdAdd, Qt::LeftButton);
            return proposed.toStdString();
        };
        show(d->ctlEquipmentTags);
        jEquipmentTagOptions* tags = d->ctlEquipmentTags;
        tags->chkUseAutoName->setChecked(true);
        tags->jvfsnTagSequence->txtPrefix->setText(QStringLiteral("EQ"));
        tags->jvfsnTagSequence->txtStart->setText(QStringLiteral("5"));
        show(d->ctlEquipment);
        EXPECT_EQ(add(), "EQ5");
        show(d->ctlEquipmentTags);
        EXPECT_EQ(tags->getSerialAssetTag()->getAssetTag().toStdString(), "EQ6");
        show(d->ctlEquipment);
        EXPECT_EQ(add(), "EQ6");
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    const auto generator = modEquipmentDesk::companyTagGenerator();
    ASSERT_TRUE(generator);
    EXPECT_EQ(generator->getAssetTag().toStdString(), "EQ7");
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT group_concat(AssetID) FROM (SELECT AssetID FROM resEquipment ORDER BY ID)")),
              "L-1,R-2,K-3,EQ5,EQ6");
}

// Deleting a location in Company Setup moves or deletes its items: the
// Equipment page then shows them as they now are, so an edit made there
// never writes back the location they had.
TEST_F(EquipmentDesk, CompanySetupsEquipmentPageShowsWhatDeletingALocationDidToItsItems)
{
    frmHalvern* w = openEquipmentDesk();
    ASSERT_TRUE(w);
    auto& box = modMessageBox::recorder();
    onDialog<frmEquipmentMigrator>([](frmEquipmentMigrator* m) {
        m->optRelocateEquipment->click();
        QTest::mouseClick(m->cmdClose, Qt::LeftButton);
    });
    bool opened = false;
    onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
        opened = true;
        jAdminResEquipmentList* equipment = d->ctlEquipment;
        QTreeWidget* rows = equipment->jItemDescList1->lsvItemDescs;
        const auto chooseRadio = [&] {
            for (int i = 0; i < rows->topLevelItemCount(); ++i)
                if (rows->topLevelItem(i)->text(0) == QStringLiteral("Radio"))
                    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {},
                                      rows->visualItemRect(rows->topLevelItem(i)).center());
        };
        d->lsvCategories->setCurrentRow(d->categoryRow(equipment));
        chooseRadio();
        EXPECT_EQ(equipment->lblLocationName->text(), QStringLiteral("Dock"));

        d->lsvCategories->setCurrentRow(d->categoryRow(d->stkCategories->widget(1)));
        ASSERT_TRUE(d->stkCategories->currentWidget()->isAncestorOf(d->jarllLocations));
        jItemDescList* locations = d->jarllLocations->jItemDescList1;
        locations->setSelectedFromName(QStringLiteral("Dock"));
        box.queueReply(mb::Yes);
        QTest::mouseClick(locations->cmdDelete, Qt::LeftButton);
        ASSERT_EQ(sqlite3(company, QStringLiteral("SELECT LocationID FROM resEquipment WHERE ID = 2")), "5");

        d->lsvCategories->setCurrentRow(d->categoryRow(equipment));
        EXPECT_EQ(equipment->fraDescription->title(), QStringLiteral("Radio")) << "the item chosen stays chosen";
        EXPECT_EQ(equipment->lblLocationName->text(), QStringLiteral("Lobby"));
        onDialog<frmAdminResEquipment>([](frmAdminResEquipment* e) {
            EXPECT_EQ(e->cboLocation->currentText(), QStringLiteral("Lobby"));
            e->txtDescription->setText(QStringLiteral("handheld"));
            QTest::mouseClick(e->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(equipment->jItemDescList1->cmdEdit, Qt::LeftButton);
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    EXPECT_TRUE(opened);
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT LocationID || ':' || Description FROM resEquipment WHERE ID = 2")),
              "5:handheld");
}

TEST_F(EquipmentDesk, CompanySetupListsTheEquipmentAndDeletesAfterAsking)
{
    frmHalvern* w = openEquipmentDesk();
    ASSERT_TRUE(w);
    runSql(company, {QStringLiteral("UPDATE resEquipment SET LocationID = 99, Description = 'spare' WHERE ID = 3")});
    bool changed = false;
    onDialog<frmCompanySetup>([&changed](frmCompanySetup* d) {
        d->lsvCategories->setCurrentRow(d->categoryRow(d->ctlEquipment));
        jAdminResEquipmentList* list = d->ctlEquipment;
        ASSERT_EQ(d->stkCategories->currentWidget(), list);
        ASSERT_EQ(list->jItemDescList1->getItemDescList()->getNumberOfItemDescs(), 3);
        QTreeWidget* rows = list->jItemDescList1->lsvItemDescs;
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->topLevelItem(2)).center());
        EXPECT_EQ(list->fraDescription->title(), QStringLiteral("Key"));
        EXPECT_EQ(list->lblDescription->text(), QStringLiteral("spare"));
        EXPECT_EQ(list->lblLocationName->text(), QStringLiteral("<Location Not Found>"));
        // Each value stands under its caption, at the top of its third of
        // the frame, not in the middle of it.
        for (QLabel* value : {list->lblDescription, list->lblLocationName}) {
            const QImage shot = value->grab().toImage();
            int ink = -1;
            for (int y = 0; y < shot.height() && ink < 0; ++y)
                for (int x = 0; x < shot.width(); ++x)
                    if (shot.pixel(x, y) != shot.pixel(0, 0)) {
                        ink = y;
                        break;
                    }
            ASSERT_GE(ink, 0) << value->objectName().toStdString();
            EXPECT_LT(ink, value->fontMetrics().height()) << value->objectName().toStdString() << " of height " << value->height();
        }
        // A row reached by the arrow keys shows its details as a clicked one.
        rows->setFocus();
        QTest::keyClick(rows, Qt::Key_Up);
        EXPECT_EQ(list->fraDescription->title(), rows->topLevelItem(1)->text(0));
        EXPECT_NE(list->lblDescription->text(), QStringLiteral("spare"));
        QTest::keyClick(rows, Qt::Key_Down);
        EXPECT_EQ(list->fraDescription->title(), QStringLiteral("Key"));
        // The current row unselected, then selected with Space.
        rows->clearSelection();
        list->jItemDescList1->setSelectedFromID(1);
        rows->clearSelection();
        QTest::keyClick(rows, Qt::Key_Space);
        EXPECT_EQ(list->fraDescription->title(), rows->currentItem()->text(0));

        list->jItemDescList1->setSelectedFromID(2);
        modMessageBox::recorder().queueReply(mb::No);
        list->jItemDescList1->deleteSelectedItem();
        EXPECT_FALSE(list->isSetupChanged());
        modMessageBox::recorder().queueReply(mb::Yes);
        list->jItemDescList1->deleteSelectedItem();
        EXPECT_TRUE(list->isSetupChanged());
        EXPECT_EQ(list->jItemDescList1->getItemDescList()->getNumberOfItemDescs(), 2);
        changed = list->isSetupChanged();
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    EXPECT_TRUE(changed);
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT group_concat(AssetID) FROM (SELECT AssetID FROM resEquipment ORDER BY ID)")),
              "L-1,K-3");
}

// Two items may share a name (two laptops, told apart by their tags): the
// one chosen stays chosen when the page is left and shown again, and Edit
// opens that one, not the first of its name.
TEST_F(EquipmentDesk, CompanySetupKeepsTheChosenOfTwoItemsOfOneName)
{
    frmHalvern* w = openEquipmentDesk();
    ASSERT_TRUE(w);
    runSql(company, {QStringLiteral("INSERT INTO resEquipment (ID, AssetID, LocationID, IsInternal, Name, Description, "
                                    "LoanPeriod, AllowCheckOut) VALUES (4, 'L-4', 6, 1, 'Laptop', 'spare', 3, 1)")});
    bool opened = false;
    onDialog<frmCompanySetup>([&opened](frmCompanySetup* d) {
        opened = true;
        jAdminResEquipmentList* list = d->ctlEquipment;
        d->lsvCategories->setCurrentRow(d->categoryRow(list));
        QTreeWidget* rows = list->jItemDescList1->lsvItemDescs;
        ASSERT_EQ(rows->topLevelItemCount(), 4);
        ASSERT_EQ(rows->topLevelItem(3)->text(0), QStringLiteral("Laptop"));
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(rows->topLevelItem(3)).center());
        EXPECT_EQ(list->lblDescription->text(), QStringLiteral("spare"));
        d->lsvCategories->setCurrentRow(d->categoryRow(d->ctlEquipmentTags));
        d->lsvCategories->setCurrentRow(d->categoryRow(list));
        EXPECT_EQ(list->jItemDescList1->getSelectedIndex(), 4);
        EXPECT_EQ(list->lblDescription->text(), QStringLiteral("spare"));
        EXPECT_EQ(list->lblLocationName->text(), QStringLiteral("Dock"));
        QString tag;
        onDialog<frmAdminResEquipment>([&tag](frmAdminResEquipment* e) {
            tag = e->txtAssetID->text();
            e->txtDescription->setText(QStringLiteral("kept"));
            QTest::mouseClick(e->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(list->jItemDescList1->cmdEdit, Qt::LeftButton);
        EXPECT_EQ(tag, QStringLiteral("L-4"));
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    EXPECT_TRUE(opened);
    EXPECT_EQ(sqlite3(company, QStringLiteral("SELECT group_concat(Description, ',') FROM (SELECT IFNULL(Description, '') "
                                              "AS Description FROM resEquipment WHERE Name = 'Laptop' ORDER BY ID)")),
              ",kept");
}

} // namespace


// Tools > Customize Layout on the Records tab: a field dragged and kept
// with OK is stored with the group's badge design, and the desk's form
// places it there from then on.
TEST_F(FrontDesk, ALayoutArrangedFromTheToolsMenuIsStoredWithTheGroup)
{
    frmHalvern* w = openFrontDesk(true);
    ASSERT_TRUE(w);
    w->selectTab(frmHalvern::PersonRecords);
    ASSERT_TRUE(w->mnuToolsCustomizeLayout->isEnabled());
    const int32_t group = w->cboCardSource->currentData().toInt();
    bool shown = false;
    QRect preview;
    onDialog<frmZDORecordViewCustomization>([&shown, &preview](frmZDORecordViewCustomization* d) {
        shown = true;
        jRecordCustomize* e = d->jRecordCustomize1;
        const auto dragBy = [e](const QPoint& from, const QPoint& by) { dragOnLayout(e, from, by); };
        const int32_t name = e->indexOfColumn(QStringLiteral("Name"));
        ASSERT_GE(name, 0);
        dragBy(e->frame(name)->geometry().center(), QPoint(100, 20));
        // The group's badge design stands beside the fields; moved, its
        // place is kept with the layout.
        ASSERT_TRUE(e->jDocumentPreview1->isVisible());
        dragBy(e->jDocumentPreview1->geometry().center(), QPoint(40, 30));
        preview = e->getJDocumentPreviewBounds();
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    w->mnuToolsCustomizeLayout->trigger();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(w->edtRecords->jRecordData1->usesStoredPlaces());

    // Read back from the company file as another desk would.
    const auto stored = clsCardholderGroupBinding::load(group);
    ASSERT_TRUE(stored && stored->isLinked());
    const auto* view = dynamic_cast<const clsZDORecordView*>(stored->getZDOSession()->getRecordView());
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->getUseDefaultPositions());
    const auto name = view->getColumnAttributes(QStringLiteral("Name"));
    ASSERT_TRUE(name);
    EXPECT_GT(name->getColumnBounds().getX(), 150);
    const clsColumnBounds& place = view->getPreviewBounds();
    EXPECT_EQ(QRect(place.getX(), place.getY(), place.getWidth(), place.getHeight()), preview);

    // The Records tab's form shows the badge design where the dialog left it.
    QTest::mouseClick(w->edtRecords->jDBView1->cmdSingleView, Qt::LeftButton);
    const jRecordView* records = w->edtRecords->jRecordData1->jrvRecordsControl;
    ASSERT_TRUE(records->isVisible());
    ASSERT_TRUE(records->jDocumentPreview1->isVisible());
    const int dpi = records->logicalDpiX();
    EXPECT_EQ(records->jDocumentPreview1->pos(),
              QPoint(modRecordFormLayout::toPixels(preview.x(), dpi), modRecordFormLayout::toPixels(preview.y(), dpi)));
    EXPECT_EQ(records->jDocumentPreview1->width(), modRecordFormLayout::toPixels(preview.width(), dpi));
    EXPECT_FALSE(records->jDocumentPreview1->picPreview->pixmap().isNull());
}
