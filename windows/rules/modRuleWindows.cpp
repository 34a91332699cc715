/*
 * Holds what the rule and alert windows share: role checks, messages, the cardholder filter
 * dialog, the layout of list dialogs and a wrapper for store writes. Below that, jRuleLocations
 * lets the user pick all or some locations. writeValuesToUI loads a stored choice into it, and
 * makeScopes turns the choice back into scope rows. Locations that the current user cannot see are
 * carried along in m_hidden between the two.
 */
#include "windows/rules/modRuleWindows.h"

#include "data/filter/clsZDOFilter.h"
#include "data/session/clsZDOSession.h"
#include "records/query/frmZDOFilter.h"
#include "shell/startup/modApp.h"
#include "texts/infMessageBox.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "texts/modTextsHost.h"
#include "visitor/accounts/modAdminAccRoles.h"
#include "visitor/rules/modAdminDBIRes.h"
#include "windows/accounts/modVisitorWindows.h"

#include "shell/help/modHelp.h"
#include "visitor/store/modVisitorStores.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/kit/modPermission.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QPushButton>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace modRuleWindows {

std::shared_ptr<clsAdminDBIRes> resources()
{
    return modVisitorStores::resources();
}

namespace {

// Shows the refusal itself, so callers just return on false. Because of that message, a check
// belongs after the tests that end silently.
bool allowedOrSay(bool allowed)
{
    if (!allowed)
        modPermission::showNotPermitted();
    return allowed;
}

} // namespace

bool mayChangeAccessRules(int32_t style)
{
    // Only PersonalStyle asks for the personal role; any other style needs the right to set up the
    // company.
    return allowedOrSay(style == PersonalStyle ? modAdminAccRoles::getAllowManagePersonalAccess()
                                               : modAdminAccRoles::getAllowCompanySetup());
}

bool mayChangeAlerts(int32_t style)
{
    return allowedOrSay(style == PersonalStyle ? modAdminAccRoles::getAllowManagePersonalAlerts()
                                               : modAdminAccRoles::getAllowCompanySetup());
}

void showError(const QString& text, const QString& title)
{
    modMessageBox::service().show(text, mb::OKOnly | mb::Exclamation,
                                  title.isEmpty() ? modTextsHost::programName() : title);
}

void showInformation(const QString& text, const QString& title)
{
    modMessageBox::service().show(text, mb::OKOnly | mb::Information,
                                  title.isEmpty() ? modTextsHost::programName() : title);
}

void showStoreError(const clsAdminDBIRes* store, const QString& fallback)
{
    // Accepts a null store, and uses the fallback for that as well as for a store that left no
    // error text.
    showError(store && !store->lastError().isEmpty() ? store->lastError() : fallback);
}

bool editCardHolderFilter(QWidget* parent, clsZDOSession* session, clsZDOFilter& filter, const QString& title)
{
    // Must come first, because the session's command is handed to the dialog below.
    if (!session || !session->isLinked()) {
        modMSGDB::showConnectionErrorMessage();
        return false;
    }
    // The dialog edits a copy, which is written back only when it reports success. Cancelling
    // therefore leaves the caller's filter as it was.
    clsZDOFilter copy;
    copy.assignObject(filter);
    session->synchronize(false);
    frmZDOFilter dialog(parent);
    dialog.initializeFilterData(session->getCommand(), nullptr, title, &copy, 0, modAdminAccRoles::getAllowCompanySetup());
    dialog.exec();
    if (!dialog.getExitStatus())
        return false;
    filter.assignObject(copy);
    return true;
}

DialogButtons layOutListDialog(QDialog* dialog, QWidget* list)
{
    auto* separator = new QFrame(dialog);
    separator->setObjectName(QStringLiteral("fraSeparator"));
    separator->setFrameShape(QFrame::HLine);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(list, 1);
    layout->addWidget(separator);
    clsDialogButtons buttons(dialog, clsDialogButtons::Arrangement::Box);
    buttons.box()->setObjectName(QStringLiteral("fraButtons"));
    buttons.helpTopic(clsDialogButtons::HelpTopic::ContextProperty);
    DialogButtons made;
    // The Close button is returned in the ok field; callers store it under their own name.
    made.ok = buttons.close();
    // Enter is Close wherever the focus is but on a button: with no
    // default of its own the dialog would take the list's Add, and Enter
    // in the list would open a new alert or access rule.
    made.ok->setDefault(true);
    made.help = buttons.help();
    buttons.addTo(layout);
    return made;
}

bool store(const std::function<bool(clsAdminDBIRes&)>& write, const QString& fallback)
{
    // The pointer is held for the whole call, so the store's error text can still be read after a
    // failed write. Without a store, write is not called and the fallback is shown.
    const auto res = resources();
    if (res && write(*res))
        return true;
    showStoreError(res.get(), fallback);
    return false;
}

} // namespace modRuleWindows

jRuleLocations::jRuleLocations(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jLogLocations1"));
    cboLocationOption = new QComboBox(this);
    cboLocationOption->setObjectName(QStringLiteral("cboLocationOption"));
    // The item data carries the option for getOption, but writeValuesToUI selects by position, so
    // all locations must stay at index 0 and selected locations at index 1.
    cboLocationOption->addItem(modCaptionsCommon::getCaptionAllLocations(), AllLocations);
    cboLocationOption->addItem(modL10::getLocalizedString(QStringLiteral("Selected Locations")), SelectedLocations);
    lstLocations = new QListWidget(this);
    lstLocations->setObjectName(QStringLiteral("lstLocations"));
    // The company's own names.
    modL10::setDoNotTranslate(lstLocations);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cboLocationOption);
    layout->addWidget(lstLocations);
    lstLocations->setMinimumHeight(60);
    // activated fires for a choice by the user and not for a change made in code, which is why
    // writeValuesToUI calls applyOption itself.
    connect(cboLocationOption, &QComboBox::activated, this, [this] { applyOption(); });
}

void jRuleLocations::applyOption()
{
    // Choosing all locations ticks and locks the rows. Going back to selected locations unlocks
    // them with the ticks still set, so the user starts from all and unticks.
    const bool all = getOption() == AllLocations;
    lstLocations->setEnabled(!all);
    if (all)
        for (int i = 0; i < lstLocations->count(); ++i)
            lstLocations->item(i)->setCheckState(Qt::Checked);
}

// Shows the locations the current user may see and remembers the other stored ones. With selected
// locations, stored IDs 3, 7, 0, 7 and visible locations 3 and 5, row 3 is ticked, row 5 is not, 7
// goes into m_hidden once and 0 is dropped. If the locations cannot be read the list is empty, and
// all positive IDs are kept as hidden.
void jRuleLocations::writeValuesToUI(int32_t option, const QList<int32_t>& locationIDs)
{
    lstLocations->clear();
    const auto res = modRuleWindows::resources();
    const AdminAccUserPtr user = modApp::getAdminAccUser();
    const auto visible = res ? res->getLocationsForUserID(user ? user->getUserID() : 0) : std::nullopt;
    QList<int32_t> shown;
    for (const auto& location : visible.value_or(QList<clsAdminDBIRes::NamedID>())) {
        modVisitorWindows::addCheckItem(lstLocations, location.name, location.id,
                                        option == AllLocations || locationIDs.contains(location.id));
        shown.append(location.id);
    }
    // Cleared for all locations too, or IDs from an earlier call would survive in the reused
    // control.
    m_hidden.clear();
    if (option != AllLocations)
        for (int32_t id : locationIDs)
            if (id > 0 && !shown.contains(id) && !m_hidden.contains(id))
                m_hidden.append(id);
    {
        const QSignalBlocker quiet(cboLocationOption);
        cboLocationOption->setCurrentIndex(option == AllLocations ? 0 : 1);
    }
    applyOption();
}

int32_t jRuleLocations::getOption() const
{
    return cboLocationOption->currentData().toInt();
}

QList<int32_t> jRuleLocations::getLocationIDs() const
{
    // All locations is expressed as the single ID 0, not as a list of the visible rows.
    if (getOption() == AllLocations)
        return {0};
    // Without the hidden IDs, saving would drop locations this user cannot see: with row 3 ticked
    // and 7 hidden the result is 3, 7. It can be empty if nothing is ticked or hidden.
    return modVisitorWindows::checkedIDs(lstLocations) + m_hidden;
}

// Makes one scope row per ID, all with the same group and cardholder: IDs 3 and 7 give two rows,
// all locations gives one row with location 0, and an empty choice gives no rows.
QList<clsAdminResScope> jRuleLocations::makeScopes(int32_t cardSourceID, const QString& cardHolderID) const
{
    QList<clsAdminResScope> scopes;
    for (int32_t id : getLocationIDs()) {
        clsAdminResScope scope;
        scope.setLocationID(id);
        scope.setCardSourceID(cardSourceID);
        scope.setCardHolderID(cardHolderID);
        scopes.append(scope);
    }
    return scopes;
}
