/*
 * Reads a column of label counts from the data source and answers totals and label lookups from
 * running sums. synchronize checks that the column can supply counts and, while the flag is on,
 * has readQuantities convert the values with quantityOf and rebuild the sums. Whatever changes
 * m_quantities must run sumQuantities afterwards, or the lookups answer for the old list.
 * readObject leaves the quantities alone, so those held before stay until they are reread or set.
 */
#include "data/session/clsZDOQuantity.h"

#include "core/taggedtext/modBufferIO.h"
#include "data/session/infZDOQuantitySource.h"
#include "data/types/modADODataTypes.h"
#include "platform/runtime/rtVariant.h"
#include "texts/modCaptionsCommon.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The last part of a qualified name is the column, the one before the table.
QString renamedTable(const QString& name, const QString& oldTable, const QString& newTable)
{
    // Renaming Orders to Jobs turns "Sales.Orders.Qty" into "Sales.Jobs.Qty". A bare "Qty" names
    // no table and comes back unchanged.
    QStringList parts = name.split(u'.');
    if (parts.size() >= 2 && parts[parts.size() - 2].compare(oldTable, Qt::CaseInsensitive) == 0) {
        parts[parts.size() - 2] = newTable;
        return parts.join(u'.');
    }
    return name;
}

QString renamedColumn(const QString& name, const QString& table, const QString& oldColumn, const QString& newColumn)
{
    // Splitting gives at least one part even for an empty name, so last() has something to return.
    QStringList parts = name.split(u'.');
    if (parts.last().compare(oldColumn, Qt::CaseInsensitive) != 0)
        return name;
    // A bare name has no table to check, so the column match alone renames it; "Orders.Qty" also
    // needs the table to be Orders.
    if (parts.size() == 1 || parts[parts.size() - 2].compare(table, Qt::CaseInsensitive) == 0) {
        parts.last() = newColumn;
        return parts.join(u'.');
    }
    return name;
}

} // namespace

QString clsZDOQuantity::writeObject() const
{
    QString c;
    c += modBufferIO::writeText(u"QuantityColumnName", m_column);
    c += modBufferIO::writeBoolean(u"ApplyToPrinting", m_apply);
    return modBufferIO::writeElement(getSaveTag(), c);
}

bool clsZDOQuantity::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    QString b = buffer;
    // The older key is renamed only when the newer one is absent, so a block that has both keeps
    // the newer key's value.
    if (!modBufferIO::isElementPresent(b, u"QuantityColumnName"))
        b = modBufferIO::renameElementTags(b, u"QuantityField", u"QuantityColumnName");
    m_column = modBufferIO::readText(b, u"QuantityColumnName");
    m_apply = modBufferIO::readBoolean(b, u"ApplyToPrinting", false);
    return true;
}

bool clsZDOQuantity::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsZDOQuantity*>(&other);
    if (!o) {
        // An object of another class clears the quantities, but the column name and the flag stay
        // as they were.
        setQuantities({});
        return false;
    }
    *this = *o;
    return true;
}

int32_t clsZDOQuantity::getQuantity(int32_t index) const
{
    return index >= 1 && index <= m_quantities.size() ? m_quantities[index - 1] : 0;
}

void clsZDOQuantity::setQuantities(const QList<int32_t>& quantities)
{
    m_quantities = quantities;
    sumQuantities();
}

void clsZDOQuantity::sumQuantities()
{
    // The leading 0 stands for no records and makes the sums one longer than the list: quantities
    // 2, 0, 3 give 0, 2, 2, 5. The sums are 64-bit, so large quantities can add up beyond the
    // 32-bit range.
    m_upto.assign(1, 0);
    m_upto.reserve(size_t(m_quantities.size()) + 1);
    for (const int32_t q : m_quantities)
        m_upto.push_back(m_upto.back() + q);
}

int64_t clsZDOQuantity::getTotalQuantity() const { return getQuantityUpto(getNumOfQuantities()); }

int64_t clsZDOQuantity::getQuantityUpto(int32_t count) const
{
    // A count outside the list is moved to its nearest end. Before the first summing m_upto is
    // empty, and the size test then gives 0.
    const int32_t n = std::clamp<int32_t>(count, 0, getNumOfQuantities());
    return n < int32_t(m_upto.size()) ? m_upto[size_t(n)] : 0;
}

// The first record whose labels reach the label's number: it has labels of
// its own, as the records before it stop short of the number. Labels
// numbered below 1 go to the first record with labels.
int32_t clsZDOQuantity::getRecordIndex(int64_t labelNumber) const
{
    if (m_upto.size() < 2)
        return getNumOfQuantities() + 1;
    // Skipping the leading 0 makes the offset the 1-based record number. With sums 0, 2, 2, 5,
    // label 2 gives record 1, label 3 gives record 3 and label 6 gives 4, one past the end. The
    // search needs sums that never fall, so quantities must not be negative. Raising the label to
    // 1 keeps label 0 from landing on a leading record with quantity 0.
    const auto at = std::lower_bound(m_upto.begin() + 1, m_upto.end(), std::max<int64_t>(labelNumber, 1));
    return at == m_upto.end() ? getNumOfQuantities() + 1 : int32_t(at - m_upto.begin());
}

void clsZDOQuantity::renameTable(const QString& oldTable, const QString& newTable)
{
    m_column = renamedTable(m_column, oldTable, newTable);
}

void clsZDOQuantity::renameColumn(const QString& table, const QString& oldColumn, const QString& newColumn)
{
    m_column = renamedColumn(m_column, table, oldColumn, newColumn);
}

int32_t clsZDOQuantity::quantityOf(const QVariant& value)
{
    if (rt::isBlank(value))
        return 0;
    bool ok = false;
    double v = 0;
    if (value.typeId() == QMetaType::QString) {
        // The leading number of the text: "4 copies" prints 4.
        v = rt::val(value.toString());
        ok = true;
    } else
        v = value.toDouble(&ok);
    // Infinity and not-a-number are dropped here, before the conversion to an integer.
    if (!ok || !std::isfinite(v) || v <= 0)
        return 0;
    v = rt::roundHalfEven(v);
    // The limit is tested before the cast, since casting a double outside the int32_t range is
    // undefined; 3000000000 gives 2147483647.
    return v > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max() : int32_t(v);
}

bool clsZDOQuantity::synchronize(infZDOQuantitySource* source)
{
    if (!source)
        return false;
    const ZDOXColumnListPtr columns = source->getZDOXColumnList();
    const clsZDOXColumn* column = columns ? columns->getColumn(m_column) : nullptr;
    // A missing column list and an unknown column both end here as a null column. The flag is only
    // switched off, so it stays off when the column returns, until it is set again.
    if (!column || (!modADODataTypes::isNumericDataType(column->getColumnType())
                    && !modADODataTypes::isTextDataType(column->getColumnType())))
        m_apply = false;
    if (m_apply)
        readQuantities(source);
    return true;
}

bool clsZDOQuantity::readQuantities(infZDOQuantitySource* source)
{
    // Cleared before anything can fail, so a failed read leaves no quantities from an earlier one.
    setQuantities({});
    if (m_column.isEmpty() || !source)
        return false;
    QList<QVariant> values;
    if (!source->readColumnValues(m_column, values)) {
        const QString message = source->readErrorMessage();
        if (!message.isEmpty())
            modCaptionsCommon::showDataErrorText(message);
        return false;
    }
    m_quantities.reserve(values.size());
    for (const QVariant& v : values)
        m_quantities << quantityOf(v);
    // The loop appends straight to the list without setQuantities, so the sums have to be rebuilt
    // here.
    sumQuantities();
    return true;
}
