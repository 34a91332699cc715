#pragma once
// How the visitor front desk behaves at one location: the screens offered
// and opened first, how scanned IDs are submitted, check-out, the automatic
// check-out time, automatic acknowledgement of alerts and the cardholder
// group last chosen. Block "OptionsHVLocal", one item per field in the
// order of the accessors below. Delays are in milliseconds.
#include "core/taggedtext/infPersistent.h"
#include "platform/runtime/rtDate.h"

#include <QString>
#include <cstdint>

class clsOptionsHVLocal : public infPersistent {
public:
    clsOptionsHVLocal();

    QString className() const override { return QStringLiteral("clsOptionsHVLocal"); }
    QString getSaveTag() const override { return QStringLiteral("OptionsHVLocal"); }
    QString writeObject() const override;
    // An empty buffer changes nothing and gives false. A missing key gives
    // its reading default; a number beyond 32 bits leaves its field alone.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // Nothing given changes nothing.
    void assignObject(const clsOptionsHVLocal* other);

    void setCurrentCardsourceID(int32_t v) { m_currentCardsourceID = v; }
    int32_t getCurrentCardsourceID() const { return m_currentCardsourceID; }
    void setShowPersonInOut(bool v) { m_showPersonInOut = v; }
    bool getShowPersonInOut() const { return m_showPersonInOut; }
    void setShowPersonRecords(bool v) { m_showPersonRecords = v; }
    bool getShowPersonRecords() const { return m_showPersonRecords; }
    void setShowPersonLogs(bool v) { m_showPersonLogs = v; }
    bool getShowPersonLogs() const { return m_showPersonLogs; }
    void setShowEquipmentInOut(bool v) { m_showEquipmentInOut = v; }
    bool getShowEquipmentInOut() const { return m_showEquipmentInOut; }
    void setShowEquipmentRecords(bool v) { m_showEquipmentRecords = v; }
    bool getShowEquipmentRecords() const { return m_showEquipmentRecords; }
    void setShowEquipmentLogs(bool v) { m_showEquipmentLogs = v; }
    bool getShowEquipmentLogs() const { return m_showEquipmentLogs; }
    void setMaskScanInput(bool v) { m_maskScanInput = v; }
    bool getMaskScanInput() const { return m_maskScanInput; }
    void setEnableCheckOut(bool v) { m_enableCheckOut = v; }
    bool getEnableCheckOut() const { return m_enableCheckOut; }
    void setEnableManualCheckIn(bool v) { m_enableManualCheckIn = v; }
    bool getEnableManualCheckIn() const { return m_enableManualCheckIn; }
    // 0 no timer, 1 process after the delay, 2 cancel after the delay.
    void setTimeoutAction(int32_t v) { m_timeoutAction = v; }
    int32_t getTimeoutAction() const { return m_timeoutAction; }
    void setAutoCheckInOutDelay(int32_t v) { m_autoCheckInOutDelay = v; }
    int32_t getAutoCheckInOutDelay() const { return m_autoCheckInOutDelay; }
    void setAutoSubmitDelay(int32_t v) { m_autoSubmitDelay = v; }
    int32_t getAutoSubmitDelay() const { return m_autoSubmitDelay; }
    void setEquipmentTrackingEnabled(bool v) { m_equipmentTrackingEnabled = v; }
    bool getEquipmentTrackingEnabled() const { return m_equipmentTrackingEnabled; }
    void setEnableAutoCheckOut(bool v) { m_enableAutoCheckOut = v; }
    bool getEnableAutoCheckOut() const { return m_enableAutoCheckOut; }
    // A time of day (day 0).
    void setAutoCheckOutTime(const rt::OleDate& v) { m_autoCheckOutTime = v; }
    rt::OleDate getAutoCheckOutTime() const { return m_autoCheckOutTime; }
    // Screen 0 to 5 of the main window's tab strip.
    void setStartupTab(int32_t v) { m_startupTab = v; }
    int32_t getStartupTab() const { return m_startupTab; }
    void setEnableAutoAcknowledge(bool v) { m_enableAutoAcknowledge = v; }
    bool getEnableAutoAcknowledge() const { return m_enableAutoAcknowledge; }
    void setAutoAcknowledgeDelay(int32_t v) { m_autoAcknowledgeDelay = v; }
    int32_t getAutoAcknowledgeDelay() const { return m_autoAcknowledgeDelay; }

private:
    int32_t m_currentCardsourceID = 0;
    bool m_showPersonInOut = true;
    bool m_showPersonRecords = true;
    bool m_showPersonLogs = true;
    bool m_showEquipmentInOut = true;
    bool m_showEquipmentRecords = true;
    bool m_showEquipmentLogs = true;
    bool m_maskScanInput = false;
    bool m_enableCheckOut = false;
    bool m_enableManualCheckIn = true;
    int32_t m_timeoutAction = 0;
    int32_t m_autoCheckInOutDelay = 0;
    int32_t m_autoSubmitDelay = 2000;
    bool m_equipmentTrackingEnabled = true;
    bool m_enableAutoCheckOut = false;
    rt::OleDate m_autoCheckOutTime;
    int32_t m_startupTab = 1;
    bool m_enableAutoAcknowledge = false;
    int32_t m_autoAcknowledgeDelay = 2000;
};
