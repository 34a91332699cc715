#pragma once
// A user account of the company file (table accUser): what the start-up and
// the application object need of it. The password is only ever its stored
// form (empty, or a salted hash; see modPasswordHash), never typed text.
#include "core/taggedtext/infKvqObject.h"

#include <QString>
#include <cstdint>
#include <memory>

class clsAdminAccUser : public infKvqObject {
public:
    QString className() const override { return QStringLiteral("clsAdminAccUser"); }

    // Copies every field; nullptr makes this account blank.
    virtual void assignObject(const clsAdminAccUser* other);
    // No user: ID 0 and empty texts.
    bool isBlank() const { return m_userID == 0 && m_userName.isEmpty(); }

    int32_t getUserID() const { return m_userID; }
    void setUserID(int32_t value) { m_userID = value; }
    QString getFullName() const { return m_fullName; }
    void setFullName(const QString& value) { m_fullName = value; }
    QString getUserName() const { return m_userName; }
    void setUserName(const QString& value) { m_userName = value; }
    QString getPassword() const { return m_password; }
    void setPassword(const QString& value) { m_password = value; }
    QString getDescription() const { return m_description; }
    void setDescription(const QString& value) { m_description = value; }
    bool getIsBuiltIn() const { return m_isBuiltIn; }
    void setIsBuiltIn(bool value) { m_isBuiltIn = value; }

private:
    int32_t m_userID = 0;
    QString m_fullName;
    QString m_userName;
    QString m_password;
    QString m_description;
    bool m_isBuiltIn = false;
};

using AdminAccUserPtr = std::shared_ptr<clsAdminAccUser>;
