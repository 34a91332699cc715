#include "dialogs/preferences/frmOptions.h"
#include "testsupport/fakeShellServices.h"
#include "dialogs/preferences/frmQLConfiguration.h"
#include "shell/startup/frmSelectLanguage.h"
#include "dialogs/preferences/jSecurityPolicy.h"
#include "shell/tests/modalDriver.h"
#include "shell/startup/tests/prefDialogsTestSupport.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

namespace {

const QString kRestartMessage =
    QStringLiteral("The language change will take effect only after you restart the application.");

class OptionsDialog : public PrefDialogs {
protected:
    void TearDown() override
    {
        testfakes::shellFakes().rights->configureLocal = false;
        PrefDialogs::TearDown();
    }
    // A workstation and user far from the defaults.
    void changeRecords()
    {
        prds->local->language = 2;
        prds->local->undoRedoLevel = 7;
        prds->user->useWYSIWYG = false;
        prds->user->printer->setSpoolEachPage(true);
        prds->user->printer->setPrintAsGraphics(true);
    }
};

using SelectLanguageDialog = PrefDialogs;
using LocalSettingsDialog = PrefDialogs;

} // namespace

TEST_F(OptionsDialog, FillsFromTheRecordsAndOkStoresEveryControl)
{
    changeRecords();
    frmOptions form;
    form.intializeDialog();
    EXPECT_EQ(form.cboLanguage->count(), 5);
    EXPECT_EQ(form.cboLanguage->currentIndex(), 2);
    EXPECT_EQ(form.jstUndoRedoLevel->value(), 7);
    EXPECT_FALSE(form.chkUseWYSIWYG->isChecked());
    EXPECT_TRUE(form.chkSpoolEachPage->isChecked());
    EXPECT_TRUE(form.chkPrintAsGraphics->isChecked());

    // Unchanged language: no message.
    form.jstUndoRedoLevel->setValue(12);
    form.chkUseWYSIWYG->setChecked(true);
    form.chkSpoolEachPage->setChecked(false);
    form.cmdOK->click();
    EXPECT_TRUE(form.getExitStatus());
    EXPECT_TRUE(shown().empty());
    EXPECT_EQ(prds->local->undoRedoLevel, 12);
    EXPECT_TRUE(prds->user->useWYSIWYG);
    EXPECT_FALSE(prds->user->printer->getSpoolEachPage());
    EXPECT_TRUE(prds->user->printer->getPrintAsGraphics());

    // A new language: the restart message once, and the code stored.
    frmOptions again;
    again.intializeDialog();
    again.cboLanguage->setCurrentIndex(4);
    again.cmdOK->click();
    ASSERT_EQ(shown().size(), 1u);
    EXPECT_EQ(shown()[0].text, kRestartMessage);
    EXPECT_EQ(prds->local->language, 4);
}

TEST_F(OptionsDialog, CancelAndEscapeStoreNothingAndEnterActsAsOk)
{
    changeRecords();
    for (const bool byEscape : {false, true}) {
        frmOptions form;
        form.intializeDialog();
        form.show();
        form.cboLanguage->setCurrentIndex(0);
        form.jstUndoRedoLevel->setValue(20);
        form.chkUseWYSIWYG->setChecked(true);
        form.chkSpoolEachPage->setChecked(false);
        form.chkPrintAsGraphics->setChecked(false);
        if (byEscape)
            QTest::keyClick(&form, Qt::Key_Escape);
        else
            form.cmdCancel->click();
        EXPECT_FALSE(form.getExitStatus());
        EXPECT_FALSE(form.isVisible());
    }
    EXPECT_EQ(prds->local->language, 2);
    EXPECT_EQ(prds->local->undoRedoLevel, 7);
    EXPECT_FALSE(prds->user->useWYSIWYG);
    EXPECT_TRUE(prds->user->printer->getSpoolEachPage());
    EXPECT_TRUE(prds->user->printer->getPrintAsGraphics());

    frmOptions form;
    form.intializeDialog();
    form.show();
    form.jstUndoRedoLevel->setValue(3);
    QTest::keyClick(form.chkUseWYSIWYG, Qt::Key_Return);
    EXPECT_TRUE(form.getExitStatus());
    EXPECT_EQ(prds->local->undoRedoLevel, 3);
}

TEST_F(OptionsDialog, UndoLevelsWrapAtBothEnds)
{
    frmOptions form;
    form.jstUndoRedoLevel->setValue(25);
    form.jstUndoRedoLevel->stepUp();
    EXPECT_EQ(form.jstUndoRedoLevel->value(), 1);
    form.jstUndoRedoLevel->stepDown();
    EXPECT_EQ(form.jstUndoRedoLevel->value(), 25);

    // A stored level outside 1 to 25 shows clamped, not wrapped.
    for (const auto& [stored, shown] : {std::pair{40, 25}, std::pair{0, 1}, std::pair{-3, 1}}) {
        prds->local->undoRedoLevel = stored;
        form.intializeDialog();
        EXPECT_EQ(form.jstUndoRedoLevel->value(), shown) << stored;
    }
}

TEST_F(OptionsDialog, ResetReplacesTheRecordsAllowedAndSurvivesCancel)
{
    struct Case {
        int reply;
        bool mayConfigureLocal;
        bool userReset, localReset;
    } cases[] = {
        {mb::Cancel, true, false, false},
        {mb::OK, false, true, false},
        {mb::OK, true, true, true},
    };
    for (const Case& c : cases) {
        changeRecords();
        const auto localBefore = prds->local;
        const auto userBefore = prds->user;
        testfakes::shellFakes().rights->configureLocal = c.mayConfigureLocal;
        frmOptions form;
        form.intializeDialog();
        modMessageBox::recorder().clear();
        modMessageBox::recorder().queueReply(c.reply);
        form.cmdReset->click();
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_EQ(shown()[0].title, QStringLiteral("Confirm Reset"));
        EXPECT_EQ(prds->user != userBefore, c.userReset);
        EXPECT_EQ(prds->local != localBefore, c.localReset);
        // The controls show the records now held.
        EXPECT_EQ(form.chkUseWYSIWYG->isChecked(), prds->user->useWYSIWYG);
        EXPECT_EQ(form.chkSpoolEachPage->isChecked(), prds->user->printer->getSpoolEachPage());
        EXPECT_EQ(form.jstUndoRedoLevel->value(), prds->local->undoRedoLevel);
        EXPECT_EQ(form.cboLanguage->currentIndex(), prds->local->language);

        form.cmdCancel->click();
        EXPECT_EQ(prds->user != userBefore, c.userReset) << "a cancel does not undo the reset";
        prds->local = std::make_shared<FakeLocalRecord>();
        prds->user = std::make_shared<FakeUserRecord>();
    }
}

TEST_F(OptionsDialog, RunsModallyAndLeavesControlsAloneWithoutRecords)
{
    prds->local->undoRedoLevel = 9;
    frmOptions form;
    whenModalShows([](QWidget* modal) {
        auto* dialog = qobject_cast<frmOptions*>(modal);
        dialog->jstUndoRedoLevel->setValue(11);
        dialog->cmdOK->click();
    });
    form.intializeDialog();
    EXPECT_EQ(form.exec(), QDialog::Accepted);
    EXPECT_EQ(prds->local->undoRedoLevel, 11);

    prds->user.reset();
    frmOptions without;
    without.jstUndoRedoLevel->setValue(4);
    without.intializeDialog();
    EXPECT_EQ(without.jstUndoRedoLevel->value(), 4);
}

TEST_F(SelectLanguageDialog, SelectsTheWorkstationsLanguage)
{
    struct Case {
        int32_t stored;
        int row;
    } cases[] = {{4, 4}, {2, 2}, {9, 0}, {-1, 0}};
    for (const Case& c : cases) {
        prds->local->language = c.stored;
        frmSelectLanguage form;
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Select Language"));
        EXPECT_EQ(form.cboLanguage->currentIndex(), c.row) << c.stored;
        EXPECT_EQ(form.readLanguage(), c.row);
    }
}

TEST_F(SelectLanguageDialog, NextStoresOnlyTheStartupFlag)
{
    prds->local->language = 1;
    for (const bool ticked : {false, true}) {
        frmSelectLanguage form;
        EXPECT_TRUE(form.chkShowAtStartup->isChecked());
        form.chkShowAtStartup->setChecked(ticked);
        form.cboLanguage->setCurrentIndex(3);
        form.cmdOK->click();
        EXPECT_TRUE(form.getExitStatus());
        EXPECT_EQ(form.readLanguage(), 3);
        EXPECT_EQ(prds->local->showLanguageOption, ticked);
        EXPECT_EQ(prds->local->language, 1);
    }
}

TEST_F(SelectLanguageDialog, OnlyAPlainEscapeCloses)
{
    prds->local->showLanguageOption = true;
    frmSelectLanguage form;
    form.show();
    form.chkShowAtStartup->setChecked(false);
    QTest::keyClick(form.cboLanguage, Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(form.isVisible());
    QTest::keyClick(form.cboLanguage, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.getExitStatus());
    EXPECT_TRUE(prds->local->showLanguageOption);
}

TEST_F(LocalSettingsDialog, ShowsOneCategoryEditingTheCompanysOwnPolicy)
{
    prds->global->policy->setServerMarkOpacity(44);
    frmQLConfiguration form;
    ASSERT_TRUE(form.initializeDialog());
    form.show();
    ASSERT_EQ(form.lsvCategories->count(), 1);
    EXPECT_EQ(form.lsvCategories->item(0)->text(), QStringLiteral("Security Policy"));
    EXPECT_TRUE(form.lsvCategories->item(0)->isSelected());
    EXPECT_TRUE(form.fraConfigCategory[0]->isVisible());
    EXPECT_EQ(form.jSecurityPolicy1->jSpinText_ServerMarkOpacity->value(), 44);

    // Clicking the selected entry changes nothing.
    form.lsvCategories->setCurrentRow(0);
    form.lsvCategories_Click();
    EXPECT_EQ(form.shownPage(), 0);
    EXPECT_TRUE(form.fraConfigCategory[0]->isVisible());
}

TEST_F(LocalSettingsDialog, EveryCloseStoresThePolicyAndDestroyingDoesNot)
{
    enum class Way { CloseButton, Escape, TitleBar, Destroyed };
    struct Case {
        Way way;
        bool stored;
    } cases[] = {{Way::CloseButton, true}, {Way::Escape, true}, {Way::TitleBar, true}, {Way::Destroyed, false}};
    for (const Case& c : cases) {
        prds->global = std::make_shared<FakeGlobalRecord>();
        const auto policy = prds->global->policy;
        auto owned = std::make_unique<frmQLConfiguration>();
        frmQLConfiguration& form = *owned;
        ASSERT_TRUE(form.initializeDialog());
        form.show();
        form.jSecurityPolicy1->chkOverlayServerMark->setChecked(true);
        form.jSecurityPolicy1->jSpinText_ServerMarkOpacity->setValue(80);
        EXPECT_EQ(policy->getServerMarkOpacity(), 10) << "nothing reaches the record before closing";
        switch (c.way) {
        case Way::CloseButton:
            form.cmdClose->click();
            break;
        case Way::Escape:
            QTest::keyClick(&form, Qt::Key_Escape);
            break;
        case Way::TitleBar:
            // The close event the title bar's button delivers.
            form.close();
            break;
        case Way::Destroyed:
            break;
        }
        if (c.way != Way::Destroyed) {
            EXPECT_FALSE(form.isVisible());
        }
        owned.reset();
        EXPECT_EQ(prds->global->stores, c.stored ? 1 : 0) << static_cast<int>(c.way);
        EXPECT_EQ(policy->getServerMarkOpacity(), c.stored ? 80 : 10);
        EXPECT_EQ(policy->getOverlayServerMark(), c.stored);
        EXPECT_EQ(prds->global->policy, policy) << "the record keeps its own policy object";
    }
}
