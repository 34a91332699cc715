#pragma once
// One of the company database's interfaces (accounts, logs, preferences,
// resources). It holds no reference to its holder: it asks its owner query,
// which the holder answers with itself, and reaches the data session
// through it. The visitor store derives its interfaces from this class.
#include "core/taggedtext/infKvqObject.h"

#include <functional>
#include <memory>

class clsAdminDB;

class clsAdminDBPart : public infKvqObject {
public:
    enum Kind { Accounts, Logs, Preferences, Resources };

    explicit clsAdminDBPart(Kind kind) : m_kind(kind) {}
    QString className() const override { return QStringLiteral("clsAdminDBPart"); }
    Kind kind() const { return m_kind; }

    // eveGetActiveAdminDB: the holder, or nullptr when it is gone.
    clsAdminDB* getActiveAdminDB() const { return m_ownerQuery ? m_ownerQuery() : nullptr; }
    void setOwnerQuery(std::function<clsAdminDB*()> query) { m_ownerQuery = std::move(query); }

private:
    Kind m_kind;
    std::function<clsAdminDB*()> m_ownerQuery;
};

using AdminDBPartPtr = std::shared_ptr<clsAdminDBPart>;
