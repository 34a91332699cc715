#pragma once
// A connection to the source an address names, with the schema that
// describes it: it opens through modZDOSourceOpen, answers its schema's
// requests for the connection and synchronises the schema after opening.
// The data session's own connection builds on the same pieces.
#include "data/catalog/clsZDOSchema.h"
#include "data/catalog/infZDOConnection.h"
#include "data/catalog/infZDOSchemaEvents.h"
#include "data/sources/clsZDOAddress.h"

#include <QString>
#include <memory>

class clsZDOSourceConnection : public infZDOConnection, public infZDOSchemaEvents {
public:
    clsZDOSourceConnection();
    ~clsZDOSourceConnection() override;

    void setAddress(const clsZDOAddress& address);
    std::shared_ptr<clsZDOAddress> getActiveAddress() const override { return m_address; }
    // The password goes to the engine only.
    bool open(const QString& password = QString());
    void close();
    bool isConnectionOpen() const override;
    std::shared_ptr<ado::Connection> getAdoConnection() const override { return m_connection; }
    bool isStructureReadOnly() const override { return m_inMemory; }
    clsZDOSchema* getSchema() const { return m_schema.get(); }
    QString lastError() const { return m_error; }

private:
    infZDOConnection* eveGetActiveConnection() override { return this; }
    void eveError(const QString& message) override { m_error = message; }

    std::shared_ptr<clsZDOAddress> m_address = std::make_shared<clsZDOAddress>();
    std::shared_ptr<ado::Connection> m_connection;
    std::unique_ptr<clsZDOSchema> m_schema;
    bool m_inMemory = false;
    QString m_error;
};
