#pragma once
// What the access rule and alert windows share: the store of the open
// company, who may change which list, the message boxes they show, the
// cardholder filter dialog, and the location chooser of a rule or alert.
//
// Lists come in two styles: 0 the rules or alerts of a whole cardholder
// group, 1 the personal ones of one cardholder of the group.
#include "visitor/rules/clsAdminDBIRes.h"

#include <QList>
#include <QWidget>
#include <functional>
#include <cstdint>
#include <memory>

class QComboBox;
class QDialog;
class QPushButton;
class QListWidget;
class clsZDOFilter;
class clsZDOSession;

namespace modRuleWindows {

enum Style : int32_t { GroupStyle = 0, PersonalStyle = 1 };

// The resource store of the open company; nullptr when none is open.
std::shared_ptr<clsAdminDBIRes> resources();

// Whether the logged-in user may change that list: personal rules and
// alerts by their own rights, a group's by the right to set up the company.
// Says why not when not.
bool mayChangeAccessRules(int32_t style);
bool mayChangeAlerts(int32_t style);

// Message boxes with the program's name as title unless one is given; the
// texts are already localised.
void showError(const QString& text, const QString& title = QString());
void showInformation(const QString& text, const QString& title = QString());
// The store's own text, or the fallback when it gave none.
void showStoreError(const clsAdminDBIRes* store, const QString& fallback);

// The condition filter dialog on a copy of the filter over the session's
// command; true (and the filter changed) when the user accepted it. No
// session or one that is not linked shows the connection error.
bool editCardHolderFilter(QWidget* parent, clsZDOSession* session, clsZDOFilter& filter, const QString& title);

// A list dialog: the list above a separator, and Close (in ok), which
// closes it, and Help, which opens its help topic.
struct DialogButtons {
    QPushButton* ok = nullptr;
    QPushButton* help = nullptr;
};
DialogButtons layOutListDialog(QDialog* dialog, QWidget* list);

// Stores one rule or alert with its scope rows (one transaction in the
// store); on failure shows the store's text or the fallback and gives false.
bool store(const std::function<bool(clsAdminDBIRes&)>& write, const QString& fallback);

} // namespace modRuleWindows

// Where a rule or alert applies: "All Locations" (option 1, one scope at
// location 0) or "Selected Locations" (option 2, one scope per location)
// ticked among the locations the logged-in user may work at. Locations of
// the rule that the user cannot see are not offered and are kept as they
// are: an edit by someone who sees less never drops them.
class jRuleLocations : public QWidget {
    Q_OBJECT
public:
    enum Option : int32_t { AllLocations = 1, SelectedLocations = 2 };
    explicit jRuleLocations(QWidget* parent = nullptr);

    void writeValuesToUI(int32_t option, const QList<int32_t>& locationIDs);
    int32_t getOption() const;
    // The locations the scopes are written for (option 2): the ticked ones
    // and the hidden ones kept.
    QList<int32_t> getLocationIDs() const;
    bool isAnyLocationChosen() const { return !getLocationIDs().isEmpty(); }
    // The scope rows for the option, all of that group and cardholder.
    QList<clsAdminResScope> makeScopes(int32_t cardSourceID, const QString& cardHolderID) const;

    QComboBox* cboLocationOption = nullptr;
    QListWidget* lstLocations = nullptr;

private:
    void applyOption();

    QList<int32_t> m_hidden;
};
