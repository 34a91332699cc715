// Feeds arbitrary bytes to the queue options reader as the printer
// attributes reply of a CUPS scheduler (an IPP message). Beyond the
// sanitizers it checks what the Printer Properties rely on: every option
// offers at least two values, none of them empty, and none is job
// bookkeeping (copies, page ranges, job-...).
#include "print/printers/modCups.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray message(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (const modCups::QueueOption& option : modCups::queueOptionsOfMessage(message)) {
        if (option.choices.size() < 2 || option.attribute.startsWith("job-") || option.attribute == "copies" ||
            option.attribute == "page-ranges")
            std::abort();
        for (const modCups::Choice& choice : option.choices)
            if (choice.keyword.isEmpty())
                std::abort();
    }
    return 0;
}
