#pragma once
// "Manage Custom Joins": the custom joins of a document's data session in
// a list with Add, Edit and Delete and a description of the chosen join.
// It works on a copy of the joins; the caller applies the list after Ok.
#include "data/select/clsZDOSchemaJoin.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class clsZDOSession;
class dOZSchemaJoinList;

class frmZDOSchemaJoinList : public QDialog {
    Q_OBJECT
public:
    explicit frmZDOSchemaJoinList(QWidget* parent = nullptr);

    // linkedTable: the document's associated table source, to tell when it
    // was edited or deleted.
    void initializeDialog(clsZDOSession* session, const clsZDOSchemaJoinList* joins, const QString& selected,
                          const QString& linkedTable);
    // True only after Ok with the list changed.
    bool getExitStatus() const;
    const clsZDOSchemaJoinList& getSchemaJoinList() const;
    bool isListChanged() const;
    // The associated join was edited (renamed or not) or deleted.
    bool hasAssociatedTableChanged() const;
    QString getSelectedJoin() const;

    dOZSchemaJoinList* jDOSJLJoins = nullptr;
    // The list's own controls.
    QListWidget* lstJoins = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QLabel* lblErrorMsg = nullptr;
    QLineEdit* txtLHSTable = nullptr;
    QLineEdit* txtRHSTable = nullptr;
    QPlainTextEdit* txtJoinCondition = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    bool m_exit = false;
};
