#pragma once
// The "Database Field" dialog: a column of the document's data source and
// a unique name for the field; the error face when the source offers no
// column. The columns are the document's data session's.
#include "core/collections/clsItemDescList.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class clsDocument;

class frmVFDatabase : public QDialog {
    Q_OBJECT
public:
    explicit frmVFDatabase(QWidget* parent = nullptr);
    void initializeVFDatabase(clsDocument* document, ItemDescListPtr& list, ItemDescPtr& descriptor);
    ItemDescPtr getVFDesc() const { return m_desc; }
    bool getExitStatus() const { return m_exitStatus; }
    QString selectedColumn() const;

    QGroupBox* fraDBField = nullptr;
    QLabel* lblSelectField = nullptr;
    QListWidget* lstFields = nullptr;
    QLabel* lblFieldName = nullptr;
    QLineEdit* txtFieldName = nullptr;
    QGroupBox* fraDBError = nullptr;
    QLabel* lblDBError = nullptr;
    QPushButton* cmdDBSource = nullptr;
    QPushButton* cmdInsert = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdDBSource_Click();
    void cmdInsert_Click();
    void cmdCancel_Click();
    void lstFields_Click();

private:
    void populateFieldsList();
    bool isInputValid();
    void readValuesFromUI();
    void refreshUI();
    void refreshButtonsUI();

    clsDocument* m_document = nullptr;
    ItemDescListPtr m_list;
    ItemDescPtr m_desc = std::make_shared<clsItemDesc>();
    bool m_exitStatus = false;
};
