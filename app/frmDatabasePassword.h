#pragma once
// Asks for the password of a cardholder database when the program connects
// and none is kept for it: the user's password, and whether the desktop
// keyring keeps it for the next connection.
#include "shell/databases/infDatabasePasswordPrompt.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

class frmDatabasePassword : public QDialog {
    Q_OBJECT
public:
    explicit frmDatabasePassword(const infDataSourceAddress& address, QWidget* parent = nullptr);

    QString password() const;
    bool remember() const;

    QLabel* lblPrompt = nullptr;
    QLineEdit* txtPassword = nullptr;
    QCheckBox* chkRemember = nullptr;
    QDialogButtonBox* buttons = nullptr;
};

// The prompt the programs install: the dialog above, owned by the main window.
class clsDatabasePasswordPrompt : public infDatabasePasswordPrompt {
public:
    bool askPassword(const infDataSourceAddress& address, QString& password, bool& remember) override;
};
