#pragma once
// The data lookup of a cardholder group: whether it is on, the data session
// on the lookup database (a staff or student directory) and which of its
// columns fills each column of the group's records. Block "LookupSettings":
// "EnableLookup", the session block, the mapping list's block.
//
// A mapping pairs a column of the group's database (the token) with a
// column of the lookup database (the value; empty when not mapped), one
// pair per group column, in the group's column order.
#include "core/collections/clsTokenValuePairList.h"
#include "core/taggedtext/infPersistent.h"

#include <QStringList>
#include <memory>
#include <optional>

class clsZDOSession;
class infZDORecordset;

class clsLookupSettings : public infPersistent {
public:
    clsLookupSettings();
    ~clsLookupSettings() override;

    QString className() const override { return QStringLiteral("clsLookupSettings"); }
    QString getSaveTag() const override { return QStringLiteral("LookupSettings"); }
    QString writeObject() const override;
    // Empty text changes nothing.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // Nothing given: the defaults (off, an empty session and no mappings).
    void assignObject(const clsLookupSettings* other);

    void setEnableLookup(bool on) { m_enabled = on; }
    bool getEnableLookup() const { return m_enabled; }
    // The held objects themselves; the setters copy into them (nothing
    // given: a new, empty one).
    clsZDOSession* getZDOSession() const { return m_session.get(); }
    void setZDOSession(const clsZDOSession* session);
    clsTokenValuePairList& getFieldMappings() { return m_mappings; }
    const clsTokenValuePairList& getFieldMappings() const { return m_mappings; }
    void setFieldMappings(const clsTokenValuePairList* mappings);

    // One unmapped pair per column, in order; no list changes nothing.
    void setLHSColumns(const QStringList* columns);
    // The mappings for the group's current columns: a column still there
    // keeps its lookup column, a gone one loses it, a new one starts unmapped.
    void synchronizeFieldMappings(const QStringList& columns);
    // The group's values from the lookup record the recordset stands on
    // (its first record when it stands on none): one pair per mapped group
    // column. nullopt without records, or when a mapped lookup column is
    // missing (reported).
    std::optional<clsTokenValuePairList> getLookupData(infZDORecordset* recordset) const;

private:
    bool m_enabled = false;
    std::unique_ptr<clsZDOSession> m_session;
    clsTokenValuePairList m_mappings;
};
