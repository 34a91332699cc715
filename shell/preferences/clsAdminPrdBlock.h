#pragma once
// One row of the company file's table prdBlock: a stored preference record
// packed into Blob, keyed by the pair of LocationID and UserID (company
// row 0/0, location rows n/0, user rows 0/n). Version counts the rewrites
// of the row; a row of a company file that has no such column reads 0.
#include "core/collections/clsTokenValuePairList.h"
#include "core/taggedtext/infPersistent.h"
#include "platform/ado/adoCommand.h"

#include <QVariant>
#include <cstdint>
#include <memory>

class clsAdminPrdBlock : public infPersistent {
public:
    QString className() const override { return QStringLiteral("clsAdminPrdBlock"); }

    // Nothing given changes nothing.
    void assignObject(const clsAdminPrdBlock* other);
    bool assignObject(const infPersistent& other) override;

    void setBlockID(int32_t v) { m_blockID = v; }
    int32_t getBlockID() const { return m_blockID; }
    void setLocationID(int32_t v) { m_locationID = v; }
    int32_t getLocationID() const { return m_locationID; }
    void setUserID(int32_t v) { m_userID = v; }
    int32_t getUserID() const { return m_userID; }
    // A byte array (the packed record) or a text, stored unchanged.
    void setBlob(const QVariant& v) { m_blob = v; }
    QVariant getBlob() const { return m_blob; }
    void setVersion(int64_t v) { m_version = v; }
    int64_t getVersion() const { return m_version; }

    QString getSaveTag() const override { return QStringLiteral("PrdBlock"); }
    QString writeObject() const override;
    bool readObject(const QString& buffer) override;

    // Fills the block from one row of a query on prdBlock; false when the
    // row does not exist. A failure is reported.
    bool loadFromRow(const ado::QueryResult& result, int row);

private:
    int32_t m_blockID = 0;
    int32_t m_locationID = 0;
    int32_t m_userID = 0;
    QVariant m_blob = QString();
    int64_t m_version = 0;
};

using AdminPrdBlockPtr = std::shared_ptr<clsAdminPrdBlock>;
