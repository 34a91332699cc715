#include "data/sources/modOdbcLibrary.h"

#include "platform/runtime/modLoadableModules.h"
#include "texts/modL10.h"

namespace modOdbcLibrary {

const DriverManager* driverManager(QString* error)
{
    static const auto loaded = modLoadableModules::loadTable<DriverManager>(
        QStringLiteral("libodbc.so.2"), [](QLibrary* library, DriverManager& table, QString& reason) {
#define QUILLORY_ODBC_RESOLVE(name) &&modLoadableModules::resolveInto(library, table.name, #name, &reason)
            return true QUILLORY_ODBC_FUNCTIONS(QUILLORY_ODBC_RESOLVE);
#undef QUILLORY_ODBC_RESOLVE
        });
    const DriverManager* table = loaded.get(error);
    if (!table && error)
        *error = modL10::tr(QStringLiteral("The ODBC driver manager (libodbc) cannot be loaded: {%s}"), *error);
    return table;
}

const Installer* installer(QString* error)
{
    static const auto loaded = modLoadableModules::loadTable<Installer>(
        QStringLiteral("libodbcinst.so.2"), [](QLibrary* library, Installer& table, QString& reason) {
#define QUILLORY_ODBC_RESOLVE(name) &&modLoadableModules::resolveInto(library, table.name, #name, &reason)
            return true QUILLORY_ODBCINST_FUNCTIONS(QUILLORY_ODBC_RESOLVE);
#undef QUILLORY_ODBC_RESOLVE
        });
    const Installer* table = loaded.get(error);
    if (!table && error)
        *error = modL10::tr(QStringLiteral("The ODBC installer library (libodbcinst) cannot be loaded: {%s}"), *error);
    return table;
}

} // namespace modOdbcLibrary
