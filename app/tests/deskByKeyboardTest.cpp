// The visitor desk driven from the keyboard alone, as a receptionist new to
// it does on the first day: the keys that should act do.
#include "testsupport/waitFor.h"
#include "app/tests/halvernTestSupport.h"
#include "app/tests/headlessProgram.h"
#include "windows/desk/frmCardholderGroup.h"
#include "windows/desk/frmCompanySetup.h"
#include "windows/desk/frmCompanyLocalSettings.h"
#include "visitor/mail/jSmtpMail.h"
#include "visitor/mail/tests/tempSmtpServer.h"
#include "windows/admin/jAdminResCardSourceList.h"
#include "widgets/lists/jItemDescList.h"
#include "windows/equipment/frmAdminResEquipment.h"
#include "windows/equipment/jEquipmentManager.h"
#include "windows/scan/jHVScanScreen.h"
#include "windows/rules/frmAdminResAccessRule.h"
#include "windows/rules/frmAdminResAccessRuleList.h"
#include "windows/accounts/frmAdminAccUserList.h"
#include "windows/logs/jLogView.h"
#include "windows/logs/frmAdminLogDefinition.h"
#include "windows/logs/jAdminLogDefinitionList.h"
#include "visitor/rules/clsAdminResAlert.h"
#include "visitor/rules/clsAdminResEquipment.h"

#include "shell/startup/modFirstUseDialogs.h"
#include "windows/accounts/frmAuthorizationSetupInvitation.h"
#include "widgets/controls/jHyperLabel.h"
#include "widgets/controls/modDeferredIcons.h"

#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QScreen>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QToolBar>
#include <QToolButton>
#include <QTableView>
#include <QTableWidget>
#include <QTextLayout>
#include <QTreeWidget>

namespace {

class DeskByKeyboard : public HalvernProgram {
protected:
    template <class Dialog>
    static void lookAtThePageListsFocus(QAction* command, bool opensOnTheList);
    // The desk as it shows, without the dialogs of its first showing.
    frmHalvern* show()
    {
        modFirstUseDialogs::setWanted(false);
        m_quiet = std::shared_ptr<void>(nullptr, [](void*) { modFirstUseDialogs::setWanted(true); });
        frmHalvern* w = start();
        if (w) {
            w->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w, kWaitForDefaultMs));
        }
        return w;
    }

    // Company Setup, active, on its e-mail page with e-mail notification
    // ticked by the keyboard; the page, or nullptr after a failure.
    static jSmtpMail* mailPageTicked(frmCompanySetup* d)
    {
        QApplication::setActiveWindow(d);
        if (!QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }, kWaitForDefaultMs)) {
            ADD_FAILURE() << "Company Setup did not become active";
            return nullptr;
        }
        jSmtpMail* mail = d->ctlSmtpMail;
        d->lsvCategories->setCurrentRow(d->lsvCategories->count() - 2);
        EXPECT_EQ(d->stkCategories->currentWidget(), mail);
        mail->chkEnableEmailNotifications->setFocus();
        QTest::keyClick(mail->chkEnableEmailNotifications, Qt::Key_Space);
        EXPECT_TRUE(mail->txtHostName->isEnabled());
        return d->stkCategories->currentWidget() == mail && mail->txtHostName->isEnabled() ? mail : nullptr;
    }

    // The desk as it shows, at the Lobby over one visitor, Ada (card 1),
    // check-outs recorded.
    frmHalvern* showLobbyDeskWithAda()
    {
        frmHalvern* w = show();
        if (w)
            setUpLobbyDesk(w,
                           {QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)"),
                            QStringLiteral("INSERT INTO Visitors VALUES ('1', 'Ada')")},
                           true);
        return w;
    }

    // The Lobby desk with a laptop to lend, on its Equipment In/Out tab and
    // taking the keys.
    void showEquipmentTabWithALaptop(frmHalvern*& w)
    {
        w = showLobbyDeskWithAda();
        ASSERT_TRUE(w);
        ASSERT_NO_FATAL_FAILURE(addLaptop());
        w->selectTab(frmHalvern::EquipmentInOut);
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    }

    // On the Equipment In/Out tab, by keys: the laptop's ID and Enter,
    // Alt+X for Next, Ada's card and Enter, to the summary.
    static void toTheLaptopsSummary(jEquipmentTracker* t)
    {
        QTest::keyClicks(t->jEquipmentTrackList1->txtAssetID, QStringLiteral("L3"));
        QTest::keyClick(t->jEquipmentTrackList1->txtAssetID, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        QTest::keyClicks(t->txtKeyFieldValueScan, QStringLiteral("1"));
        QTest::keyClick(t->txtKeyFieldValueScan, Qt::Key_Return);
        ASSERT_EQ(t->getPage(), jEquipmentTracker::SummaryPage);
    }

    // Database Source as a new cardholder group in Company Setup opens it:
    // the action runs on it, then it and the windows under it are left.
    static void onDatabaseSource(frmHalvern* w, std::function<void(frmDBSource*)> action)
    {
        onDialog<frmCompanySetup>([action](frmCompanySetup* d) {
            onDialog<frmCardholderGroup>([action](frmCardholderGroup* g) {
                onDialog<frmDBSource>([action](frmDBSource* s) {
                    QApplication::processEvents();
                    action(s);
                    s->cmdCancel->click();
                });
                QTest::mouseClick(g->cmdDatabaseSource, Qt::LeftButton);
                g->reject();
            });
            QTest::mouseClick(d->jarcslGroups->jItemDescList1->cmdAdd, Qt::LeftButton);
            d->reject();
        });
        w->mnuCompanySetup->trigger();
    }

    // The width a caption takes as it is drawn: its access key underlined,
    // which lays the text out in pieces that are not kerned together.
    static int drawnWidth(const QLabel* label)
    {
        QString text = label->text();
        QList<QTextLayout::FormatRange> formats;
        const qsizetype key = text.indexOf(QLatin1Char('&'));
        if (key >= 0 && key + 1 < text.size()) {
            text.remove(key, 1);
            QTextCharFormat underlined;
            underlined.setFontUnderline(true);
            formats.append({static_cast<int>(key), 1, underlined});
        }
        QTextLayout layout(text, label->font());
        layout.setFormats(formats);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        return line.isValid() ? static_cast<int>(std::ceil(line.naturalTextWidth())) : 0;
    }

private:
    std::shared_ptr<void> m_quiet;
};

// The banner that says what the desk still needs holds the one button of
// the window: Enter on it opens the dialog it names, as Space does.
TEST_F(DeskByKeyboard, EnterOnTheBannersButtonOpensTheDialogItNames)
{
    frmHalvern* w = show();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->stkMain->currentWidget(), w->jMessage1);
    QPushButton* button = w->jMessage1->cmdButton;
    ASSERT_TRUE(button->isVisible());
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        bool opened = false;
        QPointer<QTimer> watch = onDialog<frmCompanySetup>([&opened](frmCompanySetup* d) {
            opened = true;
            d->reject();
        });
        button->setFocus();
        QTest::keyClick(button, key);
        if (watch)
            watch->deleteLater();
        EXPECT_TRUE(opened) << "key " << key;
    }
}

// Database Source opened from a new cardholder group shows each of its
// captions whole, at the size it opens with.
TEST_F(DeskByKeyboard, DatabaseSourceShowsItsCaptionsWhole)
{
    frmHalvern* w = show();
    ASSERT_TRUE(w);
    QStringList cut;
    onDatabaseSource(w, [&cut](frmDBSource* s) {
        for (QLabel* label : s->findChildren<QLabel*>())
            if (label->isVisible() && !label->wordWrap() && drawnWidth(label) > label->contentsRect().width())
                cut << label->text();
    });
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(", ")).toStdString();
}

// A cardholder's Access (J)... then Add opens the access rule dialog with
// each of its captions whole as they are drawn, their access keys
// underlined ("To" of the valid times lost the end of its "o").
TEST_F(DeskByKeyboard, TheAccessRuleDialogShowsItsCaptionsWhole)
{
    // In the programs' style, installed as the program's start installs it:
    // it lays out captions with an access key without kerning.
    const QString styleName = QApplication::style()->name();
    modDeferredIcons::installStyle();
    const std::shared_ptr<void> plainStyle(nullptr, [&styleName](void*) {
        QApplication::setStyle(QStyleFactory::create(styleName));
    });
    frmHalvern* w = showLobbyDeskWithAda();
    ASSERT_TRUE(w);
    scan(w, QStringLiteral("1"));
    ASSERT_TRUE(w->mnuPersonAccess->isEnabled());
    QStringList cut;
    bool opened = false;
    onDialog<frmAdminResAccessRuleList>([&](frmAdminResAccessRuleList* list) {
        onDialog<frmAdminResAccessRule>([&](frmAdminResAccessRule* d) {
            opened = true;
            QApplication::processEvents();
            for (QLabel* label : d->findChildren<QLabel*>())
                if (label->isVisible() && !label->wordWrap() && drawnWidth(label) > label->contentsRect().width())
                    cut << label->text();
            d->reject();
        });
        QTest::keyClick(list, Qt::Key_A, Qt::AltModifier);
        list->reject();
    });
    w->mnuPersonAccess->trigger();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral(", ")).toStdString();
}

// Database Source's New..., Import... and Options... stand in a tool bar:
// Tab reaches each of them and Space presses it.
TEST_F(DeskByKeyboard, DatabaseSourcesToolBarIsReachedByTab)
{
    frmHalvern* w = show();
    ASSERT_TRUE(w);
    QStringList unreached;
    QStringList unpressed;
    onDatabaseSource(w, [&](frmDBSource* s) {
        QList<QWidget*> chain;
        for (QWidget* f = s->nextInFocusChain(); f && f != s; f = f->nextInFocusChain())
            if ((f->focusPolicy() & Qt::TabFocus) && f->isVisible() && f->isEnabled())
                chain << f;
        for (QAction* a : s->tlbOption->actions()) {
            QWidget* button = s->tlbOption->widgetForAction(a);
            if (!chain.contains(button)) {
                unreached << a->text();
                continue;
            }
            // What the button opens is not this test's: only that Space
            // presses it.
            QObject::disconnect(a, &QAction::triggered, s, nullptr);
            QSignalSpy pressed(a, &QAction::triggered);
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
            if (pressed.count() != 1)
                unpressed << a->text();
        }
    });
    EXPECT_TRUE(unreached.isEmpty()) << "not reached by Tab: " << unreached.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(unpressed.isEmpty()) << "not pressed by Space: " << unpressed.join(QStringLiteral(", ")).toStdString();
}

// A key of a menu the tab does not show is no key: on the Equipment tab
// Alt+D presses "A&dd..." and opens the new item's dialog, though the
// Records tab's "&Data" menu has the same key; back on Records that menu
// is there again, in its place.
TEST_F(DeskByKeyboard, AHiddenMenusKeyLeavesTheTabsButtonItsKey)
{
    frmHalvern* w = show();
    ASSERT_TRUE(w);
    setUpLobbyDesk(w, {QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)")}, true);
    const auto barTitles = [w] {
        QStringList titles;
        for (QAction* a : w->menuBar()->actions())
            titles << a->text();
        return titles.join(QLatin1Char(' ')).toStdString();
    };
    for (int round = 0; round < 2; ++round) {
        w->selectTab(frmHalvern::EquipmentRecords);
        // Back from the dialog of the round before.
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
        for (QAction* a : w->menuBar()->actions())
            EXPECT_TRUE(a->isVisible()) << "hidden on the bar: " << a->text().toStdString();
        bool opened = false;
        QPointer<QTimer> watch = onDialog<frmAdminResEquipment>([&opened](frmAdminResEquipment* d) {
            opened = true;
            d->reject();
        });
        QTest::keyClick(w, Qt::Key_D, Qt::AltModifier);
        QTest::qWaitFor([&opened] { return opened; }, kWaitForDefaultMs);
        if (watch)
            watch->deleteLater();
        EXPECT_TRUE(opened) << "round " << round << ", menus " << barTitles();

        w->selectTab(frmHalvern::PersonRecords);
        w->edtRecords->setRecordViewMode(0);
        QApplication::processEvents();
        EXPECT_TRUE(w->menuBar()->actions().contains(w->mnuRecords->menuAction())) << barTitles();
        EXPECT_LT(w->menuBar()->actions().indexOf(w->mnuRecords->menuAction()),
                  w->menuBar()->actions().indexOf(w->mnuView->menuAction()))
            << barTitles();
    }
}

// An alert shown at a check-in waits in the messages panel with the focus
// on Acknowledge: Enter answers with the button that has the focus, and
// Esc gives the check-in up as Cancel does.
TEST_F(DeskByKeyboard, EnterAndEscapeAnswerTheAlertOfACheckIn)
{
    frmHalvern* w = show();
    ASSERT_TRUE(w);
    setUpLobbyDesk(w,
                   {QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)"),
                    QStringLiteral("INSERT INTO Visitors VALUES ('1', 'Ada'), ('2', 'Grace'), ('3', 'Edsger'), "
                                   "('4', 'Barbara')")},
                   true);
    clsAdminResAlert alert;
    alert.name = QStringLiteral("House rules");
    alert.header = QStringLiteral("Show the house rules");
    alert.showOnAction = 4;
    clsAdminResScope scope;
    scope.setCardSourceID(3);
    ASSERT_TRUE(modVisitorStores::resources()->addAlert(alert, {scope}))
        << modVisitorStores::resources()->lastError().toStdString();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    jHVMessenger* m = w->jHVMessenger1;
    struct Case {
        const char* card;
        bool tabToCancel;
        Qt::Key key;
        bool checkedIn;
    };
    for (const Case& c : {Case{"1", false, Qt::Key_Return, true}, Case{"2", false, Qt::Key_Enter, true},
                          Case{"3", false, Qt::Key_Escape, false}, Case{"4", true, Qt::Key_Return, false}}) {
        SCOPED_TRACE(c.card);
        scan(w, QString::fromLatin1(c.card));
        ASSERT_EQ(QApplication::focusWidget(), w->cmdCheckIn);
        QTest::keyClick(w->cmdCheckIn, Qt::Key_Return);
        ASSERT_TRUE(m->isWaiting());
        ASSERT_EQ(QApplication::focusWidget(), m->cmdAlertAck);
        if (c.tabToCancel) {
            QTest::keyClick(m->cmdAlertAck, Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), m->cmdCancel);
        }
        QTest::keyClick(QApplication::focusWidget(), c.key);
        if (!c.checkedIn) {
            // Given up, the check-in says so and waits to be acknowledged,
            // by Enter too.
            ASSERT_TRUE(m->isNoticeWaiting());
            EXPECT_EQ(m->lblAccessStatus->text(), QStringLiteral("Check In Cancelled"));
            ASSERT_EQ(QApplication::focusWidget(), m->cmdAlertAck);
            QTest::keyClick(m->cmdAlertAck, Qt::Key_Return);
        }
        EXPECT_FALSE(m->isWaiting());
        EXPECT_EQ(w->lblScanMessage->text(),
                  c.checkedIn ? QStringLiteral("Access Granted") : QStringLiteral("Access Denied"));
    }
}

// A card read on the Check In/Out tab is given up with Esc as with its
// Cancel button, wherever the focus is on the page: the card and the
// cardholder go and Check In waits for the next card.
TEST_F(DeskByKeyboard, EscapeGivesUpACardReadOnTheCheckInTab)
{
    frmHalvern* w = showLobbyDeskWithAda();
    ASSERT_TRUE(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    for (QWidget* focus : std::initializer_list<QWidget*>{w->cmdCheckIn, w->txtComments, w->txtScan}) {
        SCOPED_TRACE(focus->objectName().toStdString());
        scan(w, QStringLiteral("1"));
        ASSERT_TRUE(w->cmdCheckIn->isEnabled());
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_Escape);
        EXPECT_FALSE(w->cmdCheckIn->isEnabled());
        EXPECT_TRUE(w->txtScan->text().isEmpty()) << w->txtScan->text().toStdString();
        EXPECT_FALSE(w->jHVMessenger1->isWaiting());
    }
}

// On the Check In/Out tab Tab goes from the card's box to Submit and on to
// "Do not have a card?", and Enter on either presses it as Space does: the
// card typed is read, the help for a visitor without a card opens and
// closes.
TEST_F(DeskByKeyboard, EnterPressesTheScanScreensFocusedCommand)
{
    frmHalvern* w = showLobbyDeskWithAda();
    ASSERT_TRUE(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    jHVScanScreen* screen = w->jHVScanScreen1;
    w->txtScan->setFocus();
    QTest::keyClicks(w->txtScan, QStringLiteral("1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), screen->cmdSubmitScan);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(w->cmdCheckIn->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    ASSERT_FALSE(w->cmdCheckIn->isEnabled());
    ASSERT_EQ(QApplication::focusWidget(), w->txtScan);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), screen->jHLDoNotHaveACard);
    for (const bool shown : {true, false}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(screen->areHintsShown(), shown);
    }
}

// "Do not have a card?" reached by Tab shows that it has the focus (it is
// drawn otherwise than while the card's box has it), and shows it no more
// once Shift+Tab has taken the focus back.
TEST_F(DeskByKeyboard, TheLinkForAVisitorWithoutACardShowsTheFocusTabGivesIt)
{
    frmHalvern* w = showLobbyDeskWithAda();
    ASSERT_TRUE(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    QPushButton* link = w->jHVScanScreen1->jHLDoNotHaveACard;
    w->txtScan->setFocus();
    const QImage unfocused = link->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), link);
    EXPECT_NE(link->grab().toImage(), unfocused);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_NE(QApplication::focusWidget(), link);
    EXPECT_EQ(link->grab().toImage(), unfocused);
}

// The remark is typed after Alt+M and Enter there presses the command the
// desk suggests for the cardholder (Check In for one out, Check Out for
// one in), with the remark in the log entry as typed.
TEST_F(DeskByKeyboard, EnterAfterTheRemarkPressesTheSuggestedCommand)
{
    frmHalvern* w = showLobbyDeskWithAda();
    ASSERT_TRUE(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    for (const char* remark : {" with badge 4 ", "badge back"}) {
        SCOPED_TRACE(remark);
        scan(w, QStringLiteral("1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), w->txtComments);
        QTest::keyClicks(w->txtComments, QString::fromLatin1(remark));
        QTest::keyClick(w->txtComments, Qt::Key_Return);
        EXPECT_FALSE(w->jHVMessenger1->isWaiting());
    }
    EXPECT_EQ(w->lblScanMessage->text(), QStringLiteral("Check Out Successful"));
    EXPECT_EQ(personLog(QStringLiteral("ActionID, ResultID, Comments")),
              std::string("4|1| with badge 4 \n5|1|badge back"));
}

// An Alt+letter that no control of the desk takes does nothing in the box
// with the focus (it used to type the bare letter there), on the Check
// In/Out and Records tabs and in the Equipment In/Out tab's boxes, which
// read their Alt keys themselves; the access keys still act from a box.
TEST_F(DeskByKeyboard, AnUnusedAltLetterTypesNothingInTheDesksBoxes)
{
    frmHalvern* w = showLobbyDeskWithAda();
    ASSERT_TRUE(w);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    int tried = 0;
    for (const int tab : {frmHalvern::PersonInOut, frmHalvern::PersonRecords, frmHalvern::EquipmentInOut}) {
        w->selectTab(tab);
        QApplication::processEvents();
        for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
            if (!box->isVisible() || !box->isEnabled() || box->isReadOnly())
                continue;
            SCOPED_TRACE((QString::number(tab) + QLatin1Char(' ') + box->objectName()).toStdString());
            box->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), box);
            box->setText(QStringLiteral("ab"));
            for (const Qt::Key key : {Qt::Key_Q, Qt::Key_4})
                QTest::keyClick(box, key, Qt::AltModifier);
            EXPECT_EQ(box->text(), QStringLiteral("ab"));
            EXPECT_EQ(QApplication::focusWidget(), box);
            box->clear();
            ++tried;
        }
    }
    EXPECT_GE(tried, 4);
    // From the card box, Alt+S submits the card typed; on the check-in
    // panel that takes the box's place, Alt+M goes to the remark.
    w->selectTab(frmHalvern::PersonInOut);
    w->txtScan->setFocus();
    QTest::keyClicks(w->txtScan, QStringLiteral("1"));
    QTest::keyClick(w->txtScan, Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(w->fraCheckInOutButtons->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), w->txtComments);
}

// Equipment In/Out by keys alone: the item's ID and Enter, Alt+X for Next,
// the carrier's card and Enter; on the summary the focus is on the command
// it suggests (Check Out for an item in, Check In for one lent), and Enter
// does it.
TEST_F(DeskByKeyboard, EquipmentIsLentAndTakenBackWithEnterOnTheSuggestedCommand)
{
    frmHalvern* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(showEquipmentTabWithALaptop(w));
    jEquipmentTracker* t = w->jEquipmentTracker1;
    for (const bool lending : {true, false}) {
        SCOPED_TRACE(lending ? "lending" : "taking back");
        ASSERT_EQ(QApplication::focusWidget(), t->jEquipmentTrackList1->txtAssetID);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("L3"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(t->jEquipmentTrackList1->getNumberOfEntries(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        ASSERT_EQ(t->getPage(), jEquipmentTracker::CarrierPage);
        ASSERT_EQ(QApplication::focusWidget(), t->txtKeyFieldValueScan);
        QTest::keyClicks(t->txtKeyFieldValueScan, QStringLiteral("1"));
        QTest::keyClick(t->txtKeyFieldValueScan, Qt::Key_Return);
        ASSERT_EQ(t->getPage(), jEquipmentTracker::SummaryPage);
        QPushButton* suggested = lending ? t->cmdCheckOut : t->cmdCheckIn;
        ASSERT_EQ(QApplication::focusWidget(), suggested);
        QTest::keyClick(suggested, Qt::Key_Return);
        EXPECT_EQ(t->lblOutcome->text(), lending ? QStringLiteral("Equipment Check Out Successful")
                                                 : QStringLiteral("Equipment Check In Successful"));
        EXPECT_EQ(t->getPage(), jEquipmentTracker::EntryPage);
        // The outcome is said once: in the green panel while it shows, then
        // on the line beside the commands, which keep their places.
        const QRect next = t->cmdNext->geometry();
        ASSERT_TRUE(t->jhvmEquipmentMessenger->isVisible());
        EXPECT_FALSE(t->lblOutcome->isVisible());
        WAIT_FOR_TRUE(!t->jhvmEquipmentMessenger->isVisible());
        EXPECT_TRUE(t->lblOutcome->isVisible());
        EXPECT_EQ(t->cmdNext->geometry(), next);
    }
}

// On the equipment summary the remark is typed after Alt+M, and Enter there
// presses the command shown in bold (Check Out for an item in, Check In for
// one lent), as on the Check In/Out tab; the remark goes into the carrier's
// log entry as typed.
TEST_F(DeskByKeyboard, EnterAfterTheEquipmentRemarkPressesTheSuggestedCommand)
{
    frmHalvern* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(showEquipmentTabWithALaptop(w));
    jEquipmentTracker* t = w->jEquipmentTracker1;
    for (const char* remark : {" for the meeting ", "back from room 2"}) {
        SCOPED_TRACE(remark);
        ASSERT_NO_FATAL_FAILURE(toTheLaptopsSummary(t));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), t->txtComments);
        QTest::keyClicks(t->txtComments, QString::fromLatin1(remark));
        QTest::keyClick(t->txtComments, Qt::Key_Return);
        EXPECT_EQ(t->getPage(), jEquipmentTracker::EntryPage);
    }
    EXPECT_EQ(t->lblOutcome->text(), QStringLiteral("Equipment Check In Successful"));
    EXPECT_EQ(personLog(QStringLiteral("ActionID, ResultID, Comments")),
              std::string("10|1| for the meeting \n9|1|back from room 2"));
}

// The outcome of the last entry stays shown until the next entry starts;
// then it goes (green panel and line alike), so it never reads as the
// outcome of the item being typed.
TEST_F(DeskByKeyboard, TheLastEquipmentOutcomeGoesAsTheNextEntryStarts)
{
    frmHalvern* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(showEquipmentTabWithALaptop(w));
    jEquipmentTracker* t = w->jEquipmentTracker1;
    const auto lend = [t] {
        ASSERT_NO_FATAL_FAILURE(toTheLaptopsSummary(t));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(t->lblOutcome->text(), QStringLiteral("Equipment Check Out Successful"));
    };
    struct Case {
        const char* name;
        bool panelGoneFirst;
    };
    for (const Case c : {Case{"while the green panel shows", false}, Case{"after it has gone", true}}) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(lend());
        ASSERT_TRUE(t->jhvmEquipmentMessenger->isVisible());
        if (c.panelGoneFirst) {
            WAIT_FOR_TRUE(!t->jhvmEquipmentMessenger->isVisible());
            EXPECT_TRUE(t->lblOutcome->isVisible());
            EXPECT_EQ(t->lblOutcome->text(), QStringLiteral("Equipment Check Out Successful"));
        }
        ASSERT_EQ(QApplication::focusWidget(), t->jEquipmentTrackList1->txtAssetID);
        QTest::keyClick(t->jEquipmentTrackList1->txtAssetID, Qt::Key_L);
        EXPECT_TRUE(t->lblOutcome->text().isEmpty()) << t->lblOutcome->text().toStdString();
        EXPECT_FALSE(t->jhvmEquipmentMessenger->isVisible());
        // The laptop is taken back for the next round.
        t->jEquipmentTrackList1->txtAssetID->clear();
        QTest::keyClicks(t->jEquipmentTrackList1->txtAssetID, QStringLiteral("L3"));
        QTest::keyClick(t->jEquipmentTrackList1->txtAssetID, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::AltModifier);
        QTest::keyClicks(t->txtKeyFieldValueScan, QStringLiteral("1"));
        QTest::keyClick(t->txtKeyFieldValueScan, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        ASSERT_EQ(t->lblOutcome->text(), QStringLiteral("Equipment Check In Successful"));
    }
}

// The welcome dialog of the first start offers its tasks as links: Tab
// reaches each of them, the one with the focus shows it (underlined, as
// under the mouse) and no other does, and Enter opens it.
TEST_F(DeskByKeyboard, TheWelcomeDialogsLinksShowWhichHasTheFocus)
{
    QStringList reached;
    QStringList wrong;
    bool opened = false;
    bool finished = false;
    onDialog<frmHalvernWizard>([&](frmHalvernWizard* wizard) {
        const QList<jHyperLabel*> links{wizard->jhlCompanySetup, wizard->jhlLocalSettings, wizard->jhlAccountSetup,
                                        wizard->jhlGettingStartedGuide};
        wizard->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(wizard, kWaitForDefaultMs));
        for (int i = 0; i < 12 && QApplication::focusWidget(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            for (jHyperLabel* link : links) {
                const bool focused = link->cmdAccessor->hasFocus();
                if (focused && !reached.contains(link->getKvqText()))
                    reached << link->getKvqText();
                if (link->isUnderlined() != focused)
                    wrong << QStringLiteral("%1 (%2)").arg(link->getKvqText(), focused ? QStringLiteral("focused")
                                                                                     : QStringLiteral("not focused"));
            }
        }
        // Enter on the first link opens Company Setup.
        for (int i = 0; i < 12 && !wizard->jhlCompanySetup->cmdAccessor->hasFocus() && QApplication::focusWidget(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
            opened = true;
            d->reject();
        });
        QTest::keyClick(wizard->jhlCompanySetup->cmdAccessor, Qt::Key_Return);
        // Back from the task, the keys are the welcome dialog's again.
        EXPECT_TRUE(QTest::qWaitForWindowActive(wizard, kWaitForDefaultMs));
        EXPECT_EQ(QApplication::activeWindow(), wizard);
        onDialog<frmAuthorizationSetupInvitation>([&](frmAuthorizationSetupInvitation* d) {
            d->cmdNo->click();
            finished = true;
        });
        wizard->cmdContinue->click();
    });
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    // The welcome dialog comes as the desk first shows.
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished; }, kWaitForDefaultMs));
    EXPECT_EQ(reached.size(), 4) << reached.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QStringLiteral(", ")).toStdString();
    EXPECT_TRUE(opened);
}

// Back from the window of a welcome link (User Accounts here), the focus is
// on Continue, the command the user goes on with: Enter there finishes the
// welcome dialog instead of opening the link's window again.
TEST_F(DeskByKeyboard, BackFromAWelcomeLinksWindowEnterGoesOn)
{
    int opened = 0;
    bool finished = false;
    onDialog<frmHalvernWizard>([&](frmHalvernWizard* wizard) {
        wizard->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(wizard, kWaitForDefaultMs));
        QWidget* link = wizard->jhlAccountSetup->cmdAccessor;
        for (int i = 0; i < 12 && !link->hasFocus() && QApplication::focusWidget(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(link->hasFocus()) << "Tab does not reach Manage User Accounts";
        onDialog<frmAdminAccUserList>([&](frmAdminAccUserList* d) {
            ++opened;
            QTest::keyClick(d, Qt::Key_Escape);
        });
        QTest::keyClick(link, Qt::Key_Return);
        ASSERT_EQ(opened, 1);
        EXPECT_TRUE(QTest::qWaitForWindowActive(wizard, kWaitForDefaultMs));
        onDialog<frmAuthorizationSetupInvitation>([&](frmAuthorizationSetupInvitation* d) {
            d->cmdNo->click();
            finished = true;
        });
        const bool onContinue = QApplication::focusWidget() == wizard->cmdContinue;
        EXPECT_TRUE(onContinue) << "the focus is on "
                                << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                                                : std::string("nothing"));
        // Where the focus is elsewhere Enter would open User Accounts again,
        // which no one here answers: Continue is clicked instead.
        if (onContinue)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else
            wizard->cmdContinue->click();
    });
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&finished] { return finished; }, kWaitForDefaultMs));
    EXPECT_EQ(opened, 1);
}

// The desk opens in the middle of its screen, placed by the program, so the
// welcome dialog that comes as it first shows is centred over it (a window
// manager that keeps a dialog where it is asked to be put it over the
// screen's corner, where the desk was before the window manager placed it).
TEST_F(DeskByKeyboard, TheDeskOpensInTheMiddleOfItsScreenWithTheWelcomeDialogOverIt)
{
    QRect desk;
    QRect welcome;
    bool answered = false;
    onDialog<frmHalvernWizard>([&](frmHalvernWizard* wizard) {
        desk = wizard->parentWidget()->window()->frameGeometry();
        welcome = wizard->frameGeometry();
        onDialog<frmAuthorizationSetupInvitation>([&answered](frmAuthorizationSetupInvitation* d) {
            answered = true;
            d->cmdNo->click();
        });
        wizard->cmdContinue->click();
    });
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    w->show();
    // The invitation after the welcome dialog answered here, not by a test after this one.
    ASSERT_TRUE(QTest::qWaitFor([&answered] { return answered; }, kWaitForDefaultMs));
    // In the middle, or at the screen's left or top edge where the desk is
    // wider or taller than the screen.
    const QRect room = w->screen()->availableGeometry();
    const QPoint place(std::max(room.left(), room.left() + (room.width() - desk.width()) / 2),
                       std::max(room.top(), room.top() + (room.height() - desk.height()) / 2));
    EXPECT_LE((desk.topLeft() - place).manhattanLength(), 2) << desk.x() << "," << desk.y();
    EXPECT_LE((welcome.center() - desk.center()).manhattanLength(), 2) << welcome.x() << "," << welcome.y();
}

// The invitation to set up user accounts, after the welcome dialog, opens
// with the focus on its default answer "Yes", not on "Show at startup"
// beside it, whose box a Space there would clear.
TEST_F(DeskByKeyboard, TheAccountInvitationOpensOnItsDefaultAnswer)
{
    bool looked = false;
    onDialog<frmHalvernWizard>([&](frmHalvernWizard* wizard) {
        onDialog<frmAuthorizationSetupInvitation>([&](frmAuthorizationSetupInvitation* d) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(d, kWaitForDefaultMs));
            EXPECT_EQ(QApplication::focusWidget(), d->cmdYes);
            EXPECT_TRUE(d->cmdYes->isDefault());
            EXPECT_TRUE(d->chkShowAtStartup->isChecked());
            looked = true;
            d->cmdNo->click();
        });
        wizard->cmdContinue->click();
    });
    frmHalvern* w = start();
    ASSERT_TRUE(w);
    w->show();
    ASSERT_TRUE(QTest::qWaitFor([&looked] { return looked; }, kWaitForDefaultMs));
}

// The settings dialogs' page lists show when they have the keyboard focus:
// reached by Tab (Company Setup's opens with it), the list draws otherwise
// once Tab has left it, and as it did when Shift+Tab brings the focus back.
template <class Dialog>
void DeskByKeyboard::lookAtThePageListsFocus(QAction* command, bool opensOnTheList)
{
    bool looked = false;
    onDialog<Dialog>([&](Dialog* d) {
        QApplication::setActiveWindow(d);
        ASSERT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }, kWaitForDefaultMs));
        QListWidget* list = d->lsvCategories;
        if (opensOnTheList)
            ASSERT_TRUE(list->hasFocus());
        for (int i = 0; i < 40 && !list->hasFocus() && QApplication::focusWidget(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(list->hasFocus()) << "Tab does not reach the page list";
        ASSERT_EQ(list->currentRow(), 0);
        const QImage focused = list->grab().toImage();
        QTest::keyClick(list, Qt::Key_Tab);
        ASSERT_FALSE(list->hasFocus());
        const QImage left = list->grab().toImage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        ASSERT_TRUE(list->hasFocus());
        // Something the list draws with the focus stands out from what it
        // draws there without: by 100 of 255 grey levels at least (a dotted
        // white frame on the selected row's blue differs by about 140; the
        // style's own outline, a darker blue, by under 60).
        int contrast = 0;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x)
                contrast = std::max(contrast, std::abs(qGray(focused.pixel(x, y)) - qGray(left.pixel(x, y))));
        EXPECT_GE(contrast, 100) << "the focused list hardly differs from the list without the focus";
        EXPECT_EQ(list->grab().toImage(), focused);
        looked = true;
        d->reject();
    });
    command->trigger();
    EXPECT_TRUE(looked);
}

TEST_F(DeskByKeyboard, TheSettingsPageListsShowWhenTheyHaveTheFocus)
{
    frmHalvern* w = show();
    ASSERT_TRUE(w);
    {
        SCOPED_TRACE("Company Setup");
        lookAtThePageListsFocus<frmCompanySetup>(w->mnuCompanySetup, true);
    }
    {
        SCOPED_TRACE("Local Settings");
        lookAtThePageListsFocus<frmCompanyLocalSettings>(w->mnuLocalSettings, false);
    }
}

// Company Setup's lists (the cardholder groups here) show the focus Tab
// gives them: empty, the list's frame is drawn dotted (by the programs'
// style, installed as the program's start installs it); with a group, its
// current row. Either stands out from the same list without the focus.
TEST_F(DeskByKeyboard, ACompanyListShowsTheFocusTabGivesItEmptyOrNot)
{
    const QString styleName = QApplication::style()->name();
    modDeferredIcons::installStyle();
    const std::shared_ptr<void> plainStyle(nullptr, [&styleName](void*) {
        QApplication::setStyle(QStyleFactory::create(styleName));
    });
    frmHalvern* w = show();
    ASSERT_TRUE(w);
    bool looked = false;
    onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
        QApplication::setActiveWindow(d);
        ASSERT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }, kWaitForDefaultMs));
        jItemDescList* groups = d->jarcslGroups->jItemDescList1;
        QTreeWidget* list = groups->lsvItemDescs;
        ASSERT_TRUE(d->lsvCategories->hasFocus());
        const auto lookAtTheFocus = [&](const char* what) {
            SCOPED_TRACE(what);
            QTest::keyClick(d->lsvCategories, Qt::Key_Tab);
            ASSERT_TRUE(list->hasFocus()) << "Tab passes the list by";
            const QImage focused = list->grab().toImage();
            QTest::keyClick(list, Qt::Key_Tab);
            ASSERT_FALSE(list->hasFocus());
            const QImage left = list->grab().toImage();
            int contrast = 0;
            for (int y = 0; y < focused.height(); ++y)
                for (int x = 0; x < focused.width(); ++x)
                    contrast = std::max(contrast, std::abs(qGray(focused.pixel(x, y)) - qGray(left.pixel(x, y))));
            EXPECT_GE(contrast, 100) << "the focused list hardly differs from the list without the focus";
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QTest::keyClick(list, Qt::Key_Backtab);
            ASSERT_TRUE(d->lsvCategories->hasFocus());
        };
        ASSERT_EQ(list->topLevelItemCount(), 0);
        lookAtTheFocus("empty");
        clsItemDesc visitors;
        visitors.setName(QStringLiteral("Visitors"));
        clsItemDescList one;
        one.addItemDesc(&visitors);
        groups->setItemDescList(&one);
        lookAtTheFocus("one group");
        looked = true;
        d->reject();
    });
    w->mnuCompanySetup->trigger();
    EXPECT_TRUE(looked);
}

// A new cardholder group opens on its name, where the user begins to type,
// and Enter there presses OK, not the design's "..." button beside it;
// after a visit to the design's button OK takes Enter back.
TEST_F(DeskByKeyboard, ANewCardholderGroupOpensOnItsNameAndEnterThereIsOK)
{
    frmHalvern* w = show();
    ASSERT_TRUE(w);
    bool seen = false;
    onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
        onDialog<frmCardholderGroup>([&](frmCardholderGroup* g) {
            seen = true;
            QApplication::setActiveWindow(g);
            ASSERT_TRUE(QTest::qWaitFor([g] { return QApplication::activeWindow() == g; }, kWaitForDefaultMs));
            EXPECT_EQ(QApplication::focusWidget(), g->txtCardSourceName);
            EXPECT_TRUE(g->cmdOK->isDefault());
            EXPECT_FALSE(g->cmdCardDesign->isDefault());
            QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Visitors"));
            EXPECT_EQ(g->txtCardSourceName->text(), QStringLiteral("Visitors"));
            g->cmdCardDesign->setFocus(Qt::TabFocusReason);
            g->txtCardSourceName->setFocus(Qt::BacktabFocusReason);
            EXPECT_TRUE(g->cmdOK->isDefault());
            EXPECT_FALSE(g->cmdCardDesign->isDefault());
            // Only whether Enter reaches OK is asked here, not what OK does.
            QObject::disconnect(g->cmdOK, &QPushButton::clicked, g, nullptr);
            QSignalSpy ok(g->cmdOK, &QPushButton::clicked);
            QTest::keyClick(g->txtCardSourceName, Qt::Key_Return);
            EXPECT_EQ(ok.count(), 1);
            g->reject();
        });
        QTest::mouseClick(d->jarcslGroups->jItemDescList1->cmdAdd, Qt::LeftButton);
        d->reject();
    });
    w->mnuCompanySetup->trigger();
    EXPECT_TRUE(seen);
}

// A list of rows is one stop of the Tab key, as every other control: Tab
// goes on from it to the next control and Shift+Tab back to the one before,
// never from cell to cell round the list, which held the keyboard there
// for good once the list had a row.
TEST_F(DeskByKeyboard, TabAndShiftTabLeaveEveryListOfRows)
{
    frmHalvern* w = showLobbyDeskWithAda();
    ASSERT_TRUE(w);
    ASSERT_NO_FATAL_FAILURE(addLaptop());
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    // Ada in, for a row on the Logs tab.
    scan(w, QStringLiteral("1"));
    QTest::keyClick(w->cmdCheckIn, Qt::Key_Return);
    const auto held = [](QAbstractItemView* list) -> std::string {
        if (!list->model() || list->model()->rowCount() == 0)
            return "no rows to show it";
        list->setFocus(Qt::TabFocusReason);
        if (!list->hasFocus())
            return "never has the focus";
        for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            QTest::keyClick(list, key);
            if (list->hasFocus())
                return key == Qt::Key_Tab ? "Tab stays in it" : "Shift+Tab stays in it";
            QTest::keyClick(QApplication::focusWidget(), key == Qt::Key_Tab ? Qt::Key_Backtab : Qt::Key_Tab);
            if (!list->hasFocus())
                return "the key back does not return to it";
        }
        return {};
    };
    QStringList failures;
    const auto check = [&](const char* where, QAbstractItemView* list) {
        const std::string why = held(list);
        if (!why.empty())
            failures << QStringLiteral("%1: %2").arg(QString::fromLatin1(where), QString::fromStdString(why));
    };
    w->selectTab(frmHalvern::PersonLogs);
    onDialog<frmAdminLogDefinition>([](frmAdminLogDefinition* d) { d->cmdSave->click(); });
    w->jLogViewPerson->jAdminLogDefinitionList1->cmdNew->click();
    w->jLogViewPerson->cmdDisplayLog->click();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    check("Logs", w->jLogViewPerson->jrsLog);
    w->selectTab(frmHalvern::EquipmentRecords);
    check("Equipment", w->jEquipmentManager1->msgEquipment);
    bool listed = false;
    onDialog<frmAdminAccUserList>([&](frmAdminAccUserList* d) {
        listed = true;
        QApplication::setActiveWindow(d);
        if (QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }, kWaitForDefaultMs))
            check("User Accounts", d->msgUsers);
        d->reject();
    });
    w->mnuUserAccounts->trigger();
    EXPECT_TRUE(listed);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QStringLiteral("; ")).toStdString();
}

// E-mail settings refused in Company Setup put the focus in the box the
// message asks for: the receptionist types the server, the sender or the
// test recipient at once instead of hunting for the box.
TEST_F(DeskByKeyboard, RefusedMailSettingsPutTheFocusInTheBoxToFill)
{
    frmHalvern* w = showLobbyDeskWithAda();
    ASSERT_TRUE(w);
    QStringList wrong;
    bool looked = false;
    onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
        looked = true;
        jSmtpMail* mail = mailPageTicked(d);
        ASSERT_TRUE(mail);
        struct Step {
            const char* what;
            QPushButton* press;
            QLineEdit* box;
        };
        for (const Step& step : {Step{"no server", d->cmdClose, mail->txtHostName},
                                 Step{"no sender", d->cmdClose, mail->txtSenderAddress},
                                 Step{"no test recipient", mail->cmdSendTestEmail, mail->txtSendTestAddress}}) {
            step.press->click();
            QApplication::processEvents();
            if (QApplication::focusWidget() != step.box)
                wrong << QStringLiteral("%1: the focus is on %2")
                             .arg(QString::fromLatin1(step.what),
                                  QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                              : QStringLiteral("nothing"));
            step.box->setText(QStringLiteral("desk@example.org"));
            mail->chkEnableEmailNotifications->setFocus();
        }
        d->reject();
    });
    w->mnuCompanySetup->trigger();
    EXPECT_TRUE(looked);
    EXPECT_EQ(shown().size(), 3u);
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(QStringLiteral("; ")).toStdString();
}

// Enter in the test address of Company Setup's e-mail page sends the test
// message, as the Send button beside it: the test reaches the mail server
// and Company Setup stays open on the page. Enter went to the dialog's
// default button (Close), which shut Company Setup and sent nothing.
TEST_F(DeskByKeyboard, EnterInTheTestAddressSendsTheTestAndCompanySetupStays)
{
    TempSmtpServer server;
    QString why;
    ASSERT_TRUE(server.start(false, &why)) << why.toStdString();
    frmHalvern* w = showLobbyDeskWithAda();
    ASSERT_TRUE(w);
    bool looked = false;
    onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
        looked = true;
        jSmtpMail* mail = mailPageTicked(d);
        ASSERT_TRUE(mail);
        mail->txtHostName->setFocus();
        QTest::keyClicks(mail->txtHostName, server.hostName());
        mail->txtSenderAddress->setFocus();
        QTest::keyClicks(mail->txtSenderAddress, QStringLiteral("desk@example.org"));
        mail->txtSendTestAddress->setFocus();
        QTest::keyClicks(mail->txtSendTestAddress, QStringLiteral("boss@example.org"));
        for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(enter == Qt::Key_Return ? "Return" : "Enter");
            const qsizetype before = server.received().size();
            QTest::keyClick(mail->txtSendTestAddress, enter);
            EXPECT_TRUE(d->isVisible()) << "Enter closed Company Setup";
            EXPECT_EQ(d->stkCategories->currentWidget(), mail);
            WAIT_FOR_EQ_WITH_TIMEOUT(server.received().size(), before + 1, kWaitForDefaultMs);
            WAIT_FOR_EQ_WITH_TIMEOUT(mail->lblTestStatus->text(), QStringLiteral("Message sent successfully"),
                                     kWaitForDefaultMs);
            EXPECT_EQ(server.received().last()[QStringLiteral("to")].toObject()[QStringLiteral("address")].toString(),
                      QStringLiteral("boss@example.org"));
        }
        d->reject();
    });
    w->mnuCompanySetup->trigger();
    EXPECT_TRUE(looked);
    EXPECT_TRUE(shown().empty());
}

// The sample company's desk, whose band holds the tab strip, the cardholder
// group selector and the close button, started in a language chosen as the
// user chooses it (Tools > Language, then a restart), at the sample's front
// desk.
class DeskBandByKeyboard : public HalvernProgram {
protected:
    bool startsWithTheShippedSample() const override { return true; }

    frmHalvern* showInLanguage(int32_t code)
    {
        headlessProgram::chooseLanguage(modMainHalvern::registerProgram, code);
        modFirstUseDialogs::setWanted(false);
        const auto wanted = qScopeGuard([] { modFirstUseDialogs::setWanted(true); });
        frmHalvern* w = start();
        if (!w)
            return nullptr;
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w, kWaitForDefaultMs));
        if (w->stkMain->currentWidget() == w->jMessage1) {
            onDialog<frmCompanyLocalSettings>([](frmCompanyLocalSettings* d) {
                d->cboCurrentLocation->setCurrentText(QStringLiteral("Main Reception"));
                QTest::mouseClick(d->cmdSave, Qt::LeftButton);
            });
            QTest::mouseClick(w->jMessage1->cmdButton, Qt::LeftButton);
        }
        EXPECT_EQ(w->stkMain->currentWidget(), w->fraWork);
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
        return w;
    }

    void stop()
    {
        modMainCommon::shutdown(QString());
        modProductBuildCommon::resetBuild();
    }

    // Whether a stands before b as the window reads: on a row above it, or
    // on the same row to its left.
    static bool readsBefore(const QWidget* a, const QWidget* b)
    {
        const QRect ra(a->mapToGlobal(QPoint()), a->size());
        const QRect rb(b->mapToGlobal(QPoint()), b->size());
        if (ra.bottom() < rb.top())
            return true;
        if (rb.bottom() < ra.top())
            return false;
        return ra.left() < rb.left();
    }
};

// Tab goes from the tab strip through the group selector and the close
// button in the order they read, whether the selector stands in the band or,
// the band too narrow for it (French or Spanish on a 1024-pixel screen), on a
// row of its own beneath, and then into the page; Shift+Tab goes back the
// same way. In every language, at the desk's narrowest and at a wide window.
TEST_F(DeskBandByKeyboard, TabGoesThroughTheBandInReadingOrderWhereverTheGroupSelectorStands)
{
    QStringList faults;
    for (int32_t code = 0; code <= 4; ++code) {
        frmHalvern* w = showInLanguage(code);
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->cboCardSource->isVisible() && w->cmdCloseCompany->isVisible());
        const auto name = [](const QWidget* o) { return o ? o->objectName() : QStringLiteral("nothing"); };
        bool wrappedOnce = false;
        for (const int width : {w->minimumSizeHint().width(), 1600}) {
            w->resize(width, w->height());
            QApplication::processEvents();
            const bool wrapped = w->cboCardSource->mapToGlobal(QPoint()).y() >=
                                 w->jHVTabs1->mapToGlobal(QPoint(0, w->jHVTabs1->height())).y();
            wrappedOnce = wrappedOnce || wrapped;
            const QString where = QStringLiteral("language %1, %2 pixels wide%3: ")
                                      .arg(code)
                                      .arg(w->width())
                                      .arg(wrapped ? QStringLiteral(", the group beneath") : QString());
            w->jHVTabs1->setFocus(Qt::TabFocusReason);
            QList<QWidget*> forward{w->jHVTabs1};
            for (int step = 0; step < 3; ++step) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                forward << QApplication::focusWidget();
            }
            QStringList names;
            for (const QWidget* o : forward)
                names << name(o);
            const QSet<QWidget*> band{forward[1], forward[2]};
            if (band != QSet<QWidget*>{static_cast<QWidget*>(w->cboCardSource), w->cmdCloseCompany} || !forward[3] ||
                !w->stkViews->isAncestorOf(forward[3]))
                faults << where + QStringLiteral("Tab goes ") + names.join(QStringLiteral(", "));
            else
                for (int i = 0; i + 1 < forward.size(); ++i)
                    if (!readsBefore(forward[i], forward[i + 1]))
                        faults << where + QStringLiteral("Tab goes back from %1 to %2")
                                              .arg(name(forward[i]), name(forward[i + 1]));
            QList<QWidget*> backward{forward.last()};
            for (int step = 0; step < 3; ++step) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
                backward.prepend(QApplication::focusWidget());
            }
            if (backward != forward) {
                QStringList back;
                for (const QWidget* o : backward)
                    back << name(o);
                faults << where + QStringLiteral("Shift+Tab goes ") + back.join(QStringLiteral(", ")) +
                              QStringLiteral(" backwards");
            }
        }
        // French and Spanish do not have the room at the desk's narrowest.
        if ((code == 1 || code == 2) && !wrappedOnce)
            faults << QStringLiteral("language %1: the group selector never stood beneath").arg(code);
        stop();
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace
