// Workbooks that would keep the decoder child busy: a workbook that never
// arrives (a named pipe nobody writes, as a stalled share would be) is
// given up at the child's time limit and reported, and workbooks whose
// sheets claim billions of rows or 65,536 rows of 256 columns in a few
// kilobytes open at once with the cells they hold, or as damaged.
#include "data/sources/modZDOFileImport.h"
#include "platform/ado/adoCommand.h"
#include "platform/ado/adoConnection.h"
#include "platform/ado/adoSchema.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QByteArray peopleWorkbook()
{
    QFile f(QStringLiteral(QUILLORY_DATA_FIXTURES "/people.xls"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The workbook with the dimensions of its sheets (People, then Notes)
// replaced: rows past the last and columns past the last, per sheet.
QByteArray withDimensions(const QList<QPair<quint32, quint16>>& sheets)
{
    QByteArray book = peopleWorkbook();
    // A DIMENSIONS record: type 0x0200, 14 bytes of first row, row past the
    // last, first column, column past the last, reserved.
    const QByteArray header("\x00\x02\x0e\x00", 4);
    qsizetype at = 0;
    for (const auto& [rows, cols] : sheets) {
        at = book.indexOf(header, at);
        if (at < 0)
            return QByteArray();
        at += header.size();
        qToLittleEndian<quint32>(0, book.data() + at);
        qToLittleEndian<quint32>(rows, book.data() + at + 4);
        qToLittleEndian<quint16>(0, book.data() + at + 8);
        qToLittleEndian<quint16>(cols, book.data() + at + 10);
    }
    return book;
}

qint64 rowsIn(const std::shared_ptr<ado::Connection>& c, const QString& table)
{
    ado::Command count(c, QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table));
    ado::QueryResult r;
    return count.executeQuery(r) && !r.rows.isEmpty() ? r.rows[0][0].toLongLong() : -1;
}

} // namespace

TEST(WorkbookDecoder, AWorkbookThatNeverArrivesIsGivenUpAtTheTimeLimit)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stalled.xls"));
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    ado::Connection c;
    ASSERT_TRUE(c.open(QStringLiteral("Data Source=:memory:")));
    QElapsedTimer timer;
    timer.start();
    QString error;
    EXPECT_FALSE(modZDOFileImport::importXlsFile(path, c, &error));
    // Given up at once, never held while the file does not come (a wait on
    // it would last until the decoder's own minute-long bound); the bound
    // leaves a busy machine room to start and end the decoder.
    EXPECT_LT(timer.elapsed(), 30000);
    EXPECT_TRUE(error.contains(QStringLiteral("stalled.xls"))) << error.toStdString();
    EXPECT_TRUE(ado::tables(c).isEmpty());
}

TEST(WorkbookDecoder, SheetsClaimingCellsTheFileDoesNotHoldOpenAtOnce)
{
    ASSERT_FALSE(peopleWorkbook().isEmpty());
    struct Case {
        const char* name;
        QList<QPair<quint32, quint16>> dimensions;
        // May the child run out of time on it (and the workbook be damaged)?
        bool mayBeGivenUp;
    };
    const Case cases[] = {
        // The decoder once walked the four billion rows of a sheet without
        // a column.
        {"four billion rows, no column", {{4, 3}, {0xFFFFFFFFu, 0}}, false},
        {"65,536 rows of 256 columns in both sheets", {{65536, 256}, {65536, 256}}, true},
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("claims.xls"));
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            const QByteArray book = withDimensions(c.dimensions);
            ASSERT_FALSE(book.isEmpty());
            f.write(book);
        }
        const auto target = std::make_shared<ado::Connection>();
        ASSERT_TRUE(target->open(QStringLiteral("Data Source=:memory:")));
        QElapsedTimer timer;
        timer.start();
        QString error;
        const bool read = modZDOFileImport::importXlsFile(path, *target, &error);
        // A decoder walking the cells claimed is stopped at its processor
        // limit (under a second); the bound leaves a busy machine room to
        // give it that time.
        EXPECT_LT(timer.elapsed(), 30000);
        if (!read && c.mayBeGivenUp) {
            EXPECT_TRUE(error.contains(QStringLiteral("claims.xls"))) << error.toStdString();
            continue;
        }
        ASSERT_TRUE(read) << error.toStdString();
        // The three people under the header row, and nothing of the empty
        // rows the sheet claimed.
        EXPECT_EQ(ado::tables(*target), QStringList{QStringLiteral("People$")});
        EXPECT_EQ(rowsIn(target, QStringLiteral("People$")), 3);
    }
}
