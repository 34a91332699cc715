/*
 * Keeps a message for a cardholder as a tagged block and decides by date whether it may be shown.
 * The constructor sets a first and a last day, the block carries both, and canMessageBeShown
 * compares them with the day it is given. Both copy methods end in one whole-object assignment.
 */
#include "visitor/rules/clsAdminResMessage.h"

#include "core/taggedtext/modBufferIO.h"
#include "visitor/store/modStoredBlock.h"

namespace {

// Days from the first to the last day shown; as canMessageBeShown counts both, a new message runs
// for 365 days.
constexpr int kDaysShown = 364;

// A whole number item: missing gives 0, a value that does not fit in 32
// bits keeps the field as it was.
int32_t readNumber(QStringView buffer, QStringView key, int32_t current)
{
    // Absence has to be caught first, since the current value is passed on as the fallback: a
    // missing MessageID would otherwise leave the previous message's number in place.
    if (!modBufferIO::isElementPresent(buffer, key))
        return 0;
    return modStoredBlock::readInt(buffer, key, current);
}

} // namespace

clsAdminResMessage::clsAdminResMessage()
{
    // The clock is read once, so the two dates stay exactly 364 days apart even when the object is
    // built around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    m_enableMessageOn = rt::OleDate::fromDateTime(now);
    m_expireMessageAfter = rt::OleDate::fromDateTime(now.addDays(kDaysShown));
}

QString clsAdminResMessage::writeObject() const
{
    using namespace modBufferIO;
    QString inner;
    inner += writeValue(u"MessageID", m_messageID);
    inner += writeText(u"MessageName", m_messageName);
    inner += writeValue(u"CardSourceID", m_cardSourceID);
    inner += writeText(u"CardHolderID", m_cardHolderID);
    inner += writeBoolean(u"ShowAtCheckIn", m_showAtCheckIn);
    inner += writeBoolean(u"ShowAtCheckOut", m_showAtCheckOut);
    inner += writeBoolean(u"ShowToVisitor", m_showToVisitor);
    inner += writeBoolean(u"ShowToAttendant", m_showToAttendant);
    inner += writeText(u"NotifyByEmailTo", m_notifyByEmailTo);
    inner += writeBoolean(u"RequiresAcknowledgement", m_requiresAcknowledgement);
    inner += writeDate(u"EnableMessageOn", m_enableMessageOn);
    inner += writeBoolean(u"ExpireMessageOnReceipt", m_expireMessageOnReceipt);
    inner += writeDate(u"ExpireMessageAfter", m_expireMessageAfter);
    inner += writeBoolean(u"IsMessageShown", m_isMessageShown);
    inner += writeText(u"MessageText", m_messageText);
    return writeElement(getSaveTag(), inner);
}

// Text without the message element is read as the bare items, so the result is true either way.
// Missing flags read as false, except ExpireMessageOnReceipt and IsMessageShown, which read as
// true.
bool clsAdminResMessage::readObject(const QString& buffer)
{
    using namespace modBufferIO;
    const std::optional<QStringView> found = elementView(buffer, getSaveTag());
    const QString inner = found ? found->toString() : buffer;
    m_messageID = readNumber(inner, u"MessageID", m_messageID);
    m_messageName = readText(inner, u"MessageName");
    m_cardSourceID = readNumber(inner, u"CardSourceID", m_cardSourceID);
    m_cardHolderID = readText(inner, u"CardHolderID");
    m_showAtCheckIn = readBoolean(inner, u"ShowAtCheckIn", false);
    m_showAtCheckOut = readBoolean(inner, u"ShowAtCheckOut", false);
    m_showToVisitor = readBoolean(inner, u"ShowToVisitor", false);
    m_showToAttendant = readBoolean(inner, u"ShowToAttendant", false);
    m_notifyByEmailTo = readText(inner, u"NotifyByEmailTo");
    m_requiresAcknowledgement = readBoolean(inner, u"RequiresAcknowledgement", false);
    m_enableMessageOn = readDate(inner, u"EnableMessageOn");
    m_expireMessageOnReceipt = readBoolean(inner, u"ExpireMessageOnReceipt", true);
    m_expireMessageAfter = readDate(inner, u"ExpireMessageAfter");
    m_isMessageShown = readBoolean(inner, u"IsMessageShown", true);
    m_messageText = readText(inner, u"MessageText");
    return true;
}

bool clsAdminResMessage::assignObject(const infPersistent& other)
{
    const auto* message = dynamic_cast<const clsAdminResMessage*>(&other);
    if (!message)
        return false;
    // The pointer selects the overload below, which does the copying.
    assignObject(message);
    return true;
}

void clsAdminResMessage::assignObject(const clsAdminResMessage* other)
{
    if (other && other != this)
        *this = *other;
}

// Only whole days count: the time of day in either date is dropped, so the message is available
// from the start of its first day to the end of its last.
bool clsAdminResMessage::canMessageBeShown(const QDate& today) const
{
    // Only the dates decide: the flags (when and to whom it is shown, its
    // receipt and acknowledgement) are for whoever delivers the message.
    const qint64 sinceEnabled = m_enableMessageOn.date().daysTo(today);
    // daysTo is positive once the given day is later. For a message from 1 to 10 March, 5 March
    // gives 4 and -5 and 10 March gives 9 and 0, so both pass; 11 March gives 10 and 1 and fails.
    const qint64 sinceExpiry = m_expireMessageAfter.date().daysTo(today);
    return sinceEnabled >= 0 && sinceExpiry <= 0;
}
