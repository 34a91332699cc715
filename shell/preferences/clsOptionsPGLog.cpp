/*
 * Holds six logging flags and moves them to and from one tagged block, with no rules beyond the
 * defaults used for missing keys.
 */
#include "shell/preferences/clsOptionsPGLog.h"

#include "core/taggedtext/modBufferIO.h"

QString clsOptionsPGLog::writeObject() const
{
    using modBufferIO::writeBoolean;
    QString c;
    c += writeBoolean(u"LogAdd", m_logAdd);
    c += writeBoolean(u"LogModify", m_logModify);
    c += writeBoolean(u"LogDelete", m_logDelete);
    c += writeBoolean(u"LogPrint", m_logPrint);
    c += writeBoolean(u"LogCheckIn", m_logCheckIn);
    c += writeBoolean(u"LogCheckOut", m_logCheckOut);
    return modBufferIO::writeElement(getSaveTag(), c);
}

bool clsOptionsPGLog::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    using modBufferIO::readBoolean;
    // Reading replaces all six flags: a block holding only LogPrint as false turns the other five
    // on, whatever they were before.
    m_logAdd = readBoolean(buffer, u"LogAdd", true);
    m_logModify = readBoolean(buffer, u"LogModify", true);
    m_logDelete = readBoolean(buffer, u"LogDelete", true);
    m_logPrint = readBoolean(buffer, u"LogPrint", true);
    m_logCheckIn = readBoolean(buffer, u"LogCheckIn", true);
    m_logCheckOut = readBoolean(buffer, u"LogCheckOut", true);
    return true;
}

void clsOptionsPGLog::assignObject(const clsOptionsPGLog* other)
{
    // A null source is ignored, so the caller's flags survive; the copy takes all members,
    // including any added later.
    if (other)
        *this = *other;
}

bool clsOptionsPGLog::assignObject(const infPersistent& other)
{
    // Only a clsOptionsPGLog, or a class derived from it, is accepted; otherwise the result is
    // false and nothing changes.
    const auto* source = dynamic_cast<const clsOptionsPGLog*>(&other);
    if (!source)
        return false;
    assignObject(source);
    return true;
}
