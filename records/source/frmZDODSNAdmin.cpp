#include "records/source/frmZDODSNAdmin.h"

#include "data/sources/modOdbcLibrary.h"
#include "data/sources/modZDODBTypeOleODBC.h"
#include "texts/infMessageBox.h"
#include "texts/modCatalogue.h"
#include "texts/modL10.h"
#include "texts/modZDOTextsKeys.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/kit/modWindowKit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A name or value of odbc.ini: one line, no section or key syntax.
bool isPlainIniText(const QString& text)
{
    for (QChar c : text)
        if (c == u'[' || c == u']' || c == u'=' || c == u';' || c == u'\n' || c == u'\r' || c.unicode() < 32)
            return false;
    return !text.trimmed().isEmpty();
}

} // namespace

frmZDODSNAdmin::frmZDODSNAdmin(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZDODSNAdmin"));
    setWindowTitle(QStringLiteral("ODBC Data Sources"));
    lstDataSources = new QListWidget(this);
    lstDataSources->setObjectName(QStringLiteral("lstDataSources"));
    txtName = new QLineEdit(this);
    txtName->setObjectName(QStringLiteral("txtName"));
    cboDriver = new QComboBox(this);
    cboDriver->setObjectName(QStringLiteral("cboDriver"));
    cboDriver->addItems(modZDODBTypeOleODBC::getODBCDrivers());
    // The drivers' names as unixODBC lists them.
    modL10::setDoNotTranslate(cboDriver);
    txtDatabase = new QLineEdit(this);
    txtDatabase->setObjectName(QStringLiteral("txtDatabase"));
    // Add and Remove at the left; Close, which keeps what was added, at the
    // right.
    clsDialogButtons dialogButtons(this);
    dialogButtons.onLeft();
    cmdAdd = dialogButtons.add("cmdAdd", u"&Add");
    cmdRemove = dialogButtons.add("cmdRemove", u"&Remove");
    cmdClose = dialogButtons.onLeft(false).windowHandlesButtons().close();
    // Enter is Close wherever the focus is but on a button: with no default
    // of its own the window would take Add, the first button, and Enter in
    // the list or a box would add a data source.
    cmdClose->setDefault(true);
    // Shown only when unixODBC cannot be loaded: the list stays empty and
    // nothing can be added or removed, and the user is told why.
    lblUnavailable = modWindowKit::buddyLabel(this, "lblUnavailable", modZDODBTypeOleODBC::getODBCUnavailableReason());
    lblUnavailable->setWordWrap(true);
    modL10::setDoNotTranslate(lblUnavailable);
    const bool available = lblUnavailable->text().isEmpty();
    lblUnavailable->setVisible(!available);
    cmdAdd->setEnabled(available);
    cmdRemove->setEnabled(available);

    auto* form = new QFormLayout;
    form->addRow(modWindowKit::buddyLabel(this, "lblName", QStringLiteral("Name:")), txtName);
    form->addRow(modWindowKit::buddyLabel(this, "lblDriver", QStringLiteral("Driver:")), cboDriver);
    form->addRow(modWindowKit::buddyLabel(this, "lblDatabase", QStringLiteral("Database:")), txtDatabase);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblUnavailable);
    layout->addWidget(lstDataSources);
    layout->addLayout(form);
    layout->addLayout(dialogButtons.row());

    connect(cmdAdd, &QPushButton::clicked, this, &frmZDODSNAdmin::cmdAdd_Click);
    connect(cmdRemove, &QPushButton::clicked, this, &frmZDODSNAdmin::cmdRemove_Click);
    connect(cmdClose, &QPushButton::clicked, this, &frmZDODSNAdmin::cmdClose_Click);
    refresh();
    modL10::localizeForm(this);
}

void frmZDODSNAdmin::refresh()
{
    lstDataSources->clear();
    lstDataSources->addItems(modZDODBTypeOleODBC::getODBCDataSources(1));
}

void frmZDODSNAdmin::cmdAdd_Click()
{
    const QString name = txtName->text().trimmed();
    const QString driver = cboDriver->currentText();
    const QString database = txtDatabase->text().trimmed();
    if (!isPlainIniText(driver) || (!database.isEmpty() && !isPlainIniText(database)))
        return;
    // unixODBC refuses a name of more than 32 characters, as the standard
    // does: the user is told, not left wondering why nothing was added.
    const QByteArray n = name.toLocal8Bit(), d = driver.toLocal8Bit(), db = database.toLocal8Bit();
    if (!isPlainIniText(name) || n.size() > SQL_MAX_DSN_LENGTH) {
        modCatalogue::show(modZDOTexts::key::dataSourceNameRefused, mb::Exclamation | mb::OKOnly, {}, {name});
        txtName->setFocus();
        return;
    }
    const modOdbcLibrary::Installer* odbc = modOdbcLibrary::installer();
    if (!odbc)
        return;
    odbc->SQLSetConfigMode(ODBC_USER_DSN);
    const bool added = odbc->SQLWriteDSNToIni(n.constData(), d.constData());
    if (added) {
        if (!database.isEmpty())
            odbc->SQLWritePrivateProfileString(n.constData(), "Database", db.constData(), "odbc.ini");
        m_changed = true;
    }
    odbc->SQLSetConfigMode(ODBC_BOTH_DSN);
    refresh();
    if (!added)
        modCatalogue::show(modZDOTexts::key::dataSourceNotAdded, mb::Exclamation | mb::OKOnly, {}, {name});
}

void frmZDODSNAdmin::cmdRemove_Click()
{
    const QListWidgetItem* item = lstDataSources->currentItem();
    if (!item)
        return;
    const modOdbcLibrary::Installer* odbc = modOdbcLibrary::installer();
    if (!odbc)
        return;
    odbc->SQLSetConfigMode(ODBC_USER_DSN);
    if (odbc->SQLRemoveDSNFromIni(item->text().toLocal8Bit().constData()))
        m_changed = true;
    odbc->SQLSetConfigMode(ODBC_BOTH_DSN);
    refresh();
}

void frmZDODSNAdmin::cmdClose_Click() { accept(); }
