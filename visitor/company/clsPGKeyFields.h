#pragma once
// Which columns of a cardholder database play the roles the program needs:
// the card ID, e-mail, active flag, expiration, first and last name, date
// of birth and social security number. Block "PGKeyFields", the eight names
// as escaped texts in index order.
#include "core/taggedtext/infPersistent.h"

#include <array>
#include <cstdint>

class infZDORecordset;

class clsPGKeyFields : public infPersistent {
public:
    enum Index : int32_t { ID, Email, Active, Expiration, FirstName, LastName, DOB, SSN, Count };

    QString className() const override { return QStringLiteral("clsPGKeyFields"); }
    QString getSaveTag() const override { return QStringLiteral("PGKeyFields"); }
    QString writeObject() const override;
    // The block with or without its tags; empty text changes nothing.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    // Indices outside 0 to 7 are ignored (setter) or give "" (getter).
    void setKeyField(int32_t index, const QString& column);
    QString getKeyField(int32_t index) const;
    // The mapped column's value in the recordset's current record as text;
    // "" without a recordset, off a record, for an unmapped role or a Null.
    // The recordset is not moved.
    QString getKeyFieldValue(int32_t index, const infZDORecordset* recordset) const;

    QString getIDField() const { return getKeyField(ID); }
    QString getActiveField() const { return getKeyField(Active); }
    QString getExpirationField() const { return getKeyField(Expiration); }
    QString getIDFieldValue(const infZDORecordset* rs) const { return getKeyFieldValue(ID, rs); }
    QString getActiveFieldValue(const infZDORecordset* rs) const { return getKeyFieldValue(Active, rs); }
    QString getExpirationFieldValue(const infZDORecordset* rs) const { return getKeyFieldValue(Expiration, rs); }

private:
    std::array<QString, Count> m_fields;
};
