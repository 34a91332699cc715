/*
 * Fills five filter lists from the visitor stores and log tables and copies their state to and
 * from the matching choices. Each class gives the base list its rows, current text and options;
 * the base does the ticking and locking. Groups, locations and users go through showIDChoice and
 * readIDChoice, while actions and columns, which have no current item, call the base's steps
 * themselves. Locations and columns get their options with each write, the others once in the
 * constructor.
 */
#include "windows/logs/jLogFilterLists.h"

#include "shell/databases/clsAdminAccUser.h"
#include "shell/startup/modApp.h"
#include "shell/startup/modProductBuildCommon.h"
#include "texts/modL10.h"
#include "visitor/accounts/clsAdminDBIAcc.h"
#include "visitor/logs/clsAdminLogChoiceAction.h"
#include "visitor/logs/clsAdminLogChoiceList.h"
#include "visitor/logs/modAdminDBILog.h"
#include "visitor/rules/clsAdminDBIRes.h"
#include "visitor/store/modVisitorStores.h"

#include <QVBoxLayout>

namespace {

using Kind = jLogFilterList::Kind;
using Rows = QList<QPair<QString, int32_t>>;

QString t(const char* english) { return modL10::getLocalizedString(QString::fromLatin1(english)); }

std::shared_ptr<clsAdminDBIRes> res() { return modVisitorStores::resources(); }

// Gives 0 when nobody is logged in, so callers need no check of their own.
int32_t loggedInUserID()
{
    const auto user = modApp::getAdminAccUser();
    return user ? user->getUserID() : 0;
}

QCheckBox* overrideBox(QWidget* parent)
{
    auto* box = new QCheckBox(QStringLiteral("Allow Override"), parent);
    box->setObjectName(QStringLiteral("chkAllowOverride"));
    return box;
}

} // namespace

jLogActions::jLogActions(QWidget* parent)
    : jLogFilterList(QStringLiteral("cboActionsOption"), QStringLiteral("lstActions"), 1095, parent)
{
    setObjectName(QStringLiteral("jLogActions"));
    // The codes differ from the group, location and user lists: here 0 is all and 1 is selected,
    // there 0 is current, 1 all and 2 selected.
    setOptions({{t("All Actions"), 0, Kind::All}, {t("Selected Actions"), 1, Kind::Selected}});
    auto* results = new QHBoxLayout;
    chkActionResultSuccess = new QCheckBox(QStringLiteral("Success"), this);
    chkActionResultSuccess->setObjectName(QStringLiteral("chkActionResultSuccess"));
    chkActionResultFailed = new QCheckBox(QStringLiteral("Failed"), this);
    chkActionResultFailed->setObjectName(QStringLiteral("chkActionResultFailed"));
    results->addWidget(chkActionResultSuccess);
    results->addWidget(chkActionResultFailed);
    results->addStretch(1);
    extras()->addLayout(results);
}

void jLogActions::writeValuesToUI(const clsAdminLogChoiceAction& choice, int32_t logType)
{
    Rows rows;
    // The action code serves as the row's ID, so ticked rows can be stored as codes directly.
    // Which actions are listed depends on the log type and on the kind of build.
    for (int32_t code : modAdminDBILog::getLogActions(logType, modProductBuildCommon::isIDCardBuild()))
        rows.append({modAdminDBILog::getLogActionName(code), code});
    setRows(rows);
    // A stored value other than 1 counts as All Actions.
    selectOption(choice.getActionChoice() == 1 ? 1 : 0);
    if (selectedOption() == 1)
        tickIDs(choice.getActionList());
    const int32_t result = choice.getActionResult();
    // Result 0 ticks both boxes, 1 only Success and 2 only Failed; another value ticks neither.
    chkActionResultSuccess->setChecked(result == 0 || result == 1);
    chkActionResultFailed->setChecked(result == 0 || result == 2);
}

void jLogActions::readValuesFromUI(clsAdminLogChoiceAction& choice) const
{
    choice.setActionChoice(selectedOption());
    choice.setActionList(tickedIDs());
    const bool success = chkActionResultSuccess->isChecked();
    const bool failed = chkActionResultFailed->isChecked();
    // The reverse of the mapping in writeValuesToUI. With neither box ticked the choice keeps its
    // former result, a state that isAnyResultChecked reports to the caller.
    if (success && failed)
        choice.setActionResult(0);
    else if (success)
        choice.setActionResult(1);
    else if (failed)
        choice.setActionResult(2);
}

jLogCardholderGroups::jLogCardholderGroups(QWidget* parent)
    : jLogFilterList(QStringLiteral("cboCardholderGroupsOption"), QStringLiteral("lstCardholderGroups"), 1440, parent)
{
    setObjectName(QStringLiteral("jLogCardholderGroups"));
    setOptions({{t("Current Group"), 0, Kind::Current}, {t("All Groups"), 1, Kind::All},
                {t("Selected Groups"), 2, Kind::Selected}});
    chkAllowOverride = overrideBox(this);
    extras()->addWidget(chkAllowOverride);
}

void jLogCardholderGroups::writeValuesToUI(const clsAdminLogChoiceCardSource& choice, int32_t currentGroupID)
{
    Rows rows;
    QString current;
    if (const auto store = res())
        if (const auto groups = store->getAllCardSources())
            for (const auto& g : *groups) {
                rows.append({g.name, g.id});
                // The base finds the current row by name, so the ID is turned into a name here. If
                // no group has this ID, the name stays empty.
                if (g.id == currentGroupID)
                    current = g.name;
            }
    showIDChoice(choice, rows, current, chkAllowOverride);
}

void jLogCardholderGroups::readValuesFromUI(clsAdminLogChoiceCardSource& choice) const
{
    readIDChoice(choice, chkAllowOverride);
}

// No options are set here, because whether Current Location is offered is known only in
// writeValuesToUI.
jLogLocations::jLogLocations(QWidget* parent)
    : jLogFilterList(QStringLiteral("cboLocationsOption"), QStringLiteral("lstLocations"), 1155, parent)
{
    setObjectName(QStringLiteral("jLogLocations"));
    chkAllowOverride = overrideBox(this);
    extras()->addWidget(chkAllowOverride);
}

// The choice is not const, because its option may be changed below.
void jLogLocations::writeValuesToUI(clsAdminLogChoiceLocation& choice, int32_t currentLocationID, bool showAllLocations)
{
    const bool hasCurrent = currentLocationID != -1;
    QString current;
    const auto store = res();
    if (hasCurrent && store)
        if (const auto location = store->getLocationFromID(currentLocationID))
            current = location->name;
    QList<Option> options;
    // Without a current location this entry is left out and All Locations comes first. A stored
    // option 0 then has no entry, and selectOption falls back to index 0, which is code 1.
    if (hasCurrent)
        options.append({t("Current Location"), 0, Kind::Current});
    options.append({t("All Locations"), 1, Kind::All});
    options.append({t("Selected Locations"), 2, Kind::Selected});
    setOptions(options);
    Rows rows;
    if (showAllLocations) {
        // The rows are the locations the store gives for the logged-in user, not simply all it
        // holds.
        if (store)
            if (const auto locations = store->getLocationsForUserID(loggedInUserID()))
                for (const auto& l : *locations)
                    rows.append({l.name, l.id});
    } else {
        // The only row is the current location, and there is none when its name was not found.
        if (hasCurrent && !current.isEmpty())
            rows.append({current, currentLocationID});
        // All Locations is turned into Current Location in the caller's own object, so the change
        // outlasts this call. Selected Locations stays as it is.
        if (choice.getOption() == 1)
            choice.setOption(0);
    }
    // Locks the option box, so that a user limited to the current location cannot pick another
    // option.
    cboOption->setEnabled(showAllLocations);
    // Must follow setOptions, which applies nothing itself: the option is looked up among the new
    // entries here.
    showIDChoice(choice, rows, current, chkAllowOverride);
}

void jLogLocations::readValuesFromUI(clsAdminLogChoiceLocation& choice) const
{
    readIDChoice(choice, chkAllowOverride);
}

jLogUsers::jLogUsers(QWidget* parent)
    : jLogFilterList(QStringLiteral("cboUsersOption"), QStringLiteral("lstUsers"), 1155, parent)
{
    setObjectName(QStringLiteral("jLogUsers"));
    setOptions({{t("Current User"), 0, Kind::Current}, {t("All Users"), 1, Kind::All},
                {t("Selected User"), 2, Kind::Selected}});
}

void jLogUsers::writeValuesToUI(const clsAdminLogChoiceUser& choice)
{
    Rows rows;
    if (const auto acc = modVisitorStores::accounts())
        if (const auto users = acc->getUsers())
            for (const auto& u : *users)
                rows.append({u->getUserName(), u->getUserID()});
    const auto user = modApp::getAdminAccUser();
    // With nobody logged in the current name is empty. This list has no Allow Override box, hence
    // the null pointer, which makes the base skip that value in both directions.
    showIDChoice(choice, rows, user ? user->getUserName() : QString(), nullptr);
}

void jLogUsers::readValuesFromUI(clsAdminLogChoiceUser& choice) const
{
    readIDChoice(choice, nullptr);
}

jLogDisplayColumns::jLogDisplayColumns(QWidget* parent)
    : jLogFilterList(QStringLiteral("cboDisplayColumnsOption"), QStringLiteral("lstDisplayColumns"), 1155, parent)
{
    setObjectName(QStringLiteral("jLogDisplayColumns"));
}

void jLogDisplayColumns::writeValuesToUI(const clsAdminLogChoiceColumn& choice, int32_t logType)
{
    setOptions({{t("All Columns"), 0, Kind::All}, {t("Selected Columns"), 1, Kind::Selected}});
    // One set of names serves both calls below, so the columns listed and their captions agree.
    const QStringList names = modAdminDBILog::companyReportFieldNames();
    Rows rows;
    for (int32_t c : modAdminDBILog::getAllColumnsUsedList(logType, names))
        rows.append({modAdminDBILog::getLogColumnCaption(c, names), c});
    setRows(rows);
    // As with the actions, anything but 1 means all. Stored columns are ticked only for option 1,
    // since All Columns has already ticked every row.
    selectOption(choice.getColumnOption() == 1 ? 1 : 0);
    if (selectedOption() == 1)
        tickIDs(choice.getColumnList());
}

void jLogDisplayColumns::readValuesFromUI(clsAdminLogChoiceColumn& choice) const
{
    choice.setColumnOption(selectedOption());
    // With All Columns this stores each column listed for the log type.
    choice.setColumnList(tickedIDs());
}
