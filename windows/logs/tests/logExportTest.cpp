// A log report written to CSV and to tab-delimited text in batches holds
// exactly the bytes of the same rows read through Qt SQL and written at
// once: every kind of stored value (numbers, reals, Null, empty and quoted
// texts, a formula, blobs, non-Latin text), the first row and the rest.
#include "windows/logs/clsLogExport.h"
#include "windows/logs/modLogCells.h"

#include <QDateTime>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class LogExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString path = dir.filePath(QStringLiteral("log.db"));
        // The database starts as an empty file, so the connection is opened on a path that already
        // exists.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.close();
        connection = std::make_shared<ado::Connection>();
        ASSERT_TRUE(connection->open(QStringLiteral("Data Source=") + path));
        QSqlQuery q(connection->database());
        // Note has no declared type, so it can hold text, a large integer, a real and Null in
        // different rows.
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE T (ID INTEGER PRIMARY KEY, Name TEXT, Amount REAL, "
                                          "Seen INTEGER, Note, Photo BLOB, DateOfEvent TEXT)")));
        ASSERT_TRUE(q.prepare(QStringLiteral("INSERT INTO T VALUES (?, ?, ?, ?, ?, ?, ?)")));
        // The values sit on edges: empty text beside Null, an empty blob beside Null, 2147483648
        // (one past the 32-bit signed range), quotes, a tab and a line break inside a text, and
        // texts beginning with =, + or @. Row 6 has "x" where a date belongs.
        const QList<QVariantList> rows{
            {1, QStringLiteral("Ann"), 1.5, 7, QStringLiteral("plain"), QByteArray("\x01\x02", 2),
             QStringLiteral("2026-01-01T08:00:00.000")},
            {2, QStringLiteral("Lee, \"Bo\""), 0.1, QVariant(), 12345678901LL, QVariant(), QVariant()},
            {3, QString(""), 1e20, -3, 2.25, QByteArray(""), QStringLiteral("2026-02-03T00:00:00.000")},
            {4, QStringLiteral("=1+1"), -0.0, 0, QStringLiteral("line\r\nbreak\tand tab"), QVariant(),
             QStringLiteral("2026-12-31T23:59:59.999")},
            {5, QStringLiteral("Zoë Ålund — 東京"), QVariant(), 2147483648LL, QStringLiteral("@home"), QVariant(), QVariant()},
            {6, QVariant(), 3.0, 1, QVariant(), QByteArray("abc"), QStringLiteral("x")},
            {7, QStringLiteral("last"), 2.5e-7, 9, QStringLiteral("+44"), QVariant(), QVariant()},
        };
        // The statement is prepared once. Each exec resets the positional bindings, so the next
        // row's seven values start again at the first placeholder.
        for (const QVariantList& row : rows) {
            for (const QVariant& v : row)
                q.addBindValue(v);
            ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
        }
        // ID is selected twice: as column 0 and, under the key's alias, at index 7 behind the
        // seven named columns, where no kept index reaches it. The bound 0 lets all seven rows
        // through while making the export carry a parameter.
        query.sql = QStringLiteral("SELECT ID, Name, Amount, Seen, Note, Photo, DateOfEvent, ID AS ReportRowKey "
                                   "FROM T WHERE ID > ?");
        query.values = {0};
        query.names = {QStringLiteral("ID"),   QStringLiteral("Name"),  QStringLiteral("Amount"),
                       QStringLiteral("Seen"), QStringLiteral("Note"),  QStringLiteral("Photo"),
                       QStringLiteral("DateOfEvent")};
        query.keyColumn = QStringLiteral("ID");
        // Number, text, real, number, variant, binary, date.
        const int32_t types[] = {3, 202, 5, 3, 12, 205, 135};
        // Types pair with names by position, so both lists must keep the same order; expected()
        // recognizes the date column by its 135.
        for (int i = 0; i < query.names.size(); ++i)
            columns.append({query.names[i], query.names[i], types[i]});
    }

    // The same columns read through Qt SQL and written in one go.
    QByteArray expected(const QString& path, const QList<int>& kept) const
    {
        // Uses the same ordered statement and bound values as the export, so a difference in bytes
        // does not come from asking for other rows.
        QSqlQuery q(connection->database());
        EXPECT_TRUE(q.prepare(query.orderedSql()));
        for (const QVariant& v : query.values)
            q.addBindValue(v);
        EXPECT_TRUE(q.exec());
        QList<QVariantList> rows;
        while (q.next()) {
            QVariantList row;
            for (int k : kept) {
                // A date column's stored ISO text is written as the date it
                // holds, in the regional forms; other text as it is.
                const QVariant v = q.value(k);
                // Only text in the date column is parsed. "2026-01-01T08:00:00.000" becomes a date
                // and time, while "x" gives an invalid one, so the stored value is written
                // instead.
                const QDateTime when = columns[k].type == 135 && v.typeId() == QMetaType::QString
                    ? QDateTime::fromString(v.toString(), Qt::ISODateWithMs)
                    : QDateTime();
                row << (when.isValid() ? QVariant(when) : v);
            }
            rows << row;
        }
        QList<modZDOExport::Column> chosen;
        for (int k : kept)
            chosen << columns[k];
        QString separator;
        QString quote;
        // Separator and quote are chosen from the path, so the caller must pass the same extension
        // as the file under comparison.
        modZDOExport::choosePunctuation(path, separator, quote);
        QString error;
        EXPECT_TRUE(modZDOExport::exportRows(path, chosen, rows, separator, quote, true, &error));
        return readAll(path);
    }

    static QByteArray readAll(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Declared first and so destroyed last: the directory goes after the fixture has released its
    // connection to the database inside it.
    QTemporaryDir dir;
    std::shared_ptr<ado::Connection> connection;
    LogReportQuery query;
    QList<modZDOExport::Column> columns;
};

TEST_F(LogExport, TheFileHoldsTheBytesOfTheRowsAsQtReadsThem)
{
    struct Case {
        const char* name;
        const char* extension;
        QList<int> kept;
        int batch;
    };
    // Seven rows in batches of 3 end on a short batch (3, 3, 1), a batch of 100 takes them at
    // once, and batches of 1 put the end right after a full batch. The last case also drops ID and
    // reverses the order, so an index into the query's row differs from the place in the file.
    const Case cases[] = {
        {"every column as CSV, batches of 3", "csv", {0, 1, 2, 3, 4, 5, 6}, 3},
        {"every column as text, one batch", "txt", {0, 1, 2, 3, 4, 5, 6}, 100},
        {"some columns reordered, one row a batch", "csv", {6, 4, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("out.") + QLatin1String(c.extension));
        QList<modZDOExport::Column> chosen;
        for (int k : c.kept)
            chosen << columns[k];
        // The kept indices and the chosen columns must describe the same columns in the same
        // order: one picks the cells, the other names them.
        clsLogExport out(query, connection, c.kept);
        QString error;
        ASSERT_TRUE(out.open(path, chosen, &error)) << error.toStdString();
        // A failed step leaves the test through the assertion, so the loop cannot go on repeating
        // it.
        while (!out.atEnd())
            ASSERT_TRUE(out.step(c.batch, &error)) << error.toStdString();
        ASSERT_TRUE(out.commit(&error)) << error.toStdString();
        EXPECT_EQ(out.written(), 7);
        const QByteArray written = readAll(path);
        EXPECT_EQ(written, expected(dir.filePath(QStringLiteral("expected.") + QLatin1String(c.extension)), c.kept));
        // Checks literal bytes too, since the comparison above would miss a mistake shared by both
        // writers: in CSV, Lee, "Bo" must be wrapped in quotes with its inner quotes doubled. The
        // other alternatives excuse files that are not CSV or lack the Name column.
        EXPECT_TRUE(written.contains("\"Lee, \"\"Bo\"\"\"") || QLatin1String(c.extension) != QLatin1String("csv")
                    || !c.kept.contains(1));
    }
}

// A query the engine refuses, or a company closed between two batches,
// reports its error and leaves no file.
TEST_F(LogExport, AFailingQueryOrAClosedCompanyLeavesNoFile)
{
    {
        const QString path = dir.filePath(QStringLiteral("closed.csv"));
        clsLogExport out(query, connection, {0, 1});
        QString error;
        ASSERT_TRUE(out.open(path, {columns[0], columns[1]}, &error));
        ASSERT_TRUE(out.step(2, &error)) << error.toStdString();
        // Two of the seven rows have been taken, so the export still has work to do when its
        // connection closes.
        connection->close();
        EXPECT_FALSE(out.step(2, &error));
        EXPECT_EQ(error, QStringLiteral("The company file was closed during the export."));
        // A failed export also counts as ended, so a loop that runs until atEnd() stops.
        EXPECT_TRUE(out.atEnd());
        out.cancel();
        EXPECT_FALSE(QFile::exists(path));
        // Reopened so that the failure below comes from the missing table and not from the closed
        // connection.
        ASSERT_TRUE(connection->open(QStringLiteral("Data Source=") + dir.filePath(QStringLiteral("log.db"))));
    }
    query.sql = QStringLiteral("SELECT ID, Name FROM Missing WHERE ID > ?");
    const QString path = dir.filePath(QStringLiteral("none.csv"));
    clsLogExport out(query, connection, {0, 1});
    QString error;
    // Opening succeeds even with this query; the missing table shows when the first step runs it.
    ASSERT_TRUE(out.open(path, {columns[0], columns[1]}, &error));
    EXPECT_FALSE(out.step(10, &error));
    // The wording comes from the database engine, so the test asks only that there is some.
    EXPECT_FALSE(error.isEmpty());
    out.cancel();
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
