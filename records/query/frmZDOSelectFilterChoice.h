#pragma once
// "Select Filter": which filter a data command's records go through: none,
// one of its saved filters by name, or its own custom filter edited in the
// filter-criteria editor. Ok writes all three into the working choice
// (the saved name and the custom filter are kept even when not in force);
// Cancel changes nothing, whatever was changed in the saved filters. A
// choice the dialog has no option for (no rows) stays as it is when Ok is
// pressed with no option chosen.
#include "data/select/clsZDOSelectChoices.h"
#include "records/query/modQueryDialogs.h"

#include <QDialog>

class QRadioButton;
class clsZDOCommand;
class dOZFilter;
class dOZFilterSelection;

class frmZDOSelectFilterChoice : public QDialog {
    Q_OBJECT
public:
    explicit frmZDOSelectFilterChoice(QWidget* parent = nullptr);

    // allowCustomSql: the user may set up databases: filter with typed SQL
    // and open the Filter List of saved filters.
    void setUIData(clsZDOCommand* command, const clsZDOSelectFilterChoice* choice, bool allowCustomSql);
    const clsZDOSelectFilterChoice* getZDOSelectFilterChoice() const { return &m_choice; }
    bool getExitStatus() const { return m_exit; }

    QRadioButton* optFilterNone = nullptr;
    QRadioButton* optFilterStored = nullptr;
    dOZFilterSelection* dOZFilterSelection1 = nullptr;
    QRadioButton* optFilterObject = nullptr;
    dOZFilter* dOZFilter1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    void enableChoices();
    void cmdOK_Click();

    clsZDOSelectFilterChoice m_choice;
    clsZDOCommand* m_command = nullptr;
    bool m_exit = false;
};
