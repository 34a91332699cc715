#pragma once
// What a History window lists: the person-log entries of one cardholder of
// a group (all of them, or only those of the record itself), or every move
// of one equipment item. The query is made here and opened on the company
// file; the window only shows its rows. Every value is bound.
#include "platform/ado/adoRecordset.h"

#include <QString>
#include <cstdint>

class clsHistoryQuery {
public:
    enum class Subject { Person, Record, Equipment };

    // Every entry of the cardholder: check-ins, check-outs, refusals and
    // the record's changes and prints, newest first.
    static clsHistoryQuery ofPerson(int32_t cardSourceID, const QString& cardHolderID);
    // The entries that added, changed, deleted or printed the cardholder's
    // record or printed a report, newest first.
    static clsHistoryQuery ofRecord(int32_t cardSourceID, const QString& cardHolderID);
    // Every move of one item: who took or brought it back, its due date and
    // the person entry's date, action, place and operator, newest first.
    static clsHistoryQuery ofEquipment(int32_t equipmentID);

    Subject subject() const { return m_subject; }
    // The rows carry the item's own columns (AssetTag, CardHolderID,
    // DueDate) before the person entry's.
    bool isEquipment() const { return m_subject == Subject::Equipment; }
    int32_t getCardSourceID() const { return m_cardSourceID; }
    QString getCardHolderID() const { return m_cardHolderID; }
    int32_t getEquipmentID() const { return m_equipmentID; }

    // Opens the rows on the open company's log (columns LogID, EventDate,
    // ActionName, ResultName, LocationName, OperatorUserName, OperatorName,
    // GroupName); false with the reason in error, and false with no error
    // when no company is open.
    bool open(ado::Recordset& records, QString& error) const;

private:
    Subject m_subject = Subject::Person;
    int32_t m_cardSourceID = 0;
    QString m_cardHolderID;
    int32_t m_equipmentID = 0;
};
