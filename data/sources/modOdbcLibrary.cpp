#include "data/sources/modOdbcLibrary.h"

#include "platform/runtime/modLoadableModules.h"

#include <QLibrary>

namespace modOdbcLibrary {
namespace {

template <class Table>
struct Loaded {
    Table functions;
    QString error;
    bool ok = false;
};

// Resolves every function of the table; on any failure the table is
// emptied and the reason kept, so that a half-filled table is never used.
#define QUILLORY_ODBC_RESOLVE(name)                                                                                   \
    if (ok) {                                                                                                         \
        loaded.functions.name =                                                                                       \
            reinterpret_cast<decltype(&::name)>(modLoadableModules::resolve(library, #name, &reason));                \
        ok = loaded.functions.name != nullptr;                                                                        \
    }

Loaded<DriverManager> loadDriverManager()
{
    Loaded<DriverManager> loaded;
    QString reason;
    QLibrary* library = modLoadableModules::open({QStringLiteral("libodbc.so.2")}, &reason);
    bool ok = library != nullptr;
    QUILLORY_ODBC_FUNCTIONS(QUILLORY_ODBC_RESOLVE)
    loaded.ok = ok;
    if (!ok) {
        loaded.functions = DriverManager();
        loaded.error = QStringLiteral("The ODBC driver manager (libodbc) cannot be loaded: %1").arg(reason);
    }
    return loaded;
}

Loaded<Installer> loadInstaller()
{
    Loaded<Installer> loaded;
    QString reason;
    QLibrary* library = modLoadableModules::open({QStringLiteral("libodbcinst.so.2")}, &reason);
    bool ok = library != nullptr;
    QUILLORY_ODBCINST_FUNCTIONS(QUILLORY_ODBC_RESOLVE)
    loaded.ok = ok;
    if (!ok) {
        loaded.functions = Installer();
        loaded.error = QStringLiteral("The ODBC installer library (libodbcinst) cannot be loaded: %1").arg(reason);
    }
    return loaded;
}

#undef QUILLORY_ODBC_RESOLVE

} // namespace

const DriverManager* driverManager(QString* error)
{
    static const Loaded<DriverManager> loaded = loadDriverManager();
    if (!loaded.ok) {
        if (error)
            *error = loaded.error;
        return nullptr;
    }
    return &loaded.functions;
}

const Installer* installer(QString* error)
{
    static const Loaded<Installer> loaded = loadInstaller();
    if (!loaded.ok) {
        if (error)
            *error = loaded.error;
        return nullptr;
    }
    return &loaded.functions;
}

} // namespace modOdbcLibrary
