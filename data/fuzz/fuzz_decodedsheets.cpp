// Feeds arbitrary bytes to the program's reading of the decoder child's
// answer for an Excel workbook (the worksheets as the child writes them:
// name, row and column counts, then each cell's kind and value), loaded
// into an in-memory database as the file import does. The seeds are the
// child's answers for real workbooks. Beyond the sanitizers it checks that
// a load that reports success made a table and that a failed one says why
// (the fuzzer's memory limit catches a count the answer's bytes cannot
// hold that is taken for an allocation).
#include "data/sources/modZDOFileImport.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoSchema.h"
#include "texts/clsRecordingMessageBox.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    modMessageBox::recorder().clear();
    const QByteArray answer(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ado::Connection c;
    if (!c.open(QStringLiteral("Data Source=:memory:")))
        return 0;
    QString error;
    const bool ok = modZDOFileImport::importDecodedSheets(answer, QStringLiteral("book.xls"), c, &error);
    if (ok && ado::tables(c).isEmpty())
        std::abort();
    if (!ok && error.isEmpty())
        std::abort();
    return 0;
}
