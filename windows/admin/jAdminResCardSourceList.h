#pragma once
// The company's cardholder groups: the list with Add, Edit and Delete and a
// preview of the selected group's badge design (or a note that the group
// has none to show). Add and Edit open the Cardholder Group Properties
// dialog, which stores the group itself; Delete removes the group with its
// permissions and the scopes of its access rules and alerts in one
// transaction. The panel remembers whether anything changed.
#include "widgets/kit/jListEditorPanel.h"

class QFrame;
class QGroupBox;
class QLabel;
class jDocumentSnapshot;

class jAdminResCardSourceList : public jListEditorPanel {
    Q_OBJECT
public:
    explicit jAdminResCardSourceList(QWidget* parent = nullptr);

    // Fills the list and selects the group of that ID (none: the list's own
    // selection stays).
    void initializeUI(int32_t cardSourceID);
    // At least one group, or the user chose to go on without one.
    bool isInputValid();

    QGroupBox* fraPreview = nullptr;
    jDocumentSnapshot* jDocumentSnapshot1 = nullptr;
    QFrame* fraErrorMesage = nullptr;
    QLabel* lblErrorMsg = nullptr;

protected:
    void setUIForSelectedItem(const ItemDescPtr& item) override;
    void jItemDesc1_addItem(ItemDescPtr& item, bool& succeeded) override;
    void jItemDesc1_editItem(ItemDescPtr& item, bool& succeeded) override;
    void jItemDesc1_deleteItem(ItemDescPtr& item, bool& succeeded) override;
};
