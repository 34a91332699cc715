#pragma once
// The shell's own data-source address, used while the data layer has not
// registered its address class. It keeps the fields and the stored block
// "Address" (DBType, ConnectionSettings, enciphered UserId and
// UserPassword) so a preference record round-trips unchanged. A password
// written into the connection settings by an older release is read into
// the user password and never written back there.
#include "shell/preferences/infDataSourceAddress.h"

class clsDataSourceAddress : public infDataSourceAddress {
public:
    QString className() const override { return QStringLiteral("clsDataSourceAddress"); }
    QString writeObject() const override;
    // An empty buffer changes nothing and gives false; the older key
    // "DataSourceType" stands in for a missing "DBType".
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;

    int32_t getDBType() const override { return m_dbType; }
    void setDBType(int32_t type) override { m_dbType = type; }
    QString getConnectionSettings() const override { return m_connectionSettings; }
    // A password the settings hold as a connection-string pair is taken out
    // of them into the user password (used to connect, never stored), when
    // no user password is set.
    void setConnectionSettings(const QString& settings) override;
    QString getUserID() const override { return m_userId; }
    void setUserID(const QString& userId) override { m_userId = userId; }
    QString getUserPassword() const override { return m_userPassword; }
    void setUserPassword(const QString& password) override { m_userPassword = password; }

private:
    int32_t m_dbType = 0;
    QString m_connectionSettings;
    QString m_userId;
    QString m_userPassword;
};
