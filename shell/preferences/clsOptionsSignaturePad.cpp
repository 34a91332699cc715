#include "shell/preferences/clsOptionsSignaturePad.h"

#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtVariant.h"
#include "shell/preferences/modOptionsCommon.h"

QString clsOptionsSignaturePad::writeObject() const
{
    using modBufferIO::writeValue;
    QString c;
    c += writeValue(u"ForeColor", m_foreColor);
    c += writeValue(u"BackColor", m_backColor);
    c += writeValue(u"LineThickness", m_lineThickness);
    c += writeValue(u"ImageSize", m_imageSize);
    c += writeValue(u"ImageQuality", m_imageQuality);
    c += writeValue(u"ButtonOption", m_buttonOption);
    return modBufferIO::writeElement(getSaveTag(), c);
}

bool clsOptionsSignaturePad::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    using modOptionsCommon::readLong;
    if (const auto v = readLong(buffer, u"ForeColor"))
        setForeColor(*v);
    if (const auto v = readLong(buffer, u"BackColor", 0xFFFFFF))
        setBackColor(*v);
    // The whole item text as a whole number; text that is no number (an
    // empty or missing item included) leaves the thickness as it is.
    bool ok = false;
    const int32_t thickness = rt::cLng(QVariant(modBufferIO::readText(buffer, u"LineThickness").trimmed()), &ok);
    if (ok)
        setLineThickness(thickness);
    else
        rt::clearError();
    if (const auto v = readLong(buffer, u"ImageSize"))
        setImageSize(*v);
    if (const auto v = readLong(buffer, u"ImageQuality"))
        setImageQuality(*v);
    if (const auto v = readLong(buffer, u"ButtonOption"))
        setButtonOption(*v);
    return true;
}

void clsOptionsSignaturePad::assignObject(const clsOptionsSignaturePad* other)
{
    if (other)
        *this = *other;
}

bool clsOptionsSignaturePad::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsOptionsSignaturePad*>(&other);
    if (!source)
        return false;
    assignObject(source);
    return true;
}
