#pragma once
// The company's locations on the Company Setup dialog: the list with Add,
// Edit and Delete, and the selected location's description beside it.
// Every change is stored at once (by the location dialog, or by the
// store's delete, which also takes the location's access rules and alerts);
// the panel keeps its list in step and remembers that the setup changed.
#include "widgets/kit/jListEditorPanel.h"

class QGroupBox;
class QLabel;

class jAdminResLocationList : public jListEditorPanel {
    Q_OBJECT
public:
    explicit jAdminResLocationList(QWidget* parent = nullptr);

    // Fills the list and selects the location of that ID (none: the list's
    // own selection stays).
    void initializeUI(int32_t locationID);
    // At least one location, or the user chose to go on without one.
    bool isInputValid();

    QGroupBox* fraDescription = nullptr;
    QLabel* lblDescription = nullptr;

protected:
    void setUIForSelectedItem(const ItemDescPtr& item) override;
    void jItemDesc1_addItem(ItemDescPtr& item, bool& succeeded) override;
    void jItemDesc1_editItem(ItemDescPtr& item, bool& succeeded) override;
    void jItemDesc1_deleteItem(ItemDescPtr& item, bool& succeeded) override;

private:
    void offerEquipmentOf(int32_t locationID, const QString& locationName);
};
