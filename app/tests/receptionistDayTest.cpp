// A receptionist's day at the visitor desk, beyond the first day: accounts
// set up from Admin > User Accounts, check-in and check-out from the
// keyboard, alerts, the watch list and what each window says on the way.
// The program starts as it starts, over the sample company set up for one
// desk at the Lobby.
#include "testsupport/answerMessageBox.h"
#include "testsupport/waitFor.h"
#include "app/tests/halvernTestSupport.h"
#include "app/tests/headlessProgram.h"
#include "app/tests/keyboardDriving.h"
#include "shell/filedialogs/frmCommonDialog.h"
#include "shell/startup/modFirstUseDialogs.h"
#include "images/acquire/frmCaptureImage.h"
#include "images/editor/frmImageEditor.h"
#include "records/editor/jPictureEntry.h"
#include "records/editor/jRecordItemHost.h"
#include "windows/equipment/jEquipmentTrackList.h"
#include "windows/equipment/jEquipmentTracker.h"
#include "windows/admin/jAdminResCardSourceList.h"
#include "windows/desk/frmCardholderGroup.h"
#include "windows/desk/frmCompanySetup.h"
#include "windows/desk/jWatchListSettings.h"
#include "visitor/mail/clsSmtpMail.h"
#include "visitor/mail/jSmtpMail.h"
#include "windows/operator/frmHistory.h"
#include "core/helpers/modLocale.h"
#include "windows/desk/jHVMessenger.h"
#include "records/editor/jDBEditor.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordModify.h"
#include "records/forms/jRecordItem.h"
#include "windows/rules/frmAdminResAlert.h"
#include "windows/rules/frmAdminResAlertList.h"
#include "windows/rules/jAdminResAlertList.h"
#include "widgets/lists/jItemDescList.h"
#include "texts/clsQtMessageBox.h"
#include "texts/infMessageBox.h"
#include "texts/modL10.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "windows/accounts/frmAdminAccUserList.h"
#include "windows/accounts/frmAdminAccUserSetup.h"
#include "visitor/store/modVisitorStores.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTableWidget>

namespace {

class ReceptionistDay : public HalvernProgram {
protected:
    frmHalvern* openDesk()
    {
        return startLobbyDesk({QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)"),
                               QStringLiteral("INSERT INTO Visitors VALUES ('7', 'Ada')")},
                              true);
    }

    static std::string log() { return personLog(QStringLiteral("ActionID, ResultID, CardHolderID")); }

    // Admin > User Accounts; inList runs in the account list as it comes up.
    void inUserAccounts(frmHalvern* w, std::function<void(frmAdminAccUserList*)> inList)
    {
        bool seen = false;
        onDialog<frmAdminAccUserList>([&](frmAdminAccUserList* list) {
            seen = true;
            inList(list);
            QTest::mouseClick(list->cmdClose, Qt::LeftButton);
        });
        ASSERT_TRUE(w->mnuUserAccounts->isEnabled());
        w->mnuUserAccounts->trigger();
        EXPECT_TRUE(seen);
    }

    static void selectUser(frmAdminAccUserList* list, const QString& userName)
    {
        for (int r = 0; r < list->msgUsers->rowCount(); ++r)
            if (list->msgUsers->item(r, 1)->text() == userName) {
                list->msgUsers->selectRow(r);
                return;
            }
        ADD_FAILURE() << "no user " << userName.toStdString();
    }

};

// The day over two groups on a company file: each swipe chooses its group,
// each refusal names its rule, and check-ins, check-outs and a loan leave
// the record and the logs as they should (plain SQL reads them back).
TEST_F(ReceptionistDay, TwoGroupsChosenBySwipeRefusalsInTheirWordsAndALoanToThePhotographed)
{
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    const QString company = modFilePathsCommon::getAdminDBPath();
    receptionistDay(w, [&company](const QString& sql) {
        const QString out = QString::fromStdString(sqlite3(company, sql));
        return out.isEmpty() ? QStringList() : out.split(QLatin1Char('\n'));
    });
}

// Company Setup opens on the cardholder group the desk works with, its
// design shown beside the list.
TEST_F(ReceptionistDay, CompanySetupOpensOnTheGroupTheDeskWorksWith)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    const QString visitors = appData() + QStringLiteral("/visitors.db");
    runSql(modFilePathsCommon::getAdminDBPath(),
           {QStringLiteral("INSERT INTO resCardSource (ID, Name, Contents, Document) VALUES (4, 'Guests', ?, ?)"),
            QStringLiteral("INSERT INTO accCardSourcePermission (CardSourceID, FunctionalGroupID) VALUES (4, -1)")},
           {{clsCardholderGroupBinding::writeKeyFields(QStringLiteral("CardID"), QString(), QString()).toUtf8(),
             badgeDocument(visitors, QStringLiteral("Visitors"))},
            {}});
    w->reloadUI();
    // The workstation's options as an earlier session left them, naming
    // Guests: the group chosen now is the one they keep.
    modDeskOptions::hvLocal()->setCurrentCardsourceID(4);
    for (const QString group : {QStringLiteral("Guests"), QStringLiteral("Visitors")}) {
        SCOPED_TRACE(group.toStdString());
        const int at = w->cboCardSource->findText(group);
        ASSERT_GE(at, 0);
        w->cboCardSource->setCurrentIndex(at);
        emit w->cboCardSource->activated(at);
        EXPECT_EQ(modDeskOptions::hvLocal()->getCurrentCardsourceID(), w->cboCardSource->itemData(at).toInt());
        QString selected;
        onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
            const auto item = d->jarcslGroups->jItemDescList1->getSelectedItem();
            selected = item ? item->getName() : QString();
            QTest::mouseClick(d->cmdClose, Qt::LeftButton);
        });
        w->mnuCompanySetup->trigger();
        EXPECT_EQ(selected.toStdString(), group.toStdString());
    }
}

// The account dialog is titled by its task and refuses what it cannot
// store with the accounts' own messages, the focus in the box to mend.
TEST_F(ReceptionistDay, TheUserSetupDialogNamesItsTaskAndRefusesWithTheAccountMessages)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    struct Case {
        const char* name;
        const char* userName;
        const char* password;
        const char* confirmation;
        const char* text;
        const char* title;
        const char* focus;
    };
    const Case cases[] = {
        {"no user name", "  ", "a", "a", "Please enter a user name.", "Enter User Name", "txtUsername"},
        {"a name taken in other letter case", "ADMINISTRATOR", "a", "a", "User \"ADMINISTRATOR\" already exists.",
         "User Already Exists", "txtUsername"},
        {"a confirmation in other letter case", "clerk", "Desk", "desk",
         "The Password and Re-type Password entries do not match. Please try again.", "Password Mismatch",
         "txtConfirmPassword"},
    };
    inUserAccounts(w, [&](frmAdminAccUserList* list) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            modMessageBox::recorder().clear();
            onDialog<frmAdminAccUserSetup>([&](frmAdminAccUserSetup* d) {
                EXPECT_EQ(d->windowTitle().toStdString(), "Add User Account");
                QTest::keyClicks(d->txtUsername, QString::fromUtf8(c.userName));
                QTest::keyClicks(d->txtPassword, QString::fromUtf8(c.password));
                QTest::keyClicks(d->txtConfirmPassword, QString::fromUtf8(c.confirmation));
                QTest::mouseClick(d->cmdOK, Qt::LeftButton);
                EXPECT_TRUE(d->isVisible());
                // The focus comes back once the message box's window has gone.
                const auto focused = [] {
                    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                       : std::string();
                };
                static_cast<void>(QTest::qWaitFor([&] { return focused() == c.focus; }, kWaitForDefaultMs));
                EXPECT_EQ(focused(), c.focus);
                QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
            });
            QTest::mouseClick(list->cmdAdd, Qt::LeftButton);
            ASSERT_EQ(shown().size(), 1u);
            EXPECT_EQ(shown()[0].text.toStdString(), c.text);
            EXPECT_EQ(shown()[0].title.toStdString(), c.title);
        }
        EXPECT_EQ(list->msgUsers->rowCount(), 1);
    });
}

// Of the built-in administrator only the password may change; its name and
// groups stay as the program expects them.
TEST_F(ReceptionistDay, TheBuiltInAdministratorKeepsItsNameAndGroupsWhenEdited)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    inUserAccounts(w, [&](frmAdminAccUserList* list) {
        selectUser(list, QStringLiteral("Administrator"));
        onDialog<frmAdminAccUserSetup>([&](frmAdminAccUserSetup* d) {
            EXPECT_EQ(d->windowTitle().toStdString(), "Edit User Account");
            EXPECT_FALSE(d->txtUsername->isEnabled());
            EXPECT_FALSE(d->txtFullname->isEnabled());
            EXPECT_FALSE(d->lstFunctionalGroups->isEnabled());
            EXPECT_TRUE(d->txtPassword->isEnabled());
            WAIT_FOR_TRUE(QApplication::focusWidget() == d->txtPassword);
            QTest::keyClicks(d->txtPassword, QStringLiteral("front desk"));
            QTest::keyClicks(d->txtConfirmPassword, QStringLiteral("front desk"));
            QTest::keyClick(d, Qt::Key_Return);
            EXPECT_FALSE(d->isVisible());
        });
        QTest::mouseClick(list->cmdModify, Qt::LeftButton);
    });
    EXPECT_EQ(sqlite3(modFilePathsCommon::getAdminDBPath(), QStringLiteral("SELECT u.UserName, g.Name FROM accUser u JOIN accFunctionalGroupMembership m "
                                              "ON m.UserID = u.ID JOIN accFunctionalGroup g ON g.ID = m.FunctionalGroupID")),
              std::string("Administrator|Administrators"));
    const auto acc = modVisitorStores::accounts();
    ASSERT_TRUE(acc);
    EXPECT_TRUE(acc->verifyUserPassword(QStringLiteral("Administrator"), QStringLiteral("front desk")));
}

// The menus answer their shortcuts: Ctrl+R shows the records, Ctrl+N
// starts a visitor there and Ctrl+S saves them; beside the single record
// Ctrl+I and Ctrl+O check that visitor in and out, and Ctrl+C goes back to
// the Check In/Out tab, where the Records commands no longer answer.
TEST_F(ReceptionistDay, TheMenuShortcutsEnterAVisitorAndCheckThemInAndOut)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    // The desk as it is on a working day: accounts set up, no welcome.
    runSql(modFilePathsCommon::getAdminDBPath(), {QStringLiteral(R"(UPDATE accUser SET "Password" = ? WHERE UserName = 'Administrator')")},
           {{modPasswordHash::hashPassword(QStringLiteral("front desk"))}});
    modDeskOptions::dialogs()->setShowWelcomeDialog(false);
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    QApplication::processEvents();
    ASSERT_FALSE(QApplication::activeModalWidget());
    const auto press = [](int key) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), Qt::ControlModifier);
        QApplication::processEvents();
    };
    ASSERT_EQ(w->getSelectedTab(), frmHalvern::PersonInOut);
    EXPECT_FALSE(w->mnuRecords->menuAction()->isVisible());

    press(Qt::Key_R);
    ASSERT_EQ(w->getSelectedTab(), frmHalvern::PersonRecords);
    EXPECT_TRUE(w->mnuRecords->menuAction()->isVisible());
    jDBEditor* editor = w->edtRecords;
    press(Qt::Key_N);
    ASSERT_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);
    EXPECT_TRUE(w->mnuRecordsSave->isVisible());
    EXPECT_FALSE(w->mnuRecordsAdd->isVisible());
    editor->jRecordData1->jrmRecordsControl->item(QStringLiteral("CardID"))->setText(QStringLiteral("8"));
    editor->jRecordData1->jrmRecordsControl->item(QStringLiteral("Name"))->setText(QStringLiteral("Grace"));
    press(Qt::Key_S);
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
    EXPECT_EQ(sqlite3(appData() + QStringLiteral("/visitors.db"), QStringLiteral("SELECT CardID, Name FROM Visitors ORDER BY CardID")),
              std::string("7|Ada\n8|Grace"));
    EXPECT_EQ(log(), std::string("0|1|8")) << "the record added is logged";
    EXPECT_TRUE(w->mnuRecordsAdd->isVisible());
    EXPECT_FALSE(w->mnuRecordsSave->isVisible());

    w->mnuViewSingleRecord->trigger();
    ASSERT_TRUE(w->mnuPerson->menuAction()->isVisible());
    ASSERT_TRUE(editor->findMatchingRecord(QStringLiteral("CardID"), QStringLiteral("8"), true));
    // Beside the record, the command for the cardholder's state is bold.
    const auto suggested = [w] {
        return w->cmdRecordsCheckOut->font().bold() ? "Check Out" : w->cmdRecordsCheckIn->font().bold() ? "Check In" : "";
    };
    EXPECT_STREQ(suggested(), "Check In");
    press(Qt::Key_I);
    EXPECT_EQ(log(), std::string("0|1|8\n4|1|8"));
    EXPECT_STREQ(suggested(), "Check Out");
    press(Qt::Key_O);
    EXPECT_EQ(log(), std::string("0|1|8\n4|1|8\n5|1|8"));
    EXPECT_STREQ(suggested(), "Check In");
    // The same beside the record, as buttons.
    ASSERT_TRUE(w->cmdRecordsCheckIn->isVisible());
    EXPECT_TRUE(w->cmdRecordsCheckOut->isVisible());
    QTest::mouseClick(w->cmdRecordsCheckIn, Qt::LeftButton);
    EXPECT_EQ(log(), std::string("0|1|8\n4|1|8\n5|1|8\n4|1|8"));
    EXPECT_STREQ(suggested(), "Check Out");
    // The spreadsheet view has none.
    w->mnuViewSpreadsheet->trigger();
    EXPECT_FALSE(w->cmdRecordsCheckIn->isVisible());
    w->mnuViewSingleRecord->trigger();

    // Away from a text box, where Ctrl+C copies.
    w->jHVTabs1->setFocus();
    press(Qt::Key_C);
    ASSERT_EQ(w->getSelectedTab(), frmHalvern::PersonInOut);
    press(Qt::Key_N);
    EXPECT_EQ(editor->getRecordAction(), jDBEditor::ActionView);
}

// A visitor checked in and out by keyboard alone: the card ID typed at the
// check-in screen, Enter and Alt+I check them in; Alt+T and O ask whether to
// check out everybody, and the box is answered by its letter, N first
// (nobody leaves), then Y (the visitor is checked out).
// A check-in from the Records tab whose alert waits, or whose refusal must
// be acknowledged: the message shows beside the record where the check-in
// was asked for, and its keys answer it (Enter acknowledges, Esc cancels),
// with the desk's commands back once it is answered.
TEST_F(ReceptionistDay, ACheckInFromTheRecordsTabShowsItsAlertOrRefusalThereAndItsKeysAnswerIt)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    // The desk as it is on a working day: accounts set up, no welcome.
    runSql(modFilePathsCommon::getAdminDBPath(), {QStringLiteral(R"(UPDATE accUser SET "Password" = ? WHERE UserName = 'Administrator')")},
           {{modPasswordHash::hashPassword(QStringLiteral("front desk"))}});
    modDeskOptions::dialogs()->setShowWelcomeDialog(false);
    clsAdminResAlert alert;
    alert.name = QStringLiteral("Escort");
    alert.header = QStringLiteral("Escort required");
    alert.message = QStringLiteral("Call security first.");
    alert.showOnAction = 4;
    clsAdminResScope scope;
    scope.setCardSourceID(3);
    ASSERT_TRUE(modVisitorStores::resources()->addAlert(alert, {scope}))
        << modVisitorStores::resources()->lastError().toStdString();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    QApplication::processEvents();
    ASSERT_FALSE(QApplication::activeModalWidget());
    w->selectTab(frmHalvern::PersonRecords);
    ASSERT_EQ(w->getSelectedTab(), frmHalvern::PersonRecords);
    ASSERT_TRUE(w->edtRecords->findMatchingRecord(QStringLiteral("CardID"), QStringLiteral("7"), true));
    jHVMessenger* shownBeside = w->jHVMessengerRecords;
    ASSERT_TRUE(shownBeside);
    const auto answer = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QApplication::processEvents();
    };
    for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        SCOPED_TRACE(key == Qt::Key_Escape ? "Esc" : "Enter");
        w->mnuPersonCheckIn->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return shownBeside->isVisible() && shownBeside->isWaiting(); }, kWaitForDefaultMs))
            << "the alert shows on the Records tab";
        EXPECT_EQ(shownBeside->lblAccessStatus->text().toStdString(), "Escort required");
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == shownBeside->cmdAlertAck; }, kWaitForDefaultMs));
        answer(key);
        if (key == Qt::Key_Escape) {
            // Cancelled: the refusal waits on the same panel for Enter.
            ASSERT_TRUE(QTest::qWaitFor([&] { return shownBeside->isNoticeWaiting(); }, kWaitForDefaultMs));
            EXPECT_EQ(shownBeside->lblAccessStatus->text().toStdString(), "Check In Cancelled");
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == shownBeside->cmdAlertAck; }, kWaitForDefaultMs));
            answer(Qt::Key_Return);
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shownBeside->isWaiting() && w->mnuPersonCheckIn->isEnabled(); },
                                    kWaitForDefaultMs))
            << "the desk's commands are back";
        EXPECT_EQ(w->getSelectedTab(), frmHalvern::PersonRecords);
    }
    EXPECT_EQ(log(), std::string("4|2|7\n4|1|7"));
}

TEST_F(ReceptionistDay, AVisitorIsCheckedInAndOutByKeyboardAnsweringTheBoxWithItsLetter)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    modDeskOptions::dialogs()->setShowWelcomeDialog(false);
    modDeskOptions::hvLocal()->setEnableAutoCheckOut(true);
    w->reloadUI();
    w->selectTab(frmHalvern::PersonInOut);
    // The boxes as the program shows them, answered from the keyboard.
    modMessageBox::setService(std::make_shared<clsQtMessageBox>());
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    // A window that opened with the desk (the welcome) is closed with Escape.
    for (int i = 0; i < 3 && QApplication::activeModalWidget(); ++i) {
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
        QApplication::processEvents();
    }
    ASSERT_FALSE(QApplication::activeModalWidget());
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    QLineEdit* cardID = w->txtScan;
    ASSERT_TRUE(cardID->isVisible());
    // The check-in screen waits for a card ID; Alt+I checks the visitor in.
    for (int i = 0; i < 40 && QApplication::focusWidget() != cardID; ++i)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), cardID);
    QTest::keyClicks(cardID, QStringLiteral("7"));
    QTest::keyClick(cardID, Qt::Key_Return);
    ASSERT_TRUE(w->cmdCheckIn->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
    WAIT_FOR_EQ(log(), std::string("4|1|7"));

    QStringList asked;
    const auto answer = [&](Qt::Key letter) {
        answerNextMessageBox(letter, Qt::NoModifier, [&asked](const QString& text) { asked << text; });
    };
    const auto autoCheckOut = [&] {
        // The desk is the active window again once a box has closed.
        QApplication::processEvents();
        if (!w->isActiveWindow()) {
            w->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
        }
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_T, Qt::AltModifier);
        QMenu* tools = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(tools) << "Alt+T opens no menu";
        ASSERT_EQ(tools, w->mnuTools);
        QTest::keyClick(tools, Qt::Key_O);
        QApplication::processEvents();
    };
    answer(Qt::Key_N);
    autoCheckOut();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(log(), std::string("4|1|7")) << "No keeps everybody in";
    answer(Qt::Key_Y);
    autoCheckOut();
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked[0], asked[1]);
    WAIT_FOR_TRUE(log().find('\n') != std::string::npos);
    EXPECT_EQ(log().substr(0, 6), std::string("4|1|7\n"));
    EXPECT_EQ(log().substr(log().size() - 4), std::string("|1|7")) << "the visitor is checked out: " << log();
    modMessageBox::recorder().clear();
}

// Mail turned on in Company Setup is the company's as soon as its page is
// left, so an e-mail alert set up next for a group finds the mail on.
TEST_F(ReceptionistDay, MailTurnedOnInCompanySetupIsTheCompanysOnceItsPageIsLeft)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    const auto company = [] {
        const auto mail = modVisitorStores::smtpMail();
        return mail && mail->getEnabled();
    };
    ASSERT_FALSE(company());
    bool whileOpen = false;
    onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
        jSmtpMail* mail = d->ctlSmtpMail;
        d->lsvCategories->setCurrentRow(d->categoryRow(mail));
        ASSERT_EQ(d->stkCategories->currentWidget(), mail);
        mail->chkEnableEmailNotifications->click();
        mail->txtHostName->setText(QStringLiteral("mail.example.org"));
        mail->txtSenderAddress->setText(QStringLiteral("desk@example.org"));
        EXPECT_FALSE(company()) << "not before the page is left";
        d->lsvCategories->setCurrentRow(0);
        ASSERT_NE(d->stkCategories->currentWidget(), mail);
        whileOpen = company();
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    EXPECT_TRUE(whileOpen);
    EXPECT_TRUE(company());
}

// An e-mail alert set up while the company sends no mail is kept, and the
// warning sends the receptionist to the menu and category that hold the
// mail settings.
TEST_F(ReceptionistDay, AMailAlertWhileMailIsOffPointsToWhereMailIsSetUp)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    scan(w, QStringLiteral("7"));
    ASSERT_TRUE(w->mnuPersonAlerts->isEnabled());
    QString warning;
    onDialog<frmAdminResAlertList>([&](frmAdminResAlertList* list) {
        onDialog<frmAdminResAlert>([&](frmAdminResAlert* d) {
            d->optSendEmail->click();
            QTest::keyClicks(d->txtAlertName, QStringLiteral("Tell the guards"));
            QTest::keyClicks(d->txtEmailAddress, QStringLiteral("guard@example.org"));
            modMessageBox::recorder().clear();
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            warning = shown().empty() ? QString() : shown().front().text;
            EXPECT_FALSE(d->isVisible());
        });
        QTest::mouseClick(list->jAdminResAlertList1->jItemDescList1->cmdAdd, Qt::LeftButton);
        EXPECT_EQ(list->jAdminResAlertList1->jItemDescList1->lsvItemDescs->topLevelItemCount(), 1);
        QTest::mouseClick(list->cmdClose, Qt::LeftButton);
    });
    w->mnuPersonAlerts->trigger();
    EXPECT_TRUE(warning.endsWith(QStringLiteral("open Admin > Company Setup and select E-mail Notifications.")))
        << warning.toStdString();
    const auto* admin = qobject_cast<QMenu*>(w->mnuCompanySetup->parent());
    ASSERT_TRUE(admin);
    EXPECT_EQ(admin->title().remove(QLatin1Char('&')).toStdString(), "Admin");
    EXPECT_EQ(w->mnuCompanySetup->text().remove(QLatin1Char('&')).toStdString(), "Company Setup...");
}

} // namespace

namespace {

struct Language {
    int32_t code;
    const char* name;
};

class ReceptionistDayInLanguage : public ReceptionistDay, public ::testing::WithParamInterface<Language> {
protected:
    void SetUp() override
    {
        ReceptionistDay::SetUp();
        headlessProgram::chooseLanguage(modMainHalvern::registerProgram, GetParam().code);
    }

    // Each visible tab lies in the bar whole, its caption uncut.
    static void expectEveryTabInSight(const QTabBar* tabs)
    {
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i))
                continue;
            SCOPED_TRACE(tabs->tabText(i).toStdString());
            EXPECT_LE(tabs->tabRect(i).right(), tabs->width());
            const QString caption = QString(tabs->tabText(i)).remove(QLatin1Char('&'));
            EXPECT_GE(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(caption));
        }
    }
};

// At its smallest the desk shows every tab and the cardholder group whole,
// each tab under a caption of its own, and the equipment list shows each
// column's header whole.
TEST_P(ReceptionistDayInLanguage, TheSmallestDeskShowsEveryTabAndColumnHeaderWhole)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    w->show();
    w->resize(1, 1);
    QApplication::processEvents();
    QTabBar* tabs = w->jHVTabs1;
    expectEveryTabInSight(tabs);
    // The tabs are told apart by their captions, and the View menu reaches
    // each by a key of its own.
    QSet<QString> captions;
    QSet<QChar> keys;
    for (int i = 0; i < tabs->count(); ++i) {
        captions.insert(tabs->tabText(i));
        const QString item = w->mnuViews.value(i) ? w->mnuViews[i]->text() : QString();
        const qsizetype amp = item.indexOf(QLatin1Char('&'));
        EXPECT_TRUE(amp >= 0 && amp + 1 < item.size()) << item.toStdString() << " has no access key";
        if (amp >= 0 && amp + 1 < item.size())
            keys.insert(item.at(amp + 1).toLower());
    }
    EXPECT_EQ(captions.size(), tabs->count());
    EXPECT_EQ(keys.size(), tabs->count());
    const QRect group(w->cboCardSource->mapTo(w, QPoint()), w->cboCardSource->size());
    EXPECT_TRUE(w->rect().contains(group)) << "the cardholder group lies outside the window";

    tabs->setCurrentIndex(frmHalvern::EquipmentInOut);
    QApplication::processEvents();
    QTableWidget* list = w->jEquipmentTracker1->jEquipmentTrackList1->msgTracker;
    for (int c = 0; c < list->columnCount() - 1; ++c) {
        SCOPED_TRACE(list->horizontalHeaderItem(c) ? list->horizontalHeaderItem(c)->text().toStdString() : "");
        EXPECT_GE(list->columnWidth(c), list->horizontalHeader()->sectionSizeHint(c));
    }
}

// Company Setup names its categories as the messages that send the user
// there do, and lists each whole; a group's properties show every tab.
TEST_P(ReceptionistDayInLanguage, CompanySetupListsEveryCategoryWholeUnderItsName)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    bool seen = false;
    onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
        seen = true;
        QListWidget* list = d->lsvCategories;
        QStringList names;
        for (int i = 0; i < list->count(); ++i) {
            names << list->item(i)->text();
            EXPECT_LE(list->visualItemRect(list->item(i)).left()
                          + list->fontMetrics().horizontalAdvance(list->item(i)->text()),
                      list->viewport()->width())
                << list->item(i)->text().toStdString() << " is cut off";
        }
        for (const char* english : {"E-mail Notifications", "Equipment ID Tag", "Scan Screen Layout"})
            EXPECT_TRUE(names.contains(modL10::getLocalizedString(QString::fromLatin1(english)))) << english;
        // The group's properties show every tab too.
        d->jarcslGroups->jItemDescList1->setSelectedFromName(QStringLiteral("Visitors"));
        onDialog<frmCardholderGroup>([&](frmCardholderGroup* g) {
            expectEveryTabInSight(g->tabMain->tabBar());
            // The Key Fields tab says, in the user's language and whole,
            // why the group's text columns are not in the 'Is Active' list.
            g->tabMain->setCurrentIndex(frmCardholderGroup::KeyFieldsTab);
            QApplication::processEvents();
            QLabel* note = g->lblActiveFieldNote;
            const QString english = QStringLiteral("Only Yes/No (Boolean) and whole-number (0/1) columns are offered here; text columns are not.");
            EXPECT_TRUE(note->isVisible());
            EXPECT_EQ(note->text(), modL10::getLocalizedString(english));
            if (GetParam().code != 0)
                EXPECT_NE(note->text(), english) << "left in English";
            EXPECT_GE(note->height(), note->heightForWidth(note->width())) << "cut at its foot";
            EXPECT_LE(note->mapTo(g, QPoint(note->width(), 0)).x(), g->width()) << "past the dialog's edge";
            QTest::mouseClick(g->cmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(d->jarcslGroups->jItemDescList1->cmdEdit, Qt::LeftButton);
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    EXPECT_TRUE(seen);
}

// A table chosen for a new group has its name columns guessed in every
// language, whether the table names them in English ("FirstName", as the
// sample database does) or in the desk's own language.
TEST_P(ReceptionistDayInLanguage, ANewGroupGuessesItsNameColumnsInEnglishOrTheDesksLanguage)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    const QString first = modL10::getLocalizedString(QStringLiteral("First Name"));
    const QString last = modL10::getLocalizedString(QStringLiteral("Last Name"));
    const QString guests = appData() + QStringLiteral("/guests.db");
    runSql(guests, {QStringLiteral("CREATE TABLE Guests (CardID TEXT, FirstName TEXT, LastName TEXT)"),
                    QStringLiteral("CREATE TABLE Locals (CardID TEXT, \"%1\" TEXT, \"%2\" TEXT)").arg(first, last)});
    const struct {
        QString table, first, last;
    } cases[] = {{QStringLiteral("Guests"), QStringLiteral("FirstName"), QStringLiteral("LastName")},
                 {QStringLiteral("Locals"), first, last}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table.toStdString());
        bool seen = false;
        onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
            d->lsvCategories->setCurrentRow(0);
            onDialog<frmCardholderGroup>([&](frmCardholderGroup* g) {
                seen = true;
                chooseDatabaseSource(g->cmdDatabaseSource, guests, c.table);
                EXPECT_EQ(g->cboFirstNameField->currentText(), c.first);
                EXPECT_EQ(g->cboLastNameField->currentText(), c.last);
                QTest::mouseClick(g->cmdCancel, Qt::LeftButton);
            });
            QTest::mouseClick(d->jarcslGroups->jItemDescList1->cmdAdd, Qt::LeftButton);
            // The watch list guesses its name columns the same way.
            d->lsvCategories->setCurrentRow(d->categoryRow(d->jWatchListSettings1));
            jWatchListSettings* list = d->jWatchListSettings1;
            d->chkEnableWatchList->click();
            chooseDatabaseSource(d->cmdWatchListSource, guests, c.table);
            EXPECT_EQ(list->cboFirstNameField->currentText(), c.first) << "watch list";
            EXPECT_EQ(list->cboLastNameField->currentText(), c.last) << "watch list";
            d->chkEnableWatchList->click();
            QTest::mouseClick(d->cmdClose, Qt::LeftButton);
        });
        w->mnuCompanySetup->trigger();
        EXPECT_TRUE(seen);
    }
}

// The watch list's database box shows the chosen file's name whole, beside
// the long label and button of the longer languages (seen in French and
// Spanish: the sample's "SampleDatabase.mdb" read "eDatabase.mdb"), when
// the file is chosen and when Company Setup opens again on it; the window
// still fits a 1024-pixel screen.
TEST_P(ReceptionistDayInLanguage, TheWatchListBoxShowsTheChosenFilesNameWhole)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    const QString list = appData() + QStringLiteral("/Visitors Watch List.db");
    runSql(list, {QStringLiteral("CREATE TABLE Listed (Id INTEGER PRIMARY KEY, FirstName TEXT, LastName TEXT)")});
    const auto expectWhole = [](frmCompanySetup* d) {
        QApplication::processEvents();
        const QLineEdit* box = d->txtWatchListFile;
        ASSERT_TRUE(box->isVisible());
        EXPECT_EQ(box->text(), QStringLiteral("Visitors Watch List.db"));
        QStyleOptionFrame option;
        option.initFrom(box);
        option.lineWidth = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, box);
        const QMargins margins = box->textMargins();
        // The line edit keeps two pixels clear on either side of its text.
        const int room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box).width()
            - margins.left() - margins.right() - 4;
        EXPECT_GE(room, box->fontMetrics().horizontalAdvance(box->text())) << "the file's name is cut";
        EXPECT_LE(d->frameGeometry().width(), 1024);
    };
    for (int open = 0; open < 2; ++open) {
        SCOPED_TRACE(open == 0 ? "chosen" : "opened again");
        bool seen = false;
        onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
            seen = true;
            d->lsvCategories->setCurrentRow(d->categoryRow(d->jWatchListSettings1));
            if (open == 0) {
                d->chkEnableWatchList->click();
                chooseDatabaseSource(d->cmdWatchListSource, list, QStringLiteral("Listed"));
            }
            expectWhole(d);
            QTest::mouseClick(d->cmdClose, Qt::LeftButton);
        });
        w->mnuCompanySetup->trigger();
        EXPECT_TRUE(seen);
    }
}

// Admin > Open Sample Company's file dialog is titled in the command's own
// words (seen in French: "Ouvrir l'entreprise d'exemple..." opened a
// dialog titled "Ouvrir une entreprise exemple").
TEST_P(ReceptionistDayInLanguage, TheSampleCompanyDialogIsTitledAsItsCommand)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->mnuOpenSample && w->mnuOpenSample->isVisible() && w->mnuOpenSample->isEnabled());
    // The command as read: without its access key, marked in a word or
    // bracketed after it, and without its dots.
    QString command = w->mnuOpenSample->text();
    command.remove(QRegularExpression(QStringLiteral("\\s*\\(&.\\)")));
    command.remove(QLatin1Char('&'));
    if (command.endsWith(QStringLiteral("...")))
        command.chop(3);
    bool seen = false;
    onDialog<frmCommonDialog>([&](frmCommonDialog* files) {
        seen = true;
        EXPECT_EQ(files->windowTitle().toStdString(), command.toStdString());
        files->reject();
    });
    w->mnuOpenSample->trigger();
    EXPECT_TRUE(seen);
}

// Person > History names what was done and how it went in the desk's
// language, and dates each entry as the Logs tab does, not in English.
TEST_P(ReceptionistDayInLanguage, TheHistoryNamesItsEntriesAndDatesThemInTheDesksLanguage)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    const QDateTime before = QDateTime::currentDateTime();
    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    WAIT_FOR_EQ(log(), std::string("4|1|7"));
    const QDateTime after = QDateTime::currentDateTime();
    scan(w, QStringLiteral("7"));
    ASSERT_TRUE(w->mnuPersonHistory->isEnabled());
    QStringList row;
    onDialog<frmHistory>([&row](frmHistory* h) {
        if (h->rowCount() == 1)
            for (int c = 0; c < h->jrsLogs->columnCount(); ++c)
                row << (h->jrsLogs->item(0, c) ? h->jrsLogs->item(0, c)->text() : QString());
        h->cmdClose->click();
    });
    w->mnuPersonHistory->trigger();
    ASSERT_GE(row.size(), 4) << "the check-in is not listed";
    const QString checkIn = modL10::getLocalizedString(QStringLiteral("Check In"));
    const QString succeeded = modL10::getLocalizedString(QStringLiteral("Succeeded"));
    if (GetParam().code != 0) {
        EXPECT_NE(checkIn, QStringLiteral("Check In"));
        EXPECT_NE(succeeded, QStringLiteral("Succeeded"));
    }
    EXPECT_EQ(row[2], checkIn);
    EXPECT_EQ(row[3], succeeded);
    const QStringList dates = {modLocale::shortDateTime(QLocale(), before), modLocale::shortDateTime(QLocale(), after)};
    EXPECT_TRUE(dates.contains(row[1])) << row[1].toStdString() << " is not " << dates.join(" or ").toStdString();
}

const Language kLanguages[] = {{0, "English"}, {1, "French"}, {2, "Spanish"}, {3, "Dutch"}, {4, "Hindi"}};
// Passwords that differ are refused with a message naming the two boxes as
// their captions read in the desk's language, so the user knows which two
// to type again.
TEST_P(ReceptionistDayInLanguage, APasswordMismatchNamesTheTwoBoxesAsTheyAreCaptioned)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    // A caption as read: without its access key marker or closing colon.
    const auto read = [](const QLabel* label) {
        QString text = label->text();
        text.remove(QRegularExpression(QStringLiteral("\\s*\\(&.\\)"))).remove(QLatin1Char('&'));
        text = text.trimmed();
        if (text.endsWith(QLatin1Char(':')))
            text.chop(1);
        return text.trimmed();
    };
    QString password;
    QString retyped;
    inUserAccounts(w, [&](frmAdminAccUserList* list) {
        modMessageBox::recorder().clear();
        onDialog<frmAdminAccUserSetup>([&](frmAdminAccUserSetup* d) {
            password = read(d->findChild<QLabel*>(QStringLiteral("lblPassword")));
            retyped = read(d->findChild<QLabel*>(QStringLiteral("lblConfirmPassword")));
            QTest::keyClicks(d->txtUsername, QStringLiteral("clerk"));
            QTest::keyClicks(d->txtPassword, QStringLiteral("a"));
            QTest::keyClicks(d->txtConfirmPassword, QStringLiteral("b"));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(list->cmdAdd, Qt::LeftButton);
    });
    ASSERT_EQ(shown().size(), 1u);
    ASSERT_FALSE(password.isEmpty());
    ASSERT_FALSE(retyped.isEmpty());
    const QString text = shown()[0].text;
    EXPECT_TRUE(text.contains(password, Qt::CaseInsensitive)) << text.toStdString() << " / " << password.toStdString();
    EXPECT_TRUE(text.contains(retyped, Qt::CaseInsensitive)) << text.toStdString() << " / " << retyped.toStdString();
}

// By keys alone, in the desk's language: New, the photo's Capture (the
// window chooses SANE's test scanner, Enter captures, Enter keeps the
// editor's crop), the photo's Edit (Brightness by its key, Page Up
// brightens it, Enter keeps it) and Save: the record keeps the photo.
TEST_P(ReceptionistDayInLanguage, APhotoIsCapturedAndBrightenedByKeys)
{
    // The desk without the dialogs of its first showing.
    modFirstUseDialogs::setWanted(false);
    const auto wanted = qScopeGuard([] { modFirstUseDialogs::setWanted(true); });
    frmHalvern* w = startLobbyDesk({QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT, Photo BLOB)"),
                                    QStringLiteral("INSERT INTO Visitors VALUES ('7', 'Ada', NULL)")},
                                   true);
    ASSERT_TRUE(w);
    w->show();
    w->jHVTabs1->setCurrentIndex(frmHalvern::PersonRecords);
    KeyboardDriving::activate(w);
    jDBEditor* editor = w->edtRecords;
    ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(editor->cmdAdd->text()));
    WAIT_FOR_EQ(editor->getRecordAction(), jDBEditor::ActionAdd);
    jPictureEntry* photo = editor->jRecordData1->activeControl()->pictureEntry(QStringLiteral("Photo"));
    ASSERT_TRUE(photo);

    bool captured = false, cropped = false;
    KeyboardDriving::byKeys<frmCaptureImage>(captured, [&](frmCaptureImage* d) {
        WAIT_FOR_TRUE(d->cboDeviceList->isEnabled());
        ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(d->findChild<QLabel*>(QStringLiteral("Label1"))->text()));
        ASSERT_EQ(QApplication::focusWidget(), d->cboDeviceList) << KeyboardDriving::focusName();
        // SANE's scanners are listed first.
        KeyboardDriving::key(Qt::Key_Home);
        ASSERT_TRUE(d->cboDeviceList->currentText().contains(QLatin1String("(test:")))
            << d->cboDeviceList->currentText().toStdString();
        KeyboardDriving::byKeys<frmImageEditor>(cropped, [](frmImageEditor*) { KeyboardDriving::key(Qt::Key_Return); });
        KeyboardDriving::key(Qt::Key_Return);
    });
    ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(photo->cmdCapture->text()));
    WAIT_FOR_TRUE(captured && cropped);
    ASSERT_FALSE(photo->bytes().isEmpty());

    bool brightened = false, kept = false;
    int brightness = 0;
    KeyboardDriving::byKeys<frmImageEditor>(brightened, [&](frmImageEditor* e) {
        ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(e->findChild<QLabel*>(QStringLiteral("lblBrightness"))->text()));
        ASSERT_EQ(QApplication::focusWidget(), e->sldBrightness) << KeyboardDriving::focusName();
        KeyboardDriving::key(Qt::Key_PageUp);
        brightness = e->sldBrightness->value();
        KeyboardDriving::key(Qt::Key_Return);
        kept = e->getExitStatus();
    });
    KeyboardDriving::activate(w);
    ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(photo->cmdEdit->text()));
    WAIT_FOR_TRUE(brightened);
    EXPECT_GT(brightness, 0);
    EXPECT_TRUE(kept) << "Enter did not keep the edit";
    KeyboardDriving::activate(w);
    ASSERT_NO_FATAL_FAILURE(KeyboardDriving::accessKey(editor->cmdSave->text()));
    WAIT_FOR_EQ(editor->getRecordAction(), jDBEditor::ActionView);
    EXPECT_EQ(sqlite3(appData() + QStringLiteral("/visitors.db"),
                      QStringLiteral("SELECT COUNT(*) FROM Visitors WHERE Photo IS NOT NULL")),
              "1");
}

INSTANTIATE_TEST_SUITE_P(Languages, ReceptionistDayInLanguage, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
