#include "platform/spool/modCupsLibrary.h"

#include "platform/runtime/modLoadableModules.h"

namespace modCupsLibrary {

const Functions* functions(QString* error)
{
    static const auto loaded =
        QUILLORY_LOAD_FUNCTIONS(Functions, QStringLiteral("libcups.so.2"), QUILLORY_CUPS_FUNCTIONS);
    const Functions* table = loaded.get(error);
    if (!table && error)
        *error = QStringLiteral("The printing system's library (libcups) cannot be loaded: %1").arg(*error);
    return table;
}

http_t* connectToScheduler(const Functions& cups, int msec)
{
    return cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1, msec,
                             nullptr);
}

} // namespace modCupsLibrary
