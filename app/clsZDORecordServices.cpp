/*
 * Lets the document, drawing and printing code read a database session's records without handling
 * the session's types themselves. There are two ways in: a draw context leads to the records being
 * drawn, which must stand on a valid record, and a document leads through its session to the
 * session's recordset. Small helpers walk both ways and give null when a link is missing, which
 * the services turn into an empty result, 0 or false. Column names pass through one lookup, so
 * qualified and plain names work alike in the column services.
 */
#include "app/clsZDORecordServices.h"

#include "data/session/clsZDORecordset.h"
#include "data/session/clsZDOSession.h"
#include "data/format/modZDOValueFormat.h"
#include "data/types/modADODataTypes.h"
#include "document/clsDocument.h"
#include "graphics/clsDrawContext.h"

#include <QDate>
#include <QDateTime>

namespace modZDORecordServices {

clsZDOSession* sessionOf(const clsDocument& document)
{
    // Null when the document has no session or one of another type. The pointer is borrowed and
    // does not keep the session alive.
    return dynamic_cast<clsZDOSession*>(document.getZDOSession().get());
}

QString displayText(const QVariant& value) { return modZDOValueFormat::displayText(value); }

} // namespace modZDORecordServices

namespace {

clsZDORecordset* recordsOf(const clsDrawContext& context)
{
    auto* r = context.getDataSet().getRecords().get();
    // No recordset and a recordset standing on no record both give null, so callers can read the
    // row without testing the position again.
    return r && r->isPointingToValidRecord() ? r : nullptr;
}

clsZDORecordset* sessionRecords(const clsZDOSession* session)
{
    return session ? dynamic_cast<clsZDORecordset*>(session->getRecordset()) : nullptr;
}

clsZDORecordset* documentRecords(const clsDocument& document)
{
    return sessionRecords(modZDORecordServices::sessionOf(document));
}

// The column of a name as the objects give it: plain or qualified by its
// table ("Visitors.LastName").
int fieldOf(const clsZDORecordset& r, const QString& name)
{
    // The whole name is tried first, so a column whose own name contains a dot is still found.
    // Only then is the part after the last dot tried: "Visitors.LastName" becomes "LastName". The
    // table part is dropped without being checked. A negative result means no such column.
    int i = r.rows().fieldIndex(name);
    if (i < 0 && name.contains(u'.'))
        i = r.rows().fieldIndex(name.section(u'.', -1));
    return i;
}

} // namespace

std::optional<clsCurrentRecord> clsZDORecordReader::currentRecord(const clsZDORecordset& records) const
{
    // No current record gives an empty optional, which a caller can tell from a record that has no
    // fields.
    if (!records.isPointingToValidRecord())
        return std::nullopt;
    clsCurrentRecord out;
    const QStringList names = records.getFieldNames();
    for (const QString& n : names)
        out.addField(n, records.getFieldValue(n));
    return out;
}

bool clsZDORecordColumns::hasRecord(const clsDrawContext& context) const { return recordsOf(context) != nullptr; }

std::optional<infRecordColumns::Column> clsZDORecordColumns::currentColumn(const clsDrawContext& context,
                                                                          const QString& name) const
{
    const clsZDORecordset* r = recordsOf(context);
    if (!r)
        return std::nullopt;
    const int i = fieldOf(*r, name);
    if (i < 0)
        return std::nullopt;
    Column c;
    c.value = r->rows().value(i);
    // Either sign is enough: the value holds bytes, or the column is declared binary, which also
    // covers a value that does not arrive as a byte array. The type is asked for by the name of
    // the field found, not by the caller's name, which may carry a table in front.
    c.binary = c.value.typeId() == QMetaType::QByteArray
        || modADODataTypes::isBinaryDataType(r->getColumnType(r->rows().field(i).name));
    return c;
}

bool clsZDORecordColumns::hasColumn(const clsZDOSession* session, const QString& name) const
{
    // Only an open recordset is needed, not a current record. The answer can therefore be true
    // where currentColumn finds nothing, for instance when the recordset has no rows.
    const clsZDORecordset* r = sessionRecords(session);
    return r && r->isRecordsetOpen() && fieldOf(*r, name) >= 0;
}

std::optional<QString> clsZDORecordValues::columnText(const clsDrawContext& context, const QString& columnName) const
{
    const clsZDORecordset* r = recordsOf(context);
    if (!r)
        return std::nullopt;
    const int i = fieldOf(*r, columnName);
    if (i < 0)
        return std::nullopt;
    // An empty optional means no record or no such column; a column that was found always gives a
    // text, even if its value is null.
    return modZDORecordServices::displayText(r->rows().value(i));
}

bool clsZDORecordValues::hasColumn(const clsZDOSession* session, const QString& columnName) const
{
    const clsZDORecordset* r = sessionRecords(session);
    return r && r->isRecordsetOpen() && fieldOf(*r, columnName) >= 0;
}

bool clsZDORecordDrawServices::isLinkedWithDB(const clsDocument& document) const
{
    auto* s = modZDORecordServices::sessionOf(document);
    // Both conditions count: a connected session without a linked table is not linked, and neither
    // is a named table without a connection.
    return s && !s->getCommand()->getLinkedTable().isEmpty() && s->isConnected();
}

std::shared_ptr<clsZDORecordset> clsZDORecordDrawServices::sessionRecordset(const clsDocument& document) const
{
    auto* s = modZDORecordServices::sessionOf(document);
    // Unlike isLinkedWithDB, this does not ask for a connection, so getting a recordset does not
    // prove that the session is connected.
    if (!s || !s->getRecordset() || s->getCommand()->getLinkedTable().isEmpty())
        return nullptr;
    // The session owns the recordset; the reference shares its life.
    auto* r = dynamic_cast<clsZDORecordset*>(s->getRecordset());
    if (!r)
        return nullptr;
    // The aliasing constructor points at the recordset but counts references on the session, so
    // holding the result keeps the session alive. A shared_ptr made from the bare pointer would
    // delete a recordset it does not own.
    return std::shared_ptr<clsZDORecordset>(document.getZDOSession(), r);
}

int32_t clsZDORecordDrawServices::printSelectionIndex(const clsDocument& document, int32_t recordPosition) const
{
    const clsZDORecordset* r = documentRecords(document);
    if (!r)
        return 0;
    // The record's place among the selected records, from the runs (a job
    // asks this for every label).
    return r->getSelectionList()->getIndex(recordPosition);
}

int32_t clsZDORecordDrawServices::printSelectionCount(const clsDocument& document) const
{
    const clsZDORecordset* r = documentRecords(document);
    // Without a recordset the count is 0, so a loop over the selection simply does not run.
    return r ? r->getSelectionList()->getNumberOfItems() : 0;
}

bool clsZDORecordDrawServices::quantityAppliesToPrinting(const clsDocument& document) const
{
    clsZDORecordset* r = documentRecords(document);
    return r && r->getZDOQuantity()->getApplyToPrinting();
}

int32_t clsZDORecordDrawServices::quantity(const clsDocument& document, int32_t index) const
{
    clsZDORecordset* r = documentRecords(document);
    return r ? r->getZDOQuantity()->getQuantity(index) : 0;
}

int32_t clsZDORecordDrawServices::quantityUpto(const clsDocument& document, int32_t n) const
{
    clsZDORecordset* r = documentRecords(document);
    // The sum is returned as 32 bits, so it has to stay within 2147483647 to arrive unchanged; the
    // same holds for totalQuantity.
    return r ? int32_t(r->getZDOQuantity()->getQuantityUpto(n)) : 0;
}

int32_t clsZDORecordDrawServices::absolutePosition(const clsZDORecordset& records) const
{
    return records.getAbsolutePosition();
}

int32_t clsZDOPrintRecords::recordCount(const clsZDORecordset& records) const { return records.getRecordCount(); }

bool clsZDOPrintRecords::setAbsolutePosition(clsZDORecordset& records, int32_t position) const
{
    return records.setAbsolutePosition(position);
}

QString clsZDOPrintRecords::takeReadFailure(clsZDORecordset& records) const { return records.takeReadFailure(); }

int32_t clsZDOPrintRecords::selectionItem(const clsDocument& document, int32_t index) const
{
    // Goes the opposite way from printSelectionIndex: from a place in the selection to the item
    // there.
    const clsZDORecordset* r = documentRecords(document);
    return r ? r->getSelectionList()->getItem(index) : 0;
}

int32_t clsZDOPrintRecords::totalQuantity(const clsDocument& document) const
{
    clsZDORecordset* r = documentRecords(document);
    return r ? int32_t(r->getZDOQuantity()->getTotalQuantity()) : 0;
}

int32_t clsZDOPrintRecords::quantityRecordIndex(const clsDocument& document, int32_t labelNumber) const
{
    clsZDORecordset* r = documentRecords(document);
    return r ? r->getZDOQuantity()->getRecordIndex(labelNumber) : 0;
}

QStringList clsZDOFieldColumns::columnNames(const clsDocument& document, bool equipmentLabelMode) const
{
    auto* s = modZDORecordServices::sessionOf(document);
    clsZDORecordset* r = sessionRecords(s);
    // An open recordset is used as it is; otherwise the session is synchronized first, so asking
    // for names can act on the session although the method is const. If that fails the list is
    // empty. The session needs no test of its own, because a recordset is only found through one.
    if (!r || (!r->isRecordsetOpen() && !s->synchronize(true)))
        return {};
    QStringList out;
    const auto columns = r->getZDOXColumnList();
    // Column positions count from 1, so the last one equals the number of columns.
    for (int32_t i = 1; i <= columns->getNumberOfColumns(); ++i) {
        const clsZDOXColumn* c = columns->getColumnAtIndex(i);
        const int32_t t = c->getColumnType();
        // Equipment labels take only text and numeric columns; other documents take everything but
        // binary ones. A type that is none of the three is therefore listed in the second case and
        // left out in the first.
        const bool keep = equipmentLabelMode ? modADODataTypes::isTextDataType(t) || modADODataTypes::isNumericDataType(t)
                                             : !modADODataTypes::isBinaryDataType(t);
        if (keep)
            out << c->getColumnName();
    }
    return out;
}
