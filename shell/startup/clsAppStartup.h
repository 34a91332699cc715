#pragma once
// The start-up record: whether to log a user in without the login dialog,
// which interface to open and in which design mode. The visitor program
// fills one to start the ID-card program on a badge or equipment label;
// it reaches the child through a private file (modAppStartupFile), never
// through the command line.
#include "core/taggedtext/infPersistent.h"

#include <QString>
#include <cstdint>
#include <functional>

class clsAppStartup : public infPersistent {
public:
    enum AppInterface : int32_t { DesignInterface = 0, OperatorInterface = 1 };
    enum DesignMode : int32_t { FullDesign = 0, EditOnly = 1, EquipmentLabel = 3 };

    QString className() const override { return QStringLiteral("clsAppStartup"); }
    QString getSaveTag() const override { return QStringLiteral("AppStartup"); }
    // The block: one element per key, in the order of the getters below.
    QString writeObject() const override;
    // Sets every key from the text (a whole block or only its elements); a
    // missing or unreadable value gives the key's default.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    void assignObject(const clsAppStartup* other);

    bool getAutoLogin() const { return m_autoLogin; }
    void setAutoLogin(bool value) { m_autoLogin = value; }
    QString getUserName() const { return m_userName; }
    void setUserName(const QString& value) { m_userName = value; }
    QString getPassword() const { return m_password; }
    void setPassword(const QString& value) { m_password = value; }
    // The one-time token of an automatic login (modLoginToken).
    QString getLoginToken() const { return m_loginToken; }
    void setLoginToken(const QString& value) { m_loginToken = value; }
    bool getAutoSelectInterface() const { return m_autoSelectInterface; }
    void setAutoSelectInterface(bool value) { m_autoSelectInterface = value; }
    int32_t getAppInterface() const { return m_appInterface; }
    void setAppInterface(int32_t value) { m_appInterface = value; }
    int32_t getAppDesignMode() const { return m_appDesignMode; }
    void setAppDesignMode(int32_t value) { m_appDesignMode = value; }

    bool operator==(const clsAppStartup& other) const;

    // The owner query (eveGetActiveAppInfo): answered by the application
    // information that holds this record; nullptr for a free-standing one.
    void setOwnerQuery(std::function<infKvqObject*()> query) { m_ownerQuery = std::move(query); }
    infKvqObject* getActiveAppInfo() const { return m_ownerQuery ? m_ownerQuery() : nullptr; }

private:
    bool m_autoLogin = false;
    QString m_userName;
    QString m_password;
    QString m_loginToken;
    bool m_autoSelectInterface = false;
    int32_t m_appInterface = 0;
    int32_t m_appDesignMode = 0;
    std::function<infKvqObject*()> m_ownerQuery;
};
