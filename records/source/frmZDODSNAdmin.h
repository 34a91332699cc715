#pragma once
// Our dialog for the ODBC data sources of this user: the names unixODBC
// knows, and a new data source made from a name, a driver and a database;
// when unixODBC cannot be loaded, an empty list and the reason.
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmZDODSNAdmin : public QDialog {
    Q_OBJECT
public:
    explicit frmZDODSNAdmin(QWidget* parent = nullptr);
    bool getChanged() const { return m_changed; }

    QListWidget* lstDataSources = nullptr;
    QLineEdit* txtName = nullptr;
    QComboBox* cboDriver = nullptr;
    QLineEdit* txtDatabase = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdClose = nullptr;
    QLabel* lblUnavailable = nullptr;

public slots:
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdClose_Click();

private:
    void refresh();
    bool m_changed = false;
};
