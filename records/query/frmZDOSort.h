#pragma once
// "Sort Setup": the sort-criteria editor with Ok, Cancel and Help. Ok
// closes only when the editor's checks pass; the caller then takes the new
// sort. The sort handed in is never changed.
#include "data/filter/clsZDOSort.h"
#include "records/query/modQueryDialogs.h"

#include <QDialog>
#include <memory>

class clsZDOCommand;
class dOZSort;

class frmZDOSort : public QDialog {
    Q_OBJECT
public:
    explicit frmZDOSort(QWidget* parent = nullptr);

    void initializeSortData(clsZDOCommand* command, const clsZDOSort* sort);
    bool getExitStatus() const { return m_exit; }
    std::unique_ptr<clsZDOSort> getSort() const;

    dOZSort* dOZSort1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    void cmdOK_Click();
    bool m_exit = false;
};
