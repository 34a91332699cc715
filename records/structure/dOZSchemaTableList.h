#pragma once
// The tables (or views) of the database behind a document's data session,
// with buttons that create, rename and delete tables straight in the
// database. The control only records what happened: whether any table
// changed and whether the change touched the host's associated table.
#include <QWidget>

#include <memory>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class clsDocument;
class clsZDOSession;

class dOZSchemaTableList : public QWidget {
    Q_OBJECT
public:
    explicit dOZSchemaTableList(QWidget* parent = nullptr);

    QString kvqListCaption() const;
    void setKvqListCaption(const QString& caption);

    // tableType: -1 tables and views, 0 tables, 1 views.
    void initializeUI(std::shared_ptr<clsDocument> document, int32_t tableType, const QString& associatedTable,
                      bool ignoreDocumentLinks);
    QString getSelectedTable() const { return m_associatedTable; }
    bool isTableModified() const { return m_tableModified; }
    bool hasAssociatedTableChanged() const { return m_associatedChanged; }

    QLabel* lblListCaption = nullptr;
    QListWidget* lstTables = nullptr;
    QGroupBox* fraButtons = nullptr;
    QPushButton* cmdAddTable = nullptr;
    QPushButton* cmdRenameTable = nullptr;
    QPushButton* cmdDeleteTable = nullptr;
    QPushButton* cmdFieldStructure = nullptr;

public slots:
    void cmdAddTable_Click();
    void cmdRenameTable_Click();
    void cmdDeleteTable_Click();
    void cmdFieldStructure_Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    clsZDOSession* session() const;
    QString currentTable() const;
    void fillTableList(const QString& select);
    bool canModifyTableStructure() const;
    void enableTableButtons();
    // The add steps without the question about fields; true when made.
    bool addTable();
    bool deleteTable(const QString& name);
    void showSchemaError();
    void askToAddFields();

    std::shared_ptr<clsDocument> m_document;
    int32_t m_tableType = -1;
    QString m_associatedTable;
    bool m_ignoreDocumentLinks = false;
    bool m_tableModified = false;
    bool m_associatedChanged = false;
    bool m_filling = false;
    bool m_shown = false;
};
