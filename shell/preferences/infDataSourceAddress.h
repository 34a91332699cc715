#pragma once
// What the preference records need of a data-source address (block
// "Address"): its type code, connection settings, user ID and password,
// and the persistence protocol. The data layer's address implements it and
// registers its maker (modDataSourceAddress); the shell's own stand-in
// serves until then.
#include "core/taggedtext/infPersistent.h"

#include <QString>
#include <cstdint>
#include <memory>

class infDataSourceAddress : public infPersistent {
public:
    QString getSaveTag() const override { return QStringLiteral("Address"); }

    // 0 the sample database, -1 the company file, 1 and above other sources.
    virtual int32_t getDBType() const = 0;
    virtual void setDBType(int32_t type) = 0;
    virtual QString getConnectionSettings() const = 0;
    virtual void setConnectionSettings(const QString& settings) = 0;
    virtual QString getUserID() const = 0;
    virtual void setUserID(const QString& userId) = 0;
    virtual QString getUserPassword() const = 0;
    virtual void setUserPassword(const QString& password) = 0;
};

using DataSourceAddressPtr = std::shared_ptr<infDataSourceAddress>;
