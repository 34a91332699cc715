// The visitor desk, in English and in French, where a user meets a change
// the company file refuses although the window offered it: the user's
// account was deleted at another desk while Company Setup was open. The
// refusal is the program's own text in the language, and the log keeps
// every entry.
#include "app/tests/halvernTestSupport.h"
#include "app/tests/headlessProgram.h"
#include "app/tests/shippedTexts.h"
#include "shell/databases/infLoginAccounts.h"
#include "windows/desk/frmCompanySetup.h"

#include <QListWidget>

namespace {

class DeskRefusals : public HalvernProgram, public ::testing::WithParamInterface<int32_t> {};

TEST_P(DeskRefusals, CleaningUpLogsAfterTheAccountWasDeletedElsewhereIsRefusedAndKeepsTheLog)
{
    const int32_t code = GetParam();
    headlessProgram::chooseLanguage(modMainHalvern::registerProgram, code);
    frmHalvern* w = startLobbyDesk({QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)")}, true);
    ASSERT_TRUE(w);
    addUser(QStringLiteral("planner"), QStringLiteral("Planners"), {Role::CompanySetup, Role::TrackPeople},
            QStringLiteral("pw"));
    modApp::setAdminAccUser(modLoginAccounts::service().getUserAccount(QStringLiteral("planner")));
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
        runSql(company, {QStringLiteral("DELETE FROM accFunctionalGroupMembership WHERE UserID = "
                                        "(SELECT ID FROM accUser WHERE UserName = 'planner')"),
                         QStringLiteral("DELETE FROM accUser WHERE UserName = 'planner'")});
        modMessageBox::recorder().clear();
        // Delete every entry, as the question with no limit set asks.
        modMessageBox::recorder().queueReply(mb::Yes);
        QTest::mouseClick(d->cmdCullLogs, Qt::LeftButton);
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    w->mnuCompanySetup->trigger();
    ASSERT_TRUE(opened);
    ASSERT_EQ(shown().size(), 2u);
    const QString refusal = QStringLiteral("You do not have permission to do this.");
    EXPECT_EQ(shown().back().text.toStdString(), (code == 0 ? refusal : shipped(code, refusal)).toStdString());
    EXPECT_EQ(personLog(QStringLiteral("ID, CardHolderID")), before);
}

INSTANTIATE_TEST_SUITE_P(Languages, DeskRefusals, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "English" : "French"; });

} // namespace
