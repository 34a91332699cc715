#pragma once
// "Linked Table": the linked table chooser over a document's data session
// with Ok, Cancel and Help. Ok applies the chosen table source to the
// session's command once the chooser's checks pass; Cancel leaves the
// linked table as it was (tables changed in Database Schema stay changed,
// as that dialog changes the database at once).
#include <QDialog>

#include <memory>

class QPushButton;
class clsDocument;
class jLinkedTable;

class frmLinkedTable : public QDialog {
    Q_OBJECT
public:
    explicit frmLinkedTable(QWidget* parent = nullptr);

    void initializeLinkedTable(std::shared_ptr<clsDocument> document);
    // Ok applied a table source other than the one the session had.
    bool isLinkedTableChanged() const { return m_linkedChanged; }
    // Database Schema changed the tables or the document's associated one.
    bool isDatabaseChanged() const { return m_databaseChanged; }

    jLinkedTable* jLinkedTable1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOK_Click();

private:
    std::shared_ptr<clsDocument> m_document;
    bool m_linkedChanged = false;
    bool m_databaseChanged = false;
};
