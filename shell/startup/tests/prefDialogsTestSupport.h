/*
 * Keeps preference values in plain memory, so a test can preset a field or read what a dialog
 * stored without a database. The PrefDialogs fixture starts the application with a factory that
 * makes a FakePrds, then keeps a typed pointer to the very holder modApp hands out. Loading and
 * saving only report success, so values last as long as the records do.
 */
#pragma once
// Preference records that the dialogs edit, held by a preference holder
// that the application object is made with, so the dialogs reach them
// through modApp as they do in the programs.
#include "shell/startup/clsApp.h"
#include "testsupport/fakeTextsServices.h"
#include "testsupport/fakeShellServices.h"
#include "shell/preferences/infPreferenceEditing.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modAppDataFiles.h"
#include "shell/startup/modProductBuildTessary.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/startup/modShellUiHost.h"
#include "shell/tests/shellTestSupport.h"
#include "texts/modTextsHost.h"

// One object serves both as the general record and as the editing interface, so a value set
// through either is the same field. The initial values are also what a reset returns to.
struct FakeLocalRecord : infKvqObject, infLocalPreferenceEditing {
    QString className() const override { return QStringLiteral("clsAdminPrdLocal"); }
    int32_t getL10Language() const override { return language; }
    void setL10Language(int32_t v) override { language = v; }
    int32_t getUndoRedoLevel() const override { return undoRedoLevel; }
    void setUndoRedoLevel(int32_t v) override { undoRedoLevel = v; }
    bool getShowLanguageOption() const override { return showLanguageOption; }
    void setShowLanguageOption(bool v) override { showLanguageOption = v; }

    int32_t language = 0;
    int32_t undoRedoLevel = 10;
    bool showLanguageOption = true;
};

// The printer options are handed out as a shared pointer, so edits made through it change this
// record without any setter being called.
struct FakeUserRecord : infKvqObject, infUserPreferenceEditing {
    QString className() const override { return QStringLiteral("clsAdminPrdUser"); }
    bool getUseWYSIWYG() const override { return useWYSIWYG; }
    void setUseWYSIWYG(bool v) override { useWYSIWYG = v; }
    std::shared_ptr<clsOptionsPrinter> getOptionsPrinter() const override { return printer; }

    bool useWYSIWYG = true;
    std::shared_ptr<clsOptionsPrinter> printer = std::make_shared<clsOptionsPrinter>();
};

struct FakeGlobalRecord : infKvqObject, infGlobalPreferenceEditing {
    QString className() const override { return QStringLiteral("clsAdminPrdGlobal"); }
    std::shared_ptr<clsSecurityPolicy> getSecurityPolicy() const override { return policy; }
    // Assigns into the held policy instead of replacing it, so pointers obtained earlier from
    // getSecurityPolicy still refer to the current one. Null stores the values of a newly made
    // policy. Each call counts in stores, null or not: one policy followed by null gives 2.
    void setSecurityPolicy(const clsSecurityPolicy* p) override
    {
        ++stores;
        const clsSecurityPolicy fresh;
        policy->assignObject(p ? p : &fresh);
    }

    std::shared_ptr<clsSecurityPolicy> policy = std::make_shared<clsSecurityPolicy>();
    int stores = 0;
};

class FakePrds : public infAppPrds, public infPreferenceResets {
public:
    QString className() const override { return QStringLiteral("clsAppPrds"); }
    bool loadPrds() override { return true; }
    bool savePrds() override { return true; }
    bool loadPrdUser() override { return true; }
    KvqObjectPtr getPrdGlobal() const override { return global; }
    KvqObjectPtr getPrdLocal() const override { return local; }
    KvqObjectPtr getPrdUser() const override { return user; }
    std::shared_ptr<infGlobalPreferenceEditing> getPrdGlobalEditing() const override { return global; }
    std::shared_ptr<infLocalPreferenceEditing> getPrdLocalEditing() const override { return local; }
    std::shared_ptr<infUserPreferenceEditing> getPrdUserEditing() const override { return user; }
    // The holder is its own reset interface, so the pointer is valid only while the holder lives.
    infPreferenceResets* getPrdResets() override { return this; }
    int32_t getL10Language() const override { return local ? local->language : 0; }
    void assignObject(const infAppPrds*) override {}
    // Puts a new record in place of the old one. A pointer taken before the reset still shows the
    // old values: with language set to 2, it keeps 2 while the new record has 0. Fetch the record
    // again after a reset.
    void resetPrdLocal() override { local = std::make_shared<FakeLocalRecord>(); }
    void resetPrdUser() override { user = std::make_shared<FakeUserRecord>(); }

    std::shared_ptr<FakeGlobalRecord> global = std::make_shared<FakeGlobalRecord>();
    std::shared_ptr<FakeLocalRecord> local = std::make_shared<FakeLocalRecord>();
    std::shared_ptr<FakeUserRecord> user = std::make_shared<FakeUserRecord>();
};

class PrefDialogs : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        modProductBuildTessary::registerBuild();
        // The factory must be set before initApp, which creates the application object that uses
        // it.
        clsApp::setPrdsFactory([] { return std::make_shared<FakePrds>(); });
        ASSERT_TRUE(modAppDataFiles::prepareApplicationDataFolder());
        ASSERT_TRUE(modApp::initApp());
        // The cast gives null if the application holds another kind of holder, and the assertion
        // then ends the set-up before a test body runs.
        prds = std::dynamic_pointer_cast<FakePrds>(modApp::getAppPrds());
        ASSERT_TRUE(prds);
    }
    void TearDown() override
    {
        // Gives up the fixture's share first, so it does not keep the holder alive past the
        // application's end. This also runs after a failed SetUp, when the pointer may still be
        // null.
        prds.reset();
        modApp::terminateApp(false);
        // The application registered the program's texts; later tests expect none.
        testfakes::installShellFakes();
        // Otherwise application objects made by later tests would still receive a FakePrds.
        clsApp::setPrdsFactory(nullptr);
        modProductBuildCommon::resetBuild();
        testfakes::installTextsFakes();
        FreshAppData::TearDown();
    }

    std::shared_ptr<FakePrds> prds;
};
