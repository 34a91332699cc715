// The visitor desk, in English and in French, where a user meets a change
// the company file refuses although the window offered it: the user's
// account was deleted at another desk while Company Setup was open, or
// deleted or renamed, or its rights on a cardholder group taken, while the
// Records tab showed the group's visitors. The refusal is the program's own
// text in the language, and the log, the company's settings and the
// visitors' records are as they were.
#include "app/tests/halvernTestSupport.h"
#include "app/tests/headlessProgram.h"
#include "app/tests/shippedTexts.h"
#include "shell/databases/infLoginAccounts.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordModify.h"
#include "visitor/mail/jSmtpMail.h"
#include "windows/desk/frmCompanySetup.h"

#include <QListWidget>

namespace {

class DeskRefusals : public HalvernProgram, public ::testing::WithParamInterface<int32_t> {
protected:
    // The desk at the Lobby in the language, with "planner" signed in, who
    // may set up the company (or holds the roles given), over two visitors.
    frmHalvern* plannersDesk(std::initializer_list<Role> roles = {Role::CompanySetup, Role::TrackPeople})
    {
        headlessProgram::chooseLanguage(modMainHalvern::registerProgram, GetParam());
        frmHalvern* w = startLobbyDesk({QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)"),
                                        QStringLiteral("INSERT INTO Visitors VALUES ('1', 'Ada'), ('2', 'Grace')")},
                                       true);
        if (!w)
            return nullptr;
        addUser(QStringLiteral("planner"), QStringLiteral("Planners"), roles, QStringLiteral("pw"));
        modApp::setAdminAccUser(modLoginAccounts::service().getUserAccount(QStringLiteral("planner")));
        return w;
    }

    // Another desk deletes the planner's account.
    static void deletePlannerElsewhere()
    {
        runSql(modFilePathsCommon::getAdminDBPath(),
               {QStringLiteral("DELETE FROM accFunctionalGroupMembership WHERE UserID = "
                               "(SELECT ID FROM accUser WHERE UserName = 'planner')"),
                QStringLiteral("DELETE FROM accUser WHERE UserName = 'planner'")});
    }

    QString refusal() const
    {
        const QString english = QStringLiteral("You do not have permission to do this.");
        return GetParam() == 0 ? english : shipped(GetParam(), english);
    }
};

// Company Setup was opened while the planner's group gave the right to set
// up the company; another desk then moves the planner out of the group, or
// deletes the account. Cleaning up the logs is refused either way.
TEST_P(DeskRefusals, CleaningUpLogsAfterTheAccountWasDemotedOrDeletedElsewhereIsRefusedAndKeepsTheLog)
{
    frmHalvern* w = plannersDesk();
    ASSERT_TRUE(w);
    const QString company = modFilePathsCommon::getAdminDBPath();
    runSql(company,
           {QStringLiteral("INSERT INTO logPerson (ActionID, ResultID, DateOfEvent, CardSourceID, CardHolderID, FlagID) "
                           "VALUES (5, 1, ?, 3, 'a', 0), (5, 1, ?, 3, 'b', 0)")},
           {{QDateTime::currentDateTime().addDays(-400), QDateTime::currentDateTime().addDays(-2)}});
    const std::string before = personLog(QStringLiteral("ID, CardHolderID"));
    ASSERT_EQ(before, "1|a\n2|b");
    const QString planner = QStringLiteral("(SELECT ID FROM accUser WHERE UserName = 'planner')");
    const QString moveOut = QStringLiteral("DELETE FROM accFunctionalGroupMembership WHERE UserID = ") + planner;
    const QString moveBack = QStringLiteral("INSERT INTO accFunctionalGroupMembership (FunctionalGroupID, UserID) SELECT ID, ")
                             + planner + QStringLiteral(" FROM accFunctionalGroup WHERE Name = 'Planners'");
    struct Elsewhere {
        const char* what;
        std::function<void()> change;
        std::function<void()> undo;
    };
    const std::vector<Elsewhere> elsewhere = {
        {"moved out of its group", [&] { runSql(company, {moveOut}); }, [&] { runSql(company, {moveBack}); }},
        {"deleted", [] { deletePlannerElsewhere(); }, [] {}},
    };
    for (const Elsewhere& c : elsewhere) {
        SCOPED_TRACE(c.what);
        bool opened = false;
        onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
            opened = true;
            d->lsvCategories->setCurrentRow(2);
            c.change();
            modMessageBox::recorder().clear();
            // Delete every entry, as the question with no limit set asks.
            modMessageBox::recorder().queueReply(mb::Yes);
            QTest::mouseClick(d->cmdCullLogs, Qt::LeftButton);
            QTest::mouseClick(d->cmdClose, Qt::LeftButton);
        });
        w->mnuCompanySetup->trigger();
        ASSERT_TRUE(opened);
        ASSERT_FALSE(shown().empty());
        EXPECT_EQ(shown().back().text.toStdString(), refusal().toStdString());
        EXPECT_EQ(personLog(QStringLiteral("ID, CardHolderID")), before);
        c.undo();
    }
}

// The mail server set in Company Setup is the company's only once saved:
// closing the desk after the account went elsewhere says why it could not
// be, and the company keeps the settings it had.
TEST_P(DeskRefusals, CompanySettingsChangedAfterTheAccountWasDeletedElsewhereAreNotSaved)
{
    frmHalvern* w = plannersDesk();
    ASSERT_TRUE(w);
    const auto companysRow = [] {
        return sqlite3(modFilePathsCommon::getAdminDBPath(),
                       QStringLiteral("SELECT hex(Blob) FROM prdBlock WHERE LocationID = 0 AND UserID = 0"));
    };
    const std::string before = companysRow();
    ASSERT_FALSE(before.empty());
    bool opened = false;
    onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
        opened = true;
        d->lsvCategories->setCurrentRow(d->categoryRow(d->ctlSmtpMail));
        jSmtpMail* mail = d->ctlSmtpMail;
        mail->chkEnableEmailNotifications->click();
        mail->txtSenderAddress->setText(QStringLiteral("desk@example.org"));
        mail->txtHostName->setText(QStringLiteral("smtp.example.org:587"));
        deletePlannerElsewhere();
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    ASSERT_TRUE(opened);
    modMessageBox::recorder().clear();
    w->close();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_TRUE(shown().front().text.contains(refusal())) << shown().front().text.toStdString();
    EXPECT_EQ(companysRow(), before);
}

// The Records tab bound the planner's rights as it showed the visitors;
// another desk then renames the account, takes the rights of its user
// groups on the cardholder group, or deletes it. Saving a changed visitor,
// saving a new one and deleting one are each refused in the language when
// used, and the visitors stay as they were; once the other desk gives the
// rights back, the same change is saved.
TEST_P(DeskRefusals, RecordsChangedAfterTheAccountChangedElsewhereAreRefusedAndKept)
{
    frmHalvern* w = plannersDesk({Role::TrackPeople, Role::Add, Role::Modify, Role::Delete});
    ASSERT_TRUE(w);
    w->reloadUI();
    w->selectTab(frmHalvern::PersonRecords);
    jDBEditor* e = w->edtRecords;
    ASSERT_TRUE(e->cmdAdd->isVisibleTo(e) && e->cmdModify->isVisibleTo(e) && e->cmdDelete->isVisibleTo(e));
    const QString company = modFilePathsCommon::getAdminDBPath();
    const QString visitors = appData() + QStringLiteral("/visitors.db");
    const auto records = [&] { return sqlite3(visitors, QStringLiteral("SELECT CardID, Name FROM Visitors ORDER BY CardID")); };
    const std::string before = records();
    ASSERT_EQ(before, "1|Ada\n2|Grace");
    const auto entry = [e](const char* column) {
        return e->jRecordData1->jrmRecordsControl->entry(QString::fromLatin1(column));
    };
    // Changes the shown visitor's name, adds one and deletes one; each
    // refusal is the one box it brings.
    const auto refusedEach = [&](const char* what) {
        SCOPED_TRACE(what);
        modMessageBox::recorder().clear();
        e->executeModify();
        ASSERT_EQ(e->getRecordAction(), jDBEditor::ActionModify);
        QTest::keyClicks(entry("Name"), QStringLiteral(" Lovelace"));
        EXPECT_FALSE(e->executeSave());
        e->executeCancel();
        e->executeAdd();
        ASSERT_EQ(e->getRecordAction(), jDBEditor::ActionAdd);
        QTest::keyClicks(entry("CardID"), QStringLiteral("3"));
        QTest::keyClicks(entry("Name"), QStringLiteral("Edsger"));
        EXPECT_FALSE(e->executeSave());
        e->executeCancel();
        // Deleting asks no question: the refusal comes first.
        e->executeDelete();
        ASSERT_EQ(shown().size(), 3u);
        for (const auto& box : shown())
            EXPECT_EQ(box.text.toStdString(), refusal().toStdString());
        EXPECT_EQ(records(), before);
        EXPECT_EQ(e->getRecordAction(), jDBEditor::ActionView);
    };

    runSql(company, {QStringLiteral("UPDATE accUser SET UserName = 'planner2' WHERE UserName = 'planner'")});
    refusedEach("renamed at another desk");
    runSql(company, {QStringLiteral("UPDATE accUser SET UserName = 'planner' WHERE UserName = 'planner2'"),
                     QStringLiteral("DELETE FROM accCardSourcePermission WHERE CardSourceID = 3")});
    refusedEach("the rights on the cardholder group taken at another desk");
    runSql(company, {QStringLiteral("INSERT INTO accCardSourcePermission (CardSourceID, FunctionalGroupID) VALUES (3, -1)")});
    e->executeModify();
    QTest::keyClicks(entry("Name"), QStringLiteral(" Lovelace"));
    ASSERT_TRUE(e->executeSave());
    const std::string changed = records();
    EXPECT_EQ(changed, "1|Ada Lovelace\n2|Grace");
    deletePlannerElsewhere();
    modMessageBox::recorder().clear();
    e->executeModify();
    QTest::keyClicks(entry("Name"), QStringLiteral(" again"));
    EXPECT_FALSE(e->executeSave());
    e->executeCancel();
    e->executeDelete();
    EXPECT_EQ(shown().size(), 2u);
    EXPECT_EQ(records(), changed);
}

INSTANTIATE_TEST_SUITE_P(Languages, DeskRefusals, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "English" : "French"; });

} // namespace
