// Feeds arbitrary bytes to the .xlsx reader, then its answer to the import
// as the decoder child's answer is. With the first byte even the rest is
// the archive itself; odd, the rest is split at NUL bytes into the parts of
// a workbook (workbook, its relationships, shared strings, styles, a sheet)
// stored in an archive made here, so the XML readers are reached past the
// zip's checksums. Beyond the sanitizers (and the fuzzer's memory limit,
// which a bound not kept would pass) it checks that the import of an
// answer the reader gave either makes its tables or says why not.
#include "data/sources/modZDOFileImport.h"
#include "data/sources/modZDOXlsxWorkbook.h"
#include "platform/ado/adoConnection.h"
#include "testsupport/zipArchive.h"
#include "texts/clsRecordingMessageBox.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <vector>

namespace {

QByteArray archiveOf(const QList<QByteArray>& parts)
{
    static const char* const names[] = {"xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/sharedStrings.xml",
                                        "xl/styles.xml", "xl/worksheets/sheet1.xml"};
    std::vector<std::pair<QByteArray, QByteArray>> named;
    for (qsizetype i = 0; i < parts.size() && i < qsizetype(std::size(names)); ++i)
        named.emplace_back(names[i], parts[i]);
    return testsupport::zipArchive(named, true);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    modMessageBox::recorder().clear();
    const QByteArray rest(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    const QByteArray book = data[0] % 2 == 0 ? rest : archiveOf(rest.split('\0'));
    // Bounds small enough for the fuzzer's memory, large enough to be met.
    modZDOXlsxWorkbook::Limits limits;
    limits.partBytes = qint64(4) << 20;
    limits.totalBytes = qint64(16) << 20;
    limits.cells = 100000;
    limits.gridCells = 1000000;
    limits.answerBytes = qint64(32) << 20;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    if (!modZDOXlsxWorkbook::writeSheets(book, out, limits))
        return 0;
    ado::Connection c;
    if (!c.open(QStringLiteral("Data Source=:memory:")))
        return 0;
    QString error;
    if (!modZDOFileImport::importDecodedSheets(out.data(), QStringLiteral("book.xlsx"), c, &error) && error.isEmpty())
        std::abort();
    return 0;
}
