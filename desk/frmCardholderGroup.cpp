/*
 * Edits one cardholder group with its database, key fields, permissions, data lookup, rules,
 * alerts and report columns. The constructor builds and connects the tabs and then loads the
 * stored group. From there a change of database refills the tables, and a change of table refills
 * the key fields and both mappings. The group's values are read from the widgets and stored in
 * cmdOK_Click. Rules and alerts of a group not stored yet exist earlier, under a temporary ID; OK
 * claims them for the new group and reject deletes them.
 */
#include "desk/frmCardholderGroup.h"

#include "texts/modMessages.h"
#include "data/filter/modZDOMatch.h"
#include "data/catalog/modFieldMapping.h"
#include "core/collections/clsTokenValuePairList.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/windows/jAdminAccFGSelector.h"
#include "visitor/windows/modVisitorWindows.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <optional>

#include "dialogs/launcher/modDialogs.h"
#include "desk/admin/jFieldMapping.h"
#include "shell/preferences/clsAdminPrdGlobal.h"
#include "shell/startup/modApp.h"
#include "desk/clsCardholderGroupBinding.h"
#include "desk/modCardholderFiles.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/infMessageBox.h"
#include "texts/modL10.h"
#include "visitor/company/modCompanyResources.h"
#include "desk/rules/jAdminResAccessRuleList.h"
#include "desk/rules/jAdminResAlertList.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "shell/startup/modApp.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using modCardholderFiles::fill;
using modCardholderFiles::readNames;

// A groupID of 0 or less means a new group. Widgets come first, then connections, then the stored
// values, so loading runs through the same handlers as the user's own choices. m_guessKeyFields is
// switched on by the last line only; set earlier, it would let guesses take the place of stored
// key columns.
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
    tabMain->addTab(general, QStringLiteral("&General"));
    auto* keyFields = new QWidget(tabMain);
    keyFields->setObjectName(QStringLiteral("fraKeyFields"));
    auto* keyFieldsLayout = new QVBoxLayout(keyFields);
    tabMain->addTab(keyFields, QStringLiteral("&Key Fields"));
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
    tabMain->addTab(logOptions, QStringLiteral("&Log Options"));
    // LogOptionsTab has to equal the place at which this page was added, index 2 after General and
    // Key Fields. A tab inserted before it would shift the numbers used with setCurrentIndex as
    // well. The boxes on the hidden page still carry the stored flags from loading to OK.
    tabMain->setTabVisible(LogOptionsTab, false);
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
    tabMain->addTab(permission, QStringLiteral("&Permission"));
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
    // The path can only come from the button or a stored group, so there is no handler for typed
    // text.
    txtDBLookupFile->setReadOnly(true);
    modL10::setDoNotTranslate(txtDBLookupFile);
    cmdLookupDBSource = new QPushButton(QStringLiteral("Select &Database..."), lookup);
    cmdLookupDBSource->setObjectName(QStringLiteral("cmdLookupDBSource"));
    lookupFileRow->addWidget(txtDBLookupFile, 1);
    lookupFileRow->addWidget(cmdLookupDBSource);
    lookupForm->addRow(QStringLiteral("Lookup Database:"), lookupFileRow);
    cboLookupTable = new QComboBox(lookup);
    cboLookupTable->setObjectName(QStringLiteral("cboLookupTable"));
    cboLookupTable->setMinimumContentsLength(16);
    modL10::setDoNotTranslate(cboLookupTable);
    lookupForm->addRow(QStringLiteral("Lookup &table:"), cboLookupTable);
    lookupLayout->addLayout(lookupForm);
    auto* mappingLabel = new QLabel(QStringLiteral("&Map cardholder fields to lookup database fields:"), lookup);
    jfmLookupMappings = new jFieldMapping(lookup);
    jfmLookupMappings->setObjectName(QStringLiteral("jfmLookupMappings"));
    jfmLookupMappings->setColumnHeaders(modL10::tr(QStringLiteral("Cardholder Field")),
                                        modL10::tr(QStringLiteral("Lookup Field")));
    mappingLabel->setBuddy(jfmLookupMappings->msgFieldMapping);
    lookupLayout->addWidget(mappingLabel);
    lookupLayout->addWidget(jfmLookupMappings, 1);
    tabMain->addTab(lookup, QStringLiteral("Data Look&up"));
    jAdminResAccessRuleList1 = new jAdminResAccessRuleList(tabMain);
    tabMain->addTab(jAdminResAccessRuleList1, QStringLiteral("A&ccess Rules"));
    jAdminResAlertList1 = new jAdminResAlertList(tabMain);
    tabMain->addTab(jAdminResAlertList1, QStringLiteral("A&lerts"));
    auto* reportFields = new QWidget(tabMain);
    reportFields->setObjectName(QStringLiteral("fraReportFieldsMapping"));
    auto* reportLayout = new QVBoxLayout(reportFields);
    auto* reportLabel = new QLabel(QStringLiteral("&Map report fields to cardholder fields:"), reportFields);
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
    tabMain->addTab(reportFields, QStringLiteral("Rep&ort Fields"));
    connect(cmdReportFields, &QPushButton::clicked, this, &frmCardholderGroup::cmdReportFields_Click);
    connect(chkEnableDBLookup, &QCheckBox::toggled, this, &frmCardholderGroup::enableLookupUI);
    connect(cmdLookupDBSource, &QPushButton::clicked, this, &frmCardholderGroup::cmdLookupDBSource_Click);
    // initializeLookupMapping also reads txtDatabase and cboTable, which are created further down,
    // so cboLookupTable must not be filled before they exist.
    connect(cboLookupTable, &QComboBox::currentTextChanged, this, &frmCardholderGroup::initializeLookupMapping);
    layout->addWidget(tabMain, 1);
    auto* form = new QFormLayout;
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    form->addRow(QStringLiteral("&Name:"), txtName);
    auto* databaseRow = new QHBoxLayout;
    txtDatabase = new QLineEdit(this);
    txtDatabase->setObjectName(QStringLiteral("txtDatabase"));
    cmdBrowse = new QPushButton(QStringLiteral("Bro&wse..."), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    databaseRow->addWidget(txtDatabase, 1);
    databaseRow->addWidget(cmdBrowse);
    auto* databaseLabel = new QLabel(QStringLiteral("Cardholder &database:"), this);
    databaseLabel->setBuddy(txtDatabase);
    form->addRow(databaseLabel, databaseRow);
    // The entries are table and column names of the user's database. Translating them would break
    // the lookups that use the current text as a name.
    const auto combo = [this](const char* name) {
        auto* box = new QComboBox(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setMinimumContentsLength(16);
        modL10::setDoNotTranslate(box);
        return box;
    };
    cboTable = combo("cboTable");
    form->addRow(QStringLiteral("&Table:"), cboTable);
    generalLayout->addLayout(form);
    generalLayout->addStretch(1);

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
    // The lambda makes each box a child of the dialog; the key field boxes belong on their own
    // page and move there.
    for (QComboBox* box : {cboIDField, cboActiveField, cboExpirationField, cboEmailField, cboFirstNameField,
                           cboLastNameField})
        box->setParent(keyFields);
    keyForm->addRow(QStringLiteral("&ID field:"), cboIDField);
    keyForm->addRow(QStringLiteral("&First name field:"), cboFirstNameField);
    keyForm->addRow(QStringLiteral("Last &name field:"), cboLastNameField);
    keyForm->addRow(QStringLiteral("&Active field:"), cboActiveField);
    keyForm->addRow(QStringLiteral("&Expiration field:"), cboExpirationField);
    keyForm->addRow(QStringLiteral("E-&mail field:"), cboEmailField);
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
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    layout->addLayout(buttons);

    connect(cmdBrowse, &QPushButton::clicked, this, &frmCardholderGroup::cmdBrowse_Click);
    // editingFinished comes on Enter or when the field loses focus, so a half-typed path is not
    // opened at each key. It does not come from setText, hence the direct calls to
    // txtDatabase_Change after the path is set in code.
    connect(txtDatabase, &QLineEdit::editingFinished, this, &frmCardholderGroup::txtDatabase_Change);
    // Also fires when code changes the table, which is how the key field boxes get their columns
    // while a stored group loads.
    connect(cboTable, &QComboBox::currentTextChanged, this, &frmCardholderGroup::cboTable_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmCardholderGroup::cmdOK_Click);
    // reject is virtual, so this connection, the Escape key and closing the window all end in the
    // override below, which removes the rules and alerts of an unstored group.
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    modL10::localizeForm(this);
    // Has to come before writeAutoSelectAndLogOptions, which finds the stored method by the number
    // attached to each entry.
    fillCompareMethodList();

    // Who may work with the group: every user group for a new one.
    std::optional<QList<int32_t>> allowed = QList<int32_t>{-1};
    if (groupID > 0)
        if (const auto accounts = modVisitorWindows::accountStore())
            allowed = accounts->getFunctionalGroupIDsForCardSource(groupID);
    // The ID -1 stands for every user group, and one -1 in the list is enough: {-1, 4} shows as
    // AllGroups, {2, 4} as SelectedGroups with those two.
    if (!allowed || allowed->contains(-1))
        jAdminAccFGSelector1->writeValuesToUI(jAdminAccFGSelector::AllGroups, {});
    else
        jAdminAccFGSelector1->writeValuesToUI(jAdminAccFGSelector::SelectedGroups, *allowed);
    // A group can load without a usable session, for instance when its database cannot be opened.
    // The rule and alert lists then get a null session, while the name and the stored options are
    // still shown.
    m_binding = groupID > 0 ? clsCardholderGroupBinding::load(groupID) : nullptr;
    // A group not stored yet has the ID -1 in its rules' and alerts' scopes
    // until OK gives it its own.
    clsZDOSession* session = m_binding && m_binding->isLinked() ? m_binding->getZDOSession() : nullptr;
    jAdminResAccessRuleList1->initializeUI(1, 0, groupID > 0 ? groupID : -1, QString(), session);
    jAdminResAlertList1->initializeUI(1, 0, groupID > 0 ? groupID : -1, QString(), session);
    if (const auto& group = m_binding) {
        txtName->setText(group->getName());
        if (group->getZDOSession() && group->getZDOSession()->getAddress())
            txtDatabase->setText(modCardholderFiles::sessionFile(group->getZDOSession()));
        // The order counts. Filling the tables makes it possible to select the stored table, and
        // that choice fills the column boxes in which the stored key fields are then selected. A
        // box that is not editable ignores setCurrentText for an entry it lacks.
        txtDatabase_Change();
        if (group->getZDOSession() && group->getZDOSession()->getCommand())
            cboTable->setCurrentText(group->getZDOSession()->getCommand()->getCommandString());
        // m_keys keeps the complete set, including the keys that have no box, so that cmdOK_Click
        // can start from it.
        m_keys.assignObject(group->getKeyFields());
        const QList<QComboBox*> boxes = keyBoxes();
        for (int i = 0; i < boxes.size(); ++i)
            if (boxes[i])
                boxes[i]->setCurrentText(group->getKeyFields().getKeyField(i));
        // Assigned only now that the table is chosen. Earlier runs of initializeLookupMapping, set
        // off by the table box, would have synchronized the stored mappings with whichever table
        // was selected at that moment.
        m_lookup.assignObject(&group->getLookupSettings());
        m_reportFields.assignObject(group->getReportFields());
        m_autoSelect.assignObject(&group->getAutoSelect());
        m_logOptions.assignObject(&group->getLogOptions());
    }
    writeAutoSelectAndLogOptions();
    chkEnableDBLookup->setChecked(m_lookup.getEnableLookup());
    const clsZDOSession* lookupSession = m_lookup.getZDOSession();
    txtDBLookupFile->setText(modCardholderFiles::sessionFile(lookupSession));
    {
        // Filling the box and selecting the stored table would each rebuild the mapping; with
        // signals blocked it is built once, by the call below.
        const QSignalBlocker quiet(cboLookupTable);
        fill(cboLookupTable, readNames(txtDBLookupFile->text(), QString()), false);
        if (lookupSession->getCommand())
            cboLookupTable->setCurrentText(lookupSession->getCommand()->getCommandString());
    }
    initializeLookupMapping();
    // A stored group shows its mapping as it is; a new one is proposed.
    writeValuesToReportFieldsUI(groupID <= 0);
    // From now on a newly chosen database or table guesses the key columns.
    m_guessKeyFields = true;
}

// Shows one row for each report field that has a caption and remembers in m_reportFieldRows which
// field a row stands for. With captions for fields 1, 3 and 4 that list is 1, 3, 4, so the second
// row belongs to field 3. The column beside a caption comes from m_reportFields, so that must be
// up to date before the call.
void frmCardholderGroup::writeValuesToReportFieldsUI(bool autoMap)
{
    const auto global = std::dynamic_pointer_cast<clsAdminPrdGlobal>(modApp::getPrdGlobal());
    const auto captions =
        global ? std::dynamic_pointer_cast<clsReportFields>(global->getMember(clsAdminPrdGlobal::ReportFields)) : nullptr;
    clsTokenValuePairList rows;
    m_reportFieldRows.clear();
    for (int32_t k = 1; captions && k <= clsReportFields::kFieldCount; ++k) {
        if (captions->getField(k).isEmpty())
            continue;
        rows.addTokenValuePair(captions->getField(k), m_reportFields.getField(k));
        m_reportFieldRows.append(k);
    }
    jFieldMapping1->initializeFieldMapping(rows, readNames(txtDatabase->text(), cboTable->currentText()), autoMap);
}

void frmCardholderGroup::cmdReportFields_Click()
{
    // Keep what was chosen so far, then show the new captions.
    clsTokenValuePairList chosen;
    // The rebuild below reads m_reportFields and not the table on screen, so choices not saved
    // there first would be lost. Rows count from 1 and m_reportFieldRows from 0, hence the i - 1.
    jFieldMapping1->readValuesFromUI(chosen);
    for (int32_t i = 1; i <= chosen.getNumberOfTokenValuePairs() && i <= m_reportFieldRows.size(); ++i)
        m_reportFields.setField(m_reportFieldRows[i - 1], chosen.getValueAtIndex(i).toString());
    if (modDialogs::showReportFieldsDialog(this))
        writeValuesToReportFieldsUI(true);
}

void frmCardholderGroup::cmdLookupDBSource_Click()
{
    const QString path = modCommonDialog::browseForFile(modL10::getLocalizedString(QStringLiteral("Lookup Database:")),
                                                        QFileInfo(txtDBLookupFile->text()).absolutePath(),
                                                        QStringLiteral("SQLite|*.db;*.sqlite;*.sqlite3"));
    if (!path.isEmpty()) {
        txtDBLookupFile->setText(path);
        // The blocker ends with this block, so the mapping is built by the call after it and not
        // while the table list is half filled.
        const QSignalBlocker quiet(cboLookupTable);
        fill(cboLookupTable, readNames(path, QString()), false);
    }
    initializeLookupMapping();
}

void frmCardholderGroup::initializeLookupMapping()
{
    // No table chosen (also for a moment while its list is refilled): the
    // mappings stay as they are.
    if (!cboTable->currentText().isEmpty())
        m_lookup.synchronizeFieldMappings(readNames(txtDatabase->text(), cboTable->currentText()));
    // The rows of the mapping follow the cardholder table, while the columns offered for them come
    // from the lookup table.
    const QStringList lookupColumns = readNames(txtDBLookupFile->text(), cboLookupTable->currentText());
    jfmLookupMappings->writeValuesToUI(m_lookup.getFieldMappings(), lookupColumns);
    enableLookupUI();
}

void frmCardholderGroup::enableLookupUI()
{
    const bool on = chkEnableDBLookup->isChecked();
    cmdLookupDBSource->setEnabled(on);
    cboLookupTable->setEnabled(on);
    // The mapping needs more than the tick: a lookup file and at least one table must be there
    // too. The database button stays usable without them, as it is the way to get a file.
    jfmLookupMappings->setEnabled(on && !txtDBLookupFile->text().isEmpty() && cboLookupTable->count() > 0);
}

void frmCardholderGroup::cmdBrowse_Click()
{
    const QString path = modCommonDialog::browseForFile(modL10::getLocalizedString(QStringLiteral("Cardholder database")),
                                                        QFileInfo(txtDatabase->text()).absolutePath(),
                                                        QStringLiteral("SQLite|*.db;*.sqlite;*.sqlite3"));
    if (path.isEmpty())
        return;
    txtDatabase->setText(path);
    txtDatabase_Change();
}

// Only the table list is refilled here; the columns follow through the change signal of cboTable.
void frmCardholderGroup::txtDatabase_Change() { fill(cboTable, readNames(txtDatabase->text(), QString()), false); }

// Runs on a change of the table, by the user or by code. The boxes are refilled first, then
// guessed, then the mappings are rebuilt: a guess has to select among the new columns, and the
// mappings depend on the same table.
void frmCardholderGroup::cboTable_Click()
{
    const QStringList columns = readNames(txtDatabase->text(), cboTable->currentText());
    const QList<QComboBox*> boxes = keyBoxes();
    // 'Is Active' offers only the Boolean columns.
    const QStringList booleans = modCardholderFiles::readBooleanNames(txtDatabase->text(), cboTable->currentText());
    for (QComboBox* box : boxes)
        if (box)
            fill(box, box == cboActiveField ? booleans : columns, box != cboIDField);
    // A database or table the user just chose: each described role takes
    // the column whose name matches its caption (or a synonym of it).
    if (m_guessKeyFields && !columns.isEmpty()) {
        // The captions go in as tokens with empty values, and the matched columns are read back as
        // the values. The loops start at the e-mail role, so the ID field, which comes before it
        // in keyBoxes, is left to the user.
        clsTokenValuePairList guesses;
        for (int32_t role = clsPGKeyFields::Email; role < static_cast<int32_t>(boxes.size()); ++role)
            if (boxes[role])
                guesses.addTokenValuePair(modCaptionsCommon::getKeyFieldCaption(role).toString(), QString());
        modFieldMapping::autoMapFields(&guesses, &columns);
        for (int32_t role = clsPGKeyFields::Email; role < static_cast<int32_t>(boxes.size()); ++role)
            if (boxes[role]) {
                const QString column =
                    guesses.getValueForToken(modCaptionsCommon::getKeyFieldCaption(role).toString()).toString();
                // The comparison ignores case. A role that found no column has an empty name, and
                // the second test keeps that from selecting a blank entry and dropping the current
                // choice.
                if (const int at = boxes[role]->findText(column, Qt::MatchFixedString); at >= 0 && !column.isEmpty())
                    boxes[role]->setCurrentIndex(at);
            }
    }
    // The cardholder columns changed: so do the lookup and report rows.
    if (jfmLookupMappings)
        initializeLookupMapping();
    if (jFieldMapping1)
        writeValuesToReportFieldsUI(true);
}

QList<QComboBox*> frmCardholderGroup::keyBoxes() const
{
    // The place in this list is the role number used with getKeyField and setKeyField: index 0 is
    // the ID, 1 the e-mail, 2 the active column. The two nulls hold the places of the roles
    // without a box, so callers must test each pointer. Another order would store columns under
    // the wrong role.
    return {cboIDField, cboEmailField, cboActiveField, cboExpirationField, cboFirstNameField, cboLastNameField,
            nullptr, nullptr};
}

void frmCardholderGroup::fillCompareMethodList()
{
    using M = clsOptionsPGAutoSelect;
    // The method number is attached to each entry, so what is stored depends neither on the order
    // of the list nor on the language.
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
        // The signal is not needed, because enableAutoSelectConditionUI is called directly below.
        // Relying on toggled alone would not do, as it stays silent when the tick does not change.
        const QSignalBlocker quiet(chkAutoSelect);
        chkAutoSelect->setChecked(m_autoSelect.getAutoSelect());
    }
    enableAutoSelectConditionUI(chkAutoSelect->isChecked());
    // findData gives -1 for a method that is not in the list; the first entry is chosen then.
    const int method = cboCompareMethod->findData(m_autoSelect.getCompareMethod());
    cboCompareMethod->setCurrentIndex(method < 0 ? 0 : method);
    txtCompareValue->setText(m_autoSelect.getCompareValue());
    chkLogAdd->setChecked(m_logOptions.getLogAdd());
    chkLogModify->setChecked(m_logOptions.getLogModify());
    chkLogDelete->setChecked(m_logOptions.getLogDelete());
    chkLogPrint->setChecked(m_logOptions.getLogPrint());
    chkLogCheckIn->setChecked(m_logOptions.getLogCheckIn());
    chkLogCheckOut->setChecked(m_logOptions.getLogCheckOut());
}

// Returns false after showing its own message and moving to the field in question, so the caller
// just has to stop. Nothing is written to m_autoSelect or m_logOptions before both checks have
// passed.
bool frmCardholderGroup::readAutoSelectAndLogOptions()
{
    const int32_t method = cboCompareMethod->currentData().toInt();
    const QString value = txtCompareValue->text();
    const bool ticked = chkAutoSelect->isChecked();
    const bool haveID = !cboIDField->currentText().isEmpty();
    // A value is demanded only when an ID field is chosen, since the rule compares that field.
    // Without one the rule is stored as off, whatever the tick says.
    if (ticked && haveID && value.trimmed().isEmpty()) {
        tabMain->setCurrentIndex(KeyFieldsTab);
        modMessages::showSpecifyAutoSelectValueMessage();
        txtCompareValue->setFocus();
        return false;
    }
    // A pattern that could never be used is refused here, once, rather
    // than at every scan.
    if (ticked && !clsOptionsPGAutoSelect::isValidRule(method, value)) {
        tabMain->setCurrentIndex(KeyFieldsTab);
        modCaptionsCommon::showDataErrorText(
            modL10::getLocalizedString(QStringLiteral("The auto select condition value is not a valid pattern.")));
        txtCompareValue->setFocus();
        return false;
    }
    // The value is kept as typed, blanks and all; only the checks trim it.
    m_autoSelect.setAutoSelect(false);
    // The rule is switched off while its parts change and set again last, so it is at no moment
    // active with a new method and an old value.
    m_autoSelect.setCompareMethod(method);
    m_autoSelect.setCompareValue(value);
    m_autoSelect.setAutoSelect(ticked && haveID && !value.trimmed().isEmpty());
    m_logOptions.setLogAdd(chkLogAdd->isChecked());
    m_logOptions.setLogModify(chkLogModify->isChecked());
    m_logOptions.setLogDelete(chkLogDelete->isChecked());
    m_logOptions.setLogPrint(chkLogPrint->isChecked());
    m_logOptions.setLogCheckIn(chkLogCheckIn->isChecked());
    m_logOptions.setLogCheckOut(chkLogCheckOut->isChecked());
    return true;
}

// The steps run only while error is empty, and the reason is shown once at the end. Checks that
// have already shown a message of their own return straight away and leave the dialog open.
void frmCardholderGroup::cmdOK_Click()
{
    const QString name = txtName->text().trimmed();
    QString error;
    // The name was trimmed above, so one made of blanks counts as missing.
    if (name.isEmpty() || cboTable->currentText().isEmpty() || cboIDField->currentText().isEmpty())
        error = modL10::getLocalizedString(
            QStringLiteral("Enter a name and choose the cardholder database, its table and the ID field."));
    if (error.isEmpty() && !readAutoSelectAndLogOptions())
        return;
    if (error.isEmpty() && !jAdminAccFGSelector1->isAnyFunctionalGroupSelected()) {
        tabMain->setCurrentIndex(PermissionTab);
        modMessages::showSelectUserGroupMessage();
        return;
    }
    // The badge document is made before anything is stored, so a database or table it cannot use
    // stops the save with the reason in error.
    QByteArray document;
    if (error.isEmpty())
        document = clsCardholderGroupBinding::makeBadgeDocument(QFileInfo(txtDatabase->text()).absoluteFilePath(),
                                                                cboTable->currentText(), error);
    if (error.isEmpty()) {
        clsPGKeyFields keys;
        // Starts from the loaded keys and overwrites only those that have a box, so the stored
        // columns of the other roles survive an edit.
        keys.assignObject(m_keys);
        const QList<QComboBox*> boxes = keyBoxes();
        for (int i = 0; i < boxes.size(); ++i)
            if (boxes[i])
                keys.setKeyField(i, boxes[i]->currentText());
        m_lookup.setEnableLookup(chkEnableDBLookup->isChecked());
        if (!txtDBLookupFile->text().isEmpty() && !cboLookupTable->currentText().isEmpty()) {
            clsZDOSession session;
            session.readObject(modCardholderFiles::sessionBlock(QFileInfo(txtDBLookupFile->text()).absoluteFilePath(),
                                                                cboLookupTable->currentText()));
            m_lookup.setZDOSession(&session);
        }
        clsTokenValuePairList chosen;
        jfmLookupMappings->readValuesFromUI(chosen);
        // Indexes start at 1 and have to match the rows that initializeLookupMapping wrote from
        // the same list. Only the chosen lookup columns are taken over; the cardholder fields
        // stay.
        for (int32_t i = 1; i <= chosen.getNumberOfTokenValuePairs(); ++i)
            m_lookup.getFieldMappings().setValueAtIndex(i, chosen.getValueAtIndex(i));
        clsTokenValuePairList reportColumns;
        jFieldMapping1->readValuesFromUI(reportColumns);
        clsReportFields reportFields;
        // The row list that built the table turns rows back into field numbers: with 1, 3, 4 the
        // third row sets field 4.
        for (int32_t i = 1; i <= reportColumns.getNumberOfTokenValuePairs() && i <= m_reportFieldRows.size(); ++i)
            reportFields.setField(m_reportFieldRows[i - 1], reportColumns.getValueAtIndex(i).toString());
        const QString contents = clsCardholderGroupBinding::writeContents(keys, m_lookup, &reportFields, m_autoSelect, m_logOptions);
        const QList<int32_t> userGroups = jAdminAccFGSelector1->permissionGroupIDs();
        if (m_groupID > 0) {
            modCompanyResources::modifyCardholderGroup(m_groupID, name, contents, document, error, userGroups);
        } else {
            // claimRulesAndAlerts needs the new ID in m_groupID, so it can run only after the
            // group has been stored without an error.
            m_groupID = modCompanyResources::addCardholderGroup(name, contents, document, error, userGroups);
            if (error.isEmpty() && m_groupID > 0)
                claimRulesAndAlerts();
        }
    }
    // Nothing was stored: the dialog stays open with the reason.
    if (!error.isEmpty()) {
        modCaptionsCommon::showDataErrorText(error);
        return;
    }
    accept();
}

namespace {

// Collects the IDs into a list of its own, so a caller can delete rules or alerts without walking
// a list that may change meanwhile.
QList<int32_t> idsOf(const auto& items)
{
    QList<int32_t> ids;
    for (const auto& item : items)
        ids.append(item->id);
    return ids;
}

} // namespace

// Moves the scopes of rules and alerts entered under the temporary ID -1 to the new group; with
// none entered there is nothing to do. A failure is reported but does not undo the group, which is
// stored by now, and the dialog still closes.
void frmCardholderGroup::claimRulesAndAlerts()
{
    const auto res = std::dynamic_pointer_cast<clsAdminDBIRes>(modApp::getDBIRes());
    const QList<int32_t> rules = idsOf(jAdminResAccessRuleList1->getAccessRuleList());
    const QList<int32_t> alerts = idsOf(jAdminResAlertList1->getAlertList());
    if ((rules.isEmpty() && alerts.isEmpty()) || !res)
        return;
    if (!res->claimScopesForNewCardSource(m_groupID, rules, alerts))
        modCaptionsCommon::showDataErrorText(res->lastError());
}

// For a group that is already stored the clean-up is skipped, because its rules and alerts belong
// to it; changes made to them in the dialog are not taken back here. QDialog::reject comes last,
// as it closes the dialog.
void frmCardholderGroup::reject()
{
    // Rules and alerts added for a group that is not stored go with it.
    if (m_groupID <= 0)
        if (const auto res = std::dynamic_pointer_cast<clsAdminDBIRes>(modApp::getDBIRes())) {
            for (int32_t id : idsOf(jAdminResAccessRuleList1->getAccessRuleList()))
                res->deleteAccessRule(id);
            for (int32_t id : idsOf(jAdminResAlertList1->getAlertList()))
                res->deleteAlert(id);
        }
    QDialog::reject();
}
