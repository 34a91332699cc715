#pragma once
// The custom joins of a document's data session in a list with Add, Edit
// and Delete and a description of the chosen join. It works on its own
// copy of the joins; with applyToSession each accepted change is written
// into the session's schema at once (the Database Schema dialog), without
// it the host applies the list when it is accepted (Manage Custom Joins).
#include "data/select/clsZDOSchemaJoin.h"

#include <QWidget>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class clsZDOSession;

class dOZSchemaJoinList : public QWidget {
    Q_OBJECT
public:
    explicit dOZSchemaJoinList(QWidget* parent = nullptr);

    // linkedTable: the document's associated table source, to tell when it
    // was edited or deleted.
    void initializeUI(clsZDOSession* session, const clsZDOSchemaJoinList* joins, const QString& selected,
                      const QString& linkedTable, bool applyToSession);
    const clsZDOSchemaJoinList& getSchemaJoinList() const { return m_joins; }
    bool isListChanged() const { return m_changed; }
    // The associated join was edited (renamed or not) or deleted.
    bool hasAssociatedTableChanged() const { return m_associatedChanged; }
    QString getSelectedJoin() const;
    // The list again from the session's schema (its tables may have
    // changed meanwhile), keeping the chosen join.
    void refreshUI();

    QListWidget* lstJoins = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    // The chosen join's tables and relation, read-only.
    QGroupBox* fraDescription = nullptr;
    QLabel* lblLHSTable = nullptr;
    QLineEdit* txtLHSTable = nullptr;
    QLabel* lblRHSTable = nullptr;
    QLineEdit* txtRHSTable = nullptr;
    QLabel* lblJoinCondition = nullptr;
    QPlainTextEdit* txtJoinCondition = nullptr;
    // In the description's place when no join is chosen or the chosen one
    // holds no join: what to do.
    QFrame* fraErrorMessage = nullptr;
    QLabel* lblErrorMsg = nullptr;

private:
    void fillList(const QString& selected);
    void showDescription();
    void addItem();
    void editItem();
    void deleteItem();
    void changed();
    QString newJoinName() const;

    clsZDOSession* m_session = nullptr;
    clsZDOSchemaJoinList m_joins;
    QString m_linkedTable;
    bool m_applyToSession = false;
    bool m_changed = false;
    bool m_associatedChanged = false;
};
