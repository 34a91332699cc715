/*
 * Stores the database settings of a user together with a data-source address, which is an object
 * of its own held by shared pointer. The constructor and setZDOAddress both see to it that an
 * address is there, and writing and reading use it without a check. Since setZDOAddress shares the
 * object with its caller, writing must not alter it, while reading and copying change its values
 * in place and so show to everyone who holds it.
 */
#include "shell/preferences/clsOptionsDatabase.h"

#include "core/taggedtext/modBufferIO.h"
#include "shell/preferences/modDataSourceAddress.h"
#include "shell/preferences/modOptionsCommon.h"

clsOptionsDatabase::clsOptionsDatabase() : m_address(modDataSourceAddress::newAddress()) {}

void clsOptionsDatabase::setZDOAddress(DataSourceAddressPtr address)
{
    // A null pointer is replaced here because writeObject and readObject dereference the address
    // directly.
    m_address = address ? std::move(address) : modDataSourceAddress::newAddress();
}

void clsOptionsDatabase::setRecordsPerPage(int32_t v)
{
    // For example, 10 becomes 25 and 5000 becomes 1000; a stored number passes through here too
    // when it is read.
    m_recordsPerPage = v < 25 ? 25 : (v > 1000 ? 1000 : v);
}

QString clsOptionsDatabase::writeObject() const
{
    using namespace modBufferIO;
    QString c;
    c += writeText(u"DatabaseName", m_databaseName);
    c += writeValue(u"TableTypeCategory", m_tableTypeCategory);
    c += writeText(u"LinkedTable", m_linkedTable);
    c += writeBoolean(u"PrintNewRecord", m_printNewRecord);
    c += writeValue(u"MatchCriteria", m_matchCriteria);
    c += writeText(u"MatchLookIn", m_matchLookIn);
    c += writeBoolean(u"MatchCase", m_matchCase);
    c += writeValue(u"RecordView", m_recordView);
    c += writeValue(u"RecordsPerPage", m_recordsPerPage);
    c += writeBoolean(u"IsThumbnailVisible", m_isThumbnailVisible);
    // With no password held, the address can be written as it is and no copy is needed.
    if (m_address->getUserPassword().isEmpty()) {
        c += m_address->writeObject();
    } else {
        // The password is cleared on a copy, because clearing it on the held address would take it
        // away from the running program and from others sharing the object.
        const DataSourceAddressPtr stored = modDataSourceAddress::copyOf(*m_address);
        stored->setUserPassword(QString());
        c += stored->writeObject();
    }
    return writeElement(getSaveTag(), c);
}

bool clsOptionsDatabase::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    using modBufferIO::readBoolean;
    using modBufferIO::readText;
    using modOptionsCommon::readLong;
    setDatabaseName(readText(buffer, u"DatabaseName"));
    if (const auto v = readLong(buffer, u"TableTypeCategory"))
        setTableTypeCategory(*v);
    setLinkedTable(readText(buffer, u"LinkedTable"));
    setPrintNewRecord(readBoolean(buffer, u"PrintNewRecord", true));
    if (const auto v = readLong(buffer, u"MatchCriteria", 0))
        setMatchCriteria(*v);
    setMatchLookIn(readText(buffer, u"MatchLookIn"));
    setMatchCase(readBoolean(buffer, u"MatchCase", false));
    if (const auto v = readLong(buffer, u"RecordView"))
        setRecordView(*v);
    // A missing key gives 100, the same as the initial value in the header.
    if (const auto v = readLong(buffer, u"RecordsPerPage", 100))
        setRecordsPerPage(*v);
    setIsThumbnailVisible(readBoolean(buffer, u"IsThumbnailVisible", false));
    // The tag comes from the address object itself, so whichever class is in use names its own
    // block. An invalid QVariant means the element is absent, which is different from an element
    // that is present but empty.
    const QVariant address = modBufferIO::readElement(buffer, m_address->getSaveTag());
    if (address.isValid())
        m_address->readObject(address.toString());
    return true;
}

void clsOptionsDatabase::assignObject(const clsOptionsDatabase* other)
{
    // A fresh record stands in as the source when nothing is given, so resetting and copying run
    // through the same lines below.
    const clsOptionsDatabase fresh;
    const clsOptionsDatabase& source = other ? *other : fresh;
    if (!m_address)
        m_address = modDataSourceAddress::newAddress();
    setDatabaseName(source.getDatabaseName());
    // Values are copied into the address already held; the pointer is not replaced, so whoever
    // obtained it from getZDOAddress still holds the current one.
    m_address->assignObject(*source.getZDOAddress());
    setTableTypeCategory(source.getTableTypeCategory());
    setLinkedTable(source.getLinkedTable());
    setPrintNewRecord(source.getPrintNewRecord());
    setMatchCriteria(source.getMatchCriteria());
    setMatchLookIn(source.getMatchLookIn());
    setMatchCase(source.getMatchCase());
    setRecordView(source.getRecordView());
    setRecordsPerPage(source.getRecordsPerPage());
    setIsThumbnailVisible(source.getIsThumbnailVisible());
}

bool clsOptionsDatabase::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsOptionsDatabase*>(&other);
    if (!source)
        return false;
    // The pointer given here is never null, so this path copies and cannot trigger the reset.
    assignObject(source);
    return true;
}
