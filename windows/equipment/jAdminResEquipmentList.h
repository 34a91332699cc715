#pragma once
// The company's equipment as a list of names with Add, Edit and Delete,
// and beside it the selected item's description and location. Add and
// Edit run the equipment dialog, which stores the item itself; Delete
// asks first. The host reads afterwards whether anything changed.
#include "widgets/kit/jListEditorPanel.h"

#include <cstdint>

class QGroupBox;
class QLabel;

class jAdminResEquipmentList : public jListEditorPanel {
    Q_OBJECT
public:
    explicit jAdminResEquipmentList(QWidget* parent = nullptr);

    void initializeUI(int32_t selectedEquipmentID);
    bool isInputValid() const { return true; }

    QGroupBox* fraDescription = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblLocationName = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void setUIForSelectedItem(const ItemDescPtr& item) override;
    void jItemDesc1_addItem(ItemDescPtr& item, bool& succeeded) override;
    void jItemDesc1_editItem(ItemDescPtr& item, bool& succeeded) override;
    void jItemDesc1_deleteItem(ItemDescPtr& item, bool& succeeded) override;

private:
    void fitListButtons();
    // The equipment dialog on the entry's item (a new one when adding);
    // true when it was stored, the entry then showing it.
    bool runDialog(ItemDescPtr& item, bool edit, const QString& location);
};
