// The commands of a cardholder group's setup are offered from the roles the
// user holds for that group (those of the user groups that may use it), as
// the company file's store asks them when the group's badge design is
// written back: a user whose right to set up databases comes from a user
// group that may not use a cardholder group finds Customize Layout greyed
// there, is refused with the program's words in the language when the
// command is started anyway, and arranges and saves the layout of the group
// the right is held for. In English and in French.
#include "app/tests/headlessProgram.h"
#include "app/tests/layoutDrag.h"
#include "app/tests/operatorProgram.h"
#include "app/tests/shippedTexts.h"
#include "records/forms/frmZDORecordViewCustomization.h"
#include "shell/databases/infLoginAccounts.h"
#include "windows/operator/jAdminResCardSourceCombo.h"
#include "windows/scan/jIDScanPanel.h"

namespace {

// Mia's two user groups.
struct Arrangement {
    int32_t arrangers = 0;
    int32_t clerks = 0;
};

class GroupCommands : public OperatorProgram, public ::testing::WithParamInterface<int32_t> {
protected:
    // "Arrangers" may set up databases, "Clerks" may not; "mia" is in both.
    static Arrangement addMia()
    {
        addUser(QStringLiteral("mia"), QStringLiteral("Arrangers"), {Role::SetupDBSource, Role::TrackPeople},
                QStringLiteral("pw"));
        addUser(QStringLiteral("cleo"), QStringLiteral("Clerks"), {Role::TrackPeople, Role::Add, Role::Modify},
                QStringLiteral("pw"));
        const auto acc = modVisitorStores::accounts();
        const Arrangement a{acc->getFunctionalGroupFromName(QStringLiteral("Arrangers"))->getID(),
                            acc->getFunctionalGroupFromName(QStringLiteral("Clerks"))->getID()};
        runSql(modFilePathsCommon::getAdminDBPath(),
               {QStringLiteral("INSERT INTO accFunctionalGroupMembership (UserID, FunctionalGroupID) "
                               "SELECT ID, ? FROM accUser WHERE UserName = 'mia'")},
               {{a.clerks}});
        return a;
    }

    // Both user groups may work at this terminal's location; Mia signs in.
    static void signInMia(const Arrangement& a, int32_t location)
    {
        runSql(modFilePathsCommon::getAdminDBPath(),
               {QStringLiteral("INSERT INTO accLocationPermission (LocationID, FunctionalGroupID) VALUES (?, ?), (?, ?)")},
               {{location, a.arrangers, location, a.clerks}});
        modApp::setAdminAccUser(modLoginAccounts::service().getUserAccount(QStringLiteral("mia")));
    }

    // On the next layout dialog, drags the field of the column "Name" or
    // "Last" and keeps the layout with OK.
    static QPointer<QTimer> arrangeName(bool& arranged)
    {
        return onDialog<frmZDORecordViewCustomization>([&arranged](frmZDORecordViewCustomization* d) {
            arranged = true;
            jRecordCustomize* e = d->jRecordCustomize1;
            int32_t field = e->indexOfColumn(QStringLiteral("Name"));
            if (field < 0)
                field = e->indexOfColumn(QStringLiteral("Last"));
            ASSERT_GE(field, 0);
            dragOnLayout(e, e->frame(field)->geometry().center(), QPoint(100, 20));
            QTest::mouseClick(d->cmdOK, Qt::LeftButton);
        });
    }

    // The desk at the Lobby in the language with Mia signed in: the
    // Arrangers may use Visitors (3), the Clerks Contractors (4).
    frmHalvern* miasDesk()
    {
        headlessProgram::chooseLanguage(modMainHalvern::registerProgram, GetParam());
        frmHalvern* w = startLobbyDesk({QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)"),
                                        QStringLiteral("CREATE TABLE Contractors (CardID TEXT, Name TEXT)")},
                                       false);
        if (!w)
            return nullptr;
        const Arrangement a = addMia();
        runSql(modFilePathsCommon::getAdminDBPath(),
               {QStringLiteral("INSERT INTO resCardSource (ID, Name, Contents, Document) VALUES (4, 'Contractors', ?, ?)"),
                QStringLiteral("DELETE FROM accCardSourcePermission WHERE CardSourceID = 3"),
                QStringLiteral("INSERT INTO accCardSourcePermission (CardSourceID, FunctionalGroupID) "
                               "VALUES (3, ?), (4, ?)")},
               {{clsCardholderGroupBinding::writeKeyFields(QStringLiteral("CardID"), QString(), QString()).toUtf8(),
                 badgeDocument(appData() + QStringLiteral("/visitors.db"), QStringLiteral("Contractors"))},
                {},
                {a.arrangers, a.clerks}});
        signInMia(a, 5);
        w->reloadUI();
        w->selectTab(frmHalvern::PersonRecords);
        return w;
    }

    static void chooseGroup(frmHalvern* w, const QString& name)
    {
        const int at = w->cboCardSource->findText(name);
        ASSERT_GE(at, 0) << name.toStdString();
        w->cboCardSource->setCurrentIndex(at);
        w->cboCardSource_Click();
    }

    static std::string storedDesign(int32_t group)
    {
        return sqlite3(modFilePathsCommon::getAdminDBPath(),
                       QStringLiteral("SELECT hex(Document) FROM resCardSource WHERE ID = %1").arg(group));
    }

    // Started anyway, the command opens no layout dialog: the box says why
    // in the language, and the group's design is as stored.
    void expectRefused(const std::function<void()>& command, int32_t group) const
    {
        const std::string before = storedDesign(group);
        bool arranged = false;
        const QPointer<QTimer> waiting = arrangeName(arranged);
        modMessageBox::recorder().clear();
        command();
        EXPECT_FALSE(arranged);
        delete waiting.data();
        const QString english = QStringLiteral("You do not have permission to do this.");
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown().front().text, GetParam() == 0 ? english : shipped(GetParam(), english));
        EXPECT_EQ(storedDesign(group), before);
    }

    // The command offered: the layout is arranged, nothing is shown, and
    // the group's design is stored with it.
    void expectArrangedAndStored(QAction* command, int32_t group) const
    {
        ASSERT_TRUE(command->isEnabled());
        const std::string before = storedDesign(group);
        bool arranged = false;
        arrangeName(arranged);
        modMessageBox::recorder().clear();
        command->trigger();
        ASSERT_TRUE(arranged);
        EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
        EXPECT_NE(storedDesign(group), before);
    }
};

TEST_P(GroupCommands, CustomizeLayoutIsOfferedOnlyForTheGroupTheRightIsHeldFor)
{
    frmHalvern* w = miasDesk();
    ASSERT_TRUE(w);
    // Contractors: the Clerks' group, where Mia may not set up the database.
    chooseGroup(w, QStringLiteral("Contractors"));
    ASSERT_TRUE(w->mnuToolsCustomizeLayout->isVisible()) << "Mia may set up the Visitors' database";
    EXPECT_FALSE(w->mnuToolsCustomizeLayout->isEnabled());
    expectRefused([w] { w->mnuToolsCustomizeLayout_Click(); }, 4);
    // The Clerks add and change Contractors: the ID-document scan is beside
    // the record.
    EXPECT_FALSE(w->jIDScanPanel1->isHidden());

    // Visitors: offered, arranged and stored with the group; the Arrangers
    // enter no Visitors, and no scan is offered to fill one.
    chooseGroup(w, QStringLiteral("Visitors"));
    expectArrangedAndStored(w->mnuToolsCustomizeLayout, 3);
    EXPECT_TRUE(w->jIDScanPanel1->isHidden());

    // Back on Contractors the command is greyed again.
    chooseGroup(w, QStringLiteral("Contractors"));
    EXPECT_FALSE(w->mnuToolsCustomizeLayout->isEnabled());
}

// The same in the ID-card program's operator window: Badges is the
// Arrangers' group, Guests the Clerks'.
TEST_P(GroupCommands, TheOperatorWindowOffersCustomizeLayoutOnlyForTheGroupTheRightIsHeldFor)
{
    headlessProgram::chooseLanguage(modMainTessarySuite::registerProgram, GetParam());
    frmOperator* w = startOperator();
    ASSERT_TRUE(w);
    const Arrangement a = addMia();
    const QString contents = clsCardholderGroupBinding::writeKeyFields(QStringLiteral("CardID"), QString(), QString());
    int32_t badges = 0;
    int32_t guests = 0;
    ASSERT_TRUE(res->addCardSource(QStringLiteral("Badges"), contents.toUtf8(), badge(database), {a.arrangers}, badges));
    ASSERT_TRUE(res->addCardSource(QStringLiteral("Guests"), contents.toUtf8(), badge(database), {a.clerks}, guests));
    signInMia(a, modApp::getRegistryDB()->getDBIApp()->readLocationID());
    w->reloadForm();

    ASSERT_TRUE(w->jAdminResCardSourceCombo1->selectCardSource(QStringLiteral("Guests")));
    ASSERT_TRUE(w->mnuCustomizeLayout->isVisible()) << "Mia may set up the Badges' database";
    EXPECT_FALSE(w->mnuCustomizeLayout->isEnabled());
    expectRefused([w] { w->mnuCustomizeLayout_Click(); }, guests);

    ASSERT_TRUE(w->jAdminResCardSourceCombo1->selectCardSource(QStringLiteral("Badges")));
    expectArrangedAndStored(w->mnuCustomizeLayout, badges);
}

INSTANTIATE_TEST_SUITE_P(Languages, GroupCommands, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 0 ? "English" : "French"; });

} // namespace
