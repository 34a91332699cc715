// The welcome screen and the new-document wizard as a user meets them in
// Tessary: at start-up with "Show at startup" on, and from File New,
// choosing a stock through Find Template and two sides; the document built
// carries the product's page and label layout and saves and opens again
// with it.
#include "app/modMainCommon.h"
#include "app/modMainTessarySuite.h"
#include "designer/docwindow/frmOUDoc.h"
#include "designer/files/modDesignerFiles.h"
#include "designer/main/frmMain.h"
#include "document/clsCollDesigns.h"
#include "document/clsDesign.h"
#include "document/clsDocument.h"
#include "document/clsPageSettings.h"
#include "document/clsTemplateInfo.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/preferences/clsOptionsDialogs.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modProductBuildCommon.h"
#include "shell/tests/modalDriver.h"
#include "shell/startup/frmVerifyPassword.h"
#include "shell/tests/shellTestSupport.h"
#include "templates/chooser/frmFindTemplate.h"
#include "templates/chooser/jSelectTemplate.h"
#include "templates/welcome/frmWelcome.h"
#include "widgets/controls/jColorLabel.h"
#include "templates/properties/frmDocumentProperties.h"
#include "document/clsCollLayers.h"
#include "document/clsDocumentSettings.h"
#include "texts/clsRecordingMessageBox.h"
#include "texts/infMessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <functional>

namespace {

// Runs the action once a modal window of that class is shown.
template <class Window>
void whenShown(std::function<void(Window*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, action] {
        auto* w = qobject_cast<Window*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible())
            return;
        timer->stop();
        timer->deleteLater();
        action(w);
    });
    timer->start();
}

std::shared_ptr<clsOptionsDialogs> dialogOptions()
{
    auto local = std::dynamic_pointer_cast<clsAdminPrdLocal>(modApp::getPrdLocal());
    return local ? local->getOptionsShowDialogs() : nullptr;
}

class NewDocumentWizard : public FreshAppData {
protected:
    void SetUp() override
    {
        FreshAppData::SetUp();
        modMainTessarySuite::registerProgram();
        ASSERT_TRUE(modMainCommon::Main());
        main = frmMain::instance();
        ASSERT_TRUE(main);
        ASSERT_TRUE(dialogOptions());
        dialogOptions()->setShowTipsDialog(false);
    }
    void TearDown() override
    {
        modMainCommon::shutdown(QString());
        modMainCommon::setBuildHooks({});
        modProductBuildCommon::resetBuild();
        FreshAppData::TearDown();
    }

    static void press(QWidget* window, const char* button)
    {
        auto* b = window->findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_TRUE(b) << button;
        ASSERT_TRUE(b->isEnabled()) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Clicks a check box or option button on its box, as a user does.
    static void tick(QWidget* button)
    {
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
    }

    static std::shared_ptr<clsTemplateInfo> stockOf(const clsDocument& document)
    {
        return document.getPageSettings()->getTemplateInfo();
    }

    static DesignPtr designOf(const clsDocument& document)
    {
        auto designs = std::dynamic_pointer_cast<clsCollDesigns>(document.getDesigns());
        return designs ? designs->getCurrentDesign() : nullptr;
    }

    frmMain* main = nullptr;
};

TEST_F(NewDocumentWizard, FileNewFindsACardProductAndBuildsATwoSidedDocument)
{
    dialogOptions()->setShowWelcomeDialog(false);
    main->show();
    QVector<int> pages;
    whenShown<frmWelcome>([&pages](frmWelcome* wizard) {
        pages << wizard->currentPage();
        EXPECT_FALSE(wizard->cmdBack->isEnabled()) << "File New starts on the first wizard page";
        press(wizard, "cmdNext");
        pages << wizard->currentPage();
        // Find Template: the list follows what the user types.
        whenShown<frmFindTemplate>([](frmFindTemplate* find) {
            QTest::keyClicks(find->txtProductName, QStringLiteral("slot"));
            EXPECT_EQ(find->lvwResults->topLevelItemCount(), 1);
            press(find, "cmdOK");
        });
        press(wizard->jSelectTemplate1, "cmdFind");
        EXPECT_EQ(wizard->jSelectTemplate1->getSelectedProduct(), QStringLiteral("CR80 - Slot Punch"));
        press(wizard, "cmdNext");
        pages << wizard->currentPage();
        tick(wizard->optDSYes);
        // Back and Next keep the choices.
        press(wizard, "cmdBack");
        press(wizard, "cmdNext");
        EXPECT_TRUE(wizard->optDSYes->isChecked());
        press(wizard, "cmdNext");
        pages << wizard->currentPage();
        tick(wizard->chkBackgroundColor);
        wizard->jBackgroundColor->setBackColor(0x00FFFF);
        press(wizard, "cmdNext");
        pages << wizard->currentPage();
        tick(wizard->chkUsePassword);
        QTest::keyClicks(wizard->txtPassword1, QStringLiteral("Card"));
        // The password must be typed twice before the wizard goes on.
        modMessageBox::recorder().clear();
        press(wizard, "cmdNext");
        EXPECT_EQ(wizard->currentPage(), frmWelcome::Password);
        EXPECT_EQ(modMessageBox::recorder().shown().size(), 1u);
        QTest::keyClicks(wizard->txtPassword2, QStringLiteral("Card"));
        press(wizard, "cmdNext");
        pages << wizard->currentPage();
        press(wizard, "cmdFinish");
    });
    main->action(QStringLiteral("FileNew"))->trigger();
    EXPECT_EQ(pages, (QVector<int>{frmWelcome::GettingStarted, frmWelcome::DocumentFormat, frmWelcome::Sides,
                                   frmWelcome::Background, frmWelcome::Password, frmWelcome::Finished}));

    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    const auto document = w->getDocumentData();
    const auto stock = stockOf(*document);
    EXPECT_EQ(stock->getProductName(), QStringLiteral("CR80 - Slot Punch"));
    EXPECT_DOUBLE_EQ(stock->getPageWidth(), 3375);
    EXPECT_DOUBLE_EQ(stock->getPageHeight(), 2125);
    EXPECT_EQ(stock->getClipObjects()->getNumberOfObjects(), 2);
    EXPECT_DOUBLE_EQ(document->getPageSettings()->getDocumentWidth(), 3375);
    ASSERT_TRUE(designOf(*document));
    EXPECT_TRUE(designOf(*document)->getDoubleSided());
    EXPECT_TRUE(designOf(*document)->getFrontLayers()->getApplyBackgroundColor());
    EXPECT_EQ(designOf(*document)->getFrontLayers()->getBackgroundColor(), 0x00FFFF);
    EXPECT_TRUE(document->getDocumentSettings()->verifyPassword(QStringLiteral("Card")));

    // Saved and opened again, the document keeps its stock.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("slot.kvq"));
    ASSERT_TRUE(modDesignerFiles::saveDesign(*document, path));
    clsDocument reopened;
    // The document asks for its password when it is opened.
    whenShown<frmVerifyPassword>([](frmVerifyPassword* ask) {
        QTest::keyClicks(ask->txtPassword, QStringLiteral("Card"));
        press(ask, "cmdOk");
    });
    ASSERT_TRUE(modDesignerFiles::openDesign(reopened, path));
    EXPECT_EQ(stockOf(reopened)->writeObject(), stock->writeObject());
    EXPECT_TRUE(designOf(reopened)->getDoubleSided());
    EXPECT_EQ(designOf(reopened)->getFrontLayers()->getBackgroundColor(), 0x00FFFF);
}

TEST_F(NewDocumentWizard, CancelBuildsNothing)
{
    dialogOptions()->setShowWelcomeDialog(false);
    main->show();
    whenShown<frmWelcome>([](frmWelcome* wizard) { press(wizard, "cmdCancel"); });
    main->action(QStringLiteral("FileNew"))->trigger();
    EXPECT_EQ(main->openDocumentWindowCount(), 0);
}

// The welcome screen opens at the first activation while "Show at startup"
// is on; unchecking it there keeps it from opening again.
TEST_F(NewDocumentWizard, TheWelcomeScreenOpensAtStartUpUntilTheUserTurnsItOff)
{
    dialogOptions()->setShowWelcomeDialog(true);
    bool shownChecked = false;
    whenShown<frmWelcome>([&shownChecked](frmWelcome* welcome) {
        EXPECT_EQ(welcome->currentPage(), frmWelcome::StartPage);
        EXPECT_TRUE(welcome->chkShowAtStartup->isVisible());
        shownChecked = welcome->chkShowAtStartup->isChecked();
        tick(welcome->chkShowAtStartup);
        EXPECT_TRUE(welcome->optCreate->isChecked());
        // Finish on the start page builds the document with the defaults.
        press(welcome, "cmdFinish");
    });
    main->show();
    main->activateWindow();
    QTest::qWait(200);
    EXPECT_TRUE(shownChecked);
    EXPECT_FALSE(dialogOptions()->getShowWelcomeDialog());
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(stockOf(*w->getDocumentData())->getProductName(), QStringLiteral("CR80 - Credit Card Size"));
    EXPECT_TRUE(main->isEnabled());
}

} // namespace

namespace {

// Document Properties from the menu: the password boxes start empty, a
// protected document keeps its password until a new one is typed twice,
// and the sides and background reach the document.
TEST_F(NewDocumentWizard, DocumentPropertiesChangeThePasswordOnlyWhenRetyped)
{
    dialogOptions()->setShowWelcomeDialog(false);
    main->show();
    whenShown<frmWelcome>([](frmWelcome* wizard) { press(wizard, "cmdFinish"); });
    main->action(QStringLiteral("FileNew"))->trigger();
    frmOUDoc* w = main->activeDocumentWindow();
    ASSERT_TRUE(w);
    const auto document = w->getDocumentData();
    auto properties = [this](std::function<void(frmDocumentProperties*)> script) {
        whenShown<frmDocumentProperties>(script);
        main->action(QStringLiteral("mnuDocumentProperties"))->trigger();
    };

    properties([](frmDocumentProperties* d) {
        EXPECT_FALSE(d->chkUsePassword->isChecked());
        tick(d->chkUsePassword);
        QTest::keyClicks(d->txtPassword1, QStringLiteral("Secret1"));
        QTest::keyClicks(d->txtPassword2, QStringLiteral("Secret2"));
        modMessageBox::recorder().clear();
        press(d, "cmdOk");
        EXPECT_TRUE(d->isVisible()) << "different entries are refused";
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        d->txtPassword2->setText(QStringLiteral("Secret1"));
        tick(d->chkDocumentDoubleSided);
        tick(d->chkBackgroundColor);
        press(d, "cmdOk");
    });
    const auto settings = document->getDocumentSettings();
    EXPECT_TRUE(settings->verifyPassword(QStringLiteral("Secret1")));
    EXPECT_TRUE(designOf(*document)->getDoubleSided());
    EXPECT_TRUE(designOf(*document)->getFrontLayers()->getApplyBackgroundColor());
    EXPECT_TRUE(w->isModified());

    // Opened again: the boxes are empty and OK keeps the password.
    properties([](frmDocumentProperties* d) {
        EXPECT_TRUE(d->chkUsePassword->isChecked());
        EXPECT_TRUE(d->txtPassword1->text().isEmpty());
        EXPECT_TRUE(d->txtPassword2->text().isEmpty());
        press(d, "cmdOk");
    });
    EXPECT_TRUE(settings->verifyPassword(QStringLiteral("Secret1")));

    // Unticking the protection removes it.
    properties([](frmDocumentProperties* d) {
        tick(d->chkUsePassword);
        press(d, "cmdOk");
    });
    EXPECT_FALSE(settings->hasPassword());
    modMessageBox::recorder().queueReply(mb::No);
}

} // namespace
