#pragma once
// The linked table chooser: every table source of a document's data
// session (tables, views, queries and custom joins, each with its kind),
// the Database Schema command, and a banner in place of the list when the
// database has no table source. The host asks isValidLinkedTable and
// checkForDocumentLinkedWithDB before it applies the choice.
#include <QWidget>

#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class clsDocument;
class clsZDOAddress;
class clsZDOSession;
class jMessage;

class jLinkedTable : public QWidget {
    Q_OBJECT
public:
    explicit jLinkedTable(QWidget* parent = nullptr);
    ~jLinkedTable() override;

    // skipLinkedTableChecks goes on to Database Schema: true when the
    // document's present table needs no protection there.
    void initializeSourceTableUI(std::shared_ptr<clsDocument> document, const QString& linkedTable,
                                 bool skipLinkedTableChecks);
    // The chosen source's name without its kind label; empty for none.
    QString getLinkedTable() const;
    // Whether the chosen source may become the linked table; says why not.
    bool isValidLinkedTable(clsZDOSession* session);
    // Whether the user agrees to move a document with database-linked
    // objects from presentTable to the chosen source.
    bool checkForDocumentLinkedWithDB(const QString& presentTable, bool documentLinked) const;

    QLabel* lblSourceTable = nullptr;
    QListWidget* lstSourceTable = nullptr;
    QLabel* lblDescription = nullptr;
    QPushButton* cmdSchema = nullptr;
    jMessage* jMessage1 = nullptr;

signals:
    // Database Schema reported that the associated table changed.
    void dbChanged();

public slots:
    void cmdSchema_Click();

private:
    void writeValuesToLinkedTableUI(clsZDOSession* session, const QString& tableName);
    void fillSourceTableList(clsZDOSession* session, QString tableName);
    void showSourceTablesUI(bool visible);
    void openSchemaDialog(const QString& tableName);
    int32_t selectedKind() const;

    std::shared_ptr<clsDocument> m_document;
    bool m_skipLinkedTableChecks = false;
    std::unique_ptr<clsZDOAddress> m_lastAddress;
};
