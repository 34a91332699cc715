/*
 * Maps a fixed set of roles to column names held in one array, with the role's index as the
 * position. The stored block, the accessors and the value lookup all go by that index.
 */
#include "visitor/company/clsPGKeyFields.h"

#include "core/taggedtext/modBufferIO.h"
#include "data/session/infZDORecordset.h"

namespace {

// The order must follow the Index enum: position 4 is FirstName and is stored under
// "FirstNameField". A key moved alone would load a column name into another role.
constexpr const char16_t* kKeys[clsPGKeyFields::Count] = {u"IDField",        u"EmailField",    u"ActiveField",
                                                          u"ExpirationField", u"FirstNameField", u"LastNameField",
                                                          u"DOBField",       u"SSNField"};

} // namespace

QString clsPGKeyFields::writeObject() const
{
    QString inner;
    for (int i = 0; i < Count; ++i)
        inner += modBufferIO::writeText(kKeys[i], m_fields[static_cast<size_t>(i)]);
    return modBufferIO::writeElement(u"PGKeyFields", inner);
}

bool clsPGKeyFields::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    const QVariant inner = modBufferIO::readElement(buffer, u"PGKeyFields");
    const QString text = inner.isValid() ? inner.toString() : buffer;
    // Every role is overwritten, so no name set before the read survives it.
    for (int i = 0; i < Count; ++i)
        m_fields[static_cast<size_t>(i)] = modBufferIO::readText(text, kKeys[i]);
    return true;
}

bool clsPGKeyFields::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsPGKeyFields*>(&other);
    if (!o)
        return false;
    m_fields = o->m_fields;
    return true;
}

void clsPGKeyFields::setKeyField(int32_t index, const QString& column)
{
    if (index >= 0 && index < Count)
        m_fields[static_cast<size_t>(index)] = column;
}

QString clsPGKeyFields::getKeyField(int32_t index) const
{
    return index >= 0 && index < Count ? m_fields[static_cast<size_t>(index)] : QString();
}

QString clsPGKeyFields::getKeyFieldValue(int32_t index, const infZDORecordset* recordset) const
{
    const QString column = getKeyField(index);
    // An index out of range needs no test of its own: getKeyField(8) gives "", which ends here
    // like an unmapped role.
    if (!recordset || column.isEmpty() || !recordset->isPointingToValidRecord())
        return QString();
    const QVariant value = recordset->getFieldValue(column);
    return value.isNull() ? QString() : value.toString();
}
