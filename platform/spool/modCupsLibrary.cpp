#include "platform/spool/modCupsLibrary.h"

#include "platform/runtime/modLoadableModules.h"

#include <QLibrary>

namespace modCupsLibrary {
namespace {

struct Loaded {
    Functions functions;
    QString error;
    bool ok = false;
};

Loaded load()
{
    Loaded loaded;
    QString reason;
    QLibrary* library = modLoadableModules::open({QStringLiteral("libcups.so.2")}, &reason);
    bool ok = library != nullptr;
#define QUILLORY_CUPS_RESOLVE(name)                                                                                   \
    if (ok) {                                                                                                         \
        loaded.functions.name =                                                                                       \
            reinterpret_cast<decltype(&::name)>(modLoadableModules::resolve(library, #name, &reason));                \
        ok = loaded.functions.name != nullptr;                                                                        \
    }
    QUILLORY_CUPS_FUNCTIONS(QUILLORY_CUPS_RESOLVE)
#undef QUILLORY_CUPS_RESOLVE
    if (ok) {
        loaded.ok = true;
    } else {
        loaded.functions = Functions();
        loaded.error = QStringLiteral("The printing system's library (libcups) cannot be loaded: %1").arg(reason);
    }
    return loaded;
}

} // namespace

const Functions* functions(QString* error)
{
    static const Loaded loaded = load();
    if (!loaded.ok) {
        if (error)
            *error = loaded.error;
        return nullptr;
    }
    return &loaded.functions;
}

http_t* connectToScheduler(const Functions& cups, int msec)
{
    return cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC, cups.cupsEncryption(), 1, msec,
                             nullptr);
}

} // namespace modCupsLibrary
