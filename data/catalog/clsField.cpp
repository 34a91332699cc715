#include "data/catalog/clsField.h"

#include "core/taggedtext/modBufferIO.h"

#include <cmath>
#include <limits>

namespace {

// A whole number of the item when it is there and fits; nothing otherwise,
// so a value that does not convert leaves the field as it was.
template <class T>
bool readWhole(const QString& buffer, QStringView key, T& out)
{
    const QVariant raw = modBufferIO::readElement(buffer, key);
    if (!raw.isValid() || raw.toString().trimmed().isEmpty()) {
        out = 0;
        return true;
    }
    bool ok = false;
    const double v = raw.toString().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < double(std::numeric_limits<T>::min())
        || v > double(std::numeric_limits<T>::max()))
        return false;
    out = T(std::llround(v));
    return true;
}

} // namespace

QString clsField::writeObject() const
{
    QString content = modBufferIO::writeText(u"ColumnName", m_name);
    content += modBufferIO::writeValue(u"ColumnType", int32_t(m_type));
    content += modBufferIO::writeValue(u"ColumnSize", m_size);
    content += modBufferIO::writeBoolean(u"IsAutoNumber", m_autoNumber);
    return modBufferIO::writeElement(getSaveTag(), content);
}

bool clsField::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    m_name = modBufferIO::readText(buffer, u"ColumnName");
    readWhole(buffer, u"ColumnType", m_type);
    readWhole(buffer, u"ColumnSize", m_size);
    m_autoNumber = modBufferIO::readBoolean(buffer, u"IsAutoNumber", false);
    return true;
}

bool clsField::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsField*>(&other);
    if (!source)
        return false;
    assignObject(source);
    return true;
}

void clsField::assignObject(const clsField* other)
{
    if (!other || other == this)
        return;
    m_name = other->m_name;
    m_type = other->m_type;
    m_size = other->m_size;
    m_autoNumber = other->m_autoNumber;
}

void clsField::renameField(const QString& oldName, const QString& newName)
{
    if (m_name == oldName)
        m_name = newName;
}

bool clsField::isSameAs(const clsField* other) const
{
    return other && m_name == other->m_name && m_type == other->m_type && m_size == other->m_size
        && m_autoNumber == other->m_autoNumber;
}

QString clsField::getSQLString(const QString& prefix, const QString& suffix) const
{
    QString name = m_name;
    if (!suffix.isEmpty())
        name.replace(suffix, suffix + suffix);
    return prefix + name + suffix;
}
