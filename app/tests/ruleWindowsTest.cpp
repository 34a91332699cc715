// The access rule and alert windows of the visitor program, used as a
// receptionist uses them from the Person menu on a real company file: rules
// and alerts written and read back, the refusals of the rule and alert
// dialogs, locations the user cannot see kept on an edit, and the scope
// rewrite done in one transaction. Then alerts at check-in: the cardholder
// filter, and alert e-mail sent to a real SMTP server with its failure
// reaching the operator.
#include "testsupport/waitFor.h"
#include "app/tests/halvernTestSupport.h"
#include "app/tests/programRun.h"
#include "windows/desk/frmCardholderGroup.h"
#include "windows/admin/jAdminResCardSourceList.h"
#include "windows/desk/frmCompanySetup.h"
#include "windows/desk/jHVMessenger.h"
#include "windows/desk/modDeskOptions.h"
#include "windows/rules/frmAdminResAccessRule.h"
#include "windows/rules/frmAdminResAccessRuleList.h"
#include "windows/rules/frmAdminResAlert.h"
#include "windows/rules/frmAdminResAlertList.h"
#include "windows/rules/jAdminResAccessRuleList.h"
#include "windows/rules/jAdminResAlertList.h"
#include "windows/rules/modRuleWindows.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/startup/modFirstUseDialogs.h"
#include "texts/clsRecordingMessageBox.h"
#include "visitor/mail/clsMailQueue.h"
#include "visitor/mail/clsSmtpMail.h"
#include "visitor/mail/modMailSecrets.h"
#include "visitor/mail/tests/tempSmtpServer.h"
#include "app/tests/keyboardDriving.h"
#include "testsupport/damagedContainer.h"
#include "visitor/groups/clsAdminResCardSource.h"
#include "visitor/groups/modCardholderGroupStore.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "windows/accounts/jDaysSelector.h"
#include "widgets/controls/jSpinText.h"
#include "widgets/lists/jItemDescList.h"
#include "visitor/store/modVisitorStores.h"

#include <QApplication>
#include <QDateEdit>
#include <QGroupBox>
#include <QJsonArray>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimeEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A scope of one cardholder of a group at a location (0: every location).
clsAdminResScope scopeAt(int32_t location, int32_t group, const QString& holder)
{
    clsAdminResScope scope;
    scope.setLocationID(location);
    scope.setCardSourceID(group);
    scope.setCardHolderID(holder);
    return scope;
}

class RuleWindows : public HalvernProgram {
protected:
    // The company with the lobby (where this desk is and every user group
    // may work) and the vault (no group's), and the group "Visitors" of
    // cards 7 and 8, made through the company's own store.
    frmHalvern* openDesk()
    {
        frmHalvern* w = start();
        if (!w)
            return nullptr;
        company = modFilePathsCommon::getAdminDBPath();
        const QString cards = appData() + QStringLiteral("/cards.db");
        runSql(cards, {QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)"),
                       QStringLiteral("INSERT INTO Visitors VALUES ('7', 'Ada'), ('8', 'Zed')")});
        const auto res = store();
        EXPECT_TRUE(res);
        if (!res)
            return nullptr;
        EXPECT_TRUE(res->addLocation(QStringLiteral("Lobby"), QString(), lobby, {-1}));
        EXPECT_TRUE(res->addLocation(QStringLiteral("Vault"), QString(), vault, {}));
        EXPECT_TRUE(res->addCardSource(QStringLiteral("Visitors"),
                                       clsCardholderGroupBinding::writeKeyFields(QStringLiteral("CardID"), QString(), QString()).toUtf8(),
                                       badgeDocument(cards, QStringLiteral("Visitors")), {-1}, group))
            << res->lastError().toStdString();
        EXPECT_TRUE(modApp::getRegistryDB()->getDBIApp()->writeLocationID(lobby));
        w->reloadUI();
        EXPECT_EQ(w->stkMain->currentWidget(), w->fraWork) << w->jMessage1->getMessage().toStdString();
        return w;
    }

    static std::shared_ptr<clsAdminDBIRes> store() { return modRuleWindows::resources(); }

    // The personal rule "Night" of card 7 for the selected locations lobby
    // and vault, stored; its ID is 0 when the store refused it.
    clsAdminResAccessRule addNightRule() const
    {
        clsAdminResAccessRule night;
        night.name = QStringLiteral("Night");
        night.locationOption = 2;
        EXPECT_TRUE(store()->addAccessRule(night, {scopeAt(lobby, group, QStringLiteral("7")),
                                                   scopeAt(vault, group, QStringLiteral("7"))}));
        return night;
    }

    std::string query(const QString& sql) const { return sqlite3(company, sql); }

    // The company's e-mail settings, as Company Setup keeps them.
    static clsSmtpMail* mailSettings()
    {
        return modVisitorStores::smtpMail().get();
    }

    // Replaces the alerts of the group with this one (group-wide, every
    // location, on check-in).
    void onlyAlert(clsAdminResAlert alert) const
    {
        const auto res = store();
        ASSERT_TRUE(res);
        for (const auto& old : res->getGroupSpecificAlerts(group).value_or(QList<AdminResAlertPtr>()))
            ASSERT_TRUE(res->deleteAlert(old->id));
        clsAdminResScope scope;
        scope.setCardSourceID(group);
        ASSERT_TRUE(res->addAlert(alert, {scope})) << res->lastError().toStdString();
    }

    QString company;
    int32_t lobby = 0;
    int32_t vault = 0;
    int32_t group = 0;
};

QString lastShown()
{
    const auto& shown = modMessageBox::recorder().shown();
    return shown.empty() ? QString() : shown.back().text;
}

// Add from the Person menu: a new personal rule is valid for a year, the
// dialog refuses what cannot be stored and stays open, and what it stores
// is read back with its one scope for the cardholder.
TEST_F(RuleWindows, APersonalRuleIsAddedValidForAYearAfterTheDialogsRefusals)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    scan(w, QStringLiteral("7"));
    ASSERT_TRUE(w->mnuPersonAccess->isEnabled());
    QStringList refusals;
    QString summaryEnd, summaryAccess;
    onDialog<frmAdminResAccessRuleList>([&](frmAdminResAccessRuleList* list) {
        EXPECT_EQ(list->windowTitle(), QStringLiteral("Access Rule List"));
        jAdminResAccessRuleList* rules = list->jAdminResAccessRuleList1;
        EXPECT_EQ(rules->jItemDescList1->lsvItemDescs->topLevelItemCount(), 0);
        onDialog<frmAdminResAccessRule>([&](frmAdminResAccessRule* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Add Specific Cardholder Access Rule"));
            EXPECT_TRUE(d->cmdFilter->isHidden());
            EXPECT_EQ(d->cboStartingOption->count(), 3);
            // Valid for a year, not for today only.
            EXPECT_EQ(d->cboDurationOption->currentIndex(), 0);
            EXPECT_EQ(d->jSpinDurationAmount->getCurrentValue(), 1);
            EXPECT_EQ(d->cboDurationUnit->currentIndex(), 3);
            ASSERT_EQ(d->jLogLocations1->lstLocations->count(), 1);
            EXPECT_EQ(d->jLogLocations1->lstLocations->item(0)->text(), QStringLiteral("Lobby"));

            struct Case {
                const char* what;
                std::function<void()> make;
                std::function<void()> mend;
            } cases[] = {
                {"selected locations, none chosen",
                 [d] {
                     d->jLogLocations1->cboLocationOption->setCurrentIndex(1);
                     d->jLogLocations1->lstLocations->item(0)->setCheckState(Qt::Unchecked);
                 },
                 [d] { d->jLogLocations1->lstLocations->item(0)->setCheckState(Qt::Checked); }},
                {"a name of blanks",
                 [d] { d->txtAccessRuleName->setText(QStringLiteral("   ")); },
                 [d] { d->txtAccessRuleName->setText(QStringLiteral("Office hours")); }},
            };
            for (const Case& c : cases) {
                SCOPED_TRACE(c.what);
                modMessageBox::recorder().clear();
                c.make();
                QTest::mouseClick(d->cmdOK, Qt::LeftButton);
                EXPECT_TRUE(d->isVisible());
                refusals << lastShown();
                c.mend();
            }
            EXPECT_TRUE(d->txtAccessRuleName->text() == QStringLiteral("Office hours"));
            // A window that ends before it starts runs over midnight: taken
            // as it is, as the access decision reads it.
            d->DTPicker_StartTime->setTime(QTime(22, 0));
            d->DTPicker_EndTime->setTime(QTime(6, 0));
            d->optDenyAccess->setChecked(true);
            d->jDaysSelector1->writeValuesToUI(1, {});
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            EXPECT_FALSE(d->isVisible());
        });
        QTest::mouseClick(rules->jItemDescList1->cmdAdd, Qt::LeftButton);
        summaryAccess = rules->lblIsAllowed->text();
        summaryEnd = rules->lblEndDate->text();
        EXPECT_TRUE(rules->areRulesChanged());
        QTest::mouseClick(list->cmdClose, Qt::LeftButton);
    });
    w->mnuPersonAccess->trigger();
    EXPECT_EQ(refusals, (QStringList{QStringLiteral("Please select at least one location."),
                                     QStringLiteral("Please enter a unique name for the rule.")}));
    EXPECT_EQ(summaryAccess, QStringLiteral("is denied"));

    EXPECT_EQ(query(QStringLiteral("SELECT s.LocationID, s.CardSourceID, s.CardHolderID FROM resAccessRuleScope s "
                                   "JOIN resAccessRule r ON r.ID = s.AccessRuleID WHERE r.Name = 'Office hours'")),
              std::to_string(lobby) + "|" + std::to_string(group) + "|7");
    const auto rules = store()->getAllCardHolderAccessRules(group, QStringLiteral("7"));
    ASSERT_TRUE(rules && rules->size() == 1);
    const clsAdminResAccessRule& rule = *rules->first();
    EXPECT_FALSE(rule.allowAccess);
    EXPECT_EQ(rule.locationOption, 2);
    EXPECT_EQ(rule.startDate, QDate::currentDate());
    EXPECT_EQ(rule.endDate, QDate::currentDate().addYears(1));
    EXPECT_FALSE(rule.neverExpires);
    EXPECT_EQ(rule.daysOption, 1);
    EXPECT_EQ(rule.startTime, QStringLiteral("10:00:00 PM"));
    EXPECT_EQ(rule.endTime, QStringLiteral("06:00:00 AM"));
    EXPECT_EQ(summaryEnd, QLocale().toString(rule.endDate, QLocale::ShortFormat));
    // Nobody else's rules list it.
    EXPECT_TRUE(store()->getGroupSpecificAccessRules(group)->isEmpty());
}

// A rule also at a location this user cannot see keeps that scope on an
// edit; a scope rewrite that fails leaves the rule as it was, row and
// scopes; Delete asks first.
TEST_F(RuleWindows, AnEditKeepsHiddenLocationsAndAFailedScopeRewriteChangesNothing)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    const clsAdminResAccessRule night = addNightRule();
    ASSERT_GT(night.id, 0);
    const QString scopes = QStringLiteral("SELECT group_concat(LocationID) FROM (SELECT LocationID FROM resAccessRuleScope "
                                          "WHERE AccessRuleID = %1 ORDER BY LocationID)")
                               .arg(night.id);
    scan(w, QStringLiteral("7"));

    const auto editSelected = [&](std::function<void(frmAdminResAccessRule*)> inDialog) {
        onDialog<frmAdminResAccessRuleList>([&](frmAdminResAccessRuleList* list) {
            onDialog<frmAdminResAccessRule>(inDialog);
            QTest::mouseClick(list->jAdminResAccessRuleList1->jItemDescList1->cmdEdit, Qt::LeftButton);
            QTest::mouseClick(list->cmdClose, Qt::LeftButton);
        });
        w->mnuPersonAccess->trigger();
    };
    editSelected([](frmAdminResAccessRule* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Edit Specific Cardholder Access Rule"));
        ASSERT_EQ(d->jLogLocations1->lstLocations->count(), 1);
        EXPECT_EQ(d->jLogLocations1->lstLocations->item(0)->checkState(), Qt::Checked);
        d->txtAccessRuleName->setText(QStringLiteral("Night shift"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
    });
    EXPECT_EQ(query(scopes), std::to_string(lobby) + "," + std::to_string(vault));
    EXPECT_EQ(query(QStringLiteral("SELECT Name FROM resAccessRule")), "Night shift");

    runSql(company, {QStringLiteral("CREATE TRIGGER refuseScopes BEFORE INSERT ON resAccessRuleScope "
                                    "BEGIN SELECT RAISE(ABORT, 'scopes refused'); END")});
    modMessageBox::recorder().clear();
    bool stayedOpen = false;
    editSelected([&stayedOpen](frmAdminResAccessRule* d) {
        d->txtAccessRuleName->setText(QStringLiteral("Late"));
        QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        stayedOpen = d->isVisible();
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(lastShown().contains(QStringLiteral("scopes refused"))) << lastShown().toStdString();
    EXPECT_EQ(query(QStringLiteral("SELECT Name FROM resAccessRule")), "Night shift");
    EXPECT_EQ(query(scopes), std::to_string(lobby) + "," + std::to_string(vault));

    struct Case {
        int32_t reply;
        std::string left;
    } cases[] = {{mb::No, "1"}, {mb::Yes, "0"}};
    for (const Case& c : cases) {
        modMessageBox::recorder().clear();
        modMessageBox::recorder().queueReply(c.reply);
        bool changed = false;
        onDialog<frmAdminResAccessRuleList>([&](frmAdminResAccessRuleList* list) {
            QTest::mouseClick(list->jAdminResAccessRuleList1->jItemDescList1->cmdDelete, Qt::LeftButton);
            changed = list->areRulesChanged();
            QTest::mouseClick(list->cmdClose, Qt::LeftButton);
        });
        w->mnuPersonAccess->trigger();
        EXPECT_EQ(lastShown(), QStringLiteral("Are you sure you would like to permanently delete the access rule \"Night shift\"?"));
        EXPECT_EQ(changed, c.reply == mb::Yes);
        EXPECT_EQ(query(QStringLiteral("SELECT COUNT(*) FROM resAccessRule")), c.left);
    }
}

// The summary beside each list: rules that start at the first check-in have
// no dates yet; an e-mail alert shows its recipient and no clearance.
TEST_F(RuleWindows, TheListsSummarizeTheSelectedRuleOrAlert)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    const QDate first(2031, 3, 4);
    struct Case {
        const char* name;
        int32_t startOption;
        bool neverExpires;
        QList<int32_t> days;
        const char* startDate;
        const char* endDate;
    } cases[] = {
        {"At first visit, open end", clsAdminResAccessRule::StartOnFirstCheckIn, true, {1, 7}, "N/A", "Never Expires"},
        {"At first visit, a week", clsAdminResAccessRule::StartOnFirstCheckIn, false, {2}, "N/A", "N/A"},
        {"From a date", clsAdminResAccessRule::StartSpecificDate, false, {2, 3}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        clsAdminResAccessRule rule(first);
        rule.name = QString::fromUtf8(c.name);
        rule.startOption = c.startOption;
        rule.neverExpires = c.neverExpires;
        rule.daysOption = clsAdminResAccessRule::SelectedDays;
        rule.days = c.days;
        ASSERT_TRUE(store()->addAccessRule(rule, {scopeAt(0, group, QStringLiteral("7"))}));
    }
    clsAdminResAlert mailed;
    mailed.name = QStringLiteral("Tell reception");
    mailed.notifyByEmail = true;
    mailed.emailAddress = QStringLiteral("reception@example.org");
    mailed.showOnAction = 5;
    ASSERT_TRUE(store()->addAlert(mailed, {scopeAt(0, group, QStringLiteral("7"))}));
    scan(w, QStringLiteral("7"));

    onDialog<frmAdminResAccessRuleList>([&](frmAdminResAccessRuleList* list) {
        jAdminResAccessRuleList* rules = list->jAdminResAccessRuleList1;
        QTreeWidget* names = rules->jItemDescList1->lsvItemDescs;
        names->setFocus();
        QTest::keyClick(names, Qt::Key_Home);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(rules->fraAccessRuleInfo->title(), QString::fromUtf8(c.name));
            const QString shortFirst = QLocale().toString(first, QLocale::ShortFormat);
            EXPECT_EQ(rules->lblStartDate->text(), c.startDate ? QString::fromUtf8(c.startDate) : shortFirst);
            if (c.endDate)
                EXPECT_EQ(rules->lblEndDate->text(), QString::fromUtf8(c.endDate));
            else
                EXPECT_EQ(rules->lblEndDate->text(), QLocale().toString(first.addDays(364), QLocale::ShortFormat));
            QStringList days;
            for (int32_t day : c.days)
                days << QLocale().dayName(day == 1 ? 7 : day - 1, QLocale::ShortFormat);
            EXPECT_EQ(rules->lblDays->text(), days.join(QLatin1Char(' ')));
            QTest::keyClick(names, Qt::Key_Down);
        }
        // And by the mouse.
        QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, names->visualItemRect(names->topLevelItem(0)).center());
        EXPECT_EQ(rules->fraAccessRuleInfo->title(), QString::fromUtf8(cases[0].name));
        QTest::mouseClick(list->cmdClose, Qt::LeftButton);
    });
    w->mnuPersonAccess->trigger();

    onDialog<frmAdminResAlertList>([](frmAdminResAlertList* list) {
        jAdminResAlertList* alerts = list->jAdminResAlertList1;
        EXPECT_EQ(alerts->lblType->text(), QStringLiteral("Send E-mail"));
        EXPECT_EQ(alerts->lblShowBeforeAction->text(), QStringLiteral("Check Out"));
        EXPECT_EQ(alerts->lblEmailAddress->text(), QStringLiteral("reception@example.org"));
        EXPECT_FALSE(alerts->fraEmailAddress->isHidden());
        EXPECT_TRUE(alerts->fraClearance->isHidden());
        QTest::mouseClick(list->cmdClose, Qt::LeftButton);
    });
    w->mnuPersonAlerts->trigger();
}

// A rule whose stored contents are damaged in the company file is told by
// its number, in one box: the packed data it holds says nothing of its own,
// and no box names the routine that met it.
TEST_F(RuleWindows, ARuleDamagedInTheCompanyFileIsToldByItsNumberAlone)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    clsAdminResAccessRule rule(QDate(2031, 3, 4));
    rule.name = QStringLiteral("Weekdays");
    ASSERT_TRUE(store()->addAccessRule(rule, {scopeAt(0, group, QStringLiteral("7"))}));
    const auto stored = store()->getAllCardHolderAccessRules(group, QStringLiteral("7"));
    ASSERT_TRUE(stored && stored->size() == 1);
    const int32_t id = stored->first()->id;
    const QByteArray packed = testsupport::damagedContainer();
    runSql(company, {QStringLiteral("UPDATE resAccessRule SET Contents = ? WHERE ID = %1").arg(id)}, {{packed}});
    modMessageBox::recorder().clear();
    scan(w, QStringLiteral("7"));
    onDialog<frmAdminResAccessRuleList>([&](frmAdminResAccessRuleList* list) {
        QTest::mouseClick(list->cmdClose, Qt::LeftButton);
    });
    w->mnuPersonAccess->trigger();
    QStringList texts;
    for (const auto& box : modMessageBox::recorder().shown())
        texts << box.text;
    ASSERT_FALSE(texts.isEmpty());
    EXPECT_TRUE(texts.contains(QStringLiteral("The access rule %1 is damaged.").arg(id))) << texts.join(u'|').toStdString();
    EXPECT_EQ(texts.size(), texts.count(QStringLiteral("The access rule %1 is damaged.").arg(id)))
        << texts.join(u'|').toStdString();
}

// A rule one of whose scopes holds a location that is no number: Edit tells
// the rule by its number, in one box, and no box names the routine that met
// the row.
TEST_F(RuleWindows, ARuleWithADamagedScopeIsToldByItsNumberWhenEdited)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    clsAdminResAccessRule night;
    night.name = QStringLiteral("Night");
    night.locationOption = 2;
    ASSERT_TRUE(store()->addAccessRule(night, {scopeAt(lobby, group, QStringLiteral("7"))}));
    runSql(company, {QStringLiteral("UPDATE resAccessRuleScope SET LocationID = 'lobby' WHERE AccessRuleID = %1")
                         .arg(night.id)});
    scan(w, QStringLiteral("7"));
    modMessageBox::recorder().clear();
    onDialog<frmAdminResAccessRuleList>([&](frmAdminResAccessRuleList* list) {
        onDialog<frmAdminResAccessRule>(
            [](frmAdminResAccessRule* d) { QTest::mouseClick(d->cmdCancel, Qt::LeftButton); });
        QTest::mouseClick(list->jAdminResAccessRuleList1->jItemDescList1->cmdEdit, Qt::LeftButton);
        QTest::mouseClick(list->cmdClose, Qt::LeftButton);
    });
    w->mnuPersonAccess->trigger();
    QStringList texts;
    for (const auto& box : modMessageBox::recorder().shown())
        texts << box.text;
    EXPECT_EQ(texts, QStringList{QStringLiteral("The access rule %1 is damaged.").arg(night.id)})
        << texts.join(u'|').toStdString();
}

// A rule or alert whose scope rows cannot be read opens with its locations
// shown as they could be read, none: OK would write that over the stored
// rows. The dialog keeps its locations untouchable, refuses OK (with a
// changed name too) saying why, and Cancel closes it; the company file,
// read apart, still holds the rule or alert and its rows as they were.
TEST_F(RuleWindows, ADialogThatCouldNotReadTheLocationsRefusesOKAndKeepsTheStoredOnes)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    const clsAdminResAccessRule night = addNightRule();
    ASSERT_GT(night.id, 0);
    clsAdminResAlert escort;
    escort.name = QStringLiteral("Escort");
    escort.locationOption = 2;
    ASSERT_TRUE(store()->addAlert(escort, {scopeAt(lobby, group, QStringLiteral("7")),
                                           scopeAt(vault, group, QStringLiteral("7"))}));
    runSql(company, {QStringLiteral("UPDATE resAccessRuleScope SET LocationID = 'lobby' WHERE LocationID = %1").arg(lobby),
                     QStringLiteral("UPDATE resAlertScope SET LocationID = 'lobby' WHERE LocationID = %1").arg(lobby)});
    const auto rows = [this](const char* table) {
        return query(QStringLiteral("SELECT group_concat(LocationID || ':' || CardSourceID || ':' || CardHolderID) FROM "
                                    "(SELECT * FROM %1 ORDER BY ID)")
                         .arg(QString::fromLatin1(table)));
    };
    const std::string ruleRows = rows("resAccessRuleScope");
    const std::string alertRows = rows("resAlertScope");
    ASSERT_EQ(ruleRows, "lobby:" + std::to_string(group) + ":7," + std::to_string(vault) + ":" + std::to_string(group) + ":7");
    ASSERT_EQ(alertRows, ruleRows);
    scan(w, QStringLiteral("7"));

    // Opens the first entry of the list from the menu, renames it, ticks the
    // lobby (the one location the desk's user sees, shown unticked) and
    // presses OK, then Cancel.
    const auto editAndPressOK = [&](auto* listKind, auto* dialogKind, QAction* menu, auto entriesOf, auto nameOf,
                                    const QString& refusal) {
        using List = std::remove_pointer_t<decltype(listKind)>;
        using Dialog = std::remove_pointer_t<decltype(dialogKind)>;
        bool locationsLocked = false;
        bool stayedOpen = false;
        QStringList texts;
        onDialog<List>([&](List* list) {
            onDialog<Dialog>([&](Dialog* d) {
                locationsLocked = !d->jLogLocations1->isEnabled();
                modMessageBox::recorder().clear();
                nameOf(d)->setText(QStringLiteral("Renamed"));
                QListWidget* locations = d->jLogLocations1->lstLocations;
                ASSERT_EQ(locations->count(), 1);
                locations->item(0)->setCheckState(Qt::Checked);
                QTest::mouseClick(d->cmdOK, Qt::LeftButton);
                stayedOpen = d->isVisible();
                for (const auto& box : modMessageBox::recorder().shown())
                    texts << box.text;
                QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
            });
            QTest::mouseClick(entriesOf(list)->jItemDescList1->cmdEdit, Qt::LeftButton);
            QTest::mouseClick(list->cmdClose, Qt::LeftButton);
        });
        menu->trigger();
        EXPECT_TRUE(locationsLocked);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(texts, QStringList{refusal}) << texts.join(u'|').toStdString();
    };
    editAndPressOK(
        static_cast<frmAdminResAccessRuleList*>(nullptr), static_cast<frmAdminResAccessRule*>(nullptr),
        w->mnuPersonAccess, [](frmAdminResAccessRuleList* l) { return l->jAdminResAccessRuleList1; },
        [](frmAdminResAccessRule* d) { return d->txtAccessRuleName; },
        QStringLiteral("The locations of the access rule %1 cannot be read, so it cannot be saved.").arg(night.id));
    editAndPressOK(static_cast<frmAdminResAlertList*>(nullptr), static_cast<frmAdminResAlert*>(nullptr),
                   w->mnuPersonAlerts, [](frmAdminResAlertList* l) { return l->jAdminResAlertList1; },
                   [](frmAdminResAlert* d) { return d->txtAlertName; },
                   QStringLiteral("The locations of the alert %1 cannot be read, so it cannot be saved.").arg(escort.id));

    EXPECT_EQ(rows("resAccessRuleScope"), ruleRows);
    EXPECT_EQ(rows("resAlertScope"), alertRows);
    EXPECT_EQ(query(QStringLiteral("SELECT Name FROM resAccessRule")), "Night");
    EXPECT_EQ(query(QStringLiteral("SELECT Name FROM resAlert")), "Escort");
}

// The list remembers a change only when the company file took it: a
// cancelled Add and a Delete the database refuses change nothing, in the
// list or in the file; a rule added and deleted again is still a change,
// and the summary is cleared with the last rule. The title bar's close box
// closes the list as Close does.
TEST_F(RuleWindows, TheAccessRuleListCountsOnlyWhatTheCompanyFileTook)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    clsAdminResAccessRule kept;
    kept.name = QStringLiteral("Kept");
    ASSERT_TRUE(store()->addAccessRule(kept, {scopeAt(0, group, QStringLiteral("7"))}));
    runSql(company, {QStringLiteral("CREATE TRIGGER refuseDelete BEFORE DELETE ON resAccessRuleScope "
                                    "WHEN OLD.AccessRuleID = %1 BEGIN SELECT RAISE(ABORT, 'kept by the file'); END")
                         .arg(kept.id)});
    scan(w, QStringLiteral("7"));
    auto& box = modMessageBox::recorder();
    bool closedByTitleBar = false;
    onDialog<frmAdminResAccessRuleList>([&](frmAdminResAccessRuleList* list) {
        jAdminResAccessRuleList* rules = list->jAdminResAccessRuleList1;
        jItemDescList* names = rules->jItemDescList1;
        onDialog<frmAdminResAccessRule>([](frmAdminResAccessRule* d) { QTest::keyClick(d, Qt::Key_Escape); });
        QTest::mouseClick(names->cmdAdd, Qt::LeftButton);
        EXPECT_EQ(names->lsvItemDescs->topLevelItemCount(), 1);
        EXPECT_EQ(rules->fraAccessRuleInfo->title(), QStringLiteral("Kept"));
        EXPECT_FALSE(rules->areRulesChanged());

        box.clear();
        box.queueReply(mb::Yes);
        QTest::mouseClick(names->cmdDelete, Qt::LeftButton);
        EXPECT_TRUE(lastShown().contains(QStringLiteral("kept by the file"))) << lastShown().toStdString();
        EXPECT_EQ(names->lsvItemDescs->topLevelItemCount(), 1);
        EXPECT_FALSE(rules->areRulesChanged());

        onDialog<frmAdminResAccessRule>([](frmAdminResAccessRule* d) {
            d->txtAccessRuleName->setText(QStringLiteral("Brief"));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(names->cmdAdd, Qt::LeftButton);
        EXPECT_EQ(rules->fraAccessRuleInfo->title(), QStringLiteral("Brief"));
        box.queueReply(mb::Yes);
        QTest::mouseClick(names->cmdDelete, Qt::LeftButton);
        EXPECT_TRUE(rules->areRulesChanged());
        ASSERT_EQ(names->lsvItemDescs->topLevelItemCount(), 1);
        EXPECT_EQ(names->lsvItemDescs->topLevelItem(0)->text(0), QStringLiteral("Kept"));

        runSql(company, {QStringLiteral("DROP TRIGGER refuseDelete")});
        box.queueReply(mb::Yes);
        QTest::mouseClick(names->cmdDelete, Qt::LeftButton);
        EXPECT_EQ(names->lsvItemDescs->topLevelItemCount(), 0);
        EXPECT_TRUE(rules->fraAccessRuleInfo->title().isEmpty());
        EXPECT_TRUE(rules->lblIsAllowed->text().isEmpty());
        EXPECT_TRUE(rules->getAccessRuleList().isEmpty());
        list->close();
        closedByTitleBar = !list->isVisible();
    });
    w->mnuPersonAccess->trigger();
    EXPECT_TRUE(closedByTitleBar);
    EXPECT_EQ(query(QStringLiteral("SELECT COUNT(*) FROM resAccessRule")), "0");
}

// A cardholder record whose ID field is empty has no personal rules,
// alerts or history: each button beside it says why and opens nothing, and
// nothing is stored for the group as a whole.
TEST_F(RuleWindows, TheButtonsBesideARecordWithoutAnIDSayWhyTheyOpenNothing)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    runSql(appData() + QStringLiteral("/cards.db"), {QStringLiteral("INSERT INTO Visitors VALUES ('  ', 'Nobody')")});
    w->reloadUI();
    w->jHVTabs1->setCurrentIndex(frmHalvern::PersonRecords);
    w->edtRecords->moveToLast();
    auto& box = modMessageBox::recorder();
    bool opened = false;
    const auto watch = [&opened] {
        return QList<QPointer<QTimer>>{
            onDialog<frmAdminResAccessRuleList>([&opened](frmAdminResAccessRuleList* d) { opened = true; d->reject(); }),
            onDialog<frmAdminResAlertList>([&opened](frmAdminResAlertList* d) { opened = true; d->reject(); })};
    };
    for (QPushButton* button : {w->cmdAccessRules, w->cmdPersonalAlerts, w->cmdPersonHistory}) {
        SCOPED_TRACE(button->objectName().toStdString());
        ASSERT_TRUE(button->isVisible() && button->isEnabled());
        box.clear();
        const auto timers = watch();
        QTest::mouseClick(button, Qt::LeftButton);
        for (const auto& t : timers)
            if (t)
                t->deleteLater();
        EXPECT_FALSE(opened);
        ASSERT_EQ(box.shown().size(), 1u);
        EXPECT_EQ(box.last().text, QStringLiteral("This record has no cardholder ID: its field \"CardID\" is empty. "
                                                  "Enter the ID and save the record first."));
    }
    EXPECT_EQ(query(QStringLiteral("SELECT COUNT(*) FROM resAccessRuleScope")), "0");

    // The record before it has its ID: its rules open.
    w->edtRecords->moveToPrevious();
    box.clear();
    const auto timers = watch();
    QTest::mouseClick(w->cmdAccessRules, Qt::LeftButton);
    for (const auto& t : timers)
        if (t)
            t->deleteLater();
    EXPECT_TRUE(opened);
    EXPECT_TRUE(box.shown().empty());
}

// A personal alert with a clearance code: the code box is masked, the code
// is stored only as a hash, and the list shows what was stored. An e-mail
// alert needs its recipient.
TEST_F(RuleWindows, APersonalAlertIsStoredWithItsClearanceCodeHashed)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    scan(w, QStringLiteral("7"));
    ASSERT_TRUE(w->mnuPersonAlerts->isEnabled());
    QString refusal, codeRefusal, summaryClearance;
    onDialog<frmAdminResAlertList>([&](frmAdminResAlertList* list) {
        EXPECT_EQ(list->windowTitle(), QStringLiteral("Alerts List For Card Holder"));
        onDialog<frmAdminResAlert>([&](frmAdminResAlert* d) {
            EXPECT_EQ(d->windowTitle(), QStringLiteral("Add Alert"));
            EXPECT_EQ(d->cboAction->count(), 7) << "no Add Record for one cardholder";
            EXPECT_EQ(d->cboAction->currentText(), QStringLiteral("Check In"));
            EXPECT_TRUE(d->cmdCardHolderFilter->isHidden());
            EXPECT_EQ(d->txtClearanceCode->echoMode(), QLineEdit::Password);
            d->optSendEmail->click();
            modMessageBox::recorder().clear();
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            refusal = lastShown();
            d->optDisplayOnscreen->click();
            d->txtAlertName->setText(QStringLiteral("Escort"));
            d->txtTitle->setText(QStringLiteral("Escort required"));
            d->txtMessage->setPlainText(QStringLiteral("Call security first."));
            d->txtMessage->setFocus();
            QTest::keyClick(d->txtMessage, Qt::Key_Escape);
            EXPECT_TRUE(d->isVisible()) << "Esc in the message keeps the dialog";
            d->chkClearanceRequired->setChecked(true);
            // Clearance asked for with no code: refused, the code box to fill.
            modMessageBox::recorder().clear();
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            codeRefusal = lastShown();
            EXPECT_TRUE(d->isVisible());
            // The box has the focus of the dialog; the dialog is the active
            // window again once its activation has come back.
            EXPECT_EQ(d->focusWidget(), d->txtClearanceCode);
            EXPECT_TRUE(QTest::qWaitFor([d] { return QApplication::focusWidget() == d->txtClearanceCode; }, kWaitForDefaultMs));
            QTest::keyClicks(d->txtClearanceCode, QStringLiteral("Gate 7"));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(list->jAdminResAlertList1->jItemDescList1->cmdAdd, Qt::LeftButton);
        summaryClearance = list->jAdminResAlertList1->lblClearanceRequired->text();
        QTest::mouseClick(list->cmdClose, Qt::LeftButton);
    });
    w->mnuPersonAlerts->trigger();
    EXPECT_EQ(refusal, QStringLiteral("Please enter the recipients e-mail address."));
    EXPECT_EQ(codeRefusal, QStringLiteral("Please enter the clearance code."));
    EXPECT_EQ(summaryClearance, QStringLiteral("Yes"));
    const auto alerts = store()->getAllPersonalAlerts(group, QStringLiteral("7"));
    ASSERT_TRUE(alerts && alerts->size() == 1);
    EXPECT_EQ(alerts->first()->header, QStringLiteral("Escort required"));
    EXPECT_TRUE(alerts->first()->doesClearanceCodeMatch(QStringLiteral("Gate 7")));
    EXPECT_FALSE(alerts->first()->doesClearanceCodeMatch(QStringLiteral("gate 7")));
    EXPECT_EQ(query(QStringLiteral("SELECT LocationID, CardSourceID, CardHolderID FROM resAlertScope")),
              "0|" + std::to_string(group) + "|7");
    EXPECT_FALSE(alerts->first()->writeObject().contains(QStringLiteral("Gate 7")));
}

// Tab walks the alert's rows from the top down as they show for either
// notification type: the recipient after the action, the subject and the
// message after it, and OK last, so text typed after a Tab never lands on
// OK (a blank pressing it with the subject still empty).
TEST_F(RuleWindows, TabWalksTheAlertsRowsDownInEitherNotificationType)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    scan(w, QStringLiteral("7"));
    const QSet<QString> rows{QStringLiteral("txtAlertName"),        QStringLiteral("type"),
                             QStringLiteral("cboAction"),
                             QStringLiteral("txtEmailAddress"),     QStringLiteral("chkClearanceRequired"),
                             QStringLiteral("txtClearanceCode"),    QStringLiteral("txtTitle"),
                             QStringLiteral("txtMessage"),          QStringLiteral("cmdOK")};
    QStringList onScreen, byMail;
    onDialog<frmAdminResAlertList>([&](frmAdminResAlertList* list) {
        onDialog<frmAdminResAlert>([&](frmAdminResAlert* d) {
            const auto walk = [&] {
                QStringList seen;
                d->txtAlertName->setFocus();
                if (!QTest::qWaitFor([d] { return QApplication::focusWidget() == d->txtAlertName; }, kWaitForDefaultMs))
                    return seen;
                for (int step = 0; step < 20 && seen.value(seen.size() - 1) != QStringLiteral("cmdOK"); ++step) {
                    QString name = QApplication::focusWidget()->objectName();
                    // Either choice of the type is the one stop Tab makes.
                    if (name.startsWith(QStringLiteral("opt")))
                        name = QStringLiteral("type");
                    if (rows.contains(name) && seen.value(seen.size() - 1) != name)
                        seen << name;
                    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                }
                return seen;
            };
            onScreen = walk();
            d->optSendEmail->click();
            byMail = walk();
            d->reject();
        });
        QTest::mouseClick(list->jAdminResAlertList1->jItemDescList1->cmdAdd, Qt::LeftButton);
        QTest::mouseClick(list->cmdClose, Qt::LeftButton);
    });
    w->mnuPersonAlerts->trigger();
    EXPECT_EQ(onScreen.join(u' ').toStdString(),
              "txtAlertName type cboAction chkClearanceRequired txtTitle txtMessage cmdOK");
    EXPECT_EQ(byMail.join(u' ').toStdString(), "txtAlertName type cboAction txtEmailAddress txtTitle txtMessage cmdOK");
}

// A new alert or access rule opens with its proposed name in the name box,
// selected, so the name a receptionist types at once replaces it instead
// of being added to it ("Alert1Escort").
TEST_F(RuleWindows, ANewAlertsOrRulesProposedNameIsReplacedByTheNameTyped)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    scan(w, QStringLiteral("7"));
    const auto typeAtOnce = [](QLineEdit* name) {
        if (!QTest::qWaitFor([name] { return QApplication::focusWidget() == name; }, kWaitForDefaultMs))
            return QStringLiteral("(the name box never had the focus)");
        const QString proposed = name->text();
        QTest::keyClicks(name, QStringLiteral("Escort"));
        return proposed.isEmpty() ? QStringLiteral("(no name proposed)") : name->text();
    };
    QString alertName, ruleName;
    onDialog<frmAdminResAlertList>([&](frmAdminResAlertList* list) {
        onDialog<frmAdminResAlert>([&](frmAdminResAlert* d) {
            alertName = typeAtOnce(d->txtAlertName);
            d->reject();
        });
        QTest::mouseClick(list->jAdminResAlertList1->jItemDescList1->cmdAdd, Qt::LeftButton);
        QTest::mouseClick(list->cmdClose, Qt::LeftButton);
    });
    w->mnuPersonAlerts->trigger();
    onDialog<frmAdminResAccessRuleList>([&](frmAdminResAccessRuleList* list) {
        onDialog<frmAdminResAccessRule>([&](frmAdminResAccessRule* d) {
            ruleName = typeAtOnce(d->txtAccessRuleName);
            d->reject();
        });
        QTest::mouseClick(list->jAdminResAccessRuleList1->jItemDescList1->cmdAdd, Qt::LeftButton);
        QTest::mouseClick(list->cmdClose, Qt::LeftButton);
    });
    w->mnuPersonAccess->trigger();
    EXPECT_EQ(alertName, QStringLiteral("Escort"));
    EXPECT_EQ(ruleName, QStringLiteral("Escort"));
}

// The rules and alerts of a whole group are on the group's own tabs in
// Company Setup: a group rule may have a cardholder filter and is stored at
// once; what was added to a group that is then not stored goes again.
TEST_F(RuleWindows, AGroupsTabsHoldItsOwnRulesAndANewGroupDropsWhatItsCancelLeaves)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    bool filterOffered = false;
    QString title;
    onDialog<frmCompanySetup>([&](frmCompanySetup* setup) {
        setup->jarcslGroups->jItemDescList1->setSelectedFromName(QStringLiteral("Visitors"));
        onDialog<frmCardholderGroup>([&](frmCardholderGroup* g) {
            g->tabMain->setCurrentIndex(frmCardholderGroup::AccessRulesTab);
            onDialog<frmAdminResAccessRule>([&](frmAdminResAccessRule* d) {
                title = d->windowTitle();
                filterOffered = d->cmdFilter->isVisible() && d->cmdFilter->isEnabled();
                d->txtAccessRuleName->setText(QStringLiteral("Staff only"));
                QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            });
            QTest::mouseClick(g->jAdminResAccessRuleList1->jItemDescList1->cmdAdd, Qt::LeftButton);
            QTest::mouseClick(g->cmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(setup->jarcslGroups->jItemDescList1->cmdEdit, Qt::LeftButton);

        onDialog<frmCardholderGroup>([&](frmCardholderGroup* g) {
            g->tabMain->setCurrentIndex(frmCardholderGroup::AlertsTab);
            onDialog<frmAdminResAlert>([](frmAdminResAlert* d) {
                d->txtAlertName->setText(QStringLiteral("Welcome"));
                QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            });
            QTest::mouseClick(g->jAdminResAlertList1->jItemDescList1->cmdAdd, Qt::LeftButton);
            EXPECT_EQ(g->jAdminResAlertList1->getAlertList().size(), 1);
            QTest::mouseClick(g->cmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(setup->jarcslGroups->jItemDescList1->cmdAdd, Qt::LeftButton);
        QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    EXPECT_EQ(title, QStringLiteral("Add Group Access Rule"));
    EXPECT_TRUE(filterOffered);
    EXPECT_EQ(query(QStringLiteral("SELECT r.Name, s.LocationID, s.CardSourceID, s.CardHolderID IS NULL FROM resAccessRule r "
                                   "JOIN resAccessRuleScope s ON s.AccessRuleID = r.ID")),
              "Staff only|0|" + std::to_string(group) + "|1");
    EXPECT_EQ(query(QStringLiteral("SELECT COUNT(*) FROM resAlert")), "0");
    EXPECT_EQ(query(QStringLiteral("SELECT COUNT(*) FROM resAlertScope")), "0");
}

// The cardholder filter decides at check-in; a filter that cannot be
// evaluated shows its alert rather than dropping it.
TEST_F(RuleWindows, AnAlertsFilterPicksItsCardholdersAndABrokenOneStillShows)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    // On the Check In/Out tab, whose commands and panel the test uses.
    w->selectTab(frmHalvern::PersonInOut);
    struct Case {
        const char* filter;
        bool shown;
    } cases[] = {{"Name = 'Ada'", true}, {"Name = 'Zed'", false}, {"NoSuchColumn = 1", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter);
        clsAdminResAlert alert;
        alert.name = QStringLiteral("Filtered");
        alert.header = QStringLiteral("Look");
        alert.cardHolderFilter.setFilterOption(2);
        alert.cardHolderFilter.setCustomSQLFilter(QString::fromLatin1(c.filter));
        onlyAlert(alert);
        scan(w, QStringLiteral("7"));
        QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
        EXPECT_EQ(w->jHVMessenger1->isWaiting(), c.shown);
        if (w->jHVMessenger1->isWaiting()) {
            QTest::mouseClick(w->jHVMessenger1->cmdCancel, Qt::LeftButton);
            // The notice that the check-in stopped, acknowledged.
            QTest::mouseClick(w->jHVMessenger1->cmdAlertAck, Qt::LeftButton);
        }
    }
}

// An e-mail alert goes to each of its recipients through the company's SMTP
// server, over STARTTLS (a self-signed certificate the desk was told to
// trust) with the login whose password is kept in the keyring; its UTF-8
// subject reaches the reader as written. One the server refuses is
// reported to the operator. With e-mail switched off the alert is shown
// instead, so it is not taken as handled.
TEST_F(RuleWindows, AlertMailIsSentAndAFailureReachesTheOperator)
{
    TempSmtpServer server;
    QString why;
    ASSERT_TRUE(server.start(true, &why)) << why.toStdString();
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    // On the Check In/Out tab, whose commands and panel the test uses.
    w->selectTab(frmHalvern::PersonInOut);
    clsSmtpMail* settings = mailSettings();
    ASSERT_TRUE(settings);
    settings->setEnabled(true);
    settings->setHostName(server.hostName());
    settings->setSecurity(clsSmtpMail::kStartTlsRequired);
    settings->setSenderAddress(QStringLiteral("desk@example.org"));
    settings->setUserName(QString::fromLatin1(TempSmtpServer::kUser));
    // The Check In/Out and Records panels each run a queue of the company's
    // mails, and either may claim a mail the other queued: the server is
    // trusted by both.
    const TrustedCertificates trusted(server.certificates());
    settings->setPassword(QString::fromLatin1(TempSmtpServer::kPassword));
    modMailSecrets::keepPassword(*settings);
    settings->setPassword(QString());
    w->jHVMessenger1->mailQueue()->setRetryDelaysMs({});

    clsAdminResAlert mailed;
    mailed.name = QStringLiteral("Tell the guards");
    mailed.header = QStringLiteral("Visitor arrived: Zoë Ångström");
    mailed.message = QStringLiteral("Ada is at the lobby.");
    mailed.notifyByEmail = true;
    mailed.emailAddress = QStringLiteral("guard@example.org; reject@example.org");
    onlyAlert(mailed);
    modMessageBox::recorder().clear();
    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    EXPECT_FALSE(w->jHVMessenger1->isWaiting());
    EXPECT_EQ(query(QStringLiteral("SELECT ResultID, CardHolderID FROM logPerson")), "1|7");
    WAIT_FOR_EQ_WITH_TIMEOUT(server.received().size(), 1, kWaitForDefaultMs);
    const QJsonObject got = server.received().first();
    EXPECT_EQ(got[QStringLiteral("rcptTos")].toArray().first().toString(), QStringLiteral("guard@example.org"));
    EXPECT_EQ(got[QStringLiteral("subject")].toString(), QStringLiteral("Visitor arrived: Zoë Ångström"));
    EXPECT_TRUE(got[QStringLiteral("tls")].toBool());
    EXPECT_EQ(got[QStringLiteral("login")].toString(), QString::fromLatin1(TempSmtpServer::kUser));
    EXPECT_TRUE(got[QStringLiteral("body")].toString().startsWith(QStringLiteral("Ada is at the lobby.")));
    WAIT_FOR_TRUE_WITH_TIMEOUT(lastShown().startsWith(QStringLiteral("The e-mail of the alert Tell the guards "
                                                                   "(reject@example.org) could not be sent")),
                             kWaitForDefaultMs);

    settings->setEnabled(false);
    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    ASSERT_TRUE(w->jHVMessenger1->isWaiting());
    EXPECT_EQ(w->jHVMessenger1->lblAccessStatus->text(), QStringLiteral("Visitor arrived: Zoë Ångström"));
    EXPECT_EQ(w->jHVMessenger1->lblMailFailure->text(),
              QStringLiteral("E-mail notifications are switched off, so this alert is shown here."));
    QTest::mouseClick(w->jHVMessenger1->cmdAlertAck, Qt::LeftButton);
    EXPECT_EQ(server.received().size(), 1);
}

// Recipients written as a mail program writes them, display names outside
// ASCII and a quoted name holding a comma among them, each get the alert's
// mail with their name in its To line; the one whose address cannot be
// mailed is told to the operator by its address, and the alert is not shown
// on the desk as if no one had been mailed.
TEST_F(RuleWindows, EveryRecipientThatCanBeMailedGetsTheAlertAndTheOneThatCannotIsTold)
{
    TempSmtpServer server;
    QString why;
    ASSERT_TRUE(server.start(false, &why)) << why.toStdString();
    // The desk as it shows, without the dialogs of its first showing.
    modFirstUseDialogs::setWanted(false);
    const std::shared_ptr<void> firstUseAgain(nullptr, [](void*) { modFirstUseDialogs::setWanted(true); });
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kWaitForDefaultMs));
    clsSmtpMail* settings = mailSettings();
    ASSERT_TRUE(settings);
    settings->setEnabled(true);
    settings->setHostName(server.hostName());
    settings->setSenderAddress(QStringLiteral("desk@example.org"));
    clsAdminResAlert mailed;
    mailed.name = QStringLiteral("Host");
    mailed.header = QStringLiteral("Your visitor is here");
    mailed.message = QStringLiteral("Ada is at the lobby.");
    mailed.notifyByEmail = true;
    mailed.emailAddress = QStringLiteral("Béatrice Çelik <host1@example.org>; \"Ørsted, Hans\" <host2@example.org>, "
                                         "Front <front desk@example.org>");
    onlyAlert(mailed);
    modMessageBox::recorder().clear();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
    scan(w, QStringLiteral("7"));
    ASSERT_TRUE(w->cmdCheckIn->isDefault());
    QTest::keyClick(w->cmdCheckIn, Qt::Key_Return);
    EXPECT_FALSE(w->jHVMessenger1->isWaiting()) << w->jHVMessenger1->lblMailFailure->text().toStdString();
    EXPECT_EQ(query(QStringLiteral("SELECT ResultID, CardHolderID FROM logPerson")), "1|7");
    WAIT_FOR_EQ_WITH_TIMEOUT(server.received().size(), 2, kWaitForDefaultMs);
    QStringList reached;
    for (const QJsonObject& got : server.received()) {
        const QJsonObject to = got[QStringLiteral("to")].toObject();
        reached << to[QStringLiteral("name")].toString() + u'|' + to[QStringLiteral("address")].toString() + u'|'
                       + got[QStringLiteral("rcptTos")].toArray().first().toString();
        EXPECT_TRUE(got[QStringLiteral("defects")].toArray().isEmpty()) << got[QStringLiteral("raw")].toString().toStdString();
    }
    reached.sort();
    EXPECT_EQ(reached, QStringList({QStringLiteral("Béatrice Çelik|host1@example.org|host1@example.org"),
                                    QStringLiteral("Ørsted, Hans|host2@example.org|host2@example.org")}));
    WAIT_FOR_TRUE_WITH_TIMEOUT(!modMessageBox::recorder().shown().empty(), kWaitForDefaultMs);
    EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
    EXPECT_EQ(lastShown(), QStringLiteral("The e-mail of the alert Host (front desk@example.org) could not be sent: "
                                          "The recipient address \"front desk@example.org\" cannot be used."));
}

// A host whose address holds an accent before the @ ("josé@example.org")
// is mailed as UTF-8 by a server that offers SMTPUTF8; one that does not is
// not given the address unencoded: that recipient is refused and told to
// the operator in the desk's language, the other host still mailed.
TEST_F(RuleWindows, AnAccentedHostAddressIsMailedWhereTheServerTakesItAndToldWhereItDoesNot)
{
    modFirstUseDialogs::setWanted(false);
    const std::shared_ptr<void> firstUseAgain(nullptr, [](void*) { modFirstUseDialogs::setWanted(true); });
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w, kWaitForDefaultMs));
    clsAdminResAlert mailed;
    mailed.name = QStringLiteral("Host");
    mailed.header = QStringLiteral("Your visitor is here");
    mailed.message = QStringLiteral("Ada is at the lobby.");
    mailed.notifyByEmail = true;
    mailed.emailAddress = QStringLiteral("José Núñez <josé@example.org>, host2@example.org");
    onlyAlert(mailed);
    // Each case checks a card of its own in.
    const struct {
        bool smtpUtf8;
        const char* card;
        QStringList reached;
        QString told;
    } cases[] = {
        {true, "7", {QStringLiteral("host2@example.org"), QStringLiteral("josé@example.org")}, QString()},
        {false, "8", {QStringLiteral("host2@example.org")},
         QStringLiteral("De e-mail van de waarschuwing Host (josé@example.org) kon niet worden verzonden: ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.smtpUtf8);
        TempSmtpServer server;
        server.setSmtpUtf8(c.smtpUtf8);
        QString why;
        ASSERT_TRUE(server.start(false, &why)) << why.toStdString();
        clsSmtpMail* settings = mailSettings();
        ASSERT_TRUE(settings);
        settings->setEnabled(true);
        settings->setHostName(server.hostName());
        settings->setSenderAddress(QStringLiteral("desk@example.org"));
        const auto dutch = KeyboardDriving::inLanguage(3);
        modMessageBox::recorder().clear();
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, kWaitForDefaultMs));
        scan(w, QString::fromLatin1(c.card));
        QTest::keyClick(w->cmdCheckIn, Qt::Key_Return);
        WAIT_FOR_EQ_WITH_TIMEOUT(server.received().size(), c.reached.size(), kWaitForDefaultMs);
        QStringList reached;
        for (const QJsonObject& got : server.received()) {
            reached << got[QStringLiteral("rcptTos")].toArray().first().toString();
            // The To line carries the address as the envelope does, as
            // UTF-8 (the server's parser reads header bytes as ASCII: the
            // raw text shows them).
            EXPECT_TRUE(got[QStringLiteral("raw")].toString().contains(u'<' + reached.last() + QStringLiteral(">\r\n")))
                << got[QStringLiteral("raw")].toString().toStdString();
        }
        reached.sort();
        EXPECT_EQ(reached, c.reached);
        if (c.told.isEmpty()) {
            EXPECT_TRUE(QTest::qWaitFor([w] { return !w->jHVMessenger1->isWaiting(); }, kWaitForDefaultMs));
            EXPECT_TRUE(modMessageBox::recorder().shown().empty()) << lastShown().toStdString();
        } else {
            WAIT_FOR_TRUE_WITH_TIMEOUT(!modMessageBox::recorder().shown().empty(), kWaitForDefaultMs);
            EXPECT_TRUE(lastShown().startsWith(c.told)) << lastShown().toStdString();
            EXPECT_TRUE(lastShown().contains(QStringLiteral("(SMTPUTF8)"))) << lastShown().toStdString();
            EXPECT_FALSE(lastShown().contains(QStringLiteral("The mail server"))) << lastShown().toStdString();
        }
    }
}

// An alert mail queued while the SMTP server is down waits in the company
// file, not in the desk's memory: Halvern closed and started again sends
// it once the server is up, and the company file keeps no copy.
TEST_F(RuleWindows, AnAlertMailQueuedWhileTheServerIsDownIsSentAfterARestart)
{
    const int port = TempSmtpServer::freePort();
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    clsSmtpMail* settings = mailSettings();
    ASSERT_TRUE(settings);
    settings->setEnabled(true);
    settings->setHostName(QStringLiteral("127.0.0.1:%1").arg(port));
    settings->setSenderAddress(QStringLiteral("desk@example.org"));
    // The Check In/Out and Records panels each run a queue of the company's
    // mails: whichever claims the mail first tries it.
    ASSERT_TRUE(w->jHVMessenger1);
    ASSERT_TRUE(w->jHVMessengerRecords);
    QSignalSpy retrying(w->jHVMessenger1->mailQueue(), &clsMailQueue::mailRetrying);
    QSignalSpy retryingFromRecords(w->jHVMessengerRecords->mailQueue(), &clsMailQueue::mailRetrying);

    clsAdminResAlert mailed;
    mailed.name = QStringLiteral("Tell the guards");
    mailed.header = QStringLiteral("Visitor arrived at the lobby");
    mailed.message = QStringLiteral("Ada is at the lobby.");
    mailed.notifyByEmail = true;
    mailed.emailAddress = QStringLiteral("guard@example.org");
    onlyAlert(mailed);
    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    EXPECT_FALSE(w->jHVMessenger1->isWaiting());
    // Nothing listens on the port yet: the first attempt fails and waits.
    WAIT_FOR_EQ_WITH_TIMEOUT(retrying.count() + retryingFromRecords.count(), 1, 60000);
    EXPECT_EQ(query(QStringLiteral("SELECT COUNT(*) FROM sysMailQueue")), "1");
    programRun::end();

    TempSmtpServer server;
    QString why;
    ASSERT_TRUE(server.start(false, &why, port)) << why.toStdString();
    ASSERT_TRUE(start());
    WAIT_FOR_EQ_WITH_TIMEOUT(server.received().size(), 1, 60000);
    const QJsonObject got = server.received().first();
    EXPECT_EQ(got[QStringLiteral("rcptTos")].toArray().first().toString(), QStringLiteral("guard@example.org"));
    EXPECT_EQ(got[QStringLiteral("subject")].toString(), QStringLiteral("Visitor arrived at the lobby"));
    WAIT_FOR_EQ_WITH_TIMEOUT(query(QStringLiteral("SELECT COUNT(*) FROM sysMailQueue")), "0", 60000);
}

// The alerts of a check-in run in their order, an e-mail alert mailed when
// the run reaches it: cancelled on the second alert, the e-mail alert before
// it is queued and the one after it never is; one entry, refused, is logged.
TEST_F(RuleWindows, AnAlertRunCancelledMailsNoAlertAfterTheCancelledOne)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    // On the Check In/Out tab, whose commands and panel the test uses.
    w->selectTab(frmHalvern::PersonInOut);
    clsSmtpMail* settings = mailSettings();
    ASSERT_TRUE(settings);
    // Nothing listens there: a queued mail stays in the company's queue.
    settings->setEnabled(true);
    settings->setHostName(QStringLiteral("127.0.0.1:%1").arg(TempSmtpServer::freePort()));
    settings->setSenderAddress(QStringLiteral("desk@example.org"));
    const auto res = store();
    ASSERT_TRUE(res);
    clsAdminResScope scope;
    scope.setCardSourceID(group);
    for (const char* name : {"Before", "Escort", "After"}) {
        clsAdminResAlert alert;
        alert.name = QString::fromLatin1(name);
        alert.header = alert.name;
        alert.message = QStringLiteral("Ada is at the lobby.");
        alert.notifyByEmail = alert.name != QStringLiteral("Escort");
        alert.emailAddress = QStringLiteral("guard@example.org");
        ASSERT_TRUE(res->addAlert(alert, {scope})) << res->lastError().toStdString();
    }
    scan(w, QStringLiteral("7"));
    QTest::mouseClick(w->cmdCheckIn, Qt::LeftButton);
    ASSERT_TRUE(w->jHVMessenger1->isWaiting());
    EXPECT_EQ(w->jHVMessenger1->lblAccessStatus->text(), QStringLiteral("Escort"));
    EXPECT_EQ(query(QStringLiteral("SELECT Description FROM sysMailQueue")), "Before (guard@example.org)");
    QTest::mouseClick(w->jHVMessenger1->cmdCancel, Qt::LeftButton);
    EXPECT_EQ(w->jHVMessenger1->lblAccessStatus->text(), QStringLiteral("Check In Cancelled"));
    QTest::mouseClick(w->jHVMessenger1->cmdAlertAck, Qt::LeftButton);
    EXPECT_EQ(query(QStringLiteral("SELECT Description FROM sysMailQueue")), "Before (guard@example.org)");
    EXPECT_EQ(query(QStringLiteral("SELECT ActionID, ResultID, CardHolderID FROM logPerson")), "4|2|7");
}

// OK stores a new group, its permissions and the rules and alerts made on
// its tabs in one transaction: whichever step the database refuses, nothing
// of the group is left and the dialog stays open with the database's text;
// once the database takes it, all of it is there. Cancel after a refused OK
// drops what the dialog made and keeps a rule stored before it opened.
TEST_F(RuleWindows, ANewGroupThatCannotBeStoredLeavesNothingAndCancelKeepsWhatWasBefore)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    // Another desk's group still being made has a rule waiting for it.
    clsAdminResAccessRule waiting;
    waiting.name = QStringLiteral("Waiting");
    clsAdminResScope unstored;
    unstored.setCardSourceID(-1);
    ASSERT_TRUE(store()->addAccessRule(waiting, {unstored})) << store()->lastError().toStdString();
    const std::string permissionsBefore = query(QStringLiteral("SELECT COUNT(*) FROM accCardSourcePermission"));
    struct Case {
        const char* step;
        const char* trigger;
    };
    const Case cases[] = {
        {"the permissions", "BEFORE INSERT ON accCardSourcePermission"},
        {"the rule's scope", "BEFORE UPDATE ON resAccessRuleScope"},
        {"the alert's scope", "BEFORE UPDATE ON resAlertScope"},
    };
    const QString cards = appData() + QStringLiteral("/cards.db");
    // The new group "Staff" of the cards' table, with the rule "Staff door"
    // made on its tab.
    const auto fillStaff = [&](frmCardholderGroup* g) {
        QTest::keyClicks(g->txtCardSourceName, QStringLiteral("Staff"));
        chooseDatabaseSource(g->cmdDatabaseSource, cards, QStringLiteral("Visitors"));
        g->tabMain->setCurrentIndex(frmCardholderGroup::AccessRulesTab);
        onDialog<frmAdminResAccessRule>([](frmAdminResAccessRule* d) {
            d->txtAccessRuleName->setText(QStringLiteral("Staff door"));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(g->jAdminResAccessRuleList1->jItemDescList1->cmdAdd, Qt::LeftButton);
    };
    const auto nothingOfStaff = [&] {
        EXPECT_EQ(query(QStringLiteral("SELECT COUNT(*) FROM resCardSource WHERE Name = 'Staff'")), "0");
        EXPECT_EQ(query(QStringLiteral("SELECT COUNT(*) FROM accCardSourcePermission")), permissionsBefore);
        EXPECT_EQ(query(QStringLiteral("SELECT r.Name, s.CardSourceID FROM resAccessRule r JOIN resAccessRuleScope s "
                                       "ON s.AccessRuleID = r.ID WHERE r.Name <> 'Waiting'")),
                  "Staff door|-1");
        EXPECT_EQ(query(QStringLiteral("SELECT CardSourceID FROM resAlertScope")), "-1");
    };
    onDialog<frmCompanySetup>([&](frmCompanySetup* setup) {
        onDialog<frmCardholderGroup>([&](frmCardholderGroup* g) {
            fillStaff(g);
            g->tabMain->setCurrentIndex(frmCardholderGroup::AlertsTab);
            onDialog<frmAdminResAlert>([](frmAdminResAlert* d) {
                d->txtAlertName->setText(QStringLiteral("Staff welcome"));
                QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            });
            QTest::mouseClick(g->jAdminResAlertList1->jItemDescList1->cmdAdd, Qt::LeftButton);
            ASSERT_EQ(g->jAdminResAccessRuleList1->getAccessRuleList().size(), 1);
            ASSERT_EQ(g->jAdminResAlertList1->getAlertList().size(), 1);
            for (const Case& c : cases) {
                SCOPED_TRACE(c.step);
                runSql(company, {QStringLiteral("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'refused by the "
                                                "database'); END")
                                     .arg(QString::fromLatin1(c.trigger))});
                modMessageBox::recorder().clear();
                QTest::mouseClick(g->cmdOK, Qt::LeftButton);
                EXPECT_TRUE(g->isVisible());
                EXPECT_TRUE(lastShown().contains(QStringLiteral("refused by the database")))
                    << lastShown().toStdString();
                nothingOfStaff();
                runSql(company, {QStringLiteral("DROP TRIGGER refuse")});
            }
            // A refused OK, then Cancel: only what this dialog made goes.
            QTest::mouseClick(g->cmdCancel, Qt::LeftButton);
            EXPECT_FALSE(g->isVisible());
        });
        QTest::mouseClick(setup->jarcslGroups->jItemDescList1->cmdAdd, Qt::LeftButton);
        QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    EXPECT_EQ(query(QStringLiteral("SELECT COUNT(*) FROM resCardSource WHERE Name = 'Staff'")), "0");
    EXPECT_EQ(query(QStringLiteral("SELECT r.Name, s.CardSourceID FROM resAccessRule r JOIN resAccessRuleScope s "
                                   "ON s.AccessRuleID = r.ID")),
              "Waiting|-1");
    EXPECT_EQ(query(QStringLiteral("SELECT COUNT(*) FROM resAlert")), "0");

    // Stored at last: the group with its permission, its rule and alert.
    onDialog<frmCompanySetup>([&](frmCompanySetup* setup) {
        onDialog<frmCardholderGroup>([&](frmCardholderGroup* g) {
            fillStaff(g);
            modMessageBox::recorder().clear();
            QTest::mouseClick(g->cmdOK, Qt::LeftButton);
            EXPECT_FALSE(g->isVisible()) << lastShown().toStdString();
        });
        QTest::mouseClick(setup->jarcslGroups->jItemDescList1->cmdAdd, Qt::LeftButton);
        QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    const std::string staff = query(QStringLiteral("SELECT ID FROM resCardSource WHERE Name = 'Staff'"));
    ASSERT_FALSE(staff.empty());
    EXPECT_EQ(query(QStringLiteral("SELECT FunctionalGroupID FROM accCardSourcePermission WHERE CardSourceID = ") +
                    QString::fromStdString(staff)),
              "-1");
    EXPECT_EQ(query(QStringLiteral("SELECT r.Name, s.CardSourceID FROM resAccessRule r JOIN resAccessRuleScope s "
                                   "ON s.AccessRuleID = r.ID ORDER BY r.ID")),
              "Waiting|-1\nStaff door|" + staff);
}

// An edited group whose OK the database refuses keeps its stored name,
// block and permissions; a rule added on its tab was stored at once and
// stays after Cancel, as do the rules it had.
TEST_F(RuleWindows, AnEditedGroupThatCannotBeStoredStaysAsItWasAndCancelKeepsItsRules)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    clsAdminResAccessRule before;
    before.name = QStringLiteral("Before");
    clsAdminResScope scope;
    scope.setCardSourceID(group);
    ASSERT_TRUE(store()->addAccessRule(before, {scope})) << store()->lastError().toStdString();
    const QString stored = QStringLiteral("SELECT Name, Contents FROM resCardSource WHERE ID = %1").arg(group);
    const QString permissions =
        QStringLiteral("SELECT FunctionalGroupID FROM accCardSourcePermission WHERE CardSourceID = %1").arg(group);
    const std::string groupBefore = query(stored);
    const std::string permissionsBefore = query(permissions);
    ASSERT_EQ(permissionsBefore, "-1");
    onDialog<frmCompanySetup>([&](frmCompanySetup* setup) {
        setup->jarcslGroups->jItemDescList1->setSelectedFromName(QStringLiteral("Visitors"));
        onDialog<frmCardholderGroup>([&](frmCardholderGroup* g) {
            g->txtCardSourceName->setText(QStringLiteral("Guests"));
            g->cboCardType->setCurrentIndex(1);
            g->tabMain->setCurrentIndex(frmCardholderGroup::AccessRulesTab);
            onDialog<frmAdminResAccessRule>([](frmAdminResAccessRule* d) {
                d->txtAccessRuleName->setText(QStringLiteral("Added"));
                QTest::mouseClick(d->cmdOK, Qt::LeftButton);
            });
            QTest::mouseClick(g->jAdminResAccessRuleList1->jItemDescList1->cmdAdd, Qt::LeftButton);
            runSql(company, {QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON accCardSourcePermission BEGIN "
                                            "SELECT RAISE(ABORT, 'refused by the database'); END")});
            modMessageBox::recorder().clear();
            QTest::mouseClick(g->cmdOK, Qt::LeftButton);
            EXPECT_TRUE(g->isVisible());
            EXPECT_TRUE(lastShown().contains(QStringLiteral("refused by the database"))) << lastShown().toStdString();
            EXPECT_EQ(query(stored), groupBefore);
            EXPECT_EQ(query(permissions), permissionsBefore);
            runSql(company, {QStringLiteral("DROP TRIGGER refuse")});
            QTest::mouseClick(g->cmdCancel, Qt::LeftButton);
        });
        QTest::mouseClick(setup->jarcslGroups->jItemDescList1->cmdEdit, Qt::LeftButton);
        QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    EXPECT_EQ(query(stored), groupBefore);
    EXPECT_EQ(query(permissions), permissionsBefore);
    EXPECT_EQ(query(QStringLiteral("SELECT r.Name, s.CardSourceID FROM resAccessRule r JOIN resAccessRuleScope s "
                                   "ON s.AccessRuleID = r.ID ORDER BY r.ID")),
              "Before|" + std::to_string(group) + "\nAdded|" + std::to_string(group));
}

// A group saved in Company Setup is stored as its record: what the dialog
// has no box for (the description another station wrote) is kept, the
// boxes' values are written, and the desk reads the stored block back as
// the same group (its new name, the ID of its row).
TEST_F(RuleWindows, AGroupSavedInCompanySetupKeepsWhatItsDialogDoesNotShow)
{
    frmHalvern* w = openDesk();
    ASSERT_TRUE(w);
    clsAdminResCardSource stored;
    stored.setID(group);
    stored.setName(QStringLiteral("Visitors"));
    stored.setDescription(QStringLiteral("Guests of the front desk"));
    stored.getKeyFields().setKeyField(clsPGKeyFields::ID, QStringLiteral("CardID"));
    runSql(company, {QStringLiteral("UPDATE resCardSource SET Contents = ? WHERE ID = ?")},
           {{clsAdminResCardSource::packContents(stored.writeObject()), group}});
    onDialog<frmCompanySetup>([&](frmCompanySetup* setup) {
        setup->jarcslGroups->jItemDescList1->setSelectedFromName(QStringLiteral("Visitors"));
        onDialog<frmCardholderGroup>([&](frmCardholderGroup* g) {
            g->txtCardSourceName->setText(QStringLiteral("Day guests"));
            g->cboCardType->setCurrentIndex(1);
            QTest::mouseClick(g->cmdOK, Qt::LeftButton);
        });
        QTest::mouseClick(setup->jarcslGroups->jItemDescList1->cmdEdit, Qt::LeftButton);
        QTest::mouseClick(setup->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();

    const auto read = modCardholderGroupStore::readCardSource(group);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->getName(), QStringLiteral("Day guests"));
    EXPECT_EQ(read->getDescription(), QStringLiteral("Guests of the front desk"));
    EXPECT_EQ(read->getCardType(), 1);
    EXPECT_EQ(read->getKeyFields().getIDField(), QStringLiteral("CardID"));
    EXPECT_EQ(read->getFunctionalGroupOption(), 0) << "every user group may use it";
    // The stored block is the packed record, with the group's own ID in it.
    const QByteArray contents = QByteArray::fromHex(QByteArray::fromStdString(
        query(QStringLiteral("SELECT hex(Contents) FROM resCardSource WHERE ID = %1").arg(group))));
    bool ok = false;
    clsAdminResCardSource block;
    ASSERT_TRUE(block.readObject(clsAdminResCardSource::contentsText(contents, &ok)));
    EXPECT_TRUE(ok);
    EXPECT_EQ(block.getID(), group);
    EXPECT_EQ(block.getName(), QStringLiteral("Day guests"));
}

} // namespace
