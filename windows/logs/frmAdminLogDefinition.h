#pragma once
// The Custom Log dialog: the name and description of a log definition,
// its date range, scope (locations, groups, actions and results, users),
// columns, report-field conditions and special condition, on four tabs.
// It edits the definition it is given only on Save, after checking that
// everything needed is chosen and that no other log has the name.
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>

class clsAdminLogDefinition;
class jLogActions;
class jLogCardholderGroups;
class jLogDateRange;
class jLogDisplayColumns;
class jLogFlags;
class jLogLocations;
class jLogReportFilters;
class jLogUsers;

class frmAdminLogDefinition : public QDialog {
    Q_OBJECT
public:
    explicit frmAdminLogDefinition(QWidget* parent = nullptr);

    // otherNames: the names of the other logs of the list (for the name
    // check).
    void initializeDialog(clsAdminLogDefinition* definition, int32_t cardSourceID, int32_t locationID,
                          const QStringList& otherNames);
    bool getExitStatus() const { return m_saved; }
    bool isDataValid();

    QTabWidget* SSTab1 = nullptr;
    QLineEdit* txtLogDefinitionName = nullptr;
    QLineEdit* txtLogDefinitionDescription = nullptr;
    jLogDateRange* jLogDateRange1 = nullptr;
    jLogLocations* jLogLocations1 = nullptr;
    jLogCardholderGroups* jLogCardholderGroups1 = nullptr;
    jLogActions* jLogActions1 = nullptr;
    jLogUsers* jLogUsers1 = nullptr;
    jLogDisplayColumns* jLogDisplayColumns1 = nullptr;
    jLogReportFilters* jLogReportFilters1 = nullptr;
    jLogFlags* jLogFlags1 = nullptr;
    QCheckBox* chkIsBuiltIn = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdHelp_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void readValues();

    clsAdminLogDefinition* m_definition = nullptr;
    QStringList m_otherNames;
    QString m_originalName;
    bool m_saved = false;
};
