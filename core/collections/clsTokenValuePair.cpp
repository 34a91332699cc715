#include "core/collections/clsTokenValuePair.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/helpers/modNumericHandler.h"
#include "platform/runtime/rtError.h"
#include "platform/runtime/rtVariant.h"

#include <exception>

namespace {

// Texts as they are, numbers in the fixed C-locale form, dates in the fixed
// date form, Booleans as "True"/"False"; Empty, Null and what has no text
// are written as an empty element.
QString valueText(const QVariant& value)
{
    if (rt::isEmpty(value) || rt::isNull(value))
        return QString();
    bool ok = false;
    const QString text = rt::cStr(value, &ok);
    if (!ok) {
        rt::clearError();
        return QString();
    }
    return text;
}

} // namespace

bool clsTokenValuePair::isValueEmpty() const { return modNumericHandler::isEmptyValue(m_value); }

QString clsTokenValuePair::writeObject() const
{
    // The value is escaped like any text, so a value holding "<" or a
    // closing tag cannot end the element early; values without "<", ">" or
    // an entity write exactly as before.
    QString content = modBufferIO::writeText(u"Token", m_token);
    content.append(modBufferIO::writeElement(u"Value", modBufferIO::escapeText(valueText(m_value))));
    return modBufferIO::writeElement(getSaveTag(), content);
}

bool clsTokenValuePair::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    try {
        m_token = modBufferIO::readText(buffer, u"Token");
        const QVariant raw = modBufferIO::readElement(buffer, u"Value");
        m_value = rt::isEmpty(raw) ? raw : QVariant(modBufferIO::unescapeText(raw.toString()));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool clsTokenValuePair::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsTokenValuePair*>(&other);
    if (!source)
        return false;
    m_token = source->m_token;
    m_value = source->m_value;
    return true;
}
