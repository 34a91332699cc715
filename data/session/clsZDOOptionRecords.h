#pragma once
// The option records of a data session's command, connection and
// recordset, with their defaults, each stored as a block of its own
// ("CommandOptions", "ConnectionOptions", "RecordsetOptions"). Timeouts and
// the cache size are kept as set and read back within their limits.
#include <QString>
#include <cstdint>

namespace modZDOLimits {
// 30 for 0 or less, else within 10..600.
int32_t getValidCommandTimeout(int32_t seconds);
// 15 for 0 or less, else within 10..600.
int32_t getValidConnectionTimeout(int32_t seconds);
// Within 1..100.
int32_t getValidCacheSize(int32_t size);
} // namespace modZDOLimits

class clsZDOCommandOptions {
public:
    void assignObject(const clsZDOCommandOptions* o) { if (o) *this = *o; }
    QString getSaveTag() const { return QStringLiteral("CommandOptions"); }
    QString writeObject() const;
    // An empty text keeps the values; a missing key takes its default.
    bool readObject(const QString& buffer);
    int32_t getCommandTimeout() const { return modZDOLimits::getValidCommandTimeout(m_timeout); }
    void setCommandTimeout(int32_t v) { m_timeout = v; }
    bool getIsCommandPrepared() const { return m_prepared; }
    void setIsCommandPrepared(bool v) { m_prepared = v; }
    bool isSameAs(const clsZDOCommandOptions* o) const
    {
        return o && getCommandTimeout() == o->getCommandTimeout() && m_prepared == o->m_prepared;
    }
    bool isSimilarAs(const clsZDOCommandOptions* o) const { return o != nullptr; }

private:
    int32_t m_timeout = 30;
    bool m_prepared = true;
};

class clsZDOConnectionOptions {
public:
    void assignObject(const clsZDOConnectionOptions* o) { if (o) *this = *o; }
    QString getSaveTag() const { return QStringLiteral("ConnectionOptions"); }
    QString writeObject() const;
    // An empty text keeps the values; a missing key takes its default.
    bool readObject(const QString& buffer);
    int32_t getConnectionTimeout() const { return modZDOLimits::getValidConnectionTimeout(m_timeout); }
    void setConnectionTimeout(int32_t v) { m_timeout = v; }
    bool getIsReadOnly() const { return m_readOnly; }
    void setIsReadOnly(bool v) { m_readOnly = v; }
    bool getExclusiveLock() const { return m_exclusive; }
    void setExclusiveLock(bool v) { m_exclusive = v; }
    bool isSameAs(const clsZDOConnectionOptions* o) const
    {
        return o && getConnectionTimeout() == o->getConnectionTimeout() && m_readOnly == o->m_readOnly
            && m_exclusive == o->m_exclusive;
    }
    bool isSimilarAs(const clsZDOConnectionOptions* o) const { return isSameAs(o); }

private:
    int32_t m_timeout = 15;
    bool m_readOnly = false;
    bool m_exclusive = false;
};

class clsZDORecordsetOptions {
public:
    void assignObject(const clsZDORecordsetOptions* o) { if (o) *this = *o; }
    QString getSaveTag() const { return QStringLiteral("RecordsetOptions"); }
    QString writeObject() const;
    // An empty text keeps the values.
    bool readObject(const QString& buffer);

    int32_t getCacheSize() const { return modZDOLimits::getValidCacheSize(m_cacheSize); }
    void setCacheSize(int32_t v) { m_cacheSize = v; }
    QString getSortOnColumnName() const { return m_sortOn; }
    void setSortOnColumnName(const QString& v) { m_sortOn = v; }
    int32_t getLockType() const { return m_lockType; }
    void setLockType(int32_t v) { m_lockType = v; }
    int32_t getCursorLocation() const { return m_cursorLocation; }
    void setCursorLocation(int32_t v) { m_cursorLocation = v; }
    int32_t getCursorType() const { return m_cursorType; }
    void setCursorType(int32_t v) { m_cursorType = v; }
    // 0 BMP, 1 OLE BMP, 2 JPEG.
    int32_t getImageFormat() const { return m_imageFormat; }
    void setImageFormat(int32_t v) { m_imageFormat = v; }
    bool getOptimizeDataFetch() const { return m_optimize; }
    void setOptimizeDataFetch(bool v) { m_optimize = v; }

    bool isSimilarAs(const clsZDORecordsetOptions* o) const
    {
        return o && m_lockType == o->m_lockType && m_cursorLocation == o->m_cursorLocation && m_cursorType == o->m_cursorType;
    }
    bool isSameAs(const clsZDORecordsetOptions* o) const
    {
        return isSimilarAs(o) && getCacheSize() == o->getCacheSize() && m_sortOn == o->m_sortOn
            && m_imageFormat == o->m_imageFormat && m_optimize == o->m_optimize;
    }

private:
    int32_t m_cacheSize = 1;
    QString m_sortOn;
    int32_t m_lockType = 3;
    int32_t m_cursorLocation = 3;
    int32_t m_cursorType = 3;
    int32_t m_imageFormat = 2;
    bool m_optimize = true;
};
