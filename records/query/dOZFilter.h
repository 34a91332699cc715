#pragma once
// The filter-criteria editor: edits a copy of one filter of a data command,
// either as a grid of criteria (opening parentheses, field, condition,
// value, closing parentheses, Combine) or as an SQL condition typed by the
// user. The typed condition is offered only to a user allowed to set up
// databases; it is tried read-only before it is accepted.
//
// UI option 0: "Apply Filter" switches the filter on and off (a stored
// filter, a record list's filter); 1: a condition that always applies (a
// print condition, a cardholder scope), texts without the "Not ... With"
// methods; 2: the columns of two tables compared (a custom join).
#include "data/filter/clsZDOFilter.h"

#include <QWidget>
#include <functional>
#include <memory>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class clsZDOCommand;
class clsZDOXColumnList;
class jCriteriaGrid;
class jHyperLabel;

class dOZFilter : public QWidget {
    Q_OBJECT
public:
    explicit dOZFilter(QWidget* parent = nullptr);
    ~dOZFilter() override;

    void setKvqFilterUIOption(int32_t option);
    int32_t kvqFilterUIOption() const { return m_option; }

    // Keeps the command (its columns, quoting and trial query), copies the
    // filter and shows it. allowCustomSql: the user may type SQL.
    void initializeFilterData(clsZDOCommand* command, const clsZDOFilter* filter, int32_t uiOption,
                              bool allowCustomSql);
    // The working filter, the same object on every call, filled from the
    // controls.
    clsZDOFilter* getFilter();
    // The working filter as the last getFilter or isInputValid filled it,
    // without reading the controls again.
    clsZDOFilter* getFilterAsRead() { return &m_filter; }
    // The checks a host runs before it takes the filter; each failure shows
    // its message. The last is the command's read-only trial, or, when the
    // host set one, the host's own trial (where the filter will be applied),
    // which stands for it.
    bool isInputValid();
    void setTrial(std::function<bool(const clsZDOFilter& filter, QString* error)> trial) { m_trial = std::move(trial); }

    QCheckBox* chkApplyMatchCondition = nullptr;
    QGroupBox* fraFilter = nullptr;
    QRadioButton* optSpecifyFilter = nullptr;
    QRadioButton* optUseCustomFilter = nullptr;
    jHyperLabel* jhlClearFilter = nullptr;
    jCriteriaGrid* msgFilterCriteria = nullptr;
    QLineEdit* txtBuiltSQLExpression = nullptr;
    QPlainTextEdit* txtCustomFilter = nullptr;

signals:
    void editModeChanged(bool isEditing);
    void flexGridGotFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFilter(const clsZDOFilter& filter);
    void writeCriteriaToGrid(const clsZDOFilterCriteriaList& list);
    void writeFilterOption();
    void enableMatchConditionUI(bool enabled);
    void showMode();
    void refreshBuiltExpression();
    void jhlClearFilter_Click();
    QWidget* makeEditor(QWidget* parent, int row, int column);
    void commitEditor(QWidget* editor, int row, int column);
    void setRowColumn(int row, const QString& name);
    void setLogicalOperation(int row, int32_t op);
    int32_t rowType(int row) const;
    int32_t sourceType() const;
    bool isCustomMode() const;
    // The criteria of the grid, in the working filter.
    void readGrid();

    clsZDOCommand* m_command = nullptr;
    clsZDOFilter m_filter;
    std::shared_ptr<clsZDOXColumnList> m_left;
    std::shared_ptr<clsZDOXColumnList> m_right;
    int32_t m_option = 0;
    bool m_allowCustom = false;
    int m_filling = 0;
    std::function<bool(const clsZDOFilter&, QString*)> m_trial;
};
