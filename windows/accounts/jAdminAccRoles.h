#pragma once
// The sixteen permissions of a user group as check boxes under the headings
// "Operations", "Administration", "Database" and "Logs" (jAdminAccRolesTable.h).
// The headings and captions show as designed in every language: the form
// localisation does not enter this control.
// Two rules tie the log boxes together: managing logs needs one of the view
// rights, and viewing all logs includes viewing the local ones. They run
// after setRoles and after either view box changes, so getRoles reads back a
// set that obeys them.
// In the ID-card program the five boxes only the visitor program uses are
// hidden; they keep their places and the values setRoles gave them, so
// those flags pass through unchanged.
#include "visitor/accounts/clsAdminAccRoles.h"

#include <QWidget>
#include <array>
#include <memory>

class QCheckBox;
class QLabel;
class clsEventQueue;

class jAdminAccRoles : public QWidget {
    Q_OBJECT
public:
    explicit jAdminAccRoles(QWidget* parent = nullptr);
    ~jAdminAccRoles() override;

    // Sets each box from its flag, then applies the rules; without a set,
    // the defaults of a new set: every permission granted.
    void setRoles(const clsAdminAccRoles* roles);
    // A new set: each flag granted exactly when its box is checked (hidden
    // and disabled boxes count like the others).
    clsAdminAccRoles getRoles() const;

    QCheckBox* box(Role role) const { return m_boxes[static_cast<size_t>(role)]; }
    QSize minimumSizeHint() const override;

    QLabel* lblOperation = nullptr;
    QLabel* lblAdministration = nullptr;
    QLabel* lblDatabase = nullptr;
    QLabel* lblLogs = nullptr;

private:
    void applyDependencyRules();

    std::array<QCheckBox*, kRoleCount> m_boxes{};
    std::shared_ptr<clsEventQueue> m_queue;
};
