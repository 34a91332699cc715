#pragma once
// The company's equipment as a list of names with Add, Edit and Delete,
// and beside it the selected item's description and location. Add and
// Edit run the equipment dialog, which stores the item itself; Delete
// asks first. The host reads afterwards whether anything changed.
#include "core/collections/clsItemDesc.h"

#include <QWidget>
#include <cstdint>

class QGroupBox;
class QLabel;
class jItemDescList;

class jAdminResEquipmentList : public QWidget {
    Q_OBJECT
public:
    explicit jAdminResEquipmentList(QWidget* parent = nullptr);

    void initializeUI(int32_t selectedEquipmentID);
    bool isSetupChanged() const { return m_setupChanged; }
    bool isInputValid() const { return true; }

    jItemDescList* jItemDescList1 = nullptr;
    QGroupBox* fraDescription = nullptr;
    QLabel* lblDescription = nullptr;
    QLabel* lblLocationName = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fitListButtons();
    void fillListWithEquipment();
    void setUIForSelectedItem(const ItemDescPtr& item);
    void addItem(ItemDescPtr& item, bool& accepted);
    void editItem(ItemDescPtr& item, bool& accepted);
    void deleteItem(ItemDescPtr& item, bool& accepted);
    // The equipment dialog on the entry's item (a new one when adding);
    // true when it was stored, the entry then showing it.
    bool runDialog(ItemDescPtr& item, bool edit, const QString& location);

    bool m_setupChanged = false;
    bool m_filling = false;
};
