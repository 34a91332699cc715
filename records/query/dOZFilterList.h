#pragma once
// The saved filters of a data command by name, with Add, Edit and Delete,
// and beside them the match condition of the selected filter. It edits its
// own copy of the list; adding and editing go through Filter Setup,
// deleting asks first. Every accepted change sets the setup-changed flag.
#include "core/collections/clsItemDesc.h"
#include "core/collections/clsItemDescList.h"

#include <QWidget>

class QFrame;
class QLabel;
class QPlainTextEdit;
class clsZDOCommand;
class jItemDescList;

class dOZFilterList : public QWidget {
    Q_OBJECT
public:
    explicit dOZFilterList(QWidget* parent = nullptr);

    // Keeps the command, shows a copy of list (a missing list is an empty
    // one) and selects the named filter, compared without regard to case.
    void initializeUI(clsZDOCommand* command, const clsItemDescList* list, const QString& name);
    // The edited copy.
    const clsItemDescList* getFilterList() const;
    bool isSetupChanged() const { return m_changed; }

    jItemDescList* jidlFilterList = nullptr;
    QFrame* fraFilterDescription = nullptr;
    QLabel* lblFilter = nullptr;
    QPlainTextEdit* txtFilterDescription = nullptr;
    QLabel* lblErrorMessage = nullptr;

private:
    void showNoSelection();
    void showDescription(const ItemDescPtr& entry);
    void addItem(ItemDescPtr& entry, bool& accepted);
    void editItem(ItemDescPtr& entry, bool& accepted);
    void deleteItem(ItemDescPtr& entry, bool& accepted);

    clsZDOCommand* m_command = nullptr;
    bool m_changed = false;
};
