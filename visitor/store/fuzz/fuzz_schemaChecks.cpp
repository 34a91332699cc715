// Feeds arbitrary bytes, as the workstation's memory of company files found
// complete, to its reader. Beyond the sanitizers it checks that the checks
// read write a memory that reads back to the same checks and the same text.
#include "visitor/store/modCompanySchema.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<modCompanySchema::RememberedCheck> read = modCompanySchema::readRememberedChecks(bytes);
    const QByteArray written = modCompanySchema::writeRememberedChecks(read);
    const QList<modCompanySchema::RememberedCheck> again = modCompanySchema::readRememberedChecks(written);
    if (again.size() != read.size())
        std::abort();
    for (qsizetype i = 0; i < read.size(); ++i)
        if (again[i].stamp != read[i].stamp || again[i].tables != read[i].tables || again[i].file != read[i].file)
            std::abort();
    if (modCompanySchema::writeRememberedChecks(again) != written)
        std::abort();
    return 0;
}
