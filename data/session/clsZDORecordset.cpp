/*
 * Runs the statement of a command and holds the rows it gives, for moving, reading, searching and
 * editing. synchronize() is the centre: it compares what would run with what was opened, reopens
 * on a difference and rebuilds the list of field types the value readers index. Record positions
 * count from 1 and field indexes from 0. Failures that carry a message go through fail(), which
 * stores it and tells the sink. Columns the rows were not read with come from a second recordset,
 * derived from this one and owning its own command.
 */
#include "data/session/clsZDORecordset.h"

#include "core/helpers/modNumericHandler.h"
#include "core/helpers/modString.h"
#include "data/filter/clsZDOFilter.h"
#include "data/filter/modZDOMatch.h"
#include "data/format/modZDOValueFormat.h"
#include "data/catalog/clsZDOSchema.h"
#include "data/catalog/clsZDOXCatalog.h"
#include "data/select/clsZDOSchemaJoin.h"
#include "data/select/modZDOSQL.h"
#include "shell/databases/modDatabaseErrors.h"
#include "platform/ado/adoReadOnlyScope.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"

#include "core/taggedtext/modBufferIO.h"
#include "data/types/modADO.h"
#include "data/types/modADODataTypes.h"
#include "data/types/modADORecordset.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoError.h"
#include "platform/ado/adoJetSql.h"
#include "platform/ado/adoSchema.h"
#include "texts/modMSGDB.h"
#include "texts/modMessages.h"

#include <QDateTime>
#include <optional>

namespace {

constexpr int32_t kLockReadOnly = 1;

// Restores the guard flag on every way out.
struct Guard {
    // Held by reference, so the flag must outlive the guard. The destructor sets it to false
    // whatever it was before, so a guard may be made only while the flag is false.
    bool& flag;
    explicit Guard(bool& f) : flag(f) { flag = true; }
    ~Guard() { flag = false; }
};

} // namespace

clsZDORecordset::clsZDORecordset() = default;

clsZDORecordset::~clsZDORecordset()
{
    // Closing first cancels a pending edit. The listener is removed here in the body because a
    // command owned through m_ownCommand still exists at this point; members are destroyed after
    // it.
    closeRecordset();
    setActiveCommand(nullptr);
}

void clsZDORecordset::setActiveCommand(clsZDOCommand* command)
{
    // The old command is released before the pointer changes, or it would go on notifying this
    // object. Null just detaches. No rows are read by this method itself, so
    // getAdditionalColumnsForFilter() calls synchronize() after it.
    if (m_command)
        m_command->removeListener(this);
    m_command = command;
    if (m_command)
        m_command->addListener(this);
}

// ---------------------------------------------------------------- persistence

QString clsZDORecordset::writeObject() const
{
    // The three parts stand side by side within one element, and readObject() finds each by its
    // own save tag. The automatic update setting is not part of the saved text.
    return modBufferIO::writeElement(getSaveTag(),
                                     m_options.writeObject() + m_selection->writeObject() + m_quantity.writeObject());
}

bool clsZDORecordset::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    m_options.readObject(modBufferIO::readElement(buffer, m_options.getSaveTag()).toString());
    // A selection or quantity that is absent or empty in the buffer leaves the present one
    // unchanged, while the options are handed whatever was found, even an empty string.
    const QString selection = modBufferIO::readElement(buffer, m_selection->getSaveTag()).toString();
    if (!selection.isEmpty())
        m_selection->readObject(selection);
    const QString quantity = modBufferIO::readElement(buffer, m_quantity.getSaveTag()).toString();
    if (!quantity.isEmpty())
        m_quantity.readObject(quantity);
    return true;
}

bool clsZDORecordset::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsZDORecordset*>(&other);
    if (!o)
        return false;
    // Settings are copied; the command, the open rows and the stored messages remain this object's
    // own.
    m_autoUpdate = o->m_autoUpdate;
    m_options.assignObject(&o->m_options);
    m_selection->assignObject(*o->m_selection);
    m_quantity.assignObject(o->m_quantity);
    return true;
}

bool clsZDORecordset::isSameAs(const clsZDORecordset* other) const
{
    // Selection and quantity count as equal when their saved texts are equal, so whatever
    // writeObject() leaves out of them makes no difference here.
    return other && other->m_autoUpdate == m_autoUpdate && m_options.isSameAs(&other->m_options)
        && m_selection->writeObject() == other->m_selection->writeObject()
        && m_quantity.writeObject() == other->m_quantity.writeObject();
}

void clsZDORecordset::setRecordsetOptions(const clsZDORecordsetOptions* options)
{
    // Null puts the default options back, whereas the setters for selection and quantity ignore
    // null and keep what they have.
    const clsZDORecordsetOptions fresh;
    m_options.assignObject(options ? options : &fresh);
}

void clsZDORecordset::setSelectionList(const clsSelectionList* list)
{
    if (list)
        m_selection->assignObject(*list);
}

void clsZDORecordset::setZDOQuantity(const clsZDOQuantity* quantity)
{
    if (quantity)
        m_quantity.assignObject(*quantity);
}

// ---------------------------------------------------------------- errors

bool clsZDORecordset::failedRead()
{
    // Only a failure of the engine is a failed read; a move refused at the
    // ends of the rows is not.
    if (m_rows.lastErrorNumber() == 0)
        return false;
    // Kept apart from m_error, which later operations clear, so that a caller can still collect it
    // with takeReadFailure(). The method gives false on both paths: in "move || failedRead()" the
    // failure is recorded and the whole expression stays false.
    m_readFailure = m_rows.lastError();
    return fail(m_readFailure);
}

QString clsZDORecordset::takeReadFailure()
{
    // The text is handed over once: a second call gives an empty string until another read fails.
    // readErrorMessage() treats m_error the same way.
    const QString failure = m_readFailure;
    m_readFailure.clear();
    return failure;
}

bool clsZDORecordset::fail(const QString& message)
{
    // The result is false so that callers can write "return fail(...)". A stored message does not
    // by itself mean failure: addRecord() and editRecord() also send a note about unsaved columns
    // through here and then report success.
    m_error = message;
    if (m_sink)
        m_sink->recordsetError(message);
    return false;
}

QString clsZDORecordset::readErrorMessage()
{
    const QString m = m_error;
    m_error.clear();
    return m;
}

// ---------------------------------------------------------------- opening

QString clsZDORecordset::joinNumbering(const ado::Connection& connection, const QString& linked) const
{
    // The result is an empty string unless the linked name is a join of the active schema whose
    // definition is found; then the left-hand and right-hand tables are passed on in that order.
    clsZDOSchema* schema = m_command ? m_command->getActiveSchema() : nullptr;
    if (!schema || !schema->isTableAJoin(linked))
        return QString();
    const auto* joins = dynamic_cast<const clsZDOSchemaJoinList*>(schema->getJoinSources());
    const clsZDOSchemaJoin* join = joins ? joins->getJoinByName(linked) : nullptr;
    return join ? ado::placeNumberingOver(connection, {join->getLHSTableName(), join->getRHSTableName()}) : QString();
}

bool clsZDORecordset::synchronize()
{
    // A call that arrives while one is running, for instance from the sink told at the end, is
    // turned away before a guard is made. A second guard would clear the flag on leaving, while
    // the outer call was still at work.
    if (m_synchronizing)
        return false;
    Guard guard(m_synchronizing);
    // The reason kept is this attempt's, not one an earlier read left.
    m_error.clear();
    if (!m_command || !m_command->getActiveConnection())
        return false;
    // A table just added that the engine makes with its first column is
    // not there to be read yet: it has no records (as a database without
    // tables has none), and no earlier table's records stay open in its
    // place.
    if (clsZDOSchema* schema = m_command->getActiveSchema(); schema
        && schema->getCatalog()->isTableAwaitingItsFirstColumn(m_command->getLinkedTable())) {
        closeRecordset();
        return true;
    }
    // The rows are read again only when what would run changed: the
    // statement, its values, the table edits go to, or the connection.
    ado::EngineStatement st;
    if (!m_command->getEngineStatement(st)) {
        // The rows of the former statement are closed, so that they do not stay on show as the
        // result of one that could not be built.
        closeRecordset();
        return fail(m_command->peekErrorMessage());
    }
    const auto connection = m_command->getActiveConnection()->getAdoConnection();
    // Opening the rows and the record view that follows ask the server for
    // the table's columns and keys several times: they are read once.
    const ado::SchemaReadScope schema(connection.get());
    // Edits write to the command's table; a read-only lock opens without one.
    QString linked = m_command->getLinkedTable();
    // For command type 0 without a linked table, the command text itself is taken as the table's
    // name.
    if (linked.isEmpty() && m_command->getCommandType() == 0)
        linked = m_command->getCommandString().trimmed();
    const QString table = m_options.getLockType() == kLockReadOnly ? QString() : m_command->getLinkedTable();
    // All of these must agree to keep the open rows. A bound value going from 5 to 6 reopens them
    // under the same SQL, and so does a change to a read-only lock, since the edit table then
    // turns from a name into an empty string. The connection is compared by address alone.
    const bool similar = m_rows.isOpen() && m_openedOn && st.sql == m_openedSql && st.values == m_openedValues
        && table == m_openedTable && connection.get() == m_openedConnection;
    if (!similar) {
        closeRecordset();
        // A filter's SQL, typed or stored in a document, is read where it
        // cannot change anything (a statement the engine tells is one
        // SELECT cannot, and the rows are read by SELECTs around it).
        std::optional<ado::ReadOnlyScope> readOnly;
        // The scope is declared outside this test so that it lasts to the end of the block and
        // still covers m_rows.open() below.
        if (m_command->isFilterApplied() && m_command->getSelectStatement()->getSelectFilterChoice()->getFilterChoice() != 0) {
            readOnly.emplace(*connection, st.sql);
            if (!readOnly->ok())
                return fail(ado::ReadOnlyScope::refusedMessage());
        }
        // A read-only recordset still names its rows by the linked table's
        // key or rowid: a print selection is matched to records by it. The
        // rows of a custom join are numbered as the record list numbers
        // them.
        m_rows.setPlaceNumbering(joinNumbering(*connection, linked));
        if (!m_rows.open(connection, st.sql, st.values, table, linked)) {
            // A server's refusal (no right to read, a table gone) is told
            // in the user's language, naming the server and database.
            const QString words = m_rows.lastError();
            // The description needs both the state taken from the failure text and the connection
            // string. When it comes back empty, the engine's own words are reported instead.
            const QString refused =
                modDatabaseErrors::describeRefusal(ado::stateOfFailure(words), connection->connectionString(), words);
            return fail(refused.isEmpty() ? words : refused);
        }
        // Noted only after a successful open. When the open fails, m_openedOn stays null from
        // closeRecordset(), so the next call tries again even though the statement is the same.
        m_openedOn = std::make_unique<clsZDOCommand>();
        m_openedOn->assignObject(m_command);
        m_openedSql = st.sql;
        m_openedValues = st.values;
        m_openedTable = table;
        m_openedConnection = connection.get();
        // m_types runs parallel to the fields: entry i is the type of m_rows.field(i).
        // typeOfField() relies on this, so the list must be rebuilt with each open.
        m_types.clear();
        for (int i = 0; i < m_rows.fieldCount(); ++i) {
            clsZDOXColumn c;
            c.setFromADOField(m_rows.field(i));
            m_types << c.getColumnType();
        }
    }
    // This part also runs when the open rows were kept, so the sink is told then too. Kept rows
    // are not read again here; requeryRecordset() does that.
    if (m_sink)
        m_sink->recordsetModified();
    // The result is that of fitting the selection to positions 1 to the record count, not that of
    // opening the rows.
    return m_selection->synchronize(1, m_rows.recordCount());
}

bool clsZDORecordset::closeRecordset()
{
    // A pending edit is cancelled before the rows go, never written.
    if (m_rows.isOpen() && m_rows.editMode() != ado::EditMode::None)
        m_rows.cancelUpdate();
    m_rows.close();
    m_types.clear();
    // Everything synchronize() compares is forgotten together with the rows, so its next call has
    // to open again. A read failure not yet collected with takeReadFailure() is dropped too, while
    // m_error is left for the caller.
    m_openedOn.reset();
    m_openedSql.clear();
    m_openedValues.clear();
    m_openedTable.clear();
    m_openedConnection = nullptr;
    m_additionalColumns.reset();
    m_readFailure.clear();
    return true;
}

void clsZDORecordset::commandModified()
{
    // Changes the command reports while its rows are being opened are ignored. The result of
    // synchronize() is dropped here, so a failure shows in m_error and through the sink.
    if (m_autoUpdate && !m_synchronizing)
        synchronize();
}

// ---------------------------------------------------------------- moving

bool clsZDORecordset::moveToFirstRecord() { return m_rows.isOpen() && (m_rows.moveFirst() || failedRead()); }
bool clsZDORecordset::moveToLastRecord() { return m_rows.isOpen() && (m_rows.moveLast() || failedRead()); }

bool clsZDORecordset::moveToNextRecord()
{
    // Standing past the last row already, or having no rows, is a plain false without a message; a
    // message comes only from an engine failure during the move. moveToPreviousRecord() mirrors
    // this at the other end.
    if (!containsRecords() || isEOF())
        return false;
    return m_rows.moveNext() || failedRead();
}

bool clsZDORecordset::moveToPreviousRecord()
{
    if (!containsRecords() || isBOF())
        return false;
    return m_rows.movePrevious() || failedRead();
}

bool clsZDORecordset::moveToRecord(int32_t position)
{
    // Position 1 is the first record like every other position.
    if (!containsRecords() || position < 1 || position > m_rows.recordCount())
        return false;
    return m_rows.setAbsolutePosition(position) || failedRead();
}

bool clsZDORecordset::setAbsolutePosition(int32_t position)
{
    // The bounds are tested before the engine is asked: with 10 records, 0 and 11 give false and
    // leave no error text.
    return containsRecords() && position >= 1 && position <= m_rows.recordCount()
        && (m_rows.setAbsolutePosition(position) || failedRead());
}

int32_t clsZDORecordset::getAbsolutePosition() const
{
    // 0 means there is no current record, which the callers that restore a position test for with
    // "> 0".
    return isPointingToValidRecord() ? m_rows.absolutePosition() : 0;
}

bool clsZDORecordset::requeryRecordset()
{
    if (!m_rows.isOpen())
        return fail(modMSGDB::getMessageRecordsetNotOpen());
    // The position is restored by number, not by the record's identity. From position 8 of 10, a
    // requery that finds 9 rows returns to number 8, which may now be another record; one that
    // finds 7 leaves the position where the requery put it.
    const int32_t position = getAbsolutePosition();
    if (!m_rows.requery())
        return fail(m_rows.lastError());
    if (position > 0 && position <= m_rows.recordCount())
        m_rows.setAbsolutePosition(position);
    m_selection->synchronize(1, m_rows.recordCount());
    return true;
}

// ---------------------------------------------------------------- values

int32_t clsZDORecordset::typeOfField(int index) const
{
    // An index outside the list, such as the -1 of a column that was not found, gives type 0
    // instead of reading beyond the list.
    return index >= 0 && index < m_types.size() ? m_types.at(index) : 0;
}

int32_t clsZDORecordset::getColumnType(const QString& column) const
{
    return typeOfField(m_rows.fieldIndex(column));
}

int clsZDORecordset::fetchedIndex(const QString& column) const
{
    if (!m_rows.isOpen() || column.isEmpty())
        return -1;
    int index = m_rows.fieldIndex(column);
    if (index < 0) {
        // A name qualified by its table is tried again without the part up to the first dot: when
        // "Orders.ID" is no field, "ID" is looked for. A dot in first place is not taken as a
        // qualifier.
        const int dot = int(column.indexOf(u'.'));
        if (dot > 0)
            index = m_rows.fieldIndex(column.mid(dot + 1));
    }
    return index;
}

bool clsZDORecordset::doesFieldExist(const QString& column) const
{
    if (!m_rows.isOpen() || column.isEmpty())
        return false;
    if (fetchedIndex(column) >= 0)
        return true;
    // A column the rows were not read with still exists when a command of type 2 declares it. That
    // does not promise a value: getFieldValue() fetches such a column only when the optimized
    // fetch option is on.
    if (!m_command || m_command->getCommandType() != 2)
        return false;
    const ZDOXColumnListPtr all = m_command->getZDOXColumnList();
    return all && all->doesColumnExist(column);
}

QVariant clsZDORecordset::getFetchedFieldValue(const QString& column) const
{
    return fetchedValueAt(fetchedIndex(column));
}

QVariant clsZDORecordset::fetchedValueAt(int index) const
{
    if (!isPointingToValidRecord() || index < 0)
        return QVariant();
    QVariant value = m_rows.value(index);
    // The error number is asked for straight after the value, because an invalid value alone does
    // not tell a failed read from a missing one. The cast lets this const reader record the
    // failure.
    if (m_rows.lastErrorNumber() != 0) {
        const_cast<clsZDORecordset*>(this)->failedRead();
        return QVariant();
    }
    return modADORecordset::withoutPadding(m_rows, index, std::move(value));
}

std::optional<clsZDORecordset::Column> clsZDORecordset::getCurrentColumn(const QString& name) const
{
    // No value at all means no such column or no current record. A read that fails still gives a
    // Column, with an invalid value inside, and records the failure.
    const int index = fetchedIndex(name);
    if (!isPointingToValidRecord() || index < 0)
        return std::nullopt;
    // The value as the database gave it (a print reads every bound column
    // of every label through here).
    Column c;
    c.value = m_rows.value(index);
    if (m_rows.lastErrorNumber() != 0) {
        const_cast<clsZDORecordset*>(this)->failedRead();
        c.value = QVariant();
    }
    // Either sign is enough: a null cell in a binary column holds no byte array, but the column's
    // type still marks it as binary.
    const int32_t type = typeOfField(index);
    c.binary = c.value.typeId() == QMetaType::QByteArray || modADODataTypes::isBinaryDataType(type);
    // A Yes/No column reads as Yes or No wherever the engine keeps it as a
    // number (SQLite's 0 and 1, an older file's -1): a card shows it as the
    // record form does, True or False, not the stored digit.
    if (modADODataTypes::isBooleanDataType(type))
        c.value = modZDOValueFormat::yesNoValue(c.value);
    return c;
}

QVariant clsZDORecordset::getFieldValue(const QString& column) const
{
    if (!isPointingToValidRecord())
        return QVariant();
    // The column found once: a print reads a field of every record so.
    if (const int index = fetchedIndex(column); index >= 0)
        return fetchedValueAt(index);
    // A column the rows were not read with: read the current row again
    // with every column of its tables.
    if (!m_command || m_command->getCommandType() != 2 || !m_options.getOptimizeDataFetch())
        return QVariant();
    const ZDOXColumnListPtr all = m_command->getZDOXColumnList();
    if (!all || !all->doesColumnExist(column))
        return QVariant();
    // The derived recordset is kept in a member, hence the cast. Each call for an unfetched column
    // reads anew and replaces the one before, since the current row may have changed. The derived
    // one has the optimized fetch switched off, so it does not derive another in turn.
    auto* self = const_cast<clsZDORecordset*>(this);
    self->m_additionalColumns = self->getAllColumnsForCurrentRow();
    if (!m_additionalColumns || !m_additionalColumns->isPointingToValidRecord())
        return QVariant();
    return m_additionalColumns->getFetchedFieldValue(column);
}

QString clsZDORecordset::getFieldValueForRecordGrid(int32_t adoType, const QString& column) const
{
    // Decided by type before the record or column is looked at, so the words appear even where the
    // cell is null.
    if (modADODataTypes::isBinaryDataType(adoType))
        return QStringLiteral("Binary Data");
    const int index = fetchedIndex(column);
    if (!isPointingToValidRecord() || index < 0)
        return QString();
    const QVariant v = modADORecordset::withoutPadding(m_rows, index, m_rows.value(index));
    // Booleans are handled ahead of the general conversion, so that they show as words; an empty
    // cell stays blank instead of reading as false.
    if (modADODataTypes::isBooleanDataType(adoType))
        return modNumericHandler::isEmptyValue(v) ? QString() : modString::booleanToText(v.toBool());
    if (modADODataTypes::isSupportedDataType(adoType)) {
        if (v.isNull() || !v.isValid())
            return QString();
        bool ok = true;
        const QString text = rt::cStr(v, &ok);
        // A failed conversion shows as a blank cell. Its runtime error is cleared here, or it
        // would still be standing for code that runs later.
        if (!ok)
            rt::clearError();
        return ok ? text : QString();
    }
    return QStringLiteral("Unsupported Data");
}

QString clsZDORecordset::getDelimitedFieldValue(const QString& delimiter, int32_t adoType, const QString& column) const
{
    // The delimiter goes around text types alone: with a quote mark as delimiter, the text abc
    // comes back quoted and the number 5 stays bare. An empty text cell gives the two delimiters
    // with nothing between them.
    const QString d = modADODataTypes::isTextDataType(adoType) ? delimiter : QString();
    return d + getFieldValueForRecordGrid(adoType, column) + d;
}

ZDOXColumnListPtr clsZDORecordset::getFetchedZDOXColumnList() const
{
    auto out = std::make_shared<clsZDOXColumnList>();
    for (int i = 0; i < m_rows.fieldCount(); ++i) {
        clsZDOXColumn c;
        c.setFromADOField(m_rows.field(i));
        // Only columns of category 7 are listed here, while getZDOXColumnList() lists every
        // fetched field.
        if (modZDO::isDataTypeInColumnCategory(c.getColumnType(), c.getColumnSize(), 7))
            out->addColumn(&c);
    }
    return out;
}

// ---------------------------------------------------------------- derived rows

ZDOXColumnListPtr clsZDORecordset::getKeyColumnList()
{
    if (!m_command || m_command->getCommandType() != 2)
        return nullptr;
    ZDOXColumnListPtr all = m_command->getZDOXColumnList();
    // When the command declares no columns, those of the fetched rows stand in for them.
    if (!all || all->getNumberOfColumns() == 0)
        all = getZDOXColumnList();
    if (!all)
        return std::make_shared<clsZDOXColumnList>();
    ZDOXColumnListPtr keys = all->getPrimaryColumnList();
    if (keys && keys->getNumberOfColumns() > 0)
        return keys;
    // Without a primary key, all columns of category 5 together serve to recognise a row. Rows
    // that agree in all of them cannot be told apart this way, so more than one may be found.
    auto match = std::make_shared<clsZDOXColumnList>();
    for (int32_t i = 1; i <= all->getNumberOfColumns(); ++i) {
        const clsZDOXColumn* c = all->getColumnAtIndex(i);
        if (c && modZDO::isDataTypeInColumnCategory(c->getColumnType(), c->getColumnSize(), 5))
            match->addColumn(c);
    }
    return match;
}

QVariant clsZDORecordset::getColumnValueForFilterCriteria(const QString& column) const
{
    // Two kinds of nothing are kept apart: an invalid value says that the column cannot be read
    // here, an empty string says that it was read and is empty.
    if (!isPointingToValidRecord() || fetchedIndex(column) < 0)
        return QVariant();
    const QVariant v = getFetchedFieldValue(column);
    return modNumericHandler::isEmptyValue(v) ? QVariant(QString()) : v;
}

std::unique_ptr<clsZDORecordset> clsZDORecordset::getAdditionalColumnsForFilter(const clsZDOSelectColumnChoice* columns,
                                                                                const clsZDOSelectFilterChoice* filter)
{
    if (!columns || !filter || !m_command || m_command->getCommandType() != 2 || !m_rows.isOpen())
        return nullptr;
    // The derived command starts as a copy of this one, then gets the same connection and its own
    // columns and filter. It is synchronized before the new recordset listens to it, so the rows
    // are opened once, by the explicit call below.
    auto command = std::make_unique<clsZDOCommand>();
    command->assignObject(m_command);
    command->setActiveConnection(m_command->getActiveConnection());
    command->setCommandType(2);
    command->getSelectStatement()->setSelectColumnChoice(columns);
    command->getSelectStatement()->setSelectFilterChoice(filter);
    command->synchronize();
    auto derived = std::make_unique<clsZDORecordset>();
    derived->getRecordsetOptions()->setOptimizeDataFetch(false);
    // The recordset takes ownership first, as the local pointer is empty after the move; the
    // command thus lives as long as the recordset that listens to it.
    derived->m_ownCommand = std::move(command);
    derived->setActiveCommand(derived->m_ownCommand.get());
    // The result is not passed on: a recordset is returned even if its rows could not be opened,
    // so callers check for a valid record before reading from it.
    derived->synchronize();
    return derived;
}

std::unique_ptr<clsZDORecordset> clsZDORecordset::additionalColumnsForKeys(const clsZDOSelectColumnChoice* columns,
                                                                           const ZDOXColumnListPtr& keys,
                                                                           const QList<QVariant>& values)
{
    if (!keys)
        return nullptr;
    clsZDOSelectFilterChoice choice;
    choice.setFilterChoice(1);
    auto* filter = dynamic_cast<clsZDOFilter*>(choice.getFilterObject());
    if (!filter)
        return nullptr;
    filter->setFilterOption(1);
    clsZDOFilterCriteriaList* list = filter->getFilterCriteriaList();
    for (int32_t i = 1; i <= keys->getNumberOfColumns(); ++i) {
        const clsZDOXColumn* c = keys->getColumnAtIndex(i);
        // Keys count from 1 and values from 0, so key 1 takes values[0]; a missing value is passed
        // as an invalid one. Keys that give no criterion are left out.
        const auto criterion = c ? modZDO::getFilterCriteriaForColumnValue(c, values.value(i - 1)) : nullptr;
        if (!criterion)
            continue;
        // The link is set on the criterion added last, once it is known that another follows, so a
        // skipped key leaves no gap. Three criteria end up with the operations 2, 2 and 1, the
        // closing 1 being set after the loop.
        if (const int32_t n = list->getNumberOfFilterCriteria(); n > 0)
            list->getFilterCriteria(n)->setLogicalOperation(2);
        list->addFilterCriteria(criterion.get());
    }
    // Without a value to find the row by, the filter would select every
    // row of the tables: no row is read instead.
    const int32_t n = list->getNumberOfFilterCriteria();
    if (n == 0)
        return nullptr;
    list->getFilterCriteria(n)->setLogicalOperation(1);
    return getAdditionalColumnsForFilter(columns, &choice);
}

std::unique_ptr<clsZDORecordset> clsZDORecordset::getAdditionalColumnsForCurrentRow(const clsZDOSelectColumnChoice* columns)
{
    if (!columns || !m_command || m_command->getCommandType() != 2 || !m_rows.isOpen())
        return nullptr;
    const ZDOXColumnListPtr keys = getKeyColumnList();
    if (!keys)
        return nullptr;
    QList<QVariant> values;
    for (int32_t i = 1; i <= keys->getNumberOfColumns(); ++i) {
        const clsZDOXColumn* c = keys->getColumnAtIndex(i);
        // One entry is added for every key, an invalid one where the column was not fetched,
        // because the values are matched to the keys by position.
        values << (c ? getColumnValueForFilterCriteria(c->getColumnName()) : QVariant());
    }
    return additionalColumnsForKeys(columns, keys, values);
}

std::unique_ptr<clsZDORecordset> clsZDORecordset::getAdditionalColumnsForMatchingRow(const clsZDOSelectColumnChoice* columns,
                                                                                     const QStringList& names,
                                                                                     const QVariantList& values)
{
    if (!columns || !m_command || m_command->getCommandType() != 2 || !m_rows.isOpen())
        return nullptr;
    const ZDOXColumnListPtr all = getKeyColumnList();
    // Of the names given, only those among the key columns are used to find the row.
    const ZDOXColumnListPtr keys = all ? all->getColumnListForColumnNames(names) : nullptr;
    if (!keys)
        return nullptr;
    QList<QVariant> keyValues;
    for (int32_t i = 1; i <= keys->getNumberOfColumns(); ++i) {
        const clsZDOXColumn* c = keys->getColumnAtIndex(i);
        // The first name equal to the key's, whatever its case, supplies the value. With names
        // Title and id and values x and 7, the key ID finds place 1 and takes 7; a key without a
        // name gets an invalid value.
        int at = -1;
        for (int n = 0; c && n < names.size() && at < 0; ++n)
            if (names[n].compare(c->getColumnName(), Qt::CaseInsensitive) == 0)
                at = n;
        keyValues << (at >= 0 ? values.value(at) : QVariant());
    }
    return additionalColumnsForKeys(columns, keys, keyValues);
}

std::unique_ptr<clsZDORecordset> clsZDORecordset::getBlankRow()
{
    // This goes straight to getAdditionalColumnsForFilter(), as no key values are needed: it works
    // without a current record, but the rows must be open.
    clsZDOSelectColumnChoice all;
    all.setColumnChoice(0);
    clsZDOSelectFilterChoice none;
    none.setFilterChoice(3);
    return getAdditionalColumnsForFilter(&all, &none);
}

std::unique_ptr<clsZDORecordset> clsZDORecordset::getAllColumnsForCurrentRow()
{
    clsZDOSelectColumnChoice all;
    all.setColumnChoice(0);
    return getAdditionalColumnsForCurrentRow(&all);
}

ZDOXColumnListPtr clsZDORecordset::getZDOXColumnList()
{
    // No field is left out, so column i of the list is field i - 1. getDeclaredColumnList()
    // depends on this when it passes a column's place on for matching.
    auto out = std::make_shared<clsZDOXColumnList>();
    for (int i = 0; i < m_rows.fieldCount(); ++i) {
        clsZDOXColumn c;
        c.setFromADOField(m_rows.field(i));
        out->addColumn(&c);
    }
    return out;
}

namespace {

// The declared column of a fetched one. A custom join declares its columns
// qualified by their tables while the result names them bare; two tables
// may share a column name, so the declared column at the fetched column's
// own position is preferred.
const clsZDOXColumn* declaredColumnFor(const clsZDOXColumnList& declared, const QString& name, int32_t position)
{
    // The full name wins, then the column at the same place, then the first with the same bare
    // name. With Orders.ID and Customers.ID declared, a fetched ID at position 2 gives
    // Customers.ID; a search from the start alone would give Orders.ID. The pointer comes from the
    // declared list and must not outlive it.
    if (const clsZDOXColumn* d = declared.getColumn(name))
        return d;
    auto sameBareName = [&name](const clsZDOXColumn* d) {
        return d && modZDOSQL::getUnqualifiedName(d->getColumnName()).compare(name, Qt::CaseInsensitive) == 0;
    };
    if (const clsZDOXColumn* d = declared.getColumnAtIndex(position); sameBareName(d))
        return d;
    for (int32_t i = 1; i <= declared.getNumberOfColumns(); ++i)
        if (const clsZDOXColumn* d = declared.getColumnAtIndex(i); sameBareName(d))
            return d;
    return nullptr;
}

} // namespace

ZDOXColumnListPtr clsZDORecordset::getDeclaredColumnList()
{
    ZDOXColumnListPtr out = getZDOXColumnList();
    const ZDOXColumnListPtr declared = m_command ? m_command->getZDOXColumnList() : nullptr;
    if (!declared)
        return out;
    for (int32_t i = 1; i <= out->getNumberOfColumns(); ++i) {
        clsZDOXColumn* fetched = out->getColumnAtIndex(i);
        const clsZDOXColumn* d = fetched ? declaredColumnFor(*declared, fetched->getColumnName(), i) : nullptr;
        if (!d)
            continue;
        // Type, size and automatic numbering are taken from the declaration, while the name stays
        // as fetched. A column without a declared partner keeps what the rows say of it.
        fetched->setColumnType(d->getColumnType());
        fetched->setColumnSize(d->getColumnSize());
        fetched->setIsAutoNumber(d->getIsAutoNumber());
    }
    return out;
}

bool clsZDORecordset::readColumnValues(const QString& column, QList<QVariant>& values)
{
    values.clear();
    const int index = m_rows.fieldIndex(column);
    if (!m_rows.isOpen() || index < 0)
        return false;
    if (m_rows.editMode() == ado::EditMode::None) {
        // One read of the column rather than one visit per selected record.
        const QList<QVariant> column = m_rows.columnValues(index);
        // Selected positions outside the column are passed over, so there may be fewer values than
        // selected items, and the two lists need not line up.
        for (int32_t i = 1; i <= m_selection->getNumberOfItems(); ++i)
            if (const int32_t p = m_selection->getItem(i); p >= 1 && p <= column.size())
                values << column.at(p - 1);
        return true;
    }
    // This path moves the current record from one selected row to the next, so the position is
    // remembered and put back; the read above makes no such move here.
    const int32_t keep = getAbsolutePosition();
    for (int32_t i = 1; i <= m_selection->getNumberOfItems(); ++i)
        if (m_rows.setAbsolutePosition(m_selection->getItem(i)))
            values << m_rows.value(index);
    if (keep > 0)
        m_rows.setAbsolutePosition(keep);
    return true;
}

// ---------------------------------------------------------------- find

namespace {

// The typed value a found text stands for, in the column's type; invalid
// when the text is no such value (then no row can equal it).
QVariant typedValue(int32_t adoType, const QString& text)
{
    const QString t = text.trimmed();
    if (modADODataTypes::isBooleanDataType(adoType)) {
        // Both 1 and -1 stand for true, as engines store it either way. Any other text, such as 2
        // or yes, gives an invalid value, and the search then ends without a match.
        if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 || t == QLatin1String("-1") || t == QLatin1String("1"))
            return true;
        if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 || t == QLatin1String("0"))
            return false;
        return QVariant();
    }
    if (modADODataTypes::isNumericDataType(adoType)) {
        bool ok = false;
        // The conversion follows the C locale: 1.5 is a number, 1,5 is not.
        const double d = t.toDouble(&ok);
        return ok ? QVariant(d) : QVariant();
    }
    if (modADODataTypes::isDateTimeDataType(adoType))
        return ado::parseJetDate(t);
    // Text is returned untrimmed, so spaces typed around it count in the comparison.
    return text;
}

bool sameDateTime(const QVariant& cell, const QVariant& wanted)
{
    // Each step runs only if the one before gave no valid date: the value as a date and time, as a
    // date at midnight, as ISO text, and last its first ten characters, so that 2024-03-05
    // followed by something unreadable still counts as that day.
    QDateTime a = cell.toDateTime();
    if (!a.isValid())
        a = QDateTime(cell.toDate(), QTime(0, 0));
    if (!a.isValid())
        a = QDateTime::fromString(cell.toString(), Qt::ISODate);
    if (!a.isValid())
        a = QDateTime(QDate::fromString(cell.toString().left(10), Qt::ISODate), QTime(0, 0));
    // What was typed decides how much is compared: a date alone matches any time on that day, so 5
    // March finds a cell of 5 March 14:30, and a time alone ignores the day.
    if (wanted.typeId() == QMetaType::QDate)
        return a.date() == wanted.toDate();
    if (wanted.typeId() == QMetaType::QTime)
        return a.time() == wanted.toTime();
    return a == wanted.toDateTime();
}

} // namespace

bool clsZDORecordset::moveToMatchingRecord(const QString& column, const QString& value, int32_t direction,
                                            int32_t startPosition, bool looseMatch)
{
    const int index = fetchedIndex(column);
    if (index < 0 || !containsRecords())
        return false;
    const int32_t type = typeOfField(index);
    const bool text = modADODataTypes::isTextDataType(type);
    const QVariant wanted = typedValue(type, value);
    // Text that is no value of the column's type cannot match, so nothing is read and the position
    // stays.
    if (!wanted.isValid())
        return false;
    const QVariant wantedDate = text ? ado::parseJetDate(value.trimmed()) : QVariant();
    const int32_t count = m_rows.recordCount();
    const int32_t step = direction < 0 ? -1 : 1;
    // A start below 1 means the end from which the search sets out, and one beyond the rows is
    // brought back to the last: with 10 records, start 0 going backwards begins at 10, and so does
    // start 25. The starting row is compared too, and the search does not wrap around.
    int32_t pos = startPosition < 1 ? (step > 0 ? 1 : count) : qMin(startPosition, count);
    const bool boolean = modADODataTypes::isBooleanDataType(type);
    const bool numeric = modADODataTypes::isNumericDataType(type);
    const bool date = modADODataTypes::isDateTimeDataType(type);
    const bool wantedBool = wanted.toBool();
    const double wantedNumber = wanted.toDouble();
    const auto matches = [&](const QVariant& cell) {
        // A null cell matches nothing, not even an empty search text.
        if (cell.isNull())
            return false;
        if (text) {
            // Padding is taken off first, so that a cell filled up to a fixed length can equal the
            // shorter text typed.
            const QString s = modADORecordset::withoutPadding(m_rows, index, cell).toString();
            const bool hit =
                looseMatch ? s.contains(value, Qt::CaseInsensitive) : s.compare(value, Qt::CaseInsensitive) == 0;
            // SQLite keeps dates as ISO text: a date typed the usual way
            // finds them too.
            return hit || (!looseMatch && wantedDate.isValid() && sameDateTime(cell, wantedDate));
        }
        if (boolean)
            return cell.toBool() == wantedBool;
        if (numeric) {
            bool ok = false;
            const double d = cell.toDouble(&ok);
            return ok && d == wantedNumber;
        }
        if (date)
            return sameDateTime(cell, wanted);
        return cell.toString() == value;
    };
    // A text the engine can look for itself: it answers the few rows that
    // may hold it, and only those are compared here.
    if (text && !wantedDate.isValid()) {
        // No result means that the engine could not do the search, and the one in memory below
        // takes over. A result of 0 is an answer, no row matches, and ends the search. Text that
        // reads as a date skips this, because it needs the date comparison in matches.
        if (const auto found = m_rows.findText(index, value, looseMatch, pos, step > 0, matches))
            return *found > 0 && (m_rows.setAbsolutePosition(*found) || fail(m_rows.lastError()));
    }
    // Otherwise the column is read once (in a keyset, in one query) and
    // compared in memory; only the row found is visited.
    const QList<QVariant> cells = m_rows.columnValues(index);
    // With a different number of cells, a place in the list would no longer be a record position,
    // and the wrong row might be visited.
    if (cells.size() != count)
        return false;
    for (; pos >= 1 && pos <= count; pos += step)
        if (matches(cells.at(pos - 1)))
            return m_rows.setAbsolutePosition(pos) || fail(m_rows.lastError());
    // Nothing found: the position stays where it was.
    return false;
}

// ---------------------------------------------------------------- edits

bool clsZDORecordset::requireEditable()
{
    // Closed rows are tested first, so that the message names that cause and not a lack of
    // permission to modify.
    if (!m_rows.isOpen())
        return fail(modMSGDB::getMessageRecordsetNotOpen());
    if (!isRecordsetUpdatable())
        return fail(modMSGDB::getMessageRecordsCannotBeModified());
    return true;
}

bool clsZDORecordset::setFieldValue(const QString& column, const QVariant& value)
{
    // The refusals up to the field lookup leave no message; updateRecordEntries() supplies a
    // general one when it finds m_error empty.
    if (!isPointingToValidRecord() || !isRecordsetUpdatable())
        return false;
    const int index = m_rows.fieldIndex(column);
    if (index < 0 || !m_rows.isFieldUpdatable(index))
        return false;
    const ado::FieldInfo f = m_rows.field(index);
    // A length that is not positive is passed on as 0, and a field that is not required is
    // described as one that may be null.
    modADO::FieldDesc desc{f.name, typeOfField(index), f.length > 0 ? f.length : 0, !f.required, false};
    QVariant v = value;
    QString error;
    if (!modADO::setADODBFieldValue(m_rows, index, desc, v, &error))
        return fail(error.isEmpty() ? m_rows.lastError() : error);
    return true;
}

bool clsZDORecordset::executeActionAddNew()
{
    // On success the new record is still pending: executeActionUpdate() must follow to write it,
    // or cancelRecordsetUpdate() to drop it.
    return requireEditable() && (m_rows.addNew() || fail(m_rows.lastError()));
}

bool clsZDORecordset::executeActionUpdate()
{
    // Having nothing pending is a success. An edit whose columns were all skipped thus passes,
    // with a note naming them.
    if (m_rows.editMode() == ado::EditMode::None)
        return true;
    return m_rows.update() || fail(m_rows.lastError());
}

void clsZDORecordset::cancelRecordsetUpdate()
{
    if (m_rows.isOpen() && m_rows.editMode() != ado::EditMode::None)
        m_rows.cancelUpdate();
}

bool clsZDORecordset::deleteRecord()
{
    if (!requireEditable() || !isPointingToValidRecord())
        return false;
    return m_rows.deleteCurrent() || fail(m_rows.lastError());
}

bool clsZDORecordset::updateRecordEntries(const clsTokenValuePairList* pairs)
{
    if (!pairs)
        return false;
    // Tokens that match no field, or whose field cannot be written or has an unsupported type, are
    // collected and do not stop the others. A value that is refused does stop the loop; fields set
    // before it stay pending, so the callers cancel the edit.
    QStringList skipped;
    for (int32_t i = 1; i <= pairs->getNumberOfTokenValuePairs(); ++i) {
        const QString token = pairs->getTokenAtIndex(i);
        if (token.isEmpty())
            continue;
        const int index = m_rows.fieldIndex(token);
        if (index < 0 || !m_rows.isFieldUpdatable(index) || !modADODataTypes::isSupportedDataType(typeOfField(index))) {
            skipped << token;
            continue;
        }
        if (!setFieldValue(token, pairs->getValueAtIndex(i))) {
            // This test works only if no older message is standing, which is why addRecord() and
            // editRecord() clear m_error before they start.
            if (m_error.isEmpty())
                return fail(modMSGDB::getMessageRecordsNotSaved());
            return false;
        }
    }
    // The columns that could not be written are named, not silently lost.
    if (!skipped.isEmpty())
        m_error = modMSGDB::getMessageColumnsNotSaved(skipped.join(QStringLiteral(", ")));
    return true;
}

bool clsZDORecordset::addRecord(const clsTokenValuePairList* pairs)
{
    m_error.clear();
    if (!requireEditable())
        return false;
    // The steps run in this order and stop at the first failure. What was begun is then cancelled,
    // so that no half-filled record stays pending.
    if (!executeActionAddNew() || !updateRecordEntries(pairs) || !executeActionUpdate()) {
        const QString message = m_error;
        cancelRecordsetUpdate();
        return fail(message);
    }
    // The note is taken out before the requery, which may put a message of its own in m_error, and
    // is told only when the requery went well.
    const QString note = m_error;
    const bool ok = requeryRecordset();
    if (ok && !note.isEmpty())
        fail(note);
    // The requery has just restored the former position, so the move to the last row has to come
    // after it.
    if (ok)
        m_rows.moveLast();
    return ok;
}

bool clsZDORecordset::editRecord(int32_t position, const clsTokenValuePairList* pairs)
{
    m_error.clear();
    if (!requireEditable())
        return false;
    if (!setAbsolutePosition(position))
        return fail(modMSGDB::getMessageRecordPositionNotSet());
    if (!updateRecordEntries(pairs)) {
        const QString message = m_error;
        cancelRecordsetUpdate();
        return fail(message);
    }
    // Read before the update, since a failing update writes its own message over the note.
    const QString note = m_error;
    if (!executeActionUpdate()) {
        // A conflict keeps the other connection's row; the edit is dropped
        // and the row shown as it now stands.
        const QString message = m_error;
        cancelRecordsetUpdate();
        return fail(message);
    }
    if (!note.isEmpty())
        fail(note);
    setAbsolutePosition(position);
    return true;
}

bool clsZDORecordset::editMultipleRecords(const clsSelectionList* selection, const clsTokenValuePairList* pairs)
{
    m_error.clear();
    // An edit of no record is no success: the user is asked to pick some.
    if (!selection || selection->getNumberOfItems() == 0)
        return fail(modMessages::getMessageNoRecordsSelectedForEdit());
    if (!requireEditable())
        return false;
    // Each record is written by its own update, and the first failure ends the loop without
    // undoing the earlier ones: for records 3, 5 and 9 with 5 refused, 3 stays changed and 9 is
    // not touched.
    for (int32_t i = 1; i <= selection->getNumberOfItems(); ++i)
        if (!editRecord(selection->getItem(i), pairs))
            return false;
    return true;
}

bool clsZDORecordset::deleteRecords(const clsSelectionList* selection)
{
    m_error.clear();
    if (!selection || !requireEditable())
        return false;
    auto connection = m_command && m_command->getActiveConnection() ? m_command->getActiveConnection()->getAdoConnection()
                                                                     : nullptr;
    if (!connection)
        return fail(modMSGDB::getMessageRecordsetNotOpen());
    // Positions outside the rows are dropped. Sorting in descending order also brings duplicates
    // together, as std::unique needs: with 10 records, a selection of 2, 7, 7 and 40 becomes 7, 2.
    // Without it, position 7 would be deleted twice and take the next record along.
    QList<int32_t> positions;
    for (int32_t i = 1; i <= selection->getNumberOfItems(); ++i)
        if (const int32_t p = selection->getItem(i); p >= 1 && p <= m_rows.recordCount())
            positions << p;
    std::sort(positions.begin(), positions.end(), std::greater<>());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    // A transaction already under way belongs to the caller: it is neither committed nor rolled
    // back here, so after a failure the caller decides about the rows deleted so far.
    const bool own = !connection->inTransaction();
    if (own && !connection->beginWriteTransaction())
        return fail(connection->lastError());
    // From the last position backwards, so the earlier positions stay put.
    for (int32_t p : positions) {
        if (!m_rows.setAbsolutePosition(p) || !m_rows.deleteCurrent()) {
            // The message is fetched before the rollback and the requery, either of which could
            // replace it. The requery brings the rows back in line with the database after the
            // deletions made in this loop.
            const QString message = m_rows.lastError();
            if (own)
                connection->rollbackTransaction();
            m_rows.requery();
            return fail(message);
        }
    }
    if (own && !connection->commitTransaction()) {
        const QString message = connection->lastError();
        connection->rollbackTransaction();
        m_rows.requery();
        return fail(message);
    }
    m_selection->synchronize(1, m_rows.recordCount());
    // The last entry is the lowest position deleted, where the next remaining record has moved up.
    // Deleting 7 and 2 of 10 leads to position 2; deleting 9 and 10 leaves 8 rows and leads to 8.
    // If nothing was deleted, the first record becomes current and the result is still true.
    if (m_rows.recordCount() > 0)
        m_rows.setAbsolutePosition(qMin<int32_t>(positions.isEmpty() ? 1 : positions.last(), m_rows.recordCount()));
    return true;
}
