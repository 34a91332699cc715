/*
 * Shows a location's desk preferences in a dialog with four category pages and, on Save, stores
 * them for the location chosen at the top. The constructor only builds and connects the controls;
 * initializeDialog must run afterwards to list the locations and load settings through
 * loadLocationSettings. Save goes the other way: validate, then saveCurrentLocation to move the
 * workstation, then readControls into a copy that replaces the preferences in use only once it is
 * complete. All handlers share one event queue, and a clsEventLock on it silences those that test
 * it while code changes the controls.
 */
#include "windows/desk/frmCompanyLocalSettings.h"

#include "widgets/lists/clsFocusFramedRows.h"

#include "core/collections/clsEventLock.h"
#include "core/collections/clsEventQueue.h"
#include "windows/logs/jWeekdaySettings.h"
#include "windows/desk/modDeskOptions.h"

#include "platform/runtime/rtDate.h"
#include "shell/databases/clsAdminDBIPrd.h"
#include "shell/databases/clsRegistryDB.h"
#include "shell/databases/clsRegistryDBIApp.h"
#include "shell/help/modHelp.h"
#include "shell/preferences/clsAppPrds.h"
#include "shell/startup/modProductBuildCommon.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "visitor/rules/modAdminDBIRes.h"
#include "visitor/settings/clsOptionsCalendar.h"
#include "visitor/store/modVisitorStores.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/datetime/jTime.h"
#include "widgets/datetime/modDate.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Categories are numbered from 1, as showCategory expects, so 2 is the page at index 1 of
// fraConfigCategory.
constexpr int kCheckInOutCategory = 2;

// Gives nullptr when there is no registry database, so each caller tests the result before using
// it.
std::shared_ptr<clsRegistryDBIApp> settingsStore()
{
    const auto registry = modApp::getRegistryDB();
    return registry ? registry->getDBIApp() : nullptr;
}

std::shared_ptr<clsAppPrds> appPrds() { return modApp::getStoredPrds(); }

// The bare pointer does not keep the calendar alive. Callers hold their record for as long as they
// use it, and test for nullptr.
clsOptionsCalendar* calendarOf(const clsAdminPrdLocal& record)
{
    return modVisitorStores::optionsCalendar(record).get();
}

// The preferences of a location: this workstation's are the ones in use
// (they may hold changes not yet stored); another's are read from the
// company file without adding a row. nullptr when there are none.
std::shared_ptr<clsAdminPrdLocal> preferencesOf(int32_t locationID)
{
    const auto store = settingsStore();
    // When the location is this workstation's but no preferences are in use yet, this falls
    // through to the company file below.
    if (store && store->readLocationID() == locationID)
        if (const auto inUse = modDeskOptions::prdLocal())
            return inUse;
    const auto prd = modApp::getDBIPrd();
    return prd ? prd->findPrdLocalForLocationID(locationID) : nullptr;
}

// The box clamps what it is given to minimum..300, so a stored delay of 400000 ms shows as 300 and
// a 0 shows as 1 where the minimum is 1.
QSpinBox* secondsBox(QWidget* parent, const char* name, int minimum)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(minimum, 300);
    box->setSingleStep(1);
    box->setWrapping(false);
    return box;
}

} // namespace

// Turns a stored delay into the whole seconds the boxes show: 2500 ms is 2.5 and gives 2, 3500 ms
// gives 4. readControls multiplies by 1000 again, so saving a stored 2500 writes 2000.
int32_t frmCompanyLocalSettings::secondsOfDelay(int32_t milliseconds)
{
    // The default rounding mode takes halves to the even number.
    return static_cast<int32_t>(std::nearbyint(static_cast<double>(milliseconds) / 1000.0));
}

// The order at the end matters: the texts are translated once every control exists, the category
// list then copies the translated titles, and only then are the pages measured. No settings are
// read here.
frmCompanyLocalSettings::frmCompanyLocalSettings(QWidget* parent)
    : QDialog(parent), m_events(std::make_shared<clsEventQueue>())
{
    setObjectName(QStringLiteral("frmCompanyLocalSettings"));
    setWindowTitle(QStringLiteral("Local Settings"));
    auto* layout = new QVBoxLayout(this);

    auto* locationRow = new QHBoxLayout;
    lblCurrentLocation = new QLabel(QStringLiteral("Current &Location:"), this);
    lblCurrentLocation->setObjectName(QStringLiteral("lblCurrentLocation"));
    cboCurrentLocation = new QComboBox(this);
    cboCurrentLocation->setObjectName(QStringLiteral("cboCurrentLocation"));
    // The entries are location names from the company's data, not captions of the program.
    modL10::setDoNotTranslate(cboCurrentLocation);
    // Sized for the locations it lists, not for the empty box it is when
    // the window first lays itself out.
    cboCurrentLocation->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lblCurrentLocation->setBuddy(cboCurrentLocation);
    locationRow->addWidget(lblCurrentLocation);
    locationRow->addWidget(cboCurrentLocation, 1);
    layout->addLayout(locationRow);

    fraCategories = new QWidget(this);
    fraCategories->setObjectName(QStringLiteral("fraCategories"));
    auto* categoriesLayout = new QHBoxLayout(fraCategories);
    categoriesLayout->setContentsMargins(0, 0, 0, 0);
    lsvCategories = new QListWidget(fraCategories);
    lsvCategories->setObjectName(QStringLiteral("lsvCategories"));
    // A view does not own its delegate; the list is passed as the parent so that the delegate is
    // deleted with it.
    lsvCategories->setItemDelegate(new clsFocusFramedRows(lsvCategories));
    // With the fixed width policy below, the list is just as wide as its entries, which is why it
    // needs no sideways scroll bar.
    lsvCategories->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    lsvCategories->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lsvCategories->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    categoriesLayout->addWidget(lsvCategories);
    // The pages scroll: the check in / out page alone is taller than a
    // small screen.
    scrPages = new QScrollArea(fraCategories);
    scrPages->setObjectName(QStringLiteral("scrPages"));
    // Lets the holder follow the width of the viewport; otherwise it would stay at its own
    // preferred size.
    scrPages->setWidgetResizable(true);
    scrPages->setFrameShape(QFrame::NoFrame);
    // Not a stop of its own for Tab (it would show nothing): the controls on
    // its pages are, and it scrolls to the one that takes the focus.
    scrPages->setFocusPolicy(Qt::NoFocus);
    // Nothing could be reached sideways with the bar off, so fitPages must keep the area at least
    // as wide as the widest page.
    scrPages->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* pagesHolder = new QWidget(scrPages);
    pagesHolder->setObjectName(QStringLiteral("fraPages"));
    auto* pages = new QVBoxLayout(pagesHolder);
    pages->setContentsMargins(0, 0, 0, 0);
    // The holder has its layout before it is handed to the scroll area, so pages added later are
    // laid out and sized through it.
    scrPages->setWidget(pagesHolder);
    categoriesLayout->addWidget(scrPages, 1);
    // The order is the page order: the blocks below fill pages 0 to 3 by index. There must be an
    // entry for each element of fraConfigCategory, since the loop reads one per page.
    static const char* const kCategories[] = {"Display Options", "Check In / Out Settings", "Calendar Settings",
                                              "Startup Settings"};
    for (size_t i = 0; i < fraConfigCategory.size(); ++i) {
        fraConfigCategory[i] = new QGroupBox(QLatin1String(kCategories[i]), pagesHolder);
        fraConfigCategory[i]->setObjectName(QStringLiteral("fraConfigCategory%1").arg(i));
        pages->addWidget(fraConfigCategory[i]);
        // Row i of the list stands for page i; showCategory and lsvCategories_ItemClick rely on
        // this match.
        lsvCategories->addItem(QLatin1String(kCategories[i]));
    }
    layout->addWidget(fraCategories, 1);

    // Display options.
    {
        auto* box = new QVBoxLayout(fraConfigCategory[0]);
        // Takes the member pointer by reference, so each call both creates the box and sets the
        // member the other methods read.
        auto check = [&](QCheckBox*& c, const char* name, const char* text) {
            c = new QCheckBox(QLatin1String(text), fraConfigCategory[0]);
            c->setObjectName(QLatin1String(name));
            box->addWidget(c);
        };
        check(chkShowPersonInOut, "chkShowPersonInOut", "Show &Check In/Out");
        check(chkShowPersonRecords, "chkShowPersonRecords", "Show &Records");
        check(chkShowPersonLogs, "chkShowPersonLogs", "Show Lo&gs");
        check(chkShowEquipmentInOut, "chkShowEquipmentInOut", "Show &Track Equipment");
        check(chkShowEquipmentRecords, "chkShowEquipmentRecords", "Show &Equipment");
        check(chkShowEquipmentLogs, "chkShowEquipmentLogs", "Show Eq&uipment Logs");
        check(chkMaskScanInput, "chkMaskScanInput", "Hide Scan Screen &Input");
        auto* row = new QHBoxLayout;
        auto* label = new QLabel(QStringLiteral("&Open to screen:"), fraConfigCategory[0]);
        label->setObjectName(QStringLiteral("lblStartupTab"));
        cboStartupTab = new QComboBox(fraConfigCategory[0]);
        cboStartupTab->setObjectName(QStringLiteral("cboStartupTab"));
        modL10::setDoNotTranslate(cboStartupTab);
        label->setBuddy(cboStartupTab);
        row->addWidget(label);
        row->addWidget(cboStartupTab, 1);
        box->addLayout(row);
        box->addStretch(1);
        // These boxes use clicked, which setChecked does not emit. Loading a location therefore
        // does not rebuild the start-up list box by box; loadLocationSettings does it once, after
        // all six are set.
        connect(chkShowPersonInOut, &QCheckBox::clicked, this, &frmCompanyLocalSettings::chkShowPersonInOut_Click);
        connect(chkShowPersonRecords, &QCheckBox::clicked, this, &frmCompanyLocalSettings::chkShowPersonRecords_Click);
        connect(chkShowPersonLogs, &QCheckBox::clicked, this, &frmCompanyLocalSettings::chkShowPersonLogs_Click);
        connect(chkShowEquipmentInOut, &QCheckBox::clicked, this,
                &frmCompanyLocalSettings::chkShowEquipmentInOut_Click);
        connect(chkShowEquipmentRecords, &QCheckBox::clicked, this,
                &frmCompanyLocalSettings::chkShowEquipmentRecords_Click);
        connect(chkShowEquipmentLogs, &QCheckBox::clicked, this, &frmCompanyLocalSettings::chkShowEquipmentLogs_Click);
    }

    // Check-in and check-out.
    {
        QWidget* page = fraConfigCategory[1];
        auto* grid = new QGridLayout(page);
        int r = 0;
        auto* lblSubmit = new QLabel(QStringLiteral("Automatically submit cardHolderID after a pause of"), page);
        lblSubmit->setObjectName(QStringLiteral("lblSubmitDelay"));
        jSpinSubmitDelay = secondsBox(page, "jSpinSubmitDelay", 1);
        lblSubmit->setBuddy(jSpinSubmitDelay);
        auto* lblSubmitSeconds = new QLabel(QStringLiteral("seconds"), page);
        lblSubmitSeconds->setObjectName(QStringLiteral("lblSubmitSeconds"));
        // In this grid r++ stands on the last widget of a row, so the widgets before it share the
        // same row number. A widget added to a row must go before that one.
        grid->addWidget(lblSubmit, r, 0, 1, 2);
        grid->addWidget(jSpinSubmitDelay, r, 2);
        grid->addWidget(lblSubmitSeconds, r++, 3);

        chkEnableCheckOut = new QCheckBox(QStringLiteral("Enable cardholder check out"), page);
        chkEnableCheckOut->setObjectName(QStringLiteral("chkEnableCheckOut"));
        grid->addWidget(chkEnableCheckOut, r++, 0, 1, 4);
        chkEnableAutoCheckOut = new QCheckBox(QStringLiteral("Auto check out everyone at:"), page);
        chkEnableAutoCheckOut->setObjectName(QStringLiteral("chkEnableAutoCheckOut"));
        jTime_AutoCheckOut = new jTime(page);
        jTime_AutoCheckOut->setObjectName(QStringLiteral("jTime_AutoCheckOut"));
        grid->addWidget(chkEnableAutoCheckOut, r, 1);
        grid->addWidget(jTime_AutoCheckOut, r++, 2, 1, 2);

        chkEnableManualCheckIn = new QCheckBox(QStringLiteral("Enable check in / out from the Records screen"), page);
        chkEnableManualCheckIn->setObjectName(QStringLiteral("chkEnableManualCheckIn"));
        grid->addWidget(chkEnableManualCheckIn, r++, 0, 1, 4);

        chkEnableCheckInOutTimeout = new QCheckBox(QStringLiteral("Enable check in / out timer"), page);
        chkEnableCheckInOutTimeout->setObjectName(QStringLiteral("chkEnableCheckInOutTimeout"));
        grid->addWidget(chkEnableCheckInOutTimeout, r++, 0, 1, 4);
        lblTimeoutDelay = new QLabel(QStringLiteral("After"), page);
        lblTimeoutDelay->setObjectName(QStringLiteral("lblTimeoutDelay"));
        // Zero is allowed here, unlike in the other two delay boxes, because validate refuses it
        // only when the timer is set to cancel.
        jSpinAutoCheckInOutDelay = secondsBox(page, "jSpinAutoCheckInOutDelay", 0);
        lblTimeoutDelay->setBuddy(jSpinAutoCheckInOutDelay);
        lblAfterSeconds = new QLabel(QStringLiteral("seconds"), page);
        lblAfterSeconds->setObjectName(QStringLiteral("lblAfterSeconds"));
        grid->addWidget(lblTimeoutDelay, r, 1);
        grid->addWidget(jSpinAutoCheckInOutDelay, r, 2);
        grid->addWidget(lblAfterSeconds, r++, 3);
        optProcessCheckInOut = new QRadioButton(QStringLiteral("Automatically process check in / out"), page);
        optProcessCheckInOut->setObjectName(QStringLiteral("optProcessCheckInOut"));
        // Radio buttons under one parent exclude each other, so one of the two is chosen from the
        // start. Loading a location whose timer is off leaves this choice as it was.
        optProcessCheckInOut->setChecked(true);
        optCancelCheckInOut = new QRadioButton(QStringLiteral("Automatically cancel check in / out"), page);
        optCancelCheckInOut->setObjectName(QStringLiteral("optCancelCheckInOut"));
        grid->addWidget(optProcessCheckInOut, r++, 1, 1, 3);
        grid->addWidget(optCancelCheckInOut, r++, 1, 1, 3);

        chkAutoAcknowledge = new QCheckBox(QStringLiteral("Automatically acknowledge alerts"), page);
        chkAutoAcknowledge->setObjectName(QStringLiteral("chkAutoAcknowledge"));
        grid->addWidget(chkAutoAcknowledge, r++, 0, 1, 4);
        lblShowAlertsFor = new QLabel(QStringLiteral("Show alerts for"), page);
        lblShowAlertsFor->setObjectName(QStringLiteral("lblShowAlertsFor"));
        jspinAutoAcknowledgeDelay = secondsBox(page, "jspinAutoAcknowledgeDelay", 1);
        lblShowAlertsFor->setBuddy(jspinAutoAcknowledgeDelay);
        lblAcknowledgeSeconds = new QLabel(QStringLiteral("seconds"), page);
        lblAcknowledgeSeconds->setObjectName(QStringLiteral("lblAcknowledgeSeconds"));
        grid->addWidget(lblShowAlertsFor, r, 1);
        grid->addWidget(jspinAutoAcknowledgeDelay, r, 2);
        grid->addWidget(lblAcknowledgeSeconds, r++, 3);
        lblAutoAcknowledgeNotice = new QLabel(
            QStringLiteral("*Alerts with security codes will be displayed, but the code will not be required."), page);
        lblAutoAcknowledgeNotice->setObjectName(QStringLiteral("lblAutoAcknowledgeNotice"));
        lblAutoAcknowledgeNotice->setWordWrap(true);
        grid->addWidget(lblAutoAcknowledgeNotice, r++, 1, 1, 3);
        // After the last r++ this is the first empty row. It takes the spare height, so the rows
        // above stay together at the top.
        grid->setRowStretch(r, 1);
        // Column 0 holds nothing in the rows that start at column 1, so its minimum width is what
        // indents them under their check box.
        grid->setColumnMinimumWidth(0, 16);
        // These three use toggled, which setChecked emits as well, so the dependent controls
        // follow both the user and a loaded record. Their handlers do not test the event lock.
        connect(chkEnableCheckOut, &QCheckBox::toggled, this, &frmCompanyLocalSettings::chkEnableCheckOut_Click);
        connect(chkEnableCheckInOutTimeout, &QCheckBox::toggled, this,
                &frmCompanyLocalSettings::chkEnableCheckInOutTimeout_Click);
        connect(chkAutoAcknowledge, &QCheckBox::toggled, this, &frmCompanyLocalSettings::chkAutoAcknowledge_Click);
    }

    // Calendar.
    {
        auto* box = new QVBoxLayout(fraConfigCategory[2]);
        jWeekdaySettings1 = new jWeekdaySettings(fraConfigCategory[2]);
        box->addWidget(jWeekdaySettings1);
        box->addStretch(1);
    }

    // Start-up.
    {
        auto* box = new QVBoxLayout(fraConfigCategory[3]);
        chkWizard = new QCheckBox(QStringLiteral("Show &Welcome Wizard"), fraConfigCategory[3]);
        chkWizard->setObjectName(QStringLiteral("chkWizard"));
        chkTipOfDay = new QCheckBox(QStringLiteral("Show &Tip of the Day"), fraConfigCategory[3]);
        chkTipOfDay->setObjectName(QStringLiteral("chkTipOfDay"));
        box->addWidget(chkWizard);
        box->addWidget(chkTipOfDay);
        box->addStretch(1);
    }

    auto* fraSeparator = new QFrame(this);
    fraSeparator->setObjectName(QStringLiteral("fraSeparator"));
    fraSeparator->setFrameShape(QFrame::HLine);
    fraSeparator->setFrameShadow(QFrame::Sunken);
    layout->addWidget(fraSeparator);
    cmdSave = new QPushButton(QStringLiteral("&Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdSave->setDefault(true);
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    cmdCancel = dialogButtons.cancel();
    cmdHelp = dialogButtons.help(u"&Help");
    QHBoxLayout* buttons = dialogButtons.row();
    // Position 1 places Save directly after the first item of the row the helper made.
    buttons->insertWidget(1, cmdSave);
    layout->addLayout(buttons);

    // currentRowChanged also fires when code sets the row, which is why showCategory takes the
    // event lock before doing so. The location box uses activated, which only a choice by the user
    // emits.
    connect(lsvCategories, &QListWidget::currentRowChanged, this, &frmCompanyLocalSettings::lsvCategories_ItemClick);
    connect(cboCurrentLocation, &QComboBox::activated, this, &frmCompanyLocalSettings::cboCurrentLocation_Click);
    connect(cmdSave, &QPushButton::clicked, this, &frmCompanyLocalSettings::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCompanyLocalSettings::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmCompanyLocalSettings::cmdHelp_Click);
    modL10::localizeForm(this);
    // The ID-card program has no visitor screens: there only the location
    // is chosen (the hidden settings are still filled and stored as read).
    fraCategories->setVisible(!modProductBuildCommon::isIDCardBuild() && !modProductBuildCommon::isLabelBuild());
    for (size_t i = 0; i < fraConfigCategory.size(); ++i)
        lsvCategories->item(static_cast<int>(i))->setText(fraConfigCategory[i]->title());
    // Measures after translation, because translated titles and labels may be wider. showCategory
    // measures again once just one page is visible.
    fitPages();
    showCategory(1);
    // The boxes are still unticked and have sent no toggled signal, so the handlers are called
    // directly to start with their dependent controls disabled.
    chkEnableCheckOut_Click();
    chkEnableCheckInOutTimeout_Click();
    chkAutoAcknowledge_Click();
}

frmCompanyLocalSettings::~frmCompanyLocalSettings() = default;

// Lists the locations, selects this workstation's own and loads its settings. When that location
// is not in the list, the first entry is selected instead: with 7 stored and only 3 and 5 offered,
// 3 is shown.
void frmCompanyLocalSettings::initializeDialog()
{
    if (m_events->areEventsLocked())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        // Held for the whole fill. loadLocationSettings and fillStartupTabs take their own lock
        // inside this one, so the locks nest.
        clsEventLock lock(m_events);
        const auto store = settingsStore();
        const int32_t locationID = store ? store->readLocationID() : 0;
        cboCurrentLocation->clear();
        modAdminDBIRes::fillBoxWithResLocationsForLoggedInUser(cboCurrentLocation, false);
        if (cboCurrentLocation->count() > 0) {
            const int found = cboCurrentLocation->findData(locationID);
            cboCurrentLocation->setCurrentIndex(found >= 0 ? found : 0);
        }
        // The window takes its size once the list holds the locations, so
        // that the longest name shows whole beside the label.
        setLocationOnly(modProductBuildCommon::isIDCardBuild() || modProductBuildCommon::isLabelBuild());
        // The weekday controls are set up without a calendar first; loadLocationSettings fills
        // them from the record.
        jWeekdaySettings1->initializeUI(nullptr);
        // A workstation without a location of its own (a new desk on a
        // company file that other desks use) shows the settings of the
        // location the list offers, which Save stores there: not the
        // defaults of no location written over that location's settings.
        const int32_t shown = cboCurrentLocation->currentIndex() >= 0 ? cboCurrentLocation->currentData().toInt() : 0;
        // The workstation's own settings go in first, and those of the offered location then
        // overwrite them. If the offered location has no preferences, its load returns early and
        // the first values stay in the controls.
        loadLocationSettings(locationID);
        if (shown > 0 && shown != locationID)
            loadLocationSettings(shown);
    }
    QApplication::restoreOverrideCursor();
}

void frmCompanyLocalSettings::setLocationOnly(bool locationOnly)
{
    fraCategories->setVisible(!locationOnly);
    // The window shrinks to the location row and the buttons, and grows
    // back for the categories.
    layout()->activate();
    // The layout is activated just before this so that the preferred size used here already counts
    // the categories as shown or hidden.
    adjustSize();
}

// Copies one location's preferences into the controls and stores nothing. A location without a
// name leaves the title as it was, and one without preferences leaves all the controls as they
// were.
void frmCompanyLocalSettings::loadLocationSettings(int32_t locationID)
{
    clsEventLock lock(m_events);
    const QString name = modAdminDBIRes::getLocationName(locationID);
    if (!name.isEmpty())
        setWindowTitle(modCaptionsCommon::getCaptionLocalSettingsOf(name));
    const auto record = preferencesOf(locationID);
    if (!record)
        return;
    if (const auto o = record->getOptionsHVLocal()) {
        chkShowPersonInOut->setChecked(o->getShowPersonInOut());
        chkShowPersonRecords->setChecked(o->getShowPersonRecords());
        chkShowPersonLogs->setChecked(o->getShowPersonLogs());
        chkShowEquipmentInOut->setChecked(o->getShowEquipmentInOut());
        chkShowEquipmentRecords->setChecked(o->getShowEquipmentRecords());
        chkShowEquipmentLogs->setChecked(o->getShowEquipmentLogs());
        chkMaskScanInput->setChecked(o->getMaskScanInput());
        // Must come after the six Show boxes are set, because the list is built from their ticks,
        // and before the stored screen is selected in it.
        fillStartupTabs();
        selectStartupTab(o->getStartupTab());

        jSpinSubmitDelay->setValue(secondsOfDelay(o->getAutoSubmitDelay()));
        // The action is stored as 0 for no timer, 1 for processing and 2 for cancelling;
        // readControls writes the same numbers.
        chkEnableCheckInOutTimeout->setChecked(o->getTimeoutAction() != 0);
        jSpinAutoCheckInOutDelay->setValue(secondsOfDelay(o->getAutoCheckInOutDelay()));
        chkEnableCheckOut->setChecked(o->getEnableCheckOut());
        chkEnableAutoCheckOut->setChecked(o->getEnableAutoCheckOut());
        jTime_AutoCheckOut->setTime(QVariant::fromValue(o->getAutoCheckOutTime()));
        chkEnableManualCheckIn->setChecked(o->getEnableManualCheckIn());
        if (chkEnableCheckInOutTimeout->isChecked()) {
            if (o->getTimeoutAction() == 1)
                optProcessCheckInOut->setChecked(true);
            else if (o->getTimeoutAction() == 2)
                optCancelCheckInOut->setChecked(true);
        }
        chkAutoAcknowledge->setChecked(o->getEnableAutoAcknowledge());
        jspinAutoAcknowledgeDelay->setValue(secondsOfDelay(o->getAutoAcknowledgeDelay()));
        // A box that already had the loaded value sends no toggled signal, so the handlers are
        // called in any case. With check out stored as off and auto check out as on, this call
        // clears the auto check out tick set above.
        chkEnableCheckOut_Click();
        chkEnableCheckInOutTimeout_Click();
        chkAutoAcknowledge_Click();
    }
    if (const auto d = record->getOptionsShowDialogs()) {
        chkWizard->setChecked(d->getShowWelcomeDialog());
        chkTipOfDay->setChecked(d->getShowTipsDialog());
    }
    if (const clsOptionsCalendar* calendar = calendarOf(*record)) {
        // Clears the ticks first, so that none from the location shown before can remain. Entries
        // of the array may be null.
        for (QCheckBox* box : jWeekdaySettings1->chkWeekend)
            if (box)
                box->setChecked(false);
        jWeekdaySettings1->writeValuesToUI(calendar);
    }
}

// Lists just the screens whose Show box is ticked, each with its tab number as item data, because
// rows and tab numbers differ: with only Records and Equipment ticked, row 0 holds tab 1 and row 1
// holds tab 4.
void frmCompanyLocalSettings::fillStartupTabs()
{
    clsEventLock lock(m_events);
    // The position in this array is the tab number that is stored and passed to
    // getStartupTabCaption, so the order must not change.
    const QCheckBox* const shown[] = {chkShowPersonInOut,    chkShowPersonRecords,    chkShowPersonLogs,
                                      chkShowEquipmentInOut, chkShowEquipmentRecords, chkShowEquipmentLogs};
    cboStartupTab->clear();
    for (int32_t tab = 0; tab < 6; ++tab)
        if (shown[tab]->isChecked())
            cboStartupTab->addItem(modCaptionsCommon::getStartupTabCaption(tab), tab);
}

// Looks the screen up by its tab number, not its row. If that screen is hidden the first one
// listed is taken, and with no screen listed the box has no selection.
void frmCompanyLocalSettings::selectStartupTab(int32_t tab)
{
    const int found = cboStartupTab->findData(tab);
    cboStartupTab->setCurrentIndex(found >= 0 ? found : (cboStartupTab->count() > 0 ? 0 : -1));
}

void frmCompanyLocalSettings::fitPages()
{
    // As wide as the widest page (in the window's language), so that no
    // text is cut and no sideways scrolling is needed; as high as the
    // shown page where the screen has room, scrolling beyond that.
    constexpr int kMostHeight = 520;
    QWidget* holder = scrPages->widget();
    int width = 0;
    // Hidden pages count too, so the width stays the same whichever category is shown. With pages
    // 300, 420, 350 and 200 wide and a scroll bar of 17, the minimum is 437.
    for (QGroupBox* page : fraConfigCategory)
        width = std::max(width, page->sizeHint().width());
    scrPages->setMinimumWidth(width + scrPages->verticalScrollBar()->sizeHint().width());
    // The layout skips hidden pages, so this is the height of the visible one: a page of 310 gives
    // 310, a page of 640 gives 520 and scrolls.
    scrPages->setMinimumHeight(std::min(holder->sizeHint().height(), kMostHeight));
}

// Takes a category number from 1. Numbers out of range and the category already showing are
// ignored, so the 0 that comes from a list without a current row does nothing.
void frmCompanyLocalSettings::showCategory(int index)
{
    if (index < 1 || index > static_cast<int>(fraConfigCategory.size()) || index == m_categoryShowing)
        return;
    for (size_t i = 0; i < fraConfigCategory.size(); ++i)
        fraConfigCategory[i]->setVisible(static_cast<int>(i) == index - 1);
    // Set before the list row is changed below, so a nested call for the same category would
    // return at once.
    m_categoryShowing = index;
    fitPages();
    if (lsvCategories->currentRow() != index - 1) {
        // Moving the row emits currentRowChanged; the lock keeps lsvCategories_ItemClick from
        // answering a change made here.
        clsEventLock lock(m_events);
        lsvCategories->setCurrentRow(index - 1);
    }
}

void frmCompanyLocalSettings::lsvCategories_ItemClick()
{
    if (m_events->areEventsLocked())
        return;
    showCategory(lsvCategories->currentRow() + 1);
}

// Loads the picked location over whatever the controls held, including entries not yet saved. The
// workstation itself moves only in saveCurrentLocation.
void frmCompanyLocalSettings::cboCurrentLocation_Click()
{
    if (m_events->areEventsLocked() || cboCurrentLocation->currentIndex() < 0)
        return;
    loadLocationSettings(cboCurrentLocation->currentData().toInt());
}

// Rebuilds the start-up list after a Show box changes and keeps the chosen screen where it can.
// With tabs 0, 1 and 2 listed and 2 chosen, unticking 1 moves tab 2 to row 1 but keeps it chosen;
// unticking 2 falls back to tab 0.
void frmCompanyLocalSettings::showBoxClicked()
{
    if (m_events->areEventsLocked())
        return;
    clsEventLock lock(m_events);
    // Remembers the tab number before the list is cleared, since row positions shift. With nothing
    // selected it asks for tab 0.
    const int32_t current = cboStartupTab->currentIndex() >= 0 ? cboStartupTab->currentData().toInt() : 0;
    fillStartupTabs();
    selectStartupTab(current);
}

// Auto check out depends on check out, so turning the latter off also clears the former's tick.
// Turning it on again enables the box but does not bring the tick back.
void frmCompanyLocalSettings::chkEnableCheckOut_Click()
{
    const bool on = chkEnableCheckOut->isChecked();
    if (!on)
        chkEnableAutoCheckOut->setChecked(false);
    chkEnableAutoCheckOut->setEnabled(on);
    jTime_AutoCheckOut->setEnabled(on);
}

// Only enables or disables the controls. The delay and the chosen action keep their values while
// the timer is off.
void frmCompanyLocalSettings::chkEnableCheckInOutTimeout_Click()
{
    const bool on = chkEnableCheckInOutTimeout->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{jSpinAutoCheckInOutDelay, lblTimeoutDelay, lblAfterSeconds,
                                                      optProcessCheckInOut, optCancelCheckInOut})
        w->setEnabled(on);
}

void frmCompanyLocalSettings::chkAutoAcknowledge_Click()
{
    const bool on = chkAutoAcknowledge->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{lblShowAlertsFor, jspinAutoAcknowledgeDelay,
                                                      lblAcknowledgeSeconds, lblAutoAcknowledgeNotice})
        w->setEnabled(on);
}

// A timer that cancels needs at least 1 second; one that processes may have 0. On refusal the
// check in / out page is brought up so that the user sees the box concerned.
bool frmCompanyLocalSettings::validate()
{
    if (chkEnableCheckInOutTimeout->isChecked() && optCancelCheckInOut->isChecked()
        && jSpinAutoCheckInOutDelay->value() < 1) {
        modMessages::showMinimumCancelDelayMessage();
        showCategory(kCheckInOutCategory);
        return false;
    }
    return true;
}

// Moves the workstation to the selected location and loads that location's preferences; true means
// the workstation is at the selected one. A desk without a location and with nothing selected
// compares 0 with 0 and also gives true, so cmdSave_Click still tests for preferences.
bool frmCompanyLocalSettings::saveCurrentLocation()
{
    const auto store = settingsStore();
    const auto prds = appPrds();
    if (!store || !prds)
        return false;
    const int32_t selected = cboCurrentLocation->currentIndex() >= 0 ? cboCurrentLocation->currentData().toInt() : 0;
    const int32_t before = store->readLocationID();
    if (before == selected)
        return true;
    // What this workstation changed at its old location is kept there.
    if (!prds->savePrdLocal() || !store->writeLocationID(selected))
        return false;
    // Read before loadPrdLocal, which brings in the preferences of the new location. For a desk
    // that had none, language 2 is carried over if the new location's is 0, and kept out if it is,
    // say, 3.
    const int32_t language = prds->getL10Language();
    prds->loadPrdLocal();
    // The language chosen while the desk had no location stays the desk's
    // once it has one, unless that location has a language of its own.
    const auto local = prds->getAdminPrdLocal();
    // This changes only the preferences in memory; cmdSave_Click copies them and stores them with
    // the rest.
    if (before <= 0 && language != 0 && local && local->getL10Language() == 0)
        local->setL10Language(language);
    return true;
}

// The reverse of loadLocationSettings: each value loaded there into a control is written back
// here, except the calendar, which cmdSave_Click handles. What has no control, such as the
// language, keeps the value the record came with.
void frmCompanyLocalSettings::readControls(clsAdminPrdLocal& record)
{
    if (const auto o = record.getOptionsHVLocal()) {
        o->setShowPersonInOut(chkShowPersonInOut->isChecked());
        o->setShowPersonRecords(chkShowPersonRecords->isChecked());
        o->setShowPersonLogs(chkShowPersonLogs->isChecked());
        o->setShowEquipmentInOut(chkShowEquipmentInOut->isChecked());
        o->setShowEquipmentRecords(chkShowEquipmentRecords->isChecked());
        o->setShowEquipmentLogs(chkShowEquipmentLogs->isChecked());
        o->setMaskScanInput(chkMaskScanInput->isChecked());
        // Stores the tab number from the item data, not the row, and 0 when no screen is listed.
        o->setStartupTab(cboStartupTab->currentIndex() >= 0 ? cboStartupTab->currentData().toInt() : 0);
        o->setAutoSubmitDelay(jSpinSubmitDelay->value() * 1000);
        // An unticked timer gives 0 whatever the radio buttons say; otherwise processing gives 1
        // and cancelling 2. The delay is stored even while the timer is off, so it is there when
        // the timer is turned on again.
        o->setTimeoutAction(!chkEnableCheckInOutTimeout->isChecked() ? 0 : optProcessCheckInOut->isChecked() ? 1 : 2);
        o->setAutoCheckInOutDelay(jSpinAutoCheckInOutDelay->value() * 1000);
        o->setEnableCheckOut(chkEnableCheckOut->isChecked());
        o->setEnableAutoCheckOut(chkEnableAutoCheckOut->isChecked());
        // A box left empty keeps the time stored before.
        if (rt::OleDate time; modDate::readDateTime(jTime_AutoCheckOut->getTime(), time))
            o->setAutoCheckOutTime(time);
        o->setEnableManualCheckIn(chkEnableManualCheckIn->isChecked());
        o->setEnableAutoAcknowledge(chkAutoAcknowledge->isChecked());
        o->setAutoAcknowledgeDelay(jspinAutoAcknowledgeDelay->value() * 1000);
    }
    if (const auto d = record.getOptionsShowDialogs()) {
        d->setShowTipsDialog(chkTipOfDay->isChecked());
        d->setShowWelcomeDialog(chkWizard->isChecked());
    }
}

void frmCompanyLocalSettings::cmdSave_Click()
{
    if (!validate())
        return;
    const auto prds = appPrds();
    if (!saveCurrentLocation() || !prds || !prds->getAdminPrdLocal()) {
        modCaptionsCommon::showDataErrorText(
            modL10::getLocalizedString(QStringLiteral("Choose this workstation's location.")));
        return;
    }
    // Fetched only after saveCurrentLocation, which may have loaded the preferences of another
    // location.
    const auto inUse = prds->getAdminPrdLocal();
    // The controls are read into a copy, so a refusal by the weekday settings below leaves the
    // preferences in use untouched.
    clsAdminPrdLocal copy;
    copy.assignObject(inUse.get());
    readControls(copy);
    clsOptionsCalendar* calendar = calendarOf(copy);
    // Writes the weekday controls into the copy's calendar; if that fails the dialog stays open
    // and nothing is stored.
    if (!calendar || !jWeekdaySettings1->savePreferences(calendar))
        return;
    // Taken before the preferences in use are overwritten, so that a failed store can put them
    // back.
    clsAdminPrdLocal asHeld;
    asHeld.assignObject(inUse.get());
    // Assigns into the object in use instead of replacing it, so code already holding a pointer to
    // it sees the new values. savePrdLocal takes no record, so the new values must be in place
    // before it is called.
    inUse->assignObject(&copy);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool stored = prds->savePrdLocal();
    QApplication::restoreOverrideCursor();
    // A failed or refused store was reported; the dialog stays open with
    // what was entered, and the desk keeps the settings it had, so that
    // what was not stored is neither in use nor saved by a later save
    // (as the desk closes, or under the next user signed in).
    if (!stored) {
        inUse->assignObject(&asHeld);
        return;
    }
    // Reached only after a successful store, so the flag tells a completed save from a cancelled
    // dialog.
    m_exitStatus = true;
    accept();
}

// What was entered exists only in the controls until Save copies it, so closing here simply drops
// it.
void frmCompanyLocalSettings::cmdCancel_Click() { reject(); }

void frmCompanyLocalSettings::cmdHelp_Click() { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); }
