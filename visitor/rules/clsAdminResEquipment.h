#pragma once
// An item of equipment of the company: its ID tag (what is scanned or typed
// when it is lent or returned, unique among items), where it is kept, and
// whether it is the company's own and may be lent.
#include <QString>
#include <cstdint>
#include <memory>

struct clsAdminResEquipment {
    int32_t id = 0;
    QString assetID;
    int32_t locationID = 0;
    bool isInternal = false;
    QString name;
    QString description;
    int32_t loanPeriod = 0;
    QString owner;
    bool allowCheckOut = false;
    bool deleteOnCheckOut = false;
};

using AdminResEquipmentPtr = std::shared_ptr<clsAdminResEquipment>;
