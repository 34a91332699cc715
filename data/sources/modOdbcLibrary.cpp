/*
 * Hands out the two function tables and, on failure, wraps the loader's reason in a translated
 * message for the user.
 */
#include "data/sources/modOdbcLibrary.h"

#include "platform/runtime/modLoadableModules.h"
#include "texts/modL10.h"

namespace modOdbcLibrary {

const DriverManager* driverManager(QString* error)
{
    // The first call initialises this static, even when several threads arrive together, and later
    // calls reuse it.
    static const auto loaded =
        QUILLORY_LOAD_FUNCTIONS(DriverManager, QStringLiteral("libodbc.so.2"), QUILLORY_ODBC_FUNCTIONS);
    const DriverManager* table = loaded.get(error);
    // The reason already in error becomes part of the new message.
    if (!table && error)
        *error = modL10::tr(QStringLiteral("The ODBC driver manager (libodbc) cannot be loaded: {%s}"), *error);
    return table;
}

const Installer* installer(QString* error)
{
    static const auto loaded =
        QUILLORY_LOAD_FUNCTIONS(Installer, QStringLiteral("libodbcinst.so.2"), QUILLORY_ODBCINST_FUNCTIONS);
    const Installer* table = loaded.get(error);
    if (!table && error)
        *error = modL10::tr(QStringLiteral("The ODBC installer library (libodbcinst) cannot be loaded: {%s}"), *error);
    return table;
}

} // namespace modOdbcLibrary
