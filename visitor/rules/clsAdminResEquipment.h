#pragma once
// An item of equipment of the company (block "HVEquipment", table
// resEquipment): its ID tag (what is scanned or typed when it is lent or
// returned, unique among items), where it is kept, and whether it is the
// company's own (lent for a number of days, and only when check-out is
// allowed) or a cardholder's (registered while the owner is on site, and
// forgotten at check-out when so marked).
#include "core/taggedtext/infPersistent.h"

#include <QString>
#include <cstdint>
#include <memory>

class clsAdminResEquipment : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsAdminResEquipment"); }
    QString getSaveTag() const override { return QStringLiteral("HVEquipment"); }
    QString writeObject() const override;
    // Every field is set: a missing item gives a new record's value.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    int32_t id = 0;
    QString assetID;
    int32_t locationID = 0;
    bool isInternal = true;
    QString name;
    QString description;
    int32_t loanPeriod = 0;
    QString owner;
    bool allowCheckOut = true;
    bool deleteOnCheckOut = false;
};

using AdminResEquipmentPtr = std::shared_ptr<clsAdminResEquipment>;
