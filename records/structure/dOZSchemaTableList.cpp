/*
 * Lists the tables or views of the database behind a document and carries out add, rename, delete
 * and field changes on them through the session's catalog. Initialisation stores the document and
 * the filter, then fills the list. Add, rename and delete follow one path: get the name, check the
 * right to change the structure, change the catalog, synchronise it, refill the list from it and
 * raise the flags the host reads. The refill must come after the synchronisation, and follow-up
 * questions take their table from the list's current item. On its first suitable showing the
 * control also offers to create a first table, or to add fields to a selected table that has none.
 */
#include "records/structure/dOZSchemaTableList.h"

#include "data/catalog/clsZDOSchema.h"
#include "data/catalog/clsZDOXCatalog.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOConnection.h"
#include "data/session/clsZDOSession.h"
#include "data/sources/clsZDOAddress.h"
#include "document/clsDocument.h"
#include "records/structure/frmZDOFieldSetup.h"
#include "records/structure/modStructureNames.h"
#include "data/catalog/clsZDOXTable.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "texts/modTextsDialogs.h"
#include "widgets/kit/modWindowKit.h"
#include "widgets/lists/modListControls.h"
#include "widgets/lists/modListBox.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>
#include <QVBoxLayout>

dOZSchemaTableList::dOZSchemaTableList(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("dOZSchemaTableList"));
    lblListCaption = new QLabel(QStringLiteral("Tables"), this);
    lblListCaption->setObjectName(QStringLiteral("lblListCaption"));
    lstTables = new QListWidget(this);
    lstTables->setObjectName(QStringLiteral("lstTables"));
    lblListCaption->setBuddy(lstTables);
    fraButtons = new QGroupBox(this);
    fraButtons->setObjectName(QStringLiteral("fraButtons"));
    fraButtons->setFlat(true);
    auto button = [this](const char* name, const char* caption) {
        return modWindowKit::button(fraButtons, name, QString::fromLatin1(caption));
    };
    cmdAddTable = button("cmdAddTable", "&Add");
    cmdRenameTable = button("cmdRenameTable", "&Rename");
    cmdDeleteTable = button("cmdDeleteTable", "&Delete");
    cmdFieldStructure = button("cmdFieldStructure", "&Modify");
    auto* row = new QHBoxLayout(fraButtons);
    row->setContentsMargins(0, 0, 0, 0);
    for (QPushButton* b : {cmdAddTable, cmdRenameTable, cmdDeleteTable, cmdFieldStructure})
        row->addWidget(b);
    row->addStretch();
    auto* box = new QVBoxLayout(this);
    box->addWidget(lblListCaption);
    box->addWidget(lstTables, 1);
    box->addWidget(fraButtons);
    setMinimumSize(415, 232);

    connect(cmdAddTable, &QPushButton::clicked, this, &dOZSchemaTableList::cmdAddTable_Click);
    connect(cmdRenameTable, &QPushButton::clicked, this, &dOZSchemaTableList::cmdRenameTable_Click);
    connect(cmdDeleteTable, &QPushButton::clicked, this, &dOZSchemaTableList::cmdDeleteTable_Click);
    connect(cmdFieldStructure, &QPushButton::clicked, this, &dOZSchemaTableList::cmdFieldStructure_Click);
    // A double-click on a table does the same as the Modify button; the press has already made
    // that item current, so the slot finds it through currentTable.
    connect(lstTables, &QListWidget::itemDoubleClicked, this, &dOZSchemaTableList::cmdFieldStructure_Click);
}

QString dOZSchemaTableList::kvqListCaption() const { return lblListCaption->text(); }
void dOZSchemaTableList::setKvqListCaption(const QString& caption) { lblListCaption->setText(caption); }

// The pointer is borrowed from the document and is null without a document or a session. Callers
// fetch it afresh and test it rather than keep it.
clsZDOSession* dOZSchemaTableList::session() const
{
    return m_document ? m_document->getZDOSession().get() : nullptr;
}

// An empty string means that no item is current, and callers test for that before they act on a
// table.
QString dOZSchemaTableList::currentTable() const
{
    const QListWidgetItem* item = lstTables->currentItem();
    return item ? item->text() : QString();
}

// A null document changes nothing. Without a session the settings are kept but the list is not
// filled. The associated table is both the first selection and the name that later renames and
// deletions are compared with.
void dOZSchemaTableList::initializeUI(std::shared_ptr<clsDocument> document, int32_t tableType,
                                      const QString& associatedTable, bool ignoreDocumentLinks)
{
    if (!document)
        return;
    m_document = std::move(document);
    m_tableType = tableType;
    m_associatedTable = associatedTable;
    m_ignoreDocumentLinks = ignoreDocumentLinks;
    if (!session())
        return;
    // Views (type 1) cannot be created or changed here, so the whole row of buttons goes; -1 and 0
    // keep it.
    fraButtons->setVisible(m_tableType == -1 || m_tableType == 0);
    fillTableList(m_associatedTable);
}

// Refills the list from the catalog as it stands, asking for the given name to be selected, and
// then sets the buttons to match. After a change the catalog must be synchronised first, or the
// list would show the old names. Flat files leave early, with the list and buttons untouched.
void dOZSchemaTableList::fillTableList(const QString& select)
{
    QScopedValueRollback<bool> lock(m_filling, true);
    clsZDOSession* s = session();
    if (!s || s->getAddress()->isFlatFileDatabase())
        return;
    if (s->isLinked()) {
        clsZDOXCatalog* catalog = s->getCatalog();
        if (m_tableType == -1)
            modListBox::fillBox(lstTables, catalog->listTableNames(select, false));
        else
            modListBox::fillBox(lstTables, catalog->listTableNamesForTableType(m_tableType, select, false));
    } else {
        // A session that is not linked has no tables to offer, so names from an earlier link must
        // not stay in the list.
        lstTables->clear();
    }
    if (canModifyTableStructure()) {
        enableTableButtons();
    } else {
        cmdAddTable->setEnabled(false);
        cmdRenameTable->setEnabled(false);
        cmdDeleteTable->setEnabled(false);
    }
}

// The order of the tests matters: the connection is asked for only once the session is known to
// exist and to be linked. The actions repeat this check themselves and do not rely on disabled
// buttons.
bool dOZSchemaTableList::canModifyTableStructure() const
{
    clsZDOSession* s = session();
    return s && s->isLinked() && !s->getConnection()->isStructureReadOnly() && (m_tableType == -1 || m_tableType == 0);
}

// Add needs only a writable, linked database, while Rename and Delete also need something to act
// on. For a writable database without tables that gives Add on and the other three off. Modify
// depends on the tables alone, so a read-only structure does not switch it off here.
void dOZSchemaTableList::enableTableButtons()
{
    clsZDOSession* s = session();
    const bool connected = s && s->isLinked();
    const bool readOnly = !s || s->getConnection()->isStructureReadOnly();
    bool hasTables = false;
    if (connected)
        hasTables = m_tableType == -1 ? s->getCatalog()->containsTables()
                                      : s->getCatalog()->containsTablesOfTableType(m_tableType);
    if (connected && !readOnly) {
        cmdAddTable->setEnabled(true);
        cmdDeleteTable->setEnabled(hasTables);
        cmdRenameTable->setEnabled(hasTables);
    } else {
        cmdAddTable->setEnabled(false);
        cmdRenameTable->setEnabled(false);
        cmdDeleteTable->setEnabled(false);
    }
    cmdFieldStructure->setEnabled(hasTables);
}

// Peeking first avoids an empty message box when the catalog failed without leaving a text.
void dOZSchemaTableList::showSchemaError()
{
    clsZDOSession* s = session();
    if (s && !s->getCatalog()->peekErrorMessage().isEmpty())
        modCaptionsCommon::showDataErrorText(s->getCatalog()->readErrorMessage());
}

// Returns true only when the database has made the table. The callers then offer to add fields,
// which works because the new table has become the list's current item.
bool dOZSchemaTableList::addTable()
{
    // Proposal: "Table" with the first number no listed table uses.
    const QString typed =
        modTextsDialogs::promptForNewListItemName(lstTables, QStringLiteral("Table"),
                                                  QStringLiteral("Enter a name for the new table."),
                                                  QStringLiteral("Add Table"), modStructureNames::kMaxNameLength);
    // A cancelled prompt and a blank name are treated alike: nothing happens and no error is
    // shown.
    if (typed.trimmed().isEmpty())
        return false;
    clsZDOSession* s = session();
    QString error;
    const QString name = modStructureNames::validate(typed, s, &error);
    // An empty result is how validate refuses a name; the reason is then in error.
    if (name.isEmpty()) {
        modCaptionsCommon::showDataErrorText(error);
        return false;
    }
    if (!s || !canModifyTableStructure())
        return false;
    clsZDOXCatalog* catalog = s->getCatalog();
    // This must be read before the table is added, as afterwards the answer would be yes every
    // time. Only type 0 is asked for, so a database that holds nothing but views still counts as
    // having no tables.
    const bool hadTables = catalog->containsTablesOfTableType(0);
    if (!catalog->addTable(name)) {
        showSchemaError();
        return false;
    }
    catalog->synchronize();
    fillTableList(name);
    m_tableModified = true;
    // The first table of a database gives the host something to link to, so it counts as a change
    // of the associated table. A second or third table raises only the modified flag.
    if (!hadTables)
        m_associatedChanged = true;
    return true;
}

void dOZSchemaTableList::cmdAddTable_Click()
{
    if (addTable())
        askToAddFields();
}

// The question is about the list's current table, so the list must already be filled and the right
// item selected.
void dOZSchemaTableList::askToAddFields()
{
    const QString table = currentTable();
    if (!table.isEmpty() && modMSGDB::confirmAddFieldsToTable(table))
        cmdFieldStructure_Click();
}

// Renames in the database first and only then tells the session, so a refused rename leaves the
// session pointing at the name that still exists.
void dOZSchemaTableList::cmdRenameTable_Click()
{
    const QString oldName = currentTable();
    if (oldName.isEmpty())
        return;
    QString typed;
    if (!modTextsDialogs::showInputBox(modL10::tr(QStringLiteral("Enter a new name for table.")),
                                       modL10::tr(QStringLiteral("Rename Table")), oldName, typed))
        return;
    const QString trimmed = typed.trimmed();
    // The same name in another letter case is no rename.
    if (trimmed.isEmpty() || trimmed.compare(oldName, Qt::CaseInsensitive) == 0)
        return;
    clsZDOSession* s = session();
    QString error;
    const QString newName = modStructureNames::validate(trimmed, s, &error);
    if (newName.isEmpty()) {
        modCaptionsCommon::showDataErrorText(error);
        return;
    }
    if (!s || !canModifyTableStructure())
        return;
    if (!s->getCatalog()->editTable(oldName, newName)) {
        showSchemaError();
        return;
    }
    // What the session holds under the old name has to follow the rename before the catalog and
    // the list are read again.
    s->renameTable(oldName, newName);
    s->getCatalog()->synchronize();
    fillTableList(newName);
    m_tableModified = true;
    // If the associated table Orders becomes Sales, getSelectedTable must answer Sales from now
    // on, and the host must learn that its table changed.
    if (oldName == m_associatedTable) {
        m_associatedTable = newName;
        m_associatedChanged = true;
    }
}

void dOZSchemaTableList::cmdDeleteTable_Click()
{
    const QString name = currentTable();
    if (name.isEmpty()) {
        modMSGDB::showNoTableSelectedErrorMessage();
        return;
    }
    deleteTable(name);
}

// Asks, deletes, then repairs the session's link. The user gets a stronger question if the table
// is the one the session is linked to, and one of two wordings depending on whether the document
// has objects linked with the database. With m_ignoreDocumentLinks set, the plain question is used
// for every table.
bool dOZSchemaTableList::deleteTable(const QString& name)
{
    clsZDOSession* s = session();
    if (!s || !canModifyTableStructure())
        return false;
    bool linkedConfirmed = false;
    if (!m_ignoreDocumentLinks && name.compare(s->getCommand()->getLinkedTable(), Qt::CaseInsensitive) == 0) {
        const bool yes = m_document->isLinkedWithDB() ? modMSGDB::confirmDeleteLinkedTableWithObjects(0, name)
                                                      : modMSGDB::confirmDeleteLinkedTable(0, name);
        if (!yes)
            return false;
        linkedConfirmed = true;
    } else if (!modMSGDB::confirmDeleteTable(0, name)) {
        return false;
    }
    // Nothing above this call has altered the session or the flags, so a refusal by the database
    // can simply return.
    if (!s->getCatalog()->deleteTable(name)) {
        showSchemaError();
        return false;
    }
    // The session's table deleted here moves to the source's first table
    // (a table gone from the source otherwise is told, not replaced).
    if (name.compare(s->getCommand()->getLinkedTable(), Qt::CaseInsensitive) == 0)
        s->getCommand()->setLinkedTable(QString());
    // Only a deletion that the database carried out marks the linked table
    // as changed.
    if (linkedConfirmed)
        m_associatedChanged = true;
    m_tableModified = true;
    if (name == m_associatedTable)
        m_associatedChanged = true;
    // The session picks its new table here, before the message below reads it. The flag stays
    // raised once set, so an earlier change in this control also leads here.
    if (m_associatedChanged)
        s->synchronize(true);
    s->getCatalog()->synchronize();
    fillTableList(name);
    // The message names the table the session links to now, which the
    // synchronisation chose, not the one the list happens to select.
    if (m_associatedChanged && !m_ignoreDocumentLinks && !s->getCommand()->getLinkedTable().isEmpty())
        modMSGDB::showAssociatedTableChangedMessage(s->getCommand()->getLinkedTableNameWithCategory());
    return true;
}

// Opens the field dialog on the current table. The flags are raised only when the dialog reports a
// change, so looking at the fields and leaving does not mark anything as modified.
void dOZSchemaTableList::cmdFieldStructure_Click()
{
    const QString table = currentTable();
    if (!m_document || !session())
        return;
    if (!frmZDOFieldSetup::showFieldSetup(window(), m_document, table, m_ignoreDocumentLinks))
        return;
    m_tableModified = true;
    if (table == m_associatedTable)
        m_associatedChanged = true;
}

// Offers the first table or first fields once. A showing before initializeUI does not use up that
// one chance, since m_shown is set only after a document and a table type that allows changes are
// present.
void dOZSchemaTableList::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_shown || !m_document || !(m_tableType == -1 || m_tableType == 0))
        return;
    m_shown = true;
    clsZDOSession* s = session();
    if (!s || !s->isLinked())
        return;
    if (!canModifyTableStructure())
        return;
    // Waits for the event loop, so the control is shown before a modal question opens. Passing
    // this as context drops the call if the control is destroyed meanwhile, and the session is
    // fetched again because it may have gone.
    QTimer::singleShot(0, this, [this] {
        clsZDOSession* s = session();
        if (!s)
            return;
        bool needsFields = false;
        if (s->getCatalog()->containsTablesOfTableType(0)) {
            const ZDOXTableListPtr tables = s->getCatalog()->getZDOXTableList();
            const clsZDOXTable* table = tables ? tables->getTable(currentTable()) : nullptr;
            const auto columns = table ? table->getZDOXColumnList(s->getSchema(), false) : nullptr;
            // Only a table found in the catalog can need fields; a missing column list counts as
            // no columns. With nothing selected, table is null and no question is asked.
            needsFields = table && (!columns || columns->getNumberOfColumns() == 0);
        } else {
            // A database without tables asks for the first one's name.
            needsFields = addTable();
        }
        if (needsFields)
            askToAddFields();
    });
}
