#include "data/session/clsZDOOptionRecords.h"

#include "core/modBufferIO.h"
#include "platform/runtime/rtVariant.h"

QString clsZDORecordsetOptions::writeObject() const
{
    QString c;
    c += modBufferIO::writeValue(u"CacheSize", m_cacheSize);
    c += modBufferIO::writeText(u"SortOnColumnName", m_sortOn);
    c += modBufferIO::writeValue(u"LockType", m_lockType);
    c += modBufferIO::writeValue(u"CursorLocation", m_cursorLocation);
    c += modBufferIO::writeValue(u"CursorType", m_cursorType);
    c += modBufferIO::writeValue(u"ImageFormat", m_imageFormat);
    c += modBufferIO::writeBoolean(u"OptimizeDataFetch", m_optimize);
    return modBufferIO::writeElement(getSaveTag(), c);
}

bool clsZDORecordsetOptions::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    m_cacheSize = rt::roundToInt32(modBufferIO::readValue(buffer, u"CacheSize", m_cacheSize));
    if (modBufferIO::isElementPresent(buffer, u"SortOnColumnName"))
        m_sortOn = modBufferIO::readText(buffer, u"SortOnColumnName");
    m_lockType = rt::roundToInt32(modBufferIO::readValue(buffer, u"LockType", m_lockType));
    m_cursorLocation = rt::roundToInt32(modBufferIO::readValue(buffer, u"CursorLocation", m_cursorLocation));
    m_cursorType = rt::roundToInt32(modBufferIO::readValue(buffer, u"CursorType", m_cursorType));
    m_imageFormat = rt::roundToInt32(modBufferIO::readValue(buffer, u"ImageFormat", m_imageFormat));
    m_optimize = modBufferIO::readBoolean(buffer, u"OptimizeDataFetch", m_optimize);
    return true;
}
