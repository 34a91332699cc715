#pragma once
// A message for one cardholder of one cardholder group (block
// "LogMessage"): its text, when it is shown (check-in, check-out), to whom
// (visitor, attendant), an address to notify, whether it must be
// acknowledged, and the days on which it may be shown. A message that
// expires on receipt is not shown again once it has been shown.
#include "core/taggedtext/infPersistent.h"
#include "platform/runtime/rtDate.h"

#include <QDate>
#include <cstdint>
#include <memory>

class clsAdminResMessage : public infPersistent {
public:
    // Shown from the moment of creation through the 364th day after it.
    clsAdminResMessage();

    QString className() const override { return QStringLiteral("clsAdminResMessage"); }
    QString getSaveTag() const override { return QStringLiteral("LogMessage"); }
    QString writeObject() const override;
    // Every field is set: a missing item gives the reader's default (a
    // block without the dates can never be shown; one without the two
    // receipt flags counts as shown and expiring on receipt).
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // Nothing given changes nothing.
    void assignObject(const clsAdminResMessage* other);

    // Today lies between the enable and expiry dates (whole calendar days,
    // both included); no flag of the message plays a part.
    bool canMessageBeShown(const QDate& today = QDate::currentDate()) const;

    void setMessageID(int32_t v) { m_messageID = v; }
    int32_t getMessageID() const { return m_messageID; }
    void setMessageName(const QString& v) { m_messageName = v; }
    QString getMessageName() const { return m_messageName; }
    void setCardSourceID(int32_t v) { m_cardSourceID = v; }
    int32_t getCardSourceID() const { return m_cardSourceID; }
    void setCardHolderID(const QString& v) { m_cardHolderID = v; }
    QString getCardHolderID() const { return m_cardHolderID; }
    void setShowAtCheckIn(bool v) { m_showAtCheckIn = v; }
    bool getShowAtCheckIn() const { return m_showAtCheckIn; }
    void setShowAtCheckOut(bool v) { m_showAtCheckOut = v; }
    bool getShowAtCheckOut() const { return m_showAtCheckOut; }
    void setShowToVisitor(bool v) { m_showToVisitor = v; }
    bool getShowToVisitor() const { return m_showToVisitor; }
    void setShowToAttendant(bool v) { m_showToAttendant = v; }
    bool getShowToAttendant() const { return m_showToAttendant; }
    void setNotifyByEmailTo(const QString& v) { m_notifyByEmailTo = v; }
    QString getNotifyByEmailTo() const { return m_notifyByEmailTo; }
    void setRequiresAcknowledgement(bool v) { m_requiresAcknowledgement = v; }
    bool getRequiresAcknowledgement() const { return m_requiresAcknowledgement; }
    void setEnableMessageOn(const rt::OleDate& v) { m_enableMessageOn = v; }
    rt::OleDate getEnableMessageOn() const { return m_enableMessageOn; }
    void setExpireMessageOnReceipt(bool v) { m_expireMessageOnReceipt = v; }
    bool getExpireMessageOnReceipt() const { return m_expireMessageOnReceipt; }
    void setExpireMessageAfter(const rt::OleDate& v) { m_expireMessageAfter = v; }
    rt::OleDate getExpireMessageAfter() const { return m_expireMessageAfter; }
    void setIsMessageShown(bool v) { m_isMessageShown = v; }
    bool getIsMessageShown() const { return m_isMessageShown; }
    void setMessageText(const QString& v) { m_messageText = v; }
    QString getMessageText() const { return m_messageText; }

private:
    int32_t m_messageID = 0;
    QString m_messageName;
    int32_t m_cardSourceID = 0;
    QString m_cardHolderID;
    bool m_showAtCheckIn = false;
    bool m_showAtCheckOut = false;
    bool m_showToVisitor = false;
    bool m_showToAttendant = false;
    QString m_notifyByEmailTo;
    bool m_requiresAcknowledgement = false;
    rt::OleDate m_enableMessageOn;
    bool m_expireMessageOnReceipt = false;
    rt::OleDate m_expireMessageAfter;
    bool m_isMessageShown = false;
    QString m_messageText;
};

using AdminResMessagePtr = std::shared_ptr<clsAdminResMessage>;
