// Feeds arbitrary schema.ini files to the text source's layout reader and
// to the import that follows it. The first two bytes (little-endian) give
// the schema.ini's length, the rest is the text file it describes. Beyond
// the sanitizers it checks that the layout read writes a schema.ini that
// reads back to the same layout, and that an import reported as done made
// its table.
#include "data/sources/clsTextSchema.h"
#include "data/sources/modZDOFileImport.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoSchema.h"
#include "testsupport/fakeTextsServices.h"
#include "testsupport/fuzzMessageBoxes.h"
#include "testsupport/fuzzSupport.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstdio>

using fuzzsupport::check;
using fuzzsupport::scratchPath;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Everything the layout holds that its schema.ini keeps.
QStringList layoutOf(const clsTextSchema& schema)
{
    QStringList out{QString::number(schema.getTextFormatType()),
                    schema.getDelimiterCharacter(),
                    // A fixed-length file has no text qualifier (none is written).
                    schema.getTextFormatType() == 3 ? QString() : schema.getTextIdentifier(),
                    QString::number(schema.getColumnHeadersPresent()),
                    QString::number(schema.getTextFormatType() == 3 ? schema.getFixedLengthFormat() : 0),
                    QString::number(schema.getCharacterSet()),
                    schema.getCharacterSetCodePage(),
                    schema.getDateTimeFormat(),
                    schema.getNumberDecimalSymbol(),
                    QString::number(schema.getNumberDecimalDigits()),
                    schema.getCurrencySymbol()};
    const clsZDOXColumnList* columns = schema.getColumnList();
    for (int32_t i = 1; i <= columns->getNumberOfColumns(); ++i)
        out << schema.getColumnEntry(columns->getColumnAtIndex(i));
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    testfakes::installTextsFakes();
    QDir().mkpath(scratchPath(QStringLiteral("a")));
    QDir().mkpath(scratchPath(QStringLiteral("b")));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const fuzzsupport::RunMessageBoxes boxes;
    const qsizetype iniLength = std::min<qsizetype>(data[0] | data[1] << 8, static_cast<qsizetype>(size - 2));
    const QByteArray ini(reinterpret_cast<const char*>(data + 2), iniLength);
    const QByteArray text(reinterpret_cast<const char*>(data + 2 + iniLength),
                          static_cast<qsizetype>(size - 2) - iniLength);
    const QString file = scratchPath(QStringLiteral("a/people.csv"));
    if (!writeFile(scratchPath(QStringLiteral("a/schema.ini")), ini) || !writeFile(file, text))
        return 0;

    clsTextSchema schema;
    schema.readSchema(file);
    // What was read, written beside another file of that name, reads back
    // the same.
    const QString copy = scratchPath(QStringLiteral("b/people.csv"));
    QFile::remove(scratchPath(QStringLiteral("b/schema.ini")));
    schema.writeSchema(copy);
    clsTextSchema back;
    back.readSchema(copy);
    if (layoutOf(back) != layoutOf(schema) && qEnvironmentVariableIsSet("FUZZ_DEBUG")) {
        QFile out(copy.left(copy.lastIndexOf(QLatin1Char('/'))) + QStringLiteral("/schema.ini"));
        out.open(QIODevice::ReadOnly);
        std::fprintf(stderr, "read:  %s\nback:  %s\nwritten: %s\n", qPrintable(layoutOf(schema).join(QLatin1Char('|'))),
                     qPrintable(layoutOf(back).join(QLatin1Char('|'))), out.readAll().constData());
    }
    check(layoutOf(back) == layoutOf(schema));

    ado::Connection target;
    if (!target.open(QStringLiteral("Data Source=:memory:")))
        return 0;
    QString error;
    if (modZDOFileImport::importTextFile(file, target, &error))
        check(!ado::tables(target).isEmpty());
    return 0;
}
