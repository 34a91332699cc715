/*
 * Runs the operator's main window, which switches between a work page, a status message and a
 * blank page. The company's state enters through reloadUI; when records may show, writeValuesToUI
 * finds the location, loads the groups and has refreshRecordsUI bind the selected group's table,
 * rights, filter and badge design to the record editor. The editor's signals come back to
 * refreshRecordStateUI and refreshRecordCommandMenus, which set the menus. The editor also gets
 * this window as its host, for permission, logging, printing and the work around a deletion.
 * m_recordsShown says the work page is filled, m_recordTools that the record commands are on.
 */
#include "windows/operator/frmOperator.h"
#include "data/recordpages/modReportFieldValues.h"

#include "core/collections/clsEventLock.h"
#include "data/attributes/modColumnRules.h"
#include "data/recordpages/clsKeyedTable.h"
#include "data/session/clsZDOSession.h"
#include "document/clsDocument.h"
#include "dialogs/launcher/modDialogs.h"
#include "widgets/kit/modPermission.h"
#include "widgets/kit/modWindowKit.h"
#include "windows/launcher/modWindowDialogs.h"
#include "windows/print/modPrintSelection.h"
#include "visitor/logs/clsHistoryQuery.h"
#include "windows/launcher/modWindowDialogs.h"
#include "windows/scan/jIDScanPanel.h"
#include "windows/operator/jAdminResCardSourceCombo.h"
#include "records/clsRecordsWindow.h"
#include "records/editor/clsCancelOnUndoKey.h"
#include "records/editor/jDBEditor.h"
#include "records/list/jRecordSelector.h"
#include "records/editor/jDBFind.h"
#include "records/editor/jDBNavigator.h"
#include "records/query/dOZFilterChoiceSelection.h"
#include "records/query/modRecordsQuery.h"
#include "records/source/modDataSourceDialogs.h"
#include "core/helpers/modMiscUtilities.h"
#include "data/command/clsZDOCommand.h"
#include "data/select/clsZDOSelectStatement.h"
#include "data/session/clsZDORecordView.h"
#include "texts/modCaptionsCommon.h"
#include "shell/databases/clsAdminAccUser.h"
#include "shell/help/modHelp.h"
#include "shell/databases/clsRegistryDB.h"
#include "shell/databases/clsRegistryDBIApp.h"
#include "shell/preferences/clsAdminPrdLocal.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modProductLabelCommon.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "texts/modServices.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "visitor/company/modCompanyForm.h"
#include "visitor/company/modCompanyQueries.h"
#include "visitor/company/modCompanyRights.h"
#include "visitor/company/modFileCompany.h"
#include "visitor/logs/clsAdminDBILog.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "widgets/controls/jMessage.h"
#include "widgets/controls/modDeferredIcons.h"
#include "widgets/controls/modTwips.h"
#include "visitor/store/modVisitorStores.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A twip is 1/1440 inch, so at 96 pixels per inch 10695 by 6495 twips come to 713 by 433 pixels.
// The pair is the starting size as well as the floor that event() keeps under the layout's own
// minimum.
constexpr int32_t kMinimumWidthTwips = 10695;
constexpr int32_t kMinimumHeightTwips = 6495;

// Maps the editor's action code to the role that must allow it. A code without a case of its own
// is judged by the Modify role, so a new kind of action needs its own case here if another role
// should decide.
Role roleOf(int32_t actionType)
{
    switch (actionType) {
    case infRecordEditorHost::ActionAdd:
        return Role::Add;
    case infRecordEditorHost::ActionDelete:
        return Role::Delete;
    case infRecordEditorHost::ActionPrint:
        return Role::Print;
    default:
        return Role::Modify;
    }
}

// A menu item's picture from the icon theme (its symbolic form where the
// theme has only that), else the style's; made when the menu first shows
// it, so opening the window reads no picture.
QIcon menuPicture(const char* themeName, QStyle::StandardPixmap fallback)
{
    // The theme name is copied into the lambda because the picture is made after this function has
    // returned. The symbolic name is tried without a test of its own: if the theme lacks it too,
    // the icon is null and the style's picture is taken.
    return modDeferredIcons::deferred([name = QString::fromLatin1(themeName), fallback] {
        QIcon icon = QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name)
                                               : QIcon::fromTheme(name + QStringLiteral("-symbolic"));
        return icon.isNull() ? QApplication::style()->standardIcon(fallback) : icon;
    });
}

} // namespace

frmOperator::frmOperator(std::function<void(const QString&)> onClosed, QWidget* parent)
    : QMainWindow(parent)
    , m_onClosed(std::move(onClosed))
    , m_events(std::make_shared<clsEventQueue>())
{
    setObjectName(QStringLiteral("frmOperator"));
    // An accepted close deletes the window, so a pointer kept elsewhere goes stale. The m_onClosed
    // callback runs from closeEvent, while the object still exists.
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(modTwips::toPixels(kMinimumWidthTwips), modTwips::toPixels(kMinimumHeightTwips));

    stkMain = new QStackedWidget(this);
    stkMain->setObjectName(QStringLiteral("stkMain"));
    setCentralWidget(stkMain);
    stkMain->addWidget(buildWork());
    jMessage1 = new jMessage(stkMain);
    jMessage1->setObjectName(QStringLiteral("jMessage1"));
    // The status texts come localised from the company check.
    modL10::setDoNotTranslate(jMessage1->lblMsg);
    modL10::setDoNotTranslate(jMessage1->cmdButton);
    modL10::setDoNotTranslate(jMessage1->lblTitle);
    stkMain->addWidget(jMessage1);
    fraHide = new QWidget(stkMain);
    fraHide->setObjectName(QStringLiteral("fraHide"));
    stkMain->addWidget(fraHide);
    // The menus come after the work page because buildMenus copies the editor's pointer into its
    // lambdas; built earlier, they would hold a pointer to no editor.
    buildMenus();

    connect(jMessage1, &jMessage::buttonClicked, this, [this] { modCompanyForm::processMessageAction(*this); });
    connect(jAdminResCardSourceCombo1, &jAdminResCardSourceCombo::eveCardSourceChanged, this,
            &frmOperator::refreshRecordsUI);
    // Choosing another group only rebinds the records, while a changed list of groups runs the
    // whole reload, location and combo included.
    connect(jAdminResCardSourceCombo1, &jAdminResCardSourceCombo::eveListChanged, this,
            &frmOperator::writeValuesToUI);
    connect(jDBEditor_CardHolder, &jDBEditor::recordActionChanged, this, &frmOperator::recordActionChanged);
    // Three slots hang on stateChanged, and Qt runs them in the order they were connected: first
    // the navigation and view items, then the record commands, then the check whether the window
    // needs more room.
    connect(jDBEditor_CardHolder, &jDBEditor::stateChanged, this, &frmOperator::refreshRecordStateUI);
    // What Modify, Delete and Print act on follows the view and the ticks.
    connect(jDBEditor_CardHolder, &jDBEditor::stateChanged, this, &frmOperator::refreshRecordCommandMenus);
    // A view shown for the first time gets its room once its layout settled.
    connect(jDBEditor_CardHolder, &jDBEditor::stateChanged, this, [this] {
        // m_fittedViews holds one bit for each view mode: mode 0 sets 1, mode 1 sets 2, so 3 means
        // both views have had their room. Several state changes may queue several calls before the
        // first one runs; openToFit tests the bit again and lets the later ones pass without
        // effect.
        if (m_recordsShown && jDBEditor_CardHolder->table()
            && !(m_fittedViews & (1 << jDBEditor_CardHolder->getRecordViewMode())))
            QTimer::singleShot(0, this, &frmOperator::openToFit);
    });
    connect(jDBEditor_CardHolder->jDBNavigator1, &jDBNavigator::valuesChanged, this,
            [this](int32_t position, int32_t count) {
                // While the record tools are off the moves stay greyed, whatever position the
                // navigator reports.
                if (m_recordTools)
                    enableNavigationForPosition(jDBEditor_CardHolder->getRecordAction(), position, count);
            });
    connect(jDBEditor_CardHolder->dOZFilterChoiceSelection1, &dOZFilterChoiceSelection::filterChoiceChanged, this,
            &frmOperator::filterChoiceChanged);
    // The callback answers false without trying to open the group list when hasCompanyDialogs says
    // there are no such dialogs.
    jAdminResCardSourceCombo1->setSetupDialog([this](int32_t currentID) {
        return modCompanyForm::hasCompanyDialogs() && modCompanyForm::showCardSourceList(*this, currentID);
    });

    resize(modTwips::toPixels(kMinimumWidthTwips), modTwips::toPixels(kMinimumHeightTwips));
    // Localising needs the finished widgets and menus, and comes before reloadForm, which then
    // sets the texts that depend on the program's state, such as the title and the message
    // button's caption.
    modL10::localizeForm(this);
    reloadForm();
}

frmOperator::~frmOperator() = default;

QWidget* frmOperator::buildWork()
{
    // Made without a parent: the stacked widget takes ownership when the constructor adds the
    // returned page.
    fraWork = new QWidget;
    fraWork->setObjectName(QStringLiteral("fraWork"));
    auto* layout = new QVBoxLayout(fraWork);
    auto* top = new QHBoxLayout;
    top->addStretch(1);
    auto* lblCardSource = new QLabel(QStringLiteral("Cardholder &Group:"), fraWork);
    lblCardSource->setObjectName(QStringLiteral("lblCardSource"));
    jAdminResCardSourceCombo1 = new jAdminResCardSourceCombo(fraWork);
    // The label's access key moves the focus to the combo box inside the group control, not to the
    // control around it.
    lblCardSource->setBuddy(jAdminResCardSourceCombo1->cboCardSource);
    top->addWidget(lblCardSource);
    top->addWidget(jAdminResCardSourceCombo1);
    layout->addLayout(top);

    jDBEditor_CardHolder = new jDBEditor(fraWork);
    jDBEditor_CardHolder->setObjectName(QStringLiteral("jDBEditor_CardHolder"));
    jDBEditor_CardHolder->cmdDelete->setText(QStringLiteral("De&lete"));
    layout->addWidget(jDBEditor_CardHolder, 1);

    auto* bar = new QHBoxLayout;
    // Alt+H opens the Help menu here: the button takes Y.
    cmdHistory = new QPushButton(QStringLiteral("Histor&y..."), fraWork);
    cmdHistory->setObjectName(QStringLiteral("cmdHistory"));
    cmdHistory->setAutoDefault(false);
    bar->addWidget(cmdHistory);
    bar->addStretch(1);
    auto* lblScan = new QLabel(QStringLiteral("S&wipe card ID:"), fraWork);
    lblScan->setObjectName(QStringLiteral("lblScan"));
    txtScan = new QLineEdit(fraWork);
    txtScan->setObjectName(QStringLiteral("txtScan"));
    txtScan->setToolTip(QStringLiteral("Swipe a card or type its ID and press Enter."));
    lblScan->setBuddy(txtScan);
    // F, I and N are the File menu's, the Find bar's and New's: Find takes D,
    // and the editor's Delete takes L (as on the desk).
    cmdFind = new QPushButton(QStringLiteral("Fin&d"), fraWork);
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    cmdFind->setAutoDefault(false);
    bar->addWidget(lblScan);
    bar->addWidget(txtScan);
    bar->addWidget(cmdFind);
    fraScanner = new jIDScanPanel(jDBEditor_CardHolder, fraWork);
    // The panel is given a function instead of an answer, so mayScan judges the record action and
    // the roles as they are at the moment it is called.
    fraScanner->setScanPermission([this] { return mayScan(); });
    bar->addWidget(fraScanner->panelWidget());
    layout->addLayout(bar);

    connect(cmdHistory, &QPushButton::clicked, this, &frmOperator::cmdHistory_Click);
    connect(txtScan, &QLineEdit::returnPressed, this, &frmOperator::txtScan_Submit);
    connect(cmdFind, &QPushButton::clicked, this, &frmOperator::txtScan_Submit);
    return fraWork;
}

void frmOperator::buildMenus()
{
    // The slot may be a lambda or a member function of this window. With the window as the context
    // of the connection, a lambda is disconnected when the window is destroyed and cannot run on a
    // dead object.
    const auto add = [this](QMenu* menu, const char* name, const char* text, auto slot, const char* keys = nullptr) {
        QAction* a = menu->addAction(QString::fromUtf8(text));
        a->setObjectName(QString::fromLatin1(name));
        if (keys)
            a->setShortcut(QKeySequence(QString::fromLatin1(keys)));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    jDBEditor* e = jDBEditor_CardHolder;

    const modCompanyForm::FileMenu fileMenu = modCompanyForm::addFileMenu(menuBar(), *this, this);
    mnuLogOut = fileMenu.logOut;
    mnuExit = fileMenu.exit;

    QMenu* view = menuBar()->addMenu(QStringLiteral("&View"));
    // View mode 0 is the single record and 1 the spreadsheet. refreshRecordStateUI greys the item
    // of the mode in use by the same numbers, and openToFit shifts by them.
    mnuSingleRecordView = add(view, "mnuSingleRecordView", "&Single Record View", [e] { e->setRecordViewMode(0); });
    mnuSpreadsheetView = add(view, "mnuSpreadsheetView", "S&preadsheet View", [e] { e->setRecordViewMode(1); });
    view->addSeparator();
    mnuFirst = add(view, "mnuFirst", "&First Record", [e] { e->moveToFirst(); });
    mnuPrevious = add(view, "mnuPrevious", "P&revious Record", [e] { e->moveToPrevious(); });
    mnuNext = add(view, "mnuNext", "&Next Record", [e] { e->moveToNext(); });
    mnuLast = add(view, "mnuLast", "&Last Record", [e] { e->moveToLast(); });

    QMenu* records = menuBar()->addMenu(QStringLiteral("&Records"));
    mnuFind = add(records, "mnuFind", "&Find", [e] { e->jDBFind1->setFocusToFindBox(); }, "Ctrl+F");
    // The argument gives the direction: 1 looks for the previous match, 0 for the next.
    mnuFindPrevious = add(records, "mnuFindPrevious", "F&ind Previous", [e] { e->findRecord(1); }, "Shift+F3");
    mnuFindNext = add(records, "mnuFindNext", "Find &Next", [e] { e->findRecord(0); }, "F3");
    records->addSeparator();
    // The filter is offered only while browsing, because applying a choice refreshes the
    // recordset, and a record being entered must not have its rows changed beneath it.
    mnuSelectFilter = add(records, "mnuSelectFilter", "Select Filt&er...", [e] {
        if (e->getRecordAction() == jDBEditor::ActionView)
            e->dOZFilterChoiceSelection1->showFilterSelection();
    });
    records->addSeparator();
    mnuModify = add(records, "mnuModify", "&Modify Record", [e] { e->executeModify(); });
    mnuDelete = add(records, "mnuDelete", "&Delete Records", [e] { e->executeDelete(); });
    mnuAdd = add(records, "mnuAdd", "&Add New Record", [e] { e->executeAdd(); }, "Ctrl+N");
    mnuSave = add(records, "mnuSave", "&Save", &frmOperator::mnuSave_Click, "Ctrl+S");
    mnuCancel = add(records, "mnuCancel", "&Cancel", [e] { e->executeCancel(); }, "Ctrl+Z");
    new clsCancelOnUndoKey(this, mnuCancel);
    records->addSeparator();
    mnuPrint = add(records, "mnuPrint", "&Print", [e] { e->executePrint(); }, "Ctrl+P");
    // Set again as the menu opens, so its items match the editor's buttons at that moment. The
    // other calls are still needed: a shortcut such as Ctrl+N works without the menu being opened
    // and obeys the state last set.
    connect(records, &QMenu::aboutToShow, this, &frmOperator::refreshRecordCommandMenus);
    // The views, the moves and the filter show their pictures beside them.
    const struct {
        QAction* item;
        const char* theme;
        QStyle::StandardPixmap fallback;
    } pictures[] = {
        {mnuSingleRecordView, "x-office-document", QStyle::SP_FileDialogDetailedView},
        {mnuSpreadsheetView, "x-office-spreadsheet", QStyle::SP_FileDialogListView},
        {mnuFirst, "go-first", QStyle::SP_MediaSkipBackward},
        {mnuPrevious, "go-previous", QStyle::SP_ArrowBack},
        {mnuNext, "go-next", QStyle::SP_ArrowForward},
        {mnuLast, "go-last", QStyle::SP_MediaSkipForward},
        {mnuSelectFilter, "view-filter", QStyle::SP_FileDialogContentsView},
    };
    for (const auto& p : pictures)
        p.item->setIcon(menuPicture(p.theme, p.fallback));

    QMenu* tools = menuBar()->addMenu(QStringLiteral("&Tools"));
    // The user picks the device, captures, edits the picture and saves it
    // where they choose.
    mnuCaptureImage = add(tools, "mnuCaptureImage", "Capt&ure Image...",
                          [this] { modDialogs::captureImageToFile(QString(), 0, QString(), true, true, this); },
                          "Ctrl+I");
    tools->addSeparator();
    mnuCustomizeLayout =
        add(tools, "mnuCustomizeLayout", "Customize &Layout...", &frmOperator::mnuCustomizeLayout_Click, "Ctrl+L");
    tools->addSeparator();
    mnuToolsLogs = add(tools, "mnuToolsLogs", "Log&s...", &frmOperator::mnuToolsLogs_Click);
    mnuToolsHistory = add(tools, "mnuToolsHistory", "&History...", &frmOperator::cmdHistory_Click);

    const modCompanyForm::AdminMenu admin = modCompanyForm::addAdminMenu(menuBar(), *this, this);
    mnuNewCompany = admin.newCompany;
    mnuOpenCompany = admin.openCompany;
    mnuOpenSample = admin.openSample;
    mnuOpenLast = admin.openLast;
    mnuCloseCompany = admin.closeCompany;
    mnuSaveCompanyAs = admin.saveCompanyAs;
    mnuCompanySetup = admin.companySetup;
    mnuLocalSettings = admin.localSettings;
    mnuUserAccounts = admin.userAccounts;
    mnuChangePassword = admin.changePassword;
    mnuOpenCompany->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));

    QMenu* help = modCompanyForm::addHelpMenu(menuBar(), this);
    mnuHelpSearch = add(help, "mnuHelpSearch", "&Search...", [] { modHelp::F1Search(); });
    help->addSeparator();
    // The user's mail program starts a message to the support address.
    mnuHelpContactUs = add(help, "mnuHelpContactUs", "Contact &Us", [this] { modHelp::contactSupport(this); });
    mnuHelpUpdates = add(help, "mnuHelpUpdates", "Check For U&pdates...",
                         [this] { modDialogs::showSoftwareUpdateDialog(this); });
    help->addSeparator();
    QAction* about = add(help, "mnuHelpAbout", "&About", [this] {
        modDialogs::showAboutDialog(this);
    });
    // The word is translated on its own and the program's name added afterwards, since the joined
    // text is not the one the catalogue is asked for. The mark below then keeps localizeForm,
    // which runs later in the constructor, from treating the joined text as something to
    // translate.
    about->setText(modL10::getLocalizedString(QStringLiteral("&About")) + QLatin1Char(' ')
                   + modProductLabelCommon::getProgramName());
    modL10::setDoNotTranslate(about);
}

// --- company form --------------------------------------------------------

void frmOperator::reloadForm()
{
    refreshCaption();
    setNavigationCaptions(jDBEditor_CardHolder->getRecordViewMode());
    jMessage1->setButtonCaption(modCaptionsCommon::getCaptionCardholderGroupSetup());
    reloadUI();
}

// Chooses what the window shows. Without a company or a logged-in user it is the blank page. When
// the company's status check answers false, the page is left as that check leaves it and just the
// company menus are set. Otherwise the records are loaded.
void frmOperator::reloadUI()
{
    if (!modFileCompany::isCompanyLoaded() || !modCompanyRights::isUserLoggedIn()) {
        hideUI();
        return;
    }
    if (!modCompanyForm::refreshCompanyStatusMessage(*this)) {
        enableCompanyMenus();
        return;
    }
    writeValuesToUI();
}

void frmOperator::hideUI() { hideRecordsUI(); }

bool frmOperator::saveData()
{
    // A record action still pending is carried out before the group is saved. If it fails, the
    // group is not saved either, and the false result makes closeEvent keep the window open with
    // the entry still in the editor.
    if (jDBEditor_CardHolder->getRecordAction() != jDBEditor::ActionView
        && !jDBEditor_CardHolder->executePendingAction())
        return false;
    return jAdminResCardSourceCombo1->saveCurrentCardSource();
}

void frmOperator::exitForm() { close(); }

void frmOperator::showMessageUI(bool show)
{
    // hideRecordsUI turns to the blank page itself, so the message page has to be chosen after it.
    // Called with false, this method only turns back to the work page; the records count as shown
    // again once writeValuesToUI has run.
    if (show)
        hideRecordsUI();
    stkMain->setCurrentWidget(show ? static_cast<QWidget*>(jMessage1) : fraWork);
}

void frmOperator::writeValuesToUI()
{
    // If loading the combo below raises eveListChanged, that signal leads straight back here. The
    // lock held by the outer call makes the inner one return at once, which prevents an endless
    // reload.
    if (m_events->areEventsLocked())
        return;
    if (!modFileCompany::isCompanyLoaded()) {
        hideRecordsUI();
        return;
    }
    clsEventLock lock(m_events);
    // Qt stacks override cursors, so this call needs its restore at the end. A return added
    // between the two would leave the wait cursor on for the whole program.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    loadTerminalLocation();
    jAdminResCardSourceCombo1->loadCardSources();
    stkMain->setCurrentWidget(fraWork);
    // Read before the flag is set, to tell a return of the records from a mere refresh; a refresh
    // must not pull the focus away from where the user is working. During construction the window
    // is not visible yet, and showEvent sets the focus instead.
    const bool cameBack = !m_recordsShown;
    // Has to be set before refreshRecordsUI: the scan button and the fitting of the window test
    // this flag while the group is being bound.
    m_recordsShown = true;
    // The user's own roles, whatever the group's.
    if (fraScanner)
        fraScanner->panelWidget()->setVisible(modAdminAccRoles::getAllowAdd() || modAdminAccRoles::getAllowModify());
    enableCompanyMenus();
    // A picture is captured for the company's records: only while they show.
    mnuCaptureImage->setEnabled(true);
    refreshRecordsUI();
    // Records back in view (after a log-in, or a company opened or made
    // ready) start at the find box, as the window opens.
    if (cameBack && isVisible())
        jDBEditor_CardHolder->jDBFind1->setFocusToFindBox();
    QApplication::restoreOverrideCursor();
}

void frmOperator::hideRecordsUI()
{
    // Both the flag and the location are cleared before the calls below read them: refreshCaption
    // drops the location's name from the title, and enableRecordTools reaches setScanState, which
    // greys the scan button. With location 0, mnuToolsLogs_Click does nothing.
    m_recordsShown = false;
    m_locationID = 0;
    m_locationName.clear();
    refreshCaption();
    stkMain->setCurrentWidget(fraHide);
    enableCompanyMenus();
    mnuCaptureImage->setEnabled(false);
    enableRecordTools(false);
}

// Binds the editor, the scan panel and the filter box to the selected group. Without a group they
// are emptied and the tools go off. A group whose session is missing or not linked is bound with a
// null table, and its error, if it has one, takes the footnote's place. With a linked session the
// table, the rights and the layout are handed over.
void frmOperator::refreshRecordsUI()
{
    const OperatorCardSourcePtr group = getSelectedCardSource();
    clsZDOSession* session = group ? group->getZDOSession() : nullptr;
    if (!group) {
        jDBEditor_CardHolder->initializeDBEditor(nullptr, {}, this);
        if (fraScanner)
            fraScanner->setBadge(nullptr, false, {});
        jDBEditor_CardHolder->setDocument(nullptr);
        enableRecordTools(false);
        return;
    }
    // The editor shows what these roles allow; each command asks again.
    const clsAdminAccRoles roles = rolesForSelectedGroup();
    jDBEditor::Rights rights;
    rights.allowAdd = roles.isAllowed(Role::Add);
    rights.allowModify = roles.isAllowed(Role::Modify);
    rights.allowDelete = roles.isAllowed(Role::Delete);
    rights.allowPrint = roles.isAllowed(Role::Print);
    const auto table = session && session->isLinked() ? clsRecordsWindow::sessionTable(session) : nullptr;
    // The list shows the records of the group's query in its order, as the
    // badge design reads them: a record's place in the list is its place in
    // the Print dialog's count.
    if (table)
        modRecordsQuery::showCommandView(session->getCommand(), table.get());
    // The column attributes are taken from the record view's written form. A group without a
    // session or a record view gives an empty vector, and the editor is bound without column
    // attributes.
    const auto attributes = session && session->getRecordView()
        ? modColumnRules::columnAttributesOf(session->getRecordView()->writeObject())
        : std::vector<clsZDOColumnAttributes>{};
    // The form places its fields as the group's layout says.
    jDBEditor_CardHolder->setFormLayout(session ? dynamic_cast<clsZDORecordView*>(session->getRecordView())
                                                : nullptr);
    const bool bound = jDBEditor_CardHolder->initializeDBEditor(table, rights, this, attributes);
    // A group whose badge design cannot be opened says why where its
    // records would show, as the visitor desk says it.
    if (!table && !group->getError().isEmpty())
        jDBEditor_CardHolder->lblFootnote->setText(
            modL10::getLocalizedString(QStringLiteral("The cardholder database of the group \"{%s}\" cannot be opened: {%s}"),
                                       {group->getName(), group->getError()}));
    jDBEditor_CardHolder->setImageFormat(clsRecordsWindow::imageFormat(session));
    // Records > Select Filter chooses the filter of the group's query.
    clsZDOCommand* command = session && session->isLinked() ? session->getCommand() : nullptr;
    const auto* select = command ? command->getSelectStatement() : nullptr;
    jDBEditor_CardHolder->dOZFilterChoiceSelection1->setUIData(command, select ? select->getSelectFilterChoice() : nullptr);
    // The trial looks up the group when it runs and keeps no session pointer, so it tests a filter
    // against the group selected at that time and cannot reach into a session that went away with
    // an earlier group.
    jDBEditor_CardHolder->dOZFilterChoiceSelection1->setTrial([this](const clsZDOFilter& f, QString* error) {
        const OperatorCardSourcePtr current = getSelectedCardSource();
        clsZDOSession* s = current ? current->getZDOSession() : nullptr;
        return modRecordsQuery::tableTrial(s && s->isLinked() ? s->getCommand() : nullptr,
                                           jDBEditor_CardHolder->table())(f, error);
    });
    if (fraScanner)
        // A changed field mapping is written back with the badge document.
        fraScanner->setBadge(group->getDocument(), table != nullptr, [group](QString&) {
            // The lambda holds the group by shared pointer, so the mapping is written to the group
            // the panel was bound to, even if the combo has moved on, and the group lives as long
            // as the panel keeps the callback. A refused write returns false and leaves the change
            // pending.
            group->markDesignChanged();
            return group->saveDesign();
        });
    jDBEditor_CardHolder->setDocument(group->getDocument());
    // Comes after the binding because it reads the editor's action, table and navigator to decide
    // which commands to offer. When the binding failed the commands are greyed.
    enableRecordTools(bound);
    if (bound)
        openToFit();
}

bool frmOperator::event(QEvent* event)
{
    // The base class handles the event first and its answer is returned unchanged. The new minimum
    // is the larger value in each direction: at 96 pixels per inch, a layout that needs 800 by 400
    // pixels gives 800 by 433.
    const bool done = QMainWindow::event(event);
    // A minimum of its own would stand in for the layout's: the record
    // editor's toolbar row grows with the language.
    if (event->type() == QEvent::LayoutRequest && layout())
        setMinimumSize(QSize(modTwips::toPixels(kMinimumWidthTwips), modTwips::toPixels(kMinimumHeightTwips))
                           .expandedTo(layout()->totalMinimumSize()));
    return done;
}

// The window opens at its smallest size, where the record form beside the
// list has no room for its fields and the card's preview: the first time
// it shows a group's records it grows by what the form lacks, within the
// screen's free area (the window frame included), and so again the first
// time it shows the records in the other view. A size it has since is the
// user's.
void frmOperator::openToFit()
{
    // The bit is tested before anything else and set only once window and editor are visible. A
    // group bound while the window is still hidden therefore keeps its first fitting for
    // showEvent.
    const int32_t view = 1 << jDBEditor_CardHolder->getRecordViewMode();
    if ((m_fittedViews & view) || !isVisible() || !jDBEditor_CardHolder->isVisible())
        return;
    // Marked before the size is worked out, so a view that already has enough room counts as
    // fitted too and a size the user chooses later is left alone. It also stops a second run if
    // the resize leads to another state change.
    m_fittedViews |= view;
    QSize wanted = size() + jDBEditor_CardHolder->formShortfall();
    if (const QScreen* shown = screen()) {
        // The frame is what the window manager adds around the client area, and resize counts the
        // client area alone. With 1920 by 1040 free and a frame of 2 by 32, the client may grow to
        // 1918 by 1008.
        const QSize frame = frameGeometry().size() - size();
        wanted = wanted.boundedTo(shown->availableGeometry().size() - frame);
    }
    // Applied after the screen's limit, so the window only ever grows here: one that is already
    // larger than the free area keeps its size and is not shrunk to it.
    wanted = wanted.expandedTo(size());
    if (wanted == size())
        return;
    resize(wanted);
    // The form pane is fitted again after the resize, since only then is the added room there to
    // be shared out.
    jDBEditor_CardHolder->refitFormPane();
}

void frmOperator::loadTerminalLocation()
{
    // Cleared first, so a company without resources or without locations ends with location 0 and
    // not with the one from an earlier company.
    m_locationID = 0;
    m_locationName.clear();
    const auto res = modVisitorStores::resources();
    if (!res)
        return;
    // Stays 0 when there is no registry or no application record to read. An ID that finds no
    // location, or one whose name is empty, leads to the company's first location below.
    int32_t stored = 0;
    if (const auto registry = modApp::getRegistryDB())
        if (const auto app = registry->getDBIApp())
            stored = app->readLocationID();
    const auto location = res->getLocationFromID(stored);
    if (location && !location->name.isEmpty()) {
        m_locationID = location->id;
        m_locationName = location->name;
    } else if (const auto all = modCompanyQueries::getAllLocations(); all && !all->isEmpty()) {
        // A terminal whose location is gone works at the company's first.
        m_locationID = all->first().id;
        m_locationName = all->first().name;
    }
    refreshCaption();
}

void frmOperator::refreshCaption()
{
    const QString program = modProductLabelCommon::getProgramName();
    // A location named Lobby gives "Lobby - " followed by the program's name. Without a company or
    // a location name the title is the program's name alone.
    setWindowTitle(modFileCompany::isCompanyLoaded() && !m_locationName.isEmpty()
                       ? m_locationName + QStringLiteral(" - ") + program
                       : program);
}

void frmOperator::enableCompanyMenus()
{
    // Two questions are kept apart: the user's rights decide whether a setup item is visible, and
    // an open company with its dialogs at hand decides whether it is enabled.
    const bool company = modFileCompany::isCompanyLoaded();
    mnuLogOut->setEnabled(company);
    // The reverse of the items around it: the last company can be opened from here only while none
    // is open.
    mnuOpenLast->setEnabled(!company);
    for (QAction* a : {mnuCloseCompany, mnuSaveCompanyAs})
        a->setEnabled(company);
    mnuCompanySetup->setVisible(modCompanyRights::isAllowed(modCompanyRights::Right::CompanySetup));
    mnuLocalSettings->setVisible(modCompanyRights::isAllowed(modCompanyRights::Right::LocalSettings));
    mnuUserAccounts->setVisible(modCompanyRights::isAllowed(modCompanyRights::Right::UserAccounts));
    // Sets visibility alone. Whether the item is enabled depends on the selected group's roles and
    // is settled in enableRecordTools.
    mnuCustomizeLayout->setVisible(company && modDataSourceDialogs::maySetUpDataSource());
    mnuCompanySetup->setEnabled(company && modCompanyForm::hasCompanyDialogs());
    mnuLocalSettings->setEnabled(company && modCompanyForm::hasCompanyDialogs());
    mnuUserAccounts->setEnabled(company && modCompanyForm::hasCompanyDialogs());
    mnuChangePassword->setEnabled(company && modCompanyForm::hasCompanyDialogs());
}

void frmOperator::enableRecordTools(bool enabled)
{
    // Stored first, because refreshRecordStateUI, called at the end, returns at once while this
    // flag is false.
    m_recordTools = enabled;
    // A coarse first step that switches the whole set on or off. The two refresh calls at the end
    // then grey what does not fit the current position, view, action or rights, so they have to
    // stay last; otherwise this loop would enable Save while browsing.
    for (QAction* a : {mnuCustomizeLayout, mnuSingleRecordView, mnuSpreadsheetView, mnuFirst, mnuPrevious, mnuNext,
                       mnuLast, mnuFind, mnuFindPrevious, mnuFindNext, mnuSelectFilter, mnuModify, mnuDelete, mnuAdd,
                       mnuSave, mnuCancel, mnuPrint})
        a->setEnabled(enabled);
    // Greyed for a group whose user groups do not give the user the right.
    mnuCustomizeLayout->setEnabled(enabled && maySetUpGroupDatabase());
    // The log commands are hidden, not greyed, for a user who may see no log, and also while no
    // records are bound.
    const bool history = enabled && isLogViewAllowed();
    cmdHistory->setVisible(history);
    for (QAction* a : {mnuToolsLogs, mnuToolsHistory}) {
        a->setVisible(history);
        a->setEnabled(history);
    }
    txtScan->setEnabled(enabled);
    cmdFind->setEnabled(enabled);
    // This can only switch the button off: one that is already disabled stays so even when the
    // tools come on, which keeps the state the panel was left in by setBadge.
    if (fraScanner)
        fraScanner->settingsButton()->setEnabled(enabled && fraScanner->settingsButton()->isEnabled());
    // With the tools off the action is given as ActionView, which greys the scan button whatever
    // the editor is doing.
    setScanState(enabled ? jDBEditor_CardHolder->getRecordAction() : jDBEditor::ActionView);
    if (enabled) {
        refreshRecordStateUI();
        refreshRecordCommandMenus();
    }
}

// The record commands follow the editor: while a record is entered only
// Save and Cancel, while browsing the commands its buttons offer.
void frmOperator::refreshRecordCommandMenus()
{
    jDBEditor* e = jDBEditor_CardHolder;
    // A menu item is enabled only for an open table, on top of what its button says. This covers
    // the time before a group is bound and after it has been taken away.
    const bool bound = m_recordTools && e->table() && e->table()->isOpen();
    const bool browsing = e->getRecordAction() == jDBEditor::ActionView;
    // isHidden tells whether the button itself was hidden. isVisible would also be false while the
    // window or a page around the button is not shown, as during construction, and would hide the
    // items without need.
    const auto offer = [browsing](QAction* a, QPushButton* button) { a->setVisible(browsing && !button->isHidden()); };
    offer(mnuModify, e->cmdModify);
    offer(mnuAdd, e->cmdAdd);
    offer(mnuDelete, e->cmdDelete);
    offer(mnuPrint, e->cmdPrint);
    mnuModify->setEnabled(bound && e->cmdModify->isEnabled());
    mnuDelete->setEnabled(bound && e->cmdDelete->isEnabled());
    mnuAdd->setEnabled(bound && e->cmdAdd->isEnabled());
    mnuPrint->setEnabled(bound && e->cmdPrint->isEnabled());
    // Save and Cancel take the place of the other commands during an entry. While browsing they
    // are disabled as well as hidden, so Ctrl+S and Ctrl+Z do not start them.
    mnuSave->setVisible(!browsing);
    mnuCancel->setVisible(!browsing);
    mnuSave->setEnabled(bound && !browsing);
    mnuCancel->setEnabled(bound && !browsing);
}

void frmOperator::refreshRecordStateUI()
{
    jDBEditor* e = jDBEditor_CardHolder;
    // The editor can signal while no table is bound; the items then keep the greyed state that
    // enableRecordTools gave them.
    if (!m_recordTools || !e->table() || !e->table()->isOpen())
        return;
    const int32_t view = e->getRecordViewMode();
    const int32_t action = e->getRecordAction();
    const int32_t count = e->jDBNavigator1->totalItems();
    const OperatorCardSourcePtr group = getSelectedCardSource();
    clsZDOSession* session = group ? group->getZDOSession() : nullptr;
    // A table's records are filtered through the command's statement as
    // well as a query's.
    const clsZDOCommand* command = session && session->isLinked() ? session->getCommand() : nullptr;
    // True when either the command or its statement reports a filter. Take a filter that matches
    // nothing: count is 0, Find is greyed, but Select Filter stays enabled because of this flag,
    // and the user can get the records back.
    const bool filtered = command && (command->isFilterApplied() ||
                                      (command->getSelectStatement() && command->getSelectStatement()->isFilterOn()));
    const bool browsing = action == jDBEditor::ActionView;
    setNavigationCaptions(view);
    enableNavigationForPosition(action, e->jDBNavigator1->currentItem(), count);
    mnuSingleRecordView->setEnabled(browsing && view != 0);
    mnuSpreadsheetView->setEnabled(browsing && view != 1);
    // A filter that leaves nothing can still be changed.
    mnuSelectFilter->setEnabled(browsing && (count > 0 || filtered));
    for (QAction* a : {mnuFind, mnuFindPrevious, mnuFindNext})
        a->setEnabled(browsing && count > 0);
}

void frmOperator::setNavigationCaptions(int32_t view)
{
    modWindowKit::setNavigationCaptions(mnuFirst, mnuPrevious, mnuNext, mnuLast, view);
}

void frmOperator::enableNavigationForPosition(int32_t action, int32_t position, int32_t count)
{
    // Both limits start as true, so the moves stay greyed unless getNavigationLimits clears them.
    // On the first of several records atFirst is true and atLast false, which leaves Next and Last
    // enabled; during an entry the four are greyed at any position.
    bool atFirst = true;
    bool atLast = true;
    modMiscUtilities::getNavigationLimits(position, count, atFirst, atLast);
    const bool browsing = action == jDBEditor::ActionView;
    mnuFirst->setEnabled(browsing && !atFirst);
    mnuPrevious->setEnabled(browsing && !atFirst);
    mnuNext->setEnabled(browsing && !atLast);
    mnuLast->setEnabled(browsing && !atLast);
}

void frmOperator::filterChoiceChanged(const clsZDOSelectFilterChoice* choice)
{
    const OperatorCardSourcePtr group = getSelectedCardSource();
    clsZDOSession* session = group ? group->getZDOSession() : nullptr;
    // The records are read again only when the choice could be applied to the session's command
    // and the table. The menus are refreshed in either case, since the number of records and the
    // filter's state may both have changed.
    if (session && session->isLinked()
        && modRecordsQuery::applyFilterChoice(session->getCommand(), jDBEditor_CardHolder->table(), choice))
        jDBEditor_CardHolder->refreshRecordset();
    refreshRecordStateUI();
}

// The form's layout belongs to the group's badge design: the right is
// checked here, whatever started the command, and the design is written
// back with the group.
void frmOperator::mnuCustomizeLayout_Click()
{
    if (!maySetUpGroupDatabase()) {
        modPermission::showNotPermitted();
        return;
    }
    const OperatorCardSourcePtr group = getSelectedCardSource();
    clsZDOSession* session = group ? group->getZDOSession() : nullptr;
    auto* view = session ? dynamic_cast<clsZDORecordView*>(session->getRecordView()) : nullptr;
    // The layout can be edited only in a clsZDORecordView. It also waits for an entry to end,
    // because refreshRecordsUI below binds the editor anew.
    if (!view || jDBEditor_CardHolder->getRecordAction() != jDBEditor::ActionView)
        return;
    if (jDBEditor_CardHolder->customizeLayout(view)) {
        // A refused write-back says the store's refusal itself; the layout
        // stays pending with the group.
        group->markDesignChanged();
        // The result is not needed: whether or not the store took the design, the changed view is
        // in the group held in memory, and the refresh below shows the form by it.
        group->saveDesign();
        refreshRecordsUI();
    }
}

void frmOperator::recordActionChanged(int32_t action)
{
    // No other group while a record is being entered.
    jAdminResCardSourceCombo1->setEnabled(action == jDBEditor::ActionView);
    // Finding a card moves to another record, so the box is locked during an entry, and the Find
    // button simply follows the box. txtScan_Submit tests the action again for itself.
    txtScan->setEnabled(m_recordsShown && action == jDBEditor::ActionView);
    cmdFind->setEnabled(txtScan->isEnabled());
    setScanState(action);
    refreshRecordCommandMenus();
    refreshRecordStateUI();
}

void frmOperator::setScanState(int32_t action)
{
    if (!fraScanner)
        return;
    // Scanning is offered while a record is added or modified and a table is bound. Any other
    // action, such as a deletion or a print, leaves the button greyed.
    const bool entering = action == jDBEditor::ActionAdd || action == jDBEditor::ActionModify;
    fraScanner->scanButton()->setEnabled(m_recordsShown && entering && jDBEditor_CardHolder->table());
    fraScanner->refreshFeedTimer();
}

bool frmOperator::mayScan() const
{
    // The role asked for follows the action: Add for a new record, Modify for an existing one. A
    // missing role and a call outside an entry end alike, with the message and false.
    const int32_t action = jDBEditor_CardHolder->getRecordAction();
    if ((action == jDBEditor::ActionAdd || action == jDBEditor::ActionModify)
        && rolesForSelectedGroup().isAllowed(action == jDBEditor::ActionAdd ? Role::Add : Role::Modify))
        return true;
    modPermission::showNotPermitted();
    return false;
}

bool frmOperator::isLogViewAllowed() const
{
    // Either right is enough to open the log windows, the one for the local log or the one for all
    // logs.
    return modAdminAccRoles::getAllowViewAllLogs() || modAdminAccRoles::getAllowViewLocalLog();
}

void frmOperator::mnuSave_Click()
{
    if (jDBEditor_CardHolder->confirmApplyChanges())
        jDBEditor_CardHolder->executeSave();
}

// --- groups, roles and records ---------------------------------------------

OperatorCardSourcePtr frmOperator::getSelectedCardSource() const
{
    return jAdminResCardSourceCombo1->getSelectedCardSource();
}

clsAdminAccRoles frmOperator::rolesForSelectedGroup() const
{
    // Asked for by the selected ID at each call and not kept, so a check made after a change of
    // group uses the new group's roles.
    return modCompanyRights::rolesForCardSource(jAdminResCardSourceCombo1->getSelectedID());
}

bool frmOperator::maySetUpGroupDatabase() const
{
    // The layout is part of the group's database setup; the company file's
    // store asks the same roles when the design is written back.
    return modDataSourceDialogs::maySetUpDataSource() && rolesForSelectedGroup().isAllowed(Role::SetupDBSource);
}

bool frmOperator::requestActionPermission(int32_t actionType)
{
    // The roles may have changed since the group was bound (another desk,
    // Company Setup): the command asks the company file again.
    if (rolesForSelectedGroup().isAllowed(roleOf(actionType)))
        return true;
    modPermission::showNotPermitted();
    return false;
}

QString frmOperator::cardholderIDOf(const QVariant& key) const
{
    const OperatorCardSourcePtr group = getSelectedCardSource();
    clsKeyedTable* table = jDBEditor_CardHolder->table();
    const QString column = group ? group->getKeyFields().getIDField() : QString();
    if (!table)
        return QString();
    // A null cell and a missing table both give an empty string, so callers need a single test for
    // a record without a card ID; actionCompleted skips such records.
    const QVariant v = table->readValue(key, column);
    return v.isNull() ? QString() : v.toString();
}

std::array<QString, 8> frmOperator::reportFieldsOf(const QVariant& key) const
{
    const OperatorCardSourcePtr group = getSelectedCardSource();
    clsKeyedTable* table = jDBEditor_CardHolder->table();
    // Without a group or a table the result is eight empty strings, which logRecords can store as
    // they are.
    return group && table ? modReportFieldValues::read(*table, group->getReportFields(), key) : std::array<QString, 8>{};
}

QString frmOperator::currentCardholderID() const
{
    const QVariant key = jDBEditor_CardHolder->currentKey();
    return key.isValid() ? cardholderIDOf(key) : QString();
}

// Deletes nothing itself: it notes the card ID and report fields of the records about to go, and
// its true result raises no objection to the deletion. logRecords and actionCompleted read the
// notes later, when the rows can no longer be asked.
bool frmOperator::removeRecordDependants(const QList<QVariant>& keys)
{
    // Read while the rows still exist; the log and the personal scopes
    // use them once the deletion went through.
    m_deletedIDs.clear();
    // Both maps are emptied first, so notes from an earlier deletion, carried out or not, cannot
    // have their personal scopes removed with this one.
    m_deletedReportFields.clear();
    for (const QVariant& key : keys) {
        // The key's text is the map's key; logRecords has to look entries up by the same
        // conversion or it would find nothing.
        m_deletedIDs.insert(key.toString(), cardholderIDOf(key));
        m_deletedReportFields.insert(key.toString(), reportFieldsOf(key));
    }
    return true;
}

void frmOperator::actionCompleted(int32_t actionType, const QList<QVariant>&)
{
    if (actionType != ActionDelete)
        return;
    // Collected from the notes, not from the keys passed in. Two deleted records with the IDs "A1"
    // and "" give a list of just "A1", and if no ID is left the store is not called.
    QStringList ids;
    for (const QString& id : std::as_const(m_deletedIDs))
        if (!id.isEmpty())
            ids << id;
    const auto res = modVisitorStores::resources();
    if (res && !ids.isEmpty() && !res->deletePersonalScopes(jAdminResCardSourceCombo1->getSelectedID(), ids))
        modCLShare::showMessage(res->lastError(), mb::OKOnly | mb::Exclamation, QString(), false);
}

void frmOperator::logRecords(int32_t logAction, const QList<QVariant>& keys)
{
    const auto log = modVisitorStores::logs();
    const auto user = modApp::getAdminAccUser();
    if (!log)
        return;
    for (const QVariant& key : keys) {
        clsAdminLogPerson entry;
        entry.action = static_cast<::LogAction>(logAction);
        entry.dateOfEvent = QDateTime::currentDateTime();
        // User 0 stands in the entry when nobody is known to be logged in; the event is still
        // logged.
        entry.userID = user ? user->getUserID() : 0;
        entry.locationID = m_locationID;
        entry.cardSourceID = jAdminResCardSourceCombo1->getSelectedID();
        // A deleted row cannot be read any more, so its ID and report fields come from the notes
        // of removeRecordDependants. For other actions they are read from the table now, after any
        // saving.
        entry.cardHolderID = logAction == LogDelete ? m_deletedIDs.value(key.toString()) : cardholderIDOf(key);
        entry.reportFields = logAction == LogDelete ? m_deletedReportFields.value(key.toString()) : reportFieldsOf(key);
        if (!log->addPersonLogEntry(entry)) {
            modCLShare::showMessage(log->lastError(), mb::OKOnly | mb::Exclamation, QString(), false);
            // The first refusal ends the loop, so a store that fails shows one message and not one
            // for each record. Entries already written stay.
            return;
        }
    }
}

// The badge document prints the records: they become its print selection,
// found in its own recordset read again so it shows what was just saved.
bool frmOperator::printRecords(const QList<QVariant>& keys)
{
    const OperatorCardSourcePtr group = getSelectedCardSource();
    clsZDOSession* session = group ? group->getZDOSession() : nullptr;
    clsKeyedTable* table = jDBEditor_CardHolder->table();
    if (!session || !table)
        return false;
    // Records are matched by the table's key column, else by the group's
    // card ID column.
    const QString column = table->keyIsColumn() ? table->keyColumn() : group->getKeyFields().getIDField();
    if (column.isEmpty()) {
        // Nothing names the records to print: the group's setup must.
        modCLShare::showMessage(modMessages::getMessageSpecifyCardholderIDField(), mb::OKOnly | mb::Exclamation,
                                QString(), false);
        return false;
    }
    QList<QVariant> values;
    // The values must match the column chosen above. With a key column, keys 3 and 7 are passed as
    // 3 and 7; without one, each is replaced by the card ID of its row.
    for (const QVariant& key : keys)
        values << (table->keyIsColumn() ? key : QVariant(cardholderIDOf(key)));
    // Counted where the list shows them, in the order the user sorted it.
    const modDialogs::ListedRecords listed{jDBEditor_CardHolder->jRecordSelector1->rangeTextOf(keys), table->rowCount()};
    const auto result = modPrintSelection::printRecords(group->getDocument(), *session, column, values, this, listed);
    // The job moved the start cell or the user chose another printer: the
    // group's badge document is written back with the group.
    if (result.modified || result.printed)
        group->markDesignChanged();
    // Only real printing counts as success. A dialog left without printing but with another
    // printer chosen returns false, yet the design has been marked as changed above and is still
    // to be saved.
    return result.printed;
}

// --- finding by card ID and history ----------------------------------------

void frmOperator::txtScan_Submit()
{
    const QString id = txtScan->text().trimmed();
    const OperatorCardSourcePtr group = getSelectedCardSource();
    // Enter in an empty box, without a group or during an entry is ignored without a message.
    if (id.isEmpty() || !group || jDBEditor_CardHolder->getRecordAction() != jDBEditor::ActionView)
        return;
    const QString column = group->getKeyFields().getIDField();
    // A group without an ID column gets the same message as an unknown ID, and the search is not
    // started.
    if (column.isEmpty() || !jDBEditor_CardHolder->findMatchingRecord(column, id, true))
        modMessages::showInvalidCardholderIDMessage();
    // The text is selected after a hit and after a miss, so the next swipe replaces it and does
    // not add to it.
    txtScan->selectAll();
}

void frmOperator::cmdHistory_Click()
{
    const int32_t group = jAdminResCardSourceCombo1->getSelectedID();
    if (group <= 0)
        return;
    // The button is hidden without this right, but the right is asked for again because it may
    // have changed since the menus were last set.
    if (!isLogViewAllowed()) {
        modPermission::showNotPermitted();
        return;
    }
    // With no current record the card ID passed on is empty.
    modDialogs::showHistoryDialog(m_locationID, group, clsHistoryQuery::ofRecord(group, currentCardholderID()), this);
}

void frmOperator::mnuToolsLogs_Click()
{
    const int32_t group = jAdminResCardSourceCombo1->getSelectedID();
    // The log view needs a location as well as a group; without either the command does nothing.
    if (m_locationID <= 0 || group <= 0)
        return;
    if (!isLogViewAllowed()) {
        modMessages::showNoLogViewPermissionMessage();
        return;
    }
    // The dialog is handed a way back: for a logged person it can call viewLoggedRecord, which
    // shows the record in this window. The callback uses this window, which is also the dialog's
    // parent.
    modDialogs::showLogViewDialog(
        group, m_locationID,
        [this](int32_t cardSourceID, const QString& cardHolderID) { viewLoggedRecord(cardSourceID, cardHolderID); },
        this);
}

void frmOperator::viewLoggedRecord(int32_t cardSourceID, const QString& cardHolderID)
{
    // A record being entered is finished or cancelled first.
    if (jDBEditor_CardHolder->getRecordAction() != jDBEditor::ActionView)
        return;
    // A group the window does not list (one this user may not open) is not
    // opened: its person is reported as not found here.
    if (!jAdminResCardSourceCombo1->hasCardSource(cardSourceID)
        || !jAdminResCardSourceCombo1->selectCardSourceID(cardSourceID)) {
        modMessages::showInvalidCardholderIDMessage();
        return;
    }
    // Fetched after the selection, so the ID column is that of the logged person's group and not
    // of the group shown before.
    const OperatorCardSourcePtr group = getSelectedCardSource();
    const QString column = group ? group->getKeyFields().getIDField() : QString();
    // The tests run from left to right, so the search starts only with a column and an ID.
    // Whatever is missing, the user sees the same message as for a person who cannot be found.
    if (column.isEmpty() || cardHolderID.isEmpty()
        || !jDBEditor_CardHolder->findMatchingRecord(column, cardHolderID, true))
        modMessages::showInvalidCardholderIDMessage();
}

// The operator starts by finding a record.
void frmOperator::showEvent(QShowEvent* event)
{
    // A widget already counts as visible when its show event arrives, so openToFit can do here
    // what it had to put off while the window was being built.
    QMainWindow::showEvent(event);
    if (m_recordsShown && jDBEditor_CardHolder->table())
        openToFit();
    if (m_recordsShown)
        jDBEditor_CardHolder->jDBFind1->setFocusToFindBox();
}

void frmOperator::closeEvent(QCloseEvent* event)
{
    // Saving comes before anything else because it can still stop the close: an entry or a design
    // that cannot be saved leaves the window open and no preference written.
    if (!saveData()) {
        event->ignore();
        return;
    }
    jDBEditor_CardHolder->savePreferences();
    // A group is remembered only if one is selected, so closing the window without a company keeps
    // the group stored last time.
    if (const auto local = modApp::getPrdLocal();
        local && jAdminResCardSourceCombo1->getSelectedID() > 0)
        local->setLastCardSourceID(jAdminResCardSourceCombo1->getSelectedID());
    // The base class has the last word on the event, so the callback waits for it and runs only
    // after an accepted close.
    QMainWindow::closeEvent(event);
    if (event->isAccepted() && m_onClosed)
        m_onClosed(objectName());
}
