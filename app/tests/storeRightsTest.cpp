// The company file's stores of the running program refuse a change the
// signed-in user has no right to, whichever caller asks, with the words the
// commands use, and leave the file as it was; the user who holds the right
// makes the same change. Also what the stores tell after a failure: a later
// read that succeeds leaves no failure behind.
#include "app/modMainHalvern.h"
#include "app/tests/headlessProgram.h"
#include "shell/databases/clsDBSession.h"
#include "shell/databases/infLoginAccounts.h"
#include "shell/databases/modPasswordHash.h"
#include "shell/tests/shellTestSupport.h"
#include "texts/modL10.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/accounts/modRolesTable.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "visitor/store/modVisitorStores.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

const char* const kNoPermission = "You do not have permission to do this.";
const char* const kNoCompanySetup = "You are not allowed to change the company setup.";
const char* const kNoAccounts = "You are not allowed to change user accounts.";

class StoreRights : public FreshAppData {
public:
    void SetUp() override
    {
        FreshAppData::SetUp();
        ASSERT_TRUE(headlessProgram::start(modMainHalvern::registerProgram));
        res = modVisitorStores::resources();
        acc = modVisitorStores::accounts();
        ASSERT_TRUE(res && acc);
        // The built-in administrator, signed in while the accounts are not
        // set up, makes the company the cases change.
        clsAdminResLocation lobby;
        lobby.setName(QStringLiteral("Lobby"));
        ASSERT_TRUE(res->addLocation(lobby, {-1})) << res->lastError().toStdString();
        lobbyID = lobby.getID();
        ASSERT_TRUE(res->addCardSource(QStringLiteral("Visitors"), QByteArray(), QByteArray(), {-1}, visitorsID));
        clsAdminResEquipment laptop;
        laptop.assetID = QStringLiteral("L1");
        laptop.name = QStringLiteral("Laptop 1");
        laptop.locationID = lobbyID;
        ASSERT_TRUE(res->addEquipment(laptop)) << res->lastError().toStdString();
        laptopID = laptop.id;
        groupRule.name = QStringLiteral("Weekdays");
        ASSERT_TRUE(res->addAccessRule(groupRule, {scope(QString())})) << res->lastError().toStdString();
        personalRule.name = QStringLiteral("Ann's evenings");
        ASSERT_TRUE(res->addAccessRule(personalRule, {scope(QStringLiteral("7"))})) << res->lastError().toStdString();
        clsAdminResAlert alert;
        alert.name = QStringLiteral("Escort");
        ASSERT_TRUE(res->addAlert(alert, {scope(QString())})) << res->lastError().toStdString();
        alertID = alert.id;
        addUser(QStringLiteral("clerk"), {Role::TrackPeople});
        addUser(QStringLiteral("lender"), {Role::TrackEquipment});
        addUser(QStringLiteral("keeper"), {Role::ManagePersonalAccess, Role::ManagePersonalAlerts});
        addUser(QStringLiteral("planner"), {Role::CompanySetup});
        addUser(QStringLiteral("printer"), {Role::Print});
        addUser(QStringLiteral("registrar"), {Role::Delete});
    }

    void TearDown() override
    {
        res.reset();
        acc.reset();
        headlessProgram::stop();
        FreshAppData::TearDown();
    }

    clsAdminResScope scope(const QString& holder) const
    {
        clsAdminResScope s;
        s.setLocationID(lobbyID);
        s.setCardSourceID(visitorsID);
        s.setCardHolderID(holder);
        return s;
    }

    // A user in a group of its own holding only the roles given.
    void addUser(const QString& name, std::initializer_list<Role> roles)
    {
        clsAdminAccFunctionalGroup group;
        group.setName(name + QStringLiteral("s"));
        group.getRoles().denyAll();
        for (Role r : roles)
            group.getRoles().setAllowed(r, true);
        ASSERT_TRUE(acc->addFunctionalGroup(group)) << acc->lastError().toStdString();
        clsAdminAccUser user;
        user.setUserName(name);
        user.setFullName(name + QStringLiteral(" Full"));
        user.setPassword(modPasswordHash::hashPassword(QStringLiteral("pw")));
        ASSERT_TRUE(acc->addUserWithGroups(user, {group.getID()})) << acc->lastError().toStdString();
    }

    // Signs the user in as the login does; an empty name signs everybody out.
    static void signIn(const QString& name)
    {
        modApp::setAdminAccUser(name.isEmpty() ? nullptr : modLoginAccounts::service().getUserAccount(name));
        if (!name.isEmpty())
            ASSERT_EQ(modApp::getAdminAccUser()->getUserName(), name);
    }

    // Every row of the tables the stores write, a line each.
    static QStringList companyRows()
    {
        const auto session = modApp::getAdminDB()->getZDOSession();
        QStringList out;
        for (const char* table :
             {"resLocation", "resCardSource", "resEquipment", "resAccessRule", "resAccessRuleScope", "resAlert",
              "resAlertScope", "accUser", "accFunctionalGroup", "accFunctionalGroupMembership",
              "accLocationPermission", "accCardSourcePermission"}) {
            ado::QueryResult rows;
            EXPECT_TRUE(session->executeQuery(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(table)),
                                              {}, rows))
                << table;
            for (const auto& row : rows.rows) {
                QStringList cells{QLatin1String(table)};
                for (const QVariant& v : row)
                    cells << v.toString();
                out << cells.join(QLatin1Char('|'));
            }
        }
        return out;
    }

    clsAdminAccUser storedUser(const QString& name) const
    {
        clsAdminAccUser user;
        const AdminAccAccountPtr stored = acc->getUserFromName(name, false);
        EXPECT_TRUE(stored) << name.toStdString();
        if (stored)
            user.assignObject(stored.get());
        return user;
    }

    std::shared_ptr<clsAdminDBIRes> res;
    std::shared_ptr<clsAdminDBIAcc> acc;
    int32_t lobbyID = 0;
    int32_t visitorsID = 0;
    int32_t laptopID = 0;
    int32_t alertID = 0;
    clsAdminResAccessRule groupRule;
    clsAdminResAccessRule personalRule;
};

struct Write {
    const char* what;
    // The user signed in (empty: nobody) and the text of the refusal.
    const char* user;
    const char* refusal;
    std::function<bool(StoreRights&)> write;
};

bool addSecondLaptop(StoreRights& t)
{
    clsAdminResEquipment item;
    item.assetID = QStringLiteral("L2");
    item.name = QStringLiteral("Laptop 2");
    return t.res->addEquipment(item);
}

// The group as it is stored, with a badge design.
bool writeBadgeDesign(StoreRights& t)
{
    return t.res->modifyCardSource(t.visitorsID, QStringLiteral("Visitors"), QByteArray(), QByteArray("design"), {-1});
}

// What goes with the record of cardholder 7 when it is deleted.
bool deleteAnnsRules(StoreRights& t)
{
    return t.res->deletePersonalScopes(t.visitorsID, {QStringLiteral("7")});
}

} // namespace

// Each change asked of a store by a user without its right (or with nobody
// signed in) is refused with the commands' words, and the company file
// keeps every row as it was.
TEST_F(StoreRights, AChangeWithoutItsRightIsRefusedAndLeavesTheCompanyFileAsItWas)
{
    const Write refused[] = {
        {"add equipment", "clerk", kNoPermission, addSecondLaptop},
        {"add equipment with nobody signed in", "", kNoPermission, addSecondLaptop},
        {"change equipment", "clerk", kNoPermission,
         [](StoreRights& t) {
             clsAdminResEquipment item = *t.res->getEquipmentFromID(t.laptopID);
             item.name = QStringLiteral("Renamed");
             return t.res->modifyEquipment(item);
         }},
        {"delete equipment", "keeper", kNoPermission, [](StoreRights& t) { return t.res->deleteEquipment(t.laptopID); }},
        {"add a location", "lender", kNoCompanySetup,
         [](StoreRights& t) {
             clsAdminResLocation dock;
             dock.setName(QStringLiteral("Dock"));
             return t.res->addLocation(dock, {-1});
         }},
        {"delete a location", "clerk", kNoCompanySetup, [](StoreRights& t) { return t.res->deleteLocation(t.lobbyID); }},
        // Who prints a group's records writes its badge design back, and
        // nothing else of the group.
        {"rename a cardholder group", "printer", kNoCompanySetup,
         [](StoreRights& t) {
             return t.res->modifyCardSource(t.visitorsID, QStringLiteral("Guests"), QByteArray(), QByteArray("design"),
                                            {-1});
         }},
        {"close a cardholder group to the user groups", "printer", kNoCompanySetup,
         [](StoreRights& t) {
             return t.res->modifyCardSource(t.visitorsID, QStringLiteral("Visitors"), QByteArray(), QByteArray("design"),
                                            {});
         }},
        {"write a badge design back", "clerk", kNoPermission, writeBadgeDesign},
        {"delete a cardholder group", "lender", kNoCompanySetup,
         [](StoreRights& t) { return t.res->deleteCardSource(t.visitorsID); }},
        {"add a group-wide access rule", "keeper", kNoPermission,
         [](StoreRights& t) {
             clsAdminResAccessRule rule;
             rule.name = QStringLiteral("Nights");
             return t.res->addAccessRule(rule, {t.scope(QString())});
         }},
        // The stored scopes decide: a group-wide rule given personal scopes
        // is not one a manager of personal rules may rewrite.
        {"make a group-wide rule personal", "keeper", kNoPermission,
         [](StoreRights& t) { return t.res->modifyAccessRuleWithScopes(t.groupRule, {t.scope(QStringLiteral("7"))}); }},
        {"delete a personal rule", "clerk", kNoPermission,
         [](StoreRights& t) { return t.res->deleteAccessRule(t.personalRule.id); }},
        {"delete an alert", "keeper", kNoPermission, [](StoreRights& t) { return t.res->deleteAlert(t.alertID); }},
        {"delete a person's rules and alerts", "lender", kNoPermission, deleteAnnsRules},
        {"delete a location's rules", "lender", kNoCompanySetup,
         [](StoreRights& t) { return t.res->deleteLocalAccessRules(t.lobbyID); }},
        {"add a user", "planner", kNoAccounts,
         [](StoreRights& t) {
             clsAdminAccUser user;
             user.setUserName(QStringLiteral("mallory"));
             return t.acc->addUserWithGroups(user, {1});
         }},
        {"change another user's password", "clerk", kNoAccounts,
         [](StoreRights& t) {
             clsAdminAccUser lender = t.storedUser(QStringLiteral("lender"));
             lender.setPassword(QStringLiteral("taken"));
             return t.acc->modifyUser(lender);
         }},
        {"rename one's own account", "clerk", kNoAccounts,
         [](StoreRights& t) {
             clsAdminAccUser self = t.storedUser(QStringLiteral("clerk"));
             self.setUserName(QStringLiteral("boss"));
             return t.acc->modifyUser(self);
         }},
        {"join the administrators", "clerk", kNoAccounts,
         [](StoreRights& t) {
             return t.acc->modifyMembershipsForUser(t.storedUser(QStringLiteral("clerk")).getUserID(), {1});
         }},
        {"delete a group", "planner", kNoAccounts,
         [](StoreRights& t) {
             return t.acc->deleteFunctionalGroup(t.acc->getFunctionalGroupFromName(QStringLiteral("clerks"))->getID());
         }},
    };
    const QStringList before = companyRows();
    ASSERT_FALSE(before.isEmpty());
    for (const Write& c : refused) {
        SCOPED_TRACE(c.what);
        signIn(QString::fromLatin1(c.user));
        clsCompanyStore* store = QString::fromLatin1(c.refusal) == QLatin1String(kNoAccounts)
                                     ? static_cast<clsCompanyStore*>(acc.get())
                                     : static_cast<clsCompanyStore*>(res.get());
        EXPECT_FALSE(c.write(*this));
        EXPECT_EQ(store->lastError().toStdString(),
                  modL10::getLocalizedString(QString::fromLatin1(c.refusal)).toStdString());
        EXPECT_EQ(companyRows(), before);
    }
}

// The user who holds the right a change needs makes it, as the commands
// that check it first do.
TEST_F(StoreRights, TheUserWhoHoldsTheRightMakesTheChange)
{
    const Write granted[] = {
        {"add equipment", "lender", "", addSecondLaptop},
        {"move equipment as the company setup", "planner", "",
         [](StoreRights& t) {
             clsAdminResEquipment item = *t.res->getEquipmentFromID(t.laptopID);
             item.locationID = 0;
             return t.res->modifyEquipment(item);
         }},
        // The check-in writes the rules it starts.
        {"start a rule at a check-in", "clerk", "",
         [](StoreRights& t) {
             t.groupRule.name = QStringLiteral("Weekdays, started");
             return t.res->modifyAccessRule(t.groupRule);
         }},
        {"rewrite a personal rule", "keeper", "",
         [](StoreRights& t) {
             t.personalRule.name = QStringLiteral("Ann's late evenings");
             return t.res->modifyAccessRuleWithScopes(t.personalRule, {t.scope(QStringLiteral("7"))});
         }},
        {"add a personal alert", "keeper", "",
         [](StoreRights& t) {
             clsAdminResAlert alert;
             alert.name = QStringLiteral("Ann's badge");
             return t.res->addAlert(alert, {t.scope(QStringLiteral("7"))});
         }},
        {"write a badge design back after printing", "printer", "", writeBadgeDesign},
        {"delete the rules and alerts of a deleted record", "registrar", "", deleteAnnsRules},
        {"add a location", "planner", "",
         [](StoreRights& t) {
             clsAdminResLocation dock;
             dock.setName(QStringLiteral("Dock"));
             return t.res->addLocation(dock, {-1});
         }},
        {"change one's own password", "clerk", "",
         [](StoreRights& t) {
             clsAdminAccUser self = t.storedUser(QStringLiteral("clerk"));
             self.setPassword(QStringLiteral("new-pw"));
             return t.acc->modifyUser(self);
         }},
        {"add a user", "Administrator", "",
         [](StoreRights& t) {
             clsAdminAccUser user;
             user.setUserName(QStringLiteral("dana"));
             return t.acc->addUserWithGroups(user, {});
         }},
    };
    for (const Write& c : granted) {
        SCOPED_TRACE(c.what);
        signIn(QString::fromLatin1(c.user));
        const QStringList before = companyRows();
        EXPECT_TRUE(c.write(*this)) << res->lastError().toStdString() << acc->lastError().toStdString();
        EXPECT_NE(companyRows(), before);
    }
}

// A failure stays the store's last error only until its next statement
// succeeds: the refusal of a change is not told again after a read that
// finds nothing, nor after a transaction that gives up without a text of
// its own.
TEST_F(StoreRights, AFailureIsNotToldAgainAfterAReadThatSucceeded)
{
    signIn(QStringLiteral("clerk"));
    EXPECT_FALSE(res->deleteLocation(lobbyID));
    ASSERT_FALSE(res->lastError().isEmpty());
    EXPECT_EQ(res->getEquipmentFromID(laptopID + 100), nullptr);
    EXPECT_EQ(res->lastError().toStdString(), "");

    clsAdminAccUser lender = storedUser(QStringLiteral("lender"));
    EXPECT_FALSE(acc->modifyUser(lender));
    ASSERT_FALSE(acc->lastError().isEmpty());
    EXPECT_EQ(acc->getUserFromID(9999, false), nullptr);
    EXPECT_EQ(acc->lastError().toStdString(), "");

    EXPECT_FALSE(res->deleteLocation(lobbyID));
    EXPECT_FALSE(res->inTransaction([] { return false; }));
    EXPECT_NE(res->lastError(), modL10::getLocalizedString(QString::fromLatin1(kNoCompanySetup)));
    EXPECT_FALSE(res->lastError().isEmpty());
}
