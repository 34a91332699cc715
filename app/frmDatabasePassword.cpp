#include "app/frmDatabasePassword.h"

#include "shell/preferences/infDataSourceAddress.h"
#include "shell/startup/modShellUiHost.h"
#include "texts/modCatalogue.h"
#include "texts/modMSGReliabilityKeys.h"
#include "texts/modTextsDialogsKeys.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace key = modMSGReliability::key;
using modCatalogue::text;

frmDatabasePassword::frmDatabasePassword(const infDataSourceAddress& address, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDatabasePassword"));
    setWindowTitle(text(key::titleDatabasePassword));
    lblPrompt = new QLabel(text(key::captionDatabasePasswordFor, {address.getUserID(), address.getConnectionSettings()}));
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->setTextFormat(Qt::PlainText);
    lblPrompt->setWordWrap(true);
    txtPassword = new QLineEdit;
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    chkRemember = new QCheckBox(text(key::captionRememberDatabasePassword));
    chkRemember->setObjectName(QStringLiteral("chkRemember"));
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("cmdOK"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cmdCancel"));
    buttons->button(QDialogButtonBox::Ok)->setText(text(modTextsDialogs::key::ok));
    buttons->button(QDialogButtonBox::Cancel)->setText(text(modTextsDialogs::key::cancel));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPrompt);
    layout->addWidget(txtPassword);
    layout->addWidget(chkRemember);
    layout->addWidget(buttons);
}

QString frmDatabasePassword::password() const { return txtPassword->text(); }

bool frmDatabasePassword::remember() const { return chkRemember->isChecked(); }

bool clsDatabasePasswordPrompt::askPassword(const infDataSourceAddress& address, QString& password, bool& remember)
{
    frmDatabasePassword dialog(address, modShellUiHost::mainWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    password = dialog.password();
    remember = dialog.remember();
    return true;
}
