#pragma once
// "Company on a Server": where a new company on a PostgreSQL server goes
// (host or socket folder, port, database, user). The password is never
// asked here: it is asked when the company's database is reached.
#include "visitor/store/modCompanyServerFile.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class frmCompanyServer : public QDialog {
    Q_OBJECT
public:
    explicit frmCompanyServer(QWidget* parent = nullptr);

    // Shows the dialog on the given values; true (with the values the
    // user entered) after OK.
    static bool ask(modCompanyServerFile::CompanyServer& server, QWidget* parent = nullptr);

    void setServer(const modCompanyServerFile::CompanyServer& server);
    modCompanyServerFile::CompanyServer server() const;

    QLabel* lblExplanation = nullptr;
    QLineEdit* txtHost = nullptr;
    QSpinBox* txtPort = nullptr;
    QLineEdit* txtDatabase = nullptr;
    QLineEdit* txtUser = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;

public slots:
    // Refused (with the reason) while a value is missing.
    void cmdOK_Click();
};
