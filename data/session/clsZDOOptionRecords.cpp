/*
 * Turns the option records into tagged text and back, and holds the range rules for their numbers.
 * Writing takes timeouts and the cache size from the limiting getters, so the stored figure is
 * already in range. Reading puts the number into the member as it stands, and the getter limits it
 * at the next use. An empty block changes nothing and gives false.
 */
#include "data/session/clsZDOOptionRecords.h"

#include "core/taggedtext/modBufferIO.h"
#include "platform/runtime/rtVariant.h"

#include <algorithm>

namespace modZDOLimits {

// The test for 0 or less comes before the clamp, which would otherwise turn 0 into 10. So 0 and -1
// give 30, 5 gives 10 and 900 gives 600.
int32_t getValidCommandTimeout(int32_t seconds) { return seconds <= 0 ? 30 : std::clamp(seconds, 10, 600); }
int32_t getValidConnectionTimeout(int32_t seconds) { return seconds <= 0 ? 15 : std::clamp(seconds, 10, 600); }
// There is no separate default here: 0 and negative sizes become 1, and 250 becomes 100.
int32_t getValidCacheSize(int32_t size) { return std::clamp(size, 1, 100); }

} // namespace modZDOLimits

QString clsZDOCommandOptions::writeObject() const
{
    QString c;
    // Written through the getter, not from the member: a held 5 is stored as 10, so the raw 5 does
    // not survive a round trip.
    c += modBufferIO::writeValue(u"CommandTimeout", getCommandTimeout());
    c += modBufferIO::writeBoolean(u"IsCommandPrepared", m_prepared);
    return modBufferIO::writeElement(getSaveTag(), c);
}

bool clsZDOCommandOptions::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    // The fallback must stay equal to the member's initial value in the class, or a block without
    // the key would differ from a new record.
    m_timeout = rt::roundToInt32(modBufferIO::readValue(buffer, u"CommandTimeout", 30));
    m_prepared = modBufferIO::readBoolean(buffer, u"IsCommandPrepared", true);
    return true;
}

QString clsZDOConnectionOptions::writeObject() const
{
    QString c;
    c += modBufferIO::writeValue(u"ConnectionTimeout", getConnectionTimeout());
    c += modBufferIO::writeBoolean(u"IsReadOnly", m_readOnly);
    c += modBufferIO::writeBoolean(u"ExclusiveLock", m_exclusive);
    return modBufferIO::writeElement(getSaveTag(), c);
}

bool clsZDOConnectionOptions::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    m_timeout = rt::roundToInt32(modBufferIO::readValue(buffer, u"ConnectionTimeout", 15));
    m_readOnly = modBufferIO::readBoolean(buffer, u"IsReadOnly", false);
    m_exclusive = modBufferIO::readBoolean(buffer, u"ExclusiveLock", false);
    return true;
}

QString clsZDORecordsetOptions::writeObject() const
{
    QString c;
    c += modBufferIO::writeValue(u"CacheSize", getCacheSize());
    c += modBufferIO::writeText(u"SortOnColumnName", m_sortOn);
    // These four codes are stored as held, with no range applied on writing or on reading.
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
    // A key the block lacks takes its default, never the value held before.
    const clsZDORecordsetOptions defaults;
    m_cacheSize = rt::roundToInt32(modBufferIO::readValue(buffer, u"CacheSize", defaults.m_cacheSize));
    m_sortOn = modBufferIO::readText(buffer, u"SortOnColumnName");
    m_lockType = rt::roundToInt32(modBufferIO::readValue(buffer, u"LockType", defaults.m_lockType));
    m_cursorLocation = rt::roundToInt32(modBufferIO::readValue(buffer, u"CursorLocation", defaults.m_cursorLocation));
    m_cursorType = rt::roundToInt32(modBufferIO::readValue(buffer, u"CursorType", defaults.m_cursorType));
    m_imageFormat = rt::roundToInt32(modBufferIO::readValue(buffer, u"ImageFormat", defaults.m_imageFormat));
    m_optimize = modBufferIO::readBoolean(buffer, u"OptimizeDataFetch", defaults.m_optimize);
    return true;
}
