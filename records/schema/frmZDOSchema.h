#pragma once
// "Database Schema": the tables, views and custom joins of the database
// behind a document, on three tabs; a source without table categories
// (Excel, text, dBASE, free FoxPro tables) shows its tables in one list
// without tabs. The lists change the database at once; the dialog only
// answers afterwards what changed.
#include <QDialog>
#include <memory>

class QPushButton;
class QTabWidget;
class clsDocument;
class dOZSchemaJoinList;
class dOZSchemaTableList;

class frmZDOSchema : public QDialog {
    Q_OBJECT
public:
    explicit frmZDOSchema(QWidget* parent = nullptr);

    // selectedTable: the table to choose first; suppressLinkedMessages:
    // the document's associated table needs no protection in the lists.
    void initializeDialog(const std::shared_ptr<clsDocument>& document, const QString& selectedTable,
                          bool suppressLinkedMessages);
    bool isTabbed() const { return m_tabbed; }
    // The selected table, or else the selected custom join.
    QString getSelectedTable() const;
    bool isTableModified() const;
    bool hasAssociatedTableChanged() const;

    QTabWidget* SSTab1 = nullptr;
    dOZSchemaTableList* jDOSTLTables = nullptr;
    dOZSchemaTableList* jDOSTLViews = nullptr;
    dOZSchemaJoinList* jDOSJLJoins = nullptr;
    dOZSchemaTableList* jDOSTLTablesForSingularTableTypeSupportDBs = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    void SSTab1_Click(int tab);

    bool m_tabbed = true;
    int m_tab = 0;
};
