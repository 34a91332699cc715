/*
 * Lists the table sources of a document's data session and gives the host the name and kind of the
 * one picked. initializeSourceTableUI keeps the document and fills the list from its session's
 * schema, unless the address is the one filled last; the schema dialog, reached from the button or
 * the banner, can refill it. No selection is stored apart from the list: the name comes from the
 * current item's text and the kind from its user data. The choice is not written to the document
 * here.
 */
#include "records/schema/jLinkedTable.h"

#include "data/catalog/clsZDOSchema.h"
#include "data/catalog/clsZDOXCatalog.h"
#include "data/catalog/clsZDOXTableList.h"
#include "data/catalog/modZDOTableSources.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "document/clsDocument.h"
#include "records/schema/modSchemaDialogs.h"
#include "texts/modCLShare.h"
#include "texts/modMSGDB.h"
#include "widgets/controls/jMessage.h"
#include "widgets/lists/modListBox.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <exception>

jLinkedTable::jLinkedTable(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("jLinkedTable"));
    lblSourceTable = new QLabel(QStringLiteral("Source &Table"), this);
    lblSourceTable->setObjectName(QStringLiteral("lblSourceTable"));
    lstSourceTable = new QListWidget(this);
    lstSourceTable->setObjectName(QStringLiteral("lstSourceTable"));
    lblSourceTable->setBuddy(lstSourceTable);
    lblDescription = new QLabel(QStringLiteral("Please select the table source from the list which you would like to "
                                               "set as the associated or linked table source for the document."),
                                this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    cmdSchema = new QPushButton(QStringLiteral("&Schema..."), this);
    cmdSchema->setObjectName(QStringLiteral("cmdSchema"));
    // Without this the button could become the host dialog's automatic default and open the schema
    // window on Enter.
    cmdSchema->setAutoDefault(false);
    jMessage1 = new jMessage(this);
    jMessage1->setObjectName(QStringLiteral("jMessage1"));
    jMessage1->setMessage(modMSGDB::getCaptionNoTablesDefined(), modMSGDB::getMessageNoTablesDefined());
    jMessage1->setButtonCaption(cmdSchema->text());
    jMessage1->hide();

    // The list down to the bottom edge, the description beside it as high,
    // the Schema button on the bottom edge; the banner in their place. The
    // banner lies outside their grid: a hidden control spanning the grid's
    // columns took the room between them, and the description ran into the
    // list's edge.
    auto* grid = new QGridLayout;
    grid->addWidget(lblSourceTable, 0, 0);
    grid->addWidget(lstSourceTable, 1, 0, 2, 1);
    grid->addWidget(lblDescription, 1, 1);
    grid->addWidget(cmdSchema, 2, 1, Qt::AlignLeft | Qt::AlignBottom);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid, 1);
    top->addWidget(jMessage1, 1);
    setMinimumSize(420, 184);

    connect(cmdSchema, &QPushButton::clicked, this, &jLinkedTable::cmdSchema_Click);
    // The banner stands there when no table exists, so the schema dialog opens without a
    // preselected name.
    connect(jMessage1, &jMessage::buttonClicked, this, [this] { openSchemaDialog(QString()); });
}

jLinkedTable::~jLinkedTable() = default;

void jLinkedTable::initializeSourceTableUI(std::shared_ptr<clsDocument> document, const QString& linkedTable,
                                           bool skipLinkedTableChecks)
{
    if (!document)
        return;
    m_document = std::move(document);
    m_skipLinkedTableChecks = skipLinkedTableChecks;
    writeValuesToLinkedTableUI(m_document->getZDOSession().get(), linkedTable);
}

void jLinkedTable::writeValuesToLinkedTableUI(clsZDOSession* session, const QString& tableName)
{
    if (!session) {
        lstSourceTable->clear();
        return;
    }
    try {
        // The same data source again keeps the list and its current entry.
        if (m_lastAddress && m_lastAddress->isSameAs(session->getAddress()))
            return;
        if (!m_lastAddress)
            m_lastAddress = std::make_unique<clsZDOAddress>();
        // Keeps a copy of the address, not a pointer, so a later edit of the session's address
        // shows up as a difference in isSameAs.
        m_lastAddress->assignObject(*session->getAddress());
        fillSourceTableList(session, tableName);
    } catch (const std::exception& e) {
        modCLShare::reportCaught(QStringLiteral("jLinkedTable.writeValuesToLinkedTableUI"), &e);
        lstSourceTable->clear();
    }
}

void jLinkedTable::fillSourceTableList(clsZDOSession* session, QString tableName)
{
    clsZDOSchema* schema = session ? session->getSchema() : nullptr;
    if (!schema) {
        lstSourceTable->clear();
        return;
    }
    // A linked table that is gone from the schema is replaced by the catalog's first table, or by
    // an empty name without a table list, so that the box does not ask for an entry it cannot
    // find.
    if (!schema->doesTableExist(tableName)) {
        const auto tables = schema->getCatalog()->getZDOXTableList();
        tableName = tables ? tables->getFirstTableName() : QString();
    }
    // Category -1 asks for all categories at once; the entries then carry a kind label, which
    // getLinkedTable takes off again.
    modListBox::fillBox(lstSourceTable, schema->listTablesForCategory(-1, tableName));
    modListBox::selectFirstWhenNone(lstSourceTable);
    showSourceTablesUI(schema->containsTables());
}

void jLinkedTable::showSourceTablesUI(bool visible)
{
    for (QWidget* w : std::initializer_list<QWidget*>{lblSourceTable, lstSourceTable, lblDescription, cmdSchema})
        w->setVisible(visible);
    jMessage1->setVisible(!visible);
}

int32_t jLinkedTable::selectedKind() const
{
    const QListWidgetItem* item = lstSourceTable->currentItem();
    // The kind is stored as the item's user data. With no current item the result is 0, so callers
    // that need to tell "none" apart test the name.
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

QString jLinkedTable::getLinkedTable() const
{
    const QListWidgetItem* item = lstSourceTable->currentItem();
    return item ? modZDOTableSources::getTableNameWithoutCategory(item->text(), selectedKind()) : QString();
}

void jLinkedTable::cmdSchema_Click() { openSchemaDialog(getLinkedTable()); }

void jLinkedTable::openSchemaDialog(const QString& tableName)
{
    if (!m_document)
        return;
    QString table = tableName;
    // Starts as false because the launcher leaves it untouched when the dialog fails, is refused
    // or changes nothing.
    bool associatedChanged = false;
    // table goes in as the entry to show and comes back as the one chosen there; on false the list
    // keeps its present content.
    if (modSchemaDialogs::showZDOSchemaDialog(m_document, table, m_skipLinkedTableChecks, &associatedChanged, this))
        fillSourceTableList(m_document->getZDOSession().get(), table);
    // Sent after the refill, so a receiver that asks for getLinkedTable gets the new list's
    // choice.
    if (associatedChanged)
        emit dbChanged();
}

bool jLinkedTable::isValidLinkedTable(clsZDOSession* session)
{
    if (!session)
        return false;
    try {
        // A flat file has no choice of table, so the list is not looked at.
        if (session->getAddress()->isFlatFileDatabase())
            return true;
        clsZDOSchema* schema = session->getSchema();
        if (!schema)
            return false;
        const auto tables = schema->getCatalog()->getZDOXTableList();
        // A database without tables passes with no name chosen; the checks below would otherwise
        // hold the user on an empty list.
        if (!tables || tables->getNumberOfTables() < 1)
            return true;
        const QString name = getLinkedTable();
        if (name.isEmpty()) {
            modMSGDB::showNoTableSelectedMessage();
            return false;
        }
        // The list may be older than the schema, so a name picked from it is looked up once more.
        if (!schema->doesTableExist(name)) {
            modMSGDB::showTableNotDefinedMessage(selectedKind(), name);
            return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool jLinkedTable::checkForDocumentLinkedWithDB(const QString& presentTable, bool documentLinked) const
{
    // Names are compared without regard to case: "Staff" against "STAFF" asks nothing, "Staff"
    // against "Visitors" asks the user. A document without linked objects is never asked about.
    if (documentLinked && getLinkedTable().compare(presentTable, Qt::CaseInsensitive) != 0)
        return modMSGDB::confirmChangeLinkedTable();
    return true;
}
