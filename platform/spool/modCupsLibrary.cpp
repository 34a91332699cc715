/*
 * Loads libcups on the first request for its functions and gives callers one shared table, or null
 * with a reason, which connectToScheduler then needs to reach the scheduler.
 */
#include "platform/spool/modCupsLibrary.h"

#include "platform/runtime/modLoadableModules.h"

namespace modCupsLibrary {

rt::Message notLoaded(const QString& reason)
{
    return rt::Message::of(kNotLoaded, {reason});
}

const Functions* functions(rt::Message* error)
{
    // A static, so a failed load is kept as well and not tried again in this process.
    static const auto loaded =
        QUILLORY_LOAD_FUNCTIONS(Functions, QStringLiteral("libcups.so.2"), QUILLORY_CUPS_FUNCTIONS);
    QString reason;
    const Functions* table = loaded.get(&reason);
    if (!table && error)
        *error = notLoaded(reason);
    return table;
}

http_t* connectToScheduler(const Functions& cups, int msec)
{
    return cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1, msec,
                             nullptr);
}

} // namespace modCupsLibrary
