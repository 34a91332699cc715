#include "data/catalog/clsZDOParameter.h"

#include "core/taggedtext/modBufferIO.h"
#include "platform/ado/adoCommand.h"
#include "platform/runtime/rtVariant.h"

#include <algorithm>
#include <cmath>

namespace {

int32_t readInt(const QString& buffer, QStringView key)
{
    return rt::roundToInt32(modBufferIO::readValue(buffer, key));
}

QVariant readByteSource(const QString& buffer, QStringView key)
{
    return modBufferIO::readValue(buffer, key);
}

bool valuesEqual(const QVariant& a, const QVariant& b)
{
    const bool an = rt::isNumeric(a) && a.typeId() != QMetaType::QString;
    const bool bn = rt::isNumeric(b) && b.typeId() != QMetaType::QString;
    if (an && bn)
        return a.toDouble() == b.toDouble();
    return rt::cStr(a) == rt::cStr(b);
}

} // namespace

uint8_t clsZDOParameter::getValidByteValue(const QVariant& value)
{
    if (!rt::isNumeric(value))
        return 0;
    const double v = rt::roundHalfEven(rt::cDbl(value));
    return uint8_t(std::clamp(v, 0.0, 255.0));
}

bool clsZDOParameter::setParameterValue(const QVariant& value)
{
    m_value = value;
    return true;
}

QString clsZDOParameter::writeObject() const
{
    QString c;
    c += modBufferIO::writeValue(u"Attributes", m_attributes);
    c += modBufferIO::writeValue(u"Direction", m_direction);
    c += modBufferIO::writeText(u"Name", m_name);
    c += modBufferIO::writeValue(u"NumericScale", int(m_scale));
    c += modBufferIO::writeValue(u"Precesion", int(m_precision));
    c += modBufferIO::writeValue(u"Size", m_size);
    c += modBufferIO::writeValue(u"Type", m_type);
    c += modBufferIO::writeElement(u"Value", modBufferIO::escapeText(rt::cStr(m_value)));
    return modBufferIO::writeElement(getSaveTag(), c);
}

bool clsZDOParameter::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    m_attributes = readInt(buffer, u"Attributes");
    m_direction = readInt(buffer, u"Direction");
    m_name = modBufferIO::readText(buffer, u"Name");
    m_scale = getValidByteValue(readByteSource(buffer, u"NumericScale"));
    m_precision = getValidByteValue(readByteSource(buffer, u"Precesion"));
    m_size = readInt(buffer, u"Size");
    m_type = readInt(buffer, u"Type");
    const QVariant raw = modBufferIO::readElement(buffer, u"Value");
    m_value = modBufferIO::isElementPresent(buffer, u"Value") ? QVariant(modBufferIO::unescapeText(raw.toString()))
                                                                : QVariant();
    return true;
}

bool clsZDOParameter::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsZDOParameter*>(&other);
    if (!o)
        return false;
    *this = *o;
    return true;
}

bool clsZDOParameter::applyAttributesToADOCommand(ado::Command* command) const
{
    if (!command)
        return false;
    if (!m_name.isEmpty() && command->text().contains(u':' + m_name))
        command->setParameter(m_name, m_value);
    else
        command->addParameter(m_value);
    return true;
}

clsZDOParameter::Same clsZDOParameter::isSameAs(const clsZDOParameter* o) const
{
    if (!o)
        return Same::Different;
    if (m_name.compare(o->m_name, Qt::CaseInsensitive) != 0 || m_attributes != o->m_attributes
        || m_direction != o->m_direction || m_scale != o->m_scale || m_precision != o->m_precision
        || m_size != o->m_size || m_type != o->m_type)
        return Same::Different;
    if (rt::isNull(m_value) || rt::isNull(o->m_value))
        return Same::Undecided;
    return valuesEqual(m_value, o->m_value) ? Same::Same : Same::Different;
}
