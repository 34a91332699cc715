#pragma once
// Insert DB Field: picks one column of a document's data source (its text
// or its picture columns) to insert as a field tag. Insert or a double
// click accepts; the data-source link, where shown, opens the Database
// Source dialog and refills the list.
#include <QDialog>
#include <memory>

class QLabel;
class QListWidget;
class QPushButton;
class clsDocument;

class frmZDOInsertDBField : public QDialog {
    Q_OBJECT
public:
    explicit frmZDOInsertDBField(QWidget* owner = nullptr);

    void setControlData(const std::shared_ptr<clsDocument>& document, bool pictureFields, bool showDataSourceLink);
    bool getExitStatus() const { return m_accepted; }
    QString getSelectedField() const;
    bool getHasDBSourceChanged() const { return m_sourceChanged; }

    QLabel* lblFields = nullptr;
    QListWidget* lstFields = nullptr;
    QPushButton* cmdDataSource = nullptr;
    QPushButton* cmdInsert = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

private:
    void fillFields();
    void cmdInsert_Click();

    std::shared_ptr<clsDocument> m_document;
    bool m_pictureFields = false;
    bool m_accepted = false;
    bool m_sourceChanged = false;
};
