#pragma once
// unixODBC's driver manager (libodbc) and its installer library
// (libodbcinst), opened the first time the data sources or drivers are
// listed or a data source is written: most sessions never do, and linking
// them would make every start load them. Their headers still give the
// types and constants; the functions are called through the tables below,
// each filled once per process.
#include "platform/runtime/modLoadableModules.h"

#include <QString>
#include <odbcinst.h>
#include <sql.h>
#include <sqlext.h>

namespace modOdbcLibrary {

// The driver manager's functions the program calls.
#define QUILLORY_ODBC_FUNCTIONS(X) \
    X(SQLAllocHandle)              \
    X(SQLDataSources)              \
    X(SQLDrivers)                  \
    X(SQLFreeHandle)               \
    X(SQLSetEnvAttr)

// The installer library's functions the program calls.
#define QUILLORY_ODBCINST_FUNCTIONS(X) \
    X(SQLRemoveDSNFromIni)             \
    X(SQLSetConfigMode)                \
    X(SQLWriteDSNToIni)                \
    X(SQLWritePrivateProfileString)

struct DriverManager {
    QUILLORY_ODBC_FUNCTIONS(QUILLORY_FUNCTION_MEMBER)
};

struct Installer {
    QUILLORY_ODBCINST_FUNCTIONS(QUILLORY_FUNCTION_MEMBER)
};

// The driver manager, all of its functions resolved; null when it cannot
// be opened or lacks one of them, with the reason in error.
const DriverManager* driverManager(QString* error = nullptr);
// The installer library, likewise.
const Installer* installer(QString* error = nullptr);

} // namespace modOdbcLibrary
