#pragma once
// What the schema and the catalog need of the data session's connection:
// whether it is open, the address it is set to, and the engine connection.
// A file source (text, dBASE, Excel, an imported Access file) is read into
// an in-memory database; its structure cannot be edited there.
#include <QString>
#include <memory>

class clsZDOAddress;
namespace ado {
class Connection;
}

class infZDOConnection {
public:
    virtual ~infZDOConnection() = default;
    virtual bool isConnectionOpen() const = 0;
    virtual std::shared_ptr<clsZDOAddress> getActiveAddress() const = 0;
    virtual std::shared_ptr<ado::Connection> getAdoConnection() const = 0;
    // True where the user's structure edits (tables and columns made,
    // renamed or dropped) cannot reach the source: a source read into
    // memory, whose file they would not reach, or one the user set
    // read-only.
    virtual bool isStructureReadOnly() const = 0;
    // The engine connection those edits go through; none (and the reason
    // in error, when there is one) where the structure is read-only.
    virtual std::shared_ptr<ado::Connection> getStructureConnection(QString* error)
    {
        (void)error;
        return isStructureReadOnly() ? nullptr : getAdoConnection();
    }
};
