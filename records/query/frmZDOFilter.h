#pragma once
// "Filter Setup": the filter-criteria editor with a name box, Ok, Cancel
// and Help. In list mode it adds or edits one named filter of a stored
// filter list; in condition mode (no list) it edits one filter object,
// which Ok alone changes. Names are compared trimmed and without regard to
// case; an edited filter may keep its name or change only its case.
#include "data/filter/clsZDOFilter.h"
#include "records/query/modQueryDialogs.h"

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class clsItemDescList;
class clsZDOCommand;
class dOZFilter;

class frmZDOFilter : public QDialog {
    Q_OBJECT
public:
    explicit frmZDOFilter(QWidget* parent = nullptr);

    // list: the stored filters (list mode) or null (condition mode, where
    // filter is the object Ok writes and name the title).
    void initializeFilterData(clsZDOCommand* command, clsItemDescList* list, const QString& name, clsZDOFilter* filter,
                              int32_t uiOption, bool allowCustomSql);
    bool getExitStatus() const { return m_exit; }
    QString getDescName() const;

    QFrame* fraDesc = nullptr;
    QLabel* lblDescName = nullptr;
    QLineEdit* txtDescName = nullptr;
    dOZFilter* dOZFilter1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    void cmdOK_Click();
    bool isNameValid();

    clsItemDescList* m_list = nullptr;
    clsZDOFilter* m_target = nullptr;
    clsZDOFilter m_working;
    QString m_initialName;
    bool m_exit = false;
};
