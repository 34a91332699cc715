#pragma once
// "Specify Criteria": where a record search looks (one column or all
// searchable ones), how a field must hold the text, and whether case
// matters. It edits a criteria of its own; OK keeps the choices (and
// stores them as the user's database options), Cancel drops them.
#include "data/filter/clsZDOFindCriteria.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class clsZDOFind;

class frmZDOFindCriteria : public QDialog {
    Q_OBJECT
public:
    explicit frmZDOFindCriteria(QWidget* parent = nullptr);

    // Fills the controls from the find; false (the dialog is not to be
    // shown) when its recordset cannot be searched or has no searchable
    // column.
    bool initializeUI(clsZDOFind* find);
    // The same for a search whose searchable columns are known (the
    // database runs it); false, with the message, when there are none.
    bool initializeUI(const QStringList& searchableColumns, const clsZDOFindCriteria& criteria);
    bool getExitStatus() const { return m_exitStatus; }
    const clsZDOFindCriteria* getFindCriteria() const { return &m_criteria; }

    QLabel* lblLookIn = nullptr;
    QComboBox* cboLookIn = nullptr;
    QLabel* lblMatchCriteria = nullptr;
    QComboBox* cboMatchCriteria = nullptr;
    QCheckBox* chkMatchCase = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    void reject() override;

private:
    bool fillLookInBox(clsZDOFind* find);
    bool fillLookInBox(const QStringList& columns);
    void writeValuesToUI(const clsZDOFindCriteria* criteria);
    void readValuesFromUI();
    void saveFindOptions() const;

    clsZDOFindCriteria m_criteria;
    bool m_exitStatus = false;
};
