#pragma once
// The company-wide preference record: visitor options, the security policy
// for saved designs, report field names, the equipment tag generator, the
// e-mail settings, the person- and equipment-log definitions, the equipment
// label designs and the watch-list settings. Block "AdminPrdGlobal".
//
// Every member's class belongs to the visitor and administration layers,
// which register them by class name; until they do, the record keeps each
// member's block as it was read and writes it back unchanged. The record
// holds its members for its whole life: getters hand out the held objects,
// setters and assignObject copy into them.
#include "core/taggedtext/infPersistent.h"
#include "shell/preferences/infPreferenceEditing.h"

#include <QString>
#include <memory>
#include <vector>

class clsItemDescList;
class clsReportFields;

class clsAdminPrdGlobal : public infPersistent, public infGlobalPreferenceEditing {
public:
    // The members in their stored order.
    enum Member {
        OptionsHVGlobal,
        SecurityPolicy,
        ReportFields,
        SerialAssetTag,
        SmtpSettings,
        PersonLogs,
        EquipmentLogs,
        EquipmentLabelList,
        WatchListSettings,
        MemberCount
    };

    clsAdminPrdGlobal();

    QString className() const override { return QStringLiteral("clsAdminPrdGlobal"); }
    QString getSaveTag() const override { return QStringLiteral("AdminPrdGlobal"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // Nothing given changes nothing.
    void assignObject(const clsAdminPrdGlobal* other);

    // The held member itself.
    PersistentPtr getMember(Member m) const;
    // Copies the given object into the held member; nullptr copies a new
    // member's values (the report fields then stay as they are).
    void setMember(Member m, const infPersistent* value);

    // The held policy; nullptr only while its class is not registered.
    std::shared_ptr<clsSecurityPolicy> getSecurityPolicy() const override
    {
        return std::dynamic_pointer_cast<clsSecurityPolicy>(getMember(SecurityPolicy));
    }
    void setSecurityPolicy(const clsSecurityPolicy* policy) override { setMember(SecurityPolicy, policy); }
    // The held members of the shell's and the collections' classes;
    // nullptr while a member is kept as its stored block.
    std::shared_ptr<clsReportFields> getReportFields() const;
    std::shared_ptr<clsItemDescList> getPersonLogs() const;
    std::shared_ptr<clsItemDescList> getEquipmentLogs() const;
    std::shared_ptr<clsItemDescList> getEquipmentLabelList() const;

private:
    std::vector<PersistentPtr> m_members;
};

using AdminPrdGlobalPtr = std::shared_ptr<clsAdminPrdGlobal>;
