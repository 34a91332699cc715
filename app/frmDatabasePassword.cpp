/*
 * Asks for a database password in a modal dialog and hands the answer to the caller. askPassword
 * builds the dialog for one address, and the constructor takes the prompt's words from promptFor.
 * The typed password and the tick are read from the widgets only after the dialog was accepted.
 * Nothing is stored here: remember only carries the user's wish to the caller.
 */
#include "app/frmDatabasePassword.h"

#include "platform/ado/adoConnectionString.h"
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

namespace {

// The database, its server and the user in words, from the address's
// connection settings (never the settings themselves, which mean nothing
// to the person asked).
QString promptFor(const infDataSourceAddress& address)
{
    ado::ConnectionString settings;
    ado::ConnectionString::parse(address.getConnectionSettings(), settings);
    // The address's own user comes first; the connection settings are asked only when it is empty.
    QString user = address.getUserID();
    if (user.isEmpty())
        user = settings.value({"User ID", "UID", "User", "Username"});
    QString database = settings.value({"Database", "Initial Catalog", "DBQ", "DSN"});
    QString server = settings.value({"Host", "Server", "Hostname"});
    // "Data Source" can stand for a database or a server, so it fills whichever the other keys
    // leave open. Alone it becomes the database; with "Initial Catalog=Staff;Data Source=srv1" the
    // database is Staff and the server srv1.
    if (database.isEmpty() && server.isEmpty())
        database = settings.value({"Data Source"});
    else if (server.isEmpty())
        server = settings.value({"Data Source"});
    // A port is shown only behind a server: srv1 and 5432 give srv1:5432, and a port without a
    // server is dropped.
    const QString port = settings.value({"Port"});
    if (!server.isEmpty() && !port.isEmpty())
        server += QLatin1Char(':') + port;
    // A server found without a database ends here too, so the prompt then names the user alone.
    if (database.isEmpty())
        return text(key::captionDatabasePasswordOfUser, {user});
    if (server.isEmpty())
        return text(key::captionDatabasePasswordFor, {user, database});
    return text(key::captionDatabasePasswordOnServer, {user, database, server});
}

} // namespace

frmDatabasePassword::frmDatabasePassword(const infDataSourceAddress& address, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDatabasePassword"));
    setWindowTitle(text(key::titleDatabasePassword));
    lblPrompt = new QLabel(promptFor(address));
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    // Names from the address are shown literally; Qt would otherwise guess the format and could
    // take a name with tags in it for rich text.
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
    // The widgets are made without a parent; adding them to this layout makes the dialog their
    // owner, which deletes them.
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
    // On Cancel or a closed dialog the caller's password and remember stay as they were.
    frmDatabasePassword dialog(address, modShellUiHost::mainWindow());
    if (dialog.exec() != QDialog::Accepted)
        return false;
    password = dialog.password();
    remember = dialog.remember();
    return true;
}
