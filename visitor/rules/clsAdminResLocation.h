#pragma once
// One location of the company (block "HVLocation", table resLocation): a
// place where the desk runs and people are checked in and out. Which user
// groups may work there is kept in accLocationPermission; the option says
// whether that is every group (0) or the groups chosen (1).
#include "core/taggedtext/infPersistent.h"

#include <cstdint>
#include <memory>

class clsAdminResLocation : public infPersistent {
public:
    static constexpr int32_t kAllUserGroups = 0;
    static constexpr int32_t kSelectedUserGroups = 1;

    QString className() const override { return QStringLiteral("clsAdminResLocation"); }
    QString getSaveTag() const override { return QStringLiteral("HVLocation"); }
    // One item per field, each followed by an empty line.
    QString writeObject() const override;
    // Every field is set: a missing item gives the value of a new record.
    bool readObject(const QString& buffer) override;
    bool assignObject(const infPersistent& other) override;
    // Nothing given changes nothing.
    void assignObject(const clsAdminResLocation* other);

    void setID(int32_t v) { m_id = v; }
    int32_t getID() const { return m_id; }
    void setName(const QString& v) { m_name = v; }
    QString getName() const { return m_name; }
    void setDescription(const QString& v) { m_description = v; }
    QString getDescription() const { return m_description; }
    void setFunctionalGroupOption(int32_t v) { m_functionalGroupOption = v; }
    int32_t getFunctionalGroupOption() const { return m_functionalGroupOption; }

private:
    int32_t m_id = 0;
    QString m_name;
    QString m_description;
    int32_t m_functionalGroupOption = kAllUserGroups;
};

using AdminResLocationPtr = std::shared_ptr<clsAdminResLocation>;
