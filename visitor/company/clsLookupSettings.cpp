/*
 * Keeps one group's lookup configuration (a flag, an owned session and a list of column pairs),
 * stores it as tagged text and turns a lookup record into values for the group. The session is
 * held by pointer and replaced whole when settings are read or assigned, while the pair list is
 * cleared and refilled in place. The column methods maintain the left side of the pairs, and
 * getLookupData walks the finished pairs against a recordset.
 */
#include "visitor/company/clsLookupSettings.h"

#include "core/taggedtext/modBufferIO.h"
#include "data/session/clsZDOSession.h"
#include "data/session/infZDORecordset.h"
#include "platform/runtime/rtError.h"
#include "texts/modCLShare.h"
#include "texts/modL10.h"

clsLookupSettings::clsLookupSettings() : m_session(std::make_unique<clsZDOSession>()) {}

clsLookupSettings::~clsLookupSettings() = default;

QString clsLookupSettings::writeObject() const
{
    return modBufferIO::writeElement(getSaveTag(), modBufferIO::writeBoolean(u"EnableLookup", m_enabled)
                                                       + QStringLiteral("\r\n") + m_session->writeObject()
                                                       + QStringLiteral("\r\n") + m_mappings.writeObject());
}

bool clsLookupSettings::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    const QVariant inner = modBufferIO::readElement(buffer, getSaveTag());
    // Text without the outer tags is taken as the content itself.
    const QString text = inner.isValid() ? inner.toString() : buffer;
    m_enabled = modBufferIO::readBoolean(text, u"EnableLookup", false);
    // The session's own text, without the line breaks a copy with its tags
    // would add around it: the session writes back what it read, and each
    // save of the group would otherwise grow its block by two lines.
    const QString session = modBufferIO::readElement(text, u"ZDOSession").toString();
    // Starting from a new session means that text without a session block leaves an empty session,
    // not the former one. Pointers taken earlier from getZDOSession end here.
    m_session = std::make_unique<clsZDOSession>();
    if (!session.isEmpty())
        m_session->readObject(session);
    m_mappings.clearTokenValuePairs();
    const QString mappings = modBufferIO::getElementWithTags(text, m_mappings.getSaveTag()).toString();
    if (!mappings.isEmpty())
        m_mappings.readObject(mappings);
    return true;
}

bool clsLookupSettings::assignObject(const infPersistent& other)
{
    const auto* o = dynamic_cast<const clsLookupSettings*>(&other);
    if (!o)
        return false;
    // o is a pointer, so this picks the overload that copies, not this method again.
    assignObject(o);
    return true;
}

void clsLookupSettings::assignObject(const clsLookupSettings* other)
{
    m_enabled = other && other->m_enabled;
    setZDOSession(other ? other->m_session.get() : nullptr);
    setFieldMappings(other ? &other->m_mappings : nullptr);
}

void clsLookupSettings::setZDOSession(const clsZDOSession* session)
{
    m_session = std::make_unique<clsZDOSession>();
    if (session)
        m_session->assignObject(session);
}

void clsLookupSettings::setFieldMappings(const clsTokenValuePairList* mappings)
{
    m_mappings.clearTokenValuePairs();
    if (mappings)
        m_mappings.assignObject(*mappings);
}

void clsLookupSettings::setLHSColumns(const QStringList* columns)
{
    if (!columns)
        return;
    m_mappings.clearTokenValuePairs();
    for (const QString& column : *columns)
        m_mappings.addTokenValuePair(column, QString());
}

void clsLookupSettings::synchronizeFieldMappings(const QStringList& columns)
{
    // The copy must come first, because setLHSColumns clears the list. With A=x and B=y held and
    // columns B and C given, the result is B=y and C unmapped; x is dropped along with A.
    clsTokenValuePairList before;
    before.assignObject(m_mappings);
    setLHSColumns(&columns);
    // Pair positions count from 1.
    for (int32_t i = 1; i <= m_mappings.getNumberOfTokenValuePairs(); ++i)
        m_mappings.setValueAtIndex(i, before.getValueForToken(m_mappings.getTokenAtIndex(i)).toString());
}

std::optional<clsTokenValuePairList> clsLookupSettings::getLookupData(infZDORecordset* recordset) const
{
    if (!recordset || !recordset->containsRecords())
        return std::nullopt;
    // This moves the caller's recordset, which stays on its first record afterwards.
    if (!recordset->isPointingToValidRecord())
        recordset->setAbsolutePosition(1);
    clsTokenValuePairList data;
    for (int32_t i = 1; i <= m_mappings.getNumberOfTokenValuePairs(); ++i) {
        const QString lookupColumn = m_mappings.getValueAtIndex(i).toString().trimmed();
        if (lookupColumn.isEmpty())
            continue;
        // One missing column discards the pairs gathered so far, so a caller never gets a partly
        // filled record.
        if (!recordset->doesFieldExist(lookupColumn)) {
            // The error is raised first because the report takes its number from rt::errNumber.
            rt::raise(rt::errApplicationDefined,
                      modL10::getLocalizedString(QStringLiteral("The lookup database has no column \"{%s}\"."), {lookupColumn}));
            modCLShare::reportError(QStringLiteral("clsLookupSettings.getLookupData"), rt::errNumber());
            return std::nullopt;
        }
        data.addTokenValuePair(m_mappings.getTokenAtIndex(i), recordset->getFieldValue(lookupColumn));
    }
    return data;
}
