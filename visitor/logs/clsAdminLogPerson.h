#pragma once
// One entry of the person log (table logPerson): what happened to which
// cardholder of which group, where, when and by whom, with the group's
// eight report fields as they were at that moment. Block "LogPerson".
#include "core/taggedtext/infPersistent.h"
#include "visitor/logs/clsAdminLogEquipment.h"
#include "visitor/logs/modLogCodes.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

struct clsAdminLogPerson : public infPersistent {
    QString className() const override { return QStringLiteral("clsAdminLogPerson"); }
    QString getSaveTag() const override { return QStringLiteral("LogPerson"); }
    // The date to the second; the report fields as the collection "RF" of
    // eight items.
    QString writeObject() const override;
    // An empty buffer changes nothing; missing numbers read as 0, missing
    // texts as empty; at most eight report fields are taken and those above
    // the stored count keep their values.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    // Report field 1 to 8; any other number changes nothing / reads empty.
    void setReportField(int32_t index, const QString& value);
    QString getReportField(int32_t index) const;
    // Item k becomes field k, for k up to the smaller of the count and 8.
    void setReportFields(const QStringList& values);
    QStringList getReportFields() const;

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
