// The visitor's typed accessors: the open company's own stores and record
// members, and nullptr (never an object of another class) where there is no
// application, where plain parts stand in for the visitor's stores, or where
// a record keeps a member as its stored block.
#include "core/taggedtext/modClasses.h"
#include "shell/databases/clsAdminDB.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modAppDataFiles.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/startup/modProductBuildHalvern.h"
#include "shell/tests/shellTestSupport.h"
#include "testsupport/fakeDocumentServices.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/company/clsWatchListSettings.h"
#include "visitor/company/modCompanyClasses.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/mail/clsSmtpMail.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "visitor/settings/clsOptionsCalendar.h"
#include "visitor/settings/clsOptionsHVGlobal.h"
#include "visitor/settings/clsSerialAssetTag.h"
#include "visitor/store/modVisitorStores.h"

#include "visitor/store/clsVisitorStore.h"
#include "texts/modServices.h"

#include <gtest/gtest.h>

namespace {

class VisitorStores : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        modCompanyClasses::registerClasses();
        modProductBuildHalvern::registerBuild();
        ASSERT_TRUE(modAppDataFiles::prepareApplicationDataFolder());
    }
    void TearDown() override
    {
        modApp::terminateApp(false);
        modServices::Service<infCompanyStore>::uninstall();
        modCompanyClasses::registerClasses();
        modProductBuildCommon::resetBuild();
        // The application registered the program's texts; later tests expect none.
        testfakes::installDocumentFakes();
        FreshAppData::TearDown();
    }

    // The visitor's store classes, as the programs install them.
    static void useVisitorParts()
    {
        modServices::Service<infCompanyStore>::install(std::make_shared<clsVisitorStore>());
    }

    static void expectNoStores()
    {
        EXPECT_EQ(modVisitorStores::accounts(), nullptr);
        EXPECT_EQ(modVisitorStores::logs(), nullptr);
        EXPECT_EQ(modVisitorStores::resources(), nullptr);
    }
};

} // namespace

TEST_F(VisitorStores, WithoutAnApplicationEveryAccessorGivesNothing)
{
    expectNoStores();
    EXPECT_EQ(modVisitorStores::optionsHVGlobal(), nullptr);
    EXPECT_EQ(modVisitorStores::serialAssetTag(), nullptr);
    EXPECT_EQ(modVisitorStores::smtpMail(), nullptr);
    EXPECT_EQ(modVisitorStores::watchListSettings(), nullptr);
    EXPECT_EQ(modVisitorStores::optionsCalendar(), nullptr);
}

TEST_F(VisitorStores, TheOpenCompanysStoresAndMembersAreTheHeldObjects)
{
    useVisitorParts();
    ASSERT_TRUE(modApp::initApp());
    const AdminDBPtr holder = modApp::getAdminDB();
    ASSERT_TRUE(holder);
    EXPECT_EQ(modVisitorStores::accounts().get(), holder->getDBIAcc().get());
    EXPECT_EQ(modVisitorStores::logs().get(), holder->getDBILog().get());
    EXPECT_EQ(modVisitorStores::resources().get(), holder->getDBIRes().get());
    ASSERT_TRUE(modVisitorStores::accounts());
    // The store answers from the company file.
    EXPECT_TRUE(modVisitorStores::resources()->isConnected());

    const auto global = modApp::getPrdGlobal();
    const auto local = modApp::getPrdLocal();
    ASSERT_TRUE(global);
    ASSERT_TRUE(local);
    const auto held = [&](clsAdminPrdGlobal::Member m) { return global->getMember(m).get(); };
    ASSERT_TRUE(modVisitorStores::optionsHVGlobal());
    EXPECT_EQ(modVisitorStores::optionsHVGlobal().get(), held(clsAdminPrdGlobal::OptionsHVGlobal));
    EXPECT_EQ(modVisitorStores::serialAssetTag().get(), held(clsAdminPrdGlobal::SerialAssetTag));
    EXPECT_EQ(modVisitorStores::smtpMail().get(), held(clsAdminPrdGlobal::SmtpSettings));
    EXPECT_EQ(modVisitorStores::watchListSettings().get(), held(clsAdminPrdGlobal::WatchListSettings));
    ASSERT_TRUE(modVisitorStores::optionsCalendar());
    EXPECT_EQ(modVisitorStores::optionsCalendar().get(), local->getOptionsCalendar().get());

    // A change made through an accessor is the record's: it is what is written.
    modVisitorStores::optionsHVGlobal()->setCullLogsMaxEntries(4321);
    clsAdminPrdGlobal reread;
    ASSERT_TRUE(reread.readObject(global->writeObject()));
    ASSERT_TRUE(modVisitorStores::optionsHVGlobal(reread));
    EXPECT_EQ(modVisitorStores::optionsHVGlobal(reread)->getCullLogsMaxEntries(), 4321);
}

TEST_F(VisitorStores, PlainPartsStandingInForTheStoresGiveNothing)
{
    // No part factory: the holder makes plain parts of each kind.
    ASSERT_TRUE(modApp::initApp());
    const AdminDBPtr holder = modApp::getAdminDB();
    ASSERT_TRUE(holder);
    ASSERT_TRUE(holder->getDBIAcc());
    ASSERT_TRUE(holder->getDBILog());
    ASSERT_TRUE(holder->getDBIRes());
    expectNoStores();
    // The preference store is the shell's own in any case.
    EXPECT_TRUE(modApp::getDBIPrd());
}

TEST_F(VisitorStores, AMemberKeptAsItsStoredBlockGivesNothing)
{
    modClasses::unregisterClass(QStringLiteral("clsWatchListSettings"));
    modClasses::unregisterClass(QStringLiteral("clsOptionsCalendar"));
    const clsAdminPrdGlobal global;
    const clsAdminPrdLocal local;
    ASSERT_TRUE(global.getMember(clsAdminPrdGlobal::WatchListSettings));
    EXPECT_EQ(modVisitorStores::watchListSettings(global), nullptr);
    EXPECT_EQ(modVisitorStores::optionsCalendar(local), nullptr);
    // The members whose classes are registered are reached.
    EXPECT_TRUE(modVisitorStores::smtpMail(global));
    EXPECT_TRUE(modVisitorStores::optionsHVGlobal(global));
}
