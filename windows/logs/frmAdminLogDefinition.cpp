/*
 * Builds a four-tab dialog and moves a log definition's settings into its controls and back.
 * initializeDialog fills the tabs from the definition, and Save runs isDataValid and then
 * readValues, which writes the controls back into the same object. Each choice panel loads and
 * stores its own part, so a new setting needs both its write call in initializeDialog and its read
 * call in readValues. The caller learns through getExitStatus whether the definition was written.
 */
#include "windows/logs/frmAdminLogDefinition.h"

#include "widgets/kit/clsDialogButtons.h"
#include "windows/logs/jLogDateRange.h"
#include "windows/logs/jLogFilterLists.h"
#include "windows/logs/jLogFlags.h"
#include "windows/logs/jLogReportFilters.h"
#include "shell/help/modHelp.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "visitor/logs/clsAdminLogDefinition.h"
#include "visitor/logs/modAdminDBILog.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int32_t kHelpContext = 231;

// Makes a label whose & key moves the focus to buddy, so the control must exist before its caption
// is made. The text goes through fromLatin1, so it has to stay within Latin-1.
QLabel* caption(const char* text, const char* name, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setBuddy(buddy);
    return label;
}

} // namespace

// Builds the tabs with their English texts first and localizes the whole form at the end, once
// every control is there. The panels are made before their captions because each caption takes a
// box inside its panel as buddy.
frmAdminLogDefinition::frmAdminLogDefinition(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdminLogDefinition"));
    setWindowTitle(QStringLiteral("Custom Log Setup"));
    auto* layout = new QVBoxLayout(this);
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    layout->addWidget(SSTab1, 1);

    auto* general = new QWidget;
    general->setObjectName(QStringLiteral("fraTabs0"));
    auto* g = new QVBoxLayout(general);
    txtLogDefinitionName = new QLineEdit(general);
    txtLogDefinitionName->setObjectName(QStringLiteral("txtLogDefinitionName"));
    txtLogDefinitionDescription = new QLineEdit(general);
    txtLogDefinitionDescription->setObjectName(QStringLiteral("txtLogDefinitionDescription"));
    jLogDateRange1 = new jLogDateRange(general);
    g->addWidget(caption("Save Log &As:", "lblLogDefinitionName", txtLogDefinitionName, general));
    g->addWidget(txtLogDefinitionName);
    g->addWidget(caption("&Log Description:", "lblLogDefinitionDescription", txtLogDefinitionDescription, general));
    g->addWidget(txtLogDefinitionDescription);
    g->addWidget(caption("Date &Range:", "lblDateRange", jLogDateRange1->cboDateRangeOption, general));
    g->addWidget(jLogDateRange1);
    g->addStretch(1);
    SSTab1->addTab(general, QStringLiteral("&General"));

    auto* scope = new QWidget;
    scope->setObjectName(QStringLiteral("fraTabs1"));
    auto* s = new QGridLayout(scope);
    jLogLocations1 = new jLogLocations(scope);
    jLogCardholderGroups1 = new jLogCardholderGroups(scope);
    jLogActions1 = new jLogActions(scope);
    jLogUsers1 = new jLogUsers(scope);
    s->addWidget(caption("&Locations:", "lblLocations", jLogLocations1->cboOption, scope), 0, 0);
    s->addWidget(jLogLocations1, 1, 0);
    s->addWidget(caption("G&roups:", "lblGroups", jLogCardholderGroups1->cboOption, scope), 0, 1);
    s->addWidget(jLogCardholderGroups1, 1, 1);
    s->addWidget(caption("&Actions:", "lblActions", jLogActions1->cboOption, scope), 2, 0);
    s->addWidget(jLogActions1, 3, 0);
    s->addWidget(caption("&Users:", "lblUsers", jLogUsers1->cboOption, scope), 2, 1);
    s->addWidget(jLogUsers1, 3, 1);
    SSTab1->addTab(scope, QStringLiteral("&Scope"));

    auto* display = new QWidget;
    display->setObjectName(QStringLiteral("fraTabs2"));
    auto* d = new QVBoxLayout(display);
    jLogDisplayColumns1 = new jLogDisplayColumns(display);
    d->addWidget(caption("D&isplay Columns:", "lblDisplayColumns", jLogDisplayColumns1->cboOption, display));
    d->addWidget(jLogDisplayColumns1, 1);
    SSTab1->addTab(display, QStringLiteral("&Display Options"));

    auto* conditions = new QWidget;
    conditions->setObjectName(QStringLiteral("fraTabs3"));
    auto* c = new QVBoxLayout(conditions);
    jLogReportFilters1 = new jLogReportFilters(conditions);
    jLogFlags1 = new jLogFlags(conditions);
    // The caption's key goes to the first filter's box. The list holds no
    // focus proxy: one on a container makes Shift+Tab pass over the box.
    c->addWidget(caption("&Report Field Filters:", "lblReportFilters",
                         jLogReportFilters1->jReportFilter1.first()->chkUseReportFieldFilter, conditions));
    c->addWidget(jLogReportFilters1);
    c->addWidget(caption("Specia&l Conditions:", "lblFlags", jLogFlags1->cboLogFlags, conditions));
    c->addWidget(jLogFlags1);
    c->addStretch(1);
    SSTab1->addTab(conditions, QStringLiteral("&Conditions"));

    // This box stays hidden and only carries the definition's built-in mark from initializeDialog
    // to readValues, so a save keeps the mark as it was.
    chkIsBuiltIn = new QCheckBox(QStringLiteral("Built-In"), this);
    chkIsBuiltIn->setObjectName(QStringLiteral("chkIsBuiltIn"));
    chkIsBuiltIn->hide();

    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    dialogButtons.onLeft();
    cmdHelp = dialogButtons.help();
    dialogButtons.onLeft(false);
    cmdSave = new QPushButton(QStringLiteral("Save"), this);
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    // As the default button, Save also answers Enter pressed in the name or description box.
    cmdSave->setDefault(true);
    cmdCancel = dialogButtons.cancel();
    QHBoxLayout* buttons = dialogButtons.row();
    buttons->insertWidget(2, cmdSave);
    clsDialogButtons::tabAlong(buttons);
    layout->addLayout(buttons);

    connect(cmdSave, &QPushButton::clicked, this, &frmAdminLogDefinition::cmdSave_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmAdminLogDefinition::cmdCancel_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmAdminLogDefinition::cmdHelp_Click);
    modL10::localizeForm(this);
    // Set after localizeForm so that this caption is the one that stays, in place of the English
    // title given at the start.
    setWindowTitle(modCaptionsCommon::getCaptionCustomLogSetup());
}

// Keeps the pointer without owning it: the definition has to live until the dialog is done, as
// Save writes into it. With a null definition the controls stay as built and cmdSave_Click does
// nothing.
void frmAdminLogDefinition::initializeDialog(clsAdminLogDefinition* definition, int32_t cardSourceID,
                                             int32_t locationID, const QStringList& otherNames)
{
    m_definition = definition;
    m_otherNames = otherNames;
    if (!definition)
        return;
    // Kept apart from the text box so that isDataValid can tell an unchanged name from a new one
    // after the user has typed.
    m_originalName = definition->getName();
    txtLogDefinitionName->setText(definition->getName());
    txtLogDefinitionDescription->setText(definition->getDescription());
    chkIsBuiltIn->setChecked(definition->getIsBuiltIn());
    jLogDateRange1->writeValuesToUI(definition->getDateChoice());
    jLogActions1->writeValuesToUI(definition->getActionChoice(), definition->getLogType());
    jLogLocations1->writeValuesToUI(definition->getLocationChoice(), locationID, modAdminAccRoles::getAllowViewAllLogs());
    jLogCardholderGroups1->writeValuesToUI(definition->getCardSourceChoice(), cardSourceID);
    jLogUsers1->writeValuesToUI(definition->getUserChoice());
    jLogDisplayColumns1->writeValuesToUI(definition->getDisplayColumnChoice(), definition->getLogType());
    // The flag choice gets the log type first, because initializeUI is handed only the flag choice
    // and has no other way to learn the type.
    definition->getFlagChoice().setLogType(definition->getLogType());
    jLogFlags1->initializeUI(&definition->getFlagChoice());
    jLogReportFilters1->writeValuesToUI(definition->getReportFieldFilters(), modAdminDBILog::companyReportFieldNames());
}

// Selects the whole name each time the dialog is shown, so typing replaces it at once. The focus
// is set here since the controls are filled before the window appears.
void frmAdminLogDefinition::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    txtLogDefinitionName->selectAll();
    txtLogDefinitionName->setFocus();
}

// Works in two steps: it gathers everything that is missing so that one message can name it all,
// and only for complete input does it check the name against the other logs. Either failure shows
// its own message and returns false, which keeps the dialog open.
bool frmAdminLogDefinition::isDataValid()
{
    const QString name = txtLogDefinitionName->text().trimmed();
    modMessages::IncompleteLogData missing;
    // The name is trimmed before the test, so a name of blanks alone counts as missing.
    missing.name = name.isEmpty();
    missing.action = !jLogActions1->isAnyActionSelected();
    missing.actionResult = !jLogActions1->isAnyResultChecked();
    missing.location = !jLogLocations1->isAnyLocationSelected();
    missing.group = !jLogCardholderGroups1->isAnyCardholderGroupSelected();
    missing.user = !jLogUsers1->isAnyUserSelected();
    missing.displayedColumn = !jLogDisplayColumns1->isAnyDisplayColumnSelected();
    missing.reportFieldFilterValue = !jLogReportFilters1->isInputValid();
    if (missing.name || missing.action || missing.actionResult || missing.location || missing.group || missing.user
        || missing.displayedColumn || missing.reportFieldFilterValue) {
        modMessages::showIncompleteLogDataMessage(missing);
        return false;
    }
    // A log may keep its own name, also with other capitals or outer blanks: with "Door Log" as
    // the original, " door log " passes here without a look at the other names.
    if (name.compare(m_originalName.trimmed(), Qt::CaseInsensitive) == 0)
        return true;
    for (const QString& other : m_otherNames)
        if (other.trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            modMessages::showLogExistsMessage(name);
            txtLogDefinitionName->selectAll();
            txtLogDefinitionName->setFocus();
            return false;
        }
    return true;
}

// Writes straight into the caller's definition with no way back, so it may run only with
// m_definition set and after isDataValid has passed. The name is stored trimmed, the same form the
// checks compared.
void frmAdminLogDefinition::readValues()
{
    clsAdminLogDefinition& d = *m_definition;
    d.setName(txtLogDefinitionName->text().trimmed());
    d.setDescription(txtLogDefinitionDescription->text().trimmed());
    d.setIsBuiltIn(chkIsBuiltIn->isChecked());
    jLogDateRange1->readValuesFromUI(d.getDateChoice());
    jLogActions1->readValuesFromUI(d.getActionChoice());
    jLogLocations1->readValuesFromUI(d.getLocationChoice());
    jLogCardholderGroups1->readValuesFromUI(d.getCardSourceChoice());
    jLogUsers1->readValuesFromUI(d.getUserChoice());
    jLogDisplayColumns1->readValuesFromUI(d.getDisplayColumnChoice());
    jLogFlags1->readValuesFromUI(&d.getFlagChoice());
    jLogReportFilters1->readValuesFromUI(d.getReportFieldFilters());
}

// The null test comes first because readValues dereferences the pointer. m_saved is set before
// accept, so getExitStatus already answers true when the dialog closes and its caller goes on.
void frmAdminLogDefinition::cmdSave_Click()
{
    if (!m_definition || !isDataValid())
        return;
    readValues();
    m_saved = true;
    accept();
}

// Closes without calling readValues, so the texts and choices changed in the controls are dropped.
void frmAdminLogDefinition::cmdCancel_Click() { reject(); }

void frmAdminLogDefinition::cmdHelp_Click() { modHelp::showHelpTopic(kHelpContext); }
