#pragma once
// One saved filter chosen by name from a list of saved filters, with a
// "..." button beside it that opens the Filter List to add, edit and
// delete them. It works on its own copy of the list and tells its host
// when the list was changed.
#include "core/collections/clsItemDescList.h"

#include <QWidget>
#include <memory>

class QComboBox;
class QToolButton;
class clsEventQueue;
class clsZDOCommand;

class dOZFilterSelection : public QWidget {
    Q_OBJECT
public:
    explicit dOZFilterSelection(QWidget* parent = nullptr);
    ~dOZFilterSelection() override;

    // Whether the "..." button is shown.
    bool kvqAllowModification() const { return m_allowModification; }
    void setKvqAllowModification(bool allow);

    // Keeps the command, copies list (a missing list is an empty one) and
    // selects the named filter, or the first entry when it is not there.
    // includeNone puts "<None>" first, which stands for no filter.
    void initializeUI(clsZDOCommand* command, const clsItemDescList* list, const QString& name, bool includeNone);
    // The selected filter's name; empty for "<None>" or an empty list.
    QString getSelectedFilterName() const;
    const clsItemDescList* getFilterList() const { return &m_list; }

    QComboBox* cboFilterList = nullptr;
    QToolButton* cmdShowFilterList = nullptr;

signals:
    void filterChanged(const QString& name);
    void listModified(const clsItemDescList* list, const QString& name);

private:
    void fill(const QString& name);
    void cboFilterList_Click();
    void cmdShowFilterList_Click();

    clsZDOCommand* m_command = nullptr;
    clsItemDescList m_list;
    bool m_includeNone = false;
    bool m_allowModification = true;
    QString m_lastSelected;
    std::shared_ptr<clsEventQueue> m_filling;
};
