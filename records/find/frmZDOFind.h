#pragma once
// "Find": the text to look for, the column to look in (all searchable
// columns by default), how a field must hold the text and whether case
// matters, with Find Next and Find Previous. Each of them hands a complete
// criteria to the owner (find); the dialog searches nothing itself and
// stays open until Close. The match mode is kept in the user's database
// options.
#include "data/filter/clsZDOFindCriteria.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class frmZDOFind : public QDialog {
    Q_OBJECT
public:
    explicit frmZDOFind(QWidget* parent = nullptr);

    // The searchable columns and the criteria to start from; false (with
    // the no-searchable-fields message) when there is no column to search.
    bool initializeUI(const QStringList& columns, const clsZDOFindCriteria& criteria);
    // A new criteria read from the controls, direction 0.
    clsZDOFindCriteria getFindCriteria() const;

    QLabel* lblFindWhat = nullptr;
    QLineEdit* txtFindWhat = nullptr;
    QLabel* lblLookIn = nullptr;
    QComboBox* cboLookIn = nullptr;
    QLabel* lblMatchCriteria = nullptr;
    QComboBox* cboMatchCriteria = nullptr;
    QCheckBox* chkMatchCase = nullptr;
    QPushButton* cmdFindNext = nullptr;
    QPushButton* cmdFindPrevious = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;

signals:
    void find(const clsZDOFindCriteria& criteria);

private:
    void notifyClient(int32_t direction);
    void updateFindButtons();
};
