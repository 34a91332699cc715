/*
 * Carries the front desk settings between their fields and one tagged block. Reading goes through
 * the setters, which store what they are given without a range check, so whoever uses a value such
 * as the start-up tab has to cope with any 32-bit number. Every key is independent: one unusable
 * number does not stop the items after it. Copying takes all fields at once by member assignment.
 */
#include "shell/preferences/clsOptionsHVLocal.h"

#include "core/taggedtext/modBufferIO.h"
#include "shell/preferences/modOptionsCommon.h"

namespace {

// 11:59:59 PM as a time of day.
constexpr double kLastSecondOfDay = (23.0 * 3600.0 + 59.0 * 60.0 + 59.0) / 86400.0;

} // namespace

// Only this field needs the constructor; the others have in-class values. The time is a fraction
// of a day: 82800 + 3540 + 59 = 86399 seconds, divided by 86400, is about 0.99999, just short of
// the next day.
clsOptionsHVLocal::clsOptionsHVLocal() : m_autoCheckOutTime(kLastSecondOfDay) {}

// The keys here must match those in readObject letter for letter; a new field needs a line in
// both.
QString clsOptionsHVLocal::writeObject() const
{
    using namespace modBufferIO;
    QString c;
    c += writeValue(u"CurrentCardsourceID", m_currentCardsourceID);
    c += writeBoolean(u"ShowPersonInOut", m_showPersonInOut);
    c += writeBoolean(u"ShowPersonRecords", m_showPersonRecords);
    c += writeBoolean(u"ShowPersonLogs", m_showPersonLogs);
    c += writeBoolean(u"ShowEquipmentInOut", m_showEquipmentInOut);
    c += writeBoolean(u"ShowEquipmentRecords", m_showEquipmentRecords);
    c += writeBoolean(u"ShowEquipmentLogs", m_showEquipmentLogs);
    c += writeBoolean(u"MaskScanInput", m_maskScanInput);
    c += writeBoolean(u"EnableCheckOut", m_enableCheckOut);
    c += writeBoolean(u"EnableManualCheckIn", m_enableManualCheckIn);
    c += writeValue(u"TimeoutAction", m_timeoutAction);
    c += writeValue(u"AutoCheckInOutDelay", m_autoCheckInOutDelay);
    c += writeValue(u"AutoSubmitDelay", m_autoSubmitDelay);
    c += writeBoolean(u"EquipmentTrackingEnabled", m_equipmentTrackingEnabled);
    c += writeBoolean(u"EnableAutoCheckOut", m_enableAutoCheckOut);
    c += writeDate(u"AutoCheckOutTime", m_autoCheckOutTime);
    c += writeValue(u"StartupTab", m_startupTab);
    c += writeBoolean(u"EnableAutoAcknowledge", m_enableAutoAcknowledge);
    c += writeValue(u"AutoAcknowledgeDelay", m_autoAcknowledgeDelay);
    return writeElement(getSaveTag(), c);
}

bool clsOptionsHVLocal::readObject(const QString& buffer)
{
    if (buffer.isEmpty())
        return false;
    using modBufferIO::readBoolean;
    using modOptionsCommon::readLong;
    // The setter runs only when readLong gives a value, here and for the numbers below.
    if (const auto v = readLong(buffer, u"CurrentCardsourceID"))
        setCurrentCardsourceID(*v);
    setShowPersonInOut(readBoolean(buffer, u"ShowPersonInOut", true));
    setShowPersonRecords(readBoolean(buffer, u"ShowPersonRecords", true));
    setShowPersonLogs(readBoolean(buffer, u"ShowPersonLogs", true));
    setShowEquipmentInOut(readBoolean(buffer, u"ShowEquipmentInOut", true));
    setShowEquipmentRecords(readBoolean(buffer, u"ShowEquipmentRecords", true));
    setShowEquipmentLogs(readBoolean(buffer, u"ShowEquipmentLogs", true));
    setMaskScanInput(readBoolean(buffer, u"MaskScanInput", false));
    setEnableCheckOut(readBoolean(buffer, u"EnableCheckOut", false));
    setEnableManualCheckIn(readBoolean(buffer, u"EnableManualCheckIn", true));
    if (const auto v = readLong(buffer, u"TimeoutAction", 0))
        setTimeoutAction(*v);
    if (const auto v = readLong(buffer, u"AutoCheckInOutDelay", 0))
        setAutoCheckInOutDelay(*v);
    // With the key missing, the delay becomes 2000; with 3000000000 stored, which is above
    // 2147483647, the field keeps what it had.
    if (const auto v = readLong(buffer, u"AutoSubmitDelay", 2000))
        setAutoSubmitDelay(*v);
    setEquipmentTrackingEnabled(readBoolean(buffer, u"EquipmentTrackingEnabled", true));
    setEnableAutoCheckOut(readBoolean(buffer, u"EnableAutoCheckOut", false));
    setAutoCheckOutTime(modBufferIO::readDate(buffer, u"AutoCheckOutTime"));
    if (const auto v = readLong(buffer, u"StartupTab", 1))
        setStartupTab(*v);
    setEnableAutoAcknowledge(readBoolean(buffer, u"EnableAutoAcknowledge", false));
    if (const auto v = readLong(buffer, u"AutoAcknowledgeDelay", 2000))
        setAutoAcknowledgeDelay(*v);
    return true;
}

void clsOptionsHVLocal::assignObject(const clsOptionsHVLocal* other)
{
    // Null leaves the record as it is, whereas clsOptionsDialogs and clsOptionsGrid reset
    // themselves in that case.
    if (!other)
        return;
    *this = *other;
}

bool clsOptionsHVLocal::assignObject(const infPersistent& other)
{
    const auto* source = dynamic_cast<const clsOptionsHVLocal*>(&other);
    if (!source)
        return false;
    assignObject(source);
    return true;
}
