#pragma once
// The reads of the equipment log that a check-in or check-out needs.
#include <QDateTime>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace modCheckInQueries {

struct OpenLoan {
    // The item's name (as the equipment list has it, else as logged).
    QString name;
    QDateTime dueDate;
};
// The company items a cardholder of the group has out now, in the order
// they were lent; the ID is compared as the text it is, so "007" is not
// "7". nullopt when the log cannot be read.
std::optional<QList<OpenLoan>> getOpenLoans(int32_t cardSourceID, const QString& cardHolderID);

} // namespace modCheckInQueries
