#pragma once
// Our dialog for a connection string: its key/value pairs in a grid and
// the password in a masked box of its own.
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTableWidget;

class frmZDODataLink : public QDialog {
    Q_OBJECT
public:
    explicit frmZDODataLink(QWidget* parent = nullptr);
    void setConnectionString(const QString& text);
    QString getConnectionString() const;

    QTableWidget* grdPairs = nullptr;
    QLineEdit* txtPassword = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdRemove = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    void cmdAdd_Click();
    void cmdRemove_Click();
    void cmdOK_Click();
    void cmdCancel_Click();
};
