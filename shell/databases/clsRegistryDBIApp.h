#pragma once
// Typed access to the keys of the settings store that the programs use.
// It holds no data and no reference to its store: it asks its owner query,
// which the store that created it answers, so a typed-access object whose
// store is gone finds no store and reads empty values.
#include "core/taggedtext/infKvqObject.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

class clsRegistryDB;
class clsDBSession;

class clsRegistryDBIApp : public infKvqObject {
public:
    QString className() const override { return QStringLiteral("clsRegistryDBIApp"); }

    QString readSharedFolderLocation() const;
    bool writeSharedFolderLocation(const QString& path);
    bool clearSharedFolderLocation();
    QString readAdminDBPath() const;
    bool writeAdminDBPath(const QString& path);
    // 0 when the stored text is empty or no 32-bit number.
    int32_t readLocationID() const;
    bool writeLocationID(int32_t locationID);
    bool isProgramDataFolderShared() const;

    // The owner query (eveGetActiveRegistryDB): set by the owning store,
    // cleared when it goes.
    void setOwnerQuery(std::function<clsRegistryDB*()> query) { m_ownerQuery = std::move(query); }
    clsRegistryDB* getActiveRegistryDB() const;

private:
    QString readKeyValue(const QString& key) const;
    // Writes are reported when they fail, including when the store exists
    // but its database cannot be reached.
    bool writeKeyValue(const QString& key, const QString& value);
    bool isStoreConnected() const;

    std::function<clsRegistryDB*()> m_ownerQuery;
};
