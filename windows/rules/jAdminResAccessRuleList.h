#pragma once
// The access rules of one cardholder group (style 0) or the personal rules
// of one cardholder of it (style 1): their names with Add, Edit and Delete,
// and a summary of the selected rule. Add and Edit run the Access Rule
// dialog, which stores the rule itself; Delete asks, then removes the rule
// from the company file at once. The control remembers that anything
// changed.
#include "windows/rules/clsScopedItems.h"
#include "visitor/rules/clsAdminResAccessRule.h"
#include "widgets/kit/jListEditorPanel.h"

#include <cstdint>

class QGroupBox;
class QLabel;
class clsZDOSession;

class jAdminResAccessRuleList : public jListEditorPanel {
    Q_OBJECT
public:
    explicit jAdminResAccessRuleList(QWidget* parent = nullptr);
    ~jAdminResAccessRuleList() override;

    void initializeUI(int32_t selectedRuleID, int32_t ruleStyle, int32_t cardSourceID, const QString& cardHolderID,
                      clsZDOSession* session = nullptr);
    void refreshUI();
    bool areRulesChanged() const { return isSetupChanged(); }
    AdminResAccessRulePtr getSelectedRule() const;
    // The listed rules in list order (the control's own records).
    QList<AdminResAccessRulePtr> getAccessRuleList() const;
    bool isInputValid() const { return true; }
    void setZDOSession(clsZDOSession* session) { m_session = session; }

    QGroupBox* fraAccessRules = nullptr;
    QGroupBox* fraAccessRuleInfo = nullptr;
    QLabel* lblIsAllowed = nullptr;
    QLabel* lblStartDate = nullptr;
    QLabel* lblEndDate = nullptr;
    QLabel* lblStartTime = nullptr;
    QLabel* lblEndTime = nullptr;
    QLabel* lblDays = nullptr;

protected:
    void setUIForSelectedItem(const ItemDescPtr& item) override;
    void jItemDesc1_addItem(ItemDescPtr& item, bool& succeeded) override;
    void jItemDesc1_editItem(ItemDescPtr& item, bool& succeeded) override;
    void jItemDesc1_deleteItem(ItemDescPtr& item, bool& succeeded) override;

private:
    void fillListWithAccessRules(int32_t selectID);
    bool runDialog(clsAdminResAccessRule& rule, bool isEdit);

    int32_t m_style = 0;
    int32_t m_cardSourceID = 0;
    QString m_cardHolderID;
    clsZDOSession* m_session = nullptr;
    clsScopedItems<clsAdminResAccessRule> m_rules;
};
