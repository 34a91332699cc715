#pragma once
// An alert (block "Alert", table resAlert): a header and message shown on
// one action (ShowOnAction: 0 Add, 1 Delete, 2 Modify, 3 Print Record,
// 4 Check In, 5 Check Out, 6 Check In and 7 Check Out Equipment), which may
// ask for a clearance code and send an e-mail. The clearance code is kept
// only as a salted hash; a block of an earlier version holding the code as
// typed is hashed when it is read, and written hashed from then on.
#include "core/taggedtext/infPersistent.h"

#include <QByteArray>
#include <cstdint>
#include <memory>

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
    // Compared with the stored hash in constant time.
    bool doesClearanceCodeMatch(const QString& entered) const;

    int32_t id = 0;
    QString name;
    QString header;
    QString message;
    int32_t showOnAction = 4;
    bool clearanceRequired = false;
    bool notifyByEmail = false;
    QString emailAddress;

private:
    QString m_clearanceHash;
};

using AdminResAlertPtr = std::shared_ptr<clsAdminResAlert>;
