#include "templates/welcome/jWizardDataSource.h"

#include "core/collections/clsBoxList.h"
#include "data/catalog/clsZDOSchema.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "data/sources/modZDODBTypes.h"
#include "platform/ado/adoConnectionString.h"
#include "shell/filedialogs/modCommonDialog.h"
#include "texts/infMessageBox.h"
#include "texts/modCLShare.h"
#include "widgets/lists/modListBox.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct KindRow {
    int code;
    const char* caption;
};

constexpr KindRow kKinds[] = {
    {jWizardDataSource::SQLiteFile, "SQLite database file"},
    {jWizardDataSource::TextFile, "Text file (*.txt, *.csv, *.tab)"},
    {jWizardDataSource::Server, "PostgreSQL server"},
};

constexpr const char* kProvider = "PostgreSQL";

template <class W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

void refuse(const char* text)
{
    modCLShare::showMessage(QString::fromUtf8(text), mb::OKOnly | mb::Information,
                            QStringLiteral("Database Settings"), true);
}

} // namespace

jWizardDataSource::jWizardDataSource(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dOZSession1"));
    cboDatabaseType = named(new QComboBox(this), "cboDatabaseType");
    for (const KindRow& k : kKinds)
        cboDatabaseType->addItem(QString::fromUtf8(k.caption), k.code);
    auto* lblType = new QLabel(QStringLiteral("Database &type:"), this);
    lblType->setBuddy(cboDatabaseType);
    lblFilePath = named(new QLabel(QStringLiteral("F&ile:"), this), "lblFilePath");
    txtFilePath = named(new QLineEdit(this), "txtFilePath");
    lblFilePath->setBuddy(txtFilePath);
    cmdBrowse = named(new QPushButton(QStringLiteral("Bro&wse..."), this), "cmdBrowse");
    lblServer = named(new QLabel(QStringLiteral("&Server:"), this), "lblServer");
    txtServer = named(new QLineEdit(this), "txtServer");
    lblServer->setBuddy(txtServer);
    lblPort = named(new QLabel(QStringLiteral("P&ort:"), this), "lblPort");
    txtPort = named(new QLineEdit(this), "txtPort");
    txtPort->setValidator(new QIntValidator(1, 65535, txtPort));
    lblPort->setBuddy(txtPort);
    lblDatabase = named(new QLabel(QStringLiteral("&Database:"), this), "lblDatabase");
    txtDatabase = named(new QLineEdit(this), "txtDatabase");
    lblDatabase->setBuddy(txtDatabase);
    lblUserName = named(new QLabel(QStringLiteral("&User name:"), this), "lblUserName");
    txtUserName = named(new QLineEdit(this), "txtUserName");
    lblUserName->setBuddy(txtUserName);
    cboTable = named(new QComboBox(this), "cboTable");
    cboTable->setEditable(true);
    auto* lblTable = new QLabel(QStringLiteral("T&able:"), this);
    lblTable->setBuddy(cboTable);
    cmdConnect = named(new QPushButton(QStringLiteral("&Connect"), this), "cmdConnect");
    for (QPushButton* b : {cmdBrowse, cmdConnect})
        b->setAutoDefault(false);

    auto* grid = new QGridLayout(this);
    grid->addWidget(lblType, 0, 0);
    grid->addWidget(cboDatabaseType, 0, 1, 1, 2);
    grid->addWidget(lblFilePath, 1, 0);
    grid->addWidget(txtFilePath, 1, 1);
    grid->addWidget(cmdBrowse, 1, 2);
    grid->addWidget(lblServer, 2, 0);
    grid->addWidget(txtServer, 2, 1, 1, 2);
    grid->addWidget(lblPort, 3, 0);
    grid->addWidget(txtPort, 3, 1, 1, 2);
    grid->addWidget(lblDatabase, 4, 0);
    grid->addWidget(txtDatabase, 4, 1, 1, 2);
    grid->addWidget(lblUserName, 5, 0);
    grid->addWidget(txtUserName, 5, 1, 1, 2);
    grid->addWidget(lblTable, 6, 0);
    grid->addWidget(cboTable, 6, 1);
    grid->addWidget(cmdConnect, 6, 2);
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(1, 1);

    connect(cboDatabaseType, &QComboBox::currentIndexChanged, this, [this] { refreshControls(); });
    connect(cmdBrowse, &QPushButton::clicked, this, &jWizardDataSource::cmdBrowse_Click);
    connect(cmdConnect, &QPushButton::clicked, this, &jWizardDataSource::cmdConnect_Click);
    refreshControls();
}

int jWizardDataSource::kind() const { return cboDatabaseType->currentData().toInt(); }

void jWizardDataSource::refreshControls()
{
    const bool server = kind() == Server;
    for (QWidget* w : {static_cast<QWidget*>(lblFilePath), static_cast<QWidget*>(txtFilePath),
                       static_cast<QWidget*>(cmdBrowse)})
        w->setVisible(!server);
    for (QWidget* w : {static_cast<QWidget*>(lblServer), static_cast<QWidget*>(txtServer),
                       static_cast<QWidget*>(lblPort), static_cast<QWidget*>(txtPort),
                       static_cast<QWidget*>(lblDatabase), static_cast<QWidget*>(txtDatabase),
                       static_cast<QWidget*>(lblUserName), static_cast<QWidget*>(txtUserName)})
        w->setVisible(server);
}

void jWizardDataSource::initializeZDOSession(clsZDOSession& session)
{
    const clsZDOAddress* address = session.getAddress();
    const int code = address ? address->getDBType() : SQLiteFile;
    const int index = cboDatabaseType->findData(code);
    cboDatabaseType->setCurrentIndex(index < 0 ? 0 : index);
    if (address && code == Server) {
        ado::ConnectionString cs;
        if (ado::ConnectionString::parse(address->getConnectionSettings(), cs)) {
            txtServer->setText(cs.value({"Host", "Server", "Data Source"}));
            txtPort->setText(cs.value({"Port"}));
            txtDatabase->setText(cs.value({"Database", "Initial Catalog", "dbname"}));
        }
        txtUserName->setText(address->getUserID());
    } else if (address && index >= 0) {
        txtFilePath->setText(address->getFilePath());
    }
    cboTable->clear();
    showTable(session.getCommand()->getLinkedTable());
    refreshControls();
    // A server is reached only when the user asks (it may ask for a
    // password); a file named is read now for its tables.
    if (kind() != Server && QFileInfo(txtFilePath->text().trimmed()).isFile())
        listTables();
}

void jWizardDataSource::showTable(const QString& table)
{
    cboTable->setCurrentText(table);
    m_shownTable = table;
}

std::shared_ptr<clsZDOAddress> jWizardDataSource::readAddress() const
{
    auto address = std::make_shared<clsZDOAddress>();
    address->setDBType(kind());
    if (kind() == Server) {
        ado::ConnectionString cs;
        cs.set(QStringLiteral("Provider"), QString::fromLatin1(kProvider));
        cs.set(QStringLiteral("Host"), txtServer->text().trimmed());
        if (!txtPort->text().trimmed().isEmpty())
            cs.set(QStringLiteral("Port"), txtPort->text().trimmed());
        cs.set(QStringLiteral("Database"), txtDatabase->text().trimmed());
        address->setConnectionSettings(cs.toString());
        address->setUserID(txtUserName->text().trimmed());
    } else {
        address->setConnectionSettings(txtFilePath->text().trimmed());
    }
    return address;
}

std::shared_ptr<clsZDOSession> jWizardDataSource::readZDOSession() const
{
    auto session = std::make_shared<clsZDOSession>();
    session->setAddress(readAddress().get());
    session->getCommand()->setLinkedTable(readLinkedTable());
    return session;
}

QString jWizardDataSource::readLinkedTable() const { return cboTable->currentText().trimmed(); }

void jWizardDataSource::cmdBrowse_Click()
{
    const QString path = modCommonDialog::browseForFile(QStringLiteral("Open"), QFileInfo(txtFilePath->text()).path(),
                                                        modZDODBTypes::getFileFilter(kind()));
    if (!path.isEmpty())
        txtFilePath->setText(path);
    // Pressed by its access key, the button never took the focus: the keys
    // the user goes on with belong to it once the dialog has gone, not to
    // the control they had left.
    cmdBrowse->setFocus(Qt::OtherFocusReason);
}

jWizardDataSource::Listing jWizardDataSource::listTables()
{
    const QString table = readLinkedTable();
    // A name the user typed that is no entry of the list filled before; an
    // entry came from the source connected to then, and a name the program
    // put in (the table of the last design) was never the user's.
    const bool typed = !table.isEmpty() && table.compare(m_shownTable, Qt::CaseInsensitive) != 0
        && cboTable->findText(table, Qt::MatchFixedString) < 0;
    auto session = std::make_shared<clsZDOSession>();
    session->setAddress(readAddress().get());
    session->synchronize(false);
    if (!session->isConnected())
        return Listing::Unreachable;
    // Views are read as tables are: both are offered, tables first.
    clsBoxList box = session->getSchema()->listTablesForCategory(0, table);
    box.append(session->getSchema()->listTablesForCategory(1, table));
    modListBox::fillBox(cboTable, box);
    if (!table.isEmpty() && cboTable->findText(table, Qt::MatchFixedString) >= 0) {
        cboTable->setCurrentText(table);
        return Listing::Listed;
    }
    // A typed name the source does not hold stays in the box to be mended;
    // a table of the source connected to before, or the last design's,
    // gives way to this source's first own.
    if (typed) {
        cboTable->setCurrentText(table);
        return Listing::TypedNameMissing;
    }
    showTable(cboTable->count() > 0 ? cboTable->itemText(0) : QString());
    return Listing::Listed;
}

void jWizardDataSource::tellListing(Listing listing) const
{
    if (listing == Listing::Unreachable)
        refuse("Connection to the database could not be established.{\\n}Please check the database connection settings.");
    else if (listing == Listing::TypedNameMissing)
        modCLShare::showMessage(QStringLiteral("The data source has no table or view named \"{%s}\".{\\n}Please choose a table from the list."),
                                mb::OKOnly | mb::Information, QStringLiteral("Database Settings"), true,
                                {readLinkedTable()});
}

bool jWizardDataSource::cmdConnect_Click()
{
    const Listing listing = listTables();
    tellListing(listing);
    return listing != Listing::Unreachable;
}

bool jWizardDataSource::isUserInputComplete() const
{
    if (kind() == Server ? txtServer->text().trimmed().isEmpty() && txtDatabase->text().trimmed().isEmpty()
                         : txtFilePath->text().trimmed().isEmpty())
        return false;
    const QString table = readLinkedTable();
    if (table.isEmpty())
        return false;
    auto session = readZDOSession();
    session->synchronize(false);
    return session->isConnected() && session->getSchema()->doesTableExist(table);
}

bool jWizardDataSource::isUserInputValid()
{
    if (kind() == Server ? txtServer->text().trimmed().isEmpty() && txtDatabase->text().trimmed().isEmpty()
                         : txtFilePath->text().trimmed().isEmpty()) {
        refuse("Please enter the data source's complete file path.");
        return false;
    }
    const Listing listing = listTables();
    if (listing != Listing::Listed) {
        tellListing(listing);
        return false;
    }
    const QString table = readLinkedTable();
    auto session = readZDOSession();
    session->synchronize(false);
    if (table.isEmpty() || !session->getSchema()->doesTableExist(table)) {
        refuse("Please select a table.");
        return false;
    }
    // A table whose records the engine cannot read (its pages damaged, a
    // server refusing it) keeps the page with the engine's reason, in the
    // user's language where it is one of the program's: a design bound to
    // it would have no records.
    if (!session->synchronize(true)) {
        modCLShare::showMessage(modCLShare::localizedDescription(session->readErrorMessage()),
                                mb::OKOnly | mb::Exclamation, QStringLiteral("Database Settings"), false);
        return false;
    }
    return true;
}
