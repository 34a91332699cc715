// The company file's stores of the running program refuse a change the
// signed-in user has no right to, whichever caller asks, with the words the
// commands use, and leave the file as it was; the user who holds the right
// makes the same change. Also what the stores tell after a failure: a later
// read that succeeds leaves no failure behind. The company-wide preferences
// (e-mail, clean-up limits, watch list, tag generator) are kept the same
// way, part by part.
#include "app/modMainHalvern.h"
#include "app/tests/anotherDesk.h"
#include "app/tests/headlessProgram.h"
#include "core/collections/clsItemDescList.h"
#include "core/collections/clsSelectionList.h"
#include "data/session/clsZDOSession.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsLayer.h"
#include "document/clsObject.h"
#include "fields/kinds/clsVFSerialNumber.h"
#include "graphics/clsDrawContext.h"
#include "objects/text/clsTextField.h"
#include "print/printers/clsPrinterSettings.h"
#include "shell/preferences/clsAppPrds.h"
#include "shell/preferences/clsSecurityPolicy.h"
#include "shell/databases/clsDBSession.h"
#include "shell/databases/clsRegistryDB.h"
#include "shell/databases/clsRegistryDBIApp.h"
#include "shell/databases/infLoginAccounts.h"
#include "shell/databases/modPasswordHash.h"
#include "shell/tests/shellTestSupport.h"
#include "texts/modL10.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/accounts/modRolesTable.h"
#include "visitor/company/clsWatchListSettings.h"
#include "visitor/groups/modCardholderGroupStore.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/logs/clsAdminLogDefinition.h"
#include "visitor/logs/modLogDefinitions.h"
#include "visitor/mail/clsSmtpMail.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "visitor/settings/clsOptionsCalendar.h"
#include "visitor/settings/clsOptionsHVGlobal.h"
#include "visitor/settings/clsSerialAssetTag.h"
#include "visitor/store/modVisitorStores.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

const char* const kNoPermission = "You do not have permission to do this.";
const char* const kNoCompanySetup = "You are not allowed to change the company setup.";
const char* const kNoAccounts = "You are not allowed to change user accounts.";

// An equipment label numbered twice: a serial number that moves past each
// job ("Next") and one that stays where it was set ("Batch").
std::shared_ptr<clsDocument> numberedLabel()
{
    auto label = std::make_shared<clsDocument>();
    clsTextField text;
    for (const bool moves : {true, false}) {
        auto serial = std::make_shared<clsVFSerialNumber>();
        serial->setSerializeOn(1);
        serial->setUpdateStart(moves);
        text.getCompositeField().getVFList()->addVariableField(moves ? QStringLiteral("Next") : QStringLiteral("Batch"),
                                                               serial);
    }
    auto object = std::make_shared<clsObject>();
    object->setObjectData(infDesignObject::otTextField, &text);
    clsCollDesigns::ofDocument(*label)
        ->getCurrentDesign()
        ->getLayers(DesignSide::front)
        ->getLayerItem(1)
        ->getObjects()
        ->addObject(object);
    return label;
}

class StoreRights : public FreshAppData {
public:
    void SetUp() override
    {
        FreshAppData::SetUp();
        ASSERT_TRUE(headlessProgram::start(modMainHalvern::registerProgram));
        res = modVisitorStores::resources();
        acc = modVisitorStores::accounts();
        log = modVisitorStores::logs();
        ASSERT_TRUE(res && acc && log);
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
        addUser(QStringLiteral("watcher"), {Role::ManageWatchList});
        addUser(QStringLiteral("viewer"), {Role::ViewLocalLog, Role::ViewAllLogs});
        addUser(QStringLiteral("definer"), {Role::ViewAllLogs, Role::DefineLogDefinitions});
        clsAdminLogDefinition mornings;
        mornings.setName(QStringLiteral("Mornings"));
        QString error;
        ASSERT_TRUE(modLogDefinitions::addLogDefinition(0, mornings, &error)) << error.toStdString();
        // A group that only the clerks' user group may use: what the
        // printer and the registrar may do elsewhere is not theirs here.
        clerksID = acc->getFunctionalGroupFromName(QStringLiteral("clerks"))->getID();
        ASSERT_TRUE(res->addCardSource(QStringLiteral("Contractors"), QByteArray(), QByteArray(), {clerksID},
                                       contractorsID));
        // Two visits long over; the company keeps at most one entry.
        for (int daysAgo : {400, 1}) {
            clsAdminLogPerson visit;
            visit.action = LogAction::CheckOut;
            visit.dateOfEvent = QDateTime::currentDateTime().addDays(-daysAgo);
            visit.cardSourceID = visitorsID;
            visit.cardHolderID = QStringLiteral("7");
            ASSERT_TRUE(log->addPersonLogEntry(visit)) << log->lastError().toStdString();
        }
        // An equipment label, as the Equipment Labels dialog adds one.
        modApp::getPrdGlobal()->getEquipmentLabelList()->addItem(QStringLiteral("Asset tag"), numberedLabel(), 1);
        const auto options = modVisitorStores::optionsHVGlobal();
        ASSERT_TRUE(options);
        options->setCullLogsByTotalEntries(true);
        options->setCullLogsMaxEntries(1);
        ASSERT_TRUE(modApp::getStoredPrds()->savePrdGlobal());
    }

    void TearDown() override
    {
        res.reset();
        acc.reset();
        log.reset();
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
              "accLocationPermission", "accCardSourcePermission", "logPerson", "logEquipment", "prdBlock"}) {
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
    std::shared_ptr<clsAdminDBILog> log;
    int32_t lobbyID = 0;
    int32_t visitorsID = 0;
    int32_t contractorsID = 0;
    int32_t clerksID = 0;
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
        // The roles a user holds for a group are those of the user groups
        // that may use it.
        {"write the badge design of a group one prints nothing of", "printer", kNoPermission,
         [](StoreRights& t) {
             return t.res->modifyCardSource(t.contractorsID, QStringLiteral("Contractors"), QByteArray(),
                                            QByteArray("design"), {t.clerksID});
         }},
        {"write back the badge design alone of a group one prints nothing of", "printer", kNoPermission,
         [](StoreRights& t) { return t.res->modifyCardSourceDocument(t.contractorsID, QByteArray("design")); }},
        {"write back a badge design alone", "clerk", kNoPermission,
         [](StoreRights& t) { return t.res->modifyCardSourceDocument(t.visitorsID, QByteArray("design")); }},
        {"write back the desk's badge design", "clerk", kNoPermission,
         [](StoreRights& t) {
             QString error;
             return modCardholderGroupStore::writeDocument(t.visitorsID, QByteArray("design"), error);
         }},
        {"delete the rules and alerts of a record in a group one deletes nothing of", "registrar", kNoPermission,
         [](StoreRights& t) { return t.res->deletePersonalScopes(t.contractorsID, {QStringLiteral("7")}); }},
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
        // Cleaning up the log is the company setup's, but for the limit the
        // company keeps, which every desk applies as it closes.
        {"delete every log entry", "clerk", kNoPermission, [](StoreRights& t) { return t.log->deleteAllLogs(); }},
        {"delete the log's entries before today", "lender", kNoPermission,
         [](StoreRights& t) { return t.log->deleteLogEntriesBefore(QDateTime::currentDateTime()); }},
        {"clean up the log to a number of entries the company does not keep", "clerk", kNoPermission,
         [](StoreRights& t) { return t.log->deleteLogEntriesBeyond(0); }},
        {"clean up the log by an age the company does not keep", "keeper", kNoPermission,
         [](StoreRights& t) { return t.log->deleteLogEntriesBasedOnMaximumAge(30, QDate::currentDate()); }},
        {"clean up the log to the company's limit with nobody signed in", "", kNoPermission,
         [](StoreRights& t) { return t.log->deleteLogEntriesBeyond(1); }},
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
        const QString what = QString::fromLatin1(c.what);
        clsCompanyStore* store = QString::fromLatin1(c.refusal) == QLatin1String(kNoAccounts)
                                     ? static_cast<clsCompanyStore*>(acc.get())
                                 : what.contains(QLatin1String("log"))
                                     ? static_cast<clsCompanyStore*>(log.get())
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
        {"write back the badge design alone after printing", "printer", "",
         [](StoreRights& t) { return t.res->modifyCardSourceDocument(t.visitorsID, QByteArray("printed")); }},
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
        {"clean up the log to the company's own limit", "clerk", "",
         [](StoreRights& t) { return t.log->deleteLogEntriesBeyond(1); }},
        {"clean up the log by any age as the company setup", "planner", "",
         [](StoreRights& t) { return t.log->deleteLogEntriesBasedOnMaximumAge(0, QDate::currentDate()); }},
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
        EXPECT_TRUE(c.write(*this)) << res->lastError().toStdString() << acc->lastError().toStdString()
                                    << log->lastError().toStdString();
        EXPECT_TRUE(companyRows() != before);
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

namespace {

// The preference row of the company (0) or of a location, as stored.
QByteArray storedPreferences(int32_t locationID = 0)
{
    ado::QueryResult rows;
    EXPECT_TRUE(modApp::getAdminDB()->getZDOSession()->executeQuery(
        QStringLiteral("SELECT Blob FROM prdBlock WHERE LocationID = ? AND UserID = 0"), {locationID}, rows));
    return rows.rows.isEmpty() ? QByteArray() : rows.rows.first().value(0).toByteArray();
}

struct PreferenceChange {
    const char* what;
    const char* user;
    bool allowed;
    std::function<void()> change;
};

void setMailServer() { modVisitorStores::smtpMail()->setHostName(QStringLiteral("mail.example.org")); }
void turnWatchListOn() { modVisitorStores::watchListSettings()->setEnableWatchList(true); }
void takeNextTag() { modVisitorStores::serialAssetTag()->advanceTag(); }
// A viewer shows the log for all dates, which the log keeps.
void showMorningsForAllDates()
{
    modLogDefinitions::definitions(0).first()->getDateChoice().setDateOption(clsAdminLogChoiceDate::All);
}
void addEveningsLog()
{
    auto evenings = std::make_shared<clsAdminLogDefinition>();
    evenings->setName(QStringLiteral("Evenings"));
    modLogDefinitions::getLogDefinitions(0)->addItem(evenings->getName(), evenings, 99);
}

std::shared_ptr<clsDocument> assetTagLabel()
{
    const auto list = modApp::getPrdGlobal()->getEquipmentLabelList();
    return std::dynamic_pointer_cast<clsDocument>(list->getItemDescAtPosition(1)->getItem());
}
// Print Label works on the company's own design: the Print dialog leaves
// the printer chosen in it, and the job's record selected.
void printAssetTagLabel()
{
    const auto design = assetTagLabel();
    clsPrinterSettings::ofDocument(*design)->setPrinterName(QStringLiteral("Front Desk Labels"));
    clsSelectionList records;
    records.addRange(1, 1);
    design->getZDOSession()->setPrintSelection(&records);
}
// The label's serial fields, "Next" then "Batch".
std::vector<clsVFSerialNumber*> assetTagSerials()
{
    std::vector<clsVFSerialNumber*> fields;
    clsDrawContext visit;
    visit.setSerialFieldVisitor([&](clsVFSerialNumber& f) { fields.push_back(&f); });
    assetTagLabel()->afterJobPrinted(visit);
    EXPECT_EQ(fields.size(), 2u);
    return fields;
}
// A job printed labels 1 to 4: the serial that moves past jobs continues
// at the fifth.
void printFourAssetTagLabels()
{
    printAssetTagLabel();
    for (clsVFSerialNumber* field : assetTagSerials())
        if (field->movesPastJobs())
            field->setStart(field->computeSequenceTerm(5));
}
void restartTheAssetTagBatch()
{
    printFourAssetTagLabels();
    assetTagSerials().at(1)->setStart(QStringLiteral("500"));
}
void countTheAssetTagsByTwo()
{
    printFourAssetTagLabels();
    assetTagSerials().at(0)->setStep(2);
}
void renameAssetTagLabel()
{
    modApp::getPrdGlobal()->getEquipmentLabelList()->getItemDescAtPosition(1)->setName(QStringLiteral("Tag"));
}
void printAndRenameAssetTagLabel()
{
    printAssetTagLabel();
    assetTagLabel()->getZDOSession()->getCommand()->setLinkedTable(QStringLiteral("resLocation"));
}

} // namespace

// Each part of the company-wide preferences is changed by who holds the
// right of the command that edits it; the save of anybody else is refused
// in the user's words and the row stays as stored. What another desk stored
// meanwhile is not taken for the user's change.
TEST_F(StoreRights, TheCompanysPreferencesChangeOnlyWithTheRightOfEachPart)
{
    const PreferenceChange cases[] = {
        {"the e-mail settings", "clerk", false, setMailServer},
        {"the e-mail settings as the company setup", "planner", true, setMailServer},
        {"the log's clean-up limits", "lender", false,
         [] { modVisitorStores::optionsHVGlobal()->setCullLogsMaxEntries(0); }},
        {"the watch list", "clerk", false, turnWatchListOn},
        {"the watch list by its manager", "watcher", true, turnWatchListOn},
        {"the next equipment tag", "clerk", false, takeNextTag},
        {"the next equipment tag as equipment is registered", "lender", true, takeNextTag},
        {"the dates a log was last shown for, by who views no log", "lender", false, showMorningsForAllDates},
        {"the dates a log was last shown for, by its viewer", "viewer", true, showMorningsForAllDates},
        {"a new log, by its viewer", "viewer", false, addEveningsLog},
        {"a new log, by who defines logs", "definer", true, addEveningsLog},
        {"the printer and records a label was printed with, by who does not print", "lender", false,
         printAssetTagLabel},
        {"the printer and records a label was printed with, by who prints", "printer", true, printAssetTagLabel},
        {"a label renamed, by who prints", "printer", false, renameAssetTagLabel},
        {"the next serial number a label's job moved on, by who prints", "printer", true, printFourAssetTagLabels},
        {"a serial number that stays where it was set, by who prints", "printer", false, restartTheAssetTagBatch},
        {"the step of a serial number a job moved on, by who prints", "printer", false, countTheAssetTagsByTwo},
        {"a label's design changed beside its print, by who prints", "printer", false, printAndRenameAssetTagLabel},
        {"the security policy", "planner", false,
         [] { modApp::getPrdGlobal()->getSecurityPolicy()->setServerKey(QStringLiteral("key")); }},
    };
    const auto prds = modApp::getStoredPrds();
    for (const PreferenceChange& c : cases) {
        SCOPED_TRACE(c.what);
        signIn(QString::fromLatin1(c.user));
        ASSERT_TRUE(prds->loadPrdGlobal());
        const QByteArray before = storedPreferences();
        modMessageBox::recorder().clear();
        c.change();
        EXPECT_EQ(prds->savePrdGlobal(), c.allowed);
        if (c.allowed) {
            EXPECT_NE(storedPreferences(), before);
            EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
        } else {
            EXPECT_EQ(storedPreferences(), before);
            ASSERT_EQ(shown().size(), 1u);
            EXPECT_TRUE(shown().front().text.contains(modL10::getLocalizedString(QString::fromLatin1(kNoPermission))))
                << shown().front().text.toStdString();
        }
    }

    // The planner sets the mail server at another desk while the lender
    // here registers equipment: the lender's save keeps both.
    signIn(QStringLiteral("lender"));
    ASSERT_TRUE(prds->loadPrdGlobal());
    const auto there = std::make_shared<clsAdminDBIPrd>();
    there->setOwnerQuery([] { return modApp::getAdminDB().get(); });
    there->setRightsChecked(false);
    const AdminPrdGlobalPtr theirs = there->getPrdGlobal();
    ASSERT_TRUE(theirs);
    modVisitorStores::smtpMail(*theirs)->setHostName(QStringLiteral("relay.example.org"));
    ASSERT_TRUE(there->updatePrdGlobal(theirs.get()));
    takeNextTag();
    const QString tag = modVisitorStores::serialAssetTag()->getAssetTag();
    EXPECT_TRUE(prds->savePrdGlobal());
    const AdminPrdGlobalPtr stored = there->getPrdGlobal();
    EXPECT_EQ(modVisitorStores::smtpMail(*stored)->getHostName(), QStringLiteral("relay.example.org"));
    EXPECT_EQ(modVisitorStores::serialAssetTag(*stored)->getAssetTag(), tag);
}

namespace {

struct LocationChange {
    const char* what;
    const char* user;
    bool allowed;
    std::function<void(clsAdminPrdLocal&)> change;
};

void toggleCheckOut(clsAdminPrdLocal& local)
{
    local.getOptionsHVLocal()->setEnableCheckOut(!local.getOptionsHVLocal()->getEnableCheckOut());
}

void makeSundayTheWeekend(clsAdminPrdLocal& local)
{
    const QVariantList sunday{1};
    modVisitorStores::optionsCalendar(local)->setWeekends(&sunday);
}

} // namespace

// A location's preferences keep what Local Settings sets there for who may
// configure local settings; the cardholder group a desk last showed, and
// the other values every desk keeps as it goes, are saved for any signed-in
// user. A refused save says why in the user's words and leaves the row as
// stored; what another desk stored meanwhile is not taken for the user's.
TEST_F(StoreRights, ALocationsSettingsChangeOnlyWithTheRightToConfigureThem)
{
    addUser(QStringLiteral("steward"), {Role::ConfigureLocalSettings});
    ASSERT_TRUE(modApp::getRegistryDB()->getDBIApp()->writeLocationID(lobbyID));
    const auto showContractors = [this](clsAdminPrdLocal& local) {
        local.setLastCardSourceID(contractorsID);
        local.getOptionsHVLocal()->setCurrentCardsourceID(contractorsID);
    };
    const LocationChange cases[] = {
        {"the cardholder group the desk last showed", "clerk", true, showContractors},
        {"the undo levels", "clerk", true, [](clsAdminPrdLocal& local) { local.setUndoRedoLevel(3); }},
        {"check-out at the desk", "clerk", false, toggleCheckOut},
        {"check-out at the desk with nobody signed in", "", false, toggleCheckOut},
        {"the screen the desk starts on", "clerk", false,
         [](clsAdminPrdLocal& local) { local.getOptionsHVLocal()->setStartupTab(2); }},
        {"the weekend days", "clerk", false, makeSundayTheWeekend},
        {"check-out at the desk, by the company's setup", "planner", false, toggleCheckOut},
        {"check-out at the desk, by who configures local settings", "steward", true, toggleCheckOut},
        {"the weekend days, by who configures local settings", "steward", true, makeSundayTheWeekend},
    };
    const auto prds = modApp::getStoredPrds();
    for (const LocationChange& c : cases) {
        SCOPED_TRACE(c.what);
        signIn(QString::fromLatin1(c.user));
        ASSERT_TRUE(prds->loadPrdLocal());
        const QByteArray before = storedPreferences(lobbyID);
        ASSERT_FALSE(before.isEmpty());
        modMessageBox::recorder().clear();
        c.change(*prds->getAdminPrdLocal());
        EXPECT_EQ(prds->savePrdLocal(), c.allowed);
        if (c.allowed) {
            EXPECT_NE(storedPreferences(lobbyID), before);
            EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
        } else {
            EXPECT_EQ(storedPreferences(lobbyID), before);
            ASSERT_EQ(shown().size(), 1u);
            EXPECT_TRUE(shown().front().text.contains(modL10::getLocalizedString(QString::fromLatin1(kNoPermission))))
                << shown().front().text.toStdString();
        }
    }

    // Written whole by a caller other than the preferences' save.
    signIn(QStringLiteral("clerk"));
    const auto here = modApp::getDBIPrd();
    const AdminPrdLocalPtr whole = here->getPrdLocalForLocationID(lobbyID);
    ASSERT_TRUE(whole);
    const QByteArray before = storedPreferences(lobbyID);
    toggleCheckOut(*whole);
    modMessageBox::recorder().clear();
    EXPECT_FALSE(here->updatePrdLocalForLocationID(lobbyID, whole.get()));
    EXPECT_EQ(storedPreferences(lobbyID), before);

    // The steward turns check-out on at another desk while the clerk here
    // changes groups: the clerk's save keeps both.
    ASSERT_TRUE(prds->loadPrdLocal());
    const bool checkOut = !prds->getAdminPrdLocal()->getOptionsHVLocal()->getEnableCheckOut();
    const auto there = std::make_shared<clsAdminDBIPrd>();
    there->setOwnerQuery([] { return modApp::getAdminDB().get(); });
    there->setRightsChecked(false);
    const AdminPrdLocalPtr theirs = there->getPrdLocalForLocationID(lobbyID);
    ASSERT_TRUE(theirs);
    theirs->getOptionsHVLocal()->setEnableCheckOut(checkOut);
    ASSERT_TRUE(there->updatePrdLocalForLocationID(lobbyID, theirs.get()));
    prds->getAdminPrdLocal()->setLastCardSourceID(visitorsID);
    prds->getAdminPrdLocal()->getOptionsHVLocal()->setCurrentCardsourceID(visitorsID);
    EXPECT_TRUE(prds->savePrdLocal());
    const AdminPrdLocalPtr stored = there->getPrdLocalForLocationID(lobbyID);
    EXPECT_EQ(stored->getOptionsHVLocal()->getEnableCheckOut(), checkOut);
    EXPECT_EQ(stored->getOptionsHVLocal()->getCurrentCardsourceID(), visitorsID);
    EXPECT_EQ(stored->getLastCardSourceID(), visitorsID);
}
