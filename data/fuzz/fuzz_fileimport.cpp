// Feeds arbitrary bytes to the readers of the file sources: as a text file
// (with and without a schema.ini section), a dBASE table, a dBASE table
// with its memo file and an Excel workbook, each read into an in-memory
// database. The first byte picks the reader; for a table with memos the
// next two (little-endian) give the table's length, the rest is the memo
// file. Beyond the sanitizers, a reader that reports success must have
// made a table.
#include "data/sources/modZDOFileImport.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoSchema.h"
#include "testsupport/fuzzMessageBoxes.h"
#include "testsupport/fuzzSupport.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const fuzzsupport::RunMessageBoxes boxes;
    const QTemporaryDir& dir = fuzzsupport::scratch();
    const int kind = data[0] % 5;
    QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const char* names[] = {"people.csv", "described.csv", "PEOPLE.dbf", "book.xls", "MEMO.dbf"};
    const QString path = dir.filePath(QString::fromLatin1(names[kind]));
    if (kind == 4) {
        if (bytes.size() < 2)
            return 0;
        const qsizetype split = std::min<qsizetype>(quint8(bytes[0]) | quint8(bytes[1]) << 8, bytes.size() - 2);
        const QByteArray memo = bytes.mid(2 + split);
        bytes = bytes.mid(2, split);
        // The table's version byte decides which of the two it reads.
        for (const char* memoName : {"MEMO.dbt", "MEMO.fpt"}) {
            QFile m(dir.filePath(QString::fromLatin1(memoName)));
            if (!m.open(QIODevice::WriteOnly | QIODevice::Truncate))
                return 0;
            m.write(memo);
        }
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    f.write(bytes);
    f.close();
    if (kind == 1) {
        QFile ini(dir.filePath(QStringLiteral("schema.ini")));
        ini.open(QIODevice::WriteOnly | QIODevice::Truncate);
        ini.write("[described.csv]\r\nColNameHeader=True\r\nFormat=Delimited(;)\r\nCol1=A Long\r\nCol2=B DateTime\r\n"
                  "Col3=C Text Width 5\r\n");
    }
    ado::Connection c;
    if (!c.open(QStringLiteral("Data Source=:memory:")))
        return 0;
    bool ok = false;
    switch (kind) {
    case 0:
    case 1: ok = modZDOFileImport::importTextFile(path, c, nullptr); break;
    case 2:
    case 4: ok = modZDOFileImport::importDbfFile(path, c, nullptr); break;
    default: ok = modZDOFileImport::importXlsFile(path, c, nullptr); break;
    }
    if (ok && ado::tables(c).isEmpty())
        std::abort();
    return 0;
}
