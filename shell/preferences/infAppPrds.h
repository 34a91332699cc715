#pragma once
// The preference holder of the application object: the company, location
// and user records: clsAppPrds, or what a test registers with
// clsApp::setPrdsFactory (clsAppPrdsBlank: records present, nothing read or
// saved, English).
#include "core/taggedtext/infKvqObject.h"

#include <cstdint>
#include <functional>
#include <memory>

class infGlobalPreferenceEditing;
class infLocalPreferenceEditing;
class infPreferenceResets;
class infUserPreferenceEditing;

class infAppPrds : public infKvqObject {
public:
    virtual bool loadPrds() = 0;
    virtual bool savePrds() = 0;
    // The record of the logged-in account.
    virtual bool loadPrdUser() = 0;
    virtual KvqObjectPtr getPrdGlobal() const = 0;
    virtual KvqObjectPtr getPrdLocal() const = 0;
    virtual KvqObjectPtr getPrdUser() const = 0;
    // What the preference dialogs edit of the three records, and the
    // holder's resets; nullptr where the held records (or the holder) offer
    // none.
    virtual std::shared_ptr<infGlobalPreferenceEditing> getPrdGlobalEditing() const { return nullptr; }
    virtual std::shared_ptr<infLocalPreferenceEditing> getPrdLocalEditing() const { return nullptr; }
    virtual std::shared_ptr<infUserPreferenceEditing> getPrdUserEditing() const { return nullptr; }
    virtual infPreferenceResets* getPrdResets() { return nullptr; }
    // The location record's language (0 English ... 4 Hindi).
    virtual int32_t getL10Language() const = 0;
    virtual void assignObject(const infAppPrds* other) = 0;

    // The owner query (eveGetActiveApp), answered by the application object.
    void setOwnerQuery(std::function<infKvqObject*()> query) { m_ownerQuery = std::move(query); }
    infKvqObject* getActiveApp() const { return m_ownerQuery ? m_ownerQuery() : nullptr; }

private:
    std::function<infKvqObject*()> m_ownerQuery;
};

using AppPrdsPtr = std::shared_ptr<infAppPrds>;

class clsAppPrdsBlank : public infAppPrds {
public:
    QString className() const override { return QStringLiteral("clsAppPrdsBlank"); }
    bool loadPrds() override { return true; }
    bool savePrds() override { return true; }
    bool loadPrdUser() override { return true; }
    KvqObjectPtr getPrdGlobal() const override { return m_global; }
    KvqObjectPtr getPrdLocal() const override { return m_local; }
    KvqObjectPtr getPrdUser() const override { return m_user; }
    int32_t getL10Language() const override { return 0; }
    void assignObject(const infAppPrds*) override {}

private:
    struct Record : infKvqObject {
        explicit Record(const char* name) : m_name(name) {}
        QString className() const override { return QString::fromLatin1(m_name); }
        const char* m_name;
    };
    KvqObjectPtr m_global = std::make_shared<Record>("clsAdminPrdGlobal");
    KvqObjectPtr m_local = std::make_shared<Record>("clsAdminPrdLocal");
    KvqObjectPtr m_user = std::make_shared<Record>("clsAdminPrdUser");
};
