#pragma once
// One entry of the person log (table logPerson): what happened to which
// cardholder of which group, where, when and by whom, with the group's
// eight report fields as they were at that moment.
#include "visitor/logs/clsAdminLogEquipment.h"
#include "visitor/logs/modLogCodes.h"

#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>

struct clsAdminLogPerson {
    int32_t id = 0;
    LogAction action = LogAction::CheckIn;
    LogResult result = LogResult::Succeeded;
    QDateTime dateOfEvent;
    int32_t userID = 0;
    int32_t locationID = 0;
    int32_t cardSourceID = 0;
    QString cardHolderID;
    std::array<QString, 8> reportFields;
    QString comments;
    int32_t flag = 0;
};
