#include "objects/text/clsOpaqueVariableField.h"

#include "core/taggedtext/modBufferIO.h"

const clsOpaqueVariableField::Kind clsOpaqueVariableField::kKinds[4] = {
    {"clsVFSerialNumber", "VFSerialNumber", 2},
    {"clsVFDate", "VFDate", 3},
    {"clsVFTime", "VFTime", 4},
    {"clsVFFillIn", "VFFillIn", 5},
};

QString clsOpaqueVariableField::getFieldValue(clsDrawContext& /*context*/) { return QString(); }

bool clsOpaqueVariableField::readObject(const QString& buffer)
{
    const auto inner = modBufferIO::elementView(buffer, getSaveTag());
    if (!inner)
        return false;
    QStringView content = *inner;
    // An owned block arrives as "<Tag>" CR LF inner CR LF "</Tag>".
    const QStringView crlf = u"\r\n";
    if (content.size() >= 4 && content.startsWith(crlf) && content.endsWith(crlf))
        content = content.mid(2, content.size() - 4);
    m_content = content.toString();
    return true;
}

QString clsOpaqueVariableField::writeObject() const { return modBufferIO::writeElement(getSaveTag(), m_content); }

bool clsOpaqueVariableField::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsOpaqueVariableField*>(&other);
    if (!source || source->getSaveTag() != getSaveTag())
        return false;
    m_content = source->m_content;
    return true;
}
