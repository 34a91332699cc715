#pragma once
// The company's locations on the Company Setup dialog: the list with Add,
// Edit and Delete, and the selected location's description beside it.
// Every change is stored at once (by the location dialog, or by the
// store's delete, which also takes the location's access rules and alerts);
// the panel keeps its list in step and remembers that the setup changed.
#include "core/collections/clsItemDesc.h"

#include <QWidget>
#include <functional>
#include <memory>

class QGroupBox;
class QLabel;
class clsEventQueue;
class jItemDescList;

class jAdminResLocationList : public QWidget {
    Q_OBJECT
public:
    explicit jAdminResLocationList(QWidget* parent = nullptr);

    // Fills the list and selects the location of that ID (none: the list's
    // own selection stays).
    void initializeUI(int32_t locationID);
    bool isSetupChanged() const { return m_setupChanged; }
    // At least one location, or the user chose to go on without one.
    bool isInputValid();

    jItemDescList* jItemDescList1 = nullptr;
    QGroupBox* fraDescription = nullptr;
    QLabel* lblDescription = nullptr;

signals:
    void setupChanged();

private:
    void fillListWithLocations();
    void setUIForSelectedItem(const ItemDescPtr& item);
    void jItemDesc1_addItem(ItemDescPtr& item, bool& succeeded);
    void jItemDesc1_editItem(ItemDescPtr& item, bool& succeeded);
    void jItemDesc1_deleteItem(ItemDescPtr& item, bool& succeeded);
    void markChanged();
    void offerEquipmentOf(int32_t locationID, const QString& locationName);

    bool m_setupChanged = false;
    std::shared_ptr<clsEventQueue> m_eventQueue;
};
