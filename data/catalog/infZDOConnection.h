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
    // True for a source read into memory: edits would not reach its file.
    virtual bool isStructureReadOnly() const = 0;
};
