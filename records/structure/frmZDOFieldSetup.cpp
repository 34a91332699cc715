#include "records/structure/frmZDOFieldSetup.h"

#include "data/catalog/clsZDOSchema.h"
#include "data/catalog/clsZDOXCatalog.h"
#include "data/catalog/clsZDOXColumn.h"
#include "data/catalog/clsZDOXTable.h"
#include "data/command/clsZDOCommand.h"
#include "data/session/clsZDOConnection.h"
#include "data/session/clsZDOSession.h"
#include "data/types/modZDODataTypeFormatting.h"
#include "document/clsDocument.h"
#include "records/structure/frmZDOAddFields.h"
#include "records/structure/modStructureNames.h"
#include "texts/modCaptionsCommon.h"
#include "texts/modL10.h"
#include "texts/modMSGDB.h"
#include "widgets/kit/clsDialogButtons.h"
#include "widgets/kit/modWindowKit.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

frmZDOFieldSetup::frmZDOFieldSetup(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZDOFieldSetup"));
    setWindowTitle(QStringLiteral("Field Setup"));
    msgColumns = new QTableWidget(this);
    msgColumns->setObjectName(QStringLiteral("msgColumns"));
    msgColumns->setSelectionBehavior(QAbstractItemView::SelectRows);
    msgColumns->setSelectionMode(QAbstractItemView::SingleSelection);
    msgColumns->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab goes on to the next control, not round the cells.
    msgColumns->setTabKeyNavigation(false);
    msgColumns->verticalHeader()->hide();
    msgColumns->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    fraColumnButtons = new QGroupBox(this);
    fraColumnButtons->setObjectName(QStringLiteral("fraColumnButtons"));
    fraColumnButtons->setFlat(true);
    auto button = [](QWidget* parent, const char* name, const char* caption) {
        return modWindowKit::button(parent, name, QString::fromLatin1(caption), modWindowKit::Enter::LeavesToDefault);
    };
    cmdAdd = button(fraColumnButtons, "cmdAdd", "&Add");
    cmdRename = button(fraColumnButtons, "cmdRename", "&Rename");
    cmdDelete = button(fraColumnButtons, "cmdDelete", "&Delete");
    auto* row = new QHBoxLayout(fraColumnButtons);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(cmdAdd);
    row->addWidget(cmdRename);
    row->addWidget(cmdDelete);
    row->addStretch();
    // Close keeps the columns as they now are (the window's own handler);
    // Enter stays with the window's default button.
    clsDialogButtons dialogButtons(this, clsDialogButtons::Arrangement::Placed);
    dialogButtons.plainButtons().windowHandlesButtons();
    cmdClose = dialogButtons.close();
    cmdHelp = dialogButtons.windowHandlesButtons(false).help();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(fraColumnButtons, 1);
    bottom->addWidget(cmdClose);
    bottom->addWidget(cmdHelp);
    auto* box = new QVBoxLayout(this);
    box->addWidget(msgColumns, 1);
    box->addLayout(bottom);
    resize(480, 320);

    connect(cmdAdd, &QPushButton::clicked, this, &frmZDOFieldSetup::cmdAdd_Click);
    connect(cmdRename, &QPushButton::clicked, this, &frmZDOFieldSetup::cmdRename_Click);
    connect(cmdDelete, &QPushButton::clicked, this, &frmZDOFieldSetup::cmdDelete_Click);
    connect(msgColumns, &QTableWidget::cellDoubleClicked, this, [this] { cmdRename_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    initializeColumnsGrid();
    modL10::localizeForm(this);
}

clsZDOSession* frmZDOFieldSetup::session() const
{
    return m_document ? m_document->getZDOSession().get() : nullptr;
}

void frmZDOFieldSetup::initializeColumnsGrid()
{
    msgColumns->clearContents();
    msgColumns->setRowCount(0);
    msgColumns->setColumnCount(3);
    msgColumns->setHorizontalHeaderLabels({modCaptionsCommon::getCaptionFieldName(),
                                           modCaptionsCommon::getCaptionFieldType(),
                                           modCaptionsCommon::getCaptionFieldSize()});
}

void frmZDOFieldSetup::initializeColumnSetup(std::shared_ptr<clsDocument> document, const QString& tableName,
                                             bool ignoreDocumentLinks)
{
    if (!document)
        return;
    m_document = std::move(document);
    m_tableName = tableName;
    m_ignoreDocumentLinks = ignoreDocumentLinks;
    if (!tableName.isEmpty())
        setWindowTitle(modCaptionsCommon::getCaptionFieldSetup(tableName));
    refreshColumnSetup();
}

void frmZDOFieldSetup::refreshColumnSetup()
{
    if (!fillColumnsIfTableExists()) {
        fraColumnButtons->hide();
        return;
    }
    fraColumnButtons->setVisible(canModifyFields());
    if (canModifyFields())
        enableColumnButtons();
}

bool frmZDOFieldSetup::fillColumnsIfTableExists()
{
    clsZDOSession* s = session();
    if (!s || !s->isLinked() || m_tableName.isEmpty())
        return false;
    const ZDOXTableListPtr tables = s->getCatalog()->getZDOXTableList();
    if (!tables || !tables->doesTableExist(m_tableName))
        return false;
    fillColumnsList();
    return true;
}

void frmZDOFieldSetup::fillColumnsList()
{
    clsZDOSession* s = session();
    if (!s || !s->isLinked())
        return;
    const ZDOXTableListPtr tables = s->getCatalog()->getZDOXTableList();
    const clsZDOXTable* table = tables ? tables->getTable(m_tableName) : nullptr;
    if (!table)
        return;
    const auto columns = table->getZDOXColumnList(s->getSchema(), false);
    if (!columns || columns->getNumberOfColumns() == 0)
        return;
    initializeColumnsGrid();
    for (int32_t i = 1; i <= columns->getNumberOfColumns(); ++i) {
        const clsZDOXColumn* c = columns->getColumnAtIndex(i);
        appendRow(c->getColumnName(), c->getColumnType(), c->getColumnSize());
    }
}

void frmZDOFieldSetup::appendRow(const QString& name, int32_t type, int32_t size)
{
    const int row = msgColumns->rowCount();
    msgColumns->insertRow(row);
    msgColumns->setItem(row, 0, new QTableWidgetItem(name));
    msgColumns->setItem(row, 1, new QTableWidgetItem(modZDODataTypeFormatting::getDataTypeName(type)));
    auto* sizeItem = new QTableWidgetItem(QString::number(size));
    sizeItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    msgColumns->setItem(row, 2, sizeItem);
    if (msgColumns->currentRow() < 0)
        msgColumns->setCurrentCell(row, 0);
}

bool frmZDOFieldSetup::canModifyFields() const
{
    clsZDOSession* s = session();
    return s && s->isLinked() && !s->getConnection()->isStructureReadOnly();
}

void frmZDOFieldSetup::enableColumnButtons()
{
    clsZDOSession* s = session();
    const bool writable = s && s->isLinked() && !s->getConnection()->isStructureReadOnly();
    cmdAdd->setEnabled(writable);
    cmdRename->setEnabled(writable && msgColumns->rowCount() > 0);
    cmdDelete->setEnabled(writable && msgColumns->rowCount() > 0);
}

QString frmZDOFieldSetup::currentColumn() const
{
    const int row = msgColumns->currentRow();
    const QTableWidgetItem* item = row >= 0 ? msgColumns->item(row, 0) : nullptr;
    return item ? item->text() : QString();
}

bool frmZDOFieldSetup::isTableInLinkedSource() const
{
    clsZDOSession* s = session();
    const QString linked = s ? s->getCommand()->getLinkedTable() : QString();
    if (linked.isEmpty() || !s->getSchema())
        return false;
    const ZDOXTableListPtr tables = s->getSchema()->getZDOXTableList(linked);
    return tables && tables->doesTableExist(m_tableName);
}

void frmZDOFieldSetup::showSchemaError()
{
    clsZDOSession* s = session();
    if (s && !s->getCatalog()->peekErrorMessage().isEmpty())
        modCaptionsCommon::showDataErrorText(s->getCatalog()->readErrorMessage());
}

bool frmZDOFieldSetup::addNewColumn()
{
    if (!canModifyFields())
        return false;
    const auto column = frmZDOAddFields::showAddColumn(this, session(), m_tableName);
    if (!column)
        return false;
    appendRow(column->getColumnName(), column->getColumnType(), column->getColumnSize());
    m_columnModified = true;
    refreshColumnSetup();
    return true;
}

void frmZDOFieldSetup::cmdAdd_Click() { addNewColumn(); }

void frmZDOFieldSetup::cmdRename_Click()
{
    const QString oldName = currentColumn();
    if (oldName.isEmpty() || !canModifyFields())
        return;
    const QString typed = modMSGDB::promptForFieldName(nullptr, oldName);
    if (typed.isEmpty() || typed == oldName)
        return;
    QString error;
    clsZDOSession* s = session();
    const QString newName = modStructureNames::validate(typed, s, &error);
    if (newName.isEmpty()) {
        modCaptionsCommon::showDataErrorText(error);
        return;
    }
    if (modStructureNames::tableHoldsColumn(s, m_tableName, newName, oldName)) {
        modMSGDB::showFieldExistsMessage();
        return;
    }
    if (isTableInLinkedSource() && !m_ignoreDocumentLinks && m_document->containsDBField(oldName)
        && !modMSGDB::confirmChangeLinkedField(oldName))
        return;
    // Engines that compare column names without regard to case refuse a
    // rename to the same name in other letters: it goes by a free name.
    bool renamed = false;
    if (newName.compare(oldName, Qt::CaseInsensitive) == 0) {
        const QString step = oldName + QStringLiteral("_renaming");
        renamed = s->getCatalog()->editColumn(oldName, step, m_tableName)
            && (s->getCatalog()->editColumn(step, newName, m_tableName)
                || (s->getCatalog()->editColumn(step, oldName, m_tableName), false));
    } else {
        renamed = s->getCatalog()->editColumn(oldName, newName, m_tableName);
    }
    if (!renamed) {
        showSchemaError();
        return;
    }
    s->renameColumn(m_tableName, oldName, newName);
    msgColumns->item(msgColumns->currentRow(), 0)->setText(newName);
    m_columnModified = true;
}

void frmZDOFieldSetup::cmdDelete_Click()
{
    const QString name = currentColumn();
    if (name.isEmpty()) {
        modMSGDB::showSelectFieldBeforeDeletingMessage();
        return;
    }
    if (!canModifyFields())
        return;
    const bool linkedSource = isTableInLinkedSource();
    const bool yes = linkedSource && !m_ignoreDocumentLinks && m_document->containsDBField(name)
                         ? modMSGDB::confirmDeleteLinkedField(name)
                         : modMSGDB::confirmDeleteField(name);
    if (!yes)
        return;
    clsZDOSession* s = session();
    if (!s->getCatalog()->deleteColumn(name, m_tableName)) {
        showSchemaError();
        return;
    }
    msgColumns->removeRow(msgColumns->currentRow());
    m_columnModified = true;
    if (linkedSource)
        s->synchronize(false);
    enableColumnButtons();
}

void frmZDOFieldSetup::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_activated || !m_document)
        return;
    m_activated = true;
    if (msgColumns->rowCount() > 0 || !canModifyFields() || m_tableName.isEmpty())
        return;
    // A table without columns asks for them at once, one after another.
    QTimer::singleShot(0, this, [this] {
        while (addNewColumn() && modMSGDB::confirmCreateAdditionalFields(m_tableName)) {
        }
    });
}

bool frmZDOFieldSetup::showFieldSetup(QWidget* parent, std::shared_ptr<clsDocument> document,
                                      const QString& tableName, bool ignoreDocumentLinks)
{
    frmZDOFieldSetup form(parent);
    form.initializeColumnSetup(std::move(document), tableName, ignoreDocumentLinks);
    form.exec();
    return form.isColumnModified();
}
