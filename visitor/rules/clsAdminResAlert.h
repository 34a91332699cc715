#pragma once
// An alert (block "Alert", table resAlert): a header and message shown on
// one action (ShowOnAction: 0 Add, 1 Delete, 2 Modify, 3 Print Record,
// 4 Check In, 5 Check Out, 6 Check In and 7 Check Out Equipment), which may
// ask for a clearance code and send an e-mail. The clearance code is kept
// only as a salted hash; a block of an earlier version holding the code as
// typed is hashed when it is read, and written hashed from then on (the
// store rewrites such a row as soon as it reads it). Which locations,
// groups and cardholders the alert applies to is in its scope rows; its
// cardholder filter narrows it to the records that match.
#include "core/taggedtext/infPersistent.h"
#include "data/filter/clsZDOFilter.h"

#include <QByteArray>
#include <cstdint>
#include <memory>

class infZDORecordset;

class clsAdminResAlert : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsAdminResAlert"); }
    QString getSaveTag() const override { return QStringLiteral("Alert"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    // The code as entered; an empty code clears it.
    void setClearanceCode(const QString& code);
    bool hasClearanceCode() const { return !m_clearanceHash.isEmpty(); }
    // The block read held the code as typed (it is hashed in memory only).
    bool isClearanceCodeInClear() const { return m_codeWasClear; }
    // Compared with the stored hash in constant time.
    bool doesClearanceCodeMatch(const QString& entered) const;

    // Whether the alert is for the cardholder on the record's current row.
    // No record, or an empty filter: it is. A filter that cannot be
    // evaluated is reported and the alert is shown all the same: a warning
    // is never dropped because its condition broke.
    bool doesAlertFilterApplyToCurrentCardHolder(const infZDORecordset* record) const;

    int32_t id = 0;
    QString name;
    QString header;
    QString message;
    int32_t showOnAction = 4;
    bool clearanceRequired = false;
    bool notifyByEmail = false;
    QString emailAddress;
    // 1 all locations, 2 selected locations (the scope rows say which).
    int32_t locationOption = 1;
    clsZDOFilter cardHolderFilter;

private:
    QString m_clearanceHash;
    bool m_codeWasClear = false;
};

using AdminResAlertPtr = std::shared_ptr<clsAdminResAlert>;
