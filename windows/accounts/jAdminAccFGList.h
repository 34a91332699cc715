#pragma once
// The user groups of the company file: their names in the item list with
// Add, Edit and Delete on the left, the selected group's description and a
// summary of the permissions it grants on the right. Every change is stored
// when it is confirmed (the group properties dialog stores additions and
// changes, Delete removes the group with its memberships and permissions).
// Built-in groups are shown but neither changed nor deleted.
#include "core/collections/clsItemDesc.h"

#include <QWidget>
#include <cstdint>
#include <memory>

class QGroupBox;
class QLabel;
class clsEventQueue;
class jItemDescList;

class jAdminAccFGList : public QWidget {
    Q_OBJECT
public:
    explicit jAdminAccFGList(QWidget* parent = nullptr);
    ~jAdminAccFGList() override;

    // Fills the list from the company file and selects that group (0: none).
    void initializeUI(int32_t groupID);
    // Set by every stored add, change or delete; never set back.
    bool isSetupChanged() const { return m_setupChanged; }
    // An empty list asks whether to go on without groups.
    bool isInputValid();

    jItemDescList* jItemDescList1 = nullptr;
    QGroupBox* fraDescription = nullptr;
    QLabel* lblDescription = nullptr;
    QGroupBox* fraRoles = nullptr;
    QLabel* lblRoles = nullptr;
    QLabel* lblMessage = nullptr;

private:
    void setUIForSelectedItem(const ItemDescPtr& item);
    void setMessage(const QString& text);
    void jItemDescList1_addItem(ItemDescPtr& item, bool& succeeded);
    void jItemDescList1_editItem(ItemDescPtr& item, bool& succeeded);
    void jItemDescList1_deleteItem(ItemDescPtr& item, bool& succeeded);
    // Shows the group dialog for a new group (0) or a stored one; true when
    // it stored the group, which the item then shows.
    bool runGroupSetup(int32_t groupID, clsItemDesc& item);

    std::shared_ptr<clsEventQueue> m_eventQueue;
    bool m_setupChanged = false;
};
