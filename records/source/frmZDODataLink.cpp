/*
 * Edits a connection string as rows of key and value, with the password held apart in a masked
 * box. The caller loads the text, runs the dialog and reads the string back once it was accepted.
 * The grid and the password box are the only state, and the result is built from them on each
 * read. Loading and reading share one key test, so a pair moved to the box is not read from the
 * grid as well.
 */
#include "records/source/frmZDODataLink.h"

#include "platform/ado/adoConnectionString.h"
#include "texts/modL10.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/kit/modWindowKit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Ignores case and outer blanks, so " PWD " counts as well as "password".
bool isPasswordKey(const QString& key)
{
    const QString k = key.trimmed().toLower();
    return k == QLatin1String("password") || k == QLatin1String("pwd");
}

} // namespace

frmZDODataLink::frmZDODataLink(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZDODataLink"));
    setWindowTitle(QStringLiteral("Connection String"));
    grdPairs = new QTableWidget(0, 2, this);
    grdPairs->setObjectName(QStringLiteral("grdPairs"));
    grdPairs->setHorizontalHeaderLabels({QStringLiteral("Key"), QStringLiteral("Value")});
    grdPairs->horizontalHeader()->setStretchLastSection(true);
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    auto* lblPassword = new QLabel(QStringLiteral("Password:"), this);
    lblPassword->setObjectName(QStringLiteral("lblPassword"));
    cmdAdd = modWindowKit::button(this, "cmdAdd", QStringLiteral("&Add"));
    cmdRemove = modWindowKit::button(this, "cmdRemove", QStringLiteral("&Remove"));
    clsDialogButtons dialogButtons(this);
    dialogButtons.windowHandlesButtons();
    cmdOK = dialogButtons.ok(u"OK");
    cmdCancel = dialogButtons.cancel();

    auto* edits = new QHBoxLayout;
    edits->addWidget(cmdAdd);
    edits->addWidget(cmdRemove);
    edits->addStretch();
    auto* password = new QHBoxLayout;
    password->addWidget(lblPassword);
    password->addWidget(txtPassword);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdPairs);
    layout->addLayout(edits);
    layout->addLayout(password);
    layout->addLayout(dialogButtons.row());

    connect(cmdAdd, &QPushButton::clicked, this, &frmZDODataLink::cmdAdd_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmZDODataLink::cmdRemove_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmZDODataLink::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmZDODataLink::cmdCancel_Click);
    modL10::localizeForm(this);
}

// Replaces what the dialog shows: rows and password of an earlier call are cleared first. For
// "Server=h;PWD=x" the grid gets one row, Server with h, and the box gets x.
void frmZDODataLink::setConnectionString(const QString& text)
{
    ado::ConnectionString cs;
    ado::ConnectionString::parse(text, cs);
    grdPairs->setRowCount(0);
    txtPassword->clear();
    for (const QString& key : cs.keys()) {
        if (isPasswordKey(key)) {
            // With more than one password key in the text, the last one read stays in the box.
            txtPassword->setText(cs.value(key));
            continue;
        }
        const int row = grdPairs->rowCount();
        grdPairs->insertRow(row);
        grdPairs->setItem(row, 0, new QTableWidgetItem(key));
        grdPairs->setItem(row, 1, new QTableWidgetItem(cs.value(key)));
    }
}

// A PWD pair comes back under the key Password, as the box keeps the value but not the key it came
// under.
QString frmZDODataLink::getConnectionString() const
{
    ado::ConnectionString cs;
    for (int row = 0; row < grdPairs->rowCount(); ++row) {
        // item() gives null for a cell that has no item, so both cells are tested before use.
        const QTableWidgetItem* k = grdPairs->item(row, 0);
        const QTableWidgetItem* v = grdPairs->item(row, 1);
        // A row with a blank key adds nothing, so one added and never filled in is dropped. A
        // password key typed into the grid is dropped too: the masked box is the one place the
        // password is read from.
        if (k && !k->text().trimmed().isEmpty() && !isPasswordKey(k->text()))
            cs.set(k->text().trimmed(), v ? v->text() : QString());
    }
    // Clearing the box takes the password out of the string altogether instead of leaving an empty
    // pair.
    if (!txtPassword->text().isEmpty())
        cs.set(QStringLiteral("Password"), txtPassword->text());
    return cs.toString();
}

void frmZDODataLink::cmdAdd_Click()
{
    const int row = grdPairs->rowCount();
    grdPairs->insertRow(row);
    grdPairs->setItem(row, 0, new QTableWidgetItem);
    grdPairs->setItem(row, 1, new QTableWidgetItem);
    // The new row becomes the current one, so Remove pressed next takes this row away again.
    grdPairs->setCurrentCell(row, 0);
}

void frmZDODataLink::cmdRemove_Click()
{
    // currentRow() is -1 when no cell is current, as in an empty grid.
    if (grdPairs->currentRow() >= 0)
        grdPairs->removeRow(grdPairs->currentRow());
}

void frmZDODataLink::cmdOK_Click() { accept(); }
void frmZDODataLink::cmdCancel_Click() { reject(); }
