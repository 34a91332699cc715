#pragma once
// One item moved in a person log step (block "EquipmentLog", table
// logEquipment): which item, a copy of its tag, name and owner as they
// were, and the due date of a loan (the day of the event otherwise).
#include "core/taggedtext/infPersistent.h"

#include <QDateTime>
#include <QString>
#include <cstdint>

class clsAdminLogEquipment : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsAdminLogEquipment"); }
    QString getSaveTag() const override { return QStringLiteral("EquipmentLog"); }
    QString writeObject() const override;
    // Every field is set: a missing item gives a new entry's value.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    int32_t id = 0;
    int32_t personLogID = 0;
    int32_t equipmentID = 0;
    // Invalid stands for the zero date.
    QDateTime dueDate;
    QString assetID;
    QString name;
    QString owner;
    QString comments;
    // Kept by the log store: the item is out on loan or on site.
    int32_t flag = 0;
    // The item's kind when the entry was made; decides which flag a
    // succeeded movement sets. Not stored.
    bool internal = true;
    // The desk showed the item in when the loan was asked: a succeeded
    // check-out lends it only while no loan of it is open (another desk may
    // have lent it meanwhile). Not stored.
    bool shownIn = false;
    // The desk showed the item out on loan when its return was asked: a
    // succeeded check-in takes it back only while its loan is still open
    // (another desk may have taken it back meanwhile). Not stored.
    bool shownOut = false;
};
