#pragma once
// "Table Setup...": the tables and views of a document's data session, with
// Close and Help. The host reads the results after the modal call returns.
#include <QDialog>

#include <memory>

class QPushButton;
class clsDocument;
class dOZSchemaTableList;

class frmZDOTableSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmZDOTableSetup(QWidget* parent = nullptr);

    void initializeTableSetup(std::shared_ptr<clsDocument> document, const QString& associatedTable,
                              bool ignoreDocumentLinks);
    QString getSelectedTable() const;
    bool isTableModified() const;
    bool hasAssociatedTableChanged() const;

    dOZSchemaTableList* dOZSchemaTableList1 = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;

    struct Result {
        QString selectedTable;
        bool tableModified = false;
        bool associatedTableChanged = false;
    };
    // Opens the dialog modally over the document's session and hands back
    // what it reports.
    static Result showTableSetup(QWidget* parent, std::shared_ptr<clsDocument> document,
                                 const QString& associatedTable, bool ignoreDocumentLinks);
};
