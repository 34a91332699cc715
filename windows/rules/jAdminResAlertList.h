#pragma once
// The alerts of one cardholder group (list type 0) or the personal alerts
// of one cardholder of it (1): their names with Add, Edit and Delete, and a
// summary of the selected alert. Add and Edit run the alert dialog, which
// stores the alert itself; Delete asks, then removes it at once.
#include "windows/rules/clsScopedItems.h"
#include "visitor/rules/clsAdminResAlert.h"
#include "widgets/kit/jListEditorPanel.h"

#include <cstdint>

class QGroupBox;
class QLabel;
class clsZDOSession;

class jAdminResAlertList : public jListEditorPanel {
    Q_OBJECT
public:
    explicit jAdminResAlertList(QWidget* parent = nullptr);
    ~jAdminResAlertList() override;

    void initializeUI(int32_t selectedAlertID, int32_t listType, int32_t cardSourceID, const QString& cardHolderID,
                      clsZDOSession* session = nullptr);
    void refreshUI();
    bool areAlertsChanged() const { return isSetupChanged(); }
    // The listed alerts in list order.
    QList<AdminResAlertPtr> getAlertList() const;
    bool isInputValid() const { return true; }
    void setZDOSession(clsZDOSession* session) { m_session = session; }

    QGroupBox* fraAlerts = nullptr;
    QGroupBox* fraAlertInfo = nullptr;
    QLabel* lblType = nullptr;
    QLabel* lblShowBefore = nullptr;
    QLabel* lblShowBeforeAction = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblTitleValue = nullptr;
    QGroupBox* fraEmailAddress = nullptr;
    QLabel* lblEmailAddress = nullptr;
    QGroupBox* fraClearance = nullptr;
    QLabel* lblClearanceRequired = nullptr;
    QGroupBox* fraMessage = nullptr;
    QLabel* lblMessage = nullptr;

protected:
    void setUIForSelectedItem(const ItemDescPtr& item) override;
    void jItemDesc1_addItem(ItemDescPtr& item, bool& succeeded) override;
    void jItemDesc1_editItem(ItemDescPtr& item, bool& succeeded) override;
    void jItemDesc1_deleteItem(ItemDescPtr& item, bool& succeeded) override;

private:
    void fillListWithAlerts(int32_t selectID);
    bool runDialog(clsAdminResAlert& alert, bool isEdit);

    int32_t m_type = 0;
    int32_t m_cardSourceID = 0;
    QString m_cardHolderID;
    clsZDOSession* m_session = nullptr;
    clsScopedItems<clsAdminResAlert> m_alerts;
};
