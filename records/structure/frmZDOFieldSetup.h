#pragma once
// "Field Setup": the columns of one table of a document's data session in
// a grid, with Add, Rename and Delete working straight on the database.
// Renaming or deleting a column that the design uses asks first.
#include <QDialog>

#include <memory>

class QGroupBox;
class QPushButton;
class QTableWidget;
class clsDocument;
class clsZDOSession;

class frmZDOFieldSetup : public QDialog {
    Q_OBJECT
public:
    explicit frmZDOFieldSetup(QWidget* parent = nullptr);

    void initializeColumnSetup(std::shared_ptr<clsDocument> document, const QString& tableName,
                               bool ignoreDocumentLinks);
    bool isColumnModified() const { return m_columnModified; }
    void fillColumnsList();

    // Opens the dialog modally; true when a column changed.
    static bool showFieldSetup(QWidget* parent, std::shared_ptr<clsDocument> document, const QString& tableName,
                               bool ignoreDocumentLinks);

    QTableWidget* msgColumns = nullptr;
    QGroupBox* fraColumnButtons = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRename = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdClose = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdAdd_Click();
    void cmdRename_Click();
    void cmdDelete_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    clsZDOSession* session() const;
    void initializeColumnsGrid();
    void refreshColumnSetup();
    bool fillColumnsIfTableExists();
    bool canModifyFields() const;
    void enableColumnButtons();
    void appendRow(const QString& name, int32_t type, int32_t size);
    QString currentColumn() const;
    bool isTableInLinkedSource() const;
    bool addNewColumn();
    void showSchemaError();

    std::shared_ptr<clsDocument> m_document;
    QString m_tableName;
    bool m_ignoreDocumentLinks = false;
    bool m_columnModified = false;
    bool m_activated = false;
};
