#include "shell/preferences/clsSecurityPolicy.h"

#include "core/taggedtext/modBufferIO.h"
#include "core/taggedtext/modBufferIOPicture.h"
#include "platform/runtime/rtVariant.h"
#include "shell/preferences/modOptionsCommon.h"

#include <algorithm>
#include <cmath>

void clsSecurityPolicy::setServerMarkOpacity(int32_t v)
{
    m_serverMarkOpacity = static_cast<uint8_t>(std::clamp<int32_t>(v, 0, 100));
}

QString clsSecurityPolicy::writeObject() const
{
    using namespace modBufferIO;
    QString c = writeBoolean(u"SignWithServerKey", m_signWithServerKey);
    c += writeValue(u"ServerKeySource", m_serverKeySource);
    c += writeText(u"ServerKey", m_serverKey);
    c += writeBoolean(u"OverlayServerMark", m_overlayServerMark);
    c += writePicture(u"ServerMark", m_serverMark);
    c += writeValue(u"ServerMarkOpacity", static_cast<int32_t>(m_serverMarkOpacity));
    c += m_maskProperties->writeObject();
    return writeElement(getSaveTag(), c);
}

bool clsSecurityPolicy::readObject(const QString& buffer)
{
    using namespace modBufferIO;
    setSignWithServerKey(readBoolean(buffer, u"SignWithServerKey", false));
    if (const auto v = modOptionsCommon::readLong(buffer, u"ServerKeySource", 0))
        setServerKeySource(*v);
    setServerKey(readText(buffer, u"ServerKey"));
    setOverlayServerMark(readBoolean(buffer, u"OverlayServerMark", false));
    setServerMark(readPicture(buffer, u"ServerMark"));
    // A byte: a stored number that does not fit 0 to 255 is refused.
    const double opacity = rt::roundHalfEven(readValue(buffer, u"ServerMarkOpacity", 10));
    if (opacity >= 0 && opacity <= 255)
        setServerMarkOpacity(static_cast<int32_t>(opacity));
    m_maskProperties->readObject(readElement(buffer, m_maskProperties->getSaveTag()).toString());
    return !buffer.isEmpty();
}

void clsSecurityPolicy::assignObject(const clsSecurityPolicy* other)
{
    if (!other)
        return;
    setSignWithServerKey(other->getSignWithServerKey());
    setServerKeySource(other->getServerKeySource());
    setServerKey(other->getServerKey());
    setOverlayServerMark(other->getOverlayServerMark());
    setServerMark(other->getServerMark());
    setServerMarkOpacity(other->getServerMarkOpacity());
    setServerMarkMaskProperties(other->getServerMarkMaskProperties().get());
}

bool clsSecurityPolicy::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsSecurityPolicy*>(&other);
    if (!source)
        return false;
    assignObject(source);
    return true;
}
