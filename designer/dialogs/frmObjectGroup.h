#pragma once
// An object group's properties: its members in a tree, nested groups as
// branches. Double-click, Enter or Space on a member opens that member's
// own dialog, which edits it where it lives inside the group; the group
// re-fits its bounds to its members when the dialog closes, by Ok or by
// its close box. Members of the same name are separate nodes. The dialog
// reports a change when any member dialog changed its member, so the
// caller records every member edit of one showing as one step.
#include "designer/dialogs/frmPropertyDialog.h"

class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class clsObjectGroup;

class frmObjectGroup : public frmPropertyDialog {
    Q_OBJECT
public:
    explicit frmObjectGroup(QWidget* owner = nullptr);

    void disableApply(bool disabled) override;
    // Opens the dialog of the member the node stands for; nested groups
    // and the root open nothing.
    void openMember(QTreeWidgetItem* node);

    QTreeWidget* tviewObjectGroup = nullptr;
    QLabel* lblObjectGroupMessage = nullptr;

protected:
    bool hasPrintCondition() const override { return false; }
    void writeValuesToUI(const clsObject& object) override;
    void readValuesFromUI(clsObject&) override {}
    bool handBack() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void reject() override;

private:
    void addNodes(QTreeWidgetItem* parent, const clsObjectGroup& group);
    void refitGroup();
};
