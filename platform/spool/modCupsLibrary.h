#pragma once
// libcups, opened the first time a print queue is asked about or sent a
// job: most sessions never touch a queue, and linking the library would
// make every start load it. Its header still gives the types, constants
// and macros; the functions are called through the table below, filled
// once per process.
#include "platform/runtime/modLoadableModules.h"
#include "platform/runtime/rtMessage.h"

#include <QString>
#include <cups/cups.h>

namespace modCupsLibrary {

// Every libcups function the program calls.
#define QUILLORY_CUPS_FUNCTIONS(X) \
    X(cupsAddOption)               \
    X(cupsDoRequest)               \
    X(cupsCancelJob2)              \
    X(cupsCopyDestInfo)            \
    X(cupsCreateJob)               \
    X(cupsEncryption)              \
    X(cupsFindDestDefault)         \
    X(cupsFindDestSupported)       \
    X(cupsFinishDocument)          \
    X(cupsFreeDestInfo)            \
    X(cupsFreeDests)               \
    X(cupsFreeOptions)             \
    X(cupsGetDestMediaByIndex)     \
    X(cupsGetDestMediaCount)       \
    X(cupsGetDests2)               \
    X(cupsGetOption)               \
    X(cupsLastError)               \
    X(cupsLastErrorString)         \
    X(cupsLocalizeDestOption)      \
    X(cupsLocalizeDestValue)       \
    X(cupsServer)                  \
    X(cupsSetPasswordCB2)          \
    X(cupsStartDocument)           \
    X(cupsUser)                    \
    X(cupsWriteRequestData)        \
    X(httpClose)                   \
    X(httpConnect2)                \
    X(ippAddInteger)               \
    X(ippAddResolution)            \
    X(ippAddString)                \
    X(ippDelete)                   \
    X(ippEnumString)               \
    X(ippFindAttribute)            \
    X(ippGetCount)                 \
    X(ippGetInteger)               \
    X(ippGetRange)                 \
    X(ippGetResolution)            \
    X(ippGetString)                \
    X(ippGetValueTag)              \
    X(ippNew)                      \
    X(ippNewRequest)               \
    X(ippPort)                     \
    X(ippReadIO)

struct Functions {
    QUILLORY_CUPS_FUNCTIONS(QUILLORY_FUNCTION_MEMBER)
};

// The library's functions, all of them resolved; null when the library
// cannot be opened or lacks one of them, with the reason in error.
const Functions* functions(rt::Message* error = nullptr);

// Why the library is not there, the loader's own words kept as they came.
inline constexpr QStringView kNotLoaded = u"The printing system's library (libcups) cannot be loaded: {%s}";
rt::Message notLoaded(const QString& reason);

// The connection to the scheduler the library is set to (the CUPS_SERVER
// and IPP_PORT settings, else the local one), waiting up to msec; null
// when it does not answer.
http_t* connectToScheduler(const Functions& cups, int msec);

} // namespace modCupsLibrary
