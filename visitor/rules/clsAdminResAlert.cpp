/*
 * Carries an alert to and from its tagged text block, checks an entered clearance code and tests
 * the cardholder filter. A code comes in through setClearanceCode or readObject and is held as a
 * hash in either case; writeObject and doesClearanceCodeMatch work from that hash alone.
 * readObject also records whether the block held the code as typed, which callers can ask for
 * afterwards.
 */
#include "visitor/rules/clsAdminResAlert.h"

#include "core/taggedtext/modBufferIO.h"
#include "visitor/store/modStoredBlock.h"
#include "shell/databases/modPasswordHash.h"
#include "data/filter/modZDOMatch.h"
#include "texts/modCLShare.h"
#include "platform/runtime/rtError.h"

QString clsAdminResAlert::writeObject() const
{
    QString inner;
    inner += modBufferIO::writeValue(u"ID", id);
    inner += modBufferIO::writeText(u"Name", name);
    inner += modBufferIO::writeText(u"Header", header);
    inner += modBufferIO::writeValue(u"ShowOnAction", showOnAction);
    inner += modBufferIO::writeBoolean(u"ClearanceRequired", clearanceRequired);
    inner += modBufferIO::writeText(u"ClearanceCode", m_clearanceHash);
    inner += modBufferIO::writeText(u"Message", message);
    inner += modBufferIO::writeBoolean(u"NotifyByEmail", notifyByEmail);
    inner += modBufferIO::writeText(u"EmailAddress", emailAddress);
    inner += modBufferIO::writeValue(u"LocationOption", locationOption);
    inner += cardHolderFilter.writeObject();
    return modBufferIO::writeElement(getSaveTag(), inner);
}

// Without an Alert element nothing changes and the result is false; otherwise missing items are
// replaced by the defaults given here.
bool clsAdminResAlert::readObject(const QString& buffer)
{
    const std::optional<QStringView> found = modBufferIO::elementView(buffer, getSaveTag());
    if (!found)
        return false;
    const QString inner = found->toString();
    id = modStoredBlock::readInt(inner, u"ID", 0);
    name = modBufferIO::readText(inner, u"Name");
    header = modBufferIO::readText(inner, u"Header");
    message = modBufferIO::readText(inner, u"Message");
    showOnAction = modStoredBlock::readInt(inner, u"ShowOnAction", 4);
    clearanceRequired = modBufferIO::readBoolean(inner, u"ClearanceRequired", false);
    const QString code = modBufferIO::readText(inner, u"ClearanceCode");
    // Set on every successful read, so the answer from an earlier block does not linger. An empty
    // item means no code and is not flagged.
    m_codeWasClear = !code.isEmpty() && !modPasswordHash::isHashForm(code);
    // A value already in hash form is stored as it is; hashing it again would make the right code
    // fail to match.
    if (m_codeWasClear)
        setClearanceCode(code);
    else
        m_clearanceHash = code;
    notifyByEmail = modBufferIO::readBoolean(inner, u"NotifyByEmail", false);
    emailAddress = modBufferIO::readText(inner, u"EmailAddress");
    locationOption = modStoredBlock::readInt(inner, u"LocationOption", 1);
    cardHolderFilter = clsZDOFilter();
    const QVariant filter = modBufferIO::getElementWithTags(inner, cardHolderFilter.getSaveTag());
    if (filter.isValid())
        cardHolderFilter.readObject(filter.toString());
    return true;
}

// Copies field by field instead of through the block, because m_codeWasClear is not part of the
// block. A new field has to be added here as well.
bool clsAdminResAlert::assignObject(const infPersistent& other)
{
    const auto* alert = dynamic_cast<const clsAdminResAlert*>(&other);
    if (!alert)
        return false;
    if (alert != this) {
        id = alert->id;
        name = alert->name;
        header = alert->header;
        message = alert->message;
        showOnAction = alert->showOnAction;
        clearanceRequired = alert->clearanceRequired;
        notifyByEmail = alert->notifyByEmail;
        emailAddress = alert->emailAddress;
        locationOption = alert->locationOption;
        cardHolderFilter.assignObject(alert->cardHolderFilter);
        m_clearanceHash = alert->m_clearanceHash;
        m_codeWasClear = alert->m_codeWasClear;
    }
    return true;
}

// Leaves m_codeWasClear alone, which lets readObject set that flag first and then hash through
// this method.
void clsAdminResAlert::setClearanceCode(const QString& code)
{
    m_clearanceHash = code.isEmpty() ? QString() : modPasswordHash::hashPassword(code);
}

// An alert without a code matches no entry, not even an empty one, so callers that accept "no code
// needed" have to ask hasClearanceCode first.
bool clsAdminResAlert::doesClearanceCodeMatch(const QString& entered) const
{
    return hasClearanceCode() && modPasswordHash::verifyPassword(entered, m_clearanceHash);
}

bool clsAdminResAlert::doesAlertFilterApplyToCurrentCardHolder(const infZDORecordset* record) const
{
    if (!record)
        return true;
    QString error;
    switch (modZDO::matchCurrentRecord(&cardHolderFilter, record, &error)) {
    case modZDO::MatchResult::Matches:
        return true;
    case modZDO::MatchResult::NoMatch:
        return false;
    case modZDO::MatchResult::Error:
        // Leaves the switch for the reporting below, which ends in true.
        break;
    }
    // Raised before the report, because reportError is given the number that errNumber then
    // returns.
    rt::raise(rt::errApplicationDefined, error);
    modCLShare::reportError(QStringLiteral("clsAdminResAlert.doesAlertApplyToCurrentCardHolder"), rt::errNumber());
    return true;
}
