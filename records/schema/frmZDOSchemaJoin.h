#pragma once
// "Custom Join Properties": one custom join of a data session's schema, its
// name (beginning with "$"), its left and right tables and the relation
// between them. Works on its own copy of the edited entry; Ok hands back a
// validated name and a new join read from the dialog.
#include "core/collections/clsEventQueue.h"
#include "core/collections/clsItemDesc.h"

#include <QDialog>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class clsItemDescList;
class clsZDOSchemaJoin;
class clsZDOSession;
class dOZFilter;

class frmZDOSchemaJoin : public QDialog {
    Q_OBJECT
public:
    explicit frmZDOSchemaJoin(QWidget* parent = nullptr);
    ~frmZDOSchemaJoin() override;

    // session: its schema's catalog offers the tables, its connection runs
    // the trial query; existing: the join list's entries, for unique
    // names; entry: the entry to edit (an empty name for a new join).
    void initializeDialog(clsZDOSession* session, const clsItemDescList* existing, const clsItemDesc& entry);
    bool getExitStatus() const { return m_exit; }
    const clsItemDesc& getItemDesc() const { return m_entry; }
    // The name box's text without leading and trailing blanks: the one
    // form of the name every check and the stored entry use.
    QString getJoinName() const;

    QLabel* lblJoinName = nullptr;
    QLineEdit* txtJoinName = nullptr;
    QLabel* lblJoinNameConvention = nullptr;
    QLabel* lblLHSTableName = nullptr;
    QComboBox* cboLHSTableName = nullptr;
    QLabel* lblRHSTableName = nullptr;
    QComboBox* cboRHSTableName = nullptr;
    QLabel* lblJoinCondition = nullptr;
    dOZFilter* dOZFilter1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void cmdOK_Click();
    void fillTableBoxes();
    void writeJoinToUI(const clsZDOSchemaJoin& join);
    void initializeRelationEditor(const clsZDOSchemaJoin& join);
    void refreshRelationEditor();
    void readJoinFromUI(clsZDOSchemaJoin& join);
    bool isInputValid();
    bool isJoinNameValid();
    bool areJoinTablesValid();
    bool isJoinRelationValid();

    clsZDOSession* m_session = nullptr;
    const clsItemDescList* m_existing = nullptr;
    clsItemDesc m_entry;
    QString m_originalName;
    bool m_exit = false;
    std::unique_ptr<class clsZDOCommand> m_command;
    clsEventQueue m_events;
};
