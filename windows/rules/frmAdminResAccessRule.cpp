/*
 * Shows one access rule in a dialog, checks what the user entered and writes the rule with its
 * scopes to the store. The constructor builds empty controls; initializeResAccessRule has to
 * follow, since it takes over the rule and its context and fills the boxes. On OK the path runs
 * through isInputValid and saveValuesFromUI, which lays the box values over a copy of m_rule and
 * stores that copy. m_rule takes the new values after the store has succeeded, so a failed save
 * can be tried again from the same state.
 */
#include "windows/rules/frmAdminResAccessRule.h"
#include "widgets/datetime/modDate.h"

#include "data/session/clsZDOSession.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/kit/modWindowKit.h"
#include "windows/rules/modRuleWindows.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "windows/accounts/jDaysSelector.h"
#include "widgets/controls/jSpinText.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// Position of "Duration" in cboDurationOption. The handlers compare the combo's index with it, so
// that entry must stay first.
constexpr int32_t kDurationCode = 0;
// AP switches Qt to the 12-hour clock: 22:00 becomes "10:00:00 PM". This is the text kept in the
// rule, apart from the format the time boxes display.
const char* const kTimeFormat = "hh:mm:ss AP";

QString timeText(const QTime& t)
{
    // "12:00:00 AM": the stored form, whatever the user's locale.
    return QLocale::c().toString(t, QString::fromLatin1(kTimeFormat));
}

} // namespace

// Builds the controls and their layout without any rule data. cboStartingOption stays empty here
// because its entries depend on the scope, which is known later.
frmAdminResAccessRule::frmAdminResAccessRule(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdminResAccessRule"));
    setWindowTitle(QStringLiteral("Access Rule"));
    txtAccessRuleName = new QLineEdit(this);
    txtAccessRuleName->setObjectName(QStringLiteral("txtAccessRuleName"));
    optAllowAccess = new QRadioButton(QStringLiteral("&Allow"), this);
    optAllowAccess->setObjectName(QStringLiteral("optAllowAccess"));
    optDenyAccess = new QRadioButton(QStringLiteral("&Deny"), this);
    optDenyAccess->setObjectName(QStringLiteral("optDenyAccess"));
    jLogLocations1 = new jRuleLocations(this);
    jDaysSelector1 = new jDaysSelector(this);
    jDaysSelector1->setObjectName(QStringLiteral("jDaysSelector1"));
    DTPicker_StartTime = new QTimeEdit(this);
    DTPicker_StartTime->setObjectName(QStringLiteral("DTPicker_StartTime"));
    DTPicker_EndTime = new QTimeEdit(this);
    DTPicker_EndTime->setObjectName(QStringLiteral("DTPicker_EndTime"));
    for (QTimeEdit* t : {DTPicker_StartTime, DTPicker_EndTime})
        t->setDisplayFormat(modDate::timeBoxFormat());
    cboStartingOption = new QComboBox(this);
    cboStartingOption->setObjectName(QStringLiteral("cboStartingOption"));
    DTPicker_StartDate = new QDateEdit(this);
    DTPicker_StartDate->setObjectName(QStringLiteral("DTPicker_StartDate"));
    DTPicker_StartDate->setCalendarPopup(true);
    cboDurationOption = new QComboBox(this);
    cboDurationOption->setObjectName(QStringLiteral("cboDurationOption"));
    // The order is fixed: index 0 is kDurationCode, and writeValuesToUI selects index 1 for a rule
    // that never expires.
    for (const char* text : {"Duration", "Never Expires"})
        cboDurationOption->addItem(modL10::getLocalizedString(QString::fromLatin1(text)));
    jSpinDurationAmount = new jSpinText(this);
    jSpinDurationAmount->setObjectName(QStringLiteral("jSpinDurationAmount"));
    jSpinDurationAmount->initializeValues(0, 365, 1, false);
    cboDurationUnit = new QComboBox(this);
    cboDurationUnit->setObjectName(QStringLiteral("cboDurationUnit"));
    // The positions 0 to 3 stand for "d", "ww", "m" and "yyyy" in writeValueToDurationUnit and
    // readValuesFromUI, so a change of order here has to be made in both.
    for (const char* text : {"Days", "Weeks", "Months", "Years"})
        cboDurationUnit->addItem(modL10::getLocalizedString(QString::fromLatin1(text)));
    cmdFilter = new QPushButton(QStringLiteral("F&ilter..."), this);
    cmdFilter->setObjectName(QStringLiteral("cmdFilter"));
    // Push buttons in a dialog are auto-default in Qt; without this, Enter could open the filter
    // instead of pressing OK.
    cmdFilter->setAutoDefault(false);

    auto* form = new QFormLayout;
    form->addRow(modWindowKit::buddyLabel(this, nullptr, "&Rule Name", txtAccessRuleName), txtAccessRuleName);
    auto* access = new QHBoxLayout;
    access->addWidget(optAllowAccess);
    access->addWidget(optDenyAccess);
    access->addStretch();
    form->addRow(modWindowKit::buddyLabel(this, nullptr, "A&ccess", optAllowAccess), access);
    form->addRow(modWindowKit::buddyLabel(this, nullptr, "Apply T&o", jLogLocations1->cboLocationOption), jLogLocations1);
    form->addRow(modWindowKit::buddyLabel(this, nullptr, "Valid O&n", jDaysSelector1->cboDaysOptions), jDaysSelector1);
    auto* times = new QHBoxLayout;
    times->addWidget(modWindowKit::buddyLabel(this, nullptr, "&From", DTPicker_StartTime));
    times->addWidget(DTPicker_StartTime);
    times->addWidget(modWindowKit::buddyLabel(this, nullptr, "&To", DTPicker_EndTime));
    times->addWidget(DTPicker_EndTime);
    times->addStretch();
    form->addRow(modWindowKit::buddyLabel(this, nullptr, "Valid", nullptr), times);
    auto* starting = new QHBoxLayout;
    starting->addWidget(cboStartingOption);
    starting->addWidget(DTPicker_StartDate);
    starting->addStretch();
    form->addRow(modWindowKit::buddyLabel(this, nullptr, "Valid &Starting", cboStartingOption), starting);
    auto* duration = new QHBoxLayout;
    duration->addWidget(cboDurationOption);
    duration->addWidget(jSpinDurationAmount);
    duration->addWidget(cboDurationUnit);
    duration->addStretch();
    form->addRow(modWindowKit::buddyLabel(this, nullptr, "Va&lid For", cboDurationOption), duration);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(cmdFilter);
    filterRow->addStretch();
    form->addRow(filterRow);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    clsDialogButtons buttons(this, clsDialogButtons::Arrangement::Box);
    buttons.box()->setObjectName(QStringLiteral("fraButtons"));
    // The three button pointers are null until this call sets them, so it has to come before the
    // connect calls below.
    buttons.helpTopic(clsDialogButtons::HelpTopic::ContextProperty).okCancelHelp(cmdOK, cmdCancel, cmdHelp).addTo(layout);

    connect(cmdOK, &QPushButton::clicked, this, &frmAdminResAccessRule::cmdOK_Click);
    connect(cmdFilter, &QPushButton::clicked, this, &frmAdminResAccessRule::cmdFilter_Click);
    // The handlers read the combo themselves and drop the index. They also run while code fills
    // the combos, which does no harm since they change nothing but visibility and enabled state.
    connect(cboStartingOption, &QComboBox::currentIndexChanged, this, [this] { cboStartingOption_Click(); });
    connect(cboDurationOption, &QComboBox::currentIndexChanged, this, [this] { cboDurationOption_Click(); });
    modL10::localizeForm(this);
}

// Takes over the rule and its surroundings, then fills the boxes; call it before showing the
// dialog. The session is kept as a plain pointer and must outlive every use of the Filter button.
// Without entries the name check has nothing to compare with.
void frmAdminResAccessRule::initializeResAccessRule(const clsAdminResAccessRule& rule, bool isEdit, int32_t scope,
                                                    int32_t cardSourceID, const QString& cardHolderID,
                                                    const clsItemDescList* entries, clsZDOSession* session)
{
    m_isEdit = isEdit;
    m_scope = scope;
    m_cardSourceID = cardSourceID;
    m_cardHolderID = cardHolderID;
    m_rule.assignObject(rule);
    m_entries.clearList();
    if (entries)
        m_entries.assignObject(*entries);
    m_session = session;
    // Indexed by scope, then by adding (0) or editing (1): scope 1 with isEdit true gives "Edit
    // Specific Cardholder Access Rule". The test below keeps other scopes from reading past the
    // table; they keep the present title.
    static const char* const captions[2][2] = {{"Add Group Access Rule", "Edit Group Access Rule"},
                                               {"Add Specific Cardholder Access Rule", "Edit Specific Cardholder Access Rule"}};
    if (scope == modRuleWindows::GroupStyle || scope == modRuleWindows::PersonalStyle)
        setWindowTitle(modL10::getLocalizedString(QString::fromLatin1(captions[scope][isEdit ? 1 : 0])));
    cmdFilter->setVisible(scope != modRuleWindows::PersonalStyle);
    cmdFilter->setEnabled(session && session->isLinked());
    // The position of an entry is the value stored as startOption. The entry offered for a
    // cardholder alone therefore comes last, at index 2, and leaves the numbers of the other two
    // unchanged.
    cboStartingOption->clear();
    cboStartingOption->addItem(modCaptionsCommon::getCaptionNow());
    cboStartingOption->addItem(modCaptionsCommon::getCaptionSpecificDate());
    if (scope == modRuleWindows::PersonalStyle)
        cboStartingOption->addItem(modCaptionsCommon::getCaptionOnFirstCheckIn());
    // A working copy, so the proposed year goes into the boxes while m_rule stays as it was handed
    // in. It reaches the rule when OK reads the boxes back.
    clsAdminResAccessRule shown;
    shown.assignObject(rule);
    // A new rule is valid for a year unless told otherwise, as the record
    // itself is, never for today only.
    if (!isEdit && shown.duration == 0 && shown.durationUnit.isEmpty()) {
        shown.duration = 1;
        shown.durationUnit = QStringLiteral("yyyy");
    }
    // Must follow the filling of cboStartingOption: with an empty combo no stored start option
    // would be in range.
    writeValuesToUI(shown);
}

// Turns a stored unit code into its position in the combo, the reverse of the table in
// readValuesFromUI. "yyyy" gives 3; "d", an empty text and unknown codes all give 0, Days. Case
// counts.
void frmAdminResAccessRule::writeValueToDurationUnit(const QString& unit)
{
    int index = 0;
    if (unit == QLatin1String("ww"))
        index = 1;
    else if (unit == QLatin1String("m"))
        index = 2;
    else if (unit == QLatin1String("yyyy"))
        index = 3;
    cboDurationUnit->setCurrentIndex(index);
}

// Puts a rule into the boxes, reading its locations from the store because the rule itself does
// not carry them.
void frmAdminResAccessRule::writeValuesToUI(const clsAdminResAccessRule& rule)
{
    txtAccessRuleName->setText(rule.name);
    // Selected, so a name typed at once replaces the one proposed.
    txtAccessRuleName->selectAll();
    (rule.allowAccess ? optAllowAccess : optDenyAccess)->setChecked(true);
    QList<int32_t> locations;
    // Scopes that cannot be read are told by the rule's number (the store's
    // reason), not left as no location at all without a word; the locations
    // then cannot be changed and OK is refused, since saving would rewrite
    // the stored scope rows from the none shown.
    m_locationsUnread = false;
    // A rule not yet stored has no ID above 0 and so no scope rows to read.
    if (rule.id > 0)
        if (const auto res = modRuleWindows::resources()) {
            // A list that was read but is empty counts as success. The else belongs to this test,
            // so the flag is set when the read gave no result at all.
            if (const auto scopes = res->getAccessRuleScopes(rule.id))
                for (const clsAdminResScope& s : *scopes)
                    locations.append(s.getLocationID());
            else {
                m_locationsUnread = true;
                modRuleWindows::showStoreError(res.get(), QString());
            }
        }
    jLogLocations1->writeValuesToUI(rule.locationOption, locations);
    jLogLocations1->setEnabled(!m_locationsUnread);
    // A value without an entry falls back to the first one: startOption 2 in a group's rule, where
    // the combo has two entries, is shown as index 0.
    cboStartingOption->setCurrentIndex(rule.startOption >= 0 && rule.startOption < cboStartingOption->count()
                                           ? rule.startOption
                                           : 0);
    DTPicker_StartDate->setDate(rule.startDate.isValid() ? rule.startDate : QDate::currentDate());
    cboDurationOption->setCurrentIndex(rule.neverExpires ? 1 : 0);
    jSpinDurationAmount->setCurrentValue(rule.duration);
    writeValueToDurationUnit(rule.durationUnit);
    jDaysSelector1->writeValuesToUI(rule.daysOption, rule.days);
    // Times are stored as text. When one cannot be read its box gets the edge of the day, so a
    // rule without times shows 00:00:00 to 23:59:59, the whole day.
    const QTime start = clsAdminResAccessRule::readTimeOfDay(rule.startTime);
    const QTime end = clsAdminResAccessRule::readTimeOfDay(rule.endTime);
    DTPicker_StartTime->setTime(start.isValid() ? start : QTime(0, 0, 0));
    DTPicker_EndTime->setTime(end.isValid() ? end : QTime(23, 59, 59));
    // Called directly because setCurrentIndex sends no signal when the index stays the same, and
    // the date and duration boxes would then keep a state that does not fit the rule.
    cboStartingOption_Click();
    cboDurationOption_Click();
}

void frmAdminResAccessRule::cboStartingOption_Click()
{
    DTPicker_StartDate->setVisible(cboStartingOption->currentIndex() == clsAdminResAccessRule::StartSpecificDate);
}

// Greys out the amount and unit for a rule that never expires. Their values stay and are still
// read on saving.
void frmAdminResAccessRule::cboDurationOption_Click()
{
    const bool duration = cboDurationOption->currentIndex() == kDurationCode;
    jSpinDurationAmount->setEnabled(duration);
    cboDurationUnit->setEnabled(duration);
}

// Overwrites the fields the dialog has boxes for and leaves the others, such as the ID and the
// cardholder filter, as the caller's copy has them. The start date, duration and unit must be set
// before the end date is worked out.
void frmAdminResAccessRule::readValuesFromUI(clsAdminResAccessRule& rule) const
{
    rule.name = txtAccessRuleName->text();
    rule.locationOption = jLogLocations1->getOption();
    rule.allowAccess = optAllowAccess->isChecked();
    const int32_t start = cboStartingOption->currentIndex();
    // An empty combo has index -1; the rule then keeps its start option and date.
    if (start >= 0) {
        rule.startOption = start;
        // Any start other than a specific date stores today, first check-in included, so the end
        // date below counts from today in those cases.
        rule.startDate = start == clsAdminResAccessRule::StartSpecificDate ? DTPicker_StartDate->date() : QDate::currentDate();
    }
    rule.neverExpires = cboDurationOption->currentIndex() != kDurationCode;
    rule.duration = jSpinDurationAmount->getCurrentValue();
    static const char* const units[] = {"d", "ww", "m", "yyyy"};
    const int unit = cboDurationUnit->currentIndex();
    // No selection (-1) reads as days. Amount 2 with index 1 gives duration 2 and unit "ww".
    rule.durationUnit = QString::fromLatin1(units[unit >= 0 && unit < 4 ? unit : 0]);
    // Worked out for rules that never expire too; neverExpires is what tells the two apart.
    rule.endDate = clsAdminResAccessRule::addDuration(rule.startDate, rule.duration, rule.durationUnit);
    jDaysSelector1->readValuesFromUI(rule.daysOption, rule.days);
    rule.startTime = timeText(DTPicker_StartTime->time());
    rule.endTime = timeText(DTPicker_EndTime->time());
}

// Stops at the first problem, tells the user and puts the focus on the box concerned. The trimmed
// name goes back into the box because readValuesFromUI reads it from there.
bool frmAdminResAccessRule::isInputValid()
{
    txtAccessRuleName->setText(txtAccessRuleName->text().trimmed());
    const QString name = txtAccessRuleName->text();
    if (name.isEmpty()) {
        modMessages::showEnterRuleNameMessage();
        txtAccessRuleName->setFocus();
        return false;
    }
    if (jLogLocations1->getOption() == jRuleLocations::SelectedLocations && !jLogLocations1->isAnyLocationChosen()) {
        modRuleWindows::showInformation(modL10::getLocalizedString(QStringLiteral("Please select at least one location.")));
        jLogLocations1->lstLocations->setFocus();
        return false;
    }
    // An end time before the start time is a window over midnight (a night
    // shift from 10 PM to 6 AM), which the access decision honours.
    if (name != m_rule.name && m_entries.doesItemDescExist(name)) {
        // An edited rule's own name may be among the entries, so an unchanged name is let through
        // before the list is asked.
        modMessages::showAccessRuleExistsMessage(name);
        txtAccessRuleName->setFocus();
        txtAccessRuleName->selectAll();
        return false;
    }
    return true;
}

// Expects input that isInputValid has passed. It gives false when there is no store, the user may
// not change rules of this scope, or the write fails; m_rule is then unchanged.
bool frmAdminResAccessRule::saveValuesFromUI()
{
    if (!modRuleWindows::resources() || !modRuleWindows::mayChangeAccessRules(m_scope))
        return false;
    // Starts from m_rule so that fields without a box, the filter among them, are stored again
    // instead of being lost.
    clsAdminResAccessRule rule;
    rule.assignObject(m_rule);
    readValuesFromUI(rule);
    const QList<clsAdminResScope> scopes = jLogLocations1->makeScopes(m_cardSourceID, m_cardHolderID);
    // The row and its scopes are written together or not at all.
    if (!modRuleWindows::store(
            [&](clsAdminDBIRes& res) {
                return m_isEdit ? res.modifyAccessRuleWithScopes(rule, scopes) : res.addAccessRule(rule, scopes);
            },
            modL10::getLocalizedString(QStringLiteral("The access rule could not be saved."))))
        return false;
    // After adding, this also brings the new ID into m_rule, where getAccessRule hands it to the
    // caller.
    m_rule.assignObject(rule);
    return true;
}

void frmAdminResAccessRule::cmdOK_Click()
{
    if (m_locationsUnread) {
        modRuleWindows::showError(modL10::getLocalizedString(
            QStringLiteral("The locations of the access rule {%s} cannot be read, so it cannot be saved."),
            {QString::number(m_rule.id)}));
        return;
    }
    // The order matters: nothing is stored before the input has passed, and a failure in either
    // step leaves the dialog open.
    if (!isInputValid() || !saveValuesFromUI())
        return;
    // Set before accept, which closes the dialog, so that a caller woken by the closing already
    // finds the status true.
    m_exit = true;
    accept();
}

// Hands over the filter of m_rule itself. Since saving starts from a copy of m_rule, the filter is
// written together with the rest on OK. The name in the caption is the one typed so far.
void frmAdminResAccessRule::cmdFilter_Click()
{
    modRuleWindows::editCardHolderFilter(this, m_session, m_rule.cardHolderFilter,
                                         modCaptionsCommon::getCaptionScopeConditionFor(false, txtAccessRuleName->text()));
}
