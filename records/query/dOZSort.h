#pragma once
// The sort-criteria editor: "Sort Fields" switches sorting on or off; a
// grid lists the columns to sort on in order of precedence, each with its
// direction and a Combine keyword (AND another criterion follows, END the
// list ends). It offers only the command's columns that can be sorted on
// and hands back a new sort: the sort it was given is never changed.
#include "data/filter/clsZDOSort.h"

#include <QWidget>
#include <memory>

class QCheckBox;
class clsZDOCommand;
class clsZDOXColumnList;
class jCriteriaGrid;

class dOZSort : public QWidget {
    Q_OBJECT
public:
    explicit dOZSort(QWidget* parent = nullptr);
    ~dOZSort() override;

    void initializeSortData(clsZDOCommand* command, const clsZDOSort* sort);
    // A new sort built from the check box and every row.
    std::unique_ptr<clsZDOSort> getSort() const;
    bool isInputValid();

    QCheckBox* chkSortFields = nullptr;
    jCriteriaGrid* msgSortCriteria = nullptr;

signals:
    void editModeChanged(bool isEditing);
    void flexGridGotFocus();

private:
    QWidget* makeEditor(QWidget* parent, int row, int column);
    void commitEditor(QWidget* editor, int row, int column);

    clsZDOCommand* m_command = nullptr;
    std::shared_ptr<clsZDOXColumnList> m_columns;
};
