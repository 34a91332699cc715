#pragma once
// The writes of the company setup, through the resource store: a location
// or cardholder group is stored together with its permission rows (the
// user groups that may work with it; {-1} is every group) in one
// transaction, so a failure leaves nothing half written; a failure gives
// the store's text.
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

namespace modCompanyResources {

// The new row's ID, or 0 with the database's text in error.
int32_t addLocation(const QString& name, QString& error);
int32_t addCardholderGroup(const QString& name, const QString& contents, const QByteArray& document, QString& error,
                           const QList<int32_t>& userGroupIDs = {-1});
// Replaces the stored block, badge document and permissions of a group.
bool modifyCardholderGroup(int32_t id, const QString& name, const QString& contents, const QByteArray& document,
                           QString& error, const QList<int32_t>& userGroupIDs = {-1});

} // namespace modCompanyResources
