/*
 * Builds the dialog in which a cardholder group is set up, loads a stored group into working
 * members, and stores the group only after OK has passed its checks. The badge document m_document
 * carries the data session; its columns, read into m_columns, feed the key-field lists and both
 * mapping grids. A change of design or database therefore goes through useDesign() first and
 * refreshDatabase() second. A group ID of zero or less marks a group not stored yet: its rules and
 * alerts wait under the scope -1 until OK stores them with the group or reject() discards them.
 */
#include "windows/desk/frmCardholderGroup.h"
#include "widgets/lists/modListControls.h"
#include "widgets/controls/jMessage.h"

#include "texts/modMessages.h"
#include "data/filter/modZDOMatch.h"
#include "data/catalog/modFieldMapping.h"
#include "core/collections/clsTokenValuePairList.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "windows/accounts/jAdminAccFGSelector.h"
#include "windows/accounts/modVisitorWindows.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <optional>

#include "dialogs/launcher/modDialogs.h"
#include "windows/launcher/modWindowDialogs.h"
#include "windows/admin/jFieldMapping.h"
#include "windows/admin/modAdminWindows.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/startup/modApp.h"
#include "visitor/groups/clsCardholderGroupBinding.h"
#include "windows/desk/modCardholderFiles.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/infMessageBox.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "windows/rules/jAdminResAccessRuleList.h"
#include "windows/rules/jAdminResAlertList.h"
#include "shell/startup/modApp.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QMenu>
#include <QMouseEvent>

#include "data/command/clsZDOCommand.h"
#include "designer/files/modBadgeDesigns.h"
#include "document/clsDocument.h"
#include "images/controls/jDocumentSnapshot.h"
#include "records/source/modDataSourceDialogs.h"
#include "shell/databases/clsDBSession.h"
#include "shell/filedialogs/clsCommonDialog.h"
#include "shell/help/modHelp.h"
#include "shell/startup/clsAppStartup.h"
#include "shell/startup/modFilePathsProgram.h"
#include "shell/startup/modProductBuildCommon.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "visitor/groups/modCardholderGroupStore.h"
#include "visitor/rules/modAdminDBIRes.h"
#include "widgets/kit/clsDialogButtons.h"


namespace {

// Pops a menu up where a mouse button other than the left one (which
// clicks the button) is released over an enabled button.
class PopUpOnAnyRelease : public QObject {
public:
    // The button is the filter's parent, so the filter is deleted together with it and whoever
    // creates one need not keep the pointer.
    PopUpOnAnyRelease(QPushButton* button, QMenu* menu) : QObject(button), m_button(button), m_menu(menu)
    {
        button->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_button || event->type() != QEvent::MouseButtonRelease)
            return false;
        // The cast relies on the event type tested just above. The position is relative to the
        // button, so a press that is dragged off and released outside opens nothing.
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton || !m_button->isEnabled()
            || !m_button->rect().contains(mouse->position().toPoint()))
            return false;
        m_menu->popup(mouse->globalPosition().toPoint());
        // Returning true ends the event here; the button does not see a release that has already
        // opened the menu.
        return true;
    }

private:
    QPushButton* m_button;
    QMenu* m_menu;
};

} // namespace

// The order of the steps matters. The widgets get their fixed English texts first, localizeForm()
// translates them, the parts of the visitor program are shown or hidden, and the group's data
// comes last. Lists have to be filled from the database before stored column names can be selected
// in them, and the mapping grids need both the columns and the stored settings.
frmCardholderGroup::frmCardholderGroup(int32_t groupID, QWidget* parent)
    : QDialog(parent)
    , m_groupID(groupID)
{
    setObjectName(QStringLiteral("frmCardholderGroup"));
    setWindowTitle(QStringLiteral("Cardholder Group Properties"));
    auto* layout = new QVBoxLayout(this);
    tabMain = new QTabWidget(this);
    tabMain->setObjectName(QStringLiteral("tabMain"));
    // Every tab in sight in every language: the dialog grows instead.
    tabMain->setUsesScrollButtons(false);
    tabMain->setElideMode(Qt::ElideNone);
    auto* general = new QWidget(tabMain);
    general->setObjectName(QStringLiteral("fraGeneral"));
    auto* generalLayout = new QVBoxLayout(general);
    auto* keyFieldsTab = new QWidget(tabMain);
    keyFieldsTab->setObjectName(QStringLiteral("fraKeyFields"));
    auto* keyFieldsTabLayout = new QVBoxLayout(keyFieldsTab);
    // The message panel and the body below it stand in for each other: refreshDatabase() shows one
    // and hides the other, depending on whether the database gives columns to choose from.
    // Controls that depend on those columns belong in the body, not directly on the tab.
    jMessageKeyFields = new jMessage(keyFieldsTab);
    jMessageKeyFields->setObjectName(QStringLiteral("jMessageKeyFields"));
    jMessageKeyFields->hide();
    keyFieldsTabLayout->addWidget(jMessageKeyFields);
    fraKeyFieldsBody = new QWidget(keyFieldsTab);
    fraKeyFieldsBody->setObjectName(QStringLiteral("fraKeyFieldsBody"));
    keyFieldsTabLayout->addWidget(fraKeyFieldsBody, 1);
    QWidget* keyFields = fraKeyFieldsBody;
    auto* keyFieldsLayout = new QVBoxLayout(keyFields);
    keyFieldsLayout->setContentsMargins(0, 0, 0, 0);
    // Which activities of the group are logged: kept with the group, the
    // tab itself is not offered.
    auto* logOptions = new QWidget(tabMain);
    logOptions->setObjectName(QStringLiteral("fraLogOptions"));
    auto* logLayout = new QVBoxLayout(logOptions);
    logLayout->addWidget(new QLabel(QStringLiteral("Maintain a log of the following activities:"), logOptions));
    const auto logBox = [logOptions, logLayout](const char* name, const char* text) {
        auto* box = new QCheckBox(QString::fromUtf8(text), logOptions);
        box->setObjectName(QString::fromLatin1(name));
        logLayout->addWidget(box);
        return box;
    };
    chkLogAdd = logBox("chkLogAdd", "Record &Addition");
    chkLogModify = logBox("chkLogModify", "Record &Modification");
    chkLogDelete = logBox("chkLogDelete", "Record &Deletion");
    chkLogPrint = logBox("chkLogPrint", "Ca&rd Printing");
    chkLogCheckIn = logBox("chkLogCheckIn", "Check &In");
    chkLogCheckOut = logBox("chkLogCheckOut", "Check Ou&t");
    logLayout->addStretch(1);
    auto* permission = new QWidget(tabMain);
    permission->setObjectName(QStringLiteral("fraPermission"));
    auto* permissionLayout = new QVBoxLayout(permission);
    auto* permissionLabel =
        new QLabel(QStringLiteral("&Select the user groups that are allowed to access to this cardholder group."), permission);
    permissionLabel->setWordWrap(true);
    jAdminAccFGSelector1 = new jAdminAccFGSelector(permission);
    jAdminAccFGSelector1->setObjectName(QStringLiteral("jAdminAccFGSelector1"));
    permissionLabel->setBuddy(jAdminAccFGSelector1->cboFunctionalGroupOption);
    permissionLayout->addWidget(permissionLabel);
    permissionLayout->addWidget(jAdminAccFGSelector1, 1);
    auto* lookup = new QWidget(tabMain);
    lookup->setObjectName(QStringLiteral("fraLookup"));
    auto* lookupLayout = new QVBoxLayout(lookup);
    chkEnableDBLookup = new QCheckBox(QStringLiteral("&Enable Data Lookup"), lookup);
    chkEnableDBLookup->setObjectName(QStringLiteral("chkEnableDBLookup"));
    lookupLayout->addWidget(chkEnableDBLookup);
    auto* lookupForm = new QFormLayout;
    auto* lookupFileRow = new QHBoxLayout;
    txtDBLookupFile = new QLineEdit(lookup);
    txtDBLookupFile->setObjectName(QStringLiteral("txtDBLookupFile"));
    txtDBLookupFile->setReadOnly(true);
    // The text is the name of a database, not wording, so localizeForm() has to leave it as it is.
    modL10::setDoNotTranslate(txtDBLookupFile);
    cmdLookupDBSource = new QPushButton(QStringLiteral("Select &Database..."), lookup);
    cmdLookupDBSource->setObjectName(QStringLiteral("cmdLookupDBSource"));
    lookupFileRow->addWidget(txtDBLookupFile, 1);
    lookupFileRow->addWidget(cmdLookupDBSource);
    lblDBLookupFile = new QLabel(QStringLiteral("Lookup Database:"), lookup);
    lblDBLookupFile->setObjectName(QStringLiteral("lblDBLookupFile"));
    lookupForm->addRow(lblDBLookupFile, lookupFileRow);
    lookupLayout->addLayout(lookupForm);
    auto* mappingLabel = new QLabel(QStringLiteral("&Map cardholder fields to lookup database fields:"), lookup);
    lblMapLookupFields = mappingLabel;
    mappingLabel->setObjectName(QStringLiteral("lblMapLookupFields"));
    jfmLookupMappings = new jFieldMapping(lookup);
    jfmLookupMappings->setObjectName(QStringLiteral("jfmLookupMappings"));
    jfmLookupMappings->setColumnHeaders(modL10::tr(QStringLiteral("Cardholder Field")),
                                        modL10::tr(QStringLiteral("Lookup Field")));
    mappingLabel->setBuddy(jfmLookupMappings->msgFieldMapping);
    lookupLayout->addWidget(mappingLabel);
    lookupLayout->addWidget(jfmLookupMappings, 1);
    jAdminResAccessRuleList1 = new jAdminResAccessRuleList(tabMain);
    jAdminResAlertList1 = new jAdminResAlertList(tabMain);
    auto* reportFieldsTab = new QWidget(tabMain);
    reportFieldsTab->setObjectName(QStringLiteral("fraReportFieldsMapping"));
    auto* reportTabLayout = new QVBoxLayout(reportFieldsTab);
    jMessageReportFields = new jMessage(reportFieldsTab);
    jMessageReportFields->setObjectName(QStringLiteral("jMessageReportFields"));
    jMessageReportFields->hide();
    reportTabLayout->addWidget(jMessageReportFields);
    fraReportFieldsBody = new QWidget(reportFieldsTab);
    fraReportFieldsBody->setObjectName(QStringLiteral("fraReportFieldsBody"));
    reportTabLayout->addWidget(fraReportFieldsBody, 1);
    QWidget* reportFields = fraReportFieldsBody;
    auto* reportLayout = new QVBoxLayout(reportFields);
    reportLayout->setContentsMargins(0, 0, 0, 0);
    auto* reportLabel = new QLabel(QStringLiteral("&Map report fields to cardholder fields:"), reportFields);
    reportLabel->setObjectName(QStringLiteral("lblSpecifyLogFieldMappings"));
    jFieldMapping1 = new jFieldMapping(reportFields);
    jFieldMapping1->setObjectName(QStringLiteral("jFieldMapping1"));
    jFieldMapping1->setColumnHeaders(modL10::tr(QStringLiteral("Report Field")),
                                     modL10::tr(QStringLiteral("Cardholder Field")));
    reportLabel->setBuddy(jFieldMapping1->msgFieldMapping);
    cmdReportFields = new QPushButton(QStringLiteral("R&eport Fields..."), reportFields);
    cmdReportFields->setObjectName(QStringLiteral("cmdReportFields"));
    reportLayout->addWidget(reportLabel);
    reportLayout->addWidget(jFieldMapping1, 1);
    reportLayout->addWidget(cmdReportFields, 0, Qt::AlignLeft);
    // The order of these calls fixes the index of each tab, counted from 0, and the tab constants
    // have to agree with it: Log Options is added fourth, so LogOptionsTab must be 3. A tab
    // inserted here without changing the constants would make the code below hide, or the checks
    // on OK raise, the wrong page.
    tabMain->addTab(general, QStringLiteral("&General"));
    tabMain->addTab(keyFieldsTab, QStringLiteral("&Key Fields"));
    tabMain->addTab(reportFieldsTab, QStringLiteral("Report &Fields"));
    tabMain->addTab(logOptions, QStringLiteral("&Log Options"));
    tabMain->addTab(jAdminResAccessRuleList1, QStringLiteral("Access &Rules"));
    tabMain->addTab(jAdminResAlertList1, QStringLiteral("Aler&ts"));
    tabMain->addTab(permission, QStringLiteral("&Permission"));
    tabMain->addTab(lookup, QStringLiteral("Data Look&up"));
    // Hidden and disabled: a hidden tab's access key would still open it.
    tabMain->setTabVisible(LogOptionsTab, false);
    tabMain->setTabEnabled(LogOptionsTab, false);
    connect(cmdReportFields, &QPushButton::clicked, this, &frmCardholderGroup::cmdReportFields_Click);
    connect(chkEnableDBLookup, &QCheckBox::toggled, this, &frmCardholderGroup::enableLookupUI);
    connect(cmdLookupDBSource, &QPushButton::clicked, this, &frmCardholderGroup::cmdLookupDBSource_Click);
    layout->addWidget(tabMain, 1);
    // General: the name, the card type, the badge design and the database
    // its data session reads.
    auto* fraEdit = new QWidget(general);
    fraEdit->setObjectName(QStringLiteral("fraEdit"));
    auto* form = new QFormLayout(fraEdit);
    form->setContentsMargins(0, 0, 0, 0);
    txtCardSourceName = new QLineEdit(fraEdit);
    txtCardSourceName->setObjectName(QStringLiteral("txtCardSourceName"));
    txtCardSourceName->setToolTip(QStringLiteral("Please enter your design format name here."));
    form->addRow(QStringLiteral("&Name: "), txtCardSourceName);
    cboCardType = new QComboBox(fraEdit);
    cboCardType->setObjectName(QStringLiteral("cboCardType"));
    cboCardType->addItem(QStringLiteral("Internal"), 0);
    cboCardType->addItem(QStringLiteral("External"), 1);
    lblCardType = new QLabel(QStringLiteral("Typ&e:"), fraEdit);
    lblCardType->setObjectName(QStringLiteral("lblCardType"));
    lblCardType->setBuddy(cboCardType);
    form->addRow(lblCardType, cboCardType);
    auto* designRow = new QHBoxLayout;
    auto* fraPreview = new QFrame(fraEdit);
    fraPreview->setObjectName(QStringLiteral("fraPreview"));
    fraPreview->setFrameShape(QFrame::StyledPanel);
    auto* previewLayout = new QVBoxLayout(fraPreview);
    previewLayout->setContentsMargins(2, 2, 2, 2);
    jDocumentSnapshot1 = new jDocumentSnapshot(fraPreview);
    jDocumentSnapshot1->setObjectName(QStringLiteral("jDocumentSnapshot1"));
    jDocumentSnapshot1->setMinimumSize(160, 100);
    previewLayout->addWidget(jDocumentSnapshot1);
    cmdCardDesign = new QPushButton(QStringLiteral("..."), fraEdit);
    cmdCardDesign->setObjectName(QStringLiteral("cmdCardDesign"));
    cmdCardDesign->setToolTip(QStringLiteral("Browse for the design location."));
    designRow->addWidget(fraPreview, 1);
    designRow->addWidget(cmdCardDesign, 0, Qt::AlignTop);
    auto* designLabel = new QLabel(QStringLiteral("&Card Design:"), fraEdit);
    designLabel->setObjectName(QStringLiteral("lblCardDesign"));
    designLabel->setBuddy(cmdCardDesign);
    form->addRow(designLabel, designRow);
    mnuDesignSelection = new QMenu(QStringLiteral("Design Selection"), this);
    mnuDesignSelection->setObjectName(QStringLiteral("mnuDesignSelection"));
    mnuBrowse = mnuDesignSelection->addAction(QStringLiteral("&Browse..."), this, [this] { browseForDesign(false); });
    mnuBrowse->setObjectName(QStringLiteral("mnuBrowse"));
    mnuOpenSample =
        mnuDesignSelection->addAction(QStringLiteral("Open &Sample..."), this, [this] { browseForDesign(true); });
    mnuOpenSample->setObjectName(QStringLiteral("mnuOpenSample"));
    mnuEditDesign = mnuDesignSelection->addAction(QStringLiteral("&Edit with Tessary..."), this,
                                                  &frmCardholderGroup::mnuEditDesign_Click);
    mnuEditDesign->setObjectName(QStringLiteral("mnuEditDesign"));
    mnuDesignSelection->addSeparator();
    mnuExportDesign = mnuDesignSelection->addAction(QStringLiteral("E&xport Design..."), this,
                                                    &frmCardholderGroup::mnuExportDesign_Click);
    mnuExportDesign->setObjectName(QStringLiteral("mnuExportDesign"));
    auto* databaseRow = new QHBoxLayout;
    txtDatabaseName = new QLineEdit(fraEdit);
    txtDatabaseName->setObjectName(QStringLiteral("txtDatabaseName"));
    txtDatabaseName->setReadOnly(true);
    modL10::setDoNotTranslate(txtDatabaseName);
    cmdDatabaseSource = new QPushButton(QStringLiteral("Database &Source..."), fraEdit);
    cmdDatabaseSource->setObjectName(QStringLiteral("cmdDatabaseSource"));
    cmdDatabaseSource->setToolTip(QStringLiteral("Browse for the design location."));
    databaseRow->addWidget(txtDatabaseName, 1);
    databaseRow->addWidget(cmdDatabaseSource);
    auto* databaseLabel = new QLabel(QStringLiteral("Card &Database:"), fraEdit);
    databaseLabel->setObjectName(QStringLiteral("lblCardDatabase"));
    databaseLabel->setBuddy(txtDatabaseName);
    form->addRow(databaseLabel, databaseRow);
    generalLayout->addWidget(fraEdit);
    generalLayout->addStretch(1);
    const auto combo = [this](const char* name) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setMinimumContentsLength(16);
        modL10::setDoNotTranslate(box);
        return box;
    };

    // Key Fields: the columns that identify and describe a cardholder. The
    // date of birth and social security number have no box: they keep
    // what is stored.
    auto* keyForm = new QFormLayout;
    cboIDField = combo("cboIDField");
    cboActiveField = combo("cboActiveField");
    cboExpirationField = combo("cboExpirationField");
    cboEmailField = combo("cboEmailField");
    cboFirstNameField = combo("cboFirstNameField");
    cboLastNameField = combo("cboLastNameField");
    // combo() creates the boxes as children of the dialog. They move into the body of the Key
    // Fields tab so that they disappear with it when a message takes its place.
    for (QComboBox* box : {cboIDField, cboActiveField, cboExpirationField, cboEmailField, cboFirstNameField,
                           cboLastNameField})
        box->setParent(keyFields);
    keyForm->addRow(QStringLiteral("&ID Field:"), cboIDField);
    // N: the Report Fields tab has F.
    keyForm->addRow(QStringLiteral("First &Name Field:"), cboFirstNameField);
    keyForm->addRow(QStringLiteral("&Last Name Field:"), cboLastNameField);
    keyForm->addRow(QStringLiteral("'Is &Active' Field:"), cboActiveField);
    lblActiveFieldNote = new QLabel(QStringLiteral("Only Yes/No (Boolean) and whole-number (0/1) columns are offered here; text columns are not."),
                                    keyFields);
    lblActiveFieldNote->setObjectName(QStringLiteral("lblActiveFieldNote"));
    lblActiveFieldNote->setWordWrap(true);
    keyForm->addRow(QString(), lblActiveFieldNote);
    keyForm->addRow(QStringLiteral("'Expires &On' Field:"), cboExpirationField);
    keyForm->addRow(QStringLiteral("&Email Field:"), cboEmailField);
    // The e-mail column is kept as stored but not offered.
    keyForm->setRowVisible(cboEmailField, false);
    keyFieldsLayout->addLayout(keyForm);
    // The rule by which a scanned ID selects this group, read as one
    // sentence.
    auto* autoSelectRow = new QHBoxLayout;
    chkAutoSelect = new QCheckBox(QStringLiteral("Auto &select this cardholder group when"), keyFields);
    chkAutoSelect->setObjectName(QStringLiteral("chkAutoSelect"));
    lblAutoSelectField = new QLabel(QStringLiteral("I&D Field"), keyFields);
    lblAutoSelectField->setObjectName(QStringLiteral("lblAutoSelectField"));
    cboCompareMethod = new QComboBox(keyFields);
    cboCompareMethod->setObjectName(QStringLiteral("cboCompareMethod"));
    txtCompareValue = new QLineEdit(keyFields);
    txtCompareValue->setObjectName(QStringLiteral("txtCompareValue"));
    lblAutoSelectField->setBuddy(cboCompareMethod);
    autoSelectRow->addWidget(chkAutoSelect);
    autoSelectRow->addWidget(lblAutoSelectField);
    autoSelectRow->addWidget(cboCompareMethod);
    autoSelectRow->addWidget(txtCompareValue, 1);
    keyFieldsLayout->addLayout(autoSelectRow);
    keyFieldsLayout->addStretch(1);
    connect(chkAutoSelect, &QCheckBox::toggled, this, &frmCardholderGroup::enableAutoSelectConditionUI);
    QHBoxLayout* buttons =
        clsDialogButtons(this).windowHandlesButtons().okCancelHelp(cmdOK, cmdCancel, cmdHelp).row();
    layout->addLayout(buttons);

    // The menu pops up where the button was released.
    connect(cmdCardDesign, &QPushButton::clicked, this, [this] {
        // The button can also be pressed from the keyboard, when the pointer may be anywhere on
        // the screen. The menu then opens at the button's lower left corner instead of at the
        // pointer.
        const QPoint at = cmdCardDesign->underMouse() ? QCursor::pos()
                                                      : cmdCardDesign->mapToGlobal(cmdCardDesign->rect().bottomLeft());
        mnuDesignSelection->popup(at);
    });
    // A left release reaches the menu through clicked above, any other button through this filter.
    // The filter lets left releases pass, so one release does not open the menu twice.
    new PopUpOnAnyRelease(cmdCardDesign, mnuDesignSelection);
    connect(cmdDatabaseSource, &QPushButton::clicked, this, &frmCardholderGroup::cmdDatabaseSource_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmCardholderGroup::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdHelp, &QPushButton::clicked, this,
            [this] { modHelp::showHelpTopic(modHelp::getHelpContextIDForForm(this)); });
    // Translation runs once the fixed texts are set and before the group's data is loaded, so that
    // names typed by users are not taken for wording. What is added afterwards, such as the
    // compare methods on the next line, has to be localized where it is added.
    modL10::localizeForm(this);
    fillCompareMethodList();
    // Only a user who may set up data sources changes the design's
    // database here; another design still brings its own.
    cmdDatabaseSource->setEnabled(modDataSourceDialogs::maySetUpDataSource());
    // The visitor program's own parts of the dialog.
    const bool visitor = modProductBuildCommon::isVisitorBuild();
    lblCardType->setVisible(visitor);
    cboCardType->setVisible(visitor);
    // A hidden tab is disabled too: its access key would still open it.
    for (int tab : {AccessRulesTab, AlertsTab, LookupTab}) {
        tabMain->setTabVisible(tab, visitor);
        tabMain->setTabEnabled(tab, visitor);
    }
    mnuEditDesign->setVisible(visitor && modAdminAccRoles::getAllowDesign());
    // The ID-card program keys its cardholders by the ID alone: the
    // describing columns, the auto-select rule and the check-in log boxes
    // are the visitor program's.
    for (QComboBox* box : {cboFirstNameField, cboLastNameField, cboActiveField, cboExpirationField})
        keyForm->setRowVisible(box, visitor);
    // The note on the 'Is Active' choices goes with that row.
    lblActiveFieldNote->setVisible(visitor);
    for (QWidget* part : std::initializer_list<QWidget*>{chkAutoSelect, lblAutoSelectField, cboCompareMethod,
                                                         txtCompareValue, chkLogCheckIn, chkLogCheckOut})
        part->setVisible(visitor);

    // Who may work with the group: every user group for a new one.
    std::optional<QList<int32_t>> allowed = QList<int32_t>{-1};
    if (groupID > 0)
        if (const auto accounts = modVisitorWindows::accountStore())
            allowed = accounts->getFunctionalGroupIDsForCardSource(groupID);
    // The ID -1 in the list stands for every user group. A list of 3 and 7 ticks those two under
    // selected groups; a list that contains -1 shows the choice for all groups, whatever else it
    // holds.
    if (!allowed || allowed->contains(-1))
        jAdminAccFGSelector1->writeValuesToUI(jAdminAccFGSelector::AllGroups, {});
    else
        jAdminAccFGSelector1->writeValuesToUI(jAdminAccFGSelector::SelectedGroups, *allowed);
    m_binding = groupID > 0 ? clsCardholderGroupBinding::load(groupID) : nullptr;
    // A group not stored yet has the ID -1 in its rules' and alerts' scopes
    // until OK gives it its own.
    clsZDOSession* session = m_binding && m_binding->isLinked() ? m_binding->getZDOSession() : nullptr;
    // For a new group, or one whose binding is not linked, both lists start without a session.
    // useDesign() hands them the session of a design or database chosen later.
    jAdminResAccessRuleList1->initializeUI(1, 0, groupID > 0 ? groupID : -1, QString(), session);
    jAdminResAlertList1->initializeUI(1, 0, groupID > 0 ? groupID : -1, QString(), session);
    if (groupID > 0)
        m_document = clsCardholderGroupBinding::loadBadgeDocument(groupID);
    // A new group, or a stored one whose badge cannot be loaded, starts on a new design, so the
    // preview, the database button and OK have a document to work on.
    if (!m_document)
        m_document = modBadgeDesigns::newDesign();
    jDocumentSnapshot1->setSnapshotFromDocument(m_document);
    txtDatabaseName->setText(modCardholderFiles::sessionDisplayName(designSession()));
    // This has to come before the key fields are selected below: in a list that cannot be typed
    // into, setCurrentText() only picks an entry that is already there, so on empty lists the
    // stored columns would not be shown.
    refreshDatabase(false);
    if (const auto& group = m_binding) {
        // From here on the dialog works in its own members and leaves the binding alone, so Cancel
        // has nothing to undo in the loaded group. Without a binding the block is skipped and the
        // members keep their initial values.
        m_group.assignObject(group->getCardSource().get());
        m_storedName = group->getName();
        txtCardSourceName->setText(group->getName());
        // The type is looked up by the number stored with the entry, not by its position. A number
        // the list does not know shows the first entry, Internal.
        const int type = cboCardType->findData(group->getCardType());
        cboCardType->setCurrentIndex(type < 0 ? 0 : type);
        m_keys.assignObject(group->getKeyFields());
        const QList<QComboBox*> boxes = keyBoxes();
        for (int i = 0; i < boxes.size(); ++i)
            if (boxes[i])
                boxes[i]->setCurrentText(group->getKeyFields().getKeyField(i));
        m_lookup.assignObject(&group->getLookupSettings());
        m_reportFields.assignObject(group->getReportFields());
        m_autoSelect.assignObject(&group->getAutoSelect());
        m_logOptions.assignObject(&group->getLogOptions());
    }
    writeAutoSelectAndLogOptions();
    chkEnableDBLookup->setChecked(m_lookup.getEnableLookup());
    txtDBLookupFile->setText(modCardholderFiles::sessionDisplayName(m_lookup.getZDOSession()));
    // refreshDatabase() has already filled both mapping grids, but before the group's own settings
    // were loaded. They are filled again now that m_lookup and m_reportFields hold the stored
    // choices.
    initializeLookupMapping();
    // A stored group shows its mapping as it is; a new one is proposed.
    writeValuesToReportFieldsUI(groupID <= 0);
    // The dialog opens on the group's name, where a user begins to type;
    // not on the tab bar, from which typing goes nowhere.
    txtCardSourceName->setFocus();
}

// Gives a row to each report field that has a caption and remembers in m_reportFieldRows which
// field each row stands for. With captions for fields 1, 3 and 4 the grid has three rows and the
// list holds 1, 3, 4, so the choice in row 2 belongs to field 3. The rows are filled from
// m_reportFields, so choices still only in the grid must be read into it first if they are to
// survive, as cmdReportFields_Click() does.
void frmCardholderGroup::writeValuesToReportFieldsUI(bool autoMap)
{
    const auto global = modApp::getPrdGlobal();
    const auto captions = global ? global->getReportFields() : nullptr;
    clsTokenValuePairList rows;
    m_reportFieldRows.clear();
    // The condition also tests captions: without the program's global settings the loop does not
    // run and the grid is left without rows.
    for (int32_t k = 1; captions && k <= clsReportFields::kFieldCount; ++k) {
        if (captions->getField(k).isEmpty())
            continue;
        rows.addTokenValuePair(captions->getField(k), m_reportFields.getField(k));
        m_reportFieldRows.append(k);
    }
    jFieldMapping1->initializeFieldMapping(rows, m_columns.names, autoMap);
}

void frmCardholderGroup::cmdReportFields_Click()
{
    // Keep what was chosen so far, then show the new captions.
    clsTokenValuePairList chosen;
    jFieldMapping1->readValuesFromUI(chosen);
    // Pairs are counted from 1 and m_reportFieldRows from 0, hence the i - 1. The reading has to
    // happen before the captions dialog opens: once the rows are rebuilt for new captions, the
    // same row number can stand for another field.
    for (int32_t i = 1; i <= chosen.getNumberOfTokenValuePairs() && i <= m_reportFieldRows.size(); ++i)
        m_reportFields.setField(m_reportFieldRows[i - 1], chosen.getValueAtIndex(i).toString());
    if (modDialogs::showReportFieldsDialog(this))
        writeValuesToReportFieldsUI(true);
}

void frmCardholderGroup::cmdLookupDBSource_Click()
{
    // The database source dialog works on a document: a scratch one carries
    // the lookup session there and back.
    auto scratch = std::make_shared<clsDocument>();
    if (const auto session = scratch->getZDOSession())
        session->assignObject(m_lookup.getZDOSession());
    // Only an accepted dialog reaches m_lookup. After Cancel the scratch document is dropped and
    // the lookup settings keep the session they had.
    if (modDialogs::showDatabaseSourceDialog(scratch, this)) {
        m_lookup.setZDOSession(scratch->getZDOSession().get());
        // The name goes into its box before the mapping is rebuilt, because enableLookupUI(),
        // called at the end of that step, decides by this text whether the grid can be used.
        txtDBLookupFile->setText(modCardholderFiles::sessionDisplayName(m_lookup.getZDOSession()));
        // The new database's columns are proposed for the cardholder's.
        initializeLookupMapping(true);
    }
    enableLookupUI();
}

// Lines the lookup mapping up with the present cardholder columns, reads the lookup database's
// columns again and shows both in the grid. With autoMap set, the grid is asked to propose columns
// as well; without it the mapping is shown as stored.
void frmCardholderGroup::initializeLookupMapping(bool autoMap)
{
    // Only a database that answered gives a column list worth comparing with. While it cannot be
    // reached the stored pairs are left alone, rather than measured against a list that says
    // nothing about the table.
    if (m_columns.connected)
        m_lookup.synchronizeFieldMappings(m_columns.names);
    m_lookupColumns = modCardholderFiles::readSessionColumns(m_lookup.getZDOSession());
    jfmLookupMappings->initializeFieldMapping(m_lookup.getFieldMappings(), m_lookupColumns.names, autoMap);
    jfmLookupMappings->setColumnHeaders(modL10::tr(QStringLiteral("Cardholder Field")),
                                        modL10::tr(QStringLiteral("Lookup Field")));
    enableLookupUI();
}

void frmCardholderGroup::enableLookupUI()
{
    const bool on = chkEnableDBLookup->isChecked();
    cmdLookupDBSource->setEnabled(on);
    lblDBLookupFile->setEnabled(on);
    lblMapLookupFields->setEnabled(on);
    // The grid needs three things: the tick, a lookup database by name, and columns that could be
    // read from it. With the box ticked and no database chosen yet, the select button is enabled
    // and the grid is not.
    jfmLookupMappings->setEnabled(on && !txtDBLookupFile->text().isEmpty() && m_lookupColumns.connected);
}

// The pointer is borrowed from the document and may be null. Ask for it again after a change of
// design instead of keeping it.
const clsZDOSession* frmCardholderGroup::designSession() const
{
    return m_document ? m_document->getZDOSession().get() : nullptr;
}

// Makes the design the dialog's own and brings the preview, the database name and the filters of
// the rules and alerts in line with it. It is also called with m_document itself, after a dialog
// has changed that document in place. The columns are not read here: refreshDatabase() has to
// follow, and it relies on the database name set here.
void frmCardholderGroup::useDesign(const std::shared_ptr<clsDocument>& design)
{
    if (!design)
        return;
    // Nothing is written to the store yet; cmdOK_Click() passes this document on with the rest of
    // the group.
    m_document = design;
    jDocumentSnapshot1->setSnapshotFromDocument(m_document);
    txtDatabaseName->setText(modCardholderFiles::sessionDisplayName(designSession()));
    // The rules' and alerts' filters read the design's database.
    if (const auto session = m_document->getZDOSession()) {
        jAdminResAccessRuleList1->setZDOSession(session.get());
        jAdminResAlertList1->setZDOSession(session.get());
    }
}

// Lets the user pick a design file and ends in one of three ways: nothing changes when no file is
// chosen or it cannot be read, the design is taken with the group's present database, or the
// design is taken together with its own. The question between the last two is asked only when the
// group already shows a database name and has a session.
void frmCardholderGroup::browseForDesign(bool sample)
{
    try {
        const QString title = sample ? QStringLiteral("Open Sample Design...") : QStringLiteral("Select Design...");
        const QString folder = sample ? modFilePathsCommon::getSampleDesignsFolder() : QDir::currentPath();
        const auto files =
            modCommonDialog::browseForDesignFiles(folder, modL10::getLocalizedString(title), this, false);
        if (!files || files->count() < 1)
            return;
        // A design refused for its server key or password ends here; the
        // reader has said why.
        const auto design = modBadgeDesigns::readChosenDesignFile(files->item(1), this);
        if (!design)
            return;
        // A group bound to a database already keeps it, with its key fields
        // (ID, names, Is Active, Expires On), unless the user says the
        // design's are to replace them: a design is often chosen for its
        // look alone. No is the default.
        if (!txtDatabaseName->text().isEmpty() && m_document && m_document->getZDOSession()
            && modCLShare::showMessage(QStringLiteral("The chosen design is bound to a database of its own.\r\n"
                                                      "Replace this group's database and key fields with the design's?"),
                                       mb::YesNo | mb::DefaultButton2 | mb::Question, QString(), true)
                   != mb::Yes) {
            // The session moves into the new design while the old document is still held, as
            // useDesign() replaces that document. The group then reads the same table as before,
            // so refreshDatabase(false) keeps the key fields shown instead of guessing new ones.
            design->setZDOSession(m_document->getZDOSession());
            useDesign(design);
            refreshDatabase(false);
            return;
        }
        useDesign(design);
        // The columns now come from the design's own database, where the previous choices may mean
        // nothing, so the key fields are guessed from its column names.
        refreshDatabase(true);
    } catch (const std::exception& e) {
        // Qt does not support exceptions that leave a slot, so a failure while choosing or reading
        // the file is reported here and the dialog stays open.
        modCLShare::reportCaught(QStringLiteral("frmAdminResCardSource.mnuDesignSelection_Click"), &e);
    }
}

void frmCardholderGroup::mnuEditDesign_Click()
{
    // The editor is given the dialog's document itself, not a copy. When it reports success the
    // same document is put through useDesign() again to renew the preview, and the key fields are
    // kept, as the user has edited a design and not picked another table.
    if (!m_document || !modBadgeDesigns::editBadgeDesign(*m_document, clsAppStartup::EditOnly, this))
        return;
    useDesign(m_document);
    refreshDatabase(false);
}

void frmCardholderGroup::mnuExportDesign_Click()
{
    if (m_document)
        modBadgeDesigns::exportDesignFile(*m_document, this);
}

void frmCardholderGroup::cmdDatabaseSource_Click()
{
    // Unlike the lookup database, this one is changed directly in the dialog's document. Once the
    // source dialog is accepted the table may be a different one, so the key fields are guessed
    // again.
    if (!m_document || !modDialogs::showDatabaseSourceDialog(m_document, this))
        return;
    useDesign(m_document);
    refreshDatabase(true);
}

// Reads the columns of the design's database and brings everything that depends on them up to
// date: the messages on two tabs, the key-field lists, the note on 'Is Active' and both mapping
// grids. Pass true for guess only when the user has just chosen a database or table, since
// matching columns then replace the ones selected; with false the lists keep what they show where
// it is still offered.
void frmCardholderGroup::refreshDatabase(bool guess)
{
    m_columns = modCardholderFiles::readSessionColumns(designSession());
    const QStringList& columns = m_columns.names;
    // Without columns the two tabs say why instead of offering nothing.
    const auto panel = [](jMessage* message, QWidget* body, const QString& text) {
        // An empty text means that all is well: the message is hidden and the body shown. With a
        // text it is the other way round, so a tab shows one of the two.
        if (!message || !body)
            return;
        message->setMessage(text.isEmpty() ? QString() : modMSGDB::getCaptionDatabaseError(), text);
        message->setVisible(!text.isEmpty());
        body->setVisible(text.isEmpty());
    };
    // The cases run from the least known to the most: no database named, one that does not answer,
    // one that answers without columns, and one that can be used. The first test reads the text
    // box, so the name has to be set before this method is called.
    if (txtDatabaseName->text().isEmpty()) {
        panel(jMessageKeyFields, fraKeyFieldsBody, modCaptionsCommon::getMessageNoDatabaseConnected());
        panel(jMessageReportFields, fraReportFieldsBody, modCaptionsCommon::getMessageNoDatabaseConnected());
    } else if (!m_columns.connected) {
        panel(jMessageKeyFields, fraKeyFieldsBody, modMSGDB::getMessageConnectionNotEstablished());
        panel(jMessageReportFields, fraReportFieldsBody, modMSGDB::getMessageConnectionNotEstablished());
    } else if (columns.isEmpty()) {
        // Nothing to offer: the key-field lists stay as they were.
        panel(jMessageReportFields, fraReportFieldsBody, modMSGDB::getMessageNoReportFields());
        // Without columns there is nothing to propose, so the report rows are only redrawn. The
        // return also leaves the key fields and the lookup mapping as they are.
        if (jFieldMapping1)
            writeValuesToReportFieldsUI(false);
        return;
    } else {
        panel(jMessageKeyFields, fraKeyFieldsBody, QString());
        panel(jMessageReportFields, fraReportFieldsBody, QString());
    }
    const QList<QComboBox*> boxes = keyBoxes();
    // 'Is Active' offers only the columns that hold a Yes/No flag (Boolean,
    // or a whole number as SQLite keeps one). Each list keeps the column it
    // shows where it is still offered; an ID column no longer there gives
    // way to the table's key.
    for (QComboBox* box : boxes)
        if (box)
            modListControls::fillComboWithColumnNames(
                box, QString(), box == cboIDField,
                box == cboActiveField ? modListControls::ColumnTypeFilter(modListControls::isFlagColumnType)
                                      : modListControls::ColumnTypeFilter(),
                m_columns.textColumns.get(), box->currentText(), box != cboIDField, false);
    // A column left out of the 'Is Active' list is not lost from sight: the
    // window says which columns that list takes.
    // Not in the ID-card program, which does not show the 'Is Active' row.
    // The table's key counts records, it flags none.
    if (cboActiveField && !m_columns.primaryKey.isEmpty() && !m_columns.booleans.contains(m_columns.primaryKey))
        if (const int key = cboActiveField->findText(m_columns.primaryKey); key > 0) {
            // Whether the key is the entry shown has to be known before it is removed, because the
            // combo box then moves on to a neighbouring column by itself. In that case the box is
            // set to entry 0, which stands for no column.
            const bool shown = cboActiveField->currentIndex() == key;
            cboActiveField->removeItem(key);
            if (shown)
                cboActiveField->setCurrentIndex(0);
        }
    // Entry 0 is not a column, hence the - 1. In a table of six columns with a single Boolean one
    // the box holds two entries, so flags is 1, less than 6, and the note is shown. It stays
    // hidden when the list offers as many columns as the table has.
    const int flags = cboActiveField ? cboActiveField->count() - 1 : 0;
    lblActiveFieldNote->setVisible(modProductBuildCommon::isVisitorBuild() && flags < columns.size());
    // A database or table the user just chose: each described role takes
    // the column whose name matches its caption (or a synonym of it). The
    // English caption comes first, as the sample database and most tables
    // name their columns ("FirstName"); a role it finds nothing for tries
    // its caption in the user's language ("Prénom") on the columns left.
    if (guess && !columns.isEmpty()) {
        // Both passes share these two: left holds the columns not given away yet and guessed the
        // roles already served. With the columns LastName and Prénom and a French user, the
        // English pass gives LastName to the last name and takes it out of left; the French pass
        // then tries only the roles still open and finds Prénom for the first name.
        QStringList left = columns;
        QSet<int32_t> guessed;
        for (const bool translated : {false, true}) {
            const auto caption = [translated](int32_t role) {
                return translated ? modCaptionsCommon::getKeyFieldCaption(role).toString()
                                  : modCaptionsCommon::getKeyFieldEnglishCaption(role);
            };
            clsTokenValuePairList guesses;
            // The loop starts at Email and so passes over the ID, whose list falls back on the
            // table's key by itself when it is filled. Positions without a box are skipped.
            for (int32_t role = clsPGKeyFields::Email; role < static_cast<int32_t>(boxes.size()); ++role)
                if (boxes[role] && !guessed.contains(role))
                    guesses.addTokenValuePair(caption(role), QString());
            modFieldMapping::autoMapFields(&guesses, &left);
            for (int32_t role = clsPGKeyFields::Email; role < static_cast<int32_t>(boxes.size()); ++role) {
                if (!boxes[role] || guessed.contains(role))
                    continue;
                const QString column = guesses.getValueForToken(caption(role)).toString();
                // A match counts only if the role's own list offers the column: a text column
                // called Active is not in the 'Is Active' list, so that role stays open and the
                // column stays in left. The test for an empty name is needed because the lists can
                // hold an empty entry; finding that one would mark the role as served and keep the
                // translated pass from trying it.
                if (const int at = boxes[role]->findText(column, Qt::MatchFixedString); at >= 0 && !column.isEmpty()) {
                    boxes[role]->setCurrentIndex(at);
                    guessed.insert(role);
                    left.removeAll(column);
                }
            }
        }
    }
    // The cardholder columns changed: so do the lookup and report rows.
    if (jfmLookupMappings)
        initializeLookupMapping(guess);
    if (jFieldMapping1)
        writeValuesToReportFieldsUI(true);
}

// The position in this list is the key field's number: box i shows getKeyField(i), is saved with
// setKeyField(i), and is the box for role i when columns are guessed. Changing the order would
// store columns under the wrong roles. The last two key fields have no box, so every loop over the
// list has to test for null.
QList<QComboBox*> frmCardholderGroup::keyBoxes() const
{
    return {cboIDField, cboEmailField, cboActiveField, cboExpirationField, cboFirstNameField, cboLastNameField,
            nullptr, nullptr};
}

// Each entry carries the method's number as its data, and the rule is read and shown by that
// number. The order of the list can therefore change without altering the meaning of stored rules.
// The names are localized here because the form has already been translated.
void frmCardholderGroup::fillCompareMethodList()
{
    using M = clsOptionsPGAutoSelect;
    for (int32_t method : {M::StartsWith, M::NotStartsWith, M::Contains, M::NotContains, M::Matches, M::NotMatches,
                           M::EndsWith, M::NotEndsWith})
        cboCompareMethod->addItem(modL10::getLocalizedString(modZDO::getCompareMethodName(method)), method);
}

void frmCardholderGroup::enableAutoSelectConditionUI(bool enable)
{
    lblAutoSelectField->setEnabled(enable);
    cboCompareMethod->setEnabled(enable);
    txtCompareValue->setEnabled(enable);
}

void frmCardholderGroup::writeAutoSelectAndLogOptions()
{
    {
        const QSignalBlocker quiet(chkAutoSelect);
        chkAutoSelect->setChecked(m_autoSelect.getAutoSelect());
    }
    // setChecked() emits toggled only when the state changes, so a rule that is off, shown in a
    // box not yet ticked, would leave the condition's controls enabled. They are therefore set
    // here directly, and the signal is blocked above.
    enableAutoSelectConditionUI(chkAutoSelect->isChecked());
    const int method = cboCompareMethod->findData(m_autoSelect.getCompareMethod());
    // A method number that the list does not offer shows the first entry, StartsWith.
    cboCompareMethod->setCurrentIndex(method < 0 ? 0 : method);
    txtCompareValue->setText(m_autoSelect.getCompareValue());
    chkLogAdd->setChecked(m_logOptions.getLogAdd());
    chkLogModify->setChecked(m_logOptions.getLogModify());
    chkLogDelete->setChecked(m_logOptions.getLogDelete());
    chkLogPrint->setChecked(m_logOptions.getLogPrint());
    chkLogCheckIn->setChecked(m_logOptions.getLogCheckIn());
    chkLogCheckOut->setChecked(m_logOptions.getLogCheckOut());
}

// Checks the auto-select rule and, if it passes, takes it and the log boxes into m_autoSelect and
// m_logOptions. Both checks come before the first assignment, so a false result leaves the two
// objects unchanged; the user has then been told why and the cursor stands in the value box.
bool frmCardholderGroup::readAutoSelectAndLogOptions()
{
    const int32_t method = cboCompareMethod->currentData().toInt();
    const QString value = txtCompareValue->text();
    const bool ticked = chkAutoSelect->isChecked();
    const bool haveID = !cboIDField->currentText().isEmpty();
    // While the Key Fields tab shows a message there is no rule to check.
    const bool keyFieldsShown = jMessageKeyFields->isHidden();
    // A ticked rule with only blanks as its value is refused when an ID column is chosen. Without
    // an ID column the blank value is not complained about, since there is nothing to compare it
    // with; the rule is then taken over as switched off.
    if (keyFieldsShown && ticked && haveID && value.trimmed().isEmpty()) {
        tabMain->setCurrentIndex(KeyFieldsTab);
        modMessages::showSpecifyAutoSelectValueMessage();
        // What is typed next replaces the blanks.
        txtCompareValue->selectAll();
        txtCompareValue->setFocus();
        return false;
    }
    // A pattern that could never be used is refused here, once, rather
    // than at every scan.
    if (keyFieldsShown && ticked && !clsOptionsPGAutoSelect::isValidRule(method, value)) {
        // Unlike the blank value above, a bad pattern is refused even when no ID column is chosen.
        tabMain->setCurrentIndex(KeyFieldsTab);
        modCaptionsCommon::showDataErrorText(
            modL10::getLocalizedString(QStringLiteral("The auto select condition value is not a valid pattern.")));
        txtCompareValue->setFocus();
        return false;
    }
    // The value is kept as typed, blanks and all; only the checks trim it.
    m_autoSelect.setAutoSelect(false);
    // The rule has just been switched off and is switched on again only below, so an enabled rule
    // does not pair the new method with the old value in between.
    m_autoSelect.setCompareMethod(method);
    m_autoSelect.setCompareValue(value);
    // While the Key Fields tab shows a message the rule is not switched on.
    m_autoSelect.setAutoSelect(ticked && haveID && !value.trimmed().isEmpty() && keyFieldsShown);
    m_logOptions.setLogAdd(chkLogAdd->isChecked());
    m_logOptions.setLogModify(chkLogModify->isChecked());
    m_logOptions.setLogDelete(chkLogDelete->isChecked());
    m_logOptions.setLogPrint(chkLogPrint->isChecked());
    m_logOptions.setLogCheckIn(chkLogCheckIn->isChecked());
    m_logOptions.setLogCheckOut(chkLogCheckOut->isChecked());
    return true;
}

// Checks the name without its outer blanks, the form in which cmdOK_Click() stores it. A refusal
// shows the reason, then brings the General tab forward with the cursor in the name.
bool frmCardholderGroup::isCardSourceNameValid()
{
    const QString name = txtCardSourceName->text().trimmed();
    bool valid = true;
    if (name.isEmpty()) {
        modMessages::showEnterCardholderGroupNameMessage();
        valid = false;
    } else if (name.compare(m_storedName, Qt::CaseInsensitive) != 0) {
        // The store refuses a name another group has; asking first keeps
        // the dialog on the name.
        if (modCardholderGroupStore::isNamePresent(name).value_or(false)) {
            modMessages::showCardholderGroupExistsMessage(name);
            valid = false;
        }
    }
    if (!valid) {
        tabMain->setCurrentIndex(GeneralTab);
        txtCardSourceName->setFocus();
    }
    return valid;
}

// Collects the report columns chosen in the grid, with the ID column and the state of the
// connection, and lets modAdminDBIRes judge them. Its message is shown as it comes.
bool frmCardholderGroup::isReportFieldsMappingValid()
{
    modAdminDBIRes::LogFieldMapping mapping;
    mapping.designDatabaseConnected = m_columns.connected;
    mapping.idFieldName = cboIDField->currentText();
    clsTokenValuePairList reportColumns;
    jFieldMapping1->readValuesFromUI(reportColumns);
    // One empty name is laid down for each report field first, so that field k can be written at
    // position k - 1 and fields without a row stay blank. If the rows stand for fields 1 and 3,
    // the choice in row 2 goes to position 2, which is field 3.
    for (int32_t k = 1; k <= clsReportFields::kFieldCount; ++k)
        mapping.reportFieldNames.append(QString());
    for (int32_t i = 1; i <= reportColumns.getNumberOfTokenValuePairs() && i <= m_reportFieldRows.size(); ++i)
        mapping.reportFieldNames[m_reportFieldRows[i - 1] - 1] = reportColumns.getValueAtIndex(i).toString();
    QString message;
    if (modAdminDBIRes::areCardSourceLogFieldMappingsValid(&mapping, message))
        return true;
    // The tab brought forward is the one where the user can act: the mapping itself, or the
    // General tab with the database button when the database is not connected.
    tabMain->setCurrentIndex(mapping.designDatabaseConnected ? ReportFieldsTab : GeneralTab);
    modCLShare::showMessage(message, mb::OKOnly | mb::Exclamation, QString(), false);
    return false;
}

// The checks stop at the first failure, so the user gets one message at a time, with the tab it
// belongs to in front. Success has a side effect: the auto-select rule and the log options have
// then been read into their members, except in the operator interface.
bool frmCardholderGroup::isInputValid()
{
    if (!isCardSourceNameValid() || !isReportFieldsMappingValid())
        return false;
    // The operator interface has no auto-select rule to check.
    if (!modProductBuildCommon::isOperatorInterface() && !readAutoSelectAndLogOptions())
        return false;
    if (!jAdminAccFGSelector1->isAnyFunctionalGroupSelected()) {
        tabMain->setCurrentIndex(PermissionTab);
        modMessages::showSelectUserGroupMessage();
        return false;
    }
    return true;
}

namespace {

QList<int32_t> idsOf(const auto& items)
{
    QList<int32_t> ids;
    for (const auto& item : items)
        ids.append(item->id);
    return ids;
}

} // namespace

// Gathers the boxes and the working members into m_group, has changeOf() turn it into a change for
// the store, and closes the dialog once that is stored. A missing right or a failed check returns
// before the store is asked to write, and the dialog stays open.
void frmCardholderGroup::cmdOK_Click()
{
    // The store is written only for a user who may change the company's
    // setup, however the dialog was reached.
    if (!modAdminWindows::mayChangeCompanySetup() || !isInputValid())
        return;
    readAutoSelectAndLogOptions();
    const QString name = txtCardSourceName->text().trimmed();
    QString error;
    // Override cursors are stacked, so this call needs its restoreOverrideCursor() below. A return
    // added between the two would leave the wait cursor on for the whole program.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    {
        // The keys start as a copy of what was loaded, and only roles with a box are overwritten.
        // That is how the two key fields the dialog does not show keep their stored columns.
        clsPGKeyFields keys;
        keys.assignObject(m_keys);
        const QList<QComboBox*> boxes = keyBoxes();
        for (int i = 0; i < boxes.size(); ++i)
            if (boxes[i])
                keys.setKeyField(i, boxes[i]->currentText());
        m_lookup.setEnableLookup(chkEnableDBLookup->isChecked());
        clsTokenValuePairList chosen;
        jfmLookupMappings->readValuesFromUI(chosen);
        // Row i of this grid is pair i of the lookup mapping, because initializeLookupMapping()
        // filled the grid from that same list. The report grid below leaves out fields without a
        // caption and needs m_reportFieldRows to find the field of a row.
        for (int32_t i = 1; i <= chosen.getNumberOfTokenValuePairs(); ++i)
            m_lookup.getFieldMappings().setValueAtIndex(i, chosen.getValueAtIndex(i));
        clsTokenValuePairList reportColumns;
        jFieldMapping1->readValuesFromUI(reportColumns);
        clsReportFields reportFields;
        for (int32_t i = 1; i <= reportColumns.getNumberOfTokenValuePairs() && i <= m_reportFieldRows.size(); ++i)
            reportFields.setField(m_reportFieldRows[i - 1], reportColumns.getValueAtIndex(i).toString());
        // The dialog's record takes what its boxes hold; the badge design
        // is the dialog's own.
        m_group.setID(m_groupID);
        m_group.setName(name);
        m_group.setKeyFields(&keys);
        m_group.setCardType(cboCardType->currentIndex() < 0 ? 0 : cboCardType->currentData().toInt());
        m_group.setLogOptions(&m_logOptions);
        // The group gets a rule object of its own, so it does not share the dialog's working copy.
        auto rule = std::make_shared<clsOptionsPGAutoSelect>();
        rule->assignObject(&m_autoSelect);
        m_group.setAutoSelectOptions(rule);
        m_group.setReportFields(&reportFields);
        // The option is 0 when the selection contains -1, meaning every user group, and 1 when
        // single groups are chosen: a selection of 3 and 7 gives 1. The IDs themselves travel
        // separately in the change below.
        m_group.setFunctionalGroupOption(jAdminAccFGSelector1->permissionGroupIDs().contains(-1) ? 0 : 1);
        m_group.setLookupSettings(&m_lookup);
        m_group.replaceDocument(m_document);
        std::optional<modCardholderGroupStore::GroupChange> change = modCardholderGroupStore::changeOf(m_group, error);
        // When no change could be made up from the group, nothing is stored, and error is left to
        // tell the user why after the cursor is restored.
        if (change) {
            change->userGroupIDs = jAdminAccFGSelector1->permissionGroupIDs();
            if (m_groupID <= 0) {
                // Rules and alerts made before the group had an ID are named to the store one by
                // one, so that it can bind them to the new group. Those of a stored group were
                // made under its own ID and need no such list.
                change->newRuleIDs = idsOf(jAdminResAccessRuleList1->getAccessRuleList());
                change->newAlertIDs = idsOf(jAdminResAlertList1->getAlertList());
            }
            // One transaction: the group, its permissions and the rules and
            // alerts made for it are stored together or not at all.
            const int32_t stored = modCardholderGroupStore::storeGroup(*change, error);
            if (stored > 0) {
                // From here on the group counts as stored, so reject() would no longer discard its
                // rules and alerts.
                m_groupID = stored;
                m_group.setID(stored);
            }
        }
    }
    QApplication::restoreOverrideCursor();
    // Nothing was stored: the dialog stays open with the reason.
    if (!error.isEmpty()) {
        modCaptionsCommon::showDataErrorText(error);
        return;
    }
    accept();
}

void frmCardholderGroup::closeEvent(QCloseEvent* event)
{
    // The event is ignored so that closing is left to accept() or reject(). If the user wants to
    // save and OK refuses the input, the window stays open with the message instead of closing on
    // unsaved changes.
    event->ignore();
    if (modMessages::confirmSaveDialogChanges())
        cmdOK_Click();
    else
        reject();
}

// Cancel, the Escape key and closing the window without saving all end here, so this is the one
// place that cleans up after a group that was not stored. For a stored group there is nothing to
// discard. When the clean-up fails the user is told, and the dialog closes all the same.
void frmCardholderGroup::reject()
{
    // Rules and alerts added for a group that is not stored go with it.
    if (m_groupID <= 0) {
        QString error;
        if (!modCardholderGroupStore::discardNewGroupRulesAndAlerts(
                idsOf(jAdminResAccessRuleList1->getAccessRuleList()), idsOf(jAdminResAlertList1->getAlertList()), error))
            modCaptionsCommon::showDataErrorText(error);
    }
    QDialog::reject();
}
