// Feeds arbitrary bytes, as the private start-up file a program hands to
// the child it starts, to the child's reader. Beyond the sanitizers it
// checks that the reader deletes the file whatever it held (it may hold a
// password), that a refused file leaves the record as it was, and that a
// record read writes a file that reads back to the same record.
#include "shell/startup/clsAppStartup.h"
#include "shell/startup/modAppStartupFile.h"
#include "testsupport/fakeTextsServices.h"
#include "testsupport/fuzzMessageBoxes.h"
#include "testsupport/fuzzSupport.h"

#include <QFile>

#include <cstdint>

using fuzzsupport::check;
using fuzzsupport::scratchPath;

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The file written back goes to the programs' temporary folder, which
    // follows the application data folder: in the run's memory folder each
    // write's flush to disk costs nothing (it took half of every run).
    qputenv("QUILLORY_APPDATA", QFile::encodeName(scratchPath(QStringLiteral("appdata"))));
    testfakes::installTextsFakes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fuzzsupport::RunMessageBoxes boxes;
    const QString path = scratchPath(QStringLiteral("startup"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    clsAppStartup record;
    record.setUserName(QStringLiteral("previous"));
    clsAppStartup before;
    before.assignObject(&record);
    const bool read = modAppStartupFile::readStartupFile(path, record);
    check(!QFile::exists(path));
    if (!read) {
        check(record == before);
        return 0;
    }
    const QString again = modAppStartupFile::writeStartupFile(record);
    check(!again.isEmpty());
    clsAppStartup back;
    check(modAppStartupFile::readStartupFile(again, back));
    check(back == record);
    return 0;
}
