// The visitor program's main window: its layout, its tabs and the pages
// they show, the company it works with, its state and its events. Beside
// it: its menus and their states (frmHalvernMenus.cpp), and the scan box
// with the check-in flow it feeds (frmHalvernCheckIn.cpp).
#include "windows/desk/frmHalvern.h"

#include "widgets/controls/jElidedLabel.h"
#include "windows/scan/jHVScanScreen.h"
#include "windows/scan/jIDScanPanel.h"

#include "widgets/controls/modDeferredIcons.h"
#include "widgets/kit/modPermission.h"
#include "widgets/kit/modWindowKit.h"
#include "windows/equipment/jEquipmentManager.h"
#include "windows/equipment/jEquipmentTracker.h"
#include "windows/desk/frmHalvernWizard.h"
#include "windows/desk/frmLookupRecord.h"
#include "data/session/clsZDORecordView.h"
#include "records/editor/infRecordEditorHost.h"
#include "records/editor/jRecordData.h"
#include "records/editor/jRecordModify.h"
#include "records/source/modDataSourceDialogs.h"
#include "records/forms/jRecordItem.h"
#include "windows/desk/jCompanyForm.h"
#include "windows/logs/jLogView.h"
#include "windows/desk/jHVMessenger.h"
#include "windows/desk/modDeskRecordHost.h"
#include "windows/desk/modDeskOptions.h"
#include "windows/desk/modDeskTexts.h"
#include "visitor/groups/modCardholderGroupStore.h"
#include "visitor/logs/clsHistoryQuery.h"
#include "visitor/company/modCompanyConnection.h"
#include "platform/ado/adoServerWait.h"
#include "dialogs/launcher/modDialogs.h"
#include "windows/launcher/modWindowDialogs.h"
#include "shell/preferences/clsOptionsHVLocal.h"
#include "shell/startup/modApp.h"
#include "shell/startup/frmSelectLanguage.h"
#include "shell/startup/modFirstUseDialogs.h"
#include "shell/startup/modLanguageChoice.h"
#include "shell/startup/modProductLabelCommon.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "data/attributes/modColumnRules.h"
#include "records/clsRecordsWindow.h"
#include "records/editor/jDBEditor.h"
#include "records/list/jRecordSelector.h"
#include "records/editor/jDBNavigator.h"
#include "records/query/dOZFilterChoiceSelection.h"
#include "records/query/modRecordsQuery.h"
#include "visitor/company/modCompanyForm.h"
#include "shell/databases/clsAdminAccUser.h"
#include "visitor/logs/modAdminDBILog.h"
#include "visitor/company/modCompanyQueries.h"
#include "shell/databases/clsDBSession.h"
#include <QApplication>
#include <QPointer>
#include "visitor/company/modCompanyRights.h"
#include "visitor/company/modFileCompany.h"
#include "widgets/controls/jMessage.h"
#include "widgets/controls/modTwips.h"
#include "widgets/kit/clsWrappingRow.h"
#include "visitor/store/modVisitorStores.h"

#include <iterator>
#include <QCloseEvent>
#include <QStatusBar>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QStyle>
#include <QIcon>
#include <QVBoxLayout>

namespace {

constexpr int32_t kMinimumWidthTwips = 12000;
constexpr int32_t kMinimumHeightTwips = 7500;
// The designed smallest width: room for the Records tab's editor row in
// every language, so that the pages built later (the Records page first
// among them) never widen the window the desk opened with.
constexpr int32_t kPagesMinimumWidthTwips = 14600;
// The rows the Records tab's list has room for at the window's opening size.
constexpr int kRecordsListRows = 8;
const QString kAutoCheckOutKey = QStringLiteral("AutoCheckOutLastRun");

// The main stack: the designed smallest height holds the work area, and the
// stack takes more where a page needs it (a page's controls in a language
// of taller lines; a log's panels scroll instead), so the window's own
// minimum follows its layout in height as in width and grows with what a
// language needs.
class clsDeskStack : public QStackedWidget {
public:
    using QStackedWidget::QStackedWidget;
    QSize minimumSizeHint() const override
    {
        return QStackedWidget::minimumSizeHint().expandedTo(
            QSize(modTwips::toPixels(kPagesMinimumWidthTwips), modTwips::toPixels(kMinimumHeightTwips)));
    }
};

const char* const kTabCaptions[] = {"Check In/Out", "Records", "Logs", "Equipment In/Out", "Equipment",
                                    "Equipment Logs"};
// The tabs' keys, which name them whatever the language.
const char* const kTabKeys[] = {"PERSON_IN_OUT",     "PERSON_RECORDS",    "PERSON_LOGS",
                                "EQUIPMENT_IN_OUT", "EQUIPMENT_RECORDS", "EQUIPMENT_LOGS"};
using modDeskOptions::hvLocal;
using modDeskOptions::prdLocal;

} // namespace

frmHalvern::frmHalvern(std::function<void(const QString&)> onClosed, QWidget* parent)
    : QMainWindow(parent)
    , m_onClosed(std::move(onClosed))
{
    setObjectName(QStringLiteral("frmHalvern"));
    setAttribute(Qt::WA_DeleteOnClose);

    stkMain = new clsDeskStack(this);
    stkMain->setObjectName(QStringLiteral("stkMain"));
    setCentralWidget(stkMain);

    fraWork = new QWidget(stkMain);
    fraWork->setObjectName(QStringLiteral("fraWork"));
    // The first page of the stack, added while empty (as the Check In/Out page).
    stkMain->addWidget(fraWork);
    auto* work = new QVBoxLayout(fraWork);
    work->addStrut(modTwips::toPixels(kMinimumWidthTwips));
    auto* band = new QHBoxLayout;
    jHVTabs1 = new QTabBar(fraWork);
    jHVTabs1->setObjectName(QStringLiteral("jHVTabs1"));
    // Every tab stays in sight in every language: the window grows rather
    // than hiding tabs behind scroll arrows.
    jHVTabs1->setUsesScrollButtons(false);
    jHVTabs1->setElideMode(Qt::ElideNone);
    for (int tab = 0; tab < int(std::size(kTabCaptions)); ++tab) {
        jHVTabs1->addTab(modL10::getLocalizedString(QString::fromLatin1(kTabCaptions[tab])));
        jHVTabs1->setTabData(tab, QString::fromLatin1(kTabKeys[tab]));
    }
    band->addWidget(jHVTabs1);
    band->addStretch(1);
    // The group selector, in a frame of its own that shows only when there
    // is a choice to make (getCardholderGroupSelectionVisibility).
    fraCardSource = new QWidget(fraWork);
    fraCardSource->setObjectName(QStringLiteral("fraCardSource"));
    auto* cardSourceLayout = new QHBoxLayout(fraCardSource);
    cardSourceLayout->setContentsMargins(0, 0, 0, 0);
    auto* lblCardSource = new QLabel(QStringLiteral("Cardholder &Group:"), fraCardSource);
    lblCardSource->setObjectName(QStringLiteral("lblCardSource"));
    cboCardSource = new QComboBox(fraCardSource);
    cboCardSource->setObjectName(QStringLiteral("cboCardSource"));
    cboCardSource->setMinimumContentsLength(20);
    lblCardSource->setBuddy(cboCardSource);
    cardSourceLayout->addWidget(lblCardSource);
    cardSourceLayout->addWidget(cboCardSource);
    band->addWidget(fraCardSource);
    // Closes the company from the strip's right end, for those who may set
    // the company up or configure this desk.
    cmdCloseCompany = new QToolButton(fraWork);
    cmdCloseCompany->setObjectName(QStringLiteral("cmdCloseCompany"));
    // The style's picture only where the theme has none (made only then),
    // when the button is first drawn: it shows only with a company open,
    // and the style reads its picture files at three sizes.
    cmdCloseCompany->setIcon(modDeferredIcons::deferred([button = QPointer<QToolButton>(cmdCloseCompany)] {
        QIcon closeIcon = QIcon::fromTheme(QStringLiteral("window-close"));
        if (closeIcon.isNull() || closeIcon.availableSizes().isEmpty())
            closeIcon = (button ? button->style() : QApplication::style())->standardIcon(QStyle::SP_DialogCloseButton);
        return closeIcon;
    }));
    cmdCloseCompany->setToolTip(QStringLiteral("Close Company"));
    cmdCloseCompany->setAutoRaise(true);
    band->addWidget(cmdCloseCompany);
    work->addLayout(band);
    // Where the band is narrower than the tabs and the selector side by
    // side (a screen of 1024 pixels, a longer language), the selector goes
    // to a row of its own beneath the tabs, flush right.
    auto* groupRow = new QHBoxLayout;
    groupRow->setContentsMargins(0, 0, 0, 0);
    work->addLayout(groupRow);
    m_bandRow = new clsWrappingRow(fraWork, band, groupRow, {fraCardSource});
    stkViews = new QStackedWidget(fraWork);
    stkViews->setObjectName(QStringLiteral("stkViews"));
    m_checkIn = new clsCheckInOutFlow(
        *this,
        [this] {
            // Asked from the Records tab on screen, the alerts and notices
            // show beside the record there, where the receptionist is.
            if (getSelectedTab() == PersonRecords && jHVMessengerRecords && jHVMessengerRecords->parentWidget() &&
                jHVMessengerRecords->parentWidget()->isVisible())
                return jHVMessengerRecords;
            ensureView(PersonInOut);
            return jHVMessenger1;
        },
        this);
    tmrAutoCheckInOut = m_checkIn->timeoutTimer();
    for (int32_t tab = PersonInOut; tab <= EquipmentLogs; ++tab) {
        if (tab == EquipmentRecords) {
            jEquipmentManager1 = new jEquipmentManager(stkViews);
            stkViews->addWidget(jEquipmentManager1);
        } else {
            stkViews->addWidget(new QWidget(stkViews));
        }
    }
    work->addWidget(stkViews, 1);

    jMessage1 = new jMessage(stkMain);
    jMessage1->setObjectName(QStringLiteral("jMessage1"));
    modL10::setDoNotTranslate(jMessage1->lblMsg);
    modL10::setDoNotTranslate(jMessage1->cmdButton);
    modL10::setDoNotTranslate(jMessage1->lblTitle);
    stkMain->addWidget(jMessage1);

    buildMenus();
    // A text box claims Ctrl+C for copying even with nothing selected, so
    // View > Check In/Out (Ctrl+C) did nothing from the scan, find or
    // equipment box; with no selection the key is left to the window.
    qApp->installEventFilter(this);
    // The status line is there from the start: its first message does not
    // make the window taller.
    statusBar();

    // While the company is on a server, the desk asks it every second
    // whether it answers: the status line says when it does not, and the
    // desk comes back by itself as soon as it does.
    // Its colour and weight are set when it first has something to say
    // (showConnectionState): styling it makes the window's first styled
    // widget, a cost a desk whose server answers never needs.
    // The message says what happened and what the desk does about it; a
    // long one (the server's own words, a longer language) shows as much
    // as the window has room for and the rest in its tooltip, never
    // widening the window past its edge.
    lblConnection = new jElidedLabel(this);
    lblConnection->setObjectName(QStringLiteral("lblConnection"));
    // Its words start in line with the tabs, not at the window's very edge.
    lblConnection->setContentsMargins(8, 0, 0, 0);
    lblConnection->setVisible(false);
    statusBar()->addPermanentWidget(lblConnection, 1);
    // The line's own notices are drawn by the status bar cut at the
    // window's edge: a notice longer than the line (a mail server's words,
    // a longer language) ends in an ellipsis and is whole in its tooltip.
    lblStatusNotice = new jElidedLabel(this);
    lblStatusNotice->setObjectName(QStringLiteral("lblStatusNotice"));
    statusBar()->addWidget(lblStatusNotice, 1);
    lblStatusNotice->setVisible(false);
    tmrConnection = new QTimer(this);
    tmrConnection->setObjectName(QStringLiteral("tmrConnection"));
    tmrConnection->setInterval(1000);
    connect(tmrConnection, &QTimer::timeout, this, &frmHalvern::tmrConnection_Timer);
    tmrConnection->start();

    tmrAutoCheckOut = new QTimer(this);
    tmrAutoCheckOut->setObjectName(QStringLiteral("tmrAutoCheckOut"));
    tmrAutoCheckOut->setInterval(60000);
    m_autoCheckOut.setLastRunStore(
        [] {
            const auto registry = modApp::getRegistryDB();
            return registry ? clsAutoCheckOut::fromStored(registry->getValue(kAutoCheckOutKey)) : QDateTime();
        },
        [](const QDateTime& served) {
            if (const auto registry = modApp::getRegistryDB())
                registry->setValue(kAutoCheckOutKey, clsAutoCheckOut::toStored(served));
        });

    connect(jHVTabs1, &QTabBar::currentChanged, this, &frmHalvern::jHVTabs1_tabClicked);
    // A click on the tab already shown shows its view afresh.
    connect(jHVTabs1, &QTabBar::tabBarClicked, this, [this](int tab) {
        if (tab >= 0 && tab == jHVTabs1->currentIndex())
            jHVTabs1_tabClicked(tab);
    });
    connect(cmdCloseCompany, &QToolButton::clicked, this, [this] { modCompanyForm::closeCompanyCommand(*this); });
    connect(cboCardSource, &QComboBox::activated, this, [this] {
        // A group the user chooses is the one to come back to.
        m_groupBeforeCarrierLookup.reset();
        cboCardSource_Click();
    });
    connect(tmrAutoCheckOut, &QTimer::timeout, this, &frmHalvern::tmrAutoCheckOut_Timer);
    connect(jMessage1, &jMessage::buttonClicked, this, [this] { modCompanyForm::processMessageAction(*this); });

    modL10::localizeForm(this);
    resize(minimumSizeHint());
    reloadUI();
}

jCompanyForm* frmHalvern::companyForm()
{
    // Made the first time no company is open (or the user may use none of
    // the views), in the user's language.
    if (!jCompanyForm1) {
        jCompanyForm1 = new jCompanyForm(stkMain);
        modL10::localizeControls({jCompanyForm1});
        stkMain->addWidget(jCompanyForm1);
        jCompanyForm1->initializeControl(this);
    }
    return jCompanyForm1;
}

frmHalvern::~frmHalvern() = default;

QWidget* frmHalvern::buildCheckInView()
{
    auto* page = new jHVCheckInView(this);
    static_cast<DeskCheckInControls&>(*this) = *page;
    connect(jHVMessenger1, &jHVMessenger::mailProblem, this, &frmHalvern::reportMailProblem);
    connect(jHVScanScreen1, &jHVScanScreen::ScanSubmit, this, &frmHalvern::txtScan_Submit);
    connect(cmdCheckIn, &QPushButton::clicked, this, &frmHalvern::cmdCheckIn_Click);
    connect(cmdCheckOut, &QPushButton::clicked, this, &frmHalvern::cmdCheckOut_Click);
    connect(cmdCancelCheckIn, &QPushButton::clicked, this, &frmHalvern::cmdCancelCheckIn_Click);
    return page;
}

void frmHalvern::reportMailProblem(const QString& text, bool givenUp)
{
    if (givenUp)
        modCLShare::showMessage(text, mb::OKOnly | mb::Exclamation, QString(), false);
    else
        showStatusNotice(text);
}

void frmHalvern::showStatusNotice(const QString& text)
{
    lblStatusNotice->setFullText(text);
    // Without a notice the line is left to the lost server's message, which
    // then has the whole width for the database's and the server's names.
    lblStatusNotice->setVisible(!text.isEmpty());
}

QWidget* frmHalvern::buildRecordsView()
{
    auto* page = new jHVRecordsView;
    static_cast<DeskRecordsControls&>(*this) = *page;
    connect(cmdLookup, &QPushButton::clicked, this, &frmHalvern::cmdLookup_Click);
    connect(cmdPersonHistory, &QPushButton::clicked, this, &frmHalvern::cmdPersonHistory_Click);
    connect(cmdPersonalAlerts, &QPushButton::clicked, this, &frmHalvern::cmdPersonalAlerts_Click);
    connect(cmdAccessRules, &QPushButton::clicked, this, &frmHalvern::cmdAccessRules_Click);
    connect(cmdRecordsCheckIn, &QPushButton::clicked, this, &frmHalvern::cmdCheckIn_Click);
    connect(cmdRecordsCheckOut, &QPushButton::clicked, this, &frmHalvern::cmdCheckOut_Click);
    connect(jIDScanPanel1, &jIDScanPanel::recordViewChanged, this, &frmHalvern::loadRecords);
    // A record added, changed or deleted here is what the next card ID finds.
    connect(edtRecords, &jDBEditor::recordActionChanged, this, [this] {
        m_recordsEdited = true;
        m_checkInGroupID = 0;
        refreshLookupButton();
    });
    // The Records, View, Person and Data menus follow the editor.
    connect(edtRecords, &jDBEditor::stateChanged, this, [this] {
        if (getSelectedTab() == PersonRecords)
            refreshMenuState();
        // A view shown for the first time gets its room once laid out.
        if (m_fittedViews && !(m_fittedViews & (1 << edtRecords->getRecordViewMode())))
            QTimer::singleShot(0, this, &frmHalvern::openToFit);
    });
    connect(edtRecords->jDBNavigator1, &jDBNavigator::valuesChanged, this, [this] {
        if (getSelectedTab() == PersonRecords)
            refreshMenuState();
    });
    edtRecords->installEventFilter(this);
    // The filter of the group's query, chosen from Records > Select Filter.
    connect(edtRecords->dOZFilterChoiceSelection1, &dOZFilterChoiceSelection::filterChoiceChanged, this,
            [this](const clsZDOSelectFilterChoice* choice) {
                clsZDOSession* session = m_group && m_group->isLinked() ? m_group->getZDOSession() : nullptr;
                if (session && modRecordsQuery::applyFilterChoice(session->getCommand(), edtRecords->table(), choice))
                    edtRecords->refreshRecordset();
            });
    connect(jHVMessengerRecords, &jHVMessenger::mailProblem, this, &frmHalvern::reportMailProblem);
    m_recordHost = modDeskRecordHost::make(
        this, edtRecords, jHVMessengerRecords, [this] { return m_group; }, [this] { return m_checkIn->desk(); },
        [this] { return m_locationID; });
    return page;
}

QWidget* frmHalvern::buildLogView(int32_t tab)
{
    auto* view = new jLogView;
    view->setObjectName(tab == PersonLogs ? QStringLiteral("jLogViewPerson") : QStringLiteral("jLogViewEquipment"));
    (tab == PersonLogs ? jLogViewPerson : jLogViewEquipment) = view;
    if (tab == PersonLogs)
        connect(view, &jLogView::viewRecord, this, &frmHalvern::viewLoggedRecord);
    connect(view, &jLogView::eveRefreshLogMenu, this, &frmHalvern::refreshLogMenuItems);
    return view;
}

QWidget* frmHalvern::buildTrackerView()
{
    jEquipmentTracker1 = new jEquipmentTracker;
    connect(jEquipmentTracker1, &jEquipmentTracker::CarrierScanSubmit, this, [this](const QString& carrierID) {
        // The group in use before a carrier's ID first chose another.
        if (!m_groupBeforeCarrierLookup)
            m_groupBeforeCarrierLookup = m_group ? m_group->getID() : 0;
        autoSelectCardSource(carrierID);
    });
    connect(jEquipmentTracker1, &jEquipmentTracker::ReleaseCardSource, this, &frmHalvern::restoreCarrierCardSource);
    return jEquipmentTracker1;
}

bool frmHalvern::isViewBuilt(int32_t tab) const
{
    switch (tab) {
    case PersonInOut:
        return jHVScanScreen1 != nullptr;
    case PersonRecords:
        return edtRecords != nullptr;
    case PersonLogs:
        return jLogViewPerson != nullptr;
    case EquipmentInOut:
        return jEquipmentTracker1 != nullptr;
    case EquipmentLogs:
        return jLogViewEquipment != nullptr;
    default:
        return true;
    }
}

bool frmHalvern::isWorkAreaShown() const { return !m_workAreaPending && stkMain->currentWidget() == fraWork; }

QWidget* frmHalvern::ensureView(int32_t tab)
{
    const bool built = isViewBuilt(tab);
    if (built)
        return stkViews->widget(tab);
    QWidget* page = tab == PersonInOut   ? buildCheckInView()
        : tab == PersonRecords           ? buildRecordsView()
        : tab == EquipmentInOut          ? buildTrackerView()
                                         : buildLogView(tab);
    // In the user's language, as the rest of the window was made.
    modL10::localizeControls({page});
    QWidget* placeholder = stkViews->widget(tab);
    stkViews->insertWidget(tab, page);
    // A tab chosen before its page was built keeps showing, now its page.
    if (stkViews->currentWidget() == placeholder)
        stkViews->setCurrentWidget(page);
    stkViews->removeWidget(placeholder);
    delete placeholder;
    // The desk's state so far, as the page would have followed it.
    if (tab == PersonInOut) {
        if (modFileCompany::isCompanyLoaded())
            applyScanScreenOptions();
        enableCheckInCommands();
        return page;
    }
    if (jEquipmentTracker1 == page) {
        if (m_clock)
            jEquipmentTracker1->setClock(m_clock);
        if (const auto options = hvLocal(); options && modFileCompany::isCompanyLoaded())
            jEquipmentTracker1->setSubmitTimerInterval(options->getAutoSubmitDelay());
    }
    if (m_cardSourceLoaded) {
        if (tab == PersonRecords)
            loadRecords();
        else if (tab == EquipmentInOut)
            jEquipmentTracker1->initializeEquipmentTracker(m_group, m_locationID);
        else
            static_cast<jLogView*>(page)->updateData(m_group ? m_group->getID() : -1, m_locationID);
    }
    return page;
}

void frmHalvern::showTabPage(int32_t tab)
{
    ensureView(tab);
    if (tab == PersonLogs || tab == EquipmentLogs)
        (tab == PersonLogs ? jLogViewPerson : jLogViewEquipment)
            ->initializeUI(m_group ? m_group->getID() : -1, m_locationID, tab == PersonLogs ? 0 : 1,
                           isTabAvailable(PersonRecords));
}

jDBEditor* frmHalvern::records()
{
    ensureView(PersonRecords);
    return edtRecords;
}

void frmHalvern::setClock(std::function<QDateTime()> clock)
{
    m_clock = clock;
    m_checkIn->setClock(clock);
    if (jEquipmentTracker1)
        jEquipmentTracker1->setClock(clock);
    m_autoCheckOut.setClock(std::move(clock));
}

// --- company form --------------------------------------------------------

bool frmHalvern::getCardholderGroupSelectionVisibility() const
{
    return cboCardSource->count() > 1 || modAdminAccRoles::getAllowCompanySetup();
}

bool frmHalvern::getHVTabsVisibility() const
{
    const auto options = hvLocal();
    if (!options)
        return false;
    const int32_t shown = int32_t(options->getShowPersonInOut()) + int32_t(options->getShowPersonRecords())
        + int32_t(options->getShowPersonLogs()) + int32_t(options->getShowEquipmentInOut())
        + int32_t(options->getShowEquipmentRecords()) + int32_t(options->getShowEquipmentLogs());
    return shown > 1;
}

void frmHalvern::hideUI()
{
    m_startupTabApplied = false;
    tmrAutoCheckOut->stop();
    // An attempt still waiting is written before the desk lets go of it.
    m_checkIn->finishWaiting();
    m_checkIn->stopTimeout();
    m_group.reset();
    clearCardholder();
    refreshWindowCaption();
    companyForm()->refreshUI();
    m_workAreaPending = false;
    stkMain->setCurrentWidget(jCompanyForm1);
    enableCommands();
}

void frmHalvern::reloadForm() { reloadUI(); }

// A record being added or changed in the Records tab is saved or
// discarded after asking; false when saving it failed (the caller stops).
bool frmHalvern::saveData()
{
    // So is an attempt waiting for its alerts or its notice: it is written
    // before the desk closes, logs out or changes company.
    m_checkIn->finishWaiting();
    return !edtRecords || edtRecords->executePendingAction();
}

void frmHalvern::reloadUI()
{
    // One reading of the login for the whole refresh.
    const modCompanyRights::LoginCheckScope loginCheck;
    // A server that does not answer leaves the desk as it is (its rights
    // cannot be read again); the status line says so and the desk reloads
    // once the server answers.
    if (modFileCompany::isCompanyLoaded() && modCompanyRights::isCompanyUnreachable() && stkMain->currentWidget() == fraWork) {
        showConnectionState();
        enableCommands();
        return;
    }
    if (!modFileCompany::isCompanyLoaded() || !modCompanyRights::isUserLoggedIn()) {
        m_locationID = 0;
        m_locationName.clear();
        hideUI();
        return;
    }
    loadCurrentLocation();
    refreshWindowCaption();
    jEquipmentManager1->setCurrentLocationID(m_locationID);
    jEquipmentManager1->refreshLocationBox();
    jEquipmentManager1->refreshLabelChoice();
    jEquipmentManager1->showHideUIControls();
    if (const auto options = hvLocal(); options && jEquipmentTracker1)
        jEquipmentTracker1->setSubmitTimerInterval(options->getAutoSubmitDelay());
    loadCardSources();
    fraCardSource->setVisible(getCardholderGroupSelectionVisibility());
    refreshTabs();
    // The workstation's start tab when the desk comes up with a company.
    if (!m_startupTabApplied) {
        const auto options = hvLocal();
        const int32_t wanted = options ? options->getStartupTab() : 0;
        if (isTabAvailable(wanted)) {
            m_startupTabApplied = true;
            selectTab(wanted);
        }
    }
    jHVTabs1->setVisible(getHVTabsVisibility());
    bool anyTab = false;
    for (int32_t tab = 0; tab < jHVTabs1->count(); ++tab)
        anyTab = anyTab || isTabAvailable(tab);
    const bool ready = modCompanyForm::refreshCompanyStatusMessage(*this);
    // A user who may use none of the views sees the company panel.
    if (ready && !anyTab) {
        stkMain->setCurrentWidget(companyForm());
        jCompanyForm1->refreshUI();
    }
    if (ready) {
        const auto options = hvLocal();
        applyScanScreenOptions();
        // The timed check-out runs only while the desk shows its Check
        // In/Out tab and records check-outs.
        const bool timed =
            options && options->getShowPersonInOut() && options->getEnableAutoCheckOut() && options->getEnableCheckOut();
        if (options)
            m_autoCheckOut.setSchedule(timed, options->getAutoCheckOutTime().toDateTime().time());
        if (timed)
            tmrAutoCheckOut->start();
        else
            tmrAutoCheckOut->stop();
    } else {
        tmrAutoCheckOut->stop();
    }
    enableCommands();
    // Back from Company Setup or Local Settings, the card box takes the
    // next swipe (once the dialog's window has gone).
    QTimer::singleShot(0, this, [this] {
        if (getSelectedTab() == PersonInOut && txtScan && txtScan->isEnabled() && txtScan->isVisible() && !isCheckInBusy())
            jHVScanScreen1->setTextFocus();
    });
}

void frmHalvern::showMessageUI(bool show)
{
    m_workAreaPending = false;
    // The tab chosen while the work area did not show gets its page first.
    if (!show && !isViewBuilt(getSelectedTab()))
        showTabPage(getSelectedTab());
    // The Check In/Out page stands ready behind any tab once the work area
    // shows: a scan or a check-in from the Records tab reports on it.
    if (!show)
        ensureView(PersonInOut);
    stkMain->setCurrentWidget(show ? static_cast<QWidget*>(jMessage1) : fraWork);
    if (!show)
        openToFit();
}

// At the designed smallest size the Records tab's list shows two rows or
// so beside the record form. The Records page is built and laid out in
// the tab's place (unseen: nothing is drawn in between) to measure what its
// list lacks, so that no tab changes the window's size later.
void frmHalvern::openToFit()
{
    if (!isVisible() || !isWorkAreaShown() || !isTabAvailable(PersonRecords))
        return;
    // The group selector has taken its own row (or not) for this width
    // before the rows below it are counted.
    if (QLayout* work = fraWork->layout()) {
        work->activate();
        m_bandRow->fit();
        work->activate();
    }
    if (layout())
        layout()->activate();
    jDBEditor* editor = records();
    const int32_t view = 1 << editor->getRecordViewMode();
    if (m_fittedViews & view)
        return;
    // The selector's own row is given to the window once, beside what the
    // pages lack: they keep the height they have where it stands beside
    // the tabs.
    int band = 0;
    if (m_fittedViews == 0 && m_bandRow->isWrapped())
        band = fraCardSource->sizeHint().height() + std::max(0, fraWork->layout()->spacing());
    m_fittedViews |= view;
    QWidget* page = editor->parentWidget();
    QWidget* shown = stkViews->currentWidget();
    if (shown && shown != page) {
        const QSignalBlocker quiet(stkViews);
        stkViews->setCurrentWidget(page);
        page->setGeometry(shown->geometry());
    }
    // The list its rows; the single record view its whole form.
    const int lacks = editor->getRecordViewMode() == 1 ? editor->listShortfall(kRecordsListRows)
                                                        : editor->formShortfall().height();
    if (shown && shown != page) {
        const QSignalBlocker quiet(stkViews);
        stkViews->setCurrentWidget(shown);
    }
    QSize wanted = size() + QSize(0, lacks + band);
    if (const QScreen* screen = this->screen()) {
        const QSize frame = frameGeometry().size() - size();
        wanted = wanted.boundedTo(screen->availableGeometry().size() - frame);
    }
    wanted = wanted.expandedTo(size());
    if (wanted != size())
        resize(wanted);
}

void frmHalvern::exitForm() { close(); }

// --- state ---------------------------------------------------------------

void frmHalvern::refreshWindowCaption()
{
    const QString program = modProductLabelCommon::getProgramName();
    setWindowTitle(modFileCompany::isCompanyLoaded() && !m_locationName.isEmpty()
                       ? program + QStringLiteral(" - ") + m_locationName
                       : program);
}

void frmHalvern::loadCurrentLocation()
{
    m_locationID = 0;
    m_locationName.clear();
    int32_t stored = 0;
    if (const auto registry = modApp::getRegistryDB())
        if (const auto app = registry->getDBIApp())
            stored = app->readLocationID();
    const auto locations = modCompanyQueries::getAllLocations();
    if (!locations)
        return;
    // A stored location that no longer exists leaves this desk without one:
    // check-ins stop with the setup message instead of being logged for
    // another location.
    for (const auto& row : *locations)
        if (row.id == stored) {
            m_locationID = row.id;
            m_locationName = row.name;
        }
}

void frmHalvern::loadCardSources()
{
    const int32_t previous = m_group ? m_group->getID() : cboCardSource->currentData().toInt();
    // A full refresh reads the groups afresh: another company, or a group
    // changed in Company Setup, may hold the same ID.
    m_group.reset();
    cboCardSource->clear();
    const AdminAccUserPtr user = modApp::getAdminAccUser();
    const auto groups = modCompanyQueries::getCardSourcesForUser(user ? user->getUserID() : 0);
    m_autoSelect.clear();
    if (groups)
        for (const auto& row : *groups) {
            cboCardSource->addItem(row.name, row.id);
            if (auto group = modCardholderGroupStore::readCardSource(row.id))
                m_autoSelect.append(std::move(group));
        }
    int index = cboCardSource->findData(previous);
    if (index < 0 && prdLocal())
        index = cboCardSource->findData(prdLocal()->getLastCardSourceID());
    cboCardSource->setCurrentIndex(index >= 0 ? index : (cboCardSource->count() > 0 ? 0 : -1));
    cboCardSource_Click();
}

void frmHalvern::cboCardSource_Click()
{
    const int32_t id = cboCardSource->currentData().toInt();
    if (!m_group || m_group->getID() != id)
        m_group = id > 0 ? clsCardholderGroupBinding::load(id) : nullptr;
    // The desk comes back to the group it last worked with, and the
    // workstation's options name it (Company Setup opens on it).
    if (id > 0 && prdLocal())
        prdLocal()->setLastCardSourceID(id);
    if (const auto options = hvLocal(); id > 0 && options)
        options->setCurrentCardsourceID(id);
    m_cardSourceLoaded = true;
    clearCardholder();
    loadRecords();
    if (jEquipmentTracker1)
        jEquipmentTracker1->initializeEquipmentTracker(m_group, m_locationID);
    jEquipmentManager1->setCurrentCardsourceID(id);
    enableCommands();
    for (jLogView* view : {jLogViewPerson, jLogViewEquipment})
        if (view)
            view->updateData(m_group ? m_group->getID() : -1, m_locationID);
}

void frmHalvern::bindGroupRecords(jDBEditor* editor, bool forCheckIn)
{
    clsZDOSession* session = m_group && m_group->isLinked() ? m_group->getZDOSession() : nullptr;
    const auto table = session ? clsRecordsWindow::sessionTable(session) : nullptr;
    // The editor checks these rights again inside each action. They are the
    // user's roles for this group: those of the user groups that may use
    // it, and nothing when they cannot be read. A record shown for a
    // check-in is only looked at.
    jDBEditor::Rights rights;
    if (!forCheckIn) {
        const clsAdminAccRoles roles = modCompanyRights::rolesForCardSource(m_group ? m_group->getID() : 0);
        rights.allowAdd = modAdminAccRoles::getAllowAdd() && roles.isAllowed(Role::Add);
        rights.allowModify = modAdminAccRoles::getAllowModify() && roles.isAllowed(Role::Modify);
        rights.allowDelete = modAdminAccRoles::getAllowDelete() && roles.isAllowed(Role::Delete);
        rights.allowPrint = modAdminAccRoles::getAllowPrint() && roles.isAllowed(Role::Print);
        m_mayEnterRecords = rights.allowAdd || rights.allowModify;
    }
    const auto attributes = session && session->getRecordView()
        ? modColumnRules::columnAttributesOf(session->getRecordView()->writeObject())
        : std::vector<clsZDOColumnAttributes>{};
    // The form places its fields as the group's layout says.
    editor->setFormLayout(session ? dynamic_cast<clsZDORecordView*>(session->getRecordView()) : nullptr);
    // Read again for the same group (back on the tab, after a dialog), the
    // form stays on the record the receptionist was at, where it still is.
    const int32_t groupID = m_group ? m_group->getID() : 0;
    int32_t& boundGroupID = forCheckIn ? m_checkInGroupID : m_recordsGroupID;
    const QVariant browsed = groupID != 0 && groupID == boundGroupID ? editor->currentKey() : QVariant();
    boundGroupID = table ? groupID : 0;
    editor->initializeDBEditor(table, rights, forCheckIn ? nullptr : m_recordHost.get(), attributes);
    editor->setImageFormat(clsRecordsWindow::imageFormat(session));
    if (browsed.isValid() && table)
        editor->jRecordSelector1->showRecordByKey(browsed);
    if (m_group && !table)
        editor->lblFootnote->setText(m_group->describeSourceProblem());
}

void frmHalvern::loadRecords()
{
    // The record shown for a check-in is read again with the next card.
    m_checkInGroupID = 0;
    // Not built yet: the page reads the group when it is.
    if (!edtRecords)
        return;
    bindGroupRecords(edtRecords, false);
    clsZDOSession* session = m_group && m_group->isLinked() ? m_group->getZDOSession() : nullptr;
    // Records > Select Filter chooses the filter of the group's query.
    clsZDOCommand* command = session ? session->getCommand() : nullptr;
    const auto* select = command ? command->getSelectStatement() : nullptr;
    edtRecords->dOZFilterChoiceSelection1->setUIData(command, select ? select->getSelectFilterChoice() : nullptr);
    edtRecords->dOZFilterChoiceSelection1->setTrial([this](const clsZDOFilter& f, QString* error) {
        clsZDOSession* s = m_group && m_group->isLinked() ? m_group->getZDOSession() : nullptr;
        return modRecordsQuery::tableTrial(s ? s->getCommand() : nullptr, edtRecords->table())(f, error);
    });
    // A group without records shows its badge design instead.
    edtRecords->setDocument(m_group ? m_group->getDocument() : nullptr);
    jIDScanPanel1->setGroup(m_group);
    refreshLookupButton();
}

bool frmHalvern::maySetUpGroupDatabase() const
{
    return modDataSourceDialogs::maySetUpDataSource()
           && modCompanyRights::rolesForCardSource(m_group ? m_group->getID() : 0).isAllowed(Role::SetupDBSource);
}

void frmHalvern::mnuToolsCustomizeLayout_Click()
{
    // The layout belongs to the group's setup: the right is checked here,
    // whatever started the command, in the roles the user holds for the
    // group, as the company file's store asks them when the design is
    // written back.
    if (!maySetUpGroupDatabase()) {
        modPermission::showNotPermitted();
        return;
    }
    clsZDOSession* session = m_group && m_group->isLinked() ? m_group->getZDOSession() : nullptr;
    auto* view = session ? dynamic_cast<clsZDORecordView*>(session->getRecordView()) : nullptr;
    if (!view)
        return;
    // On the check-in tabs nobody checks in while the form is arranged.
    if (const int tab = jHVTabs1->currentIndex(); (tab == 0 || tab == 3) && cmdCheckIn) {
        cmdCheckIn->setEnabled(false);
        cmdCheckOut->setEnabled(false);
    }
    if (records()->customizeLayout(view)) {
        if (!m_group->saveDocument())
            modCaptionsCommon::showDataErrorText(m_group->getError());
        loadRecords();
    }
    enableCommands();
}

void frmHalvern::refreshLookupButton()
{
    if (!edtRecords)
        return;
    // Lookup and the ID-document scan fill a record being added or changed:
    // they are offered to the users who may add or change the group's
    // records, beside the single record (like the Data menu, not in the
    // spreadsheet view).
    const bool records = m_mayEnterRecords;
    const bool shown = records && edtRecords->getRecordViewMode() == 0;
    jIDScanPanel1->setVisible(shown);
    const bool lookup = records && m_group && m_group->getLookupSettings().getEnableLookup();
    const int32_t action = edtRecords->getRecordAction();
    cmdLookup->setVisible(shown);
    cmdLookup->setEnabled(lookup && (action == jDBEditor::ActionAdd || action == jDBEditor::ActionModify));
}

void frmHalvern::cmdLookup_Click()
{
    records();
    refreshLookupButton();
    if (!cmdLookup->isEnabled())
        return;
    const auto values = modDataLookup::pickRecord(this, m_group->getLookupSettings());
    if (!values)
        return;
    // Taken as if typed: a value a column cannot hold is refused at its
    // field, and what is taken is saved with a change of the record.
    for (const auto& [column, value] : *values)
        if (jRecordItem* item = edtRecords->jRecordData1->jrmRecordsControl->item(column))
            item->setText(value.toString());
}

void frmHalvern::enableCommands()
{
    enableCheckInCommands();
    refreshMenuState();
}

QString frmHalvern::presentedCardholderID() const
{
    return getSelectedTab() == PersonRecords ? currentRecordCardholderID() : m_checkIn->presentedID();
}

QString frmHalvern::presentedCardholderIDOrSay() const
{
    const QString id = presentedCardholderID();
    if (id.isEmpty() && m_group && getSelectedTab() == PersonRecords && edtRecords && edtRecords->table())
        modCLShare::showMessage(QStringLiteral("This record has no cardholder ID: its field \"{%s}\" is empty. "
                                               "Enter the ID and save the record first."),
                                mb::OKOnly | mb::Exclamation, QString(), true, {m_group->getIDField()});
    return id;
}

QString frmHalvern::currentRecordCardholderID() const
{
    clsKeyedTable* table = edtRecords ? edtRecords->table() : nullptr;
    if (!m_group || !table)
        return QString();
    const QVariant v = table->readValue(edtRecords->currentKey(), m_group->getIDField());
    return v.isNull() ? QString() : v.toString().trimmed();
}

bool frmHalvern::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
        if (const auto* box = qobject_cast<const QLineEdit*>(watched);
            box && box->window() == this && !box->hasSelectedText())
            return true;
    if (watched && watched == edtRecords && event->type() == QEvent::EnabledChange)
        QTimer::singleShot(0, this, [this] { refreshMenuState(); });
    return QMainWindow::eventFilter(watched, event);
}

void frmHalvern::mnuRecordsSave_Click()
{
    if (records()->confirmApplyChanges())
        edtRecords->executeSave();
}

bool frmHalvern::isTabAvailable(int32_t tab) const
{
    // While the server does not answer, the views stay as the user's roles
    // made them.
    if (!modCompanyRights::isUserLoggedIn()
        && !(modCompanyRights::isCompanyUnreachable() && modApp::getAdminAccUser()))
        return false;
    const auto options = hvLocal();
    namespace roles = modAdminAccRoles;
    const bool logs = roles::getAllowViewAllLogs() || roles::getAllowViewLocalLog();
    switch (tab) {
    case PersonInOut:
        return (!options || options->getShowPersonInOut()) && roles::getAllowTrackPeople();
    case PersonRecords:
        return (!options || options->getShowPersonRecords())
            && (roles::getAllowAdd() || roles::getAllowModify() || roles::getAllowDelete() || roles::getAllowTrackPeople()
                || roles::getAllowPrint() || roles::getAllowManagePersonalAccess()
                || roles::getAllowManagePersonalAlerts());
    case PersonLogs:
        return (!options || options->getShowPersonLogs()) && logs && roles::getAllowTrackPeople();
    case EquipmentInOut:
        return (!options || options->getShowEquipmentInOut()) && roles::getAllowTrackEquipment();
    case EquipmentRecords:
        return (!options || options->getShowEquipmentRecords()) && roles::getAllowTrackEquipment();
    case EquipmentLogs:
        return (!options || options->getShowEquipmentLogs()) && logs && roles::getAllowTrackEquipment();
    default:
        return false;
    }
}

void frmHalvern::refreshTabs()
{
    int32_t first = -1;
    for (int32_t tab = 0; tab < jHVTabs1->count(); ++tab) {
        const bool available = isTabAvailable(tab);
        jHVTabs1->setTabVisible(tab, available);
        if (available && first < 0)
            first = tab;
    }
    if (first >= 0 && !isTabAvailable(getSelectedTab())) {
        const auto options = hvLocal();
        const int32_t wanted = options ? options->getStartupTab() : 0;
        selectTab(isTabAvailable(wanted) ? wanted : first);
    }
}

void frmHalvern::jHVTabs1_tabClicked(int32_t tab)
{
    // A click on a tab while a check-in or a record action runs does nothing
    // (selectTab refuses it): the strip goes back to the tab shown.
    selectTab(tab);
    if (getSelectedTab() != tab) {
        const QSignalBlocker quiet(jHVTabs1);
        jHVTabs1->setCurrentIndex(getSelectedTab());
    }
}

void frmHalvern::selectTab(int32_t tab)
{
    const modCompanyRights::LoginCheckScope loginCheck;
    if (tab < 0 || tab >= stkViews->count() || isCheckInBusy() || !isTabAvailable(tab))
        return;
    // A page not built yet waits while the work area does not show (the
    // banner may stand in its place).
    const bool pageNow = isWorkAreaShown() || isViewBuilt(tab);
    if (pageNow)
        ensureView(tab);
    jHVTabs1->blockSignals(true);
    jHVTabs1->setCurrentIndex(tab);
    jHVTabs1->blockSignals(false);
    stkViews->setCurrentIndex(tab);
    if (tab == PersonInOut && txtScan)
        txtScan->setFocus();
    if (tab == PersonLogs || tab == EquipmentLogs) {
        if (pageNow)
            showTabPage(tab);
    } else if (tab == EquipmentRecords) {
        // Loans and returns made meanwhile (here or at another desk) show.
        jEquipmentManager1->refreshEquipmentList();
        jEquipmentManager1->selectCurrentRow();
    }
    // The menus of the tab shown.
    refreshMenuState();
}

void frmHalvern::mnuLogReports_Click()
{
    if (!modAdminAccRoles::getAllowViewAllLogs() && !modAdminAccRoles::getAllowViewLocalLog()) {
        modMessages::showNoLogViewPermissionMessage();
        return;
    }
    modDialogs::showLogViewDialog(m_group ? m_group->getID() : -1, m_locationID,
                                  [this](int32_t cardSourceID, const QString& cardHolderID) {
                                      viewLoggedRecord(cardSourceID, cardHolderID);
                                  },
                                  this);
}

void frmHalvern::mnuToolsLanguage_Click()
{
    frmSelectLanguage dialog(this);
    dialog.exec();
    if (dialog.getExitStatus())
        modLanguageChoice::storeWorkstationLanguage(dialog.readLanguage());
}

void frmHalvern::viewLoggedRecord(int32_t cardSourceID, const QString& cardHolderID)
{
    // A record being entered is finished or cancelled first.
    if (isCheckInBusy() || !isTabAvailable(PersonRecords) || records()->getRecordAction() != jDBEditor::ActionView)
        return;
    // A group the user may not work with is not opened, and nothing is
    // said: the row names a group this desk does not offer.
    const int index = cboCardSource->findData(cardSourceID);
    if (index < 0)
        return;
    if (index != cboCardSource->currentIndex() || !m_group) {
        cboCardSource->setCurrentIndex(index);
        cboCardSource_Click();
    }
    selectTab(PersonRecords);
    const QString column = m_group && m_group->isLinked() ? m_group->getIDField() : QString();
    if (column.isEmpty() || cardHolderID.isEmpty() || !edtRecords->findMatchingRecord(column, cardHolderID, true))
        modMessages::showInvalidCardholderIDMessage();
}

int32_t frmHalvern::getSelectedTab() const { return stkViews->currentIndex(); }

void frmHalvern::mnuPersonAccess_Click() { showPersonalList(false); }

void frmHalvern::cmdAccessRules_Click() { mnuPersonAccess_Click(); }

void frmHalvern::cmdPersonalAlerts_Click() { mnuPersonAlerts_Click(); }

void frmHalvern::cmdPersonHistory_Click() { mnuPersonHistory_Click(); }

void frmHalvern::mnuPersonAlerts_Click() { showPersonalList(true); }

void frmHalvern::mnuPersonHistory_Click()
{
    if (isCheckInBusy() || !m_group)
        return;
    const QString cardHolderID = presentedCardholderIDOrSay();
    if (cardHolderID.isEmpty())
        return;
    if (!mayViewLogs()) {
        modDeskTexts::showNotPermitted();
        return;
    }
    modDialogs::showHistoryDialog(m_locationID, m_group->getID(), clsHistoryQuery::ofPerson(m_group->getID(), cardHolderID),
                                  this);
}

void frmHalvern::showPersonalList(bool alerts)
{
    // Personal rules and alerts are kept under the cardholder's ID: without
    // one they would apply to the whole group.
    if (isCheckInBusy() || !m_group)
        return;
    const QString cardHolderID = presentedCardholderIDOrSay();
    if (cardHolderID.isEmpty())
        return;
    if (!(alerts ? modAdminAccRoles::getAllowManagePersonalAlerts() : modAdminAccRoles::getAllowManagePersonalAccess())) {
        modDeskTexts::showNotPermitted();
        return;
    }
    if (alerts)
        modDialogs::showAlertListDialog(1, 1, m_group->getID(), cardHolderID, this);
    else
        modDialogs::showAccessRuleListDialog(1, 1, m_group->getID(), cardHolderID, this);
}

// Esc on the Check In/Out tab gives up the card read as Cancel does; the
// messages panel and the record editor answer Esc themselves first.
void frmHalvern::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && cmdCancelCheckIn && cmdCancelCheckIn->isVisible()
        && cmdCancelCheckIn->isEnabled()) {
        cmdCancelCheckIn->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// --- window events -------------------------------------------------------

void frmHalvern::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_activatedOnce)
        return;
    m_activatedOnce = true;
    openToFit();
    // The desk opens in the middle of its screen. Placed by the program, its
    // place is known before the window manager maps it, so the welcome
    // dialog that follows is centred on it (a window manager that honours
    // the dialog's place would otherwise put it where the desk was before
    // it was placed: the screen's corner).
    // Never with its title bar off the screen.
    if (!testAttribute(Qt::WA_Moved))
        if (const QScreen* screen = this->screen()) {
            const QRect room = screen->availableGeometry();
            move(std::max(room.left(), room.left() + (room.width() - width()) / 2),
                 std::max(room.top(), room.top() + (room.height() - height()) / 2));
        }
    if (getSelectedTab() == PersonInOut && txtScan)
        txtScan->setFocus();
    // The welcome dialog first; the account setup invitation after it
    // (neither in the headless check of the window).
    if (!modFirstUseDialogs::areWanted())
        return;
    QTimer::singleShot(0, this, [this] {
        if (frmHalvernWizard* wizard = modHalvernWizard::showIfWanted(this, this))
            connect(wizard, &QDialog::finished, this,
                    [this] { QTimer::singleShot(0, this, [this] { modCompanyForm::offerAccountSetup(*this); }); });
        else
            modCompanyForm::offerAccountSetup(*this);
    });
}

void frmHalvern::closeEvent(QCloseEvent* event)
{
    saveData();
    if (edtRecords)
        edtRecords->savePreferences();
    tmrAutoCheckOut->stop();
    // Old log entries go as the company's options ask; a failure keeps them
    // for the next close.
    const auto logs = modVisitorStores::logs();
    if (const auto options = modVisitorStores::optionsHVGlobal(); logs && options && modFileCompany::isCompanyLoaded())
        modAdminDBILog::cullLogs(*logs, *options, QDateTime::currentDateTime());
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && m_onClosed)
        m_onClosed(objectName());
}

void frmHalvern::tmrConnection_Timer()
{
    clsDBSession* session = modCompanyQueries::companySession();
    if (!session || !session->isServer()) {
        if (!lblConnection->isHidden())
            lblConnection->setVisible(false);
        return;
    }
    // Not in the middle of an attempt, a dialog or a wait on the server:
    // they find out for themselves, and a reload would pull the window from
    // under them.
    const auto busy = [this] {
        return isCheckInBusy() || QApplication::activeModalWidget() || ado::serverWait::isWaiting();
    };
    if (busy())
        return;
    // The server is asked first, on a worker, whether it answers at all: one
    // that has stopped answering (frozen, or behind a network that drops
    // without a word) then never holds the window, and is given no
    // statement until it answers again. A look that has waited a moment
    // unanswered is told on the status line at once, as the server not
    // answering, while the look waits on; its answer, when it comes, takes
    // the line back (a busy server is not cut off for being slow).
    const auto tellUnanswered = [this, busy] {
        const clsDBSession* session = modCompanyQueries::companySession();
        if (!session || !session->isServer() || busy() || m_companyUnreachable)
            return;
        m_toldUnanswered = true;
        showConnectionLine(modCompanyConnection::silentServerText(*session));
    };
    modCompanyConnection::askWhetherServerAnswers(*session, this, [this, busy](bool answered) {
        if (answered && m_toldUnanswered) {
            m_toldUnanswered = false;
            showConnectionState();
        }
        clsDBSession* session = modCompanyQueries::companySession();
        if (!session || !session->isServer() || busy())
            return;
        if (!answered)
            modCompanyConnection::noteServerSilent(*session);
        if (!answered || !modCompanyConnection::probe(*session)) {
            const bool unreachable = session->isUnreachable();
            session->readErrorMessage();
            if (unreachable) {
                m_companyUnreachable = true;
                showConnectionState();
            }
            return;
        }
        if (m_companyUnreachable) {
            m_companyUnreachable = false;
            showConnectionState();
            // A record being typed in the Records tab is kept: the desk then
            // only offers its commands again.
            if (!edtRecords || edtRecords->getRecordAction() == jDBEditor::ActionView)
                reloadUI();
            else
                enableCommands();
        }
    }, tellUnanswered);
}

void frmHalvern::showConnectionState()
{
    const QString text = modCompanyRights::companyUnreachableText();
    m_companyUnreachable = m_companyUnreachable || !text.isEmpty();
    m_toldUnanswered = false;
    showConnectionLine(text);
}

void frmHalvern::showConnectionLine(const QString& text)
{
    if (!text.isEmpty() && lblConnection->styleSheet().isEmpty())
        lblConnection->setStyleSheet(QStringLiteral("color: #a00000; font-weight: bold"));
    lblConnection->setFullText(text);
    lblConnection->setVisible(!text.isEmpty());
}
