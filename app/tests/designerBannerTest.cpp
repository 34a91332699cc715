// The designer's company status banner: while the open company is not ready
// for this terminal and user, the banner stands in place of the design area
// with the problem and a button to its fix, the document windows closed and
// the document commands off; a later reload that passes the check brings
// the design area back. At start-up a failed check closes again the designs
// named on the command line and offers no welcome screen.
#include "testsupport/waitFor.h"
#include "app/tests/designerWindowFixture.h"
#include "app/tests/programRun.h"

#include "windows/desk/frmCompanyLocalSettings.h"
#include "windows/desk/frmCompanySetup.h"
#include "designer/files/modDesignerFiles.h"
#include "document/clsDocument.h"
#include "shell/startup/modFirstUseDialogs.h"
#include "templates/welcome/frmWelcome.h"
#include "texts/infMessageBox.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRegion>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QDir>
#include <QMdiArea>
#include <QMenu>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using designReadyCompany::kLocationID;

// The company's one location (or none), whether the administrators may
// work there, and the location this terminal names.
void setCompany(bool location, bool access, int32_t terminalLocation)
{
    designReadyCompany::runOnCompany(
        {QStringLiteral("DELETE FROM accLocationPermission WHERE LocationID = %1").arg(kLocationID),
         QStringLiteral("DELETE FROM resLocation WHERE ID = %1").arg(kLocationID)});
    if (location)
        designReadyCompany::runOnCompany(
            {QStringLiteral("INSERT INTO resLocation (ID, Name) VALUES (%1, 'Design Room')").arg(kLocationID)});
    if (access)
        designReadyCompany::openLocationTo(designReadyCompany::kAdministratorsGroup);
    ASSERT_TRUE(modApp::getRegistryDB()->getDBIApp()->writeLocationID(terminalLocation));
}

// Commands that need a document window.
const char* const kDocumentCommands[] = {"FileClose", "FileSave",      "FileSaveAs",  "mnuPrint",
                                         "mnuPageSetup", "EditSelectAll", "ObjectsText", "TEXT",
                                         "mnuZoomIn", "mnuLayersWindow", "WindowCascade"};

class DesignerBanner : public DesignerWindowFixture {
protected:
    void SetUp() override
    {
        DesignerWindowFixture::SetUp();
        if (HasFatalFailure())
            return;
        main->resize(1000, 700);
        main->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main, kWaitForDefaultMs));
        QApplication::processEvents();
    }

    frmOUDoc* openCard()
    {
        clsDocument card;
        EXPECT_TRUE(modDesignerFiles::makeBlankCard(card));
        return main->addDocumentWindow(card, true);
    }

    jMessage* banner() const { return main->getMessageX(); }
    bool enabled(const char* name) const { return main->action(QString::fromLatin1(name))->isEnabled(); }
};

TEST_F(DesignerBanner, EachFailedCheckShowsItsProblemInPlaceOfTheDesigns)
{
    struct Case {
        const char* name;
        bool location;
        bool access;
        int32_t terminalLocation;
        QString text;
        int32_t code;
    };
    // The built-in Administrator may set up the company: each problem in
    // its first form.
    const Case cases[] = {
        {"no location", false, false, kLocationID, modMessages::getMessageLocationsNotConfigured(true), 1},
        {"terminal without a location", true, true, 0, modMessages::getMessageNoTerminalLocation(true), 2},
        {"terminal's location gone", true, true, kLocationID + 1, modMessages::getMessageInvalidTerminalLocation(true),
         2},
        {"location closed to the user's group", true, false, kLocationID, modMessages::getMessageNoLocationAccess(true),
         2},
    };
    auto* picMessage = main->findChild<QWidget*>(QStringLiteral("picMessage"));
    ASSERT_TRUE(picMessage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setCompany(true, true, kLocationID);
        main->reloadUI();
        ASSERT_FALSE(main->isBannerShown()) << banner()->getMessage().toStdString();
        // Two designs, one of them changed: only that one asks to be saved.
        ASSERT_TRUE(openCard());
        frmOUDoc* changed = openCard();
        ASSERT_TRUE(changed);
        changed->markNeedToSave();
        modMessageBox::recorder().clear();
        modMessageBox::recorder().queueReply(mb::No);

        setCompany(c.location, c.access, c.terminalLocation);
        main->reloadUI();
        EXPECT_EQ(modMessageBox::recorder().shown().size(), 1U);
        ASSERT_TRUE(main->isBannerShown());
        EXPECT_TRUE(banner()->isVisible());
        EXPECT_EQ(banner()->getMessage(), c.text);
        EXPECT_EQ(banner()->getActionCode(), c.code);
        EXPECT_TRUE(banner()->cmdButton->isVisible());
        EXPECT_EQ(banner()->cmdButton->text(), c.code == 1 ? modCaptionsCommon::getCaptionCompanySetupButton()
                                                            : modCaptionsCommon::getCaptionLocalSettingsButton());
        EXPECT_TRUE(main->documentWindows().isEmpty());
        EXPECT_EQ(main->openDocumentWindowCount(), 0);
        for (const char* command : kDocumentCommands)
            EXPECT_FALSE(enabled(command)) << command;
        // Centred in its area, the message and the button shown whole.
        const QPoint centre = banner()->geometry().center();
        EXPECT_NEAR(centre.x(), picMessage->rect().center().x(), 1);
        EXPECT_NEAR(centre.y(), picMessage->rect().center().y(), 1);
        for (QWidget* part : std::initializer_list<QWidget*>{banner()->lblMsg, banner()->cmdButton})
            EXPECT_EQ(part->visibleRegion(), QRegion(part->rect())) << part->objectName().toStdString();
    }

    // Ready again (the designer needs no cardholder group): the design area
    // is back and a new design opens in it.
    setCompany(true, true, kLocationID);
    main->reloadUI();
    EXPECT_FALSE(main->isBannerShown());
    EXPECT_FALSE(banner()->isVisible());
    EXPECT_TRUE(main->findChild<QMdiArea*>(QStringLiteral("mdiArea"))->isVisible());
    clickNew();
    ASSERT_EQ(main->documentWindows().size(), 1);
    EXPECT_TRUE(main->documentWindows().first()->isVisible());
    for (const char* command : {"FileClose", "FileSave", "mnuPrint", "ObjectsText", "TEXT"})
        EXPECT_TRUE(enabled(command)) << command;
}

// The button runs what the check asks for; after its dialog the window is
// reloaded and the check made again.
TEST_F(DesignerBanner, TheButtonRunsCompanySetupOrLocalSettings)
{
    setCompany(false, false, 0);
    main->reloadUI();
    ASSERT_EQ(banner()->getActionCode(), 1);
    bool setupShown = false;
    whenDialogShows<frmCompanySetup>([&setupShown](frmCompanySetup* d) {
        setupShown = true;
        QTest::mouseClick(d->cmdClose, Qt::LeftButton);
    });
    QTest::mouseClick(banner()->cmdButton, Qt::LeftButton);
    EXPECT_TRUE(setupShown);
    EXPECT_TRUE(main->isBannerShown()) << "nothing was set up";
    EXPECT_EQ(banner()->getMessage(), modMessages::getMessageLocationsNotConfigured(true));

    setCompany(true, true, 0);
    main->reloadUI();
    ASSERT_EQ(banner()->getActionCode(), 2);
    bool settingsShown = false;
    whenDialogShows<frmCompanyLocalSettings>([&settingsShown](frmCompanyLocalSettings* d) {
        settingsShown = true;
        d->cboCurrentLocation->setCurrentText(QStringLiteral("Design Room"));
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
    });
    QTest::mouseClick(banner()->cmdButton, Qt::LeftButton);
    EXPECT_TRUE(settingsShown);
    EXPECT_EQ(modApp::getRegistryDB()->getDBIApp()->readLocationID(), kLocationID);
    EXPECT_FALSE(main->isBannerShown()) << banner()->getMessage().toStdString();
    EXPECT_TRUE(enabled("FileNew"));
}

// ---------------------------------------------------------------------------

// Tessary started on a fresh application data folder, with the welcome
// screen on and the Tip of the Day off, and perhaps a design named on its
// command line.
class DesignerBannerAtStart : public FreshAppData {
protected:
    void TearDown() override
    {
        stop();
        FreshAppData::TearDown();
    }

    frmMain* start(bool ready, const QStringList& documents)
    {
        modMainTessarySuite::setCommandLine(documents);
        modMainTessarySuite::registerProgram();
        modMainCommon::BuildHooks hooks = modMainCommon::buildHooks();
        hooks.loadAppSpecificComponents = [ready, open = hooks.loadAppSpecificComponents] {
            if (ready)
                designReadyCompany::makeReady();
            if (auto local = modApp::getPrdLocal()) {
                local->getOptionsShowDialogs()->setShowTipsDialog(false);
                local->getOptionsShowDialogs()->setShowWelcomeDialog(true);
            }
            open();
        };
        modMainCommon::setBuildHooks(std::move(hooks));
        EXPECT_TRUE(modMainCommon::Main());
        return frmMain::instance();
    }

    void stop()
    {
        programRun::takeOpenDesignsAsSaved();
        programRun::end(programRun::CommandLine);
    }
};

TEST_F(DesignerBannerAtStart, AFailedCheckClosesTheCommandLineDesignsAndOffersNoWelcomeScreen)
{
    QTemporaryDir designs;
    const QString card = designs.filePath(QStringLiteral("badge.kvq"));
    {
        clsDocument document;
        ASSERT_TRUE(modDesignerFiles::makeBlankCard(document));
        ASSERT_TRUE(modDesignerFiles::saveDesign(document, card));
    }
    struct Case {
        const char* name;
        bool ready;
        bool named;
        bool welcome;
    };
    const Case cases[] = {
        {"ready", true, false, true},
        {"ready, a design named", true, true, false},
        {"not ready, a design named", false, true, false},
        {"not ready", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(appData()).removeRecursively();
        modMessageBox::recorder().clear();
        int welcomes = 0;
        QTimer answer;
        answer.setInterval(5);
        QObject::connect(&answer, &QTimer::timeout, [&welcomes] {
            if (auto* welcome = qobject_cast<frmWelcome*>(QApplication::activeModalWidget());
                welcome && welcome->isVisible()) {
                ++welcomes;
                welcome->reject();
            }
        });
        answer.start();
        frmMain* main = start(c.ready, c.named ? QStringList{card} : QStringList());
        ASSERT_TRUE(main);
        EXPECT_EQ(main->isBannerShown(), !c.ready);
        EXPECT_EQ(main->openDocumentWindowCount(), c.ready && c.named ? 1 : 0);
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main, kWaitForDefaultMs));
        // The first activation decides on the welcome screen and runs it
        // (answered by the timer) before it returns.
        ASSERT_TRUE(QTest::qWaitFor([main] { return !main->isFirstActivationPending(); }, kWaitForDefaultMs));
        EXPECT_EQ(welcomes, c.welcome ? 1 : 0);
        EXPECT_TRUE(frmMain::commandLineDocuments().isEmpty());
        EXPECT_TRUE(shown().empty()) << shown().front().text.toStdString();
        EXPECT_TRUE(main->isEnabled());
        answer.stop();
        stop();
    }
}

// A first start on a company without a location: the banner stands alone,
// with New and Open off so that no design opens behind it; once the setup
// it asks for has made the company ready, the welcome screen comes, once,
// and its design opens in the design area.
TEST_F(DesignerBannerAtStart, TheWelcomeScreenComesOnceTheBannersSetupMadeTheCompanyReady)
{
    int welcomes = 0;
    bool bannerWithWelcome = true;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* welcome = qobject_cast<frmWelcome*>(QApplication::activeModalWidget());
        if (!welcome || !welcome->isVisible())
            return;
        ++welcomes;
        bannerWithWelcome = frmMain::instance()->isBannerShown();
        QTest::mouseClick(welcome->cmdFinish, Qt::LeftButton);
    });
    answer.start();
    frmMain* main = start(false, {});
    ASSERT_TRUE(main);
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main, kWaitForDefaultMs));
    // The first activation runs from the event queue.
    QApplication::processEvents();
    QApplication::processEvents();
    ASSERT_TRUE(main->isBannerShown());
    EXPECT_EQ(welcomes, 0);
    for (const char* command : {"FileNew", "FileOpen", "FileOpenSample"})
        EXPECT_FALSE(main->action(QString::fromLatin1(command))->isEnabled()) << command;

    designReadyCompany::makeReady();
    main->reloadUI();
    ASSERT_FALSE(main->isBannerShown()) << main->getMessageX()->getMessage().toStdString();
    EXPECT_TRUE(main->action(QStringLiteral("FileNew"))->isEnabled());
    WAIT_FOR_EQ(welcomes, 1);
    WAIT_FOR_TRUE(QApplication::activeModalWidget() == nullptr);
    EXPECT_FALSE(bannerWithWelcome);
    EXPECT_EQ(main->openDocumentWindowCount(), 1);
    EXPECT_TRUE(main->isEnabled());
    // Later reloads do not bring it again.
    main->reloadUI();
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_EQ(welcomes, 1);
    answer.stop();
}

} // namespace

namespace {

// The designer of a first start, on the sample company as the program makes
// it.
class DesignerBannerOnTheSample : public DesignerBannerAtStart {
protected:
    bool startsWithTheShippedSample() const override { return true; }

    // The program started and shown, its first activation done (the banner
    // then asks for this workstation's location); null on a failure.
    frmMain* startShown()
    {
        frmMain* main = start(false, {});
        if (!main) {
            ADD_FAILURE() << "no main window";
            return nullptr;
        }
        main->show();
        main->activateWindow();
        if (!QTest::qWaitForWindowActive(main, kWaitForDefaultMs) ||
            !QTest::qWaitFor([main] { return !main->isFirstActivationPending(); }, kWaitForDefaultMs)) {
            ADD_FAILURE() << "the main window did not come up";
            return nullptr;
        }
        return main;
    }
};

} // namespace

// The sample company has its front desk: the banner asks only for this
// workstation's location, and Local Settings from its button, with the
// sample's location chosen, brings the design area and the welcome screen.
TEST_F(DesignerBannerOnTheSample, LocalSettingsFromTheBannerPutsTheWorkstationAtTheSamplesLocation)
{
    int welcomes = 0;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&welcomes] {
        if (auto* welcome = qobject_cast<frmWelcome*>(QApplication::activeModalWidget());
            welcome && welcome->isVisible()) {
            ++welcomes;
            welcome->reject();
        }
    });
    answer.start();
    frmMain* main = startShown();
    ASSERT_TRUE(main);
    jMessage* banner = main->getMessageX();
    ASSERT_TRUE(main->isBannerShown());
    EXPECT_EQ(banner->getMessage(),
              QStringLiteral("Location has not been assigned to this terminal. Please assign a location to this terminal."));
    EXPECT_EQ(banner->cmdButton->text(), QStringLiteral("Local Settings..."));
    EXPECT_EQ(welcomes, 0);

    bool chosen = false;
    whenDialogShows<frmCompanyLocalSettings>([&chosen](frmCompanyLocalSettings* d) {
        chosen = d->cboCurrentLocation->findText(QStringLiteral("Main Reception")) >= 0;
        d->cboCurrentLocation->setCurrentText(QStringLiteral("Main Reception"));
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
    });
    QTest::mouseClick(banner->cmdButton, Qt::LeftButton);
    EXPECT_TRUE(chosen);
    ASSERT_FALSE(main->isBannerShown()) << banner->getMessage().toStdString();
    EXPECT_TRUE(main->action(QStringLiteral("FileNew"))->isEnabled());
    WAIT_FOR_EQ(welcomes, 1);
    answer.stop();
}

// Local Settings from the banner, opened by the keyboard in every language,
// shows the sample's location whole in its box: the box is sized for the
// locations it lists, not for the empty box it was before they were read
// (in French the longer label left "Main Receptio").
TEST_F(DesignerBannerOnTheSample, LocalSettingsShowsTheLocationWholeInEveryLanguage)
{
    frmMain* main = startShown();
    ASSERT_TRUE(main);
    ASSERT_TRUE(main->isBannerShown());
    QPushButton* button = main->getMessageX()->cmdButton;
    for (int32_t language = 0; language <= 4; ++language) {
        SCOPED_TRACE(language);
        modL10::clearStrings();
        modL10::openLanguageDatabase(language);
        const auto english = qScopeGuard([] {
            modL10::clearStrings();
            modL10::openLanguageDatabase(0);
        });
        bool shown = false;
        QString name;
        int textWidth = 0;
        int room = 0;
        whenDialogShows<frmCompanyLocalSettings>([&](frmCompanyLocalSettings* d) {
            shown = true;
            QComboBox* box = d->cboCurrentLocation;
            name = box->currentText();
            QStyleOptionComboBox option;
            option.initFrom(box);
            option.editable = box->isEditable();
            option.currentText = name;
            option.frame = box->hasFrame();
            room = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, box).width();
            textWidth = box->fontMetrics().horizontalAdvance(name);
            QTest::keyClick(d, Qt::Key_Escape);
        });
        main->activateWindow();
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
        ASSERT_TRUE(shown);
        EXPECT_EQ(name, QStringLiteral("Main Reception"));
        EXPECT_LE(textWidth, room) << "the box shows " << room << " of " << textWidth << " pixels";
    }
}
