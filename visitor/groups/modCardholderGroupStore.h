#pragma once
// The cardholder groups of the open company file (table resCardSource): a
// group's row read by its ID, its badge design written back, the name
// test of the properties dialog, and storing a group with everything that
// belongs to it in one transaction. Reads that fail return nullopt; writes
// that fail return false (or 0) with the store's text.
#include "visitor/groups/clsAdminResCardSource.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

namespace modCardholderGroupStore {

// A group as its record, read without its badge design, and the design's
// stored bytes, unread (the desk reads them when first needed).
struct GroupRow {
    AdminResCardSourcePtr group;
    // Empty when the group has none.
    QByteArray document;
};
// The group of that ID; nullopt when there is none or it cannot be read.
std::optional<GroupRow> readGroup(int32_t cardSourceID);
// The group's record alone, for reads that need no design; nullptr when
// there is none or it cannot be read.
AdminResCardSourcePtr readCardSource(int32_t cardSourceID);
// Writes the badge design alone over the group's row, as the store allows
// it (clsAdminDBIRes::modifyCardSourceDocument).
bool writeDocument(int32_t cardSourceID, const QByteArray& document, QString& error);
// Some group of the company is named so, in any letter case.
std::optional<bool> isNamePresent(const QString& name);

// The report fields (1 to 8) whose place already means something: a
// logged visit holds a value in its column (RF1 to RF8), or a group logs a
// column of its own as it. nullopt when either cannot be read.
std::optional<QList<int32_t>> reportFieldsInUse();

// What the properties dialog stores at OK.
struct GroupChange {
    // 0: a new group.
    int32_t id = 0;
    QString name;
    // The stored Contents value (the group's packed block).
    QByteArray contents;
    // No document: the stored design stays as it is (an existing group).
    std::optional<QByteArray> document;
    // The user groups that may use the group; {-1} is every group.
    QList<int32_t> userGroupIDs{-1};
    // The access rules and alerts made for a new group while it had no ID
    // (their scopes carry the group -1): they move to its new ID.
    QList<int32_t> newRuleIDs;
    QList<int32_t> newAlertIDs;
};
// The change that stores the record: its ID, and the values of its row
// (name, block and badge design). nullopt with the reason in error when its
// design cannot be written.
std::optional<GroupChange> changeOf(const clsAdminResCardSource& group, QString& error);
// Stores the group's row, its permissions and, for a new group, its rules'
// and alerts' scopes in one transaction: either all of it is stored or
// nothing is (an existing group stays as it was, a new one is not made).
// The stored group's ID, or 0 with the store's text in error.
int32_t storeGroup(const GroupChange& change, QString& error);
// A new group abandoned: its rules and alerts made meanwhile are deleted,
// in one transaction. Only those that still belong to no group (every scope
// carries the group -1) go; anything else is kept.
bool discardNewGroupRulesAndAlerts(const QList<int32_t>& ruleIDs, const QList<int32_t>& alertIDs, QString& error);

} // namespace modCardholderGroupStore
