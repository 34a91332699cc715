/*
 * Asks for the place of a new company's database: host, port, database and user. The usual way in
 * is ask(), which fills the dialog with the caller's values, runs it modally and copies the
 * entries back after OK. Both the check on OK and the result come from server(), so what is tested
 * is exactly what the caller receives.
 */
#include "windows/accounts/frmCompanyServer.h"

#include "shell/startup/modEntryBoxes.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"
#include "texts/modMessages.h"
#include "widgets/kit/clsDialogButtons.h"
#include "windows/accounts/modVisitorWindows.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

frmCompanyServer::frmCompanyServer(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCompanyServer"));
    setWindowTitle(modMessages::getCaptionCompanyOnServer());
    lblExplanation = new QLabel(this);
    lblExplanation->setObjectName(QStringLiteral("lblExplanation"));
    lblExplanation->setWordWrap(true);
    lblExplanation->setText(QStringLiteral(
        "Enter the PostgreSQL server and the empty database that will hold the new company. The password is asked "
        "when the company is opened; it is never kept in the file."));
    lblExplanation->setMinimumWidth(380);

    // Sets the length limit for all three text boxes. It holds for text set by code as well: of a
    // 300 character name given to setServer, the first 255 remain.
    const auto line = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaxLength(255);
        return edit;
    };
    txtHost = line("txtHost");
    txtPort = new QSpinBox(this);
    txtPort->setObjectName(QStringLiteral("txtPort"));
    // The range makes each value the box can hold a possible TCP port, so cmdOK_Click has no test
    // for it. 5432 is PostgreSQL's usual port.
    txtPort->setRange(1, 65535);
    txtPort->setValue(5432);
    txtDatabase = line("txtDatabase");
    txtUser = line("txtUser");
    // The boxes open on proposed values (localhost, the company's name, the
    // user): taking the focus selects them, so that typing replaces them.
    for (QLineEdit* box : {txtHost, txtDatabase, txtUser})
        modEntryBoxes::selectTextOnFocus(box);

    auto* form = new QFormLayout;
    // Pairs each field with a caption whose marked letter moves the focus to it, Alt+H for the
    // host. It takes a QWidget because the port is a spin box and the others are line edits.
    const auto row = [&](const char* caption, QWidget* field) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    row("&Host:", txtHost);
    row("&Port:", txtPort);
    row("&Database:", txtDatabase);
    row("&User name:", txtUser);

    clsDialogButtons dialogButtons(this);
    dialogButtons.plainButtons().windowHandlesButtons();
    cmdOK = dialogButtons.add("cmdOK", u"OK", clsDialogButtons::Role::Accept);
    cmdOK->setDefault(true);
    cmdCancel = dialogButtons.cancel();
    connect(cmdOK, &QPushButton::clicked, this, &frmCompanyServer::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    QHBoxLayout* buttons = dialogButtons.row();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblExplanation);
    layout->addLayout(form);
    layout->addLayout(buttons);
    modL10::localizeForm(this);
}

void frmCompanyServer::setServer(const modCompanyServerFile::CompanyServer& server)
{
    txtHost->setText(server.host);
    // The spin box brings a value outside its range to the nearest end: a port of 0 is shown, and
    // later returned, as 1.
    txtPort->setValue(server.port);
    txtDatabase->setText(server.database);
    txtUser->setText(server.user);
}

// Blanks around the three texts are removed here and not in the boxes, so " localhost " is
// returned as "localhost" while the box still shows it as typed.
modCompanyServerFile::CompanyServer frmCompanyServer::server() const
{
    modCompanyServerFile::CompanyServer out;
    out.host = txtHost->text().trimmed();
    out.port = txtPort->value();
    out.database = txtDatabase->text().trimmed();
    out.user = txtUser->text().trimmed();
    return out;
}

void frmCompanyServer::cmdOK_Click()
{
    const auto values = server();
    // Picks the first empty value in the order of the form. With database and user both missing,
    // the focus goes to the database box. As server() has trimmed the texts, a box holding only
    // blanks counts as missing.
    QLineEdit* missing = values.host.isEmpty() ? txtHost
        : values.database.isEmpty()          ? txtDatabase
        : values.user.isEmpty()              ? txtUser
                                             : nullptr;
    if (missing) {
        modCLShare::showMessage(QStringLiteral("Fill in the host, port, database and user name."),
                                mb::OKOnly | mb::Exclamation, windowTitle(), true);
        missing->setFocus();
        // The dialog stays open with all entries kept, so the user only has to fill the gap.
        return;
    }
    accept();
}

bool frmCompanyServer::ask(modCompanyServerFile::CompanyServer& server, QWidget* parent)
{
    // Without a parent the active window is used, so that the modal dialog belongs to the window
    // the user is in. That can be null too, and the dialog then has no parent.
    frmCompanyServer dialog(parent ? parent : QApplication::activeWindow());
    dialog.setServer(server);
    // Cancel and closing the window return before the assignment below, so the caller's values are
    // unchanged whenever the result is false.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    server = dialog.server();
    return true;
}
