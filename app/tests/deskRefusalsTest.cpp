// The visitor desk, in English and in French, where a user meets a change
// the company file refuses although the window offered it: the user's
// account was deleted at another desk while Company Setup was open. The
// refusal is the program's own text in the language, and the log and the
// company's settings are as they were.
#include "app/tests/halvernTestSupport.h"
#include "app/tests/headlessProgram.h"
#include "app/tests/shippedTexts.h"
#include "shell/databases/infLoginAccounts.h"
#include "visitor/mail/jSmtpMail.h"
#include "windows/desk/frmCompanySetup.h"

#include <QListWidget>

namespace {

class DeskRefusals : public HalvernProgram, public ::testing::WithParamInterface<int32_t> {
protected:
    // The desk at the Lobby in the language, with "planner" signed in, who
    // may set up the company.
    frmHalvern* plannersDesk()
    {
        headlessProgram::chooseLanguage(modMainHalvern::registerProgram, GetParam());
        frmHalvern* w = startLobbyDesk({QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)")}, true);
        if (!w)
            return nullptr;
        addUser(QStringLiteral("planner"), QStringLiteral("Planners"), {Role::CompanySetup, Role::TrackPeople},
                QStringLiteral("pw"));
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

TEST_P(DeskRefusals, CleaningUpLogsAfterTheAccountWasDeletedElsewhereIsRefusedAndKeepsTheLog)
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
    bool opened = false;
    onDialog<frmCompanySetup>([&](frmCompanySetup* d) {
        opened = true;
        d->lsvCategories->setCurrentRow(2);
        deletePlannerElsewhere();
        modMessageBox::recorder().clear();
        // Delete every entry, as the question with no limit set asks.
        modMessageBox::recorder().queueReply(mb::Yes);
        QTest::mouseClick(d->cmdCullLogs, Qt::LeftButton);
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    ASSERT_TRUE(opened);
    ASSERT_EQ(shown().size(), 2u);
    EXPECT_EQ(shown().back().text.toStdString(), refusal().toStdString());
    EXPECT_EQ(personLog(QStringLiteral("ID, CardHolderID")), before);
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

INSTANTIATE_TEST_SUITE_P(Languages, DeskRefusals, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "English" : "French"; });

} // namespace
