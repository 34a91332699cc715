// The Local Settings dialog as a receptionist uses it from the desk's Admin
// menu: what each control stores in the location's preferences in the
// company file, how stored delays show, the location change, and that
// opening, cancelling, a refused or a failed Save store nothing.
#include "testsupport/waitFor.h"
#include "app/tests/halvernTestSupport.h"
#include "app/tests/headlessProgram.h"
#include "testsupport/damagedContainer.h"
#include "widgets/datetime/jTime.h"
#include "widgets/datetime/modDate.h"
#include "windows/desk/frmCompanyLocalSettings.h"
#include "windows/logs/frmAdminLogDefinition.h"
#include "windows/logs/jLogDateRange.h"
#include "windows/logs/jWeekdaySettings.h"
#include "visitor/logs/clsAdminLogDefinition.h"
#include "shell/databases/clsAdminDBIPrd.h"
#include "visitor/settings/clsOptionsCalendar.h"
#include "visitor/store/modVisitorStores.h"
#include "shell/startup/modFirstUseDialogs.h"
#include "shell/preferences/clsAppPrds.h"
#include "shell/databases/infLoginAccounts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListWidget>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QDateEdit>
#include <QTimeEdit>

namespace {

// The time the time box holds; invalid when it holds none.
QTime timeIn(const jTime* box)
{
    rt::OleDate value;
    return modDate::readDateTime(box->getTime(), value) ? value.toDateTime().time() : QTime();
}

// A time as a time box shows it, in the user's language.
QString shownTime(QTime time)
{
    return modDate::getTimeText(QVariant(time));
}

class LocalSettings : public HalvernProgram {
protected:
    void SetUp() override
    {
        HalvernProgram::SetUp();
        // The dialogs of a new workstation's first showing (the welcome
        // wizard, then the account setup invitation), which come from the
        // event loop once the desk has shown, are not what these tests
        // drive: they would take the focus from the dialog a test opens.
        modFirstUseDialogs::setWanted(false);
        if (language() != 0)
            ASSERT_NO_FATAL_FAILURE(headlessProgram::chooseLanguage(modMainHalvern::registerProgram, language()));
        w = start();
        ASSERT_TRUE(w);
        company = modFilePathsCommon::getAdminDBPath();
        setUpLobbyDesk(w, {QStringLiteral("CREATE TABLE Visitors (CardID TEXT, Name TEXT)")}, false);
        runSql(company, {QStringLiteral("INSERT INTO resLocation (ID, Name) VALUES (6, 'Dock')"),
                         QStringLiteral("INSERT INTO accLocationPermission (LocationID, FunctionalGroupID) VALUES (6, -1)")});
        modApp::getAppPrds()->savePrds();
        modMessageBox::recorder().clear();
    }

    void TearDown() override
    {
        HalvernProgram::TearDown();
        modFirstUseDialogs::setWanted(true);
    }

    // Opens the dialog from the menu; inDialog runs in it and closes it.
    void useDialog(std::function<void(frmCompanyLocalSettings*)> inDialog)
    {
        bool ran = false;
        // The wait ends with this call: a dialog that never came must not
        // find, later, the variables of a call that has returned.
        const QPointer<QTimer> waiting = onDialog<frmCompanyLocalSettings>([&](frmCompanyLocalSettings* d) {
            ran = true;
            inDialog(d);
        });
        const auto stopWaiting = qScopeGuard([&waiting] { delete waiting.data(); });
        ASSERT_TRUE(w->mnuLocalSettings->isEnabled());
        w->mnuLocalSettings->trigger();
        EXPECT_TRUE(ran);
    }

    static std::shared_ptr<clsAdminPrdLocal> stored(int32_t locationID)
    {
        const auto prd = modApp::getDBIPrd();
        return prd ? prd->getPrdLocalForLocationID(locationID) : nullptr;
    }

    std::string blocks() const
    {
        return sqlite3(company, QStringLiteral("SELECT LocationID, UserID, hex(Blob) FROM prdBlock ORDER BY 1, 2"));
    }

    static int32_t locationID() { return modApp::getRegistryDB()->getDBIApp()->readLocationID(); }

    // A custom log's definition dialog, its date range given to inDialog
    // once the dialog is active.
    static void inCustomLogDates(const std::function<void(frmAdminLogDefinition*, jLogDateRange*)>& inDialog)
    {
        clsAdminLogDefinition definition;
        definition.setName(QStringLiteral("Visits"));
        definition.getDateChoice().setDateOption(clsAdminLogChoiceDate::Custom);
        frmAdminLogDefinition dialog;
        dialog.initializeDialog(&definition, -1, -1, {});
        bool ran = false;
        onDialog<frmAdminLogDefinition>([&](frmAdminLogDefinition* d) {
            ran = true;
            d->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(d, kWaitForDefaultMs));
            jLogDateRange* range = d->findChild<jLogDateRange*>();
            ASSERT_TRUE(range);
            inDialog(d, range);
        });
        dialog.exec();
        EXPECT_TRUE(ran);
    }

    static void choose(QComboBox* box, int32_t id)
    {
        const int i = box->findData(id);
        ASSERT_GE(i, 0);
        box->setCurrentIndex(i);
        emit box->activated(i);
    }

    // The language the desk's windows speak (English unless a test says).
    virtual int32_t language() const { return 0; }

    frmHalvern* w = nullptr;
    QString company;
};

class LocalSettingsInLanguage : public LocalSettings, public ::testing::WithParamInterface<int32_t> {
protected:
    int32_t language() const override { return GetParam(); }
};

// The company's preferences row whose packed data is damaged is told once,
// as the stored preferences, in a box that names no routine; they are read
// again from their defaults.
TEST_F(LocalSettings, DamagedPackedPreferencesAreToldOnceAsThePreferences)
{
    const QByteArray packed = testsupport::damagedContainer();
    runSql(company, {QStringLiteral("UPDATE prdBlock SET Blob = ? WHERE LocationID = 0 AND UserID = 0")}, {{packed}});
    modMessageBox::recorder().clear();
    // As a start reads them.
    modApp::getAppPrds()->loadPrds();
    const auto& shown = modMessageBox::recorder().shown();
    QStringList texts;
    for (const auto& box : shown)
        texts << box.text;
    ASSERT_EQ(shown.size(), 1u) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.front().startsWith(QStringLiteral("The stored preferences ("))) << texts.front().toStdString();
}

TEST_F(LocalSettings, EachControlIsStoredInTheLocationsPreferences)
{
    using Options = clsOptionsHVLocal;
    struct Case {
        const char* name;
        std::function<void(frmCompanyLocalSettings*)> set;
        std::function<void(const clsAdminPrdLocal&)> check;
    };
    const auto hv = [](const clsAdminPrdLocal& r) { return r.getOptionsHVLocal(); };
    const std::vector<Case> cases = {
        {"hidden screens leave the start screen on the first shown",
         [](frmCompanyLocalSettings* d) {
             d->chkShowPersonInOut->click();
             d->chkShowPersonRecords->click();
             EXPECT_EQ(d->cboStartupTab->count(), 4);
             EXPECT_EQ(d->cboStartupTab->currentText(), QStringLiteral("Logs"));
         },
         [hv](const clsAdminPrdLocal& r) {
             EXPECT_FALSE(hv(r)->getShowPersonInOut());
             EXPECT_FALSE(hv(r)->getShowPersonRecords());
             EXPECT_TRUE(hv(r)->getShowPersonLogs());
             EXPECT_EQ(hv(r)->getStartupTab(), 2);
         }},
        {"every screen hidden stores start screen 0",
         [](frmCompanyLocalSettings* d) {
             for (QCheckBox* c : {d->chkShowPersonInOut, d->chkShowPersonRecords, d->chkShowPersonLogs,
                                  d->chkShowEquipmentInOut, d->chkShowEquipmentRecords, d->chkShowEquipmentLogs})
                 c->click();
             EXPECT_EQ(d->cboStartupTab->count(), 0);
         },
         [hv](const clsAdminPrdLocal& r) {
             const Options& o = *hv(r);
             EXPECT_FALSE(o.getShowEquipmentInOut() || o.getShowEquipmentRecords() || o.getShowEquipmentLogs());
             EXPECT_EQ(o.getStartupTab(), 0);
         }},
        {"start screen and hidden scan input",
         [](frmCompanyLocalSettings* d) {
             d->cboStartupTab->setCurrentIndex(d->cboStartupTab->findData(5));
             d->chkMaskScanInput->click();
         },
         [hv](const clsAdminPrdLocal& r) {
             EXPECT_EQ(hv(r)->getStartupTab(), 5);
             EXPECT_TRUE(hv(r)->getMaskScanInput());
         }},
        {"delays are stored in milliseconds",
         [](frmCompanyLocalSettings* d) {
             d->jSpinSubmitDelay->setValue(7);
             d->chkAutoAcknowledge->click();
             d->jspinAutoAcknowledgeDelay->setValue(4);
         },
         [hv](const clsAdminPrdLocal& r) {
             EXPECT_EQ(hv(r)->getAutoSubmitDelay(), 7000);
             EXPECT_TRUE(hv(r)->getEnableAutoAcknowledge());
             EXPECT_EQ(hv(r)->getAutoAcknowledgeDelay(), 4000);
         }},
        {"timer processing at once",
         [](frmCompanyLocalSettings* d) {
             d->chkEnableCheckInOutTimeout->click();
             d->optProcessCheckInOut->click();
             d->jSpinAutoCheckInOutDelay->setValue(0);
         },
         [hv](const clsAdminPrdLocal& r) {
             EXPECT_EQ(hv(r)->getTimeoutAction(), 1);
             EXPECT_EQ(hv(r)->getAutoCheckInOutDelay(), 0);
         }},
        {"timer cancelling after three seconds",
         [](frmCompanyLocalSettings* d) {
             d->chkEnableCheckInOutTimeout->click();
             d->optCancelCheckInOut->click();
             d->jSpinAutoCheckInOutDelay->setValue(3);
         },
         [hv](const clsAdminPrdLocal& r) {
             EXPECT_EQ(hv(r)->getTimeoutAction(), 2);
             EXPECT_EQ(hv(r)->getAutoCheckInOutDelay(), 3000);
         }},
        {"timer off still stores the delay shown",
         [](frmCompanyLocalSettings* d) {
             EXPECT_FALSE(d->chkEnableCheckInOutTimeout->isChecked());
             EXPECT_FALSE(d->jSpinAutoCheckInOutDelay->isEnabled());
         },
         [hv](const clsAdminPrdLocal& r) { EXPECT_EQ(hv(r)->getTimeoutAction(), 0); }},
        {"check-out with the automatic check-out of everyone",
         [](frmCompanyLocalSettings* d) {
             EXPECT_FALSE(d->chkEnableAutoCheckOut->isEnabled());
             d->chkEnableCheckOut->click();
             d->chkEnableAutoCheckOut->click();
             d->jTime_AutoCheckOut->setTime(QTime(18, 30));
         },
         [hv](const clsAdminPrdLocal& r) {
             EXPECT_TRUE(hv(r)->getEnableCheckOut());
             EXPECT_TRUE(hv(r)->getEnableAutoCheckOut());
             EXPECT_EQ(hv(r)->getAutoCheckOutTime().toDateTime().time(), QTime(18, 30));
         }},
        {"automatic check-out at a whole hour chosen from the time box's list by keyboard",
         [](frmCompanyLocalSettings* d) {
             d->chkEnableCheckOut->click();
             d->chkEnableAutoCheckOut->click();
             QComboBox* hours = d->jTime_AutoCheckOut->cboTime;
             ASSERT_EQ(hours->count(), 24);
             EXPECT_EQ(hours->itemText(0), QStringLiteral("12:00 AM"));
             EXPECT_EQ(hours->itemText(12), QStringLiteral("12:00 PM"));
             EXPECT_EQ(hours->itemText(23), QStringLiteral("11:00 PM"));
             hours->setFocus();
             // From no entry chosen down to the fourteenth, "01:00 PM".
             for (int i = 0; i < 14; ++i)
                 QTest::keyClick(hours, Qt::Key_Down);
             EXPECT_EQ(hours->currentText(), shownTime(QTime(13, 0)));
         },
         [hv](const clsAdminPrdLocal& r) {
             EXPECT_TRUE(hv(r)->getEnableAutoCheckOut());
             EXPECT_EQ(hv(r)->getAutoCheckOutTime().toDateTime().time(), QTime(13, 0));
         }},
        {"clearing check-out clears the automatic check-out",
         [](frmCompanyLocalSettings* d) {
             d->chkEnableCheckOut->click();
             d->chkEnableAutoCheckOut->click();
             d->chkEnableCheckOut->click();
             EXPECT_FALSE(d->chkEnableAutoCheckOut->isChecked());
             EXPECT_FALSE(d->chkEnableAutoCheckOut->isEnabled());
         },
         [hv](const clsAdminPrdLocal& r) {
             EXPECT_FALSE(hv(r)->getEnableCheckOut());
             EXPECT_FALSE(hv(r)->getEnableAutoCheckOut());
         }},
        {"records-screen check-in and the start-up windows",
         [](frmCompanyLocalSettings* d) {
             d->chkEnableManualCheckIn->click();
             d->chkWizard->click();
             d->chkTipOfDay->click();
         },
         [hv](const clsAdminPrdLocal& r) {
             EXPECT_FALSE(hv(r)->getEnableManualCheckIn());
             EXPECT_FALSE(r.getOptionsShowDialogs()->getShowWelcomeDialog());
             EXPECT_FALSE(r.getOptionsShowDialogs()->getShowTipsDialog());
         }},
        {"weekend days",
         [](frmCompanyLocalSettings* d) {
             for (int i = 1; i <= 7; ++i) {
                 const int32_t day = d->jWeekdaySettings1->weekdayOfBox(i);
                 d->jWeekdaySettings1->chkWeekend[static_cast<size_t>(i)]->setChecked(day == 6);
             }
         },
         [](const clsAdminPrdLocal& r) {
             const auto calendar = modVisitorStores::optionsCalendar(r);
             ASSERT_TRUE(calendar);
             EXPECT_EQ(calendar->getWeekends(), QVariantList{QStringLiteral("6")});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the records' defaults.
        modDeskOptions::prdLocal()->assignObject(std::make_shared<clsAdminPrdLocal>().get());
        ASSERT_TRUE(modApp::getAppPrds()->savePrds());
        useDialog([&](frmCompanyLocalSettings* d) {
            c.set(d);
            QTest::mouseClick(d->cmdSave, Qt::LeftButton);
            EXPECT_FALSE(d->isVisible());
        });
        const auto record = stored(5);
        ASSERT_TRUE(record);
        c.check(*record);
    }
}

TEST_F(LocalSettings, StoredDelaysShowInWholeSecondsWithinTheirRangeAndAreStoredBackSo)
{
    struct Case {
        int32_t stored;
        int shown;
    };
    for (const Case& c : {Case{2500, 2}, Case{3500, 4}, Case{0, 1}, Case{400000, 300}, Case{1499, 1}}) {
        SCOPED_TRACE(c.stored);
        const auto options = modDeskOptions::hvLocal();
        options->setAutoSubmitDelay(c.stored);
        options->setAutoAcknowledgeDelay(c.stored);
        options->setAutoCheckInOutDelay(c.stored);
        useDialog([&](frmCompanyLocalSettings* d) {
            EXPECT_EQ(d->jSpinSubmitDelay->value(), c.shown);
            EXPECT_EQ(d->jspinAutoAcknowledgeDelay->value(), c.shown);
            QTest::mouseClick(d->cmdSave, Qt::LeftButton);
        });
        const auto record = stored(5);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->getOptionsHVLocal()->getAutoSubmitDelay(), c.shown * 1000);
        EXPECT_EQ(record->getOptionsHVLocal()->getAutoAcknowledgeDelay(), c.shown * 1000);
        EXPECT_EQ(record->getOptionsHVLocal()->getAutoCheckInOutDelay(), (c.stored == 0 ? 0 : c.shown) * 1000);
    }
}

TEST_F(LocalSettings, OpeningCancellingOrChoosingAnotherLocationStoresNothing)
{
    const std::string before = blocks();
    useDialog([&](frmCompanyLocalSettings* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Local Settings - Lobby"));
        EXPECT_EQ(d->cboCurrentLocation->currentText(), QStringLiteral("Lobby"));
        choose(d->cboCurrentLocation, 6);
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Local Settings - Dock"));
        d->chkMaskScanInput->click();
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    EXPECT_EQ(blocks(), before);
    EXPECT_EQ(locationID(), 5);
    EXPECT_FALSE(modDeskOptions::hvLocal()->getMaskScanInput());
}

TEST_F(LocalSettings, SavingAnotherLocationMovesTheDeskThereWithTheShownSettings)
{
    {
        clsAdminPrdLocal dock;
        dock.getOptionsHVLocal()->setAutoSubmitDelay(9000);
        dock.getOptionsHVLocal()->setStartupTab(4);
        const auto prd = modApp::getDBIPrd();
        ASSERT_TRUE(prd->updatePrdLocalForLocationID(6, &dock));
    }
    useDialog([&](frmCompanyLocalSettings* d) {
        choose(d->cboCurrentLocation, 6);
        EXPECT_EQ(d->jSpinSubmitDelay->value(), 9);
        EXPECT_EQ(d->cboStartupTab->currentData().toInt(), 4);
        d->chkEnableCheckOut->click();
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(locationID(), 6);
    const auto dock = stored(6);
    ASSERT_TRUE(dock);
    EXPECT_EQ(dock->getOptionsHVLocal()->getAutoSubmitDelay(), 9000);
    EXPECT_TRUE(dock->getOptionsHVLocal()->getEnableCheckOut());
    EXPECT_TRUE(modDeskOptions::hvLocal()->getEnableCheckOut());
    EXPECT_FALSE(stored(5)->getOptionsHVLocal()->getEnableCheckOut());
    // Reopened, the dialog shows what was saved.
    useDialog([&](frmCompanyLocalSettings* d) {
        EXPECT_EQ(d->cboCurrentLocation->currentText(), QStringLiteral("Dock"));
        EXPECT_TRUE(d->chkEnableCheckOut->isChecked());
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
}

// A desk without a location whose language was chosen (French) is given
// one in Local Settings: the desk keeps its language there.
TEST_F(LocalSettings, TheLanguageChosenWithoutALocationStaysWhenTheDeskGetsOne)
{
    const auto prds = modApp::getStoredPrds();
    ASSERT_TRUE(prds);
    ASSERT_TRUE(modApp::getRegistryDB()->getDBIApp()->writeLocationID(0));
    ASSERT_TRUE(prds->loadPrdLocal());
    ASSERT_EQ(prds->getL10Language(), 0);
    prds->getAdminPrdLocal()->setL10Language(1);
    ASSERT_TRUE(prds->savePrdLocal());
    w->reloadUI();
    useDialog([&](frmCompanyLocalSettings* d) {
        choose(d->cboCurrentLocation, 6);
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(locationID(), 6);
    EXPECT_EQ(prds->getL10Language(), 1);
    const auto dock = stored(6);
    ASSERT_TRUE(dock);
    EXPECT_EQ(dock->getL10Language(), 1);
    // A location with a language of its own keeps it: the desk moved on
    // to the Lobby, which was set to Spanish, speaks Spanish there.
    {
        clsAdminPrdLocal lobby;
        lobby.setL10Language(2);
        ASSERT_TRUE(modApp::getDBIPrd()->updatePrdLocalForLocationID(5, &lobby));
    }
    useDialog([&](frmCompanyLocalSettings* d) {
        choose(d->cboCurrentLocation, 5);
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
    });
    EXPECT_EQ(locationID(), 5);
    EXPECT_EQ(prds->getL10Language(), 2);
}

// A new desk on a company file that other desks use has no location yet:
// its Local Settings show the settings stored for the location the list
// offers, and Save keeps them there, not the defaults of no location.
TEST_F(LocalSettings, ADeskWithoutALocationShowsAndKeepsTheOfferedLocationsSettings)
{
    for (const int32_t id : {1, 5, 6}) {
        clsAdminPrdLocal other;
        other.getOptionsHVLocal()->setEnableCheckOut(true);
        other.getOptionsHVLocal()->setEnableAutoCheckOut(true);
        rt::OleDate time;
        ASSERT_TRUE(modDate::readDateTime(QVariant(QTime(18, 30)), time));
        other.getOptionsHVLocal()->setAutoCheckOutTime(time);
        ASSERT_TRUE(modApp::getDBIPrd()->updatePrdLocalForLocationID(id, &other));
    }
    ASSERT_TRUE(modApp::getRegistryDB()->getDBIApp()->writeLocationID(0));
    ASSERT_TRUE(modApp::getStoredPrds()->loadPrdLocal());
    w->reloadUI();
    int32_t offered = 0;
    useDialog([&](frmCompanyLocalSettings* d) {
        offered = d->cboCurrentLocation->currentData().toInt();
        EXPECT_TRUE(d->chkEnableCheckOut->isChecked());
        EXPECT_TRUE(d->chkEnableAutoCheckOut->isChecked());
        EXPECT_EQ(timeIn(d->jTime_AutoCheckOut), QTime(18, 30));
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
    });
    ASSERT_GT(offered, 0);
    EXPECT_EQ(locationID(), offered);
    const auto kept = stored(offered);
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->getOptionsHVLocal()->getEnableCheckOut());
    EXPECT_TRUE(kept->getOptionsHVLocal()->getEnableAutoCheckOut());
    EXPECT_EQ(kept->getOptionsHVLocal()->getAutoCheckOutTime().toDateTime().time(), QTime(18, 30));
}

TEST_F(LocalSettings, ARefusedOrFailedSaveKeepsTheDialogOpenAndStoresNothing)
{
    const std::string before = blocks();
    useDialog([&](frmCompanyLocalSettings* d) {
        // Cancelling at once is refused: the check-in/out page comes up.
        d->chkEnableCheckInOutTimeout->click();
        d->optCancelCheckInOut->click();
        d->jSpinAutoCheckInOutDelay->setValue(0);
        d->lsvCategories->setCurrentRow(3);
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_EQ(modMessageBox::recorder().last().text,
                  QStringLiteral("Automatic cancelation requires a minimum delay of one second."));
        EXPECT_EQ(d->lsvCategories->currentRow(), 1);
        EXPECT_TRUE(d->fraConfigCategory[1]->isVisible());
        EXPECT_EQ(blocks(), before);

        // The company file refuses the write: the error is shown and the
        // dialog stays open with what was entered.
        d->jSpinAutoCheckInOutDelay->setValue(2);
        runSql(company, {QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON prdBlock BEGIN "
                                        "SELECT RAISE(ABORT, 'refused'); END")});
        modMessageBox::recorder().clear();
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        EXPECT_FALSE(modMessageBox::recorder().shown().empty());
        EXPECT_EQ(blocks(), before);
        EXPECT_EQ(d->jSpinAutoCheckInOutDelay->value(), 2);

        runSql(company, {QStringLiteral("DROP TRIGGER refuse")});
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
        EXPECT_FALSE(d->isVisible());
    });
    const auto record = stored(5);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->getOptionsHVLocal()->getTimeoutAction(), 2);
    EXPECT_EQ(record->getOptionsHVLocal()->getAutoCheckInOutDelay(), 2000);
}

// A steward who may configure local settings opens the dialog; while it is
// open another desk deletes the steward's account. Save is refused with
// the store's words, the dialog stays with what was entered, and neither
// the location's row nor the settings the desk works with change, also
// when the desk closes.
TEST_F(LocalSettings, ASaveWithoutTheRightIsRefusedAndTheDeskKeepsItsSettings)
{
    addUser(QStringLiteral("steward"), QStringLiteral("Stewards"), {Role::ConfigureLocalSettings, Role::TrackPeople},
            QStringLiteral("pw"));
    modApp::setAdminAccUser(modLoginAccounts::service().getUserAccount(QStringLiteral("steward")));
    const auto locationsRow = [this, here = locationID()] {
        return sqlite3(company,
                       QStringLiteral("SELECT hex(Blob) FROM prdBlock WHERE LocationID = %1 AND UserID = 0").arg(here));
    };
    const std::string before = locationsRow();
    ASSERT_FALSE(before.empty());
    const bool checkOut = modDeskOptions::prdLocal()->getOptionsHVLocal()->getEnableCheckOut();
    useDialog([&](frmCompanyLocalSettings* d) {
        d->lsvCategories->setCurrentRow(1);
        d->chkEnableCheckOut->click();
        runSql(company, {QStringLiteral("DELETE FROM accFunctionalGroupMembership WHERE UserID = "
                                        "(SELECT ID FROM accUser WHERE UserName = 'steward')"),
                         QStringLiteral("DELETE FROM accUser WHERE UserName = 'steward'")});
        modMessageBox::recorder().clear();
        QTest::mouseClick(d->cmdSave, Qt::LeftButton);
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(modMessageBox::recorder().shown().size(), 1u);
        EXPECT_TRUE(modMessageBox::recorder().last().text.contains(
            QStringLiteral("You do not have permission to do this.")))
            << modMessageBox::recorder().last().text.toStdString();
        EXPECT_EQ(d->chkEnableCheckOut->isChecked(), !checkOut);
        QTest::mouseClick(d->cmdCancel, Qt::LeftButton);
    });
    EXPECT_EQ(locationsRow(), before);
    EXPECT_EQ(modDeskOptions::prdLocal()->getOptionsHVLocal()->getEnableCheckOut(), checkOut);
    modMessageBox::recorder().clear();
    w->close();
    EXPECT_EQ(locationsRow(), before);
}

} // namespace

namespace {

// Presses Tab in the window until the control has the focus.
void tabTo(QWidget* window, QWidget* control)
{
    for (int i = 0; i < 80 && QApplication::focusWidget() != control; ++i) {
        QWidget* at = QApplication::focusWidget();
        QTest::keyClick(at ? at : window, Qt::Key_Tab);
    }
    QWidget* at = QApplication::focusWidget();
    ASSERT_EQ(at, control) << control->objectName().toStdString() << " not reached; the focus is on "
                           << (at ? at->objectName().toStdString() + " (" + at->metaObject()->className() + ") in "
                                        + at->window()->objectName().toStdString() + " (" + at->window()->metaObject()->className() + ")"
                                  : std::string("nothing"));
}

void typeInto(QWidget* window, QWidget* control, const QString& keys)
{
    tabTo(window, control);
    QTest::keyClicks(control, keys);
}

// Check out and automatic check-out ticked by keyboard, so the time box
// takes the focus.
void tickAutoCheckOut(frmCompanyLocalSettings* d)
{
    for (QCheckBox* tick : {d->chkEnableCheckOut, d->chkEnableAutoCheckOut}) {
        tabTo(d, tick);
        if (!tick->isChecked())
            QTest::keyClick(tick, Qt::Key_Space);
    }
}

// Types the text one key at a time into whatever has the focus, as a user
// on a US keyboard does: a capital or a colon is typed with Shift held, its
// press and release keys of their own.
void typeAsAUser(const QString& text)
{
    static const QString kShifted = QStringLiteral(":~!@#$%^&*()_+{}|\"<>?");
    for (const QChar c : text) {
        QWidget* at = QApplication::focusWidget();
        ASSERT_TRUE(at);
        const bool shift = c.isUpper() || kShifted.contains(c);
        if (shift)
            QTest::keyPress(at, Qt::Key_Shift);
        QTest::keyClick(at, c.toLatin1(), shift ? Qt::ShiftModifier : Qt::NoModifier);
        if (shift)
            QTest::keyRelease(at, Qt::Key_Shift, Qt::ShiftModifier);
    }
}

// The dialog made active and its check in / out page chosen by keyboard.
void toCheckInOutPage(frmCompanyLocalSettings* d)
{
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d, kWaitForDefaultMs));
    tabTo(d, d->lsvCategories);
    QTest::keyClick(d->lsvCategories, Qt::Key_Home);
    QTest::keyClick(d->lsvCategories, Qt::Key_Down);
}

} // namespace

// The receptionist sets the check in / out page by keyboard alone: the
// arrow keys choose the page, Tab reaches each box, typed digits replace
// what a number box and a time box show, Space ticks, Enter saves.
TEST_F(LocalSettings, NumberAndTimeBoxesTakeTypedValuesByKeyboardAlone)
{
    int typedDelay = 0;
    useDialog([&](frmCompanyLocalSettings* d) {
        ASSERT_NO_FATAL_FAILURE(toCheckInOutPage(d));
        ASSERT_TRUE(d->jSpinSubmitDelay->isVisible());
        // A value other than the one typed, so appended digits show.
        const int shown = d->jSpinSubmitDelay->value();
        typedDelay = shown == 4 ? 5 : 4;
        const QString typed = QString::number(typedDelay);
        typeInto(d, d->jSpinSubmitDelay, typed);
        EXPECT_EQ(d->jSpinSubmitDelay->text(), typed);
        tabTo(d, d->chkEnableCheckOut);
        QTest::keyClick(d->chkEnableCheckOut, Qt::Key_Space);
        tabTo(d, d->chkEnableAutoCheckOut);
        QTest::keyClick(d->chkEnableAutoCheckOut, Qt::Key_Space);
        typeInto(d, d->jTime_AutoCheckOut->cboTime, QStringLiteral("173045"));
        // Shift+Tab back into the box selects what it shows: typing
        // replaces it.
        tabTo(d, d->chkEnableManualCheckIn);
        EXPECT_EQ(timeIn(d->jTime_AutoCheckOut), QTime(17, 30, 45));
        QTest::keyClick(d->chkEnableManualCheckIn, Qt::Key_Backtab);
        ASSERT_EQ(QApplication::focusWidget(), d->jTime_AutoCheckOut->cboTime);
        QTest::keyClicks(d->jTime_AutoCheckOut->cboTime, QStringLiteral("173010"));
        EXPECT_EQ(d->jTime_AutoCheckOut->cboTime->currentText(), QStringLiteral("173010"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(d->isVisible());
    });
    const auto record = stored(locationID());
    ASSERT_TRUE(record);
    const auto hv = record->getOptionsHVLocal();
    EXPECT_TRUE(hv->getEnableAutoCheckOut());
    EXPECT_EQ(hv->getAutoCheckOutTime().toDateTime().time(), QTime(17, 30, 10));
    EXPECT_EQ(hv->getAutoSubmitDelay(), typedDelay * 1000);
}

// A time typed over the whole box (Ctrl+A, then the time) is taken as it
// was typed, or refused with a message that names it, the box keeping its
// value and the window its place; a date box of another window alike.
TEST_F(LocalSettings, ATimeOrDateTypedWholeIsTakenWholeOrRefused)
{
    const auto typeWhole = [](QWidget* box, const QString& text) {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    };
    auto& box = modMessageBox::recorder();
    useDialog([&](frmCompanyLocalSettings* d) {
        ASSERT_NO_FATAL_FAILURE(toCheckInOutPage(d));
        ASSERT_NO_FATAL_FAILURE(tickAutoCheckOut(d));
        tabTo(d, d->jTime_AutoCheckOut->cboTime);
        d->jTime_AutoCheckOut->setTime(QTime(23, 0, 0));
        // Refused: the message names what was typed; Enter does not close
        // the window and the box shows its value again.
        struct Case {
            const char* typed;
        };
        const Case refused[] = {{"25:61:00"}, {"17:5x"}, {"noon"}, {"1:2:3:4"}};
        for (const Case& c : refused) {
            SCOPED_TRACE(c.typed);
            box.clear();
            typeWhole(d->jTime_AutoCheckOut, QString::fromUtf8(c.typed));
            QTest::keyClick(d->jTime_AutoCheckOut, Qt::Key_Return);
            WAIT_FOR_TRUE(!box.shown().empty());
            EXPECT_TRUE(box.last().text.contains(QString::fromUtf8(c.typed))) << box.last().text.toStdString();
            EXPECT_TRUE(d->isVisible());
            EXPECT_EQ(timeIn(d->jTime_AutoCheckOut), QTime(23, 0, 0));
            EXPECT_EQ(d->jTime_AutoCheckOut->cboTime->currentText(), shownTime(QTime(23, 0, 0)));
        }
        box.clear();
        typeWhole(d->jTime_AutoCheckOut, QStringLiteral("17:56:00"));
        QTest::keyClick(d->jTime_AutoCheckOut, Qt::Key_Return);
        EXPECT_TRUE(box.shown().empty());
        EXPECT_FALSE(d->isVisible());
    });
    const auto record = stored(locationID());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->getOptionsHVLocal()->getAutoCheckOutTime().toDateTime().time(), QTime(17, 56, 0));

    // Saved by the Save button's key straight from the box, the time just
    // typed is the one kept; one refused keeps the window open.
    useDialog([&](frmCompanyLocalSettings* d) {
        ASSERT_NO_FATAL_FAILURE(toCheckInOutPage(d));
        tabTo(d, d->jTime_AutoCheckOut->cboTime);
        box.clear();
        typeWhole(d->jTime_AutoCheckOut, QStringLiteral("noon"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        WAIT_FOR_TRUE(!box.shown().empty());
        EXPECT_TRUE(d->isVisible());
        ASSERT_EQ(QApplication::focusWidget(), d->jTime_AutoCheckOut->cboTime);
        box.clear();
        typeWhole(d->jTime_AutoCheckOut, QStringLiteral("12:42:00"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::AltModifier);
        WAIT_FOR_TRUE(!d->isVisible());
        EXPECT_TRUE(box.shown().empty());
    });
    const auto saved = stored(locationID());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->getOptionsHVLocal()->getAutoCheckOutTime().toDateTime().time(), QTime(12, 42, 0));

    // A custom log's date box: the whole date typed is the date; leaving
    // the box with a day the month does not have refuses it.
    inCustomLogDates([&](frmAdminLogDefinition* d, jLogDateRange* range) {
        QDateEdit* from = range->DTPicker_FromDate;
        QTest::keyClick(d, Qt::Key_M, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), from);
        const QString format = from->displayFormat();
        typeWhole(from, from->locale().toString(QDate(2026, 12, 29), format));
        QTest::keyClick(from, Qt::Key_Tab);
        EXPECT_EQ(from->date(), QDate(2026, 12, 29));
        from->setFocus();
        box.clear();
        typeWhole(from, from->locale().toString(QDate(2026, 2, 28), format).replace(QStringLiteral("28"), QStringLiteral("31")));
        range->DTPicker_ToDate->setFocus();
        WAIT_FOR_TRUE(!box.shown().empty());
        EXPECT_EQ(from->date(), QDate(2026, 12, 29));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
}

// A custom log's dates and times by keyboard alone: the label's access key
// reaches the date box ("Fro&m" Alt+M, "T&o" Alt+O, letters free beside
// the desk's menus on the Logs tab), digits typed part by part replace
// the date shown, Tab moves on to the time box, whose digits replace the
// time. The boxes of the assembled program behave so in every window.
TEST_F(LocalSettings, DateAndTimeBoxesReachedByTheirLabelsTakeTypedDigits)
{
    // The first part of a date box is its day or its month (by the
    // language); digits typed there replace it. A day and a month no date
    // shown today has, so that digits lost show.
    const auto firstPart = [](const QDateEdit* box) {
        return box->sectionAt(0) == QDateTimeEdit::DaySection ? box->date().day() : box->date().month();
    };
    const int shownFirst = QDate::currentDate().day() == 9 || QDate::currentDate().month() == 9 ? 11 : 9;
    const QString typedFirst = QStringLiteral("%1").arg(shownFirst, 2, 10, QLatin1Char('0'));
    inCustomLogDates([&](frmAdminLogDefinition* d, jLogDateRange* range) {
        ASSERT_TRUE(range->DTPicker_FromDate->isEnabled());
        QTest::keyClick(d, Qt::Key_M, Qt::AltModifier);
        ASSERT_EQ(QApplication::focusWidget(), range->DTPicker_FromDate);
        QTest::keyClicks(range->DTPicker_FromDate, typedFirst);
        // Tab reads the date typed and leaves it for its time; the digits
        // typed there are hours, minutes and seconds.
        QTest::keyClick(range->DTPicker_FromDate, Qt::Key_Tab);
        EXPECT_EQ(firstPart(range->DTPicker_FromDate), shownFirst);
        ASSERT_EQ(QApplication::focusWidget(), range->DTPicker_FromTime);
        QTest::keyClicks(range->DTPicker_FromTime, QStringLiteral("081530"));
        QTest::keyClick(d, Qt::Key_O, Qt::AltModifier);
        EXPECT_EQ(range->DTPicker_FromTime->time(), QTime(8, 15, 30));
        ASSERT_EQ(QApplication::focusWidget(), range->DTPicker_ToDate);
        QTest::keyClicks(range->DTPicker_ToDate, typedFirst);
        QTest::keyClick(range->DTPicker_ToDate, Qt::Key_Tab);
        EXPECT_EQ(firstPart(range->DTPicker_ToDate), shownFirst);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
}

// A receptionist types a time key by key as the box shows it, Shift held
// for the colon, or only its first parts, and leaves the box with Tab or
// confirms with Enter: the box takes the time typed, says nothing between
// keys and never makes another time of it.
TEST_F(LocalSettings, ATimeTypedKeyByKeyIsTheTimeTypedWholeOrInPart)
{
    auto& box = modMessageBox::recorder();
    struct Case {
        const char* typed;
        QTime time;
        bool selectAll; // Ctrl+A first, else the box is reached by Tab
    };
    const Case cases[] = {
        {"12:50:00", QTime(12, 50, 0), false}, {"12:50:00", QTime(12, 50, 0), true},
        {"9", QTime(9, 0, 0), false},          {"9:30", QTime(9, 30, 0), true},
        {"125000", QTime(12, 50, 0), false},   {"7:5:9", QTime(7, 5, 9), false},
    };
    useDialog([&](frmCompanyLocalSettings* d) {
        ASSERT_NO_FATAL_FAILURE(toCheckInOutPage(d));
        ASSERT_NO_FATAL_FAILURE(tickAutoCheckOut(d));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.typed) + (c.selectAll ? " over everything" : " after Tab"));
            d->jTime_AutoCheckOut->setTime(QTime(23, 1, 2));
            tabTo(d, d->chkEnableAutoCheckOut);
            QTest::keyClick(d->chkEnableAutoCheckOut, Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), d->jTime_AutoCheckOut->cboTime);
            if (c.selectAll)
                QTest::keyClick(d->jTime_AutoCheckOut, Qt::Key_A, Qt::ControlModifier);
            box.clear();
            const QString typed = QString::fromLatin1(c.typed);
            for (qsizetype i = 0; i < typed.size(); ++i) {
                typeAsAUser(typed.mid(i, 1));
                QCoreApplication::processEvents();
                ASSERT_TRUE(box.shown().empty()) << "after \"" << typed.left(i + 1).toStdString() << "\": "
                                                 << box.last().text.toStdString();
                // What was typed stands in the box as typed.
                EXPECT_EQ(d->jTime_AutoCheckOut->cboTime->currentText(), typed.left(i + 1));
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCoreApplication::processEvents();
            EXPECT_NE(QApplication::focusWidget(), d->jTime_AutoCheckOut->cboTime);
            EXPECT_TRUE(box.shown().empty()) << box.last().text.toStdString();
            EXPECT_EQ(timeIn(d->jTime_AutoCheckOut), c.time);
            EXPECT_EQ(d->jTime_AutoCheckOut->cboTime->currentText(), shownTime(c.time));
        }
        // Typed and confirmed with Enter, the time is saved as typed.
        tabTo(d, d->chkEnableAutoCheckOut);
        QTest::keyClick(d->chkEnableAutoCheckOut, Qt::Key_Tab);
        typeAsAUser(QStringLiteral("6:45"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_TRUE(box.shown().empty());
        EXPECT_FALSE(d->isVisible());
    });
    const auto record = stored(locationID());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->getOptionsHVLocal()->getAutoCheckOutTime().toDateTime().time(), QTime(6, 45, 0));
}

// A date typed whole, key by key, in the form the box shows (its month's
// name typed with Shift for the capital) or with the month as a number, is
// the date typed; a day the month lacks is refused with the form, which
// the message keeps on one line, and the box keeps its date.
TEST_F(LocalSettings, ADateTypedKeyByKeyIsTheDateTypedOrRefusedWithItsForm)
{
    auto& box = modMessageBox::recorder();
    inCustomLogDates([&](frmAdminLogDefinition* d, jLogDateRange* range) {
        QDateEdit* from = range->DTPicker_FromDate;
        const QString format = from->displayFormat();
        struct Case {
            QString typed;
            QDate date; // invalid: refused
        };
        const QDate shown(2027, 3, 4);
        const QString numeric = QStringLiteral("%1/%2/%3");
        const bool dayFirst = from->sectionAt(0) == QDateTimeEdit::DaySection;
        const Case cases[] = {
            {from->locale().toString(QDate(2026, 12, 31), format), QDate(2026, 12, 31)},
            {dayFirst ? numeric.arg(31).arg(12).arg(2026) : numeric.arg(12).arg(31).arg(2026), QDate(2026, 12, 31)},
            {from->locale().toString(QDate(2026, 2, 28), format).replace(QStringLiteral("28"), QStringLiteral("30")), QDate()},
            {dayFirst ? numeric.arg(32).arg(1).arg(2027) : numeric.arg(1).arg(32).arg(2027), QDate()},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed.toStdString());
            from->setDate(shown);
            QTest::keyClick(d, Qt::Key_M, Qt::AltModifier);
            ASSERT_EQ(QApplication::focusWidget(), from);
            QTest::keyClick(from, Qt::Key_A, Qt::ControlModifier);
            box.clear();
            typeAsAUser(c.typed);
            QCoreApplication::processEvents();
            ASSERT_TRUE(box.shown().empty()) << box.last().text.toStdString();
            EXPECT_EQ(from->text(), c.typed);
            QTest::keyClick(from, Qt::Key_Tab);
            if (c.date.isValid()) {
                QCoreApplication::processEvents();
                EXPECT_TRUE(box.shown().empty()) << box.last().text.toStdString();
                EXPECT_EQ(from->date(), c.date);
                EXPECT_EQ(from->text(), from->locale().toString(c.date, format));
                continue;
            }
            WAIT_FOR_TRUE(!box.shown().empty());
            EXPECT_EQ(from->date(), shown);
            const QString message = box.last().text;
            // The form stands whole on one line: no blank inside it lets
            // the box break it.
            QString unbroken = format;
            unbroken.replace(u' ', QChar(0x00A0));
            EXPECT_TRUE(message.contains(unbroken)) << message.toStdString();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
}

// The automatic check-out time shows as the language writes a time, and no
// more: the hours, minutes and seconds, and the morning or afternoon marker
// where the language writes one; no remnant of the zone the language's long
// time form names (Spanish writes it in brackets, "23:59:59 ()" was shown).
TEST_P(LocalSettingsInLanguage, TheAutomaticCheckOutTimeShowsTheTimeAlone)
{
    useDialog([&](frmCompanyLocalSettings* d) {
        ASSERT_NO_FATAL_FAILURE(toCheckInOutPage(d));
        ASSERT_NO_FATAL_FAILURE(tickAutoCheckOut(d));
        for (const QTime time : {QTime(23, 59, 59), QTime(7, 5, 0)}) {
            d->jTime_AutoCheckOut->setTime(QVariant(time));
            const QString shown = d->jTime_AutoCheckOut->cboTime->currentText();
            SCOPED_TRACE(shown.toStdString());
            QString rest = shown;
            rest.remove(QLocale().amText(), Qt::CaseInsensitive).remove(QLocale().pmText(), Qt::CaseInsensitive);
            static const QRegularExpression timeAlone(QStringLiteral("^\\d{1,2}:\\d{2}:\\d{2}$"));
            EXPECT_TRUE(timeAlone.match(rest.trimmed()).hasMatch());
            EXPECT_EQ(timeIn(d->jTime_AutoCheckOut), time);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, LocalSettingsInLanguage, ::testing::Values(0, 1, 2, 3, 4));

// Every time box shows a time as the language writes it (Hindi its own
// "am"/"pm", never the English capitals; French, Spanish and Dutch on the
// 24-hour clock), and a time typed key by key in that form is read back as
// the same time: the automatic check-out time and a custom log's times.
TEST_P(LocalSettingsInLanguage, TimesShowInTheLanguagesFormAndTypedBackAreTheSameTime)
{
    struct Shown {
        const char* midnight; // none: as the system's own locale writes it
        const char* lastSecond;
    };
    // By language: the check-out time box (the long time form), then the
    // log's time boxes (two digits for every part).
    const Shown checkOut[] = {{nullptr, nullptr}, {"00:00:00", "23:59:59"}, {"0:00:00", "23:59:59"},
                              {"00:00:00", "23:59:59"}, {"12:00:00 am", "11:59:59 pm"}};
    const Shown logBox[] = {{nullptr, nullptr}, {"00:00:00", "23:59:59"}, {"00:00:00", "23:59:59"},
                            {"00:00:00", "23:59:59"}, {"12:00:00 am", "11:59:59 pm"}};
    const auto expected = [](const char* text, const QString& shownAsTheSystemWritesIt) {
        return text ? QString::fromUtf8(text) : shownAsTheSystemWritesIt;
    };
    auto& messages = modMessageBox::recorder();
    useDialog([&](frmCompanyLocalSettings* d) {
        const Shown& box = checkOut[GetParam()];
        ASSERT_NO_FATAL_FAILURE(toCheckInOutPage(d));
        ASSERT_NO_FATAL_FAILURE(tickAutoCheckOut(d));
        d->jTime_AutoCheckOut->setTime(QTime(0, 0, 0));
        EXPECT_EQ(d->jTime_AutoCheckOut->cboTime->currentText(), expected(box.midnight, shownTime(QTime(0, 0, 0))));
        const QString lastSecond = expected(box.lastSecond, shownTime(QTime(23, 59, 59)));
        tabTo(d, d->jTime_AutoCheckOut->cboTime);
        QTest::keyClick(d->jTime_AutoCheckOut, Qt::Key_A, Qt::ControlModifier);
        messages.clear();
        typeAsAUser(lastSecond);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_TRUE(messages.shown().empty()) << messages.last().text.toStdString();
        EXPECT_EQ(timeIn(d->jTime_AutoCheckOut), QTime(23, 59, 59));
        EXPECT_EQ(d->jTime_AutoCheckOut->cboTime->currentText(), lastSecond);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    inCustomLogDates([&](frmAdminLogDefinition* d, jLogDateRange* range) {
        const Shown& box = logBox[GetParam()];
        QTimeEdit* from = range->DTPicker_FromTime;
        from->setTime(QTime(0, 0, 0));
        EXPECT_EQ(from->text(), expected(box.midnight, from->locale().toString(QTime(0, 0, 0), from->displayFormat())));
        const QString lastSecond = expected(box.lastSecond, from->locale().toString(QTime(23, 59, 59), from->displayFormat()));
        EXPECT_EQ(range->DTPicker_ToTime->text(), lastSecond);
        from->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(QApplication::focusWidget(), from);
        QTest::keyClick(from, Qt::Key_A, Qt::ControlModifier);
        messages.clear();
        typeAsAUser(lastSecond);
        range->DTPicker_ToDate->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        EXPECT_TRUE(messages.shown().empty()) << messages.last().text.toStdString();
        EXPECT_EQ(from->time(), QTime(23, 59, 59));
        EXPECT_EQ(from->text(), lastSecond);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
}
